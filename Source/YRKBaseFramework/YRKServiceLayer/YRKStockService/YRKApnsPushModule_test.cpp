// The push module against the loopback push service over a real market channel: registration
// of a new token (and not of the same one), a refused registration tried again on the next
// connection, the bind counter over automatic and manual logins, the bind that waits for the
// session token, unbinding at logout, the session token the service checks, the web
// registration, the history's red point across restarts, and a notification held until the
// market channel connects. The jumps of the payload kinds are a table of their own.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Foundation/FileSystem.h"
#include "Foundation/Sandbox.h"
#include "Foundation/UserDefaults.h"
#include "Foundation/Uuid.h"
#include "MarketDataCenterTestSupport.h"
#include "SubInterfacePeer.h"
#include "SubInterfacePeerJson.h"
#include "SubInterfacePeerPush.h"
#include "YRKApnsPushModule.h"
#include "YRKAppContext.h"
#include "YRKMarketSubInterfaceDataParser.h"
#include "YRKProjectContext.h"
#include "UIKit/ViewController.h"

namespace yrk {
namespace YRKApnsPushModule_test {

using quillon::peers::PushHistoryRecord;
using quillon::peers::PushMessageService;
using quillon::peers::SubInterfaceFieldReader;
using test::waitUntil;
using Strings = std::vector<std::string>;

// The device most tests work with; service.device() and boundUser() look it up by this text, so a
// test that sends another token has to ask for that one itself.
constexpr const char* kToken = "0a1b2c3d4e5f60718293a4b5c6d7e8f9";

// The jumps' pages, recorded; alerts keep their action so that a test can press a button.
class RecordingPages : public YRKApnsPushJumpPages {
 public:
  // The overrides append one text per call, in call order, and the tests compare the texts
  // literally: a change of wording here needs the same change in the expected lists.
  void switchRootTab(int64_t index) override { calls.push_back("tab " + std::to_string(index)); }
  void popToRoot() override { calls.push_back("pop"); }
  void openMinuteChart(int32_t origin, const std::string& code) override {
    calls.push_back("minute " + code + " from " + std::to_string(origin));
  }
  void openMessageList(int32_t msgType) override { calls.push_back("list " + std::to_string(msgType)); }
  void openInAppBrowser(const std::string& url) override { calls.push_back("browser " + url); }
  void selectNewsSegment(int64_t index) override { calls.push_back("news segment " + std::to_string(index)); }
  void pushBrowserPage(const std::string& url) override { calls.push_back("browser page " + url); }
  void pushNewsDetail(const std::string& url) override { calls.push_back("news detail " + url); }
  // Only Param.rt is kept, so a payload with rt 401 becomes "lottery 401".
  void handleLotteryRemoteNotification(const fnd::Value& payload) override {
    calls.push_back("lottery " + std::to_string(payload["Param"]["rt"].intValue()));
  }
  void showAlert(const std::string& title, const std::string& message, const std::string& cancel,
                 const std::vector<std::string>& others, ButtonAction onButton) override {
    // The buttons stand in brackets, the cancel button first: "alert 推送通知 消息 [关闭|详细]" has one
    // other button, "[确定]" has none.
    std::string text = "alert " + title + " " + message + " [" + cancel;
    for (const auto& o : others) text += "|" + o;
    calls.push_back(text + "]");
    // A later alert replaces the action, so a test presses a button of the last alert shown. Index
    // 0 is the cancel button and 1 the first of `others`.
    lastAction = std::move(onButton);
  }
  Strings calls;
  ButtonAction lastAction;
};

// Joins a real module to the loopback service. Modules from make() observe no notifications, so a
// test plays the application by calling the handlers itself, and steers the rest through `user`
// and `appState`, which the module's callbacks read from the fixture.
class PushModulePeer : public test::MarketDataCenterTest {
 protected:
  void SetUp() override {
    MarketDataCenterTest::SetUp();
    installSubInterfaceParser();
    // The json peer goes in as well because the web registration (3004) is read through it, while
    // the 3001 requests are read from the peer itself.
    service.install(peer, &json);
    documents = fnd::fs::joinPath(folder, "docs");
    ASSERT_TRUE(fnd::fs::createDirectories(documents));
    // A fresh suite name for each test keeps one test's bind counter out of the next.
    defaults = std::make_unique<fnd::UserDefaults>("push-module-" + fnd::uuidString());
    // The value belongs to the shared application context, so it is kept here and put back in
    // TearDown for the tests that follow.
    savedExtend = YRKAppContext::sharedInstance().subExtend();
  }
  void TearDown() override {
    // The fixture lets go of the module before the base is taken down, since the module's options
    // point into this fixture.
    module.reset();
    YRKAppContext::sharedInstance().setSubExtend(savedExtend);
    MarketDataCenterTest::TearDown();
  }

  // A second make() in one test stands for a restart: it gets the same documents folder and
  // defaults, so only the archive and the stored counter carry over. The device token does not,
  // which is why tests set it again.
  std::shared_ptr<YRKApnsPushModule> make() {
    YRKApnsPushModule::Options options;
    options.documentsDirectory = documents;
    options.defaults = defaults.get();
    // With observing on, a notification could start a handler a second time and spoil the exact
    // request counts.
    options.observeNotifications = false;
    // The callback returns the fixture's user as it is at the moment of the call, so a test can
    // bring or change the session token after the module was made.
    options.user = [this] { return user; };
    options.showRedPoint = [this](int64_t type) { redPoints.push_back(type); };
    options.applicationState = [this] { return appState; };
    options.pages = pages;
    return YRKApnsPushModule::create(std::move(options));
  }
  // Changes only what the user callback answers; nothing is sent until a test calls a handler. A
  // token of nullopt is a login that has not brought its session yet.
  void logIn(const std::string& name, std::optional<std::string> token) {
    user.isLogin = true;
    user.name = name;
    user.mobile = "13800138000";
    user.userId = "42";
    user.sessionToken = std::move(token);
  }
  // Waits until the service has answered `count` requests of `subType`.
  bool waitForRequests(int16_t subType, size_t count) {
    // The count runs over the whole test, so the second bind is waited for with 2. It counts
    // answers rather than arrivals; settle() then lets the module's callbacks take them in.
    const bool ok = waitUntil([&] { return peer.answered(3001, subType) >= count; }, 10);
    settle();
    return ok;
  }
  void settle() {
    // The background queues come first because their work can post to the main queue, as the
    // history merge does; drained the other way round, that work would be left over.
    waitUntil([] { return fnd::DispatchQueue::allIdle(); }, 5);
    fnd::RunLoop::main().runUntilIdle();
  }
  // The user the service has bound to the test's device ("no device" before it knows the device).
  std::string boundUser() const {
    const auto device = service.device(kToken);
    // An empty text is a third result: the service knows the device but has no user bound to it,
    // as after a logout.
    return device ? device->user : "no device";
  }
  // The trailing session token of a request (after `skip` fixed fields have been read by `read`).
  static std::string tokenOf(const quillon::peers::SubInterfaceRequest& request,
                             const std::function<void(SubInterfaceFieldReader&)>& read) {
    // Fields carry no names, so `read` has to take exactly the ones before the token, with the
    // right widths and in order; one too few or too many and str() returns something else.
    SubInterfaceFieldReader r(request.data);
    read(r);
    return r.str();
  }

  // Declared before `json`, which is built from it: members are initialised in the order of
  // declaration.
  quillon::peers::SubInterfacePeer peer{market};
  quillon::peers::SubInterfacePeerJson json{peer};
  PushMessageService service{PushMessageService::Options{
      [](const std::string& token) -> std::optional<std::string> {
        // The service's view of who owns a session. Any other text, the empty one included,
        // belongs to nobody, so a request that names a user with it is refused.
        if (token == "session-alice") return std::string("alice");
        if (token == "session-bob") return std::string("bob");
        return std::nullopt;
      },
      [] { return int64_t(1741140000); },
      {}}};
  std::string documents;
  std::unique_ptr<fnd::UserDefaults> defaults;
  // Holds the defaults of finished cases alive: their modules have only a plain pointer to them
  // and may still write the counter when a late answer comes.
  std::vector<std::unique_ptr<fnd::UserDefaults>> earlierDefaults;
  int32_t savedExtend = 0;
  YRKPushUser user;
  std::vector<int64_t> redPoints;
  int64_t appState = 0;
  std::shared_ptr<RecordingPages> pages = std::make_shared<RecordingPages>();
  // Declared last and so destroyed first among these members, before the defaults and the user
  // that its options refer to.
  std::shared_ptr<YRKApnsPushModule> module;
};

// ---- registration

TEST_F(PushModulePeer, ANewTokenRegistersWithTheSettingsAndTheSameTokenDoesNot) {
  module = make();
  module->updateDeviceToken(kToken);
  ASSERT_TRUE(waitForRequests(500, 1));
  // The answer having been sent is not enough: the mark is set in the request's callback, so it is
  // waited for separately.
  ASSERT_TRUE(waitUntil([&] { return module->bRegistedPushService(); }, 10));
  EXPECT_EQ(peer.requests(3001, 101).size(), 1u);
  const auto device = service.device(kToken);
  ASSERT_TRUE(device);
  EXPECT_TRUE(device->registered);
  EXPECT_EQ(device->types, (std::set<int32_t>{0, 1, 2, 3, 5}));
  // Name and password stay empty; no user, so no session token either.
  SubInterfaceFieldReader r(peer.lastRequest(3001, 500)->data);
  EXPECT_EQ(r.str(), "");
  EXPECT_EQ(r.str(), "");

  // Tries both ways to a second registration: the equal token is ignored by updateDeviceToken, and
  // the connection handler skips a token already accepted in this run.
  module->updateDeviceToken(kToken);
  module->handleConnectToMarketServer();
  settle();
  EXPECT_EQ(peer.requests(3001, 500).size(), 1u) << "the same token, accepted: nothing again";

  // A different token drops the accepted mark and registers without waiting for a connection,
  // which makes the second 500 request.
  module->updateDeviceToken("ffee");
  ASSERT_TRUE(waitForRequests(500, 2));
  EXPECT_TRUE(service.device("ffee"));
}

TEST_F(PushModulePeer, ARefusedRegistrationIsTriedAgainOnTheNextConnection) {
  // A user id without the user's session: the service refuses.
  logIn("alice", std::nullopt);
  module = make();
  module->updateDeviceToken(kToken);
  ASSERT_TRUE(waitForRequests(500, 1));
  // The refusal was an answer, not a transport error, so the token stays unmarked and the next
  // connection registers it again.
  EXPECT_FALSE(module->bRegistedPushService());
  EXPECT_FALSE(service.device(kToken));

  user.sessionToken = "session-alice";
  module->handleConnectToMarketServer();
  ASSERT_TRUE(waitForRequests(500, 2));
  ASSERT_TRUE(waitUntil([&] { return module->bRegistedPushService(); }, 10));
  const auto last = peer.lastRequest(3001, 500);
  // Before the token a 500 request has five strings, a byte, two strings, a byte, and a 16-bit
  // count with that many 16-bit settings. The count is read from the request, so the reader still
  // lands on the token if the number of settings changes.
  EXPECT_EQ(tokenOf(*last, [](SubInterfaceFieldReader& r) {
              for (int i = 0; i < 5; ++i) r.str();
              r.i8();
              r.str();
              r.str();
              r.i8();
              const uint16_t n = r.u16();
              for (uint16_t i = 0; i < n; ++i) r.i16();
            }),
            "session-alice");
}

// ---- bind and unbind

TEST_F(PushModulePeer, BindOnTheFirstFiveLoginsThenOnlyOnManualOnes) {
  struct Case {
    int64_t stored;
    bool automatic;
    bool binds;
  };
  // The value before the raise decides. Stored 4 is below kBindTries, so an automatic login still
  // binds although 5 is stored at once; stored 5 does not bind and becomes 6. Stored 7 binds
  // because the login is manual, and the successful answer brings the counter back to 5.
  const Case cases[] = {{0, true, true}, {4, true, true}, {5, true, false}, {9, true, false}, {7, false, true}};
  // The peer's record is not cleared between cases, so the expected number of binds adds up.
  size_t sent = 0;
  // Each case keeps its own defaults: the answer to an earlier case's bind may still be on its
  // way and writes the counter of that case's module, not this one's.
  for (const auto& c : cases) {
    SCOPED_TRACE("stored " + std::to_string(c.stored) + (c.automatic ? " automatic" : " manual"));
    earlierDefaults.push_back(std::move(defaults));
    defaults = std::make_unique<fnd::UserDefaults>("push-module-" + fnd::uuidString());
    // Written before make(), so that the new module starts from this count.
    defaults->setInteger(c.stored, YRKApnsPushModule::k517CountKey);
    logIn("alice", "session-alice");
    module = make();
    // setDeviceToken sends no registration, which leaves the login as the only cause of the
    // requests counted here.
    module->setDeviceToken(kToken);
    module->handleUserLogin(fnd::Value::dictionary({{"uik_isAutoLogin", c.automatic}}));
    // The counter is stored at once; a bind's answer may already have set it to 5.
    const int64_t stored = defaults->integerForKey(YRKApnsPushModule::k517CountKey);
    EXPECT_TRUE(stored == c.stored + 1 || (c.binds && stored == 5)) << stored;
    if (c.binds) {
      ASSERT_TRUE(waitForRequests(517, ++sent));
      ASSERT_TRUE(waitUntil([&] { return module->count517() == 5; }, 10)) << "a successful bind sets 5";
      EXPECT_EQ(defaults->integerForKey(YRKApnsPushModule::k517CountKey), 5);
    } else {
      // A request that must not come cannot be waited for, so everything pending runs out before
      // the total is compared.
      settle();
      EXPECT_EQ(peer.requests(3001, 517).size(), sent);
    }
  }
  EXPECT_EQ(boundUser(), "alice");
  // A silent re-login does nothing.
  module->handleUserLogin(fnd::Value::dictionary({{"ReLogin", true}}));
  settle();
  EXPECT_EQ(peer.requests(3001, 517).size(), sent);
}

TEST_F(PushModulePeer, LogoutUnbindsAndTheNextLoginOfTheRunBindsAgain) {
  // Above the limit, so the first bind below goes only because that login is manual.
  defaults->setInteger(8, YRKApnsPushModule::k517CountKey);
  logIn("alice", "session-alice");
  module = make();
  module->setDeviceToken(kToken);
  module->handleUserLogin(fnd::Value::dictionary({{"uik_isAutoLogin", false}}));
  ASSERT_TRUE(waitForRequests(517, 1));
  ASSERT_EQ(boundUser(), "alice");
  // The bind's answer arrived before the person logs out.
  ASSERT_TRUE(waitUntil([&] { return module->count517() == 5; }, 10));

  // Only the handler is called; `user` keeps Alice's name and session, so the unbind can still
  // prove whose device it is.
  module->handleUserLogout();
  ASSERT_TRUE(waitForRequests(517, 2));
  EXPECT_EQ(boundUser(), "") << "unbound";
  EXPECT_EQ(module->count517(), 0);
  EXPECT_EQ(defaults->integerForKey(YRKApnsPushModule::k517CountKey), 5) << "the 0 is not stored";

  // An automatic login on purpose: with the stored 5 in memory it would send nothing, so the third
  // request shows that the 0 counts.
  module->handleUserLogin(fnd::Value::dictionary({{"uik_isAutoLogin", true}}));
  ASSERT_TRUE(waitForRequests(517, 3)) << "the counter restarted from 0 in memory";
  EXPECT_EQ(boundUser(), "alice");
}

TEST_F(PushModulePeer, TheBindWaitsForTheSessionTokenAndTheServiceChecksIt) {
  logIn("alice", std::nullopt);
  module = make();
  module->setDeviceToken(kToken);
  module->handleUserLogin(fnd::Value::dictionary({{"uik_isAutoLogin", false}}));
  settle();
  EXPECT_TRUE(peer.requests(3001, 517).empty()) << "no token yet: nothing to bind with";

  // Bob's token for Alice's name: refused, nothing bound, the counter not set to 5.
  user.sessionToken = "session-bob";
  // Releases the bind that the login left waiting. It goes out with the session found now, which
  // is how Bob's token ends up beside Alice's name.
  module->handleSessionTokenArrived();
  ASSERT_TRUE(waitForRequests(517, 1));
  // Both texts mean that nothing was bound. The device was never registered in this test, so the
  // service need not know it.
  const std::string refused = boundUser();
  EXPECT_TRUE(refused.empty() || refused == "no device") << refused;
  // The login raised the counter from 0 to 1 before the bind could be sent; a refused answer
  // leaves it there.
  EXPECT_EQ(module->count517(), 1);

  user.sessionToken = "session-alice";
  module->handleUserLogin(fnd::Value::dictionary({{"uik_isAutoLogin", false}}));
  ASSERT_TRUE(waitForRequests(517, 2));
  EXPECT_EQ(boundUser(), "alice");
  const auto request = peer.lastRequest(3001, 517);
  // A 517 request has the user name, the device token, the terminal type (26, kTerminalType), a
  // string not checked here, and the bind type, where 1 binds and 2 unbinds; the session token
  // follows.
  EXPECT_EQ(tokenOf(*request, [](SubInterfaceFieldReader& r) {
              EXPECT_EQ(r.str(), "alice");
              EXPECT_EQ(r.str(), kToken);
              EXPECT_EQ(r.i8(), 26);
              r.str();
              EXPECT_EQ(r.i8(), 1);
            }),
            "session-alice");
}

TEST_F(PushModulePeer, TheWebRegistrationNamesTheAccountAndTheToken) {
  logIn("alice", "session-alice");
  user.lotteryNickname = "彩友甲";
  module = make();
  module->setDeviceToken(kToken);
  module->handleUserLogin(fnd::Value::dictionary({{"uik_isAutoLogin", true}}));
  // The request is on record before the service has handled it: wait for the device it names.
  ASSERT_TRUE(waitUntil(
      [&] {
        const auto device = service.device(kToken);
        return device && device->webRegistered;
      },
      10));
  settle();
  const auto items = json.requestItems(3004);
  // The login also sends a bind, but that travels as 3001, so the single 3004 item is the web
  // registration.
  ASSERT_EQ(items.size(), 1u);
  const fnd::Value header = items[0]["header"];
  EXPECT_EQ(header.stringFor("service"), "207");
  EXPECT_EQ(header.stringFor("client"), "54");
  EXPECT_EQ(header.stringFor("apiVersion"), "1.0");
  const fnd::Value data = items[0]["data"];
  EXPECT_EQ(data.stringFor("type"), "110");
  // Two identities travel together: account_name is the login name, while the chengcai fields take
  // the user id and the lottery nickname.
  EXPECT_EQ(data.stringFor("account_name"), "alice");
  EXPECT_EQ(data.stringFor("chengcai_account_id"), "42");
  EXPECT_EQ(data.stringFor("chengcai_account_name"), "彩友甲");
  EXPECT_EQ(data.stringFor("platform_name"), "云澄");
  EXPECT_EQ(data.stringFor("token"), kToken);
}

// ---- history

TEST_F(PushModulePeer, NewHistoryLightsTheRedPointAgainUntilItWasOpened) {
  service.addRecord({0, 1, "自选股异动", 1741140000, {}, PushHistoryRecord::Audience::Everyone, ""});
  service.addRecord({0, 1, "自选股异动二", 1741140060, {}, PushHistoryRecord::Audience::Everyone, ""});
  const int64_t latest = service.addRecord({0, 2, "公告", 1741140100, {}, PushHistoryRecord::Audience::Everyone, ""});
  module = make();
  module->setDeviceToken(kToken);
  bool done = false;
  module->fetchPushNotificationHistory([&] { done = true; });
  ASSERT_TRUE(waitUntil([&] { return done; }, 10));
  // Types 1 and 2 both brought new ids, yet one merge shows the point once.
  EXPECT_EQ(redPoints, std::vector<int64_t>{20256});
  const fnd::Value history = module->historyPush();
  // The keys are numbers, so the lookup needs an integer Value and not a string.
  EXPECT_EQ(history.get(fnd::Value(int64_t(2))).intValue(), latest);
  // The service numbers its records in the order they were added, so the second type 1 record,
  // added just before the last one, has latest - 1.
  EXPECT_EQ(history.get(fnd::Value(int64_t(1))).intValue(), latest - 1) << "the newest of type 1";

  // The same ids again: no red point.
  done = false;
  module->fetchPushNotificationHistory([&] { done = true; });
  ASSERT_TRUE(waitUntil([&] { return done; }, 10));
  EXPECT_EQ(redPoints.size(), 1u);

  // A restart before the user opened the messages: the point lights again.
  module = make();
  module->setDeviceToken(kToken);
  done = false;
  module->fetchPushNotificationHistory([&] { done = true; });
  ASSERT_TRUE(waitUntil([&] { return done; }, 10));
  EXPECT_EQ(redPoints.size(), 2u);

  // Opened (the side menu archives the ids): the next run stays quiet.
  module->savePushNotifyMd();
  module = make();
  module->setDeviceToken(kToken);
  done = false;
  module->fetchPushNotificationHistory([&] { done = true; });
  ASSERT_TRUE(waitUntil([&] { return done; }, 10));
  EXPECT_EQ(redPoints.size(), 2u);
}

TEST_F(PushModulePeer, AUserHistoryNeedsThatUsersSession) {
  service.addRecord({0, 0, "股价提醒", 1741140000, {}, PushHistoryRecord::Audience::User, "alice"});
  service.addRecord({0, 0, "别人的", 1741140000, {}, PushHistoryRecord::Audience::Device, "another-device"});
  module = make();
  module->setDeviceToken(kToken);
  // Logged out: the device reads only what was sent to it.
  bool done = false;
  module->fetchPushNotificationHistory([&] { done = true; });
  ASSERT_TRUE(waitUntil([&] { return done; }, 10));
  EXPECT_TRUE(redPoints.empty());
  // Alice's name with Bob's session is refused; with her own it reads her message.
  logIn("alice", "session-bob");
  // The completion runs only after a merge, which a refusal does not bring, so the test waits for
  // the second 519 answer instead; the first was the logged-out one.
  module->fetchPushNotificationHistory(nullptr);
  ASSERT_TRUE(waitForRequests(519, 2));
  EXPECT_TRUE(redPoints.empty());
  user.sessionToken = "session-alice";
  done = false;
  module->fetchPushNotificationHistory([&] { done = true; });
  ASSERT_TRUE(waitUntil([&] { return done; }, 10));
  EXPECT_EQ(redPoints.size(), 1u);
}

// ---- a notification before the connection

TEST_F(PushModulePeer, ANotificationHeldUntilTheConnectionJumpsAndSkipsTheHistory) {
  module = make();
  // Makes the module see the market channel as down, which is the case in which a payload has to
  // be held.
  module->setMarketConnectionProbe([] { return false; });
  module->setState(2);
  module->setPushInfo(fnd::Value::dictionary(
      {{"aps", fnd::Value::dictionary({{"alert", "平安银行涨停"}, {"redirect", "304"}, {"StkCode", "SZ000001"},
                                       {"URL", "https://a.example/x"}})}}));
  // Asks for the history too, so that the test can show the held jump taking precedence over it.
  module->setNeedFetchHistoryPush();
  fnd::RunLoop::main().runUntilIdle();
  EXPECT_TRUE(pages->calls.empty());

  module->handleConnectToMarketServer();
  ASSERT_TRUE(waitUntil([&] { return !pages->calls.empty(); }, 10));
  // The pop comes at once, while the tab and the page follow after half a second of virtual time.
  // The clock stands still until advanced, so the list is sure to have one entry here.
  EXPECT_EQ(pages->calls, (Strings{"pop"}));
  clock->clock().advance(0.6);
  ASSERT_TRUE(waitUntil([&] { return pages->calls.size() >= 3; }, 10));
  // The 2 is the origin handed to openMinuteChart, not the state set above: the table below gets
  // the same text with state 1.
  EXPECT_EQ(pages->calls, (Strings{"pop", "tab 0", "minute SZ000001 from 2"}));
  // The payload is used up by its jump, so a later connection does not repeat it.
  EXPECT_TRUE(module->pushInfo().isAbsent());
  EXPECT_FALSE(module->needFetchHistoryPush());
  settle();
  EXPECT_TRUE(peer.requests(3001, 519).empty());
}

// ---- jumps

TEST(PushJumps, PayloadKindsToPages) {
  fnd::ScopedVirtualClock clock;
  struct Case {
    const char* name;
    int64_t state;     // recorded with the notification
    int64_t appState;  // the application now
    fnd::Value payload;
    Strings calls;     // before a button is pressed
    Strings afterDetail;  // after "详细" (or "更多") and 0.5 s
  };
  // A null url leaves the "URL" key out altogether, which is what turns a direct jump into a
  // question.
  auto aps = [](const char* redirect, const char* url) {
    fnd::Value a = fnd::Value::dictionary({{"alert", "消息"}, {"StkCode", "SH600000"}, {"redirect", redirect}});
    if (url) a.set("URL", url);
    return fnd::Value::dictionary({{"aps", a}});
  };
  // These payloads have no "redirect"; the kind comes from Param.ty, and the address from
  // Param.url instead of aps.URL.
  auto family9 = [](const char* url) {
    return fnd::Value::dictionary({{"aps", fnd::Value::dictionary({{"alert", "资讯"}})},
                                   {"Param", fnd::Value::dictionary({{"ty", 9}, {"url", url}})}});
  };
  const char* w = "https://news.example/a.html";
  // The recorded state and the URL decide together. With state 1 and a URL, "304" jumps directly;
  // without one it asks, and the second button makes the same jump. With state 0 it only tells,
  // whereas family 9 asks. "EXPRESS" is different after the question: it leads to list 2, not to
  // the news tab.
  const Case cases[] = {
      {"tapped 304 with URL", 1, 1, aps("304", w), {"pop", "tab 0", "minute SH600000 from 2"}, {}},
      {"tapped 304 without URL asks", 1, 1, aps("304", nullptr), {"alert 推送通知 消息 [关闭|详细]"},
       {"pop", "tab 0", "minute SH600000 from 2"}},
      {"foreground 304 only tells", 0, 0, aps("304", w), {"alert 推送通知 消息 [确定]"}, {}},
      {"@kline is the minute chart", 1, 1, aps("@kline", w), {"pop", "tab 0", "minute SH600000 from 2"}, {}},
      {"302 the price-alert list", 1, 1, aps("302", w), {"pop", "list 0"}, {}},
      {"311 the browser", 1, 1, aps("311", w), {"pop", "tab 0", std::string("browser ") + w}, {}},
      {"310URL the browser", 2, 1, aps("310URL", w), {"pop", "tab 0", std::string("browser ") + w}, {}},
      {"EXPRESS the news tab", 1, 1, aps("EXPRESS", w), {"pop", "tab 2", "news segment 0"}, {}},
      {"EXPRESSURL a browser page on the news tab", 1, 1, aps("EXPRESSURL", w),
       {"pop", "tab 2", std::string("browser page ") + w}, {}},
      {"EXPRESS without URL asks, then public messages", 1, 1, aps("EXPRESS", nullptr),
       {"alert 推送通知 消息 [关闭|详细]"}, {"pop", "list 2"}},
      {"unknown kind: public messages", 1, 1, aps("999", w), {"pop", "list 2"}, {}},
      {"a command link is not opened", 1, 1, aps("311", "yrk_browser_url&goto=1&screen=176"), {"pop"}, {}},
      {"no alert: nothing", 1, 1, fnd::Value::dictionary({{"aps", fnd::Value::dictionary({{"redirect", "304"}})}}), {}, {}},
      {"ty 9 tapped: the browser", 1, 1, family9(w), {"tab 0", std::string("browser ") + w}, {}},
      {"ty 9 .json: the news detail on tab 1", 1, 1, family9("https://news.example/n/1.json"),
       {"tab 1", "pop", "news detail https://news.example/n/1.json"}, {}},
      {"ty 9 in the foreground asks", 0, 0, family9(w), {"alert 推送通知 资讯 [关闭|详细]"},
       {"tab 0", std::string("browser ") + w}},
      {"lottery families go to the lottery handler", 1, 1,
       fnd::Value::dictionary({{"aps", fnd::Value::dictionary({{"alert", "开奖"}})},
                               {"Param", fnd::Value::dictionary({{"ty", 3}, {"rt", 401}})}}),
       {"lottery 401"}, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto pages = std::make_shared<RecordingPages>();
    YRKApnsPushModule::Options options;
    options.observeNotifications = false;
    options.documentsDirectory = fnd::Sandbox::tmp();
    options.pages = pages;
    const int64_t appState = c.appState;
    options.applicationState = [appState] { return appState; };
    // A new module for each row, because a jump changes the state and would colour the next row.
    auto module = YRKApnsPushModule::create(std::move(options));
    module->setState(c.state);
    module->apnsNotificationJumpWithDic(c.payload);
    // The first run does what was posted and lets it set its delay; only then can the advance of
    // 0.6 s pass the 0.5 s, and the second run carries out what became due.
    fnd::RunLoop::main().runUntilIdle();
    clock.clock().advance(0.6);
    fnd::RunLoop::main().runUntilIdle();
    EXPECT_EQ(pages->calls, c.calls);
    if (!c.afterDetail.empty()) {
      ASSERT_TRUE(pages->lastAction);
      // Cleared so that afterDetail lists only what the button caused, without the alert itself.
      pages->calls.clear();
      pages->lastAction(1);
      clock.clock().advance(0.6);
      fnd::RunLoop::main().runUntilIdle();
      EXPECT_EQ(pages->calls, c.afterDetail);
    }
    // Picks the rows that went straight to a page: at least two calls, the first not an alert.
    // Rows with a single call, such as the command link's lone "pop", are left out.
    if (c.calls.size() > 1 && c.calls[0].rfind("alert", 0) != 0) {
      // The "310URL" row is the telling one: it starts with state 2 while the application is at 1,
      // and has to end with 1. In the other rows the two are equal from the start.
      EXPECT_EQ(module->state(), c.appState) << "a direct jump takes the state";
    }
  }
}

// The news tab's home page and a page opened over it, as the shell shows them.
class NewsViewController : public ui::ViewController {
  // The class name is what tells the home page from the article page below; the two classes have
  // nothing else to differ in.
  FND_CLASS(NewsViewController)
};
class NewsArticlePage : public ui::ViewController {
  FND_CLASS(NewsArticlePage)
};

// The shell the default pages reach: the page on show and what the root was asked.
class NewsTabShell : public YRKProjectShell {
 public:
  // Switching the tab does not change `visible`, so each case decides alone which page is on show
  // when the segment is to be chosen.
  std::shared_ptr<ui::ViewController> currentVisibleViewControler() const override { return visible; }
  void switchTabBarViewCtrlWithIndex(int64_t index) override { calls.push_back("tab " + std::to_string(index)); }
  void newsSelectSegmentIndex(int64_t index) override { calls.push_back("news segment " + std::to_string(index)); }
  ui::ViewControllerPtr visible;
  Strings calls;
};

// "EXPRESS" opens the news tab on its first segment only when the tab shows its home page.
TEST(PushJumps, TheNewsSegmentIsChosenOnlyOverTheNewsHomePage) {
  fnd::ScopedVirtualClock clock;
  struct Restored {
    // The shell is shared by the whole process; the destructor takes it out again however the test
    // ends, so no later test reaches this one's shell.
    ~Restored() { YRKProjectContext::sharedInstance().setShell(nullptr); }
  } restored;
  const fnd::Value payload = fnd::Value::dictionary(
      {{"aps", fnd::Value::dictionary({{"alert", "快讯"}, {"redirect", "EXPRESS"}, {"URL", "https://news.example/k"}})}});
  const struct {
    const char* name;
    ui::ViewControllerPtr shown;
    Strings calls;
  } cases[] = {
      {"the news home page", std::make_shared<NewsViewController>(), {"tab 2", "news segment 0"}},
      {"an article over it", std::make_shared<NewsArticlePage>(), {"tab 2"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto shell = std::make_shared<NewsTabShell>();
    shell->visible = c.shown;
    YRKProjectContext::sharedInstance().setShell(shell);
    YRKApnsPushModule::Options options;
    options.observeNotifications = false;
    options.documentsDirectory = fnd::Sandbox::tmp();
    // The default pages themselves are under test here, not a recording; they reach the tabs
    // through the shell installed above.
    options.pages = std::make_shared<YRKApnsPushJumpPages>();
    options.applicationState = [] { return int64_t(0); };
    auto module = YRKApnsPushModule::create(std::move(options));
    // State 1 recorded with the notification makes this a direct jump, although the application
    // counts as active by now.
    module->setState(1);
    module->apnsNotificationJumpWithDic(payload);
    fnd::RunLoop::main().runUntilIdle();
    clock.clock().advance(0.6);
    fnd::RunLoop::main().runUntilIdle();
    // The shell records only tab and segment calls, so the pop seen in the table above does not
    // appear in these lists.
    EXPECT_EQ(shell->calls, c.calls);
  }
}

}  // namespace YRKApnsPushModule_test
}  // namespace yrk
