#include <gtest/gtest.h>

#include "TestSupport/SourcePath.h"

#include <filesystem>
#include <string>
#include <vector>

#include "Foundation/Clock.h"
#include "Foundation/RunLoop.h"
#include "Graphics/testing/ImageCompare.h"
#include "UIKit/Keyboard.h"
#include "UIKit/Render.h"
#include "UIKit/Screen.h"
#include "UIKit/TableView.h"
#include "UIKit/TextField.h"
#include "UIKit/UITest.h"
#include "UIKit/Window.h"

namespace ui {
namespace TableEditing_test {

// Two sections of named rows that can be deleted and moved; records what the table asked.
struct Rows : TableViewDataSource, TableViewDelegate {
  std::vector<std::vector<std::string>> rows{{"a0", "a1", "a2", "a3", "a4", "a5"}, {"b0", "b1", "b2", "b3", "b4", "b5"}};
  std::vector<std::string> calls;
  bool movable = true;
  int64_t numberOfSectionsInTableView(TableView&) override { return int64_t(rows.size()); }
  int64_t numberOfRowsInSection(TableView&, int64_t s) override { return int64_t(rows[size_t(s)].size()); }
  TableViewCellPtr cellForRowAtIndexPath(TableView& t, const IndexPath& ip) override {
    auto cell = t.dequeueReusableCellWithIdentifier("row");
    if (!cell) cell = std::make_shared<TableViewCell>(TableViewCellStyle::Default, "row");
    cell->textLabel()->setText(rows[size_t(ip.section)][size_t(ip.row)]);
    return cell;
  }
  std::optional<std::string> titleForHeaderInSection(TableView&, int64_t s) override {
    return std::string(s == 0 ? "Section A" : "Section B");
  }
  bool canMoveRowAtIndexPath(TableView&, const IndexPath&) override { return movable; }
  void moveRowAtIndexPath(TableView&, const IndexPath& from, const IndexPath& to) override {
    calls.push_back("move " + std::to_string(from.section) + "." + std::to_string(from.row) + " -> " +
                    std::to_string(to.section) + "." + std::to_string(to.row));
    std::string v = rows[size_t(from.section)][size_t(from.row)];
    rows[size_t(from.section)].erase(rows[size_t(from.section)].begin() + from.row);
    rows[size_t(to.section)].insert(rows[size_t(to.section)].begin() + to.row, v);
  }
  void commitEditingStyle(TableView& t, TableViewCellEditingStyle style, const IndexPath& ip) override {
    calls.push_back(std::string(style == TableViewCellEditingStyle::Delete ? "delete " : "insert ") +
                    rows[size_t(ip.section)][size_t(ip.row)]);
    if (style != TableViewCellEditingStyle::Delete) return;
    rows[size_t(ip.section)].erase(rows[size_t(ip.section)].begin() + ip.row);
    t.deleteRowsAtIndexPaths({ip});
  }
  void didSelectRowAtIndexPath(TableView&, const IndexPath& ip) override {
    calls.push_back("select " + rows[size_t(ip.section)][size_t(ip.row)]);
  }
};

class TableEditingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    window = std::make_shared<Window>(Screen::main().bounds());
    window->setBackgroundColor(gfx::Color::white());
    window->makeKeyAndVisible();
    table = std::make_shared<TableView>(gfx::Rect{0, 0, 375, 400});
    table->setDataSource(model);
    table->setTableDelegate(model);
    table->setSectionHeaderHeight(28);
    window->addSubview(table);
    table->reloadData();
    driver.runUntilIdle();
  }
  void TearDown() override {
    Keyboard::shared().reset();
    window->setHidden(true);
    ASSERT_TRUE(fnd::RunLoop::main().runUntilIdle(5));
  }
  TableViewCell& cell(int64_t s, int64_t r) { return *table->cellForRowAtIndexPath(IndexPath(s, r)); }
  // A tap at a point of a row's cell (its own coordinates).
  bool tapCell(int64_t s, int64_t r, gfx::Point p) { return driver.tapAt(cell(s, r), p); }

  fnd::ScopedVirtualClock clock;
  test::Driver driver;
  std::shared_ptr<Rows> model = std::make_shared<Rows>();
  std::shared_ptr<Window> window;
  std::shared_ptr<TableView> table;
};

TEST_F(TableEditingTest, PlainHeadersStickAndArePushedByTheNext) {
  struct Case {
    double offset;
    double headerA, headerB;  // header tops in content coordinates (NaN: not shown)
  };
  // Section A: header 0..28, rows 28..292; section B: header 292..320, rows 320..584.
  const double gone = std::nan("");
  const Case cases[] = {
      {0, 0, 292},
      {100, 100, 292},        // A sticks at the top
      {280, 264, 292},        // B pushes A up
      {300, gone, 300},       // A pushed out, B sticks
      {400, gone, 400},       // only B, at the top
  };
  for (const auto& c : cases) {
    table->setContentOffset({0, c.offset});
    table->layoutIfNeeded();
    auto a = table->headerViewForSection(0), b = table->headerViewForSection(1);
    const bool aShown = a && a->superview() == table, bShown = b && b->superview() == table;
    EXPECT_EQ(aShown, !std::isnan(c.headerA)) << c.offset;
    if (aShown && !std::isnan(c.headerA)) {
      EXPECT_DOUBLE_EQ(a->frame().minY(), c.headerA) << c.offset;
    }
    EXPECT_EQ(bShown, !std::isnan(c.headerB)) << c.offset;
    if (bShown && !std::isnan(c.headerB)) {
      EXPECT_DOUBLE_EQ(b->frame().minY(), c.headerB) << c.offset;
    }
    // The headers cover the rows under them.
    if (aShown) {
      EXPECT_EQ(test::find(*window, test::Query::withText("Section A")), a) << c.offset;
    }
  }
  // Grouped tables keep their headers in place.
  auto grouped = std::make_shared<TableView>(gfx::Rect{0, 0, 375, 400}, TableViewStyle::Grouped);
  grouped->setDataSource(model);
  grouped->setTableDelegate(model);
  grouped->setSectionHeaderHeight(28);
  window->addSubview(grouped);
  grouped->reloadData();
  grouped->setContentOffset({0, 100});
  grouped->layoutIfNeeded();
  EXPECT_EQ(grouped->headerViewForSection(0)->superview(), nullptr);
}

TEST_F(TableEditingTest, SeparatorsFollowTheInsets) {
  const double hair = 1 / Screen::main().scale();
  EXPECT_EQ(cell(0, 0).separatorView()->frame(), (gfx::Rect{15, 44 - hair, 360, hair}));
  table->setSeparatorInset({0, 0, 0, 0});
  cell(0, 1).setSeparatorInset(gfx::EdgeInsets{0, 60, 0, 10});
  table->layoutIfNeeded();
  cell(0, 0).layoutIfNeeded();
  cell(0, 1).layoutIfNeeded();
  EXPECT_EQ(cell(0, 0).separatorView()->frame().minX(), 0);
  EXPECT_EQ(cell(0, 1).separatorView()->frame(), (gfx::Rect{60, 44 - hair, 305, hair}));
  table->setSeparatorStyle(TableViewCellSeparatorStyle::None);
  EXPECT_TRUE(cell(0, 0).separatorView()->isHidden());
}

TEST_F(TableEditingTest, DeleteControlsConfirmAndCommit) {
  table->setEditing(true);
  driver.runUntilIdle();
  // The delete control shows the confirmation; a touch elsewhere only takes it away.
  ASSERT_TRUE(tapCell(0, 1, {19, 22}));
  EXPECT_EQ(table->indexPathForDeleteConfirmation(), IndexPath(0, 1));
  ASSERT_NE(driver.findText("删除"), nullptr);
  ASSERT_TRUE(tapCell(0, 3, {150, 22}));
  EXPECT_FALSE(table->indexPathForDeleteConfirmation());
  EXPECT_TRUE(model->calls.empty());
  // Control, then "删除": the data source commits the delete.
  ASSERT_TRUE(tapCell(0, 1, {19, 22}));
  ASSERT_TRUE(driver.tapText("删除"));
  EXPECT_EQ(model->calls, std::vector<std::string>{"delete a1"});
  EXPECT_EQ(cell(0, 1).textLabel()->text(), "a2");
  EXPECT_FALSE(table->indexPathForDeleteConfirmation());

  // Out of editing mode a swipe to the left on a row shows the confirmation, and does not
  // scroll the table or select the row.
  table->setEditing(false);
  model->calls.clear();
  ASSERT_TRUE(driver.dragFrom(cell(1, 0), {300, 22}, -120, 0, 600));
  EXPECT_EQ(table->indexPathForDeleteConfirmation(), IndexPath(1, 0));
  ASSERT_TRUE(driver.tapText("删除"));
  EXPECT_EQ(model->calls, std::vector<std::string>{"delete b0"});
  // A plain tap still selects.
  ASSERT_TRUE(tapCell(0, 0, {150, 22}));
  EXPECT_EQ(model->calls.back(), "select a0");
}

TEST_F(TableEditingTest, ReorderGripMovesRows) {
  struct Case {
    const char* name;
    IndexPath from;
    double dy;  // how far the finger moves down
    std::vector<std::string> want;  // the data source's calls
  };
  const Case cases[] = {
      {"down two rows", {0, 1}, 88, {"move 0.1 -> 0.3"}},
      {"up to the top", {0, 3}, -150, {"move 0.3 -> 0.0"}},
      {"into the next section", {0, 4}, 44 * 2 + 28 + 10, {"move 0.4 -> 1.0"}},
      {"hardly moved", {0, 2}, 5, {}},
  };
  for (const auto& c : cases) {
    *model = Rows();
    table->reloadData();
    table->setEditing(true);
    driver.runUntilIdle();
    TableViewCell& moving = cell(c.from.section, c.from.row);
    const std::string name = moving.textLabel()->text();
    ASSERT_FALSE(moving.reorderControlRect().isNull()) << c.name;
    ASSERT_TRUE(driver.dragFrom(moving, {375 - 19, 22}, 0, c.dy, 200)) << c.name;
    EXPECT_EQ(model->calls, c.want) << c.name;
    EXPECT_EQ(table->contentOffset().y, 0) << c.name << ": the drag does not scroll";
    if (!c.want.empty()) {
      // The table shows the model's new order.
      const auto& r = model->rows;
      for (size_t s = 0; s < r.size(); ++s)
        for (size_t i = 0; i < 3 && i < r[s].size(); ++i)
          if (auto vc = table->cellForRowAtIndexPath(IndexPath(int64_t(s), int64_t(i)))) {
            EXPECT_EQ(vc->textLabel()->text(), r[s][i]) << c.name;
          }
    }
    table->setEditing(false);
  }
  // Rows the data source does not let move have no grip.
  model->movable = false;
  table->reloadData();
  table->setEditing(true);
  EXPECT_TRUE(cell(0, 0).reorderControlRect().isNull());
}

// A page with the new pieces: a plain table scrolled so that its first header sticks, in editing
// mode with a delete confirmation showing, and text fields with a caret and with a selection.
TEST_F(TableEditingTest, EditingPageGolden) {
  const auto golden = [](const char* name) { return quillon::test::sourceFolderOf(__FILE__) / "testdata" / name; };
  table->setFrame({0, 100, 375, 400});
  table->setContentOffset({0, 60});
  table->setEditing(true);
  driver.runUntilIdle();
  ASSERT_TRUE(tapCell(0, 3, {19, 22}));
  auto caretField = std::make_shared<TextField>(gfx::Rect{16, 16, 343, 32});
  caretField->setBorderStyle(TextBorderStyle::RoundedRect);
  caretField->setText("600519 贵州");
  auto selectField = std::make_shared<TextField>(gfx::Rect{16, 56, 343, 32});
  selectField->setBorderStyle(TextBorderStyle::RoundedRect);
  selectField->setText("copy this word");
  window->addSubview(caretField);
  window->addSubview(selectField);
  ASSERT_TRUE(driver.typeText(*caretField, "茅台"));
  caretField->setSelectedRange({6, 0});
  EXPECT_TRUE(gfx::test::matchesGolden(renderToImage(*window, 2), golden("table_editing_page.png"), 8, 0.01));
  // Only the field with the focus shows its caret or selection.
  ASSERT_TRUE(selectField->becomeFirstResponder());
  ASSERT_TRUE(driver.tapAt(*selectField, {60, 16}, 2));
  EXPECT_EQ(selectField->selectedRange(), gfx::TextRange(5, 4));
  EXPECT_TRUE(gfx::test::matchesGolden(renderToImage(*selectField, 2), golden("text_field_selection.png"), 8, 0.01));
}

}  // namespace TableEditing_test
}  // namespace ui
