// The trade menus: the main menu's grid, functions, hand-over trades, log-out and title segment;
// the settings, history and more menus; the quick-jump bases and their bars.
#include <gtest/gtest.h>

#include "QVEntrustBaseController.h"
#include "WTMarginListPages.h"
#include "AccountPass.h"
#include "AdvertimsmentPassthough.h"
#include "AdvertisementView.h"
#include "NewsMenuEntity.h"
#include "UIKit/Screen.h"
#include "UIKit/BarButtonItem.h"
#include "UIKit/ShapeLayer.h"
#include "UIKit/UITest.h"
#include "UIKit/Window.h"
#include "WTCommonMenuController.h"
#include "WTEntrustBaseController.h"
#include "WTMarginListPages.h"
#include "WTSegmentViews.h"
#include "WTSubMenus.h"
#include "WTTimeOutProtectView.h"
#include "WTTimoutProtectController.h"
#include "WTTradeLoginController.h"
#include "YRKCommonRequestModule.h"
#include "YRKCommonWebView.h"
#include "YRKLTUIUtil.h"
#include "YRKPageJumpStandIns.h"
#include "YRKSegmentControl.h"
#include "Graphics/TextLayout.h"
#include "subType103Item.h"
#include "WTStockListPages.h"
#include "testing/TradeTabTestSupport.h"

namespace yrk {
namespace wt_trade_menus_test {

// Pages of later parts the menus open, as recording stand-ins (the name's own page wins).
void registerRecordingPages() {
  // This is the process-wide registry, so the names stay registered from one test to the next;
  // SetUp runs this again each time.
  auto& registry = fnd::ClassRegistry::shared();
  for (const char* name : {"WTAssertController", "WTStockListController", "WTStockListDateController",
                           "WTBankTransferMenuController", "FundationMenu", "OTCMenu", "WTNetCenter",
                           "VoteByPhoneController", "HKStockMenu", "CollectionPlanMenu", "WTMarginStockListController",
                           "WTMarginListDateController", "WTContractMenuController", "WTMarginListSearchController",
                           "QVWithdranalsViewController", "QVHoldStockViewController", "QVSearchMenuController"})
    registerPageJumpStandIn(registry, name, name, "");
}

// The arguments a recording stand-in was given.
// What a page was handed: a stand-in's arguments, an order page's code, a query page's list type.
fnd::Value argumentsOf(const ui::ViewControllerPtr& page) {
  if (auto order = std::dynamic_pointer_cast<QVEntrustBaseController>(page))
    return fnd::Value::dictionary({{"stockCode", order->stockCode()}, {"busSellType", int64_t(order->busSellType())}});
  if (auto order = std::dynamic_pointer_cast<WTEntrustBaseController>(page))
    return fnd::Value::dictionary({{"stockCode", order->stockCode()}});
  if (auto list = std::dynamic_pointer_cast<WTStockListController>(page))
    return fnd::Value::dictionary({{"listType", list->listType()}});
  if (auto dated = std::dynamic_pointer_cast<WTStockListDateController>(page))
    return fnd::Value::dictionary({{"listType", dated->listType()}});
  auto standIn = std::dynamic_pointer_cast<YRKPageJumpStandInPage>(page);
  return standIn ? standIn->arguments() : fnd::Value();
}

// Sums the use counts of the entries recorded for one function id, 0 when there are none. The list
// is shared and keeps growing over the run, so callers take the count before an action and compare
// with that count plus one.
int uses(int64_t function) {
  int n = 0;
  // An item of another class comes back null from the cast and is skipped.
  for (const fnd::Value& v : YRKCommonRequestModule::sharedInstance().accountCommList().items())
    if (auto item = v.objectAs<subType103Item>(); item && item->funcId() == function) n += static_cast<int>(item->usetimes());
  return n;
}

// `countId` is the statistics number recorded when the entry is opened, as 1361 is further down; 0
// stands for an entry that is not counted. `url` is given for web entries only.
std::shared_ptr<NewsMenuEntity> entry(int64_t id, const std::string& name, int64_t countId = 0,
                                      const std::string& url = "") {
  auto e = std::make_shared<NewsMenuEntity>();
  e->setId(id);
  e->setNavigationname(name);
  e->setCountId(countId);
  e->setLinkurl(url);
  return e;
}

// The entries share one image name, because the callers compare titles alone.
fnd::Value config(std::initializer_list<const char*> titles) {
  auto out = fnd::Value::array();
  for (const char* t : titles) out.append(fnd::Value::dictionary({{"title", t}, {"imageName", "trade_menu_wtmr.png"}}));
  return out;
}

// Keeps the order of the entries, so comparing with an expected list checks the order as well as
// the content.
std::vector<std::string> titlesOf(const std::vector<fnd::Value>& entries) {
  std::vector<std::string> out;
  for (const auto& e : entries) out.push_back(e.stringFor("title"));
  return out;
}

// Common ground of the menu tests: the base class supplies the shell, the driver and the shared
// data, and this class adds the recording pages, an opened main menu and a tap on a title segment.
class TradeMenusTest : public trade_test::TradeTabTest {
 protected:
  void SetUp() override {
    // The base goes first, since the pages are registered into the environment it sets up.
    TradeTabTest::SetUp();
    registerRecordingPages();
  }
  void TearDown() override {
    // These fields belong to a shared object and outlive the test. A trade type left here would
    // make the next main menu open an order page by itself, and a quick type left here would give
    // the next margin page a bar.
    for (auto* d : {&DLDataManagement::sharedDLDataManagement()}) {
      d->setTradeType("");
      d->setTradeCode("");
      d->setWtfastType("");
      d->setWtfastCode("");
      d->setWtfastPrice("");
      d->setTradePrice("");
      d->setMarginQuickType(0);
    }
    TradeTabTest::TearDown();
  }

  // The main menu over a root page, logged in as `broker`'s 880001 (login state 2, no gateway).
  std::shared_ptr<WTCommonMenuController> openMenu(const std::string& broker = trade_test::kBroker,
                                                   std::vector<std::shared_ptr<NewsMenuEntity>> menu = {}) {
    auto current = trade_test::account(broker, "880001");
    WTUserManagement::saveTradeLoginAccountOperationType(current, 0);
    data->setTradeAccountInfo(current);
    // The state is set directly, so no connection is made; tests that need a real session call
    // logIn() or save a gateway address instead.
    trade().setLoginStatus(2);
    // A plain page goes to the bottom, so that the menu is a pushed page which can be popped or
    // replaced.
    show(CMViewController::create<CMViewController>());
    auto page = CMViewController::create<WTCommonMenuController>();
    page->setTitle(broker);
    // An empty list is not passed on. Like the title, the menu is given before the push, so the
    // page has it when it comes up.
    if (!menu.empty()) page->setTradeMenu(std::move(menu));
    push(page);
    return page;
  }
  // Taps the title segment of that text as a person does.
  void tapSegment(WTCustomMenuBaseController& menu, const std::string& title) {
    // Looks segments up by their text and takes the first match; an item without a configuration
    // is passed over.
    for (const auto& item : menu.yrkSegmentView()->segmentViews())
      if (item->config() && item->config()->text() == title) {
        // A fatal assertion leaves this helper only, and the calling test goes on; the same holds
        // for FAIL below.
        ASSERT_TRUE(driver.tap(*item)) << title;
        driver.runUntilIdle();
        return;
      }
    FAIL() << "no segment " << title;
  }
};

// ---- the main menu ----

TEST(WTCommonMenuEntries, TheLoginNameDecidesWhichEntriesShow) {
  // Eight entries go in. An empty login name hides none, 衡远证券 loses 网络投票 alone, and 回环证券 keeps
  // just the first and the last.
  const fnd::Value all = config({"委托买入", "基金交易", "理财产品", "网络投票", "掌上网厅", "港股通", "集合计划", "委托设置"});
  struct Case {
    const char* loginName;
    std::vector<std::string> shown;
  } cases[] = {
      {"", {"委托买入", "基金交易", "理财产品", "网络投票", "掌上网厅", "港股通", "集合计划", "委托设置"}},
      {"衡远证券", {"委托买入", "基金交易", "理财产品", "掌上网厅", "港股通", "集合计划", "委托设置"}},
      {"回环证券", {"委托买入", "委托设置"}},
  };
  for (const auto& c : cases)
    EXPECT_EQ(titlesOf(WTCommonMenuController::shownEntries(all, c.loginName)), c.shown) << c.loginName;
  // A damaged configuration shows no buttons.
  EXPECT_TRUE(WTCommonMenuController::shownEntries(fnd::Value("x"), "").empty());
  // The built-in configuration has twelve entries, one for each of the twelve grid buttons checked
  // in the next test.
  EXPECT_EQ(WTCommonMenuController::menuConfig().count(), 12u);
}

TEST_F(TradeMenusTest, TheGridHasTheHeaderAndFourButtonsARowWithoutGaps) {
  auto page = openMenu();
  ASSERT_TRUE(page->currentAccountView());
  EXPECT_EQ(page->currentAccountView()->frame(), (gfx::Rect{0, 0, 375, 65}));
  // The cast cuts the fraction off: 375 / 480 * 70 is 54.6875, so the strip is 54 high.
  EXPECT_EQ(page->heightAd(), static_cast<int32_t>(375.0 / 480 * 70));
  const auto& buttons = page->menuButtons();
  ASSERT_EQ(buttons.size(), 12u);
  // With four buttons a row, index 8 is row 2, column 0: x is 0 and y is 65 for the header plus 2
  // * 95, which is 255. Index 5 below is row 1, column 1: x 93.75, y 160.
  EXPECT_EQ(buttons[8]->frame(), (gfx::Rect{0, 65 + 190, 375.0 / 4, 95}));
  EXPECT_EQ(buttons[5]->frame(), (gfx::Rect{375.0 / 4, 65 + 95, 375.0 / 4, 95}));
  EXPECT_EQ(buttons[1]->menuText()->text(), "委托买入");
  EXPECT_FALSE(buttons[1]->menuIcon()->image().isNull());
  EXPECT_TRUE(driver.findText("880001"));
  // The bar: the message entry, the log-out button; no back button.
  EXPECT_TRUE(page->msgEntryButton());
  EXPECT_TRUE(page->loginOutButton());
  EXPECT_EQ(fnd::UserDefaults::standard().integerForKey("LastLoginType"), 0);
}

// A slot without an advert leaves the grid at the top, over the strip's place; when the strip
// hides, the grid takes the page's bounds.
TEST_F(TradeMenusTest, WithoutAnAdvertTheGridStartsAtTheTopAndTakesThePageWhenTheStripHides) {
  auto page = openMenu();
  // The same truncated height as in the grid test, 54.
  const int32_t strip = static_cast<int32_t>(375.0 / 480 * 70);
  ASSERT_TRUE(page->ad148view() && page->contentView());
  EXPECT_EQ(page->ad148view()->frame(), (gfx::Rect{0, 0, 375, static_cast<double>(strip)}));
  // The grid begins at 0 and not at 54, so it shares its place with the strip.
  EXPECT_EQ(page->contentView()->frame().y(), 0);
  EXPECT_EQ(page->contentView()->frame().x(), 0);
  EXPECT_EQ(page->contentView()->frame().width(), 375);
  // The last subview is drawn on top, so the grid covers the strip.
  EXPECT_EQ(page->view()->subviews().back(), page->contentView());
  // The hide message is sent through the strip's own delegate by hand, since no advert is there to
  // trigger it.
  page->ad148view()->delegate()->AdvertisementViewWillHide(*page->ad148view());
  EXPECT_EQ(page->contentView()->frame(), page->view()->bounds());
  // Low memory drops the strip; a late hide then finds nothing to move.
  page->receiveLowMemoryWarning();
  EXPECT_FALSE(page->ad148view());
}

// The trade tab's refresh with an argument goes back to the first page of the trade stack.
TEST_F(TradeMenusTest, TheTabsRefreshWithAnArgumentPopsToTheRoot) {
  auto page = openMenu();
  auto root = shell->nav->viewControllers().front();
  // A null argument is no request to go back, so the menu stays on top.
  page->refreshData(fnd::Value());
  EXPECT_EQ(top(), page);
  // The same refresh through the Customizer interface, now with a value; the half second that
  // follows gives the pop time to finish before the stack is read.
  Customizer::refreshData(*page, fnd::Value("trade"));
  pass(0.5);
  EXPECT_EQ(top(), root);
}

TEST_F(TradeMenusTest, EachFunctionOpensItsPageWithItsListTypeAndStatistics) {
  // A 0 in `listType` or `statistics` means there is nothing to check for that function, not that
  // a 0 is expected.
  struct Case {
    const char* title;
    const char* page;
    int64_t listType;
    int64_t statistics;
  } cases[] = {
      {"资产查询", "WTAssertController", 0, 20036},      {"委托买入", "WTEntrustBuyController", 0, 20037},
      {"委托卖出", "WTEntrustSellController", 0, 20038}, {"委托撤单", "WTStockListController", 2, 20039},
      {"当日委托", "WTStockListController", 3, 20042},   {"当日成交", "WTStockListController", 5, 20041},
      {"历史查询", "WTCommonHistoryMenuController", 0, 20043}, {"新股配号", "WTStockListDateController", 7, 20044},
      {"委托设置", "WTSettingMenuController", 0, 20045}, {"银证转账", "WTBankTransferMenuController", 0, 20040},
      {"理财产品", "OTCMenu", 0, 1359},                  {"网络投票", "VoteByPhoneController", 0, 1360},
      {"港股通", "HKStockMenu", 0, 0},              {"更多", "WTMoreMenuController", 0, 0},
  };
  auto page = openMenu();
  for (const auto& c : cases) {
    const int before = c.statistics ? uses(c.statistics) : 0;
    // A loose button that is in no view will do, because the function is chosen by the title
    // passed beside it.
    MenuButton button({0, 0, 90, 95});
    page->menuButtonClickWithTitle(button, c.title);
    pass(0.5);
    ASSERT_TRUE(YRKTradePages::isPage(*top(), c.page)) << c.title << " opened " << topName();
    if (c.listType) {
      EXPECT_EQ(argumentsOf(top())["listType"].intValue(), c.listType) << c.title;
    }
    if (c.statistics) {
      EXPECT_EQ(uses(c.statistics), before + 1) << c.title;
    }
    // Back to the menu without animation, so that each case starts with the menu on top.
    shell->nav->popToViewController(page, false);
    pass(0.5);
  }
  MenuButton button({0, 0, 90, 95});
  // A title that names no function opens nothing.
  page->menuButtonClickWithTitle(button, "无此功能");
  EXPECT_EQ(top(), page);
}

TEST_F(TradeMenusTest, ATapOnAGridButtonOpensItsFunction) {
  auto page = openMenu();
  ASSERT_TRUE(driver.tap(*page->menuButtons()[7]));  // 新股配号
  pass(0.5);
  EXPECT_TRUE(YRKTradePages::isPage(*top(), "WTStockListDateController"));
  // A button without a delegate does nothing.
  MenuButton alone({0, 0, 90, 95});
  // This button has an entry but no delegate, so the click has nobody to report to and must simply
  // return.
  alone.setMenuData(fnd::Value::dictionary({{"title", "委托买入"}, {"imageName", "trade_menu_wtmr.png"}}));
  alone.clickMenu();
}

TEST_F(TradeMenusTest, TradesHandedOverBeforeLoginOpenOnceAndAreCleared) {
  // Each case is one combination left in the shared data before the menu opens. In the first,
  // unloginmr with code 600000 opens the buy page holding 600000 and both prices survive; in the
  // fourth, unlogincc opens nothing and the trade is cleared all the same.
  struct Case {
    const char* broker;
    const char* tradeType;
    const char* fastType;
    const char* opens;  // empty: the menu stays
    const char* code;
    int64_t statistics;
    bool pricesKept;  // for the order page opened by the trade started before login
  } cases[] = {
      {trade_test::kBroker, "unloginmr", "", "WTEntrustBuyController", "600000", 0, true},
      {trade_test::kBroker, "unloginmc", "", "WTEntrustSellController", "600000", 0, true},
      {trade_test::kBroker, "unlogincd", "", "WTStockListController", "", 0, false},
      {trade_test::kBroker, "unlogincc", "", "", "", 0, false},
      {trade_test::kBroker, "", "", "", "", 0, false},
      {"衡远证券", "", "139", "WTEntrustSellController", "000001", 1351, false},
      {"衡远证券", "", "138", "WTEntrustBuyController", "000001", 1350, false},
      {"衡远证券", "", "140", "", "", 0, false},
      // The fast trade is the affiliated broker's only.
      {trade_test::kBroker, "", "139", "", "", 0, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.broker) + " " + c.tradeType + " " + c.fastType);
    // The page the case before opened leaves first: an order page empties the fast trade's
    // fields as it goes.
    show(CMViewController::create<CMViewController>());
    pass(0.5);
    data->setTradeType(c.tradeType);
    // The first character of an empty literal is the terminator, so a code is set only when there
    // is a trade type; the fast code below follows the same rule.
    data->setTradeCode(c.tradeType[0] ? "600000" : "");
    data->setWtfastType(c.fastType);
    data->setWtfastCode(c.fastType[0] ? "000001" : "");
    // Both prices are filled in each case, even where no trade is waiting, so that clearing them
    // can be observed.
    data->setWtfastPrice("10.50");
    data->setTradePrice("10.50");
    const int before = c.statistics ? uses(c.statistics) : 0;
    // Opening the menu is the trigger: no button is tapped, the menu itself acts on what it finds
    // in the shared data.
    auto page = openMenu(c.broker);
    pass(0.5);
    if (c.opens[0]) {
      ASSERT_TRUE(YRKTradePages::isPage(*top(), c.opens)) << topName();
      if (c.code[0]) {
        EXPECT_EQ(argumentsOf(top()).stringFor("stockCode"), c.code);
      }
      if (std::string(c.tradeType) == "unlogincd") {
        EXPECT_EQ(argumentsOf(top())["listType"].intValue(), 2);
      }
    } else {
      EXPECT_EQ(top(), page);
    }
    if (c.statistics) {
      EXPECT_EQ(uses(c.statistics), before + 1);
    }
    // Type and code are emptied in all the cases, whether a page was opened or not, so the same
    // trade cannot open a second time.
    EXPECT_EQ(data->tradeType(), "");
    EXPECT_EQ(data->tradeCode(), "");
    // Only the buy and sell cases begun before login keep 10.50; the other cases, the fast trades
    // among them, leave both prices empty.
    EXPECT_EQ(data->wtfastPrice(), c.pricesKept ? "10.50" : "");
    EXPECT_EQ(data->tradePrice(), c.pricesKept ? "10.50" : "");
    // The fast trade's fields are the pages' to empty.
    EXPECT_EQ(data->wtfastType(), c.fastType);
    data->setWtfastType("");
  }
}

// Both answers are tried in one run: first a tap and a cancel, which must leave page and account
// alone, then the same question again through the handler and a confirmation.
TEST_F(TradeMenusTest, LogOutAsksThenShowsTheLoginPageWithTheBrokerLeft) {
  auto page = openMenu();
  ASSERT_TRUE(driver.tap(*page->loginOutButton()));
  driver.runUntilIdle();
  ASSERT_TRUE(alertSays("您确定要退出委托吗？"));
  ASSERT_TRUE(driver.answerAlert("取消"));
  driver.runUntilIdle();
  EXPECT_EQ(top(), page);
  EXPECT_TRUE(data->tradeAccountInfo());
  page->loginOutClick();
  driver.runUntilIdle();
  ASSERT_TRUE(driver.answerAlert("确定"));
  // Leaving is asynchronous, so the loop waits up to five seconds for the login page. If it never
  // comes, the cast below gives null and the assertion stops the test.
  until([&] { return std::dynamic_pointer_cast<WTTradeLoginController>(top()) != nullptr; }, 5);
  auto login = topAs<WTTradeLoginController>();
  ASSERT_TRUE(login);
  EXPECT_EQ(login->title(), trade_test::kBroker);
  EXPECT_FALSE(data->tradeAccountInfo());
  EXPECT_EQ(trade().loginStatus(), 0);
}

// The login page the menu was opened from is gone back to, preset with the broker just left.
TEST_F(TradeMenusTest, LogOutGoesBackToTheLoginPageInTheStackWithTheBrokerLeft) {
  auto current = trade_test::account(trade_test::kBroker, "880001");
  WTUserManagement::saveTradeLoginAccountOperationType(current, 0);
  data->setTradeAccountInfo(current);
  trade().setLoginStatus(2);
  // The login page is the root this time, so the stack is login page, then menu, and the log-out
  // has something to go back to.
  show(CMViewController::create<WTTradeLoginController>());
  auto login = topAs<WTTradeLoginController>();
  ASSERT_TRUE(login);
  // The name of another broker is stored as the last login. If the login page shows the menu's
  // broker afterwards, it was told so by the log-out.
  fnd::UserDefaults::standard().setString("回环集中证券", "LastLoginSecurityName");
  auto page = CMViewController::create<WTCommonMenuController>();
  page->setTitle(trade_test::kBroker);
  push(page);
  ASSERT_TRUE(driver.tap(*page->loginOutButton()));
  driver.runUntilIdle();
  ASSERT_TRUE(driver.answerAlert("确定"));
  // Compares the object and not only the class, so a newly made login page would not pass.
  until([&] { return top() == login; }, 5);
  EXPECT_EQ(top(), login);
  // One page left means the menu was popped and nothing was pushed in its place.
  EXPECT_EQ(shell->nav->viewControllers().size(), 1u);
  EXPECT_EQ(login->currentSecurityName(), trade_test::kBroker);
  ASSERT_TRUE(login->loginView());
  EXPECT_EQ(login->loginView()->securityCompanyField()->textField()->text(), trade_test::kBroker);
  EXPECT_FALSE(data->tradeAccountInfo());
}

// Login successes are handed to the menu directly, without a login page. The first account is an
// ordinary one and only changes the title.
TEST_F(TradeMenusTest, AnOrdinaryLoginFromTheMenuRetitlesItOthersReplaceIt) {
  auto page = openMenu();
  auto next = trade_test::account("回环集中证券", "990001");
  page->requestUserLoginSuccessIsPostNotification(next, false);
  driver.runUntilIdle();
  EXPECT_EQ(top(), page);
  EXPECT_EQ(page->title(), "回环集中证券");
  auto margin = trade_test::account(trade_test::kBroker, "880002");
  // Login type 1 is the margin kind, which the ordinary menu cannot serve; the margin menu takes
  // over and carries the broker's name as its title.
  margin->setTradeLoginType(1);
  page->requestUserLoginSuccessIsPostNotification(margin, false);
  driver.runUntilIdle();
  EXPECT_TRUE(YRKTradePages::isPage(*top(), YRKTradePages::kMarginMenu));
  EXPECT_EQ(top()->title(), trade_test::kBroker);
  // Goes through the whole stack, because a menu that was merely covered would still be found
  // there.
  for (const auto& p : shell->nav->viewControllers()) EXPECT_NE(p, page);
}

// ---- the title segment ----

TEST_F(TradeMenusTest, TheOwnKindIsPreselectedWithoutActingAndWebEntriesShowOverTheMenu) {
  auto page = openMenu(trade_test::kBroker, {entry(22, "A股交易"), entry(23, "港股交易"), entry(31, "资讯", 0, "http://127.0.0.1:9/")});
  auto bar = page->yrkSegmentView();
  ASSERT_TRUE(bar);
  // The bar has one unit for each entry, and a unit is a quarter of 375 - 110, which is 66.25;
  // three entries make 198.75. The float cast repeats the rounding of the bar's own width.
  EXPECT_EQ(bar->frame().width(), static_cast<double>(3 * static_cast<float>((375 - 110) * 0.25)));
  EXPECT_EQ(bar->selectedSegmentIndex(), 0);
  EXPECT_FALSE(page->isForGoto());  // the first drawing's event was swallowed
  EXPECT_EQ(top(), page);
  ASSERT_TRUE(page->finaceView());
  page->segmentAction(2);
  EXPECT_TRUE(page->isFromWebView());
  // On top means last among the subviews, so the web container covers the grid here; once a trade
  // entry is chosen it becomes the first, behind everything else.
  EXPECT_EQ(page->view()->subviews().back(), page->finaceView());
  page->segmentAction(0);
  EXPECT_FALSE(page->isFromWebView());
  EXPECT_EQ(page->view()->subviews().front(), page->finaceView());
  EXPECT_EQ(top(), page);
}

// A tapped web entry shows its page over the grid; the web view loads the entry's link.
TEST_F(TradeMenusTest, ATappedWebEntryLoadsItsLinkOverTheMenu) {
  const std::string link = "http://127.0.0.1:9/wap/trade/news.html";
  auto page = openMenu(trade_test::kBroker, {entry(22, "A股交易"), entry(23, "港股交易"), entry(31, "资讯", 0, link)});
  ASSERT_TRUE(page->finaceView());
  // The headless engine lets the hook below answer requests in place of a server, so nothing has
  // to listen at the link's address.
  auto* engine = page->finaceView()->webView()->headlessEngine();
  ASSERT_TRUE(engine);
  std::vector<std::string> fetched;
  engine->setFetchHook([&](const ui::URLRequest& request, std::optional<ui::WebError>*) {
    // Recorded before the answer is built, so the list shows how many loads there were and with
    // what address.
    fetched.push_back(request.url);
    ui::URLResponse news;
    news.body = "<html><head><meta charset=\"utf-8\"><title>资讯</title></head><body>资讯</body></html>";
    return std::optional<ui::URLResponse>(news);
  });
  tapSegment(*page, "资讯");
  driver.runUntilIdle();
  // Exactly one load: a container that loaded at creation and again at the tap would give two.
  ASSERT_EQ(fetched.size(), 1u);
  // rfind with position 0 can match only at the start, so this is a prefix check; the theme
  // parameter appended to the link does not disturb it.
  EXPECT_EQ(fetched.front().rfind(link, 0), 0u) << fetched.front();
  // The application's web view loads it (themed) and, its own platform delegate still, tells
  // the container after it.
  EXPECT_EQ(fetched.front(), link + "?themeStyleVs=1");
  auto web = page->finaceView()->webView();
  EXPECT_EQ(web->commonWebViewDelegate(), page->finaceView());
  EXPECT_EQ(web->delegate(), web);
  EXPECT_EQ(page->finaceView()->webView()->request().url.rfind(link, 0), 0u)
      << page->finaceView()->webView()->request().url;
  EXPECT_EQ(page->view()->subviews().back(), page->finaceView());
  // Back to the grid: the menu is in front again.
  tapSegment(*page, "A股交易");
  EXPECT_EQ(page->view()->subviews().front(), page->finaceView());
}

TEST_F(TradeMenusTest, TheOtherKindWithoutARememberedAccountShowsTheLogin) {
  auto page = openMenu(trade_test::kBroker, {entry(22, "A股交易"), entry(23, "港股交易")});
  EXPECT_FALSE(page->finaceView());  // two entries: no web container
  // Index 1 is 港股交易, the kind the current login does not have.
  page->segmentAction(1);
  driver.runUntilIdle();
  EXPECT_TRUE(std::dynamic_pointer_cast<WTTradeLoginController>(top()));
  // The chosen index is stored at once, although no account of that kind has been logged in yet.
  EXPECT_EQ(fnd::UserDefaults::standard().integerForKey("YRKTradeLastSegmentIndex"), 1);
}

TEST_F(TradeMenusTest, TheOtherKindsRememberedAccountWithoutPasswordGoesThroughTheLogin) {
  auto page = openMenu(trade_test::kBroker, {entry(22, "A股交易"), entry(23, "港股交易")});
  auto hk = trade_test::account(trade_test::kHongKong, "700001");
  hk->setTradeLoginType(3);
  // The account of kind 3 is remembered, but no password is saved for it; that difference from the
  // next test sends the switch through the login page.
  data->setHKTempTradeAccountInfo(hk);
  trade().setHkSecurityCompanyList(fnd::Value::array({fnd::Value(trade_test::broker(trade_test::kHongKong, 'H', {{5, 7}}))}));
  std::shared_ptr<TradeAccountInfo> posted;
  // The block writes to a local through a reference, so the observer has to be removed before the
  // test ends.
  auto token = fnd::NotificationCenter::defaultCenter().addObserverForName(
      "changeTradeAccountWithoutPassword", nullptr, [&](const fnd::Notification& n) {
        posted = n.userInfo["willChangeTradeAccountInfo"].objectAs<TradeAccountInfo>();
      });
  page->segmentAction(1);
  driver.runUntilIdle();
  fnd::NotificationCenter::defaultCenter().removeObserver(token);
  // The very account object that was remembered travels with the notification.
  EXPECT_EQ(posted, hk);
  EXPECT_TRUE(std::dynamic_pointer_cast<WTTradeLoginController>(top()));
  EXPECT_EQ(trade().loginStatus(), 0);
  // The bar falls back to the own kind because the switch is not done yet, while the stored index
  // further down already names the other one.
  EXPECT_EQ(page->yrkSegmentView()->selectedSegmentIndex(), 0);
  auto& defaults = fnd::UserDefaults::standard();
  EXPECT_EQ(defaults.stringForKey("LastLoginSecurityName").value_or(""), trade_test::kHongKong);
  EXPECT_EQ(defaults.integerForKey("YRKTradeLastSegmentIndex"), 1);
  // The company list is shared, so it is emptied again for the tests that follow.
  trade().setHkSecurityCompanyList(fnd::Value::array());
}

TEST_F(TradeMenusTest, TappedWebEntriesRecordTheirCodeAndTheOtherKindSwitchesWithItsSavedPassword) {
  // A direct switch needs more than the password: the brokers, a phone account for the Hong Kong
  // broker and the address of the test gateway are saved first.
  saveLoopbackBrokers();
  WTUserManagement::saveMobileAccountInfo(trade_test::phone(trade_test::kHongKong, "13700137000", "864200"));
  WTUserManagement::saveTradeLoginWTAddressSecurityCompayNameOperationType({gatewayAddress()}, trade_test::kHongKong, 0);
  const std::string base = "http://127.0.0.1:9";
  auto page = openMenu(trade_test::kBroker, {entry(22, "A股交易"), entry(23, "港股交易"), entry(31, "资讯", 1361, base + "/news"),
                                             entry(32, "研报", 0, base + "/report"), entry(33, "活动", 0, base + "/act")});
  // Five entries: four units wide.
  EXPECT_EQ(page->yrkSegmentView()->frame().width(), static_cast<double>(4 * static_cast<float>((375 - 110) * 0.25)));
  const int before = uses(1361);
  tapSegment(*page, "资讯");
  // The entry carries code 1361, so the tap adds one to that count; 研报 and 活动 have code 0.
  EXPECT_EQ(uses(1361), before + 1);
  EXPECT_TRUE(page->isFromWebView());
  EXPECT_EQ(page->lastNavIndex(), 2);
  EXPECT_EQ(page->view()->subviews().back(), page->finaceView());
  tapSegment(*page, "研报");
  EXPECT_EQ(page->lastNavIndex(), 3);
  tapSegment(*page, "A股交易");
  EXPECT_FALSE(page->isFromWebView());
  EXPECT_EQ(page->view()->subviews().front(), page->finaceView());
  EXPECT_EQ(top(), page);

  // From a web entry, the other kind is a switch, not a return to the menu.
  tapSegment(*page, "活动");
  auto hk = trade_test::account(trade_test::kHongKong, "hk8001", "0", 3);
  WTUserManagement::saveTradeLoginAccountOperationType(hk, 0);
  // The password is filed under the broker name and the account number joined together, here the
  // Hong Kong broker's name followed by hk8001.
  trade().setWtLoginPassword(std::string(trade_test::kHongKong) + "hk8001", "333333");
  data->setHKTempTradeAccountInfo(hk);
  // Counts the notification of the route through the login page; it has to stay at 0 for a direct
  // switch.
  int posted = 0;
  auto token = fnd::NotificationCenter::defaultCenter().addObserverForName(
      "changeTradeAccountWithoutPassword", nullptr, [&](const fnd::Notification&) { ++posted; });
  tapSegment(*page, "港股交易");
  // Right after the tap the bar and the remembered index still stand on 活动, index 4: the switch
  // has only begun.
  EXPECT_EQ(page->yrkSegmentView()->selectedSegmentIndex(), 4);
  EXPECT_EQ(page->lastNavIndex(), 4);
  EXPECT_EQ(fnd::UserDefaults::standard().stringForKey("LastLoginSecurityName").value_or(""), trade_test::kHongKong);
  // A real login against the gateway is under way, so up to seven seconds are allowed. Status and
  // account are tested together, since the status was already 2 for the old account.
  ASSERT_TRUE(until([&] { return trade().loginStatus() == 2 && data->tradeAccountInfo() == hk; }, 7));
  fnd::NotificationCenter::defaultCenter().removeObserver(token);
  EXPECT_EQ(posted, 0);
  for (const auto& shown : shell->nav->viewControllers())
    EXPECT_FALSE(std::dynamic_pointer_cast<WTTradeLoginController>(shown)) << "no login page on a direct switch";
}

// The menu's own kind is not in the server menu: the bar's first drawing acts on entry 0.
TEST_F(TradeMenusTest, WithoutItsOwnKindTheMenuOpensOnTheFirstEntry) {
  // Taken before the menu opens, because the recording is expected to happen during the opening
  // itself.
  const int before = uses(1362);
  auto page = openMenu(trade_test::kBroker, {entry(31, "资讯", 1362, "http://127.0.0.1:9/news"),
                                             entry(32, "研报", 0, "http://127.0.0.1:9/report"), entry(23, "港股交易")});
  driver.runUntilIdle();
  EXPECT_EQ(uses(1362), before + 1);
  EXPECT_TRUE(page->isFromWebView());
  EXPECT_EQ(page->lastNavIndex(), 0);
  EXPECT_EQ(page->view()->subviews().back(), page->finaceView());
  EXPECT_EQ(top(), page);
}

// ---- sub-menus ----

TEST_F(TradeMenusTest, TheProtectionPanelTogglesWithItsCoverAndItsConfirmationStores) {
  show(CMViewController::create<WTSettingMenuController>());
  auto page = topAs<WTSettingMenuController>();
  EXPECT_EQ(page->title(), "委托设置");
  EXPECT_EQ(page->menuData(), (std::vector<std::string>{"超时保护", "更换账号", "超时时间"}));
  // Counts the window's subviews that bear the cover's tag. A second cover laid over the first
  // would show as 2 and one left behind as 1, which a plain search by tag would not tell apart.
  auto covers = [&] {
    size_t n = 0;
    for (const auto& v : window->subviews()) n += v->tag() == WTSettingMenuController::kCoverTag;
    return n;
  };
  ASSERT_TRUE(driver.tapText("超时保护"));
  driver.runUntilIdle();
  ASSERT_TRUE(page->protectView());
  EXPECT_FALSE(page->protectView()->isHidden());
  EXPECT_EQ(covers(), 1u);
  // The panel must be last in the window, above its cover, or it could not be touched.
  EXPECT_EQ(window->subviews().back(), page->protectView());
  // The row is reported by hand from here on, because the cover now lies over the table. The same
  // row that opened the panel closes it.
  page->didClickMenuAtRow(0);
  EXPECT_TRUE(page->protectView()->isHidden());
  EXPECT_EQ(covers(), 0u);
  page->didClickMenuAtRow(0);
  page->protectView()->protectSlider()->setValue(42);
  // Needed after setting the slider from code, so that the panel has 42 as its value when its
  // button is tapped.
  page->protectView()->updateValue();
  ASSERT_TRUE(driver.tap(*page->protectView()->okButton()));
  EXPECT_TRUE(page->protectView()->isHidden());
  EXPECT_EQ(covers(), 0u);
  // The choice is stored as text, in the same key the time-out settings page writes.
  EXPECT_EQ(fnd::UserDefaults::standard().stringForKey("TradeProtectTime").value_or(""), "42");
  // Shown again, then the menu leaves: panel and cover go with it.
  page->didClickMenuAtRow(0);
  // Pushing another page makes the menu disappear without being freed, so the panel can still be
  // inspected through it.
  push(CMViewController::create<CMViewController>());
  pass(0.5);
  EXPECT_TRUE(page->protectView()->isHidden());
  EXPECT_EQ(covers(), 0u);
}

TEST_F(TradeMenusTest, TheTimeOutRowOpensTheSettingsPageWhichStoresItsChoiceAndReturns) {
  auto settings = showNew<WTSettingMenuController>();
  ASSERT_TRUE(driver.tapText("超时时间"));
  pass(0.5);
  auto page = topAs<WTTimoutProtectController>();
  ASSERT_TRUE(page);
  EXPECT_EQ(page->title(), "超时保护");
  // The row opens the page, not the floating panel.
  EXPECT_FALSE(settings->protectView() && !settings->protectView()->isHidden());
  // With no choice stored the field offers 10分钟.
  EXPECT_EQ(page->timeoutField()->textField()->text(), "10分钟");
  // The first choice is stored as "0".
  page->timeoutField()->setSelectedRow(0);
  ASSERT_TRUE(driver.tapText("确 定"));
  pass(0.5);
  EXPECT_EQ(top(), settings);
  EXPECT_EQ(fnd::UserDefaults::standard().stringForKey("TradeProtectTime").value_or(""), "0");
}

TEST_F(TradeMenusTest, ChangingTheAccountLogsOutAndShowsTheBrokerLeft) {
  // This test has a real session, so that the end of the connection can be checked too and not
  // just the cleared fields.
  ASSERT_TRUE(logIn());
  auto login = CMViewController::create<WTTradeLoginController>();
  // The login page becomes the root and the settings menu goes on top of it, which makes the page
  // to return to a known object.
  show(login);
  auto settings = CMViewController::create<WTSettingMenuController>();
  push(settings);
  ASSERT_TRUE(driver.tapText("更换账号"));
  until([&] { return top() == login; }, 5);
  EXPECT_EQ(top(), login);
  EXPECT_FALSE(data->tradeAccountInfo());
  EXPECT_EQ(trade().loginStatus(), 0);
  // It is enough that one of the two is false: a connection may still stand as long as it is not a
  // logged-in one.
  EXPECT_FALSE(trade().isConnectedTradeServer() && trade().isTradeLogined());
  ASSERT_TRUE(login->loginView());
  EXPECT_EQ(login->loginView()->securityCompanyField()->textField()->text(), trade_test::kBroker);
}

TEST_F(TradeMenusTest, HistoryAndMoreMenusOpenTheirPages) {
  show(CMViewController::create<WTCommonHistoryMenuController>());
  auto history = topAs<WTCommonHistoryMenuController>();
  EXPECT_EQ(history->title(), "历史查询");
  for (auto [row, listType] : {std::pair{"历史委托", 4}, std::pair{"历史成交", 6}}) {
    ASSERT_TRUE(driver.tapText(row));
    pass(0.5);
    ASSERT_TRUE(YRKTradePages::isPage(*top(), "WTStockListDateController"));
    EXPECT_EQ(argumentsOf(top())["listType"].intValue(), listType);
    // Returns to the history menu, the root here, so the second row can be tapped.
    shell->nav->popToRootViewController(false);
    pass(0.5);
  }
  // The menu has two rows, so 5 is out of range and must be ignored.
  history->didClickMenuAtRow(5);
  EXPECT_EQ(top(), history);

  auto current = trade_test::account(trade_test::kBroker, "880001");
  // The second half needs a current account again, so that its disappearance after the log-out can
  // be seen.
  data->setTradeAccountInfo(current);
  show(CMViewController::create<WTMoreMenuController>());
  auto more = topAs<WTMoreMenuController>();
  ASSERT_TRUE(driver.tapText("密码修改"));
  pass(0.5);
  EXPECT_TRUE(std::dynamic_pointer_cast<AccountPass>(top()));
  shell->nav->popToRootViewController(false);
  pass(0.5);
  ASSERT_TRUE(driver.tapText("退出登录"));
  driver.runUntilIdle();
  ASSERT_TRUE(alertSays("　　确定退出委托？\n"));
  ASSERT_TRUE(driver.answerAlert("确定"));
  until([&] { return std::dynamic_pointer_cast<WTTradeLoginController>(top()) != nullptr; }, 5);
  EXPECT_TRUE(topAs<WTTradeLoginController>());
  EXPECT_FALSE(trade().tradeLoginInfo());
  EXPECT_FALSE(data->tradeAccountInfo());
}

TEST_F(TradeMenusTest, TheLogOutQuestionOutlivingTheMoreMenuAnswersNobody) {
  auto current = trade_test::account(trade_test::kBroker, "880001");
  data->setTradeAccountInfo(current);
  show(CMViewController::create<CMViewController>());
  {
    // The menu is held only inside this block. A pointer kept beyond it would keep the menu alive
    // after the pop, and the case would not arise.
    auto more = CMViewController::create<WTMoreMenuController>();
    push(more);
    ASSERT_TRUE(driver.tapText("退出登录"));
    driver.runUntilIdle();
    ASSERT_TRUE(alertSays("　　确定退出委托？\n"));
    // The session closes under the question: the menu leaves the stack and is freed.
    shell->nav->popToRootViewController(false);
    pass(0.5);
  }
  // The question is still on screen and is confirmed, but the menu that asked is gone.
  ASSERT_TRUE(driver.answerAlert("确定"));
  driver.runUntilIdle();
  // The account is still the same object; had the answer reached a menu, it would have been
  // cleared and a login page shown.
  EXPECT_EQ(data->tradeAccountInfo(), current);
  EXPECT_FALSE(std::dynamic_pointer_cast<WTTradeLoginController>(top()));
}

// A list menu of two titles that records the rows it is told of.
class TwoTitleMenu : public WTSubMenuController {
 public:
  void loadUIData() override {
    WTSubMenuController::loadUIData();
    setTitle("两项");
    setMenuData({"甲项", "乙项"});
  }
  void didClickMenuAtRow(int32_t row) override { rows.push_back(row); }
  std::vector<int32_t> rows;
};

TEST_F(TradeMenusTest, AListMenuFillsThePageUnderTheBarAndReportsTheTappedRow) {
  show(CMViewController::create<TwoTitleMenu>());
  auto menu = topAs<TwoTitleMenu>();
  ASSERT_TRUE(menu);
  const auto& table = menu->menuTableView();
  // The table fills the page: 667 of the screen less 44 for the navigation bar and 20 for the
  // status bar leaves 603.
  EXPECT_EQ(table->frame(), (gfx::Rect{0, 0, 375, 667 - 44 - 20}));
  EXPECT_EQ(table->rectForRowAtIndexPath({0, 1}).height(), 40);
  auto label = ui::test::find(*table, ui::test::Query::withText("乙项"));
  ASSERT_TRUE(label);
  auto title = std::dynamic_pointer_cast<ui::Label>(label);
  ASSERT_TRUE(title);
  EXPECT_EQ(title->textColor(), gfx::Color::fromRGB(64, 74, 125));
  EXPECT_EQ(title->font().pointSize(), 15);
  ASSERT_TRUE(driver.tap(*label));
  driver.runUntilIdle();
  EXPECT_EQ(menu->rows, std::vector<int32_t>{1});
  // A row past the titles shows none.
  EXPECT_EQ(menu->cellForRowAtIndexPath(*table, {0, 5})->textLabel()->text(), "");
}

// A menu that asks for the refresh button and counts the calls, so that a tap can be followed to
// the overridden action.
class RefreshingMenu : public WTCustomMenuBaseController {
 public:
  void loadUIData() override {
    WTCustomMenuBaseController::loadUIData();
    setRightBarButtonItemOfRefresh();
  }
  void RefreshAction() override { ++refreshes; }
  int refreshes = 0;
};

TEST_F(TradeMenusTest, TheMenusRefreshButtonSitsOnTheRightAndCallsTheRefresh) {
  openMenu();
  push(CMViewController::create<RefreshingMenu>());
  auto menu = topAs<RefreshingMenu>();
  ASSERT_TRUE(menu && menu->refreshButton());
  ASSERT_TRUE(menu->navigationItem().rightBarButtonItem());
  // The button sits in the bar item as its custom view, so the object tapped below is the one
  // shown in the bar.
  EXPECT_EQ(menu->navigationItem().rightBarButtonItem()->customView(), menu->refreshButton());
  EXPECT_FALSE(menu->refreshButton()->imageForState(ui::ControlState::Normal).isNull());
  ASSERT_TRUE(driver.tap(*menu->refreshButton()));
  EXPECT_EQ(menu->refreshes, 1);
}

// Delegate whose answer to `answersMenuButtonClick` is fixed at creation. With false it plays a
// delegate that does not handle clicks, and the button must then not call it.
class TitleRecorder : public MenuButtonDelegate {
 public:
  explicit TitleRecorder(bool answers) : answers_(answers) {}
  bool answersMenuButtonClick() const override { return answers_; }
  void menuButtonClickWithTitle(MenuButton&, const std::string& title) override { titles.push_back(title); }
  std::vector<std::string> titles;

 private:
  bool answers_;
};

TEST_F(TradeMenusTest, AMenuButtonShowsItsEntryInAGridCellAndReportsATapToADelegateThatAnswers) {
  auto holder = CMViewController::create<CMViewController>();
  show(holder);
  // 93.75 is a quarter of 375, the width of a cell in the real grid.
  auto button = MenuButton::initWithFrame({0, 0, 93.75, 95});
  holder->view()->addSubview(button);
  button->setMenuData(fnd::Value::dictionary({{"title", "委托买入"}, {"imageName", "trade_menu_wtmr.png"}}));
  button->setMenuData(fnd::Value());  // no entry: nothing changes
  // The icon is centred: (93.75 - 40) / 2 gives x 26.875. It ends at 15 + 45 = 60, which is where
  // the text below begins.
  EXPECT_EQ(button->menuIcon()->frame(), (gfx::Rect{(93.75 - 40) / 2, 15, 40, 45}));
  EXPECT_FALSE(button->menuIcon()->image().isNull());
  EXPECT_EQ(button->menuText()->frame(), (gfx::Rect{0, 60, 93.75, 20}));
  EXPECT_EQ(button->menuText()->textAlignment(), gfx::TextAlignment::Center);
  EXPECT_EQ(button->menuText()->text(), "委托买入");
  gfx::Path edges;
  // The line runs one point inside the cell, at 93.75 - 1 and 95 - 1, down the right side and then
  // back along the bottom.
  edges.moveTo({92.75, 0});
  edges.lineTo({92.75, 94});
  edges.lineTo({0, 94});
  bool lined = false;
  for (const auto& layer : button->layer()->sublayers())
    if (auto line = std::dynamic_pointer_cast<ui::ShapeLayer>(layer))
      lined = line->path() == edges && line->strokeColor() == MenuButton::kLineColor;
  EXPECT_TRUE(lined) << "a hairline on the right and bottom edges";

  // Both delegates live on the stack and the button takes plain pointers, so the last line of the
  // test clears the slot before they go out of scope.
  TitleRecorder silent(false), listening(true);
  button->setDelegate(&silent);
  ASSERT_TRUE(driver.tap(*button));
  button->setDelegate(&listening);
  ASSERT_TRUE(driver.tap(*button));
  EXPECT_TRUE(silent.titles.empty());
  EXPECT_EQ(listening.titles, std::vector<std::string>{"委托买入"});
  button->setDelegate(nullptr);
}

// ---- quick-jump bases ----

TEST_F(TradeMenusTest, TheComplexMenuFollowsTheMarginQuickType) {
  // `marked` is the tag of the 查询 button, which depends on the bar: type 1 has it as the fifth
  // button, tag 4, type 2 as the fourth, tag 3, and type 5 has none.
  struct Case {
    int32_t quickType;
    double tableTop;
    int64_t marked;  // -1: none
  } cases[] = {{0, 0, -1}, {1, 30, 4}, {2, 30, 3}, {5, 30, -1}};
  for (const auto& c : cases) {
    // Set before the page is created, because the bar and the table's top follow from it: 30 with
    // a bar, 0 without.
    data->setMarginQuickType(c.quickType);
    show(CMViewController::create<WTComplexMenuController>());
    auto page = topAs<WTComplexMenuController>();
    EXPECT_EQ(page->menuTableView()->frame().y(), c.tableTop) << c.quickType;
    EXPECT_EQ(page->segmentedControl() != nullptr, c.quickType != 0);
    if (auto bar = page->segmentedControl()) {
      // No button has tag -1, so for type 5 this demands that all of them are unselected.
      for (const auto& b : bar->buttons()) EXPECT_EQ(b->isSelected(), b->tag() == c.marked) << c.quickType;
    }
    EXPECT_EQ(page->title(), "综合查询");
    ASSERT_EQ(page->menuData().size(), 11u);
  }
  data->setMarginQuickType(0);
  auto titled = CMViewController::create<WTComplexMenuController>();
  // A title given beforehand is kept; 综合查询 is used only when there is none.
  titled->setTitle("信用查询");
  show(titled);
  EXPECT_EQ(titled->title(), "信用查询");
  titled->didClickMenuAtRow(5);
  pass(0.5);
  auto list = topAs<WTMarginListSearchController>();
  ASSERT_TRUE(list);
  EXPECT_EQ(list->listType(), 1112);
}

// A page of the affiliated broker's family as its pages would be: the quick-jump base, titled.
class QuickJumpPage : public WTQuickJumpViewController {
 public:
  // `own` is the tag of the button to be marked as this page's own.
  explicit QuickJumpPage(int32_t own) : own_(own) {}
  void loadUIData() override {
    WTQuickJumpViewController::loadUIData();
    // Only after the base has loaded, since the bar is created there.
    segmentedControl()->setTitleColor(own_);
  }

 private:
  int32_t own_;
};

TEST_F(TradeMenusTest, QuickJumpsKeepOnlyTheNewestPageOfTheFamily) {
  auto root = CMViewController::create<CMViewController>();
  show(root);
  auto buy = CMViewController::create<QuickJumpPage>(0);
  buy->setTitle("买入");
  push(buy);
  // Two counts are watched: the sell tap must add one, and the two cancel taps together must also
  // add only one.
  const int sellBefore = uses(1351), cancelBefore = uses(1352);
  // The bar sits at the top of the page, its five buttons across the 375 points.
  ASSERT_EQ(buy->segmentedControl()->buttons().size(), 5u);
  EXPECT_EQ(buy->segmentedControl()->frame(), (gfx::Rect{0, 0, 375, 30}));
  EXPECT_EQ(buy->segmentedControl()->buttonWithTag(4)->frame(), (gfx::Rect{300, 0, 75, 30}));
  // Its own button does nothing.
  ASSERT_TRUE(driver.tap(*buy->segmentedControl()->buttonWithTag(0)));
  pass(0.5);
  EXPECT_EQ(top(), buy);
  ASSERT_TRUE(driver.tap(*buy->segmentedControl()->buttonWithTag(1)));
  pass(0.5);
  ASSERT_TRUE(YRKTradePages::isPage(*top(), "QVEntrustSellController"));
  EXPECT_EQ(argumentsOf(top())["busSellType"].intValue(), 1);
  EXPECT_EQ(uses(1351), sellBefore + 1);
  // A tap whose target has the page's own title records and opens nothing.
  auto cancel = CMViewController::create<QuickJumpPage>(2);
  cancel->setTitle("撤单");
  push(cancel);
  // This is the page's own marked button, so the tap neither opens nor records anything. On the
  // next page button 3 is marked, and there the same tap is recorded although the equal title
  // keeps a page from opening.
  ASSERT_TRUE(driver.tap(*cancel->segmentedControl()->buttonWithTag(2)));
  auto positions = CMViewController::create<QuickJumpPage>(3);
  positions->setTitle("撤单");
  push(positions);
  ASSERT_TRUE(driver.tap(*positions->segmentedControl()->buttonWithTag(2)));
  pass(0.5);
  EXPECT_EQ(uses(1352), cancelBefore + 1);
  EXPECT_EQ(top(), positions);
  // Once shown, the newest page drops the others of the five classes from the stack.
  positions->removeToRootView(positions);
  for (const auto& p : shell->nav->viewControllers()) EXPECT_FALSE(YRKTradePages::isPage(*p, "QVEntrustSellController"));
  // Five pages were on the stack and the sell page is gone. Root, buy, cancel and positions
  // remain, because QuickJumpPage derives from the base and not from one of the five classes.
  EXPECT_EQ(shell->nav->viewControllers().size(), 4u);
}

// ---- segment bars ----

TEST(WTSegmentBars, MarginQuickTypesGiveTheirButtons) {
  struct Case {
    int32_t quickType;
    std::vector<std::string> titles;
  } cases[] = {
      {1, {"买入", "卖出", "撤单", "持仓", "查询"}},
      {2, {"融资买入", "撤单", "融资标的", "查询"}},
      {3, {"融券卖出", "撤单", "融券券源", "查询"}},
      {4, {"直接还款", "卖券还款", "撤单", "未偿还融资"}},
      {5, {"直接还券", "买券还券", "撤单", "未偿还融券"}},
      {6, {"担保品转入", "担保品转出", "划转撤单"}},
      {0, {}},
      {7, {}},
  };
  for (const auto& c : cases) {
    auto bar = WTCommonSegmentdView::initWithFrame({0, 0, 300, 30}, c.quickType);
    ASSERT_EQ(bar->buttons().size(), c.titles.size()) << c.quickType;
    // The buttons share the 300 points evenly: 60 each for type 1, 75 for types 2 to 5, 100 for
    // type 6. Types 0 and 7 have no buttons, hence the guard against dividing by zero.
    const double width = c.titles.empty() ? 0 : 300.0 / static_cast<double>(c.titles.size());
    for (size_t i = 0; i < c.titles.size(); ++i) {
      EXPECT_EQ(bar->buttons()[i]->currentTitle(), c.titles[i]);
      EXPECT_EQ(bar->buttons()[i]->tag(), static_cast<int64_t>(i));
      EXPECT_NEAR(bar->buttons()[i]->frame().x(), width * static_cast<double>(i), 1e-3);
      EXPECT_NEAR(bar->buttons()[i]->frame().width(), width, 1e-3);
    }
    EXPECT_EQ(bar->backgroundColor(), WTSegmentViews::kBarColor);
  }
  auto six = WTCommonSegmentdView::initWithFrame({0, 0, 300, 30}, 6);
  // Type 6 has only tags 0 to 2. An index outside that range is stored as given and simply leaves
  // no button selected.
  six->setTitleColor(3);
  EXPECT_EQ(six->selectedIndex(), 3);
  for (const auto& b : six->buttons()) EXPECT_FALSE(b->isSelected());
  six->setTitleColor(7);
  EXPECT_EQ(six->selectedIndex(), 7);
}

TEST(WTSegmentBars, QuickJumpBarsOfFiveAndOfNinetyNine) {
  // The second argument picks the layout and is not always a count: 5 gives five buttons, while 99
  // below gives four.
  auto five = segmentedView::initWithFrame({0, 0, 375, 30}, 5);
  ASSERT_TRUE(five->searchBtn());
  EXPECT_EQ(five->searchBtn()->currentTitle(), "查询");
  EXPECT_EQ(five->searchBtn()->tag(), 4);
  EXPECT_NEAR(five->searchBtn()->frame().width(), 75, 1e-3);
  auto four = segmentedView::initWithFrame({0, 0, 375, 30}, 99);
  EXPECT_FALSE(four->searchBtn());
  ASSERT_EQ(four->buttons().size(), 4u);
  // In the layout of four there is no search button; the hold button takes its place at the end
  // and carries its title.
  EXPECT_EQ(four->holdBtn()->currentTitle(), "查询");
  EXPECT_NEAR(four->holdBtn()->frame().width(), 375.0 / 4, 1e-3);
  // A delegate hears the tap; the bar keeps no delegate alive.
  struct Listener : segmentedViewDelegate {
    int64_t tapped = -1;
    void toolbarAction(ui::Button& b) override { tapped = b.tag(); }
  };
  // The listener is kept alive by this local pointer, since the bar does not own its delegate.
  auto listener = std::make_shared<Listener>();
  five->setDelegate(listener);
  five->clickPrice(*five->sellBtn());
  EXPECT_EQ(listener->tapped, 1);
}

TEST(WTSegmentBars, CustomSegmentsSizeThemselvesAndReportTouches) {
  auto bar = WTCustomSegmentedView::initWithSegmentTitles({"日", "一个很长的分段标题"}, {60, 30}, 2, {1, 16}, 7);
  ASSERT_EQ(bar->buttonArray().size(), 2u);
  // A long title stretches its segment to the measured text width plus 2, while the short one
  // keeps the minimum, 60 + 2 = 62.
  const double second = gfx::measureText("一个很长的分段标题", gfx::Font::boldSystemFont(17)).width + 2;
  EXPECT_EQ(bar->buttonArray()[0]->frame().width(), 62);
  EXPECT_NEAR(bar->buttonArray()[1]->frame().width(), second, 1e-6);
  EXPECT_EQ(bar->dividers().size(), 1u);
  // Both segments plus one divider of width 1.
  EXPECT_NEAR(bar->frame().width(), 62 + second + 1, 1e-6);
  EXPECT_EQ(bar->tag(), 7);
  EXPECT_EQ(bar->buttonAtIndex(0), WTCustomSegmentedView::kFirst);
  EXPECT_EQ(bar->buttonAtIndex(1), WTCustomSegmentedView::kLast);
  std::vector<size_t> ups;
  bar->touchUpInsideSegmentIndex = [&](size_t i) { ups.push_back(i); };
  // The handler is called with a button directly; it finds the segment's index itself and passes
  // it to the callback.
  bar->touchUpInsideAction(*bar->buttonArray()[1]);
  EXPECT_EQ(ups, std::vector<size_t>{1});
  EXPECT_EQ(bar->currentSelectedIndex(), 1u);
  // A drag out selects visually only.
  bar->otherTouchsAction(*bar->buttonArray()[0]);
  EXPECT_TRUE(bar->buttonArray()[0]->isSelected());
  EXPECT_FALSE(bar->buttonArray()[1]->isSelected());
  // The highlight has moved to segment 0, but the chosen index is still 1 and no further callback
  // came.
  EXPECT_EQ(bar->currentSelectedIndex(), 1u);
  EXPECT_EQ(ups.size(), 1u);
  // No delegate slot: touch-down calls nothing.
  bar->touchDownAction(*bar->buttonArray()[0]);
  // Unlike a drag out, a touch-down does move the chosen index, even with no callback set.
  EXPECT_EQ(bar->currentSelectedIndex(), 0u);
}

TEST(WTSegmentBars, FingersOnCustomSegmentsReachTheirActions) {
  auto window = std::make_shared<ui::Window>(gfx::Rect{0, 0, 375, 200});
  // The window has to be visible for the driver's touches to reach the bar.
  window->makeKeyAndVisible();
  auto bar = WTCustomSegmentedView::initWithSegmentTitles({"日K", "周K", "月K"}, {60, 30}, 2, {1, 16}, 1);
  window->addSubview(bar);
  std::vector<size_t> downs, ups;
  bar->touchDownAtSegmentIndex = [&](size_t i) { downs.push_back(i); };
  bar->touchUpInsideSegmentIndex = [&](size_t i) { ups.push_back(i); };
  ui::test::Driver driver;
  ASSERT_TRUE(driver.tap(*bar->buttonArray()[2]));
  // One tap runs both callbacks, down and up, each with index 2.
  EXPECT_EQ(downs, std::vector<size_t>{2});
  EXPECT_EQ(ups, std::vector<size_t>{2});
  EXPECT_EQ(bar->currentSelectedIndex(), 2u);
  // A finger that goes down on the middle segment and leaves the bar: it is marked, nothing is chosen.
  ASSERT_TRUE(driver.drag(*bar->buttonArray()[1], 0, 120));
  EXPECT_EQ(downs, (std::vector<size_t>{2, 1}));
  EXPECT_EQ(ups, std::vector<size_t>{2});
  for (size_t i = 0; i < 3; ++i) EXPECT_EQ(bar->buttonArray()[i]->isSelected(), i == 1) << i;
  // Hidden at the end, so that this window does not stay in front of the ones later tests show.
  window->setHidden(true);
}

}  // namespace wt_trade_menus_test
}  // namespace yrk
