#pragma once
// YrkAppDelegate: the application delegate. It builds the window (the side-menu container over
// the root tab bar and the left menu), creates the application-wide services in their fixed
// order, shows the opening screen, watches reachability and drives the market channel across
// foreground, background and network changes.
//
// Start flags (updateFlag): 0x01 once the market channel connected, 0x10 once the opening screen
// or the welcome view went away. The first time both are set in a run (17) the start work runs:
// the upgrade check, "AppInitSuccessNotification" and the shared stock page. Later connections
// set 17 again and find the work done.
//
// Network status: the first report only arms the error tip (5 s later, unless the market channel
// connected by then). Later reports with an unchanged status within 5 s of the last accepted one
// are dropped. Not reachable: trade sessions lose their servers and the error tip is armed.
// Reachable: the tip is cancelled and the market channel is rebuilt from the dispatch server,
// unless a dispatch answer came less than 3 s ago (then only that answer's time is cleared, so
// the next return rebuilds); logged-in trade and account-analysis sessions are logged out and
// asked to log in again.
//
// Outside-service identifiers (the Weibo key, the WeChat identifier, the speech identifier) and
// the host the reachability monitor watches are settings, not code: user defaults first, then
// Config/ServerConfig.plist. A client whose identifier is not set is not registered (logged).
//
// Times are seconds on the platform's reference-date clock read from fnd::Clock, so tests drive
// every delay (3 s reachability start, 5 s tip, 15 s crash-log upload) with a virtual clock.
// Main thread only.

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Foundation/NotificationCenter.h"
#include "Foundation/Object.h"
#include "Foundation/Reachability.h"
#include "Foundation/Value.h"
#include "UIKit/Application.h"
#include "UIKit/Window.h"
#include "YRKMarketDataManagement.h"
#include "YrkAppServices.h"

namespace yrk {

class DLDataManagement;
class SMSideMenuController;
class YRKProjectShell;
class YRKWKDataProvider;
class YrkAppUrlHandler;

// The outside-service identifiers and the watched host (see above).
struct YrkAppDelegateSettings {
  static constexpr char kWeiboAppKey[] = "WeiboAppKey";
  static constexpr char kWeChatAppId[] = "WeChatAppId";
  static constexpr char kSpeechAppId[] = "SpeechAppId";
  static constexpr char kReachabilityHost[] = "ReachabilityHost";

  std::string weiboAppKey;
  std::string weChatAppId;
  std::string speechAppId;
  // Never resolved or contacted; without one the monitor watches the interfaces as a whole.
  std::string reachabilityHost;
  static YrkAppDelegateSettings fromConfiguration();
};

inline constexpr char kAppInitSuccessNotification[] = "AppInitSuccessNotification";
inline constexpr char kNetChangedTradeAutoLogin[] = "NetChangedTradeAutoLogin";
inline constexpr char kYRKWelcomeViewDismissNotification[] = "YRKWelcomeViewDismissNotification";
inline constexpr char kYRKAdvertisementView109DismissNotification[] = "YRKAdvertisementView109DismissNotification";
inline constexpr char kAPNSRegisterSuccessNotification[] = "kAPNSRegisterSuccessNotification";
inline constexpr char kNetworkErrorTipText[] = "网络异常，请检查您的网络！";

class YrkAppDelegate : public fnd::Object, public ui::ApplicationDelegate {
  FND_CLASS(YrkAppDelegate)

 public:
  static constexpr int32_t kFlagMarketConnected = 0x01;
  static constexpr int32_t kFlagOpeningScreenGone = 0x10;
  static constexpr int32_t kFlagsReady = kFlagMarketConnected | kFlagOpeningScreenGone;
  static constexpr double kErrorTipDelay = 5;
  static constexpr double kStatusDebounce = 5;
  static constexpr double kDispatchGuard = 3;
  static constexpr double kReachabilityStartDelay = 3;
  static constexpr double kCrashLogUploadDelay = 15;
  // Portrait, landscape left and landscape right.
  static constexpr int64_t kSupportedOrientations = 26;
  // Badge, sound and alert.
  static constexpr int64_t kRemoteNotificationTypes = 7;

  struct Options {
    YrkAppServices services;
    // The data manager, made where the launch creates the application-wide services (default:
    // the shared one, whose creation connects the market channel and asks the dispatch server).
    std::function<std::shared_ptr<DLDataManagement>()> makeDataManager;
    // Default: fromConfiguration() when the delegate is made.
    std::optional<YrkAppDelegateSettings> settings;
    // Installs the shell the pages make over the root tab bar (YrkShellPages::makeProjectShell)
    // in the project context before the window's pages appear; removed with the delegate.
    bool installProjectShell = true;
    // The URLs other applications open the application with and the outside clients' responses
    // (default: a handler over the project context's pages).
    std::shared_ptr<YrkAppUrlHandler> urlHandler;
    // The watch's requests (default: the shared provider).
    std::shared_ptr<YRKWKDataProvider> watchProvider;
  };

  static std::shared_ptr<YrkAppDelegate> create();
  static std::shared_ptr<YrkAppDelegate> create(Options options);
  ~YrkAppDelegate() override;

  // ---- platform callbacks ----
  bool didFinishLaunching(ui::Application& app, const fnd::Value& launchOptions) override;
  // A URL opened by another application (application:openURL:sourceApplication:annotation:):
  // kept, and dispatched by the URL handler (its order and checks: YrkAppUrlHandler.h); true
  // when an outside client took it or it is of the application's own scheme. The logged form
  // has its query values left out.
  bool openURL(ui::Application& app, const std::string& url, const std::string& sourceApplication) override;
  // The older entry (application:handleOpenURL:): only the QQ login client is asked.
  bool handleOpenURL(const std::string& url);
  // A paired watch's request (application:handleWatchKitExtensionRequest:reply:). When the market
  // channel is down and no watch keep-alive task runs, the keep-alive task starts (its expiry
  // clears the market requests, disconnects the channel and ends it) and the foreground steps
  // run, reconnecting the channel; then a per-request task starts (ended after the reply or at
  // its expiry) and the request goes, with "taskIdf", to the watch provider.
  void handleWatchKitExtensionRequest(ui::Application& app, const fnd::Value& request,
                                      std::function<void(const fnd::Value&)> reply);
  void applicationDidBecomeActive(ui::Application& app) override;
  void applicationWillResignActive(ui::Application& app) override;
  void applicationDidEnterBackground(ui::Application& app) override;
  void applicationWillEnterForeground(ui::Application& app) override;
  void applicationWillTerminate(ui::Application& app) override;
  void applicationDidReceiveMemoryWarning(ui::Application& app) override;
  void didRegisterUserNotificationSettings(ui::Application& app);
  void didRegisterForRemoteNotificationsWithDeviceToken(ui::Application& app, const std::string& tokenDescription) override;
  void didRegisterForRemoteNotificationsWithDeviceToken(const std::string& tokenDescription);
  // Ignored, as the phone's application does (logged).
  void didFailToRegisterForRemoteNotificationsWithError(ui::Application& app, const std::string& error) override;
  void didReceiveRemoteNotification(ui::Application& app, const fnd::Value& payload) override;
  int64_t supportedInterfaceOrientationsForWindow() const { return kSupportedOrientations; }

  // ---- observers ----
  void handleConnectToMarketServer();
  void welcomeViewDismiss();
  void reachabilityStatusChanged(const std::shared_ptr<fnd::Object>& monitor);

  // ---- start flags and network status ----
  int32_t updateFlag() const { return updateFlag_; }
  void setUpdateFlag(int32_t flag);
  int32_t netWorkStatus() const { return curNetWorkStatus_; }
  void setNetWorkStatus(int32_t status);
  double netWorkChangeInterval() const { return netWorkChangeInterval_; }
  bool needUpdate() const { return needUpdate_; }
  bool needNotify() const { return needNotify_; }

  // ---- background task ----
  void beginBackgroundTaskWithExpirationHandler(std::function<void()> handler = nullptr);
  void endBackgroundTask();
  uint64_t otherTask() const { return otherTask_; }
  // The watch keep-alive task's identifier (process-wide; invalid when none runs).
  static uint64_t watchKeepAliveTask();
  static void setWatchKeepAliveTask(uint64_t task);
  bool backgroundTaskRunning() const;

  // ---- accessors ----
  const std::shared_ptr<ui::Window>& window() const { return window_; }
  const std::shared_ptr<SMSideMenuController>& sideMenuController() const { return sideMenuController_; }
  const ui::ViewControllerPtr& rootViewController() const { return rootViewController_; }
  const ui::ViewControllerPtr& leftViewController() const { return leftViewController_; }
  // The dispatch server's last answer (reference-date seconds; 0 = none), kept in YRKAppContext
  // where the dispatch-server module writes it.
  double serverModuleSuccessTime() const;
  void setServerModuleSuccessTime(double t);
  const std::shared_ptr<fnd::Reachability>& hostReach() const { return hostReach_; }
  const std::shared_ptr<DLDataManagement>& dataManager() const { return dataManager_; }
  const YrkAppServices& services() const { return options_.services; }
  const YrkAppDelegateSettings& settings() const { return settings_; }
  const std::vector<std::string>& openedURLs() const { return openedURLs_; }
  const std::shared_ptr<YrkAppUrlHandler>& urlHandler() const { return options_.urlHandler; }
  // Whether the error tip is armed (posted when its delay runs out).
  bool errorTipPending() const { return errorTipPending_; }

  struct PrivateTag {};
  YrkAppDelegate(PrivateTag, Options options);

 private:
  void initViewModule(ui::Application& app);
  void registerForRemoteNotification();
  void registerForThirdPathLibrary();
  void initAppContext();
  void initReachabilityNotifier();
  void scheduleErrorTip();
  void cancelErrorTip();
  void showErrorTip();
  bool marketConnected() const;
  void observe(const std::string& name, std::function<void(const fnd::Notification&)> handler);

  Options options_;
  YrkAppDelegateSettings settings_;
  ui::Application* app_ = nullptr;

  bool needUpdate_ = false;
  bool needNotify_ = false;
  int32_t curNetWorkStatus_ = -1;
  double netWorkChangeInterval_ = 0;
  int32_t updateFlag_ = 0;
  std::shared_ptr<ui::Window> window_;
  std::shared_ptr<SMSideMenuController> sideMenuController_;
  ui::ViewControllerPtr rootViewController_;
  ui::ViewControllerPtr leftViewController_;
  std::shared_ptr<fnd::Reachability> hostReach_;
  uint64_t otherTask_ = ui::Application::kInvalidBackgroundTask;

  std::shared_ptr<DLDataManagement> dataManager_;
  std::vector<std::shared_ptr<fnd::Object>> observerTokens_;
  // A delayed error tip runs only while its generation is still the current one.
  uint64_t errorTipGeneration_ = 0;
  bool errorTipPending_ = false;
  std::vector<std::string> openedURLs_;
  std::shared_ptr<YRKProjectShell> installedShell_;
};

}  // namespace yrk
