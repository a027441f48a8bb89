// The remote-notification stand-in against the loopback notification service: a token in the
// platform's description that the next registration keeps, delivery by application state (at
// once while active, kept with the badge while away, a tapped one bringing the application to
// the front in state Inactive), what came while the program did not run handed over once at
// the next start, and addresses that are not loopback refused.
#include "UIKit/RemoteNotifications.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Foundation/FileSystem.h"
#include "Foundation/NotificationCenter.h"
#include "Foundation/RunLoop.h"
#include "Foundation/Sandbox.h"
#include "Foundation/Uuid.h"
#include "NotificationServer.h"
#include "UIKit/Application.h"

namespace ui {
namespace RemoteNotifications_test {

using Log = std::vector<std::string>;

// Writes each callback it overrides as one line of text, so a test can compare both what the
// delegate was told and in which order.
struct Recorder : ApplicationDelegate {
  Log log;
  Application* app = nullptr;
  void didRegisterForRemoteNotificationsWithDeviceToken(Application&, const std::string& description) override {
    log.push_back("token " + description);
  }
  void didFailToRegisterForRemoteNotificationsWithError(Application&, const std::string&) override {
    log.push_back("failed");
  }
  // The state is read inside the callback, so the log shows where in a transition the payload
  // arrived: 0 is active, 1 inactive.
  void didReceiveRemoteNotification(Application& a, const fnd::Value& payload) override {
    log.push_back("notification " + payload["aps"].stringFor("alert") + " state " +
                  std::to_string(static_cast<int>(a.applicationState())));
  }
  void applicationWillEnterForeground(Application&) override { log.push_back("foreground"); }
  void applicationDidBecomeActive(Application&) override { log.push_back("active"); }
};

fnd::Value payload(const char* alert, int badge = 3) {
  return fnd::Value::dictionary({{"aps", fnd::Value::dictionary({{"alert", alert}, {"badge", badge}})}});
}

// Turns the main run loop until `done` holds or the limit passes; a false result means the awaited
// event did not come.
bool runUntil(const std::function<bool()>& done) { return fnd::RunLoop::main().runUntil(done, 20); }

class RemoteNotificationsService : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(server.start());
    // A fresh name for each test, so that no token is carried over from another one.
    tokenFile = fnd::fs::joinPath(fnd::Sandbox::tmp(), "token-" + fnd::uuidString());
    notifications = std::make_unique<RemoteNotifications>();
    notifications->setTokenFile(tokenFile);
    ASSERT_TRUE(notifications->setServiceAddress("127.0.0.1:" + std::to_string(server.port())));
    app.setDelegate(&recorder);
    app.launch();
    // Launching has already logged "active"; cleared, so that the tests count only their own
    // entries.
    recorder.log.clear();
  }
  void TearDown() override {
    // The client goes first, while its service still runs, and the token file last.
    notifications.reset();
    server.stop();
    fnd::fs::remove(tokenFile);
  }
  std::string registerDevice() {
    notifications->registerForRemoteNotifications(app, 7);
    // EXPECT, since gtest's ASSERT macros need a function returning void. Both ends are awaited:
    // the client's flag alone does not show that the server has listed the device.
    EXPECT_TRUE(runUntil([&] { return notifications->isRegistered(); }));
    EXPECT_TRUE(server.waitForDevices(1, 20));
    return notifications->deviceToken();
  }

  quillon::peers::NotificationServer server;
  // Declared before `app`, which is built with its address: members are constructed in this order
  // and destroyed in reverse.
  fnd::NotificationCenter center;
  Application app{&center};
  Recorder recorder;
  std::string tokenFile;
  std::unique_ptr<RemoteNotifications> notifications;
};

TEST_F(RemoteNotificationsService, TheTokenComesInThePlatformsDescriptionAndIsKeptForTheNextRun) {
  const std::string token = registerDevice();
  ASSERT_EQ(token.size(), 64u);
  ASSERT_EQ(recorder.log.size(), 1u);
  EXPECT_EQ(recorder.log[0], "token " + RemoteNotifications::tokenDescription(token));
  // Sixteen digits make two groups of eight, with a space between them and angle brackets around.
  EXPECT_EQ(RemoteNotifications::tokenDescription("0a1b2c3d4e5f6071"), "<0a1b2c3d 4e5f6071>");

  // The next run of the program (a new stand-in over the same file) keeps the token.
  notifications = std::make_unique<RemoteNotifications>();
  notifications->setTokenFile(tokenFile);
  ASSERT_TRUE(notifications->setServiceAddress("localhost:" + std::to_string(server.port())));
  EXPECT_EQ(registerDevice(), token);
}

TEST_F(RemoteNotificationsService, DeliveryFollowsTheApplicationsState) {
  const std::string token = registerDevice();
  // Drops the "token" entry, which would otherwise end the next wait at once.
  recorder.log.clear();
  ASSERT_TRUE(server.deliver(token, payload("在前台"), false));
  ASSERT_TRUE(runUntil([&] { return !recorder.log.empty(); }));
  EXPECT_EQ(recorder.log, (Log{"notification 在前台 state 0"}));
  // The payload carries badge 3, but a delivery to an active application leaves the icon's badge
  // alone.
  EXPECT_EQ(app.applicationIconBadgeNumber(), 0);

  app.enterBackground();
  recorder.log.clear();
  ASSERT_TRUE(server.deliver(token, payload("在后台", 5), false));
  // Waits on the delivered list, because the delegate hears nothing while the application is in
  // the background.
  ASSERT_TRUE(runUntil([&] { return !notifications->delivered().empty(); }));
  EXPECT_TRUE(recorder.log.empty()) << "the notification centre keeps it";
  EXPECT_EQ(app.applicationIconBadgeNumber(), 5);
  ASSERT_TRUE(notifications->tapDelivered(app, 0));
  // Compared without waiting: the tap makes all three calls before it returns, with the payload
  // between foreground and active.
  EXPECT_EQ(recorder.log, (Log{"foreground", "notification 在后台 state 1", "active"}));
  EXPECT_TRUE(notifications->delivered().empty());

  // A tapped notification brings a background application to the front at once.
  app.enterBackground();
  recorder.log.clear();
  ASSERT_TRUE(server.deliver(token, payload("点开"), true));
  // Waits for all three entries; stopping at the first would compare a log holding only
  // "foreground".
  ASSERT_TRUE(runUntil([&] { return recorder.log.size() >= 3; }));
  EXPECT_EQ(recorder.log, (Log{"foreground", "notification 点开 state 1", "active"}));
}

TEST_F(RemoteNotificationsService, WhatCameWhileTheProgramWasAwayComesBackOnceAtTheNextStart) {
  const std::string token = registerDevice();
  notifications->unregister();
  // The server must have seen the connection close, or the deliveries below could still find the
  // device connected.
  ASSERT_TRUE(runUntil([&] { return server.connectedTokens().empty(); }));
  // False means that the payload reached no connected device; the server holds it for later.
  EXPECT_FALSE(server.deliver(token, payload("一", 2), false));
  EXPECT_FALSE(server.deliver(token, payload("二", 1), true));

  Application next{&center};
  const fnd::Value launch = notifications->takeLaunchNotification(next, 20);
  // Of the two held payloads, the tapped one is handed over as the launch notification.
  EXPECT_EQ(launch["aps"].stringFor("alert"), "二");
  // The held badges add up: 2 + 1 = 3, not the last payload's 1.
  EXPECT_EQ(next.applicationIconBadgeNumber(), 3);
  Application later{&center};
  // The first call used up what was held, so a second start gets neither a payload nor a badge.
  EXPECT_TRUE(notifications->takeLaunchNotification(later, 20).isAbsent());
  EXPECT_EQ(later.applicationIconBadgeNumber(), 0);
}

TEST(RemoteNotifications, OnlyLoopbackServicesAndNoServiceFailsTheRegistration) {
  RemoteNotifications notifications;
  // In turn: a host that is not loopback, by number and by name, then a missing port, port zero
  // and a port that is not a number.
  for (const char* address : {"10.0.0.1:18661", "example.com:80", "127.0.0.1", "127.0.0.1:0", "127.0.0.1:x"})
    EXPECT_FALSE(notifications.setServiceAddress(address)) << address;
  fnd::NotificationCenter center;
  Application app{&center};
  Recorder recorder;
  app.setDelegate(&recorder);
  app.launch();
  notifications.registerForRemoteNotifications(app, 7);
  // The log is not cleared here, so launching supplies the first entry and the failed registration
  // the second.
  ASSERT_TRUE(runUntil([&] { return recorder.log.size() >= 2; }));
  EXPECT_EQ(recorder.log, (Log{"active", "failed"}));
}

}  // namespace RemoteNotifications_test
}  // namespace ui
