// Security code tests, trading-day distance, packed bar dates, ex-right factors applied to bars,
// and weekly and monthly bars built from day bars.
#include "YRKMarketCommonStockFunc.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace yrk {
namespace YRKMarketCommonStockFunc_test {

using Func = YRKMarketCommonStockFunc;

// The prices go into the working fields first, and backupPrices() must run last because it copies
// them into the received fields (oopenprice ... ovol). Adjustments start from those copies, so a
// bar without the backup would be scaled from whatever the received fields held before.
YRKKLineItem dayBar(int32_t time, int32_t open, int32_t high, int32_t low, int32_t close, int64_t vol = 1000,
                    int32_t amount = 100) {
  YRKKLineItem b;
  b.setTime(time);
  b.setOpenprice(open);
  b.setHighprice(high);
  b.setLowprice(low);
  b.setCloseprice(close);
  b.setVol(vol);
  b.setAmount(amount);
  b.backupPrices();
  return b;
}

// Equal open, high, low and close let a test check one price and know what the other three should
// be. The volume stays at the default 1000, which the volume checks of the adjustment tests rely
// on.
YRKKLineItem flatBar(int32_t time, int32_t price = 1000) { return dayBar(time, price, price, price, price); }

// All amounts are in units of 1/10000 per share: give 1000 is 0.1 new share for each share held,
// pei 3000 with peiPrice 50000 is 0.3 share offered at 5.00, and profit 500 is 0.05 in cash.
YRKNewExrightItem event(int32_t date, int32_t give, int32_t pei, int32_t peiPrice, int32_t profit) {
  YRKNewExrightItem e;
  e.setDate(date);
  e.setGive(give);
  e.setPei(pei);
  e.setPeiPrice(peiPrice);
  e.setProfit(profit);
  return e;
}

// multi is also in units of 1/10000, so 10000 leaves a price unscaled and 11000 means 1.1. plus is
// an amount per share in the same unit and may be negative.
YRKStockExrightItem factor(int32_t date, int32_t multi, int32_t plus) {
  YRKStockExrightItem f;
  f.setDate(date);
  f.setMulti(multi);
  f.setPlus(plus);
  return f;
}

// ---- codes and dates ----

TEST(YRKMarketCommonStockFunc, CodeTests) {
  // The length rule counts UTF-16 units, not bytes: "上证" takes 6 bytes in UTF-8 but only 2 units,
  // so it is not valid, while the 4 units of "上证指数" pass. The bare "OF" fails the market test too,
  // because that test requires a valid code first.
  struct Case {
    std::optional<std::string> code;
    bool valid, index, of;
  } cases[] = {
      {std::nullopt, false, false, false}, {"", false, false, false},
      {"SH", false, false, false},         {"OF", false, false, false},
      {"SH6", true, false, false},         {"SH600000", true, false, false},
      {"SH000001", true, true, false},     {"SZ399001", true, true, false},
      {"SZ000001", true, false, false},    {"OF000001", true, false, true},
      {"上证", false, false, false},       {"上证指数", true, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code.value_or("(none)"));
    std::optional<std::string_view> code;
    // The view points into the string held by the table. This works because the loop takes each
    // case by reference and the table outlives the calls.
    if (c.code) code = *c.code;
    EXPECT_EQ(Func::isValidCode(code), c.valid);
    EXPECT_EQ(Func::isSZSCIndex(code), c.index);
    EXPECT_EQ(Func::isOFCode(code), c.of);
  }
}

// Two weeks are 14 calendar days less 2 x 2, giving 10; Monday to Friday holds no full week, so
// all 4 days count. Holidays play no part: 28 December to 4 January gives 7 - 2 = 5 although New
// Year's Day lies between.
TEST(YRKMarketCommonStockFunc, TradingDayDistanceDropsWeekends) {
  struct Case {
    int32_t from, to, days;
  } cases[] = {
      {20160502, 20160509, 5},    // Monday to the next Monday
      {20160502, 20160506, 4},    // Monday to Friday
      {20160502, 20160502, 0},
      {20160502, 20160516, 10},   // two weeks
      {20160509, 20160502, -5},   // backwards
      {20160502, 20160230, 0},    // no date
      {20160502, 0, 0},
      {20151228, 20160104, 5},    // across a year
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Func::distanceExchangeDays(c.from, c.to), c.days) << c.from << " -> " << c.to;
  }
}

TEST(YRKMarketCommonStockFunc, BarDateUnpacksIntradayTimes) {
  // The fields are unsigned so that a year may reach the top bit: 2105 << 20 is 0x83900000, which
  // does not fit a positive int32_t. The hour sits in bits 6-10 and the minute in bits 0-5, and
  // neither may show up in the date.
  auto packed = [](uint32_t year, uint32_t month, uint32_t day, uint32_t hour, uint32_t minute) {
    return static_cast<int32_t>(year << 20 | month << 16 | day << 11 | hour << 6 | minute);
  };
  EXPECT_EQ(Func::getKLineDate(20160504, 7), 20160504) << "day kinds carry the date itself";
  EXPECT_EQ(Func::getKLineDate(20160504, 9), 20160504);
  EXPECT_EQ(Func::getKLineDate(packed(2016, 5, 4, 9, 30), 1), 160504);
  EXPECT_EQ(Func::getKLineDate(packed(16, 12, 31, 15, 0), 6), 161231);
  // The top bit set: the shift must not drag the sign along.
  EXPECT_EQ(Func::getKLineDate(packed(2105, 1, 2, 10, 0), 3), 50102);
}

// ---- ex-right ----

// A 10-for-100 bonus with a cash dividend of 0.05 per share on 1 June 2016.
const YRKNewExrightItem kBonus = event(20160601, 1000, 0, 0, 500);
// A cash dividend of 0.10 on 1 June 2017.
const YRKNewExrightItem kCash = event(20170601, 0, 0, 0, 1000);

// Backward, the bonus turns p into 1.1p + 0.05, hence 11000 and 500. Forward is the inverse, (p -
// 0.05) / 1.1, giving 9090.9 and -454.5, rounded to 9091 and -455. Entries accumulate: going
// backward, the later dividend of 1000 is scaled by the earlier 1.1 to 1100 and added to 500;
// going forward, the 2016 entry takes over the later -1000, giving -1455. For the rights issue,
// 0.3 x 5.00 = 1.50 is subtracted, hence -15000.
TEST(YRKMarketCommonStockFunc, FactorListsByKind) {
  struct Case {
    const char* name;
    std::vector<YRKNewExrightItem> events;
    int32_t kind, reference;
    std::vector<YRKStockExrightItem> want;
  } cases[] = {
      {"backward", {kBonus}, 2, 20160101, {factor(20160601, 11000, 500)}},
      {"backward accumulates", {kBonus, kCash}, 2, 20160101,
       {factor(20160601, 11000, 500), factor(20170601, 11000, 500 + 1100)}},
      {"backward skips events before the reference", {kBonus, kCash}, 2, 20170101, {factor(20170601, 10000, 1000)}},
      {"forward", {kBonus}, 1, 20161231, {factor(20160601, 9091, -455)}},
      {"forward accumulates from the latest", {kBonus, kCash}, 1, 20171231,
       {factor(20160601, 9091, -1455), factor(20170601, 10000, -1000)}},
      {"forward skips events after the reference", {kBonus, kCash}, 1, 20161231, {factor(20160601, 9091, -455)}},
      {"rights issue: 3 per 10 at 5.00", {event(20160601, 0, 3000, 50000, 0)}, 2, 20160101,
       {factor(20160601, 13000, -15000)}},
      {"no adjustment", {kBonus}, 0, 20160101, {}},
      {"a share factor of zero is left out", {event(20160601, -10000, 0, 0, 0), kCash}, 1, 20171231,
       {factor(20170601, 10000, -1000)}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The list starts with an entry that no case expects, so a call that appended without emptying
    // first would fail, including in the case whose result is empty.
    std::vector<YRKStockExrightItem> dest = {factor(1, 2, 3)};
    Func::calcExrightList(c.events, dest, c.kind, c.reference);
    EXPECT_EQ(dest, c.want);
  }
}

TEST(YRKMarketCommonStockFunc, ForwardAdjustmentScalesBarsBeforeTheEvent) {
  std::vector<YRKKLineItem> bars = {flatBar(20160530), flatBar(20160531), flatBar(20160601), flatBar(20160602)};
  // The reference date must not lie before the event in a forward adjustment, or the event is
  // skipped. With 2 digits the plus part is 100 x -455 / 10000 = -4.55 in scaled price units.
  ASSERT_TRUE(Func::calcKLineExrightData(1, 20161231, 2, bars, {kBonus}));
  // 1000 x 0.9091 + 100 x -0.0455 = 904.55: truncated.
  for (int i : {0, 1}) {
    EXPECT_EQ(bars[i].closeprice(), 904);
    EXPECT_EQ(bars[i].openprice(), 904);
    EXPECT_EQ(bars[i].vol(), 1099) << "1000 / 0.9091";
    EXPECT_EQ(bars[i].ocloseprice(), 1000) << "the received copy stays";
    EXPECT_EQ(bars[i].exrightFlag(), 0);
  }
  // The bar of the event date already trades at the new level, so it gets the flag but keeps its
  // price and volume. Only bars before that date are scaled.
  EXPECT_EQ(bars[2].exrightFlag(), Func::kFlagForwardEvent);
  for (int i : {2, 3}) {
    EXPECT_EQ(bars[i].closeprice(), 1000);
    EXPECT_EQ(bars[i].vol(), 1000);
  }

  // Adjusting again starts from the received prices; no adjustment restores them.
  ASSERT_TRUE(Func::calcKLineExrightData(1, 20161231, 2, bars, {kBonus}));
  EXPECT_EQ(bars[0].closeprice(), 904);
  // Kind 0 needs no reference date and succeeds with 0, whereas kind 1 with reference 0 is refused
  // in the edge cases below.
  ASSERT_TRUE(Func::calcKLineExrightData(0, 0, 2, bars, {kBonus}));
  EXPECT_EQ(bars[0].closeprice(), 1000);
  EXPECT_EQ(bars[0].vol(), 1000);
  EXPECT_EQ(bars[2].exrightFlag(), Func::kFlagOnExrightDate) << "flagged bars keep a plain flag";
  EXPECT_EQ(bars[1].exrightFlag(), 0);
}

// Here the bar on the event date is scaled together with the later ones, the opposite of the
// forward case. The volume is divided by the same factor: 1000 / 1.1 = 909.09, cut to 909.
TEST(YRKMarketCommonStockFunc, BackwardAdjustmentScalesBarsFromTheEventOn) {
  std::vector<YRKKLineItem> bars = {flatBar(20160531), flatBar(20160601), flatBar(20160602)};
  ASSERT_TRUE(Func::calcKLineExrightData(2, 20160101, 2, bars, {kBonus}));
  EXPECT_EQ(bars[0].closeprice(), 1000);
  EXPECT_EQ(bars[0].exrightFlag(), 0);
  EXPECT_EQ(bars[1].exrightFlag(), Func::kFlagBackwardEvent);
  for (int i : {1, 2}) {
    EXPECT_EQ(bars[i].closeprice(), 1105) << "1000 x 1.1 + 100 x 0.05";
    EXPECT_EQ(bars[i].vol(), 909);
  }
}

TEST(YRKMarketCommonStockFunc, AdjustmentEdgeCases) {
  // An event before the first bar, forward: nothing to scale.
  std::vector<YRKKLineItem> later = {flatBar(20160701), flatBar(20160702)};
  // The event lies within the reference date, so the factor list is not empty and the call
  // succeeds; both bars come after the event and keep their prices.
  ASSERT_TRUE(Func::calcKLineExrightData(1, 20161231, 2, later, {kBonus}));
  EXPECT_EQ(later[0].closeprice(), 1000);
  EXPECT_EQ(later[1].closeprice(), 1000);

  // Two events between two consecutive bars, backward: one entry per bar.
  const std::vector<YRKNewExrightItem> twoEvents = {event(20160601, 1000, 0, 0, 0), event(20160602, 1000, 0, 0, 0)};
  std::vector<YRKKLineItem> bars = {flatBar(20160531), flatBar(20160603), flatBar(20160606)};
  // The two events give accumulated factors of 11000 and 12100 with no cash part, so a price of
  // 1000 becomes 1100 under the first and 1210 under the second.
  ASSERT_TRUE(Func::calcKLineExrightData(2, 20160101, 0, bars, twoEvents));
  EXPECT_EQ(bars[0].closeprice(), 1000);
  EXPECT_EQ(bars[1].closeprice(), 1100) << "the first event's entry";
  EXPECT_EQ(bars[2].closeprice(), 1210) << "the second event's entry";
  EXPECT_EQ(bars[1].exrightFlag(), 0) << "not on an event date";

  // Failures change nothing.
  std::vector<YRKKLineItem> untouched = {flatBar(20160531), flatBar(20160601)};
  // The copy is taken before the failing calls, so the comparison at the end covers prices,
  // volumes and flags after all of them together.
  const std::vector<YRKKLineItem> before = untouched;
  EXPECT_FALSE(Func::calcKLineExrightData(1, 20161231, 2, untouched, {}));
  std::vector<YRKKLineItem> none;
  EXPECT_FALSE(Func::calcKLineExrightData(1, 20161231, 2, none, {kBonus}));
  EXPECT_FALSE(Func::calcKLineExrightData(1, 0, 2, untouched, {kBonus})) << "no reference date";
  EXPECT_FALSE(Func::calcKLineExrightData(2, 20170101, 2, untouched, {kBonus})) << "no event after the reference";
  EXPECT_EQ(untouched, before);
}

// Both events carry a 10% bonus, so the last backward factor is 1.1 x 1.1 = 1.21. With digit 0 the
// cash part adds only 0.05, and 1210.05 is cut to 1210. Forward, flag 2 requires the bar to lie on
// the reference date as well as on the event; on the event alone it gets flag 1.
TEST(YRKMarketCommonStockFunc, LastBarAdjustment) {
  struct Case {
    const char* name;
    int32_t kind, reference, lastTime;
    bool ok;
    int8_t flag;
    int32_t close;
  } cases[] = {
      {"backward on the last event", 2, 20160101, 20170601, true, 3, 1210},
      {"backward after it", 2, 20160101, 20170602, true, 0, 1210},
      {"backward without reference", 2, 0, 20170601, false, 0, 1000},
      {"forward on the reference and the event", 1, 20170601, 20170601, true, 2, 1000},
      {"forward on the event only", 1, 20171231, 20170601, true, 1, 1000},
      {"forward elsewhere", 1, 20171231, 20170605, true, 0, 1000},
      {"none on the event", 0, 0, 20170601, true, 1, 1000},
      {"none elsewhere", 0, 0, 20170605, true, 0, 1000},
  };
  const std::vector<YRKNewExrightItem> events = {kBonus, event(20170601, 1000, 0, 0, 0)};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<YRKKLineItem> bars = {flatBar(20160530), flatBar(c.lastTime)};
    // 7 is none of the flags in use. It shows that a successful call resets the flag even where
    // the result is 0, and that a refused call leaves it as it was.
    bars[1].setExrightFlag(7);
    EXPECT_EQ(Func::calcLastKLineExright(c.kind, c.reference, 0, bars, events), c.ok);
    EXPECT_EQ(bars[1].exrightFlag(), c.ok ? c.flag : 7);
    if (c.ok && c.flag > 0) {
      EXPECT_EQ(bars[1].exrightDate(), c.lastTime);
    }
    EXPECT_EQ(bars[1].closeprice(), c.close);
    EXPECT_EQ(bars[0], flatBar(20160530)) << "only the last bar is touched";
  }
}

TEST(YRKMarketCommonStockFunc, FlagsBarsOnEventDates) {
  // The events include one before the first bar and one on 4 May, a day without a bar. Both must
  // be passed over without shifting the match of the later events.
  const std::vector<YRKNewExrightItem> events = {event(20160101, 0, 0, 0, 1), event(20160503, 0, 0, 0, 1),
                                                 event(20160504, 0, 0, 0, 1), event(20160506, 0, 0, 0, 1)};
  auto bars = [] {
    return std::vector<YRKKLineItem>{flatBar(20160502), flatBar(20160503), flatBar(20160505), flatBar(20160506)};
  };
  std::vector<YRKKLineItem> all = bars();
  ASSERT_TRUE(Func::SetKLineExrightFlag(all, events, 0));
  std::vector<int8_t> flags;
  for (const YRKKLineItem& b : all) flags.push_back(b.exrightFlag());
  EXPECT_EQ(flags, (std::vector<int8_t>{0, 1, 0, 1}));
  EXPECT_EQ(all[1].exrightDate(), 20160503);

  std::vector<YRKKLineItem> offset = bars();
  ASSERT_TRUE(Func::SetKLineExrightFlag(offset, events, 1));
  EXPECT_EQ(offset[3].exrightFlag(), 0) << "the last bar lies beyond the offset";
  EXPECT_EQ(offset[1].exrightFlag(), 1);

  std::vector<YRKKLineItem> beyond = bars();
  // An offset equal to the bar count leaves no bar to look at. That still counts as success, since
  // only an empty list gives false.
  EXPECT_TRUE(Func::SetKLineExrightFlag(beyond, events, 4));
  EXPECT_EQ(beyond, bars());
  EXPECT_FALSE(Func::SetKLineExrightFlag(beyond, {}, 0));
}

// ---- weekly and monthly bars ----

// Monday 2 May 2016 to Friday 13 May, two trading weeks, and the first days of June.
std::vector<YRKKLineItem> mayDays() {
  std::vector<YRKKLineItem> days;
  // The price rises by 7 a day, so in any run of days the first has the lowest low and the last
  // the highest high. Volume and amount derive from the day of the month: 6 May has 106 and 6,
  // which makes sums easy to trace to their days.
  int32_t price = 1000;
  for (int32_t date : {20160502, 20160503, 20160504, 20160505, 20160506, 20160509, 20160510, 20160511, 20160512,
                       20160513, 20160601, 20160602}) {
    days.push_back(dayBar(date, price, price + 50, price - 30, price + 10, 100 + date % 100, date % 100));
    price += 7;
  }
  return days;
}

std::vector<YRKKLineItem> aggregateAll(int32_t kind, const std::vector<YRKKLineItem>& days) {
  std::vector<YRKKLineItem> result;
  // Passing no saved day bar forces a full build, the yardstick for the incremental tests. The
  // answer is ignored on purpose of the callers' checks: an unknown kind shows as an empty list.
  Func::calcMultiDayKLine(kind, result, days, std::nullopt);
  return result;
}

TEST(YRKMarketCommonStockFunc, WeeklyBarFromMondayToFriday) {
  const std::vector<YRKKLineItem> days = mayDays();
  const std::vector<YRKKLineItem> weeks = aggregateAll(8, days);
  ASSERT_EQ(weeks.size(), 3u);  // two May weeks, then 1-2 June (Wednesday, Thursday)
  const YRKKLineItem& w = weeks[0];
  EXPECT_EQ(w.time(), 20160506) << "the week's last day";
  EXPECT_EQ(w.openprice(), days[0].openprice()) << "Monday's open";
  EXPECT_EQ(w.closeprice(), days[4].closeprice()) << "Friday's close";
  EXPECT_EQ(w.highprice(), days[4].highprice());
  EXPECT_EQ(w.lowprice(), days[0].lowprice());
  EXPECT_EQ(w.vol(), 102 + 103 + 104 + 105 + 106);
  EXPECT_EQ(w.amount(), 2 + 3 + 4 + 5 + 6);
  EXPECT_EQ(w.oopenprice(), days[0].oopenprice()) << "received prices are the first day's";
  EXPECT_EQ(w.ocloseprice(), days[0].ocloseprice());
  EXPECT_EQ(weeks[1].time(), 20160513);
  EXPECT_EQ(weeks[1].openprice(), days[5].openprice());

  const std::vector<YRKKLineItem> months = aggregateAll(9, days);
  ASSERT_EQ(months.size(), 2u);
  EXPECT_EQ(months[0].time(), 20160513);
  EXPECT_EQ(months[1].openprice(), days[10].openprice());
  EXPECT_TRUE(aggregateAll(7, days).empty()) << "only weekly and monthly kinds";
}

TEST(YRKMarketCommonStockFunc, RangeAggregationInsertsInFrontAndStopsAtTheEndDate) {
  const std::vector<YRKKLineItem> days = mayDays();
  std::vector<YRKKLineItem> result = {flatBar(20990101)};
  // The end index 100 is clipped to the 12 days available. The end date then cuts the second week
  // down to 9 May alone, whose volume is 100 + 9 = 109.
  Func::calcMultiDayKLine2(8, result, days, 0, 100, 20160510, false);
  ASSERT_EQ(result.size(), 3u);
  EXPECT_EQ(result[0].time(), 20160506);
  EXPECT_EQ(result[1].time(), 20160509) << "stopped before 10 May";
  EXPECT_EQ(result[1].vol(), 109);
  EXPECT_EQ(result[2].time(), 20990101) << "the bars built go in front, in order";

  // A day flagged for an ex-right date passes the flag to its bar.
  std::vector<YRKKLineItem> flagged = days;
  // Only the flag is set on the day, not an ex-right date, yet the weekly bar must report
  // 20160504, the day's own time.
  flagged[2].setExrightFlag(1);
  std::vector<YRKKLineItem> weeks;
  Func::calcMultiDayKLine2(8, weeks, flagged, 0, 4, 0, true);
  ASSERT_EQ(weeks.size(), 1u);
  EXPECT_EQ(weeks[0].exrightFlag(), 1);
  EXPECT_EQ(weeks[0].exrightDate(), 20160504);
}

// Each step builds bars from the earlier day list, updates them with the later one and its
// predecessor's last day, and demands the same bars as a full build. This covers a last period
// that must be rebuilt, new periods at the end and older ones in front.
TEST(YRKMarketCommonStockFunc, IncrementalUpdateMatchesAFullAggregation) {
  const std::vector<YRKKLineItem> all = mayDays();
  struct Step {
    const char* name;
    std::vector<YRKKLineItem> before, after;
  };
  std::vector<YRKKLineItem> changedLast = all;
  // The change touches the working prices only and leaves the received copies alone, so the update
  // has to notice a difference in the working values.
  changedLast.back().setCloseprice(5000);
  changedLast.back().setHighprice(5000);
  const std::vector<YRKKLineItem> lastDayGone(all.begin(), all.end() - 1);
  const std::vector<YRKKLineItem> lastWeekGone(all.begin(), all.begin() + 10);
  for (int kind : {8, 9}) {
    // Older days come in front only as whole earlier periods: the first week, or all of May.
    const std::vector<YRKKLineItem> firstPeriodGone(all.begin() + (kind == 8 ? 5 : 10), all.end());
    const Step steps[] = {
        {"the day's bar changes", all, changedLast},
        {"a new day in a new period", lastWeekGone, all},
        {"a new day in the last period", lastDayGone, all},
        {"older days come in front", firstPeriodGone, all},
        {"older days in front and the day's bar changes", firstPeriodGone, changedLast},
    };
    for (const Step& s : steps) {
      SCOPED_TRACE(std::string(s.name) + " kind " + std::to_string(kind));
      std::vector<YRKKLineItem> result = aggregateAll(kind, s.before);
      ASSERT_TRUE(Func::calcMultiDayKLine(kind, result, s.after, s.before.back()));
      EXPECT_EQ(result, aggregateAll(kind, s.after));
    }
  }

  // Nothing changed: the list is left alone (even a stale one).
  std::vector<YRKKLineItem> stale = {flatBar(20160506)};
  // The saved bar equals the last day bar, which is taken as a sign that nothing changed. A caller
  // must therefore save the day bar that belongs to the list it passes, or the list stays stale.
  ASSERT_TRUE(Func::calcMultiDayKLine(8, stale, all, all.back()));
  EXPECT_EQ(stale.size(), 1u);
  // No day bars: no weekly bars.
  ASSERT_TRUE(Func::calcMultiDayKLine(8, stale, {}, all.back()));
  EXPECT_TRUE(stale.empty());
}

TEST(YRKMarketCommonStockFunc, FlagsMultiDayBarsWhosePeriodHoldsAnEvent) {
  std::vector<YRKKLineItem> weeks = aggregateAll(8, mayDays());
  // The April event precedes the first week and must not be credited to it. The second falls on a
  // Wednesday, while its weekly bar carries Friday's time, so the match has to go by period and
  // not by equal dates.
  const std::vector<YRKNewExrightItem> events = {event(20160420, 0, 0, 0, 1), event(20160511, 0, 0, 0, 1)};
  ASSERT_TRUE(Func::setMultiDayKLineExrightFlag(weeks, 8, events));
  EXPECT_EQ(weeks[0].exrightFlag(), 0);
  EXPECT_EQ(weeks[1].exrightFlag(), 1);
  EXPECT_EQ(weeks[1].exrightDate(), 20160511) << "the event's own date";
  EXPECT_EQ(weeks[2].exrightFlag(), 0);
  EXPECT_FALSE(Func::setMultiDayKLineExrightFlag(weeks, 8, {}));
}


// The week of Monday 29 December 2014 counts as week 1 of the calendar, though its first days
// lie in 2014: the weeks must still follow one another in time.
TEST(YRKMarketCommonStockFunc, WeeksAcrossTheTurnOfTheYear) {
  // Pairing the calendar year with the week number would give 29 December 2014 the key 2014, week
  // 1, which sorts before the week of 22 December and splits from 2 January 2015.
  std::vector<YRKKLineItem> days;
  for (int32_t date : {20141222, 20141223, 20141224, 20141225, 20141226, 20141229, 20141230, 20141231, 20150102,
                       20150105, 20150106})
    days.push_back(flatBar(date));
  std::vector<YRKKLineItem> weeks = aggregateAll(8, days);
  ASSERT_EQ(weeks.size(), 3u);
  EXPECT_EQ(weeks[1].time(), 20150102) << "29 December to 2 January is one week";

  ASSERT_TRUE(Func::setMultiDayKLineExrightFlag(weeks, 8, {event(20141230, 0, 0, 0, 1)}));
  EXPECT_EQ(weeks[0].exrightFlag(), 0);
  EXPECT_EQ(weeks[1].exrightFlag(), 1) << "an event on 30 December flags its week";
  EXPECT_EQ(weeks[1].exrightDate(), 20141230);

  // The day list grows from 31 December on: the weekly list follows.
  const std::vector<YRKKLineItem> toYearEnd(days.begin(), days.begin() + 8);
  std::vector<YRKKLineItem> result = aggregateAll(8, toYearEnd);
  // The last weekly bar ends on 31 December at first. The update must extend it to 2 January, in
  // the new year, and then add the week of 5 January as a new bar.
  ASSERT_TRUE(Func::calcMultiDayKLine(8, result, days, toYearEnd.back()));
  EXPECT_EQ(result, aggregateAll(8, days));
}

}  // namespace YRKMarketCommonStockFunc_test
}  // namespace yrk
