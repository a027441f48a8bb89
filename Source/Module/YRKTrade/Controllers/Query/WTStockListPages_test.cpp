// The query pages on the loopback trade gateway, whose book trades on the simulated exchange at a
// fixed time: the lists by type, cancelling from the cancellable orders (once, also when its
// answer is lost), the records' texts, the date range and its picker.

#include <gtest/gtest.h>

#include "Graphics/testing/ImageCompare.h"
#include "SimExchange.h"
#include "TestSupport/SourcePath.h"
#include "TradeGateway.h"
#include "UIKit/Render.h"
#include "YRKUIThemeManger.h"
#include "WTDataHelper.h"
#include "WTMenuBases.h"
#include "WTStockListPages.h"
#include "testing/TradeTabTestSupport.h"
#include "testing/TradeGoldenTestSupport.h"

namespace yrk::trade_test {
namespace WTStockListPages_test {

using quillon::peers::SimExchange;
using quillon::peers::TradePeers;

// A trading morning of the simulated exchange: the login's trading day is 2025-03-05.
const int64_t kAt = SimExchange::beijingTime(2025, 3, 5, 10, 30);

class QueryPagesTest : public TradeGoldenTest<TradeTabTest> {
 protected:
  void SetUp() override {
    TradeTabTest::SetUp();
    peers.setExchange(exchange, [] { return kAt; });
  }

  // The page the menus open for `className` and `listType`, pushed over a root page.
  template <class Page>
  std::shared_ptr<Page> open(const char* className, int32_t listType) {
    auto page = std::dynamic_pointer_cast<Page>(
        WTMenuBases::page(className, fnd::Value::dictionary({{"listType", listType}})));
    EXPECT_TRUE(page);
    if (!page) return nullptr;
    if (!shell->nav) show(CMViewController::create<CMViewController>());
    push(page);
    return page;
  }
  // Until the page's grid holds `count` records and no request is out.
  template <class Page>
  bool listed(Page& page, size_t count) {
    return until([&] { return page.stockGridView()->responseData().count() == count && !busy(); }, 40);
  }
  std::shared_ptr<ui::AlertPanelView> panel(const std::string& title) const {
    for (const auto& view : ui::test::findAll(ui::test::Query::ofClass("AlertPanelView")))
      if (auto p = std::dynamic_pointer_cast<ui::AlertPanelView>(view); p && p->title() == title) return p;
    return nullptr;
  }
  bool tapIn(const std::string& title, const std::string& button) {
    auto p = panel(title);
    auto target = p ? ui::test::find(*p, ui::test::Query::withText(button)) : nullptr;
    return target && driver.tap(*target) && driver.runUntilIdle();
  }
  void expectChecksPass() {
    for (const auto& c : peers.gateway().checks()) EXPECT_TRUE(c.ok()) << c.function << ": " << c.problem;
  }
  // A buy of 100 600100 at the day's limit-down price, resting in the book.
  std::string placeRestingOrder() {
    auto q = TradePeers::bookQuote(*exchange, "600100", kAt);
    if (!q) return "";
    const std::string price = WTDataHelper::formatNumberWithDigit(q->limitDown / 100.0, 2);
    auto placed = send(YRKTradeDataInterface::makeRequestStockBuyOrSell(0, "3", "A123456789", "3", "600100", price,
                                                                       "1", "100", "1", "0"));
    auto result = placed.value.objectAs<TRDSimplyResult>();
    return result && result->entrustNumber() ? *result->entrustNumber() : "";
  }
  // Taps a cell of the grid's row, as a finger does.
  void selectRow(const std::shared_ptr<WTGridView>& grid, int32_t row) {
    driver.runUntilIdle();
    auto cells = grid->listView()->rowCellAt(row);
    ASSERT_TRUE(cells);
    ASSERT_TRUE(driver.tap(*cells->matrixCells()[1]));
    driver.runUntilIdle();
  }
  // Sets the trading server's date of the login.
  void setServerDate(const std::string& day) {
    fnd::Value config = trade().serverConfigData();
    if (!config.isDictionary()) config = fnd::Value::dictionary();
    config.set(fnd::Value("1215"), fnd::Value(day));
    trade().setServerConfigData(config);
  }

  std::shared_ptr<SimExchange> exchange = std::make_shared<SimExchange>();
};

TEST(QueryPagesKinds, TitlesHeaderKeysAndRequestsFollowTheListType) {
  struct Case {
    int32_t type;
    const char* title;  // "" for none
    const char* headerKey;
    int function;  // 0 for no request
  };
  const Case cases[] = {
      {2, "委托撤单", "11133", 11132}, {3, "当日委托", "11135", 11134}, {5, "当日成交", "11141", 11140},
      {4, "历史委托", "11137", 11136}, {6, "历史成交", "11143", 11142}, {7, "新股配号", "11149", 11148},
      {1, "", "", 0},                   {8, "", "", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    auto kind = WTStockListPages::kindOf(c.type);
    EXPECT_EQ(kind ? kind->title : "", std::string(c.title));
    EXPECT_EQ(kind ? kind->headerKey : "", std::string(c.headerKey));
    // The header key is the answer's function number.
    if (kind) {
      EXPECT_EQ(std::stoi(kind->headerKey), c.function + 1);
    }
    const fnd::Value request = WTStockListPages::requestOf(c.type, 30, 15, "20250101", "20250131");
    EXPECT_EQ(request.isNil() ? 0 : request["kReqProID"].intValue(), c.function);
  }
}

TEST_F(QueryPagesTest, TheCancellableListCancelsTheTappedOrderOnceAndListsAgain) {
  ASSERT_TRUE(logIn());
  const std::string number = placeRestingOrder();
  ASSERT_FALSE(number.empty());
  auto page = open<WTStockListController>("WTStockListController", 2);
  ASSERT_TRUE(page);
  EXPECT_EQ(page->title(), "委托撤单");
  EXPECT_EQ(page->headerKey(), "11133");
  ASSERT_TRUE(listed(*page, 1));
  EXPECT_NE(lastBody(11132).find("1206=0\x01" "1277=15\x01" "1026=2"), std::string::npos) << lastBody(11132);

  // The record's fields under the titles of the login's table headers; "取消" sends nothing.
  selectRow(page->stockGridView(), 0);
  auto detail = panel("详细信息");
  ASSERT_TRUE(detail);
  EXPECT_NE(detail->message().find("合同号:" + number + "\n"), std::string::npos) << detail->message();
  EXPECT_NE(detail->message().find("委托状态:已报\n"), std::string::npos);
  ASSERT_TRUE(tapIn("详细信息", "取消"));
  pass(1);
  EXPECT_EQ(peers.gateway().receivedCount(11114), 0u);

  // "撤单": the record's seven fields go back; the broker's answer, then the list again, empty.
  selectRow(page->stockGridView(), 0);
  ASSERT_TRUE(tapIn("详细信息", "撤单"));
  ASSERT_TRUE(until([&] { return panel("提示信息") != nullptr && !busy(); }, 40));
  EXPECT_TRUE(alertSays("撤单请求已提交"));
  EXPECT_EQ(peers.gateway().receivedCount(11114), 1u);
  const std::string cancel = lastBody(11114);
  for (const std::string& field : std::vector<std::string>{"1036=600100", "1026=0", "1042=" + number, "1019=A123456789", "1003=3",
                                   "1800=CB" + number})
    EXPECT_NE(cancel.find(field), std::string::npos) << field;
  const size_t lists = peers.gateway().receivedCount(11132);
  ASSERT_TRUE(tapIn("提示信息", "确定"));
  ASSERT_TRUE(until([&] { return peers.gateway().receivedCount(11132) == lists + 1; }));
  ASSERT_TRUE(listed(*page, 0));
  EXPECT_EQ(peers.gateway().book().account("880001").orders.front().state, quillon::tradegateway::BookOrder::Cancelled);
  expectChecksPass();
}

// A list answer that comes while the detail alert shows may put another order on the selected
// row: "撤单" withdraws the order the alert showed.
TEST_F(QueryPagesTest, TheCancellationWithdrawsTheOrderTheDetailShowedAfterTheListChanged) {
  ASSERT_TRUE(logIn());
  const std::string first = placeRestingOrder(), second = placeRestingOrder();
  ASSERT_FALSE(first.empty() || second.empty());
  auto page = open<WTStockListController>("WTStockListController", 2);
  ASSERT_TRUE(page && listed(*page, 2));
  auto grid = page->stockGridView();
  selectRow(grid, 0);
  auto detail = panel("详细信息");
  ASSERT_TRUE(detail);
  const std::string shown = detail->message().find("合同号:" + first + "\n") != std::string::npos ? first : second;
  ASSERT_NE(detail->message().find("合同号:" + shown + "\n"), std::string::npos) << detail->message();
  // The same orders again, the other one first.
  fnd::Value swapped = fnd::Value::array({grid->responseData()[1], grid->responseData()[0]});
  grid->showRows(swapped, 2);
  ASSERT_TRUE(tapIn("详细信息", "撤单"));
  ASSERT_TRUE(until([&] { return peers.gateway().receivedCount(11114) == 1 && !busy(); }, 40));
  EXPECT_NE(lastBody(11114).find("1042=" + shown + "\x01"), std::string::npos) << lastBody(11114);
}

TEST_F(QueryPagesTest, ACancellationWhoseAnswerIsLostIsShownAsUnknownAndNeverSentAgain) {
  ASSERT_TRUE(logIn());
  ASSERT_FALSE(placeRestingOrder().empty());
  auto page = open<WTStockListController>("WTStockListController", 2);
  ASSERT_TRUE(page && listed(*page, 1));
  // Taken by the gateway, the connection cut before the answer.
  peers.gateway().setCloseAfterTaking(11114);
  selectRow(page->stockGridView(), 0);
  ASSERT_TRUE(tapIn("详细信息", "撤单"));
  ASSERT_TRUE(until([&] { return alertSays("撤单结果未知"); }, 40)) << ::testing::PrintToString(alertTexts());
  EXPECT_FALSE(alertSays("撤单请求已提交"));
  EXPECT_EQ(peers.gateway().book().account("880001").orders.front().state, quillon::tradegateway::BookOrder::Cancelled);
  // Reconnected: nothing goes out again.
  passUntil([&] { return trade().isConnectedTradeServer(); }, 20);
  pass(12);
  EXPECT_EQ(peers.gateway().receivedCount(11114), 1u);
}

TEST_F(QueryPagesTest, TodaysListsShowATappedRecordsText) {
  ASSERT_TRUE(logIn());
  const std::string number = placeRestingOrder();
  ASSERT_FALSE(number.empty());
  auto orders = open<WTStockListController>("WTStockListController", 3);
  ASSERT_TRUE(orders && listed(*orders, 1));
  EXPECT_EQ(orders->title(), "当日委托");
  selectRow(orders->stockGridView(), 0);
  // Only the text, no cancellation.
  EXPECT_FALSE(panel("详细信息"));
  EXPECT_TRUE(alertSays("合同号:" + number));
  EXPECT_TRUE(alertSays("买卖方向:买入"));
  ASSERT_TRUE(tapIn("提示信息", "确定"));

  auto deals = open<WTStockListController>("WTStockListController", 5);
  ASSERT_TRUE(deals && listed(*deals, 0));
  EXPECT_EQ(deals->title(), "当日成交");
  EXPECT_NE(lastBody(11140).find("1217=1"), std::string::npos);
  EXPECT_EQ(peers.gateway().receivedCount(11114), 0u);
}

TEST_F(QueryPagesTest, AListTypeNoPageShowsAsksNothing) {
  ASSERT_TRUE(logIn());
  auto page = open<WTStockListController>("WTStockListController", 4);  // a dated type on the day's page
  auto dated = open<WTStockListDateController>("WTStockListDateController", 3);
  ASSERT_TRUE(page && dated);
  pass(2);
  EXPECT_EQ(page->title(), "");
  EXPECT_EQ(dated->title(), "");
  EXPECT_EQ(dated->headerKey(), "");
  for (int f : {11132, 11134, 11136, 11140, 11142, 11148}) EXPECT_EQ(peers.gateway().receivedCount(f), 0u) << f;
}

TEST_F(QueryPagesTest, TheDatePageQueriesTheRangeItShows) {
  ASSERT_TRUE(logIn());
  // Opened on the login's trading day: the last 30 days, the first page of earlier orders.
  auto page = open<WTStockListDateController>("WTStockListDateController", 4);
  ASSERT_TRUE(page);
  EXPECT_EQ(page->title(), "历史委托");
  EXPECT_EQ(page->beginDateField()->text(), "2025-02-03");
  EXPECT_EQ(page->endDateField()->text(), "2025-03-05");
  ASSERT_TRUE(listed(*page, 3));
  EXPECT_NE(lastBody(11136).find("1206=0\x01" "1277=15\x01" "1022=20250203\x01" "1023=20250305"), std::string::npos);
  EXPECT_EQ(page->stockGridView()->frame(), (gfx::Rect{0, 90, 375, 667 - 44 - 20 - 90}));

  struct Case {
    const char* what;
    const char* serverDay;  // the login's trading day when the page opens
    const char* begin;      // then typed into the fields ("" keeps them)
    const char* end;
    const char* sent;       // the range sent, or "" for the alert and no request
  };
  const Case cases[] = {
      {"the trading server's day", "20170315", "", "", "1022=20170213\x01" "1023=20170315"},
      {"across a leap February", "20160310", "", "", "1022=20160209\x01" "1023=20160310"},
      {"across a new year", "20170110", "", "", "1022=20161211\x01" "1023=20170110"},
      {"one day", "20250305", "2025-03-01", "2025-03-01", "1022=20250301\x01" "1023=20250301"},
      {"begin one day after end", "20250305", "2025-03-02", "2025-03-01", ""},
      {"a year apart", "20250305", "2024-03-05", "2025-03-05", "1022=20240305\x01" "1023=20250305"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    setServerDate(c.serverDay);
    auto p = open<WTStockListDateController>("WTStockListDateController", 6);
    ASSERT_TRUE(p);
    ASSERT_TRUE(until([&] { return !busy() && lastBody(11142).find("1023=" + p->getEndDate()) != std::string::npos; }));
    if (*c.begin) p->beginDateField()->setText(c.begin);
    if (*c.end) p->endDateField()->setText(c.end);
    const size_t before = peers.gateway().receivedCount(11142);
    ASSERT_TRUE(driver.tap(*p->queryButton()));
    driver.runUntilIdle();
    if (*c.sent) {
      ASSERT_TRUE(until([&] { return peers.gateway().receivedCount(11142) == before + 1 && !busy(); }));
      EXPECT_NE(lastBody(11142).find(std::string("1206=0\x01" "1277=15\x01") + c.sent), std::string::npos)
          << lastBody(11142);
    } else {
      EXPECT_TRUE(alertSays(WTDateBaseController::kRangeText));
      pass(1);
      EXPECT_EQ(peers.gateway().receivedCount(11142), before);
      ASSERT_TRUE(tapIn("提示信息", "确定"));
    }
    shell->nav->popViewController(false);
    driver.runUntilIdle();
  }
}

TEST_F(QueryPagesTest, ThePickerFillsTheFieldBeingPickedAndStaysPutWhenAlreadyUp) {
  ASSERT_TRUE(logIn());
  auto page = open<WTStockListDateController>("WTStockListDateController", 7);
  ASSERT_TRUE(page && listed(*page, 1));
  EXPECT_EQ(page->title(), "新股配号");
  auto picker = page->datePicker();
  EXPECT_TRUE(picker->isHidden());

  // The end date: the picker comes up at the bottom of the page with the end date on its wheel.
  ASSERT_TRUE(driver.tap(*page->endDateButton()));
  pass(0.6);
  EXPECT_FALSE(picker->isHidden());
  EXPECT_EQ(picker->frame().origin.y, page->pickerUpY());
  EXPECT_EQ(picker->frame().maxY(), page->view()->bounds().height());
  EXPECT_EQ(picker->selectedDateText(), "2025-03-05");

  // The begin date while it is up: the wheel stays where it was, "确定" fills the begin date.
  picker->setSelectedDate("2025-02-20");
  ASSERT_TRUE(driver.tap(*page->beginDateButton()));
  pass(0.6);
  EXPECT_EQ(picker->selectedDateText(), "2025-02-20");
  ASSERT_TRUE(driver.tap(*picker->confirmButton()));
  pass(0.6);
  EXPECT_TRUE(picker->isHidden());
  EXPECT_EQ(page->beginDateField()->text(), "2025-02-20");
  EXPECT_EQ(page->endDateField()->text(), "2025-03-05");

  // Down again: opened for the end date, "取消" fills nothing.
  ASSERT_TRUE(driver.tap(*page->endDateButton()));
  pass(0.6);
  EXPECT_EQ(picker->selectedDateText(), "2025-03-05");
  picker->setSelectedDate("2025-03-01");
  ASSERT_TRUE(driver.tap(*picker->cancelButton()));
  pass(0.6);
  EXPECT_EQ(page->endDateField()->text(), "2025-03-05");

  // The range picked goes out: the allotment numbers of 02-20..03-05 (the one of 02-27).
  ASSERT_TRUE(driver.tap(*page->queryButton()));
  ASSERT_TRUE(until([&] { return lastBody(11148).find("1022=20250220") != std::string::npos && !busy(); }));
  ASSERT_TRUE(listed(*page, 1));
  EXPECT_EQ(WTDataHelper::recordText(page->stockGridView()->responseData()[0]["1057"]), "100023451");
}

TEST_F(QueryPagesTest, PullsAskTheirPagesANewRangeStartsFromTheFirstAndARefusalKeepsTheList) {
  ASSERT_TRUE(logIn());
  auto page = open<WTStockListDateController>("WTStockListDateController", 6);
  ASSERT_TRUE(page && listed(*page, 2));  // the deals of 02-21 and 03-02
  auto grid = page->stockGridView();
  grid->setTotalCount(40);  // as if the range held more
  grid->pullToNextPage();
  ASSERT_TRUE(until([&] { return lastBody(11142).find("1206=15\x01") != std::string::npos && !busy(); }));
  EXPECT_EQ(grid->pos(), 15);
  ASSERT_TRUE(driver.tap(*page->queryButton()));
  ASSERT_TRUE(until([&] { return lastBody(11142).find("1206=0\x01") != std::string::npos && !busy(); }));
  EXPECT_EQ(grid->pos(), 0);
  EXPECT_EQ(grid->totalCount(), 2);

  // A refused query: the broker's text, and the grid keeps what it showed.
  peers.gateway().refuseNext(11142, "-9", "系统繁忙,请稍后再试");
  ASSERT_TRUE(driver.tap(*page->queryButton()));
  ASSERT_TRUE(until([&] { return alertSays("系统繁忙,请稍后再试") && !busy(); }));
  EXPECT_EQ(grid->responseData().count(), 2u);
}

// The screens in both themes against the goldens beside this file.
TEST_F(QueryPagesTest, GoldensOfTheCancellableListTodaysOrdersAndTheHistoryWithItsPicker) {
  auto& themes = YRKUIThemeManger::sharedYRKUIThemeManger();
  const ScopedThemeRestore keptTheme;
  const auto goldens = quillon::test::sourceFolderOf(__FILE__) / "testdata" / "gallery";
  ASSERT_TRUE(logIn());
  ASSERT_FALSE(placeRestingOrder().empty());
  // A filled buy beside the resting one.
  auto q = TradePeers::bookQuote(*exchange, "600100", kAt);
  ASSERT_TRUE(q);
  send(YRKTradeDataInterface::makeRequestStockBuyOrSell(0, "3", "A123456789", "3", "600100",
                                                        WTDataHelper::formatNumberWithDigit(q->limitUp / 100.0, 2),
                                                        "1", "200", "1", "0"));
  for (const auto& [theme, themeName] : {std::pair<uint64_t, std::string>{1, "light"}, {0, "dark"}}) {
    themes.changeThemeWithIndex(theme);
    auto cancellable = open<WTStockListController>("WTStockListController", 2);
    ASSERT_TRUE(cancellable && listed(*cancellable, 1));
    checkGoldenIn(goldens, "QueryCancellable_" + themeName);
    shell->nav->popViewController(false);
    driver.runUntilIdle();

    auto today = open<WTStockListController>("WTStockListController", 3);
    ASSERT_TRUE(today && listed(*today, 2));
    checkGoldenIn(goldens, "QueryTodayOrders_" + themeName);
    shell->nav->popViewController(false);
    driver.runUntilIdle();

    auto history = open<WTStockListDateController>("WTStockListDateController", 4);
    ASSERT_TRUE(history && listed(*history, 5));  // three earlier orders and the day's two
    ASSERT_TRUE(driver.tap(*history->beginDateButton()));
    checkGoldenIn(goldens, "QueryHistoryPicker_" + themeName);
    shell->nav->popViewController(false);
    driver.runUntilIdle();
  }
}

}  // namespace WTStockListPages_test
}  // namespace yrk::trade_test
