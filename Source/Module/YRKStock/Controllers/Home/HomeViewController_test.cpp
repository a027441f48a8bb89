// The home tab against the simulated exchange on loopback (virtual clock): the rows registered
// for pushes around the visible ones, pushes updating the visible rows in place, the sort types
// and their 5-second polling, the 60-second full refresh; and, on lists in memory, the table's
// sections, the column switch, the hot anchors and the bank-return button.
#include "HomeViewController.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "CMHomeHotView.h"
#include "CMDodEdarCarouselView.h"
#include "CMNavigationController.h"
#include "DLCommonFunc.h"
#include "DLDataManagement.h"
#include "Foundation/ClassRegistry.h"
#include "Foundation/UserDefaults.h"
#include "MRDPushPackageData.h"
#include "NLRawNetWorkManagement.h"
#include "NoticeTestSupport.h"
#include "SMSideMenuController.h"
#include "SimExchangePush.h"
#include "UIKit/Application.h"
#include "UIKit/UITest.h"
#include "UIScrollView+LoadingFunc.h"
#include "UIViewController+Util.h"
#include "UIKit/ImageView.h"
#include "YRKAppContext.h"
#include "YRKIntroduceWindow.h"
#include "YRKMarketDataInterface+Push.h"
#include "YRKMarketDataManagement.h"
#include "YRKPublicMsgManager.h"
#include "YRKSelfStockAnalysisViewController.h"
#include "YRKStockCachManagerTestSupport.h"
#include "YRKStockListItem+Tools.h"
#include "YRKStockPageEntry.h"
#include "YRKCommonRequestModule.h"
#include "subType103Item.h"
#include "HomeViewServices.h"
#include "testing/AdvertisementTestSupport.h"
#include "testing/HomePageTestSupport.h"

namespace yrk {
namespace HomeViewController_test {

using quillon::peers::HomeHotPeer;
using quillon::peers::SimExchangePush;

// Shows a home page in the application's navigation controller on a key window (375 x 667),
// with the side menu around it when asked.
struct ShownPage {
  explicit ShownPage(std::shared_ptr<HomeStockLists> lists, bool withSideMenu = false) {
    ui::Screen::setMetrics({375, 667}, 1);
    HomeViewController::setDefaultLists(std::move(lists));
    YRKProjectContext::sharedInstance().setShell(shell);
    window = std::make_shared<ui::Window>();
    window->makeKeyAndVisible();
    page = CMViewController::create<HomeViewController>();
    shell->nav = std::make_shared<CMNavigationController>(page);
    if (withSideMenu) {
      side = SMSideMenuController::initWithRootVC(shell->nav, CMViewController::create<CMViewController>());
      ui::setRootViewController(*window, side);
    } else {
      ui::setRootViewController(*window, shell->nav);
    }
    driver.runUntilIdle();
  }
  ~ShownPage() {
    ui::Screen::main().setOrientation(ui::DeviceOrientation::Portrait);
    ui::setRootViewController(*window, nullptr);
    driver.runUntilIdle();
    ui::Application::sharedApplication().setStatusBarHidden(false);
    side.reset();
    shell->nav.reset();
    page.reset();
    HomeViewController::setDefaultLists(nullptr);
    YRKProjectContext::sharedInstance().setShell(nullptr);
    ui::resetEventDispatch();
    ui::WindowRegistry::shared().reset();
  }
  // The guide overlays on the window, bottom first.
  std::vector<std::shared_ptr<YRKIntroduceWindow>> overlays() const {
    std::vector<std::shared_ptr<YRKIntroduceWindow>> found;
    for (const auto& v : window->subviews())
      if (v->tag() == YRKIntroduceWindow::kOverlayTag)
        if (auto o = std::dynamic_pointer_cast<YRKIntroduceWindow>(v)) found.push_back(o);
    return found;
  }
  std::vector<std::string> shownCodes(int64_t section) {
    std::vector<std::string> codes;
    auto& table = *page->tableView();
    for (int64_t r = 0; r < table.numberOfRowsInSection(section); ++r)
      if (auto cell = std::dynamic_pointer_cast<HomeMatrixCellView>(table.cellForRowAtIndexPath({section, r})))
        codes.push_back(cell->code());
    return codes;
  }
  std::shared_ptr<test::HomeNavigationShell> shell = std::make_shared<test::HomeNavigationShell>();
  std::shared_ptr<ui::Window> window;
  std::shared_ptr<SMSideMenuController> side;
  std::shared_ptr<HomeViewController> page;
  ui::test::Driver driver;
};

// ---------------------------------------------------------------- loopback

class HomePageLoopbackTest : public test::SelfStockCacheTest {
 protected:
  void SetUp() override {
    test::SelfStockCacheTest::SetUp();
    if (HasFatalFailure()) return;
    // The tests move the clock by tens of seconds: on a loaded machine an answer still on its way
    // would run out the channel's own 7 s, and the time-outs would send the channel to another
    // server in the middle of the polling the tests count.
    manager->yrkMarketDataManagement()->rawNetworkManagement()->setRspTimeOut(3600);
    settleConnection();
    if (HasFatalFailure()) return;
    pusher = SimExchangePush::install(market, exchange, [this] { return at; });
    HomeViewController::setFirstStartOfVersion([] { return false; });
    make();
    lists = std::make_shared<HomeStockListsAdapter<YRKStockCachManager>>(cache);
  }
  void TearDown() override {
    shown.reset();
    pusher.reset();
    HomeViewController::setFirstStartOfVersion(nullptr);
    test::SelfStockCacheTest::TearDown();
  }
  // What the connection sent before the longer time-out still runs on the channel's 7 s, and the
  // peer leaves some of it unanswered: those time-outs switch the channel to its server again,
  // and the new connection's notice would land wherever the tests' clock then stands (in the
  // middle of the polling they count, a request more). They run out here, before the page shows,
  // and the new connection settles.
  void settleConnection() {
    clock->clock().advance(8);
    test::waitUntil([] { return fnd::DispatchQueue::allIdle(); });
    ASSERT_TRUE(test::waitForConnection(clock->clock(), [&] { return manager->isConnectedMarketServer(); }));
    clock->clock().advance(0.2);
    test::waitUntil([] { return fnd::DispatchQueue::allIdle(); });
  }
  void show() { shown = std::make_unique<ShownPage>(lists); }
  // Quote lists of the home kind (60100) whose codes are the two indices, as the exchange got them.
  size_t indexListRequests() const {
    size_t n = 0;
    for (const auto& p : market.receivedPackets()) {
      if (p.type != 2955 || p.body.size() < 6) continue;
      int32_t pos = 0;
      if (DLCommonFunc::readUnsignedShortNumPpos(p.body, pos) != HomeDataHandler::kListKind) continue;
      const std::string text(p.body.begin(), p.body.end());
      if (text.find("SH000001") != std::string::npos && text.find("SZ399006") != std::string::npos) ++n;
    }
    return n;
  }
  static std::vector<std::string> homeCodes(const std::map<uint8_t, SimExchangePush::Registration>& regs) {
    auto it = regs.find(YRKMarketDataInterfacePush::kPushTagHome);
    return it == regs.end() ? std::vector<std::string>{} : it->second.codes;
  }
  // Waits (on the exchange's side) until the home registration holds `codes`.
  bool waitForHomeCodes(const std::vector<std::string>& codes) {
    return pusher->waitForRegistrations([&](const auto& regs) { return homeCodes(regs) == codes; }, 10);
  }

  std::shared_ptr<SimExchangePush> pusher;
  std::shared_ptr<HomeStockLists> lists;
  std::unique_ptr<ShownPage> shown;
};

TEST_F(HomePageLoopbackTest, PushesUpdateTheVisibleRowsInPlace) {
  const auto shares = aShares(4);
  setSelfList(shares);
  show();
  auto& page = *shown->page;
  EXPECT_EQ(shown->shownCodes(1), shares);
  page.requestData();
  std::vector<std::string> expected = shares;
  expected.push_back("SH000001");
  expected.push_back("SZ399006");
  ASSERT_TRUE(waitForHomeCodes(expected));
  EXPECT_EQ(page.registeredCodes(), expected);

  at += 15 * 60;
  ASSERT_EQ(pusher->pushOnce(), 1u);
  ASSERT_TRUE(test::waitUntil([&] { return !page.isStartRefreshStocks(); }));
  shown->driver.runUntilIdle();
  for (size_t i = 0; i < shares.size(); ++i) {
    auto cell = std::dynamic_pointer_cast<HomeMatrixCellView>(page.tableView()->cellForRowAtIndexPath({1, int64_t(i)}));
    ASSERT_TRUE(cell);
    const auto want = test::exchangeItem(*exchange, shares[i], at);
    EXPECT_EQ(cell->priceLabel()->text(), YRKStockListItemTools::getNewPriceString(*want)) << shares[i];
    EXPECT_EQ(cell->stockData()->newprice(), want->newprice());
  }
  // The header's columns took the pushed indices.
  ASSERT_TRUE(page.stockHeaderView()->shColView()->stock());
  EXPECT_EQ(page.stockHeaderView()->shColView()->stock()->newprice(), exchange->quote("SH000001", at)->last);
}

TEST_F(HomePageLoopbackTest, RegistersTheCodesAroundTheVisibleRows) {
  struct Case {
    const char* what;
    size_t self, history;
    bool firstPushSeen;
    double tableHeight, offset;
    std::vector<size_t> selfIndices, historyIndices;
  };
  std::vector<size_t> upTo14(14), all5(5);
  for (size_t i = 0; i < 14; ++i) upTo14[i] = i;
  for (size_t i = 0; i < 5; ++i) all5[i] = i;
  std::vector<size_t> eightTo20;
  for (size_t i = 8; i <= 20; ++i) eightTo20.push_back(i);
  const Case cases[] = {
      {"rows 10 to 19 shown after the first push", 30, 0, true, 490, 96 + 10 * 49, eightTo20, {}},
      {"an estimate before the first push", 20, 0, false, 667, 0, upTo14, {}},
      {"self and history before the first push", 5, 5, false, 667, 0, all5, all5},
      {"no rows: only the indices", 0, 0, true, 490, 0, {}, {}},
  };
  const auto shares = aShares(40);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const std::vector<std::string> self(shares.begin(), shares.begin() + c.self);
    setSelfList(self);
    cache->deleteAllHistoryStock();
    for (size_t i = 0; i < c.history; ++i) cache->addHistoryStock(stock(shares[39 - i], "H"));
    std::vector<std::string> history;
    for (const auto& item : cache->homeHistoryStockItemArray()) history.push_back(item->code());
    show();
    auto& page = *shown->page;
    if (c.firstPushSeen) page.didGotPushStocks({});
    shown->driver.runUntilIdle();
    page.tableView()->setFrame({0, 0, 375, c.tableHeight});
    page.tableView()->setContentOffset({0, c.offset});
    page.tableView()->layoutIfNeeded();
    page.registerVisibleStocks();
    std::vector<std::string> want;
    for (size_t i : c.selfIndices) want.push_back(self[i]);
    for (size_t i : c.historyIndices) want.push_back(history[i]);
    want.push_back("SH000001");
    want.push_back("SZ399006");
    EXPECT_EQ(page.registeredCodes(), want);
    if (c.self + c.history > 0) {
      EXPECT_TRUE(page.isRegistingStocks());
    }
    ASSERT_TRUE(waitForHomeCodes(want));
    shown.reset();
  }
}

TEST_F(HomePageLoopbackTest, SortedListsArePolledEveryFiveSecondsAndTheFullRefreshEverySixty) {
  setSelfList(aShares(3));
  show();
  auto& page = *shown->page;
  auto& driver = shown->driver;
  // Unsorted: the full refresh ran at the appearance; another connection 10 s later adds none.
  ASSERT_TRUE(test::waitUntil([&] { return indexListRequests() == 1; }));
  driver.advance(10);
  page.connectServerSuccess();
  driver.advance(1);
  test::waitUntil([] { return fnd::DispatchQueue::allIdle(); }, 0.5);
  EXPECT_EQ(indexListRequests(), 1u);
  driver.advance(50);
  ASSERT_TRUE(test::waitUntil([&] { return indexListRequests() == 2; }));

  // Sorted by price: a request at once and every 5 s.
  auto bar = page.stockHeaderView()->barView();
  bar->newPriceTapped();
  EXPECT_EQ(page.sortType(), 1);
  EXPECT_TRUE(page.hasSortTimer());
  ASSERT_TRUE(test::waitUntil([&] { return indexListRequests() == 3; })) << indexListRequests() << " lists";
  driver.advance(5);
  ASSERT_TRUE(test::waitUntil([&] { return indexListRequests() == 4; })) << indexListRequests() << " lists";
  // Cancelling the sort stops the polling and registers the rows again 0.2 s later.
  bar->cancelSortTapped();
  EXPECT_FALSE(page.hasSortTimer());
  driver.advance(5);
  test::waitUntil([] { return fnd::DispatchQueue::allIdle(); }, 0.5);
  EXPECT_EQ(indexListRequests(), 4u);
  EXPECT_FALSE(page.registeredCodes().empty());
}

// ---------------------------------------------------------------- lists in memory

class HomePageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    clock = std::make_unique<fnd::ScopedVirtualClock>();
    exchange = std::make_shared<quillon::peers::SimExchange>();
    at = quillon::peers::SimExchange::beijingTime(2024, 3, 13, 10, 15);
    lists = std::make_shared<test::MemoryHomeLists>();
    // A returning user's start: no first-start guide over the page.
    HomeViewController::setFirstStartOfVersion([] { return false; });
  }
  void TearDown() override {
    shown.reset();
    YRKAppContext::sharedInstance().setShowHomeLatest(true);
    HomeViewController::setFirstStartOfVersion(nullptr);
    clock.reset();
  }
  void fill(size_t self, size_t history) {
    const auto codes = test::exchangeShares(*exchange, self + history);
    lists->self.clear();
    lists->history.clear();
    for (size_t i = 0; i < self; ++i) lists->self.push_back(test::exchangeItem(*exchange, codes[i], at));
    for (size_t i = self; i < self + history; ++i) lists->history.push_back(test::exchangeItem(*exchange, codes[i], at));
  }
  void show() { shown = std::make_unique<ShownPage>(lists); }

  std::unique_ptr<fnd::ScopedVirtualClock> clock;
  std::shared_ptr<quillon::peers::SimExchange> exchange;
  int64_t at = 0;
  std::shared_ptr<test::MemoryHomeLists> lists;
  std::unique_ptr<ShownPage> shown;
};

TEST_F(HomePageTest, SectionsFollowTheListsAndThePreference) {
  struct Case {
    const char* what;
    size_t self, history;
    bool latest;
    int64_t rows1, rows2, rows3;
  };
  const Case cases[] = {
      {"nothing: the empty-list cell", 0, 0, true, 1, 0, 0},
      {"seven history stocks show five", 3, 7, true, 3, 1, 5},
      {"the preference off hides the history", 3, 7, false, 3, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    fill(c.self, c.history);
    YRKAppContext::sharedInstance().setShowHomeLatest(c.latest);
    show();
    auto& table = *shown->page->tableView();
    EXPECT_EQ(table.numberOfRowsInSection(1), c.rows1);
    EXPECT_EQ(table.numberOfRowsInSection(2), c.rows2);
    EXPECT_EQ(table.numberOfRowsInSection(3), c.rows3);
    if (c.self == 0) {
      EXPECT_TRUE(shown->driver.findText(HomeViewController::kEmptyText));
    }
    shown.reset();
  }
}

TEST_F(HomePageTest, TheSixSortTypesOrderTheRows) {
  fill(8, 0);
  // One stock without a price falls back to its last close when sorted by price.
  lists->self[3]->setNewprice(0);
  show();
  auto& page = *shown->page;
  auto bar = page.stockHeaderView()->barView();
  auto price = [](const YRKStockListItem& i) {
    return double(i.newprice() != 0 ? i.newprice() : i.lastclose()) / std::pow(10.0, i.decimal());
  };
  auto change = [](const YRKStockListItem& i) {
    return i.newprice() > 0 && i.lastclose() > 0 ? double(i.newprice() - i.lastclose()) / i.lastclose() : 0.0;
  };
  auto volume = [](const YRKStockListItem& i) { return double(i.volume()); };
  struct Case {
    int32_t type;
    std::function<double(const YRKStockListItem&)> key;
    bool descending;
  };
  const Case cases[] = {{1, price, true}, {2, price, false}, {3, change, true},
                        {4, change, false}, {5, volume, true}, {6, volume, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.type);
    page.homeBarViewHomeBarType(*bar, c.type);
    auto want = lists->self;
    std::stable_sort(want.begin(), want.end(), [&](const auto& a, const auto& b) {
      return c.descending ? c.key(*a) > c.key(*b) : c.key(*a) < c.key(*b);
    });
    std::vector<std::string> wantCodes;
    for (const auto& i : want) wantCodes.push_back(i->code());
    EXPECT_EQ(page.selfStockCodeArray(), wantCodes);
    EXPECT_EQ(shown->shownCodes(1), wantCodes);
    EXPECT_TRUE(page.inSortState());
  }
  // Back to the cache's order.
  page.homeBarViewHomeBarType(*bar, 0);
  EXPECT_EQ(page.selfStockCodeArray(), lists->selfStockCodeArray());
}

TEST_F(HomePageTest, TheColumnSwitchTurnsAChangeSortIntoAVolumeSort) {
  fill(4, 0);
  show();
  auto& page = *shown->page;
  page.homeBarViewHomeBarType(*page.stockHeaderView()->barView(), 3);
  auto cell = std::dynamic_pointer_cast<HomeMatrixCellView>(page.tableView()->cellForRowAtIndexPath({1, 0}));
  ASSERT_TRUE(cell);
  page.scrollDelayCellClick(*cell);
  EXPECT_EQ(page.categoryType(), 1);
  EXPECT_EQ(page.sortType(), 5);
  EXPECT_EQ(page.stockHeaderView()->barView()->zdLabel()->text(), "成交量");
  cell = std::dynamic_pointer_cast<HomeMatrixCellView>(page.tableView()->cellForRowAtIndexPath({1, 0}));
  EXPECT_EQ(cell->percentChgLabel()->currentTitle(), YRKStockListItemTools::getVolString(*cell->stockData()));
  page.scrollDelayCellClick(*cell);
  EXPECT_EQ(page.sortType(), 3);
  EXPECT_EQ(page.stockHeaderView()->barView()->zdLabel()->text(), "涨幅");
}

// The roads a person takes: the row's right-hand button switches the column, the sort bar's
// buttons sort, a pull refreshes (its strip closing 2 s later) and a drag pauses the pushes
// until the table settles.
TEST_F(HomePageTest, TappingTheRowsAndTheBarAndDraggingTheTableDriveTheRefresh) {
  fill(20, 0);
  show();
  auto& page = *shown->page;
  auto& driver = shown->driver;
  driver.advance(0.2);
  ASSERT_TRUE(page.dataHandler()->isListening());

  auto cell = std::dynamic_pointer_cast<HomeMatrixCellView>(page.tableView()->cellForRowAtIndexPath({1, 0}));
  ASSERT_TRUE(cell);
  ASSERT_TRUE(driver.tap(*cell->percentChgLabel()));
  EXPECT_EQ(page.categoryType(), 1);
  auto barButton = [&](const char* id) {
    auto b = ui::test::find(*page.stockHeaderView()->barView(), ui::test::Query::withIdentifier(id));
    EXPECT_TRUE(b) << id;
    return b;
  };
  ASSERT_TRUE(driver.tap(*barButton("home-bar-change")));
  EXPECT_EQ(page.sortType(), 5);
  EXPECT_TRUE(page.hasSortTimer());

  // Sorted: a drag stops the 5-second polling and its end starts it again.
  ASSERT_TRUE(driver.drag(*page.tableView(), 0, -60, 60));
  EXPECT_FALSE(page.hasSortTimer());
  driver.advance(4);
  EXPECT_TRUE(page.hasSortTimer());
  ASSERT_TRUE(driver.tap(*barButton("home-bar-cancel")));
  EXPECT_EQ(page.sortType(), 0);
  EXPECT_FALSE(page.hasSortTimer());
  driver.advance(0.3);
  EXPECT_TRUE(page.dataHandler()->isListening());

  // Unsorted: the pushes rest while the finger is on the table, and come back once it settles.
  page.tableView()->setContentOffset({0, 0});
  ASSERT_TRUE(driver.drag(*page.tableView(), 0, -60, 60));
  EXPECT_FALSE(page.dataHandler()->isListening());
  driver.advance(4);
  EXPECT_TRUE(page.dataHandler()->isListening());

  // A pull registers the rows again and its strip closes 2 seconds later.
  page.tableView()->setContentOffset({0, 0});
  page.stopRefresh();
  ASSERT_TRUE(page.registeredCodes().empty());
  ASSERT_TRUE(driver.drag(*page.tableView(), 0, 200, 150));
  driver.advance(0.6);
  auto strip = UIScrollView_LoadingFunc::yrkPullToRefreshView(*page.tableView());
  ASSERT_TRUE(strip);
  EXPECT_FALSE(page.registeredCodes().empty());
  EXPECT_EQ(strip->currentState(), 2);
  driver.advance(2.5);
  EXPECT_EQ(strip->currentState(), 0);
}

// The home timer registers the rows again only while no registration is in force, rests while
// suspended, and takes a changed rate by a new timer.
TEST_F(HomePageTest, TheHomeTimerRegistersTheRowsWhenNoRegistrationIsInForce) {
  auto& ctx = YRKAppContext::sharedInstance();
  fill(6, 0);
  show();
  auto& page = *shown->page;
  auto& driver = shown->driver;
  driver.advance(0.2);
  const auto timer = page.homeTimer();
  ASSERT_TRUE(timer && timer->isValid());
  EXPECT_DOUBLE_EQ(timer->timeInterval(), 5);
  ASSERT_TRUE(page.isRegistingStocks());

  // A registration in force: the timer's ticks change nothing.
  page.dataHandler()->unRegisterPushStocks();
  driver.advance(5.5);
  EXPECT_FALSE(page.dataHandler()->isListening());

  // Suspended, nothing registers; resumed, the tick registers at once.
  page.stopRefresh();
  driver.advance(12);
  EXPECT_TRUE(page.registeredCodes().empty());
  page.startTimer();
  driver.advance(0.1);
  EXPECT_EQ(page.homeTimer(), timer);
  EXPECT_EQ(page.registeredCodes().size(), 6u + 2);
  EXPECT_TRUE(page.isRegistingStocks());

  const int64_t savedRate = ctx.refreshRateForHomeList();
  ctx.setRefreshRateForHomeList(8);
  page.startTimer();
  ctx.setRefreshRateForHomeList(savedRate);
  EXPECT_FALSE(timer->isValid());
  ASSERT_TRUE(page.homeTimer() && page.homeTimer()->isValid());
  EXPECT_DOUBLE_EQ(page.homeTimer()->timeInterval(), 8);
}

TEST_F(HomePageTest, HotAnchorsGoToTheHeaderOrTheFloatingBarByShowType) {
  fill(3, 0);
  show();
  auto& page = *shown->page;
  const auto anchors = HomeHotPeer::sampleAnchors();
  page.homeHotViewNotify(test::hotResponse(2, anchors, "v1"));
  ASSERT_TRUE(page.homeHotView());
  EXPECT_FALSE(page.homeHotView()->isHidden());
  EXPECT_EQ(page.homeHotView()->itemCelViews().size(), CMHomeHotView::kMaxRows);
  EXPECT_TRUE(page.homeHotView()->containMore());
  // Switching to show type 1 removes the bar and fills the header's strip.
  page.homeHotViewNotify(test::hotResponse(1, anchors, "v2"));
  EXPECT_FALSE(page.homeHotView());
  auto strip = page.stockHeaderView()->hotView();
  ASSERT_TRUE(strip);
  EXPECT_FALSE(strip->isHidden());
  EXPECT_LT(page.stockHeaderView()->capitalButton()->frame().x(), 2 * 375.0 / 3 - 10 + (125.0 + 10) / 2);
  // Removal hides both.
  page.removeHomeHotViewNotify(nullptr);
  EXPECT_TRUE(strip->isHidden());
  EXPECT_FALSE(page.homeHotView());
  // An empty list of show type 1 hides the header's anchors too.
  page.homeHotViewNotify(test::hotResponse(1, anchors, "v3"));
  page.homeHotViewNotify(test::hotResponse(1, {}, "v4"));
  EXPECT_TRUE(strip->isHidden());
  // A bar taken away leaves the page: switching back and forth keeps at most one.
  for (const int32_t type : {2, 1, 2, 1, 2}) page.homeHotViewNotify(test::hotResponse(type, anchors, "v4"));
  size_t bars = 0;
  for (const auto& child : page.view()->subviews()) bars += std::dynamic_pointer_cast<CMHomeHotView>(child) ? 1 : 0;
  EXPECT_EQ(bars, 1u);
  // Data that is no reply at all hides both anchor views as well.
  for (const int32_t type : {1, 2}) {
    page.homeHotViewNotify(test::hotResponse(type, anchors, "v5"));
    page.homeHotViewNotify(nullptr);
    EXPECT_TRUE(strip->isHidden()) << type;
    EXPECT_FALSE(page.homeHotView()) << type;
  }
}

// The header's "资金" shortcut, tapped, pushes the self-stock analysis page on its fund flows
// (counted as 1186) through the services the home page's registration installs.
TEST_F(HomePageTest, TheCapitalShortcutPushesTheSelfStockAnalysisPage) {
  const HomeViewServices saved = HomeViewServices::shared();
  registerSelfStockAnalysisPages(fnd::ClassRegistry::shared());
  registerHomePage(fnd::ClassRegistry::shared());
  std::vector<int64_t> counted;
  HomeViewServices::shared().recordOperation = [&](int64_t id) { counted.push_back(id); };
  YRKSelfStockAnalysisViewController::setSelfStockCodeSource([] { return std::vector<std::string>(); });
  fill(3, 0);
  show();
  ASSERT_TRUE(shown->page->stockHeaderView() && shown->page->stockHeaderView()->capitalButton());
  EXPECT_TRUE(shown->driver.tap(*shown->page->stockHeaderView()->capitalButton()));
  shown->driver.advance(1);
  auto analysis = std::dynamic_pointer_cast<YRKSelfStockAnalysisViewController>(shown->shell->nav->topViewController());
  EXPECT_TRUE(analysis && analysis->isPortraitState() && analysis->fieldType() == 38033);
  EXPECT_EQ(counted, std::vector<int64_t>{1186});
  shown.reset();
  YRKSelfStockAnalysisViewController::setSelfStockCodeSource(nullptr);
  HomeViewServices::setShared(saved);
}

// A tap on the header's Shanghai index column counts 1244 and opens the index's minute chart
// (the stock page container from source 0) through the services the registration installs.
TEST_F(HomePageTest, TheIndexColumnTappedOpensItsMinuteChart) {
  const HomeViewServices saved = HomeViewServices::shared();
  registerHomePage(fnd::ClassRegistry::shared());
  std::vector<int64_t> counted;
  HomeViewServices::shared().recordOperation = [&](int64_t id) { counted.push_back(id); };
  lists->sz = test::exchangeItem(*exchange, "SH000001", at);
  fill(3, 0);
  show();
  auto column = shown->page->stockHeaderView()->shColView();
  ASSERT_TRUE(column);
  EXPECT_TRUE(shown->driver.tap(*column));
  shown->driver.advance(1);
  auto stock = std::dynamic_pointer_cast<YRKTrendContainerViewControllerStandIn>(shown->shell->nav->topViewController());
  ASSERT_TRUE(stock);
  EXPECT_EQ(stock->source(), 0);
  EXPECT_EQ(stock->currentCode(), "SH000001");
  EXPECT_EQ(counted, std::vector<int64_t>{1244});
  shown.reset();
  HomeViewServices::setShared(saved);
}

// The settings page that the hot bar opens (the settings pages are not in this program).
class StockSettingPageStandIn : public CMViewController {
  FND_CLASS(StockSettingPageStandIn)
};

size_t hotRowOperations(const std::string& owner) {
  size_t n = 0;
  const fnd::Value list = YRKCommonRequestModule::sharedInstance().accountCommList();
  for (size_t i = 0; i < list.count(); ++i)
    if (auto item = list.at(i).objectAs<subType103Item>();
        item && item->funcId() == CMHomeHotView::kRowOperation && item->stkCode() == owner)
      n += size_t(item->usetimes());
  return n;
}

// With one anchor the floating bar shows its settings button, which pushes the stock settings
// page; a tap on the anchor's row without a link opens nothing and is counted (20267).
TEST_F(HomePageTest, TheHotBarSettingsButtonAndRowWorkByTouch) {
  const HomeViewServices saved = HomeViewServices::shared();
  fnd::ClassInfo info;
  info.name = "YRKStockSettingViewController";
  info.superclass = std::string(CMViewController::staticClassName());
  info.factory = [] { return std::static_pointer_cast<fnd::Object>(CMViewController::create<StockSettingPageStandIn>()); };
  fnd::ClassRegistry::shared().add(std::move(info));
  registerHomePage(fnd::ClassRegistry::shared());
  fill(3, 0);
  show();
  auto& page = *shown->page;
  auto& driver = shown->driver;
  quillon::peers::HomeHotPeer::Anchor one;
  one.name = "独播主播";
  one.topic = "午后盘面";
  page.homeHotViewNotify(test::hotResponse(2, {one}, "v1"));
  driver.advance(1);
  auto bar = page.homeHotView();
  ASSERT_TRUE(bar);
  ASSERT_FALSE(bar->settingBtn()->isHidden());
  const size_t counted = hotRowOperations("独播主播");
  ASSERT_TRUE(driver.tap(*bar->itemCelViews()[0]));
  driver.advance(1);
  EXPECT_EQ(hotRowOperations("独播主播"), counted + 1);
  EXPECT_EQ(shown->shell->nav->topViewController().get(), static_cast<ui::ViewController*>(&page));
  ASSERT_TRUE(driver.tap(*bar->settingBtn()));
  driver.advance(1);
  EXPECT_TRUE(std::dynamic_pointer_cast<StockSettingPageStandIn>(shown->shell->nav->topViewController()));
  shown.reset();
  HomeViewServices::setShared(saved);
}

// The header's page choice (its delegate operation) pushes a new portrait analysis page each time.
TEST_F(HomePageTest, TheHeaderChoicePushesANewSelfStockAnalysisPage) {
  YRKSelfStockAnalysisViewController::setSelfStockCodeSource([] { return std::vector<std::string>(); });
  fill(3, 0);
  show();
  auto nav = shown->shell->nav;
  HomeSectionHeadViewDelegate& header = *shown->page;
  header.homeSectionHeaderViewSelectWithType(0);
  shown->driver.advance(1);
  auto first = std::dynamic_pointer_cast<YRKSelfStockAnalysisViewController>(nav->topViewController());
  ASSERT_TRUE(first);
  EXPECT_TRUE(first->isPortraitState());
  nav->popViewController(false);
  shown->driver.runUntilIdle();
  header.homeSectionHeaderViewSelectWithType(1);
  shown->driver.advance(1);
  auto second = std::dynamic_pointer_cast<YRKSelfStockAnalysisViewController>(nav->topViewController());
  EXPECT_TRUE(second && second != first);
  shown.reset();
  YRKSelfStockAnalysisViewController::setSelfStockCodeSource(nullptr);
}

// A tapped self-stock or browsed row opens the stock page on that section's list; the 96-point
// header stays at the top of the visible table while the rows scroll under it, and at y 0 when the
// table is pulled past its top.
TEST_F(HomePageTest, RowsOpenTheStockPageAndTheHeaderStaysPinned) {
  fill(12, 3);
  show();
  auto& page = *shown->page;
  auto& table = *page.tableView();
  auto nav = shown->shell->nav;
  struct Case {
    ui::IndexPath row;
    size_t listSize;
  };
  for (const Case& c : {Case{{1, 1}, 12}, Case{{3, 0}, 3}}) {
    SCOPED_TRACE(c.row.section);
    table.scrollToRowAtIndexPath(c.row, ui::TableViewScrollPosition::Middle, false);
    shown->driver.runUntilIdle();
    auto cell = std::dynamic_pointer_cast<HomeMatrixCellView>(table.cellForRowAtIndexPath(c.row));
    ASSERT_TRUE(cell);
    const std::string code = cell->code();
    ASSERT_TRUE(shown->driver.tap(*cell));
    shown->driver.advance(1);
    auto stock = std::dynamic_pointer_cast<YRKTrendContainerViewControllerStandIn>(nav->topViewController());
    ASSERT_TRUE(stock);
    EXPECT_EQ(stock->source(), 0);
    EXPECT_EQ(stock->currentCode(), code);
    EXPECT_EQ(stock->stockList().size(), c.listSize);
    EXPECT_FALSE(table.indexPathForSelectedRow());
    nav->popViewController(false);
    shown->driver.runUntilIdle();
  }
  for (const double offset : {150.0, 400.0, -40.0}) {
    SCOPED_TRACE(offset);
    table.setContentOffset({0, offset});
    EXPECT_EQ(page.stockHeaderView()->frame(), (gfx::Rect{0, std::max(0.0, offset), 375, 96}));
    EXPECT_EQ(table.subviews().back(), page.stockHeaderView());
  }
}

// The "最新浏览" header row at 375 points: the label, the "更多" button with its icon and title, and
// the three hairlines at y 16 around them.
TEST_F(HomePageTest, TheHistoryHeaderRowIsLaidOutAt375) {
  fill(2, 2);
  show();
  auto& page = *shown->page;
  auto cell = page.tableView()->cellForRowAtIndexPath({2, 0});
  ASSERT_TRUE(cell);
  EXPECT_EQ(*page.heightForRowAtIndexPath(*page.tableView(), {2, 0}), 32);
  auto& content = *cell->contentView();
  auto label = std::dynamic_pointer_cast<ui::Label>(content.viewWithTag(101));
  ASSERT_TRUE(label);
  EXPECT_EQ(label->text(), HomeViewController::kHistoryTitle);
  EXPECT_EQ(label->frame(), (gfx::Rect{10, 2, 60, 30}));
  auto more = content.viewWithTag(104);
  ASSERT_TRUE(more);
  EXPECT_EQ(more->frame(), (gfx::Rect{305, 6, 60, 23}));
  ASSERT_TRUE(more->viewWithTag(102) && more->viewWithTag(103));
  EXPECT_EQ(more->viewWithTag(102)->frame(), (gfx::Rect{8, 4, 15, 15}));
  EXPECT_EQ(more->viewWithTag(103)->frame(), (gfx::Rect{25, 0, 30, 23}));
  std::vector<gfx::Rect> lines;
  for (const auto& v : content.subviews())
    if (v->tag() == 110) lines.push_back(v->frame());
  EXPECT_EQ(lines, (std::vector<gfx::Rect>{{0, 16, 10, 0.5}, {70, 16, 235, 0.5}, {365, 16, 18, 0.5}}));
}

// With neither self stocks nor history the empty-list cell is 64 points high while slot 114 shows.
TEST_F(HomePageTest, TheEmptyListRowMakesRoomForTheSlot114Advertisement) {
  using Ads = test::ScopedAdvertisements;
  Ads ads;
  ads.putSlot(Ads::pictureSlot(114, 1), {Ads::banner(2, {640, 100})});
  fill(0, 0);
  show();
  auto& page = *shown->page;
  shown->driver.advance(1);
  ASSERT_TRUE(page.ad114Show());
  EXPECT_EQ(*page.heightForRowAtIndexPath(*page.tableView(), {1, 0}), 64);
}

// The stock search that the empty-list cell presents (the search pages are not in this program).
class KeyPadPageStandIn : public CMViewController {
  FND_CLASS(KeyPadPageStandIn)
};

// The uses of the search counted so far (a second use of one record counts on it, not beside it).
size_t searchOperations() {
  size_t n = 0;
  const fnd::Value list = YRKCommonRequestModule::sharedInstance().accountCommList();
  for (size_t i = 0; i < list.count(); ++i)
    if (auto item = list.at(i).objectAs<subType103Item>(); item && item->funcId() == 1178) n += size_t(item->usetimes());
  return n;
}

// The navigation bar's search is counted (1178) before the search opens; the empty-list cell's
// button presents the stock search in a navigation controller of its own.
TEST_F(HomePageTest, TheSearchItemAndTheEmptyListCellOpenTheSearch) {
  fnd::ClassInfo info;
  info.name = "YRKkeyPadViewController";
  info.superclass = std::string(CMViewController::staticClassName());
  info.factory = [] { return std::static_pointer_cast<fnd::Object>(CMViewController::create<KeyPadPageStandIn>()); };
  fnd::ClassRegistry::shared().add(std::move(info));
  fill(0, 0);
  show();
  auto& driver = shown->driver;
  auto presentedRoot = [&]() -> std::shared_ptr<ui::ViewController> {
    auto nav = std::dynamic_pointer_cast<ui::NavigationController>(shown->shell->nav->presentedViewController());
    return nav ? nav->topViewController() : nullptr;
  };
  const size_t counted = searchOperations();
  auto search = driver.find(ui::test::Query::withIdentifier("HomeSearchItem"));
  ASSERT_TRUE(search);
  ASSERT_TRUE(driver.tap(*search));
  driver.advance(1);
  EXPECT_EQ(searchOperations(), counted + 1);
  ASSERT_TRUE(presentedRoot());
  shown->shell->nav->dismissViewController(false);
  driver.runUntilIdle();
  ASSERT_FALSE(presentedRoot());

  auto add = driver.find(ui::test::Query::withIdentifier("home-empty-add"));
  ASSERT_TRUE(add);
  EXPECT_EQ(add->frame(), (gfx::Rect{0, 0, 375, 58}));
  ASSERT_TRUE(driver.tap(*add));
  driver.advance(1);
  EXPECT_TRUE(std::dynamic_pointer_cast<KeyPadPageStandIn>(presentedRoot()));
  EXPECT_EQ(searchOperations(), counted + 1);
}

// The home tab tapped again scrolls a scrolled-down table to its top and asks the quotes 0.5 s
// later; at the top it does nothing.
TEST_F(HomePageTest, TheHomeTabTappedAgainScrollsUpAndRefreshes) {
  fill(15, 0);
  show();
  auto& page = *shown->page;
  auto& table = *page.tableView();
  const fnd::Value again = fnd::Value::dictionary({{"key", "commonTabBarCtrlDidReSelectedCurrentIndex:"}});
  shown->driver.advance(1);
  page.stopRefresh();
  ASSERT_TRUE(page.registeredCodes().empty());
  page.refreshData(again);
  shown->driver.advance(1);
  EXPECT_TRUE(page.registeredCodes().empty());
  table.setContentOffset({0, 300});
  page.refreshData(again);
  shown->driver.advance(0.4);
  EXPECT_EQ(table.contentOffset().y, 0);
  EXPECT_TRUE(page.registeredCodes().empty());
  shown->driver.advance(0.2);
  EXPECT_FALSE(page.registeredCodes().empty());
}

// Leaving the foreground stops the hot bar's timer and coming back restarts it with the home timer;
// a new market connection registers the rows; a self-stock synchronisation rests the refresh
// while it runs.
TEST_F(HomePageTest, TheApplicationAndSynchronisationNoticesStopAndRestartTheRefresh) {
  fill(3, 0);
  show();
  auto& page = *shown->page;
  auto& centre = fnd::NotificationCenter::defaultCenter();
  page.homeHotViewNotify(test::hotResponse(2, HomeHotPeer::sampleAnchors(), "v1"));
  ASSERT_TRUE(page.homeHotView());
  EXPECT_TRUE(page.homeHotView()->isRunning());
  centre.post(fnd::UIApplicationWillResignActiveNotification);
  EXPECT_FALSE(page.homeHotView()->isRunning());
  page.stopTimer();
  EXPECT_EQ(page.homeTimer()->fireDate(), fnd::Clock::kDistantFuture);
  centre.post(fnd::UIApplicationDidBecomeActiveNotification);
  EXPECT_TRUE(page.homeHotView()->isRunning());
  EXPECT_LT(page.homeTimer()->fireDate(), fnd::Clock::kDistantFuture);
  page.stopRefresh();
  ASSERT_TRUE(page.registeredCodes().empty());
  centre.post(kDLDataManagementDidConnectToMarketServer);
  shown->driver.runUntilIdle();
  EXPECT_FALSE(page.registeredCodes().empty());
  ASSERT_TRUE(page.hasTotalRefreshTimer());
  centre.post("SelfStockAsyncStartNotification");
  shown->driver.runUntilIdle();
  EXPECT_FALSE(page.hasTotalRefreshTimer());
  EXPECT_TRUE(page.registeredCodes().empty());
  centre.post("SelfStockAsyncEndNotification");
  shown->driver.runUntilIdle();
  EXPECT_TRUE(page.hasTotalRefreshTimer());
}

TEST_F(HomePageTest, TheBankReturnOpensOnlyAValidScheme) {
  struct Case {
    const char* scheme;
    bool valid;
  };
  const Case cases[] = {{"bankapp", true},        {"cmb.mobile-2+x", true}, {"", false},
                        {"1bank", false},         {"bank://evil", false},   {"bank app", false},
                        {"javascript:alert", false}, {"银行", false}};
  for (const auto& c : cases) EXPECT_EQ(HomeViewController::isValidCallbackScheme(c.scheme), c.valid) << c.scheme;

  auto& ctx = YRKAppContext::sharedInstance();
  auto& app = ui::Application::sharedApplication();
  app.registerInstalledScheme("bankapp");
  ctx.setInputChannelCallBack("bankapp");
  ctx.setIsFromBankApp(true);
  fill(1, 0);
  show();
  auto& page = *shown->page;
  ASSERT_TRUE(page.backToBankBtn());
  EXPECT_FALSE(page.backToBankBtn()->isHidden());
  EXPECT_FALSE(ctx.isFromBankApp());
  const size_t opened = app.openedURLs().size();
  page.backToBankAction();
  ASSERT_EQ(app.openedURLs().size(), opened + 1);
  EXPECT_EQ(app.openedURLs().back(), "bankapp://");
  // Three seconds later the button slides out and the handle shows.
  shown->driver.advance(3.5);
  EXPECT_TRUE(page.backToBankBtn()->isHidden());
  EXPECT_FALSE(page.foldBackBankBtn()->isHidden());
  shown.reset();

  // A scheme carrying more than a scheme makes no button and opens nothing.
  ctx.setInputChannelCallBack("bank://evil");
  ctx.setIsFromBankApp(true);
  show();
  EXPECT_FALSE(shown->page->backToBankBtn());
  shown->page->backToBankAction();
  EXPECT_EQ(app.openedURLs().size(), opened + 1);
  ctx.setInputChannelCallBack("");
  ctx.setIsFromBankApp(false);
}

// The title view of a page opened by a bank's application, at 375 points: the fold handle at
// the left edge with its picture, the return button with its arrow and text.
TEST_F(HomePageTest, TheBankTitleViewHoldsTheHandleAndTheReturnButtonWithTheirPictures) {
  auto& ctx = YRKAppContext::sharedInstance();
  ctx.setInputChannelCallBack("bankapp");
  ctx.setIsFromBankApp(true);
  fill(1, 0);
  show();
  ctx.setInputChannelCallBack("");
  ctx.setIsFromBankApp(false);
  auto& page = *shown->page;
  ASSERT_TRUE(page.backToBankBtn() && page.foldBackBankBtn());
  auto title = page.backToBankBtn()->superview();
  ASSERT_TRUE(title);
  EXPECT_EQ(title->frame().size, (gfx::Size{375 - 110, 44}));
  auto pictureOf = [](const ui::View& view) -> std::shared_ptr<ui::ImageView> {
    for (const auto& child : view.subviews())
      if (auto picture = std::dynamic_pointer_cast<ui::ImageView>(child); picture && picture->image()) return picture;
    return nullptr;
  };
  const auto& handle = *page.foldBackBankBtn();
  EXPECT_EQ(handle.frame(), (gfx::Rect{0, 5, 15, 33}));
  EXPECT_TRUE(int(handle.autoresizingMask()) & int(ui::AutoresizingMask::FlexibleRightMargin));
  auto fold = pictureOf(handle);
  ASSERT_TRUE(fold) << "the handle shows its picture";
  EXPECT_EQ(fold->frame(), (gfx::Rect{0, 0, 10, 33}));
  const auto& button = *page.backToBankBtn();
  EXPECT_EQ(button.frame(), (gfx::Rect{10, 5.5, 140, 33}));
  EXPECT_EQ(button.layer()->presentationFrame(), button.frame()) << "out at once on the first appearance";
  auto arrow = pictureOf(button);
  ASSERT_TRUE(arrow) << "the return button shows its arrow";
  EXPECT_EQ(arrow->frame(), (gfx::Rect{10, (33 - 16) / 2.0, 16, 16}));
}

TEST_F(HomePageTest, TheTableMakesRoomForTheAdvertisementSlots) {
  using Ads = test::ScopedAdvertisements;
  Ads ads;
  ads.putSlot(Ads::textSlot(149, {"两市成交额连续三日破万亿"}));
  ads.putSlot(Ads::pictureSlot(103, 1), {Ads::banner(1, {375, 50})});
  ads.putSlot(Ads::pictureSlot(114, 1), {Ads::banner(2, {640, 100})});
  fill(3, 0);
  show();
  shown->driver.advance(1);
  auto& page = *shown->page;
  const double full = page.pageHeight();
  ASSERT_FALSE(page.ad149View()->isHidden());
  EXPECT_DOUBLE_EQ(page.ad149View()->frame().y(), 0);
  EXPECT_DOUBLE_EQ(page.tableView()->frame().y(), 30);
  EXPECT_DOUBLE_EQ(page.tableView()->frame().height(), full - 30 - 50);
  EXPECT_TRUE(page.ad114Show());
  EXPECT_NEAR(page.ad114Height(), 100 * 375.0 / 640, 1e-9);
  EXPECT_NEAR(*page.heightForRowAtIndexPath(*page.tableView(), {4, 0}), 100 * 375.0 / 640, 1e-9);
  EXPECT_EQ(page.ad103View()->frame(), (gfx::Rect{0, full - 50, 375, 50}));
  // The strip draws its text itself: loudspeaker, text and arrow across the 375-point strip.
  auto text = shown->driver.findText("两市成交额连续三日破万亿");
  ASSERT_TRUE(text && text->superview());
  EXPECT_EQ(text->frame(), (gfx::Rect{40, 0, 375 - 65, 30}));
  std::vector<gfx::Rect> pictures;
  for (const auto& child : text->superview()->subviews())
    if (std::dynamic_pointer_cast<ui::ImageView>(child)) pictures.push_back(child->frame());
  EXPECT_EQ(pictures, (std::vector<gfx::Rect>{{15, 5, 20, 20}, {375 - 23, 6, 10, 18}}));

  // Each slot going gives its room back.
  page.ad149View()->hideAdvertisement();
  shown->driver.advance(1);
  EXPECT_TRUE(page.ad149View()->isHidden());
  EXPECT_DOUBLE_EQ(page.tableView()->frame().y(), 0);
  EXPECT_DOUBLE_EQ(page.tableView()->frame().height(), full - 50);
  page.ad114View()->hideAdvertisement();
  shown->driver.advance(1);
  EXPECT_FALSE(page.ad114Show());
  EXPECT_EQ(*page.heightForRowAtIndexPath(*page.tableView(), {4, 0}), 0);
}

// ---------------------------------------------------------------- turning, coach marks, hand-overs

class HomePageLifeTest : public HomePageTest {
 protected:
  void SetUp() override {
    HomePageTest::SetUp();
    clearGuides();
  }
  void TearDown() override {
    HomePageTest::TearDown();
    clearGuides();
    HomeViewController::setHotHandOver(nullptr);
  }
  static void clearGuides() {
    auto& defaults = fnd::UserDefaults::standard();
    for (uint64_t key : {YRKIntroduceWindow::kHomeSwipeGuide, YRKIntroduceWindow::kHomeLeftMenuGuide})
      defaults.removeObjectForKey(YRKIntroduceWindow::maskDefaultsKey(key));
    defaults.removeObjectForKey(HomeViewController::kHomeCenterKey);
    defaults.synchronize();
  }
  void showWithSideMenu() { shown = std::make_unique<ShownPage>(lists, true); }
  // Pushes a plain page over the home page and lets it settle.
  void pushOtherPage() {
    shown->shell->nav->pushViewController(CMViewController::create<CMViewController>(), false);
    shown->driver.runUntilIdle();
  }
  void popBack() {
    shown->shell->nav->popViewController(false);
    shown->driver.runUntilIdle();
  }
  static void dismissOpeningScreen(ui::test::Driver& driver) {
    fnd::NotificationCenter::defaultCenter().post("YRKWelcomeViewDismissNotification");
    driver.advance(0.6);
  }
};

TEST_F(HomePageLifeTest, TurningToLandscapeLaysTheAnalysisPageOverTheHomeAndTurningBackRestsIt) {
  fill(3, 0);
  showWithSideMenu();
  auto& page = *shown->page;
  auto& driver = shown->driver;
  auto& app = ui::Application::sharedApplication();
  auto nav = shown->shell->nav;
  ASSERT_TRUE(page.isShow());
  ASSERT_TRUE(page.hasTotalRefreshTimer());

  driver.rotate(ui::DeviceOrientation::LandscapeLeft);
  ASSERT_EQ(page.interfaceOrientation(), ui::InterfaceOrientation::LandscapeRight);
  auto sheet = page.horizenController();
  ASSERT_TRUE(sheet);
  EXPECT_FALSE(sheet->isPortraitState());
  EXPECT_EQ(page.view()->subviews().back(), sheet->view());
  EXPECT_TRUE(sheet->timer());
  EXPECT_EQ(sheet->view()->frame(), page.view()->bounds());
  EXPECT_DOUBLE_EQ(sheet->view()->frame().width(), 667);
  EXPECT_TRUE(app.isStatusBarHidden());
  EXPECT_TRUE(nav->isNavigationBarHidden());
  EXPECT_FALSE(UIViewController_Util::enableSideGesture(page));
  // The portrait rows rest meanwhile.
  EXPECT_FALSE(page.hasTotalRefreshTimer());
  EXPECT_TRUE(page.registeredCodes().empty());

  driver.rotate(ui::DeviceOrientation::Portrait);
  ASSERT_EQ(page.interfaceOrientation(), ui::InterfaceOrientation::Portrait);
  EXPECT_EQ(page.horizenController(), sheet);
  EXPECT_FALSE(sheet->timer());
  EXPECT_EQ(page.view()->subviews().front(), sheet->view());
  EXPECT_FALSE(app.isStatusBarHidden());
  EXPECT_FALSE(nav->isNavigationBarHidden());
  EXPECT_TRUE(UIViewController_Util::enableSideGesture(page));
  EXPECT_TRUE(page.hasTotalRefreshTimer());
  EXPECT_FALSE(page.registeredCodes().empty());
  driver.advance(0.3);
  ASSERT_TRUE(shown->side->leftVC()->isViewLoaded());
  EXPECT_FALSE(shown->side->leftVC()->view()->isHidden());

  // The end of a self-stock synchronisation rests the analysis page as well.
  driver.rotate(ui::DeviceOrientation::LandscapeLeft);
  ASSERT_TRUE(sheet->timer());
  fnd::NotificationCenter::defaultCenter().post("SelfStockAsyncEndNotification");
  driver.runUntilIdle();
  EXPECT_FALSE(sheet->timer());
  EXPECT_EQ(page.view()->subviews().front(), sheet->view());
}

TEST_F(HomePageLifeTest, TheHomeStaysUprightWhileItMayNotTurn) {
  enum class Why { OpeningScreen, CoachMark, SideMenuOpen };
  for (const Why why : {Why::OpeningScreen, Why::CoachMark, Why::SideMenuOpen}) {
    SCOPED_TRACE(int(why));
    clearGuides();
    fill(2, 0);
    showWithSideMenu();
    auto& page = *shown->page;
    if (why == Why::OpeningScreen) page.setIsShow(false);
    if (why == Why::CoachMark) YRKIntroduceWindow::startHomeViewIntroduce();
    if (why == Why::SideMenuOpen) {
      shown->side->showLeftController(false);
      shown->driver.runUntilIdle();
    }
    shown->driver.rotate(ui::DeviceOrientation::LandscapeLeft);
    EXPECT_EQ(page.interfaceOrientation(), ui::InterfaceOrientation::Portrait);
    EXPECT_FALSE(page.horizenController());
    shown.reset();
  }
}

TEST_F(HomePageLifeTest, APopToRootTurnsALandscapeHomeUpright) {
  fill(2, 0);
  show();
  auto& page = *shown->page;
  shown->driver.rotate(ui::DeviceOrientation::LandscapeLeft);
  ASSERT_EQ(page.interfaceOrientation(), ui::InterfaceOrientation::LandscapeRight);
  shown->shell->nav->popToRootViewController(false);
  shown->driver.runUntilIdle();
  EXPECT_EQ(ui::Screen::main().orientation(), ui::DeviceOrientation::Portrait);
  EXPECT_EQ(page.interfaceOrientation(), ui::InterfaceOrientation::Portrait);
  ASSERT_TRUE(page.horizenController());
  EXPECT_FALSE(page.horizenController()->timer());
}

TEST_F(HomePageLifeTest, TheOpeningScreenGoingCountsHomecenterAndItsMenuGuideOpensTheSideMenu) {
  auto& defaults = fnd::UserDefaults::standard();
  defaults.setInteger(1, HomeViewController::kHomeCenterKey);
  fill(2, 0);
  showWithSideMenu();
  auto& driver = shown->driver;
  dismissOpeningScreen(driver);
  EXPECT_EQ(defaults.integerForKey(HomeViewController::kHomeCenterKey), 2);
  // The swipe guide (the count was 1) under the menu guide.
  auto overlays = shown->overlays();
  ASSERT_EQ(overlays.size(), 2u);
  EXPECT_EQ(overlays.front()->maskType(), YRKIntroduceWindow::kHomeSwipeGuide);
  EXPECT_EQ(overlays.back()->maskType(), YRKIntroduceWindow::kHomeLeftMenuGuide);
  // The arrow hangs under the menu button (its frame on the window, 2 points in at top and bottom).
  auto button = shown->page->leftMenuButton();
  ASSERT_TRUE(button);
  const gfx::Rect b = button->convertRectToView(button->bounds(), nullptr);
  EXPECT_EQ(overlays.back()->introduceImageView()->frame(), (gfx::Rect{b.midX() - 5, b.maxY() - 2 + 5, 203, 60}));
  ASSERT_FALSE(shown->side->isShowLeftView());
  ASSERT_TRUE(driver.tap(*overlays.back()));
  driver.advance(0.5);
  EXPECT_TRUE(shown->side->isShowLeftView());
  EXPECT_FALSE(YRKIntroduceWindow::maskShouldShowWithType(YRKIntroduceWindow::kHomeLeftMenuGuide));
  shown->side->showRootController(false);
  driver.runUntilIdle();

  // Later dismissals count on and show neither guide again; away from the screen, nothing counts.
  dismissOpeningScreen(driver);
  EXPECT_EQ(defaults.integerForKey(HomeViewController::kHomeCenterKey), 3);
  EXPECT_EQ(shown->overlays().size(), 1u);
  pushOtherPage();
  dismissOpeningScreen(driver);
  EXPECT_EQ(defaults.integerForKey(HomeViewController::kHomeCenterKey), 3);
}

TEST_F(HomePageLifeTest, TheFirstStartOfAVersionRefreshesTheListsOnceAndShowsTheSwipeGuide) {
  HomeViewController::setFirstStartOfVersion([] { return true; });
  fill(2, 0);
  const auto extra = test::exchangeItem(*exchange, test::exchangeShares(*exchange, 3)[2], at);
  lists->refreshed = [this, extra] { lists->self.push_back(extra); };
  show();
  auto& page = *shown->page;
  EXPECT_EQ(lists->refreshes, 1);
  EXPECT_EQ(page.selfStockArray().size(), 3u);
  EXPECT_EQ(shown->shownCodes(1).back(), extra->code());
  // The guide of the first appearance.
  ASSERT_EQ(shown->overlays().size(), 1u);
  ASSERT_TRUE(shown->driver.tap(*shown->overlays().front()));
  EXPECT_TRUE(shown->overlays().empty());
  pushOtherPage();
  popBack();
  EXPECT_EQ(lists->refreshes, 1);
  EXPECT_TRUE(shown->overlays().empty());
}

TEST_F(HomePageLifeTest, HotAnchorsKeptWhileAwayShowWhenThePageAppears) {
  std::shared_ptr<YRKWSHomeHotResp> kept;
  HomeViewController::setHotHandOver([&kept] { return std::exchange(kept, nullptr); });
  fill(2, 0);
  show();
  auto& page = *shown->page;
  EXPECT_FALSE(page.homeHotView());
  pushOtherPage();
  kept = test::hotResponse(2, HomeHotPeer::sampleAnchors(), "v7");
  popBack();
  ASSERT_TRUE(page.homeHotView());
  EXPECT_FALSE(page.homeHotView()->isHidden());
  EXPECT_FALSE(kept);
}

TEST_F(HomePageLifeTest, ALowMemoryWarningAwayDropsTheViewsAndTheyComeBack) {
  fill(3, 0);
  show();
  auto& page = *shown->page;
  shown->driver.rotate(ui::DeviceOrientation::LandscapeLeft);
  shown->driver.rotate(ui::DeviceOrientation::Portrait);
  page.homeHotViewNotify(test::hotResponse(2, HomeHotPeer::sampleAnchors(), "v1"));
  ASSERT_TRUE(page.horizenController());
  ASSERT_TRUE(page.homeHotView());
  // On screen the warning changes nothing.
  shown->driver.memoryWarning();
  EXPECT_TRUE(page.tableView());
  pushOtherPage();
  shown->driver.memoryWarning();
  EXPECT_FALSE(page.tableView());
  EXPECT_FALSE(page.stockHeaderView());
  EXPECT_FALSE(page.homeHotView());
  EXPECT_FALSE(page.ad103View());
  EXPECT_FALSE(page.ad114View());
  EXPECT_FALSE(page.ad149View());
  EXPECT_FALSE(page.horizenController());
  popBack();
  ASSERT_TRUE(page.tableView());
  ASSERT_TRUE(page.stockHeaderView());
  EXPECT_EQ(shown->shownCodes(1), lists->selfStockCodeArray());
  // The bar slides in once a run: made again, it simply stands there.
  page.homeHotViewNotify(test::hotResponse(2, HomeHotPeer::sampleAnchors(), "v2"));
  ASSERT_TRUE(page.homeHotView());
  EXPECT_EQ(page.homeHotView()->layer()->presentationFrame().x(), 0);
}

TEST_F(HomePageLifeTest, ThePublicMessageBarLeavesWithTheHomeAndShowsOnTheNextRootPage) {
  test::ScopedNoticeManager notices;
  fnd::UserDefaults defaults{"home-public-message-test"};
  auto manager = YRKPublicMsgManager::create({.defaults = &defaults, .observeMarket = false});
  YRKPublicMsgManager::setShared(manager);
  YRKPublicMsgManager::Services services;
  services.tipSwitch = [] { return true; };
  YRKPublicMsgManager::setServices(services);
  fill(2, 0);
  show();
  auto homeNav = shown->shell->nav;
  auto message = std::make_shared<MRDPackageData2996>();
  message->setCrc(9);
  message->setType(1);
  message->setTitle("今晚系统升级");
  manager->takeMessage(*message, true);
  ASSERT_TRUE(homeNav->view()->viewWithTag(YRKPublicMsgManager::kTipTag));

  // Another tab's root page takes the window.
  auto other = CMViewController::create<YRKStockBaseViewController>();
  auto entry = std::make_shared<ui::Button>(gfx::Rect{0, 0, 40, 44});
  other->setLeftMenuButton(entry);
  auto otherNav = std::make_shared<CMNavigationController>(other);
  shown->shell->nav = otherNav;
  ui::setRootViewController(*shown->window, otherNav);
  shown->driver.runUntilIdle();
  EXPECT_FALSE(homeNav->view()->viewWithTag(YRKPublicMsgManager::kTipTag));
  shown->driver.advance(0.25);
  EXPECT_TRUE(otherNav->view()->viewWithTag(YRKPublicMsgManager::kTipTag));

  ui::setRootViewController(*shown->window, nullptr);
  shown->driver.runUntilIdle();
  YRKPublicMsgManager::setServices({});
  YRKPublicMsgManager::setShared(nullptr);
}

TEST_F(HomePageTest, AStatusBarChangeLaysTheTableOutAgain) {
  fill(3, 0);
  show();
  auto& page = *shown->page;
  page.tableView()->setFrame({0, 40, 375, 300});
  fnd::NotificationCenter::defaultCenter().post(fnd::UIApplicationWillChangeStatusBarFrameNotification);
  EXPECT_EQ(page.tableView()->frame(), (gfx::Rect{0, 0, 375, page.pageHeight()}));
}

// With the text strip showing, a status-bar change while the table is pulled past its top puts the
// strip back at the page's top over a table 30 points lower and shorter.
TEST_F(HomePageTest, AStatusBarChangeWhilePulledPutsTheTextStripAtTheTop) {
  using Ads = test::ScopedAdvertisements;
  Ads ads;
  ads.putSlot(Ads::textSlot(149, {"两市成交额连续三日破万亿"}));
  fill(3, 0);
  show();
  shown->driver.advance(1);
  auto& page = *shown->page;
  ASSERT_FALSE(page.ad149View()->isHidden());
  page.ad149View()->setFrame({0, -12, 375, 30});
  page.tableView()->setContentOffset({0, -40});
  fnd::NotificationCenter::defaultCenter().post(fnd::UIApplicationWillChangeStatusBarFrameNotification);
  EXPECT_EQ(page.ad149View()->frame(), (gfx::Rect{0, 0, 375, 30}));
  EXPECT_EQ(page.tableView()->frame(), (gfx::Rect{0, 30, 375, page.pageHeight() - 30}));
}

TEST(HomePageCounts, RowsOnOneScreen) {
  EXPECT_EQ(HomeViewController::stockCountInOneScreen(667, 49), 13);
  EXPECT_EQ(HomeViewController::stockCountInOneScreen(300, 49), 10);
  EXPECT_EQ(HomeViewController::stockCountInOneScreen(736, 56), 13);
}

}  // namespace HomeViewController_test
}  // namespace yrk
