// The logged-in user: credentials kept in the keychain across starts, the automatic login at most
// every 4 seconds, the work after a login, the token's lifetime, logout and the account-error
// push, the avatar upload and the record's readers.
#include <gtest/gtest.h>

#include "AccountServiceTestSupport.h"
#include "Foundation/Keychain.h"
#include "Graphics/Context.h"
#include "MarketServer.h"
#include "UIKit/WebEngine.h"
#include "YRKMarketDataManagement.h"

namespace yrk {
namespace DLUserManagement_test {

using test::kDemoName;
using test::kDemoPassword;

// Drives DLUserManagement against loopback peers on a virtual clock, so its 4-second, half-day and
// one-day rules run without real waiting. A test usually stores credentials, calls restart to get
// a manager that reads them at creation, feeds it a connection, login or push, then checks the
// peers' request counts and the manager's record. The keychain, the documents folder and the
// counters belong to the ScopedUserManagement in `user` and so outlive a restart. Answers arrive
// asynchronously, which is why a positive result is waited for and an absent one is checked only
// after the clock has moved.
class UserManagementTest : public test::AccountLoopbackTest {
 protected:
  // A missing item and a stored empty one both read as "" here. Where that difference matters, as
  // after logout, look at itemKeys() instead.
  std::string keychainItem(const std::string& item) {
    return user->keychain->string("daver.ezudorUvadu." + item, "com.yrk").value_or("");
  }
  // Writes past saveUserInfo, so the manager running now does not learn of the pair; only one
  // created afterwards picks it up.
  void storeCredentials(const std::string& name, const std::string& password) {
    user->keychain->setString("daver.ezudorUvadu.username", "com.yrk", name);
    user->keychain->setString("daver.ezudorUvadu.userpwd", "com.yrk", password);
  }
  // A user management started on the keychain `user` holds now (installed or not).
  std::shared_ptr<DLUserManagement> restart(bool installed, bool observe = false) {
    // wipeOnFirstStart keeps its default of true, so installed = false makes create() wipe the
    // keychain. The callbacks count into `user`, not into the new manager, which lets a test add
    // up events over several restarts.
    DLUserManagementOptions options;
    options.documentsDirectory = user->folder;
    options.keychain = user->keychain;
    options.accountModule = module;
    options.isInstalled = [installed] { return installed; };
    options.startWebSocket = [this] { ++user->webSocketStarts; };
    options.disconnectMarket = [this] { ++user->disconnects; };
    options.showAlert = [this](const std::string& title, const std::string& message, std::function<void()> confirmed) {
      user->alerts.push_back(title + "|" + message);
      user->pendingAlert = std::move(confirmed);
    };
    options.observeNotifications = observe;
    auto fresh = DLUserManagement::create(options);
    // The fixture's handle, the shared pointer and the module must all name the same manager. If
    // one still held the old object, a login could fill one record while the test reads another.
    user->user = fresh;
    DLUserManagement::setShared(fresh);
    module->setUserManagement(fresh);
    return fresh;
  }
  // Moves the virtual clock; delayed work runs at its times.
  void pass(double seconds) {
    // Goes forward in steps so that a delayed block runs at its own due time and sees that time on
    // the clock. A failed ASSERT leaves only this helper, not the calling test, and the wait for
    // idle queues is best effort because its result is not checked.
    ASSERT_TRUE(net.clock->clock().advanceStepwise(seconds));
    test::waitUntil([] { return fnd::DispatchQueue::allIdle(); }, 0.5);
  }
  // Jumps the virtual clock (nothing is due on the way).
  void jump(double seconds) {
    net.clock->clock().advance(seconds);
    test::waitUntil([] { return fnd::DispatchQueue::allIdle(); }, 0.5);
  }
  // Counts every login request the peer has had during the test, across restarts, so expectations
  // are running totals and not differences.
  size_t logins() { return net.peer.requests(2972, 130).size(); }
};

TEST_F(UserManagementTest, AStartTakesBothStoredCredentialsOrNoneAndAFirstStartWipesThem) {
  struct Case {
    const char* what;
    bool installed;
    std::string name, password;
    std::string recordName;
  };
  // The middle case has a name but no password. The pair is taken only when both are non-empty, so
  // the record's name stays empty although one is stored.
  const Case cases[] = {
      {"both stored", true, kDemoName, kDemoPassword, kDemoName},
      {"only the name", true, kDemoName, "", ""},
      {"first start after installing", false, kDemoName, kDemoPassword, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each round starts from an empty keychain; otherwise the pair left by the round before could
    // hide a failure.
    user->keychain->removeAll();
    // "7" differs from the reset value "0", so reading "0" later shows that the wipe ran. The
    // version is kept in the documents folder, which the restarted manager shares.
    user->user->setPublicKeyVersion("7");
    storeCredentials(c.name, c.password);
    auto started = restart(c.installed);
    EXPECT_EQ(started->userName(), c.recordName);
    EXPECT_FALSE(started->isLogin()) << "only the automatic login logs in";
    if (!c.installed) {
      EXPECT_EQ(keychainItem("username"), "");
      EXPECT_EQ(keychainItem("userpwd"), "");
      EXPECT_EQ(started->publicKeyVersion(), "0");
    }
  }
}

TEST_F(UserManagementTest, AutomaticLoginsRunAtLeastFourSecondsApart) {
  storeCredentials(kDemoName, kDemoPassword);
  auto u = restart(true);
  u->handleConnectToMarketServer();
  ASSERT_TRUE(test::waitUntil([&] { return u->isLogin(); }));
  EXPECT_EQ(logins(), 1u) << "the first connection after a start logs in at once";

  // With the first attempt at t = 0, connections come at 1.5 and 2.5 and both aim at t = 4. The
  // check at 3.9 still finds one login, and the step to 4.1 lets the second through.
  pass(1.5);
  u->handleConnectToMarketServer();  // 2.5 s later
  pass(1.0);
  u->handleConnectToMarketServer();  // replaces the pending attempt, still 4 s after the last
  pass(1.4);
  EXPECT_EQ(logins(), 1u) << "not before 4 seconds after the last attempt";
  pass(0.2);
  ASSERT_TRUE(test::waitUntil([&] { return logins() == 2u; }));
  // Had the attempt from t = 1.5 survived its replacement, it would show up as a third login in
  // this span.
  pass(10);
  EXPECT_EQ(logins(), 2u) << "the replaced attempt never runs";
  EXPECT_TRUE(u->isAutoLogin());

  pass(10);
  u->handleConnectToMarketServer();
  ASSERT_TRUE(test::waitUntil([&] { return logins() == 3u; })) << "ten seconds later: at once";
}

TEST_F(UserManagementTest, WithoutCredentialsTheConnectionStartsTheWebSocketServiceOnce) {
  auto u = restart(true);
  u->handleConnectToMarketServer();
  // Five seconds is longer than the login interval, so the second connection is not held back by
  // timing. The count of 1 therefore comes from the start-once rule.
  pass(5);
  u->handleConnectToMarketServer();
  pass(5);
  EXPECT_EQ(user->webSocketStarts, 1);
  EXPECT_EQ(logins(), 0u);
}

TEST_F(UserManagementTest, AnAutomaticLoginRefusedWithStatusTwoAsksForAManualOne) {
  storeCredentials(kDemoName, kDemoPassword);
  auto u = restart(true);
  test::NotificationCounter errors{kNetworkErrNotif};
  service->forceStatus(2972, 130, 1);
  u->handleConnectToMarketServer();
  ASSERT_TRUE(test::waitUntil([&] { return logins() == 1u; }));
  // Gives a wrongly posted notification time to arrive before its absence is checked.
  pass(0.2);
  EXPECT_EQ(errors.count(), 0) << "a wrong password is only logged";
  EXPECT_EQ(u->userPwd(), kDemoPassword) << "the credentials stay for the next connection";
  service->forceStatus(2972, 130, 2);
  // Moves past the 4-second interval so that the next connection tries at once, now with status 2
  // forced.
  pass(5);
  u->handleConnectToMarketServer();
  ASSERT_TRUE(test::waitUntil([&] { return errors.count() == 1; }));
}

TEST_F(UserManagementTest, AFirstLoginFetchesSessionTokenReportCoinsLevelAndAvatarAReLoginLess) {
  // An avatar on the server, for the post-login download.
  gfx::Context ctx({100, 100}, 1);
  ctx.setFillColor(gfx::Color::fromRGB(200, 30, 30));
  ctx.fillRect({0, 0, 100, 100});
  web->setAvatar(kDemoName, ctx.makeImage().pngData());
  storeCredentials(kDemoName, kDemoPassword);
  // The follow-up work hangs on the login notification, so this manager has to be created with
  // observers.
  auto u = restart(true, true);
  test::NotificationCounter profile{kUpdateUserProfileNotification};
  ASSERT_FALSE(login(kDemoName, kDemoPassword, fnd::Value::dictionary({{"ReLogin", false}})).error);
  // The results come back independently and in no fixed order, so one condition waits for them
  // all.
  ASSERT_TRUE(test::waitUntil([&] {
    return u->userAvator().size().width == 100 && u->userLevel() == 3 && profile.count() >= 3 &&
           service->tokenValid(kDemoName, u->browserValidToken().value_or("")) &&
           net.peer.requests(3000, 104).size() == 1u && u->sessionId() != 0;
  }));
  EXPECT_EQ(u->sessionId(), quillon::peers::MarketFixtures::kSessionId);
  EXPECT_TRUE(service->tokenValid(kDemoName, u->browserValidToken().value_or("")));
  EXPECT_EQ(net.peer.requests(3000, 104).size(), 1u);
  EXPECT_DOUBLE_EQ(u->userHvCoin(), 1288.5);
  EXPECT_EQ(u->userLevel(), 3);
  EXPECT_GE(profile.count(), 3) << "coins, level and the avatar each announce a profile change";

  // Taken before the second login, as the baseline that the re-login must leave unchanged.
  const size_t coins = net.peer.requests(2972, 167).size();
  ASSERT_FALSE(login(kDemoName, kDemoPassword, fnd::Value::dictionary({{"ReLogin", true}})).error);
  // The second 3000/104 and 2972/151 requests show that the re-login's follow-up has run. Only
  // then, and after another half second, does an unchanged coin count mean anything.
  ASSERT_TRUE(test::waitUntil([&] { return net.peer.requests(3000, 104).size() == 2u; }));
  ASSERT_TRUE(test::waitUntil([&] { return net.peer.requests(2972, 151).size() == 2u; }));
  pass(0.5);
  EXPECT_EQ(net.peer.requests(2972, 167).size(), coins) << "a re-login stops after the terminal report";
  EXPECT_EQ(net.peer.requests(2972, 151).size(), 2u);
}

// The market session id, the browser token and the password are never logged, at any level:
// neither when the session id arrives after a login nor when a kick-out ends the session.
TEST_F(UserManagementTest, SecretsOfALoginAndAKickOutStayOutOfTheLog) {
  // Opened before the restart and the login so that their lines are captured too.
  test::LogCapture log;
  storeCredentials(kDemoName, kDemoPassword);
  auto u = restart(true, true);
  ASSERT_FALSE(login(kDemoName, kDemoPassword, fnd::Value::dictionary({{"ReLogin", false}})).error);
  ASSERT_TRUE(test::waitUntil([&] { return u->sessionId() != 0 && u->browserValidToken(); }));
  // Copied before the push, because the kick-out empties the record.
  const std::string token = u->browserValidToken().value_or("");
  ASSERT_GE(net.market.push(2907, {0}, false), 1u);
  ASSERT_TRUE(test::waitUntil([&] { return !user->alerts.empty(); }));

  const std::string logged = log.text();
  // These two finds prove that the capture works; with an empty log the searches for secrets below
  // would pass without testing anything.
  EXPECT_NE(logged.find("登录后获取sessionid成功"), std::string::npos) << "that a session id came is logged";
  EXPECT_NE(logged.find("系统踢人"), std::string::npos) << "the kick-out is logged";
  const std::pair<const char*, std::string> secrets[] = {
      {"session id", std::to_string(quillon::peers::MarketFixtures::kSessionId)},
      {"browser token", token},
      {"password", kDemoPassword},
  };
  for (const auto& [what, value] : secrets) {
    // find("") matches at position 0, so an empty value would be reported as a leak. This stops
    // first and names the value that is missing.
    ASSERT_FALSE(value.empty()) << what;
    EXPECT_EQ(logged.find(value), std::string::npos) << what;
  }
}

TEST_F(UserManagementTest, TheBrowserTokenServesForADayAndIsThenRenewed) {
  ASSERT_FALSE(login(kDemoName, kDemoPassword).error);
  DLUserManagement& u = *user->user;
  // Saving a known token stamps it with the current virtual time, which fixes its age for the
  // jumps below: 86399 s is still valid, and 2 s more makes 86401, past the limit of 86400.
  u.saveServerToken("tok-1");
  jump(86399);
  EXPECT_EQ(u.serverToken().value_or(""), "tok-1");
  // Must exist before the serverToken call that starts the renewal, or the notification could be
  // missed.
  test::NotificationCounter renewed{kSeverTokenGetSuccessNotification};
  jump(2);
  EXPECT_FALSE(u.serverToken()) << "an expired token answers nothing while it is renewed";
  ASSERT_TRUE(test::waitUntil([&] { return renewed.count() == 1; }));
  // The fallback is the old token, so a missing token fails here just as an unchanged one does.
  EXPECT_NE(u.serverToken().value_or("tok-1"), "tok-1");
  u.clearUserInfo();
  EXPECT_FALSE(u.serverToken()) << "nobody logged in";
}

TEST_F(UserManagementTest, LogoutTellsItsObserversFirstThenForgetsEverything) {
  ASSERT_FALSE(login(kDemoName, kDemoPassword).error);
  DLUserManagement& u = *user->user;
  u.setAes32BitKey("lottery-key");
  u.saveAes32BitKeyToKeychain();
  u.setPayPassword("135790");
  int websiteDataRemovals = 0;
  // Takes the process-wide remover away even when an assertion leaves the test early. It is
  // declared after the counter and so destroyed before it, which keeps the lambda from outliving
  // the variable it refers to.
  struct RemoverScope {
    ~RemoverScope() { ui::WebEngine::setWebsiteDataRemover(nullptr); }
  } removerScope;
  ui::WebEngine::setWebsiteDataRemover([&] { ++websiteDataRemovals; });
  std::string seen;
  // Reads the name while the notification is being delivered. Finding it still there proves that
  // logout posts before it empties the record, so observers can tell who is leaving.
  auto token = fnd::NotificationCenter::defaultCenter().addObserverForName(
      kUserLogoutSuccessNotification, nullptr, [&](const fnd::Notification&) { seen = DLUserManagement::sharedDLUserManagement().userName(); });
  u.clearUserInfo();
  fnd::NotificationCenter::defaultCenter().removeObserver(token);
  EXPECT_EQ(seen, kDemoName);
  EXPECT_FALSE(u.isLogin());
  EXPECT_EQ(u.userInfoDic().count(), 0u);
  EXPECT_EQ(u.aes32BitKey(), "");
  EXPECT_EQ(u.payPassword(), "");
  EXPECT_EQ(u.publicKeyVersion(), "0");
  EXPECT_TRUE(user->keychain->itemKeys().empty()) << "no credential is left behind, not even empty ones";
  EXPECT_TRUE(test::waitUntil([&] { return websiteDataRemovals == 1; })) << "the pages' cookies and storage go too";
}

TEST_F(UserManagementTest, AnAccountErrorPushLogsOutWarnsAndReconnects) {
  ASSERT_FALSE(login(kDemoName, kDemoPassword).error);
  auto u = restart(true, true);
  // The restarted manager has the stored pair but is not logged in. This marks it so, which gives
  // the push a session to end.
  u->saveUserInfo(fnd::Value::dictionary({{kUikIsLogin, true}, {kUikUsername, kDemoName}, {kUikPwd, kDemoPassword}}));
  ASSERT_GE(net.market.push(2907, {0}, false), 1u);
  ASSERT_TRUE(test::waitUntil([&] { return !user->alerts.empty(); }));
  EXPECT_EQ(user->alerts.front(), "系统提示|通讯异常，请重连！");
  EXPECT_FALSE(u->isLogin());
  EXPECT_EQ(keychainItem("userpwd"), "");
  EXPECT_EQ(user->disconnects, 1);
  ASSERT_TRUE(user->pendingAlert);
  user->pendingAlert();
  // Just over the 0.5-second reconnect delay. The logout removed the credentials, so the simulated
  // connection starts the WebSocket service and sends no login.
  pass(0.6);
  EXPECT_EQ(user->webSocketStarts, 1) << "\"确定\" acts as a new connection, with nobody to log in";
}

TEST_F(UserManagementTest, AvatarUploadsGoWithTheSessionTokenToAllowListedHostsOnly) {
  gfx::Context ctx({100, 100}, 1);
  ctx.setFillColor(gfx::Color::fromRGB(30, 30, 200));
  ctx.fillRect({0, 0, 100, 100});
  const gfx::Image picture = ctx.makeImage();
  DLUserManagement& u = *user->user;
  auto upload = [&] {
    // Shared ownership keeps the result slot alive if an answer comes after the wait has given up.
    // Success is recorded as code 200, an error as its text and code, and silence as "no answer"
    // with -1.
    auto done = std::make_shared<std::optional<std::pair<std::string, int64_t>>>();
    u.uploadUserAvatorWithImage(picture, [done](const std::optional<std::string>& result, const DLErrorPtr& error) {
      *done = std::make_pair(error ? error->localizedDescription() : result.value_or(""), error ? error->code() : 200);
    });
    test::waitUntil([&] { return done->has_value(); });
    return done->value_or(std::make_pair(std::string("no answer"), int64_t(-1)));
  };
  // Nobody: nothing is sent and nothing answers.
  bool answered = false;
  u.uploadUserAvatorWithImage(picture, [&](const std::optional<std::string>&, const DLErrorPtr&) { answered = true; });
  pass(0.2);
  EXPECT_FALSE(answered);

  ASSERT_FALSE(login(kDemoName, kDemoPassword).error);
  // 403 is neither 200, 400 nor 500, so it gets the general text while the error keeps the status
  // as its code. Once the token has been fetched, the same upload succeeds.
  EXPECT_EQ(upload(), std::make_pair(std::string("网络异常"), int64_t(403))) << "without the session token";
  ASSERT_FALSE(call([&](YRKAccountCallback done) { module->doGetBrowserVerifyTokenWithCompetition(done); }).error);
  EXPECT_EQ(upload(), std::make_pair(std::string("上传成功！"), int64_t(200)));
  EXPECT_EQ(web->avatars().count(kDemoName), 1u);
  EXPECT_EQ(u.userAvator().size().width, 100);
  {
    test::ScopedDefault elsewhere("TokenHosts", fnd::Value::array({"avatars.example"}));
    // A refused address and an unreachable server both give code 0, so only the unchanged request
    // count shows that nothing was sent.
    const size_t requests = web->requests().size();
    EXPECT_EQ(upload(), std::make_pair(std::string("网络异常"), int64_t(0)));
    EXPECT_EQ(web->requests().size(), requests) << "nothing goes to a host outside the allow-list";
  }
  // The name is lower-cased before hashing, so "Quill_Demo" and "quill_demo" share one address.
  EXPECT_EQ(DLUserManagement::avatarPathForName("Quill_Demo"),
            web->baseUrl() + "/image/" + quillon::peers::AccountService::avatarHash("quill_demo") + "/100");
}

TEST_F(UserManagementTest, TheRecordsReaders) {
  struct Case {
    int64_t rights;
    bool level2, hkLevel2;
  };
  // 0x180 is 0x80 | 0x100 and satisfies the two-bit test; 0x80 alone does not. 0x80000 is a
  // separate bit and grants only the HK right. Each save merges over the last, replacing the
  // rights of the case before.
  for (const Case& c : {Case{0x180, true, false}, Case{0x80, false, false}, Case{0x80000, false, true}}) {
    user->logIn("r", fnd::Value::dictionary({{kUikUserPower, c.rights}}));
    EXPECT_EQ(user->user->isLevel2Power(), c.level2) << c.rights;
    EXPECT_EQ(user->user->isHKLevel2Power(), c.hkLevel2) << c.rights;
  }
  DLUserManagement& u = *user->user;
  // An empty nickname falls back to the user name, and the id "0" is not above 0, so it does not
  // count as bound.
  u.saveUserInfo(fnd::Value::dictionary({{kUikNickname, ""}, {kUikUsername, "name"}, {kUikUserId, "0"}}));
  EXPECT_EQ(u.displayName(), "name");
  EXPECT_FALSE(u.isLoginWithLotteryBinded());
  u.saveUserInfo(fnd::Value::dictionary({{kUikNickname, "nick"}, {kUikUserId, "15"}}));
  EXPECT_EQ(u.displayName(), "nick");
  EXPECT_TRUE(u.isLoginWithLotteryBinded());
  // Only a name and a password saved together reach the keychain.
  u.saveUserInfo(fnd::Value::dictionary({{kUikPwd, "alone"}}));
  // The record already holds a user name, yet nothing is written: the pair must come in the same
  // dictionary, and completing it by merging is not enough.
  EXPECT_EQ(keychainItem("userpwd"), "");
  u.saveUserInfo(fnd::Value::dictionary({{kUikUsername, "name"}, {kUikPwd, "both"}}));
  EXPECT_EQ(keychainItem("userpwd"), "both");
  u.forgetStoredPassword();
  EXPECT_EQ(keychainItem("userpwd"), "");
  EXPECT_EQ(u.userPwd(), "");
}

}  // namespace DLUserManagement_test
}  // namespace yrk
