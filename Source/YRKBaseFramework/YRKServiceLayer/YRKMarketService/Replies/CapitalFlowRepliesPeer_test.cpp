// Level-2 indicator, capital-flow and big-order requests through the real market channel to the
// simulated exchange on loopback: the parsed replies agree with the exchange's order model.
#include "ReplyTestSupport.h"
#include "MRDPackageData2918.h"
#include "MRDPackageData2920.h"
#include "MRDPackageData2930.h"
#include "MRDPackageData2931.h"
#include "MRDPackageData2932.h"
#include "MarketServer.h"
#include "SimExchange.h"
#include "SimExchangeCapitalFlow.h"
#include "YRKCapitalFlowReplyClasses.h"
#include "YRKMarketDataInterface+CapitalFlow.h"
#include "YRKMarketDataManagement.h"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <string>

namespace CapitalFlowRepliesPeer_test {

using fnd::Value;
using quillon::peers::MarketServer;
using quillon::peers::SimExchange;
using quillon::peers::SimExchangeCapitalFlow;
using namespace yrk;
namespace C = yrk::YRKMarketDataInterfaceCapitalFlow;

// Runs each test over its own connection against one share and one index. `at` is fixed at 14:20
// on a trading day, and the paging tests depend on enough big orders having built up by then.
class CapitalFlowRepliesPeer : public ::testing::Test, protected test::ReplyPeer {
 protected:
  static constexpr const char* kStock = "SH600100";
  static constexpr const char* kIndex = "SZ399006";

  void SetUp() override {
    registerCapitalFlowReplyClasses(fnd::ClassRegistry::shared());
    at = SimExchange::beijingTime(2024, 3, 13, 14, 20);
    SimExchangeCapitalFlow::install(server, exchange, clock());
    ASSERT_TRUE(connect("capital-flow-peer-test"));
  }
  void TearDown() override { disconnect(); }

};

TEST_F(CapitalFlowRepliesPeer, DailySeriesMatchTheExchange) {
  // The model is asked with the same 0 and 20 as the three requests below, so the series can be
  // compared point by point.
  const auto days = SimExchangeCapitalFlow::days(*exchange, kStock, 0, 20, at);
  ASSERT_EQ(days.size(), 20u);
  auto ddx = ask<MRDPackageData2918>(C::makeRequestLevel2DDXInfo(kStock, 0, 20, 1, true));
  auto ddy = ask<MRDPackageData2919>(C::makeRequestLevel2DDYInfo(kStock, 0, 20, 2, true));
  auto ddz = ask<MRDPackageData2920>(C::makeRequestLevel2DDZInfo(kStock, 0, 20, 3, true));
  ASSERT_TRUE(ddx && ddy && ddz);
  ASSERT_EQ(ddx->points().size(), 20u);
  ASSERT_EQ(ddy->points().size(), 20u);
  ASSERT_EQ(ddz->points().size(), 20u);
  for (size_t i = 0; i < 20; ++i) {
    SCOPED_TRACE(days[i].date);
    EXPECT_EQ(ddx->points()[i]->date(), days[i].date);
    EXPECT_EQ(ddx->points()[i]->val1(), days[i].flow.ddx());
    EXPECT_EQ(ddy->points()[i]->val1(), days[i].flow.ddy());
    EXPECT_EQ(ddz->points()[i]->date(), days[i].date);
    EXPECT_EQ(ddz->points()[i]->val1(), days[i].flow.ddz());
    // Only the ddz points carry a second value, the width, besides the indicator itself.
    EXPECT_EQ(ddz->points()[i]->val2(), days[i].flow.ddzWidth());
  }
  // Points run from oldest to newest, and the last is the day of `at`, so the unfinished trading
  // day is part of the series.
  EXPECT_EQ(ddx->points().back()->date(), 20240313);
}

TEST_F(CapitalFlowRepliesPeer, CapitalSummaryAgreesWithTheDaysAmount) {
  const auto flow = SimExchangeCapitalFlow::flow(*exchange, kStock, at);
  const auto quote = exchange->quote(kStock, at);
  ASSERT_TRUE(quote);
  auto r = ask<MRDPackageData2930>(C::makeRequestCapitalInfo(kStock, 4, true));
  ASSERT_TRUE(r);
  EXPECT_EQ(r->buycount(), flow.orders(0));
  EXPECT_EQ(r->sellcount(), flow.orders(1));
  // The total must equal the sum of its four size classes, which would reveal a class read from a
  // neighbouring field even if the total itself is right.
  EXPECT_EQ(r->buycount(), r->bigbig_buy() + r->big_buy() + r->mid_buy() + r->little_buy());
  EXPECT_EQ(r->sellcount(), r->bigbig_sell() + r->big_sell() + r->mid_sell() + r->little_sell());
  // Averages are whole currency units: count x average falls short of the amount by less than a
  // unit per order.
  const int64_t counted = int64_t{r->buycount()} * r->buyave() + int64_t{r->sellcount()} * r->sellave();
  // For example, 3 orders worth 100 average 33 and count as 99, not above 100; adding one unit per
  // order gives 102, which must exceed it. The two checks thus bracket the rounding loss.
  EXPECT_LE(counted, quote->amount);
  EXPECT_GT(counted + r->buycount() + r->sellcount(), quote->amount);
  EXPECT_EQ(r->ddx(), flow.ddx());
  // dc is a net order count: buys minus sells in the two largest classes, leaving out mid and
  // little.
  EXPECT_EQ(r->dc(), r->bigbig_buy() + r->big_buy() - r->bigbig_sell() - r->big_sell());
}

TEST_F(CapitalFlowRepliesPeer, StockBigOrdersComeNewestFirst) {
  auto all = SimExchangeCapitalFlow::bigOrders(*exchange, kStock, at);
  ASSERT_GT(all.size(), 40u);
  const auto flow = SimExchangeCapitalFlow::flow(*exchange, kStock, at);
  // Both types are read through MRDPackageData2931, so the 2976 reply must be usable as one;
  // className() then tells which class was really created.
  for (int16_t type : {2931, 2976}) {
    SCOPED_TRACE(type);
    auto r = ask<MRDPackageData2931>(
        C::makeRequestStockBigOrderDetail(kStock, 0, C::kStockBigOrderPageSize, type, 5, true));
    ASSERT_TRUE(r);
    EXPECT_EQ(r->className(), "MRDPackageData" + std::to_string(type));
    // The first index of count is the size class, from 0 for small to 3 for the largest, and the
    // second is the side, 0 for buy and 1 for sell.
    EXPECT_EQ(r->buyBigAmount(), flow.count[2][0]);
    EXPECT_EQ(r->agencySellAmount(), flow.count[3][1]);
    EXPECT_EQ(r->buySuperBigPct(), flow.share(3, 0));
    // Here the id is the position of the oldest order on the page: with 100 orders the page holds
    // positions 99 down to 70, and the id is 70.
    EXPECT_EQ(r->firstRecodeId(), static_cast<int16_t>(all.size() - 30));
    const auto orders = r->orders();
    ASSERT_EQ(orders.size(), 30u);
    for (size_t i = 0; i < 30; ++i) {
      // `all` runs from oldest to newest, so it is read from its end: i = 0 is the latest order.
      const auto& want = all[all.size() - 1 - i];
      EXPECT_EQ(orders[i]->tradeType(), want.kind) << i;
      // The reply's time lacks the last two digits of the model's: 93045 would arrive as 930.
      EXPECT_EQ(orders[i]->date(), want.time / 100) << i;
      EXPECT_EQ(orders[i]->volume(), want.volume) << i;
    }
  }
  // One order is enough for this request because only the summary is checked, and its counts cover
  // the day so far, not just the page.
  auto extended = ask<MRDPackageData2976>(C::makeRequestBigOrderDetail(2976, kStock, 0, 1, 6, true));
  ASSERT_TRUE(extended);
  EXPECT_EQ(extended->buySmallAmount(), flow.count[0][0]);
  EXPECT_EQ(extended->sellMidAmount(), flow.count[1][1]);
}

TEST_F(CapitalFlowRepliesPeer, IndexBigOrdersPageBackFromTheLatest) {
  const auto all = SimExchangeCapitalFlow::bigOrders(*exchange, kIndex, at);
  ASSERT_GT(all.size(), 30u);
  for (int16_t type : {2932, 2977}) {
    SCOPED_TRACE(type);
    auto r = ask<MRDPackageData2932>(C::makeRequestIndexBigOrderDetail(kIndex, 10, 20, type, 7, true));
    ASSERT_TRUE(r);
    const auto orders = r->orders();
    ASSERT_EQ(orders.size(), 20u);
    // Skipping the 10 latest of 100 orders puts the page at positions 89 down to 70. Having more
    // than 30 orders keeps newest - i from going below zero.
    const size_t newest = all.size() - 1 - 10;
    // Unlike in the share replies, the id names the newest order on the page, not the oldest.
    EXPECT_EQ(r->firstRecodeId(), static_cast<int16_t>(newest));
    for (size_t i = 0; i < 20; ++i) {
      const auto& want = all[newest - i];
      EXPECT_EQ(orders[i]->stockCode(), want.code) << i;
      EXPECT_EQ(orders[i]->stockName(), want.name) << i;
      EXPECT_EQ(orders[i]->tradeType(), want.kind) << i;
      EXPECT_EQ(orders[i]->time(), want.time / 100) << i;
      EXPECT_EQ(orders[i]->referenceVolume(), want.volume) << i;
      // rfind with position 0 can match only at the start, so this is a prefix test: the orders
      // listed for the index belong to shares whose codes begin with SZ300, not to the index
      // itself.
      EXPECT_EQ(orders[i]->stockCode().rfind("SZ300", 0), 0u) << i;
    }
  }
}

}  // namespace CapitalFlowRepliesPeer_test
