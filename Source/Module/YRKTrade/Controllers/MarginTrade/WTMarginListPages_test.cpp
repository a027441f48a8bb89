// The margin query lists, the debt, target and cancellation pages, the direct repayments and the
// balance sheet of a margin login on the loopback trade gateway, and their goldens.

#include <gtest/gtest.h>

#include "Graphics/testing/ImageCompare.h"
#include "MarginBalanceTable.h"
#include "SimExchange.h"
#include "SimExchangeServer.h"
#include "TestSupport/SourcePath.h"
#include "TradeGateway.h"
#include "UIKit/Render.h"
#include "WTDataHelper.h"
#include "WTMarginEntrustPages.h"
#include "WTMarginListPages.h"
#include "WTMarginRepayPages.h"
#include "WTMenuBases.h"
#include "WTSubMenus.h"
#include "YRKTradeDataInterface.h"
#include "UIKit/Label.h"
#include "UIKit/TableViewCell.h"
#include "YRKUIThemeManger.h"
#include "testing/TradeTabTestSupport.h"
#include "testing/TradeGoldenTestSupport.h"

namespace yrk::trade_test {
namespace WTMarginListPages_test {

using quillon::peers::SimExchange;
using quillon::peers::TradePeers;
using quillon::tradegateway::TradeGatewayBook;

// One frozen moment, 10:30 in the morning session, for every clock and quote in these tests.
// Prices, order dates and the pictures then come out the same on each run.
const int64_t kAt = SimExchange::beijingTime(2025, 3, 5, 10, 30);

// Runs the pages against one simulated exchange that both the order gateway and the quote server
// read at kAt. A test logs in, opens a page through open(), acts on it, and checks the result on
// two sides: what the page shows and what the gateway received or booked. Requests are answered
// asynchronously, so nothing may be read from a page before a wait through until() or rows().
class MarginListTest : public TradeGoldenTest<TradeTabTest> {
 protected:
  // Both peers get the same exchange and the same clock. With separate ones, a price computed by
  // price() or from the day's limit could differ from the one an order is matched against.
  void SetUp() override {
    TradeTabTest::SetUp();
    peers.setExchange(exchange, [] { return kAt; });
    quillon::peers::SimExchangeServer::install(market, exchange, [] { return kAt; });
  }
  bool marginLogin(bool separateLogin = true) {
    // The login type must be changed before logIn, for every broker of the model. Nothing here
    // sets it back, so a test that needs both kinds of login has to run the separate one first.
    if (!separateLogin)
      peers.gateway().updateModel([](quillon::tradegateway::TradeGatewayModel& m) {
        for (auto& b : m.brokers) b.collateralLoginType = "0";
      });
    return logIn("880001", "111111", 1);
  }
  // Opens a page the way a jump does: by class name, with the list type in its arguments. A name
  // that is not registered, or a class other than Page, fails the expectation and returns null.
  // Opened pages stay on the stack until the test pops them.
  template <class Page>
  std::shared_ptr<Page> open(const char* className, int32_t listType, int32_t quickType = 0) {
    // Set before the page is built, because a page under the quick-jump bar chooses the segment it
    // marks from the current quick type.
    data->setMarginQuickType(quickType);
    if (!shell->nav) show(CMViewController::create<CMViewController>());
    auto page = std::dynamic_pointer_cast<Page>(
        WTMenuBases::page(className, fnd::Value::dictionary({{"listType", int64_t(listType)}})));
    EXPECT_TRUE(page) << className;
    if (page) push(page);
    return page;
  }
  // Waits for the exact number of rows and for the end of all progress. A count of 0 says
  // something only about a grid that held rows before, since a list that has not loaded yet is
  // empty too.
  bool rows(WTGridView& grid, size_t count) {
    return until([&] { return grid.responseData().count() == count && !busy(); });
  }
  // The exchange quotes in hundredths, so a last price of 1234 becomes "12.34", the form an order
  // carries.
  std::string price(const std::string& code) {
    auto q = TradePeers::bookQuote(*exchange, code, kAt);
    return WTDataHelper::formatNumberWithDigit(q->last / 100.0, 2);
  }
  // A margin order of 600100 in direction `direction` ("1" a financed buy, "2" a short sale) at
  // `at` (the latest price when empty), placed.
  bool marginOrder(const char* direction, const char* amount, std::string at = "") {
    // At the latest price the order is meant to fill and leave a debt. Callers that need a resting
    // order pass the day's lower limit instead.
    if (at.empty()) at = price("600100");
    return send(YRKTradeDataInterface::makeRequestMarginTrade(direction, "3", "A123456789", "600100", at, "0", amount, "0",
                                                              "", ""))
               .kind == "success";
  }
  // The account comes back by value, a snapshot of the credit side of the book. Call this again
  // after each step rather than keep a result across a cancellation or repayment.
  quillon::tradegateway::BookAccount credit() {
    return peers.gateway().book().account(TradeGatewayBook::creditKey("880001"));
  }
  // Looks at every check the gateway has recorded so far, so it belongs at the end of a test,
  // after the last request.
  void expectChecksPass() {
    for (const auto& c : peers.gateway().checks()) EXPECT_TRUE(c.ok()) << c.function << ": " << c.problem << "\n" << c.actual;
  }
  // Taps row `row`, "撤单" in "详细信息", and waits for the answer.
  bool cancelRow(WTGridView& grid, int32_t row, int function) {
    // The row is selected on the grid first because the page's row action receives no index and
    // has only the grid's selection to go by.
    grid.setSelectedRow(row);
    grid.delegate()->gridViewDidSelectRowAtIndex(grid, row);
    driver.runUntilIdle();
    // Counted before the tap, so an earlier cancellation by the same function is not taken for
    // this one.
    const size_t before = peers.gateway().receivedCount(function);
    if (!tapIn(WTMarginLists::kDetailTitle, "撤单")) return false;
    // Waits for request, notice and idle together. The notice is left open on purpose: the caller
    // reads it, and closing it is what reloads the list.
    return until([&] { return peers.gateway().receivedCount(function) > before && panel("提示信息") && !busy(); });
  }

  // Built with the fixture, before SetUp hands it to both peers. Each test gets a fixture of its
  // own, so no orders or debts carry over.
  std::shared_ptr<SimExchange> exchange = std::make_shared<SimExchange>();
};

TEST_F(MarginListTest, EachListTypeHasItsTitleColumnsAndRequest) {
  ASSERT_TRUE(marginLogin());
  struct Case {
    const char* className;
    int32_t listType;
    const char* title;
    const char* headerKey;
    int function;
  };
  // In each row the header key is the function number plus one, such as 12252 and "12253". Some
  // functions serve two page families: 12126 answers both 1122 and 1109, and 12252 both 1111 and
  // 1119.
  const Case cases[] = {
      {"WTMarginListSearchController", 1111, "标的证券", "12253", 12252},
      {"WTMarginListSearchController", 1112, "担保品查询", "12153", 12152},
      {"WTMarginListSearchController", 1120, "融券标的查询", "12255", 12254},
      {"WTMarginListDateController", 1103, "历史成交查询", "12147", 12146},
      {"WTMarginListDateController", 1104, "历史委托查询", "12145", 12144},
      {"WTMarginListDateController", 1118, "资金流水", "12149", 12148},
      {"WTMarginListDateController", 1124, "已偿还融资负债", "12323", 12322},
      {"WTMarginListDateController", 1125, "已偿还融券负债", "12325", 12324},
      {"WTMarginStockListController", 1101, "当日成交", "12143", 12142},
      {"WTMarginStockListController", 1102, "当日委托", "12139", 12138},
      {"WTMarginStockListController", 1117, "担保品划转撤单", "12181", 12180},
      {"WTMarginStockListController", 1122, "未偿还融资负债", "12127", 12126},
      {"WTMarginStockListController", 1123, "未偿还融券负债", "12029", 12028},
      {"WTMarginDebtViewController", 1109, "未偿还融资负债", "12127", 12126},
      {"WTMarginDebtViewController", 1110, "未偿还融券负债", "12029", 12028},
      {"WTMarginTargetListViewController", 1119, "融资标的", "12253", 12252},
      {"WTMarginTargetListViewController", 1121, "融券券源", "12155", 12154},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.listType) + " " + c.className);
    // Several rows share a function, so the wait below needs a rise over this count. A plain "at
    // least one" would already hold for 1119 after 1111 had asked 12252.
    const size_t before = peers.gateway().receivedCount(c.function);
    auto page = open<WTViewBaseController>(c.className, c.listType);
    ASSERT_TRUE(page);
    EXPECT_EQ(page->title(), c.title);
    ASSERT_TRUE(until([&] { return peers.gateway().receivedCount(c.function) > before && !busy(); }));
    // Popped without animation, so the next page is pushed onto the same root and the finished one
    // no longer takes part.
    shell->nav->popViewController(false);
    driver.runUntilIdle();
  }
  // A type the page does not show (another page's): no title, nothing asked.
  const size_t asked = peers.gateway().receivedFunctions().size();
  // 1103 belongs to the date pages and 1119, below, to the target page. For a type outside its
  // family kindOf gives nothing, so the title and the header key stay empty and the request is
  // nil, which load() does not send.
  auto unknown = open<WTMarginStockListController>("WTMarginStockListController", 1103);
  // Time for a request to arrive if one were sent; without it the unchanged count at the end would
  // prove little.
  pass(1);
  EXPECT_EQ(unknown->title(), "");
  EXPECT_EQ(unknown->headerKey(), "");
  auto unsearched = open<WTMarginListSearchController>("WTMarginListSearchController", 1119);
  pass(1);
  EXPECT_EQ(unsearched->title(), "");
  EXPECT_EQ(unsearched->headerKey(), "");
  // Compares the number of all requests, not of one function, so a request for some other list
  // would show as well.
  EXPECT_EQ(peers.gateway().receivedFunctions().size(), asked);
  expectChecksPass();
}

TEST_F(MarginListTest, TheContractMenuOpensEachDebtListByItsTitle) {
  ASSERT_TRUE(marginLogin());
  auto menu = open<WTContractMenuController>("WTContractMenuController", 0);
  EXPECT_EQ(menu->title(), "合约查询");
  ASSERT_EQ(menu->menuData().size(), 4u);
  // The expected class and title come from rows() itself, so this checks that each entry really
  // opens a page that accepts its list type: a type the page did not know would leave the title
  // empty.
  for (int32_t row = 0; row < 4; ++row) {
    const auto& expected = WTContractMenuController::rows()[static_cast<size_t>(row)];
    SCOPED_TRACE(expected.title);
    menu->didClickMenuAtRow(row);
    pass(1);  // the push's animation
    auto page = std::dynamic_pointer_cast<WTViewBaseController>(top());
    ASSERT_TRUE(page);
    EXPECT_EQ(page->className(), std::string(expected.className));
    EXPECT_EQ(page->title(), expected.title);
    shell->nav->popViewController(false);
    driver.runUntilIdle();
  }
  // A title the menu does not list opens nothing.
  menu->setMenuData({"担保品查询"});
  // Row 0 still exists in rows(), yet nothing opens. The click is resolved by the title shown in
  // the menu, not by the row's index.
  menu->didClickMenuAtRow(0);
  pass(1);
  EXPECT_EQ(top(), menu);
}

TEST_F(MarginListTest, SearchesNeedSixCharactersAndTheTargetSelectorSwitchesListAndColumns) {
  ASSERT_TRUE(marginLogin());
  auto page = open<WTMarginListSearchController>("WTMarginListSearchController", 1111);
  // The page asks for the whole list when it appears. That one request is the base for the check
  // that a short code sends nothing.
  ASSERT_TRUE(until([&] { return peers.gateway().receivedCount(12252) == 1 && !busy(); }));
  page->codeField()->setText("60010");
  page->searchData();
  EXPECT_TRUE(alertSays(WTMarginLists::kShortCodeText));
  tapIn("提示信息", "确定");
  // Still only the request from the opening: a code of five characters ends in the alert before a
  // request is made.
  EXPECT_EQ(peers.gateway().receivedCount(12252), 1u);

  // The handler is called directly here. The next test taps the selector itself.
  page->segmentedControl()->setSelectedSegmentIndex(1);
  page->changeBehaviorType();
  EXPECT_EQ(page->codeField()->text(), "");
  // The header key changes at once with the selector, before any answer. The columns on the grid
  // follow later, together with the rows.
  EXPECT_EQ(page->headerKey(), "12255");
  ASSERT_TRUE(until([&] { return peers.gateway().receivedCount(12254) >= 1 && !busy(); }));

  // A tapped financing target opens the financing buy on its code.
  data->setMarginQuickType(2);
  auto targets = open<WTMarginTargetListViewController>("WTMarginTargetListViewController", 1119, 2);
  // Quick type 2 marks the third segment, index 2, for the target page.
  EXPECT_EQ(targets->segmentedControl()->selectedIndex(), 2);
  ASSERT_TRUE(until([&] { return targets->stockGridView()->responseData().count() > 0 && !busy(); }));
  // The code is read before the tap, while the target list is still the page in front, and serves
  // as the expected value on the buy form.
  const std::string code = targets->stockGridView()->responseData()[0].stringFor("1036");
  targets->gridViewDidSelectRowAtIndex(*targets->stockGridView(), 0);
  driver.runUntilIdle();
  auto buy = topAs<WTLeveragedBuyController>();
  ASSERT_TRUE(buy);
  EXPECT_EQ(buy->busSellType(), 2);
  // The form takes over the code after it has been pushed, so its field is awaited and not read at
  // once.
  EXPECT_TRUE(until([&] { return buy->stockCodeField()->text() == code; }));
}

// "标的证券" of the query menu: both kinds of targets on one list; the selector's kind brings its
// own columns with its rows, and a kind that could not be listed leaves rows and columns as shown.
TEST_F(MarginListTest, TheQueryMenuOpensTheTargetListWhoseSelectorBringsColumnsWithTheRows) {
  ASSERT_TRUE(marginLogin());
  // Reduces a column set to its field keys, so that the grid's columns and a configured header can
  // be compared by content.
  auto keys = [](const WTGridView::Columns& columns) {
    std::vector<std::string> out;
    for (const auto& c : columns) out.push_back(c->columnFieldKey);
    return out;
  };
  const auto financing = keys(WTDataHelper::getTradeTableHeader("12253").value_or(WTGridView::Columns{}));
  const auto lending = keys(WTDataHelper::getTradeTableHeader("12255").value_or(WTGridView::Columns{}));
  // Two guards for the comparisons below. A header that could not be read becomes an empty set,
  // and with two equal sets a switch of columns could not be seen at all.
  ASSERT_FALSE(financing.empty());
  ASSERT_NE(financing, lending);

  open<WTComplexMenuController>("WTComplexMenuController", 0, 1);
  ASSERT_TRUE(driver.tapText("标的证券"));
  std::shared_ptr<WTMarginListSearchController> page;
  // The conditions stand in this order because each one needs the one before: the page has to be
  // on top, then have its grid, and only then can rows be counted.
  ASSERT_TRUE(until([&] {
    page = topAs<WTMarginListSearchController>();
    return page && page->stockGridView() && page->stockGridView()->responseData().count() > 0 && !busy();
  }));
  EXPECT_EQ(page->listType(), 1111);
  EXPECT_EQ(page->title(), "标的证券");
  ASSERT_TRUE(page->segmentedControl());
  EXPECT_EQ(page->segmentedControl()->selectedSegmentIndex(), 0);
  WTGridView& grid = *page->stockGridView();
  EXPECT_EQ(keys(grid.columnHeaderItems()), financing);
  const fnd::Value financed = grid.responseData();
  auto& selector = *page->segmentedControl();
  // Taps the middle of one half of the selector. At a width of 200, kind 0 is tapped at 50 and
  // kind 1 at 100 + 50 = 150.
  auto tapKind = [&](int kind) {
    const double half = selector.bounds().width() / 2;
    return driver.tapAt(selector, {half * kind + half / 2, selector.bounds().height() / 2});
  };

  // Refuses one request only. The same list is asked again further down and must then succeed.
  peers.gateway().refuseNext(12254, "-1", "融券标的暂不可查");
  // Four characters would be too short for a search. Switching the kind has to empty the field and
  // ask for the whole list, not complain about the code.
  ASSERT_TRUE(driver.typeText(*page->codeField(), "6001"));
  ASSERT_TRUE(tapKind(1));
  ASSERT_TRUE(until([&] { return alertSays("融券标的暂不可查") && !busy(); }));
  EXPECT_EQ(page->codeField()->text(), "");
  // The header key already names the lending columns while the grid keeps the financing ones. The
  // columns are set just before rows are shown, and a refused request brings no rows, so captions
  // and values cannot get out of step.
  EXPECT_EQ(page->headerKey(), "12255");
  EXPECT_EQ(keys(grid.columnHeaderItems()), financing);
  EXPECT_EQ(grid.responseData().count(), financed.count());
  ASSERT_TRUE(tapIn("提示信息", "确定"));

  // The refused kind is still the selected one, so the selector goes back to financing before
  // lending is chosen again.
  ASSERT_TRUE(tapKind(0));
  // The first 12252 came from the opening, so the second is the one this tap causes.
  ASSERT_TRUE(until([&] { return peers.gateway().receivedCount(12252) >= 2 && !busy(); }));
  const size_t before = peers.gateway().receivedCount(12254);
  ASSERT_TRUE(tapKind(1));
  ASSERT_TRUE(until([&] { return peers.gateway().receivedCount(12254) > before && !busy(); }));
  EXPECT_EQ(keys(grid.columnHeaderItems()), lending);
  EXPECT_GT(grid.responseData().count(), 0u);
  expectChecksPass();
}

TEST_F(MarginListTest, ACollateralTransferAndAMarginOrderAreCancelledOnceFromTheirLists) {
  // Without a separate collateral login the transfer list can be used straight away. The login
  // question has its own test.
  ASSERT_TRUE(marginLogin(false));
  // A transfer in of 300 600100 and a financing buy below the market, both resting.
  ASSERT_EQ(send(YRKTradeDataInterface::makeRequestStockDBPHZ("1", "3", "A123456789", "600100", "300", "", "")).kind,
            "success");
  // The day's lower limit is the lowest price an order may carry, so a buy at this price stays
  // unfilled and can be cancelled.
  const std::string low = WTDataHelper::formatNumberWithDigit(
      TradePeers::bookQuote(*exchange, "600100", kAt)->limitDown / 100.0, 2);
  ASSERT_TRUE(marginOrder("1", "100", low));
  // A resting financed buy already uses up credit. This makes the return to 0 at the end a proof
  // that the cancellation reached the book.
  ASSERT_GT(credit().financingUsedCents, 0);

  auto debts = open<WTMarginDebtViewController>("WTMarginDebtViewController", 1117, 6);
  EXPECT_EQ(debts->segmentedControl()->selectedIndex(), 2);
  ASSERT_TRUE(rows(*debts->stockGridView(), 1));
  ASSERT_TRUE(cancelRow(*debts->stockGridView(), 0, 12182));
  EXPECT_TRUE(alertSays("撤单请求已提交"));
  EXPECT_EQ(credit().transfers[0].state, quillon::tradegateway::BookTransfer::Cancelled);
  // This is the ordinary account, looked up without creditKey. After the cancellation the 300
  // securities are no longer held back from its 2000.
  EXPECT_EQ(peers.gateway().book().account("880001").positions.at("600100").available, 2000);
  ASSERT_TRUE(tapIn("提示信息", "确定"));
  // Closing the notice reloads the list. The grid held one row before, so an empty one shows that
  // the new answer has arrived.
  ASSERT_TRUE(rows(*debts->stockGridView(), 0));
  EXPECT_EQ(peers.gateway().receivedCount(12182), 1u);

  auto cancels = open<WTMarginWithdranalsViewController>("WTMarginWithdranalsViewController", 0, 2);
  EXPECT_EQ(cancels->title(), "撤单");
  EXPECT_EQ(cancels->segmentedControl()->selectedIndex(), 1);
  ASSERT_TRUE(rows(*cancels->stockGridView(), 1));
  // A lost answer is unknown, and nothing goes again.
  peers.gateway().setCloseAfterTaking(12136);
  // The gateway takes this cancellation and closes the connection without answering, so the steps
  // are written out up to the tap and the wait is for the message about an unknown outcome.
  cancels->stockGridView()->setSelectedRow(0);
  cancels->gridViewDidSelectRowAtIndex(*cancels->stockGridView(), 0);
  driver.runUntilIdle();
  ASSERT_TRUE(tapIn(WTMarginLists::kDetailTitle, "撤单"));
  ASSERT_TRUE(until([&] { return alertSays("撤单结果未知"); }, 40)) << ::testing::PrintToString(alertTexts());
  // Leaves time for a repeated request to arrive. Sending a trade request again after a lost
  // answer could carry it out twice, so the count must stay at one.
  pass(30);
  EXPECT_EQ(peers.gateway().receivedCount(12136), 1u);
  // The gateway did cancel the order although the page never heard of it. That is why the page
  // reports an unknown outcome and not a failure.
  EXPECT_EQ(credit().financingUsedCents, 0);
  expectChecksPass();
}

// "撤单" cancels the order its alert showed, even when the list was reloaded under the alert;
// the page's own question ("是否确认撤单？") leads to the same cancellation.
TEST_F(MarginListTest, TheCancellationPageCancelsTheOrderItsAlertShowed) {
  ASSERT_TRUE(marginLogin());
  const std::string low = WTDataHelper::formatNumberWithDigit(
      TradePeers::bookQuote(*exchange, "600100", kAt)->limitDown / 100.0, 2);
  // Two orders alike in code, price and amount. Only their contract numbers, field 1042, tell
  // which one a cancellation hits.
  for (int i = 0; i < 2; ++i)
    ASSERT_TRUE(marginOrder("1", "100", low));
  auto page = open<WTMarginWithdranalsViewController>("WTMarginWithdranalsViewController", 0, 1);
  auto& grid = *page->stockGridView();
  ASSERT_TRUE(rows(grid, 2));
  auto cells = grid.listView()->rowCellAt(0);
  ASSERT_TRUE(cells);
  // A real tap on a cell, so that the grid's own selection and the page's delegate both take part.
  ASSERT_TRUE(driver.tap(*cells->matrixCells()[1]));
  driver.runUntilIdle();
  ASSERT_TRUE(panel(WTMarginLists::kDetailTitle));
  // Kept from the list as it stood when the alert opened, because the reload below replaces the
  // grid's data.
  const fnd::Value shown = grid.responseData()[0];
  const std::string shownContract = shown.stringFor("1042"), otherContract = grid.responseData()[1].stringFor("1042");
  // Meanwhile the shown order is cancelled elsewhere and the list reloads (an automatic re-login).
  ASSERT_EQ(send(WTMarginLists::orderCancellation(shown)).kind, "success");
  page->reloadDataAfterAutoLogin();
  // The list now holds one row, and it is the other order. A page that read its selected row only
  // at "撤单" would cancel that one.
  ASSERT_TRUE(rows(grid, 1));
  ASSERT_EQ(grid.responseData()[0].stringFor("1042"), otherContract);

  ASSERT_TRUE(tapIn(WTMarginLists::kDetailTitle, "撤单"));
  // Two in all: the first was sent directly by the test, the second by the page.
  ASSERT_TRUE(until([&] { return peers.gateway().receivedCount(12136) == 2 && !busy(); }));
  std::string body;
  // Each match overwrites the one before, so body ends as the last cancellation, the page's own.
  for (const auto& c : peers.gateway().checks())
    if (c.function == 12136) body = c.actual;
  // The separator after the number is part of the search. Without it, a contract number 12 would
  // also be found in 123.
  EXPECT_NE(body.find("1042=" + shownContract + "\x01"), std::string::npos) << body;
  // The order was already cancelled, so nothing is asserted about this answer. A notice that comes
  // up is closed, since it would otherwise cover the question that follows.
  until([&] { return panel("提示信息") != nullptr; }, 5);
  if (panel("提示信息")) tapIn("提示信息", "确定");
  // One row is left and it is still the other order, so the second cancellation did not touch it.
  ASSERT_TRUE(rows(grid, 1));
  EXPECT_EQ(grid.responseData()[0].stringFor("1042"), otherContract);

  // The page's question about a record: its name and code, then the same cancellation.
  page->positionAction(grid.responseData()[0]);
  auto question = panel(WTMarginLists::kDetailTitle);
  ASSERT_TRUE(question);
  EXPECT_EQ(question->message(), "股票名称：" + grid.responseData()[0].stringFor("1037") + "\n股票代码：600100\n是否确认撤单？\n");
  ASSERT_TRUE(tapIn(WTMarginLists::kDetailTitle, "撤单"));
  // The third 12136 is the first one aimed at the remaining order. It comes from the page's
  // question and not from a tapped row.
  ASSERT_TRUE(until([&] { return peers.gateway().receivedCount(12136) == 3 && panel("提示信息") && !busy(); }));
  ASSERT_TRUE(tapIn("提示信息", "确定"));
  ASSERT_TRUE(rows(grid, 0));
  // Both orders are gone, and with them the credit they had used.
  EXPECT_EQ(credit().financingUsedCents, 0);
}

// After an automatic re-login the transfer cancellations ask the ordinary account's login first
// when the broker wants one and none is proven; otherwise they reload.
TEST_F(MarginListTest, AReloginAsksTheCollateralLoginBeforeTheTransferCancellations) {
  // The separate login has to come first: marginLogin(false) changes the brokers for good, and the
  // next round would inherit that.
  for (const bool separateLogin : {true, false}) {
    SCOPED_TRACE(separateLogin);
    ASSERT_TRUE(marginLogin(separateLogin));
    auto debts = open<WTMarginDebtViewController>("WTMarginDebtViewController", 1117, 6);
    // The first load must be finished before the count is taken, or its request could be mistaken
    // for a reload.
    ASSERT_TRUE(until([&] { return peers.gateway().receivedCount(12180) > 0 && !busy(); }));
    const size_t asked = peers.gateway().receivedCount(12180);
    debts->reloadDataAfterAutoLogin();
    // Lets the page either push the login or send its request, whichever it decides on, before the
    // two outcomes are told apart.
    pass(1);
    until([&] { return !busy(); });
    if (separateLogin) {
      EXPECT_EQ(topName(), "CollateralTransferLogin");
      // No new request while the login page is in front: the reload waits until the ordinary
      // account is proven.
      EXPECT_EQ(peers.gateway().receivedCount(12180), asked);
    } else {
      EXPECT_EQ(top(), debts);
      EXPECT_EQ(peers.gateway().receivedCount(12180), asked + 1);
    }
    // Clears the list and, in the first round, the login page above it, so the second login starts
    // from the root page.
    shell->nav->popToRootViewController(false);
    driver.runUntilIdle();
  }
}

TEST_F(MarginListTest, DirectRepaymentsOfMoneyAndOfSecurities) {
  ASSERT_TRUE(marginLogin());
  // One financed buy for the repayment in money and one short sale for the return of securities.
  // Both go at the latest price, so they leave debts and not resting orders.
  ASSERT_TRUE(marginOrder("1", "100"));
  ASSERT_TRUE(marginOrder("2", "200"));
  const int64_t debt = credit().financingUsedCents;
  ASSERT_GT(debt, 0);

  auto cash = open<WTCashPayMoneyController>("WTCashPayMoneyController", 0, 4);
  EXPECT_EQ(cash->title(), "直接还款");
  EXPECT_EQ(cash->segmentedControl()->selectedIndex(), 0);
  ASSERT_TRUE(until([&] { return !cash->needPayAmountField()->text().empty() && !busy(); }));
  // Kept before the confirmation, because a successful repayment empties the amount field and the
  // message and request are compared with this figure.
  const std::string owed = cash->needPayAmountField()->text();
  driver.tap(*cash->allButton());
  EXPECT_EQ(cash->payAmountField()->text(), owed);
  // This only opens the confirmation. The request goes out when "确定" is tapped there, so the count
  // below can still be taken before it.
  cash->iconAction();
  auto confirm = panel(WTMarginRepayController::kConfirmTitle);
  ASSERT_TRUE(confirm);
  EXPECT_EQ(confirm->message(), "币种：人民币\n可用金额：" + cash->availableAmountField()->text() + "\n需还款额：" + owed +
                                    "\n还款金额：" + owed + "\n是否交易？");
  const size_t before = peers.gateway().receivedCount(12026);
  ASSERT_TRUE(tapIn(WTMarginRepayController::kConfirmTitle, "确定"));
  ASSERT_TRUE(until([&] { return peers.gateway().receivedCount(12026) > before && alertSays("合同号为") && !busy(); }));
  EXPECT_EQ(cash->payAmountField()->text(), "");
  EXPECT_EQ(credit().financingUsedCents, 0);
  std::string body;
  for (const auto& c : peers.gateway().checks())
    if (c.function == 12026) body = c.actual;
  // The literal is split after each separator because a hex escape takes in all hex digits that
  // follow: "\x01" directly before 1021 would be read as one far longer escape. For a repayment in
  // money the fields of the security stay empty and 1041 carries the amount.
  EXPECT_NE(body.find("1026=5\x01" "1021=\x01" "1019=\x01" "1036=\x01" "1041=" + owed + "\x01" "1028=0\x01" "1040=\x01"),
            std::string::npos)
      << body;
  EXPECT_NE(body.find("1221=\x01"), std::string::npos);
  tapIn("提示信息", "返回");

  auto stock = open<WTHoldStockPayStockController>("WTHoldStockPayStockController", 0, 5);
  // A checks table before anything is typed.
  stock->iconAction();
  EXPECT_TRUE(alertSays("请输入股票代码"));
  tapIn("提示信息", "确定");
  ASSERT_TRUE(driver.typeText(*stock->stockCodeField(), "600100"));
  ASSERT_TRUE(until([&] { return !stock->needPayAmountField()->text().empty() && !busy(); }));
  // Exactly the 200 sold short above, while the 100 bought on credit play no part in the
  // securities owed.
  EXPECT_EQ(stock->needPayAmountField()->text(), "200");
  EXPECT_EQ(stock->availableAmountField()->text(), "200");
  driver.tap(*stock->allButton());
  stock->iconAction();
  ASSERT_TRUE(panel(WTMarginRepayController::kConfirmTitle));
  EXPECT_NE(panel(WTMarginRepayController::kConfirmTitle)->message().find("股东账号：A123456789\n"), std::string::npos);
  EXPECT_EQ(panel(WTMarginRepayController::kConfirmTitle)->message(),
            "股东账号：A123456789\n股票名称：" + stock->stockNameField()->text() +
                "\n最大可还：200\n需还券量：200\n还券券量：200\n是否交易？");
  ASSERT_TRUE(tapIn(WTMarginRepayController::kConfirmTitle, "确定"));
  ASSERT_TRUE(until([&] { return alertSays("合同号为") && !busy(); }));
  EXPECT_EQ(stock->stockCodeField()->text(), "");
  // The entry for the code stays in the book with 0. If it had been removed, at() would throw.
  EXPECT_EQ(credit().shortDebt.at("600100"), 0);
  // The quantity travels in the amount tag, the price tag stays empty.
  for (const auto& c : peers.gateway().checks())
    if (c.function == 12026) body = c.actual;
  // By now body holds the later of the two 12026 requests. Compared with the repayment in money,
  // 1026 is 6 instead of 5, the security's fields are filled, and 1040 holds the 200 while 1041 is
  // empty.
  EXPECT_NE(body.find("1026=6\x01" "1021=3\x01" "1019=A123456789\x01" "1036=600100\x01" "1041=\x01" "1028=0\x01"
                      "1040=200\x01" "1558=0\x01"),
            std::string::npos)
      << body;
  EXPECT_NE(body.find("1221=\x01"), std::string::npos);
  expectChecksPass();
}

// The code of the securities return: the sixth digit quotes it under the progress display and
// asks the quantities; a seventh is cut without a new quote; a deleted digit keeps the code and
// forgets what the quote gave. The checks come first, in their order, and nothing goes out.
TEST_F(MarginListTest, TheStockReturnCodeQuotesOnItsSixthDigitAndTheChecksComeInOrder) {
  ASSERT_TRUE(marginLogin());
  ASSERT_TRUE(marginOrder("2", "200"));
  auto stock = open<WTHoldStockPayStockController>("WTHoldStockPayStockController", 0, 5);
  ASSERT_TRUE(stock);
  EXPECT_EQ(stock->title(), "直接还券");
  EXPECT_EQ(stock->segmentedControl()->selectedIndex(), 0);
  const size_t trades = peers.gateway().receivedCount(12026);

  struct Check {
    const char* code;
    const char* quantity;
    const char* message;
  };
  // Each row breaks one check only: no code, no quantity, then both present but a code of five
  // digits.
  const Check checks[] = {
      {"", "100", "请输入股票代码"},
      {"600100", "", "请输入还券数量"},
      {"60010", "100", "股票代码必须为完整6位"},
  };
  for (const Check& c : checks) {
    SCOPED_TRACE(c.message);
    // A code set like this does not ask for a quote. The second row has all six digits, and the
    // count of 11102 is still 0 further down; only typing starts a quote.
    stock->stockCodeField()->setText(c.code);
    stock->payAmountField()->setText(c.quantity);
    driver.tap(*stock->submitButton());
    driver.runUntilIdle();
    EXPECT_TRUE(alertSays(c.message));
    EXPECT_FALSE(panel(WTMarginRepayController::kConfirmTitle));
    tapIn("提示信息", "确定");
  }
  // Both fields are emptied, so the typing that follows starts from nothing and the sixth typed
  // digit really is the sixth.
  stock->stockCodeField()->setText("");
  stock->payAmountField()->setText("");
  EXPECT_EQ(peers.gateway().receivedCount(12026), trades);

  ASSERT_TRUE(driver.typeText(*stock->stockCodeField(), "60010"));
  EXPECT_EQ(peers.gateway().receivedCount(11102), 0u);
  // The answer is held back to keep the quote under way. Otherwise it could arrive before busy()
  // is looked at.
  peers.gateway().setHoldAnswersOf(11102);
  ASSERT_TRUE(driver.typeText(*stock->stockCodeField(), "0"));
  EXPECT_FALSE(stock->stockCodeField()->isEditing());
  ASSERT_TRUE(until([&] { return peers.gateway().receivedCount(11102) == 1; }));
  EXPECT_TRUE(busy());
  // Holding is switched off before the held answer is released, so the requests for the quantities
  // that follow the quote are answered normally.
  peers.gateway().setHoldAnswersOf(0);
  peers.gateway().releaseHeldAnswers();
  ASSERT_TRUE(until([&] { return stock->needPayAmountField()->text() == "200" && !busy(); }));
  EXPECT_FALSE(stock->stockNameField()->text().empty());
  EXPECT_EQ(stock->accountType(), "3");
  EXPECT_EQ(stock->availableAmountField()->text(), "200");

  // A seventh digit: cut back, no new quote, the figures stay.
  ASSERT_TRUE(driver.typeText(*stock->stockCodeField(), "5"));
  pass(1);
  EXPECT_EQ(stock->stockCodeField()->text(), "600100");
  // The cut leaves the same six digits in the field, and this must not count as a newly completed
  // code.
  EXPECT_EQ(peers.gateway().receivedCount(11102), 1u);
  EXPECT_EQ(stock->needPayAmountField()->text(), "200");
  // "全部" takes the largest quantity one may return.
  driver.tap(*stock->allButton());
  EXPECT_EQ(stock->payAmountField()->text(), "200");

  // A deleted digit: the code stays, the name and the three quantities go.
  ASSERT_TRUE(driver.tap(*stock->stockCodeField()));
  ASSERT_TRUE(stock->stockCodeField()->deleteBackward());
  EXPECT_EQ(stock->stockCodeField()->text(), "60010");
  EXPECT_EQ(stock->stockNameField()->text(), "");
  EXPECT_EQ(stock->availableAmountField()->text(), "");
  EXPECT_EQ(stock->needPayAmountField()->text(), "");
  EXPECT_EQ(stock->payAmountField()->text(), "");
  // Five digits are left, and these are not quoted. What the old quote gave is cleared on the page
  // without asking the server.
  EXPECT_EQ(peers.gateway().receivedCount(11102), 1u);
}

// The quote pages' quick trade sets a margin form's values by the registry's property names, on
// the class and its bases.
TEST_F(MarginListTest, AQuickTradeFromAQuotePageHandsItsCodeToTheMarginForm) {
  auto& registry = fnd::ClassRegistry::shared();
  const fnd::Value values = fnd::Value::dictionary({{"busSellType", int64_t(2)}, {"stockCode", "600100"}});
  auto page = std::dynamic_pointer_cast<WTLeveragedBuyController>(registry.create("WTLeveragedBuyController"));
  ASSERT_TRUE(page);
  // Walks from the class up through its bases, because a property may be registered on either.
  // Properties without a given value or without a setter are passed over. The page is not pushed,
  // so the values are in place before it is shown.
  for (std::string cls = "WTLeveragedBuyController"; !cls.empty() && cls != "NSObject"; cls = registry.superclassOf(cls))
    for (const auto& property : registry.propertiesOf(cls))
      if (auto value = values.get(fnd::Value(property.name)); value && property.setter) property.setter(*page, value);
  EXPECT_EQ(page->stockCode(), "600100");
  EXPECT_EQ(page->busSellType(), 2);
}

TEST(MarginBalanceGroups, AKeyBelowHundredOpensAGroupAndMissingFieldsShowDashes) {
  using Columns = std::vector<std::pair<std::string, std::string>>;
  struct Case {
    Columns columns;
    std::vector<std::string> titles;
    std::vector<size_t> fields;
  };
  // In the first case key 1 opens a group that takes 1087, and key 2 opens one that takes 1568 and
  // 1569, giving field counts of 1 and 2. In the last case no key is below 100, so there is no
  // group and both fields are dropped.
  const Case cases[] = {
      {{{"1", "资产"}, {"1087", "总资产"}, {"2", "负债"}, {"1568", "融资负债"}, {"1569", "融券负债"}}, {"资产", "负债"}, {1, 2}},
      {{{"1087", "总资产"}, {"1", "资产"}, {"1078", "可用"}}, {"资产"}, {1}},  // a field before any group is left out
      {{{"1087", "总资产"}, {"1078", "可用"}}, {}, {}},
  };
  for (const Case& c : cases) {
    const auto groups = MarginBalanceTable::groupsOf(c.columns);
    ASSERT_EQ(groups.size(), c.titles.size());
    for (size_t i = 0; i < groups.size(); ++i) {
      EXPECT_EQ(groups[i].title, c.titles[i]);
      EXPECT_EQ(groups[i].keys.size(), c.fields[i]);
    }
  }
  auto groups = MarginBalanceTable::groupsOf(cases[0].columns);
  MarginBalanceTable::fill(groups, fnd::Value::dictionary({{"1087", "1000.00"}, {"1568", ""}}));
  EXPECT_EQ(groups[0].values, std::vector<std::string>{"1000.00"});
  // 1568 is in the reply but empty and stays empty. 1569 is not in the reply at all and becomes
  // "--".
  EXPECT_EQ(groups[1].values, (std::vector<std::string>{"", "--"}));
}

// The balance sheet at 375 points: caption and value halves, separators across the whole row;
// a tapped segment shows its group's fields with the reply's values.
TEST_F(MarginListTest, TheBalanceSheetRowsSpanTheScreenAndASegmentShowsItsGroup) {
  ASSERT_TRUE(marginLogin());
  auto sheet = open<MarginBalanceTable>("MarginBalanceTable", 0);
  // The groups are tested for being empty first, since element 0 may only be read once there is
  // one.
  ASSERT_TRUE(until([&] { return !sheet->groups().empty() && !sheet->groups()[0].values.empty() && !busy(); }));
  EXPECT_EQ(sheet->title(), "资产负债查询");
  EXPECT_EQ(sheet->segmentedControl()->frame(), (gfx::Rect{10, 5, 355, 30}));
  driver.runUntilIdle();
  auto cells = sheet->menuView()->visibleCells();
  ASSERT_EQ(cells.size(), 3u);
  for (const auto& cell : cells) {
    cell->layoutIfNeeded();
    // The two halves share the width inside margins of 15: (375 - 30) / 2 = 172.5, so the value
    // starts at 15 + 172.5 = 187.5.
    EXPECT_EQ(cell->contentView()->viewWithTag(1)->frame(), (gfx::Rect{15, 2, 172.5, 30}));
    EXPECT_EQ(cell->contentView()->viewWithTag(2)->frame(), (gfx::Rect{187.5, 2, 172.5, 30}));
    ASSERT_TRUE(cell->separatorView());
    // Converted to the cell's own coordinates, because the separator's frame is relative to its
    // parent. Only then do 0 and 375 mean the full row.
    const gfx::Rect line = cell->separatorView()->convertRectToView(cell->separatorView()->bounds(), cell.get());
    EXPECT_EQ(line.x(), 0);
    EXPECT_EQ(line.width(), 375);
  }
  auto& segments = *sheet->segmentedControl();
  // The middle of the second of three segments: 355 * 1.5 / 3 = 177.5.
  ASSERT_TRUE(driver.tapAt(segments, {segments.bounds().width() * 1.5 / 3, 15}));
  driver.runUntilIdle();
  EXPECT_EQ(sheet->curpape(), 1);
  auto debts = sheet->menuView()->visibleCells();
  ASSERT_EQ(debts.size(), 2u);
  auto caption = std::dynamic_pointer_cast<ui::Label>(debts[0]->contentView()->viewWithTag(1));
  auto value = std::dynamic_pointer_cast<ui::Label>(debts[0]->contentView()->viewWithTag(2));
  ASSERT_TRUE(caption && value);
  EXPECT_EQ(caption->text(), "融资负债");
  EXPECT_EQ(value->text(), sheet->groups()[1].values[0]);
  // Without this the comparison above would also hold for two empty texts.
  EXPECT_NE(value->text(), "");
}

TEST_F(MarginListTest, GoldensOfTheDebtTargetAndCancellationPages) {
  auto& themes = YRKUIThemeManger::sharedYRKUIThemeManger();
  // Declared before the first change of theme, so it goes out of scope on every way out of the
  // test, a failed ASSERT included.
  const ScopedThemeRestore keptTheme;
  ASSERT_TRUE(marginLogin());
  // A financing debt and a financing buy resting below the market.
  ASSERT_TRUE(marginOrder("1", "100"));
  const std::string low = WTDataHelper::formatNumberWithDigit(
      TradePeers::bookQuote(*exchange, "600100", kAt)->limitDown / 100.0, 2);
  ASSERT_TRUE(marginOrder("1", "100", low));
  for (const auto& [theme, themeName] : {std::pair<uint64_t, std::string>{1, "light"}, {0, "dark"}}) {
    // The theme is changed before the pages are opened, so their views are built in it from the
    // start.
    themes.changeThemeWithIndex(theme);
    auto debts = open<WTMarginDebtViewController>("WTMarginDebtViewController", 1109, 4);
    // The picture is taken only when rows are shown and no progress display is left on the screen.
    ASSERT_TRUE(until([&] { return debts->stockGridView()->responseData().count() > 0 && !busy(); }));
    checkGolden(__FILE__, "MarginDebts_" + themeName);
    auto targets = open<WTMarginTargetListViewController>("WTMarginTargetListViewController", 1119, 2);
    ASSERT_TRUE(until([&] { return targets->stockGridView()->responseData().count() > 0 && !busy(); }));
    checkGolden(__FILE__, "MarginTargets_" + themeName);
    auto cancels = open<WTMarginWithdranalsViewController>("WTMarginWithdranalsViewController", 0, 1);
    ASSERT_TRUE(until([&] { return cancels->stockGridView()->responseData().count() > 0 && !busy(); }));
    checkGolden(__FILE__, "MarginCancellation_" + themeName);
    // Drops the three pages of this theme, so the next round is drawn from pages created anew.
    shell->nav->popToRootViewController(false);
    driver.runUntilIdle();
  }
}

TEST_F(MarginListTest, GoldensOfTheQueryLists) {
  auto& themes = YRKUIThemeManger::sharedYRKUIThemeManger();
  const ScopedThemeRestore keptTheme;
  ASSERT_TRUE(marginLogin());
  ASSERT_TRUE(marginOrder("1", "100"));
  for (const auto& [theme, themeName] : {std::pair<uint64_t, std::string>{1, "light"}, {0, "dark"}}) {
    themes.changeThemeWithIndex(theme);
    auto targets = open<WTMarginListSearchController>("WTMarginListSearchController", 1111);
    ASSERT_TRUE(rows(*targets->stockGridView(), 2));
    checkGolden(__FILE__, "MarginTargetList_" + themeName);
    auto history = open<WTMarginListDateController>("WTMarginListDateController", 1104);
    // The page may not have its grid yet when the wait begins, hence the check of the pointer
    // before the count. The one row is the order placed above, which the default range of dates
    // includes.
    ASSERT_TRUE(until([&] { return history->stockGridView() && history->stockGridView()->responseData().count() == 1; }));
    checkGolden(__FILE__, "MarginHistoryEntrusts_" + themeName);
    auto today = open<WTMarginStockListController>("WTMarginStockListController", 1102);
    ASSERT_TRUE(rows(*today->stockGridView(), 1));
    checkGolden(__FILE__, "MarginTodayEntrusts_" + themeName);
    shell->nav->popToRootViewController(false);
    driver.runUntilIdle();
  }
}


TEST_F(MarginListTest, GoldensOfTheRepaymentsAndTheBalanceSheet) {
  auto& themes = YRKUIThemeManger::sharedYRKUIThemeManger();
  const ScopedThemeRestore keptTheme;
  ASSERT_TRUE(marginLogin());
  // Only a short sale is placed, so there are securities to return but no financed purchase to
  // repay. The wait on the money page therefore looks at the available amount and not at the
  // amount owed.
  ASSERT_TRUE(marginOrder("2", "200"));
  for (const auto& [theme, themeName] : {std::pair<uint64_t, std::string>{1, "light"}, {0, "dark"}}) {
    themes.changeThemeWithIndex(theme);
    auto cash = open<WTCashPayMoneyController>("WTCashPayMoneyController", 0, 4);
    ASSERT_TRUE(until([&] { return !cash->availableAmountField()->text().empty() && !busy(); }));
    // A fixed amount put in by hand, so the picture shows a filled field that does not depend on a
    // quote.
    cash->payAmountField()->setText("1000");
    checkGolden(__FILE__, "MarginCashRepayment_" + themeName);
    auto stock = open<WTHoldStockPayStockController>("WTHoldStockPayStockController", 0, 5);
    ASSERT_TRUE(driver.typeText(*stock->stockCodeField(), "600100"));
    ASSERT_TRUE(until([&] { return !stock->needPayAmountField()->text().empty() && !busy(); }));
    checkGolden(__FILE__, "MarginStockReturn_" + themeName);
    auto sheet = open<MarginBalanceTable>("MarginBalanceTable", 0);
    ASSERT_TRUE(until([&] { return !sheet->groups().empty() && !sheet->groups()[0].values.empty() && !busy(); }));
    checkGolden(__FILE__, "MarginBalanceSheet_" + themeName);
    shell->nav->popToRootViewController(false);
    driver.runUntilIdle();
  }
}

}  // namespace WTMarginListPages_test
}  // namespace yrk::trade_test
