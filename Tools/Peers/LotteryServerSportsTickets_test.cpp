// A football ticket of the mixed play under a combined pass mode on the lottery server: a match
// with options of two plays stands in each combination that holds it once per play, and a
// combination without it comes once; the count, the printed tickets and the prize agree.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>

#include "Foundation/Json.h"
#include "LotteryServer.h"

namespace quillon::peers {
namespace LotteryServerSportsTickets_test {

constexpr int64_t kMorning = 1798588800 + 8 * 3600;  // 2026-12-30 08:00 UTC, every match of the day on sale

fnd::Value bet(const std::string& id, const std::vector<std::string>& options, bool banker = false) {
  fnd::Value list = fnd::Value::array();
  for (const auto& o : options) list.append(o);
  return fnd::Value::dictionary({{"OrderNumber", id}, {"BetOption", list}, {"IsDan", banker}});
}

// Options of a play written "code&play".
std::vector<std::string> options(int play, std::vector<int> codes) {
  std::vector<std::string> out;
  for (int code : codes) out.push_back(std::to_string(code) + "&" + std::to_string(play));
  return out;
}

int mark(int a, int b) { return a > b ? 3 : a == b ? 1 : 0; }
size_t markPosition(int m) { return m == 3 ? 0 : m == 1 ? 1 : 2; }

TEST(SportsMixedTickets, EachCombinationOnceUnderACombinedMode) {
  int64_t now = kMorning;
  LotteryServer lottery{LotteryServer::Options{[&now] { return now; }}};
  const std::string a = "202612301", b = "202612302", c = "202612303";
  // Every result pays one option of each play chosen: A on win/draw/loss and on the goals.
  std::vector<std::string> first = options(128, {3, 1, 0});
  for (const auto& g : options(123, {0, 1, 2, 3, 4, 5, 6, 7})) first.push_back(g);
  for (const bool banker : {false, true}) {
    const fnd::Value ticket = fnd::Value::dictionary(
        {{"GgType", fnd::Value::array({"3-4"})},
         {"Bet", fnd::Value::array({bet(a, first, banker), bet(b, options(128, {3, 1, 0})), bet(c, options(121, {3, 1, 0}))})}});
    SCOPED_TRACE(banker ? "the mixed match a banker" : "no banker");
    now = kMorning;
    // A 3 + 8 options, B 3, C 3: pairs 33 + 33 + 9, the three 99.
    EXPECT_EQ(lottery.sportsNotes(127, ticket, kMorning), 174);

    // Printed: A–B and A–C once per play of A, B–C once, A–B–C once per play of A.
    const auto printed = lottery.sportsTicketLegs(127, ticket, kMorning, 100);
    ASSERT_TRUE(printed);
    std::multiset<std::string> seen;
    for (const auto& legs : *printed) {
      std::string key;
      for (const auto& leg : legs) key += leg.id.substr(8) + ":" + std::to_string(leg.play) + " ";
      seen.insert(key);
    }
    EXPECT_EQ(seen, (std::multiset<std::string>{"1:123 2:128 ", "1:128 2:128 ", "1:123 3:121 ", "1:128 3:121 ",
                                                "2:128 3:121 ", "1:123 2:128 3:121 ", "1:128 2:128 3:121 "}));

    // Paid once all three are in: each match's winning options at the odds of the order.
    EXPECT_FALSE(lottery.sportsPrize(127, ticket, kMorning));
    now = kMorning + 86400;
    const auto fa = lottery.sportsFixture(a, kMorning).value(), fb = lottery.sportsFixture(b, kMorning).value(),
               fc = lottery.sportsFixture(c, kMorning).value();
    const auto sa = lottery.sportsScore(a).value(), sb = lottery.sportsScore(b).value(), sc = lottery.sportsScore(c).value();
    const double oa = fa.odds.at(128).at(markPosition(mark(sa.home, sa.away))) +
                      fa.odds.at(123).at(static_cast<size_t>(std::min(sa.home + sa.away, 7)));
    const double ob = fb.odds.at(128).at(markPosition(mark(sb.home, sb.away)));
    const double oc = fc.odds.at(121).at(markPosition(mark(sc.home + static_cast<int>(fc.handicap), sc.away)));
    EXPECT_NEAR(lottery.sportsPrize(127, ticket, kMorning).value(), 2 * (oa * ob + oa * oc + ob * oc + oa * ob * oc), 1e-9);
  }
}

}  // namespace LotteryServerSportsTickets_test
}  // namespace quillon::peers
