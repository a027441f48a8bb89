#include "NLRawNetWorkManagement.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <map>
#include <mutex>
#include <thread>
#include <utility>

#include "CMLogMessage.h"
#include "DLCommonFunc.h"
#include "EchoServer.h"
#include "Foundation/Clock.h"
#include "Foundation/NotificationCenter.h"
#include "Foundation/Reachability.h"
#include "Foundation/RunLoop.h"

namespace NLRawNetWorkManagement_test {

using fnd::Bytes;
using fnd::Value;
using quillon::peers::BlackHoleListener;
using quillon::peers::EchoServer;
using yrk::DLCommonFunc;
using yrk::NLNetworkError;
using yrk::NLRawNetWorkManagement;

Bytes bytesOf(std::string_view s) { return Bytes(s.begin(), s.end()); }
std::string textOf(const Bytes& b) { return std::string(b.begin(), b.end()); }

// A 7-byte market header (tag, type, attrs, 2-byte length) and the body.
Bytes frame(uint8_t tag, int16_t type, uint16_t attrs, const Bytes& body) {
  Bytes p = {tag,
             uint8_t(type),
             uint8_t(uint16_t(type) >> 8),
             uint8_t(attrs),
             uint8_t(attrs >> 8),
             uint8_t(body.size()),
             uint8_t(body.size() >> 8)};
  p.insert(p.end(), body.begin(), body.end());
  return p;
}

Bytes concat(std::initializer_list<Bytes> parts) {
  Bytes all;
  for (const Bytes& p : parts) all.insert(all.end(), p.begin(), p.end());
  return all;
}

// Polls a condition that no recorder signals, for at most five seconds.
bool eventually(const std::function<bool()>& pred) {
  for (int i = 0; i < 5000 && !pred(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  return pred();
}

// What a delivered message looked like at the moment it was delivered.
struct Delivery {
  int64_t seqID = 0;
  uint64_t flag = 0;
  std::string errorMsg;
  std::string body;  // the answer's body (after the header)
  std::string groupItem;
  int64_t completion = -1;
};

// The framing of the market protocol in its simplest form, plus a record of every call.
class Channel : public yrk::NLRawNetWorkManagementDelegate {
 public:
  Value rawNetHeaderPackageInfo(NLRawNetWorkManagement&, const Bytes& data) override {
    return DLCommonFunc::getPackageHeaderInfo(data);
  }
  bool rawNetMakeRequsetData(NLRawNetWorkManagement&, const Value& msg) override {
    Value req = msg["ReqData"];
    if (req["ReqNSData"].bytes().size() > 0xFFFF) return false;  // does not fit the length field
    const uint8_t tag = nextTag++;
    if (afterTagDrawn) afterTagDrawn(tag);
    Bytes packets;
    Value group = req["virudReqData"];
    if (group.isDictionary()) {
      for (const Value& key : group.keys()) {
        const Bytes p = frame(tag, int16_t(group[key.stringValue()]["reqType"].intValue()), 0,
                              group[key.stringValue()]["ReqNSData"].bytes());
        packets.insert(packets.end(), p.begin(), p.end());
      }
      req.set("reqRetainCount", Value(group.count()));
    } else {
      packets = frame(tag, int16_t(req["reqType"].intValue()), 0, req["ReqNSData"].bytes());
      req.set("reqRetainCount", Value(1));
    }
    req.set("seqID", Value(unsigned(tag)));
    req.set("packageData", Value::data(packets));
    return true;
  }
  bool rawNetIsValidPackage(NLRawNetWorkManagement&, const Value& msg) override {
    return msg["ReqData"]["reqType"].intValue() >= 0;
  }
  bool rawNetResponseValidPackage(NLRawNetWorkManagement&, const Bytes& p, const Value&) override {
    return !refuseAnswer || !refuseAnswer(p);
  }
  bool rawNetIsPushData(NLRawNetWorkManagement&, const Bytes& p) override { return (p[3] & 0x20) != 0; }
  int32_t packageTag(NLRawNetWorkManagement&, const Bytes& p) override {
    return tagOf ? tagOf(p) : DLCommonFunc::getPackageDataTag(p);
  }

  void responseNLRawNetWorkManagement(NLRawNetWorkManagement&, const Bytes& packet, const Value& msg) override {
    Value rsp = msg["RspData"];
    // Like the market channel: an empty answer sets no reply object of its own.
    rsp.set("isEmptyData", packet.size() == 7);
    if (packet.size() > 7) rsp.set("RspMetaData", Value::data(Bytes(packet.begin() + 7, packet.end())));
    rsp.set("responseFlag", Value(1u));
  }
  void notifyNLRawNetworkResponsedObject(const Value& msg) override {
    // Deliveries of one request must never overlap.
    const int64_t seqID = msg["ReqData"]["seqID"].intValue();
    record([&] { overlaps += inDelivery[seqID]++ > 0 ? 1 : 0; });
    if (duringDelivery) duringDelivery(msg);
    const Value rsp = msg["RspData"];
    Delivery d;
    d.seqID = msg["ReqData"]["seqID"].intValue();
    d.flag = rsp["responseFlag"].uintValue();
    d.errorMsg = rsp["errorMsg"].stringValue();
    d.body = textOf(rsp["RspMetaData"].bytes());
    d.groupItem = rsp["CurVirudItemTag"].stringValue();
    d.completion = rsp.hasKey("VirudCompletion") ? rsp["VirudCompletion"].intValue() : -1;
    record([&] {
      answers.push_back(d);
      --inDelivery[seqID];
    });
  }
  void notifyNLRawNetworkPushResponsedObject(NLRawNetWorkManagement&, const Value& msg) override {
    record([&] { pushes.push_back(textOf(msg["RspData"]["RspMetaData"].bytes())); });
  }
  void rawNetWorkDidConnectToHost(NLRawNetWorkManagement&, const Value& hostPort) override {
    record([&] { connects.push_back(hostPort); });
    std::unique_lock lock(mutex);
    cv.wait(lock, [&] { return !holdConnectEvent; });
  }
  void rawNetWorkConnectionErr(NLRawNetWorkManagement&, const std::shared_ptr<NLNetworkError>& err) override {
    record([&] { errors.emplace_back(err->domain(), err->code()); });
  }
  void notifyNLRawNetworkRemoveAllRequest(NLRawNetWorkManagement&, int64_t count) override {
    record([&] { ++removeAlls; });
  }
  void rawNetWorkHeartBeatAction(const fnd::ObjectPtr& timer) override {
    record([&] { heartBeats += timer ? 1 : 0; });
  }

  template <class F>
  void record(F f) {
    {
      std::lock_guard lock(mutex);
      f();
    }
    cv.notify_all();
  }
  bool waitFor(const std::function<bool()>& pred, double seconds = 5.0) {
    std::unique_lock lock(mutex);
    return cv.wait_for(lock, std::chrono::duration<double>(seconds), pred);
  }
  template <class F>
  auto read(F f) {
    std::lock_guard lock(mutex);
    return f();
  }

  std::mutex mutex;
  std::condition_variable cv;
  uint8_t nextTag = 1;
  std::vector<Delivery> answers;
  std::vector<std::string> pushes;
  std::vector<Value> connects;
  std::vector<std::pair<std::string, int64_t>> errors;
  int removeAlls = 0;
  int heartBeats = 0;
  bool holdConnectEvent = false;  // the socket thread waits in the connect event while set
  std::map<int64_t, int> inDelivery;  // deliveries in progress by tag
  int overlaps = 0;                   // deliveries that began while another of theirs was in progress
  // Runs inside every delivery, before the message is read (set before any request is sent).
  std::function<void(const Value&)> duringDelivery;
  // Runs while a request is framed, once its tag is drawn (set before any request is sent).
  std::function<void(uint8_t)> afterTagDrawn;
  // When set: the tag a packet carries, and whether its answer is refused.
  std::function<int32_t(const Bytes&)> tagOf;
  std::function<bool(const Bytes&)> refuseAnswer;
};

Value message(int type, std::string_view body) {
  const Value req = Value::dictionary({{"reqType", type}, {"ReqNSData", Value::data(bytesOf(body))}});
  return Value::dictionary(
      {{"ObjectID", "requester"}, {"DataSource", "YRKMarket"}, {"ReqData", req}, {"RspData", Value::dictionary()}});
}

// A group request of one 2939 item per key.
Value groupMessage(std::initializer_list<const char*> keys) {
  Value group = Value::dictionary();
  for (const char* key : keys) {
    group.set(key, Value::dictionary({{"reqType", 2939}, {"ReqNSData", Value::data(bytesOf(key))}}));
  }
  const Value req = Value::dictionary({{"reqType", 0}, {"virudReqData", group}});
  return Value::dictionary({{"ReqData", req}, {"RspData", Value::dictionary()}});
}

// A loopback market server: answers every request packet with its tag and type and the body
// "ans:<request body>", holding the answers back while `hold` asks for more packets and then
// sending them in reverse order; `silent` answers nothing.
struct Server {
  std::mutex mutex;
  size_t hold = 0;
  bool silent = false;
  std::vector<Bytes> held;
  EchoServer echo{[this](Bytes& in) { return respond(in); }};

  Bytes respond(Bytes& in) {
    std::lock_guard lock(mutex);
    Bytes out;
    while (in.size() >= 7) {
      const size_t n = 7 + size_t(in[5] | (in[6] << 8));
      if (in.size() < n) break;
      const Bytes body(in.begin() + 7, in.begin() + static_cast<ptrdiff_t>(n));
      const Bytes answer = frame(in[0], int16_t(in[1] | (in[2] << 8)), 0, concat({bytesOf("ans:"), body}));
      in.erase(in.begin(), in.begin() + static_cast<ptrdiff_t>(n));
      if (silent) continue;
      held.push_back(answer);
      if (held.size() < hold) continue;
      for (auto it = held.rbegin(); it != held.rend(); ++it) out.insert(out.end(), it->begin(), it->end());
      held.clear();
    }
    return out;
  }
};

class NLRawNetWorkManagementTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fnd::setSystemProxySettingsForTesting(Value::dictionary());
    mgr = NLRawNetWorkManagement::create();
    channel = std::make_shared<Channel>();
    mgr->setDelegate(channel);
  }
  void TearDown() override {
    if (mgr) mgr->disConnect();
    mgr.reset();
    fnd::setSystemProxySettingsForTesting(std::nullopt);
  }

  void connectTo(uint16_t port) {
    mgr->setMarketServerInfo(Value::array({Value::dictionary({{"host", "127.0.0.1"}, {"port", int(port)}})}));
    ASSERT_TRUE(channel->waitFor([&] { return !channel->connects.empty(); }));
  }
  // Feeds bytes as the socket thread would.
  void feed(const Bytes& chunk) { mgr->rawNetworkInThreadDidRecvData(*mgr->rawNetwork(), chunk); }
  std::vector<int64_t> answeredTags() {
    return channel->read([&] {
      std::vector<int64_t> tags;
      for (const auto& a : channel->answers) tags.push_back(a.seqID);
      return tags;
    });
  }

  fnd::ScopedVirtualClock clock;
  std::shared_ptr<NLRawNetWorkManagement> mgr;
  std::shared_ptr<Channel> channel;
};

TEST_F(NLRawNetWorkManagementTest, AnswersAreMatchedBySequenceTagWhateverTheirOrder) {
  Server server;
  server.hold = 3;
  ASSERT_TRUE(server.echo.start());
  connectTo(server.echo.port());
  const Value hostPort = channel->read([&] { return channel->connects.front(); });
  EXPECT_EQ(hostPort["host"].str(), "127.0.0.1");
  EXPECT_EQ(hostPort["port"].intValue(), server.echo.port());

  const Value a = message(2939, "first"), b = message(2939, "second"), c = message(2940, "third");
  for (const Value& m : {a, b, c}) mgr->sendRequest(m);
  ASSERT_TRUE(channel->waitFor([&] { return channel->answers.size() == 3; }));
  EXPECT_EQ(answeredTags(), (std::vector<int64_t>{3, 2, 1}));  // the server answered backwards
  for (const auto& d : channel->answers) {
    EXPECT_EQ(d.flag, 1u);
    EXPECT_EQ(d.body, d.seqID == 1 ? "ans:first" : d.seqID == 2 ? "ans:second" : "ans:third");
  }
  EXPECT_EQ(mgr->requestCount(), 0u);
  EXPECT_EQ(a["ReqData"]["reqRetainCount"].intValue(), 0);
  EXPECT_GT(mgr->sendBytes(), 0u);
  EXPECT_EQ(mgr->recvBytes(), 3u * 7 + 9 + 10 + 9);
}

TEST_F(NLRawNetWorkManagementTest, RequestsFramedOnTwoThreadsAtOnceLeaveInTheOrderOfTheirTags) {
  Server server;
  ASSERT_TRUE(server.echo.start());
  connectTo(server.echo.port());
  // The first request pauses between drawing its tag and being queued, until the second has drawn
  // its own or a moment has passed: a second request framed meanwhile would overtake it.
  bool firstFraming = false, secondDrawn = false;
  channel->afterTagDrawn = [&](uint8_t tag) {
    if (tag == 1) {
      channel->record([&] { firstFraming = true; });
      channel->waitFor([&] { return secondDrawn; }, 0.3);
    } else {
      channel->record([&] { secondDrawn = true; });
    }
  };
  std::thread first([&] { mgr->sendRequest(message(2939, "first")); });
  EXPECT_TRUE(channel->waitFor([&] { return firstFraming; }));
  std::thread second([&] { mgr->sendRequest(message(2939, "second")); });
  first.join();
  second.join();
  ASSERT_TRUE(channel->waitFor([&] { return channel->answers.size() == 2; }));
  EXPECT_EQ(answeredTags(), (std::vector<int64_t>{1, 2}));  // the server answers in arrival order
}

TEST_F(NLRawNetWorkManagementTest, CutterHandlesSplitAndJoinedPackets) {
  const Bytes p1 = frame(1, 2939, 0, bytesOf("one"));
  const Bytes p2 = frame(2, 2939, 0, bytesOf("two"));
  const Bytes p3 = frame(3, 2939, 0, Bytes(300, 'x'));
  const Bytes stray = frame(77, 2939, 0, bytesOf("nobody asked"));
  const Bytes push = frame(9, 2907, 0x20, bytesOf("pushed"));
  const Bytes all = concat({p1, p2, p3});
  struct Case {
    const char* name;
    std::vector<Bytes> chunks;
    std::vector<int64_t> tags;  // answered, in order
    size_t pending;             // bytes left uncut
    std::vector<std::string> pushes;
  };
  std::vector<Bytes> byteByByte;
  for (uint8_t b : all) byteByByte.push_back(Bytes{b});
  const std::vector<Case> cases = {
      {"three packets in one chunk", {all}, {1, 2, 3}, 0, {}},
      {"byte by byte", byteByByte, {1, 2, 3}, 0, {}},
      {"two and a half", {Bytes(all.begin(), all.end() - 100)}, {1, 2}, p3.size() - 100, {}},
      {"less than a header", {Bytes(p1.begin(), p1.begin() + 5)}, {}, 5, {}},
      {"unknown tag and a push in between", {concat({p1, stray, push, p2})}, {1, 2}, 0, {"pushed"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();  // fresh manager; not connected, so requests wait in the table
    for (int i = 0; i < 3; ++i) mgr->sendRequest(message(2939, "q"));
    ASSERT_EQ(mgr->requestCount(), 3u);
    for (const Bytes& chunk : c.chunks) feed(chunk);
    EXPECT_EQ(answeredTags(), c.tags);
    EXPECT_EQ(mgr->pendingRecvBytes(), c.pending);
    EXPECT_EQ(channel->pushes, c.pushes);
    EXPECT_EQ(mgr->requestCount(), 3u - c.tags.size());
    TearDown();
  }
}

TEST_F(NLRawNetWorkManagementTest, AnUntaggedAnswerGoesToTheOldestRequestAndARefusedOneCarriesFlag4) {
  channel->tagOf = [](const Bytes& p) { return p[1] == 0xB8 ? -1 : DLCommonFunc::getPackageDataTag(p); };  // type 3000
  channel->refuseAnswer = [](const Bytes& p) { return textOf(Bytes(p.begin() + 7, p.end())) == "bad"; };
  for (int i = 0; i < 3; ++i) mgr->sendRequest(message(2939, "q"));  // tags 1, 2, 3
  feed(concat({frame(9, 3000, 0, bytesOf("untagged")), frame(3, 2939, 0, bytesOf("bad"))}));
  const auto answers = channel->read([&] { return channel->answers; });
  ASSERT_EQ(answers.size(), 2u);
  EXPECT_EQ(answers[0].seqID, 1);
  EXPECT_EQ(answers[0].flag, 1u);
  EXPECT_EQ(answers[0].body, "untagged");
  EXPECT_EQ(answers[1].seqID, 3);
  EXPECT_EQ(answers[1].flag, 4u);  // refused: not parsed, still answered and out of the table
  EXPECT_EQ(answers[1].body, "");
  EXPECT_EQ(mgr->requestCount(), 1u);
}

TEST_F(NLRawNetWorkManagementTest, TimeOutAnswersOnceWithFlag2AndALateAnswerIsDropped) {
  mgr->setRspTimeOut(7.0);
  const Value late = message(2939, "late");
  const Value prompt = message(2939, "prompt");
  mgr->sendRequest(late);    // tag 1
  mgr->sendRequest(prompt);  // tag 2
  feed(frame(2, 2939, 0, bytesOf("in time")));
  ASSERT_EQ(channel->answers.size(), 1u);

  clock->advance(6.9);
  EXPECT_TRUE(fnd::RunLoop::current().runUntilIdle());
  EXPECT_EQ(channel->read([&] { return channel->answers.size(); }), 1u);
  clock->advance(0.2);
  ASSERT_TRUE(channel->waitFor([&] { return channel->answers.size() == 2; }));
  const Delivery d = channel->read([&] { return channel->answers.back(); });
  EXPECT_EQ(d.seqID, 1);
  EXPECT_EQ(d.flag, 2u);
  EXPECT_EQ(d.errorMsg, "网络数据请求超时超时");

  feed(frame(1, 2939, 0, bytesOf("too late")));
  clock->advance(30);
  EXPECT_TRUE(fnd::RunLoop::current().runUntilIdle());
  EXPECT_EQ(answeredTags(), (std::vector<int64_t>{2, 1}));  // each request exactly once
  EXPECT_EQ(mgr->requestCount(), 0u);
}

TEST_F(NLRawNetWorkManagementTest, ConnectionLossAnswersEveryWaitingRequestOnce) {
  Server server;
  server.silent = true;
  ASSERT_TRUE(server.echo.start());
  connectTo(server.echo.port());
  for (int i = 0; i < 3; ++i) mgr->sendRequest(message(2939, "q"));
  ASSERT_TRUE(eventually([&] { return server.echo.receivedBytes() == 3 * 8; }));

  server.echo.closeConnections();
  ASSERT_TRUE(channel->waitFor([&] { return !channel->errors.empty(); }));
  EXPECT_EQ(answeredTags(), (std::vector<int64_t>{1, 2, 3}));
  for (const auto& d : channel->answers) {
    EXPECT_EQ(d.flag, 10u);
    EXPECT_EQ(d.errorMsg, "socket网络连接异常");
  }
  EXPECT_EQ(channel->errors.front(), std::make_pair(std::string("网络连接错误"), int64_t(10)));
  EXPECT_EQ(mgr->requestCount(), 0u);
  EXPECT_TRUE(
      fnd::RunLoop::main().runUntil([&] { return channel->read([&] { return channel->removeAlls; }) == 1; }, 5));

  clock->advance(60);  // their time-outs find nothing left
  EXPECT_TRUE(fnd::RunLoop::current().runUntilIdle());
  EXPECT_EQ(channel->read([&] { return channel->answers.size(); }), 3u);
}

TEST_F(NLRawNetWorkManagementTest, SocketErrorWithoutAReportableCodeStillAnswersEveryRequest) {
  BlackHoleListener hole;
  mgr->setMarketServerInfo(Value::array({Value::dictionary({{"host", "127.0.0.1"}, {"port", int(hole.port())}})}));
  mgr->sendRequest(message(2939, "q"));
  mgr->sendRequest(message(2939, "q"));
  mgr->rawNetworkInThreadWillDisconnectWithError(*mgr->rawNetwork(), 5);  // a bad proxy answer
  EXPECT_EQ(answeredTags(), (std::vector<int64_t>{1, 2}));
  for (const auto& d : channel->answers) EXPECT_EQ(d.flag, 5u);
  EXPECT_TRUE(channel->errors.empty());  // code 5 is not reported to the channel
  EXPECT_FALSE(mgr->isConnect());
}

// Code 1 (every connect attempt failed) is the success flag's number: the waiting requests fail
// as their connection did (flag 5), never read as answered.
TEST_F(NLRawNetWorkManagementTest, ConnectFailureCode1NeverReadsAsSuccess) {
  BlackHoleListener hole;
  mgr->setMarketServerInfo(Value::array({Value::dictionary({{"host", "127.0.0.1"}, {"port", int(hole.port())}})}));
  mgr->sendRequest(message(2939, "q"));
  mgr->rawNetworkInThreadWillDisconnectWithError(*mgr->rawNetwork(), 1);
  ASSERT_EQ(channel->answers.size(), 1u);
  EXPECT_EQ(channel->answers[0].flag, 5u);
  EXPECT_EQ(channel->answers[0].errorMsg, "socket网络连接异常");
  EXPECT_EQ(channel->errors.front(), std::make_pair(std::string("网络连接错误"), int64_t(1)));
}

// The socket's send queue holds ten packets; while the connection is being made a twelfth request
// pushes out the oldest two, whose requests are answered at once instead of waiting for answers
// that cannot come.
TEST_F(NLRawNetWorkManagementTest, APacketPushedOutOfAFullSendQueueIsAnsweredOnce) {
  Server server;
  server.silent = true;
  ASSERT_TRUE(server.echo.start());
  channel->record([&] { channel->holdConnectEvent = true; });  // nothing is sent yet
  mgr->setMarketServerInfo(Value::array({Value::dictionary({{"host", "127.0.0.1"}, {"port", int(server.echo.port())}})}));
  ASSERT_TRUE(channel->waitFor([&] { return !channel->connects.empty(); }));
  for (int i = 0; i < 12; ++i) mgr->sendRequest(message(2939, "q"));
  EXPECT_EQ(answeredTags(), (std::vector<int64_t>{1, 2}));
  for (const auto& d : channel->read([&] { return channel->answers; })) {
    EXPECT_EQ(d.flag, 5u);
    EXPECT_EQ(d.errorMsg, "网络请求个数超最大个数");
  }
  EXPECT_EQ(mgr->requestCount(), 10u);
  channel->record([&] { channel->holdConnectEvent = false; });
  // The rest go out (the silent server answers none) and time out: one answer each, none twice.
  clock->advance(60);
  EXPECT_TRUE(fnd::RunLoop::current().runUntilIdle());
  EXPECT_TRUE(eventually([&] { return answeredTags().size() >= 12; }));
  auto tags = answeredTags();
  EXPECT_EQ(tags.size(), 12u);
  std::sort(tags.begin(), tags.end());
  EXPECT_EQ(std::adjacent_find(tags.begin(), tags.end()), tags.end());
}

TEST_F(NLRawNetWorkManagementTest, GroupAnswersGoToTheItemsInAscendingKeyOrder) {
  Value req = Value::dictionary({{"reqType", 0}});
  Value group = Value::dictionary();
  for (const char* key : {"3", "10", "2"}) {
    group.set(key, Value::dictionary({{"reqType", 2939}, {"ReqNSData", Value::data(bytesOf(key))}}));
  }
  req.set("virudReqData", group);
  const Value msg = Value::dictionary({{"ReqData", req}, {"RspData", Value::dictionary()}});
  mgr->sendRequest(msg);
  EXPECT_EQ(req["reqRetainCount"].intValue(), 3);
  feed(frame(1, 2939, 0, bytesOf("item")));
  feed(frame(1, 2939, 0, Bytes()));  // an empty answer for the second item
  feed(frame(1, 2939, 0, bytesOf("item")));
  const auto answers = channel->read([&] { return channel->answers; });
  ASSERT_EQ(answers.size(), 3u);
  // The items share one response: the empty one is not handed the reply of the item before.
  EXPECT_EQ(answers[0].body, "item");
  EXPECT_EQ(answers[1].body, "");
  // Keys compare as texts: "10" < "2" < "3".
  EXPECT_EQ(answers[0].groupItem, "10");
  EXPECT_EQ(answers[1].groupItem, "2");
  EXPECT_EQ(answers[2].groupItem, "3");
  EXPECT_EQ((std::vector<int64_t>{answers[0].completion, answers[1].completion, answers[2].completion}),
            (std::vector<int64_t>{0, 0, 1}));
  EXPECT_EQ(mgr->requestCount(), 0u);
  EXPECT_EQ(req["reqRetainCount"].intValue(), 0);
}

TEST_F(NLRawNetWorkManagementTest, NoResponseRequestsLeaveAtOnceAndTradeRequestsWaitTheirTurn) {
  Value heartbeat = message(2963, "");
  Value(heartbeat["ReqData"]).set("isNoResponse", true);
  mgr->sendRequest(heartbeat);
  EXPECT_EQ(mgr->requestCount(), 0u);

  Value first = message(100, "a"), second = message(100, "b");
  Value(first["ReqData"]).set("PackageType", 12);
  Value(second["ReqData"]).set("PackageType", 13);
  mgr->sendRequest(first);   // tag 2
  mgr->sendRequest(second);  // tag 3
  EXPECT_GT(first["ReqData"]["reqTime"].doubleValue(), 0.0);
  EXPECT_FALSE(second["ReqData"].hasKey("reqTime"));  // waits for the first answer or time-out
  clock->advance(5.0);
  ASSERT_TRUE(channel->waitFor([&] { return channel->answers.size() == 1; }));
  EXPECT_TRUE(fnd::RunLoop::current().runUntilIdle());  // the time-out's send step has run
  EXPECT_GT(second["ReqData"]["reqTime"].doubleValue(), 0.0);

  clock->advance(60);
  EXPECT_TRUE(channel->waitFor([&] { return channel->answers.size() == 2; }));
  EXPECT_TRUE(fnd::RunLoop::current().runUntilIdle());
  EXPECT_EQ(answeredTags(), (std::vector<int64_t>{2, 3}));  // the heartbeat never times out
}

// The send line names the request's own time (not sent before: 0) and the time since it, so that a
// request sent again after a clear reads apart from a first send.
TEST_F(NLRawNetWorkManagementTest, SendLogNamesTheRequestsTimeAndTheTimeSinceIt) {
  std::mutex logMutex;
  std::string logged;
  yrk::CMLogSetSink([&](std::string_view block) {
    std::lock_guard lock(logMutex);
    logged += block;
  });
  const int64_t savedLevel = yrk::CMLogGetLevel();
  yrk::CMLogSetLevel(yrk::CMLogLevelDebug);
  mgr->sendRequest(message(2939, "q"));  // tag 1
  yrk::CMLogSetLevel(savedLevel);
  yrk::CMLogSetSink(nullptr);
  const std::string expected =
      fnd::format("发送网络请求: reqNo:%d seqNo:%d timeVal:%f passTime:%f", 2939, 1, 0.0, fnd::Clock::wall());
  EXPECT_NE(logged.find(expected), std::string::npos) << logged;
}

TEST_F(NLRawNetWorkManagementTest, EmptyServerListReportsCode11) {
  EXPECT_FALSE(mgr->connectToServer(false));
  ASSERT_EQ(channel->errors.size(), 1u);
  EXPECT_EQ(channel->errors.front(), std::make_pair(std::string("无可切换的服务器地址"), int64_t(11)));
  EXPECT_FALSE(mgr->marketServerInfo());
}

TEST_F(NLRawNetWorkManagementTest, HeartBeatTicksEveryIntervalOnTheVirtualClock) {
  mgr->setHeartBeatInterval(20.0);
  EXPECT_TRUE(clock->advanceStepwise(19.9));
  EXPECT_EQ(channel->read([&] { return channel->heartBeats; }), 0);
  EXPECT_TRUE(clock->advanceStepwise(0.1));
  EXPECT_TRUE(channel->waitFor([&] { return channel->heartBeats == 1; }));
  EXPECT_TRUE(clock->advanceStepwise(20));
  EXPECT_TRUE(channel->waitFor([&] { return channel->heartBeats == 2; }));
  mgr->setHeartBeatInterval(0);
  EXPECT_TRUE(clock->advanceStepwise(60));
  EXPECT_EQ(channel->read([&] { return channel->heartBeats; }), 2);
}

TEST_F(NLRawNetWorkManagementTest, ApplicationEventsAnswerWaitingRequestsOnceWithFlag5) {
  struct Case {
    int64_t workingType;  // -1: never set
    const char* event;
  };
  for (const Case c : {Case{-1, fnd::UIApplicationDidEnterBackgroundNotification},
                       Case{3, fnd::UIApplicationDidEnterBackgroundNotification},
                       Case{1, fnd::UIApplicationWillResignActiveNotification}}) {
    SCOPED_TRACE(c.event);
    SetUp();
    if (c.workingType >= 0) mgr->setWorkingType(c.workingType);
    mgr->sendRequest(message(2939, "q"));
    fnd::NotificationCenter::defaultCenter().post(std::string_view(c.event) ==
                                                          fnd::UIApplicationDidEnterBackgroundNotification
                                                      ? fnd::UIApplicationWillResignActiveNotification
                                                      : fnd::UIApplicationDidEnterBackgroundNotification);
    EXPECT_EQ(mgr->requestCount(), 1u);  // the other event is ignored
    fnd::NotificationCenter::defaultCenter().post(c.event);
    EXPECT_EQ(mgr->requestCount(), 0u);
    EXPECT_EQ(channel->removeAlls, 1);
    clock->advance(10);
    EXPECT_TRUE(fnd::RunLoop::current().runUntilIdle());
    // One answer, the cancellation; its time-out finds nothing.
    ASSERT_EQ(channel->read([&] { return channel->answers.size(); }), 1u);
    EXPECT_EQ(channel->answers[0].flag, 5u);
    TearDown();
  }
}

TEST_F(NLRawNetWorkManagementTest, AGroupCutShortEndsAsAWholeAfterSomeOfItsAnswers) {
  struct Case {
    const char* name;
    std::function<void(NLRawNetWorkManagement&)> end;
    uint64_t flag;
  };
  const Case cases[] = {
      {"socket error", [](NLRawNetWorkManagement& m) { m.rawNetworkInThreadWillDisconnectWithError(*m.rawNetwork(), 10); },
       10},
      {"cleared", [](NLRawNetWorkManagement& m) { m.clearRequestDataIsSended(true); }, 5},
      {"answered all as failed", [](NLRawNetWorkManagement& m) { m.notifyResponsedAllObjectsWhenRequestErr(3, true); },
       3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    Value req = Value::dictionary({{"reqType", 0}});
    Value group = Value::dictionary();
    for (const char* key : {"0a", "1b", "2c"}) {
      group.set(key, Value::dictionary({{"reqType", 2939}, {"ReqNSData", Value::data(bytesOf(key))}}));
    }
    req.set("virudReqData", group);
    mgr->sendRequest(Value::dictionary({{"ReqData", req}, {"RspData", Value::dictionary()}}));
    feed(frame(1, 2939, 0, bytesOf("first")));
    c.end(*mgr);
    const auto answers = channel->read([&] { return channel->answers; });
    ASSERT_EQ(answers.size(), 2u);
    EXPECT_EQ(answers[0].groupItem, "0a");
    // The failure names no item, so it reads as the whole group's end, not as "0a" again.
    EXPECT_EQ(answers[1].groupItem, "");
    EXPECT_EQ(answers[1].completion, -1);
    EXPECT_EQ(answers[1].flag, c.flag);
    EXPECT_EQ(answers[1].errorMsg, "socket网络连接异常");
    TearDown();
  }
}

TEST_F(NLRawNetWorkManagementTest, AGroupsTimeOutWaitsForTheAnswerBeingDelivered) {
  mgr->setRspTimeOut(7.0);
  // The group's time-out falls due, and its work runs to the end, while the group's first answer
  // is being delivered.
  bool fired = false;
  channel->duringDelivery = [&](const Value&) {
    if (std::exchange(fired, true)) return;
    EXPECT_TRUE(clock->advanceStepwise(7.5));
  };
  mgr->sendRequest(groupMessage({"0a", "1b"}));
  feed(frame(1, 2939, 0, bytesOf("first")));
  EXPECT_TRUE(fnd::RunLoop::current().runUntilIdle());

  EXPECT_EQ(channel->read([&] { return channel->overlaps; }), 0);
  const auto answers = channel->read([&] { return channel->answers; });
  ASSERT_EQ(answers.size(), 2u);
  // The answer is delivered whole, then the time-out ends the group.
  EXPECT_EQ(answers[0].flag, 1u);
  EXPECT_EQ(answers[0].groupItem, "0a");
  EXPECT_EQ(answers[0].body, "first");
  EXPECT_EQ(answers[0].completion, 0);
  EXPECT_EQ(answers[1].flag, 2u);
  EXPECT_EQ(answers[1].groupItem, "");
  EXPECT_EQ(answers[1].errorMsg, "网络数据请求超时超时");
  EXPECT_EQ(mgr->requestCount(), 0u);
  feed(frame(1, 2939, 0, bytesOf("second")));  // too late: it finds nothing
  EXPECT_EQ(channel->read([&] { return channel->answers.size(); }), 2u);
}

TEST_F(NLRawNetWorkManagementTest, AGroupWhosePacketIsDroppedWaitsForTheAnswerBeingDelivered) {
  // The socket gives the group's packet up while the group's first answer is being delivered.
  bool fired = false;
  channel->duringDelivery = [&](const Value& msg) {
    if (std::exchange(fired, true)) return;
    mgr->failDroppedRequest(msg["ReqData"]["packageData"].bytes());
  };
  mgr->sendRequest(groupMessage({"0a", "1b"}));
  feed(frame(1, 2939, 0, bytesOf("first")));
  EXPECT_TRUE(fnd::RunLoop::current().runUntilIdle());

  ASSERT_TRUE(fired);
  EXPECT_EQ(channel->read([&] { return channel->overlaps; }), 0);
  const auto answers = channel->read([&] { return channel->answers; });
  ASSERT_EQ(answers.size(), 2u);
  EXPECT_EQ(answers[0].flag, 1u);
  EXPECT_EQ(answers[0].body, "first");
  EXPECT_EQ(answers[1].flag, 5u);
  EXPECT_EQ(answers[1].errorMsg, "网络请求个数超最大个数");
  EXPECT_EQ(mgr->requestCount(), 0u);
}

TEST_F(NLRawNetWorkManagementTest, AnswersRacingTheirTimeOutsEndEveryRequestOnce) {
  mgr->setRspTimeOut(7.0);
  constexpr int kRequests = 160;  // odd tags single requests, even tags groups of three
  // Deliveries linger a little, so that many time-outs fall due during one.
  channel->duringDelivery = [](const Value&) {
    for (int i = 0; i < 200; ++i) std::this_thread::yield();
  };
  for (int i = 0; i < kRequests; ++i) mgr->sendRequest(i % 2 ? groupMessage({"0a", "1b", "2c"}) : message(2939, "q"));
  ASSERT_EQ(mgr->requestCount(), size_t(kRequests));
  std::atomic<bool> started{false};
  std::thread socketThread([&] {
    started = true;
    for (int tag = 1; tag <= kRequests; ++tag) feed(frame(uint8_t(tag), 2939, 0, bytesOf("a")));
    // Two of a group's three answers: every group ends by its time-out.
    for (int tag = 2; tag <= kRequests; tag += 2) feed(frame(uint8_t(tag), 2939, 0, bytesOf("b")));
  });
  while (!started) std::this_thread::yield();
  clock->advance(7.5);  // every time-out falls due at once, on the global queue's threads
  socketThread.join();
  EXPECT_TRUE(fnd::RunLoop::current().runUntilIdle());

  EXPECT_EQ(channel->read([&] { return channel->overlaps; }), 0);
  EXPECT_EQ(mgr->requestCount(), 0u);
  std::map<int64_t, std::vector<Delivery>> byTag;
  for (const Delivery& d : channel->read([&] { return channel->answers; })) byTag[d.seqID].push_back(d);
  ASSERT_EQ(byTag.size(), size_t(kRequests));
  for (const auto& [tag, deliveries] : byTag) {
    SCOPED_TRACE(tag);
    if (tag % 2) {
      ASSERT_EQ(deliveries.size(), 1u);  // its answer or its time-out
      EXPECT_TRUE(deliveries[0].flag == 1u || deliveries[0].flag == 2u);
      continue;
    }
    // Whole item answers in key order, then the group's one end.
    ASSERT_GE(deliveries.size(), 1u);
    ASSERT_LE(deliveries.size(), 3u);
    for (size_t i = 0; i + 1 < deliveries.size(); ++i) {
      EXPECT_EQ(deliveries[i].flag, 1u);
      EXPECT_EQ(deliveries[i].groupItem, i == 0 ? "0a" : "1b");
      EXPECT_EQ(deliveries[i].completion, 0);
    }
    EXPECT_EQ(deliveries.back().flag, 2u);
    EXPECT_EQ(deliveries.back().groupItem, "");
  }
}

TEST_F(NLRawNetWorkManagementTest, ARequestThatCannotBeFramedIsAnsweredAtOnce) {
  mgr->sendRequest(message(2939, std::string(65536, 'x')));
  EXPECT_EQ(mgr->requestCount(), 0u);
  const auto answers = channel->read([&] { return channel->answers; });
  ASSERT_EQ(answers.size(), 1u);
  EXPECT_EQ(answers[0].flag, 0u);
  EXPECT_EQ(answers[0].errorMsg, "组装请求包失败");
  // An invalid request is still dropped without a word.
  mgr->sendRequest(message(-1, "x"));
  EXPECT_EQ(channel->read([&] { return channel->answers.size(); }), 1u);
}

TEST_F(NLRawNetWorkManagementTest, AHostileLengthFieldDropsTheConnectionInsteadOfGrowingTheBuffer) {
  Server server;
  server.silent = true;
  ASSERT_TRUE(server.echo.start());
  connectTo(server.echo.port());
  mgr->setMaxPacketLength(1024);
  mgr->sendRequest(message(2939, "a"));  // tag 1
  mgr->sendRequest(message(2939, "b"));  // tag 2
  // A whole answer, then a header that announces 0xFFFF body bytes, more than the limit.
  feed(concat({frame(1, 2939, 0, bytesOf("ok")), Bytes{2, 0xAB, 0x0B, 0, 0, 0xFF, 0xFF}, Bytes(100, 'z')}));
  EXPECT_EQ(mgr->pendingRecvBytes(), 0u);
  const auto answers = channel->read([&] { return channel->answers; });
  ASSERT_EQ(answers.size(), 2u);
  EXPECT_EQ(answers[0].seqID, 1);
  EXPECT_EQ(answers[0].flag, 1u);
  EXPECT_EQ(answers[1].seqID, 2);
  EXPECT_EQ(answers[1].flag, 10u);
  EXPECT_EQ(mgr->requestCount(), 0u);
  EXPECT_FALSE(mgr->isConnect());
  EXPECT_EQ(channel->read([&] { return channel->errors; }),
            (std::vector<std::pair<std::string, int64_t>>{{"网络连接错误", 10}}));

  // Within the limit, a packet split over chunks is still waited for.
  SetUp();
  mgr->setMaxPacketLength(1024);
  mgr->sendRequest(message(2939, "c"));
  const Bytes big = frame(1, 2939, 0, Bytes(1000, 'y'));
  feed(Bytes(big.begin(), big.begin() + 500));
  EXPECT_EQ(mgr->pendingRecvBytes(), 500u);
  feed(Bytes(big.begin() + 500, big.end()));
  EXPECT_EQ(answeredTags(), std::vector<int64_t>{1});
}

TEST_F(NLRawNetWorkManagementTest, FailedStartsBackOffAndTheSixteenthDropsTheServer) {
  EchoServer echo;
  ASSERT_TRUE(echo.start());
  // The socket thread is held in its connect event; once told to end it still exists, so every
  // start fails until it is let go.
  channel->record([&] { channel->holdConnectEvent = true; });
  connectTo(echo.port());
  mgr->rawNetwork()->endInstance();
  EXPECT_FALSE(mgr->connectToServer(false));
  EXPECT_EQ(mgr->reconnectTimes(), 2);
  double ahead = 0;  // how far the clock already is past the last retry
  for (int failures = 1; failures <= 15; ++failures) {
    SCOPED_TRACE(failures);
    // 2 s after the 5th, 10th and 15th failure in a row, 0.5 s otherwise.
    const double delay = failures % 5 == 0 ? 2.0 : 0.5;
    ASSERT_TRUE(clock->advanceStepwise(delay - 0.05 - ahead));
    EXPECT_EQ(mgr->reconnectTimes(), 2 * failures);
    ASSERT_TRUE(clock->advanceStepwise(0.1));  // the retry runs at its due time on the way
    ahead = 0.05;
    if (failures < 15) {
      ASSERT_TRUE(eventually([&] { return mgr->reconnectTimes() == 2 * (failures + 1); }));
    }
  }
  // The 16th failure drops the current server and schedules nothing more.
  ASSERT_TRUE(eventually([&] { return mgr->curSvrCount() == 0; }));
  EXPECT_EQ(mgr->reconnectTimes(), 0);
  EXPECT_FALSE(mgr->marketServerInfo());
  ASSERT_TRUE(clock->advanceStepwise(30));
  EXPECT_TRUE(channel->read([&] { return channel->errors.empty(); }));  // no further start was tried
  EXPECT_TRUE(eventually([&] { return echo.acceptedCount() == 1; }));  // one connection in all
  channel->record([&] { channel->holdConnectEvent = false; });
}

}  // namespace NLRawNetWorkManagement_test
