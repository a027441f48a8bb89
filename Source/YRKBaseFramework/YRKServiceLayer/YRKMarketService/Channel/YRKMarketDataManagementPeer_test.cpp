// The market channel over the real transport against the loopback market server: request bytes
// as the server received them, replies parsed with the values the server sent, groups, pushes,
// empty answers and the server's fault switches.
#include "YRKMarketDataManagement.h"

#include "DLCommonFunc.h"
#include "Foundation/Clock.h"
#include "Foundation/NotificationCenter.h"
#include "Foundation/RunLoop.h"
#include "MRDPackageData1000.h"
#include "MRDPackageData1003.h"
#include "MRDPackageData2947.h"
#include "MRDPackageData2954.h"
#include "MRDPackageData2956.h"
#include "MRDPackageData2957.h"
#include "MRDPackageData2963.h"
#include "MRDPackageData2965.h"
#include "MRDPackageData2986.h"
#include "MarketServer.h"
#include "YRKMarketDataInterface.h"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace YRKMarketDataManagementPeer_test {

using fnd::Bytes;
using fnd::Value;
using quillon::peers::MarketFixtures;
using quillon::peers::MarketPacket;
using quillon::peers::MarketReply;
using quillon::peers::MarketServer;
using namespace yrk;

// One delivered answer, as it looked when the channel handed it over.
struct Answer {
  std::string funcId;
  // Tells a missing "responseFlag" from a flag of 0: an empty answer carries no flag, while a type
  // without a reply class carries the value 0. Reading flag by itself would show 0 for both.
  bool hasFlag = false;
  uint64_t flag = 0;
  bool empty = false;
  // Holds the reply object when the request asked for parsing, the packet bytes when it did not,
  // and stays absent for an empty answer or a type without a reply class.
  Value meta;
  // Set for the items of a group, whose answers share one FuncID and can be told apart by this
  // key.
  std::string itemTag;
  bool completion = false;
};

// Delegate that turns the channel's callbacks into something the test thread can wait for.
// Callbacks come in on the socket thread and, for time-outs, on a global queue, so they store
// under mutex_ and notify, and the wait methods test their condition under the same lock. Counts
// and lists grow for the life of the fixture and are not reset between steps.
class Recorder : public YRKMarketDataManagementDelegate {
 public:
  // Counts socket connections and opened HTTP exchanges alike, since the channel reports both
  // through this operation.
  void yrkMarketDataManagement_beginSendingData(YRKMarketDataManagement&) override {
    std::lock_guard<std::mutex> lock(mutex_);
    ++connects_;
    cv_.notify_all();
  }
  void yrkMarketDataManagement_didResponseData(const Value& msg) override {
    const Value rsp = msg["RspData"];
    Answer a;
    // The fields are read out before the lock is taken, so the lock covers just the append and a
    // waiting test is not held up by dictionary lookups.
    a.funcId = msg["FuncID"].str();
    a.hasFlag = rsp.hasKey("responseFlag");
    a.flag = rsp["responseFlag"].uintValue();
    a.empty = rsp["isEmptyData"].boolValue();
    a.meta = rsp["RspMetaData"];
    a.itemTag = rsp["CurVirudItemTag"].stringValue();
    a.completion = rsp["VirudCompletion"].boolValue();
    std::lock_guard<std::mutex> lock(mutex_);
    answers_.push_back(std::move(a));
    cv_.notify_all();
  }
  void yrkMarketDataManagement_netWorkError(YRKMarketDataManagement&, const Value& info) override {
    std::lock_guard<std::mutex> lock(mutex_);
    errors_.push_back(info["kErrType"].intValue());
    cv_.notify_all();
  }
  void yrkMarketDataManagement_dataPareFailMoreTimes(YRKMarketDataManagement&) override {
    std::lock_guard<std::mutex> lock(mutex_);
    ++failMore_;
    cv_.notify_all();
  }

  bool waitConnects(int n) {
    std::unique_lock<std::mutex> lock(mutex_);
    // The count is cumulative, so n is the total since the fixture started, not the number of new
    // connections. Answers false after 10 seconds of real time; a virtual clock in the test does
    // not shorten this wait.
    return cv_.wait_for(lock, std::chrono::seconds(10), [&] { return connects_ >= n; });
  }
  // The answers delivered for `funcId`, once `n` of them arrived.
  std::vector<Answer> waitAnswers(const std::string& funcId, size_t n, double seconds = 10) {
    std::unique_lock<std::mutex> lock(mutex_);
    std::vector<Answer> out;
    // The wait's result is ignored on purpose: after a time-out the caller gets whatever has
    // matched so far, possibly fewer than n, and has to check the size. More than n can come back
    // too, which is how a duplicate answer becomes visible.
    cv_.wait_for(lock, std::chrono::duration<double>(seconds), [&] {
      // The predicate runs again at each wake-up, so the list is rebuilt from nothing; without the
      // clear, one answer seen on two wake-ups would count as two.
      out.clear();
      for (const Answer& a : answers_)
        if (a.funcId == funcId) out.push_back(a);
      return out.size() >= n;
    });
    return out;
  }
  size_t answerCount() {
    std::lock_guard<std::mutex> lock(mutex_);
    return answers_.size();
  }
  std::vector<int64_t> errors() {
    std::lock_guard<std::mutex> lock(mutex_);
    return errors_;
  }
  bool waitErrors(size_t n) {
    std::unique_lock<std::mutex> lock(mutex_);
    return cv_.wait_for(lock, std::chrono::seconds(10), [&] { return errors_.size() >= n; });
  }
  // Waits (a little) for the threshold report that follows the answer's delivery.
  int waitFailMore(int n) {
    std::unique_lock<std::mutex> lock(mutex_);
    cv_.wait_for(lock, std::chrono::seconds(5), [&] { return failMore_ >= n; });
    // Returns the real count whether or not the wait succeeded, so a test can compare exactly and
    // also notice a surplus report.
    return failMore_;
  }

 private:
  std::mutex mutex_;
  std::condition_variable cv_;
  int connects_ = 0;
  int failMore_ = 0;
  std::vector<Answer> answers_;
  std::vector<int64_t> errors_;
};

class MarketChannelPeerTest : public ::testing::Test {
 protected:
  // The delegate has to be in place before the server list is handed over, because the list makes
  // the raw-socket manager connect and the connection report would otherwise find no receiver.
  // Each test starts with one connection already counted.
  void SetUp() override {
    ASSERT_TRUE(server.start());
    channel = YRKMarketDataManagement::create();
    recorder = std::make_shared<Recorder>();
    channel->setDelegate(recorder);
    channel->setMarketServerInfo(Value::array({server.serverEntry()}));
    ASSERT_TRUE(recorder->waitConnects(1));
  }
  void TearDown() override {
    // The channel is let go while the server still runs, so a test does not end with the channel
    // facing a server that has just stopped.
    channel.reset();
    server.stop();
  }

  // Sends a request over the socket; answers its function id.
  std::string send(const Value& request, bool http = false) {
    // A fresh id per request ("f1", "f2", ...) lets waitAnswers pick out the answers to this one,
    // whatever else is in flight.
    const std::string funcId = "f" + std::to_string(++sent_);
    Value msg = Value::dictionary({{"ComponentID", ""},
                                   {"ObjectID", "peer-test"},
                                   {"FuncID", funcId},
                                   {"DataSource", "YRKMarket"},
                                   {"ReqData", request},
                                   {"RspData", Value::dictionary()}});
    if (http)
      channel->sendRequestByHttp(msg);
    else
      channel->sendRequestBySocket(msg);
    return funcId;
  }
  Answer sendAndWait(const Value& request) {
    auto answers = recorder->waitAnswers(send(request), 1);
    EXPECT_EQ(answers.size(), 1u);
    // If nothing arrived, the failure is already recorded above and a default Answer (flag 0,
    // absent meta) is returned instead of indexing an empty list.
    return answers.empty() ? Answer{} : answers[0];
  }
  // The packets of `type` the server received.
  std::vector<MarketPacket> received(int16_t type) {
    std::vector<MarketPacket> out;
    for (const MarketPacket& p : server.receivedPackets())
      if (p.type == type) out.push_back(p);
    return out;
  }

  MarketServer server;
  std::shared_ptr<YRKMarketDataManagement> channel;
  // The fixture keeps the recorder alive; the channel holds its delegate as a weak pointer.
  std::shared_ptr<Recorder> recorder;
  int sent_ = 0;
};

TEST_F(MarketChannelPeerTest, ServerCodeTableAndSystemPackets) {
  server.setAnswerServerTime(true);
  // A request paired with the checks on its parsed reply. The loop below adds the checks common to
  // all rows, so a new message type needs one more row here.
  struct Case {
    Value request;
    std::function<void(const Value& meta)> check;
  };
  const std::vector<Case> cases = {
      {YRKMarketDataInterface::
           makeRequestSchedulingInfoDeviceIDDeviceTypePaymentUserFlagOperatorsFlagSvrlistIsParserRspData(
               "3.1.0", "chan", "26", 0, 0, {1}, true),
       [&](const Value& meta) {
         auto r = meta.objectAs<MRDPackageData1000>();
         ASSERT_TRUE(r);
         ASSERT_TRUE(r->hqserverAddrlist().has_value());
         // The expected address is known only once the server has started, which is why this check
         // captures the fixture while the others capture nothing.
         EXPECT_EQ(*r->hqserverAddrlist(), std::vector<std::string>{server.address()});
         EXPECT_TRUE(r->isForceUpdate());
         EXPECT_EQ(r->crc(), 77);
       }},
      {YRKMarketDataInterface::makeRequestSecurityInfo(25, 0, 3, true),
       [](const Value& meta) {
         auto r = meta.objectAs<MRDPackageData1003>();
         ASSERT_TRUE(r);
         EXPECT_EQ(r->crc(), MarketFixtures::kBrokerCrc);
         ASSERT_EQ(r->securityList().size(), 2u);
         EXPECT_EQ(r->securityList()[0]->name(), "测试证券");
         EXPECT_EQ(r->securityList()[0]->targetcomp_id(), "1234");
         EXPECT_EQ(r->securityList()[0]->wtAddressList().size(), 1u);
         EXPECT_EQ(r->securityList()[0]->hqAddressList().at(0)->port(), 9003);
         EXPECT_EQ(r->securityIdDic()["示例证券"].intValue(), 25);
         // The 3 passed to the request comes back on the reply object. This is the caller's own
         // number and has nothing to do with the tag byte in the packet header.
         EXPECT_EQ(r->reqTag(), 3);
       }},
      {YRKMarketDataInterface::makeRequestPromptText(true),
       [](const Value& meta) {
         auto r = meta.objectAs<MRDPackageData2947>();
         ASSERT_TRUE(r);
         ASSERT_EQ(r->prompts().size(), 2u);
         EXPECT_EQ(r->prompts()[1]->prmpt_infoid(), 44);
         EXPECT_EQ(r->prompts()[1]->prmpt_data(), MarketFixtures::kPromptText2);
       }},
      {YRKMarketDataInterface::makeRequestUITextInfo(0, 0, 1, true),
       [](const Value& meta) {
         auto r = meta.objectAs<MRDPackageData2954>();
         ASSERT_TRUE(r);
         EXPECT_EQ(r->nCrcText(), MarketFixtures::kUITextCrc);
         EXPECT_EQ(r->uiTextString(), MarketFixtures::kUIText);
         EXPECT_EQ(r->requestParams().intValue(), 1);
       }},
      {YRKMarketDataInterface::makeRequestMarketCodeList(1, 0, 0, true),
       [](const Value& meta) {
         auto r = meta.objectAs<MRDPackageData2956>();
         ASSERT_TRUE(r);
         EXPECT_EQ(r->codeDic()["kCrc"].intValue(), MarketFixtures::kCodeListVersion);
         const auto rows = MarketFixtures::codeList(1);
         const Value list = r->codeDic()["kMarketCodeList"];
         ASSERT_EQ(list.count(), rows.size());
         EXPECT_EQ(list[2]["kSName"].str(), rows[2][1]);
         EXPECT_EQ(list[2]["kSPinY"].str(), rows[2][2]);
       }},
      {YRKMarketDataInterface::makeRequestMarketCodeList(2, MarketFixtures::kCodeListVersion, 0, true),
       [](const Value& meta) { EXPECT_TRUE(meta.objectAs<MRDPackageData2956>()->codeDic().isAbsent()); }},
      {YRKMarketDataInterface::makeRequestInfoMinTime("SH600001", 1300, 0, true),
       [](const Value& meta) {
         EXPECT_EQ(meta.objectAs<MRDPackageData2957>()->infoMineTime(), MarketFixtures::kInfoMineTime);
       }},
      {YRKMarketDataInterface::makeRequestNoParam(2963, true),
       [](const Value& meta) {
         auto r = meta.objectAs<MRDPackageData2963>();
         ASSERT_TRUE(r);
         EXPECT_EQ(r->year(), MarketFixtures::kYear);
         EXPECT_EQ(r->minute(), MarketFixtures::kMinute);
         EXPECT_EQ(r->second(), MarketFixtures::kSecond);
       }},
      {YRKMarketDataInterface::makeRequestIndexZDJS("SH000001", 0, 0, true),
       [](const Value& meta) {
         auto r = meta.objectAs<MRDPackageData2965>();
         ASSERT_TRUE(r);
         const auto values = MarketFixtures::riseFallCounts();
         ASSERT_EQ(r->resultData().count(), values.size());
         EXPECT_EQ(r->resultData()[1].intValue(), values[1]);
       }},
      {YRKMarketDataInterface::makeRequestServerSpecialInfo(1, true),
       [](const Value& meta) {
         auto r = meta.objectAs<MRDPackageData2986>();
         ASSERT_TRUE(r);
         EXPECT_EQ(r->infoCode(), MarketFixtures::kInfoCode);
         EXPECT_EQ(r->sessionId(), MarketFixtures::kSessionId);
       }},
  };
  for (const Case& c : cases) {
    const int16_t type = static_cast<int16_t>(c.request["reqType"].intValue());
    // All rows share the same assertion lines, so the type is added to each failure message to
    // show which row broke.
    SCOPED_TRACE(type);
    // Counted before sending because 2956 occurs twice in the table: its first row expects 0 + 1
    // packets, its second 1 + 1.
    const size_t before = received(type).size();
    Answer answer = sendAndWait(c.request);
    EXPECT_EQ(answer.flag, 1u);
    c.check(answer.meta);
    // The request as the server read it: tag, attributes and body of the record.
    auto packets = received(type);
    ASSERT_EQ(packets.size(), before + 1);
    // Framing writes "seqID" into the request dictionary, and the test reads it back through its
    // own handle. The first row is a dispatch request 1000, so it goes out with tag 123 and the
    // sequence starts again at 1 for the rows after it.
    EXPECT_EQ(packets.back().tag, c.request["seqID"].intValue());
    EXPECT_EQ(packets.back().attrs, c.request["ReqHeaderAttrs"].intValue());
    EXPECT_EQ(packets.back().body, c.request["ReqNSData"].bytes());
  }
  EXPECT_EQ(received(2956)[0].attrs, 4);  // the compressed list was asked for
}

TEST_F(MarketChannelPeerTest, HeartbeatsAreSentAndNotAnswered) {
  Value heart = YRKMarketDataInterface::makeRequestConnectHeart(MarketFixtures::kSessionId);
  Value fallback = YRKMarketDataInterface::makeRequestNoParam(2963, false);
  // Marks an ordinary request as one that expects no answer, so it must not stay in the request
  // table either.
  fallback.set("isNoResponse", true);
  send(heart);
  send(fallback);
  // The 2963 packet is sent last, so once it has arrived on the same connection the 2925 packet
  // before it has arrived too, and both can be checked without a further wait.
  ASSERT_TRUE(server.waitForReceived(2963, 1, 10));
  EXPECT_EQ(server.heartbeatCount(), 2u);
  EXPECT_EQ(received(2925)[0].body, heart["ReqNSData"].bytes());
  EXPECT_EQ(channel->rawNetworkManagement()->requestCount(), 0u);
  EXPECT_EQ(recorder->answerCount(), 0u);
}

TEST_F(MarketChannelPeerTest, GroupAnsweredItemByItemInKeyOrder) {
  // The keys are listed out of order and compare as text, not as numbers: "1-a" comes before
  // "10-c" because '-' sorts before '0', and "2-b" comes last. Numeric order would have put 10 at
  // the end.
  Value items = Value::dictionary({{"2-b", YRKMarketDataInterface::makeRequestIndexZDJS("SH000001", 0, 20, true)},
                                   {"1-a", YRKMarketDataInterface::makeRequestInfoMinTime("SH600001", 0, 10, true)},
                                   {"10-c", YRKMarketDataInterface::makeRequestPromptText(true)}});
  Value group = YRKMarketDataInterface::makeVirudRequestData(items, 0, true);
  auto answers = recorder->waitAnswers(send(group), 3);
  ASSERT_EQ(answers.size(), 3u);
  EXPECT_EQ(answers[0].itemTag, "1-a");
  EXPECT_TRUE(answers[0].meta.objectAs<MRDPackageData2957>());
  // The numbers 10 and 20 given to the single requests return on their own replies, which shows
  // that each answer was matched to its own item and not merely parsed as the right type.
  EXPECT_EQ(answers[0].meta.objectAs<MRDPackageData2957>()->reqTag(), 10);
  EXPECT_EQ(answers[1].itemTag, "10-c");
  EXPECT_TRUE(answers[1].meta.objectAs<MRDPackageData2947>());
  EXPECT_EQ(answers[2].itemTag, "2-b");
  EXPECT_EQ(answers[2].meta.objectAs<MRDPackageData2965>()->reqTag(), 20);
  EXPECT_FALSE(answers[0].completion);
  EXPECT_FALSE(answers[1].completion);
  // Completion is raised on the last item of the group alone, so a receiver can tell when the
  // whole group has been answered.
  EXPECT_TRUE(answers[2].completion);
  for (const Answer& a : answers) EXPECT_EQ(a.flag, 1u);
  // One tag for the three packets.
  const auto packets = server.receivedPackets();
  ASSERT_EQ(packets.size(), 3u);
  EXPECT_EQ(packets[0].tag, packets[2].tag);
}

TEST_F(MarketChannelPeerTest, PushesReachObserversOnTheMainQueue) {
  // Needs no lock: the observer runs on the main queue, which this test drives itself through
  // runUntil below.
  std::vector<Value> pushes;
  auto token = fnd::NotificationCenter::defaultCenter().addObserverForName(
      kYRKMarketPushingDataNotif, nullptr, [&](const fnd::Notification& n) { pushes.push_back(n.userInfo); });
  // The channel may report its connection before the server has registered it; pushing earlier
  // could reach no connection and break the count of 1.
  ASSERT_TRUE(server.waitForTcpConnections(1, 10));
  EXPECT_EQ(server.push(2955, {1, 2, 3}), 1u);
  // Sent without the push attribute: type 2907 has to be recognised as a push by its type alone.
  EXPECT_EQ(server.push(2907, {0}, /*markAsPush=*/false), 1u);
  // The notifications are posted on the main queue, so they arrive only while the main loop is
  // being run.
  EXPECT_TRUE(fnd::RunLoop::main().runUntil([&] { return pushes.size() == 2; }, 10));
  // Removed before the assertions, since a failing ASSERT leaves the test at once and the observer
  // would keep a reference to the dead local vector.
  fnd::NotificationCenter::defaultCenter().removeObserver(token);
  ASSERT_EQ(pushes.size(), 2u);
  const Bytes first = pushes[0]["RspData"]["RspMetaData"].bytes();
  EXPECT_EQ(DLCommonFunc::getPackageDataType(first), 2955);
  EXPECT_EQ(first.back(), 3);
  EXPECT_EQ(pushes[0]["RspData"]["responseFlag"].intValue(), 1);
  EXPECT_EQ(DLCommonFunc::getPackageDataType(pushes[1]["RspData"]["RspMetaData"].bytes()), 2907);
}

TEST_F(MarketChannelPeerTest, EmptyAnswerAndTypeWithoutReplyClass) {
  server.setEmptyAnswer(2947);
  Answer empty = sendAndWait(YRKMarketDataInterface::makeRequestPromptText(true));
  EXPECT_TRUE(empty.empty);
  // Parsing stops at a body length of 0, so "isEmptyData" is set and no "responseFlag" is written.
  EXPECT_FALSE(empty.hasFlag);

  server.setHandler(2999, [](const MarketPacket&) { return std::vector<MarketReply>{MarketReply({1, 2, 3})}; });
  Answer unknown = sendAndWait(YRKMarketDataInterface::makeRequestNoParam(2999, true));
  EXPECT_TRUE(unknown.hasFlag);
  EXPECT_EQ(unknown.flag, 0u);
  EXPECT_TRUE(unknown.meta.isAbsent());

  // The same type unparsed is the raw packet, a success.
  Answer raw = sendAndWait(YRKMarketDataInterface::makeRequestNoParam(2999, false));
  EXPECT_EQ(raw.flag, 1u);
  // The 7-byte header plus the 3 body bytes from the handler: without parsing, the header stays
  // part of the data.
  EXPECT_EQ(raw.meta.bytes().size(), 10u);
}

TEST_F(MarketChannelPeerTest, SplitAndJoinedAnswersAreCutIntoWholePackets) {
  server.setSplitWrites(5);
  Answer split = sendAndWait(YRKMarketDataInterface::makeRequestSecurityInfo(25, 0, 0, true));
  EXPECT_EQ(split.flag, 1u);
  EXPECT_EQ(split.meta.objectAs<MRDPackageData1003>()->securityList().size(), 2u);
  server.setSplitWrites(0);

  server.setJoinWrites(3);
  // The three requests go out before the first wait, so that their answers can be joined. Each is
  // then looked up by its id, the last one first, so the checks do not depend on the order of
  // arrival.
  const std::string a = send(YRKMarketDataInterface::makeRequestInfoMinTime("A", 0, 0, true));
  const std::string b = send(YRKMarketDataInterface::makeRequestServerSpecialInfo(1, true));
  const std::string c = send(YRKMarketDataInterface::makeRequestUITextInfo(0, 0, 1, true));
  EXPECT_EQ(recorder->waitAnswers(c, 1).at(0).meta.objectAs<MRDPackageData2954>()->uiTextString(),
            MarketFixtures::kUIText);
  EXPECT_EQ(recorder->waitAnswers(a, 1).at(0).meta.objectAs<MRDPackageData2957>()->infoMineTime(),
            MarketFixtures::kInfoMineTime);
  EXPECT_EQ(recorder->waitAnswers(b, 1).at(0).meta.objectAs<MRDPackageData2986>()->sessionId(),
            MarketFixtures::kSessionId);
}

TEST_F(MarketChannelPeerTest, UnansweredAndGarbledRequestsTimeOutOnce) {
  // Time-outs follow this clock, which moves only through advance, while the waits in Recorder go
  // on using real time.
  fnd::ScopedVirtualClock clock;
  server.setStopAnswering(true);
  const std::string silent = send(YRKMarketDataInterface::makeRequestInfoMinTime("A", 0, 0, true));
  ASSERT_TRUE(server.waitForReceived(2957, 1, 10));
  // The time-out is armed on the channel's queue, which may run after the server has read the
  // request: step the clock until the answer comes rather than jumping once.
  std::vector<Answer> answers;
  // Each step waits 0.05 real seconds and then adds one virtual second. With the 7-second response
  // time-out, a request armed after two steps is answered at about 9; the 40 steps leave ample
  // room for a late start.
  for (int step = 0; step < 40 && (answers = recorder->waitAnswers(silent, 1, 0.05)).empty(); ++step)
    clock->advance(1.0);
  answers = recorder->waitAnswers(silent, 1);
  ASSERT_EQ(answers.size(), 1u);
  EXPECT_EQ(answers[0].flag, 2u);
  EXPECT_EQ(recorder->waitFailMore(1), 1);  // one time-out of an ordinary interface is enough

  // The garbage announces a packet of about 2 GiB: the channel drops the connection at once
  // (before any time-out, the clock stands still) and answers the request waiting on it.
  server.setStopAnswering(false);
  server.setAnswerGarbage(true);
  const std::string garbled = send(YRKMarketDataInterface::makeRequestServerSpecialInfo(1, true));
  ASSERT_TRUE(server.waitForReceived(2986, 1, 10));
  answers = recorder->waitAnswers(garbled, 1);
  ASSERT_EQ(answers.size(), 1u);
  // A flag of 10 instead of the 2 seen above proves that the dropped connection, not a time-out,
  // answered this request.
  EXPECT_EQ(answers[0].flag, 10u);
  clock->advance(30.0);
  fnd::RunLoop::main().runUntilIdle(5.0);
  // Past every time-out and with the main loop drained, a second answer would be here by now.
  EXPECT_EQ(recorder->waitAnswers(silent, 1).size(), 1u);
  EXPECT_EQ(recorder->waitAnswers(garbled, 1).size(), 1u);
}

TEST_F(MarketChannelPeerTest, ClosedConnectionAnswersTheWaitingRequestWithAnError) {
  // With the clock standing still, the answer below has to come from the closed connection and
  // cannot be a time-out.
  fnd::ScopedVirtualClock clock;
  server.setCloseOnNextRequest(true);
  const std::string id = send(YRKMarketDataInterface::makeRequestPromptText(true));
  auto answers = recorder->waitAnswers(id, 1);
  ASSERT_EQ(answers.size(), 1u);
  // The exact error code is left open; it just has to be neither success (1) nor the value for a
  // type without a reply class (0).
  EXPECT_NE(answers[0].flag, 1u);
  EXPECT_NE(answers[0].flag, 0u);
  // The connection error is reported separately from the request's answer and may come later, so
  // it gets its own wait.
  EXPECT_TRUE(recorder->waitErrors(1));
  // Answered once: not again when its time-out would have come.
  clock->advance(30.0);
  fnd::RunLoop::main().runUntilIdle(5.0);
  EXPECT_EQ(recorder->waitAnswers(id, 1).size(), 1u);
}

TEST_F(MarketChannelPeerTest, HttpPathCarriesTheSamePackets) {
  Answer answer;
  {
    // Calls the HTTP operation directly, so the test does not depend on the proxy settings of the
    // machine it runs on.
    const std::string id = send(YRKMarketDataInterface::makeRequestServerSpecialInfo(1, true), /*http=*/true);
    auto answers = recorder->waitAnswers(id, 1);
    ASSERT_EQ(answers.size(), 1u);
    answer = answers[0];
  }
  EXPECT_EQ(answer.flag, 1u);
  EXPECT_EQ(answer.meta.objectAs<MRDPackageData2986>()->sessionId(), MarketFixtures::kSessionId);
  // The reply would look the same over the socket; this count shows that the request really took
  // the HTTP path.
  EXPECT_EQ(server.httpRequestCount(), 1u);
  EXPECT_TRUE(recorder->waitConnects(2));  // the exchange's open is a connection report too
}

}  // namespace YRKMarketDataManagementPeer_test
