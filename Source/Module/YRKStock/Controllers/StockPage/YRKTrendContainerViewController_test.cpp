// The stock page against the simulated exchange over the real market channel on the virtual
// clock: opened through YRKTrendManager as the lists open it, it pushes the container, shows the
// tapped security's minute chart and price, swipes to the previous and next security of the list
// (rebuilding only the page that gets another security, stopping at either end), switches to the
// K-line tab, goes back to a stock page already on the stack for the search keypad, and leaves
// everything as it was for a code that is not in the list. Goldens of an A share in both themes.
#include "testing/StockPageTestFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "CMSegmentControl.h"
#include "DLMsgCenterModuleBase.h"
#include "Foundation/NotificationCenter.h"
#include "Foundation/UserDefaults.h"
#include "MRDPackageData2939.h"
#include "YRKAppContext.h"
#include "YRKCommonRequestModule.h"
#include "YRKTitleView.h"
#include "YRKUIThemeManger.h"
#include "testing/PageGallery.h"

namespace yrk {
namespace YRKTrendContainerViewController_test {

using quillon::peers::SimExchange;
using Direction = ui::test::Driver::Direction;
using test::StockPageTest;
using test::titleOf;

TEST_F(StockPageTest, ARowOpensTheContainerOnTheMinuteChartOfThatSecurity) {
  open(1);
  auto c = container();
  EXPECT_EQ(c, YRKTrendContainerViewController::defaultTrend()) << "the shared container first";
  EXPECT_EQ(c->stockIndex(), 1u);
  EXPECT_EQ(c->code(), items[1]->code());
  auto page = c->curTrend();
  EXPECT_EQ(page->code(), items[1]->code());
  EXPECT_EQ(page->segmentType(), kSegmentMinute);
  EXPECT_TRUE(page->minuteController()->view()->superview());
  EXPECT_FALSE(page->klineController()->view()->superview());
  // The window holds the row and its neighbours, one per page.
  auto codes = pageCodes();
  std::sort(codes.begin(), codes.end());
  std::vector<std::string> expected{items[0]->code(), items[1]->code(), items[2]->code()};
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(codes, expected);
  // Price row and title from the exchange's quote.
  const auto* sec = exchange->security(items[1]->code());
  ASSERT_TRUE(sec);
  EXPECT_EQ(page->staticData()->name(), sec->name);
  EXPECT_GT(page->detailModel()->price(), 0);
  EXPECT_NE(page->priceRowText().find('.'), std::string::npos) << page->priceRowText();
  EXPECT_EQ(titleOf(*page), sec->name + " " + items[1]->code().substr(2));
  EXPECT_EQ(c->navigationItem().titleView(), c->titleContainer());
  // The shown entry goes into the browse history; the tool bar names it.
  const auto history = selfStocks->historyStockCodeArray();
  EXPECT_NE(std::find(history.begin(), history.end(), items[1]->code()), history.end());
  EXPECT_EQ(c->marqueeView()->stockCode(), items[1]->code());
  // Only the shown page asks the exchange.
  for (const auto& t : c->trends()) {
    if (t == page) continue;
    EXPECT_TRUE(t->minuteController()->datas().empty()) << t->code();
  }
}

TEST_F(StockPageTest, SwipesMoveToTheNeighboursAndStopAtTheEnds) {
  open(1);
  auto c = container();
  std::vector<int64_t> resets;
  for (const auto& t : c->trends()) resets.push_back(t->resetCount());

  swipe(Direction::Left);
  ASSERT_EQ(c->stockIndex(), 2u);
  waitForChart();
  EXPECT_EQ(c->curTrend()->code(), items[2]->code());
  EXPECT_EQ(c->code(), items[2]->code());
  // The title strip shows the current page's title.
  const auto shown = size_t(std::find(c->trends().begin(), c->trends().end(), c->curTrend()) - c->trends().begin());
  EXPECT_EQ(c->titleContainer()->curIndex(), int64_t(shown));
  EXPECT_EQ(c->curTrend()->titleView()->frame().x(), 0);
  // Only the page that left the window was rebuilt, with the last entry.
  int rebuilt = 0;
  for (size_t i = 0; i < 3; ++i) {
    if (c->trends()[i]->resetCount() == resets[i]) continue;
    ++rebuilt;
    EXPECT_EQ(c->trends()[i]->code(), items[3]->code());
  }
  EXPECT_EQ(rebuilt, 1);

  swipe(Direction::Left);
  ASSERT_EQ(c->stockIndex(), 3u);
  waitForChart();
  swipe(Direction::Left);
  EXPECT_EQ(c->stockIndex(), 3u) << "no page past the last entry";
  EXPECT_EQ(c->curTrend()->code(), items[3]->code());

  for (size_t to : {2u, 1u, 0u}) {
    swipe(Direction::Right);
    ASSERT_EQ(c->stockIndex(), to);
    waitForChart();
    EXPECT_EQ(c->curTrend()->code(), items[to]->code());
  }
  const double titleX = c->titleContainer()->curView()->frame().x();
  swipe(Direction::Right);
  EXPECT_EQ(c->stockIndex(), 0u) << "no page before the first entry";
  EXPECT_EQ(c->titleContainer()->curView()->frame().x(), titleX);
  // Only the current page's chart runs.
  for (const auto& t : c->trends()) EXPECT_EQ(t->isDisplaying(), t == c->curTrend());
}

TEST_F(StockPageTest, TheKLineTabShowsTheKLinesAndASwipedPageStartsOnTheMinuteChart) {
  open(0);
  auto page = container()->curTrend();
  ASSERT_TRUE(driver.tapAt(*page->segmentView(), page->segmentView()->segmentRegionAtIndex(1).center()));
  driver.advance(0.5);
  ASSERT_EQ(page->segmentType(), kSegmentKLine);
  EXPECT_TRUE(page->klineController()->view()->superview());
  EXPECT_FALSE(page->minuteController()->view()->superview());
  ASSERT_TRUE(test::waitUntil([&] { return !page->klineController()->datas().empty(); }, 10));

  swipe(Direction::Left);
  ASSERT_EQ(container()->stockIndex(), 1u);
  waitForChart();
  EXPECT_EQ(container()->curTrend()->segmentType(), kSegmentMinute);
  swipe(Direction::Right);
  EXPECT_EQ(container()->curTrend(), page);
  EXPECT_EQ(page->segmentType(), kSegmentKLine) << "a page reached by swiping keeps its tab";
}

// A tool bar whose index marquee shows the opened security.
class SyncingToolBar : public YRKStockToolBar, public YRKMarqueePriceSync {
 public:
  using YRKStockToolBar::YRKStockToolBar;
  bool needSynchron(const std::string& code) const override { return code == shownCode; }
  void synchronPrice(int64_t price, const std::string& code) override { synced.emplace_back(code, price); }
  std::string shownCode;
  std::vector<std::pair<std::string, int64_t>> synced;
};

TEST_F(StockPageTest, PushedPricesOfBothChartsReachTheToolBarsMarquee) {
  std::shared_ptr<SyncingToolBar> bar;
  YRKTrendContainerViewController::setToolBarMaker([&bar](const gfx::Rect& frame) -> std::shared_ptr<YRKStockToolBar> {
    bar = std::make_shared<SyncingToolBar>(frame);
    return bar;
  });
  YRKTrendContainerViewController::resetDefaultTrend();
  open(0);
  YRKTrendContainerViewController::setToolBarMaker(nullptr);
  ASSERT_TRUE(bar);
  const std::string code = items[0]->code();
  const auto rawLast = [&] { return int64_t(exchange->quote(code, at.load())->last); };

  bar->shownCode = "SH000001";  // the marquee shows another security: nothing for it
  ASSERT_GT(wired.pusher->pushOnce(), 0u);
  driver.advance(0.5);
  EXPECT_TRUE(bar->synced.empty());

  bar->shownCode = code;
  ASSERT_GT(wired.pusher->pushOnce(), 0u);
  ASSERT_TRUE(test::waitUntil([&] { return !bar->synced.empty(); }, 10)) << "minute chart";
  EXPECT_EQ(bar->synced.back(), std::make_pair(code, rawLast()));

  auto page = container()->curTrend();
  ASSERT_TRUE(driver.tapAt(*page->segmentView(), page->segmentView()->segmentRegionAtIndex(1).center()));
  driver.advance(0.5);
  ASSERT_EQ(page->segmentType(), kSegmentKLine);
  ASSERT_TRUE(test::waitUntil([&] { return !page->klineController()->datas().empty(); }, 10));
  bar->synced.clear();
  ASSERT_GT(wired.pusher->pushOnce(), 0u);
  ASSERT_TRUE(test::waitUntil([&] { return !bar->synced.empty(); }, 10)) << "K-line chart";
  EXPECT_EQ(bar->synced.back(), std::make_pair(code, rawLast()));
}

TEST_F(StockPageTest, OpenedOnTheKLineTabTheNeighbourPageStartsOnTheMinuteChart) {
  auto c = YRKTrendContainerViewController::trendForKLineFrom(1);
  c->resetWithStockListCurrentCode(items, items[1]->code());
  driver.advance(1);
  auto page = c->curTrend();
  EXPECT_EQ(page->segmentType(), kSegmentKLine);
  EXPECT_TRUE(page->klineController()->view()->superview());
  ASSERT_TRUE(test::waitUntil([&] { return !page->klineController()->datas().empty(); }, 10));
  swipe(Direction::Left);
  ASSERT_EQ(c->stockIndex(), 2u);
  waitForChart();
  EXPECT_EQ(c->curTrend()->segmentType(), kSegmentMinute);
}

TEST_F(StockPageTest, ACodeOutsideTheListOrAnEmptyListChangesNothing) {
  auto entry = YRKTrendManager::trendForMinuteFrom(1);
  entry->resetWithStockListCurrentCode(items, "SH999999");
  entry->resetWithStockListCurrentCode({}, items[0]->code());
  driver.runUntilIdle();
  EXPECT_EQ(shell->nav->topViewController(), list);
  EXPECT_TRUE(YRKTrendContainerViewController::defaultTrend()->stockList().empty());
}

TEST_F(StockPageTest, SearchGoesBackToTheStockPageOnTheStackOtherSourcesPushANewOne) {
  open(0);
  auto first = container();
  // A page over the stock page (a news page, say) opens another security: a second container.
  shell->nav->pushViewController(CMViewController::create<CMViewController>(), false);
  driver.runUntilIdle();
  auto second = YRKTrendContainerViewController::trendForShow(1);
  EXPECT_NE(second, first);
  // The search keypad (source 5) pops back to the stock page and shows the security there.
  auto back = YRKTrendContainerViewController::trendForShow(5);
  driver.runUntilIdle();
  EXPECT_EQ(back, first);
  EXPECT_EQ(shell->nav->topViewController(), first);
  back->resetWithNameCodeStockType(items[2]->name(), items[2]->code(), 1);
  driver.runUntilIdle();
  EXPECT_EQ(first->stockList().size(), 1u);
  waitForChart();
  EXPECT_EQ(first->curTrend()->code(), items[2]->code());
}

TEST_F(StockPageTest, AWrongSecurityTypeIsCorrectedFromTheStaticData) {
  auto entry = YRKTrendContainerViewController::trendForShow(0);
  // Opened as an index (type 0) though the exchange says it is a stock.
  entry->resetWithNameCodeStockType("", items[0]->code(), 0);
  driver.advance(1);
  ASSERT_EQ(container(), entry);
  auto page = entry->curTrend();
  ASSERT_TRUE(test::waitUntil([&] { return page->stockItem() && page->stockItem()->stockType() == 1; }, 10));
  EXPECT_EQ(entry->stockType(), 1);
  EXPECT_EQ(page->trendConfig().model->rightType(), 1) << "rebuilt with the stock layout";
  // The chart's next round runs with the corrected page.
  driver.advance(YRKAppContext::sharedInstance().refreshRateForMinutes() + 1);
  waitForChart();
  EXPECT_EQ(titleOf(*page), exchange->security(items[0]->code())->name + " " + items[0]->code().substr(2));
}

TEST_F(StockPageTest, TheVisibleStockPageRefreshesOnReconnectionAndBackEmptiesThePages) {
  open(1);
  auto c = container();
  auto count = [&] {
    size_t n = 0;
    for (const auto& p : market.receivedPackets()) n += p.type == 2940;
    return n;
  };
  const size_t before = count();
  fnd::NotificationCenter::defaultCenter().post(kDLDataManagementDidConnectToMarketServer);
  ASSERT_TRUE(test::waitUntil([&] { return count() > before; }, 10)) << "the current page asks again";

  c->handleNaviBack(nullptr);
  driver.advance(1);
  EXPECT_EQ(shell->nav->topViewController(), list);
  EXPECT_TRUE(c->stockList().empty());
  EXPECT_FALSE(c->curTrend());
  for (const auto& t : c->trends()) {
    EXPECT_TRUE(t->code().empty());
    EXPECT_FALSE(t->isDisplaying());
  }
  // Opened again, the shared container (off the stack now) is reused.
  open(2);
  EXPECT_EQ(container(), c);
  EXPECT_EQ(c->curTrend()->code(), items[2]->code());
}

// The back button: 40 x 44 at the bar's left end at 375 points (30 wide on the small phones);
// tapping it leaves the stock page with its pages emptied.
TEST_F(StockPageTest, TheBackButtonSitsAtTheBarsLeftEndAndLeavesThePage) {
  open(1);
  auto c = container();
  const auto left = YRKStockBaseViewController_CustomNavigationItem::leftBarButtonItems(*c);
  ASSERT_EQ(left.size(), 2u) << "a fixed space, then the button";
  auto back = left.back()->customView();
  ASSERT_TRUE(back);
  const gfx::Rect r = back->convertRectToView(back->bounds(), nullptr);
  EXPECT_EQ(r.size, (gfx::Size{40, 44}));
  EXPECT_EQ(r.x(), 0);
  EXPECT_EQ(r.maxY(), c->view()->convertRectToView(c->view()->bounds(), nullptr).minY());
  for (const auto& [type, width] : {std::pair{1, 30.0}, std::pair{2, 30.0}, std::pair{3, 40.0}, std::pair{5, 40.0}})
    EXPECT_EQ(YRKTrendContainerViewController::backButtonSize(type), (gfx::Size{width, 44})) << type;
  ASSERT_TRUE(driver.tap(*back));
  driver.advance(1);
  EXPECT_EQ(shell->nav->topViewController(), list);
  EXPECT_FALSE(c->curTrend());
  for (const auto& t : c->trends()) EXPECT_TRUE(t->code().empty());
}

// The statistics count the time the stock page is on screen (20131): it runs while the container
// shows and stops while another page covers it.
TEST_F(StockPageTest, TheTimeOnTheStockPageIsCountedWhileItShows) {
  auto& stats = YRKCommonRequestModule::sharedInstance();
  const auto counting = [&]() -> std::shared_ptr<DurationInfo> {
    const auto infos = stats.durationInfos();
    const auto it = infos.find(YRKCommonRequestModule::kStockPageFuncId);
    return it == infos.end() ? nullptr : it->second;
  };
  stats.endCountDuration(YRKCommonRequestModule::kStockPageFuncId);
  open(1);
  EXPECT_EQ(YRKTrendContainerViewController::currentTrend(), container());
  auto shown = counting();
  ASSERT_TRUE(shown) << "counting starts as the stock page shows";
  EXPECT_GT(shown->starTime(), 0);
  const double before = shown->duration();
  driver.advance(3);
  shell->nav->pushViewController(CMViewController::create<CMViewController>(), false);
  driver.runUntilIdle();
  EXPECT_FALSE(YRKTrendContainerViewController::currentTrend()) << "no stock page on screen";
  ASSERT_TRUE(counting());
  EXPECT_EQ(counting()->starTime(), 0) << "a page over it stops the count";
  EXPECT_GE(counting()->duration() - before, 3);
  shell->nav->popViewController(false);
  driver.runUntilIdle();
  EXPECT_GT(counting()->starTime(), 0) << "back on screen, the count goes on";
  stats.endCountDuration(YRKCommonRequestModule::kStockPageFuncId);
}

TEST_F(StockPageTest, TheHongKongNoticeIsShownOncePerInstallation) {
  fnd::UserDefaults::standard().removeObjectForKey(YRKTrendViewController::kHKNoticeKey);
  std::vector<std::shared_ptr<YRKStockModel>> hk;
  for (const char* code : {"HK00100", "HK00200"}) {
    auto item = std::make_shared<YRKStockModel>();
    item->setCode(code);
    item->setType(3);
    hk.push_back(item);
  }
  auto c = YRKTrendContainerViewController::trendForShow(1);
  c->resetWithStockListCurrentIndex(hk, 0);
  driver.advance(1);
  ASSERT_TRUE(c->curTrend()->hkAlert());
  EXPECT_TRUE(c->curTrend()->hkAlert()->isVisible());
  EXPECT_TRUE(driver.isAlertShown());
  EXPECT_EQ(c->curTrend()->hkAlert()->title(), "系统提示");
  EXPECT_EQ(fnd::UserDefaults::standard().stringForKey(YRKTrendViewController::kHKNoticeKey), "1");
  c->curTrend()->hkAlert()->clickButton(0);
  driver.advance(1);
  swipe(Direction::Left);
  ASSERT_EQ(c->stockIndex(), 1u);
  EXPECT_FALSE(driver.isAlertShown()) << "later Hong Kong pages show no notice";
  // An A share never shows it.
  fnd::UserDefaults::standard().removeObjectForKey(YRKTrendViewController::kHKNoticeKey);
  c->resetWithStockListCurrentCode(items, items[0]->code());
  driver.advance(1);
  EXPECT_FALSE(driver.isAlertShown());
}

TEST_F(StockPageTest, TheMoreButtonLaysTheMinuteActionsOverThePage) {
  std::vector<std::pair<std::string, int32_t>> asked;
  YRKTrendHooks hooks = YRKTrendViewController::hooks();
  hooks.minuteAction = [&](YRKTrendViewController& page, int32_t action) { asked.emplace_back(page.code(), action); };
  YRKTrendViewController::setHooks(hooks);
  open(1);
  auto c = container();
  const std::string code = items[1]->code();
  auto more = driver.find(ui::test::Query::withIdentifier("trend-minute-actions"));
  ASSERT_TRUE(more);
  // On the bar at 375 points: right of the title, left of the search button.
  const gfx::Rect m = more->convertRectToView(more->bounds(), nullptr);
  const gfx::Rect title = c->titleContainer()->convertRectToView(c->titleContainer()->bounds(), nullptr);
  EXPECT_GE(m.minX(), title.maxX());
  EXPECT_LE(m.maxX(), 375 - 30) << "the search button keeps the bar's end";
  EXPECT_GE(m.minY(), 0);
  EXPECT_LE(m.maxY(), c->view()->convertRectToView(c->view()->bounds(), nullptr).minY());

  const auto openActions = [&] {
    EXPECT_TRUE(driver.tap(*more));
    driver.advance(1);
    return c->minuteActions();
  };
  auto pop = openActions();
  ASSERT_TRUE(pop);
  EXPECT_EQ(pop->superview(), c->view());
  EXPECT_EQ(pop->frame(), c->view()->bounds()) << "over the whole page under the bar";
  EXPECT_EQ(pop->stockAddLabel()->text(), "添加自选");
  ASSERT_TRUE(driver.tap(*pop->stockAddButton()));
  driver.runUntilIdle();
  EXPECT_TRUE(selfStocks->assertIsSelfStockWith(code));
  EXPECT_FALSE(c->minuteActions());
  EXPECT_FALSE(pop->superview());
  // Now a self-stock: the first action deletes it.
  pop = openActions();
  ASSERT_TRUE(pop);
  EXPECT_EQ(pop->stockAddLabel()->text(), "删除自选");
  ASSERT_TRUE(driver.tap(*pop->stockAddButton()));
  driver.runUntilIdle();
  EXPECT_FALSE(selfStocks->assertIsSelfStockWith(code));

  // Sharing and the desktop go to the hook, for the shown page.
  for (int k : {1, 2}) {
    pop = openActions();
    ASSERT_TRUE(pop);
    ASSERT_TRUE(driver.tap(k == 1 ? *pop->shareButton() : *pop->addDeskButton()));
    driver.runUntilIdle();
    EXPECT_FALSE(c->minuteActions());
  }
  const std::vector<std::pair<std::string, int32_t>> expected{{code, 1}, {code, 2}};
  EXPECT_EQ(asked, expected);
  // A touch beside the buttons only takes it away; so does another security.
  pop = openActions();
  ASSERT_TRUE(pop);
  ASSERT_TRUE(driver.tapAt(*pop, {20, 20}));
  driver.runUntilIdle();
  EXPECT_FALSE(c->minuteActions());
  EXPECT_EQ(asked.size(), 2u);
  EXPECT_FALSE(selfStocks->assertIsSelfStockWith(code));
  ASSERT_TRUE(openActions());
  c->resetWithStockListCurrentCode(items, items[2]->code());
  driver.advance(1);
  EXPECT_NE(c->code(), code);
  EXPECT_FALSE(c->minuteActions());
}

// --- Goldens: the stock page of an A share on the minute chart.

void checkGolden(ui::Window& window, const std::string& name) {
  quillon::gallery::checkWindowGolden(window, __FILE__, "StockPage", name);
}

class Gallery_StockPage : public StockPageTest {};

TEST_F(Gallery_StockPage, AShareInBothThemes) {
  auto& themes = YRKUIThemeManger::sharedYRKUIThemeManger();
  const uint64_t start = themes.themeIndex();
  themes.changeThemeWithIndex(1);
  open(1);
  checkGolden(*window, "StockPage_ashare_light");
  themes.changeThemeWithIndex(0);
  driver.runUntilIdle();
  checkGolden(*window, "StockPage_ashare_dark");
  themes.changeThemeWithIndex(start);
}

// The minute actions over the page, after their entrance, for a security that is a self-stock.
TEST_F(Gallery_StockPage, MinuteActionsInBothThemes) {
  auto& themes = YRKUIThemeManger::sharedYRKUIThemeManger();
  const uint64_t start = themes.themeIndex();
  selfStocks->addSelfStock(items[1]);
  for (const auto& [index, name] : {std::pair<uint64_t, const char*>{1, "StockPage_minute_actions_light"},
                                    std::pair<uint64_t, const char*>{0, "StockPage_minute_actions_dark"}}) {
    themes.changeThemeWithIndex(index);
    open(1);
    auto more = driver.find(ui::test::Query::withIdentifier("trend-minute-actions"));
    ASSERT_TRUE(more);
    ASSERT_TRUE(driver.tap(*more));
    driver.advance(1);
    checkGolden(*window, name);
    container()->hideMinuteActions();
    driver.runUntilIdle();
  }
  themes.changeThemeWithIndex(start);
}

}  // namespace YRKTrendContainerViewController_test
}  // namespace yrk
