// Quote, minute-line and K-line requests through the real market channel to the simulated
// exchange on loopback: the parsed replies agree with the exchange's own model.
#include "ReplyTestSupport.h"
#include "MRDPackageData2939.h"
#include "MRDPackageData2940.h"
#include "MRDPackageData2942.h"
#include "MRDPackageData2944.h"
#include "MarketServer.h"
#include "SimExchange.h"
#include "SimExchangeServer.h"
#include "YRKMarketDataInterface+Quote.h"
#include "YRKMarketDataManagement.h"
#include "YRKQuoteReplyClasses.h"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <string>

namespace QuoteRepliesPeer_test {

using fnd::Value;
using quillon::peers::MarketServer;
using quillon::peers::SimExchange;
using quillon::peers::SimExchangeServer;
using namespace yrk;
namespace Q = yrk::YRKMarketDataInterfaceQuote;

// Fixture that runs each test over a live loopback connection. The server, the exchange model, the
// time and the ask() call come from ReplyPeer; SetUp adds the reply classes and picks a stock.
// Expected values are read from the same model the server answers from, at the same moment `at`.
class QuoteRepliesPeer : public ::testing::Test, protected test::ReplyPeer {
 protected:
  void SetUp() override {
    // The reply classes must be in the shared registry before the first request is sent, as
    // replies are created by class name.
    registerQuoteReplyClasses(fnd::ClassRegistry::shared());
    // A fixed moment in the afternoon session keeps the results independent of the real clock. The
    // two morning hours alone give more than the 100 minutes that the minute-line test demands.
    at = SimExchange::beijingTime(2024, 3, 5, 14, 0);
    // The exchange is installed before connecting, so it can answer from the client's first packet
    // on.
    SimExchangeServer::install(server, exchange, clock());
    ASSERT_TRUE(connect("quote-peer-test"));
    code = test::firstSecurity(*exchange, quillon::peers::kSimStock);
    ASSERT_FALSE(code.empty());
  }
  // gtest calls TearDown even after a fatal failure in SetUp, so disconnect() also runs when
  // connect() did not succeed.
  void TearDown() override { disconnect(); }

  std::string code;
};

TEST_F(QuoteRepliesPeer, QuoteAndOrderBookMatchTheExchange) {
  const auto quote = exchange->quote(code, at);
  ASSERT_TRUE(quote);
  const auto* sec = exchange->security(code);

  auto stat = ask<MRDPackageData2939>(Q::makeRequestSecurityStaticData(code, 1, true));
  ASSERT_TRUE(stat);
  EXPECT_EQ(stat->code(), code);
  EXPECT_EQ(stat->name(), sec->name);
  EXPECT_EQ(stat->decimal(), sec->decimal);
  // For a stock the reference price is the previous close; kinds that carry a settlement report
  // that instead.
  EXPECT_EQ(stat->closeprice(), quote->prevClose);
  EXPECT_EQ(stat->upStopPrice(), quote->limitUp);
  EXPECT_EQ(stat->downStopPrice(), quote->limitDown);
  EXPECT_EQ(stat->eachNumber(), sec->lotSize);

  auto dyn = ask<MRDPackageData2940>(Q::makeRequestSecurityDynamicData(code, 2, true));
  ASSERT_TRUE(dyn);
  EXPECT_EQ(dyn->newprice(), quote->last);
  EXPECT_EQ(dyn->highprice(), quote->high);
  EXPECT_EQ(dyn->lowprice(), quote->low);
  EXPECT_EQ(dyn->volume(), quote->volume);
  // Amounts travel in units of 10,000.
  EXPECT_EQ(dyn->amount(), quote->amount / 10000);
  // An amount below 10,000 would divide down to 0 and match a field that was never filled, so a
  // positive value is required as well.
  EXPECT_GT(dyn->amount(), 0);
  const auto book = exchange->orderBook(code, at, 5);
  // Both sizes are asserted before front() and back(), which are undefined on an empty list.
  ASSERT_EQ(dyn->sellData().size(), 5u);
  ASSERT_EQ(dyn->buyData().size(), 5u);
  // Asks farthest first, bids best first.
  EXPECT_EQ(dyn->sellData().back()->price(), book.asks[0].price);
  // Index 0 of the model is the best price on both sides. The reply lists asks in reverse, so its
  // first ask is the model's index 4, while bids keep the model's order.
  EXPECT_EQ(dyn->sellData().front()->price(), book.asks[4].price);
  EXPECT_EQ(dyn->buyData().front()->price(), book.bids[0].price);
  EXPECT_EQ(dyn->buyData().back()->price(), book.bids[4].price);
}

TEST_F(QuoteRepliesPeer, CompressedMinuteLineAndDayBarsMatchTheExchange) {
  auto minutes = ask<MRDPackageData2942>(Q::makeRequestMinuteLineData(code, 0, 3, true));
  ASSERT_TRUE(minutes);
  const auto want = exchange->minuteLine(code, at);
  ASSERT_GT(want.size(), 100u);  // the afternoon of a trading day
  // This is the length of the whole trading day, not the number of minutes so far, so at 14:00 it
  // exceeds the number of records.
  EXPECT_EQ(minutes->totalNum(), exchange->minutePoints(code));
  ASSERT_EQ(minutes->minuteLineInfo().size(), want.size());
  for (size_t i = 0; i < want.size(); ++i) {
    EXPECT_EQ(minutes->minuteLineInfo()[i].time(), want[i].time) << i;
    EXPECT_EQ(minutes->minuteLineInfo()[i].price(), want[i].price) << i;
    EXPECT_EQ(minutes->minuteLineInfo()[i].ave(), want[i].average) << i;
    // The day's volume up to the minute; the chart takes each minute's volume as the step.
    const int32_t total = minutes->minuteLineInfo()[i].totalVol();
    EXPECT_EQ(total, want[i].totalVolume) << i;
    // The first minute has no predecessor, so its step is the whole total: totals of 50 and 60
    // mean steps of 50 and 10.
    EXPECT_EQ(total - (i > 0 ? minutes->minuteLineInfo()[i - 1].totalVol() : 0), want[i].volume) << i;
  }

  auto bars = ask<MRDPackageData2944>(Q::makeRequestKLineData(code, Q::kKLineDay, 0, 30, 0, 4, true));
  ASSERT_TRUE(bars);
  const auto wantBars = exchange->klines(code, Q::kKLineDay, 30, at);
  // The model's own count is checked first, so two equally short or empty lists cannot pass as a
  // match.
  ASSERT_EQ(wantBars.size(), 30u);
  ASSERT_EQ(bars->klines().size(), wantBars.size());
  for (size_t i = 0; i < wantBars.size(); ++i) {
    EXPECT_EQ(bars->klines()[i].time(), wantBars[i].time) << i;
    EXPECT_EQ(bars->klines()[i].openprice(), wantBars[i].open) << i;
    EXPECT_EQ(bars->klines()[i].highprice(), wantBars[i].high) << i;
    EXPECT_EQ(bars->klines()[i].lowprice(), wantBars[i].low) << i;
    EXPECT_EQ(bars->klines()[i].closeprice(), wantBars[i].close) << i;
    EXPECT_EQ(bars->klines()[i].amount(), wantBars[i].amount / 10000) << i;
  }
}

}  // namespace QuoteRepliesPeer_test
