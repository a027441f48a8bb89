// Indicator and summary data of the simulated exchange: derived from the model, consistent with
// its minute lines, day bars, quotes and rise/fall counts, and framed in the reply layouts.
#include "SimExchangeIndicators.h"

#include "DLCommonFunc.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <numeric>
#include <string>

namespace SimExchangeIndicators_test {

using namespace quillon::peers;
using yrk::DLCommonFunc;
using S = SimExchangeIndicators;

// Each test uses a default-seeded exchange and one fixed instant in the middle of the afternoon
// session, so today's bar and minute line are still partial. Expected values are recomputed from
// the exchange itself, not stored as constants.
class SimExchangeIndicatorsTest : public ::testing::Test {
 protected:
  SimExchange ex;
  int64_t at = SimExchange::beijingTime(2024, 3, 13, 14, 30);
  const std::string stock = "SH600100";
};

// Flows, Level-2 points and minute points are matched by index, and the running totals are built
// up again here to check the cumulative series. The codes mix stocks, an index and a future, so
// instruments with and without circulating capital can both be covered.
TEST_F(SimExchangeIndicatorsTest, OrderFlowAddsUpToTheMinuteLine) {
  for (const char* code : {"SH600100", "SZ300400", "SH000001", "SFIF2501"}) {
    SCOPED_TRACE(code);
    const auto line = ex.minuteLine(code, at);
    const auto flows = S::minuteFlows(ex, code, at);
    const auto l2 = S::level2Minutes(ex, code, at);
    // These size checks must stop the test, because the loop indexes all three vectors with one
    // counter and the end reads the last point.
    ASSERT_GT(line.size(), 100u);
    ASSERT_EQ(flows.size(), line.size());
    ASSERT_EQ(l2.size(), line.size());
    const SimSecurity* sec = ex.security(code);
    int64_t netBig = 0, net = 0;
    for (size_t i = 0; i < line.size(); ++i) {
      const auto& f = flows[i];
      EXPECT_EQ(f.time, line[i].time);
      EXPECT_EQ(f.buyVolume() + f.sellVolume(), line[i].volume) << i;
      for (size_t k = 0; k < 4; ++k) {
        EXPECT_GE(f.buy[k], 0) << i;
        EXPECT_GE(f.sell[k], 0) << i;
      }
      // Buyers lead a minute that closed higher, sellers one that closed lower.
      if (i > 0 && line[i].price > line[i - 1].price) { EXPECT_GE(f.buyVolume(), f.sellVolume()) << i; }
      if (i > 0 && line[i].price < line[i - 1].price) { EXPECT_LE(f.buyVolume(), f.sellVolume()) << i; }
      netBig += f.netBig();
      net += f.buyVolume() - f.sellVolume();
      // Both sides are non-negative 32-bit fields, so they can surely hold a minute's split only
      // while the whole minute fits 32 bits. Larger minutes are left out of this check.
      if (line[i].volume <= INT32_MAX) {
        EXPECT_EQ(int64_t{l2[i].buyVolume} + l2[i].sellVolume, line[i].volume) << i;
      }
      EXPECT_EQ(l2[i].differ, net) << i;  // volume units
    }
    // The day's net is scaled once, after summing, so rounding does not build up minute by minute.
    // A net of 5,000 against a capital of 100,000,000 gives 5. Without capital there is nothing to
    // divide by, and 0 is expected.
    if (sec->circulatedCapital > 0)
      EXPECT_EQ(l2.back().ddx, std::llround(netBig * 100000.0 / sec->circulatedCapital));
    else
      EXPECT_EQ(l2.back().ddx, 0);
  }
}

TEST_F(SimExchangeIndicatorsTest, CapitalLineIsTheSameWhicheverDayItIsAskedOn) {
  const auto bars = ex.klines(stock, kSimDay, 6, at);
  ASSERT_EQ(bars.size(), 6u);
  const auto line = S::capitalLine(ex, stock, 0, 6, at);
  ASSERT_EQ(line.size(), 6u);
  for (size_t i = 0; i < 6; ++i) {
    EXPECT_EQ(line[i].date, bars[i].time);
    EXPECT_LE(std::abs(line[i].value), 10000);
  }
  // Today's value is the day's flows so far against its amount.
  double net = 0;
  // Each minute's amount is prorated by its net big share: amount 1,000, volume 100 and net -20
  // add -200. Minutes without volume are skipped, since they would divide by zero.
  for (const auto& f : S::minuteFlows(ex, stock, at))
    if (f.volume > 0) net += static_cast<double>(f.amount) * f.netBig() / f.volume;
  EXPECT_EQ(line.back().value, std::llround(net * 10000.0 / bars.back().amount));
  // A finished day asked for later, by date, gives what it gave at its close.
  const int64_t close = SimExchange::beijingTime(2024, 3, 12, 15, 30);
  const auto atClose = S::capitalLine(ex, stock, 0, 1, close);
  // The three days end on 12 March although the request is made on the 13th, so the last entry
  // must equal the value taken after that day's close. A finished day's value may not depend on
  // the time of asking.
  const auto later = S::capitalLine(ex, stock, 20240312, 3, at);
  ASSERT_EQ(atClose.size(), 1u);
  ASSERT_EQ(later.size(), 3u);
  EXPECT_EQ(later.back().date, 20240312);
  EXPECT_EQ(later.back().value, atClose[0].value);
  EXPECT_TRUE(S::capitalLine(ex, stock, 0, 0, at).empty());
}

TEST_F(SimExchangeIndicatorsTest, BSPointsMarkTheBandCrossings) {
  const auto bars = ex.klines(stock, kSimDay, 10000, at);
  // Both calls ask for the same 10000 days, so equal sizes let points and bars be compared by
  // index.
  const auto points = S::bsPoints(ex, stock, 0, 10000, at);
  ASSERT_EQ(points.size(), bars.size());
  ASSERT_GT(points.size(), 30u);
  int crossings = 0;
  // The loop starts at the second day because each check needs the state of the day before.
  for (size_t i = 1; i < points.size(); ++i) {
    const auto& p = points[i];
    SCOPED_TRACE(p.date);
    EXPECT_EQ(p.date, bars[i].time);
    EXPECT_LT(p.udd, p.upp);
    EXPECT_LT(p.ls, p.hs);
    // Tag 5 is a turn to buy and tag 4 a turn to sell; 1 and 0 are days that keep their state,
    // with bit 1 possibly added. Storing the masks as bool matters: the raw value 4 would not
    // compare equal to true.
    const bool buy = p.tag & 1, wasBuy = points[i - 1].tag & 1, point = p.tag & 4;
    EXPECT_EQ(point, buy != wasBuy);
    if (point) ++crossings;
    if (point && buy) { EXPECT_GT(bars[i].close, p.upp); }
    if (point && !buy) { EXPECT_LT(bars[i].close, p.udd); }
    // A day without a point must not have closed beyond the opposite band. Equality is allowed
    // because only a close strictly outside a band turns the state, and a close between the bands
    // keeps it.
    if (!point && wasBuy) { EXPECT_GE(bars[i].close, p.udd); }
    if (!point && !wasBuy) { EXPECT_LE(bars[i].close, p.upp); }
  }
  EXPECT_GT(crossings, 0);
  // A shorter request is the tail of the longer one: the state does not depend on how far back
  // the request reaches.
  const auto tail = S::bsPoints(ex, stock, points[points.size() - 3].date, 4, at);
  ASSERT_EQ(tail.size(), 4u);
  for (size_t i = 0; i < 4; ++i) {
    // The request ends at the third day from the end and spans four days, so it covers indexes
    // size - 6 to size - 3 of the full list.
    EXPECT_EQ(tail[i].date, points[points.size() - 6 + i].date);
    EXPECT_EQ(tail[i].tag, points[points.size() - 6 + i].tag);
  }
}

TEST_F(SimExchangeIndicatorsTest, ScatterSharesComeFromTheDaysFlows) {
  std::array<int64_t, 4> buy{}, sell{};
  int64_t volume = 0;
  for (const auto& f : S::minuteFlows(ex, stock, at)) {
    for (size_t k = 0; k < 4; ++k) buy[k] += f.buy[k], sell[k] += f.sell[k];
    volume += f.volume;
  }
  ASSERT_GT(volume, 0);
  const auto s = S::scatter(ex, stock, at);
  // The cast drops the fraction, so one third of the volume gives 3333. With every share rounded
  // down, the six together cannot exceed 10000, and the small orders, which have no field, account
  // for more of the gap.
  auto share = [&](int64_t v) { return static_cast<int16_t>(static_cast<double>(v) * 10000.0 / volume); };
  EXPECT_EQ(s.midBuy, share(buy[S::kMedium]));
  EXPECT_EQ(s.bigBuy, share(buy[S::kBig]));
  EXPECT_EQ(s.veryBigBuy, share(buy[S::kVeryBig]));
  EXPECT_EQ(s.midSell, share(sell[S::kMedium]));
  EXPECT_EQ(s.bigSell, share(sell[S::kBig]));
  EXPECT_EQ(s.veryBigSell, share(sell[S::kVeryBig]));
  EXPECT_LE(s.midBuy + s.bigBuy + s.veryBigBuy + s.midSell + s.bigSell + s.veryBigSell, 10000);
  EXPECT_GT(s.midBuy + s.midSell, 0);
}

TEST_F(SimExchangeIndicatorsTest, ContributionsAddUpToTheWeightedMove) {
  for (const char* prefix : {"SH", "SZ"}) {
    SCOPED_TRACE(prefix);
    const auto rows = S::indexContribution(ex, prefix, at);
    const auto index = ex.quote(S::mainIndexOf(prefix), at);
    ASSERT_TRUE(index);
    double before = 0, now = 0;
    size_t members = 0;
    for (const auto& sec : ex.securities()) {
      if (sec.kind != kSimStock || !sec.code.starts_with(prefix)) continue;
      const auto q = ex.quote(sec.code, at);
      // Capital is divided by the stock's price scale so that stocks quoted with different
      // decimals can be added. With two decimals, 1,000,000 shares at a price of 1234 count as
      // 12,340,000.
      const double unit = sec.circulatedCapital / std::pow(10.0, sec.decimal);
      before += unit * q->prevClose;
      now += unit * q->last;
      ++members;
    }
    ASSERT_EQ(rows.size(), members);
    const auto rf = ex.riseFall(S::mainIndexOf(prefix), at);
    EXPECT_EQ(rows.size(), static_cast<size_t>(rf.rise + rf.unchanged + rf.fall));
    int64_t sum = 0;
    for (size_t i = 0; i < rows.size(); ++i) {
      sum += rows[i].value;
      if (i > 0) { EXPECT_GE(rows[i - 1].value, rows[i].value); }
      const auto q = ex.quote(rows[i].code, at);
      // Only non-zero rows are tested for direction, because a small move can round to a
      // contribution of 0.
      if (rows[i].value > 0) { EXPECT_GT(q->last, q->prevClose) << rows[i].code; }
      if (rows[i].value < 0) { EXPECT_LT(q->last, q->prevClose) << rows[i].code; }
    }
    const double move = index->prevClose * (now / before - 1);
    // The tolerance grants half a unit of rounding per row plus one for the total; 40 rows may
    // differ from the weighted move by up to 21.
    EXPECT_NEAR(static_cast<double>(sum), move, rows.size() / 2.0 + 1);
  }
  EXPECT_TRUE(S::indexContribution(ex, "HK", at).empty());
}

TEST_F(SimExchangeIndicatorsTest, ContributionBodyPagesAndOrders) {
  const auto rows = S::indexContribution(ex, "SH", at);
  ASSERT_GT(rows.size(), 4u);
  struct Row {
    std::string code;
    int32_t points;   // hundredths of an index point
    int16_t change;   // hundredths of a percent
  };
  // The parser walks a body in wire order: a count, then code, name, points and change per row.
  // The name is read only to move the position on, and the final size check catches missing or
  // extra bytes.
  auto read = [](const fnd::Bytes& b) {
    std::vector<Row> out;
    int32_t pos = 0;
    const int16_t n = DLCommonFunc::readShort(b, pos);
    for (int16_t i = 0; i < n; ++i) {
      Row r;
      r.code = DLCommonFunc::readString(b, pos);
      DLCommonFunc::readString(b, pos);
      r.points = DLCommonFunc::readInt(b, pos);
      r.change = DLCommonFunc::readShort(b, pos);
      out.push_back(r);
    }
    EXPECT_EQ(static_cast<size_t>(pos), b.size());
    return out;
  };
  // With two decimals, one price unit of the index is a hundredth of a point, so the row values
  // can be compared directly with the points in the body.
  ASSERT_EQ(ex.security("SH000001")->decimal, 2);
  // Type 1: the largest push first; each row's change is its own price change.
  const auto top = read(S::indexContributionBody(ex, "SH", 1, 1, 3, at));
  // Starting at position 1 skips the largest push, so the page holds rows 1 to 3 of the sorted
  // list.
  ASSERT_EQ(top.size(), 3u);
  EXPECT_EQ(top[0].code, rows[1].code);
  EXPECT_EQ(top[2].points, rows[3].value);
  for (const Row& r : top) {
    const auto q = ex.quote(r.code, at);
    EXPECT_EQ(r.change, static_cast<int16_t>((int64_t{q->last} - q->prevClose) * 10000 / q->prevClose)) << r.code;
  }
  // Type 0: the largest drag first.
  const auto drag = read(S::indexContributionBody(ex, "SH", 0, 0, 2, at));
  ASSERT_EQ(drag.size(), 2u);
  EXPECT_EQ(drag[0].points, rows.back().value);
  EXPECT_LE(drag[0].points, drag[1].points);
  // A start beyond the list, or a negative count, still yields a readable body whose row count is
  // 0.
  EXPECT_TRUE(read(S::indexContributionBody(ex, "SH", 0, 500, 20, at)).empty());
  EXPECT_TRUE(read(S::indexContributionBody(ex, "SH", 0, 0, -1, at)).empty());
}

TEST_F(SimExchangeIndicatorsTest, KeyIndexesAgreeWithQuotesAndRiseFallCounts) {
  const auto keys = S::keyIndexes(ex, at);
  const auto codes = ex.indexCodes();
  ASSERT_EQ(keys.size(), codes.size());
  std::vector<int> ranks;
  for (size_t i = 0; i < keys.size(); ++i) {
    SCOPED_TRACE(codes[i]);
    const auto q = ex.quote(codes[i], at);
    const auto rf = ex.riseFall(codes[i], at);
    EXPECT_EQ(keys[i].code, codes[i]);
    EXPECT_EQ(keys[i].sampleCount, rf.rise + rf.unchanged + rf.fall);
    EXPECT_EQ(keys[i].closePrice, q->last);
    EXPECT_EQ(keys[i].samplePrice, rf.averagePrice);
    EXPECT_GT(keys[i].percent, 0);
    EXPECT_LE(keys[i].percent, 10000);
    // In hundredths, the ratios at the base price run from 1250 to 5000; the wider limits leave
    // room for prices that have moved away from it.
    EXPECT_GT(keys[i].peRatio, 500);  // earnings of 2% to 8% a year: ratio 12.5 to 50 at the base price
    EXPECT_LT(keys[i].peRatio, 15000);
    ranks.push_back(keys[i].sort);
    // Every pair is compared: a strictly larger change needs a smaller rank. Equal changes are
    // left open here.
    for (size_t j = 0; j < keys.size(); ++j) {
      const auto other = ex.quote(codes[j], at);
      const double mine = double(q->last - q->prevClose) / q->prevClose;
      const double theirs = double(other->last - other->prevClose) / other->prevClose;
      if (theirs < mine) { EXPECT_LT(keys[i].sort, keys[j].sort) << codes[j]; }
    }
  }
  // Sorted ranks must be exactly 1 to n, so indexes with equal changes still get different ranks
  // and none is skipped.
  std::sort(ranks.begin(), ranks.end());
  for (size_t i = 0; i < ranks.size(); ++i) EXPECT_EQ(ranks[i], static_cast<int>(i + 1));
  // The index following every A share covers the whole market's amount.
  for (const auto& k : keys)
    if (k.code == "SH000300") { EXPECT_EQ(k.percent, 10000); }

  // Paging: the header counts all indexes, the rows are the page.
  const fnd::Bytes b = S::keyIndexBody(ex, 3, 10, at);
  int32_t pos = 0;
  EXPECT_EQ(DLCommonFunc::readShort(b, pos), static_cast<int16_t>(codes.size()));
  // Ten rows are asked for from position 3 and the rest of the list is expected, which holds while
  // there are at most 13 indexes. A longer list needs a larger page here.
  ASSERT_EQ(DLCommonFunc::readShort(b, pos), static_cast<int16_t>(codes.size() - 3));
  EXPECT_EQ(DLCommonFunc::readString(b, pos), codes[3]);
}

TEST_F(SimExchangeIndicatorsTest, QuotaBoardFollowsTheHongKongTrading) {
  const int64_t open = SimExchange::beijingTime(2024, 3, 13, 10, 0);
  const auto morning = S::quotaBoard(ex, open);
  const auto afternoon = S::quotaBoard(ex, at);
  EXPECT_EQ(afternoon.time, at);
  EXPECT_EQ(afternoon.buyRate, morning.buyRate);  // one rate a day
  EXPECT_GT(afternoon.sellRate, afternoon.buyRate);
  // Rates are scaled by 10000, so the accepted band is 0.85 to just under 0.89.
  EXPECT_GE(afternoon.buyRate, 8500);
  EXPECT_LT(afternoon.sellRate, 8900);
  EXPECT_EQ(afternoon.initQuota, S::kInitialQuota);
  EXPECT_GE(afternoon.currentQuota, 0);
  // The quota has to move with trading between the two times; it would stay equal if both values
  // had reached the floor of 0.
  EXPECT_NE(afternoon.currentQuota, morning.currentQuota);
}

TEST_F(SimExchangeIndicatorsTest, BodiesAreDeterministicPerSeedAndEmptyForUnknownCodes) {
  // A second exchange built from the same seed must give identical bytes, which shows that nothing
  // depends on the object or on earlier calls.
  SimExchange same, other(SimExchange::kDefaultSeed + 1);
  EXPECT_EQ(S::ddxBody(ex, stock, 0, at), S::ddxBody(same, stock, 0, at));
  EXPECT_NE(S::buySellVolumeBody(ex, stock, 0, at), S::buySellVolumeBody(other, stock, 0, at));
  EXPECT_EQ(S::bsPointBody(ex, stock, 0, 30, at), S::bsPointBody(same, stock, 0, 30, at));
  for (const fnd::Bytes& b :
       {S::ddxBody(ex, "SH999999", 0, at), S::differBody(ex, "SH999999", 0, at),
        S::buySellVolumeBody(ex, "SH999999", 0, at), S::capitalLineBody(ex, "SH999999", 0, 5, at),
        S::bsPointBody(ex, "SH999999", 0, 5, at), S::scatterBody(ex, "SH999999", at)})
    EXPECT_TRUE(b.empty());
  // Minute line bodies from a position: count, then the points after it; 2923 points are 3 bytes.
  const auto l2 = S::level2Minutes(ex, stock, at);
  const fnd::Bytes differ = S::differBody(ex, stock, 10, at);
  int32_t pos = 0;
  ASSERT_EQ(DLCommonFunc::readShort(differ, pos), static_cast<int16_t>(l2.size() - 10));
  // Two bytes of count and three per remaining point: starting at position 10 leaves out the first
  // ten points.
  EXPECT_EQ(differ.size(), 2 + 3 * (l2.size() - 10));
  EXPECT_EQ(DLCommonFunc::readInt24(differ, pos), l2[10].differ);
  // An open fund has no minute line: no points.
  for (const auto& sec : ex.securities())
    if (sec.dailyOnly) {
      // The position is reset because the previous body moved it. A known code without minute
      // points gives a count of 0, unlike the empty body of an unknown code, and one such fund is
      // enough.
      pos = 0;
      EXPECT_EQ(DLCommonFunc::readShort(S::ddxBody(ex, sec.code, 0, at), pos), 0) << sec.code;
      break;
    }
}

}  // namespace SimExchangeIndicators_test
