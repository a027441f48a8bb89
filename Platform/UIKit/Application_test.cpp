/*
 * Drives Application objects through their public calls and checks what reaches the delegate, the
 * notification centre and the window registry. The life-cycle test writes delegate calls and
 * notifications into one log, so a single comparison proves their relative order. The other tests
 * cover URL schemes, background tasks with a few service flags, and windows. Time comes from a
 * virtual clock where it matters, and the process-wide window registry is reset around the test
 * that fills it.
 */
#include "UIKit/Application.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Foundation/Clock.h"
#include "Foundation/NotificationCenter.h"
#include "UIKit/Window.h"

namespace ui {
namespace Application_test {

using Log = std::vector<std::string>;

// Delegate that turns each call it overrides into one log entry. takeUrls is the answer openURL
// gives, so a test can play a delegate that refuses a URL; the call is logged either way.
struct AppRecorder : ApplicationDelegate {
  Log log;
  bool takeUrls = true;
  bool didFinishLaunching(Application&, const fnd::Value& options) override {
    log.push_back("launch " + options["url"].stringValue());
    return true;
  }
  bool openURL(Application&, const std::string& url, const std::string& source) override {
    log.push_back("open " + url + " from " + source);
    return takeUrls;
  }
  void applicationDidBecomeActive(Application&) override { log.push_back("active"); }
  void applicationWillResignActive(Application&) override { log.push_back("resign"); }
  void applicationDidEnterBackground(Application&) override { log.push_back("background"); }
  void applicationWillEnterForeground(Application&) override { log.push_back("foreground"); }
  void applicationWillTerminate(Application&) override { log.push_back("terminate"); }
  void applicationDidReceiveMemoryWarning(Application&) override { log.push_back("memory"); }
};

// The delegate's calls and the notifications come interleaved in one log, each call before its
// notification.
TEST(Application, StateChangesCallTheDelegateThenPostTheNotifications) {
  fnd::NotificationCenter center;
  // Made by make_shared because post() sends an object only for an application held by a shared
  // pointer; the observer below compares n.object with it.
  auto app = std::make_shared<Application>(&center);
  AppRecorder rec;
  app->setDelegate(&rec);
  // The empty name and null object put no filter on the observer, so it hears each notification
  // posted on this centre. Cutting the "UIApplication" prefix turns
  // "UIApplicationDidBecomeActiveNotification" into "DidBecomeActiveNotification", which the
  // delegate's short entries cannot be confused with.
  auto token = center.addObserverForName("", nullptr, [&](const fnd::Notification& n) {
    EXPECT_EQ(n.object, app);
    std::string name = n.name;
    rec.log.push_back(name.substr(std::string("UIApplication").size()));
  });

  EXPECT_TRUE(app->launch(fnd::Value::dictionary({{"url", "qln://start"}})));
  EXPECT_FALSE(app->launch());  // once
  EXPECT_EQ(app->applicationState(), Application::State::Active);
  app->enterForeground();  // not in the background: nothing
  app->enterBackground();
  EXPECT_EQ(app->applicationState(), Application::State::Background);
  app->enterBackground();  // already there: nothing
  app->enterForeground();
  app->simulateMemoryWarning();
  app->terminate();
  app->enterBackground();  // terminated: nothing
  EXPECT_EQ(rec.log, (Log{"launch qln://start", "DidFinishLaunchingNotification", "active",
                          "DidBecomeActiveNotification", "resign", "WillResignActiveNotification", "background",
                          "DidEnterBackgroundNotification", "foreground", "WillEnterForegroundNotification",
                          "active", "DidBecomeActiveNotification", "memory",
                          "DidReceiveMemoryWarningNotification", "terminate", "WillTerminateNotification"}));
  // The block refers to the local app and rec, so it is taken off the centre while both still
  // exist.
  center.removeObserver(token);
}

TEST(Application, OpensOnlyInstalledSchemesAndLogsWhatItOpened) {
  Application app;
  app.registerInstalledScheme("WeiXin");
  struct Case {
    const char* url;
    bool opens;
  } cases[] = {
      {"https://127.0.0.1/page", true}, {"tel:10086", true},  {"weixin://pay?id=1", true},
      {"WEIXIN://x", true},             {"alipay://x", false}, {"no scheme at all", false},
      {"", false},                      {"://broken", false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(app.canOpenURL(c.url), c.opens) << c.url;
    EXPECT_EQ(app.openURL(c.url), c.opens) << c.url;
  }
  // Refused URLs leave no trace, and accepted ones keep their order and spelling, as the
  // upper-case entry shows.
  EXPECT_EQ(app.openedURLs(), (std::vector<std::string>{"https://127.0.0.1/page", "tel:10086", "weixin://pay?id=1",
                                                       "WEIXIN://x"}));
  app.unregisterInstalledScheme("weixin");
  EXPECT_FALSE(app.canOpenURL("weixin://pay"));

  AppRecorder rec;
  EXPECT_FALSE(app.handleOpenURL("qln://quote?code=600000", "com.example.other"));  // no delegate
  app.setDelegate(&rec);
  // The "qln" scheme was not registered, yet the URL is delivered: incoming URLs need only be
  // absolute and have a delegate.
  EXPECT_TRUE(app.handleOpenURL("qln://quote?code=600000", "com.example.other"));
  EXPECT_FALSE(app.handleOpenURL("not a url", "x"));
  rec.takeUrls = false;
  EXPECT_FALSE(app.handleOpenURL("qln://other", "x"));
  EXPECT_EQ(rec.log, (Log{"open qln://quote?code=600000 from com.example.other", "open qln://other from x"}));
}

TEST(Application, BackgroundTasksEndOrExpire) {
  // In place before the application enters the background, so the entry time and the later reading
  // come from the same clock and advance(100) leaves 180 - 100 = 80 seconds without waiting.
  fnd::ScopedVirtualClock clock;
  fnd::NotificationCenter center;
  Application app(&center);
  app.launch();
  int expired = 0;
  auto t1 = app.beginBackgroundTask([&] { ++expired; });
  auto t2 = app.beginBackgroundTask([&] { ++expired; });
  EXPECT_NE(t1, Application::kInvalidBackgroundTask);
  EXPECT_NE(t1, t2);
  app.endBackgroundTask(t1);
  app.endBackgroundTask(12345);  // unknown: ignored
  EXPECT_EQ(app.backgroundTaskCount(), 1u);
  app.enterBackground();
  clock->advance(100);
  EXPECT_NEAR(app.backgroundTimeRemaining(), Application::kBackgroundTime - 100, 1e-6);
  app.expireBackgroundTasks();
  // Only the second handler ran: ending t1 earlier dropped its handler without calling it.
  EXPECT_EQ(expired, 1);
  EXPECT_EQ(app.backgroundTaskCount(), 0u);

  app.setApplicationIconBadgeNumber(-3);
  EXPECT_EQ(app.applicationIconBadgeNumber(), 0);
  app.setNetworkActivityIndicatorVisible(true);
  app.setIdleTimerDisabled(true);
  EXPECT_TRUE(app.isNetworkActivityIndicatorVisible());
  EXPECT_TRUE(app.isIdleTimerDisabled());
}

TEST(Application, KeyWindowAndWindowsComeFromTheRegistry) {
  // The registry is shared by the whole process, so windows left by other tests would spoil the
  // count of 2.
  WindowRegistry::shared().reset();
  Application app;
  auto w1 = std::make_shared<Window>(gfx::Rect{0, 0, 10, 10});
  auto w2 = std::make_shared<Window>(gfx::Rect{0, 0, 10, 10});
  w1->makeKeyAndVisible();
  w2->makeKeyAndVisible();
  // Both windows asked to be key; the later request wins, while the first stays listed.
  EXPECT_EQ(app.keyWindow(), w2);
  EXPECT_EQ(app.windows().size(), 2u);
  WindowRegistry::shared().reset();
}

}  // namespace Application_test
}  // namespace ui
