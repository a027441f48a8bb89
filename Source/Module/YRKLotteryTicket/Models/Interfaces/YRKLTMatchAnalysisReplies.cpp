/*
 * Turns the data part of a match reply into typed objects, one parserFromData per reply class. A
 * parser first swaps a data part of the wrong kind for an empty value or returns no list, then
 * picks parts out by key and hands them to the conversions in YRKLTInterfaceCommonFunc, which fill
 * the fields one by one. Absence shows in two ways: a list with nothing usable is a null pointer,
 * while headers, volumes and team statistics are created regardless and hold zeros and empty
 * texts. The conversions keep no state, so they can run in any order. The last function enters the
 * reply classes in the registry.
 */
#include "YRKLTMatchAnalysisReplies.h"

#include "JSONFormatFunc/JSONFormatFunc.h"
#include "YRKLTInterfaceCommonFunc.h"

namespace yrk {

namespace YRKLTMatchAnalysisReplies_detail {

namespace CF = YRKLTInterfaceCommonFunc;

// Shared by the football and basketball parsers, which differ only in the element type T and the
// fill callback. The result holds pointers to the common base because both store it in the same
// inherited member, so a reader has to cast each element down to T.
template <class T, class Fill>
std::shared_ptr<std::vector<std::shared_ptr<fnd::Object>>> detail(const fnd::Value& data, Fill fill) {
  // Stops before the key lookup when the data part is, say, a bare array such as [{"T":1}]; the
  // caller's member then becomes null.
  if (!data.isDictionary()) return nullptr;
  const auto list = CF::listOf<T>(CF::list(data, "detail"), fill);
  // Has to come before the dereference below: a "detail" of [1,"x"] holds no object, so there is
  // no list to copy.
  if (!list) return nullptr;
  // A vector of shared_ptr<T> does not convert to a vector of base pointers, so the range
  // constructor converts pointer by pointer. The order stays, and the elements themselves are
  // shared rather than cloned.
  return std::make_shared<std::vector<std::shared_ptr<fnd::Object>>>(list->begin(), list->end());
}

// The object under the key, or none (an absent object fills as one without keys).
fnd::Value object(const fnd::Value& dict, const char* key) {
  const fnd::Value v = JSONFormatFunc::dictionaryValueForKey(key, dict);
  // A part of the wrong kind counts as absent: "six":"none" gives an empty value here, and the
  // conversion that receives it fills zeros.
  return v.isDictionary() ? v : fnd::Value();
}

// The limit handed over is the field's own maximum, so the cast has nothing left to cut off: 300
// arrives as 0, where a plain cast would keep the low bits, 44.
uint8_t u8(const fnd::Value& d, const char* key) { return static_cast<uint8_t>(CF::unsignedNumber(d, key, UINT8_MAX)); }
// With this limit 70000 becomes 0 instead of 4464 (70000 - 65536), and -1 becomes 0 instead of
// 65535.
uint16_t u16(const fnd::Value& d, const char* key) {
  return static_cast<uint16_t>(CF::unsignedNumber(d, key, UINT16_MAX));
}
uint32_t u32(const fnd::Value& d, const char* key) {
  return static_cast<uint32_t>(CF::unsignedNumber(d, key, UINT32_MAX));
}
// Both ends are checked: -1 passes through, while 200 is above 127 and gives 0, where a plain cast
// would give -56.
int8_t s8(const fnd::Value& d, const char* key) { return static_cast<int8_t>(CF::signedNumber(d, key, INT8_MIN, INT8_MAX)); }
int16_t s16(const fnd::Value& d, const char* key) {
  return static_cast<int16_t>(CF::signedNumber(d, key, INT16_MIN, INT16_MAX));
}

}  // namespace YRKLTMatchAnalysisReplies_detail

namespace LTMA = YRKLTMatchAnalysisReplies_detail;

// Replaces matchAnalysisData as a whole, with null when nothing was found, so lines of an earlier
// parse don't linger. The header argument is not read.
void YRKLTInterface200SubType121101::parserFromData(const fnd::Value& data, const fnd::Value&) {
  matchAnalysisData = LTMA::detail<YRKLTSportsMatchAnalysisData>(data, [](auto& line, const fnd::Value& d) {
    line.type = static_cast<uint8_t>(LTMA::CF::unsignedNumber(d, "T", UINT8_MAX));
    line.key = LTMA::CF::text(d, "Key");
    // The list is stored as sent, with its elements unconverted. A "Value" sent as the text
    // "1,2,3" is no list and leaves the field nil.
    line.values = LTMA::CF::list(d, "Value");
  });
}

// Replaces the inherited parser without calling it, yet writes the inherited matchAnalysisData. A
// reply of this class also passes a cast to the 121101 class, so code that tells the two apart has
// to test for this one first.
void YRKLTInterface202SubType131101::parserFromData(const fnd::Value& data, const fnd::Value&) {
  matchAnalysisData = LTMA::detail<YRKLTSportsBasketballMatchDetailInfo>(data, [](auto& point, const fnd::Value& d) {
    point.date = LTMA::CF::text(d, "Date");
    point.time = LTMA::CF::text(d, "Time");
    point.trend = static_cast<int8_t>(LTMA::CF::signedNumber(d, "Trend", INT8_MIN, INT8_MAX));
  });
}

// ---- conversions ----

void YRKLTInterfaceCommonFunc::setSportsMatchInfo(const fnd::Value& d, YRKLTSportsMatchInfo& m) {
  // An id may come as a number or a text; 7001 is stored as "7001".
  m.matchId = text(d, "DMatchId");
  m.homeTeamId = text(d, "DHomeTeamId");
  m.homeTeamName = text(d, "DHomeTeamName");
  m.awayTeamId = text(d, "DAwayTeamId");
  m.awayTeamName = text(d, "DAwayTeamName");
  // Ranks stay texts in this header, so 5 and "12" end as "5" and "12". YRKLTMatchBasicInfo reads
  // the same two keys as numbers.
  m.homeRank = text(d, "DHomeRank");
  m.awayRank = text(d, "DAwayRank");
  m.DHomeImg = text(d, "DHomeImg");
  m.DAwayImg = text(d, "DAwayImg");
  m.startTime = text(d, "DStartTime");
  m.matchStatusId = LTMA::u16(d, "DMatchStatusId");
  // Signed on purpose of the field type: a score of -1 survives here and stays distinct from 0.
  m.homeHalfScore = LTMA::s16(d, "DHomeHalfScore");
  m.homeScore = LTMA::s16(d, "DHomeScore");
  m.awayHalfScore = LTMA::s16(d, "DAwayHalfScore");
  m.awayScore = LTMA::s16(d, "DAwayScore");
}

// Reads mostly the same keys as setSportsMatchInfo, but into unsigned scores and numeric ranks. A
// "DHomeScore" of -1 therefore ends as 0 here and can't be told from a score of 0.
void YRKLTInterfaceCommonFunc::setMatchBasicInfo(const fnd::Value& d, YRKLTMatchBasicInfo& m) {
  m.dMatchId = text(d, "DMatchId");
  m.dHomeTeamId = text(d, "DHomeTeamId");
  m.dHomeTeamName = text(d, "DHomeTeamName");
  m.dAwayTeamId = text(d, "DAwayTeamId");
  m.dAwayTeamName = text(d, "DAwayTeamName");
  m.dHomeRank = LTMA::u16(d, "DHomeRank");
  m.dAwayRank = LTMA::u16(d, "DAwayRank");
  m.dIcoDomain = text(d, "DIcoDomain");
  m.dStartTime = text(d, "DStartTime");
  m.dMatchStatusId = LTMA::u16(d, "DMatchStatusId");
  m.dHomeHalfScore = LTMA::u16(d, "DHomeHalfScore");
  m.dHomeScore = LTMA::u16(d, "DHomeScore");
  m.dAwayHalfScore = LTMA::u16(d, "DAwayHalfScore");
  m.dAwayScore = LTMA::u16(d, "DAwayScore");
}

// Serves all five record lists of the 121106 reply. Elements that are no objects are passed over,
// so an index in the result need not match the one sent: for [object, 7, "x", object] the last
// object is at index 1.
YRKLTInterfaceCommonFunc::List<YRKLTSportsTeamRecordItem> YRKLTInterfaceCommonFunc::getSportsTeamRecordInfoList(
    const fnd::Value& list) {
  return listOf<YRKLTSportsTeamRecordItem>(list, [](YRKLTSportsTeamRecordItem& e, const fnd::Value& d) {
    e.competitionName = text(d, "DCompetitionName");
    e.startTime = text(d, "DStartTime");
    e.homeTeamId = text(d, "DHomeTeamId");
    e.awayTeamId = text(d, "DAwayTeamId");
    e.homeTeamName = text(d, "DHomeTeamName");
    e.awayTeamName = text(d, "DAwayTeamName");
    e.homeScore = LTMA::u16(d, "DHomeScore");
    e.awayScore = LTMA::u16(d, "DAwayScore");
    e.matchStatusId = LTMA::u16(d, "DMatchStatusId");
  });
}

YRKLTInterfaceCommonFunc::List<YRKLTSportsTeamRankingItem> YRKLTInterfaceCommonFunc::getSportsTeamRankingList(
    const fnd::Value& list) {
  return listOf<YRKLTSportsTeamRankingItem>(list, [](YRKLTSportsTeamRankingItem& e, const fnd::Value& d) {
    // A code past 255 costs only the code: the row stays in the list with code 0 and its texts
    // filled.
    e.code = LTMA::u8(d, "Code");
    e.name = text(d, "Name");
    e.homeValue = text(d, "HomeValue");
    e.awayValue = text(d, "AwayValue");
  });
}

YRKLTInterfaceCommonFunc::List<YRKLTSportsIndexTypeItem> YRKLTInterfaceCommonFunc::getSportsIndexTypeList(
    const fnd::Value& list) {
  return listOf<YRKLTSportsIndexTypeItem>(list, [](YRKLTSportsIndexTypeItem& e, const fnd::Value& d) {
    // The code may also come as a text: "1" is read as 1.
    e.code = LTMA::u8(d, "Code");
    e.name = text(d, "Name");
  });
}

YRKLTInterfaceCommonFunc::List<YRKLTSportsIndexInfoItem> YRKLTInterfaceCommonFunc::getSportsIndexInfoList(
    const fnd::Value& list) {
  return listOf<YRKLTSportsIndexInfoItem>(list, [](YRKLTSportsIndexInfoItem& e, const fnd::Value& d) {
    e.corpId = text(d, "CorpId");
    e.corpName = text(d, "CorpName");
    // The qualification is needed: inside this function the parameter named list hides the
    // function of that name, so a plain list(d, ...) would not compile.
    e.chuOdds = YRKLTInterfaceCommonFunc::list(d, "ChuOdds");
    e.currentOdds = YRKLTInterfaceCommonFunc::list(d, "CurrentOdds");
    e.trend = YRKLTInterfaceCommonFunc::list(d, "Trend");
    e.peiFu = floatNumber(d, "PeiFu");
    e.updateTime = text(d, "UpdateTime");
  });
}

YRKLTInterfaceCommonFunc::List<YRKLTSportsIndexLogInfoItem> YRKLTInterfaceCommonFunc::getSportsIndexLogList(
    const fnd::Value& list) {
  return listOf<YRKLTSportsIndexLogInfoItem>(list, [](YRKLTSportsIndexLogInfoItem& e, const fnd::Value& d) {
    e.updateTime = text(d, "UpdateTime");
    e.v1 = text(d, "V1");
    // The trends are signed 8-bit, so -1 is kept, while 200 is out of range and becomes 0, the
    // value that also stands for unchanged.
    e.v1Trend = LTMA::s8(d, "V1Trend");
    e.v2 = text(d, "V2");
    e.v2Trend = LTMA::s8(d, "V2Trend");
    e.v3 = text(d, "V3");
    e.v3Trend = LTMA::s8(d, "V3Trend");
  });
}

YRKLTInterfaceCommonFunc::List<YRKLTTradeProfitOrLossItem> YRKLTInterfaceCommonFunc::getTradeProfitOrLossList(
    const fnd::Value& list) {
  return listOf<YRKLTTradeProfitOrLossItem>(list, [](YRKLTTradeProfitOrLossItem& e, const fnd::Value& d) {
    e.code = text(d, "Code");
    e.name = text(d, "Name");
    // No limit is passed since the field has the full 64 bits; only narrower fields go through the
    // width helpers above.
    e.amount = unsignedNumber(d, "CJE");
    // Signed because a loss is negative, such as -48000; the limits given are the whole range of
    // the field.
    e.zjyk = signedNumber(d, "ZJYK", INT64_MIN, INT64_MAX);
    e.pl = floatNumber(d, "PL");
    e.bl = floatNumber(d, "BL");
  });
}

// Keys are matched by case, which is the whole difference from the next function. A row with
// "Win":100 and "win":999 gives 100 here; calling the wrong one of the two finds other keys and
// normally leaves zeros.
void YRKLTInterfaceCommonFunc::setTradeAnalysisVolume(const fnd::Value& d, YRKLTTradeAnalysisVolume& v) {
  v.win = unsignedNumber(d, "Win");
  v.draw = unsignedNumber(d, "Draw");
  v.lose = unsignedNumber(d, "Lose");
}

void YRKLTInterfaceCommonFunc::setTradeAnalysisWinOrLoseVolume(const fnd::Value& d, YRKLTTradeAnalysisVolume& v) {
  v.win = unsignedNumber(d, "win");
  v.draw = unsignedNumber(d, "draw");
  v.lose = unsignedNumber(d, "lose");
}

YRKLTInterfaceCommonFunc::List<YRKLTTradeSPFTrendItem> YRKLTInterfaceCommonFunc::getTradeSPFTrendList(
    const fnd::Value& list) {
  return listOf<YRKLTTradeSPFTrendItem>(list, [](YRKLTTradeSPFTrendItem& e, const fnd::Value& d) {
    e.updateTime = text(d, "UpdateTime");
    // The trend item derives from the volume struct, so it can be passed as one and gets its three
    // volumes filled in place.
    setTradeAnalysisVolume(d, e);
  });
}

YRKLTInterfaceCommonFunc::List<YRKLTTradeAnalysisInfoItem> YRKLTInterfaceCommonFunc::getTradeAnalysisData(
    const fnd::Value& list) {
  return listOf<YRKLTTradeAnalysisInfoItem>(list, [](YRKLTTradeAnalysisInfoItem& e, const fnd::Value& d) {
    e.corpId = text(d, "corpId");
    e.corpName = text(d, "corpName");
    // The same lower-case keys as in the tool's volumes, but in these rows they hold odds such as
    // 1.45, hence floats.
    e.winPL = floatNumber(d, "win");
    e.drawPL = floatNumber(d, "draw");
    e.losePL = floatNumber(d, "lose");
  });
}

YRKLTInterfaceCommonFunc::List<YRKLTStatisticsPopularityIndex> YRKLTInterfaceCommonFunc::getStatisticsPopularityIndex(
    const fnd::Value& list) {
  return listOf<YRKLTStatisticsPopularityIndex>(list, [](YRKLTStatisticsPopularityIndex& e, const fnd::Value& d) {
    e.code = text(d, "code");
    e.name = text(d, "name");
    // Signed so that a handicap of -1 keeps its sign.
    e.rqs = LTMA::s16(d, "rqs");
    // The rates are kept as texts because their form varies: "45%" and "0.30" both occur, and a
    // reader has to cope with either.
    e.winRate = text(d, "winRate");
    e.drawRate = text(d, "drawRate");
    e.loseRate = text(d, "loseRate");
    e.winSp = floatNumber(d, "winSp");
    e.drawSp = floatNumber(d, "drawSp");
    e.loseSp = floatNumber(d, "loseSp");
  });
}

// The result is never null: an empty dictionary gives an object with five zeros, which lets
// getStatisticsTeamData store it unchecked.
std::shared_ptr<YRKLTStatisticsIndex> YRKLTInterfaceCommonFunc::getStatisticsIndex(const fnd::Value& d) {
  auto s = std::make_shared<YRKLTStatisticsIndex>();
  s->winCount = LTMA::u32(d, "winCount");
  s->drawCount = LTMA::u32(d, "drawCount");
  s->loseCount = LTMA::u32(d, "loseCount");
  s->goals = LTMA::u32(d, "goals");
  s->loseGoals = LTMA::u32(d, "loseGoals");
  return s;
}

std::shared_ptr<YRKLTStatisticsTeamData> YRKLTInterfaceCommonFunc::getStatisticsTeamData(const fnd::Value& d) {
  auto t = std::make_shared<YRKLTStatisticsTeamData>();
  t->matchCount = LTMA::u32(d, "matchCount");
  // The three parts are read independently, so a missing or mistyped one gives zeros for itself
  // alone and leaves its neighbours intact.
  t->totalData = getStatisticsIndex(LTMA::object(d, "total"));
  t->inHomeData = getStatisticsIndex(LTMA::object(d, "inHome"));
  t->sixData = getStatisticsIndex(LTMA::object(d, "six"));
  return t;
}

// ---- replies ----

void YRKLTInterface200SubType121106::parserFromData(const fnd::Value& data, const fnd::Value&) {
  // A data part that is no object is swapped for an empty value instead of returning early, so the
  // lines below still run and matchInfo exists even for [1,2].
  const fnd::Value d = data.isDictionary() ? data : fnd::Value();
  // Created before the fill, which writes through the pointer, and created anew on each parse, so
  // no field of an earlier header remains.
  matchInfo = std::make_shared<YRKLTSportsMatchInfo>();
  LTMA::CF::setSportsMatchInfo(LTMA::object(d, "MatchInfo"), *matchInfo);
  jwzjMatchList = LTMA::CF::getSportsTeamRecordInfoList(LTMA::CF::list(d, "JwzjMatchs"));
  homeJqzjList = LTMA::CF::getSportsTeamRecordInfoList(LTMA::CF::list(d, "HomeJqzj"));
  awayJqzjList = LTMA::CF::getSportsTeamRecordInfoList(LTMA::CF::list(d, "AwayJqzj"));
  homeWlzjList = LTMA::CF::getSportsTeamRecordInfoList(LTMA::CF::list(d, "HomeWlzj"));
  awayWlzjList = LTMA::CF::getSportsTeamRecordInfoList(LTMA::CF::list(d, "AwayWlzj"));
  totalRankingList = LTMA::CF::getSportsTeamRankingList(LTMA::CF::list(d, "TotalRanking"));
  homeRankingList = LTMA::CF::getSportsTeamRankingList(LTMA::CF::list(d, "HomeRanking"));
  awayRankingList = LTMA::CF::getSportsTeamRankingList(LTMA::CF::list(d, "AwayRanking"));
}

void YRKLTInterface200SubType121107::parserFromData(const fnd::Value& data, const fnd::Value&) {
  // This reply has no header object, so with an empty value both lists are null and nothing else
  // is set.
  const fnd::Value d = data.isDictionary() ? data : fnd::Value();
  typesList = LTMA::CF::getSportsIndexTypeList(LTMA::CF::list(d, "Types"));
  indexList = LTMA::CF::getSportsIndexInfoList(LTMA::CF::list(d, "ZhiShu"));
}

void YRKLTInterface200SubType121108::parserFromData(const fnd::Value& data, const fnd::Value&) {
  // Here the data part itself is the list. Rows wrapped in an object, as in {"list":[...]}, are
  // not looked for and give null.
  indexLogList = LTMA::CF::getSportsIndexLogList(data.isArray() ? data : fnd::Value());
}

void YRKLTInterface200SubType121116::parserFromData(const fnd::Value& data, const fnd::Value&) {
  const fnd::Value d = data.isDictionary() ? data : fnd::Value();
  // "fxgj" feeds two members that treat its absence differently: analysisData becomes null, while
  // tradeVolume is still created and holds zeros.
  const fnd::Value tool = LTMA::object(d, "fxgj");
  matchInfo = std::make_shared<YRKLTMatchBasicInfo>();
  LTMA::CF::setMatchBasicInfo(LTMA::object(d, "MatchInfo"), *matchInfo);
  tradeList = LTMA::CF::getTradeProfitOrLossList(LTMA::CF::list(d, "jyyk"));
  trendList = LTMA::CF::getTradeSPFTrendList(LTMA::CF::list(d, "spfcjezs"));
  analysisData = LTMA::CF::getTradeAnalysisData(LTMA::CF::list(tool, "data"));
  tradeVolume = std::make_shared<YRKLTTradeAnalysisVolume>();
  LTMA::CF::setTradeAnalysisWinOrLoseVolume(LTMA::object(tool, "jyl"), *tradeVolume);
}

void YRKLTInterface200SubType121117::parserFromData(const fnd::Value& data, const fnd::Value&) {
  const fnd::Value d = data.isDictionary() ? data : fnd::Value();
  // An absent "tongJi" passes on as an empty value through "home" and "away" down to the innermost
  // counts, so the chain needs no null checks.
  const fnd::Value statistics = LTMA::object(d, "tongJi");
  matchInfo = std::make_shared<YRKLTMatchBasicInfo>();
  LTMA::CF::setMatchBasicInfo(LTMA::object(d, "MatchInfo"), *matchInfo);
  popularityIndex = LTMA::CF::getStatisticsPopularityIndex(LTMA::CF::list(d, "renqi"));
  homeStatistics = LTMA::CF::getStatisticsTeamData(LTMA::object(statistics, "home"));
  awayStatistics = LTMA::CF::getStatisticsTeamData(LTMA::object(statistics, "away"));
}

// The second type argument repeats the C++ base of the first. The basketball class is entered
// under the 121101 class, not under YRKLTSubInterfaceBase, and the pair has to change together
// with the class declaration.
void registerMatchAnalysisReplyClasses(fnd::ClassRegistry& r) {
  r.add<YRKLTInterface200SubType121101, YRKLTSubInterfaceBase>();
  r.add<YRKLTInterface202SubType131101, YRKLTInterface200SubType121101>();
  r.add<YRKLTInterface200SubType121106, YRKLTSubInterfaceBase>();
  r.add<YRKLTInterface200SubType121107, YRKLTSubInterfaceBase>();
  r.add<YRKLTInterface200SubType121108, YRKLTSubInterfaceBase>();
  r.add<YRKLTInterface200SubType121116, YRKLTSubInterfaceBase>();
  r.add<YRKLTInterface200SubType121117, YRKLTSubInterfaceBase>();
}

}  // namespace yrk
