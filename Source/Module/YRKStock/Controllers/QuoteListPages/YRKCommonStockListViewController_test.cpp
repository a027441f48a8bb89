// The common stock list page against the simulated exchange on loopback (dispatch server, data
// manager, market channel, message centre), with a universe of some 2,000 A shares: the first
// load asks for 30 rows, scrolling pages 20 rows ahead of the visible ones, a stop far down asks
// for the rows around it, the timer refreshes on the virtual clock only while the page is on
// screen, header taps sort on the server (or locally for a code list), and a row tap opens the
// stock page entry with the list.

#include "YRKCommonStockListViewController.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "DLCommonFunc.h"
#include "Foundation/Device.h"
#include "Foundation/NotificationCenter.h"
#include "MarketDataCenterTestSupport.h"
#include "SimExchange.h"
#include "SimExchangeLists.h"
#include "UIKit/EventDispatch.h"
#include "UIKit/NavigationController.h"
#include "UIKit/Screen.h"
#include "UIKit/UITest.h"
#include "UIKit/Window.h"
#include "YRKAppContext.h"
#include "YRKCommonRequestModule.h"
#include "YRKListReplyClasses.h"
#include "YRKProjectContext.h"
#include "UIScrollView+LoadingFunc.h"
#include "YRKStockPageEntry.h"
#include "YRKUIThemeManger.h"
#include "subType103Item.h"
#include "testing/QuoteListPageTestFixture.h"

namespace yrk {
namespace YRKCommonStockListViewController_test {

using quillon::peers::SimExchange;
using quillon::peers::SimExchangeLists;

constexpr int32_t kExtraShares = 2000;
constexpr int64_t kField145 = 145;

struct Request {
  bool reload = false;
  int64_t pos = 0;
  int64_t count = 0;
  int32_t sortField = 0;
  int16_t direction = 0;
  bool codes = false;
};

// The page with the requests it sends recorded (what it asks, before the module sends it).
class RecordingListPage : public YRKCommonStockListViewController {
 public:
  RecordingListPage(uint16_t listType, int64_t fieldType) : YRKCommonStockListViewController(listType, fieldType) {}
  void refreshStockList(bool reload) override {
    Request r;
    r.reload = reload;
    r.codes = !codeList().empty();
    r.pos = requestPos(reload);
    r.count = r.codes ? int64_t(codeList().size()) : requestCount(reload);
    r.sortField = sortField();
    r.direction = sortDirection();
    requests.push_back(r);
    ++sent;
    YRKCommonStockListViewController::refreshStockList(reload);
  }
  // What pages with their own rows call when their data arrives.
  void showRows(std::vector<std::shared_ptr<YRKStockListItem>> rows, bool reset) {
    const int64_t n = int64_t(rows.size());
    showSortedRows(std::move(rows), n, reset);
  }
  std::vector<Request> requests;
  void quoteDataModuleDidListItemsUpdatedMaxCount(YRKQuoteDataModule& module, const YRKQuoteListItemCache& listItems,
                                                  int64_t maxCount) override {
    ++replies;
    YRKCommonStockListViewController::quoteDataModuleDidListItemsUpdatedMaxCount(module, listItems, maxCount);
  }
  int sent = 0;
  int replies = 0;
};

class CommonStockListPageTest : public test::QuoteListPageTest {
 protected:
  CommonStockListPageTest() : QuoteListPageTest(kExtraShares) {}
  void TearDown() override {
    page.reset();
    QuoteListPageTest::TearDown();
  }

  // Shows a page of list type 0 sorted by rise (descending) with the type-1 columns.
  void showPage(std::vector<std::string> codes = {}, uint16_t listType = 0, int32_t sortField = 1,
                bool subList = false) {
    page = CMViewController::create<RecordingListPage>(listType, kField145);
    page->setSortField(sortField);
    page->setSubList(subList);
    page->setCodeList(std::move(codes));
    showInNavigation(page);
    ASSERT_TRUE(page->stockList());
  }

  std::vector<std::string> exchangeCodes(int8_t sortField, int8_t sortType, int16_t begin, int16_t count) const {
    SimExchangeLists::Query q;
    q.listId = 0;
    q.mask = uint32_t(kField145);
    q.sortField = sortField;
    q.sortType = sortType;
    q.beginPos = begin;
    q.reqCount = count;
    return SimExchangeLists::pageCodes(*exchange, q, at);
  }
  // The codes the page holds at positions [begin, begin + count); "" where it holds none.
  std::vector<std::string> pageCodes(uint64_t begin, uint64_t count) const {
    std::vector<std::string> out;
    for (uint64_t k = begin; k < begin + count; ++k) {
      auto it = page->stockListItems().find(k);
      out.push_back(it == page->stockListItems().end() ? std::string() : it->second->code());
    }
    return out;
  }
  // The exchange computes a 2,000-row list for each page asked; under the sanitizers that takes
  // long, so the waits are generous (they end as soon as the rows are there).
  static constexpr double kReplyWait = 180;
  bool waitForRows(uint64_t key) {
    return test::waitUntil([&] { return page->stockListItems().count(key) > 0; }, kReplyWait);
  }
  bool settleReplies() {
    return test::waitUntil([&] { return fnd::DispatchQueue::allIdle() && page->realService()->observer(); },
                           kReplyWait) &&
           driver.runUntilIdle();
  }
  // The end of a deceleration as the table reports it (the table comes to rest first).
  void endDecelerating() {
    auto rows = page->stockList()->contentTable();
    rows->delegate()->scrollViewDidEndDecelerating(*rows);
  }
  // Drags the rows down in steps of `step` points until the offset reaches `to`.
  void scrollRowsTo(double to, double step) {
    auto table = page->stockList();
    for (double y = table->ofsY() + step; y <= to; y += step) table->setOfsY(y);
  }

  std::shared_ptr<RecordingListPage> page;
};

TEST_F(CommonStockListPageTest, PagesTwentyRowsAroundTheVisibleOnesThroughALongList) {
  showPage();
  ASSERT_TRUE(waitForRows(29));
  ASSERT_EQ(page->requests.size(), 1u);
  EXPECT_TRUE(page->requests[0].reload);
  EXPECT_EQ(page->requests[0].pos, 0);
  EXPECT_EQ(page->requests[0].count, 30);
  const int64_t total = int64_t(exchangeCodes(1, 0, 0, 32767).size());
  ASSERT_GT(total, 2000);
  EXPECT_EQ(page->stockList()->maxRowCount(), total);
  EXPECT_EQ(pageCodes(0, 30), exchangeCodes(1, 0, 0, 30));

  // A moderate drag: each page of 20 is asked ahead of the rows coming into view.
  page->requests.clear();
  scrollRowsTo(50.0 * 200, 40);
  ASSERT_GE(page->requests.size(), 9u);
  for (size_t i = 0; i < page->requests.size(); ++i) {
    EXPECT_FALSE(page->requests[i].reload);
    EXPECT_EQ(page->requests[i].pos, 30 + 20 * int64_t(i)) << i;
    EXPECT_EQ(page->requests[i].count, 20);
  }
  // Every page answered, whichever came first.
  ASSERT_TRUE(test::waitUntil(
      [&] {
        const auto codes = pageCodes(30, 180);
        return std::find(codes.begin(), codes.end(), std::string()) == codes.end();
      },
      kReplyWait));
  EXPECT_EQ(pageCodes(30, 180), exchangeCodes(1, 0, 30, 180));

  // A jump far down (no pre-load), then the scroll stops: the 20 rows from 5 above the first
  // visible one.
  page->requests.clear();
  auto table = page->stockList();
  table->setOfsY(50.0 * 1500 + 35);
  EXPECT_TRUE(page->requests.empty()) << "a jump of 200 points or more does not pre-load";
  const int64_t row = table->currentRowPosition();
  endDecelerating();
  ASSERT_EQ(page->requests.size(), 1u);
  EXPECT_EQ(page->requests[0].pos, row - 5);
  EXPECT_EQ(page->requests[0].count, 20);
  ASSERT_TRUE(waitForRows(uint64_t(row + 14)));
  EXPECT_EQ(pageCodes(uint64_t(row - 5), 20), exchangeCodes(1, 0, int16_t(row - 5), 20));
  EXPECT_EQ(pageCodes(0, 30), exchangeCodes(1, 0, 0, 30)) << "rows outside the page stay";

  // Without pre-loading: a stop within 2 rows of the last fetch asks for nothing (once no shown
  // row owes one), 3 rows from it asks for the 20 rows from 5 above the first visible one.
  page->realService()->fetch2955ItemsWithListTypeFieldTypeSortFieldSortDirectionBeginPosReqCount(
      0, uint16_t(kField145), 1, false, int16_t(row - 40), 80);
  ASSERT_TRUE(waitForRows(uint64_t(row + 39)));
  ASSERT_TRUE(settleReplies());
  page->setEnablePreLoad(false);
  endDecelerating();  // what the placeholders shown before owed
  ASSERT_TRUE(settleReplies());
  const size_t sent = page->requests.size();
  EXPECT_FALSE(page->bNeedFetch());
  table->setOfsY(table->ofsY() - 100);
  endDecelerating();
  EXPECT_EQ(page->requests.size(), sent);
  table->setOfsY(table->ofsY() - 50);
  endDecelerating();
  ASSERT_EQ(page->requests.size(), sent + 1);
  EXPECT_EQ(page->requests.back().pos, table->currentRowPosition() - 5);
  table->setOfsY(35 + 50 * 2);
  endDecelerating();
  ASSERT_EQ(page->requests.size(), sent + 2);
  EXPECT_EQ(page->requests.back().pos, 0) << "never above the first row";
}

// The styles on their pages at 375 points: the five-minute list's four columns share the screen
// in quarters, header and rows alike.
TEST_F(CommonStockListPageTest, StylesOnTheirPagesAt375Points) {
  showInNavigation(std::make_shared<ui::ViewController>());
  auto fiveMinutes = open<YRKCommonStockListViewController>(15);
  ASSERT_TRUE(fiveMinutes && fiveMinutes->stockList());
  ASSERT_TRUE(test::waitUntil([&] { return fiveMinutes->stockListItems().count(5) > 0; }, kReplyWait));
  driver.runUntilIdle();
  const auto& headers = fiveMinutes->stockList()->columnHeaders();
  ASSERT_EQ(headers.size(), 4u);
  for (int64_t i = 0; i < 4; ++i) {
    auto h = headers.at(i);
    const gfx::Rect f = h->convertRectToView(h->bounds(), nullptr);
    EXPECT_NEAR(f.x(), 93.75 * double(i), 0.01) << i;
    EXPECT_NEAR(f.width(), 93.75, 0.01) << i;
  }
  auto row = fiveMinutes->stockList()->rowCellAt(2);
  ASSERT_TRUE(row);
  for (size_t i = 0; i < row->matrixCells().size(); ++i) {
    auto c = row->matrixCells()[i];
    const gfx::Rect f = c->convertRectToView(c->bounds(), nullptr);
    EXPECT_NEAR(f.width(), 93.75, 0.01) << i;
    EXPECT_NEAR(f.x(), 93.75 * double(c->idxCol()), 0.01) << i;
  }
}

TEST_F(CommonStockListPageTest, RefreshesOnTheTimerOnlyWhileOnScreen) {
  showPage();
  ASSERT_TRUE(waitForRows(29));
  ASSERT_TRUE(page->refreshTimer());
  page->requests.clear();

  driver.advance(14);
  EXPECT_TRUE(page->requests.empty());
  driver.advance(1.5);
  ASSERT_EQ(page->requests.size(), 1u);
  EXPECT_FALSE(page->requests[0].reload);
  EXPECT_EQ(page->requests[0].pos, 0);
  ASSERT_TRUE(settleReplies());

  // The bar's refresh button fetches the visible rows; the reply ends its spin.
  ASSERT_TRUE(test::waitUntil([&] { return page->replies == page->sent; }, kReplyWait));
  page->requests.clear();
  auto refresh = page->refreshBtn();
  ASSERT_TRUE(refresh);
  ASSERT_TRUE(driver.tap(*refresh));
  ASSERT_EQ(page->requests.size(), 1u);
  EXPECT_FALSE(page->requests[0].reload);
  EXPECT_FALSE(refresh->isEnabled()) << "spinning";
  ASSERT_TRUE(test::waitUntil([&] { return page->replies == page->sent; }, kReplyWait));
  driver.advance(0.6);
  EXPECT_TRUE(refresh->isEnabled()) << "the reply ended the spin before its 5 seconds";
  ASSERT_TRUE(settleReplies());

  // A row tap opens the stock page entry over the list: the list's timer stops, and neither a
  // tick nor a reconnection fetches while it is hidden.
  auto row = page->stockList()->rowCellAt(3);
  ASSERT_TRUE(row);
  ASSERT_TRUE(driver.tap(*row->matrixCells()[2]));
  driver.advance(1);
  auto container = std::dynamic_pointer_cast<YRKTrendContainerViewControllerStandIn>(shell->nav->topViewController());
  ASSERT_TRUE(container) << "the stock page entry is on top";
  EXPECT_EQ(container->currentCode(), page->stockListItems().at(3)->code());
  EXPECT_EQ(container->currentIndex(), 3);
  EXPECT_EQ(container->stockList().size(), page->stockListItems().size());
  EXPECT_FALSE(page->refreshTimer());
  page->requests.clear();
  driver.advance(40);
  fnd::NotificationCenter::defaultCenter().post(kDLDataManagementDidConnectToMarketServer);
  driver.runUntilIdle();
  EXPECT_TRUE(page->requests.empty());

  // Back on screen: it fetches the visible page again (no reload) and ticks again. (A reconnection
  // of the channel during the 40 seconds may add a second refresh.)
  shell->nav->popViewController(false);
  driver.runUntilIdle();
  ASSERT_FALSE(page->requests.empty());
  EXPECT_FALSE(page->requests[0].reload);
  EXPECT_TRUE(page->refreshTimer());
  // (The channel may itself have timed a request out and reconnected meanwhile: count from here.)
  const size_t before = page->requests.size();
  fnd::NotificationCenter::defaultCenter().post(kDLDataManagementDidConnectToMarketServer);
  driver.runUntilIdle();
  EXPECT_GT(page->requests.size(), before) << "a reconnection refreshes a visible page";

}

TEST_F(CommonStockListPageTest, HeaderTapSortsOnTheServerWithOneArrow) {
  showPage();
  ASSERT_TRUE(waitForRows(29));
  ASSERT_TRUE(settleReplies());
  auto& columns = page->columnItems();
  ASSERT_EQ(columns.size(), 9u);
  EXPECT_EQ(columns[2]->columnTitle(), "涨幅%↓") << "the page's sort column shows the arrow";

  // At 375 points: the table fills the page under the bar, the header row is 35 high, and every
  // header but the first carries a 1-point divider along its right edge, 7 below the top and 10
  // above the bottom.
  EXPECT_EQ(page->stockList()->frame(), page->view()->bounds());
  EXPECT_EQ(page->view()->bounds().width(), 375);
  for (const auto& [column, cell] : page->stockList()->columnHeaders()) {
    EXPECT_EQ(cell->frame().height(), 35) << column;
    EXPECT_EQ(cell->backgroundColor(), matrixThemeColor(205)) << column;
    // Half-point separators along the top and the bottom.
    std::vector<gfx::Rect> separators;
    for (const auto& layer : cell->layer()->sublayers())
      if (layer->frame().height() == 0.5) {
        separators.push_back(layer->frame());
        EXPECT_EQ(layer->backgroundColor(), matrixThemeColor(209)) << column;
      }
    const double w = cell->frame().width();
    EXPECT_EQ(separators, (std::vector<gfx::Rect>{{0, 0, w, 0.5}, {0, 34.5, w, 0.5}})) << column;
    std::vector<gfx::Rect> dividers;
    for (const auto& v : cell->subviews())
      if (!v->isHidden() && v->frame().width() == 1) dividers.push_back(v->frame());
    if (column == 0) {
      EXPECT_TRUE(dividers.empty());
      continue;
    }
    ASSERT_EQ(dividers.size(), 1u) << column;
    EXPECT_EQ(dividers[0], (gfx::Rect{cell->frame().width() - 1, 7, 1, 18})) << column;
  }

  auto header = page->stockList()->columnHeaders().at(1);  // "最新", sort field 4
  struct Step {
    int16_t direction;
    const char* title;
  };
  const Step steps[] = {{0, "最新↓"}, {1, "最新↑"}, {0, "最新↓"}};
  for (const Step& s : steps) {
    page->requests.clear();
    ASSERT_TRUE(driver.tap(*header));
    ASSERT_EQ(page->requests.size(), 1u);
    EXPECT_TRUE(page->requests[0].reload);
    EXPECT_EQ(page->requests[0].pos, 0);
    EXPECT_EQ(page->requests[0].sortField, 4);
    EXPECT_EQ(page->requests[0].direction, s.direction);
    EXPECT_EQ(columns[1]->columnTitle(), s.title);
    EXPECT_EQ(header->labelText(), s.title);
    EXPECT_EQ(columns[2]->columnTitle(), "涨幅%");
    ASSERT_TRUE(test::waitUntil([&] { return page->realService()->needReload() == false; }, kReplyWait));
    ASSERT_TRUE(settleReplies());
    EXPECT_EQ(pageCodes(0, 30), exchangeCodes(4, int8_t(s.direction), 0, 30));
  }
  // A column without a sort field ("涨跌") neither sorts nor moves the arrow.
  page->requests.clear();
  ASSERT_TRUE(driver.tap(*page->stockList()->columnHeaders().at(3)));
  EXPECT_TRUE(page->requests.empty());
  EXPECT_EQ(columns[1]->columnTitle(), "最新↓");
}

// Sorted by turnover (sort field 3, the seventh column, off screen at 375 points): the first
// appearance brings that column into view; a later one leaves the columns where the user put them.
TEST_F(CommonStockListPageTest, TheFirstAppearanceScrollsToTheSortColumnOnly) {
  showPage({}, 0, 3);
  driver.advance(1);
  auto scroll = page->stockList()->contentScroll();
  auto header = page->stockList()->columnHeaders().at(6);
  ASSERT_EQ(page->columnItems()[6]->sortField(), 3);
  const gfx::Rect shown = header->convertRectToView(header->bounds(), page->stockList().get());
  EXPECT_GT(scroll->contentOffset().x, 0);
  EXPECT_LE(shown.maxX(), 375) << "the sort column is on screen";
  EXPECT_GE(shown.x(), 0);

  ASSERT_TRUE(waitForRows(0));
  ASSERT_TRUE(settleReplies());
  scroll->setContentOffset({0, 0});
  page->handleStockListRowSelectedWithRowIndex(0);
  driver.advance(1);
  ASSERT_NE(shell->nav->topViewController(), page);
  shell->nav->popViewController(false);
  driver.advance(1);
  EXPECT_EQ(scroll->contentOffset().x, 0);
}

// The two oldest models do not page ahead; the larger screen model has taller rows.
TEST_F(CommonStockListPageTest, PreLoadingAndRowHeightFollowTheDeviceModel) {
  struct Case {
    const char* machine;
    bool preLoad;
    double rowHeight;
  };
  struct ResetDevice {
    ~ResetDevice() { fnd::Device::current().reset(); }
  } resetDevice;
  const Case cases[] = {
      {"iPhone3,1", false, 50}, {"iPhone4,1", false, 50}, {"iPhone7,1", true, 55}, {"iPhone7,2", true, 50}};
  for (const Case& c : cases) {
    fnd::Device::current().setProfile(fnd::DeviceProfile::forMachine(c.machine));
    auto plain = CMViewController::create<RecordingListPage>(0, kField145);
    plain->setEnablePreLoad(!c.preLoad);
    ASSERT_TRUE(plain->view());
    ASSERT_TRUE(plain->stockList());
    EXPECT_EQ(plain->enablePreLoad(), c.preLoad) << c.machine;
    EXPECT_EQ(plain->stockList()->defaultRowHeight(), c.rowHeight) << c.machine;
    EXPECT_EQ(plain->stockList()->headerRowHeight(), 35) << c.machine;
  }
}

TEST_F(CommonStockListPageTest, ACodeListShowsReplyOrderAndSortsLocally) {
  const std::vector<std::string> codes = {"SH600100", "SZ300500", "SH600601", "SZ000200", "SH610007"};
  showPage(codes, 107, 0);
  ASSERT_TRUE(waitForRows(4));
  ASSERT_TRUE(settleReplies());
  ASSERT_EQ(page->requests.size(), 1u);
  EXPECT_TRUE(page->requests[0].codes);
  EXPECT_EQ(pageCodes(0, 5), codes) << "without a sort field the rows keep the reply's order";
  page->requests.clear();
  ASSERT_TRUE(driver.tap(*page->stockList()->columnHeaders().at(1)));
  EXPECT_TRUE(page->requests.empty()) << "a code list sorts without a request";
  std::vector<std::shared_ptr<YRKStockListItem>> shown = page->stockListItemArray();
  ASSERT_EQ(shown.size(), codes.size());
  for (size_t i = 1; i < shown.size(); ++i) EXPECT_GE(shown[i - 1]->newprice(), shown[i]->newprice()) << i;
  ASSERT_TRUE(driver.tap(*page->stockList()->columnHeaders().at(1)));
  shown = page->stockListItemArray();
  for (size_t i = 1; i < shown.size(); ++i) EXPECT_LE(shown[i - 1]->newprice(), shown[i]->newprice()) << i;
}

// Emptied from far down the list (a switch of the list type does it before its reload): the
// empty table is at rest at its top, so the next tick fetches (also when that reload failed).
TEST_F(CommonStockListPageTest, AListEmptiedFromFarDownStillTicks) {
  showPage();
  ASSERT_TRUE(waitForRows(29));
  ASSERT_TRUE(settleReplies());
  auto table = page->stockList();
  table->setOfsY(50.0 * 300 + 35);
  endDecelerating();
  ASSERT_TRUE(settleReplies());
  page->clearStockList();
  EXPECT_EQ(table->maxRowCount(), 0);
  EXPECT_TRUE(page->stockListItems().empty());
  driver.runUntilIdle();
  // (A reply already on its way may fill the list again meanwhile; the table stays at rest.)
  EXPECT_EQ(table->ofsY(), 0);
  EXPECT_EQ(table->scrollingState(), 0) << "at rest at its top";
  page->requests.clear();
  driver.advance(15.5);
  // (A request the channel timed out meanwhile may add a refresh after a reconnection.)
  ASSERT_GE(page->requests.size(), 1u) << "the tick fetches";
  EXPECT_FALSE(page->requests[0].reload);
  EXPECT_EQ(page->requests[0].pos, 0);
}

// A code list long enough to scroll, a few rows down and at rest: a header tap jumps to the top
// and shows the rows in the new order at once, and the timer goes on refreshing the quotes.
TEST_F(CommonStockListPageTest, ACodeListSortedFromFurtherDownShowsTheNewOrderAndKeepsRefreshing) {
  const std::vector<std::string> codes = exchangeCodes(1, 0, 0, 40);
  ASSERT_EQ(codes.size(), 40u);
  showPage(codes, 107, 0);
  ASSERT_TRUE(waitForRows(39));
  ASSERT_TRUE(settleReplies());
  auto table = page->stockList();
  table->setOfsY(150);
  endDecelerating();
  ASSERT_TRUE(settleReplies());
  ASSERT_EQ(table->scrollingState(), 0);

  page->requests.clear();
  ASSERT_TRUE(driver.tap(*table->columnHeaders().at(1)));
  driver.runUntilIdle();
  EXPECT_TRUE(page->requests.empty());
  EXPECT_EQ(table->ofsY(), 0);
  for (int64_t r = 0; r < 10; ++r) {
    auto row = table->rowCellAt(r);
    ASSERT_TRUE(row) << r;
    EXPECT_EQ(row->matrixCells()[0]->stockNameText(), page->stockListItems().at(uint64_t(r))->name()) << r;
  }
  driver.advance(15.5);
  ASSERT_EQ(page->requests.size(), 1u) << "the next tick asks the quotes again";
  EXPECT_TRUE(page->requests[0].codes);
  ASSERT_TRUE(settleReplies());

  // Rows a page files itself, shown from the top in a new order, likewise.
  table->setOfsY(150);
  endDecelerating();
  ASSERT_TRUE(settleReplies());
  page->setSortField(4);
  page->setSortDirection(1);
  page->showRows(page->stockListItemArray(), true);
  driver.runUntilIdle();
  EXPECT_EQ(table->ofsY(), 0);
  EXPECT_EQ(table->scrollingState(), 0);
  for (int64_t r = 0; r < 10; ++r) {
    auto row = table->rowCellAt(r);
    ASSERT_TRUE(row) << r;
    EXPECT_EQ(row->matrixCells()[0]->stockNameText(), page->stockListItems().at(uint64_t(r))->name()) << r;
  }
}

// How often the user-operation statistics counted `funcId`.
int operationUses(int64_t funcId) {
  const fnd::Value list = YRKCommonRequestModule::sharedInstance().accountCommList();
  for (const fnd::Value& v : list.items())
    if (auto item = v.objectAs<subType103Item>(); item && item->funcId() == funcId && item->stkCode().empty())
      return item->usetimes();
  return 0;
}

TEST_F(CommonStockListPageTest, SwitchingTheListTypeResetsSortingAndCountsTheChoice) {
  page = CMViewController::create<RecordingListPage>(0, kField145);
  page->setSortField(1);
  page->setStockTypes({0, 101, 25});
  EXPECT_EQ(page->dropDownViewTitles(), (std::vector<std::string>{"沪深Ａ股", "沪深指数", "创业板"}));
  showInNavigation(page);
  ASSERT_TRUE(waitForRows(29));
  ASSERT_TRUE(settleReplies());
  EXPECT_EQ(page->firstColumn()->columnTitle(), "沪深Ａ股") << "the first column names the list shown";

  // The way a person switches: the title opens the list of types, a row chooses one.
  auto titleButton = ui::test::findPath(*page->customTitleView(), "Button");
  ASSERT_TRUE(titleButton);
  auto choose = [&](int64_t row) {
    EXPECT_TRUE(driver.tap(*titleButton));
    driver.advance(0.5);
    auto menu = page->dropDownTitleView();
    EXPECT_FALSE(menu->isHidden());
    auto scroll = ui::test::findPath(*menu, "ScrollView");
    EXPECT_TRUE(scroll && driver.tapAt(*scroll, {68, 44.0 * double(row) + 22}));
    driver.advance(0.5);
    EXPECT_TRUE(menu->isHidden()) << "the choice folds the list";
  };

  page->requests.clear();
  const int indexUses = operationUses(1297);
  choose(1);
  EXPECT_EQ(page->currentListType(), 101);
  EXPECT_TRUE(page->sortDisabled());
  EXPECT_EQ(page->firstColumn()->columnTitle(), "沪深指数");
  EXPECT_EQ(page->columnItems()[2]->columnTitle(), "涨幅%") << "sorting off drops the arrow";
  ASSERT_EQ(page->requests.size(), 1u);
  EXPECT_TRUE(page->requests[0].reload);
  EXPECT_EQ(operationUses(1297), indexUses + 1) << "the choice is counted";

  // Back to a sortable type after sorting ascending by another column: change % descending.
  page->setSortField(4);
  page->setSortDirection(1);
  choose(2);
  EXPECT_FALSE(page->sortDisabled());
  EXPECT_EQ(page->sortField(), 1);
  EXPECT_EQ(page->sortDirection(), 0);
  EXPECT_EQ(page->columnItems()[2]->columnTitle(), "涨幅%↓");
  EXPECT_EQ(page->requests.back().direction, 0) << "the request sorts as the arrow shows";

  // The same type again keeps the rows but reloads; an index outside the types does nothing.
  ASSERT_TRUE(waitForRows(10));
  ASSERT_TRUE(settleReplies());
  const size_t rows = page->stockListItems().size();
  page->requests.clear();
  choose(2);
  EXPECT_EQ(page->stockListItems().size(), rows);
  EXPECT_EQ(page->requests.size(), 1u);
  page->handleTitleViewItemSelectedAtIndex(7, "?");
  EXPECT_EQ(page->requests.size(), 1u);
}

// A sub-list switches its type through the first header cell: a tap opens the pop view of the
// types under it, a row chooses one and the cell names it with the drop-down mark.
TEST_F(CommonStockListPageTest, ASubListSwitchesThroughItsFirstHeaderCell) {
  page = CMViewController::create<RecordingListPage>(0, kField145);
  page->setSortField(1);
  page->setSubList(true);
  page->setStockTypes({0, 101, 25});
  showInNavigation(page);
  ASSERT_TRUE(waitForRows(29));
  ASSERT_TRUE(settleReplies());
  auto root = page->stockList()->rootCell();
  ASSERT_TRUE(root);
  ASSERT_TRUE(driver.tap(*root));
  driver.runUntilIdle();
  auto pop = std::dynamic_pointer_cast<KVTPopView>(window->viewWithTag(YRKCommonStockListViewController::kPopViewTag));
  ASSERT_TRUE(pop) << "the pop view of the list types";
  EXPECT_EQ(pop->popWidth(), 70);
  EXPECT_EQ(pop->rowHeight(), 40);
  EXPECT_EQ(pop->column(), 1);
  EXPECT_EQ(pop->row(), 3);
  EXPECT_EQ(pop->direction(), 2) << "opens below the cell";
  const gfx::Rect cell = root->convertRectToView(root->bounds(), nullptr);
  const gfx::Rect frame = pop->convertRectToView(pop->bounds(), nullptr);
  EXPECT_EQ(frame.width(), 70);
  EXPECT_EQ(frame.midX(), cell.midX()) << "centred under the cell";
  EXPECT_GE(frame.y(), cell.maxY());

  page->requests.clear();
  driver.runUntilIdle();
  std::shared_ptr<ui::View> item;
  for (const auto& v : pop->subviews())
    if (dynamic_cast<ui::Button*>(v.get()) && v->tag() == 2) item = v;
  ASSERT_TRUE(item);
  ASSERT_TRUE(driver.tap(*item));
  driver.runUntilIdle();
  EXPECT_EQ(page->currentListType(), 25);
  EXPECT_EQ(page->firstColumn()->columnTitle(), "创业板 ▾ ");
  EXPECT_EQ(root->labelText(), "创业板 ▾ ");
  ASSERT_EQ(page->requests.size(), 1u);
  EXPECT_TRUE(page->requests[0].reload);

  // Without the drop-down cell the first header does nothing.
  page->setHasDropDownCell(false);
  ASSERT_TRUE(driver.tap(*page->stockList()->rootCell()));
  driver.runUntilIdle();
  EXPECT_FALSE(window->viewWithTag(YRKCommonStockListViewController::kPopViewTag));
}

TEST_F(CommonStockListPageTest, ARowTapOnListTenMarksTheRowsSpecial) {
  showPage({}, 10);
  ASSERT_TRUE(waitForRows(29));
  ASSERT_TRUE(settleReplies());
  page->handleStockListRowSelectedWithRowIndex(0);
  auto container = std::dynamic_pointer_cast<YRKTrendContainerViewControllerStandIn>(shell->nav->topViewController());
  ASSERT_TRUE(container);
  for (const auto& item : container->stockList()) EXPECT_EQ(item->specialType(), 1);
  // A row the page does not hold opens nothing.
  const size_t depth = shell->nav->viewControllers().size();
  page->handleStockListRowSelectedWithRowIndex(5000);
  EXPECT_EQ(shell->nav->viewControllers().size(), depth);
}

TEST_F(CommonStockListPageTest, ASubListRefreshesByPullingDownNotOnATimer) {
  showPage({}, 0, 1, true);
  ASSERT_TRUE(waitForRows(29));
  ASSERT_TRUE(settleReplies());
  EXPECT_FALSE(page->autoRefresh());
  EXPECT_FALSE(page->refreshTimer());
  page->requests.clear();
  driver.advance(40);
  EXPECT_TRUE(page->requests.empty());
  auto rows = page->stockList()->contentTable();
  // Pulled past the strip's height and let go.
  page->stockList()->setOfsY(-(UIScrollView_LoadingFunc::refreshOfsHeight(*rows) + 20));
  rows->delegate()->scrollViewDidEndDragging(*rows, false);
  driver.advance(1);
  ASSERT_EQ(page->requests.size(), 1u);
  EXPECT_TRUE(page->requests[0].reload);
  auto strip = UIScrollView_LoadingFunc::yrkPullToRefreshView(*rows);
  ASSERT_TRUE(strip);
  EXPECT_EQ(strip->currentState(), YRKPullToRefreshView::kStateLoading);
  ASSERT_TRUE(test::waitUntil([&] { return page->replies == page->sent; }, kReplyWait));
  // The reply closes the strip once the page has shown it: on a loaded machine that can be a
  // turn of the main queue after the reply is counted.
  auto last = std::chrono::steady_clock::now();
  EXPECT_TRUE(test::waitUntil(
      [&] {
        if (const auto now = std::chrono::steady_clock::now(); now - last >= std::chrono::milliseconds(100)) {
          last = now;
          driver.advance(0.1);
        }
        return strip->currentState() == YRKPullToRefreshView::kStateNormal && rows->contentInset().top == 0;
      },
      kReplyWait))
      << "the reply closes the strip: state " << strip->currentState() << ", inset " << rows->contentInset().top;
}

TEST_F(CommonStockListPageTest, AMemoryWarningDropsTheTableAndTheRowsUntilTheNextShow) {
  showPage();
  ASSERT_TRUE(waitForRows(29));
  ASSERT_TRUE(settleReplies());
  page->handleStockListRowSelectedWithRowIndex(2);
  driver.advance(1);
  ASSERT_NE(shell->nav->topViewController(), page);
  page->didReceiveMemoryWarning();
  EXPECT_FALSE(page->stockList());
  EXPECT_TRUE(page->stockListItems().empty());
  EXPECT_TRUE(page->realService()->listItemCache().empty());
  page->requests.clear();
  shell->nav->popViewController(false);
  driver.runUntilIdle();
  ASSERT_TRUE(page->stockList()) << "the next show builds the table again";
  ASSERT_FALSE(page->requests.empty());
  EXPECT_TRUE(page->requests[0].reload) << "no rows left: the list loads from the top";
  ASSERT_TRUE(waitForRows(29));
}

TEST_F(CommonStockListPageTest, AThemeChangeRebuildsTheTableKeepingItsRows) {
  showPage();
  ASSERT_TRUE(waitForRows(29));
  ASSERT_TRUE(settleReplies());
  const int64_t rows = page->stockList()->maxRowCount();
  ASSERT_GT(rows, 2000);
  auto& themes = YRKUIThemeManger::sharedYRKUIThemeManger();
  const uint64_t before = themes.themeIndex();
  themes.changeThemeWithIndex(before == 0 ? 1 : 0);
  driver.runUntilIdle();
  EXPECT_EQ(page->stockList()->maxRowCount(), rows);
  auto row = page->stockList()->rowCellAt(0);
  ASSERT_TRUE(row);
  EXPECT_EQ(row->matrixCells()[0]->stockNameText(), page->stockListItems().at(0)->name());
  EXPECT_EQ(page->stockList()->rootCell()->backgroundColor(), matrixThemeColor(205));
  EXPECT_EQ(page->view()->backgroundColor(), matrixThemeColor(19));
  for (const auto& [column, cell] : page->stockList()->columnHeaders())
    for (const auto& layer : cell->layer()->sublayers())
      if (layer->frame().height() == 0.5) {
        EXPECT_EQ(layer->backgroundColor(), matrixThemeColor(209)) << column;
      }
  themes.changeThemeWithIndex(before);
}

}  // namespace YRKCommonStockListViewController_test
}  // namespace yrk
