/*
 * Runs the application's life cycle as a state machine guarded by launched_, terminated_ and
 * state_, with URL, window and background task services around it. Each transition updates those
 * fields first, then calls the delegate, then posts, so delegate and observers see the new state.
 * becomeActive() is the shared last step of launching, returning to the foreground and a tapped
 * notification. Nothing clears launched_ or terminated_, so one object launches at most once.
 */
#include "UIKit/Application.h"

#include <algorithm>
#include <cctype>
#include <limits>

#include "Foundation/Clock.h"
#include "Foundation/NotificationCenter.h"
#include "Foundation/Url.h"
#include "UIKit/RemoteNotifications.h"
#include "UIKit/Window.h"

namespace ui {

namespace {
// The cast matters: std::tolower is undefined for negative values, which a plain char holding a
// non-ASCII byte can give.
std::string lower(std::string s) {
  for (auto& c : s) c = char(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

// The URL's scheme in lower case; empty when the text is not an absolute URL.
std::string schemeOf(const std::string& url) {
  auto parsed = fnd::Url::parse(url);
  if (!parsed || !parsed->isAbsolute()) return {};
  return lower(parsed->scheme());
}
}  // namespace

// The centre is borrowed, so it must stay alive while the application posts. Schemes are kept in
// lower case, the form canOpenURL looks up.
Application::Application(fnd::NotificationCenter* center)
    : center_(center ? center : &fnd::NotificationCenter::defaultCenter()),
      schemes_{"http", "https", "tel", "sms", "mailto"} {}

Application::~Application() { RemoteNotifications::applicationGone(*this); }

Application& Application::sharedApplication() {
  // Held by a shared pointer so that post() can attach the application as the notification's
  // object.
  static const std::shared_ptr<Application> app = std::make_shared<Application>();
  return *app;
}

void Application::post(const char* name) {
  // An application not held by a shared pointer posts without an object.
  center_->post(name, weak_from_this().lock());
}

bool Application::launch(const fnd::Value& options) {
  if (launched_ || terminated_) return false;
  // Set before the delegate runs, so a nested launch() returns false. A false answer from the
  // delegate reaches the caller but does not stop the activation.
  launched_ = true;
  state_ = State::Inactive;
  bool ok = delegate_ ? delegate_->didFinishLaunching(*this, options) : true;
  post(UIApplicationDidFinishLaunchingNotification);
  becomeActive();
  return ok;
}

void Application::becomeActive() {
  state_ = State::Active;
  if (delegate_) delegate_->applicationDidBecomeActive(*this);
  post(fnd::UIApplicationDidBecomeActiveNotification);
}

void Application::enterBackground() {
  if (!launched_ || terminated_ || state_ == State::Background) return;
  if (state_ == State::Active) {
    state_ = State::Inactive;
    if (delegate_) delegate_->applicationWillResignActive(*this);
    post(fnd::UIApplicationWillResignActiveNotification);
  }
  state_ = State::Background;
  // Stamped before the delegate call, so backgroundTimeRemaining() asked from there counts from
  // this entry.
  backgroundSince_ = fnd::Clock::current()->now();
  if (delegate_) delegate_->applicationDidEnterBackground(*this);
  post(fnd::UIApplicationDidEnterBackgroundNotification);
}

void Application::enterForeground() {
  if (!launched_ || terminated_ || state_ != State::Background) return;
  state_ = State::Inactive;
  if (delegate_) delegate_->applicationWillEnterForeground(*this);
  post(fnd::UIApplicationWillEnterForegroundNotification);
  becomeActive();
}

void Application::terminate() {
  if (!launched_ || terminated_) return;
  terminated_ = true;
  if (delegate_) delegate_->applicationWillTerminate(*this);
  post(fnd::UIApplicationWillTerminateNotification);
}

void Application::receiveRemoteNotification(const fnd::Value& payload, bool tapped) {
  if (!launched_ || terminated_) return;
  const bool wasBackground = state_ == State::Background;
  if (tapped && wasBackground) {
    state_ = State::Inactive;
    if (delegate_) delegate_->applicationWillEnterForeground(*this);
    post(fnd::UIApplicationWillEnterForegroundNotification);
  }
  if (delegate_) delegate_->didReceiveRemoteNotification(*this, payload);
  // state_ is read again because the delegate may have changed it. A tap while Active causes no
  // second activation.
  if (tapped && state_ == State::Inactive) becomeActive();
}

void Application::simulateMemoryWarning() {
  if (delegate_) delegate_->applicationDidReceiveMemoryWarning(*this);
  post(fnd::UIApplicationDidReceiveMemoryWarningNotification);
}

std::shared_ptr<Window> Application::keyWindow() const { return WindowRegistry::shared().keyWindow(); }

std::vector<std::shared_ptr<Window>> Application::windows() const { return WindowRegistry::shared().windows(); }

bool Application::canOpenURL(const std::string& url) const {
  std::string scheme = schemeOf(url);
  return !scheme.empty() && schemes_.count(scheme) > 0;
}

bool Application::openURL(const std::string& url) {
  if (!canOpenURL(url)) return false;
  opened_.push_back(url);
  return true;
}

void Application::registerInstalledScheme(const std::string& scheme) {
  if (!scheme.empty()) schemes_.insert(lower(scheme));
}

void Application::unregisterInstalledScheme(const std::string& scheme) { schemes_.erase(lower(scheme)); }

bool Application::handleOpenURL(const std::string& url, const std::string& sourceApplication) {
  // schemes_ is not consulted: an absolute URL reaches the delegate whatever its scheme.
  if (schemeOf(url).empty() || !delegate_) return false;
  return delegate_->openURL(*this, url, sourceApplication);
}

Application::BackgroundTaskIdentifier Application::beginBackgroundTask(std::function<void()> expirationHandler) {
  // Numbering starts at 1, which keeps 0 free for kInvalidBackgroundTask.
  BackgroundTaskIdentifier id = nextTask_++;
  tasks_[id] = std::move(expirationHandler);
  return id;
}

void Application::endBackgroundTask(BackgroundTaskIdentifier id) { tasks_.erase(id); }

double Application::backgroundTimeRemaining() const {
  if (state_ != State::Background) return std::numeric_limits<double>::max();
  // With 180 seconds allowed, 100 spent in the background leave 80, and 200 leave 0 rather than
  // -20.
  return std::max(0.0, kBackgroundTime - (fnd::Clock::current()->now() - backgroundSince_));
}

void Application::expireBackgroundTasks() {
  // Handlers run from a local map, so one that begins or ends a task cannot upset the loop. Tasks
  // begun by a handler stay open.
  auto tasks = std::move(tasks_);
  tasks_.clear();
  for (auto& [id, handler] : tasks)
    if (handler) handler();
}

}  // namespace ui
