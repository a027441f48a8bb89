// The affiliated module's more and products menus on a login of 990001: the more menu's rows by
// the kind of login and what each opens (the kit without a password, the log-out after its
// question), the products menu's pages and its progress display while logged out, the goldens.

#include <gtest/gtest.h>

#include "Graphics/testing/ImageCompare.h"
#include "QVChangeAccountPass.h"
#include "QVMenuPages.h"
#include "TestSupport/SourcePath.h"
#include "TradeGateway.h"
#include "UIKit/Render.h"
#include "WTTransferPages.h"
#include "YRKTradePages.h"
#include "YRKUIThemeManger.h"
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
    const auto& titles = menu.menuData();
    const auto it = std::find(titles.begin(), titles.end(), title);
    ASSERT_NE(it, titles.end()) << title;
    menu.didClickMenuAtRow(static_cast<int32_t>(it - titles.begin()));
    pass(0.5);  // the push's animation
  }
  void backTo(const ui::ViewControllerPtr& page) {
    shell->nav->popToViewController(page, false);
    driver.runUntilIdle();
  }
};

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

  tapRow(*menu, "银证转账");
  auto transfers = topAs<WTTransferMenuController>();
  ASSERT_TRUE(transfers);
  EXPECT_FALSE(transfers->isNeedMoreBtn());
  backTo(menu);
  tapRow(*menu, "修改交易密码");
  EXPECT_TRUE(topAs<QVChangeAccountPass>());
  backTo(menu);

  tapRow(*menu, "衡远网厅");
  pass(1);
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
  tapRow(*menu, "退出委托");
  ASSERT_TRUE(tapIn("系统提示", "确定"));
  pass(1);
  EXPECT_TRUE(YRKTradePages::isPage(*top(), YRKTradePages::kLogin));
  EXPECT_FALSE(trade().isTradeLogined());
}

TEST_F(QVMenusTest, TheProductsMenuOpensEachFamilyAndWaitsForTheLogin) {
  auto menu = open<QVAddMenuController>("QVAddMenuController");
  EXPECT_EQ(menu->menuData(), (std::vector<std::string>{"券商理财", "场内基金", "集合计划", "港股通"}));
  // Logged out: the progress display, hidden after twenty seconds.
  EXPECT_TRUE(busy());
  pass(19);
  EXPECT_TRUE(busy());
  pass(2);
  EXPECT_FALSE(busy());

  ASSERT_TRUE(logInAffiliated());
  for (const auto& row : QVAddMenuController::rows()) {
    SCOPED_TRACE(row.title);
    tapRow(*menu, row.title);
    ASSERT_TRUE(top());
    EXPECT_EQ(std::string(top()->className()), row.className);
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
