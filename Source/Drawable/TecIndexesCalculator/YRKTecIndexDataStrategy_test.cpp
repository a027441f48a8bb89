// The pass and the strategies' shared rules: candle and volume kinds, ex-rights choice and
// marks, the range rule, the cycle store, and what the strategies hand to the drawings.
#include <gtest/gtest.h>

#include <cmath>

#include "Foundation/UserDefaults.h"
#include "YRKEXRighsDataStrategy.h"
#include "YRKKLineDataStrategy.h"
#include "YRKKLineTypeStrategy.h"
#include "YRKOscillatorStrategies.h"
#include "YRKTecIndexCycles.h"
#include "testing/YRKFakeColorProvider.h"
#include "testing/YRKIndicatorSeries.h"

namespace yrk {
namespace YRKTecIndexDataStrategy_test {

constexpr float kNo = YRKDrawingItemModel::kNoValue;
using Cycles = std::vector<std::string>;
using test::YRKFakeColorProvider;

std::vector<YRKDrawingItemModelPtr> items(std::vector<test::YRKSeriesBar> bars) {
  return test::makeIndicatorItems(bars);
}

TEST(YRKKindStrategiesTest, CandleAndVolumeKinds) {
  struct Case {
    const char* name;
    test::YRKSeriesBar previous, current;
    int type, volumeType;
  };
  const Case cases[] = {
      {"rising body", {10, 10, 10, 10, 0, 0}, {9, 11, 9, 10.5f, 0, 1}, 0, 0},
      {"falling body", {10, 10, 10, 10, 0, 0}, {11, 11, 9, 10.5f, 0, 1}, 1, 0},
      {"flat above previous close", {9, 9, 9, 9.5f, 0, 0}, {10, 10, 10, 10, 0, 1}, 0, 0},
      {"flat below previous close", {10, 11, 10, 10.5f, 0, 0}, {10, 10, 10, 10, 0, 1}, 1, 1},
      {"flat at previous close, previous fell", {10.2f, 10.2f, 10, 10, 0, 0}, {10, 10, 10, 10, 0, 1}, 1, 0},
      {"flat at previous close, previous rose", {9.8f, 10, 9.8f, 10, 0, 0}, {10, 10, 10, 10, 0, 1}, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto list = items({c.previous, c.current});
    YRKKLineTypeStrategy kinds;
    YRKVolumeTypeStrategy volumeKinds;
    YRKDataTravel::Travelers t;
    t.kLineType = &kinds, t.volumeType = &volumeKinds;
    YRKDataTravel(t).travel(list);
    EXPECT_EQ(list[1]->type(), c.type);
    EXPECT_EQ(list[1]->volumeType(), c.volumeType);
  }
  // Item 0 reads the previous values as 0; its volume kind compares with its own open.
  auto first = items({{10, 10, 9, 9, 0, 0}});
  YRKVolumeTypeStrategy volumeKinds;
  volumeKinds.travelerWithLastData(nullptr, *first[0], 0);
  EXPECT_EQ(first[0]->volumeType(), 1);
  auto flat = items({{5, 5, 5, 5, 0, 0}});
  YRKKLineTypeStrategy kinds;
  kinds.travelerWithLastData(nullptr, *flat[0], 0);
  EXPECT_EQ(flat[0]->type(), 0);
}

std::vector<std::shared_ptr<YRKEXRightsModel>> events(std::initializer_list<std::tuple<int, float, float>> list) {
  std::vector<std::shared_ptr<YRKEXRightsModel>> out;
  for (auto [date, ratio, constant] : list) {
    auto e = std::make_shared<YRKEXRightsModel>();
    e->setDate(date), e->setRatio(ratio), e->setConstant(constant);
    out.push_back(e);
  }
  return out;
}

TEST(YRKEXRighsDataStrategyTest, ChoosesTheEventOfEachItem) {
  // Records 100 (x0.5) and 200 (x0.25 + 1); items dated 50, 150, 200, 250.
  const auto records = events({{100, 0.5f, 0}, {200, 0.25f, 1}});
  struct Case {
    int type;
    float closes[4];
  };
  const Case cases[] = {
      {0, {4 * 0.5f, 1 + 4 * 0.25f, 4, 4}},  // forward: 50 -> 100, 150 -> 200, 200 and later raw
      {1, {4, 4 * 0.5f, 1 + 4 * 0.25f, 1 + 4 * 0.25f}},  // backward: before the first raw, on a date its own
      {2, {4, 4, 4, 4}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    auto list = items({{4, 4, 4, 4, 100, 50}, {4, 4, 4, 4, 100, 150}, {4, 4, 4, 4, 100, 200}, {4, 4, 4, 4, 100, 250}});
    YRKEXRighsDataStrategy exRights;
    exRights.setEXRightsData(records);
    exRights.setType(c.type);
    YRKDataTravel::Travelers t;
    t.exRights = &exRights;
    YRKDataTravel(t).travel(list);
    for (size_t i = 0; i < 4; ++i) {
      EXPECT_FLOAT_EQ(list[i]->close(), c.closes[i]) << i;
      EXPECT_EQ(list[i]->rawClose(), 4) << i;
    }
    if (c.type == 0) {
      EXPECT_EQ(list[0]->volume(), 200);  // volume / ratio
    }
  }
}

// A pass adjusts a run of items at once; each item gets what stepping the items one by one
// gives, whatever the order of the dates and of the records, and at the volume's edges.
TEST(YRKEXRighsDataStrategyTest, RunsAdjustAsTheStepsDo) {
  auto bars = test::makeIndicatorSeries(1200, 5);
  // Dates that step back now and then, and volumes at the 64-bit range's edges.
  for (size_t i = 0; i < bars.size(); ++i) {
    bars[i].date = int32_t(1000 + 2 * i - (i % 97 == 0 ? 300 : 0));
    if (i % 50 == 7) bars[i].volume = int64_t(9.1e18);
    if (i % 50 == 8) bars[i].volume = -int64_t(9.1e18);
  }
  // Events on a bar's date and between two; ratios that take a volume just past the range's
  // edge (0.98), far past it, or leave it alone (within 1e-7 of 0).
  const auto ascending = events({{1101, 0.5f, 0.1f}, {1400, 0.98f, 0}, {1401, 1e-6f, 0}, {1401, 0.8f, -0.2f},
                                 {1903, 0, 1}, {2200, 0.98f, 0}, {2501, -0.5f, 3}, {3001, 0.9f, 0}});
  const auto unordered = events({{2501, 0.5f, 0.1f}, {1200, 0.7f, 0}, {1901, 2, -1}, {1601, 1e-8f, 0}, {2200, 0.98f, 0}});
  for (const auto* records : {&ascending, &unordered}) {
    for (const int type : {0, 1, 2}) {
      SCOPED_TRACE(testing::Message() << "type " << type << (records == &ascending ? " ascending" : " unordered"));
      auto inRuns = items(bars), oneByOne = items(bars);
      YRKEXRighsDataStrategy runs, steps;
      for (auto* s : {&runs, &steps}) s->setEXRightsData(*records), s->setType(type);
      YRKDataTravel::Travelers t;
      t.exRights = &runs;
      YRKDataTravel(t).travel(inRuns);
      steps.resetNearEXIndexWithDate(type == 0 ? oneByOne.front()->date() : oneByOne.back()->date());
      for (size_t i = 0; i < oneByOne.size(); ++i)
        steps.travelerWithLastData(i ? oneByOne[i - 1].get() : nullptr, *oneByOne[i], int64_t(i));
      for (size_t i = 0; i < bars.size(); ++i) {
        const auto values = [](const YRKDrawingItemModel& m) {
          return std::tuple(m.enableEXRights(), m.open(), m.close(), m.high(), m.low(), m.volume());
        };
        ASSERT_EQ(values(*inRuns[i]), values(*oneByOne[i])) << "item " << i;
      }
      EXPECT_EQ(runs.beginIndex(), steps.beginIndex());
    }
  }
}

TEST(YRKEXRighsDataStrategyTest, MarksTheItemsThatCarryAnEvent) {
  YRKDataProviderContext context;
  YRKFakeColorProvider colors;
  auto list = items({{4, 4, 4, 4, 1, 50}, {4, 4, 4, 4, 1, 150}, {4, 4, 4, 4, 1, 200}, {4, 4, 4, 4, 1, 250}});
  context.setFromIndex(0), context.setToIndex(3);
  YRKEXRighsDataStrategy exRights;
  EXPECT_FALSE(exRights.extendDatasWithContext(context, colors, list, 0, 0, 0, 100).has_value());  // no records
  exRights.setEXRightsData(events({{120, 1, 0}, {200, 1, 0}}));
  exRights.setType(0);
  exRights.resetNearEXIndexWithDate(50);
  // Forward: 120 lies between items 0 and 1, 200 is item 2's date.
  auto marks = exRights.extendDatasWithContext(context, colors, list, 0, 0, 0, 100);
  ASSERT_TRUE(marks.has_value());
  ASSERT_EQ(marks->size(), 2u);
  const auto* first = (*marks)[0]->asPolygonItem();
  ASSERT_EQ(first->polygonCount(), 3);
  const double x = context.centerLocationForIndex(0) - 4;
  EXPECT_EQ(first->polygon()[0], (gfx::Point{x, 97}));
  EXPECT_EQ(first->polygon()[1], (gfx::Point{x + 8, 101}));
  EXPECT_EQ(first->polygonColor(), YRKFakeColorProvider::colorOf(YRKFakeColorProvider::ExRights));
  // Unadjusted: only equal dates, the triangle points up.
  exRights.setType(2);
  exRights.resetNearEXIndexWithDate(250);
  marks = exRights.extendDatasWithContext(context, colors, list, 0, 0, 0, 100);
  ASSERT_EQ(marks->size(), 1u);
  const double x2 = context.centerLocationForIndex(2) - 4;
  EXPECT_EQ((*marks)[0]->asPolygonItem()->polygon()[0], (gfx::Point{x2 + 4, 93}));
}

// The range rule over a per-item value the test chooses.
class ValueStrategy final : public YRKTecIndexDataStrategy {
 public:
  float maxValueForData(const YRKDrawingItemModel& d) const override { return d.CCI(); }
  float minValueForData(const YRKDrawingItemModel& d) const override { return d.CCI(); }
};

TEST(YRKTecIndexDataStrategyTest, RangeRule) {
  struct Case {
    const char* name;
    std::vector<float> values;
    float max, min;
  };
  const Case cases[] = {
      {"mixed", {3, kNo, -2, 7}, 7, -2},
      {"all negative: max 0", {-3, -1}, 0, -3},
      {"no values", {kNo, kNo}, 0, 0},
      {"NaN never wins", {std::nanf(""), 2}, 2, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto list = YRKDrawingItemModel::makeItems(c.values.size());
    for (size_t i = 0; i < c.values.size(); ++i) list[i]->setCCI(c.values[i]);
    ValueStrategy s;
    float max = 1, min = 1;
    s.calculateMaxMinWithModelDatasFromIndexToIndex(max, min, list, 0, int(list.size()) - 1);
    EXPECT_EQ(max, c.max);
    EXPECT_EQ(min, c.min);
  }
  // A range past the end reads only the items there are; an empty range gives 0, 0.
  auto list = YRKDrawingItemModel::makeItems(2);
  list[0]->setCCI(5), list[1]->setCCI(6);
  ValueStrategy s;
  float max, min;
  s.calculateMaxMinWithModelDatasFromIndexToIndex(max, min, list, 1, 40);
  EXPECT_EQ(max, 6);
  s.calculateMaxMinWithModelDatasFromIndexToIndex(max, min, list, 1, 0);
  EXPECT_EQ(max, 0);
  EXPECT_EQ(min, 0);
}

class YRKTecIndexCyclesTest : public ::testing::Test {
 protected:
  void TearDown() override { fnd::UserDefaults::standard().removeObjectForKey(YRKTecIndexCycles::kUserDefaultsKey); }
};

TEST_F(YRKTecIndexCyclesTest, ReadsTheUserDefaultOrTheBuiltInLists) {
  EXPECT_EQ(YRKTecIndexCycles::cyclesForKey("MA"), (Cycles{"5", "10", "20", "30"}));
  EXPECT_EQ(YRKTecIndexCycles::cyclesForKey("W&R"), (Cycles{"14", "28"}));
  EXPECT_EQ(YRKKLineDataStrategy().MAModels().size(), 4u);

  fnd::Value stored = fnd::Value::dictionary();
  stored.set("MA", fnd::Value::array({fnd::Value("7"), fnd::Value(int64_t(12))}));
  stored.set("CCI", fnd::Value::array({fnd::Value("9"), fnd::Value("9")}));  // wrong length
  fnd::UserDefaults::standard().setObject(stored, YRKTecIndexCycles::kUserDefaultsKey);
  EXPECT_EQ(YRKTecIndexCycles::cyclesForKey("MA"), (Cycles{"7", "12"}));
  EXPECT_TRUE(YRKTecIndexCycles::cyclesForKey("VOLMA").empty());  // missing: no lines
  EXPECT_EQ(YRKVolumeDataStrategy().volumeMAModels().size(), 0u);
  EXPECT_EQ(YRKKLineDataStrategy().MACalculators()[1]->MADay(), 12);
  EXPECT_EQ(YRKCCIDataStrategy().line(0).beginIndex(), 14);  // fell back to 14

  struct Text {
    const char* text;
    int value;
  };
  for (const Text& t : {Text{"12", 12}, Text{" 7x", 7}, Text{"-3", -3}, Text{"", 0}, Text{"abc", 0},
                        Text{"99999999999", 2147483647}, Text{"+5", 5}})
    EXPECT_EQ(YRKTecIndexCycles::intValue(t.text), t.value) << t.text;
}

struct Pane {
  YRKDataProviderContext context;
  YRKFakeColorProvider colors;
  Pane(int64_t from, int64_t to) { context.setFromIndex(from), context.setToIndex(to); }
};

TEST(YRKKLineDataStrategyTest, MALinesStartAtThePeriodAndDropValuesOutsideThePane) {
  auto list = test::makeIndicatorItems(std::vector<test::YRKSeriesBar>(8, {1, 1, 1, 1, 1, 0}));
  for (size_t i = 0; i < list.size(); ++i) list[i]->setClose(float(i + 1));
  YRKKLineDataStrategy s(Cycles{"5", "20"});
  YRKDataTravel::Travelers t;
  t.main = &s;
  YRKDataTravel(t).travel(list);
  Pane pane(0, 7);
  // MA5 holds 3..6 at items 4..7; item 4 is stored but the line starts at 5; 6 is above the pane.
  auto curves = s.curveDatasWithContext(pane.context, pane.colors, list, 5.5f, 0, 0, 100);
  ASSERT_TRUE(curves.has_value());
  ASSERT_EQ(curves->size(), 1u);  // MA20 has no room in 0..7
  const auto* line = (*curves)[0]->asLineItem();
  EXPECT_EQ(line->count(), 2);
  EXPECT_EQ(line->points()[0].x, pane.context.centerLocationForIndex(5));
  EXPECT_TRUE(line->isBezier());
  EXPECT_EQ(line->color(), YRKFakeColorProvider::colorOf(YRKFakeColorProvider::MALine, 0));
  EXPECT_FALSE(s.curveDatasWithContext(pane.context, pane.colors, {}, 1, 0, 0, 100).has_value());
}

TEST(YRKKLineDataStrategyTest, CandlesAndVolumeBars) {
  auto list = items({{10, 12, 8, 10, 500, 0}, {10, 12, 8, 11, 500, 1}});
  list[0]->setType(0);
  list[1]->setVolumeType(1);
  YRKKLineDataStrategy candles(Cycles{});
  Pane pane(0, 1);
  auto datas = candles.extendDatasWithContext(pane.context, pane.colors, list, 12, 8, 0, 100);
  ASSERT_EQ(datas->size(), 2u);
  // A flat candle is solid with a body 1 point high.
  EXPECT_TRUE(list[0]->isFill());
  EXPECT_EQ(list[0]->solidRect().height(), 1);
  EXPECT_EQ(list[0]->highLine().start.y, 0);
  EXPECT_EQ(list[0]->stickColor(), YRKFakeColorProvider::colorOf(YRKFakeColorProvider::KLine, 0));
  // Zoomed far out only the high-low stick is set.
  pane.context.setItemWidth(1);
  list[1]->setSolidRect({});
  candles.extendDatasWithContext(pane.context, pane.colors, list, 12, 8, 0, 100);
  EXPECT_EQ(list[1]->solidRect().width(), 1);
  EXPECT_EQ(list[1]->solidRect().height(), 100);

  YRKVolumeDataStrategy volume(Cycles{});
  pane.context.setItemWidth(4);
  volume.extendDatasWithContext(pane.context, pane.colors, list, 1000, 0, 0, 100);
  EXPECT_NEAR(list[1]->barRect().height() - list[0]->barRect().height(), 0.2, 1e-9);  // falling bar
  EXPECT_TRUE(list[1]->isFill());
  EXPECT_EQ(volume.minValueForData(*list[0]), 0);
}

TEST(YRKOscillatorStrategiesTest, LinesBarsAndEmptyAnswers) {
  const auto bars = test::makeIndicatorSeries(40, 3);
  auto list = test::makeIndicatorItems(bars);
  YRKMACDDataStrategy macd(Cycles{"12", "26", "9"});
  YRKRSIDataStrategy rsi(Cycles{"6", "12", "24"});
  YRKCCIDataStrategy cci(Cycles{"14"});
  YRKBOLLDataStrategy boll(Cycles{}, Cycles{"26", "2"});
  YRKDataTravelerGroup group({&macd, &rsi, &cci, &boll});
  YRKDataTravel::Travelers t;
  t.indicator = &group;
  YRKDataTravel(t).travel(list);

  Pane early(0, 8);  // before RSI 12, RSI 24, CCI 14 and BOLL 26 have a value
  auto rsiLines = rsi.curveDatasWithContext(early.context, early.colors, list, 100, 0, 0, 100);
  ASSERT_EQ(rsiLines->size(), 1u);
  EXPECT_EQ((*rsiLines)[0]->asLineItem()->color(), YRKFakeColorProvider::colorOf(YRKFakeColorProvider::RSI, 0));
  auto cciLines = cci.curveDatasWithContext(early.context, early.colors, list, 100, -100, 0, 100);
  ASSERT_TRUE(cciLines.has_value());
  EXPECT_TRUE(cciLines->empty());
  EXPECT_FALSE(boll.curveDatasWithContext(early.context, early.colors, list, 100, 0, 0, 100).has_value());
  EXPECT_EQ(macd.curveDatasWithContext(early.context, early.colors, list, 5, -5, 0, 100)->size(), 2u);

  // A MACD bar of exactly 0 is 1 point high and takes colour 1.
  list[3]->setMACD(0);
  auto bars3 = macd.extendDatasWithContext(Pane(3, 3).context, early.colors, list, 5, -5, 0, 100);
  ASSERT_EQ(bars3->size(), 1u);
  EXPECT_EQ(list[3]->barRect().height(), 1);
  EXPECT_EQ(list[3]->barFillColor(), YRKFakeColorProvider::colorOf(YRKFakeColorProvider::MACDType, 1));
  // RSI's axis is fixed.
  EXPECT_EQ(rsi.maxValueForData(*list[0]), 100);
  EXPECT_EQ(rsi.minValueForData(*list[0]), 0);
}

}  // namespace YRKTecIndexDataStrategy_test
}  // namespace yrk
