// The star plans pages on the lottery peer: the list and its rows; follow states read from the
// push settings only for a logged-in user, the follow switch asking for the opposite state and the
// row changing only once the settings come back; the orders the buy buttons and the organiser's
// row hand to the payment page; all star plans with a row per team and the share panel; a team's
// record.
#include <gtest/gtest.h>

#include "Foundation/ClassRegistry.h"
#include "Foundation/UserDefaults.h"
#include "UIKit/Toast.h"
#include "UIKit/UITest.h"
#include "UIViewController+HUD.h"
#include "YRKLTPagePeerTestSupport.h"
#include "YRKLTRequestOrderData.h"
#include "YRKLTScreenShare.h"
#include "YRKLTStarPlanReplies.h"
#include "YRKLTStarProjectViewController.h"

namespace yrk {
namespace YRKLTStarPlansPages_test {

constexpr int64_t kNoon = 1735689600 + 3 * 86400 + 12 * 3600;  // 2025-01-04 12:00 UTC

// The payment jump, recorded.
class RecordedPayments : public YRKLTPayPages {
 public:
  // The order is held by shared pointer, so the tests read the very object the page filled in.
  struct Paid {
    std::shared_ptr<YRKLTRequestOrderData> order;
    int64_t service;
  };
  std::vector<Paid> paid;
  // Returns null and records nothing, so the size of paid counts calls of paymentPage alone.
  std::shared_ptr<ui::ViewController> jointPurchasePage(const std::shared_ptr<YRKLTRequestOrderData>&, int64_t,
                                                        const std::shared_ptr<ui::ViewController>&) override {
    return nullptr;
  }
  std::shared_ptr<ui::ViewController> paymentPage(const std::shared_ptr<YRKLTRequestOrderData>& order, int64_t service,
                                                  const std::shared_ptr<ui::ViewController>&) override {
    paid.push_back({order, service});
    return nullptr;
  }
  void beginPay() override {}
};

class StarPlansPages : public test::LotteryPagePeerTest {
 protected:
  StarPlansPages() : LotteryPagePeerTest(kNoon) {}
  void SetUp() override {
    LotteryPagePeerTest::SetUp();
    // A fatal failure in the base SetUp leaves that function but not this one, so it has to be
    // checked here before more shared state is set up.
    if (HasFatalFailure()) return;
    // With the flag already set, showFirstUseOverlay returns at once and no overlay is laid over
    // the window during a test.
    fnd::UserDefaults::standard().setBool(true, YRKLTStarProjectViewController::kOverlayShownKey);
    YRKLotteryBaseViewController::setPayPages(payments);
  }
  // The pay pages and the user defaults outlive a test, so both are put back before the base class
  // takes its own set-up down.
  void TearDown() override {
    YRKLotteryBaseViewController::setPayPages(nullptr);
    fnd::UserDefaults::standard().removeObjectForKey(YRKLTStarProjectViewController::kOverlayShownKey);
    LotteryPagePeerTest::TearDown();
  }
  // Settles before each check of the condition, because the pages finish their work in blocks
  // queued on the main queue.
  bool until(const std::function<bool()>& done) {
    return test::waitUntil([&] {
      settle();
      return done();
    });
  }
  template <class Page>
  std::shared_ptr<Page> open() {
    auto page = CMViewController::create<Page>();
    page->setShowDefaultHud(false);
    show(page);
    // The reply counter goes up before the reload is queued on the main queue, so the settle after
    // this wait is what lets the table catch up.
    EXPECT_TRUE(until([&] { return page->listReplies() > 0; }));
    settle();
    return page;
  }
  // Asks the page's data source method directly. A star row is built anew on each call with the
  // follow state of that moment, so a row fetched earlier keeps the state it was made with.
  std::shared_ptr<YRKLTStarProjectCellView> starRow(YRKLTStarProjectViewController& page, int64_t row = 0,
                                                    int64_t section = 0) {
    return std::dynamic_pointer_cast<YRKLTStarProjectCellView>(
        page.cellForRowAtIndexPath(*page.starProjectTableView(), ui::IndexPath(section, row)));
  }
  std::shared_ptr<RecordedPayments> payments = std::make_shared<RecordedPayments>();
};

// With no user logged in, takeTeams reloads straight after the list reply, and every team counts
// as not followed.
TEST_F(StarPlansPages, AGuestSeesTheTeamAndThePlanWithoutFollowStates) {
  auto page = open<YRKLTStarProjectViewController>();
  ASSERT_EQ(page->teamProjectArray().size(), 1u);
  ASSERT_EQ(page->projectsArray().size(), 3u);
  EXPECT_EQ(*page->heightForRowAtIndexPath(*page->starProjectTableView(), ui::IndexPath(0, 0)), 226);
  EXPECT_EQ(*page->heightForRowAtIndexPath(*page->starProjectTableView(), ui::IndexPath(1, 0)), 130);
  EXPECT_TRUE(requestsWhere([](int64_t t) { return t == 139; }).empty()) << "no push settings for a guest";
  auto row = starRow(*page);
  ASSERT_TRUE(row);
  EXPECT_EQ(row->gzBtn()->currentTitle(), "+关注");
  EXPECT_FALSE(row->publishedView()->isHidden());
  EXPECT_TRUE(until([] { return ui::test::find(ui::test::Query::withText("抢购5倍")) != nullptr; }))
      << "the list is reloaded on the main queue after the reply";
  // The panel is created on first need, so both a null panel and a hidden one mean that it isn't
  // showing.
  EXPECT_FALSE(page->noDataView() && !page->noDataView()->isHidden());
}

TEST_F(StarPlansPages, FollowingAsksForTheOppositeStateAndTheRowChangesOnceTheSettingsReturn) {
  // The id must parse to a number above zero, or the page treats the user as a guest and never
  // asks for the settings.
  user.logIn("quill", fnd::Value::dictionary({{"uik_userId", "8101"}}));
  auto page = open<YRKLTStarProjectViewController>();
  ASSERT_TRUE(until([&] { return page->settingsReplies() > 0; }));
  auto row = starRow(*page);
  ASSERT_TRUE(row);
  EXPECT_EQ(row->gzBtn()->currentTitle(), "+关注");
  row->guanZhuBtnPressed();
  EXPECT_EQ(row->gzBtn()->currentTitle(), "+关注") << "the press alone changes nothing";
  // The first settings reply followed the list. The second follows the accepted follow switch, and
  // it is what changes the state.
  ASSERT_TRUE(until([&] { return page->settingsReplies() > 1; }));
  settle();
  const auto follows = requestsWhere([](int64_t t) { return t == 111; });
  ASSERT_EQ(follows.size(), 1u);
  EXPECT_EQ(follows[0]["data"]["remind_star_team_11"].str(), "1");
  EXPECT_TRUE(page->isFollowing(11));
  EXPECT_EQ(starRow(*page)->gzBtn()->currentTitle(), "已关注");
  // The row is fetched again because the earlier one still holds the unfollowed state and would
  // ask for "1" once more.
  starRow(*page)->guanZhuBtnPressed();
  ASSERT_TRUE(until([&] { return page->settingsReplies() > 2; }));
  EXPECT_EQ(requestsWhere([](int64_t t) { return t == 111; }).back()["data"]["remind_star_team_11"].str(), "0");
  EXPECT_FALSE(page->isFollowing(11));
  EXPECT_EQ(lottery.starFollowChanges(), 2);
}

// A follow switch the server refuses toasts its message and takes the loading indicator down
// (no settings request follows to do it).
TEST_F(StarPlansPages, ARefusedFollowSwitchToastsAndLeavesNoIndicatorSpinning) {
  user.logIn("quill", fnd::Value::dictionary({{"uik_userId", "8101"}}));
  // The handler in place is kept and called for every type but 111, so the list and the settings
  // are still answered as usual.
  const auto account = json.connectionItemHandler(kLotteryRequests, 207, 0);
  json.setConnectionItemHandler(
      kLotteryRequests, 207, 0, [account](const fnd::Value& header, const fnd::Value& data, uint64_t connection) {
        if (data["type"].intValue() != 111) return account(header, data, connection);
        return quillon::peers::SubInterfacePeerJson::plainItem(
            quillon::peers::SubInterfacePeerJson::header(207, 111, fnd::Value::dictionary({{"error", "1"}, {"msg", "关注失败"}})),
            fnd::Value::dictionary());
      });
  auto page = open<YRKLTStarProjectViewController>();
  ASSERT_TRUE(until([&] { return page->settingsReplies() > 0; }));
  // The indicator was off while the page opened. It is turned on just before the press, so that
  // the refusal has one to take down.
  page->setShowDefaultHud(true);
  auto row = starRow(*page);
  ASSERT_TRUE(row);
  const auto refusals = [] {
    const auto& shown = ui::ToastCenter::shared().shownTexts();
    return std::count(shown.begin(), shown.end(), "关注失败");
  };
  // The toast centre is shared and keeps its texts, so the test waits for the count to rise and
  // not merely for the text to be there.
  const auto before = refusals();
  row->guanZhuBtnPressed();
  ASSERT_TRUE(test::waitUntil([&] {
    driver.runUntilIdle();
    return refusals() > before;
  }, 10)) << traffic();
  EXPECT_FALSE(UIViewController_HUD::showing(*page));
  EXPECT_FALSE(page->isFollowing(11));
}

TEST_F(StarPlansPages, TheButtonsAndTheOrganisersRowMakeTheirOrders) {
  user.logIn("quill", fnd::Value::dictionary({{"uik_userId", "8101"}}));
  auto page = open<YRKLTAllStarProjectionsViewController>();
  ASSERT_EQ(page->teamProjectArray().size(), 3u);
  auto selling = starRow(*page, 0), announcing = starRow(*page, 1);
  ASSERT_TRUE(selling && announcing);
  // Five times a plan of 2 yuan makes 10 yuan, which travels as "10.000000" and is parsed back to
  // 10. The presale button below sends its fixed 50 instead.
  selling->bottomBtnPressed(1012);    // "抢购5倍" of a plan of 2 yuan
  announcing->bottomBtnPressed(1002);  // "50元预投"
  starRow(*page, 2)->bottomBtnPressed(1001);  // no plan: nothing
  // Both orders are there without any waiting, so for a logged-in user a press reaches the payment
  // page within the same call.
  ASSERT_EQ(payments->paid.size(), 2u);
  const auto& buy = *payments->paid[0].order;
  EXPECT_EQ(payments->paid[0].service, 208);
  EXPECT_EQ(buy.type, 142u);
  EXPECT_EQ(buy.totalAmount, 10u);
  EXPECT_EQ(buy.multiple, 5u);
  EXPECT_EQ(buy.projectId.value_or(""), "1101");
  EXPECT_EQ(buy.buyMethodId, 54);
  const auto& pre = *payments->paid[1].order;
  EXPECT_EQ(pre.type, 115u);
  EXPECT_EQ(pre.joinType, 1);
  EXPECT_EQ(pre.totalAmount, 50u);
  EXPECT_EQ(pre.projectId.value_or(""), "1250");

  // The organiser's row: 0 < amount <= what is left (500 of plan 9001).
  auto plan = std::make_shared<YRKLTProjectsListItem>();
  // What is left is 2000 - 1500 = 500, so 500 is the largest amount accepted and 501 the first one
  // refused.
  plan->projectId = 9001;
  plan->totalAmount = 2000;
  plan->buyedTotalAmount = 1500;
  struct Case {
    const char* amount;
    bool ordered;
  } cases[] = {{"0", false}, {"-3", false}, {"501", false}, {"500", true}, {"12", true}};
  for (const Case& c : cases) {
    const size_t before = payments->paid.size();
    page->buyFollowCell(plan, c.amount);
    EXPECT_EQ(payments->paid.size() - before, c.ordered ? 1u : 0u) << c.amount;
    if (!c.ordered) {
      EXPECT_EQ(ui::ToastCenter::shared().shownTexts().back(), "最大购买500元") << c.amount;
    }
  }
  // The cases run in order and "12" comes last, so the last recorded order must carry 12 yuan.
  EXPECT_EQ(payments->paid.back().order->totalAmount, 12u);
}

TEST_F(StarPlansPages, APullPastTheReleasePointAsksForTheListAgain) {
  auto page = open<YRKLTStarProjectViewController>();
  auto& table = *page->starProjectTableView();
  struct Case {
    double offset;
    // The state is decided on offset + 100: -150 gives -50, which is too short, and -151 gives
    // -51, which arms the refresh. The last pull, -160, has to leave state 1 for the end of the
    // drag below.
    int state;
  } pulls[] = {{-150, 0}, {-151, 1}, {-120, 0}, {-160, 1}};  // the banner adds 100 on this page
  for (const Case& c : pulls) {
    table.setContentOffset({0, c.offset});
    page->scrollViewDidScroll(table);
    EXPECT_EQ(page->refreshState(), c.state) << c.offset;
  }
  const int before = page->listReplies();
  page->scrollViewDidEndDragging(table, false);
  EXPECT_EQ(page->refreshState(), 2);
  // An offset of -10 gives 90, which would put the state back to 0 if a refresh weren't running.
  table.setContentOffset({0, -10});
  page->scrollViewDidScroll(table);
  EXPECT_EQ(page->refreshState(), 2) << "loading holds until the list comes";
  // Both parts are needed: the reply is counted first, and the state drops to 0 later, when the
  // reload runs on the main queue.
  ASSERT_TRUE(until([&] { return page->listReplies() > before && page->refreshState() == 0; }));
  // One request comes from the page appearing and one from the pull.
  EXPECT_EQ(requestsWhere([](int64_t t) { return t == 150; }).size(), 2u);
}

TEST_F(StarPlansPages, AllStarPlansShareAndATeamsRecordComesFromItsBand) {
  auto page = open<YRKLTAllStarProjectionsViewController>();
  EXPECT_EQ(page->numberOfRowsInSection(*page->starProjectTableView(), 0), 3);
  EXPECT_FALSE(page->noDataView()) << "no no-data panel here";
  page->rightNaviBtnPressed();
  ASSERT_TRUE(page->share() && page->share()->isShown());
  // The same button opens and closes the panel, so a second press must hide it.
  page->rightNaviBtnPressed();
  EXPECT_FALSE(page->share()->isShown());

  starRow(*page, 1)->projectDetailBtnPressed();
  settle();
  auto history = std::dynamic_pointer_cast<YRKLTStarHistoryRecordsViewController>(nav->topViewController());
  ASSERT_TRUE(history);
  EXPECT_EQ(history->teamId(), 12u);
  // The request goes out when the record page appears with team 12, and the records are stored in
  // a main queue block, so the count has to be waited for.
  ASSERT_TRUE(until([&] { return history->recordCount() == 7; }));
  settle();
  EXPECT_EQ(history->nameLabel()->text(), "篮球数据派");
  EXPECT_EQ(history->nameLabel()->frame().width(), 5 * 20) << "twenty points a character";
  EXPECT_EQ(YRKLTStarHistoryRecordsViewController::totalsText(1234, 56789), "累计1,234人  累计中奖56,789元");
}

TEST(StarPlansRegistration, TheRedirectNamesMakeTheRealPagesAndTheRecordTakesItsTeam) {
  // A registry of its own keeps this test independent of what the shared one holds.
  fnd::ClassRegistry registry;
  registerLotteryStarPages(registry);
  for (const char* name : {"YRKLTStarProjectViewController", "YRKLTAllStarProjectionsViewController",
                           "YRKLTStarHistoryRecordsViewController"})
    EXPECT_TRUE(registry.createAs<YRKLotteryDataSourceViewController>(name)) << name;
  auto record = registry.createAs<YRKLTStarHistoryRecordsViewController>("YRKLTStarHistoryRecordsViewController");
  ASSERT_TRUE(record);
  record->applyJumpArguments(fnd::Value::dictionary({{"teamId", "17"}}));
  EXPECT_EQ(record->teamId(), 17u);
  // The id is kept unsigned, so without the clamp to 0 a -4 would turn into a huge team number.
  record->applyJumpArguments(fnd::Value::dictionary({{"teamId", int64_t{-4}}}));
  EXPECT_EQ(record->teamId(), 0u) << "no negative team";
}

}  // namespace YRKLTStarPlansPages_test
}  // namespace yrk
