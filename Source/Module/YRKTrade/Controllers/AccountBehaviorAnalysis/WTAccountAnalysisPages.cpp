/*
 * Shows an account's results over a chosen range: a head amount, a yield chart against the index,
 * the top gains and losses, and a full list. A base page gives the others their request object,
 * loading indicator, share panel and re-login. The root page hosts the asset page, which has the
 * data aligned first, then asks for the yields, and from that reply asks for the stock ranking.
 * The range dates must be set before a request is sent. registerAccountAnalysisPages() must run
 * first: it names the page classes and installs the connection's hooks.
 */
#include "WTAccountAnalysisPages.h"

#include <algorithm>
#include <cmath>

#include "CMBounceAnimation.h"
#include "CMLogMessage.h"
#include "CommonDrawFunc.h"
#include "Customizer.h"
#include "DLDataManagement.h"
#include "Foundation/Bundle.h"
#include "Foundation/ClassRegistry.h"
#include "Foundation/Dispatch.h"
#include "Foundation/FileSystem.h"
#include "Foundation/NotificationCenter.h"
#include "Foundation/Reachability.h"
#include "Graphics/Context.h"
#include "Graphics/Font.h"
#include "Graphics/TextLayout.h"
#include "TradeArtwork.h"
#include "UIImage+Util.h"
#include "UIView+RedPointExt.h"
#include "UIViewController+Util.h"
#include "UIKit/Animation.h"
#include "UIKit/BarButtonItem.h"
#include "UIKit/NavigationController.h"
#include "UIKit/ProgressHUD.h"
#include "UIKit/Screen.h"
#include "UIKit/TapGestureRecognizer.h"
#include "UIKit/Toast.h"
#include "UIKit/Window.h"
#include "UIViewController+HUD.h"
#include "WTAccountAnalysisDataManagement.h"
#include "WTDataHelper.h"
#include "WTMenuViewController.h"
#include "MarginTradeMenu.h"
#include "WTUIUtil.h"
#include "YRKPageRegistration.h"
#include "YRKAppContext.h"
#include "YRKLTUIUtil.h"
#include "YRKNoticeManager.h"
#include "YRKProjectContext.h"
#include "YRKShareView.h"
#include "YRKStockFriendsShareViewController.h"
#include "YRKTradeDataManagement.h"
#include "YRKTradeDataRequest.h"
#include "YRKTradeResponseDataBase.h"

namespace yrk {

namespace wt_account_analysis_pages {

namespace HUD = UIViewController_HUD;
namespace M = WTAccountAnalysisModel;

DLDataManagement& data() { return DLDataManagement::sharedDLDataManagement(); }

WTAccountAnalysisDataManagement& station() {
  return static_cast<WTAccountAnalysisDataManagement&>(data().yrkWTAccountAnalysisDataManagement());
}

gfx::Size screen() { return ui::Screen::main().bounds().size; }

// Text shrinks to its frame unless the caller turns that off afterwards, as the list cells do for
// the stock's name and code and the list page does for its two-line tips.
std::shared_ptr<ui::Label> label(const gfx::Rect& frame, const std::string& text, double size, gfx::Color color,
                                 gfx::TextAlignment alignment = gfx::TextAlignment::Center) {
  auto l = std::make_shared<ui::Label>(frame);
  l->setText(text);
  l->setFont(gfx::Font::systemFont(size));
  l->setTextColor(color);
  l->setTextAlignment(alignment);
  l->setAdjustsFontSizeToFitWidth(true);
  l->setBackgroundColor(gfx::Color::clear());
  return l;
}

std::shared_ptr<ui::View> line(const gfx::Rect& frame, gfx::Color color) {
  auto v = std::make_shared<ui::View>(frame);
  v->setBackgroundColor(color);
  return v;
}

void push(const ui::ViewControllerPtr& page, bool animated) {
  auto nav = YRKProjectContext::sharedInstance().currentNavigationViewControler();
  if (nav && page) nav->pushViewController(page, animated);
}

// init() runs once a shared pointer owns the page. The order matters because setup such as the
// root page's initExtendedData() calls shared_from_this(), which needs an owner.
template <class T>
std::shared_ptr<T> makePage() {
  auto page = CMViewController::create<T>();
  page->init();
  return page;
}

// The ranges rely on the form yyyy-MM-dd: beginDate() answers an empty text for another form, and
// the day axis would then be empty as well.
std::string today() { return WTDataHelper::getDateSinceToday(0); }

// The "url" of the entry the menu was opened from (the menu's copy of the same configuration).
// The account-analysis connection's indicator while it is up (its page holds it).
std::weak_ptr<ui::ProgressHUD>& stationIndicator() {
  // A weak pointer, so the view that holds the indicator keeps it alive and not this variable;
  // once the indicator is gone, lock() gives null and the hooks skip it.
  static std::weak_ptr<ui::ProgressHUD> indicator;
  return indicator;
}

// Written by openAccountAnalysisFromMenu() and read by the dispatchUrl hook as its fallback, when
// no account is known or the account's menu has no entry.
std::string& menuDispatchUrl() {
  static std::string url;
  return url;
}

// The list or single record of a reply, or none.
fnd::Value listOf(const fnd::Value& reply) {
  // A reply of another type gives an empty value. Callers test isArray() on the result before use,
  // so such a reply leaves the page as it is.
  auto list = reply.objectAs<TRDPackageListData>();
  return list ? list->listData() : fnd::Value();
}

}  // namespace wt_account_analysis_pages

namespace waap = wt_account_analysis_pages;

// ---- base ----

std::shared_ptr<WTAccountAnalysisDataRequest> WTAccountAnalysisBaseController::dataRequest() {
  if (!request_) request_ = YRKTradeDataRequest::create<WTAccountAnalysisDataRequest>();
  return request_;
}

void WTAccountAnalysisBaseController::loadUIData() {
  WTViewBaseController::loadUIData();
  // The size taken here is provisional: showing the indicator sets its frame anew to the bounds of
  // the view it covers. Without a loaded visible page the page's own view gives the size.
  auto visible = YRKProjectContext::sharedInstance().currentVisibleViewControler();
  const auto host = visible && visible->isViewLoaded() ? visible->view() : view();
  hudView_ = std::make_shared<ui::ProgressHUD>(host->bounds());
  hudView_->setLabelText(UIViewController_HUD::kLoadingText);
  hudView_->panel()->setBackgroundColor(gfx::Color::fromWhite(0, UIViewController_HUD::kPanelOpacity));
  hudView_->label()->setFont(gfx::Font::systemFont(UIViewController_HUD::kLabelFontSize));
}

void WTAccountAnalysisBaseController::showHUDViewWithTimeOutVal(double seconds, bool animated) {
  showHUDViewWithTimeOutValAnimatedTargetView(seconds, animated, view());
}

// The indicator is the page's own, not the trade pages' one: its time-out only takes it away. A
// station request that never comes back says nothing about the ordinary trade session.
void WTAccountAnalysisBaseController::showHUDViewWithTimeOutValAnimatedTargetView(
    double seconds, bool animated, const std::shared_ptr<ui::View>& target) {
  if (!hudView_ || !target) return;
  // There is one indicator for the page, so showing it again takes it out of its old place before
  // it goes into the new one.
  if (hudView_->superview()) {
    hudView_->removeFromSuperview();
    targetView_.reset();
  }
  targetView_ = target;
  hudView_->setFrame(target->bounds());
  target->addSubview(hudView_);
  hudView_->show(animated);
  // Ties the time-out to this showing. If the first showing is number 1 and a second makes it 2,
  // the first timer finds 2 and does nothing; hiding raises the number too. Without it an old
  // timer would take away an indicator shown later for another request.
  const uint64_t shown = ++hudGeneration_;
  std::weak_ptr<WTAccountAnalysisBaseController> weak = sharedAs<WTAccountAnalysisBaseController>();
  fnd::DispatchQueue::mainQueue().after(seconds, [weak, shown] {
    auto page = weak.lock();
    if (page && page->hudGeneration_ == shown) page->showDefaultTimeoutHudAtView(page->targetView_.lock());
  });
}

void WTAccountAnalysisBaseController::showDefaultTimeoutHudAtView(const std::shared_ptr<ui::View>& target) {
  if (target) hidHUDView(true);
}

void WTAccountAnalysisBaseController::hidHUDView(bool animated) {
  if (!hudView_ || !hudView_->superview()) return;
  hudView_->hide(animated);
  ++hudGeneration_;  // the scheduled time-out is void
  targetView_.reset();
}

bool WTAccountAnalysisBaseController::hudShown() const { return hudView_ && hudView_->superview() && hudView_->isShowing(); }

// The page holds the button and the button holds its closure, so the closure refers to the page
// weakly; a strong pointer would form a ring that keeps the page alive.
void WTAccountAnalysisBaseController::setRightBarButtonItemOfShare() {
  shareButton_ = std::make_shared<ui::Button>(gfx::Rect{0, 0, 44, 30});
  shareButton_->setTitle("分享");
  shareButton_->setTitleColor(gfx::Color::white());
  shareButton_->titleLabel()->setFont(gfx::Font::systemFont(15));
  shareButton_->setIdentifier("AccountAnalysisShare");
  std::weak_ptr<WTAccountAnalysisBaseController> weak = sharedAs<WTAccountAnalysisBaseController>();
  shareButton_->addTarget([weak](ui::Control&, const ui::Event*) {
    if (auto page = weak.lock()) page->showShareView();
  }, ui::ControlEvents::TouchUpInside);
  navigationItem().setRightBarButtonItem(std::make_shared<ui::BarButtonItem>(shareButton_));
}

WTAccountAnalysisBaseController::~WTAccountAnalysisBaseController() {
  // The panel and its cover live in the window but belong to the page.
  if (!shareView_) return;
  // showShareView() gave the panel a plain pointer to this page, so it must be cleared before the
  // page's memory goes.
  shareView_->setDelegate(nullptr);
  // Read before the panel is removed, because afterwards it has no superview. The cover is found
  // by its tag in the shared window, so it is taken away only if this page's own panel was open;
  // otherwise it may belong to another page.
  const bool open = shareView_->superview() && !shareView_->isHidden();
  shareView_->removeFromSuperview();
  auto window = YRKProjectContext::sharedInstance().appWindow();
  auto cover = window ? window->viewWithTag(kCoverTag) : nullptr;
  if (open && cover && cover != window) cover->removeFromSuperview();
}

// The cover stands for the open state, since the panel itself may stay in the window, hidden,
// between showings. viewWithTag() may answer the window itself, hence the second comparison.
bool WTAccountAnalysisBaseController::shareViewShown() const {
  auto window = YRKProjectContext::sharedInstance().appWindow();
  auto cover = window ? window->viewWithTag(kCoverTag) : nullptr;
  return cover && cover != window;
}

// Opens or closes the panel, depending on whether a cover is up. The panel is made at the first
// press and reused; the cover is made anew for an opening and dropped on closing.
void WTAccountAnalysisBaseController::showShareView() {
  auto window = YRKProjectContext::sharedInstance().appWindow();
  if (!window) return;
  const gfx::Size s = waap::screen();
  if (!shareView_) {
    shareView_ = std::make_shared<YRKShareView>(gfx::Rect{0, s.height - kSharePanelHeight, s.width, kSharePanelHeight}, 0);
    shareView_->setDelegate(this);
  }
  if (!shareView_->superview()) window->addSubview(shareView_);
  if (shareViewShown()) {
    // A second press closes the panel.
    removeShareView();
    return;
  }
  shareView_->setHidden(false);
  playAnimationUp();
  auto cover = YRKLTUIUtil::coverViewWithFrame(window->bounds());
  cover->setAlpha(0);
  std::weak_ptr<WTAccountAnalysisBaseController> weak = sharedAs<WTAccountAnalysisBaseController>();
  ui::addGestureRecognizer(*cover, std::make_shared<ui::TapGestureRecognizer>([weak](ui::GestureRecognizer&) {
                             if (auto page = weak.lock()) page->_handleTouch();
                           }));
  // The cover goes in above the panel, so the panel has to be brought to the front again below, or
  // the cover would dim it and take its presses.
  window->addSubview(cover);
  ui::View::animate(0.5, [cover] { cover->setAlpha(0.5); });
  window->bringSubviewToFront(shareView_.get());
}

// The panel's slides on its layer's centre y, left at the end value.
void WTAccountAnalysisBaseController::playAnimationUp() {
  // The centre moves from half a panel below the screen's lower edge to half a panel above it.
  // With a screen of 667 points and a panel of 200, y runs from 767 to 567, where the panel's
  // lower edge meets the screen's.
  if (!shareView_) return;
  const double h = waap::screen().height, half = kSharePanelHeight / 2;
  shareView_->layer()->addAnimation(CMBounceAnimation::create("position.y", h + half, h - half, 0.5, 3, 5), kShareAnimationKey);
  // The animation changes what is shown, not the layer's own value; without this line the panel
  // would jump back to its old place when the animation ends.
  shareView_->layer()->setValueForKeyPath("position.y", h - half);
}

void WTAccountAnalysisBaseController::playAnimationDown() {
  if (!shareView_) return;
  const double h = waap::screen().height, half = kSharePanelHeight / 2;
  shareView_->layer()->addAnimation(CMBounceAnimation::create("position.y", h - half, h + half, 0.5, 0, 5), kShareAnimationKey);
  shareView_->layer()->setValueForKeyPath("position.y", h + half);
}

void WTAccountAnalysisBaseController::_handleTouch() { removeShareView(); }

// The first check proves that the window and the tagged cover exist, so the chained calls below
// have something to work on.
void WTAccountAnalysisBaseController::removeShareView() {
  if (!shareViewShown()) return;
  if (shareView_) shareView_->setHidden(true);
  YRKProjectContext::sharedInstance().appWindow()->viewWithTag(kCoverTag)->removeFromSuperview();
}

// Closes the panel and clears the toasts before acting, because the shared picture is taken from
// the full screen. The action is queued on the main queue, so it starts after this press has been
// handled, and it is dropped if the page has gone by then.
void WTAccountAnalysisBaseController::onShareButtons(ui::Button& button) {
  ui::ToastCenter::shared().clear();
  if (shareViewShown()) {
    YRKProjectContext::sharedInstance().appWindow()->viewWithTag(kCoverTag)->removeFromSuperview();
    if (shareView_) shareView_->setHidden(!shareView_->isHidden());
  }
  const int64_t tag = button.tag();
  std::weak_ptr<WTAccountAnalysisBaseController> weak = sharedAs<WTAccountAnalysisBaseController>();
  fnd::DispatchQueue::mainQueue().async([weak, tag] {
    if (auto page = weak.lock()) page->doShareAction(tag);
  });
}

void WTAccountAnalysisBaseController::finishedByWeiXin(const std::string& message) {
  ui::ToastCenter::shared().show(message, 3.0);
}

void WTAccountAnalysisBaseController::doShareAction(int64_t tag) {
  if (!shareView_) return;
  lastShareTag_ = tag;
  // Taken before the branch is chosen, so a toast raised further down is not in the picture.
  const gfx::Image shot = YRKShareView::imageViewFromFullScreen();
  switch (tag) {
    case YRKShareView::kWXSession: shareView_->shareByWXSessionWithOutLogo(shot, kShareTitle); break;
    case YRKShareView::kWXTimeline: shareView_->shareByWXTimelineWithOutLogo(shot, kShareTitle); break;
    case YRKShareView::kWeibo: {
      const std::string host = YRKConfiguredSetting("ReachabilityHost").stringValue();
      if (!fnd::Reachability::reachabilityWithHostName(host)->isReachable()) {
        ui::ToastCenter::shared().show("无网络链接，请检查网络");
        return;
      }
      shareView_->shareByWeiboWithTextImage("", shot);
      break;
    }
    case YRKShareView::kStockFriends:
      YRKStockFriendsShareViewController::redirectStockWithCode("", kShareTitle, shot.jpegData(0.5));
      break;
    default: break;
  }
}

void WTAccountAnalysisBaseController::reloadDataAfterAutoLogin() {
  WTViewBaseController::reloadDataAfterAutoLogin();
  if (waap::station().loginStatus() == 3) tradeAccountAnalysisUserAutoLogin();
}

void WTAccountAnalysisBaseController::tradeAccountAnalysisUserAutoLogin() {
  auto& c = waap::station();
  // The time between the two noted dates, 0 if either is missing. Together with the connection's
  // own interval it is cut to whole seconds: 900.5 + 299.9 = 1200.4 counts as 1200 and still
  // passes keep as true, while 1201 passes false.
  const double away = firstDate() && secondDate() ? secondDate()->timeIntervalSince(*firstDate()) : 0;
  const bool keep = static_cast<int64_t>(std::trunc(away + c.intervalSeconds())) <= 1200;
  c.autoLogin(keep);
}

std::shared_ptr<WTAccountAnalysisBaseController> WTAccountAnalysisBaseController::visiblePage() {
  auto page = YRKProjectContext::sharedInstance().currentVisibleViewControler();
  if (auto base = std::dynamic_pointer_cast<WTAccountAnalysisBaseController>(page)) return base;
  // The asset page lives inside the root page.
  if (auto root = std::dynamic_pointer_cast<WTAccountAnalysisRootController>(page)) return root->assetAnslysisVC();
  return nullptr;
}

// ---- agreement ----

void WTAccountAnalysisAgreementSignedController::loadUIData() {
  WTAccountAnalysisBaseController::loadUIData();
  const gfx::Size s = waap::screen();
  // The height left above the button strip: the screen less 20 for the status bar, 44 for the
  // navigation bar and 70 for the strip. On a 667-point screen the strip starts at 533 and the
  // text fills 40 to 533.
  const double bar = s.height - 20 - 44 - 70;
  setTitle("账户分析服务协议");
  const gfx::Color ground = gfx::Color::fromRGB(240, 240, 245);
  view()->setBackgroundColor(ground);
  auto bottom = std::make_shared<ui::View>(gfx::Rect{0, bar, s.width, 70});
  bottom->setBackgroundColor(ground);
  agreedBtn_ = WTUIUtil::createBackGroundImageButton({10, 15, s.width - 20, 40}, "同意协议", "QVPurchase_normal@2x.png",
                                                     "QVPurchase_highlight@2x.png");
  agreedBtn_->titleLabel()->setFont(gfx::Font::systemFont(16));
  agreedBtn_->layer()->setBorderColor(gfx::Color::clear());
  agreedBtn_->setTitleColor(gfx::Color::white());
  agreedBtn_->setBackgroundColor(waap::M::kLossBlue);
  agreedBtn_->setIdentifier("AccountAnalysisAgree");
  std::weak_ptr<WTAccountAnalysisAgreementSignedController> weak = sharedAs<WTAccountAnalysisAgreementSignedController>();
  agreedBtn_->addTarget([weak](ui::Control&, const ui::Event*) {
    if (auto page = weak.lock()) page->agreedBtnAction();
  }, ui::ControlEvents::TouchUpInside);
  bottom->addSubview(agreedBtn_);
  view()->addSubview(bottom);
  auto heading = waap::label({0, 0, s.width, 40}, "账户分析用户协议书", 17, gfx::Color::fromRGB(34, 34, 34));
  heading->setFont(gfx::Font::boldSystemFont(17));
  view()->addSubview(heading);
  agreementTextView_ = std::make_shared<ui::TextView>(gfx::Rect{0, 40, s.width, bar - 40});
  agreementTextView_->setEditable(false);
  agreementTextView_->setText(str1208_);
  agreementTextView_->setBackgroundColor(gfx::Color::clear());
  agreementTextView_->setTextColor(gfx::Color::fromRGB(76, 76, 76));
  agreementTextView_->setFont(gfx::Font::systemFont(14));
  view()->addSubview(agreementTextView_);
}

// Sends the consent. The first callback takes the indicator away, the second shows the answer's
// text in an alert whose button leads on, and the third shows the error text if there is one.
void WTAccountAnalysisAgreementSignedController::agreedBtnAction() {
  std::weak_ptr<WTAccountAnalysisAgreementSignedController> weak = sharedAs<WTAccountAnalysisAgreementSignedController>();
  dataRequest()->sendTradeRequest(
      WTAccountAnalysisDataInterface::makeRequestContractTermination("0"),
      [weak](const fnd::Value&) {
        if (auto page = weak.lock()) page->hidHUDView(true);
      },
      [weak](const fnd::Value& reply) {
        auto page = weak.lock();
        auto result = reply.objectAs<TRDPackageSingleResultData>();
        if (!page || !result) return;
        page->shownAlert_ = std::make_shared<ui::AlertView>("提示信息", result->dictionaryData().stringFor("1208"),
                                                            page.get(), "确定");
        // clickedButtonAtIndex() goes by this tag: until the alert's button is pressed, neither is
        // the consent noted nor the page replaced.
        page->shownAlert_->setTag(kConfirmAlertTag);
        page->shownAlert_->show();
      },
      [weak](const fnd::Value& text) {
        CMLOG(CMLogLevelInfo, "makeRequestQuerySigningStatus发送失败");
        auto page = weak.lock();
        if (!page || text.stringValue().empty()) return;
        page->shownAlert_ = page->showAlertMessage(text.stringValue());
      });
  showHUDView(true);
}

void WTAccountAnalysisAgreementSignedController::clickedButtonAtIndex(ui::AlertView& alert, int64_t index) {
  if (alert.tag() != kConfirmAlertTag || index != 0) return;
  waap::station().setIsHadSignAgreement(true);
  auto nav = navigationController();
  if (!nav) return;
  // This page leaves the stack; the root page takes its place.
  std::vector<ui::ViewControllerPtr> pages;
  for (const auto& p : nav->viewControllers())
    if (p.get() != this) pages.push_back(p);
  pages.push_back(waap::makePage<WTAccountAnalysisRootController>());
  // The stack is replaced in one step, so going back from the root page skips the agreement. This
  // may drop the last reference to this page, so code added after it must not touch a member.
  nav->setViewControllers(std::move(pages), false);
}

// ---- alignment banner ----

namespace wt_account_analysis_pages {

constexpr const char* kLoadingResource = "YRKTradeResource.bundle/images/AccountAnalysis/WT_AA__loading";

// The loading frames when the bundle ships no GIF: a grey ring with a blue arc going round once.
gfx::Image drawnLoadingPicture() {
  constexpr int kFrames = 12;
  constexpr double kSide = 20, kPi = 3.14159265358979323846;
  const double scale = ui::Screen::main().scale();
  std::vector<gfx::Image> frames;
  for (int i = 0; i < kFrames; ++i) {
    gfx::Context ctx({kSide, kSide}, scale);
    ctx.setLineWidth(2.5);
    ctx.setStrokeColor(M::kSeparatorGrey);
    ctx.strokeEllipseInRect({2, 2, kSide - 4, kSide - 4});
    ctx.setLineCap(gfx::LineCap::Round);
    ctx.setStrokeColor(M::kLossBlue);
    const double start = 2 * kPi * i / kFrames - kPi / 2;
    ctx.beginPath();
    ctx.addArc({kSide / 2, kSide / 2}, kSide / 2 - 2, start, start + kPi / 2, false);
    ctx.strokePath();
    frames.push_back(ctx.takeImage());
  }
  return gfx::Image::animated(std::move(frames), std::vector<double>(kFrames, WTAccountAssetAnalysisAlignView::kFrameSeconds));
}

}  // namespace wt_account_analysis_pages

// Tries the shipped file, then the drawn frames. A file that is absent, unreadable or cannot be
// decoded falls through to the drawing. The drawn frames are made once and kept, at the screen
// scale of that first call, while the shipped file is read again at each call.
gfx::Image WTAccountAssetAnalysisAlignView::loadingPicture() {
  if (auto path = fnd::Bundle::main().pathForResource(waap::kLoadingResource, "gif")) {
    if (auto data = fnd::fs::readFile(*path)) {
      gfx::Image shipped = gfx::Image::decode(*data, ui::Screen::main().scale());
      if (shipped) return shipped;
    }
  }
  static const gfx::Image drawn = waap::drawnLoadingPicture();
  return drawn;
}

// Answers false and leaves the image view untouched for missing or empty data; animateFrames()
// does the same for data that gave no picture.
bool WTAccountAssetAnalysisAlignView::animatedGIFWithData(const std::optional<fnd::Bytes>& data,
                                                          ui::ImageView& imageView) {
  if (!data || data->empty()) return false;
  return animateFrames(gfx::Image::decode(*data, ui::Screen::main().scale()), imageView);
}

bool WTAccountAssetAnalysisAlignView::animateFrames(const gfx::Image& picture, ui::ImageView& imageView) {
  if (!picture) return false;
  std::vector<gfx::Image> frames = picture.isAnimated() ? picture.frames() : std::vector<gfx::Image>{picture};
  if (frames.empty()) return false;
  // A picture without a duration of its own gets kFrameSeconds for each frame. The sum is capped,
  // so a file with very long delays still turns within kMaxAnimationSeconds.
  double total = picture.isAnimated() ? picture.duration() : 0;
  if (total <= 0) total = static_cast<double>(frames.size()) * kFrameSeconds;
  if (total > kMaxAnimationSeconds) total = kMaxAnimationSeconds;
  imageView.setImage(frames.front());
  imageView.setAnimationImages(std::move(frames));
  imageView.setAnimationDuration(total);
  imageView.setAnimationRepeatCount(0);
  imageView.startAnimating();
  return true;
}

WTAccountAssetAnalysisAlignView::WTAccountAssetAnalysisAlignView(const gfx::Rect& frame) : ui::View(frame) {
  const double w = frame.size.width, h = frame.size.height;
  setBackgroundColor(gfx::Color::white());
  // Sized to the picture, in the middle of the banner's upper half.
  const gfx::Size picture = loadingPicture().size();
  // The picture is measured rather than assumed to be 20 points, so a shipped one of another size
  // is centred too. On a banner of 375 by 60, a 20-point picture lands at x 177.5 and y 2.5.
  alignmentingImageView_ = std::make_shared<ui::ImageView>(
      gfx::Rect{(w - picture.width) / 2, (h / 2 - 5 - picture.height) / 2, picture.width, picture.height});
  alignmentingImageView_->setHidden(true);
  addSubview(alignmentingImageView_);
  alignmentingLabel_ = waap::label({0, h / 2, w, h / 2 - 5}, "正在更新数据...", 14, waap::M::kTextGrey);
  alignmentCompleteLabel_ = waap::label({0, 5, w, h / 2 - 5}, "更新完成", 14, waap::M::kTextGrey);
  alignmentTimeLabel_ = waap::label({0, h / 2, w, h / 2 - 5}, "", 12, gfx::Color::fromRGB(153, 153, 153));
  // The parts start hidden; setRefreshStatus() then shows either the picture with its text or the
  // two result lines, which take up the same places.
  for (const auto& l : {alignmentingLabel_, alignmentCompleteLabel_, alignmentTimeLabel_}) {
    l->setHidden(true);
    addSubview(l);
  }
  retryButton_ = std::make_shared<ui::Button>(gfx::Rect{w - 70, 15, 60, 30});
  retryButton_->setTitle("重试");
  retryButton_->setTitleColor(waap::M::kLossBlue);
  retryButton_->titleLabel()->setFont(gfx::Font::systemFont(14));
  retryButton_->setIdentifier("AccountAnalysisAlignRetry");
  retryButton_->setHidden(true);
  retryButton_->addTarget([this](ui::Control&, const ui::Event*) {
    // A copy runs: the retry may set another retry (or none) while it runs.
    if (auto retry = retry_) retry();
  }, ui::ControlEvents::TouchUpInside);
  addSubview(retryButton_);
}

void WTAccountAssetAnalysisAlignView::setRetry(std::function<void()> retry) {
  retry_ = std::move(retry);
  retryButton_->setHidden(!retry_);
}

// Switches the banner between running and finished. The unnamed argument is not read; what a
// finished banner says about its result comes from updateTime.
void WTAccountAssetAnalysisAlignView::setRefreshStatus(bool refreshing, bool, const std::string& updateTime) {
  refreshing_ = refreshing;
  if (refreshing) {
    if (auto path = fnd::Bundle::main().pathForResource(waap::kLoadingResource, "gif"))
      animatedGIFWithData(fnd::fs::readFile(*path), *alignmentingImageView_);
    else
      animateFrames(loadingPicture(), *alignmentingImageView_);
  } else {
    alignmentingImageView_->stopAnimating();
  }
  alignmentingImageView_->setHidden(!refreshing);
  alignmentingLabel_->setHidden(!refreshing);
  alignmentCompleteLabel_->setHidden(refreshing);
  alignmentTimeLabel_->setHidden(refreshing);
  if (!refreshing) alignmentTimeLabel_->setText(updateTime);
  // A new run drops the old retry and hides its button. Finishing leaves the retry alone, so it
  // lasts until the next run begins.
  if (refreshing) setRetry(nullptr);
}

// ---- head ----

WTAssetAnalysisTableHeadView::WTAssetAnalysisTableHeadView(const gfx::Rect& frame) : ui::View(frame) {
  const double w = frame.size.width, h = frame.size.height;
  // For a head 100 points high the title is 30 high, the number starts at 40 and is (200 - 80) / 3
  // = 40 high, and its font is 40 × 0.8 = 32. The limit of 55 applies to taller heads.
  const double titleHeight = (h - 10) / 3;
  timeLabel_ = waap::label({10, 5, w - 20, titleHeight}, "--", 11, gfx::Color::white());
  // The amount's line is 40 points high for a 100-point head: its font is the largest that fits.
  const double numberHeight = (2 * h - 2 * (titleHeight + 10)) / 3;
  numberLabel_ = waap::label({10, titleHeight + 10, w - 20, numberHeight}, "--", std::min(55.0, numberHeight * 0.8),
                             gfx::Color::white());
  addSubview(timeLabel_);
  addSubview(numberLabel_);
  setBackgroundColor(waap::M::kProfitRed);
}

void WTAssetAnalysisTableHeadView::paddingData(const std::optional<std::string>& title,
                                               const std::optional<std::string>& number) {
  timeLabel_->setText(title ? *title : "--");
  if (number) {
    numberLabel_->setText(*number);
    // The model's number() reads a field of a record, so the text is wrapped in a small record to
    // get the same parsing. Text that is no number, such as "--", counts as 0 and gives the red
    // ground.
    fnd::Value record = fnd::Value::dictionary({{"n", *number}});
    setBackgroundColor(waap::M::number(record, "n") >= 0 ? waap::M::kProfitRed : waap::M::kLossBlue);
  } else {
    numberLabel_->setText("--");
    setBackgroundColor(waap::M::kProfitRed);
  }
}

void WTAssetAnalysisTableHeadView::fillDataWith(const fnd::Value& records, int64_t dateIndex) {
  // The amount is taken from the last record alone, so the order of the reply matters. An empty
  // list shows 0.00.
  const double amount = records.count() > 0 ? waap::M::number(records[records.count() - 1], "2378") : 0;
  paddingData(waap::M::rangeTitle(dateIndex) + "盈亏(元)", fnd::format("%.2f", amount));
}

// ---- chart ----

WTYieldLineChart::WTYieldLineChart(const gfx::Rect& frame) : ui::View(frame) {
  setBackgroundColor(gfx::Color::white());
  // No axis and no grid until the chart is filled.
  axis_.lines = 0;
  verticalLineView_ = std::make_shared<ui::View>(gfx::Rect{0, 0, 0, 0});
  verticalLineView_->setBackgroundColor(gfx::Color::lightGray());
  verticalLineView_->setIdentifier("YieldCursorLine");
  addSubview(verticalLineView_);
}

bool WTYieldLineChart::isPointAtCursorTriggerArea(const gfx::Point& point) const { return frame().contains(point); }

void WTYieldLineChart::showCursorAtPoint(const gfx::Point& point) {
  showCursorAtIndex(static_cast<int64_t>(nearIndexForLocation(point.x)));
}

// The index counts days on the axis, while the cursor stands on stored points, so the nearest of
// those is looked for. Nothing happens for a day off the axis or before strokeChart() has stored
// an x.
void WTYieldLineChart::showCursorAtIndex(int64_t index) {
  if (index < 0 || static_cast<size_t>(index) >= xLabels_.size()) return;
  const std::vector<double> xs = xPointArray();
  if (xs.empty()) return;
  const double target = 40 + (static_cast<double>(index) + 0.5) * xLabelWidth_;
  // Targets beyond either end take the end point. In between, the search relies on ascending x and
  // stops once the distance grows: for a target of 75 and points at 45, 65 and 85 the distances
  // are 30, 10 and 10, so the tie goes to 85.
  size_t point = 0;
  if (target >= xs.back()) {
    point = xs.size() - 1;
  } else if (target > xs.front()) {
    // Forward while the distance does not grow; on a tie the later point wins.
    for (size_t k = 1; k < xs.size() && std::abs(xs[k] - target) <= std::abs(xs[point] - target); ++k) point = k;
  }
  const double px = xs[point];
  // Voids a delayed hide that is still waiting from hideCursorWithForce().
  ++cursorShows_;
  verticalLineView_->setHidden(false);
  verticalLineView_->setFrame({px - paddingWidth_ / 2, 10, paddingWidth_, bounds().size.height - 30});
  if (tapPointDetailView_) tapPointDetailView_->removeFromSuperview();
  // The delegate may supply its own detail view, and may answer null, in which case just the line
  // is shown. Without a delegate, or without that function set, the default box is used.
  auto delegate = delegate_.lock();
  tapPointDetailView_ = delegate && delegate->tapShowPointDetailView
                            ? delegate->tapShowPointDetailView(static_cast<int64_t>(point))
                            : tapShowDefaultPointDetailView(static_cast<int64_t>(point));
  if (!tapPointDetailView_) return;
  const double width = tapPointDetailView_->frame().width(), height = tapPointDetailView_->frame().height();
  // The box goes left of the line if it fits there, otherwise right of it. A box 100 wide at px
  // 150 starts at 40; at px 90 the left place would be -20, so it starts at 100.
  const double left = px - width - 10;
  tapPointDetailView_->setFrame({left > 0 ? left : px + 10, 10, width, height});
  addSubview(tapPointDetailView_);
}

void WTYieldLineChart::hideCursorWithForce(bool force) {
  // Without force the line goes at once; force means the delayed way, after kCursorHideSeconds.
  if (!force) return hidVerticalLineView();
  const uint64_t shown = cursorShows_;
  std::weak_ptr<WTYieldLineChart> weak = sharedAs<WTYieldLineChart>();
  fnd::DispatchQueue::mainQueue().after(kCursorHideSeconds, [weak, shown] {
    // A cursor shown since keeps its line.
    if (auto chart = weak.lock(); chart && chart->cursorShows_ == shown) chart->hidVerticalLineView();
  });
}

void WTYieldLineChart::hidVerticalLineView() { verticalLineView_->setHidden(true); }

// Builds three rows of 15 points in a box of 45: the date, the account's yield and the index's. It
// relies on the order of series that refeshSubViewsData() makes, with the index first and the
// account last.
std::shared_ptr<ui::View> WTYieldLineChart::tapShowDefaultPointDetailView(int64_t j) const {
  auto box = std::make_shared<ui::View>(gfx::Rect{0, 0, 100, 45});
  box->setBackgroundColor(gfx::Color::white());
  box->layer()->setBorderWidth(0.8);
  box->layer()->setBorderColor(kDetailBorder);
  box->layer()->setCornerRadius(5);
  box->setIdentifier("YieldCursorDetail");
  const size_t at = static_cast<size_t>(std::max<int64_t>(j, 0));
  // Answers " -- " for a point the series lacks, so series of different length can be asked for
  // the same point. A fraction such as 0.0523 becomes " 5.23%".
  auto percent = [&](size_t series) -> std::string {
    if (j < 0 || series >= yValues_.size() || at >= yValues_[series].size()) return " -- ";
    const double v = WTAccountAnalysisModel::number(fnd::Value::dictionary({{"v", yValues_[series][at]}}), "v");
    return fnd::format(" %.2f%%", v * 100);
  };
  const std::string date = j >= 0 && at < xValues_.size() ? xValues_[at] : "--";
  std::string account;
  if (auto info = DLDataManagement::sharedDLDataManagement().tradeAccountInfo()) {
    const std::string& number = info->tradeAccount();
    const std::string tail = number.size() > 3 ? number.substr(number.size() - 3) : number;
    account = " " + info->securityCompanyName() + "-*" + tail + ":" +
              percent(yValues_.empty() ? 0 : yValues_.size() - 1) + " ";
  } else {
    // Without a known account the row has no label and shows the value's text as received, or "--"
    // if there is none.
    const bool has = j >= 0 && !yValues_.empty() && at < yValues_.back().size();
    account = has ? yValues_.back()[at] : "--";
  }
  const std::string rows[] = {" " + date + " ", account, " 上证指数:" + percent(0) + " "};
  for (size_t r = 0; r < 3; ++r) {
    auto l = waap::label({0, 15 * static_cast<double>(r), 100, 15}, rows[r], 12,
                         r == 0 ? gfx::Color::black() : gfx::Color::fromRGB(34, 34, 34), gfx::TextAlignment::Natural);
    l->setAdjustsFontSizeToFitWidth(true);
    l->setIdentifier("YieldCursorDetailRow" + std::to_string(r));
    box->addSubview(l);
  }
  return box;
}

// Stores the data and lays out both axes; it must run before showInView(). Axis labels are added
// as subviews and ticks are appended without removing older ones, so a chart is to be filled once;
// a refresh makes a new chart.
void WTYieldLineChart::fillData(int64_t interval, std::vector<gfx::Color> colors, std::vector<std::string> xLabels,
                                std::vector<std::string> xValues, std::vector<std::vector<std::string>> yValues) {
  interval_ = interval;
  colors_ = std::move(colors);
  xLabels_ = std::move(xLabels);
  xValues_ = std::move(xValues);
  yValues_ = std::move(yValues);
  setXAxisLabels(xLabels_);
  setAxisYLabels(yValues_);
}

namespace wt_account_analysis_pages {

std::shared_ptr<ui::Label> axisLabel(const gfx::Rect& frame, const std::string& text) {
  auto l = label(frame, text, 9, M::kTextGrey);
  l->setFont(gfx::Font::boldSystemFont(9));
  return l;
}

}  // namespace wt_account_analysis_pages

void WTYieldLineChart::setXAxisLabels(const std::vector<std::string>& days) {
  // The slot width divides by this count, so it is held between 1 and 1000. A chart 345 wide with
  // 31 days gets slots of 305 / 31, about 9.8 points.
  const size_t count = days.size() < 2 ? 1 : std::min<size_t>(days.size(), 1000);
  xLabelWidth_ = (bounds().size.width - 40) / static_cast<double>(count);
  const double h = bounds().size.height;
  for (size_t d : WTAccountAnalysisModel::labelledDays(days.size(), interval_)) {
    const std::string& day = days[d];
    // The label reaches 15 points beyond its slot on both sides, so its middle falls on the tick
    // stored below. "20260601" is shown as "06-01"; text of another length is shown unchanged.
    addSubview(waap::axisLabel({40 + static_cast<double>(d) * xLabelWidth_ - 15, h - 10, xLabelWidth_ + 30, 10},
                               day.size() == 8 ? day.substr(4, 2) + "-" + day.substr(6, 2) : day));
    tickXs_.push_back(40 + (static_cast<double>(d) + 0.5) * xLabelWidth_);
  }
  setNeedsDisplay();
}

void WTYieldLineChart::setAxisYLabels(const std::vector<std::vector<std::string>>& series) {
  axis_ = WTAccountAnalysisModel::yAxis(series);
  // 30 points are kept free: 10 above the plot and 20 below it for ticks and dates. At height 300
  // the plot is 270, and with three lines the labels start at 275, 140 and 5, five points above
  // their grid lines, which centres them.
  const double plot = bounds().size.height - 30;
  for (int64_t k = 0; k < axis_.lines; ++k)
    addSubview(waap::axisLabel({0, plot - static_cast<double>(k) * plot / static_cast<double>(axis_.lines - 1) + 5, 40, 10},
                               axis_.labels[static_cast<size_t>(k)]));
  setNeedsDisplay();
}

double WTYieldLineChart::yOf(double value) const {
  const double plot = bounds().size.height - 30;
  // An axis that has not been set has min equal to max and would divide by zero, so
  // setAxisYLabels() must come first. On a chart 300 high with an axis from -0.025 to 0.025, the
  // value 0 gives a ratio of 0.5 and y = 10 + 135 = 145.
  const float ratio = static_cast<float>((value - axis_.min) / (axis_.max - axis_.min));
  return 10 + plot * (1 - ratio);
}

gfx::Color WTYieldLineChart::colorOf(size_t series) const {
  return series < colors_.size() ? colors_[series] : gfx::Color::fromRGB(128, 0, 128);
}

void WTYieldLineChart::showInView(ui::View& parent) {
  strokeChart();
  parent.addSubview(sharedAs<ui::View>());
}

void WTYieldLineChart::strokeChart() {
  // The middle of the first slot, where the first value of a series is placed whatever its date.
  const double x0 = 40 + xLabelWidth_ / 2;
  for (size_t i = 0; i < yValues_.size(); ++i) {
    const auto& series = yValues_[i];
    // An empty series ends the drawing: it and the later ones are not drawn.
    if (series.empty()) break;
    // Cleared for each series, so after the loop it holds the points of the last one drawn; the
    // cursor works on those.
    xPointArray_.clear();
    auto valueOf = [&](size_t k) {
      return WTAccountAnalysisModel::number(fnd::Value::dictionary({{"v", series[k]}}), "v");
    };
    // The points the line passes through, in order.
    std::vector<std::pair<gfx::Point, size_t>> drawn;
    double x = x0;
    drawn.push_back({{x, yOf(valueOf(0))}, 0});
    xPointArray_.push_back(x0);
    for (size_t k = 1; k < series.size(); ++k) {
      // Values are placed by date, not by position, so days without a record leave a gap that the
      // line bridges. A value whose date is not on the axis keeps the x of the one before.
      std::optional<size_t> day;
      if (k < xValues_.size()) {
        auto it = std::find(xLabels_.begin(), xLabels_.end(), xValues_[k]);
        if (it != xLabels_.end()) day = static_cast<size_t>(it - xLabels_.begin());
      }
      if (day) {
        x = x0 + static_cast<double>(*day) * xLabelWidth_;
        xPointArray_.push_back(x);
        // A value on the first day is kept for the cursor but not drawn.
        if (*day == 0) continue;
      }
      drawn.push_back({{x, yOf(valueOf(k))}, k});
    }
    gfx::Path path;
    path.moveTo(drawn.front().first);
    for (size_t k = 1; k < drawn.size(); ++k) path.lineTo(drawn[k].first);
    auto line = std::make_shared<ui::ShapeLayer>();
    line->setLineCap(gfx::LineCap::Round);
    line->setLineJoin(gfx::LineJoin::Bevel);
    line->setLineWidth(paddingWidth_);
    // No fill: an open line filled white would cover the grid and the earlier series under it.
    line->setFillColor(gfx::Color::clear());
    line->setStrokeColor(colorOf(i));
    line->setPath(path);
    // The drawing time grows with the number of values, by kStrokeSecondsPerValue each, up to a
    // limit that keeps long ranges from taking too long to appear.
    auto stroke = ui::BasicAnimation::create(
        "strokeEnd", 0.0, 1.0,
        std::min(static_cast<double>(series.size()) * kStrokeSecondsPerValue, kMaxStrokeSeconds));
    stroke->setTimingFunction(ui::TimingFunction::named(ui::TimingFunction::Name::EaseInEaseOut));
    stroke->setAutoreverses(false);
    line->addAnimation(stroke, kStrokeAnimationKey);
    line->setStrokeEnd(1);
    layer()->addSublayer(line);
    lineLayers_.push_back(line);
    if (!isShowPoint_) continue;
    // These are positions in the series, not in drawn, because some values are not drawn; the
    // pairs in drawn carry their own position for the comparison below.
    size_t highest = 0, lowest = 0;
    for (size_t k = 0; k < series.size(); ++k) {
      // For equal values the later point counts.
      if (valueOf(k) >= valueOf(highest)) highest = k;
      if (valueOf(k) <= valueOf(lowest)) lowest = k;
    }
    // isShow is false just for the extremes while isShowMaxMinValueLabel_ is on; addPoint() gives
    // those a filled marker and a value.
    for (const auto& [point, k] : drawn)
      addPoint(point, i, !(isShowMaxMinValueLabel_ && (k == highest || k == lowest)), valueOf(k));
  }
}

// With isShow the marker is a white disc with a coloured edge and nothing else is added; without
// it the marker is filled and a text is placed above it.
void WTYieldLineChart::addPoint(const gfx::Point& point, size_t index, bool isShow, double value) {
  const gfx::Color color = colorOf(index);
  auto marker = std::make_shared<ui::View>(gfx::Rect{point.x - 4, point.y - 4, 8, 8});
  marker->layer()->setCornerRadius(4);
  marker->layer()->setBorderWidth(2);
  marker->layer()->setBorderColor(color);
  marker->setBackgroundColor(isShow ? gfx::Color::white() : color);
  marker->setIdentifier("YieldPoint");
  addSubview(marker);
  if (isShow) return;
  auto label = waap::label({point.x - 40, point.y - 20, 80, 10}, fnd::format("%d", static_cast<int>(value)), 10, color);
  label->setIdentifier("YieldPointValue");
  addSubview(label);
}

size_t WTYieldLineChart::nearIndexForLocation(double x) const {
  // With no days the answer is 0, which showCursorAtIndex() then refuses because the axis is
  // empty.
  if (xLabels_.empty() || xLabelWidth_ <= 0) return 0;
  const double i = (x - (40 + xLabelWidth_ / 2)) / (paddingWidth_ + xLabelWidth_);
  // Places left of the first slot's middle count as the first day, and the result is held at the
  // last day on the other side.
  if (i <= 0) return 0;
  return std::min(static_cast<size_t>(i), xLabels_.size() - 1);
}

void WTYieldLineChart::drawRect(gfx::Context& ctx, const gfx::Rect&) {
  const double w = bounds().size.width, h = bounds().size.height, plot = h - 30;
  const gfx::Color faint = gfx::Color::fromRGB(0, 0, 0, 0.1);
  // Grid lines.
  ctx.setStrokeColor(faint);
  ctx.setLineWidth(paddingWidth_);
  // Before the chart is filled axis_.lines is 0 and the loop does not run, so nothing is divided
  // by lines - 1. The first line is at y 10 and the last at h - 20, matching yOf() at the two ends
  // of the axis.
  for (int64_t k = 0; k < axis_.lines; ++k) {
    const double y = 10 + static_cast<double>(k) * plot / static_cast<double>(axis_.lines - 1);
    ctx.beginPath();
    ctx.moveTo(40, y);
    ctx.lineTo(w, y);
    ctx.strokePath();
  }
  // Ticks of the labelled days.
  for (double x : tickXs_) {
    ctx.beginPath();
    ctx.moveTo(x, h - 20);
    ctx.lineTo(x, h - 10);
    ctx.strokePath();
  }
}

// ---- yield curve section ----

YieldCurveView::YieldCurveView(const gfx::Rect& frame) : WTAccountAssetAnalysisView(frame) {
  setBackgroundColor(gfx::Color::white());
  selfHeight_ = kHeight;
  // The width less fixed gaps, in nine parts: three for the account's name and two each for its
  // percentage, the index's name and the index's percentage. At 375 a part is 329 / 9, about 36.6,
  // and the last label ends 8 points from the edge.
  const double w = frame.size.width, c = (w - 46) / 9;
  auto dot = [&](double x, gfx::Color color) {
    auto d = std::make_shared<ui::ImageView>(gfx::Rect{x, 20, 10, 10});
    d->setBackgroundColor(color);
    d->layer()->setCornerRadius(5);
    addSubview(d);
    return d;
  };
  accountDot_ = dot(10, waap::M::kProfitRed);
  accountName_ = waap::label({22, 10, 3 * c, 30}, "--", 13, waap::M::kTextGrey, gfx::TextAlignment::Left);
  accountPercentage_ = waap::label({22 + 3 * c, 10, 2 * c, 30}, "--", 13, waap::M::kTextGrey, gfx::TextAlignment::Left);
  indexDot_ = dot(24 + 5 * c, waap::M::kLossBlue);
  indexName_ = waap::label({36 + 5 * c, 10, 2 * c, 30}, "--", 13, waap::M::kTextGrey, gfx::TextAlignment::Left);
  indexPercentage_ = waap::label({38 + 7 * c, 10, 2 * c, 30}, "--", 13, waap::M::kTextGrey, gfx::TextAlignment::Left);
  outperform_ = waap::label({10, 360, w - 20, 25}, "--", 13, waap::M::kTextGrey);
  outperformPercentage_ = waap::label({10, 395, w - 20, 30}, "--", 20, waap::M::kTextGrey);
  for (const auto& l : {accountName_, accountPercentage_, indexName_, indexPercentage_, outperform_, outperformPercentage_})
    addSubview(l);
  if (auto account = waap::data().tradeAccountInfo()) {
    if (account->tradeAccount().size() >= 4)
      accountName_->setText(WTAccountAnalysisModel::accountLabel(account->securityCompanyName(), account->tradeAccount()));
    indexName_->setText("上证指数:");
  }
  // Puts up a chart without data: with no values yAxis() gives ±2.5 %, so the section shows a grid
  // and no line until records arrive.
  showChartViewDateIndex(0);
}

void YieldCurveView::setBeginDateStrEndDateStr(const std::string& begin, const std::string& end) {
  WTAccountAssetAnalysisView::setBeginDateStrEndDateStr(begin, end);
  // Must be in place before refeshSubViewsData(), which puts the axis's first day in front of the
  // record dates and draws the chart over these days.
  xAxis_ = WTAccountAnalysisModel::dayAxis(begin, end);
}

void YieldCurveView::refeshSubViewsData(const fnd::Value& records, int64_t dateIndex) {
  namespace M = WTAccountAnalysisModel;
  pointDates_.clear();
  // Position 0 is the index and 1 the account. The colours in showChartViewDateIndex() and the
  // chart's detail box rely on this order.
  series_ = {{}, {}};
  for (const fnd::Value& r : records.items()) {
    pointDates_.push_back(r.stringFor("1215"));
    series_[1].push_back(r.stringFor("2390"));
    series_[0].push_back(r.stringFor("2251"));
  }
  // The curves start from 0 on the day before the range, the axis's first entry; the same entry
  // goes in front of the dates so that date k still belongs to value k. With no records the added
  // zero is also what back() reads below, so an empty reply shows 0.00% and an equal result.
  series_[0].insert(series_[0].begin(), "0");
  series_[1].insert(series_[1].begin(), "0");
  if (!xAxis_.empty()) pointDates_.insert(pointDates_.begin(), xAxis_.front());
  auto value = [](const std::string& text) { return M::number(fnd::Value::dictionary({{"v", text}}), "v"); };
  const double a = value(series_[1].back()), i = value(series_[0].back());
  // Without a known account its name and percentage keep their earlier texts; the index and the
  // comparison are refreshed in either case.
  if (auto account = waap::data().tradeAccountInfo()) {
    accountName_->setText(M::accountLabel(account->securityCompanyName(), account->tradeAccount()));
    accountPercentage_->setText(M::yieldText(a));
    accountPercentage_->setTextColor(M::signColor(a));
  }
  indexName_->setText("上证指数:");
  indexPercentage_->setText(M::yieldText(i));
  indexPercentage_->setTextColor(M::signColor(i));
  const M::Outperformance o = M::outperformance(a, i, dateIndex);
  outperform_->setText(o.text);
  outperform_->setTextColor(o.textColor);
  outperformPercentage_->setText(o.percentage);
  outperformPercentage_->setTextColor(o.percentageColor);
  showChartViewDateIndex(dateIndex);
}

int64_t YieldCurveView::xLineIntervalIndexchartDateIndex(int64_t dateIndex) {
  return WTAccountAnalysisModel::xLineInterval(dateIndex);
}

void YieldCurveView::showChartViewDateIndex(int64_t dateIndex) {
  // A filled chart keeps its labels and ticks, so a refresh drops the old chart and builds another
  // in the same place.
  if (chart_) chart_->removeFromSuperview();
  chart_ = std::make_shared<WTYieldLineChart>(gfx::Rect{10, 50, waap::screen().width - 30, 300});
  // The colours follow the series: blue for the index, red for the account; the third would serve
  // a third series.
  chart_->fillData(xLineIntervalIndexchartDateIndex(dateIndex),
                   {WTAccountAnalysisModel::kLossBlue, WTAccountAnalysisModel::kProfitRed, gfx::Color::fromRGB(153, 102, 51)},
                   xAxis_, pointDates_, series_);
  chart_->showInView(*this);
}

// ---- ranking bars ----

WTProfitLossRankingBarView::WTProfitLossRankingBarView(const gfx::Rect& frame, gfx::Point startPoint,
                                                       std::vector<std::string> textValues,
                                                       std::vector<std::string> textOneValues,
                                                       std::vector<std::string> textTwoValues,
                                                       std::vector<gfx::Image> miniImage, gfx::Color textColor,
                                                       gfx::Color numColor, gfx::Color barViewColor, double ySpace,
                                                       double barHeight, double maxValue)
    : ui::View(frame),
      textValues_(std::move(textValues)),
      barViewColor_(barViewColor),
      startPoint_(startPoint),
      ySpace_(ySpace),
      barHeight_(barHeight),
      maxValue_(std::fabs(maxValue)) {
  namespace M = WTAccountAnalysisModel;
  setBackgroundColor(gfx::Color::white());
  // Bars take the absolute amount, so losses grow to the right like gains, while the text keeps
  // its sign. Both lists stay in step with textValues_ by position.
  for (const std::string& text : textValues_) {
    textAbsoluteFloatValues_.push_back(std::fabs(M::number(fnd::Value::dictionary({{"v", text}}), "v")));
    addTextValues_.push_back(M::amountText(text));
  }
  const double h = barHeight_, x0 = startPoint_.x;
  for (size_t i = 0; i < textValues_.size(); ++i) {
    const double t = rowTop(i);
    auto badge = std::make_shared<ui::ImageView>(gfx::Rect{x0, t, h, h});
    // The images and the two name columns may be shorter than the amounts; a missing entry leaves
    // its place empty.
    if (i < miniImage.size()) badge->setImage(miniImage[i]);
    badgeViews_.push_back(badge);
    addSubview(badge);
    addSubview(waap::label({x0 + h + 8, t, 70, h / 2}, i < textOneValues.size() ? textOneValues[i] : "", 13, textColor,
                           gfx::TextAlignment::Left));
    addSubview(waap::label({x0 + h + 8, t + h / 2, 70, h / 2}, i < textTwoValues.size() ? textTwoValues[i] : "", 11,
                           gfx::Color::fromRGB(102, 102, 102), gfx::TextAlignment::Left));
    const double x = barLeft(), w = barWidth(i);
    const std::string& text = addTextValues_[i];
    auto amount = waap::label({x + w + 2, t, 100, h}, text, 15, numColor, gfx::TextAlignment::Left);
    // The amount stands inside the bar, aligned right, if the bar is wider than the text;
    // otherwise it starts 2 points after the bar. A text 60 wide goes inside a bar of 80, but with
    // a bar of 40 it starts 42 points from the bar's left end.
    if (w > gfx::measureText(text, gfx::Font::systemFont(15), {200, 0}).width) {
      amount->setFrame({x, t, w, h});
      amount->setTextAlignment(gfx::TextAlignment::Right);
    }
    amountLabels_.push_back(amount);
    addSubview(amount);
  }
}

double WTProfitLossRankingBarView::barWidth(size_t i) const {
  // A scale of 0, as an empty ranking gives, would divide by zero, so it means no bar.
  if (i >= textAbsoluteFloatValues_.size() || maxValue_ <= 0) return 0;
  // Capped at the full width. With a scale of 4000, an amount of 3000 takes three quarters of
  // barMaxWidth().
  return static_cast<float>(std::min(textAbsoluteFloatValues_[i], maxValue_) / maxValue_ * barMaxWidth());
}

void WTProfitLossRankingBarView::drawRect(gfx::Context& ctx, const gfx::Rect&) {
  // Uses the same rowTop(), barLeft() and barWidth() that placed the labels, so text and bars stay
  // aligned; the labels are subviews and lie over the bars.
  ctx.setFillColor(barViewColor_);
  for (size_t i = 0; i < textValues_.size(); ++i) ctx.fillRect({barLeft(), rowTop(i), barWidth(i), barHeight_});
}

// ---- stock section ----

namespace wt_account_analysis_pages {

gfx::Image sectionImage(const std::string& name) {
  return TradeArtwork::image(StocksProfitLossView::kImagesFolder + name);
}

}  // namespace wt_account_analysis_pages

StocksProfitLossView::StocksProfitLossView(const gfx::Rect& frame) : WTAccountAssetAnalysisView(frame) {
  namespace M = WTAccountAnalysisModel;
  // The places given in this constructor are those of an empty section; showBarChartView() moves
  // the loss part and the button once the rows are known.
  selfHeight_ = 300;
  setBackgroundColor(gfx::Color::white());
  const double w = frame.size.width, b = w - 20;
  segment_ = std::make_shared<ui::SegmentedControl>(std::vector<std::string>{"总盈亏", "实现盈亏"});
  segment_->setFrame({(w - 150) / 2, 15, 150, 30});
  segment_->setTintColor(M::kSeparatorGrey);
  segment_->setTitleTextColor(M::kTextGrey, ui::ControlState::Normal);
  segment_->setTitleTextColor(M::kTextGrey, ui::ControlState::Selected);
  segment_->setSelectedSegmentIndex(0);
  segment_->setIdentifier("AccountAnalysisProfitKind");
  segment_->addTarget([this](ui::Control&, const ui::Event*) { segmentAction(); }, ui::ControlEvents::ValueChanged);
  addSubview(segment_);
  profitLabel_ = waap::label({10, 55, b, 30}, "盈利TOP3", 13, M::kTextGrey);
  noProfit_ = waap::label({10, 95, b, 40}, "无盈利股票", 15, M::kTextGrey);
  lossLabel_ = waap::label({10, 145, b, 30}, "亏损TOP3", 13, M::kTextGrey);
  noLoss_ = waap::label({10, 185, b, 40}, "无亏损股票", 15, M::kTextGrey);
  for (const auto& l : {profitLabel_, noProfit_, lossLabel_, noLoss_}) addSubview(l);
  allPosition_ = std::make_shared<ui::Button>(gfx::Rect{10, 235, b, 45});
  allPosition_->setIdentifier("AccountAnalysisAllPositions");
  allPosition_->addSubview(waap::label({(b - 165) / 2, 0, 165, 45}, "全部持仓盈亏情况", 20, gfx::Color::fromRGB(102, 102, 102)));
  arrow_ = std::make_shared<ui::ImageView>(gfx::Rect{(b + 165) / 2, (45 - 9) / 2.0, 5, 9});
  arrow_->setImage(waap::sectionImage("WT_AA__arrow-right.png"));
  allPosition_->addSubview(arrow_);
  allPosition_->addTarget([this](ui::Control&, const ui::Event*) { goToAllallPositionAction(); },
                          ui::ControlEvents::TouchUpInside);
  addSubview(allPosition_);
}

void StocksProfitLossView::segmentAction() {
  // Nothing happens until a page has set its closure; the section itself sends no request.
  if (action_) action_(segment_->selectedSegmentIndex());
}

void StocksProfitLossView::goToAllallPositionAction() {
  auto page = CMViewController::create<WTAAProfitLossListController>();
  page->init();
  waap::push(page, true);
}

void StocksProfitLossView::refreshRiseFallRankingData(const fnd::Value& records, int64_t dateIndex) {
  // One scale serves both lists, so the bars of gains and losses can be compared with one another.
  const WTAccountAnalysisModel::Ranking r = WTAccountAnalysisModel::ranking(records);
  profitDataArray_ = r.winners;
  lossDataArray_ = r.losers;
  showBarChartView(profitDataArray_, lossDataArray_, r.scale, dateIndex);
}

void StocksProfitLossView::showBarChartView(const std::vector<fnd::Value>& winners,
                                            const std::vector<fnd::Value>& losers, double maxValue,
                                            int64_t dateIndex) {
  namespace M = WTAccountAnalysisModel;
  const double b = bounds().size.width - 20;
  if (profitBars_) profitBars_->removeFromSuperview();
  if (lossBars_) lossBars_->removeFromSuperview();
  profitBars_.reset();
  lossBars_.reset();
  auto columns = [](const std::vector<fnd::Value>& list, const char* tag) {
    std::vector<std::string> out;
    for (const auto& record : list) out.push_back(record.stringFor(tag));
    return out;
  };
  const std::vector<gfx::Image> badges = {waap::sectionImage("WT_AA__ranking_1.png"),
                                          waap::sectionImage("WT_AA__ranking_2.png"),
                                          waap::sectionImage("WT_AA__ranking_3.png")};
  const std::string range = M::rangeTitle(dateIndex);
  // y runs down the section. With three winners and two losers the gain bars are 119 high from 95,
  // the loss title stands at 214, the loss bars from 254 are 79 high, the button is at 333 and the
  // section is 254 + 79 + 55 = 388 high. With no winners the title stays at 145.
  double y = 145;
  if (!winners.empty()) {
    noProfit_->setHidden(true);
    const double n = static_cast<double>(winners.size());
    profitBars_ = std::make_shared<WTProfitLossRankingBarView>(
        gfx::Rect{10, 95, b, 40 * n - 1}, gfx::Point{0, 0}, columns(winners, "3104"), columns(winners, "1037"),
        columns(winners, "1036"), badges, M::kTextGrey, M::kProfitRed, gfx::Color::fromRGB(252, 235, 232), 10, 30,
        maxValue);
    addSubview(profitBars_);
    y = 95 + 40 * n - 1;
  } else {
    noProfit_->setHidden(false);
    noProfit_->setText(range + "无盈利股票");
    noProfit_->setFrame({10, 95, b, 40});
  }
  lossLabel_->setFrame({10, y, b, 35});
  y += 40;
  double h = 50;
  if (!losers.empty()) {
    noLoss_->setHidden(true);
    const double n = static_cast<double>(losers.size());
    lossBars_ = std::make_shared<WTProfitLossRankingBarView>(
        gfx::Rect{10, y, b, 40 * n - 1}, gfx::Point{0, 0}, columns(losers, "3104"), columns(losers, "1037"),
        columns(losers, "1036"), badges, gfx::Color::black(), gfx::Color::fromRGB(64, 107, 194),
        gfx::Color::fromRGB(235, 240, 250), 10, 30, maxValue);
    addSubview(lossBars_);
    h = 40 * n - 1;
  } else {
    noLoss_->setHidden(false);
    noLoss_->setText(range + "无亏损股票");
    noLoss_->setFrame({10, y, b, 40});
  }
  allPosition_->setFrame({10, y + h, b, 45});
  // The height changes with the number of rows, so the page must call layOutStocks() afterwards,
  // which takes selfHeight() into the scroll view's content.
  selfHeight_ = y + h + 55;
  gfx::Rect f = frame();
  f.size.height = selfHeight_;
  setFrame(f);
}

// ---- asset analysis page ----

void WTAccountAssetAnalysisController::initExtendedData() {
  WTAccountAnalysisBaseController::initExtendedData();
  setShowNav(false);
  setShowTabBar(false);
  rangeIndex_ = 0;
  // Stays set until the banner has finished; while it is set, appearing starts the alignment and
  // not a plain reload.
  isFirstInto_ = true;
}

void WTAccountAssetAnalysisController::loadUIData() {
  namespace M = WTAccountAnalysisModel;
  WTAccountAnalysisBaseController::loadUIData();
  setTitle("资产分析");
  view()->setBackgroundColor(gfx::Color::white());
  const double w = waap::screen().width;
  // The control sizes its selection mark by pixels of the screen: the mark made at the screen's scale.
  const gfx::Image mark = TradeArtwork::image("AccountAnalysis/WT_AA_BtnBottomLine.png");
  segmentView_ = CustomSegmentControl::initWithFrame({0, 0, w, 30}, M::rangeTitles(), gfx::Color::white(), {},
                                                     {M::kTextGrey, M::kLossBlue}, 15,
                                                     mark.scaledTo(mark.size(), ui::Screen::main().scale()),
                                                     gfx::Image(), std::nullopt);
  std::weak_ptr<WTAccountAssetAnalysisController> weak = sharedAs<WTAccountAssetAnalysisController>();
  segmentView_->addTargetAction([weak](CustomSegmentControl& control) {
    if (auto page = weak.lock()) page->customSegmentAction(control.selectedSegmentIndex());
  });
  view()->addSubview(segmentView_);
  view()->addSubview(waap::line({0, 33, w, 1}, M::kSeparatorGrey));
  // The banner lies under the scroll view, which is added after it and covers the same place.
  // viewWillAppear() moves the scroll view down to uncover it, and finishBanner() slides it back
  // up.
  alignView_ = std::make_shared<WTAccountAssetAnalysisAlignView>(gfx::Rect{0, 34, w, 60});
  view()->addSubview(alignView_);
  scrollView_ = std::make_shared<ui::ScrollView>(gfx::Rect{0, 34, w, waap::screen().height - 20 - 44 - 30});
  scrollView_->setBackgroundColor(gfx::Color::white());
  scrollView_->setBounces(false);
  scrollView_->setDelegate(std::dynamic_pointer_cast<ui::ScrollViewDelegate>(shared_from_this()));
  view()->addSubview(scrollView_);
  headView_ = std::make_shared<WTAssetAnalysisTableHeadView>(gfx::Rect{0, 0, w, 100});
  headView_->paddingData("--", "--");
  scrollView_->addSubview(headView_);
  curveView_ = std::make_shared<YieldCurveView>(gfx::Rect{0, 100, w, YieldCurveView::kHeight});
  scrollView_->addSubview(curveView_);
  scrollView_->addSubview(waap::line({0, 100 + YieldCurveView::kHeight - 1, w, 1}, M::kSeparatorGrey));
  stocksView_ = std::make_shared<StocksProfitLossView>(gfx::Rect{0, 100 + YieldCurveView::kHeight, w, 300});
  // The chosen index is not used here, because the request reads the segment itself. The dates are
  // read at the press, so they are those of the range now shown.
  stocksView_->setProfitLossTypesSegmentSeletedAction([weak](int64_t) {
    auto page = weak.lock();
    if (!page) return;
    page->requestIntervalNumberSharesProfitAndLossList(0, 0, WTAccountAnalysisModel::compactDate(page->beginDate_),
                                                       WTAccountAnalysisModel::compactDate(page->endDate_));
  });
  scrollView_->addSubview(stocksView_);
  layOutStocks();
  // Comes last, because it hands the dates to the two sections, which have to exist by then.
  getDateFromeYieldDataCurveDate(rangeIndex_);
}

void WTAccountAssetAnalysisController::layOutStocks() {
  // The section starts where the curve section ends and takes its own height; the scroll view's
  // content ends with it.
  const double w = waap::screen().width, top = curveView_->frame().maxY();
  stocksView_->setFrame({0, top, w, stocksView_->selfHeight()});
  scrollView_->setContentSize({w, top + stocksView_->selfHeight()});
}

std::string WTAccountAssetAnalysisController::getDateFromeYieldDataCurveDate(int64_t index) {
  // Today is read anew at a range change, so a page left open past midnight moves on with the next
  // choice. The requests read beginDate_ and endDate_, so this must run before them.
  endDate_ = waap::today();
  beginDate_ = WTAccountAnalysisModel::beginDate(index, endDate_);
  if (curveView_) curveView_->setBeginDateStrEndDateStr(beginDate_, endDate_);
  if (stocksView_) stocksView_->setBeginDateStrEndDateStr(beginDate_, endDate_);
  return WTAccountAnalysisModel::compactDate(beginDate_);
}

void WTAccountAssetAnalysisController::viewWillAppear(bool animated) {
  WTAccountAnalysisBaseController::viewWillAppear(animated);
  if (!isFirstInto_ || !alignView_) return;
  alignView_->setRefreshStatus(true, false, "");
  const double h = alignView_->frame().size.height;
  // Uncovers the banner by starting below it: with a banner of 60 and a 667-point screen, the top
  // is 94 and the height 573 - 60 = 513.
  scrollView_->setFrame({0, 34 + h, waap::screen().width, waap::screen().height - 20 - 44 - 30 - h});
}

void WTAccountAssetAnalysisController::viewDidAppear(bool animated) {
  WTAccountAnalysisBaseController::viewDidAppear(animated);
  // The first visit has the data aligned before the yields are asked for; later visits just
  // refresh the figures.
  if (isFirstInto_) {
    requestTrackDataAlignmentStatus();
  } else {
    requestYieldData();
  }
}

void WTAccountAssetAnalysisController::viewWillDisappear(bool animated) {
  WTAccountAnalysisBaseController::viewWillDisappear(animated);
  ++alignmentGeneration_;  // stops the 7-second re-send
}

void WTAccountAssetAnalysisController::finishBanner(bool result, const std::string& text) {
  alignView_->setRefreshStatus(false, result, text);
  const gfx::Rect full{0, 34, waap::screen().width, waap::screen().height - 20 - 44 - 30};
  std::weak_ptr<ui::ScrollView> scroll = scrollView_;
  ui::View::animate(kBannerSlideSeconds, [scroll, full] {
    if (auto s = scroll.lock()) s->setFrame(full);
  });
  // The queued checks of the two alignment requests look at this and put up no retry after the
  // banner has finished.
  isFirstInto_ = false;
}

void WTAccountAssetAnalysisController::showBannerRetry(std::function<void(WTAccountAssetAnalysisController&)> again) {
  // The banner stays in view (the scroll view keeps below it) with its retry.
  alignView_->setRefreshStatus(false, false, "对齐失败...");
  // Stops the pending re-send, so nothing is sent behind the banner while it waits for a press.
  ++alignmentGeneration_;
  std::weak_ptr<WTAccountAssetAnalysisController> weak = sharedAs<WTAccountAssetAnalysisController>();
  // The page keeps the banner and the banner keeps this closure, so the page is held weakly; again
  // gets the page as an argument for the same reason.
  alignView_->setRetry([weak, again] {
    auto page = weak.lock();
    if (!page) return;
    page->alignView_->setRefreshStatus(true, false, "");
    again(*page);
  });
}

void WTAccountAssetAnalysisController::requestTrackDataAlignmentStatus() {
  std::weak_ptr<WTAccountAssetAnalysisController> weak = sharedAs<WTAccountAssetAnalysisController>();
  // Shared by the three callbacks: the last two set it when they take the answer. The first one
  // puts its check on the main queue, so the check runs after the callbacks of the same turn, and
  // a false value there means that neither was called.
  auto decided = std::make_shared<bool>(false);
  dataRequest()->sendTradeRequest(
      WTAccountAnalysisDataInterface::makeRequestAlignmentState(),
      [weak, decided](const fnd::Value&) {
        // An answer that reaches neither callback ends the banner with a retry.
        fnd::DispatchQueue::mainQueue().async([weak, decided] {
          auto page = weak.lock();
          if (!page || *decided || !page->isFirstInto_) return;
          page->showBannerRetry([](WTAccountAssetAnalysisController& p) { p.requestTrackDataAlignmentStatus(); });
        });
      },
      [weak, decided](const fnd::Value& reply) {
        *decided = true;
        auto page = weak.lock();
        auto result = reply.objectAs<TRDPackageSingleResultData>();
        if (!page || !result) return;
        const fnd::Value& record = result->dictionaryData();
        page->alignmentTime_ = "对齐时间:" + record.stringFor("1215");
        // The value "1" ends the banner and goes on to the yields; another value starts the
        // alignment, whose own answer asks for the yields.
        if (record.stringFor("3084") == "1") {
          if (page->isFirstInto_) page->finishBanner(true, page->alignmentTime_);
          page->requestYieldData();
        } else {
          page->requestDataAlignment();
        }
      },
      [weak, decided](const fnd::Value&) {
        *decided = true;
        CMLOG(CMLogLevelInfo, "查询数据对齐状态失败");
        if (auto page = weak.lock()) page->requestDataAlignment();
      });
}

void WTAccountAssetAnalysisController::requestDataAlignment() {
  // A call takes a new number and schedules the next after kAlignmentRetrySeconds. If call 5 is
  // still unanswered when its timer fires, the number is still 5 and call 6 follows; an answer,
  // the retry banner or leaving the page changes the number and ends the chain.
  const uint64_t generation = ++alignmentGeneration_;
  std::weak_ptr<WTAccountAssetAnalysisController> weak = sharedAs<WTAccountAssetAnalysisController>();
  fnd::DispatchQueue::mainQueue().after(kAlignmentRetrySeconds, [weak, generation] {
    auto page = weak.lock();
    if (page && page->alignmentGeneration_ == generation) page->requestDataAlignment();
  });
  auto info = waap::data().yrkTradeDataManagement().tradeLoginInfo();
  const std::string password = info ? info->fields().password : std::string();
  auto decided = std::make_shared<bool>(false);
  dataRequest()->sendTradeRequest(
      WTAccountAnalysisDataInterface::makeRequestDataAligned(password),
      [weak, decided](const fnd::Value&) {
        auto page = weak.lock();
        if (!page) return;
        ++page->alignmentGeneration_;
        fnd::DispatchQueue::mainQueue().async([weak, decided] {
          auto p = weak.lock();
          if (!p || *decided || !p->isFirstInto_) return;
          p->showBannerRetry([](WTAccountAssetAnalysisController& again) { again.requestDataAlignment(); });
        });
      },
      [weak, decided](const fnd::Value& reply) {
        *decided = true;
        auto page = weak.lock();
        if (!page) return;
        // The failure callback asks for the yields as well, so the page gets its figures even
        // without a good alignment. The banner is finished only while the first visit is still
        // open.
        page->requestYieldData();
        auto result = reply.objectAs<TRDPackageSingleResultData>();
        if (result && page->isFirstInto_) page->finishBanner(true, result->dictionaryData().stringFor("1208"));
      },
      [weak, decided](const fnd::Value& text) {
        *decided = true;
        CMLOG(CMLogLevelInfo, "数据对齐失败");
        auto page = weak.lock();
        if (!page) return;
        page->requestYieldData();
        if (page->isFirstInto_)
          page->finishBanner(false, text.isString() && !text.stringValue().empty() ? text.stringValue() : "对齐失败...");
      });
}

void WTAccountAssetAnalysisController::requestYieldData() {
  requestYieldDataCurve(0, 0, WTAccountAnalysisModel::compactDate(beginDate_), WTAccountAnalysisModel::compactDate(endDate_));
}

void WTAccountAssetAnalysisController::requestYieldDataCurve(int32_t start, int32_t reqNum, const std::string& begin,
                                                             const std::string& end) {
  std::weak_ptr<WTAccountAssetAnalysisController> weak = sharedAs<WTAccountAssetAnalysisController>();
  // A failed query is just logged, so the earlier figures stay on the page; the first callback
  // takes the indicator away.
  dataRequest()->sendTradeRequest(
      WTAccountAnalysisDataInterface::makeRequestRangeYieldList(start, reqNum, begin, end),
      [weak](const fnd::Value&) {
        if (auto page = weak.lock()) page->hidHUDView(true);
      },
      [weak, begin, end](const fnd::Value& reply) {
        auto page = weak.lock();
        const fnd::Value records = waap::listOf(reply);
        if (!page || !records.isArray()) return;
        // The stock request goes out from here, so it follows a good yield reply and uses the
        // dates that this reply was asked with.
        page->requestIntervalNumberSharesProfitAndLossList(0, 0, begin, end);
        page->headView_->fillDataWith(records, page->rangeIndex_);
        page->curveView_->refeshSubViewsData(records, page->rangeIndex_);
      },
      [](const fnd::Value&) { CMLOG(CMLogLevelInfo, "查询收益率曲线失败"); });
  showHUDView(true);
}

void WTAccountAssetAnalysisController::requestIntervalNumberSharesProfitAndLossList(int32_t start, int32_t reqNum,
                                                                                   const std::string& begin,
                                                                                   const std::string& end) {
  std::weak_ptr<WTAccountAssetAnalysisController> weak = sharedAs<WTAccountAssetAnalysisController>();
  // Read at the moment of sending, so the request follows the segment even when it is called from
  // the yield reply.
  const int32_t kind = static_cast<int32_t>(stocksView_->segmentControl()->selectedSegmentIndex());
  dataRequest()->sendTradeRequest(
      WTAccountAnalysisDataInterface::makeRequestIntervalNumberSharesProfitAndLossList(start, reqNum, begin, end, kind),
      [weak](const fnd::Value&) {
        if (auto page = weak.lock()) page->hidHUDView(true);
      },
      [weak](const fnd::Value& reply) {
        auto page = weak.lock();
        const fnd::Value records = waap::listOf(reply);
        if (!page || !records.isArray()) return;
        page->stocksView_->refreshRiseFallRankingData(records, page->rangeIndex_);
        // The ranking has changed the section's height, and the scroll view must learn of it.
        page->layOutStocks();
      },
      [](const fnd::Value&) { CMLOG(CMLogLevelInfo, "查询个股排行失败"); });
  showHUDView(true);
}

void WTAccountAssetAnalysisController::customSegmentAction(int64_t index) {
  rangeIndex_ = index;
  // The new dates have to be set before the title is made and the request is sent, as both read
  // them.
  getDateFromeYieldDataCurveDate(index);
  // Past 20 points the bar shows the range's dates, and choosing a range need not scroll the page,
  // so the title is replaced here.
  if (scrollView_ && scrollView_->contentOffset().y > 20 && changeTitleView_) changeTitleView_(refreshTitleView());
  requestYieldData();
}

void WTAccountAssetAnalysisController::scrollViewDidScroll(ui::ScrollView& scrollView) {
  static bool shown = false;  // kept once for the program
  if (&scrollView != scrollView_.get() || !changeTitleView_) return;
  // Past 20 points the title is made at the crossing rather than at each event. At 20 or less null
  // is handed over, and the root page's closure passes it on to its title view.
  if (scrollView.contentOffset().y > 20) {
    if (!shown) {
      shown = true;
      changeTitleView_(refreshTitleView());
    }
  } else {
    shown = false;
    changeTitleView_(nullptr);
  }
}

std::shared_ptr<ui::View> WTAccountAssetAnalysisController::refreshTitleView() const {
  auto v = std::make_shared<ui::View>(gfx::Rect{0, 0, 120, 44});
  v->addSubview(waap::label({0, 0, 120, 24}, "资产分析", 17, gfx::Color::white()));
  v->addSubview(waap::label({0, 24, 120, 20}, WTAccountAnalysisModel::titleDates(beginDate_, endDate_), 12, gfx::Color::white()));
  return v;
}

// ---- tab container ----

void WTAccountAnalysisTabBarController::loadUIData() {
  WTAccountAnalysisBaseController::loadUIData();
  const gfx::Rect bounds = view()->bounds();
  auto items = makeItems(bounds.width(), kTabBarHeight);
  addRedPoints(items);
  cmTabBar_ = CMCommonTabBar::initWithFrame({0, bounds.height() - kTabBarHeight, bounds.width(), kTabBarHeight}, items);
  cmTabBar_->setAutoresizingMask(ui::AutoresizingMask::FlexibleWidth | ui::AutoresizingMask::FlexibleTopMargin);
  cmTabBar_->setDelegate(std::dynamic_pointer_cast<CMCommonTabBarDelegate>(shared_from_this()));
  makeBody(*view(), bounds);
}

void WTAccountAnalysisTabBarController::updateLayout() {
  WTAccountAnalysisBaseController::updateLayout();
  auto visible = currentVisibleViewControler();
  // The bar is raised only if the visible page's view is its parent, since reordering works among
  // the subviews of one view.
  if (cmTabBar_ && visible && visible->isViewLoaded() && cmTabBar_->superview() == visible->view())
    visible->view()->bringSubviewToFront(cmTabBar_.get());
}

void WTAccountAnalysisTabBarController::commonTabBar(CMCommonTabBar&, uint64_t index) {
  // There may be fewer ids than tabs, as on the root page, which sets none; a tab without an id
  // has no red point to hide.
  if (index < cmTabBarFuncIds_.size()) hideRedPointOf(cmTabBarFuncIds_[index]);
  pressTab(index);
}

void WTAccountAnalysisTabBarController::commonTabBarViewCtrl(const ui::ViewControllerPtr& oldVC,
                                                             const ui::ViewControllerPtr& toVC) {
  if (!bodyView_ || !toVC) return;
  // The body shows one page at a time, so the old view goes before the new one is added. If old
  // and new are the same controller, just its view is taken out and put back, and it keeps its
  // parent.
  for (const auto& sub : bodyView_->subviews()) sub->removeFromSuperview();
  if (oldVC && oldVC != toVC) oldVC->removeFromParentViewController();
  // The usual order for child controllers: add the child, put in its view, then tell it that the
  // move is done.
  addChildViewController(toVC);
  const auto& page = toVC->view();
  page->setFrame(bodyView_->bounds());
  page->setAutoresizingMask(ui::AutoresizingMask::FlexibleWidth | ui::AutoresizingMask::FlexibleHeight);
  bodyView_->addSubview(page);
  toVC->didMoveToParentViewController(this);
}

ui::ViewControllerPtr WTAccountAnalysisTabBarController::currentVisibleViewControler() const {
  auto current = currentTabBarViewCtrl();
  if (auto nav = std::dynamic_pointer_cast<ui::NavigationController>(current)) return nav->visibleViewController();
  return current;
}

// ---- root ----

const std::vector<std::string>& WTAccountAnalysisRootController::tabPageClassNames() {
  // Pages are made by name through the class registry, so a name listed here must have been
  // registered by registerAccountAnalysisPages() or its tab is left out.
  static const std::vector<std::string> names = {"WTAccountAssetAnalysisController"};
  return names;
}

WTAccountAnalysisRootController::~WTAccountAnalysisRootController() { fnd::NotificationCenter::defaultCenter().removeObserver(this); }

void WTAccountAnalysisRootController::initExtendedData() {
  WTAccountAnalysisTabBarController::initExtendedData();
  setTitle("资产分析");
  setShowNav(false);
  setCmTabBarTitles({"资产分析"});
  const std::string icons = fnd::format("%@/YRKLTResource.bundle/images/YRKLTToolBarImag", fnd::Bundle::main().resourcePath());
  setCmTabBarIcons({CommonDrawFunc::retinaImageNamed("toolBar_Home.png", icons)});
  setCmTabBarSelectedIcons({CommonDrawFunc::retinaImageNamed("toolBar_HomeSelected.png", icons)});
  setCmTabBarIconBgSelectedImage(UIImage_Util::imageWithColorSizeAlpha(gfx::Color::black(), {10, 10}, 0.8));
  setCmTabBarFuncIds({});
  std::weak_ptr<WTAccountAnalysisRootController> weak = sharedAs<WTAccountAnalysisRootController>();
  // The observer is passed as a shared pointer, so this must run after the page has an owner. The
  // closure holds the page weakly, and the destructor removes the observer.
  fnd::NotificationCenter::defaultCenter().addObserver(shared_from_this(), kNetworkTradeNoServerNotif, nullptr,
                                                       [weak](const fnd::Notification& n) {
                                                         if (auto page = weak.lock()) page->processTradeNewStationNoServerToConnect(n);
                                                       });
}

std::vector<ui::ViewControllerPtr> WTAccountAnalysisRootController::_loadTabBarViewCtrls() {
  std::vector<ui::ViewControllerPtr> pages;
  std::weak_ptr<WTAccountAnalysisRootController> weak = sharedAs<WTAccountAnalysisRootController>();
  for (const auto& name : tabPageClassNames()) {
    auto page = fnd::ClassRegistry::shared().createAs<ui::ViewController>(name);
    auto cm = std::dynamic_pointer_cast<CMViewController>(page);
    // An unknown name or a class that is not a CMViewController is skipped, so there may be fewer
    // pages than names.
    if (!cm) continue;
    cm->init();
    if (auto asset = std::dynamic_pointer_cast<WTAccountAssetAnalysisController>(page))
      asset->setChangeTitleView([weak](std::shared_ptr<ui::View> title) {
        if (auto root = weak.lock()) {
          // The asset page is a child of the root page and not on the navigation stack itself, so
          // its title has to go on the root page's item; showItemsOf() makes the bar show it now.
          root->navigationItem().setTitleView(std::move(title));
          if (auto nav = root->navigationController()) nav->showItemsOf(*root);
        }
      });
    // Asked after init(), since a page settles this in its setup; the asset page turns it off in
    // initExtendedData() and goes in unwrapped.
    if (cm->showNav()) pages.push_back(UIViewController_Util::wrapperedNavigationController(*cm));
    else pages.push_back(page);
  }
  return pages;
}

void WTAccountAnalysisRootController::loadUIData() {
  WTAccountAnalysisTabBarController::loadUIData();
  setCmTabBarVCs(_loadTabBarViewCtrls());
  commonTabBarViewCtrl(nullptr, viewControllerWithIndex(0));
  const std::string tray = fnd::format("%@/Resource.bundle/Image/TrayImage", fnd::Bundle::main().resourcePath());
  cmTabBar()->setBackgroundImage(CommonDrawFunc::retinaImageNamed("tray_tabbar_menu_bg.png", tray));
  cmTabBar()->setBackgroundColor(gfx::Color::purple());
  setRightBarButtonItemOfShare();
}

void WTAccountAnalysisRootController::receiveLowMemoryWarning() {
  WTAccountAnalysisTabBarController::receiveLowMemoryWarning();
  // Just direct children are detached; a page inside a wrapping navigation controller has another
  // parent and is let go together with its wrapper.
  for (const auto& page : cmTabBarVCs())
    if (page && page->parentViewController().get() == this) page->removeFromParentViewController();
  setCmTabBarVCs({});
}

std::shared_ptr<WTAccountAssetAnalysisController> WTAccountAnalysisRootController::assetAnslysisVC() const {
  return std::dynamic_pointer_cast<WTAccountAssetAnalysisController>(tabBarViewCtrlWithIndex(0));
}

ui::ViewControllerPtr WTAccountAnalysisRootController::tabBarViewCtrlWithIndex(int32_t index) const {
  auto page = viewControllerWithIndex(index);
  if (auto nav = std::dynamic_pointer_cast<ui::NavigationController>(page)) return nav->topViewController();
  return page;
}

void WTAccountAnalysisRootController::processTradeNewStationNoServerToConnect(const fnd::Notification& n) {
  auto& c = waap::station();
  // Notifications of this name may come from another connection, so the sender's address is
  // compared with this one; one that comes while the status is 0 is ignored too.
  if (n.object.get() != static_cast<fnd::Object*>(&c) || c.loginStatus() == 0) return;
  c.setYrkTradeAccountAnalysisAddress(fnd::Value());
  c.createSecureConnection();
}

// ---- profit and loss list ----

AAProfitLossListCell::AAProfitLossListCell() : ui::TableViewCell(ui::TableViewCellStyle::Default, kReuseIdentifier) {
  namespace M = WTAccountAnalysisModel;
  setSelectionStyle(ui::TableViewCellSelectionStyle::None);
  stockNameLabel_ = waap::label({}, "", 14, M::kTextGrey);
  stockNameLabel_->setAdjustsFontSizeToFitWidth(false);
  stockCodeLabel_ = waap::label({}, "", 11, gfx::Color::fromRGB(102, 102, 102));
  stockCodeLabel_->setAdjustsFontSizeToFitWidth(false);
  profitLossAmountLabel_ = waap::label({}, "", 15, M::kProfitRed);
  transactionCostsLabel_ = waap::label({}, "", 15, M::kProfitRed);
  holdingDaysLabel_ = waap::label({}, "", 15, M::kTextGrey);
  for (const auto& l : {stockNameLabel_, stockCodeLabel_, profitLossAmountLabel_, transactionCostsLabel_, holdingDaysLabel_})
    contentView()->addSubview(l);
}

void AAProfitLossListCell::layoutSubviews() {
  ui::TableViewCell::layoutSubviews();
  const gfx::Rect b = contentView()->bounds();
  // Four equal columns. The header's captions use a quarter of the screen's width, so the table
  // has to span the screen for them to line up.
  const double q = b.size.width / 4, h = b.size.height;
  stockNameLabel_->setFrame({0, 0, q, h / 2});
  stockCodeLabel_->setFrame({0, h / 2, q, h / 2});
  profitLossAmountLabel_->setFrame({q, 0, q, h});
  transactionCostsLabel_->setFrame({2 * q, 0, q, h});
  holdingDaysLabel_->setFrame({3 * q, 0, q, h});
}

void AAProfitLossListCell::fillCellSubViews(const fnd::Value& record) {
  namespace M = WTAccountAnalysisModel;
  stockNameLabel_->setText(record.stringFor("1037"));
  stockCodeLabel_->setText(record.stringFor("1036"));
  profitLossAmountLabel_->setText(record.stringFor("3104"));
  transactionCostsLabel_->setText(record.stringFor("1894"));
  holdingDaysLabel_->setText(record.stringFor("9030"));
  // Both columns take the colour of the amount in "3104", so the cost is coloured by the gain or
  // loss and not by its own value. Zero and text that is no number show red.
  const gfx::Color sign = M::number(record, "3104") >= 0 ? M::kProfitRed : M::kLossBlue;
  profitLossAmountLabel_->setTextColor(sign);
  transactionCostsLabel_->setTextColor(sign);
}

void WTAAProfitLossListController::loadUIData() {
  namespace M = WTAccountAnalysisModel;
  WTAccountAnalysisBaseController::loadUIData();
  setTitle("资产分析");
  view()->setBackgroundColor(gfx::Color::white());
  setRightBarButtonItemOfShare();
  const gfx::Size screen = waap::screen();
  const double w = screen.width;
  kindView_ = CustomSegmentControl::initWithFrame({0, 0, w, 30}, {"总盈亏", "实现盈亏"}, gfx::Color::white(), {},
                                                  {M::kTextGrey, M::kLossBlue}, 15, gfx::Image(), gfx::Image(),
                                                  std::nullopt, true);
  std::weak_ptr<WTAAProfitLossListController> weak = sharedAs<WTAAProfitLossListController>();
  kindView_->addTargetAction([weak](CustomSegmentControl& c) {
    if (auto page = weak.lock()) page->customSegmentAction(c.selectedSegmentIndex());
  });
  view()->addSubview(kindView_);
  view()->addSubview(waap::line({0, 33, w, 1}, M::kSeparatorGrey));
  auto panel = std::make_shared<ui::View>(gfx::Rect{0, 33, w, 100});
  panel->setBackgroundColor(gfx::Color::fromRGB(240, 240, 245));
  tipsLabel_ = waap::label({20, 10, w - 30, 40}, kTotalTips, 14, gfx::Color::fromRGB(102, 102, 102), gfx::TextAlignment::Left);
  tipsLabel_->setNumberOfLines(2);
  tipsLabel_->setAdjustsFontSizeToFitWidth(false);
  tipsLabel_->setLineBreakMode(gfx::LineBreakMode::WordWrap);
  tipsLabel_->setFont(gfx::Font::systemFont(13));  // two lines of 14 points do not fit its 40
  panel->addSubview(tipsLabel_);
  periodControl_ = std::make_shared<ui::SegmentedControl>(M::rangeTitles());
  periodControl_->setFrame({20, 60, w - 40, 30});
  periodControl_->setTintColor(M::kSeparatorGrey);
  periodControl_->setTitleTextColor(gfx::Color::black(), ui::ControlState::Normal);
  periodControl_->setTitleTextColor(gfx::Color::black(), ui::ControlState::Selected);
  periodControl_->setSelectedSegmentIndex(0);
  periodControl_->setIdentifier("AccountAnalysisPeriod");
  periodControl_->addTarget([weak](ui::Control&, const ui::Event*) {
    if (auto page = weak.lock()) page->segmentAction(page->periodControl_->selectedSegmentIndex());
  }, ui::ControlEvents::ValueChanged);
  panel->addSubview(periodControl_);
  view()->addSubview(panel);
  const gfx::Image none = TradeArtwork::image("trade_noRecord.png");
  noDataImageView_ = std::make_shared<ui::ImageView>(gfx::Rect{(w - 208) / 2, 183, 208, 181});
  noDataImageView_->setImage(none);
  noDataImageView_->setHidden(true);
  view()->addSubview(noDataImageView_);
  // Under the status bar (the smaller side of its frame) and the navigation bar.
  const double statusBar = 20;
  // The rest of the screen under the segments and tips, less both bars. kTableTop has to clear the
  // panel, which ends at 33 + 100 = 133.
  mTableView_ = std::make_shared<ui::TableView>(
      gfx::Rect{0, kTableTop, w, screen.height - kTableTop - 44 - statusBar}, ui::TableViewStyle::Plain);
  mTableView_->setBackgroundColor(gfx::Color::clear());
  mTableView_->setTableFooterView(std::make_shared<ui::View>(gfx::Rect{}));
  mTableView_->setSeparatorInset(gfx::EdgeInsets{0, 0, 0, 0});
  mTableView_->setIdentifier("AccountAnalysisProfitList");
  mTableView_->registerCellClass(AAProfitLossListCell::kReuseIdentifier, [] { return std::make_shared<AAProfitLossListCell>(); });
  mTableView_->setDataSource(std::dynamic_pointer_cast<ui::TableViewDataSource>(shared_from_this()));
  mTableView_->setTableDelegate(std::dynamic_pointer_cast<ui::TableViewDelegate>(shared_from_this()));
  view()->addSubview(mTableView_);
  // Sets the dates before viewWillAppear() sends the first request, which reads them.
  getDateFromeYieldDataCurveDate(0);
}

void WTAAProfitLossListController::viewWillAppear(bool animated) {
  WTAccountAnalysisBaseController::viewWillAppear(animated);
  requestList();
}

void WTAAProfitLossListController::customSegmentAction(int64_t kind) {
  tipsLabel_->setText(kind == 1 ? kRealisedTips : kTotalTips);
  requestList();
}

void WTAAProfitLossListController::segmentAction(int64_t period) {
  // The request reads the dates set here, so the order cannot be turned round.
  getDateFromeYieldDataCurveDate(period);
  requestList();
}

// Works like the asset page's method of this name, but the dates go into the navigation title and
// not to sections.
std::string WTAAProfitLossListController::getDateFromeYieldDataCurveDate(int64_t period) {
  endDate_ = waap::today();
  beginDate_ = WTAccountAnalysisModel::beginDate(period, endDate_);
  refreshTitleView();
  return WTAccountAnalysisModel::compactDate(beginDate_);
}

void WTAAProfitLossListController::refreshTitleView() {
  auto title = std::make_shared<ui::View>(gfx::Rect{0, 0, 120, 44});
  title->setBackgroundColor(gfx::Color::clear());
  title->addSubview(waap::label({0, 0, 120, 24}, "资产分析", 17, gfx::Color::white()));
  title->addSubview(waap::label({0, 24, 120, 20}, WTAccountAnalysisModel::titleDates(beginDate_, endDate_), 12, gfx::Color::white()));
  navigationItem().setTitleView(title);
  // A period chosen on the page shows its dates now.
  if (auto nav = navigationController()) nav->showItemsOf(*this);
}

void WTAAProfitLossListController::requestList() {
  requestIntervalNumberSharesProfitAndLossList(0, 0, WTAccountAnalysisModel::compactDate(beginDate_),
                                               WTAccountAnalysisModel::compactDate(endDate_));
}

void WTAAProfitLossListController::requestIntervalNumberSharesProfitAndLossList(int32_t reqNo, int32_t reqNum,
                                                                               const std::string& beginDate,
                                                                               const std::string& endDate) {
  std::weak_ptr<WTAAProfitLossListController> weak = sharedAs<WTAAProfitLossListController>();
  dataRequest()->sendTradeRequest(
      WTAccountAnalysisDataInterface::makeRequestIntervalNumberSharesProfitAndLossList(
          reqNo, reqNum, beginDate, endDate, static_cast<int32_t>(kindView_->selectedSegmentIndex())),
      [weak](const fnd::Value&) {
        if (auto page = weak.lock()) page->hidHUDView(true);
      },
      [weak](const fnd::Value& reply) {
        auto page = weak.lock();
        const fnd::Value records = waap::listOf(reply);
        if (!page || !records.isArray()) return;
        // The rows must be stored before the reload, since the cells are filled from rows_. The
        // picture for an empty list follows the stored rows, so a failed query leaves both as they
        // were.
        page->rows_ = records;
        page->mTableView_->reloadData();
        page->noDataImageView_->setHidden(page->rows_.count() > 0);
      },
      [](const fnd::Value&) { CMLOG(CMLogLevelInfo, "查询个股排行失败"); });
  showHUDView(true);
}

ui::TableViewCellPtr WTAAProfitLossListController::cellForRowAtIndexPath(ui::TableView& table, const ui::IndexPath& ip) {
  auto cell = std::dynamic_pointer_cast<AAProfitLossListCell>(
      table.dequeueReusableCellWithIdentifierForIndexPath(AAProfitLossListCell::kReuseIdentifier, ip));
  // Covers a table that gives no cell or one of another class. The row check below guards against
  // a row beyond the stored list; the cell then keeps what it had.
  if (!cell) cell = std::make_shared<AAProfitLossListCell>();
  if (ip.row >= 0 && static_cast<size_t>(ip.row) < rows_.count()) cell->fillCellSubViews(rows_[static_cast<size_t>(ip.row)]);
  return cell;
}

ui::ViewPtr WTAAProfitLossListController::viewForHeaderInSection(ui::TableView& table, int64_t) {
  namespace M = WTAccountAnalysisModel;
  // The captions start in the second column, so the stock column has none: at 375 they begin at
  // 93.75, 187.5 and 281.25.
  const double w = table.bounds().size.width, q = waap::screen().width / 4;
  auto header = std::make_shared<ui::View>(gfx::Rect{0, 0, w, kHeaderHeight});
  header->setBackgroundColor(gfx::Color::white());
  const char* captions[] = {"盈亏金额", "交易费用", "持股天数"};
  for (int i = 0; i < 3; ++i) header->addSubview(waap::label({q * (i + 1), 0, q, kHeaderHeight}, captions[i], 13, M::kTextGrey));
  header->addSubview(waap::line({0, 0, w, 1}, gfx::Color::fromRGB(229, 229, 229)));
  header->addSubview(waap::line({0, kHeaderHeight, w, 1}, gfx::Color::fromRGB(229, 229, 229)));
  return header;
}

void WTAAProfitLossListController::willDisplayCell(ui::TableView&, ui::TableViewCell& cell, const ui::IndexPath&) {
  cell.setSeparatorInset(gfx::EdgeInsets{0, 0, 0, 0});
}

void openAccountAnalysisFromMenu(const std::string& menuUrl) {
  // Stored first, because the calls below may ask the dispatchUrl hook for it.
  waap::menuDispatchUrl() = menuUrl;
  auto& c = waap::station();
  // In status 2 and with the connection up, the follow-up step runs at once. Otherwise the jump
  // flag is set before connecting, so that it is in place by the time the connection succeeds.
  if (c.loginStatus() == 2 && c.isConnectedTradeServer()) {
    c.doOtherWhenSecureConnectionSuccess();
    return;
  }
  c.setIsNeedJump(true);
  c.createSecureConnection();
}

// ---- registration ----

void registerAccountAnalysisPages(fnd::ClassRegistry& registry) {
  // Base classes are registered before the classes built on them: the tab container before the
  // root page, for example.
  registerPageClass<WTAccountAnalysisBaseController, WTViewBaseController>(registry);
  registerPageClass<WTAccountAnalysisAgreementSignedController, WTAccountAnalysisBaseController>(registry);
  registerPageClass<WTAccountAnalysisTabBarController, WTAccountAnalysisBaseController>(registry);
  registerPageClass<WTAccountAnalysisRootController, WTAccountAnalysisTabBarController>(registry);
  registerPageClass<WTAccountAssetAnalysisController, WTAccountAnalysisBaseController>(registry);
  registerPageClass<WTAAProfitLossListController, WTAccountAnalysisBaseController>(registry);

  // The hooks let the connection open pages, show alerts and put up its indicator without naming
  // the page classes. They are gathered here and installed together at the end.
  WTAccountAnalysisDataManagement::Hooks hooks;
  hooks.dispatchUrl = [] {
    auto account = waap::data().tradeAccountInfo();
    // The account's own menu entry goes first: type 0 looks in the ordinary menu, type 1 in the
    // margin menu. Another type, no account or no entry ends with the address the menu was opened
    // from.
    if (!account) return waap::menuDispatchUrl();
    fnd::Value item;
    if (account->tradeLoginType() == 0) item = YRKProjectContext_TradeRedirectFunc::isTradeFunctionMenuConfig(30110);
    if (account->tradeLoginType() == 1) item = YRKProjectContext_TradeRedirectFunc::isTradeFunctionMarginMenuConfig(30110);
    return item.isDictionary() ? item.stringFor("url") : waap::menuDispatchUrl();
  };
  hooks.tradeMenuVisible = [] {
    auto page = YRKProjectContext::sharedInstance().currentVisibleViewControler();
    return std::dynamic_pointer_cast<WTMenuViewController>(page) != nullptr ||
           std::dynamic_pointer_cast<MarginTradeMenu>(page) != nullptr;
  };
  hooks.openRoot = [] { waap::push(waap::makePage<WTAccountAnalysisRootController>(), true); };
  hooks.openAgreement = [](const std::string& text) {
    auto page = waap::makePage<WTAccountAnalysisAgreementSignedController>();
    // The text has to be there before the push, since loadUIData() copies it into the text view.
    page->setStr1208(text);
    waap::push(page, true);
  };
  hooks.reloadVisiblePage = [] {
    if (auto page = WTAccountAnalysisBaseController::visiblePage()) page->accountAnalysisReloadDataAfterAutoLogin();
  };
  hooks.showAlert = [](const std::string& text) {
    auto alert = std::make_shared<ui::AlertView>("提示信息", text, nullptr, "确定");
    alert->show();
  };
  // The connection's indicator is its own, not the page's: the page's time-out would count
  // against the ordinary trade session and change the page's own time-out. The connection
  // times it out.
  hooks.showIndicator = [](double, bool animated, const std::string& text) {
    auto& indicator = waap::stationIndicator();
    // At most one indicator of the connection is up, so an earlier one is removed even if it sits
    // on another page.
    if (auto old = indicator.lock()) old->removeFromSuperview();
    indicator.reset();
    auto page = std::dynamic_pointer_cast<WTViewBaseController>(YRKProjectContext::sharedInstance().currentVisibleViewControler());
    auto host = page ? page->view() : nullptr;
    // Answers false if the visible page is not a trade page, so the caller can tell that nothing
    // is shown.
    if (!host) return false;
    auto hud = std::make_shared<ui::ProgressHUD>(host->bounds());
    hud->setLabelText(text);
    hud->panel()->setBackgroundColor(gfx::Color::fromWhite(0, UIViewController_HUD::kPanelOpacity));
    hud->label()->setFont(gfx::Font::systemFont(UIViewController_HUD::kLabelFontSize));
    host->addSubview(hud);
    hud->show(animated);
    indicator = hud;
    return true;
  };
  hooks.hideIndicator = [](bool animated) {
    auto& indicator = waap::stationIndicator();
    // hide() is called only for an indicator that is still in a view; the pointer is cleared in
    // either case, so the next showing starts afresh.
    if (auto hud = indicator.lock(); hud && hud->superview()) hud->hide(animated);
    indicator.reset();
  };
  WTAccountAnalysisDataManagement::setHooks(std::move(hooks));
}

}  // namespace yrk
