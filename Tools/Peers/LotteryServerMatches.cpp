// The lottery server's match lists of the sports lotteries (operation 100): the football lottery
// (200: games 121-124, 127, 128), the single match (201: 111-115) and the basketball lottery
// (202: 131-135). The single match lists today's issue: its groups carry the issue (today's
// "yyyyMMdd"), its matches are numbered through the issue ("mOrderNumber": today's 1-4, tomorrow's
// 5-8) and carry the odds of the play asked for ("mCurrentSp": 3, 4, 8, 25 or 9 of them for 111,
// 112, 113, 114, 115). The matches on sale are those of today and tomorrow (four a day, starting at
// 11:00, 12:00, 13:00 and 14:00 UTC) whose sales, closing ten minutes before the start, are still
// open on the server's clock; odds come from a hash of the day and the match and move every half
// hour. Operation 101 answers the analysis of a football match on sale, found by its match id;
// 106 its teams' records and standings, 107 the odds of three companies in the index kind asked
// for ("code"), 108 one company's changes of that index (one a half hour since the day before,
// the newest first, at most 12), 116 the market's trade analysis and 117 the site's betting
// popularity with the teams' statistics, all derived from the match's hash and the clock.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstdio>
#include <ctime>
#include <map>
#include <optional>
#include <vector>

#include "LotteryServer.h"
#include "SubInterfacePeerJson.h"
#include "TradeWire.h"

namespace quillon::peers {

namespace LotteryServerMatches_detail {

constexpr int64_t kDay = 86400;

struct Team {
  const char* name;
  const char* competition;
  const char* colour;
};

constexpr Team kFootball[] = {{"曼联", "英超", "#3A0B5C"}, {"切尔西", "英超", "#3A0B5C"}, {"阿森纳", "英超", "#3A0B5C"},
                              {"利物浦", "英超", "#3A0B5C"}, {"巴萨", "西甲", "#D4A017"},   {"皇马", "西甲", "#D4A017"},
                              {"拜仁", "德甲", "#C8102E"},   {"多特", "德甲", "#C8102E"}};
constexpr Team kBasketball[] = {{"湖人", "NBA", "#1D428A"}, {"勇士", "NBA", "#1D428A"}, {"凯尔特人", "NBA", "#1D428A"},
                                {"热火", "NBA", "#1D428A"}, {"广东", "CBA", "#E4393C"}, {"辽宁", "CBA", "#E4393C"},
                                {"北京", "CBA", "#E4393C"}, {"上海", "CBA", "#E4393C"}};

uint64_t mix(uint64_t x) {
  x ^= x >> 33;
  x *= 0xff51afd7ed558ccdULL;
  x ^= x >> 33;
  return x;
}

std::string text(int64_t when, const char* format) {
  const std::time_t t = static_cast<std::time_t>(when);
  std::tm tm{};
  gmtime_r(&t, &tm);
  char buf[48];
  std::strftime(buf, sizeof buf, format, &tm);
  return buf;
}

// `n` odds from a seed, each "x.yz" between 1.05 and 9.99.
fnd::Value odds(uint64_t seed, int n) {
  fnd::Value list = fnd::Value::array();
  for (int i = 0; i < n; ++i) {
    seed = mix(seed + static_cast<uint64_t>(i) + 1);
    char buf[16];
    std::snprintf(buf, sizeof buf, "%.2f", 1.05 + static_cast<double>(seed % 895) / 100.0);
    list.append(std::string(buf));
  }
  return list;
}

// One match of the lists: its day (midnight UTC), place in the day and the hash it is made of.
struct Sale {
  int64_t day;
  int k;
  uint64_t seed;
  int64_t start, close;
};

// The matches of today and tomorrow whose sale is still open at `t`, in list order.
std::vector<Sale> onSale(int64_t t) {
  const int64_t today = t - ((t % kDay) + kDay) % kDay;
  std::vector<Sale> out;
  for (int64_t d = 0; d < 2; ++d) {
    const int64_t day = today + d * kDay;
    for (int k = 0; k < 4; ++k) {
      const int64_t start = day + (11 + k) * 3600;
      if (start - 600 <= t) continue;
      out.push_back({day, k, mix(static_cast<uint64_t>(day / kDay) * 131 + static_cast<uint64_t>(k)), start, start - 600});
    }
  }
  return out;
}

std::string matchIdOf(const Sale& s) { return std::to_string(s.seed % 100000); }

// A match on sale, or one of the last week's that the live scores play, by its id.
std::optional<Sale> findSale(const std::string& id, int64_t t) {
  for (const Sale& s : onSale(t))
    if (matchIdOf(s) == id) return s;
  const int64_t today = t - ((t % kDay) + kDay) % kDay;
  for (int64_t day = today; day >= today - 7 * kDay; day -= kDay)
    for (int k = 0; k < 4; ++k) {
      const uint64_t seed = mix(static_cast<uint64_t>(day / kDay) * 131 + static_cast<uint64_t>(k));
      const int64_t start = day + (11 + k) * 3600;
      const Sale s{day, k, seed, start, start - 600};
      if (matchIdOf(s) == id) return s;
    }
  return std::nullopt;
}

// Percent texts of `n` shares summing to 100.
fnd::Value shares(uint64_t seed, int n) {
  fnd::Value list = fnd::Value::array();
  int left = 100;
  for (int i = 0; i < n; ++i) {
    seed = mix(seed + static_cast<uint64_t>(i) + 7);
    const int share = i + 1 == n ? left : static_cast<int>(seed % static_cast<uint64_t>(left / 2 + 1));
    left -= share;
    list.append(std::to_string(share) + "%");
  }
  return list;
}

struct Pair {
  const Team& home;
  const Team& away;
  uint64_t homeIndex, awayIndex;
};

Pair teamsOf(uint64_t seed, bool basketball) {
  const auto& teams = basketball ? kBasketball : kFootball;
  const uint64_t h = seed % 8, a = (seed / 8 % 7 + 1 + seed % 8) % 8;
  return {teams[h], teams[a], h, a};
}

int64_t number(const fnd::Value& v) {
  if (v.isString()) return tradegateway::parseCount(v.str()).value_or(0);
  return v.isNumber() ? v.intValue() : 0;
}

}  // namespace LotteryServerMatches_detail

namespace LSM = LotteryServerMatches_detail;

fnd::Value LotteryServer::matchLists(uint32_t service, const fnd::Value& data) {
  const int64_t type = LSM::number(data["type"]);
  const int64_t game = type / 1000;
  fnd::Value head = SubInterfacePeerJson::header(service, static_cast<uint32_t>(type),
                                                 fnd::Value::dictionary({{"serverTime", serverTime()}}));
  const bool football = (service == 200 && ((game >= 121 && game <= 124) || game == 127 || game == 128)) ||
                        (service == 201 && game >= 111 && game <= 115);
  const bool basketball = service == 202 && game >= 131 && game <= 135;
  if (!football && !basketball) {
    head.set("error", "1");
    head.set("msg", "暂无此彩种");
    return SubInterfacePeerJson::plainItem(head, fnd::Value::dictionary());
  }
  head.set("error", "0");
  const int64_t t = now();
  // Odds move every half hour of the server's clock.
  const uint64_t slot = static_cast<uint64_t>(t / 1800);
  fnd::Value days = fnd::Value::array();
  const char* const weekdays[] = {"周日", "周一", "周二", "周三", "周四", "周五", "周六"};
  fnd::Value matchs;
  int64_t listed = -1;
  // The single match sells one issue, today's, over both days: its groups carry the issue, and
  // its matches are numbered through the issue (today's 1-4, tomorrow's 5-8).
  const bool single = service == 201;
  const int64_t issueDay = t - ((t % LSM::kDay) + LSM::kDay) % LSM::kDay;
  const auto closeDay = [&] {
    if (listed < 0 || matchs.count() == 0) return;
    days.append(fnd::Value::dictionary({{"mGameId", LSM::text(single ? issueDay : listed, "%Y%m%d")},
                                        {"mGameName", LSM::text(listed, "%Y-%m-%d ") + weekdays[(listed / LSM::kDay + 4) % 7]},
                                        {"mGameStatusId", 1},
                                        {"mGameTime", LSM::text(listed, "%Y-%m-%d")},
                                        {"mMatchs", matchs}}));
  };
  for (const LSM::Sale& sale : LSM::onSale(t)) {
    if (sale.day != listed) {
      closeDay();
      listed = sale.day;
      matchs = fnd::Value::array();
    }
    const uint64_t seed = sale.seed;
    const uint64_t odds = LSM::mix(seed ^ slot);
    const LSM::Pair pair = LSM::teamsOf(seed, basketball);
    const LSM::Team& home = pair.home;
    const LSM::Team& away = pair.away;
    const int number = single ? static_cast<int>((sale.day - issueDay) / LSM::kDay) * 4 + sale.k + 1 : sale.k + 1;
    const std::string order = std::string(weekdays[(sale.day / LSM::kDay + 4) % 7]) + "00" + std::to_string(sale.k + 1);
    fnd::Value item = fnd::Value::dictionary(
        {{"mGameId", std::to_string(game)},
         {"mGameMatchId", LSM::text(sale.day, "%Y%m%d") + std::to_string(sale.k + 1)},
         {"mMatchId", LSM::matchIdOf(sale)},
         {"mOrderNumberName", order},
         {"mOrderNumber", std::to_string(number)},
         {"mHomeTeamId", std::to_string(seed % 8)},
         {"mHomeTeamName", home.name},
         {"mAwayTeamId", std::to_string(pair.awayIndex)},
         {"mAwayTeamName", away.name},
         {"mHomeRank", "[" + std::to_string(seed % 20 + 1) + "]"},
         {"mAwayRank", "[" + std::to_string(seed / 20 % 20 + 1) + "]"},
         {"mCompetitionName", home.competition},
         {"mColor", home.colour},
         {"mStartTime", LSM::text(sale.start, "%Y-%m-%d %H:%M:%S")},
         {"mEndTime", LSM::text(sale.close, "%Y-%m-%d %H:%M:%S")},
         {"mIsHot", sale.k == 0 ? 1 : 0},
         {"mRqs", basketball ? 0 : (seed % 3 == 0 ? -1 : 1)},
         {"mGameVsible", basketball ? 1 : 0x10f}});
    if (basketball) {
      basketballOdds(item, LSM::text(sale.day, "%Y%m%d") + std::to_string(sale.k + 1), t);
    } else {
      item.set("game128", LSM::odds(odds, 3));
      item.set("game121", LSM::odds(odds + 1, 3));
      item.set("game122", LSM::odds(odds + 2, 31));
      item.set("game123", LSM::odds(odds + 3, 8));
      item.set("game124", LSM::odds(odds + 4, 9));
    }
    if (single) {
      // The odds of the play asked for, in the play's option order.
      const int counts[] = {3, 4, 8, 25, 9};
      item.set("mCurrentSp", LSM::odds(odds + 5 + static_cast<uint64_t>(game - 111), counts[game - 111]));
    }
    matchs.append(item);
  }
  closeDay();
  return SubInterfacePeerJson::plainItem(head, fnd::Value::dictionary({{"matchs", days}}));
}

fnd::Value LotteryServer::matchAnalysis(uint32_t service, const fnd::Value& data) {
  const int64_t type = LSM::number(data["type"]);
  const int64_t game = type / 1000;
  fnd::Value head = SubInterfacePeerJson::header(service, static_cast<uint32_t>(type),
                                                 fnd::Value::dictionary({{"serverTime", serverTime()}}));
  const fnd::Value asked = data["dMatchId"];
  const std::string matchId = asked.isString() ? asked.str() : asked.isInteger() ? std::to_string(asked.intValue()) : "";
  const std::vector<LSM::Sale> sales = LSM::onSale(now());
  const auto sale = std::find_if(sales.begin(), sales.end(), [&](const LSM::Sale& s) { return LSM::matchIdOf(s) == matchId; });
  if (matchId.empty() || sale == sales.end()) {
    head.set("error", "1");
    head.set("msg", "暂无此场比赛分析");
    return SubInterfacePeerJson::plainItem(head, fnd::Value::dictionary());
  }
  head.set("error", "0");
  const uint64_t seed = sale->seed;
  const auto line = [](int t, const char* key, fnd::Value values) {
    return fnd::Value::dictionary({{"T", t}, {"Key", key}, {"Value", std::move(values)}});
  };
  const fnd::Value record = fnd::Value::array({std::to_string(seed % 5) + "胜", std::to_string(seed / 5 % 4) + "平",
                                               std::to_string(seed / 20 % 5) + "负"});
  // The mixed play's shares: the plain outcomes, then the handicap ones.
  fnd::Value bets = LSM::shares(seed, 3);
  if (game == 127) bets.appendAll(LSM::shares(seed + 1, 3));
  fnd::Value detail = fnd::Value::array({line(0, "投注比例", bets),
                                         line(1, "历史交锋", record), line(2, "平均赔率", LSM::odds(seed + 9, 3)),
                                         line(3, "最新概率", LSM::shares(seed + 3, 3))});
  return SubInterfacePeerJson::plainItem(head, fnd::Value::dictionary({{"detail", detail}}));
}

namespace LotteryServerMatches_detail {

constexpr const char* kCompanies[][2] = {{"11", "环宇"}, {"12", "金桥"}, {"13", "北辰"}};
constexpr const char* kIndexKinds[] = {"欧赔", "亚盘", "大小球"};

// Odds between 0.75 and 1.24, "x.yz" (the two sides of a handicap or goals line).
std::string waterOdds(uint64_t seed) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "%.2f", 0.75 + static_cast<double>(mix(seed) % 50) / 100.0);
  return buf;
}

// The three values of a company's index at a half-hour slot: the win, draw and loss odds, or a
// line's two sides with the line between them.
fnd::Value indexAt(uint64_t seed, int company, int kind, int64_t slot) {
  const uint64_t base = mix(seed * 7 + static_cast<uint64_t>(company) * 31 + static_cast<uint64_t>(kind));
  const uint64_t at = mix(base ^ static_cast<uint64_t>(slot));
  if (kind == 0) {
    // Win, draw and loss from chances that sum to 100, paying back 92 of a hundred.
    const int win = 25 + static_cast<int>(at % 40), draw = 15 + static_cast<int>(at / 40 % 15);
    fnd::Value list = fnd::Value::array();
    for (int chance : {win, draw, 100 - win - draw}) {
      char buf[16];
      std::snprintf(buf, sizeof buf, "%.2f", 92.0 / chance);
      list.append(std::string(buf));
    }
    return list;
  }
  return fnd::Value::array({waterOdds(at), std::string(kind == 1 ? "0.5" : "2.5"), waterOdds(at + 1)});
}

double valueOf(const fnd::Value& list, int i) {
  const fnd::Value v = list[i];
  return v.isString() ? std::strtod(v.str().c_str(), nullptr) : 0;
}

int trendOf(double now, double before) { return now > before ? 1 : now < before ? -1 : 0; }

// The payout rate of an index: what the odds give back of a stake spread to win on every side.
double payout(const fnd::Value& values, int kind) {
  double inverse = 0;
  for (int i : kind == 0 ? std::vector<int>{0, 1, 2} : std::vector<int>{0, 2}) {
    const double v = valueOf(values, i) + (kind == 0 ? 0 : 1);  // a line's odds are net of the stake
    if (v > 0) inverse += 1 / v;
  }
  return inverse > 0 ? 100 / inverse : 0;
}

fnd::Value statistics(uint64_t seed, int64_t matches) {
  const auto results = [&](uint64_t h, int64_t n) {
    const int64_t wins = static_cast<int64_t>(mix(h) % static_cast<uint64_t>(n + 1));
    const int64_t draws = static_cast<int64_t>(mix(h + 1) % static_cast<uint64_t>(n - wins + 1));
    const int64_t goals = wins * 2 + draws + static_cast<int64_t>(mix(h + 2) % 4);
    return fnd::Value::dictionary({{"winCount", wins}, {"drawCount", draws}, {"loseCount", n - wins - draws},
                                   {"goals", goals}, {"loseGoals", (n - wins) + static_cast<int64_t>(mix(h + 3) % 3)}});
  };
  return fnd::Value::dictionary({{"matchCount", matches},
                                 {"total", results(seed, matches)},
                                 {"inHome", results(seed + 11, matches / 2)},
                                 {"six", results(seed + 23, 6)}});
}

}  // namespace LotteryServerMatches_detail

namespace LotteryServerMatches_detail {

// One detail request of a match, as the handler of its operation reads it: the answer's header,
// the match and its teams, and the half-hour slots of now and of the odds' opening.
struct MatchCall {
  const fnd::Value& data;
  fnd::Value& head;
  const Sale& sale;
  const Pair& pair;
  bool basketball;
  uint64_t seed;
  int64_t slot, openSlot, homeRank, awayRank;
  const fnd::Value& matchInfo;
  const Team* teams;  // the eight of the match's sport

  fnd::Value refuse(const char* why) const {
    head.set("error", "1");
    head.set("msg", why);
    return SubInterfacePeerJson::plainItem(head, fnd::Value::dictionary());
  }
};

// The index kind asked for ("code", "0" at first); none when it names no kind of index.
std::optional<int64_t> indexKind(const fnd::Value& data) {
  const fnd::Value code = data["code"];
  const int64_t kind = code.isNil() ? 0 : number(code);
  if (kind < 0 || kind > 2 || (code.isString() && !tradegateway::parseCount(code.str()))) return std::nullopt;
  return kind;
}

// The match's odds of the plain result now, as the match list shows them.
fnd::Value plainOdds(const MatchCall& m) { return odds(mix(m.seed ^ static_cast<uint64_t>(m.slot)), 3); }

// The market's turnover on an outcome at a slot: it grows every half hour since the odds opened.
int64_t turnover(const MatchCall& m, int outcome, int64_t at) {
  return static_cast<int64_t>((mix(m.seed + static_cast<uint64_t>(outcome)) % 9000 + 1000) * (at - m.openSlot + 1));
}

// 106
fnd::Value teamRecords(MatchCall& m) {
  // A played match between two teams some weeks back, or a coming one.
  const auto record = [&](uint64_t h, const LSM::Team& a, const LSM::Team& b, int64_t when, bool played) {
    return fnd::Value::dictionary(
        {{"DCompetitionName", a.competition}, {"DStartTime", LSM::text(when, "%Y-%m-%d")}, {"DHomeTeamName", a.name},
         {"DAwayTeamName", b.name}, {"DHomeScore", played ? static_cast<int64_t>(LSM::mix(h) % 4) : 0},
         {"DAwayScore", played ? static_cast<int64_t>(LSM::mix(h + 1) % 3) : 0}, {"DMatchStatusId", played ? 4 : 0}});
  };
  fnd::Value meetings = fnd::Value::array(), homeRecent = fnd::Value::array(), awayRecent = fnd::Value::array(),
             homeComing = fnd::Value::array(), awayComing = fnd::Value::array();
  for (int k = 0; k < 4; ++k)
    meetings.append(record(m.seed + k, k % 2 ? m.pair.away : m.pair.home, k % 2 ? m.pair.home : m.pair.away,
                           m.sale.day - (k + 1) * 61 * LSM::kDay, true));
  for (int k = 0; k < 5; ++k) {
    homeRecent.append(record(m.seed + 40 + k, m.pair.home, m.teams[(m.pair.homeIndex + 1 + k) % 8], m.sale.day - (k + 1) * 7 * LSM::kDay, true));
    awayRecent.append(record(m.seed + 50 + k, m.teams[(m.pair.awayIndex + 1 + k) % 8], m.pair.away, m.sale.day - (k + 1) * 7 * LSM::kDay, true));
  }
  for (int k = 0; k < 2; ++k) {
    homeComing.append(record(0, m.pair.home, m.teams[(m.pair.homeIndex + 3 + k) % 8], m.sale.day + (k + 1) * 7 * LSM::kDay, false));
    awayComing.append(record(0, m.teams[(m.pair.awayIndex + 3 + k) % 8], m.pair.away, m.sale.day + (k + 1) * 7 * LSM::kDay, false));
  }
  const auto standings = [&](uint64_t h, int64_t played) {
    const auto side = [&](uint64_t x, int64_t rank) {
      const int64_t wins = static_cast<int64_t>(LSM::mix(x) % static_cast<uint64_t>(played + 1));
      const int64_t draws = static_cast<int64_t>(LSM::mix(x + 1) % static_cast<uint64_t>(played - wins + 1));
      return std::vector<std::string>{std::to_string(rank), std::to_string(wins * 3 + draws),
                                      std::to_string(wins) + "/" + std::to_string(draws) + "/" +
                                          std::to_string(played - wins - draws)};
    };
    const auto home = side(h, m.homeRank), away = side(h + 99, m.awayRank);
    const char* names[] = {"排名", "积分", "胜/平/负"};
    fnd::Value rows = fnd::Value::array();
    for (int i = 0; i < 3; ++i)
      rows.append(fnd::Value::dictionary({{"Code", i}, {"Name", names[i]}, {"HomeValue", home[static_cast<size_t>(i)]},
                                          {"AwayValue", away[static_cast<size_t>(i)]}}));
    return rows;
  };
  return SubInterfacePeerJson::plainItem(
      m.head, fnd::Value::dictionary({{"MatchInfo", m.matchInfo}, {"JwzjMatchs", meetings}, {"HomeJqzj", homeRecent},
                                    {"AwayJqzj", awayRecent}, {"HomeWlzj", homeComing}, {"AwayWlzj", awayComing},
                                    {"TotalRanking", standings(m.seed, 18)}, {"HomeRanking", standings(m.seed + 5, 9)},
                                    {"AwayRanking", standings(m.seed + 7, 9)}}));
}

// 107
fnd::Value companyIndexes(MatchCall& m) {
  const std::optional<int64_t> asked = indexKind(m.data);
  if (!asked) return m.refuse("暂无此类指数");
  const int64_t kind = *asked;
  fnd::Value kinds = fnd::Value::array(), rows = fnd::Value::array();
  for (int i = 0; i < 3; ++i) kinds.append(fnd::Value::dictionary({{"Code", i}, {"Name", LSM::kIndexKinds[i]}}));
  for (int c = 0; c < 3; ++c) {
    const fnd::Value first = LSM::indexAt(m.seed, c, static_cast<int>(kind), m.openSlot);
    const fnd::Value current = LSM::indexAt(m.seed, c, static_cast<int>(kind), m.slot);
    const fnd::Value before = LSM::indexAt(m.seed, c, static_cast<int>(kind), std::max(m.openSlot, m.slot - 1));
    fnd::Value trend = fnd::Value::array();
    for (int i = 0; i < 3; ++i) trend.append(LSM::trendOf(LSM::valueOf(current, i), LSM::valueOf(before, i)));
    rows.append(fnd::Value::dictionary(
        {{"CorpId", LSM::kCompanies[c][0]}, {"CorpName", LSM::kCompanies[c][1]}, {"ChuOdds", first},
         {"CurrentOdds", current}, {"Trend", trend},
         {"PeiFu", std::round(LSM::payout(current, static_cast<int>(kind)) * 100) / 100},
         {"UpdateTime", LSM::text(m.slot * 1800, "%m-%d %H:%M")}}));
  }
  return SubInterfacePeerJson::plainItem(m.head, fnd::Value::dictionary({{"Types", kinds}, {"ZhiShu", rows}}));
}

// 108
fnd::Value indexChanges(MatchCall& m) {
  const std::optional<int64_t> asked = indexKind(m.data);
  if (!asked) return m.refuse("暂无此类指数");
  const int64_t kind = *asked;
  const fnd::Value corp = m.data["corpid"];
  const std::string corpId = corp.isString() ? corp.str() : corp.isInteger() ? std::to_string(corp.intValue()) : "";
  int company = -1;
  for (int c = 0; c < 3; ++c)
    if (corpId == LSM::kCompanies[c][0]) company = c;
  if (company < 0) return m.refuse("暂无此公司指数");
  fnd::Value changes = fnd::Value::array();
  for (int64_t s = m.slot; s >= m.openSlot && changes.count() < 12; --s) {
    const fnd::Value at = LSM::indexAt(m.seed, company, static_cast<int>(kind), s);
    const fnd::Value before = LSM::indexAt(m.seed, company, static_cast<int>(kind), std::max(m.openSlot, s - 1));
    fnd::Value change = fnd::Value::dictionary({{"UpdateTime", LSM::text(s * 1800, "%m-%d\n%H:%M")}});
    for (int i = 0; i < 3; ++i) {
      const std::string n = std::to_string(i + 1);
      change.set("V" + n, at[i]);
      change.set("V" + n + "Trend", s == m.openSlot ? 0 : LSM::trendOf(LSM::valueOf(at, i), LSM::valueOf(before, i)));
    }
    changes.append(change);
  }
  return SubInterfacePeerJson::plainItem(m.head, changes);
}

// 116
fnd::Value tradeAnalysis(MatchCall& m) {
  const fnd::Value plain = plainOdds(m);
  const char* names[] = {"胜", "平", "负"};
  const char* codes[] = {"3", "1", "0"};
  int64_t total = 0;
  for (int o = 0; o < 3; ++o) total += turnover(m, o, m.slot);
  fnd::Value profit = fnd::Value::array();
  for (int o = 0; o < 3; ++o) {
    const int64_t amount = turnover(m, o, m.slot);
    const double pl = LSM::valueOf(plain, o);
    profit.append(fnd::Value::dictionary(
        {{"Code", codes[o]}, {"Name", names[o]}, {"CJE", amount},
         {"ZJYK", total - static_cast<int64_t>(std::llround(static_cast<double>(amount) * pl))}, {"PL", pl},
         {"BL", std::round(10000.0 * static_cast<double>(amount) / static_cast<double>(total)) / 100}}));
  }
  fnd::Value trend = fnd::Value::array();
  // The newest point first, as the trade tab's curves expect them.
  for (int64_t s = m.slot; s >= std::max(m.openSlot, m.slot - 5); --s)
    trend.append(fnd::Value::dictionary({{"UpdateTime", LSM::text(s * 1800, "%Y-%m-%d %H:%M:%S")}, {"Win", turnover(m, 0, s)},
                                         {"Draw", turnover(m, 1, s)}, {"Lose", turnover(m, 2, s)}}));
  fnd::Value companies = fnd::Value::array();
  for (int c = 0; c < 3; ++c) {
    const fnd::Value v = LSM::indexAt(m.seed, c, 0, m.slot);
    companies.append(fnd::Value::dictionary({{"corpId", LSM::kCompanies[c][0]}, {"corpName", LSM::kCompanies[c][1]},
                                             {"win", LSM::valueOf(v, 0)}, {"draw", LSM::valueOf(v, 1)},
                                             {"lose", LSM::valueOf(v, 2)}}));
  }
  const fnd::Value volume = fnd::Value::dictionary(
      {{"win", turnover(m, 0, m.slot)}, {"draw", turnover(m, 1, m.slot)}, {"lose", turnover(m, 2, m.slot)}});
  return SubInterfacePeerJson::plainItem(
      m.head, fnd::Value::dictionary({{"MatchInfo", m.matchInfo}, {"jyyk", profit}, {"spfcjezs", trend},
                                    {"fxgj", fnd::Value::dictionary({{"jyl", volume}, {"data", companies}})}}));
}

// 117
fnd::Value popularity(MatchCall& m) {
  const fnd::Value plain = plainOdds(m);
  const fnd::Value handicap = LSM::odds(LSM::mix(m.seed ^ static_cast<uint64_t>(m.slot)) + 1, 3);
  const auto play = [&](const char* playCode, const char* name, int64_t rqs, const fnd::Value& sp, uint64_t h) {
    const fnd::Value rates = LSM::shares(h, 3);
    return fnd::Value::dictionary({{"code", playCode}, {"name", name}, {"rqs", rqs}, {"winRate", rates[0]},
                                   {"drawRate", rates[1]}, {"loseRate", rates[2]}, {"winSp", LSM::valueOf(sp, 0)},
                                   {"drawSp", LSM::valueOf(sp, 1)}, {"loseSp", LSM::valueOf(sp, 2)}});
  };
  const int64_t rqs = m.basketball ? 0 : (m.seed % 3 == 0 ? -1 : 1);
  const fnd::Value popularity =
      fnd::Value::array({play("128", "胜平负", 0, plain, m.seed + 61), play("121", "让球胜平负", rqs, handicap, m.seed + 67)});
  const fnd::Value tongJi = fnd::Value::dictionary(
      {{"home", LSM::statistics(m.seed + 71, static_cast<int64_t>(10 + m.seed % 10))},
       {"away", LSM::statistics(m.seed + 73, static_cast<int64_t>(10 + m.seed / 10 % 10))}});
  return SubInterfacePeerJson::plainItem(
      m.head, fnd::Value::dictionary({{"MatchInfo", m.matchInfo}, {"renqi", popularity}, {"tongJi", tongJi}}));
}

using MatchHandler = fnd::Value (*)(MatchCall&);

// The operations of a match's detail, by number.
const std::map<int64_t, MatchHandler>& matchHandlers() {
  static const std::map<int64_t, MatchHandler> handlers = {
      {106, teamRecords}, {107, companyIndexes}, {108, indexChanges}, {116, tradeAnalysis}, {117, popularity}};
  return handlers;
}

}  // namespace LotteryServerMatches_detail

fnd::Value LotteryServer::matchDetail(uint32_t service, const fnd::Value& data) {
  const int64_t type = LSM::number(data["type"]);
  const int64_t operation = type % 1000;
  fnd::Value head = SubInterfacePeerJson::header(service, static_cast<uint32_t>(type),
                                                 fnd::Value::dictionary({{"serverTime", serverTime()}}));
  const auto refuse = [&](const char* why) {
    head.set("error", "1");
    head.set("msg", why);
    return SubInterfacePeerJson::plainItem(head, fnd::Value::dictionary());
  };
  const int64_t game = type / 1000;
  const bool sold = (service == 200 && ((game >= 121 && game <= 124) || game == 127 || game == 128)) ||
                    (service == 201 && game >= 111 && game <= 115) || (service == 202 && game >= 131 && game <= 135);
  if (!sold) return refuse("暂无此彩种");
  const fnd::Value asked = data["dMatchId"];
  const std::string matchId = asked.isString() ? asked.str() : asked.isInteger() ? std::to_string(asked.intValue()) : "";
  const int64_t t = now();
  const std::optional<LSM::Sale> sale = LSM::findSale(matchId, t);
  if (matchId.empty() || !sale) return refuse("暂无此场比赛数据");
  const bool basketball = service == 202;
  const uint64_t seed = sale->seed;
  const LSM::Pair pair = LSM::teamsOf(seed, basketball);
  const int64_t slot = t / 1800, openSlot = (sale->day - LSM::kDay) / 1800;
  const int64_t homeRank = static_cast<int64_t>(seed % 20 + 1), awayRank = static_cast<int64_t>(seed / 20 % 20 + 1);
  // A match that has kicked off carries its live state (LotteryServerLive.cpp).
  const fnd::Value live = basketball ? fnd::Value() : liveMatchInfo(matchId);
  const fnd::Value matchInfo = !live.isNil() ? live : fnd::Value::dictionary(
      {{"DMatchId", matchId}, {"DHomeTeamId", std::to_string(pair.homeIndex)}, {"DHomeTeamName", pair.home.name},
       {"DAwayTeamId", std::to_string(pair.awayIndex)}, {"DAwayTeamName", pair.away.name}, {"DHomeRank", homeRank},
       {"DAwayRank", awayRank}, {"DHomeImg", ""}, {"DAwayImg", ""}, {"DIcoDomain", ""},
       {"DStartTime", LSM::text(sale->start, "%Y-%m-%d %H:%M:%S")}, {"DMatchStatusId", 0}, {"DHomeHalfScore", 0},
       {"DHomeScore", 0}, {"DAwayHalfScore", 0}, {"DAwayScore", 0}});
  head.set("error", "0");
  const auto& handlers = LSM::matchHandlers();
  const auto handler = handlers.find(operation);
  if (handler == handlers.end()) return refuse("暂无此类数据");
  LSM::MatchCall call{data,     head,     *sale,    pair,     basketball, seed, slot, openSlot, homeRank,
                      awayRank, matchInfo, basketball ? LSM::kBasketball : LSM::kFootball};
  return handler->second(call);
}

}  // namespace quillon::peers

namespace quillon::peers {

std::optional<LotteryServer::SportsFixture> LotteryServer::sportsFixture(const std::string& gameMatchId, int64_t at) const {
  // "yyyyMMdd" and the match's place in the day.
  if (gameMatchId.size() != 9) return std::nullopt;
  for (char c : gameMatchId)
    if (c < '0' || c > '9') return std::nullopt;
  const int k = gameMatchId[8] - '1';
  if (k < 0 || k > 3) return std::nullopt;
  std::tm tm{};
  tm.tm_year = std::stoi(gameMatchId.substr(0, 4)) - 1900;
  tm.tm_mon = std::stoi(gameMatchId.substr(4, 2)) - 1;
  tm.tm_mday = std::stoi(gameMatchId.substr(6, 2));
  const int64_t day = static_cast<int64_t>(timegm(&tm));
  if (LSM::text(day, "%Y%m%d") != gameMatchId.substr(0, 8)) return std::nullopt;
  const uint64_t seed = LSM::mix(static_cast<uint64_t>(day / LSM::kDay) * 131 + static_cast<uint64_t>(k));
  SportsFixture f;
  f.start = day + (11 + k) * 3600;
  f.close = f.start - 600;
  f.handicap = seed % 3 == 0 ? -1 : 1;
  const uint64_t odds = LSM::mix(seed ^ static_cast<uint64_t>(at / 1800));
  const std::pair<int, int> plays[] = {{128, 3}, {121, 3}, {122, 31}, {123, 8}, {124, 9}};
  for (size_t i = 0; i < std::size(plays); ++i) {
    const fnd::Value list = LSM::odds(odds + i, plays[i].second);
    std::vector<double> values;
    for (size_t j = 0; j < list.count(); ++j) values.push_back(std::stod(list[j].str()));
    f.odds[plays[i].first] = std::move(values);
  }
  // The single match's plays (111-115), as its list's "mCurrentSp" offers them.
  const int singleCounts[] = {3, 4, 8, 25, 9};
  for (int p = 0; p < 5; ++p) {
    const fnd::Value list = LSM::odds(odds + 5 + static_cast<uint64_t>(p), singleCounts[p]);
    std::vector<double> values;
    for (size_t j = 0; j < list.count(); ++j) values.push_back(std::stod(list[j].str()));
    f.odds[111 + p] = std::move(values);
  }
  return f;
}

}  // namespace quillon::peers
