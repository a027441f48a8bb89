#pragma once
// The draw announcements: published results of the lottery games (lists of recent draws, and the
// detail of one draw with its prize tiers). Plain records, filled once by YRKLTInterfaceCommonFunc
// and then only read. JSON keys are the field names with the first letter upper-cased unless
// noted; texts read as text (numbers as decimal, lists joined with ","), counts and amounts as
// numbers (a text holding a number counts).

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Foundation/Object.h"

namespace yrk {

struct YRKLTAnnouncementBaseInfo : fnd::Object {
  FND_CLASS(YRKLTAnnouncementBaseInfo)

 public:
  std::string gameId, gameName, lotteryName, drawTime, result, url;
};

struct YRKLTTeamInfoItem : fnd::Object {
  FND_CLASS(YRKLTTeamInfoItem)

 public:
  std::string homeTeam, awayTeam;
  int32_t homeScore = 0, awayScore = 0;  // 16-bit on the wire
  std::string endTime;
};

struct YRKLTAnnouncementItem : YRKLTAnnouncementBaseInfo {
  FND_CLASS(YRKLTAnnouncementItem)

 public:
  int64_t gameTypeId = 0;
  std::string resultPreview;
  std::shared_ptr<YRKLTTeamInfoItem> teamInfo;  // only when "Team" is an object
};

struct YRKLTSportsAnnouncementMatchItem : fnd::Object {
  FND_CLASS(YRKLTSportsAnnouncementMatchItem)

 public:
  std::string matchId, dMatchId, gameId, competitionId, competitionName, color, orderNumber, startTime, rqs,
      homeTeamName, awayTeamName;
  int16_t homeHalfScore = 0, homeScore = 0, awayHalfScore = 0, awayScore = 0;
  std::string result, index;
};
using YRKLTMatchList = std::vector<std::shared_ptr<YRKLTSportsAnnouncementMatchItem>>;

struct YRKLTSportsAnnouncementGameItem : fnd::Object {
  FND_CLASS(YRKLTSportsAnnouncementGameItem)

 public:
  std::string gameId, gameName;
  uint16_t gameStatusId = 0;
};

struct YRKLTSportsAnnouncementInfo : YRKLTSportsAnnouncementGameItem {
  FND_CLASS(YRKLTSportsAnnouncementInfo)

 public:
  std::shared_ptr<YRKLTMatchList> matchs;  // none when "Matchs" holds no object
};

struct YRKLTFootballAnnouncementItem : YRKLTSportsAnnouncementGameItem {
  FND_CLASS(YRKLTFootballAnnouncementItem)

 public:
  std::string drawTime, result;
};

struct YRKLTNumericAnnouncementItem : YRKLTSportsAnnouncementGameItem {
  FND_CLASS(YRKLTNumericAnnouncementItem)

 public:
  std::string drawTime, result;
};

struct YRKLTTeamPKInfoItem : fnd::Object {
  FND_CLASS(YRKLTTeamPKInfoItem)

 public:
  std::string orderNumber, score, homeTeam, awayTeam, result;
};

// Double colour ball (also the base of big happy and seven star): tiers 1-7.
struct YRKLTSSQiuAnnouncementDetail : YRKLTAnnouncementBaseInfo {
  FND_CLASS(YRKLTSSQiuAnnouncementDetail)

 public:
  std::string globalAmount, globalSurplus;
  uint64_t winCount[8] = {};  // [1]..[7] ("WinCount1".."WinCount7")
  uint64_t winAmt[8] = {};
};

// Big happy: an eighth tier and the add-on tiers 1-7 ("WinAddCount<n>", "WinAmtAdd<n>"); the
// eighth tier's amount per bet is read from "WinAmt8".
struct YRKLTDLTAnnouncementDetail : YRKLTSSQiuAnnouncementDetail {
  FND_CLASS(YRKLTDLTAnnouncementDetail)

 public:
  uint64_t winCount8 = 0, winAmt8 = 0;
  uint64_t winAddCount[8] = {};
  uint64_t winAmtAdd[8] = {};
};

struct YRKLTQXCAnnouncementDetail : YRKLTSSQiuAnnouncementDetail {
  FND_CLASS(YRKLTQXCAnnouncementDetail)

 public:
};

struct YRKLTP3AnnouncementDetail : YRKLTAnnouncementBaseInfo {
  FND_CLASS(YRKLTP3AnnouncementDetail)

 public:
  std::string globalAmount;
  uint64_t zhiXuan = 0, zuSan = 0, zuLiu = 0, zhiXuanAmt = 0, zuSanAmt = 0, zuLiuAmt = 0;
};

struct YRKLTFC3DAnnouncementDetail : YRKLTP3AnnouncementDetail {
  FND_CLASS(YRKLTFC3DAnnouncementDetail)

 public:
  std::string resultPreview;
};

struct YRKLTP5AnnouncementDetail : YRKLTAnnouncementBaseInfo {
  FND_CLASS(YRKLTP5AnnouncementDetail)

 public:
  std::string globalAmount;
  uint64_t winCount = 0, winAmt = 0;
};

struct YRKLTSportsAnnouncementDetail : YRKLTAnnouncementBaseInfo {
  FND_CLASS(YRKLTSportsAnnouncementDetail)

 public:
  std::string game14GlobalAmont, game14GlobalSurplus;
  uint64_t game14WinCount1 = 0, game14WinCount2 = 0, game14WinAmt1 = 0, game14WinAmt2 = 0;
  std::string game9GlobalAmount, game9GlobalSurplus;
  uint64_t game9WinCount = 0, game9WinAmt = 0;
};

}  // namespace yrk
