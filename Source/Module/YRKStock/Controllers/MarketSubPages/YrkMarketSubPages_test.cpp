// The market sub-pages over the real market channel, answered by the simulated exchange: each
// page's groups and the sections they fill; the refresh on appearing, on the timer only while on
// screen (virtual clock; never on the Hong Kong page), on the refresh button, on reconnection and
// on return to the foreground; the timer kept or replaced with the rate setting; 'more' buttons
// opening lists through the router; registration by name; back from a presented page. Gallery
// pages in both themes.

#include "YrkMarketBaseViewController.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "DLMsgCenterModuleBase.h"
#include "Foundation/ClassRegistry.h"
#include "Foundation/NotificationCenter.h"
#include "MRDPackageData2955.h"
#include "MarketDataCenterTestSupport.h"
#include "SectionOverviews.h"
#include "SimExchange.h"
#include "SimExchangeMarket.h"
#include "TestSupport/SourcePath.h"
#include "UIKit/Application.h"
#include "UIKit/NavigationController.h"
#include "UIKit/Screen.h"
#include "UIKit/UITest.h"
#include "UIKit/Window.h"
#include "YRKAppContext.h"
#include "YRKImageCache.h"
#include "YRKMarketListDataCenter.h"
#include "YRKProjectContext.h"
#include "YRKQuoteMarketFactory.h"
#include "testing/PageGallery.h"
#include "testing/SectionListTestSupport.h"

namespace yrk {
namespace YrkMarketSubPages_test {

using V = fnd::Value;

// Hands out the same navigation stack whatever index is asked for, so a list opened through the
// router lands on the stack the tests inspect. SetUp fills nav before the shell is installed.
class NavigationShell : public YRKProjectShell {
 public:
  std::shared_ptr<ui::NavigationController> navigationViewController(int32_t) const override { return nav; }
  std::shared_ptr<ui::NavigationController> nav;
};

// Gives 0 both for a section that never got a record and for one that got an empty list. A test
// that must tell the two apart asks marketDataInSection itself and checks for null.
size_t rowsIn(const MarketSectionListView& view, int64_t section) {
  const auto* rows = view.marketDataInSection(section);
  return rows ? rows->size() : 0;
}

// Each test runs one page at a time in a window, with a centre of its own. Replies arrive in real
// time while timers and animations follow the driver's virtual clock, so a test waits for groups
// and advances the clock as two separate steps.
class SubPagesTest : public test::MarketDataCenterTest {
 protected:
  void SetUp() override {
    ui::Screen::setMetrics({375, 667}, 1);
    // The exchange's clock is pinned to a fixed morning time, so the replies do not depend on when
    // the tests run.
    quillon::peers::installWholeExchange(market, exchange,
                                         [] { return quillon::peers::SimExchange::beijingTime(2024, 3, 13, 10, 15); });
    MarketDataCenterTest::SetUp();
    // The rate lives in a shared context and one test changes it to 30, so it is put back to 15
    // before any page reads it for its timer.
    YRKAppContext::sharedInstance().setRefreshRateForStockList(15);
    center = std::make_unique<YRKMarketListDataCenter>();
    window = std::make_shared<ui::Window>();
    window->makeKeyAndVisible();
    // A plain root controller lies under the pages, so a pushed page can be popped and
    // popToRootViewController has somewhere to return to.
    shell->nav = std::make_shared<ui::NavigationController>(std::make_shared<ui::ViewController>());
    YRKProjectContext::sharedInstance().setShell(shell);
    ui::setRootViewController(*window, shell->nav);
    registerQuoteListRoutes();  // the more buttons open the lists through the router
    driver.runUntilIdle();
  }
  void TearDown() override {
    YRKQuoteListRoutes::setShared(nullptr);
    // Taking the navigation stack off the window and running the loop lets the page leave the
    // screen while the shell and the centre still exist.
    ui::setRootViewController(*window, nullptr);
    driver.runUntilIdle();
    YRKProjectContext::sharedInstance().setShell(nullptr);
    ui::WindowRegistry::shared().reset();
    // The page keeps only a plain pointer to the centre. It is therefore released first, then the
    // queues are left to drain, and only then is the centre destroyed.
    page.reset();
    test::waitUntil([] { return fnd::DispatchQueue::allIdle(); });
    center.reset();
    MarketDataCenterTest::TearDown();
  }

  template <class Page>
  std::shared_ptr<Page> open() {
    auto made = CMViewController::create<Page>();
    // Must come before the push: the appearance already sends the first groups, and without this
    // they would go to the shared centre.
    made->setDataCenter(*center);
    // waitForGroups reads the counter of this page, so a page made without open() has to be stored
    // here by the test itself.
    page = made;
    shell->nav->pushViewController(made, false);
    driver.runUntilIdle();
    return made;
  }
  // Waits until `count` groups have been answered to the page, and lets the overview reload.
  void waitForGroups(int64_t count) {
    // The count is a running total for the page, not the number of new groups: a two-group page
    // stands at 2 after its first appearance and at 4 after one more refresh. The 10 s limit is
    // real time. A timeout fails the test but only leaves this helper, so the caller's next lines
    // still run.
    ASSERT_TRUE(test::waitUntil([&] { return page->answeredGroups() >= count; }, 10.0)) << page->answeredGroups();
    // An answered group has only reached the page; the loop still has to run for the overview to
    // show it.
    driver.runUntilIdle();
  }
  // A ranking section: the three risers and the three fallers the exchange has (it may hold
  // fewer than six securities of a market).
  static void expectRanking(const MarketSectionListView& view, int64_t section) {
    // Three rows from each of the pair's two lists make six at most. The lower bound is loose
    // because the exchange may hold few securities of a market.
    EXPECT_GE(rowsIn(view, section), 2u) << section;
    EXPECT_LE(rowsIn(view, section), 6u) << section;
  }
  // Covers the page with another one / uncovers it.
  void cover() {
    // The covered page stays in the stack and goes through viewWillDisappear, which is what
    // suspends its timer. Uncovering it counts as a new appearance and so sends its groups again.
    shell->nav->pushViewController(std::make_shared<ui::ViewController>(), false);
    driver.runUntilIdle();
  }
  void uncover() {
    shell->nav->popViewController(false);
    driver.runUntilIdle();
  }

  // Kept as a member because the index test also looks up in it which codes the exchange knows.
  std::shared_ptr<quillon::peers::SimExchange> exchange = std::make_shared<quillon::peers::SimExchange>();
  std::unique_ptr<YRKMarketListDataCenter> center;
  std::shared_ptr<NavigationShell> shell = std::make_shared<NavigationShell>();
  std::shared_ptr<ui::Window> window;
  std::shared_ptr<YrkMarketBaseViewController> page;
  ui::test::Driver driver;
};

TEST_F(SubPagesTest, TheUSPageFillsItsFourRankingsAndRefreshesOnItsTimerOnlyOnScreen) {
  auto us = open<YrkMarketUSAViewController>();
  EXPECT_EQ(us->customTitle(), "美股");
  waitForGroups(2);
  // The first group has the header list and one pair, 3 items; the second has three pairs, 6
  // items. Every refresh of this page therefore adds 9 to the count.
  EXPECT_EQ(market.receivedCount(2955), 9u) << "header codes and two ranking groups";
  auto view = std::dynamic_pointer_cast<USAStockListView>(us->marketView());
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->frame().size, us->view()->bounds().size);
  for (int64_t section = 0; section < 4; ++section) expectRanking(*view, section);
  ASSERT_NE(view->marketListView()->tableHeaderView(), nullptr) << "the header boards came with tag 0";

  ASSERT_NE(us->marketTimer(), nullptr);
  EXPECT_DOUBLE_EQ(us->marketTimer()->timeInterval(), 15);
  // Just past one period of 15 s and well short of the second at 30 s, so exactly one tick falls
  // in it.
  driver.advance(15.5);
  waitForGroups(4);
  EXPECT_EQ(market.receivedCount(2955), 18u) << "one tick";

  cover();
  // A timer still running at 15 s would tick at least twice in this time.
  driver.advance(40);
  driver.runUntilIdle();
  EXPECT_EQ(market.receivedCount(2955), 18u) << "the timer is suspended while the page is covered";
  EXPECT_EQ(us->answeredGroups(), 4);
  uncover();
  waitForGroups(6);
  EXPECT_EQ(market.receivedCount(2955), 27u) << "the appearance refreshes";
  // Tells a re-armed timer from one merely resumed. Counted from the first appearance the clock
  // stands near 55.5 s, so the old rhythm would tick at 60 s, inside these 10 s; a full period
  // from the new appearance ends only after 15 s.
  driver.advance(10);
  EXPECT_EQ(market.receivedCount(2955), 27u) << "the appearance re-armed the timer to a full period";
}

TEST_F(SubPagesTest, TheHongKongPageHasNoTimerAndRefreshesOnlyWhenAsked) {
  auto hk = open<YrkMarketHKViewController>();
  EXPECT_EQ(hk->customTitle(), "港股");
  waitForGroups(2);
  // One header list and six pairs of two lists: 1 + 6 x 2 = 13 requests for each refresh of this
  // page.
  EXPECT_EQ(market.receivedCount(2955), 13u);
  auto view = std::dynamic_pointer_cast<HKStockListView>(hk->marketView());
  ASSERT_NE(view, nullptr);
  for (int64_t section = 0; section < 6; ++section) expectRanking(*view, section);
  EXPECT_EQ(hk->marketTimer(), nullptr);
  // Four periods of the 15 s rate, so a timer made by mistake would show in the count.
  driver.advance(60);
  EXPECT_EQ(market.receivedCount(2955), 13u) << "no timer";

  hk->handleRefreshBtnPressed();
  waitForGroups(4);
  EXPECT_EQ(market.receivedCount(2955), 26u) << "the refresh button";

  auto& centre = fnd::NotificationCenter::defaultCenter();
  // Posted by hand in place of a real reconnection; the page answers it with a full refresh of 13
  // more requests.
  centre.post(kDLDataManagementDidConnectToMarketServer);
  waitForGroups(6);
  EXPECT_EQ(market.receivedCount(2955), 39u) << "a new connection while on screen";

  // The pair matters: resigning notes that the page was on screen, and becoming active uses that
  // note up.
  centre.post(fnd::UIApplicationWillResignActiveNotification);
  centre.post(fnd::UIApplicationDidBecomeActiveNotification);
  waitForGroups(8);
  // Becoming active again without having resigned must send nothing, so the total stays at four
  // refreshes, 4 x 13 = 52.
  centre.post(fnd::UIApplicationDidBecomeActiveNotification);
  driver.runUntilIdle();
  EXPECT_EQ(market.receivedCount(2955), 52u) << "once per return to the foreground";

  cover();
  centre.post(kDLDataManagementDidConnectToMarketServer);
  centre.post(fnd::UIApplicationWillResignActiveNotification);
  centre.post(fnd::UIApplicationDidBecomeActiveNotification);
  // No reply is expected here, so there is no group to wait for; running the loop is enough to let
  // a wrongly sent request show.
  driver.runUntilIdle();
  EXPECT_EQ(market.receivedCount(2955), 52u) << "a covered page neither reconnects nor returns";
}

TEST_F(SubPagesTest, TheIndexPageAsksEveryCodeListUnderItsSection) {
  auto index = open<YrkMarketIndexViewController>();
  EXPECT_EQ(index->customTitle(), "股指");
  auto view = std::dynamic_pointer_cast<StockIndexListView>(index->marketView());
  ASSERT_NE(view, nullptr);
  // The expected number is counted from the view's own code lists, so changing the codes does not
  // break the test.
  size_t asked = 0;
  for (const auto& list : view->indexSectionList()) asked += list.empty() ? 0 : 1;
  ASSERT_GT(asked, 0u);
  // Guards the test itself: without at least one empty list the check that such a list is skipped
  // would prove nothing.
  ASSERT_LT(asked, view->indexSectionList().size()) << "the A50 section has no codes yet";
  // All the lists travel in one group, so the counter rises by one however many requests were
  // sent.
  waitForGroups(1);
  EXPECT_EQ(market.receivedCount(2955), asked) << "one request per code list that has codes, in one group";
  // Null, not an empty list: the tag is the position in indexSectionList, so section 2 stays
  // without a record while later lists keep their own numbers.
  EXPECT_EQ(view->marketDataInSection(2), nullptr) << "the empty list asked nothing";
  // The exchange knows the Shanghai-Shenzhen indexes of section 0 (not every code of the list).
  const auto* first = view->marketDataInSection(0);
  ASSERT_NE(first, nullptr);
  ASSERT_FALSE(first->empty());
  for (const auto& row : *first) EXPECT_NE(exchange->security(row->code()), nullptr) << row->code();
  // Three boards share a table row and the division rounds up: 6 records give 2 rows, 7 records
  // give 3.
  EXPECT_EQ(view->numberOfRowsInSection(*view->marketListView(), 0), int64_t((first->size() + 2) / 3));
}

TEST_F(SubPagesTest, TheTimerStaysWhileTheRateStaysAndIsReplacedWhenItChanges) {
  auto us = open<YrkMarketUSAViewController>();
  waitForGroups(2);
  // This copy keeps the first timer alive after the page drops it, so its validity can still be
  // checked below.
  const auto timer = us->marketTimer();
  cover();
  uncover();
  waitForGroups(4);
  EXPECT_EQ(us->marketTimer(), timer) << "same period: the timer is only re-armed";
  cover();
  // Changed while the page is covered, because the page compares the period with its timer's when
  // it appears.
  YRKAppContext::sharedInstance().setRefreshRateForStockList(30);
  uncover();
  ASSERT_NE(us->marketTimer(), timer);
  EXPECT_DOUBLE_EQ(us->marketTimer()->timeInterval(), 30);
  EXPECT_FALSE(timer->isValid()) << "the old timer is stopped";
  waitForGroups(6);
  // Longer than the old period of 15 s and shorter than the new one of 30 s, so a tick from the
  // old timer would show. The 27 are three appearances of 9 requests.
  driver.advance(20);
  EXPECT_EQ(market.receivedCount(2955), 27u);
  // 20 + 11 = 31 s since the last appearance, just past the new period: one tick and 9 more
  // requests.
  driver.advance(11);
  waitForGroups(8);
  EXPECT_EQ(market.receivedCount(2955), 36u);
}

TEST_F(SubPagesTest, TheRefreshButtonSpinsUntilTheLastGroupIsAnswered) {
  auto us = open<YrkMarketUSAViewController>();
  waitForGroups(2);
  ASSERT_NE(us->refreshBtn(), nullptr);
  us->handleRefreshBtnPressed();
  driver.runUntilIdle();
  // The button is disabled as long as it spins, which is how the test sees the spinning.
  EXPECT_FALSE(us->refreshBtn()->isEnabled()) << "spinning";
  waitForGroups(4);
  // Far below the 5 s limit, so an enabled button can only mean that the last group's reply
  // stopped it.
  driver.advance(1);
  EXPECT_TRUE(us->refreshBtn()->isEnabled()) << "stopped by the reply, well before the 5 s limit";
}

TEST_F(SubPagesTest, MoreButtonsOpenTheFullListsThroughTheRouter) {
  // Section n shows the pair with tags 2n + 1 and 2n + 2, and its button must open that pair's
  // list. Hong Kong section 3 has tags 7 and 8, hence list 35; US section 2 has tags 5 and 6,
  // hence list 208.
  struct Case {
    bool hongKong;
    int64_t section;
    int64_t listType;
  };
  for (const Case& c : {Case{true, 0, 39}, Case{true, 3, 35}, Case{false, 0, 209}, Case{false, 2, 208}}) {
    auto sub = c.hongKong ? std::static_pointer_cast<YrkMarketBaseViewController>(open<YrkMarketHKViewController>())
                          : std::static_pointer_cast<YrkMarketBaseViewController>(open<YrkMarketUSAViewController>());
    auto view = sub->marketView();
    auto header = view->viewForHeaderInSection(*view->marketListView(), c.section);
    ASSERT_NE(header, nullptr);
    std::shared_ptr<ui::Button> more;
    // The header is searched by type, and the last button among its direct subviews is taken.
    for (const auto& child : header->subviews())
      if (auto button = std::dynamic_pointer_cast<ui::Button>(child)) more = button;
    ASSERT_NE(more, nullptr) << c.section;
    more->sendActionsForControlEvents(ui::ControlEvents::TouchUpInside);
    driver.advance(1);  // the push is animated
    auto top = shell->nav->topViewController();
    ASSERT_NE(top, nullptr);
    ASSERT_NE(top, sub) << "a list was pushed";
    if (auto standIn = std::dynamic_pointer_cast<YRKQuoteListPageStandIn>(top)) {
      EXPECT_EQ(standIn->userInfo().intFor("QuoteType"), c.listType);
    } else {
      auto list = std::dynamic_pointer_cast<YRKCommonStockListViewController>(top);
      ASSERT_NE(list, nullptr) << top->className();
      EXPECT_EQ(list->currentListType(), c.listType);
    }
    // Takes the list and the sub-page off the stack without animation, so the next case starts
    // from the root again.
    shell->nav->popToRootViewController(false);
    driver.runUntilIdle();
  }
}

TEST_F(SubPagesTest, PagesAreFoundByNameAndAPresentedPageGoesBackByDismissing) {
  // A local registry keeps the registration out of the other tests.
  fnd::ClassRegistry registry;
  registerMarketSubPages(registry);
  for (const char* name : {"YrkMarketBaseViewController", "YrkMarketHKViewController", "YrkMarketUSAViewController",
                           "YrkMarketIndexViewController"}) {
    auto made = std::dynamic_pointer_cast<YrkMarketBaseViewController>(registry.create(name));
    ASSERT_NE(made, nullptr) << name;
    EXPECT_EQ(made->className(), name);
  }
  auto plain = YrkMarketVCFactory::createMarketViewController(7);
  EXPECT_EQ(plain->customTitle(), "行情");
  EXPECT_TRUE(plain->needTimerRefresh());

  auto hk = CMViewController::create<YrkMarketHKViewController>();
  hk->setDataCenter(*center);
  page = hk;
  // Not made through open(), which pushes: here the page is the root of a navigation of its own,
  // where a pop would have nothing to go back to and only a dismissal can leave it.
  auto modal = std::make_shared<ui::NavigationController>(hk);
  shell->nav->presentViewController(modal, false);
  driver.runUntilIdle();
  ASSERT_EQ(shell->nav->presentedViewController(), modal);
  hk->handleNaviBack(nullptr);
  driver.advance(1);  // the dismissal is animated
  EXPECT_EQ(shell->nav->presentedViewController(), nullptr);
}

// ---- gallery ----

V record(int64_t tag, const std::vector<std::shared_ptr<YRKStockListItem>>& rows) {
  // Builds one reply in the shape updateMarketData takes: request type, tag and a package holding
  // the rows. The tag decides which section the rows go to.
  auto array = V::array();
  for (const auto& row : rows) array.append(V(std::static_pointer_cast<fnd::Object>(row)));
  auto reply = std::make_shared<MRDPackageData2955>();
  reply->setResultData(array);
  return V::dictionary({{"reqType", 2955}, {"reqTag", tag}, {"data", V(std::static_pointer_cast<fnd::Object>(reply))}});
}

using Row = std::tuple<const char*, const char*, int32_t, int32_t>;

std::vector<std::shared_ptr<YRKStockListItem>> rowsOf(std::initializer_list<Row> list) {
  std::vector<std::shared_ptr<YRKStockListItem>> rows;
  for (const auto& [code, name, price, last] : list) rows.push_back(test::stockRow(code, name, price, last));
  return rows;
}

// A ranking pair: three risers (direction 0) and three fallers as the ascending list brings them.
void addPair(V& records, int64_t tag, std::initializer_list<Row> risers, std::initializer_list<Row> fallers) {
  // The fallers must sit under the very next tag, as in the page's own requests: tag 3 puts the
  // risers under 3 and the fallers under 4.
  records.append(record(tag, rowsOf(risers)));
  records.append(record(tag + 1, rowsOf(fallers)));
}

V hongKongRecords() {
  // Both groups of the page in one array: tag 0 for the header boards, then pairs starting at the
  // odd tags 1 to 11, 13 records in all.
  V records = V::array({record(0, rowsOf({{"HKHSI", "恒生指数", 1708234, 1695520},
                                          {"HKHSCEI", "国企指数", 584012, 587733},
                                          {"HKHSCCI", "红筹指数", 362891, 361020}}))});
  addPair(records, 1, {{"HK00100", "港湾控股", 33860, 32540}, {"HK00700", "腾讯控股", 30140, 29420}, {"HK03690", "美团", 9865, 9700}},
          {{"HK00300", "东方航运", 812, 876}, {"HK02318", "中国平安", 3920, 4010}, {"HK01299", "友邦保险", 6115, 6180}});
  addPair(records, 3, {{"HK00939", "建设银行", 512, 498}, {"HK01398", "工商银行", 418, 410}, {"HK03988", "中国银行", 331, 327}},
          {{"HK00857", "中国石油", 602, 621}, {"HK00386", "中国石化", 441, 452}, {"HK00883", "中国海油", 1702, 1730}});
  addPair(records, 5, {{"HK00941", "中国移动", 6885, 6710}, {"HK00762", "中国联通", 498, 487}, {"HK00728", "中国电信", 402, 396}},
          {{"HK00992", "联想集团", 889, 912}, {"HK02020", "安踏体育", 8120, 8290}, {"HK00027", "银河娱乐", 4015, 4070}});
  addPair(records, 7, {{"HK00200", "维港地产", 4380, 4125}, {"HK00016", "新鸿基地产", 8410, 8220}, {"HK00001", "长和", 4125, 4060}},
          {{"HK00011", "恒生银行", 10020, 10240}, {"HK00002", "中电控股", 6130, 6205}, {"HK00003", "香港中华煤气", 612, 618}});
  addPair(records, 9, {{"HK00267", "中信股份", 832, 810}, {"HK00688", "中国海外发展", 1452, 1420}, {"HK00151", "中国旺旺", 512, 506}},
          {{"HK01109", "华润置地", 2840, 2910}, {"HK00291", "华润啤酒", 3415, 3480}, {"HK00836", "华润电力", 1738, 1760}});
  addPair(records, 11, {{"HK00005", "汇丰控股", 6240, 6105}, {"HK00388", "香港交易所", 27840, 27320}, {"HK00066", "港铁公司", 3055, 3010}},
          {{"HK00006", "电能实业", 4380, 4425}, {"HK00012", "恒基地产", 2415, 2450}, {"HK00017", "新世界发展", 1038, 1066}});
  return records;
}

V usRecords() {
  // The same layout with four pairs, starting at tags 1, 3, 5 and 7.
  V records = V::array({record(0, rowsOf({{"USDJI", "道琼斯", 3912840, 3897215},
                                          {"USIXIC", "纳斯达克", 1641052, 1652390},
                                          {"USSPX", "标普500", 515020, 513798}}))});
  addPair(records, 1, {{"USQNTR", "Quanter Systems", 19245, 18735}, {"USJD", "京东", 2908, 2840}, {"USBIDU", "百度", 10455, 10310}},
          {{"USNIO", "蔚来", 512, 541}, {"USXPEV", "小鹏汽车", 786, 812}, {"USLI", "理想汽车", 2614, 2670}});
  addPair(records, 3, {{"USBABA", "阿里巴巴", 7512, 7340}, {"USPDD", "拼多多", 13215, 12990}, {"USNTES", "网易", 10340, 10225}},
          {{"USTME", "腾讯音乐", 1128, 1162}, {"USBILI", "哔哩哔哩", 1105, 1131}, {"USIQ", "爱奇艺", 402, 411}});
  addPair(records, 5, {{"USBLMF", "Bluemoor Foods", 6688, 6420}, {"USAAPL", "苹果", 17322, 17085}, {"USMSFT", "微软", 41520, 41210}},
          {{"USTSLA", "特斯拉", 17330, 17860}, {"USAMZN", "亚马逊", 17510, 17690}, {"USMETA", "Meta", 49312, 49820}});
  addPair(records, 7, {{"USNVDA", "英伟达", 87810, 85320}, {"USAMD", "超威半导体", 18120, 17780}, {"USINTC", "英特尔", 4268, 4210}},
          {{"USNFLX", "奈飞", 60510, 61240}, {"USGOOG", "谷歌", 13860, 14010}, {"USQCOM", "高通", 16440, 16590}});
  return records;
}

V indexRecords() {
  // Tag 2 is left out on purpose: it belongs to the section without codes, which the real page
  // does not ask for either.
  return V::array({record(0, rowsOf({{"SH000001", "上证指数", 304512, 302840},
                                     {"SZ399001", "深证成指", 938821, 941207},
                                     {"SZ399006", "创业板指", 183377, 181902},
                                     {"SH000300", "沪深300", 354260, 352110},
                                     {"SH000016", "上证50", 241536, 240312},
                                     {"SZ399005", "中小板指", 612035, 614980}})),
                   record(1, rowsOf({{"CFIF00", "沪深主连", 354820, 352400},
                                     {"CFIH00", "上证主连", 241840, 240100},
                                     {"CFIC00", "中证主连", 528040, 531260}})),
                   record(3, rowsOf({{"USDJI", "道琼斯", 3912840, 3897215},
                                     {"USIXIC", "纳斯达克", 1641052, 1652390},
                                     {"USSPX", "标普500", 515020, 513798}})),
                   record(4, rowsOf({{"HKHSI", "恒生指数", 1708234, 1695520},
                                     {"JPN225", "日经225", 3905210, 3881640},
                                     {"KRKS11", "韩国综合", 268011, 269470}}))});
}

// A page filled as its replies would fill it; its own groups go to a centre that is not
// connected and bring nothing.
template <class Page>
class GalleryPage : public Page {
 public:
  explicit GalleryPage(V records) : records_(std::move(records)) {}
  void loadUIData() override {
    // The base must run first, since it puts up the hosted view that is filled on the next line.
    Page::loadUIData();
    this->marketView()->updateMarketData(records_);
  }

 private:
  // Held from construction until loadUIData runs, when there is a view to take them.
  V records_;
};

template <class Page>
ui::ViewControllerPtr galleryPage(V records) {
  YRKImageCache::sharedInstance().setResourcePath((quillon::test::sourceRoot() / "Resources").string());
  // Static because the page keeps only a pointer to it and outlives this call; there is one for
  // each page type.
  static YRKMarketListDataCenter idle;
  auto sub = CMViewController::create<GalleryPage<Page>>(std::move(records));
  sub->setDataCenter(idle);
  return std::make_shared<ui::NavigationController>(sub);
}

QUILLON_GALLERY_PAGE(MarketSubPages, HongKong, [] { return galleryPage<YrkMarketHKViewController>(hongKongRecords()); });
QUILLON_GALLERY_PAGE(MarketSubPages, UnitedStates, [] { return galleryPage<YrkMarketUSAViewController>(usRecords()); });
QUILLON_GALLERY_PAGE(MarketSubPages, Indexes, [] { return galleryPage<YrkMarketIndexViewController>(indexRecords()); });

}  // namespace YrkMarketSubPages_test
}  // namespace yrk
