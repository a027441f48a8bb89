// The lottery server's live scores (services 200, 201 and 203 for the football lottery 121, the
// single match 111 and the pools 101): it plays, on its own clock, the four matches a day that
// its match lists sell (the same match ids, teams and kick-off times: 11:00, 12:00, 13:00 and
// 14:00 UTC), ending each on the full and half-time score that the day's results (x118) give for
// that place. A match's day:
//   kick-off S: status 11 (first half) until S+45', 21 (half-time) until S+60', 31 (second half)
//   until S+107', then 41 (finished). Goals, yellow and red cards come at minutes drawn from a
//   hash of the match; the first half's goals add up to the half-time score.
// Operations ("type" = game × 1000 + operation):
//   137 {"gameStatus" "0"}: today's matches with their state; "2" with "gameId" (yyyyMMdd): that
//       day's finished matches; "4" with "userid": the matches the account follows (today's,
//       chosen from the account id); no user: "error" "1".
//   138 {"ticks"}: {"ticks" (the server's cursor: 100-ns ticks since 0001-01-01), "data": one
//       item a match that changed after the cursor, with the events of that stretch}; an empty
//       cursor, or "0", gives every match of today that has kicked off with all its events.
//       A cursor that is no number is refused ("error" "1").
//   140 {"pageSize"}: the days with finished matches, newest first (at most 50).
//   105 {"dMatchId"}: one match's live detail: header, events, technical statistics, starting
//       line-ups and substitutes (also for 202: basketball matches have no live detail and are
//       refused).
// Nothing here takes a score or state from the request.
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <optional>
#include <string>
#include <vector>

#include "LotteryServer.h"
#include "SubInterfacePeerJson.h"
#include "TradeWire.h"

namespace quillon::peers {

// The day's results of the draw lists (LotteryServer.cpp) and the list's hash (LotteryServerMatches.cpp).
namespace LotteryServer_detail {
fnd::Value match(bool basketball, uint32_t game, int64_t day, int m);
}
namespace LotteryServerMatches_detail {
uint64_t mix(uint64_t x);
}

namespace LotteryServerLive_detail {

constexpr int64_t kDay = 86400;
constexpr int64_t kOrigin = 1735689600;  // the results' day 0: 2025-01-01
constexpr int64_t kTickBase = 62135596800;  // seconds from 0001-01-01 to 1970-01-01

uint64_t mix(uint64_t x) { return LotteryServerMatches_detail::mix(x); }

std::string text(int64_t when, const char* format) {
  const std::time_t t = static_cast<std::time_t>(when);
  std::tm tm{};
  gmtime_r(&t, &tm);
  char buf[48];
  std::strftime(buf, sizeof buf, format, &tm);
  return buf;
}

// The teams of the match lists, in their order (LotteryServerMatches.cpp).
struct Team {
  const char* name;
  const char* competition;
  const char* colour;
};
constexpr Team kTeams[] = {{"曼联", "英超", "#3A0B5C"}, {"切尔西", "英超", "#3A0B5C"}, {"阿森纳", "英超", "#3A0B5C"},
                           {"利物浦", "英超", "#3A0B5C"}, {"巴萨", "西甲", "#D4A017"},   {"皇马", "西甲", "#D4A017"},
                           {"拜仁", "德甲", "#C8102E"},   {"多特", "德甲", "#C8102E"}};
constexpr const char* kSurnames[] = {"李", "王", "张", "刘", "陈", "杨", "赵", "黄", "周", "吴", "徐", "孙"};
constexpr const char* kGiven[] = {"伟", "强", "磊", "军", "洋", "勇", "杰", "涛", "明", "超", "鹏", "辉", "斌"};
constexpr const char* kWeekdays[] = {"周日", "周一", "周二", "周三", "周四", "周五", "周六"};

std::string playerName(uint64_t team, int number) {
  const uint64_t h = mix(team * 1009 + static_cast<uint64_t>(number));
  return std::string(kSurnames[h % std::size(kSurnames)]) + kGiven[(h / 16) % std::size(kGiven)];
}

struct Event {
  int minute;  // 1-45, 46-90
  int code;    // 1 goal, 2 red card, 3 yellow card, 7 penalty goal
  bool home;
  int number;  // shirt number of the player
  int64_t at;
};

struct Match {
  int64_t day;  // midnight UTC
  int k;        // place in the day, 0-3
  uint64_t seed;
  std::string id;
  uint64_t home, away;  // team indexes
  int64_t start;
  int homeScore, awayScore, homeHalf, awayHalf;
  std::vector<Event> events;  // in time order
};

int64_t momentOf(int64_t start, int minute) {
  return minute <= 45 ? start + minute * 60 - 30 : start + 3600 + (minute - 45) * 60 - 30;
}

int statusAt(const Match& m, int64_t t) {
  if (t < m.start) return 0;
  if (t < m.start + 45 * 60) return 11;
  if (t < m.start + 60 * 60) return 21;
  if (t < m.start + 107 * 60) return 31;
  return 41;
}

// The moments the state of a match changes: its events and its status steps.
std::vector<int64_t> changes(const Match& m) {
  std::vector<int64_t> out = {m.start, m.start + 45 * 60, m.start + 60 * 60, m.start + 107 * 60};
  for (const Event& e : m.events) out.push_back(e.at);
  std::sort(out.begin(), out.end());
  return out;
}

Match matchOf(int64_t day, int k) {
  Match m;
  m.day = day;
  m.k = k;
  m.seed = mix(static_cast<uint64_t>(day / kDay) * 131 + static_cast<uint64_t>(k));
  m.id = std::to_string(m.seed % 100000);
  m.home = m.seed % 8;
  m.away = (m.seed / 8 % 7 + 1 + m.seed % 8) % 8;
  m.start = day + (11 + k) * 3600;
  const fnd::Value result = LotteryServer_detail::match(false, 121, (day - kOrigin) / kDay, k);
  m.homeScore = static_cast<int>(result["HomeScore"].intValue());
  m.awayScore = static_cast<int>(result["AwayScore"].intValue());
  m.homeHalf = static_cast<int>(result["HomeHalfScore"].intValue());
  m.awayHalf = static_cast<int>(result["AwayHalfScore"].intValue());
  uint64_t h = m.seed;
  const auto next = [&h] { return h = mix(h + 0x9e37); };
  const auto goals = [&](bool home, int first, int all) {
    for (int g = 0; g < all; ++g) {
      const bool firstHalf = g < first;
      const int minute = firstHalf ? 2 + static_cast<int>(next() % 43) : 47 + static_cast<int>(next() % 43);
      const int code = next() % 6 == 0 ? 7 : 1;
      m.events.push_back({minute, code, home, 2 + static_cast<int>(next() % 10), 0});
    }
  };
  goals(true, m.homeHalf, m.homeScore);
  goals(false, m.awayHalf, m.awayScore);
  for (bool home : {true, false}) {
    const int yellows = static_cast<int>(next() % 3);
    for (int y = 0; y < yellows; ++y) m.events.push_back({1 + static_cast<int>(next() % 89), 3, home, 2 + static_cast<int>(next() % 10), 0});
    if (next() % 6 == 0) m.events.push_back({50 + static_cast<int>(next() % 40), 2, home, 2 + static_cast<int>(next() % 10), 0});
  }
  for (Event& e : m.events) e.at = momentOf(m.start, e.minute);
  std::stable_sort(m.events.begin(), m.events.end(), [](const Event& a, const Event& b) { return a.at < b.at; });
  return m;
}

int64_t dayOf(int64_t t) { return t - ((t % kDay) + kDay) % kDay; }

// A match of the last week, today or tomorrow by its id.
std::optional<Match> findMatch(const std::string& id, int64_t t) {
  if (id.empty()) return std::nullopt;
  for (int64_t d = dayOf(t) + kDay; d >= dayOf(t) - 7 * kDay; d -= kDay)
    for (int k = 0; k < 4; ++k) {
      Match m = matchOf(d, k);
      if (m.id == id) return m;
    }
  return std::nullopt;
}

struct Counts {
  int goals = 0, half = 0, red = 0, yellow = 0;
};

Counts countsOf(const Match& m, bool home, int64_t t) {
  Counts c;
  for (const Event& e : m.events) {
    if (e.home != home || e.at > t) continue;
    if (e.code == 1 || e.code == 7) {
      ++c.goals;
      if (e.minute <= 45) ++c.half;
    } else if (e.code == 2) {
      ++c.red;
    } else if (e.code == 3) {
      ++c.yellow;
    }
  }
  return c;
}

std::string orderOf(const Match& m, int64_t game) {
  if (game == 121) return std::string(kWeekdays[(m.day / kDay + 4) % 7]) + "00" + std::to_string(m.k + 1);
  return std::to_string(m.k + 1);
}

std::string timeOf(int64_t t) { return text(t, "%Y-%m-%d %H:%M:%S"); }

fnd::Value eventList(const Match& m, int64_t from, int64_t to, bool detailForm) {
  fnd::Value list = fnd::Value::array();
  for (const Event& e : m.events) {
    if (e.at <= from || e.at > to) continue;
    const uint64_t team = e.home ? m.home : m.away;
    const std::string minute = std::to_string(e.minute);
    if (detailForm)
      list.append(fnd::Value::dictionary({{"EventTime", minute}, {"InfoTypeId", std::to_string(e.code)},
                                          {"IsHomeTeam", e.home ? 1 : 0},
                                          {"TeamMemberId", std::to_string(team * 100 + static_cast<uint64_t>(e.number))},
                                          {"TeamMemberName", playerName(team, e.number)}}));
    else
      list.append(fnd::Value::dictionary({{"EventCode", e.code}, {"Player", playerName(team, e.number)},
                                          {"Time", minute}, {"IsHome", e.home ? 1 : 0}}));
  }
  return list;
}

// The match's header as the score list and the detail replies carry it.
fnd::Value header(const Match& m, int64_t t) {
  const int status = statusAt(m, t);
  const Counts home = countsOf(m, true, t), away = countsOf(m, false, t);
  return fnd::Value::dictionary(
      {{"DMatchId", m.id}, {"DHomeTeamId", std::to_string(m.home)}, {"DHomeTeamName", kTeams[m.home].name},
       {"DAwayTeamId", std::to_string(m.away)}, {"DAwayTeamName", kTeams[m.away].name},
       {"DHomeRank", static_cast<int64_t>(m.seed % 20 + 1)}, {"DAwayRank", static_cast<int64_t>(m.seed / 20 % 20 + 1)},
       {"DHomeImg", ""}, {"DAwayImg", ""}, {"DIcoDomain", ""}, {"DStartTime", timeOf(m.start)},
       {"DMatchStatusId", status}, {"DHomeHalfScore", home.half}, {"DHomeScore", home.goals},
       {"DAwayHalfScore", away.half}, {"DAwayScore", away.goals}});
}

fnd::Value scoreItem(const Match& m, int64_t game, int64_t t) {
  fnd::Value item = header(m, t);
  const Counts home = countsOf(m, true, t), away = countsOf(m, false, t);
  item.set("HalfStartTime", statusAt(m, t) >= 21 ? timeOf(m.start + 3600) : std::string());
  item.set("OrderNumberName", orderOf(m, game));
  item.set("CompetitionName", kTeams[m.home].competition);
  item.set("Color", std::string(kTeams[m.home].colour).substr(1));
  item.set("HomeRed", home.red);
  item.set("HomeYellow", home.yellow);
  item.set("AwayRed", away.red);
  item.set("AwayYellow", away.yellow);
  item.set("Events", eventList(m, INT64_MIN, t, false));
  return item;
}

fnd::Value liveItem(const Match& m, int64_t from, int64_t t) {
  const int status = statusAt(m, t);
  const Counts home = countsOf(m, true, t), away = countsOf(m, false, t);
  int64_t last = m.start;
  for (int64_t c : changes(m))
    if (c <= t) last = c;
  return fnd::Value::dictionary(
      {{"matchId", m.id}, {"statusId", std::to_string(status)},
       {"startTime", timeOf(status >= 21 ? m.start + 3600 : m.start)}, {"homeGoals", home.goals},
       {"homeHalfGoals", home.half}, {"homeRed", home.red}, {"homeYellow", home.yellow}, {"awayGoals", away.goals},
       {"awayHalfGoals", away.half}, {"awayRed", away.red}, {"awayYellow", away.yellow},
       {"details", eventList(m, from, t, true)}, {"results", fnd::Value::array()}, {"createTime", timeOf(last)}});
}

std::string ticksOf(int64_t t) { return std::to_string((static_cast<uint64_t>(t + kTickBase)) * 10000000ULL); }

// The unix second of a cursor; none when it is no number.
std::optional<int64_t> secondsOfTicks(const std::string& ticks) {
  if (ticks.empty() || ticks.size() > 19) return std::nullopt;
  for (char c : ticks)
    if (c < '0' || c > '9') return std::nullopt;
  const uint64_t v = std::stoull(ticks);
  return static_cast<int64_t>(v / 10000000ULL) - kTickBase;
}

std::string stringOf(const fnd::Value& v) {
  if (v.isString()) return v.str();
  if (v.isInteger()) return std::to_string(v.intValue());
  return "";
}

int64_t number(const fnd::Value& v) {
  if (v.isString()) return tradegateway::parseCount(v.str()).value_or(-1);
  return v.isNumber() ? v.intValue() : -1;
}

fnd::Value lineUp(const Match& m, bool home, bool starters) {
  const uint64_t team = home ? m.home : m.away;
  fnd::Value players = fnd::Value::array();
  for (int n = starters ? 1 : 12; n <= (starters ? 11 : 16); ++n)
    players.append(fnd::Value::dictionary({{"Number", n}, {"PlayerName", playerName(team, n)}}));
  fnd::Value out = fnd::Value::dictionary({{"Players", players}});
  if (starters) {
    const char* formations[] = {"4-4-2", "4-3-3", "3-5-2", "4-2-3-1"};
    out.set("Formation", formations[mix(team + 5) % 4]);
  }
  return out;
}

fnd::Value statistics(const Match& m, int64_t t) {
  const int status = statusAt(m, t);
  int played = 0;
  if (status == 11) played = static_cast<int>((t - m.start) / 60);
  else if (status == 21) played = 45;
  else if (status == 31) played = 45 + static_cast<int>((t - m.start - 3600) / 60);
  else if (status == 41) played = 90;
  if (played <= 0) return fnd::Value::array();
  const Counts home = countsOf(m, true, t), away = countsOf(m, false, t);
  const auto grow = [&](uint64_t salt, int per90) { return static_cast<int64_t>(played * (per90 + static_cast<int>(mix(m.seed + salt) % 6)) / 90); };
  const struct {
    int code;
    const char* name;
    int64_t home, away;
  } rows[] = {{1, "射门", grow(1, 10), grow(2, 8)}, {2, "射正", grow(3, 4), grow(4, 3)}, {3, "角球", grow(5, 5), grow(6, 4)},
              {4, "犯规", grow(7, 11), grow(8, 12)}, {5, "黄牌", home.yellow, away.yellow}, {6, "红牌", home.red, away.red}};
  fnd::Value out = fnd::Value::array();
  for (const auto& r : rows)
    out.append(fnd::Value::dictionary({{"Code", r.code}, {"Name", r.name}, {"HomeCount", r.home}, {"AwayCount", r.away}}));
  return out;
}

}  // namespace LotteryServerLive_detail

namespace LSL = LotteryServerLive_detail;

bool LotteryServer::isLiveItem(uint32_t service, const fnd::Value& data) {
  const int64_t type = LSL::number(data["type"]);
  if (type < 0) return false;
  const int64_t game = type / 1000, operation = type % 1000;
  const bool lottery = (service == 200 && game == 121) || (service == 201 && game == 111) || (service == 203 && game == 101);
  if (operation == 137 || operation == 138 || operation == 140) return lottery;
  return operation == 105 && service >= 200 && service <= 203 && game >= 101 && game <= 135;
}

fnd::Value LotteryServer::liveMatchInfo(const std::string& matchId) const {
  const int64_t t = now();
  const auto m = LSL::findMatch(matchId, t);
  return m ? LSL::header(*m, t) : fnd::Value();
}

fnd::Value LotteryServer::live(uint32_t service, const fnd::Value& data) {
  const int64_t type = LSL::number(data["type"]);
  const int64_t game = type / 1000, operation = type % 1000;
  fnd::Value head = SubInterfacePeerJson::header(service, static_cast<uint32_t>(type),
                                                 fnd::Value::dictionary({{"serverTime", serverTime()}}));
  const auto refuse = [&](const char* why) {
    head.set("error", "1");
    head.set("msg", why);
    return SubInterfacePeerJson::plainItem(head, fnd::Value::dictionary());
  };
  const int64_t t = now();
  const int64_t today = LSL::dayOf(t);
  head.set("error", "0");
  if (operation == 137) {
    const std::string status = LSL::stringOf(data["gameStatus"]);
    fnd::Value list = fnd::Value::array();
    if (status == "0") {
      for (int k = 0; k < 4; ++k) list.append(LSL::scoreItem(LSL::matchOf(today, k), game, t));
    } else if (status == "2") {
      const std::string day = LSL::stringOf(data["gameId"]);
      int64_t found = -1;
      for (int64_t d = today; d >= today - 60 * LSL::kDay && found < 0; d -= LSL::kDay)
        if (LSL::text(d, "%Y%m%d") == day) found = d;
      if (found < 0) return refuse("暂无该日比赛");
      for (int k = 0; k < 4; ++k) {
        const LSL::Match m = LSL::matchOf(found, k);
        if (LSL::statusAt(m, t) == 41) list.append(LSL::scoreItem(m, game, t));
      }
    } else if (status == "4") {
      const std::string user = LSL::stringOf(data["userid"]);
      if (user.empty()) return refuse("请先登录");
      const uint64_t h = LSL::mix(std::hash<std::string>{}(user));
      for (int k = 0; k < 4; ++k)
        if ((h + static_cast<uint64_t>(k)) % 2 == 0) list.append(LSL::scoreItem(LSL::matchOf(today, k), game, t));
    } else {
      return refuse("暂无此类比赛");
    }
    return SubInterfacePeerJson::plainItem(head, list);
  }
  if (operation == 138) {
    const std::string cursor = LSL::stringOf(data["ticks"]);
    std::optional<int64_t> from;
    if (!cursor.empty() && cursor != "0") {
      from = LSL::secondsOfTicks(cursor);
      if (!from) return refuse("游标无效");
    }
    fnd::Value items = fnd::Value::array();
    for (int k = 0; k < 4; ++k) {
      const LSL::Match m = LSL::matchOf(today, k);
      if (t < m.start) continue;
      if (from) {
        bool changed = false;
        for (int64_t c : LSL::changes(m)) changed = changed || (c > *from && c <= t);
        if (!changed) continue;
      }
      items.append(LSL::liveItem(m, from.value_or(INT64_MIN), t));
    }
    return SubInterfacePeerJson::plainItem(head, fnd::Value::dictionary({{"ticks", LSL::ticksOf(t)}, {"data", items}}));
  }
  if (operation == 140) {
    const int64_t size = std::clamp<int64_t>(LSL::number(data["pageSize"]), 1, 50);
    fnd::Value list = fnd::Value::array();
    // The newest day with a finished match first.
    int64_t d = today;
    if (LSL::statusAt(LSL::matchOf(today, 0), t) != 41) d -= LSL::kDay;
    for (; static_cast<int64_t>(list.count()) < size && d >= LSL::kOrigin; d -= LSL::kDay)
      list.append(fnd::Value::dictionary({{"GameId", LSL::text(d, "%Y%m%d")}, {"GameName", LSL::text(d, "%m.%d")}}));
    return SubInterfacePeerJson::plainItem(head, list);
  }
  // 105: one match's live detail.
  if (service == 202) return refuse("暂无此场比赛数据");
  const auto m = LSL::findMatch(LSL::stringOf(data["dMatchId"]), t);
  if (!m) return refuse("暂无此场比赛数据");
  return SubInterfacePeerJson::plainItem(
      head, fnd::Value::dictionary({{"MatchInfo", LSL::header(*m, t)}, {"Events", LSL::eventList(*m, INT64_MIN, t, false)},
                                    {"Statistics", LSL::statistics(*m, t)}, {"HomeSf", LSL::lineUp(*m, true, true)},
                                    {"AwaySf", LSL::lineUp(*m, false, true)}, {"HomeTb", LSL::lineUp(*m, true, false)},
                                    {"AwayTb", LSL::lineUp(*m, false, false)}}));
}

}  // namespace quillon::peers
