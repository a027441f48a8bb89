// The lottery server's match lists of the sports lotteries (operation 100): the football lottery
// (200: games 121-124, 127, 128), the single match (201: 111-115) and the basketball lottery
// (202: 131-135). The matches on sale are those of today and tomorrow (four a day, starting at
// 11:00, 12:00, 13:00 and 14:00 UTC) whose sales, closing ten minutes before the start, are still
// open on the server's clock; odds come from a hash of the day and the match.
#include <algorithm>
#include <cstdio>
#include <ctime>

#include "LotteryServer.h"
#include "SubInterfacePeerJson.h"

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

int64_t number(const fnd::Value& v) {
  if (v.isString()) return std::strtoll(v.str().c_str(), nullptr, 10);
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
  const int64_t today = t - ((t % LSM::kDay) + LSM::kDay) % LSM::kDay;
  fnd::Value days = fnd::Value::array();
  const char* const weekdays[] = {"周日", "周一", "周二", "周三", "周四", "周五", "周六"};
  for (int64_t d = 0; d < 2; ++d) {
    const int64_t day = today + d * LSM::kDay;
    fnd::Value matchs = fnd::Value::array();
    for (int k = 0; k < 4; ++k) {
      const int64_t start = day + (11 + k) * 3600;
      const int64_t close = start - 600;
      if (close <= t) continue;
      const uint64_t seed = LSM::mix(static_cast<uint64_t>(day / LSM::kDay) * 131 + static_cast<uint64_t>(k));
      const auto& teams = basketball ? LSM::kBasketball : LSM::kFootball;
      const LSM::Team& home = teams[seed % 8];
      const LSM::Team& away = teams[(seed / 8 % 7 + 1 + seed % 8) % 8];
      const std::string order = std::string(weekdays[(day / LSM::kDay + 4) % 7]) + "00" + std::to_string(k + 1);
      fnd::Value item = fnd::Value::dictionary(
          {{"mGameId", std::to_string(game)},
           {"mGameMatchId", LSM::text(day, "%Y%m%d") + std::to_string(k + 1)},
           {"mMatchId", std::to_string(seed % 100000)},
           {"mOrderNumberName", order},
           {"mOrderNumber", std::to_string(k + 1)},
           {"mHomeTeamId", std::to_string(seed % 8)},
           {"mHomeTeamName", home.name},
           {"mAwayTeamName", away.name},
           {"mHomeRank", "[" + std::to_string(seed % 20 + 1) + "]"},
           {"mAwayRank", "[" + std::to_string(seed / 20 % 20 + 1) + "]"},
           {"mCompetitionName", home.competition},
           {"mColor", home.colour},
           {"mStartTime", LSM::text(start, "%Y-%m-%d %H:%M:%S")},
           {"mEndTime", LSM::text(close, "%Y-%m-%d %H:%M:%S")},
           {"mIsHot", k == 0 ? 1 : 0},
           {"mRqs", basketball ? 0 : (seed % 3 == 0 ? -1 : 1)},
           {"mGameVsible", 1}});
      if (basketball) {
        item.set("game131", LSM::odds(seed, 2));
        item.set("game132", LSM::odds(seed + 1, 2));
        item.set("game134", LSM::odds(seed + 2, 2));
        item.set("gameK133", LSM::odds(seed + 3, 6));
        item.set("gameZ133", LSM::odds(seed + 4, 6));
      } else {
        item.set("game128", LSM::odds(seed, 3));
        item.set("game121", LSM::odds(seed + 1, 3));
        item.set("game122", LSM::odds(seed + 2, 31));
        item.set("game123", LSM::odds(seed + 3, 8));
        item.set("game124", LSM::odds(seed + 4, 9));
      }
      matchs.append(item);
    }
    if (matchs.count() == 0) continue;
    days.append(fnd::Value::dictionary({{"mGameId", LSM::text(day, "%Y%m%d")},
                                        {"mGameName", LSM::text(day, "%Y-%m-%d ") + weekdays[(day / LSM::kDay + 4) % 7]},
                                        {"mGameStatusId", 1},
                                        {"mGameTime", LSM::text(day, "%Y-%m-%d")},
                                        {"mMatchs", matchs}}));
  }
  return SubInterfacePeerJson::plainItem(head, fnd::Value::dictionary({{"matchs", days}}));
}

}  // namespace quillon::peers
