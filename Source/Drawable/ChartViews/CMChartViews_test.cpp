// The chart containers and pane drawings: pane layout and value ranges over the visible items,
// the market view's long press and tap turned into cursor and study requests, and the pane
// drawings' layouts, texts and notices; repaints that match the first paint; goldens of a K-line
// pane set and a time-share pane.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "CMMarketView.h"
#include "Foundation/UserDefaults.h"
#include "Graphics/Context.h"
#include "Graphics/ThinRaster.h"
#include "Graphics/testing/ImageCompare.h"
#include "LoadingTestSupport.h"
#include "UIKit/Button.h"
#include "UIKit/EventDispatch.h"
#include "UIKit/Render.h"
#include "YRKTecIndexCycles.h"
#include "testing/CMChartFixtures.h"
#include "testing/PageGallery.h"
#include "testing/YRKFakeColorProvider.h"

namespace yrk {
namespace CMChartViews_test {

using Strings = std::vector<std::string>;

// Paints the whole root once at scale 1 into a context that is then dropped. The tests call it for
// what painting leaves behind: the panes' value ranges and cursor texts are worked out while they
// paint.
void paint(YRKViewRootContainer& root) {
  gfx::Context ctx(root.bounds().size, 1);
  root.drawRectWithContext(root.bounds(), ctx);
}

// Starts from the default cycles and replaces the MA list alone, so the other indicators keep
// theirs. The result goes into the standard user defaults, which outlive the call, so a test using
// this has to remove the key when it is done.
void setMACycles(const Strings& cycles) {
  fnd::Value list = fnd::Value::array();
  for (const auto& c : cycles) list.append(fnd::Value(c));
  fnd::Value all = YRKTecIndexCycles::defaultCycles();
  all.set("MA", list);
  fnd::UserDefaults::standard().setObject(all, YRKTecIndexCycles::kUserDefaultsKey);
}

// --- Pane container

TEST(CMBaseContainerTest, LayoutAddsTheLabelColumnOnItsSide) {
  // The frames are written for a whole label width of 50. The fraction of the real width, 50.7, is
  // taken off x in the check below, and only when the labels are on the left: 10 - 50.7 = -40.7.
  struct Case {
    bool right;
    gfx::Rect frame;
  } cases[] = {{true, {10, 20, 350, 100}}, {false, {-40, 20, 350, 100}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.right ? "labels right" : "labels left");
    auto pane = CMBaseContainer::create<CMBaseContainer>();
    pane->setIsAxisLocationRight(c.right);
    // The label column widens the frame to 300 + 50.7 = 350.7, while the label space the axis
    // works with drops the fraction and is 50. The main rect stays as it was passed in.
    pane->resizeWithDrawRect({10, 20, 300, 100}, 50.7);
    EXPECT_EQ(pane->drawingFrame(), gfx::Rect(c.frame.x() - (c.right ? 0 : 0.7), 20, 350.7, 100));
    EXPECT_EQ(pane->axisYDrawing()->drawingFrame(), gfx::Rect(0, 1, 350.7, 98));
    EXPECT_EQ(pane->axisYDrawing()->labelSpace(), 50);
    EXPECT_EQ(pane->axisYDrawing()->axisLocationRight(), c.right);
    EXPECT_EQ(pane->mainRect(), gfx::Rect(10, 20, 300, 100));
  }
  // Passing false makes a container without an axis, so code that reaches for axisYDrawing has to
  // allow for null.
  auto bare = CMBaseContainer::create<CMBaseContainer>(gfx::Rect::zero(), false);
  EXPECT_FALSE(bare->axisYDrawing());
  EXPECT_TRUE(bare->subDrawings().empty());
}

// Spikes are written straight into the items, without telling the pane. The next paint can only
// notice them if it works the range out again from the items now visible.
TEST(CMBaseContainerTest, RangeIsTakenOverTheVisibleItemsOnlyAtEachPaint) {
  auto set = test::makeKLinePaneSet({750, 400}, 300, 7, {test::CMIndicatorPane::VOL}, 80);
  const int64_t from = set.context->fromIndex(), to = set.context->toIndex();
  // The steps below need an item just before the visible range and one a little way inside it. A
  // range ending at 299, the last of the 300 items, and starting after 100 gives room for from -
  // 1.
  ASSERT_EQ(to, 299);
  ASSERT_GT(from, 100);
  // A spike before the visible range changes nothing; one inside it is the new max.
  set.items[size_t(from - 1)]->setHigh(1e6f);
  set.items[size_t(from - 1)]->setVolume(int64_t(1e12));
  paint(*set.root);
  const float max = set.main->data()->max(), min = set.main->data()->min();
  // The limit sits a factor of ten under the planted high of 1e6, and the volume limit below does
  // the same for 1e12, so ordinary prices and volumes pass while a leaked spike fails.
  EXPECT_LT(max, 1e5f);
  EXPECT_GT(min, 0);
  float visibleHigh = 0;
  // The check is "at least", not "equal", because the range may cover more than the candles'
  // highs. With 5000 planted further down, that value outweighs the rest and the test can ask for
  // equality.
  for (int64_t i = from; i <= to; ++i) visibleHigh = std::max(visibleHigh, set.items[size_t(i)]->high());
  EXPECT_GE(max, visibleHigh);
  EXPECT_LT(set.indicators[0]->data()->max(), 1e11f);

  set.items[size_t(from + 3)]->setHigh(5000);
  paint(*set.root);
  EXPECT_EQ(set.main->data()->max(), 5000);
  // The candles copy their range into the context for the panes painted after them.
  EXPECT_EQ(set.context->max(), 5000);

  // The tag dispatch: one candle per visible item, axis items from the axis strategy.
  const gfx::Rect rect = set.main->kLineDrawing()->drawingFrame();
  // Both ends of the visible range are included, hence the + 1: items 200 to 299 would be 100
  // candles.
  EXPECT_EQ(set.main->datasForDrawing(*set.main->kLineDrawing(), rect).size(), size_t(to - from + 1));
  EXPECT_EQ(set.main->datasForDrawing(*set.main->axisYDrawing(), rect).size(), 6u);
  YRKTextDrawing other;
  // No drawing of the candle pane carries this tag, so the lookup has nothing to match and has to
  // answer with an empty list instead of another drawing's items.
  other.setDrawingTag(9);
  EXPECT_TRUE(set.main->datasForDrawing(other, rect).empty());
}

// The pane is added to the root after the candles, so by the time it paints the context already
// holds the candles' range. Painted before them it would find no range for this frame.
TEST(CMBaseContainerTest, AnAssistPaneShowsTheContextRange) {
  auto set = test::makeKLinePaneSet({400, 300}, 120, 3, {}, 0);
  auto points = CMBaseContainer::create<CMBSPointDrawing>();
  points->setContext(set.context);
  points->setColorProvider(set.colors);
  points->setData(test::modelOver(set.items, 2));
  // A maximum of 1 is planted so that the paint has something wrong to overwrite. The final
  // comparison then shows that the range came from the context.
  points->data()->setMax(1);
  points->setDrawingFrame({50, 16, 346, 284});
  set.root->addDrawing(points);
  paint(*set.root);
  EXPECT_EQ(points->data()->max(), set.main->data()->max());
  EXPECT_EQ(points->data()->min(), set.main->data()->min());
}

// --- Market view

class RecordingDelegate : public CMMarketViewDelegate {
 public:
  // Every member but the trend switch is reported as answered. That includes the header rect,
  // which is not overridden here, so the view gets the base class's value for it.
  bool answers(CMMarketViewDelegateMember m) const override {
    return m != CMMarketViewDelegateMember::SwitchTrendType || answersSwitch;
  }
  double widthForAxisText(CMMarketView&) override { return 40; }
  // The three rects leave 10 point gaps: the main pane ends at 200, volume runs from 210 to 290
  // and Level-2 from 300 to 380. The touch tests pick their y values by these numbers.
  gfx::Rect rectForMainDraw(CMMarketView&) override { return {40, 0, 316, 200}; }
  gfx::Rect rectForTecDraw(CMMarketView&) override { return {40, 210, 316, 80}; }
  gfx::Rect rectForLevel2Draw(CMMarketView&) override { return {40, 300, 316, 80}; }
  void marketViewShowCursorAtPoint(CMMarketView&, gfx::Point p, int64_t index, const YRKDrawingItemModelPtr&) override {
    calls.push_back("cursor " + std::to_string(index));
    cursorPoint = p;
  }
  void marketViewHideCursor(CMMarketView&, bool force) override { calls.push_back(force ? "hide now" : "hide later"); }
  void marketViewWillShowLevel2WithTag(CMMarketView&, int tag) override {
    calls.push_back("will show " + std::to_string(tag));
  }
  void marketViewSwitchTrendType(CMMarketView&) override { calls.push_back("switch trend"); }

  // Turned off to play a page that does not take part in trend switching; answers reads it at each
  // question, so it can change in the middle of a test.
  bool answersSwitch = true;
  // One list in order of arrival. The view under test writes into it as well, which lets a test
  // check which of two calls came first.
  Strings calls;
  gfx::Point cursorPoint;
};

// A chart view the way the K-line view builds one: candles, volume and a DDX pane.
class TestMarketView : public CMMarketView {
  FND_CLASS(TestMarketView)

 public:
  // The list belongs to the delegate and is only pointed to, so it has to stay alive as long as
  // the view can switch studies.
  explicit TestMarketView(const gfx::Rect& frame, Strings* calls) : CMMarketView(frame), calls_(calls) {
    setMainDrawing(CMBaseContainer::create<CMKLineDrawing>());
    setTecDrawing(CMBaseContainer::create<CMVolumeDrawing>());
    setLevel2Drawing(CMBaseContainer::create<CMKLineDDXDrawing>());
    setHeaderDrawing(CMBaseContainer::create<CMKLineHeaderDrawing>());
    for (const auto& pane : {headerDrawing(), mainDrawing(), tecDrawing(), level2Drawing()}) addDrawing(pane);
  }
  // Counting up by one makes the outcome of a tap easy to foresee: with tag 7 shown, the next
  // study is 8.
  int nextLevel2Tag(int tag) override { return tag + 1; }
  void switchLevel2(int tag) override {
    calls_->push_back("switch level2 " + std::to_string(tag));
    setLevel2Tag(tag);
  }

 private:
  Strings* calls_;
};

class CMMarketViewTest : public test::LoadingWindowTest {
 protected:
  CMMarketViewTest() : LoadingWindowTest({375, 420}) {}
  void SetUp() override {
    LoadingWindowTest::SetUp();
    // The fixture's size matches the delegate's rects: 40 for the labels plus 316 of plot is 356
    // wide, and the main pane is 200 high. The context shared with the view therefore places items
    // where the view paints them.
    set = test::makeKLinePaneSet({356, 200}, 80, 11, {}, 0);
    view = CMMarketView::create<TestMarketView>(gfx::Rect{0, 20, 375, 400}, &delegate->calls);
    window->addSubview(view);
    // The delegate has to be in place before resize, which returns without laying anything out
    // when there is none.
    view->setMarketDelegate(delegate);
    view->setContext(set.context);
    view->setDatas(set.items);
    for (const auto& pane : {view->mainDrawing(), view->tecDrawing(), view->level2Drawing()}) {
      pane->setColorProvider(set.colors);
      pane->setData(test::modelOver(set.items, 2));
    }
    // The candles' own strategy is borrowed so that the main pane gets a real price range at its
    // paint; the height of the cursor is computed from that range.
    view->setMainDataStrategy(set.main->dataStrategy());
    view->resize();
    ui::renderToImage(*window, 1);  // the panes learn where they were painted
  }
  // A point of the view in window coordinates.
  gfx::Point at(double x, double y) const { return {x, y + 20}; }

  test::CMKLinePaneSet set;
  std::shared_ptr<RecordingDelegate> delegate = std::make_shared<RecordingDelegate>();
  std::shared_ptr<TestMarketView> view;
};

TEST_F(CMMarketViewTest, LongPressShowsFollowsAndHidesTheCursor) {
  // One touch is followed through its whole life, so each step below depends on the touch position
  // left by the one before.
  auto touch = ui::events::touchDown(*window, at(200, 100));
  driver.advance(0.1);
  EXPECT_TRUE(delegate->calls.empty()) << "not before 0.2 s";
  // The touch has now been down for 0.1 + 0.15 = 0.25 s, past the 0.2 s the recogniser waits.
  driver.advance(0.15);
  const int64_t index = set.context->nearIndexForLocation(200);
  ASSERT_EQ(delegate->calls, (Strings{"cursor " + std::to_string(index)}));
  EXPECT_EQ(view->selectedIndex(), index);
  for (const auto& pane : {view->headerDrawing(), view->mainDrawing(), view->tecDrawing(), view->level2Drawing()})
    EXPECT_EQ(pane->selectedIndex(), index);
  // The cursor sits on the item's close in the main pane.
  const auto* main = view->mainDrawing()->data().get();
  EXPECT_EQ(delegate->cursorPoint.x, set.context->centerLocationForIndex(uint64_t(index)));
  // The close is mapped between 1 and 199, one point inside the top and bottom of the 200 point
  // main pane, with the range found at the last paint.
  EXPECT_EQ(delegate->cursorPoint.y, set.context->locationYForValue(set.items[size_t(index)]->close(), main->max(),
                                                                    main->min(), 1, 199));

  ui::events::touchMove(*window, touch, at(120, 250));  // the volume pane still shows a cursor
  driver.advance(0.05);
  EXPECT_EQ(delegate->calls.back(), "cursor " + std::to_string(set.context->nearIndexForLocation(120)));
  // A height of 340 lies in the Level-2 rect, from 300 to 380. Leaving the price panes during a
  // press hides the cursor at once, while lifting the finger asks for the later hide.
  ui::events::touchMove(*window, touch, at(120, 340));  // the Level-2 pane does not
  driver.advance(0.05);
  EXPECT_EQ(delegate->calls.back(), "hide now");
  ui::events::touchUp(*window, touch);
  driver.advance(0.05);
  EXPECT_EQ(delegate->calls.back(), "hide later");
  EXPECT_EQ(view->selectedIndex(), set.context->nearIndexForLocation(120)) << "hiding leaves the selection to the page";
}

// The press begins at 205, in the gap from 200 to 210, so nothing is shown. The release still
// sends its hide, because the end of a press does not look at the position or at whether a cursor
// was up.
TEST_F(CMMarketViewTest, LongPressOutsideThePricePanesShowsNoCursor) {
  ui::events::longPress(*window, at(200, 205), 0.5);  // between the main and the volume pane
  driver.runUntilIdle();
  EXPECT_EQ(delegate->calls, (Strings{"hide later"}));
  EXPECT_EQ(view->selectedIndex(), -1);
}

TEST_F(CMMarketViewTest, TapsSwitchTheTrendOrTheLevel2Study) {
  ASSERT_TRUE(driver.tapAt(*view, {200, 100}));
  driver.runUntilIdle();
  EXPECT_EQ(delegate->calls, (Strings{"switch trend"}));

  delegate->calls.clear();
  view->setLevel2Tag(7);
  ASSERT_TRUE(driver.tapAt(*view, {200, 340}));
  driver.runUntilIdle();
  EXPECT_EQ(delegate->calls, (Strings{"will show 8", "switch level2 8"})) << "the page hears the study first";

  delegate->calls.clear();
  // The flag blocks the tap before the page is told, so neither the announcement nor the switch
  // may appear.
  view->setDisableChangeLevel2(true);
  ASSERT_TRUE(driver.tapAt(*view, {200, 340}));
  driver.runUntilIdle();
  EXPECT_TRUE(delegate->calls.empty());

  // The view asks about the trend switch before it looks at where the tap fell, so turning it off
  // silences the Level-2 pane as well.
  delegate->answersSwitch = false;
  view->setDisableChangeLevel2(false);
  ASSERT_TRUE(driver.tapAt(*view, {200, 100}));
  ASSERT_TRUE(driver.tapAt(*view, {200, 340}));
  driver.runUntilIdle();
  EXPECT_TRUE(delegate->calls.empty()) << "without the trend switch no tap does anything";
}

TEST_F(CMMarketViewTest, AButtonOnTheChartKeepsItsTaps) {
  // The button lies inside the main pane, where a tap would otherwise switch the trend. The empty
  // call list shows that the chart's recognisers left the touch alone.
  auto button = std::make_shared<ui::Button>(gfx::Rect{300, 10, 50, 30});
  int pressed = 0;
  button->addTarget([&](ui::Control&, const ui::Event*) { ++pressed; }, ui::ControlEvents::TouchUpInside);
  view->addSubview(button);
  ASSERT_TRUE(driver.tap(*button));
  EXPECT_EQ(pressed, 1);
  EXPECT_TRUE(delegate->calls.empty());
}

TEST_F(CMMarketViewTest, CursorIndexesLevel2DataAndItemCount) {
  // These are the first indexes beyond each end, -1 and 80 for the 80 items. Both have to be
  // turned away before the selection changes or the page hears of it.
  view->showCursorAtIndex(-1);
  view->showCursorAtIndex(int64_t(set.items.size()));
  EXPECT_TRUE(delegate->calls.empty());
  EXPECT_EQ(view->selectedIndex(), -1);

  view->setLevel2Tag(3);
  auto other = test::modelOver(set.items, 2);
  auto before = view->level2Drawing()->data();
  view->setLevel2DataLevel2Tag(other, 4);
  EXPECT_EQ(view->level2Drawing()->data(), before) << "data of a study not shown are dropped";
  view->setLevel2DataLevel2Tag(other, 3);
  EXPECT_EQ(view->level2Drawing()->data(), other);

  struct Case {
    double width;
    size_t items;
    // The count is the smaller of what fits and what exists: 20 items all fit, of 1000 only 54 do,
    // and a width of 0 leaves no room for one.
    int64_t expected;
  } cases[] = {{300, 20, 20}, {300, 1000, 54}, {0, 10, 0}};
  auto context = std::make_shared<YRKDataProviderContext>();
  for (const auto& c : cases) {
    auto d = std::make_shared<RecordingDelegate>();
    auto v = CMMarketView::create<CMMarketView>(gfx::Rect{0, 0, 400, 300});
    v->setMarketDelegate(d);
    v->setContext(context);
    v->setDatas(YRKDrawingItemModel::makeItems(c.items));
    struct Wide : RecordingDelegate {
      double w;
      gfx::Rect rectForMainDraw(CMMarketView&) override { return {0, 0, w, 100}; }
    };
    auto wide = std::make_shared<Wide>();
    // The width has to be set before resize, which asks the delegate for the main rect and keeps
    // it for the count.
    wide->w = c.width;
    v->setMarketDelegate(wide);
    v->resize();
    EXPECT_EQ(v->itemCountForDraw(), c.expected) << c.width << " " << c.items;
  }
}

// --- Pane drawings

TEST(CMChartDrawingsTest, LegendCellsWrapAndTakeTheMAColours) {
  setMACycles({"5", "10", "20", "30"});
  auto set = test::makeKLinePaneSet({400, 300}, 60, 5, {}, 0);
  set.items.back()->setMA(0, 5);
  // The legend reads the newest item, as nothing is selected. A value of 0 is shown as two dashes,
  // and 1234.56 loses its fraction.
  set.items.back()->setMA(1234.56f, 10);
  // The title takes 20 points and each cycle 58, so four cycles need 20 + 4 * 58 = 252, exactly
  // the width given. One point less and the last cycle no longer fits.
  auto cells = set.header->legendCells({10, 0, 252, 20});
  ASSERT_EQ(cells.size(), 5u);
  EXPECT_EQ(cells[0].text, "MA ");
  EXPECT_EQ(cells[1].text, "5:--");
  EXPECT_EQ(cells[2].text, "10:1234");
  EXPECT_EQ(cells[4].rect, gfx::Rect(10 + 20 + 3 * 58, 0, 58, 20)) << "252 points: one row";

  cells = set.header->legendCells({10, 0, 251, 20});
  // The wrapped cell starts at 30, under the first cycle and not under the title, and the two rows
  // share the height of 20.
  EXPECT_EQ(cells[4].rect, gfx::Rect(30, 10, 58, 10)) << "251 points: the fourth cycle starts the second row";
  EXPECT_EQ(cells[3].rect.y(), 0);

  setMACycles({"5", "10", "20", "30", "60", "120", "250"});
  cells = set.header->legendCells({0, 0, 600, 20});
  ASSERT_EQ(cells.size(), 8u);
  EXPECT_EQ(cells[5].colorID, 40525u);
  EXPECT_EQ(cells[6].colorID, 40526u);
  // After 40526 the colours start over: the seventh cycle gets 40521 instead of a 40527.
  EXPECT_EQ(cells[7].colorID, 40521u);
  // Without this the seven cycles would stay in the defaults and reach tests that run later in the
  // same process.
  fnd::UserDefaults::standard().removeObjectForKey(YRKTecIndexCycles::kUserDefaultsKey);

  set.items.clear();
  // A model without items has no newest one to read, so the legend has to come back empty, without
  // even its title.
  set.header->setData(test::modelOver({}, 2));
  EXPECT_TRUE(set.header->legendCells({0, 0, 600, 20}).empty());
}

TEST(CMChartDrawingsTest, PrimitiveFramesOfTheBaseShapes) {
  struct Case {
    const char* name;
    std::shared_ptr<CMBaseContainer> pane;
    // A function and not a stored rect, since the frame changes with each layout, and the panes
    // keep their main shape under different accessors.
    std::function<gfx::Rect()> frame;
    gfx::Rect left, right;
  };
  // The panes are named outside the table because the lambdas in it capture them by reference.
  auto candles = CMBaseContainer::create<CMKLineDrawing>();
  auto volume = CMBaseContainer::create<CMVolumeDrawing>();
  auto kdj = CMBaseContainer::create<CMKDJDrawing>();
  auto ddx = CMBaseContainer::create<CMKLineDDXDrawing>();
  const Case cases[] = {
      {"candles", candles, [&] { return candles->kLineDrawing()->drawingFrame(); }, {40, 1, 300, 98}, {0, 1, 300, 89}},
      {"volume", volume, [&] { return volume->barDrawing()->drawingFrame(); }, {40, 2, 300, 97}, {0, 2, 300, 97}},
      {"kdj", kdj, [&] { return kdj->curveDrawing()->drawingFrame(); }, {40, 2, 300, 97}, {0, 2, 300, 97}},
      {"ddx", ddx, [&] { return ddx->barDrawing()->drawingFrame(); }, {40, 1, 300, 98}, {0, 1, 300, 98}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The frames are relative to the pane, whose origin includes the label column. With labels on
    // the left the plot starts at 40, with labels on the right at 0.
    c.pane->resizeWithDrawRect({40, 50, 300, 100}, 40);
    EXPECT_EQ(c.frame(), c.left);
    c.pane->setIsAxisLocationRight(true);
    // The same pane is laid out a second time, so nothing may be left over from the first side.
    // For the candles the height also drops from 98 to 89, leaving more room at the bottom.
    c.pane->resizeWithDrawRect({40, 50, 300, 100}, 40);
    EXPECT_EQ(c.frame(), c.right);
  }
  EXPECT_TRUE(dynamic_cast<YRKBarDrawing*>(volume->barDrawing().get())) << "volume bars may be hollow";
}

// A pane the K-line view makes when the user picks another indicator is painted before any
// theme change: it comes with its axis coloured.
TEST(CMChartDrawingsTest, EveryPaneWithAnAxisComesColoured) {
  const auto label = YRKKLineColorProvider::themeColor(CMBaseContainer::kAxisLabelColorID);
  const auto line = YRKKLineColorProvider::themeColor(CMBaseContainer::kAxisLineColorID);
  // If the theme had neither colour, the comparisons below could match null with null and prove
  // nothing.
  ASSERT_TRUE(label && line);
  const struct {
    const char* name;
    std::shared_ptr<CMBaseContainer> pane;
    // Applies to the rows that name no ID of their own; the time-share volume pane alone gives a
    // different one.
    uint32_t labelID = CMBaseContainer::kAxisLabelColorID;
  } cases[] = {
      {"candles", CMBaseContainer::create<CMKLineDrawing>()},
      {"volume", CMBaseContainer::create<CMVolumeDrawing>()},
      {"MACD", CMBaseContainer::create<CMMACDDrawing>()},
      {"KDJ", CMBaseContainer::create<CMKDJDrawing>()},
      {"RSI", CMBaseContainer::create<CMRSIDrawing>()},
      {"WR", CMBaseContainer::create<CMWRDrawing>()},
      {"BIAS", CMBaseContainer::create<CMBIASDrawing>()},
      {"CCI", CMBaseContainer::create<CMCCIDrawing>()},
      {"DMA", CMBaseContainer::create<CMDMADrawing>()},
      {"DDX", CMBaseContainer::create<CMKLineDDXDrawing>()},
      {"DDY", CMBaseContainer::create<CMKLineDDYDrawing>()},
      {"DDZ", CMBaseContainer::create<CMKLineDDZDrawing>()},
      {"main money", CMBaseContainer::create<CMMAINMEMDrawing>()},
      {"time-share", CMBaseContainer::create<CMMinuteDrawing>()},
      {"time-share volume", CMBaseContainer::create<CMMinuteVolDrawing>(), 40303},
      {"main-force move", CMBaseContainer::create<CMMinuteDifferDrawing>()},
      {"minute DDX", CMBaseContainer::create<CMMinuteDDXDrawing>()},
      {"total buy and sell", CMBaseContainer::create<CMMinuteTotalBuySellDrawing>()},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The panes are checked straight after creation, with no paint and no updateColors in between,
    // so the colours can only come from their construction. The axis is asserted first because it
    // is dereferenced next.
    ASSERT_TRUE(c.pane->axisYDrawing());
    EXPECT_EQ(c.pane->axisYDrawing()->labelColor(), YRKKLineColorProvider::themeColor(c.labelID));
    EXPECT_EQ(c.pane->axisYDrawing()->lineColor(), line);
  }
}

// Counts the item requests of the pane it serves.
class CountingStrategy : public YRKTecIndexDataStrategy {
 public:
  YRKStrategyDatas extendDatasWithContext(const YRKDataProviderContextProtocol&, const YRKColorDataProviderProtocol&,
                                          YRKModelDatas, float, float, double, double) override {
    ++itemRequests;
    // No items are handed back, so the pane has nothing to draw from this strategy and the counter
    // alone tells whether it got that far.
    return std::nullopt;
  }
  float maxValueForData(const YRKDrawingItemModel& d) const override { return d.DDX(); }
  float minValueForData(const YRKDrawingItemModel& d) const override { return d.DDX(); }
  int itemRequests = 0;
};

TEST(CMChartDrawingsTest, Level2PanesShowTheNoticeWithoutRightsAndTheCursorText) {
  auto root = std::make_shared<YRKViewRootContainer>(gfx::Rect{0, 0, 300, 100});
  auto context = std::make_shared<YRKDataProviderContext>();
  auto items = YRKDrawingItemModel::makeItems(3);
  // The values are 0.5, 1.5 and 2.5, so the text alone tells which item was read.
  for (size_t i = 0; i < 3; ++i) items[i]->setDDX(float(i) + 0.5f);
  context->setToIndex(2);
  auto strategy = std::make_shared<CountingStrategy>();
  auto pane = CMBaseContainer::create<CMKLineDDXDrawing>();
  pane->setContext(context);
  pane->setColorProvider(std::make_shared<test::YRKFakeColorProvider>());
  pane->setDataStrategy(strategy);
  pane->setAxisYDataStrategy(std::make_shared<YRKAxisYDynamicZeroStrategy>());
  pane->resizeWithDrawRect({0, 0, 300, 100}, 0);
  root->addDrawing(pane);

  paint(*root);
  EXPECT_EQ(strategy->itemRequests, 0) << "no data: nothing painted";
  pane->setData(test::modelOver(items, 2));
  // Index 9 is far past the three items, as can happen when a selection outlives its data. The
  // pane falls back to the last one, whose DDX is 2.5.
  pane->setSelectedIndex(9);
  paint(*root);
  EXPECT_EQ(strategy->itemRequests, 1);
  EXPECT_EQ(pane->textDrawing()->text(), "DDX:2.500") << "a cursor past the end shows the newest item";
  pane->setSelectedIndex(0);
  paint(*root);
  EXPECT_EQ(pane->textDrawing()->text(), "DDX:0.500");
  // The count stood at 2 after the previous paint. With the rights gone it must stay there, though
  // data and selection are still set.
  pane->setDisableLevel2(true);
  paint(*root);
  EXPECT_EQ(strategy->itemRequests, 2) << "only the notice is painted";
}

TEST(CMChartDrawingsTest, MinutePanesAxesAndVolumeRange) {
  auto price = CMBaseContainer::create<CMMinuteDrawing>();
  const auto firstPrice = price->priceAxisY();
  // Type 1 is what a new pane already has, so this call must not replace the strategies; the test
  // compares identity, not content.
  price->setDrawingType(1);
  EXPECT_EQ(price->priceAxisY(), firstPrice) << "the same type keeps its strategies";
  EXPECT_EQ(firstPrice->stripCount(), 2);
  price->setDrawingType(2);
  EXPECT_NE(price->priceAxisY(), firstPrice);
  EXPECT_EQ(price->priceAxisY()->stripCount(), 4);

  auto vol = CMBaseContainer::create<CMMinuteVolDrawing>();
  auto context = std::make_shared<YRKDataProviderContext>();
  context->setToIndex(9);
  vol->setContext(context);
  vol->setData(test::modelOver(YRKDrawingItemModel::makeItems(10), 2));
  vol->setDataStrategy(std::make_shared<YRKVolumeDataStrategy>(Strings{"5"}));
  YRKTextDrawing any;
  // The range is worked out here without a paint. The ten items carry no volume, and a range from
  // 0 to 0 would give the bars nothing to be measured against.
  vol->prepareDrawing(any, {});
  EXPECT_EQ(vol->data()->max(), 2) << "volumes all 0 are scaled against 2";
}

// --- Repaints

// A chart painted again, or scrolled away and back, paints the very pixels of its first paint,
// though its curves and areas then come from the coverage the rasteriser kept (at scale 2, where
// the charts take the thin-line rasteriser).
TEST(CMChartRepaintTest, RepaintsAndReturnsMatchTheFirstPaint) {
  const auto frame = [](YRKViewRootContainer& root) {
    gfx::Context ctx(root.bounds().size, 2);
    // An opaque ground is laid first, so that translucent edges and fills are compared as they end
    // up over a colour.
    ctx.setFillColor(gfx::Color::fromRGB(27, 29, 36));
    ctx.fillRect(root.bounds());
    root.drawRectWithContext(root.bounds(), ctx);
    return ctx.makeImage();
  };
  const auto expectSame = [](const gfx::Image& a, const gfx::Image& b, const char* what) {
    // The tolerance is 0: a single differing pixel fails the comparison.
    const gfx::test::ImageDiff d = gfx::test::compareImages(a, b, 0);
    EXPECT_TRUE(d.matches) << what << ": " << d.summary;
  };
  // Strokes kept by earlier tests are dropped, so the first paint really rasterises its curves and
  // the later ones are compared with fresh work. The call at the end leaves none behind for
  // others.
  gfx::ThinRaster::forgetStrokes();
  {
    using test::CMIndicatorPane;
    auto set = test::makeKLinePaneSet({375, 400}, 300, 2024, {CMIndicatorPane::VOL, CMIndicatorPane::MACD}, 80);
    YRKDataProviderContext& context = *set.context;
    const gfx::Rect plot{50, 0, 375 - 54, 400};
    const double start = context.startLocation(), pitch = context.itemWidth() + context.itemPadding();
    const auto scrollTo = [&](int items) {
      // The position is always counted from the original start, not from the current one. Going
      // back to 0 therefore restores the exact starting number, with no rounding left over that
      // could shift a pixel.
      context.setStartLocation(start + pitch * items);
      // The visible indexes do not follow from the new start by themselves; they have to be
      // computed again, or the old items would be painted at the new place.
      context.calculateFromAndToIndexWithRect(plot, int64_t(set.items.size()));
    };
    const gfx::Image first = frame(*set.root);
    expectSame(frame(*set.root), first, "K-line repainted");
    scrollTo(7);
    const gfx::Image scrolled = frame(*set.root);
    // Guards the check after it: if scrolling changed nothing, matching the first image again
    // would say nothing about coming back.
    EXPECT_FALSE(gfx::test::compareImages(scrolled, first, 0).matches) << "the scroll moves the curves";
    scrollTo(0);
    expectSame(frame(*set.root), first, "K-line scrolled back");
  }
  {
    const gfx::Color fill = gfx::Color::fromRGB(31, 140, 235);
    auto pane = test::makeMinutePane({375, 260}, 99, {fill.withAlpha(0.45), fill.withAlpha(0.03)});
    const gfx::Image first = frame(*pane.root);
    expectSame(frame(*pane.root), first, "time-share repainted");
  }
  gfx::ThinRaster::forgetStrokes();
}

// --- Goldens

ui::ViewPtr kLinePaneSetView(const gfx::Rect& bounds) {
  using test::CMIndicatorPane;
  static test::CMKLinePaneSet set;  // the panes must outlive the page's paints
  // Each call replaces the set of the call before, so a view returned earlier should not be
  // painted once a new one has been asked for.
  set = test::makeKLinePaneSet(bounds.size, 400, 2024, {CMIndicatorPane::VOL, CMIndicatorPane::MACD, CMIndicatorPane::KDJ},
                               90);
  set.root->setBackgroundColor(quillon::gallery::themeColor(CMMarketView::kBackgroundColorID));
  // With -1 no item is selected in the candle pane, so the picture does not depend on a cursor.
  set.main->setSelectedIndex(-1);
  return set.root;
}

ui::ViewPtr minutePaneView(const gfx::Rect& bounds) {
  static test::CMMinutePane pane;
  const gfx::Color fill = gfx::Color::fromRGB(31, 140, 235);
  // The height is fixed at 260, the same as the page registered below, and only the width follows
  // the bounds.
  pane = test::makeMinutePane({bounds.width(), 260}, 99, {fill.withAlpha(0.45), fill.withAlpha(0.03)});
  pane.root->setBackgroundColor(quillon::gallery::themeColor(CMMarketView::kBackgroundColorID));
  return pane.root;
}

// The name and size belong to the stored picture: changing the seed, the item count or the panes
// above changes what this page paints.
QUILLON_GALLERY_PAGE_SIZED(ChartViews, KLinePaneSet, 375, 560, quillon::gallery::galleryViewPage(kLinePaneSetView));
QUILLON_GALLERY_PAGE_SIZED(ChartViews, TimeShare, 375, 260, quillon::gallery::galleryViewPage(minutePaneView));

}  // namespace CMChartViews_test
}  // namespace yrk
