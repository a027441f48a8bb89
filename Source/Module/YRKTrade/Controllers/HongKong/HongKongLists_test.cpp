// The Hong Kong broker account's list pages against the loopback gateway, reached from its menu:
// cancellations (confirmed or not, a record without number, a lost answer), the day's orders in
// pages of 20 with the end mark and the filter over every held record, the history by dates
// with the picker, and the assets per currency.
#include <gtest/gtest.h>

#include <set>

#include "Graphics/testing/ImageCompare.h"
#include "SimExchange.h"
#include "SimExchangeServer.h"
#include "TestSupport/SourcePath.h"
#include "TradeGateway.h"
#include "UIKit/Render.h"
#include "YRKUIThemeManger.h"
#include "UIScrollView+RefreshControl.h"
#include "WTDataHelper.h"
#include "WTHKTradeAssetQueryController.h"
#include "WTHKTradeEntrustController.h"
#include "WTHKTradeListPages.h"
#include "testing/HongKongTestSupport.h"
#include "testing/TradeGoldenTestSupport.h"

namespace yrk::hong_kong_lists_test {

namespace tg = quillon::tradegateway;

// Fixture for the list pages. Tests place their orders straight at the gateway's desk before
// opening a page, because the page asks for its list as it opens. Counts of requests by function
// number then show what a page sent and, just as often, what it did not send.
class HongKongListsTest : public hong_kong_test::HongKongTest {
 protected:
  tg::TradeGatewayHongKong& desk() { return peers.gateway().hongKong(); }
  // A resting buy of one lot far below the market (the warning confirmed).
  std::string rest(const char* market, const char* code, const char* type, const char* quantity) {
    // The answer's 1042 is the order number that tests later look for in the lists. An answer
    // without it gives "", so a test that relies on the number checks it first. With type "A" the
    // order does not rest but deals at once, which is how the deals tests get their row.
    const tg::Fields answer = desk().answer(15006,
                                            {{"1026", "0"}, {"1004", market}, {"1036", code}, {"1041", "1.000"},
                                             {"1040", quantity}, {"1315", "Y"}, {"1316", type}},
                                            "hk8001");
    return tg::valueOf(answer, "1042").value_or("");
  }
  template <class Page>
  std::shared_ptr<Page> open(const char* entry) {
    // Gives nullptr when the login fails or no page of the asked type comes to the top, so callers
    // assert the result. It logs in on every call, so it is meant for one page per test. The
    // result of the wait for the page to settle is not checked here; the caller's expectations on
    // the rows show it.
    if (!logInToMenu()) return nullptr;
    EXPECT_TRUE(driver.tap(*driver.findText(entry)));
    until([&] { return topAs<Page>() != nullptr; }, 5);
    auto page = topAs<Page>();
    if (page) until([&] { return !busy(); }, 10);
    pass(0.5);
    return page;
  }
  // Keeps the list's order, so comparing two columns checks the sequence of the records as well as
  // which ones are there.
  static std::vector<std::string> column(const fnd::Value& records, const char* tag) {
    std::vector<std::string> out;
    for (const auto& r : records.items()) out.push_back(WTDataHelper::recordText(r[tag]));
    return out;
  }
  // Picks a class through the page's own drop-down. The list is laid out first so that its rows
  // exist when one is tapped. As the tests below show, row 1 is Hong Kong, row 2 is US and row 3
  // is Shanghai and Shenzhen.
  void choose(WTHKTradeListBaseController& page, int32_t row) {
    page.orderTypeView()->changeShowStatus();
    page.orderTypeView()->listView()->layoutIfNeeded();
    page.orderTypeView()->listView()->tapRowAtIndexPath({0, row});
    driver.runUntilIdle();
  }
  // Scrolls the list to its last row and pushes its foot up with a finger, as a person asks for
  // more; waits for the page to come.
  void pullUp(WTHKTradeListBaseController& page) {
    // Read before the push, since a higher page number is what tells that the page arrived. A
    // refused or lost page leaves the number alone and this would time out; tests that expect that
    // use pushFootUp. The ASSERT ends only this helper, so the test itself goes on after a
    // failure.
    const int64_t before = page.page();
    pushFootUp(page);
    ASSERT_TRUE(until([&] { return page.page() > before && !busy(); }, 10));
  }
  void pushFootUp(WTHKTradeListBaseController& page) {
    // Layout comes before the offset because the content height must be current, and again after
    // it so that the last rows are in place. A list shorter than its frame stays at 0: 900 of
    // content in a frame of 600 gives offset 300, 200 of content gives max(0, -400) = 0. The drag
    // starts from maxY because a scroll view's bounds move with its offset: with 300 and 600 that
    // is 900 - 40 = 860.
    auto& table = *page.stockGridView()->tableView();
    table.layoutIfNeeded();
    table.setContentOffset({0, std::max(0.0, table.contentSize().height - table.bounds().height())}, false);
    table.layoutIfNeeded();
    ASSERT_TRUE(driver.dragFrom(table, {180, table.bounds().maxY() - 40}, 0, -200, 120));
  }
};

TEST_F(HongKongListsTest, AConfirmedCancellationGoesOnceAndTheListReloadsKeepingTheClass) {
  // The Hong Kong order is placed first and the US one second, so the expected column {us, hk}
  // also proves that the newest comes first.
  const std::string hk = rest("HKEX", "00100", "E", "100");
  const std::string us = rest("US", "QNTR", "L", "1");
  ASSERT_FALSE(hk.empty());
  ASSERT_FALSE(us.empty());
  auto page = open<WTHKTradeCancellationsController>("委托撤单");
  ASSERT_TRUE(page);
  EXPECT_EQ(page->title(), "撤单");
  EXPECT_EQ(column(page->stockGridView()->datas(), "1042"), (std::vector<std::string>{us, hk}));
  EXPECT_TRUE(page->endReached());
  // With the US class chosen, row 0 is the US order. The filter and the held records differ from
  // here on, which the checks after the reload depend on.
  choose(*page, 2);
  EXPECT_EQ(column(page->stockGridView()->datas(), "1042"), std::vector<std::string>{us});
  // Taken before the cancel, so that the reload after it can be told from the request that opened
  // the page.
  const size_t lists = peers.gateway().receivedCount(15012);

  auto row = std::dynamic_pointer_cast<WTHKTradeCancelCell>(
      page->stockGridView()->tableView()->cellForRowAtIndexPath({0, 0}));
  ASSERT_TRUE(row);
  ASSERT_TRUE(driver.tap(*row->_WithdranalsOprationButton));
  // The question must name this very order. Answering "返回" first proves that backing out sends
  // nothing; the same button then has to ask again.
  ASSERT_TRUE(alertSays("委托编号：" + us + "\n证券代码：QNTR\n"));
  ASSERT_TRUE(tapIn("撤单", "返回"));
  EXPECT_EQ(peers.gateway().receivedCount(15008), 0u);
  ASSERT_TRUE(driver.tap(*row->_WithdranalsOprationButton));
  ASSERT_TRUE(tapIn("撤单", "确认"));
  ASSERT_TRUE(until([&] { return alertSays("已撤单"); }, 20)) << ::testing::PrintToString(alertTexts());
  EXPECT_EQ(peers.gateway().receivedCount(15008), 1u);
  ASSERT_TRUE(tapIn("提示信息", "确定"));
  // Waiting for !busy() alone could end before the reload has even been asked, so the count has to
  // rise first.
  until([&] { return peers.gateway().receivedCount(15012) > lists && !busy(); }, 20);
  EXPECT_EQ(page->orderTypeSelectedIndex(), 2);
  EXPECT_EQ(page->page(), 1);
  // The reload keeps class 2 while only the Hong Kong order is left: nothing passes the filter and
  // the empty picture shows, yet originalArray still holds that order.
  EXPECT_EQ(page->stockGridView()->datas().count(), 0u);
  EXPECT_FALSE(page->stockGridView()->emptyImage()->isHidden());
  EXPECT_EQ(column(page->originalArray(), "1042"), std::vector<std::string>{hk});
  // The gateway's verdict on each request it took; functions below 15000 are passed over here.
  for (const auto& check : peers.gateway().checks())
    if (check.function >= 15000) {
      EXPECT_TRUE(check.ok()) << check.function << ": " << check.problem;
    }
}

TEST_F(HongKongListsTest, WithoutConfirmationACancelGoesAtOnceButARecordWithoutNumberNever) {
  const std::string hk = rest("HKEX", "00100", "E", "100");
  // Written before the page opens, so the page comes up with confirmation already off.
  HKTradeSettings::writeConfirmation(false);
  auto page = open<WTHKTradeCancellationsController>("委托撤单");
  ASSERT_TRUE(page);
  EXPECT_FALSE(page->whetherOrderConfirmation());
  // A copy, so that taking 1042 away does not touch the page's own record, which is cancelled with
  // its number further down.
  fnd::Value numberless = page->stockGridView()->datas()[size_t(0)].copy();
  numberless.remove("1042");
  page->positionAction(numberless);
  driver.runUntilIdle();
  EXPECT_TRUE(alertSays(HKTradeOrderList::kNoEntrustNumberText));
  EXPECT_EQ(peers.gateway().receivedCount(15008), 0u);
  ASSERT_TRUE(tapIn("撤单", "确定"));

  // No tap lies between this call and the success text: with confirmation off the cancel goes
  // straight out. The desk's own order status then shows that it took effect there and not only in
  // the alert.
  page->positionAction(page->stockGridView()->datas()[size_t(0)]);
  ASSERT_TRUE(until([&] { return alertSays("已撤单"); }, 20)) << ::testing::PrintToString(alertTexts());
  EXPECT_EQ(desk().account("hk8001").orders.back().status, "CAN");
}

TEST_F(HongKongListsTest, ACancellationWithoutAnswerIsUnknownAndNotSentAgain) {
  rest("HKEX", "00100", "E", "100");
  HKTradeSettings::writeConfirmation(false);
  auto page = open<WTHKTradeCancellationsController>("委托撤单");
  ASSERT_TRUE(page);
  ASSERT_EQ(page->stockGridView()->datas().count(), 1u);
  // Silenced only after the list is in, since opening the page needs answers itself.
  peers.gateway().setStopAnswering(true);
  page->positionAction(page->stockGridView()->datas()[size_t(0)]);
  ASSERT_TRUE(until([&] { return alertSays("撤单结果未知"); }, 30)) << ::testing::PrintToString(alertTexts());
  // The text sends the user to the day's orders to see what became of the cancel, and must not
  // claim success.
  EXPECT_TRUE(alertSays("当日委托"));
  EXPECT_FALSE(alertSays("已撤单"));
  peers.gateway().setStopAnswering(false);
  // The gateway answers again during this wait, so a repeated cancel would arrive and raise the
  // count above 1.
  pass(30);
  EXPECT_EQ(peers.gateway().receivedCount(15008), 1u);
}

// Two first pages asked at once (the refresh button pressed twice) and a page asked before a new
// first page: what the list holds afterwards is each record once, in order, and the next pull asks
// right after it.
TEST_F(HongKongListsTest, OverlappingPageRequestsLeaveNoGapsNorRepeats) {
  // 45 orders make pages of 20, 20 and 5, so one more page is still to be had after the first
  // pull.
  for (int i = 0; i < 45; ++i) rest("HKEX", "00100", "E", "100");
  auto page = open<WTHKTradeCancellationsController>("委托撤单");
  ASSERT_TRUE(page);
  ASSERT_EQ(page->originalArray().count(), 20u);
  const std::vector<std::string> held = column(page->originalArray(), "1042");
  auto asked = [&] { return peers.gateway().receivedCount(15012); };

  const size_t before = asked();
  // Nothing runs between the two presses, so both requests are out together. The wait is for both
  // to have been received; stopping after the first would miss what the second answer does to the
  // list.
  page->refreshButton()->sendActionsForControlEvents(ui::ControlEvents::TouchUpInside);
  page->refreshButton()->sendActionsForControlEvents(ui::ControlEvents::TouchUpInside);
  until([&] { return asked() == before + 2 && !busy(); }, 20);
  pass(1);
  EXPECT_EQ(page->page(), 1);
  pullUp(*page);
  // Both answers carry the same first 20 records. Had the second been appended, the head of the
  // list would repeat; 40 records with 40 different numbers, the first 20 unchanged, rule out both
  // a repeat and a skipped page.
  const auto all = column(page->originalArray(), "1042");
  ASSERT_EQ(all.size(), 40u);
  EXPECT_EQ(std::vector<std::string>(all.begin(), all.begin() + 20), held);
  EXPECT_EQ(std::set<std::string>(all.begin(), all.end()).size(), 40u);

  // A later page still out when a new first page is asked belongs to the old list: dropped.
  const size_t sent = asked();
  // The load-more is called directly rather than dragged, because a drag lets time pass and the
  // later page could arrive before the refresh is asked.
  page->refreshDataViewLoadTypeIndexPath(*page->stockGridView()->tableView(), true, {0, 0});
  page->RefreshAction();
  until([&] { return asked() == sent + 2 && !busy(); }, 20);
  pass(1);
  EXPECT_EQ(page->page(), 1);
  EXPECT_EQ(column(page->originalArray(), "1042"), held);
}

TEST_F(HongKongListsTest, TodaysOrdersComeInPagesOfTwentyAndTheFilterCoversEveryHeldRecord) {
  // Every third order from i = 0 is a US one: 15 US and 30 Hong Kong orders of 45.
  for (int i = 0; i < 45; ++i) rest(i % 3 == 0 ? "US" : "HKEX", i % 3 == 0 ? "QNTR" : "00100", i % 3 == 0 ? "L" : "E",
                                    i % 3 == 0 ? "1" : "100");
  auto page = open<WTHKTradeTodaySearchController>("当日委托");
  ASSERT_TRUE(page);
  EXPECT_EQ(page->title(), "当日委托");
  EXPECT_EQ(page->stockGridView()->datas().count(), 20u);
  EXPECT_FALSE(page->endReached());
  pullUp(*page);
  EXPECT_EQ(page->stockGridView()->datas().count(), 40u);
  choose(*page, 1);  // 港股订单: the Hong Kong ones of all 40
  // Newest first, the 40 held are i = 44 down to 5. The multiples of 3 among them run from 6 to
  // 42, which is 13 US orders, so 40 - 13 = 27 remain.
  EXPECT_EQ(page->stockGridView()->datas().count(), 27u);
  // Pulled with the filter on: the last page brings i = 4 to 0, of which 1, 2 and 4 are Hong Kong
  // orders, so 27 + 3 = 30 are shown while 45 are held. Five records are fewer than a full page of
  // 20, hence the end mark.
  pullUp(*page);
  EXPECT_EQ(page->originalArray().count(), 45u);
  EXPECT_EQ(page->stockGridView()->datas().count(), 30u);
  EXPECT_TRUE(page->endReached());
  EXPECT_EQ(page->page(), 3);
  // Back to the top first, because a table gives a cell only for a row that is on screen.
  page->stockGridView()->tableView()->setContentOffset({0, 0}, false);
  page->stockGridView()->tableView()->layoutIfNeeded();
  auto row = page->stockGridView()->tableView()->cellForRowAtIndexPath({0, 0});
  EXPECT_TRUE(std::dynamic_pointer_cast<WTHKTradeEntrustCell>(row));
  // Leaving and coming back asks nothing.
  const size_t asked = peers.gateway().receivedCount(15016);
  push(WTHKTradeMenuController::pageForTitle("委托设置"));
  pass(1);
  shell->nav->popViewController(false);
  pass(1);
  EXPECT_EQ(peers.gateway().receivedCount(15016), asked);
  // One request for each of the three pages; the return to the page added none. The history page
  // differs here and asks its range again when it comes back.
  EXPECT_EQ(asked, 3u);
}

// A refused page shows the gateway's text and changes nothing held; the next push asks the same
// page again.
TEST_F(HongKongListsTest, ARefusedPageKeepsWhatWasHeldAndCanBeAskedAgain) {
  for (int i = 0; i < 25; ++i) rest("HKEX", "00100", "E", "100");
  auto page = open<WTHKTradeTodaySearchController>("当日委托");
  ASSERT_TRUE(page);
  ASSERT_EQ(page->originalArray().count(), 20u);
  const size_t asked = peers.gateway().receivedCount(15016);
  // Refuses a single request, so the later pull is answered normally.
  peers.gateway().refuseNext(15016, "-1", "查询繁忙,请稍后再试");
  // pullUp would wait in vain for a page number that a refusal does not raise.
  pushFootUp(*page);
  ASSERT_TRUE(until([&] { return alertSays("查询繁忙,请稍后再试") && !busy(); }, 10));
  EXPECT_EQ(peers.gateway().receivedCount(15016), asked + 1);
  EXPECT_EQ(page->page(), 1);
  EXPECT_EQ(page->stockGridView()->datas().count(), 20u);
  EXPECT_FALSE(page->endReached());
  ASSERT_TRUE(tapIn("提示信息", "确定"));
  pullUp(*page);
  EXPECT_EQ(page->originalArray().count(), 25u);
  EXPECT_TRUE(page->endReached());
}

TEST_F(HongKongListsTest, TodaysDealsShowDealRowsUnderTheirTitles) {
  rest("HKEX", "00100", "A", "100");  // an auction order, dealt at once
  auto page = open<WTHKTradeTodaySearchController>("当日成交");
  ASSERT_TRUE(page);
  // The day's orders and the day's deals share one page type. The function asked, 15020 and not
  // 15016, shows that the menu entry chose the deals.
  EXPECT_EQ(peers.gateway().receivedCount(15020), 1u);
  EXPECT_EQ(peers.gateway().receivedCount(15016), 0u);
  ASSERT_EQ(page->stockGridView()->datas().count(), 1u);
  EXPECT_TRUE(driver.findText("成交金额"));
  auto row = std::dynamic_pointer_cast<WTHKTradeDealCell>(page->stockGridView()->tableView()->cellForRowAtIndexPath({0, 0}));
  ASSERT_TRUE(row);
  EXPECT_EQ(row->_DealAmountLabel->text(), "100");
}

TEST_F(HongKongListsTest, HistoryAsksTheLastWeekByDatesPagesAndChecksTheRange) {
  auto page = open<WTHKTradeHistorySearchController>("历史委托");
  ASSERT_TRUE(page);
  EXPECT_EQ(page->title(), "历史委托");
  // From -6 to 0 is seven days, today included.
  EXPECT_EQ(page->beginDateField()->text(), WTDataHelper::getDateSinceToday(-6));
  EXPECT_EQ(page->endDateField()->text(), WTDataHelper::getDateSinceToday(0));
  EXPECT_EQ(page->getBeginDate().size(), 8u);
  EXPECT_EQ(page->getBeginDate().find('-'), std::string::npos);
  // The gateway's account holds 27 orders of the past week.
  EXPECT_EQ(page->stockGridView()->datas().count(), 20u);
  EXPECT_FALSE(page->endReached());
  pullUp(*page);
  EXPECT_EQ(page->stockGridView()->datas().count(), 27u);
  EXPECT_TRUE(page->endReached());
  choose(*page, 3);
  for (const auto& market : column(page->stockGridView()->datas(), "1003")) EXPECT_TRUE(market == "SHA" || market == "SZA");
  // The loop above passes on an empty list too, so the class must be shown to hold something.
  EXPECT_FALSE(page->stockGridView()->datas().count() == 0);

  // A new query starts again at the first page, of the new range.
  const size_t asked = peers.gateway().receivedCount(15018);
  // One day before the begin date at -6, so the range is reversed. The page answers with its own
  // text and the request count stays as it was.
  page->endDateField()->setText(WTDataHelper::getDateSinceToday(-7));
  page->doQuery();
  driver.runUntilIdle();
  EXPECT_TRUE(alertSays(WTHKTradeHistorySearchController::kRangeText));
  EXPECT_EQ(peers.gateway().receivedCount(15018), asked);
  ASSERT_TRUE(tapIn("提示信息", "确定"));
  page->endDateField()->setText(page->beginDateField()->text());  // one day is a range
  page->doQuery();
  // The gateway has the request before the page has its reply (and before any progress shows):
  // the page's first page of the new range is what comes back.
  until([&] { return peers.gateway().receivedCount(15018) > asked && page->page() == 1 && !busy(); }, 20);
  EXPECT_EQ(page->page(), 1);
  EXPECT_LT(page->originalArray().count(), 20u);
  EXPECT_TRUE(page->endReached());
}

TEST_F(HongKongListsTest, ThePickerOpensOnTheFieldsDateAndAConfirmationFillsTheFieldLastTapped) {
  auto page = open<WTHKTradeHistorySearchController>("历史成交");
  ASSERT_TRUE(page);
  EXPECT_EQ(peers.gateway().receivedCount(15022), 1u);
  EXPECT_TRUE(driver.findText("成交日期"));
  auto& picker = *page->datePicker();
  ASSERT_TRUE(driver.tap(*page->beginDateButton()));
  // Lets the picker finish sliding up before its frame is compared.
  pass(1);
  EXPECT_FALSE(picker.isHidden());
  EXPECT_EQ(picker.frame().y(), page->pickerUpY());
  EXPECT_EQ(picker.selectedDateText(), page->beginDateField()->text());
  // Makes the end date the target without turning the wheel, so a confirmed date must now land in
  // the end field and leave the begin field alone.
  page->selectDate(1);  // already up: the wheel stays on the begin date
  EXPECT_EQ(picker.selectedDateText(), page->beginDateField()->text());
  const std::string begin = page->beginDateField()->text();
  page->getSelectedDate(picker, "2026-12-01");
  EXPECT_EQ(page->endDateField()->text(), "2026-12-01");
  EXPECT_EQ(page->beginDateField()->text(), begin);
  EXPECT_EQ(peers.gateway().receivedCount(15022), 1u);  // picking sends nothing
}

TEST_F(HongKongListsTest, AssetsListTheChosenCurrencysPositionsAndItsSummary) {
  auto page = open<WTHKTradeAssetQueryController>("资金股份");
  ASSERT_TRUE(page);
  // The overview takes two requests, 15050 and 15004, and both the rows and the summary are read
  // below.
  until([&] { return peers.gateway().receivedCount(15004) > 0 && !busy(); }, 20);
  EXPECT_EQ(peers.gateway().receivedCount(15050), 1u);
  EXPECT_EQ(page->stockGridView()->datas().count(), 5u);
  EXPECT_EQ(page->AssetsData().stringFor("BZMC"), "港币HKD");
  EXPECT_FALSE(page->AssetsData().stringFor("1087").empty());
  EXPECT_TRUE(driver.findText("资产总值:"));
  EXPECT_TRUE(driver.findText("可用资金:"));
  // Largest market value first.
  double last = 1e18;
  for (const auto& p : page->stockGridView()->datas().items()) {
    EXPECT_LE(HKTradeAssets::marketValue(p), last);
    last = HKTradeAssets::marketValue(p);
  }

  // Calls the box's delegate method directly with row 2, the US dollar account. Its positions span
  // two markets, US and SHB, so the filter goes by currency and not by market.
  page->comboxViewDidSelectRowAtIndex(*page->accountTypeView(), 2);
  until([&] { return peers.gateway().receivedCount(15052) > 0 && !busy(); }, 20);
  EXPECT_EQ(column(page->stockGridView()->datas(), "1003"), (std::vector<std::string>{"US", "SHB"}));
  EXPECT_EQ(page->AssetsData().stringFor("BZMC"), "美元USD");
  EXPECT_EQ(page->AssetsData().stringFor("DJZJ"), "0.00");
  EXPECT_FALSE(driver.findText("可用资金:"));
  EXPECT_TRUE(page->typeImageView()->image());

  // A currency balance asked for the US dollar view, answering after the overview was chosen,
  // leaves the summary alone.
  const fnd::Value usd = page->AssetsData();
  page->comboxViewDidSelectRowAtIndex(*page->accountTypeView(), 0);
  until([&] { return peers.gateway().receivedCount(15004) > 1 && !busy(); }, 20);
  const fnd::Value overview = page->AssetsData();
  // The 2 is the row the balance was asked for. Row 0 is chosen by now, so the two disagree and
  // the answer is dropped.
  page->takeCurrencyBalance(2, fnd::Value::array({fnd::Value::dictionary({{"1311", "USD"}, {"1077", "1"}})}));
  EXPECT_EQ(page->AssetsData(), overview);
  EXPECT_EQ(page->AssetsTable()->AssetsItems().size(), 6u);
  EXPECT_NE(overview, usd);
}

TEST_F(HongKongListsTest, PositionRowActionsOrderTheCodeAndQuoteOnlyKnownMarkets) {
  auto page = open<WTHKTradeAssetQueryController>("资金股份");
  ASSERT_TRUE(page);
  // A hand-made record, as the action needs just the market and the code. JP is a market without
  // quotes, so the page explains this instead of opening one.
  const fnd::Value jp = fnd::Value::dictionary({{"1003", "JP"}, {"1036", "7203"}});
  page->positionActionData(WTPositionActionDelegate::kQuote, jp);
  driver.runUntilIdle();
  EXPECT_TRUE(alertSays(WTHKTradeAssetQueryController::kNoQuoteText));
  ASSERT_TRUE(tapIn("温馨提示", "确定"));
  // Selling opens the order page already set to direction 1 and to the row's code.
  page->positionActionData(WTPositionActionDelegate::kSell, fnd::Value::dictionary({{"1003", "HKEX"}, {"1036", "00100"}}));
  ASSERT_TRUE(until([&] { return topAs<WTHKTradeEntrustController>() != nullptr; }, 5));
  EXPECT_EQ(topAs<WTHKTradeEntrustController>()->entrustDirection(), 1);
  EXPECT_EQ(topAs<WTHKTradeEntrustController>()->stockCode(), "00100");
}

// The pages in both themes against the goldens in testdata/gallery, on a fixed morning: the
// cancellations, the day's deals, the history with its picker up, the assets overview and the
// US dollar account with a row open.
class HongKongListsGoldenTest : public HongKongListsTest {
 protected:
  // Held still at this second, so times and dates coming from the gateway are the same in each
  // run.
  static constexpr int64_t kAt = 1798511400;  // 2026-12-29 10:30 in Hong Kong
  void SetUp() override {
    HongKongListsTest::SetUp();
    // A fatal failure in the base SetUp ends only that function, so without this check the lines
    // below would work on a half-built setup.
    if (HasFatalFailure()) return;
    // One exchange serves both the trade peers and the market server, and the desk gets the same
    // clock, so prices and order times in the pictures agree.
    auto exchange = std::make_shared<quillon::peers::SimExchange>();
    peers.setExchange(exchange, [] { return kAt; });
    quillon::peers::SimExchangeServer::install(market, exchange, [] { return kAt; });
    desk().setClock([] { return kAt; });
  }
  void check(const std::string& name) {
    until([&] { return !busy(); });
    pass(1);  // the progress display's fade ends
    // Found from this source file's own place, so the working directory of the run does not
    // matter.
    const auto goldens = quillon::test::sourceFolderOf(__FILE__) / "testdata" / "gallery";
    EXPECT_TRUE(gfx::test::matchesGolden(ui::renderScreen(1), goldens / (name + ".png"), 8, 0.01)) << name;
  }
  void back() {
    shell->nav->popViewController(false);
    driver.runUntilIdle();
  }
  template <class Page>
  std::shared_ptr<Page> fromMenu(const char* entry) {
    // Needs the menu on top, so each page has to be left with back() before the next one is
    // opened. Unlike open it does not log in, which lets one login serve all the pages in both
    // themes.
    auto menu = std::dynamic_pointer_cast<WTHKTradeMenuController>(top());
    if (!menu) return nullptr;
    push(WTHKTradeMenuController::pageForTitle(entry));
    until([&] { return topAs<Page>() != nullptr && !busy(); }, 10);
    pass(0.5);
    return topAs<Page>();
  }
};

TEST_F(HongKongListsGoldenTest, CancellationsDealsHistoryAndAssets) {
  // The first two orders rest and the third deals at once: two rows to cancel and one deal.
  rest("HKEX", "00100", "E", "100");
  rest("US", "QNTR", "L", "1");
  rest("HKEX", "00300", "A", "2000");
  auto& themes = YRKUIThemeManger::sharedYRKUIThemeManger();
  // Puts the theme back when the test ends, also when an ASSERT leaves it early.
  const trade_test::ScopedThemeRestore keptTheme;
  ASSERT_TRUE(logInToMenu());
  for (const auto& [theme, themeName] : {std::pair<uint64_t, std::string>{1, "light"}, {0, "dark"}}) {
    themes.changeThemeWithIndex(theme);
    auto cancellations = fromMenu<WTHKTradeCancellationsController>("委托撤单");
    ASSERT_TRUE(cancellations);
    ASSERT_EQ(cancellations->stockGridView()->datas().count(), 2u);
    check("Cancellations_" + themeName);
    back();

    auto deals = fromMenu<WTHKTradeTodaySearchController>("当日成交");
    ASSERT_TRUE(deals);
    ASSERT_EQ(deals->stockGridView()->datas().count(), 1u);
    check("Deals_" + themeName);
    back();

    auto history = fromMenu<WTHKTradeHistorySearchController>("历史成交");
    ASSERT_TRUE(history);
    // The fields as they were on that morning (the device's date is not the gateway's).
    history->beginDateField()->setText("2026-12-23");
    history->endDateField()->setText("2026-12-29");
    // Setting the field texts asks nothing by itself; the query brings the rows of that week.
    history->doQuery();
    until([&] { return !busy(); }, 10);
    ASSERT_GT(history->stockGridView()->datas().count(), 0u);
    driver.tap(*history->beginDateButton());
    pass(1);
    check("HistoryPicker_" + themeName);
    back();

    auto assets = fromMenu<WTHKTradeAssetQueryController>("资金股份");
    ASSERT_TRUE(assets);
    until([&] { return assets->AssetsData().count() > 1 && !busy(); }, 20);
    check("AssetsOverview_" + themeName);
    assets->comboxViewDidSelectRowAtIndex(*assets->accountTypeView(), 2);
    // The call above loads the account and this sets the row the box itself shows, so the picture
    // has both in step.
    assets->accountTypeView()->setSelectedRow(2);
    until([&] { return assets->AssetsData().stringFor("BZMC") == "美元USD" && !busy(); }, 20);
    assets->stockGridView()->tableView()->layoutIfNeeded();
    // Tapping the row opens it for the picture. Without a row nothing is tapped, and the
    // comparison with the golden has to show it.
    if (auto row = assets->stockGridView()->tableView()->cellForRowAtIndexPath({0, 0})) driver.tap(*row);
    pass(1);
    check("AssetsUSD_" + themeName);
    back();
  }
}

}  // namespace yrk::hong_kong_lists_test
