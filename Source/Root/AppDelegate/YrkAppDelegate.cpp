/*
 * Runs the application's start, its reactions to platform events, and the upkeep of its market
 * connection. Launch builds the window and pages, registers the outside clients, sets up the data
 * manager and starts a delayed reachability monitor; later events arrive as platform calls,
 * notifications or main-queue timers. Two start events set bits in updateFlag_, and the start work
 * runs when they add up to kFlagsReady. Network reports go through setNetWorkStatus, which warns
 * of a loss or rebuilds the market channel. Background tasks decide whether entering the
 * background drops that channel. Queued and registered callbacks hold the delegate weakly, so they
 * do nothing to it once it is gone.
 */
#include "YrkAppDelegate.h"

#include <atomic>
#include <utility>

#include "CMLogMessage.h"
#include "Customizer.h"
#include "DLDataManagement.h"
#include "DLMsgCenterModuleBase.h"
#include "DLUserManagement.h"
#include "Foundation/Bundle.h"
#include "Foundation/Clock.h"
#include "Foundation/Date.h"
#include "Foundation/Dispatch.h"
#include "Foundation/Json.h"
#include "Foundation/NotificationCenter.h"
#include "Foundation/Thread.h"
#include "Foundation/UserDefaults.h"
#include "Graphics/Image.h"
#include "SMLog.h"
#include "SMSideMenuController.h"
#include "SystemInfoFunc.h"
#include "UIKit/Window.h"
#include "YRKAppContext.h"
#include "YRKChannelLog.h"
#include "YRKProjectContext.h"
#include "YRKVenderLoginManager.h"
#include "YRKWKDataProvider.h"
#include "YRKWebSocketModule.h"
#include "YrkAppUrlHandler.h"

namespace yrk {

namespace yrk_app_delegate_detail {

// Seconds since the platform's reference date, on the installed clock.
double referenceNow() { return fnd::Clock::wall() - fnd::Date::kReferenceDateOffset; }

// A setting: the user default when one is set, else the server configuration's value.
std::string setting(const char* key, const fnd::Value& config) {
  // An empty stored text counts as not set, so a blank user default falls through to the server
  // configuration instead of hiding it.
  if (auto text = fnd::UserDefaults::standard().stringForKey(key); text && !text->empty()) return *text;
  return config[key].stringValue();
}

// One id for the whole process, reached through the static accessors, so it does not depend on
// which delegate started the task. kInvalidBackgroundTask means that no keep-alive runs.
std::atomic<uint64_t> g_watchKeepAliveTask{ui::Application::kInvalidBackgroundTask};

}  // namespace yrk_app_delegate_detail

YrkAppDelegateSettings YrkAppDelegateSettings::fromConfiguration() {
  using yrk_app_delegate_detail::setting;
  // Read once, so the four settings come from the same configuration value. The order in the
  // braces below must follow the order of the struct's fields.
  const fnd::Value config = YRKServerConfig();
  return {setting(kWeiboAppKey, config), setting(kWeChatAppId, config), setting(kSpeechAppId, config),
          setting(kReachabilityHost, config)};
}

std::shared_ptr<YrkAppDelegate> YrkAppDelegate::create() { return create(Options()); }

std::shared_ptr<YrkAppDelegate> YrkAppDelegate::create(Options options) {
  // The delegate has to be owned by a shared_ptr from the start, because sharedAs and
  // shared_from_this are used throughout to make the weak references for callbacks.
  return std::make_shared<YrkAppDelegate>(PrivateTag{}, std::move(options));
}

// settings_ is filled from options_, not from the moved-from parameter, so options_ must stay
// declared before settings_ in the class. Settings given in the options replace the configured
// ones as a whole; the two are not merged field by field.
YrkAppDelegate::YrkAppDelegate(PrivateTag, Options options)
    : options_(std::move(options)),
      settings_(options_.settings ? *options_.settings : YrkAppDelegateSettings::fromConfiguration()) {
  // Services left null get their default here, which is why the other methods use these pointers
  // without checking them.
  auto& s = options_.services;
  if (!s.prompts) s.prompts = std::make_shared<YrkStartPrompts>();
  if (!s.openingScreen) s.openingScreen = std::make_shared<YrkOpeningScreen>();
  if (!s.push) s.push = std::make_shared<YrkRemotePush>();
  if (!s.features) s.features = std::make_shared<YrkAppFeatures>();
  if (!s.pages) s.pages = std::make_shared<YrkShellPages>();
  if (!options_.urlHandler) options_.urlHandler = std::make_shared<YrkAppUrlHandler>();
}

YrkAppDelegate::~YrkAppDelegate() {
  auto& center = fnd::NotificationCenter::defaultCenter();
  // The center keeps the handlers until their tokens are removed, so each token collected by
  // observe is given back here.
  for (const auto& token : observerTokens_) center.removeObserver(token);
  // Our shell goes with us; one installed since by someone else stays.
  auto& context = YRKProjectContext::sharedInstance();
  if (installedShell_ && context.shell() == installedShell_) context.setShell(nullptr);
  if (hostReach_) hostReach_->stopNotifier();
  // The counterpart of setApplicationTasks at launch; `this` is the key under which the callbacks
  // were registered.
  YRKVenderLoginManager::removeApplicationTasks(this);
}

void YrkAppDelegate::observe(const std::string& name, std::function<void(const fnd::Notification&)> handler) {
  // The token is kept for the destructor. Handlers passed in should capture the delegate weakly: a
  // strong capture would keep it alive through the center, and the destructor that removes the
  // handler would not run.
  observerTokens_.push_back(fnd::NotificationCenter::defaultCenter().addObserverForName(name, nullptr, std::move(handler)));
}

// ---- launch ----

bool YrkAppDelegate::didFinishLaunching(ui::Application& app, const fnd::Value& launchOptions) {
  // A plain pointer, so the application object must outlive the delegate. It is set first because
  // registerForRemoteNotification, further down, dereferences it.
  app_ = &app;
  // Pictures loaded by name (plain or through the theme) are files of the bundle's resources.
  gfx::Image::setResourceRoot(fnd::Bundle::main().resourcePath());
  // The services below the channel log writer write through it from now on.
  YRKChannelLog::setWriter(
      [](std::string_view channel, std::string_view function, int64_t line, std::string_view message) {
        SMLogWriter::shared().write(channel, function, line, std::string(message) + "\n");
      });
  auto& s = options_.services;
  needUpdate_ = true;
  needNotify_ = true;
  // -1 means that no network status has been reported yet; setNetWorkStatus treats the first
  // report as a starting point, not as a change.
  curNetWorkStatus_ = -1;

  std::weak_ptr<YrkAppDelegate> weak = sharedAs<YrkAppDelegate>();
  // While the person authorises in WeChat or QQ this delegate's task runs, so that leaving for
  // the other application keeps the market channel the vendor login then goes over.
  YRKVenderLoginManager::setApplicationTasks(
      this, {[weak]() -> uint64_t {
               // Starts the delegate's single background task and hands its id to the login
               // manager, which gives it back to the second callback. A delegate that is gone
               // answers with the invalid id.
               auto self = weak.lock();
               if (!self) return ui::Application::kInvalidBackgroundTask;
               self->beginBackgroundTaskWithExpirationHandler();
               return self->otherTask();
             },
             [weak](uint64_t task) {
               // Ends the task only while it is still the current one. If the login got id 5 and a
               // later begin replaced it with 6, the late call with 5 must leave 6 running.
               auto self = weak.lock();
               if (self && task != ui::Application::kInvalidBackgroundTask && self->otherTask() == task)
                 self->endBackgroundTask();
             }});
  // The observers go in before the pages and the data manager are set up, so a connection or a
  // dismissal that happens during the setup is not missed.
  observe(kDLDataManagementDidConnectToMarketServer, [weak](const fnd::Notification&) {
    if (auto self = weak.lock()) self->handleConnectToMarketServer();
  });
  // Either notification sets the same bit, so it does not matter which of the two views was shown,
  // and a second dismissal leaves the flags as they were.
  for (const char* name : {kYRKWelcomeViewDismissNotification, kYRKAdvertisementView109DismissNotification}) {
    observe(name, [weak](const fnd::Notification&) {
      if (auto self = weak.lock()) self->welcomeViewDismiss();
    });
  }

  initViewModule(app);
  registerForRemoteNotification();
  registerForThirdPathLibrary();
  initAppContext();
  s.prompts->appStoreGradeWithType("Start");
  s.openingScreen->showOpenAppView(2.0, 3.0);

  const fnd::Value payload = launchOptions.isDictionary() ? launchOptions["UIApplicationLaunchOptionsRemoteNotificationKey"]
                                                          : fnd::Value();
  // A launch payload is stored with the Background state, whatever state the application is in
  // now. Without a payload, a badge above zero asks for the push history instead.
  if (payload.isDictionary()) {
    SMLOG(kYRKWebSocketModuleLogChannel, "launched by a remote notification: %@", fnd::json::write(payload));
    s.push->setState(static_cast<int64_t>(ui::Application::State::Background));
    s.push->setPushInfo(payload);
  } else if (app.applicationIconBadgeNumber() > 0) {
    s.push->setNeedFetchHistoryPush();
  }
  // Cleared only after the check above has read it; the other way round, the history fetch would
  // not be requested.
  app.setApplicationIconBadgeNumber(0);
  s.push->createPublicMsgManager();
  initReachabilityNotifier();
  s.features->startLogManagement();
  s.features->setImageCacheMaxAge(86400);
  if (settings_.speechAppId.empty()) {
    CMLOG(CMLogLevelInfo, "no \"%@\" set: the speech client is not started", YrkAppDelegateSettings::kSpeechAppId);
  } else {
    s.features->initSpeech(fnd::format("appid=%@", settings_.speechAppId));
  }
  return true;
}

void YrkAppDelegate::initViewModule(ui::Application& app) {
  window_ = std::make_shared<ui::Window>();
  window_->setBackgroundColor(gfx::Color::black());
  window_->makeKeyAndVisible();
  rootViewController_ = options_.services.pages->makeRootViewController();
  leftViewController_ = options_.services.pages->makeLeftViewController();
  // The side menu wraps both pages, so they must exist by now. It is the menu, not the root page,
  // that becomes the window's root controller.
  sideMenuController_ = SMSideMenuController::initWithRootVC(rootViewController_, leftViewController_);
  // The shell goes in before the pages appear: a page on show asks the project context for the
  // tab bar it places at its foot.
  if (options_.installProjectShell) {
    // Remembered as well as installed, so that the destructor can tell this shell from one set
    // later by other code.
    installedShell_ = options_.services.pages->makeProjectShell(rootViewController_);
    YRKProjectContext::sharedInstance().setShell(installedShell_);
  }
  ui::setRootViewController(*window_, sideMenuController_);
  app.setStatusBarStyle(ui::StatusBarStyle::LightContent);
}

void YrkAppDelegate::registerForRemoteNotification() {
  options_.services.push->registerForRemoteNotifications(*app_, kRemoteNotificationTypes);
}

void YrkAppDelegate::registerForThirdPathLibrary() {
  auto& features = *options_.services.features;
  if (settings_.weiboAppKey.empty()) {
    CMLOG(CMLogLevelInfo, "no \"%@\" set: the Weibo client is not registered", YrkAppDelegateSettings::kWeiboAppKey);
  } else {
    features.registerWeibo(settings_.weiboAppKey);
  }
  if (settings_.weChatAppId.empty()) {
    CMLOG(CMLogLevelInfo, "no \"%@\" set: the WeChat client is not registered", YrkAppDelegateSettings::kWeChatAppId);
  } else {
    features.registerWeChat(settings_.weChatAppId);
  }
}

void YrkAppDelegate::initAppContext() {
  auto& s = options_.services;
  s.openingScreen->cleanOldAdverOnVersion821();
  DLUserManagement::startSharedDLUserManagement();
  if (options_.makeDataManager) {
    // Options can supply another data manager; otherwise the shared one is used. Until this
    // assignment dataManager_ may be null, and marketConnected then answers false.
    dataManager_ = options_.makeDataManager();
  } else {
    dataManager_ = DLDataManagement::sharedDLDataManagement().sharedAs<DLDataManagement>();
  }
  YRKAppContext::sharedInstance();
  // The push module starts listening for logins and connections now; the advertisement factory
  // was made by the first call.
  s.push->module();
  s.features->createWebSocketModule();
  s.features->createIapBuy();
}

void YrkAppDelegate::initReachabilityNotifier() {
  std::weak_ptr<YrkAppDelegate> weak = sharedAs<YrkAppDelegate>();
  // The monitor is copied into the block as a shared pointer, so it stays alive, and its address
  // stays valid for comparison, until the main queue runs the delivery.
  observe(fnd::kReachabilityChangedNotification, [weak](const fnd::Notification& n) {
    auto object = n.object;
    auto deliver = [weak, object] {
      if (auto self = weak.lock()) self->reachabilityStatusChanged(object);
    };
    // Monitors post on the thread that noticed the change; the delegate lives on the main one.
    if (fnd::Thread::isMainThread()) {
      deliver();
    } else {
      fnd::DispatchQueue::mainQueue().async(deliver);
    }
  });
  // Without a configured host the general internet connection is watched instead of the way to one
  // host.
  hostReach_ = settings_.reachabilityHost.empty()
                   ? fnd::Reachability::reachabilityForInternetConnection()
                   : fnd::Reachability::reachabilityWithHostName(settings_.reachabilityHost);
  // The observer is registered before this delayed start, so the monitor's first report finds a
  // listener. A delegate destroyed during the delay starts nothing.
  fnd::DispatchQueue::mainQueue().after(kReachabilityStartDelay, [weak] {
    auto self = weak.lock();
    if (self && self->hostReach_) self->hostReach_->startNotifier();
  });
}

// ---- URLs and remote notifications ----

bool YrkAppDelegate::openURL(ui::Application&, const std::string& url, const std::string& sourceApplication) {
  // Query values may carry tokens or partner callbacks: only what precedes the query is logged.
  CMLOG(CMLogLevelInfo, "open URL %@ from \"%@\"", url.substr(0, url.find('?')), sourceApplication);
  openedURLs_.push_back(url);
  // Set again before each URL, so that the handler has this delegate as its notification object
  // when openURL runs.
  options_.urlHandler->setNotificationObject(shared_from_this());
  const bool tookIt = options_.urlHandler->openURL(url, sourceApplication);
  // The handler answers false after its own grammar ran (no outside client took the URL); to the
  // platform a URL of the application's own scheme was handled all the same.
  return tookIt || options_.urlHandler->isOwnScheme(url);
}

bool YrkAppDelegate::handleOpenURL(const std::string& url) { return options_.urlHandler->handleOpenURL(url); }

void YrkAppDelegate::handleWatchKitExtensionRequest(ui::Application& app, const fnd::Value& request,
                                                    std::function<void(const fnd::Value&)> reply) {
  constexpr auto kInvalid = ui::Application::kInvalidBackgroundTask;
  std::weak_ptr<YrkAppDelegate> weak = sharedAs<YrkAppDelegate>();
  ui::Application* application = &app;
  // A keep-alive is begun only when the market channel is down and no earlier one is running, so
  // several requests in a row share one. On expiry it empties the queue, closes the channel and
  // resets the id, which lets a later request begin another.
  if (!marketConnected() && watchKeepAliveTask() == kInvalid) {
    uint64_t keepAlive = app.beginBackgroundTask([weak, application] {
      if (auto self = weak.lock(); self && self->dataManager_) {
        self->dataManager_->marketChannel().clearRequestQueue(false);
        self->dataManager_->marketChannel().disConnect();
      }
      application->endBackgroundTask(watchKeepAliveTask());
      setWatchKeepAliveTask(kInvalid);
    });
    // The foreground steps see no keep-alive task yet, so they reconnect the market channel.
    applicationWillEnterForeground(app);
    setWatchKeepAliveTask(keepAlive);
  }
  // Each request also gets its own task. The expiry block is built before the id is known, so both
  // share this atomic; exchange leaves the invalid id behind, and the block therefore ends the
  // task at most once.
  auto task = std::make_shared<std::atomic<uint64_t>>(kInvalid);
  task->store(app.beginBackgroundTask([application, task] {
    uint64_t id = task->exchange(kInvalid);
    if (id != kInvalid) application->endBackgroundTask(id);
  }));
  // The id is added to a copy, which leaves the caller's request unchanged. A request that is not
  // a dictionary becomes one holding just "taskIdf".
  fnd::Value copy = request.isDictionary() ? request.copy() : fnd::Value::dictionary();
  copy.set("taskIdf", task->load());
  auto provider = options_.watchProvider ? options_.watchProvider
                                         : YRKWKDataProvider::sharedInstance().sharedAs<YRKWKDataProvider>();
  provider->handleWatchKitRequest(copy, std::move(reply));
}

void YrkAppDelegate::didRegisterUserNotificationSettings(ui::Application& app) {
  options_.services.push->registerForRemoteNotifications(app, kRemoteNotificationTypes);
}

void YrkAppDelegate::didRegisterForRemoteNotificationsWithDeviceToken(ui::Application&, const std::string& tokenDescription) {
  didRegisterForRemoteNotificationsWithDeviceToken(tokenDescription);
}

void YrkAppDelegate::didFailToRegisterForRemoteNotificationsWithError(ui::Application&, const std::string& error) {
  CMLOG(CMLogLevelInfo, "remote notifications not registered: %@", error);
}

void YrkAppDelegate::didRegisterForRemoteNotificationsWithDeviceToken(const std::string& tokenDescription) {
  // Strips the brackets and spaces of the printed form: "<ab12 cd34>" becomes "ab12cd34".
  std::string token;
  for (char c : tokenDescription) {
    if (c != '<' && c != '>' && c != ' ') token.push_back(c);
  }
  // The push service gets the token before the notification goes out, so observers are told of a
  // registration whose token has already been passed on.
  options_.services.push->updateDeviceToken(token);
  fnd::NotificationCenter::defaultCenter().post(kAPNSRegisterSuccessNotification);
}

void YrkAppDelegate::didReceiveRemoteNotification(ui::Application& app, const fnd::Value& payload) {
  SMLOG(kYRKWebSocketModuleLogChannel, "remote notification: %@", fnd::json::write(payload));
  auto& push = *options_.services.push;
  // The state goes in before the payload, so the push service knows whether the notification came
  // in the foreground or the background when it handles it.
  push.setState(static_cast<int64_t>(app.applicationState()));
  // With a market connection the jump happens at once; without one the payload is handed over
  // through setPushInfo, as a launch payload is.
  if (marketConnected()) {
    push.apnsNotificationJumpWithDic(payload);
  } else {
    push.setPushInfo(payload);
  }
}

// ---- start flags ----

void YrkAppDelegate::handleConnectToMarketServer() {
  // OR keeps the opening-screen bit, so the two start events may come in either order and a
  // reconnect does not undo anything.
  setUpdateFlag(updateFlag_ | kFlagMarketConnected);
  std::weak_ptr<YrkAppDelegate> weak = sharedAs<YrkAppDelegate>();
  fnd::DispatchQueue::mainQueue().after(kCrashLogUploadDelay, [weak] {
    if (auto self = weak.lock()) self->options_.services.features->uploadCrashLog();
  });
  // The connection is up, so a network tip still waiting for its delay would be out of date.
  cancelErrorTip();
}

void YrkAppDelegate::welcomeViewDismiss() { setUpdateFlag(updateFlag_ | kFlagOpeningScreenGone); }

void YrkAppDelegate::setUpdateFlag(int32_t flag) {
  updateFlag_ = flag;
  auto& s = options_.services;
  // The start work needs flag to equal kFlagsReady exactly, and needUpdate_ keeps later reconnects
  // from repeating it. The start notice below is evaluated on every call, ready or not.
  if (flag == kFlagsReady && needUpdate_) {
    s.prompts->checkUpgrade();
    fnd::NotificationCenter::defaultCenter().post(kAppInitSuccessNotification);
    needUpdate_ = false;
    s.features->defaultTrend();
  }
  s.prompts->evaluateStartNotice(flag, needNotify_);
}

// ---- network status ----

bool YrkAppDelegate::marketConnected() const { return dataManager_ && dataManager_->isConnectedMarketServer(); }

// The time is kept in the shared application context, not in the delegate, so other code can set
// it and setNetWorkStatus then sees the new value.
double YrkAppDelegate::serverModuleSuccessTime() const { return YRKAppContext::sharedInstance().serverModuleSuccessTime(); }

void YrkAppDelegate::setServerModuleSuccessTime(double t) { YRKAppContext::sharedInstance().setServerModuleSuccessTime(t); }

void YrkAppDelegate::reachabilityStatusChanged(const std::shared_ptr<fnd::Object>& monitor) {
  // Compared by identity: reports from other monitors in the process are ignored. The status is
  // read now, at delivery, so a queued report acts on the current state and not on the one that
  // caused it.
  if (!hostReach_ || monitor.get() != hostReach_.get()) return;
  setNetWorkStatus(static_cast<int32_t>(hostReach_->currentReachabilityStatus()));
}

void YrkAppDelegate::setNetWorkStatus(int32_t status) {
  const double now = yrk_app_delegate_detail::referenceNow();
  // The first report just records the status and time. No channel is rebuilt, since launch has its
  // own connection under way; a tip is scheduled in case that one does not come up.
  if (curNetWorkStatus_ == -1) {
    if (!marketConnected()) scheduleErrorTip();
    curNetWorkStatus_ = status;
    netWorkChangeInterval_ = now;
    return;
  }
  // Only a repeat of the same status within kStatusDebounce is dropped; a different status passes
  // at once. A dropped repeat does not move the stored time, so the window runs from the last
  // accepted report.
  if (status == curNetWorkStatus_ && now - netWorkChangeInterval_ <= kStatusDebounce) return;
  curNetWorkStatus_ = status;
  netWorkChangeInterval_ = now;

  auto& features = *options_.services.features;
  if (status == 0) {
    // Zero makes the next return of the network measure from the reference date. With now at
    // 800000000 the difference is 800000000 seconds, so the channel is rebuilt unless a new
    // success time was set in between.
    setServerModuleSuccessTime(0);
    features.setIsConnectedTradeServer(false);
    if (!marketConnected()) scheduleErrorTip();
    return;
  }

  cancelErrorTip();
  if (dataManager_) {
    // A recent success means the channel was only just set up, so it is left alone. The else
    // branch then zeroes the time, so the exemption holds for one report and the next accepted one
    // rebuilds.
    if (now - serverModuleSuccessTime() >= kDispatchGuard) {
      CMLOG(CMLogLevelInfo, "network back: rebuilding the market channel from the dispatch server");
      // The old address, queued requests, connection and navigation status are cleared before new
      // server data is requested, so the new attempt does not start from leftovers.
      dataManager_->clearServerAddress();
      dataManager_->marketChannel().clearRequestQueue(true);
      dataManager_->marketChannel().disConnect();
      dataManager_->resetNavStatus();
      dataManager_->requestNavigationServerData();
    } else {
      setServerModuleSuccessTime(0);
    }
    auto& trade = dataManager_->yrkTradeDataManagement();
    // Only login status 2 leads to a new login. The status is back at 0 before the notification is
    // posted, so observers do not find the old login still in place.
    if (trade.loginStatus() == 2) {
      trade.clearRequestQueue();
      trade.setLoginStatus(0);
      fnd::NotificationCenter::defaultCenter().post(kNetChangedTradeAutoLogin);
    }
    auto& analysis = dataManager_->yrkWTAccountAnalysisDataManagement();
    // The same steps for the account analysis login, except that the features service is called
    // directly instead of through a notification.
    if (analysis.loginStatus() == 2) {
      analysis.clearRequestQueue();
      analysis.setLoginStatus(0);
      features.networkStateChangesaccountAnalysisAutoLogin();
    }
  }
}

void YrkAppDelegate::scheduleErrorTip() {
  // Each schedule takes a new number, which makes earlier timers stale. If this one holds 5 and a
  // cancel raises the counter to 6, the block finds the mismatch and shows nothing; two schedules
  // in a row give one tip.
  const uint64_t generation = ++errorTipGeneration_;
  errorTipPending_ = true;
  std::weak_ptr<YrkAppDelegate> weak = sharedAs<YrkAppDelegate>();
  fnd::DispatchQueue::mainQueue().after(kErrorTipDelay, [weak, generation] {
    auto self = weak.lock();
    if (!self || generation != self->errorTipGeneration_) return;
    self->errorTipPending_ = false;
    self->showErrorTip();
  });
}

void YrkAppDelegate::cancelErrorTip() {
  // The queued block is not withdrawn; raising the number is what keeps it from acting when it
  // runs.
  ++errorTipGeneration_;
  errorTipPending_ = false;
}

void YrkAppDelegate::showErrorTip() {
  fnd::NotificationCenter::defaultCenter().post(kNetworkErrNotif, nullptr,
                                                fnd::Value::dictionary({{"errInfo", fnd::Value(kNetworkErrorTipText)}}));
}

// ---- background tasks ----

uint64_t YrkAppDelegate::watchKeepAliveTask() { return yrk_app_delegate_detail::g_watchKeepAliveTask.load(); }

void YrkAppDelegate::setWatchKeepAliveTask(uint64_t task) { yrk_app_delegate_detail::g_watchKeepAliveTask.store(task); }

bool YrkAppDelegate::backgroundTaskRunning() const {
  // Either task counts. While one runs, entering the background keeps the market channel open and
  // returning to the foreground does not reconnect it.
  return otherTask_ != ui::Application::kInvalidBackgroundTask ||
         watchKeepAliveTask() != ui::Application::kInvalidBackgroundTask;
}

void YrkAppDelegate::beginBackgroundTaskWithExpirationHandler(std::function<void()> handler) {
  // The previous task is ended first: otherTask_ holds a single id, and overwriting it would leave
  // the old task with nobody to end it.
  endBackgroundTask();
  ui::Application& app = app_ ? *app_ : ui::Application::sharedApplication();
  std::weak_ptr<YrkAppDelegate> weak = sharedAs<YrkAppDelegate>();
  // On expiry the channel is closed before the task ends, while the application still has time to
  // run. The caller's handler is run even when the delegate is gone.
  otherTask_ = app.beginBackgroundTask([weak, handler = std::move(handler)] {
    if (auto self = weak.lock()) {
      if (self->dataManager_) {
        self->dataManager_->marketChannel().clearRequestQueue(true);
        self->dataManager_->marketChannel().disConnect();
      }
      self->endBackgroundTask();
    }
    if (handler) handler();
  });
}

void YrkAppDelegate::endBackgroundTask() {
  // Calling this with no task running does nothing, so callers need not check first. The id is
  // reset afterwards, so the same task is not ended twice from here.
  if (otherTask_ != ui::Application::kInvalidBackgroundTask) {
    ui::Application& app = app_ ? *app_ : ui::Application::sharedApplication();
    app.endBackgroundTask(otherTask_);
  }
  otherTask_ = ui::Application::kInvalidBackgroundTask;
}

// ---- life cycle ----

void YrkAppDelegate::applicationDidEnterBackground(ui::Application&) {
  auto& s = options_.services;
  // With a background task running, the connection, the usage counting and the web socket service
  // all carry on. The opening screen saves its state in both cases.
  if (!backgroundTaskRunning()) {
    if (dataManager_) {
      dataManager_->marketChannel().clearRequestQueue(true);
      dataManager_->marketChannel().disConnect();
    }
    s.features->endCountAllDuration();
    s.features->saveLocalAnialysis();
    s.features->endWebSocketService();
  }
  s.openingScreen->enterBackgroundSave();
}

void YrkAppDelegate::applicationWillEnterForeground(ui::Application& app) {
  auto& s = options_.services;
  // Read here because applicationDidBecomeActive, which the platform calls next, sets the badge to
  // zero.
  if (app.applicationIconBadgeNumber() > 0) s.push->setNeedFetchHistoryPush();
  if (!backgroundTaskRunning() && dataManager_) {
    const bool transientProxied = SystemInfoFunc::checkNetworkType() == 0 && SystemInfoFunc::checkProxyEnable();
    // A known server list is enough to reconnect directly; an empty one means asking for
    // navigation data first. Network type 0 with a proxy enabled connects directly even when the
    // list is empty.
    if (transientProxied || dataManager_->marketChannel().getServerCount(false) != 0) {
      dataManager_->marketChannel().doConnectServer(true);
    } else {
      dataManager_->requestNavigationServerData();
    }
    s.features->startWebSocketService();
  }
  s.openingScreen->showOpenAppViewAgain(2.0, 3.0, 21600.0);
}

void YrkAppDelegate::applicationDidBecomeActive(ui::Application& app) {
  auto& s = options_.services;
  s.features->requestIndependentAPPInfo();
  app.setApplicationIconBadgeNumber(0);
  s.features->resumeCountWhenBecomeActive();
  // There may be no visible page yet, for instance when no project shell is installed; the refresh
  // is then skipped.
  if (auto page = YRKProjectContext::sharedInstance().currentVisibleViewControler()) {
    Customizer::refreshData(*page, fnd::Value(false));
  }
}

void YrkAppDelegate::applicationWillResignActive(ui::Application&) {
  options_.services.features->saveStockDataToLocal();
  options_.services.features->clearLoginInfo();
}

void YrkAppDelegate::applicationWillTerminate(ui::Application&) {
  // The same two calls as on entering the background, needed here too because that path skips them
  // while a background task runs.
  options_.services.features->endCountAllDuration();
  options_.services.features->saveLocalAnialysis();
}

void YrkAppDelegate::applicationDidReceiveMemoryWarning(ui::Application&) {
  CMLOG(CMLogLevelWarn, "memory warning received");
}

}  // namespace yrk
