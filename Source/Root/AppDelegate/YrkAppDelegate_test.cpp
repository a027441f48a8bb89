// The application delegate against the loopback dispatch and market servers, on a virtual clock:
// the launch sequence and the start flags, the network-status rules (5 s debounce, 5 s error
// tip, 3 s dispatch guard), background tasks and the life cycle as the platform drives it.

#include "YrkAppDelegate.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "AccountService.h"
#include "AccountWebServer.h"
#include "AliOSSAPIHelper.h"
#include "CMLogManagement.h"
#include "Customizer.h"
#include "DLDataManagement.h"
#include "DLMsgCenterModuleBase.h"
#include "DLTestSupport.h"
#include "DLUserManagement.h"
#include "DispatchServer.h"
#include "Foundation/Bundle.h"
#include "Foundation/Clock.h"
#include "Foundation/Date.h"
#include "Foundation/Dispatch.h"
#include "Foundation/FileSystem.h"
#include "Foundation/RunLoop.h"
#include "Foundation/Sandbox.h"
#include "Foundation/Uuid.h"
#include "Foundation/UserDefaults.h"
#include "Graphics/Image.h"
#include "MarketServer.h"
#include "SDK/WXApi.h"
#include "SMSideMenuController.h"
#include "SimExchange.h"
#include "SimExchangeServer.h"
#include "RootViewController.h"
#include "UIKit/TabBarController.h"
#include "UIKit/UITest.h"
#include "UIKit/RemoteNotifications.h"
#include "YRKApnsPushModule.h"
#include "YRKAppContext.h"
#include "YRKMarketReplyClasses.h"
#include "SMLog.h"
#include "YRKChannelLog.h"
#include "YRKProjectContext.h"
#include "YRKWebSocketModule.h"
#include "YRKUIThemeManger.h"
#include "YRKURLCacheManager.h"
#include "YRKVenderLoginManager.h"
#include "YRKWKDataProvider.h"
#include "YRKWatchRequestChannel.h"
#include "YRKWelcomeView.h"

namespace yrk {
namespace YrkAppDelegate_test {

using quillon::peers::DispatchServer;
using quillon::peers::MarketServer;
using test::NotificationCounter;

constexpr char kHost[] = "reach.test";
constexpr char kFirstLaunchKey[] = "kAppFirstLaunch";

// Runs what is due now: the main loop, delayed dispatch and the tracked queues.
void idleMainQueue() { fnd::RunLoop::main().runUntilIdle(); }

// Every call the delegate makes on the features, in order.
struct CallLog {
  std::vector<std::string> calls;
  size_t count(const std::string& name) const {
    size_t n = 0;
    for (const auto& c : calls) n += c == name;
    return n;
  }
};

class RecordingPrompts : public YrkStartPrompts {
 public:
  explicit RecordingPrompts(std::shared_ptr<CallLog> log) : log_(std::move(log)) {}
  void appStoreGradeWithType(const std::string& type) override { log_->calls.push_back("grade:" + type); }
  void checkUpgrade() override { log_->calls.push_back("upgrade"); }
  void evaluateStartNotice(int32_t flag, bool&) override { log_->calls.push_back("notice:" + std::to_string(flag)); }

 private:
  std::shared_ptr<CallLog> log_;
};

class RecordingFeatures : public YrkAppFeatures {
 public:
  explicit RecordingFeatures(std::shared_ptr<CallLog> log) : log_(std::move(log)) {}
  void registerWeibo(const std::string& key) override { log_->calls.push_back("weibo:" + key); }
  void registerWeChat(const std::string& id) override { log_->calls.push_back("wechat:" + id); }
  void initSpeech(const std::string& p) override { log_->calls.push_back("speech:" + p); }
  void createWebSocketModule() override { log_->calls.push_back("webSocketModule"); }
  void createIapBuy() override { log_->calls.push_back("iapBuy"); }
  void setImageCacheMaxAge(double s) override { log_->calls.push_back("imageCacheAge:" + std::to_string(int64_t(s))); }
  void defaultTrend() override { log_->calls.push_back("trend"); }
  void endCountAllDuration() override { log_->calls.push_back("endCount"); }
  void saveLocalAnialysis() override { log_->calls.push_back("saveAnalysis"); }
  void resumeCountWhenBecomeActive() override { log_->calls.push_back("resumeCount"); }
  void startWebSocketService() override { log_->calls.push_back("wsStart"); }
  void endWebSocketService() override { log_->calls.push_back("wsEnd"); }
  void uploadCrashLog() override { log_->calls.push_back("crashLog"); }
  void startLogManagement() override { log_->calls.push_back("logManagement"); }
  void setIsConnectedTradeServer(bool c) override { log_->calls.push_back(c ? "tradeUp" : "tradeDown"); }
  void networkStateChangesaccountAnalysisAutoLogin() override { log_->calls.push_back("analysisLogin"); }
  void saveStockDataToLocal() override { log_->calls.push_back("saveStocks"); }
  void clearLoginInfo() override { log_->calls.push_back("clearLogin"); }
  void requestIndependentAPPInfo() override { log_->calls.push_back("appInfo"); }

 private:
  std::shared_ptr<CallLog> log_;
};

// A page that counts its refreshes.
class CountingPage : public ui::ViewController, public Refreshable {
 public:
  void refreshData(const fnd::Value& data) override { refreshes.push_back(data); }
  // Pages on show ask the project context for the shell's parts (the tab bar at their foot).
  void viewWillAppear(bool animated) override {
    ui::ViewController::viewWillAppear(animated);
    rootSeenOnAppearing = YRKProjectContext::sharedInstance().rootViewController();
  }
  std::vector<fnd::Value> refreshes;
  ui::ViewControllerPtr rootSeenOnAppearing;
};

class OnePagePages : public YrkShellPages {
 public:
  ui::ViewControllerPtr makeRootViewController() override {
    auto bar = std::make_shared<ui::TabBarController>();
    bar->setViewControllers({page});
    return bar;
  }
  std::shared_ptr<CountingPage> page = std::make_shared<CountingPage>();
};

// An opening screen that never goes by itself: tests without a virtual clock post its dismissal.
class QuietOpeningScreen : public YrkOpeningScreen {
 public:
  void showOpenAppView(double, double) override {}
};

// A delegate with no market channel, no project shell and a quiet opening screen; its calls go
// to `log`.
// A push module of the test's own that listens to nothing, and remote notifications without a
// service.
std::shared_ptr<YrkRemotePush> quietPush() {
  YRKApnsPushModule::Options options;
  options.observeNotifications = false;
  options.documentsDirectory = fnd::Sandbox::tmp();
  return std::make_shared<YrkRemotePush>(YRKApnsPushModule::create(std::move(options)),
                                         std::make_shared<ui::RemoteNotifications>());
}

YrkAppDelegate::Options bareOptions(const std::shared_ptr<CallLog>& log) {
  YrkAppDelegate::Options options;
  options.installProjectShell = false;
  options.makeDataManager = [] { return nullptr; };
  options.services.prompts = std::make_shared<RecordingPrompts>(log);
  options.services.features = std::make_shared<RecordingFeatures>(log);
  options.services.openingScreen = std::make_shared<QuietOpeningScreen>();
  options.services.push = quietPush();
  return options;
}

// A launch gives the named-picture loader the bundle's resources and the services below the
// channel log writer their writer; a test leaves both as it found them.
struct KeptImageFolder {
  KeptImageFolder() { gfx::Image::setResourceRoot(""); }
  ~KeptImageFolder() {
    gfx::Image::setResourceRoot(saved);
    gfx::Image::clearNamedCache();
    YRKChannelLog::setWriter(writer);
  }
  std::string saved = gfx::Image::resourceRoot();
  YRKChannelLog::Writer writer = YRKChannelLog::setWriter(nullptr);
};

class AppDelegateTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fnd::Reachability::resetForTesting();
    registerMarketReplyClasses();
    DLUserManagement::sharedDLUserManagement().setSessionId(0);
    YRKAppContext::sharedInstance().setServerModuleSuccessTime(0);
    YrkAppDelegate::setWatchKeepAliveTask(ui::Application::kInvalidBackgroundTask);
    // Not the first launch: the opening screen, not the welcome carousel.
    fnd::UserDefaults::standard().setBool(true, kFirstLaunchKey);
    clock = std::make_unique<fnd::ScopedVirtualClock>();
    ASSERT_TRUE(market.start());
    ASSERT_TRUE(dispatch.start());
    dispatch.setMarketServers({market.address()});
    folder = fnd::fs::joinPath(fnd::Sandbox::tmp(), "appdelegate-" + fnd::uuidString());
    ASSERT_TRUE(fnd::fs::createDirectories(folder));
    dataOptions.msgCenter = DLMsgCenter::create();
    dataOptions.navServers = fnd::Value::array({dispatch.serverEntry()});
    dataOptions.cacheFolder = folder;
    dataOptions.transientProxied = [] { return false; };

    options.settings = YrkAppDelegateSettings::fromConfiguration();
    options.settings->reachabilityHost = kHost;
    options.installProjectShell = false;
    options.services.prompts = std::make_shared<RecordingPrompts>(log);
    options.services.features = features = std::make_shared<RecordingFeatures>(log);
    options.services.push = quietPush();
    options.makeDataManager = [this] {
      manager = DLDataManagement::create(dataOptions);
      std::weak_ptr<DLDataManagement> weak = manager;
      DLMsgCenterModuleBase::setDefaultMarketConnectionProbe([weak] {
        auto m = weak.lock();
        return m && m->isConnectedMarketServer();
      });
      return manager;
    };
  }

  void TearDown() override {
    delegate.reset();
    app.reset();
    // Code may still hold the manager: it must not reconnect to the servers stopped below.
    if (manager) manager->retire();
    manager.reset();
    DLMsgCenterModuleBase::setDefaultMarketConnectionProbe(nullptr);
    idle();
    market.stop();
    dispatch.stop();
    clock.reset();
    fnd::Reachability::resetForTesting();
    YrkAppDelegate::setWatchKeepAliveTask(ui::Application::kInvalidBackgroundTask);
  }

  void launch(const fnd::Value& launchOptions = fnd::Value()) {
    app = std::make_unique<ui::Application>();
    delegate = YrkAppDelegate::create(options);
    app->setDelegate(delegate.get());
    ASSERT_TRUE(app->launch(launchOptions));
  }

  static void idle() { idleMainQueue(); }

  // Moves the virtual clock step by step; everything due on the way runs at its time.
  void advance(double seconds) {
    clock->clock().advanceStepwise(seconds);
    idle();
  }

  // Waits for the n-th connection announcement and for the channel to mark itself connected
  // (0.1 s later on the clock, planned on the socket thread: moved in small steps).
  // Waits for the n-th connection. `retries`: a reconnection whose first attempt fails on a
  // loaded machine is tried again on a timer, so the clock moves on (a little at a time, at most
  // 10 s) while it is awaited.
  bool connect(size_t n, bool retries = false) {
    double waited = 0;
    const auto connectedOrRetry = [&] {
      if (connected.count() >= n) return true;
      if (retries && waited < 10.0) {
        clock->clock().advance(0.05);
        waited += 0.05;
      }
      return false;
    };
    if (!test::waitUntil(connectedOrRetry)) return false;
    return test::waitForConnection(clock->clock(), [&] { return manager->isConnectedMarketServer(); });
  }

  static double referenceNow() { return fnd::Clock::wall() - fnd::Date::kReferenceDateOffset; }

  KeptImageFolder imageFolder;
  std::unique_ptr<fnd::ScopedVirtualClock> clock;
  MarketServer market;
  DispatchServer dispatch;
  std::string folder;
  DLDataManagementOptions dataOptions;
  std::shared_ptr<DLDataManagement> manager;
  std::shared_ptr<CallLog> log = std::make_shared<CallLog>();
  std::shared_ptr<RecordingFeatures> features;
  YrkAppDelegate::Options options;
  std::unique_ptr<ui::Application> app;
  std::shared_ptr<YrkAppDelegate> delegate;
  NotificationCounter connected{kDLDataManagementDidConnectToMarketServer};
  NotificationCounter initSuccess{kAppInitSuccessNotification};
  NotificationCounter errorTip{kNetworkErrNotif};
};

// ---- launch and start flags ----

TEST_F(AppDelegateTest, LaunchBuildsTheWindowConnectsAndRunsTheStartWorkOnce) {
  launch();
  ASSERT_TRUE(delegate->window());
  EXPECT_EQ(app->keyWindow(), delegate->window());
  EXPECT_EQ(ui::rootViewController(*delegate->window()), delegate->sideMenuController());
  auto bar = std::dynamic_pointer_cast<RootViewController>(delegate->rootViewController());
  ASSERT_TRUE(bar);
  EXPECT_EQ(bar->selectedTabBarIndex(), 4u);
  EXPECT_EQ(app->statusBarStyle(), ui::StatusBarStyle::LightContent);
  EXPECT_EQ(delegate->netWorkStatus(), -1);
  // Pictures by name come from the bundle: a themed chart marker the resources ship is found.
  EXPECT_EQ(gfx::Image::resourceRoot(), fnd::Bundle::main().resourcePath());
  EXPECT_FALSE(ThemeManager::theme_imageNamed("kline_d_buy").isNull());
  // The outside clients, the application-wide services (the WebSocket client among them), the
  // start count, the image cache and the speech client, in that order.
  std::vector<std::string> launchCalls;
  for (const auto& call : log->calls) {
    for (const char* prefix : {"weibo:", "wechat:", "webSocketModule", "iapBuy", "grade:", "logManagement", "imageCacheAge:", "speech:"}) {
      if (call.rfind(prefix, 0) == 0) launchCalls.push_back(call);
    }
  }
  EXPECT_EQ(launchCalls, (std::vector<std::string>{"weibo:7140286913", "wechat:wx3e81c0f7a2d5b194", "webSocketModule",
                                                   "iapBuy", "grade:Start", "logManagement", "imageCacheAge:86400",
                                                   "speech:appid=b3e1a84f"}));

  // The market channel comes up from the dispatch server's answer: flag 0x01.
  ASSERT_TRUE(connect(1));
  EXPECT_EQ(delegate->updateFlag(), 0x01);
  EXPECT_EQ(initSuccess.count(), 0u);
  // The opening screen goes after 2 s (and its 0.2 s fade): 17, and the start work runs.
  advance(2.3);
  EXPECT_EQ(delegate->updateFlag(), 17);
  EXPECT_EQ(initSuccess.count(), 1u);
  EXPECT_EQ(log->count("upgrade"), 1u);
  EXPECT_EQ(log->count("trend"), 1u);
  EXPECT_FALSE(delegate->needUpdate());

  // The crash log goes up 15 s after the connection.
  EXPECT_EQ(log->count("crashLog"), 0u);
  advance(13.5);
  EXPECT_EQ(log->count("crashLog"), 1u);

  // A later connection re-enters 17 without running the work again.
  // (A loaded machine may see the channel reconnect on its own while the clock runs ahead.)
  const size_t connections = connected.count();
  market.closeConnections();
  ASSERT_TRUE(connect(connections + 1, true));
  idle();
  EXPECT_EQ(delegate->updateFlag(), 17);
  EXPECT_EQ(initSuccess.count(), 1u);
  EXPECT_EQ(log->count("upgrade"), 1u);
  // One notice when the opening screen went, one for each connection after it.
  EXPECT_EQ(log->count("notice:17"), connected.count());

  // The second logger takes the lines of the services below it, and the remote notifications.
  YRKChannelLog::write(kYRKWebSocketModuleLogChannel, "probe()", 7, "subscribed");
  delegate->didReceiveRemoteNotification(*app, fnd::Value::dictionary({{"aps", fnd::Value::dictionary({{"badge", 1}})}}));
  const std::string channelLog = fnd::fs::readText(SMLogFilePath(kYRKWebSocketModuleLogChannel)).value_or("");
  EXPECT_NE(channelLog.find("#probe()#Line:7\r\nsubscribed\n"), std::string::npos) << channelLog;
  EXPECT_NE(channelLog.find("\r\nremote notification: {\"aps\":{\"badge\":1}}\n"), std::string::npos) << channelLog;
}

TEST(AppDelegateStartFlags, EitherOrderRunsTheStartWorkExactlyOnce) {
  KeptImageFolder imageFolder;
  struct Case {
    const char* name;
    std::vector<char> steps;  // 'c' market connected, 'w' welcome view / opening screen gone
    std::vector<int32_t> flags;
  };
  const Case cases[] = {
      {"connect first", {'c', 'w'}, {0x01, 17}},
      {"dismiss first", {'w', 'c'}, {0x10, 17}},
      {"repeats", {'w', 'w', 'c', 'c', 'w'}, {0x10, 0x10, 17, 17, 17}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto log = std::make_shared<CallLog>();
    auto delegate = YrkAppDelegate::create(bareOptions(log));
    NotificationCounter initSuccess{kAppInitSuccessNotification};
    // Posts the steps (the dismissal under `dismissal`), answering the flags after each.
    auto play = [&](const char* dismissal) {
      std::vector<int32_t> flags;
      for (char step : c.steps) {
        fnd::NotificationCenter::defaultCenter().post(step == 'c' ? "DLDataManagementDidConnectToMarketServer" : dismissal);
        flags.push_back(delegate->updateFlag());
      }
      return flags;
    };
    // Not launched: no observers yet, so nothing moves.
    EXPECT_EQ(play(kYRKAdvertisementView109DismissNotification), std::vector<int32_t>(c.steps.size(), 0));
    ui::Application app;
    app.setDelegate(delegate.get());
    ASSERT_TRUE(app.launch());
    const std::vector<int32_t> flags = play(kYRKWelcomeViewDismissNotification);
    EXPECT_EQ(flags, c.flags);
    EXPECT_EQ(initSuccess.count(), 1u);
    EXPECT_EQ(log->count("upgrade"), 1u);
    EXPECT_EQ(log->count("trend"), 1u);
  }
}

TEST(AppDelegateLaunch, RemoteNotificationPayloadOrBadgeDecideWhatThePushModuleIsTold) {
  KeptImageFolder imageFolder;
  struct Case {
    const char* name;
    fnd::Value launchOptions;
    int64_t badge;
    int64_t state;
    bool keepsPayload;
    bool fetchHistory;
  };
  const fnd::Value payload = fnd::Value::dictionary({{"aps", fnd::Value::dictionary({{"alert", "hi"}})}});
  const Case cases[] = {
      {"payload", fnd::Value::dictionary({{"UIApplicationLaunchOptionsRemoteNotificationKey", payload}}), 3, 2, true, false},
      {"badge only", fnd::Value(), 3, 0, false, true},
      {"neither", fnd::Value(), 0, 0, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto delegate = YrkAppDelegate::create(bareOptions(std::make_shared<CallLog>()));
    ui::Application app;
    app.setApplicationIconBadgeNumber(c.badge);
    app.setDelegate(delegate.get());
    ASSERT_TRUE(app.launch(c.launchOptions));
    auto& push = delegate->services().push->module();
    EXPECT_EQ(push.state(), c.state);
    EXPECT_EQ(push.pushInfo().isDictionary(), c.keepsPayload);
    EXPECT_EQ(push.needFetchHistoryPush(), c.fetchHistory);
    EXPECT_EQ(app.applicationIconBadgeNumber(), 0);
  }
}

TEST(AppDelegateLaunch, OutsideClientIdentifiersComeFromTheSettings) {
  KeptImageFolder imageFolder;
  struct Case {
    const char* name;
    const char* weiboDefault;  // user default "WeiboAppKey" (nullptr: none)
    std::vector<std::string> calls;
  };
  const Case cases[] = {
      // Config/ServerConfig.plist holds the identifiers.
      {"configured", nullptr, {"weibo:7140286913", "wechat:wx3e81c0f7a2d5b194", "speech:appid=b3e1a84f"}},
      // A user default wins over the configuration.
      {"user default", "1234", {"weibo:1234", "wechat:wx3e81c0f7a2d5b194", "speech:appid=b3e1a84f"}},
  };
  auto& defaults = fnd::UserDefaults::standard();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.weiboDefault) defaults.setObject(fnd::Value(c.weiboDefault), YrkAppDelegateSettings::kWeiboAppKey);
    auto log = std::make_shared<CallLog>();
    auto delegate = YrkAppDelegate::create(bareOptions(log));
    ui::Application app;
    app.setDelegate(delegate.get());
    ASSERT_TRUE(app.launch());
    std::vector<std::string> calls;
    for (const auto& call : log->calls) {
      if (call.rfind("weibo:", 0) == 0 || call.rfind("wechat:", 0) == 0 || call.rfind("speech:", 0) == 0) {
        calls.push_back(call);
      }
    }
    EXPECT_EQ(calls, c.calls);
    defaults.removeObjectForKey(YrkAppDelegateSettings::kWeiboAppKey);
  }

  // Without identifiers the clients stay off; without a host the monitor watches the interfaces.
  auto log = std::make_shared<CallLog>();
  auto options = bareOptions(log);
  options.settings = YrkAppDelegateSettings{};
  auto delegate = YrkAppDelegate::create(options);
  ui::Application app;
  app.setDelegate(delegate.get());
  ASSERT_TRUE(app.launch());
  for (const auto& call : log->calls) {
    EXPECT_NE(call.rfind("weibo:", 0), 0u) << call;
    EXPECT_NE(call.rfind("wechat:", 0), 0u) << call;
    EXPECT_NE(call.rfind("speech:", 0), 0u) << call;
  }
  ASSERT_TRUE(delegate->hostReach());
}

TEST(AppDelegateLaunch, TheWelcomeShowsOnTheFirstLaunchOnlyAndItsCloseEndsTheOpeningScreen) {
  KeptImageFolder imageFolder;
  fnd::ScopedVirtualClock clock;
  fnd::UserDefaults::standard().removeObjectForKey(kFirstLaunchKey);
  for (int run : {1, 2}) {
    SCOPED_TRACE(run == 1 ? "first launch" : "second launch");
    auto options = bareOptions(std::make_shared<CallLog>());
    options.services.openingScreen = std::make_shared<YrkOpeningScreen>();
    auto delegate = YrkAppDelegate::create(options);
    ui::Application app;
    app.setDelegate(delegate.get());
    ASSERT_TRUE(app.launch());
    std::shared_ptr<YRKWelcomeView> welcome;
    for (const auto& view : delegate->window()->subviews()) {
      if (auto w = std::dynamic_pointer_cast<YRKWelcomeView>(view)) welcome = w;
    }
    ui::test::Driver driver(&app);
    driver.advance(5.0);
    if (run == 1) {
      ASSERT_TRUE(welcome);
      // No opening-screen timer runs: the flags wait for the person to close the welcome.
      EXPECT_EQ(delegate->updateFlag(), 0);
      welcome->close();
      driver.advance(1.0);
      EXPECT_EQ(welcome->superview(), nullptr);
    } else {
      EXPECT_FALSE(welcome);
    }
    EXPECT_EQ(delegate->updateFlag(), YrkAppDelegate::kFlagOpeningScreenGone);
    app.setDelegate(nullptr);
  }
}

// The image cache's age the launch sets is the one the URL image cache keeps pictures for.
TEST(AppDelegateFeatures, TheImageCacheAgeReachesTheUrlImageCache) {
  YrkAppFeatures features;
  auto& cache = YRKURLCacheManager::sharedInstance();
  const double savedAge = cache.diskCacheMaxAge();
  features.setImageCacheMaxAge(86400);
  EXPECT_EQ(cache.diskCacheMaxAge(), 86400);
  cache.setDiskCacheMaxAge(savedAge);
}

// The log records carry the application context's facts, and the crash log goes to the
// object-store uploader (kept while that uploader has no settings).
TEST(AppDelegateFeatures, TheLogManagerWritesTheContextsFactsAndHandsItsCrashLogToTheUploader) {
  CMLogManagement manager(fnd::Sandbox::root() + "/log-" + fnd::uuidString());
  AliOSSAPIHelper uploader;
  uploader.setSettings({});
  YrkAppFeatures::connectLogManagement(manager, uploader);
  const YRKAppContext& context = YRKAppContext::sharedInstance();
  ASSERT_FALSE(context.channelNo().empty());
  const fnd::Value record = manager.logRecord("x");
  EXPECT_EQ(record["ChannelId"].stringValue(), context.channelNo());
  EXPECT_EQ(record["platform"].stringValue(), context.terminalId());
  EXPECT_EQ(record["appVersion"].stringValue(), context.currentVersionNum());
  manager.setCrashLogUploader({});
}

TEST(AppDelegateLaunch, DeviceTokenLosesItsBracketsAndBlanks) {
  KeptImageFolder imageFolder;
  class TokenPush : public YrkRemotePush {
   public:
    TokenPush() : YrkRemotePush(nullptr, std::make_shared<ui::RemoteNotifications>()) {}
    void updateDeviceToken(const std::string& t) override { token = t; }
    std::string token;
  };
  YrkAppDelegate::Options options;
  auto push = std::make_shared<TokenPush>();
  options.services.push = push;
  auto delegate = YrkAppDelegate::create(options);
  NotificationCounter registered{kAPNSRegisterSuccessNotification};
  delegate->didRegisterForRemoteNotificationsWithDeviceToken("<0a1b2c3d 4e5f6071 8293a4b5>");
  EXPECT_EQ(push->token, "0a1b2c3d4e5f60718293a4b5");
  EXPECT_EQ(registered.count(), 1u);
}

// ---- network status ----

TEST_F(AppDelegateTest, FirstReportArmsTheErrorTipWhichAConnectionOrAReachableReportCancels) {
  // No dispatch server answers: the market channel stays down.
  dispatch.stop();
  launch();
  // The monitor starts 3 s after launch and reports once: not reachable.
  fnd::Reachability::setHostStatusOverride(kHost, fnd::NetworkStatus::NotReachable);
  advance(2.9);
  EXPECT_EQ(delegate->netWorkStatus(), -1);
  advance(0.2);
  EXPECT_EQ(delegate->netWorkStatus(), 0);
  EXPECT_TRUE(delegate->errorTipPending());
  // The report came at 3.0 s: the tip goes at 8.0 s.
  advance(4.8);
  EXPECT_EQ(errorTip.count(), 0u);
  advance(0.2);
  ASSERT_EQ(errorTip.count(), 1u);

  // Not reachable again after the debounce: armed again; a reachable report cancels it.
  advance(5.1);
  delegate->setNetWorkStatus(0);
  EXPECT_TRUE(delegate->errorTipPending());
  advance(1.0);
  delegate->setNetWorkStatus(1);
  EXPECT_FALSE(delegate->errorTipPending());
  advance(10.0);
  EXPECT_EQ(errorTip.count(), 1u);

  // A market connection cancels an armed tip as well.
  advance(5.1);
  delegate->setNetWorkStatus(0);
  delegate->handleConnectToMarketServer();
  advance(10.0);
  EXPECT_EQ(errorTip.count(), 1u);
}

TEST_F(AppDelegateTest, TheTipCarriesTheErrorText) {
  auto delegateOnly = YrkAppDelegate::create([] {
    YrkAppDelegate::Options o;
    o.installProjectShell = false;
    o.services.push = quietPush();
    return o;
  }());
  fnd::Value info;
  auto token = fnd::NotificationCenter::defaultCenter().addObserverForName(
      kNetworkErrNotif, nullptr, [&](const fnd::Notification& n) { info = n.userInfo; });
  delegateOnly->setNetWorkStatus(0);
  advance(5.1);
  fnd::NotificationCenter::defaultCenter().removeObserver(token);
  EXPECT_EQ(info["errInfo"].stringValue(), "网络异常，请检查您的网络！");
}

TEST_F(AppDelegateTest, SameStatusWithinFiveSecondsIsIgnoredAndHandledAgainAfter) {
  launch();
  ASSERT_TRUE(connect(1));
  delegate->setNetWorkStatus(1);  // first report
  const double first = delegate->netWorkChangeInterval();
  struct Step {
    double wait;
    int32_t status;
    bool accepted;
  };
  const Step steps[] = {{1.0, 1, false}, {3.9, 1, false}, {0.2, 1, true}, {0.5, 0, true}, {0.5, 0, false}, {0.5, 1, true}};
  double last = first;
  for (const Step& s : steps) {
    advance(s.wait);
    delegate->setNetWorkStatus(s.status);
    const bool accepted = delegate->netWorkChangeInterval() != last;
    EXPECT_EQ(accepted, s.accepted) << "status " << s.status << " after " << s.wait << " s";
    last = delegate->netWorkChangeInterval();
  }
  EXPECT_EQ(log->count("tradeDown"), 1u);
}

TEST_F(AppDelegateTest, NetworkReturnRebuildsTheChannelUnlessADispatchAnswerCameWithinThreeSeconds) {
  launch();
  ASSERT_TRUE(connect(1));
  delegate->setNetWorkStatus(1);
  advance(1.0);
  delegate->setNetWorkStatus(0);
  EXPECT_EQ(delegate->serverModuleSuccessTime(), 0);

  // A dispatch answer 1 s ago: the return leaves the channel up and only clears that time.
  delegate->setServerModuleSuccessTime(referenceNow() - 1.0);
  const size_t answers = dispatch.requestCount();
  advance(1.0);
  delegate->setNetWorkStatus(1);
  idle();
  EXPECT_TRUE(manager->isConnectedMarketServer());
  EXPECT_EQ(delegate->serverModuleSuccessTime(), 0);
  // Not rebuilt: no new dispatch request. (The connection count is no measure: on a loaded
  // machine the channel may reconnect on its own, to the same server.)
  EXPECT_EQ(dispatch.requestCount(), answers);

  // The next return rebuilds from the dispatch server and connects again.
  advance(1.0);
  delegate->setNetWorkStatus(0);
  advance(1.0);
  const size_t connections = connected.count();
  delegate->setNetWorkStatus(1);
  EXPECT_FALSE(manager->isConnectedMarketServer());
  ASSERT_TRUE(connect(connections + 1));
  EXPECT_GT(dispatch.requestCount(), answers);
}

TEST_F(AppDelegateTest, NetworkReturnLogsOutTradeSessionsSoTheyLogInAgain) {
  launch();
  delegate->setNetWorkStatus(0);
  manager->yrkTradeDataManagement().setLoginStatus(2);
  manager->yrkWTAccountAnalysisDataManagement().setLoginStatus(2);
  NotificationCounter autoLogin{kNetChangedTradeAutoLogin};
  advance(1.0);
  delegate->setNetWorkStatus(1);
  EXPECT_EQ(manager->yrkTradeDataManagement().loginStatus(), 0);
  EXPECT_EQ(manager->yrkWTAccountAnalysisDataManagement().loginStatus(), 0);
  EXPECT_EQ(autoLogin.count(), 1u);
  EXPECT_EQ(log->count("analysisLogin"), 1u);
}

TEST_F(AppDelegateTest, ReportsOfOtherMonitorsAreIgnored) {
  launch();
  advance(3.0);
  ASSERT_EQ(delegate->netWorkStatus(), 1);
  const double accepted = delegate->netWorkChangeInterval();
  auto other = fnd::Reachability::reachabilityWithHostName("other.test");
  ASSERT_TRUE(other->startNotifier());
  advance(6.0);
  fnd::Reachability::setHostStatusOverride("other.test", fnd::NetworkStatus::NotReachable);
  EXPECT_EQ(delegate->netWorkStatus(), 1);
  EXPECT_EQ(delegate->netWorkChangeInterval(), accepted);
  other->stopNotifier();
}

// ---- background and life cycle ----

TEST_F(AppDelegateTest, BackgroundWithoutATaskDisconnectsAndForegroundReconnects) {
  launch();
  ASSERT_TRUE(connect(1));
  app->enterBackground();
  EXPECT_FALSE(manager->isConnectedMarketServer());
  for (const char* call : {"saveStocks", "clearLogin", "endCount", "saveAnalysis", "wsEnd"}) {
    EXPECT_EQ(log->count(call), 1u) << call;
  }
  app->enterForeground();
  EXPECT_EQ(log->count("wsStart"), 1u);
  ASSERT_TRUE(connect(2));
}

TEST_F(AppDelegateTest, ARunningTaskKeepsTheChannelAcrossBackgroundAndForeground) {
  enum class Task { Delegate, WatchKeepAlive };
  for (Task task : {Task::Delegate, Task::WatchKeepAlive}) {
    SCOPED_TRACE(task == Task::Delegate ? "delegate task" : "watch keep-alive task");
    log->calls.clear();
    if (!delegate) launch();
    ASSERT_TRUE(connect(1));
    if (task == Task::Delegate) {
      delegate->beginBackgroundTaskWithExpirationHandler();
      EXPECT_NE(delegate->otherTask(), ui::Application::kInvalidBackgroundTask);
    } else {
      YrkAppDelegate::setWatchKeepAliveTask(app->beginBackgroundTask());
    }
    app->enterBackground();
    EXPECT_TRUE(manager->isConnectedMarketServer());
    EXPECT_EQ(log->count("wsEnd"), 0u);
    app->enterForeground();
    EXPECT_EQ(log->count("wsStart"), 0u);
    idle();
    EXPECT_EQ(connected.count(), 1u);
    delegate->endBackgroundTask();
    app->endBackgroundTask(YrkAppDelegate::watchKeepAliveTask());
    YrkAppDelegate::setWatchKeepAliveTask(ui::Application::kInvalidBackgroundTask);
    EXPECT_EQ(app->backgroundTaskCount(), 0u);
  }
}

// The person leaves for WeChat to authorise a login: the vendor login keeps this delegate's task
// meanwhile, so the channel the vendor login then goes over is still connected when they come
// back; their answer ends the task.
TEST_F(AppDelegateTest, AVendorAuthorisationKeepsTheChannelWhileThePersonIsInWeChat) {
  quillon::peers::AccountService service{{"Qk7#m2Lp9vX4t8Za", nullptr, nullptr, {}, nullptr, {}}};
  quillon::peers::AccountWebServer kits{service};
  ASSERT_TRUE(kits.start());
  kits.setWeChatMode(quillon::peers::AccountWebServer::KitMode::NoAnswer);
  struct KitScope {
    std::string id = sdk::WXApi::registeredAppId();
    std::string server = sdk::WXApi::applicationServer();
    ~KitScope() {
      sdk::WXApi::registerApp(id);
      sdk::WXApi::setApplicationServer(server);
    }
  } kitScope;
  sdk::WXApi::registerApp("wxtest0001");
  sdk::WXApi::setApplicationServer(kits.baseUrl());
  launch();
  ASSERT_TRUE(connect(1));

  auto vendor = YRKVenderLoginManager::create();
  int answers = 0;
  vendor->doWechatLoginWithCtrl(nullptr, [&](const auto&, const std::optional<std::string>& message) {
    ++answers;
    EXPECT_FALSE(message);
  });
  EXPECT_TRUE(delegate->backgroundTaskRunning());
  ASSERT_TRUE(test::waitUntil([&] { return !kits.requests().empty(); }));
  app->enterBackground();
  EXPECT_TRUE(manager->isConnectedMarketServer());
  EXPECT_EQ(log->count("wsEnd"), 0u);

  // Back with the grant, as the URL handler hands it over.
  app->enterForeground();
  auto grant = std::make_shared<sdk::SendAuthResp>();
  grant->code = "code-1";
  grant->state = kWeixinLoginState;
  fnd::NotificationCenter::defaultCenter().post(
      "NotifyWeixinLogined", nullptr,
      fnd::Value::dictionary({{"weixinLoginData", fnd::Value(std::static_pointer_cast<fnd::Object>(grant))}}));
  EXPECT_EQ(answers, 1);
  EXPECT_FALSE(delegate->backgroundTaskRunning());
  EXPECT_EQ(app->backgroundTaskCount(), 0u);
  idle();
  EXPECT_EQ(connected.count(), 1u) << "the channel was never dropped";
}

TEST_F(AppDelegateTest, AWatchRequestWhileTheChannelIsDownStartsTheKeepAliveTaskAndIsAnsweredOnReconnection) {
  using quillon::peers::SimExchange;
  const int64_t at = SimExchange::beijingTime(2024, 3, 13, 10, 15);
  quillon::peers::SimExchangeServer::install(market, std::make_shared<SimExchange>(), [at] { return at; });
  YRKWKDataProvider::Options watchOptions;
  watchOptions.addOperationItem = [](int64_t) {};
  watchOptions.endBackgroundTask = [this](uint64_t task) {
    fnd::DispatchQueue::mainQueue().async([this, task] { app->endBackgroundTask(task); });
  };
  options.watchProvider = YRKWKDataProvider::create(watchOptions);
  launch();
  ASSERT_TRUE(connect(1));
  app->enterBackground();
  ASSERT_FALSE(manager->isConnectedMarketServer());

  YRKWatchRequestChannelStandIn watch([this](const fnd::Value& request, YRKWatchRequestChannelStandIn::Reply reply) {
    delegate->handleWatchKitExtensionRequest(*app, request, std::move(reply));
  });
  size_t first = watch.send(fnd::Value::dictionary({{"ActionType", "requestMinuteLine"}, {"StockCode", "SH600102"}}));
  const uint64_t keepAlive = YrkAppDelegate::watchKeepAliveTask();
  EXPECT_NE(keepAlive, ui::Application::kInvalidBackgroundTask);
  EXPECT_EQ(app->backgroundTaskCount(), 2u);  // keep-alive and the request's own task
  // The foreground steps reconnected the channel although the keep-alive task runs.
  ASSERT_TRUE(connect(2));
  ASSERT_TRUE(test::waitUntil([&] { return !watch.reply(first).isAbsent(); }));
  EXPECT_FALSE(watch.reply(first)["item"]["data"].items().empty());
  ASSERT_TRUE(test::waitUntil([&] { return app->backgroundTaskCount() == 1u; }));

  // A second request finds the channel up: no second keep-alive task.
  size_t second = watch.send(fnd::Value::dictionary({{"ActionType", "SendUserOperationAnalysis"}, {"FunCode", "Open"}}));
  EXPECT_EQ(YrkAppDelegate::watchKeepAliveTask(), keepAlive);
  EXPECT_EQ(watch.reply(second), fnd::Value::dictionary());
  ASSERT_TRUE(test::waitUntil([&] { return app->backgroundTaskCount() == 1u; }));

  // Only its expiry ends the keep-alive task, dropping the channel.
  app->expireBackgroundTasks();
  EXPECT_FALSE(manager->isConnectedMarketServer());
  EXPECT_EQ(YrkAppDelegate::watchKeepAliveTask(), ui::Application::kInvalidBackgroundTask);
  EXPECT_EQ(app->backgroundTaskCount(), 0u);
  EXPECT_EQ(watch.doubleReplies(), 0u);
}

TEST_F(AppDelegateTest, AnExpiredTaskDropsTheChannelAndRunsItsHandlerOnce) {
  launch();
  ASSERT_TRUE(connect(1));
  int handled = 0;
  delegate->beginBackgroundTaskWithExpirationHandler([&] { ++handled; });
  // Beginning again ends the first task: one task runs.
  delegate->beginBackgroundTaskWithExpirationHandler([&] { ++handled; });
  EXPECT_EQ(app->backgroundTaskCount(), 1u);
  app->enterBackground();
  EXPECT_TRUE(manager->isConnectedMarketServer());
  app->expireBackgroundTasks();
  EXPECT_EQ(handled, 1);
  EXPECT_FALSE(manager->isConnectedMarketServer());
  EXPECT_EQ(delegate->otherTask(), ui::Application::kInvalidBackgroundTask);
  EXPECT_EQ(app->backgroundTaskCount(), 0u);
}

TEST_F(AppDelegateTest, MemoryWarningChangesNothing) {
  launch();
  ASSERT_TRUE(connect(1));
  advance(2.3);
  ASSERT_EQ(delegate->updateFlag(), 17);
  const auto calls = log->calls;
  app->simulateMemoryWarning();
  idle();
  EXPECT_EQ(delegate->updateFlag(), 17);
  EXPECT_TRUE(manager->isConnectedMarketServer());
  EXPECT_EQ(log->calls, calls);
  EXPECT_EQ(ui::rootViewController(*delegate->window()), delegate->sideMenuController());
}

TEST_F(AppDelegateTest, ClosingRunsResignBackgroundAndTerminateInOrderAndActiveRefreshesTheVisiblePage) {
  auto pages = std::make_shared<OnePagePages>();
  options.services.pages = pages;
  options.installProjectShell = true;
  launch();
  EXPECT_EQ(YRKProjectContext::sharedInstance().currentVisibleViewControler(), pages->page);
  EXPECT_EQ(pages->page->rootSeenOnAppearing, delegate->rootViewController());
  ASSERT_EQ(pages->page->refreshes.size(), 1u);
  EXPECT_EQ(pages->page->refreshes[0], fnd::Value(false));
  EXPECT_EQ(log->count("appInfo"), 1u);
  EXPECT_EQ(log->count("resumeCount"), 1u);

  // A widget URL runs the application's own grammar; another scheme is not taken.
  EXPECT_TRUE(app->handleOpenURL("yrktovra://params?WidgetType=1&WidgetCode=SH600000", ""));
  EXPECT_FALSE(app->handleOpenURL("evil://params?WidgetType=1&WidgetCode=SH600000", ""));
  EXPECT_EQ(delegate->openedURLs(), (std::vector<std::string>{"yrktovra://params?WidgetType=1&WidgetCode=SH600000",
                                                              "evil://params?WidgetType=1&WidgetCode=SH600000"}));

  log->calls.clear();
  app->enterBackground();
  app->terminate();
  const std::vector<std::string> expected = {"saveStocks", "clearLogin", "endCount", "saveAnalysis",
                                             "wsEnd",      "endCount",   "saveAnalysis"};
  EXPECT_EQ(log->calls, expected);
  // Gone with the delegate: the project context falls back to its stand-in shell.
  delegate.reset();
  EXPECT_EQ(YRKProjectContext::sharedInstance().rootViewController(), nullptr);
}

}  // namespace YrkAppDelegate_test
}  // namespace yrk
