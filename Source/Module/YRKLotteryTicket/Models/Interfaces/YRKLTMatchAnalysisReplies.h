#pragma once
// What the pages show behind a sports match: its short analysis, the basketball odds trend, the
// two teams' records and standings, the betting companies' odds and their changes, the market's
// trade analysis and the teams' statistics with the site's betting popularity.
//
//   200/121101  object: "detail" -> matchAnalysisData, one YRKLTSportsMatchAnalysisData per
//               object element ("T" number, 8-bit; "Key" text; "Value" list); none when empty.
//               Also 200/122101-124101, 127101, 128101, 1127101; 201/111101-115101;
//               203/101101-104101.
//   202/131101  the same walk over "detail", each element a basketball trend point ("Date",
//               "Time" texts, "Trend" signed 8-bit); also 202/132101-135101.
//   200/121106  object: "MatchInfo" (a YRKLTSportsMatchInfo, there even when absent), the record
//               lists "JwzjMatchs" (the two teams' meetings), "HomeJqzj"/"AwayJqzj" (recent),
//               "HomeWlzj"/"AwayWlzj" (coming) and the standings "TotalRanking", "HomeRanking",
//               "AwayRanking".
//   200/121107  object: "Types" (the odds index kinds) and "ZhiShu" (one company's odds a row).
//   200/121108  list: one change of a company's odds a row; a data part that is no list gives
//               none.
//   200/121116  object: "MatchInfo" (a YRKLTMatchBasicInfo, always there), "jyyk" (profit and
//               loss by outcome), "spfcjezs" (turnover trend, "Win"/"Draw"/"Lose"), "fxgj" with
//               "jyl" (volumes, "win"/"draw"/"lose"; zeros when absent) and "data" (the
//               companies' odds).
//   200/121117  object: "MatchInfo", "renqi" (popularity by play), "tongJi" with "home" and
//               "away" (a team's statistics: always there, zeros when absent).
// 106-108, 116 and 117 are also served for 200/122-124, 127, 128; 201/111-115; 202/131-135
// (108 too: a basketball change log reads as the others); 203/101-104.
//
// The betting pages read the analysis lines by type: 0 the shares of bets on the outcomes (3
// values, or 6: plain then handicap), 1 the head-to-head record, 2 the average odds, 3 the newest
// probabilities (3 values each). Lines of another type or count are there but not used.
//
// Numbers follow the lottery readers (YRKLTInterfaceCommonFunc.h): a value past its field's width
// reads as 0 and is logged, so a score of -1 in an unsigned field is 0, not 65535. Handicaps
// ("rqs") are signed: negative is the home side giving goals. Texts are kept as sent.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Foundation/ClassRegistry.h"
#include "Foundation/Value.h"
#include "YRKLTInterfaceCommonFunc.h"
#include "YRKLTSubInterfaceBase.h"

namespace yrk {

struct YRKLTSportsMatchAnalysisData : fnd::Object {
  FND_CLASS(YRKLTSportsMatchAnalysisData)

 public:
  uint8_t type = 0;
  std::string key;
  fnd::Value values;  // a list, or none
};

struct YRKLTSportsBasketballMatchDetailInfo : fnd::Object {
  FND_CLASS(YRKLTSportsBasketballMatchDetailInfo)

 public:
  std::string date, time;
  int8_t trend = 0;
};

class YRKLTInterface200SubType121101 : public YRKLTSubInterfaceBase {
  FND_CLASS(YRKLTInterface200SubType121101)

 public:
  void parserFromData(const fnd::Value& data, const fnd::Value& header) override;
  // YRKLTSportsMatchAnalysisData here; the basketball trend's points in the subclass.
  std::shared_ptr<std::vector<std::shared_ptr<fnd::Object>>> matchAnalysisData;
};

class YRKLTInterface202SubType131101 : public YRKLTInterface200SubType121101 {
  FND_CLASS(YRKLTInterface202SubType131101)

 public:
  void parserFromData(const fnd::Value& data, const fnd::Value& header) override;
};

// ---- match headers ----

// The header of the records and live replies: ranks as texts, scores signed.
struct YRKLTSportsMatchInfo : fnd::Object {
  FND_CLASS(YRKLTSportsMatchInfo)

 public:
  std::string matchId, homeTeamId, homeTeamName, awayTeamId, awayTeamName, homeRank, awayRank, DHomeImg, DAwayImg,
      startTime;
  uint16_t matchStatusId = 0;
  int16_t homeHalfScore = 0, homeScore = 0, awayHalfScore = 0, awayScore = 0;
};

// The header of the trade-analysis, statistics and score-live replies: the same keys, ranks and
// scores as unsigned numbers.
struct YRKLTMatchBasicInfo : fnd::Object {
  FND_CLASS(YRKLTMatchBasicInfo)

 public:
  std::string dMatchId, dHomeTeamId, dHomeTeamName, dAwayTeamId, dAwayTeamName;
  uint16_t dHomeRank = 0, dAwayRank = 0;
  std::string dIcoDomain, dStartTime;
  uint16_t dMatchStatusId = 0, dHomeHalfScore = 0, dHomeScore = 0, dAwayHalfScore = 0, dAwayScore = 0;
};

// ---- records and standings ----

struct YRKLTSportsTeamRecordItem : fnd::Object {
  FND_CLASS(YRKLTSportsTeamRecordItem)

 public:
  std::string competitionName, startTime, homeTeamId, awayTeamId, homeTeamName, awayTeamName;
  uint16_t homeScore = 0, awayScore = 0, matchStatusId = 0;
};

struct YRKLTSportsTeamRankingItem : fnd::Object {
  FND_CLASS(YRKLTSportsTeamRankingItem)

 public:
  uint8_t code = 0;
  std::string name, homeValue, awayValue;
};

// ---- odds indexes ----

struct YRKLTSportsIndexTypeItem : fnd::Object {
  FND_CLASS(YRKLTSportsIndexTypeItem)

 public:
  uint8_t code = 0;
  std::string name;
};

struct YRKLTSportsIndexInfoItem : fnd::Object {
  FND_CLASS(YRKLTSportsIndexInfoItem)

 public:
  std::string corpId, corpName, updateTime;
  fnd::Value chuOdds, currentOdds, trend;  // lists as sent, or none
  float peiFu = 0;                         // payout rate
};

struct YRKLTSportsIndexLogInfoItem : fnd::Object {
  FND_CLASS(YRKLTSportsIndexLogInfoItem)

 public:
  std::string updateTime, v1, v2, v3;
  int8_t v1Trend = 0, v2Trend = 0, v3Trend = 0;  // 1 up, -1 down, 0 unchanged
};

// ---- trade analysis ----

struct YRKLTTradeProfitOrLossItem : fnd::Object {
  FND_CLASS(YRKLTTradeProfitOrLossItem)

 public:
  std::string code, name;
  uint64_t amount = 0;  // turnover, "CJE"
  int64_t zjyk = 0;     // profit or loss
  float pl = 0, bl = 0;  // odds, share
};

struct YRKLTTradeAnalysisVolume : fnd::Object {
  FND_CLASS(YRKLTTradeAnalysisVolume)

 public:
  uint64_t win = 0, draw = 0, lose = 0;
};

struct YRKLTTradeSPFTrendItem : YRKLTTradeAnalysisVolume {
  FND_CLASS(YRKLTTradeSPFTrendItem)

 public:
  std::string updateTime;
};

struct YRKLTTradeAnalysisInfoItem : fnd::Object {
  FND_CLASS(YRKLTTradeAnalysisInfoItem)

 public:
  std::string corpId, corpName;
  float winPL = 0, drawPL = 0, losePL = 0;
};

// ---- popularity and statistics ----

struct YRKLTStatisticsPopularityIndex : fnd::Object {
  FND_CLASS(YRKLTStatisticsPopularityIndex)

 public:
  std::string code, name, winRate, drawRate, loseRate;
  float winSp = 0, drawSp = 0, loseSp = 0;
  int16_t rqs = 0;
};

struct YRKLTStatisticsIndex : fnd::Object {
  FND_CLASS(YRKLTStatisticsIndex)

 public:
  uint32_t winCount = 0, drawCount = 0, loseCount = 0, goals = 0, loseGoals = 0;
};

struct YRKLTStatisticsTeamData : fnd::Object {
  FND_CLASS(YRKLTStatisticsTeamData)

 public:
  uint32_t matchCount = 0;
  std::shared_ptr<YRKLTStatisticsIndex> totalData, inHomeData, sixData;  // never none once read
};

// ---- the replies ----

class YRKLTInterface200SubType121106 : public YRKLTSubInterfaceBase {
  FND_CLASS(YRKLTInterface200SubType121106)

 public:
  void parserFromData(const fnd::Value& data, const fnd::Value& header) override;
  std::shared_ptr<YRKLTSportsMatchInfo> matchInfo;
  YRKLTInterfaceCommonFunc::List<YRKLTSportsTeamRecordItem> jwzjMatchList, homeJqzjList, awayJqzjList, homeWlzjList,
      awayWlzjList;
  YRKLTInterfaceCommonFunc::List<YRKLTSportsTeamRankingItem> totalRankingList, homeRankingList, awayRankingList;
};

class YRKLTInterface200SubType121107 : public YRKLTSubInterfaceBase {
  FND_CLASS(YRKLTInterface200SubType121107)

 public:
  void parserFromData(const fnd::Value& data, const fnd::Value& header) override;
  YRKLTInterfaceCommonFunc::List<YRKLTSportsIndexTypeItem> typesList;
  YRKLTInterfaceCommonFunc::List<YRKLTSportsIndexInfoItem> indexList;
};

class YRKLTInterface200SubType121108 : public YRKLTSubInterfaceBase {
  FND_CLASS(YRKLTInterface200SubType121108)

 public:
  void parserFromData(const fnd::Value& data, const fnd::Value& header) override;
  YRKLTInterfaceCommonFunc::List<YRKLTSportsIndexLogInfoItem> indexLogList;
};

class YRKLTInterface200SubType121116 : public YRKLTSubInterfaceBase {
  FND_CLASS(YRKLTInterface200SubType121116)

 public:
  void parserFromData(const fnd::Value& data, const fnd::Value& header) override;
  std::shared_ptr<YRKLTMatchBasicInfo> matchInfo;
  YRKLTInterfaceCommonFunc::List<YRKLTTradeProfitOrLossItem> tradeList;
  YRKLTInterfaceCommonFunc::List<YRKLTTradeSPFTrendItem> trendList;
  std::shared_ptr<YRKLTTradeAnalysisVolume> tradeVolume;
  YRKLTInterfaceCommonFunc::List<YRKLTTradeAnalysisInfoItem> analysisData;
};

class YRKLTInterface200SubType121117 : public YRKLTSubInterfaceBase {
  FND_CLASS(YRKLTInterface200SubType121117)

 public:
  void parserFromData(const fnd::Value& data, const fnd::Value& header) override;
  std::shared_ptr<YRKLTMatchBasicInfo> matchInfo;
  YRKLTInterfaceCommonFunc::List<YRKLTStatisticsPopularityIndex> popularityIndex;
  std::shared_ptr<YRKLTStatisticsTeamData> homeStatistics, awayStatistics;
};

// The conversions of these replies (an absent dictionary fills texts "" and numbers 0; a list
// without an object element is none).
namespace YRKLTInterfaceCommonFunc {
void setSportsMatchInfo(const fnd::Value& dict, YRKLTSportsMatchInfo& info);
void setMatchBasicInfo(const fnd::Value& dict, YRKLTMatchBasicInfo& info);
List<YRKLTSportsTeamRecordItem> getSportsTeamRecordInfoList(const fnd::Value& list);
List<YRKLTSportsTeamRankingItem> getSportsTeamRankingList(const fnd::Value& list);
List<YRKLTSportsIndexTypeItem> getSportsIndexTypeList(const fnd::Value& list);
List<YRKLTSportsIndexInfoItem> getSportsIndexInfoList(const fnd::Value& list);
List<YRKLTSportsIndexLogInfoItem> getSportsIndexLogList(const fnd::Value& list);
List<YRKLTTradeProfitOrLossItem> getTradeProfitOrLossList(const fnd::Value& list);
List<YRKLTTradeSPFTrendItem> getTradeSPFTrendList(const fnd::Value& list);
List<YRKLTTradeAnalysisInfoItem> getTradeAnalysisData(const fnd::Value& list);
List<YRKLTStatisticsPopularityIndex> getStatisticsPopularityIndex(const fnd::Value& list);
// "Win", "Draw", "Lose" (the trend's keys) and "win", "draw", "lose" (the tool's).
void setTradeAnalysisVolume(const fnd::Value& dict, YRKLTTradeAnalysisVolume& volume);
void setTradeAnalysisWinOrLoseVolume(const fnd::Value& dict, YRKLTTradeAnalysisVolume& volume);
std::shared_ptr<YRKLTStatisticsIndex> getStatisticsIndex(const fnd::Value& dict);
std::shared_ptr<YRKLTStatisticsTeamData> getStatisticsTeamData(const fnd::Value& dict);
}  // namespace YRKLTInterfaceCommonFunc

void registerMatchAnalysisReplyClasses(fnd::ClassRegistry& registry);

}  // namespace yrk
