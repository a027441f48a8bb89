#pragma once
// What the application delegate asks of features that are not part of the shell. Each interface
// is named for the feature it reaches; the defaults do what can be done here (the real service
// where one exists, a log line and the documented effect where it does not), and tests replace
// them to see what the delegate asked for.

#include <cstdint>
#include <memory>
#include <string>

#include "Foundation/Value.h"
#include "UIKit/ViewController.h"

namespace ui {
class Application;
class RemoteNotifications;
}  // namespace ui

namespace yrk {

class AliOSSAPIHelper;
class CMLogManagement;

class YRKApnsPushModule;
class YRKProjectShell;

// The notice, upgrade and rating prompts.
class YrkStartPrompts {
 public:
  virtual ~YrkStartPrompts() = default;
  // Counts a start (type "Start") or another event for the store-rating prompt.
  virtual void appStoreGradeWithType(const std::string& type);
  // The upgrade check run once the application is up.
  virtual void checkUpgrade();
  // The start-notice rule, evaluated at every change of the start flags; it acts only at 17 and
  // only while `needNotify` is true (it clears it when it showed the notice).
  virtual void evaluateStartNotice(int32_t updateFlag, bool& needNotify);
};

// The opening screen and the advertisement service. cleanOldAdverOnVersion821 connects the
// advertising feature (YRKAdvertising::install) and has the advertisement factory clear the
// advertising archives of an old version. showOpenAppView shows the opening screen with the
// advertisement of slot 501 (YRKOpenAppAdView), which posts
// "YRKAdvertisementView109DismissNotification" when it goes; on the application's first launch
// ever (YRKAppContext's isFirstLaunchApp) it shows the welcome carousel instead, whose closing
// posts "YRKWelcomeViewDismissNotification". On the way back to the foreground the screen shows
// again only when at least `timePad` seconds passed since enterBackgroundSave, and posts nothing.
class YrkOpeningScreen {
 public:
  virtual ~YrkOpeningScreen() = default;
  virtual void cleanOldAdverOnVersion821();
  virtual void showOpenAppView(double openAppTime, double showOpenAppAdTime);
  virtual void showOpenAppViewAgain(double openAppTime, double showOpenAppAdTime, double timePad);
  virtual void enterBackgroundSave();
};

// The remote-notification side of the delegate: the push module (YRKApnsPushModule) and the
// platform's remote notifications (ui::RemoteNotifications). By default the application's shared
// push module, started when the delegate first needs it, and the program's remote notifications
// pointed at the configured notification service ("NotificationServer"); tests hand in a module
// and a stand-in of their own.
class YrkRemotePush {
 public:
  explicit YrkRemotePush(std::shared_ptr<YRKApnsPushModule> module = nullptr,
                         std::shared_ptr<ui::RemoteNotifications> notifications = nullptr);
  // Ends the registration this object made with the program's remote notifications (their
  // deliveries name the application it was made for), and the shared push module it started
  // (the next delegate starts one of its own, registering anew).
  virtual ~YrkRemotePush();

  YRKApnsPushModule& module();
  // The token's text without "<", ">" and blanks.
  virtual void updateDeviceToken(const std::string& token);
  virtual void setState(int64_t applicationState);
  virtual void setPushInfo(const fnd::Value& payload);
  virtual void apnsNotificationJumpWithDic(const fnd::Value& payload);
  virtual void setNeedFetchHistoryPush();
  // The public-message manager (YRKPublicMsgManager), which asks for and takes the public
  // messages of the market server from now on.
  virtual void createPublicMsgManager();
  // Asks the platform for remote notifications with the given type mask.
  virtual void registerForRemoteNotifications(ui::Application& app, int64_t typeMask);

 private:
  std::shared_ptr<YRKApnsPushModule> module_;
  std::shared_ptr<ui::RemoteNotifications> notifications_;
  bool registeredShared_ = false;
  bool startedShared_ = false;
};

// The other features the delegate starts, saves or tells about network changes.
class YrkAppFeatures {
 public:
  virtual ~YrkAppFeatures() = default;
  // Outside clients and the speech service (registerWeChat registers the WeChat login kit and
  // points both login kits at the configured "VendorKitServer").
  virtual void registerWeibo(const std::string& appKey);
  virtual void registerWeChat(const std::string& appId);
  virtual void initSpeech(const std::string& parameters);
  // The push module's WebSocket client (YRKWebSocketModule), made at launch so that it hears the
  // first login of the run (the automatic one among them) and starts its service then.
  virtual void createWebSocketModule();
  // The in-app purchase (IapBuy) is made already, when the coin recharge pages register (before
  // the launch), so that it observes the store's queue from the start.
  virtual void createIapBuy() {}
  // The URL image cache's disk age (YRKURLCacheManager): older pictures are fetched again.
  virtual void setImageCacheMaxAge(double seconds);
  // The shared stock page (the trend manager's default trend).
  virtual void defaultTrend() {}
  // Usage statistics (YRKCommonRequestModule).
  virtual void endCountAllDuration();
  virtual void saveLocalAnialysis();
  virtual void resumeCountWhenBecomeActive();
  // The WebSocket push module.
  virtual void startWebSocketService();
  virtual void endWebSocketService();
  virtual void uploadCrashLog();
  // The shared log manager learns, at launch, where its records' user, channel, terminal,
  // version and device-token facts come from and which uploader its crash log goes to.
  virtual void startLogManagement();
  // What startLogManagement does, for a given manager and object-store uploader (which must
  // outlive the manager's use of it).
  static void connectLogManagement(CMLogManagement& manager, AliOSSAPIHelper& uploader);
  // Trade sessions: the trade and account-analysis channels lost their servers; the account
  // analysis logs in again after a network change.
  virtual void setIsConnectedTradeServer(bool connected) {}
  virtual void networkStateChangesaccountAnalysisAutoLogin() {}
  // The local stock cache, saved when the application stops being active.
  virtual void saveStockDataToLocal() {}
  virtual void clearLoginInfo() {}
  virtual void requestIndependentAPPInfo() {}

  double imageCacheMaxAge() const { return imageCacheMaxAge_; }

 private:
  double imageCacheMaxAge_ = 0;
};

// The pages the window is built from: the root tab bar and the left menu (the side-menu
// container holding them is the shell's own), and the shell the project context steers them
// through. Defaults: the root tab bar (five tabs, opened on its live-video tab 4) and the left
// menu.
class YrkShellPages {
 public:
  virtual ~YrkShellPages() = default;
  virtual ui::ViewControllerPtr makeRootViewController();
  virtual ui::ViewControllerPtr makeLeftViewController();
  // The project context's shell over `root`. Default: the application's project shell when the
  // root is the root tab bar (the account module's login page, the in-app browser's pages and
  // redirect handler, a stand-in for the lottery redirect handler), else a shell that only knows
  // the root and its visible page.
  virtual std::shared_ptr<YRKProjectShell> makeProjectShell(const ui::ViewControllerPtr& root);
};

struct YrkAppServices {
  std::shared_ptr<YrkStartPrompts> prompts = std::make_shared<YrkStartPrompts>();
  std::shared_ptr<YrkOpeningScreen> openingScreen = std::make_shared<YrkOpeningScreen>();
  std::shared_ptr<YrkRemotePush> push = std::make_shared<YrkRemotePush>();
  std::shared_ptr<YrkAppFeatures> features = std::make_shared<YrkAppFeatures>();
  std::shared_ptr<YrkShellPages> pages = std::make_shared<YrkShellPages>();
};

}  // namespace yrk
