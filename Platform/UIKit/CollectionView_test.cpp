/*
 * Checks FlowLayout's arithmetic on its own, then a CollectionView built on that layout. The
 * layout tests call prepare with a view size and item counts, then compare whole frames, so a
 * wrong inset, gap or line break shows up as a wrong number. The view tests use one Grid as both
 * data source and delegate: reloadData pulls cells from it, and taps come back to it as lines in a
 * log. Scrolling and reloading then show which cells are made, reused or dropped.
 */
#include "UIKit/CollectionView.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "Foundation/Clock.h"
#include "UIKit/EventDispatch.h"
#include "UIKit/FlowLayout.h"
#include "UIKit/Window.h"

namespace ui {
namespace CollectionView_test {

using gfx::Rect;
using gfx::Size;

// Keeps the layout's own order and leaves out headers and footers, so a comparison checks the
// sequence of the items as well as their places.
std::vector<Rect> itemFrames(const FlowLayout& l) {
  std::vector<Rect> out;
  for (const auto& a : l.allAttributes())
    if (a.isCell()) out.push_back(a.frame);
  return out;
}

// Only the header extent along the scroll direction counts: 40 of {30, 40} when vertical, 30 when
// horizontal. In the first case the justified gap is 310 - 2 * 100 = 110, which puts the second
// item at 5 + 100 + 110 = 215.
TEST(FlowLayoutTest, FramesOfLinesHeadersAndFooters) {
  struct Case {
    const char* name;
    CollectionViewScrollDirection dir;
    std::vector<int64_t> counts;
    std::vector<Rect> items;
    Size content;
  };
  FlowLayout base;
  base.itemSize = {100, 50};
  base.minimumInteritemSpacing = 10;
  base.minimumLineSpacing = 5;
  base.sectionInset = {10, 5, 20, 5};  // top, left, bottom, right
  base.headerReferenceSize = {30, 40};
  // Vertical, 320 wide: room 310 fits two items (three need 320). Full lines are justified (the
  // gap grows to 110); the last line keeps to the left.
  const Case cases[] = {
      {"vertical", CollectionViewScrollDirection::Vertical, {5},
       {{5, 50, 100, 50}, {215, 50, 100, 50}, {5, 105, 100, 50}, {215, 105, 100, 50}, {5, 160, 100, 50}},
       {320, 40 + 10 + 3 * 50 + 2 * 5 + 20}},
      {"vertical two sections", CollectionViewScrollDirection::Vertical, {1, 1},
       {{5, 50, 100, 50}, {5, 50 + 50 + 20 + 40 + 10, 100, 50}},
       {320, 2 * (40 + 10 + 50 + 20)}},
      // Horizontal, 200 high: room 170 (insets 10 + 20), three items of 50 with 10 apart would
      // need 170: three per column; columns are 100 wide and 5 apart; the header is 30 wide.
      {"horizontal", CollectionViewScrollDirection::Horizontal, {4},
       {{35, 10, 100, 50}, {35, 70, 100, 50}, {35, 130, 100, 50}, {140, 10, 100, 50}},
       {30 + 5 + 2 * 100 + 5 + 5, 200}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh copy per case, so nothing that prepare works out for one case reaches the next.
    FlowLayout l = base;
    l.scrollDirection = c.dir;
    l.prepare(c.dir == CollectionViewScrollDirection::Vertical ? Size{320, 480} : Size{480, 200}, c.counts);
    EXPECT_EQ(itemFrames(l), c.items);
    EXPECT_EQ(l.contentSize(), c.content);
  }
}

// Two 50-wide items fill the width of 100 exactly and share a line, whose height is that of the
// taller one, 80. The 40-high item is centred on it: 30 + (80 - 40) / 2 = 50. The third item
// starts the next line at 30 + 80 = 110 and ends at 150, where the footer begins.
TEST(FlowLayoutTest, VariableSizesCentreOnTheLineAndHeadersSpanTheWidth) {
  FlowLayout l;
  l.minimumInteritemSpacing = 0;
  l.minimumLineSpacing = 0;
  l.headerReferenceSize = {0, 30};
  l.footerReferenceSize = {0, 10};
  l.prepare({100, 400}, {3}, [](const IndexPath& ip) { return ip.row == 1 ? Size{50, 80} : Size{50, 40}; });
  EXPECT_EQ(itemFrames(l), (std::vector<Rect>{{0, 50, 50, 40}, {50, 30, 50, 80}, {0, 110, 50, 40}}));
  EXPECT_EQ(l.frameForSupplementaryElement(kCollectionElementKindSectionHeader, 0), (Rect{0, 0, 100, 30}));
  EXPECT_EQ(l.frameForSupplementaryElement(kCollectionElementKindSectionFooter, 0), (Rect{0, 150, 100, 10}));
  // Rows run from 0 to 2 here, so row 3 has no frame and answers the null rect.
  EXPECT_TRUE(l.frameForItemAtIndexPath({0, 3}).isNull());
  // An item wider than the view gets a line of its own.
  l.prepare({100, 400}, {2}, [](const IndexPath&) { return Size{150, 10}; });
  // Preparing again replaces the earlier frames instead of adding to them. The wide items keep x =
  // 0 and their full width of 150.
  EXPECT_EQ(itemFrames(l), (std::vector<Rect>{{0, 30, 150, 10}, {0, 40, 150, 10}}));
}

// Select and deselect calls share one log, so a single comparison also proves their order.
struct Grid : CollectionViewDataSource, CollectionViewDelegate {
  int64_t items = 100;
  int built = 0;
  std::vector<std::string> log;
  int64_t numberOfItemsInSection(CollectionView&, int64_t) override { return items; }
  CollectionViewCellPtr cellForItemAtIndexPath(CollectionView& cv, const IndexPath& ip) override {
    auto cell = cv.dequeueReusableCellWithReuseIdentifier("cell", ip);
    // The tag marks which item the cell was last filled for; a reused cell that was not filled
    // again would still carry its old number.
    cell->setTag(ip.item());
    return cell;
  }
  CollectionReusableViewPtr viewForSupplementaryElementOfKind(CollectionView& cv, const std::string& kind,
                                                              const IndexPath& ip) override {
    return cv.dequeueReusableSupplementaryViewOfKind(kind, "header", ip);
  }
  void didSelectItemAtIndexPath(CollectionView&, const IndexPath& ip) override { log.push_back("select " + ip.description()); }
  void didDeselectItemAtIndexPath(CollectionView&, const IndexPath& ip) override {
    log.push_back("deselect " + ip.description());
  }
};

TEST(CollectionViewTest, BuildsOnlyVisibleItemsAndReusesCells) {
  FlowLayout layout;
  layout.itemSize = {100, 100};
  layout.minimumInteritemSpacing = 0;
  layout.minimumLineSpacing = 0;
  layout.headerReferenceSize = {0, 50};
  auto cv = std::make_shared<CollectionView>(Rect{0, 0, 300, 450}, layout);
  // The view keeps its data source and delegate as weak pointers, so this local is what keeps the
  // grid alive during the test.
  auto grid = std::make_shared<Grid>();
  int made = 0, prepared = 0;
  struct Cell : CollectionViewCell {
    int* prepared;
    explicit Cell(int* p) : prepared(p) {}
    void prepareForReuse() override {
      CollectionViewCell::prepareForReuse();
      ++*prepared;
    }
  };
  // Counts the cells really built, as opposed to those taken from the pool.
  cv->registerCellClass("cell", [&] {
    ++made;
    return std::make_shared<Cell>(&prepared);
  });
  cv->registerSupplementaryViewClass(kCollectionElementKindSectionHeader, "header",
                                     [] { return std::make_shared<CollectionReusableView>(); });
  cv->setDataSource(grid);
  cv->setCollectionDelegate(grid);
  cv->reloadData();
  // Header 50, then rows of three 100-high items: rows 0..3 meet the 450-high view.
  EXPECT_EQ(cv->indexPathsForVisibleItems().size(), 12u);
  // Row 3 ends at 50 + 4 * 100 = 450, the bottom edge. Row 4 only touches that edge and is not
  // built, hence 12 and not 15.
  EXPECT_EQ(made, 12);
  ASSERT_TRUE(cv->supplementaryViewForElementKind(kCollectionElementKindSectionHeader, 0));
  // 100 items at three per row need 34 rows, the last holding a single item.
  EXPECT_EQ(cv->contentSize(), (Size{300, 50 + 34 * 100}));

  cv->setContentOffset({0, 1050});  // 1050..1500: rows 10..14
  EXPECT_EQ(cv->indexPathsForVisibleItems().front(), (IndexPath{0, 30}));
  EXPECT_EQ(cv->indexPathsForVisibleItems().size(), 15u);
  EXPECT_EQ(made, 15);  // the twelve cells that left were reused, three more were made
  EXPECT_EQ(prepared, 12);
  EXPECT_EQ(cv->cellForItemAtIndexPath({0, 31})->tag(), 31);
  // Item 31 is in row 10, column 1: x = 100 and y = 50 + 10 * 100 = 1050.
  EXPECT_EQ(cv->cellForItemAtIndexPath({0, 31})->frame(), (Rect{100, 1050, 100, 100}));
  // The header covers 0 to 50 and has scrolled out of sight, so it is no longer held as visible.
  EXPECT_EQ(cv->supplementaryViewForElementKind(kCollectionElementKindSectionHeader, 0), nullptr);
  // The point is in content coordinates, so it includes the scroll offset.
  EXPECT_EQ(cv->indexPathForItemAtPoint({150, 1060}), (IndexPath{0, 31}));

  cv->tapItemAtIndexPath({0, 31});
  cv->tapItemAtIndexPath({0, 32});
  EXPECT_EQ(grid->log, (std::vector<std::string>{"select {0, 31}", "deselect {0, 31}", "select {0, 32}"}));
  EXPECT_TRUE(cv->cellForItemAtIndexPath({0, 32})->isSelected());

  grid->items = 3;  // the content shrinks: the offset comes back into range
  cv->reloadData();
  // One row under the header makes the content 150 high, less than the view's 450, which leaves 0
  // as the only offset in range.
  EXPECT_EQ(cv->contentOffset().y, 0);
  EXPECT_EQ(cv->indexPathsForVisibleItems().size(), 3u);
  // Item 32 was selected but no longer exists, so the selection must not outlive the reload.
  EXPECT_TRUE(cv->indexPathsForSelectedItems().empty());
}

// Fingers on a grid in a window: a tap on an item selects it; a drag scrolls and selects
// nothing.
TEST(CollectionViewTest, ATapOnAnItemSelectsItAndADragDoesNot) {
  fnd::ScopedVirtualClock clock;
  // The registry is shared by the whole process, so it is emptied here and again at the end to
  // keep windows from leaking between tests.
  WindowRegistry::shared().reset();
  auto window = std::make_shared<Window>(Rect{0, 0, 300, 450});
  window->makeKeyAndVisible();
  FlowLayout layout;
  layout.itemSize = {100, 100};
  layout.minimumInteritemSpacing = 0;
  layout.minimumLineSpacing = 0;
  auto cv = std::make_shared<CollectionView>(Rect{0, 0, 300, 450}, layout);
  auto grid = std::make_shared<Grid>();
  cv->registerCellClass("cell", [] { return std::make_shared<CollectionViewCell>(); });
  cv->setDataSource(grid);
  cv->setCollectionDelegate(grid);
  window->addSubview(cv);
  cv->reloadData();

  // There is no header in this layout, so the point falls in row 1, column 1: item 1 * 3 + 1 = 4.
  events::tap(*window, {150, 150});
  EXPECT_EQ(grid->log, std::vector<std::string>{"select {0, 4}"});
  grid->log.clear();
  // The finger moves up by 300 points, which pushes the content up and makes the offset positive.
  // It also starts on an item, so a selection would be logged if the drag still counted as a tap.
  events::drag(*window, {{150, 400}, {150, 340}, {150, 260}, {150, 180}, {150, 100}});
  EXPECT_GT(cv->contentOffset().y, 0);
  EXPECT_TRUE(grid->log.empty());
  WindowRegistry::shared().reset();
}

}  // namespace CollectionView_test
}  // namespace ui
