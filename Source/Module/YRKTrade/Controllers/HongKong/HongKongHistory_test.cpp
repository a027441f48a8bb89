// The Hong Kong broker account's history pages reached from its menu and driven through their
// buttons: the request of a page (dates as eight digits, start and count), a new query that
// starts again from the first page and clears the end mark, a failed page that keeps the rows
// and can be pulled again, and the date picker's own buttons.
#include <gtest/gtest.h>

#include "UIKit/Screen.h"
#include "UIScrollView+RefreshControl.h"
#include "WTDataHelper.h"
#include "WTHKTradeListPages.h"
#include "testing/HongKongTestSupport.h"

namespace yrk::hong_kong_history_test {

class HongKongHistoryTest : public hong_kong_test::HongKongTest {
 protected:
  std::shared_ptr<WTHKTradeHistorySearchController> openHistory(const char* entry) {
    if (!logInToMenu()) return nullptr;
    EXPECT_TRUE(driver.tap(*driver.findText(entry)));
    until([&] { return topAs<WTHKTradeHistorySearchController>() != nullptr; }, 5);
    auto page = topAs<WTHKTradeHistorySearchController>();
    if (page) until([&] { return page->page() > 0 && !busy(); }, 20);
    pass(0.5);
    return page;
  }
  // The list's load-more, as the footer reports a pull past the last row.
  void pullUp(WTHKTradeHistorySearchController& page) {
    page.refreshDataViewLoadTypeIndexPath(*page.stockGridView()->tableView(), true, {0, 0});
  }
  static bool has(const std::string& body, const std::string& field) {
    return (body + "\x01").find("\x01" + field + "\x01") != std::string::npos;
  }
};

TEST_F(HongKongHistoryTest, ANewQueryStartsAgainFromTheFirstPageAndClearsTheEndMark) {
  auto page = openHistory("历史委托");
  ASSERT_TRUE(page);
  const std::string first = lastBody(15018, true);
  const std::string begin = WTDataHelper::getDateSinceToday(-6), end = WTDataHelper::getDateSinceToday(0);
  auto eight = [](std::string date) {
    std::erase(date, '-');
    return date;
  };
  for (const std::string& field : {std::string("1206=0"), std::string("1277=20"), "1022=" + eight(begin),
                                   "1023=" + eight(end), std::string("1319="), std::string("1043=")})
    EXPECT_TRUE(has(first, field)) << field << " in " << first;

  // The gateway's account holds 27 orders of the past week.
  ASSERT_EQ(page->stockGridView()->datas().count(), 20u);
  pullUp(*page);
  ASSERT_TRUE(until([&] { return page->page() == 2 && !busy(); }, 20));
  EXPECT_TRUE(has(lastBody(15018), "1206=20"));
  ASSERT_EQ(page->originalArray().count(), 27u);
  EXPECT_TRUE(page->endReached());

  ASSERT_TRUE(driver.tap(*page->queryButton()));
  ASSERT_TRUE(until([&] { return page->page() == 1 && !busy(); }, 20));
  EXPECT_TRUE(has(lastBody(15018), "1206=0"));
  EXPECT_EQ(page->originalArray().count(), 20u);
  EXPECT_FALSE(page->endReached());
  pullUp(*page);
  ASSERT_TRUE(until([&] { return page->page() == 2 && !busy(); }, 20));
  EXPECT_TRUE(has(lastBody(15018), "1206=20"));
  EXPECT_EQ(page->originalArray().count(), 27u);
}

TEST_F(HongKongHistoryTest, AFailedPageKeepsTheRowsAndTheNextPullAsksItAgain) {
  auto page = openHistory("历史委托");
  ASSERT_TRUE(page);
  ASSERT_EQ(page->stockGridView()->datas().count(), 20u);
  const fnd::Value before = page->originalArray().copy();
  const auto status = data->yrkTradeDataManagement().loginStatus();
  peers.gateway().setStopAnswering(true);
  pullUp(*page);
  ASSERT_TRUE(until([&] { return alertsShown() > 0 && !busy(); }, 60)) << ::testing::PrintToString(alertTexts());
  peers.gateway().setStopAnswering(false);
  EXPECT_EQ(page->page(), 1);
  EXPECT_EQ(page->originalArray(), before);
  EXPECT_EQ(page->stockGridView()->datas().count(), 20u);
  EXPECT_FALSE(UIScrollView_RefreshControl::isLoading(*page->stockGridView()->tableView()));
  EXPECT_FALSE(page->endReached());
  ASSERT_TRUE(tapIn("提示信息", "确定"));

  // One lost answer leaves the session as it was: the same pull asks the page again.
  EXPECT_EQ(data->yrkTradeDataManagement().loginStatus(), status);
  pullUp(*page);
  ASSERT_TRUE(until([&] { return page->page() == 2 && !busy(); }, 20));
  EXPECT_TRUE(has(lastBody(15018), "1206=20"));
  EXPECT_EQ(page->originalArray().count(), 27u);
}

TEST_F(HongKongHistoryTest, ThePickersButtonsFillTheFieldLastTappedOrNothingAndLeavingPutsItAway) {
  auto page = openHistory("历史成交");
  ASSERT_TRUE(page);
  auto& picker = *page->datePicker();
  const double below = ui::Screen::main().bounds().height();
  const size_t asked = peers.gateway().receivedCount(15022);
  const std::string begin = page->beginDateField()->text(), end = page->endDateField()->text();
  ASSERT_NE(begin, end);

  // Up on the begin date; the end date tapped while it is up: the wheel stays on the begin date,
  // and "确定" fills the end date with it.
  ASSERT_TRUE(driver.tap(*page->beginDateButton()));
  pass(1);
  ASSERT_EQ(picker.frame().y(), page->pickerUpY());
  ASSERT_TRUE(driver.tap(*page->endDateButton()));
  ASSERT_TRUE(driver.tap(*ui::test::find(picker, ui::test::Query::withText("确定"))));
  pass(1);
  EXPECT_EQ(page->endDateField()->text(), begin);
  EXPECT_EQ(page->beginDateField()->text(), begin);
  EXPECT_EQ(picker.frame().y(), below);
  EXPECT_TRUE(picker.isHidden());

  // "取消" fills nothing.
  ASSERT_TRUE(driver.tap(*page->endDateButton()));
  pass(1);
  EXPECT_EQ(picker.selectedDateText(), begin);
  ASSERT_TRUE(driver.tap(*ui::test::find(picker, ui::test::Query::withText("取消"))));
  pass(1);
  EXPECT_EQ(page->endDateField()->text(), begin);
  EXPECT_TRUE(picker.isHidden());
  EXPECT_EQ(peers.gateway().receivedCount(15022), asked);  // picking asks nothing

  // Leaving with the picker up puts it away at once; coming back asks the range in the fields.
  ASSERT_TRUE(driver.tap(*page->beginDateButton()));
  pass(1);
  ASSERT_FALSE(picker.isHidden());
  push(WTHKTradeMenuController::pageForTitle("委托设置"));
  EXPECT_TRUE(picker.isHidden());
  EXPECT_EQ(picker.frame().y(), below);
  pass(1);
  shell->nav->popViewController(false);
  ASSERT_TRUE(until([&] { return peers.gateway().receivedCount(15022) > asked && !busy(); }, 20));
  std::string one = begin;
  std::erase(one, '-');
  EXPECT_TRUE(has(lastBody(15022), "1022=" + one));
  EXPECT_TRUE(has(lastBody(15022), "1023=" + one));
}

}  // namespace yrk::hong_kong_history_test
