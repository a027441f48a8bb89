// The push module against the loopback push service: connection and token, subscriptions, answer
// routing, the ping watchdog, the 401 renewal, close and reconnect; and the answer handlers'
// bookkeeping driven directly.
#include "YRKWebSocketModule.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <mutex>
#include <string>
#include <vector>

#include "CMLogMessage.h"
#include "Foundation/Clock.h"
#include "Foundation/Json.h"
#include "Foundation/RunLoop.h"
#include "WebSocketServer.h"
#include "YRKApnsPushModule.h"
#include "YRKAppContext.h"

namespace yrk {
namespace YRKWebSocketModule_test {

using quillon::peers::WebSocketServer;

// These three values go both into the loopback service's token secret and into settings(), so a
// token signed by the module is accepted there. A test that needs a refusal has to let the token
// expire or switch refusals on.
constexpr char kAppId[] = "0123456789abcdef0123456789abcdef";
constexpr char kSigningKey[] = "Tk3yAbc12345";
// The length matters to the renewal test: 8 characters here, a colon, 10 digits of expiry and
// another colon make the 20 characters it compares.
constexpr char kKeyId[] = "k1test00";
// Start of the virtual wall clock. Expected expiries derive from it: 1735689600 + 86400 =
// 1735776000 for a token signed at the start.
constexpr double kWall = 1735689600.0;  // 2025-01-01 00:00:00 UTC

fnd::Value parse(const std::string& text) { return fnd::json::parse(text); }

// A message-list payload whose first message carries `msgJson` as text.
fnd::Value msgPayload(const std::string& msgJson) {
  // The value under "msg" is JSON text inside the JSON answer, so a handler has to parse it a
  // second time. "extra" is 0 here; the circle tests build their own payloads with other values.
  return fnd::Value::dictionary(
      {{"msgs", fnd::Value::array({fnd::Value::dictionary({{"msg", msgJson}, {"extra", 0}})})}});
}

// A payload sits in a one-element array under the key of its kind, which is the shape the tests
// use for every successful answer.
fnd::Value okData(const char* key, fnd::Value payload) {
  return fnd::Value::dictionary({{"Id", 1}, {key, fnd::Value::array({std::move(payload)})}});
}

// Builds the envelope as text and parses it again, so an answer handed straight to
// _dispatchWSResponse has the same form as one read from the connection. The 0 marks success; the
// tests pass 3 or 5 for failures.
fnd::Value answer(const char* qid, const char* key, fnd::Value payload) {
  return parse(WebSocketServer::envelope(qid, 0, okData(key, std::move(payload))));
}

// Every line of the leveled logger while it lives (all levels); the sink and level are put back.
class CapturedLog {
 public:
  // The old level is read in the initialiser, before the body raises it. The sink is in place
  // before the level goes up, so the newly admitted lines already land here.
  CapturedLog() : oldLevel_(CMLogGetLevel()) {
    CMLogSetSink([this](std::string_view block) {
      std::lock_guard<std::mutex> lock(mutex_);
      lines_.emplace_back(block);
    });
    CMLogSetLevel(CMLogLevelAll);
  }
  // The sink refers to this object, so it has to be removed before lines_ and mutex_ go away.
  ~CapturedLog() {
    CMLogSetLevel(oldLevel_);
    CMLogSetSink({});
  }
  // Matches a substring, because a logged block may hold more than the message itself.
  bool holds(const std::string& text) const {
    std::lock_guard<std::mutex> lock(mutex_);
    for (const auto& line : lines_)
      if (line.find(text) != std::string::npos) return true;
    return false;
  }

 private:
  int64_t oldLevel_;
  // Mutable so that the const holds() can lock it; a line may be logged from another thread while
  // the test is searching.
  mutable std::mutex mutex_;
  std::vector<std::string> lines_;
};

// Each test gets its own virtual clock, notification centre, user defaults and loopback service.
// The fake services record the module's calls in the vectors below, which the tests then compare.
class YRKWebSocketModuleTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // User defaults can outlive a run, and a leftover version or count would change the first
    // subscriptions, so the test's own domain is emptied before any module reads it.
    for (const auto& key : defaults_.dictionaryRepresentation().keys()) defaults_.removeObjectForKey(key.stringValue());
    // The secret is set before the start so that the very first handshake is checked against it.
    // When the start fails, the fatal assertion keeps the test body from running.
    server_.setTokenSecret(kAppId, kSigningKey, kKeyId);
    ASSERT_TRUE(server_.start());
  }

  void TearDown() override {
    // The module goes first, so it does not see the service stopping as a lost connection and
    // react to it.
    module_.reset();
    server_.stop();
  }

  YRKWebSocketSettings settings() const {
    YRKWebSocketSettings s;
    s.host = "127.0.0.1";
    // The port is known only once the service has started, so this must not be called before SetUp
    // has finished.
    s.port = server_.port();
    s.appId = kAppId;
    s.signingKey = kSigningKey;
    s.keyId = kKeyId;
    return s;
  }

  // The functions capture the fixture and read its fields when called. A test can therefore change
  // loggedIn_ or adError_ after the module has been made and the next call sees it.
  YRKWebSocketModule::Services services() {
    YRKWebSocketModule::Services s;
    s.isLogin = [this] { return loggedIn_; };
    // Empty while logged out, which is why the connection query then has an empty username and the
    // advertisement subscription ends without a userid.
    s.userName = [this] { return loggedIn_ ? user_ : std::string(); };
    s.browserValidToken = [] { return std::string("BT7"); };
    s.channelNo = [] { return std::string("CH1"); };
    s.terminalId = [] { return std::string("26"); };
    s.currentVersionNum = [] { return std::string("3.2.1"); };
    s.deviceToken = [] { return std::string("DEV9"); };
    s.inputChannelId = [] { return std::string("IN5"); };
    s.pushAdvertisement = [this](const std::shared_ptr<YRKWSAdResponse>& r, bool reset) -> DLErrorPtr {
      // The placeholder keeps an absent property version apart from an empty one in the recorded
      // pushes.
      adPushes_.push_back({r->propVersion().value_or("<none>"), reset});
      return adError_;
    };
    s.uploadAdLog = [this](const std::string& json) { adLogs_.push_back(json); };
    s.webLog = [this](std::string_view function, int64_t line, const std::string& message) {
      // Checked on every call, so each test that makes the module write to the second logger also
      // verifies that a function name and a line number come with the message.
      EXPECT_FALSE(function.empty());
      EXPECT_GT(line, 0);
      channelLines_.push_back(message);
    };
    s.showRedPoint = [this](int64_t type) { redPoints_.push_back(type); };
    s.updateRpState = [this](const fnd::Value& ary) { rpStates_.push_back(ary); };
    s.updateCommonRedpointData = [this](const fnd::Value& header, const fnd::Value&) { commonHeaders_.push_back(header); };
    return s;
  }

  // Modules made in one test share the centre and the defaults. A second one therefore starts from
  // what the first stored, which the persistence checks use, and both observe the same
  // notifications while they live.
  std::shared_ptr<YRKWebSocketModule> makeModule() {
    return YRKWebSocketModule::create(services(), settings(), center_, defaults_);
  }

  // The module's events, timer and delayed retries run on the main loop, so waiting means running
  // that loop. The result is false when the condition has not come true within the limit, hence
  // the ASSERT_TRUE around the calls.
  static bool runUntil(const std::function<bool()>& condition, double seconds = 30.0) {
    return fnd::RunLoop::main().runUntil(condition, seconds);
  }

  // Connections are numbered from 1, and a refused handshake uses up a number too: after two
  // refusals with 401 the first commands appear on connection 3.
  std::vector<WebSocketServer::Command> commandsOn(size_t connection) const {
    std::vector<WebSocketServer::Command> out;
    for (auto& c : server_.commands()) {
      if (c.connection == connection) out.push_back(c);
    }
    return out;
  }

  // Counts refused handshakes as well as accepted ones.
  size_t handshakeCount() const { return server_.handshakes().size(); }

  // Starts the module's service and waits for the three subscriptions (four commands) of the open.
  void connect(size_t connection = 1) {
    module_->startService();
    // Waits for at least four because more may follow at once, such as the /cancel after a failed
    // subscription. A fatal assertion in a helper returns from the helper only; the calling test
    // goes on.
    ASSERT_TRUE(runUntil([&] { return commandsOn(connection).size() >= 4; }));
  }

  // Moves the virtual clock and lets the main loop run what became due.
  void advanceAndSettle(double seconds) {
    // Advancing the clock only makes timers and delayed calls due; they run when the main loop
    // does. What then travels over the connection may still be under way afterwards, so its
    // effects are awaited with runUntil.
    clock_->advance(seconds);
    fnd::RunLoop::main().runUntilIdle(2.0);
  }

  // Declared first, so virtual time is in force before the other members are built and until they
  // are gone. Tokens, pings and retries thus depend on the times a test sets.
  fnd::ScopedVirtualClock clock_{1000.0, kWall};
  fnd::NotificationCenter center_;
  // The domain carries the test's name, so versions stored by one test are not read by another.
  fnd::UserDefaults defaults_{std::string("wstest-") + ::testing::UnitTest::GetInstance()->current_test_info()->name()};
  WebSocketServer server_;
  bool loggedIn_ = false;
  // The space and the ampersand show the difference between the connection URL, where the name is
  // percent-encoded, and the commands, where it stands unchanged.
  std::string user_ = "li lei&co";
  struct AdPush {
    std::string propVersion;
    bool reset;
  };
  std::vector<AdPush> adPushes_;
  // Null means the advertisement merge succeeded; a test sets an error to see what the module does
  // after a failed one.
  DLErrorPtr adError_;
  std::vector<std::string> adLogs_;
  std::vector<std::string> channelLines_;  // lines for the second logger
  std::vector<int64_t> redPoints_;
  std::vector<fnd::Value> rpStates_;
  std::vector<fnd::Value> commonHeaders_;
  // Declared last and therefore destroyed first, while the centre and the defaults it refers to
  // still exist.
  std::shared_ptr<YRKWebSocketModule> module_;
};

// ---- token and connection ----

TEST_F(YRKWebSocketModuleTest, TokenIsSignedOneDayAheadAndEmptyWithoutSettings) {
  // Set before the module is made, because its init already builds the token. The expiry is
  // 1735689600.5 + 86400 = 1735776000.5, rounded to 1735776001.
  clock_->setWallTime(kWall + 0.5);  // halves round away from zero
  module_ = makeModule();
  // HMAC-SHA1 computed independently for this application id, key and expiry.
  EXPECT_EQ(module_->wsToken(), "k1test00:1735776001:30bfe2fdbfcc192385cf52b6305d0a17b5cf6829");

  YRKWebSocketSettings unsigned_ = settings();
  // One empty setting is enough for canSign() to be false. The token then stays empty and starting
  // the service opens nothing.
  unsigned_.signingKey.clear();
  auto blind = YRKWebSocketModule::create(services(), unsigned_, center_, defaults_);
  EXPECT_EQ(blind->wsToken(), "");
  blind->startService();
  // startService does its work on the main queue, so the loop has to run before a null connection
  // and zero handshakes prove anything.
  fnd::RunLoop::main().runUntilIdle(2.0);
  EXPECT_EQ(blind->webSocket(), nullptr);
  EXPECT_EQ(handshakeCount(), 0u);
}

TEST_F(YRKWebSocketModuleTest, OpenSendsTheQueryAndTheThreeSubscriptions) {
  module_ = makeModule();
  int started = 0;
  // Registered before connecting, since the notification is posted as the connection opens.
  center_.addObserverForName(kWebSocketStartSucessNoitication, nullptr, [&](const fnd::Notification&) { ++started; });
  connect();

  auto hs = server_.handshakes();
  ASSERT_EQ(hs.size(), 1u);
  EXPECT_EQ(hs[0].status, 101);
  EXPECT_EQ(hs[0].query["token"], module_->wsToken());
  EXPECT_EQ(hs[0].query["username"], "");
  EXPECT_EQ(hs[0].query["firstchannelid"], "CH1");
  EXPECT_EQ(hs[0].query["platform"], "26");
  EXPECT_EQ(hs[0].query["appversion"], "3.2.1");
  EXPECT_EQ(hs[0].query["deviceid"], "DEV9");
  EXPECT_EQ(hs[0].query["latestchannelid"], "IN5");

  // The order is part of the expectation: advertisement, community red point, common red point,
  // circle. Other tests pick commands by these positions. The common one addresses a fixed target
  // and is the same for every user.
  std::vector<std::string> texts;
  for (auto& c : commandsOn(1)) texts.push_back(c.text);
  // A fresh installation: empty property version, slot version 0; not logged in: device target.
  EXPECT_EQ(texts, (std::vector<std::string>{
                       "/advert/get?channelid=CH1&deviceid=DEV9&propversion=&slotversion=0&sub=1&qid=YrkAdPush&output=json",
                       "/msg/get?from=system&type=channel&subType=redpoint&qid=YrkRedPoint&output=json&sub=1&to=D_DEV9",
                       "/msg/get?format=json&qid=YrkRpCommon&type=channel&subType=rpcommon&sub=1&to=SystemCommonRedPointYrk",
                       "/msg/get?type=channel&subType=rpcircle&qid=YrkRpCircle&format=json&sub=1&to=D_DEV9"}));
  EXPECT_EQ(started, 1);
  ASSERT_NE(module_->pingTimer(), nullptr);
}

TEST_F(YRKWebSocketModuleTest, LoginReconnectsUnlessItIsAnAutomaticRelogin) {
  module_ = makeModule();
  connect();
  // Values that differ from the reset state, so that both keeping them and clearing them can be
  // seen.
  module_->setAdv_slotVer(40);
  module_->setAdv_propVer("p1");
  module_->setGbrp_count(2);
  // Set before the notification, because the module asks for the login state while handling it and
  // while building the new connection.
  loggedIn_ = true;

  // An automatic re-login of a user who was logged in: no reconnect, nothing reset.
  center_.post(kUserLoginSuccessNotification, nullptr,
               fnd::Value::dictionary({{"uik_isAutoLogin", true}, {"ReLogin", true}}));
  // Gives a reconnect that was queued by mistake the chance to happen before the count is checked.
  fnd::RunLoop::main().runUntilIdle(2.0);
  EXPECT_EQ(handshakeCount(), 1u);
  EXPECT_EQ(module_->adv_slotVer(), 40u);

  // A manual log-in: versions reset, a new connection with the user's name and targets.
  center_.post(kUserLoginSuccessNotification);
  ASSERT_TRUE(runUntil([&] { return commandsOn(2).size() >= 4; }));
  EXPECT_EQ(module_->adv_slotVer(), 0u);
  EXPECT_EQ(module_->adv_propVer(), "");
  EXPECT_EQ(module_->homeHot_Ver(), "0");
  EXPECT_EQ(module_->gbrp_count(), 0);
  auto hs = server_.handshakes();
  ASSERT_EQ(hs.size(), 2u);
  EXPECT_EQ(hs[1].query["username"], "li lei&co");
  // Looks at the raw target, because the parsed query is already decoded. Unencoded, the ampersand
  // in the name would end the parameter and cut it to "li lei".
  EXPECT_NE(hs[1].target.find("username=li%20lei%26co&"), std::string::npos);
  // Commands carry the user name as it is.
  auto second = commandsOn(2);
  auto endsWith = [](const std::string& text, const std::string& tail) {
    return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
  };
  // Positions 0, 1 and 3 are the subscriptions that depend on the user. Position 2, the common red
  // point, is left out because its target is fixed.
  EXPECT_TRUE(endsWith(second[0].text, "&output=json&userid=li lei&co")) << second[0].text;
  EXPECT_TRUE(endsWith(second[1].text, "&sub=1&to=U_li lei&co")) << second[1].text;
  EXPECT_TRUE(endsWith(second[3].text, "&sub=1&to=U_li lei&co")) << second[3].text;

  // Log-out forgets the community version (nothing left to save) and reconnects.
  module_->setGbrp_ver("12");
  // The version is cleared while the notification is being delivered, so it can be checked at
  // once; the new connection comes later and has to be awaited.
  center_.post(kUserLogoutSuccessNotification);
  EXPECT_EQ(module_->gbrp_ver(), "");
  ASSERT_TRUE(runUntil([&] { return commandsOn(3).size() >= 4; }));
}

// ---- answers over the connection ----

TEST_F(YRKWebSocketModuleTest, AnswersReachTheirHandlersByQueryId) {
  // The answers are set up before connecting, because the module subscribes as soon as the
  // connection opens.
  server_.setAnswerer("/advert/get", [](const WebSocketServer::Command& c) {
    fnd::Value payload = parse(R"({"PropVersion":"p2","Slots":[{"Slot":"s1","Version":7,"Data":"[]"}]})");
    return std::vector<std::string>{WebSocketServer::envelope(c.qid(), 0, okData(kWSPayloadAdvert, payload))};
  });
  server_.setAnswerer("/msg/get", [](const WebSocketServer::Command& c) {
    // The three red-point subscriptions share one path, so the answer is chosen by subType; the
    // query id of the command is sent back to route it.
    std::string sub = c.query.at("subType");
    fnd::Value payload;
    if (sub == "redpoint") payload = msgPayload(R"([{"header":{"vs":"5"},"data":[{"type":1}]}])");
    if (sub == "rpcommon") payload = msgPayload(R"([{"header":{"vs":"2"},"data":[{"type":9,"vs":"1"}]}])");
    if (sub == "rpcircle") payload = parse(R"({"msgs":[{"extra":4}]})");
    return std::vector<std::string>{WebSocketServer::envelope(c.qid(), 0, okData(kWSPayloadMsg, payload))};
  });
  server_.setAnswerer("/ilvb/tiplist", [](const WebSocketServer::Command& c) {
    fnd::Value payload = parse(R"({"Version":"h1","OwnerList":[{"OwnerName":"Ann"}]})");
    return std::vector<std::string>{WebSocketServer::envelope(c.qid(), 0, okData(kWSPayloadTipList, payload))};
  });
  server_.setAnswerer("/user/news/get", [](const WebSocketServer::Command& c) {
    // Returns the requested page, which lets the test see that the number went out with the
    // command and came back to the callback.
    fnd::Value payload = fnd::Value::dictionary({{"page", c.query.at("page")}});
    return std::vector<std::string>{WebSocketServer::envelope(c.qid(), 0, okData(kWSPayloadUserNews, payload))};
  });
  module_ = makeModule();
  std::shared_ptr<fnd::Object> hotObject;
  center_.addObserverForName(kGetHomeHotDataNotification, nullptr,
                             [&](const fnd::Notification& n) { hotObject = n.object; });
  connect();
  // Waits for the community and circle points and the common header. The advertisement was
  // subscribed first, so its results are checked below without a wait of their own.
  ASSERT_TRUE(runUntil([&] { return redPoints_.size() >= 2 && !commonHeaders_.empty(); }));

  ASSERT_EQ(adPushes_.size(), 1u);
  EXPECT_EQ(adPushes_[0].propVersion, "p2");
  // The stored property version was empty and the answer brings "p2", so the advertisement data is
  // to be replaced rather than added to.
  EXPECT_TRUE(adPushes_[0].reset);
  ASSERT_EQ(adLogs_.size(), 1u);
  EXPECT_EQ(parse(adLogs_[0])["Qid"].str(), "YrkAdPush");
  EXPECT_EQ(defaults_.stringForKey("WSPropVersion"), std::optional<std::string>("p2"));
  EXPECT_EQ(defaults_.integerForKey("WSSlotVersion"), 7);
  EXPECT_EQ(module_->gbrp_ver(), "5");
  EXPECT_EQ(module_->gbrp_count(), 1);
  EXPECT_EQ(redPoints_, (std::vector<int64_t>{kRedPointTypeCommunity, kRedPointTypeCircle}));
  // The kept count was 0 and the answer says 4, so the difference is the whole 4.
  EXPECT_EQ(module_->rpc_count(), 4);
  ASSERT_EQ(rpStates_.size(), 1u);
  EXPECT_EQ(rpStates_[0][0]["type"].intValue(), 9);
  EXPECT_EQ(commonHeaders_[0]["vs"].str(), "2");

  module_->subscribeHomeHot();
  ASSERT_TRUE(runUntil([&] { return hotObject != nullptr; }));
  EXPECT_EQ(std::dynamic_pointer_cast<YRKWSHomeHotResp>(hotObject)->ownerlist()[0]->ownerName(), "Ann");
  EXPECT_EQ(module_->homeHot_Ver(), "h1");
  // The command still shows version 0: it went out before the answer raised the kept version to
  // "h1".
  EXPECT_EQ(commandsOn(1).back().text, "/ilvb/tiplist?type=home&usertoken=BT7&sub=1&qid=QidHomeHot&version=0");

  fnd::Value news;
  DLErrorPtr newsError;
  bool called = false;
  module_->getNewNews(3, [&](const fnd::Value& data, const DLErrorPtr& error) {
    news = data;
    newsError = error;
    called = true;
  });
  ASSERT_TRUE(runUntil([&] { return called; }));
  EXPECT_EQ(news["page"].str(), "3");
  EXPECT_EQ(newsError, nullptr);
  // The second logger has the advertisement subscription, the answer's JSON text and the news
  // fetch.
  ASSERT_GE(channelLines_.size(), 3u);
  EXPECT_EQ(channelLines_[0],
            "Subadvert:/advert/get?channelid=CH1&deviceid=***&propversion=&slotversion=0&sub=1&qid=YrkAdPush&output=json");
  EXPECT_EQ(channelLines_[1], adLogs_[0]);
  EXPECT_EQ(channelLines_.back(), "get news:/user/news/get?deviceid=***&channelid=CH1&page=3&output=json&qid=QidNews");

  // Answers nobody asked for, and text that is no JSON, change nothing.
  size_t before = redPoints_.size();
  // Three kinds of input are tried: a well-formed answer with an unknown id, text that does not
  // parse, and valid JSON whose top level is an array and so has no "Qid", even though a known id
  // occurs in it.
  server_.pushToAll(WebSocketServer::envelope("NoSuchQid", 0, okData(kWSPayloadMsg, msgPayload("[]"))));
  server_.pushToAll("{not json");
  server_.pushToAll(R"(["YrkRpCircle"])");
  module_->cancelHomeHot();
  ASSERT_TRUE(runUntil([&] { return commandsOn(1).back().text == "/cancel?qid=QidHomeHot"; }));
  EXPECT_EQ(redPoints_.size(), before);
}

TEST_F(YRKWebSocketModuleTest, FailedAdvertisementSubscriptionIsRetriedOnceAMinuteLater) {
  // Atomic because the answerer may run on a thread of the service while the test reads the count.
  std::atomic<int> asked{0};
  server_.setAnswerer("/advert/get", [&](const WebSocketServer::Command& c) {
    ++asked;
    // The non-zero code makes this a failed answer. The module responds by cancelling the
    // subscription, the fifth command on the connection, and planning a new one.
    return std::vector<std::string>{WebSocketServer::envelope(c.qid(), 3, "busy")};
  });
  module_ = makeModule();
  connect();
  ASSERT_TRUE(runUntil([&] { return commandsOn(1).size() >= 5; }));
  EXPECT_EQ(commandsOn(1)[4].text, "/cancel?qid=YrkAdPush");
  // A second failure replaces the pending re-send rather than adding one.
  module_->_dispatchWSResponse(parse(WebSocketServer::envelope("YrkAdPush", 3, "busy")));
  EXPECT_EQ(fnd::RunLoop::main().pendingPerforms(module_.get()), 1u);
  EXPECT_TRUE(adPushes_.empty());

  // 59 seconds are one short of kResubscribeDelay, so the count must still be 1; the next second
  // completes the 60 and the subscription goes out again.
  advanceAndSettle(59);
  EXPECT_EQ(asked.load(), 1);
  advanceAndSettle(1);
  ASSERT_TRUE(runUntil([&] { return asked.load() == 2; }));
}

TEST_F(YRKWebSocketModuleTest, NewsRequestWhileDisconnectedNeverCallsBack) {
  module_ = makeModule();
  bool called = false;
  // No service was started, so there is no open connection and the handler is dropped together
  // with the request.
  module_->getNewNews(1, [&](const fnd::Value&, const DLErrorPtr&) { called = true; });
  module_->getNewNews2(1, [&](const fnd::Value&, const DLErrorPtr&) { called = true; });
  EXPECT_FALSE(module_->sendCommand("/cancel?qid=x"));
  // Even an answer under the news query ids finds no stored handler.
  module_->_dispatchWSResponse(answer("QidNews", kWSPayloadUserNews, fnd::Value::dictionary()));
  module_->_dispatchWSResponse(answer("QidNews2", kWSPayloadUserNews, fnd::Value::dictionary()));
  EXPECT_FALSE(called);
}

TEST_F(YRKWebSocketModuleTest, NewsErrorsCarryTheirDomain) {
  server_.setAnswerer("/user/news/getv2", [](const WebSocketServer::Command& c) {
    return std::vector<std::string>{WebSocketServer::envelope(c.qid(), 5, "down")};
  });
  module_ = makeModule();
  // Set before connecting; a logged-in user also adds the usertoken at the end of the news
  // command, which the last check expects.
  loggedIn_ = true;
  connect();
  DLErrorPtr error;
  // A value no answer would bring, so the check for absent data shows that the callback really
  // passed an absent value.
  fnd::Value data = "sentinel";
  module_->getNewNews2(2, [&](const fnd::Value& d, const DLErrorPtr& e) {
    data = d;
    error = e;
  });
  ASSERT_TRUE(runUntil([&] { return error != nullptr; }));
  EXPECT_EQ(error->domain(), "News2");
  // The service's own code 5 does not reach the caller: a failed news request reports 99999, and
  // the domain tells the two requests apart.
  EXPECT_EQ(error->code(), 99999);
  EXPECT_EQ(error->localizedDescription(), "获取资讯信息失败");
  EXPECT_TRUE(data.isAbsent());
  EXPECT_EQ(commandsOn(1).back().text,
            "/user/news/getv2?deviceid=DEV9&channelid=CH1&page=2&output=json&qid=QidNews2&usertoken=li lei&co");
}

// Each command is logged as it is sent, with the device token in it masked as the log records
// keep it (the sent commands carry it whole).
TEST_F(YRKWebSocketModuleTest, SubscriptionsAndNewsRequestsAreLoggedAsSentWithoutTheDeviceToken) {
  // Created before the module so that nothing it logs during construction is lost.
  CapturedLog log;
  module_ = makeModule();
  connect();
  module_->getNewNews(4, [](const fnd::Value&, const DLErrorPtr&) {});
  module_->getNewNews2(5, [](const fnd::Value&, const DLErrorPtr&) {});
  // Four subscriptions plus the two news requests.
  ASSERT_TRUE(runUntil([&] { return commandsOn(1).size() >= 6; }));
  for (const char* line : {
           "Subscribe YRK advert:/advert/get?channelid=CH1&deviceid=***&propversion=&slotversion=0&sub=1&qid=YrkAdPush&output=json",
           "Subscribe RedPoint:/msg/get?from=system&type=channel&subType=redpoint&qid=YrkRedPoint&output=json&sub=1&to=D_***",
           "Subscribe Rp Common:/msg/get?format=json&qid=YrkRpCommon&type=channel&subType=rpcommon&sub=1&to=SystemCommonRedPointYrk",
           "getNewNewsWithPage:/user/news/get?deviceid=***&channelid=CH1&page=4&output=json&qid=QidNews",
           "getNewNewsWithPage:/user/news/getv2?deviceid=***&channelid=CH1&page=5&output=json&qid=QidNews2",
       }) {
    EXPECT_TRUE(log.holds(line)) << line;
  }
  EXPECT_FALSE(log.holds("DEV9"));
  // Shows that the device token really went out. Without this the check that the log lacks it
  // would also pass if the module had no token at all.
  bool sentWhole = false;
  for (const auto& c : commandsOn(1)) sentWhole = sentWhole || c.text.find("deviceid=DEV9") != std::string::npos;
  EXPECT_TRUE(sentWhole);
}

// ---- keeping the connection alive ----

TEST_F(YRKWebSocketModuleTest, UnansweredPingsReconnectAtTheFourthTick) {
  module_ = makeModule();
  connect();

  // A live service answers the ping, which resets the count.
  clock_->advance(YRKWebSocketModule::kPingInterval);
  // Both conditions are needed: the count is also 0 before the tick, so only the received ping
  // shows that the 0 comes from its answer.
  ASSERT_TRUE(runUntil([&] { return server_.pings().size() == 1 && module_->pingCount() == 0; }));
  EXPECT_EQ(server_.pings()[0], "hehe");

  server_.freezeConnections();
  // Time moves one interval at a time, waiting for the count after each, so every tick is handled
  // separately. The count climbs to 3 and the connection is still kept.
  for (int64_t tick = 1; tick <= 3; ++tick) {
    clock_->advance(YRKWebSocketModule::kPingInterval);
    ASSERT_TRUE(runUntil([&] { return module_->pingCount() == tick; })) << tick;
  }
  EXPECT_EQ(server_.acceptedCount(), 1u);
  // This tick finds three pings unanswered and replaces the connection instead of sending a
  // fourth. Starting again sets the count back to 0.
  clock_->advance(YRKWebSocketModule::kPingInterval);
  ASSERT_TRUE(runUntil([&] { return commandsOn(2).size() >= 4; }));
  EXPECT_EQ(module_->pingCount(), 0);
  EXPECT_EQ(server_.acceptedCount(), 2u);
}

TEST_F(YRKWebSocketModuleTest, RefusedTokenIsRenewedAndRetriedEveryFiveSeconds) {
  std::mutex logMutex;
  std::vector<std::string> logs;
  CMLogSetSink([&](std::string_view block) {
    std::lock_guard<std::mutex> lock(logMutex);
    logs.emplace_back(block);
  });
  int64_t oldLevel = CMLogGetLevel();
  CMLogSetLevel(CMLogLevelAll);

  module_ = makeModule();
  std::string firstToken = module_->wsToken();
  // Two days later the stored token has expired: the service refuses it.
  clock_->advance(2 * 86400);
  double refusedAt = fnd::Clock::wall();
  module_->startService();
  ASSERT_TRUE(runUntil([&] { return handshakeCount() == 1; }));
  EXPECT_EQ(server_.handshakes()[0].status, 401);
  // The service records the handshake before the client has dealt with the refusal, so the new
  // token is awaited separately. The 5-second delay is also counted from that later moment.
  ASSERT_TRUE(runUntil([&] { return module_->wsToken() != firstToken; }));
  // The renewed expiry counts from the refusal: 1735689600 + 172800 + 86400 = 1735948800. Only key
  // id and expiry are compared, not the signature.
  EXPECT_EQ(module_->wsToken().substr(0, 20), std::string(kKeyId) + ":" + std::to_string(std::llround(refusedAt + 86400)) + ":");

  // A refusal repeats every 5 seconds, each time with a fresh token.
  server_.setRefuseAll(true);
  advanceAndSettle(4.9);
  EXPECT_EQ(handshakeCount(), 1u);
  // Completes the 5.0 seconds; at 4.9 there was still one handshake.
  clock_->advance(0.1);
  ASSERT_TRUE(runUntil([&] { return handshakeCount() == 2; }));
  server_.setRefuseAll(false);
  // The module drops its client while handling the refusal. Moving the clock before that would put
  // the next retry 5 seconds after the new time, and the wait below would not see it.
  ASSERT_TRUE(runUntil([&] { return module_->webSocket() == nullptr; }));
  clock_->advance(YRKWebSocketModule::kRefusedRetryDelay);
  // Connection 3, since the two refused handshakes took the numbers 1 and 2.
  ASSERT_TRUE(runUntil([&] { return commandsOn(3).size() >= 4; }));
  auto hs = server_.handshakes();
  ASSERT_EQ(hs.size(), 3u);
  EXPECT_EQ(hs[1].status, 401);
  EXPECT_NE(hs[1].query["token"], hs[0].query["token"]);
  EXPECT_EQ(hs[2].status, 101);
  EXPECT_EQ(hs[2].query["token"], module_->wsToken());

  CMLogSetLevel(oldLevel);
  // The sink refers to local variables of this test, so it is removed before they go out of scope.
  CMLogSetSink({});
  std::lock_guard<std::mutex> lock(logMutex);
  // The key and the tokens never reach the log.
  bool sawFailure = false;
  for (const auto& line : logs) {
    EXPECT_EQ(line.find(kSigningKey), std::string::npos) << line;
    EXPECT_EQ(line.find(firstToken), std::string::npos) << line;
    EXPECT_EQ(line.find(module_->wsToken()), std::string::npos) << line;
    sawFailure |= line.find("Websocket Failed With Error") != std::string::npos;
  }
  EXPECT_TRUE(sawFailure);
}

TEST_F(YRKWebSocketModuleTest, EndServiceClosesAndStartServiceReconnects) {
  module_ = makeModule();
  connect();
  module_->endService();
  // The timer stops at once, while closing the connection takes a round trip. The closed client
  // stays in place, unlike after a 401, where the connection becomes null.
  EXPECT_EQ(module_->pingTimer(), nullptr);
  ASSERT_TRUE(runUntil([&] { return server_.openCount() == 0; }));
  ASSERT_TRUE(runUntil([&] {
    return module_->webSocket()->readyState() == YRKWebSocketClient::ReadyState::Closed;
  }));
  // Commands are dropped while closed.
  module_->subscribeHomeHot();
  EXPECT_FALSE(module_->sendCommand("/cancel?qid=QidHomeHot"));

  module_->startService();
  ASSERT_TRUE(runUntil([&] { return commandsOn(2).size() >= 4; }));
  EXPECT_EQ(commandsOn(1).size(), 4u);

  // The service closing with an ordinary code is not retried.
  server_.closeConnections(1001, "going away");
  ASSERT_TRUE(runUntil([&] {
    return module_->webSocket()->readyState() == YRKWebSocketClient::ReadyState::Closed;
  }));
  // One second more than the retry delay, so a restart planned by mistake would have happened by
  // now.
  advanceAndSettle(YRKWebSocketModule::kRefusedRetryDelay + 1);
  EXPECT_EQ(handshakeCount(), 2u);

  // A close with code 401 renews the token and starts again 5 seconds later.
  std::string token = module_->wsToken();
  // The token depends on the expiry in whole seconds, so one renewed within the same second would
  // be identical and the comparison below would fail.
  clock_->advance(1);
  // The delegate method is called directly with the current client. The token and the null
  // connection can be checked at once; only the restart waits for its delay.
  module_->webSocketDidCloseWithCodeReasonWasClean(*module_->webSocket(), 401, "", true);
  EXPECT_EQ(module_->webSocket(), nullptr);
  EXPECT_NE(module_->wsToken(), token);
  clock_->advance(YRKWebSocketModule::kRefusedRetryDelay);
  ASSERT_TRUE(runUntil([&] { return commandsOn(3).size() >= 4; }));
}

// ---- answer bookkeeping, driven directly ----

TEST_F(YRKWebSocketModuleTest, AdvertisementVersionsAdvanceAsTheAnswersSay) {
  // With an unchanged property version the slot version only rises: stored 10 stays at 5 or 10 and
  // becomes 12 at 12. With a new or absent property version the data is reset and the answer's
  // slot version is taken even when lower, as with 3 or 4; without slots the stored 10 remains.
  struct Case {
    const char* name;
    const char* storedProp;
    uint64_t storedSlot;
    const char* answerPayload;
    const char* expectProp;
    uint64_t expectSlot;
    bool expectReset;
  };
  const Case cases[] = {
      {"same property, lower slot", "p1", 10, R"({"PropVersion":"p1","Slots":[{"Version":5}]})", "p1", 10, false},
      {"same property, equal slot", "p1", 10, R"({"PropVersion":"p1","Slots":[{"Version":10}]})", "p1", 10, false},
      {"same property, higher slot", "p1", 10, R"({"PropVersion":"p1","Slots":[{"Version":12}]})", "p1", 12, false},
      {"new property, no slots", "p1", 10, R"({"PropVersion":"p2"})", "p2", 10, true},
      {"new property, lower slot", "p1", 10, R"({"PropVersion":"p2","Slots":[{"Version":3}]})", "p2", 3, true},
      {"no property version", "", 10, R"({"Slots":[{"Version":4}]})", "", 4, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    adPushes_.clear();
    // Stored before the module is made, because it reads both versions during init.
    defaults_.setString(c.storedProp, "WSPropVersion");
    defaults_.setObject(fnd::Value(c.storedSlot), "WSSlotVersion");
    module_ = makeModule();
    ASSERT_EQ(module_->adv_slotVer(), c.storedSlot);
    module_->_dispatchWSResponse(answer("YrkAdPush", kWSPayloadAdvert, parse(c.answerPayload)));
    EXPECT_EQ(module_->adv_propVer(), c.expectProp);
    EXPECT_EQ(module_->adv_slotVer(), c.expectSlot);
    ASSERT_EQ(adPushes_.size(), 1u);
    EXPECT_EQ(adPushes_[0].reset, c.expectReset);
    // What was stored is what a new module starts from.
    auto reloaded = makeModule();
    EXPECT_EQ(reloaded->adv_propVer(), c.expectProp);
    EXPECT_EQ(reloaded->adv_slotVer(), c.expectSlot);
  }
  // A parse failure of the advertisement factory still advances the versions.
  adError_ = DLError::make("Ad", 1);
  module_ = makeModule();
  module_->_dispatchWSResponse(answer("YrkAdPush", kWSPayloadAdvert, parse(R"({"PropVersion":"p9","Slots":[{"Version":8}]})")));
  EXPECT_EQ(module_->adv_propVer(), "p9");
  EXPECT_EQ(module_->adv_slotVer(), 8u);
}

TEST_F(YRKWebSocketModuleTest, RedPointCountsCompareVersionsAsNumbers) {
  // A count is added when the answer's number is above the stored one. The answer's version is
  // kept even when it is lower, as "9" after "12" shows, but an answer of type 2 leaves both count
  // and version alone.
  struct Case {
    const char* stored;
    const char* answerVersion;
    int type;
    int64_t expectCount;
    const char* expectVersion;
  };
  const Case cases[] = {
      {"9", "12", 1, 1, "12"},  // textually "12" < "9": numbers decide
      {"12", "9", 1, 0, "9"},
      {"", "3", 1, 1, "3"},
      {"5", "8", 2, 0, "5"},  // type 2: no response at all
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.stored) + " -> " + c.answerVersion);
    redPoints_.clear();
    // A new module for each case, so the count starts from 0.
    module_ = makeModule();
    module_->setGbrp_ver(c.stored);
    // For the first case the text becomes [{"header":{"vs":"12"},"data":[{"type":1}]}].
    std::string msg = std::string(R"([{"header":{"vs":")") + c.answerVersion + R"("},"data":[{"type":)" +
                      std::to_string(c.type) + "}]}]";
    module_->_dispatchWSResponse(answer("YrkRedPoint", kWSPayloadMsg, msgPayload(msg)));
    EXPECT_EQ(module_->gbrp_count(), c.expectCount);
    EXPECT_EQ(module_->gbrp_ver(), c.expectVersion);
    EXPECT_EQ(redPoints_.size(), static_cast<size_t>(c.expectCount));
  }

  // Saved per user, read back on the next log-in.
  loggedIn_ = true;
  module_->setGbrp_ver("21");
  module_->gbrp_saveRpVersion();
  EXPECT_EQ(defaults_.stringForKey("RpVer&li lei&co"), std::optional<std::string>("21"));
  auto again = makeModule();
  EXPECT_EQ(again->gbrp_ver(), "21");
}

TEST_F(YRKWebSocketModuleTest, CircleCountIsTheDifferenceToTheKeptOne) {
  module_ = makeModule();
  module_->setRpc_count(2);
  module_->_dispatchWSResponse(answer("YrkRpCircle", kWSPayloadMsg, parse(R"({"msgs":[{"extra":5}]})")));
  // 5 answered minus 2 kept gives 3, and the difference itself becomes the new count.
  EXPECT_EQ(module_->rpc_count(), 3);
  module_->_dispatchWSResponse(answer("YrkRpCircle", kWSPayloadMsg, parse(R"({"msgs":[{"extra":0}]})")));
  // 0 minus 3 is not positive, so the count stays and no second red point is shown; the list below
  // holds one entry for both answers.
  EXPECT_EQ(module_->rpc_count(), 3);
  EXPECT_EQ(redPoints_, (std::vector<int64_t>{kRedPointTypeCircle}));
  module_->rpc_saveRpcCount();
  // Only counts above 0 are stored, so the 3 reaches the next module.
  EXPECT_EQ(makeModule()->rpc_count(), 3);
}

TEST_F(YRKWebSocketModuleTest, HotTipsPostOnlyNewVersions) {
  // For the home page a version equal to the kept one posts nothing, a new one posts the data or,
  // with no owners, the removal, and an error posts the removal but keeps the version. The stock
  // page does not consult the home version: "v1" is posted although the home page already has
  // "v1", and the home version stays as it was.
  struct Case {
    const char* name;
    const char* qid;
    const char* homeVer;
    std::string answer;
    const char* expectNote;  // "" = nothing posted
    const char* expectHomeVer;
  };
  auto tip = [](const char* version, bool owners) {
    std::string list = owners ? R"([{"OwnerName":"A"}])" : "[]";
    return WebSocketServer::envelope("", 0, okData(kWSPayloadTipList, parse(std::string(R"({"Version":")") + version +
                                                                          R"(","OwnerList":)" + list + "}")));
  };
  auto withQid = [](std::string json, const char* qid) {
    // The shared builder leaves the id open, so the text is parsed, given its "Qid" and written
    // out again.
    fnd::Value v = parse(json);
    v.set("Qid", qid);
    return fnd::json::write(v);
  };
  const Case cases[] = {
      {"home, same version", "QidHomeHot", "v1", withQid(tip("v1", true), "QidHomeHot"), "", "v1"},
      {"home after reset", "QidHomeHot", "0", withQid(tip("v1", true), "QidHomeHot"), kGetHomeHotDataNotification, "v1"},
      {"home, no owners", "QidHomeHot", "0", withQid(tip("v2", false), "QidHomeHot"), kRemoveHomeHotDataNotification, "v2"},
      {"home, error", "QidHomeHot", "v1", R"({"Qid":"QidHomeHot","Err":1,"Data":"x"})", kRemoveHomeHotDataNotification, "v1"},
      {"stock page, version 0", "QidMineHot", "v1", withQid(tip("0", true), "QidMineHot"), "", "v1"},
      {"stock page, new", "QidMineHot", "v1", withQid(tip("v1", true), "QidMineHot"), kGetMineHotDataNotification, "v1"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    module_ = makeModule();
    module_->setHomeHot_Ver(c.homeVer);
    std::vector<std::string> posted;
    auto token = center_.addObserverForName("", nullptr, [&](const fnd::Notification& n) {
      // Narrows the observed notifications to the hot-tip ones; all four names contain "Hot", so
      // an unexpected one of them would be recorded too.
      if (n.name.find("Hot") != std::string::npos) {
        posted.push_back(n.name);
        // The object has this type for removals, errors and the stock page as well, so observers
        // can read it in the same way in each case.
        EXPECT_NE(std::dynamic_pointer_cast<YRKWSHomeHotResp>(n.object), nullptr);
      }
    });
    module_->_dispatchWSResponse(parse(c.answer));
    // Removed within each round, because the observer refers to the vector of that round.
    center_.removeObserver(token);
    EXPECT_EQ(posted, *c.expectNote ? std::vector<std::string>{c.expectNote} : std::vector<std::string>{});
    EXPECT_EQ(module_->homeHot_Ver(), c.expectHomeVer);
  }
}

// ---- the application's own services ----

// The connection query, the advertisement subscription and the device red-point target carry
// the device token and the latest channel of the running application.
TEST(YRKWebSocketModuleApplication, DeviceTokenAndLatestChannelComeFromTheApplication) {
  auto& apns = YRKApnsPushModule::sharedInstance();
  auto& context = YRKAppContext::sharedInstance();
  // Both objects are shared by the whole program, so their values are kept here and put back
  // before anything is checked; a failing expectation then leaves nothing changed for later tests.
  const std::string oldToken = apns.deviceToken();
  const std::string oldChannel = context.inputChannelId();
  apns.setDeviceToken("devtoken-41");
  context.setInputChannelId("latest-17");
  auto services = YRKWebSocketModule::Services::application();
  // Calling an empty std::function would throw; the marker turns an unset service into an ordinary
  // failed comparison.
  const std::string token = services.deviceToken ? services.deviceToken() : "<unset>";
  const std::string channel = services.inputChannelId ? services.inputChannelId() : "<unset>";
  apns.setDeviceToken(oldToken);
  context.setInputChannelId(oldChannel);
  EXPECT_EQ(token, "devtoken-41");
  EXPECT_EQ(channel, "latest-17");
}

}  // namespace YRKWebSocketModule_test
}  // namespace yrk
