// The lottery server's joint purchases: a plan launched with an order and joined by others until
// its sale closes, its guarantee filling the shares left then, its prize split by shares after
// the organiser's commission once drawn; the refusals that keep shares within the plan and a
// token to one join; the demonstration plans closing and paying like launched ones.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <thread>

#include "Foundation/Json.h"
#include "LotteryServer.h"
#include "LotteryServerAccount.h"
#include "LotteryServerIssues.h"

namespace quillon::peers {
namespace LotteryServerPlans_test {

// The tests launch at this moment. Cases built on other times add offsets to it: the 3D issue
// closes at 21:00, nine hours on, and the football plan at 12:50, fifty minutes on.
constexpr int64_t kJan1Noon = 1735689600 + 12 * 3600;  // 2025-01-01 12:00 UTC
constexpr char kOrganiser[] = "7001";
constexpr char kJoiner[] = "7002";
constexpr char kStranger[] = "7003";
// These two tickets only describe the order. The digits differ from the betOrderNumbers that
// launch sends, and it is those that make the plan win, so the prize figures do not depend on 123
// or 456.
const std::string kTwo3d = R"([{"__type":"SdDanshi","Num":["123","456"],"IsZhiXuan":true}])";

// A server on a clock the tests move by hand, with three accounts of 100 yuan. Launches and joins
// go through the same account book that settles them, so a test reads the outcome from cash
// balances and plan details. Moving the clock settles nothing by itself: prizes are expected after
// a settle().
class LotteryPlans : public ::testing::Test {
 protected:
  // Also called in the middle of a test to start a new case: opening an account again puts its
  // balance back to 100, which the cash expectations of a second case rely on.
  void SetUp() override {
    book().openAccount(kOrganiser, "organiser", 100, 0);
    book().openAccount(kJoiner, "joiner", 100, 0);
    book().openAccount(kStranger, "stranger", 100, 0);
  }
  LotteryAccountBook& book() { return lottery.accounts(); }
  // Asks for a new purchase token at each call. A token pays for one join, so the helpers below
  // fetch one per request unless a test hands in its own.
  fnd::Value token(const char* user) {
    return book().answer207(user, fnd::Value::dictionary({{"type", "114"}})).data["buytoken"];
  }
  // A 3D plan of two notes at multiple 5 (20 yuan) whose first note is the issue's result.
  LotteryAccountBook::Answer launch(fnd::Value fields) {
    // The issue on sale follows the clock, so a test must set serverNow before launching, not
    // after.
    issue = lottery.openIssue(1);
    // The server can tell the result while the issue is still on sale, which lets the plan bet on
    // a certain win. The optional is dereferenced unchecked, so the issue must have a result.
    const std::string result = *lottery.issueResult(1, issue);
    std::string digits;
    // Keeps the digits and drops whatever separates them, so a result written 1,2,3 would be bet
    // as 123.
    for (char c : result)
      if (c >= '0' && c <= '9') digits += c;
    // The amounts must agree: 2 notes x 2 yuan x multiple 5 = 20. Of these the organiser
    // subscribes 5 and pledges 5 more as guarantee, so a default launch takes 10 and leaves 15
    // shares to sell; the pledge does not reserve any.
    fnd::Value o = fnd::Value::dictionary({{"type", int64_t{1102}}, {"gameTypeId", int64_t{1}}, {"lotteryUserId", kOrganiser},
                                           {"buytoken", token(kOrganiser)}, {"gameId", issue}, {"isUserCoin", false},
                                           {"multiple", 5}, {"followCount", 1}, {"quantity", 2}, {"totalAmount", 20},
                                           {"betDescription", kTwo3d}, {"betOrderNumbers", digits + ";999"},
                                           {"proejctBuyTypeId", 2}, {"projectAccessTypeId", 2},
                                           {"commisionRate", "0.050000"}, {"firstBuyAmmount", "5.000000"},
                                           {"aInitFillAmount", "5.000000"}});
    // The caller's fields go in last so that they replace the defaults. A key must be spelled as
    // above: another spelling would add a field and leave the default in force.
    for (const auto& [key, value] : fields.entries()) o.set(key, value);
    return book().order(204, o);
  }
  // The amount is a Value so that tests can send a number or a text such as "1.5". Passing a token
  // skips the fetching of a new one, for replaying a used token or for taking tokens ahead of a
  // race.
  LotteryAccountBook::Answer join(const char* user, const fnd::Value& amount, const std::string& project,
                                  fnd::Value buyToken = fnd::Value()) {
    return book().join(fnd::Value::dictionary({{"type", "115"}, {"userid", user},
                                               {"buytoken", buyToken.isNil() ? token(user) : buyToken},
                                               {"projectid", project}, {"jointype", 1}, {"amount", amount},
                                               {"IsUserCoin", "true"}}));
  }
  // A football plan of every result of today's third and fourth matches in twos (9 notes, 18
  // yuan), launched at noon: its sale closes at 12:50, ten minutes before the first kick-off.
  LotteryAccountBook::Answer launchFootball(fnd::Value fields) {
    // Both matches carry all three results, 3 x 3 = 9 notes at 2 yuan, so one note matches however
    // they end and the plan wins something. What it wins depends on the odds, so tests can only
    // expect more than zero.
    fnd::Value bets = fnd::Value::array();
    for (const char* id : {"202501013", "202501014"})
      bets.append(fnd::Value::dictionary({{"OrderNumber", id}, {"BetOption", fnd::Value::array({"3", "1", "0"})}, {"IsDan", false}}));
    const fnd::Value description = fnd::Value::dictionary(
        {{"__type", "JczqFushi"}, {"GgType", fnd::Value::array({"2-1"})}, {"Bet", bets}});
    fnd::Value o = fnd::Value::dictionary({{"type", int64_t{128102}}, {"gameTypeId", int64_t{128}}, {"lotteryUserId", kOrganiser},
                                           {"buytoken", token(kOrganiser)}, {"gameId", ""}, {"isUserCoin", false},
                                           {"multiple", 1}, {"followCount", 1}, {"quantity", 9}, {"totalAmount", 18},
                                           {"betDescription", fnd::json::write(description)}, {"proejctBuyTypeId", 2},
                                           {"projectAccessTypeId", 2}, {"commisionRate", "0.050000"},
                                           {"firstBuyAmmount", "5.000000"}, {"aInitFillAmount", "5.000000"}});
    for (const auto& [key, value] : fields.entries()) o.set(key, value);
    return book().order(200, o);
  }
  // The viewer goes in both as the request's userid and as the asking user, because the answer
  // depends on who looks: MyJoinInfo holds the viewer's own shares, and the numbers may be
  // withheld.
  fnd::Value detail(const std::string& project, const char* viewer) {
    return book().planDetail(fnd::Value::dictionary({{"type", 1101}, {"projectid", project}, {"userid", viewer}}), viewer).data;
  }
  // The names of the user's fund movements, newest first.
  std::vector<std::string> movements(const char* user) {
    // One page of 100 has to hold all the movements, since callers count names in it. A test that
    // makes more than 100 would need further pages.
    const fnd::Value list = book().answer207(user, fnd::Value::dictionary({{"type", "101"}, {"datatype", 1},
                                                                      {"pageNumber", 1}, {"pageSize", 100}}))
                                .data["list"];
    std::vector<std::string> out;
    for (const auto& m : list.items()) out.push_back(m["TradeTypeName"].str());
    return out;
  }
  // Three days on, past the close and the draw of the issue a plan was launched on. This moves the
  // clock only; callers follow it with settle() to have the plans paid.
  void drawn() { serverNow = kJan1Noon + 3 * 86400; }

  // Declared before the server because members are initialised in that order, and the clock
  // function given to the server reads this one. The function holds the fixture's pointer, so an
  // assignment here takes effect at the server's next look at the time.
  int64_t serverNow = kJan1Noon;
  std::string issue;
  LotteryServer lottery{LotteryServer::Options{[this] { return serverNow; }, "20261228"}};
};

TEST_F(LotteryPlans, TwoUsersShareThePrizeByTheirSharesAfterTheCommission) {
  const auto launched = launch(fnd::Value::dictionary());
  ASSERT_EQ(launched.error, "0") << launched.msg;
  const std::string project = std::to_string(launched.data["projectid"].intValue());
  EXPECT_DOUBLE_EQ(book().cash(kOrganiser), 90) << "the subscription and the guarantee are taken";

  const auto joined = join(kJoiner, 12, project);
  ASSERT_EQ(joined.error, "0") << joined.msg;
  EXPECT_DOUBLE_EQ(book().cash(kJoiner), 88);
  // 5 subscribed and 12 joined make 17. The pledge is not counted while the plan is on sale; the
  // list below shows it apart as a rate, 5 of 20 being 25 %.
  fnd::Value open = detail(project, kJoiner)["ProjectInfo"];
  EXPECT_EQ(open["ProjectStatusId"].intValue(), 1);
  EXPECT_EQ(open["BuyedAmount"].intValue(), 17);
  const fnd::Value listed = book().planList(fnd::Value::dictionary({{"type", 1100}})).data["projects"];
  ASSERT_EQ(listed.count(), 1u);
  EXPECT_EQ(listed[int64_t{0}]["BuyedTotalAmount"].intValue(), 17);
  EXPECT_DOUBLE_EQ(listed[int64_t{0}]["FillTotalRate"].doubleValue(), 25);
  EXPECT_EQ(listed[int64_t{0}]["BettingScore"].str(), "0000") << "the organiser has won nothing yet";

  drawn();
  book().settle();
  // 1040 x 5 won; 5 % of it to the organiser (the prize exceeds the plan), the rest by shares:
  // the joiner 12 of 20, the organiser 5 and the 3 the guarantee filled (2 of the pledge back).
  const double prize = 5200, rest = prize - 260;
  // With numbers: 260 is the commission and 4940 is shared. The joiner gets 4940 x 12 / 20 = 2964
  // and ends at 3052; the organiser gets 1976 for 8 shares, 260 commission and 2 of the pledge,
  // ending at 2328.
  EXPECT_DOUBLE_EQ(book().cash(kJoiner), 88 + rest * 12 / 20);
  EXPECT_DOUBLE_EQ(book().cash(kOrganiser), 90 + 2 + rest * 8 / 20 + 260);
  // Read before setPastWins changes the count below, so the score here comes from the one win just
  // settled.
  const fnd::Value mine = detail(project, kJoiner);
  EXPECT_EQ(mine["CreaterInfo"]["Scores"].str(), "0001") << "one winning ticket: a star";
  book().setPastWins(kOrganiser, 70);
  // The 70 set and the win just settled add up to 71. The four digits are that count in base four:
  // 64 + 0 x 16 + 1 x 4 + 3 gives 1013.
  EXPECT_EQ(detail(project, kJoiner)["CreaterInfo"]["Scores"].str(), "1013") << "71 wins: a crown (64), a moon (4), three stars";
  EXPECT_EQ(mine["ProjectInfo"]["ProjectStatusId"].intValue(), 3);
  EXPECT_EQ(mine["ProjectInfo"]["BuyedAmount"].intValue(), 20);
  EXPECT_EQ(mine["ProjectInfo"]["PCode"].str(), "3");
  ASSERT_EQ(mine["MyJoinInfo"].count(), 1u);
  EXPECT_EQ(mine["MyJoinInfo"][int64_t{0}]["Amount"].intValue(), 12);
  EXPECT_DOUBLE_EQ(mine["MyJoinInfo"][int64_t{0}]["WinedAmount"].doubleValue(), rest * 12 / 20);
  // The guarantee's fill is a row of its own, marked by Type 2, and carries the 3 shares used
  // rather than the 5 pledged.
  const fnd::Value organiser = detail(project, kOrganiser)["MyJoinInfo"];
  ASSERT_EQ(organiser.count(), 2u) << "the subscription and the guarantee's fill";
  EXPECT_EQ(organiser[int64_t{1}]["Type"].intValue(), 2);
  EXPECT_EQ(organiser[int64_t{1}]["Amount"].intValue(), 3);
  EXPECT_EQ(book().planList(fnd::Value::dictionary({{"type", 1100}})).data["projects"].count(), 0u) << "closed";
}

// Each case replaces only the fields under test in an otherwise valid launch, so the message shows
// which check refused it. 15 + 6 passes the total of 20 by one share, and "1e-2" is refused
// although its value, 0.01, lies within the limit.
TEST_F(LotteryPlans, LaunchesOutsideThePlanTakeNothing) {
  struct Case {
    const char* what;
    fnd::Value fields;
    const char* msg;
  } cases[] = {
      {"no subscription", fnd::Value::dictionary({{"firstBuyAmmount", "0.000000"}}), "认购金额有误"},
      {"a fraction of a share", fnd::Value::dictionary({{"firstBuyAmmount", "1.500000"}}), "认购金额有误"},
      {"more than the plan", fnd::Value::dictionary({{"firstBuyAmmount", 21}}), "认购金额有误"},
      {"guarantee past the rest", fnd::Value::dictionary({{"firstBuyAmmount", 15}, {"aInitFillAmount", 6}}), "保底金额有误"},
      {"commission above 10 %", fnd::Value::dictionary({{"commisionRate", "0.200000"}}), "佣金比例有误"},
      {"commission not a number", fnd::Value::dictionary({{"commisionRate", "1e-2"}}), "佣金比例有误"},
      {"unknown visibility", fnd::Value::dictionary({{"projectAccessTypeId", 5}}), "方案公开类型有误"},
  };
  for (const auto& c : cases) {
    const auto a = launch(c.fields);
    EXPECT_EQ(a.error, "3") << c.what;
    EXPECT_EQ(a.msg, c.msg) << c.what;
  }
  // Checked after all the refusals together: had one of them taken money or stored a plan, the
  // balance or the list would show it.
  EXPECT_DOUBLE_EQ(book().cash(kOrganiser), 100);
  EXPECT_TRUE(book().plans().empty());
  // The limit itself is allowed: 15 + 5 is exactly 20. The numbers and the zero commission also
  // show that these fields need not be texts.
  const auto whole = launch(fnd::Value::dictionary({{"firstBuyAmmount", 15}, {"aInitFillAmount", 5}, {"commisionRate", 0}}));
  EXPECT_EQ(whole.error, "0") << "subscription and guarantee may make up the whole plan: " << whole.msg;
}

TEST_F(LotteryPlans, JoinsStayWithinTheSharesLeftAndATokenPaysOnce) {
  const std::string project = std::to_string(launch(fnd::Value::dictionary()).data["projectid"].intValue());
  // Kept in a variable so that the table below can present it a second time.
  const fnd::Value used = token(kJoiner);
  ASSERT_EQ(join(kJoiner, 3, project, used).error, "0");
  // 5 + 3 of 20 are sold, so 12 are left and 13 is one too many. The replayed token asks for a
  // single share, which would fit, so the token alone is the reason for its refusal, and it has an
  // error code of its own.
  struct Case {
    const char* what;
    fnd::Value amount, buyToken;
    std::string project, error, msg;
  } cases[] = {
      {"more than left", 13, fnd::Value(), project, "3", "最大购买12份"},
      {"nothing", 0, fnd::Value(), project, "3", "最大购买12份"},
      {"a fraction", "1.5", fnd::Value(), project, "3", "最大购买12份"},
      {"the same token again", 1, used, project, "2", "购彩凭证无效，请重新付款"},
      {"no such plan", 1, fnd::Value(), "42", "3", "方案不存在"},
  };
  for (const auto& c : cases) {
    const auto a = join(kJoiner, c.amount, c.project, c.buyToken);
    EXPECT_EQ(a.error, c.error) << c.what;
    EXPECT_EQ(a.msg, c.msg) << c.what;
  }
  EXPECT_DOUBLE_EQ(book().cash(kJoiner), 97) << "only the first join was paid";
  EXPECT_EQ(join(kJoiner, 12, project).error, "0") << "the rest exactly";
  EXPECT_EQ(detail(project, kJoiner)["ProjectInfo"]["ProjectStatusId"].intValue(), 2) << "full";
  // A full plan still on sale answers with the shares left, here 0. After the close the same join
  // gets the closed message instead, so the close takes precedence over the share count.
  EXPECT_EQ(join(kStranger, 1, project).msg, "最大购买0份");
  drawn();
  book().settle();
  EXPECT_EQ(join(kStranger, 1, project).msg, "方案已截止");
  // The whole pledge back (the plan was full), its 5 shares of the prize after the commission.
  EXPECT_DOUBLE_EQ(book().cash(kOrganiser), 90 + 5 + (5200 - 260) * 5 / 20 + 260);
}

// No share is sold once the plan's sale has closed (a number game's issue stops selling half an
// hour before its draw; a sports plan with its first match, even while that match is played);
// the guarantee fills the plan then, and its prize comes with the draw.
TEST_F(LotteryPlans, ASaleCloseEndsTheJoinsAndTheDrawPaysLater) {
  // closes is the first second at which no share is sold, lateJoin the time of the refused join,
  // and settled a time when the results are in. The 3D case joins late at the close itself,
  // testing the boundary; the football one joins at 14:20, with the first match begun at 13:00.
  struct Case {
    const char* what;
    bool football;
    uint64_t total;
    int64_t closes, lateJoin, settled;
  } cases[] = {
      {"3D, its issue closing at 21:00", false, 20, kJan1Noon + 9 * 3600, kJan1Noon + 9 * 3600, kJan1Noon + 9 * 3600 + 1800},
      {"football, 80 minutes after the first kick-off", true, 18, kJan1Noon + 50 * 60, kJan1Noon + 140 * 60,
       kJan1Noon + 4 * 3600},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Restores the balances the previous case changed. The clock goes back too, since that case
    // left it after its draw and this launch belongs at noon.
    SetUp();
    serverNow = kJan1Noon;
    // The guarantee covers what the joiner leaves, so the plan is full at its close.
    const fnd::Value fields = fnd::Value::dictionary({{"aInitFillAmount", static_cast<int64_t>(c.total - 8)}});
    // The pledge is the total less 8, for the 5 subscribed and the 3 the joiner buys: 12 of the 3D
    // plan's 20, 10 of the football plan's 18.
    const auto launched = c.football ? launchFootball(fields) : launch(fields);
    ASSERT_EQ(launched.error, "0") << launched.msg;
    const std::string project = std::to_string(launched.data["projectid"].intValue());
    serverNow = c.closes - 1;
    ASSERT_EQ(join(kJoiner, 3, project).error, "0") << "a second before the close";
    serverNow = c.lateJoin;
    const auto late = join(kStranger, 1, project);
    EXPECT_EQ(late.error, "3");
    EXPECT_EQ(late.msg, "方案已截止");
    EXPECT_DOUBLE_EQ(book().cash(kStranger), 100) << "a refused join takes nothing";
    // settle() has not run yet in this case, but the plan already reads as closed and filled, so
    // passing the closing time is enough for that; only the prize has to wait.
    const fnd::Value closed = detail(project, kJoiner)["ProjectInfo"];
    EXPECT_EQ(closed["ProjectStatusId"].intValue(), 3);
    EXPECT_EQ(closed["BuyedAmount"].intValue(), static_cast<int64_t>(c.total)) << "filled from the guarantee";
    EXPECT_EQ(closed["WinDescription"].str(), "等待开奖");
    EXPECT_EQ(book().planList(fnd::Value::dictionary({{"type", 100}})).data["projects"].count(), 0u);

    serverNow = c.settled;
    book().settle();
    const fnd::Value settled = detail(project, kJoiner);
    EXPECT_EQ(settled["ProjectInfo"]["SysProcessStepId"].intValue(), 6);
    ASSERT_EQ(settled["MyJoinInfo"].count(), 1u);
    const double share = settled["MyJoinInfo"][int64_t{0}]["WinedAmount"].doubleValue();
    EXPECT_GT(share, 0) << "every result of both matches, or the 3D result, was bet";
    // Only the 3D prize is known beforehand: 4940 x 3 / 20 = 741. The football share depends on
    // the odds and the results.
    if (!c.football) {
      EXPECT_DOUBLE_EQ(share, (5200 - 260) * 3 / 20);
    }
    EXPECT_DOUBLE_EQ(book().cash(kJoiner), 97 + share);
  }
}

// The demonstration plans bet the number games' issues on sale and tomorrow's matches: every one
// closes, and its joiners are paid back (a plan not full) or paid their shares of what it won.
// The joiner fills the sports plans (so each must be played and settled) and takes one share of
// each number plan.
TEST_F(LotteryPlans, TheSeededPlansCloseAndPayOrPayBackTheirJoiners) {
  // Buying all that is left of the sports plans costs more than the 100 from SetUp, so the account
  // is opened again with 5000.
  book().openAccount(kJoiner, "joiner", 5000, 0);
  lottery.seedDemoPlans();
  const fnd::Value open = book().planList(fnd::Value::dictionary({{"type", 100}})).data["projects"];
  ASSERT_EQ(open.count(), 15u);
  struct Joined {
    std::string id;
    bool sports;
    int64_t shares;
  };
  std::vector<Joined> joined;
  double expected = 5000;
  for (const auto& p : open.items()) {
    const bool sports = std::stoi(p["GameTypeId"].str()) >= 100;
    // The list was read before any join, so this difference is what was unsold at that time.
    // Taking all of it makes a sports plan full, which rules out a refund for it below.
    const int64_t shares = sports ? p["TotalAmount"].intValue() - p["BuyedTotalAmount"].intValue() : 1;
    joined.push_back({p["ProjectId"].str(), sports, shares});
    ASSERT_EQ(join(kJoiner, shares, joined.back().id).error, "0") << p["GameTypeName"].str();
    expected -= static_cast<double>(shares);
  }
  // Two days on, tomorrow's matches have been played, so one settle() is expected to finish all
  // the plans.
  serverNow = kJan1Noon + 2 * 86400;
  book().settle();
  EXPECT_EQ(book().planList(fnd::Value::dictionary({{"type", 100}})).data["projects"].count(), 0u);
  size_t refunds = 0, paid = 0;
  for (const Joined& j : joined) {
    const fnd::Value d = detail(j.id, kJoiner);
    const int64_t step = d["ProjectInfo"]["SysProcessStepId"].intValue();
    // Step 9 is a plan paid back and step 6 one that was settled. A number plan may end either
    // way, as the joiner took only one share of it; a sports plan must reach 6.
    EXPECT_TRUE(step == 6 || (step == 9 && !j.sports)) << j.id << " is at step " << step;
    if (step == 9) {
      expected += static_cast<double>(j.shares);
      ++refunds;
    } else {
      const double won = d["MyJoinInfo"][int64_t{0}]["WinedAmount"].doubleValue();
      expected += won;
      // Adds one for a win and nothing for a loss, because a losing plan leaves no prize movement
      // to be counted below.
      paid += won > 0;
    }
  }
  EXPECT_GT(refunds, 0u) << "the plans that stay short of their total";
  // The expected sum adds the prizes in list order, while the account received them in its own, so
  // the last bits of the doubles may differ.
  EXPECT_NEAR(book().cash(kJoiner), expected, 1e-6);
  const auto names = movements(kJoiner);
  EXPECT_EQ(static_cast<size_t>(std::count(names.begin(), names.end(), "方案撤单")), refunds);
  EXPECT_EQ(static_cast<size_t>(std::count(names.begin(), names.end(), "派奖")), paid);
}

// Two joiners after the same last shares at once: one gets them, the other is refused unpaid.
TEST_F(LotteryPlans, TwoJoinersOfTheLastSharesAtOnceBuyThemOnce) {
  const std::string project = std::to_string(launch(fnd::Value::dictionary()).data["projectid"].intValue());
  // Both tokens are fetched before the thread starts, so the two threads meet in the join itself
  // and not in the issuing of tokens.
  const fnd::Value tokens[] = {token(kJoiner), token(kStranger)};
  LotteryAccountBook::Answer answers[2];
  // Each thread writes its own element of answers, and the results are read only after
  // other.join(), so the test itself needs no lock.
  std::thread other([&] { answers[1] = join(kStranger, 10, project, tokens[1]); });
  answers[0] = join(kJoiner, 10, project, tokens[0]);
  other.join();
  // Comparing two bools for inequality means exactly one succeeded. 15 shares were left, so either
  // request for 10 fits but both do not; which one wins is open, hence the sum of both balances:
  // 200 - 10.
  EXPECT_NE(answers[0].error == "0", answers[1].error == "0") << answers[0].msg << " / " << answers[1].msg;
  EXPECT_DOUBLE_EQ(book().cash(kJoiner) + book().cash(kStranger), 190);
  EXPECT_EQ(detail(project, kJoiner)["ProjectInfo"]["BuyedAmount"].intValue(), 15);
}

// 5 subscribed, 4 joined and 2 guaranteed make 11 of 20. The first note does match the draw, yet
// no prize is paid: both users end at their opening 100, with the subscription, the pledge and the
// join returned.
TEST_F(LotteryPlans, APlanNotFullAfterItsGuaranteeIsCancelledAndPaidBack) {
  const std::string project =
      std::to_string(launch(fnd::Value::dictionary({{"aInitFillAmount", 2}})).data["projectid"].intValue());
  ASSERT_EQ(join(kJoiner, 4, project).error, "0");
  drawn();
  book().settle();
  EXPECT_DOUBLE_EQ(book().cash(kOrganiser), 100);
  EXPECT_DOUBLE_EQ(book().cash(kJoiner), 100);
  EXPECT_EQ(detail(project, kJoiner)["ProjectInfo"]["ProjectStatusId"].intValue(), 4);
}

// Access 1 shows the numbers to a stranger, 2 hides them from one but not from the organiser, 3
// opens them to a stranger after the close, and 4 shows them to a joiner. In these cases the
// refusal code is the access type less one.
TEST_F(LotteryPlans, NumbersShowAsThePlansVisibilityAllows) {
  struct Case {
    int64_t access;
    bool afterClose;
    const char* viewer;
    bool visible;
    int64_t refuse;
  } cases[] = {
      {1, false, kStranger, true, 0},  {2, false, kStranger, false, 1}, {2, false, kOrganiser, true, 0},
      {3, false, kStranger, false, 2}, {3, true, kStranger, true, 0},   {4, false, kStranger, false, 3},
      {4, false, kJoiner, true, 0},
  };
  // Each launch takes 20 of the organiser's 100, the pledge of 15 making the plan full whoever
  // joins. The fifth case spends the last of it, and its settling brings in the prizes that pay
  // for the two after it, so the order and number of cases matter.
  for (const auto& c : cases) {
    serverNow = kJan1Noon;
    const std::string project =
        std::to_string(launch(fnd::Value::dictionary({{"projectAccessTypeId", c.access}, {"aInitFillAmount", 15}}))
                           .data["projectid"].intValue());
    ASSERT_EQ(join(kJoiner, 1, project).error, "0");
    if (c.afterClose) {
      drawn();
      book().settle();
    }
    const fnd::Value bet = detail(project, c.viewer)["BetDescription"];
    EXPECT_EQ(bet["IsCanVisit"].intValue() != 0, c.visible) << c.access << " " << c.viewer;
    EXPECT_EQ(bet["RefuseCode"].intValue(), c.refuse) << c.access << " " << c.viewer;
    EXPECT_EQ(bet["Numbers"].count(), c.visible ? 1u : 0u);
    if (c.visible) {
      EXPECT_EQ(bet["Numbers"][int64_t{0}]["BetTypeId"].intValue(), 1);
      EXPECT_EQ(bet["Numbers"][int64_t{0}]["Nums"].count(), 2u);
    }
  }
}

// A pools plan lists the matches it bet on with the issue's teams, each option of a match with
// the odds the list offered and whether it was chosen and won, the winning mark and the score
// once the issue is drawn; a football plan keeps its bets' own option lines.
TEST_F(LotteryPlans, APoolsPlanShowsItsMatchesOptionsAndTheDrawsMarks) {
  namespace LSD = LotteryServer_detail;
  // Taken once at noon and used in both passes, so that moving the clock past the draw does not
  // move on to another issue.
  const int64_t n = LSD::poolOnSale(serverNow);
  struct Case {
    uint32_t game;
    size_t listed;
  } cases[] = {{101, 14}, {102, 10}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.game);
    serverNow = kJan1Noon;
    // Pools 14 picks "3 1" in the first match and one option in the others; pick-9 leaves out
    // four matches and makes its second a banker.
    fnd::Value bets = fnd::Value::array();
    // Apart from the first match, indexes 3, 6, 9 and 12 pick "3" and the others "0". In pick-9,
    // indexes 10 to 13 stay empty and are expected to be missing from the plan's list, leaving 10
    // matches.
    for (int i = 0; i < 14; ++i) {
      fnd::Value options = i == 0 ? fnd::Value::array({"3", "1"}) : fnd::Value::array({i % 3 ? "0" : "3"});
      if (c.game == 102 && i >= 10) options = fnd::Value::array();
      bets.append(fnd::Value::dictionary({{"BetOption", options}, {"isDan", c.game == 102 && i == 1}}));
    }
    const std::string description = fnd::json::write(
        fnd::Value::dictionary({{"type", c.game == 101 ? "Zc14Fushi" : "Zc9Fushi"}, {"Bet", bets}}));
    const std::string project =
        std::to_string(book().seedPlan(kOrganiser, c.game, LSD::poolIssueName(n), 20, 20, 0, 0, description));
    // The same plan is read twice with only the clock changed and no settle() between, so the
    // marks and scores have to follow from the time of the draw.
    for (const bool drawn : {false, true}) {
      SCOPED_TRACE(drawn ? "drawn" : "on sale");
      serverNow = drawn ? LSD::poolDrawTime(n) + 60 : kJan1Noon;
      const fnd::Value matches = detail(project, kOrganiser)["BetDescription"]["MatchBet"];
      ASSERT_EQ(matches.count(), c.listed);
      const std::vector<std::string> marks = LSD::poolMarksOf(c.game, n);
      for (int64_t i = 0; i < static_cast<int64_t>(c.listed); ++i) {
        const fnd::Value m = matches[i];
        const fnd::Value played = LSD::poolMatchOf(c.game, n, static_cast<int>(i));
        EXPECT_EQ(m["OrderNumber"].str(), std::to_string(i + 1));
        EXPECT_EQ(m["HomeTeamName"].str(), played["HomeTeamName"].str());
        EXPECT_EQ(m["HomeScore"].intValue(), drawn ? played["HomeScore"].intValue() : 0);
        EXPECT_EQ(m["AwayScore"].intValue(), drawn ? played["AwayScore"].intValue() : 0);
        EXPECT_EQ(m["IsDan"].intValue(), c.game == 102 && i == 1 ? 1 : 0);
        ASSERT_EQ(m["Options"].count(), 1u);
        const fnd::Value o = m["Options"][int64_t{0}];
        EXPECT_EQ(o["GameTypeId"].str(), std::to_string(c.game));
        EXPECT_EQ(o["Result"].str(), drawn ? marks[static_cast<size_t>(i)] : "");
        const auto odds = LSD::poolOdds(c.game, n, static_cast<int>(i));
        const char* codes[] = {"3", "1", "0"};
        std::string expected;
        for (size_t k = 0; k < 3; ++k) {
          // Repeats the picks made above by option index, 0 for "3", 1 for "1" and 2 for "0". The
          // first match has k 0 and 1 chosen, the second only k 2, the fourth only k 0.
          const bool chosen = i == 0 ? k < 2 : (i % 3 ? k == 2 : k == 0);
          char part[48];
          // One entry holds the option's name, its odds to two decimals, then the chosen and the
          // won flags. The two are independent: an option can win unchosen, and before the draw
          // the won flag is 0 throughout.
          std::snprintf(part, sizeof part, "%s,%.2f,%d,%d;", k == 0 ? "胜" : k == 1 ? "平" : "负", odds[k], chosen ? 1 : 0,
                        drawn && marks[static_cast<size_t>(i)] == codes[k] ? 1 : 0);
          expected += part;
        }
        EXPECT_EQ(o["OptionStr"].str(), expected) << i;
      }
    }
  }
  // The last pass left the clock after the pools draw, while the football plan has to be launched
  // at noon, before its matches close.
  serverNow = kJan1Noon;
  const auto launched = launchFootball(fnd::Value::dictionary());
  ASSERT_EQ(launched.error, "0") << launched.msg;
  const std::string football = std::to_string(launched.data["projectid"].intValue());
  const fnd::Value first = detail(football, kOrganiser)["BetDescription"]["MatchBet"][int64_t{0}];
  EXPECT_EQ(first["OrderNumber"].str(), "202501013");
  ASSERT_EQ(first["Options"].count(), 3u);
  EXPECT_EQ(first["Options"][int64_t{0}]["OptionStr"].str(), "3");
}

// The hall's list: a game or a group of games, sorted by the column asked in either direction
// (ties newest first), in pages.
TEST_F(LotteryPlans, TheListFiltersSortsAndPages) {
  // The figures are picked to give each sort column its own order. Completion runs 50, 10, 90, 25,
  // 10 and 10 %, and two plans have no followers, so ties occur in both of those columns.
  struct Seed {
    uint32_t game;
    uint64_t total, subscribed;
    uint32_t followers;
  } seeds[] = {{2, 100, 50, 3}, {121, 200, 20, 9}, {131, 60, 54, 1}, {111, 40, 10, 0}, {2, 300, 30, 5}, {7, 10, 1, 0}};
  std::vector<std::string> ids;
  for (const auto& s : seeds)
    ids.push_back(std::to_string(book().seedPlan(kOrganiser, s.game, "", s.total, s.subscribed, 0, s.followers)));
  // Returns the ids of one page with the reported total, which counts all the plans that match and
  // not just those on the page.
  auto listed = [&](int64_t type, fnd::Value column, fnd::Value direction, int64_t page = 1, int64_t size = 20) {
    const auto a = book().planList(fnd::Value::dictionary({{"type", type}, {"pageNumber", page}, {"pageSize", size},
                                                           {"sortColumn", column}, {"sortType", direction}}));
    std::vector<std::string> out;
    for (const auto& p : a.data["projects"].items()) out.push_back(p["ProjectId"].str());
    return std::make_pair(out, a.data["total"].intValue());
  };
  using V = std::vector<std::string>;
  // The type is a game or group number times 1000 plus 100: 2100 is game 2, 120100 the group
  // holding game 121, and plain 100 all games. Column 1 sorts by completion, 3 by total and 4 by
  // followers; direction 1 is descending. The three plans at 10 % are expected oldest first in the
  // descending completion row, the two without followers newest first in the ascending one.
  struct Case {
    const char* what;
    int64_t type;
    fnd::Value column, direction;
    V expected;
  } cases[] = {
      {"all, newest first", 100, fnd::Value(), fnd::Value(), {ids[5], ids[4], ids[3], ids[2], ids[1], ids[0]}},
      {"one game", 2100, 1, 1, {ids[0], ids[4]}},
      {"one game ascending", 2100, 1, 0, {ids[4], ids[0]}},
      {"football group", 120100, 3, 1, {ids[1]}},
      {"single-match group", 110100, 1, 1, {ids[3]}},
      {"basketball group", 130100, 1, 1, {ids[2]}},
      {"a number game alone", 7100, 1, 1, {ids[5]}},
      {"by total, largest first", 100, 3, 1, {ids[4], ids[1], ids[0], ids[2], ids[3], ids[5]}},
      {"by followers, fewest first (ties newest)", 100, 4, 0, {ids[5], ids[3], ids[2], ids[0], ids[4], ids[1]}},
      {"by completion", 100, 1, 1, {ids[2], ids[0], ids[3], ids[1], ids[4], ids[5]}},
  };
  for (const auto& c : cases) {
    const auto [got, total] = listed(c.type, c.column, c.direction);
    EXPECT_EQ(got, c.expected) << c.what;
    EXPECT_EQ(total, static_cast<int64_t>(c.expected.size())) << c.what;
  }
  // By total the order is 300, 200, 100, 60, then 40 and 10, so a second page of four holds the
  // last two while the total stays 6.
  const auto [second, total] = listed(100, 3, 1, 2, 4);
  EXPECT_EQ(second, (V{ids[3], ids[5]})) << "page 2 of 4 a page holds the rest";
  EXPECT_EQ(total, 6);
  EXPECT_TRUE(listed(100, 3, 1, 3, 4).first.empty()) << "past the end";
}

// 208/103: plans by the organiser's name, paged like the list; an empty condition finds nothing.
TEST_F(LotteryPlans, SearchFindsPlansByTheOrganisersName) {
  // Three plans under one name and one under another, so a result shows both that the name was
  // matched and that the other organiser's plans were left out.
  for (int i = 0; i < 3; ++i) book().seedPlan(kOrganiser, 2, "", 50, 5, 0, 0);
  book().seedPlan(kJoiner, 2, "", 50, 5, 0, 0);
  auto search = [&](const char* condition, int64_t page, int64_t size) {
    return book().planSearch(fnd::Value::dictionary({{"type", 103}, {"searchType", "0"}, {"condition", condition},
                                                     {"pageNumber", page}, {"pageSize", size}}));
  };
  // A condition may be just the beginning of a name: "organ" finds the organiser's three. With two
  // to a page, page 2 lists one of them and still reports 3.
  struct Case {
    const char* condition;
    int64_t page, size;
    size_t listed;
    int64_t total;
  } cases[] = {{"organ", 1, 20, 3, 3}, {"organiser", 2, 2, 1, 3}, {"join", 1, 20, 1, 1}, {"", 1, 20, 0, 0}, {"无人", 1, 20, 0, 0}};
  for (const auto& c : cases) {
    const auto answer = search(c.condition, c.page, c.size);
    EXPECT_EQ(answer.type, 103u);
    EXPECT_EQ(answer.data["projects"].count(), c.listed) << c.condition;
    EXPECT_EQ(answer.data["total"].intValue(), c.total) << c.condition;
  }
}

}  // namespace LotteryServerPlans_test
}  // namespace quillon::peers
