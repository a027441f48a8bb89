// The Level-2 page through the real market channel against the simulated exchange: the first
// group at once and one every 5 seconds of the virtual clock, the queue id sent back, the
// ten-level book and the queues as the exchange has them, the static data asked only once; the
// timer stopping however the page is left; the pop menu's entries. Goldens of the page filled
// from packets, in portrait and landscape.
#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "testing/CMPopTypeMenuTestSupport.h"
#include "DLCommonFunc.h"
#include "MRDPackageData2204.h"
#include "MRDPackageData2915.h"
#include "MRDPackageData2917.h"
#include "MRDPackageData2939.h"
#include "MRDPackageData2940.h"
#include "MarketDataCenterTestSupport.h"
#include "NSObject+CMDeallocating.h"
#include "NumberFormat.h"
#include "ReplyTestSupport.h"
#include "SimExchangeLevel2.h"
#include "SimExchangeMarket.h"
#include "UIKit/NavigationController.h"
#include "UIKit/UITest.h"
#include "UIKit/Window.h"
#include "YRKLevel2ViewController.h"
#include "testing/PageGallery.h"

namespace yrk {
namespace Level2Page_test {

using quillon::peers::SimExchange;
using quillon::peers::SimExchangeLevel2;

// Fixture that runs the real page against the simulated exchange. Two clocks are at work: the
// exchange reads its time from `at`, while the page's refresh timer follows the virtual clock, so
// a test has to move each of them itself.
class Level2PagePeer : public test::MarketDataCenterTest {
 protected:
  void SetUp() override {
    // The exchange is given a lambda that reads `at` whenever it needs the time, so a time has to
    // be set first; later changes of `at` reach it without installing it again.
    at = SimExchange::beijingTime(2024, 3, 5, 10, 0);
    market_ = quillon::peers::installWholeExchange(market, exchange, [this] { return at.load(); });
    MarketDataCenterTest::SetUp();
    code = test::firstSecurity(*exchange, quillon::peers::kSimStock);
    ASSERT_FALSE(code.empty());
    window = std::make_shared<ui::Window>();
    window->setFrame({0, 0, 375, 667});
    window->makeKeyAndVisible();
    // An empty root page lies under the Level-2 page, so there is something to pop back to and
    // each test can push the page on top.
    nav = std::make_shared<ui::NavigationController>(std::make_shared<ui::ViewController>());
    ui::setRootViewController(*window, nav);
  }
  void TearDown() override {
    page.reset();
    nav.reset();
    ui::setRootViewController(*window, nullptr);
    window.reset();
    ui::WindowRegistry::shared().reset();
    MarketDataCenterTest::TearDown();
  }

  // The code has to be set before the push, since loading the view already sends the first
  // requests with it. The name is left empty so that the title can only get it from the static
  // data reply.
  void openPage() {
    page = CMViewController::create<YRKLevel2ViewController>();
    page->setCode(code);
    page->setName("");
    nav->pushViewController(page, false);
    fnd::RunLoop::main().runUntilIdle();
  }
  // The queue ids of the 2917 requests the exchange received, in order.
  std::vector<int32_t> sentQueueIds() const {
    std::vector<int32_t> ids;
    for (const auto& p : market.receivedPackets()) {
      // A 2917 body starts with the code, followed by the queue id; `pos` moves past the string so
      // that readInt finds the id. Requests for other codes are left out.
      if (p.type != 2917) continue;
      int32_t pos = 0;
      if (DLCommonFunc::readString(p.body, pos) != code) continue;
      ids.push_back(DLCommonFunc::readInt(p.body, pos));
    }
    return ids;
  }
  // Exchange prices are integers in units of the last decimal: with 2 decimals, 1018 becomes
  // 10.18.
  float price(int64_t p) const { return float(p) * std::pow(0.1f, float(exchange->security(code)->decimal)); }

  std::shared_ptr<SimExchange> exchange = std::make_shared<SimExchange>();
  quillon::peers::SimExchangeMarket market_;
  std::atomic<int64_t> at{0};
  std::string code;
  std::shared_ptr<ui::Window> window;
  std::shared_ptr<ui::NavigationController> nav;
  std::shared_ptr<YRKLevel2ViewController> page;
};

TEST_F(Level2PagePeer, EveryFiveSecondsTheQueuesAndTheBookOfTheExchange) {
  openPage();
  // didReceiveData fills the queue grid last, so once the queue model is there the title, price
  // strip and book of the same reply are already in place.
  ASSERT_TRUE(test::waitUntil([&] { return page->level2View() && page->level2View()->queueModel(); }));
  EXPECT_EQ(page->titleView()->titleD()->text(), code.substr(2));
  EXPECT_EQ(page->titleView()->titleS()->text(), exchange->security(code)->name) << "the name comes with the static data";
  EXPECT_EQ(page->queueId(), SimExchangeLevel2::queryId(*exchange, code, at.load()));
  // No id is known before the first reply, so the first request carries 0.
  EXPECT_EQ(sentQueueIds(), (std::vector<int32_t>{0}));
  // 375 x 667: the price strip, then the grid (62 %) beside the book down to the screen's foot.
  EXPECT_EQ(page->infoView()->frame(), gfx::Rect(0, 0, 375, 45));
  // 0.62 of 375 is 232.5, which leaves 142.5 for the book. The height is the screen less status
  // bar, navigation bar and price strip: 667 - 20 - 44 - 45 = 558.
  EXPECT_EQ(page->level2View()->frame(), gfx::Rect(0, 45, 232.5, 667 - 20 - 44 - 45));
  EXPECT_EQ(page->panView()->frame(), gfx::Rect(232.5, 45, 142.5, 667 - 20 - 44 - 45));

  // The price bar: the exchange's last price with the security's decimals, display only.
  const auto quote = exchange->quote(code, at.load());
  ASSERT_TRUE(quote);
  const int decimals = exchange->security(code)->decimal;
  EXPECT_EQ(page->infoView()->priceLabel()->text(), NumberFormat::format_stringWithPrice(quote->last, 7, decimals));
  EXPECT_EQ(page->infoView()->topNameLabel()->text(), "总 手");
  EXPECT_FALSE(page->infoView()->optionalButton());

  // The ten-level book: asks ten to one, bids one to ten, as the exchange's book.
  const auto book = exchange->orderBook(code, at.load(), 10);
  const auto& levels = page->panView()->dataPan();
  ASSERT_EQ(levels.size(), 20u);
  ASSERT_EQ(book.asks.size(), 10u);
  // Both sides meet in the middle of the 20 rows: ask one is row 9 and ask ten row 0, bid one is
  // row 10 and bid ten row 19.
  for (size_t n = 0; n < 10; ++n) {
    EXPECT_FLOAT_EQ(levels[9 - n]->price(), price(book.asks[n].price)) << "ask " << n + 1;
    EXPECT_FLOAT_EQ(levels[10 + n]->price(), price(book.bids[n].price)) << "bid " << n + 1;
  }
  EXPECT_EQ(levels[9]->sequence(), "卖一");
  EXPECT_EQ(levels[10]->sequence(), "买一");

  // The queues: orders in trading units, at most 33 drawn, then "...".
  const int32_t lot = exchange->security(code)->lotSize;
  const auto queues = SimExchangeLevel2::queues(*exchange, code, at.load());
  ASSERT_FALSE(queues.empty());
  auto grid = page->level2View();
  const auto queue = grid->queueModel();
  for (const auto& q : queues) {
    SCOPED_TRACE(q.ask ? "asks" : "bids");
    const auto cells = q.ask ? grid->askCells(grid->bounds()) : grid->bidCells(grid->bounds());
    // Two limits apply in turn: the exchange lists at most kMaxListedOrders of a queue, and the
    // view draws at most kMaxShownOrders of those. The "..." cell comes as soon as the drawing
    // limit is reached, so exactly 33 listed orders give 34 cells.
    const size_t listed = std::min<size_t>(q.orders.size(), SimExchangeLevel2::kMaxListedOrders);
    const size_t shown = std::min<size_t>(listed, CMLeve2View::kMaxShownOrders);
    ASSERT_EQ(cells.size(), shown + (listed >= CMLeve2View::kMaxShownOrders ? 1 : 0));
    for (size_t i = 0; i < shown; ++i) EXPECT_EQ(cells[i].text, CMLevel2QueueLayout::orderText(q.orders[i], lot)) << i;
    const auto& level = q.ask ? queue->sellModel() : queue->buyModel();
    ASSERT_TRUE(level);
    EXPECT_FLOAT_EQ(level->price(), price(q.price));
    // The level counts the whole queue, not just the orders that were listed or drawn.
    EXPECT_EQ(level->itemCount(), int32_t(q.orders.size()));
  }
  EXPECT_TRUE(grid->bgView()->isHidden());

  // Five seconds later: the next group, with the queue id sent back and no static data asked.
  const size_t statics = market.receivedCount(2939);
  const int32_t firstId = page->queueId();
  // Moves only the exchange's time. Its query id has to differ from the first one, or the wait for
  // a new id below would never end; the page's timer has not moved yet.
  at = SimExchange::beijingTime(2024, 3, 5, 10, 7);
  // 4.9 seconds is just short of the 5 second period, so still one request; the further 0.2 brings
  // it to 5.1 and lets the timer fire once.
  clock->clock().advance(4.9);
  fnd::RunLoop::main().runUntilIdle();
  EXPECT_EQ(sentQueueIds().size(), 1u) << ::testing::PrintToString(sentQueueIds()) << " at " << fnd::Clock::monotonic();
  clock->clock().advance(0.2);
  ASSERT_TRUE(test::waitUntil([&] { return page->queueId() != firstId; }));
  EXPECT_EQ(sentQueueIds(), (std::vector<int32_t>{0, firstId}));
  EXPECT_EQ(market.receivedCount(2939), statics);
  EXPECT_EQ(page->queueId(), SimExchangeLevel2::queryId(*exchange, code, at.load()));
}

// The back button ends the timer in handleNaviBack itself. The other two ways bypass that handler,
// so there viewDidDisappear has to notice that the page is no longer on the navigation stack. Each
// way leaves a single root page, on which the next round can push again.
TEST_F(Level2PagePeer, TheTimerStopsHoweverThePageIsLeft) {
  const char* ways[] = {"back button", "pop to the root from elsewhere", "the stack replaced"};
  for (int way = 0; way < 3; ++way) {
    SCOPED_TRACE(ways[way]);
    openPage();
    ASSERT_TRUE(test::waitUntil([&] { return page->level2View()->queueModel() != nullptr; }));
    std::weak_ptr<YRKLevel2ViewController> weak = page;
    if (way == 0) page->handleNaviBack(nullptr);
    if (way == 1) nav->popToRootViewController(false);
    if (way == 2) nav->setViewControllers({std::make_shared<ui::ViewController>()}, false);
    clock->clock().advance(1);  // the pop's animation
    ASSERT_TRUE(test::waitUntil([] { return fnd::DispatchQueue::allIdle(); }));
    // The fixture's own reference has to go, or the weak pointer could not expire. The count is
    // taken after the queues are idle, so requests sent before leaving are not mistaken for new
    // ones.
    page.reset();
    const size_t asked = market.receivedCount(2940);
    // Each step is longer than one period and is followed by a run of the loop, so a timer still
    // alive would have had four chances to send.
    for (int i = 0; i < 4; ++i) {
      clock->clock().advance(5.1);
      fnd::RunLoop::main().runUntilIdle();
    }
    test::waitUntil([] { return fnd::DispatchQueue::allIdle(); }, 1);
    EXPECT_EQ(market.receivedCount(2940), asked) << "no refresh after leaving";
    EXPECT_TRUE(weak.expired()) << "the timer keeps no page alive";
  }
}

TEST_F(Level2PagePeer, ACoveringPageSuspendsTheRefreshAndItsReturnRefreshesAtOnce) {
  openPage();
  ASSERT_TRUE(test::waitUntil([&] { return page->level2View()->queueModel() != nullptr; }));
  // The page stays on the stack beneath the new one, so its timer is suspended and not ended; that
  // is what lets it resume on return.
  nav->pushViewController(std::make_shared<ui::ViewController>(), false);
  fnd::RunLoop::main().runUntilIdle();
  const size_t asked = market.receivedCount(2940);
  // Four whole periods pass while the page is covered.
  clock->clock().advance(20);
  fnd::RunLoop::main().runUntilIdle();
  EXPECT_EQ(market.receivedCount(2940), asked);
  nav->popViewController(false);
  // Exactly one more request: viewWillAppear refreshes at once, without waiting for the period to
  // run out.
  ASSERT_TRUE(test::waitUntil([&] { return market.receivedCount(2940) == asked + 1; }));
}

TEST_F(Level2PagePeer, PopMenuEntries) {
  openPage();
  ASSERT_TRUE(test::waitUntil([&] { return page->level2View()->queueModel() != nullptr; }));
  const auto menu = page->popMenu();
  EXPECT_EQ(menu->marketType(), YRKLevel2ViewController::marketTypeForCode(code));
  const size_t asked = market.receivedCount(2940);
  // Collects the pages the menu opens while it is in scope, each as the page's name and the code.
  popmenu_test::ScopedPopMenuPages pages;
  menu->chooseEntry(3, "Level2");
  EXPECT_TRUE(pages.opened().empty()) << "taken by the page: nothing happens";
  // The page does not take this entry, so the menu falls back to refreshCurrentData, which sends a
  // new group without any move of the clock.
  menu->chooseEntry(0, "刷新");
  ASSERT_TRUE(test::waitUntil([&] { return market.receivedCount(2940) == asked + 1; })) << "refreshed at once";
  menu->chooseEntry(1, "盘口信息");
  EXPECT_EQ(pages.opened(), (std::vector<std::string>{"YRKPanKouViewController " + code}));
  page->handleMenuBtnPressed(nullptr);
  EXPECT_TRUE(menu->isShown());
  page->handleMenuBtnPressed(nullptr);
  EXPECT_FALSE(menu->isShown()) << "a second press only closes it";
}

// --- Gallery: the page filled from packets (no network), in both orientations.

std::shared_ptr<MRDPackageData2939> galleryStatic() {
  auto s = std::make_shared<MRDPackageData2939>();
  s->setCode("SH600519");
  s->setName("贵州茅台");
  s->setDecimal(2);
  s->setCloseprice(1000);
  s->setSellVolUnit(100);
  s->setUpStopPrice(1100);
  s->setDownStopPrice(900);
  return s;
}

// Builds one reply group keyed by packet number, the form didReceiveData looks packets up in. The
// packets agree with each other: ask one is 1019 and bid one 1018 in the five-level book, the
// ten-level book and the queues.
fnd::Value galleryReplies() {
  auto dyn = std::make_shared<MRDPackageData2940>();
  dyn->setNewprice(1018);
  dyn->setHighprice(1032);
  dyn->setLowprice(988);
  dyn->setVolume(1834500);
  auto five = std::make_shared<MRDPackageData2204>();
  YRKBasicDataBuySellList list;
  for (int i = 0; i < 10; ++i) {
    auto level = std::make_shared<YRKBasicDataBuySellItem>();
    // Five asks from 1023 down to 1019, then five bids from 1018 down to 1014, so the two best
    // prices are the middle items 4 and 5. Since 7 and 10 share no factor, the ten volumes all
    // differ, from 12000 to 45300.
    level->setPrice(i < 5 ? 1023 - i : 1018 - (i - 5));
    level->setVolume(12000 + 3700 * ((i * 7) % 10));
    list.push_back(level);
  }
  five->setListData(list);
  auto deep = std::make_shared<MRDPackageData2915>();
  YRKBuySellInfoList sells, buys;
  // The whole book as the wire carries it: asks ten to one, bids one to ten.
  for (int i = 0; i < 10; ++i) {
    sells.push_back(YRKBuySellInfoItem::itemWith(1028 - i, 30000 + 5100 * (i % 6)));
    buys.push_back(YRKBuySellInfoItem::itemWith(1018 - i, 25000 + 4300 * (i % 5)));
  }
  deep->setSellData(sells);
  deep->setBuyData(buys);
  auto queue = std::make_shared<MRDPackageData2917>();
  queue->setWtqueryid(3051000);
  // Two blocks: the first is the ask side (1), the second the bid side (0, set further down).
  queue->setWttype1_sell(2);
  queue->setWttype2_sell(1);
  queue->setWtprice_sell(1019);
  std::vector<int32_t> asks, bids;
  // 40 asks are more than the 33 the page draws, so that side ends in "..."; the 14 bids all fit.
  // Sizes are whole multiples of the trading unit of 100, so none is shown as "--".
  for (int i = 0; i < 40; ++i) asks.push_back(100 * (1 + (i * 13) % 29));
  for (int i = 0; i < 14; ++i) bids.push_back(100 * (2 + (i * 7) % 17));
  queue->setSellList(asks);
  // The ask count of 57 exceeds the 40 orders listed, while the bid count equals its 14.
  queue->setWtbuysells_sell(57);
  queue->setWttype1_buy(0);
  queue->setWtprice_buy(1018);
  queue->setBuyList(bids);
  queue->setWtbuysells_buy(14);
  auto value = [](std::shared_ptr<fnd::Object> o) { return fnd::Value(std::move(o)); };
  return fnd::Value::dictionary(
      {{"2939", value(galleryStatic())}, {"2940", value(dyn)}, {"2204", value(five)}, {"2915", value(deep)}, {"2917", value(queue)}});
}

ui::ViewControllerPtr filledLevel2Page() {
  auto page = CMViewController::create<YRKLevel2ViewController>();
  page->setCode("SH600519");
  auto nav = std::make_shared<ui::NavigationController>(page);
  nav->view();
  if (auto theme = YRKProjectContext::sharedInstance().currentTheme()) theme->setupNavigationStyleForViewCtrl(*page);
  // Loads the views first: didReceiveData skips every view that does not exist yet, and the page
  // would stay empty.
  page->view();
  page->didReceiveData(galleryReplies(), "");
  // Has to follow page->view(), because loading the view restarts the refresh timer.
  NSTimer_Util::util_suspend(*page->dataTimer());  // no network here
  return nav;
}

// No packets are delivered, so the grid keeps its introduction, and the name has to be set by hand
// as no static data will bring it.
ui::ViewControllerPtr introductionLevel2Page() {
  auto page = CMViewController::create<YRKLevel2ViewController>();
  page->setCode("SH600519");
  page->setName("贵州茅台");
  auto nav = std::make_shared<ui::NavigationController>(page);
  nav->view();
  if (auto theme = YRKProjectContext::sharedInstance().currentTheme()) theme->setupNavigationStyleForViewCtrl(*page);
  page->view();
  NSTimer_Util::util_suspend(*page->dataTimer());
  return nav;
}

QUILLON_GALLERY_PAGE(Level2Page, Portrait, filledLevel2Page);
QUILLON_GALLERY_PAGE_SIZED(Level2Page, Landscape, 667, 375, filledLevel2Page);
QUILLON_GALLERY_PAGE(Level2Page, Introduction, introductionLevel2Page);
// The menu of the stock the page shows (a Shanghai share).
QUILLON_GALLERY_PAGE(Level2Page, PopMenu, [] {
  auto nav = std::dynamic_pointer_cast<ui::NavigationController>(filledLevel2Page());
  auto page = std::dynamic_pointer_cast<YRKLevel2ViewController>(nav->topViewController());
  // Set before the menu is opened, because the page copies its stock type to the menu at each
  // opening.
  page->setStockType(1);
  return popmenu_test::withMenuShown<YRKLevel2ViewController>(nav);
});

}  // namespace Level2Page_test
}  // namespace yrk
