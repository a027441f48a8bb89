// The collateral transfers of a margin login on the loopback trade gateway: the ordinary
// account's login and what it keeps, the transfer in after it, both directions of a broker that
// needs no separate login, the form's checks, the refused and unanswered transfers, and the
// goldens.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "CMLogMessage.h"
#include "Foundation/Sandbox.h"
#include "Graphics/testing/ImageCompare.h"
#include "SimExchange.h"
#include "SimExchangeServer.h"
#include "TestSupport/SourcePath.h"
#include "TradeGateway.h"
#include "UIKit/Render.h"
#include "WTMarginCollateralPages.h"
#include "WTMenuBases.h"
#include "YRKUIThemeManger.h"
#include "testing/TradeTabTestSupport.h"
#include "testing/TradeGoldenTestSupport.h"

namespace yrk::trade_test {
namespace WTMarginCollateralPages_test {

using quillon::peers::SimExchange;
using quillon::tradegateway::BookAccount;
using quillon::tradegateway::TradeGatewayBook;

const int64_t kAt = SimExchange::beijingTime(2025, 3, 5, 10, 30);

class CollateralTest : public TradeGoldenTest<TradeTabTest> {
 protected:
  void SetUp() override {
    TradeTabTest::SetUp();
    peers.setExchange(exchange, [] { return kAt; });
    quillon::peers::SimExchangeServer::install(market, exchange, [] { return kAt; });
  }

  // The margin login of 880001, quick type 6, `className` pushed over a root page. A broker that
  // wants no separate ordinary login answers DBPLoginType "0".
  template <class Page>
  std::shared_ptr<Page> open(const char* className, bool separateLogin = true) {
    if (!separateLogin)
      peers.gateway().updateModel([](quillon::tradegateway::TradeGatewayModel& m) {
        for (auto& b : m.brokers) b.collateralLoginType = "0";
      });
    EXPECT_TRUE(logIn("880001", "111111", 1));
    data->setMarginQuickType(6);
    show(CMViewController::create<CMViewController>());
    auto page = std::dynamic_pointer_cast<Page>(WTMenuBases::page(className));
    EXPECT_TRUE(page);
    push(page);
    return page;
  }
  // Logs the ordinary account in on the login page and waits for the transfer-in page.
  std::shared_ptr<WTMarginCollaterInViewController> logInOrdinary(CollateralTransferLogin& login,
                                                                   const std::string& password) {
    login.txPassword()->setText(password);
    driver.tap(*login.confirmButton());
    until([&] { return loginGone() || panel("提示信息"); });
    return topAs<WTMarginCollaterInViewController>();
  }
  // The transfer-in page on top and the login page out of the stack.
  bool loginGone() const {
    if (!topAs<WTMarginCollaterInViewController>()) return false;
    for (const auto& p : shell->nav->viewControllers())
      if (std::dynamic_pointer_cast<CollateralTransferLogin>(p)) return false;
    return true;
  }
  bool positionsShown(WTMarginCollateralTransferController& page, size_t count) {
    return until([&] { return page.stockTop10GridView()->responseData().count() == count && !busy(); });
  }
  bool quote(WTMarginCollateralTransferController& page, const std::string& code) {
    page.codeTextField()->setText("");
    if (!driver.typeText(*page.codeTextField(), code)) return false;
    return until([&] { return !page.availabelField()->text().empty() && !busy(); });
  }
  bool bodyHas(int function, const std::string& fields) { return lastBody(function).find(fields) != std::string::npos; }
  void expectChecksPass() {
    for (const auto& c : peers.gateway().checks()) EXPECT_TRUE(c.ok()) << c.function << ": " << c.problem << "\n" << c.actual;
  }
  BookAccount book(bool credit) {
    return peers.gateway().book().account(credit ? TradeGatewayBook::creditKey("880001") : "880001");
  }
  bool confirmTransfer(const std::string& amount) {
    until([&] { return !busy(); });
    confirmTransferWithoutWaiting(amount);
    const size_t before = peers.gateway().receivedCount(12150);
    if (!tapIn(WTMarginCollateralTransferController::kConfirmTitle, "确定")) return false;
    return until([&] { return peers.gateway().receivedCount(12150) > before && panel("提示信息"); }, 40);
  }
  void confirmTransferWithoutWaiting(const std::string& amount) {
    auto page = topAs<WTMarginCollateralTransferController>();
    page->amountTextField()->setText(amount);
    driver.tap(*page->confirmButton());
    driver.runUntilIdle();
  }

  std::shared_ptr<SimExchange> exchange = std::make_shared<SimExchange>();
};

TEST_F(CollateralTest, TheOrdinaryLoginKeepsItsRecordsInMemoryAndTheTransferInMovesCollateral) {
  std::string logged;
  const int64_t level = CMLogGetLevel();
  CMLogSetLevel(CMLogLevelAll);
  CMLogSetSink([&](std::string_view block) { logged += block; });
  struct Restore {
    int64_t level;
    ~Restore() {
      CMLogSetSink(nullptr);
      CMLogSetLevel(level);
    }
  } restore{level};

  auto login = open<CollateralTransferLogin>("CollateralTransferLogin");
  EXPECT_EQ(login->title(), "担保品划转");
  EXPECT_EQ(login->txAccount()->text(), "T880001");
  EXPECT_FALSE(login->txAccount()->isEnabled());
  EXPECT_TRUE(login->txPassword()->isSecureTextEntry());

  // A wrong password: the broker's text, nothing kept, the password still typed for a retry.
  EXPECT_FALSE(logInOrdinary(*login, "999999"));
  EXPECT_TRUE(alertSays("普通账户交易密码错误"));
  EXPECT_TRUE(trade().transferAccountData().isNil());
  EXPECT_EQ(login->txPassword()->text(), "999999");
  tapIn("提示信息", "确定");
  // 1016 and 1019 both carry the customer number.
  EXPECT_TRUE(bodyHas(12234, "1016=T880001\x01"));
  EXPECT_TRUE(bodyHas(12234, "1021=1\x01" "1019=T880001\x01"));

  auto in = logInOrdinary(*login, "111111");
  ASSERT_TRUE(in);
  const fnd::Value records = trade().transferAccountData();
  ASSERT_EQ(records.count(), 3u);  // Shanghai, Shenzhen and the southbound connect
  EXPECT_EQ(records[0].stringFor("1019"), "A123456789");
  EXPECT_EQ(records[0].stringFor("1030"), "111111");
  // The stack lost the login page; the back button leads below it.
  for (const auto& p : shell->nav->viewControllers()) EXPECT_FALSE(std::dynamic_pointer_cast<CollateralTransferLogin>(p));
  EXPECT_EQ(shell->nav->viewControllers().size(), 2u);
  EXPECT_EQ(login->txPassword()->text(), "");

  EXPECT_EQ(in->title(), "担保品转入");
  EXPECT_EQ(in->segmentedControl()->selectedIndex(), 0);
  EXPECT_EQ(in->availableLb()->text(), "可转入");
  EXPECT_FALSE(in->accountLb()->superview()->isHidden());
  ASSERT_EQ(in->accountField()->listData().size(), 3u);
  // The ordinary positions, asked with the ordinary account's identity.
  ASSERT_TRUE(positionsShown(*in, 2));
  EXPECT_TRUE(bodyHas(12350, "1030=111111\x01"));
  EXPECT_TRUE(bodyHas(12350, "1016=880001\x01"));
  EXPECT_TRUE(bodyHas(12350, "6129=20000\x01"));
  EXPECT_TRUE(bodyHas(12350, "1552=0\x01"));

  ASSERT_TRUE(quote(*in, "600100"));
  EXPECT_EQ(in->marginAccountField()->selectedRow(), 0);
  EXPECT_EQ(in->availabelField()->text(), "2000");
  EXPECT_TRUE(bodyHas(12124, "1026=7\x01"));
  ASSERT_TRUE(confirmTransfer("300"));
  EXPECT_TRUE(alertSays("委托请求提交成功。合同号为："));
  EXPECT_EQ(in->codeTextField()->text(), "");
  EXPECT_TRUE(bodyHas(12150, "1026=1\x01" "1021=3\x01" "1019=A123456789\x01" "1036=600100\x01" "1040=300\x01"
                             "1661=A123456789\x01" "1715=PT880001\x01"));
  EXPECT_EQ(book(false).positions.at("600100").available, 1700);
  ASSERT_EQ(book(true).transfers.size(), 1u);
  const size_t lists = peers.gateway().receivedCount(12350);
  ASSERT_TRUE(tapIn("提示信息", "确定"));
  EXPECT_TRUE(until([&] { return peers.gateway().receivedCount(12350) > lists && !busy(); }));
  expectChecksPass();

  // The typed password reached no log and no file.
  EXPECT_EQ(logged.find("111111"), std::string::npos);
  for (const auto& entry : std::filesystem::recursive_directory_iterator(fnd::Sandbox::root())) {
    if (!entry.is_regular_file()) continue;
    std::ifstream in(entry.path(), std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(bytes.find("111111"), std::string::npos) << entry.path();
  }
  // The log-out drops the ordinary account and its password.
  login.reset();
  in->loginOutAndClearAccount();
  EXPECT_TRUE(trade().transferAccountData().isNil());
  EXPECT_FALSE(WTMarginCollateral::ordinaryProven());
}

TEST_F(CollateralTest, BothDirectionsOfABrokerWithoutTheSeparateLogin) {
  struct Case {
    const char* className;
    const char* title;
    const char* caption;
    const char* direction;  // 12150's 1026
    const char* tradeType;  // 12350's 1552
    const char* flag;       // 12124's 1026
    const char* transferType;
    const char* amountCaption;
    int64_t available;
  };
  const Case cases[] = {
      {"WTMarginCollaterInViewController", "担保品转入", "可转入", "1", "0", "7", "普通转信用", "转入数量：", 2000},
      {"WTMarginCollaterOutViewController", "担保品转出", "可转出", "2", "1", "8", "信用转普通", "转出数量：", 1250},
  };
  bool first = true;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.className);
    auto page = first ? open<WTMarginCollateralTransferController>(c.className, false)
                      : std::dynamic_pointer_cast<WTMarginCollateralTransferController>(WTMenuBases::page(c.className));
    if (!first) push(page);
    first = false;
    ASSERT_TRUE(page);
    EXPECT_FALSE(WTMarginCollateral::needsOrdinaryLogin());
    EXPECT_EQ(page->title(), c.title);
    EXPECT_EQ(page->availableLb()->text(), c.caption);
    EXPECT_TRUE(page->accountLb()->superview()->isHidden());
    ASSERT_TRUE(positionsShown(*page, c.direction[0] == '1' ? 2 : 3));
    // Never the ordinary identity, whichever the direction.
    EXPECT_EQ(lastBody(12350).find("6129=20000"), std::string::npos);
    EXPECT_TRUE(bodyHas(12350, std::string("1552=") + c.tradeType + "\x01"));
    ASSERT_TRUE(quote(*page, "600100"));
    EXPECT_TRUE(bodyHas(12124, std::string("1026=") + c.flag + "\x01"));
    EXPECT_EQ(page->availabelField()->text(), std::to_string(c.available));

    page->amountTextField()->setText("200");
    driver.tap(*page->confirmButton());
    driver.runUntilIdle();
    auto confirm = panel(WTMarginCollateralTransferController::kConfirmTitle);
    ASSERT_TRUE(confirm);
    EXPECT_EQ(confirm->message(), std::string("划转类型：") + c.transferType + "\n股票名称：" +
                                      page->nameLabel()->text() + "\n股票代码：600100\n" + c.amountCaption +
                                      "200\n   是否交易？\n");
    ASSERT_TRUE(confirmTransfer("200"));
    EXPECT_TRUE(bodyHas(12150, std::string("1026=") + c.direction + "\x01"));
    EXPECT_TRUE(bodyHas(12150, "1661=\x01" "1715=\x01"));
    tapIn("提示信息", "确定");
    until([&] { return !busy(); });
  }
  EXPECT_EQ(book(false).positions.at("600100").available, 1800);
  EXPECT_EQ(book(true).positions.at("600100").available, 1050);
  expectChecksPass();
}

// A quote that comes after the code was changed would name the earlier security and pick the
// shareholder account of its market for the code now typed.
TEST_F(CollateralTest, AQuoteThatComesAfterTheCodeChangedIsDropped) {
  auto page = open<WTMarginCollaterOutViewController>("WTMarginCollaterOutViewController", false);
  ASSERT_TRUE(page);
  ASSERT_TRUE(quote(*page, "000100"));
  const std::string name = page->nameLabel()->text();
  const int32_t row = page->selectrow();
  ASSERT_FALSE(name.empty());

  peers.gateway().setHoldAnswersOf(11102);
  const size_t asked = peers.gateway().receivedCount(11102);
  page->codeTextField()->setText("");
  ASSERT_TRUE(driver.typeText(*page->codeTextField(), "600100"));
  ASSERT_TRUE(until([&] { return peers.gateway().receivedCount(11102) > asked; }));
  // The code is edited again before the quote of 600100 comes.
  page->codeTextField()->setText("");
  ASSERT_TRUE(driver.typeText(*page->codeTextField(), "60010"));
  EXPECT_EQ(page->nameLabel()->text(), "");
  const size_t quantities = peers.gateway().receivedCount(12124);
  peers.gateway().releaseHeldAnswers();
  peers.gateway().setHoldAnswersOf(0);
  pass(2);
  EXPECT_EQ(page->nameLabel()->text(), "");
  EXPECT_EQ(page->selectrow(), row);
  EXPECT_EQ(page->availabelField()->text(), "");
  EXPECT_EQ(peers.gateway().receivedCount(12124), quantities);
}

TEST_F(CollateralTest, TheFormChecksInOrderAndSendsNothingWithoutAnAccountToName) {
  auto login = open<CollateralTransferLogin>("CollateralTransferLogin");
  auto in = logInOrdinary(*login, "111111");
  ASSERT_TRUE(in);
  ASSERT_TRUE(positionsShown(*in, 2));

  struct Case {
    const char* code;
    const char* amount;
    const char* message;
  };
  const Case cases[] = {{"", "", "  股票代码必须填写。"},
                        {"60010", "", "  转入数量必须填写。"},
                        {"60010", "100", "  股票代码须为完整 6 位。"}};
  for (const Case& c : cases) {
    in->codeTextField()->setText(c.code);
    in->amountTextField()->setText(c.amount);
    driver.tap(*in->confirmButton());
    driver.runUntilIdle();
    EXPECT_TRUE(alertSays(c.message)) << c.message;
    EXPECT_TRUE(tapIn("提示信息", "返回"));
  }
  // Only the listed characters reach the fields.
  EXPECT_FALSE(in->textFieldShouldChangeCharactersInRangeReplacementString(*in->amountTextField(), {0, 0}, ","));
  EXPECT_FALSE(in->textFieldShouldChangeCharactersInRangeReplacementString(*in->codeTextField(), {0, 0}, " "));
  EXPECT_TRUE(in->textFieldShouldChangeCharactersInRangeReplacementString(*in->codeTextField(), {0, 0}, "a.1"));
  EXPECT_TRUE(in->textFieldShouldChangeCharactersInRangeReplacementString(*in->codeTextField(), {0, 1}, ""));

  // The ordinary list shorter than the matched row: 000100 is the second credit account's
  // market, and the ordinary account now offers one record only.
  fnd::Value shortList = fnd::Value::array();
  shortList.append(trade().transferAccountData()[0]);
  trade().setTransferAccountData(shortList);
  shell->nav->popViewController(false);
  driver.runUntilIdle();
  in = std::dynamic_pointer_cast<WTMarginCollaterInViewController>(WTMenuBases::page("WTMarginCollaterInViewController"));
  push(in);
  ASSERT_TRUE(quote(*in, "000100"));
  EXPECT_EQ(in->marginAccountField()->selectedRow(), 1);
  in->amountTextField()->setText("100");
  driver.tap(*in->confirmButton());
  driver.runUntilIdle();
  EXPECT_TRUE(alertSays(WTMarginCollateralTransferController::kNoOrdinaryAccountText));
  EXPECT_FALSE(panel(WTMarginCollateralTransferController::kConfirmTitle));
  tapIn("提示信息", "返回");

  // No credit shareholder account of the security's market: the Shenzhen one is gone.
  fnd::Value credit = fnd::Value::array();
  credit.append(trade().shareholderAccountData()[0]);
  trade().setShareholderAccountData(credit);
  shell->nav->popViewController(false);
  driver.runUntilIdle();
  in = std::dynamic_pointer_cast<WTMarginCollaterInViewController>(WTMenuBases::page("WTMarginCollaterInViewController"));
  push(in);
  in->codeTextField()->setText("");
  ASSERT_TRUE(driver.typeText(*in->codeTextField(), "000100"));
  ASSERT_TRUE(until([&] { return !in->nameLabel()->text().empty() && !busy(); }));
  EXPECT_EQ(in->selectrow(), -1);
  in->amountTextField()->setText("100");
  driver.tap(*in->confirmButton());
  driver.runUntilIdle();
  EXPECT_TRUE(alertSays(WTMarginCollateralTransferController::kNoCreditAccountText));
  EXPECT_FALSE(panel(WTMarginCollateralTransferController::kConfirmTitle));
  EXPECT_EQ(peers.gateway().receivedCount(12150), 0u);
}

TEST_F(CollateralTest, AnEmptyLoginAnswerStoresNothingAndALostTransferIsUnknownAndNotSentAgain) {
  auto login = open<CollateralTransferLogin>("CollateralTransferLogin");
  // An ordinary account without shareholder accounts answers the login with no record.
  auto saved = std::make_shared<std::vector<quillon::tradegateway::Shareholder>>();
  peers.gateway().updateModel([saved](quillon::tradegateway::TradeGatewayModel& m) {
    for (auto& a : m.accounts)
      if (a.account == "880001") std::swap(*saved, a.shareholders);
  });
  EXPECT_FALSE(logInOrdinary(*login, "111111"));
  EXPECT_TRUE(alertSays(CollateralTransferLogin::kNoRecordText));
  EXPECT_TRUE(trade().transferAccountData().isNil());
  EXPECT_TRUE(topAs<CollateralTransferLogin>());
  tapIn("提示信息", "确定");
  peers.gateway().updateModel([saved](quillon::tradegateway::TradeGatewayModel& m) {
    for (auto& a : m.accounts)
      if (a.account == "880001") std::swap(*saved, a.shareholders);
  });

  auto in = logInOrdinary(*login, "111111");
  ASSERT_TRUE(in);
  ASSERT_TRUE(positionsShown(*in, 2));
  ASSERT_TRUE(quote(*in, "600100"));
  peers.gateway().setCloseAfterTaking(12150);
  confirmTransferWithoutWaiting("100");
  ASSERT_TRUE(tapIn(WTMarginCollateralTransferController::kConfirmTitle, "确定"));
  ASSERT_TRUE(until([&] { return alertSays("划转撤单"); }, 40)) << ::testing::PrintToString(alertTexts());
  EXPECT_TRUE(alertSays("未知"));
  // The connection comes back; the transfer is not sent again.
  pass(30);
  EXPECT_EQ(peers.gateway().receivedCount(12150), 1u);
  EXPECT_EQ(book(true).transfers.size(), 1u);
}

TEST_F(CollateralTest, AnAutomaticReloginAsksTheOrdinaryLoginAgain) {
  auto login = open<CollateralTransferLogin>("CollateralTransferLogin");
  auto in = logInOrdinary(*login, "111111");
  ASSERT_TRUE(in);
  ASSERT_TRUE(positionsShown(*in, 2));
  // What an automatic re-login leaves: the session again, the ordinary records gone.
  trade().setTransferAccountData({});
  in->reloadDataAfterAutoLogin();
  // The login page on top, the transfer pages below it out of the stack.
  EXPECT_TRUE(until([&] {
    if (!topAs<CollateralTransferLogin>()) return false;
    for (const auto& p : shell->nav->viewControllers())
      if (std::dynamic_pointer_cast<WTMarginCollateralTransferController>(p)) return false;
    return true;
  }));
}

// The ordinary account's records, and the password in them, go with the time-out protection and
// with every automatic login (also one that resumes the old session).
TEST_F(CollateralTest, TheOrdinaryRecordsGoWithTheProtectionAndAnAutomaticLogin) {
  auto login = open<CollateralTransferLogin>("CollateralTransferLogin");
  auto in = logInOrdinary(*login, "111111");
  ASSERT_TRUE(in);
  ASSERT_TRUE(until([&] { return !busy(); }));
  in->commonTradeUserAutoLogin();
  EXPECT_TRUE(trade().transferAccountData().isNil());
  pass(10);

  trade().setTransferAccountData(fnd::Value::array({fnd::Value::dictionary({{"1019", "A123456789"}, {"1030", "111111"}})}));
  trade().setLoginStatus(2);
  in->processTradeProtect();
  EXPECT_TRUE(trade().transferAccountData().isNil());
}

// The keyboard covers the lower half of a small screen: the form moves up while the quantity is
// edited and back when its keyboard closes; a taller screen keeps the form still.
TEST_F(CollateralTest, OnASmallScreenTheFormMovesUpWhileTheQuantityIsEdited) {
  ui::Screen::setMetrics({320, 480}, 2);  // the fixture puts the screen back
  auto page = open<WTMarginCollaterOutViewController>("WTMarginCollaterOutViewController", false);
  ASSERT_TRUE(page);
  ASSERT_TRUE(until([&] { return !busy(); }));
  ASSERT_TRUE(driver.tap(*page->amountTextField()));
  ASSERT_TRUE(page->amountTextField()->isEditing());
  pass(0.5);
  EXPECT_EQ(page->form()->contentOffset().y, WTMarginCollateralTransferController::kQuantityLift);
  // The close button of the keyboard's bar.
  auto bar = page->amountTextField()->inputAccessoryView();
  ASSERT_TRUE(bar && !bar->subviews().empty());
  auto close = std::dynamic_pointer_cast<ui::Button>(bar->subviews().front());
  ASSERT_TRUE(close);
  close->sendActionsForControlEvents(ui::ControlEvents::TouchUpInside);
  EXPECT_FALSE(page->amountTextField()->isEditing());
  pass(0.5);
  EXPECT_EQ(page->form()->contentOffset().y, 0);
  // The code field moves nothing.
  ASSERT_TRUE(driver.tap(*page->codeTextField()));
  pass(0.5);
  EXPECT_EQ(page->form()->contentOffset().y, 0);
  page->codeTextField()->resignFirstResponder();

  ui::Screen::setMetrics({320, 568}, 2);
  ASSERT_TRUE(driver.tap(*page->amountTextField()));
  pass(0.5);
  EXPECT_EQ(page->form()->contentOffset().y, 0);
}

TEST_F(CollateralTest, GoldensOfTheLoginAndBothTransferPages) {
  auto& themes = YRKUIThemeManger::sharedYRKUIThemeManger();
  const ScopedThemeRestore keptTheme;
  for (const auto& [theme, themeName] : {std::pair<uint64_t, std::string>{1, "light"}, {0, "dark"}}) {
    themes.changeThemeWithIndex(theme);
    auto login = open<CollateralTransferLogin>("CollateralTransferLogin");
    login->txPassword()->setText("111111");
    checkGolden(__FILE__, "MarginCollateralLogin_" + themeName);
    auto in = logInOrdinary(*login, "111111");
    ASSERT_TRUE(in);
    ASSERT_TRUE(positionsShown(*in, 2));
    ASSERT_TRUE(quote(*in, "600100"));
    in->amountTextField()->setText("500");
    checkGolden(__FILE__, "MarginCollateralTransferIn_" + themeName);
    auto out = std::dynamic_pointer_cast<WTMarginCollateralTransferController>(
        WTMenuBases::page("WTMarginCollaterOutViewController"));
    push(out);
    ASSERT_TRUE(positionsShown(*out, 3));
    ASSERT_TRUE(quote(*out, "000100"));
    checkGolden(__FILE__, "MarginCollateralTransferOut_" + themeName);
    in->loginOutAndClearAccount();
    shell->nav->popToRootViewController(false);
    driver.runUntilIdle();
  }
}

}  // namespace WTMarginCollateralPages_test
}  // namespace yrk::trade_test
