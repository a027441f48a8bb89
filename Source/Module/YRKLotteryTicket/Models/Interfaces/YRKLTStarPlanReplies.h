#pragma once
// The star-plan replies of service 208 (star teams, their plans and records) and the entities
// they fill.
//
//   208/134  object  teamProject of the array "TeamProject", project of the array "Projects"
//   208/150  object  teamProject: the one team of the object "TeamProject" (an empty list, never
//                    none, when it is no object); project of the array "Projects"
//   208/151  array   starProjections: the teams
//   208/152  object  teamInfo of the object "TeamInfo" (none when it is no object); records of
//                    the array "Projects" (none when it is empty or holds no object)
//   208/144  object  "error" (a number of the data's own), "total", recordList of "list" (plans
//                    made)
//   208/145  object  as 144, recordList of traded plan shares
//   208/147  object  "WinCount", "WinAmt"
//
// On 144 and 145 the data's numeric "error" takes the place of the header's error text: after
// parsing, `error` holds it (0 when absent) and the envelope's error() is its decimal text, so a
// page testing either sees the same outcome.
//
// Readers are YRKLTInterfaceCommonFunc's: texts as texts (a number in decimal), numbers from a
// number or a text holding one; a number past its field's width reads as 0 (logged). Amounts
// stored as floating point but read as whole numbers ("WinedAmout", "JoinAmt", "WinAmt") drop
// their fraction first. Lists skip elements that are not objects and are none when they give no
// entity; single entities (a team, a history item) are always made. Stateless parsing on any
// thread; the objects are only read afterwards (pages set isDayStartItem).

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>

#include "Foundation/ClassRegistry.h"
#include "Foundation/Value.h"
#include "YRKLTAccountReplies.h"
#include "YRKLTAnnouncementEntities.h"
#include "YRKLTInterfaceCommonFunc.h"
#include "YRKLTSubInterfaceBase.h"

namespace yrk {

// One plan a star made.
struct YRKLTStarMadeRecordItem : fnd::Object {
  FND_CLASS(YRKLTStarMadeRecordItem)

 public:
  uint64_t recordId = 0;  // "Id"
  std::string gameId, insertTime;
  uint16_t allCount = 0, currentCount = 0, successCount = 0;
  uint64_t amt = 0;
  uint16_t followStatus = 0;
  uint64_t minValue = 0, maxValue = 0, baseAmout = 0;
  float winedAmount = 0;  // "WinedAmout", whole yuan
  std::atomic<bool> isDayStartItem{false};
};

// One traded share of a star plan: the ticket record filled from "InsertTime" (createDate and
// buyDate), "GameTypeId", "JoinAmt" (projectAmount), "WinAmt" (winedAmt), "PCode" and "TCode";
// the other fields stay as made.
struct YRKLTStarProjectTradeDetailItem : YRKLTTradeRecordItem {
  FND_CLASS(YRKLTStarProjectTradeDetailItem)
};

// The part a team's projects share.
struct YRKLTProjectsBasicItem : fnd::Object {
  FND_CLASS(YRKLTProjectsBasicItem)

 public:
  uint32_t projectId = 0;
  float minPer = 0, maxPer = 0;
  uint64_t count = 0, buyedAmt = 0;
};

// A project on sale; matchs holds only the team names of each pair.
struct YRKLTSoldProjectsItem : YRKLTProjectsBasicItem {
  FND_CLASS(YRKLTSoldProjectsItem)

 public:
  double projectAmt = 0;
  std::string endTime;
  YRKLTInterfaceCommonFunc::List<YRKLTTeamInfoItem> matchs;  // none without a pair
};

// A project announced for sale.
struct YRKLTPreSellProjectsItem : YRKLTProjectsBasicItem {
  FND_CLASS(YRKLTPreSellProjectsItem)

 public:
  std::string presellTime;
};

// A project of the project list.
struct YRKLTProjectsListItem : fnd::Object {
  FND_CLASS(YRKLTProjectsListItem)

 public:
  uint32_t projectId = 0, lotteryUserId = 0;
  std::string lotteryUserName, bettingScore, saveScore;
  uint64_t winedAmt = 0;
  int32_t gameTypeId = 0;
  std::string gameTypeName;
  uint64_t totalAmount = 0;
  uint16_t projectBuyTypeId = 0;
  uint32_t followCount = 0;
  uint64_t buyedTotalAmount = 0;
  float buyedTotalRate = 0, fillTotalRate = 0;
};

// A star team with its plans.
struct YRKLTTeamProjectItem : fnd::Object {
  FND_CLASS(YRKLTTeamProjectItem)

 public:
  int16_t statusId = 0;
  uint32_t teamId = 0;
  std::string teamName, teamIco, teamDesc, teamRate;
  uint32_t buyerCount = 0;
  uint64_t totalWinAmt = 0;
  YRKLTInterfaceCommonFunc::List<YRKLTSoldProjectsItem> soldProjects;  // none without one
  std::shared_ptr<YRKLTPreSellProjectsItem> presellProject;           // only for an object
};

// One past plan of a team.
struct YRKLTStarHistoryItem : fnd::Object {
  FND_CLASS(YRKLTStarHistoryItem)

 public:
  int32_t buyerCount = 0;
  int32_t Rate = 0;
  int32_t winAmt = 0;
  std::string time;
};

namespace YRKLTInterfaceCommonFunc {
std::shared_ptr<YRKLTStarHistoryItem> starHistoryItemFromDic(const fnd::Value& dict);
List<YRKLTStarHistoryItem> starHistoryItemFromArray(const fnd::Value& list);
List<YRKLTStarProjectTradeDetailItem> getStarProjectTradeDetailList(const fnd::Value& list);
List<YRKLTStarMadeRecordItem> getStarProjectMadeRecordList(const fnd::Value& list);
void setLTPreSellProjectInfo(const fnd::Value& dict, YRKLTPreSellProjectsItem& item);
void setLTSoldProjectInfo(const fnd::Value& dict, YRKLTSoldProjectsItem& item);
List<YRKLTSoldProjectsItem> getLTSoldProjectList(const fnd::Value& list);
void setYRKLTProjectsListItem(const fnd::Value& dict, YRKLTProjectsListItem& item);
List<YRKLTProjectsListItem> getYRKLTProjectList(const fnd::Value& list);
std::shared_ptr<YRKLTTeamProjectItem> teamProjectItemFromDictionary(const fnd::Value& dict);
List<YRKLTTeamProjectItem> teamProjectItemFromArray(const fnd::Value& list);
}  // namespace YRKLTInterfaceCommonFunc

// Plans made.
class YRKLTInterface208SubType144 : public YRKLTSubInterfaceBase {
  FND_CLASS(YRKLTInterface208SubType144)

 public:
  void parserFromData(const fnd::Value& data, const fnd::Value& header) override;
  uint64_t error = 0;  // the data's "error"; hides the envelope's text
  YRKLTInterfaceCommonFunc::List<YRKLTStarMadeRecordItem> recordList;
  uint64_t total = 0;
};

// Plan shares traded.
class YRKLTInterface208SubType145 : public YRKLTSubInterfaceBase {
  FND_CLASS(YRKLTInterface208SubType145)

 public:
  void parserFromData(const fnd::Value& data, const fnd::Value& header) override;
  uint64_t error = 0;  // as on 144
  YRKLTInterfaceCommonFunc::List<YRKLTStarProjectTradeDetailItem> recordList;
  uint64_t total = 0;
};

// Team projects.
class YRKLTInterface208SubType134 : public YRKLTSubInterfaceBase {
  FND_CLASS(YRKLTInterface208SubType134)

 public:
  void parserFromData(const fnd::Value& data, const fnd::Value& header) override;
  YRKLTInterfaceCommonFunc::List<YRKLTTeamProjectItem> teamProject;
  YRKLTInterfaceCommonFunc::List<YRKLTProjectsListItem> project;
};

// The star project page: at most one team, and the projects.
class YRKLTInterface208SubType150 : public YRKLTSubInterfaceBase {
  FND_CLASS(YRKLTInterface208SubType150)

 public:
  void parserFromData(const fnd::Value& data, const fnd::Value& header) override;
  YRKLTInterfaceCommonFunc::List<YRKLTTeamProjectItem> teamProject;  // never none once parsed
  YRKLTInterfaceCommonFunc::List<YRKLTProjectsListItem> project;
};

// All star plans.
class YRKLTInterface208SubType151 : public YRKLTSubInterfaceBase {
  FND_CLASS(YRKLTInterface208SubType151)

 public:
  void parserFromData(const fnd::Value& data, const fnd::Value& header) override;
  YRKLTInterfaceCommonFunc::List<YRKLTTeamProjectItem> starProjections;
};

// A team's past plans.
class YRKLTInterface208SubType152 : public YRKLTSubInterfaceBase {
  FND_CLASS(YRKLTInterface208SubType152)

 public:
  void parserFromData(const fnd::Value& data, const fnd::Value& header) override;
  std::shared_ptr<YRKLTTeamProjectItem> teamInfo;
  YRKLTInterfaceCommonFunc::List<YRKLTStarHistoryItem> records;
};

// Wins.
class YRKLTInterface208SubType147 : public YRKLTSubInterfaceBase {
  FND_CLASS(YRKLTInterface208SubType147)

 public:
  void parserFromData(const fnd::Value& data, const fnd::Value& header) override;
  uint64_t winCount = 0, winAmt = 0;
};

// Registers the classes above.
void registerStarPlanReplyClasses(fnd::ClassRegistry& registry);

}  // namespace yrk
