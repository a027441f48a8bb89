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
//             is no JSON list or when the amount is not quantity x multiple x 2 (3 with the append
//             flag of big happy) x issues; else "error" "0" with {"projectId"}.
#include <algorithm>
#include <cstdio>
#include <ctime>

#include "Foundation/Json.h"
#include "LotteryServer.h"
#include "SubInterfacePeerJson.h"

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
int64_t onSale(int64_t now) {
  int64_t n = std::max<int64_t>(0, (now - kOrigin - kDraw) / 86400);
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
  char buf[16];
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
  if (n < 0) return "";
  if (const auto* listed = LotteryServer_detail::gameOf(205, g.id)) return LotteryServer_detail::resultOf(*listed, n);
  const uint64_t seed = mix(g.id * 7919ULL + static_cast<uint64_t>(n));
  std::string out = area(seed, g.front, g.frontTop);
  if (g.back) out += "|" + area(~seed, g.back, g.backTop);
  return out;
}

uint64_t number(const fnd::Value& v) {
  if (v.isString()) return std::strtoull(v.str().c_str(), nullptr, 10);
  return static_cast<uint64_t>(std::max<int64_t>(0, v.intValue()));
}

}  // namespace LotteryServerNumberGames_detail

namespace LSNG = LotteryServerNumberGames_detail;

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
  bool add = false;
  for (const auto& b : bets.items()) add = add || b["IsAdd"].boolValue();
  const uint64_t quantity = LSNG::number(data["quantity"]), multiple = std::max<uint64_t>(1, LSNG::number(data["multiple"]));
  const uint64_t issues = std::max<uint64_t>(1, LSNG::number(data["followCount"]));
  if (LSNG::number(data["firstBuyAmmount"]) != quantity * multiple * issues * (add ? 3 : 2)) return refuse("金额有误");
  std::lock_guard<std::mutex> hold(mutex_);
  numberOrders_.push_back(data);
  return SubInterfacePeerJson::plainItem(
      head, fnd::Value::dictionary({{"projectId", static_cast<int64_t>(numberOrders_.size())}}));
}

std::vector<fnd::Value> LotteryServer::numberGameOrders() const {
  std::lock_guard<std::mutex> hold(mutex_);
  return numberOrders_;
}

}  // namespace quillon::peers
