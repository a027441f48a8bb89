// The K-line chart view on a shown window: content size and scroll position per kind of item
// change, loading of older items at the left edge, pinch zoom steps and their limits, the
// indicator and Level-2 choices with their panes and strategies, and the second volume pane.
#include "CMKLineView.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Foundation/Clock.h"
#include "UIKit/EventDispatch.h"
#include "UIKit/Render.h"
#include "UIKit/UITest.h"
#include "UIKit/Window.h"
#include "YRKDDataStrategy.h"
#include "YRKKLineDataStrategy.h"
#include "YRKLevel2DataStrategies.h"
#include "YRKOscillatorStrategies.h"
#include "testing/YRKIndicatorSeries.h"

namespace yrk {
namespace CMKLineView_test {

constexpr double kAxis = 50;

// The page's side: fixed rectangles, zoom by 0.3 like the K-line page, calls recorded.
class PageStandIn : public CMMarketViewDelegate {
 public:
  // Claims every optional member, so the view also calls those this class leaves to its base, such
  // as the cursor call that the long-press test overrides.
  bool answers(CMMarketViewDelegateMember) const override { return true; }
  double widthForAxisText(CMMarketView&) override { return kAxis; }
  gfx::Rect rectForHeaderDraw(CMMarketView&) override { return {10, 0, 365, 30}; }
  gfx::Rect rectForMainDraw(CMMarketView&) override { return {0, 30, 325, 200}; }
  gfx::Rect rectForTecDraw(CMMarketView&) override { return {0, 255, 325, 60}; }
  gfx::Rect rectForLevel2Draw(CMMarketView&) override { return level2; }
  bool marketViewHorizon() override { return horizon; }
  // The view only reports the direction of a step; the width changes here. Type 2 widens and any
  // other type narrows, so a width of 4 becomes 4.3 or 3.7. The item widths that the pinch test
  // reads after a gesture are therefore the result of this method.
  void marketViewZoomType(CMMarketView& view, int type) override {
    zooms.push_back(type);
    auto ctx = view.context();
    ctx->setItemWidth(ctx->itemWidth() + (type == 2 ? 0.3 : -0.3));
  }
  void marketViewLoadMoreData(CMMarketView&) override { ++loads; }
  void marketViewHideCursor(CMMarketView&, bool) override { ++hides; }

  gfx::Rect level2{0, 315, 325, 60};
  // The view picks up a change of this flag when it is laid out, so a test that flips it has to
  // call resize() afterwards.
  bool horizon = false;
  std::vector<int> zooms;
  int loads = 0;
  int hides = 0;
};

class CMKLineViewTest : public ::testing::Test {
 protected:
  // The context and the delegate are in place before resize(), because the layout asks the
  // delegate for its rectangles.
  void SetUp() override {
    ui::WindowRegistry::shared().reset();
    window = std::make_shared<ui::Window>(gfx::Rect{0, 0, 375, 400});
    window->makeKeyAndVisible();
    view = CMKLineView::make<CMNewKLineView>({0, 0, 375, 380});
    window->addSubview(view);
    context->setPrecision(2);
    view->setContext(context);
    view->setMarketDelegate(page);
    view->resetWithStockTypeMarketType(1, 1);
    view->resize();
  }
  // The view and the window are let go first, then the driver runs what is still queued, and only
  // then are the shared dispatch and window registry reset. Both are shared between tests, so
  // leftovers would reach the next one.
  void TearDown() override {
    view.reset();
    window.reset();
    driver.runUntilIdle();
    ui::resetEventDispatch();
    ui::WindowRegistry::shared().reset();
  }
  // A tail of 0 stands for the count itself: items(10) passes 10 twice, while items(300, 400)
  // passes both numbers on.
  static std::vector<YRKDrawingItemModelPtr> items(size_t count, size_t tail = 0) {
    return test::makeIndicatorItems(test::makeIndicatorSeriesEndingWith(count, tail ? tail : count, 7));
  }
  void show(std::vector<YRKDrawingItemModelPtr> list) {
    view->setDatas(std::move(list));
    view->reloadData();
    // The image is dropped; rendering is there so that a drawing pass has run before a test reads
    // indexes or pane data.
    ui::renderToImage(*window, 1);
  }
  // Index of the newest item in view.
  int64_t lastShown() const { return context->toIndex(); }

  // Declared first, so it is built before the driver, the window and the view and destroyed after
  // them, as members go in reverse order. Everything that runs on time stays under the virtual
  // clock.
  fnd::ScopedVirtualClock clock;
  ui::test::Driver driver;
  std::shared_ptr<ui::Window> window;
  std::shared_ptr<CMNewKLineView> view;
  // The view works on this same object, so the tests can read the visible range from it and set an
  // item width without a gesture.
  std::shared_ptr<YRKDataProviderContext> context = std::make_shared<YRKDataProviderContext>();
  std::shared_ptr<PageStandIn> page = std::make_shared<PageStandIn>();
};

TEST_F(CMKLineViewTest, FewItemsFillFromTheLeftAndTheContentCanAlwaysScroll) {
  show(items(10));
  // Ten bars do not fill the frame of 375, so the content is made one point wider than the frame:
  // 375 + 1 = 376. That one point is what keeps the view scrollable.
  EXPECT_DOUBLE_EQ(view->contentSize().width, 376);
  EXPECT_DOUBLE_EQ(view->contentOffset().x, 0);
  EXPECT_EQ(context->fromIndex(), 0);
  EXPECT_EQ(context->toIndex(), 9);

  view->setDatas({});
  view->resize();
  // An empty list gives the range 0 to 0, the same as a list of one item. The range alone cannot
  // tell the two apart, which is why the missing models are checked as well.
  EXPECT_EQ(context->fromIndex(), 0);
  EXPECT_EQ(context->toIndex(), 0);
  EXPECT_FALSE(view->mainDrawing()->data()) << "no items, no models";
}

TEST_F(CMKLineViewTest, ScrollPositionFollowsTheKindOfChange) {
  auto list = items(300, 400);
  show(list);
  EXPECT_EQ(lastShown(), 299) << "first data: the newest item in view";
  const double width = view->contentSize().width;
  EXPECT_DOUBLE_EQ(width, context->sizeWithDataCount(300) + kAxis);

  // A refresh that renews the last bar: same count, the position stays.
  view->setContentOffset({view->contentOffset().x - 100, 0});
  const double moved = view->contentOffset().x;
  // The view stands 100 points short of the newest bar here, so a jump to the end would show up in
  // the offset.
  show(list);
  EXPECT_DOUBLE_EQ(view->contentOffset().x, moved);

  // One more bar: back to the newest.
  auto more = list;
  // The count goes from 300 to 301 while the view is still scrolled away, so index 300 in view
  // means it moved by itself.
  more.push_back(items(301, 400).back());
  show(more);
  EXPECT_EQ(lastShown(), 300);

  // Older bars put in front keep the same bars on screen.
  view->setContentOffset({view->contentOffset().x - 300, 0});
  // The model pointer is kept and not the index: with 150 bars put in front, the same bar sits 150
  // places later, but the pointer stays equal.
  const YRKDrawingItemModelPtr firstShown = more[size_t(context->fromIndex())];
  // This flag tells growth at the front from growth at the end. Without it, the longer list would
  // be handled like the added bar above and scroll to the newest. The data pass clears it again.
  view->setIsLoadingData(true);
  auto older = items(150, 400);
  older.insert(older.end(), more.begin(), more.end());
  show(older);
  EXPECT_EQ(older[size_t(context->fromIndex())], firstShown);
  EXPECT_FALSE(view->isLoadingData());

  // A new period: the newest again.
  view->setContentOffset({0, 0});
  view->resetWhenChangeCycle();
  EXPECT_TRUE(view->isCycleChanged());
  show(items(120, 400));
  EXPECT_EQ(lastShown(), 119);
}

TEST_F(CMKLineViewTest, NearTheLeftEdgeOlderItemsAreAskedOnceUntilDataComes) {
  show(items(400));
  // Counting starts after the first display, so that only the scrolling below is measured.
  page->loads = 0;
  const double w = view->frame().width();
  // With a frame of 375 the two offsets are 187.5, which asks for nothing, and 112.5, which asks
  // once. The threshold lies between 0.3 and 0.5 of the frame width.
  view->setContentOffset({0.5 * w, 0});
  EXPECT_EQ(page->loads, 0);
  view->setContentOffset({0.3 * w, 0});
  EXPECT_EQ(page->loads, 1);
  EXPECT_TRUE(view->isLoadingData());
  view->setContentOffset({10, 0});
  EXPECT_EQ(page->loads, 1) << "no second ask while loading";
  show(view->datas());  // data came (same count)
  view->setContentOffset({5, 0});
  EXPECT_EQ(page->loads, 2);
}

TEST_F(CMKLineViewTest, DragScrollsWithoutBounceAndDecelerates) {
  show(items(400));
  EXPECT_FALSE(view->bounces());
  EXPECT_DOUBLE_EQ(view->decelerationRate(), CMKLineView::kDecelerationRate);
  const double start = view->contentOffset().x;
  const int64_t newest = lastShown();
  ASSERT_TRUE(driver.drag(*view, 150, 0, 600));
  // Virtual time has to pass for the deceleration to run out before the offset is read.
  driver.advance(2);
  // A drag of 150 points to the right must lower the offset by more than 140, which leaves 10
  // points of slack.
  EXPECT_LT(view->contentOffset().x, start - 140) << "the drag moves toward older bars";
  EXPECT_LT(lastShown(), newest);
  // Dragging past the newest bar stops at the end: no bounce beyond it.
  ASSERT_TRUE(driver.drag(*view, -2000, 0, 3000));
  driver.advance(3);
  // The largest offset without bounce is the content width less the frame width, where the right
  // edges meet.
  EXPECT_DOUBLE_EQ(view->contentOffset().x, view->contentSize().width - view->frame().width());
}

TEST_F(CMKLineViewTest, PinchStepsTheItemWidthWithinItsLimits) {
  show(items(400));
  ASSERT_TRUE(driver.pinch(*view, 2.0));
  driver.runUntilIdle();
  ASSERT_FALSE(page->zooms.empty());
  EXPECT_EQ(page->zooms.front(), 2);
  EXPECT_GT(context->itemWidth(), 4);
  EXPECT_EQ(lastShown(), 399) << "zooming near the newest keeps the newest in view";
  EXPECT_DOUBLE_EQ(view->kLineScale(), 0) << "no pinch in progress";

  page->zooms.clear();
  ASSERT_TRUE(driver.pinch(*view, 0.5));
  driver.runUntilIdle();
  ASSERT_FALSE(page->zooms.empty());
  EXPECT_EQ(page->zooms.front(), 1);

  // Each row starts one pinch from a given width. Widening still steps from 13.0, giving 13.3, but
  // not from 13.3; narrowing steps from 1.3, giving 1.0, but not from 1.0. The limit is thus
  // tested on the width before the step.
  const struct {
    double width;
    double scale;
    bool zooms;
  } limits[] = {{13.0, 2.0, true}, {13.3, 2.0, false}, {1.0, 0.5, false}, {1.3, 0.5, true}};
  for (const auto& c : limits) {
    SCOPED_TRACE(c.width);
    context->setItemWidth(c.width);
    // Emptied in each round, or a step recorded for an earlier row would count for this one.
    page->zooms.clear();
    ASSERT_TRUE(driver.pinch(*view, c.scale));
    driver.runUntilIdle();
    EXPECT_EQ(!page->zooms.empty(), c.zooms);
  }

  // A zoom step with the first item in view keeps it at the left edge; in the middle, the right
  // edge stays.
  context->setItemWidth(4);
  view->setContentOffset({0, 0});
  // The width comes first and the reset second, since the content size is worked out from the
  // current item width.
  context->setItemWidth(4.3);
  view->resetContentSizeWithDataChangeType(kCMKLineDataZoom);
  EXPECT_DOUBLE_EQ(view->contentOffset().x, 0) << "the left end stays";
  EXPECT_LE(context->fromIndex(), 1);
  view->setContentOffset({800, 0});
  const int64_t right = context->toIndex();
  context->setItemWidth(4.6);
  view->resetContentSizeWithDataChangeType(kCMKLineDataZoom);
  // One bar of tolerance, because at the new width the right edge can fall on a neighbouring bar.
  EXPECT_NEAR(double(context->toIndex()), double(right), 1);
}

TEST_F(CMKLineViewTest, IndicatorChoicesSwapPanesAndStrategiesOnlyWhenTheClassChanges) {
  show(items(200));
  EXPECT_EQ(view->nextLevel2Tag(7), 8);
  // The tags go round in a ring: after 11 comes 7 again.
  EXPECT_EQ(view->nextLevel2Tag(11), 7);
  EXPECT_EQ(view->tecTag(), 1);
  EXPECT_EQ(view->level2Tag(), 7);
  EXPECT_EQ(view->tecDrawing()->className(), "CMVolumeDrawing");
  EXPECT_EQ(view->level2Drawing()->className(), "CMKLineDDXDrawing");

  // Holding the shared pointers keeps the old objects alive, so equal pointers below really mean
  // the same object and not a new one at a reused address.
  const auto tecStrategy = view->tecDataStrategy();
  const auto tecPane = view->tecDrawing();
  view->switchTechnical(1);
  EXPECT_EQ(view->tecDataStrategy(), tecStrategy) << "same indicator, same objects";
  EXPECT_EQ(view->tecDrawing(), tecPane);

  const struct {
    int code;
    const char* pane;
  } rows[] = {{2, "CMMACDDrawing"}, {3, "CMKDJDrawing"}, {4, "CMRSIDrawing"}, {5, "CMBIASDrawing"},
              {6, "CMCCIDrawing"},  {13, "CMWRDrawing"}, {14, "CMDMADrawing"}};
  for (const auto& r : rows) {
    view->switchTechnical(r.code);
    EXPECT_EQ(view->tecTag(), r.code);
    EXPECT_EQ(view->tecDrawing()->className(), r.pane);
    // The pane must draw from the very strategy that the view holds, so the two have to be swapped
    // together.
    EXPECT_EQ(view->tecDrawing()->dataStrategy(), view->tecDataStrategy());
  }
  // The MACD values were computed by the pass.
  view->switchTechnical(2);
  EXPECT_NE(view->datas().back()->DIF(), YRKDrawingItemModel::kNoValue);

  // BOLL over the candles: MACD below for an index of market 1, VOL for a stock.
  view->resetWithStockTypeMarketType(0, 1);
  view->switchTechnical(12);
  EXPECT_TRUE(dynamic_cast<YRKBOLLDataStrategy*>(view->mainDataStrategy().get()));
  // The tag names the chosen indicator, not the pane. With 12 the indicator is drawn over the
  // candles, and the pane below shows a companion that depends on the stock type.
  EXPECT_EQ(view->tecTag(), 12);
  EXPECT_EQ(view->tecDrawing()->className(), "CMMACDDrawing");
  view->resetWithStockTypeMarketType(1, 1);
  view->switchTechnical(12);
  EXPECT_EQ(view->tecDrawing()->className(), "CMVolumeDrawing");

  // The D study needs Level-2; without it the candles keep MA.
  view->switchTechnical(4099);
  EXPECT_TRUE(dynamic_cast<YRKDDataStrategy*>(view->mainDataStrategy().get()));
  view->setDisableLevel2(true);
  view->switchTechnical(4099);
  EXPECT_FALSE(dynamic_cast<YRKDDataStrategy*>(view->mainDataStrategy().get()));
  view->setDisableLevel2(false);
  view->switchTechnical(1);
  EXPECT_FALSE(dynamic_cast<YRKBOLLDataStrategy*>(view->mainDataStrategy().get()));
}

TEST_F(CMKLineViewTest, BuySellPointsFollowTheLevel2Pane) {
  show(items(200));
  view->switchLevel2(11);
  EXPECT_EQ(view->level2Drawing()->className(), "CMBSDrawing");
  // Whether the points are shown is read from their strategy: set for tag 11, null for the others
  // tried here.
  EXPECT_TRUE(view->bsDrawing()->dataStrategy());
  EXPECT_EQ(view->bsDrawing()->drawingFrame(), view->mainRect());
  view->switchTechnical(2);
  EXPECT_TRUE(view->bsDrawing()->dataStrategy()) << "MACD keeps the points";
  view->switchLevel2(7);
  EXPECT_FALSE(view->bsDrawing()->dataStrategy());
  // Leaving tag 11 takes away both the strategy and the frame, so nothing of the overlay is left
  // on the candles.
  EXPECT_TRUE(YRKDrawingFrameIsEmpty(view->bsDrawing()->drawingFrame()));
  EXPECT_EQ(view->level2Drawing()->className(), "CMKLineDDXDrawing");
  view->switchLevel2(9);
  EXPECT_EQ(view->level2Drawing()->className(), "CMKLineDDZDrawing");
  EXPECT_TRUE(dynamic_cast<YRKDDZDataStrategy*>(view->level2DataStrategy().get()));

  // Level-2 off: the pane shows its notice.
  view->setDisableLevel2(true);
  auto* l2 = dynamic_cast<CMKLineLevel2Protocol*>(view->level2Drawing().get());
  ASSERT_TRUE(l2);
  EXPECT_TRUE(l2->disableLevel2());
}

TEST_F(CMKLineViewTest, AResizeHandsTheLevel2SwitchToTheLevel2PaneEvenWhenTheIndicatorIsLevel2) {
  show(items(200));
  // DDY in the indicator pane takes the switch, so the Level-2 pane is left as it was.
  view->switchTechnical(8);
  view->setDisableLevel2(true);
  // Both pointers are borrowed from panes that the view owns. They are used again after resize(),
  // so this test relies on the layout keeping the same pane objects.
  auto* tec = dynamic_cast<CMKLineLevel2Protocol*>(view->tecDrawing().get());
  auto* l2 = dynamic_cast<CMKLineLevel2Protocol*>(view->level2Drawing().get());
  ASSERT_TRUE(tec && l2);
  EXPECT_TRUE(tec->disableLevel2());
  EXPECT_FALSE(l2->disableLevel2());
  // Laid out again, the Level-2 pane shows its notice too.
  view->resize();
  EXPECT_TRUE(l2->disableLevel2());
  view->setDisableLevel2(false);
  view->resize();
  EXPECT_FALSE(l2->disableLevel2());
}

TEST_F(CMKLineViewTest, TheSecondVolumePaneTakesTheIndicatorRectangleInPortraitOnly) {
  view->setEnableAdditionDrawing(true);
  view->switchTechnical(2);
  view->resize();
  show(items(200));
  // In portrait everything moves down one place: volume takes the indicator rectangle at y 255,
  // MACD the Level-2 rectangle at y 315, and the Level-2 pane gets an empty frame.
  EXPECT_EQ(view->additionDrawing()->mainRect(), view->tecRect());
  EXPECT_EQ(view->tecDrawing()->mainRect(), view->level2Rect());
  EXPECT_TRUE(YRKDrawingFrameIsEmpty(view->level2Drawing()->drawingFrame()));
  EXPECT_TRUE(view->additionDrawing()->data());

  page->horizon = true;
  view->resize();
  EXPECT_TRUE(YRKDrawingFrameIsEmpty(view->additionDrawing()->drawingFrame()));
  EXPECT_EQ(view->tecDrawing()->mainRect(), view->tecRect());
}

TEST_F(CMKLineViewTest, ALongPressShowsTheCursorOnTheCandles) {
  show(items(200));
  struct Cursor : PageStandIn {
    void marketViewShowCursorAtPoint(CMMarketView&, gfx::Point p, int64_t index, const YRKDrawingItemModelPtr&) override {
      indexes.push_back(index);
      point = p;
    }
    std::vector<int64_t> indexes;
    gfx::Point point;
  };
  auto cursor = std::make_shared<Cursor>();
  view->setMarketDelegate(cursor);
  ASSERT_TRUE(driver.longPress(*view, 0.5));
  driver.runUntilIdle();
  ASSERT_FALSE(cursor->indexes.empty());
  EXPECT_GE(cursor->indexes.back(), context->fromIndex());
  EXPECT_LE(cursor->indexes.back(), context->toIndex());
  EXPECT_GE(cursor->point.x, 0);
  EXPECT_LE(cursor->point.x, view->mainRect().maxX()) << "on-screen coordinates";
  // The main rectangle runs from y 30 to 230, so the reported point must lie between 31 and 220.
  EXPECT_GE(cursor->point.y, view->mainRect().y() + 1);
  EXPECT_LE(cursor->point.y, view->mainRect().maxY() - 10);
}

}  // namespace CMKLineView_test
}  // namespace yrk
