// The lottery server's star projects: purchases priced by the server's own record (an amount that
// is not the price times the multiple is refused, whatever the client says), one purchase per
// token, pre-buys bounded by what the project still takes, prizes paid once the matches are in,
// the follow switches read back by the push settings, and the project to bet.
#include <gtest/gtest.h>

#include "LotteryServer.h"
#include "LotteryServerAccount.h"
#include "MarketServer.h"
#include "SubInterfacePeer.h"
#include "SubInterfacePeerJson.h"

namespace quillon::peers {
namespace LotteryServerStars_test {

constexpr int64_t kNoon = 1735689600 + 3 * 86400 + 12 * 3600;  // 2025-01-04 12:00 UTC
constexpr char kUser[] = "8101";

class LotteryStars : public ::testing::Test {
 protected:
  void SetUp() override {
    lottery.install(json);
    lottery.accounts().openAccount(kUser, "star-buyer", 1000, 0);
  }
  fnd::Value ask(int service, fnd::Value data) {
    return json.itemHandler(3004, static_cast<uint32_t>(service), 0)(
        fnd::Value::dictionary({{"service", std::to_string(service)}, {"channelNum", "1"}}), data);
  }
  fnd::Value token() {
    return lottery.accounts().answer207(kUser, fnd::Value::dictionary({{"type", "114"}})).data["buytoken"];
  }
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
  fnd::Value team(int64_t id) {
    for (const auto& t : ask(208, fnd::Value::dictionary({{"type", 151}}))["data"].items())
      if (t["TeamId"].intValue() == id) return t;
    return fnd::Value();
  }
  static std::string error(const fnd::Value& item) { return item["header"]["error"].stringValue(); }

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
  double cash = 1000;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const fnd::Value answer = buy(c.project, c.amount, c.multiple);
    EXPECT_EQ(error(answer), c.error) << answer["header"]["msg"].stringValue();
    if (std::string(c.error) == "0") cash -= c.project == 1101 ? 10 : 16;
    EXPECT_DOUBLE_EQ(lottery.accounts().cash(kUser), cash) << "a refused purchase takes nothing";
  }
  EXPECT_EQ(lottery.starPurchases().size(), 2u);
  const fnd::Value sold = team(11)["SoldProjects"][int64_t{0}];
  EXPECT_EQ(sold["BuyedAmt"].intValue(), 610) << "what it sold shows on the project";
  EXPECT_EQ(sold["Count"].intValue(), 6);
}

TEST_F(LotteryStars, OneTokenPaysOnePurchaseAndAClosedProjectSellsNothing) {
  const fnd::Value once = token();
  EXPECT_EQ(error(buy(1101, int64_t{2}, int64_t{1}, once)), "0");
  EXPECT_EQ(error(buy(1101, int64_t{2}, int64_t{1}, once)), "2") << "the token is used up";
  EXPECT_EQ(error(buy(1101, int64_t{4000}, int64_t{2000})), "1") << "more than the cash";
  EXPECT_DOUBLE_EQ(lottery.accounts().cash(kUser), 998);
  serverNow = kNoon + 8 * 3600;  // 20:00, past the first project's close at 19:30
  EXPECT_EQ(error(buy(1101, int64_t{2}, int64_t{1})), "0") << "the next 19:30 is the project's new close";
}

TEST_F(LotteryStars, PreBuysAreWholeYuanWithinWhatTheProjectStillTakes) {
  lottery.accounts().openAccount(kUser, "star-buyer", 10000, 0);
  EXPECT_EQ(error(preBuy(int64_t{50})), "0");
  EXPECT_EQ(error(preBuy("0")), "3");
  EXPECT_EQ(error(preBuy(int64_t{4951})), "3");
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
  serverNow = kNoon + 7 * 3600 + 1800 + 2 * 3600 - 1;  // a second before the matches are in
  EXPECT_DOUBLE_EQ(lottery.accounts().cash(kUser), 72);
  EXPECT_FALSE(lottery.starPurchases()[0]["settled"].boolValue());
  serverNow += 1;
  const auto settled = lottery.starPurchases();
  EXPECT_TRUE(settled[0]["settled"].boolValue());
  EXPECT_DOUBLE_EQ(lottery.accounts().cash(kUser), 72 + 27) << "20 yuan at 35 %, rounded down";
  EXPECT_FALSE(settled[1]["settled"].boolValue()) << "the second project closes a day later";
  lottery.starPurchases();
  EXPECT_DOUBLE_EQ(lottery.accounts().cash(kUser), 99) << "paid once";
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
  EXPECT_EQ(lottery.starFollowChanges(), 3);
  EXPECT_EQ(error(ask(207, fnd::Value::dictionary({{"type", "111"}, {"remind_star_team_11", "1"}}))), "1")
      << "no account";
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
  EXPECT_EQ(error(ask(200, fnd::Value::dictionary({{"type", 134}, {"projectid", 1250}}))), "1");
}

}  // namespace LotteryServerStars_test
}  // namespace quillon::peers
