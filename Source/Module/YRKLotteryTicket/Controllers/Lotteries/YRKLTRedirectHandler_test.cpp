// The lottery redirects: redirect codes 400-408 (pushes, the browser), web action codes 50-87,
// game ids to pages and click statistics, the push alert's "更多", and the outside-address rule.
#include "YRKLTRedirectHandler.h"

#include <gtest/gtest.h>

#include "LotteryPagesTestSupport.h"
#include "YRKLotteryBaseViewController.h"

namespace yrk {
namespace YRKLTRedirectHandler_test {

using RedirectTest = lottery_pages_test::LotteryPagesTest;
using lottery_pages_test::RecordingLotteryPage;

// Runs each code from a fresh state and compares shown(), one text for the whole outcome: the tab,
// then the page pushed or presented, the values set on it, and after "+" the start-up request it
// was asked for. "stock" is the text when the redirect changed nothing.
TEST_F(RedirectTest, RedirectCodes) {
  struct Case {
    int64_t code;
    const char* url;
    const char* expected;
  };
  // 399 and 409 sit just outside the range 400-408 and pin both its ends; 402 lies inside it and
  // still opens nothing. 404 has a test of its own, because its result is an opened address and
  // not a page.
  const Case cases[] = {
      {400, nullptr, "tab 3"},
      {401, nullptr, "tab 2"},
      {402, nullptr, "stock"},
      {403, nullptr, "tab 0"},
      {405, nullptr, "tab 0 | push YRKLTAllStarProjectionsViewController"},
      {406, "17", "tab 0 | push YRKLTStarHistoryRecordsViewController teamId=17"},
      {407, nullptr, "tab 0 | push YRKLTStarProjectViewController"},
      {408, nullptr, "tab 1 | present YRKLTBetQuick3ViewController +showHighProbabilityView"},
      {399, nullptr, "stock"},
      {409, nullptr, "stock"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    reset();
    fnd::Value param = fnd::Value::dictionary();
    // A null url leaves the key out altogether, so these rows also show that the other codes work
    // without it.
    if (c.url) param.set("url", c.url);
    handler().redirectWithRedirectCode(c.code, param);
    // A page is asked for its start-up request after a delay, so shown() has to be read after
    // settle(); earlier, the "+showHighProbabilityView" of 408 could still be missing.
    settle();
    EXPECT_EQ(shown(), c.expected);
  }
  // The tab jumps hand the tab page its refresh info: forced for my lottery, none for the others.
  reset();
  // The refresh is checked without settle(), so the tab page has to receive it within the redirect
  // call itself. The nil param shows that 400 needs no dictionary.
  handler().redirectWithRedirectCode(400, fnd::Value());
  ASSERT_EQ(tabPage(3)->refreshes.size(), 1u);
  EXPECT_TRUE(tabPage(3)->refreshes[0]["forceRefresh"].boolValue());
  reset();
  handler().redirectWithRedirectCode(401, fnd::Value());
  ASSERT_EQ(tabPage(2)->refreshes.size(), 1u);
  // The draw results page is still refreshed once, but with nil info and not with a dictionary
  // whose flag is false. A page that reads the info has to accept nil.
  EXPECT_TRUE(tabPage(2)->refreshes[0].isNil());
  // 406's team id: a number as it is, a text parsed, anything else 0.
  reset();
  handler().redirectWithRedirectCode(406, fnd::Value::dictionary({{"url", 23}}));
  settle();
  EXPECT_EQ(shown(), "tab 0 | push YRKLTStarHistoryRecordsViewController teamId=23");
  reset();
  // An unusable team id does not stop the jump: the page is still pushed, with teamId=0.
  handler().redirectWithRedirectCode(406, fnd::Value::dictionary({{"url", fnd::Value::array()}}));
  settle();
  EXPECT_EQ(shown(), "tab 0 | push YRKLTStarHistoryRecordsViewController teamId=0");
}

// A page of the lottery family (the lottery tabs, the star pages) that records its refreshes.
class RefreshRecordingPage : public YRKLotteryBaseViewController {
  FND_CLASS(RefreshRecordingPage)

 public:
  // One entry per call, in order, so the size shows a missing refresh as well as a doubled one.
  std::vector<fnd::Value> refreshes;
  void refreshData(const fnd::Value& info) override {
    // The base class handles the refresh first, so the page behaves like other pages of the family
    // and the recording is merely added.
    YRKLotteryBaseViewController::refreshData(info);
    refreshes.push_back(info);
  }
};

// Uses a page derived from the real lottery base class in place of the fixture's recording page,
// to prove that the handler's refresh reaches pages through that class's refreshData.
TEST_F(RedirectTest, LotteryPagesTakeTheRefreshOfATabJumpAndOfAPush) {
  auto myLottery = CMViewController::create<RefreshRecordingPage>();
  auto tab = std::dynamic_pointer_cast<ui::NavigationController>(root->lottery_->viewControllers()[3]);
  ASSERT_TRUE(tab);
  // The handler takes the root of the tab's navigation controller as the tab page, so replacing
  // the whole stack makes myLottery the page that redirect 400 refreshes.
  tab->setViewControllers({myLottery});
  handler().redirectWithRedirectCode(400, fnd::Value());
  settle();
  ASSERT_EQ(myLottery->refreshes.size(), 1u) << "my lottery reloads on a push that leads to it";
  EXPECT_TRUE(myLottery->refreshes[0]["forceRefresh"].boolValue());

  auto star = CMViewController::create<RefreshRecordingPage>();
  // Unlike the tab jump of 401, which passes nil, a push gives the new page the forced-refresh
  // info, whichever tab it is pushed on.
  handler()._doPushToViewController(star, YRKLTRedirectHandler::kTabBuyHall);
  settle();
  EXPECT_EQ(context().currentNavigationViewControler()->topViewController(), star);
  ASSERT_EQ(star->refreshes.size(), 1u) << "a pushed page is asked for its data";
  EXPECT_TRUE(star->refreshes[0]["forceRefresh"].boolValue());
}

TEST_F(RedirectTest, CodeFourOhOneLeavesNoModalPageOpen) {
  handler().handleLocalLotteryRedirectCode(2);
  settle();
  ASSERT_EQ(shown(), "tab 1 | present wrapped YRKLTDoubleColorBallViewConTroller");
  // There is deliberately no reset() before this call: the game page presented above must still be
  // open, so that "tab 2" without a "present" part proves the redirect dismissed it.
  handler().redirectWithRedirectCode(401, fnd::Value());
  settle();
  EXPECT_EQ(shown(), "tab 2");
}

TEST_F(RedirectTest, RedirectFourOhFourOpensOnlyLotteryAddressesAfterConfirmation) {
  struct Case {
    const char* url;
    bool confirmed;
    bool opened;
  };
  const Case cases[] = {
      {"https://lottery.example/promo", true, true},
      {"http://LOTTERY.example/promo", true, true},
      {"https://lottery.example/promo", false, false},
      {"https://evil.example/promo", true, false},
      {"https://lottery.example@evil.example/", true, false},
      {"javascript:alert(1)", true, false},
      {"", true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.url);
    reset();
    services->confirmAnswer = c.confirmed;
    handler().redirectWithRedirectCode(404, fnd::Value::dictionary({{"url", c.url}}));
    settle();
    EXPECT_EQ(shell->opened.size(), c.opened ? 1u : 0u);
    // The question is asked just for addresses that pass mayOpenOutside. The declined lottery
    // address therefore counts one confirmation and no opening, while a refused address counts
    // neither.
    EXPECT_EQ(services->confirmations.size(), YRKLTRedirectHandler::mayOpenOutside(c.url) ? 1u : 0u);
  }
}

TEST_F(RedirectTest, ActionCodes) {
  struct Case {
    int64_t code;
    bool taken;
    const char* expected;
  };
  // A code can be taken without opening a page: 70 returns true and stops at the tab. Codes that
  // are not taken return false and leave the screen as it was; 71, 75, 81 and 85 are such gaps
  // inside the range, 49 and 88 lie just beyond its ends.
  const Case cases[] = {
      {50, true, "tab 1 | present wrapped YRKLTDoubleColorBallViewConTroller"},
      {51, true, "tab 1 | present wrapped YRKLTBigHappyBetViewController"},
      {52, true, "tab 1 | present wrapped YRKLTElevnSelectFiveViewController"},
      {53, true, "tab 1 | present wrapped YRKLTWelFareTickets3DViewController"},
      {54, true, "tab 1 | present YRKLTBetQuick3ViewController"},
      {55, true, "tab 1 | present wrapped YRKLTRankThreeViewController"},
      {56, true, "tab 1 | present wrapped YRKLTRankFiveViewController"},
      {57, true, "tab 1 | present wrapped YRKLTSevenStarTicketsViewConTroller"},
      {58, true, "tab 1 | present wrapped YRKLTSeVenHappyLotteryViewController"},
      {59, true, "tab 1 | present wrapped YRKLTSportsLotterySportsViewController"},
      {60, true, "tab 1 | present wrapped YRKLTZc14LotteryCathecticViewController"},
      {61, true, "tab 1 | present wrapped YRKLTZc9LotteryCathecticViewController"},
      {62, true, "tab 1 | present wrapped YRKLTSportsLotterySingleFieldViewController"},
      {63, true, "tab 1 | present wrapped YRKLTLcHtLotteryViewController"},
      // Logged out: the my-lottery tab, no account page.
      {64, true, "tab 3"},
      {65, true, "tab 3"},
      {66, true, "tab 3"},
      {67, true, "tab 0"},
      {68, true, "tab 1 | push YRKLTTogetherToBuyViewController"},
      {69, true, "tab 1 | push YRKLTSolutionDetailViewController curGameTypeId=121 curProjectId=88"},
      {70, true, "tab 1"},
      {71, false, "stock"},
      {75, false, "stock"},
      {81, false, "stock"},
      {82, true, "tab 3"},
      {83, true, "tab 0 | push YRKLTStarProjectViewController"},
      {84, true, "tab 1 | present YRKLTPoker3ViewController"},
      {85, false, "stock"},
      {86, true, "tab 1 | present YRKLTBetQuick3ViewController +showHighProbabilityView"},
      {87, true, "tab 2"},
      {49, false, "stock"},
      {88, false, "stock"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    reset();
    // Every row gets the same query, though 69 is the one whose expected text shows values from
    // it: type becomes curGameTypeId and projectid becomes curProjectId.
    EXPECT_EQ(handler().handleBrowerRedirectActionWithCode(c.code, "https://x", "p?type=121&projectid=88"), c.taken);
    settle();
    EXPECT_EQ(shown(), c.expected);
  }
  // Through the project context's function table too (the web links it does not take).
  reset();
  EXPECT_TRUE(YRKPageJumpServices::shared().lotteryRedirect(87, "", ""));
  EXPECT_FALSE(YRKPageJumpServices::shared().lotteryRedirect(71, "", ""));
}

TEST_F(RedirectTest, ActionCodesForALoggedInUserAndTheirParameters) {
  // Set once, before the loop, so the rows rely on reset() keeping the login. Were it lost, the
  // three codes would stop at "tab 3", as they do in the table for a logged-out user.
  services->loggedIn = true;
  const std::pair<int64_t, const char*> cases[] = {
      {64, "tab 3 | push YRKLTRechargeViewController"},
      {65, "tab 3 | push YRKLTWithdrawalViewController"},
      {66, "tab 3 | push YRKLTSafeCenterViewController"},
  };
  for (const auto& [code, expected] : cases) {
    SCOPED_TRACE(code);
    reset();
    EXPECT_TRUE(handler().handleBrowerRedirectActionWithCode(code, "", ""));
    settle();
    EXPECT_EQ(shown(), expected);
    EXPECT_TRUE(tabPage(3)->refreshes.back()["forceRefresh"].boolValue());
  }
  // 67 asks my lottery to reload; 69 without both values opens nothing.
  reset();
  handler().handleBrowerRedirectActionWithCode(67, "", "");
  // The jump itself shows the buy hall, tab 0, so my lottery is not refreshed now but gets its
  // flag set, to reload when it next appears.
  EXPECT_TRUE(tabPage(3)->forceRefresh);
  // The third text holds both values but no "?", and pairs are read from the part after the first
  // "?", so it counts as empty. In all four cases the code is still taken and the lottery tab is
  // shown.
  for (const char* param : {"p?type=121", "p?projectid=88", "type=121&projectid=88", ""}) {
    SCOPED_TRACE(param);
    reset();
    EXPECT_TRUE(handler().handleBrowerRedirectActionWithCode(69, "", param));
    settle();
    EXPECT_EQ(shown(), "tab 1");
  }
  // Percent escapes in the query are decoded.
  reset();
  // %32 is "2" and %31 is "1", so type reads 121; %20 is a space, which gives the project id "a
  // b".
  handler().handleBrowerRedirectActionWithCode(69, "", "x?type=1%32%31&projectid=a%20b");
  settle();
  EXPECT_EQ(shown(), "tab 1 | push YRKLTSolutionDetailViewController curGameTypeId=121 curProjectId=a b");
}

TEST_F(RedirectTest, GameIdsToPagesAndStatistics) {
  struct Case {
    int64_t gameId;
    const char* expected;
    int64_t statistic;  // 0: none recorded
  };
  // Opening a page and recording a click are separate tables: 124 and 207 open a page but record
  // nothing, and 125 does neither. Games 131 and 135 need a basketball page maker to be installed,
  // since without one they open nothing.
  const Case cases[] = {
      {1, "tab 1 | present wrapped YRKLTWelFareTickets3DViewController", 4006},
      {2, "tab 1 | present wrapped YRKLTDoubleColorBallViewConTroller", 4002},
      {3, "tab 1 | present wrapped YRKLTSeVenHappyLotteryViewController", 4008},
      {4, "tab 1 | present wrapped YRKLTBigHappyBetViewController", 4003},
      {5, "tab 1 | present wrapped YRKLTRankThreeViewController", 4007},
      {6, "tab 1 | present wrapped YRKLTRankFiveViewController", 4009},
      {7, "tab 1 | present wrapped YRKLTSevenStarTicketsViewConTroller", 4019},
      {101, "tab 1 | present wrapped YRKLTZc14LotteryCathecticViewController", 4014},
      {102, "tab 1 | present wrapped YRKLTZc9LotteryCathecticViewController", 4015},
      {111, "tab 1 | present wrapped YRKLTSportsLotterySingleFieldViewController", 4013},
      {115, "tab 1 | present wrapped YRKLTSportsLotterySingleFieldViewController", 4013},
      {121, "tab 1 | present wrapped YRKLTSportsLotterySportsViewController", 4010},
      {124, "tab 1 | present wrapped YRKLTSportsLotterySportsViewController", 0},
      {125, "tab 1", 0},
      {128, "tab 1 | present wrapped YRKLTSportsLotterySportsViewController", 4010},
      {131, "tab 1 | present wrapped YRKLTLcHtLotteryViewController", 4012},
      {135, "tab 1 | present wrapped YRKLTLcHtLotteryViewController", 4012},
      {204, "tab 1 | present wrapped YRKLTElevnSelectFiveViewController", 4005},
      {205, "tab 1 | present YRKLTBetQuick3ViewController", 4004},
      {207, "tab 1 | present YRKLTPoker3ViewController", 0},
      {8, "tab 1", 0},
      {126, "tab 1", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.gameId);
    reset();
    handler().handleLocalLotteryRedirectCode(c.gameId);
    handler().funcIdForGameType(c.gameId);
    settle();
    EXPECT_EQ(shown(), c.expected);
    // Compares the whole list, so a click recorded twice fails too, and a row with 0 demands an
    // empty list.
    EXPECT_EQ(services->statistics, c.statistic ? std::vector<int64_t>{c.statistic} : std::vector<int64_t>{});
  }
  // These ids are function ids already and come back unchanged, where an unlisted game id would
  // give 0.
  for (int64_t passedOn : {4001, 4011, 4016, 4017, 4018}) EXPECT_EQ(YRKLTRedirectHandler::statisticsFunctionId(passedOn), passedOn);
}

TEST_F(RedirectTest, SavedNumbersOpenTheIssuePage) {
  std::vector<std::string> asked;
  handler().setIssuePageMaker([&](const std::string& issueClass, int64_t gameId, int64_t serviceType) -> ui::ViewControllerPtr {
    asked.push_back(issueClass + " " + std::to_string(gameId) + " " + std::to_string(serviceType));
    // Null means that no numbers are saved, and the handler then falls back to the game's ordinary
    // page, as game 4 shows below. The maker returns the same page class for 2 and 408, so the
    // class asked for is checked through the list and not through shown().
    if (gameId != 2 && gameId != 408) return nullptr;
    return YRKLTRedirectHandler::makePage("YRKLTDoubleColorBallIssueVC");
  });
  handler().handleLocalLotteryRedirectCode(2);
  settle();
  EXPECT_EQ(shown(), "tab 1 | push YRKLTDoubleColorBallIssueVC");
  reset();
  handler().handleLocalLotteryRedirectCode(4);
  settle();
  EXPECT_EQ(shown(), "tab 1 | present wrapped YRKLTBigHappyBetViewController");
  reset();
  handler().redirectWithRedirectCode(408, fnd::Value());
  settle();
  EXPECT_EQ(shown(), "tab 1 | push YRKLTDoubleColorBallIssueVC");
  // The maker is asked once per jump, even when it returns null. Redirect 408 passes its own code
  // as the game id, with service type 206 where the two game jumps pass 205.
  EXPECT_EQ(asked, (std::vector<std::string>{"YRKLTDoubleColorBallIssueVC 2 205", "YRKLTBigHappyBetlIssueVC 4 205",
                                             "YRKLTBettingListQuick3ViewController 408 206"}));
}

TEST_F(RedirectTest, PushAlertMoreFollowsItsCodeAndCloseDoesNothing) {
  ui::test::Driver driver;
  // "rt" under "Param" carries the redirect code that "更多" follows: 401 here, which leads to tab
  // 2.
  const fnd::Value payload = fnd::Value::dictionary(
      {{"aps", fnd::Value::dictionary({{"alert", "开奖啦"}})},
       {"Param", fnd::Value::dictionary({{"rt", 401}, {"ty", 2}})}});
  handler().handleLotteryRemoteNotification(payload);
  // The alert is put on the main queue, so it is not there to be checked or answered until
  // settle() has run.
  settle();
  ASSERT_TRUE(driver.isAlertShown());
  ASSERT_TRUE(driver.answerAlert("关闭"));
  settle();
  EXPECT_EQ(shown(), "stock");

  handler().handleLotteryRemoteNotification(payload);
  settle();
  ASSERT_TRUE(driver.answerAlert("更多"));
  settle();
  EXPECT_EQ(shown(), "tab 2");

  // The sample push leads to redirect 408.
  reset();
  YRKLTRedirectHandler::MOCKTEST();
  settle();
  ASSERT_TRUE(driver.answerAlert("更多"));
  settle();
  EXPECT_EQ(shown(), "tab 1 | present YRKLTBetQuick3ViewController +showHighProbabilityView");
}

TEST_F(RedirectTest, NamedActionsWithArguments) {
  // 1456 modulo 1000 is 456, and 4 + 5 + 6 = 15; the thousands digit and the sign do not count. A
  // short number such as 7 has zeros for its missing digits.
  EXPECT_EQ(YRKLTRedirectHandler::quick3Sum(1456), 15);
  EXPECT_EQ(YRKLTRedirectHandler::quick3Sum(7), 7);
  EXPECT_EQ(YRKLTRedirectHandler::quick3Sum(-1456), 15);
  // The named action is called directly here, not through a redirect code, so the test enters
  // lottery mode itself first.
  context().switchModeWithModeType(YRKProjectContext::kModuleLottery);
  handler().doChangeQuick3View(1456);
  settle();
  EXPECT_EQ(shown(), "tab 1 | present YRKLTBetQuick3ViewController selectResultType=0 noteSum=15 +requestData");

  reset();
  context().switchModeWithModeType(YRKProjectContext::kModuleLottery);
  // Both actions need a second item, the project or the match, after the lottery id; with one item
  // they open nothing and the tab stays as it is.
  handler().doDangGeHeMaiView({"121"});
  handler().doSaiShiZhiBoView({"128"});
  settle();
  EXPECT_EQ(shown(), "tab 1");
  handler().doSaiShiZhiBoView({"128", "m9"});
  settle();
  EXPECT_EQ(shown(),
            "tab 1 | push YRKLTCompetitionLiveVC lotteryId=128 serviceType=209 dMatchId=m9 competitionType=1 "
            "+requestMatchInfo");
  // 121 and 128 open the same sports page as games but have different live service types, 200 and
  // 209.
  for (const auto& [lottery, service] : {std::pair{101, 203}, {111, 201}, {121, 200}, {131, 202}, {128, 209}})
    EXPECT_EQ(YRKLTRedirectHandler::matchLiveServiceType(lottery), service);
}

}  // namespace YRKLTRedirectHandler_test
}  // namespace yrk
