// The trade orders manager on the loopback trade gateway, whose book trades on the simulated
// exchange at a fixed time: limits and largest quantities from the book, a buy and a sell
// confirmed and placed with their contract numbers, the suitability warning answered both ways,
// and where cancel-and-query and the trade tab lead.

#include <gtest/gtest.h>

#include "SimExchange.h"
#include "TradeGateway.h"
#include "UIKit/TabBarController.h"
#include "WTStockListPages.h"
#include "YRKTradeOrdersManager.h"
#include "testing/TradeTabTestSupport.h"

namespace yrk::trade_test {
namespace TradeOrdersManager_test {

using quillon::peers::SimExchange;
using quillon::peers::TradePeers;

// The tests drive the orders manager as a user would and compare the panels, the requests and the
// book with values worked out from the same simulated exchange. This one instant is both the
// gateway's clock, set in SetUp, and the time bookQuote asks for, so expected prices and limits
// match the replies. If either side used another time, the two could see different quotes.
const int64_t kAt = SimExchange::beijingTime(2025, 3, 5, 10, 30);

// The trade shell with a tab bar controller whose tab switches it records.
class TabShell : public TradeShell {
 public:
  // Code that starts from the shell's root reaches this tab bar controller, so the last test can
  // choose which tab counts as selected.
  std::shared_ptr<ui::ViewController> rootViewController() const override { return tabs; }
  // Recording leaves the selected index of `tabs` as it was, so a test that needs the trade tab
  // selected has to set it on `tabs` itself.
  void switchTabBarViewCtrlWithIndex(int64_t index) override { switches.push_back(index); }
  std::shared_ptr<ui::TabBarController> tabs = std::make_shared<ui::TabBarController>();
  std::vector<int64_t> switches;
};

// Adds the simulated exchange, the recording shell and panel helpers to the login, window and
// driver of TradeTabTest. A typical test logs in, calls the manager, answers panels through tapIn,
// waits with until for the gateway's reply and then reads what the gateway received.
class TradeOrdersManagerTest : public TradeTabTest {
 protected:
  void SetUp() override {
    TradeTabTest::SetUp();
    peers.setExchange(exchange, [] { return kAt; });
    YRKProjectContext::sharedInstance().setShell(tabShell);
  }
  void TearDown() override {
    // The window registry is shared by the whole process, and panel() looks only at windows that
    // are not hidden. Hiding all but the test window keeps an alert left open here from being
    // found by the next test.
    for (const auto& w : ui::WindowRegistry::shared().windows())
      if (w != window) w->setHidden(true);
    tabShell->nav.reset();
    TradeTabTest::TearDown();
  }
  // Finds a showing alert by its exact title, so "提示" does not match "提示信息". A panel without a
  // window, or in a hidden one, counts as gone; with no match the result is null, which tests also
  // use to show that no panel came up.
  std::shared_ptr<ui::AlertPanelView> panel(const std::string& title) const {
    for (const auto& view : ui::test::findAll(ui::test::Query::ofClass("AlertPanelView")))
      if (auto p = std::dynamic_pointer_cast<ui::AlertPanelView>(view); p && p->title() == title && p->window() &&
                                                                       !p->window()->isHidden())
        return p;
    return nullptr;
  }
  // False when the panel or the button is missing, the tap fails or the driver does not become
  // idle. On success the effects of the tap that need no further waiting have run; a gateway reply
  // still has to be awaited with until.
  bool tapIn(const std::string& title, const std::string& button) {
    auto p = panel(title);
    auto target = p ? ui::test::find(*p, ui::test::Query::withText(button)) : nullptr;
    return target && driver.tap(*target) && driver.runUntilIdle();
  }
  // Each matching check overwrites the one before, so the last order request in the list remains;
  // with no order sent the text is empty and every find in it fails.
  std::string lastOrderBody() {
    std::string body;
    for (const auto& c : peers.gateway().checks())
      if (c.function == 11116) body = c.actual;
    return body;
  }
  void expectChecksPass() {
    for (const auto& c : peers.gateway().checks()) EXPECT_TRUE(c.ok()) << c.function << ": " << c.problem << "\n" << c.actual;
  }
  std::optional<quillon::tradegateway::BookQuote> bookQuote(const std::string& code) const {
    return TradePeers::bookQuote(*exchange, code, kAt);
  }
  // Turns hundredths into the text the manager takes, for example 1234 into "12.34" and 5 into
  // "0.05". The same text is expected again in the confirmation message.
  static std::string price(int64_t value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", double(value) / 100.0);
    return text;
  }

  std::shared_ptr<SimExchange> exchange = std::make_shared<SimExchange>();
  std::shared_ptr<TabShell> tabShell = std::make_shared<TabShell>();
};

TEST_F(TradeOrdersManagerTest, LimitsAndLargestQuantitiesComeFromTheBook) {
  ASSERT_TRUE(logIn());
  auto manager = std::make_shared<YRKTradeOrdersManager>("SH600100");
  EXPECT_EQ(manager->accountType(), "3");
  EXPECT_EQ(manager->shareholderAccount().value_or(""), "A123456789");
  const auto q = bookQuote("600100");
  ASSERT_TRUE(q);

  std::string high, low;
  // Starts at -1 because 0 is a possible answer: the waits below end on any reply, zero included,
  // and not before one has come.
  int64_t buy = -1, sell = -1;
  // One after the other: requests posted together may reach the connection out of the order of
  // their sequence numbers, which the gateway's check reports.
  manager->queryLimitPrice("SH600100", [&](const std::string& h, const std::string& l) { high = h; low = l; });
  ASSERT_TRUE(until([&] { return !high.empty(); }));
  manager->queryBuyAmount("SH600100", price(q->last), [&](int64_t a) { buy = a; });
  ASSERT_TRUE(until([&] { return buy >= 0; }));
  manager->querySellAmount("SH600100", [&](int64_t a) { sell = a; });
  ASSERT_TRUE(until([&] { return sell >= 0; }));
  EXPECT_FLOAT_EQ(std::stof(high), float(q->limitUp) / 100);
  EXPECT_FLOAT_EQ(std::stof(low), float(q->limitDown) / 100);
  const int64_t money = peers.gateway().book().account("880001").moneyCents;
  // Integer division drops the part lot. With money 1000000 and a last price of 1050, a lot costs
  // 105000, nine lots fit, and the quantity is 900.
  EXPECT_EQ(buy, money / (q->last * 100) * 100) << "whole lots the money pays for";
  EXPECT_EQ(sell, peers.gateway().book().account("880001").positions.at("600100").available);
  // The codes went without their market prefix, each request as the gateway renders it.
  expectChecksPass();
  // One request for each query: neither the login nor building the manager sent any of these
  // functions, and nothing was asked twice.
  EXPECT_EQ(peers.gateway().receivedCount(11102), 1u);
  EXPECT_EQ(peers.gateway().receivedCount(11110), 1u);
  EXPECT_EQ(peers.gateway().receivedCount(11146), 1u);
}

TEST_F(TradeOrdersManagerTest, ABuyIsConfirmedPlacedAndShowsItsContractNumber) {
  ASSERT_TRUE(logIn());
  auto manager = std::make_shared<YRKTradeOrdersManager>("SH600100");
  const std::string p = price(bookQuote("600100")->last);
  int placed = 0;
  // A counter rather than a flag, so that a callback run twice would fail the wait for exactly 1.
  manager->entrustBuy("SH600100", p, "100", [&] { ++placed; });
  driver.runUntilIdle();
  auto confirm = panel("委托确认");
  ASSERT_TRUE(confirm);
  // The line for the stock name carries the bare code here, as the manager was given only
  // "SH600100" and drops the market prefix.
  EXPECT_EQ(confirm->message(), "股东账号：A123456789\n股票名称：600100\n委托数量：100\n委托价格：" + p + "\n是否交易？");
  EXPECT_EQ(peers.gateway().receivedCount(11116), 0u) << "nothing goes before the confirmation";
  ASSERT_TRUE(tapIn("委托确认", "确定"));
  ASSERT_TRUE(until([&] { return placed == 1; }));
  driver.runUntilIdle();
  auto done = panel("提示信息");
  ASSERT_TRUE(done);
  const auto orders = peers.gateway().book().account("880001").orders;
  ASSERT_EQ(orders.size(), 1u);
  EXPECT_EQ(done->message(), "委托请求提交成功。合同号为：" + orders[0].entrustNumber);
  EXPECT_TRUE(ui::test::find(*done, ui::test::Query::withText("确认")));
  // The literals are split after each \x01 because a hex escape takes in all hex digits that
  // follow; joined, the field number after it would become part of the escape.
  EXPECT_NE(lastOrderBody().find("1026=0\x01" "1021=3\x01" "1019=A123456789\x01" "1003=3\x01" "1036=600100\x01"),
            std::string::npos)
      << lastOrderBody();
  // An unforced order carries 1396=1 and 1515=0; the forced ones in the next two tests carry the
  // reverse.
  EXPECT_NE(lastOrderBody().find("1396=1\x01" "1515=0"), std::string::npos);
  expectChecksPass();
}

TEST_F(TradeOrdersManagerTest, ASuitabilityWarningIsSentAgainForcedOnlyAfterConfirming) {
  ASSERT_TRUE(logIn());
  auto manager = std::make_shared<YRKTradeOrdersManager>("SZ300400");
  const std::string p = price(bookQuote("300400")->last);
  int placed = 0;
  // "返回" goes first and must leave no order behind, so the single order counted at the end can
  // only come from the "确定" round.
  for (const char* answer : {"返回", "确定"}) {
    const size_t before = peers.gateway().receivedCount(11116);
    manager->entrustBuy("SZ300400", p, "100", [&] { ++placed; });
    driver.runUntilIdle();
    ASSERT_TRUE(tapIn("委托确认", "确定"));
    ASSERT_TRUE(until([&] { return panel("提示信息") != nullptr; }));
    EXPECT_EQ(panel("提示信息")->message(), quillon::tradegateway::TradeGatewayBook::kSuitabilityMessage);
    ASSERT_TRUE(tapIn("提示信息", answer));
    if (std::string(answer) == "返回") {
      // An absent request cannot be waited for, so this gives an unwanted resend the chance to
      // arrive before the count is read.
      pass(2);
      EXPECT_EQ(peers.gateway().receivedCount(11116), before + 1) << "no second send";
      EXPECT_EQ(placed, 0);
    } else {
      ASSERT_TRUE(until([&] { return placed == 1; }));
      // The first round ends with one request, so this one starts at 1 and ends at 3: the order
      // that drew the warning and its forced repeat.
      EXPECT_EQ(peers.gateway().receivedCount(11116), before + 2);
      EXPECT_NE(lastOrderBody().find("1396=0\x01" "1515=1"), std::string::npos) << "forced";
      EXPECT_NE(lastOrderBody().find("1019=0123456789\x01"), std::string::npos) << "the Shenzhen account";
    }
  }
  EXPECT_EQ(peers.gateway().book().account("880001").orders.size(), 1u);
}

TEST_F(TradeOrdersManagerTest, ASellIsPlacedForcedAndAnOrderWithoutAnAccountStopsBeforeSending) {
  ASSERT_TRUE(logIn());
  auto manager = std::make_shared<YRKTradeOrdersManager>("SH600100");
  int placed = 0;
  manager->entrustSell("SH600100", price(bookQuote("600100")->last), "100", [&] { ++placed; });
  driver.runUntilIdle();
  ASSERT_TRUE(tapIn("委托确认", "确定"));
  ASSERT_TRUE(until([&] { return placed == 1; }));
  driver.runUntilIdle();
  ASSERT_TRUE(panel("提示信息"));
  EXPECT_TRUE(ui::test::find(*panel("提示信息"), ui::test::Query::withText("返回")));
  EXPECT_NE(lastOrderBody().find("1026=1\x01"), std::string::npos);
  // Unlike a buy, a sell is forced in its first request, with no warning answered before it.
  EXPECT_NE(lastOrderBody().find("1396=0\x01" "1515=1"), std::string::npos);
  // The refusal below uses the same panel title. Were this panel left open, the next wait would
  // end at once on the old one.
  ASSERT_TRUE(tapIn("提示信息", "返回"));

  // A broker's refusal shows its text.
  manager->entrustSell("SH600100", price(bookQuote("600100")->last), "999900", [&] { ++placed; });
  driver.runUntilIdle();
  ASSERT_TRUE(tapIn("委托确认", "确定"));
  ASSERT_TRUE(until([&] { return panel("提示信息") != nullptr; }));
  EXPECT_EQ(placed, 1);
  ASSERT_TRUE(tapIn("提示信息", "确定"));

  auto hk = std::make_shared<YRKTradeOrdersManager>("HK00700");
  // Two sells have already been sent, so the Hong Kong order is checked against this count and not
  // against zero.
  const size_t sent = peers.gateway().receivedCount(11116);
  hk->entrustBuy("HK00700", "300.00", "100", [&] { ++placed; });
  driver.runUntilIdle();
  ASSERT_TRUE(panel("提示"));
  EXPECT_EQ(panel("提示")->message(), "无匹配的股东账号");
  EXPECT_FALSE(panel("委托确认"));
  EXPECT_EQ(peers.gateway().receivedCount(11116), sent);
}

TEST_F(TradeOrdersManagerTest, CancelAndQueryLeadToTheCancellationListOrTheTradeTab) {
  // Not logged in: the trade tab, marked as a quick trade.
  tabShell->nav = std::make_shared<ui::NavigationController>(CMViewController::create<CMViewController>());
  ui::setRootViewController(*window, tabShell->nav);
  // Cleared first, so that finding it set afterwards proves goRevokeTrade did it.
  data->setIsFromQuickTrade_AStock(false);
  YRKTradeOrdersManager::goRevokeTrade();
  EXPECT_EQ(tabShell->switches, (std::vector<int64_t>{3}));
  EXPECT_TRUE(data->isFromQuickTrade_AStock());
  data->setIsFromQuickTrade_AStock(false);

  ASSERT_TRUE(logIn());
  YRKTradeOrdersManager::goRevokeTrade();
  driver.runUntilIdle();
  auto list = std::dynamic_pointer_cast<WTStockListController>(tabShell->nav->topViewController());
  ASSERT_TRUE(list);
  // List type 2 is what the cancellationList route in TradeOrdersRoutes.cpp sets on the page; the
  // login here is one without a cancellation page of its own.
  EXPECT_EQ(list->listType(), 2);
  EXPECT_TRUE(fnd::UserDefaults::standard().boolForKey("isFromQuickTrade"));
  // The standard defaults outlive the test, so the mark is removed before later steps and tests
  // can read it.
  fnd::UserDefaults::standard().removeObjectForKey("isFromQuickTrade");

  // On the trade tab the trade menu is popped to.
  std::vector<ui::ViewControllerPtr> pages;
  // Five pages make index 3, the trade tab, a valid selection.
  for (int i = 0; i < 5; ++i) pages.push_back(CMViewController::create<CMViewController>());
  tabShell->tabs->setViewControllers(pages);
  tabShell->tabs->setSelectedIndex(3);
  auto menu = fnd::ClassRegistry::shared().createAs<ui::ViewController>("WTCommonMenuController");
  ASSERT_TRUE(menu);
  tabShell->nav = std::make_shared<ui::NavigationController>(CMViewController::create<CMViewController>());
  ui::setRootViewController(*window, tabShell->nav);
  // The stack becomes plain page, menu, plain page. With the menu neither at the root nor on top,
  // popping to the root or not popping at all would fail the check.
  tabShell->nav->pushViewController(menu, false);
  tabShell->nav->pushViewController(CMViewController::create<CMViewController>(), false);
  driver.runUntilIdle();
  YRKTradeOrdersManager::goTradePage();
  driver.advance(1);
  EXPECT_EQ(tabShell->nav->topViewController(), menu);
  // The one entry is the switch recorded before the login.
  EXPECT_EQ(tabShell->switches.size(), 1u) << "no further tab switch";
}

}  // namespace TradeOrdersManager_test
}  // namespace yrk::trade_test
