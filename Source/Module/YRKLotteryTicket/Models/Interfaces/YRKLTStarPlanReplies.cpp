/*
 * Converts the decoded data of the star plan replies into typed records. Each `parserFromData`
 * picks the parts of its reply by key and passes them to the `CF` converters, which run a fill
 * function on one dictionary or, through `listOf`, on a list of them. Teams nest further: filling
 * one also converts its sold projects and, when present, its presell project. The replies differ
 * in how they treat data of the wrong shape, so that has to be checked per class. The last
 * function registers the reply classes under their common base.
 */
#include "YRKLTStarPlanReplies.h"

#include "JSONFormatFunc/JSONFormatFunc.h"

namespace yrk {

namespace YRKLTStarPlanReplies_detail {

namespace CF = YRKLTInterfaceCommonFunc;

// The type's maximum goes to the reader along with the key because the cast alone would keep just
// the low 16 bits, turning 65537 into 1.
uint16_t u16(const fnd::Value& d, const char* key) { return static_cast<uint16_t>(CF::unsignedNumber(d, key, UINT16_MAX)); }
uint32_t u32(const fnd::Value& d, const char* key) { return static_cast<uint32_t>(CF::unsignedNumber(d, key, UINT32_MAX)); }
// A signed field needs both ends of its range passed, as a negative value can be out of range too.
int32_t i32(const fnd::Value& d, const char* key) {
  return static_cast<int32_t>(CF::signedNumber(d, key, INT32_MIN, INT32_MAX));
}

// Gives an empty value when `data` is not a dictionary, so the lookup runs on dictionaries alone.
// Callers test the result with `isDictionary()` before using it.
fnd::Value object(const fnd::Value& data, const char* key) {
  return data.isDictionary() ? JSONFormatFunc::dictionaryValueForKey(key, data) : fnd::Value();
}

// Keys are matched as spelled, including "BaseAmout" and "WinedAmout", and some differ from the
// field they fill ("Id" goes to `recordId`). Renaming a field must leave its key as it is.
void fillMade(YRKLTStarMadeRecordItem& r, const fnd::Value& d) {
  r.recordId = CF::unsignedNumber(d, "Id");
  r.gameId = CF::text(d, "GameId");
  r.insertTime = CF::text(d, "InsertTime");
  r.allCount = u16(d, "AllCount");
  r.currentCount = u16(d, "CurrentCount");
  r.successCount = u16(d, "SuccessCount");
  r.amt = CF::unsignedNumber(d, "Amt");
  r.followStatus = u16(d, "FollowStatus");
  r.minValue = CF::unsignedNumber(d, "MinValue");
  r.maxValue = CF::unsignedNumber(d, "MaxValue");
  r.baseAmout = CF::unsignedNumber(d, "BaseAmout");
  r.winedAmount = static_cast<float>(CF::unsignedNumber(d, "WinedAmout"));
}

void fillTraded(YRKLTStarProjectTradeDetailItem& r, const fnd::Value& d) {
  // The date goes through a setter, unlike the plain fields below, and comes from the key
  // "InsertTime".
  r.setCreateDate(CF::text(d, "InsertTime"));
  r.gameTypeId = CF::text(d, "GameTypeId");
  // Both amounts are read with the unsigned reader and converted to double afterwards.
  r.projectAmount = static_cast<double>(CF::unsignedNumber(d, "JoinAmt"));
  r.winedAmt = static_cast<double>(CF::unsignedNumber(d, "WinAmt"));
  r.pCode = u16(d, "PCode");
  r.tCode = u16(d, "TCode");
}

// Fills the part that a sold project shares with its base type. `setLTPreSellProjectInfo` reads
// the same five keys by itself, so a change to one of them has to be made in both places.
void fillBasic(YRKLTProjectsBasicItem& p, const fnd::Value& d) {
  p.projectId = u32(d, "ProjectId");
  p.minPer = CF::floatNumber(d, "MinPer");
  p.maxPer = CF::floatNumber(d, "MaxPer");
  p.count = CF::unsignedNumber(d, "Count");
  p.buyedAmt = CF::unsignedNumber(d, "BuyedAmt");
}

// Used for a single history record and for lists of them, so both forms read the same keys.
void fillHistory(YRKLTStarHistoryItem& item, const fnd::Value& d) {
  item.time = CF::text(d, "Time");
  item.buyerCount = i32(d, "BuyerCount");
  item.winAmt = i32(d, "WinAmt");
  item.Rate = i32(d, "Rate");
}

// Works for a team standing alone and for one in a list. The status is the one signed 16-bit field
// here and gets its own range.
void fillTeam(YRKLTTeamProjectItem& team, const fnd::Value& d) {
  team.statusId = static_cast<int16_t>(CF::signedNumber(d, "StatusId", INT16_MIN, INT16_MAX));
  team.teamId = u32(d, "TeamId");
  team.teamName = CF::text(d, "TeamName");
  team.teamIco = CF::text(d, "TeamIco");
  team.teamDesc = CF::text(d, "TeamDesc");
  team.teamRate = CF::text(d, "TeamRate");
  team.buyerCount = u32(d, "BuyerCount");
  team.totalWinAmt = CF::unsignedNumber(d, "TotalWinAmt");
  team.soldProjects = CF::getLTSoldProjectList(CF::list(d, "SoldProjects"));
  // The presell project is optional: without a dictionary under this key, `presellProject` is not
  // assigned, so readers have to allow for its absence.
  const fnd::Value presell = object(d, "PresellProject");
  if (presell.isDictionary()) {
    // The object must exist before the next call, which fills it by reference.
    team.presellProject = std::make_shared<YRKLTPreSellProjectsItem>();
    CF::setLTPreSellProjectInfo(presell, *team.presellProject);
  }
}

// The envelope's error text follows the data's number on the two record replies.
template <class Reply, class Convert>
void parseRecords(Reply& reply, const fnd::Value& data, Convert convert) {
  // Data that is not a dictionary is replaced by an empty value rather than ending the parse, so
  // the error, total and list are still assigned from what the readers give for it.
  const fnd::Value d = data.isDictionary() ? data : fnd::Value();
  reply.error = CF::unsignedNumber(d, "error");
  // The number has to be read first, since the text is its decimal form: an error of 3 becomes
  // "3".
  reply.setError(std::to_string(reply.error));
  const fnd::Value list = CF::list(d, "list");
  reply.total = CF::unsignedNumber(d, "total");
  // The passed converter decides the record type, which is all that differs between the two
  // replies using this template.
  reply.recordList = convert(list);
}

}  // namespace YRKLTStarPlanReplies_detail

namespace LTSP = YRKLTStarPlanReplies_detail;
namespace CF = YRKLTInterfaceCommonFunc;

// Returns an item for whatever it is given, so a non-null result does not show that `dict` held a
// record.
std::shared_ptr<YRKLTStarHistoryItem> CF::starHistoryItemFromDic(const fnd::Value& dict) {
  auto item = std::make_shared<YRKLTStarHistoryItem>();
  LTSP::fillHistory(*item, dict);
  return item;
}

// Defined with the namespace in front of its name, so `listOf` in the body is looked up in that
// namespace without a prefix. The same holds for `text`, `list` and the number readers below.
CF::List<YRKLTStarHistoryItem> CF::starHistoryItemFromArray(const fnd::Value& list) {
  return listOf<YRKLTStarHistoryItem>(list, LTSP::fillHistory);
}

CF::List<YRKLTStarProjectTradeDetailItem> CF::getStarProjectTradeDetailList(const fnd::Value& list) {
  return listOf<YRKLTStarProjectTradeDetailItem>(list, LTSP::fillTraded);
}

CF::List<YRKLTStarMadeRecordItem> CF::getStarProjectMadeRecordList(const fnd::Value& list) {
  return listOf<YRKLTStarMadeRecordItem>(list, LTSP::fillMade);
}

// Takes the dictionary first and the item second, the reverse of the fill functions. It writes
// into an item the caller owns.
void CF::setLTPreSellProjectInfo(const fnd::Value& d, YRKLTPreSellProjectsItem& item) {
  item.projectId = LTSP::u32(d, "ProjectId");
  item.presellTime = text(d, "PresellTime");
  item.minPer = floatNumber(d, "MinPer");
  item.maxPer = floatNumber(d, "MaxPer");
  item.count = unsignedNumber(d, "Count");
  item.buyedAmt = unsignedNumber(d, "BuyedAmt");
}

// The shared part is filled first, then the fields a sold project adds. The team pairs under
// "Matchs" form a nested list, converted by the same `listOf`.
void CF::setLTSoldProjectInfo(const fnd::Value& d, YRKLTSoldProjectsItem& item) {
  LTSP::fillBasic(item, d);
  item.projectAmt = realNumber(d, "ProjectAmt");
  item.endTime = text(d, "EndTime");
  item.matchs = listOf<YRKLTTeamInfoItem>(list(d, "Matchs"), [](YRKLTTeamInfoItem& pair, const fnd::Value& m) {
    pair.homeTeam = text(m, "HomeTeam");
    pair.awayTeam = text(m, "AwayTeam");
  });
}

CF::List<YRKLTSoldProjectsItem> CF::getLTSoldProjectList(const fnd::Value& list) {
  // `listOf` calls with the item first, so the lambda swaps the arguments for the setter.
  return listOf<YRKLTSoldProjectsItem>(
      list, [](YRKLTSoldProjectsItem& item, const fnd::Value& d) { setLTSoldProjectInfo(d, item); });
}

// Identifiers and counts go through the width-limited readers, while the amounts use the
// full-width one. The two rates are read as floating-point numbers.
void CF::setYRKLTProjectsListItem(const fnd::Value& d, YRKLTProjectsListItem& item) {
  item.projectId = LTSP::u32(d, "ProjectId");
  item.lotteryUserId = LTSP::u32(d, "LotteryUserId");
  item.lotteryUserName = text(d, "LotteryUserName");
  item.bettingScore = text(d, "BettingScore");
  item.saveScore = text(d, "SaveScore");
  item.winedAmt = unsignedNumber(d, "WinedAmt");
  item.gameTypeId = LTSP::i32(d, "GameTypeId");
  item.gameTypeName = text(d, "GameTypeName");
  item.totalAmount = unsignedNumber(d, "TotalAmount");
  item.projectBuyTypeId = LTSP::u16(d, "ProjectBuyTypeId");
  item.followCount = LTSP::u32(d, "FollowCount");
  item.buyedTotalAmount = unsignedNumber(d, "BuyedTotalAmount");
  item.buyedTotalRate = floatNumber(d, "BuyedTotalRate");
  item.fillTotalRate = floatNumber(d, "FillTotalRate");
}

CF::List<YRKLTProjectsListItem> CF::getYRKLTProjectList(const fnd::Value& list) {
  return listOf<YRKLTProjectsListItem>(
      list, [](YRKLTProjectsListItem& item, const fnd::Value& d) { setYRKLTProjectsListItem(d, item); });
}

std::shared_ptr<YRKLTTeamProjectItem> CF::teamProjectItemFromDictionary(const fnd::Value& d) {
  auto team = std::make_shared<YRKLTTeamProjectItem>();
  LTSP::fillTeam(*team, d);
  return team;
}

CF::List<YRKLTTeamProjectItem> CF::teamProjectItemFromArray(const fnd::Value& list) {
  return listOf<YRKLTTeamProjectItem>(list, LTSP::fillTeam);
}

// Everything is in the shared template; this class supplies just the converter for made records.
// The second argument is not used by the parsers here.
void YRKLTInterface208SubType144::parserFromData(const fnd::Value& data, const fnd::Value&) {
  LTSP::parseRecords(*this, data, CF::getStarProjectMadeRecordList);
}

void YRKLTInterface208SubType145::parserFromData(const fnd::Value& data, const fnd::Value&) {
  LTSP::parseRecords(*this, data, CF::getStarProjectTradeDetailList);
}

// "TeamProject" is a list in this reply, whereas the parser below expects a single dictionary
// under the same key.
void YRKLTInterface208SubType134::parserFromData(const fnd::Value& data, const fnd::Value&) {
  teamProject = CF::teamProjectItemFromArray(CF::list(data, "TeamProject"));
  project = CF::getYRKLTProjectList(CF::list(data, "Projects"));
}

// The one team is wrapped in a list of its own. The list is created before the check, so
// `teamProject` is non-null and simply empty when the reply carries no team.
void YRKLTInterface208SubType150::parserFromData(const fnd::Value& data, const fnd::Value&) {
  teamProject = std::make_shared<std::vector<std::shared_ptr<YRKLTTeamProjectItem>>>();
  const fnd::Value team = LTSP::object(data, "TeamProject");
  if (team.isDictionary()) teamProject->push_back(CF::teamProjectItemFromDictionary(team));
  project = CF::getYRKLTProjectList(CF::list(data, "Projects"));
}

// The data itself is the list of teams, with no key around it.
void YRKLTInterface208SubType151::parserFromData(const fnd::Value& data, const fnd::Value&) {
  starProjections = CF::teamProjectItemFromArray(data);
}

// `teamInfo` is assigned only when the reply has a team dictionary. "Projects" holds history
// records here, not the project items that the same key gives in the replies above.
void YRKLTInterface208SubType152::parserFromData(const fnd::Value& data, const fnd::Value&) {
  const fnd::Value team = LTSP::object(data, "TeamInfo");
  if (team.isDictionary()) teamInfo = CF::teamProjectItemFromDictionary(team);
  records = CF::starHistoryItemFromArray(CF::list(data, "Projects"));
}

// Returns early on data that is not a dictionary, leaving both numbers as they were, unlike the
// record replies, which assign their fields regardless.
void YRKLTInterface208SubType147::parserFromData(const fnd::Value& data, const fnd::Value&) {
  if (!data.isDictionary()) return;
  winCount = CF::unsignedNumber(data, "WinCount");
  winAmt = CF::unsignedNumber(data, "WinAmt");
}

// Each reply class parsed above has its entry here, paired with the base `YRKLTSubInterfaceBase`.
// A reply class added to this group needs a line of its own to be in the registry.
void registerStarPlanReplyClasses(fnd::ClassRegistry& r) {
  r.add<YRKLTInterface208SubType144, YRKLTSubInterfaceBase>();
  r.add<YRKLTInterface208SubType145, YRKLTSubInterfaceBase>();
  r.add<YRKLTInterface208SubType134, YRKLTSubInterfaceBase>();
  r.add<YRKLTInterface208SubType150, YRKLTSubInterfaceBase>();
  r.add<YRKLTInterface208SubType151, YRKLTSubInterfaceBase>();
  r.add<YRKLTInterface208SubType152, YRKLTSubInterfaceBase>();
  r.add<YRKLTInterface208SubType147, YRKLTSubInterfaceBase>();
}

}  // namespace yrk
