// The lottery server's match lists of the sports lotteries (operation 100): the football lottery
// (200: games 121-124, 127, 128), the single match (201: 111-115) and the basketball lottery
// (202: 131-135). The matches on sale are those of today and tomorrow (four a day, starting at
// 11:00, 12:00, 13:00 and 14:00 UTC) whose sales, closing ten minutes before the start, are still
// open on the server's clock; odds come from a hash of the day and the match and move every half
// hour. Operation 101 answers the analysis of a football match on sale, found by its match id.
#include <algorithm>
#include <cstdio>
#include <ctime>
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
  const auto closeDay = [&] {
    if (listed < 0 || matchs.count() == 0) return;
    days.append(fnd::Value::dictionary({{"mGameId", LSM::text(listed, "%Y%m%d")},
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
    const auto& teams = basketball ? LSM::kBasketball : LSM::kFootball;
    const LSM::Team& home = teams[seed % 8];
    const LSM::Team& away = teams[(seed / 8 % 7 + 1 + seed % 8) % 8];
    const std::string order = std::string(weekdays[(sale.day / LSM::kDay + 4) % 7]) + "00" + std::to_string(sale.k + 1);
    fnd::Value item = fnd::Value::dictionary(
        {{"mGameId", std::to_string(game)},
         {"mGameMatchId", LSM::text(sale.day, "%Y%m%d") + std::to_string(sale.k + 1)},
         {"mMatchId", LSM::matchIdOf(sale)},
         {"mOrderNumberName", order},
         {"mOrderNumber", std::to_string(sale.k + 1)},
         {"mHomeTeamId", std::to_string(seed % 8)},
         {"mHomeTeamName", home.name},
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
      item.set("game131", LSM::odds(odds, 2));
      item.set("game132", LSM::odds(odds + 1, 2));
      item.set("game134", LSM::odds(odds + 2, 2));
      item.set("gameK133", LSM::odds(odds + 3, 6));
      item.set("gameZ133", LSM::odds(odds + 4, 6));
    } else {
      item.set("game128", LSM::odds(odds, 3));
      item.set("game121", LSM::odds(odds + 1, 3));
      item.set("game122", LSM::odds(odds + 2, 31));
      item.set("game123", LSM::odds(odds + 3, 8));
      item.set("game124", LSM::odds(odds + 4, 9));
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
  return f;
}

}  // namespace quillon::peers
