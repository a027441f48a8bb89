// The room page's layers, tool bar, chat input, chat list and notice banner.
#include <cmath>

#include "CMButton.h"
#include "DLUserManagement.h"
#include "Foundation/Dispatch.h"
#include "Foundation/Text.h"
#include "Foundation/Url.h"
#include "LiveArtwork.h"
#include "UIKit/Screen.h"
#include "YRKAccountLinks.h"
#include "YRKAppContext.h"
#include "YRKCommonRequestModule.h"
#include "YRKDodEdarViewController.h"
#include "YRKLiveFetch.h"
#include "YRKPopoverView.h"
#include "YRKTokenLinks.h"

namespace yrk {

namespace dod_edar_chat_detail {

using Self = YRKDodEdarViewController;
using Weak = std::weak_ptr<Self>;

const gfx::Color kGold = gfx::Color::fromRGB(208, 177, 87);
const gfx::Color kLavender = gfx::Color::fromRGB(173, 144, 249);
// The channels are fractions of 255: 0.816 * 255 is about 208, so these two come out close to
// kGold and kLavender.
const gfx::Color kShutupName = gfx::Color::fromRGB(0.816 * 255, 0.694 * 255, 0.341 * 255);
const gfx::Color kShutupText = gfx::Color::fromRGB(0.678 * 255, 0.565 * 255, 0.976 * 255);

// A rectangle rounded at its top-right and bottom-right corners.
gfx::Path rightRoundedRect(const gfx::Rect& r, double radius) {
  // The left corners stay square because the button using this shape sits against the layer's left
  // edge. For 110 x 40 with radius 16 the top edge runs to x = 94, and the right edge is straight
  // from y = 16 to y = 24.
  gfx::Path p;
  p.moveTo({r.x(), r.y()});
  p.lineTo({r.maxX() - radius, r.y()});
  p.addArc({r.maxX() - radius, r.y() + radius}, radius, -M_PI / 2, 0, false);
  p.lineTo({r.maxX(), r.maxY() - radius});
  p.addArc({r.maxX() - radius, r.maxY() - radius}, radius, 0, M_PI / 2, false);
  p.lineTo({r.x(), r.maxY()});
  p.closePath();
  return p;
}

// An avatar address a chat line brings is loaded only from a live host: the live web server's,
// the token hosts or the user avatars' server.
bool isLiveImage(const std::string& url) {
  const auto parsed = fnd::Url::parse(url);
  // An address that does not parse or has no host is turned down before a policy is built.
  if (!parsed || !parsed->host()) return false;
  YRKLiveFetch::Policy policy;
  policy.liveServer = YRKTokenLinks::liveWebServer();
  policy.hosts = YRKTokenLinks::tokenHosts();
  // The avatar server's host joins the list only if its configured address parses; otherwise the
  // other hosts still apply.
  if (auto avatars = fnd::Url::parse(YRKAccountLinks::avatarServer()); avatars && avatars->host())
    policy.hosts.push_back(*avatars->host());
  // Nothing is loaded here: what prepare returns is dropped, and just its presence counts as the
  // answer.
  return YRKLiveFetch::prepare(url, policy).has_value();
}

}  // namespace dod_edar_chat_detail

namespace ddcd = dod_edar_chat_detail;

// ------------------------------------------------------------------------------- layers

void YRKDodEdarViewController::setUpContent() {
  // The scroll view is two pages wide and opens on the second, where upperBackView_ lies. With a
  // width of 390 the content is 780 and the offset 390. Swiping right brings in the first page,
  // which gets no views here, and so clears the controls off the picture. This must run before
  // setupToolBar, setUpBackGround and setupMessageView, which add to these layers without checking
  // for them.
  const gfx::Rect b = view()->bounds();
  contentScrollView_ = std::make_shared<ui::ScrollView>(b);
  contentScrollView_->setIdentifier("dodedar-content");
  contentScrollView_->setBackgroundColor(gfx::Color::clear());
  contentScrollView_->setContentSize({b.width() * 2, b.height()});
  contentScrollView_->setContentOffset({b.width(), 0});
  contentScrollView_->setPagingEnabled(true);
  contentScrollView_->setBounces(false);
  contentScrollView_->setShowsHorizontalScrollIndicator(false);
  contentScrollView_->setDelegate(std::static_pointer_cast<ui::ScrollViewDelegate>(sharedAs<YRKDodEdarViewController>()));
  contentScrollView_->setAutoresizingMask(ui::AutoresizingMask::FlexibleLeftMargin | ui::AutoresizingMask::FlexibleRightMargin |
                                          ui::AutoresizingMask::FlexibleTopMargin | ui::AutoresizingMask::FlexibleBottomMargin);
  upperBackView_ = std::make_shared<ui::View>(gfx::Rect{b.width(), 0, b.width(), b.height()});
  upperBackView_->setIdentifier("dodedar-upper");
  upperBackView_->setBackgroundColor(gfx::Color::clear());
  upperBackView_->setClipsToBounds(true);
  contentScrollView_->addSubview(upperBackView_);
  view()->addSubview(contentScrollView_);
}

void YRKDodEdarViewController::setupToolBar() {
  const gfx::Rect b = view()->bounds();
  const double W = b.width();
  // The shorter and longer sides are used for the final place, so the bar gets its portrait
  // position whichever way the view is turned when it is built.
  const double S = std::min(b.width(), b.height()), L = std::max(b.width(), b.height());
  // The origin is provisional: the buttons are laid out in the bar's own coordinates, and the bar
  // is moved into place at the end. It is a child of the scroll view, not of upperBackView_, so it
  // does not move when that layer shifts for the keyboard.
  toolView_ = std::make_shared<ui::View>(gfx::Rect{0, 0, W - 57, 40});
  toolView_->setIdentifier("dodedar-toolbar");
  toolView_->setBackgroundColor(gfx::Color::clear());
  contentScrollView_->addSubview(toolView_);
  // The gap between the buttons comes from half the width less three 40-point buttons and 20
  // points, split in four. A width of 390 gives (195 - 140) / 4 = 13.75, which puts the speak
  // button at 67.5 and the landscape button at 121.25. Widths of 280 or less would give no gap or
  // a negative one.
  spaceH_ = (W / 2 - 120 - 20) / 4;

  ddcd::Weak weak = sharedAs<YRKDodEdarViewController>();
  auto speak = std::make_shared<YRKEnlargeButton>(gfx::Rect{spaceH_ + 40 + spaceH_, 0, 40, 40});
  speak->setIdentifier("dodedar-speak");
  speak->setTag(2);
  speak->layer()->setCornerRadius(20);
  speak->setImage(LiveArtwork::image("dodedar_speak.png"));
  speak->addTarget([weak](ui::Control&, const ui::Event*) {
    if (auto self = weak.lock()) self->showInput();
  }, ui::ControlEvents::TouchUpInside);
  speakBtn_ = speak;
  toolView_->addSubview(speakBtn_);

  // The turn to landscape (on the bar) and back (on the layer), shown for a screen room only.
  auto onSwitch = [weak](ui::Control& sender, const ui::Event*) {
    // The cast holds because this handler is attached just to the two switch buttons made below.
    if (auto self = weak.lock()) self->switchHV(static_cast<ui::Button&>(sender));
  };
  auto hv = std::make_shared<YRKComplexButton>(gfx::Rect{3 * spaceH_ + 80, 0, 40, 40});
  hv->setIdentifier("dodedar-landscape");
  hv->setTitle("横屏");
  hv->layer()->setCornerRadius(20);
  hv->setBackgroundColor(gfx::Color::black().withAlpha(0.3));
  hv->setTitleColor(gfx::Color::white());
  hv->titleLabel()->setTextAlignment(gfx::TextAlignment::Center);
  hv->titleLabel()->setFont(gfx::Font::systemFont(14.5));
  hv->addTarget(onSwitch, ui::ControlEvents::TouchUpInside);
  hv->setHidden(true);
  hvSwitch_ = hv;
  toolView_->addSubview(hvSwitch_);
  auto hor = std::make_shared<YRKComplexButton>(gfx::Rect{0, 8, 110, 40});
  hor->setIdentifier("dodedar-portrait");
  hor->setFillColor(gfx::Color::black().withAlpha(0.6));
  hor->setBorderColor(gfx::Color::black().withAlpha(0.6));
  hor->setBorderPath(ddcd::rightRoundedRect({0, 0, 110, 40}, 16));
  hor->setImage(LiveArtwork::image("dodedar_horizonback.png"));
  hor->setImgLimitSize({32, 32});
  hor->setTitle("返回竖屏");
  hor->setTitleColor(gfx::Color::white());
  hor->titleLabel()->setTextAlignment(gfx::TextAlignment::Left);
  hor->titleLabel()->setFont(gfx::Font::systemFont(13));
  hor->addTarget(onSwitch, ui::ControlEvents::TouchUpInside);
  hor->setHidden(true);
  horSwitch_ = hor;
  upperBackView_->addSubview(horSwitch_);

  // The audio mode, in the centre group (after the present and share places).
  auto audio = std::make_shared<YRKEnlargeButton>(gfx::Rect{W / 2 - 20 + 2 * (40 + spaceH_) + 1, 0, 40, 40});
  audio->enlargeInsets = {5, 10, 5, 10};
  audio->setIdentifier("dodedar-audio");
  audio->setTag(5);
  audio->setImage(LiveArtwork::image("dodedar_audio.png"));
  audio->addTarget([weak](ui::Control&, const ui::Event*) {
    if (auto self = weak.lock()) self->switchAuido();
  }, ui::ControlEvents::TouchUpInside);
  audioBtn_ = audio;
  toolView_->addSubview(audioBtn_);

  // The x is in scroll content coordinates, so S + 5 is 5 points into the second page when the
  // view is upright. For 390 x 844 the bar goes to (395, 799) and ends 5 points above the bottom.
  toolView_->setFrame({S + 5, L - 45, W - 57, 40});
  if (closeBtn_) closeBtn_->setFrame({S - 40 - spaceH_ + 5, toolView_->frame().y(), 40, 40});
}

void YRKDodEdarViewController::setUpBackGround() {
  topBgView_ = std::make_shared<ui::View>(gfx::Rect{0, 0, upperBackView_->bounds().width(), 60});
  topBgView_->setBackgroundColor(gfx::Color::black().withAlpha(0.2));
  topBgView_->setAutoresizingMask(ui::AutoresizingMask::FlexibleWidth);
  topBgView_->setHidden(true);
  // Index 0 keeps the shade beneath the layer's other views whatever the order they are added in.
  upperBackView_->insertSubviewAtIndex(topBgView_, 0);
}

void YRKDodEdarViewController::showToolBarAndCloseButton() {
  if (!toolView_) return;
  // The lift is relative to the present frame, so each call raises the bar again. Upright, a bar
  // at 799 goes up by 40 + 15 to 744; in the horizontal state the step is 45. The chat frames are
  // worked out from the bar's position, so they follow only when initMsgTableViewRect runs after
  // this.
  gfx::Rect f = toolView_->frame();
  f.origin.y -= f.height() + (isHorizonState_ ? 5 : 15);
  toolView_->setFrame(f);
  if (closeBtn_) {
    gfx::Rect c = closeBtn_->frame();
    // The close button takes the bar's y as it is, so the two stay level even if they were apart
    // before.
    c.origin.y = f.y();
    closeBtn_->setFrame(c);
  }
}

// --------------------------------------------------------------------------- chat input

void YRKDodEdarViewController::setUpInputView() {
  // The bar is kept in chat_, a part of this controller, so its callbacks hold the controller
  // weakly; a strong hold would be a cycle that keeps the page alive.
  ddcd::Weak weak = sharedAs<YRKDodEdarViewController>();
  chat_.setInput(DodEdarInputAccessoryView::AccessoryViewWithSubmit([weak](DodEdarInputAccessoryView& bar) {
    if (auto self = weak.lock()) self->submitChat(bar);
  }));
  const auto& input = chat_.input();
  // The whole control layer moves with the keyboard, chat list included. With an offset of -300 a
  // viewer's layer goes to -257 and the anchor's to -290; hiding brings it back to 0.
  input->setShowAndHideAnimation([weak](DodEdarInputAccessoryView&, int64_t, bool shown, double offset, double duration) {
    auto self = weak.lock();
    if (!self || !self->upperBackView_) return;
    self->chat_.setKeyboardShown(shown);
    // The anchor's layer has no tool bar row under it to clear.
    const double y = shown ? offset + (self->isAnchorPage() ? 10 : 43) : 0;
    ui::View::animate(duration, [weak, y] {
      if (auto s = weak.lock()) {
        gfx::Rect f = s->upperBackView_->frame();
        f.origin.y = y;
        s->upperBackView_->setFrame(f);
      }
    });
  });
  input->setRecordOperation([](int64_t code) { YRKCommonRequestModule::sharedInstance().addOperationItem(code); });
  // Dictation silences the room and gives its sound back (1 off, 0 on) while the room may sound.
  input->setAudioOutput([weak](bool on) {
    auto self = weak.lock();
    if (self && self->pictureAllowed_) self->av().setSpeakVoice(on ? 0 : 1);
  });
  view()->addSubview(input);
}

void YRKDodEdarViewController::submitChat(DodEdarInputAccessoryView& bar) {
  // While muted nothing is sent: the sender sees a local line built from the remaining seconds
  // instead. The field is emptied on every path, even when there are no message tools to send
  // with.
  if (chat_.muted()) {
    addShutupMessage(chat_.shutupSeconds());
  } else if (messageTools_) {
    // The environment may supply its own user object; the shared one is the fallback.
    auto& user = environment().tools.user ? environment().tools.user() : DLUserManagement::sharedDLUserManagement();
    messageTools_->sendText(bar.textView()->text(), user.displayName(), user.getUserAvatorPath(), chat_.level(), sendsBarrage());
  }
  bar.textView()->setText("");
  bar.setPlaceholderText(bar.placeholderText());
}

void YRKDodEdarViewController::showInput() {
  // The order matters: a tap before the room is joined is neither counted nor answered with a
  // login, while a tap that leads to the login has already been counted. The keyboard comes up
  // only when no login is needed.
  if (!userIsJoinedRoom_) return;
  YRKCommonRequestModule::sharedInstance().addOperationItem(kChatOperation);
  if (doLoginIfNeed()) return;
  if (chat_.input()) chat_.input()->becomeFirst();
}

// ---------------------------------------------------------------------------- chat list

void YRKDodEdarViewController::setupMessageView() {
  // On a first run the list waits for the guide to close.
  bNotShowPopOver_ = introduceWasShown();
  // The width has to be set and the frames placed before the table is made, because the table is
  // created with chat_.initRect().
  chat_.reset(view()->bounds().width());
  messageTagsArray_ = fnd::Value::array();
  initMsgTableViewRect(true);
  auto table = std::make_shared<ui::TableView>(chat_.initRect(), ui::TableViewStyle::Plain);
  table->setIdentifier("dodedar-chat-list");
  table->setShowsVerticalScrollIndicator(false);
  table->setBackgroundColor(gfx::Color::clear());
  table->setSeparatorStyle(ui::TableViewCellSeparatorStyle::None);
  table->setDataSource(std::static_pointer_cast<ui::TableViewDataSource>(sharedAs<YRKDodEdarViewController>()));
  table->setTableDelegate(std::static_pointer_cast<ui::TableViewDelegate>(sharedAs<YRKDodEdarViewController>()));
  upperBackView_->addSubview(table);
  if (!bNotShowPopOver_) table->setHidden(true);
  // The table is handed over last. Until then addMessage finds no table and drops its lines.
  chat_.setTable(std::move(table));
}

void YRKDodEdarViewController::initMsgTableViewRect(bool portrait) {
  const double H = view()->bounds().height();
  // The list is placed from the bar's top and bottom edges. Without a bar both values are the
  // view's height, as if a bar of no height lay at the bottom.
  chat_.placeFrames(portrait, toolView_ ? toolView_->frame().y() : H, toolView_ ? toolView_->frame().maxY() : H);
}

void YRKDodEdarViewController::rerotateMsgTableView(bool portrait) {
  // The steps depend on each other: the banner goes first, then the frames are computed for the
  // new orientation, and removeNewMsgView applies them to the table. Scrolling comes last, when
  // the rows have their final frame.
  manualHideOwnerMessage();
  initMsgTableViewRect(portrait);
  removeNewMsgView();
  scrollToBottom();
}

std::string YRKDodEdarViewController::memberLevel(const std::string& account) const {
  // The level comes from the room's own lists, never from the message. The user list is asked
  // first, so its value wins over the room info's top list when both hold the account. An account
  // in neither gives an empty level.
  if (account.empty()) return {};
  if (userListView_)
    for (const IMTopAccount& member : userListView_->listArray())
      if (member.account() == account) return member.accountlevel();
  if (roomInfo_)
    for (const IMTopAccount& member : roomInfo_->toplist())
      if (member.account() == account) return member.accountlevel();
  return {};
}

std::string YRKDodEdarViewController::senderName(const std::string& name, const std::string& id) {
  if (!name.empty()) return name;
  // A nameless visitor gets a common label, and others show their id. If that is empty too,
  // addMessage drops the line.
  return MultiIMTools::checkVisitors(id) ? "游客" : id;
}

void YRKDodEdarViewController::addMessage(const std::string& name, const std::string& userId, const std::string& level,
                                          const std::string& message, gfx::Color titleColor, gfx::Color textColor,
                                          bool isShowLevel, const std::string& briberyUrl) {
  const auto& table = chat_.table();
  // Lines without a name are dropped, and so are lines that come before the list exists.
  if (name.empty() || !table) return;
  auto line = MessageView::initWithMessage(message, userId, name, level, isShowLevel, titleColor, textColor,
                                           chat_.lineWidth(), briberyUrl);
  line->setDelegate(std::static_pointer_cast<MessageViewDelegate>(sharedAs<YRKDodEdarViewController>()));
  // A list still coasting after the finger has left counts as pulled, so that append can take the
  // reader's movement into account.
  const bool pulled = table->isDragging() || table->isDecelerating();
  const auto arrival = chat_.append(std::move(line), pulled);
  // The reload must come before the scroll, since the table has to know the new last row before it
  // can be scrolled to.
  table->reloadData();
  if (arrival == YRKDodEdarChatPart::Arrival::ScrollToEnd) return scrollToBottom();
  if (arrival == YRKDodEdarChatPart::Arrival::Stay) return;
  // Neither following nor staying put: the list keeps its position and the pill tells of the new
  // line.
  chat_.openPill(*upperBackView_);
  refreshNewMsgView();
}

void YRKDodEdarViewController::addShutupMessage(int32_t seconds) {
  // The empty user id keeps a tap on this line from opening a profile, as messageViewButtonClick
  // ignores such lines.
  addMessage("管理员", "", "", shutupText(seconds), ddcd::kShutupName, ddcd::kShutupText, false, "");
}

void YRKDodEdarViewController::refreshNewMsgView() {
  ddcd::Weak weak = sharedAs<YRKDodEdarViewController>();
  // The pill's tap leads to footerButtonClick, which closes the pill again and goes to the last
  // line.
  chat_.refillPill([weak] {
    if (auto self = weak.lock()) self->footerButtonClick();
  });
}

void YRKDodEdarViewController::scrollToBottom() {
  // An empty list has no last row: the index would be -1. With 12 lines the target is row 11.
  if (!chat_.table() || chat_.lineCount() == 0) return;
  chat_.table()->scrollToRowAtIndexPath(ui::IndexPath::forRow(int64_t(chat_.lineCount()) - 1, 0),
                                        ui::TableViewScrollPosition::Bottom, true);
}

void YRKDodEdarViewController::removeNewMsgView() {
  // Following is switched on even without a table. The table then gets its full rectangle back and
  // the pill goes. This does not scroll by itself: footerButtonClick and rerotateMsgTableView do
  // so afterwards, while scrollViewDidScroll calls it when the end is already reached.
  chat_.follow();
  const auto& table = chat_.table();
  if (!table) return;
  table->setFrame(chat_.initRect());
  chat_.closePill();
  table->reloadData();
}

void YRKDodEdarViewController::footerButtonClick() {
  removeNewMsgView();
  scrollToBottom();
}

int64_t YRKDodEdarViewController::numberOfRowsInSection(ui::TableView&, int64_t) {
  // The row count must match what chat_ holds, so any change to its lines needs a reloadData, as
  // addMessage does after append.
  return int64_t(chat_.lineCount());
}

ui::TableViewCellPtr YRKDodEdarViewController::cellForRowAtIndexPath(ui::TableView& table, const ui::IndexPath& ip) {
  return chat_.cellFor(table, ip.row);
}

std::optional<double> YRKDodEdarViewController::heightForRowAtIndexPath(ui::TableView&, const ui::IndexPath& ip) {
  return chat_.rowHeight(ip.row);
}

void YRKDodEdarViewController::scrollViewWillBeginDragging(ui::ScrollView& scrollView) {
  // The controller is the delegate of both the chat list and the paging layer, so these callbacks
  // tell them apart by address. Dragging the layer sideways also closes an open gift panel.
  if (&scrollView == chat_.table().get()) YRKDodEdarChatPart::dragBegan(scrollView.contentOffset().y);
  if (&scrollView == contentScrollView_.get() && presents_.panelShowing())
    hideGiftViewWithCompletion(nullptr);
}

void YRKDodEdarViewController::scrollViewDidEndDragging(ui::ScrollView& scrollView, bool) {
  // The guide's swipe to the right is taken by the content layer's pan: it clears the screen,
  // and the guide with it.
  if (&scrollView == contentScrollView_.get() && introduceView_) return removeIntroduce();
  if (&scrollView == chat_.table().get()) chat_.dragEnded(scrollView.contentOffset().y);
}

void YRKDodEdarViewController::scrollViewDidScroll(ui::ScrollView& scrollView) {
  // Paging of the content layer arrives here too and must not touch the list.
  if (&scrollView != chat_.table().get()) return;
  // Reaching the end by hand has the same effect as tapping the pill, less the scroll.
  if (chat_.reachedEnd(scrollView.frame().height(), scrollView.contentSize().height, scrollView.contentOffset().y))
    removeNewMsgView();
}

void YRKDodEdarViewController::messageViewButtonClick(MessageView& line) {
  // System and administrator lines carry no user id and have no page to open.
  if (line.userId().empty()) return;
  // The id is escaped because it becomes a query value: an "&" or "=" in it would otherwise change
  // the query.
  environment().openInBrowser(YRKConfiguredServer("StockFriendsShareServer") + "/friend/grzyun?un=" +
                              fnd::percentEncodeKeeping(line.userId(), "-._~"));
}

// -------------------------------------------------------------------------- notice banner

void YRKDodEdarViewController::queueNotice(const std::string& message, const std::string& time, int32_t type,
                                           int32_t duration) {
  // This only queues; showNextNotice fetches the entry later. The keys are the ones
  // ShowOwnerMessage reads back, so both places must change together.
  OwnerMessageView::addOwnerMessage(fnd::Value::dictionary(
      {{"message", message}, {"publishtime", time}, {"type", int64_t(type)}, {"duration", int64_t(duration)}}));
}

void YRKDodEdarViewController::showNextNotice() {
  // A notice waits while another banner is up, while the first-run guide is open, or while the
  // reader has left the end of the chat. These checks come before the queue is asked.
  if (chat_.banner() || !bNotShowPopOver_ || !chat_.following()) return;
  const fnd::Value notice = OwnerMessageView::getDataArrayItem();
  // Anything but a dictionary means there is no notice to show.
  if (!notice.isDictionary()) return;
  // The display is deferred, so a banner may appear in between; ShowOwnerMessage therefore checks
  // again.
  later(0, [notice](YRKDodEdarViewController& self) { self.ShowOwnerMessage(notice); });
}

void YRKDodEdarViewController::ShowOwnerMessage(const fnd::Value& notice) {
  if (chat_.banner() || !upperBackView_) return;
  const std::string message = notice.stringFor("message"), time = notice.stringFor("publishtime");
  const int32_t type = int32_t(notice["type"].intValue());
  const int32_t duration = int32_t(notice["duration"].intValue());
  const bool compact = type == OwnerMessageView::kBarrageType;
  // The banner's place depends on the tool bar's top, so the tool bar must have been set up by
  // now.
  const gfx::Rect rest = chat_.bannerShownFrame(compact, toolView_->frame().y());
  const double y0 = rest.y(), h = rest.height();
  // Two things can end this banner: its own callback and the timer below. Both present this token
  // to takeBannerHide and go on only if it is accepted, which also keeps a late timer from hiding
  // a banner it was not started for.
  auto token = chat_.armBannerHide();
  ddcd::Weak weak = sharedAs<YRKDodEdarViewController>();
  // The banner is created half its height above its resting place: for y0 = 600 and a height of 40
  // it starts at 580. Without room info the owner's picture address is empty.
  auto banner = OwnerMessageView::initWithFrame(
      {rest.x(), y0 - h / 2, rest.width(), h}, message, roomInfo_ ? roomInfo_->ownerimg() : std::string(),
      [weak, notice, token](const std::string&) {
        auto self = weak.lock();
        if (!self || !self->chat_.takeBannerHide(token)) return;
        // The token is taken first and the hide then queued, so the view is not taken away from
        // inside its own callback.
        fnd::DispatchQueue::mainQueue().async([weak, notice] {
          if (auto s = weak.lock()) s->HideOwnerMessage(notice);
        });
      },
      compact ? 0.5 : 0.8, type, time);
  banner->setIdentifier("dodedar-notice");
  chat_.bringBanner(banner, *upperBackView_, y0, compact, [weak, compact] {
    if (auto self = weak.lock())
      if (compact) self->scrollToBottom();
  });
  // The timer holds the token weakly so that it does not prolong its life; once the token is gone,
  // lock() passes null.
  std::weak_ptr<bool> armed = token;
  later(duration, [armed, notice](YRKDodEdarViewController& self) {
    if (self.chat_.takeBannerHide(armed.lock())) self.HideOwnerMessage(notice);
  });
}

void YRKDodEdarViewController::HideOwnerMessage(const fnd::Value& notice) {
  // Compactness is worked out from the notice again, so the notice passed in must be the one on
  // show.
  const bool compact = int32_t(notice["type"].intValue()) == OwnerMessageView::kBarrageType;
  ddcd::Weak weak = sharedAs<YRKDodEdarViewController>();
  chat_.takeBannerAway(compact, [weak, compact](const std::shared_ptr<OwnerMessageView>& banner) {
    auto self = weak.lock();
    // By the time the banner has left, it may have been dropped or replaced. Clearing without this
    // comparison would lose track of the newer one.
    if (!self || self->chat_.banner() != banner) return;
    // Emptying the slot is what lets showNextNotice bring the next notice.
    self->chat_.setBanner(nullptr);
    if (compact) self->scrollToBottom();
  });
}

void YRKDodEdarViewController::manualHideOwnerMessage() {
  // The list scrolls only if there was a banner to drop.
  if (chat_.dropBanner()) scrollToBottom();
}

// ------------------------------------------------------------------------- chat callbacks

void YRKDodEdarViewController::setupChatCallbacks() {
  // messageTools_ must exist before this is called. The handlers stored in it hold the controller
  // weakly, as the controller holds the tools.
  auto& cb = messageTools_->callbacks();
  ddcd::Weak weak = sharedAs<YRKDodEdarViewController>();
  // Builds one handler for both room and private texts; they differ in text colour. With
  // barrageAsNotice set, a barrage line goes to the board and the notice queue and returns before
  // reaching the chat list.
  auto chat = [weak](gfx::Color textColor, bool barrageAsNotice) {
    return [weak, textColor, barrageAsNotice](const std::shared_ptr<IMTextMessage>& line) {
      auto self = weak.lock();
      if (!self) return;
      // Another sender's level and avatar are not taken on that sender's word.
      const bool own = !line->fromid().empty() && line->fromid() == self->account().qqIdentifier();
      // One's own line keeps the level it carries. For others memberLevel looks it up, and a
      // sender on neither list gets none.
      const std::string level = own ? line->fromlevel() : self->memberLevel(line->fromid());
      // One's own picture is taken from any address, another's only from a host isLiveImage
      // accepts; otherwise the barrage gets an empty address.
      const std::string image = own || ddcd::isLiveImage(line->fromimg()) ? line->fromimg() : std::string();
      if (barrageAsNotice && line->isbarrage()) {
        // A barrage text flies on the board too, not only in the banner queue.
        self->sendBarrage(senderName(line->fromname(), line->fromid()), line->message(), image);
        // Barrage notices stay for 10 seconds unless the banner ends earlier by itself.
        return self->queueNotice(line->message(), "", OwnerMessageView::kBarrageType, 10);
      }
      self->addMessage(senderName(line->fromname(), line->fromid()), line->fromid(), level, line->message(),
                       ddcd::kGold, textColor, YRKDodEdarChatPart::showsLevel(level), "");
    };
  };
  cb.virudTextCB = chat(gfx::Color::white(), true);
  cb.c2cTextCB = chat(ddcd::kLavender, true);
  // A failed send shows up as a local administrator line, with no id or level.
  cb.sendTextFailCB = [weak](const std::string& text) {
    if (auto self = weak.lock()) self->addMessage("管理员", "", "", text, ddcd::kLavender, ddcd::kLavender, false, "");
  };
  cb.sendMsgCB = [weak](const std::shared_ptr<IMSendMsgRspMessage>& push) {
    auto self = weak.lock();
    // Replies of other message types are passed over without a line.
    if (!self || push->messagetype() != "2") return;
    self->addMessage("系统消息", "", "", push->message(), ddcd::kLavender, ddcd::kLavender, false, "");
  };
  cb.ownerPublishPushCB = [weak](const std::shared_ptr<IMOwnerPublishPushRspMessage>& push) {
    if (auto self = weak.lock())
      self->queueNotice(push->publishcontent(), push->publishtime(), int32_t(std::strtol(push->publishtype().c_str(), nullptr, 10)),
                        push->publishduration());
  };
}

}  // namespace yrk
