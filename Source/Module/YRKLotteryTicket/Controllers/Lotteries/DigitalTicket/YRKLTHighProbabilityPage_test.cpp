// The high-probability ranking against the loopback lottery server: the ranking it shows, the
// chase order a tapped row becomes (only once the issue on sale is known, never from a row too
// short for its play), the follow switch after login (and through the login page, which gets a
// bar to leave by; and refused by the server), a failed pull that can be pulled again, and the
// empty and short rankings.
#include <gtest/gtest.h>

#include "DLUserManagementTestSupport.h"
#include "testing/YRKLoginCallbackPageTestSupport.h"
#include "YRKMarketDataManagement.h"
#include "YRKProjectContext.h"
#include "Foundation/Dispatch.h"
#include "Foundation/Json.h"
#include "LotteryServer.h"
#include "SubInterfacePeerJson.h"
#include "UIKit/Button.h"
#include "UIKit/Label.h"
#include "UIKit/NavigationController.h"
#include "UIKit/RefreshControl.h"
#include "UIKit/Toast.h"
#include "UIKit/UITest.h"
#include "UIKit/Window.h"
#include "YRKLTChaseOrderReceiver.h"
#include "YRKLTDigitalReplies.h"
#include "YRKLTHighProbabilityViewController.h"
#include "YRKLTQuick3Views.h"
#include "YRKLTPeerTestSupport.h"
#include "YRKLTQuick3Note.h"
#include "YRKLTRequestOrderData.h"
#include "YRKSubInterTestSupport.h"

namespace yrk {
namespace YRKLTHighProbabilityPage_test {

using Page = YRKLTHighProbabilityViewController;

// The chase page as the ranking sees it: what it was told.
class RecordingChase : public ui::ViewController, public YRKLTChaseOrderReceiver {
  // Stands in for the chase page and keeps what the ranking hands over in two calls: the order
  // with its lottery, issue, notes and gain, and then the recommended issues, rate and money. The
  // zeros and the null order show that a call has not come.
  FND_CLASS(RecordingChase)

 public:
  std::shared_ptr<YRKLTRequestOrderData> order;
  int32_t lottery = 0;
  std::string gameName;
  int64_t notes = 0, gainMinMoney = 0;
  int32_t issues = 0, lowGainMoney = 0;
  float lowGainRate = 0;
  // Shares the order with the caller instead of copying it. The two unnamed arguments are dropped,
  // so no test here can check them.
  void getRequestData(const std::shared_ptr<YRKLTRequestOrderData>& o, int32_t lotteryID, const std::string&,
                      const std::string& name, int32_t totalNots, int32_t, int32_t gain) override {
    order = o;
    lottery = lotteryID;
    gameName = name;
    notes = totalNots;
    gainMinMoney = gain;
  }
  void setIssueTotalLowGainRateLowGainMoney(int32_t total, float rate, int32_t money) override {
    issues = total;
    lowGainRate = rate;
    lowGainMoney = money;
  }
};

// Counts the calls, so a test can tell one back from a repeated one.
class Delegate : public YRKLTHighProbabilityViewControllerDelegate {
 public:
  int backs = 0;
  void backParentView() override { ++backs; }
};

// The average and longest misses are the same for every item made here; tests vary the code, the
// name and the current miss.
std::shared_ptr<YRKLTHighProbabilityListItem> item(int64_t code, const std::string& name, const std::string& current) {
  auto i = std::make_shared<YRKLTHighProbabilityListItem>();
  i->code = code;
  i->name = name;
  i->currentMiss = current;
  i->avgMiss = "7";
  i->maxMiss = "50";
  return i;
}

// Carries the same service 206, type 205 and option 148 that the page's own ranking request asks
// for as "205148". An empty vector makes a ranking without rows.
std::shared_ptr<YRKLTInterface206SubType205148> ranking(std::vector<std::shared_ptr<YRKLTHighProbabilityListItem>> rows) {
  auto r = std::make_shared<YRKLTInterface206SubType205148>();
  r->setService(206);
  r->setBsType(205);
  r->setOptType(148);
  r->missArray = std::move(rows);
  return r;
}

// The server's clock: a selling afternoon.
constexpr int64_t kNow = 1798556700;  // 2026-12-29 15:05:00 UTC

// Runs the page in a real window against the loopback server, whose clock is fixed at kNow. open()
// puts the page on screen, sent() reads back what the server received, and tapRow() works through
// the drawn table.
class HighProbabilityPage : public test::LotteryPeerTest {
 protected:
  HighProbabilityPage() : test::LotteryPeerTest(quillon::peers::LotteryServer::Options{[] { return kNow; }}) {}
  void SetUp() override {
    test::LotteryPeerTest::SetUp();
    // A fatal assertion in the base SetUp returns from that function alone, so the failure has to
    // be looked for here before going on.
    if (HasFatalFailure()) return;
    // The binder answers at once with no error, so binding never holds a test up. It is set on the
    // class, not on a page, and would reach later tests if TearDown did not take it away.
    YRKLotteryBaseViewController::setBinder(
        [](const std::string&, const std::string&, std::function<void(const DLErrorPtr&)> done) { done(nullptr); },
        [] { return true; });
    window = std::make_shared<ui::Window>(gfx::Rect{0, 0, 375, 667});
    window->makeKeyAndVisible();
  }
  // The toast centre, the binder and the window registry are shared by the whole process, so they
  // are emptied here for the next test. The page's timer is stopped first, and the base, which was
  // set up first, is taken down last.
  void TearDown() override {
    if (page) page->stopTimer();
    ui::ToastCenter::shared().clear();
    YRKLotteryBaseViewController::setBinder(nullptr);
    ui::setRootViewController(*window, nullptr);
    ui::WindowRegistry::shared().reset();
    test::LotteryPeerTest::TearDown();
  }
  void open() {
    page = CMViewController::create<Page>();
    page->setDelegate(delegate);
    // Every call makes a new RecordingChase and stores it in the fixture. A non-null chase
    // therefore means that the page asked for one since the last reset.
    page->setChasePageMaker([this] {
      chase = std::make_shared<RecordingChase>();
      return std::static_pointer_cast<ui::ViewController>(chase);
    });
    nav = std::make_shared<ui::NavigationController>(page);
    ui::setRootViewController(*window, nav);
    // Eight rows mean the server's ranking has arrived. The current issue comes in another reply
    // and may still be on its way when open() returns.
    ASSERT_TRUE(test::waitUntil([&] { return page->rowCount() == 8; }, 10));
    driver.runUntilIdle();
  }
  // The requests of one service and type sent so far.
  std::vector<fnd::Value> sent(const std::string& service, const std::string& type) const {
    // Service is looked up in the header and type in the data, both compared as text. The order of
    // the received requests is kept, so tests read back() as the latest.
    std::vector<fnd::Value> out;
    for (const fnd::Value& r : json.requestItems(3004))
      if (r["header"]["service"].stringValue() == service && r["data"]["type"].stringValue() == type) out.push_back(r);
    return out;
  }
  // Asks the page itself for the cell, not the table, so a row need not be on screen to be
  // checked.
  std::shared_ptr<YRKLTHighProbabilityCell> cell(int64_t section, int64_t row) {
    return std::dynamic_pointer_cast<YRKLTHighProbabilityCell>(
        page->cellForRowAtIndexPath(*page->theTableView(), ui::IndexPath{section, row}));
  }
  // Taps the row on screen, as a person does.
  bool tapRow(int64_t section, int64_t row) {
    // Pending work runs first so that the table shows the latest rows. A row that is not on screen
    // has no cell, and the answer is then false without a tap.
    driver.runUntilIdle();
    auto shown = page->theTableView()->cellForRowAtIndexPath(ui::IndexPath{section, row});
    return shown && driver.tap(*shown);
  }

  std::shared_ptr<ui::Window> window;
  std::shared_ptr<Page> page;
  std::shared_ptr<ui::NavigationController> nav;
  std::shared_ptr<RecordingChase> chase;
  std::shared_ptr<Delegate> delegate = std::make_shared<Delegate>();
  ui::test::Driver driver;
};

TEST_F(HighProbabilityPage, ShowsTheServersRankingWithOverdueRowsMarked) {
  open();
  const std::vector<fnd::Value> asked = sent("206", "205148");
  // Stops the test before asked[0] would read from an empty vector.
  ASSERT_FALSE(asked.empty());
  EXPECT_EQ(asked[0]["header"]["isSecret"].str(), "0");
  EXPECT_EQ(asked[0]["header"]["client"].str(), "54");
  // It leaves at once (the clock stands still here), beside the ranking's: wait for it at the server.
  EXPECT_TRUE(test::waitUntil([&] { return !sent("206", "205100").empty(); })) << "the home poll's first request";
  EXPECT_TRUE(page->pollRunning());

  ui::TableView& table = *page->theTableView();
  ASSERT_EQ(page->numberOfSectionsInTableView(table), 6);
  EXPECT_EQ(page->numberOfRowsInSection(table, 0), 3);
  EXPECT_EQ(page->numberOfRowsInSection(table, 5), 1);
  EXPECT_EQ(page->heightForFooterInSection(table, 5), 85);
  const fnd::Value rows = lottery.quick3RankingRows();
  const fnd::Value theory = page->dictionary();
  for (int64_t i = 0; i < 8; ++i) {
    // Turns the flat place in the ranking into section and row: places 0 to 2 are the rows of
    // section 0, and from there on each section holds one row, so place 3 is section 1 and place 7
    // is section 5.
    auto c = i < 3 ? cell(0, i) : cell(i - 2, 0);
    const fnd::Value& row = rows[size_t(i)];
    SCOPED_TRACE(row["Name"].str());
    EXPECT_EQ(c->typeLabel->text() + c->valueLabel->text(), row["Name"].str());
    EXPECT_EQ(c->curMissLabel->text(), row["CurrentMiss"].str());
    EXPECT_EQ(c->maxMissLabel->text(), row["MaxMiss"].str());
    // The theory table is looked up by the full name for a sum, such as 和值4, because each sum has
    // its own odds. Code 4 borrows the entry of 三不同, and the other kinds use their type label.
    const std::string key = row["Code"].intValue() == 1 ? row["Name"].str()
                            : row["Code"].intValue() == 4 ? std::string("三不同")
                                                          : c->typeLabel->text();
    // Overdue starts exactly at three times the theory value: with a theory value of 7, a current
    // miss of 21 is marked and 20 is not.
    const bool overdue = std::stod(row["CurrentMiss"].str()) >= 3 * std::stod(theory[key]["theoryValue"].str());
    EXPECT_EQ(c->curMissLabel->textColor(), overdue ? YRKLTHighProbabilityCell::kOverdue : YRKLTHighProbabilityCell::kNormal);
    EXPECT_EQ(c->recommendLabel->text(), theory[key]["recommendPeriod"].str());
  }
  EXPECT_TRUE(driver.findText("风险提示"));
  EXPECT_TRUE(driver.findText("当前遗漏"));

  EXPECT_TRUE(driver.tapText("‹"));
  EXPECT_EQ(delegate->backs, 1);
}

TEST_F(HighProbabilityPage, ATappedRowOpensTheChaseOnceTheIssueIsKnown) {
  const auto rows = ranking({item(1, "和值10", "3"), item(1, "和值", "5"), item(1, "和值18", "9"),
                             item(2, "豹子666", "400"), item(3, "对子11", "9"), item(4, "顺子123", "12"),
                             item(5, "二不同16", "2"), item(6, "三不同135", "20")});
  {
    // A page that has no issue yet orders nothing.
    auto early = CMViewController::create<Page>();
    // Neither shown nor given a current issue, this page gets a ranking alone. The flag proves
    // that the tap stops before a chase page is even made.
    bool made = false;
    early->setChasePageMaker([&] {
      made = true;
      return std::make_shared<ui::ViewController>();
    });
    early->matchingSubInterResponseData(rows);
    early->didSelectRow(0);
    EXPECT_FALSE(made);
    EXPECT_EQ(ui::ToastCenter::shared().currentText(), Page::kWaitIssueText);
    // Cleared so that the toast checked further down cannot be this one.
    ui::ToastCenter::shared().clear();
  }

  open();
  // open() waits for the ranking alone; a tap before the issue is known would end in the toast
  // seen above.
  ASSERT_TRUE(test::waitUntil([&] { return page->homeData() && page->homeData()->model; }, 10));
  driver.runUntilIdle();
  const std::string issue = page->homeData()->model->gameName;
  ASSERT_EQ(issue.size(), 8u) << "yyMMddNN";
  // The label shows what follows the six date digits: an issue 26122961 would read 61期截止.
  EXPECT_EQ(page->recentLotteryInfoView()->deadline->text(), issue.substr(6) + "期截止");
  // Known rows replace the server's, so that the order, gain and recommendation below can be given
  // as fixed numbers.
  page->matchingSubInterResponseData(rows);
  ASSERT_TRUE(tapRow(0, 0));
  ASSERT_TRUE(chase);
  EXPECT_EQ(chase->lottery, 205);
  EXPECT_EQ(chase->gameName, issue);
  EXPECT_EQ(chase->notes, 1);
  EXPECT_EQ(chase->gainMinMoney, 7);
  EXPECT_EQ(chase->issues, 12);
  EXPECT_FLOAT_EQ(chase->lowGainRate, 0.03f);
  EXPECT_EQ(chase->lowGainMoney, 3);
  ASSERT_TRUE(chase->order);
  EXPECT_EQ(chase->order->type, 205102u);
  EXPECT_EQ(chase->order->totalAmount, 2u);
  const fnd::Value bets = fnd::json::parse(chase->order->betDescription.value_or(""));
  ASSERT_EQ(bets.count(), 1u);
  EXPECT_EQ(bets[0]["SscGameType"].intValue(), 91);
  // The number is what is left of 和值10 after the kind's name.
  EXPECT_EQ(bets[0]["FirstNums"].str(), "10");
  driver.runUntilIdle();
  EXPECT_EQ(nav->topViewController(), chase);
  EXPECT_FALSE(nav->isNavigationBarHidden());
  // The slide has to be over before the pop, which is made without animation.
  driver.advance(1);  // the push's slide
  nav->popViewController(false);
  driver.runUntilIdle();
  EXPECT_EQ(nav->topViewController(), page);
  EXPECT_TRUE(nav->isNavigationBarHidden()) << "coming back hides the bar again";

  // A row too short for its play makes no order, and keeps no note from before.
  chase.reset();
  ASSERT_TRUE(tapRow(0, 1));  // 和值
  EXPECT_FALSE(chase);
  EXPECT_EQ(ui::ToastCenter::shared().currentText(), Page::kNoOrderText);

  // Three sums fill section 0 and 豹子666 is section 1, so the fifth row is section 2, row 0. The
  // pair 11 becomes the bet number "11*", which also shows that the note of the earlier sum is
  // gone.
  ASSERT_TRUE(tapRow(2, 0));  // 对子11, the fifth row of the list
  ASSERT_TRUE(chase);
  EXPECT_EQ(chase->gainMinMoney, 13);
  EXPECT_EQ(page->currentQuick3Note()->betNumber, "11*");
  EXPECT_EQ(chase->issues, 20);
}

TEST_F(HighProbabilityPage, FollowingAfterLogin) {
  open();
  EXPECT_EQ(page->menuTitle(), Page::kFollow);
  EXPECT_TRUE(sent("207", "139").empty()) << "no follow state for a logged-out user";

  user.logIn("quill", fnd::Value::dictionary({{"uik_userId", "77"}, {"uik_chengicainickname", "快三迷"}}));
  // Asking for the ranking again is what makes the page ask for the follow state, now that there
  // is a user. No such request had been sent before, so the first one to appear belongs to this
  // call.
  page->request205148();
  ASSERT_TRUE(test::waitUntil([&] { return !sent("207", "139").empty(); }, 10));
  EXPECT_EQ(sent("207", "139").back()["data"]["chengcai_account_id"].str(), "77");
  EXPECT_FALSE(sent("207", "139").back()["header"].hasKey("isSecret"));

  ASSERT_TRUE(driver.tapText(Page::kFollow));
  // The queued work is run inside the wait, because the title changes only after the server's
  // answer has been handled on the main loop.
  ASSERT_TRUE(test::waitUntil([&] {
    driver.runUntilIdle();
    return page->menuTitle() == Page::kFollowing;
  }, 10));
  const fnd::Value on = sent("207", "111").back()["data"];
  EXPECT_EQ(on["remind_top_205"].str(), "1");
  EXPECT_EQ(on["chengcai_account_name"].str(), "快三迷");
  // The server's own record is compared too, so a button that merely changed its title would not
  // pass.
  EXPECT_EQ(lottery.quick3Reminder("77"), true);

  // The same button now switches the reminder off, and the request carries "0" in place of "1".
  ASSERT_TRUE(driver.tapText(Page::kFollowing));
  ASSERT_TRUE(test::waitUntil([&] {
    driver.runUntilIdle();
    return page->menuTitle() == Page::kFollow;
  }, 10));
  EXPECT_EQ(sent("207", "111").back()["data"]["remind_top_205"].str(), "0");
  EXPECT_EQ(lottery.quick3Reminder("77"), false);
}

// A switch the server refuses (here: a user without an account id) says the server's reason and
// leaves the button as it was.
TEST_F(HighProbabilityPage, ARefusedFollowSaysWhyAndKeepsTheButton) {
  // Logged in before the page opens, but without uik_userId: the page counts the user as logged in
  // and sends the switch, and it is the server that refuses.
  user.logIn("quill", fnd::Value::dictionary({{"uik_chengicainickname", "快三迷"}}));
  open();
  ASSERT_TRUE(driver.tapText(Page::kFollow));
  ASSERT_TRUE(test::waitUntil([&] {
    driver.runUntilIdle();
    return !ui::ToastCenter::shared().currentText().empty();
  }, 10));
  EXPECT_EQ(ui::ToastCenter::shared().currentText(), "请先登录");
  EXPECT_EQ(page->menuTitle(), Page::kFollow);
  EXPECT_TRUE(sent("207", "139").empty()) << "nothing to ask again after a refusal";
}

// Nobody logged in: the follow button opens the login page over the ranking, with a bar to leave
// it by; once logged in the page comes back without the bar and the reminder is switched on.
TEST_F(HighProbabilityPage, FollowingThroughTheLoginPage) {
  // Supplies the login page that the ranking gets from the project context.
  struct Shell : YRKProjectShell {
    std::shared_ptr<ui::ViewController> newLoginViewController() const override {
      return CMViewController::create<test::TestLoginPage>();
    }
  };
  // The shell is shared by the process. The destructor takes it out again even when a fatal
  // assertion leaves the test early.
  struct ShellScope {
    ShellScope() { YRKProjectContext::sharedInstance().setShell(std::make_shared<Shell>()); }
    ~ShellScope() { YRKProjectContext::sharedInstance().setShell(nullptr); }
  } shell;
  open();
  ASSERT_TRUE(driver.tapText(Page::kFollow));
  driver.advance(1);  // the push's slide
  auto login = std::dynamic_pointer_cast<test::TestLoginPage>(nav->topViewController());
  ASSERT_TRUE(login);
  EXPECT_FALSE(nav->isNavigationBarHidden()) << "the login page needs its bar";
  // Opening the login page must not send the switch yet, as there is no account to send it for.
  EXPECT_TRUE(sent("207", "111").empty());

  // The user is stored before the login page reports success, so the ranking finds the account id
  // when it is called back.
  user.logIn("quill", fnd::Value::dictionary({{"uik_userId", "78"}, {"uik_chengicainickname", "快三迷"}}));
  login->loginSucceeded();
  driver.advance(1);
  EXPECT_EQ(nav->topViewController(), page);
  EXPECT_TRUE(nav->isNavigationBarHidden());
  // The follow asked for before the login is carried out without a second tap.
  ASSERT_TRUE(test::waitUntil([&] {
    driver.runUntilIdle();
    return page->menuTitle() == Page::kFollowing;
  }, 10));
  EXPECT_EQ(sent("207", "111").back()["data"]["remind_top_205"].str(), "1");
  EXPECT_EQ(lottery.quick3Reminder("78"), true);
}

// A pull whose ranking never comes back, or comes back without its list, lets go of the pull, so
// the next pull asks again.
TEST_F(HighProbabilityPage, AFailedPullCanBePulledAgain) {
  open();
  ui::RefreshControl& refresh = *page->refreshControl();
  ui::TableView& table = *page->theTableView();
  net.setResponseTimeOut(YRKMarketDataManagement::kResponseTimeOut);
  // Requests still under way from opening the page must be through before they are counted, or one
  // of them could pass for the pull's.
  ASSERT_TRUE(test::waitUntil([] { return fnd::DispatchQueue::allIdle(); }));
  const size_t asked = net.market.receivedCount(3004);
  net.market.setStopAnswering(true);
  ASSERT_TRUE(driver.drag(table, 0, 200));
  ASSERT_TRUE(refresh.isRefreshing());
  driver.advance(0.2);  // the request leaves a tenth of a second after the pull
  // The server has to receive the request while it is silent. Were answers switched on again
  // earlier, this request could be answered and would not time out.
  ASSERT_TRUE(test::waitUntil([&] { return net.market.receivedCount(3004) > asked; }));
  net.market.setStopAnswering(false);
  // Goes a tenth of a second past the time limit, so the request has surely expired.
  ASSERT_TRUE(net.clock->clock().advanceStepwise(YRKMarketDataManagement::kResponseTimeOut + 0.1));
  ASSERT_TRUE(test::waitUntil([&] {
    driver.runUntilIdle();
    return !refresh.isRefreshing();
  }, 10)) << "the pull stays open after a failed ranking";

  // An answer that holds no ranking ends the pull too.
  json.setRawAnswer(3004, std::string("[]"));
  ASSERT_TRUE(driver.drag(table, 0, 200));
  ASSERT_TRUE(refresh.isRefreshing());
  driver.advance(0.2);
  ASSERT_TRUE(test::waitUntil([&] {
    driver.runUntilIdle();
    return !refresh.isRefreshing();
  }, 10)) << "the pull stays open after an answer without the ranking";
  json.setRawAnswer(3004, std::nullopt);

  // Counted after both failures, so that a higher number afterwards proves the third pull sent a
  // request of its own.
  const size_t before = sent("206", "205148").size();
  ASSERT_TRUE(driver.drag(table, 0, 200));
  EXPECT_TRUE(refresh.isRefreshing());
  driver.advance(0.2);
  ASSERT_TRUE(test::waitUntil([&] {
    driver.runUntilIdle();
    return !refresh.isRefreshing();
  }, 10));
  EXPECT_GT(sent("206", "205148").size(), before);
  EXPECT_EQ(page->rowCount(), 8u);
}

TEST_F(HighProbabilityPage, EmptyAndShortRankings) {
  open();
  // An empty ranking brings up a toast and leaves the old rows alone, so the count stays at eight.
  page->matchingSubInterResponseData(ranking({}));
  EXPECT_EQ(ui::ToastCenter::shared().currentText(), Page::kEmptyText);
  EXPECT_EQ(page->rowCount(), 8u) << "the rows drawn before stay";
  ui::ToastCenter::shared().clear();

  std::vector<std::shared_ptr<YRKLTHighProbabilityListItem>> seven;
  // Makes 和值4 to 和值10, one row fewer than the eight that fill the six sections. The page then
  // shows no section at all and, unlike with an empty ranking, no toast.
  for (int i = 0; i < 7; ++i) seven.push_back(item(1, "和值" + std::to_string(4 + i), "1"));
  page->matchingSubInterResponseData(ranking(seven));
  EXPECT_EQ(page->numberOfSectionsInTableView(*page->theTableView()), 0);
  EXPECT_TRUE(ui::ToastCenter::shared().currentText().empty());
  // With a short ranking in place, choosing a row must not open a chase page, even for place 0,
  // which the list does hold.
  page->didSelectRow(0);
  EXPECT_FALSE(chase);
}

}  // namespace YRKLTHighProbabilityPage_test
}  // namespace yrk
