// The minute chart views: minutes spread over the day's slots, layout and grid by security kind
// and orientation, study switching that keeps or replaces panes, the volume bars' colours, the
// minute colours, the fund chart's geometry and axis; goldens of the stock, index and landscape
// charts, of the compact chart and of the fund chart.
#include "CMMinuteView.h"
#include "OpenFundMinuteView.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "Graphics/Context.h"
#include "YRKDataProviderContext.h"
#include "YRKLevel2DataStrategies.h"
#include "YRKMinuteDataStrategy.h"
#include "testing/PageGallery.h"

namespace yrk {
namespace CMMinuteView_test {

// The host of a chart: rectangles of a 375-point page, the price pane above the lower pane and
// the Level-2 pane.
class Host : public CMMarketViewDelegate {
 public:
  // The four answers come straight from the public fields, so a test changes the layout by
  // assigning a field and calling resize again.
  double widthForAxisText(CMMarketView&) override { return axis; }
  gfx::Rect rectForMainDraw(CMMarketView&) override { return main; }
  gfx::Rect rectForTecDraw(CMMarketView&) override { return tec; }
  gfx::Rect rectForLevel2Draw(CMMarketView&) override { return level2; }

  double axis = 0;
  // The panes stack without gaps, 0 to 160, 160 to 220 and 220 to 270, which fills the default
  // frame of Chart::make.
  gfx::Rect main{0, 0, 300, 160}, tec{0, 160, 300, 60}, level2{0, 220, 300, 50};
};

// `count` minutes from 9:30 around a previous close of 10 (a seeded walk), with cumulative volumes,
// and Level-2 values so every study has something to show.
std::shared_ptr<YRKDrawingMinuteModel> minuteModel(size_t count, uint32_t seed = 7) {
  auto model = std::make_shared<YRKDrawingMinuteModel>();
  std::vector<YRKDrawingItemModelPtr> items = YRKDrawingItemModel::makeItems(count);
  float price = 10, high = 10, low = 10;
  double turnover = 0;
  int64_t total = 0;
  uint32_t s = seed;
  // A linear congruential generator on wrapping 32-bit arithmetic, so a seed gives the same
  // minutes on each run and platform. The shift drops the low bits, which repeat with short
  // periods.
  const auto next = [&s] { return (s = s * 1664525u + 1013904223u) >> 8; };
  for (size_t i = 0; i < count; ++i) {
    // One step is at most 20 / 400 = 0.05 up or down, and the clamp keeps the walk between 9 and
    // 11.
    price = std::max(9.0f, std::min(11.0f, price + (float(next() % 41) - 20) / 400));
    // Between 2000 and 41999, so the running total is above zero from the first minute and the
    // average below never divides by zero.
    const int64_t volume = 2000 + int64_t(next() % 40000);
    total += volume;
    turnover += double(price) * double(volume);
    auto& item = *items[i];
    // Minutes since midnight turned into an hhmm number: item 0 gives 570 and so 930, item 30
    // gives 600 and so 1000. The minutes run on without a break.
    const int minutes = 9 * 60 + 30 + int(i);
    item.setDate(minutes / 60 * 100 + minutes % 60);
    item.setClose(price);
    // The average is weighted by volume: turnover so far over volume so far, so it follows the
    // price more slowly than the close does.
    item.setAverage(float(turnover / double(total)));
    item.setVolume(volume);
    item.setTotalVolume(int32_t(total));
    // Runs from -2 to 1.98, so the study has values on both sides of zero.
    item.setMinDiffer((float(next() % 200) - 100) / 50);
    // Climbs by 0.01 a minute from -0.5 and reaches zero around item 50, so a long enough model
    // shows both signs.
    item.setDDXSum(float(i) * 0.01f - 0.5f);
    item.setDDX(0.01f);
    // Total buys lie 0 to 4999 above total sells, which keeps the two lines close but apart.
    item.setTotalBuyVol(int32_t(total / 2 + int64_t(next() % 5000)));
    item.setTotalSellVol(int32_t(total / 2));
    // The range takes in the average as well as the price, so both lines fit the pane. It starts
    // at 10, so the previous close lies inside it too.
    high = std::max({high, price, item.average()});
    low = std::min({low, price, item.average()});
  }
  model->setItems(items);
  model->setLastClose(10);
  model->setMax(high);
  model->setMin(low);
  model->setPrecision(2);
  return model;
}

// Holds the host and the context together with the view, so both live as long as the chart that
// was given them.
struct Chart {
  std::shared_ptr<Host> host = std::make_shared<Host>();
  std::shared_ptr<YRKDataProviderContext> context = std::make_shared<YRKDataProviderContext>();
  std::shared_ptr<CMMinuteView> view;

  // The view is kept as a CMMinuteView whatever class is created, so tests reach the compact chart
  // through the same interface. No layout happens here; a test that needs pane rectangles calls
  // resize itself.
  template <class View = CMMinuteView>
  static Chart make(gfx::Rect frame = {0, 0, 300, 270}) {
    Chart c;
    c.view = CMMarketView::create<View>(frame);
    c.context->setItemWidth(1);
    c.view->setContext(c.context);
    c.view->setMarketDelegate(c.host);
    return c;
  }
  // Paints into a throwaway bitmap at scale 1. The tests look at the geometry this leaves in the
  // shared context, not at pixels.
  void paint() {
    gfx::Context ctx(view->bounds().size, 1);
    view->drawRectWithContext(view->bounds(), ctx);
  }
};

TEST(CMMinuteViewTest, MinutesAreSpreadOverTheSlotsOfTheWholeDay) {
  Chart c = Chart::make();
  c.view->resize();
  // 241 slots make 240 steps over the 298 points left between the one-point margins.
  c.view->setTotalDataCount(241);
  c.view->setData(minuteModel(10));
  c.paint();
  // The context has no such values until a paint, as drawRectWithContext is what fills them in.
  EXPECT_EQ(c.context->startLocation(), 1);
  EXPECT_EQ(c.context->fromIndex(), 0);
  EXPECT_EQ(c.context->toIndex(), 9);
  // A step is the item width of 1 plus the padding: 298 / 240, about 1.24.
  EXPECT_DOUBLE_EQ(c.context->locationForIndex(1) - c.context->locationForIndex(0), 298.0 / 240);
  // The first item sits one padding after the start location: 1 + 0.24.
  EXPECT_DOUBLE_EQ(c.context->locationForIndex(0), 1 + 298.0 / 240 - 1);
  // The tenth minute lies at about 12.42, just left of the 12.5 points that ten even slots would
  // take.
  EXPECT_LT(c.context->locationForIndex(9), 300.0 * 10 / 240) << "ten minutes cover the left ten slots";

  // With no slot count, or a single slot, the minutes lie one point apart.
  for (int slots : {0, 1}) {
    // Without the guard, 0 slots would divide by -1 and 1 slot by zero, the second giving an
    // infinite location.
    c.view->setTotalDataCount(slots);
    c.paint();
    EXPECT_EQ(c.context->itemPadding(), 0) << slots;
    EXPECT_TRUE(std::isfinite(c.context->locationForIndex(9)));
  }
  c.view->setData(nullptr);
  c.paint();
  // An empty item list ends at -1, before fromIndex 0, so the range holds no item.
  EXPECT_EQ(c.context->toIndex(), -1);
}

TEST(CMMinuteViewTest, LayoutPutsTheLabelsRightOnlyForAnIndexInPortrait) {
  // Of the four combinations, just the index style in portrait moves the labels; landscape
  // overrides the style.
  struct Case {
    int minuteType;
    bool horizon;
    bool right;
  } cases[] = {{kCMMinuteTypeIndex, false, true}, {kCMMinuteTypeIndex, true, false},
               {kCMMinuteTypeStock, false, false}, {kCMMinuteTypePlain, false, false}};
  for (const auto& k : cases) {
    SCOPED_TRACE(std::to_string(k.minuteType) + (k.horizon ? " landscape" : " portrait"));
    Chart c = Chart::make();
    c.host->axis = 32;
    // Style and orientation are set before resize, because the setters alone do not move the
    // labels.
    c.view->setMinuteType(k.minuteType);
    c.view->setHorizon(k.horizon);
    c.view->resize();
    EXPECT_EQ(c.view->minuteDrawing()->drawingType(), k.right ? 2 : 1);
    EXPECT_EQ(c.view->minuteDrawing()->isHorizon(), k.horizon);
    for (const auto& pane : {c.view->mainDrawing(), c.view->tecDrawing(), c.view->level2Drawing()}) {
      EXPECT_EQ(pane->isAxisLocationRight(), k.right);
      EXPECT_EQ(pane->axisTextWidth(), 32);
    }
    EXPECT_EQ(c.view->mainRect(), c.host->main);
    EXPECT_EQ(c.view->level2Rect(), c.host->level2);
  }
  // The compact chart leaves type and side alone.
  Chart mini = Chart::make<CMMinMinuteView>();
  // The style that would move the labels in the full chart, so the check fails if the compact
  // chart ever ran the inherited resize.
  mini.view->setMinuteType(kCMMinuteTypeIndex);
  mini.view->resize();
  EXPECT_EQ(mini.view->minuteDrawing()->drawingType(), 1);
  EXPECT_FALSE(mini.view->mainDrawing()->isAxisLocationRight());
}

TEST(CMMinuteViewTest, StudiesReplacePanesOnlyWhenTheClassChanges) {
  Chart c = Chart::make();
  c.view->resize();
  c.view->setData(minuteModel(30));
  // Created: volume below, main-money direction in the Level-2 pane.
  EXPECT_EQ(c.view->tecDrawing()->className(), "CMMinuteVolDrawing");
  EXPECT_EQ(c.view->level2Drawing()->className(), "CMMinuteDifferDrawing");
  EXPECT_TRUE(dynamic_cast<YRKMinuteVolDataStrategy*>(c.view->tecDataStrategy().get()));
  EXPECT_TRUE(dynamic_cast<YRKMinDifferDataStrategy*>(c.view->level2DataStrategy().get()));
  EXPECT_EQ(c.view->level2Tag(), 1);
  // The drawing that the constructor first puts into the Level-2 pane was replaced, not added to,
  // so the count stays at one per pane.
  EXPECT_EQ(c.view->subDrawings().size(), 3u);

  // Holding the old objects keeps their addresses taken, so the pointer comparisons below cannot
  // match a new object by chance.
  const auto level2 = c.view->level2Drawing();
  const auto level2Strategy = c.view->level2DataStrategy();
  c.view->switchLevel2(1);
  EXPECT_EQ(c.view->level2Drawing(), level2);
  EXPECT_EQ(c.view->level2DataStrategy(), level2Strategy);

  // Tapping cycles 1 -> 2 -> 3 -> 1; anything else starts over at 1.
  EXPECT_EQ(c.view->nextLevel2Tag(1), 2);
  EXPECT_EQ(c.view->nextLevel2Tag(2), 3);
  EXPECT_EQ(c.view->nextLevel2Tag(3), 1);
  EXPECT_EQ(c.view->nextLevel2Tag(7), 1);

  // A new Level-2 drawing takes the old one's place, frame, model and context.
  c.view->switchLevel2(3);
  ASSERT_EQ(c.view->level2Drawing()->className(), "CMMinuteTotalBuySellDrawing");
  EXPECT_EQ(c.view->subDrawings()[2], c.view->level2Drawing());
  EXPECT_EQ(c.view->level2Drawing()->drawingFrame(), level2->drawingFrame());
  EXPECT_EQ(c.view->level2Drawing()->mainRect(), c.host->level2);
  EXPECT_EQ(c.view->level2Drawing()->context(), level2->context());
  // The drawing is swapped in with the old strategy and gets the new one afterwards; this shows
  // that the second step reached it.
  EXPECT_EQ(c.view->level2Drawing()->dataStrategy(), c.view->level2DataStrategy());
  EXPECT_TRUE(dynamic_cast<YRKTotalBuySellVolDataStrategy*>(c.view->level2DataStrategy().get()));

  // A study in the lower pane takes the Level-2 tag, so its models are accepted; back to volume.
  const auto lowerModel = c.view->tecDrawing()->data();
  c.view->switchTechnical(2);
  EXPECT_EQ(c.view->level2Tag(), 2);
  EXPECT_EQ(c.view->tecDrawing()->className(), "CMMinuteDDXDrawing");
  // The second place in the paint order stays with the lower pane, between the price pane and the
  // Level-2 pane.
  EXPECT_EQ(c.view->subDrawings()[1], c.view->tecDrawing());
  EXPECT_EQ(c.view->tecDrawing()->data(), lowerModel);
  EXPECT_TRUE(dynamic_cast<YRKDDXDataStrategy*>(c.view->tecDrawing()->dataStrategy().get()));
  auto ddx = std::make_shared<YRKDrawingLevel2DDXModel>();
  // Tag 2 matches the one just set by the lower pane's study. The model itself is still stored on
  // the Level-2 drawing.
  c.view->setLevel2DataLevel2Tag(ddx, 2);
  EXPECT_EQ(c.view->level2Drawing()->data(), ddx);
  c.view->switchTechnical(0);
  EXPECT_EQ(c.view->tecTag(), 0);
  EXPECT_EQ(c.view->tecDrawing()->className(), "CMMinuteVolDrawing");
  // The volume strategy had been replaced by the DDX one, and no setData came in between, so the
  // close of 10 can only come from the view's stored value.
  EXPECT_EQ(static_cast<YRKMinuteVolDataStrategy&>(*c.view->tecDataStrategy()).lastClose(), 10)
      << "a new volume strategy knows the previous close";
  c.paint();  // every pane paints after the swaps
}

TEST(CMMinuteViewTest, NoModelClearsEveryPane) {
  Chart c = Chart::make();
  c.view->setData(minuteModel(5));
  // Tag 1 is the study the constructor leaves in the Level-2 pane. The assertion after it makes
  // sure there is a model to clear.
  c.view->setLevel2DataLevel2Tag(std::make_shared<YRKDrawingLevel2DifferModel>(), 1);
  ASSERT_TRUE(c.view->level2Drawing()->data());
  // The reference stays valid over setData(nullptr), which changes the strategy's close but does
  // not replace the strategy.
  auto& vol = static_cast<YRKMinuteVolDataStrategy&>(*c.view->tecDataStrategy());
  EXPECT_EQ(vol.lastClose(), 10);
  EXPECT_EQ(c.view->datas().size(), 5u);
  EXPECT_EQ(c.view->tecDrawing()->data()->items()[4], c.view->data()->items()[4]) << "both panes paint the same items";

  c.view->setData(nullptr);
  EXPECT_FALSE(c.view->data());
  EXPECT_FALSE(c.view->tecDrawing()->data());
  EXPECT_FALSE(c.view->level2Drawing()->data());
  EXPECT_TRUE(c.view->datas().empty());
  EXPECT_EQ(vol.lastClose(), 0);
  c.paint();  // the grid alone
}

TEST(CMMinuteViewTest, TheMainStrategyFollowsTheSecurityType) {
  Chart c = Chart::make();
  c.view->resetWithStockTypeMarketType(0, 1);
  const auto index = c.view->mainDataStrategy();
  // A reference to the interface lets typeid report the dynamic class, which has to match exactly.
  const YRKTecIndexLineDataStrategyProtocol& indexStrategy = *index;
  EXPECT_EQ(typeid(indexStrategy), typeid(YRKMinuteIndexDataStrategy));
  // A different market with the same security type must not cause a new strategy.
  c.view->resetWithStockTypeMarketType(0, 2);
  EXPECT_EQ(c.view->mainDataStrategy(), index) << "same class, same object";
  c.view->resetWithStockTypeMarketType(1, 1);
  const YRKTecIndexLineDataStrategyProtocol& stockStrategy = *c.view->mainDataStrategy();
  EXPECT_EQ(typeid(stockStrategy), typeid(YRKMinuteDataStrategy));
  // Setting the strategy on the view must also hand it to the price drawing, which is what paints
  // with it.
  EXPECT_EQ(c.view->mainDrawing()->dataStrategy(), c.view->mainDataStrategy());

  // The compact chart keeps its gradient for an index, and loses it for a stock.
  Chart mini = Chart::make<CMMinMinuteView>();
  // The cast succeeds for the index strategy as well, since that class derives from
  // YRKMinuteDataStrategy.
  const auto gradient = std::dynamic_pointer_cast<YRKMinuteDataStrategy>(mini.view->mainDataStrategy());
  ASSERT_TRUE(gradient && gradient->enableGradient());
  EXPECT_EQ(gradient->gradientColors().size(), 2u);
  mini.view->resetWithStockTypeMarketType(0, 1);
  // Type 0 wants the index strategy, the class the compact chart was built with, so the configured
  // object stays.
  EXPECT_EQ(mini.view->mainDataStrategy(), gradient);
  mini.view->resetWithStockTypeMarketType(1, 1);
  const auto plain = std::dynamic_pointer_cast<YRKMinuteDataStrategy>(mini.view->mainDataStrategy());
  ASSERT_TRUE(plain);
  EXPECT_FALSE(plain->enableGradient());
}

TEST(YRKMinuteVolDataStrategyTest, BarsRiseAgainstThePreviousClose) {
  YRKMinuteColorProvider colors;
  YRKDataProviderContext context;
  context.setItemWidth(1);
  context.setItemPadding(1);
  context.setFromIndex(0);
  context.setToIndex(9);  // past the last item: only the items there are
  auto items = YRKDrawingItemModel::makeItems(5);
  // Comparisons with NaN are false, so a "not below" test fails both for the NaN minute and for
  // the one measured against it.
  const float closes[] = {10, 9.9f, 9.9f, std::numeric_limits<float>::quiet_NaN(), 10.2f};
  for (size_t i = 0; i < items.size(); ++i) {
    items[i]->setClose(closes[i]);
    items[i]->setVolume(int64_t(100 * (i + 1)));
  }
  YRKMinuteVolDataStrategy strategy;
  strategy.setLastClose(10);
  float max = 0, min = 0;
  // The range starts at 0 and not at the smallest volume of 100, so bar heights are measured from
  // zero.
  strategy.calculateMaxMinWithModelDatasFromIndexToIndex(max, min, items, 0, 4);
  EXPECT_EQ(max, 500);
  EXPECT_EQ(min, 0);
  auto bars = strategy.extendDatasWithContext(context, colors, items, max, min, 0, 100);
  ASSERT_TRUE(bars);
  // The context asks for items 0 to 9 but there are five, so the range has to be cut to the list.
  ASSERT_EQ(bars->size(), 5u);
  const auto rise = colors.colorForKLineType(0), fall = colors.colorForKLineType(1);
  // First equal to the previous close: rise; lower: fall; equal to the previous minute: rise;
  // NaN: fall; the minute after a NaN compares with it: fall.
  const std::optional<gfx::Color> expected[] = {rise, fall, rise, fall, fall};
  for (size_t i = 0; i < 5; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(items[i]->barFillColor(), expected[i]);
    // Bars are placed by the context's own location, so they line up with whatever else is drawn
    // from the same context.
    EXPECT_EQ(items[i]->barRect().x(), context.locationForIndex(i));
    EXPECT_EQ(items[i]->barRect().width(), 1);
    // The last two arguments span 0 to 100 in y; bars stand on 100 and grow towards 0.
    EXPECT_DOUBLE_EQ(items[i]->barRect().maxY(), 100);
  }
  EXPECT_DOUBLE_EQ(items[4]->barRect().y(), 0) << "the largest volume reaches the top";
  // An empty item list gives no result at all, as opposed to an empty list of bars.
  EXPECT_FALSE(strategy.extendDatasWithContext(context, colors, {}, max, min, 0, 100));
}

TEST(YRKMinuteColorProviderTest, PriceAndAverageLinesAndKinds) {
  YRKMinuteColorProvider minute;
  // Reference for the last case: MACD colours must be the same from the minute provider as from
  // the K-line one. The price and average kinds are compared with theme colours, and kind 3 has
  // none.
  YRKKLineColorProvider kline;
  struct Case {
    std::optional<gfx::Color> got, want;
  } cases[] = {
      {minute.colorForKLineType(0), YRKKLineColorProvider::themeColor(404)},
      {minute.colorForKLineType(1), YRKKLineColorProvider::themeColor(407)},
      {minute.colorForKLineType(2), YRKKLineColorProvider::themeColor(412)},
      {minute.colorForKLineType(3), std::nullopt},
      {minute.colorForKDJType(0), YRKKLineColorProvider::themeColor(40302)},
      {minute.colorForKDJType(1), YRKKLineColorProvider::themeColor(40502)},
      {minute.colorForKDJType(2), YRKKLineColorProvider::themeColor(40503)},
      {minute.colorForKDJType(3), std::nullopt},
      {minute.colorForMACDType(0), kline.colorForMACDType(0)},
  };
  // The index is printed on a failure, as the cases carry no names.
  for (size_t i = 0; i < std::size(cases); ++i) EXPECT_EQ(cases[i].got, cases[i].want) << i;
}

TEST(OpenFundMinuteViewTest, FundItemsSpanThePaneAndTheAxisQuartersTheRange) {
  auto host = std::make_shared<Host>();
  host->main = {0, 0, 300, 200};
  auto context = std::make_shared<YRKDataProviderContext>();
  context->setItemWidth(1);
  context->setPrecision(3);
  auto view = CMMarketView::create<OpenFundMinuteView>(gfx::Rect{0, 0, 300, 200});
  view->setContext(context);
  view->setMarketDelegate(host);
  view->setMainDataStrategy(std::make_shared<YRKOpenFundMinuteDataStrategy>());
  view->resize();
  gfx::Context ctx({300, 200}, 1);
  // No items: the two guide lines only.
  view->drawRectWithContext(view->bounds(), ctx);
  EXPECT_EQ(context->itemPadding(), 0);
  EXPECT_EQ(context->toIndex(), -1);

  auto model = std::make_shared<YRKDrawingComplexModel>();
  auto items = YRKDrawingItemModel::makeItems(50);
  for (size_t i = 0; i < items.size(); ++i) {
    // Closes run from 1.000 to 1 + 49 * 0.004 = 1.196. The averages stay within that, up to 1.098,
    // so the closes alone decide both ends of the axis.
    items[i]->setClose(1.0f + float(i) * 0.004f);
    items[i]->setAverage(1.0f + float(i) * 0.002f);
  }
  model->setItems(items);
  model->setPrecision(3);
  view->setData(model);
  view->drawRectWithContext(view->bounds(), ctx);
  // The fund chart divides by its item count of 50, not by a slot count less one: 298 / 50 - 1 =
  // 4.96.
  EXPECT_DOUBLE_EQ(context->itemPadding(), 298.0 / 50 - 1);
  EXPECT_EQ(context->toIndex(), 49);
  const auto& axis = view->fundDrawing()->axisYLeftData();
  // Five labels quarter the range; the middle one is (1.000 + 1.196) / 2 = 1.098.
  ASSERT_EQ(axis.size(), 5u);
  EXPECT_EQ(axis[0].labelText(), "1.000");
  EXPECT_EQ(axis[4].labelText(), "1.196");
  EXPECT_EQ(axis[2].labelText(), "1.098");
  // The two end labels draw no line, while the inner ones have a dashed line.
  EXPECT_TRUE(axis[0].notDrawLine());
  EXPECT_TRUE(axis[4].notDrawLine());
  EXPECT_TRUE(axis[1].dashLengths());
  // y grows downwards, so the lowest value has the largest y.
  EXPECT_GT(axis[0].location().y, axis[4].location().y) << "from the bottom up";
  const auto rise = YRKMinuteColorProvider().colorForKLineType(0);
  // The middle label carries the rise colour; its neighbour leaves the text colour unset.
  EXPECT_EQ(axis[2].textColor(), rise);
  EXPECT_FALSE(axis[1].textColor());
}

// --- Goldens

ui::ViewPtr chartView(const gfx::Rect& bounds, int minuteType, bool horizon, bool mini) {
  static std::vector<Chart> keep;  // hosts and contexts must outlive the page's paints
  Chart c = mini ? Chart::make<CMMinMinuteView>(bounds) : Chart::make(bounds);
  const double w = bounds.width(), h = bounds.height();
  if (horizon) {
    c.host->axis = 38;
    // On a page of 667 by 300, 275 points remain after the gap: the price pane takes 192.5, the
    // lower pane starts at 217.5 and is 82.5 tall, ending at 300.
    c.host->main = {38, 0, w - 76, 0.7 * (h - 25)};
    c.host->tec = {38, c.host->main.maxY() + 25, w - 76, 0.3 * (h - 25)};
    // An empty rectangle is what hides the Level-2 pane.
    c.host->level2 = {};
  } else {
    // Labels inside the panes for the stock and plain styles, in a column on the right for an index.
    c.host->axis = minuteType == kCMMinuteTypeIndex ? 32 : 0;
    // For the index page of 375 by 300, p is 343, m is 150 and l is 75, so the lower and the
    // Level-2 pane are 75 points tall each.
    const double p = w - c.host->axis, m = h * 0.5, l = m * 0.5;
    c.host->main = {0, 0, p, m};
    c.host->tec = {0, m, p, h - m - l};
    c.host->level2 = mini ? gfx::Rect{} : gfx::Rect{0, h - l, p, l};
  }
  c.view->setMinuteType(minuteType);
  c.view->setHorizon(horizon);
  c.view->resetWithStockTypeMarketType(minuteType == kCMMinuteTypeIndex ? 0 : 1, 1);
  // With 150 of 241 slots filled, the lines end partway across the pane, as during a running
  // session.
  c.view->setTotalDataCount(241);
  c.view->resize();
  c.context->setPrecision(2);
  auto model = minuteModel(150, 2024);
  c.view->setData(model);
  // The model wraps the same items as the price pane, since minuteModel has already written the
  // study's values into them.
  auto differ = std::make_shared<YRKDrawingLevel2DifferModel>();
  differ->setItems(model->items());
  c.view->setLevel2DataLevel2Tag(differ, kCMMinuteStudyMainMoney);
  c.view->setBackgroundColor(quillon::gallery::themeColor(CMMarketView::kBackgroundColorID));
  c.view->updateColors();
  keep.push_back(c);
  return c.view;
}

QUILLON_GALLERY_PAGE_SIZED(MinuteViews, StockChart, 375, 300, quillon::gallery::galleryViewPage([](const gfx::Rect& b) {
                             return chartView(b, kCMMinuteTypeStock, false, false);
                           }));
QUILLON_GALLERY_PAGE_SIZED(MinuteViews, IndexChart, 375, 300, quillon::gallery::galleryViewPage([](const gfx::Rect& b) {
                             return chartView(b, kCMMinuteTypeIndex, false, false);
                           }));
// Uses the index style in landscape, so the picture shows that orientation wins: labels on the
// left and the stock grid.
QUILLON_GALLERY_PAGE_SIZED(MinuteViews, LandscapeChart, 667, 300,
                           quillon::gallery::galleryViewPage([](const gfx::Rect& b) {
                             return chartView(b, kCMMinuteTypeIndex, true, false);
                           }));
QUILLON_GALLERY_PAGE_SIZED(MinuteViews, CompactChart, 375, 180, quillon::gallery::galleryViewPage([](const gfx::Rect& b) {
                             return chartView(b, kCMMinuteTypePlain, false, true);
                           }));

ui::ViewPtr fundChartView(const gfx::Rect& bounds) {
  // Static for the same reason as in chartView: the page paints after this function has returned.
  static std::vector<std::pair<std::shared_ptr<Host>, std::shared_ptr<YRKDataProviderContext>>> keep;
  auto host = std::make_shared<Host>();
  host->axis = 0;
  host->main = {0, 0, bounds.width(), bounds.height()};
  auto context = std::make_shared<YRKDataProviderContext>();
  context->setItemWidth(1);
  context->setPrecision(4);
  auto view = CMMarketView::create<OpenFundMinuteView>(bounds);
  view->setContext(context);
  view->setMarketDelegate(host);
  // The strategy is handed in by the caller here, before the layout and the first paint.
  view->setMainDataStrategy(std::make_shared<YRKOpenFundMinuteDataStrategy>());
  view->resize();
  auto model = std::make_shared<YRKDrawingComplexModel>();
  auto items = YRKDrawingItemModel::makeItems(90);
  float value = 1.2f;
  for (size_t i = 0; i < items.size(); ++i) {
    // A drift of 0.0015 per item under a sine wave of 0.004, so the line climbs overall but dips
    // in each wave.
    value += std::sin(float(i) * 0.3f) * 0.004f + 0.0015f;
    items[i]->setClose(value);
    // A fixed 0.35 above the close keeps the second line clear of the first, and the range has to
    // stretch to hold both.
    items[i]->setAverage(value + 0.35f);
  }
  model->setItems(items);
  model->setPrecision(4);
  view->setData(model);
  view->setBackgroundColor(quillon::gallery::themeColor(CMMarketView::kBackgroundColorID));
  view->updateColors();
  keep.emplace_back(host, context);
  return view;
}

QUILLON_GALLERY_PAGE_SIZED(MinuteViews, FundChart, 375, 200, quillon::gallery::galleryViewPage(fundChartView));

}  // namespace CMMinuteView_test
}  // namespace yrk
