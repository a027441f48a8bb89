// The Hong Kong broker account's trade menu and settings against the loopback gateway: reached by
// the Hong Kong login of the trade root page, the entries and what they hand their pages, the
// quick trade asked before the login, the logout that keeps the broker for the login page, and
// the settings page's defaults, choices and change of account.
#include <gtest/gtest.h>

#include "HKTradeSettingController.h"
#include "HKTradeSettings.h"
#include "UIKit/AlertController.h"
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
  menu->loginOutClick();
  menu->clickedButtonAtIndex(*menu->loginOutAlert(), 0);
  EXPECT_EQ(trade().loginStatus(), 2);
  menu->loginOutClick();
  menu->clickedButtonAtIndex(*menu->loginOutAlert(), 1);
  until([&] { return top() != menu; }, 5);
  EXPECT_NE(trade().loginStatus(), 2);
  EXPECT_FALSE(data->tradeAccountInfo());
  EXPECT_FALSE(trade().wtLoginPassword(std::string(kHongKong) + "hk8001"));
  ASSERT_TRUE(YRKTradePages::isPage(*top(), YRKTradePages::kLogin));
  EXPECT_EQ(top()->title(), kHongKong);
}

TEST_F(HongKongMenuTest, ChoosingTheCurrentAccountSendsNothing) {
  auto menu = logInToMenu();
  ASSERT_TRUE(menu);
  const size_t logins = peers.gateway().receivedCount(15000);
  menu->accountListViewAccountInfo(data->tradeAccountInfo());
  pass(1);
  EXPECT_EQ(peers.gateway().receivedCount(15000), logins);
  EXPECT_EQ(top(), menu);
}

TEST_F(HongKongMenuTest, ASwitchToAnAccountWithAKeptPasswordLogsInAndLogoutForgetsEveryKeptPassword) {
  auto menu = logInToMenu();
  ASSERT_TRUE(menu);
  const std::string broker = kHongKong;
  // hk8002 logged in earlier in this session: its password is kept in memory.
  trade().setWtLoginPassword(broker + "hk8002", "555666");
  auto other = trade_test::account(kHongKong, "hk8002", "0", 3);
  const size_t logins = peers.gateway().receivedCount(15000);
  menu->accountListViewAccountInfo(other);
  ASSERT_TRUE(until([&] {
    auto now = data->tradeAccountInfo();
    return now && now->tradeAccount() == "hk8002" && trade().loginStatus() == 2 && !busy();
  }, 20));
  EXPECT_EQ(peers.gateway().receivedCount(15000), logins + 1);
  EXPECT_TRUE(topAs<WTHKTradeMenuController>());
  EXPECT_EQ(top()->title(), kHongKong);
  EXPECT_TRUE(trade().wtLoginPassword(broker + "hk8001"));

  auto current = topAs<WTHKTradeMenuController>();
  current->loginOutClick();
  current->clickedButtonAtIndex(*current->loginOutAlert(), 1);
  until([&] { return top() != current; }, 5);
  EXPECT_FALSE(trade().wtLoginPassword(broker + "hk8001"));
  EXPECT_FALSE(trade().wtLoginPassword(broker + "hk8002"));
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
