// Poker3 (game 207 of service 206): the issue on sale (207100) and orders (207102). Issues are the
// ten-minute draws of the draw list (207118, 207119); the game sells from 09:00 server time: an
// issue sells for the ten minutes before its draw, the first of a day is drawn at 09:10, the last
// at 23:50. Outside those hours the issue on offer is the next morning's first.
//
//   207100 {}: "model" {"CombinationBuyDeadline" (the draw time), "GameId", "GameName" (the
//          issue), "GameStatusId" 1 selling, 2 before sales open}, "drawInfo" {"Result" (the last
//          draw of the selling hours, "S,R,D|1,12,13"), "GameName" (its issue)}, "miss"
//          [{"Key" 0..5, "Value"}]: 0 triples and 3 pairs 14 counts, 1 straights 13, 2 straight
//          flushes and 4 flushes 5 (each pattern's first count is its all item's, the others the
//          items in title order), 5 ranks 13; "serverTime"
//   207102 the order (type, gameName, quantity, multiple, followCount, firstBuyAmmount,
//          betDescription): refused ("error" "1") when the issue is not the one on offer, when the
//          description is no list of "SdpksFushi" bets with a known "SscGameType" (121-136),
//          "BetCount" and numbers of the play ("Nums": "070707" triples, "121301" straights, "0101"
//          pairs, "01" ranks, "S" suits, joined by ","; empty for the all plays), when the counts do
//          not add up to "quantity", or when the amount is not quantity x multiple x 2 x issues;
//          else "error" "0" with {"projectId"}.
// Settlement (poker3Prizes), for each drawn issue of the chase, per winning note times the
// multiple. A hand is of one kind: straight flush, triple, straight, flush, pair (in that order;
// a straight counts in any order of the cards, Q K A among them). Triple 6400 (its rank) / 500
// (any), straight 400 (its run) / 33, straight flush 2150 (its suit) / 535, pair 88 (its rank) /
// 7, flush 90 (its suit) / 22; any-1 5 per chosen rank drawn; any-2 33 and any-3 116 per
// combination of chosen ranks that are all among the drawn ones; any-4 46, any-5 22, any-6 12 per
// combination of chosen ranks that holds every drawn rank.
#include <algorithm>
#include <cstdio>
#include <optional>
#include <set>

#include "Foundation/Json.h"
#include "LotteryServer.h"
#include "LotteryServerIssues.h"
#include "LotteryServerNumberGames.h"
#include "SubInterfacePeerJson.h"
#include "TradeWire.h"

namespace quillon::peers {

namespace LotteryServerPoker3_detail {

namespace LSD = LotteryServer_detail;

const LSD::Game& game() { return *LSD::gameOf(206, 207); }

uint64_t number(const fnd::Value& v) {
  if (v.isString()) return tradegateway::parseCount(v.str()).value_or(0);
  return static_cast<uint64_t>(std::max<int64_t>(0, v.intValue()));
}

std::string str(const fnd::Value& v) { return v.isString() ? v.str() : std::string(); }

std::vector<std::string> parts(const std::string& text) {
  std::vector<std::string> out;
  size_t at = 0;
  while (at <= text.size()) {
    const size_t end = std::min(text.find(',', at), text.size());
    out.push_back(text.substr(at, end - at));
    at = end + 1;
  }
  return out;
}

// Two-digit ranks run together ("121301" -> 12, 13, 1); none when a rank is not 01-13.
std::optional<std::vector<int>> ranksOf(const std::string& text, size_t count) {
  if (text.size() != 2 * count) return std::nullopt;
  std::vector<int> out;
  for (size_t i = 0; i < count; ++i) {
    const std::string two = text.substr(2 * i, 2);
    if (two[0] < '0' || two[0] > '9' || two[1] < '0' || two[1] > '9') return std::nullopt;
    const int r = std::atoi(two.c_str());
    if (r < 1 || r > 13) return std::nullopt;
    out.push_back(r);
  }
  return out;
}

struct Bet {
  int64_t code = 0, notes = 0;
  std::vector<std::vector<int>> ranks;  // one entry per item of a rank play
  std::vector<std::string> suits;       // the suit plays' letters
};

bool straightRun(const std::vector<int>& r) {
  if (r.size() != 3) return false;
  std::vector<int> s = r;
  std::sort(s.begin(), s.end());
  return (s[1] == s[0] + 1 && s[2] == s[1] + 1) || (s[0] == 1 && s[1] == 12 && s[2] == 13);
}

std::optional<Bet> betOf(const fnd::Value& bet) {
  if (str(bet["__type"]) != "SdpksFushi" || !bet["Nums"].isString()) return std::nullopt;
  Bet b;
  b.code = bet["SscGameType"].intValue();
  b.notes = bet["BetCount"].intValue();
  if (b.code < 121 || b.code > 136 || b.notes < 1) return std::nullopt;
  const std::string nums = bet["Nums"].str();
  const bool all = b.code == 122 || b.code == 124 || b.code == 126 || b.code == 128 || b.code == 130;
  if (all) return nums.empty() && b.notes == 1 ? std::optional<Bet>(b) : std::nullopt;
  for (const auto& item : parts(nums)) {
    if (b.code == 121 || b.code == 125) {
      if (item != "S" && item != "R" && item != "P" && item != "D") return std::nullopt;
      b.suits.push_back(item);
      continue;
    }
    const size_t count = b.code == 127 || b.code == 123 ? 3 : b.code == 129 ? 2 : 1;
    auto r = ranksOf(item, count);
    if (!r) return std::nullopt;
    if (b.code == 127 && ((*r)[0] != (*r)[1] || (*r)[1] != (*r)[2])) return std::nullopt;
    if (b.code == 129 && (*r)[0] != (*r)[1]) return std::nullopt;
    if (b.code == 123 && !straightRun(*r)) return std::nullopt;
    b.ranks.push_back(*r);
  }
  const int64_t items = static_cast<int64_t>(b.code == 121 || b.code == 125 ? b.suits.size() : b.ranks.size());
  int64_t expected = items;
  if (b.code >= 132) {
    const int k = static_cast<int>(b.code - 130);
    uint64_t c = 1;
    for (int i = 1; i <= k; ++i) c = c * static_cast<uint64_t>(items - k + i) / static_cast<uint64_t>(i);
    expected = items < k ? 0 : static_cast<int64_t>(c);
  }
  if (expected != b.notes) return std::nullopt;
  return b;
}

uint64_t C(int64_t n, int64_t k) {
  if (k < 0 || n < k) return 0;
  uint64_t r = 1;
  for (int64_t i = 1; i <= k; ++i) r = r * static_cast<uint64_t>(n - k + i) / static_cast<uint64_t>(i);
  return r;
}

// What a bet wins at multiple 1 on a draw "S,R,D|1,12,13".
int64_t wins(const Bet& b, const std::string& result) {
  const size_t bar = result.find('|');
  if (bar == std::string::npos) return 0;
  const auto suits = parts(result.substr(0, bar)), rankTexts = parts(result.substr(bar + 1));
  if (suits.size() != 3 || rankTexts.size() != 3) return 0;
  std::vector<int> r;
  for (const auto& t : rankTexts) r.push_back(std::atoi(t.c_str()));
  const bool flush = suits[0] == suits[1] && suits[1] == suits[2];
  const bool straight = straightRun(r);
  const bool triple = r[0] == r[1] && r[1] == r[2];
  const bool pair = !triple && (r[0] == r[1] || r[1] == r[2] || r[0] == r[2]);
  const bool straightFlush = straight && flush;
  const std::set<int> drawn(r.begin(), r.end());
  auto sameRanks = [&](const std::vector<int>& item) { return std::set<int>(item.begin(), item.end()) == drawn; };
  auto count = [](const auto& list, auto pred) {
    return static_cast<int64_t>(std::count_if(list.begin(), list.end(), pred));
  };
  switch (b.code) {
    case 127: return triple ? 6400 * count(b.ranks, [&](const auto& i) { return i[0] == r[0]; }) : 0;
    case 128: return triple ? 500 : 0;
    case 123: return straight && !flush ? 400 * count(b.ranks, sameRanks) : 0;
    case 124: return straight && !flush ? 33 : 0;
    case 125: return straightFlush ? 2150 * count(b.suits, [&](const auto& s) { return s == suits[0]; }) : 0;
    case 126: return straightFlush ? 535 : 0;
    case 129:
      return pair ? 88 * count(b.ranks, [&](const auto& i) {
        return std::count(r.begin(), r.end(), i[0]) == 2;
      }) : 0;
    case 130: return pair ? 7 : 0;
    case 121: return flush && !straight ? 90 * count(b.suits, [&](const auto& s) { return s == suits[0]; }) : 0;
    case 122: return flush && !straight ? 22 : 0;
    default: break;
  }
  const int64_t k = b.code - 130;
  const int64_t chosen = static_cast<int64_t>(b.ranks.size());
  const int64_t hit = count(b.ranks, [&](const auto& i) { return drawn.count(i[0]) > 0; });
  static const int64_t prizes[] = {0, 5, 33, 116, 46, 22, 12};
  if (k < 1 || k > 6) return 0;
  if (k <= 3) return static_cast<int64_t>(C(hit, k)) * prizes[k];
  const int64_t need = static_cast<int64_t>(drawn.size());
  if (hit < need) return 0;
  return static_cast<int64_t>(C(chosen - need, k - need)) * prizes[k];
}

}  // namespace LotteryServerPoker3_detail

namespace LSP3 = LotteryServerPoker3_detail;

bool LotteryServer::isPoker3Item(uint32_t service, const fnd::Value& data) {
  const uint64_t type = LSP3::number(data["type"]);
  return service == 206 && (type == 207100 || type == 207102);
}

fnd::Value LotteryServer::poker3(const fnd::Value& data) {
  namespace LSD = LotteryServer_detail;
  const uint32_t type = static_cast<uint32_t>(LSP3::number(data["type"]));
  const int64_t t = now();
  const int64_t n = LSD::issueOnOffer(LSP3::game(), LSD::hoursOf(LSP3::game()), t);
  const std::optional<int64_t> last = LSD::lastSold(LSP3::game(), LSD::hoursOf(LSP3::game()), t);
  const LSD::Game& g = LSP3::game();
  fnd::Value head =
      SubInterfacePeerJson::header(206, type, fnd::Value::dictionary({{"serverTime", LSD::timeText(t)}, {"error", "0"}}));
  if (type == 207100) {
    fnd::Value miss = fnd::Value::array();
    const int counts[] = {14, 13, 5, 14, 5, 13};
    for (int key = 0; key < 6; ++key) {
      fnd::Value values = fnd::Value::array();
      for (int i = 0; i < counts[key]; ++i)
        values.append(static_cast<int64_t>((static_cast<uint64_t>(n) * 11 + static_cast<uint64_t>(key * 17 + i * 7)) % 41));
      miss.append(fnd::Value::dictionary({{"Key", int64_t{key}}, {"Value", values}}));
    }
    const fnd::Value body = LSD::fastHome(g, n, last, miss, t);
    return SubInterfacePeerJson::plainItem(head, body);
  }
  return takeOrder(
      head, data, LSD::issueName(g, n), n,
      [](const fnd::Value& b) -> std::optional<int64_t> {
        const auto bet = LSP3::betOf(b);
        return bet ? std::optional<int64_t>(bet->notes) : std::nullopt;
      },
      poker3Orders_);
}

std::optional<LotteryBetLines> poker3Lines(const fnd::Value& bets) {
  return addBetLines(bets, [](const fnd::Value& b) -> std::optional<LotteryBetLines> {
    const auto bet = LSP3::betOf(b);
    if (!bet) return std::nullopt;
    return LotteryBetLines{bet->notes, 2 * bet->notes};
  });
}

std::vector<fnd::Value> LotteryServer::poker3Orders() const {
  std::lock_guard<std::mutex> hold(mutex_);
  return poker3Orders_;
}

int64_t LotteryServer::poker3Wins(const std::string& bet, const std::string& result) {
  const auto b = LSP3::betOf(fnd::json::parse(bet));
  return b ? LSP3::wins(*b, result) : -1;
}

std::vector<LotteryServer::NumberGamePrize> LotteryServer::poker3Prizes() const {
  namespace LSD = LotteryServer_detail;
  const LSD::Game& g = LSP3::game();
  return chasePrizes(
      poker3Orders_, [&g](int64_t n) { return LSD::drawTimeOf(g, n); },
      [&g](const fnd::Value& b, int64_t n) {
        const auto bet = LSP3::betOf(b);
        return bet ? LSP3::wins(*bet, LSD::resultOf(g, n)) : 0;
      },
      [&g](int64_t n) { return LSD::nextDrawn(g, n); });
}

}  // namespace quillon::peers
