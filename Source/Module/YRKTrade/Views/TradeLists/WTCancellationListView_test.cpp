// The cancellation list: the empty picture, the default rows and their colours, the "撤单" tap
// reaching the page, a page's own header and rows, and the load-more pull.

#include "WTCancellationListView.h"

#include <gtest/gtest.h>

#include "CMMatrixCellView.h"
#include "DLDataManagement.h"
#include "Foundation/Clock.h"
#include "Graphics/testing/ImageCompare.h"
#include "TradeArtwork.h"
#include "UIKit/Screen.h"
#include "UIKit/UITest.h"
#include "UIKit/Window.h"
#include "WTEntrustCellView.h"
#include "YRKLTSportsLotteryImageCache.h"

namespace yrk {
namespace WTCancellationListView_test {

// Keeps the "name" of each reported record in order of arrival, so a test can tell which row was
// reported and how often. The list holds its delegate weakly, so the fixture has to own this
// object for as long as taps are expected.
class Cancellations : public WTCancellationDelegate {
 public:
  void listViewCancellationData(WTCancellationListView&, const fnd::Value& data) override {
    names.push_back(data.stringFor("name"));
  }
  std::vector<std::string> names;
};

class LoadMore : public CMRefreshTableViewDelegate {
 public:
  // Writes the load type into the text, so one list of strings shows both the direction and the
  // count of pulls. A pull up with the path at row 11 is kept as "more after 11".
  bool refreshDataViewLoadTypeIndexPath(CMTableView&, bool loadType, const ui::IndexPath& ip) override {
    pulls.push_back(std::string(loadType ? "more after " : "refresh at ") + std::to_string(ip.row));
    return true;
  }
  std::vector<std::string> pulls;
};

// A null waning leaves the key out of the record altogether, which is a different input from a key
// with empty text. The other values are fixed and differ from one another, so a label filled from
// the wrong key fails its check.
fnd::Value record(const std::string& name, const char* waning) {
  fnd::Value r = fnd::Value::dictionary({{"name", name}, {"marketValue", "9:30:05"}, {"yields", "已报"},
                                         {"position", "300"}, {"usable", "0"}});
  if (waning) r.set("waning", waning);
  return r;
}

// Names run from "row0" to "row<count − 1>"; a count of 0 gives an empty array, not a null value.
fnd::Value records(int count) {
  fnd::Value list = fnd::Value::array();
  for (int i = 0; i < count; ++i) list.append(record("row" + std::to_string(i), "1.00"));
  return list;
}

// Puts one list, 375 × 400 at y 64, into a key window on a screen of fixed size. Screen metrics,
// window registry and data manager are shared by the whole process, so what SetUp changes there
// has to be put back in TearDown.
class WTCancellationListViewTest : public ::testing::Test {
 protected:
  void SetUp() override {
    saved = ui::Screen::main().bounds().size;
    // The metrics must be in place before any row is made, because the default row takes its
    // columns from the screen's width: (375 − 40) ÷ 4 = 83.75.
    ui::Screen::setMetrics({375, 667}, 1);
    window = std::make_shared<ui::Window>(gfx::Rect{0, 0, 375, 667});
    window->makeKeyAndVisible();
    list = WTCancellationListView::initWithFrame({0, 64, 375, 400});
    list->setDelegate(cancellations);
    window->addSubview(list);
  }
  void TearDown() override {
    // The channel goes back to 0 for whatever test runs next in this process.
    DLDataManagement::sharedDLDataManagement().setYunLoginType(0);
    window.reset();
    ui::WindowRegistry::shared().reset();
    ui::Screen::setMetrics(saved, 1);
  }
  // Lets pending work finish before the lookup, so a call straight after setDatas finds the rows
  // of the new records. The result can be null; callers assert on it or on its cast before use.
  ui::TableViewCellPtr row(int64_t index) {
    driver.runUntilIdle();
    return list->tableView()->cellForRowAtIndexPath(ui::IndexPath(0, index));
  }

  fnd::ScopedVirtualClock clock;
  std::shared_ptr<Cancellations> cancellations = std::make_shared<Cancellations>();
  std::shared_ptr<WTCancellationListView> list;
  std::shared_ptr<ui::Window> window;
  ui::test::Driver driver;
  gfx::Size saved;
};

// The expected frame is in the table's own coordinates, so the list's offset of 64 plays no part.
// A picture of 100 × 100 would stand at x (375 − 100) ÷ 2 = 137.5 and y (400 − 100) ÷ 2 + 30 =
// 180.
TEST_F(WTCancellationListViewTest, AnEmptyListShowsThePictureBelowTheMiddleAndRecordsHideIt) {
  list->setDatas(fnd::Value::array());
  // This is a reference to the list's own pointer, not a copy, so the later checks look at
  // whatever picture the list holds by then. It is read only after the first empty setDatas, which
  // is what creates the picture.
  const auto& picture = list->emptyImage();
  const gfx::Size size = TradeArtwork::image("trade_noRecord.png").size();
  EXPECT_EQ(picture->superview(), list->tableView());
  EXPECT_FALSE(picture->isHidden());
  EXPECT_EQ(picture->frame(), (gfx::Rect{(375 - size.width) / 2, (400 - size.height) / 2 + 30, size.width, size.height}));
  EXPECT_EQ(list->tableView()->numberOfRowsInSection(0), 0);

  list->setDatas(records(2));
  EXPECT_TRUE(picture->isHidden());
  EXPECT_EQ(list->tableView()->numberOfRowsInSection(0), 2);
  // Going from empty to filled and back must bring the picture back into view while it stays in
  // the table.
  list->setDatas(fnd::Value::array());
  EXPECT_FALSE(picture->isHidden());
  EXPECT_EQ(picture->superview(), list->tableView());
}

// Colour 402 needs a waning strictly above 0. Zero, a negative number and a missing key all give
// 408, and the one colour applies to all six labels of the row.
TEST_F(WTCancellationListViewTest, DefaultRowsShowTheirKeysInTheColourOfWaning) {
  struct Case {
    const char* waning;
    uint64_t colour;
  };
  // "0" is the boundary itself. "0.01" shows that the text is read as a fraction: cut to a whole
  // number it would be 0 and the row would turn to 408.
  const Case cases[] = {{"-1.5", 408}, {"0", 408}, {nullptr, 408}, {"0.01", 402}};
  fnd::Value list_ = fnd::Value::array();
  for (const Case& c : cases) list_.append(record(c.waning ? c.waning : "missing", c.waning));
  list->setDatas(list_);
  for (size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(cases[i].waning ? cases[i].waning : "missing");
    // All four rows are on screen at once: 30 for the header and 4 × 50 for the rows make 230 of
    // the 400 available, so no scrolling is needed to reach a cell.
    auto cell = std::dynamic_pointer_cast<WTCancellationCell>(row(int64_t(i)));
    ASSERT_TRUE(cell);
    EXPECT_EQ(cell->_priceLabel->text(), cases[i].waning ? cases[i].waning : "");
    EXPECT_EQ(cell->_timeLabel->text(), "9:30:05");
    EXPECT_EQ(cell->_stateLabel->text(), "已报");
    EXPECT_EQ(cell->_entrustLabel->text(), "300");
    EXPECT_EQ(cell->_tradeLabel->text(), "0");
    for (const auto& l : {cell->_nameLabel, cell->_timeLabel, cell->_priceLabel, cell->_stateLabel, cell->_entrustLabel,
                          cell->_tradeLabel})
      EXPECT_EQ(l->textColor(), matrixThemeColor(cases[i].colour));
  }
}

// The tap travels from the cell to the list, which is the cell's delegate, and from there to the
// page's delegate. The second row is tapped so that reporting the first record by mistake would
// show. The button's expected x is 35 + 251.25 + 21.875 = 308.125; its y of 7 is (44 − 30) ÷ 2,
// from the creation height and not from the row height of 50.
TEST_F(WTCancellationListViewTest, TheCancelButtonReportsItsRowsRecordToThePage) {
  list->setDatas(fnd::Value::array({record("江岳银行", "1"), record("南屿银行", "-1")}));
  auto second = std::dynamic_pointer_cast<WTCancellationCell>(row(1));
  ASSERT_TRUE(second);
  EXPECT_EQ(second->delegate(), list);
  // The button sits in the fourth column, under the header's "操作".
  EXPECT_EQ(second->cancelButton->frame(), (gfx::Rect{35 + 3 * 83.75 + (83.75 - 40) / 2, 7, 40, 30}));
  ASSERT_TRUE(driver.tap(*second->cancelButton));
  EXPECT_EQ(cancellations->names, std::vector<std::string>{"南屿银行"});

  // A delegate that takes no cancellations drops the tap; so does a list without a delegate.
  list->setDelegate(std::make_shared<WTCancellationDelegate>());
  ASSERT_TRUE(driver.tap(*second->cancelButton));
  list->setDelegate(nullptr);
  ASSERT_TRUE(driver.tap(*second->cancelButton));
  // The count is still the one entry from the first tap, so neither of the later taps reached the
  // old delegate.
  EXPECT_EQ(cancellations->names.size(), 1u);
}

// Covers both branches of the class templates: the entrust classes belong to the position list
// family and are made through its make functions, while WTCancellationCell goes through its own.
TEST_F(WTCancellationListViewTest, APagesOwnRowsAndHeaderTakeTheRecordsWithoutCancelReporting) {
  auto header = list->headerView();
  EXPECT_TRUE(std::dynamic_pointer_cast<WTCancellationHeaderView>(header));
  list->setHeaderViewClass<WTEntrustHeadView>();
  header = list->headerView();
  ASSERT_TRUE(std::dynamic_pointer_cast<WTEntrustHeadView>(header));
  EXPECT_EQ(header->frame(), (gfx::Rect{0, 0, 375, 30}));

  // Order rows of the position list family.
  list->setCellClass<WTEntrustCellView>();
  // The row class is set before the records, because the reload that setDatas causes is what makes
  // rows with it.
  list->setDatas(fnd::Value::array({fnd::Value::dictionary({{"1037", "华澄银行"}, {"1043", "已报"}})}));
  auto entrust = std::dynamic_pointer_cast<WTEntrustCellView>(row(0));
  ASSERT_TRUE(entrust);
  EXPECT_EQ(entrust->_EntrustNameLabel->text(), "华澄银行");
  EXPECT_EQ(list->tableView()->rectForRowAtIndexPath(ui::IndexPath(0, 0)).height(), 50);

  // A cancellation row set as the page's class carries no delegate: its "撤单" reports nothing.
  auto fresh = WTCancellationListView::initWithFrame({0, 64, 375, 400});
  window->addSubview(fresh);
  // The page's delegate is set here on purpose: the empty names at the end then come from the row
  // having no delegate, not from the list having none.
  fresh->setDelegate(cancellations);
  fresh->setCellClass<WTCancellationCell>();
  fresh->setDatas(fnd::Value::array({record("江岳银行", "1")}));
  driver.runUntilIdle();
  // Asks this list's table directly, since the fixture's row() looks only at the first list.
  auto cell = std::dynamic_pointer_cast<WTCancellationCell>(fresh->tableView()->cellForRowAtIndexPath(ui::IndexPath(0, 0)));
  ASSERT_TRUE(cell);
  EXPECT_EQ(cell->_nameLabel->text(), "江岳银行");
  EXPECT_FALSE(cell->delegate());
  ASSERT_TRUE(driver.tap(*cell->cancelButton));
  EXPECT_TRUE(cancellations->names.empty());
}

// Twelve rows make 30 + 12 × 50 = 630 of content in a table 400 high, which leaves 230 to scroll
// before a pull can go past the last row.
TEST_F(WTCancellationListViewTest, PullingUpPastTheLastRowAsksThePageForMore) {
  auto loadMore = std::make_shared<LoadMore>();
  list->tableView()->setRefreshTableViewDelegate(loadMore);
  list->setDatas(records(12));
  driver.runUntilIdle();
  // Only the load-more footer, with the lottery lists' up arrow.
  const auto& control = list->tableView()->scrollControl();
  EXPECT_FALSE(control->refreshHeader());
  ASSERT_TRUE(control->refreshFooter());
  auto arrow = std::dynamic_pointer_cast<ui::ImageView>(
      control->refreshFooter()->headerView()->viewWithTag(CMScrollRefreshControl::kArrowImageTag));
  ASSERT_TRUE(arrow);
  const gfx::Image up = YRKLTSportsLotteryImageCache::sharedImageCache().bundleImageWithName("refresh_up@2x.png");
  // Without this check two null images might compare as equal and hide a missing picture.
  ASSERT_FALSE(up.isNull());
  EXPECT_TRUE(gfx::test::compareImages(arrow->image(), up).matches);
  // Pulling down refreshes nothing: the list has no pull-down header.
  ASSERT_TRUE(driver.drag(*list->tableView(), 0, 200));
  driver.advance(2);
  EXPECT_TRUE(loadMore->pulls.empty());
  // A negative distance drags upwards. Each drag of 340 is longer than the 230 there is to scroll,
  // and time moves on in between so that the movement can settle. The two drags together must give
  // one pull, not one each.
  ASSERT_TRUE(driver.drag(*list->tableView(), 0, -340));
  driver.advance(2);
  ASSERT_TRUE(driver.drag(*list->tableView(), 0, -340));
  driver.advance(2);
  ASSERT_EQ(loadMore->pulls.size(), 1u);
  // rfind with start 0 can match only at the beginning, so this is a prefix test. It proves load
  // type true and leaves the row number open, which the failure message prints.
  EXPECT_EQ(loadMore->pulls[0].rfind("more after ", 0), 0u) << loadMore->pulls[0];
}

// Needs no window or screen setup, since both headers are built for a given frame 375 wide. With d
// = 83.75 the list header's columns start at 35, 118.75, 202.5 and 286.25, those of the position
// list's header at 20, 103.75, 187.5 and 271.25.
TEST(WTCancellationHeadersTest, ColumnsOfTheListHeaderAndOfThePositionListsHeader) {
  struct Column {
    std::string text;
    double x;
    gfx::TextAlignment alignment;
  };
  // Collects labels in subview order and skips other views, so the headers must add their labels
  // from left to right, but may hold a line or a background as well.
  auto columns = [](const ui::View& header) {
    std::vector<Column> found;
    for (const auto& view : header.subviews())
      if (auto l = std::dynamic_pointer_cast<ui::Label>(view)) found.push_back({l->text(), l->frame().x(), l->textAlignment()});
    return found;
  };
  const double d = (375 - 40) / 4.0;
  using A = gfx::TextAlignment;
  const std::vector<Column> list = {
      {"委托时间", 35, A::Left}, {"价格/状态", 35 + d, A::Right}, {"委托/成交", 35 + 2 * d, A::Right}, {"操作", 35 + 3 * d, A::Center}};
  const std::vector<Column> positions = {
      {"委托时间", 20, A::Left}, {"价格/状态", 20 + d, A::Right}, {"委托/成交", 20 + 2 * d, A::Right}, {"操作", 20 + 3 * d, A::Right}};
  auto header = WTCancellationHeaderView::initWithFrame({0, 0, 375, 30});
  auto withdrawals = WTPositionHeaderView::make<WTWithdranalsHeadView>({0, 0, 375, 30});
  // The two headers have different classes, so the loop works on plain View pointers; header and
  // withdrawals keep the views alive meanwhile.
  for (const auto& [view, want] : {std::pair<ui::View*, const std::vector<Column>*>{header.get(), &list},
                                   std::pair<ui::View*, const std::vector<Column>*>{withdrawals.get(), &positions}}) {
    const auto got = columns(*view);
    // Stops here on a wrong count, as the loop below indexes want by the positions of got.
    ASSERT_EQ(got.size(), want->size());
    for (size_t i = 0; i < got.size(); ++i) {
      SCOPED_TRACE((*want)[i].text);
      EXPECT_EQ(got[i].text, (*want)[i].text);
      EXPECT_DOUBLE_EQ(got[i].x, (*want)[i].x);
      EXPECT_EQ(got[i].alignment, (*want)[i].alignment);
    }
  }
  EXPECT_EQ(withdrawals->backgroundColor(), gfx::Color::white());
}

}  // namespace WTCancellationListView_test
}  // namespace yrk
