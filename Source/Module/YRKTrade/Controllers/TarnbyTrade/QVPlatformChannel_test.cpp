// The affiliated broker's pages over the open trading platform (YunLoginType 1) against the
// loopback platform, which answers from the trade gateway's book on the simulated exchange at a
// fixed time: the login from the login page, the quote by the platform's wizard and quote, the
// order to its contract number, the positions and the capital, the cancellation, the password;
// refusals, replies that are no object and an expired token; the platform's rules as tables.

#include <gtest/gtest.h>

#include "Graphics/testing/ImageCompare.h"
#include "QVChangeAccountPass.h"
#include "QVEntrustPages.h"
#include "QVHoldStockViewController.h"
#include "QVQueryPages.h"
#include "QVWithdranalsViewController.h"
#include "TradeAccountModels.h"
#include "TradeGateway.h"
#include "WTDataHelper.h"
#include "WTEntrustPages.h"
#include "WTLoginViews.h"
#include "WTMenuBases.h"
#include "WTMenuViewController.h"
#include "WTTradeLoginController.h"
#include "WTTransferPages.h"
#include "TestSupport/SourcePath.h"
#include "UIKit/Render.h"
#include "YRKHSYHTTPDataInterface.h"
#include "YRKUIThemeManger.h"
#include "testing/OfflineBookTestSupport.h"
#include "testing/TradeMenuTestSupport.h"
#include "testing/TradeGoldenTestSupport.h"

namespace yrk::trade_test {
namespace QVPlatformChannel_test {

using quillon::peers::TradePeers;

std::string price(int64_t value, int decimals) { return WTDataHelper::formatNumberWithDigit(value / 100.0, decimals); }

TEST(QVPlatformRules, ProductCodesAndThePlatformsOrder) {
  struct Code {
    const char* product;
    const char* prefix;
    const char* exchangeType;
  };
  for (const Code& c : {Code{"600100.SS", "SH", "1"}, Code{"000100.SZ", "SZ", "2"}, Code{"600100.SH", "", ""},
                        Code{"600100SS", "", ""}, Code{"60010.SS", "", ""}, Code{"", "", ""}}) {
    EXPECT_EQ(QVEntrustBaseController::getExchange(c.product), c.prefix) << c.product;
    EXPECT_EQ(QVEntrustPositionsPage::getExchangeType(c.product), c.exchangeType) << c.product;
  }
  // Market values 5, 7, 5 (A, B, C) list B, C, A; a row without a value counts 0.
  auto row = [](const char* name, const char* value) {
    fnd::Value r = fnd::Value::dictionary({{"stock_name", name}});
    if (value) r.set("market_value", value);
    return r;
  };
  const fnd::Value ordered = QVEntrustPositionsPage::hsyQueueData(
      fnd::Value::array({row("A", "5"), row("B", "7"), row("C", "5"), row("D", nullptr)}));
  std::string names;
  for (const fnd::Value& r : ordered.items()) names += r.stringFor("stock_name");
  EXPECT_EQ(names, "BCAD");
  EXPECT_EQ(QVEntrustPositionsPage::hsyQueueData(fnd::Value()).count(), 0u);
  EXPECT_EQ(QVHoldStockViewController::platformProfitText(fnd::Value::array()), "0.000");
  EXPECT_EQ(QVHoldStockViewController::platformProfitText(fnd::Value::array(
                {fnd::Value::dictionary({{"income_balance", "12.5"}}), fnd::Value::dictionary({{"income_balance", "-2.25"}})})),
            "10.250");
}

class QVPlatformTest : public TradeMenuTest {
 protected:
  void SetUp() override {
    TradeMenuTest::SetUp();
    if (HasFatalFailure()) return;
    auto& defaults = fnd::UserDefaults::standard();
    defaults.setString(peers.webBase(), "HSYTradeServer");
    defaults.setString(TradePeers::kHsyPhone, std::string(TradePeers::kHsyBroker) + "HSYPhoneNO");
  }
  void TearDown() override {
    auto& defaults = fnd::UserDefaults::standard();
    defaults.removeObjectForKey("HSYTradeServer");
    defaults.removeObjectForKey(std::string(TradePeers::kHsyBroker) + "HSYPhoneNO");
    for (const char* key : {"CurrentSecurityName", "LastLoginSecurityName", "CurrentLoginTradeAccount"})
      defaults.removeObjectForKey(key);
    trade().setHsyLoginPublicKey("");
    TradeMenuTest::TearDown();
  }

  // The platform's answers come in real time: the virtual clock moves in small steps, so the
  // sender's 15-second time-out does not run out on a loaded machine meanwhile.
  bool settled(const std::function<bool()>& condition) { return until(condition, 30, 0.01); }

  // The account bound at the platform (the automatic login of a kept password) and its quote token.
  bool logInPlatform() {
    data->setYunLoginType(1);
    trade().setHsyTargetcompid(TradePeers::kHsyTargetCompId);
    auto current = account(TradePeers::kHsyBroker, TradePeers::kHsyAccount);
    current->setYunLoginType(1);
    data->setTradeAccountInfo(current);
    trade().setWtLoginPassword(std::string(TradePeers::kHsyBroker) + TradePeers::kHsyAccount, "444444");
    trade().setLoginStatus(3);
    auto base = showNew<WTViewBaseController>();
    base->tradeUserAutoLogin();
    return settled([&] { return trade().loginStatus() == 2 && !trade().hsyLoginPublicKey().empty() && !busy(); });
  }
  std::shared_ptr<WTMenuViewController> openMenu() {
    EXPECT_TRUE(logInPlatform());
    auto menu = std::dynamic_pointer_cast<WTMenuViewController>(YRKTradePages::make(YRKTradePages::kAffiliatedMenu));
    show(menu);
    return menu;
  }
  template <class Page>
  std::shared_ptr<Page> openPage(const char* className, fnd::Value arguments = fnd::Value::dictionary()) {
    auto page = std::dynamic_pointer_cast<Page>(WTMenuBases::page(className, arguments));
    if (page) push(page);
    return page;
  }
  bool quoted(const QVEntrustBaseController& page) {
    return settled([&] {
      return !page.HSYStockCode().empty() && page.upLimitLabel()->text() != "--" &&
             !page.availableAmountField()->text().empty() && !page.entrustPriceView()->priceLabels()[4]->text().empty() &&
             !busy();
    });
  }
  void typeCode(QVEntrustBaseController& page, const std::string& code) {
    page.stockCodeField()->setText("");
    ASSERT_TRUE(driver.typeText(*page.stockCodeField(), code));
  }
  // The confirmation's "确定", then the platform's answer.
  bool confirmOrder(const char* title) {
    const size_t before = peers.platformCalls("entrust_enter");
    if (!tapIn(title, "确定")) return false;
    return settled([&] { return peers.platformCalls("entrust_enter") > before && panel("提示信息") && !busy(); });
  }
  std::optional<quillon::tradegateway::BookQuote> bookQuote(const std::string& code) const {
    return TradePeers::bookQuote(*exchange, code, kAt);
  }
  quillon::tradegateway::BookAccount book() { return peers.gateway().book().account(TradePeers::kHsyAccount); }
  // A buy at the limit-down price, confirmed, rests in the book: the cancellation page, listing it.
  std::shared_ptr<QVWithdranalsViewController> restingBuyListed() {
    if (!logInPlatform()) return nullptr;
    const auto q = bookQuote("600100");
    if (!q) return nullptr;
    auto buy = openPage<QVEntrustBuyController>("QVEntrustBuyController", fnd::Value::dictionary({{"stockCode", "600100"}}));
    if (!buy || !quoted(*buy)) return nullptr;
    buy->priceField()->setText(price(q->limitDown, 2));
    buy->amountField()->setText("100");
    driver.tap(*buy->submitBtn());
    driver.runUntilIdle();
    if (!confirmOrder("买入确认") || book().orders.size() != 1) return nullptr;
    tapIn("提示信息", "确认");
    auto page = openPage<QVWithdranalsViewController>("QVWithdranalsViewController");
    if (!page || !settled([&] { return page->stockGridView()->datas().count() == 1 && !busy(); })) return nullptr;
    return page;
  }
};

// Channel per request: on the platform login every request of the pages goes to the platform's
// call and none to the trade protocol.
TEST_F(QVPlatformTest, EveryRequestOfThePagesGoesToThePlatform) {
  ASSERT_TRUE(logInPlatform());
  struct Case {
    const char* what;
    std::function<bool()> open;
    std::vector<const char*> platform;
    std::vector<int> socket;
  };
  auto page = [&](const char* name, fnd::Value args) {
    auto p = WTMenuBases::page(name, args);
    if (p) push(p);
    return p != nullptr;
  };
  const Case cases[] = {
      {"the menu's assets",
       [&] {
         show(YRKTradePages::make(YRKTradePages::kAffiliatedMenu));
         return true;
       },
       {"balancefast_qry"},
       {11104}},
      {"the buy page's quote, quantity and positions",
       [&] { return page("QVEntrustBuyController", fnd::Value::dictionary({{"stockCode", "600100"}})); },
       {"wizard", "real", "almostbuy_qry", "stockposition_qry"},
       {11102, 11110, 11146}},
      {"the sell page's quantity",
       [&] {
         return page("QVEntrustSellController",
                     fnd::Value::dictionary({{"stockCode", "600100"}, {"busSellType", int64_t(1)}}));
       },
       {"stockcode_enter", "stockposition_qry"},
       {11102, 11146}},
      {"the positions page", [&] { return page("QVHoldStockViewController", fnd::Value::dictionary()); },
       {"balancefast_qry", "stockposition_qry"},
       {11104, 11146}},
      {"the cancellation page", [&] { return page("QVWithdranalsViewController", fnd::Value::dictionary()); },
       {"entrust_qry"},
       {11132}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<size_t> before, socketBefore;
    for (const char* f : c.platform) before.push_back(peers.platformCalls(f));
    for (int f : c.socket) socketBefore.push_back(peers.gateway().receivedCount(f));
    ASSERT_TRUE(c.open());
    EXPECT_TRUE(settled([&] {
      for (size_t i = 0; i < c.platform.size(); ++i)
        if (peers.platformCalls(c.platform[i]) <= before[i]) return false;
      return !busy();
    }));
    for (size_t i = 0; i < c.socket.size(); ++i) EXPECT_EQ(peers.gateway().receivedCount(c.socket[i]), socketBefore[i]) << c.socket[i];
  }
}

// The menu's renminbi capital over the platform is the account's own record: it brings the
// account's figures in the offline book up to date, as the marked record does over the trade
// protocol.
TEST_F(QVPlatformTest, TheMenusCapitalFeedsTheOfflineBook) {
  offline_book_test::ScopedOfflineBook offline;
  auto menu = openMenu();
  ASSERT_TRUE(menu);
  ASSERT_TRUE(settled([&] { return menu->totalAssetsLab()->text() != "--" && !busy(); }));
  auto kept = [&] { return offline->accountInfoWithAccountName(TradePeers::kHsyAccount, TradePeers::kHsyBroker); };
  ASSERT_TRUE(settled([&] { return kept() && !kept()->totalAssert.empty(); }));
  EXPECT_EQ(kept()->totalAssert, menu->totalAssetsLab()->text());
  EXPECT_EQ(kept()->totalMarketPrice, menu->totalValuesLab()->text());
  EXPECT_EQ(kept()->avaliblePrice, menu->availableFundsLab()->text());
  EXPECT_EQ(kept()->totalProfit, menu->dayBreakevenLab()->text());
  EXPECT_EQ(kept()->offlineType, "1");
  EXPECT_FALSE(kept()->date.empty());
}

// The login page's platform form binds the account and opens the affiliated menu; a wrong
// password shows the platform's text and stays.
TEST_F(QVPlatformTest, TheLoginPageBindsTheAccountAndOpensTheMenu) {
  struct Case {
    const char* password;
    bool bound;
  };
  for (const Case& c : {Case{"000000", false}, Case{"444444", true}}) {
    SCOPED_TRACE(c.password);
    resetTradeState();
    data->setYunLoginType(1);
    trade().setHsyTargetcompid(TradePeers::kHsyTargetCompId);
    // As the registration of the broker's phone leaves it.
    fnd::UserDefaults::standard().setString(TradePeers::kHsyBroker, "CurrentSecurityName");
    auto login = std::dynamic_pointer_cast<WTTradeLoginController>(YRKTradePages::make(YRKTradePages::kLogin));
    ASSERT_TRUE(login);
    login->SetCompanyName(TradePeers::kHsyBroker);
    show(login);
    ASSERT_TRUE(settled([&] { return login->loginView() && login->loginView()->tradeAccountField() && !busy(); }))
        << topName() << " view " << (login->loginView() != nullptr) << " busy " << busy();
    auto view = login->loginView();
    EXPECT_EQ(view->accountTypeField()->listData(), (std::vector<std::string>{"资金帐号", "客户号"}));
    view->tradeAccountField()->textField()->setText(TradePeers::kHsyAccount);
    view->passwordField()->setText(c.password);
    const size_t logins = peers.hsyLogins(), refusals = peers.hsyRefusals();
    ASSERT_TRUE(driver.tap(*view->loginButton()));
    if (!c.bound) {
      ASSERT_TRUE(settled([&] { return peers.hsyRefusals() > refusals && alertSays("账号或密码错误"); }));
      EXPECT_NE(trade().loginStatus(), 2);
      EXPECT_EQ(topName(), YRKTradePages::kLogin);
      // The refusal's notice goes and leaves the form to try again.
      EXPECT_TRUE(settled([&] { return !busy() && alertsShown() == 0; }));
      continue;
    }
    ASSERT_TRUE(settled([&] { return topAs<WTMenuViewController>() != nullptr && !busy(); })) << topName();
    EXPECT_EQ(peers.hsyLogins(), logins + 1);
    EXPECT_EQ(trade().loginStatus(), 2);
    ASSERT_TRUE(data->tradeAccountInfo());
    EXPECT_EQ(data->tradeAccountInfo()->YunLoginType(), 1);
    EXPECT_EQ(data->tradeAccountInfo()->tradeAccount(), TradePeers::kHsyAccount);
    // Saved for the next login, with its channel.
    const auto saved = WTUserManagement::tradeLoginAccounts(TradePeers::kHsyBroker);
    ASSERT_FALSE(saved.empty());
    EXPECT_EQ(saved.front()->YunLoginType(), 1);
    // The quote token is fetched after the binding.
    EXPECT_TRUE(settled([&] { return !trade().hsyLoginPublicKey().empty(); }));
  }
}

// A platform login bound on the login page stays for minutes: past the trade heartbeats (40 s),
// the progress displays' time-outs (7 s) and the automatic login's guard, nothing logs it out or
// moves it to the trade protocol; a transfer after that goes to the platform and nothing to the
// trade protocol.
TEST_F(QVPlatformTest, APlatformLoginHoldsForMinutesAndItsTransferGoesToThePlatform) {
  data->setYunLoginType(1);
  trade().setHsyTargetcompid(TradePeers::kHsyTargetCompId);
  fnd::UserDefaults::standard().setString(TradePeers::kHsyBroker, "CurrentSecurityName");
  auto login = std::dynamic_pointer_cast<WTTradeLoginController>(YRKTradePages::make(YRKTradePages::kLogin));
  ASSERT_TRUE(login);
  login->SetCompanyName(TradePeers::kHsyBroker);
  show(login);
  ASSERT_TRUE(settled([&] { return login->loginView() && login->loginView()->tradeAccountField() && !busy(); }));
  login->loginView()->tradeAccountField()->textField()->setText(TradePeers::kHsyAccount);
  login->loginView()->passwordField()->setText("444444");
  ASSERT_TRUE(driver.tap(*login->loginView()->loginButton()));
  auto menu = std::shared_ptr<WTMenuViewController>();
  ASSERT_TRUE(settled([&] { return (menu = topAs<WTMenuViewController>()) != nullptr && !busy(); })) << topName();
  const size_t logins = peers.hsyLogins();
  auto held = [&] {
    auto account = data->tradeAccountInfo();
    return trade().loginStatus() == 2 && data->YunLoginType() == 1 && account && account->YunLoginType() == 1 &&
           account->tradeAccount() == TradePeers::kHsyAccount;
  };
  for (int minute = 1; minute <= 3; ++minute) {
    pass(60, 1);
    EXPECT_TRUE(held()) << "after " << minute << " min: status " << int(trade().loginStatus()) << ", channel "
                        << data->YunLoginType() << ", account " << (data->tradeAccountInfo() != nullptr);
  }
  EXPECT_EQ(peers.hsyLogins(), logins);
  EXPECT_EQ(topAs<WTMenuViewController>(), menu);

  const size_t toProtocol = peers.gateway().receivedCount(11122) + peers.gateway().receivedCount(11130);
  const size_t transfers = peers.platformCalls("banktransfer");
  menu->buttonAction(4);
  pass(1);
  auto transferMenu = topAs<WTTransferMenuController>();
  ASSERT_TRUE(transferMenu);
  auto in = std::dynamic_pointer_cast<WTBankToSecuritiesController>(transferMenu->shownPage());
  ASSERT_TRUE(in);
  ASSERT_TRUE(settled([&] { return !in->bankNameField()->textField()->text().empty() && !busy(); }));
  in->moneyField()->setText("100");
  in->bankPasswordField()->setText(quillon::tradegateway::TradeGatewayTransfers::kDemoBankPassword);
  in->fundPasswordField()->setText("1");
  driver.tap(*in->transferButton());
  driver.runUntilIdle();
  ASSERT_TRUE(tapIn("提示信息", "确定"));
  EXPECT_TRUE(settled([&] { return alertSays("转账成功，委托编号为") && !busy(); }));
  EXPECT_EQ(peers.platformCalls("banktransfer"), transfers + 1);
  EXPECT_EQ(peers.gateway().receivedCount(11122) + peers.gateway().receivedCount(11130), toProtocol);
  EXPECT_FALSE(alertSays("未登录"));
  EXPECT_TRUE(held());
}

TEST_F(QVPlatformTest, BuyQuotesOverThePlatformConfirmsAndShowsTheContractNumber) {
  auto menu = openMenu();
  driver.tap(*menu->iconButtons().at(0));
  pass(1);
  auto page = topAs<QVEntrustBuyController>();
  ASSERT_TRUE(page) << topName();
  typeCode(*page, "600100");
  ASSERT_TRUE(quoted(*page));
  const auto q = bookQuote("600100");
  ASSERT_TRUE(q);
  EXPECT_EQ(page->HSYStockCode(), "600100.SS");
  EXPECT_EQ(page->stockNameField()->text(), q->name);
  // The platform's prices at the security's decimals: the latest as the price, the limits.
  EXPECT_EQ(page->decimalPoint(), 2);
  EXPECT_EQ(page->priceField()->text(), price(q->last, 2));
  EXPECT_EQ(page->upLimitLabel()->text(), price(q->limitUp, 2));
  EXPECT_EQ(page->downLimitLabel()->text(), price(q->limitDown, 2));
  EXPECT_EQ(page->lastClosePrice(), static_cast<float>(q->prevClose / 100.0));
  // The platform's buyable quantity at that price: whole lots of the money.
  const int64_t lots = 50000000 / q->last / 100 * 100;
  EXPECT_EQ(page->availableAmountField()->text(), "可买" + std::to_string(lots) + "股");
  EXPECT_EQ(page->availableAmount(), lots);
  EXPECT_EQ(peers.gateway().receivedCount(11102), 0u);

  page->amountField()->setText("100");
  driver.tap(*page->submitBtn());
  driver.runUntilIdle();
  auto confirm = panel("买入确认");
  ASSERT_TRUE(confirm);
  EXPECT_NE(confirm->message().find("股票名称：" + q->name + "\n委托数量：100\n"), std::string::npos);
  ASSERT_TRUE(confirmOrder("买入确认"));
  const auto held = book();
  ASSERT_EQ(held.orders.size(), 1u);
  const auto& placed = held.orders[0];
  EXPECT_EQ(placed.side, 0);
  EXPECT_EQ(placed.quantity, 100);
  EXPECT_EQ(placed.shareholder, "A136001360");
  EXPECT_TRUE(alertSays("委托请求提交成功。合同号为：" + placed.entrustNumber));
  EXPECT_EQ(page->stockCodeField()->text(), "");
  EXPECT_EQ(page->HSYStockCode(), "");
  ASSERT_TRUE(tapIn("提示信息", "确认"));
  EXPECT_EQ(top(), page);
  // The positions under the form are the platform's, largest market value first.
  ASSERT_TRUE(settled([&] { return page->stockGridView()->datas().count() == 2 && !busy(); }));
  const fnd::Value& rows = page->stockGridView()->datas();
  EXPECT_GE(std::stod(rows.at(0).stringFor("market_value")), std::stod(rows.at(1).stringFor("market_value")));
  // A row's tap quotes its code.
  page->accordionViewDoWithNoExpandAtCellIndexPathModelIndexPath(
      *page->stockGridView(), *std::make_shared<YRKLTSportsLotteryAccordionCell>(ui::TableViewCellStyle::Default, "x"),
      {0, 0}, {0, 0});
  EXPECT_EQ(page->stockCodeField()->text(), rows.at(0).stringFor("stock_code"));
  EXPECT_TRUE(quoted(*page));
}

// An order's refusal keeps the form and says the platform's text; a reply that is no object
// leaves the outcome unknown; an expired token asks for a new login and ends the trade login.
TEST_F(QVPlatformTest, RefusedUnreadableAndExpiredOrders) {
  struct Case {
    const char* what;
    std::function<void()> before;
    const char* amount;
    std::string says;
    bool loggedOut;
  };
  const Case cases[] = {
      {"a quantity of odd shares", [] {}, "150", "委托数量必须为100股的整数倍", false},
      {"a reply that is no object", [&] { peers.setPlatformFault(TradePeers::PlatformFault::NotObject); }, "100",
       WTEntrustPages::unknownOutcomeText("应答无法识别"), false},
      {"an expired token", [&] { peers.expirePlatformTokens(); }, "100",
       std::string(TradePeers::kTokenExpiredText) + "请重新登录。", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    peers.setPlatformFault(TradePeers::PlatformFault::None);
    ASSERT_TRUE(logInPlatform());
    auto page = openPage<QVEntrustBuyController>("QVEntrustBuyController", fnd::Value::dictionary({{"stockCode", "600100"}}));
    ASSERT_TRUE(page);
    ASSERT_TRUE(quoted(*page));
    c.before();
    const size_t orders = book().orders.size();
    page->amountField()->setText(c.amount);
    driver.tap(*page->submitBtn());
    driver.runUntilIdle();
    ASSERT_TRUE(confirmOrder("买入确认"));
    EXPECT_TRUE(alertSays(c.says)) << (alertTexts().empty() ? "" : alertTexts().front());
    EXPECT_EQ(book().orders.size(), orders);
    // Nothing typed is lost.
    EXPECT_EQ(page->stockCodeField()->text(), "600100");
    EXPECT_EQ(page->amountField()->text(), c.amount);
    if (c.loggedOut) {
      pass(1);
      EXPECT_NE(trade().loginStatus(), 2);
    }
    tapIn("提示信息", "确定");
    peers.setPlatformFault(TradePeers::PlatformFault::None);
    resetTradeState();
  }
}

// The positions page over the platform: the capital by currency, the positions by market value
// with the renminbi profit their sum; "卖出" on a row opens the sell page with its sellable quantity.
TEST_F(QVPlatformTest, PositionsShowThePlatformsCapitalAndSellFromARow) {
  auto menu = openMenu();
  driver.tap(*menu->iconButtons().at(3));
  pass(1);
  auto page = topAs<QVHoldStockViewController>();
  ASSERT_TRUE(page) << topName();
  ASSERT_TRUE(settled([&] { return page->stockGridView()->datas().count() == 2 && !busy(); }));
  EXPECT_TRUE(page->capitalDict().hasKey(fnd::Value("0")));
  EXPECT_EQ(page->holdInfoView()->pageLabels(0).assets->text(), page->capitalDict()["0"].stringFor("asset_balance"));
  EXPECT_EQ(page->holdInfoView()->pageLabels(0).profit->text(),
            QVHoldStockViewController::platformProfitText(page->stockGridView()->datas()));
  EXPECT_EQ(peers.gateway().receivedCount(11104), 0u);
  fnd::Value row;
  for (const fnd::Value& r : page->stockGridView()->datas().items())
    if (r.stringFor("stock_code") == "600100") row = r;
  ASSERT_TRUE(row.isDictionary());
  page->positionActionData(WTPositionActionDelegate::kSell, row);
  pass(1);
  auto sell = topAs<QVEntrustSellController>();
  ASSERT_TRUE(sell) << topName();
  ASSERT_TRUE(quoted(*sell));
  EXPECT_EQ(sell->stockCodeField()->text(), "600100");
  EXPECT_EQ(sell->availableAmountField()->text(), "可卖1000股");
  sell->amountField()->setText("100");
  driver.tap(*sell->submitBtn());
  driver.runUntilIdle();
  ASSERT_TRUE(confirmOrder("卖出确认"));
  ASSERT_EQ(book().orders.size(), 1u);
  EXPECT_EQ(book().orders[0].side, 1);
  EXPECT_TRUE(alertSays("委托请求提交成功。合同号为：" + book().orders[0].entrustNumber));
}

// A resting buy listed with the platform's status text, cancelled after the confirmation.
TEST_F(QVPlatformTest, CancellationListsAndCancelsOverThePlatform) {
  auto page = restingBuyListed();
  ASSERT_TRUE(page);
  const std::string number = book().orders[0].entrustNumber;
  const fnd::Value order = page->stockGridView()->datas().at(0);
  EXPECT_EQ(order.stringFor("entrust_no"), number);
  EXPECT_EQ(order.stringFor("entrust_status"), "2");
  page->positionAction(order);
  driver.runUntilIdle();
  ASSERT_TRUE(tapIn(QVWithdranalsViewController::kDetailTitle, "撤单"));
  ASSERT_TRUE(settled([&] { return alertSays("撤单成功，委托编号为" + number) && !busy(); }));
  EXPECT_EQ(book().orders[0].state, quillon::tradegateway::BookOrder::Cancelled);
  // Closing the result lists again: nothing left to cancel.
  ASSERT_TRUE(tapIn("提示信息", "确定"));
  EXPECT_TRUE(settled([&] { return page->stockGridView()->datas().count() == 0 && !busy(); }));
}

// A failure that carries no text of the platform (an answer without a body, one that is no
// object) is still told: the listing keeps its rows and says it failed; a cancellation is of
// unknown outcome and goes out only once.
TEST_F(QVPlatformTest, CancellationFailuresWithoutATextAreTold) {
  auto page = restingBuyListed();
  ASSERT_TRUE(page);
  const fnd::Value order = page->stockGridView()->datas().at(0);

  for (const auto fault : {TradePeers::PlatformFault::NoBody, TradePeers::PlatformFault::NotObject}) {
    SCOPED_TRACE(static_cast<int>(fault));
    peers.setPlatformFault(fault);
    page->RefreshAction();
    ASSERT_TRUE(settled([&] { return panel("提示信息") && !busy(); }));
    EXPECT_TRUE(alertSays(QVWithdranalsViewController::kListFailedText)) << ::testing::PrintToString(alertTexts());
    EXPECT_EQ(page->stockGridView()->datas().count(), 1u);
    ASSERT_TRUE(tapIn("提示信息", "确定"));

    const size_t sent = peers.platformCalls("withdraw_enter");
    ASSERT_TRUE(driver.tap(*ui::test::findAll(*page->stockGridView(), ui::test::Query::withIdentifier("QVWithdrawButton")).at(0)));
    driver.runUntilIdle();
    ASSERT_TRUE(tapIn(QVWithdranalsViewController::kDetailTitle, "撤单"));
    ASSERT_TRUE(settled([&] { return panel("提示信息") && !busy(); }));
    EXPECT_TRUE(alertSays(QVWithdranalsViewController::unknownOutcomeText("应答无法识别")))
        << ::testing::PrintToString(alertTexts());
    const size_t lists = peers.platformCalls("entrust_qry");
    ASSERT_TRUE(tapIn("提示信息", "确定"));
    pass(20);
    EXPECT_EQ(peers.platformCalls("withdraw_enter"), sent + 1);
    EXPECT_EQ(peers.platformCalls("entrust_qry"), lists);
  }
  peers.setPlatformFault(TradePeers::PlatformFault::None);
  EXPECT_EQ(book().orders[0].state, quillon::tradegateway::BookOrder::Resting);
  EXPECT_EQ(order.stringFor("entrust_no"), book().orders[0].entrustNumber);
}

// The password change over the platform: a wrong old password is the platform's to refuse; a
// right one changes it (the next binding takes the new one) and ends the trade login.
TEST_F(QVPlatformTest, PasswordChangeOverThePlatform) {
  ASSERT_TRUE(logInPlatform());
  auto page = openPage<QVChangeAccountPass>("QVChangeAccountPass");
  ASSERT_TRUE(page);
  auto change = [&](const std::string& from, const std::string& to) {
    page->tx1()->setText(from);
    page->tx2()->setText(to);
    page->tx3()->setText(to);
    driver.tap(*page->submitButton());
    return settled([&] { return !alertTexts().empty() && !busy(); });
  };
  ASSERT_TRUE(change("999999", "555555"));
  EXPECT_TRUE(alertSays("原交易密码错误"));
  EXPECT_EQ(trade().loginStatus(), 2);
  tapIn("提示信息", "确定");
  ASSERT_TRUE(change("444444", "555555"));
  EXPECT_TRUE(alertSays("修改成功！"));
  EXPECT_EQ(page->tx1()->text(), "");
  peers.setHsyPassword("444444");
}

// A change whose answer cannot be read (no body, a reply that is no object) may or may not have
// been made: the page says so instead of going quiet, and the login and the old password stay.
TEST_F(QVPlatformTest, AnUnreadablePasswordAnswerSaysTheOutcomeIsUnknown) {
  ASSERT_TRUE(logInPlatform());
  auto page = openPage<QVChangeAccountPass>("QVChangeAccountPass");
  ASSERT_TRUE(page);
  for (const auto fault : {TradePeers::PlatformFault::NoBody, TradePeers::PlatformFault::NotObject}) {
    SCOPED_TRACE(int(fault));
    peers.setPlatformFault(fault);
    page->tx1()->setText("444444");
    page->tx2()->setText("555555");
    page->tx3()->setText("555555");
    driver.tap(*page->submitButton());
    ASSERT_TRUE(settled([&] { return !alertTexts().empty() && !busy(); }));
    EXPECT_TRUE(alertSays(QVChangeAccountPass::kUnknownOutcomeText)) << alertTexts().front();
    EXPECT_EQ(page->tx1()->text() + page->tx2()->text() + page->tx3()->text(), "");
    EXPECT_EQ(trade().loginStatus(), 2);
    ASSERT_TRUE(tapIn("提示信息", "确定"));
    EXPECT_EQ(top(), page);
  }
  peers.setPlatformFault(TradePeers::PlatformFault::None);
}

// "查询" over the platform: today's orders with the platform's status, earlier deals by the
// default week and a wider range, the allotment numbers in the grid with their numbers; the
// delivery orders have no platform call and say so.
TEST_F(QVPlatformTest, QueriesListTodaysAndEarlierDaysOverThePlatform) {
  auto menu = openMenu();
  ASSERT_TRUE(menu);
  const auto q = bookQuote("600100");
  ASSERT_TRUE(q);
  const auto model = peers.gateway().model();
  const auto* account = model.account(TradePeers::kHsyAccount);
  ASSERT_TRUE(account);
  // A buy resting at the day's limit-down price, in the book of the account's Shanghai holder.
  std::string holder;
  for (const auto& h : account->shareholders)
    if (h.market == "3") holder = h.account;
  const auto placed = peers.gateway().book().answer(
      11116, {{"1036", "600100"}, {"1026", "0"}, {"1041", price(q->limitDown, 2)}, {"1040", "100"}, {"1019", holder},
              {"1021", "3"}, {"1396", "0"}, {"1515", "1"}},
      *account);
  std::string said;
  for (const auto& [tag, value] : placed) said += tag + "=" + value + " ";
  ASSERT_EQ(book().orders.size(), 1u) << said;
  driver.tap(*menu->iconButtons()[4]);
  pass(1);
  auto search = topAs<QVSearchMenuController>();
  ASSERT_TRUE(search);
  auto open = [&](const char* row) {
    auto label = ui::test::find(*search->menuTableView(), ui::test::Query::withText(row));
    EXPECT_TRUE(label && driver.tap(*label)) << row;
    pass(1);
  };
  auto back = [&] {
    shell->nav->popViewController(false);
    pass(1);
  };

  open("当日委托");
  auto today = topAs<QVTodayDealSearchController>();
  ASSERT_TRUE(today);
  ASSERT_TRUE(settled([&] { return peers.platformCalls("entrust_qry") == 1 && !busy(); }));
  ASSERT_TRUE(settled([&] { return today->positionListView()->datas().count() == 1; }))
      << today->positionListView()->datas().count() << " rows after " << peers.platformCalls("entrust_qry") << " asks";
  auto cells = ui::test::findAll(*today->positionListView(), ui::test::Query::ofClass("WTEntrustCellView"));
  ASSERT_EQ(cells.size(), 1u);
  EXPECT_TRUE(ui::test::find(*cells[0], ui::test::Query::withText("已报"))) << "the platform's status 2";
  EXPECT_EQ(peers.gateway().receivedCount(11134), 0u);
  back();

  // The platform gives no server date: the ranges are picked around the exchange's day.
  auto shown = [](int days) {
    const std::string d = quillon::tradegateway::TradeGatewayBook::dateOf(kAt + days * 86400);
    return d.substr(0, 4) + "-" + d.substr(4, 2) + "-" + d.substr(6, 2);
  };
  auto pick = [&](QVStockListDateController& page, int from, const char* function) {
    const size_t asked = peers.platformCalls(function);
    page.selectDate(QVStockListDateController::kBeginDate);
    page.getSelectedDate(*page.datePicker(), shown(from));
    page.selectDate(QVStockListDateController::kEndDate);
    page.getSelectedDate(*page.datePicker(), shown(0));
    driver.tap(*page.queryButton());
    return settled([&] { return peers.platformCalls(function) == asked + 1 && !busy(); });
  };
  open("历史成交");
  auto deals = topAs<QVStockListDateController>();
  ASSERT_TRUE(deals);
  ASSERT_TRUE(settled([&] { return peers.platformCalls("businesshis_qry") >= 1 && !busy(); }));
  // The week holds the deal of three days back; fewer than 15 end the list.
  ASSERT_TRUE(pick(*deals, -6, "businesshis_qry"));
  EXPECT_EQ(deals->listView()->datas().count(), 1u);
  EXPECT_EQ(deals->page(), 1);
  ASSERT_TRUE(pick(*deals, -50, "businesshis_qry"));
  EXPECT_EQ(deals->listView()->datas().count(), 3u);
  EXPECT_EQ(deals->positionStr(), deals->listView()->datas().at(2).stringFor("position_str"));
  back();

  open("配号");
  auto numbers = topAs<QVStockListDateController>();
  ASSERT_TRUE(numbers && numbers->usesGrid());
  ASSERT_TRUE(settled([&] { return peers.platformCalls("matchinfo_qry") >= 1 && !busy(); }));
  ASSERT_TRUE(pick(*numbers, -6, "matchinfo_qry"));
  ASSERT_TRUE(numbers->stockGridView());
  ASSERT_EQ(numbers->stockGridView()->responseData().count(), 1u);
  const fnd::Value allotment = numbers->stockGridView()->responseData().at(0);
  EXPECT_EQ(allotment.stringFor("1057"), "100023451");
  EXPECT_EQ(allotment.stringFor("1058"), "4");
  // The platform names no allotment date and no security name.
  EXPECT_EQ(allotment.stringFor("1045"), "");
  EXPECT_EQ(allotment.stringFor("1036").size(), 6u);
  back();

  open("交割单");
  ASSERT_TRUE(settled([&] { return alertSays(QVStockListDateController::kUnsupportedText); }));
  EXPECT_EQ(peers.gateway().receivedCount(11152), 0u);
  tapIn("提示信息", "确定");
}

// "银证转账" over the platform: the first linked bank named with its currency, the transfer in
// with the bank password sealed under the session key, booked once; a wrong password under the
// form; the bank's balance; the money out with the fund password up to the transferable money;
// the records of both.
TEST_F(QVPlatformTest, BankTransfersBothWaysTheBalanceAndTheRecordsOverThePlatform) {
  auto menu = openMenu();
  ASSERT_TRUE(menu);
  auto in = openBankToSecurities(*menu);
  ASSERT_TRUE(in);
  auto transfers = topAs<WTTransferMenuController>();
  ASSERT_TRUE(settled([&] { return !in->bankNameField()->textField()->text().empty() && !busy(); }));
  EXPECT_EQ(in->bankNameField()->textField()->text(), "工商银行(人民币)");
  EXPECT_EQ(peers.gateway().receivedCount(11130), 0u);
  auto bankCents = [&] {
    for (const auto& b : peers.gateway().transfers().banks(TradePeers::kHsyAccount))
      if (b.code == "1001") return b.balanceCents;
    return int64_t(-1);
  };
  const int64_t bank = bankCents(), money = book().moneyCents;
  auto send = [&](WTTransferFormPage& page, const char* amount, const char* bankPassword, const char* fundPassword) {
    page.moneyField()->setText(amount);
    page.bankPasswordField()->setText(bankPassword);
    page.fundPasswordField()->setText(fundPassword);
    driver.tap(*page.transferButton());
    driver.runUntilIdle();
    const size_t before = peers.platformCalls("banktransfer");
    EXPECT_TRUE(tapIn("提示信息", "确定"));
    return settled([&] { return peers.platformCalls("banktransfer") == before + 1 && !busy(); });
  };
  ASSERT_TRUE(send(*in, "1000.00", quillon::tradegateway::TradeGatewayTransfers::kDemoBankPassword, "1"));
  ASSERT_TRUE(settled([&] { return alertSays("转账成功，委托编号为"); }));
  EXPECT_EQ(bankCents(), bank - 100000);
  EXPECT_EQ(book().moneyCents, money + 100000);
  ASSERT_TRUE(tapIn("提示信息", "返回"));
  ASSERT_TRUE(send(*in, "10", "999999", "1"));
  EXPECT_TRUE(settled([&] { return in->transferResultLab()->text() == "银行密码错误"; }));
  EXPECT_EQ(bankCents(), bank - 100000);

  in->searchBankPasswordField()->setText(quillon::tradegateway::TradeGatewayTransfers::kDemoBankPassword);
  in->searchFundPasswordField()->setText("1");
  driver.tap(*in->searchButton());
  driver.runUntilIdle();
  ASSERT_TRUE(tapIn("提示信息", "确定"));
  ASSERT_TRUE(settled([&] { return !in->bankBalanceLab()->text().empty() && !busy(); }));
  EXPECT_EQ(in->bankBalanceLab()->text(), "银行资金： 49000.00");

  ASSERT_TRUE(driver.tap(*transfers->topChoiceView()->buttons()[1]));
  pass(1);
  auto out = std::dynamic_pointer_cast<WTSecuritiesToBankController>(transfers->shownPage());
  ASSERT_TRUE(out);
  ASSERT_TRUE(settled([&] { return !out->availableField()->text().empty() && !busy(); }));
  EXPECT_EQ(out->availableField()->text(), "501000.00");
  ASSERT_TRUE(send(*out, "2500.50", "1", "444444"));
  ASSERT_TRUE(settled([&] { return alertSays("转账成功，委托编号为"); }));
  EXPECT_EQ(book().moneyCents, money + 100000 - 250050);
  ASSERT_TRUE(tapIn("提示信息", "返回"));
  EXPECT_EQ(peers.gateway().transfers().transfers(TradePeers::kHsyAccount).size(), 2u);
  // The transferable money is asked again after the answer.
  ASSERT_TRUE(settled([&] { return out->availableField()->text() == "498499.50" && !busy(); }))
      << out->availableField()->text();
  // A wrong fund password: the platform's refusal in the red line, no alert.
  ASSERT_TRUE(send(*out, "10", "1", "000000"));
  EXPECT_TRUE(settled([&] { return out->transferResultLab()->text() == "资金密码错误"; }));
  EXPECT_FALSE(panel("提示信息"));
  EXPECT_EQ(book().moneyCents, money + 100000 - 250050);

  ASSERT_TRUE(driver.tap(*transfers->topChoiceView()->buttons()[2]));
  pass(1);
  auto records = std::dynamic_pointer_cast<WTTransferSearchController>(transfers->shownPage());
  ASSERT_TRUE(records);
  ASSERT_TRUE(settled([&] { return records->listView()->datas().count() == 2 && !busy(); }));
  auto rows = ui::test::findAll(*records->listView(), ui::test::Query::ofClass("BankTransferCellView"));
  ASSERT_EQ(rows.size(), 2u);
  auto first = std::dynamic_pointer_cast<BankTransferCellView>(rows[0]);
  EXPECT_EQ(first->typeLabel->text(), "银行转证券");
  EXPECT_EQ(first->amountLabel->text(), "1000.00");
  EXPECT_EQ(first->statusLabel->text(), "已成");
  EXPECT_EQ(peers.gateway().receivedCount(11124), 0u);

  // An answer that says nothing: the outcome is unknown, the records are pointed to, and the
  // transfer is not sent again.
  ASSERT_TRUE(driver.tap(*transfers->topChoiceView()->buttons()[0]));
  pass(1);
  in = std::dynamic_pointer_cast<WTBankToSecuritiesController>(transfers->shownPage());
  ASSERT_TRUE(in);
  ASSERT_TRUE(settled([&] { return !in->bankNameField()->textField()->text().empty() && !busy(); }));
  peers.setPlatformFault(TradePeers::PlatformFault::NoBody);
  const size_t transfersSent = peers.platformCalls("banktransfer");
  ASSERT_TRUE(send(*in, "10", quillon::tradegateway::TradeGatewayTransfers::kDemoBankPassword, "1"));
  EXPECT_TRUE(settled([&] { return alertSays(WTTransferFormPage::unknownOutcomeText("未收到应答")); }));
  pass(20);
  EXPECT_EQ(peers.platformCalls("banktransfer"), transfersSent + 1);
  peers.setPlatformFault(TradePeers::PlatformFault::None);
}

// The platform's replies look different from the trade protocol's: the buy form quoted by the
// platform (no shareholder account), the positions with the platform's capital (the renminbi
// profit the positions' sum, the other currencies' profit empty).
TEST_F(QVPlatformTest, Goldens) {
  auto& themes = YRKUIThemeManger::sharedYRKUIThemeManger();
  const ScopedThemeRestore keptTheme;
  const auto goldens = quillon::test::sourceFolderOf(__FILE__) / "testdata";
  auto menu = openMenu();
  ASSERT_TRUE(settled([&] { return menu->totalAssetsLab()->text() != "--" && !busy(); }));
  for (const auto& [theme, themeName] : {std::pair<uint64_t, std::string>{1, "light"}, {0, "dark"}}) {
    themes.changeThemeWithIndex(theme);
    driver.tap(*menu->iconButtons().at(0));
    pass(1);
    auto buy = topAs<QVEntrustBuyController>();
    ASSERT_TRUE(buy);
    typeCode(*buy, "600100");
    ASSERT_TRUE(quoted(*buy));
    ASSERT_TRUE(settled([&] { return buy->stockGridView()->datas().count() == 2 && !busy(); }));
    buy->amountField()->setText("200");
    buy->setRMBContent();
    pass(1);
    EXPECT_TRUE(gfx::test::matchesGolden(ui::renderScreen(1), goldens / ("QVPlatformBuy_" + themeName + ".png"), 8, 0.01))
        << themeName;
    shell->nav->popToRootViewController(false);
    driver.runUntilIdle();
    driver.tap(*menu->iconButtons().at(3));
    pass(1);
    auto hold = topAs<QVHoldStockViewController>();
    ASSERT_TRUE(hold);
    ASSERT_TRUE(settled([&] { return hold->stockGridView()->datas().count() == 2 && !busy(); }));
    pass(1);
    EXPECT_TRUE(
        gfx::test::matchesGolden(ui::renderScreen(1), goldens / ("QVPlatformPositions_" + themeName + ".png"), 8, 0.01))
        << themeName;
    shell->nav->popToRootViewController(false);
    driver.runUntilIdle();
  }
}

}  // namespace QVPlatformChannel_test
}  // namespace yrk::trade_test
