#pragma once
// The match lists of the sports lotteries (operation 100 of the football, single-match,
// basketball and pools games; the star project's 200/134; the champion game's 200/125100).
//
//   200/121100  object: "matchs" -> matchArray of YRKLTSportsFootballHomePageItem ("mGameId",
//               "mGameName", "mGameStatusId" 16-bit, "mGameTime", "mMatchs" of YRKLTMMatchItem);
//               also 200/122100-124100, 127100, 128100 and 201/111100-115100
//   200/1127100 object: "mMatchs" -> dgMatchs (football items); matchArray stays none
//   202/131100  object: "matchs" -> matchArray (game id and name only; "mMatchs" of
//               YRKLTBasketballMMatchItem); also 202/132100-135100
//   203/101100  object: games ("games", YRKLTFootballGameItem), matchs ("matchs",
//               YRKLTFootballMatchItem); also 203/102100-104100
//   200/134     object: matchArray of one YRKLTSportsStarProjectItem ("title", "gameId",
//               "gameName", "ggfs", "matchs"), made even without a data object
//   200/125100  object: "gameId", "gameName", teams from "list" (none when it is absent or empty)
// Lists follow the lottery list rule (elements that are no object are skipped; an empty result
// is none); numbers past their field's width read as 0 and are logged.

#include <memory>
#include <string>
#include <vector>

#include "Foundation/ClassRegistry.h"
#include "YRKLTMatchListEntities.h"
#include "YRKLTSubInterfaceBase.h"

namespace yrk {

class YRKLTInterface200SubType121100 : public YRKLTSubInterfaceBase {
  FND_CLASS(YRKLTInterface200SubType121100)

 public:
  void parserFromData(const fnd::Value& data, const fnd::Value& header) override;
  // Game entries: YRKLTSportsFootballHomePageItem, or the star project's item.
  std::shared_ptr<std::vector<std::shared_ptr<YRKLTSportsAnnouncementInfo>>> matchArray;
};

class YRKLTInterface200SubType1127100 : public YRKLTInterface200SubType121100 {
  FND_CLASS(YRKLTInterface200SubType1127100)

 public:
  void parserFromData(const fnd::Value& data, const fnd::Value& header) override;
  YRKLTEntityList<YRKLTMMatchItem> dgMatchs;
};

class YRKLTInterface202SubType131100 : public YRKLTInterface200SubType121100 {
  FND_CLASS(YRKLTInterface202SubType131100)

 public:
  void parserFromData(const fnd::Value& data, const fnd::Value& header) override;
};

class YRKLTInterface200SubType134 : public YRKLTInterface200SubType121100 {
  FND_CLASS(YRKLTInterface200SubType134)

 public:
  void parserFromData(const fnd::Value& data, const fnd::Value& header) override;
};

class YRKLTInterface203SubType101100 : public YRKLTSubInterfaceBase {
  FND_CLASS(YRKLTInterface203SubType101100)

 public:
  void parserFromData(const fnd::Value& data, const fnd::Value& header) override;
  YRKLTEntityList<YRKLTFootballGameItem> games;
  YRKLTEntityList<YRKLTFootballMatchItem> matchs;
};

class YRKLTInterface200SubType125100 : public YRKLTSubInterfaceBase {
  FND_CLASS(YRKLTInterface200SubType125100)

 public:
  void parserFromData(const fnd::Value& data, const fnd::Value& header) override;
  std::string gameId, gameName;
  YRKLTEntityList<YRKLTWorldCupTeam> teams;
};

// Registers the classes above (the aliases go with registerLotteryReplyClasses).
void registerMatchListReplyClasses(fnd::ClassRegistry& registry);

}  // namespace yrk
