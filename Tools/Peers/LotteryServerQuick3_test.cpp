// Quick3 on the lottery server's clock: the home data inside and outside the selling hours with
// the missing counts read back from the draw list, the order checks, and chases drawn and settled
// issue by issue (stopping after a win when asked).
#include <gtest/gtest.h>

#include "Foundation/Json.h"
#include "LotteryServer.h"
#include "MarketServer.h"
#include "SubInterfacePeer.h"
#include "SubInterfacePeerJson.h"

namespace quillon::peers {
namespace LotteryServerQuick3_test {

// Drives a lottery server through its JSON item handler on a clock the tests move by hand, so
// time-dependent answers can be checked without waiting. Requests go in as dictionaries for
// service 206, and expected values come mostly from the server's own published draw list instead
// of fixed draws. Home data supplies the issue on sale, orders are placed on it, and advancing
// `now` past draw times lets the prize report show further issues. A test therefore has to place
// its orders before it moves the clock on.
constexpr int64_t kJan1 = 1735689600;  // 2025-01-01 00:00 UTC

// `now` starts at 12:03, between the 12:00 draw (issue 18) and the 12:10 draw (issue 19). Issue n
// of a day is drawn at 09:00 plus n times ten minutes, so one step of 600 seconds passes exactly
// one draw within the selling hours.
class Quick3Server : public ::testing::Test {
 protected:
  void SetUp() override { lottery.install(json); }
  fnd::Value ask(fnd::Value data) {
    // A missing handler is recorded as a failure and answered with an empty value, so an empty
    // handler is never called. gtest's ASSERT macros cannot be used here because the method
    // returns a value.
    auto handler = json.itemHandler(3004, 206, 0);
    EXPECT_TRUE(handler);
    return handler ? handler(fnd::Value::dictionary({{"service", "206"}, {"channelNum", "c1"}}), data) : fnd::Value();
  }
  fnd::Value home() { return ask(fnd::Value::dictionary({{"type", 205100}})); }
  // The draw list's newest draws (faces run together), newest first.
  std::vector<std::string> draws(int count) {
    fnd::Value list = ask(fnd::Value::dictionary({{"type", 205118}, {"pageNumber", "1"}, {"pageSize", std::to_string(count)}}));
    std::vector<std::string> out;
    for (const auto& item : list["data"]["list"].items()) out.push_back(item["Result"].str());
    return out;
  }
  // One bet line with `BetCount` 1, so `multiple` is its number of units. `SecondNums` is left out
  // entirely when `second` is empty, which the case with code 97 relies on.
  static fnd::Value bet(int code, const std::string& first, int64_t multiple, const std::string& second = "") {
    fnd::Value b = fnd::Value::dictionary(
        {{"__type", "NmgksFushi"}, {"SscGameType", code}, {"BetCount", 1}, {"FirstNums", first}});
    if (!second.empty()) b.set("SecondNums", second);
    b.set("SelfMultiple", multiple);
    return b;
  }
  // `quantity` is the units per issue and `amount` the total over all issues at 2 a unit. Five
  // units chased with multiples 1,2,3 cost 5 × 2 × 6 = 60. The defaults make a plain order for one
  // issue.
  fnd::Value order(const std::string& issue, fnd::Value bets, int64_t quantity, int64_t amount, int64_t issues = 0,
                   const std::string& multiples = "", bool stop = false) {
    return fnd::Value::dictionary({{"type", 205102},
                                   {"gameName", issue},
                                   {"quantity", quantity},
                                   {"multiple", 1},
                                   {"followCount", issues},
                                   {"followMultiple", multiples},
                                   {"isWinedStop", stop ? "true" : "false"},
                                   {"firstBuyAmmount", std::to_string(amount)},
                                   {"betDescription", fnd::json::write(bets)}});
  }
  int64_t now = kJan1 + 12 * 3600 + 180;
  MarketServer market;
  SubInterfacePeer peer{market};
  SubInterfacePeerJson json{peer};
  // The lambda reads `now` at each call, so assigning to the member moves the server's clock at
  // once. Members are built in declaration order, and `peer` and `json` each take the one before
  // them.
  LotteryServer lottery{LotteryServer::Options{[this] { return now; }}};
};

// Needs at least three digit characters, as in "256", which gives 13.
int sumOf(const std::string& faces) { return faces[0] - '0' + faces[1] - '0' + faces[2] - '0'; }

TEST_F(Quick3Server, HomeDataFollowsTheSellingHours) {
  struct Case {
    int64_t at;
    const char *deadline, *issue;
    int64_t status;
    const char* last;  // the newest draw shown beside it
  } cases[] = {{12 * 3600 + 180, "2025-01-01 12:10:00", "25010119", 1, "25010118"},
               {8 * 3600, "2025-01-01 09:10:00", "25010101", 2, "24123178"},
               {21 * 3600 + 3540, "2025-01-01 22:00:00", "25010178", 1, "25010177"},
               {22 * 3600 + 60, "2025-01-02 09:10:00", "25010201", 2, "25010178"},
               // Clocks before the first issue of 2025, whose issues count below 0.
               {-86400 + 12 * 3600 + 180, "2024-12-31 12:10:00", "24123119", 1, "24123118"},
               {-86400 + 8 * 3600, "2024-12-31 09:10:00", "24123101", 2, "24123078"},
               {-2 * 3600 - 60, "2024-12-31 22:00:00", "24123178", 1, "24123177"},
               {-2 * 3600 + 60, "2025-01-01 09:10:00", "25010101", 2, "24123178"},
               {1686787200 - kJan1 + 12 * 3600 + 180, "2023-06-15 12:10:00", "23061519", 1, "23061518"}};
  for (const auto& c : cases) {
    // The offsets count from 2025-01-01, so negative ones fall in 2024. The last case subtracts
    // `kJan1` to cancel the addition here, leaving 2023-06-15 at 12:03.
    now = kJan1 + c.at;
    const fnd::Value reply = home();
    EXPECT_EQ(reply["header"]["error"].str(), "0");
    const fnd::Value& model = reply["data"]["model"];
    EXPECT_EQ(model["CombinationBuyDeadline"].str(), c.deadline) << c.at;
    EXPECT_EQ(model["GameName"].str(), c.issue) << c.at;
    EXPECT_EQ(model["GameStatusId"].intValue(), c.status) << c.at;
    EXPECT_EQ(reply["data"]["drawInfo"]["GameName"].str(), c.last) << c.at;
  }
}

TEST_F(Quick3Server, MissCountsAreTheDrawsSinceEachOutcome) {
  const fnd::Value data = home()["data"];
  const auto recent = draws(18);  // 09:10 to 12:00, all sold
  ASSERT_EQ(recent.size(), 18u);
  EXPECT_EQ(data["drawInfo"]["Result"].str(), recent[0]);
  const fnd::Value& miss = data["miss"];
  ASSERT_EQ(miss.count(), 8u);
  const size_t sizes[] = {16, 1, 6, 20, 1, 6, 30, 15};
  for (int64_t k = 0; k < 8; ++k) {
    EXPECT_EQ(miss[k]["Key"].intValue(), k);
    EXPECT_EQ(miss[k]["Value"].count(), sizes[k]) << k;
  }
  // Sums: the newest draw's sum is 0 away; each other sum is as far back as the list shows it.
  for (int s = 3; s <= 18; ++s) {
    // Counts the draws newer than the latest one with sum `s`: 0 if the newest draw has it, 2 if
    // it first appears third in the list. Reaching 18 means the sum is not among the fetched
    // draws, so the exact count is unknown and the check is skipped.
    int64_t since = 0;
    while (since < 18 && sumOf(recent[static_cast<size_t>(since)]) != s) ++since;
    if (since < 18) {
      EXPECT_EQ(miss[int64_t{0}]["Value"][int64_t{s - 3}].intValue(), since) << "sum " << s;
    }
  }
}

TEST_F(Quick3Server, OrdersAreChecked) {
  const std::string issue = home()["data"]["model"]["GameName"].str();
  fnd::Value one = fnd::Value::array({bet(91, "10", 5)});
  // Each refused order departs from an acceptable one in a chosen way. "units differ" keeps amount
  // and quantity consistent (4 × 2 = 8) while the bet itself holds 5 units, and "chase multiples
  // short" pays exactly for its two multiples (5 × 2 × 3 = 30) though three issues are asked for.
  struct Case {
    const char* what;
    fnd::Value order;
    const char* error;
  } cases[] = {
      {"taken", order(issue, one, 5, 10), "0"},
      {"old issue", order("25010118", one, 5, 10), "1"},
      {"the old eleven-digit name", order("20250101074", one, 5, 10), "1"},
      {"units differ", order(issue, one, 4, 8), "1"},
      {"amount differs", order(issue, one, 5, 12), "1"},
      {"unknown code", order(issue, fnd::Value::array({bet(90, "10", 1)}), 1, 2), "1"},
      {"pair single without its odd digit", order(issue, fnd::Value::array({bet(97, "11", 1)}), 1, 2), "1"},
      {"no JSON", [&] { fnd::Value o = order(issue, one, 5, 10); o.set("betDescription", "[{'__type': 'NmgksFushi'}]"); return o; }(), "1"},
      {"chase multiples short", order(issue, one, 5, 30, 3, "1,2"), "1"},
      {"chase", order(issue, one, 5, 60, 3, "1,2,3"), "0"},
  };
  for (const auto& c : cases) EXPECT_EQ(ask(c.order)["header"]["error"].str(), c.error) << c.what;
  // Only "taken" and "chase" are accepted, so refused orders must leave nothing in the book.
  EXPECT_EQ(lottery.quick3Orders().size(), 2u);
}

TEST_F(Quick3Server, AChaseIsDrawnAndSettledIssueByIssue) {
  const std::string issue = home()["data"]["model"]["GameName"].str();
  // Five issues bet on the sum the third of them is drawn with (and a straight, which may win).
  now += 3 * 600;
  // At 12:33 the newest draw is issue 21, the third of a chase starting at 19. The clock is then
  // put back so that the orders are placed while 19 is still on sale.
  const std::string third = draws(1)[0];
  now -= 3 * 600;
  ASSERT_EQ(lottery.issueResult(205, issue).value_or("").size(), 3u);
  const int sum = sumOf(third);
  // Sums 3 and 18 can only come from 111 and 666, so they are bet by their faces with code 93; the
  // other sums use code 91.
  fnd::Value bets = fnd::Value::array({bet(sum == 3 || sum == 18 ? 93 : 91, sum == 3 ? "111" : sum == 18 ? "666" : std::to_string(sum), 2)});
  ASSERT_EQ(ask(order(issue, bets, 2, 2 * 2 * 15, 5, "1,2,3,4,5"))["header"]["error"].str(), "0");
  ASSERT_EQ(ask(order(issue, bets, 2, 2 * 2 * 15, 5, "1,2,3,4,5", true))["header"]["error"].str(), "0");
  // Indexed by sum minus 3. The leading 0 is never used, since sum 3 is given its 240 separately
  // below.
  const int64_t prize[] = {0, 80, 40, 25, 16, 12, 10, 9, 9, 10, 12, 16, 25, 40, 80, 240};
  for (int drawn = 0; drawn <= 5; ++drawn) {
    const auto settled = lottery.quick3Prizes();
    ASSERT_EQ(settled.size(), 2u);
    const auto& chase = settled[0];
    ASSERT_EQ(chase.issues.size(), static_cast<size_t>(drawn));
    int64_t total = 0;
    for (int i = 0; i < drawn; ++i) {
      const auto& row = chase.issues[static_cast<size_t>(i)];
      EXPECT_EQ(row.result, lottery.issueResult(205, row.issue).value_or("?"));
      // The 2 is the bet's own multiple and `i + 1` the chase multiple of that issue. A sum of 10
      // pays 9 a unit, so a win on the third issue is 9 × 2 × 3 = 54.
      const int64_t expect = sumOf(row.result) == sum ? (sum == 3 ? 240 : prize[sum - 3]) * 2 * (i + 1) : 0;
      EXPECT_EQ(row.won, expect) << "issue " << i;
      total += expect;
    }
    EXPECT_EQ(chase.won, total);
    EXPECT_FALSE(chase.stopped);
    const auto& stopping = settled[1];
    // An upper bound, because the first or second issue may happen to be drawn with the same sum
    // and end the chase sooner.
    EXPECT_LE(stopping.issues.size(), 3u) << "the third issue wins at the latest";
    if (drawn >= 3) {
      EXPECT_TRUE(stopping.stopped);
    }
    now += 600;
  }
}

// Issues are drawn in the selling hours only and named by them: the draw list goes from the
// day's last issue (78, 22:00) to the next morning's first, and so does a chase.
TEST_F(Quick3Server, TheNightIsSkippedByTheDrawListAndTheChase) {
  now = kJan1 + 21 * 3600 + 3540;
  const std::string issue = home()["data"]["model"]["GameName"].str();
  ASSERT_EQ(issue, "25010178");
  ASSERT_EQ(ask(order(issue, fnd::Value::array({bet(91, "10", 1)}), 1, 2 * 3, 3, "1,1,1"))["header"]["error"].str(), "0");
  // The clock jumps over three draws at once, 22:00, 09:10 and 09:20, so the whole chase has to
  // appear in a single prize report.
  now = kJan1 + 86400 + 9 * 3600 + 1200 + 30;  // 2025-01-02 09:20:30
  const fnd::Value list =
      ask(fnd::Value::dictionary({{"type", 205118}, {"pageNumber", "1"}, {"pageSize", "4"}}))["data"]["list"];
  std::vector<std::string> names;
  for (const auto& item : list.items()) names.push_back(item["GameName"].str());
  EXPECT_EQ(names, (std::vector<std::string>{"25010202", "25010201", "25010178", "25010177"}));
  EXPECT_EQ(list.at(2)["DrawTime"].str(), "2025-01-01 22:00:00");

  const auto settled = lottery.quick3Prizes();
  ASSERT_EQ(settled.size(), 1u);
  std::vector<std::string> chased;
  for (const auto& row : settled[0].issues) {
    chased.push_back(row.issue);
    EXPECT_EQ(row.result, lottery.issueResult(205, row.issue).value_or("?")) << row.issue;
  }
  EXPECT_EQ(chased, (std::vector<std::string>{"25010178", "25010201", "25010202"}));
}

}  // namespace LotteryServerQuick3_test
}  // namespace quillon::peers
