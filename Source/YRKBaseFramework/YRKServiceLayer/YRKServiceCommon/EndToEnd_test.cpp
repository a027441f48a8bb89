// The market channel's main road against the loopback peers: dispatch server -> data manager ->
// market channel -> raw-socket manager -> socket -> market server, and back through the message
// centre to a data module's callback. Time is a virtual clock: heartbeats every 20 s and the
// 7-second response time-out are driven without waiting.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "DLCommonFunc.h"
#include "DLDataManagement.h"
#include "DLMsgCenterModuleBase.h"
#include "DLTestSupport.h"
#include "DLUserManagement.h"
#include "DispatchServer.h"
#include "Foundation/Clock.h"
#include "Foundation/FileSystem.h"
#include "Foundation/PropertyList.h"
#include "Foundation/Sandbox.h"
#include "Foundation/Uuid.h"
#include "MRDPackageData2954.h"
#include "MarketServer.h"
#include "YRKMarketDataInterface.h"
#include "YRKMarketDataManagement.h"
#include "YRKMarketReplyClasses.h"

namespace yrk {
namespace EndToEnd_test {

using quillon::peers::DispatchServer;
using quillon::peers::MarketFixtures;
using quillon::peers::MarketPacket;
using quillon::peers::MarketReply;
using quillon::peers::MarketServer;
using test::NotificationCounter;
using test::Recorder;

constexpr int16_t kUIText = 2954;

DLCompletionBlock recordInto(Recorder& recorder) {
  return [&recorder](const fnd::Value& data, const DLErrorPtr& error) {
    fnd::Value call = fnd::Value::dictionary({{"data", data}});
    if (error) {
      call.set("code", error->code());
      call.set("message", error->localizedDescription());
      call.set("reason", error->localizedFailureReason());
    }
    recorder.add(call);
  };
}

fnd::Value uiTextRequest(int16_t textId = 1, bool delayable = false) {
  fnd::Value request = YRKMarketDataInterface::makeRequestUITextInfo(textId, 0, 0, true);
  if (delayable) request.set("bDelayRequest", true);
  return request;
}

std::string uiText(const fnd::Value& call) {
  auto reply = call["data"].objectAs<MRDPackageData2954>();
  return reply ? reply->uiTextString() : std::string("<no reply>");
}

class EndToEnd : public ::testing::Test {
 protected:
  void SetUp() override {
    fnd::Reachability::resetForTesting();
    registerMarketReplyClasses();
    DLUserManagement::sharedDLUserManagement().setSessionId(0);
    clock = std::make_unique<fnd::ScopedVirtualClock>();
    ASSERT_TRUE(market.start());
    ASSERT_TRUE(dispatch.start());
    dispatch.setMarketServers({market.address()});

    folder = fnd::fs::joinPath(fnd::Sandbox::tmp(), "e2e-" + fnd::uuidString());
    ASSERT_TRUE(fnd::fs::createDirectories(folder));
    options.msgCenter = DLMsgCenter::create();
    options.navServers = fnd::Value::array({dispatch.serverEntry()});
    options.cacheFolder = folder;
    options.transientProxied = [] { return false; };
    module = std::make_shared<DLMsgCenterModuleBase>();
  }

  void TearDown() override {
    module.reset();
    manager.reset();
    DLMsgCenterModuleBase::setDefaultMarketConnectionProbe(nullptr);
    test::waitUntil([] { return fnd::DispatchQueue::allIdle(); });
    market.stop();
    dispatch.stop();
    clock.reset();
  }

  void startManager() {
    manager = DLDataManagement::create(options);
    std::weak_ptr<DLDataManagement> weak = manager;
    DLMsgCenterModuleBase::setDefaultMarketConnectionProbe([weak] {
      auto m = weak.lock();
      return m && m->isConnectedMarketServer();
    });
  }

  // Waits for the n-th connection announcement, then lets the channel mark itself connected
  // (0.1 s later on the clock). Both wait on the clock: a reconnection waits out the channel's
  // retry delay, planned when the channel saw its connection end, which on a loaded machine can
  // come after the test last moved the clock (the socket thread reads the server's bytes in its
  // own time); and the channel plans the mark on its socket thread, possibly just after the
  // announcement arrived here. So while waiting the clock is moved in small steps (at most 3 s).
  bool connect(size_t n) {
    double moved = 0;
    const auto nudge = [&] {
      if (moved < 3.0) {
        clock->clock().advance(0.05);
        moved += 0.05;
      }
      return false;
    };
    if (!test::waitUntil([&] { return connected.count() >= n || nudge(); }, 10.0)) return false;
    return test::waitUntil([&] { return manager->isConnectedMarketServer() || nudge(); });
  }

  // The callback of one request, which must come exactly once.
  fnd::Value onlyCall(Recorder& calls, double seconds = 5.0) {
    EXPECT_TRUE(calls.waitForCount(1, seconds));
    test::waitUntil([] { return fnd::DispatchQueue::allIdle(); });
    EXPECT_EQ(calls.size(), 1u);
    return calls.at(0);
  }

  std::unique_ptr<fnd::ScopedVirtualClock> clock;
  MarketServer market;
  DispatchServer dispatch;
  std::string folder;
  DLDataManagementOptions options;
  std::shared_ptr<DLDataManagement> manager;
  std::shared_ptr<DLMsgCenterModuleBase> module;
  NotificationCounter connected{kDLDataManagementDidConnectToMarketServer};
};

TEST_F(EndToEnd, MainRoadFromDispatchToCallback) {
  // A delayable request made before anything is connected waits in the module.
  Recorder held;
  module->sendRequest(uiTextRequest(1, true), recordInto(held));
  EXPECT_EQ(module->reqMsgQueue().size(), 1u);

  startManager();
  ASSERT_TRUE(connect(1));
  EXPECT_EQ(dispatch.requestCount(), 1u);
  EXPECT_EQ(manager->marketServerAddr(), "127.0.0.1");
  // The answered list is kept for the next start.
  EXPECT_TRUE(test::waitUntil([&] {
    return fnd::plist::readFile(manager->serverInfoFilePath())["MarketServers"][0].intFor("port") == market.port();
  }));

  // The held request went out on the connection and its parsed reply reached its callback.
  EXPECT_EQ(uiText(onlyCall(held)), MarketFixtures::kUIText);
  EXPECT_TRUE(module->reqMsgQueue().empty());

  Recorder direct;
  module->requestMarketCommonRequestWithReqData(uiTextRequest(), recordInto(direct));
  fnd::Value call = onlyCall(direct);
  EXPECT_FALSE(call.hasKey("code"));
  EXPECT_EQ(uiText(call), MarketFixtures::kUIText);
  EXPECT_EQ(market.receivedCount(kUIText), 2u);
  EXPECT_EQ(module->callbackCount(), 0u);
}

TEST_F(EndToEnd, GroupItemsGetTheirOwnAnswersInKeyOrder) {
  market.setHandler(kUIText, [](const MarketPacket& request) {
    int32_t pos = 0;
    const int16_t id = DLCommonFunc::readShort(request.body, pos);
    fnd::Bytes body;
    DLCommonFunc::writeShort(body, id);
    DLCommonFunc::writeString(body, "T" + std::to_string(id));
    return std::vector<MarketReply>{MarketReply(body)};
  });
  startManager();
  ASSERT_TRUE(connect(1));

  // Eleven items: the key "10#..." sorts between "1#..." and "2#...".
  std::vector<std::unique_ptr<Recorder>> items;
  for (int16_t id = 0; id < 11; ++id) {
    items.push_back(std::make_unique<Recorder>());
    module->addVirudRequestItem(uiTextRequest(static_cast<int16_t>(100 + id)), recordInto(*items.back()));
  }
  Recorder group;
  module->sendVirudRequestWithCompetition(recordInto(group));
  fnd::Value whole = onlyCall(group);
  EXPECT_TRUE(whole["data"]["RspData"].boolFor("VirudCompletion"));
  for (size_t i = 0; i < items.size(); ++i) {
    SCOPED_TRACE(i);
    ASSERT_EQ(items[i]->size(), 1u);
    EXPECT_EQ(uiText(items[i]->at(0)), "T" + std::to_string(100 + i));
  }
}

TEST_F(EndToEnd, HeartbeatsEveryIntervalAndTheSixteenthTickNotifies) {
  startManager();
  ASSERT_TRUE(connect(1));
  NotificationCounter beats(kDLDataManagementHeartBeatNotification);
  for (size_t tick = 1; tick <= 15; ++tick) {
    clock->clock().advance(20.0);
    ASSERT_TRUE(test::waitUntil([&] { return market.heartbeatCount() == tick; })) << "tick " << tick;
  }
  EXPECT_EQ(market.receivedCount(2963), 15u);  // no market session: the plain heartbeat
  EXPECT_EQ(beats.count(), 0u);
  clock->clock().advance(20.0);
  ASSERT_TRUE(test::waitUntil([&] { return beats.count() == 1; }));
  test::waitUntil([] { return fnd::DispatchQueue::allIdle(); });
  EXPECT_EQ(market.heartbeatCount(), 15u);
  EXPECT_FALSE(beats.postedOnMain(0));
  clock->clock().advance(20.0);
  ASSERT_TRUE(test::waitUntil([&] { return market.heartbeatCount() == 16; }));
}

TEST_F(EndToEnd, ServerClosingTheConnectionAnswersEveryWaitingRequestOnceAndTheChannelComesBack) {
  startManager();
  ASSERT_TRUE(connect(1));
  market.setStopAnswering(true);
  Recorder first, second;
  module->sendRequest(uiTextRequest(), recordInto(first));
  module->sendRequest(uiTextRequest(), recordInto(second));
  ASSERT_TRUE(market.waitForReceived(kUIText, 2, 5.0));
  market.closeConnections();

  for (Recorder* r : {&first, &second}) {
    fnd::Value call = onlyCall(*r);
    EXPECT_EQ(call.intFor("code"), 99901);
    EXPECT_EQ(call.stringFor("message"), "网络异常");
  }
  // The servers were dropped and the dispatch server asked again: connected anew.
  ASSERT_TRUE(connect(2));
  EXPECT_EQ(dispatch.requestCount(), 2u);
  market.setStopAnswering(false);
  Recorder after;
  module->sendRequest(uiTextRequest(), recordInto(after));
  EXPECT_EQ(uiText(onlyCall(after)), MarketFixtures::kUIText);
}

TEST_F(EndToEnd, StalledServerTimesOutAndTheChannelReconnects) {
  startManager();
  ASSERT_TRUE(connect(1));
  market.setStopAnswering(true);
  Recorder first, second;
  module->sendRequest(uiTextRequest(), recordInto(first));
  module->sendRequest(uiTextRequest(), recordInto(second));
  ASSERT_TRUE(market.waitForReceived(kUIText, 2, 5.0));
  ASSERT_TRUE(clock->clock().advanceStepwise(6.9));
  EXPECT_EQ(first.size() + second.size(), 0u);
  clock->clock().advance(0.1);

  // The request whose time-out fires first is answered as timed out; the other one by its own
  // time-out or, once the channel switches, as a dropped request. Each exactly once.
  fnd::Value a = onlyCall(first);
  fnd::Value b = onlyCall(second);
  fnd::Value timedOut = a.intFor("code") == 99904 ? a : b;
  EXPECT_EQ(timedOut.intFor("code"), 99904);
  EXPECT_EQ(timedOut.stringFor("message"), "网络不给力,请求超时");
  EXPECT_EQ(timedOut.stringFor("reason"), "网络数据请求超时超时");
  const int64_t otherCode = (timedOut.sameAs(a) ? b : a).intFor("code");
  EXPECT_TRUE(otherCode == 99904 || otherCode == 99901) << otherCode;

  // One time-out of an ordinary interface makes the channel reconnect to its server.
  ASSERT_TRUE(connect(2));
  market.setStopAnswering(false);
  Recorder after;
  module->sendRequest(uiTextRequest(), recordInto(after));
  EXPECT_EQ(uiText(onlyCall(after)), MarketFixtures::kUIText);
}

TEST_F(EndToEnd, GarbageFromTheServerEndsInAnErrorAndRecovery) {
  startManager();
  ASSERT_TRUE(connect(1));
  market.setAnswerGarbage(true);
  Recorder bad;
  module->sendRequest(uiTextRequest(), recordInto(bad));
  ASSERT_TRUE(market.waitForReceived(kUIText, 1, 5.0));
  // Whatever the channel makes of the junk, the request ends with an error at the latest at its
  // time-out.
  test::waitUntil([] { return fnd::DispatchQueue::allIdle(); });
  clock->clock().advance(7.0);
  fnd::Value call = onlyCall(bad);
  EXPECT_TRUE(call.hasKey("code"));

  market.setAnswerGarbage(false);
  ASSERT_TRUE(connect(2));
  Recorder after;
  module->sendRequest(uiTextRequest(), recordInto(after));
  EXPECT_EQ(uiText(onlyCall(after)), MarketFixtures::kUIText);
}

TEST_F(EndToEnd, DispatchServerDownIsRetriedAndRequestsMeanwhileFailAtOnce) {
  dispatch.setFault(DispatchServer::Fault::Down);
  startManager();
  // The failure is reported on the main queue and a retry planned 1.0 s later.
  ASSERT_TRUE(test::waitUntil([&] { return !manager->yrkScheduleManagement().isGettingMarketAddress(); }));

  // No market server yet: a request is answered at once instead of waiting for ever.
  Recorder early;
  module->sendRequest(uiTextRequest(), recordInto(early));
  fnd::Value call = onlyCall(early);
  EXPECT_EQ(call.intFor("code"), 99901);

  dispatch.setFault(DispatchServer::Fault::None);
  clock->clock().advance(1.0);
  ASSERT_TRUE(connect(1));
  Recorder after;
  module->sendRequest(uiTextRequest(), recordInto(after));
  EXPECT_EQ(uiText(onlyCall(after)), MarketFixtures::kUIText);
}

}  // namespace EndToEnd_test
}  // namespace yrk
