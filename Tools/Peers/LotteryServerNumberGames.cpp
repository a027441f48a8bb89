// The number games of service 205 (double colour ball 2, seven happy 3, big happy 4): the
// current issue (x100) and orders (x102). Issues are the daily draws of the draw list (x118,
// x119); sales of an issue close half an hour before its draw.
//
//   <game>100 {}: "model" {"CombinationBuyDeadline", "GameId", "GameName" (the issue),
//             "GameStatusId" 1}, "drawInfo" {"Result" (the last draw, "|" before the back area),
//             "GameName", "GlobalSurplus" (the pool, yuan)}, "miss" [{"Key" 0, "Value": one
//             count per ball, front area then back area}], "serverTime"
//   <game>102 the order (type, gameId, quantity, multiple, totalAmount, betDescription, ...):
//             refused ("error" "1") when the issue is not the one on sale, when the description
//             is no JSON list of the game's bets, when their notes (numberGameLines) are not
//             "quantity" or when the amount is not their cost (2 yuan a note, 3 an appended big
//             happy note) x multiple x issues; else "error" "0" with {"projectId"}.
// Settlement (numberGamePrizes, and the account book's tickets through numberGameWins): an order
// wins, for each issue of its chase once drawn, every note's tier times its multiple;
// stop-after-win ends the chase at the first issue that brings the winnings to the stop amount.
// Notes are counted by hits, not listed: a compound or banker bet is the bankers plus every
// choice of the rest among its drags, area by area. Tiers (yuan a note):
//   double colour ball, reds+blue: 6+1 5,000,000; 6 200,000; 5+1 3000; 5 or 4+1 200; 4 or 3+1 10;
//     a blue 5
//   seven happy (seven basic numbers and a special one; a note is seven numbers): 7 1,000,000;
//     6+special 50,000; 6 2000; 5+special 200; 5 50; 4+special 10; 4 5
//   big happy, fronts+backs: 5+2 10,000,000; 5+1 200,000; 5 10,000; 4+2 3000; 4+1 600; 4 or 3+2
//     100; 3+1 or 2+2 10; 3, 2+1, 1+2 or 0+2 5; an appended note ("IsAdd") wins half as much
//     again on every tier but the last.
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <map>

#include "Foundation/Json.h"
#include "LotteryServer.h"
#include "LotteryServerNumberGames.h"
#include "SubInterfacePeerJson.h"
#include "TradeWire.h"

namespace quillon::peers {

// The draw list's games and numbers (LotteryServer.cpp), so that the current issue shows the
// draw the list shows.
namespace LotteryServer_detail {
struct Game;
const Game* gameOf(uint32_t service, uint32_t game);
std::string resultOf(const Game& g, int64_t n);
}  // namespace LotteryServer_detail

namespace LotteryServerNumberGames_detail {

struct NumberGame {
  uint32_t id;
  const char* name;
  int front, frontTop, back, backTop;
  int64_t pool;
};

constexpr NumberGame kNumberGames[] = {
    {2, "双色球", 6, 33, 1, 16, 1'200'000'000},
    {3, "七乐彩", 7, 30, 0, 0, 3'000'000},
    {4, "大乐透", 5, 35, 2, 12, 900'000'000},
};
constexpr int64_t kOrigin = 1735689600;  // 2025-01-01 00:00 UTC
constexpr int64_t kDraw = 21 * 3600 + 1800;
constexpr int64_t kSalesClose = 1800;

const NumberGame* numberGame(uint32_t id) {
  for (const auto& g : kNumberGames)
    if (g.id == id) return &g;
  return nullptr;
}

int64_t drawTime(int64_t n) { return kOrigin + kDraw + n * 86400; }

// The issue on sale at `now`: the first whose sales have not closed.
// The draws reach back this many issues before 2025's first (as the draw list's do).
constexpr int64_t kFirstIssue = -1000;

int64_t onSale(int64_t now) {
  const int64_t since = now - kOrigin - kDraw;
  int64_t n = std::max<int64_t>(kFirstIssue, since >= 0 ? since / 86400 : -((-since + 86399) / 86400));
  while (drawTime(n) - kSalesClose <= now) ++n;
  return n;
}

std::string text(int64_t when, const char* pattern) {
  const std::time_t t = static_cast<std::time_t>(when);
  std::tm tm{};
  gmtime_r(&t, &tm);
  char buf[32];
  std::strftime(buf, sizeof buf, pattern, &tm);
  return buf;
}

std::string issueName(int64_t n) {
  const std::time_t t = static_cast<std::time_t>(drawTime(n));
  std::tm tm{};
  gmtime_r(&t, &tm);
  char buf[48];
  std::snprintf(buf, sizeof buf, "%04d%03d", tm.tm_year + 1900, tm.tm_yday + 1);
  return buf;
}

uint64_t mix(uint64_t x) {
  x ^= x >> 33;
  x *= 0xff51afd7ed558ccdULL;
  x ^= x >> 33;
  x *= 0xc4ceb9fe1a85ec53ULL;
  return x ^ (x >> 33);
}

std::string area(uint64_t seed, int count, int top) {
  std::vector<int> picked;
  uint64_t h = seed;
  while (static_cast<int>(picked.size()) < count) {
    h = mix(h + 1);
    const int v = 1 + static_cast<int>(h % static_cast<uint64_t>(top));
    if (std::find(picked.begin(), picked.end(), v) == picked.end()) picked.push_back(v);
  }
  std::sort(picked.begin(), picked.end());
  std::string out;
  for (int v : picked) {
    char buf[8];
    std::snprintf(buf, sizeof buf, "%02d", v);
    out += (out.empty() ? "" : ",") + std::string(buf);
  }
  return out;
}

std::string result(const NumberGame& g, int64_t n) {
  if (n < kFirstIssue) return "";
  if (const auto* listed = LotteryServer_detail::gameOf(205, g.id)) return LotteryServer_detail::resultOf(*listed, n);
  const uint64_t seed = mix(g.id * 7919ULL + static_cast<uint64_t>(n));
  std::string out = area(seed, g.front, g.frontTop);
  if (g.back) out += "|" + area(~seed, g.back, g.backTop);
  return out;
}

uint64_t number(const fnd::Value& v) {
  if (v.isString()) return tradegateway::parseCount(v.str()).value_or(0);
  return static_cast<uint64_t>(std::max<int64_t>(0, v.intValue()));
}

uint64_t C(int n, int k) {
  if (k < 0 || n < k) return 0;
  uint64_t r = 1;
  for (int i = 1; i <= k; ++i) r = r * static_cast<uint64_t>(n - k + i) / static_cast<uint64_t>(i);
  return r;
}

std::vector<int> numbersOf(const fnd::Value& list) {
  std::vector<int> out;
  for (const auto& v : list.items()) {
    // A single note's text ("01,05,...|08") or one number per entry.
    std::string t = v.isString() ? v.str() : std::string();
    for (char& c : t)
      if (c == ',' || c == '|') c = ' ';
    size_t at = 0;
    while (at < t.size()) {
      while (at < t.size() && t[at] == ' ') ++at;
      if (at >= t.size()) break;
      out.push_back(std::atoi(t.c_str() + at));
      while (at < t.size() && t[at] != ' ') ++at;
    }
  }
  return out;
}

int hits(const std::vector<int>& picked, const std::vector<int>& drawn) {
  int n = 0;
  for (int v : picked) n += std::count(drawn.begin(), drawn.end(), v) ? 1 : 0;
  return n;
}

// The double colour ball's prize of one note by red and blue hits (yuan).
int64_t ssqPrize(int red, int blue) {
  if (red == 6) return blue ? 5'000'000 : 200'000;
  if (red == 5) return blue ? 3000 : 200;
  if (red == 4) return blue ? 200 : 10;
  if (red == 3 && blue) return 10;
  return blue ? 5 : 0;
}

// Seven happy's prize of one note by basic hits and whether it holds the special number.
int64_t qlcPrize(int basic, int special) {
  if (basic == 7) return 1'000'000;
  if (basic == 6) return special ? 50'000 : 2000;
  if (basic == 5) return special ? 200 : 50;
  if (basic == 4) return special ? 10 : 5;
  return 0;
}

// Big happy's tier (1-8, 0 none) by front and back hits.
int dltTier(int front, int back) {
  if (front == 5) return back == 2 ? 1 : back == 1 ? 2 : 3;
  if (front == 4) return back == 2 ? 4 : back == 1 ? 5 : 6;
  if (front == 3 && back == 2) return 6;
  if ((front == 3 && back == 1) || (front == 2 && back == 2)) return 7;
  if ((front == 3 && back == 0) || (front == 2 && back == 1) || (front == 1 && back == 2) || (front == 0 && back == 2))
    return 8;
  return 0;
}

int64_t dltPrize(int front, int back, bool add) {
  static const int64_t base[] = {0, 10'000'000, 200'000, 10'000, 3000, 600, 100, 10, 5};
  const int tier = dltTier(front, back);
  return base[tier] + (add && tier >= 1 && tier <= 7 ? base[tier] / 2 : 0);
}

std::vector<int> distinct(std::vector<int> v) {
  std::sort(v.begin(), v.end());
  v.erase(std::unique(v.begin(), v.end()), v.end());
  return v;
}

// The notes of one area by hits: every note holds the bankers and `size` - bankers drags. The key
// is (hits among `drawn`, whether the note holds `special`; 0: the area has none).
std::map<std::pair<int, int>, uint64_t> areaNotes(std::vector<int> bankers, std::vector<int> drags, int size,
                                                  const std::vector<int>& drawn, int special) {
  std::map<std::pair<int, int>, uint64_t> out;
  bankers = distinct(std::move(bankers));
  drags = distinct(std::move(drags));
  drags.erase(std::remove_if(drags.begin(), drags.end(),
                             [&](int v) { return std::binary_search(bankers.begin(), bankers.end(), v); }),
              drags.end());
  const int m = size - static_cast<int>(bankers.size());
  if (m < 0) return out;
  auto has = [](const std::vector<int>& v, int x) { return x != 0 && std::count(v.begin(), v.end(), x) > 0; };
  const int fa = hits(bankers, drawn), fb = has(bankers, special) ? 1 : 0;
  const int a = hits(drags, drawn), b = has(drags, special) ? 1 : 0;
  const int c = static_cast<int>(drags.size()) - a - b;
  for (int ka = 0; ka <= std::min(a, m); ++ka)
    for (int kb = 0; kb <= std::min(b, m - ka); ++kb) {
      const uint64_t n = C(a, ka) * C(b, kb) * C(c, m - ka - kb);
      if (n) out[{fa + ka, fb + kb}] += n;
    }
  return out;
}

// A single note's text split at "|" into its areas.
std::pair<std::vector<int>, std::vector<int>> areasOf(const fnd::Value& list) {
  const std::string t = list.isArray() && list.count() == 1 && list[0].isString() ? list[0].str() : std::string();
  const size_t bar = t.find('|');
  const std::string front = t.substr(0, bar), back = bar == std::string::npos ? std::string() : t.substr(bar + 1);
  return {numbersOf(fnd::Value::array({fnd::Value(front)})), numbersOf(fnd::Value::array({fnd::Value(back)}))};
}

std::string typeOf(const fnd::Value& bet) { return bet["__type"].isString() ? bet["__type"].str() : ""; }

// One bet object's areas: the bankers and drags of the front area and of the back area (none for
// seven happy), each note taking `frontSize` and `backSize` numbers of them; none when the object
// is no bet of the game.
struct BetAreas {
  std::vector<int> frontDan, frontTuo, backDan, backTuo;
  int frontSize = 0, backSize = 0;
  bool add = false;  // an appended big happy bet
};

std::optional<BetAreas> betAreas(uint32_t game, const fnd::Value& bet) {
  const std::string type = typeOf(bet);
  BetAreas a;
  if (game == 2) {
    a.frontSize = 6;
    a.backSize = 1;
    if (type == "SsqDanshi") {
      auto [r, b] = areasOf(bet["Num"]);
      if (r.size() != 6 || b.size() != 1) return std::nullopt;
      a.frontTuo = r;
      a.backTuo = b;
    } else if (type == "SsqFushi") {
      a.frontTuo = numbersOf(bet["Red"]);
      a.backTuo = numbersOf(bet["Blue"]);
    } else if (type == "SsqDantuo") {
      a.frontDan = numbersOf(bet["Dan"]);
      a.frontTuo = numbersOf(bet["Tuo"]);
      a.backTuo = numbersOf(bet["Blue"]);
    } else {
      return std::nullopt;
    }
    return a;
  }
  if (game == 3) {
    a.frontSize = 7;
    if (type == "QlcDanshi" || type == "QlcFushi") {
      a.frontTuo = numbersOf(bet["Nums"]);
      if (type == "QlcDanshi" && a.frontTuo.size() != 7) return std::nullopt;
    } else if (type == "QlcDantuo") {
      a.frontDan = numbersOf(bet["Dan"]);
      a.frontTuo = numbersOf(bet["Tuo"]);
    } else {
      return std::nullopt;
    }
    return a;
  }
  if (game == 4) {
    a.frontSize = 5;
    a.backSize = 2;
    a.add = bet["IsAdd"].boolValue() || (bet["IsAdd"].isString() && bet["IsAdd"].str() == "true");
    if (type == "DltDanshi") {
      auto [f, b] = areasOf(bet["Nums"]);
      if (f.size() != 5 || b.size() != 2) return std::nullopt;
      a.frontTuo = f;
      a.backTuo = b;
    } else if (type == "DltFushi") {
      a.frontTuo = numbersOf(bet["PropAreaNum"]);
      a.backTuo = numbersOf(bet["BackAreaNum"]);
    } else if (type == "DltDantuo") {
      a.frontDan = numbersOf(bet["PropAreaDan"]);
      a.frontTuo = numbersOf(bet["PropAreaTuo"]);
      a.backDan = numbersOf(bet["BackAreaDan"]);
      a.backTuo = numbersOf(bet["BackAreaTuo"]);
    } else {
      return std::nullopt;
    }
    return a;
  }
  return std::nullopt;
}

// The notes of one area (every choice of its drags beside its bankers), by hits against a draw.
std::map<std::pair<int, int>, uint64_t> frontNotes(const BetAreas& a, const std::vector<int>& drawn, int special) {
  return areaNotes(a.frontDan, a.frontTuo, a.frontSize, drawn, special);
}
std::map<std::pair<int, int>, uint64_t> backNotes(const BetAreas& a, const std::vector<int>& drawn) {
  if (a.backSize == 0) return {{{0, 0}, 1}};
  return areaNotes(a.backDan, a.backTuo, a.backSize, drawn, 0);
}

// What one bet object wins at multiple 1 on a draw (front area, back area; seven happy: seven
// basic numbers and the special one in `back`).
int64_t betWins(uint32_t game, const fnd::Value& bet, const std::vector<int>& front, const std::vector<int>& back) {
  const auto a = betAreas(game, bet);
  if (!a) return 0;
  int64_t won = 0;
  if (game == 3) {
    for (const auto& [k, n] : frontNotes(*a, front, back.empty() ? 0 : back[0]))
      won += static_cast<int64_t>(n) * qlcPrize(k.first, k.second);
    return won;
  }
  const auto fronts = frontNotes(*a, front, 0), backs = backNotes(*a, back);
  for (const auto& [fk, fn] : fronts)
    for (const auto& [bk, bn] : backs)
      won += static_cast<int64_t>(fn * bn) *
             (game == 2 ? ssqPrize(fk.first, bk.first) : dltPrize(fk.first, bk.first, a->add));
  return won;
}

// The notes of one bet object (none: no bet of the game, or one that holds no note).
std::optional<uint64_t> betNotes(uint32_t game, const fnd::Value& bet) {
  const auto a = betAreas(game, bet);
  if (!a) return std::nullopt;
  uint64_t fronts = 0, backs = 0;
  for (const auto& [k, n] : frontNotes(*a, {}, 0)) fronts += n;
  for (const auto& [k, n] : backNotes(*a, {})) backs += n;
  if (fronts == 0 || backs == 0 || fronts > 10'000'000 || backs > 10'000'000) return std::nullopt;
  return fronts * backs;
}

}  // namespace LotteryServerNumberGames_detail

namespace LSNG = LotteryServerNumberGames_detail;

bool isBallGame(uint32_t game) { return LSNG::numberGame(game) != nullptr; }

int64_t numberGameWins(uint32_t game, const fnd::Value& bets, const std::string& result) {
  const LSNG::NumberGame* g = LSNG::numberGame(game);
  if (!g || !bets.isArray()) return 0;
  const auto [front, back] = LSNG::areasOf(fnd::Value::array({fnd::Value(result)}));
  // Seven happy draws its special number behind the bar.
  const size_t frontCount = static_cast<size_t>(game == 3 ? 7 : g->front), backCount = game == 3 ? 1 : static_cast<size_t>(g->back);
  if (front.size() != frontCount || back.size() != backCount) return 0;
  int64_t won = 0;
  for (const auto& bet : bets.items()) won += LSNG::betWins(game, bet, front, back);
  return won;
}

std::optional<LotteryBetLines> numberGameLines(uint32_t game, const fnd::Value& bets) {
  return addBetLines(bets, [game](const fnd::Value& bet) -> std::optional<LotteryBetLines> {
    const auto notes = LSNG::betNotes(game, bet);
    if (!notes) return std::nullopt;
    const auto n = static_cast<int64_t>(*notes);
    return LotteryBetLines{n, n * (LSNG::betAreas(game, bet)->add ? 3 : 2)};
  });
}

std::optional<LotteryBetLines> addBetLines(const fnd::Value& bets,
                                           const std::function<std::optional<LotteryBetLines>(const fnd::Value&)>& lineOf) {
  if (!bets.isArray() || bets.count() == 0) return std::nullopt;
  LotteryBetLines all;
  for (const auto& bet : bets.items()) {
    const auto line = lineOf(bet);
    if (!line || line->notes < 1 || all.notes > 100'000'000) return std::nullopt;
    all.notes += line->notes;
    all.yuan += line->yuan;
  }
  return all;
}

bool LotteryServer::isNumberGameItem(uint32_t service, const fnd::Value& data) {
  const uint64_t type = LSNG::number(data["type"]);
  return service == 205 && LSNG::numberGame(static_cast<uint32_t>(type / 1000)) &&
         (type % 1000 == 100 || type % 1000 == 102);
}

fnd::Value LotteryServer::numberGames(uint32_t service, const fnd::Value& data) {
  const uint32_t type = static_cast<uint32_t>(LSNG::number(data["type"]));
  const LSNG::NumberGame& game = *LSNG::numberGame(type / 1000);
  const int64_t t = now();
  const int64_t n = LSNG::onSale(t);
  fnd::Value head = SubInterfacePeerJson::header(
      service, type, fnd::Value::dictionary({{"serverTime", LSNG::text(t, "%Y-%m-%d %H:%M:%S")}, {"error", "0"}}));
  if (type % 1000 == 100) {
    const size_t balls = static_cast<size_t>(game.frontTop + game.backTop);
    fnd::Value values = fnd::Value::array();
    for (size_t i = 0; i < balls; ++i) values.append(static_cast<int64_t>(LSNG::mix(game.id * 31 + i + static_cast<uint64_t>(n)) % 25));
    fnd::Value body = fnd::Value::dictionary(
        {{"model", fnd::Value::dictionary({{"CombinationBuyDeadline", LSNG::text(LSNG::drawTime(n) - LSNG::kSalesClose, "%Y-%m-%d %H:%M:%S")},
                                           {"GameId", LSNG::issueName(n)},
                                           {"GameName", LSNG::issueName(n)},
                                           {"GameStatusId", int64_t{1}}})},
         {"drawInfo", fnd::Value::dictionary({{"Result", LSNG::result(game, n - 1)},
                                              {"GameName", LSNG::issueName(n - 1)},
                                              {"GlobalSurplus", game.pool}})},
         {"miss", fnd::Value::array({fnd::Value::dictionary({{"Key", int64_t{0}}, {"Value", values}})})},
         {"serverTime", LSNG::text(t, "%Y-%m-%d %H:%M:%S")}});
    return SubInterfacePeerJson::plainItem(head, body);
  }
  // An order.
  auto refuse = [&](const char* why) {
    head.set("error", "1");
    head.set("msg", why);
    return SubInterfacePeerJson::plainItem(head, fnd::Value::dictionary());
  };
  const std::string issue = data["gameName"].isString() ? data["gameName"].str() : std::string();
  if (issue != LSNG::issueName(n)) return refuse("当前期已截止");
  const fnd::Value bets = fnd::json::parse(data["betDescription"].isString() ? data["betDescription"].str() : "");
  if (!bets.isArray() || bets.count() == 0) return refuse("投注内容有误");
  const auto lines = numberGameLines(game.id, bets);
  if (!lines) return refuse("投注内容有误");
  const uint64_t quantity = LSNG::number(data["quantity"]), multiple = std::max<uint64_t>(1, LSNG::number(data["multiple"]));
  const uint64_t issues = std::max<uint64_t>(1, LSNG::number(data["followCount"]));
  if (static_cast<uint64_t>(lines->notes) != quantity) return refuse("注数有误");
  if (LSNG::number(data["firstBuyAmmount"]) != static_cast<uint64_t>(lines->yuan) * multiple * issues) return refuse("金额有误");
  std::lock_guard<std::mutex> hold(mutex_);
  fnd::Value kept = data.deepCopy();
  kept.set(fnd::Value("issue"), n);
  numberOrders_.push_back(kept);
  return SubInterfacePeerJson::plainItem(
      head, fnd::Value::dictionary({{"projectId", static_cast<int64_t>(numberOrders_.size())}}));
}

std::vector<LotteryServer::NumberGamePrize> LotteryServer::numberGamePrizes() const {
  std::vector<NumberGamePrize> out;
  const int64_t t = now();
  std::lock_guard<std::mutex> hold(mutex_);
  for (const auto& order : numberOrders_) {
    NumberGamePrize prize;
    const uint32_t game = static_cast<uint32_t>(LSNG::number(order["type"]) / 1000);
    const int64_t first = order["issue"].intValue();
    const int64_t issues = std::max<int64_t>(1, static_cast<int64_t>(LSNG::number(order["followCount"])));
    const int64_t multiple = std::max<int64_t>(1, static_cast<int64_t>(LSNG::number(order["multiple"])));
    const bool stop = order["isWinedStop"].boolValue() || order["isWinedStop"].str() == "true";
    const int64_t stopMoney = static_cast<int64_t>(LSNG::number(order["stopMoney"]));
    const fnd::Value bets = fnd::json::parse(order["betDescription"].str());
    for (int64_t n = first; n < first + issues && LSNG::drawTime(n) <= t; ++n) {
      ++prize.issuesDrawn;
      prize.won += multiple * numberGameWins(game, bets, LSNG::result(*LSNG::numberGame(game), n));
      if (stop && prize.won > 0 && prize.won >= std::max<int64_t>(stopMoney, 1)) {
        prize.stopped = n + 1 < first + issues;
        break;
      }
    }
    out.push_back(prize);
  }
  return out;
}

std::vector<fnd::Value> LotteryServer::numberGameOrders() const {
  std::lock_guard<std::mutex> hold(mutex_);
  return numberOrders_;
}

}  // namespace quillon::peers
