/*
 * Drives the manager, and once the bare sender, against HTTP peers running inside the test
 * process. A test builds a message, hands it to sendRequest and lets the exchange run on its own
 * thread; answers come back on a background queue, so they are collected by a recording delegate
 * and awaited through its condition variable. Delegate and peer each guard their records with a
 * mutex of their own. What a request's body says decides how the peer treats it, so a test picks
 * the outcome, such as a held or cut connection, by the text it sends.
 */
#include "NLWebNetworkManagement.h"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <set>
#include <thread>

#include "Foundation/NotificationCenter.h"
#include "Foundation/Reachability.h"
#include "EchoServer.h"
#include "HttpServer.h"

namespace NLWebNetworkManagement_test {

using fnd::Bytes;
using fnd::Value;
using quillon::peers::HttpRequest;
using quillon::peers::HttpResponse;
using quillon::peers::HttpServer;
using yrk::NLNetworkError;
using yrk::NLWebNetwork;
using yrk::NLWebNetworkManagement;

Bytes bytesOf(std::string_view s) { return Bytes(s.begin(), s.end()); }
std::string textOf(const Bytes& b) { return std::string(b.begin(), b.end()); }

// RspData starts as an empty dictionary because the delivery writes into it in place: tests that
// keep the message can read the flag or the body from it afterwards, and a missing key shows that
// nothing was written.
Value message(std::string_view body, bool noResponse = false) {
  Value req = Value::dictionary({{"reqType", 2939}, {"ReqNSData", Value::data(bytesOf(body))}});
  if (noResponse) req.set("isNoResponse", true);
  return Value::dictionary({{"ReqData", req}, {"RspData", Value::dictionary()}});
}

// The order of the ports matters: it is the order in which the exchanges take their turns.
Value serverList(std::initializer_list<uint16_t> ports) {
  Value list = Value::array();
  for (uint16_t p : ports) list.append(Value::dictionary({{"host", "127.0.0.1"}, {"port", int(p)}}));
  return list;
}

// A snapshot of RspData at the moment of delivery. hasFlag separates a missing flag from flag 0,
// which uintValue alone could not, and completion stays -1 when the message carries no
// VirudCompletion.
struct Delivery {
  bool hasFlag = false;
  uint64_t flag = 0;
  std::string errorMsg;
  std::string body;
  std::string groupItem;
  int64_t completion = -1;
};

// Frames a request as its body text itself; records every call.
class Channel : public yrk::NLWebNetWorkManagementDelegate {
 public:
  // req shares its dictionary with the message, so the values set here reach the manager through
  // msg. The retain count is the number of group entries (2 for a group with keys "2" and "10")
  // and 1 for a plain request. A message without ReqNSData goes out with the body "group". The
  // seqID is 1 for each request, so tests tell requests apart by body or by message object.
  bool webNetMakeRequsetData(NLWebNetworkManagement&, const Value& msg) override {
    if (duringFraming) duringFraming(msg);
    Value req = msg["ReqData"];
    const Value group = req["virudReqData"];
    req.set("reqRetainCount", Value(group.isDictionary() ? group.count() : 1));
    req.set("seqID", Value(1));
    req.set("packageData", req["ReqNSData"].isData() ? req["ReqNSData"] : Value::data(bytesOf("group")));
    return true;
  }
  bool webNetIsValidPackage(NLWebNetworkManagement&, const Value&) override { return true; }
  bool webNetResponseValidPackage(NLWebNetworkManagement&, const Bytes&, const Value&) override { return true; }
  bool webNetIsPushData(NLWebNetworkManagement&, const Bytes& body) override {
    return textOf(body).rfind("push:", 0) == 0;
  }
  // The hook is swapped out under the lock and called after it is released. The swap makes it run
  // once, although the requests it sends open exchanges of their own; calling it under the lock
  // would deadlock, since it can lead back into record on the same non-recursive mutex.
  void webNetWorkOpenCompleted(NLWebNetworkManagement& mgr, const Value& hostPort) override {
    std::function<void(NLWebNetworkManagement&)> hook;
    record([&] {
      openedPorts.push_back(hostPort["port"].intValue());
      hook.swap(onOpen);
    });
    if (hook) hook(mgr);
  }
  void webNetWorkConnectionErr(NLWebNetworkManagement&, const std::shared_ptr<NLNetworkError>& err) override {
    record([&] { errors.emplace_back(err->domain(), err->code()); });
  }
  // Writes the body and flag 1 into the message itself, where the notification below picks them
  // up. Flag 1 is therefore this channel's mark of a request that was really answered.
  void responseNLWebNetWorkManagement(NLWebNetworkManagement&, const Bytes& body, const Value& msg) override {
    Value rsp = msg["RspData"];
    rsp.set("RspMetaData", Value::data(body));
    rsp.set("responseFlag", Value(1u));
  }
  // Copies the values out before taking the lock, so a recorded Delivery does not change when the
  // message is written to later.
  void notifyNLWebNetWorkResponsedObject(const Value& msg) override {
    const Value rsp = msg["RspData"];
    Delivery d;
    d.hasFlag = rsp.hasKey("responseFlag");
    d.flag = rsp["responseFlag"].uintValue();
    d.errorMsg = rsp["errorMsg"].stringValue();
    d.body = textOf(rsp["RspMetaData"].bytes());
    d.groupItem = rsp["CurVirudItemTag"].stringValue();
    d.completion = rsp.hasKey("VirudCompletion") ? rsp["VirudCompletion"].intValue() : -1;
    record([&] { answers.push_back(d); });
  }
  void notifyNLWebNetWorkPushResponsedObject(NLWebNetworkManagement&, const Value& msg) override {
    record([&] { pushes.push_back(textOf(msg["RspData"]["RspMetaData"].bytes())); });
  }

  // Runs f under the lock and notifies after releasing it, so a woken waiter can take the mutex at
  // once. f must not call record, read or waitFor, which lock the same mutex.
  template <class F>
  void record(F f) {
    {
      std::lock_guard lock(mutex);
      f();
    }
    cv.notify_all();
  }
  // pred is evaluated with the mutex held, so it may look at the recorded fields directly but must
  // not go through read. The result is false when the time runs out with pred still unmet.
  bool waitFor(const std::function<bool()>& pred, double seconds = 5.0) {
    std::unique_lock lock(mutex);
    return cv.wait_for(lock, std::chrono::duration<double>(seconds), pred);
  }
  // Returns by value, so the caller gets a copy that stays valid after the lock is gone.
  template <class F>
  auto read(F f) {
    std::lock_guard lock(mutex);
    return f();
  }

  std::mutex mutex;
  std::condition_variable cv;
  std::vector<Delivery> answers;
  std::vector<std::string> pushes;
  std::vector<int64_t> openedPorts;
  std::vector<std::pair<std::string, int64_t>> errors;
  std::function<void(NLWebNetworkManagement&)> onOpen;
  std::function<void(const Value&)> duringFraming;  // set before any request is sent
};

// An HTTP peer whose handler answers "ans:<body>"; bodies starting with "hang" are held until
// released, "close" cuts the connection, "empty" gets an empty body, "big" 5220 bytes.
struct Peer {
  std::mutex mutex;
  std::condition_variable cv;
  bool released = false;
  std::vector<HttpRequest> requests;
  // Declared last so that it is destroyed first: its handler uses the mutex, the flag and the
  // request list above.
  HttpServer server{[this](const HttpRequest& r) { return handle(r); }};

  // The request is recorded before its body decides the outcome, so held and cut requests are
  // counted too. Waiting for release gives up the mutex, which lets other requests be handled
  // meanwhile. A held request ends without an answer, after ten seconds at the latest; since
  // released stays set, a later "hang" is cut immediately.
  HttpResponse handle(const HttpRequest& r) {
    std::unique_lock lock(mutex);
    requests.push_back(r);
    const std::string body = textOf(r.body);
    HttpResponse out;
    if (body.rfind("hang", 0) == 0) {
      cv.wait_for(lock, std::chrono::seconds(10), [&] { return released; });
      out.closeWithoutAnswer = true;
    } else if (body == "close") {
      out.closeWithoutAnswer = true;
    } else if (body == "big") {
      out.body = Bytes(5220, 'b');
    } else if (body != "empty") {
      out.body = bytesOf("ans:" + body);
    }
    return out;
  }
  void release() {
    {
      std::lock_guard lock(mutex);
      released = true;
    }
    cv.notify_all();
  }
  ~Peer() {
    // Releasing comes before stopping, so that a handler still holding a request does not sit out
    // its ten seconds during shutdown.
    release();
    server.stop();
  }
};

class NLWebNetworkManagementTest : public ::testing::Test {
 protected:
  void SetUp() override {
    mgr = NLWebNetworkManagement::create();
    channel = std::make_shared<Channel>();
    // The manager takes its delegate as a weak pointer; the fixture's channel member is what keeps
    // the delegate alive during the test.
    mgr->setDelegate(channel);
  }
  // Waits for at least n deliveries counted from the start of the test, not n further ones, and
  // returns a copy of all recorded so far.
  std::vector<Delivery> waitAnswers(size_t n) {
    EXPECT_TRUE(channel->waitFor([&] { return channel->answers.size() >= n; }));
    return channel->read([&] { return channel->answers; });
  }

  std::shared_ptr<NLWebNetworkManagement> mgr;
  std::shared_ptr<Channel> channel;
};

TEST_F(NLWebNetworkManagementTest, PostsThePacketAndHandsTheWholeBodyOverOnce) {
  Peer peer;
  ASSERT_TRUE(peer.server.start());
  mgr->setMarketServerInfo(serverList({peer.server.port()}));
  // 5220 bytes are more than five pieces of 1024 (5120), so the answer arrives in at least six
  // pieces and must still come out as one delivery.
  mgr->sendRequest(message("big"));
  const auto answers = waitAnswers(1);
  ASSERT_EQ(answers.size(), 1u);
  EXPECT_EQ(answers[0].flag, 1u);
  EXPECT_EQ(answers[0].body, std::string(5220, 'b'));
  ASSERT_EQ(peer.requests.size(), 1u);
  EXPECT_EQ(peer.requests[0].method, "POST");
  EXPECT_EQ(peer.requests[0].target, "/");
  EXPECT_EQ(textOf(peer.requests[0].body), "big");
  EXPECT_EQ(mgr->recvBytes(), 5220u);
  EXPECT_GT(mgr->sendBytes(), 3u);  // request line and headers count too
  EXPECT_EQ(channel->openedPorts, std::vector<int64_t>{peer.server.port()});
  EXPECT_EQ(mgr->requestCount(), 0u);
  EXPECT_TRUE(mgr->isNetIdle());
}

// Records the sender's events in order.
class SenderEvents : public yrk::NLWebNetworkDelegate {
 public:
  // No lock is needed here, unlike in Channel: sendData reports its events on the thread that
  // called it, which is the test's own.
  void didWebNetworkHasSendBytesLength(NLWebNetwork&, uint32_t n) override {
    log.push_back("sent " + std::to_string(n));
  }
  void didWebNetworkOpenCompleted(NLWebNetwork&) override { log.push_back("open"); }
  void didWebNetworkRecvData(NLWebNetwork&, const Bytes& piece) override {
    EXPECT_LE(piece.size(), 1024u);
    received += piece.size();
    // Successive pieces share one entry, so the log has the same length however the body is cut
    // up. back() relies on the "sent" entry having been logged before.
    if (log.back() != "data") log.push_back("data");
  }
  void didWebNetworkEndRecvData(NLWebNetwork&) override { log.push_back("end"); }
  void didWebNetworkRecvErrMsg(NLWebNetwork&, const std::shared_ptr<NLNetworkError>& e) override {
    log.push_back("error " + std::to_string(e->code()));
  }
  std::vector<std::string> log;
  size_t received = 0;
};

TEST(NLWebNetwork, ReportsSentOpenPiecesAndEndInOrder) {
  Peer peer;
  ASSERT_TRUE(peer.server.start());
  auto sender = std::make_shared<NLWebNetwork>();
  auto events = std::make_shared<SenderEvents>();
  sender->setDelegate(events);
  sender->sendData(bytesOf("big"), 5);  // no address yet: nothing happens
  EXPECT_TRUE(events->log.empty());

  sender->setHttpAddr("127.0.0.1");
  sender->setHttpPort(peer.server.port());
  sender->sendData(bytesOf("big"), 5);
  ASSERT_EQ(events->log.size(), 4u);
  EXPECT_EQ(events->log[0].rfind("sent ", 0), 0u);
  EXPECT_GT(std::stoul(events->log[0].substr(5)), 3u + 40);  // "POST / HTTP/1.1", headers, body
  EXPECT_EQ(events->log[1], "open");
  EXPECT_EQ(events->log[2], "data");
  EXPECT_EQ(events->log[3], "end");
  EXPECT_EQ(events->received, 5220u);
}

TEST_F(NLWebNetworkManagementTest, ExchangesTakeTheServersInTurnAndQueuedRequestsFollow) {
  Peer a, b, c;
  for (Peer* p : {&a, &b, &c}) ASSERT_TRUE(p->server.start());
  const std::vector<int64_t> ports = {a.server.port(), b.server.port(), c.server.port()};
  mgr->setMarketServerInfo(serverList({a.server.port(), b.server.port(), c.server.port()}));
  // Two more requests arrive while the first exchange is under way.
  channel->onOpen = [](NLWebNetworkManagement& m) {
    // This runs inside the first exchange, so both calls only queue their request; the exchanges
    // follow on the same thread once the first has ended.
    m.sendRequest(message("two"));
    m.sendRequest(message("three"));
  };
  mgr->sendRequest(message("one"));
  const auto answers = waitAnswers(3);
  // Compared without order, because answers are parsed on a concurrent queue and may overtake one
  // another. The order of sending is checked on the peers below.
  std::multiset<std::string> bodies;
  for (const auto& d : answers) bodies.insert(d.body);
  EXPECT_EQ(bodies, (std::multiset<std::string>{"ans:one", "ans:two", "ans:three"}));

  const auto opened = channel->read([&] { return channel->openedPorts; });
  ASSERT_EQ(opened.size(), 3u);
  // The first server is chosen at random, so the others are expected relative to it: with start 2
  // the next ones are (2 + 1) % 3 = 0 and (2 + 2) % 3 = 1.
  const size_t start = std::find(ports.begin(), ports.end(), opened[0]) - ports.begin();
  ASSERT_LT(start, 3u);
  EXPECT_EQ(opened[1], ports[(start + 1) % 3]);
  EXPECT_EQ(opened[2], ports[(start + 2) % 3]);
  // Sent one after another in the order they came.
  Peer* byPort[3] = {&a, &b, &c};
  EXPECT_EQ(textOf(byPort[start]->requests.at(0).body), "one");
  EXPECT_EQ(textOf(byPort[(start + 1) % 3]->requests.at(0).body), "two");
  EXPECT_EQ(textOf(byPort[(start + 2) % 3]->requests.at(0).body), "three");
}

TEST_F(NLWebNetworkManagementTest, RequestsFramedOnTwoThreadsAtOnceGoOutInTheOrderTheyWereFramed) {
  Peer peer;
  ASSERT_TRUE(peer.server.start());
  mgr->setMarketServerInfo(serverList({peer.server.port()}));
  // The first request pauses while it is framed, until the second is framed too or a moment has
  // passed: a second request framed meanwhile would overtake it.
  bool firstFraming = false, secondFraming = false;
  channel->duringFraming = [&](const Value& msg) {
    if (textOf(msg["ReqData"]["ReqNSData"].bytes()) == "first") {
      channel->record([&] { firstFraming = true; });
      // While framing is exclusive the second request cannot get here, so this wait runs its full
      // 0.3 s and its false result is ignored. If both could be framed at once, it would end early
      // and the second request could enter the table first.
      channel->waitFor([&] { return secondFraming; }, 0.3);
    } else {
      channel->record([&] { secondFraming = true; });
    }
  };
  std::thread first([&] { mgr->sendRequest(message("first")); });
  // The second thread starts only when the first is known to be inside its framing; otherwise the
  // second request might rightly be framed first.
  EXPECT_TRUE(channel->waitFor([&] { return firstFraming; }));
  std::thread second([&] { mgr->sendRequest(message("second")); });
  first.join();
  second.join();
  waitAnswers(2);
  std::lock_guard lock(peer.mutex);
  ASSERT_EQ(peer.requests.size(), 2u);
  EXPECT_EQ(textOf(peer.requests[0].body), "first");
  EXPECT_EQ(textOf(peer.requests[1].body), "second");
}

TEST_F(NLWebNetworkManagementTest, FailedExchangesAnswerWithFlagsAndTheThirdInARowDropsTheServer) {
  Peer peer;
  ASSERT_TRUE(peer.server.start());
  const Value list = serverList({peer.server.port()});
  mgr->setMarketServerInfo(list);
  // One second is far below the ten for which the peer holds a request, so the inactivity limit is
  // what ends the exchange.
  mgr->setTimeOutVal(1.0);

  mgr->sendRequest(message("hang"));  // read time-out
  auto answers = waitAnswers(1);
  EXPECT_EQ(answers.back().flag, 2u);
  EXPECT_EQ(answers.back().errorMsg, "WEB网络连接异常");
  peer.release();
  mgr->sendRequest(message("close"));
  mgr->sendRequest(message("close"));
  answers = waitAnswers(3);
  EXPECT_EQ(answers[1].flag, 3u);
  EXPECT_EQ(answers[2].flag, 3u);
  // The time-out counts as a failure like the two cut connections: the first two report code 2,
  // and the third reaches the limit and reports 11.
  EXPECT_EQ(channel->errors, (std::vector<std::pair<std::string, int64_t>>{
                                 {"WEB网络链接异常", 2}, {"WEB网络链接异常", 2}, {"WEB网络链接异常", 11}}));
  EXPECT_EQ(list.count(), 0u);  // the kept list itself lost the server

  // Without a server the request waits in the table.
  mgr->sendRequest(message("waits"));
  EXPECT_EQ(channel->errors.back(), std::make_pair(std::string("WEB 服务器不存在！"), int64_t(11)));
  EXPECT_EQ(mgr->requestCount(), 1u);
  EXPECT_EQ(channel->read([&] { return channel->answers.size(); }), 3u);
}

TEST_F(NLWebNetworkManagementTest, NoResponseRequestIsDeliveredWhenSentAndTheNextOneStarts) {
  Peer peer;
  ASSERT_TRUE(peer.server.start());
  mgr->setMarketServerInfo(serverList({peer.server.port()}));
  // The peer never answers it, and a request without answer has no time-out: only its delivery
  // on sending lets the next one go.
  mgr->sendRequest(message("hang: heartbeat", true));
  // The peer is still holding the heartbeat at this point, so being idle shows that the exchange
  // ended on sending rather than on an answer.
  EXPECT_TRUE(mgr->isNetIdle());
  mgr->sendRequest(message("next"));
  const auto answers = waitAnswers(2);
  // No response was written for the heartbeat, so its delivery carries no flag at all, which
  // differs from flag 0.
  EXPECT_FALSE(answers[0].hasFlag);
  EXPECT_EQ(answers[1].body, "ans:next");
  EXPECT_TRUE(channel->errors.empty());
}

TEST_F(NLWebNetworkManagementTest, EmptyBodiesAndGroupsEachGetOneDelivery) {
  Peer peer;
  ASSERT_TRUE(peer.server.start());
  mgr->setMarketServerInfo(serverList({peer.server.port()}));

  mgr->sendRequest(message("empty"));
  EXPECT_EQ(waitAnswers(1)[0].flag, 3u);  // no answer bytes: failed, not dropped

  Value group = Value::dictionary({{"2", Value::dictionary()}, {"10", Value::dictionary()}});
  Value groupMsg = message("");
  // A null value replaces the empty data that message put there, so the channel finds no data and
  // frames the request as a group with a retain count of 2.
  Value(groupMsg["ReqData"]).set("ReqNSData", Value());
  Value(groupMsg["ReqData"]).set("virudReqData", group);
  mgr->sendRequest(groupMsg);
  const auto answers = waitAnswers(2);
  EXPECT_EQ(answers[1].groupItem, "10");
  EXPECT_EQ(answers[1].completion, 1);
  EXPECT_TRUE(mgr->isNetIdle());
  EXPECT_EQ(mgr->requestCount(), 0u);
}

TEST_F(NLWebNetworkManagementTest, ServerEntriesMustHaveAHostAndAPortInRange) {
  struct Case {
    Value entry;
    bool usable;
  };
  // The usable entry comes first on purpose: index 0 is then in place, and the -1 of the next case
  // shows that setting a list resets it. 70000 lies above 65535 and would become 4464 if it were
  // cut to 16 bits, so it has to be rejected before the conversion.
  const Case cases[] = {
      {Value::dictionary({{"host", "127.0.0.1"}, {"port", 40000}}), true},
      {Value::dictionary({{"host", "127.0.0.1"}, {"port", 0}}), false},
      {Value::dictionary({{"host", "127.0.0.1"}, {"port", 70000}}), false},
      {Value::dictionary({{"host", ""}, {"port", 80}}), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.entry.description());
    mgr->setMarketServerInfo(Value::array({c.entry}));
    EXPECT_EQ(mgr->setWebNetWorkServerAddr(), c.usable);
    EXPECT_EQ(mgr->connServerIndex(), c.usable ? 0 : -1);
    if (c.usable) {
      EXPECT_EQ(mgr->webNetwork()->httpPort(), 40000);
    }
  }
  // Each of the three unusable entries reports one error, the usable one none.
  EXPECT_EQ(channel->errors.size(), 3u);
}

TEST_F(NLWebNetworkManagementTest, ResigningActiveAnswersEveryWaitingRequestOnceWithFlag5) {
  const Value a = message("a"), b = message("b");
  mgr->sendRequest(a);  // no server: both wait
  mgr->sendRequest(b);
  ASSERT_EQ(mgr->requestCount(), 2u);
  // The checks follow without waiting, so the answers have to be given on this thread before post
  // returns.
  fnd::NotificationCenter::defaultCenter().post(fnd::UIApplicationWillResignActiveNotification);
  EXPECT_EQ(mgr->requestCount(), 0u);
  EXPECT_EQ(a["RspData"]["responseFlag"].intValue(), 5);
  EXPECT_EQ(b["RspData"]["responseFlag"].intValue(), 5);
  ASSERT_EQ(channel->answers.size(), 2u);
  EXPECT_EQ(channel->answers[0].flag, 5u);
  EXPECT_EQ(channel->answers[1].flag, 5u);
  // Nothing left to answer a second time.
  fnd::NotificationCenter::defaultCenter().post(fnd::UIApplicationWillResignActiveNotification);
  EXPECT_EQ(channel->answers.size(), 2u);
}

TEST_F(NLWebNetworkManagementTest, AnAnswerGoesToTheRequestItWasSentForNotToTheFirstInTheTable) {
  Peer peer;
  ASSERT_TRUE(peer.server.start());
  mgr->setMarketServerInfo(serverList({peer.server.port()}));
  const Value a = message("a"), b = message("b");
  // While "a" is out, the application resigns active (dropping "a") and "b" is added: the answer
  // of "a" must not be taken for "b".
  channel->onOpen = [&](NLWebNetworkManagement& m) {
    fnd::NotificationCenter::defaultCenter().post(fnd::UIApplicationWillResignActiveNotification);
    // The exchange of "a" is still in flight, so "b" only joins the table and is then the first
    // entry when the body for "a" arrives.
    m.sendRequest(b);
  };
  mgr->sendRequest(a);
  const auto answers = waitAnswers(2);
  ASSERT_EQ(answers.size(), 2u);
  EXPECT_EQ(answers[0].flag, 5u);  // "a", cancelled when the application resigned active
  EXPECT_EQ(answers[1].body, "ans:b");
  EXPECT_EQ(textOf(b["RspData"]["RspMetaData"].bytes()), "ans:b");
  // The body "ans:a" ends up nowhere: "a" was already answered by the cancellation, and "b" gets
  // the answer of its own exchange.
  EXPECT_FALSE(a["RspData"].hasKey("RspMetaData"));
  EXPECT_EQ(peer.requests.size(), 2u);
  EXPECT_TRUE(mgr->isNetIdle());
}

TEST_F(NLWebNetworkManagementTest, AnExchangeWithoutAnswerStillHasAConnectTimeOut) {
  quillon::peers::BlackHoleListener hole;
  ASSERT_NE(hole.port(), 0);
  mgr->setTimeOutVal(1.0);
  mgr->setMarketServerInfo(serverList({hole.port()}));
  // The same kind of message is delivered without a flag when it can be sent; here the connection
  // is not made within the one second, so it fails with a flag.
  mgr->sendRequest(message("heartbeat", true));
  const auto answers = waitAnswers(1);
  ASSERT_EQ(answers.size(), 1u);
  EXPECT_EQ(answers[0].flag, 2u);  // timed out connecting
  EXPECT_EQ(mgr->requestCount(), 0u);
}

TEST_F(NLWebNetworkManagementTest, CleaningTheBufferDropsBytesFromItsFront) {
  // Feeds the buffer directly, with no exchange running. Of six bytes, dropping 2 leaves 4;
  // dropping 0 merely reads the size; asking for 10 exceeds the 4 left and empties the buffer.
  mgr->didWebNetworkRecvData(*mgr->webNetwork(), bytesOf("abcdef"));
  EXPECT_EQ(mgr->CleanTempData(2), 4u);
  EXPECT_EQ(mgr->CleanTempData(0), 4u);
  EXPECT_EQ(mgr->CleanTempData(10), 0u);
}

TEST_F(NLWebNetworkManagementTest, ARequestThatCannotBeFramedIsAnsweredAtOnce) {
  struct Refusing : Channel {
    bool webNetMakeRequsetData(NLWebNetworkManagement&, const Value&) override { return false; }
  };
  auto refusing = std::make_shared<Refusing>();
  mgr->setDelegate(refusing);
  mgr->sendRequest(message("too long"));
  // Read without waiting, since the refusal is delivered before sendRequest returns. The request
  // does not stay in the table, unlike one that waits for a server.
  ASSERT_EQ(refusing->answers.size(), 1u);
  EXPECT_EQ(refusing->answers[0].flag, 0u);
  EXPECT_EQ(refusing->answers[0].errorMsg, "组装请求包失败");
  EXPECT_EQ(mgr->requestCount(), 0u);
}

}  // namespace NLWebNetworkManagement_test
