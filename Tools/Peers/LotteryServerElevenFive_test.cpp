// 11-select-5 on the lottery server's clock: its issues named "yyMMddNN" by the selling hours in
// the home data, the last result and the draw list, read back from those names, and a chase that
// runs from the day's last issue over the night to the next morning's first.
#include <gtest/gtest.h>

#include "Foundation/Json.h"
#include "LotteryServer.h"
#include "MarketServer.h"
#include "SubInterfacePeer.h"
#include "SubInterfacePeerJson.h"

namespace quillon::peers {
namespace LotteryServerElevenFive_test {

constexpr int64_t kJan1 = 1735689600;  // 2025-01-01 00:00 UTC

class ElevenFiveServer : public ::testing::Test {
 protected:
  void SetUp() override { lottery.install(json); }
  fnd::Value ask(fnd::Value data) {
    auto handler = json.itemHandler(3004, 206, 0);
    EXPECT_TRUE(handler);
    return handler ? handler(fnd::Value::dictionary({{"service", "206"}, {"channelNum", "c1"}}), data) : fnd::Value();
  }
  fnd::Value home() { return ask(fnd::Value::dictionary({{"type", 204100}}))["data"]; }
  std::vector<std::string> listed(int count) {
    const fnd::Value list = ask(fnd::Value::dictionary(
        {{"type", 204118}, {"pageNumber", "1"}, {"pageSize", std::to_string(count)}}))["data"]["list"];
    std::vector<std::string> names;
    for (const auto& item : list.items()) names.push_back(item["GameName"].str());
    return names;
  }
  fnd::Value order(const std::string& issue, int64_t issues, const std::string& multiples, int64_t amount) {
    const std::string bet =
        R"([{"__type": "JxsyxwDanshi","IsSingle":true,"SscGameType":61,"BetCount":1,"Nums":["01"]}])";
    return ask(fnd::Value::dictionary({{"type", 204102},
                                       {"gameName", issue},
                                       {"quantity", 1},
                                       {"multiple", 1},
                                       {"followCount", issues},
                                       {"followMultiple", multiples},
                                       {"firstBuyAmmount", std::to_string(amount)},
                                       {"betDescription", bet}}));
  }
  int64_t now = kJan1 + 12 * 3600 + 180;
  MarketServer market;
  SubInterfacePeer peer{market};
  SubInterfacePeerJson json{peer};
  LotteryServer lottery{LotteryServer::Options{[this] { return now; }}};
};

TEST_F(ElevenFiveServer, IssuesAreNamedByTheSellingHours) {
  struct Case {
    int64_t at;
    const char *deadline, *issue, *last;
    int64_t status;
  } cases[] = {{12 * 3600 + 180, "2025-01-01 12:10:00", "25010119", "25010118", 1},
               {9 * 3600 + 60, "2025-01-01 09:10:00", "25010101", "24123178", 1},
               {21 * 3600 + 3540, "2025-01-01 22:00:00", "25010178", "25010177", 1},
               {22 * 3600 + 60, "2025-01-02 09:10:00", "25010201", "25010178", 2},
               {8 * 3600, "2025-01-01 09:10:00", "25010101", "24123178", 2}};
  for (const auto& c : cases) {
    now = kJan1 + c.at;
    const fnd::Value data = home();
    EXPECT_EQ(data["model"]["CombinationBuyDeadline"].str(), c.deadline) << c.at;
    EXPECT_EQ(data["model"]["GameName"].str(), c.issue) << c.at;
    EXPECT_EQ(data["model"]["GameId"].str(), c.issue) << c.at;
    EXPECT_EQ(data["model"]["GameStatusId"].intValue(), c.status) << c.at;
    EXPECT_EQ(data["drawInfo"]["GameName"].str(), c.last) << c.at;
    const fnd::Value last = ask(fnd::Value::dictionary({{"type", 204135}}))["data"];
    EXPECT_EQ(last["GameName"].str(), c.last) << c.at;
    EXPECT_EQ(last["Result"].str(), lottery.issueResult(204, c.last).value_or("?")) << c.at;
  }
  now = kJan1 + 12 * 3600 + 180;
  EXPECT_EQ(lottery.openIssue(204), "25010119");
  EXPECT_FALSE(lottery.issueResult(204, "20250101073")) << "the eleven-digit name is no issue";
  EXPECT_EQ(order("20250101074", 0, "", 2)["header"]["error"].str(), "1") << "nor can it be bought";
  EXPECT_EQ(order("25010119", 0, "", 2)["header"]["error"].str(), "0");
  // The draw detail of an issue asked for by its name.
  const fnd::Value detail = ask(fnd::Value::dictionary({{"type", 204119}, {"GameId", "25010117"}}))["data"];
  EXPECT_EQ(detail["GameName"].str(), "25010117");
  EXPECT_EQ(detail["DrawTime"].str(), "2025-01-01 11:50:00");
}

// No issue is drawn at night: the draw list goes from the day's last issue (78, 22:00) to the
// next morning's first, and so does a chase.
TEST_F(ElevenFiveServer, TheNightIsSkippedByTheDrawListAndTheChase) {
  now = kJan1 + 21 * 3600 + 3540;
  ASSERT_EQ(order("25010178", 3, "1,1,1", 6)["header"]["error"].str(), "0");
  now = kJan1 + 86400 + 9 * 3600 + 1200 + 30;  // 2025-01-02 09:20:30
  EXPECT_EQ(listed(4), (std::vector<std::string>{"25010202", "25010201", "25010178", "25010177"}));
  const auto settled = lottery.elevenFivePrizes();
  ASSERT_EQ(settled.size(), 1u);
  EXPECT_EQ(settled[0].issuesDrawn, 3) << "22:00, then 09:10 and 09:20 the next morning";
  // Front-1 on 01 wins 13 an issue whose first number is 01.
  ASSERT_EQ(settled[0].issueWins.size(), 3u);
  const char* chased[] = {"25010178", "25010201", "25010202"};
  for (size_t i = 0; i < 3; ++i) {
    const std::string result = lottery.issueResult(204, chased[i]).value_or("");
    ASSERT_EQ(result.size(), 14u) << chased[i];
    EXPECT_EQ(settled[0].issueWins[i], result.rfind("01", 0) == 0 ? 13 : 0) << chased[i];
  }
}

}  // namespace LotteryServerElevenFive_test
}  // namespace quillon::peers
