// The bank-securities transfer pages on a login of 990001 with 衡远证券回环 over the trade protocol,
// against the loopback gateway's linked banks: the paged menu from the main menu's "银证转账", bank
// to securities by password mode, confirmed and sent once, the bank balance, securities to bank
// with the transferable money, the records; the shared rules as tables; the goldens.

#include <gtest/gtest.h>

#include "Graphics/testing/ImageCompare.h"
#include "TestSupport/SourcePath.h"
#include "TradeGateway.h"
#include "TradeTransferModel.h"
#include "UIKit/Render.h"
#include "WTDataHelper.h"
#include "WTMenuViewController.h"
#include "WTTransferPages.h"
#include "YRKProjectContext+TradeRedirectFunc.h"
#include "YRKUIThemeManger.h"
#include "testing/TradeMenuTestSupport.h"
#include "testing/TradeGoldenTestSupport.h"

namespace yrk::trade_test {
namespace WTTransferPages_test {

using quillon::peers::TradePeers;
using quillon::tradegateway::LinkedBank;
using quillon::tradegateway::TradeGatewayTransfers;

class TransferTest : public TradeMenuTest {
 protected:
  bool logInAffiliated() {
    return logIn(TradePeers::kAffiliatedAccount, TradePeers::kAffiliatedPassword, 0, TradePeers::kAffiliatedBroker,
                 "13500135000", "975310");
  }
  std::shared_ptr<WTTransferMenuController> openMenu() {
    auto menu = std::dynamic_pointer_cast<WTMenuViewController>(YRKTradePages::make(YRKTradePages::kAffiliatedMenu));
    if (!menu) return nullptr;
    show(menu);
    menu->buttonAction(4);
    pass(1);
    return topAs<WTTransferMenuController>();
  }
  template <class Page>
  std::shared_ptr<Page> shown(WTTransferMenuController& menu) {
    return std::dynamic_pointer_cast<Page>(menu.shownPage());
  }
  bool banksListed(WTTransferFormPage& page) {
    return until([&] { return !page.bankNameField()->textField()->text().empty() && !busy(); }, 40);
  }
  int64_t bankCents(const std::string& code) {
    for (const LinkedBank& b : peers.gateway().transfers().banks(TradePeers::kAffiliatedAccount))
      if (b.code == code) return b.balanceCents;
    return -1;
  }
  int64_t moneyCents() { return peers.gateway().book().account(TradePeers::kAffiliatedAccount).moneyCents; }
};

TEST_F(TransferTest, BankToSecuritiesFollowsTheBanksModesAndSendsAConfirmedTransferOnce) {
  ASSERT_TRUE(logInAffiliated());
  auto menu = openMenu();
  ASSERT_TRUE(menu);
  EXPECT_FALSE(menu->detailBtn());  // the affiliated menu turns the "more" button off
  EXPECT_EQ(menu->topChoiceView()->frame().size.width, ui::Screen::main().bounds().width());
  EXPECT_EQ(menu->title(), "银行转证券");
  auto page = shown<WTBankToSecuritiesController>(*menu);
  ASSERT_TRUE(page);
  ASSERT_TRUE(banksListed(*page));
  EXPECT_EQ(page->bankNameField()->listData(), (std::vector<std::string>{"工商银行(人民币)", "招商银行(美元)"}));
  // 工商银行: the bank password only (mode 1), for the transfer and the balance.
  EXPECT_TRUE(page->bankPasswordField()->isEnabled());
  EXPECT_FALSE(page->fundPasswordField()->isEnabled());
  EXPECT_EQ(page->fundPasswordField()->text(), "无需填写");
  // 招商银行: both (mode 3).
  page->comboxViewDidSelectRowAtIndex(*page->bankNameField(), 1);
  EXPECT_TRUE(page->bankPasswordField()->isEnabled() && page->fundPasswordField()->isEnabled());
  page->comboxViewDidSelectRowAtIndex(*page->bankNameField(), 0);
  page->bankNameField()->setSelectedRow(0);

  // The checks come in order, before anything goes out.
  driver.tap(*page->transferButton());
  driver.runUntilIdle();
  EXPECT_TRUE(alertSays("请输入转账金额"));
  ASSERT_TRUE(tapIn("提示信息", "确定"));
  page->moneyField()->setText("1000.00");
  page->bankPasswordField()->setText("12345678901234567");
  driver.tap(*page->transferButton());
  driver.runUntilIdle();
  EXPECT_TRUE(alertSays("密码只能是1至16位数字"));
  ASSERT_TRUE(tapIn("提示信息", "确定"));
  EXPECT_EQ(peers.gateway().receivedCount(11122), 0u);

  // "取消" sends nothing; "确定" sends once and clears the form at once.
  const int64_t bank = bankCents("1001"), money = moneyCents();
  page->bankPasswordField()->setText(TradeGatewayTransfers::kDemoBankPassword);
  driver.tap(*page->transferButton());
  driver.runUntilIdle();
  auto confirm = panel("提示信息");
  ASSERT_TRUE(confirm);
  EXPECT_EQ(confirm->message(), "银行名称：工商银行(人民币)\n转账金额：1000.00\n是否确认转账？");
  ASSERT_TRUE(tapIn("提示信息", "取消"));
  pass(1);
  EXPECT_EQ(peers.gateway().receivedCount(11122), 0u);
  driver.tap(*page->transferButton());
  driver.runUntilIdle();
  ASSERT_TRUE(tapIn("提示信息", "确定"));
  EXPECT_EQ(page->moneyField()->text(), "");
  ASSERT_TRUE(until([&] { return alertSays("转账成功，流水号为") && !busy(); }, 40));
  EXPECT_EQ(peers.gateway().receivedCount(11122), 1u);
  const std::string body = lastBody(11122);
  for (const char* field : {"1193=0", "1186=1001", "1031=\x01", "1192=1000.00", "1028=0"})
    EXPECT_NE(body.find(field), std::string::npos) << field;
  EXPECT_EQ(bankCents("1001"), bank - 100000);
  EXPECT_EQ(moneyCents(), money + 100000);
  ASSERT_TRUE(tapIn("提示信息", "返回"));

  // A wrong bank password: the gateway's refusal under the form, nothing moved.
  page->moneyField()->setText("10");
  page->bankPasswordField()->setText("999999");
  driver.tap(*page->transferButton());
  driver.runUntilIdle();
  ASSERT_TRUE(tapIn("提示信息", "确定"));
  ASSERT_TRUE(until([&] { return page->transferResultLab()->text() == "银行密码错误" && !busy(); }, 40));
  EXPECT_EQ(bankCents("1001"), bank - 100000);

  // The balance, confirmed with the bank and currency names.
  page->searchBankPasswordField()->setText(TradeGatewayTransfers::kDemoBankPassword);
  driver.tap(*page->searchButton());
  driver.runUntilIdle();
  auto ask = panel("提示信息");
  ASSERT_TRUE(ask);
  EXPECT_EQ(ask->message(), "银行名称：工商银行\n币种类型：人民币\n是否确认银行余额查询？");
  ASSERT_TRUE(tapIn("提示信息", "确定"));
  ASSERT_TRUE(until([&] { return !page->bankBalanceLab()->text().empty() && !busy(); }, 40));
  EXPECT_EQ(page->bankBalanceLab()->text(), "银行资金： 49000.00");
}

// Every field of the bank-to-securities forms closes its keyboard from the bar above it: a clear
// 320 x 30 bar with the close mark at its left end.
TEST_F(TransferTest, BankToSecuritiesFieldsCloseTheirKeyboardFromTheBar) {
  ASSERT_TRUE(logInAffiliated());
  auto menu = openMenu();
  ASSERT_TRUE(menu);
  auto page = shown<WTBankToSecuritiesController>(*menu);
  ASSERT_TRUE(page && banksListed(*page));
  for (const auto* field : {&page->moneyField(), &page->bankPasswordField(), &page->searchBankPasswordField()}) {
    ui::TextField& input = **field;
    auto bar = input.inputAccessoryView();
    ASSERT_TRUE(bar) << input.identifier();
    EXPECT_EQ(bar->frame(), (gfx::Rect{0, 0, 320, 30}));
    ASSERT_EQ(bar->subviews().size(), 1u);
    EXPECT_EQ(bar->subviews().front()->frame(), (gfx::Rect{0, 0, 30, 30}));
    ASSERT_TRUE(driver.tap(input)) << input.identifier();
    ASSERT_TRUE(input.isEditing()) << input.identifier();
    // The platform puts a text field's bar on screen only for text views, so its button is
    // pressed where it is.
    auto close = std::dynamic_pointer_cast<ui::Button>(bar->subviews().front());
    ASSERT_TRUE(close);
    close->sendActionsForControlEvents(ui::ControlEvents::TouchUpInside);
    driver.runUntilIdle();
    EXPECT_FALSE(input.isEditing()) << input.identifier();
  }
  // The disabled fields carry the bar too, for when a bank asks them.
  EXPECT_TRUE(page->fundPasswordField()->inputAccessoryView());
  EXPECT_TRUE(page->searchFundPasswordField()->inputAccessoryView());
}

TEST_F(TransferTest, SecuritiesToBankShowsTheTransferableMoneyAndTheRecordsListTheTransfers) {
  ASSERT_TRUE(logInAffiliated());
  auto menu = openMenu();
  ASSERT_TRUE(menu);
  ASSERT_TRUE(driver.tap(*menu->topChoiceView()->buttons()[1]));
  pass(1);
  EXPECT_EQ(menu->title(), "证券转银行");
  EXPECT_EQ(menu->currentPage(), 1);
  auto page = shown<WTSecuritiesToBankController>(*menu);
  ASSERT_TRUE(page);
  ASSERT_TRUE(banksListed(*page));
  ASSERT_TRUE(until([&] { return !page->availableField()->text().empty() && !busy(); }, 40));
  EXPECT_EQ(page->availableField()->text(), "500000.00");
  // 工商银行 out of securities: the fund password only (mode 2).
  EXPECT_FALSE(page->bankPasswordField()->isEnabled());
  EXPECT_TRUE(page->fundPasswordField()->isEnabled());
  page->moneyField()->setText("2500.50");
  page->fundPasswordField()->setText(TradePeers::kAffiliatedPassword);
  driver.tap(*page->transferButton());
  driver.runUntilIdle();
  ASSERT_TRUE(tapIn("提示信息", "确定"));
  ASSERT_TRUE(until([&] { return alertSays("转账成功") && !busy(); }, 40));
  EXPECT_NE(lastBody(11122).find("1193=1"), std::string::npos) << lastBody(11122);
  ASSERT_TRUE(tapIn("提示信息", "返回"));
  ASSERT_TRUE(until([&] { return page->availableField()->text() == "497499.50" && !busy(); }, 40));
  // A wrong fund password: the refusal in the red line under the form, no alert, nothing moved.
  page->moneyField()->setText("10");
  page->fundPasswordField()->setText("000000");
  driver.tap(*page->transferButton());
  driver.runUntilIdle();
  ASSERT_TRUE(tapIn("提示信息", "确定"));
  ASSERT_TRUE(until([&] { return page->transferResultLab()->text() == "资金密码错误" && !busy(); }, 40));
  EXPECT_FALSE(panel("提示信息"));
  EXPECT_EQ(page->availableField()->text(), "497499.50");

  // "查询": the transfer of the day, from the first bank.
  ASSERT_TRUE(driver.tap(*menu->topChoiceView()->buttons()[2]));
  pass(1);
  auto search = shown<WTTransferSearchController>(*menu);
  ASSERT_TRUE(search);
  ASSERT_TRUE(until([&] { return search->listView()->datas().count() == 1 && !busy(); }, 40));
  EXPECT_EQ(search->bankCode(), "1001");
  auto cells = ui::test::findAll(*search->listView(), ui::test::Query::ofClass("BankTransferCellView"));
  ASSERT_EQ(cells.size(), 1u);
  auto row = std::dynamic_pointer_cast<BankTransferCellView>(cells[0]);
  EXPECT_EQ(row->typeLabel->text(), "证券转银行");
  EXPECT_EQ(row->amountLabel->text(), "2500.50");
  EXPECT_EQ(row->statusLabel->text(), "成功");
  // The second bank has none.
  search->comboxViewDidSelectRowAtIndex(*search->bankBox(), 1);
  ASSERT_TRUE(until([&] { return search->listView()->datas().count() == 0 && !busy(); }, 40));
  EXPECT_NE(lastBody(11124).find("1186=1006"), std::string::npos);

  // The dates (the login's 1403 is 1) are picked with the date base's picker; a reversed range
  // is refused and sends nothing; a picked range goes out.
  ASSERT_TRUE(search->showsDates());
  EXPECT_EQ(search->getBeginDate(), search->getEndDate());
  ASSERT_TRUE(search->beginDateButton());
  ASSERT_TRUE(driver.tap(*search->beginDateButton()));
  pass(1);
  EXPECT_FALSE(search->datePicker()->isHidden());
  EXPECT_EQ(search->datePicker()->frame().origin.y, search->pickerUpY());
  search->getSelectedDate(*search->datePicker(), WTDataHelper::getDateSinceToday(1));
  const size_t asked = peers.gateway().receivedCount(11124);
  ASSERT_TRUE(driver.tap(*search->queryButton()));
  driver.runUntilIdle();
  EXPECT_TRUE(alertSays("开始日期不能大于结束日期"));
  ASSERT_TRUE(tapIn("提示信息", "确定"));
  pass(1);
  EXPECT_EQ(peers.gateway().receivedCount(11124), asked);
  search->getSelectedDate(*search->datePicker(), WTDataHelper::getDateSinceToday(-3));
  EXPECT_EQ(search->beginDateField()->text(), WTDataHelper::getDateSinceToday(-3));
  ASSERT_TRUE(driver.tap(*search->queryButton()));
  ASSERT_TRUE(until([&] { return peers.gateway().receivedCount(11124) > asked && !busy(); }, 40));
  EXPECT_NE(lastBody(11124).find("1022=" + search->getBeginDate()), std::string::npos) << lastBody(11124);
}

// A page of the menu appears once each time it is shown: it asks its bank once, when the menu's
// push has ended as when a title is tapped; nothing is asked after a log-out under its answer.
TEST_F(TransferTest, EachPageAppearsOnceAndAsksItsBankOnce) {
  ASSERT_TRUE(logInAffiliated());
  auto menu = openMenu();
  ASSERT_TRUE(menu);
  auto page = shown<WTBankToSecuritiesController>(*menu);
  ASSERT_TRUE(page && banksListed(*page));
  pass(2);
  EXPECT_EQ(page->appearState(), ui::ViewController::AppearState::Appeared);
  EXPECT_EQ(peers.gateway().receivedCount(11130), 1u);
  ASSERT_TRUE(driver.tap(*menu->topChoiceView()->buttons()[1]));
  auto out = shown<WTSecuritiesToBankController>(*menu);
  ASSERT_TRUE(out && banksListed(*out));
  pass(2);
  EXPECT_EQ(page->appearState(), ui::ViewController::AppearState::Disappeared);
  EXPECT_EQ(peers.gateway().receivedCount(11130), 2u);
  ASSERT_TRUE(driver.tap(*menu->topChoiceView()->buttons()[0]));
  page = shown<WTBankToSecuritiesController>(*menu);
  ASSERT_TRUE(page && banksListed(*page));
  page->moneyField()->setText("100");
  page->bankPasswordField()->setText(TradeGatewayTransfers::kDemoBankPassword);
  driver.tap(*page->transferButton());
  driver.runUntilIdle();
  ASSERT_TRUE(tapIn("提示信息", "确定"));
  ASSERT_TRUE(until([&] { return alertSays("转账成功") && !busy(); }, 40));
  EXPECT_EQ(peers.gateway().receivedCount(11130), 3u);
  YRKProjectContext_TradeRedirectFunc::loginOutTradeConnections();
  data->setTradeAccountInfo(nullptr);
  trade().setLoginStatus(0);
  pass(5);
  EXPECT_FALSE(alertSays(YRKTradeDataRequest::kNotLoggedInMsg));
  EXPECT_TRUE(alertSays("转账成功"));
}

// A page shown again starts from the first modes (1, 2 and 1) until its banks answer anew.
TEST_F(TransferTest, APageShownAgainStartsFromTheFirstModesUntilItsBanksAnswer) {
  ASSERT_TRUE(logInAffiliated());
  auto menu = openMenu();
  ASSERT_TRUE(menu);
  auto page = shown<WTBankToSecuritiesController>(*menu);
  ASSERT_TRUE(page && banksListed(*page));
  // 招商银行 asks both passwords both ways.
  page->comboxViewDidSelectRowAtIndex(*page->bankNameField(), 1);
  ASSERT_EQ(page->BtoFPasswordType(), 3);
  ASSERT_EQ(page->searchPasswordType(), 3);
  peers.gateway().setHoldAnswersOf(11130);
  push(CMViewController::create<CMViewController>());
  pass(1);
  shell->nav->popViewController(false);
  driver.runUntilIdle();
  ASSERT_EQ(page->appearState(), ui::ViewController::AppearState::Appeared);
  EXPECT_EQ(page->BtoFPasswordType(), 1);
  EXPECT_EQ(page->FtoBPasswordType(), 2);
  EXPECT_EQ(page->searchPasswordType(), 1);
  peers.gateway().setHoldAnswersOf(0);
  peers.gateway().releaseHeldAnswers();
  EXPECT_TRUE(until([&] { return peers.gateway().receivedCount(11130) == 2 && !busy(); }, 40));
}

TEST(TradeTransferModelTest, ModesCurrenciesBanksSerialsAndChecks) {
  namespace M = TradeTransferModel;
  struct Mode {
    int64_t mode;
    bool known, bank, fund;
  };
  for (const Mode& m : {Mode{0, true, false, false}, Mode{1, true, true, false}, Mode{2, true, false, true},
                        Mode{3, true, true, true}, Mode{4, false, false, false}, Mode{-1, false, false, false}}) {
    auto needs = M::needsOfMode(m.mode);
    EXPECT_EQ(needs.has_value(), m.known) << m.mode;
    if (needs) { EXPECT_TRUE(needs->bank == m.bank && needs->fund == m.fund) << m.mode; }
  }
  // The same codes, other names on the gateway; an unknown code has none.
  struct Currency {
    int32_t channel;
    const char* code;
    const char* name;
  };
  for (const Currency& c : {Currency{0, "1", "美元"}, Currency{1, "1", "美元"}, Currency{2, "1", "港币"},
                            Currency{0, "2", "港币"}, Currency{2, "2", "美元"}, Currency{2, "0", "人民币"},
                            Currency{0, "5", ""}, Currency{0, "", ""}})
    EXPECT_EQ(M::currencyName(c.channel, c.code), c.name) << c.channel << "/" << c.code;
  for (const auto& [code, name] : std::vector<std::pair<std::string, std::string>>{
           {"1001", "工商银行"}, {"1100", "天津银行"}, {"1011", ""}, {"1026", ""}, {"", ""}, {"x1001", ""}})
    EXPECT_EQ(M::bankNameFromCode(code), name) << code;
  // The calendar year: 2024-12-30 is in the week-based year 2025.
  const double dec30 = 1735516800 + 12 * 3600;  // 2024-12-30 12:00 UTC
  EXPECT_EQ(M::serialNumber(dec30).substr(0, 8), "20241230");
  EXPECT_EQ(M::serialNumber(dec30).size(), 14u);

  using F = M::Form;
  struct Check {
    F form;
    M::FormInput in;
    const char* problem;
  };
  const Check checks[] = {
      {F::Transfer, {"", "", "", "", true, true}, "未获取到银行名称，不能转账"},
      {F::Balance, {"", "", "", "", true, true}, "未获取到银行名称，不能查询"},
      {F::Transfer, {"B", "", "", "", true, true}, "请输入转账金额"},
      {F::Transfer, {"B", "1.234", "1", "1", true, true}, "转账金额不正确"},
      {F::Transfer, {"B", "0", "1", "1", true, true}, "转账金额不正确"},
      {F::Transfer, {"B", "-5", "1", "1", true, true}, "转账金额不正确"},
      {F::Transfer, {"B", "10", "", "", true, true}, "请输入银行密码"},
      {F::Transfer, {"B", "10", "1", "", true, true}, "请输入资金密码"},
      {F::Transfer, {"B", "10", "", "", false, false}, ""},
      {F::Transfer, {"B", "10", "12a4", "", true, false}, "密码只能是1至16位数字"},
      {F::Balance, {"B", "", "1234567890123456", "", true, false}, ""},
      {F::Balance, {"B", "", "12345678901234567", "", true, false}, "密码只能是1至16位数字"},
  };
  for (const Check& c : checks) {
    auto problem = M::formProblem(c.form, c.in);
    EXPECT_EQ(problem.value_or(""), c.problem) << c.in.bankName << "/" << c.in.amount << "/" << c.in.bankPassword;
  }
  // The kit: level 6 only, bounded, keyed.
  EXPECT_EQ(KDEncode::encode(6, "135790", "736158").value_or(""), "KD638363B383E38");
  EXPECT_FALSE(KDEncode::encode(5, "135790", "736158"));
  EXPECT_FALSE(KDEncode::encode(6, std::string(65, '1'), "736158"));
  EXPECT_FALSE(KDEncode::encode(6, "1", ""));
}

TEST_F(TransferTest, Goldens) {
  auto& themes = YRKUIThemeManger::sharedYRKUIThemeManger();
  const ScopedThemeRestore keptTheme;
  const auto goldens = quillon::test::sourceFolderOf(__FILE__) / "testdata";
  ASSERT_TRUE(logInAffiliated());
  // A bank asking no password at all (mode 0) first, the one asking both (mode 3) second.
  LinkedBank none;
  none.code = "1003";
  none.name = "中国银行";
  none.currency = "0";
  none.toSecuritiesMode = none.toBankMode = none.balanceMode = "0";
  none.balanceCents = 100000;
  auto banks = peers.gateway().transfers().banks(TradePeers::kAffiliatedAccount);
  banks.insert(banks.begin(), TradeGatewayTransfers::withPassword(none, TradeGatewayTransfers::kDemoBankPassword));
  peers.gateway().transfers().setBanks(TradePeers::kAffiliatedAccount, banks);
  for (const auto& [theme, themeName] : {std::pair<uint64_t, std::string>{1, "light"}, {0, "dark"}}) {
    SCOPED_TRACE(themeName);
    themes.changeThemeWithIndex(theme);
    auto menu = openMenu();
    ASSERT_TRUE(menu);
    auto in = shown<WTBankToSecuritiesController>(*menu);
    ASSERT_TRUE(in && banksListed(*in));
    pass(1);
    EXPECT_TRUE(gfx::test::matchesGolden(ui::renderScreen(1), goldens / ("TransferToSecuritiesMode0_" + themeName + ".png"), 8, 0.01));
    in->bankNameField()->setSelectedRow(2);
    in->comboxViewDidSelectRowAtIndex(*in->bankNameField(), 2);
    in->searchBankPasswordField()->setText(TradeGatewayTransfers::kDemoBankPassword);
    in->searchFundPasswordField()->setText(TradePeers::kAffiliatedPassword);
    in->requestBankSearch();
    ASSERT_TRUE(until([&] { return !in->bankBalanceLab()->text().empty() && !busy(); }, 40));
    pass(1);
    EXPECT_TRUE(gfx::test::matchesGolden(ui::renderScreen(1), goldens / ("TransferToSecuritiesMode3Balance_" + themeName + ".png"), 8, 0.01));
    ASSERT_TRUE(driver.tap(*menu->topChoiceView()->buttons()[1]));
    auto out = shown<WTSecuritiesToBankController>(*menu);
    ASSERT_TRUE(out && banksListed(*out));
    ASSERT_TRUE(until([&] { return !out->availableField()->text().empty() && !busy(); }, 40));
    pass(1);
    EXPECT_TRUE(gfx::test::matchesGolden(ui::renderScreen(1), goldens / ("TransferToBank_" + themeName + ".png"), 8, 0.01));
    ASSERT_TRUE(driver.tap(*menu->topChoiceView()->buttons()[2]));
    auto search = shown<WTTransferSearchController>(*menu);
    ASSERT_TRUE(search);
    ASSERT_TRUE(until([&] { return peers.gateway().receivedCount(11124) > 0 && !busy(); }, 40));
    pass(1);
    EXPECT_TRUE(gfx::test::matchesGolden(ui::renderScreen(1), goldens / ("TransferRecords_" + themeName + ".png"), 8, 0.01));
    WTMenuBases::navigationOf(*menu)->popViewController(false);
    pass(1);
  }
}

}  // namespace WTTransferPages_test
}  // namespace yrk::trade_test
