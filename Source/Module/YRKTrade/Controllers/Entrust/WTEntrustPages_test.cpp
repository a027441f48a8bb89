// The buy and sell pages on the loopback trade gateway, whose book trades on the simulated
// exchange at a fixed time: the quote and its refresh, the default price, the account of the
// market, the confirmation, the answers (contract number, suitability warning, refusal, lost
// answer), the positions under the sell form, and the rules behind them as tables.

#include <gtest/gtest.h>

#include "Graphics/testing/ImageCompare.h"
#include "SimExchange.h"
#include "TestSupport/SourcePath.h"
#include "YRKUIThemeManger.h"
#include "TradeGateway.h"
#include "UIKit/Render.h"
#include "WTDataHelper.h"
#include "WTEntrustPages.h"
#include "testing/OfflineBookTestSupport.h"
#include "testing/TradeTabTestSupport.h"
#include "testing/TradeGoldenTestSupport.h"

namespace yrk::trade_test {
namespace WTEntrustPages_test {

using quillon::peers::SimExchange;
using quillon::peers::TradePeers;

// A trading morning of the simulated exchange.
const int64_t kAt = SimExchange::beijingTime(2025, 3, 5, 10, 30);

// Runs the pages against a loopback gateway and works out expected prices from the same exchange
// at the same moment, so the tests compare exact texts without fixing the market's numbers. Most
// steps go through taps and typing, and the gateway's counters and order book show what was really
// sent.
class EntrustPagesTest : public TradeGoldenTest<TradeTabTest> {
 protected:
  void SetUp() override {
    TradeTabTest::SetUp();
    // The clock handed over returns kAt however long a test waits, so a refreshed quote equals the
    // first one and bookQuote stays valid as the expectation.
    peers.setExchange(exchange, [] { return kAt; });
  }

  // Logged in, the page of `className` on screen.
  template <class Page>
  std::shared_ptr<Page> open(const std::string& className, const std::string& code = "") {
    EXPECT_TRUE(logIn());
    auto page = std::dynamic_pointer_cast<Page>(YRKTradePages::make(className));
    EXPECT_TRUE(page);
    // The code is handed over before the push, the way openers do it; an empty one leaves the page
    // as opened without a security.
    if (!code.empty()) page->setStockCode(code);
    // A plain page goes underneath, so that popping the order page has somewhere to return to.
    show(CMViewController::create<CMViewController>());
    push(page);
    return page;
  }
  void typeCode(WTEntrustBaseController& page, const std::string& code) {
    // Emptied first, or the typed digits would be added to the code already there.
    page.stockCodeField()->setText("");
    ASSERT_TRUE(driver.typeText(*page.stockCodeField(), code));
  }
  bool quoted(WTEntrustBaseController& page) {
    // A filled quantity field shows that the whole chain has run: its query is sent only once the
    // form has an account, a full code and a price, so the default price must have been written by
    // then.
    return until([&] { return page.priceData() && !page.availableAmountField()->text().empty(); });
  }
  // Stops at the confirmation dialog, or at the form check's alert; no order goes out from here.
  void submit(WTEntrustBaseController& page, const std::string& amount) {
    page.amountField()->setText(amount);
    driver.tap(*page.submitBtn());
    driver.runUntilIdle();
  }
  // Confirms and waits for the answer's dialog or alert.
  bool confirmAndWait(const char* confirmTitle) {
    // Counted before the tap, so that orders from earlier in the test cannot end the wait.
    // Success, warning and refusal all show under "提示信息", so the helper serves each of them and
    // the caller checks which one came. False also means that the confirmation was not on screen.
    const size_t before = peers.gateway().receivedCount(11116);
    if (!tapIn(confirmTitle, "确定")) return false;
    return until([&] { return peers.gateway().receivedCount(11116) > before && panel("提示信息") && !busy(); }, 40);
  }
  std::optional<quillon::tradegateway::BookQuote> bookQuote(const std::string& code) const {
    return TradePeers::bookQuote(*exchange, code, kAt);
  }
  std::string lastOrderBody() {
    std::string body;
    // Each match overwrites the one before, so the newest order is left; with none received the
    // result is empty.
    for (const auto& c : peers.gateway().checks())
      if (c.function == 11116) body = c.actual;
    return body;
  }
  void expectChecksPass() {
    // The gateway keeps a check for the requests it took; a failed one prints its function, the
    // problem and the body received.
    for (const auto& c : peers.gateway().checks()) EXPECT_TRUE(c.ok()) << c.function << ": " << c.problem << "\n" << c.actual;
  }

  std::shared_ptr<SimExchange> exchange = std::make_shared<SimExchange>();
};

// The exchange counts these prices in hundredths: 1052 with two decimals gives "10.52". A security
// quoted in thousandths needs another divisor.
std::string price(int64_t value, int decimals) { return WTDataHelper::formatNumberWithDigit(value / 100.0, decimals); }

TEST_F(EntrustPagesTest, TheBuyPageQuotesTheCodeRefreshesInFrontAndPlacesTheOrder) {
  auto page = open<WTEntrustBuyController>(std::string(WTEntrustBuyController::staticClassName()));
  EXPECT_EQ(page->title(), "委托买入");
  // Five digits must ask nothing; the sixth, typed below, sets off the quote and ends the editing.
  typeCode(*page, "60010");
  EXPECT_EQ(peers.gateway().receivedCount(11102), 0u);
  ASSERT_TRUE(driver.typeText(*page->stockCodeField(), "0"));
  ASSERT_TRUE(quoted(*page));
  EXPECT_FALSE(page->stockCodeField()->isEditing());

  const auto q = bookQuote("600100");
  ASSERT_TRUE(q);
  EXPECT_EQ(page->stockNameField()->text(), q->name);
  // The default price is the best ask; the panel shows the limits the gateway sent.
  EXPECT_EQ(page->priceField()->text(), price(q->asks[0].first, 2));
  EXPECT_EQ(page->entrustPriceView()->highPriceVal()->text(), price(q->limitUp, 2));
  EXPECT_EQ(page->entrustPriceView()->priceLabels()[5]->text(), price(q->asks[0].first, 2));
  // The Shanghai account of the login (row 0) and the money's whole lots at that price.
  EXPECT_EQ(page->accountField()->selectedRow(), 0);
  // The ask is in hundredths, so times 100 shares it is the price of one lot in hundredths, the
  // unit of the 50000000 below. At an ask of 1052 a lot costs 105200, the money covers 475 whole
  // lots, and the field would show 47500. The integer division drops the part lot.
  const int64_t lot = q->asks[0].first * 100;
  EXPECT_EQ(page->availableAmountField()->text(), std::to_string(50000000 / lot * 100));

  // Every 5 seconds while in front, not once another page covers it.
  const size_t first = peers.gateway().receivedCount(11102);
  // Long enough for the refreshes at 5 and 10 seconds, with a little to spare for the second.
  pass(10.2);
  EXPECT_EQ(peers.gateway().receivedCount(11102), first + 2);
  push(CMViewController::create<CMViewController>());
  // Counted after the push; the 11 seconds that follow would hold two refreshes if the covered
  // page still asked.
  const size_t covered = peers.gateway().receivedCount(11102);
  pass(11);
  EXPECT_EQ(peers.gateway().receivedCount(11102), covered);
  shell->nav->popViewController(false);
  driver.runUntilIdle();

  submit(*page, "100");
  auto confirm = panel("买入确认");
  ASSERT_TRUE(confirm);
  // Compared whole, so a warning line between the price and the question would fail it: the best
  // ask lies within the limits and 100 shares are under the maximum.
  EXPECT_EQ(confirm->message(), "股东账号：A123456789\n股票名称：" + q->name + "\n委托数量：100\n委托价格：" +
                                    page->priceField()->text() + "\n是否交易？");
  ASSERT_TRUE(confirmAndWait("买入确认"));
  EXPECT_TRUE(alertSays("委托请求提交成功。合同号为：2025"));
  // Only a placed order empties the form; the refusal tests below expect the code to stay.
  EXPECT_EQ(page->stockCodeField()->text(), "");
  // The literals are split after each \x01 because a hex escape takes in every hex digit that
  // follows it: written in one piece, "\x011021" would be read as a single overlong escape.
  EXPECT_NE(lastOrderBody().find("1026=0\x01" "1021=3\x01" "1019=A123456789\x01" "1003=3\x01" "1036=600100\x01"),
            std::string::npos);
  EXPECT_NE(lastOrderBody().find("1396=1\x01" "1515=0\x01"), std::string::npos);
  // The gateway's own book is the proof that the order was placed, beyond what the page says about
  // it.
  const auto book = peers.gateway().book().account("880001");
  ASSERT_EQ(book.orders.size(), 1u);
  EXPECT_EQ(book.orders[0].quantity, 100);
  expectChecksPass();
  // "返回" leaves the page.
  ASSERT_TRUE(tapIn("提示信息", "返回"));
  EXPECT_NE(top(), page);
}

TEST_F(EntrustPagesTest, ASuitabilityWarningIsSentAgainForcedOnceOnlyAfterConfirming) {
  auto page = open<WTEntrustBuyController>(std::string(WTEntrustBuyController::staticClassName()), "300400");
  ASSERT_TRUE(quoted(*page));
  // A Shenzhen code: the Shenzhen account.
  EXPECT_EQ(page->accountField()->selectedRow(), 1);
  submit(*page, "100");
  ASSERT_TRUE(confirmAndWait("买入确认"));
  auto warning = panel("提示信息");
  ASSERT_TRUE(warning);
  EXPECT_EQ(warning->message(), quillon::tradegateway::TradeGatewayBook::kSuitabilityMessage);
  // The warning answers the one request sent so far, and the form is still filled, so the user can
  // choose either way.
  EXPECT_EQ(peers.gateway().receivedCount(11116), 1u);
  EXPECT_EQ(page->stockCodeField()->text(), "300400");

  // Taken just before the tap, so the count after it shows exactly one more request, and still
  // only one after the wait further down.
  const size_t before = peers.gateway().receivedCount(11116);
  ASSERT_TRUE(tapIn("提示信息", "确定"));
  ASSERT_TRUE(until([&] { return alertSays("合同号为") && !busy(); }, 40));
  EXPECT_EQ(peers.gateway().receivedCount(11116), before + 1);
  EXPECT_NE(lastOrderBody().find("1396=0\x01" "1515=1\x01"), std::string::npos);
  // One order after two requests: the warned one was not booked, only the forced one.
  EXPECT_EQ(peers.gateway().book().account("880001").orders.size(), 1u);
  // Gives an unwanted repeat the time to show up in the count.
  pass(6);
  EXPECT_EQ(peers.gateway().receivedCount(11116), before + 1);
  // The success notice's "返回" leaves the page.
  ASSERT_TRUE(tapIn("提示信息", "返回"));
  EXPECT_NE(top(), page);

  // "返回" on the warning sends nothing and empties the form.
  page = open<WTEntrustBuyController>(std::string(WTEntrustBuyController::staticClassName()), "300400");
  ASSERT_TRUE(quoted(*page));
  submit(*page, "100");
  ASSERT_TRUE(confirmAndWait("买入确认"));
  ASSERT_TRUE(alertSays(quillon::tradegateway::TradeGatewayBook::kSuitabilityMessage));
  const size_t warned = peers.gateway().receivedCount(11116);
  ASSERT_TRUE(tapIn("提示信息", "返回"));
  pass(6);
  EXPECT_EQ(peers.gateway().receivedCount(11116), warned);
  EXPECT_EQ(page->stockCodeField()->text(), "");
  EXPECT_EQ(page->priceField()->text(), "");
  EXPECT_EQ(page->amountField()->text(), "");
  EXPECT_EQ(peers.gateway().book().account("880001").orders.size(), 1u);
}

TEST_F(EntrustPagesTest, AHandedOverPriceIsUsedOnceThenTheLevelsAgain) {
  auto& shared = DLDataManagement::sharedDLDataManagement();
  // Handed over before the page opens, since the first quote uses it up.
  shared.setWtfastPrice("10.6");
  shared.setTradePrice("10.6");
  auto page = open<WTEntrustBuyController>(std::string(WTEntrustBuyController::staticClassName()), "600100");
  ASSERT_TRUE(quoted(*page));
  EXPECT_EQ(page->priceField()->text(), "10.60");
  EXPECT_EQ(shared.wtfastPrice(), "");
  EXPECT_EQ(shared.tradePrice(), "");
  // The refresh keeps the price; the next security takes its best ask.
  pass(5.1);
  EXPECT_EQ(page->priceField()->text(), "10.60");
  // With the handed-over price gone, the second security's quote falls back to its best ask.
  typeCode(*page, "600101");
  ASSERT_TRUE(quoted(*page));
  const auto q = bookQuote("600101");
  ASSERT_TRUE(q);
  EXPECT_EQ(page->priceField()->text(), price(q->asks[0].first, 2));
}

TEST_F(EntrustPagesTest, RefusedAndLostOrdersKeepTheFormAndALostOneIsNeverShownAsPlaced) {
  auto page = open<WTEntrustBuyController>(std::string(WTEntrustBuyController::staticClassName()), "600100");
  ASSERT_TRUE(quoted(*page));
  // Refused by the broker: its text, the form kept.
  page->priceField()->setText("10.001");
  // The price has one decimal more than the security is quoted with, and the gateway refuses it.
  submit(*page, "100");
  ASSERT_TRUE(confirmAndWait("买入确认"));
  EXPECT_TRUE(alertSays("委托价格不正确"));
  EXPECT_EQ(page->stockCodeField()->text(), "600100");
  EXPECT_EQ(page->amountField()->text(), "100");
  // Closes the refusal's alert, so that the texts looked for next can only come from the second
  // order.
  tapIn("提示信息", "确定");

  // Taken by the gateway, the connection cut before the answer: unknown, pointing to today's
  // orders; the gateway holds exactly one order and nothing is sent again on reconnect.
  page->priceField()->setText(price(bookQuote("600100")->asks[0].first, 2));
  peers.gateway().setCloseAfterTaking(11116);
  submit(*page, "100");
  ASSERT_TRUE(tapIn("买入确认", "确定"));
  // On failure the alerts on screen are printed, which shows what the page said instead.
  ASSERT_TRUE(until([&] { return alertSays("委托结果未知"); }, 40)) << ::testing::PrintToString(alertTexts());
  EXPECT_TRUE(alertSays("当日委托"));
  EXPECT_FALSE(alertSays("合同号为"));
  EXPECT_EQ(page->amountField()->text(), "100");
  EXPECT_EQ(peers.gateway().book().account("880001").orders.size(), 1u);
  // The connection comes back first; only then does the wait below prove that reconnecting sends
  // nothing again.
  passUntil([&] { return trade().isConnectedTradeServer(); }, 20);
  pass(12);
  // Two requests in all, the refused order and the lost one; the book holds only the lost one,
  // which the gateway had taken before the cut.
  EXPECT_EQ(peers.gateway().receivedCount(11116), 2u);
  EXPECT_EQ(peers.gateway().book().account("880001").orders.size(), 1u);
}

TEST_F(EntrustPagesTest, AnOrderWhileLoggedOutFailsOnThePageAndKeepsTheForm) {
  auto page = open<WTEntrustBuyController>(std::string(WTEntrustBuyController::staticClassName()), "600100");
  ASSERT_TRUE(quoted(*page));
  // Logged out only after the quote has filled the form, so the form check passes and the order
  // gets as far as the request layer.
  trade().loginOutTrade();
  submit(*page, "100");
  ASSERT_TRUE(tapIn("买入确认", "确定"));
  ASSERT_TRUE(until([&] { return alertSays(YRKTradeDataRequest::kNotLoggedInMsg); }, 10));
  // The refusal comes from this side: no order request reached the gateway.
  EXPECT_EQ(peers.gateway().receivedCount(11116), 0u);
  EXPECT_EQ(page->stockCodeField()->text(), "600100");
}

TEST_F(EntrustPagesTest, TheSellPageListsPositionsAndSellsAPickedOne) {
  auto page = open<WTEntrustSellController>(std::string(WTEntrustSellController::staticClassName()));
  EXPECT_EQ(page->title(), "委托卖出");
  // The positions are asked from a queued block after the page has loaded, so the test waits for
  // the rows instead of reading them at once.
  ASSERT_TRUE(until([&] { return page->stockGridView()->responseData().count() == 2; }));
  EXPECT_FALSE(page->stockGridView()->isHidden());
  EXPECT_TRUE(page->entrustPriceView()->isHidden());
  EXPECT_EQ(page->stockGridView()->totalCount(), 2);

  // A tap on the second row (600100 after 000100) reaches the page through the grid.
  driver.runUntilIdle();
  auto cells = page->stockGridView()->listView()->rowCellAt(1);
  ASSERT_TRUE(cells);
  // Tapping a real cell also covers the way from the list through the grid to its delegate, which
  // a direct call to the page would skip.
  ASSERT_TRUE(driver.tap(*cells->matrixCells()[1]));
  ASSERT_TRUE(quoted(*page));
  EXPECT_EQ(page->stockCodeField()->text(), "600100");
  EXPECT_EQ(page->availableAmountField()->text(), "2000");
  EXPECT_TRUE(page->stockGridView()->isHidden());
  const auto q = bookQuote("600100");
  // The sell side takes the best bid, where the buy page takes the best ask.
  EXPECT_EQ(page->priceField()->text(), price(q->bids[0].first, 2));

  // The position allows 2000, so 2100 is just over it and draws the quantity warning.
  submit(*page, "2100");
  auto confirm = panel("卖出确认");
  ASSERT_TRUE(confirm);
  // Searching for the warning together with the question also checks that the warning stands
  // directly before it.
  EXPECT_NE(confirm->message().find("卖出数量大于最大可卖,交易可能不会成功!\n是否交易？"), std::string::npos);
  // Cancelling keeps the picked security and its price, so the next submit only has to change the
  // quantity.
  tapIn("卖出确认", "取消");

  submit(*page, "500");
  ASSERT_TRUE(confirmAndWait("卖出确认"));
  EXPECT_TRUE(alertSays("合同号为"));
  EXPECT_NE(lastOrderBody().find("1026=1\x01"), std::string::npos);
  EXPECT_NE(lastOrderBody().find("1396=0\x01" "1515=1\x01"), std::string::npos);
  // The placed order cleared the form, which swaps the quote panel for the positions again.
  EXPECT_FALSE(page->stockGridView()->isHidden());
  expectChecksPass();
}

TEST_F(EntrustPagesTest, TheSellPagesPositionsFeedTheOfflineBookOnlyWhenTheyAreAllThere) {
  offline_book_test::ScopedOfflineBook book;
  auto entry = std::make_shared<OfflineDataItem>();
  // Carries the account and broker of the login, so that the positions fed by the page have an
  // entry to go into.
  entry->accountName = "880001";
  entry->securityName = kBroker;
  entry->date = "03-05 10:30";
  entry->offlineType = "1";
  book->addOfflineAccount(entry);
  // Gives 0 both for an entry without holdings and for no entry at all.
  auto stored = [&] {
    auto e = book->accountInfoWithAccountName("880001", kBroker);
    return e ? e->listArray.size() : size_t(0);
  };

  auto page = open<WTEntrustSellController>(std::string(WTEntrustSellController::staticClassName()));
  ASSERT_TRUE(until([&] { return page->stockGridView()->responseData().count() == 2 && !busy(); }));
  EXPECT_EQ(stored(), 2u);
  // New holdings: the book asks today's deals.
  ASSERT_TRUE(until([&] { return peers.gateway().receivedCount(11140) > 0; }, 10));
  shell->nav->popViewController(false);
  driver.runUntilIdle();

  // Twenty positions come in pages of 15: no page is taken for the whole holdings.
  holdMorePositions(18);
  // Eighteen added to the two held make twenty: a first page of 15 and a last one of 5.
  page = open<WTEntrustSellController>(std::string(WTEntrustSellController::staticClassName()));
  ASSERT_TRUE(until([&] { return page->stockGridView()->responseData().count() == 15 && !busy(); }));
  page->stockGridView()->pullToNextPage();
  ASSERT_TRUE(until([&] { return page->stockGridView()->responseData().count() == 5 && !busy(); }));
  // Neither the 15 nor the 5 replaced the two holdings stored from the complete list.
  EXPECT_EQ(stored(), 2u);
}

// The screen in both themes, each built afresh by `build`, against the goldens beside this file.
TEST_F(EntrustPagesTest, GoldensOfBuySellAndTheConfirmation) {
  auto& themes = YRKUIThemeManger::sharedYRKUIThemeManger();
  // Puts the theme back at the end of the test, also when an ASSERT leaves it early.
  const ScopedThemeRestore keptTheme;
  const auto goldens = quillon::test::sourceFolderOf(__FILE__) / "testdata" / "gallery";
  // The first entry spells out its type so that the second can be a bare pair.
  for (const auto& [theme, themeName] : {std::pair<uint64_t, std::string>{1, "light"}, {0, "dark"}}) {
    // The theme is changed before the pages are made, so each picture shows pages built under it.
    themes.changeThemeWithIndex(theme);
    auto buy = open<WTEntrustBuyController>(std::string(WTEntrustBuyController::staticClassName()), "600100");
    ASSERT_TRUE(quoted(*buy));
    buy->amountField()->setText("100");
    checkGoldenIn(goldens, "EntrustBuy_" + themeName);
    driver.tap(*buy->submitBtn());
    driver.runUntilIdle();
    ASSERT_TRUE(panel("买入确认"));
    checkGoldenIn(goldens, "EntrustBuyConfirmation_" + themeName);
    // Cancelled, so taking the picture sends no order.
    tapIn("买入确认", "取消");
    // Left as a person leaves it (its quote refresh ends with it).
    shell->nav->popViewController(false);
    driver.runUntilIdle();

    auto sell = open<WTEntrustSellController>(std::string(WTEntrustSellController::staticClassName()));
    ASSERT_TRUE(until([&] { return sell->stockGridView()->responseData().count() == 2; }));
    checkGoldenIn(goldens, "EntrustSellPositions_" + themeName);
    shell->nav->popViewController(false);
    driver.runUntilIdle();
  }
}

TEST(EntrustRulesTest, DefaultPriceAndConfirmationWarnings) {
  struct PriceCase {
    const char* what;
    bool buy;
    const char* ask1;
    const char* bid1;
    const char* latest;
    const char* close;
    float expected;
  };
  // Each row blanks one more source, to show the order of the fallbacks. A buy without an ask goes
  // on to the latest price even though a bid of 10.49 is there.
  const PriceCase prices[] = {
      {"buy takes the best ask", true, "10.52", "10.49", "10.50", "10.00", 10.52f},
      {"sell takes the best bid", false, "10.52", "10.49", "10.50", "10.00", 10.49f},
      {"no ask: the latest", true, "", "10.49", "10.50", "10.00", 10.50f},
      {"no ask, no latest: the close", true, "0", "10.49", "0", "10.00", 10.00f},
      {"nothing: 0", true, "0", "0", "0", "0", 0.0f},
  };
  for (const PriceCase& c : prices) {
    SCOPED_TRACE(c.what);
    TRDPackageData11102 q;
    q.latestPrice = c.latest;
    q.lastClosePrice = c.close;
    for (int i = 0; i < 10; ++i) {
      auto item = std::make_shared<PriceVolumnItem>();
      // Slot 0 is the best bid and slot 5 the best ask, the two that defaultPrice reads; the other
      // eight stay empty.
      item->price = i == 0 ? c.bid1 : i == 5 ? c.ask1 : "";
      q.buysellItems.append(fnd::Value(std::static_pointer_cast<fnd::Object>(item)));
    }
    EXPECT_FLOAT_EQ(WTEntrustPages::defaultPrice(c.buy, q), c.expected);
  }

  struct WarningCase {
    const char* what;
    bool buy;
    const char* price;
    const char* amount;
    const char* max;
    const char* expected;
  };
  // The limits are fixed at 11.00 and 9.00 in the call below, so 11.01 and 8.99 lie one hundredth
  // outside. The first row is also over its maximum and shows which warning wins.
  const WarningCase warnings[] = {
      {"above the limit-up wins over the quantity", true, "11.01", "1000", "900", "买入的价格高于涨停价,交易可能不会成功!\n"},
      {"below the limit-down", false, "8.99", "100", "900", "卖出的价格低于跌停价,交易可能不会成功!\n"},
      {"over the maximum", true, "10.00", "1000", "900", "买入数量大于最大可买,交易可能不会成功!\n"},
      {"an empty maximum: any quantity", true, "10.00", "100", "", "买入数量大于最大可买,交易可能不会成功!\n"},
      {"sell over the maximum", false, "10.00", "300", "200", "卖出数量大于最大可卖,交易可能不会成功!\n"},
      {"inside everything", true, "10.00", "100", "900", ""},
  };
  for (const WarningCase& c : warnings) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(WTEntrustPages::warningLine(c.buy, c.price, "11.00", "9.00", c.amount, c.max), c.expected);
  }
  // A cut connection leaves the outcome open, while an order refused for want of a login was never
  // sent.
  EXPECT_TRUE(WTEntrustPages::isLostAnswer("网络中断"));
  EXPECT_FALSE(WTEntrustPages::isLostAnswer(YRKTradeDataRequest::kNotLoggedInMsg));
}

TEST(EntrustRulesTest, StepperSteps) {
  struct Case {
    const char* what;
    const char* text;
    float increment;
    int32_t digits;
    // 1 taps the up button, 0 the down button.
    int64_t button;
    const char* expected;  // the text after the tap
    bool told;
  };
  // A refused step leaves the text exactly as it was, so the empty field stays "" and does not
  // turn into "0". An accepted one prints the sum with the field's digits: "10.1" plus 0.01 gives
  // "10.11".
  const Case cases[] = {
      {"price up", "10.00", 0.01f, 2, 1, "10.01", true},
      {"price down from zero is refused", "0.00", 0.01f, 2, 0, "0.00", false},
      {"quantity up from empty", "", 100, 0, 1, "100", true},
      {"quantity down from empty is refused", "", 100, 0, 0, "", false},
      {"three decimals", "1.000", 0.001f, 3, 1, "1.001", true},
      {"a typed value is reprinted by the step", "10.1", 0.01f, 2, 1, "10.11", true},
      {"text that is no number reads 0", "abc", 100, 0, 1, "100", true},
  };
  struct Listener : UpdownTextFieldDelegate {
    void updownTextFieldChangeTextValue(UpdownTextField&, const std::string& text) override { told.push_back(text); }
    std::vector<std::string> told;
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto field = UpdownTextField::create({0, 0, 200, 30});
    auto listener = std::make_shared<Listener>();
    field->setUpdownDelegate(listener);
    field->setText(c.text);
    field->setIncrement(c.increment);
    field->setDigit(c.digits);
    field->changeTextValue(c.button == 1 ? *field->upBtn() : *field->downBtn());
    EXPECT_EQ(field->text(), c.expected);
    // The listener is attached before the text, increment and digits are set, so a count of
    // exactly one also shows that setting them reports nothing.
    EXPECT_EQ(listener->told.size(), c.told ? 1u : 0u);
  }
}

}  // namespace WTEntrustPages_test
}  // namespace yrk::trade_test

namespace yrk::trade_test {
namespace WTEntrustPages_test {

TEST(EntrustRulesTest, QuotePanelColoursAndLevelTaps) {
  struct Case {
    const char* price;
    const char* reference;
    gfx::Color expected;
  };
  // Red is above the reference and green below it. An empty text on either side gives grey; read
  // as 0 it would have come out green or red.
  const Case cases[] = {{"10.50", "10.50", EntrustPriceView::kGrey},
                        {"10.51", "10.50", EntrustPriceView::kRed},
                        {"10.49", "10.50", EntrustPriceView::kGreen},
                        {"", "10.50", EntrustPriceView::kGrey},
                        {"10.50", "", EntrustPriceView::kGrey}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.price) + " against " + c.reference);
    EXPECT_EQ(EntrustPriceView::getPriceColorCompareWithPrice(c.price, c.reference), c.expected);
  }

  struct Listener : EntrustPriceViewDelegate {
    void selectPrice(const std::string& price) override { picked.push_back(price); }
    std::vector<std::string> picked;
  };
  auto panel = EntrustPriceView::create({0, 235, 375, 388});
  auto listener = std::make_shared<Listener>();
  panel->setDelegate(listener);
  panel->clickPrice(*panel->levelButtons()[6]);
  EXPECT_TRUE(listener->picked.empty());  // nothing before data

  TRDPackageData11102 q;
  q.latestPrice = "10.51";
  q.lastClosePrice = "10.50";
  for (int i = 0; i < 10; ++i) {
    auto item = std::make_shared<PriceVolumnItem>();
    // Prices run from "10.40" to "10.49" by slot, with slot 6 left empty, and volumes from 100 to
    // 109, so each label and tap can be traced to its slot.
    item->price = i == 6 ? "" : "10.4" + std::to_string(i);
    item->volumn = std::to_string(100 + i);
    q.buysellItems.append(fnd::Value(std::static_pointer_cast<fnd::Object>(item)));
  }
  panel->setPriceDataWithDigit(q, 2);
  // The latest 10.51 is over the last close of 10.50, hence red.
  EXPECT_EQ(panel->latestPriceVal()->textColor(), EntrustPriceView::kRed);
  EXPECT_EQ(panel->highPriceVal()->text(), "0.00");  // absent reads as zero
  // Sell level two has no price: 0.00 in grey, and a tap hands 0.00 on.
  EXPECT_EQ(panel->priceLabels()[6]->text(), "0.00");
  EXPECT_EQ(panel->volumnLabels()[6]->text(), "106");
  panel->clickPrice(*panel->levelButtons()[6]);
  panel->clickPrice(*panel->levelButtons()[0]);
  EXPECT_EQ(listener->picked, (std::vector<std::string>{"0.00", "10.40"}));
  panel->clearView();
  // Clearing the panel also drops its prices: the tap hands nothing on and the count stays at the
  // two picks from before.
  panel->clickPrice(*panel->levelButtons()[0]);
  EXPECT_EQ(listener->picked.size(), 2u);
}

}  // namespace WTEntrustPages_test
}  // namespace yrk::trade_test
