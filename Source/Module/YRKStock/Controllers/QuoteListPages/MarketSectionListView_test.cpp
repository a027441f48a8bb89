// The sectioned overview base and its rows: empty sections, sections filled from reply records,
// the stock row's badges on reused cells, the plate row's leader box, taps (stock page, plate
// list, index board), the pull-down refresh on the virtual clock, and the index board line.

#include "MarketSectionListView.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Foundation/Clock.h"
#include "Graphics/TextLayout.h"
#include "YRKListItemColor.h"
#include "CMMatrixCellView.h"
#include "TestSupport/SourcePath.h"
#include "UIKit/NavigationController.h"
#include "UIKit/Screen.h"
#include "UIKit/UITest.h"
#include "UIScrollView+LoadingFunc.h"
#include "YRKImageCache.h"
#include "YRKProjectContext.h"
#include "YRKQuoteMarketFactory.h"
#include "YRKStockPageEntry.h"
#include "testing/SectionListTestSupport.h"

namespace yrk {
namespace MarketSectionListView_test {

using Items = MarketSectionListView::Items;


// Callers vary only the leader's change; its name and price are fixed, so differences between
// plate rows in the colour test come from that one number.
std::shared_ptr<YRKPlateItemInfo> plate(const std::string& code, const std::string& name, int32_t leaderChange) {
  auto item = std::make_shared<YRKPlateItemInfo>();
  item->setCode(code);
  item->setName(name);
  item->setDecimal(2);
  item->setChengfenName("领涨股");
  item->setChengfenBit(2);
  item->setChengfenNewPrice(1000);
  item->setChengfenZF(leaderChange);
  return item;
}

// An overview that files each record's rows into the section named by its tag.
class TaggedOverview : public MarketSectionListView {
 public:
  using MarketSectionListView::MarketSectionListView;
  // An empty array files nothing in the loop, so the pull-down test, which passes one, exercises
  // just the base class's part and the reload.
  void updateMarketData(const fnd::Value& records) override {
    MarketSectionListView::updateMarketData(records);
    for (const auto& record : records.items()) {
      // The tag is used directly as the section index. A section that no record names is not
      // touched and keeps what it had.
      setMarketData(record.intFor("reqTag"), itemsOfValue(record["data"]));
    }
    // Reloading once after the loop lets the table count its rows when all the records are filed.
    marketListView()->reloadData();
  }
  void moreAction(ui::Button& button) override { moreSections.push_back(button.tag()); }
  // Section 1 is the exception so that the header test meets both forms, with and without the
  // button.
  bool isSectionHasMore(int64_t section) const override { return section != 1; }
  std::vector<int64_t> moreSections;
};

// Derives from fnd::Object as well as the delegate interface because the view takes its owner as a
// weak pointer to fnd::Object.
class PullOwner : public fnd::Object, public MarketSectionListViewDelegate {
 public:
  void marketPullDownRefresh() override { ++pulls; }
  int pulls = 0;
};

class RecordingContainer : public YRKTrendContainerInterface {
 public:
  // Keeps just the latest call; how often the stock page was opened is counted in the fixture's
  // sources instead.
  void resetWithStockListCurrentCode(const Items& items, const std::string& code) override {
    list = items;
    current = code;
  }
  Items list;
  std::string current;
};

class NavigationShell : public YRKProjectShell {
 public:
  std::shared_ptr<ui::NavigationController> navigationViewController(int32_t) const override { return nav; }
  // Starts with one root controller, so a stack size other than 1 tells a test that a page was
  // pushed.
  std::shared_ptr<ui::NavigationController> nav =
      std::make_shared<ui::NavigationController>(std::make_shared<ui::ViewController>());
};

// Builds a reply record in the form TaggedOverview reads: reqTag picks the section and data holds
// the rows. The reqType is the same for all records and is not looked at by the override.
fnd::Value record(int64_t tag, const Items& rows) {
  auto data = fnd::Value::array();
  for (const auto& row : rows) data.append(fnd::Value(std::static_pointer_cast<fnd::Object>(row)));
  return fnd::Value::dictionary({{"reqType", 2955}, {"reqTag", tag}, {"data", data}});
}

class SectionListTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ui::Screen::setMetrics({320, 568}, 1);
    YRKImageCache::sharedInstance().setResourcePath((quillon::test::sourceRoot() / "Resources").string());
    YRKProjectContext::sharedInstance().setShell(shell);
    registerQuoteListRoutes();
    // The maker captures the fixture by pointer, so TearDown has to remove it before the fixture
    // is destroyed. Each call logs its source, which makes an empty list mean that no stock page
    // was opened.
    YRKTrendManager::setContainerMaker([this](int32_t source) {
      sources.push_back(source);
      return container;
    });
    owner = std::make_shared<PullOwner>();
    view = CMView::create<TaggedOverview>(gfx::Rect{0, 0, 320, 500}, owner);
    // The titles decide the number of sections, here three. They are set after the view was
    // created, hence the reload that follows.
    view->sectionTitleList() = {"涨幅榜", "跌幅榜", "换手率"};
    view->marketListView()->reloadData();
    window.addSubview(view);
  }
  // The maker, routes and shell are process-wide and would otherwise reach the next test. Work
  // still queued is run last, while the view, owner and window exist.
  void TearDown() override {
    YRKTrendManager::setContainerMaker(nullptr);
    YRKQuoteListRoutes::setShared(nullptr);
    YRKProjectContext::sharedInstance().setShell(nullptr);
    driver.runUntilIdle();
  }

  ui::TableView& table() { return *view->marketListView(); }

  // Declared first, so it is constructed before the driver and views and destroyed after them:
  // everything in the fixture lives on virtual time.
  fnd::ScopedVirtualClock clock;
  ui::test::Driver driver;
  ui::View window{gfx::Rect{0, 0, 320, 500}};
  std::shared_ptr<NavigationShell> shell = std::make_shared<NavigationShell>();
  std::shared_ptr<RecordingContainer> container = std::make_shared<RecordingContainer>();
  std::vector<int32_t> sources;
  // The fixture holds the strong reference that keeps the owner alive for the view's weak one.
  std::shared_ptr<PullOwner> owner;
  std::shared_ptr<TaggedOverview> view;
};

TEST_F(SectionListTest, EmptySectionsShowSixBlankRowsUnderTitledHeaders) {
  ASSERT_EQ(table().numberOfSections(), 3);
  for (int64_t s = 0; s < 3; ++s) EXPECT_EQ(table().numberOfRowsInSection(s), 6);
  EXPECT_DOUBLE_EQ(MarketSectionListView::headerHeight(), 30);
  auto header = view->viewForHeaderInSection(table(), 0);
  EXPECT_EQ(header->tag(), 0);
  // The title is the header's first subview and the button its last. In section 1 the title is the
  // sole subview, so there front and back would be the same label.
  auto title = std::dynamic_pointer_cast<ui::Label>(header->subviews().front());
  ASSERT_NE(title, nullptr);
  EXPECT_EQ(title->text(), "涨幅榜");
  auto more = std::dynamic_pointer_cast<ui::Button>(header->subviews().back());
  ASSERT_NE(more, nullptr);
  // The button starts at 267 and is 60 wide, so it ends at 327, 7 points beyond the right edge of
  // the 320-point view.
  EXPECT_EQ(more->frame(), (gfx::Rect{320 - 53, 0, 60, 30}));
  EXPECT_EQ(view->viewForHeaderInSection(table(), 1)->subviewCount(), 1u) << "section 1 has no 'more' button";
  // With three titles, index 7 is out of range and must give an empty string.
  EXPECT_EQ(view->titleInSection(7), "");

  auto cell = std::dynamic_pointer_cast<CMStockListViewCell>(view->cellForRowAtIndexPath(table(), {0, 2}));
  ASSERT_NE(cell, nullptr);
  EXPECT_EQ(cell->nameLabel()->text(), "");
  view->didSelectRowAtIndexPath(table(), {0, 2});
  EXPECT_TRUE(sources.empty()) << "a blank row opens nothing";
}

TEST_F(SectionListTest, RecordsFillSectionsAndTheMoreButtonNamesItsSection) {
  view->updateMarketData(fnd::Value::array({record(0, {test::stockRow("SH600000", "浦发银行"), test::stockRow("SZ000001", "平安银行")}),
                                            record(2, {test::stockRow("SH601318", "中国平安", 1100, 1200)})}));
  EXPECT_EQ(table().numberOfRowsInSection(0), 2);
  EXPECT_EQ(table().numberOfRowsInSection(1), 6) << "a section without a record keeps its blank rows";
  EXPECT_EQ(table().numberOfRowsInSection(2), 1);
  auto cell = std::dynamic_pointer_cast<CMStockListViewCell>(view->cellForRowAtIndexPath(table(), {2, 0}));
  EXPECT_EQ(cell->nameLabel()->text(), "中国平安");
  EXPECT_EQ(cell->priceLabel()->text(), "11.00");
  // From the row's 1100 and 1200: (1100 - 1200) / 1200 = -0.0833, shown as -8.33% in the fall
  // colour.
  EXPECT_EQ(cell->zfLabel()->text(), "-8.33%");
  EXPECT_EQ(cell->zfLabel()->textColor(), YRKListItemColor::theme(YRKListItemColor::kFall).color());

  auto header = view->viewForHeaderInSection(table(), 2);
  auto more = std::dynamic_pointer_cast<ui::Button>(header->subviews().back());
  ASSERT_NE(more, nullptr);
  more->sendActionsForControlEvents(ui::ControlEvents::TouchUpInside);
  EXPECT_EQ(view->moreSections, std::vector<int64_t>{2});

  view->cleanRecreatedData();
  // The count is asked of the view itself, so the check does not depend on the table having
  // reloaded after the cleaning.
  EXPECT_EQ(view->numberOfRowsInSection(table(), 0), 6);
}

TEST_F(SectionListTest, StockRowBadgesAndAReusedCellLosesThem) {
  auto item = test::stockRow("SH600000", "浦发银行");
  item->setNoteCount(2);
  item->setLending(1);
  CMStockListViewCell cell;
  cell.setFrame({0, 0, 320, 49});
  view->UpdateCellByStockData(item, cell);
  // The side of the square badge follows its font. At 9 points s would be 12 and x would be 3, so
  // the right edge stays at 15 whatever the size.
  const double s = cell.lendingLabel()->font().pointSize() + 3;
  EXPECT_EQ(cell.lendingLabel()->text(), "R");
  EXPECT_DOUBLE_EQ(cell.lendingLabel()->frame().x(), 15 - s) << "the badge sits left of the name";
  EXPECT_EQ(cell.lendingLabel()->layer()->borderWidth(), 1);
  EXPECT_EQ(cell.mineLabel()->text(), "*");
  // The star's place depends on the name's length, so the name must be measured in the label's own
  // font.
  const double nameWidth = gfx::measureText("浦发银行", cell.nameLabel()->font()).width;
  EXPECT_DOUBLE_EQ(cell.mineLabel()->frame().x(), nameWidth + 20);
  EXPECT_EQ(cell.priceLabel()->frame(), (gfx::Rect{100, 10, 90, 30}));

  // Reuse: rows scrolled off give their cells to rows further down, which show no stale badge.
  Items rows(30, test::stockRow("SZ000001", "平安银行"));
  // The 30 entries share one plain item; replacing the first leaves row 0 as the only row with
  // badges.
  rows[0] = item;
  view->updateMarketData(fnd::Value::array({record(0, rows)}));
  table().layoutIfNeeded();
  ASSERT_EQ(std::dynamic_pointer_cast<CMStockListViewCell>(table().cellForRowAtIndexPath({0, 0}))->mineLabel()->text(), "*");
  // The offset must take row 0 off screen yet stay within section 0, since blank rows of section 1
  // would fail the name check. With rows of 49 points the section ends at 30 + 30 * 49 = 1500, and
  // a 500-point view reaches 1400.
  table().setContentOffset({0, 900});
  table().layoutIfNeeded();
  auto visible = table().visibleCells();
  ASSERT_FALSE(visible.empty());
  for (const auto& shown : visible) {
    auto reused = std::dynamic_pointer_cast<CMStockListViewCell>(shown);
    ASSERT_NE(reused, nullptr);
    EXPECT_EQ(reused->nameLabel()->text(), "平安银行");
    EXPECT_EQ(reused->lendingLabel()->text(), "");
    // The border is checked apart from the text: an empty label with a border would still draw its
    // frame.
    EXPECT_EQ(reused->lendingLabel()->layer()->borderWidth(), 0);
    EXPECT_EQ(reused->mineLabel()->text(), "");
  }
}

TEST_F(SectionListTest, PlateRowLeaderBoxFollowsTheLeaderAndSurvivesHighlighting) {
  // A gain, a loss and no change must each select their own theme colour.
  struct Case {
    int32_t change;
    uint64_t colourID;
  } cases[] = {{250, 351}, {-130, 352}, {0, 15}};
  for (const auto& c : cases) {
    // A new cell for each case, so no colour can be left over from the case before.
    HSPlantListViewCell cell;
    cell.setFrame({0, 0, 320, 49});
    view->setPlateTableCell({plate("BK0001", "银行", c.change)}, {0, 0}, cell);
    EXPECT_EQ(cell.codeName()->text(), "银行");
    EXPECT_EQ(cell.plantName()->text(), "领涨股");
    EXPECT_EQ(cell.plateLeaderBGView()->backgroundColor(), matrixThemeColor(c.colourID)) << c.change;
    const auto before = cell.plateLeaderBGView()->backgroundColor();
    cell.setHighlighted(true, false);
    cell.setSelected(true, false);
    EXPECT_EQ(cell.plateLeaderBGView()->backgroundColor(), before);
  }
  // An item of the wrong type must leave the cell empty rather than be read as a plate.
  HSPlantListViewCell notPlate;
  view->setPlateTableCell({test::stockRow("SH600000", "浦发银行")}, {0, 0}, notPlate);
  EXPECT_EQ(notPlate.codeName()->text(), "") << "a stock item in a plate row fills nothing";
}

TEST_F(SectionListTest, TapsOpenTheStockPageOrThePlateList) {
  const Items rows = {test::stockRow("SH600000", "浦发银行"), test::stockRow("SZ000001", "平安银行")};
  view->updateMarketData(fnd::Value::array({record(0, rows), record(1, {plate("BK0475", "银行", 10)})}));
  view->didSelectRowAtIndexPath(table(), {0, 1});
  EXPECT_EQ(sources, std::vector<int32_t>{1});
  EXPECT_EQ(container->current, "SZ000001");
  EXPECT_EQ(container->list.size(), 2u) << "the whole section pages through";

  view->didSelectRowAtIndexPath(table(), {1, 0});
  EXPECT_EQ(sources.size(), 1u) << "a plate row does not open the stock page";
  EXPECT_NE(shell->nav->viewControllers().size(), 1u) << "the plate's list was pushed";
}

TEST_F(SectionListTest, PullDownAsksTheOwnerAndEndsAtTheRepliesOrAfterTwoSeconds) {
  view->addPullRefresh();
  UIScrollView_LoadingFunc::beginRefresh(table());
  driver.advance(0.5);
  EXPECT_EQ(owner->pulls, 1);
  EXPECT_TRUE(view->isPullRefreshing());
  view->updateMarketData(fnd::Value::array());
  EXPECT_FALSE(view->isPullRefreshing()) << "the replies end the pull";

  UIScrollView_LoadingFunc::beginRefresh(table());
  driver.advance(0.5);
  EXPECT_EQ(owner->pulls, 2);
  // The second pull is now 1.8 seconds old and the first began 2.3 seconds ago, so this also shows
  // that the first pull's time limit does not end the second. The next step brings the second to
  // 2.1 seconds, past its own limit.
  driver.advance(1.3);
  EXPECT_TRUE(view->isPullRefreshing());
  driver.advance(0.3);
  EXPECT_FALSE(view->isPullRefreshing()) << "no reply: the pull ends after 2 seconds";

  auto orphan = CMView::create<TaggedOverview>(gfx::Rect{0, 0, 320, 500}, std::weak_ptr<fnd::Object>());
  orphan->addPullRefresh();
  UIScrollView_LoadingFunc::beginRefresh(*orphan->marketListView());
  driver.advance(0.5);
  EXPECT_FALSE(orphan->isPullRefreshing()) << "without an owner the pull asks nothing";
}

TEST_F(SectionListTest, ScrollToTopOnlyWhenScrolledMoreThanOnePoint) {
  view->updateMarketData(fnd::Value::array({record(0, Items(20, test::stockRow("SH600000", "浦发银行")))}));
  table().layoutIfNeeded();
  // Exactly one point is the boundary: it does not count as scrolled, and the offset must still be
  // 1 once everything queued has run.
  table().setContentOffset({0, 1});
  view->scrollToTop(true);
  driver.runUntilIdle();
  EXPECT_EQ(table().contentOffset().y, 1);
  table().setContentOffset({0, 200});
  view->scrollToTop(true);
  // The scroll is animated, so virtual time has to pass before the offset reaches 0.
  driver.advance(1);
  EXPECT_EQ(table().contentOffset().y, 0);
}

// ---- index board line ----

class BoardTaps : public CMStockBoardDelegate {
 public:
  void stockBoardClicked(CMStockBoard& board) override { codes.push_back(board.code()); }
  std::vector<std::string> codes;
};

TEST_F(SectionListTest, IndexBoardLinesShowThreeItemsPerRow) {
  Items seven;
  for (int i = 0; i < 7; ++i) seven.push_back(test::stockRow("SH00000" + std::to_string(i), "指数" + std::to_string(i)));
  auto taps = std::make_shared<BoardTaps>();
  // Row r starts at item 3 * r: row 1 shows items 3 to 5, row 2 the one left over, and row 3 would
  // start at 9, past the seven, so it is empty. The tag is the section times 10000, whatever the
  // row. No path acts as section 0, row 0. A single board still has one separator, a full row two.
  struct Case {
    std::optional<ui::IndexPath> path;
    std::vector<std::string> codes;
    size_t separators;
    int64_t tag;
  } cases[] = {
      {ui::IndexPath{2, 1}, {"SH000003", "SH000004", "SH000005"}, 2, 20000},
      {ui::IndexPath{2, 2}, {"SH000006"}, 1, 20000},
      {ui::IndexPath{0, 3}, {}, 0, 0},
      {std::nullopt, {"SH000000", "SH000001", "SH000002"}, 2, 0},
  };
  for (const auto& c : cases) {
    IndexBoardLineView line({0, 0, 300, 86}, seven, c.path, taps);
    std::vector<std::string> codes;
    for (const auto& board : line.boards()) {
      codes.push_back(board->code());
      EXPECT_EQ(board->tag(), c.tag);
    }
    EXPECT_EQ(codes, c.codes);
    EXPECT_EQ(line.separators().size(), c.separators);
    // The row past the end has neither boards nor separators, so indexing them would be out of
    // range.
    if (!line.boards().empty()) {
      EXPECT_DOUBLE_EQ(line.boards()[0]->frame().x(), 8);
      // Three columns share the 300 points, so the first separator is at 100.
      EXPECT_DOUBLE_EQ(line.separators()[0]->frame().x(), 100);
    }
  }
  // Here the view itself is the delegate. The line's section 0 must match the record's tag, as the
  // view opens the stock page from its own rows: the container gets seven items although the line
  // shows three.
  IndexBoardLineView line({0, 0, 300, 86}, seven, ui::IndexPath{0, 0}, view);
  view->updateMarketData(fnd::Value::array({record(0, seven)}));
  // The board's tap reaches its delegate (the tap itself: SmallQuoteViews_test).
  ASSERT_TRUE(line.boards()[1]->delegate());
  line.boards()[1]->delegate()->stockBoardClicked(*line.boards()[1]);
  EXPECT_EQ(container->current, "SH000001");
  EXPECT_EQ(container->list.size(), 7u) << "the board's section pages through";
}

}  // namespace MarketSectionListView_test
}  // namespace yrk
