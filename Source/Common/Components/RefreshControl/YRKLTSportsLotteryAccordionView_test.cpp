// The accordion table: mapping between table rows and model rows while rows open and close,
// opening, switching and closing from the cells, single mode, and the expansion cells' requests.
#include "YRKLTSportsLotteryAccordionView.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "LoadingTestSupport.h"
#include "UIKit/Label.h"
#include "UIScrollView+RefreshControl.h"

namespace yrk {
namespace YRKLTSportsLotteryAccordionView_test {

// A type of its own, so that rowCellAt() can tell a model row from an expansion row by the dynamic
// cast.
class RowCell : public YRKLTSportsLotteryAccordionCell {
 public:
  using YRKLTSportsLotteryAccordionCell::YRKLTSportsLotteryAccordionCell;
};

// Carries the tag and model row it was made for, so a test can check which expansion row the table
// shows at a position.
class DetailCell : public YRKLTSportsLotteryExpandCell {
 public:
  using YRKLTSportsLotteryExpandCell::YRKLTSportsLotteryExpandCell;
  int64_t tag = 0;
  // No model row has this index, so a cell the data source did not fill in cannot pass for row 0.
  int64_t ofRow = -1;
};

// Plays data source and delegate at once and logs what the accordion asks and reports. The tests
// change rows to reshape the table and read the logs afterwards.
class Lottery : public SportsLotteryAccordionViewDataSource, public SportsLotteryAccordionViewDelegate {
 public:
  int64_t numberOfSectionsInAccordionView(YRKLTSportsLotteryAccordionView&) override { return int64_t(rows.size()); }
  int64_t accordionViewNumberOfRowsInSection(YRKLTSportsLotteryAccordionView&, int64_t s) override {
    return rows[size_t(s)];
  }
  std::shared_ptr<YRKLTSportsLotteryAccordionCell> accordionViewCellForRowAtIndexPathModelIndexPath(
      YRKLTSportsLotteryAccordionView&, const ui::IndexPath&, const ui::IndexPath& mip) override {
    // A new cell on every request, nothing reused. The reload checks depend on this: a reloaded
    // row shows up as a different pointer.
    auto cell = std::make_shared<RowCell>();
    cell->textLabel()->setText("match " + std::to_string(mip.row));
    return cell;
  }
  std::shared_ptr<YRKLTSportsLotteryExpandCell> accordionViewExpandRowAtIndexPathModelIndexPathWithTag(
      YRKLTSportsLotteryAccordionView&, const ui::IndexPath&, const ui::IndexPath& mip, int64_t tag) override {
    auto cell = std::make_shared<DetailCell>();
    cell->tag = tag;
    cell->ofRow = mip.row;
    cell->textLabel()->setText("play " + std::to_string(tag));
    return cell;
  }
  int64_t accordionViewHeightForRowAtModelIndexPathIsRefresh(YRKLTSportsLotteryAccordionView&, const ui::IndexPath&,
                                                             bool isRefresh) override {
    // Logged so a test can check that opening, switching and closing rows ask for heights without
    // the refresh flag.
    refreshFlags.push_back(isRefresh);
    return 44;
  }
  int64_t accordionViewHeightForExpandRowAtIndexPathModelIndexPathWithTag(YRKLTSportsLotteryAccordionView&,
                                                                          const ui::IndexPath&, const ui::IndexPath&,
                                                                          int64_t tag) override {
    // The height depends on the tag, 40 for tag 1 and 50 for tag 2, and differs from the 44 of a
    // model row, so a wrong tag or row kind shows in the layout.
    return 30 + 10 * tag;
  }
  void accordionViewRefreshCellWithTag(YRKLTSportsLotteryAccordionView&, YRKLTSportsLotteryAccordionCell& cell,
                                       int64_t tag) override {
    // The row is taken from the cell itself, so the log also proves that the cell knows its model
    // row when the report arrives.
    refreshes.emplace_back(cell.modelIndexPath().row, tag);
  }
  void accordionViewDoWithNoExpandAtCellIndexPathModelIndexPath(YRKLTSportsLotteryAccordionView&,
                                                                 YRKLTSportsLotteryAccordionCell&,
                                                                 const ui::IndexPath& ip,
                                                                 const ui::IndexPath& mip) override {
    noExpand.emplace_back(ip, mip);
  }
  void didSelectRowAtIndexPath(ui::TableView&, const ui::IndexPath&) override { ++selections; }
  void refreshTableViewDidStartRefreshing(YRKLTSportsLotteryAccordionView&) override { ++pulls; }
  void scrollViewDidScroll(ui::ScrollView&) override { ++scrollReports; }

  // One entry per section, holding its number of model rows; the section count is the size of this
  // vector.
  std::vector<int64_t> rows{12};
  std::vector<std::pair<int64_t, int64_t>> refreshes;
  std::vector<std::pair<ui::IndexPath, ui::IndexPath>> noExpand;
  std::vector<bool> refreshFlags;
  int selections = 0;
  int pulls = 0;
  int scrollReports = 0;
};

class AccordionTest : public test::LoadingWindowTest {
 protected:
  void SetUp() override {
    LoadingWindowTest::SetUp();
    accordion = YRKLTSportsLotteryAccordionView::initWithFrame({0, 0, 320, 480});
    accordion->setDataSource(lottery);
    accordion->setDelegate(lottery);
    window->addSubview(accordion);
  }
  // The layout must follow the reload, because the tests fetch cells by table row straight
  // afterwards.
  void load() {
    accordion->tableView()->reloadData();
    accordion->tableView()->layoutIfNeeded();
  }
  // Takes a table row, not a model row, and gives null when an expansion row is at that position.
  std::shared_ptr<RowCell> rowCellAt(int64_t tableRow) {
    return std::dynamic_pointer_cast<RowCell>(accordion->tableView()->cellForRowAtIndexPath({0, tableRow}));
  }
  // The counterpart of rowCellAt(): null when the table row holds a model row, which is why tests
  // assert it before reading its fields.
  std::shared_ptr<DetailCell> detailAt(int64_t tableRow) {
    return std::dynamic_pointer_cast<DetailCell>(accordion->tableView()->cellForRowAtIndexPath({0, tableRow}));
  }
  // allExpandCells() gives the table positions of the expansion rows, and each maps back to the
  // model row that owns it. The result thus stays comparable while open rows shift the table.
  std::vector<int64_t> openRows() const {
    std::vector<int64_t> out;
    for (const auto& ip : accordion->allExpandCells()) out.push_back(accordion->modelIndexPathFromIndexPath(ip).row);
    return out;
  }

  std::shared_ptr<Lottery> lottery = std::make_shared<Lottery>();
  std::shared_ptr<YRKLTSportsLotteryAccordionView> accordion;
};

// Runs without load(), so the mapping is checked from the recorded open rows and the data source's
// counts alone.
TEST_F(AccordionTest, TableRowsMapToModelRowsAroundTheOpenRows) {
  struct Case {
    std::vector<int64_t> open;
    // For each table row: the model row, negative for the expansion row of model row -(n + 1).
    std::vector<int64_t> rows;
  };
  const Case cases[] = {
      {{}, {0, 1, 2, 3}},
      {{0}, {0, -1, 1, 2}},
      {{2, 5}, {0, 1, 2, -3, 3, 4, 5, -6, 6, 7}},
      {{3, 4}, {0, 1, 2, 3, -4, 4, -5, 5, 6}},
      {{11}, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, -12}},
  };
  for (const Case& c : cases) {
    // One accordion serves all cases, so the open rows of the previous case must go first.
    accordion->clearExpandCells();
    for (int64_t r : c.open) accordion->setDefaultExpand({0, r});
    for (size_t t = 0; t < c.rows.size(); ++t) {
      SCOPED_TRACE("open " + std::to_string(c.open.size()) + ", table row " + std::to_string(t));
      const ui::IndexPath ip{0, int64_t(t)};
      const int64_t want = c.rows[t];
      const bool expansion = want < 0;
      // The shift by one lets model row 0 have an expansion row too: -1 gives model row 0, and -3
      // gives 2.
      const int64_t model = expansion ? -want - 1 : want;
      EXPECT_EQ(accordion->modelIndexPathFromIndexPath(ip), ui::IndexPath(0, model));
      EXPECT_EQ(bool(accordion->getRowTagAtIndexPath(ip)), expansion);
      if (expansion) {
        // The way back is checked as well: with rows 2 and 5 open, model row 5 has its expansion
        // at table row 7.
        EXPECT_EQ(accordion->expandIndexPathFromModelIndexPath({0, model}), ip);
      }
    }
    // Each open row adds one table row, so rows 2 and 5 open give 14.
    EXPECT_EQ(accordion->numberOfTableRowsInSection(0), 12 + int64_t(c.open.size()));
  }
}

TEST_F(AccordionTest, CellsOpenSwitchAndCloseTheirExpansionRow) {
  load();
  ASSERT_EQ(accordion->tableView()->numberOfRowsInSection(0), 12);
  rowCellAt(2)->setExpandWithTag(1);
  EXPECT_EQ(accordion->tableView()->numberOfRowsInSection(0), 13);
  ASSERT_TRUE(detailAt(3));
  EXPECT_EQ(detailAt(3)->tag, 1);
  EXPECT_EQ(detailAt(3)->ofRow, 2);
  EXPECT_DOUBLE_EQ(accordion->tableView()->rectForRowAtIndexPath({0, 3}).height(), 40);
  // Model row 3 moved from table row 3 to 4, and its cell must report the model position, not the
  // table one.
  EXPECT_EQ(rowCellAt(4)->modelIndexPath(), ui::IndexPath(0, 3));

  rowCellAt(2)->setExpandWithTag(2);  // another tag of an open row: replaced in place
  EXPECT_EQ(accordion->tableView()->numberOfRowsInSection(0), 13);
  EXPECT_EQ(detailAt(3)->tag, 2);
  EXPECT_EQ(rowCellAt(2)->expandTag(), 2) << "a cell handed out again shows the record's tag";

  // Row 2's expansion sits above, so table row 6 is model row 5 and its own expansion lands on
  // table row 7.
  rowCellAt(6)->toggle();  // model row 5 below it opens too
  EXPECT_EQ(openRows(), (std::vector<int64_t>{2, 5}));
  EXPECT_EQ(detailAt(7)->ofRow, 5);

  rowCellAt(2)->setExpandWithTag(2);  // the same tag closes
  EXPECT_EQ(openRows(), (std::vector<int64_t>{5}));
  EXPECT_EQ(accordion->tableView()->numberOfRowsInSection(0), 13);
  // With row 2's expansion gone, the one of model row 5 moves up from table row 7 to 6.
  EXPECT_EQ(detailAt(6)->ofRow, 5);
  // Switching a tag is a single report of the new tag, with no 0 in between; toggle() opens with
  // tag 1, and closing reports 0.
  EXPECT_EQ(lottery->refreshes, (std::vector<std::pair<int64_t, int64_t>>{{2, 1}, {2, 2}, {5, 1}, {2, 0}}));
  EXPECT_TRUE(std::none_of(lottery->refreshFlags.begin(), lottery->refreshFlags.end(), [](bool b) { return b; }));
}

TEST_F(AccordionTest, SingleModeClosesTheOtherRowWhenOneOpens) {
  accordion->setIsSingleExpand(true);
  load();
  // Kept in a variable because the check below is on this very cell, which must learn that it was
  // closed from elsewhere.
  auto fourth = rowCellAt(4);
  fourth->setExpand();
  ASSERT_EQ(openRows(), std::vector<int64_t>{4});
  rowCellAt(9 + 1)->setExpand();  // model row 9 sits one lower while row 4 is open
  EXPECT_EQ(openRows(), std::vector<int64_t>{9});
  EXPECT_EQ(accordion->tableView()->numberOfRowsInSection(0), 13);
  EXPECT_EQ(fourth->expandTag(), 0) << "row 4 shows closed";
  // Closing row 4 moves model row 9 back up to table row 9, so its expansion is at 10, where the
  // row itself was when tapped open.
  EXPECT_EQ(detailAt(10)->ofRow, 9);
  EXPECT_EQ(rowCellAt(5)->modelIndexPath(), ui::IndexPath(0, 5));
}

TEST_F(AccordionTest, AnOpenedRowIsBroughtIntoView) {
  lottery->rows = {30};
  load();
  auto& table = *accordion->tableView();
  // Model row 9 ends at 440 in a 480-point table: its expansion row is scrolled up to the bottom.
  rowCellAt(9)->setExpand();
  driver.advance(1);
  const gfx::Rect expansion = table.rectForRowAtIndexPath({0, 10});
  // Offset plus frame height is the lower edge of the visible part, which must meet the bottom of
  // the expansion row.
  EXPECT_DOUBLE_EQ(table.contentOffset().y + table.frame().height(), expansion.maxY());
  rowCellAt(9)->setCollapse();
  driver.advance(1);

  // A row whose top is above the view is scrolled to the top when it opens.
  table.setContentOffset({0, 3 * 44 + 10});
  table.layoutIfNeeded();
  // Row 3 starts at 132 and the offset is 142, so its top 10 points are cut off while the rest is
  // still visible.
  rowCellAt(3)->setExpand();
  driver.advance(1);
  EXPECT_DOUBLE_EQ(table.contentOffset().y, table.rectForRowAtIndexPath({0, 3}).y());
}

TEST_F(AccordionTest, EdgeCasesOfTheRecordsAndTheCells) {
  // An open row recorded before the first load opens with tag 1, once however often it is set.
  accordion->setDefaultExpand({0, 0});
  accordion->setDefaultExpand({0, 0});
  load();
  // 13 and not 14: setting the same row twice leaves one record.
  EXPECT_EQ(accordion->tableView()->numberOfRowsInSection(0), 13);
  ASSERT_TRUE(detailAt(1));
  EXPECT_EQ(detailAt(1)->tag, 1);
  EXPECT_EQ(rowCellAt(0)->expandTag(), 1);

  // 0 on a closed cell reports nothing.
  rowCellAt(2)->setExpandWithTag(0);
  // Empty also means that opening row 0 through setDefaultExpand() was not reported to the
  // delegate.
  EXPECT_TRUE(lottery->refreshes.empty());

  // A tap that opens nothing goes to the delegate with both index paths.
  rowCellAt(2)->doWithNoExpand();
  ASSERT_EQ(lottery->noExpand.size(), 1u);
  EXPECT_EQ(lottery->noExpand[0].first, ui::IndexPath(0, 2));
  // Row 0 is open, so table row 2 is model row 1.
  EXPECT_EQ(lottery->noExpand[0].second, ui::IndexPath(0, 1));

  // Table messages the view does not take reach the delegate.
  accordion->tableView()->setAllowsSelection(true);
  accordion->tableView()->tapRowAtIndexPath({0, 3});
  EXPECT_EQ(lottery->selections, 1);

  // A section the data source reports empty shows nothing, whatever is recorded.
  lottery->rows = {12, 0};
  accordion->setDefaultExpand({1, 0});
  load();
  EXPECT_EQ(accordion->tableView()->numberOfRowsInSection(1), 0);
  // The record of the empty section is kept and still listed: model row 0 of section 1 has its
  // expansion position at table row 1.
  EXPECT_EQ(accordion->allExpandCells(), (std::vector<ui::IndexPath>{{0, 1}, {1, 1}}));
}

TEST_F(AccordionTest, PullingTheTableDownAsksTheDelegateToRefresh) {
  load();
  ASSERT_TRUE(driver.drag(*rowCellAt(1), 0, 200, 20));
  driver.advance(1);
  EXPECT_EQ(lottery->pulls, 1);
  EXPECT_EQ(lottery->scrollReports, 0) << "the view keeps the scroll reports to itself";

  // With the head pull off, the same pull starts nothing.
  UIScrollView_RefreshControl::refreshDone(*accordion->tableView());
  // The first refresh has to be over before the second drag, or the unchanged count would say
  // nothing about the switch.
  driver.advance(2);
  accordion->setEnableHeaderPull(false);
  ASSERT_TRUE(driver.drag(*rowCellAt(1), 0, 200, 20));
  driver.advance(1);
  EXPECT_EQ(lottery->pulls, 1);
}

TEST_F(AccordionTest, ExpansionCellsAskForTheirRowToBeShownAgain) {
  accordion->setDefaultExpand({0, 3});
  load();
  // Holding the old cell keeps its address in use, so a newly made cell cannot compare equal by
  // chance.
  auto before = rowCellAt(3);
  detailAt(4)->setAccordionCellRefresh();
  EXPECT_NE(rowCellAt(3), before) << "the row above was reloaded";
  auto detail = detailAt(4);
  auto row = rowCellAt(3);
  // Unlike the refresh request checked above, this one is expected to replace the expansion cell
  // as well as its row.
  detail->setAccordionCellRevert();
  EXPECT_NE(detailAt(4), detail);
  EXPECT_NE(rowCellAt(3), row);
  EXPECT_EQ(NSIndexPath_ToString::toString({2, 7}), "2-7");
  EXPECT_EQ(RowTag::rowTagWithRow(4, 2)->description(), "[4,2]");
}

}  // namespace YRKLTSportsLotteryAccordionView_test
}  // namespace yrk
