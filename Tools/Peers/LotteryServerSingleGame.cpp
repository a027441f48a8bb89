// The football lottery's single-game fixed list (service 200, type 1127100): the matches on sale
// that the server offers to bet on alone, with the plays open to that, the site's support rates
// and a note. They are the matches of the football list (LotteryServerMatches.cpp) with the same
// ids, odds and closing times, so an order on them is counted, priced and settled as any other
// football ticket (play 127, pass mode "1-1").
//
// Which plays a match offers alone follows its place in the day: the first every play (128, 121,
// 123, 122), the second the score margins and the plain result (122, 128), the third the handicap
// result and the goals (121, 123), the fourth none (it is not listed).
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "LotteryServer.h"
#include "SubInterfacePeerJson.h"

namespace quillon::peers {

namespace LotteryServerSingleGame_detail {

uint64_t mix(uint64_t x) {
  x ^= x >> 33;
  x *= 0xc4ceb9fe1a85ec53ULL;
  x ^= x >> 33;
  return x;
}

// Three shares in percent with two decimals, summing to 100.
fnd::Value rates(uint64_t seed) {
  const int64_t a = 2000 + static_cast<int64_t>(mix(seed) % 4000);
  const int64_t b = 1000 + static_cast<int64_t>(mix(seed + 1) % 3000);
  const int64_t c = 10000 - a - b;
  fnd::Value list = fnd::Value::array();
  for (int64_t v : {a, b, c}) list.append(static_cast<double>(v) / 100.0);
  return list;
}

}  // namespace LotteryServerSingleGame_detail

namespace LSSG = LotteryServerSingleGame_detail;

std::vector<int> LotteryServer::singleGamePlays(const std::string& gameMatchId) {
  switch (gameMatchId.empty() ? '0' : gameMatchId.back()) {
    case '1': return {128, 121, 123, 122};
    case '2': return {122, 128};
    case '3': return {121, 123};
    default: return {};
  }
}

fnd::Value LotteryServer::singleGameList() {
  const fnd::Value football = matchLists(200, fnd::Value::dictionary({{"type", int64_t{127100}}}));
  fnd::Value head = SubInterfacePeerJson::header(200, 1127100, fnd::Value::dictionary({{"serverTime", serverTime()}}));
  head.set("error", "0");
  fnd::Value matchs = fnd::Value::array();
  const fnd::Value days = football["data"]["matchs"];
  for (size_t d = 0; d < days.count(); ++d) {
    const fnd::Value list = days[d]["mMatchs"];
    for (size_t i = 0; i < list.count(); ++i) {
      fnd::Value match = list[i];
      const std::string id = match["mGameMatchId"].stringValue();
      const std::vector<int> alone = singleGamePlays(id);
      if (alone.empty()) continue;
      fnd::Value plays = fnd::Value::array();
      for (int play : alone) plays.append(int64_t{play});
      const uint64_t seed = std::hash<std::string>{}(id);
      match.set("mGameId", "1127");
      match.set("mSinglePassVsible", plays);
      match.set("mSpfRate", LSSG::rates(seed));
      match.set("mRqspfRate", LSSG::rates(seed + 7));
      match.set("mDescriptions", match["mHomeTeamName"].stringValue() + "主场近" + std::to_string(3 + seed % 5) + "场不败");
      match.set("mHomeImg", "");
      match.set("mAwayImg", "");
      matchs.append(match);
    }
  }
  return SubInterfacePeerJson::plainItem(head, fnd::Value::dictionary({{"mMatchs", matchs}}));
}

}  // namespace quillon::peers
