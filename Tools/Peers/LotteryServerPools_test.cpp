// The football pools on the lottery server: the analysis of a match on offer, tickets counted by
// the server itself (pools 14 and pick-9 with bankers), and prizes paid from the draw detail's
// tiers once the issue is settled on the server's clock.
#include <gtest/gtest.h>

#include <atomic>

#include "Foundation/Json.h"
#include "LotteryServer.h"
#include "LotteryServerAccount.h"
#include "LotteryServerIssues.h"
#include "MarketServer.h"
#include "SubInterfacePeer.h"
#include "SubInterfacePeerJson.h"

namespace quillon::peers {
namespace LotteryServerPools_test {

namespace LSD = LotteryServer_detail;
constexpr int64_t kMorning = 1798588800 + 8 * 3600;  // 2026-12-30 08:00 UTC, that day's issue on sale

class PoolsServer : public ::testing::Test {
 protected:
  void SetUp() override {
    lottery.install(json);
    lottery.accounts().openAccount("9", "player", 100000, 0);
  }
  fnd::Value ask(uint32_t type, const fnd::Value& data) {
    auto handler = json.itemHandler(3004, 203, 0);
    EXPECT_TRUE(handler);
    if (!handler) return fnd::Value();
    fnd::Value d = data;
    d.set("type", static_cast<int64_t>(type));
    return handler(fnd::Value::dictionary({{"service", "203"}, {"channelNum", "c1"}}), d);
  }
  // A ticket's description: per match its option codes ("" none) and "*" for a banker.
  static fnd::Value description(uint32_t game, const std::vector<std::string>& picks) {
    fnd::Value bets = fnd::Value::array();
    for (const std::string& p : picks) {
      fnd::Value options = fnd::Value::array();
      for (char c : p)
        if (c != '*') options.append(std::string(1, c));
      bets.append(fnd::Value::dictionary({{"Odds", fnd::Value::array({"1.5", "3.2", "4.1"})},
                                          {"BetOption", options},
                                          {"isDan", p.find('*') != std::string::npos}}));
    }
    return fnd::Value::dictionary({{"type", game == 101 ? "Zc14Fushi" : "Zc9Fushi"}, {"Bet", bets}});
  }
  LotteryAccountBook::Answer order(uint32_t game, const std::vector<std::string>& picks, int64_t quantity,
                                   std::string issue = {}) {
    const auto token = lottery.accounts().answer207("9", fnd::Value::dictionary({{"type", "114"}}));
    if (issue.empty()) issue = LSD::poolIssueName(LSD::poolOnSale(now.load()));
    return lottery.accounts().order(
        203, fnd::Value::dictionary({{"type", static_cast<int64_t>(game) * 1000 + 102},
                                     {"gameTypeId", static_cast<int64_t>(game)},
                                     {"lotteryUserId", "9"},
                                     {"buytoken", token.data["buytoken"]},
                                     {"gameId", issue},
                                     {"quantity", quantity},
                                     {"multiple", 1},
                                     {"totalAmount", quantity * 2},
                                     {"betDescription", fnd::json::write(description(game, picks))}}));
  }
  // The issue's results, one mark a match.
  std::vector<std::string> results() const { return LSD::poolMarksOf(101, LSD::poolOnSale(kMorning)); }
  static std::string wrong(const std::string& mark) { return mark == "3" ? "1" : "3"; }

  std::atomic<int64_t> now{kMorning};
  MarketServer market;
  SubInterfacePeer peer{market};
  SubInterfacePeerJson json{peer};
  LotteryServer lottery{LotteryServer::Options{[this] { return now.load(); }, "20261228"}};
};

TEST_F(PoolsServer, AnalysesAnswerTheMatchesOnOfferOnly) {
  const int64_t n = LSD::poolOnSale(kMorning);
  const fnd::Value match = LSD::poolMatchOf(102, n, 3);
  const fnd::Value reply = ask(102101, fnd::Value::dictionary({{"dMatchId", match["DMatchId"]}}));
  EXPECT_EQ(reply["header"]["error"].stringValue(), "0");
  EXPECT_EQ(reply["header"]["type"].intValue(), 102101);
  const fnd::Value detail = reply["data"]["detail"];
  ASSERT_EQ(detail.count(), 3u);
  EXPECT_EQ(detail[0]["Key"].str(), "投注比例");
  EXPECT_EQ(detail[2]["Key"].str(), "最新概率");
  EXPECT_EQ(detail[1]["Value"].count(), 3u);
  EXPECT_EQ(ask(102101, fnd::Value::dictionary({{"dMatchId", "1"}}))["header"]["error"].stringValue(), "1");
}

TEST_F(PoolsServer, TicketsAreCountedByTheServer) {
  std::vector<std::string> all(14, "3");
  std::vector<std::string> two = all;
  two[0] = two[5] = "30";
  std::vector<std::string> nine(14, "");
  for (int i = 0; i < 10; ++i) nine[static_cast<size_t>(i)] = i < 2 ? "3*" : "3";
  std::vector<std::string> thirteen = all;
  thirteen[13] = "";
  std::vector<std::string> twice = all;
  twice[2] = "33";
  std::vector<std::string> bad = all;
  bad[2] = "2";
  struct Case {
    const char* name;
    uint32_t game;
    std::vector<std::string> picks;
    int64_t quantity;
    const char* error;
  } cases[] = {
      {"pools14 singles", 101, all, 1, "0"},
      {"pools14 two doubled", 101, two, 4, "0"},
      {"pools14 count too low", 101, two, 2, "3"},
      {"pools14 a match open", 101, thirteen, 1, "3"},
      {"pools14 an option twice", 101, twice, 1, "3"},
      {"pools14 no such option", 101, bad, 1, "3"},
      {"pools14 a banker", 101, std::vector<std::string>(14, "3*"), 1, "3"},
      {"pick9 ten two bankers", 102, nine, 8, "0"},
      {"pick9 nine bankers", 102, std::vector<std::string>(9, "3*"), 1, "3"},
  };
  for (const Case& c : cases) {
    std::vector<std::string> picks = c.picks;
    picks.resize(14);
    EXPECT_EQ(order(c.game, picks, c.quantity).error, c.error) << c.name;
  }
  // Only the issue on sale.
  EXPECT_EQ(order(101, all, 1, LSD::poolIssueName(LSD::poolOnSale(kMorning) + 1)).error, "3");
}

TEST_F(PoolsServer, PrizesComeFromTheTiersOnceTheIssueIsSettled) {
  const std::vector<std::string> r = results();
  ASSERT_EQ(r.size(), 14u);
  std::vector<std::string> right = r, oneWrong = r, pick9(14, "");
  oneWrong[4] = wrong(r[4]);
  // Pick-9: two right bankers and eight drags, one of them wrong: C(7, 7) = 1 winning nine.
  for (size_t i = 0; i < 10; ++i) pick9[i] = (i == 9 ? wrong(r[i]) : r[i]) + (i < 2 ? "*" : "");
  ASSERT_EQ(order(101, right, 1).error, "0");
  ASSERT_EQ(order(101, oneWrong, 1).error, "0");
  ASSERT_EQ(order(102, pick9, 8).error, "0");
  const double paid = 100000 - 2 - 2 - 16;
  const int64_t n = LSD::poolOnSale(kMorning);
  now = LSD::poolDrawTime(n) + 3600;  // drawn, not settled yet
  lottery.accounts().settle();
  EXPECT_DOUBLE_EQ(lottery.accounts().cash("9"), paid);
  now = LSD::poolDrawTime(n) + 86400;
  lottery.accounts().settle();
  const LSD::PoolTiers tiers = LSD::poolTiers(n);
  EXPECT_DOUBLE_EQ(lottery.accounts().cash("9"), paid + static_cast<double>(tiers.first14 + tiers.second14 + tiers.first9));
  // The draw detail shows the same tiers.
  const fnd::Value detail = ask(101119, fnd::Value::dictionary({{"gameId", LSD::poolIssueName(n)}, {"code", "1"}}));
  EXPECT_EQ(detail["data"]["Game14WinAmt1"].intValue(), tiers.first14);
  EXPECT_EQ(detail["data"]["Game9WinAmt"].intValue(), tiers.first9);
}


namespace LotteryServerPools_filter {

// A pools 14 filter document: per match its codes, and conditions {type, "all|a-b"}.
fnd::Value document(const std::vector<std::string>& picks, const std::vector<std::pair<std::string, std::string>>& items) {
  std::string value;
  for (size_t i = 0; i < picks.size(); ++i) value += (i ? "," : "") + picks[i];
  fnd::Value conditions = fnd::Value::array();
  for (const auto& [type, v] : items)
    conditions.append(fnd::Value::dictionary({{"__type", "FootballCondition:#IFilter.Football.V2"},
                                              {"Type", type},
                                              {"Value", v},
                                              {"IsReserved", true}}));
  const auto group = [](fnd::Value items) {
    return fnd::Value::dictionary(
        {{"__type", "FootballCondition:#IFilter.Football.V2"}, {"IsReserved", true}, {"Items", std::move(items)}});
  };
  return fnd::Value::dictionary({{"BetPass", static_cast<int64_t>(picks.size())},
                                 {"Conditions", group(fnd::Value::array({group(conditions)}))},
                                 {"GameType", "Fields14"},
                                 {"Type", "Dulex"},
                                 {"Value", value}});
}

}  // namespace LotteryServerPools_filter

TEST_F(PoolsServer, AFilteredTicketIsCountedAndPaidByTheKeptResult) {
  namespace F = LotteryServerPools_filter;
  const std::vector<std::string> r = results();
  ASSERT_EQ(r.size(), 14u);
  // Every match its result, two of them doubled with the other of 3 and 1 (so the count of 3
  // moves by one with each): 4 bets; kept, those with as many 3 as the draw.
  std::vector<std::string> picks = r;
  picks[4] = r[4] + wrong(r[4]);
  picks[7] = r[7] + wrong(r[7]);
  int threes = 0;
  for (const auto& m : r) threes += m == "3";
  const std::string exact = "all|" + std::to_string(threes) + "-" + std::to_string(threes);
  const fnd::Value doc = F::document(picks, {{"1000", exact}});
  const fnd::Value reply = ask(132, fnd::Value::dictionary({{"filterCondition", fnd::json::write(doc)}}));
  ASSERT_EQ(reply["header"]["error"].stringValue(), "0");
  // The drawn result, and the bet with both doubled places wrong when one gains a 3 and the other loses one.
  const int64_t kept = 1 + ((r[4] == "3") != (r[7] == "3") ? 1 : 0);
  EXPECT_EQ(reply["data"]["ResultsCount"].intValue(), kept);
  const std::string id = reply["data"]["Id"].str();
  ASSERT_FALSE(id.empty());

  // The files belong to that result and that selection only.
  std::vector<std::string> other = picks;
  other[0] = wrong(r[0]);
  EXPECT_EQ(ask(133, fnd::Value::dictionary({{"filterCondition", fnd::json::write(F::document(other, {}))}, {"resultGuId", id}}))
                ["header"]["error"].stringValue(),
            "1");
  const fnd::Value files =
      ask(133, fnd::Value::dictionary({{"filterCondition", fnd::json::write(doc)}, {"resultGuId", id}}));
  ASSERT_EQ(files["header"]["error"].stringValue(), "0");
  // Values share their dictionaries: each description is made afresh.
  const auto describe = [&files](const fnd::Value& resultFile) {
    return fnd::Value::dictionary({{"__type", "Zc14Filter"},
                                   {"FilterType", "V2"},
                                   {"ResultFileName", resultFile},
                                   {"ConditionFileName", files["data"]["ConditionFileName"]}});
  };
  const fnd::Value description = describe(files["data"]["ResultFileName"]);
  const auto filtered = [&](int64_t quantity, const fnd::Value& d) {
    const auto token = lottery.accounts().answer207("9", fnd::Value::dictionary({{"type", "114"}}));
    return lottery.accounts().order(
        203, fnd::Value::dictionary({{"type", int64_t{101102}},
                                     {"gameTypeId", int64_t{101}},
                                     {"lotteryUserId", "9"},
                                     {"buytoken", token.data["buytoken"]},
                                     {"gameId", LSD::poolIssueName(LSD::poolOnSale(now.load()))},
                                     {"quantity", quantity},
                                     {"multiple", 1},
                                     {"totalAmount", quantity * 2},
                                     {"betDescription", fnd::json::write(d)}}));
  };
  EXPECT_NE(filtered(4, description).error, "0") << "the bets before filtering are not the ticket";
  EXPECT_NE(filtered(kept, describe("ZF1-99_result.txt")).error, "0");
  ASSERT_EQ(filtered(kept, description).error, "0");

  // Settled: the first prize (the drawn result was kept); every one-wrong bet was filtered out.
  const int64_t n = LSD::poolOnSale(kMorning);
  now = LSD::poolDrawTime(n) + 86400;
  lottery.accounts().settle();
  EXPECT_DOUBLE_EQ(lottery.accounts().cash("9"),
                   100000 - static_cast<double>(kept) * 2 + static_cast<double>(LSD::poolTiers(n).first14));
}

// A clock in 2024 (2024-03-13 02:15 UTC) still finds drawn pools issues: the newest first in the
// result list, named by the issue alone, and its detail.
TEST_F(PoolsServer, DrawsReachBackBefore2025) {
  now = 1710296100;
  const fnd::Value list = ask(101118, fnd::Value::dictionary({{"pageNumber", "1"}, {"pageSize", "20"}}));
  ASSERT_EQ(list["data"]["list"].count(), 20u);
  const fnd::Value newest = list["data"]["list"][0];
  EXPECT_EQ(newest["DrawTime"].str(), "2024-03-12 21:30:00");
  EXPECT_EQ(newest["GameName"].str(), newest["GameId"].str());
  EXPECT_GT(list["data"]["total"].intValue(), 20);
  const fnd::Value detail = ask(101119, fnd::Value::dictionary({{"gameid", newest["GameId"].str()}, {"code", "1"}}));
  EXPECT_EQ(detail["header"]["error"].str(), "0");
  EXPECT_EQ(detail["data"]["Result"].str(), newest["Result"].str());
  // Far past the first issue: an empty page, not an error.
  const fnd::Value far = ask(101118, fnd::Value::dictionary({{"pageNumber", "999"}, {"pageSize", "20"}}));
  EXPECT_EQ(far["data"]["list"].count(), 0u);
}

}  // namespace LotteryServerPools_test
}  // namespace quillon::peers
