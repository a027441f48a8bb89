// The simple grid: cell slots from the delegate's sizes and padding, the header, index paths by
// position, and a selection that survives rebuilds without a second report.
#include "GridView.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "LoadingTestSupport.h"

namespace yrk {
namespace GridView_test {

// Counts the hook calls, which shows whether a state change took place and not merely what the
// state is now.
class CountingCell : public GridCellView {
 public:
  using GridCellView::GridCellView;
  int selections = 0, deselections = 0;

 protected:
  void onSelected() override { ++selections; }
  void onDeSelected() override { ++deselections; }
};

// Plays both the data source and the delegate. The optionals start empty, so a test that sets none
// of them sees the grid's behaviour for unanswered sizes.
struct Answers : GridViewDataSource, GridViewDelegate {
  int64_t rows = 3, columns = 4;
  std::optional<double> width, height, headerHeight;
  std::optional<gfx::EdgeInsets> padding;
  ui::ViewPtr header;
  std::vector<GridIndexPathPtr> selected;
  int displays = 0;

  std::optional<int64_t> numberOfRowInGridView(GridView&) override { return rows; }
  std::optional<int64_t> numberOfColumnInGridView(GridView&) override { return columns; }
  GridCellViewPtr gridViewCellAtIndexPath(GridView&, const GridIndexPathPtr&) override {
    // A new cell for each request lets the tests tell a rebuilt cell from the old one by its
    // pointer.
    return std::make_shared<CountingCell>();
  }
  ui::ViewPtr viewForHeaderInGridView(GridView&) override { return header; }
  std::optional<double> widthOfCellInGridView(GridView&) override { return width; }
  std::optional<double> heightOfCellInGridView(GridView&) override { return height; }
  std::optional<double> heightOfHeaderInGridView(GridView&) override { return headerHeight; }
  std::optional<gfx::EdgeInsets> paddingOfCellInGridView(GridView&) override { return padding; }
  void gridViewDidSelectCell(GridView&, GridCellView&, const GridIndexPathPtr& path) override {
    // Grows only when the grid reports a selection, so its size shows whether a restored selection
    // stayed silent.
    selected.push_back(path);
  }
  void gridViewDidDisplay(GridView&) override { ++displays; }
};

class GridViewTest : public test::LoadingWindowTest {
 protected:
  // Nothing is built yet on return: the caller either runs the driver for a layout pass or calls
  // reloadData() itself.
  std::shared_ptr<GridView> makeGrid() {
    auto grid = std::make_shared<GridView>(gfx::Rect{0, 0, 320, 300});
    grid->setDataSource(answers);
    grid->setDelegate(answers);
    window->addSubview(grid);
    return grid;
  }
  // The grid keeps only weak pointers to its source and delegate, so the fixture has to hold this
  // object for the whole test.
  std::shared_ptr<Answers> answers = std::make_shared<Answers>();
};

// In the first case, x = 2 × 45 + 2 = 92 and y = 2 + 30 + 45 = 77, and each side is 45 - 2 - 2 =
// 41. The second has no height, so the width of 60 is dropped too and row 2, column 2 starts at
// (40, 40).
TEST_F(GridViewTest, CellSlotsFollowSizesHeaderAndPadding) {
  struct Case {
    std::optional<double> width, height, headerHeight;
    double headerViewHeight;
    std::optional<gfx::EdgeInsets> padding;
    int64_t row, column;
    gfx::Rect frame;
    double headerHeightAfter;
  } cases[] = {
      {45, 45, 30, 10, gfx::EdgeInsets{2, 2, 2, 2}, 2, 3, {92, 77, 41, 41}, 30},
      // A width without a height: 40 × 40 slots.
      {60, std::nullopt, std::nullopt, 0, std::nullopt, 2, 2, {40, 40, 40, 40}, 0},
      // A header of height 50 and no header height from the delegate moves the cells down by 50.
      {50, 50, std::nullopt, 50, std::nullopt, 1, 1, {0, 50, 50, 50}, 50},
  };
  for (const Case& c : cases) {
    answers->width = c.width;
    answers->height = c.height;
    answers->headerHeight = c.headerHeight;
    answers->padding = c.padding;
    answers->header = c.headerViewHeight > 0 ? std::make_shared<ui::View>(gfx::Rect{0, 0, 320, c.headerViewHeight})
                                             : nullptr;
    auto grid = makeGrid();
    grid->reloadData();
    auto cell = grid->filedCell(GridIndexPath(c.row, c.column));
    ASSERT_TRUE(cell);
    EXPECT_EQ(cell->frame(), c.frame);
    EXPECT_EQ(grid->headerHeight(), c.headerHeightAfter);
    if (answers->header) {
      // In the first case the header view comes in 10 high and must be stretched to the delegate's
      // 30; in the third it keeps its own 50.
      EXPECT_EQ(answers->header->frame().size.height, c.headerHeightAfter);
    }
    grid->removeFromSuperview();
  }

  // The size defaults hold after a reload that has no cell to place.
  answers->rows = 0;
  answers->width = 60;
  answers->height = std::nullopt;
  auto empty = makeGrid();
  empty->reloadData();
  // The width of 60 was answered, yet it gives way to 40 because the missing height replaces both
  // sizes.
  EXPECT_EQ(empty->cellWidth(), GridView::kDefaultCellSize);
  EXPECT_EQ(empty->cellHeight(), GridView::kDefaultCellSize);
}

// The cases sit on the row edges. With 7 columns, index 7 gives (7 + 6) / 7 = row 1 and 6 % 7 + 1
// = column 7, while index 8 gives 14 / 7 = row 2 and column 1.
TEST(GridIndexPathTest, PositionsFillRowsOfColumns) {
  struct Case {
    int64_t index, columns, row, column;
  } cases[] = {{1, 7, 1, 1}, {7, 7, 1, 7}, {8, 7, 2, 1}, {15, 7, 3, 1}, {5, 1, 5, 1}};
  for (const Case& c : cases) {
    auto path = GridIndexPath::indexPathByIndex(c.index, c.columns);
    ASSERT_TRUE(path);
    EXPECT_EQ(path->row(), c.row) << c.index;
    EXPECT_EQ(path->column(), c.column) << c.index;
    EXPECT_EQ(path->stringOfIndexPath(), std::to_string(c.row) + "-" + std::to_string(c.column));
  }
  // A column count of 0 must return null before it is used as a divisor.
  EXPECT_FALSE(GridIndexPath::indexPathByIndex(3, 0));
  EXPECT_TRUE(GridIndexPath(2, 3).isEqualToIndexPath(GridIndexPath(2, 3)));
  EXPECT_FALSE(GridIndexPath(2, 3).isEqualToIndexPath(GridIndexPath(3, 2)));
}

TEST_F(GridViewTest, TapSelectsAndTheSelectionSurvivesARebuildUnreported) {
  answers->width = 80;
  answers->height = 50;
  auto grid = makeGrid();
  // A new grid starts with a rebuild due, so the first layout pass creates the cells without an
  // explicit reload.
  driver.runUntilIdle();
  // A lower bound, since the test does not depend on how many rebuilds the first layout takes.
  EXPECT_GE(answers->displays, 1);
  auto cell = grid->filedCell(GridIndexPath(2, 3));
  ASSERT_TRUE(cell);
  ASSERT_TRUE(driver.tap(*cell));
  ASSERT_EQ(answers->selected.size(), 1u);
  EXPECT_TRUE(answers->selected[0]->isEqualToIndexPath(GridIndexPath(2, 3)));
  EXPECT_TRUE(cell->selected());

  grid->setNeedsRebuild();
  driver.runUntilIdle();
  auto rebuilt = grid->filedCell(GridIndexPath(2, 3));
  ASSERT_TRUE(rebuilt);
  // The test still holds the old cell, so its address cannot be reused and unequal pointers prove
  // that a new cell was made.
  EXPECT_NE(rebuilt, cell);
  EXPECT_TRUE(rebuilt->selected());
  EXPECT_EQ(grid->selectGridCell(), rebuilt);
  // Still the one report from the tap: restoring the selection after the rebuild added none.
  EXPECT_EQ(answers->selected.size(), 1u);

  // A reload asked for directly, of the whole grid or of the selected cell, keeps the selection
  // on the rebuilt cell, still unreported.
  struct Reload {
    const char* what;
    std::function<void()> run;
  } reloads[] = {{"reloadData", [&] { grid->reloadData(); }},
                 {"reloadIndexPath", [&] { grid->reloadIndexPath(GridIndexPath::indexPathForRow(2, 3)); }}};
  for (const Reload& reload : reloads) {
    // Holding the previous cell keeps it alive through the reload, so the pointer comparison below
    // stays meaningful.
    auto before = grid->filedCell(GridIndexPath(2, 3));
    reload.run();
    rebuilt = grid->filedCell(GridIndexPath(2, 3));
    ASSERT_TRUE(rebuilt) << reload.what;
    EXPECT_NE(rebuilt.get(), before.get()) << reload.what;
    EXPECT_TRUE(rebuilt->selected()) << reload.what;
    EXPECT_EQ(grid->selectGridCell().get(), rebuilt.get()) << reload.what;
  }
  // Lets any layout that follows the added subviews run. No rebuild is due by then, so the same
  // cell must still be in place and selected.
  driver.runUntilIdle();
  EXPECT_TRUE(rebuilt->selected());
  EXPECT_EQ(answers->selected.size(), 1u);

  // Another tap moves the selection; the old cell is unselected.
  auto other = grid->filedCell(GridIndexPath(1, 1));
  // The tapped cell selects itself, then the grid unselects the rebuilt one and reports the new
  // path, which brings the count to 2.
  ASSERT_TRUE(driver.tap(*other));
  EXPECT_FALSE(rebuilt->selected());
  EXPECT_EQ(answers->selected.size(), 2u);
  grid->deSelectCell();
  EXPECT_FALSE(other->selected());
  // The path must be gone too, or the next rebuild would bring the selection back.
  EXPECT_FALSE(grid->selectIndexPath());
}

// The cell has no superview and no delegate here, so setSelected() alone is tested: of four calls,
// the second and fourth change nothing and must not reach a hook.
TEST(GridCellViewTest, SelectingTwiceRunsTheHookOnce) {
  CountingCell cell;
  cell.setSelected(true);
  cell.setSelected(true);
  cell.setSelected(false);
  cell.setSelected(false);
  EXPECT_EQ(cell.selections, 1);
  EXPECT_EQ(cell.deselections, 1);
}

}  // namespace GridView_test
}  // namespace yrk
