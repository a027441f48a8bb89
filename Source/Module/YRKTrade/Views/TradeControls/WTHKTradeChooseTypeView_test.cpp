// The Hong Kong list pages' chooser: how far it unfolds, what a new list and a chosen row show,
// rows outside the list, a picked row told after folding, the delete button, the disabled arrow.

#include "WTHKTradeChooseTypeView.h"

#include <gtest/gtest.h>

#include "Graphics/TextLayout.h"
#include "UIKit/UITest.h"
#include "UIKit/Window.h"

namespace yrk::wt_hk_trade_choose_type_view_test {

// Writes both kinds of call into one string, so a comparison checks their order and number as well
// as their arguments. A selection reported while the list is still open would add " unfolded" and
// fail the match.
struct Recorder : WTHKTradeChooseTypeViewDelegate {
  void comboxViewDidSelectRowAtIndex(WTHKTradeChooseTypeView& view, int32_t row) override {
    log += "select " + std::to_string(row) + (view.isUnfolded() ? " unfolded;" : ";");
  }
  void comboxViewDeleteRowAtIndexText(WTHKTradeChooseTypeView&, int32_t row, const std::string& text) override {
    log += "delete " + std::to_string(row) + " " + text + ";";
  }
  std::string log;
};

// entries(2) gives "项0" and "项1"; entries(0) gives an empty list.
std::vector<std::string> entries(size_t n) {
  std::vector<std::string> out;
  for (size_t i = 0; i < n; ++i) out.push_back("项" + std::to_string(i));
  return out;
}

TEST(WTHKTradeChooseTypeView, UnfoldsByAtMostFiveRowsOfItsRowHeight) {
  struct Case {
    size_t count;
    double cellHeight;
    double extra;
  };
  // Four rows fit whole, eight are capped at five (150), none adds nothing, a height of 25
  // replaces the default, and three rows of 12.5 make 37.5, which is cut to 37.
  for (Case c : {Case{4, 30, 120}, Case{8, 30, 150}, Case{0, 30, 0}, Case{4, 25, 100}, Case{3, 12.5, 37}}) {
    auto view = WTHKTradeChooseTypeView::initWithFrame({10, 20, 375, 35});
    // Comes before setListData, since the frames are computed during the reload that it triggers.
    view->setCellHeight(c.cellHeight);
    view->setListData(entries(c.count));
    EXPECT_EQ(view->showFrame(), (gfx::Rect{10, 20, 375, 35 + c.extra})) << c.count;
    EXPECT_EQ(view->listView()->frame(), (gfx::Rect{0, 35, 375, c.extra})) << c.count;
    EXPECT_EQ(view->textField()->text(), c.count ? "项0" : "");
    // The first call unfolds and the second folds, so both stored frames are checked against the
    // live one.
    view->changeShowStatus();
    EXPECT_EQ(view->frame(), view->showFrame());
    EXPECT_FALSE(view->listView()->isHidden());
    view->changeShowStatus();
    EXPECT_EQ(view->frame(), view->normalFrame());
    EXPECT_TRUE(view->listView()->isHidden());
  }
}

TEST(WTHKTradeChooseTypeView, TheTextIsCentredWhenThereIsRoomElseItTakesTheWidthLeft) {
  auto wide = WTHKTradeChooseTypeView::initWithFrame({0, 0, 375, 35});
  // The arrow's y is (35 - 32) / 2 = 1.5. In the narrow view 100 - 40 leaves 60, less than the
  // preferred 70, so the text takes 60 from x 0 and the arrow follows at 60.
  EXPECT_EQ(wide->textField()->frame(), (gfx::Rect{(375 - 110) / 2.0, 0, 70, 35}));
  EXPECT_EQ(wide->imageBtn()->frame(), (gfx::Rect{(375 - 110) / 2.0 + 70, 1.5, 40, 30}));
  auto narrow = WTHKTradeChooseTypeView::initWithFrame({0, 0, 100, 30});
  EXPECT_EQ(narrow->textField()->frame(), (gfx::Rect{0, 0, 60, 30}));
  EXPECT_EQ(narrow->imageBtn()->frame().x(), 60);
}

// The asset page's entries in its narrow chooser and the list pages' in a wide one: each shows
// whole in the text, at 15 pt where it fits.
TEST(WTHKTradeChooseTypeView, EveryEntryShowsWholeInTheText) {
  const std::vector<std::string> titles = {"账户总览", "港币账户", "美元账户", "人民币账户"};
  // These widths give text fields of 70 and 45.
  for (double width : {375.0, 85.0}) {
    auto view = WTHKTradeChooseTypeView::initWithFrame({0, 0, width, 30});
    view->setListData(titles);
    for (int32_t row = 0; row < 4; ++row) {
      view->setSelectedRow(row);
      const auto& field = *view->textField();
      // Measures the text again with the field's own font on a single line, the same limits
      // showEntry fits it to, so a size chosen too large shows up as truncation.
      const gfx::TextLayout shown(field.text(), field.font(), {field.bounds().width(), 0},
                                  gfx::LineBreakMode::TruncateTail, 1);
      EXPECT_FALSE(shown.isTruncated()) << width << " " << field.text();
      EXPECT_LE(shown.size().width, field.bounds().width()) << width << " " << field.text();
      // Four full-width characters at 15 pt need about 60 and fit in 70; the fifth character of
      // the last entry brings it to about 75, so that row is left out of the size check.
      if (row < 3 && width > 300) {
        EXPECT_EQ(field.font().pointSize(), 15) << field.text();
      }
    }
  }
}

TEST(WTHKTradeChooseTypeView, RowsChosenByCodeTellNobodyAndAPickedRowIsToldFolded) {
  auto view = WTHKTradeChooseTypeView::initWithFrame({0, 0, 375, 35}, true);
  auto recorder = std::make_shared<Recorder>();
  view->setDelegate(recorder);
  view->setListData(entries(4));
  view->setSelectedRow(2);
  EXPECT_EQ(view->selectedRow(), 2);
  EXPECT_EQ(view->textField()->text(), "项2");
  // One below the first row and one past the last: both must leave row 2 chosen.
  view->setSelectedRow(-1);
  view->setSelectedRow(4);
  EXPECT_EQ(view->selectedRow(), 2);
  view->setListData(entries(4));  // a new list starts again at its first entry
  EXPECT_EQ(view->selectedRow(), 0);
  EXPECT_EQ(view->textField()->text(), "项0");
  EXPECT_EQ(recorder->log, "");

  view->changeShowStatus();
  view->listView()->layoutIfNeeded();
  // pickRow folds the list, which is why the chooser is opened again before the second tap.
  view->listView()->tapRowAtIndexPath({0, 3});
  view->changeShowStatus();
  view->listView()->layoutIfNeeded();
  view->listView()->tapRowAtIndexPath({0, 3});  // the same row again is told again
  EXPECT_EQ(view->textField()->text(), "项3");
  EXPECT_FALSE(view->isUnfolded());
  EXPECT_EQ(view->frame(), view->normalFrame());

  auto cell = view->listView()->cellForRowAtIndexPath({0, 1});
  ASSERT_TRUE(cell);
  auto remove = WTHKTradeChooseTypeView::deleteButtonOf(*cell);
  ASSERT_TRUE(remove);
  EXPECT_EQ(remove->frame(), (gfx::Rect{345, 6, 18, 18}));
  EXPECT_EQ(remove->tag(), 1);
  remove->sendActionsForControlEvents(ui::ControlEvents::TouchUpInside);
  // Neither selection carries the " unfolded" mark, so the fold came first each time. Deleting
  // only reports the row and its text, and the list keeps its four entries.
  EXPECT_EQ(recorder->log, "select 3;select 3;delete 1 项1;");
  EXPECT_EQ(view->listData().size(), 4u);
}

TEST(WTHKTradeChooseTypeView, ADisabledArrowCannotUnfoldButRowsCanStillBeSet) {
  auto window = std::make_shared<ui::Window>(gfx::Rect{0, 0, 375, 667});
  window->makeKeyAndVisible();
  auto view = WTHKTradeChooseTypeView::initWithFrame({0, 0, 375, 35});
  window->addSubview(view);
  view->setListData(entries(4));
  view->setEnabled(false);
  ui::test::Driver driver;
  // This tap must change nothing, while the same tap after setEnabled(true) opens the list; the
  // second half shows that the first did not fail merely for missing the button.
  driver.tap(*view->imageBtn());
  EXPECT_FALSE(view->isUnfolded());
  view->setSelectedRow(3);
  EXPECT_EQ(view->textField()->text(), "项3");
  view->setEnabled(true);
  ASSERT_TRUE(driver.tap(*view->imageBtn()));
  EXPECT_TRUE(view->isUnfolded());
}

}  // namespace yrk::wt_hk_trade_choose_type_view_test
