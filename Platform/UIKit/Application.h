#pragma once
// ui::Application: the application object: its state (active, inactive, background), the
// delegate's life-cycle calls with the platform's notifications, windows, URLs and the small
// platform services pages ask of it (badge number, network activity indicator, idle timer,
// background tasks, status bar).
//
//  - sharedApplication() is the program's; tests make a fresh Application (optionally with their
//    own notification centre) and drive it: launch, enterBackground, enterForeground,
//    terminate, simulateMemoryWarning.
//  - Order of calls: each state change calls the delegate, then posts the notification (object:
//    the application): launch -> didFinishLaunching(options), then becomes active;
//    enterBackground -> WillResignActive, DidEnterBackground; enterForeground ->
//    WillEnterForeground, DidBecomeActive. A call that does not fit the state does nothing.
//  - Outgoing URLs: canOpenURL answers whether an "installed" application takes the URL's scheme
//    (http, https, tel, sms, mailto are installed from the start; tests add more with
//    registerInstalledScheme); openURL records the URL in openedURLs() when it can be opened.
//  - Incoming URLs: handleOpenURL passes a URL opened by another application to the delegate.
//  - Remote notifications (fed by ui::RemoteNotifications): receiveRemoteNotification hands a
//    notification to the delegate as the phone does: while active at once (state Active); a
//    tapped one first brings a background application to the front (WillEnterForeground), is
//    handed over in state Inactive, and then the application becomes active.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "Foundation/Value.h"
#include "UIKit/Responder.h"
#include "UIKit/ViewController.h"

namespace fnd {
class NotificationCenter;
}

namespace ui {

class Application;
class Window;

class ApplicationDelegate {
 public:
  virtual ~ApplicationDelegate() = default;
  virtual bool didFinishLaunching(Application& app, const fnd::Value& options) { return true; }
  // A URL opened by another application; false when this application does not take it.
  virtual bool openURL(Application& app, const std::string& url, const std::string& sourceApplication) {
    return false;
  }
  virtual void applicationDidBecomeActive(Application& app) {}
  virtual void applicationWillResignActive(Application& app) {}
  virtual void applicationDidEnterBackground(Application& app) {}
  virtual void applicationWillEnterForeground(Application& app) {}
  virtual void applicationWillTerminate(Application& app) {}
  virtual void applicationDidReceiveMemoryWarning(Application& app) {}
  // Remote notifications: the device token's description ("<0a1b2c3d 4e5f...>"), a failed
  // registration, a notification handed over (see receiveRemoteNotification).
  virtual void didRegisterForRemoteNotificationsWithDeviceToken(Application& app, const std::string& tokenDescription) {}
  virtual void didFailToRegisterForRemoteNotificationsWithError(Application& app, const std::string& error) {}
  virtual void didReceiveRemoteNotification(Application& app, const fnd::Value& payload) {}
};

inline constexpr char UIApplicationDidFinishLaunchingNotification[] = "UIApplicationDidFinishLaunchingNotification";

class Application : public Responder {
  FND_CLASS(Application)

 public:
  enum class State : int64_t { Active = 0, Inactive = 1, Background = 2 };
  using BackgroundTaskIdentifier = uint64_t;
  static constexpr BackgroundTaskIdentifier kInvalidBackgroundTask = 0;
  // Seconds a background task may run after the application entered the background.
  static constexpr double kBackgroundTime = 180;

  // Posts on `center` (default: the default centre).
  explicit Application(fnd::NotificationCenter* center = nullptr);
  ~Application() override;
  static Application& sharedApplication();

  void setDelegate(ApplicationDelegate* d) { delegate_ = d; }
  ApplicationDelegate* delegate() const { return delegate_; }
  State applicationState() const { return state_; }
  bool isLaunched() const { return launched_; }

  // --- Life cycle (the host and tests call these)
  bool launch(const fnd::Value& options = fnd::Value());
  void enterBackground();
  void enterForeground();
  void terminate();
  // Calls the delegate and posts "UIApplicationDidReceiveMemoryWarningNotification" (every
  // loaded view controller listens on the default centre).
  void simulateMemoryWarning();
  // A remote notification for the delegate (see above); `tapped`: the person opened it from the
  // notification centre. Nothing before the launch or after the end.
  void receiveRemoteNotification(const fnd::Value& payload, bool tapped);

  // --- Windows
  std::shared_ptr<Window> keyWindow() const;
  std::vector<std::shared_ptr<Window>> windows() const;

  // --- URLs
  bool canOpenURL(const std::string& url) const;
  bool openURL(const std::string& url);
  const std::vector<std::string>& openedURLs() const { return opened_; }
  void clearOpenedURLs() { opened_.clear(); }
  void registerInstalledScheme(const std::string& scheme);
  void unregisterInstalledScheme(const std::string& scheme);
  // A URL from another application, passed to the delegate; false when it did not take it or
  // the URL is malformed.
  bool handleOpenURL(const std::string& url, const std::string& sourceApplication);

  // --- Services
  int64_t applicationIconBadgeNumber() const { return badge_; }
  void setApplicationIconBadgeNumber(int64_t n) { badge_ = n < 0 ? 0 : n; }
  bool isNetworkActivityIndicatorVisible() const { return networkIndicator_; }
  void setNetworkActivityIndicatorVisible(bool on) { networkIndicator_ = on; }
  bool isIdleTimerDisabled() const { return idleTimerDisabled_; }
  void setIdleTimerDisabled(bool on) { idleTimerDisabled_ = on; }
  StatusBarStyle statusBarStyle() const { return statusBarStyle_; }
  void setStatusBarStyle(StatusBarStyle s) { statusBarStyle_ = s; }
  bool isStatusBarHidden() const { return statusBarHidden_; }
  void setStatusBarHidden(bool on) { statusBarHidden_ = on; }
  bool isIgnoringInteractionEvents() const { return ignoringEvents_ > 0; }
  void beginIgnoringInteractionEvents() { ++ignoringEvents_; }
  void endIgnoringInteractionEvents() {
    if (ignoringEvents_ > 0) --ignoringEvents_;
  }

  // --- Background tasks
  // A task that keeps running after the application went to the background; its expiration
  // handler runs when the background time runs out (expireBackgroundTasks in tests).
  BackgroundTaskIdentifier beginBackgroundTask(std::function<void()> expirationHandler = nullptr);
  // Unknown identifiers are ignored.
  void endBackgroundTask(BackgroundTaskIdentifier id);
  size_t backgroundTaskCount() const { return tasks_.size(); }
  // Seconds left (a large number while the application is not in the background).
  double backgroundTimeRemaining() const;
  // Runs and ends every open task's expiration handler (the time ran out).
  void expireBackgroundTasks();

 private:
  void post(const char* name);
  void becomeActive();

  fnd::NotificationCenter* center_;
  ApplicationDelegate* delegate_ = nullptr;
  State state_ = State::Inactive;
  bool launched_ = false;
  bool terminated_ = false;
  std::set<std::string> schemes_;
  std::vector<std::string> opened_;
  int64_t badge_ = 0;
  bool networkIndicator_ = false;
  bool idleTimerDisabled_ = false;
  StatusBarStyle statusBarStyle_ = StatusBarStyle::Default;
  bool statusBarHidden_ = false;
  int ignoringEvents_ = 0;
  std::map<BackgroundTaskIdentifier, std::function<void()>> tasks_;
  BackgroundTaskIdentifier nextTask_ = 1;
  double backgroundSince_ = 0;
};

}  // namespace ui
