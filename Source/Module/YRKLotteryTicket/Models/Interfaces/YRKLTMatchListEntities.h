#pragma once
// The matches the sports lotteries take bets on: football and single-match items with the odds
// of each play, basketball items, star-project matches, football pools issues and matches, and
// the champion game's teams. Plain records, filled once by YRKLTInterfaceCommonFunc and then only
// read. Odds and option lists are kept as sent (a JSON list, or none); the betting pages read the
// counts they expect and ignore a list of another length.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Foundation/Value.h"
#include "YRKLTAnnouncementEntities.h"

namespace yrk {

// The fields football and basketball items share ("m" + the field name with its first letter
// upper-cased, except where noted).
struct YRKLTMMatchBasicItem : fnd::Object {
  FND_CLASS(YRKLTMMatchBasicItem)

 public:
  std::string gameId, gameMatchId, orderNumberName, orderNumber, homeTeamId, homeTeamName, homeRank, awayRank,
      awayTeamId, awayTeamName;
  bool isHot = false;
  uint16_t matchStatusId = 0, sysProcessStepId = 0;
  std::string sp;
  int32_t homeScore = 0, awayScore = 0;
  std::string competitionId, competitionName, startTime, endTime, result, matchId, color;
  int64_t gameVsible = 0, rqs = 0;
  std::string popularity;
  // Football only: "mHomeImg", "mAwayImg", "mDescriptions", "mSinglePassVsible", "mSpfRate",
  // "mRqspfRate".
  std::string iconHomeUrl, iconAwayUrl, dgDescription;
  fnd::Value dgVisibleGames, game128Rate, game121Rate;
};

// A football or single-match lottery match: odds of win/draw/lose (128), handicap (121), correct
// score (122), total goals (123), half/full time (124) and of the single-match play asked for
// ("mCurrentSp").
struct YRKLTMMatchItem : YRKLTMMatchBasicItem {
  FND_CLASS(YRKLTMMatchItem)

 public:
  fnd::Value game128, game121, game122, game123, game124, currentSp;
};

struct YRKLTBasketballMMatchItem : YRKLTMMatchBasicItem {
  FND_CLASS(YRKLTBasketballMMatchItem)

 public:
  fnd::Value game131, game132, game134, gameK133, gameZ133;
};

template <class T>
using YRKLTEntityList = std::shared_ptr<std::vector<std::shared_ptr<T>>>;

// One game of the betting list ("mGameId", "mGameName", "mGameStatusId", "mGameTime",
// "mMatchs"). Its matchs are betting matches (football or basketball items), not draw results:
// the field hides the draw entry's list of the same name.
struct YRKLTSportsFootballHomePageItem : YRKLTSportsAnnouncementInfo {
  FND_CLASS(YRKLTSportsFootballHomePageItem)

 public:
  std::string date;
  YRKLTEntityList<YRKLTMMatchBasicItem> matchs;
};

struct YRKLTStarProjectMatchItem : fnd::Object {
  FND_CLASS(YRKLTStarProjectMatchItem)

 public:
  std::string gameMatchId, orderNumberName, orderNumber, homeTeamName, awayTeamName;
  int64_t rqs = 0;
  fnd::Value spfSp, rqspfSp, bfsp, zjqSp, bqcSp, betOption;
};

struct YRKLTSportsStarProjectItem : YRKLTSportsAnnouncementInfo {
  FND_CLASS(YRKLTSportsStarProjectItem)

 public:
  std::string title;
  fnd::Value ggfs;
  YRKLTEntityList<YRKLTStarProjectMatchItem> matchs;  // hides the draw entry's list
};

struct YRKLTFootballGameItem : fnd::Object {
  FND_CLASS(YRKLTFootballGameItem)

 public:
  std::string combinationBuyDeadline, gameId, gameName;
  int8_t gameStatusId = 0;
};

struct YRKLTFootballMatchItem : fnd::Object {
  FND_CLASS(YRKLTFootballMatchItem)

 public:
  std::string matchId, orderNumber, color, competitionName, deadline, homeName, awayName, homeRank, awayRank;
  std::vector<std::string> odds;  // "Odds" read as text, split at ","
};

// A team of the champion game; teams are equal when their order numbers are.
struct YRKLTWorldCupTeam : fnd::Object {
  FND_CLASS(YRKLTWorldCupTeam)

 public:
  std::string gameMatchId;
  int64_t orderNumber = 0;
  std::string teamName, sp, rate;
  int64_t statusCode = 0;

  bool isEqual(const fnd::Object& other) const;
};

}  // namespace yrk
