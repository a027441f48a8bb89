// The table pieces: inset cells laid out in a table, the labelled cells and the theme, and the
// horizontal table covering the frame asked for with its rows running to the right.
#include "CMTableCells.h"

#include <gtest/gtest.h>

#include "LoadingTestSupport.h"
#include "YRKProjectContext.h"
#include "YRKThemeStyleBase.h"
#include "YRKUIThemeManger.h"

namespace yrk {
namespace CMTableCells_test {

class TableCellsTest : public test::LoadingWindowTest {};

// The case table pins which width decides the inset: a cell asked for at 301 in a 320 parent is
// expected at 300, which is the parent's width less 20, not its own (301 - 20 = 281). At 290 the
// frame is expected back untouched, x included. With no parent, an asked width of 320 still gives
// 300.
TEST_F(TableCellsTest, InsetCellsKeepTheirSideMargins) {
  struct Case {
    double parentWidth;  // 0: no superview
    gfx::Rect asked, laidOut;
  };
  const Case cases[] = {
      {320, {0, 0, 320, 44}, {10, 0, 300, 44}},
      {320, {0, 44, 290, 44}, {0, 44, 290, 44}},
      {320, {0, 0, 301, 44}, {10, 0, 300, 44}},
      {0, {0, 0, 320, 44}, {10, 0, 300, 44}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.asked.width());
    auto cell = std::make_shared<CustomVirudTableCell>();
    auto parent = std::make_shared<ui::View>(gfx::Rect{0, 0, c.parentWidth, 400});
    // The cell joins its parent before setFrame, so the parent's width is there to be measured
    // against. For width 0 the parent is built but never gets the cell.
    if (c.parentWidth > 0) parent->addSubview(cell);
    cell->setFrame(c.asked);
    EXPECT_EQ(cell->frame(), c.laidOut);
  }
}

TEST_F(TableCellsTest, LabelledCellsDifferInFontsMarksAndTheme) {
  auto plain = std::make_shared<hasDetailLabelCell>(ui::TableViewCellStyle::Subtitle);
  auto inset = std::make_shared<hasDetailLabelVirudCell>(ui::TableViewCellStyle::Value1);
  EXPECT_EQ(plain->style(), ui::TableViewCellStyle::Default) << "the style asked for is not used";
  EXPECT_EQ(inset->style(), ui::TableViewCellStyle::Default);
  EXPECT_EQ(plain->mLendingText()->text(), "R");
  EXPECT_DOUBLE_EQ(plain->mLabelText()->font().pointSize(), 20);
  EXPECT_DOUBLE_EQ(inset->mLabelText()->font().pointSize(), 19);
  EXPECT_DOUBLE_EQ(plain->mLendingText()->font().pointSize(), 9);
  EXPECT_DOUBLE_EQ(inset->mLendingText()->font().pointSize(), 12);
  // Added to the content view after the platform's own labels, subject first, lending last.
  const auto subviews = plain->contentView()->subviews();
  // Stops the test early because size() is unsigned: with fewer than four subviews, size() - 4
  // would wrap to a huge index.
  ASSERT_GE(subviews.size(), 4u);
  EXPECT_EQ(subviews[subviews.size() - 4], plain->mLabelText());
  EXPECT_EQ(subviews.back(), plain->mLendingText());

  const gfx::Color red = gfx::Color::fromRGB(230, 80, 60);
  plain->setLendingTextColor(red);
  inset->setLendingTextColor(red);
  EXPECT_DOUBLE_EQ(plain->mLendingText()->layer()->borderWidth(), 0);
  EXPECT_DOUBLE_EQ(inset->mLendingText()->layer()->borderWidth(), 1) << "the inset cell frames its mark";

  // A theme change recolours the plain cell's subject only.
  auto& themes = YRKUIThemeManger::sharedYRKUIThemeManger();
  // The theme manager is shared by the whole process, so the index is remembered here and put back
  // at the end for the tests that run later.
  const uint64_t start = themes.themeIndex();
  // Magenta is a marker: a subject that is still magenta after the switch was left alone, and one
  // with colour 12 was recoloured.
  plain->setSubjectTextColor(gfx::Color::magenta());
  inset->setSubjectTextColor(gfx::Color::magenta());
  // Picks an index that differs from the current one, so the call is a real change: 0 goes to 1,
  // and 3 would go to 0.
  themes.changeThemeWithIndex(start == 0 ? 1 : 0);
  auto theme = YRKProjectContext::sharedInstance().currentTheme();
  ASSERT_TRUE(theme && theme->colorWithID(12));
  EXPECT_EQ(plain->mLabelText()->textColor(), *theme->colorWithID(12));
  EXPECT_EQ(inset->mLabelText()->textColor(), gfx::Color::magenta());
  themes.changeThemeWithIndex(start);
}

TEST_F(TableCellsTest, HorizontalTableCoversItsFrameWithRowsRunningRight) {
  struct Rows : ui::TableViewDataSource {
    int64_t numberOfRowsInSection(ui::TableView&, int64_t) override { return 10; }
    ui::TableViewCellPtr cellForRowAtIndexPath(ui::TableView&, const ui::IndexPath&) override {
      return std::make_shared<HorizontalTableViewCell>();
    }
  };
  auto rows = std::make_shared<Rows>();
  auto strip = HorizontalTableView::initWithFrame({0, 100, 320, 50});
  // The row height becomes the step along the strip, while the frame's height of 50 becomes the
  // height of the cells, as the last checks show.
  strip->setRowHeight(80);
  strip->setDataSource(rows);
  window->addSubview(strip);
  strip->reloadData();
  // Lays the rows out now, so that the cells looked up below exist. Row 1 spans 80 to 160, well
  // inside the 320 points that show.
  strip->layoutIfNeeded();
  EXPECT_FALSE(strip->showsVerticalScrollIndicator());
  const gfx::Rect covered = strip->frame();
  EXPECT_NEAR(covered.x(), 0, 1e-9);
  EXPECT_NEAR(covered.y(), 100, 1e-9);
  EXPECT_NEAR(covered.width(), 320, 1e-9);
  EXPECT_NEAR(covered.height(), 50, 1e-9);
  // Row 1 starts 80 points to the right of row 0, on the same line.
  auto first = strip->cellForRowAtIndexPath({0, 0});
  auto second = strip->cellForRowAtIndexPath({0, 1});
  ASSERT_TRUE(first && second);
  // Both cells are measured in window coordinates, so the comparison is about where they appear on
  // screen, whatever arrangement the table uses inside.
  const gfx::Rect a = first->convertRectToView(first->bounds(), window.get());
  const gfx::Rect b = second->convertRectToView(second->bounds(), window.get());
  EXPECT_NEAR(b.x() - a.x(), 80, 1e-6);
  EXPECT_NEAR(b.y(), a.y(), 1e-6);
  EXPECT_NEAR(a.height(), 50, 1e-6);
}

}  // namespace CMTableCells_test
}  // namespace yrk
