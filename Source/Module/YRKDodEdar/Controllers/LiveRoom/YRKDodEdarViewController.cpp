/*
 * Runs one live room page from entry to exit over two channels that are joined and left
 * separately: the chat group, which carries messages and the pay state, and the audio/video room,
 * which carries the picture. Once the account has signed in, both are entered without waiting for
 * each other. The group's join answer installs the message callbacks and sends the room login,
 * whose answer lets the frames through, asks a price or closes the page. Callbacks hold the page
 * weakly. Leaving sets leftRoom_ and isStopDodEdar_, which make late entry answers harmless, and
 * shared clean-up waits for the AV exit to answer.
 */
#include "YRKDodEdarViewController.h"

#include <charconv>
#include <cstdlib>

#include "CMLogMessage.h"
#include "DLUserManagement.h"
#include "YRKCommonRequestModule.h"
#include "Foundation/Clock.h"
#include "Foundation/Dispatch.h"
#include "Foundation/NotificationCenter.h"
#include "Foundation/Text.h"
#include "LiveArtwork.h"
#include "UIControl+BlockActionInvoke.h"
#include "UIKit/NavigationController.h"
#include "UIKit/Window.h"
#include "UIViewController+Util.h"
#include "YRKAccountNotifications.h"
#include "YRKAppContext.h"
#include "YRKBrowserCommandServices.h"
#include "YRKPopoverView.h"
#include "YRKProjectContext.h"
#include "YRKWebPageServices.h"
#include "YRKURLCacheManager.h"

namespace yrk {

namespace dod_edar_view_controller_detail {

using Self = YRKDodEdarViewController;
using Weak = std::weak_ptr<Self>;

// Allocated once and not freed, so a late caller during program exit still finds it. It starts out
// with its members unset until setEnvironment or the first environment() call fills it.
YRKDodEdarEnvironment& installed() {
  static auto* kept = new YRKDodEdarEnvironment();
  return *kept;
}

// Fills in just the members the caller left unset, so one service can be replaced while the others
// stay on their shared instances. Running it twice changes nothing. The tools member gets no
// default here and is handed to MultiIMTools as it stands.
YRKDodEdarEnvironment withDefaults(YRKDodEdarEnvironment e) {
  if (!e.account) e.account = []() -> YRKHpAccountManager& { return YRKHpAccountManager::sharedInstance(); };
  if (!e.session) e.session = [] { return MultiIMManager::sharedInstance(); };
  if (!e.releaseSession) e.releaseSession = [] { MultiIMManager::releaseInstance(); };
  if (!e.av) e.av = []() -> YRKAVManager& { return YRKAVManager::sharedInstance(); };
  if (!e.recharge)
    e.recharge = [](int64_t balance, std::function<void()> done, std::function<void()> cancel) {
      // The coin recharge page, found by its class name, takes the balance and the callbacks;
      // without one the user is told, and nothing is bought.
      if (fnd::ClassRegistry::shared().contains(YRKDodEdarViewController::kRechargePageClass)) {
        YRKBrowserCommandServices::shared().openCoinRecharge(balance, std::move(done), std::move(cancel));
        return;
      }
      auto alert = UIAlertView_Util::initWithTitle("提示", YRKDodEdarViewController::kRechargeMissing, "确定", "");
      // Dismissing this alert runs cancel whichever button was used. On this path done is not
      // called, since no purchase took place.
      UIAlertView_Util::showWithCompletion(alert, [cancel](int64_t) {
        if (cancel) cancel();
      });
    };
  if (!e.openInBrowser)
    e.openInBrowser = [](const std::string& url) { YRKProjectContext::sharedInstance().openUrlWithWebViewController(url); };
  if (!e.isAllowedUrl) e.isAllowedUrl = [](const std::string& url) { return YRKWebPageServices::shared().isTrustedUrl(url); };
  // Read on each call instead of once at set-up, so a changed configuration reaches the next
  // request.
  if (!e.cardRequests) e.cardRequests = [] { return YRKDodEdarCardRequests::Options::fromConfiguration(); };
  return e;
}

// Holds the viewId of the room set up last and is shared by all room pages. setupChatRoomBlock
// overwrites it, and the destructor clears it only when it still names the page being destroyed.
std::string& owner() {
  static auto* kept = new std::string();
  return *kept;
}

}  // namespace dod_edar_view_controller_detail

namespace ddvc = dod_edar_view_controller_detail;

// Assigns into the one kept object, so references handed out earlier by environment() see the new
// services too. Members the argument leaves unset go back to the defaults; they do not keep their
// former values.
void YRKDodEdarViewController::setEnvironment(YRKDodEdarEnvironment environment) {
  ddvc::installed() = ddvc::withDefaults(std::move(environment));
}

const YRKDodEdarEnvironment& YRKDodEdarViewController::environment() {
  auto& e = ddvc::installed();
  // An unset account marks an environment that was never filled, because withDefaults always sets
  // that member. The move is sound since withDefaults takes its argument by value before the
  // result is assigned back.
  if (!e.account) e = ddvc::withDefaults(std::move(e));
  return e;
}

std::string YRKDodEdarViewController::getOwner() { return ddvc::owner(); }

// The returned function captures nothing of this page, so it can be kept and called after the page
// is gone.
std::function<std::shared_ptr<YRKDodEdarViewController>()> YRKDodEdarViewController::roomPageFactory() const {
  return [] { return CMViewController::create<YRKDodEdarViewController>(); };
}

// Accepts the text only if all of it is one decimal number that fits in 64 bits. "1234" gives
// 1234; "12a" stops the parse at the third character, so end is short of the text's end and the
// result is nullopt, as it is for empty or overflowing text.
std::optional<int64_t> YRKDodEdarViewController::roomNumber(const std::string& text) {
  int64_t n = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), n);
  if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return n;
}

// Looked up afresh on each use, like av(), so services replaced through setEnvironment take effect
// on pages already open.
YRKHpAccountManager& YRKDodEdarViewController::account() const { return environment().account(); }
YRKAVManager& YRKDodEdarViewController::av() const { return environment().av(); }

// The weak pointers to this page have already expired here and shared_from_this() can no longer be
// used, so the observer is removed by raw pointer. Both repeating timers must be stopped as well:
// their blocks hold the page weakly and would go on firing with nothing to do.
YRKDodEdarViewController::~YRKDodEdarViewController() {
  fnd::NotificationCenter::defaultCenter().removeObserver(this);
  if (messageTools_) messageTools_->releaseMessageDelegate();
  if (pingTimer_) pingTimer_->invalidate();
  if (loveTimer_) loveTimer_->invalidate();
  // A page going after a newer room was set up leaves that room's owner in place.
  if (ddvc::owner() == viewId_) ddvc::owner().clear();
  OwnerMessageView::cleanDataArray();
}

// An argument that is absent or has another type leaves the field as it was. It has to run before
// loadUIData, which uses roomId_, viewId_ and liveInfo_ to set up the messages and the first room
// info.
void YRKDodEdarViewController::applyJumpArguments(const fnd::Value& arguments) {
  if (arguments["roomId"].isString()) roomId_ = arguments["roomId"].stringValue();
  if (arguments["viewId"].isString()) viewId_ = arguments["viewId"].stringValue();
  if (arguments["waitImage"].isString()) waitImageName_ = arguments["waitImage"].stringValue();
  if (arguments["liveInfo"].isDictionary()) liveInfo_ = arguments["liveInfo"].copy();
}

void YRKDodEdarViewController::initExtendedData() {
  YRKStockBaseViewController::initExtendedData();
  lastOri_ = 1;
  forceRotate_ = isHorizonState_ = false;
  UIViewController_Util::setDisableScreenEdgeGesture(*this, true);
  // This token must exist before the first call to later(). With no token there, the weak
  // reference later() takes could never be locked and the delayed steps would silently not run.
  delayed_ = std::make_shared<bool>(true);
}

// ------------------------------------------------------------------------------- loading

void YRKDodEdarViewController::loadUIData() {
  YRKStockBaseViewController::loadUIData();
  // errorAlert stays silent while the AV manager is not marked visible, so this comes before the
  // sign-in whose failure it may have to report.
  av().setIsVisible(true);
  // The first frame subtracts this to report how long the picture took, then sets it to zero to
  // mark the report as done.
  startLoadingTime_ = fnd::Clock::wall();
  // Makes the message tools and the join callback that enterChatRoom's answer relies on, so it
  // precedes loginTX.
  setupChatRoomBlock();
  view()->setClipsToBounds(true);
  // The page takes the window's shape when it turns; its layers are laid out for it on the turn.
  view()->setAutoresizingMask(ui::AutoresizingMask::FlexibleWidth | ui::AutoresizingMask::FlexibleHeight);
  // Provisional room info from the page's arguments, so the views built below have something to
  // show. The reply handled by roomInfoCB replaces the whole object later.
  roomInfo_ = IMGetRoomInfoRspMessage::initWithDic(liveInfo_);
  // Paired with detachObserver in switchAuidoHandle; one without the other leaves the account
  // manager notifying a page that has left.
  account().attachObserver(shared_from_this());
  // The answer comes back through the main queue, so it cannot touch the views before this method
  // has finished building them.
  loginTX();

  avCtr_ = std::make_shared<GL_AVViewController>();
  avCtr_->view()->setFrame(view()->bounds());
  avCtr_->view()->setAutoresizingMask(ui::AutoresizingMask::FlexibleWidth | ui::AutoresizingMask::FlexibleHeight);
  view()->addSubview(avCtr_->view());
  avCtr_->setVerctOffset(kVideoOffset);

  if (auto window = view()->window())
    if (auto sign = window->viewWithTag(kAudioSignTag)) sign->removeFromSuperview();
  buildViews();
  observeNotifications();
  // A room whose picture does not come says so after a while (and reports it), rather than
  // connecting for ever. The anchor's picture is its own camera's.
  if (isAnchorPage()) return;
  // Two tokens guard this check: resetting this one, as switchAuidoHandle does, cancels it alone,
  // while hiding the page replaces delayed_ and cancels it together with the other delayed steps.
  loadingFailureArmed_ = std::make_shared<bool>(true);
  std::weak_ptr<bool> armed = loadingFailureArmed_;
  later(kLoadingFailureDelay, [armed](YRKDodEdarViewController& self) {
    if (armed.lock()) self.loadingFailure();
  });
}

// The order of these calls is the stacking order, since a subview added later lies over the
// earlier ones. Moving a set-up call changes what covers what and which view gets the touches.
void YRKDodEdarViewController::buildViews() {
  const gfx::Rect b = view()->bounds();
  view()->setBackgroundColor(gfx::Color::black());
  ddvc::Weak weak = sharedAs<YRKDodEdarViewController>();

  setUpGaussianView();

  // The close button stays on the page view, over everything but the room-ended view.
  auto close = std::make_shared<YRKEnlargeButton>(gfx::Rect{b.width() - 45, b.height() - 45, 40, 40});
  close->enlargeInsets = {5, 5, 5, 5};
  close->setIdentifier("dodedar-close");
  close->setImage(LiveArtwork::image("dodedar_close.png"));
  close->setBackgroundColor(gfx::Color::clear());
  close->addTarget([weak](ui::Control&, const ui::Event*) {
    if (auto self = weak.lock()) self->closeDodEdar();
  }, ui::ControlEvents::TouchUpInside);
  // Only stored here. It joins the page after the layers have been set up, because adding it now
  // would put it underneath them.
  closeBtn_ = close;

  // The layers over the picture, then the close button and the input bar on the page itself.
  setUpContent();
  setupTagView();
  setupToolBar();
  setupMessageView();
  setupLegendView();
  setUpUserListView();
  setUpLumenTicket();
  setUpBackGround();
  // Lifts the chat table over the siblings it has so far; whatever is added to upperBackView_
  // after this call lies over the table again.
  upperBackView_->bringSubviewToFront(chat_.table().get());
  setupBarrage();
  setupGiftSendPanel();
  setupShareButton();
  view()->addSubview(closeBtn_);
  setUpInputView();
}

// Shows zero while no room info is there. Called after both the full room reply and the shorter
// pushes, so the count follows whichever came last.
void YRKDodEdarViewController::updateOnline() { resizeLegendWithRoomNumber(roomInfo_ ? roomInfo_->membernumber() : 0); }

// The flag makes a repeated call harmless. Registering the same names twice would run each handler
// twice, for example asking for two background tasks on one trip to the background.
void YRKDodEdarViewController::observeNotifications() {
  if (observing_) return;
  observing_ = true;
  auto& center = fnd::NotificationCenter::defaultCenter();
  ddvc::Weak weak = sharedAs<YRKDodEdarViewController>();
  // Captures by reference, which is fine because it is used only inside this method. The block
  // given to the center holds its own copies of the weak pointer and the handler, as it outlives
  // this call.
  auto on = [&](const char* name, std::function<void(YRKDodEdarViewController&, const fnd::Notification&)> f) {
    center.addObserver(shared_from_this(), name, nullptr, [weak, f](const fnd::Notification& n) {
      if (auto self = weak.lock()) f(*self, n);
    });
  };
  on(kCMNavigationControllerWillPopToRootNotification, [](YRKDodEdarViewController& s, const fnd::Notification&) { s.handlePopToRoot(); });
  on(kUserLoginSuccessNotification, [](YRKDodEdarViewController& s, const fnd::Notification& n) { s.handleSwitchUser(n); });
  // Going to the background and coming back form a pair: dodedarTaskOpen arms a timeout that
  // dodedarTaskClose disarms.
  on(fnd::UIApplicationDidEnterBackgroundNotification, [](YRKDodEdarViewController& s, const fnd::Notification&) { s.dodedarTaskOpen(); });
  on(fnd::UIApplicationWillEnterForegroundNotification, [](YRKDodEdarViewController& s, const fnd::Notification&) { s.dodedarTaskClose(); });
  on(kCloseNotification, [](YRKDodEdarViewController& s, const fnd::Notification&) { s.handleCloseDodedar(); });
}

// A name added in observeNotifications needs an entry here too, or it stays registered after the
// room is left. The navigation animation notice is not in the list because viewWillAppear and
// viewDidDisappear manage it.
void YRKDodEdarViewController::stopObservingNotifications() {
  auto& center = fnd::NotificationCenter::defaultCenter();
  for (const char* name : {kCMNavigationControllerWillPopToRootNotification, kUserLoginSuccessNotification,
                           fnd::UIApplicationDidEnterBackgroundNotification,
                           fnd::UIApplicationWillEnterForegroundNotification, kCloseNotification, "kReachabilityChangedNotification"})
    center.removeObserver(this, name);
  observing_ = false;
}

// Runs a step on the main queue unless the page has gone or been hidden in the meantime. The weak
// reference is to the token current at the time of the call: a step armed for 0.5 s is dropped if
// viewWillDisappear puts a new token in at 0.3 s, even when the page is back by 0.5 s.
void YRKDodEdarViewController::later(double seconds, std::function<void(YRKDodEdarViewController&)> step) {
  std::weak_ptr<bool> token = delayed_;
  ddvc::Weak weak = sharedAs<YRKDodEdarViewController>();
  fnd::DispatchQueue::mainQueue().after(seconds, [token, weak, step] {
    auto self = weak.lock();
    if (self && token.lock()) step(*self);
  });
}

// ------------------------------------------------------------------------ appearing

void YRKDodEdarViewController::viewWillAppear(bool animated) {
  YRKStockBaseViewController::viewWillAppear(animated);
  envelopes_.pageShown();
  if (auto nav = navigationController()) nav->setNavigationBarHidden(true);
  // Undoes the pause set in viewWillDisappear; without it the picture would stay frozen after
  // another page had covered the room.
  if (avCtr_) avCtr_->setGl_paused(false);
  auto& center = fnd::NotificationCenter::defaultCenter();
  // Removed before it is added, since a page can be about to appear twice without having
  // disappeared, as after a cancelled swipe back. A second registration would force the turn
  // twice.
  center.removeObserver(this, kNavigationControllerAnimationNotification);
  ddvc::Weak weak = sharedAs<YRKDodEdarViewController>();
  center.addObserver(shared_from_this(), kNavigationControllerAnimationNotification, nullptr,
                     [weak](const fnd::Notification&) {
                       if (auto self = weak.lock()) self->forceRotateToPortraitOrientation();
                     });
}

void YRKDodEdarViewController::viewDidAppear(bool animated) {
  YRKStockBaseViewController::viewDidAppear(animated);
  if (const auto& slot = barrage_.showLinks(); slot && !slot->isHidden()) slot->startTimer();
  // Set by the recharge callbacks when they ran while another page covered the room. It is cleared
  // before sending, so one return to the page asks the login once.
  if (loginWhenShown_) {
    loginWhenShown_ = false;
    if (messageTools_) messageTools_->sendRoomLogin();
  }
  // A page covered before its entry's network question was looked at asks once it is back.
  if (netCheckPending_) later(0.5, [](YRKDodEdarViewController& s) { s.getNetWorkStates(); });
  if (!pendingAlert_) return;
  // The message was left by closingAlert while the page was hidden. It is copied and cleared
  // before the alert goes up, so appearing again does not repeat it. The room has been left
  // already, hence the button only pops the page.
  const std::string message = *pendingAlert_;
  pendingAlert_.reset();
  showAlert(message, "确定", "", [weak = ddvc::Weak(sharedAs<YRKDodEdarViewController>())](int64_t) {
    if (auto self = weak.lock()) self->popSelf();
  });
}

void YRKDodEdarViewController::viewWillDisappear(bool animated) {
  // Read before the forced turn below, which would otherwise make it portrait in every case.
  lastOri_ = int64_t(interfaceOrientation());
  // The pages the room leaves for stand upright.
  if (isHorizonState_) forceRotateToOrientation(ui::InterfaceOrientation::Portrait);
  rotateCallBack_ = nullptr;
  delayed_ = std::make_shared<bool>(true);  // the delayed calls armed so far no longer count
  if (const auto& slot = barrage_.showLinks(); slot && !slot->isHidden()) slot->removeTimer();
  if (chat_.input()) chat_.input()->resignFirst();
  manualHideOwnerMessage();
  // The navigation bar comes back for the next page, except when the envelope composer was asked
  // for, which leaves it hidden.
  if (!envelopes_.composerAsked())
    if (auto nav = navigationController()) nav->setNavigationBarHidden(false);
  if (avCtr_) avCtr_->setGl_paused(true);
  YRKStockBaseViewController::viewWillDisappear(animated);
}

void YRKDodEdarViewController::viewDidDisappear(bool animated) {
  fnd::NotificationCenter::defaultCenter().removeObserver(this, kNavigationControllerAnimationNotification);
  YRKStockBaseViewController::viewDidDisappear(animated);
  // A page taken off its stack by a way that did not leave the room (a stack set anew, a pop
  // that told nobody) leaves it now: nobody watches a room no page shows.
  auto nav = navigationController();
  // A page pushed over the room leaves it in the stack, so the room goes on playing underneath.
  // Without a navigation controller nothing is found, and the page counts as taken off.
  bool stacked = false;
  if (nav)
    for (const auto& vc : nav->viewControllers()) stacked = stacked || vc.get() == this;
  if (!stacked && !leftRoom_) leaveRoomInPlace();
}

void YRKDodEdarViewController::didMoveToParentViewController(ui::ViewController* parent) {
  YRKStockBaseViewController::didMoveToParentViewController(parent);
  // Taken off its stack while a page above it showed (a pop to the root from that page): it
  // disappeared while still stacked, so it leaves its room now.
  if (!parent && !leftRoom_ && !isVisible()) leaveRoomInPlace();
}

void YRKDodEdarViewController::receiveLowMemoryWarning() {
  YRKStockBaseViewController::receiveLowMemoryWarning();
  closeBtn_.reset();
  manualHideOwnerMessage();
  onlineLabel_.reset();
  anchorBadge_.reset();
  // Ends the room's traffic and its shared AV use without setting leftRoom_, so a close tapped
  // afterwards still takes the full way out, including the group quit and the pop.
  if (messageTools_) messageTools_->releaseMessageDelegate();
  endPingTimer();
  endLoveTimer();
  exitRoomHandle();
}

// ------------------------------------------------------------------------------ leaving

void YRKDodEdarViewController::exitChatRoom() {
  // Message delivery and the timers stop before the quit is sent, so no ping or like count goes
  // out to a group that is being left.
  if (messageTools_) messageTools_->releaseMessageDelegate();
  endPingTimer();
  endLoveTimer();
  // Both answers are only logged and no caller waits for them: leaving goes on even if the quit
  // fails. With no session, just the local side above is shut down.
  if (auto session = environment().session())
    session->quitVirud(
        roomId_, [](const std::string&) { CMLOG(CMLogLevelInfo, "****************退出房间成功****************"); },
        [](const std::string& why) { CMLOG(CMLogLevelInfo, "****************退出房间失败%@****************", why); });
}

// The exit for a page that should also vanish. The pop waits in the AV exit's callback, so the
// page stays up until the manager has answered.
void YRKDodEdarViewController::exitRoom() {
  ddvc::Weak weak = sharedAs<YRKDodEdarViewController>();
  leftRoom_ = true;
  // An entry step still under way (a context start answering late) must not enter again.
  setIsStopDodEdar(true);
  // The error argument is ignored on purpose of leaving: whether or not the AV exit succeeded, the
  // page cleans up and goes.
  av().exitRoom([weak](const std::optional<YRKAVError>&) {
    auto self = weak.lock();
    if (!self) return;
    self->exitRoomHandle();
    self->av().setIsVisible(false);
    self->popSelf();
  });
}

// Common clean-up for the several ways out. It is run from the AV exit callbacks, so the picture's
// resources are dropped after the exit has answered; the low memory path calls it directly.
void YRKDodEdarViewController::exitRoomHandle() {
  cleanGiftShow();
  // The room's avatars, gifts and cards are of no use to the next page.
  YRKURLCacheManager::sharedInstance().cleanMemoryCache();
  switchAuidoHandle();
  // The label's text serves as the state here: a room left while it reads kNoAnchorText counts as
  // a video timeout. Changing the wording where the label is set, but not the constant, would stop
  // the count.
  if (loadLabel_ && loadLabel_->text() == kNoAnchorText) av().addVideoTimeout();
}

// Gives back what the page holds on shared objects: the AV manager's state, the account observer
// and the notifications. Afterwards the page no longer reacts to the app going to the background
// or to a change of user.
void YRKDodEdarViewController::switchAuidoHandle() {
  av().cleanAndReset();
  if (avCtr_) avCtr_->clean();
  account().detachObserver(shared_from_this());
  if (loadingTimer_ && loadingTimer_->isValid()) loadingTimer_->invalidate();
  // Drops the only strong reference to the token, so the check armed in loadUIData finds nothing
  // to lock and reports no failure for a room already left.
  loadingFailureArmed_.reset();
  stopObservingNotifications();
}

// Leaves both channels but does not pop, for a page that is covered or already off its stack.
// viewDidDisappear and didMoveToParentViewController can both lead here for one departure; the
// flag, set before anything is sent, lets only the first through.
void YRKDodEdarViewController::leaveRoomInPlace() {
  if (leftRoom_) return;
  leftRoom_ = true;
  exitChatRoom();
  ddvc::Weak weak = sharedAs<YRKDodEdarViewController>();
  av().exitRoom([weak](const std::optional<YRKAVError>&) {
    auto self = weak.lock();
    if (!self) return;
    self->exitRoomHandle();
    self->av().setIsVisible(false);
  });
  setIsStopDodEdar(true);
}

// On top, the page is popped with an animation. Lower down, it is cut out of the stack and the
// pages above stay: home, room, web page becomes home, web page. A plain pop there would remove
// the wrong page.
void YRKDodEdarViewController::popSelf() {
  auto nav = navigationController();
  if (!nav) return;
  // This strong reference also keeps the page alive until the method returns, although the stack
  // may let go of it in the calls below.
  auto self = sharedAs<YRKDodEdarViewController>();
  if (nav->topViewController() == self) {
    nav->popViewController(true);
    return;
  }
  std::vector<ui::ViewControllerPtr> stack;
  for (const auto& vc : nav->viewControllers())
    if (vc != self) stack.push_back(vc);
  nav->setViewControllers(std::move(stack), false);
}

// Once the room has been left, only the pop remains, so a second tap or an alert answered late
// does not quit the group again.
void YRKDodEdarViewController::closeDodEdar() {
  if (leftRoom_) return popSelf();
  exitChatRoom();
  exitRoom();
}

// The callback gets the index of the button used. Callers with two buttons read 0 as the cancel
// button and any other value as the second one.
void YRKDodEdarViewController::showAlert(const std::string& message, const std::string& cancel,
                                         const std::string& other, std::function<void(int64_t)> then) {
  auto alert = UIAlertView_Util::initWithTitle("提示", message, cancel, other);
  shownAlert_ = alert;
  UIAlertView_Util::showWithCompletion(alert, std::move(then));
}

// A visible page explains first and closes when the alert is dismissed. A hidden one leaves its
// room at once and keeps the text for viewDidAppear. A second message arriving before then
// replaces the first.
void YRKDodEdarViewController::closingAlert(const std::string& message) {
  if (isVisible()) {
    showAlert(message, "确定", "", [weak = ddvc::Weak(sharedAs<YRKDodEdarViewController>())](int64_t) {
      if (auto self = weak.lock()) self->closeDodEdar();
    });
    return;
  }
  leaveRoomInPlace();
  pendingAlert_ = message;
}

// The domain, code and detail go only to the log; the user sees one general text. Failures that
// arrive after the page has stopped, left or been marked not visible in the AV manager are logged
// without an alert.
void YRKDodEdarViewController::errorAlert(const std::string& domain, int64_t code, const std::string& detail) {
  CMLOG(CMLogLevelError, "live room entry failed: %@ %d %@", domain, code, detail);
  if (isStopDodEdar_ || !av().isVisible() || leftRoom_) return;
  closingAlert(kEntryFailed);
}

// The entry steps startContext, enterRoom and requestViewList test this flag and return, so
// setting it halts an entry between two asynchronous answers.
void YRKDodEdarViewController::setIsStopDodEdar(bool stop) { isStopDodEdar_ = stop; }

void YRKDodEdarViewController::handleCloseDodedar() {
  // Another room is about to open: this one is left first (its group too) and the stack goes
  // back to its root.
  if (messageTools_) exitChatRoom();
  // Set before the pop to the root, whose disappearance callback would otherwise find the room not
  // yet left and leave it a second time.
  leftRoom_ = true;
  setIsStopDodEdar(true);
  ddvc::Weak weak = sharedAs<YRKDodEdarViewController>();
  av().exitRoom([weak](const std::optional<YRKAVError>&) {
    auto self = weak.lock();
    if (!self) return;
    self->exitRoomHandle();
    self->av().setIsVisible(false);
    if (auto nav = self->navigationController()) nav->popToRootViewController(true);
  });
}

// The stack is already on its way to the root, so this only leaves both channels and pops nothing.
// The page may be gone before the AV exit answers, in which case the callback does nothing.
void YRKDodEdarViewController::handlePopToRoot() {
  exitChatRoom();
  leftRoom_ = true;
  setIsStopDodEdar(true);
  ddvc::Weak weak = sharedAs<YRKDodEdarViewController>();
  av().exitRoom([weak](const std::optional<YRKAVError>&) {
    if (auto self = weak.lock()) self->exitRoomHandle();
  });
}

// A notification marked ReLogin is ignored. For another login the account signs in again and the
// group is joined anew.
void YRKDodEdarViewController::handleSwitchUser(const fnd::Notification& notification) {
  if (notification.userInfo["ReLogin"].boolValue()) return;
  ddvc::Weak weak = sharedAs<YRKDodEdarViewController>();
  // A plain pointer goes to the other queue, so the account manager supplied by the environment
  // has to outlive this work, as the default shared instance does.
  YRKHpAccountManager* acc = &account();
  fnd::DispatchQueue::globalQueue().async([weak, acc] {
    acc->doDodEdarWithCallbak([weak](const fnd::Value&, const DLErrorPtr& error) {
      fnd::DispatchQueue::mainQueue().async([weak, error] {
        auto self = weak.lock();
        if (!self) return;
        if (error) return self->errorAlert(error->domain(), error->code(), error->localizedDescription());
        self->enterChatRoom();
        // Marks the AV context as belonging to the former user. qavRoomAudioOpreation reads the
        // mark as a reason to renew the context.
        self->av().setShouldSwitch(true);
      });
    });
  });
}

// Asks for background time and arms a timeout. The timeout has its own token and does not use
// later(), whose steps are voided when the page is hidden, so it depends only on the return to the
// foreground.
void YRKDodEdarViewController::dodedarTaskOpen() {
  backgroundTask_ = ui::Application::sharedApplication().beginBackgroundTask();
  backgroundTimeout_ = std::make_shared<bool>(true);
  std::weak_ptr<bool> token = backgroundTimeout_;
  ddvc::Weak weak = sharedAs<YRKDodEdarViewController>();
  fnd::DispatchQueue::mainQueue().after(kBackgroundTimeout, [weak, token] {
    auto self = weak.lock();
    if (self && token.lock()) self->handleBackgroundTimeout();
  });
}

// Only the AV room is left; the chat group stays joined. The timeout is recorded so that
// dodedarTaskClose can tell the user on return, and the background task is held until the exit has
// answered.
void YRKDodEdarViewController::handleBackgroundTimeout() {
  ddvc::Weak weak = sharedAs<YRKDodEdarViewController>();
  av().exitRoom([weak](const std::optional<YRKAVError>&) {
    auto self = weak.lock();
    if (!self) return;
    self->isQAV_timeout_ = true;
    if (self->backgroundTask_) ui::Application::sharedApplication().endBackgroundTask(self->backgroundTask_);
    // Zero stands for no task, which keeps dodedarTaskClose from ending the same task again.
    self->backgroundTask_ = 0;
  });
}

void YRKDodEdarViewController::dodedarTaskClose() {
  // Dropping the token cancels a timeout that has not fired yet, so a short stay in the background
  // leaves the room running.
  backgroundTimeout_.reset();
  if (backgroundTask_) ui::Application::sharedApplication().endBackgroundTask(backgroundTask_);
  backgroundTask_ = 0;
  // Past this line the AV room was given up in the background. The page does not enter again by
  // itself; dismissing the alert closes it.
  if (!isQAV_timeout_) return;
  showAlert(kTimeout, "确定", "", [weak = ddvc::Weak(sharedAs<YRKDodEdarViewController>())](int64_t) {
    if (auto self = weak.lock()) self->closeDodEdar();
  });
}

// -------------------------------------------------------------------------------- entry

void YRKDodEdarViewController::loginTX() {
  // Signs in on a background queue and returns to the main queue before touching the page. Success
  // starts the group join and the AV entry one after the other without waiting, so a picture's
  // permission and its room may become ready in either order.
  ddvc::Weak weak = sharedAs<YRKDodEdarViewController>();
  YRKHpAccountManager* acc = &account();
  fnd::DispatchQueue::globalQueue().async([weak, acc] {
    acc->doDodEdarWithCallbak([weak](const fnd::Value&, const DLErrorPtr& error) {
      fnd::DispatchQueue::mainQueue().async([weak, error] {
        auto self = weak.lock();
        // Checked after the hop to the main queue, because the user may have closed the page while
        // the sign-in was under way. Joining then would enter a room that no page is going to
        // leave.
        if (!self || self->leftRoom_) return;
        if (error) return self->errorAlert(error->domain(), error->code(), error->localizedDescription());
        self->enterChatRoom();
        self->qavRoomAudioOpreation();
      });
    });
  });
}

// Joins the group for roomId_. Success goes on through chatRoomJoinedCB_, which installs the
// callbacks and sends the room login; failure ends the room on screen. Without a session nothing
// happens.
void YRKDodEdarViewController::enterChatRoom() {
  auto session = environment().session();
  if (!session) return;
  ddvc::Weak weak = sharedAs<YRKDodEdarViewController>();
  session->joinVirud(
      roomId_,
      [weak](const std::string&) {
        auto self = weak.lock();
        if (!self || self->leftRoom_) return;
        CMLOG(CMLogLevelInfo, "****************进入房间成功****************");
        if (self->chatRoomJoinedCB_) self->chatRoomJoinedCB_("进入房间成功");
      },
      [weak](const std::string& code) {
        CMLOG(CMLogLevelInfo, "****************进入房间失败%@****************", code);
        auto self = weak.lock();
        if (!self) return;
        if (code == "6014") self->account().setQqSign("");
        // Codes 6013 and 6014 both clear the stored sign; 6013 also releases the session. Whatever
        // the code, the page then shows its ended view.
        if (code == "6013") {
          environment().releaseSession();
          self->account().setQqSign("");
        }
        // The ended view is built on the main queue. The page is locked anew inside the block,
        // since it may have closed between the answer and this step.
        fnd::DispatchQueue::mainQueue().async([weak] {
          auto self = weak.lock();
          if (!self || self->leftRoom_) return;
          self->setIsStopDodEdar(true);
          self->endOfRoom(false, true);
        });
      });
}

// Chooses how to get into the AV room from the state the shared manager is in. A changed sign or
// user means the context must be stopped and started again, because credentials are given only in
// startContext. Otherwise a running context is reused. avModel 0 takes the plain way, and 1 can
// take over a room that is still running.
void YRKDodEdarViewController::qavRoomAudioOpreation() {
  auto& m = av();
  const bool renew = account().signUpdated() || m.shouldSwitch();
  const bool hasContext = m.context() != nullptr;
  ddvc::Weak weak = sharedAs<YRKDodEdarViewController>();
  // With a context and a non-zero state the room is entered directly. In other cases the context
  // is started first, and its answer leads to the same enterRoom.
  auto startOrEnter = [weak] {
    auto self = weak.lock();
    if (!self) return;
    if (self->av().avState() != 0 && self->av().context()) self->enterRoom();
    else self->startContext();
  };
  // The new context is started from the stop's callback, so the two do not overlap. A failed stop
  // is reported and nothing is started.
  auto restart = [weak] {
    auto self = weak.lock();
    if (!self) return;
    self->av().stopContext([weak](const std::optional<YRKAVError>& error) {
      auto self = weak.lock();
      if (!self) return;
      if (error) return self->errorAlert(error->domain, error->code);
      self->startContext();
    });
  };
  // The follow-up is set as the manager's exit callback before the exit is requested; set
  // afterwards, it could miss an answer that comes at once.
  auto leaveThen = [weak](std::function<void()> next) {
    auto self = weak.lock();
    if (!self) return;
    self->av().setExitRoomCB([next](const std::optional<YRKAVError>&) { next(); });
    self->av().exitRoom(nullptr);
  };
  switch (m.avModel()) {
    case 0:
      // With a renewed sign, an existing context and avError 6, the room is left first, then the
      // context is stopped and started. With another avError the leaving is skipped. If there is
      // no context or nothing to renew, startOrEnter decides.
      if (!renew || !hasContext) return startOrEnter();
      if (m.avError() == 6) return leaveThen(restart);
      return restart();
    case 1: {
      if (renew && hasContext) return leaveThen(restart);
      // Take over the room audio mode kept, while it is still kept (the sign's page may have
      // gone before it took it, or the background left it).
      const bool kept = m.avState() >= 4 && m.avState() <= 7;
      // The running room is taken over only in states 4 to 7 and only if its number is this
      // page's. A roomId_ that is not a number cannot match a room number.
      if (kept && roomNumber(roomId_) == m.roomId()) {
        m.setAvModel(0);
        // Source type 2 is shown in style 1, any other type in style 2.
        m.setAvDisplayStyle(m.avSrcType() == 2 ? 1 : 2);
        m.resetDelegate();
        m.setRoomMemberUpdateCB([weak](int, const std::vector<std::string>&) {
          fnd::DispatchQueue::mainQueue().async([weak] {
            if (auto self = weak.lock()) self->requestViewList();
          });
        });
        // Asks for the picture right away, because a room taken over may not report another member
        // change and the callback above would then stay quiet.
        fnd::DispatchQueue::mainQueue().async([weak] {
          if (auto self = weak.lock()) self->requestViewList();
        });
        return;
      }
      // Another room is running, so it is left and half a second passes before the model goes back
      // to 0 and entry begins. The wait uses later(), so hiding the page during it drops the
      // entry.
      return leaveThen([weak, startOrEnter] {
        auto self = weak.lock();
        if (!self) return;
        self->later(0.5, [startOrEnter](YRKDodEdarViewController& s) {
          s.av().setAvModel(0);
          startOrEnter();
        });
      });
    }
    default: return;
  }
}

void YRKDodEdarViewController::startContext() {
  if (isStopDodEdar_) return;
  ddvc::Weak weak = sharedAs<YRKDodEdarViewController>();
  // Set immediately before the start, so a context that follows a change of user is started with
  // the current sign.
  av().setCredentials({account().qqAppId(), account().qqIdentifier(), account().qqAccType(), account().qqSign()});
  av().startContext([weak](const std::optional<YRKAVError>& error) {
    auto self = weak.lock();
    if (!self) return;
    // Code 1003 is handled like success and entry continues; any other error ends in errorAlert.
    if (!error || error->code == 1003) return self->enterRoom();
    self->errorAlert(error->domain, error->code);
  });
}

// Enters the room in up to three ways: directly, after an exit still under way, or after an exit
// requested here. The actual entry sits in one lambda that checks the page again, since it can run
// well after this method returned.
void YRKDodEdarViewController::enterRoom() {
  if (isStopDodEdar_) return;
  // Raised before the delayed check is armed, because hiding the page voids that check.
  // viewDidAppear sees the flag and arms it again.
  netCheckPending_ = true;
  later(0.5, [](YRKDodEdarViewController& s) { s.getNetWorkStates(); });
  auto& m = av();
  m.setAvDisplayStyle(2);
  ddvc::Weak weak = sharedAs<YRKDodEdarViewController>();
  auto entry = [weak] {
    auto self = weak.lock();
    if (!self || self->isStopDodEdar_) return;
    // A room id that is not a whole number is reported as an entry failure without asking the AV
    // manager.
    const auto number = roomNumber(self->roomId_);
    if (!number) return self->errorAlert(YRKAVManager::kEnterDomain, 1002);
    self->av().enterRoom(
        *number,
        [weak](const std::optional<YRKAVError>& error) {
          auto self = weak.lock();
          if (self && error) self->errorAlert(error->domain, error->code);
        },
        [weak](int kind, const std::vector<std::string>&) {
          auto self = weak.lock();
          if (!self) return;
          if (kind == 7) self->resetTopSubViewsWithHorizonState(false);
          // On kind 3 the rotate switch is hidden and forced rotation is off before the page turns
          // upright. Every kind then refreshes the view list below.
          if (kind == 3) {
            if (self->hvSwitch_) self->hvSwitch_->setHidden(true);
            self->forceRotate_ = false;
            self->forceRotateToPortraitOrientation();
          }
          fnd::DispatchQueue::mainQueue().async([weak] {
            if (auto self = weak.lock()) self->requestViewList();
          });
        });
  };
  // A room still being left (the page before has just gone) is entered once the exit is done:
  // an entry under way would be undone by the exit's late end.
  // The kit may have nothing left to answer (it was not in a room): the entry then goes after a
  // second anyway.
  if (m.avState() == 8) {
    // Shared between the exit callback and the one-second fallback, which hold copies of the same
    // closure. Whichever runs first sets it, so the room is entered once.
    auto once = std::make_shared<bool>(false);
    auto enter = [entry, once] {
      if (*once) return;
      *once = true;
      entry();
    };
    m.setExitRoomCB([enter](const std::optional<YRKAVError>&) { enter(); });
    later(1, [enter](YRKDodEdarViewController&) { enter(); });
    return;
  }
  // Reached only when no exit is under way. avError 6 in a state other than 9 calls for an exit
  // first, with entry from its callback; all other combinations enter directly.
  if (m.avError() != 6 || m.avState() == 9) return entry();
  m.setExitRoomCB([entry](const std::optional<YRKAVError>&) { entry(); });
  m.exitRoom(nullptr);
}

// Asks for the anchor's stream by viewId_. It can run many times, once per member update, and only
// a result of 0 goes on to the introduction.
void YRKDodEdarViewController::requestViewList() {
  if (isStopDodEdar_) return;
  ddvc::Weak weak = sharedAs<YRKDodEdarViewController>();
  av().requsetViewList({viewId_}, av().avSrcType(), [weak](int result) {
    auto self = weak.lock();
    if (self && result == 0) self->setUpIntroduce();
  });
}

// The gate between a joined room and a visible picture: the frame callback is registered here,
// after a free login, a price below 1 or a successful payment. Until then the AV room may be
// entered but no frame reaches onFrame.
void YRKDodEdarViewController::qavRoomAllow() {
  pictureAllowed_ = true;
  callBackRemoteVideo();
  av().setAllowVoice(true);
  av().resetVoice();
}

void YRKDodEdarViewController::callBackRemoteVideo() {
  ddvc::Weak weak = sharedAs<YRKDodEdarViewController>();
  av().callBackRemoteVideo([weak](const sdk::AVVideoFrame& frame) {
    if (auto self = weak.lock()) self->onFrame(frame);
  });
}

void YRKDodEdarViewController::onFrame(const sdk::AVVideoFrame& frame) {
  if (!avCtr_) return;
  const GL_AVData data = GL_AVData::fromFrame(frame, av().avDisplayStyle());
  // Switched on by the first frame with a rotation of 1 or more, and not switched back here by
  // later frames without one.
  if (data.rotate >= 1 && !avCtr_->isPhoneSrc()) avCtr_->setIsPhoneSrc(true);
  avCtr_->setAvData(data);
  hideGaussianView();
  ++framesShown_;
  // Only the first frame gets in, since the time is zeroed below. The seconds are cut to a whole
  // number: 3.9 is reported as 3.
  if (startLoadingTime_ != 0) {
    const double elapsed = fnd::Clock::wall() - startLoadingTime_;
    if (messageTools_) messageTools_->sendClientInfo(int32_t(elapsed), true);
    startLoadingTime_ = 0;
  }
  // The rotate switch follows the source type and shows only for type 2. Testing its present state
  // first means the view is touched on a change and not on every frame.
  if (!hvSwitch_) return;
  const bool screen = av().avSrcType() == 2;
  if (screen && hvSwitch_->isHidden()) {
    hvSwitch_->setHidden(false);
    forceRotate_ = true;
  } else if (!screen && !hvSwitch_->isHidden()) {
    hvSwitch_->setHidden(true);
  }
}

void YRKDodEdarViewController::checkDomaionRoomOperation(int32_t balance, int32_t price, const std::string& orderNo) {
  // Tested before visibility, so a free room starts its picture even while another page covers it.
  if (price < 1) return qavRoomAllow();
  const std::string message = fnd::format(kPricePrompt, int64_t(price), int64_t(balance));
  // A prompt for a covered page is dropped, not queued. The recharge path below therefore sends
  // the login again only when the page is back.
  if (!isVisible()) return;
  ddvc::Weak weak = sharedAs<YRKDodEdarViewController>();
  // A balance of 30 against a price of 50 offers the recharge. A balance of 50 against 50 is
  // enough and goes on to the confirmation.
  if (balance < price) {
    showAlert(message, "退出", "充值观看", [weak, balance](int64_t index) {
      auto self = weak.lock();
      if (!self) return;
      if (index == 0) return self->closeDodEdar();
      // Mended: the room login is asked again once the room is back on screen; its answer (the
      // picture, or the prompt with the new balance) is not dropped while the recharge page
      // still covers the room.
      auto again = [weak] {
        auto self = weak.lock();
        if (!self) return;
        if (!self->isVisible()) {
          self->loginWhenShown_ = true;
          return;
        }
        if (self->messageTools_) self->messageTools_->sendRoomLogin();
      };
      // The same step serves both outcomes: even after a cancelled recharge, the room login is
      // asked again and its answer decides what the page shows next.
      environment().recharge(balance, again, again);
    });
    return;
  }
  // Confirming only sends the order number. The picture starts when paySuccCB arrives, and a
  // failed payment asks the room login again.
  showAlert(message, "退出", "确认观看", [weak, orderNo](int64_t index) {
    auto self = weak.lock();
    if (!self) return;
    if (index == 0) return self->closeDodEdar();
    if (self->messageTools_) self->messageTools_->sendRoomPay(orderNo);
  });
}

void YRKDodEdarViewController::showPricePrompt(const std::shared_ptr<IMRoomLoginRspMessage>& reply) {
  checkDomaionRoomOperation(reply->diamond(), reply->order().orderAmount(), reply->order().orderno());
}

// The address comes from the room login's answer, so it is opened only if the environment's allow
// check accepts it. An empty address is ignored.
void YRKDodEdarViewController::redirect(const std::string& url) {
  if (url.empty()) return;
  if (!environment().isAllowedUrl(url)) {
    CMLOG(CMLogLevelWarn, "live room: a redirect to a host off the allow-list is not opened");
    return;
  }
  environment().openInBrowser(url);
}

// Covers the page with the ended view but keeps it on the stack; the view's exit button does the
// rest of the leaving. leaveAV leaves the AV room now, and stop halts entry steps and clears the
// gifts.
void YRKDodEdarViewController::endOfRoom(bool leaveAV, bool stop) {
  if (stop) setIsStopDodEdar(true);
  if (stop) cleanGiftShow();
  // Looked up by tag so that several end signals for one room put up a single cover.
  if (!exitView()) {
    auto exit = YRKDodEdarExitView::initWithFrame(view()->bounds(), roomInfo_);
    exit->setDelegate(std::static_pointer_cast<DodEdarExitViewDelegate>(sharedAs<YRKDodEdarViewController>()));
    view()->addSubview(exit);
  }
  if (chat_.input()) chat_.input()->resignFirst();
  // No callback is given, so the shared clean-up waits until the user leaves through the ended
  // view.
  if (leaveAV) av().exitRoom(nullptr);
  if (auto overlay = view()->viewWithTag(kOverlayTag)) overlay->removeFromSuperview();
}

std::shared_ptr<YRKDodEdarExitView> YRKDodEdarViewController::exitView() {
  // Checked first because asking an unloaded page for its view would load it, just to find out
  // that no cover is there.
  if (!isViewLoaded()) return nullptr;
  return std::dynamic_pointer_cast<YRKDodEdarExitView>(view()->viewWithTag(YRKDodEdarExitView::kTag));
}

// ------------------------------------------------------------------------ room messages

void YRKDodEdarViewController::setupChatRoomBlock() {
  ddvc::owner() = viewId_;
  userIsJoinedRoom_ = false;
  chat_.setShutupSeconds(0);
  // The remainder gives a start value from 0 to 5. The cast to unsigned keeps it from being
  // negative.
  barrage_.startRoom(int32_t(uint32_t(std::rand()) % 6));
  messageTools_ = MultiIMTools::initRoomID(roomId_, environment().tools);
  // The callback is built once and can be kept, because it looks up messageTools_ when it runs and
  // so works with the tools made by a later call.
  if (chatRoomJoinedCB_) return;
  ddvc::Weak weak = sharedAs<YRKDodEdarViewController>();
  chatRoomJoinedCB_ = [weak](const std::string&) {
    auto self = weak.lock();
    if (!self || !self->messageTools_) return;
    auto& tools = *self->messageTools_;
    // The delegate and the callbacks are in place before the login is sent, so its answer cannot
    // arrive unheard. The ping and love timers start only now, once there is a group to send to.
    tools.setMessageDelegate();
    self->setupMessageToolsBlock();
    self->userIsJoinedRoom_ = true;
    tools.sendRoomLogin();
    self->setupPingTimer();
    self->setupLoveTimer();
    if (self->liveInfo_["resource"].isString()) tools.sendRoomInfo(self->liveInfo_["resource"].stringValue());
    tools.sendOwnerInfo(self->viewId_);
  };
}

void YRKDodEdarViewController::setupMessageToolsBlock() {
  // Ties each kind of room message to the page's reaction. It runs on every successful join and
  // assigns the callbacks anew, so a second join replaces them instead of adding to them.
  if (!messageTools_) return;
  auto& cb = messageTools_->callbacks();
  ddvc::Weak weak = sharedAs<YRKDodEdarViewController>();
  // Each callback reaches the page only while it lives.
  auto with = [weak](auto body) {
    return [weak, body](const auto& arg) {
      if (auto self = weak.lock()) body(*self, arg);
    };
  };

  setupChatCallbacks();
  // The page is turned upright first, since endOfRoom takes the cover's frame from the view's
  // current bounds.
  cb.systemVirudEndCB = with([](YRKDodEdarViewController& s, const std::string&) {
    s.forceRotateToPortraitOrientation();
    s.endOfRoom(true, true);
  });
  // The session is released and the sign cleared before the ended view goes up. AV is not left at
  // this point, as leaveAV is false; that happens when the user exits.
  cb.forceOfflineCB = with([](YRKDodEdarViewController& s, const std::string&) {
    auto steps = [weak = ddvc::Weak(s.sharedAs<YRKDodEdarViewController>())] {
      fnd::DispatchQueue::mainQueue().async([weak] {
        auto self = weak.lock();
        if (!self) return;
        environment().releaseSession();
        self->account().setQqSign("");
        self->endOfRoom(false, true);
      });
    };
    // The account now watches elsewhere: a hidden page is covered at once, without the alert.
    if (!s.isVisible()) return steps();
    s.showAlert(kForcedOffline, "确定", "", [steps](int64_t) { steps(); });
  });
  // Two message types carry the remaining mute time. Any other type is ignored, so it neither
  // changes the countdown nor adds a line to the chat.
  auto shutUp = [](YRKDodEdarViewController& s, const std::shared_ptr<IMBaseMessage>& m) {
    if (auto status = std::dynamic_pointer_cast<IMAccountStatusRspMessage>(m)) s.chat_.setShutupSeconds(status->shutuplefttime());
    else if (auto info = std::dynamic_pointer_cast<IMGetRoomInfoRspMessage>(m)) s.chat_.setShutupSeconds(info->shutuplefttime());
    else return;
    s.addShutupMessage(s.chat_.shutupSeconds());
  };
  cb.accountStatusShutUpCB = with(shutUp);
  cb.accountStatusKickOffCB = with([](YRKDodEdarViewController& s, const std::shared_ptr<IMBaseMessage>& m) {
    auto status = std::dynamic_pointer_cast<IMAccountStatusRspMessage>(m);
    // A message of another type or one without a reason falls back to the default text, so the
    // alert is not blank.
    const std::string reason = status && !status->kickreason().empty() ? status->kickreason() : kKickedDefault;
    s.closingAlert(reason);
  });
  cb.accountStatusForbiddenCB = with([](YRKDodEdarViewController& s, const std::shared_ptr<IMBaseMessage>&) { s.closingAlert(kForbidden); });
  cb.roomInfoCB = with([](YRKDodEdarViewController& s, const std::shared_ptr<IMGetRoomInfoRspMessage>& reply) {
    // Anything that is not an array becomes an empty one, so readers of the tags can rely on the
    // type.
    s.messageTagsArray_ = reply->tagslist().isArray() ? reply->tagslist() : fnd::Value::array();
    s.roomInfo_ = reply;
    s.updateOnline();
    s.titleString_ = reply->roomtopic();
    s.shareString_ = reply->ownerindex();
    s.ownerNameString_ = reply->ownername();
    s.barrage_.setRoomLikes(reply->upnumber());
    s.resetCarouseViewWithData(reply->showlinkslist());
    const IMOwnerPublish& publish = reply->ownerpublish();
    // A notice is queued only with both text and type. The type arrives as text: "2" becomes 2,
    // and text without leading digits becomes 0.
    if (!publish.publishcontent().empty() && !publish.publishtype().empty())
      s.queueNotice(publish.publishcontent(), publish.publishtime(),
                    int32_t(std::strtol(publish.publishtype().c_str(), nullptr, 10)), publish.publishduration());
    s.chat_.setLevel(reply->accountlevel());
  });
  cb.roomInfoPushCB = with([](YRKDodEdarViewController& s, const std::shared_ptr<IMRoomInfoRspMessage>& push) {
    // A push carries only part of the room's data, so the count is written into the existing info
    // instead of replacing it as roomInfoCB does.
    if (s.roomInfo_) s.roomInfo_->setMembernumber(push->membernumber());
    s.updateOnline();
    // Returns how many hearts to draw for the pushed total; they are drawn last, and only when the
    // number is above zero.
    const int32_t hearts = s.barrage_.roomLikesPushed(push->upnumber());
    // The delete mark wins over a list in the same push. With neither, the links on screen stay as
    // they are.
    if (push->bshowlinkslistdelete()) s.hideCarouse();
    else if (!push->showlinkslist().empty()) s.resetCarouseViewWithData(push->showlinkslist());
    if (hearts > 0) s.addLove(hearts);
  });
  cb.userInfoPushCB = with([](YRKDodEdarViewController& s, const std::shared_ptr<IMUserInfoPushRspMessage>& push) {
    s.messageTagsArray_ = push->tags().isArray() ? push->tags() : fnd::Value::array();
    s.chat_.setLevel(push->accountlevel());
  });
  setupGiftCallbacks();
  cb.ownerInfoCB = with([](YRKDodEdarViewController& s, const std::shared_ptr<IMGetOwnerInfoRspMessage>& reply) {
    // Kept even when no card is open, so showUserCard can fill the next one at once.
    s.ownerInfo_ = reply;
    if (auto card = s.userCard()) card->setData(reply, s.roomInfo_);
  });
  cb.followCB = with([](YRKDodEdarViewController& s, const std::shared_ptr<IMFollowRspMessage>&) {
    if (!s.roomInfo_) return;
    // The reply's content is not read: each reply flips the stored state, "1" to "0" and anything
    // else to "1". The notification then passes the new value on, so an open card can follow.
    const bool following = s.roomInfo_->isfollow() == "1";
    const std::string now = following ? "0" : "1";
    s.roomInfo_->setIsfollow(now);
    fnd::NotificationCenter::defaultCenter().post(YRKDodEdarUserView::kAttentionNotification, nullptr,
                                                  fnd::Value::dictionary({{"object", now}}));
  });
  cb.roomLoginForFreeCB = with([](YRKDodEdarViewController& s, const std::shared_ptr<IMRoomLoginRspMessage>&) { s.qavRoomAllow(); });
  cb.paySuccCB = with([](YRKDodEdarViewController& s, const std::shared_ptr<IMPayRspMessage>&) { s.qavRoomAllow(); });
  // The login's new answer brings the price prompt back with current numbers, or starts the
  // picture if the room no longer asks for payment.
  cb.payFailCB = with([](YRKDodEdarViewController& s, const std::shared_ptr<IMPayRspMessage>&) {
    if (s.messageTools_) s.messageTools_->sendRoomLogin();
  });
  cb.roomLoginNeedPayCB = with([](YRKDodEdarViewController& s, const std::shared_ptr<IMRoomLoginRspMessage>& reply) {
    // Registered users get the price at once, while guests are first told that a login is needed.
    // A guest who has logged in since the reply was sent skips the login page.
    if (!MultiIMTools::checkVisitors(s.account().qqIdentifier())) return s.showPricePrompt(reply);
    if (!s.isVisible()) return;
    ddvc::Weak weak = s.sharedAs<YRKDodEdarViewController>();
    s.showAlert(kGuestPaid, "取消", "确定", [weak, reply](int64_t index) {
      auto self = weak.lock();
      if (!self) return;
      if (index == 0) return self->closeDodEdar();
      if (DLUserManagement::sharedDLUserManagement().isLogin()) return self->showPricePrompt(reply);
      self->doUserLoginWithCompletion([weak, reply](const std::shared_ptr<fnd::Object>& loginPage) {
        auto self = weak.lock();
        if (!self) return;
        // The login page is taken off without animation before the prompt is asked for, because
        // checkDomaionRoomOperation drops prompts for a page that is not visible.
        if (auto nav = self->navigationController())
          if (nav->topViewController() != self) nav->popViewController(false);
        self->showPricePrompt(reply);
      });
    });
  });
  cb.roomLoginForbiddenCB = with([](YRKDodEdarViewController& s, const std::shared_ptr<IMRoomLoginRspMessage>& reply) {
    s.closingAlert(reply->rejectreason());
  });
  cb.roomLoginRedirectCB = with([](YRKDodEdarViewController& s, const std::shared_ptr<IMRoomLoginRspMessage>& reply) {
    const std::string url = reply->rejecturl();
    // The close finishes only when the AV exit answers, by which time the web page may be on top.
    // popSelf then removes the room from beneath it.
    s.closeDodEdar();
    s.redirect(url);
  });
  setupBriberyCallbacks();
  setupTopAreaCallbacks();
}

void YRKDodEdarViewController::setupPingTimer() {
  // A second join, as after a change of user, finds the timer in place and does not start another
  // beside it, which would double the pings.
  if (pingTimer_) return;
  ddvc::Weak weak = sharedAs<YRKDodEdarViewController>();
  pingTimer_ = fnd::Timer::scheduledTimer(kPingInterval, true, [weak](fnd::Timer&) {
    if (auto self = weak.lock()) self->handlePingTimeRefresh();
  });
}

void YRKDodEdarViewController::endPingTimer() {
  if (pingTimer_ && pingTimer_->isValid()) pingTimer_->invalidate();
}

void YRKDodEdarViewController::handlePingTimeRefresh() {
  if (messageTools_) messageTools_->sendPing();
}

void YRKDodEdarViewController::setupLoveTimer() {
  if (loveTimer_) return;
  ddvc::Weak weak = sharedAs<YRKDodEdarViewController>();
  loveTimer_ = fnd::Timer::scheduledTimer(kLoveInterval, true, [weak](fnd::Timer&) {
    if (auto self = weak.lock()) self->handleLoveTimeRefresh();
  });
}

void YRKDodEdarViewController::endLoveTimer() {
  if (loveTimer_ && loveTimer_->isValid()) loveTimer_->invalidate();
}

// One tick drives three things: the mute countdown, the collected likes and the next notice. A
// change to kLoveInterval changes the pace of all three.
void YRKDodEdarViewController::handleLoveTimeRefresh() {
  chat_.tickShutup();
  // Likes gathered since the last tick go out as one number: five since then make one message with
  // 5, and a tick without any sends nothing.
  if (const int32_t likes = barrage_.takePending(); likes > 0 && messageTools_) messageTools_->sendUp(likes);
  showNextNotice();
}

// -------------------------------------------------------------------------- user card

std::shared_ptr<YRKDodEdarUserView> YRKDodEdarViewController::userCard() {
  if (!isViewLoaded()) return nullptr;
  auto overlay = view()->viewWithTag(kOverlayTag);
  return overlay ? std::dynamic_pointer_cast<YRKDodEdarUserView>(overlay->viewWithTag(kUserCardTag)) : nullptr;
}

void YRKDodEdarViewController::showUserCard() {
  // One card at a time, and none over the ended view.
  if (userCard() || exitView()) return;
  const gfx::Rect b = view()->bounds();
  auto overlay = makePopUpOverlay();
  auto card = YRKDodEdarUserView::initWithHorizon(false);
  card->setTag(kUserCardTag);
  card->setDelegate(std::static_pointer_cast<DodEdarUserViewDelegate>(sharedAs<YRKDodEdarViewController>()));
  // The card opens with what is already known. The request at the end brings fresh data, which
  // ownerInfoCB puts into the same card.
  card->setData(ownerInfo_, roomInfo_);
  const gfx::Rect f = card->frame();
  // Centred by halving the free space: a card 275 wide on a page 375 wide starts at x = 50.
  card->setFrame({(b.width() - f.width()) / 2, (b.height() - f.height()) / 2, f.width(), f.height()});
  overlay->addSubview(card);
  view()->addSubview(overlay);
  card->show();
  if (messageTools_) messageTools_->sendOwnerInfo(viewId_);
}

void YRKDodEdarViewController::dodEdarExitRoom(YRKDodEdarExitView&) {
  // The room ended on screen but the page had not been popped; this tap quits the group and leaves
  // AV, whose answer removes the page.
  exitChatRoom();
  exitRoom();
}

void YRKDodEdarViewController::dodEdarGoAnchorHome(YRKDodEdarExitView&) {
  YRKCommonRequestModule::sharedInstance().addOperationItem(kHomeOperation);
  // The parameter is appended with an ampersand, so the share address is expected to carry a query
  // already.
  if (roomInfo_ && !roomInfo_->roomshareurl().empty()) environment().openInBrowser(roomInfo_->roomshareurl() + "&formPlant=1");
}

void YRKDodEdarViewController::attentionUser(YRKDodEdarUserView&) {
  // A guest is sent to the login, and the empty completion means the follow is not sent
  // afterwards; it has to be tapped again.
  if (MultiIMTools::checkVisitors(account().qqIdentifier())) return doUserLoginWithCompletion([](const std::shared_ptr<fnd::Object>&) {});
  if (messageTools_) messageTools_->sendFollow(viewId_, "1");
}

void YRKDodEdarViewController::unAttentionUser(YRKDodEdarUserView&) {
  if (messageTools_) messageTools_->sendFollow(viewId_, "0");
}

void YRKDodEdarViewController::sendPrivateMessage(YRKDodEdarUserView& card) {
  YRKCommonRequestModule::sharedInstance().addOperationItem(kMessageOperation);
  // Returns here when a login was needed, leaving the card open and sending nothing after it.
  if (doLoginIfNeed()) return;
  const std::string to = ownerInfo_ ? ownerInfo_->ownerid() : std::string();
  const std::string url = to.empty() ? std::string() : YRKDodEdarCardRequests::privateMessageUrl(to, environment().cardRequests());
  // The address is worked out beforehand and opened when the card has finished closing. With no
  // owner known it is empty, and the card just closes.
  card.dismiss([url] {
    if (!url.empty()) environment().openInBrowser(url);
  });
}

void YRKDodEdarViewController::privateMessage() {
  // Ignored until the group join has succeeded, since userIsJoinedRoom_ is set only in the join
  // callback.
  if (!userIsJoinedRoom_) return;
  YRKCommonRequestModule::sharedInstance().addOperationItem(kMessageOperation);
  environment().openInBrowser(YRKDodEdarCardRequests::privateMessagesUrl(environment().cardRequests()));
}

void YRKDodEdarViewController::goUserHomePage(YRKDodEdarUserView& card) {
  YRKCommonRequestModule::sharedInstance().addOperationItem(kHomeOperation);
  // Taken before the card closes, so the page opened is that of the room info current at the tap,
  // even if a reply replaces it during the dismissal.
  const std::string url = roomInfo_ ? roomInfo_->roomshareurl() : std::string();
  card.dismiss([url] {
    if (!url.empty()) environment().openInBrowser(url + "&formPlant=1");
  });
}

}  // namespace yrk
