// The affiliated module's more and products menus on a login of 990001: the road to them from
// the main menu's queries (and on to the stock pledge page), the more menu's rows by the kind of
// login and what each opens (the kit without a password, the log-out after its question), the
// products menu's pages and its progress display while logged out, the goldens.

#include <gtest/gtest.h>

#include "Graphics/testing/ImageCompare.h"
#include "QVChangeAccountPass.h"
#include "QVMenuPages.h"
#include "QVQueryPages.h"
#include "TestSupport/SourcePath.h"
#include "TradeGateway.h"
#include "UIKit/Render.h"
#include "UIKit/UITest.h"
#include "WTBrokerWebPages.h"
#include "YRKCommonWebView.h"
#include "WTMenuViewController.h"
#include "WTTransferPages.h"
#include "YRKCommonRequestModule.h"
#include "YRKTradePages.h"
#include "YRKUIThemeManger.h"
#include "subType103Item.h"
#include "testing/TradeMenuTestSupport.h"
#include "testing/TradeGoldenTestSupport.h"

namespace yrk::trade_test {
namespace QVMenuPages_test {

using quillon::peers::TradePeers;

TEST(QVMoreMenuRows, EachKindOfLoginItsRows) {
  using Kind = QVMoreMenuController::LoginKind;
  const struct {
    Kind kind;
    std::vector<std::string> rows;
  } cases[] = {
      {Kind::OutsideOrTop, {"银证转账", "修改交易密码", "退出委托"}},
      {Kind::Gateway, {"银证转账", "退出委托"}},
      {Kind::Affiliated, {"银证转账", "衡远网厅", "修改交易密码", "退出委托"}},
  };
  for (const auto& c : cases) EXPECT_EQ(QVMoreMenuController::rowsFor(c.kind), c.rows);
}

class QVMenusTest : public TradeGoldenTest<TradeMenuTest> {
 protected:
  bool logInAffiliated() {
    return logIn(TradePeers::kAffiliatedAccount, TradePeers::kAffiliatedPassword, 0, TradePeers::kAffiliatedBroker,
                 "13500135000", "975310");
  }
  template <class Menu>
  std::shared_ptr<Menu> open(const char* className) {
    show(CMViewController::create<CMViewController>());
    auto menu = std::dynamic_pointer_cast<Menu>(WTMenuBases::page(className));
    EXPECT_TRUE(menu);
    push(menu);
    return menu;
  }
  void tapRow(WTSubMenuController& menu, const std::string& title) {
    auto label = ui::test::find(*menu.menuTableView(), ui::test::Query::withText(title));
    ASSERT_TRUE(label) << title;
    ASSERT_TRUE(driver.tap(*label)) << title;
    pass(0.5);  // the push's animation
  }
  // The bar button `identifier` of the page on top, tapped; the page it pushed once at rest.
  template <class Page>
  std::shared_ptr<Page> tapBarButton(const std::string& identifier) {
    auto button = ui::test::find(*window, ui::test::Query::withIdentifier(identifier));
    if (!button || !driver.tap(*button)) {
      ADD_FAILURE() << "no bar button " << identifier << " on " << topName();
      return nullptr;
    }
    pass(1);
    auto page = topAs<Page>();
    if (!page) ADD_FAILURE() << "on top: " << topName();
    return page;
  }
  // The uses of a usage code recorded so far (the shared statistics module).
  static int64_t uses(int64_t code) {
    int64_t n = 0;
    for (const fnd::Value& v : YRKCommonRequestModule::sharedInstance().accountCommList().items())
      if (auto item = v.objectAs<subType103Item>(); item && item->funcId() == code) n += item->usetimes();
    return n;
  }
  void backTo(const ui::ViewControllerPtr& page) {
    shell->nav->popToViewController(page, false);
    driver.runUntilIdle();
  }
};

TEST_F(QVMenusTest, FromTheMainMenusQueriesToTheMoreAndProductsMenusAndThePledgePage) {
  ASSERT_TRUE(logInAffiliated());
  auto main = std::dynamic_pointer_cast<WTMenuViewController>(YRKTradePages::make(YRKTradePages::kAffiliatedMenu));
  ASSERT_TRUE(main);
  show(main);
  ASSERT_TRUE(driver.tap(*main->iconButtons()[4]));
  pass(1);
  auto queries = topAs<QVSearchMenuController>();
  ASSERT_TRUE(queries);
  // At 375 points wide: the query menu's table under the quick-jump bar, the others' filling the
  // page under the navigation bar; rows of 44, the products' of 40.
  const double page = 667 - 44 - WTMenuBases::statusBarHeight();
  EXPECT_EQ(queries->menuTableView()->frame(), (gfx::Rect{0, 30, 375, page - 30}));
  EXPECT_EQ(queries->menuTableView()->rectForRowAtIndexPath({0, 1}), (gfx::Rect{0, 44, 375, 44}));
  auto more = tapBarButton<QVMoreMenuController>("QVMoreMenuBarButton");
  ASSERT_TRUE(more);
  EXPECT_EQ(more->title(), "更多");
  EXPECT_EQ(more->menuTableView()->frame(), (gfx::Rect{0, 0, 375, page}));
  EXPECT_EQ(more->menuTableView()->rectForRowAtIndexPath({0, 3}), (gfx::Rect{0, 132, 375, 44}));
  auto products = tapBarButton<QVAddMenuController>("QVMoreMenuProducts");
  ASSERT_TRUE(products);
  EXPECT_EQ(products->menuData().size(), QVAddMenuController::rows().size());
  EXPECT_EQ(products->menuTableView()->frame(), (gfx::Rect{0, 0, 375, page}));
  EXPECT_EQ(products->menuTableView()->rectForRowAtIndexPath({0, 3}), (gfx::Rect{0, 120, 375, 40}));
  auto pledge = tapBarButton<QVPledgeToBuyNewController>("QVAddMenuPledge");
  ASSERT_TRUE(pledge);
  EXPECT_EQ(pledge->title(), "股票质押");
  // The broker's page is an outside firm's: it gets no bridge to the application.
  auto pledgeView = std::dynamic_pointer_cast<YRKCommonWebView>(pledge->webView());
  ASSERT_TRUE(pledgeView);
  EXPECT_FALSE(pledgeView->bridgeEnabled());
}

TEST_F(QVMenusTest, TheMoreMenuFollowsTheLoginAndOpensItsPages) {
  fnd::UserDefaults::standard().setObject(fnd::Value("http://127.0.0.1:9"), "CRHKitServer");
  struct Restore {
    ~Restore() { fnd::UserDefaults::standard().removeObjectForKey("CRHKitServer"); }
  } restore;
  ASSERT_TRUE(logInAffiliated());
  auto menu = open<QVMoreMenuController>("QVMoreMenuController");
  EXPECT_EQ(menu->title(), "更多");
  EXPECT_EQ(menu->menuData(), QVMoreMenuController::rowsFor(QVMoreMenuController::LoginKind::Affiliated));
  // Rebuilt at each appearance: over the broker HTTP gateway the kit and the password go.
  data->setYunLoginType(2);
  menu->viewWillAppear(false);
  EXPECT_EQ(menu->menuData(), QVMoreMenuController::rowsFor(QVMoreMenuController::LoginKind::Gateway));
  data->setYunLoginType(1);
  menu->viewWillAppear(false);
  EXPECT_EQ(menu->menuData(), QVMoreMenuController::rowsFor(QVMoreMenuController::LoginKind::OutsideOrTop));
  data->setYunLoginType(0);
  menu->viewWillAppear(false);

  const int64_t transferUses = uses(1353), passwordUses = uses(20048), kitUses = uses(1346), exitUses = uses(20049);
  tapRow(*menu, "银证转账");
  auto transfers = topAs<WTTransferMenuController>();
  ASSERT_TRUE(transfers);
  EXPECT_FALSE(transfers->isNeedMoreBtn());
  EXPECT_EQ(uses(1353), transferUses + 1);
  backTo(menu);
  tapRow(*menu, "修改交易密码");
  EXPECT_TRUE(topAs<QVChangeAccountPass>());
  EXPECT_EQ(uses(20048), passwordUses + 1);
  backTo(menu);

  tapRow(*menu, "衡远网厅");
  pass(1);
  EXPECT_EQ(uses(1346), kitUses + 1);
  auto kit = menu->videoKit();
  ASSERT_TRUE(kit);
  EXPECT_EQ(kit->username(), TradePeers::kAffiliatedAccount);
  EXPECT_EQ(kit->password(), "");
  EXPECT_EQ(kit->configUrl(), "http://127.0.0.1:9/YRK/servers.xml");
  ASSERT_TRUE(kit->quitButton() && driver.tap(*kit->quitButton()));
  pass(1);
  EXPECT_FALSE(menu->videoKit());

  // The log-out asks first; "取消" changes nothing, "确定" logs out to the login page.
  tapRow(*menu, "退出委托");
  ASSERT_TRUE(alertSays("您确定要退出委托吗？"));
  ASSERT_TRUE(tapIn("系统提示", "取消"));
  EXPECT_TRUE(trade().isTradeLogined());
  EXPECT_EQ(top(), menu);
  EXPECT_EQ(uses(20049), exitUses + 1);
  tapRow(*menu, "退出委托");
  ASSERT_TRUE(tapIn("系统提示", "确定"));
  pass(1);
  EXPECT_TRUE(YRKTradePages::isPage(*top(), YRKTradePages::kLogin));
  EXPECT_FALSE(trade().isTradeLogined());
}

TEST_F(QVMenusTest, TheProductsMenuOpensEachFamilyAndWaitsForTheLogin) {
  auto menu = open<QVAddMenuController>("QVAddMenuController");
  EXPECT_EQ(menu->menuData(), (std::vector<std::string>{"券商理财", "场内基金", "集合计划", "港股通"}));
  EXPECT_TRUE(menu->showTabBar());  // pushed, it keeps the tab bar
  // Logged out: the progress display, hidden after twenty seconds.
  EXPECT_TRUE(busy());
  pass(19);
  EXPECT_TRUE(busy());
  pass(2);
  EXPECT_FALSE(busy());

  ASSERT_TRUE(logInAffiliated());
  const struct {
    const char* row;
    int64_t usage;  // 0: none
    const char* page;
  } cases[] = {
      {"券商理财", 20063, "OTCMenu"},
      {"场内基金", 20064, "IFundationMenu"},
      {"集合计划", 20065, "CollectionPlanMenu"},
      {"港股通", 0, "HKStockMenu"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.row);
    const int64_t before = c.usage ? uses(c.usage) : 0;
    tapRow(*menu, c.row);
    ASSERT_TRUE(top());
    EXPECT_EQ(std::string(top()->className()), c.page);
    if (c.usage) {
      EXPECT_EQ(uses(c.usage), before + 1);
    }
    backTo(menu);
  }
}

TEST_F(QVMenusTest, GoldensOfTheMoreAndProductsMenus) {
  auto& themes = YRKUIThemeManger::sharedYRKUIThemeManger();
  const ScopedThemeRestore keptTheme;
  ASSERT_TRUE(logInAffiliated());
  for (const auto& [theme, themeName] : {std::pair<uint64_t, std::string>{1, "light"}, {0, "dark"}}) {
    themes.changeThemeWithIndex(theme);
    open<QVMoreMenuController>("QVMoreMenuController");
    checkGolden(__FILE__, "QVMoreMenu_" + themeName);
    open<QVAddMenuController>("QVAddMenuController");
    checkGolden(__FILE__, "QVAddMenu_" + themeName);
  }
}

}  // namespace QVMenuPages_test
}  // namespace yrk::trade_test
