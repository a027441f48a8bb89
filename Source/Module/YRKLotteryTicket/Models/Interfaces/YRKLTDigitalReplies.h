#pragma once
// The number games' replies.
//
//   204/1100   current issue: "model" (YRKLTNumericModelInfo: "CombinationBuyDeadline",
//              "GameId", "GameName", "GameStatusId" 8-bit), "drawInfo" kept as received
//              ("Result", "GameName", "GlobalSurplus"), "miss" (YRKLTNumericMissItem: "Key"
//              16-bit, "Value" list), "serverTime", "lastResult", "globalSurplus" as texts; also
//              204/5100, 6100, 7100, 205/2100, 3100, 4100, 206/204100, 205100
//   206/207100 the Poker3 issue: as above, then the first five miss tables' values rotated left
//              by one
//   204/1109   missing-number history (data a list): YRKLTNumericHistoryItem ("GameName",
//              "MissData"); none when empty; also 204/5109, 6109, 7109
//   206/204135 last result of a high-frequency game: "GameId", "GameName", "Result"; also
//              206/205135
//   206/205148 Quick3 ranking (data a list): YRKLTHighProbabilityListItem ("Code" 64-bit,
//              "Name", "CurrentMiss", "AvgMiss", "MaxMiss"); an empty list, never none
// A data part of the wrong kind counts as absent. Numbers past their field read 0 (logged), as
// every lottery reply does.
//
// The bet-item records of the number games are plain records with accessors only.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Foundation/ClassRegistry.h"
#include "Foundation/Value.h"
#include "YRKLTMatchListEntities.h"
#include "YRKLTSubInterfaceBase.h"

namespace yrk {

struct YRKLTNumericModelInfo : YRKLTFootballGameItem {
  FND_CLASS(YRKLTNumericModelInfo)
};

struct YRKLTNumericMissItem : fnd::Object {
  FND_CLASS(YRKLTNumericMissItem)

 public:
  int16_t key = 0;
  int16_t colIndex = 0;
  fnd::Value value;  // a list, or none
};

struct YRKLTNumericHistoryItem : fnd::Object {
  FND_CLASS(YRKLTNumericHistoryItem)

 public:
  std::string gameName;
  fnd::Value missData;
};

struct YRKLTHighProbabilityListItem : fnd::Object {
  FND_CLASS(YRKLTHighProbabilityListItem)

 public:
  int64_t code = 0;
  std::string name, currentMiss, avgMiss, maxMiss;
  // The Quick3 play of the pattern: codes 1-6 give 0, 3, 2, 6, 8, 5; any other 0.
  int32_t getQuick3GameType() const;
};

struct YRKLTLastResultHighFreqLottery : fnd::Object {
  FND_CLASS(YRKLTLastResultHighFreqLottery)

 public:
  std::string gameId, gameName, result;
};

class YRKLTInterface204SubType1100 : public YRKLTSubInterfaceBase {
  FND_CLASS(YRKLTInterface204SubType1100)

 public:
  void parserFromData(const fnd::Value& data, const fnd::Value& header) override;
  std::shared_ptr<YRKLTNumericModelInfo> model;
  std::shared_ptr<std::vector<std::shared_ptr<YRKLTNumericMissItem>>> missList;
  std::string serverTime100, lastResult, globalSurplus;
  fnd::Value drawInfoDic;
};

class YRKLTInterface206SubType207100 : public YRKLTInterface204SubType1100 {
  FND_CLASS(YRKLTInterface206SubType207100)

 public:
  void parserFromData(const fnd::Value& data, const fnd::Value& header) override;
};

class YRKLTInterface204SubType1109 : public YRKLTSubInterfaceBase {
  FND_CLASS(YRKLTInterface204SubType1109)

 public:
  void parserFromData(const fnd::Value& data, const fnd::Value& header) override;
  std::shared_ptr<std::vector<std::shared_ptr<YRKLTNumericHistoryItem>>> historyList;
};

class YRKLTInterface206SubType204135 : public YRKLTSubInterfaceBase {
  FND_CLASS(YRKLTInterface206SubType204135)

 public:
  void parserFromData(const fnd::Value& data, const fnd::Value& header) override;
  std::string gameId, gameName, result;
};

class YRKLTInterface206SubType205148 : public YRKLTSubInterfaceBase {
  FND_CLASS(YRKLTInterface206SubType205148)

 public:
  void parserFromData(const fnd::Value& data, const fnd::Value& header) override;
  std::vector<std::shared_ptr<YRKLTHighProbabilityListItem>> missArray;
};

namespace YRKLTDigitalRepliesConvert {
std::shared_ptr<std::vector<std::shared_ptr<YRKLTNumericMissItem>>> getNumericMissList(const fnd::Value& list);
std::shared_ptr<std::vector<std::shared_ptr<YRKLTHighProbabilityListItem>>> getHighProbabilityList(const fnd::Value& list);
std::shared_ptr<YRKLTLastResultHighFreqLottery> getLTHighFreqLastResult(const fnd::Value& object);
}  // namespace YRKLTDigitalRepliesConvert

// Bet items.
struct YRKLTNormalBetItem : fnd::Object {
  FND_CLASS(YRKLTNormalBetItem)
 public:
  std::string type;
};
struct YRKLTNormalBetItem1 : YRKLTNormalBetItem {
  FND_CLASS(YRKLTNormalBetItem1)
 public:
  fnd::Value numList;
};
struct YRKLTNormalBetItem2 : YRKLTNormalBetItem1 {
  FND_CLASS(YRKLTNormalBetItem2)
 public:
  bool isSingle = false;
};
struct YRKLTNormalBetItem3 : YRKLTNormalBetItem {
  FND_CLASS(YRKLTNormalBetItem3)
 public:
  bool isSingle = false;
};
struct YRKLTFC3DBetItem : YRKLTNormalBetItem1 {
  FND_CLASS(YRKLTFC3DBetItem)
 public:
  uint32_t filterCount = 0, selectCount = 0;
  uint16_t geNumber = 0, shiNumber = 0, baiNumber = 0;
  bool isZhiXuan = false, isFastFilter = false;
};
struct YRKLTPL5BetItem : YRKLTNormalBetItem2 {
  FND_CLASS(YRKLTPL5BetItem)
 public:
  uint16_t wanNumber = 0, qianNumber = 0, baiNumber = 0, shiNumber = 0, geNumber = 0;
};
struct YRKLTQXCBetItem : YRKLTNormalBetItem2 {
  FND_CLASS(YRKLTQXCBetItem)
 public:
  uint16_t firstNum = 0, secondNum = 0, thirdNum = 0, fourthNum = 0, fifthNum = 0, sixthNum = 0, seventhNum = 0;
};
struct YRKLTLotterySSQBetItem : YRKLTNormalBetItem3 {
  FND_CLASS(YRKLTLotterySSQBetItem)
 public:
  fnd::Value redNumList, blueNumList, danList, tuoList;
};
struct YRKLTLotteryDLTBetItem : YRKLTNormalBetItem2 {
  FND_CLASS(YRKLTLotteryDLTBetItem)
 public:
  bool isAdd = false;
  fnd::Value prevAreaDanList, prevAreaTuoList, backAreaDanList, backAreaTuoList;
};
struct YRKLTSel5In11BetItem : YRKLTNormalBetItem2 {
  FND_CLASS(YRKLTSel5In11BetItem)
 public:
  uint16_t sscGameType = 0;
  uint32_t betCount = 0;
  std::string wanNums, qianNums, baiNums;
};
struct YRKLTKuai3BetItem : YRKLTNormalBetItem {
  FND_CLASS(YRKLTKuai3BetItem)
 public:
  uint16_t sscGameType = 0;
  uint32_t selfMultiple = 0, betCount = 0;
  std::string firstNums, secondNums, dan, tuo;
};

// Registers the reply classes above (the aliases go with registerLotteryReplyClasses).
void registerDigitalReplyClasses(fnd::ClassRegistry& registry);

}  // namespace yrk
