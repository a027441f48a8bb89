#pragma once
// The plan (joint-purchase project) replies of service 208 and the entities they fill.
//
//   208/100  object  "projects" (array of plans open for buying, projectList: never none once
//                    parsed, empty when there are none), "total". The same class answers the game
//                    types <game>100 (games 1-7, 101, 102 and the groups 110, 120, 130) and 103
//                    (the project search).
//   208/1101 object  one plan in full; the keys in reading order: "ProjectInfo", "CreaterInfo",
//                    "MyJoinInfo" (array), "BetDescription", "Follows", "FilterData", "JjyhData"
//                    (array), "IsFollowProject", "url". The single entities are always made
//                    (empty when their object is missing); the three lists are none when empty.
//                    Every game's detail type (<game>101) parses as this class.
//
// Readers are YRKLTInterfaceCommonFunc's (texts, bounded numbers, lists of objects only).
// Arrays kept "as received" (a number line's "Nums", the pass modes "Ggfs", an optimised bet's
// "SpList" and "BetOption") are the decoded JSON arrays themselves.
//
// Mends of the wire reading:
// - a filter condition's `isFaultAllowed` is read from "IsFaultAllowed" (it used to be filled by
//   nothing, so the filter report's fault column always said no); `faultCount` is read from
//   "FaultCount", the key the server's other fields follow, and from the lower-case
//   "faultCount" when that is the one sent;
// - a chase line's `winedAmount` keeps its fraction (12.9 stays 12.9 yuan, a text "7" gives 7):
//   winnings are money, cutting them to whole yuan lost the fen;
// - a filter report's `operatesList` is always an empty list (no key fills it).
//
// Stateless parsing on any thread; the pages only read the objects afterwards (the detail page
// sets a number line's curGameTypeId and curNumsString).

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Foundation/ClassRegistry.h"
#include "Foundation/Object.h"
#include "Foundation/Value.h"
#include "YRKLTInterfaceCommonFunc.h"
#include "YRKLTSubInterfaceBase.h"

namespace yrk {

// A plan in the joint-purchase hall.
struct YRKLTToBuyListItem : fnd::Object {
  FND_CLASS(YRKLTToBuyListItem)

 public:
  std::string projectId, lotteryUserId, lotteryUserName, bettingScore, saveScore, gameTypeId, gameTypeName;
  uint64_t totalAmount = 0;
  bool isTopProject = false;
  int32_t projectBuyTypeId = 0;
  uint64_t followCount = 0, buyedTotalAmount = 0;
  double buyedTotalRate = 0, fillTotalRate = 0;
  // Shares still to be bought (one share is one yuan); 0 when the plan is full.
  uint64_t remainder() const { return totalAmount > buyedTotalAmount ? totalAmount - buyedTotalAmount : 0; }
};

// The plan itself.
struct YRKLTToBuyDetailInfo : fnd::Object {
  FND_CLASS(YRKLTToBuyDetailInfo)

 public:
  std::string projectId, gameName;
  int64_t sysProcessStepId = 0, projectStatusId = 0;
  uint32_t quantity = 0, multiple = 0;
  uint64_t totalAmount = 0, buyedAmount = 0, filledAmount = 0;
  double winAmount = 0;
  uint32_t joinCount = 0;
  double commisionRate = 0;
  std::string insertTime, endTime, result, winDescription, pCode, tCode, pName, tName;
  bool isWined = false;
  uint64_t remainder() const { return totalAmount > buyedAmount ? totalAmount - buyedAmount : 0; }
};

// The plan's organiser; `scores` and `scores1` are four digits (crowns, suns, moons, stars).
struct YRKLTCreaterInfo : fnd::Object {
  FND_CLASS(YRKLTCreaterInfo)

 public:
  std::string userName, scores, scores1;
  uint64_t winedAmount = 0, winedCount = 0;
};

// One share the caller holds.
struct YRKLTMyJoinInfo : fnd::Object {
  FND_CLASS(YRKLTMyJoinInfo)

 public:
  int32_t type = 0;
  double amount = 0, winedAmount = 0;
  std::string time;
};

// One line of a number-game bet.
struct YRKLTNumberItem : fnd::Object {
  FND_CLASS(YRKLTNumberItem)

 public:
  int32_t betTypeId = 0;
  std::string prevTuo, prevDan, backTuo, backDan;  // "PropTuo", "PropDan", "BackTuo", "BackDan"
  fnd::Value nums;                                 // as received
  uint32_t quntity = 0;
  double amount = 0;
  bool isAdd = false;
  std::string curGameTypeId, curNumsString;  // set by the detail page
  // The number strings of `nums` (texts as they are, numbers in decimal).
  std::vector<std::string> numberStrings() const;
};

struct YRKLTMatchBetOptionsItem : fnd::Object {
  FND_CLASS(YRKLTMatchBetOptionsItem)

 public:
  std::string gameTypeId, optionStr, result, resultSp;
};

// One match of a sports bet.
struct YRKLTMatchBetInfo : fnd::Object {
  FND_CLASS(YRKLTMatchBetInfo)

 public:
  std::string matchId, orderNumber;
  int32_t rqs = 0;
  std::string homeTeamName, awayTeamName;
  int32_t homeScore = 0, awayScore = 0, matchStatusId = 0;
  bool isDan = false;
  YRKLTInterfaceCommonFunc::List<YRKLTMatchBetOptionsItem> options;
};

// The bet content; read in the order Ggfs, IsCanVisit, RefuseCode, BetTypeId, Numbers, MatchBet.
struct YRKLTBetDescription : fnd::Object {
  FND_CLASS(YRKLTBetDescription)

 public:
  int32_t refuseCode = 0, betTypeId = 0;
  fnd::Value ggfs;  // as received
  bool isCanVisit = false;
  YRKLTInterfaceCommonFunc::List<YRKLTNumberItem> numbers;
  YRKLTInterfaceCommonFunc::List<YRKLTMatchBetInfo> matchBets;
};

// One issue of a chase.
struct YRKLTFollowLinesItem : fnd::Object {
  FND_CLASS(YRKLTFollowLinesItem)

 public:
  std::string projectId, gameName;
  int32_t multiple = 0, statusId = 0;
  std::string statusName;
  double winedAmount = 0;  // yuan, with its fen
  std::string result;
};

struct YRKLTFollowsData : fnd::Object {
  FND_CLASS(YRKLTFollowsData)

 public:
  bool isWinedStop = false;
  double actualAmount = 0;
  int32_t stopConditionType = 0;
  double stopMoney = 0;
  int32_t buyType = 0, followStatusId = 0, currentPeriod = 0, totalPeriod = 0;
  YRKLTInterfaceCommonFunc::List<YRKLTFollowLinesItem> followLines;
};

// A filter condition, nested to any depth.
struct YRKLTFilteringCondition : fnd::Object {
  FND_CLASS(YRKLTFilteringCondition)

 public:
  YRKLTInterfaceCommonFunc::List<YRKLTFilteringCondition> conditions;
  std::string name, description;
  bool isReserved = false, isFaultAllowed = false;
  int32_t resultCount = 0;
  bool isViewHiting = false;
  std::string actualResult;
  bool hadHit = false;
  int32_t hitCount = 0;
  std::string faultAllowedLevels;
  int32_t faultCount = 0;
  bool isFaultAllowedRight = false, isViewFaultHiting = false;
};

struct YRKLTFilterData : fnd::Object {
  FND_CLASS(YRKLTFilterData)

 public:
  YRKLTInterfaceCommonFunc::List<YRKLTFilteringCondition> otherConditonList;
  fnd::Value operatesList = fnd::Value::array();
  std::string originalBetsInfo;
  int32_t originalBetsCount = 0, originalHitCount = 0, filteredBetsCount = 0, filteredHitCount = 0;
  bool isPassed = false;
  std::shared_ptr<YRKLTFilteringCondition> filteringCondition;
};

struct YRKLTJJYHBet : fnd::Object {
  FND_CLASS(YRKLTJJYHBet)

 public:
  int32_t orderNumber = 0;
  std::string orderNumberName, odds;
  fnd::Value spList, betOption;  // as received
  bool isDan = false;
};

struct YRKLTJJYHData : fnd::Object {
  FND_CLASS(YRKLTJJYHData)

 public:
  YRKLTInterfaceCommonFunc::List<YRKLTJJYHBet> bet;
  std::string ggType;
  int32_t beiShu = 0;
};

namespace YRKLTInterfaceCommonFunc {
List<YRKLTToBuyListItem> getToBuyProjectList(const fnd::Value& list);
std::shared_ptr<YRKLTToBuyDetailInfo> getProjectToBuyDetailInfo(const fnd::Value& dict);
std::shared_ptr<YRKLTCreaterInfo> getProjectCreaterInfo(const fnd::Value& dict);
List<YRKLTMyJoinInfo> getMyJoinInfoList(const fnd::Value& list);
List<YRKLTNumberItem> getBetDescNumberList(const fnd::Value& list);
List<YRKLTMatchBetOptionsItem> getBetOptionList(const fnd::Value& list);
List<YRKLTMatchBetInfo> getMatchBetInfoList(const fnd::Value& list);
std::shared_ptr<YRKLTBetDescription> getBetDescription(const fnd::Value& dict);
std::shared_ptr<YRKLTFollowsData> getFollowData(const fnd::Value& dict);
std::shared_ptr<YRKLTFilterData> getFilterData(const fnd::Value& dict);
// One condition; its `conditions` are none when "Conditions" is missing or gives no condition.
std::shared_ptr<YRKLTFilteringCondition> getFilteringCondition(const fnd::Value& dict);
// A list of conditions; each element's `conditions` is the recursive list of a non-empty
// "Conditions" array (none when it holds no object), else an empty list.
List<YRKLTFilteringCondition> getConditonList(const fnd::Value& list);
List<YRKLTJJYHData> getJJYHData(const fnd::Value& list);
List<YRKLTJJYHBet> getBetList(const fnd::Value& list);
List<YRKLTFollowLinesItem> getFollowLinesList(const fnd::Value& list);
}  // namespace YRKLTInterfaceCommonFunc

// Plans open for buying (and the project search).
class YRKLTInterface208SubType100 : public YRKLTSubInterfaceBase {
  FND_CLASS(YRKLTInterface208SubType100)

 public:
  void parserFromData(const fnd::Value& data, const fnd::Value& header) override;
  std::shared_ptr<std::vector<std::shared_ptr<YRKLTToBuyListItem>>> projectList;
  uint64_t total = 0;
};

// One plan in full.
class YRKLTInterface208SubType1101 : public YRKLTSubInterfaceBase {
  FND_CLASS(YRKLTInterface208SubType1101)

 public:
  void parserFromData(const fnd::Value& data, const fnd::Value& header) override;
  bool isFollowProject = false;
  std::string url;
  std::shared_ptr<YRKLTToBuyDetailInfo> projectInfo = std::make_shared<YRKLTToBuyDetailInfo>();
  std::shared_ptr<YRKLTCreaterInfo> createrInfo = std::make_shared<YRKLTCreaterInfo>();
  YRKLTInterfaceCommonFunc::List<YRKLTMyJoinInfo> myJoinInfo;
  std::shared_ptr<YRKLTBetDescription> betDescription = std::make_shared<YRKLTBetDescription>();
  std::shared_ptr<YRKLTFilterData> filterData = std::make_shared<YRKLTFilterData>();
  YRKLTInterfaceCommonFunc::List<YRKLTJJYHData> jjyhData;
  std::shared_ptr<YRKLTFollowsData> followsData = std::make_shared<YRKLTFollowsData>();
};

namespace YRKLTPlanReplies {
// The game ids whose plans have a detail type of their own (<game>101).
const std::vector<uint32_t>& detailGames();
}  // namespace YRKLTPlanReplies

// Registers the classes above and their game types.
void registerPlanReplyClasses(fnd::ClassRegistry& registry);

}  // namespace yrk
