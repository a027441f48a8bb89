// The stock page table's side of the content blocks: the sections, rows, headers, cells and
// chart height it derives from the selected block on chart and content tabs, portrait and
// landscape, the index paths it passes, and the events it hands to the block.

#include "YRKExtendContentTable.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace yrk {
namespace YRKExtendContentTable_test {

// A block with two own sections (2 and 3) that records what it is asked.
class RecordingBlock : public CMextendBaseObject {
 public:
  int64_t numberOfSections() override { return 2; }
  // The two sections differ in row count, so an answer taken from the wrong section shows up in
  // the numbers.
  int64_t numberOfRows(int64_t section) override { return section == 2 ? 4 : 3; }
  double heightForSectionView(int64_t) override { return 10; }
  double fixedHeightForSection() override { return 40; }
  // The height carries the row number: row 2 gives 22, and a shifted index path would give 21 or
  // 23.
  double heightForRowAtIndex(const ui::IndexPath& ip) override { return 20 + double(ip.row); }
  ui::ViewPtr sectionHeaderView(int64_t) override { return std::make_shared<ui::View>(gfx::Rect{0, 0, 300, 10}); }
  ui::TableViewCellPtr tableViewCellForRowAtIndex(ui::TableView&, const ui::IndexPath& ip) override {
    // Recorded before the early return, so the request for row 3 is also in the list although it
    // yields no cell.
    asked.push_back(ip);
    if (ip.row == 3) return nullptr;
    auto cell = std::make_shared<ui::TableViewCell>();
    // The offset of 100 tells the block's cells from a plain one, whose tag is 0, even at row 0.
    cell->setTag(ip.row + 100);
    return cell;
  }
  void tableViewDidSelectRowAtIndexPath(ui::TableView&, const ui::IndexPath& ip) override { selected.push_back(ip); }
  void pullRefreshContent() override { ++pulls; }
  void refreshExtendContent() override { ++refreshes; }
  void loadMoreData() override { ++more; }
  void scrollViewDidScroll(ui::ScrollView&) override { ++scrolls; }
  void scrollViewWillBeginDragging(ui::ScrollView&) override { ++drags; }
  void updateBullishZDData() override { ++prices; }
  void refreshFloorListAfterSubmitTopicWithString(const std::string& text) override { posted = text; }
  void onMemoryWarning() override { ++warnings; }

  std::vector<ui::IndexPath> asked, selected;
  int pulls = 0, refreshes = 0, more = 0, scrolls = 0, drags = 0, prices = 0, warnings = 0;
  std::string posted;
};

// Gives out a new recording block per request and keeps shared ownership of it in made. Tests can
// therefore hold references to a block after its tab has been left, and can inspect blocks that
// are no longer shown.
class RecordingFactory : public StockMenuBlockFactory {
 public:
  std::shared_ptr<CMextendBaseObject> largeSingle(const std::string&) override { return make(); }
  std::shared_ptr<CMextendBaseObject> news(const std::string&) override { return make(); }
  std::shared_ptr<CMextendBaseObject> stockBar() override { return make(); }
  std::shared_ptr<RecordingBlock> make() {
    made.push_back(std::make_shared<RecordingBlock>());
    return made.back();
  }
  std::vector<std::shared_ptr<RecordingBlock>> made;
};

// Adds nothing to the delegate, since the tests only compare its identity.
class Page : public YRKExtendContentDelegate {};

class ExtendContentTableTest : public ::testing::Test {
 protected:
  // Reads code and type when it runs, so a derived fixture has to change them in its constructor;
  // a change made later would not reach the model.
  void SetUp() override {
    auto model = std::make_shared<YRKStockModel>();
    model->setCode(code);
    model->setType(type);
    table.setMenu(std::make_shared<StockMenuBaseExtend>(model, std::vector<int32_t>{1, 2, 5, 3, 4, 9}, factory));
  }
  // Dereferences without a check, so it may be used only while a tab with a recording block is
  // shown.
  RecordingBlock& shown() { return *std::dynamic_pointer_cast<RecordingBlock>(table.content()); }

  std::string code = "SH600000";
  int8_t type = 1;
  std::shared_ptr<RecordingFactory> factory = std::make_shared<RecordingFactory>();
  std::shared_ptr<Page> page = std::make_shared<Page>();
  YRKExtendContentTable table;
  ui::TableView tableView{{0, 0, 375, 600}};
};

TEST_F(ExtendContentTableTest, ShapeByTabAndOrientation) {
  struct Case {
    int64_t tab;
    bool landscape;
    int64_t sections, rows2, rows3;
    double header2, header3, chart;
  };
  // In portrait, tab 1 has 4 + 1 rows and a header of 29, while tab 5 has 4 rows and 29 + 10 = 39.
  // The chart height is 456 on both, since the calculation does not look at the kind of tab.
  const Case cases[] = {
      {1, false, 5, 5, 3, 29, 10, 600 - 104 - 40},
      {1, true, 5, 1, 0, 0, 0, 600},
      {5, false, 5, 4, 3, 39, 10, 600 - 104 - 40},
      {5, true, 5, 0, 0, 0, 0, 600},
  };
  for (const Case& c : cases) {
    table.selectTab(c.tab, page);
    // One table runs through all the cases and keeps its orientation, so it has to be set anew
    // each time.
    table.setLandscape(c.landscape);
    SCOPED_TRACE(testing::Message() << "tab " << c.tab << (c.landscape ? " landscape" : " portrait"));
    EXPECT_EQ(table.numberOfSections(), c.sections);
    EXPECT_EQ(table.numberOfRows(2), c.rows2);
    EXPECT_EQ(table.numberOfRows(3), c.rows3);
    EXPECT_EQ(table.headerHeight(2), c.header2);
    EXPECT_EQ(table.headerHeight(3), c.header3);
    EXPECT_EQ(table.headerHeight(1), 0);
    EXPECT_EQ(table.chartHeight(600, 104), c.chart);
  }
}

TEST_F(ExtendContentTableTest, ChartRowIsThePagesAndBlockRowsPassUnchanged) {
  table.selectTab(1, page);
  // This reference stays with the chart tab's block after tab 5 is chosen, which lets the end of
  // the test show that later taps went elsewhere.
  auto& block = shown();
  EXPECT_TRUE(table.isChartRow({2, 0}));
  EXPECT_EQ(table.heightForRow({2, 0}), 0) << "the page sizes its chart";
  // The block gets row 2 itself, hence 20 + 2; had the chart row been subtracted, the height would
  // be 21.
  EXPECT_EQ(table.heightForRow({2, 2}), 22);
  EXPECT_EQ(table.cellForRow(tableView, {2, 1})->tag(), 101);
  EXPECT_EQ(table.cellForRow(tableView, {3, 0})->tag(), 100);
  auto empty = table.cellForRow(tableView, {2, 3});
  ASSERT_TRUE(empty) << "a missing cell is replaced by a plain one";
  EXPECT_EQ(empty->tag(), 0);
  EXPECT_EQ(empty->reuseIdentifier(), "empty");
  table.cellForRow(tableView, {2, 0});
  // The chart row {2, 0} was asked for last and is absent here, so it never reached the block. {3,
  // 0} is present because only section 2 has a chart row.
  EXPECT_EQ(block.asked, (std::vector<ui::IndexPath>{{2, 1}, {3, 0}, {2, 3}}));

  EXPECT_FALSE(table.didSelectRow(tableView, {0, 0}));
  EXPECT_FALSE(table.didSelectRow(tableView, {1, 0}));
  EXPECT_FALSE(table.didSelectRow(tableView, {2, 0}));
  EXPECT_TRUE(table.didSelectRow(tableView, {2, 1}));
  // On a content tab row 0 is the block's.
  table.selectTab(5, page);
  EXPECT_FALSE(table.isChartRow({2, 0}));
  EXPECT_TRUE(table.didSelectRow(tableView, {2, 0}));
  // The three refused taps left no trace, and the tap made on tab 5 is recorded by that tab's
  // block alone.
  EXPECT_EQ(block.selected, (std::vector<ui::IndexPath>{{2, 1}}));
  EXPECT_EQ(shown().selected, (std::vector<ui::IndexPath>{{2, 0}}));
}

TEST_F(ExtendContentTableTest, ContentTabHeaderHoldsTheSegmentRowAndTheBlocksHeader) {
  // Starts 100 wide, so that the later check for 375 proves the header stretched it.
  auto segmentRow = std::make_shared<ui::View>(gfx::Rect{0, 0, 100, 29});
  table.selectTab(1, page);
  // On a chart tab the very same view comes back, not wrapped in a container.
  EXPECT_EQ(table.headerView(2, segmentRow, 375), segmentRow);
  table.selectTab(5, page);
  auto header = table.headerView(2, segmentRow, 375);
  ASSERT_TRUE(header);
  EXPECT_EQ(header->frame().height(), 39);
  ASSERT_EQ(header->subviews().size(), 2u);
  EXPECT_EQ(header->subviews()[0], segmentRow);
  EXPECT_EQ(segmentRow->frame().width(), 375);
  EXPECT_EQ(header->subviews()[1]->frame().y(), 29);
  EXPECT_TRUE(table.headerView(3, segmentRow, 375));
  table.setLandscape(true);
  EXPECT_FALSE(table.headerView(2, segmentRow, 375));
}

TEST_F(ExtendContentTableTest, EventsReachTheSelectedBlock) {
  table.selectTab(1, page);
  auto& chartBlock = shown();
  EXPECT_EQ(chartBlock.delegate(), page);
  EXPECT_TRUE(table.refresh()) << "the chart tab refreshes its chart";
  table.chartDidRefresh();
  // Refreshing a chart tab must not also pull the block; the block is refreshed once, after the
  // chart.
  EXPECT_EQ(chartBlock.pulls, 0);
  EXPECT_EQ(chartBlock.refreshes, 1);

  table.selectTab(4, page);
  auto& bar = shown();
  EXPECT_FALSE(table.refresh());
  EXPECT_EQ(bar.pulls, 1);
  table.priceDidChange();
  EXPECT_EQ(bar.prices, 1);
  table.commentDidPost("好");
  EXPECT_EQ(bar.posted, "好");

  // Scrolling: loadMoreData each time the bottom passes the end by more than 20 points.
  ui::ScrollView scroll({0, 0, 375, 600});
  scroll.setContentSize({375, 1000});
  // The content ends at offset 1000 - 600 = 400, so these offsets pass the end by 0, 20, 21 and 50
  // points. Exactly 20 is not enough, which leaves two calls of loadMoreData out of four scrolls.
  for (double y : {400.0, 420.0, 421.0, 450.0}) {
    scroll.setContentOffset({0, y});
    table.scrollViewDidScroll(scroll);
  }
  table.scrollViewWillBeginDragging(scroll);
  EXPECT_EQ(bar.scrolls, 4);
  EXPECT_EQ(bar.more, 2);
  EXPECT_EQ(bar.drags, 1);
  // The earlier tab's block hears nothing of scrolls made after the change of tab.
  EXPECT_EQ(chartBlock.scrolls, 0);

  // The "more" tab keeps the stock bar shown; a price then still reaches it.
  table.selectTab(9, page);
  EXPECT_EQ(table.shownTab(), 4);
  table.priceDidChange();
  EXPECT_EQ(bar.prices, 2);
  table.selectTab(5, page);
  table.priceDidChange();
  EXPECT_EQ(shown().prices, 0) << "prices reach the stock bar only";

  table.memoryWarning();
  // Tabs 1, 4 and 5 have been chosen by now and only the last is shown, yet the warning must reach
  // each block made, and just once.
  for (const auto& block : factory->made) EXPECT_EQ(block->warnings, 1);
}

class ExtendContentTableNoBlockTest : public ExtendContentTableTest {
 protected:
  // The constructor runs before SetUp, so the model is made with this code, for which tab 1 has no
  // block.
  ExtendContentTableNoBlockTest() {
    code = "HK00700";
    type = 1;
  }
};

TEST_F(ExtendContentTableNoBlockTest, ChartTabWithoutBlockShowsTheChartAlone) {
  table.selectTab(1, page);
  EXPECT_FALSE(table.content());
  EXPECT_EQ(table.numberOfSections(), 3);
  // The chart row is counted even though there are no block rows to add to it.
  EXPECT_EQ(table.numberOfRows(2), 1);
  EXPECT_EQ(table.headerHeight(2), 29);
  EXPECT_EQ(table.chartHeight(600, 104), 496);
  // Even an index path past the last row gets a plain cell, so the table is never handed null.
  EXPECT_TRUE(table.cellForRow(tableView, {2, 1}));
  EXPECT_FALSE(table.didSelectRow(tableView, {2, 1}));
  EXPECT_TRUE(table.refresh());
  // This call and the scroll below have no result to compare; they check that a missing block is
  // passed over.
  table.chartDidRefresh();
  ui::ScrollView scroll({0, 0, 375, 600});
  table.scrollViewDidScroll(scroll);
  // Before any tab is chosen nothing is shown.
  table.setMenu(table.menu());
  EXPECT_EQ(table.shownTab(), 0);
  // The row count falls from 1 to 0 because, with no tab chosen, section 2 is not a chart section
  // any more.
  EXPECT_EQ(table.numberOfRows(2), 0);
}

}  // namespace YRKExtendContentTable_test
}  // namespace yrk
