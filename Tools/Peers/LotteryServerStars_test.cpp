// The lottery server's star projects: purchases priced by the server's own record (an amount that
// is not the price times the multiple is refused, whatever the client says), one purchase per
// token, pre-buys bounded by what the project still takes (also when they come at once), results
// drawn for each close and paid once the matches are in, the follow switches read back by the
// push settings, and the project to bet.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <thread>
#include <vector>

#include "LotteryServer.h"
#include "LotteryServerAccount.h"
#include "MarketServer.h"
#include "SubInterfacePeer.h"
#include "SubInterfacePeerJson.h"

namespace quillon::peers {
namespace LotteryServerStars_test {

// Drives the star-project requests of a LotteryServer through the JSON item handlers it installs,
// then checks the answers against the server's own cash and purchase records. The fixture's
// helpers build the request items and send them as one connection, whose login the tests can
// switch. Time is a plain number the server reads through a callback, so a test reaches a close or
// a settlement by assigning it. The test with simultaneous buyers builds its own servers instead,
// a new one each round, and compares the totals after its threads have joined.
constexpr int64_t kNoon = 1735689600 + 3 * 86400 + 12 * 3600;  // 2025-01-04 12:00 UTC
constexpr char kUser[] = "8101";

class LotteryStars : public ::testing::Test {
 protected:
  // Installing comes first so that the handlers exist before a test asks for one. The 1000 yuan is
  // a default: tests that need another balance open the same account again, which replaces the
  // cash rather than adding to it.
  void SetUp() override {
    lottery.install(json);
    lottery.accounts().openAccount(kUser, "star-buyer", 1000, 0);
    // The callback ignores which connection is asking and reads the member at call time, so
    // assigning `loggedIn` in the middle of a test changes who the next request comes from.
    lottery.setLogins([this](uint64_t) { return loggedIn; });
  }
  // Asked on one market connection, where `loggedIn` is the lottery user logged in.
  fnd::Value ask(int service, fnd::Value data) {
    return json.connectionItemHandler(3004, static_cast<uint32_t>(service), 0)(
        fnd::Value::dictionary({{"service", std::to_string(service)}, {"channelNum", "1"}}), data, 1);
  }
  std::string loggedIn = kUser;
  // Taken straight from the account book rather than through the item handler, so the result does
  // not depend on `loggedIn`.
  fnd::Value token() {
    return lottery.accounts().answer207(kUser, fnd::Value::dictionary({{"type", "114"}})).data["buytoken"];
  }
  // Each call fetches a fresh token unless one is passed in, so a refusal in a test is not caused
  // by a spent token. Pass a token to test its reuse. Amount and multiple are left as Values
  // because requests carry them as integers or as text.
  fnd::Value buy(int64_t project, fnd::Value amount, fnd::Value multiple, fnd::Value buyToken = fnd::Value()) {
    return ask(208, fnd::Value::dictionary({{"type", "142"}, {"userId", kUser},
                                            {"buytoken", buyToken.isNil() ? token() : buyToken},
                                            {"projectId", std::to_string(project)}, {"amount", amount},
                                            {"BuyMethodId", 54}, {"Multiple", multiple}}));
  }
  fnd::Value preBuy(fnd::Value amount) {
    return ask(208, fnd::Value::dictionary({{"type", "115"}, {"userid", kUser}, {"buytoken", token()},
                                            {"projectid", "1250"}, {"jointype", 1}, {"amount", amount}}));
  }
  // Asks for the whole team list again on each call, so the result reflects purchases made just
  // before. An id that is not listed gives a nil Value.
  fnd::Value team(int64_t id) {
    for (const auto& t : ask(208, fnd::Value::dictionary({{"type", 151}}))["data"].items())
      if (t["TeamId"].intValue() == id) return t;
    return fnd::Value();
  }
  static std::string error(const fnd::Value& item) { return item["header"]["error"].stringValue(); }

  // Declaration order matters here: the clock is initialised before the server whose callback
  // reads it, and `market`, `peer` and `json` each come before the member built on them.
  // Destruction runs backwards, so `json`, which holds the server's handlers, goes before
  // `lottery`.
  int64_t serverNow = kNoon;
  LotteryServer lottery{LotteryServer::Options{[this] { return serverNow; }, "20261228"}};
  MarketServer market;
  SubInterfacePeer peer{market};
  SubInterfacePeerJson json{peer};
};

TEST_F(LotteryStars, TheTeamsShowEachPlanStateWithTheirRecordAndPercentRange) {
  const fnd::Value selling = team(11), announcing = team(12), none = team(13);
  EXPECT_EQ(selling["StatusId"].intValue(), 2);
  EXPECT_EQ(selling["TeamRate"].str(), "10,6");
  EXPECT_EQ(selling["SoldProjects"].count(), 2u);
  // The same 20 to 35 percent bounds the prizes that the settlement tests below accept.
  EXPECT_DOUBLE_EQ(selling["SoldProjects"][int64_t{0}]["MinPer"].doubleValue(), 20);
  EXPECT_DOUBLE_EQ(selling["SoldProjects"][int64_t{0}]["MaxPer"].doubleValue(), 35);
  EXPECT_EQ(announcing["StatusId"].intValue(), 1);
  EXPECT_TRUE(announcing["PresellProject"].isDictionary());
  EXPECT_EQ(none["StatusId"].intValue(), 0);
}

TEST_F(LotteryStars, APurchaseCostsThePriceTimesTheMultipleByTheServersRecord) {
  struct Case {
    const char* what;
    int64_t project;
    fnd::Value amount, multiple;
    // The expected "error" text: "0" for a sale, "3" for an amount, multiple or project that is
    // refused before any money moves.
    const char* error;
  } cases[] = {
      {"five multiples of 2 yuan", 1101, int64_t{10}, int64_t{5}, "0"},
      {"the \"%f\" form of the amount", 1102, "16.000000", "2", "0"},
      {"an amount below the price", 1101, int64_t{2}, int64_t{5}, "3"},
      {"an amount above the price", 1101, int64_t{100}, int64_t{5}, "3"},
      {"a fraction of a yuan", 1101, "10.5", int64_t{5}, "3"},
      {"no multiple", 1101, int64_t{0}, int64_t{0}, "3"},
      {"past the most multiple", 1101, int64_t{200002}, int64_t{100001}, "3"},
      {"a project of the announcing team", 1250, int64_t{2}, int64_t{1}, "3"},
      {"an unknown project", 4242, int64_t{2}, int64_t{1}, "3"},
  };
  // A running balance rather than a figure per case: 1000, then 990 after the first sale and 974
  // after the second, where it must stay through the refusals that follow.
  double cash = 1000;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const fnd::Value answer = buy(c.project, c.amount, c.multiple);
    EXPECT_EQ(error(answer), c.error) << answer["header"]["msg"].stringValue();
    // Works because each project has a single accepted row: 5 × 2 yuan for 1101 and 2 × 8 yuan for
    // 1102. Another accepted row with a different multiple would need its own cost.
    if (std::string(c.error) == "0") cash -= c.project == 1101 ? 10 : 16;
    EXPECT_DOUBLE_EQ(lottery.accounts().cash(kUser), cash) << "a refused purchase takes nothing";
  }
  EXPECT_EQ(lottery.starPurchases().size(), 2u);
  const fnd::Value sold = team(11)["SoldProjects"][int64_t{0}];
  // Includes the one accepted 10 yuan purchase of 1101. The 16 yuan went to 1102, and the refused
  // rows must not show here.
  EXPECT_EQ(sold["BuyedAmt"].intValue(), 610) << "what it sold shows on the project";
  EXPECT_EQ(sold["Count"].intValue(), 6);
}

TEST_F(LotteryStars, OneTokenPaysOnePurchaseAndAClosedProjectSellsNothing) {
  const fnd::Value once = token();
  EXPECT_EQ(error(buy(1101, int64_t{2}, int64_t{1}, once)), "0");
  EXPECT_EQ(error(buy(1101, int64_t{2}, int64_t{1}, once)), "2") << "the token is used up";
  // 4000 is exactly 2000 × 2 yuan, so the price check passes and the 998 yuan left is what refuses
  // it.
  EXPECT_EQ(error(buy(1101, int64_t{4000}, int64_t{2000})), "1") << "more than the cash";
  EXPECT_DOUBLE_EQ(lottery.accounts().cash(kUser), 998);
  serverNow = kNoon + 8 * 3600;  // 20:00, past the first project's close at 19:30
  EXPECT_EQ(error(buy(1101, int64_t{2}, int64_t{1})), "0") << "the next 19:30 is the project's new close";
}

TEST_F(LotteryStars, PreBuysAreWholeYuanWithinWhatTheProjectStillTakes) {
  // Raised from 1000 so that the project's remaining room, not the buyer's cash, is the limit
  // being tested.
  lottery.accounts().openAccount(kUser, "star-buyer", 10000, 0);
  EXPECT_EQ(error(preBuy(int64_t{50})), "0");
  EXPECT_EQ(error(preBuy("0")), "3");
  EXPECT_EQ(error(preBuy(int64_t{4951})), "3");
  // Asked a second time to read the message. It still names 4950, which is 5000 less the 50
  // already sold, so the refusal before it reserved nothing.
  const fnd::Value refused = preBuy(int64_t{4951});
  EXPECT_EQ(refused["header"]["msg"].str(), "最大购买4950元");
  EXPECT_EQ(error(preBuy(int64_t{4950})), "0") << "all that is left";
  EXPECT_DOUBLE_EQ(lottery.accounts().cash(kUser), 10000 - 5000);
  EXPECT_EQ(team(12)["PresellProject"]["BuyedAmt"].intValue(), 5000);
}

TEST_F(LotteryStars, PurchasesSettleOnTheClockOnceTheMatchesAreIn) {
  lottery.accounts().openAccount(kUser, "star-buyer", 100, 0);
  ASSERT_EQ(error(buy(1101, int64_t{20}, int64_t{10})), "0");
  ASSERT_EQ(error(buy(1102, int64_t{8}, int64_t{1})), "0");
  // 19:30 is the close and the matches are in two hours later, so this is 21:29:59. The cash of 72
  // is 100 less the 20 and 8 yuan stakes.
  serverNow = kNoon + 7 * 3600 + 1800 + 2 * 3600 - 1;  // a second before the matches are in
  EXPECT_DOUBLE_EQ(lottery.accounts().cash(kUser), 72);
  EXPECT_FALSE(lottery.starPurchases()[0]["settled"].boolValue());
  EXPECT_TRUE(lottery.starPurchases()[0]["prize"].isAbsent()) << "no result before the matches are in";
  serverNow += 1;
  const auto settled = lottery.starPurchases();
  EXPECT_TRUE(settled[0]["settled"].boolValue());
  const double prize = settled[0]["prize"].doubleValue();
  // A hit returns stake and profit together: 20 × 1.20 = 24 up to 20 × 1.35 = 27.
  EXPECT_TRUE(prize == 0 || (prize >= 24 && prize <= 27)) << prize << ": a miss, or 20 yuan at 20 to 35 %";
  EXPECT_DOUBLE_EQ(lottery.accounts().cash(kUser), 72 + prize);
  EXPECT_FALSE(settled[1]["settled"].boolValue()) << "the second project closes a day later";
  // Reading the purchases again after they have settled must not credit the prize a second time.
  lottery.starPurchases();
  EXPECT_DOUBLE_EQ(lottery.accounts().cash(kUser), 72 + prize) << "paid once";
}

// Each day's project has a result of its own, the same for every purchase of it: a miss, or a hit
// whose profit is a whole percent within the expected range.
TEST_F(LotteryStars, EachClosesResultIsItsOwnAndTheSameForAllItsBuyers) {
  constexpr int kDays = 30;
  // Thirty days at 110 yuan cost 3300 even if every close is a miss; the default 1000 could run
  // out on the tenth day.
  lottery.accounts().openAccount(kUser, "star-buyer", 10000, 0);
  for (int day = 0; day < kDays; ++day) {
    serverNow = kNoon + day * 86400;
    ASSERT_EQ(error(buy(1101, int64_t{100}, int64_t{50})), "0");
    serverNow += 7 * 3600 + 1799;  // the last second before the close at 19:30
    ASSERT_EQ(error(buy(1101, int64_t{10}, int64_t{5})), "0");
  }
  // The last purchases are of day 29, so noon of day 31 is past the time their matches are in, and
  // every purchase must be settled.
  serverNow = kNoon + (kDays + 1) * 86400;
  const auto purchases = lottery.starPurchases();
  ASSERT_EQ(purchases.size(), 2u * kDays);
  std::set<int64_t> profits;
  int misses = 0;
  for (int day = 0; day < kDays; ++day) {
    // Relies on the list keeping the order of purchase: the 100 yuan stake of a day at 2 × day,
    // its 10 yuan stake right after.
    const fnd::Value& big = purchases[2 * day];
    const fnd::Value& small = purchases[2 * day + 1];
    ASSERT_TRUE(big["settled"].boolValue() && small["settled"].boolValue());
    // With a stake of 100 the profit in yuan is also the percent: a prize of 127 gives 27, and a
    // miss pays 0 and gives -100.
    const int64_t profit = static_cast<int64_t>(big["prize"].doubleValue()) - 100;
    if (profit == -100) {
      ++misses;
      EXPECT_EQ(small["prize"].doubleValue(), 0) << "day " << day;
      continue;
    }
    EXPECT_GE(profit, 20) << "day " << day;
    EXPECT_LE(profit, 35) << "day " << day;
    // The division is between integers, so the expected prize is in whole yuan, rounded down: 27
    // percent on 10 yuan is 1270 / 100 = 12.
    EXPECT_EQ(small["prize"].doubleValue(), (1000 + 10 * profit) / 100) << "day " << day << ": the same result";
    profits.insert(profit);
  }
  EXPECT_GT(misses, 0) << "a project can lose";
  EXPECT_GT(profits.size(), 1u) << "the profit is not fixed";
}

// Buyers after the last yuan of an announced project at once: it is sold once, and only those
// who got some pay.
TEST_F(LotteryStars, PreBuysAtOnceNeverSellMoreThanTheProjectTakes) {
  constexpr int kBuyers = 6;
  struct Server {
    // The handlers are installed in the constructor's body because `json` is declared after
    // `lottery` and exists only once all members are built.
    explicit Server(std::function<int64_t()> now) : lottery{LotteryServer::Options{std::move(now), "20261228"}} {
      lottery.install(json);
    }
    LotteryServer lottery;
    MarketServer market;
    SubInterfacePeer peer{market};
    SubInterfacePeerJson json{peer};
  };
  // A round fills the project, so each starts with a new server. Repeating gives the threads many
  // chances to interleave differently.
  for (int round = 0; round < 30; ++round) {
    Server server([this] { return serverNow; });
    LotteryServer& fresh = server.lottery;
    SubInterfacePeerJson& freshJson = server.json;
    std::vector<fnd::Value> tokens;
    for (int i = 0; i < kBuyers; ++i) {
      const std::string user = "83" + std::to_string(i);
      fresh.accounts().openAccount(user, user, 10000, 0);
      // Every buyer's token is drawn before the threads start, so the buyers compete for the
      // project's room and not for a token; the threads then only read this vector.
      tokens.push_back(fresh.accounts().answer207(user, fnd::Value::dictionary({{"type", "114"}})).data["buytoken"]);
    }
    auto preBuyAs = [&](int i, int64_t amount) {
      return freshJson.itemHandler(3004, 208, 0)(
          fnd::Value::dictionary({{"service", "208"}, {"channelNum", "1"}}),
          fnd::Value::dictionary({{"type", "115"}, {"userid", "83" + std::to_string(i)}, {"buytoken", tokens[static_cast<size_t>(i)]},
                                  {"projectid", "1250"}, {"jointype", 1}, {"amount", amount}}));
    };
    // Leaves room for 100 of the 5000 yuan, which exactly one of the five buyers below can take.
    ASSERT_EQ(error(preBuyAs(0, 4900)), "0");
    std::vector<std::thread> buyers;
    // `i` is captured by value because the loop goes on changing it while the threads run. The
    // answers are dropped; the sums below judge the outcome whichever buyer wins.
    for (int i = 1; i < kBuyers; ++i) buyers.emplace_back([&, i] { preBuyAs(i, 100); });
    for (auto& b : buyers) b.join();
    double paid = 0;
    // Summing over all buyers catches one who paid without getting a share, as well as a share
    // that nobody paid for.
    for (int i = 0; i < kBuyers; ++i) paid += 10000 - fresh.accounts().cash("83" + std::to_string(i));
    int64_t sold = 0;
    for (const auto& p : fresh.starPurchases()) sold += p["amount"].intValue();
    EXPECT_EQ(sold, 5000) << "round " << round;
    EXPECT_DOUBLE_EQ(paid, 5000) << "round " << round;
  }
}

TEST_F(LotteryStars, FollowSwitchesAreKeptAndReadBackByThePushSettings) {
  auto follow = [&](const char* team, const char* on) {
    return ask(207, fnd::Value::dictionary({{"type", "111"}, {"chengcai_account_id", kUser},
                                            {std::string("remind_star_team_") + team, on}}));
  };
  EXPECT_EQ(error(follow("11", "1")), "0");
  EXPECT_EQ(error(follow("12", "1")), "0");
  EXPECT_EQ(error(follow("12", "0")), "0");
  EXPECT_EQ(error(follow("99", "1")), "1") << "no such team";
  const fnd::Value settings =
      ask(207, fnd::Value::dictionary({{"type", "139"}, {"chengcai_account_id", kUser}}))["data"]["remind_star_team"];
  EXPECT_EQ(settings["11"].intValue(), 1);
  EXPECT_EQ(settings["12"].intValue(), 0);
  EXPECT_TRUE(settings["99"].isAbsent());
  // Counts the accepted switches, turning one off included: 11 on, 12 on, 12 off. The refused team
  // 99 adds nothing.
  EXPECT_EQ(lottery.starFollowChanges(), 3);
  EXPECT_EQ(error(ask(207, fnd::Value::dictionary({{"type", "111"}, {"remind_star_team_11", "1"}}))), "1")
      << "no account";
  // Someone else logged in on the connection follows nothing for the account the item names.
  loggedIn = "8102";
  EXPECT_EQ(error(follow("12", "1")), "1");
  // The login is restored before the settings are read, so the answer is the account owner's own
  // view, with team 12 still off.
  loggedIn = kUser;
  EXPECT_EQ(ask(207, fnd::Value::dictionary({{"type", "139"}, {"chengcai_account_id", kUser}}))["data"]["remind_star_team"]["12"].intValue(), 0);
  EXPECT_EQ(lottery.starFollowChanges(), 3);
}

TEST_F(LotteryStars, TheProjectToBetHoldsMatchesOnSaleWithTheirOdds) {
  const fnd::Value plan = ask(200, fnd::Value::dictionary({{"type", 134}, {"projectid", 1101}}));
  ASSERT_EQ(error(plan), "0");
  const fnd::Value matchs = plan["data"]["matchs"];
  ASSERT_EQ(matchs.count(), 2u);
  EXPECT_EQ(matchs[int64_t{0}]["SpfSp"].count(), 3u);
  EXPECT_EQ(matchs[int64_t{0}]["BfSp"].count(), 31u);
  EXPECT_EQ(matchs[int64_t{1}]["BetOption"].count(), 3u);
  EXPECT_EQ(plan["data"]["ggfs"][int64_t{0}].str(), "2-1");
  // Project 1250, which takes pre-buys while it is announced, has no matches to show here yet and
  // is refused.
  EXPECT_EQ(error(ask(200, fnd::Value::dictionary({{"type", 134}, {"projectid", 1250}}))), "1");
}

}  // namespace LotteryServerStars_test
}  // namespace quillon::peers
