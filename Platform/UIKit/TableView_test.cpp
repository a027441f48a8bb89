#include "UIKit/TableView.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "Foundation/Clock.h"
#include "UIKit/EventDispatch.h"
#include "UIKit/Label.h"
#include "UIKit/Render.h"
#include "UIKit/Window.h"

namespace ui {
namespace TableView_test {

using gfx::Point;
using gfx::Rect;

// A model of sections of named rows; "big:" rows are 88 high and use their own cell identifier,
// "zero:" rows are 0 high.
struct Model : TableViewDataSource, TableViewDelegate {
  std::vector<std::vector<std::string>> rows;
  std::vector<std::string> indexTitles;
  int built = 0;
  std::vector<std::string> log;
  std::map<TableViewCell*, std::string> shown;  // cell -> the row it was last given

  int64_t numberOfSectionsInTableView(TableView&) override { return int64_t(rows.size()); }
  int64_t numberOfRowsInSection(TableView&, int64_t s) override { return int64_t(rows[size_t(s)].size()); }
  bool big(const IndexPath& ip) const { return rows[size_t(ip.section)][size_t(ip.row)].rfind("big:", 0) == 0; }
  TableViewCellPtr cellForRowAtIndexPath(TableView& t, const IndexPath& ip) override {
    const std::string id = big(ip) ? "big" : "row";
    auto cell = t.dequeueReusableCellWithIdentifier(id);
    if (!cell) {
      ++built;
      cell = std::make_shared<TableViewCell>(TableViewCellStyle::Default, id);
    }
    shown[cell.get()] = rows[size_t(ip.section)][size_t(ip.row)];
    return cell;
  }
  std::optional<double> heightForRowAtIndexPath(TableView&, const IndexPath& ip) override {
    if (big(ip)) return 88.0;
    if (rows[size_t(ip.section)][size_t(ip.row)].rfind("zero:", 0) == 0) return 0.0;
    return std::nullopt;
  }
  std::optional<std::string> titleForHeaderInSection(TableView&, int64_t s) override {
    return "S" + std::to_string(s);
  }
  void didSelectRowAtIndexPath(TableView&, const IndexPath& ip) override { log.push_back("select " + ip.description()); }
  void didDeselectRowAtIndexPath(TableView&, const IndexPath& ip) override {
    log.push_back("deselect " + ip.description());
  }
  void commitEditingStyle(TableView& t, TableViewCellEditingStyle style, const IndexPath& ip) override {
    if (style != TableViewCellEditingStyle::Delete) return;
    auto& sec = rows[size_t(ip.section)];
    sec.erase(sec.begin() + ip.row);
    t.deleteRowsAtIndexPaths({ip});
  }
  bool canMoveRowAtIndexPath(TableView&, const IndexPath&) override { return true; }
  void moveRowAtIndexPath(TableView&, const IndexPath& from, const IndexPath& to) override {
    std::string r = rows[size_t(from.section)][size_t(from.row)];
    rows[size_t(from.section)].erase(rows[size_t(from.section)].begin() + from.row);
    rows[size_t(to.section)].insert(rows[size_t(to.section)].begin() + to.row, r);
  }
  std::vector<std::string> sectionIndexTitlesForTableView(TableView&) override { return indexTitles; }
};

std::vector<std::string> names(const std::string& prefix, int n) {
  std::vector<std::string> v;
  for (int i = 0; i < n; ++i) v.push_back(prefix + std::to_string(i));
  return v;
}

class TableViewTest : public ::testing::Test {
 protected:
  void SetUp() override {
    model = std::make_shared<Model>();
    model->rows = {names("a", 30), names("b", 30), names("c", 30)};
    table = std::make_shared<TableView>(Rect{0, 0, 320, 440});
    table->setDataSource(model);
    table->setTableDelegate(model);
    table->reloadData();
  }
  // Texts of the visible rows, in order, as their cells show them.
  std::vector<std::string> visibleTexts() {
    std::vector<std::string> out;
    for (auto& c : table->visibleCells()) out.push_back(model->shown[c.get()]);
    return out;
  }

  fnd::ScopedVirtualClock clock;
  std::shared_ptr<Model> model;
  std::shared_ptr<TableView> table;
};

TEST_F(TableViewTest, GeometryFollowsHeightsAndHeaders) {
  // Section header 22 (it has a title), rows 44.
  EXPECT_EQ(table->rectForHeaderInSection(0), (Rect{0, 0, 320, 22}));
  EXPECT_EQ(table->rectForRowAtIndexPath({0, 2}), (Rect{0, 22 + 88, 320, 44}));
  EXPECT_EQ(table->rectForSection(1), (Rect{0, 22 + 30 * 44, 320, 22 + 30 * 44}));
  EXPECT_EQ(table->contentSize().height, 3 * (22 + 30 * 44));
  EXPECT_EQ(table->indexPathForRowAtPoint({10, 22 + 44 * 3 + 1}), (IndexPath{0, 3}));
  EXPECT_EQ(table->indexPathForRowAtPoint({10, 5}), std::nullopt);  // the header
  EXPECT_TRUE(table->rectForRowAtIndexPath({7, 0}).isNull());
  // A title becomes a label shown in the header's place; off-screen headers are not in the tree.
  auto title = std::dynamic_pointer_cast<Label>(table->headerViewForSection(0));
  ASSERT_TRUE(title);
  EXPECT_EQ(title->text(), "S0");
  EXPECT_EQ(title->frame(), (Rect{0, 0, 320, 22}));
  EXPECT_EQ(title->superview(), table);
  EXPECT_EQ(table->headerViewForSection(2)->superview(), nullptr);
  EXPECT_EQ(table->footerViewForSection(0), nullptr);

  auto header = std::make_shared<View>(Rect{0, 0, 320, 100});
  table->setTableHeaderView(header);
  EXPECT_EQ(table->rectForRowAtIndexPath({0, 0}).minY(), 122);
}

TEST_F(TableViewTest, OnlyVisibleRowsGetCellsAndCellsAreReused) {
  // 440 high: the header and rows 0..9 (the tenth row is cut).
  EXPECT_EQ(table->indexPathsForVisibleRows().size(), 10u);
  EXPECT_EQ(model->built, 10);
  EXPECT_EQ(visibleTexts().front(), "a0");

  model->rows = {names("a", 200)};
  table->reloadData();
  const int builtBefore = model->built;
  table->setContentOffset({0, 22 + 44 * 100});  // row 100 at the top: again 10 rows in view
  EXPECT_EQ(model->built, builtBefore);          // every cell came from the pool
  EXPECT_EQ(visibleTexts().front(), "a100");
  EXPECT_EQ(table->subviewCount(), 11u);  // ten rows and the header kept at the top; no leftovers
}

// A row of height 0 in the visible range gets its cell like any other (a page makes a row's
// view there that opens the row later); one out of view gets none.
TEST_F(TableViewTest, ZeroHighRowsInViewGetCells) {
  model->rows = {{"zero:top", "a1", "zero:2", "a3"}, names("b", 30), {"zero:far"}};
  table->reloadData();
  EXPECT_EQ(visibleTexts(), (std::vector<std::string>{"zero:top", "a1", "zero:2", "a3", "b0", "b1", "b2", "b3", "b4", "b5", "b6"}));
  auto cell = table->cellForRowAtIndexPath({0, 2});
  ASSERT_TRUE(cell);
  EXPECT_EQ(cell->frame(), (Rect{0, 22 + 44, 320, 0}));
  EXPECT_EQ(cell->superview(), table);
  EXPECT_FALSE(table->cellForRowAtIndexPath({2, 0}));
  // Scrolled past, the zero-high rows go back to the pool.
  table->setContentOffset({0, 22 + 88 + 22 + 44 * 10});
  EXPECT_FALSE(table->cellForRowAtIndexPath({0, 0}));
  EXPECT_FALSE(table->cellForRowAtIndexPath({0, 2}));
}

TEST_F(TableViewTest, ReusedCellIsPreparedAndIdentifiersKeepTheirPools) {
  struct Counting : TableViewCell {
    using TableViewCell::TableViewCell;
    int prepared = 0;
    void prepareForReuse() override {
      TableViewCell::prepareForReuse();
      ++prepared;
    }
  };
  struct Ds : Model {
    TableViewCellPtr cellForRowAtIndexPath(TableView& t, const IndexPath& ip) override {
      const std::string id = big(ip) ? "big" : "row";
      auto cell = t.dequeueReusableCellWithIdentifier(id);
      if (!cell) cell = std::make_shared<Counting>(TableViewCellStyle::Default, id);
      shown[cell.get()] = rows[size_t(ip.section)][size_t(ip.row)];
      return cell;
    }
  };
  auto ds = std::make_shared<Ds>();
  std::vector<std::string> mixed;
  for (int i = 0; i < 100; ++i) mixed.push_back(i % 2 ? "big:" + std::to_string(i) : "small" + std::to_string(i));
  ds->rows = {mixed};
  table->setDataSource(ds);
  table->setTableDelegate(ds);
  table->selectRowAtIndexPath({0, 0}, false, TableViewScrollPosition::None);
  auto first = table->cellForRowAtIndexPath({0, 0});
  ASSERT_TRUE(first && first->isSelected());
  table->reloadData();  // clears the selection; cells go back to their pools
  for (double y = 0; y < 3000; y += 100) {
    table->setContentOffset({0, y});
    for (const IndexPath& ip : table->indexPathsForVisibleRows()) {
      auto cell = table->cellForRowAtIndexPath(ip);
      EXPECT_EQ(cell->reuseIdentifier(), ip.row % 2 ? "big" : "row") << ip.description();
      EXPECT_EQ(ds->shown[cell.get()], mixed[size_t(ip.row)]);
      EXPECT_FALSE(cell->isSelected());
    }
  }
  auto reused = std::static_pointer_cast<Counting>(table->cellForRowAtIndexPath(table->indexPathsForVisibleRows()[0]));
  EXPECT_GT(reused->prepared, 0);
}

TEST_F(TableViewTest, TapSelectionCallbacks) {
  table->tapRowAtIndexPath({0, 1});
  table->tapRowAtIndexPath({0, 2});
  table->tapRowAtIndexPath({0, 2});  // tapping the selected row again selects it again
  EXPECT_EQ(model->log, (std::vector<std::string>{"select {0, 1}", "deselect {0, 1}", "select {0, 2}", "select {0, 2}"}));
  EXPECT_TRUE(table->cellForRowAtIndexPath({0, 2})->isSelected());
  EXPECT_FALSE(table->cellForRowAtIndexPath({0, 1})->isSelected());

  model->log.clear();
  table->setAllowsMultipleSelection(true);
  table->tapRowAtIndexPath({0, 3});
  table->tapRowAtIndexPath({0, 2});
  EXPECT_EQ(model->log, (std::vector<std::string>{"select {0, 3}", "deselect {0, 2}"}));
  EXPECT_EQ(table->indexPathsForSelectedRows(), (std::vector<IndexPath>{{0, 3}}));

  // Programmatic selection sends nothing; an animated deselect fades out on the clock.
  model->log.clear();
  auto cell = table->cellForRowAtIndexPath({0, 3});
  cell->setSelectedBackgroundView(std::make_shared<View>());
  EXPECT_EQ(cell->selectedBackgroundView()->superview(), cell);
  table->deselectRowAtIndexPath({0, 3}, true);
  EXPECT_FALSE(cell->isSelected());
  clock->advanceStepwise(1);
  EXPECT_EQ(cell->selectedBackgroundView()->superview(), nullptr);
  table->selectRowAtIndexPath({1, 5}, false, TableViewScrollPosition::Top);
  EXPECT_EQ(table->contentOffset().y, table->rectForRowAtIndexPath({1, 5}).minY());
  EXPECT_TRUE(model->log.empty());

  // No selection while editing (unless allowed) or when switched off.
  table->setEditing(true);
  table->tapRowAtIndexPath({1, 6});
  table->setEditing(false);
  table->setAllowsSelection(false);
  table->tapRowAtIndexPath({1, 6});
  EXPECT_TRUE(model->log.empty());
}

// Fingers on a table in a window: a tap on a row selects it; a drag scrolls and selects nothing;
// a touch that stops a decelerating table selects nothing.
TEST_F(TableViewTest, TouchesOnRowsSelectOnlyOnATap) {
  WindowRegistry::shared().reset();
  auto window = std::make_shared<Window>(Rect{0, 0, 320, 480});
  window->makeKeyAndVisible();
  window->addSubview(table);
  const Point row2 = table->rectForRowAtIndexPath({0, 2}).center();

  auto touch = events::touchDown(*window, row2);
  EXPECT_TRUE(table->cellForRowAtIndexPath({0, 2})->isHighlighted());
  events::advanceTime(0.05);
  events::touchUp(*window, touch);
  EXPECT_FALSE(table->cellForRowAtIndexPath({0, 2})->isHighlighted());
  EXPECT_EQ(model->log, std::vector<std::string>{"select {0, 2}"});

  model->log.clear();
  events::drag(*window, {{160, 300}, {160, 260}, {160, 200}, {160, 120}, {160, 60}});
  EXPECT_GT(table->contentOffset().y, 0);
  EXPECT_TRUE(model->log.empty());
  for (auto& c : table->visibleCells()) EXPECT_FALSE(c->isHighlighted());

  // A quick flick leaves the table decelerating; the next touch only stops it.
  events::drag(*window, {{160, 400}, {160, 300}, {160, 200}}, 1.0 / 120);
  ASSERT_TRUE(table->isDecelerating());
  events::tap(*window, {160, 200});
  EXPECT_TRUE(model->log.empty());

  // A small move stays a tap on the same row (the previous selection goes).
  events::advanceTime(5);
  const double y0 = table->contentOffset().y;
  auto moved = events::touchDown(*window, {160, 100});
  events::touchMove(*window, moved, {160, 100 + 3});
  events::touchUp(*window, moved);
  EXPECT_EQ(table->contentOffset().y, y0);
  ASSERT_EQ(model->log.size(), 2u);
  EXPECT_EQ(model->log[0], "deselect {0, 2}");
  EXPECT_EQ(model->log[1].rfind("select ", 0), 0u);
  table->removeFromSuperview();
  WindowRegistry::shared().reset();
}

// A touch whose end never reaches the table (the view it began on left the row before the finger
// lifted, so the end went up another chain) does not hold off the rows' later taps.
TEST_F(TableViewTest, ATouchWhoseEndWentElsewhereLeavesTheRowsTappable) {
  WindowRegistry::shared().reset();
  auto window = std::make_shared<Window>(Rect{0, 0, 320, 480});
  window->makeKeyAndVisible();
  window->addSubview(table);
  auto cell = table->cellForRowAtIndexPath({0, 2});
  ASSERT_TRUE(cell);
  auto badge = std::make_shared<View>(cell->bounds());
  cell->addSubview(badge);
  auto touch = events::touchDown(*window, table->rectForRowAtIndexPath({0, 2}).center());
  badge->removeFromSuperview();
  events::advanceTime(0.05);
  events::touchUp(*window, touch);
  EXPECT_TRUE(model->log.empty()) << "the end went to the removed view only";

  for (const int64_t row : {5, 6}) {
    events::advanceTime(1);
    events::tap(*window, table->rectForRowAtIndexPath({0, row}).center());
  }
  EXPECT_EQ(model->log, (std::vector<std::string>{"select {0, 5}", "deselect {0, 5}", "select {0, 6}"}));
  table->removeFromSuperview();
  WindowRegistry::shared().reset();
}

TEST_F(TableViewTest, DeleteAndMoveInEditingMode) {
  table->setEditing(true);
  EXPECT_TRUE(table->cellForRowAtIndexPath({0, 0})->isEditing());
  EXPECT_TRUE(table->cellForRowAtIndexPath({0, 0})->showsReorderControl());
  table->selectRowAtIndexPath({0, 3}, false, TableViewScrollPosition::None);
  auto cellOfA2 = table->cellForRowAtIndexPath({0, 2});

  ASSERT_TRUE(table->commitEditingForRowAtIndexPath({0, 1}));
  EXPECT_EQ(table->numberOfRowsInSection(0), 29);
  EXPECT_EQ(visibleTexts()[0], "a0");
  EXPECT_EQ(visibleTexts()[1], "a2");
  EXPECT_EQ(table->cellForRowAtIndexPath({0, 1}), cellOfA2);           // the cell moved up with its row
  EXPECT_EQ(table->indexPathForSelectedRow(), (IndexPath{0, 2}));      // the selection too
  EXPECT_FALSE(table->commitEditingForRowAtIndexPath({5, 0}));

  ASSERT_TRUE(table->moveRowFromIndexPath({0, 0}, {0, 3}));
  EXPECT_EQ(model->rows[0][3], "a0");
  const auto texts = visibleTexts();
  EXPECT_EQ((std::vector<std::string>(texts.begin(), texts.begin() + 4)),
            (std::vector<std::string>{"a2", "a3", "a4", "a0"}));
  ASSERT_TRUE(table->moveRowFromIndexPath({0, 0}, {1, 0}));
  EXPECT_EQ(table->numberOfRowsInSection(0), 28);
  EXPECT_EQ(table->numberOfRowsInSection(1), 31);
  EXPECT_FALSE(table->moveRowFromIndexPath({0, 0}, {0, 28}));  // past the end of its section
  table->setEditing(false);
  EXPECT_FALSE(table->moveRowFromIndexPath({0, 0}, {0, 1}));

  // An update that does not match the model's counts reloads instead.
  model->rows[2].push_back("extra");
  table->deleteRowsAtIndexPaths({{2, 0}});
  EXPECT_EQ(table->numberOfRowsInSection(2), 31);
}

TEST_F(TableViewTest, SectionIndexScrollsToTheSection) {
  model->indexTitles = {"A", "B", "C"};
  EXPECT_EQ(table->sectionIndexTitles().size(), 3u);
  table->selectSectionIndex(1);
  EXPECT_EQ(table->contentOffset().y, table->rectForSection(1).minY());
  EXPECT_EQ(table->indexPathsForVisibleRows().front(), (IndexPath{1, 0}));
  model->rows[2] = names("c", 2);
  table->reloadData();
  table->selectSectionIndex(2);  // the short last section cannot reach the top: clamped to the end
  EXPECT_EQ(table->contentOffset().y, table->maximumContentOffset().y);
  table->selectSectionIndex(0);
  table->selectSectionIndex(9);  // no such entry: nothing moves
  EXPECT_EQ(table->contentOffset().y, 0);
}

TEST(TableViewCellTest, StylesPlaceTheirLabels) {
  struct Case {
    TableViewCellStyle style;
    bool hasDetail;
    Rect text, detail;
  };
  const Case cases[] = {
      {TableViewCellStyle::Default, false, {15, 0, 290, 44}, {}},
      {TableViewCellStyle::Value1, true, {15, 0, 145, 44}, {160, 0, 145, 44}},
      {TableViewCellStyle::Subtitle, true, {15, 0, 290, 24}, {15, 24, 290, 20}},
  };
  for (const Case& c : cases) {
    auto cell = std::make_shared<TableViewCell>(c.style, "id");
    cell->setFrame({0, 0, 320, 44});
    cell->layoutIfNeeded();
    ASSERT_TRUE(cell->textLabel());
    EXPECT_EQ(cell->textLabel()->superview(), cell->contentView());
    EXPECT_EQ(cell->textLabel()->frame(), c.text);
    EXPECT_EQ(bool(cell->detailTextLabel()), c.hasDetail);
    if (c.hasDetail) {
      EXPECT_EQ(cell->detailTextLabel()->frame(), c.detail);
    }
  }
  // prepareForReuse clears the selection state, not the content.
  TableViewCell cell;
  cell.textLabel()->setText("kept");
  cell.setSelected(true);
  cell.setHighlighted(true);
  cell.prepareForReuse();
  EXPECT_FALSE(cell.isSelected());
  EXPECT_FALSE(cell.isHighlighted());
  EXPECT_EQ(cell.textLabel()->text(), "kept");
}

// The disclosure indicator: a grey chevron at the row's right end, contentView narrowed for it;
// editing hides it, and None takes it away.
TEST(TableViewCellTest, TheDisclosureIndicatorIsDrawnAtTheRightAndNarrowsTheContent) {
  auto cell = std::make_shared<TableViewCell>(TableViewCellStyle::Default, "id");
  cell->setFrame({0, 0, 375, 44});
  cell->setBackgroundColor(gfx::Color::white());
  cell->setAccessoryType(TableViewCellAccessoryType::DisclosureIndicator);
  cell->layoutIfNeeded();
  ASSERT_TRUE(cell->accessoryIndicator());
  EXPECT_EQ(cell->contentView()->frame(), (Rect{0, 0, 375 - TableViewCell::kAccessoryWidth, 44}));
  EXPECT_EQ(cell->accessoryIndicator()->frame(), (Rect{375 - 15 - 8, 15.5, 8, 13}));
  const gfx::Image image = renderToImage(*cell, 1);
  const auto inked = [&](const Rect& r) {
    for (int y = int(r.minY()); y < int(r.maxY()); ++y)
      for (int x = int(r.minX()); x < int(r.maxX()); ++x)
        if (image.colorAt(x, y).r < 0.9) return true;
    return false;
  };
  EXPECT_TRUE(inked(cell->accessoryIndicator()->frame()));
  EXPECT_FALSE(inked({300, 0, 40, 14}));

  cell->setEditing(true, false);
  cell->layoutIfNeeded();
  EXPECT_TRUE(cell->accessoryIndicator()->isHidden());
  EXPECT_EQ(cell->contentView()->frame().width(), 375 - TableViewCell::kEditingControlWidth);
  cell->setEditing(false, false);
  cell->setAccessoryType(TableViewCellAccessoryType::None);
  cell->layoutIfNeeded();
  EXPECT_FALSE(cell->accessoryIndicator());
  EXPECT_EQ(cell->contentView()->frame().width(), 375);
}

}  // namespace TableView_test
}  // namespace ui
