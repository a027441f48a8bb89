// The Hong Kong broker account's trade menu and settings against the loopback gateway: reached by
// the Hong Kong login of the trade root page, the entries and what they hand their pages, the
// quick trade asked before the login, the logout that keeps the broker for the login page, and
// the settings page's defaults, choices and change of account.
#include <gtest/gtest.h>

#include "HKTradeSettingController.h"
#include "HKTradeSettings.h"
#include "UIKit/AlertController.h"
#include "UIKit/UITest.h"
#include "WTCommonMenuController.h"
#include "YRKSegmentControl.h"
#include "WTHKTradeMenuController.h"
#include "WTTradeLoginController.h"
#include "YRKTradeRootHongKongLogin.h"
#include "YRKTradeRootViewController.h"
#include "testing/HongKongTestSupport.h"

namespace yrk::hong_kong_menu_test {

using trade_test::kHongKong;

using HongKongMenuTest = hong_kong_test::HongKongTest;

TEST_F(HongKongMenuTest, TheLoginOpensTheMenuWithNineEntriesUnderTheAccount) {
  auto menu = logInToMenu();
  ASSERT_TRUE(menu);
  EXPECT_EQ(menu->title(), kHongKong);
  EXPECT_EQ(menu->navType(), 23);
  ASSERT_EQ(menu->menuButtons().size(), 9u);
  // Four to a row under the 65-point account header.
  EXPECT_EQ(menu->menuButtons()[5]->frame(), gfx::Rect(375.0 / 4, 160, 375.0 / 4, 95));
  EXPECT_EQ(menu->menuButtons()[8]->frame(), gfx::Rect(0, 255, 375.0 / 4, 95));
  EXPECT_TRUE(driver.findText("委托设置"));
}

TEST_F(HongKongMenuTest, EntriesOpenTheirPagesWithTheirKindAndTitle) {
  struct Case {
    const char* title;
    const char* className;
    const char* argument;
    int64_t value;
  };
  const Case cases[] = {{"资金股份", "WTHKTradeAssetQueryController", "listType", 1601},
                        {"委托买入", "WTHKTradeEntrustController", "entrustDirection", 0},
                        {"委托卖出", "WTHKTradeEntrustController", "entrustDirection", 1},
                        {"当日成交", "WTHKTradeTodaySearchController", "listType", 1603},
                        {"当日委托", "WTHKTradeTodaySearchController", "listType", 1602},
                        {"历史成交", "WTHKTradeHistorySearchController", "listType", 1605},
                        {"历史委托", "WTHKTradeHistorySearchController", "listType", 1604},
                        {"委托撤单", "WTHKTradeCancellationsController", nullptr, 0},
                        {"委托设置", "HKTradeSettingController", nullptr, 0}};
  for (const Case& c : cases) {
    auto page = WTHKTradeMenuController::pageForTitle(c.title);
    ASSERT_TRUE(page) << c.title;
    EXPECT_TRUE(YRKTradePages::isPage(*page, c.className)) << c.title;
    const auto& e = *std::find_if(WTHKTradeMenuController::entries().begin(), WTHKTradeMenuController::entries().end(),
                                  [&](const auto& entry) { return std::string(entry.title) == c.title; });
    EXPECT_EQ(e.argument ? std::string(e.argument) : "", c.argument ? std::string(c.argument) : "") << c.title;
    EXPECT_EQ(e.value, c.value) << c.title;
    if (std::string(c.className).find("Search") != std::string::npos) {
      EXPECT_EQ(page->title(), c.title);
    }
  }
  EXPECT_FALSE(WTHKTradeMenuController::pageForTitle("港股通"));
}

TEST_F(HongKongMenuTest, AQuickCancellationAskedBeforeTheLoginOpensOnceAndLeavingClearsTheFastFields) {
  data->setTradeType("unlogincd");
  data->setTradeCode("00100");
  logInToMenu();
  ASSERT_TRUE(until([&] { return topName() == "WTHKTradeCancellationsController"; }, 5)) << topName();
  const auto& stack = shell->nav->viewControllers();
  auto menu = std::dynamic_pointer_cast<WTHKTradeMenuController>(stack[stack.size() - 2]);
  ASSERT_TRUE(menu);
  EXPECT_EQ(data->tradeType(), "");
  EXPECT_EQ(data->tradeCode(), "");
  pass(1);
  shell->nav->popToViewController(menu, false);
  pass(1);
  EXPECT_EQ(top(), menu);  // nothing pending: the second appearance opens nothing
  data->setWtfastCode("00100");
  data->setWtfastType("138");
  push(WTHKTradeMenuController::pageForTitle("委托设置"));
  EXPECT_EQ(data->wtfastCode(), "");
  EXPECT_EQ(data->wtfastType(), "");
}

TEST_F(HongKongMenuTest, LogoutKeepsTheBrokerForTheLoginPageAndCancellingChangesNothing) {
  auto menu = logInToMenu();
  ASSERT_TRUE(menu);
  ASSERT_TRUE(menu->loginOutButton());
  EXPECT_EQ(menu->loginOutButton()->frame().size, gfx::Size(25, 25));
  ASSERT_TRUE(driver.tap(*menu->loginOutButton()));
  driver.runUntilIdle();
  ASSERT_TRUE(panel("系统提示"));
  EXPECT_EQ(panel("系统提示")->message(), "您确定要退出委托吗？");
  ASSERT_TRUE(tapIn("系统提示", "取消"));
  EXPECT_EQ(trade().loginStatus(), 2);
  EXPECT_EQ(top(), menu);
  ASSERT_TRUE(driver.tap(*menu->loginOutButton()));
  driver.runUntilIdle();
  ASSERT_TRUE(tapIn("系统提示", "确定"));
  until([&] { return top() != menu; }, 5);
  EXPECT_NE(trade().loginStatus(), 2);
  EXPECT_FALSE(data->tradeAccountInfo());
  EXPECT_FALSE(trade().wtLoginPassword(std::string(kHongKong) + "hk8001"));
  ASSERT_TRUE(YRKTradePages::isPage(*top(), YRKTradePages::kLogin));
  EXPECT_EQ(top()->title(), kHongKong);
}

// The menu's account header lists the saved Hong Kong accounts; these tests pick in it as a
// person does, so a header that does not report to the menu fails them.
class HongKongMenuAccountsTest : public HongKongMenuTest {
 protected:
  // hk8001 logged in to the menu, then a second account of the broker saved (as a login made
  // earlier on this phone leaves it), so that the header offers the list.
  std::shared_ptr<WTHKTradeMenuController> logInWithTwoAccounts() {
    auto menu = logInToMenu();
    if (!menu) return nullptr;
    WTUserManagement::saveTradeLoginAccountOperationType(trade_test::account(kHongKong, "hk8002", "0", 3), 0);
    menu->currentAccountView()->setSubViewsData();
    return menu;
  }
  // Opens the header's list and taps the row showing `number`.
  void pick(WTHKTradeMenuController& menu, const std::string& number) {
    ASSERT_TRUE(menu.currentAccountView());
    ASSERT_TRUE(driver.tap(*menu.currentAccountView()));
    pass(1);
    auto list = menu.currentAccountView()->changeAccountAlertView();
    ASSERT_TRUE(list && list->isShow());
    auto row = ui::test::find(*list, ui::test::Query::withText(number));
    ASSERT_TRUE(row) << number;
    ASSERT_TRUE(driver.tap(*row));
    pass(1);
  }
  std::vector<std::string> savedNumbers() {
    std::vector<std::string> out;
    const fnd::Value saved = WTUserManagement::getTradeLoginAccount();
    for (const fnd::Value& item : saved[kHongKong].items())
      if (auto a = item.objectAs<TradeAccountInfo>()) out.push_back(a->tradeAccount());
    return out;
  }
};

TEST_F(HongKongMenuAccountsTest, PickingTheCurrentAccountSendsNothing) {
  auto menu = logInWithTwoAccounts();
  ASSERT_TRUE(menu);
  const size_t logins = peers.gateway().receivedCount(15000);
  ASSERT_NO_FATAL_FAILURE(pick(*menu, "hk8001"));
  EXPECT_EQ(peers.gateway().receivedCount(15000), logins);
  EXPECT_EQ(trade().loginStatus(), 2);
  EXPECT_EQ(top(), menu);
}

TEST_F(HongKongMenuAccountsTest, AnAccountWithAKeptPasswordSwitchesInPlaceAndLogoutForgetsEveryKeptPassword) {
  auto menu = logInWithTwoAccounts();
  ASSERT_TRUE(menu);
  const std::string broker = kHongKong;
  // hk8002 logged in earlier in this session: its password is kept in memory.
  trade().setWtLoginPassword(broker + "hk8002", "555666");
  const size_t logins = peers.gateway().receivedCount(15000);
  ASSERT_NO_FATAL_FAILURE(pick(*menu, "hk8002"));
  ASSERT_TRUE(until([&] {
    auto now = data->tradeAccountInfo();
    return now && now->tradeAccount() == "hk8002" && trade().loginStatus() == 2 && !busy();
  }, 20));
  EXPECT_EQ(peers.gateway().receivedCount(15000), logins + 1);
  EXPECT_EQ(topAs<WTHKTradeMenuController>(), menu);
  EXPECT_EQ(top()->title(), kHongKong);
  EXPECT_EQ(menu->currentAccountView()->capitalAccountLabel()->text(), "hk8002");
  EXPECT_TRUE(trade().wtLoginPassword(broker + "hk8001"));

  ASSERT_TRUE(driver.tap(*menu->loginOutButton()));
  driver.runUntilIdle();
  ASSERT_TRUE(tapIn("系统提示", "确定"));
  until([&] { return top() != menu; }, 5);
  EXPECT_FALSE(trade().wtLoginPassword(broker + "hk8001"));
  EXPECT_FALSE(trade().wtLoginPassword(broker + "hk8002"));
}

TEST_F(HongKongMenuAccountsTest, AnAccountWithoutAKeptPasswordGoesToTheLoginPageWhichTakesIt) {
  auto menu = logInWithTwoAccounts();
  ASSERT_TRUE(menu);
  const size_t logins = peers.gateway().receivedCount(15000);
  ASSERT_NO_FATAL_FAILURE(pick(*menu, "hk8002"));
  ASSERT_TRUE(until([&] { return top() != menu; }, 5));
  auto login = topAs<WTTradeLoginController>();
  ASSERT_TRUE(login) << topName();
  // The new login page heard of the account before it was pushed.
  EXPECT_EQ(login->currentSecurityName(), kHongKong);
  EXPECT_EQ(login->navigationtype(), WTMenuBases::kHKTrade);  // on its Hong Kong segment
  EXPECT_EQ(savedNumbers().front(), "hk8002");
  EXPECT_NE(trade().loginStatus(), 2);
  EXPECT_EQ(peers.gateway().receivedCount(15000), logins);
}

// The title segment's A-share entry with a remembered ordinary account whose password is kept:
// the login is made from the menu and the ordinary menu replaces it.
TEST_F(HongKongMenuTest, AnOrdinaryLoginFromTheMenuHandsOverToTheOrdinaryMenu) {
  WTUserManagement::saveMobileAccountInfo(trade_test::phone(trade_test::kBroker, trade_test::kPhone, trade_test::kPassword));
  WTUserManagement::saveTradeLoginWTAddressSecurityCompayNameOperationType({gatewayAddress()}, trade_test::kBroker, 0);
  auto menu = logInToMenu();
  ASSERT_TRUE(menu);
  auto ordinary = trade_test::account(trade_test::kBroker, "880001");
  WTUserManagement::saveTradeLoginAccountOperationType(ordinary, 0);
  data->setATempTradeAccountInfo(ordinary);
  trade().setWtLoginPassword(std::string(trade_test::kBroker) + "880001", "111111");
  auto bar = menu->yrkSegmentView();
  ASSERT_TRUE(bar);
  std::shared_ptr<ui::View> segment;
  for (const auto& item : bar->segmentViews())
    if (item->config() && item->config()->text() == "A股交易") segment = item;
  ASSERT_TRUE(segment);
  ASSERT_TRUE(driver.tap(*segment));
  ASSERT_TRUE(until([&] { return topAs<WTCommonMenuController>() != nullptr && !busy(); }, 20)) << topName();
  EXPECT_EQ(top()->title(), trade_test::kBroker);
  EXPECT_EQ(data->tradeAccountInfo()->tradeAccount(), "880001");
  for (const auto& page : shell->nav->viewControllers()) EXPECT_NE(page, menu) << "the Hong Kong menu left the stack";
}

// The trade root page under it shows the menu of the logged-in account again, so a new menu
// stands where the old one and the page above it were.
TEST_F(HongKongMenuTest, TheTabsRefreshPopsToTheRoot) {
  auto menu = logInToMenu();
  ASSERT_TRUE(menu);
  push(WTHKTradeMenuController::pageForTitle("委托设置"));
  auto settings = top();
  Customizer::refreshData(*menu, fnd::Value());
  pass(1);
  for (const auto& page : shell->nav->viewControllers()) {
    EXPECT_NE(page, menu);
    EXPECT_NE(page, settings);
  }
  EXPECT_EQ(shell->nav->viewControllers().front(), root);
}

TEST_F(HongKongMenuTest, SettingsStartWithTheDefaultsAndStoreEachChoiceAtOnce) {
  auto page = showNew<HKTradeSettingController>();
  auto stored = [] { return fnd::UserDefaults::standard().objectForKey(HKTradeSettings::kDefaultsKey); };
  EXPECT_EQ(stored()[HKTradeSettings::kStyleKey].stringValue(), "0");
  EXPECT_EQ(stored()[HKTradeSettings::kConfirmationKey].stringValue(), "1");
  EXPECT_TRUE(driver.findText("红涨绿跌"));
  ASSERT_TRUE(page->confirmationSwitch());
  EXPECT_TRUE(page->confirmationSwitch()->isOn());

  ASSERT_TRUE(driver.tap(*page->confirmationSwitch()));
  driver.runUntilIdle();
  EXPECT_EQ(stored()[HKTradeSettings::kConfirmationKey].stringValue(), "0");
  EXPECT_FALSE(HKTradeSettings::read().whetherOrderConfirmation);

  ASSERT_TRUE(driver.tap(*driver.findText("涨跌颜色风格")));
  pass(1);
  ASSERT_TRUE(driver.findText(HKTradeSettingController::kStyleSheetTitle));
  ASSERT_TRUE(driver.tap(*driver.findText("取消")));
  pass(1);
  EXPECT_EQ(stored()[HKTradeSettings::kStyleKey].stringValue(), "0");
  ASSERT_FALSE(driver.findText(HKTradeSettingController::kStyleSheetTitle));
  ASSERT_TRUE(driver.tap(*driver.findText("涨跌颜色风格")));
  pass(1);
  ASSERT_TRUE(driver.tap(*driver.findText("红跌绿涨")));
  pass(1);
  EXPECT_EQ(stored()[HKTradeSettings::kStyleKey].stringValue(), "1");
  EXPECT_EQ(page->riseAndFallColorStyle(), 1);
  auto style = std::dynamic_pointer_cast<ui::Label>(driver.find(ui::test::Query::withIdentifier("HKTradeSettingStyle")));
  ASSERT_TRUE(style);
  EXPECT_EQ(style->text(), "红跌绿涨");
  EXPECT_EQ(stored()[HKTradeSettings::kConfirmationKey].stringValue(), "0");
}

TEST_F(HongKongMenuTest, AStoredDictionaryWithoutConfirmationShowsTheSwitchOff) {
  fnd::UserDefaults::standard().setObject(fnd::Value::dictionary({{HKTradeSettings::kStyleKey, "0"}}),
                                          HKTradeSettings::kDefaultsKey);
  auto page = showNew<HKTradeSettingController>();
  ASSERT_TRUE(page->confirmationSwitch());
  EXPECT_FALSE(page->confirmationSwitch()->isOn());
}

TEST_F(HongKongMenuTest, ChangingTheAccountFromTheSettingsLogsOutAndOffersTheSameBroker) {
  auto menu = logInToMenu();
  ASSERT_TRUE(menu);
  ASSERT_TRUE(driver.tap(*driver.findText("委托设置")));
  until([&] { return topAs<HKTradeSettingController>() != nullptr; }, 5);
  auto settings = topAs<HKTradeSettingController>();
  ASSERT_TRUE(settings);
  ASSERT_TRUE(driver.tap(*driver.findText("更换账号")));
  until([&] { return top() != settings; }, 5);
  EXPECT_NE(trade().loginStatus(), 2);
  ASSERT_TRUE(YRKTradePages::isPage(*top(), YRKTradePages::kLogin));
  EXPECT_EQ(top()->title(), kHongKong);
  // The settings outlive the account.
  EXPECT_TRUE(fnd::UserDefaults::standard().objectForKey(HKTradeSettings::kDefaultsKey).isDictionary());
}

}  // namespace yrk::hong_kong_menu_test
