#pragma once
// Test support: basketball match items and game models made in memory, as a 202 list reply
// gives them. Included by tests and benchmarks only.

#include <string>
#include <vector>

#include "Foundation/Value.h"
#include "YRKLTLcLotteryModels.h"
#include "YRKLTMatchListEntities.h"

namespace yrk::test {

inline fnd::Value lcOdds(std::vector<std::string> odds) {
  fnd::Value v = fnd::Value::array();
  for (auto& o : odds) v.append(o);
  return v;
}

// Match `id` numbered `order` ("周三" + three digits) of `competition`, every play on sale:
// win/loss 1.50 + k/100 and 2.40, handicap 1.70 / line / 1.90, big/small 1.70 / 165.5 / 1.90,
// margins 3.00 … 8.50 (away) and 3.25 … 8.75 (home).
inline std::shared_ptr<YRKLTBasketballMMatchItem> lcItem(uint64_t id, int order, const std::string& competition = "NBA",
                                                        const std::string& line = "-3.5", int64_t visible = 0xf0) {
  auto item = std::make_shared<YRKLTBasketballMMatchItem>();
  item->gameMatchId = std::to_string(id);
  char number[8];
  std::snprintf(number, sizeof number, "%03d", order);
  item->orderNumberName = std::string("周三") + number;
  item->homeTeamName = "湖人" + std::to_string(order);
  item->awayTeamName = "勇士" + std::to_string(order);
  item->competitionName = competition;
  item->color = "#1D428A";
  item->endTime = "2026-12-30 18:50:00";
  item->gameVsible = visible;
  item->game131 = lcOdds({"1.50", "2.40"});
  item->game132 = lcOdds({"1.70", line, "1.90"});
  item->game134 = lcOdds({"1.70", "165.5", "1.90"});
  item->gameK133 = lcOdds({"3.00", "4.10", "5.20", "6.30", "7.40", "8.50"});
  item->gameZ133 = lcOdds({"3.25", "4.35", "5.45", "6.55", "7.65", "8.75"});
  return item;
}

struct LcDay {
  uint64_t gameId;
  std::string name;
  std::vector<std::shared_ptr<YRKLTBasketballMMatchItem>> items;
};

inline YRKLTLcLotteryGameModelPtr lcGameModel(const std::vector<LcDay>& days, int32_t play) {
  std::vector<YRKLTLcLotteryGameEntityPtr> groups;
  for (const auto& d : days) {
    std::vector<YRKLTLcLotteryMatchModelPtr> models;
    for (const auto& i : d.items) models.push_back(YRKLTLcLotteryMatchModel::initWithMatchItem(*i));
    groups.push_back(std::make_shared<YRKLTLcLotteryGameEntity>(d.gameId, d.name, std::move(models)));
  }
  auto model = std::make_shared<YRKLTLcLotteryGameModel>(std::move(groups));
  model->loadCathecticOptions(play);
  return model;
}

}  // namespace yrk::test
