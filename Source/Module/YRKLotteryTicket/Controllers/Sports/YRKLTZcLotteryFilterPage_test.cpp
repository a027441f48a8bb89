// The pools filter page against the loopback lottery server: reached by the bet page's "过滤",
// conditions switched and bounded through their rows, the server's count in the result alert,
// the reference files and the filtered order paid by the server's own record; pick-9's
// bankers (at most 8) as the document's only condition; refusals, bad bounds and failures.
#include <gtest/gtest.h>

#include "DLUserManagement.h"
#include "DigitalPagesTestSupport.h"
#include "Foundation/Json.h"
#include "LotteryServerAccount.h"
#include "UIKit/AlertView.h"
#include "UIKit/NavigationController.h"
#include "UIKit/Toast.h"
#include "UIKit/UITest.h"
#include "YRKLTPagePeerTestSupport.h"
#include "YRKLTRequestOrderData.h"
#include "YRKLTZcLotteryCathecticViewController.h"
#include "YRKLTZcLotteryFilterViewController.h"

namespace yrk {
namespace YRKLTZcLotteryFilterPage_test {

using BetPage = YRKLTZcLotteryCathecticViewController;
using FilterPage = YRKLTZcLotteryFilterViewController;
using test::waitUntil;
// 2026-12-30 08:00 UTC: that day's issue is on sale, the next day's is pre-sale.
constexpr int64_t kNow = 1798617600;

class ZcFilterPageTest : public test::LotteryPagePeerTest {
 protected:
  ZcFilterPageTest() : LotteryPagePeerTest(kNow) {}
  void SetUp() override {
    LotteryPagePeerTest::SetUp();
    if (HasFatalFailure()) return;
    // The alerts of this page are looked for by class: none left by another test may stand.
    test::answerLeftAlerts(driver, [this] { settle(); });
    YRKLotteryBaseViewController::setPayPages(recorder);
  }
  void TearDown() override {
    test::answerLeftAlerts(driver, [this] { settle(); });
    YRKLotteryBaseViewController::setPayPages(nullptr);
    DLUserManagement::setShared(nullptr);
    YRKLTZcLotteryFilterItem::clearUp(101);
    YRKLTZcLotteryFilterItem::clearUp(102);
    filter.reset();
    page.reset();
    LotteryPagePeerTest::TearDown();
  }
  template <class P>
  void open() {
    page = CMViewController::create<P>();
    show(page);
    ASSERT_TRUE(waitUntil([&] {
      settle();
      return page->gameModel() && page->gameModel()->gameEntity() && page->gameModel()->gameEntity()->matchModels();
    }));
    settle();
  }
  // Choices straight on the shown issue's matches (the bet page's rows are its own tests').
  void choose(const std::vector<std::string>& picks) {
    auto game = page->gameModel()->gameEntity();
    for (size_t i = 0; i < picks.size(); ++i)
      for (char t : picks[i]) game->matchModelAtIndex(i)->addTag(static_cast<uint32_t>(t - '0'));
  }
  // The bet page's "过滤", as a person taps it.
  std::shared_ptr<FilterPage> openFilter() {
    auto button = driver.find(ui::test::Query::withText("过滤"));
    if (!button || !driver.tap(*button)) return nullptr;
    settle();
    filter = std::dynamic_pointer_cast<FilterPage>(nav->topViewController());
    return filter;
  }
  std::vector<fnd::Value> requestsOf(int64_t type) const {
    return requestsWhere([type](int64_t t) { return t == type; });
  }
  std::shared_ptr<ui::AlertPanelView> alert() const {
    return std::dynamic_pointer_cast<ui::AlertPanelView>(driver.find(ui::test::Query::ofClass("AlertPanelView")));
  }
  bool awaitAlert() {
    return waitUntil([&] {
      settle();
      return alert() != nullptr;
    });
  }
  // Switches condition `row` on through its switch.
  void enable(size_t row) {
    filter->tableView()->scrollToRowAtIndexPath({1, static_cast<int64_t>(row)}, ui::TableViewScrollPosition::Top, false);
    settle();
    auto cell = filter->conditionCell(row);
    ASSERT_TRUE(cell);
    ASSERT_TRUE(driver.tap(*cell->enableSwitch()));
    settle();
  }
  void pay(const std::shared_ptr<YRKLTRequestOrderData>& order, double cash) {
    lottery.accounts().openAccount("9", "player", cash, 0);
    const auto token = lottery.accounts().answer207("9", fnd::Value::dictionary({{"type", "114"}}));
    order->buytoken = token.data["buytoken"].str();
    order->lotteryUserId = "9";
    const auto answer = lottery.accounts().order(203, fnd::json::parse(order->getRequestDataString().value()));
    EXPECT_EQ(answer.error, "0") << answer.msg;
  }

  std::shared_ptr<test::RecordingPayPages> recorder = std::make_shared<test::RecordingPayPages>();
  std::shared_ptr<BetPage> page;
  std::shared_ptr<FilterPage> filter;
};

TEST_F(ZcFilterPageTest, Pools14FiltersOnTheServerAndBuysTheFilteredBets) {
  open<YRKLTZc14LotteryCathecticViewController>();
  std::vector<std::string> picks(14, "0");
  picks[1] = picks[6] = picks[11] = "01";  // 8 bets
  choose(picks);
  ASSERT_TRUE(openFilter());
  EXPECT_EQ(filter->title(), "过滤条件");
  EXPECT_EQ(filter->gameEntity(), page->gameModel()->gameEntity()) << "the bet page's own issue";
  EXPECT_EQ(filter->tableView()->numberOfRowsInSection(0), 0) << "no banker row for pools 14";
  EXPECT_EQ(filter->tableView()->numberOfRowsInSection(1), 12);

  // "1的个数" at most 1: of the 8 bets those with one or no draw among the three doubled matches.
  enable(1);
  auto cell = filter->conditionCell(1);
  ASSERT_TRUE(cell);
  EXPECT_TRUE(filter->filterItems()[1]->enable());
  EXPECT_FALSE(filter->filterItems()[1]->collapse()) << "switching on unfolds";
  cell->maxTextField()->setText("");
  ASSERT_TRUE(driver.typeText(*cell->maxTextField(), "1"));
  EXPECT_EQ(filter->keyboardStatus(), 1);
  filter->onCalc();
  EXPECT_EQ(filter->filterItems()[1]->max(), 1) << "the field in edit is read by the check";
  EXPECT_EQ(filter->reqTagSet(), (std::set<uint64_t>{12346}));
  ASSERT_TRUE(awaitAlert());
  EXPECT_EQ(alert()->title(), "过滤结果");
  EXPECT_EQ(alert()->message(), "过滤前:8注 过滤后:4注");
  ASSERT_TRUE(filter->lastResultItem());
  EXPECT_TRUE(filter->reqTagSet().empty());
  const auto sent = requestsOf(132);
  ASSERT_EQ(sent.size(), 1u);
  const fnd::Value doc = fnd::json::parse(sent[0]["data"]["filterCondition"].str());
  EXPECT_EQ(doc["Value"].str(), "3,31,3,3,3,3,31,3,3,3,3,31,3,3");
  EXPECT_EQ(doc["Conditions"]["Items"][0]["Items"][0]["Value"].str(), "all|0-1");

  // "代购": the reference files of that result, then the order of its 4 bets to the payment.
  ASSERT_TRUE(driver.answerAlert("代购"));
  ASSERT_TRUE(waitUntil([&] {
    settle();
    return !recorder->paid.empty();
  }));
  const auto files = requestsOf(133);
  ASSERT_EQ(files.size(), 1u);
  EXPECT_EQ(files[0]["data"]["resultGuId"].str(), filter->lastResultItem()->filterId);
  EXPECT_EQ(filter->reqTagPoint(), 12347u) << "the second request's tag";
  EXPECT_TRUE(filter->reqTagSet().empty());
  auto order = recorder->paid[0];
  EXPECT_EQ(order->type, 101102u);
  EXPECT_EQ(order->quantity, 4u);
  EXPECT_EQ(order->totalAmount, 8u);
  EXPECT_EQ(order->projectBetTypeName, "在线过滤");
  EXPECT_EQ(fnd::json::parse(order->betDescription.value())["__type"].str(), "Zc14Filter");
  pay(order, 100);
  EXPECT_DOUBLE_EQ(lottery.accounts().cash("9"), 92);

  // The settings were saved with the request: a new filter page on this visit reads them back.
  nav->popViewController(false);
  settle();
  ASSERT_TRUE(openFilter());
  EXPECT_TRUE(filter->filterItems()[1]->enable());
  EXPECT_EQ(filter->filterItems()[1]->max(), 1);
  // A new visit of the bet page starts without them.
  CMViewController::create<YRKLTZc14LotteryCathecticViewController>();
  auto again = YRKLTZcLotteryFilterItem::itemWithFilterType(1001);
  again->read(101);
  EXPECT_FALSE(again->enable());
  EXPECT_EQ(again->max(), 14);
}

TEST_F(ZcFilterPageTest, Pick9BankersAloneFilterAndBuyJointly) {
  open<YRKLTZc9LotteryCathecticViewController>();
  choose(std::vector<std::string>(10, "0"));
  ASSERT_TRUE(openFilter());
  EXPECT_EQ(filter->tableView()->numberOfRowsInSection(0), 1);
  auto mark = filter->markCell();
  ASSERT_TRUE(mark);
  ASSERT_TRUE(driver.tap(*mark->titleButton()));
  settle();
  EXPECT_FALSE(filter->markCollapse());
  mark = filter->markCell();
  ASSERT_TRUE(mark && mark->markTableView());
  EXPECT_EQ(mark->markTableView()->numberOfRowsInSection(0), 14);
  auto item = [&](int64_t r) {
    mark->markTableView()->scrollToRowAtIndexPath({0, r}, ui::TableViewScrollPosition::Middle, false);
    settle();
    return std::dynamic_pointer_cast<YRKLTZcLotteryFilterMarkItemCell>(mark->markTableView()->cellForRowAtIndexPath({0, r}));
  };
  for (int64_t r = 0; r < 9; ++r) item(r)->onMark();
  const auto& matches = *page->gameModel()->gameEntity()->matchModels();
  EXPECT_FALSE(matches[8]->isMark()) << "a ninth banker is refused";
  EXPECT_TRUE(matches[7]->isMark());
  EXPECT_TRUE(item(12)->markButton()->isHidden()) << "no banker on a match without choice";
  EXPECT_EQ(item(3)->optionText(), "3");

  // No condition, eight bankers: the banker condition alone; 2 of the 10 nine-match bets hold them.
  filter->onCalc();
  ASSERT_TRUE(awaitAlert());
  EXPECT_EQ(alert()->message(), "过滤前:10注 过滤后:2注");
  const fnd::Value doc = fnd::json::parse(requestsOf(132).at(0)["data"]["filterCondition"].str());
  const fnd::Value conditions = doc["Conditions"]["Items"][0]["Items"];
  ASSERT_EQ(conditions.count(), 1u);
  EXPECT_EQ(conditions[0]["Value"].str(), "9|Y,Y,Y,Y,Y,Y,Y,Y,N,N,N,N,N,N#8-8|1");

  // A joint purchase wants a logged-in user.
  auto user = DLUserManagement::create();
  user->saveUserInfo(fnd::Value::dictionary({{"uik_isLogin", true}, {"uik_userId", "9"}}));
  DLUserManagement::setShared(user);
  ASSERT_TRUE(driver.answerAlert("合买"));
  ASSERT_TRUE(waitUntil([&] {
    settle();
    return !recorder->joint.empty();
  }));
  EXPECT_EQ(recorder->joint[0]->type, 102102u);
  EXPECT_EQ(recorder->joint[0]->quantity, 2u);
  pay(recorder->joint[0], 10);
  EXPECT_DOUBLE_EQ(lottery.accounts().cash("9"), 6);

  // Leaving clears the bankers, not the choices.
  filter->onBack();
  settle();
  EXPECT_EQ(nav->topViewController(), page);
  for (const auto& m : matches) EXPECT_FALSE(m->isMark());
  EXPECT_EQ(page->count(), 10u);
}

TEST_F(ZcFilterPageTest, RefusalsBadBoundsAndFailures) {
  open<YRKLTZc14LotteryCathecticViewController>();
  choose(std::vector<std::string>(13, "0"));
  EXPECT_FALSE(openFilter());
  EXPECT_EQ(ui::ToastCenter::shared().currentText(), "至少一注彩票");
  choose({"", "", "", "", "", "", "", "", "", "", "", "", "", "1"});
  ASSERT_TRUE(openFilter());

  filter->onCalc();
  EXPECT_EQ(ui::ToastCenter::shared().currentText(), FilterPage::kNoCondition);
  EXPECT_TRUE(requestsOf(132).empty());

  // 99 typed as the largest count of 3: 14 shown, "输入有误", still editing; the switch stays on.
  enable(0);
  auto cell = filter->conditionCell(0);
  cell->maxTextField()->setText("");
  ASSERT_TRUE(driver.typeText(*cell->maxTextField(), "99"));
  ui::ToastCenter::shared().clear();
  EXPECT_FALSE(cell->maxTextField()->resignFirstResponder());
  EXPECT_EQ(cell->maxTextField()->text(), "14");
  EXPECT_EQ(ui::ToastCenter::shared().currentText(), FilterPage::kBadInput);
  EXPECT_TRUE(cell->maxTextField()->isEditing());
  cell->maxTextField()->setText("99");
  filter->didEnableCell(*cell, *cell->enableSwitch());
  EXPECT_TRUE(filter->filterItems()[0]->enable());
  EXPECT_TRUE(cell->enableSwitch()->isOn());
  // A bound that fits ends the editing.
  cell->maxTextField()->setText("5");
  EXPECT_TRUE(cell->maxTextField()->resignFirstResponder());
  settle();
  EXPECT_EQ(filter->keyboardStatus(), 0);

  // A reply that cannot be read.
  json.setRawAnswer(kLotteryRequests, std::string("{not json"));
  filter->onCalc();
  ASSERT_TRUE(awaitAlert());
  EXPECT_EQ(alert()->message(), FilterPage::kFailed);
  EXPECT_FALSE(filter->lastResultItem());
}

TEST_F(ZcFilterPageTest, TheServersMessageShowsInsteadOfTheResult) {
  open<YRKLTZc14LotteryCathecticViewController>();
  choose(std::vector<std::string>(14, "012"));  // 4,782,969 bets: more than the server filters
  ASSERT_TRUE(openFilter());
  enable(3);
  filter->onCalc();
  ASSERT_TRUE(awaitAlert());
  EXPECT_EQ(alert()->title(), "提示");
  EXPECT_NE(alert()->message().find("200万注"), std::string::npos) << alert()->message();
  EXPECT_FALSE(filter->lastResultItem());
}

TEST_F(ZcFilterPageTest, ThePreSaleIssueHasNoFilter) {
  open<YRKLTZc14LotteryCathecticViewController>();
  page->dropDownDidSelectedAtIndex(1);
  ASSERT_TRUE(waitUntil([&] {
    settle();
    return page->gameModel()->gameEntityList()[1]->matchModels().has_value();
  }));
  EXPECT_FALSE(openFilter());
  EXPECT_EQ(ui::ToastCenter::shared().currentText(), BetPage::kNotOnSale);
}

}  // namespace YRKLTZcLotteryFilterPage_test
}  // namespace yrk
