#include "YRKManageServerModule.h"

#include <gtest/gtest.h>
#include <sys/socket.h>

#include <set>

#include "DLTestSupport.h"
#include "DispatchServer.h"
#include "Foundation/Clock.h"
#include "HttpServer.h"
#include "MRDPackageData1000.h"
#include "YRKAppContext.h"

namespace yrk {
namespace YRKManageServerModule_test {

using quillon::peers::DispatchServer;
using test::Recorder;

// Records every delegate call as {"op", "list", "delay", "onMain"}.
class RecordingDelegate : public YRKManageServerModuleDelegate {
 public:
  void manageServerModuleGetMarketServerInfoServerArray(YRKManageServerModule&, const fnd::Value& list) override {
    record("market", list);
  }
  void manageServerModuleGetMarketServerInfoDispatchServerArray(YRKManageServerModule&, const fnd::Value& list) override {
    record("dispatch", list);
  }
  void manageServerModuleRequestServerDataAgain(YRKManageServerModule&, double delay) override {
    record("again", fnd::Value(), delay);
  }
  void manageServerModuleGetTradeServerInfo(YRKManageServerModule&, const fnd::Value& list) override {
    record("trade", list);
  }
  fnd::Value find(const std::string& op) const {
    for (const auto& call : calls.items())
      if (call.stringFor("op") == op) return call;
    return fnd::Value();
  }
  Recorder calls;

 private:
  void record(const char* op, const fnd::Value& list, double delay = 0) {
    calls.add(fnd::Value::dictionary(
        {{"op", op}, {"list", list}, {"delay", delay}, {"onMain", fnd::RunLoop::main().isCurrent()}}));
  }
};

fnd::Value entry(const std::string& host, int64_t port) { return fnd::Value::dictionary({{"host", host}, {"port", port}}); }

class YRKManageServerModuleTest : public ::testing::Test {
 protected:
  void SetUp() override {
    module = YRKManageServerModule::create();
    delegate = std::make_shared<RecordingDelegate>();
    module->setDelegate(delegate);
    module->setIsMarket(true);
    module->setVersion("1.0.0");
    module->setChannelId("CH-1");
    module->setDeviceType("26");
  }
  void TearDown() override {
    module.reset();
    test::waitUntil([] { return fnd::DispatchQueue::allIdle(); });
  }

  std::shared_ptr<YRKManageServerModule> module;
  std::shared_ptr<RecordingDelegate> delegate;
};

TEST_F(YRKManageServerModuleTest, RequestPacketIsOneType1000MarketPacketWithTag123) {
  fnd::Bytes packet =
      YRKManageServerModule::makeRequestDataOfMarketInterface1000DeviceIDDeviceTypeSvrlist("1.0", "AB", "26", {1});
  const fnd::Bytes expected = {
      123, 0xE8, 0x03, 0x00, 0x00, 21, 0x00,       // tag, type 1000, attrs 0, body length 21
      3,   0,    '1',  '.',  '0',                  // version
      2,   0,    'A',  'B',                        // device id
      2,   0,    '2',  '6',                        // device type
      0,   0,                                      // payment-user and operators flags
      1,   0,    1,    0,    0,    0,              // one server kind: 1
  };
  EXPECT_EQ(packet, expected);
  // Without server kinds the count is left out.
  EXPECT_EQ(YRKManageServerModule::makeRequestDataOfMarketInterface1000DeviceIDDeviceTypePaymentUserFlagOperatorsFlagSvrlist(
                "", "", "", 1, 2, {})
                .size(),
            7u + 2 + 2 + 2 + 2);
}

TEST_F(YRKManageServerModuleTest, AnswerOfTheDispatchServerBecomesServerLists) {
  DispatchServer dispatch;
  ASSERT_TRUE(dispatch.start());
  auto answer = dispatch.answer();
  answer.marketServers = {"127.0.0.1:7001", "127.0.0.1:7002:extra", "broken"};
  answer.tradeServers = {"127.0.0.1:8001"};
  answer.scheduleServers = {"127.0.0.1:9001", "127.0.0.1:9002:extra"};
  dispatch.setAnswer(answer);

  module->setIsGettingMarketAddress(true);
  module->requestMarketServerData(fnd::Value::array({dispatch.serverEntry()}));
  EXPECT_EQ(module->addressIndex(), 0);
  ASSERT_TRUE(delegate->calls.waitForCount(3));
  EXPECT_FALSE(module->isGettingMarketAddress());

  fnd::Value market = delegate->find("market");
  EXPECT_EQ(market["list"], fnd::Value::array({entry("127.0.0.1", 7001)}));  // three parts: dropped
  EXPECT_FALSE(market.boolFor("onMain"));
  fnd::Value dispatchList = delegate->find("dispatch");
  // The dispatch list keeps entries of two or more parts, its ports numbers like every list's.
  EXPECT_EQ(dispatchList["list"], fnd::Value::array({entry("127.0.0.1", 9001), entry("127.0.0.1", 9002)}));
  fnd::Value trade = delegate->find("trade");
  EXPECT_EQ(trade["list"], fnd::Value::array({entry("127.0.0.1", 8001)}));
  EXPECT_TRUE(trade.boolFor("onMain"));

  auto stored = std::dynamic_pointer_cast<MRDPackageData1000>(YRKAppContext::sharedInstance().schdInfo());
  ASSERT_TRUE(stored);
  EXPECT_EQ(stored->noticeText(), answer.noticeText);
  EXPECT_GT(YRKAppContext::sharedInstance().serverModuleSuccessTime(), 0.0);

  auto requests = dispatch.requests();
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_TRUE(requests[0].wellFormed);
  EXPECT_EQ(requests[0].tag, 123);
  EXPECT_EQ(requests[0].version, "1.0.0");
  EXPECT_EQ(requests[0].deviceId, "CH-1");
  EXPECT_EQ(requests[0].deviceType, "26");
  EXPECT_EQ(requests[0].serverKinds, std::vector<int32_t>{1});
}

TEST_F(YRKManageServerModuleTest, FailuresAskForARetryAfterTheirDelay) {
  struct Case {
    DispatchServer::Fault fault;
    double delay;
  };
  for (const Case& c : {Case{DispatchServer::Fault::Down, 1.0}, Case{DispatchServer::Fault::HttpError, 1.0},
                        Case{DispatchServer::Fault::ShortAnswer, 6.0}}) {
    SCOPED_TRACE(static_cast<int>(c.fault));
    DispatchServer dispatch;
    ASSERT_TRUE(dispatch.start());
    dispatch.setFault(c.fault);
    delegate->calls.clear();
    module->setIsGettingMarketAddress(true);
    module->requestMarketServerData(fnd::Value::array({dispatch.serverEntry()}));
    ASSERT_TRUE(delegate->calls.waitForCount(1));
    EXPECT_EQ(delegate->calls.at(0).stringFor("op"), "again");
    EXPECT_EQ(delegate->calls.at(0).doubleFor("delay"), c.delay);
    EXPECT_FALSE(module->isGettingMarketAddress());
  }
  // Nobody listening at all.
  uint16_t closedPort;
  {
    DispatchServer gone;
    ASSERT_TRUE(gone.start());
    closedPort = gone.port();
  }
  delegate->calls.clear();
  module->requestMarketServerData(fnd::Value::array({entry("127.0.0.1", closedPort)}));
  ASSERT_TRUE(delegate->calls.waitForCount(1));
  EXPECT_EQ(delegate->calls.at(0).doubleFor("delay"), 1.0);
}

TEST_F(YRKManageServerModuleTest, AnAnswerOfSixBytesIsParsedIntoEmptyLists) {
  module->parserMRDPackageData1000(fnd::Bytes{123, 0xE8, 0x03, 0, 0, 0});
  ASSERT_TRUE(delegate->calls.waitForCount(2));
  EXPECT_EQ(delegate->find("market")["list"], fnd::Value::array());
  EXPECT_EQ(delegate->find("trade")["list"], fnd::Value::array());
  EXPECT_TRUE(delegate->find("dispatch").isAbsent());
}

// Answers nothing: reads the request and waits for the client to give up.
class SilentServer {
 public:
  SilentServer() {
    listener_.start(0, [](int fd) {
      char buf[512];
      while (::recv(fd, buf, sizeof buf, 0) > 0) {
      }
    });
  }
  fnd::Value entryValue() const { return entry("127.0.0.1", listener_.port()); }

 private:
  quillon::peers::LoopbackListener listener_;
};

TEST_F(YRKManageServerModuleTest, ASilentDispatchServerTimesOutOnTheClock) {
  fnd::ScopedVirtualClock clock;
  SilentServer silent;
  module->requestMarketServerData(fnd::Value::array({silent.entryValue()}));
  ASSERT_TRUE(test::waitUntil([&] { return module->asyncHttpRequest().operationCount() == 1; }));
  ASSERT_TRUE(clock->advanceStepwise(9.9));
  EXPECT_EQ(delegate->calls.size(), 0u);
  clock->advance(0.1);
  ASSERT_TRUE(delegate->calls.waitForCount(1));
  EXPECT_EQ(delegate->calls.at(0).doubleFor("delay"), 1.0);
}

TEST_F(YRKManageServerModuleTest, CancellingIsSilent) {
  fnd::ScopedVirtualClock clock;
  SilentServer silent;
  module->setIsGettingMarketAddress(true);
  module->requestMarketServerData(fnd::Value::array({silent.entryValue()}));
  fnd::NotificationCenter::defaultCenter().post(fnd::UIApplicationDidEnterBackgroundNotification);
  EXPECT_FALSE(module->isGettingMarketAddress());
  EXPECT_EQ(module->asyncHttpRequest().operationCount(), 0u);
  // Well past the request's time-out: nothing was left to report.
  ASSERT_TRUE(clock->advanceStepwise(30.0));
  EXPECT_EQ(delegate->calls.size(), 0u);
}

// Records the URL instead of sending.
class UrlRecordingModule : public YRKManageServerModule {
 public:
  void sendRequest(const std::string& url, const fnd::Bytes&) override { urls.push_back(url); }
  std::vector<std::string> urls;
};

TEST(YRKManageServerModulePick, PicksAnEntryAtRandomAndUsesTheLow16BitsOfItsPort) {
  auto module = std::make_shared<UrlRecordingModule>();
  fnd::Value list = fnd::Value::array({entry("127.0.0.1", 9001), entry("127.0.0.2", 9002), entry("127.0.0.3", 70001)});
  std::set<int64_t> picked;
  for (int i = 0; i < 60; ++i) {
    module->requestMarketServerData(list);
    const int64_t index = module->addressIndex();
    ASSERT_GE(index, 0);
    ASSERT_LT(index, 3);
    picked.insert(index);
    const char* expected[] = {"http://127.0.0.1:9001", "http://127.0.0.2:9002", "http://127.0.0.3:4465"};
    EXPECT_EQ(module->urls.back(), expected[index]);
  }
  EXPECT_EQ(picked.size(), 3u);
  module->requestMarketServerData(fnd::Value::array());
  EXPECT_EQ(module->urls.size(), 60u);
}

}  // namespace YRKManageServerModule_test
}  // namespace yrk
