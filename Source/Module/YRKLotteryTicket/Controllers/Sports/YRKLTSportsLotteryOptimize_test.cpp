// The bonus optimisation page against the loopback lottery server: reached from the confirmation
// page, its request and the server's plan, the multiple and budget with their limits, a
// rebalance, the optimised order handed to the payments, paid into the server's book and settled
// on the results.
#include <gtest/gtest.h>

#include <atomic>

#include "Foundation/Clock.h"
#include "Foundation/Json.h"
#include "Foundation/UserDefaults.h"
#include "LotteryServerAccount.h"
#include "SportsTicketTestSupport.h"
#include "UIKit/Keyboard.h"
#include "UIKit/Toast.h"
#include "UIKit/UITest.h"
#include "UIKit/WebView.h"
#include "UIKit/Window.h"
#include "UIViewController+HUD.h"
#include "UIViewController+KeyboardManager.h"
#include "YRKLTHMViewController.h"
#include "YRKLTOptimizationReplies.h"
#include "YRKLTPeerTestSupport.h"
#include "YRKLTRequestOrderData.h"
#include "YRKLTSportsLotteryOptimizeViewController.h"
#include "YRKLTSportsLotteryUtil.h"

namespace yrk {
namespace YRKLTSportsLotteryOptimize_test {

using quillon::peers::LotteryServer;
using Page = YRKLTSportsLotteryOptimizeViewController;

constexpr int64_t kMorning = 1798588800 + 8 * 3600;  // 2026-12-30 08:00 UTC: the day's matches on sale
constexpr const char* kUser = "9";

int mark(int a, int b) { return a > b ? 3 : a == b ? 1 : 0; }

class OptimizePageTest : public test::LotteryPeerTest {
 protected:
  OptimizePageTest() : LotteryPeerTest(LotteryServer::Options{[this] { return serverNow.load(); }, "20261228"}) {}
  void SetUp() override {
    test::LotteryPeerTest::SetUp();
    if (HasFatalFailure()) return;
    window->makeKeyAndVisible();
    YRKLotteryBaseViewController::setPayPages(recorder);
    YRKLTSportsTransferPages::install();
    registerLotteryPlanPages(fnd::ClassRegistry::shared());
  }
  void TearDown() override {
    ui::Keyboard::shared().reset();
    YRKLotteryBaseViewController::setPayPages(nullptr);
    ui::ToastCenter::shared().clear();
    ui::setRootViewController(*window, nullptr);
    test::LotteryPeerTest::TearDown();
  }
  // Match k (0-3) of the day, with the options `tags`.
  YRKLTSportsEntityPtr match(int k, const std::vector<int64_t>& tags) {
    auto m = test::sportsMatch(k);
    m->gameMatchId = "20261230" + std::to_string(k + 1);
    if (const auto fixture = lottery.sportsFixture(m->gameMatchId, kMorning)) m->concedePoints = fixture->handicap;
    test::choose(m, tags);
    return m;
  }
  // The confirmation page of `games`, then its "优化投注": the optimisation page with the
  // server's first plan in.
  std::shared_ptr<Page> open(const std::vector<YRKLTSportsEntityPtr>& games, int32_t game) {
    auto transfer = test::openTransferPage(games, game);
    nav = std::make_shared<ui::NavigationController>(transfer);
    ui::setRootViewController(*window, nav);
    EXPECT_TRUE(test::waitForFigures(*transfer));
    EXPECT_TRUE(transfer->optimizeButton()) << "the page is installed: the button shows";
    if (!transfer->optimizeButton()) return nullptr;
    EXPECT_TRUE(driver.tap(*transfer->optimizeButton()));
    auto page = std::dynamic_pointer_cast<Page>(nav->topViewController());
    EXPECT_TRUE(page);
    if (!page) return nullptr;
    page->view();
    EXPECT_TRUE(answered(*page));
    return page;
  }
  bool answered(const Page& page) {
    return test::waitUntil([&] { return page.requestsSent() > 0 && page.repliesApplied() == page.requestsSent(); }, 10);
  }
  // Types `text` over the field's whole text as the keyboard would; `end` ends the editing.
  bool type(Page& page, ui::TextField& f, const std::string& text, bool end = false) {
    ui::ToastCenter::shared().clear();
    const bool allowed =
        page.textFieldShouldChangeCharactersInRangeReplacementString(f, {0, fnd::text::utf16Length(f.text())}, text);
    if (allowed) f.setText(text);
    if (end) {
      page.textFieldShouldEndEditing(f);
      page.textFieldDidEndEditing(f);
    }
    return allowed;
  }
  std::string lastToast() const {
    const auto queued = ui::ToastCenter::shared().queuedTexts();
    return queued.empty() ? ui::ToastCenter::shared().currentText() : queued.back();
  }
  // A reply of lines ("Multiple", "Bonus"), each of one match.
  static std::shared_ptr<YRKLTInterface208SubType113> reply(std::vector<std::pair<uint32_t, std::string>> lines,
                                                            const std::string& cost, const std::string& error = "0") {
    auto r = std::make_shared<YRKLTInterface208SubType113>();
    r->setError(error);
    r->cost = cost;
    r->list = std::make_shared<std::vector<std::shared_ptr<YRKLTCapitalOptimizationItem>>>();
    for (const auto& [units, bonus] : lines) {
      auto item = std::make_shared<YRKLTCapitalOptimizationItem>();
      item->pass = "单关";
      item->multiple = units;
      item->quantity = 1;
      item->bonus = bonus;
      auto m = std::make_shared<YRKLTCapitalOptimizationMatchItem>();
      m->orderNumberName = "周三001";
      m->betOptions = {"3"};
      item->matchs = {m};
      r->list->push_back(item);
    }
    return r;
  }
  void deliver(Page& page, const std::shared_ptr<YRKLTInterface208SubType113>& r) {
    const uint64_t before = page.repliesApplied();
    page.matchingSubInterResponseData(r);
    EXPECT_TRUE(test::waitUntil([&] { return page.repliesApplied() > before; }, 10));
  }

  ui::test::Driver driver;
  std::atomic<int64_t> serverNow{kMorning};
  std::shared_ptr<ui::Window> window = std::make_shared<ui::Window>(gfx::Rect{0, 0, 375, 667});
  std::shared_ptr<ui::NavigationController> nav;
  std::shared_ptr<test::RecordingPayPages> recorder = std::make_shared<test::RecordingPayPages>();
};

TEST_F(OptimizePageTest, TheServersPlanIsShownRebalancedPaidAndSettled) {
  // Win or draw of two matches, 2串1: four single bets.
  auto page = open({match(0, {100, 101}), match(1, {100, 101})}, 128);
  ASSERT_TRUE(page);
  const fnd::Value sent = json.requestItems(3004).back();
  EXPECT_EQ(sent["header"]["service"].str(), "208");
  EXPECT_EQ(sent["data"]["type"].intValue(), 128113);
  EXPECT_EQ(sent["data"]["ggfs"].str(), "2-1");
  EXPECT_EQ(sent["data"]["amount"].intValue(), 0);
  EXPECT_EQ(fnd::json::parse(sent["data"]["matchStr"].str()).count(), 2u);
  EXPECT_EQ(page->passModesStr(), "过关方式: 2串1");

  ASSERT_EQ(page->detailItems().size(), 4u);
  EXPECT_EQ(page->note(), 4);
  EXPECT_EQ(page->budgetAmount(), 8);
  EXPECT_EQ(page->actualCost()->text(), "方案实际金额: 8");
  auto& table = *page->tableView();
  EXPECT_EQ(page->numberOfRowsInSection(table, 0), 0) << "the matches start folded";
  EXPECT_EQ(page->numberOfRowsInSection(table, 2), 5);
  EXPECT_EQ(page->detailItems()[0]->matches.size(), 2u);
  EXPECT_EQ(page->detailItems()[0]->matches[0], "[周三001,3]");
  YRKLTSportsLotteryHeaderView header({0, 0, 375, 33});
  page->headerViewSectionCollapse(header, 0, false);
  EXPECT_EQ(page->numberOfRowsInSection(table, 0), 2);
  page->headerViewSectionCollapse(header, 2, true);
  EXPECT_EQ(page->numberOfRowsInSection(table, 2), 0);

  // The multiple moves the cost at once; a new budget is asked for with "平衡投注".
  EXPECT_TRUE(type(*page, *page->timesField(), "3", true));
  EXPECT_EQ(page->actualCost()->text(), "方案实际金额: 24");
  page->cellForRowAtIndexPath(table, {1, 0});
  ASSERT_TRUE(page->budgetField());
  EXPECT_TRUE(type(*page, *page->budgetField(), "101", true));
  EXPECT_EQ(page->budgetAmount(), 101);
  page->balance();
  ASSERT_TRUE(answered(*page));
  EXPECT_EQ(json.requestItems(3004).back()["data"]["amount"].intValue(), 101);
  EXPECT_EQ(page->note(), 50) << "an odd yuan buys no bet";
  EXPECT_EQ(page->budgetField()->text(), "100");
  EXPECT_EQ(page->actualCost()->text(), "方案实际金额: 300");

  // "付款": the optimised order to the payments.
  page->payment();
  ASSERT_EQ(recorder->paid.size(), 1u);
  const fnd::Value order = fnd::json::parse(recorder->paid[0]->getRequestDataString().value());
  EXPECT_EQ(order["projectBetTypeName"].str(), "优化投注");
  EXPECT_EQ(fnd::json::parse(order["betDescription"].str())["JcJjyhBetModels"].count(), 4u);

  // The same plan paid into the server's book with a token of the account, then settled.
  lottery.accounts().openAccount(kUser, "player", 1000, 0);
  const auto token = lottery.accounts().answer207(kUser, fnd::Value::dictionary({{"type", "114"}}));
  const auto paid = YRKLTSportsLotteryUtil::optimizeOrderDataForGameTypeId(
      128, token.data["buytoken"].str(), std::string(kUser), {match(0, {100, 101}), match(1, {100, 101})},
      YRKLTSportsLotteryUtil::orgBetsWithSelectedGames({match(0, {100, 101}), match(1, {100, 101})}, 128),
      page->detailItems(), {LotteryPassMode::passMode(0x02010202)}, static_cast<uint32_t>(page->note()), 3);
  const auto answer = lottery.accounts().order(200, fnd::json::parse(paid->getRequestDataString().value()));
  ASSERT_EQ(answer.error, "0") << answer.msg;
  EXPECT_DOUBLE_EQ(lottery.accounts().cash(kUser), 1000 - 300);
  serverNow = kMorning + 8 * 3600;
  lottery.accounts().settle();
  const auto s1 = lottery.sportsScore("202612301").value(), s2 = lottery.sportsScore("202612302").value();
  const auto f1 = lottery.sportsFixture("202612301", kMorning).value(), f2 = lottery.sportsFixture("202612302", kMorning).value();
  double expected = 0;
  for (const auto& line : page->detailItems()) {
    const auto& legs = line->originMatchs;
    ASSERT_EQ(legs.size(), 2u);
    const int c1 = std::stoi(legs[0]->betOptions[0]), c2 = std::stoi(legs[1]->betOptions[0]);
    if (c1 == mark(s1.home, s1.away) && c2 == mark(s2.home, s2.away))
      expected += f1.odds.at(128)[c1 == 3 ? 0 : 1] * f2.odds.at(128)[c2 == 3 ? 0 : 1] * 2 * line->note * 3;
  }
  const auto ticket = lottery.accounts().tickets(kUser).at(0);
  EXPECT_TRUE(ticket.drawn);
  EXPECT_NEAR(ticket.prize, expected, 1e-6);
}

TEST_F(OptimizePageTest, LinesCostAndTheLimitsOfTheFields) {
  auto page = open({match(0, {100}), match(1, {101})}, 128);
  ASSERT_TRUE(page);
  page->cellForRowAtIndexPath(*page->tableView(), {1, 0});
  // Two lines of 3 and 5 bets at 4.20 and 6.00 a bet.
  deliver(*page, reply({{3, "4.20"}, {5, "6.00"}}, "16"));
  ASSERT_EQ(page->detailItems().size(), 2u);
  EXPECT_EQ(page->note(), 8);
  EXPECT_FLOAT_EQ(page->detailItems()[0]->bonus, 12.6f);
  EXPECT_FLOAT_EQ(page->detailItems()[1]->bonus, 30.0f);
  auto& times = *page->timesField();
  EXPECT_TRUE(type(*page, times, "2", true));
  EXPECT_EQ(page->actualCost()->text(), "方案实际金额: 32");

  // Past 100000: the field shows 100000 (its order fits 2000000 yuan).
  EXPECT_FALSE(type(*page, times, "100001"));
  EXPECT_EQ(lastToast(), "最大允许10万倍");
  EXPECT_EQ(times.text(), "100000");
  EXPECT_EQ(page->actualCost()->text(), "方案实际金额: 1600000") << "the cost follows the multiple put in";
  // Nothing, at the end: at least once.
  times.setText("");
  page->textFieldShouldEndEditing(times);
  EXPECT_EQ(lastToast(), "倍数至少为1");
  EXPECT_EQ(times.text(), "1");

  // 1000 bets: 1001 times is past 2000000 yuan, 1000 fits; the largest multiple is no longer put
  // in, as it would be refused.
  deliver(*page, reply({{1000, "3.00"}}, "2000"));
  EXPECT_FALSE(type(*page, times, "1001"));
  EXPECT_EQ(lastToast(), "土豪对不起,我们最多只能处理200万元");
  EXPECT_TRUE(type(*page, times, "1000", true));
  EXPECT_EQ(page->actualCost()->text(), "方案实际金额: 2000000");
  EXPECT_FALSE(type(*page, times, "100001"));
  EXPECT_EQ(times.text(), "1000") << "a multiple the amount refuses is not put in";

  // The budget: 2 to 2000000 yuan.
  auto& budget = *page->budgetField();
  EXPECT_FALSE(type(*page, budget, "2000001"));
  EXPECT_EQ(lastToast(), "土豪对不起,我们最多只能处理200万元");
  EXPECT_EQ(budget.text(), "2000000");
  EXPECT_TRUE(type(*page, budget, "1", true));
  EXPECT_EQ(lastToast(), "预算金额至少为2元");
  EXPECT_EQ(budget.text(), "2");
  EXPECT_EQ(page->budgetAmount(), 2);

  // A refused reply leaves the plan as it was.
  deliver(*page, reply({{1, "9.00"}}, "2", "1"));
  EXPECT_EQ(page->note(), 1000);

  // Ordering: the multiple's checks; a plan of no lines is not ordered.
  EXPECT_TRUE(type(*page, times, "1", true));
  deliver(*page, reply({}, "0"));
  ui::ToastCenter::shared().clear();
  page->payment();
  EXPECT_EQ(lastToast(), "暂无优化方案");
  EXPECT_TRUE(recorder->paid.empty());
  deliver(*page, reply({{4, "2.50"}}, "8"));
  page->payment();
  ASSERT_EQ(recorder->paid.size(), 1u);
  EXPECT_EQ(recorder->paid[0]->quantity, 4u);
  EXPECT_EQ(recorder->paid[0]->totalAmount, 8u);
  EXPECT_EQ(recorder->paid[0]->projectBetTypeName.value_or(""), "优化投注");
}

// The page worked by touch: the headers fold, the fields are typed through the keyboard (the page
// lifts so the multiple stays above it, a touch outside closes it), "平衡投注" asks for the typed
// budget, and the bottom buttons and the agreement line lead on.
TEST_F(OptimizePageTest, HeadersFieldsAndButtonsAnswerTouches) {
  fnd::ScopedVirtualClock clock;
  auto page = open({match(0, {100, 101}), match(1, {100, 101})}, 128);
  ASSERT_TRUE(page);
  driver.advance(1);
  auto& table = *page->tableView();
  ASSERT_TRUE(driver.tapText("选单内容"));
  driver.advance(1);
  EXPECT_EQ(page->numberOfRowsInSection(table, 0), 2) << "the matches unfold";
  ASSERT_TRUE(driver.tapText("方案详情"));
  driver.advance(1);
  EXPECT_EQ(page->numberOfRowsInSection(table, 2), 0) << "the plan folds";

  // The budget, typed and left by a touch outside the fields, then asked for.
  auto& budget = *page->budgetField();
  budget.setText("");
  ASSERT_TRUE(driver.typeText(budget, "30"));
  ASSERT_TRUE(driver.tap(*page->actualCost()));
  EXPECT_FALSE(budget.isFirstResponder()) << "a touch outside closes the keyboard";
  EXPECT_EQ(page->budgetAmount(), 30);
  ASSERT_TRUE(driver.tap(*page->balanceBtn()));
  ASSERT_TRUE(answered(*page));
  driver.advance(1);
  EXPECT_EQ(json.requestItems(3004).back()["data"]["amount"].intValue(), 30);
  EXPECT_EQ(page->note(), 15);

  // The multiple: above the keyboard while typed, the cost follows each keystroke.
  const gfx::Rect resting = ui::test::visibleRectInWindow(*page->timesField());
  auto& times = *page->timesField();
  times.setText("");
  ASSERT_TRUE(driver.typeText(times, "2"));
  EXPECT_EQ(page->actualCost()->text(), "方案实际金额: 60");
  EXPECT_LE(ui::test::visibleRectInWindow(times).maxY(), ui::Keyboard::shared().frame().minY());
  ASSERT_TRUE(driver.tap(*page->actualCost()));
  EXPECT_FALSE(times.isFirstResponder());
  EXPECT_EQ(ui::test::visibleRectInWindow(times), resting) << "the page is back in place";
  EXPECT_EQ(page->times(), 2);

  user.logIn("player");  // a joint purchase is started by a logged-in user
  ASSERT_TRUE(driver.tapText("付款"));
  ASSERT_TRUE(driver.tapText("合买"));
  ASSERT_EQ(recorder->paid.size(), 1u);
  ASSERT_EQ(recorder->joint.size(), 1u);
  for (const auto& order : {recorder->paid[0], recorder->joint[0]}) {
    EXPECT_EQ(order->quantity, 15u);
    EXPECT_EQ(order->totalAmount, 60u);
  }
  // The agreement line (a clear button over its text, 120 points above the page's bottom). What
  // the agreement page asks its web view for is watched and left to fail on a loopback server;
  // the setting and the watch go when the tap is done.
  struct Watch : ui::URLProtocolHandler {
    std::vector<std::string> urls;
    bool canHandleRequest(const ui::URLRequest& request) override {
      urls.push_back(request.url);
      return false;
    }
  };
  auto watch = std::make_shared<Watch>();
  ui::WebEngine::registerProtocolHandler(watch);
  fnd::UserDefaults::standard().setObject("http://127.0.0.1:1", "NewsWebServer");
  ASSERT_TRUE(driver.find(ui::test::Query::withText("我已同意《用户合买代购协议》其中条款")));
  const bool tapped = driver.tapAt(*page->view(), {180, page->view()->bounds().height() - 120 + 13});
  driver.advance(1);
  ui::WebEngine::unregisterProtocolHandler(watch);
  fnd::UserDefaults::standard().removeObjectForKey("NewsWebServer");
  ASSERT_TRUE(tapped);
  EXPECT_EQ(std::string(nav->topViewController()->className()), "YRKLTHMProtocolViewController");
  ASSERT_FALSE(watch->urls.empty());
  EXPECT_EQ(watch->urls.front(), std::string("http://127.0.0.1:1") + YRKLTHMProtocolViewController::kAgreementPath);
  EXPECT_EQ(nav->topViewController()->title(), "用户合买代购协议");
}

// A memory warning while another page covers it drops the page's view; back on it, the plan, the
// multiple and the budget are as they were, and the new budget field is the keyboard manager's.
TEST_F(OptimizePageTest, AMemoryWarningOffScreenRebuildsTheFieldsWithThePlan) {
  fnd::ScopedVirtualClock clock;
  auto page = open({match(0, {100, 101}), match(1, {100, 101})}, 128);
  ASSERT_TRUE(page);
  driver.advance(1);
  page->budgetField()->setText("");
  ASSERT_TRUE(driver.typeText(*page->budgetField(), "40"));
  page->timesField()->setText("");
  ASSERT_TRUE(driver.typeText(*page->timesField(), "3"));
  ASSERT_TRUE(driver.tap(*page->actualCost()));
  ASSERT_EQ(page->budgetAmount(), 40);
  const auto lines = page->detailItems();

  nav->pushViewController(std::make_shared<ui::ViewController>(), false);
  driver.advance(1);
  driver.memoryWarning();
  driver.advance(1);
  ASSERT_FALSE(page->isViewLoaded());
  nav->popViewController(false);
  driver.advance(1);
  ASSERT_TRUE(page->isViewLoaded());
  ASSERT_TRUE(answered(*page));
  driver.advance(1);
  EXPECT_EQ(json.requestItems(3004).back()["data"]["amount"].intValue(), 40) << "the plan is asked for again";
  EXPECT_EQ(page->passModesStr(), "过关方式: 2串1");
  EXPECT_EQ(page->timesField()->text(), "3");
  EXPECT_EQ(page->actualCost()->text(), fnd::format("方案实际金额: %lld", static_cast<long long>(page->note() * 6)));
  auto budget = page->budgetField();
  ASSERT_TRUE(budget && budget->isDescendantOf(page->view().get())) << "the budget row is the new view's";
  EXPECT_EQ(budget->text(), std::to_string(page->budgetAmount()));
  const auto watched = UIViewController_KeyboardManager::textFields(*page);
  EXPECT_NE(std::find(watched.begin(), watched.end(), budget), watched.end());
  ASSERT_TRUE(driver.typeText(*budget, "0"));
  ASSERT_TRUE(driver.tap(*page->actualCost()));
  EXPECT_FALSE(budget->isFirstResponder()) << "a touch outside closes the keyboard";
}

// An answer that brings no plan (nothing readable, then a refusal) still ends the wait; the page
// keeps the plan it shows. The indicator's own time-out is on a clock that does not move.
TEST_F(OptimizePageTest, AnAnswerWithoutAPlanEndsTheWaitAndKeepsThePlan) {
  fnd::ScopedVirtualClock clock;
  auto page = open({match(0, {100, 101}), match(1, {100, 101})}, 128);
  ASSERT_TRUE(page);
  driver.advance(1);
  EXPECT_FALSE(UIViewController_HUD::showing(*page));
  const auto lines = page->detailItems();
  // The server's optimisation answers refuse while `refusing` holds.
  const auto served = json.itemHandler(3004, 208, 0);
  auto refusing = std::make_shared<std::atomic<bool>>(false);
  json.setItemHandler(3004, 208, 0, [served, refusing](const fnd::Value& header, const fnd::Value& data) {
    if (*refusing && data["type"].intValue() == 128113) {
      fnd::Value head = quillon::peers::SubInterfacePeerJson::header(208, 128113);
      head.set("error", "1");
      head.set("msg", "优化内容有误");
      return quillon::peers::SubInterfacePeerJson::plainItem(head, fnd::Value::dictionary());
    }
    return served(header, data);
  });
  struct Case {
    const char* what;
    bool raw;
  } cases[] = {{"nothing readable", true}, {"a refusal", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    if (c.raw) json.setRawAnswer(3004, std::string("not json"));
    *refusing = !c.raw;
    const size_t before = json.requestItems(3004).size();
    ASSERT_TRUE(driver.tap(*page->balanceBtn()));
    ASSERT_TRUE(test::waitUntil([&] { return json.requestItems(3004).size() > before; }, 10));
    EXPECT_TRUE(test::waitUntil([&] { return !UIViewController_HUD::showing(*page); }, 10));
    driver.advance(1);
    EXPECT_EQ(page->detailItems(), lines);
    json.setRawAnswer(3004, std::nullopt);
  }
  json.setItemHandler(3004, 208, 0, served);
}

}  // namespace YRKLTSportsLotteryOptimize_test
}  // namespace yrk
