// Capital flow of the simulated exchange: orders derived from the ticks, their sums, the daily
// indicator series, big-order paging and the reply layouts.
#include "SimExchangeCapitalFlow.h"

#include "DLCommonFunc.h"
#include "SimExchangeTicks.h"

#include <gtest/gtest.h>

#include <string>

namespace SimExchangeCapitalFlow_test {

using namespace quillon::peers;
using yrk::DLCommonFunc;

// Each test starts from a fresh exchange with the default seed and a fixed moment, so the expected
// dates and figures do not depend on the wall clock.
class SimExchangeCapitalFlowTest : public ::testing::Test {
 protected:
  SimExchange ex;
  // 10:15 falls inside the morning session, so the day shown is still unfinished. That lets the
  // tests compare a part day with closed days, and an hour later is still before the midday break.
  int64_t at = SimExchange::beijingTime(2024, 3, 13, 10, 15);  // a Wednesday
  const std::string stock = "SZ300500";
};

// Checks the orders against both sources they must agree with: the tick list deal by deal, and the
// quote in sum. The flow is then checked against the same orders, so a deal lost or counted twice
// at either stage shows up.
TEST_F(SimExchangeCapitalFlowTest, OrdersAreTheTicksAndAddUpToTheDay) {
  const auto ticks = SimExchangeTicks::ticks(ex, stock, at);
  const auto orders = SimExchangeCapitalFlow::orders(ex, stock, at);
  const auto quote = ex.quote(stock, at);
  ASSERT_TRUE(quote);
  ASSERT_EQ(orders.size(), ticks.size());
  // A floor on the list's length keeps the loop below from passing on an almost empty day.
  ASSERT_GT(orders.size(), 50u);
  int64_t volume = 0, amount = 0;
  for (size_t i = 0; i < orders.size(); ++i) {
    EXPECT_EQ(orders[i].time, ticks[i].time) << i;
    EXPECT_EQ(orders[i].volume, ticks[i].volume) << i;
    EXPECT_EQ(orders[i].buy, ticks[i].outer) << i;
    EXPECT_EQ(orders[i].size, SimExchangeCapitalFlow::sizeOf(orders[i].amount)) << i;
    EXPECT_GE(orders[i].amount, 0) << i;
    volume += orders[i].volume;
    amount += orders[i].amount;
  }
  EXPECT_EQ(volume, quote->volume);
  EXPECT_EQ(amount, quote->amount);

  const SimCapitalFlow f = SimExchangeCapitalFlow::flow(ex, stock, at);
  EXPECT_EQ(f.orders(0) + f.orders(1), static_cast<int64_t>(orders.size()));
  EXPECT_EQ(f.totalAmount(), quote->amount);
  // Every size class occurs, so the statistics are not degenerate.
  for (int size = 0; size < 4; ++size) EXPECT_GT(f.count[size][0] + f.count[size][1], 0) << size;

  // Same seed, same orders; another seed, another market.
  const auto again = SimExchangeCapitalFlow::orders(SimExchange(), stock, at);
  // Equal sizes are asserted first because back() on an empty list would be undefined behaviour.
  ASSERT_EQ(again.size(), orders.size());
  EXPECT_EQ(again.back().amount, orders.back().amount);
  EXPECT_NE(SimExchangeCapitalFlow::flow(SimExchange(7), stock, at).totalAmount(), f.totalAmount());
}

// Tests the class limits one unit below and exactly at each limit, since a limit belongs to the
// class above it: 249999 is small, 250000 is medium.
TEST_F(SimExchangeCapitalFlowTest, SizeClassesAndIndicators) {
  struct Case {
    int64_t amount;
    int8_t size;
  };
  const Case cases[] = {{0, kSimSmallOrder},      {249999, kSimSmallOrder},   {250000, kSimMidOrder},
                        {499999, kSimMidOrder},   {500000, kSimBigOrder},     {999999, kSimBigOrder},
                        {1000000, kSimSuperBigOrder}};
  for (const Case& c : cases) EXPECT_EQ(SimExchangeCapitalFlow::sizeOf(c.amount), c.size) << c.amount;

  // A flow filled by hand gives results that can be checked on paper. Counts, volumes and amounts
  // need not fit together here, because DDX is worked out from volumes, DDY from counts and DDZ
  // from amounts.
  SimCapitalFlow f;
  f.circulatedCapital = 1000000;
  f.count[kSimSmallOrder] = {6, 2};
  f.count[kSimBigOrder] = {1, 1};
  f.volume[kSimBigOrder] = {3000, 1000};
  f.volume[kSimSuperBigOrder] = {500, 0};
  f.amount[kSimSmallOrder] = {100, 300};
  f.amount[kSimBigOrder] = {400, 200};
  EXPECT_EQ(f.ddx(), 250);      // (3500 - 1000) / 1e6 = 0.25%: 250 thousandths of a percent
  EXPECT_EQ(f.ddy(), -400);     // (3 sells - 7 buys) / 10
  EXPECT_EQ(f.ddz(), 20000);    // (400 - 200) / 1000 = 20%
  EXPECT_EQ(f.ddzWidth(), 60);  // 600 / 1000
  // Large buys hold 400 of a total of 1000, which is 4000 parts in 10000.
  EXPECT_EQ(f.share(kSimBigOrder, 0), 4000);
  // An empty flow has zero amount and zero capital. These two checks hold the rule that a zero
  // divisor gives 0.
  EXPECT_EQ(SimCapitalFlow{}.ddz(), 0);
  EXPECT_EQ(SimCapitalFlow{}.ddx(), 0);
}

// Covers how the end date is settled before counting back: 0 and future dates fall to the day
// shown, a non-trading day to the trading day before it, and a count of zero or less gives
// nothing.
TEST_F(SimExchangeCapitalFlowTest, DaysCountBackOverTradingDays) {
  struct Case {
    int32_t date, num;
    std::vector<int32_t> want;
  };
  const Case cases[] = {
      {0, 4, {20240308, 20240311, 20240312, 20240313}},        // the day shown, over a weekend
      {20240310, 2, {20240307, 20240308}},                     // a Sunday: from the Friday before
      {20991231, 1, {20240313}},                               // a later day: the day shown
      {20240102, 5, {20240101, 20240102}},                     // nothing before the first day
      {0, 0, {}},
      {0, -3, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.date << " x " << c.num);
    const auto days = SimExchangeCapitalFlow::days(ex, stock, c.date, c.num, at);
    std::vector<int32_t> dates;
    for (const auto& d : days) dates.push_back(d.date);
    EXPECT_EQ(dates, c.want);
  }
  // The day shown so far; earlier days whole.
  const auto days = SimExchangeCapitalFlow::days(ex, stock, 0, 2, at);
  ASSERT_EQ(days.size(), 2u);
  // The last entry is the day shown, so its total must match the quote at the same moment and not
  // a full day's bar.
  EXPECT_EQ(days[1].flow.totalAmount(), ex.quote(stock, at)->amount);
  // Two day bars end with the day shown, so index 0 is the closed day before it and must match the
  // whole flow of that day.
  const auto yesterday = ex.klines(stock, kSimDay, 2, at);
  ASSERT_EQ(yesterday.size(), 2u);
  EXPECT_EQ(days[0].flow.totalAmount(), yesterday[0].amount);
  // Securities without orders have no series.
  EXPECT_TRUE(SimExchangeCapitalFlow::days(ex, "SH000001", 0, 5, at).empty());
}

// Compares two series taken an hour apart, from two exchanges with the same seed. Closed days must
// be identical in both and equal to a flow worked out directly, while the day shown must have
// grown.
TEST_F(SimExchangeCapitalFlowTest, FinishedDaysAreKeptAndTheDayShownIsNot) {
  const auto same = [](const SimCapitalFlow& a, const SimCapitalFlow& b) {
    return a.count == b.count && a.volume == b.volume && a.amount == b.amount &&
           a.circulatedCapital == b.circulatedCapital;
  };
  const auto first = SimExchangeCapitalFlow::days(ex, stock, 0, 4, at);
  SimExchange other;  // the same seed: it shares the kept days
  const auto later = SimExchangeCapitalFlow::days(other, stock, 0, 4, at + 3600);
  ASSERT_EQ(first.size(), 4u);
  ASSERT_EQ(later.size(), 4u);
  // Stops one short of the end because the last entry is the unfinished day, which differs between
  // the two series.
  for (size_t i = 0; i + 1 < first.size(); ++i) {
    SCOPED_TRACE(first[i].date);
    const int32_t d = first[i].date;
    // Splits the YYYYMMDD number, so 20240308 becomes 2024, 3 and 8, and asks at 23:59, when the
    // whole trading day is over.
    const auto fresh = SimExchangeCapitalFlow::flow(ex, stock, SimExchange::beijingTime(d / 10000, d / 100 % 100, d % 100, 23, 59));
    EXPECT_TRUE(same(first[i].flow, fresh));
    EXPECT_TRUE(same(later[i].flow, fresh));
  }
  EXPECT_GT(later.back().flow.totalAmount(), first.back().flow.totalAmount()) << "the day shown goes on";
}

TEST_F(SimExchangeCapitalFlowTest, PagesCountBackFromTheLatest) {
  struct Case {
    int32_t total, pos, num, first, count;
  };
  // With 100 orders, pos 10 and num 30, the page ends at 90 and starts at 60. With pos 90 only the
  // 10 oldest remain. An empty page still has a defined start: 100 for num 0, 0 when pos reaches
  // past the oldest.
  const Case cases[] = {
      {100, 0, 30, 70, 30}, {100, 10, 30, 60, 30}, {100, 90, 30, 0, 10}, {100, 100, 30, 0, 0},
      {100, 150, 30, 0, 0}, {100, -5, 30, 70, 30}, {100, 0, 0, 100, 0},  {100, 0, -4, 100, 0},
      {0, 0, 30, 0, 0},     {5000, 0, 99999, 4000, SimExchangeCapitalFlow::kMaxRecords},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.total << " " << c.pos << " " << c.num);
    const auto r = SimExchangeCapitalFlow::select(c.total, c.pos, c.num);
    EXPECT_EQ(r.first, c.first);
    EXPECT_EQ(r.count, c.count);
  }
}

// The index's list must hold exactly the big orders of its shares, so the expected size is summed
// share by share, independently of the merge.
TEST_F(SimExchangeCapitalFlowTest, IndexBigOrdersMergeItsSharesByTime) {
  const auto list = SimExchangeCapitalFlow::bigOrders(ex, "SZ399006", at);
  size_t expected = 0;
  for (const auto& sec : ex.securities())
    if (sec.kind == kSimStock && sec.code.starts_with("SZ300"))
      expected += SimExchangeCapitalFlow::bigOrders(ex, sec.code, at).size();
  EXPECT_EQ(list.size(), expected);
  ASSERT_GT(list.size(), 10u);
  // Equal times are allowed, since different shares can trade in the same second.
  for (size_t i = 1; i < list.size(); ++i) EXPECT_LE(list[i - 1].time, list[i].time) << i;
  for (const auto& o : list) {
    EXPECT_TRUE(o.code.starts_with("SZ300")) << o.code;
    EXPECT_GE(o.kind, 0);
    EXPECT_LE(o.kind, 3);
  }
}

TEST_F(SimExchangeCapitalFlowTest, BodiesFollowTheReplyLayouts) {
  // Unknown code: empty packet. Known code without orders: zero counts.
  EXPECT_TRUE(SimExchangeCapitalFlow::capitalBody(ex, "XX000000", at).empty());
  EXPECT_TRUE(SimExchangeCapitalFlow::seriesBody(ex, 2918, "XX000000", 0, 5, at).empty());
  EXPECT_TRUE(SimExchangeCapitalFlow::orderStatBody(ex, 2931, "XX000000", 0, 5, at).empty());
  EXPECT_TRUE(SimExchangeCapitalFlow::indexBigOrderBody(ex, "XX000000", 0, 5, at).empty());
  // 54 bytes are four 32-bit figures, the 16-bit DDX, the 32-bit net count and eight 32-bit
  // counts: 16 + 2 + 4 + 32.
  EXPECT_EQ(SimExchangeCapitalFlow::capitalBody(ex, "SH000001", at), fnd::Bytes(54, 0));
  EXPECT_EQ(SimExchangeCapitalFlow::seriesBody(ex, 2920, "SH000001", 0, 5, at), fnd::Bytes(2, 0));

  // Bytes per point: a 32-bit date and 16-bit value make 6, while 2920 has a 24-bit value and
  // 8-bit width, making 8.
  const std::pair<int16_t, size_t> series[] = {{2918, 6}, {2919, 6}, {2920, 8}};
  for (const auto& [type, size] : series)
    EXPECT_EQ(SimExchangeCapitalFlow::seriesBody(ex, type, stock, 0, 3, at).size(), 2 + 3 * size) << type;

  const SimCapitalFlow f = SimExchangeCapitalFlow::flow(ex, stock, at);
  const fnd::Bytes capital = SimExchangeCapitalFlow::capitalBody(ex, stock, at);
  ASSERT_EQ(capital.size(), 54u);
  // The reads advance p, so their order is the layout under test; sells come before buys.
  int32_t p = 0;
  EXPECT_EQ(DLCommonFunc::readInt(capital, p), f.orders(1));
  EXPECT_EQ(DLCommonFunc::readInt(capital, p), f.totalAmount(1) / f.orders(1));
  EXPECT_EQ(DLCommonFunc::readInt(capital, p), f.orders(0));
  EXPECT_EQ(DLCommonFunc::readInt(capital, p), f.totalAmount(0) / f.orders(0));
  EXPECT_EQ(DLCommonFunc::readShort(capital, p), f.ddx());
  // Steps over the 32-bit net count of big orders to reach the counts by class.
  p += 4;
  EXPECT_EQ(DLCommonFunc::readInt(capital, p), f.count[kSimSuperBigOrder][0]);

  // 2931 and 2976 differ in their counts only.
  const fnd::Bytes stat = SimExchangeCapitalFlow::orderStatBody(ex, 2931, stock, 0, 4, at);
  const fnd::Bytes extended = SimExchangeCapitalFlow::orderStatBody(ex, 2976, stock, 0, 4, at);
  // The 24 bytes before the page are six 16-bit shares (12), four 16-bit counts (8) and 4 more;
  // each order takes 7 bytes.
  ASSERT_EQ(stat.size(), 24u + 4 * 7);
  ASSERT_EQ(extended.size(), stat.size() + 8);
  EXPECT_TRUE(std::equal(stat.begin(), stat.begin() + 12, extended.begin()));
  // The counts take 8 bytes in 2931 and 16 in 2976, so the rest starts at 20 in one and at 28 in
  // the other.
  EXPECT_TRUE(std::equal(stat.begin() + 20, stat.end(), extended.begin() + 28));
  p = 12;
  EXPECT_EQ(DLCommonFunc::readShort(stat, p), f.count[kSimBigOrder][0]);
  // Both counts start at byte 12, but 2931 begins with large orders and 2976 with very large ones.
  p = 12;
  EXPECT_EQ(DLCommonFunc::readShort(extended, p), f.count[kSimSuperBigOrder][0]);
}

}  // namespace SimExchangeCapitalFlow_test
