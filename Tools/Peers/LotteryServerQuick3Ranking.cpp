// Quick3's ranking of overdue outcomes (206/205148) and the push reminder that follows it (plain
// 207/111 carrying "remind_top_205" and the other notice switches, 207/139).
//
//   205148 {}: a list of eight rows {"Code", "Name", "CurrentMiss", "AvgMiss", "MaxMiss"} (the
//          counts as texts), from the issues of the draw list (205118) drawn in the selling
//          hours by the server's clock (as the home data's missing counts), the newest
//          kRankingWindow of them: the three sums most overdue for their odds (code 1,
//          "和值<s>"), then the most overdue triple (2, "豹子<ddd>"), pair (3, "对子<dd>"),
//          straight (4, "顺子<abc>"), two different numbers (5, "二不同<ab>") and three different
//          numbers (6, "三不同<abc>"). A pattern hits a draw when: its sum is the draw's; the draw
//          is that triple; it holds that pair (the triple of that number too); it is that straight
//          in any order; it holds both numbers; it is those three in any order.
//          Current miss: the draws since the latest hit (the whole window when none hit); average:
//          the window's draws over its hits plus one, less one, rounded; maximum: the longest run
//          without a hit, the current one included.
//   207/111 {"chengcai_account_id", and switches: "remind_win", "remind_game_start",
//          "remind_game_event", "remind_game_over", "remind_top_205", "remind_lottery_result_<game>"
//          (games 1-7), each JSON true/false or "1"/"0"}: the account's switches set; nobody
//          logged in on the connection (or no account id): "error" "1", "msg" "请先登录"; an id
//          other than that user's: "error" "1", "彩票账户与登录用户不符" (a 111 without any of these
//          switches is not this file's)
//   207/139 {"chengcai_account_id", "platform"}: the logged-in account's push settings (refused
//          as 111 is) {"remind_win",
//          "remind_game_start", "remind_game_event", "remind_game_over", "remind_star" (0 until
//          set), "remind_lottery_result" {"<game>": 0 or 1 of the games set}, "remind_star_team",
//          "remind_star_project", "remind_star_user" {}, "remind_top_205" 1 following, 0 not}
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "LotteryServer.h"
#include "LotteryServerIssues.h"
#include "SubInterfacePeerJson.h"
#include "TradeWire.h"

namespace quillon::peers {

// Whether issue n is drawn in Quick3's selling hours (LotteryServerQuick3.cpp).
namespace LotteryServerQuick3_detail {
bool sells(int64_t n);
}  // namespace LotteryServerQuick3_detail

namespace LotteryServerQuick3Ranking_detail {

namespace LSD = LotteryServer_detail;

constexpr int64_t kRankingWindow = 2000;

using Dice = std::array<int, 3>;

struct Pattern {
  int64_t code;
  std::string name;
  double theory;  // draws between two hits on average
  std::function<bool(const Dice&)> hits;
};

uint64_t number(const fnd::Value& v) {
  if (v.isString()) return tradegateway::parseCount(v.str()).value_or(0);
  return v.uintValue();
}

int count(const Dice& d, int v) { return static_cast<int>(std::count(d.begin(), d.end(), v)); }

std::vector<Pattern> patterns() {
  std::vector<Pattern> out;
  // Outcomes of 216 for each sum 3..18.
  static constexpr int kWays[] = {1, 3, 6, 10, 15, 21, 25, 27, 27, 25, 21, 15, 10, 6, 3, 1};
  for (int s = 3; s <= 18; ++s)
    out.push_back({1, "和值" + std::to_string(s), 216.0 / kWays[s - 3], [s](const Dice& d) { return d[0] + d[1] + d[2] == s; }});
  for (int v = 1; v <= 6; ++v) {
    const std::string t = std::to_string(v);
    out.push_back({2, "豹子" + t + t + t, 216, [v](const Dice& d) { return count(d, v) == 3; }});
    out.push_back({3, "对子" + t + t, 13.5, [v](const Dice& d) { return count(d, v) >= 2; }});
  }
  for (int a = 1; a <= 4; ++a)
    out.push_back({4, "顺子" + std::to_string(a * 100 + (a + 1) * 10 + a + 2), 36, [a](const Dice& d) {
                     return count(d, a) == 1 && count(d, a + 1) == 1 && count(d, a + 2) == 1;
                   }});
  for (int a = 1; a <= 6; ++a)
    for (int b = a + 1; b <= 6; ++b) {
      out.push_back({5, "二不同" + std::to_string(a * 10 + b), 7.2,
                     [a, b](const Dice& d) { return count(d, a) >= 1 && count(d, b) >= 1; }});
      for (int c = b + 1; c <= 6; ++c)
        out.push_back({6, "三不同" + std::to_string(a * 100 + b * 10 + c), 36, [a, b, c](const Dice& d) {
                         return count(d, a) == 1 && count(d, b) == 1 && count(d, c) == 1;
                       }});
    }
  return out;
}

struct Misses {
  int64_t current = 0, average = 0, maximum = 0;
};

// `draws` oldest first.
Misses missesOf(const Pattern& p, const std::vector<Dice>& draws) {
  Misses m;
  int64_t run = 0, hits = 0;
  for (const Dice& d : draws) {
    if (p.hits(d)) {
      m.maximum = std::max(m.maximum, run);
      run = 0;
      ++hits;
    } else {
      ++run;
    }
  }
  m.current = run;
  m.maximum = std::max(m.maximum, run);
  m.average = std::llround(static_cast<double>(draws.size()) / static_cast<double>(hits + 1)) - (hits ? 1 : 0);
  if (m.average < 0) m.average = 0;
  return m;
}

fnd::Value rowOf(const Pattern& p, const Misses& m) {
  return fnd::Value::dictionary({{"Code", p.code},
                                 {"Name", p.name},
                                 {"CurrentMiss", std::to_string(m.current)},
                                 {"AvgMiss", std::to_string(m.average)},
                                 {"MaxMiss", std::to_string(m.maximum)}});
}

// The ranking rows drawn by `t`.
fnd::Value rankingList(int64_t t) {
  const LSD::Game& g = *LSD::gameOf(206, 205);
  const int64_t last = LSD::lastDrawn(g, t);
  std::vector<Dice> draws;
  const int64_t oldest = std::max(LSD::firstIssue(g), last - 3 * kRankingWindow + 1);
  for (int64_t n = last; n >= oldest && static_cast<int64_t>(draws.size()) < kRankingWindow; --n) {
    if (!LotteryServerQuick3_detail::sells(n)) continue;
    const std::string r = LSD::resultOf(g, n);
    if (r.size() == 3) draws.push_back({r[0] - '0', r[1] - '0', r[2] - '0'});
  }
  std::reverse(draws.begin(), draws.end());  // oldest first
  struct Ranked {
    const Pattern* pattern;
    Misses misses;
    double overdue;
  };
  const std::vector<Pattern> all = patterns();
  std::vector<Ranked> ranked;
  for (const Pattern& p : all) {
    const Misses m = missesOf(p, draws);
    ranked.push_back({&p, m, static_cast<double>(m.current) / p.theory});
  }
  // Most overdue first; ties keep the table's order.
  std::stable_sort(ranked.begin(), ranked.end(), [](const Ranked& a, const Ranked& b) { return a.overdue > b.overdue; });
  fnd::Value list = fnd::Value::array();
  for (int64_t code = 1; code <= 6; ++code) {
    int wanted = code == 1 ? 3 : 1;
    for (const Ranked& r : ranked)
      if (wanted > 0 && r.pattern->code == code) {
        list.append(rowOf(*r.pattern, r.misses));
        --wanted;
      }
  }
  return list;
}

// The settings as 139 answers them: every switch 0 until the account sets it.
fnd::Value pushSettings(const fnd::Value& kept) {
  fnd::Value out = fnd::Value::dictionary({{"remind_win", 0},
                                           {"remind_game_start", 0},
                                           {"remind_game_event", 0},
                                           {"remind_game_over", 0},
                                           {"remind_star", 0},
                                           {"remind_lottery_result", fnd::Value::dictionary()},
                                           {"remind_star_team", fnd::Value::dictionary()},
                                           {"remind_star_project", fnd::Value::dictionary()},
                                           {"remind_star_user", fnd::Value::dictionary()},
                                           {"remind_top_205", 0}});
  if (kept.isDictionary())
    for (const auto& [key, value] : kept.entries()) out.set(key, value.isDictionary() ? value.deepCopy() : value);
  return out;
}

// A switch of a 111 change: JSON true/false, or the texts "1"/"0" and "true"/"false".
std::optional<int64_t> switchOf(const fnd::Value& v) {
  if (v.isBool()) return v.boolValue() ? 1 : 0;
  if (v.isString()) {
    if (v.str() == "1" || v.str() == "true") return 1;
    if (v.str() == "0" || v.str() == "false") return 0;
  }
  return std::nullopt;
}

bool applyChange(fnd::Value& kept, const fnd::Value& data);

// Whether a 111 carries one of the switches kept here (others, as the star follows, are not ours).
bool holdsNoticeSwitch(const fnd::Value& data) {
  fnd::Value probe = fnd::Value::dictionary();
  return applyChange(probe, data);
}

// Takes the known switches of a 111 change into the account's settings; false when it holds none.
bool applyChange(fnd::Value& kept, const fnd::Value& data) {
  static const char* const kSwitches[] = {"remind_win", "remind_game_start", "remind_game_event", "remind_game_over",
                                          "remind_top_205"};
  static const std::string kGamePrefix = "remind_lottery_result_";
  bool any = false;
  if (!kept.isDictionary()) kept = fnd::Value::dictionary();
  for (const char* key : kSwitches)
    if (const auto on = switchOf(data[key])) {
      kept.set(key, *on);
      any = true;
    }
  for (const auto& [key, value] : data.entries()) {
    const std::string name = key.stringValue();
    if (name.rfind(kGamePrefix, 0) != 0) continue;
    const std::string game = name.substr(kGamePrefix.size());
    const auto on = switchOf(value);
    if (!on || game.size() != 1 || game[0] < '1' || game[0] > '7') continue;
    fnd::Value games = kept["remind_lottery_result"].isDictionary() ? kept["remind_lottery_result"] : fnd::Value::dictionary();
    games.set(game, *on);
    kept.set("remind_lottery_result", games);
    any = true;
  }
  return any;
}

}  // namespace LotteryServerQuick3Ranking_detail

namespace LSQR = LotteryServerQuick3Ranking_detail;

bool LotteryServer::isQuick3RankingItem(uint32_t service, const fnd::Value& data) {
  const uint64_t type = LSQR::number(data["type"]);
  if (service == 206) return type == 205148;
  return service == 207 && (type == 139 || (type == 111 && LSQR::holdsNoticeSwitch(data)));
}

fnd::Value LotteryServer::quick3Ranking(uint32_t service, const fnd::Value& data, uint64_t connection) {
  namespace LSD = LotteryServer_detail;
  const uint32_t type = static_cast<uint32_t>(LSQR::number(data["type"]));
  const int64_t t = now();
  fnd::Value head =
      SubInterfacePeerJson::header(service, type, fnd::Value::dictionary({{"serverTime", LSD::timeText(t)}, {"error", "0"}}));
  if (service == 206) return SubInterfacePeerJson::plainItem(head, LSQR::rankingList(t));
  const std::optional<std::string> acting = settingsAccount(data, connection, head);
  if (!acting) return SubInterfacePeerJson::plainItem(head, fnd::Value::dictionary());
  const std::string& account = *acting;
  std::lock_guard lock(mutex_);
  if (type == 111) {
    LSQR::applyChange(noticeSettings_[account], data);
    ++reminderChanges_;
    return SubInterfacePeerJson::plainItem(head, fnd::Value::dictionary());
  }
  auto it = noticeSettings_.find(account);
  return SubInterfacePeerJson::plainItem(head, LSQR::pushSettings(it == noticeSettings_.end() ? fnd::Value() : it->second));
}

fnd::Value LotteryServer::quick3RankingRows() const { return LSQR::rankingList(now()); }

std::optional<bool> LotteryServer::quick3Reminder(const std::string& account) const {
  std::lock_guard lock(mutex_);
  auto it = noticeSettings_.find(account);
  if (it == noticeSettings_.end() || !it->second["remind_top_205"].isInteger()) return std::nullopt;
  return it->second["remind_top_205"].intValue() == 1;
}

fnd::Value LotteryServer::noticeSettings(const std::string& account) const {
  std::lock_guard lock(mutex_);
  auto it = noticeSettings_.find(account);
  return LSQR::pushSettings(it == noticeSettings_.end() ? fnd::Value() : it->second);
}

int LotteryServer::quick3ReminderChanges() const {
  std::lock_guard lock(mutex_);
  return reminderChanges_;
}

}  // namespace quillon::peers
