#pragma once
// How the betting pages open the match live page ("YRKLTCompetitionLiveVC", made by class name):
// the page adopts YRKLTMatchLiveEntry; a betting page that takes the fast bet's options back
// adopts GameFastBetViewDelegate (the options arrive on the entity it passed, when the user
// leaves the live page). The pools page passes its match model instead: the chosen results are
// written back into the model when the user leaves.

#include <cstdint>
#include <memory>
#include <string>

#include "YRKLTSportsLotteryEntity.h"

namespace yrk {

class YRKLTZcLotteryMatchModel;

inline constexpr char kMatchLivePageClass[] = "YRKLTCompetitionLiveVC";

class GameFastBetViewDelegate {
 public:
  virtual ~GameFastBetViewDelegate() = default;
  virtual void GameFastBetViewClick(const YRKLTSportsEntityPtr& entity) = 0;
};

class YRKLTMatchLiveEntry {
 public:
  virtual ~YRKLTMatchLiveEntry() = default;
  virtual void setCompLiveTitleName(const std::string& title) = 0;
  virtual void getGameLiveWithlotteryId(int32_t lotteryId, int32_t serviceType, const std::string& matchId,
                                        int32_t competitionType) = 0;
  virtual void getSportCompetitionWithlotteryId(int32_t lotteryId, int32_t serviceType, const std::string& matchId,
                                                int32_t competitionType, const YRKLTSportsEntityPtr& entity) = 0;
  virtual void getCompetitionWithlotteryId(int32_t lotteryId, int32_t serviceType, const std::string& matchId,
                                           int32_t competitionType, const std::shared_ptr<YRKLTZcLotteryMatchModel>& model) = 0;
  virtual void setFastBetDelegate(const std::shared_ptr<GameFastBetViewDelegate>& delegate) = 0;
  virtual void requestMatchInfo() = 0;
};

}  // namespace yrk
