// Chart indicator and market summary requests through the real market channel to the simulated
// exchange on loopback: the parsed replies agree with the exchange's model.
#include "ReplyTestSupport.h"
#include "MRDPackageData2922.h"
#include "MRDPackageData2923.h"
#include "MRDPackageData2924.h"
#include "MRDPackageData2927.h"
#include "MRDPackageData2928.h"
#include "MRDPackageData2929.h"
#include "MRDPackageData2933.h"
#include "MRDPackageData2964.h"
#include "MRDPackageData2989.h"
#include "MarketServer.h"
#include "SimExchange.h"
#include "SimExchangeIndicators.h"
#include "YRKIndicatorsReplyClasses.h"
#include "YRKMarketDataInterface+Indicators.h"
#include "YRKMarketDataManagement.h"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <string>

namespace IndicatorsRepliesPeer_test {

using fnd::Value;
using quillon::peers::MarketServer;
using quillon::peers::SimExchange;
using quillon::peers::SimExchangeIndicators;
using namespace yrk;
namespace I = yrk::YRKMarketDataInterfaceIndicators;

// Fixture that puts one simulated exchange behind a real connection. Each test asks over the
// channel and compares the parsed reply with values computed directly from the same exchange
// object at the same time.
class IndicatorsRepliesPeer : public ::testing::Test, protected test::ReplyPeer {
 protected:
  void SetUp() override {
    registerIndicatorsReplyClasses(fnd::ClassRegistry::shared());
    // The expected values are computed for this instant, so a fixed time keeps model and replies
    // on the same data. Early afternoon also leaves well over 100 minutes behind, which the
    // request from position 100 needs.
    at = SimExchange::beijingTime(2024, 3, 13, 14, 0);
    quillon::peers::installIndicators(server, exchange, clock());
    // A fatal failure here makes GoogleTest skip the test body, but TearDown still runs, so
    // disconnect() is also reached after a connect that failed.
    ASSERT_TRUE(connect("indicators-peer-test"));
  }
  void TearDown() override { disconnect(); }

  const std::string stock = "SH600100";
};

TEST_F(IndicatorsRepliesPeer, MinuteLinesAgreeWithTheMinuteLine) {
  ASSERT_TRUE(exchange->security(stock));
  // The model's indicator values and the plain minute line run in step, one entry per minute, so
  // index i means the same minute in both and in all three replies.
  const auto want = SimExchangeIndicators::level2Minutes(*exchange, stock, at);
  const auto line = exchange->minuteLine(stock, at);
  ASSERT_EQ(want.size(), line.size());
  // The last part of the test reads want[100] and subtracts 100 from an unsigned size, so a
  // shorter line has to stop the test here.
  ASSERT_GT(line.size(), 100u);

  // The arguments after the code are the start position, the request tag and whether the channel
  // should parse the answer. Position 0 asks for the whole day so far.
  auto ddx = ask<MRDPackageData2922>(I::makeRequestMinuteLineLevel2DDX(stock, 0, 1, true));
  auto differ = ask<MRDPackageData2923>(I::makeRequestMinuteLineLevel2Differ(stock, 0, 2, true));
  auto volume = ask<MRDPackageData2924>(I::makeRequestMinuteLineLevel2BuySellVolume(stock, 0, 3, true));
  ASSERT_TRUE(ddx && differ && volume);
  // Sizes are fatal checks because the loop indexes all the lists with the same i.
  ASSERT_EQ(ddx->points().size(), line.size());
  ASSERT_EQ(differ->points().size(), line.size());
  ASSERT_EQ(volume->points().size(), line.size());
  for (size_t i = 0; i < line.size(); ++i) {
    EXPECT_EQ(ddx->points()[i]->val1(), want[i].ddx) << i;
    EXPECT_EQ(differ->points()[i]->val1(), want[i].differ) << i;
    // Buy and sell volume add up to the minute's volume.
    EXPECT_EQ(int64_t{volume->points()[i]->val1()} + volume->points()[i]->val2(), line[i].volume) << i;
  }

  // From a position: only the points after it.
  auto tail = ask<MRDPackageData2922>(I::makeRequestMinuteLineLevel2DDX(stock, 100, 4, true));
  ASSERT_TRUE(tail);
  // With 181 points in the line, for example, a request from position 100 returns 81.
  ASSERT_EQ(tail->points().size(), line.size() - 100);
  // The position is a count of points to skip, so the first point returned has zero-based index
  // 100, the 101st of the day.
  EXPECT_EQ(tail->points()[0]->val1(), want[100].ddx);
}

TEST_F(IndicatorsRepliesPeer, DailyPanesFollowTheDayBars) {
  // These ten bars supply the dates for the capital line and, through bars[7], the end date for
  // the BS points.
  const auto bars = exchange->klines(stock, quillon::peers::kSimDay, 10, at);
  ASSERT_EQ(bars.size(), 10u);

  // Start date 0 asks for the newest points: the ten dates that come back must be those of the ten
  // bars ending at the test time.
  auto capital = ask<MRDPackageData2928>(I::makeRequestCapitalLine(stock, 0, 10, 1, true));
  ASSERT_TRUE(capital);
  const auto wantCapital = SimExchangeIndicators::capitalLine(*exchange, stock, 0, 10, at);
  ASSERT_EQ(capital->points().size(), 10u);
  for (size_t i = 0; i < 10; ++i) {
    EXPECT_EQ(capital->points()[i]->date(), bars[i].time) << i;
    EXPECT_EQ(capital->points()[i]->val1(), wantCapital[i].value) << i;
  }

  // A date other than 0 is where the range ends, and that day is included. Five points up to
  // bars[7] must therefore finish on bars[7] itself and leave out the later bars.
  auto bs = ask<MRDPackageData2933>(I::makeRequestBSPoint(stock, bars[7].time, 5, 2, true));
  ASSERT_TRUE(bs);
  const auto wantBs = SimExchangeIndicators::bsPoints(*exchange, stock, bars[7].time, 5, at);
  ASSERT_EQ(bs->points().size(), 5u);
  ASSERT_EQ(wantBs.size(), 5u);
  // This checks the model rather than the reply, so that the comparison below is known to cover
  // the intended days.
  EXPECT_EQ(wantBs.back().date, bars[7].time);
  for (size_t i = 0; i < 5; ++i) {
    EXPECT_EQ(bs->points()[i].tag(), wantBs[i].tag) << i;
    EXPECT_EQ(bs->points()[i].upp(), wantBs[i].upp) << i;
    EXPECT_EQ(bs->points()[i].udd(), wantBs[i].udd) << i;
    EXPECT_EQ(bs->points()[i].d3(), wantBs[i].d3) << i;
  }

  auto scatter = ask<MRDPackageData2927>(I::makeRequestStockScatter(stock, 3, true));
  ASSERT_TRUE(scatter);
  const auto s = SimExchangeIndicators::scatter(*exchange, stock, at);
  EXPECT_EQ(scatter->midper_buy(), s.midBuy);
  EXPECT_EQ(scatter->bigbigper_sell(), s.veryBigSell);
  // Equal values alone would also hold if both sides were zero; a positive sum on the buy side
  // shows that there is real data.
  EXPECT_GT(scatter->midper_buy() + scatter->bigper_buy() + scatter->bigbigper_buy(), 0);
}

TEST_F(IndicatorsRepliesPeer, IndexContributionKeyIndexesAndQuotaBoard) {
  // Type 1: the largest pushes first; bit is the contribution in hundredths of a point (the
  // index has two decimals), value the stock's change in hundredths of a percent.
  auto gx = ask<MRDPackageData2929>(I::makeRequestIndexGX("SH", 1, 0, 20, 1, true));
  ASSERT_TRUE(gx);
  const auto want = SimExchangeIndicators::indexContribution(*exchange, "SH", at);
  ASSERT_FALSE(want.empty());
  // The expected unit of bit depends on the index having two decimals, so the test pins that down
  // first.
  ASSERT_EQ(exchange->security("SH000001")->decimal, 2);
  const auto rows = gx->rows();
  // The request asks for up to 20 rows. With 35 contributing stocks the reply has 20, with 12 it
  // has 12.
  ASSERT_EQ(rows.size(), std::min<size_t>(20, want.size()));
  for (size_t i = 0; i < rows.size(); ++i) {
    EXPECT_EQ(rows[i]->code(), want[i].code) << i;
    EXPECT_EQ(rows[i]->name(), exchange->security(want[i].code)->name) << i;
    EXPECT_EQ(rows[i]->bit(), want[i].value) << i;
    EXPECT_EQ(rows[i]->value(), want[i].change) << i;
    // Equal contributions may stand next to each other, hence greater or equal rather than
    // strictly greater.
    if (i > 0) { EXPECT_GE(rows[i - 1]->bit(), rows[i]->bit()) << i; }
  }

  // Start 1 and count 3 select the second to fourth index, so row i is compared with indexes[i +
  // 1]. A start of 0 could not show that the offset is honoured.
  auto keys = ask<MRDPackageData2964>(I::makeRequestKeyIndex(1, 3, 2, true));
  ASSERT_TRUE(keys);
  const auto indexes = exchange->indexCodes();
  // The total covers the whole index list, not the three rows of this page, so a caller can tell
  // how many rows there are to fetch.
  EXPECT_EQ(keys->totalAmount(), static_cast<int32_t>(indexes.size()));
  ASSERT_EQ(keys->rows().size(), 3u);
  for (size_t i = 0; i < 3; ++i) {
    const auto& k = *keys->rows()[i];
    const auto rf = exchange->riseFall(indexes[i + 1], at);
    EXPECT_EQ(k.code(), indexes[i + 1]);
    // The sample size counts unchanged stocks too, not just those that rose or fell.
    EXPECT_EQ(k.nSampleStkNum(), rf.rise + rf.unchanged + rf.fall);
    EXPECT_EQ(k.samplePrice(), rf.averagePrice);
    EXPECT_EQ(k.closePrice(), exchange->quote(indexes[i + 1], at)->last);
  }

  auto board = ask<MRDPackageData2989>(I::makeRequestBMPData(true));
  ASSERT_TRUE(board);
  const auto q = SimExchangeIndicators::quotaBoard(*exchange, at);
  EXPECT_EQ(board->time(), at);
  EXPECT_EQ(board->buyRate(), q.buyRate);
  EXPECT_EQ(board->sellRate(), q.sellRate);
  // The initial quota has to survive its scaled encoding exactly, which works only while the bits
  // dropped by the scale are zero.
  EXPECT_EQ(board->initQuota(), SimExchangeIndicators::kInitialQuota);
  // The current quota loses at most the low bits of its scale.
  EXPECT_LE(board->currentQuota(), q.currentQuota);
  // A scale of 8 bits drops at most 255. For example, 10500000123 arrives as 10500000000, which is
  // 123 too low and within the bound.
  EXPECT_GT(board->currentQuota(), q.currentQuota - 256);
}

TEST_F(IndicatorsRepliesPeer, UnknownCodeGivesAnEmptyPacket) {
  // The channel does not parse an empty packet: the reply carries no object.
  EXPECT_FALSE(ask<MRDPackageData2922>(I::makeRequestMinuteLineLevel2DDX("SH999999", 0, 1, true)));
  // An unknown market prefix is a reply without rows.
  auto gx = ask<MRDPackageData2929>(I::makeRequestIndexGX("HK", 0, 0, 20, 1, true));
  ASSERT_TRUE(gx);
  EXPECT_TRUE(gx->rows().empty());
}

}  // namespace IndicatorsRepliesPeer_test
