// The affiliated pages on the broker HTTP gateway channel (YunLoginType 2): 回环金证云证券's account
// logged in from the trade login page at the loopback gateway, whose book trades on the
// simulated exchange at a fixed time; the buy from the quote to the contract number, the
// positions with the capital, a sale from a row, the cancellation; refusals, lost answers and
// an expired session; the gateway's market types as a table.

#include <gtest/gtest.h>

#include "Graphics/testing/ImageCompare.h"
#include "JzyGateway.h"
#include "QVEntrustPages.h"
#include "QVHoldStockViewController.h"
#include "QVWithdranalsViewController.h"
#include "TestSupport/SourcePath.h"
#include "TradeEntrustGateway.h"
#include "TradeGateway.h"
#include "UIKit/Render.h"
#include "WTDataHelper.h"
#include "WTMenuBases.h"
#include "WTUserManagement.h"
#include "WTJZYMZSMViewController.h"
#include "WTLoginViews.h"
#include "WTMenuViewController.h"
#include "WTTradeLoginController.h"
#include "WTTransferPages.h"
#include "YRKJZYHTTPDataInterface.h"
#include "YRKTradeDataRequest.h"
#include "YRKUIThemeManger.h"
#include "testing/TradeMenuTestSupport.h"
#include "testing/TradeGoldenTestSupport.h"

namespace yrk::trade_test {
namespace QVGatewayPages_test {

using quillon::peers::JzyGateway;
using quillon::peers::TradePeers;

TEST(QVGatewayRules, MarketTypesOfTheGateway) {
  struct Case {
    const char* code;
    int32_t type;
    int32_t market;
  };
  const Case cases[] = {{"SH600100", 1, 1}, {"SH600100", 16, 3}, {"SZ000001", 1, 0}, {"SZ300500", 16, 2},
                        {"SH510050", 2, -1}, {"HK00100", 1, -1}, {"", 1, -1},        {"S", 1, -1}};
  for (const Case& c : cases)
    EXPECT_EQ(TradeEntrustGateway::gatewayMarketType(c.code, c.type), c.market) << c.code << " " << c.type;
  for (auto [market, quote] : std::vector<std::pair<const char*, const char*>>{
           {"0", "SZ600100"}, {"2", "SZ600100"}, {"1", "SH600100"}, {"3", "SH600100"}, {"5", "600100"}})
    EXPECT_EQ(QVHoldStockViewController::gatewayQuoteCode(
                  fnd::Value::dictionary({{"SECU_CODE", "600100"}, {"MARKET", market}})),
              quote)
        << market;
}

class QVGatewayPagesTest : public TradeMenuTest {
 protected:
  void SetUp() override {
    TradeMenuTest::SetUp();
    auto exchange = this->exchange;
    jzy.setPriceSource([exchange](const std::string& code) { return TradePeers::bookQuote(*exchange, code, kAt); });
    jzy.setClock([] { return kAt; });
    ASSERT_TRUE(jzy.start());
    fnd::Value settings = fnd::Value::dictionary();
    JzyGateway::addSettings(settings, jzy.port());
    for (const auto& [key, value] : settings.entries()) {
      settingKeys.push_back(key.stringValue());
      fnd::UserDefaults::standard().setObject(value, key.stringValue());
    }
  }
  void TearDown() override {
    for (const auto& key : settingKeys) fnd::UserDefaults::standard().removeObjectForKey(key);
    for (const char* key : {"CurrentSecurityName", "LastLoginSecurityName", "CurrentLoginTradeAccount"})
      fnd::UserDefaults::standard().removeObjectForKey(key);
    data->setJzyCompanyId("");
    trade().setJzyLoginSession("");
    TradeMenuTest::TearDown();
    jzy.stop();
  }

  // The gateway's requests of `service` received so far.
  std::vector<fnd::Value> received(const std::string& service) const {
    std::vector<fnd::Value> out;
    for (const auto& body : jzy.requests()) {
      const fnd::Value element = body["REQUESTS"].at(0);
      if (element["REQ_MSG_HDR"].stringFor("SERVICE_ID") == service) out.push_back(element["REQ_COMM_DATA"]);
    }
    return out;
  }

  // The login page of the gateway's broker as the broker list leaves it, the account and the
  // password typed and "登录" tapped: the page on top once the login's answer came.
  void logInFromTheForm(const std::string& password = JzyGateway::kPassword) {
    data->setYunLoginType(2);
    auto login = std::dynamic_pointer_cast<WTTradeLoginController>(YRKTradePages::make(YRKTradePages::kLogin));
    ASSERT_TRUE(login);
    login->SetCompanyName(TradePeers::kJzyBroker);
    fnd::UserDefaults::standard().setString(TradePeers::kJzyBroker, "CurrentSecurityName");
    show(login);
    pass(1);
    auto view = login->loginView();
    ASSERT_TRUE(view && view->tradeAccountField() && view->passwordField());
    view->tradeAccountField()->textField()->setText(JzyGateway::kAccount);
    view->passwordField()->setText(password);
    const size_t before = received("600010").size();
    driver.tap(*view->loginButton());
    ASSERT_TRUE(until([&] { return received("600010").size() > before && !busy(); }));
    // The menu comes in with its animation.
    pass(1);
  }
  std::shared_ptr<WTMenuViewController> logInToMenu() {
    logInFromTheForm();
    auto menu = topAs<WTMenuViewController>();
    EXPECT_TRUE(menu) << topName() << " " << (alertTexts().empty() ? "" : alertTexts().front());
    return menu;
  }
  template <class Page>
  std::shared_ptr<Page> open(fnd::Value arguments = fnd::Value::dictionary()) {
    auto page = std::dynamic_pointer_cast<Page>(WTMenuBases::page(std::string(Page::staticClassName()), arguments));
    if (!page) return nullptr;
    push(page);
    pass(0.5);
    return page->isViewLoaded() ? page : nullptr;
  }
  bool quoted(QVEntrustBaseController& page) {
    return until([&] {
      return !page.JZYStockCode().empty() && !page.priceField()->text().empty() &&
             !page.availableAmountField()->text().empty() && !page.entrustPriceView()->priceLabels()[4]->text().empty() &&
             !busy();
    });
  }
  void typeCode(QVEntrustBaseController& page, const std::string& code) {
    page.stockCodeField()->setText("");
    ASSERT_TRUE(driver.typeText(*page.stockCodeField(), code));
  }
  // The form's order confirmed: the answer's alert.
  std::shared_ptr<ui::AlertPanelView> order(QVEntrustBaseController& page, const char* confirmTitle,
                                            const std::string& amount) {
    page.amountField()->setText(amount);
    driver.tap(*page.submitBtn());
    driver.runUntilIdle();
    const size_t before = received("600140").size();
    EXPECT_TRUE(tapIn(confirmTitle, "确定"));
    EXPECT_TRUE(until([&] { return received("600140").size() > before && panel("提示信息") && !busy(); }));
    return panel("提示信息");
  }

  // Sends a gateway request of the test's own and answers whether it succeeded.
  bool sendGateway(const fnd::Value& request) {
    auto sender = YRKTradeDataRequest::create<YRKTradeHttpRequest>();
    auto done = std::make_shared<int>(0);
    sender->sendTradeRequest(
        request, nullptr, [done](const fnd::Value&) { *done = 1; }, [done](const fnd::Value&) { *done = 2; });
    return until([&] { return *done != 0; }) && *done == 1;
  }

  JzyGateway jzy;
  std::vector<std::string> settingKeys;
};

TEST_F(QVGatewayPagesTest, LogInBuyHoldSellAndCancelOverTheGateway) {
  auto menu = logInToMenu();
  ASSERT_TRUE(menu);
  // The login left the gateway's session, its company and the account on its channel.
  EXPECT_EQ(trade().jzyLoginSession(), jzy.sessionOf(JzyGateway::kAccount));
  EXPECT_EQ(data->jzyCompanyId(), JzyGateway::kCompanyId);
  ASSERT_TRUE(data->tradeAccountInfo());
  EXPECT_EQ(data->tradeAccountInfo()->tradeAccount(), JzyGateway::kAccount);
  EXPECT_EQ(data->tradeAccountInfo()->YunLoginType(), 2);
  EXPECT_EQ(trade().loginStatus(), 2);

  // Buy: the bare code's list names the security, its static data the limits and the levels the
  // default price (the ask 1).
  auto buy = open<QVEntrustBuyController>(fnd::Value::dictionary({{"busSellType", int64_t(0)}}));
  ASSERT_TRUE(buy);
  typeCode(*buy, "600100");
  ASSERT_TRUE(quoted(*buy)) << buy->availableAmountField()->text();
  const auto q = TradePeers::bookQuote(*exchange, "600100", kAt);
  ASSERT_TRUE(q);
  EXPECT_EQ(buy->JZYStockCode(), "SH600100");
  EXPECT_EQ(buy->stockNameField()->text(), q->name);
  EXPECT_EQ(buy->decimalPoint(), 2);
  EXPECT_EQ(buy->upLimitLabel()->text(), WTDataHelper::formatNumberWithDigit(q->limitUp / 100.0, 2));
  EXPECT_EQ(buy->downLimitLabel()->text(), WTDataHelper::formatNumberWithDigit(q->limitDown / 100.0, 2));
  EXPECT_EQ(buy->priceField()->text(), WTDataHelper::formatNumberWithDigit(q->asks[0].first / 100.0, 2));
  EXPECT_EQ(buy->availableAmountField()->text().rfind("可买", 0), 0u);
  EXPECT_GT(buy->availableAmount(), 0);
  ASSERT_FALSE(received("600130").empty());
  EXPECT_EQ(received("600130").back().stringFor("TRD_ID"), "0B");
  EXPECT_EQ(received("600130").back().stringFor("MARKET"), "1");

  const std::string price = buy->priceField()->text();
  auto done = order(*buy, "买入确认", "100");
  ASSERT_TRUE(done);
  EXPECT_EQ(done->message().rfind("委托请求提交成功。合同号为：", 0), 0u) << done->message();
  const fnd::Value sent = received("600140").back();
  EXPECT_EQ(sent.stringFor("TRD_ID"), "0B");
  EXPECT_EQ(sent.stringFor("MARKET"), "1");
  EXPECT_EQ(sent.stringFor("SECU_CODE"), "600100");
  EXPECT_EQ(sent.stringFor("ORDER_PRICE"), price);
  EXPECT_EQ(sent.stringFor("ORDER_QTY"), "100");
  // The form is empty again.
  EXPECT_TRUE(buy->stockCodeField()->text().empty());
  ASSERT_TRUE(tapIn("提示信息", "确认"));

  // Positions: the capital under "0" and the book's holdings, largest market value first.
  auto hold = open<QVHoldStockViewController>();
  ASSERT_TRUE(hold);
  ASSERT_TRUE(until([&] { return hold->stockGridView() && hold->stockGridView()->datas().count() > 0 && !busy(); }));
  EXPECT_FALSE(hold->stockTop10GridView());
  ASSERT_TRUE(hold->capitalDict().hasKey(fnd::Value("0")));
  EXPECT_EQ(hold->capitalDict()["0"].stringFor("AVAILABLE").empty(), false);
  const fnd::Value row = hold->stockGridView()->datas().at(0);
  EXPECT_EQ(row.stringFor("SECU_CODE"), "600100");
  EXPECT_EQ(row.stringFor("MARKET"), "1");

  // "卖出" of the row: the sell page quoting that code with what may be sold.
  hold->positionActionData(QVHoldStockViewController::kSell, row);
  driver.runUntilIdle();
  auto sell = topAs<QVEntrustSellController>();
  ASSERT_TRUE(sell) << topName();
  EXPECT_EQ(sell->busSellType(), 1);
  ASSERT_TRUE(quoted(*sell));
  EXPECT_EQ(sell->stockCodeField()->text(), "600100");
  EXPECT_EQ(sell->availableAmountField()->text().rfind("可卖", 0), 0u);
  EXPECT_EQ(sell->priceField()->text(), WTDataHelper::formatNumberWithDigit(q->bids[0].first / 100.0, 2));
  EXPECT_EQ(received("600130").back().stringFor("TRD_ID"), "0S");
  ASSERT_TRUE(until([&] { return sell->stockGridView()->datas().count() > 0 && !busy(); }));

  // The cancellation: today's orders listed (the filled buy, and one resting at the limit-down
  // price), the resting one cancelled, named by its order id.
  ASSERT_TRUE(sendGateway(YRKJZYHTTPDataInterface::makeRequestStockBuyOrSell(
      std::string("0B"), std::string("1"), std::string("600100"),
      WTDataHelper::formatNumberWithDigit(q->limitDown / 100.0, 2), std::string("100"))));
  auto cancel = open<QVWithdranalsViewController>();
  ASSERT_TRUE(cancel);
  ASSERT_TRUE(until([&] { return cancel->stockGridView()->datas().count() == 2 && !busy(); }));
  fnd::Value listed;
  for (const fnd::Value& r : cancel->stockGridView()->datas().items())
    if (r.stringFor("DCL_FLAG") == "1") listed = r;
  ASSERT_TRUE(listed.isDictionary());
  EXPECT_EQ(listed.stringFor("TRD_ID"), "0B");
  EXPECT_EQ(listed.stringFor("PRICE"), WTDataHelper::formatNumberWithDigit(q->limitDown / 100.0, 2));
  cancel->positionAction(listed);
  ASSERT_TRUE(tapIn(QVWithdranalsViewController::kDetailTitle, "撤单"));
  ASSERT_TRUE(until([&] { return received("600150").size() == 1 && panel("提示信息") && !busy(); }));
  EXPECT_EQ(received("600150").front().stringFor("ORDER_ID"), listed.stringFor("ORDER_ID"));
  EXPECT_EQ(received("600150").front().stringFor("TRD_ID"), "0B");
  EXPECT_EQ(panel("提示信息")->message(), "撤单成功，委托编号为" + listed.stringFor("ORDER_ID"));
  EXPECT_EQ(jzy.signatureFailures(), 0u);
}

// The disclaimer's "阅读并同意" goes back to the login page it came from, which then shows the
// form of the disclaimer's broker, though no account of it is saved yet.
// Digits that name no share of the two exchanges (an index here): the list's last security names
// the form, and no static data, levels, price or refresh follow.
TEST_F(QVGatewayPagesTest, DigitsOfNoShareNameTheFormAndAskNothingMore) {
  auto menu = logInToMenu();
  ASSERT_TRUE(menu);
  auto buy = open<QVEntrustBuyController>(fnd::Value::dictionary({{"busSellType", int64_t(0)}}));
  ASSERT_TRUE(buy);
  typeCode(*buy, "399001");
  ASSERT_TRUE(until([&] { return !buy->stockNameField()->text().empty() && !busy(); }));
  pass(6);
  EXPECT_EQ(buy->JZYStockCode(), "SZ399001");
  EXPECT_EQ(buy->stockNameField()->text(), "深证成份指数");
  EXPECT_EQ(buy->decimalPoint(), -1);
  EXPECT_EQ(buy->upLimitLabel()->text(), "--");
  EXPECT_EQ(buy->priceField()->text(), "");
  EXPECT_EQ(buy->entrustPriceView()->priceLabels()[4]->text(), "");
  EXPECT_FALSE(buy->updateTime());
}

TEST_F(QVGatewayPagesTest, TheDisclaimerReturnsToTheLoginFormOfItsBroker) {
  data->setYunLoginType(2);
  auto login = showNew<WTTradeLoginController>();
  pass(1);
  EXPECT_FALSE(login->loginView());  // no broker yet: the add-broker entry
  auto disclaimer = std::dynamic_pointer_cast<WTJZYMZSMViewController>(YRKTradePages::make(YRKTradePages::kJZYDisclaimer));
  ASSERT_TRUE(disclaimer);
  disclaimer->setNameAndNO(TradePeers::kJzyBroker, "13800138000");
  push(disclaimer);
  disclaimer->gotoLogin();
  pass(1);
  EXPECT_EQ(top(), login);
  ASSERT_TRUE(login->loginView());
  EXPECT_EQ(login->loginView()->securityCompanyField()->textField()->text(), TradePeers::kJzyBroker);
  EXPECT_TRUE(login->loginView()->passwordField());
}

TEST_F(QVGatewayPagesTest, AWrongPasswordKeepsTheFormAndLogsNothingIn) {
  logInFromTheForm("000000");
  EXPECT_TRUE(topAs<WTTradeLoginController>()) << topName();
  EXPECT_TRUE(alertSays("账号或密码错误"));
  EXPECT_NE(trade().loginStatus(), 2);
  EXPECT_FALSE(data->tradeAccountInfo() && data->tradeAccountInfo()->YunLoginType() == 2);
}

TEST_F(QVGatewayPagesTest, RefusedLostAndExpiredOrdersAreToldAndNeverSentAgain) {
  ASSERT_TRUE(logInToMenu());
  auto buy = open<QVEntrustBuyController>(fnd::Value::dictionary({{"busSellType", int64_t(0)}}));
  ASSERT_TRUE(buy);
  typeCode(*buy, "600100");
  ASSERT_TRUE(quoted(*buy));

  struct Case {
    const char* what;
    std::function<void()> arrange;
    std::string says;
    bool keepsForm;
  };
  const std::vector<Case> cases = {
      {"refused", [&] { jzy.setFault(JzyGateway::Fault::Error); }, "系统繁忙,请稍后再试", true},
      {"lost", [&] { jzy.stop(); }, "委托结果未知", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    c.arrange();
    const size_t before = jzy.requests().size();
    buy->amountField()->setText("100");
    driver.tap(*buy->submitBtn());
    driver.runUntilIdle();
    ASSERT_TRUE(tapIn("买入确认", "确定"));
    ASSERT_TRUE(until([&] { return panel("提示信息") && !busy(); }));
    EXPECT_TRUE(alertSays(c.says)) << (alertTexts().empty() ? "" : alertTexts().front());
    EXPECT_EQ(buy->stockCodeField()->text(), "600100");
    EXPECT_EQ(buy->amountField()->text(), "100");
    ASSERT_TRUE(tapIn("提示信息", "确定"));
    // Nothing goes out again by itself.
    pass(20);
    EXPECT_LE(jzy.requests().size(), before + 1);
  }
}

// Without the gateway's verdict (a body that is no JSON, no answer at all) the listing says it
// failed and keeps its rows, and a cancellation is of unknown outcome, sent once.
TEST_F(QVGatewayPagesTest, CancellationFailuresWithoutAVerdictAreTold) {
  ASSERT_TRUE(logInToMenu());
  const auto q = TradePeers::bookQuote(*exchange, "600100", kAt);
  ASSERT_TRUE(q);
  ASSERT_TRUE(sendGateway(YRKJZYHTTPDataInterface::makeRequestStockBuyOrSell(
      std::string("0B"), std::string("1"), std::string("600100"),
      WTDataHelper::formatNumberWithDigit(q->limitDown / 100.0, 2), std::string("100"))));
  auto cancel = open<QVWithdranalsViewController>();
  ASSERT_TRUE(cancel);
  ASSERT_TRUE(until([&] { return cancel->stockGridView()->datas().count() == 1 && !busy(); }));
  const std::vector<std::pair<const char*, std::function<void()>>> faults = {
      {"a body that is no JSON", [&] { jzy.setFault(JzyGateway::Fault::NotJson); }},
      {"no answer", [&] { jzy.stop(); }},
  };
  for (const auto& [what, arrange] : faults) {
    SCOPED_TRACE(what);
    arrange();
    cancel->RefreshAction();
    ASSERT_TRUE(until([&] { return panel("提示信息") && !busy(); }));
    EXPECT_TRUE(alertSays(QVWithdranalsViewController::kListFailedText)) << ::testing::PrintToString(alertTexts());
    EXPECT_EQ(cancel->stockGridView()->datas().count(), 1u);
    ASSERT_TRUE(tapIn("提示信息", "确定"));

    const size_t sent = received("600150").size();
    const auto buttons = ui::test::findAll(*cancel->stockGridView(), ui::test::Query::withIdentifier("QVWithdrawButton"));
    ASSERT_EQ(buttons.size(), 1u);
    ASSERT_TRUE(driver.tap(*buttons[0]));
    driver.runUntilIdle();
    ASSERT_TRUE(tapIn(QVWithdranalsViewController::kDetailTitle, "撤单"));
    ASSERT_TRUE(until([&] { return panel("提示信息") && !busy(); }));
    EXPECT_TRUE(alertSays(QVWithdranalsViewController::unknownOutcomeText("未收到券商应答")))
        << ::testing::PrintToString(alertTexts());
    ASSERT_TRUE(tapIn("提示信息", "确定"));
    pass(20);
    EXPECT_LE(received("600150").size(), sent + 1);
  }
}

TEST_F(QVGatewayPagesTest, AnExpiredSessionAsksForANewLogin) {
  ASSERT_TRUE(logInToMenu());
  auto cancel = open<QVWithdranalsViewController>();
  ASSERT_TRUE(until([&] { return !busy(); }));
  trade().setJzyLoginSession("stale");
  cancel->RefreshAction();
  ASSERT_TRUE(until([&] { return alertSays("请重新登录"); }));
  pass(1);
  EXPECT_NE(trade().loginStatus(), 2);
}

// A listed top brokerage's login (回环证券 marked so in the broker list): the grid of the trade
// protocol's columns on the socket channel, the list (the platform's or the gateway's keys) on
// the HTTP channels.
TEST_F(QVGatewayPagesTest, ListOrGridByBrokerAndChannel) {
  auto brokers = loopbackBrokers();
  for (auto& b : brokers)
    if (b->name() == kBroker) {
      auto p = std::make_shared<YRKSecurityExtendPropertyItem>();
      p->setPropertyNo(8);
      p->setPropertyVal(1);
      b->mutableExtendPropertyData().push_back(p);
    }
  WTUserManagement::saveSecurityCompanyList(brokers);
  ASSERT_TRUE(logIn());
  ASSERT_TRUE(QVEntrustPositionsPage::wantsGrid());
  struct Case {
    int32_t channel;
    bool grid;
  };
  for (const Case c : {Case{0, true}, Case{1, false}, Case{2, false}}) {
    SCOPED_TRACE(c.channel);
    data->setYunLoginType(c.channel);
    auto make = [](const char* name) { return WTMenuBases::page(name, fnd::Value::dictionary({{"busSellType", int64_t(1)}})); };
    auto sell = std::dynamic_pointer_cast<QVEntrustSellController>(make("QVEntrustSellController"));
    auto hold = std::dynamic_pointer_cast<QVHoldStockViewController>(make("QVHoldStockViewController"));
    auto cancel = std::dynamic_pointer_cast<QVWithdranalsViewController>(make("QVWithdranalsViewController"));
    ASSERT_TRUE(sell && hold && cancel);
    sell->view();
    hold->view();
    cancel->view();
    EXPECT_EQ(sell->stockTop10GridView() != nullptr, c.grid);
    EXPECT_EQ(sell->stockGridView()->isHidden(), c.grid);
    EXPECT_EQ(hold->stockTop10GridView() != nullptr, c.grid);
    EXPECT_EQ(hold->stockGridView() != nullptr, !c.grid);
    EXPECT_EQ(cancel->usesGrid(), c.grid);
  }
  data->setYunLoginType(0);
}

// "银证转账" over the gateway: the bank named from its id, the password sent only as the kit's
// level-6 text under the configured key (the gateway refuses anything else), the money moved
// once; the gateway's refusal, which comes inside a successful answer, is told; without the key
// nothing goes out; securities to bank with the encoded fund password; the records.
TEST_F(QVGatewayPagesTest, BankTransfersSendTheEncodedPasswordsAndAreToldTheirOutcome) {
  auto menu = logInToMenu();
  ASSERT_TRUE(menu);
  auto in = openBankToSecurities(*menu);
  ASSERT_TRUE(in);
  auto transfers = topAs<WTTransferMenuController>();
  ASSERT_TRUE(until([&] { return !in->bankNameField()->textField()->text().empty() && !busy(); }));
  EXPECT_EQ(in->bankNameField()->textField()->text(), "工商银行(人民币)");
  auto send = [&](WTTransferFormPage& page, const char* service, const char* amount, const std::string& bankPassword,
                  const std::string& fundPassword) {
    page.moneyField()->setText(amount);
    page.bankPasswordField()->setText(bankPassword);
    page.fundPasswordField()->setText(fundPassword);
    driver.tap(*page.transferButton());
    driver.runUntilIdle();
    const size_t before = received(service).size();
    EXPECT_TRUE(tapIn("提示信息", "确定"));
    return until([&] { return received(service).size() == before + 1 && !busy(); });
  };
  const int64_t cash = jzy.cashCents(JzyGateway::kAccount, "0"), bank = jzy.bankCents(JzyGateway::kAccount, "0");
  ASSERT_TRUE(send(*in, "600210", "100", JzyGateway::kBankPassword, JzyGateway::kPassword));
  ASSERT_TRUE(until([&] { return alertSays("转账成功，委托编号为"); }));
  const fnd::Value sent = received("600210").back();
  EXPECT_EQ(sent.stringFor("EXT_ACC_PWD"), JzyGateway::encodedPassword(JzyGateway::kBankPassword));
  EXPECT_EQ(sent.stringFor("EXT_SERIAL_NO").size(), 14u);
  EXPECT_EQ(jzy.cashCents(JzyGateway::kAccount, "0"), cash + 10000);
  EXPECT_EQ(jzy.bankCents(JzyGateway::kAccount, "0"), bank - 10000);
  ASSERT_TRUE(tapIn("提示信息", "返回"));

  // A wrong bank password: the gateway's own text under the form, not silence.
  ASSERT_TRUE(send(*in, "600210", "100", "999999", JzyGateway::kPassword));
  EXPECT_TRUE(until([&] { return in->transferResultLab()->text() == "银行密码错误"; }));
  EXPECT_FALSE(panel("提示信息"));
  EXPECT_EQ(jzy.cashCents(JzyGateway::kAccount, "0"), cash + 10000);

  // Without the encoding key the page says why and sends nothing.
  {
    fnd::UserDefaults::standard().setString("", "JZYPasswordEncodingKey");
    in->moneyField()->setText("100");
    in->bankPasswordField()->setText(JzyGateway::kBankPassword);
    in->fundPasswordField()->setText(JzyGateway::kPassword);
    driver.tap(*in->transferButton());
    driver.runUntilIdle();
    const size_t before = received("600210").size();
    ASSERT_TRUE(tapIn("提示信息", "确定"));
    ASSERT_TRUE(until([&] { return alertSays(WTTransferFormPage::kNoKeyText); }));
    EXPECT_EQ(received("600210").size(), before);
    tapIn("提示信息", "确定");
    fnd::UserDefaults::standard().setString(JzyGateway::kEncodingKey, "JZYPasswordEncodingKey");
  }

  ASSERT_TRUE(driver.tap(*transfers->topChoiceView()->buttons()[1]));
  pass(1);
  auto out = std::dynamic_pointer_cast<WTSecuritiesToBankController>(transfers->shownPage());
  ASSERT_TRUE(out);
  ASSERT_TRUE(until([&] { return !out->availableField()->text().empty() && !busy(); }));
  ASSERT_TRUE(send(*out, "600220", "50.25", "1", JzyGateway::kPassword));
  ASSERT_TRUE(until([&] { return alertSays("转账成功，委托编号为"); }));
  EXPECT_EQ(received("600220").back().stringFor("ACC_PWD"), JzyGateway::encodedPassword(JzyGateway::kPassword));
  EXPECT_EQ(jzy.cashCents(JzyGateway::kAccount, "0"), cash + 10000 - 5025);
  ASSERT_TRUE(tapIn("提示信息", "返回"));
  ASSERT_TRUE(until([&] { return !out->availableField()->text().empty() && !busy(); }));
  // Out of securities the gateway's refusal goes to the alert, not under the form.
  ASSERT_TRUE(send(*out, "600220", "10", "1", "000000"));
  EXPECT_TRUE(until([&] { return alertSays("资金密码错误"); }));
  EXPECT_EQ(out->transferResultLab()->text(), "");
  ASSERT_TRUE(tapIn("提示信息", "确定"));

  ASSERT_TRUE(driver.tap(*transfers->topChoiceView()->buttons()[2]));
  pass(1);
  auto records = std::dynamic_pointer_cast<WTTransferSearchController>(transfers->shownPage());
  ASSERT_TRUE(records);
  ASSERT_TRUE(until([&] { return records->listView()->datas().count() == 2 && !busy(); }));
  auto rows = ui::test::findAll(*records->listView(), ui::test::Query::ofClass("BankTransferCellView"));
  ASSERT_EQ(rows.size(), 2u);
  auto last = std::dynamic_pointer_cast<BankTransferCellView>(rows[1]);
  EXPECT_EQ(last->typeLabel->text(), "转出");
  EXPECT_EQ(last->amountLabel->text(), "50.25");
  EXPECT_EQ(last->statusLabel->text(), "成功");

  // No answer from the gateway: the outcome is unknown and the records are pointed to.
  ASSERT_TRUE(driver.tap(*transfers->topChoiceView()->buttons()[0]));
  pass(1);
  in = std::dynamic_pointer_cast<WTBankToSecuritiesController>(transfers->shownPage());
  ASSERT_TRUE(in);
  ASSERT_TRUE(until([&] { return !in->bankNameField()->textField()->text().empty() && !busy(); }));
  jzy.stop();
  in->moneyField()->setText("100");
  in->bankPasswordField()->setText(JzyGateway::kBankPassword);
  in->fundPasswordField()->setText(JzyGateway::kPassword);
  driver.tap(*in->transferButton());
  driver.runUntilIdle();
  ASSERT_TRUE(tapIn("提示信息", "确定"));
  EXPECT_TRUE(until([&] {
    for (const auto& text : alertTexts())
      if (text.find("转账结果未知") != std::string::npos) return !busy();
    return false;
  }));
}

// A bank account in US dollars keeps its currency after a transfer cleared the forms: the balance
// and the next transfer still name dollars.
TEST_F(QVGatewayPagesTest, ABankInAnotherCurrencyKeepsItAfterTheFormsAreCleared) {
  jzy.setBankCents(JzyGateway::kAccount, {{"2", 800000}});
  auto menu = logInToMenu();
  ASSERT_TRUE(menu);
  auto in = openBankToSecurities(*menu);
  ASSERT_TRUE(in);
  ASSERT_TRUE(until([&] { return !in->bankNameField()->textField()->text().empty() && !busy(); }));
  EXPECT_EQ(in->bankNameField()->textField()->text(), "工商银行(美元)");
  const int64_t cash = jzy.cashCents(JzyGateway::kAccount, "2");
  in->moneyField()->setText("100");
  in->bankPasswordField()->setText(JzyGateway::kBankPassword);
  in->fundPasswordField()->setText(JzyGateway::kPassword);
  driver.tap(*in->transferButton());
  driver.runUntilIdle();
  ASSERT_TRUE(tapIn("提示信息", "确定"));
  ASSERT_TRUE(until([&] { return alertSays("转账成功，委托编号为") && !busy(); }));
  EXPECT_EQ(received("600210").back().stringFor("CURRENCY"), "2");
  EXPECT_EQ(jzy.cashCents(JzyGateway::kAccount, "2"), cash + 10000);
  ASSERT_TRUE(tapIn("提示信息", "返回"));
  EXPECT_EQ(in->jzcionType(), 2);

  // The balance of the same dollar account.
  in->searchBankPasswordField()->setText(JzyGateway::kBankPassword);
  in->searchFundPasswordField()->setText(JzyGateway::kPassword);
  driver.tap(*in->searchButton());
  driver.runUntilIdle();
  auto ask = panel("提示信息");
  ASSERT_TRUE(ask);
  EXPECT_EQ(ask->message(), "银行名称：工商银行\n币种类型：美元\n是否确认银行余额查询？");
  ASSERT_TRUE(tapIn("提示信息", "确定"));
  ASSERT_TRUE(until([&] { return !received("600310").empty() && !busy(); }));
  EXPECT_EQ(received("600310").back().stringFor("CURRENCY"), "2");
  EXPECT_EQ(in->searchResultLab()->text(), "");
  EXPECT_EQ(in->bankBalanceLab()->text(), "银行资金： 7900.00");
}

TEST_F(QVGatewayPagesTest, Goldens) {
  auto& themes = YRKUIThemeManger::sharedYRKUIThemeManger();
  const ScopedThemeRestore keptTheme;
  const auto goldens = quillon::test::sourceFolderOf(__FILE__) / "testdata";
  ASSERT_TRUE(logInToMenu());
  // A buy resting at the day's limit-down price, for the cancellation list.
  const auto q = TradePeers::bookQuote(*exchange, "600100", kAt);
  ASSERT_TRUE(q);
  ASSERT_TRUE(sendGateway(YRKJZYHTTPDataInterface::makeRequestStockBuyOrSell(
      std::string("0B"), std::string("1"), std::string("600100"),
      WTDataHelper::formatNumberWithDigit(q->limitDown / 100.0, 2), std::string("100"))));
  for (const auto& [theme, themeName] : {std::pair<uint64_t, std::string>{1, "light"}, {0, "dark"}}) {
    themes.changeThemeWithIndex(theme);
    auto hold = open<QVHoldStockViewController>();
    ASSERT_TRUE(hold);
    ASSERT_TRUE(until([&] { return hold->stockGridView()->datas().count() > 0 && !busy(); }));
    pass(1);
    EXPECT_TRUE(gfx::test::matchesGolden(ui::renderScreen(1), goldens / ("QVPositionsGateway_" + themeName + ".png"), 8,
                                         0.01))
        << themeName;
    shell->nav->popViewController(false);
    driver.runUntilIdle();
    auto cancel = open<QVWithdranalsViewController>();
    ASSERT_TRUE(cancel);
    ASSERT_TRUE(until([&] { return cancel->stockGridView()->datas().count() > 0 && !busy(); }));
    pass(1);
    EXPECT_TRUE(gfx::test::matchesGolden(ui::renderScreen(1), goldens / ("QVCancelGateway_" + themeName + ".png"), 8,
                                         0.01))
        << themeName;
    shell->nav->popViewController(false);
    driver.runUntilIdle();
  }
}

}  // namespace QVGatewayPages_test
}  // namespace yrk::trade_test
