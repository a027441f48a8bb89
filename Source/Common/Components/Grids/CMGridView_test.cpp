// The grid view: frozen header strips that follow the body on their axis, steps that never move
// diagonally, the visible window and cell reuse, and the row band of a touch.
#include "CMGridView.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "CMScrollRefreshHeader.h"
#include "LoadingTestSupport.h"
#include "UIScrollView+RefreshControl.h"

namespace yrk {
namespace CMGridView_test {

// 20 rows of 30, 10 columns of 80; with headers a 40-point header row and a 60-point header
// column. Cells come from the pool first.
struct Source : CMGridViewDataSource {
  // Governs all three header answers below: with false the height and width are empty and the
  // corner is null. Set it before the source is handed to a grid, because that call reloads at
  // once.
  bool headers = true;
  uint64_t rows = 20, columns = 10;
  // made and dequeued count body and header cells alike, so their sum is the number of cells
  // handed out; bodyAsks leaves header cells out.
  int made = 0, dequeued = 0, bodyAsks = 0;
  ui::ViewPtr corner = std::make_shared<ui::View>();

  // Tries the pool first and creates a cell under the same identifier when the pool has none,
  // which lets the tests tell reuse from creation by the two counters.
  CMGridViewCellPtr cell(CMGridView& grid, const std::string& id, const std::string& text) {
    CMGridViewCellPtr c = grid.dequeueReusableCellWithIdentifier(id);
    if (c) {
      ++dequeued;
    } else {
      c = std::make_shared<CMGridViewCell>(0, id);
      ++made;
    }
    // Set on both paths, since a cell from the pool may still carry the text of the place it held
    // before.
    c->textLabel()->setText(text);
    return c;
  }
  uint64_t numberOfRowsInGridView(CMGridView&) override { return rows; }
  uint64_t numberOfColumnsInGridView(CMGridView&) override { return columns; }
  float cmGridViewHeightForRowAtIndex(CMGridView&, int64_t) override { return 30; }
  float cmGridViewWidthForColumnAtIndex(CMGridView&, int64_t) override { return 80; }
  CMGridViewCellPtr cmGridViewViewForCellAtGridLocationPath(CMGridView& g, const GridLocationPath& p) override {
    ++bodyAsks;
    return cell(g, "body", p.locationKey());
  }
  std::optional<float> heightForFixedHeaderRowCellInGridView(CMGridView&) override {
    return headers ? std::optional<float>(40) : std::nullopt;
  }
  CMGridViewCellPtr cmGridViewViewForFixedHeaderRowCellAtColumn(CMGridView& g, int64_t c) override {
    return cell(g, "top", "C" + std::to_string(c));
  }
  std::optional<float> widthForFixedHeaderColumnCellInGridView(CMGridView&) override {
    return headers ? std::optional<float>(60) : std::nullopt;
  }
  CMGridViewCellPtr cmGridViewViewForFixedHeaderColumnCellAtRow(CMGridView& g, int64_t r) override {
    return cell(g, "left", "R" + std::to_string(r));
  }
  ui::ViewPtr viewForFixedHeaderInGridView(CMGridView&) override { return headers ? corner : nullptr; }
};

// Turns each delegate call into a word plus the location key, so a test can compare the order and
// the place of the reports in one list.
struct Touches : CMGridViewDelegate {
  std::vector<std::string> events;
  void cmGridViewBeginSelectAtGridLocationPath(CMGridView&, const GridLocationPath& p, CMGridViewCell&) override {
    events.push_back("begin " + p.locationKey());
  }
  void cmGridViewDidSelectAtGridLocationPath(CMGridView&, const GridLocationPath& p, CMGridViewCell&) override {
    events.push_back("select " + p.locationKey());
  }
  void cmGridViewCancelSelectAtGridLocationPath(CMGridView&, const GridLocationPath& p, CMGridViewCell&) override {
    events.push_back("cancel " + p.locationKey());
  }
};

class CMGridViewTest : public test::LoadingWindowTest {
 protected:
  // The order matters: setting the data source reloads at once, and the header parts are placed
  // only at a reload made inside a superview. The grid holds delegate and source weakly, so the
  // fixture's members keep them alive.
  std::shared_ptr<CMGridView> makeGrid(bool inSuperview = true) {
    auto grid = std::make_shared<CMGridView>(gfx::Rect{0, 0, 300, 200});
    if (inSuperview) container->addSubview(grid);
    grid->setGridViewDelegate(touches);
    grid->setGridViewDataSource(source);
    return grid;
  }
  void SetUp() override {
    LoadingWindowTest::SetUp();
    container = std::make_shared<ui::View>(gfx::Rect{10, 20, 300, 200});
    window->addSubview(container);
  }
  // Compares the whole reuse identifier, not just its beginning; each match adds 1 through the
  // bool.
  size_t countIn(const CMGridView& grid, const char* prefix) const {
    size_t n = 0;
    for (const auto& [key, cell] : grid.onScreenCells()) n += cell->reuseIdentifier() == prefix;
    return n;
  }

  std::shared_ptr<ui::View> container;
  // The fixture is built anew for each test, so changes to rows, columns or headers don't carry
  // over to the next one.
  std::shared_ptr<Source> source = std::make_shared<Source>();
  std::shared_ptr<Touches> touches = std::make_shared<Touches>();
};

TEST_F(CMGridViewTest, HeaderStripsFollowTheBodyOnTheirAxis) {
  auto grid = makeGrid();
  // The 300 × 200 frame loses the 60-point header column and the 40-point header row: 300 − 60 =
  // 240 and 200 − 40 = 160. The strips and the corner fill the space given up.
  EXPECT_EQ(grid->frame(), (gfx::Rect{60, 40, 240, 160}));
  EXPECT_EQ(grid->topHeaderView()->frame(), (gfx::Rect{60, 0, 240, 40}));
  EXPECT_EQ(grid->leftHeaderView()->frame(), (gfx::Rect{0, 40, 60, 160}));
  EXPECT_EQ(grid->titleView()->frame(), (gfx::Rect{0, 0, 60, 40}));
  // Each strip is as long as the body on its own axis, 10 × 80 = 800 and 20 × 30 = 600, so the two
  // can share an offset there.
  EXPECT_EQ(grid->topHeaderView()->contentSize(), (gfx::Size{800, 40}));
  EXPECT_EQ(grid->leftHeaderView()->contentSize(), (gfx::Size{60, 600}));
  EXPECT_EQ(grid->titleViewType(), CMGridView::kHasHeaderRow | CMGridView::kHasHeaderColumn);
  // Rows 0-5 and columns 0-2 are in the window: 18 body cells, 3 header-row and 6 header-column.
  EXPECT_EQ(countIn(*grid, "body"), 18u);
  // The columns fit exactly (240 / 80 = 3), so column 3, starting at 240, is outside. The rows
  // don't (160 / 30 = 5.33), so row 5 counts although it is cut off.
  EXPECT_EQ(countIn(*grid, "top"), 3u);
  EXPECT_EQ(countIn(*grid, "left"), 6u);
  auto header = grid->onScreenCells().at("-1=2");
  EXPECT_EQ(header->superview(), grid->topHeaderView());
  // Header cells are placed in their strip's content coordinates: column 2 starts at 2 × 80 = 160,
  // and row 4 below at 4 × 30 = 120.
  EXPECT_EQ(header->frame(), (gfx::Rect{160, 0, 80, 40}));
  EXPECT_EQ(grid->onScreenCells().at("4=-1")->frame(), (gfx::Rect{0, 120, 60, 30}));

  grid->setContentOffset({100, 0});
  EXPECT_EQ(grid->topHeaderView()->contentOffset(), (gfx::Point{100, 0}));
  EXPECT_EQ(grid->leftHeaderView()->contentOffset(), (gfx::Point{0, 0}));
  // x already stands at 100, so this step changes y alone and is applied whole.
  grid->setContentOffset({100, 90});
  EXPECT_EQ(grid->leftHeaderView()->contentOffset(), (gfx::Point{0, 90}));
  EXPECT_EQ(grid->topHeaderView()->contentOffset(), (gfx::Point{100, 0}));

  // Scrolling a strip moves the body on that strip's axis only.
  grid->topHeaderView()->setContentOffset({200, 0});
  EXPECT_EQ(grid->contentOffset(), (gfx::Point{200, 90}));
  grid->leftHeaderView()->setContentOffset({0, 300});
  EXPECT_EQ(grid->contentOffset(), (gfx::Point{200, 300}));
  EXPECT_EQ(grid->topHeaderView()->contentOffset(), (gfx::Point{200, 0}));

  // A sideways drag of the body carries the header row with it.
  grid->beginDrag({150, 80});
  grid->dragTo({100, 80});
  grid->dragTo({50, 80});
  grid->endDrag({0, 0});
  driver.runUntilIdle();
  // The distance dragged isn't pinned to a number; what counts is that x moved and that both
  // strips agree with the body afterwards.
  EXPECT_NE(grid->contentOffset().x, 200);
  EXPECT_EQ(grid->topHeaderView()->contentOffset().x, grid->contentOffset().x);
  EXPECT_EQ(grid->leftHeaderView()->contentOffset().y, grid->contentOffset().y);
}

TEST_F(CMGridViewTest, AStepNeverMovesDiagonallyAndXStaysInRange) {
  auto grid = makeGrid();
  grid->setContentOffset({50, 60});
  // The request changes both axes, so x is taken and y stays at its last applied value, 0.
  // Repeating the request no longer changes x, which lets y through.
  EXPECT_EQ(grid->contentOffset(), (gfx::Point{50, 0}));
  grid->setContentOffset({50, 60});
  EXPECT_EQ(grid->contentOffset(), (gfx::Point{50, 60}));
  EXPECT_EQ(grid->lastContentOffset(), (gfx::Point{50, 60}));

  struct Case {
    // The upper limit is 800 − 240 = 560. Each case asks for the y already applied, so x is the
    // one axis that can change.
    double requested, applied;
  } cases[] = {{-30, 0}, {10000, 560}, {300, 300}};
  for (const Case& c : cases) {
    grid->setContentOffset({c.requested, 60});
    EXPECT_EQ(grid->contentOffset().x, c.applied) << c.requested;
  }

  // Content narrower than the frame: the columns stand against the right edge.
  source->columns = 2;
  // The reload takes in the new column count, which the range for x depends on, before the next
  // offset is requested.
  grid->reloadData();
  grid->setContentOffset({0, 60});
  // Two columns make 160 points in a 240-point frame, so a request for 0 ends at −80 and leaves
  // the gap on the left.
  EXPECT_EQ(grid->contentOffset().x, 160 - 240);
}

TEST_F(CMGridViewTest, CellsLeavingTheWindowAreReused) {
  auto grid = makeGrid();
  const int madeAtFirst = source->made;
  // 18 body, 3 header-row and 6 header-column cells, all newly made because the pool starts out
  // empty.
  EXPECT_EQ(madeAtFirst, 27);

  grid->setContentOffset({0, 300});
  grid->layoutIfNeeded();
  // The window covers y from 300 to 460: 300 / 30 = 10 is the first row, and 460 / 30 = 15.33
  // makes row 15 the last.
  EXPECT_EQ(grid->startLocationPath().row, 10);
  EXPECT_EQ(grid->endLocationPath().row, 15);
  EXPECT_EQ(countIn(*grid, "body"), 18u);
  EXPECT_EQ(countIn(*grid, "left"), 6u);
  EXPECT_EQ(source->made, madeAtFirst) << "new rows take the cells of the rows that left";
  // 18 body and 6 header-column cells change rows. The 3 header-row cells stay where they are, as
  // the columns haven't moved.
  EXPECT_EQ(source->dequeued, 24);
  for (const auto& [key, cell] : grid->onScreenCells()) {
    const GridLocationPath p = GridLocationPath::fromKey(key);
    // Row −1 lets the header-row cells through; header-column cells have a real row and must lie
    // in the window like the body.
    EXPECT_TRUE(p.row == -1 || (p.row >= 10 && p.row <= 15)) << key;
    EXPECT_TRUE(cell->superview()) << key;
  }

  // A forced pass sends every cell to the pool and asks for every visible cell again.
  const int asks = source->bodyAsks;
  grid->refreshCellsFrame(true);
  EXPECT_EQ(source->bodyAsks, asks + 18);
  // Without force and with an unmoved window no cell is asked for again, so the count stays the
  // same.
  grid->refreshCellsFrame(false);
  EXPECT_EQ(source->bodyAsks, asks + 18);
  // The forced pass put the body cells into the pool and took all of them back, which is also why
  // the dequeue of "body" below gives null.
  EXPECT_EQ(grid->poolSize("body"), 0u);

  EXPECT_FALSE(grid->dequeueReusableCellWithIdentifier("unknown"));
  EXPECT_FALSE(grid->dequeueReusableCellWithIdentifier("body"));

  grid->setContentOffset({0, 120});
  grid->layoutIfNeeded();
  const auto ranges = grid->visibleRangeForGrid();
  // The second number is a count, not an end: the window from 120 to 280 shows rows 4 to 9, which
  // is six rows from row 4.
  EXPECT_EQ(ranges.at("row"), (CMRange{4, 6}));
  EXPECT_EQ(ranges.at("column"), (CMRange{0, 3}));
  EXPECT_EQ(grid->visibleRangeOfVisibleCells().at(0), (CMRange{4, 6}));
}

TEST_F(CMGridViewTest, WithoutHeadersOrSuperviewTheGridIsBodyOnly) {
  source->headers = false;
  auto grid = makeGrid();
  EXPECT_EQ(grid->frame(), (gfx::Rect{0, 0, 300, 200}));
  EXPECT_EQ(grid->originX(), 0);
  EXPECT_EQ(grid->originY(), 0);
  EXPECT_EQ(grid->onScreenCells().size(), countIn(*grid, "body"));
  EXPECT_FALSE(grid->titleView());

  // Before it has a superview: counts and body cells, the frame as created, no header parts.
  source->headers = true;
  // Built by hand with a frame away from the origin, so that any shift of the frame would show.
  // The source offers headers here; it is the lack of a superview that keeps them out.
  auto loose = std::make_shared<CMGridView>(gfx::Rect{5, 5, 300, 200});
  loose->setGridViewDataSource(source);
  EXPECT_EQ(loose->frame(), (gfx::Rect{5, 5, 300, 200}));
  EXPECT_EQ(loose->contentSize(), (gfx::Size{800, 600}));
  EXPECT_EQ(loose->titleViewType(), 0);
  EXPECT_EQ(loose->onScreenCells().size(), countIn(*loose, "body"));

  // No rows: no cells at all, not even header-row cells.
  source->rows = 0;
  // The source still has ten columns and offers headers, so it is the row count of 0 alone that
  // empties the grid.
  auto empty = makeGrid();
  EXPECT_TRUE(empty->onScreenCells().empty());
  EXPECT_EQ(empty->contentSize().height, 0);
}

TEST_F(CMGridViewTest, ATouchBandsTheRowAndIsReported) {
  auto grid = makeGrid();
  auto body = grid->onScreenCells().at("2=1");
  ASSERT_TRUE(driver.tap(*body));
  EXPECT_EQ(touches->events, (std::vector<std::string>{"begin 2=1", "select 2=1"}));
  EXPECT_FALSE(grid->highlightLayer()) << "the band goes after a completed tap";

  grid->gridViewCellBeginClickAtIndexPath(*body, nullptr);
  // The band is drawn on the main queue after the touch call returns, so the queue has to run
  // before the layer can be checked.
  driver.runUntilIdle();
  ASSERT_TRUE(grid->highlightLayer());
  // Row 2 starts at 2 × 30 = 60. The band spans the full content width of 800, not just the
  // visible 240, and is 3 points taller than the row.
  EXPECT_EQ(grid->highlightLayer()->frame(), (gfx::Rect{0, 60, 800, 33}));
  EXPECT_EQ(grid->highlightLayer()->superlayer(), grid->layer());
  // First among the sublayers means painted first, which puts the band behind the cells.
  EXPECT_EQ(grid->layer()->sublayers().front(), grid->highlightLayer());
  ASSERT_TRUE(grid->leftHightLightLayer());
  EXPECT_EQ(grid->leftHightLightLayer()->frame(), (gfx::Rect{0, 60, 60, 33}));
  grid->gridViewCellCancelClickAtIndexPath(*body, nullptr);
  driver.runUntilIdle();
  EXPECT_FALSE(grid->highlightLayer());
  EXPECT_FALSE(grid->leftHightLightLayer());

  // A header-row cell reports row −1 and draws no band; a header-column cell bands its row.
  touches->events.clear();
  auto top = grid->onScreenCells().at("-1=1");
  grid->gridViewCellBeginClickAtIndexPath(*top, nullptr);
  driver.runUntilIdle();
  EXPECT_FALSE(grid->highlightLayer());
  auto left = grid->onScreenCells().at("3=-1");
  grid->gridViewCellBeginClickAtIndexPath(*left, nullptr);
  driver.runUntilIdle();
  ASSERT_TRUE(grid->highlightLayer());
  EXPECT_EQ(grid->highlightLayer()->frame().origin.y, 90);
  EXPECT_EQ(touches->events, (std::vector<std::string>{"begin -1=1", "begin 3=-1"}));

  // A new touch cancels the pending removal of a completed tap before drawing.
  grid->gridViewCellDidClickedAtIndexPath(*left, nullptr);
  // Comes before the queue runs, so the removal from the tap on row 3 is still pending. The band
  // must survive it and stand at row 2, y = 60.
  grid->gridViewCellBeginClickAtIndexPath(*body, nullptr);
  driver.runUntilIdle();
  ASSERT_TRUE(grid->highlightLayer());
  EXPECT_EQ(grid->highlightLayer()->frame().origin.y, 60);
}

// The layout multiplies by 0.6 and 0.4, which binary floating point can't hold exactly, so the
// rectangles are compared part by part with a tolerance.
void expectNear(const gfx::Rect& a, const gfx::Rect& b) {
  EXPECT_NEAR(a.origin.x, b.origin.x, 1e-9);
  EXPECT_NEAR(a.origin.y, b.origin.y, 1e-9);
  EXPECT_NEAR(a.size.width, b.size.width, 1e-9);
  EXPECT_NEAR(a.size.height, b.size.height, 1e-9);
}

TEST_F(CMGridViewTest, RefreshStripsFollowTheColumnsAndTapToLoadStartsReady) {
  auto grid = CMGridView::initWithFrameCmStyle({0, 0, 300, 200}, CMGridView::kStyleRefresh | CMGridView::kStyleTapToLoadMore);
  container->addSubview(grid);
  grid->setGridViewDataSource(source);
  ASSERT_TRUE(grid->scrollControl());
  const CMScrollRefreshHeaderPtr& footer = grid->scrollControl()->refreshFooter();
  ASSERT_TRUE(footer && grid->scrollControl()->refreshHeader());
  EXPECT_EQ(footer->state(), CMScrollRefreshHeader::kMore);
  EXPECT_EQ(grid->contentInset().bottom, footer->clickHeight());

  // Two steps, because a single request for (120, 30) would leave y at 0.
  grid->setContentOffset({120, 0});
  grid->setContentOffset({120, 30});
  for (const auto& edge : {grid->scrollControl()->refreshHeader(), footer}) {
    ASSERT_TRUE(edge->headerView());
    // The refresh strips move with x, less half of the 60-point header column: 120 − 30 = 90.
    EXPECT_EQ(edge->headerView()->frame().origin.x, 120 - 60 / 2);
  }
}

// A finished refresh shows the rows the data source has now, as on a table.
TEST_F(CMGridViewTest, RefreshDoneReloadsTheGrid) {
  auto grid = CMGridView::initWithFrameCmStyle({0, 0, 300, 200}, CMGridView::kStyleRefresh);
  container->addSubview(grid);
  grid->setGridViewDataSource(source);
  ASSERT_EQ(grid->numberOfRows(), 20u);
  UIScrollView_RefreshControl::startManualRefresh(*grid);
  EXPECT_TRUE(UIScrollView_RefreshControl::isLoading(*grid));
  // Changed while the refresh is running, so the 40 rows can reach the grid only through the
  // reload that refreshDone makes.
  source->rows = 40;
  UIScrollView_RefreshControl::refreshDone(*grid);
  EXPECT_FALSE(UIScrollView_RefreshControl::isLoading(*grid));
  EXPECT_EQ(grid->numberOfRows(), 40u);
  EXPECT_EQ(grid->scrollControl()->refreshHeader()->state(), CMScrollRefreshHeader::kNormal);
}

TEST(CMGridViewCellTest, StylesLayTheLabelsOut) {
  CMGridViewCell plain(0, "a");
  EXPECT_EQ(plain.frame(), (gfx::Rect{0, 0, 100, 44}));
  EXPECT_EQ(plain.textLabel()->frame(), (gfx::Rect{0, 0, 100, 44}));
  EXPECT_TRUE(plain.subTextLabel()->isHidden());

  CMGridViewCell twoLines(1, "a");
  // The second line takes the lower 40 % of the 44-point cell: it starts at 26.4 and is 17.6 high.
  expectNear(twoLines.subTextLabel()->frame(), {0, 0.6 * 44, 100, 0.4 * 44});
  EXPECT_FALSE(twoLines.subTextLabel()->isHidden());

  CMGridViewCell marked(3, "a");
  // The mark is centred vertically: (44 − 19) / 2 = 12.5.
  EXPECT_EQ(marked.subImageView()->frame(), (gfx::Rect{80, 12.5, 5, 19}));
  EXPECT_FALSE(marked.subImageView()->isHidden());

  CMGridViewCell lending(2, "a");
  expectNear(lending.textLabel()->frame(), {5, 0, 95, 0.6 * 44});
  // The 20-point label is centred on the lower band, which is only 17.6 high, so its top lies 1.2
  // above the band: 26.4 − 1.2 = 25.2.
  expectNear(lending.lendingLabel()->frame(), {55, 0.6 * 44 + (0.4 * 44 - 20) / 2, 20, 20});
  EXPECT_FALSE(lending.lendingLabel()->isHidden());
  EXPECT_EQ(lending.reuseIdentifier(), "a");
}

}  // namespace CMGridView_test
}  // namespace yrk
