// Quick3 (game 205 of service 206): the home data (205100) and orders (205102). Issues are the
// ten-minute draws of the draw list (205118, 205119: three dice faces run together, "356"); the
// game sells from 09:00 to 22:00 server time: an issue sells for the ten minutes before its draw,
// the first of a day is drawn at 09:10, the last at 22:00. Outside those hours the issue on offer
// is the next morning's first, whose deadline is hours away.
//
//   205100 {}: "model" {"CombinationBuyDeadline" (the draw time), "GameId", "GameName" (the
//          issue), "GameStatusId" 1 selling, 2 before sales open}, "drawInfo" {"Result" (the last
//          draw of the selling hours), "GameName" (its issue)}, "miss" [eight {"Key" 0..7,
//          "Value": counts}]: the draws since each outcome last came (at most 200):
//            0 the sums 3..18            1 any triple (one count)   2 the triples 111..666
//            3 the 20 three-different numbers 123, 124 ... 456 in ascending order
//            4 any straight (one count)  5 the pairs 11..66 (exactly two alike)
//            6 the 30 pair singles 112, 113, ... 566 (pair digit, then the odd one ascending)
//            7 the 15 two-different pairs 12, 13 ... 56
//          and "serverTime"
//   205102 the order (type, gameName, quantity, multiple, followCount, followMultiple,
//          firstBuyAmmount, isWinedStop, betDescription): refused ("error" "1") when the issue is
//          not the one on offer, when the description is no JSON list of "NmgksFushi" bets with a
//          known "SscGameType" (91-98), "BetCount" 1, readable "FirstNums" (and "SecondNums" for
//          97) and a "SelfMultiple" of at least 1, when the multiples do not add up to
//          "quantity", when a chase's "followMultiple" does not hold "followCount" multiples of
//          at least 1, or when the amount is not quantity x 2 x (the sum of the chase's
//          multiples, else multiple x issues); else "error" "0" with {"projectId"}.
// Settlement (quick3Prizes), issue by issue of the chase, each bet's prize x its SelfMultiple x
// the issue's multiple: sum 91 by the sum (240, 80, 40, 25, 16, 12, 10, 9, 9, 10, 12, 16, 25,
// 40, 80, 240 for 3..18), triple single 93 240, triple all 92 40, three different 94 40,
// straight all 95 10, pair plural 96 15, pair single 97 80, two different 98 8. With
// "isWinedStop" "true" the chase ends after the first issue that wins.
#include <algorithm>
#include <array>
#include <functional>
#include <cstdio>
#include <optional>

#include "Foundation/Json.h"
#include "LotteryServer.h"
#include "LotteryServerIssues.h"
#include "LotteryServerNumberGames.h"
#include "SubInterfacePeerJson.h"
#include "TradeWire.h"

namespace quillon::peers {

namespace LotteryServerQuick3_detail {

namespace LSD = LotteryServer_detail;

constexpr int64_t kMissReach = 200;

const LSD::Game& game() { return *LSD::gameOf(206, 205); }
bool sells(int64_t n) { return LSD::drawn(game(), n); }
int64_t onOffer(int64_t now) { return LSD::issueOnOffer(game(), LSD::hoursOf(game()), now); }

uint64_t number(const fnd::Value& v) {
  if (v.isString()) return tradegateway::parseCount(v.str()).value_or(0);
  return static_cast<uint64_t>(std::max<int64_t>(0, v.intValue()));
}

std::string str(const fnd::Value& v) { return v.isString() ? v.str() : std::string(); }

// The three faces of a draw, sorted (none when the text is no three faces 1-6).
std::optional<std::array<int, 3>> facesOf(const std::string& text) {
  std::array<int, 3> f{};
  int k = 0;
  for (char c : text) {
    if (c == ',') continue;
    if (c < '1' || c > '6' || k == 3) return std::nullopt;
    f[static_cast<size_t>(k++)] = c - '0';
  }
  if (k != 3) return std::nullopt;
  std::sort(f.begin(), f.end());
  return f;
}

// Digits of a numbers text ("1,2,3", "11", "123"), in order.
std::vector<int> digitsOf(const std::string& text) {
  std::vector<int> out;
  for (char c : text)
    if (c >= '1' && c <= '6') out.push_back(c - '0');
  return out;
}

bool isStraight(const std::array<int, 3>& f) { return f[1] == f[0] + 1 && f[2] == f[1] + 1; }
bool isTriple(const std::array<int, 3>& f) { return f[0] == f[2]; }
int countOf(const std::array<int, 3>& f, int d) { return static_cast<int>(std::count(f.begin(), f.end(), d)); }

int64_t sumPrize(int sum) {
  static const int64_t prizes[] = {240, 80, 40, 25, 16, 12, 10, 9, 9, 10, 12, 16, 25, 40, 80, 240};
  return sum >= 3 && sum <= 18 ? prizes[sum - 3] : 0;
}

struct Bet {
  int64_t code = 0, multiple = 0;
  std::vector<int> first, second;
  int64_t sum = 0;  // the sum bet's sum
};

std::optional<Bet> betOf(const fnd::Value& bet) {
  if (!bet.isDictionary() || str(bet["__type"]) != "NmgksFushi" || bet["BetCount"].intValue() != 1)
    return std::nullopt;
  Bet b;
  b.code = bet["SscGameType"].intValue();
  b.multiple = bet["SelfMultiple"].intValue();
  const std::string first = str(bet["FirstNums"]);
  b.first = digitsOf(first);
  b.second = digitsOf(str(bet["SecondNums"]));
  if (b.multiple < 1 || b.code < 91 || b.code > 98) return std::nullopt;
  switch (b.code) {
    case 91:
      b.sum = std::atoi(first.c_str());
      return sumPrize(static_cast<int>(b.sum)) > 0 ? std::optional<Bet>(b) : std::nullopt;
    case 92: return b.first.size() == 18 ? std::optional<Bet>(b) : std::nullopt;
    case 93: return b.first.size() == 3 && b.first[0] == b.first[2] ? std::optional<Bet>(b) : std::nullopt;
    case 94: return b.first.size() == 3 ? std::optional<Bet>(b) : std::nullopt;
    case 95: return b.first.size() == 12 ? std::optional<Bet>(b) : std::nullopt;
    case 96: return b.first.size() == 2 && b.first[0] == b.first[1] ? std::optional<Bet>(b) : std::nullopt;
    case 97:
      return b.first.size() == 2 && b.first[0] == b.first[1] && b.second.size() == 1 && b.second[0] != b.first[0]
                 ? std::optional<Bet>(b)
                 : std::nullopt;
    case 98: return b.first.size() == 2 && b.first[0] != b.first[1] ? std::optional<Bet>(b) : std::nullopt;
    default: return std::nullopt;
  }
}

// What one unit of a bet wins on a draw.
int64_t wins(const Bet& b, const std::array<int, 3>& f) {
  switch (b.code) {
    case 91: return f[0] + f[1] + f[2] == b.sum ? sumPrize(static_cast<int>(b.sum)) : 0;
    case 92: return isTriple(f) ? 40 : 0;
    case 93: return isTriple(f) && f[0] == b.first[0] ? 240 : 0;
    case 94: {
      std::array<int, 3> want{b.first[0], b.first[1], b.first[2]};
      std::sort(want.begin(), want.end());
      return want == f && f[0] != f[1] && f[1] != f[2] ? 40 : 0;
    }
    case 95: return isStraight(f) ? 10 : 0;
    case 96: return countOf(f, b.first[0]) == 2 ? 15 : 0;
    case 97: return countOf(f, b.first[0]) == 2 && countOf(f, b.second[0]) == 1 ? 80 : 0;
    case 98: return countOf(f, b.first[0]) >= 1 && countOf(f, b.first[1]) >= 1 ? 8 : 0;
    default: return 0;
  }
}

// The outcomes of each miss entry, as tests on a sorted draw, in the entry's order.
using Outcome = std::function<bool(const std::array<int, 3>&)>;
std::vector<std::vector<Outcome>> missOutcomes() {
  std::vector<std::vector<Outcome>> out(8);
  for (int s = 3; s <= 18; ++s) out[0].push_back([s](const auto& f) { return f[0] + f[1] + f[2] == s; });
  out[1].push_back([](const auto& f) { return isTriple(f); });
  for (int d = 1; d <= 6; ++d) out[2].push_back([d](const auto& f) { return isTriple(f) && f[0] == d; });
  for (int a = 1; a <= 4; ++a)
    for (int b = a + 1; b <= 5; ++b)
      for (int c = b + 1; c <= 6; ++c)
        out[3].push_back([a, b, c](const auto& f) { return f == std::array<int, 3>{a, b, c}; });
  out[4].push_back([](const auto& f) { return isStraight(f); });
  for (int d = 1; d <= 6; ++d) out[5].push_back([d](const auto& f) { return countOf(f, d) == 2; });
  for (int d = 1; d <= 6; ++d)
    for (int o = 1; o <= 6; ++o)
      if (o != d) out[6].push_back([d, o](const auto& f) { return countOf(f, d) == 2 && countOf(f, o) == 1; });
  for (int a = 1; a <= 5; ++a)
    for (int b = a + 1; b <= 6; ++b)
      out[7].push_back([a, b](const auto& f) { return countOf(f, a) >= 1 && countOf(f, b) >= 1; });
  return out;
}

// The miss entries after the sold draw `newest` (none sold yet: none): for each outcome the sold
// draws since it last came.
fnd::Value missOf(std::optional<int64_t> newest) {
  static const std::vector<std::vector<Outcome>> outcomes = missOutcomes();
  std::vector<std::array<int, 3>> draws;  // newest first
  const int64_t last = newest.value_or(0);
  for (int64_t n = last; newest && n > last - 400 && static_cast<int64_t>(draws.size()) < kMissReach; --n)
    if (sells(n))
      if (auto f = facesOf(LSD::resultOf(game(), n))) draws.push_back(*f);
  fnd::Value miss = fnd::Value::array();
  for (size_t key = 0; key < outcomes.size(); ++key) {
    fnd::Value values = fnd::Value::array();
    for (const Outcome& comes : outcomes[key]) {
      int64_t since = 0;
      while (since < static_cast<int64_t>(draws.size()) && !comes(draws[static_cast<size_t>(since)])) ++since;
      values.append(since);
    }
    miss.append(fnd::Value::dictionary({{"Key", static_cast<int64_t>(key)}, {"Value", values}}));
  }
  return miss;
}

std::vector<int64_t> multiplesOf(const std::string& text) {
  std::vector<int64_t> out;
  size_t at = 0;
  while (at <= text.size() && !text.empty()) {
    const size_t end = std::min(text.find(',', at), text.size());
    out.push_back(std::atoll(text.substr(at, end - at).c_str()));
    at = end + 1;
  }
  return out;
}

bool isChase(const fnd::Value& order) { return number(order["followCount"]) > 1 && !str(order["followMultiple"]).empty(); }

}  // namespace LotteryServerQuick3_detail

namespace LSQ3 = LotteryServerQuick3_detail;

bool LotteryServer::isQuick3Item(uint32_t service, const fnd::Value& data) {
  const uint64_t type = LSQ3::number(data["type"]);
  return service == 206 && (type == 205100 || type == 205102);
}

fnd::Value LotteryServer::quick3(const fnd::Value& data) {
  namespace LSD = LotteryServer_detail;
  const uint32_t type = static_cast<uint32_t>(LSQ3::number(data["type"]));
  const int64_t t = now();
  const int64_t n = LSQ3::onOffer(t);
  const LSD::Game& g = LSQ3::game();
  fnd::Value head =
      SubInterfacePeerJson::header(206, type, fnd::Value::dictionary({{"serverTime", LSD::timeText(t)}, {"error", "0"}}));
  if (type == 205100) {
    // Issues before 2025 count below 0: only "none sold yet" leaves the last draw empty.
    const std::optional<int64_t> last = LSD::lastSold(g, LSD::hoursOf(g), t);
    const fnd::Value body = LSD::fastHome(g, n, last, LSQ3::missOf(last), t);
    return SubInterfacePeerJson::plainItem(head, body);
  }
  auto refuse = [&](const char* why) {
    head.set("error", "1");
    head.set("msg", why);
    return SubInterfacePeerJson::plainItem(head, fnd::Value::dictionary());
  };
  if (LSQ3::str(data["gameName"]) != LSD::issueName(g, n)) return refuse("当前期已截止");
  const fnd::Value bets = fnd::json::parse(LSQ3::str(data["betDescription"]));
  if (!bets.isArray() || bets.count() == 0) return refuse("投注内容有误");
  uint64_t units = 0;
  for (const auto& b : bets.items()) {
    const auto bet = LSQ3::betOf(b);
    if (!bet) return refuse("投注内容有误");
    units += static_cast<uint64_t>(bet->multiple);
  }
  const uint64_t quantity = LSQ3::number(data["quantity"]);
  if (units != quantity) return refuse("注数有误");
  uint64_t multiples = 0;
  if (LSQ3::isChase(data)) {
    const auto each = LSQ3::multiplesOf(LSQ3::str(data["followMultiple"]));
    if (each.size() != LSQ3::number(data["followCount"])) return refuse("追号倍数有误");
    for (int64_t m : each) {
      if (m < 1) return refuse("追号倍数有误");
      multiples += static_cast<uint64_t>(m);
    }
  } else {
    multiples = std::max<uint64_t>(1, LSQ3::number(data["multiple"])) *
                std::max<uint64_t>(1, LSQ3::number(data["followCount"]));
  }
  if (LSQ3::number(data["firstBuyAmmount"]) != quantity * multiples * 2) return refuse("金额有误");
  std::lock_guard<std::mutex> hold(mutex_);
  fnd::Value kept = data.deepCopy();
  kept.set(fnd::Value("issue"), n);
  quick3Orders_.push_back(kept);
  return SubInterfacePeerJson::plainItem(
      head, fnd::Value::dictionary({{"projectId", static_cast<int64_t>(quick3Orders_.size())}}));
}

std::optional<LotteryBetLines> quick3Lines(const fnd::Value& bets) {
  return addBetLines(bets, [](const fnd::Value& b) -> std::optional<LotteryBetLines> {
    const auto bet = LSQ3::betOf(b);
    if (!bet) return std::nullopt;
    return LotteryBetLines{bet->multiple, 2 * bet->multiple};
  });
}

std::vector<fnd::Value> LotteryServer::quick3Orders() const {
  std::lock_guard<std::mutex> hold(mutex_);
  return quick3Orders_;
}

std::vector<LotteryServer::Quick3Settlement> LotteryServer::quick3Prizes() const {
  namespace LSD = LotteryServer_detail;
  std::vector<Quick3Settlement> out;
  const int64_t t = now();
  const LSD::Game& g = LSQ3::game();
  std::lock_guard<std::mutex> hold(mutex_);
  for (const auto& order : quick3Orders_) {
    Quick3Settlement settled;
    const int64_t first = order["issue"].intValue();
    std::vector<int64_t> multiples;
    if (LSQ3::isChase(order)) {
      multiples = LSQ3::multiplesOf(LSQ3::str(order["followMultiple"]));
    } else {
      multiples.assign(std::max<size_t>(1, LSQ3::number(order["followCount"])),
                       std::max<int64_t>(1, static_cast<int64_t>(LSQ3::number(order["multiple"]))));
    }
    const bool stop = order["isWinedStop"].boolValue() || LSQ3::str(order["isWinedStop"]) == "true";
    const fnd::Value bets = fnd::json::parse(LSQ3::str(order["betDescription"]));
    int64_t n = first;
    for (size_t i = 0; i < multiples.size(); ++i, n = LSD::nextDrawn(g, n)) {
      if (LSD::drawTimeOf(g, n) > t) break;
      const auto faces = LSQ3::facesOf(LSD::resultOf(g, n));
      int64_t won = 0;
      for (const auto& b : bets.items())
        if (const auto bet = LSQ3::betOf(b); bet && faces) won += bet->multiple * LSQ3::wins(*bet, *faces);
      settled.issues.push_back({LSD::issueName(g, n), LSD::resultOf(g, n), won * multiples[i]});
      settled.won += won * multiples[i];
      if (stop && won > 0) {
        settled.stopped = i + 1 < multiples.size();
        break;
      }
    }
    out.push_back(settled);
  }
  return out;
}

}  // namespace quillon::peers
