// The quote figures the stock page derives from the simulated exchange's replies are a real
// market's: market and circulation value, turnover rate, amount, average price and volume ratio
// of a few securities of each kind, from the detail models made of the replies as the pages make
// them (2939, 2940 and, for an index, 2206), and day volumes that differ from day to day.
#include "YRKDrawingItemModel+Creation.h"

#include "MRDPackageData2206.h"
#include "MRDPackageData2939.h"
#include "MRDPackageData2940.h"
#include "NumberFormat.h"
#include "ReplyTestSupport.h"
#include "SimExchange.h"
#include "SimExchangeMarket.h"
#include "YRKMarketDataInterface+Quote.h"
#include "testing/ModelCreationPeerReplies.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

namespace QuoteFiguresPeer_test {

using namespace yrk;
using quillon::peers::SimExchange;
namespace Q = yrk::YRKMarketDataInterfaceQuote;

class QuoteFiguresPeer : public ::testing::Test, protected test::ReplyPeer {
 protected:
  void SetUp() override {
    at = SimExchange::beijingTime(2024, 3, 5, 15, 0);  // a whole trading day
    market = quillon::peers::installWholeExchange(server, exchange, clock());
    ASSERT_TRUE(connect("quote-figures-peer-test"));
  }
  void TearDown() override { disconnect(); }

  quillon::peers::SimExchangeMarket market;
};

struct Range {
  double low, high;
};

::testing::AssertionResult within(const char* what, double value, Range r) {
  if (value >= r.low && value <= r.high) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << what << " " << value << " outside [" << r.low << ", " << r.high << "]";
}

TEST_F(QuoteFiguresPeer, DetailFiguresOfEachKindAreAMarketsFigures) {
  // Market values in 亿 (the detail model's values are in units of 10,000), turnover rate in
  // percent, the day's amount in 亿.
  struct Case {
    const char* what;
    const char* code;
    Range marketValue;
    Range turnoverRate;
    Range amount;
  };
  const Case cases[] = {
      {"bank", "SH600101", {600, 3000}, {0.05, 15}, {0.5, 150}},
      {"chip maker", "SZ300600", {500, 5000}, {0.05, 15}, {0.5, 200}},
      {"small drug maker", "SZ300401", {50, 500}, {0.05, 15}, {0.1, 50}},
      {"listed fund", "SH510100", {50, 300}, {0.05, 15}, {0.05, 50}},
      {"graded fund", "SZ150101", {20, 100}, {0.05, 15}, {0.02, 20}},
      {"Hong Kong share", "HK00200", {500, 3000}, {0.05, 15}, {0.5, 150}},
      {"US share", "NYBLMF", {500, 5000}, {0.05, 15}, {0.5, 200}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const auto stat = ask<MRDPackageData2939>(Q::makeRequestSecurityStaticData(c.code, 1, true));
    const auto dyn = ask<MRDPackageData2940>(Q::makeRequestSecurityDynamicData(c.code, 1, true));
    ASSERT_TRUE(stat && dyn);
    const auto d = YRKDrawingStockDetailModelCreation::modelWithStaticDataDynamicData(stat.get(), dyn.get());
    ASSERT_TRUE(d);
    const quillon::peers::SimSecurity& sec = *exchange->security(c.code);
    // 流通股 and 总股本 are the security's shares.
    EXPECT_EQ(d->circulationVolume() * d->volumeUnit(), sec.circulatedShares());
    EXPECT_EQ(d->totalVolume() * d->volumeUnit(), sec.totalShares());
    // 总市值 and 流通值: shares × price.
    EXPECT_NEAR(double(d->total()), double(sec.totalShares()) * d->price() / 1e4, double(d->total()) * 0.01 + 1);
    EXPECT_TRUE(within("market value", double(d->total()) / 1e4, c.marketValue));
    EXPECT_LE(d->circulation(), d->total());
    EXPECT_TRUE(within("turnover rate", d->volume() * 100.0 / double(d->circulationVolume()), c.turnoverRate));
    EXPECT_TRUE(within("amount", d->turnover() / 1e4, c.amount));
    // 均价: the day's amount over its shares, between the day's extremes.
    EXPECT_GE(d->average(), d->low());
    EXPECT_LE(d->average(), d->high());
    EXPECT_NEAR(d->turnover() * 1e4 / (double(d->volume()) * d->volumeUnit()), d->average(), d->average() * 0.02);
    EXPECT_TRUE(within("volume ratio", d->ratio(), {0.2, 5}));
  }

  // The bank of 17.5 billion shares: about 1,200亿 at around 7, as the price block shows it.
  const auto stat = ask<MRDPackageData2939>(Q::makeRequestSecurityStaticData("SH600101", 1, true));
  const auto dyn = ask<MRDPackageData2940>(Q::makeRequestSecurityDynamicData("SH600101", 1, true));
  const auto bank = YRKDrawingStockDetailModelCreation::modelWithStaticDataDynamicData(stat.get(), dyn.get());
  const std::string text = NumberFormat::format_stringWithAmount(bank->total());
  EXPECT_EQ(text.substr(text.size() - 3), "亿") << text;
  EXPECT_NEAR(std::stod(text), 175.0 * bank->price(), 2.0) << text;
}

TEST_F(QuoteFiguresPeer, IndicesFuturesAndOptionsHaveTheirMarketsFigures) {
  // An index: the market's value, amount, volume (手) and turnover.
  for (const char* code : {"SH000001", "SZ399006"}) {
    SCOPED_TRACE(code);
    const auto stat = ask<MRDPackageData2939>(Q::makeRequestSecurityStaticData(code, 1, true));
    const auto dyn = ask<MRDPackageData2940>(Q::makeRequestSecurityDynamicData(code, 1, true));
    const auto rf = ask<MRDPackageData2206>(Q::makeRequestRiseFallCount(code, 1, true));
    ASSERT_TRUE(stat && dyn && rf);
    const auto d = YRKDrawingIndexDetailModelCreation::modelWithDataStaticDataDynamicData(rf.get(), stat.get(), dyn.get());
    ASSERT_TRUE(d);
    EXPECT_TRUE(within("market value (万亿)", double(d->total()) / 1e4, {5, 100}));
    EXPECT_TRUE(within("circulation (万亿)", double(d->circulation()) / 1e4, {4, 100}));
    EXPECT_LE(d->circulation(), d->total());
    EXPECT_TRUE(within("amount (亿)", d->turnover() / 1e4, {500, 20000}));
    EXPECT_TRUE(within("volume (亿手)", d->volume() / 1e8, {0.3, 15}));
    EXPECT_TRUE(within("turnover rate", d->volume() * 100.0 / double(d->circulationVolume()), {0.2, 5}));
    EXPECT_TRUE(within("volume ratio", d->ratio(), {0.2, 5}));
    EXPECT_GT(d->riseCount() + d->flatCount() + d->fallCount(), 0);
  }
  // A stock index future (300 per point) and an option (10,000 units a contract).
  struct Case {
    const char* what;
    const char* code;
    Range volume;  // contracts
    Range amount;  // 亿
  };
  for (const Case& c : {Case{"future", "SFIF2501", {1e4, 5e5}, {50, 5000}},
                        Case{"option", "SH10000100", {2e4, 1e6}, {0.1, 50}}}) {
    SCOPED_TRACE(c.what);
    const auto stat = ask<MRDPackageData2939>(Q::makeRequestSecurityStaticData(c.code, 1, true));
    const auto dyn = ask<MRDPackageData2940>(Q::makeRequestSecurityDynamicData(c.code, 1, true));
    ASSERT_TRUE(stat && dyn);
    const auto d = YRKDrawingFuturesModelCreation::modelWithStaticDataDynamicData(stat.get(), dyn.get());
    ASSERT_TRUE(d);
    EXPECT_TRUE(within("volume", d->volume(), c.volume));
    EXPECT_TRUE(within("amount", d->turnover() / 1e4, c.amount));
    EXPECT_GT(d->holdVolume(), 0);
    EXPECT_TRUE(within("volume ratio", d->ratio(), {0.2, 5}));
  }
}

TEST_F(QuoteFiguresPeer, DayVolumesDifferFromDayToDay) {
  for (const char* code : {"SH600101", "SZ300600", "SH000001"}) {
    SCOPED_TRACE(code);
    auto reply = test::askKLines(*this, Q::makeRequestKLineData(code, int8_t(kYRKKLinePeriodDay), 0, 40, 0,
                                                                kYRKKLinePeriodDay, true));
    ASSERT_TRUE(reply);
    const auto stat = ask<MRDPackageData2939>(Q::makeRequestSecurityStaticData(code, 1, true));
    const auto days = YRKDrawingItemModelCreation::modelWithDataStaticData(reply.get(), stat.get());
    ASSERT_EQ(days.size(), 40u);
    double sum = 0, squares = 0, low = 1e300, high = 0;
    for (const auto& day : days) {
      const double v = double(day->volume());
      sum += v;
      squares += v * v;
      low = std::min(low, v);
      high = std::max(high, v);
    }
    const double mean = sum / 40, spread = std::sqrt(squares / 40 - mean * mean);
    // A market's day volumes: a spread of a quarter of the mean or more, the busiest day at
    // least twice the quietest.
    EXPECT_GT(spread / mean, 0.25);
    EXPECT_GT(high / low, 2.0);
  }
}

}  // namespace QuoteFiguresPeer_test
