// The trade senders' answers: the text of every response flag, and the HTTP trading sender
// against a loopback HTTP server. (The road through the trade connection is in TradeRoad_test.)

#include "YRKTradeDataRequest.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <optional>

#include <gtest/gtest.h>

#include "CMNetLayerNotificationCenter.h"
#include "DLTestSupport.h"
#include "Foundation/Bundle.h"
#include "Foundation/Clock.h"
#include "Foundation/FileSystem.h"
#include "Foundation/Sandbox.h"
#include "Foundation/ClassRegistry.h"
#include "HttpServer.h"
#include "NSDictionary+DLMessageCenter.h"
#include "TRDLoginReplies.h"
#include "YRKWebMarketResponseDataBase.h"
#include "testing/TradeGatewayTestSupport.h"

namespace yrk {
namespace YRKTradeDataRequest_test {

// A web reply class that reads {"ok": bool}.
class TradeHttpReply : public YRKWebMarketResponseDataBase {
  // This name is the string the fixture's requests pass as "responseclass" and the one describe()
  // prints, so the expected texts depend on it.
  FND_CLASS(TradeHttpReply)
 public:
  // Keeps only the "ok" field. The flag starts false, so a reply that was never parsed counts as
  // an error.
  void parseFromData(const fnd::Bytes& data, const fnd::Value&) override { ok = rootObject(data)["ok"].boolValue(); }
  // Ignores its bytes and answers from the flag parseFromData left, so parsing has to come first.
  bool isResponseDataErrorFromData(const fnd::Bytes&) override { return !ok; }
  bool ok = false;
};

// Which callbacks ran, in order, and what they got (a text, or the class of an object).
struct Calls {
  // The callbacks capture this object by address, so a test must wait for them to run before its
  // Calls goes out of scope.
  test::Recorder calls;
  YRKRequestCompletion completion() {
    // The value is left out of the record on purpose: completion gets a whole message from the
    // socket sender but a reply object or a text from the HTTP one. Only its place in the order is
    // checked.
    return [this](const fnd::Value& v) { calls.add("completion"); };
  }
  YRKRequestSuccess success() {
    return [this](const fnd::Value& v) { calls.add("success " + describe(v)); };
  }
  YRKRequestFailure failure() {
    return [this](const fnd::Value& v) { calls.add("failure " + describe(v)); };
  }
  // Tells the kinds of answer apart: an object gives its class name, a dictionary its message
  // after "error ", anything else its text. For example, an error dictionary with the message
  // "HTTP 503" becomes "error HTTP 503".
  static std::string describe(const fnd::Value& v) {
    if (v.isObject()) return std::string(v.object()->className());
    if (v.isDictionary()) return "error " + v.stringFor("message");
    return v.stringValue();
  }
  std::string joined() const {
    std::string out;
    // Keeps the order in which the calls came, so "completion" followed by "failure 请求超时" reads
    // "completion; failure 请求超时", and a swapped order fails the comparison.
    for (const auto& c : calls.items()) out += (out.empty() ? "" : "; ") + c.stringValue();
    return out;
  }
};

// Makes a trade reply from raw text of tag=value fields, each ended by the byte \x01. The error
// fields and the body are parsed from the same bytes.
std::shared_ptr<YRKTradeResponseDataBase> reply(const char* body) {
  auto r = std::make_shared<TRDPackageListData>();
  const std::string text = body;
  const fnd::Bytes data(text.begin(), text.end());
  r->parseErrorDictFromData(data, 29);
  r->parseFromData(data, 29);
  return r;
}

// Drives the answer path without a connection: it saves callbacks, then posts an answer itself
// under the object tag that create() made the sender listen to.
TEST(YRKTradeDataRequestTest, AnswerTextsByResponseFlag) {
  test::quietSharedDataManagement();
  auto sender = YRKTradeDataRequest::create();
  struct Case {
    const char* what;
    fnd::Value rsp;
    const char* expected;
  };
  // The type in field 21004 decides the reply rows: 11101 is odd and succeeds, 11100 is even and
  // fails with the text of 21009, or ends after completion when there is none. The literals are
  // split after \x01 because a hex escape takes in every hex digit that follows, so the digits of
  // the next tag would become part of it.
  const Case cases[] = {
      {"transport text wins", fnd::Value::dictionary({{"responseFlag", 1}, {"errorMsg", "socket网络连接异常"}}),
       "completion; failure socket网络连接异常"},
      {"no flag", fnd::Value::dictionary(), "completion; failure 数据解析失败"},
      {"time-out", fnd::Value::dictionary({{"responseFlag", 2}}), "completion; failure 请求超时"},
      {"unreachable", fnd::Value::dictionary({{"responseFlag", 3}}), "completion; failure 网络中断"},
      {"CRC", fnd::Value::dictionary({{"responseFlag", 4}}), "completion; failure CRC校验失败"},
      {"other flag", fnd::Value::dictionary({{"responseFlag", 7}}), "completion"},
      {"odd reply type",
       fnd::Value::dictionary({{"responseFlag", 1}, {"RspMetaData", fnd::Value(reply("8=YRK1.0\x01" "21004=11101\x01"))}}),
       "completion; success TRDPackageListData"},
      {"even reply type",
       fnd::Value::dictionary(
           {{"responseFlag", 1}, {"RspMetaData", fnd::Value(reply("8=YRK1.0\x01" "21004=11100\x01" "21009=拒绝\x01"))}}),
       "completion; failure 拒绝"},
      {"even reply type without text",
       fnd::Value::dictionary({{"responseFlag", 1}, {"RspMetaData", fnd::Value(reply("8=YRK1.0\x01" "21004=11100\x01"))}}),
       "completion"},
      {"D reply", fnd::Value::dictionary({{"responseFlag", 1}, {"RspMetaData", fnd::Value(std::make_shared<TRDPackageDataDProtocol>())}}),
       "completion; success TRDPackageDataDProtocol"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Calls calls;
    sender->saveCompletion(calls.completion(), calls.success(), calls.failure(), "F");
    // The object tag and the function id "F" lead this answer to the callbacks saved just above;
    // under another id it would find none.
    const fnd::Value record = NSDictionary_DLMessageCenter::encapMsgWithComponentID("", sender->objectTag(), "F", "YRKTrade",
                                                                                    fnd::Value::dictionary(), c.rsp);
    CMNetLayerNotificationCenter::defaultCenter().postNotificationName(sender->objectTag(), nullptr, record);
    // Some rows end with completion alone, so waiting for two calls would fail them. The wait for
    // idle queues then gives a following success or failure time to arrive before the list is
    // read.
    ASSERT_TRUE(calls.calls.waitForCount(1));
    test::waitUntil([] { return fnd::DispatchQueue::allIdle(); });
    EXPECT_EQ(calls.joined(), c.expected);
    // The answer takes its entry out of the table, which lets the next row use "F" again on the
    // same sender.
    EXPECT_EQ(sender->callBackCount(), 0u);
  }
}

// A session error reaches the trade root page even when the answer finds no callbacks left
// (the same request answered twice, say); an ordinary answer without callbacks posts nothing.
TEST(YRKTradeDataRequestTest, ASessionErrorIsHeardWithoutCallbacks) {
  test::quietSharedDataManagement();
  auto sender = YRKTradeDataRequest::create();
  // The first reply carries the session code 20001; the second is an ordinary odd-typed reply
  // without a session code.
  for (const char* body : {"8=YRK1.0\x01" "21004=11100\x01" "21008=20001\x01" "21009=会话失效\x01",
                           "8=YRK1.0\x01" "21004=11101\x01"}) {
    SCOPED_TRACE(body);
    // Made anew for each reply, so the second count does not include the first reply's notice.
    test::NotificationCounter sessionLost(kProcessDprotocolErrorMessage);
    const fnd::Value record = NSDictionary_DLMessageCenter::encapMsgWithComponentID(
        "", sender->objectTag(), "gone", "YRKTrade", fnd::Value::dictionary(),
        fnd::Value::dictionary({{"responseFlag", 1}, {"RspMetaData", fnd::Value(reply(body))}}));
    CMNetLayerNotificationCenter::defaultCenter().postNotificationName(sender->objectTag(), nullptr, record);
    // No callbacks were saved under "gone", so there is no call to wait for; idle queues are the
    // sign that the answer has been dealt with.
    test::waitUntil([] { return fnd::DispatchQueue::allIdle(); });
    // The expected count follows from the body itself: 1 when it holds 20001, otherwise 0.
    EXPECT_EQ(sessionLost.count(), std::string(body).find("20001") != std::string::npos ? 1u : 0u);
  }
}

// The function lists come from the trade resource bundle when it ships them, else from the
// application's configuration folder.
TEST(YRKTradeDataRequestTest, FunctionListsComeFromTheTradeBundleFirst) {
  std::string pattern = fnd::fs::joinPath(fnd::Sandbox::tmp(), "trade-lists-XXXXXX");
  // mkdtemp writes the real name over the X's in place, so root may be copied from pattern only
  // after this call.
  ASSERT_NE(mkdtemp(pattern.data()), nullptr);
  const std::string root = pattern;
  const char* old = std::getenv("QUILLON_SOURCE_DIR");
  // Copies the value, because the pointer from getenv may not survive the setenv calls below. An
  // empty optional means the variable was not set at all, which calls for unsetenv at the end.
  const std::optional<std::string> saved = old ? std::optional<std::string>(old) : std::nullopt;
  const std::string bundled = fnd::fs::joinPath(root, "Resources/YRKTradeResource.bundle/Config");
  ASSERT_TRUE(fnd::fs::createDirectories(bundled));
  ASSERT_TRUE(fnd::fs::createDirectories(fnd::fs::joinPath(root, "Config")));
  ASSERT_TRUE(fnd::fs::writeAtomically(fnd::fs::joinPath(root, "Config/Info.plist"),
                                       "<?xml version=\"1.0\" encoding=\"UTF-8\"?><plist version=\"1.0\"><dict>"
                                       "<key>CFBundleShortVersionString</key><string>1.0</string></dict></plist>"));
  ASSERT_TRUE(fnd::fs::writeAtomically(fnd::fs::joinPath(root, "Config/TradeWhiteList.json"),
                                       R"({"TradeWhiteList": [11], "TradeBlackList": [21]})"));
  // The variable is changed before the main bundle is reset, so that the next lookup finds the
  // temporary tree.
  setenv("QUILLON_SOURCE_DIR", root.c_str(), 1);
  fnd::Bundle::resetMain();
  // The bundle's Config folder exists but holds no list yet, so 11 and 21 can come only from the
  // application's own file.
  const bool appWhite = YRKTradeDataRequest::isWhiteRequest(11), appBlack = YRKTradeDataRequest::isBlackRequest(21);
  // The black list entry is the string "22" while the white list holds the number 12: both forms
  // have to match an integer function.
  ASSERT_TRUE(fnd::fs::writeAtomically(fnd::fs::joinPath(bundled, "TradeWhiteList.json"),
                                       R"({"TradeWhiteList": [12], "TradeBlackList": ["22"]})"));
  const std::string root2 = root + "-b";
  // The whole tree moves, so the second round runs under a new path with both list files present.
  ASSERT_EQ(std::rename(root.c_str(), root2.c_str()), 0);
  setenv("QUILLON_SOURCE_DIR", root2.c_str(), 1);
  fnd::Bundle::resetMain();
  const bool bundleWhite = YRKTradeDataRequest::isWhiteRequest(12), bundleBlack = YRKTradeDataRequest::isBlackRequest(22);
  // 21 stands only in the application's list. A false here shows that the bundled list replaces
  // that one and is not merged with it.
  const bool appBlackAfter = YRKTradeDataRequest::isBlackRequest(21);
  // The environment is put back and the tree removed before the results are checked, which is why
  // they were kept in variables.
  if (saved)
    setenv("QUILLON_SOURCE_DIR", saved->c_str(), 1);
  else
    unsetenv("QUILLON_SOURCE_DIR");
  fnd::Bundle::resetMain();
  fnd::fs::remove(root2);
  EXPECT_TRUE(appWhite);
  EXPECT_TRUE(appBlack);
  EXPECT_TRUE(bundleWhite);
  EXPECT_TRUE(bundleBlack);
  EXPECT_FALSE(appBlackAfter);
}

// A request stays open until its callbacks have run on the main queue, and one that a callback
// sends in its turn is open before the first is let go: whoever waits for the trade requests to
// end (a logout, say) never sees a moment with none between the two.
TEST(YRKTradeDataRequestTest, ARequestIsOpenUntilItsCallbacksRan) {
  test::quietSharedDataManagement();
  test::waitUntil([] { return fnd::DispatchQueue::allIdle(); });
  // The count covers every sender in the process, so the test compares with this starting value
  // and does not expect zero.
  const size_t before = YRKTradeDataRequest::openRequestCount();
  auto sender = YRKTradeDataRequest::create();
  size_t openInCallback = 0;
  bool answered = false;
  sender->saveCompletion(
      [&](const fnd::Value&) {
        // A request saved without callbacks counts as open too. "G" is never answered here, so it
        // stays open until the sender goes.
        sender->saveCompletion(nullptr, nullptr, nullptr, "G");
        openInCallback = YRKTradeDataRequest::openRequestCount();
        answered = true;
      },
      nullptr, nullptr, "F");
  EXPECT_EQ(YRKTradeDataRequest::openRequestCount(), before + 1);
  const fnd::Value record = NSDictionary_DLMessageCenter::encapMsgWithComponentID(
      "", sender->objectTag(), "F", "YRKTrade", fnd::Value::dictionary(), fnd::Value::dictionary({{"responseFlag", 2}}));
  CMNetLayerNotificationCenter::defaultCenter().postNotificationName(sender->objectTag(), nullptr, record);
  // Taken out of the sender's table (the answer is heard on the posting thread), but its
  // callbacks have not run: the main queue has not turned since.
  EXPECT_EQ(sender->callBackCount(), 0u);
  EXPECT_FALSE(answered);
  EXPECT_EQ(YRKTradeDataRequest::openRequestCount(), before + 1);
  ASSERT_TRUE(test::waitUntil([&] { return answered; }));
  // Two more than at the start: "F", whose callbacks are still running, and "G", just saved.
  EXPECT_EQ(openInCallback, before + 2);
  test::waitUntil([] { return fnd::DispatchQueue::allIdle(); });
  // "F" has been let go after its callbacks, which leaves "G" alone.
  EXPECT_EQ(YRKTradeDataRequest::openRequestCount(), before + 1);
  sender.reset();
  // Destroying the sender gives up "G", so an unanswered request does not hold the count up for
  // good.
  EXPECT_EQ(YRKTradeDataRequest::openRequestCount(), before);
}

// Gives each test its own loopback server and HTTP sender. The server's handler writes to
// received, so received is declared first and thereby destroyed after the server.
class TradeHttpRequestTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The sender knows the reply class only by the name in the request, so the class has to be
    // registered before a request is sent.
    fnd::ClassRegistry::shared().add<TradeHttpReply, YRKWebMarketResponseDataBase>();
    ASSERT_TRUE(server.start());
  }
  // The path doubles as the function id, so requests to different paths keep separate callbacks,
  // and two to the same path share one key. A timeout of 0 asks for the default of 15 seconds.
  fnd::Value request(int method, const std::string& path, double timeout = 0) {
    return fnd::Value::dictionary({{"requesturl", "http://127.0.0.1:" + std::to_string(server.port()) + path},
                                   {"requestmethod", method},
                                   {"functionid", path},
                                   {"responseclass", "TradeHttpReply"},
                                   {"contenttype", 1},
                                   {"timeout", timeout},
                                   {"headerfeild", fnd::Value::dictionary({{"X-Test", "1"}})},
                                   {"params", fnd::Value::dictionary({{"USER_ID", "880001"}})}});
  }
  test::Recorder received;
  quillon::peers::HttpServer server{[this](const quillon::peers::HttpRequest& r) {
      size_t types = 0;
    // Counts the content type fields under both spellings, so a request that carried the field
    // twice would give 2.
    for (const auto& [name, value] : r.headers) types += name == "Content-Type" || name == "content-type";
    received.add(fnd::Value::dictionary({{"method", r.method},
                                         {"type", r.header("Content-Type")},
                                         {"types", types},
                                         {"test", r.header("X-Test")},
                                         {"body", std::string(r.body.begin(), r.body.end())}}));
    quillon::peers::HttpResponse answer;
    // There are three outcomes: "/ok" and "/refused" both get status 200 and differ only in the
    // body, while other paths get 503 with a text that is not JSON.
    const std::string body = r.target == "/ok" ? R"({"ok": true})" : r.target == "/refused" ? R"({"ok": false})" : "too busy";
    answer.status = (r.target == "/ok" || r.target == "/refused") ? 200 : 503;
    answer.body.assign(body.begin(), body.end());
    return answer;
  }};
  std::shared_ptr<YRKTradeHttpRequest> sender = YRKTradeDataRequest::create<YRKTradeHttpRequest>();
};

TEST_F(TradeHttpRequestTest, AnswersByOutcome) {
  struct Case {
    int method;
    const char* path;
    const char* expected;
  };
  // "/refused" fails although its status is 200, because the reply class reports the error. The
  // same 503 gives the body's text after a POST, but an error dictionary with "HTTP 503" after a
  // GET.
  const Case cases[] = {
      {1, "/ok", "completion; success TradeHttpReply"},
      {1, "/refused", "completion; failure TradeHttpReply"},
      {1, "/busy", "completion; failure too busy"},
      {0, "/busy", "completion; failure error HTTP 503"},
  };
  test::LogCapture log;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    Calls calls;
    sender->sendTradeRequest(request(c.method, c.path), calls.completion(), calls.success(), calls.failure());
    // Every row here ends in exactly two calls, so no further wait is needed before comparing.
    ASSERT_TRUE(calls.calls.waitForCount(2));
    EXPECT_EQ(calls.joined(), c.expected);
  }
  // The log names the requests, never their bodies or answers.
  const std::string logged = log.text();
  // Finding the path proves that the log was captured; without it the absence checks below could
  // pass on an empty log.
  EXPECT_NE(logged.find("/busy"), std::string::npos);
  // The first two fragments come from the request's parameters, the last two from the server's
  // answers.
  for (const char* body : {"USER_ID", "880001", "\"ok\"", "too busy"}) EXPECT_EQ(logged.find(body), std::string::npos) << body;
  const fnd::Value post = received.at(0);
  EXPECT_EQ(post.stringFor("method") + " " + post.stringFor("type") + " " + post.stringFor("test"), "POST application/json 1");
  // The quotation marks around the key show a JSON body; form encoding would not have them.
  EXPECT_NE(post.stringFor("body").find("\"USER_ID\""), std::string::npos);
  EXPECT_EQ(received.at(3).stringFor("method"), "GET");
}

// The account-analysis pages' HTTP sender keeps the same contract.
TEST_F(TradeHttpRequestTest, TheAccountAnalysisHttpSenderAnswersAlike) {
  auto analysis = YRKTradeDataRequest::create<WTAccountAnalysisHttpRequest>();
  const std::pair<int, const char*> cases[] = {{1, "/ok"}, {0, "/busy"}};
  const char* expected[] = {"completion; success TradeHttpReply", "completion; failure error HTTP 503"};
  for (size_t i = 0; i < 2; ++i) {
    SCOPED_TRACE(cases[i].second);
    Calls calls;
    analysis->sendTradeRequest(request(cases[i].first, cases[i].second), calls.completion(), calls.success(),
                               calls.failure());
    ASSERT_TRUE(calls.calls.waitForCount(2));
    EXPECT_EQ(calls.joined(), expected[i]);
  }
  // One record for each row shows that both requests reached the loopback server.
  EXPECT_EQ(received.items().size(), 2u) << "over HTTP, not the station's socket";
  EXPECT_EQ(analysis->httpCallBackCount(), 0u);
}

// A Content-Type among the caller's header fields is the request's only one (the trading
// platform's requests name theirs).
TEST_F(TradeHttpRequestTest, TheCallersContentTypeIsTheOnlyOne) {
  // Each value would choose a content type of its own, and the caller's field has to win over all
  // three.
  for (int contentType : {0, 1, 2}) {
    SCOPED_TRACE(contentType);
    fnd::Value r = request(1, "/ok");
    r.set("contenttype", contentType);
    r.set("headerfeild", fnd::Value::dictionary({{"Content-Type", "application/x-www-form-urlencoded"}}));
    Calls calls;
    // The server records a request before it answers, so once the callbacks have run, this index
    // holds the record of the request sent next.
    const size_t before = received.size();
    sender->sendTradeRequest(r, calls.completion(), calls.success(), calls.failure());
    ASSERT_TRUE(calls.calls.waitForCount(2));
    const fnd::Value got = received.at(before);
    EXPECT_EQ(got["types"].intValue(), 1);
    EXPECT_EQ(got.stringFor("type"), "application/x-www-form-urlencoded");
  }
}

TEST_F(TradeHttpRequestTest, CallbacksAreDroppedWhenTheTimeOutPasses) {
  // Set up before the request is sent, so that its time-out runs on the virtual clock and the test
  // need not wait 15 real seconds.
  fnd::ScopedVirtualClock clock;
  Calls calls;
  // Another method makes no request: its callbacks wait for the time-out (15 s when 0).
  sender->sendTradeRequest(request(7, "/ok", 0), calls.completion(), calls.success(), calls.failure());
  EXPECT_EQ(sender->httpCallBackCount(), 1u);
  clock.clock().advance(14.9);
  // Gives a time-out that came too early the chance to run; without this wait the count of 1 would
  // prove little.
  test::waitUntil([] { return fnd::DispatchQueue::allIdle(); });
  EXPECT_EQ(sender->httpCallBackCount(), 1u);
  // 14.9 + 0.2 = 15.1 seconds, just past the default of 15.
  clock.clock().advance(0.2);
  EXPECT_TRUE(test::waitUntil([&] { return sender->httpCallBackCount() == 0; }));
  // The time-out drops the callbacks silently: neither completion nor failure runs.
  EXPECT_EQ(calls.calls.size(), 0u);
}

// The time-out of a request under a function id gives up only that request: a newer one under
// the same id keeps its callbacks for its own full time.
TEST_F(TradeHttpRequestTest, AnEarlierTimeOutLeavesANewerRequestUnderTheSameId) {
  fnd::ScopedVirtualClock clock;
  Calls first;
  Calls second;
  sender->sendTradeRequest(request(7, "/same", 0), first.completion(), first.success(), first.failure());
  // Runs on the main queue just after the first request's time-out.
  std::atomic<bool> firstTimedOut{false};
  // The first time-out is due at 15 s and this marker at 15.05 s, so once the flag is set the
  // time-out has had its turn.
  fnd::DispatchQueue::mainQueue().after(15.05, [&] { firstTimedOut = true; });
  clock.clock().advance(10);
  test::waitUntil([] { return fnd::DispatchQueue::allIdle(); });
  // Sent at 10 s under the same id, so it takes the first request's place in the table and is due
  // at 25 s.
  sender->sendTradeRequest(request(7, "/same", 0), second.completion(), second.success(), second.failure());
  // Brings the clock to 15.1 s: past the first time-out and the marker, but well before the second
  // time-out.
  clock.clock().advance(5.1);
  ASSERT_TRUE(test::waitUntil([&] { return firstTimedOut.load(); }));
  test::waitUntil([] { return fnd::DispatchQueue::allIdle(); });
  // A time-out that removed whatever stands under "/same" would leave 0 here.
  EXPECT_EQ(sender->httpCallBackCount(), 1u);
  // The clock now stands at 25.1 s, past the newer request's own time-out.
  clock.clock().advance(10);
  EXPECT_TRUE(test::waitUntil([&] { return sender->httpCallBackCount() == 0; }));
}

}  // namespace YRKTradeDataRequest_test
}  // namespace yrk
