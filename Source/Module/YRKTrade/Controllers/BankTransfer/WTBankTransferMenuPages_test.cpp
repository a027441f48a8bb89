// The plain bank transfer menu of an ordinary login (880001 of 回环证券 over the trade protocol)
// against the loopback gateway's linked banks: the route from the common and "更多" menus, the
// single-page transfer in both directions by password mode, the bank balance, the record query by
// dates; the goldens of the menu and its pages.

#include <gtest/gtest.h>

#include "Graphics/testing/ImageCompare.h"
#include "TestSupport/SourcePath.h"
#include "TradeGateway.h"
#include "UIKit/Render.h"
#include "WTBankTransferMenuPages.h"
#include "WTCommonMenuController.h"
#include "WTGridView.h"
#include "WTSubMenus.h"
#include "YRKTradePages.h"
#include "YRKUIThemeManger.h"
#include "testing/TradeMenuTestSupport.h"
#include "testing/TradeGoldenTestSupport.h"

namespace yrk::trade_test {
namespace WTBankTransferMenuPages_test {

using quillon::tradegateway::LinkedBank;
using quillon::tradegateway::TradeGatewayTransfers;

class BankTransferMenuTest : public TradeMenuTest {
 protected:
  static constexpr char kAccount[] = "880001";

  std::shared_ptr<WTBankTransferMenuController> openMenu() {
    auto menu = std::dynamic_pointer_cast<WTBankTransferMenuController>(YRKTradePages::make("WTBankTransferMenuController"));
    if (!menu) return nullptr;
    show(menu);
    return menu;
  }
  // The view showing `text` under `root` tapped.
  bool tapTextIn(ui::View& root, const std::string& text) {
    auto view = ui::test::find(root, ui::test::Query::withText(text));
    if (!view || !driver.tap(*view)) return false;
    pass(1);
    return true;
  }
  // The menu's row `row` tapped: the page it pushed.
  template <class Page>
  std::shared_ptr<Page> openRow(WTBankTransferMenuController& menu, int32_t row) {
    if (!tapTextIn(*menu.menuTableView(), menu.titleAt(row))) return nullptr;
    return topAs<Page>();
  }
  bool banksListed(WTBankBaseController& page) {
    return until([&] { return !page.bankNameField()->listData().empty() && !busy(); }, 40);
  }
  int64_t bankCents(const std::string& code) {
    for (const LinkedBank& b : peers.gateway().transfers().banks(kAccount))
      if (b.code == code) return b.balanceCents;
    return -1;
  }
  // A row of a grid tapped as a person taps it (on its second column).
  bool tapGridRow(WTGridView& grid, int64_t row) {
    driver.runUntilIdle();
    auto r = grid.listView()->rowCellAt(row);
    if (!r || r->matrixCells().size() < 2 || !driver.tap(*r->matrixCells()[1])) return false;
    driver.runUntilIdle();
    return true;
  }
  bool confirm() {
    auto p = panel("提示信息");
    return p && tapIn("提示信息", "确定");
  }
};

TEST_F(BankTransferMenuTest, TheCommonAndMoreMenusOpenThePlainMenuWhoseRowsOpenTheirPages) {
  ASSERT_TRUE(logIn());
  auto common = showNew<WTCommonMenuController>();
  MenuButton button({0, 0, 90, 95});
  common->menuButtonClickWithTitle(button, "银证转账");
  pass(1);
  ASSERT_TRUE(topAs<WTBankTransferMenuController>()) << topName();
  auto more = showNew<WTMoreMenuController>();
  pass(1);
  ASSERT_TRUE(tapTextIn(*more->view(), "银证转账"));
  auto menu = topAs<WTBankTransferMenuController>();
  ASSERT_TRUE(menu) << topName();
  EXPECT_EQ(menu->title(), "银证转账");
  EXPECT_EQ(menu->menuData(), (std::vector<std::string>{"银行转证券", "证券转银行", "转账查询", "银行余额"}));
  struct Row {
    int32_t row;
    const char* page;
    const char* title;
  };
  for (const Row& r : {Row{0, "WTBankTransferController", "银行转证券"}, Row{1, "WTBankTransferController", "证券转银行"},
                       Row{2, "WTTransferQueryController", "转账查询"}, Row{3, "WTBankBalanceController", "银行余额"}}) {
    ASSERT_TRUE(tapTextIn(*menu->menuTableView(), r.title));
    ASSERT_TRUE(YRKTradePages::isPage(*top(), r.page)) << r.title << " opened " << topName();
    EXPECT_EQ(top()->title(), r.title);
    if (auto transfer = topAs<WTBankTransferController>()) { EXPECT_EQ(transfer->viewType(), r.row); }
    shell->nav->popToViewController(menu, false);
    pass(1);
  }
  menu->didClickMenuAtRow(7);
  EXPECT_EQ(top(), menu);
}

TEST_F(BankTransferMenuTest, TheTransferPageFollowsTheBanksModesAndSendsAConfirmedTransferOnce) {
  ASSERT_TRUE(logIn());
  auto menu = openMenu();
  ASSERT_TRUE(menu);
  auto page = openRow<WTBankTransferController>(*menu, 0);
  ASSERT_TRUE(page);
  ASSERT_TRUE(banksListed(*page));
  EXPECT_EQ(page->bankNameField()->listData(), (std::vector<std::string>{"工商银行", "招商银行"}));
  // 工商银行 in renminbi, the bank password only into securities.
  EXPECT_EQ(page->currencyTypeField()->textField()->text(), "人民币");
  EXPECT_TRUE(page->bankPasswordField()->isEnabled());
  EXPECT_FALSE(page->fundPasswordField()->isEnabled());
  EXPECT_EQ(page->fundPasswordField()->text(), "无需填写");
  // 招商银行 in US dollars asks both (mode 3): both fields open again.
  page->bankNameField()->setSelectedRow(1);
  page->comboxViewDidSelectRowAtIndex(*page->bankNameField(), 1);
  EXPECT_EQ(page->currencyTypeField()->textField()->text(), "美元");
  EXPECT_TRUE(page->bankPasswordField()->isEnabled() && page->fundPasswordField()->isEnabled());
  EXPECT_EQ(page->fundPasswordField()->text(), "");
  page->bankNameField()->setSelectedRow(0);
  page->comboxViewDidSelectRowAtIndex(*page->bankNameField(), 0);

  // The checks in order, before anything goes out.
  struct Check {
    const char* amount;
    const char* password;
    const char* problem;
  };
  for (const Check& c : {Check{"", "", "请输入转账金额"}, Check{"1.001", "1", "转账金额不正确"},
                         Check{"100", "", "请输入银行密码"}, Check{"100", "13579a", "密码只能是1至16位数字"}}) {
    page->transferAmountField()->setText(c.amount);
    page->bankPasswordField()->setText(c.password);
    driver.tap(*page->submitButton());
    driver.runUntilIdle();
    EXPECT_TRUE(alertSays(c.problem)) << c.problem;
    ASSERT_TRUE(tapIn("提示信息", "确定"));
  }
  EXPECT_EQ(peers.gateway().receivedCount(11122), 0u);

  // "取消" sends nothing; "确定" sends once, clearing the form at once.
  const int64_t bank = bankCents("1001");
  page->transferAmountField()->setText("300.50");
  page->bankPasswordField()->setText(TradeGatewayTransfers::kDemoBankPassword);
  driver.tap(*page->submitButton());
  driver.runUntilIdle();
  auto ask = panel("提示信息");
  ASSERT_TRUE(ask);
  EXPECT_EQ(ask->message(), "银行名称：工商银行\n币种类型：人民币\n转账金额：300.50\n是否确认转账？");
  ASSERT_TRUE(tapIn("提示信息", "取消"));
  pass(1);
  EXPECT_EQ(peers.gateway().receivedCount(11122), 0u);
  driver.tap(*page->submitButton());
  driver.runUntilIdle();
  ASSERT_TRUE(confirm());
  EXPECT_EQ(page->transferAmountField()->text(), "");
  ASSERT_TRUE(until([&] { return alertSays("转账成功，流水号为") && !busy(); }, 40));
  EXPECT_EQ(peers.gateway().receivedCount(11122), 1u);
  const std::string body = lastBody(11122);
  for (const char* field : {"1193=0", "1186=1001", "1192=300.50", "1028=0"})
    EXPECT_NE(body.find(field), std::string::npos) << field;
  EXPECT_EQ(bankCents("1001"), bank - 30050);
  // "返回" goes back to the menu.
  ASSERT_TRUE(tapIn("提示信息", "返回"));
  pass(1);
  EXPECT_EQ(top(), menu);
}

TEST_F(BankTransferMenuTest, OutOfSecuritiesTheCurrencyRowIsSentAndTheGatewayChecksIt) {
  ASSERT_TRUE(logIn());
  auto menu = openMenu();
  ASSERT_TRUE(menu);
  auto page = openRow<WTBankTransferController>(*menu, 1);
  ASSERT_TRUE(page && banksListed(*page));
  // 工商银行 out of securities: the fund password only (1339 = 2).
  EXPECT_FALSE(page->bankPasswordField()->isEnabled());
  EXPECT_TRUE(page->fundPasswordField()->isEnabled());
  // The currency changed by hand goes out as chosen; the gateway refuses it for this bank.
  page->currencyTypeField()->setSelectedRow(2);
  page->transferAmountField()->setText("20");
  page->fundPasswordField()->setText("111111");
  driver.tap(*page->submitButton());
  driver.runUntilIdle();
  ASSERT_TRUE(confirm());
  ASSERT_TRUE(until([&] { return alertSays("币种与银行账户不符") && !busy(); }, 40));
  EXPECT_NE(lastBody(11122).find("1028=2"), std::string::npos) << lastBody(11122);
  EXPECT_NE(lastBody(11122).find("1193=1"), std::string::npos);
  ASSERT_TRUE(tapIn("提示信息", "确定"));
  EXPECT_EQ(top(), page);

  // "余额查询" opens the balance page, which asks the balance without a confirmation.
  driver.tap(*page->balanceButton());
  pass(1);
  auto balance = topAs<WTBankBalanceController>();
  ASSERT_TRUE(balance && banksListed(*balance));
  EXPECT_TRUE(balance->bankPasswordField()->isEnabled());
  EXPECT_FALSE(balance->fundPasswordField()->isEnabled());
  driver.tap(*balance->submitButton());
  driver.runUntilIdle();
  EXPECT_TRUE(alertSays("请输入银行密码"));
  ASSERT_TRUE(tapIn("提示信息", "确定"));
  // A refused balance leaves the form as it was, for the person to mend and ask again.
  balance->bankPasswordField()->setText("999999");
  driver.tap(*balance->submitButton());
  ASSERT_TRUE(until([&] { return alertSays("银行密码错误") && !busy(); }, 40));
  ASSERT_TRUE(tapIn("提示信息", "确定"));
  EXPECT_EQ(top(), balance);
  EXPECT_EQ(balance->bankPasswordField()->text(), "999999");
  EXPECT_EQ(balance->fundPasswordField()->text(), "无需填写");
  balance->bankPasswordField()->setText(TradeGatewayTransfers::kDemoBankPassword);
  driver.tap(*balance->submitButton());
  ASSERT_TRUE(until([&] { return alertSays("您的银行余额为：") && !busy(); }, 40));
  const std::string expected = "您的银行余额为：" + std::to_string(bankCents("1001") / 100) + ".00";
  EXPECT_TRUE(alertSays(expected)) << expected;
  EXPECT_NE(lastBody(11126).find("1186=1001"), std::string::npos);
  // The page's own answer leaves it on screen.
  ASSERT_TRUE(tapIn("提示信息", "确定"));
  EXPECT_EQ(top(), balance);
}

// A bank list whose answer cannot be read: its text in the trade alert, the bank box empty, and
// the form refuses to go on without a bank.
TEST_F(BankTransferMenuTest, ABankListThatFailsIsShownAndTheFormAsksNothingWithoutABank) {
  ASSERT_TRUE(logIn());
  auto menu = openMenu();
  ASSERT_TRUE(menu);
  peers.gateway().injectOnce(quillon::tradegateway::Fault::BadCrc);
  auto page = openRow<WTBankBalanceController>(*menu, 3);
  ASSERT_TRUE(page);
  ASSERT_TRUE(until([&] { return panel("提示信息") && !busy(); }, 40));
  EXPECT_TRUE(alertSays("CRC校验失败")) << ::testing::PrintToString(alertTexts());
  EXPECT_EQ(peers.gateway().receivedCount(11130), 1u);
  EXPECT_TRUE(page->bankNameField()->listData().empty());
  EXPECT_EQ(page->bankNameField()->textField()->text(), "");
  ASSERT_TRUE(tapIn("提示信息", "确定"));
  page->bankPasswordField()->setText(TradeGatewayTransfers::kDemoBankPassword);
  driver.tap(*page->submitButton());
  driver.runUntilIdle();
  EXPECT_TRUE(alertSays("未获取到银行名称，不能转账"));
  EXPECT_EQ(peers.gateway().receivedCount(11126), 0u);
}

TEST_F(BankTransferMenuTest, TheRecordQueryListsTheChosenBanksTransfersByDates) {
  ASSERT_TRUE(logIn());
  auto menu = openMenu();
  ASSERT_TRUE(menu);
  // A transfer to list first.
  auto in = openRow<WTBankTransferController>(*menu, 0);
  ASSERT_TRUE(in && banksListed(*in));
  in->transferAmountField()->setText("88");
  in->bankPasswordField()->setText(TradeGatewayTransfers::kDemoBankPassword);
  driver.tap(*in->submitButton());
  driver.runUntilIdle();
  ASSERT_TRUE(confirm());
  ASSERT_TRUE(until([&] { return alertSays("转账成功") && !busy(); }, 40));
  ASSERT_TRUE(tapIn("提示信息", "返回"));
  pass(1);

  auto query = openRow<WTTransferQueryController>(*menu, 2);
  ASSERT_TRUE(query && banksListed(*query));
  EXPECT_FALSE(query->bankPasswordField());
  driver.tap(*query->submitButton());
  pass(1);
  auto list = topAs<WTBankTransferDateListController>();
  ASSERT_TRUE(list) << topName();
  EXPECT_EQ(list->title(), "转账查询");
  EXPECT_EQ(list->bankCode(), "1001");
  EXPECT_EQ(list->currencyType(), "0");
  ASSERT_TRUE(until([&] { return list->stockGridView()->responseData().count() == 1 && !busy(); }, 40));
  const std::string body = lastBody(11124);
  for (const std::string& field : std::vector<std::string>{"1186=1001", "1206=0", "1277=15",
                                                           "1022=" + list->getBeginDate(), "1023=" + list->getEndDate()})
    EXPECT_NE(body.find(field), std::string::npos) << field << " in " << body;
  EXPECT_EQ(list->stockGridView()->responseData()[size_t(0)]["1192"].stringValue(), "88.00");
  // A row tapped shows its columns, one "title:value" line each.
  ASSERT_TRUE(tapGridRow(*list->stockGridView(), 0));
  auto shown = panel("提示信息");
  ASSERT_TRUE(shown);
  EXPECT_NE(shown->message().find(":88.00\n"), std::string::npos) << shown->message();
  ASSERT_TRUE(tapIn("提示信息", "确定"));
  // A reversed range is refused by the date base; nothing goes out.
  const size_t asked = peers.gateway().receivedCount(11124);
  list->beginDateField()->setText("2099-01-02");
  list->doQuery();
  driver.runUntilIdle();
  EXPECT_TRUE(alertSays("开始日期不能大于结束日期"));
  EXPECT_EQ(peers.gateway().receivedCount(11124), asked);
  ASSERT_TRUE(tapIn("提示信息", "确定"));
  // Another list type has no title and asks nothing.
  auto other = std::make_shared<WTBankTransferDateListController>();
  other->setListType(1);
  EXPECT_TRUE(other->getRequestParam(0, 15).isNil());
}

TEST_F(BankTransferMenuTest, Goldens) {
  auto& themes = YRKUIThemeManger::sharedYRKUIThemeManger();
  const ScopedThemeRestore keptTheme;
  const auto goldens = quillon::test::sourceFolderOf(__FILE__) / "testdata";
  ASSERT_TRUE(logIn());
  // One transfer for the records page of both themes.
  {
    auto menu = openMenu();
    ASSERT_TRUE(menu);
    auto in = openRow<WTBankTransferController>(*menu, 0);
    ASSERT_TRUE(in && banksListed(*in));
    in->transferAmountField()->setText("1200.50");
    in->bankPasswordField()->setText(TradeGatewayTransfers::kDemoBankPassword);
    driver.tap(*in->submitButton());
    driver.runUntilIdle();
    ASSERT_TRUE(confirm());
    ASSERT_TRUE(until([&] { return alertSays("转账成功") && !busy(); }, 40));
    ASSERT_TRUE(tapIn("提示信息", "返回"));
    pass(1);
  }
  auto matches = [&](const std::string& name) {
    pass(1);
    return gfx::test::matchesGolden(ui::renderScreen(1), goldens / (name + ".png"), 8, 0.01);
  };
  for (const auto& [theme, themeName] : {std::pair<uint64_t, std::string>{1, "light"}, {0, "dark"}}) {
    SCOPED_TRACE(themeName);
    themes.changeThemeWithIndex(theme);
    auto menu = openMenu();
    ASSERT_TRUE(menu);
    EXPECT_TRUE(matches("BankTransferPlainMenu_" + themeName));
    auto page = openRow<WTBankTransferController>(*menu, 0);
    ASSERT_TRUE(page && banksListed(*page));
    EXPECT_TRUE(matches("BankTransferPlainToSecurities_" + themeName));
    shell->nav->popToViewController(menu, false);
    auto balance = openRow<WTBankBalanceController>(*menu, 3);
    ASSERT_TRUE(balance && banksListed(*balance));
    EXPECT_TRUE(matches("BankTransferPlainBalance_" + themeName));
    shell->nav->popToViewController(menu, false);
    auto query = openRow<WTTransferQueryController>(*menu, 2);
    ASSERT_TRUE(query && banksListed(*query));
    EXPECT_TRUE(matches("BankTransferPlainQuery_" + themeName));
    driver.tap(*query->submitButton());
    pass(1);
    auto list = topAs<WTBankTransferDateListController>();
    ASSERT_TRUE(list) << topName();
    ASSERT_TRUE(until([&] { return list->stockGridView()->responseData().count() == 1 && !busy(); }, 40));
    EXPECT_TRUE(matches("BankTransferPlainRecords_" + themeName));
  }
}

}  // namespace WTBankTransferMenuPages_test
}  // namespace yrk::trade_test
