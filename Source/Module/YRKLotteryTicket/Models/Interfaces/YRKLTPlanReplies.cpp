/*
 * Converts the betting plans' list and detail replies into typed records. The fill helpers copy
 * the plain fields of one dictionary, the converters wrap them for lists or single objects, and
 * the two parsers pick the sections of the reply and pass them on. The list converters can give
 * null, while the single-object converters give a record even for absent data. Filter conditions
 * nest, so they are read recursively down to a fixed depth. Registration then maps the games' own
 * type numbers to the two reply classes.
 */
#include "YRKLTPlanReplies.h"

#include "JSONFormatFunc/JSONFormatFunc.h"
#include "YRKLTReplyClasses.h"

namespace yrk {

namespace YRKLTPlanReplies_detail {

namespace CF = YRKLTInterfaceCommonFunc;

// These three readers differ in the range they pass to the number reader; the bounds of the first
// two match the type they cast to.
uint32_t u32(const fnd::Value& d, const char* key) { return static_cast<uint32_t>(CF::unsignedNumber(d, key, UINT32_MAX)); }
int32_t i32(const fnd::Value& d, const char* key) {
  return static_cast<int32_t>(CF::signedNumber(d, key, INT32_MIN, INT32_MAX));
}
int64_t i64(const fnd::Value& d, const char* key) { return CF::signedNumber(d, key, INT64_MIN, INT64_MAX); }

// A flag: a JSON flag as it is, a number non-zero, the texts "true" and non-zero numbers.
bool flag(const fnd::Value& d, const char* key) {
  if (!d.isDictionary()) return false;
  const fnd::Value& v = d.get(key);
  if (v.isBool()) return v.boolValue();
  if (v.isString() && (v.str() == "true" || v.str() == "True")) return true;
  // Whatever is neither a JSON flag nor one of the two spellings above is judged by its numeric
  // value, so 0 and "0" are false and 1 and "1" are true.
  return CF::realNumber(d, key) != 0;
}

fnd::Value object(const fnd::Value& d, const char* key) {
  return d.isDictionary() ? JSONFormatFunc::dictionaryValueForKey(key, d) : fnd::Value();
}
// Gives nil for anything but an array, so the list converters get either an array or nil and need
// no check of their own.
fnd::Value array(const fnd::Value& d, const char* key) {
  const fnd::Value v = d.isDictionary() ? d.get(key) : fnd::Value();
  return v.isArray() ? v : fnd::Value();
}

void fillToBuy(YRKLTToBuyListItem& p, const fnd::Value& d) {
  p.projectId = CF::text(d, "ProjectId");
  p.lotteryUserId = CF::text(d, "LotteryUserId");
  p.lotteryUserName = CF::text(d, "LotteryUserName");
  p.bettingScore = CF::text(d, "BettingScore");
  p.saveScore = CF::text(d, "SaveScore");
  p.gameTypeId = CF::text(d, "GameTypeId");
  p.gameTypeName = CF::text(d, "GameTypeName");
  p.totalAmount = CF::unsignedNumber(d, "TotalAmount");
  p.isTopProject = flag(d, "IsTopProject");
  p.projectBuyTypeId = i32(d, "ProjectBuyTypeId");
  p.followCount = CF::unsignedNumber(d, "FollowCount");
  p.buyedTotalAmount = CF::unsignedNumber(d, "BuyedTotalAmount");
  p.buyedTotalRate = CF::realNumber(d, "BuyedTotalRate");
  p.fillTotalRate = CF::realNumber(d, "FillTotalRate");
}

// The keys must keep the reply's own spelling, "CommisionRate" included, or the lookup would find
// nothing. The win amount is read as a real number, the three other amounts as whole unsigned
// ones.
void fillDetail(YRKLTToBuyDetailInfo& p, const fnd::Value& d) {
  p.projectId = CF::text(d, "ProjectId");
  p.gameName = CF::text(d, "GameName");
  p.sysProcessStepId = i64(d, "SysProcessStepId");
  p.projectStatusId = i64(d, "ProjectStatusId");
  p.quantity = u32(d, "Quantity");
  p.multiple = u32(d, "Multiple");
  p.totalAmount = CF::unsignedNumber(d, "TotalAmount");
  p.buyedAmount = CF::unsignedNumber(d, "BuyedAmount");
  p.filledAmount = CF::unsignedNumber(d, "FilledAmount");
  p.winAmount = CF::realNumber(d, "WinAmount");
  p.joinCount = u32(d, "JoinCount");
  p.commisionRate = CF::realNumber(d, "CommisionRate");
  p.insertTime = CF::text(d, "InsertTime");
  p.endTime = CF::text(d, "EndTime");
  p.result = CF::text(d, "Result");
  p.winDescription = CF::text(d, "WinDescription");
  p.pCode = CF::text(d, "PCode");
  p.tCode = CF::text(d, "TCode");
  p.pName = CF::text(d, "PName");
  p.tName = CF::text(d, "TName");
  p.isWined = flag(d, "IsWined");
}

void fillCreater(YRKLTCreaterInfo& c, const fnd::Value& d) {
  c.userName = CF::text(d, "UserName");
  c.scores = CF::text(d, "Scores");
  c.scores1 = CF::text(d, "Scores1");
  // A whole unsigned number here, whereas the joins and the follow lines read the key of the same
  // name as a real.
  c.winedAmount = CF::unsignedNumber(d, "WinedAmount");
  c.winedCount = CF::unsignedNumber(d, "WinedCount");
}

void fillJoin(YRKLTMyJoinInfo& j, const fnd::Value& d) {
  j.type = i32(d, "Type");
  j.amount = CF::realNumber(d, "Amount");
  j.winedAmount = CF::realNumber(d, "WinedAmount");
  j.time = CF::text(d, "Time");
}

void fillNumber(YRKLTNumberItem& n, const fnd::Value& d) {
  n.betTypeId = i32(d, "BetTypeId");
  // The two prev fields come from keys that begin with "Prop"; the names differ between reply and
  // record, so neither can be derived from the other.
  n.prevTuo = CF::text(d, "PropTuo");
  n.prevDan = CF::text(d, "PropDan");
  n.backTuo = CF::text(d, "BackTuo");
  n.backDan = CF::text(d, "BackDan");
  // Kept as raw JSON values, because elements may be texts or numbers; numberStrings turns them
  // into text on demand.
  n.nums = array(d, "Nums");
  n.quntity = u32(d, "Quntity");
  n.amount = CF::realNumber(d, "Amount");
  n.isAdd = flag(d, "IsAdd");
}

void fillOption(YRKLTMatchBetOptionsItem& o, const fnd::Value& d) {
  o.gameTypeId = CF::text(d, "GameTypeId");
  o.optionStr = CF::text(d, "OptionStr");
  o.result = CF::text(d, "Result");
  o.resultSp = CF::text(d, "ResultSp");
}

void fillMatch(YRKLTMatchBetInfo& m, const fnd::Value& d) {
  m.matchId = CF::text(d, "MatchId");
  m.orderNumber = CF::text(d, "OrderNumber");
  // Read as signed, so a negative value keeps its sign.
  m.rqs = i32(d, "Rqs");
  m.homeTeamName = CF::text(d, "HomeTeamName");
  m.awayTeamName = CF::text(d, "AwayTeamName");
  m.homeScore = i32(d, "HomeScore");
  m.awayScore = i32(d, "AwayScore");
  m.matchStatusId = i32(d, "MatchStatusId");
  m.isDan = flag(d, "IsDan");
  // The options are a nested list with a converter of their own; a match without any gets what
  // that converter gives for nil.
  m.options = CF::getBetOptionList(array(d, "Options"));
}

void fillFollowLine(YRKLTFollowLinesItem& l, const fnd::Value& d) {
  l.projectId = CF::text(d, "ProjectId");
  l.gameName = CF::text(d, "GameName");
  l.multiple = i32(d, "Multiple");
  l.statusId = i32(d, "StatusId");
  l.statusName = CF::text(d, "StatusName");
  l.winedAmount = CF::realNumber(d, "WinedAmount");
  l.result = CF::text(d, "Result");
}

// Fills the plain fields only. The nested conditions are left to the callers, which know how deep
// in the tree they are.
void fillCondition(YRKLTFilteringCondition& c, const fnd::Value& d) {
  c.name = CF::text(d, "Name");
  c.description = CF::text(d, "Description");
  c.isReserved = flag(d, "IsReserved");
  c.isFaultAllowed = flag(d, "IsFaultAllowed");
  c.resultCount = i32(d, "ResultCount");
  c.isViewHiting = flag(d, "IsViewHiting");
  c.actualResult = CF::text(d, "ActualResult");
  c.hadHit = flag(d, "HadHit");
  c.hitCount = i32(d, "HitCount");
  c.faultAllowedLevels = CF::text(d, "FaultAllowedLevels");
  // The lower-case key is used only when the capitalised one is nil: {"faultCount":2} gives 2, but
  // {"FaultCount":0,"faultCount":2} gives 0. The dictionary check comes first so that get is not
  // called on another kind of value.
  c.faultCount = i32(d, d.isDictionary() && d.get("FaultCount").isNil() ? "faultCount" : "FaultCount");
  c.isFaultAllowedRight = flag(d, "IsFaultAllowedRight");
  c.isViewFaultHiting = flag(d, "IsViewFaultHiting");
}

void fillBet(YRKLTJJYHBet& b, const fnd::Value& d) {
  // A 32-bit number here, while the match record keeps the key of the same name as text.
  b.orderNumber = i32(d, "OrderNumber");
  b.orderNumberName = CF::text(d, "OrderNumberName");
  b.odds = CF::text(d, "Odds");
  b.spList = array(d, "SpList");
  b.betOption = array(d, "BetOption");
  b.isDan = flag(d, "IsDan");
}

// Condition trees are bounded so that a hostile reply cannot recurse the stack away.
constexpr int kMaxConditionDepth = 32;

// Reads one level of conditions and calls itself for the next. Lists at depths 0 to 32 are read;
// the one at 33 comes back as null, so a condition at depth 32 that has children keeps its own
// fields but has null conditions.
CF::List<YRKLTFilteringCondition> conditionList(const fnd::Value& list, int depth) {
  if (depth > kMaxConditionDepth) return nullptr;
  return CF::listOf<YRKLTFilteringCondition>(list, [depth](YRKLTFilteringCondition& c, const fnd::Value& d) {
    fillCondition(c, d);
    const fnd::Value inner = array(d, "Conditions");
    // Within this recursion a leaf gets an empty list, not null. Null conditions mean that the
    // depth limit was reached or that a non-empty array held no object.
    if (inner.isArray() && inner.count() > 0) c.conditions = conditionList(inner, depth + 1);
    else c.conditions = std::make_shared<std::vector<std::shared_ptr<YRKLTFilteringCondition>>>();
  });
}

}  // namespace YRKLTPlanReplies_detail

namespace LTPR = YRKLTPlanReplies_detail;

// Texts are taken as they are and numbers are formatted; flags, nulls and nested values are
// skipped, so the result can be shorter than nums. It is empty when nums is no array.
std::vector<std::string> YRKLTNumberItem::numberStrings() const {
  std::vector<std::string> out;
  if (!nums.isArray()) return out;
  for (const auto& v : nums.items()) {
    if (v.isString()) out.push_back(v.str());
    else if (v.isNumber()) out.push_back(JSONFormatFunc::formatJsonValue(v));
  }
  return out;
}

namespace YRKLTInterfaceCommonFunc {

List<YRKLTToBuyListItem> getToBuyProjectList(const fnd::Value& list) { return listOf<YRKLTToBuyListItem>(list, LTPR::fillToBuy); }

// The result is a record even when the dictionary is nil, so a non-null pointer does not tell that
// the reply had this section. The same holds for the other single-object converters here.
std::shared_ptr<YRKLTToBuyDetailInfo> getProjectToBuyDetailInfo(const fnd::Value& dict) {
  auto p = std::make_shared<YRKLTToBuyDetailInfo>();
  LTPR::fillDetail(*p, dict);
  return p;
}

std::shared_ptr<YRKLTCreaterInfo> getProjectCreaterInfo(const fnd::Value& dict) {
  auto c = std::make_shared<YRKLTCreaterInfo>();
  LTPR::fillCreater(*c, dict);
  return c;
}

List<YRKLTMyJoinInfo> getMyJoinInfoList(const fnd::Value& list) { return listOf<YRKLTMyJoinInfo>(list, LTPR::fillJoin); }
List<YRKLTNumberItem> getBetDescNumberList(const fnd::Value& list) { return listOf<YRKLTNumberItem>(list, LTPR::fillNumber); }
List<YRKLTMatchBetOptionsItem> getBetOptionList(const fnd::Value& list) {
  return listOf<YRKLTMatchBetOptionsItem>(list, LTPR::fillOption);
}
List<YRKLTMatchBetInfo> getMatchBetInfoList(const fnd::Value& list) { return listOf<YRKLTMatchBetInfo>(list, LTPR::fillMatch); }

std::shared_ptr<YRKLTBetDescription> getBetDescription(const fnd::Value& d) {
  auto b = std::make_shared<YRKLTBetDescription>();
  // The raw array is kept, unlike the numbers and match bets below, which become typed lists.
  b->ggfs = LTPR::array(d, "Ggfs");
  b->isCanVisit = LTPR::flag(d, "IsCanVisit");
  b->refuseCode = LTPR::i32(d, "RefuseCode");
  b->betTypeId = LTPR::i32(d, "BetTypeId");
  b->numbers = getBetDescNumberList(LTPR::array(d, "Numbers"));
  b->matchBets = getMatchBetInfoList(LTPR::array(d, "MatchBet"));
  return b;
}

std::shared_ptr<YRKLTFollowsData> getFollowData(const fnd::Value& d) {
  auto f = std::make_shared<YRKLTFollowsData>();
  f->isWinedStop = LTPR::flag(d, "IsWinedStop");
  f->actualAmount = realNumber(d, "ActualAmount");
  f->stopConditionType = LTPR::i32(d, "StopConditionType");
  f->stopMoney = realNumber(d, "StopMoney");
  f->buyType = LTPR::i32(d, "BuyType");
  f->followStatusId = LTPR::i32(d, "FollowStatusId");
  f->currentPeriod = LTPR::i32(d, "CurrentPeriod");
  f->totalPeriod = LTPR::i32(d, "TotalPeriod");
  // Each line of the chase is converted on its own; the pointer is null when the reply lists none.
  f->followLines = getFollowLinesList(LTPR::array(d, "FollowLines"));
  return f;
}

std::shared_ptr<YRKLTFilterData> getFilterData(const fnd::Value& d) {
  auto f = std::make_shared<YRKLTFilterData>();
  // The reply's key is spelled "OtherConditonList" and has to be matched letter for letter.
  f->otherConditonList = getConditonList(LTPR::array(d, "OtherConditonList"));
  f->originalBetsInfo = text(d, "OriginalBetsInfo");
  f->originalBetsCount = LTPR::i32(d, "OriginalBetsCount");
  f->originalHitCount = LTPR::i32(d, "OriginalHitCount");
  f->filteredBetsCount = LTPR::i32(d, "FilteredBetsCount");
  f->filteredHitCount = LTPR::i32(d, "FilteredHitCount");
  f->isPassed = LTPR::flag(d, "IsPassed");
  // Made even when the key is absent, with its fields at what the readers give for nil.
  f->filteringCondition = getFilteringCondition(LTPR::object(d, "FilteringCondition"));
  return f;
}

std::shared_ptr<YRKLTFilteringCondition> getFilteringCondition(const fnd::Value& d) {
  auto c = std::make_shared<YRKLTFilteringCondition>();
  LTPR::fillCondition(*c, d);
  // The root condition counts as level 0, so its children start at depth 1. With no children this
  // gives null, whereas a leaf further down has an empty list; code that walks the tree has to
  // accept both.
  c->conditions = LTPR::conditionList(LTPR::array(d, "Conditions"), 1);
  return c;
}

// The conditions in this array are themselves the top level, hence depth 0.
List<YRKLTFilteringCondition> getConditonList(const fnd::Value& list) { return LTPR::conditionList(list, 0); }
List<YRKLTJJYHData> getJJYHData(const fnd::Value& list) {
  return listOf<YRKLTJJYHData>(list, [](YRKLTJJYHData& j, const fnd::Value& d) {
    // Each entry carries its own bets, which are null when "Bet" is missing or holds no object.
    j.bet = getBetList(LTPR::array(d, "Bet"));
    j.ggType = text(d, "GgType");
    j.beiShu = LTPR::i32(d, "BeiShu");
  });
}
List<YRKLTJJYHBet> getBetList(const fnd::Value& list) { return listOf<YRKLTJJYHBet>(list, LTPR::fillBet); }
List<YRKLTFollowLinesItem> getFollowLinesList(const fnd::Value& list) {
  return listOf<YRKLTFollowLinesItem>(list, LTPR::fillFollowLine);
}

}  // namespace YRKLTInterfaceCommonFunc

void YRKLTInterface208SubType100::parserFromData(const fnd::Value& data, const fnd::Value&) {
  total = YRKLTInterfaceCommonFunc::unsignedNumber(data, "total");
  // The converter gives null when there are no projects, so an empty list is put in place first
  // and filled only if something came back. After parsing, projectList can be walked without a
  // null check. The copy shares the items, not their contents.
  projectList = std::make_shared<std::vector<std::shared_ptr<YRKLTToBuyListItem>>>();
  if (auto list = YRKLTInterfaceCommonFunc::getToBuyProjectList(LTPR::array(data, "projects"))) *projectList = *list;
}

void YRKLTInterface208SubType1101::parserFromData(const fnd::Value& data, const fnd::Value&) {
  namespace CF = YRKLTInterfaceCommonFunc;
  // The sections are picked out first and converted below. If the data is no dictionary, each of
  // them is nil.
  const fnd::Value project = LTPR::object(data, "ProjectInfo"), creater = LTPR::object(data, "CreaterInfo");
  const fnd::Value joins = LTPR::array(data, "MyJoinInfo"), bets = LTPR::object(data, "BetDescription");
  const fnd::Value follows = LTPR::object(data, "Follows"), filter = LTPR::object(data, "FilterData");
  const fnd::Value jjyh = LTPR::array(data, "JjyhData");
  isFollowProject = LTPR::flag(data, "IsFollowProject");
  url = CF::text(data, "url");
  // The five single-object members are set to a record in any case; myJoinInfo and jjyhData are
  // lists and can be null.
  projectInfo = CF::getProjectToBuyDetailInfo(project);
  createrInfo = CF::getProjectCreaterInfo(creater);
  myJoinInfo = CF::getMyJoinInfoList(joins);
  betDescription = CF::getBetDescription(bets);
  followsData = CF::getFollowData(follows);
  filterData = CF::getFilterData(filter);
  jjyhData = CF::getJJYHData(jjyh);
}

// The games whose detail replies share one class. The vector is built on the first call and lives
// until the program ends, so the reference stays valid.
const std::vector<uint32_t>& YRKLTPlanReplies::detailGames() {
  static const std::vector<uint32_t> games = {2,   3,   4,   5,   6,   7,   101, 102, 103, 104, 111, 112, 113, 114, 115,
                                              121, 122, 123, 124, 125, 127, 128, 131, 132, 133, 134, 135, 204, 205, 207};
  return games;
}

// Adds the two classes, then gives the games' types as further names for them.
void registerPlanReplyClasses(fnd::ClassRegistry& r) {
  r.add<YRKLTInterface208SubType100, YRKLTSubInterfaceBase>();
  r.add<YRKLTInterface208SubType1101, YRKLTSubInterfaceBase>();
  const std::string list(YRKLTInterface208SubType100::staticClassName());
  const std::string detail(YRKLTInterface208SubType1101::staticClassName());
  // The list type of a game is game × 1000 + 100: game 2 gives 2100 and game 130 gives 130100.
  for (uint32_t game : {1u, 2u, 3u, 4u, 5u, 6u, 7u, 101u, 102u, 110u, 120u, 130u}) {
    const std::string name = YRKLTReplyClasses::className(208, game * 1000 + 100);
    // A name that is already registered keeps its class, so a game with a reply class of its own
    // is not overridden if that class was added earlier.
    if (!r.contains(name)) r.addAlias(name, list);
  }
  // This type does not follow the game × 1000 pattern, so it is registered by itself; its reply is
  // read as a project list too.
  if (!r.contains(YRKLTReplyClasses::className(208, 103))) r.addAlias(YRKLTReplyClasses::className(208, 103), list);
  // The detail type is game × 1000 + 101, so game 128 gives 128101. Game 1 is not in the table:
  // its number would be 1101, the name the detail class itself bears.
  for (uint32_t game : YRKLTPlanReplies::detailGames()) {
    const std::string name = YRKLTReplyClasses::className(208, game * 1000 + 101);
    if (!r.contains(name)) r.addAlias(name, detail);
  }
}

}  // namespace yrk
