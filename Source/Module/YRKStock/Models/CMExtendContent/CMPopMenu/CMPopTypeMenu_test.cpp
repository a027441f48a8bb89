// The stock pop menu: its items by market, security type and trade login, what each item opens
// or asks for, the grid on the window and its closing, the hand-over of a quick trade (its code,
// its action when logged out, the price picked on the quote page) to the trade page it opens.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "CMPopTypeMenu.h"
#include "CMPopViewJumpHandle.h"
#include "DLDataManagement.h"
#include "Foundation/ClassRegistry.h"
#include "Foundation/Clock.h"
#include "Foundation/RunLoop.h"
#include "Foundation/UserDefaults.h"
#include "Graphics/Image.h"
#include "UIKit/NavigationController.h"
#include "UIKit/Screen.h"
#include "UIKit/UITest.h"
#include "UIKit/Window.h"
#include "YRKCommonRequestModule.h"
#include "YRKProjectContext.h"
#include "subType103Item.h"
#include "testing/CMPopTypeMenuTestSupport.h"

namespace yrk {
namespace CMPopTypeMenu_test {

using Login = CMPopViewJumpHandle::Login;

// Overrides the login the jump code sees for one scope. The destructor clears the override and
// does not bring back an enclosing one, so after an inner ScopedLogin ends the outer login no
// longer applies.
struct ScopedLogin {
  explicit ScopedLogin(std::optional<Login> login) { CMPopViewJumpHandle::setLoginForTests(login); }
  ~ScopedLogin() { CMPopViewJumpHandle::setLoginForTests(std::nullopt); }
};

// The expected lists are written out here and not taken from the code under test. The margin flag
// changes the result for types 1 and 16; the cases with types 17 and 18 pass true and still get
// the ordinary lists.
TEST(StockPopMenuItems, ByMarketSecurityTypeAndLogin) {
  using V = std::vector<std::string>;
  const V stock = {"刷新", "预警", "板块联动", "快买", "快卖", "撤单", "盘口信息", "Level2", "F10"};
  const V marginStock = {"刷新", "预警", "板块联动", "普通买入", "普通卖出", "融资买入", "融券卖出",
                         "卖券还款", "买券还券", "撤单", "盘口信息", "Level2", "F10"};
  const struct {
    int32_t market, stock;
    bool margin;
    V titles;
    int64_t rows;
  } cases[] = {
      {1, 1, false, stock, 3},
      {1, 1, true, marginStock, 5},
      {2, 16, false, stock, 3},
      {15, 16, true, marginStock, 5},
      {1, 0, false, {"刷新", "预警", "大盘报价", "指数贡献"}, 2},
      {2, 10, false, {"刷新", "盘口信息", "Level2", "快买", "快卖", "撤单"}, 2},
      {1, 18, true, {"刷新", "盘口信息", "Level2"}, 1},
      {1, 4, false, {}, 0},
      // Futures of every market: the security type wins over the market.
      {9, 7, false, {"刷新", "F10", "量价"}, 1},
      {1, 17, true, {"刷新", "F10", "量价"}, 1},
      {3, 1, false, {"预警", "公司资料", "免责声明"}, 1},
      {8, 0, false, {"预警", "公司资料", "免责声明"}, 1},
      {6, 1, false, {"刷新", "盘口信息"}, 1},
      {14, 1, false, {"刷新", "盘口信息", "F10"}, 1},
      {14, 2, false, {}, 0},
      {4, 5, false, {"刷新", "预警"}, 1},
      {4, 0, false, {"刷新", "盘口信息"}, 1},
  };
  for (const auto& c : cases) {
    const auto menu = CMPopTypeMenu::menuFor(c.market, c.stock, c.margin);
    EXPECT_EQ(menu.titles, c.titles) << "market " << c.market << " type " << c.stock << " margin " << c.margin;
    EXPECT_EQ(menu.rows, c.rows) << "market " << c.market << " type " << c.stock;
    // An empty icon name means that a title was added to a menu but not to the icon table.
    for (const auto& title : menu.titles) EXPECT_FALSE(CMPopTypeMenu::iconFor(title).empty()) << title;
  }
}

// Both the page and the delegate, so the menu finds its navigation controller by casting the
// delegate to a view controller. It leaves getDynamicData and popMenuNavigation at their null
// defaults, and tests below count on both.
class HostPage : public ui::ViewController, public CMPopTyepMenuDelegate {
 public:
  std::string code = "SH600000", name = "浦发银行";
  int refreshes = 0;
  std::vector<std::string> takes;  // titles the page handles itself
  std::shared_ptr<fnd::Object> staticRecord = std::make_shared<fnd::Object>();
  std::string getCodeString() override { return code; }
  std::string getCodeName() override { return name; }
  void refreshCurrentData() override { ++refreshes; }
  bool popMenuItemClick(int64_t, const std::string& title) override {
    return std::find(takes.begin(), takes.end(), title) != takes.end();
  }
  std::shared_ptr<fnd::Object> getStaticData() override { return staticRecord; }
};

// Adds up the recorded uses of one operation for one code. The counter is shared by the whole
// program, so callers compare a value taken before with one taken after and do not expect a fixed
// total.
int64_t uses(int64_t funcId, const std::string& code) {
  int64_t n = 0;
  const fnd::Value list = YRKCommonRequestModule::sharedInstance().accountCommList();
  for (size_t i = 0; list.isArray() && i < list.count(); ++i)
    if (auto item = list.at(i).objectAs<subType103Item>(); item && item->funcId() == funcId && item->stkCode() == code)
      n += item->usetimes();
  return n;
}

// Puts a host page in a navigation controller on a window with a logged-out user. The members are
// built in order: nav needs host, and login comes last. A test that needs another login declares
// its own ScopedLogin, which then wins.
class StockPopMenuTest : public ::testing::Test {
 protected:
  void SetUp() override {
    window->makeKeyAndVisible();
    ui::setRootViewController(*window, nav);
    menu->setDelegate(host);
    // Market 1 with type 1 and no login gives the nine-title stock menu, which tests rely on
    // unless they set other types.
    menu->setMarketType(1);
    menu->setStockType(1);
    driver.runUntilIdle();
  }
  void TearDown() override {
    // Called for its side effect: it takes a menu still on the window off before the root page
    // goes.
    menu->isExist();
    ui::setRootViewController(*window, nullptr);
  }
  // Counts direct subviews with the menu's tag, so a second container left behind would show as 2,
  // where a lookup by tag would return one view.
  int containers() const {
    int n = 0;
    for (const auto& v : window->subviews()) n += v->tag() == CMPopTypeMenu::kContainerTag;
    return n;
  }

  ui::test::Driver driver;
  std::shared_ptr<ui::Window> window = std::make_shared<ui::Window>(gfx::Rect{0, 0, 375, 667});
  std::shared_ptr<HostPage> host = std::make_shared<HostPage>();
  std::shared_ptr<ui::NavigationController> nav = std::make_shared<ui::NavigationController>(host);
  std::shared_ptr<CMPopTypeMenu> menu = std::make_shared<CMPopTypeMenu>();
  popmenu_test::ScopedPopMenuPages pages;
  ScopedLogin login{Login{false, 0, false}};
};

TEST_F(StockPopMenuTest, TheGridSitsUnderTheBarAndASecondPressClosesIt) {
  menu->showPopMenu();
  ASSERT_TRUE(menu->isShown());
  EXPECT_EQ(containers(), 1);
  auto container = window->viewWithTag(CMPopTypeMenu::kContainerTag);
  const double W = ui::Screen::main().bounds().size.width, H = ui::Screen::main().bounds().size.height;
  EXPECT_EQ(container->frame(), (gfx::Rect{0, 64, W, H - 64}));
  const auto& grid = *menu->menuView()->rectView();
  EXPECT_EQ(grid.colNum(), 3);
  EXPECT_EQ(grid.rowNum(), 3);
  EXPECT_EQ(grid.menuItemsArray().size(), 9u);
  EXPECT_EQ(menu->menuView()->rectViewFrame().size, (gfx::Size{240, 3 * 65}));
  // The page's toggle: the first press of the button closes the open menu, nothing more.
  EXPECT_TRUE(menu->isExist());
  EXPECT_FALSE(menu->isShown());
  EXPECT_FALSE(menu->isExist());
  // A touch outside the grid closes it too.
  menu->showPopMenu();
  container = window->viewWithTag(CMPopTypeMenu::kContainerTag);
  ASSERT_TRUE(container);
  // The point lies left of the grid, which starts at W - 250, and below its end at 10 + 195 = 205,
  // so the catcher takes the touch.
  ASSERT_TRUE(driver.tapAt(*container, {10, H - 100}));
  EXPECT_EQ(containers(), 0);
  // A security without a menu shows nothing.
  menu->setStockType(4);
  // Type 4 on market 1 has no titles, so this returns before it builds a view.
  menu->showPopMenu();
  EXPECT_EQ(containers(), 0);
}

TEST_F(StockPopMenuTest, ATappedItemActsAndTheMenuCloses) {
  menu->showPopMenu();
  auto button = ui::test::find(*menu->menuView(), ui::test::Query::withText("板块联动"));
  ASSERT_TRUE(button);
  // Taken before the tap, because earlier tests may have recorded the same operation and code.
  const int64_t before = uses(1141, host->code);
  ASSERT_TRUE(driver.tap(*button));
  driver.runUntilIdle();
  EXPECT_EQ(pages.opened(), (std::vector<std::string>{"YRKPlateLinkViewController SH600000"}));
  EXPECT_EQ(pages.requests()[0].name, "浦发银行");
  EXPECT_EQ(pages.requests()[0].marketType, 1);
  EXPECT_EQ(pages.requests()[0].stockType, 1);
  EXPECT_EQ(uses(1141, host->code), before + 1);
  EXPECT_EQ(nav->topViewController()->title(), "YRKPlateLinkViewController") << "pushed on the page's navigation";
  EXPECT_EQ(containers(), 0);
}

// Goes through chooseEntry, so no grid has to be shown and the index is given by hand. The index
// matters just for F10 and 公司资料, where it picks between two pages.
TEST_F(StockPopMenuTest, EachItemOpensItsPage) {
  const struct {
    int32_t market, stock;
    int64_t index;
    const char* title;
    const char* page;
  } cases[] = {
      {1, 1, 6, "盘口信息", "YRKPanKouViewController"},
      {1, 0, 2, "大盘报价", "YRKPanKouViewController"},
      {1, 0, 3, "指数贡献", "YRKIndexContributeViewController"},
      {1, 1, 7, "Level2", "YRKLevel2ViewController"},
      {1, 1, 1, "预警", "YRKNewPriceAlertSettingVC"},
      // The futures menu's F10 is its second item: the index F10 page.
      {9, 7, 1, "F10", "F10IndexViewController"},
      // The stock menu's F10 is its last one: the stock F10 page.
      {1, 1, 8, "F10", "F10ViewController"},
      // Hong Kong: the company page, second but on market 3.
      {3, 1, 1, "公司资料", "F10ViewController"},
      {9, 7, 2, "量价", "YRKPriceVolumeViewController"},
  };
  for (const auto& c : cases) {
    menu->setMarketType(c.market);
    menu->setStockType(c.stock);
    const size_t before = pages.requests().size();
    menu->chooseEntry(c.index, c.title);
    // Stops the test if no request came, since back() would then read an older request or an empty
    // list.
    ASSERT_EQ(pages.requests().size(), before + 1) << c.title;
    EXPECT_EQ(pages.requests().back().page, c.page) << c.title << " on market " << c.market;
  }
  // Entry 3 is the Level2 row of the table; a row put in above it shifts this number.
  EXPECT_EQ(pages.requests()[3].staticData, host->staticRecord) << "Level-2 gets the page's records";
  EXPECT_EQ(pages.requests()[3].dynamicData, nullptr) << "a page without a dynamic record hands none";
}

TEST_F(StockPopMenuTest, RefreshTheDisclaimerAndWhatThePageTakes) {
  menu->chooseEntry(0, "刷新");
  EXPECT_EQ(host->refreshes, 1);
  // From here the page answers true for this title, so perform returns before refreshCurrentData
  // and the count stays at 1.
  host->takes = {"刷新"};
  menu->chooseEntry(0, "刷新");
  EXPECT_EQ(host->refreshes, 1) << "taken by the page";
  menu->setMarketType(3);
  menu->chooseEntry(2, "免责声明");
  ASSERT_TRUE(menu->disclaimerAlert());
  EXPECT_TRUE(menu->disclaimerAlert()->isVisible());
  EXPECT_EQ(menu->disclaimerAlert()->title(), "系统提示");
  EXPECT_NE(menu->disclaimerAlert()->message().find("BMP"), std::string::npos);
  EXPECT_EQ(menu->disclaimerAlert()->buttonTitleAtIndex(0), "确定");
  menu->disclaimerAlert()->dismissWithClickedButtonIndex(0, false);
  EXPECT_TRUE(pages.requests().empty());
  // Without a page maker nothing opens (and nothing breaks).
  CMPopTypeMenu::setPageMaker(nullptr);
  menu->chooseEntry(6, "盘口信息");
  EXPECT_EQ(nav->viewControllers().size(), 1u);
}

TEST_F(StockPopMenuTest, LoggedOutQuickTradesHandTheActionToTheTradeTab) {
  auto& data = DLDataManagement::sharedInstance();
  // Saved and put back at the end, as this object is shared by the whole program.
  const std::string savedType = data.tradeType(), savedCode = data.tradeCode();
  const struct {
    const char* title;
    const char* handed;
  } cases[] = {{"快买", "unloginmr"}, {"快卖", "unloginmc"}, {"撤单", "unlogincd"}};
  for (const auto& c : cases) {
    // Emptied in each round so that the value of the last title cannot pass for the new one.
    data.setTradeType("");
    menu->chooseEntry(3, c.title);
    EXPECT_EQ(data.tradeType(), c.handed) << c.title;
    EXPECT_EQ(data.tradeCode(), "600000") << "the code without its market prefix";
  }
  EXPECT_TRUE(pages.requests().empty()) << "no trade page opens directly";
  data.setTradeType(savedType);
  data.setTradeCode(savedCode);
}

// A trade page as the trade module registers it: what the jump set on it, and the quick-trade
// price it found handed over when it loaded (the order form fills its price from it).
class HandedTradePage : public ui::ViewController {
  FND_CLASS(HandedTradePage)

 public:
  std::string stockCode, handedPrice;
  int64_t listType = -1;
  // Copies the price at load time, as a form would read it, so a price cleared afterwards does not
  // change what the test sees.
  void viewDidLoad() override {
    ui::ViewController::viewDidLoad();
    handedPrice = DLDataManagement::sharedInstance().wtfastPrice();
  }
};

// Registers HandedTradePage under a trade page's class name, which also becomes its title, so a
// test can tell which class the jump created. The factory keeps the pointer and not a copy of the
// text, so name must outlive the registration; the caller passes literals.
void registerHandedTradePage(const char* name) {
  fnd::ClassInfo info;
  info.name = name;
  info.factory = [name] {
    auto page = std::make_shared<HandedTradePage>();
    page->setTitle(name);
    return std::static_pointer_cast<fnd::Object>(page);
  };
  info.properties = {{"stockCode", fnd::PropertyKind::Any,
                      [](fnd::Object& o, const fnd::Value& v) { static_cast<HandedTradePage&>(o).stockCode = v.stringValue(); },
                      nullptr},
                     {"listType", fnd::PropertyKind::Any,
                      [](fnd::Object& o, const fnd::Value& v) { static_cast<HandedTradePage&>(o).listType = v.intValue(); },
                      nullptr}};
  fnd::ClassRegistry::shared().add(std::move(info));
}

// The current navigation controller is the host page's (the trade tab's, with onTradeTab); tab
// switches are recorded.
class HostShell : public YRKProjectShell {
 public:
  explicit HostShell(std::shared_ptr<ui::NavigationController> nav) : nav_(std::move(nav)) {}
  std::shared_ptr<ui::NavigationController> navigationViewController(int32_t) const override { return nav_; }
  // Away from the trade tab each call makes a new controller, so a comparison with the page's own
  // controller cannot match.
  std::shared_ptr<ui::ViewController> tradeTabController() const override {
    return onTradeTab ? nav_ : std::make_shared<ui::NavigationController>(std::make_shared<ui::ViewController>());
  }
  void switchTabBarViewCtrlWithIndex(int64_t index) override { tabs.push_back(index); }
  bool onTradeTab = false;
  std::vector<int64_t> tabs;

 private:
  std::shared_ptr<ui::NavigationController> nav_;
};

class StockPopMenuQuickTradeTest : public StockPopMenuTest {
 protected:
  void SetUp() override {
    StockPopMenuTest::SetUp();
    for (const char* name : {"WTEntrustBuyController", "WTEntrustSellController", "WTStockListController",
                             "QVEntrustBuyController"})
      registerHandedTradePage(name);
    savedShell = YRKProjectContext::sharedInstance().shell();
    YRKProjectContext::sharedInstance().setShell(shell);
    data.setWtfastPrice("");
    data.setTradePrice("");
  }
  void TearDown() override {
    data.setWtfastPrice("");
    data.setTradePrice("");
    fnd::UserDefaults::standard().removeObjectForKey("isFromQuickTrade");
    YRKProjectContext::sharedInstance().setShell(savedShell);
    StockPopMenuTest::TearDown();
  }
  // Taps the row `title` of the shown menu; the trade page it pushed.
  std::shared_ptr<HandedTradePage> tapRow(const std::string& title) {
    menu->showPopMenu();
    auto row = ui::test::find(*menu->menuView(), ui::test::Query::withText(title));
    EXPECT_TRUE(row) << title;
    if (!row || !driver.tap(*row)) return nullptr;
    driver.advance(1);
    auto page = std::dynamic_pointer_cast<HandedTradePage>(nav->topViewController());
    // Asking for the view loads it, which runs viewDidLoad and fills handedPrice.
    if (page) page->view();
    return page;
  }

  DLDataManagement& data = DLDataManagement::sharedInstance();
  std::shared_ptr<HostShell> shell = std::make_shared<HostShell>(nav);
  std::shared_ptr<YRKProjectShell> savedShell;
  fnd::ScopedVirtualClock clock;
};

TEST_F(StockPopMenuQuickTradeTest, AQuickTradeCarriesThePricePickedOnTheQuotePageIntoTheTradePage) {
  ScopedLogin ordinary(Login{true, 0, false});
  // The picked price goes in as tradePrice while the page reads wtfastPrice, so 10.52 arriving
  // there shows that the jump passed it on.
  data.setTradePrice("10.52");
  auto buy = tapRow("快买");
  ASSERT_TRUE(buy);
  EXPECT_EQ(buy->title(), "WTEntrustBuyController");
  EXPECT_EQ(buy->stockCode, "600000");
  EXPECT_EQ(buy->handedPrice, "10.52");
  EXPECT_EQ(containers(), 0) << "the menu closed";

  // No price picked: the page gets none and fills its own.
  nav->popToRootViewController(false);
  driver.advance(1);
  ASSERT_EQ(nav->viewControllers().size(), 1u);
  // Both fields are shared, so anything left from the first trade could reach the sell page.
  data.setWtfastPrice("");
  data.setTradePrice("");
  auto sell = tapRow("快卖");
  ASSERT_TRUE(sell);
  EXPECT_EQ(sell->title(), "WTEntrustSellController");
  EXPECT_EQ(sell->handedPrice, "");

  // Logged out the price is kept for the page the login leads to.
  ScopedLogin out(Login{false, 0, false});
  data.setTradePrice("9.87");
  menu->chooseEntry(3, "快买");
  // No trade page is opened while logged out, so the price is read from the shared object.
  EXPECT_EQ(data.wtfastPrice(), "9.87");
}

TEST_F(StockPopMenuQuickTradeTest, TheShellsTradeChecksTellAnAffiliatedBrokersLogin) {
  ScopedLogin ordinary(Login{true, 0, false});
  CMPopViewJumpHandle::setSpecialAccountCheck([] { return true; });
  auto buy = tapRow("快买");
  // Removed before the assertion, which could otherwise end the test with the check still in
  // place.
  CMPopViewJumpHandle::setSpecialAccountCheck(nullptr);
  ASSERT_TRUE(buy);
  // The login type is 0 as in the ordinary case; the check alone changes the class from
  // WTEntrustBuyController.
  EXPECT_EQ(buy->title(), "QVEntrustBuyController");
  EXPECT_EQ(buy->stockCode, "600000");
}

// Logged out, the trade tab is shown at its root, where the user logs in: switched to from
// another tab, gone back to when the stock page was opened from the trade tab itself.
TEST_F(StockPopMenuQuickTradeTest, LoggedOutTheTradeTabShowsItsRootWhereverThePageWasOpened) {
  ScopedLogin out(Login{false, 0, false});
  const std::string savedType = data.tradeType(), savedCode = data.tradeCode();
  // A second page makes the depth 2, so going back to the root can be told from staying put.
  nav->pushViewController(std::make_shared<ui::ViewController>(), false);
  driver.runUntilIdle();
  ASSERT_EQ(nav->viewControllers().size(), 2u);
  menu->chooseEntry(3, "快买");
  EXPECT_EQ(shell->tabs, (std::vector<int64_t>{3})) << "from another tab: the trade tab";
  EXPECT_EQ(nav->viewControllers().size(), 2u);

  // tradeTabController now returns nav itself, so the jump finds the page already on the trade
  // tab.
  shell->onTradeTab = true;
  menu->chooseEntry(4, "快卖");
  EXPECT_EQ(data.tradeType(), "unloginmc");
  EXPECT_EQ(shell->tabs.size(), 1u) << "no switch to the tab on screen";
  // Read without running the driver in between, so a pop put off until later would fail here.
  EXPECT_EQ(nav->viewControllers().size(), 1u) << "the trade tab back at its root, at once";
  data.setTradeType(savedType);
  data.setTradeCode(savedCode);
}

TEST_F(StockPopMenuQuickTradeTest, WithAHongKongLoginCancelOrdersOpenTheCancelList) {
  ScopedLogin hongKong(Login{true, 3, false});
  // Login type 3 is not a margin login, so the menu shows 撤单 in the ordinary list and perform
  // passes 2, not 10.
  auto cancel = tapRow("撤单");
  ASSERT_TRUE(cancel);
  EXPECT_EQ(cancel->title(), "WTStockListController");
  // The field starts at -1, so the 2 was set through the registered property.
  EXPECT_EQ(cancel->listType, 2);
}

TEST_F(StockPopMenuTest, TheMenuStandsOnTheMarketGroundPicture) {
  menu->showPopMenu();
  const gfx::Image& ground = menu->menuView()->backImagName();
  ASSERT_FALSE(ground.isNull());
  EXPECT_TRUE(ground.isStretchable());
  EXPECT_EQ(ground.capInsets().left, 10);
  EXPECT_EQ(ground.capInsets().top, 2);
  // The mask drops alpha. 0x5C, 0x66 and 0x6F are 92, 102 and 111, the colour showPopMenu gives
  // the arrow, so arrow and ground match.
  EXPECT_EQ(ground.pixelARGB(int(ground.pixelWidth() / 2), int(ground.pixelHeight() / 2)) & 0xFFFFFF, 0x5C666Fu);
}

}  // namespace CMPopTypeMenu_test
}  // namespace yrk
