/*
 * Takes public messages from the market channel, as the answer to a request or as a push, and
 * shows the latest as a short-lived tip bar. Both routes end in takeMessage, which stores the
 * message, marks it as waiting and tries to show it at once. Three fields steer the display:
 * isNeedShow_ (a message waits), isExist_ (a bar is up) and lastDate_ (when the bar went up).
 * Showing sets the last two; a tap, or the delayed block of placeTip, clears all three. The static
 * parts work through sharedInstance(), so the manager that takes messages should be the shared
 * one.
 */
#include "YRKPublicMsgManager.h"

#include <mutex>

#include "CMLogMessage.h"
#include "CMTipView.h"
#include "DLDataManagement.h"
#include "DLMsgCenterModuleBase.h"
#include "Foundation/Date.h"
#include "Foundation/Dispatch.h"
#include "MRDPushPackageData.h"
#include "UIKit/NavigationBar.h"
#include "UIKit/NavigationController.h"
#include "YRKAppContext.h"
#include "YRKCommonRequestModule.h"
#include "YRKMarketDataInterface+Push.h"
#include "YRKMarketPushDataModule.h"
#include "YRKNoticeManager.h"
#include "YRKProjectContext.h"
#include "YRKSocketDataRequest.h"
#include "YRKStockBaseViewController.h"
#include "UIViewController+HUD.h"
#include "UIViewController+Util.h"

namespace yrk {

namespace YRKPublicMsgManager_detail {

// Allocated once and never freed, so the lock still works while other statics are being destroyed.
std::mutex& guard() {
  static auto* m = new std::mutex();
  return *m;
}

YRKPublicMsgManager::Services& installedServices() {
  static auto* s = new YRKPublicMsgManager::Services();
  return *s;
}

// Null unless setShared has put a manager here; sharedInstance then uses the one it makes itself.
std::shared_ptr<YRKPublicMsgManager>& installed() {
  static auto* m = new std::shared_ptr<YRKPublicMsgManager>();
  return *m;
}

// Null both when no view carries the tag and when the tagged view is of another class, so callers
// need only one test.
std::shared_ptr<CMTipView> tipIn(ui::View& host) {
  return std::dynamic_pointer_cast<CMTipView>(host.viewWithTag(YRKPublicMsgManager::kTipTag));
}

// A trade page lets the bar cover it only while it allows the side-menu gesture (the trade
// root and login pages do; the forms and lists above them do not).
bool isTradePage(const ui::ViewControllerPtr& page) { return page && UIViewController_HUD::isTradePage(*page); }

// The trade test must come first: it also refuses a null page, which the gesture test
// dereferences.
bool tradePageTakesBar(const ui::ViewControllerPtr& page) {
  return isTradePage(page) && UIViewController_Util::enableSideGesture(*page);
}

// Puts (or reuses) the tip over the navigation bar of `nav` with the title and, after
// `showTime`, clears the waiting state and hides it.

}  // namespace YRKPublicMsgManager_detail

namespace PMD = YRKPublicMsgManager_detail;

void YRKPublicMsgManager::setServices(Services services) {
  std::lock_guard lock(PMD::guard());
  PMD::installedServices() = std::move(services);
}

YRKPublicMsgManager::Services YRKPublicMsgManager::services() {
  // The defaults are filled into the copy and not into the installed set, so setServices({}) is
  // enough to bring them back. The lock covers only the copying; the callbacks run outside it and
  // may themselves call setServices.
  Services s;
  {
    std::lock_guard lock(PMD::guard());
    s = PMD::installedServices();
  }
  if (!s.open)
    s.open = [](const std::string& url) { YRKProjectContext::sharedInstance().openUrlWithWebViewController(url); };
  if (!s.tipSwitch) s.tipSwitch = [] { return YRKConfiguredSetting("PublicMessageTipBar").boolValue(); };
  if (!s.countOperation)
    s.countOperation = [](int64_t id) { YRKCommonRequestModule::sharedInstance().addOperationItem(id); };
  return s;
}

std::shared_ptr<YRKPublicMsgManager> YRKPublicMsgManager::create(Options options) {
  auto manager = std::make_shared<YRKPublicMsgManager>(PrivateTag{}, options);
  // start() needs weak references to the manager, which exist only once make_shared has returned,
  // so it cannot run in the constructor.
  manager->start();
  return manager;
}

YRKPublicMsgManager& YRKPublicMsgManager::sharedInstance() {
  // Looked up on every call, so an installed manager takes effect at once. The reference returned
  // does not keep that manager alive; fetch it again after setShared.
  if (auto& installed = PMD::installed()) return *installed;
  // Never destroyed at exit, when the push module it observes may be gone already.
  static fnd::DispatchOnce once;
  static auto* shared = new std::shared_ptr<YRKPublicMsgManager>();
  once([] { *shared = create(Options{}); });
  return **shared;
}

void YRKPublicMsgManager::setShared(std::shared_ptr<YRKPublicMsgManager> manager) { PMD::installed() = std::move(manager); }

YRKPublicMsgManager::YRKPublicMsgManager(PrivateTag, Options options)
    : options_(options), defaults_(options.defaults ? options.defaults : &fnd::UserDefaults::standard()) {
  // Only the list address is loaded into a field. The check value is read from the defaults on
  // each crc() call.
  lastUrlList_ = defaults().stringForKey(kLastUrlListKey).value_or("");
}

YRKPublicMsgManager::~YRKPublicMsgManager() {
  // Must mirror start(): what is registered there under observeMarket is removed here under the
  // same flag.
  fnd::NotificationCenter::defaultCenter().removeObserver(this);
  if (options_.observeMarket)
    YRKMarketPushDataModule::sharedInstance()->removeObserverNotificationForObjserver(this, kPushName, 2996);
}

void YRKPublicMsgManager::start() {
  // Made even without market observation, because registerPublicMessage can be called directly and
  // uses it unchecked.
  sockRequest_ = YRKDataRequest::create<YRKSocketDataRequest>();
  if (!options_.observeMarket) return;
  // The callbacks hold the manager weakly, so the registrations do not keep it alive and a late
  // call after its end does nothing.
  std::weak_ptr<YRKPublicMsgManager> weak = sharedAs<YRKPublicMsgManager>();
  fnd::NotificationCenter::defaultCenter().addObserver(shared_from_this(), kDLDataManagementDidConnectToMarketServer,
                                                       nullptr, [weak](const fnd::Notification&) {
                                                         if (auto self = weak.lock()) self->registerPublicMessage();
                                                       });
  YRKMarketPushDataModule::sharedInstance()->setObserverNotificationForObserver(
      shared_from_this(), kPushName, 2996, [weak](fnd::Object&, const fnd::Notification& note) {
        if (auto self = weak.lock()) self->vcMsgCenterPushProcess(note);
      });
}

// ---- check value and list address ----

int32_t YRKPublicMsgManager::crc() const {
  const int64_t stored = defaults().integerForKey(kCrcKey);
  // The limit applies on reading: setCrc(-4) stores -4, and crc() then gives 0.
  return stored < 1 ? 0 : static_cast<int32_t>(stored);
}

void YRKPublicMsgManager::setCrc(int32_t crc) {
  defaults().setInteger(crc, kCrcKey);
  defaults().synchronize();
}

void YRKPublicMsgManager::setLastUrlList(std::string url) {
  lastUrlList_ = std::move(url);
  // Saved from the field, since the argument has been moved from by now.
  defaults().setString(lastUrlList_, kLastUrlListKey);
  defaults().synchronize();
}

// ---- messages ----

void YRKPublicMsgManager::registerPublicMessage() {
  std::weak_ptr<YRKPublicMsgManager> weak = sharedAs<YRKPublicMsgManager>();
  sockRequest_->sendRequestIsSubReqCompletionSuccessFailure(
      YRKMarketDataInterfacePush::makeRequestPublicPushInfoWithCrc(crc()), false, nullptr,
      [weak](const fnd::Value& reply) {
        // An answer without a 2996 package, or one that arrives after the manager is gone, is
        // dropped. The false marks it as not pushed, which leaves the list entry's address alone.
        auto self = weak.lock();
        if (auto message = reply.objectAs<MRDPackageData2996>(); self && message) self->takeMessage(*message, false);
      },
      nullptr);
}

void YRKPublicMsgManager::vcMsgCenterPushProcess(const fnd::Notification& notification) {
  // The message may sit under "RspMetaData" or be the notification's object itself; the first is
  // preferred. With neither, the notification is ignored.
  const fnd::Value info = notification.userInfo.isDictionary() ? notification.userInfo : fnd::Value();
  auto message = info["RspMetaData"].objectAs<MRDPackageData2996>();
  if (!message && notification.object) message = std::dynamic_pointer_cast<MRDPackageData2996>(notification.object);
  if (message) takeMessage(*message, true);
}

void YRKPublicMsgManager::takeMessage(const MRDPackageData2996& message, bool pushed) {
  if (message.type() != 1) return;
  // All fields are set before showPublicMsgView, because the tip reads its title from the manager.
  // If a bar is already up it stays as it is, but the fields are replaced, so a tap then opens the
  // newer message.
  setCrc(message.crc());
  publicTitle_ = message.title();
  url_ = message.url();
  urlList_ = message.urlList();
  if (pushed) {
    setLastUrlList(!urlList_.empty() ? urlList_ : YRKConfiguredServer("NewsWebServer") + kDefaultListPath);
  }
  isNeedShow_ = true;
  showPublicMsgView();
}

// ---- the tip bar ----

bool YRKPublicMsgManager::canShowMsgView() {
  // More than a query: an expired message is dropped on the way, which hasMessageWaiting does not
  // do.
  if (!services().tipSwitch()) return false;
  auto& context = YRKProjectContext::sharedInstance();
  auto nav = context.currentNavigationViewControler();
  // Both signs are needed: the tag finds a bar on the current stack, the flag also covers a bar
  // put on another one.
  if ((nav && nav->view() && PMD::tipIn(*nav->view())) || isExist_) return false;
  if (nav) {
    const auto visible = nav->visibleViewController();
    // A trade page is judged by its gesture at any depth, any other page by being alone on its
    // stack. Without a navigation controller this passes, and showPublicMsgView stops instead.
    if (PMD::isTradePage(visible) ? !PMD::tradePageTakesBar(visible) : nav->viewControllers().size() >= 2) return false;
  }
  if (publicTitle_.empty()) {
    CMLOG(CMLogLevelInfo, "没有澄光消息");
    return false;
  }
  // Reached when a bar was closed early, which leaves lastDate_ set. Shown at 100 s, the message
  // may come back up to and including 105 s; at 105.1 s it is dropped.
  if (lastDate_ && fnd::Date::now().timeIntervalSince1970() - *lastDate_ > kShowTime) {
    isNeedShow_ = false;
    lastDate_.reset();
    return false;
  }
  return isNeedShow_;
}

bool YRKPublicMsgManager::hasMessageWaiting() const {
  if (!isNeedShow_ || isExist_ || publicTitle_.empty() || !services().tipSwitch()) return false;
  return !lastDate_ || fnd::Date::now().timeIntervalSince1970() - *lastDate_ <= kShowTime;
}

void YRKPublicMsgManager::showPublicMsgView() {
  if (!canShowMsgView()) return;
  // A set lastDate_ means the bar was up and was closed within its show time, so it returns
  // without animation. Must be read before lastDate_ is set below.
  const bool animated = !lastDate_;
  auto nav = YRKProjectContext::sharedInstance().currentNavigationViewControler();
  if (!nav || nav->viewControllers().empty()) return;
  const auto visible = nav->visibleViewController();
  const auto& front = nav->viewControllers().front();
  if (PMD::isTradePage(visible)) {
    // A trade stack shows the bar from its first page, however deep the stack.
    if (!PMD::tradePageTakesBar(visible) || !PMD::isTradePage(front)) return;
    lastDate_ = fnd::Date::now().timeIntervalSince1970();
    isExist_ = true;
    YRKNoticeManager::sharedInstance().showRedPointWithType(kRedPointType);
    // A first page that is a tip host places the bar itself; for others the manager does it.
    if (auto host = std::dynamic_pointer_cast<YRKPublicMsgTipHost>(front))
      host->showPublicMsgViewWithAnimationShowTime(animated, kShowTime);
    else
      placeTip(nav, animated, kShowTime);
    return;
  }
  if (nav->viewControllers().size() != 1) return;
  auto first = std::dynamic_pointer_cast<YRKStockBaseViewController>(front);
  // Another kind of root page leaves before any state changes, so the message goes on waiting.
  if (!first) return;
  lastDate_ = fnd::Date::now().timeIntervalSince1970();
  isExist_ = true;
  YRKNoticeManager::sharedInstance().showRedPointWithType(kRedPointType);
  showPublicMsgViewWithAnimation(*first, animated, kShowTime);
}

void YRKPublicMsgManager::closePublicMessageView(ui::NavigationController* given) {
  // Holds the current controller for the whole call while the raw pointer is in use.
  auto current = given ? nullptr : YRKProjectContext::sharedInstance().currentNavigationViewControler();
  ui::NavigationController* nav = given ? given : current.get();
  if (nav && nav->view())
    if (auto bar = nav->view()->viewWithTag(kTipTag); bar && bar != nav->view()) bar->removeFromSuperview();
  // lastDate_ and isNeedShow_ stay, so the message can show again within the rest of its time.
  isExist_ = false;
}

void YRKPublicMsgManager::clearShowState() {
  lastDate_.reset();
  isNeedShow_ = false;
  isExist_ = false;
  YRKNoticeManager::sharedInstance().hideRedPointWithType(kRedPointType);
  services().countOperation(kRedPointType);
}

void YRKPublicMsgManager::handlePublicNavMsgTap() {
  clearShowState();
  // The fallback is the stored list address, not urlList_: a message that came as an answer
  // without its own address opens the list of the last push.
  const std::string& address = !url_.empty() ? url_ : lastUrlList_;
  if (!address.empty()) services().open(address);
}

void YRKPublicMsgManager::handlePublicListTap() {
  clearShowState();
  if (!lastUrlList_.empty()) services().open(lastUrlList_);
}

void YRKPublicMsgManager::showPublicMsgViewWithAnimation(YRKStockBaseViewController& page, bool animated,
                                                         double showTime) {
  if (!page.leftMenuButton()) return;
  placeTip(page.navigationController(), animated, showTime);
}

void YRKPublicMsgManager::placeTip(const std::shared_ptr<ui::NavigationController>& nav, bool animated,
                                          double showTime) {
  if (!nav || !nav->navigationBar()) return;
  const auto& bar = nav->navigationBar();
  auto host = nav->view();
  auto tip = PMD::tipIn(*host);
  if (!tip) {
    // The tip starts at the top of the view and ends at the bar's lower edge: a bar at y 20 and 44
    // high gives a tip 64 high.
    tip = std::make_shared<CMTipView>(gfx::Rect{0, 0, bar->frame().width(), bar->frame().maxY()});
    tip->setTag(YRKPublicMsgManager::kTipTag);
    host->addSubview(tip);
  }
  tip->showTipWithMsg(YRKPublicMsgManager::sharedInstance().publicTitle(), animated);
  std::weak_ptr<ui::NavigationController> weakNav = nav;
  // Closing or tapping does not cancel this block. It looks the tip up again when it runs and
  // leaves the state alone if the tip or the controller is gone.
  fnd::DispatchQueue::mainQueue().after(showTime, [weakNav] {
    auto n = weakNav.lock();
    auto shown = n ? PMD::tipIn(*n->view()) : nullptr;
    if (!shown) {
      CMLOG(CMLogLevelInfo, "cmtipview not exist");
      return;
    }
    auto& msgs = YRKPublicMsgManager::sharedInstance();
    const fnd::Value last = msgs.lastDate() ? fnd::Value(*msgs.lastDate()) : fnd::Value();
    CMLOG(CMLogLevelInfo, "remove  lastdate %@   date %@", last, fnd::Value(fnd::Date::now().timeIntervalSince1970()));
    // Running out of time leaves the red point lit; clearShowState, run by the taps, is what hides
    // it.
    msgs.setLastDate(std::nullopt);
    msgs.setIsNeedShow(false);
    msgs.setIsExist(false);
    shown->hideTip();
    CMLOG(CMLogLevelInfo, "cmtipview remove");
  });
}

}  // namespace yrk
