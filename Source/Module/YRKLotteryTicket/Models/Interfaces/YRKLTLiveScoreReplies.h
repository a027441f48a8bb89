#pragma once
// The live-score replies of the match-live pages.
//
//   200/121105  object: "MatchInfo" (a YRKLTSportsMatchInfo, there even when absent), "Events"
//               (list: "EventCode" signed 16-bit, "Player", "Time", "IsHome"), "Statistics" (list:
//               "Code", "Name", "HomeCount", "AwayCount"), "HomeSf"/"AwaySf" (starting line-ups:
//               "Formation" and "Players" of "Number"/"PlayerName"), "HomeTb"/"AwayTb" (the
//               substitutes' "Players"; no formation read). The four team infos are always there.
//               Also 200/122105-124105, 127105, 128105; 201/111105-115105; 202/131105-135105;
//               203/101105-104105.
//   200/121137  list: one YRKLTScoreLiveData a match (the match header keys of the analysis
//               replies, then "HalfStartTime", "OrderNumberName", "CompetitionName", "Color",
//               "HomeRed", "HomeYellow", "AwayRed", "AwayYellow", "Events"). Also 201/111137,
//               203/101137. A data part that is no list gives none.
//   200/121138  object: "ticks" (text; a number keeps its decimal text), "data" (list of
//               YRKLTEventLiveListItem with their "details"). Also 201/111138, 203/101138.
//   201/111140  list: "GameId", "GameName" an issue. Also 201/112140-115140, 203/101140-104140.
//
// Texts are kept as sent and shown as text by the pages; numbers follow the lottery readers.

#include <cstdint>
#include <memory>
#include <string>

#include "Foundation/ClassRegistry.h"
#include "YRKLTMatchAnalysisReplies.h"

namespace yrk {

struct YRKLTSportsEventInfoItem : fnd::Object {
  FND_CLASS(YRKLTSportsEventInfoItem)

 public:
  int16_t eventCode = 0;
  std::string player, time;
  bool isHome = false;
};

struct YRKLTSportsStatisticsInfoItem : fnd::Object {
  FND_CLASS(YRKLTSportsStatisticsInfoItem)

 public:
  uint8_t code = 0;
  std::string name;
  uint16_t homeCount = 0, awayCount = 0;
};

struct YRKLTSportsTeamPlayerInfo : fnd::Object {
  FND_CLASS(YRKLTSportsTeamPlayerInfo)

 public:
  uint16_t number = 0;
  std::string playerName;
};

struct YRKLTSportsTeamInfo : fnd::Object {
  FND_CLASS(YRKLTSportsTeamInfo)

 public:
  std::string formation;
  YRKLTInterfaceCommonFunc::List<YRKLTSportsTeamPlayerInfo> playerInfo;
};

struct YRKLTScoreLiveData : YRKLTMatchBasicInfo {
  FND_CLASS(YRKLTScoreLiveData)

 public:
  std::string halfStartTime, orderNumberName, competitionName, color;
  bool hasOrderNumberName = false;  // "OrderNumberName" was sent
  uint16_t homeRed = 0, homeYellow = 0, awayRed = 0, awayYellow = 0;
  YRKLTInterfaceCommonFunc::List<YRKLTSportsEventInfoItem> events;
};

struct YRKLTEventLiveListDetailItem : fnd::Object {
  FND_CLASS(YRKLTEventLiveListDetailItem)

 public:
  std::string eventTime, infoTypeId, teamMemberId, teamMemberName;
  bool isHomeTeam = false;
};

struct YRKLTEventLiveListItem : fnd::Object {
  FND_CLASS(YRKLTEventLiveListItem)

 public:
  std::string matchId, statusId, startTime, createTime;
  uint16_t homeGoals = 0, homeHalfGoals = 0, homeRed = 0, homeYellow = 0;
  uint16_t awayGoals = 0, awayHalfGoals = 0, awayRed = 0, awayYellow = 0;
  YRKLTInterfaceCommonFunc::List<YRKLTEventLiveListDetailItem> details;
  fnd::Value results;
};

struct YRKLTScoreLiveIssue : fnd::Object {
  FND_CLASS(YRKLTScoreLiveIssue)

 public:
  std::string gameId, gameName;
};

class YRKLTInterface200SubType121105 : public YRKLTSubInterfaceBase {
  FND_CLASS(YRKLTInterface200SubType121105)

 public:
  void parserFromData(const fnd::Value& data, const fnd::Value& header) override;
  std::shared_ptr<YRKLTSportsMatchInfo> matchInfo;
  YRKLTInterfaceCommonFunc::List<YRKLTSportsEventInfoItem> eventsList;
  YRKLTInterfaceCommonFunc::List<YRKLTSportsStatisticsInfoItem> statisticsList;
  std::shared_ptr<YRKLTSportsTeamInfo> homeSF, awaySF, homeTB, awayTB;
};

class YRKLTInterface200SubType121137 : public YRKLTSubInterfaceBase {
  FND_CLASS(YRKLTInterface200SubType121137)

 public:
  void parserFromData(const fnd::Value& data, const fnd::Value& header) override;
  YRKLTInterfaceCommonFunc::List<YRKLTScoreLiveData> scoreLiveData;
};

class YRKLTInterface200SubType121138 : public YRKLTSubInterfaceBase {
  FND_CLASS(YRKLTInterface200SubType121138)

 public:
  void parserFromData(const fnd::Value& data, const fnd::Value& header) override;
  std::string ticks;
  YRKLTInterfaceCommonFunc::List<YRKLTEventLiveListItem> data;
};

class YRKLTInterface201SubType111140 : public YRKLTSubInterfaceBase {
  FND_CLASS(YRKLTInterface201SubType111140)

 public:
  void parserFromData(const fnd::Value& data, const fnd::Value& header) override;
  YRKLTInterfaceCommonFunc::List<YRKLTScoreLiveIssue> list;
};

namespace YRKLTInterfaceCommonFunc {
List<YRKLTSportsEventInfoItem> getSportsEventInfoList(const fnd::Value& list);
List<YRKLTSportsStatisticsInfoItem> getSportsStatisticsInfoList(const fnd::Value& list);
List<YRKLTSportsTeamPlayerInfo> getPlayersInfo(const fnd::Value& dict, const char* key);
List<YRKLTScoreLiveData> getLTScoreLiveData(const fnd::Value& list);
List<YRKLTEventLiveListItem> getLTEventsLiveData(const fnd::Value& list);
List<YRKLTEventLiveListDetailItem> getLTEventLiveListDetailData(const fnd::Value& list);
// Fills one event of the stream from its object ("EventTime", "InfoTypeId", "IsHomeTeam",
// "TeamMemberId", "TeamMemberName"); an absent object leaves empty texts and false.
void setLTEventLiveListDetailItem(const fnd::Value& dict, YRKLTEventLiveListDetailItem& detailItem);
List<YRKLTScoreLiveIssue> getLTScoreLiveIssueList(const fnd::Value& list);
}  // namespace YRKLTInterfaceCommonFunc

void registerLiveScoreReplyClasses(fnd::ClassRegistry& registry);

}  // namespace yrk
