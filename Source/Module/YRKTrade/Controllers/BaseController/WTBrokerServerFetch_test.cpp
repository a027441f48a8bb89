// The broker server choice through the brokers' dispatch servers: the device's network operator
// first, 15 s per server, failures and empty answers handing on at once, each server once.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "DispatchServer.h"
#include "UIViewController+HUD.h"
#include "WTBrokerServerFetch.h"
#include "WTViewBaseController.h"
#include "testing/TradeTabTestSupport.h"

namespace yrk::wt_broker_server_fetch_test {

using quillon::peers::DispatchServer;
using trade_test::kBroker;

class WTBrokerServerFetchTest : public trade_test::TradeTabTest {
 protected:
  void SetUp() override {
    TradeTabTest::SetUp();
    if (HasFatalFailure()) return;
    setDeviceOperator(3);
    for (auto* extra : {&silent, &empty}) ASSERT_TRUE(extra->start());
    silent.setFault(DispatchServer::Fault::Silent);
    empty.setFault(DispatchServer::Fault::EmptyTradeList);
    fetch = WTBrokerServerFetch::create({[this](const std::shared_ptr<YRKSecurityListItem>& b) { found.push_back(b); },
                                         [this] { ++emptyAnswers; }, [this] { ++exhausted; }});
  }
  void TearDown() override {
    if (fetch) fetch->cancel();
    fetch.reset();
    silent.setFault(DispatchServer::Fault::None);
    silent.stop();
    empty.stop();
    TradeTabTest::TearDown();
  }

  // A dispatch address of `server` on network operator `op`.
  static std::shared_ptr<YRKSecurityAddressItem> on(const DispatchServer& server, int8_t op) {
    return trade_test::address("127.0.0.1", static_cast<int16_t>(server.port()), op, 2);
  }
  int64_t start(const WTUserManagement::AddressList& servers) {
    return fetch->start(kBroker, servers, {tradeaccounts_test::property(5, 1)});
  }

  DispatchServer silent, empty;
  std::shared_ptr<WTBrokerServerFetch> fetch;
  std::vector<std::shared_ptr<YRKSecurityListItem>> found;
  int emptyAnswers = 0;
  int exhausted = 0;
};

TEST_F(WTBrokerServerFetchTest, TheDevicesOperatorIsAskedFirstAndItsAnswerSaved) {
  // The other operator's server is down; it is never reached.
  EXPECT_EQ(start({on(peers.downDispatch(), 1), on(peers.dispatch(), 3)}), 30);
  ASSERT_TRUE(until([&] { return !found.empty(); }, 5));
  EXPECT_EQ(peers.downDispatch().requestCount(), 0u);
  EXPECT_EQ(found.front()->name(), kBroker);
  ASSERT_EQ(found.front()->wtAddressList().size(), 1u);
  EXPECT_EQ(static_cast<uint16_t>(found.front()->wtAddressList().front()->port()), peers.port());
  const auto saved = WTUserManagement::tradeLoginWTAddress(kBroker);
  ASSERT_EQ(saved.size(), 1u);
  EXPECT_EQ(static_cast<uint16_t>(saved.front()->port()), peers.port());
  EXPECT_EQ(exhausted, 0);
}

TEST_F(WTBrokerServerFetchTest, AServerSilentForFifteenSecondsGivesWayToTheNext) {
  // The servers' answers come in real time, while the clock that times the attempts stands still.
  auto arrives = [](const std::function<bool()>& condition) { return fnd::RunLoop::main().runUntil(condition, 30); };
  start({on(silent, 3), on(peers.dispatch(), 1)});
  ASSERT_TRUE(arrives([&] { return silent.requestCount() == 1; }));
  pass(WTBrokerServerFetch::kAttemptSeconds - 1);
  EXPECT_TRUE(found.empty());
  EXPECT_EQ(peers.dispatch().requestCount(), 0u);
  pass(1.5);
  ASSERT_TRUE(arrives([&] { return !found.empty(); }));
  EXPECT_EQ(peers.dispatch().requestCount(), 1u);
}

TEST_F(WTBrokerServerFetchTest, FailuresAndEmptyAnswersHandOnAndEachServerIsAskedOnce) {
  start({on(empty, 3), on(peers.downDispatch(), 3), on(peers.dispatch(), 1)});
  ASSERT_TRUE(until([&] { return !found.empty(); }, 5));
  EXPECT_EQ(empty.requestCount(), 1u);
  EXPECT_EQ(emptyAnswers, 1);
  EXPECT_EQ(peers.dispatch().requestCount(), 1u);

  // Only servers without an answer: told once, then nothing more is asked.
  found.clear();
  start({on(empty, 3), on(peers.downDispatch(), 1)});
  ASSERT_TRUE(until([&] { return exhausted == 1; }, 5));
  pass(2 * WTBrokerServerFetch::kAttemptSeconds);
  EXPECT_EQ(exhausted, 1);
  EXPECT_TRUE(found.empty());
  EXPECT_EQ(empty.requestCount(), 2u);
}

// A broker whose list names its trade servers needs no dispatch server; one with stored trade
// servers needs nothing.
TEST_F(WTBrokerServerFetchTest, APageAsksTheDispatchServersOnlyWhenNoTradeServerIsKnown) {
  saveLoopbackBrokers();
  auto page = showNew<WTViewBaseController>();
  // The list's own trade servers are saved at once.
  page->isAddressListEmpty(trade_test::kConcentrated);
  EXPECT_FALSE(WTVerifyCellPhone::securityCompanyServerList(trade_test::kConcentrated).empty());
  EXPECT_EQ(peers.dispatch().requestCount(), 0u);

  EXPECT_TRUE(page->isAddressListEmpty(kBroker));
  ASSERT_TRUE(until([&] { return !WTVerifyCellPhone::securityCompanyServerList(kBroker).empty(); }, 5));
  EXPECT_EQ(peers.dispatch().requestCount(), 1u);
  EXPECT_FALSE(page->isAddressListEmpty(kBroker));
  EXPECT_EQ(peers.dispatch().requestCount(), 1u);
}

// A page on screen waits for the fetch under its progress display, 15 s a dispatch server; a
// broker that is not in the list starts nothing.
TEST_F(WTBrokerServerFetchTest, APageOnScreenWaitsUnderItsProgressDisplayFifteenSecondsAServer) {
  saveLoopbackBrokers();
  auto page = showNew<WTViewBaseController>();
  page->requestSecurityServerDataByName("无此券商");
  pass(0.5);
  EXPECT_FALSE(UIViewController_HUD::showing(*page));
  EXPECT_TRUE(page->serverFetch()->currentName().empty());

  // The display shows on the main queue's next turn, ahead of any answer.
  page->requestSecurityServerDataByName(kBroker);
  EXPECT_TRUE(until([&] { return UIViewController_HUD::showing(*page); }, 1));
  EXPECT_EQ(UIViewController_HUD::timeOutVal(*page), 2 * WTBrokerServerFetch::kAttemptSeconds);
  EXPECT_EQ(page->currentName(), kBroker);
  ASSERT_TRUE(until([&] { return !WTVerifyCellPhone::securityCompanyServerList(kBroker).empty(); }, 5));
  EXPECT_TRUE(until([&] { return !UIViewController_HUD::showing(*page); }, 1));
}

}  // namespace yrk::wt_broker_server_fetch_test
