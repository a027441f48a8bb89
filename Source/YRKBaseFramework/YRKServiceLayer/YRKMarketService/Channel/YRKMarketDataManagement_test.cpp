// The market channel's framing, answer parsing and accounting, driven directly (no network).
#include "YRKMarketDataManagement.h"

#include "DLCommonFunc.h"
#include "DLUserManagement.h"
#include "Foundation/Clock.h"
#include "Foundation/NotificationCenter.h"
#include "Foundation/RunLoop.h"
#include "MRDPackageData2957.h"
#include "MRDPackageData2972.h"
#include "YRKMarketDataInterface.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace YRKMarketDataManagement_test {

using fnd::Bytes;
using fnd::Value;
using namespace yrk;

// Records what the channel reports, in order.
class RecordingDelegate : public YRKMarketDataManagementDelegate {
 public:
  // A test clears this to make respondsToOperation deny BeginSendingData; every other operation is
  // still reported as supported.
  bool answerBeginSending = true;

  bool respondsToOperation(Operation op) const override {
    return op != Operation::BeginSendingData || answerBeginSending;
  }
  void yrkMarketDataManagement_beginSendingData(YRKMarketDataManagement&) override { add("begin"); }
  // Only the flag is recorded, as text, so flag 2 becomes "response:2" in the event list.
  void yrkMarketDataManagement_didResponseData(const Value& msg) override {
    add("response:" + msg["RspData"]["responseFlag"].stringValue());
  }
  // The information and the event are stored under one lock. The push_back is written out because
  // add() would lock the non-recursive mutex_ a second time on the same thread.
  void yrkMarketDataManagement_netWorkError(YRKMarketDataManagement&, const Value& info) override {
    std::lock_guard<std::mutex> lock(mutex_);
    errInfo = info;
    events_.push_back("error:" + info["kErrType"].stringValue());
  }
  void yrkMarketDataManagement_dataPareFailMoreTimes(YRKMarketDataManagement&) override { add("failMore"); }
  void yrkMarketClearRequestCount(YRKMarketDataManagement&, int64_t count) override {
    add("clear:" + std::to_string(count));
  }

  // Returns a copy made under the lock, so a comparison never walks the vector while another
  // thread appends to it.
  std::vector<std::string> events() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return events_;
  }
  Value errInfo;

 private:
  void add(std::string e) {
    std::lock_guard<std::mutex> lock(mutex_);
    events_.push_back(std::move(e));
  }
  mutable std::mutex mutex_;
  std::vector<std::string> events_;
};

class FakeLog : public YRKMarketChannelLog {
 public:
  int64_t type = 0;
  std::string host;
  int64_t logType() const override { return type; }
  void saveLogInfo(const Bytes&, const Value&, int64_t) override {}
  void setIpAddress(const std::string& h) override { host = h; }
  void stopUploading() override {}
  void setUploadInterval(double) override {}
};

// Wraps a request in the dictionary the channel works on, with an empty RspData for the answer.
// The request is shared with the message, not copied: tests pass a temporary message to
// makeReqData and then read packageData and seqID from their own `request`.
Value message(const Value& request) {
  return Value::dictionary({{"ComponentID", ""},
                            {"ObjectID", ""},
                            {"FuncID", "f"},
                            {"DataSource", "YRKMarket"},
                            {"ReqData", request},
                            {"RspData", Value::dictionary()}});
}

// Builds an answer with the 7-byte header. The length is cast to 16 bits, so the body must stay
// within 65,535 bytes; the 9-byte header form has to be written out by hand.
Bytes packet(uint8_t tag, int16_t type, const Bytes& body, uint16_t attrs = 0) {
  Bytes p{tag};
  DLCommonFunc::writeShort(p, type);
  DLCommonFunc::writeUnsignedShort(p, attrs);
  DLCommonFunc::writeUnsignedShort(p, static_cast<uint16_t>(body.size()));
  p.insert(p.end(), body.begin(), body.end());
  return p;
}

class YRKMarketDataManagementTest : public ::testing::Test {
 protected:
  // Each test gets its own channel, so tags, failure count and log module never carry over, and
  // the first fresh tag is 124 unless the test sets the sequence.
  void SetUp() override {
    channel = YRKMarketDataManagement::create();
    delegate = std::make_shared<RecordingDelegate>();
    channel->setDelegate(delegate);
  }

  // The packets of a framed request: (tag, type, attrs, body).
  struct Framed {
    uint8_t tag;
    int type;
    int attrs;
    Bytes body;
  };
  // Splits packageData back into packets by walking the headers: tag at offset 0, type at 1,
  // attributes at 3, body length at 5, two-byte fields low byte first. Bytes 0x83 0x0B give 0x83 +
  // 0x0B * 256 = 2947.
  static std::vector<Framed> framedPackets(const Value& request) {
    Bytes all = request["packageData"].bytes();
    std::vector<Framed> out;
    size_t off = 0;
    // A step needs a whole header. Fewer than 7 leftover bytes end the loop and then fail the size
    // check below.
    while (off + 7 <= all.size()) {
      const size_t len = all[off + 5] | (all[off + 6] << 8);
      out.push_back({all[off], static_cast<int16_t>(all[off + 1] | (all[off + 2] << 8)),
                     all[off + 3] | (all[off + 4] << 8), Bytes(all.begin() + off + 7, all.begin() + off + 7 + len)});
      off += 7 + len;
    }
    // The walk ends exactly at the last byte only if the declared lengths add up to what was
    // written.
    EXPECT_EQ(off, all.size());
    return out;
  }

  std::shared_ptr<YRKMarketDataManagement> channel;
  std::shared_ptr<RecordingDelegate> delegate;
};

// The stored value is the next candidate, not the last tag handed out. From 122 the channel gives
// 122, then candidate 123 is passed over for 124, and 125 for 126. A candidate above 240 becomes
// 1, so 240 is still used but 250 is not.
TEST_F(YRKMarketDataManagementTest, FreshTagsSkip123And125AndWrapAfter240) {
  struct Case {
    uint8_t start;
    std::vector<int> tags;
  };
  for (const Case& c : std::vector<Case>{
           {123, {124, 126, 127}}, {122, {122, 124, 126}}, {240, {240, 1, 2}}, {250, {1}}, {125, {126}}}) {
    SCOPED_TRACE(c.start);
    channel->setSeqID(c.start);
    std::vector<int> got;
    for (size_t i = 0; i < c.tags.size(); ++i) got.push_back(channel->getNewSeqID());
    EXPECT_EQ(got, c.tags);
  }
  // A fresh channel starts at 123.
  EXPECT_EQ(YRKMarketDataManagement::create()->getNewSeqID(), 124);
}

// The counts fill the range exactly: a fresh channel gives 124 to 240 without 125, which is 117 -
// 1 = 116 tags, and 4 threads with 29 calls each take 116. The run therefore ends just before the
// wrap to 1.
TEST_F(YRKMarketDataManagementTest, ConcurrentFramingNeverSharesATag) {
  std::vector<std::thread> threads;
  std::mutex m;
  std::vector<int> seen;
  for (int t = 0; t < 4; ++t)
    threads.emplace_back([&] {
      for (int i = 0; i < 29; ++i) {
        // The tag is taken before the test's lock, so the calls really overlap; the lock guards
        // only the vector.
        const int tag = channel->getNewSeqID();
        std::lock_guard<std::mutex> lock(m);
        seen.push_back(tag);
      }
    });
  for (auto& t : threads) t.join();
  // adjacent_find sees only neighbours, so equal tags must first be brought together by sorting.
  std::sort(seen.begin(), seen.end());
  EXPECT_EQ(std::adjacent_find(seen.begin(), seen.end()), seen.end());  // 116 tags, all different
}

TEST_F(YRKMarketDataManagementTest, SingleRequestFraming) {
  // No body: exactly a 7-byte packet with length 0.
  Value noBody = message(YRKMarketDataInterface::makeRequestNoParam(2947, true));
  ASSERT_TRUE(channel->makeReqData(noBody));
  // Tag 124, type 0x0B83 = 2947, then attributes 0 and length 0.
  EXPECT_EQ(noBody["ReqData"]["packageData"].bytes(), (Bytes{124, 0x83, 0x0B, 0, 0, 0, 0}));
  EXPECT_EQ(noBody["ReqData"]["seqID"].intValue(), 124);
  EXPECT_EQ(noBody["ReqData"]["reqRetainCount"].intValue(), 1);

  // A body and header attributes.
  Value codes = message(YRKMarketDataInterface::makeRequestMarketCodeList(1, 5, 0, true));
  ASSERT_TRUE(channel->makeReqData(codes));
  // The request before took 124 and 125 is skipped, so this one gets 126. The type is 0x0B8C =
  // 2956, the attributes are 4 and the length is 6: the values 1, 5 and 0 as two bytes each.
  EXPECT_EQ(codes["ReqData"]["packageData"].bytes(), (Bytes{126, 0x8C, 0x0B, 4, 0, 6, 0, 1, 0, 5, 0, 0, 0}));

  // A fixed header tag is used as it is and does not move the sequence.
  Value fixed = YRKMarketDataInterface::makeRequestNoParam(2978, false);
  fixed.set("ReqHeaderTag", 77);
  ASSERT_TRUE(channel->makeReqData(message(fixed)));
  EXPECT_EQ(fixed["packageData"].bytes()[0], 77);
  // 127 is the candidate left after 126 was handed out; the tag 77 has not touched it.
  EXPECT_EQ(channel->seqID(), 127);

  // A fixed tag of 0 goes out, and is awaited, as the default tag.
  fixed.set("ReqHeaderTag", 0);
  ASSERT_TRUE(channel->makeReqData(message(fixed)));
  // Fresh tags never take the value 123, so an answer under the default tag cannot be confused
  // with one to a freshly tagged request. Framing the same request again has replaced its earlier
  // packet.
  EXPECT_EQ(fixed["packageData"].bytes()[0], 123);
  EXPECT_EQ(fixed["seqID"].intValue(), 123);
}

TEST_F(YRKMarketDataManagementTest, GroupItemsInKeyOrderWithOneTag) {
  // The keys are given out of order, and "10x" is there to tell text order from number order,
  // where it would come last.
  Value items = Value::dictionary({{"2x", YRKMarketDataInterface::makeRequestNoParam(2963, false)},
                                   {"0x", YRKMarketDataInterface::requestStkInfoByCode(2940, 1, "A", true)},
                                   {"10x", YRKMarketDataInterface::makeRequestPromptText(true)},
                                   {"1x", YRKMarketDataInterface::makeRequestServerSpecialInfo(1, true)}});
  Value group = YRKMarketDataInterface::makeVirudRequestData(items, 0, true);
  ASSERT_TRUE(channel->makeReqData(message(group)));
  auto framed = framedPackets(group);
  ASSERT_EQ(framed.size(), 4u);
  std::vector<int> types;
  for (const auto& f : framed) {
    types.push_back(f.type);
    // The items share the group's single tag, so the tag alone does not tell their answers apart.
    EXPECT_EQ(f.tag, 124);
  }
  // Keys compare as texts: "0x" < "10x" < "1x" < "2x".
  EXPECT_EQ(types, (std::vector<int>{2940, 2947, 2986, 2963}));
  // One count for each packet framed: 4 here, against 1 for a single request.
  EXPECT_EQ(group["reqRetainCount"].intValue(), 4);
}

// One dispatch item is enough to move the whole group to tag 123, including the prompt-text item,
// which would take a fresh tag on its own.
TEST_F(YRKMarketDataManagementTest, GroupWithDispatchRequestUsesDefaultTagAndRestartsSequence) {
  Value items = Value::dictionary(
      {{"a", YRKMarketDataInterface::makeRequestPromptText(true)},
       {"b", YRKMarketDataInterface::
                 makeRequestSchedulingInfoDeviceIDDeviceTypePaymentUserFlagOperatorsFlagSvrlistIsParserRspData(
                     "1", "", "", 0, 0, {1}, true)}});
  Value group = YRKMarketDataInterface::makeVirudRequestData(items, 0, true);
  ASSERT_TRUE(channel->makeReqData(message(group)));
  for (const auto& f : framedPackets(group)) EXPECT_EQ(f.tag, 123);
  EXPECT_EQ(group["seqID"].intValue(), 123);
  // An untouched channel would give 124 here; 1 shows that framing the group restarted the
  // sequence.
  EXPECT_EQ(channel->getNewSeqID(), 1);
}

TEST_F(YRKMarketDataManagementTest, RequestSentAgainAfterItsAnswerKeepsTheAnswersTag) {
  Value request = YRKMarketDataInterface::makeRequestPromptText(false);
  Value msg = message(request);
  ASSERT_TRUE(channel->makeReqData(msg));
  // Parsing writes the answer's tag, 200, into the request as ReqHeaderTag. The next framing finds
  // it there and treats it as a fixed tag, so no fresh one is drawn.
  channel->parseResponseDataToMeta(packet(200, 2947, {0, 0}), msg);
  EXPECT_EQ(request["ReqHeaderTag"].intValue(), 200);
  Value again = message(request);
  ASSERT_TRUE(channel->makeReqData(again));
  EXPECT_EQ(request["seqID"].intValue(), 200);
}

TEST_F(YRKMarketDataManagementTest, LogMarkAndOversizedBody) {
  auto log = std::make_shared<FakeLog>();
  log->type = 1;
  channel->setLogModule(log);
  Value request = YRKMarketDataInterface::makeRequestMarketCodeList(1, 0, 0, true);
  ASSERT_TRUE(channel->makeReqData(message(request)));
  // Byte 3 is the low byte of the attributes. The code-list request sets 4 by itself, and log type
  // 1 adds 0x40, giving 0x44.
  EXPECT_EQ(request["packageData"].bytes()[3], 0x44);  // 4 | 0x40

  // A body the 2-byte length cannot carry is refused, nothing written.
  Value huge = YRKMarketDataInterface::makeRecord(2955, Bytes(65536, 1), true);
  EXPECT_FALSE(channel->makeReqData(message(huge)));
  EXPECT_FALSE(huge.hasKey("packageData"));
  Value largest = YRKMarketDataInterface::makeRecord(2955, Bytes(65535, 1), true);
  EXPECT_TRUE(channel->makeReqData(message(largest)));
  EXPECT_EQ(largest["packageData"].bytes().size(), 65535u + 7);
}

TEST_F(YRKMarketDataManagementTest, ValidityAndPushTests) {
  // Type 0 is still valid, so the limit lies between -1 and 0; a message whose request is null is
  // refused as well.
  EXPECT_TRUE(YRKMarketDataManagement::isValidPackage(message(YRKMarketDataInterface::makeRequestNoParam(0, true))));
  EXPECT_FALSE(YRKMarketDataManagement::isValidPackage(message(YRKMarketDataInterface::makeRequestNoParam(-1, true))));
  EXPECT_FALSE(YRKMarketDataManagement::isValidPackage(message(Value::null())));

  // Either the attribute 0x20 or the type 2907 makes a push. The attribute 0x08, which goes with
  // the 9-byte header, does not, and bytes too short for a header are no push.
  EXPECT_TRUE(YRKMarketDataManagement::isPushPackage(packet(1, 2955, {1}, 0x20)));
  EXPECT_TRUE(YRKMarketDataManagement::isPushPackage(packet(1, 2907, {1})));
  EXPECT_FALSE(YRKMarketDataManagement::isPushPackage(packet(1, 2955, {1}, 0x08)));
  EXPECT_FALSE(YRKMarketDataManagement::isPushPackage(Bytes{1, 2}));
}

TEST_F(YRKMarketDataManagementTest, AnswersParsedByType) {
  // Raw packet when no parse is wanted.
  Value raw = message(YRKMarketDataInterface::makeRequestNoParam(2963, false));
  const Bytes timePacket = packet(5, 2963, {0xE9, 0x07, 1, 2, 3, 4, 5});
  channel->parseResponseDataToMeta(timePacket, raw);
  // The stored bytes are the whole packet with its header, not just the body.
  EXPECT_EQ(raw["RspData"]["RspMetaData"].bytes(), timePacket);
  EXPECT_EQ(raw["RspData"]["responseFlag"].intValue(), 1);
  EXPECT_FALSE(raw["RspData"]["isEmptyData"].boolValue());

  // The reply class with the request's parameters and tag.
  Value request = YRKMarketDataInterface::makeRequestInfoMinTime("SH1", 0, 42, true);
  request.set("ReqParam", "p");
  Value parsed = message(request);
  channel->parseResponseDataToMeta(packet(5, 2957, {1, 2, 0, 0}), parsed);
  auto reply = parsed["RspData"]["RspMetaData"].objectAs<MRDPackageData2957>();
  ASSERT_TRUE(reply);
  // The body bytes 1 and 2 are read low byte first: 1 + 2 * 256 = 0x0201.
  EXPECT_EQ(reply->infoMineTime(), 0x0201);
  EXPECT_EQ(reply->reqTag(), 42);
  EXPECT_EQ(reply->requestParams().str(), "p");
  EXPECT_EQ(parsed["RspData"]["responseFlag"].intValue(), 1);

  // No class for the type: flag 0, no object.
  Value unknown = message(YRKMarketDataInterface::makeRequestNoParam(2999, true));
  channel->parseResponseDataToMeta(packet(5, 2999, {1}), unknown);
  // Flag 0 also stands for a refused parse, so the presence of RspMetaData is what tells the two
  // cases apart.
  EXPECT_EQ(unknown["RspData"]["responseFlag"].intValue(), 0);
  EXPECT_FALSE(unknown["RspData"].hasKey("RspMetaData"));

  // A refusing parser: flag 0, the object kept.
  Value refused = message(YRKMarketDataInterface::makeRequestNoParam(3001, true));
  channel->parseResponseDataToMeta(packet(5, 3001, {1}), refused);
  EXPECT_EQ(refused["RspData"]["responseFlag"].intValue(), 0);
  EXPECT_TRUE(refused["RspData"]["RspMetaData"].objectAs<MRDPackageData3001>());
}

// With an empty body nothing is parsed: isEmptyData becomes true and responseFlag stays absent
// instead of becoming 0, so a reader must test isEmptyData before taking a missing flag for a
// failure.
TEST_F(YRKMarketDataManagementTest, EmptyAnswersLeaveTheFlagAlone) {
  Value msg = message(YRKMarketDataInterface::makeRequestPromptText(true));
  channel->parseResponseDataToMeta(packet(5, 2947, {}), msg);
  EXPECT_TRUE(msg["RspData"]["isEmptyData"].boolValue());
  EXPECT_FALSE(msg["RspData"].hasKey("responseFlag"));
  EXPECT_FALSE(msg["RspData"].hasKey("RspMetaData"));

  // A 9-byte header whose 4-byte length is 65,536 is not empty.
  Bytes longPacket{5, 0x83, 0x0B, 0x08, 0, 0, 0, 1, 0};
  longPacket.resize(9 + 65536, 0);
  Value big = message(YRKMarketDataInterface::makeRequestPromptText(true));
  channel->parseResponseDataToMeta(longPacket, big);
  EXPECT_FALSE(big["RspData"]["isEmptyData"].boolValue());
  EXPECT_EQ(big["RspData"]["responseFlag"].intValue(), 1);

  // Bytes that are not even a header.
  Value broken = message(YRKMarketDataInterface::makeRequestPromptText(true));
  channel->parseResponseDataToMeta(Bytes{1, 2, 3}, broken);
  // Input too short for a header is treated like an empty answer.
  EXPECT_TRUE(broken["RspData"]["isEmptyData"].boolValue());
}

TEST_F(YRKMarketDataManagementTest, GroupReplyGetsTheTagOfItsItem) {
  Value items = Value::dictionary({{"a", YRKMarketDataInterface::makeRequestInfoMinTime("X", 0, 11, false)},
                                   {"b", YRKMarketDataInterface::makeRequestInfoMinTime("Y", 0, 22, false)}});
  Value group = YRKMarketDataInterface::makeVirudRequestData(items, 99, true);
  Value msg = message(group);
  // CurVirudItemTag holds the key of the item being answered, not a tag: "b" leads to the second
  // item and its tag 22.
  msg["RspData"].set("CurVirudItemTag", "b");
  channel->parseResponseDataToMeta(packet(5, 2957, {1, 0, 0, 0}), msg);
  EXPECT_EQ(msg["RspData"]["RspMetaData"].objectAs<MRDPackageData2957>()->reqTag(), 22);
  // Without the item key, the group's own tag.
  msg["RspData"].remove("CurVirudItemTag");
  // The same message is parsed again, so the new reply object replaces the one carrying tag 22.
  channel->parseResponseDataToMeta(packet(5, 2957, {1, 0, 0, 0}), msg);
  EXPECT_EQ(msg["RspData"]["RspMetaData"].objectAs<MRDPackageData2957>()->reqTag(), 99);
}

TEST_F(YRKMarketDataManagementTest, TimeOutAccountingOfOrdinaryInterfaces) {
  // Hands over a message that already has its flag, so the accounting is tested without parsing.
  // Flag 2 is a time-out and flag 1 a success.
  auto answered = [&](int64_t type, int flag) {
    Value msg = message(YRKMarketDataInterface::makeRequestNoParam(type, true));
    msg["RspData"].set("responseFlag", flag);
    channel->notifyNLRawNetworkResponsedObject(msg);
  };
  std::atomic<int> okPosts{0};
  auto token = fnd::NotificationCenter::defaultCenter().addObserverForName(
      kNetworkStatusOKNotif, nullptr, [&](const fnd::Notification&) { okPosts.fetch_add(1); });

  answered(2972, 2);  // the account interface does not count
  answered(3000, 2);  // nor does a sub-interface
  answered(999, 2);
  EXPECT_EQ(channel->requestFailureCount(), 0u);
  // The default threshold is 1, so this time-out reports failMore and the count starts again at
  // once. The 0 below is the value after that restart, not a sign that 2955 is ignored.
  answered(2955, 2);  // one time-out reaches the threshold
  EXPECT_EQ(channel->requestFailureCount(), 0u);
  channel->setMaxRequestFailCount(3);
  // 1000 and 2999 count while 999 and 3000 above do not, which fixes both ends of the counted
  // range. Two failures stay below the new threshold of 3.
  answered(1000, 2);
  answered(2999, 2);
  EXPECT_EQ(channel->requestFailureCount(), 2u);
  answered(2955, 1);  // a success resets
  EXPECT_EQ(channel->requestFailureCount(), 0u);
  // Only the success posted the notification; the six time-outs did not.
  EXPECT_EQ(okPosts.load(), 1);
  // The observer block refers to the local okPosts, so it must be removed before the test returns.
  fnd::NotificationCenter::defaultCenter().removeObserver(token);

  // Answers that do not count still reach the delegate, and failMore follows the response that
  // caused it.
  EXPECT_EQ(delegate->events(), (std::vector<std::string>{"response:2", "response:2", "response:2", "response:2",
                                                          "failMore", "response:2", "response:2", "response:1"}));
}

TEST_F(YRKMarketDataManagementTest, ConnectionReportSetsServerAndFlagOnMainQueue) {
  // The virtual clock must be in place before the connection report, because the connected flag is
  // set by a delayed step that this test releases by advancing the time.
  fnd::ScopedVirtualClock clock;
  auto log = std::make_shared<FakeLog>();
  channel->setLogModule(log);
  // A session id other than 0 is needed for the reset below to be visible.
  DLUserManagement::sharedDLUserManagement().setSessionId(5);
  channel->rawNetWorkDidConnectToHost(*channel->rawNetworkManagement(),
                                      Value::dictionary({{"host", "127.0.0.1"}, {"port", 40000}}));
  EXPECT_EQ(DLUserManagement::sharedDLUserManagement().sessionId(), 0u);
  EXPECT_EQ(channel->serverAddress(), "127.0.0.1");
  EXPECT_EQ(channel->serverPort(), 40000);
  EXPECT_EQ(log->host, "127.0.0.1");
  EXPECT_EQ(delegate->events(), std::vector<std::string>{"begin"});
  // Server, log host and delegate are up to date when the call returns, but the flag is not: it
  // waits for both the time and a turn of the main run loop.
  EXPECT_FALSE(channel->isConnectedMarketServer());
  clock->advance(0.1);
  EXPECT_TRUE(fnd::RunLoop::main().runUntil([&] { return channel->isConnectedMarketServer(); }, 5.0));
  channel->disConnect();
  EXPECT_FALSE(channel->isConnectedMarketServer());

  // A delegate that does not answer the connection report: the flag stays as it was.
  auto other = YRKMarketDataManagement::create();
  auto quiet = std::make_shared<RecordingDelegate>();
  quiet->answerBeginSending = false;
  other->setDelegate(quiet);
  other->doActionWhenConnectingHost(Value::dictionary({{"host", "::1"}, {"port", 1}}));
  // The wait is ten times the 0.1 that was enough above, so a false flag here means it was not
  // set, not that it is still pending.
  clock->advance(1.0);
  fnd::RunLoop::main().runUntilIdle(5.0);
  EXPECT_FALSE(other->isConnectedMarketServer());
  EXPECT_EQ(other->serverAddress(), "::1");
}

TEST_F(YRKMarketDataManagementTest, ConnectionErrorsBecomeErrorInformation) {
  auto error = NLNetworkError::create("网络连接错误", 10);
  channel->rawNetWorkConnectionErr(*channel->rawNetworkManagement(), error);
  EXPECT_EQ(delegate->events(), std::vector<std::string>{"error:10"});
  // Compares shared pointers, so the delegate must receive the very same error object and not an
  // equal copy.
  EXPECT_EQ(delegate->errInfo["kErrMsg"].objectAs<NLNetworkError>(), error);
}

TEST_F(YRKMarketDataManagementTest, PushesArePostedOnTheMainQueue) {
  std::vector<Value> pushes;
  bool onMain = true;
  auto token = fnd::NotificationCenter::defaultCenter().addObserverForName(
      kYRKMarketPushingDataNotif, nullptr, [&](const fnd::Notification& n) {
        // The result is accumulated, so a single delivery off the main thread leaves onMain false
        // for good.
        onMain = onMain && fnd::RunLoop::main().isCurrent();
        pushes.push_back(n.userInfo);
      });
  // As the raw-socket manager hands a push: a message with only an empty response.
  Value push = Value::dictionary({{"RspData", Value::dictionary()}});
  const Bytes pkt = packet(0, 2955, {1, 2}, 0x20);
  std::thread socketThread([&] {
    // The order matters: the first call puts the packet and flag into the message's RspData, and
    // the second posts that message.
    channel->responseNLRawNetWorkManagement(*channel->rawNetworkManagement(), pkt, push);
    channel->notifyNLRawNetworkPushResponsedObject(*channel->rawNetworkManagement(), push);
  });
  socketThread.join();
  // The main run loop has not run since the post, so the block is still waiting. The join above
  // makes reading the vector here free of a race.
  EXPECT_TRUE(pushes.empty());  // not on the posting thread
  EXPECT_TRUE(fnd::RunLoop::main().runUntil([&] { return !pushes.empty(); }, 5.0));
  // Removed while `pushes` and `onMain` still exist, since the block holds references to both.
  fnd::NotificationCenter::defaultCenter().removeObserver(token);
  EXPECT_TRUE(onMain);
  // The message has no ReqData asking for a parse, so the raw packet is passed on with its header.
  EXPECT_EQ(pushes[0]["RspData"]["RspMetaData"].bytes(), pkt);
  EXPECT_EQ(pushes[0]["RspData"]["responseFlag"].intValue(), 1);
}

}  // namespace YRKMarketDataManagement_test
