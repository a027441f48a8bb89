// The creation routines on hand-made replies: the K-line and minute merges, the new-bar rule of
// every period, the Level-2 alignments, the order book, the queues and the quote records.
#include "YRKDrawingItemModel+Creation.h"

#include "BSPointItem.h"
#include "Level2IndexItem.h"
#include "MRDPackageData2204.h"
#include "MRDPackageData2206.h"
#include "MRDPackageData2310.h"
#include "MRDPackageData2917.h"
#include "MRDPackageData2918.h"
#include "MRDPackageData2922.h"
#include "MRDPackageData2933.h"
#include "MRDPackageData2939.h"
#include "MRDPackageData2940.h"
#include "MRDPackageData2942.h"
#include "MRDPackageData2958.h"
#include "MRDPackageData2965.h"
#include "MRDPackageData2994.h"
#include "ProductListItem.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <string>
#include <utility>
#include <vector>

namespace YRKDrawingItemModel_Creation_test {

using namespace yrk;

// A minute-period date: day of month, hour, minute packed.
int32_t packed(int day, int hour, int minute) { return (day << 11) | (hour << 6) | minute; }

// Each close is the start value plus the item's index, so a close in a merged result shows which
// list the bar came from and where it stood in it: with a start of 100 the third bar closes at
// 102.
YRKDrawingItemList itemsDated(const std::vector<int32_t>& dates, float close) {
  YRKDrawingItemList items = YRKDrawingItemModel::makeItems(dates.size());
  for (size_t i = 0; i < dates.size(); ++i) {
    items[i]->setDate(dates[i]);
    items[i]->setClose(close + float(i));
    items[i]->setTurnover(7);
  }
  return items;
}

// The pairs are compared with exact float equality. That holds because the closes built here are
// small whole numbers, which a float represents exactly.
std::vector<std::pair<int32_t, float>> datesAndCloses(const YRKDrawingItemList& items) {
  std::vector<std::pair<int32_t, float>> out;
  for (const auto& item : items) out.emplace_back(item->date(), item->close());
  return out;
}

// The close price is a raw integer scaled by the decimal: staticData(2, 990) stands for 9.90. The
// decimal is narrowed to eight bits, so a caller has to stay within -128 to 127.
std::shared_ptr<MRDPackageData2939> staticData(int decimal, int32_t closeprice) {
  auto stat = std::make_shared<MRDPackageData2939>();
  stat->setDecimal(static_cast<int8_t>(decimal));
  stat->setCloseprice(closeprice);
  return stat;
}

// Each row is appended as a pointer to the base object type, and only the date and the first value
// are set. Values are raw integers in thousandths, so 1500 would come out of a study as 1.5.
fnd::Value points(const std::vector<std::pair<int32_t, int32_t>>& dateAndValue) {
  fnd::Value rows = fnd::Value::array();
  for (const auto& [date, value] : dateAndValue) {
    auto p = std::make_shared<Level2IndexItem>();
    p->setDate(date);
    p->setVal1(value);
    rows.append(fnd::Value(std::static_pointer_cast<fnd::Object>(p)));
  }
  return rows;
}

TEST(YRKPriceScale, ClampsTheDecimalItScalesBy) {
  const struct {
    int decimal;
    int precision;
    float scale;
  } cases[] = {{-3, 0, 1.0f}, {0, 0, 1.0f}, {2, 2, 0.01f}, {3, 3, 0.001f}, {9, 9, 1e-9f}, {100, 9, 1e-9f}};
  // Both ends of the clamp are covered: -3 acts as 0 and leaves the price unscaled, while 100 acts
  // as 9 and scales by 1e-9. The scale follows the clamped decimal, not the one passed in.
  for (const auto& c : cases) {
    EXPECT_EQ(YRKPriceScale::precision(c.decimal), c.precision) << c.decimal;
    EXPECT_FLOAT_EQ(YRKPriceScale::scale(c.decimal), c.scale) << c.decimal;
  }
  // A damaged decimal in the static data gives prices and a precision still in range.
  auto stat = staticData(-100, 1234);
  // No dynamic data is given, so the detail is built from the static data alone. The decimal -100
  // is clamped to 0, which makes the scale 1 and turns the raw 1234 into 1234.0.
  auto detail = YRKDrawingStockDetailModelCreation::modelWithStaticDataDynamicData(stat.get(), nullptr);
  EXPECT_EQ(detail->precesion(), 0);
  EXPECT_FLOAT_EQ(detail->lastClose(), 1234.0f);
}

// Minute rows work on (minutes since midnight - 1) / bar length, compared together with the day.
// For period 3, of 15 minutes, 09:46 gives 585 / 15 = 39 and 10:00 gives 599 / 15 = 39, the same
// bar, while 10:01 gives 600 / 15 = 40 and opens a new one. The same clock time on the next day is
// a new bar too.
TEST(YRKDrawingItemModelCreation, NewKlineRuleOfEveryPeriod) {
  const struct {
    int period;
    int32_t prev, oldLast, cur;
    bool isNew;
  } cases[] = {
      // The bucket counts the minute before the label: 10:01 ... 10:05 are one 5-minute bar.
      {2, 0, packed(5, 10, 1), packed(5, 10, 5), false},
      {2, 0, packed(5, 10, 1), packed(5, 10, 6), true},
      {2, 0, packed(5, 10, 5), packed(6, 10, 5), true},
      {3, 0, packed(5, 9, 46), packed(5, 10, 0), false},
      {3, 0, packed(5, 10, 0), packed(5, 10, 1), true},
      {4, 0, packed(5, 9, 31), packed(5, 10, 0), false},
      {4, 0, packed(5, 10, 0), packed(5, 10, 30), true},
      {5, 0, packed(5, 10, 1), packed(5, 11, 0), false},
      {5, 0, packed(5, 11, 0), packed(5, 11, 1), true},
      // One minute: every later minute is a bar of its own.
      {1, 0, packed(5, 10, 1), packed(5, 10, 1), false},
      {1, 0, packed(5, 10, 1), packed(5, 10, 2), true},
      {7, 20240305, 20240305, 20240305, false},
      {7, 20240305, 20240305, 20240306, true},
      // Monday-started weeks, across a year's end too.
      {8, 20240304, 20240304, 20240308, false},
      {8, 20240308, 20240308, 20240311, true},
      {8, 20240310, 20240310, 20240311, true},
      {8, 20231225, 20231225, 20231231, false},
      {8, 20231229, 20231229, 20240102, true},
      {8, 20240101, 20240101, 20240108, true},
      {9, 20240301, 20240301, 20240329, false},
      {9, 20240329, 20240329, 20240401, true},
      // No period of the page: never a new bar.
      {6, 20240305, 20240305, 20240306, false},
      {0, packed(5, 10, 1), packed(5, 10, 1), packed(5, 11, 2), false},
      {10, 20240301, 20240301, 20240401, false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(YRKDrawingItemModelCreation::_isNewKline(c.period, c.prev, c.oldLast, c.cur), c.isNew)
        << c.period << " " << c.oldLast << " -> " << c.cur;
}

// Held bars close at 1, 2, 3 ...; refreshed bars at 100, 101, ...
TEST(YRKDrawingItemModelCreation, MergeOfRefreshedBarsAcrossPeriods) {
  using Rows = std::vector<std::pair<int32_t, float>>;
  // With 5-minute buckets, 10:01 to 10:05 give (600 to 604) / 5 = 120 and 10:10 gives 609 / 5 =
  // 121. The first five labels therefore share one bar in period 2, yet are five separate bars in
  // period 1.
  const int32_t m1001 = packed(5, 10, 1), m1002 = packed(5, 10, 2), m1003 = packed(5, 10, 3),
                m1004 = packed(5, 10, 4), m1005 = packed(5, 10, 5), m1010 = packed(5, 10, 10);
  // The position of the first refreshed date picks the path. A held date is overwritten from there
  // on, a block wholly before the list is put in front, and a later date either updates the last
  // bar or is appended, as the new-bar rule decides. A bar updated within its week or month also
  // takes the new date: 20240304 becomes 20240306. A first date that falls between held ones
  // without matching changes nothing, so even the later 20240307 is not appended.
  const struct {
    const char* name;
    int period;
    std::vector<int32_t> held, fresh;
    Rows want;
  } cases[] = {
      {"overlap on the last bar", 7, {20240304, 20240305}, {20240305, 20240306},
       {{20240304, 1}, {20240305, 100}, {20240306, 101}}},
      {"overlap inside the list", 7, {20240304, 20240305, 20240306}, {20240305, 20240306},
       {{20240304, 1}, {20240305, 100}, {20240306, 101}}},
      {"overlap from a date not held", 7, {20240304, 20240306}, {20240305, 20240307},
       {{20240304, 1}, {20240306, 2}}},
      {"older page goes in front", 7, {20240305, 20240306}, {20240301, 20240304},
       {{20240301, 100}, {20240304, 101}, {20240305, 1}, {20240306, 2}}},
      {"gap of days after the list", 7, {20240304}, {20240311, 20240312},
       {{20240304, 1}, {20240311, 100}, {20240312, 101}}},
      {"new day", 7, {20240304, 20240305}, {20240306}, {{20240304, 1}, {20240305, 2}, {20240306, 100}}},
      {"same week takes the last bar", 8, {20240301, 20240304}, {20240306},
       {{20240301, 1}, {20240306, 100}}},
      {"same week, then the next week", 8, {20240301, 20240304}, {20240306, 20240311},
       {{20240301, 1}, {20240306, 100}, {20240311, 101}}},
      {"same month takes the last bar", 9, {20240229, 20240301}, {20240315}, {{20240229, 1}, {20240315, 100}}},
      {"5 minutes: same bucket, then a new one", 2, {m1001, m1003}, {m1005, m1010},
       {{m1001, 1}, {m1005, 100}, {m1010, 101}}},
      {"1 minute: later minutes are all kept", 1, {m1001}, {m1002, m1003, m1004},
       {{m1001, 1}, {m1002, 100}, {m1003, 101}, {m1004, 102}}},
      {"1 minute: overlap of the usual five", 1, {m1001, m1002, m1003}, {m1002, m1003, m1004, m1005},
       {{m1001, 1}, {m1002, 100}, {m1003, 101}, {m1004, 102}, {m1005, 103}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    YRKDrawingItemList held = itemsDated(c.held, 1);
    // The pointer is copied before the merge because the merge edits the held list in place. An
    // older page can push this bar away from the front, so it is searched for afterwards instead
    // of being compared with the first element.
    const YRKDrawingItemModelPtr firstHeld = held.front();
    // True means the held list can still be used, not that something changed: the case with an
    // unmatched first date returns true as well.
    EXPECT_TRUE(YRKDrawingItemModelCreation::mergeKlinesKlineArrayKlineTypes(itemsDated(c.fresh, 100), held, c.period));
    EXPECT_EQ(datesAndCloses(held), c.want);
    // Merged bars keep their identity and what the refresh does not carry.
    EXPECT_NE(std::find(held.begin(), held.end(), firstHeld), held.end());
    for (const auto& item : held) EXPECT_EQ(item->turnover(), 7);
  }
}

// The result tells the caller whether there is a list to go on with. Nothing merged into nothing
// is false, a first block simply becomes the list, and an empty refresh leaves the held bars alone
// and is still true.
TEST(YRKDrawingItemModelCreation, MergeWithoutAListToKeep) {
  YRKDrawingItemList held;
  EXPECT_FALSE(YRKDrawingItemModelCreation::mergeKlinesKlineArrayKlineTypes({}, held, 7));
  EXPECT_TRUE(YRKDrawingItemModelCreation::mergeKlinesKlineArrayKlineTypes(itemsDated({20240304}, 1), held, 7));
  EXPECT_EQ(held.size(), 1u);
  EXPECT_TRUE(YRKDrawingItemModelCreation::mergeKlinesKlineArrayKlineTypes({}, held, 7));
  EXPECT_EQ(held.size(), 1u);
  // A block from before the held list reaching into it: the page fetches a full page again.
  held = itemsDated({20240305, 20240306}, 1);
  // The block starts at 20240304, before the first held bar, and ends on the held 20240305, so it
  // is neither an older page nor a refresh. The held list is emptied along with the false result,
  // and the caller has no old bars left to draw.
  EXPECT_FALSE(YRKDrawingItemModelCreation::mergeKlinesKlineArrayKlineTypes(itemsDated({20240304, 20240305}, 100),
                                                                            held, 7));
  EXPECT_TRUE(held.empty());
}

// A row holds time, price, average and total volume. Times are plain hour and minute numbers such
// as 931, not the packed dates of the K-line tests, and the volume is the day's running total,
// from which the creation code derives each minute's own.
std::shared_ptr<MRDPackageData2942> minuteReply(const std::vector<std::array<int32_t, 4>>& rows) {
  auto reply = std::make_shared<MRDPackageData2942>();
  std::vector<YRKStkMinLineItem> minutes;
  for (const auto& [time, price, ave, totalVol] : rows) {
    YRKStkMinLineItem m;
    m.setTime(time);
    m.setPrice(price);
    m.setAve(ave);
    m.setTotalVol(totalVol);
    minutes.push_back(m);
  }
  reply->setMinuteLineInfo(minutes);
  return reply;
}

TEST(YRKDrawingMinuteModelCreation, MinutesFillGapsAndTakeVolumeSteps) {
  auto stat = staticData(2, 990);
  // A first minute without a price shows the previous close; a minute without volume keeps the
  // day's total and trades nothing.
  auto reply = minuteReply({{930, 0, 0, 500}, {931, 1000, 1000, 0}, {932, 1010, 1005, 800}, {933, 0, 0, 900}});
  const auto items = YRKDrawingMinuteModelCreation::modelWithDataStaticDataLastModel(reply.get(), stat.get(), nullptr);
  ASSERT_EQ(items.size(), 4u);
  // At 09:33 both zeros take the values of the minute before, 10.10 and 10.05. At 09:30 there is
  // no earlier minute, so the raw previous close fills in both: 990 * 0.01 = 9.90.
  const float closes[] = {9.9f, 10.0f, 10.1f, 10.1f}, averages[] = {9.9f, 10.0f, 10.05f, 10.05f};
  const int32_t totals[] = {500, 500, 800, 900};
  // Each volume is the total less the last known total: 500 - 0, then 0 because the 09:31 total is
  // missing and 500 is carried on, then 800 - 500 = 300 and 900 - 800 = 100. Without the carried
  // total, 09:32 would show 800.
  const int64_t volumes[] = {500, 0, 300, 100};
  for (size_t i = 0; i < 4; ++i) {
    EXPECT_FLOAT_EQ(items[i]->close(), closes[i]) << i;
    EXPECT_FLOAT_EQ(items[i]->average(), averages[i]) << i;
    EXPECT_EQ(items[i]->totalVolume(), totals[i]) << i;
    EXPECT_EQ(items[i]->volume(), volumes[i]) << i;
  }
  EXPECT_EQ(items[3]->date(), 933);
}

TEST(YRKDrawingMinuteModelCreation, MergeIntoHeldMinutes) {
  auto stat = staticData(2, 1000);
  YRKDrawingItemList held;
  // The held list is empty at this point, so the whole reply becomes the list, averages included.
  // The later calls pass the same list and change it in place.
  YRKDrawingMinuteModelCreation::modelWithDataStaticDataOldDatas(
      minuteReply({{930, 1000, 1000, 100}, {931, 1001, 1000, 150}, {932, 1002, 1001, 190}}).get(), stat.get(), held);
  ASSERT_EQ(held.size(), 3u);
  const YRKDrawingItemModelPtr second = held[1];

  // A refresh from the held 09:31 replaces 09:31 and 09:32 in place and appends 09:33; volumes
  // step from the held 09:30.
  YRKDrawingMinuteModelCreation::modelWithDataStaticDataOldDatas(
      minuteReply({{931, 1005, 1002, 160}, {932, 1006, 1003, 200}, {933, 1007, 1004, 260}}).get(), stat.get(), held);
  ASSERT_EQ(held.size(), 4u);
  // The pointer comparison shows that the held object itself was updated. Code that keeps a
  // pointer to a minute sees the refreshed values.
  EXPECT_EQ(held[1], second);
  EXPECT_FLOAT_EQ(held[1]->close(), 10.05f);
  // The step uses the held 09:30 total of 100, giving 160 - 100 = 60. The next ones use the
  // refreshed totals: 200 - 160 = 40 and 260 - 200 = 60.
  EXPECT_EQ(held[1]->volume(), 60);
  EXPECT_EQ(held[2]->volume(), 40);
  EXPECT_EQ(held[3]->date(), 933);
  EXPECT_EQ(held[3]->volume(), 60);
  // The average of a held minute stays (only the new minute carries the reply's).
  EXPECT_FLOAT_EQ(held[1]->average(), 10.0f);
  EXPECT_FLOAT_EQ(held[3]->average(), 10.04f);

  // Later minutes are appended, stepping from the held last one.
  YRKDrawingMinuteModelCreation::modelWithDataStaticDataOldDatas(minuteReply({{935, 1008, 1005, 300}}).get(),
                                                                 stat.get(), held);
  ASSERT_EQ(held.size(), 5u);
  // Minute 09:34 is missing between the two, so the step spans the gap: 300 - 260 = 40, all of it
  // booked on 09:35.
  EXPECT_EQ(held[4]->volume(), 40);

  // A first minute that is not held (and not later than the last) changes nothing.
  YRKDrawingMinuteModelCreation::modelWithDataStaticDataOldDatas(minuteReply({{934, 1, 1, 999}}).get(), stat.get(),
                                                                 held);
  EXPECT_EQ(held.size(), 5u);
  EXPECT_EQ(held[4]->totalVolume(), 300);

  auto dyn = std::make_shared<MRDPackageData2940>();
  dyn->setHighprice(1010);
  dyn->setLowprice(995);
  // A null reply is accepted and the model is built on the minutes already held. Its range comes
  // from the day's high and low in the dynamic data: the held closes only run from 10.00 to 10.08,
  // while the expected range is 9.95 to 10.10.
  auto model =
      YRKDrawingMinuteModelCreation::modelWithDataStaticDataDynamicDataOldDatas(nullptr, stat.get(), dyn.get(), &held);
  EXPECT_FLOAT_EQ(model->lastClose(), 10.0f);
  EXPECT_FLOAT_EQ(model->max(), 10.1f);
  EXPECT_FLOAT_EQ(model->min(), 9.95f);
  EXPECT_EQ(model->precision(), 2);
  EXPECT_EQ(model->items().size(), 5u);
}

TEST(YRKDrawingItemModelCreation, RiseFallRatioAlignsWithTheNewestMinutes) {
  auto ratio = std::make_shared<MRDPackageData2965>();
  ratio->setResultData(fnd::Value::array({5, -3}));
  YRKDrawingItemList minutes = itemsDated({930, 931, 932}, 1);
  // The values carry no time and are matched from the end: two values on three minutes start at
  // index 3 - 2 = 1, and the first minute keeps its 0.
  YRKDrawingItemModelCreation::modelWithZDRatioDataMinuteDatas(ratio.get(), minutes);
  EXPECT_FLOAT_EQ(minutes[0]->ZDRatio(), 0);
  EXPECT_FLOAT_EQ(minutes[1]->ZDRatio(), 5);
  EXPECT_FLOAT_EQ(minutes[2]->ZDRatio(), -3);
  // More values than minutes: the first ones.
  ratio->setResultData(fnd::Value::array({1, 2, 3, 4}));
  YRKDrawingItemModelCreation::modelWithZDRatioDataMinuteDatas(ratio.get(), minutes);
  // With four values on three minutes the match starts at index 0 on both sides, so the minutes
  // take 1, 2 and 3 and the last value, 4, is left out.
  EXPECT_FLOAT_EQ(minutes[0]->ZDRatio(), 1);
  EXPECT_FLOAT_EQ(minutes[2]->ZDRatio(), 3);
}

TEST(YRKDrawingLevel2ModelCreation, KLineStudiesAlignByDate) {
  const struct {
    const char* name;
    std::vector<std::pair<int32_t, int32_t>> study;
    std::vector<float> want;  // DDX of the K-lines dated 1 ... 5
  } cases[] = {
      {"study inside the K-lines", {{2, 1000}, {3, 2000}}, {0, 1, 2, 0, 0}},
      // The reverse walk starts at the study's last date, which no K-line has yet.
      {"study newer than the K-lines", {{4, 1000}, {5, 2000}, {6, 3000}}, {0, 0, 0, 0, 0}},
      {"study ending with them", {{3, 1000}, {4, 2000}, {5, 3000}}, {0, 0, 1, 2, 3}},
      // From before the K-lines into them: only dates held are filled, the gap skipped.
      {"study reaching into them", {{0, 9000}, {1, 1000}, {2, 2000}, {4, 4000}}, {1, 2, 0, 4, 0}},
      {"study beyond both ends", {{0, 1000}, {6, 2000}}, {0, 0, 0, 0, 0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A new list is built for every case, because the study is written into the K-lines themselves
    // and values from one case would otherwise still be there in the next.
    YRKDrawingItemList klines = itemsDated({1, 2, 3, 4, 5}, 1);
    auto reply = std::make_shared<MRDPackageData2918>();
    reply->setResultData(points(c.study));
    auto model =
        YRKDrawingLevel2ModelCreation::modelWithDataStaticDataDynamicDataKlineArray(reply.get(), nullptr, nullptr, klines);
    ASSERT_TRUE(model);
    // The model holds all the K-lines, however few of them the study covers; a K-line without a
    // matching study date keeps a DDX of 0.
    EXPECT_EQ(model->items().size(), 5u);
    for (size_t i = 0; i < 5; ++i) EXPECT_FLOAT_EQ(klines[i]->DDX(), c.want[i]) << i;
  }
}

// Minute studies are matched from the end of the list, not by date, which is why both points can
// carry date 0. Two points on four minutes fill indexes 2 and 3. The reply gives running sums, and
// the DDX of a minute is its sum less that of the minute before.
TEST(YRKDrawingLevel2ModelCreation, MinuteDDXStepsFromTheHeldSum) {
  YRKDrawingItemList minutes = itemsDated({930, 931, 932, 933}, 1);
  // This is the base of the first step, on the minute just before the filled ones: 2000 / 1000 -
  // 1.5 = 0.5. The next step uses the sum just written: 1.8 - 2.0 = -0.2.
  minutes[1]->setDDXSum(1.5f);
  auto reply = std::make_shared<MRDPackageData2922>();
  reply->setResultData(points({{0, 2000}, {0, 1800}}));
  auto model =
      YRKDrawingLevel2ModelCreation::modelWithDataStaticDataDynamicDataKlineArray(reply.get(), nullptr, nullptr, minutes);
  ASSERT_TRUE(model);
  EXPECT_FLOAT_EQ(minutes[2]->DDXSum(), 2.0f);
  EXPECT_FLOAT_EQ(minutes[2]->DDX(), 0.5f);
  EXPECT_FLOAT_EQ(minutes[3]->DDX(), -0.2f);
  // An empty list gives no model at all, so a caller has to test the result before using it.
  EXPECT_FALSE(
      YRKDrawingLevel2ModelCreation::modelWithDataStaticDataDynamicDataKlineArray(reply.get(), nullptr, nullptr, {}));
}

// Points have no dates. The last one belongs to the K-line before the end date, so with end date 4
// the two points land on dates 2 and 3, and the bar dated 4 keeps an empty text.
TEST(YRKDrawingLevel2ModelCreation, BSPointsEndBeforeTheEndDate) {
  auto stat = staticData(2, 1000);
  auto reply = std::make_shared<MRDPackageData2933>();
  BSPointItem hold, sell;
  hold.setTag(1 | 4);
  hold.setUdd(950);
  hold.setLs(980);
  hold.setHs(1020);
  hold.setD3(12345);
  sell.setTag(2);
  sell.setUpp(1050);
  sell.setLs(990);
  reply->setPoints({hold, sell});
  YRKDrawingItemList klines = itemsDated({1, 2, 3, 4}, 1);
  auto model = YRKDrawingLevel2ModelCreation::modelWithDataStaticDataDynamicDataKlineArrayEndDate(
      reply.get(), stat.get(), nullptr, klines, 4);
  ASSERT_TRUE(model);
  // The tag chooses which thresholds the text quotes. Tag 5 uses udd, 950 as 9.50, and hs, 1020 as
  // 10.20, while ls is set but not shown. Tag 2 uses upp and ls instead. The level turns 12345
  // into 123.45, and an unset one prints as 0.00.
  EXPECT_EQ(klines[1]->BSString(), "BS点: B点,明收 < 9.50 , 出现S点\n 短线: 向下,明收 > 10.20, 买入机会\n 能量级别: 123.45 级");
  EXPECT_TRUE(klines[1]->P1() && klines[1]->BS() && !klines[1]->S1());
  EXPECT_EQ(klines[2]->BSString(), "BS点: 持币,明收 > 10.50, 出现B点\n 短线: 向上,明收 < 9.90, 卖出机会\n 能量级别: 0.00 级");
  EXPECT_TRUE(klines[3]->BSString().empty());
  // An end date that no K-line has gives no model, since there is no bar to count back from; an
  // empty list does the same.
  EXPECT_FALSE(YRKDrawingLevel2ModelCreation::modelWithDataStaticDataDynamicDataKlineArrayEndDate(
      reply.get(), stat.get(), nullptr, klines, 9));
  EXPECT_FALSE(YRKDrawingLevel2ModelCreation::modelWithDataStaticDataDynamicDataKlineArrayEndDate(
      reply.get(), stat.get(), nullptr, {}, 0));
}

// Every entry is dereferenced, so this helper only suits lists without null levels. The
// twenty-slot order book has null slots and must not be passed here.
std::vector<std::string> labels(const std::vector<std::shared_ptr<YRKDrawingPanModel>>& levels) {
  std::vector<std::string> out;
  for (const auto& l : levels) out.push_back(l->sequence());
  return out;
}

TEST(YRKDrawingPanModelCreation, LevelsAreLabelledOutwardFromTheBest) {
  auto stat = staticData(2, 1000);
  YRKBuySellInfoList book;
  // The loop gives raw prices 1002, 1001, 1000 and 999, so the nearest ask lies below the previous
  // close of 1000 and the third entry equals it.
  for (int i = 0; i < 4; ++i) book.push_back(YRKBuySellInfoItem::itemWith(1002 - i, 10 + i));  // asks, farthest first
  book.push_back(YRKBuySellInfoItem::itemWith(1000, 1));
  book.push_back(nullptr);
  book.push_back(YRKBuySellInfoItem::itemWith(998, 3));
  book.push_back(YRKBuySellInfoItem::itemWith(997, 4));
  const auto levels = YRKDrawingPanModelCreation::modelWithDataStaticDataDynamicData(book, stat.get(), nullptr);
  // The side follows from the position alone: the first half of the list is asks, farthest first,
  // and the second half bids, nearest first. The null entry keeps its place and its label,
  // otherwise the bids after it would move up a level.
  EXPECT_EQ(labels(levels), (std::vector<std::string>{"卖四", "卖三", "卖二", "卖一", "买一", "买二", "买三", "买四"}));
  EXPECT_FLOAT_EQ(levels[0]->price(), 10.02f);
  // Price types compare with the previous close: 0 is above it, 1 below, and 2 equal or without a
  // price.
  EXPECT_EQ(levels[0]->priceType(), 0);
  EXPECT_EQ(levels[2]->priceType(), 2);  // the previous close
  EXPECT_EQ(levels[5]->priceType(), 2);  // an empty level
  EXPECT_EQ(levels[6]->priceType(), 1);
  EXPECT_EQ(levels[0]->precision(), 2);

  // Pushed levels alternate ask and bid from level one.
  const YRKBuySellInfoList push = {YRKBuySellInfoItem::itemWith(1001, 1), YRKBuySellInfoItem::itemWith(999, 2),
                                   YRKBuySellInfoItem::itemWith(1002, 3), YRKBuySellInfoItem::itemWith(998, 4)};
  const auto pushed = YRKDrawingPanModelCreation::modelWithPushDataStaticDataDynamicData(push, stat.get(), nullptr);
  // Even indexes are asks and odd ones bids, and the asks are turned round so that the farthest
  // comes first, as in the full book. The raw 1002 at index 2, with volume 3, therefore ends up in
  // front.
  EXPECT_EQ(labels(pushed), (std::vector<std::string>{"卖二", "卖一", "买一", "买二"}));
  EXPECT_FLOAT_EQ(pushed[0]->volume(), 3);
  EXPECT_FLOAT_EQ(pushed[3]->volume(), 4);

  // More than ten levels a side: the ten nearest the price, no label beyond "十".
  YRKBuySellInfoList deep;
  // Twelve levels a side, with the index as volume. Asks 0 and 1 are the farthest and are dropped,
  // so the first kept level has volume 2; on the bid side 22 and 23 go.
  for (int i = 0; i < 24; ++i) deep.push_back(YRKBuySellInfoItem::itemWith(1100 - i, i));
  const auto kept = YRKDrawingPanModelCreation::modelWithDataStaticDataDynamicData(deep, stat.get(), nullptr);
  ASSERT_EQ(kept.size(), 20u);
  EXPECT_EQ(kept.front()->sequence(), "卖十");
  EXPECT_FLOAT_EQ(kept.front()->volume(), 2);
  EXPECT_EQ(kept.back()->sequence(), "买十");
}

TEST(YRKDrawingPanModelCreation, TwentyLevelsFromTheFiveLevelAndLevel2Books) {
  auto five = std::make_shared<MRDPackageData2204>();
  YRKBasicDataBuySellList list;
  for (int i = 0; i < 10; ++i) {
    auto level = std::make_shared<YRKBasicDataBuySellItem>();
    // The extra 1 from the sixth level on skips 1000, leaving a gap between the best ask and the
    // best bid.
    level->setPrice(1005 - i - (i >= 5 ? 1 : 0));  // asks 1005..1001, bids 999..995
    list.push_back(level);
  }
  five->setListData(list);
  // The twenty slots are ten asks, farthest first, then ten bids, nearest first. With only the
  // five-level book, its levels sit around the middle at 5 to 14 and the outer slots stay null, so
  // a reader has to test each slot. Prices stay raw integers here, as no static data is passed to
  // scale them.
  auto levels = YRKDrawingPanModelCreation::orderBookLevels(five.get(), nullptr);
  ASSERT_EQ(levels.size(), 20u);
  for (size_t i = 0; i < 5; ++i) EXPECT_FALSE(levels[i]);
  EXPECT_EQ(levels[5]->price(), 1005);
  EXPECT_EQ(levels[9]->price(), 1001);
  EXPECT_EQ(levels[10]->price(), 999);
  EXPECT_EQ(levels[14]->price(), 995);
  EXPECT_FALSE(levels[15]);
}

// The reply's field names do not tell the side. The fields ending in _sell describe the first
// queue and those ending in _buy the second; wttype1_sell holds the number of queues, wttype2_sell
// the side of the first and wttype1_buy the side of the second, with 1 for ask and 0 for bid.
TEST(YRKLevel2QueueCreation, QueuesGoToTheirSides) {
  auto stat = staticData(2, 1000);
  stat->setSellVolUnit(100);
  auto buyOne = std::make_shared<YRKBasicDataBuySellItem>();
  buyOne->setVolume(700);
  auto sellOne = std::make_shared<YRKBasicDataBuySellItem>();
  sellOne->setVolume(900);
  const struct {
    const char* name;
    int32_t count, firstSide, secondSide;
    bool sellFromFirst, buyFromFirst, sellFromSecond, buyFromSecond;
  } cases[] = {
      {"one ask queue", 1, 1, 0, true, false, false, false},
      {"one bid queue", 1, 0, 0, false, true, false, false},
      {"bid then ask", 2, 0, 1, false, true, true, false},
      {"ask then bid", 2, 1, 0, true, false, false, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto reply = std::make_shared<MRDPackageData2917>();
    reply->setWttype1_sell(c.count);
    reply->setWttype2_sell(c.firstSide);
    reply->setWtprice_sell(1001);
    reply->setWtbuysells_sell(3);
    reply->setSellList({100, 200, 300});
    if (c.count == 2) {
      reply->setWttype1_buy(c.secondSide);
      reply->setWtprice_buy(999);
      reply->setWtbuysells_buy(2);
      reply->setBuyList(std::vector<int32_t>{400, 500});
    }
    auto queue = YRKLevel2QueueCreation::modelWithDataBuyInfoSellInfoStaticData(reply.get(), buyOne.get(),
                                                                               sellOne.get(), stat.get());
    EXPECT_EQ(queue->volumeUint(), 100);
    EXPECT_FLOAT_EQ(queue->lastClose(), 10.0f);
    const std::vector<int32_t> first = {100, 200, 300}, second = {400, 500};
    // These two checks stop the test on a mismatch, so the branches below compare the details of a
    // side only when the case expects that side.
    ASSERT_EQ(bool(queue->sellModel()), c.sellFromFirst || c.sellFromSecond);
    ASSERT_EQ(bool(queue->buyModel()), c.buyFromFirst || c.buyFromSecond);
    if (queue->sellModel()) {
      EXPECT_FLOAT_EQ(queue->sellModel()->price(), c.sellFromFirst ? 10.01f : 9.99f);
      // The volume comes from the level-one quote passed in, not from the queue: the orders 100,
      // 200 and 300 add up to 600, while the quote says 900.
      EXPECT_EQ(queue->sellModel()->volume(), 900);
      EXPECT_EQ(queue->sells(), c.sellFromFirst ? first : second);
    } else {
      EXPECT_TRUE(queue->sells().empty());
    }
    if (queue->buyModel()) {
      EXPECT_EQ(queue->buyModel()->itemCount(), c.buyFromFirst ? 3 : 2);
      EXPECT_EQ(queue->buyModel()->volume(), 700);
      EXPECT_EQ(queue->buys(), c.buyFromFirst ? first : second);
    } else {
      EXPECT_TRUE(queue->buys().empty());
    }
  }
}

TEST(YRKDrawingStockDetailModelCreation, NoLastPriceYet) {
  auto stat = staticData(2, 1000);
  stat->setCirculatedCapital(5'000'000'000'000LL);
  stat->setTotalCapital(int64_t{1} << 62);
  auto dyn = std::make_shared<MRDPackageData2940>();
  dyn->setVolume(500);
  dyn->setSellVolume(200);
  dyn->setVoluemratio(150);
  auto detail = YRKDrawingStockDetailModelCreation::modelWithStaticDataDynamicData(stat.get(), dyn.get());
  EXPECT_FLOAT_EQ(detail->price(), 10.0f);  // the previous close stands in
  EXPECT_EQ(detail->sell(), 200);
  // The outer disc is not in the quote; it is the volume less the inner disc, 500 - 200 = 300.
  EXPECT_EQ(detail->buy(), 300);
  EXPECT_FLOAT_EQ(detail->ratio(), 1.5f);
  EXPECT_NEAR(double(detail->circulation()), 5e11, 5e5);
  // A capital whose product with the price leaves 64 bits still gives its value.
  EXPECT_NEAR(double(detail->total()), 4.611686e17, 1e11);

  auto fund = std::make_shared<MRDPackageData2994>();
  fund->setPremium(1234);
  // Unlike the stock detail, this one shows a price of 0 before the first trade, yet its market
  // value is still worked out from the previous close. The premium always has three decimals, 1234
  // as 1.234, whatever the decimal of the static data.
  auto graded = YRKDrawingGradingFundDetailModelCreation::modelWithDataStaticDataDynamicData(fund.get(), stat.get(), dyn.get());
  EXPECT_FLOAT_EQ(graded->price(), 0.0f);
  EXPECT_NEAR(double(graded->circulation()), 5e11, 5e5);
  EXPECT_FLOAT_EQ(graded->premium(), 1.234f);
  // The index detail accepts a null reply: its counts stay 0, and its price is not replaced by the
  // previous close either.
  auto index = YRKDrawingIndexDetailModelCreation::modelWithDataStaticDataDynamicData(nullptr, stat.get(), dyn.get());
  EXPECT_FLOAT_EQ(index->price(), 0.0f);
  EXPECT_EQ(index->riseCount(), 0);

  // A damaged quote whose inner disc is negative: the outer disc stops at the largest count.
  dyn->setVolume(std::numeric_limits<int32_t>::max());
  dyn->setSellVolume(-5);
  EXPECT_EQ(YRKDrawingStockDetailModelCreation::modelWithStaticDataDynamicData(stat.get(), dyn.get())->buy(),
            std::numeric_limits<int32_t>::max());
}

TEST(YRKEXRightsModelCreation, EventsAfterTheNewestBarAreDropped) {
  auto stat = staticData(2, 1000);
  auto reply = std::make_shared<MRDPackageData2958>();
  StockERListItem a, b;
  a.setDate(20230601);
  a.setMutiplier(9500);
  a.setAddnumber(-50);
  b.setDate(20240601);
  reply->setFactors({a, b});
  // The event of 20230601 is kept and that of 20240601 lies after the given date 20240305. Ratio
  // and constant are both in ten-thousandths, independent of the price decimal: 9500 is 0.95 and
  // -50 is -0.005.
  auto events = YRKEXRightsModelCreation::modelWithDataStaticDataCurDate(reply.get(), stat.get(), 20240305);
  ASSERT_EQ(events.size(), 1u);
  EXPECT_FLOAT_EQ(events[0]->ratio(), 0.95f);
  EXPECT_FLOAT_EQ(events[0]->constant(), -0.005f);
  // A date of 0 means no limit, so both events come back.
  EXPECT_EQ(YRKEXRightsModelCreation::modelWithDataStaticDataCurDate(reply.get(), stat.get(), 0).size(), 2u);
}

TEST(YRKDrawingMingModelCreation, TickBetweenTwoPushes) {
  auto stat = staticData(2, 1000);
  ProductListItem last, now;
  // The totals exceed 32 bits and have to be subtracted as integers before the result becomes a
  // float. Near 5e9 a float only has steps of 512, so subtracting floats would give 512 instead of
  // 700.
  last.setVolume(int64_t{5'000'000'000});
  last.setSell(300);
  now.setVolume(int64_t{5'000'000'700});
  now.setSell(300);
  now.setNewprice(990);
  now.setUpdatetime(101530);
  auto tick = YRKDrawingMingModelCreation::modelWithProductDataLastDataStaticData(now, last, stat.get());
  EXPECT_EQ(tick->time(), 101530);
  EXPECT_FLOAT_EQ(tick->price(), 9.9f);
  EXPECT_EQ(tick->priceType(), 1);
  EXPECT_FLOAT_EQ(tick->volume(), 700.0f);
  EXPECT_TRUE(tick->isBuy());  // nothing more traded at the bid
  // The sell total now rises by 100 of the 700 traded, and that is enough for the tick to count as
  // a sell, even though it is less than half.
  now.setSell(400);
  EXPECT_FALSE(YRKDrawingMingModelCreation::modelWithProductDataLastDataStaticData(now, last, stat.get())->isBuy());
}

TEST(YRKDrawingComplexModelCreation, FundCurvesScaleByTheGivenPrecision) {
  fnd::Value rows = fnd::Value::array();
  for (int i = 0; i < 2; ++i) {
    auto row = std::make_shared<YRKOpenFundTrendItem>();
    row->setDate(20240304 + i);
    row->setValue(12345 + i);
    row->setLastValue(23456);
    rows.append(fnd::Value(row));
  }
  auto open = std::make_shared<MRDPackageData2311>();
  open->setResultData(rows);
  // The unit value becomes the close and the second value the average, both scaled by the decimal
  // passed in: 12346 with 4 is 1.2346.
  auto curve = YRKDrawingComplexModelCreation::modelWithOpenFundDataDecimal(open.get(), 4);
  ASSERT_EQ(curve->items().size(), 2u);
  EXPECT_EQ(curve->precision(), 4);
  EXPECT_EQ(curve->items()[1]->date(), 20240305);
  EXPECT_FLOAT_EQ(curve->items()[1]->close(), 1.2346f);
  EXPECT_FLOAT_EQ(curve->items()[1]->average(), 2.3456f);
  auto money = std::make_shared<MRDPackageData2316>();
  money->setResultData(rows);
  // The same rows read differently for a money fund: the close is taken from the second value,
  // 23456 as 2.3456.
  auto income = YRKDrawingComplexModelCreation::modelWithMonetaryOpenFundDataDecimal(money.get(), 4);
  EXPECT_FLOAT_EQ(income->items()[0]->close(), 2.3456f);
  EXPECT_TRUE(YRKDrawingComplexModelCreation::modelWithOpenFundDataDecimal(nullptr, 4)->items().empty());
}

}  // namespace YRKDrawingItemModel_Creation_test
