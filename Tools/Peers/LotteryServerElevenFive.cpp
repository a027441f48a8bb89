// 11-select-5 (game 204 of service 206): the issue on sale (204100), the last result (204135) and
// orders (204102). Issues are the ten-minute draws of the draw list (204118, 204119); the game
// sells from 09:00 to 22:00 server time: an issue sells for the ten minutes before its draw, the
// first of a day is drawn at 09:10, the last at 22:00, and none is drawn at night. Issues are
// named "yyMMddNN", NN the issue of the day from 01 (09:10) to 78 (22:00). Outside those hours
// the issue on offer is the next morning's first, whose deadline is hours away.
//
//   204100 {}: "model" {"CombinationBuyDeadline" (the draw time), "GameId", "GameName" (the
//          issue), "GameStatusId" 1 selling, 2 before sales open}, "drawInfo" {"Result" (the last
//          draw of the selling hours, numbers joined by ","), "GameName" (its issue)}, "miss"
//          [{"Key" 0..5, "Value": 11 counts a position: 11 for keys 0, 2, 4, 5, 22 for key 1 and
//          33 for key 3}], "serverTime"
//   204135 {}: {"GameId", "GameName", "Result"} of that last draw
//   204102 the order (type, gameName, quantity, multiple, followCount, followMultiple,
//          firstBuyAmmount, isWinedStop, betDescription): refused ("error" "1") when the issue is
//          not the one on offer, when the description is no list of "JxsyxwDanshi"/"JxsyxwFushi"
//          bets with a known "SscGameType" (61-72) and the "BetCount" their numbers make
//          (notesOf), when the counts do not add up to "quantity", when a chase's
//          "followMultiple" (one multiple an issue, joined by ",")
//          does not hold "followCount" multiples of at least 1, or when the amount is not
//          quantity x 2 x (the sum of the chase's multiples, else multiple x issues); else
//          "error" "0" with {"projectId"}.
// Settlement (elevenFivePrizes), issue by issue of the chase, per winning note times the issue's
// multiple: any-2 6, any-3 19, any-4 78, any-5 540, any-6 90, any-7 26, any-8 9 (any-k up to 5:
// k of the five drawn among the note; from 5 on: all five drawn among it), front-1 13,
// front-2 direct 130 and group 65, front-3 direct 1170 and group 195 (the first drawn numbers, in
// their positions for the direct plays). With "isWinedStop" true the chase ends after the first
// issue that wins; a chase's issues run on from the day's last to the next morning's first.
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <optional>

#include "Foundation/Json.h"
#include "LotteryServer.h"
#include "LotteryServerIssues.h"
#include "LotteryServerNumberGames.h"
#include "SubInterfacePeerJson.h"
#include "TradeWire.h"

namespace quillon::peers {

namespace LotteryServerElevenFive_detail {

namespace LSD = LotteryServer_detail;

const LSD::Game& game() { return *LSD::gameOf(206, 204); }

uint64_t number(const fnd::Value& v) {
  if (v.isString()) return tradegateway::parseCount(v.str()).value_or(0);
  return static_cast<uint64_t>(std::max<int64_t>(0, v.intValue()));
}

std::string str(const fnd::Value& v) { return v.isString() ? v.str() : std::string(); }

std::vector<int> numbersOf(const std::string& text, bool pairs) {
  std::vector<int> out;
  if (pairs) {
    for (size_t i = 0; i + 1 < text.size(); i += 2) out.push_back(std::atoi(text.substr(i, 2).c_str()));
    return out;
  }
  size_t at = 0;
  while (at < text.size()) {
    const size_t end = std::min(text.find(',', at), text.size());
    if (end > at) out.push_back(std::atoi(text.substr(at, end - at).c_str()));
    at = end + 1;
  }
  return out;
}

bool has(const std::vector<int>& v, int x) { return std::find(v.begin(), v.end(), x) != v.end(); }

uint64_t C(int n, int k) {
  if (k < 0 || n < k) return 0;
  uint64_t r = 1;
  for (int i = 1; i <= k; ++i) r = r * static_cast<uint64_t>(n - k + i) / static_cast<uint64_t>(i);
  return r;
}

// The any-k play of an order code (0 for the front plays).
int anyOf(int64_t code) {
  switch (code) {
    case 62: return 2;
    case 65: return 3;
    case 68: return 4;
    case 69: return 5;
    case 70: return 6;
    case 71: return 7;
    case 72: return 8;
    default: return 0;
  }
}

int64_t anyPrize(int k) {
  static const int64_t prizes[] = {0, 0, 6, 19, 78, 540, 90, 26, 9};
  return k >= 2 && k <= 8 ? prizes[k] : 0;
}

// A bet of the order format, checked: its code and notes (none when it is not one).
struct Bet {
  int64_t code = 0, notes = 0;
  std::vector<std::vector<int>> rows;  // positions for the direct plays, else one row
};

std::optional<Bet> betOf(const fnd::Value& bet) {
  const std::string type = str(bet["__type"]);
  if (type != "JxsyxwDanshi" && type != "JxsyxwFushi") return std::nullopt;
  Bet b;
  b.code = bet["SscGameType"].intValue();
  b.notes = bet["BetCount"].intValue();
  if (b.code < 61 || b.code > 72 || b.notes < 1) return std::nullopt;
  const bool direct = b.code == 63 || b.code == 66;
  if (type == "JxsyxwDanshi") {
    const auto all = numbersOf(bet["Nums"].isArray() ? str(bet["Nums"][int64_t{0}]) : std::string(), false);
    if (all.empty()) return std::nullopt;
    if (direct) {
      for (int n : all) b.rows.push_back({n});
    } else {
      b.rows.push_back(all);
    }
    return b;
  }
  for (const char* key : {"WanNums", "QianNums", "BaiNums"})
    if (bet[key].isString()) b.rows.push_back(numbersOf(bet[key].str(), true));
  if (!direct) b.rows.resize(1);
  return b;
}

// The notes a bet's numbers make: every choice of the play's count among them (front-1 one,
// any-k k, front-2 and front-3 group two and three); for the direct plays every choice of one
// number a position, all different. 0 for numbers outside 1-11 or repeated in a position.
uint64_t notesOf(const Bet& b) {
  for (const auto& row : b.rows) {
    std::vector<int> sorted = row;
    std::sort(sorted.begin(), sorted.end());
    if (sorted.empty() || sorted.front() < 1 || sorted.back() > 11 ||
        std::adjacent_find(sorted.begin(), sorted.end()) != sorted.end())
      return 0;
  }
  if (b.code == 63 || b.code == 66) {
    const size_t positions = b.code == 63 ? 2 : 3;
    if (b.rows.size() != positions) return 0;
    uint64_t notes = 0;
    for (int x : b.rows[0])
      for (int y : b.rows[1]) {
        if (y == x) continue;
        if (positions == 2) {
          ++notes;
          continue;
        }
        for (int z : b.rows[2]) notes += z != x && z != y ? 1 : 0;
      }
    return notes;
  }
  const int k = b.code == 61 ? 1 : b.code == 64 ? 2 : b.code == 67 ? 3 : anyOf(b.code);
  return b.rows.empty() || k == 0 ? 0 : C(static_cast<int>(b.rows[0].size()), k);
}

// A bet whose "BetCount" is the notes its numbers make.
std::optional<Bet> countedBetOf(const fnd::Value& bet) {
  auto b = betOf(bet);
  if (!b || static_cast<uint64_t>(b->notes) != notesOf(*b)) return std::nullopt;
  return b;
}

// What a bet wins at multiple 1 on a draw (five numbers in draw order).
int64_t wins(const Bet& b, const std::vector<int>& d) {
  if (d.size() != 5 || b.rows.empty()) return 0;
  const auto& all = b.rows[0];
  if (const int k = anyOf(b.code)) {
    int hit = 0;
    for (int n : all) hit += has(d, n) ? 1 : 0;
    const uint64_t notes = k <= 5 ? C(hit, k) : (hit == 5 ? C(static_cast<int>(all.size()) - 5, k - 5) : 0);
    return static_cast<int64_t>(notes) * anyPrize(k);
  }
  auto inRow = [&](size_t row, int n) { return row < b.rows.size() && has(b.rows[row], n); };
  switch (b.code) {
    case 61: return has(all, d[0]) ? 13 : 0;
    case 63: return inRow(0, d[0]) && inRow(1, d[1]) ? 130 : 0;
    case 64: return has(all, d[0]) && has(all, d[1]) ? 65 : 0;
    case 66: return inRow(0, d[0]) && inRow(1, d[1]) && inRow(2, d[2]) ? 1170 : 0;
    case 67: return has(all, d[0]) && has(all, d[1]) && has(all, d[2]) ? 195 : 0;
    default: return 0;
  }
}

// The multiple of each issue of an order: a chase's "followMultiple" when it has one, else the
// one multiple for each of its issues.
std::vector<int64_t> issueMultiples(const fnd::Value& order) {
  std::vector<int64_t> out;
  const uint64_t issues = std::max<uint64_t>(1, number(order["followCount"]));
  const std::string each = str(order["followMultiple"]);
  if (issues > 1 && !each.empty()) {
    for (int m : numbersOf(each, false)) out.push_back(m);
    return out;
  }
  out.assign(static_cast<size_t>(std::min<uint64_t>(issues, 1000)),
             static_cast<int64_t>(std::max<uint64_t>(1, number(order["multiple"]))));
  return out;
}

}  // namespace LotteryServerElevenFive_detail

namespace LSEF = LotteryServerElevenFive_detail;

bool LotteryServer::isElevenFiveItem(uint32_t service, const fnd::Value& data) {
  const uint64_t type = LSEF::number(data["type"]);
  return service == 206 && (type == 204100 || type == 204102 || type == 204135);
}

fnd::Value LotteryServer::elevenFive(const fnd::Value& data) {
  namespace LSD = LotteryServer_detail;
  const uint32_t type = static_cast<uint32_t>(LSEF::number(data["type"]));
  const int64_t t = now();
  const int64_t n = LSD::issueOnOffer(LSEF::game(), LSD::hoursOf(LSEF::game()), t);
  // The issues before 2025 are numbered below 0: only "none drawn" leaves the last draw empty.
  const std::optional<int64_t> last = LSD::lastSold(LSEF::game(), LSD::hoursOf(LSEF::game()), t);
  const LSD::Game& g = LSEF::game();
  fnd::Value head =
      SubInterfacePeerJson::header(206, type, fnd::Value::dictionary({{"serverTime", LSD::timeText(t)}, {"error", "0"}}));
  const fnd::Value drawn = !last ? fnd::Value::dictionary({{"GameId", ""}, {"GameName", ""}, {"Result", ""}})
                                 : fnd::Value::dictionary({{"GameId", LSD::issueName(g, *last)},
                                                           {"GameName", LSD::issueName(g, *last)},
                                                           {"Result", LSD::resultOf(g, *last)}});
  if (type == 204135) return SubInterfacePeerJson::plainItem(head, drawn);
  if (type == 204100) {
    fnd::Value miss = fnd::Value::array();
    const int rows[] = {1, 2, 1, 3, 1, 1};
    for (int key = 0; key < 6; ++key) {
      fnd::Value values = fnd::Value::array();
      for (int i = 0; i < 11 * rows[key]; ++i)
        values.append(static_cast<int64_t>((static_cast<uint64_t>(n) * 7 + key * 13 + i * 5) % 23));
      miss.append(fnd::Value::dictionary({{"Key", int64_t{key}}, {"Value", values}}));
    }
    const fnd::Value body = LSD::fastHome(g, n, last, miss, t);
    return SubInterfacePeerJson::plainItem(head, body);
  }
  return takeOrder(
      head, data, LSD::issueName(g, n), n,
      [](const fnd::Value& b) -> std::optional<int64_t> {
        const auto bet = LSEF::countedBetOf(b);
        return bet ? std::optional<int64_t>(bet->notes) : std::nullopt;
      },
      elevenFiveOrders_);
}

std::optional<LotteryBetLines> elevenFiveLines(const fnd::Value& bets) {
  return addBetLines(bets, [](const fnd::Value& b) -> std::optional<LotteryBetLines> {
    const auto bet = LSEF::countedBetOf(b);
    if (!bet) return std::nullopt;
    return LotteryBetLines{bet->notes, 2 * bet->notes};
  });
}

fnd::Value LotteryServer::takeOrder(fnd::Value head, const fnd::Value& data, const std::string& issueOnOffer, int64_t issue,
                                    const std::function<std::optional<int64_t>(const fnd::Value&)>& notesOf,
                                    std::vector<fnd::Value>& orders) {
  auto refuse = [&](const char* why) {
    head.set("error", "1");
    head.set("msg", why);
    return SubInterfacePeerJson::plainItem(head, fnd::Value::dictionary());
  };
  if (LSEF::str(data["gameName"]) != issueOnOffer) return refuse("当前期已截止");
  const fnd::Value bets = fnd::json::parse(LSEF::str(data["betDescription"]));
  if (!bets.isArray() || bets.count() == 0) return refuse("投注内容有误");
  uint64_t notes = 0;
  for (const auto& b : bets.items()) {
    const auto n = notesOf(b);
    if (!n) return refuse("投注内容有误");
    notes += static_cast<uint64_t>(*n);
  }
  const uint64_t quantity = LSEF::number(data["quantity"]);
  if (notes != quantity) return refuse("注数有误");
  const auto multiples = LSEF::issueMultiples(data);
  if (multiples.size() != std::max<uint64_t>(1, LSEF::number(data["followCount"]))) return refuse("追号倍数有误");
  uint64_t sum = 0;
  for (int64_t m : multiples) {
    if (m < 1 || m > 100000) return refuse("追号倍数有误");
    sum += static_cast<uint64_t>(m);
  }
  if (LSEF::number(data["firstBuyAmmount"]) != quantity * sum * 2) return refuse("金额有误");
  std::lock_guard<std::mutex> hold(mutex_);
  fnd::Value kept = data.deepCopy();
  kept.set(fnd::Value("issue"), issue);
  orders.push_back(kept);
  return SubInterfacePeerJson::plainItem(head, fnd::Value::dictionary({{"projectId", static_cast<int64_t>(orders.size())}}));
}

std::vector<LotteryServer::NumberGamePrize> LotteryServer::chasePrizes(
    const std::vector<fnd::Value>& orders, const std::function<int64_t(int64_t issue)>& drawTime,
    const std::function<int64_t(const fnd::Value& bet, int64_t issue)>& wins,
    const std::function<int64_t(int64_t issue)>& next) const {
  std::vector<NumberGamePrize> out;
  const int64_t t = now();
  std::lock_guard<std::mutex> hold(mutex_);
  for (const auto& order : orders) {
    NumberGamePrize prize;
    const int64_t first = order["issue"].intValue();
    const auto multiples = LSEF::issueMultiples(order);
    const bool stop = order["isWinedStop"].boolValue() || LSEF::str(order["isWinedStop"]) == "true";
    const fnd::Value bets = fnd::json::parse(LSEF::str(order["betDescription"]));
    int64_t n = first;
    for (size_t i = 0; i < multiples.size(); ++i, n = next ? next(n) : n + 1) {
      if (drawTime(n) > t) break;
      ++prize.issuesDrawn;
      int64_t won = 0;
      for (const auto& b : bets.items()) won += multiples[i] * wins(b, n);
      prize.issueWins.push_back(won);
      prize.won += won;
      if (stop && won > 0) {
        prize.stopped = i + 1 < multiples.size();
        break;
      }
    }
    out.push_back(prize);
  }
  return out;
}

std::vector<fnd::Value> LotteryServer::elevenFiveOrders() const {
  std::lock_guard<std::mutex> hold(mutex_);
  return elevenFiveOrders_;
}

std::vector<LotteryServer::NumberGamePrize> LotteryServer::elevenFivePrizes() const {
  namespace LSD = LotteryServer_detail;
  const LSD::Game& g = LSEF::game();
  return chasePrizes(
      elevenFiveOrders_, [&g](int64_t n) { return LSD::drawTimeOf(g, n); },
      [&g](const fnd::Value& b, int64_t n) {
        const auto bet = LSEF::betOf(b);
        return bet ? LSEF::wins(*bet, LSEF::numbersOf(LSD::resultOf(g, n), false)) : 0;
      },
      [&g](int64_t n) { return LSD::nextDrawn(g, n); });
}

}  // namespace quillon::peers
