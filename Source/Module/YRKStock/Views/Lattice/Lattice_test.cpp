// The lattice views: the layout read from the delegate, the cells a paint writes, the tap areas,
// the scroll form's forwarding, and the gallery of both in both themes.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "CMLatticeBaseView.h"
#include "CMLatticeScrollView.h"
#include "Foundation/Clock.h"
#include "Foundation/Text.h"
#include "Graphics/Context.h"
#include "UIKit/UITest.h"
#include "UIKit/Window.h"
#include "testing/PageGallery.h"

namespace yrk {
namespace Lattice_test {

using quillon::gallery::themeColor;

// A grid of `heights.size()` rows and `widths.size()` columns whose cell (r, c) reads "r,c".
class Grid : public CMLatticeBaseViewDelegate, public CMLatticeScrollViewDelegate {
 public:
  // In each initializer the outer name is the member and the inner one the parameter, which
  // shadows it.
  Grid(std::vector<double> heights, std::vector<double> widths)
      : heights(std::move(heights)), widths(std::move(widths)) {}

  // The counts come from the vectors, so a test changes the grid by editing heights or widths and
  // then having the layout read again. Row and column indexes are used unchecked and must stay
  // below these counts.
  int64_t latticeBaseViewRows(CMLatticeBaseView&) override { return int64_t(heights.size()); }
  int64_t latticeBaseViewColumes(CMLatticeBaseView&) override { return int64_t(widths.size()); }
  double latticeBaseViewCellLatticeBaseViewHeightWithRow(CMLatticeBaseView&, int64_t r) override {
    return heights[size_t(r)];
  }
  double latticeBaseViewCellLatticeBaseViewColumnWithColumn(CMLatticeBaseView&, int64_t c) override {
    return widths[size_t(c)];
  }
  std::string latticeBaseViewCellTitleForLatticeBaseViewWithRowAndColumn(CMLatticeBaseView&, int64_t r,
                                                                         int64_t c) override {
    return title(r, c);
  }
  // Keeps the rows in the order they were tapped, so a test can check the sequence as well as the
  // rows.
  void latticeViewDeSelectLatticeBaseViewWithRow(CMLatticeBaseView&, int64_t row) override { taps.push_back(row); }

  int64_t latticeScrollViewRows(CMLatticeScrollView&) override { return int64_t(heights.size()); }
  int64_t latticeScrollViewColumes(CMLatticeScrollView&) override { return int64_t(widths.size()); }
  double latticeScrollViewCellLatticeScrollViewHeightWithRow(CMLatticeScrollView&, int64_t r) override {
    return heights[size_t(r)];
  }
  double latticeScrollViewCellLatticeScrollViewColumnWithColumn(CMLatticeScrollView&, int64_t c) override {
    return widths[size_t(c)];
  }
  std::string latticeScrollViewCellTitleForLatticeScrollViewWithRowAndColumn(CMLatticeScrollView&, int64_t r,
                                                                             int64_t c) override {
    return title(r, c);
  }

  // Both delegate forms take their text from here, so a subclass overrides this one method to
  // change the cells of either view. The casts make the arguments match %lld where int64_t is a
  // plain long.
  virtual std::string title(int64_t r, int64_t c) { return fnd::format("%lld,%lld", (long long)r, (long long)c); }

  std::vector<double> heights, widths;
  std::vector<int64_t> taps;
};

// A grid that also answers the optional questions: right-aligned, red figures in column 1.
class StyledGrid : public Grid {
 public:
  using Grid::Grid;
  // These overrides answer the plain lattice's questions. Shown through a scroll view, the same
  // grid would still be centred and white, because the forwarder asks the scroll view's versions
  // instead.
  gfx::TextAlignment latticeViewCellLatticeBaseViewContentAlignmentWithRowAndColumn(CMLatticeBaseView&, int64_t,
                                                                                    int64_t c) override {
    return c == 0 ? gfx::TextAlignment::Left : gfx::TextAlignment::Right;
  }
  gfx::Color latticeViewCellTitleColorForLatticeBaseViewWithRowAndColumn(CMLatticeBaseView&, int64_t,
                                                                         int64_t c) override {
    return c == 1 ? gfx::Color::fromRGB(230, 46, 46) : gfx::Color::white();
  }
};

TEST(CMLatticeBaseView, LayoutComesFromTheDelegate) {
  auto grid = std::make_shared<Grid>(std::vector<double>{30, 20, 25}, std::vector<double>{100, 60, 80});
  // The lattice holds the grid weakly, so the local shared pointer has to outlive the checks.
  CMLatticeBaseView lattice({10, 40, 240, 500}, grid);
  EXPECT_EQ(lattice.row(), 3);
  EXPECT_EQ(lattice.colume(), 3);
  // Running sums with a leading 0: 0, 0 + 30, 30 + 20, 50 + 25. There is one element more than
  // there are rows, and the last one, 75, replaces the height of 500 given in the frame.
  EXPECT_EQ(lattice.heightArray(), (std::vector<double>{0, 30, 50, 75}));
  EXPECT_EQ(lattice.columnWidthArray(), (std::vector<double>{0, 100, 160, 240}));
  EXPECT_EQ(lattice.frame(), (gfx::Rect{10, 40, 240, 75})) << "the height follows the rows; origin and width stay";
  EXPECT_EQ(lattice.backgroundColor(), themeColor(20));
  EXPECT_TRUE(lattice.hasVerticalSeparatorLine());
  EXPECT_EQ(lattice.spaceWith(), 9);
  EXPECT_FALSE(lattice.font().has_value());

  // The delegate's answers change: reDrawView reads them again.
  grid->heights = {40};
  // Editing the grid alone changes nothing in the lattice; the old sums stay until this call.
  lattice.reDrawView();
  EXPECT_EQ(lattice.heightArray(), (std::vector<double>{0, 40}));
  EXPECT_EQ(lattice.frame().height(), 40);

  auto none = std::make_shared<Grid>(std::vector<double>{}, std::vector<double>{100, 100});
  // Tap areas are switched on here, so the missing subviews below are due to the missing rows and
  // not to the flag.
  CMLatticeBaseView empty({0, 0, 200, 300}, none, true);
  EXPECT_EQ(empty.frame().height(), 0);
  EXPECT_TRUE(empty.cellTexts().empty());
  EXPECT_TRUE(empty.subviews().empty()) << "no rows, no tap areas";
}

TEST(CMLatticeBaseView, CellsTakeTheMarginAlignmentAndColour) {
  auto plain = std::make_shared<Grid>(std::vector<double>{30, 20}, std::vector<double>{100, 60});
  CMLatticeBaseView lattice({0, 0, 160, 10}, plain);
  auto cells = lattice.cellTexts();
  // Cells come row by row, so cell (r, c) of this two-column grid is element r x 2 + c and (1, 1)
  // is element 3.
  ASSERT_EQ(cells.size(), 4u);
  EXPECT_EQ(cells[0].text, "0,0");
  // The margin of 9 is taken off both sides: left 0 + 9, width 100 - 18 = 82. The row's top and
  // height are used whole.
  EXPECT_EQ(cells[0].rect, (gfx::Rect{9, 0, 82, 30}));
  EXPECT_EQ(cells[3].text, "1,1");
  // Column 1 starts at 100, so the left edge is 109 and the width 60 - 18 = 42; row 1 starts at
  // 30.
  EXPECT_EQ(cells[3].rect, (gfx::Rect{109, 30, 42, 20}));
  EXPECT_EQ(cells[3].alignment, gfx::TextAlignment::Center) << "unanswered: centred";
  EXPECT_EQ(cells[3].color, gfx::Color::white()) << "unanswered: white";
  EXPECT_EQ(lattice.cellText(1, 0), "1,0");
  EXPECT_EQ(lattice.cellText(2, 0), "") << "past the rows";
  // Clear tells a cell outside the grid from an unanswered colour, which would be white.
  EXPECT_EQ(lattice.cellColor(0, 2), gfx::Color::clear()) << "past the columns";

  auto styled = std::make_shared<StyledGrid>(std::vector<double>{30}, std::vector<double>{100, 60});
  CMLatticeBaseView styledLattice({0, 0, 160, 10}, styled);
  // The margin is applied when the cells are asked for, so no reDrawView is needed: column 1 then
  // starts at 100 + 4 and is 60 - 8 = 52 wide.
  styledLattice.setSpaceWith(4);
  cells = styledLattice.cellTexts();
  EXPECT_EQ(cells[0].alignment, gfx::TextAlignment::Left);
  EXPECT_EQ(cells[1].alignment, gfx::TextAlignment::Right);
  EXPECT_EQ(cells[1].color, gfx::Color::fromRGB(230, 46, 46));
  EXPECT_EQ(cells[1].rect, (gfx::Rect{104, 0, 52, 30}));
}

// A text wider than its cell wraps onto the lines its row was sized for, inside the cell, instead
// of running on one clipped line ("买入金额(万元)" in a quarter of the screen).
TEST(CMLatticeBaseView, ATextWiderThanItsCellWrapsInsideIt) {
  // One cell of 90 by 50. With the margin of 5 set below, 80 points are left for the text; its six
  // Chinese characters at size 13 take about 78, and the brackets push it over.
  struct Header : Grid {
    Header() : Grid({50}, {90}) {}
    std::string title(int64_t, int64_t) override { return "买入金额(万元)"; }
    gfx::Color latticeViewCellTitleColorForLatticeBaseViewWithRowAndColumn(CMLatticeBaseView&, int64_t,
                                                                           int64_t) override {
      // Red lets the pixel scan below tell the glyphs from the lines and the background.
      return gfx::Color::fromRGB(230, 46, 46);
    }
  };
  auto header = std::make_shared<Header>();
  CMLatticeBaseView lattice({0, 0, 90, 50}, header);
  lattice.setSpaceWith(5);
  lattice.setFont(gfx::Font::systemFont(13));
  gfx::Context ctx{gfx::Size{90, 50}};
  // Draws straight into the test's own context, so no window or display pass is needed.
  lattice.drawRect(ctx, lattice.bounds());
  const gfx::Image image = ctx.makeImage();
  // The start values lie outside the image, so bottom stays -1 when no red pixel is found. The
  // check on bottom comes first because right < 85 would also hold for an empty picture.
  int top = 50, bottom = -1, right = -1;
  for (int y = 0; y < 50; ++y)
    for (int x = 0; x < 90; ++x) {
      const gfx::Color c = image.colorAt(x, y);
      // The text colour is about 0.90 red and 0.18 green, so the limits also admit partly covered
      // edge pixels. The commas keep all three updates under the one condition.
      if (c.a > 0.3 && c.r > 0.6 && c.g < 0.4) top = std::min(top, y), bottom = std::max(bottom, y), right = std::max(right, x);
    }
  ASSERT_GE(bottom, 0);
  // A single line at size 13 is well under 20 pixels high, so a larger spread needs a second line.
  EXPECT_GT(bottom - top, 20) << "two lines of text";
  // The right margin starts at 90 - 5 = 85.
  EXPECT_LT(right, 85) << "inside the cell's margin";
  EXPECT_GT(top, 2);
  EXPECT_LT(bottom, 48);
}

TEST(CMLatticeBaseView, TapAreasSkipTheNoSelectRowAndReportTheRow) {
  // The virtual clock is set up before the driver and the window and, being declared first, is
  // destroyed after them.
  fnd::ScopedVirtualClock clock;
  ui::test::Driver driver;
  auto window = std::make_shared<ui::Window>(gfx::Rect{0, 0, 375, 667});
  window->makeKeyAndVisible();
  auto grid = std::make_shared<Grid>(std::vector<double>{30, 30, 30}, std::vector<double>{150, 150});
  auto lattice = std::make_shared<CMLatticeBaseView>(gfx::Rect{0, 100, 300, 10}, grid, true);
  // The lattice has to be in the key window for the driver's taps to reach its buttons.
  window->addSubview(lattice);

  EXPECT_EQ(lattice->rowButton(0), nullptr) << "row 0 (the header) has no tap area";
  auto second = lattice->rowButton(1);
  ASSERT_TRUE(second);
  // One point is left free at each side: x 1 and width 150 + 150 - 2 = 298. The top is that of row
  // 1.
  EXPECT_EQ(second->frame(), (gfx::Rect{1, 30, 298, 30}));
  // Row 2 is tapped before row 1, so the expected {2, 1} shows that each button reports its own
  // row and not a running count.
  ASSERT_TRUE(driver.tap(*lattice->rowButton(2)));
  ASSERT_TRUE(driver.tap(*second));
  EXPECT_EQ(grid->taps, (std::vector<int64_t>{2, 1}));

  // The setter only stores the row; the buttons change when addClickBtn builds them again.
  lattice->setNoSelectIndex(2);
  lattice->addClickBtn();
  EXPECT_TRUE(lattice->rowButton(0));
  EXPECT_FALSE(lattice->rowButton(2));
  // Three rows less the skipped one leave 2. Had the earlier buttons stayed, there would be 4.
  EXPECT_EQ(lattice->subviews().size(), 2u) << "the old tap areas are gone";

  lattice->setIsCanSelect(false);
  // Even with selection off the call is needed, because it is what removes the existing buttons.
  lattice->addClickBtn();
  EXPECT_TRUE(lattice->subviews().empty());

  // A lattice made without tappable rows has none.
  CMLatticeBaseView still({0, 0, 300, 10}, grid);
  EXPECT_TRUE(still.subviews().empty());
  // The window is released and the registry cleared before the last run, so work still queued is
  // finished while the clock and the driver exist.
  window.reset();
  ui::WindowRegistry::shared().reset();
  driver.runUntilIdle();
}

TEST(CMLatticeScrollView, ForwardsTheQuestionsWithItsOwnMarginAndFont) {
  auto grid = std::make_shared<Grid>(std::vector<double>{25, 25, 25, 25}, std::vector<double>{120, 80});
  auto shown = std::make_shared<CMLatticeScrollView>(gfx::Rect{0, 0, 200, 60}, grid);
  CMLatticeScrollView& scroll = *shown;
  // A reference to the scroll view's own pointer, valid only while shown is alive.
  const auto& lattice = scroll.latticeView();
  ASSERT_TRUE(lattice);
  EXPECT_EQ(lattice->superview().get(), &scroll);
  // Four rows of 25 make 100, more than the 60 points on show. The layout is already there
  // although nothing was drawn or reset.
  EXPECT_EQ(lattice->frame(), (gfx::Rect{0, 0, 200, 100})) << "the lattice takes the height of its rows";
  EXPECT_EQ(lattice->spaceWith(), 5);
  ASSERT_TRUE(lattice->font().has_value());
  EXPECT_EQ(lattice->font()->pointSize(), 13);
  EXPECT_FALSE(lattice->isCanSelect());
  EXPECT_TRUE(lattice->subviews().empty());
  auto cells = lattice->cellTexts();
  ASSERT_EQ(cells.size(), 8u);
  EXPECT_EQ(cells[7].text, "3,1");
  // Element 7 is row 3, column 1: left 120 + 5, top 3 x 25, width 80 - 10. This is the scroll
  // form's margin of 5, not the default 9.
  EXPECT_EQ(cells[7].rect, (gfx::Rect{125, 75, 70, 25}));
  EXPECT_EQ(cells[7].color, gfx::Color::white());

  // The fifth row brings the total to 5 x 25 = 125, which the test passes on itself as the content
  // height.
  grid->heights.push_back(25);
  scroll.resetScrollViewContentsize(125);
  EXPECT_EQ(scroll.contentSize(), (gfx::Size{200, 125}));
  EXPECT_EQ(lattice->row(), 5);
}

// What the display pass does: a lattice drawn without a font keeps the size-14 system font it
// drew with, and drawing the scroll view reads its lattice's layout again.
TEST(CMLatticeScrollView, DrawingReadsTheLayoutAgainAndFixesTheFont) {
  fnd::ScopedVirtualClock clock;
  ui::test::Driver driver;
  auto window = std::make_shared<ui::Window>(gfx::Rect{0, 0, 375, 667});
  window->makeKeyAndVisible();
  auto grid = std::make_shared<Grid>(std::vector<double>{25, 25}, std::vector<double>{200, 175});
  // Made without a font on purpose: the first display has to supply one, while the scroll view's
  // lattice keeps the 13 set at its creation.
  auto plain = std::make_shared<CMLatticeBaseView>(gfx::Rect{0, 0, 375, 10}, grid);
  auto scroll = std::make_shared<CMLatticeScrollView>(gfx::Rect{0, 100, 375, 300}, grid);
  window->addSubview(plain);
  window->addSubview(scroll);
  ASSERT_TRUE(driver.runUntilIdle());
  ASSERT_TRUE(plain->font().has_value()) << "drawn without a font: it keeps the one it drew with";
  EXPECT_EQ(plain->font()->pointSize(), 14);
  EXPECT_EQ(scroll->latticeView()->font()->pointSize(), 13);

  // Both views share this grid, but only the scroll view is marked for display, so the plain
  // lattice serves as the control.
  grid->heights = {25, 25, 25};
  scroll->setNeedsDisplay();
  ASSERT_TRUE(driver.runUntilIdle());
  EXPECT_EQ(scroll->latticeView()->row(), 3);
  EXPECT_EQ(scroll->latticeView()->frame(), (gfx::Rect{0, 0, 375, 75}));
  EXPECT_EQ(plain->row(), 2) << "a lattice alone reads its layout on reDrawView only";
  window.reset();
  ui::WindowRegistry::shared().reset();
  driver.runUntilIdle();
}

class Figures : public StyledGrid {
 public:
  // Five heights and three widths must match the table in title, which is indexed without a check.
  // The rows add up to 28 + 4 x 26 = 132, so on the gallery page, from y 15, the lattice ends at
  // 147, above the scroll view at 170.
  Figures() : StyledGrid({28, 26, 26, 26, 26}, {150, 95, 95}) {}
  std::string title(int64_t r, int64_t c) override {
    static const char* const rows[5][3] = {{"营业部", "买入(万)", "卖出(万)"},
                                           {"华泰证券上海武定路", "8650.21", "12.00"},
                                           {"中信证券杭州延安路", "5320.77", "0.00"},
                                           {"机构专用", "4108.00", "236.15"},
                                           {"国泰君安深圳益田路", "3210.56", "88.40"}};
    return rows[r][c];
  }
  gfx::Color latticeViewCellTitleColorForLatticeBaseViewWithRowAndColumn(CMLatticeBaseView&, int64_t r,
                                                                         int64_t c) override {
    // The header row is left out, so cell (0, 1) takes colour 12 and cells (1, 1) to (4, 1) take
    // 402. The colour is looked up at each question, so a repaint follows the theme.
    return themeColor(r > 0 && c == 1 ? 402 : 12);
  }
};

// The scrolling grid of the gallery, in the theme's text colour.
class ThemedGrid : public Grid {
 public:
  // Three columns of 115 fill the 345 points left on a page 375 wide, and six rows of 24 give the
  // 144 used as content height.
  ThemedGrid() : Grid({24, 24, 24, 24, 24, 24}, {115, 115, 115}) {}
  // The scroll view's form of the colour question is the one to override here, since this grid is
  // shown through the forwarder.
  gfx::Color latticeScrollViewCellTitleColorForLatticeScrollViewWithRowAndColumn(CMLatticeScrollView&, int64_t,
                                                                                 int64_t) override {
    return themeColor(12);
  }
};

ui::ViewPtr galleryLattices(const gfx::Rect& bounds) {
  // The views hold their delegates weakly, so the grids must outlive this function. As plain
  // locals they would be gone before the page is painted, and the cells would have no texts.
  static auto figures = std::make_shared<Figures>();
  static auto grid = std::make_shared<ThemedGrid>();
  auto page = std::make_shared<ui::View>(bounds);
  // The height of 10 is a placeholder; the rows replace it as soon as the lattice is created.
  auto lattice = std::make_shared<CMLatticeBaseView>(gfx::Rect{15, 15, bounds.width() - 30, 10}, figures, true);
  page->addSubview(lattice);
  auto scroll = std::make_shared<CMLatticeScrollView>(gfx::Rect{15, 170, bounds.width() - 30, 100}, grid);
  // The content is 144 high in a view of 100, so the last 44 points lie below the visible part
  // until it is scrolled.
  scroll->resetScrollViewContentsize(144);
  page->addSubview(scroll);
  return page;
}

// The scroll view ends at 170 + 100 = 270, so a height of 290 leaves 20 points under it.
QUILLON_GALLERY_PAGE_SIZED(Lattice, GridAndScrollingGrid, 375, 290, quillon::gallery::galleryViewPage(galleryLattices));

}  // namespace Lattice_test
}  // namespace yrk
