#include "YrkAppServices.h"

#include "YRKLTRedirectHandler.h"

#include "AdvertisementFactory.h"
#include "YRKAdvertising.h"
#include "YRKOpenAppAdView.h"
#include "YRKPublicMsgManager.h"

#include "AliOSSAPIHelper.h"
#include "CMLogManagement.h"
#include "DLUserManagement.h"
#include "CMViewController.h"
#include "Foundation/ClassRegistry.h"
#include "LeftViewController.h"
#include "RootTabBarShellAdapter.h"
#include "RootViewController.h"
#include "YRKAccountPages.h"
#include "YRKCommonWebView+UrlRedirectHandler.h"
#include "YRKCommonWebViewController.h"
#include "CMLogMessage.h"
#include "Foundation/Clock.h"
#include "Foundation/Dispatch.h"
#include "Foundation/NotificationCenter.h"
#include "SDK/IFlySpeechRecognizer.h"
#include "SDK/TencentOAuth.h"
#include "SDK/AlipaySDK.h"
#include "SDK/WXApi.h"
#include "SDK/WeiboSDK.h"
#include "YRKAccountLinks.h"
#include "UIKit/RemoteNotifications.h"
#include "YRKApnsPushModule.h"
#include "YRKAppContext.h"
#include "YRKAppProjectShell.h"
#include "YRKCommonRequestModule.h"
#include "YRKURLCacheManager.h"
#include "YRKWebSocketModule.h"
#include "YRKWelcomeView.h"

namespace yrk {

namespace yrk_app_services_detail {

// A shell for a root page that is not the root tab bar: it knows the root and follows it to the
// page on screen (presented pages, navigation tops, selected tabs).
class RootOnlyShell : public YRKProjectShell {
 public:
  explicit RootOnlyShell(std::weak_ptr<ui::ViewController> root) : root_(std::move(root)) {}
  std::shared_ptr<ui::ViewController> rootViewController() const override { return root_.lock(); }
  std::shared_ptr<ui::ViewController> currentVisibleViewControler() const override {
    std::shared_ptr<ui::ViewController> vc = root_.lock();
    return vc ? visibleViewControllerFrom(vc) : YRKProjectShell::currentVisibleViewControler();
  }

 private:
  std::weak_ptr<ui::ViewController> root_;
};

}  // namespace yrk_app_services_detail

// ---- start prompts (the prompts themselves come with their feature) ----

void YrkStartPrompts::appStoreGradeWithType(const std::string& type) {
  CMLOG(CMLogLevelDebug, "store-rating count: %@", type);
}

void YrkStartPrompts::checkUpgrade() { CMLOG(CMLogLevelDebug, "upgrade check"); }

void YrkStartPrompts::evaluateStartNotice(int32_t, bool&) {}

// ---- opening screen ----

void YrkOpeningScreen::cleanOldAdverOnVersion821() {
  YRKAdvertising::install();
  AdvertisementFactory::sharedInstance().cleanOldAdverOnVersion821();
}

void YrkOpeningScreen::showOpenAppView(double openAppTime, double showOpenAppAdTime) {
  if (YRKAppContext::sharedInstance().isFirstLaunchApp()) {
    YRKWelcomeView::defautlWelcomeView()->show();
    return;
  }
  YRKOpenAppAdView::showOpenAppViewWithOpenAppTime(openAppTime, showOpenAppAdTime);
}

void YrkOpeningScreen::showOpenAppViewAgain(double openAppTime, double showOpenAppAdTime, double timePad) {
  YRKOpenAppAdView::showOpenAppViewWithOpenAppTime(openAppTime, showOpenAppAdTime, timePad);
}

void YrkOpeningScreen::enterBackgroundSave() { YRKOpenAppAdView::enterBackgroundSave(); }

// ---- remote notifications ----

YrkRemotePush::YrkRemotePush(std::shared_ptr<YRKApnsPushModule> module, std::shared_ptr<ui::RemoteNotifications> notifications)
    : module_(std::move(module)), notifications_(std::move(notifications)) {}

YrkRemotePush::~YrkRemotePush() {
  if (registeredShared_) ui::RemoteNotifications::shared().unregister();
  if (startedShared_) YRKApnsPushModule::setShared(nullptr);
}

YRKApnsPushModule& YrkRemotePush::module() {
  if (module_) return *module_;
  startedShared_ = true;
  return YRKApnsPushModule::startShared();
}

void YrkRemotePush::createPublicMsgManager() { YRKPublicMsgManager::sharedInstance(); }

void YrkRemotePush::updateDeviceToken(const std::string& token) { module().updateDeviceToken(token); }

void YrkRemotePush::setState(int64_t applicationState) { module().setState(applicationState); }

void YrkRemotePush::setPushInfo(const fnd::Value& payload) { module().setPushInfo(payload); }

void YrkRemotePush::apnsNotificationJumpWithDic(const fnd::Value& payload) { module().apnsNotificationJumpWithDic(payload); }

void YrkRemotePush::setNeedFetchHistoryPush() { module().setNeedFetchHistoryPush(); }

void YrkRemotePush::registerForRemoteNotifications(ui::Application& app, int64_t typeMask) {
  ui::RemoteNotifications* notifications = notifications_.get();
  if (!notifications) {
    notifications = &ui::RemoteNotifications::shared();
    const std::string address = YRKConfiguredSetting("NotificationServer").stringValue();
    if (!notifications->setServiceAddress(address))
      CMLOG(CMLogLevelInfo, "no loopback notification service set (\"NotificationServer\"): no remote notifications");
    registeredShared_ = true;
  }
  notifications->registerForRemoteNotifications(app, typeMask);
}

// ---- other features ----

void YrkAppFeatures::registerWeibo(const std::string& appKey) {
  CMLOG(CMLogLevelDebug, "Weibo client registered");
  sdk::WeiboSDK::registerApp(appKey);
  // The share kit reaches its application's stand-in on the configured loopback server.
  sdk::WeiboSDK::setApplicationServer(YRKAccountLinks::vendorKitServer());
}

void YrkAppFeatures::registerWeChat(const std::string& appId) {
  CMLOG(CMLogLevelDebug, "WeChat client: %@", appId);
  sdk::WXApi::registerApp(appId);
  // The login kits reach their applications' stand-ins on the configured loopback server.
  sdk::WXApi::setApplicationServer(YRKAccountLinks::vendorKitServer());
  sdk::TencentOAuth::setApplicationServer(YRKAccountLinks::vendorKitServer());
  // The payment kit too.
  sdk::AlipaySDK::setApplicationServer(YRKAccountLinks::vendorKitServer());
}

void YrkAppFeatures::initSpeech(const std::string& parameters) {
  CMLOG(CMLogLevelDebug, "speech client: %@", parameters);
  sdk::IFlySpeechUtility::createUtility(parameters);
  // The recognition service's stand-in answers on the outside applications' loopback server.
  sdk::IFlySpeechUtility::setServiceServer(YRKAccountLinks::vendorKitServer());
}

void YrkAppFeatures::createWebSocketModule() { YRKWebSocketModule::sharedInstance(); }

void YrkAppFeatures::setImageCacheMaxAge(double seconds) {
  imageCacheMaxAge_ = seconds;
  YRKURLCacheManager::sharedInstance().setDiskCacheMaxAge(seconds);
}

void YrkAppFeatures::endCountAllDuration() { YRKCommonRequestModule::sharedInstance().endCountAllDuration(); }

void YrkAppFeatures::saveLocalAnialysis() { YRKCommonRequestModule::sharedInstance().saveLocalAnialysis(); }

void YrkAppFeatures::resumeCountWhenBecomeActive() { YRKCommonRequestModule::sharedInstance().resumeCountWhenBecomeActive(); }

void YrkAppFeatures::startWebSocketService() { YRKWebSocketModule::sharedInstance().startService(); }

void YrkAppFeatures::endWebSocketService() { YRKWebSocketModule::sharedInstance().endService(); }

void YrkAppFeatures::uploadCrashLog() { CMLogManagement::sharedCMLogManagement().uploadCrashLog(); }

void YrkAppFeatures::startLogManagement() {
  connectLogManagement(CMLogManagement::sharedCMLogManagement(), AliOSSAPIHelper::sharedInstance());
}

void YrkAppFeatures::connectLogManagement(CMLogManagement& manager, AliOSSAPIHelper& uploader) {
  // Read at every write, so that a record carries whoever is logged in at that moment.
  manager.setAppContextProvider([] {
    const YRKAppContext& context = YRKAppContext::sharedInstance();
    const DLUserManagement& user = DLUserManagement::sharedDLUserManagement();
    CMLogAppContext facts;
    facts.userName = user.userName();
    facts.phoneNumber = user.userMobile();
    facts.channelId = context.channelNo();
    facts.platform = context.terminalId();
    facts.appVersion = context.currentVersionNum();
    facts.deviceToken = context.deviceToken();
    return facts;
  });
  uploader.takeCrashLogsOf(manager);
}

// ---- pages ----

// The root tab bar (opening on its live-video tab) and the left menu; the project context steers
// the root through its shell adapter, with the account module's login page and the in-app
// browser's page makers and redirect handler.
ui::ViewControllerPtr YrkShellPages::makeRootViewController() {
  registerRootTabBarClasses(fnd::ClassRegistry::shared());
  return CMViewController::create<RootViewController>();
}

ui::ViewControllerPtr YrkShellPages::makeLeftViewController() {
  registerLeftMenuClasses(fnd::ClassRegistry::shared());
  return CMViewController::create<LeftViewController>();
}

std::shared_ptr<YRKProjectShell> YrkShellPages::makeProjectShell(const ui::ViewControllerPtr& root) {
  auto tabs = std::dynamic_pointer_cast<RootViewController>(root);
  if (!tabs) return std::make_shared<yrk_app_services_detail::RootOnlyShell>(root);
  auto adapter = std::make_shared<RootViewControllerShellAdapter>(tabs);
  auto& context = YRKProjectContext::sharedInstance();
  YRKAppProjectShell::Pages pages;
  pages.loginViewController = makeDefaultLoginPage;
  pages.lotteryRedirectHandler = YRKLTRedirectHandler::sharedHandler();
  YRKCommonWebViewController::installPageMaker(pages);
  YRKCommonWebView_UrlRedirectHandler::installRedirectHandler();
  return std::make_shared<YRKAppProjectShell>(adapter, pages, context);
}

}  // namespace yrk
