// The collateral order pages of a margin login on the loopback trade gateway (the credit book
// at the simulated exchange's prices) and the market server (static and dynamic quotes of the
// same exchange): the sixth digit's quote road and its refresh, the default price, the account
// of the market, the position keys, the confirmation and its order, the positions under the
// form, the quick-jump bar and its stack, lost answers, and the goldens.

#include <gtest/gtest.h>

#include "Foundation/NotificationCenter.h"
#include "Graphics/testing/ImageCompare.h"
#include "SimExchange.h"
#include "SimExchangeServer.h"
#include "TestSupport/SourcePath.h"
#include "TradeGateway.h"
#include "UIKit/Render.h"
#include "WTDataHelper.h"
#include "WTMarginAssertController.h"
#include "WTMarginEntrustPages.h"
#include "WTMarginListPages.h"
#include "WTMenuBases.h"
#include "XDropDownPullUpListView.h"
#include "YRKStockPageEntry.h"
#include "YRKUIThemeManger.h"
#include "testing/TradeTabTestSupport.h"
#include "testing/TradeGoldenTestSupport.h"

namespace yrk::trade_test {
namespace WTMarginEntrustPages_test {

using quillon::peers::SimExchange;
using quillon::peers::TradePeers;

// A trading morning of the simulated exchange.
const int64_t kAt = SimExchange::beijingTime(2025, 3, 5, 10, 30);

class MarginEntrustTest : public TradeGoldenTest<TradeTabTest> {
 protected:
  void SetUp() override {
    TradeTabTest::SetUp();
    peers.setExchange(exchange, [] { return kAt; });
    quillon::peers::SimExchangeServer::install(market, exchange, [] { return kAt; });
  }

  // Logged in on the credit account, the margin quick type `quickType`, the page of `className`
  // pushed over a root page.
  template <class Page>
  std::shared_ptr<Page> open(const char* className, int64_t busSellType, const std::string& code = "",
                             int32_t quickType = 1) {
    EXPECT_TRUE(logIn("880001", "111111", 1));
    data->setMarginQuickType(quickType);
    fnd::Value args = fnd::Value::dictionary({{"busSellType", busSellType}});
    if (!code.empty()) args.set("stockCode", code);
    auto page = std::dynamic_pointer_cast<Page>(WTMenuBases::page(className, args));
    EXPECT_TRUE(page);
    show(CMViewController::create<CMViewController>());
    push(page);
    return page;
  }
  void typeCode(WTMarginEntrustBaseController& page, const std::string& code) {
    page.stockCodeField()->setText("");
    ASSERT_TRUE(driver.typeText(*page.stockCodeField(), code));
  }
  bool quoted(WTMarginEntrustBaseController& page) {
    return until([&] { return page.priceData() && !page.availableAmountField()->text().empty() && !busy(); });
  }
  void submit(WTMarginEntrustBaseController& page, const std::string& amount) {
    until([&] { return !busy(); });  // a progress display takes the touches
    page.amountField()->setText(amount);
    driver.tap(*page.submitBtn());
    driver.runUntilIdle();
  }
  // Confirms and waits for the answer of the order (12134, or 12026 for a margin trade).
  bool confirmAndWait(const char* confirmTitle, int function = 12134) {
    const size_t before = peers.gateway().receivedCount(function);
    if (!tapIn(confirmTitle, "确定")) return false;
    return until([&] { return peers.gateway().receivedCount(function) > before && panel("提示信息") && !busy(); }, 40);
  }
  std::optional<quillon::tradegateway::BookQuote> bookQuote(const std::string& code) const {
    return TradePeers::bookQuote(*exchange, code, kAt);
  }
  std::string lastOrderBody() {
    std::string body;
    for (const auto& c : peers.gateway().checks())
      if (c.function == 12134) body = c.actual;
    return body;
  }
  void expectChecksPass() {
    for (const auto& c : peers.gateway().checks()) EXPECT_TRUE(c.ok()) << c.function << ": " << c.problem << "\n" << c.actual;
  }
  quillon::tradegateway::BookAccount creditBook() {
    return peers.gateway().book().account(quillon::tradegateway::TradeGatewayBook::creditKey("880001"));
  }
  bool positionsShown(WTMarginPositionEntrustController& page, size_t count) {
    return until([&] { return page.stockTop10GridView()->responseData().count() == count && !busy(); });
  }
  // A row of a grid tapped as a person taps it (on its second column).
  bool tapGridRow(WTGridView& grid, int64_t row) {
    driver.runUntilIdle();
    auto r = grid.listView()->rowCellAt(row);
    if (!r || r->matrixCells().size() < 2 || !driver.tap(*r->matrixCells()[1])) return false;
    driver.runUntilIdle();
    return true;
  }

  std::shared_ptr<SimExchange> exchange = std::make_shared<SimExchange>();
};

std::string price(int64_t value, int decimals) { return WTDataHelper::formatNumberWithDigit(value / 100.0, decimals); }

TEST_F(MarginEntrustTest, TheSixthDigitQuotesRefreshesInFrontAndTheCollateralBuyPlacesItsOrder) {
  auto page = open<WTMarginEntrustBuyController>("WTMarginEntrustBuyController", 0);
  EXPECT_EQ(page->title(), "买入");
  EXPECT_EQ(page->segmentedControl()->selectedIndex(), 0);
  typeCode(*page, "60010");
  EXPECT_EQ(peers.gateway().receivedCount(11102), 0u);
  ASSERT_TRUE(driver.typeText(*page->stockCodeField(), "0"));
  EXPECT_FALSE(page->stockCodeField()->isEditing());
  ASSERT_TRUE(quoted(*page));
  EXPECT_EQ(peers.gateway().receivedCount(11102), 1u);
  EXPECT_GE(market.receivedCount(2939), 1u);
  EXPECT_GE(market.receivedCount(2940), 1u);

  const auto q = bookQuote("600100");
  ASSERT_TRUE(q);
  EXPECT_EQ(page->stockNameField()->text(), q->name);
  EXPECT_EQ(page->priceField()->text(), price(q->asks[0].first, 2));
  EXPECT_EQ(page->upLimitLabel()->text(), price(q->limitUp, 2));
  EXPECT_EQ(page->downLimitLabel()->text(), price(q->limitDown, 2));
  EXPECT_EQ(page->decimalPoint(), 2);
  // The five levels from the market's dynamic quote: "卖1" (row 4) is the best ask, "买1" the best bid.
  EXPECT_EQ(page->entrustPriceView()->priceLabels()[4]->text(), price(q->asks[0].first, 2));
  EXPECT_EQ(page->entrustPriceView()->priceLabels()[5]->text(), price(q->bids[0].first, 2));
  // The Shanghai account and the whole lots the credit account's money buys.
  EXPECT_EQ(page->accountField()->selectedRow(), 0);
  const int64_t lot = q->asks[0].first * 100;
  const int64_t most = 30000000 / lot * 100;
  EXPECT_EQ(page->availableAmountField()->text(), "可买" + std::to_string(most) + "股");
  EXPECT_EQ(page->availableAmount(), most);
  // "半仓" is half of the maximum cut to whole hundreds.
  page->YRKKeyPadViewPosition(*page->keyPad(), 0.5);
  EXPECT_EQ(page->amountField()->text(), std::to_string(most / 2 / 100 * 100));

  // The five levels every 5 seconds while in front only.
  // Each refresh's request may still be on its way to the market server after its five seconds
  // (and two equal requests waiting together go out once): wait for each there with the clock
  // standing, so that none is left in flight when the next is due or the page is covered.
  const size_t first = market.receivedCount(2940);
  for (size_t refresh = 1; refresh <= 2; ++refresh) {
    pass(5.1);
    EXPECT_TRUE(fnd::RunLoop::main().runUntil([&] { return market.receivedCount(2940) >= first + refresh; }, 30));
  }
  EXPECT_EQ(market.receivedCount(2940), first + 2);
  push(CMViewController::create<CMViewController>());
  const size_t covered = market.receivedCount(2940);
  pass(11);
  EXPECT_EQ(market.receivedCount(2940), covered);
  shell->nav->popViewController(false);
  driver.runUntilIdle();

  submit(*page, "100");
  auto confirm = panel("买入确认");
  ASSERT_TRUE(confirm);
  EXPECT_EQ(confirm->message(), "股东账号：A123456789\n股票名称：" + q->name + "\n委托数量：100\n委托价格：" +
                                    page->priceField()->text() + "\n是否交易？");
  ASSERT_TRUE(confirmAndWait("买入确认"));
  EXPECT_TRUE(alertSays("委托请求提交成功。合同号为：2025"));
  EXPECT_EQ(page->stockCodeField()->text(), "");
  EXPECT_NE(lastOrderBody().find("1026=0\x01" "1021=3\x01" "1019=A123456789\x01" "1003=3\x01" "1036=600100\x01"),
            std::string::npos);
  EXPECT_NE(lastOrderBody().find("1029=1\x01" "1040=100\x01" "1396=1\x01" "1515=0\x01"), std::string::npos);
  ASSERT_EQ(creditBook().orders.size(), 1u);
  EXPECT_TRUE(peers.gateway().book().account("880001").orders.empty());
  expectChecksPass();
  // "确认" closes it and the positions come again.
  const size_t lists = peers.gateway().receivedCount(12130);
  ASSERT_TRUE(tapIn("提示信息", "确认"));
  ASSERT_TRUE(until([&] { return peers.gateway().receivedCount(12130) > lists && !busy(); }));
  EXPECT_EQ(page->stockTop10GridView()->responseData().count(), 3u);
}

TEST_F(MarginEntrustTest, CodeInputCutsClearsAndTheFormCheckGoesInOrder) {
  auto page = open<WTMarginEntrustBuyController>("WTMarginEntrustBuyController", 0);
  // Seven characters pasted: cut to six, nothing asked; six typed: the quote.
  page->stockCodeField()->becomeFirstResponder();
  page->stockCodeField()->setText("6001000");
  fnd::NotificationCenter::defaultCenter().post("UITextFieldTextDidChangeNotification", page->stockCodeField());
  EXPECT_EQ(page->stockCodeField()->text(), "600100");
  EXPECT_EQ(peers.gateway().receivedCount(11102), 0u);
  typeCode(*page, "600100");
  ASSERT_TRUE(quoted(*page));
  const size_t quotes = peers.gateway().receivedCount(11102);
  page->amountField()->setText("1000");
  page->priceField()->setText("10.5");
  page->setRMBContent();
  EXPECT_EQ(page->RMBLabel()->text(), "￥10500.000");
  // A digit deleted: the form empties but the code stays.
  page->stockCodeField()->becomeFirstResponder();
  page->stockCodeField()->setText("60010");
  fnd::NotificationCenter::defaultCenter().post("UITextFieldTextDidChangeNotification", page->stockCodeField());
  EXPECT_EQ(page->stockCodeField()->text(), "60010");
  for (const auto& label : {page->stockNameField(), page->availableAmountField(), page->RMBLabel()})
    EXPECT_EQ(label->text(), "");
  EXPECT_EQ(page->priceField()->text(), "");
  EXPECT_EQ(page->upLimitLabel()->text(), "--");
  EXPECT_EQ(page->entrustPriceView()->priceLabels()[4]->text(), "");
  EXPECT_EQ(page->availableAmount(), 0);
  EXPECT_EQ(peers.gateway().receivedCount(11102), quotes);
  // A limit still "--" leaves the price alone.
  page->priceClick(*page->upLimitButton());
  EXPECT_EQ(page->priceField()->text(), "");

  struct Case {
    const char* code;
    const char* price;
    const char* amount;
    const char* message;
  };
  const Case cases[] = {{"", "10.5", "100", "请输入股票代码"},
                        {"60010", "", "100", "请输入委托价格"},
                        {"60010", "10.5", "", "请输入数量"},
                        {"60010", "10.5", "100", "股票代码必须为完整6位"}};
  for (const Case& c : cases) {
    page->stockCodeField()->setText(c.code);
    page->priceField()->setText(c.price);
    page->amountField()->setText(c.amount);
    EXPECT_FALSE(page->checkIsValid());
    EXPECT_TRUE(alertSays(c.message)) << c.message;
    EXPECT_TRUE(tapIn("提示信息", "确定"));
  }
}

TEST_F(MarginEntrustTest, TheSellPageTakesAPositionsAccountAndSendsTheForcedFlag) {
  auto page = open<WTMarginEntrustSellController>("WTMarginEntrustSellController", 1);
  EXPECT_EQ(page->title(), "卖出");
  ASSERT_TRUE(positionsShown(*page, 3));
  // By market value, largest first; the suspended one without a market value kept last.
  const fnd::Value& rows = page->stockTop10GridView()->responseData();
  EXPECT_EQ(rows[0].stringFor("1036"), "600100");
  EXPECT_EQ(rows[2].stringFor("1036"), "600999");
  EXPECT_FALSE(rows[2].hasKey(fnd::Value("1065")));

  // A tapped position replaces what was typed: 000100, a Shenzhen holding, with its account.
  typeCode(*page, "600100");
  ASSERT_TRUE(quoted(*page));
  page->amountField()->setText("300");
  const size_t quotes = peers.gateway().receivedCount(11102);
  ASSERT_TRUE(tapGridRow(*page->stockTop10GridView(), 1));
  EXPECT_EQ(page->amountField()->text(), "");
  EXPECT_EQ(page->sellShareholderAccount(), "0123456789");
  ASSERT_TRUE(until([&] { return page->stockNameField()->text() == bookQuote("000100")->name; }));
  ASSERT_TRUE(quoted(*page));
  EXPECT_EQ(peers.gateway().receivedCount(11102), quotes + 1);
  EXPECT_EQ(page->stockCodeField()->text(), "000100");
  EXPECT_EQ(page->accountField()->selectedRow(), 1);
  EXPECT_EQ(page->availableAmountField()->text(), "可卖800股");
  EXPECT_EQ(page->priceField()->text(), price(bookQuote("000100")->bids[0].first, 2));

  submit(*page, "900");
  auto confirm = panel("卖出确认");
  ASSERT_TRUE(confirm);
  EXPECT_NE(confirm->message().find("卖出数量大于最大可卖,交易可能不会成功!\n是否交易？"), std::string::npos);
  tapIn("卖出确认", "取消");
  EXPECT_EQ(peers.gateway().receivedCount(12134), 0u);

  submit(*page, "800");
  ASSERT_TRUE(confirmAndWait("卖出确认"));
  EXPECT_TRUE(alertSays("合同号为"));
  EXPECT_NE(lastOrderBody().find("1026=1\x01" "1021=2\x01" "1019=0123456789\x01"), std::string::npos);
  EXPECT_NE(lastOrderBody().find("1396=0\x01" "1515=1\x01"), std::string::npos);
  EXPECT_EQ(creditBook().orders.size(), 1u);
  expectChecksPass();
  // "返回" closes it and the positions come again.
  const size_t lists = peers.gateway().receivedCount(12130);
  ASSERT_TRUE(tapIn("提示信息", "返回"));
  EXPECT_TRUE(until([&] { return peers.gateway().receivedCount(12130) > lists && !busy(); }));
}

// The credit login names a second Shanghai account, the main one, that holds nothing: a tapped
// position sells from the account holding it, not from the market's main account.
TEST_F(MarginEntrustTest, ATappedPositionSellsFromItsOwnAccountBesideTheMarketsMainOne) {
  peers.gateway().updateModel([](quillon::tradegateway::TradeGatewayModel& m) {
    for (auto& a : m.accounts)
      if (a.account == "880001") {
        for (auto& s : a.shareholders)
          if (s.account == "A123456789") s.masterFlag = "0";
        a.shareholders.insert(a.shareholders.begin(), {"A100000001", "张三", "3", "1"});
      }
  });
  auto page = open<WTMarginEntrustSellController>("WTMarginEntrustSellController", 1);
  ASSERT_TRUE(positionsShown(*page, 3));
  ASSERT_EQ(page->accountField()->listData().size(), 4u);
  // A code typed takes the main account, which holds none of it.
  typeCode(*page, "600100");
  ASSERT_TRUE(quoted(*page));
  EXPECT_EQ(page->accountField()->selectedRow(), 0);
  EXPECT_EQ(page->availableAmountField()->text(), "可卖-股");
  EXPECT_EQ(page->availableAmount(), 0);

  ASSERT_EQ(page->stockTop10GridView()->responseData()[0].stringFor("1036"), "600100");
  ASSERT_TRUE(tapGridRow(*page->stockTop10GridView(), 0));
  ASSERT_TRUE(quoted(*page));
  EXPECT_EQ(page->accountField()->selectedRow(), 1);
  EXPECT_EQ(page->availableAmountField()->text(), "可卖1250股");
  submit(*page, "100");
  ASSERT_TRUE(confirmAndWait("卖出确认"));
  EXPECT_TRUE(alertSays("合同号为"));
  EXPECT_NE(lastOrderBody().find("1021=3\x01" "1019=A123456789\x01"), std::string::npos);
  expectChecksPass();
}

// The maximum quantity is asked only of a whole code with a price, once the quote gave the
// market's account type; a code without holdings may sell "-" and warns of any quantity.
TEST_F(MarginEntrustTest, TheMaximumQuantityWaitsForAWholeQuotedFormAndShowsDashWithoutHoldings) {
  auto page = open<WTLeveragedBuyController>("WTLeveragedBuyController", 2, "", 2);
  // Before any quote: an account, a code and a price but no account type.
  page->accountField()->setSelectedRow(0);
  ASSERT_FALSE(page->accountField()->textField()->text().empty());
  page->stockCodeField()->setText("600100");
  page->priceField()->setText("8.70");
  ASSERT_TRUE(page->accountType().empty());
  const size_t before = peers.gateway().receivedCount(12124);
  page->requestAvailableAmount();
  typeCode(*page, "600100");
  ASSERT_TRUE(quoted(*page));
  ASSERT_TRUE(until([&] { return peers.gateway().receivedCount(12124) == before + 1; }));
  const std::string price = page->priceField()->text();
  struct Case {
    const char* code;
    const char* price;
  };
  for (const Case& c : {Case{"60010", price.c_str()}, Case{"6001000", price.c_str()}, Case{"600100", ""}}) {
    page->stockCodeField()->setText(c.code);
    page->priceField()->setText(c.price);
    page->requestAvailableAmount();
  }
  // A whole form asks; being the first to come, it shows nothing sent before it.
  page->stockCodeField()->setText("600100");
  page->priceField()->setText(price);
  page->requestAvailableAmount();
  ASSERT_TRUE(until([&] { return peers.gateway().receivedCount(12124) == before + 2 && !busy(); }));
  pass(1);
  EXPECT_EQ(peers.gateway().receivedCount(12124), before + 2);
  const std::string whole = "\x01" "1021=3\x01" "1019=A123456789\x01" "1036=600100\x01" "1041=" + price +
                            "\x01" "1028=0\x01" "1026=1\x01";
  for (const auto& c : peers.gateway().checks())
    if (c.function == 12124) {
      EXPECT_NE(c.actual.find(whole), std::string::npos) << c.actual;
    }
  shell->nav->popViewController(false);
  driver.runUntilIdle();

  // 600200 is not held on credit: nothing to sell, and any quantity is over the maximum.
  data->setMarginQuickType(1);
  auto sell = std::dynamic_pointer_cast<WTMarginEntrustSellController>(WTMenuBases::page(
      "WTMarginEntrustSellController", fnd::Value::dictionary({{"busSellType", 1}, {"stockCode", "600200"}})));
  ASSERT_TRUE(sell);
  push(sell);
  ASSERT_TRUE(quoted(*sell));
  EXPECT_EQ(sell->availableAmountField()->text(), "可卖-股");
  EXPECT_EQ(sell->availableAmount(), 0);
  submit(*sell, "100");
  ASSERT_TRUE(panel("卖出确认"));
  EXPECT_NE(panel("卖出确认")->message().find("卖出数量大于最大可卖,交易可能不会成功!\n是否交易？"), std::string::npos);
  tapIn("卖出确认", "取消");
}

// A financing target tapped in its list opens the financing buy on its code, quoted once: a
// later appearance asks no quote again. A price handed over wins over the best offer, once.
TEST_F(MarginEntrustTest, ATargetTappedInItsListIsQuotedOnceAndAHandedPriceWinsOnce) {
  ASSERT_TRUE(logIn("880001", "111111", 1));
  data->setMarginQuickType(2);
  show(CMViewController::create<CMViewController>());
  auto targets = std::dynamic_pointer_cast<WTMarginTargetListViewController>(WTMenuBases::page(
      "WTMarginTargetListViewController", fnd::Value::dictionary({{"listType", int64_t(1119)}})));
  ASSERT_TRUE(targets);
  push(targets);
  ASSERT_TRUE(until([&] { return targets->stockGridView()->responseData().count() > 0 && !busy(); }));
  const std::string code = targets->stockGridView()->responseData()[0].stringFor("1036");
  const auto q = bookQuote(code);
  ASSERT_TRUE(q);
  const size_t quotes = peers.gateway().receivedCount(11102);
  data->setTradePrice("8.50");
  ASSERT_TRUE(tapGridRow(*targets->stockGridView(), 0));
  auto buy = topAs<WTLeveragedBuyController>();
  ASSERT_TRUE(buy);
  EXPECT_EQ(buy->busSellType(), 2);
  ASSERT_TRUE(quoted(*buy));
  EXPECT_EQ(buy->stockCodeField()->text(), code);
  EXPECT_EQ(buy->externalStockCode(), "");
  EXPECT_EQ(buy->priceField()->text(), "8.50");
  EXPECT_EQ(data->tradePrice(), "");
  EXPECT_EQ(peers.gateway().receivedCount(11102), quotes + 1);

  // Covered and shown again: the positions come again, the quote does not.
  const size_t positions = peers.gateway().receivedCount(12130);
  push(CMViewController::create<CMViewController>());
  shell->nav->popViewController(false);
  driver.runUntilIdle();
  ASSERT_TRUE(until([&] { return peers.gateway().receivedCount(12130) > positions && !busy(); }));
  EXPECT_EQ(peers.gateway().receivedCount(11102), quotes + 1);

  // The code typed again: the best offer, the handed price being spent.
  typeCode(*buy, code.substr(0, 5));
  ASSERT_TRUE(driver.typeText(*buy->stockCodeField(), code.substr(5)));
  ASSERT_TRUE(until([&] { return !buy->priceField()->text().empty() && !busy(); }));
  EXPECT_EQ(buy->priceField()->text(), price(q->asks[0].first, 2));
}

// An automatic re-login while a collateral form shows empties it but the code, quotes that code
// again and lists the positions again.
TEST_F(MarginEntrustTest, AnAutomaticReloginEmptiesTheFormButTheCodeAndAsksAgain) {
  auto page = open<WTMarginEntrustBuyController>("WTMarginEntrustBuyController", 0, "600100");
  ASSERT_TRUE(quoted(*page));
  ASSERT_TRUE(positionsShown(*page, 3));
  page->amountField()->setText("300");
  const size_t quotes = peers.gateway().receivedCount(11102), positions = peers.gateway().receivedCount(12130);
  trade().setLoginStatus(0);
  fnd::NotificationCenter::defaultCenter().post(kNetChangedTradeAutoLoginNotification);
  ASSERT_TRUE(until([&] {
    return trade().loginStatus() == 2 && peers.gateway().receivedCount(11102) > quotes &&
           peers.gateway().receivedCount(12130) > positions && !busy();
  }));
  EXPECT_EQ(page->stockCodeField()->text(), "600100");
  EXPECT_EQ(page->amountField()->text(), "");
  ASSERT_TRUE(quoted(*page));
  EXPECT_EQ(page->priceField()->text(), price(bookQuote("600100")->asks[0].first, 2));
  EXPECT_TRUE(positionsShown(*page, 3));
}

TEST_F(MarginEntrustTest, ARefusedOrLostOrderKeepsTheFormAndALostOneIsUnknownAndNotSentAgain) {
  auto page = open<WTMarginEntrustBuyController>("WTMarginEntrustBuyController", 0, "600100");
  ASSERT_TRUE(quoted(*page));
  page->priceField()->setText("10.001");
  submit(*page, "100");
  ASSERT_TRUE(confirmAndWait("买入确认"));
  EXPECT_TRUE(alertSays("委托价格不正确"));
  EXPECT_EQ(page->amountField()->text(), "100");
  tapIn("提示信息", "确定");

  page->priceField()->setText(price(bookQuote("600100")->asks[0].first, 2));
  peers.gateway().setCloseAfterTaking(12134);
  submit(*page, "100");
  ASSERT_TRUE(tapIn("买入确认", "确定"));
  ASSERT_TRUE(until([&] { return alertSays("委托结果未知"); }, 40)) << ::testing::PrintToString(alertTexts());
  EXPECT_TRUE(alertSays("“撤单”"));
  EXPECT_FALSE(alertSays("合同号为"));
  EXPECT_EQ(page->stockCodeField()->text(), "600100");
  EXPECT_EQ(creditBook().orders.size(), 1u);
  passUntil([&] { return trade().isConnectedTradeServer(); }, 20);
  pass(12);
  EXPECT_EQ(peers.gateway().receivedCount(12134), 2u);
  EXPECT_EQ(creditBook().orders.size(), 1u);
}

TEST_F(MarginEntrustTest, TheQuickJumpBarOpensSiblingsAndKeepsOneMarginPageOnTheStack) {
  auto buy = open<WTMarginEntrustBuyController>("WTMarginEntrustBuyController", 0);
  auto tapSegment = [&](int64_t tag) {
    ASSERT_TRUE(until([&] { return !busy(); }));  // the positions' progress display takes the touches
    auto bar = std::dynamic_pointer_cast<WTCommonQuickJumpViewController>(top())->segmentedControl();
    auto button = bar->buttonWithTag(tag);
    ASSERT_TRUE(button);
    driver.tap(*button);
    driver.runUntilIdle();
  };
  // The marked segment opens nothing.
  tapSegment(0);
  EXPECT_EQ(top(), buy);
  tapSegment(1);
  auto sell = topAs<WTMarginEntrustSellController>();
  ASSERT_TRUE(sell) << topName() << " " << shell->nav->viewControllers().size();
  EXPECT_EQ(sell->busSellType(), 1);
  tapSegment(4);
  ASSERT_TRUE(topAs<WTComplexMenuController>());
  // From the query menu itself its segment opens nothing.
  tapSegment(4);
  ASSERT_TRUE(topAs<WTComplexMenuController>());
  // Back to buying: the margin pages below the shown one are gone, the root page stays.
  tapSegment(0);
  ASSERT_TRUE(topAs<WTMarginEntrustBuyController>());
  const auto stack = shell->nav->viewControllers();
  ASSERT_EQ(stack.size(), 2u);
  EXPECT_FALSE(WTCommonQuickJumpViewController::isFamilyPage(*stack[0]));
  tapSegment(3);
  EXPECT_EQ(topName(), "WTMarginAssertController");
}

TEST_F(MarginEntrustTest, FinancingBuyAndShortSaleTradeOnTheQuotaAndTheLendableSecurities) {
  // A code handed over by a target list is quoted at the appearance.
  auto buy = open<WTLeveragedBuyController>("WTLeveragedBuyController", 2, "", 2);
  EXPECT_EQ(buy->title(), "融资买入");
  EXPECT_EQ(buy->submitBtn()->currentTitle(), "买入");
  EXPECT_EQ(buy->segmentedControl()->selectedIndex(), 0);
  buy->setExternalStockCode("600100");
  buy->viewWillAppear(false);
  ASSERT_TRUE(quoted(*buy));
  EXPECT_EQ(buy->externalStockCode(), "");
  const auto q = bookQuote("600100");
  const int64_t financed = 20000000 / (q->asks[0].first * 100) * 100;
  EXPECT_EQ(buy->availableAmountField()->text(), "可融" + std::to_string(financed) + "股");
  submit(*buy, "200");
  ASSERT_TRUE(panel("买入确认"));
  ASSERT_TRUE(confirmAndWait("买入确认", 12026));
  EXPECT_TRUE(alertSays("合同号为"));
  EXPECT_EQ(buy->stockCodeField()->text(), "");
  std::string body;
  for (const auto& c : peers.gateway().checks())
    if (c.function == 12026) body = c.actual;
  EXPECT_NE(body.find("1026=1\x01" "1021=3\x01" "1019=A123456789\x01" "1036=600100\x01"), std::string::npos);
  EXPECT_NE(body.find("1028=0\x01" "1040=200\x01" "1558=0\x01" "1221=\x01" "1515=\x01"), std::string::npos);
  ASSERT_TRUE(tapIn("提示信息", "确认"));
  shell->nav->popViewController(false);
  driver.runUntilIdle();

  data->setMarginQuickType(3);
  auto sell = std::dynamic_pointer_cast<WTLeveragedSellController>(
      WTMenuBases::page("WTLeveragedSellController", fnd::Value::dictionary({{"busSellType", 3}, {"stockCode", "600100"}})));
  ASSERT_TRUE(sell);
  push(sell);
  ASSERT_TRUE(quoted(*sell));
  EXPECT_EQ(sell->availableAmountField()->text(), "可卖3000股");
  // The short sale starts from the best offer too.
  EXPECT_EQ(sell->priceField()->text(), price(q->asks[0].first, 2));
  submit(*sell, "3100");
  ASSERT_TRUE(panel("卖出确认"));
  EXPECT_NE(panel("卖出确认")->message().find("卖出数量大于最大可卖"), std::string::npos);
  ASSERT_TRUE(confirmAndWait("卖出确认", 12026));
  EXPECT_TRUE(alertSays("可融券数量不足"));
  EXPECT_EQ(sell->amountField()->text(), "3100");  // a refused order keeps the form
  tapIn("提示信息", "确定");
  submit(*sell, "1000");
  ASSERT_TRUE(confirmAndWait("卖出确认", 12026));
  EXPECT_TRUE(alertSays("合同号为"));
  const auto book = creditBook();
  ASSERT_EQ(book.orders.size(), 2u);
  EXPECT_EQ(book.orders[1].marginKind, 2);
  EXPECT_EQ(book.lendable.at("600100"), 2000);
  expectChecksPass();
}

TEST_F(MarginEntrustTest, RepaymentByTradeShowsTheDebtAndWarnsOfNothing) {
  auto page = open<WTSellStockPayMoneyController>("WTSellStockPayMoneyController", 4, "600100", 4);
  EXPECT_EQ(page->title(), "卖券还款");
  EXPECT_EQ(page->segmentedControl()->selectedIndex(), 1);
  ASSERT_TRUE(quoted(*page));
  EXPECT_EQ(page->availableAmountField()->text(), "可卖1250股");
  EXPECT_EQ(page->downLimitTitle()->text(), "需还");
  EXPECT_EQ(page->downLimitLabel()->text(), "0.00");
  EXPECT_TRUE(page->upLimitLabel()->isHidden());
  EXPECT_TRUE(page->downLimitButton()->isHidden());
  // The sale that repays starts from the best bid.
  EXPECT_EQ(page->priceField()->text(), price(bookQuote("600100")->bids[0].first, 2));

  submit(*page, "2000");
  ASSERT_TRUE(panel("卖出确认"));
  EXPECT_EQ(panel("卖出确认")->message().find("交易可能不会成功"), std::string::npos);
  ASSERT_TRUE(confirmAndWait("卖出确认", 12026));
  EXPECT_TRUE(alertSays("可用股份不足"));
  tapIn("提示信息", "确定");
  submit(*page, "1000");
  ASSERT_TRUE(confirmAndWait("卖出确认", 12026));
  EXPECT_TRUE(alertSays("合同号为"));
  ASSERT_TRUE(tapIn("提示信息", "返回"));
  std::string body;
  for (const auto& c : peers.gateway().checks())
    if (c.function == 12026) body = c.actual;
  EXPECT_NE(body.find("1026=3\x01" "1021=3\x01" "1019=A123456789\x01" "1036=600100\x01"), std::string::npos);
  EXPECT_EQ(creditBook().positions.at("600100").available, 250);
  shell->nav->popViewController(false);
  driver.runUntilIdle();

  data->setMarginQuickType(5);
  auto buy = std::dynamic_pointer_cast<WTBuyStockPayStockController>(WTMenuBases::page(
      "WTBuyStockPayStockController", fnd::Value::dictionary({{"busSellType", 5}, {"stockCode", "600100"}})));
  ASSERT_TRUE(buy);
  push(buy);
  ASSERT_TRUE(quoted(*buy));
  EXPECT_EQ(buy->title(), "买券还券");
  EXPECT_EQ(buy->availableAmountField()->text().rfind("可买", 0), 0u);
  EXPECT_EQ(buy->downLimitLabel()->text(), "0");  // nothing of 600100 owed
  expectChecksPass();
}

// The buy that returns borrowed securities, reached from the direct return's bar: its own title,
// the debt row showing "--" until the quantities come (never the limit-down price), the best ask
// as price, and its order of kind "4" with no contract named.
TEST_F(MarginEntrustTest, TheBuyToReturnFormComesFromItsBarAndShowsTheDebtNotTheLimit) {
  ASSERT_TRUE(logIn("880001", "111111", 1));
  data->setMarginQuickType(5);
  show(CMViewController::create<CMViewController>());
  push(WTMenuBases::page("WTHoldStockPayStockController"));
  auto bar = std::dynamic_pointer_cast<WTCommonQuickJumpViewController>(top())->segmentedControl();
  ASSERT_TRUE(bar && bar->buttonWithTag(1));
  driver.tap(*bar->buttonWithTag(1));
  driver.runUntilIdle();
  auto page = topAs<WTBuyStockPayStockController>();
  ASSERT_TRUE(page) << topName();
  EXPECT_EQ(page->busSellType(), 5);
  EXPECT_EQ(page->title(), "买券还券");
  EXPECT_EQ(page->segmentedControl()->selectedIndex(), 1);
  EXPECT_EQ(page->submitBtn()->currentTitle(), "买入");
  EXPECT_EQ(page->amountField()->placeholder(), "买入量");
  EXPECT_EQ(page->downLimitTitle()->text(), "需还");
  EXPECT_TRUE(page->upLimitTitle()->isHidden());
  EXPECT_TRUE(page->upLimitButton()->isHidden());

  peers.gateway().setHoldAnswersOf(12124);
  typeCode(*page, "600100");
  ASSERT_TRUE(until([&] { return page->priceData() && !page->priceField()->text().empty() && !busy(); }));
  ASSERT_TRUE(until([&] { return peers.gateway().receivedCount(12124) > 0; }));
  EXPECT_EQ(page->downLimitLabel()->text(), "--");
  EXPECT_EQ(page->priceField()->text(), price(bookQuote("600100")->asks[0].first, 2));
  peers.gateway().setHoldAnswersOf(0);
  peers.gateway().releaseHeldAnswers();
  ASSERT_TRUE(until([&] { return !page->availableAmountField()->text().empty() && !busy(); }));
  EXPECT_EQ(page->availableAmountField()->text().rfind("可买", 0), 0u);
  EXPECT_EQ(page->downLimitLabel()->text(), "0");

  const std::string shown = page->priceField()->text();
  submit(*page, "100");
  ASSERT_TRUE(confirmAndWait("买入确认", 12026));
  std::string body;
  for (const auto& c : peers.gateway().checks())
    if (c.function == 12026) body = c.actual;
  EXPECT_NE(body.find("1026=4\x01" "1021=3\x01" "1019=A123456789\x01" "1036=600100\x01" "1041=" + shown + "\x01"),
                      std::string::npos)
      << body;
  EXPECT_NE(body.find("1221=\x01"), std::string::npos);
  EXPECT_TRUE(alertSays("合同号为") || alertSays("提示信息")) << "no answer shows";
}

TEST(MarginAssetsRulesTest, TheMinuteChartsMarketPrefix) {
  const std::pair<const char*, const char*> codes[] = {
      {"600000", "SH600000"}, {"000001", "SZ000001"}, {"300400", "SZ300400"}, {"510100", "SH510100"}, {"6", "SH6"}};
  for (const auto& [code, shown] : codes) EXPECT_EQ(WTMarginAssertController::quoteCode(code), shown) << code;
}

TEST_F(MarginEntrustTest, TheCreditAssetsShowEachCurrencyAndAPositionOpensItsSale) {
  auto page = open<WTMarginAssertController>("WTMarginAssertController", -1);
  EXPECT_EQ(page->title(), "持仓");
  EXPECT_EQ(page->segmentedControl()->selectedIndex(), 3);
  ASSERT_TRUE(until([&] { return page->stockTop10GridView()->responseData().count() == 3 && !busy(); }));
  // One record per currency, the renminbi one the book's.
  EXPECT_EQ(page->capitalDict()["0"].stringFor("1078"), "300000.00");
  EXPECT_EQ(page->capitalDict()["1"].stringFor("1078"), "5000.00");
  EXPECT_EQ(page->capitalDict()["2"].stringFor("1078"), "8000.00");
  EXPECT_TRUE(page->operationView()->isHidden());

  page->gridViewDidSelectRowAtIndex(*page->stockTop10GridView(), 1);  // 000100
  EXPECT_FALSE(page->operationView()->isHidden());
  auto sellButton = ui::test::find(*page->operationView(), ui::test::Query::withIdentifier("MarginOperation卖出"));
  ASSERT_TRUE(sellButton);
  page->btnAction(*std::dynamic_pointer_cast<ui::Button>(sellButton));
  driver.runUntilIdle();
  auto sell = topAs<WTMarginEntrustSellController>();
  ASSERT_TRUE(sell);
  EXPECT_EQ(sell->stockCode(), "000100");
  ASSERT_TRUE(quoted(*sell));
  EXPECT_EQ(sell->accountField()->selectedRow(), 1);
  // Leaving the assets page put the bar away.
  EXPECT_TRUE(page->operationView()->isHidden());
}

// The operation bar at 375 points, reached by tapping: it stands under the tapped row (its notch
// over the row's lowest 7 points), its icons beside their titles; a touch outside puts it away;
// its buttons open the margin buy and the stock's minute chart.
TEST_F(MarginEntrustTest, TheOperationBarStandsUnderTheTappedRowAndOpensItsPages) {
  auto page = open<WTMarginAssertController>("WTMarginAssertController", -1);
  auto& grid = *page->stockTop10GridView();
  ASSERT_TRUE(until([&] { return grid.responseData().count() == 3 && !busy(); }));
  auto tapRow = [&](int64_t row) {
    auto cells = grid.listView()->rowCellAt(row);
    EXPECT_TRUE(cells);
    if (cells) {
      EXPECT_TRUE(driver.tap(*cells->matrixCells()[1]));
    }
    driver.runUntilIdle();
  };
  auto rowBottom = [&](int64_t row) {
    auto cells = grid.listView()->rowCellAt(row);
    return cells ? cells->convertRectToView(cells->bounds(), page->view().get()).maxY() : -1.0;
  };
  auto& bar = *page->operationView();
  for (int64_t row : {int64_t(0), int64_t(2)}) {
    SCOPED_TRACE(row);
    tapRow(row);
    EXPECT_EQ(page->selectRow(), row);
    EXPECT_FALSE(bar.isHidden());
    EXPECT_NEAR(bar.frame().y(), rowBottom(row) - 7, 0.5);
    EXPECT_EQ(bar.frame().x(), 8);
    EXPECT_EQ(bar.frame().width(), 375 - 16);
  }
  // The titles sit beside their icons, inside their buttons.
  for (const char* title : {"买入", "卖出", "行情"}) {
    SCOPED_TRACE(title);
    auto button = std::dynamic_pointer_cast<ui::Button>(
        ui::test::find(bar, ui::test::Query::withIdentifier(std::string("MarginOperation") + title)));
    ASSERT_TRUE(button);
    button->layoutIfNeeded();
    auto icon = ui::test::find(*button, ui::test::Query::ofClass("ImageView"));
    ASSERT_TRUE(icon);
    const gfx::Rect text = button->titleLabel()->frame();
    EXPECT_EQ(icon->frame(), (gfx::Rect{25, 13, 20, 20}));
    EXPECT_GE(text.x(), icon->frame().maxX()) << text.x();
    EXPECT_LE(text.maxX(), button->bounds().width());
  }
  // A touch told by "notifyPopViewTouch": inside the bar it stays, outside it goes.
  auto touchAt = [&](gfx::Point inPage) {
    auto touch = std::make_shared<ui::Touch>();
    touch->setWindow(window);
    touch->setWindowLocation(page->view()->convertPointToView(inPage, nullptr));
    auto event = std::make_shared<ui::Event>();
    event->setAllTouches({touch});
    fnd::NotificationCenter::defaultCenter().post(kNotifyPopViewTouch, nullptr,
                                                  fnd::Value::dictionary({{kPopViewTouchKey, fnd::Value(event)}}));
  };
  touchAt({bar.frame().midX(), bar.frame().midY()});
  EXPECT_FALSE(bar.isHidden());
  touchAt({100, 100});
  EXPECT_TRUE(bar.isHidden());
  EXPECT_EQ(bar.frame().y(), WTMarginAssertController::kBarRest);
  EXPECT_EQ(grid.selectedRow(), -1);

  // "行情" opens the stock page on the minute chart of the prefixed code.
  tapRow(0);
  const std::string code = grid.responseData()[0].stringFor("1036");
  auto quoteButton = ui::test::find(bar, ui::test::Query::withIdentifier("MarginOperation行情"));
  ASSERT_TRUE(quoteButton);
  ASSERT_TRUE(driver.tap(*quoteButton));
  pass(1);
  auto chart = topAs<YRKTrendContainerViewControllerStandIn>();
  ASSERT_TRUE(chart);
  EXPECT_EQ(chart->source(), 1);
  EXPECT_EQ(chart->currentCode(), WTMarginAssertController::quoteCode(code));
  const size_t asked = peers.gateway().receivedCount(12130);
  shell->nav->popViewController(false);
  driver.runUntilIdle();
  ASSERT_EQ(top(), page);
  ASSERT_TRUE(until([&] { return peers.gateway().receivedCount(12130) > asked && !busy(); }));

  // "买入" opens the collateral buy on the position's code, with no shareholder account.
  tapRow(0);
  auto buyButton = ui::test::find(bar, ui::test::Query::withIdentifier("MarginOperation买入"));
  ASSERT_TRUE(buyButton);
  ASSERT_TRUE(driver.tap(*buyButton));
  driver.runUntilIdle();
  auto buy = topAs<WTMarginEntrustBuyController>();
  ASSERT_TRUE(buy);
  EXPECT_EQ(buy->busSellType(), 0);
  EXPECT_EQ(buy->stockCode(), code);
  EXPECT_EQ(buy->sellShareholderAccount(), "");
  ASSERT_TRUE(quoted(*buy));
}

// The screen in both themes against the goldens beside this file.
TEST_F(MarginEntrustTest, GoldensOfTheCollateralBuyItsConfirmationTheFinancingBuyAndTheSaleThatRepays) {
  auto& themes = YRKUIThemeManger::sharedYRKUIThemeManger();
  const ScopedThemeRestore keptTheme;
  for (const auto& [theme, themeName] : {std::pair<uint64_t, std::string>{1, "light"}, {0, "dark"}}) {
    themes.changeThemeWithIndex(theme);
    auto buy = open<WTMarginEntrustBuyController>("WTMarginEntrustBuyController", 0, "600100");
    ASSERT_TRUE(quoted(*buy));
    ASSERT_TRUE(positionsShown(*buy, 3));
    buy->amountField()->setText("100");
    buy->setRMBContent();
    checkGolden(__FILE__, "MarginCollateralBuy_" + themeName);
    driver.tap(*buy->submitBtn());
    driver.runUntilIdle();
    ASSERT_TRUE(panel("买入确认"));
    checkGolden(__FILE__, "MarginCollateralBuyConfirmation_" + themeName);
    tapIn("买入确认", "取消");
    shell->nav->popViewController(false);
    driver.runUntilIdle();

    auto assets = open<WTMarginAssertController>("WTMarginAssertController", -1);
    ASSERT_TRUE(until([&] { return assets->stockTop10GridView()->responseData().count() == 3 && !busy(); }));
    checkGolden(__FILE__, "MarginCreditAssets_" + themeName);
    auto cells = assets->stockTop10GridView()->listView()->rowCellAt(0);
    ASSERT_TRUE(cells);
    ASSERT_TRUE(driver.tap(*cells->matrixCells()[1]));
    checkGolden(__FILE__, "MarginCreditAssetsOperationBar_" + themeName);
    shell->nav->popViewController(false);
    driver.runUntilIdle();

    auto financing = open<WTLeveragedBuyController>("WTLeveragedBuyController", 2, "600100", 2);
    ASSERT_TRUE(quoted(*financing));
    ASSERT_TRUE(positionsShown(*financing, 3));
    checkGolden(__FILE__, "MarginFinancingBuy_" + themeName);
    shell->nav->popViewController(false);
    driver.runUntilIdle();

    auto repay = open<WTSellStockPayMoneyController>("WTSellStockPayMoneyController", 4, "600100", 4);
    ASSERT_TRUE(quoted(*repay));
    ASSERT_TRUE(positionsShown(*repay, 3));
    checkGolden(__FILE__, "MarginSellToRepay_" + themeName);
    shell->nav->popViewController(false);
    driver.runUntilIdle();
  }
}

}  // namespace WTMarginEntrustPages_test
}  // namespace yrk::trade_test
