// The single collateral transfer form and the collateral menu of a margin login on the loopback
// trade gateway: which page the menu opens, both directions on one form, the checks that send
// nothing, one transfer at a time, a lost answer, and the goldens.

#include <gtest/gtest.h>

#include "Graphics/testing/ImageCompare.h"
#include "NewCollateralTransfer.h"
#include "SimExchange.h"
#include "SimExchangeServer.h"
#include "TestSupport/SourcePath.h"
#include "TradeGateway.h"
#include "UIKit/NavigationController.h"
#include "UIKit/Render.h"
#include "WTMarginCollateralPages.h"
#include "WTMarginListPages.h"
#include "WTMenuBases.h"
#include "YRKUIThemeManger.h"
#include "UIKit/Keyboard.h"
#include "testing/TradeTabTestSupport.h"
#include "testing/TradeGoldenTestSupport.h"

namespace yrk::trade_test {
namespace NewCollateralTransfer_test {

using quillon::peers::SimExchange;
using quillon::tradegateway::BookAccount;
using quillon::tradegateway::TradeGatewayBook;

const int64_t kAt = SimExchange::beijingTime(2025, 3, 5, 10, 30);

class NewCollateralTest : public TradeGoldenTest<TradeTabTest> {
 protected:
  void SetUp() override {
    TradeTabTest::SetUp();
    peers.setExchange(exchange, [] { return kAt; });
    quillon::peers::SimExchangeServer::install(market, exchange, [] { return kAt; });
  }

  // The margin login of 880001 with the collateral menu over a root page. A broker that wants no
  // separate ordinary login answers DBPLoginType "0".
  // Over the margin menu that the trade tab's root opens (its bar coloured as a user sees it)
  // when `fromTradeTab`, else over a plain root page.
  std::shared_ptr<WTCollateralMenuController> openMenu(bool separateLogin, bool fromTradeTab = false) {
    if (!separateLogin)
      peers.gateway().updateModel([](quillon::tradegateway::TradeGatewayModel& m) {
        for (auto& b : m.brokers) b.collateralLoginType = "0";
      });
    EXPECT_TRUE(logIn("880001", "111111", 1));
    if (fromTradeTab) {
      showTradeRoot();
      EXPECT_TRUE(until([&] { return top() && top()->isKindOf("MarginTradeMenu") && !busy(); }, 5)) << topName();
    } else {
      show(CMViewController::create<CMViewController>());
    }
    auto menu = std::dynamic_pointer_cast<WTCollateralMenuController>(WTMenuBases::page("WTCollateralMenuController"));
    EXPECT_TRUE(menu);
    push(menu);
    return menu;
  }
  // A row of the menu tapped as a person does.
  void tapRow(WTCollateralMenuController& menu, const std::string& title) {
    auto row = ui::test::find(*menu.menuTableView(), ui::test::Query::withText(title));
    ASSERT_TRUE(row && driver.tap(*row)) << title;
    pass(0.5);  // the push's animation
  }
  // The form through the menu; with the separate login, the ordinary login made first and the
  // menu tapped again (the login leads to the transfer-in page, as it always does).
  std::shared_ptr<NewCollateralTransfer> openForm(bool separateLogin = true, bool fromTradeTab = false) {
    auto menu = openMenu(separateLogin, fromTradeTab);
    tapRow(*menu, "担保品划转");
    if (auto login = topAs<CollateralTransferLogin>()) {
      login->txPassword()->setText("111111");
      driver.tap(*login->confirmButton());
      if (!until([&] { return topAs<WTMarginCollaterInViewController>() && !busy(); })) return nullptr;
      pass(1);  // the push and the login page's removal done
      shell->nav->popToViewController(menu, false);
      driver.runUntilIdle();
      tapRow(*menu, "担保品划转");
    }
    return topAs<NewCollateralTransfer>();
  }
  // The direction picked in its selector: the drop button, then the row.
  void chooseDirection(NewCollateralTransfer& form, int32_t row) {
    auto& box = *form.directionField();
    ASSERT_TRUE(driver.tap(*box.imageBtn()));
    driver.runUntilIdle();
    ASSERT_TRUE(box.isOpen());
    auto cell = ui::test::find(*box.listView(), ui::test::Query::withText(box.listData().at(static_cast<size_t>(row))));
    ASSERT_TRUE(cell && driver.tap(*cell));
    driver.runUntilIdle();
    EXPECT_EQ(box.selectedRow(), row);
  }
  bool quote(NewCollateralTransfer& form, const std::string& code) {
    form.codeTextField()->setText("");
    if (!driver.typeText(*form.codeTextField(), code)) return false;
    return until([&] { return !form.availabelField()->text().empty() && !busy(); });
  }
  bool bodyHas(int function, const std::string& fields) { return lastBody(function).find(fields) != std::string::npos; }
  BookAccount book(bool credit) {
    return peers.gateway().book().account(credit ? TradeGatewayBook::creditKey("880001") : "880001");
  }
  void tapConfirm(NewCollateralTransfer& form, const std::string& amount) {
    form.amountTextField()->setText(amount);
    if (!driver.tap(*form.confirmButton())) {
      ADD_FAILURE() << "tap failed; top " << (top() ? std::string(top()->className()) : "none") << " window "
                    << (form.confirmButton()->window() != nullptr) << " hidden " << form.moveView()->isHidden()
                    << " frame y " << form.moveView()->frame().y() << " alerts " << ::testing::PrintToString(alertTexts());
    }
    driver.runUntilIdle();
  }

  std::shared_ptr<SimExchange> exchange = std::make_shared<SimExchange>();
};

TEST_F(NewCollateralTest, TheMenuOpensTheFormOnceTheOrdinaryAccountMayBeNamed) {
  auto menu = openMenu(true);
  EXPECT_EQ(menu->title(), "担保品");
  EXPECT_EQ(menu->menuData(), (std::vector<std::string>{"担保品划转", "担保品划转撤单"}));

  // DBPLoginType "1" and no ordinary login yet: the login page.
  tapRow(*menu, "担保品划转");
  EXPECT_TRUE(topAs<CollateralTransferLogin>());
  shell->nav->popToViewController(menu, false);
  // Once the ordinary records are there: the single form.
  trade().setTransferAccountData(fnd::Value::array({fnd::Value::dictionary({{"1019", "A123456789"}})}));
  tapRow(*menu, "担保品划转");
  EXPECT_TRUE(topAs<NewCollateralTransfer>());
  shell->nav->popToViewController(menu, false);
  // The log-out drops them; the login is asked again.
  trade().setTransferAccountData({});
  EXPECT_EQ(WTCollateralMenuController::transferPage(), "CollateralTransferLogin");

  tapRow(*menu, "担保品划转撤单");
  auto list = topAs<WTMarginStockListController>();
  ASSERT_TRUE(list);
  EXPECT_EQ(list->listType(), 1117);
  shell->nav->popToViewController(menu, false);

}

// A broker that wants no separate login: the form straight away, its ordinary selector empty, and
// a transfer out names no ordinary account.
TEST_F(NewCollateralTest, ABrokerWithoutTheSeparateLoginOpensTheFormAtOnce) {
  auto form = openForm(false);
  ASSERT_TRUE(form);
  EXPECT_FALSE(form->accountField()->isHidden());
  EXPECT_TRUE(form->accountField()->listData().empty());
  ASSERT_TRUE(quote(*form, "600100"));
  tapConfirm(*form, "100");
  ASSERT_TRUE(tapIn("担保品转换确认信息", "确定"));
  ASSERT_TRUE(until([&] { return alertSays("划转委托已提交") && !busy(); }));
  EXPECT_TRUE(bodyHas(12150, "1026=2\x01"));
  EXPECT_TRUE(bodyHas(12150, "1661=\x01" "1715=\x01"));
  EXPECT_EQ(book(true).positions.at("600100").available, 1150);
}

TEST_F(NewCollateralTest, BothDirectionsOnOneForm) {
  auto form = openForm();
  ASSERT_TRUE(form);
  EXPECT_EQ(form->title(), "担保品划转");
  EXPECT_EQ(form->directionField()->textField()->text(), "信用转普通");
  EXPECT_EQ(form->availableLb()->text(), "可转出");
  EXPECT_EQ(form->moveView()->frame().y(), 115);
  // The ordinary selector lists the bare shareholder accounts.
  EXPECT_EQ(form->accountField()->listData(), (std::vector<std::string>{"A123456789", "0123456789", "H880001017"}));
  // The login page is out of the stack.
  for (const auto& p : shell->nav->viewControllers()) EXPECT_FALSE(std::dynamic_pointer_cast<CollateralTransferLogin>(p));

  struct Case {
    int32_t row;
    const char* direction;  // 12150's 1026
    const char* caption;
    const char* amountCaption;
    const char* availableAsked;  // the request that gave the quantity one may move
    int64_t available;
  };
  const Case cases[] = {
      {0, "2", "可转出", "转出数量：", "1019=A123456789\x01" "1036=600100\x01" "1206=0\x01" "1277=1\x01", 1250},
      {1, "1", "可转入", "转入数量：", "1019=A123456789\x01" "1036=600100\x01" "1206=0\x01" "1277=20\x01", 2000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.row);
    form->codeTextField()->setText("600");
    form->amountTextField()->setText("5");
    chooseDirection(*form, c.row);
    // A new direction empties the form.
    EXPECT_EQ(form->codeTextField()->text(), "");
    EXPECT_EQ(form->amountTextField()->text(), "");
    EXPECT_EQ(form->availableLb()->text(), c.caption);
    ASSERT_TRUE(quote(*form, "600100"));
    EXPECT_EQ(form->availabelField()->text(), std::to_string(c.available));
    EXPECT_TRUE(bodyHas(c.row == 0 ? 12130 : 11146, c.availableAsked));

    tapConfirm(*form, "200");
    auto confirm = panel("担保品转换确认信息");
    ASSERT_TRUE(confirm) << ::testing::PrintToString(alertTexts());
    EXPECT_EQ(confirm->message(), std::string("划转类型：") + form->directionField()->listData()[c.row] +
                                      "\n股票名称：" + form->nameLabel()->text() + "\n股票代码：600100\n" +
                                      c.amountCaption + "200\n   是否交易？\n");
    ASSERT_TRUE(tapIn("担保品转换确认信息", "确定"));
    EXPECT_EQ(form->codeTextField()->text(), "");
    ASSERT_TRUE(until([&] { return alertSays("划转委托已提交") && !busy(); }));
    EXPECT_TRUE(bodyHas(12150, std::string("1026=") + c.direction + "\x01"));
    EXPECT_TRUE(bodyHas(12150, "1661=A123456789\x01" "1715=PT880001\x01"));
    if (c.row == 0) {
      // Closing the answer leaves the form; it comes back for the other direction.
      ASSERT_TRUE(tapIn("提示信息", "确定"));
      EXPECT_TRUE(until([&] { return !topAs<NewCollateralTransfer>(); }));
      pass(1);  // the pop's animation
      push(form);
      EXPECT_EQ(form->directionField()->selectedRow(), 0);
    }
  }
  // Each direction took its quantity from its source's available positions.
  EXPECT_EQ(book(true).positions.at("600100").available, 1250 - 200);
  EXPECT_EQ(book(false).positions.at("600100").available, 2000 - 200);
  EXPECT_EQ(book(true).transfers.size(), 2u);
  for (const auto& c : peers.gateway().checks()) EXPECT_TRUE(c.ok()) << c.function << ": " << c.problem;
}

// A quote answered after the code was edited names a security the form no longer shows: it is
// dropped, and the code typed whole again is quoted.
TEST_F(NewCollateralTest, AQuoteAnsweredAfterTheCodeChangedIsDropped) {
  auto form = openForm();
  ASSERT_TRUE(form);
  peers.gateway().setHoldAnswersOf(11102);
  const size_t asked = peers.gateway().receivedCount(11102);
  ASSERT_TRUE(driver.typeText(*form->codeTextField(), "600100"));
  driver.runUntilIdle();
  ASSERT_TRUE(until([&] { return peers.gateway().receivedCount(11102) > asked; }, 5));
  ASSERT_TRUE(form->codeTextField()->becomeFirstResponder());
  ASSERT_TRUE(ui::Keyboard::shared().deleteBackward());
  driver.runUntilIdle();
  ASSERT_EQ(form->codeTextField()->text(), "60010");
  const size_t amounts = peers.gateway().receivedCount(12150);
  peers.gateway().setHoldAnswersOf(0);
  peers.gateway().releaseHeldAnswers();
  pass(2);
  EXPECT_EQ(form->nameLabel()->text(), "");
  EXPECT_EQ(peers.gateway().receivedCount(12150), amounts) << "no quantity asked for the old code";

  ASSERT_TRUE(driver.typeText(*form->codeTextField(), "0"));
  driver.runUntilIdle();
  EXPECT_TRUE(until([&] { return !form->nameLabel()->text().empty() && !form->availabelField()->text().empty(); }));
}

TEST_F(NewCollateralTest, NothingGoesWithoutAnAccountToNameNorTwiceNorAgainAfterALostAnswer) {
  auto form = openForm();
  ASSERT_TRUE(form);
  const struct {
    const char* code;
    const char* amount;
    const char* message;
  } checks[] = {{"", "", "  股票代码必须填写。"}, {"60010", "", "  转出数量必须填写。"}, {"60010", "1", "  股票代码须为完整 6 位。"}};
  for (const auto& c : checks) {
    form->codeTextField()->setText(c.code);
    tapConfirm(*form, c.amount);
    EXPECT_TRUE(alertSays(c.message)) << c.message << ::testing::PrintToString(alertTexts());
    EXPECT_TRUE(tapIn("提示信息", "返回"));
  }

  // The ordinary list shorter than the matched row: 000100 is the second credit account's market.
  trade().setTransferAccountData(fnd::Value::array({trade().transferAccountData()[0]}));
  shell->nav->popViewController(false);
  driver.runUntilIdle();
  push(form);
  ASSERT_TRUE(quote(*form, "000100"));
  EXPECT_EQ(form->selectrow(), 1);
  tapConfirm(*form, "100");
  EXPECT_TRUE(alertSays(WTMarginCollateralTransferController::kNoOrdinaryAccountText));
  EXPECT_FALSE(panel("担保品转换确认信息"));
  tapIn("提示信息", "返回");
  // No credit account of the security's market at all.
  trade().setShareholderAccountData(fnd::Value::array({trade().shareholderAccountData()[0]}));
  form->codeTextField()->setText("");
  ASSERT_TRUE(driver.typeText(*form->codeTextField(), "000100"));
  ASSERT_TRUE(until([&] { return !form->nameLabel()->text().empty() && !busy(); }));
  EXPECT_EQ(form->selectrow(), -1);
  tapConfirm(*form, "100");
  EXPECT_TRUE(alertSays(WTMarginCollateralTransferController::kNoCreditAccountText));
  tapIn("提示信息", "返回");
  EXPECT_EQ(peers.gateway().receivedCount(12150), 0u);

  // A confirmation while a transfer is out sends nothing.
  ASSERT_TRUE(quote(*form, "600100"));
  peers.gateway().setHoldAnswersOf(12150);
  tapConfirm(*form, "100");
  ASSERT_TRUE(tapIn("担保品转换确认信息", "确定"));
  ASSERT_TRUE(until([&] { return form->transferInFlight() && peers.gateway().receivedCount(12150) == 1; }));
  form->codeTextField()->setText("600100");
  form->amountTextField()->setText("100");
  form->requestTransfer();
  pass(1);
  EXPECT_EQ(peers.gateway().receivedCount(12150), 1u);
  peers.gateway().setHoldAnswersOf(0);
  peers.gateway().releaseHeldAnswers();
  ASSERT_TRUE(until([&] { return alertSays("划转委托已提交") && !form->transferInFlight(); }));
  ASSERT_TRUE(tapIn("提示信息", "确定"));
  pass(1);
  push(form);

  // The lost answer is unknown, and the transfer is not sent again when the connection is back.
  ASSERT_TRUE(quote(*form, "600100"));
  peers.gateway().setCloseAfterTaking(12150);
  tapConfirm(*form, "100");
  ASSERT_TRUE(tapIn("担保品转换确认信息", "确定"));
  ASSERT_TRUE(until([&] { return alertSays("划转撤单"); }, 40)) << ::testing::PrintToString(alertTexts());
  EXPECT_TRUE(alertSays("未知"));
  EXPECT_FALSE(form->transferInFlight());
  pass(30);
  EXPECT_EQ(peers.gateway().receivedCount(12150), 2u);
  EXPECT_EQ(book(true).transfers.size(), 2u);
}

// An automatic login drops the ordinary account's records: the form then asks for the ordinary
// login where the broker wants one, and stays where it does not.
TEST_F(NewCollateralTest, AnAutomaticLoginAsksTheOrdinaryLoginOnlyWhereTheBrokerWantsIt) {
  for (const bool separateLogin : {true, false}) {
    SCOPED_TRACE(separateLogin);
    auto form = openForm(separateLogin);
    ASSERT_TRUE(form);
    form->commonTradeUserAutoLogin();
    ASSERT_TRUE(until([&] { return trade().loginStatus() == 2 && !busy(); }));
    pass(1);
    EXPECT_TRUE(trade().transferAccountData().isNil());
    if (separateLogin) {
      EXPECT_TRUE(until([&] { return topAs<CollateralTransferLogin>() != nullptr; }));
    } else {
      EXPECT_EQ(top(), form);
    }
    // Logged out with the trade tab's pages gone, so that none of them routes the next login.
    form->loginOutAndClearAccount();
    retireNavigation();
    pass(1);
  }
}

TEST_F(NewCollateralTest, GoldensOfTheMenuAndTheFormInBothDirections) {
  auto& themes = YRKUIThemeManger::sharedYRKUIThemeManger();
  const ScopedThemeRestore keptTheme;
  for (const auto& [theme, themeName] : {std::pair<uint64_t, std::string>{1, "light"}, {0, "dark"}}) {
    themes.changeThemeWithIndex(theme);
    auto form = openForm(true, true);
    ASSERT_TRUE(form);
    const auto& stack = shell->nav->viewControllers();
    ASSERT_GE(stack.size(), 2u);
    auto menu = std::dynamic_pointer_cast<WTCollateralMenuController>(stack[stack.size() - 2]);
    ASSERT_TRUE(menu);
    ASSERT_TRUE(quote(*form, "600100"));
    form->amountTextField()->setText("300");
    checkGolden(__FILE__, "NewCollateralTransferOut_" + themeName);
    chooseDirection(*form, 1);
    ASSERT_TRUE(quote(*form, "600100"));
    form->amountTextField()->setText("300");
    checkGolden(__FILE__, "NewCollateralTransferIn_" + themeName);
    shell->nav->popToViewController(menu, false);
    checkGolden(__FILE__, "CollateralMenu_" + themeName);
    // Logged out with the trade tab's pages gone, so that none of them routes the next login.
    form->loginOutAndClearAccount();
    retireNavigation();
    pass(1);
  }
}

}  // namespace NewCollateralTransfer_test
}  // namespace yrk::trade_test
