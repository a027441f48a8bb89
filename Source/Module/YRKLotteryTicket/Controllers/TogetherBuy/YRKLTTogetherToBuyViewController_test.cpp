// The joint-purchase hall on the lottery peer: the request each filter and sort sends, paging of
// 20, the empty list, a late reply of an earlier filter dropped, the rows' buy panel and the
// amounts it takes to payment (buy type 3, service 208), and the one-game page.
#include "YRKLTTogetherToBuyViewController.h"

#include <gtest/gtest.h>

#include "CMViewController.h"
#include "DLTestSupport.h"
#include "Foundation/ClassRegistry.h"
#include "UIKit/AlertView.h"
#include "UIKit/Animation.h"
#include "UIKit/Layer.h"
#include "UIKit/UITest.h"
#include "YRKLTHMViewController.h"
#include "YRKLTPagePeerTestSupport.h"
#include "YRKLTRequestOrderData.h"
#include "YRKLTSharedState.h"
#include "YRKLTSolutionDetailViewController.h"
#include "YRKLTSolutionViews.h"
#include "YRKUIThemeManger.h"
#include "testing/PageGallery.h"

namespace yrk {
namespace YRKLTTogetherToBuyViewController_test {

namespace Hall = YRKLTJointHall;
using test::waitUntil;
constexpr int64_t kNow = 1798617600;  // 2026-12-30 08:00 UTC

// These rules are plain functions of the hall, so this test runs without a page, a peer or the
// fixture.
TEST(JointHallRules, FiltersStatisticsAndShareAmounts) {
  // Each row ties a position in the filter table to its title, game id and statistics id. Position
  // and game id are different numbers: position 6 stands for game 130. Later checks depend on
  // keeping them apart.
  struct Filter {
    int64_t index;
    const char* title;
    uint64_t game;
    int64_t statistics;
  } filters[] = {{0, "全部彩种", 0, 4209}, {1, "双色球", 2, 4210},   {6, "竞彩篮球", 130, 4218},
                 {8, "北京单场", 110, 4219}, {12, "七乐彩", 3, 4214}};
  for (const auto& f : filters) {
    EXPECT_EQ(Hall::filterGames()[static_cast<size_t>(f.index)].title, std::string(f.title));
    EXPECT_EQ(Hall::getBuyFollowType(f.index), f.game) << f.title;
    EXPECT_EQ(Hall::filterGames()[static_cast<size_t>(f.index)].statisticsId, f.statistics) << f.title;
  }
  // 12 is a position in the table and 13 is already past it. Both 13 and -1 give 0, the same
  // answer as position 0, instead of reading beyond the table.
  EXPECT_EQ(Hall::getBuyFollowType(13), 0u) << "outside the table: all games";
  EXPECT_EQ(Hall::getBuyFollowType(-1), 0u);
  EXPECT_EQ(Hall::joinStatisticsId(2), 4619);
  EXPECT_EQ(Hall::joinStatisticsId(130), 4627);
  // A game without a join statistics id gives 0 rather than a neighbour's id.
  EXPECT_EQ(Hall::joinStatisticsId(204), 0);

  // Halves round up: 5 gives 3 and 7 gives 4. Rounding down would turn the last remaining share,
  // 1, into an offer of 0. Only a plan with nothing left gives 0.
  struct Half {
    uint64_t remainder, half;
  } halves[] = {{5, 3}, {7, 4}, {1, 1}, {0, 0}, {20, 10}};
  for (const auto& h : halves) EXPECT_EQ(Hall::halfOf(h.remainder), h.half) << h.remainder;

  // An amount counts only if the whole text is a number from 1 up to the remainder. "10" of 10
  // passes and "11" does not; "3a" is refused outright, not read as 3; with a remainder of 0 even
  // "1" is refused.
  struct Amount {
    const char* text;
    uint64_t remainder;
    std::optional<uint64_t> shares;
  } amounts[] = {{"0", 10, std::nullopt},  {"10", 10, 10u},           {"11", 10, std::nullopt}, {"", 10, std::nullopt},
                 {"3a", 10, std::nullopt}, {"-1", 10, std::nullopt},  {"1", 0, std::nullopt},
                 {"9999999999999999", 10, std::nullopt}};
  for (const auto& a : amounts) EXPECT_EQ(Hall::sharesToBuy(a.text, a.remainder), a.shares) << a.text;
  EXPECT_EQ(Hall::maxBuyToast(12), "最大购买12份");
}

// The payment pages, recording the order handed on.
class RecordingPayPages : public YRKLTPayPages {
 public:
  // Calls to this page are not recorded, so `orders` holds only what went through paymentPage.
  std::shared_ptr<ui::ViewController> jointPurchasePage(const std::shared_ptr<YRKLTRequestOrderData>&, int64_t,
                                                        const std::shared_ptr<ui::ViewController>&) override {
    return nullptr;
  }
  // Order and service are pushed together, so the same index in both vectors belongs to one call.
  // The shared pointer is kept, not a copy, so a test sees the order object itself. A real, empty
  // controller is returned, which gives the caller a page to show.
  std::shared_ptr<ui::ViewController> paymentPage(const std::shared_ptr<YRKLTRequestOrderData>& order, int64_t service,
                                                  const std::shared_ptr<ui::ViewController>&) override {
    orders.push_back(order);
    services.push_back(service);
    return std::make_shared<ui::ViewController>();
  }
  void beginPay() override {}
  std::vector<std::shared_ptr<YRKLTRequestOrderData>> orders;
  std::vector<int64_t> services;
};

// Keeps the statistics codes in the order they were reported, so a test can compare the last one
// or look for one among them.
class RecordingJumps : public YRKPageJumpServices {
 public:
  void addOperationItem(int64_t code) override { codes.push_back(code); }
  std::vector<int64_t> codes;
};

// Every page test here runs on this fixture. It seeds the peer with known plans, puts recorders in
// place of the payment and jump services, and resets the static state that would otherwise pass
// from one test to the next.
class JointHallPage : public test::LotteryPagePeerTest {
 protected:
  JointHallPage() : LotteryPagePeerTest(kNow) {}
  void SetUp() override {
    LotteryPagePeerTest::SetUp();
    // A fatal assertion in the base SetUp returns only from that function, so the failure has to
    // be checked here before the peer is used.
    if (HasFatalFailure()) return;
    registerLotteryPlanPages(fnd::ClassRegistry::shared());
    // The refresh time belongs to the class, not to a page, and the filter choice lives in a
    // singleton. Both outlive a page, so they are cleared here and again in TearDown.
    YRKLTTogetherToBuyViewController::setLastForcedRefreshTime(0);
    YRKLTDataCenter::sharedInstance().setGameIdInBuy(0);
    YRKLotteryBaseViewController::setPayPages(pay);
    YRKPageJumpServices::setShared(jumps);
    // The names matter to the search test: "澄心" owns 25 plans, more than one page, and "篮下王" owns
    // three.
    lottery.accounts().openAccount("8101", "澄心", 0, 0);
    lottery.accounts().openAccount("8102", "绿茵客", 0, 0);
    lottery.accounts().openAccount("8103", "篮下王", 0, 0);
    lottery.accounts().setPastWins("8103", 21);  // a sun, a moon, a star
    // 25 plans of the double colour ball, three of basketball, one of football.
    for (int i = 0; i < 25; ++i) lottery.accounts().seedPlan("8101", 2, "", 100 + i, 10, 5, static_cast<uint32_t>(i % 4));
    // Plans are seeded under game 131, while the basketball filter asks for 130; the filter still
    // finds them. Their total of 60 is the smallest of all 29 plans, and they lead the list in its
    // default order.
    for (int i = 0; i < 3; ++i) lottery.accounts().seedPlan("8103", 131, "", 60, 30 + i, 0, 1);
    // The total of 200 is the largest, above the 100 to 124 of the first group, so this plan leads
    // when the list is sorted by amount, descending.
    lottery.accounts().seedPlan("8102", 121, "", 200, 20, 0, 0);
  }
  // The window gives up its pages first and pending work is settled while the recorders are still
  // installed. Only then are the page, the shared services and at last the base taken down.
  void TearDown() override {
    ui::setRootViewController(*window, nullptr);
    settle();
    hall.reset();
    YRKLotteryBaseViewController::setPayPages(nullptr);
    YRKPageJumpServices::setShared(nullptr);
    YRKLTDataCenter::sharedInstance().setGameIdInBuy(0);
    YRKLTTogetherToBuyViewController::setLastForcedRefreshTime(0);
    LotteryPagePeerTest::TearDown();
  }
  // A list request has the type game id * 1000 + 100: 100 for all games, 2100 for game 2, 130100
  // for game 130. The remainder test takes all of these and leaves out the search, whose type is
  // 103.
  std::vector<fnd::Value> listRequests() const {
    return requestsWhere([](int64_t type) { return type % 1000 == 100; });
  }
  // Waits until the page holds a reply to its last request; a request that met the channel
  // before it was up comes back failed and is sent again.
  bool waitForList(YRKLTTogetherToBuyViewController& page, size_t rows) {
    // Each round waits for the row count and, if it does not come, sends the page's request again.
    // Only counts are compared, so a list that already holds `rows` plans passes at once; a test
    // that expects a different list of the same length has to wait for something else.
    for (int round = 0; round < 3; ++round) {
      if (waitUntil([&] {
            settle();
            // An empty reply still shows one row, the message row, hence the maximum with 1. As
            // the table has no rows before the first reply, waiting for 0 plans really waits for
            // an answer.
            return page.buyFollowArray().size() == rows && page.collapseTableView() &&
                   page.collapseTableView()->numberOfRowsInSection(0) == static_cast<int64_t>(std::max<size_t>(rows, 1));
          },
                    10))
        return true;
      page.doReq208Home();
    }
    return false;
  }
  // The page is also stored in `hall`, so TearDown can release it even when a test ends early on a
  // failed assertion.
  std::shared_ptr<YRKLTTogetherToBuyViewController> open() {
    hall = CMViewController::create<YRKLTTogetherToBuyViewController>();
    show(hall);
    return hall;
  }

  // googletest builds a new fixture object for each test, so both recorders start empty.
  std::shared_ptr<RecordingPayPages> pay = std::make_shared<RecordingPayPages>();
  std::shared_ptr<RecordingJumps> jumps = std::make_shared<RecordingJumps>();
  std::shared_ptr<YRKLTTogetherToBuyViewController> hall;
};

TEST_F(JointHallPage, FirstAppearanceAsksPageOneAndPagesOnByTwenty) {
  auto page = open();
  // The reply may already be in when open() returns, so the state before it is checked only if the
  // list is still empty.
  if (page->buyFollowArray().empty()) {
    EXPECT_EQ(page->collapseTableView()->numberOfRowsInSection(0), 0) << "no rows, and no 暂无数据, before the reply";
  }
  ASSERT_TRUE(waitForList(*page, 20));
  const auto first = listRequests().front()["data"];
  EXPECT_EQ(first["type"].intValue(), 100);
  EXPECT_EQ(first["pageNumber"].intValue(), 1);
  EXPECT_EQ(first["pageSize"].intValue(), 20);
  EXPECT_EQ(first["sortColumn"].intValue(), 1);
  EXPECT_EQ(first["sortType"].intValue(), 1);
  EXPECT_FALSE(page->isAtEnd()) << "29 plans on the server";
  EXPECT_EQ(page->title(), "合买跟单");

  // Reaching the last loaded row, index 19, asks for the next page. The result tells whether a
  // request was made.
  ASSERT_TRUE(page->refreshDataViewLoadTypeIndexPath(*page->collapseTableView(), true, {0, 19}));
  // 29 rows, not 9, show that page 2 was added to page 1. With 25 + 3 + 1 plans seeded, this is
  // also the end of the list.
  ASSERT_TRUE(waitForList(*page, 29));
  EXPECT_EQ(listRequests().back()["data"]["pageNumber"].intValue(), 2);
  EXPECT_TRUE(page->isAtEnd());
  EXPECT_FALSE(page->refreshDataViewLoadTypeIndexPath(*page->collapseTableView(), true, {0, 28}))
      << "nothing more to load";

  // Within 360 s nothing is asked again; after it the list is refreshed from page 1 (asking for
  // the page reached by loading more would leave that page alone in the list).
  const size_t sent = listRequests().size();
  // Calling viewWillAppear directly stands for coming back to the page.
  page->viewWillAppear(false);
  settle();
  EXPECT_EQ(listRequests().size(), sent);
  // 361 is the first whole second past the limit.
  driver.advance(361);
  page->viewWillAppear(false);
  // The new request is awaited before its page number is read; otherwise back() could still be the
  // earlier request for page 2.
  ASSERT_TRUE(waitUntil([&] {
    settle();
    return listRequests().size() > sent;
  }));
  EXPECT_EQ(listRequests().back()["data"]["pageNumber"].intValue(), 1);
  // The drop from 29 rows to 20 shows that the refresh replaced the list.
  ASSERT_TRUE(waitForList(*page, 20));
}

// A second hall page shown within 360 s of the first one's refresh still loads its empty list.
TEST_F(JointHallPage, AHallShownSoonAfterAnotherStillLoads) {
  auto first = open();
  ASSERT_TRUE(waitForList(*first, 20));
  // The first page leaves the window but stays alive through `first`. The clock is not moved, so
  // the refresh time it stored is still recent when the second page appears.
  ui::setRootViewController(*window, nullptr);
  settle();
  auto second = open();
  ASSERT_TRUE(waitForList(*second, 20));
}

TEST_F(JointHallPage, FiltersAndSortsAskWhatTheBarShowsAndLateRepliesAreDropped) {
  auto page = open();
  ASSERT_TRUE(waitForList(*page, 20));
  page->sortBar()->buttonAction(2);  // "金额", descending
  page->sortBar()->buttonAction(2);  // again: ascending
  // Three requests are expected: one from opening the page and one for each tap.
  ASSERT_TRUE(waitUntil([&] {
    settle();
    return listRequests().size() >= 3;
  }));
  // The request counts columns from 1 and the bar counts buttons from 0, so button 2 becomes
  // column 3. Sort type 0 is ascending, 1 descending.
  EXPECT_EQ(listRequests().back()["data"]["sortColumn"].intValue(), 3);
  EXPECT_EQ(listRequests().back()["data"]["sortType"].intValue(), 0);
  ASSERT_TRUE(waitForList(*page, 20));
  EXPECT_EQ(page->buyFollowArray().front()->totalAmount, 60u) << "the smallest plan first";

  page->barButtonAction(YRKLTTogetherToBuyViewController::kFilterButtonTag);
  settle();
  auto filter = page->filterView();
  ASSERT_TRUE(filter);
  // The filter view marks the current choice by disabling its button.
  EXPECT_FALSE(filter->button(0)->isEnabled()) << "the stored choice shows";
  filter->choose(6);  // 竞彩篮球
  settle();
  EXPECT_FALSE(window->viewWithTag(YRKLTFilterView::kTouchLayerTag)) << "the pop-up closed";
  // The data centre stores the position in the filter table, 6, not the game id 130.
  EXPECT_EQ(YRKLTDataCenter::sharedInstance().gameIdInBuy(), 6);
  ASSERT_TRUE(waitForList(*page, 3));
  const auto asked = listRequests().back()["data"];
  // 130 * 1000 + 100: the position has been turned into its game id for the request.
  EXPECT_EQ(asked["type"].intValue(), 130100);
  // Choosing a game also drops the sort by amount and goes back to the first column, descending.
  // The bar has to follow, which the next checks cover.
  EXPECT_EQ(asked["sortColumn"].intValue(), 1);
  EXPECT_EQ(asked["sortType"].intValue(), 1);
  EXPECT_EQ(page->sortBar()->curSelectIndex(), 0) << "the bar shows the column the request uses";
  EXPECT_EQ(page->sortBar()->curSortButtonType(), 1);
  EXPECT_EQ(jumps->codes.back(), 4218);

  // A reply of the earlier filter that comes late leaves the basketball list.
  auto late = std::make_shared<YRKLTInterface208SubType100>();
  // 0 is the game of the "all games" filter, while the page now asks for 130. This mismatch is
  // what marks the reply as outdated.
  late->setBsType(0);
  // Five pointers to one blank item are enough, since only the count matters: if the reply were
  // accepted, the list would have 5 rows instead of 3.
  late->projectList = std::make_shared<std::vector<std::shared_ptr<YRKLTToBuyListItem>>>(
      5, std::make_shared<YRKLTToBuyListItem>());
  late->total = 5;
  // The reply is handed straight to the page, so its arrival after the filter change does not
  // depend on timing.
  page->matchingSubInterResponseData(late);
  settle();
  ASSERT_EQ(page->buyFollowArray().size(), 3u);
  EXPECT_EQ(page->buyFollowArray().front()->gameTypeId, "131");

  // A game without plans: one row "暂无数据", 50 high.
  page->barButtonAction(YRKLTTogetherToBuyViewController::kFilterButtonTag);
  settle();
  page->filterView()->choose(12);  // 七乐彩
  ASSERT_TRUE(waitForList(*page, 0));
  EXPECT_EQ(page->heightForRowAtIndexPath(*page->collapseTableView(), {0, 0}), 50.0);
  auto empty = page->collapseTableView()->cellForRowAtIndexPath({0, 0});
  ASSERT_TRUE(empty);
  EXPECT_TRUE(ui::test::find(*empty, ui::test::Query::withText("暂无数据")));
  EXPECT_TRUE(std::dynamic_pointer_cast<YRKLTSolutionContentCell>(empty)) << "the empty row is the plan message row";
  EXPECT_TRUE(page->isAtEnd());
}

TEST_F(JointHallPage, ARowOpensItsPanelAndPaysOnlyWhatThePlanHasLeft) {
  auto page = open();
  ASSERT_TRUE(waitForList(*page, 20));
  auto cell = page->cellAt(0);
  ASSERT_TRUE(cell);
  const auto plan = page->buyFollowArray()[0];
  // The expected amounts below are derived from this value, so the test holds for whichever plan
  // comes first.
  const uint64_t left = plan->remainder();
  EXPECT_EQ(cell->valueTexts()[2], plan->projectId);
  EXPECT_EQ(cell->amountField()->placeholder(), std::to_string(left) + "元可买");
  EXPECT_EQ(page->heightForRowAtIndexPath(*page->collapseTableView(), {0, 0}), 92.0);
  cell->buttonAction(YRKLTBuyFollowCell::kLeftTag);
  settle();
  EXPECT_TRUE(page->openFlagArray()[0]);
  // The buy panel adds 55.5 to the closed height of 92.
  EXPECT_EQ(page->heightForRowAtIndexPath(*page->collapseTableView(), {0, 0}), 147.5);
  // The cell is fetched again after the row changes height, because a table may show the row with
  // another cell.
  cell = page->cellAt(0);
  ASSERT_TRUE(cell);

  // The paying case has to stay last: it leaves the hall for the payment page, and the loop stops
  // there. The cases before it cover zero, one more than is left, and no text.
  struct Case {
    std::string typed;
    bool paid;
  } cases[] = {{"0", false}, {std::to_string(left + 1), false}, {"", false}, {std::to_string(left), true}};
  for (const auto& c : cases) {
    // Without clearing, the toast of the previous case would satisfy the check, as the text is the
    // same each time.
    ui::ToastCenter::shared().clear();
    cell->amountField()->setText(c.typed);
    cell->buttonAction(YRKLTBuyFollowCell::kPayTag);
    settle();
    if (c.paid) break;
    EXPECT_EQ(ui::ToastCenter::shared().currentText(), Hall::maxBuyToast(left)) << c.typed;
    EXPECT_TRUE(pay->orders.empty()) << c.typed;
  }
  // Exactly one order also confirms that none of the refused amounts reached payment.
  ASSERT_EQ(pay->orders.size(), 1u);
  const auto& order = *pay->orders[0];
  EXPECT_EQ(pay->services[0], 208);
  EXPECT_EQ(order.type, 115);
  EXPECT_EQ(order.joinType, 1);
  EXPECT_EQ(order.projectId, plan->projectId);
  EXPECT_EQ(order.totalAmount, left);
  EXPECT_EQ(order.gameTypeId, plan->gameTypeId);

  // "半包" rounds half up; "全包" fills the rest.
  nav->popToRootViewController(false);
  settle();
  // The payment page has been popped, so the hall is on top again and its row can be used for the
  // shortcut buttons.
  cell = page->cellAt(0);
  ASSERT_TRUE(cell);
  cell->buttonAction(YRKLTBuyFollowCell::kHalfTag);
  EXPECT_EQ(cell->amountField()->text(), std::to_string(Hall::halfOf(left)));
  cell->buttonAction(YRKLTBuyFollowCell::kAllTag);
  EXPECT_EQ(cell->amountField()->text(), std::to_string(left));
  // The field's delegate refuses a letter but accepts an empty replacement, which is how a
  // deletion arrives; refusing that would make typed text impossible to erase.
  EXPECT_FALSE(page->textFieldShouldChangeCharactersInRangeReplacementString(*cell->amountField(), {0, 0}, "a"));
  EXPECT_TRUE(page->textFieldShouldChangeCharactersInRangeReplacementString(*cell->amountField(), {0, 1}, ""));

  // A row tap opens the plan.
  page->openRow(0);
  settle();
  // The plan page must receive both the project id and the game id of the tapped row.
  auto detail = std::dynamic_pointer_cast<YRKLTSolutionDetailViewController>(nav->topViewController());
  ASSERT_TRUE(detail);
  EXPECT_EQ(detail->curProjectId(), plan->projectId);
  EXPECT_EQ(detail->curGameTypeId(), plan->gameTypeId);
}

TEST_F(JointHallPage, PlansOfGamesThePhoneCannotShowAreRefused) {
  auto page = open();
  ASSERT_TRUE(waitForList(*page, 20));
  // The reply is built by hand and given to the page directly, which puts a plan of game 206 in
  // the list without seeding one on the peer.
  auto reply = std::make_shared<YRKLTInterface208SubType100>();
  auto refused = std::make_shared<YRKLTToBuyListItem>();
  refused->gameTypeId = "206";
  refused->projectId = "1";
  reply->projectList = std::make_shared<std::vector<std::shared_ptr<YRKLTToBuyListItem>>>(1, refused);
  reply->total = 1;
  page->matchingSubInterResponseData(reply);
  settle();
  ASSERT_EQ(page->buyFollowArray().size(), 1u);
  // The depth of the navigation stack is noted so that a pushed page would show as a difference.
  const auto before = nav->viewControllers().size();
  page->openRow(0);
  settle();
  ASSERT_TRUE(page->shownAlert());
  EXPECT_EQ(page->shownAlert()->message(), YRKLTTogetherToBuyViewController::kRefusedGame);
  // The first alert is closed before the second attempt, so the two refusals do not overlap.
  page->shownAlert()->dismissWithClickedButtonIndex(0, false);
  EXPECT_EQ(nav->viewControllers().size(), before) << "no plan page";
  // The cell's request to open is sent by hand. The page must leave its own flag false, since that
  // flag records which rows are open.
  page->buyFollowCellIsOpen(*page->cellAt(0), {0, 0}, true);
  EXPECT_FALSE(page->openFlagArray()[0]) << "no buy panel";
  // An alert is not required here, but one that is shown must not stay behind for TearDown.
  if (auto alert = page->shownAlert()) alert->dismissWithClickedButtonIndex(0, false);
}

TEST_F(JointHallPage, TheJoinPageShowsOneGame) {
  auto join = CMViewController::create<YRKLTJoinBuyViewController>();
  // The game is set before the page is shown, so the very first request already asks for it: 2 *
  // 1000 + 100 = 2100.
  join->applyJumpArguments(fnd::Value::dictionary({{"gameTypeId", 2}}));
  hall = join;
  show(join);
  ASSERT_TRUE(waitForList(*join, 20));
  EXPECT_EQ(join->title(), "双色球合买");
  EXPECT_EQ(listRequests().front()["data"]["type"].intValue(), 2100);
  // The code is looked for among all those recorded, so other reports and their order do not
  // matter.
  EXPECT_NE(std::find(jumps->codes.begin(), jumps->codes.end(), 4619), jumps->codes.end());
  for (const auto& plan : join->buyFollowArray()) EXPECT_EQ(plan->gameTypeId, "2");
}

TEST_F(JointHallPage, SearchFindsPlansByOrganiserAndPagesAndSaysWhenItFails) {
  auto page = open();
  ASSERT_TRUE(waitForList(*page, 20));
  page->barButtonAction(YRKLTTogetherToBuyViewController::kSearchButtonTag);
  settle();
  auto search = std::dynamic_pointer_cast<YRKLTBuyFollowSearchViewController>(nav->topViewController());
  ASSERT_TRUE(search) << "搜索 opens the search";
  EXPECT_EQ(search->title(), "搜索");
  // Evaluated anew at each call, so it always reflects the searches received so far.
  auto searches = [&] { return requestsWhere([](int64_t type) { return type == 103; }); };
  // Taken once the hall has finished loading; an unchanged count later shows that the search page
  // did not fall back to the list request it could share with the hall.
  const size_t hallRequests = listRequests().size();

  search->buttonAction();
  ASSERT_TRUE(search->shownAlert());
  EXPECT_EQ(search->shownAlert()->message(), "输入不能为空");
  search->shownAlert()->dismissWithClickedButtonIndex(0, false);
  settle();
  EXPECT_TRUE(searches().empty()) << "an empty text sends nothing";

  search->contentTF()->setText("澄心");
  search->buttonAction();
  ASSERT_TRUE(waitForList(*search, 20));
  EXPECT_EQ(searches().back()["data"]["condition"].str(), "澄心");
  EXPECT_EQ(searches().back()["data"]["pageNumber"].intValue(), 1);
  EXPECT_EQ(searches().back()["data"]["pageSize"].intValue(), 20);
  EXPECT_EQ(listRequests().size(), hallRequests) << "the search page never sends the hall's list request";
  ASSERT_TRUE(search->refreshDataViewLoadTypeIndexPath(*search->collapseTableView(), true, {0, 19}));
  // 20 rows from page 1 and the remaining 5 of this organiser's 25.
  ASSERT_TRUE(waitForList(*search, 25));
  EXPECT_EQ(searches().back()["data"]["pageNumber"].intValue(), 2);

  // Another name starts again at page 1 and replaces the list.
  search->contentTF()->setText("篮下");
  search->buttonAction();
  // "篮下" is only part of the name "篮下王", so a partial name is enough to match.
  ASSERT_TRUE(waitForList(*search, 3));
  EXPECT_EQ(searches().back()["data"]["pageNumber"].intValue(), 1);

  // Quotes and braces go as text; a long text is cut to 30 units.
  const std::string odd = "\"},{\"type\":115,\"x\":\"" + std::string(40, 'a');
  search->contentTF()->setText(odd);
  search->buttonAction();
  ASSERT_TRUE(waitForList(*search, 0));
  // The typed text contains a "type" of 115. Type 103 arriving unchanged shows that the text
  // stayed inside its string and did not become fields of the request.
  EXPECT_EQ(searches().back()["data"]["type"].intValue(), 103);
  // The text is 20 characters of punctuation and words followed by 40 letters, so the cut at 30
  // leaves 10 of the letters. All of it is ASCII, so substr, which counts bytes, cuts at the same
  // place.
  EXPECT_EQ(searches().back()["data"]["condition"].str(), odd.substr(0, YRKLTBuyFollowSearchViewController::kMaxSearchLength));
  auto empty = search->collapseTableView()->cellForRowAtIndexPath({0, 0});
  ASSERT_TRUE(empty);
  EXPECT_TRUE(ui::test::find(*empty, ui::test::Query::withText("无结果，换个关键字试试")));
  EXPECT_TRUE(std::dynamic_pointer_cast<YRKLTSolutionContentCell>(empty)) << "the empty row is the plan message row";

  // A failed search keeps the list and says so.
  search->contentTF()->setText("澄心");
  search->buttonAction();
  ASSERT_TRUE(waitForList(*search, 20));
  ui::ToastCenter::shared().clear();
  // The failure is delivered as a message to the page, so the peer sees no further search.
  search->vcMsgCenterProcess(fnd::Notification{"failed", nullptr, fnd::Value::dictionary()});
  settle();
  EXPECT_EQ(ui::ToastCenter::shared().currentText(), YRKLTBuyFollowSearchViewController::kSearchFailed);
  EXPECT_EQ(search->buyFollowArray().size(), 20u);
  EXPECT_TRUE(search->textFieldShouldReturn(*search->contentTF()));
  // The five are "澄心" pages 1 and 2, "篮下", the odd text, and "澄心" again. The empty text, the
  // failure message and the return key add none.
  EXPECT_EQ(searches().size(), 5u) << "return only closes the keyboard";
}

// The hall's "搜索" drops the search in from the top, its frames fit a 375-point screen, and its
// back button fades back to the hall; both are half-second transitions of the whole stack.
TEST_F(JointHallPage, TheSearchComesInFromTheTopAndFadesBack) {
  auto page = open();
  ASSERT_TRUE(waitForList(*page, 20));
  // Looks at the layer of the navigation view, not of a single page, and reads it at each call
  // because the way back installs a different transition.
  auto transition = [&]() -> std::shared_ptr<ui::Transition> {
    return std::dynamic_pointer_cast<ui::Transition>(nav->view()->layer()->animationForKey(ui::Transition::kKey));
  };
  auto searchButton = ui::test::find(*nav->view(), ui::test::Query::withText("搜索"));
  ASSERT_TRUE(searchButton);
  // A real tap on the button found by its text, so the wiring from the button to the action is
  // tested too.
  ASSERT_TRUE(driver.tap(*searchButton));
  auto search = std::dynamic_pointer_cast<YRKLTBuyFollowSearchViewController>(nav->topViewController());
  ASSERT_TRUE(search) << "搜索 opens the search";
  ASSERT_TRUE(transition());
  EXPECT_EQ(transition()->type(), ui::TransitionType::MoveIn);
  EXPECT_EQ(transition()->subtype(), ui::TransitionSubtype::FromTop);
  EXPECT_DOUBLE_EQ(transition()->duration(), 0.5);
  settle();

  // The field ends at 5 + 330 = 335, where the button begins, and the button ends at 370, inside
  // the 375-point width. The table starts at 45, below both.
  EXPECT_EQ(search->contentTF()->frame(), (gfx::Rect{5, 5, 330, 35}));
  EXPECT_EQ(search->inputBox()->frame(), search->contentTF()->frame()) << "the input box under the field";
  EXPECT_FALSE(search->inputBox()->image().isNull());
  EXPECT_EQ(search->searchBtn()->frame(), (gfx::Rect{335, 6, 35, 35}));
  EXPECT_DOUBLE_EQ(search->collapseTableView()->frame().y(), 45);

  auto back = search->navigationItem().leftBarButtonItem()->customView();
  ASSERT_TRUE(back);
  ASSERT_TRUE(driver.tap(*back));
  EXPECT_EQ(nav->topViewController(), page);
  ASSERT_TRUE(transition());
  EXPECT_EQ(transition()->type(), ui::TransitionType::Fade);
  EXPECT_EQ(transition()->subtype(), ui::TransitionSubtype::FromTop);
  EXPECT_DOUBLE_EQ(transition()->duration(), 0.5);
  settle();
}

// The hall in both themes on the peer's plans: as it opens, with the game filter open over the
// list sorted by the total, a row opened with an amount typed, and a game without plans.
TEST_F(JointHallPage, TheHallInBothThemes) {
  // The theme manager is shared by the whole process, so the index found here is put back at the
  // end.
  auto& themes = YRKUIThemeManger::sharedYRKUIThemeManger();
  const uint64_t start = themes.themeIndex();
  auto golden = [&](const std::string& name) { quillon::gallery::checkWindowGolden(*window, __FILE__, "LotteryPlans", name); };
  for (const auto& [theme, name] : {std::pair<uint64_t, std::string>{1, "light"}, {0, "dark"}}) {
    SCOPED_TRACE(name);
    themes.changeThemeWithIndex(theme);
    // SetUp runs once, but the loop runs twice. The first round leaves the filter at 12, so
    // without this reset the second would open on the empty game.
    YRKLTTogetherToBuyViewController::setLastForcedRefreshTime(0);
    YRKLTDataCenter::sharedInstance().setGameIdInBuy(0);
    auto page = open();
    ASSERT_TRUE(waitForList(*page, 20));
    settle();
    golden("JointHallList_" + name);

    page->sortBar()->buttonAction(2);
    // The list has 20 rows before and after sorting, so a count could not show that the new order
    // has arrived. The first plan can: 200 is the largest total.
    ASSERT_TRUE(waitUntil([&] {
      settle();
      return !page->buyFollowArray().empty() && page->buyFollowArray().front()->totalAmount == 200;
    }));
    page->barButtonAction(YRKLTTogetherToBuyViewController::kFilterButtonTag);
    settle();
    golden("JointHallFilter_" + name);
    // The game is already 0; choosing it again still closes the filter and returns the sort to its
    // default.
    page->filterView()->choose(0);
    ASSERT_TRUE(waitUntil([&] {
      settle();
      return !page->buyFollowArray().empty() && page->buyFollowArray().front()->gameTypeId == "131";
    })) << "the list by completion again";

    // The cell is fetched for each step, since opening the panel may change which cell shows the
    // row.
    page->cellAt(1)->buttonAction(YRKLTBuyFollowCell::kLeftTag);
    settle();
    page->cellAt(1)->buttonAction(YRKLTBuyFollowCell::kHalfTag);
    settle();
    golden("JointHallOpenRow_" + name);

    page->barButtonAction(YRKLTTogetherToBuyViewController::kFilterButtonTag);
    settle();
    page->filterView()->choose(12);
    ASSERT_TRUE(waitForList(*page, 0));
    settle();
    golden("JointHallEmpty_" + name);

    page->barButtonAction(YRKLTTogetherToBuyViewController::kSearchButtonTag);
    settle();
    auto search = std::dynamic_pointer_cast<YRKLTBuyFollowSearchViewController>(nav->topViewController());
    ASSERT_TRUE(search);
    search->contentTF()->setText("篮下王");
    search->buttonAction();
    ASSERT_TRUE(waitForList(*search, 3));
    settle();
    golden("JointHallSearch_" + name);
    // The page of this round leaves the window and is released before the next round opens its own
    // in the other theme.
    ui::setRootViewController(*window, nullptr);
    settle();
    hall.reset();
  }
  themes.changeThemeWithIndex(start);
}

}  // namespace YRKLTTogetherToBuyViewController_test
}  // namespace yrk
