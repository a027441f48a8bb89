// The intelligent chase page and its plan editor over the loopback lottery server: the plan from
// the order, its rows and totals, the 1000-multiple cut, the empty-plan alert, the issue-count
// buttons, the editor's bounds and choices, the countdown on its own thread, and a chase of
// 11-select-5 paid from the confirmation page whose five issues the server draws and settles.
#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <set>

#include "UIKit/Button.h"
#include "UIKit/Label.h"
#include "YRKLTDigitalPagesTestSupport.h"
#include "YRKLTDigitalReplies.h"
#include "YRKLTWelfareAndFastPages.h"
#include "YRKTLTIntelligentchaseVC.h"

namespace yrk {
namespace YRKTLTIntelligentchaseVC_test {

constexpr int64_t kFourthNoon = 1735689600 + 3 * 86400 + 12 * 3600;  // 2025-01-04 12:00 UTC
std::atomic<int64_t> serverNow{kFourthNoon};

// Holds the server's thread in an answer until the test opens it: at the latest when the test
// leaves, so a failed check never leaves the server waiting.
struct AnswerGate {
  void open() {
    {
      std::lock_guard<std::mutex> hold(mutex);
      opened = true;
    }
    changed.notify_all();
  }
  void pass() {
    std::unique_lock<std::mutex> hold(mutex);
    changed.wait(hold, [this] { return opened; });
  }
  struct OpenOnExit {
    std::shared_ptr<AnswerGate> gate;
    ~OpenOnExit() { gate->open(); }
  };

  std::mutex mutex;
  std::condition_variable changed;
  bool opened = false;
};

std::string joined(const std::vector<int32_t>& v) {
  std::string out;
  for (int32_t x : v) out += (out.empty() ? "" : ",") + std::to_string(x);
  return out;
}

class IntelligentChaseTest : public test::DigitalPagesPeerTest {
 protected:
  // 12:03: the ten-minute games sell the issue drawn at 12:10.
  IntelligentChaseTest() : test::DigitalPagesPeerTest(serverNow, kFourthNoon + 180, {"204"}) {}

  // A chase page for `notes` notes that win `net` yuan more than they cost, pushed, once it
  // holds the first home reply.
  std::shared_ptr<YRKTLTIntelligentchaseVC> openChase(int notes, int net, const std::string& issue = "25010419") {
    auto page = CMViewController::create<YRKTLTIntelligentchaseVC>();
    auto order = YRKLTRequestOrderData::defaultResquestData();
    order->type = 204102;
    page->getRequestData(order, 204, issue, issue, notes, 206, net);
    nav->pushViewController(page, false);
    settle();
    EXPECT_TRUE(awaitReply([&] { return page->homeData() != nullptr; }));
    return page;
  }
  static std::vector<int32_t> multiples(const YRKTLTIntelligentchaseVC& page) {
    std::vector<int32_t> out;
    for (const auto& r : page.allDataArray()) out.push_back(r.beishu);
    return out;
  }
  std::shared_ptr<YRKTLTIntelligentchaseCell> row(YRKTLTIntelligentchaseVC& page, int64_t at) {
    return std::dynamic_pointer_cast<YRKTLTIntelligentchaseCell>(page.planTable()->cellForRowAtIndexPath({0, at}));
  }
  // Settings handed back from the editor as "生成方案" does.
  void generate(YRKTLTIntelligentchaseVC& page, const std::string& issues, const std::string& start,
                const std::string& rate, const std::string& money, bool byMoney) {
    page.showSettingView();
    auto editor = page.editor();
    ASSERT_TRUE(editor);
    editor->settingCell(0)->setTextFieldStr(issues);
    editor->settingCell(2)->setTextFieldStr(start);
    editor->settingCell(4)->setTextFieldStr(rate);
    editor->settingCell(5)->setTextFieldStr(money);
    editor->settingCell(byMoney ? 5 : 4)->onBtnClick(YRKLTICChangeCell::kChoiceTag);
    editor->onBtnClick(YRKTLTIntelligentchasePopView::kDoneTag);
    settle();
  }
  static std::shared_ptr<YRKLTInterface204SubType1100> home(const std::string& server, const std::string& deadline,
                                                            const std::string& issue) {
    auto r = std::make_shared<YRKLTInterface204SubType1100>();
    r->setService(206);
    r->setBsType(205);
    r->setOptType(100);
    r->setServerTime(server);
    r->model = std::make_shared<YRKLTNumericModelInfo>();
    r->model->gameName = issue;
    r->model->combinationBuyDeadline = deadline;
    return r;
  }
};

TEST_F(IntelligentChaseTest, TheDefaultPlanItsRowsAndTheOrderOfExactlyThoseRows) {
  auto page = openChase(5, 20, "25010471");
  ASSERT_TRUE(page);
  EXPECT_EQ(page->title(), "智能追号");
  EXPECT_EQ(page->totalNots(), 10);
  EXPECT_EQ(multiples(*page), (std::vector<int32_t>{1, 1, 2, 4, 7, 12, 21, 37, 65, 115}));
  std::vector<int64_t> costs;
  for (const auto& r : page->allDataArray()) costs.push_back(r.totalCost);
  EXPECT_EQ(costs, (std::vector<int64_t>{10, 20, 40, 80, 150, 270, 480, 850, 1500, 2650}));
  EXPECT_EQ(page->summaryLabel()->text(), "共追10期 全程最低盈利率30%");
  EXPECT_EQ(page->amountLabel()->text(), "共2650元");
  EXPECT_EQ(page->beiShuArray().back(), "115") << "the plan's multiples become the floors";

  // Columns: number, issue of the day (71, 72, 73, then the next day's 01), multiple, cost,
  // gain, rate.
  const std::vector<std::vector<std::string>> shown = {{"1", "71", "1", "10", "20", "200%"},
                                                       {"2", "72", "1", "20", "10", "50%"},
                                                       {"3", "73", "2", "40", "20", "50%"},
                                                       {"4", "01", "4", "80", "40", "50%"}};
  for (size_t r = 0; r < shown.size(); ++r) {
    auto cell = row(*page, static_cast<int64_t>(r));
    ASSERT_TRUE(cell);
    for (int c = 0; c < 6; ++c) EXPECT_EQ(cell->labelText(c), shown[r][static_cast<size_t>(c)]) << r << "," << c;
  }
  YRKLTIntelligentChaseResult wide;
  wide.issueID = 2;
  wide.totalYield = 10;
  wide.maxTotalYield = 30;
  wide.totalYieldRate = 50;
  wide.maxTotalYieldRate = 150;
  const auto texts = YRKTLTIntelligentchaseRows::columns(wide, "25010471");
  EXPECT_EQ(texts[4], "10~30");
  EXPECT_EQ(texts[5], "50%~150%");

  page->onBtnClick(YRKTLTIntelligentchaseVC::kPayTag);
  settle();
  ASSERT_EQ(recorder->paid.size(), 1u);
  const auto& order = *recorder->paid[0];
  EXPECT_EQ(order.quantity, 5u);
  EXPECT_EQ(order.followCount, 10u);
  EXPECT_EQ(order.followMultiple, "1,1,2,4,7,12,21,37,65,115");
  EXPECT_EQ(order.totalAmount, 2650u);
  EXPECT_EQ(order.firstBuyAmmount, "2650");
  EXPECT_EQ(order.isFollow, "true");
  EXPECT_EQ(order.isWinedStop, "true");
  EXPECT_EQ(order.gameName, "25010471");

  // A plan the calculator ends early is paid for its rows only, not for the issues asked.
  generate(*page, "10", "1", "30", "1000", true);
  EXPECT_EQ(alertText(), "方案倍数超限（最大1000倍），超限的期次无法进行追号");
  driver.answerAlert("确定");
  page->onBtnClick(YRKTLTIntelligentchaseVC::kPayTag);
  settle();
  ASSERT_EQ(recorder->paid.size(), 2u);
  const auto& cut = *recorder->paid[1];
  EXPECT_EQ(cut.followCount, page->allDataArray().size());
  EXPECT_EQ(cut.followMultiple, joined(multiples(*page)));
}

TEST_F(IntelligentChaseTest, RowsOverAThousandMultiplesAreCut) {
  // One note winning 2 yuan net: in money mode every multiple doubles the one before.
  struct Case {
    const char* gain;
    std::vector<int32_t> kept;
  };
  const Case cases[] = {{"124", {62, 124, 248, 496, 992}}, {"1000", {500, 1000}}};
  auto page = openChase(1, 2);
  ASSERT_TRUE(page);
  for (const auto& c : cases) {
    generate(*page, "10", "1", "30", c.gain, true);
    EXPECT_EQ(alertText(), "方案倍数超限（最大1000倍），超限的期次无法进行追号") << c.gain;
    driver.answerAlert("确定");
    settle();
    EXPECT_FALSE(page->editor()) << "the alert's button opens nothing";
    EXPECT_EQ(multiples(*page), c.kept) << c.gain;
    EXPECT_EQ(page->summaryLabel()->text(), fnd::format("共追%d期 全程最低盈利%@元", static_cast<int>(c.kept.size()), c.gain));
  }
}

TEST_F(IntelligentChaseTest, AnEmptyPlanAlertsAndOpensTheEditor) {
  auto page = openChase(5, 20);
  ASSERT_TRUE(page);
  generate(*page, "10", "1", "300", "30", false);
  EXPECT_TRUE(page->allDataArray().empty()) << "a gain of 200 % cannot keep 300 %";
  EXPECT_EQ(alertText(), "方案倍数超限，无法进行追号");
  EXPECT_EQ(page->amountLabel()->text(), "共0元");
  EXPECT_EQ(page->planTable()->numberOfRowsInSection(0), 1) << "one empty row";
  driver.answerAlert("确定");
  settle();
  ASSERT_TRUE(page->editor());
  page->editor()->onBtnClick(YRKTLTIntelligentchasePopView::kCancelTag);
  settle();
  EXPECT_FALSE(page->editor());

  // Paying nothing is refused with a word, and nothing reaches the payment.
  page->onBtnClick(YRKTLTIntelligentchaseVC::kPayTag);
  settle();
  EXPECT_TRUE(recorder->paid.empty());
  EXPECT_FALSE(alertText().empty());
  driver.answerAlert("确定");
  settle();
  if (auto e = page->editor()) e->onBtnClick(YRKTLTIntelligentchasePopView::kCancelTag);
}

TEST_F(IntelligentChaseTest, IssueButtonsAndTheEditorsChoices) {
  auto page = openChase(5, 20);
  ASSERT_TRUE(page);
  generate(*page, "10", "3", "30", "30", false);
  EXPECT_EQ(page->allDataArray().front().beishu, 3);
  page->timersAction(12);
  page->timersAction(24);
  EXPECT_EQ(page->issueTotal(), 24);
  EXPECT_EQ(page->beiShuArray().size(), 24u);
  EXPECT_EQ(page->allDataArray().front().beishu, 3) << "floors of the start multiple 3";
  EXPECT_TRUE(page->timersButton(24)->isSelected());
  EXPECT_FALSE(page->timersButton(12)->isSelected());
  EXPECT_FALSE(page->timersButton(48)->isSelected());

  // The editor: typed bounds, steppers, presets, the choice, "取消" and "生成方案".
  page->showSettingView();
  auto editor = page->editor();
  ASSERT_TRUE(editor);
  EXPECT_EQ(editor->settingCell(0)->getTextFieldStr(), "24");
  EXPECT_EQ(editor->settingCell(4)->getTextFieldStr(), "30");
  auto issues = editor->settingCell(0), start = editor->settingCell(2);
  struct Typing {
    std::shared_ptr<YRKLTICChangeCell> cell;
    std::string before;
    gfx::TextRange range;
    std::string replacement, after;
    bool accepted;
  };
  const Typing typing[] = {{issues, "15", {2, 0}, "0", "100", false},   {issues, "9", {1, 0}, "9", "9", true},
                           {issues, "7", {0, 1}, "", "1", false},       {start, "150", {3, 0}, "0", "1000", false},
                           {start, "12", {2, 0}, "5", "12", true},      {start, "5", {0, 1}, "", "1", false}};
  for (const auto& t : typing) {
    t.cell->setTextFieldStr(t.before);
    EXPECT_EQ(t.cell->textFieldShouldChangeCharactersInRangeReplacementString(*t.cell->textFieldIC(), t.range, t.replacement),
              t.accepted)
        << t.before << "+" << t.replacement;
    EXPECT_EQ(t.cell->getTextFieldStr(), t.after) << t.before << "+" << t.replacement;
  }
  issues->setTextFieldStr("100");
  issues->onBtnClick(YRKLTICChangeCell::kPlusTag);
  EXPECT_EQ(issues->getTextFieldStr(), "101") << "the typed bound is not the stepper's";
  start->setTextFieldStr("1");
  start->onBtnClick(YRKLTICChangeCell::kMinusTag);
  EXPECT_EQ(start->getTextFieldStr(), "1");
  editor->presetClick(24);
  issues->setTextFieldStr("30");
  EXPECT_TRUE(editor->presetButton(24)->isSelected()) << "only the field counts";
  editor->presetClick(12);
  EXPECT_FALSE(editor->presetButton(24)->isSelected());
  EXPECT_EQ(issues->getTextFieldStr(), "12");

  editor->settingCell(5)->onBtnClick(YRKLTICChangeCell::kChoiceTag);
  EXPECT_EQ(editor->selectedGain(), 1);
  EXPECT_FALSE(editor->settingCell(4)->textFieldIC()->isEnabled());
  EXPECT_TRUE(editor->settingCell(5)->textFieldIC()->isEnabled());
  editor->onBtnClick(YRKTLTIntelligentchasePopView::kCancelTag);
  EXPECT_EQ(page->issueTotal(), 24) << "取消 leaves the plan";
  EXPECT_EQ(page->selectMoneyOrRate(), 0);

  generate(*page, "10", "1", "35", "50", false);
  EXPECT_FLOAT_EQ(page->lowGainRate(), 0.35f);
  EXPECT_EQ(page->summaryLabel()->text().rfind("共追", 0), 0u);
  generate(*page, "10", "1", "", "50", true);
  EXPECT_EQ(page->selectMoneyOrRate(), 1);
  EXPECT_EQ(page->lowGainMoney(), 50);
  EXPECT_FLOAT_EQ(page->lowGainRate(), 0.0f);
  EXPECT_EQ(page->summaryLabel()->text(), "共追10期 全程最低盈利50元");
  EXPECT_FALSE(page->timersButton(24)->isSelected());
}

TEST_F(IntelligentChaseTest, TheKeypadLiftsThePanelAndItsDoneKeyClosesIt) {
  auto page = openChase(5, 20);
  ASSERT_TRUE(page);
  page->onBtnClick(YRKTLTIntelligentchaseVC::kSettingTag);
  auto editor = page->editor();
  ASSERT_TRUE(editor);
  auto field = editor->settingCell(0)->textFieldIC();
  ASSERT_TRUE(driver.tap(*field));
  settle();
  EXPECT_EQ(editor->popView()->frame().y(), -46);
  ASSERT_TRUE(editor->doneKeyboardButton() && editor->doneKeyboardButton()->superview());
  driver.typeText(*field, "7");
  EXPECT_EQ(field->text(), "100") << "247 is past the bound";
  ASSERT_TRUE(driver.tap(*editor->doneKeyboardButton()));
  settle();
  EXPECT_EQ(editor->popView()->frame().y(), 54);
  EXPECT_FALSE(editor->doneKeyboardButton()->superview());
  EXPECT_FALSE(field->isFirstResponder());

  // A tap outside the fields, on the panel itself, closes the keypad; one on a field does not.
  auto start = editor->settingCell(2)->textFieldIC();
  ASSERT_TRUE(driver.tap(*start));
  ASSERT_TRUE(driver.tap(*field));
  EXPECT_TRUE(field->isFirstResponder()) << "a tap on another field moves the editing";
  auto title = driver.find(ui::test::Query::withText("全程最低盈利率"));
  ASSERT_TRUE(title);
  ASSERT_TRUE(driver.tap(*title));
  settle();
  EXPECT_FALSE(field->isFirstResponder());
  EXPECT_EQ(editor->popView()->frame().y(), 54);
}

TEST_F(IntelligentChaseTest, TheCountdownFollowsTheHomeReplies) {
  auto page = openChase(5, 20);
  ASSERT_TRUE(page);
  EXPECT_EQ(page->homeRequests(), 1);
  // The server's own reply at 12:03: Quick3's issue of 12:10 counts down.
  EXPECT_TRUE(page->countdownRunning());
  EXPECT_EQ(page->deadLineLabel()->text().rfind("距19期截止: 0", 0), 0u) << page->deadLineLabel()->text();

  page->updateHomeData(home("2025-01-04 08:30:00", "2025-01-04 09:10:00", "25010401"));
  EXPECT_FALSE(page->countdownRunning());
  EXPECT_EQ(page->deadLineLabel()->text(), "距01期截止: 1月04日 01期预售中");
  page->updateHomeData(home("2025-01-04 12:11:00", "2025-01-04 12:10:00", "25010419"));
  EXPECT_EQ(page->deadLineLabel()->text(), "距19期截止: 00:00");
  EXPECT_FALSE(page->countdownRunning());
  const int asked = page->homeRequests();
  driver.advance(3);
  EXPECT_EQ(page->homeRequests(), asked) << "nothing counts down";

  page->updateHomeData(home("2025-01-04 12:08:30", "2025-01-04 12:10:00", "25010419"));
  EXPECT_EQ(page->deadLineLabel()->text(), "距19期截止: 01:30");
  ASSERT_TRUE(page->countdownRunning());
  // The shown second drops once a second: 01:28 comes no sooner than two seconds on.
  std::set<std::string> seen;
  double elapsed = 0;
  while (elapsed < 30 && !seen.count("距19期截止: 01:28")) {
    driver.advance(0.25);
    elapsed += 0.25;
    seen.insert(page->deadLineLabel()->text());
  }
  EXPECT_TRUE(seen.count("距19期截止: 01:29") && seen.count("距19期截止: 01:28"));
  EXPECT_GE(elapsed, 2.0);
  // The server holds its answer to the next home request until the drawing text has been seen:
  // on a busy machine the answer could otherwise replace it before a look.
  auto gate = std::make_shared<AnswerGate>();
  const AnswerGate::OpenOnExit opens{gate};
  auto server = json.itemHandler(3004, 206, 0);
  ASSERT_TRUE(server);
  json.setItemHandler(3004, 206, 0, [gate, server](const fnd::Value& header, const fnd::Value& data) {
    gate->pass();
    return server(header, data);
  });
  for (int i = 0; i < 2000 && page->homeRequests() == asked; ++i) {
    driver.advance(0.25);
    seen.insert(page->deadLineLabel()->text());
  }
  EXPECT_TRUE(seen.count("距19期截止: 00:00"));
  EXPECT_EQ(page->deadLineLabel()->text(), "19期开奖中...") << "the drawing text once the time ran out";
  EXPECT_EQ(page->homeRequests(), asked + 1) << "one new home request";
  driver.advance(2);
  EXPECT_EQ(page->homeRequests(), asked + 1);
  gate->open();

  // Leaving the page ends the countdown.
  EXPECT_TRUE(awaitReply([&] { return page->countdownRunning(); })) << "the next issue counts down";
  page->backClick();
  settle();
  EXPECT_FALSE(page->countdownRunning());
}

TEST_F(IntelligentChaseTest, PayWaitsForTheCurrentIssue) {
  auto page = CMViewController::create<YRKTLTIntelligentchaseVC>();
  page->getRequestData(YRKLTRequestOrderData::defaultResquestData(), 204, "25010419", "25010419", 1, 206, 6);
  nav->pushViewController(page, false);
  // The first home reply reaches the page through the main queue, which has not run yet.
  ASSERT_FALSE(page->homeData());
  page->onBtnClick(YRKTLTIntelligentchaseVC::kPayTag);
  EXPECT_TRUE(recorder->paid.empty()) << "no order before the issue is known";
  ASSERT_TRUE(awaitReply([&] { return page->homeData() != nullptr; }));
  page->onBtnClick(YRKTLTIntelligentchaseVC::kPayTag);
  EXPECT_FALSE(recorder->paid.empty());
}

TEST_F(IntelligentChaseTest, AMemoryWarningOffScreenDropsTheViewsAndTheNextLoadRebuildsThem) {
  auto page = openChase(5, 20);
  ASSERT_TRUE(page);
  ASSERT_TRUE(page->countdownRunning());
  nav->pushViewController(std::make_shared<ui::ViewController>(), false);
  settle();
  driver.memoryWarning();
  settle();
  EXPECT_FALSE(page->isViewLoaded());
  EXPECT_FALSE(page->countdownRunning());
  EXPECT_FALSE(page->homeData());
  const int asked = page->homeRequests();
  nav->popViewController(false);
  settle();
  ASSERT_TRUE(page->isViewLoaded());
  EXPECT_EQ(page->homeRequests(), asked + 1);
  EXPECT_EQ(page->allDataArray().size(), 10u);
  EXPECT_EQ(page->amountLabel()->text(), "共2650元");
  EXPECT_TRUE(awaitReply([&] { return page->countdownRunning(); }));
}

TEST(IntelligentChaseNames, TheOpenersFindThePageByName) {
  fnd::ClassRegistry registry;
  YRKLTDigitalGames::registerDigitalPageClasses(registry);
  EXPECT_TRUE(registry.createAs<YRKTLTIntelligentchaseVC>("YRKTLTIntelligentchaseVC"));
}

// A chase of five issues paid from 11-select-5's confirmation page: the server takes the order
// of exactly the plan's issues and multiples, draws each issue and settles it, and a chase that
// wins stops after that issue.
TEST_F(IntelligentChaseTest, AnElevenFiveChaseOfFiveIssuesIsDrawnAndSettledIssueByIssue) {
  auto selection = open(204);
  ASSERT_TRUE(selection);
  const std::string first = selection->gameName();
  ASSERT_EQ(first, "25010419");
  const std::string drawn = lottery.issueResult(204, first).value_or("");
  ASSERT_EQ(drawn.size(), 14u);
  auto pickLine = [&](const std::vector<int>& numbers) {
    for (int n : numbers) selection->ballCell(0)->toggle(n - 1);
  };
  // Two chases: one of 01..05, one of the first issue's five numbers (which wins at once).
  std::vector<int> winning;
  for (size_t i = 0; i < drawn.size(); i += 3) winning.push_back(std::atoi(drawn.substr(i, 2).c_str()));
  std::vector<std::shared_ptr<YRKLTRequestOrderData>> orders;
  for (const auto& line : {std::vector<int>{1, 2, 3, 4, 5}, winning}) {
    if (orders.size() == 1) {
      selection = open(204);
      ASSERT_TRUE(selection);
    }
    pickLine(line);
    selection->lotteryBettingBuy();
    settle();
    auto issue = issuePage();
    ASSERT_TRUE(issue);
    ASSERT_FALSE(issue->buttonWithTag(1003)->isHidden());
    ASSERT_TRUE(driver.tap(*issue->buttonWithTag(1003)));
    settle();
    auto chase = std::dynamic_pointer_cast<YRKTLTIntelligentchaseVC>(nav->topViewController());
    ASSERT_TRUE(chase) << "智能追号 opens the chase";
    EXPECT_EQ(chase->gameName(), first);
    EXPECT_EQ(chase->totalNots(), 2) << "one note";
    generate(*chase, "5", "1", "30", "30", false);
    EXPECT_EQ(multiples(*chase), (std::vector<int32_t>{1, 1, 1, 2, 3}));
    ASSERT_TRUE(awaitReply([&] { return chase->homeData() != nullptr; }));
    const size_t before = recorder->paid.size();
    chase->onBtnClick(YRKTLTIntelligentchaseVC::kPayTag);
    settle();
    ASSERT_EQ(recorder->paid.size(), before + 1);
    orders.push_back(recorder->paid.back());
    const fnd::Value reply = send(*orders.back(), 206);
    ASSERT_TRUE(reply.isArray() && reply.count() == 1);
    EXPECT_EQ(reply[0].objectAs<YRKLTSubInterfaceBase>()->error(), "0") << reply[0].objectAs<YRKLTSubInterfaceBase>()->errmsg();
    // Back to an empty confirmation page for the next chase.
    issue->deleteLine(0);
    nav->popToRootViewController(false);
    settle();
  }
  EXPECT_EQ(orders[0]->followMultiple, "1,1,1,2,3");
  EXPECT_EQ(orders[0]->firstBuyAmmount, "16");

  // Each issue is drawn at its ten-minute mark and settled with its own multiple.
  const int32_t plan[] = {1, 1, 1, 2, 3};
  for (int i = 0; i < 5; ++i) {
    serverNow = kFourthNoon + 600 * (i + 1);
    const auto prizes = lottery.elevenFivePrizes();
    ASSERT_EQ(prizes.size(), 2u);
    // Expected from the draws: 540 a multiple when the five numbers are drawn, and the chase
    // ends after the issue that won.
    int64_t expectDrawn = 0, expectWon = 0;
    bool stopped = false;
    for (int k = 0; k <= i && !stopped; ++k) {
      const std::string name = std::to_string(25010419 + k);
      std::string result = lottery.issueResult(204, name).value_or("");
      ASSERT_EQ(result.size(), 14u) << name;
      std::set<int> got;
      for (size_t at = 0; at < result.size(); at += 3) got.insert(std::atoi(result.substr(at, 2).c_str()));
      ++expectDrawn;
      if (got == std::set<int>{1, 2, 3, 4, 5}) {
        expectWon += 540 * plan[k];
        stopped = true;
      }
    }
    EXPECT_EQ(prizes[0].issuesDrawn, expectDrawn) << "issue " << i + 1;
    EXPECT_EQ(prizes[0].won, expectWon);
    EXPECT_EQ(static_cast<int64_t>(prizes[0].issueWins.size()), expectDrawn);
    EXPECT_EQ(prizes[1].issuesDrawn, 1) << "the winning chase stops after its first issue";
    EXPECT_EQ(prizes[1].won, 540);
    EXPECT_TRUE(prizes[1].stopped);
  }
}

}  // namespace YRKTLTIntelligentchaseVC_test
}  // namespace yrk
