// The room pages' share panel and the anchor card's report and reply (see the header's "Sharing
// and the card's actions").
#include "YRKDodEdarViewController.h"

#include "CMButton.h"
#include "CMLogMessage.h"
#include "CMWebImageCache.h"
#include "Foundation/Text.h"
#include "LiveArtwork.h"
#include "TransactionContext.h"
#include "UIKit/AlertController.h"
#include "UIKit/Toast.h"
#include "YRKCommonRequestModule.h"
#include "YRKPopoverView.h"
#include "YRKStockFriendsShareViewController.h"

namespace yrk {

namespace dod_edar_share_detail {

using Weak = std::weak_ptr<YRKDodEdarViewController>;

void record(int64_t code) { YRKCommonRequestModule::sharedInstance().addOperationItem(code); }

}  // namespace dod_edar_share_detail

namespace ddsd = dod_edar_share_detail;

// Slides the close button and the tool bar below the view in 0.2 seconds, then calls the
// continuation. That call does not check the page, so callers capture it weakly, as the gift and
// share panels do.
void YRKDodEdarViewController::lowerToolBarAndCloseButton(std::function<void()> then) {
  const double H = view()->bounds().height();
  ddsd::Weak weak = sharedAs<YRKDodEdarViewController>();
  ui::View::animate(0.2, [weak, H] {
    auto self = weak.lock();
    if (!self) return;
    // The cast gives both entries one type, which the braced list needs. Either pointer may be
    // null and is then skipped.
    for (const auto& moving : {std::static_pointer_cast<ui::View>(self->closeBtn_), self->toolView_}) {
      if (!moving) continue;
      gfx::Rect f = moving->frame();
      moving->setFrame({f.x(), H, f.width(), f.height()});
    }
  }, [then = std::move(then)](bool) {
    if (then) then();
  });
}

// ------------------------------------------------------------------------------- sharing

void YRKDodEdarViewController::setupShareButton() {
  const double W = upperBackView_ ? upperBackView_->bounds().width() : view()->bounds().width();
  // Sits to the right of the present button's place: with a width of 320 and a gap of 10, x = 160
  // - 20 + 40 + 10 = 190. The place is kept even when no present button is shown.
  auto share = std::make_shared<YRKEnlargeButton>(gfx::Rect{W / 2 - 20 + 40 + spaceH_, 0, 40, 40});
  share->enlargeInsets = {5, 10, 5, 10};
  share->setIdentifier("dodedar-share");
  share->setTag(kShareButtonTag);
  share->setImage(LiveArtwork::image("dodedar_share.png"));
  ddsd::Weak weak = sharedAs<YRKDodEdarViewController>();
  share->addTarget([weak](ui::Control&, const ui::Event*) {
    if (auto self = weak.lock()) self->shareDodEdar();
  }, ui::ControlEvents::TouchUpInside);
  shareBtn_ = share;
  if (toolView_) toolView_->addSubview(shareBtn_);
}

// Null both when no panel is open and when the stored view is of another type.
std::shared_ptr<YRKHotShareView> YRKDodEdarViewController::shareView() const {
  return std::dynamic_pointer_cast<YRKHotShareView>(shareView_);
}

void YRKDodEdarViewController::shareDodEdar() {
  // Needs a joined room, an address to share and a loaded view. A panel still held in shareView_
  // blocks a second one.
  if (!userIsJoinedRoom_ || shareString_.empty() || shareView_ || !isViewLoaded()) return;
  ddsd::record(kShareOperation);
  const gfx::Rect b = view()->bounds();
  auto overlay = makePopUpOverlay();
  auto panel = std::make_shared<YRKHotShareView>();
  // Placed just below the visible area; raise moves it up by its own height.
  panel->setFrame({0, b.height(), b.width(), kSharePanelHeight});
  panel->setBackgroundColor(gfx::Color::black().withAlpha(0.7));
  panel->setDelegate(this);
  panel->setTag(kSharePanelTag);
  panel->setIdentifier("dodedar-share-panel");
  overlay->addSubview(panel);
  view()->addSubview(overlay);
  shareView_ = panel;
  std::weak_ptr<ui::View> weakPanel = panel;
  // Holds the panel weakly, because on the viewer's page it runs after the bar's animation, when
  // the panel may already be closed.
  auto raise = [weakPanel, b] {
    ui::View::animate(0.1, [weakPanel, b] {
      if (auto p = weakPanel.lock()) p->setFrame({0, b.height() - kSharePanelHeight, b.width(), kSharePanelHeight});
    });
  };
  // The anchor's column stays where it is; the viewer's bar makes room for the panel.
  if (isAnchorPage()) return raise();
  lowerToolBarAndCloseButton(raise);
}

// The anchor's text carries the owner's name alone; the viewer's adds the room's title.
std::string YRKDodEdarViewController::shareIntroduction() const {
  if (isAnchorPage()) return fnd::format(kAnchorIntroduction, ownerNameString_);
  return fnd::format(kViewerIntroduction, ownerNameString_, titleString_);
}

// Handles a tap on one of the panel's targets. The sender is stored before closeSharePanel clears
// shareView_, as a downloaded picture reaches shareOn only after that.
void YRKDodEdarViewController::onShareButtons(ui::Button& button) {
  // Copied out, so that a share waiting for a download does not depend on the button.
  const int64_t tag = button.tag();
  if (!isAnchorPage()) showToolBarAndCloseButton();
  // The panel sends and shows the kit's answer: it stays alive after it left the screen.
  shareSender_ = shareView();
  const std::string roomPicture = liveInfo_.stringFor("RoomImg");
  // A room without a picture address skips the cache and gets a null image, which leads to the
  // default picture below.
  gfx::Image cached = roomPicture.empty() ? gfx::Image() : CMWebImageCache::sm_getCacheWebImageUrlPath(roomPicture);
  if (!cached.isNull()) {
    // With a cached picture the share goes out at once, while the panel is still on the screen.
    shareOn(tag, cached);
  } else {
    // The live server's default picture (downloaded once, then cached like the rooms' pictures).
    ddsd::Weak weak = sharedAs<YRKDodEdarViewController>();
    CMWebImageCache::fetchWebImageWithUrl(YRKDodEdarCardRequests::sharePictureUrl(environment().cardRequests()),
                                          [weak, tag](const gfx::Image& picture) {
                                            if (auto self = weak.lock()) self->shareOn(tag, picture);
                                          });
  }
  closeSharePanel();
}

void YRKDodEdarViewController::shareOn(int64_t tag, const gfx::Image& picture) {
  const auto options = environment().cardRequests();
  // Checked before any target is chosen, so an empty or unaccepted address is shared nowhere; the
  // log gets a line, the user no message.
  if (shareString_.empty() || !YRKDodEdarCardRequests::isShareableUrl(shareString_, options)) {
    CMLOG(CMLogLevelWarn, "live room: not shared, the index page is not a live address");
    return;
  }
  // A null picture, such as one from a failed download, is passed on uncompressed: the share still
  // goes out, without a thumbnail.
  const gfx::Image thumb = picture.isNull() ? picture : TransactionContext::compressImageWithImage(picture, kSharePictureLimit);
  const std::string introduction = shareIntroduction();
  auto sender = shareSender_;
  if (!sender) return;
  switch (tag) {
    case YRKShareView::kWXSession:
      sender->shareByWeiXingFWithText(kShareTitle, introduction, thumb, shareString_);
      break;
    case YRKShareView::kWXTimeline:
      // The timeline gets the introduction in the first text, where the session share puts the
      // title.
      sender->shareByWeiXingFCWithText(introduction, "", thumb, shareString_);
      break;
    // This target takes the picture's address instead of the image, so the thumbnail is not used.
    // The anchor's page gives the default picture, the viewer's the room's own.
    case YRKShareView::kStockFriends: {
      const std::string pictureUrl =
          isAnchorPage() ? YRKDodEdarCardRequests::sharePictureUrl(options) : liveInfo_.stringFor("RoomImg");
      YRKStockFriendsShareViewController::redirectHotWithWebpageUrl(shareString_, pictureUrl, introduction);
      return;
    }
    default:
      break;
  }
}

// Removes the panel at once, without a slide. The local pointer keeps it alive after the member is
// cleared, so its overlay can still be found; a call with no panel open does nothing.
void YRKDodEdarViewController::closeSharePanel() {
  auto panel = shareView_;
  shareView_.reset();
  if (!panel) return;
  if (auto overlay = panel->superview()) overlay->removeFromSuperview();
}

// ---------------------------------------------------------------------- the card's actions

void YRKDodEdarViewController::reportUser(YRKDodEdarUserView&) {
  // The anchor's page offers no report.
  if (isAnchorPage()) return;
  auto sheet = ui::AlertController::make("", "", ui::AlertController::Style::ActionSheet);
  ddsd::Weak weak = sharedAs<YRKDodEdarViewController>();
  // Makes one handler for each button with its index bound in: 0 reports, 1 cancels. Both end in
  // actionSheetClickedButtonAtIndex, which acts on 0 alone.
  auto choose = [weak](int64_t index) {
    return [weak, index](ui::AlertAction&) {
      if (auto self = weak.lock()) self->actionSheetClickedButtonAtIndex(index);
    };
  };
  sheet->addAction(ui::AlertAction::make("举报", ui::AlertAction::Style::Destructive, choose(0)));
  sheet->addAction(ui::AlertAction::make("取消", ui::AlertAction::Style::Cancel, choose(1)));
  presentViewController(sheet, true);
}

void YRKDodEdarViewController::actionSheetClickedButtonAtIndex(int64_t index) {
  if (index != 0) return;
  ddsd::record(kReportOperation);
  // Until the owner's info has arrived, the id the page was opened with stands in for the owner's.
  const std::string defendant = ownerInfo_ ? ownerInfo_->ownerid() : viewId_;
  // The page's own room id is used both when the room info is missing and when it holds an empty
  // id.
  const std::string room = roomInfo_ && !roomInfo_->roomid().empty() ? roomInfo_->roomid() : roomId_;
  // The answer's handler captures nothing of the page, so the toast appears even if the user has
  // left the room.
  YRKDodEdarCardRequests::reportRoom(defendant, room, environment().cardRequests(), [](bool taken) {
    ui::ToastCenter::shared().show(taken ? kReportTaken : kReportFailed, 3);
  });
}

void YRKDodEdarViewController::replyUser(YRKDodEdarUserView& card) {
  // Counted before the login check, so taps that end at the login are recorded too.
  YRKCommonRequestModule::sharedInstance().addOperationItem(kChatOperation);
  // When a login starts, the card stays open and the input is not focused.
  if (doLoginIfNeed()) return;
  ddsd::Weak weak = sharedAs<YRKDodEdarViewController>();
  // The input takes the focus after the card has gone, so the keyboard does not rise under it.
  card.dismiss([weak] {
    auto self = weak.lock();
    if (self && self->chat_.input()) self->chat_.input()->becomeFirst();
  });
}

}  // namespace yrk
