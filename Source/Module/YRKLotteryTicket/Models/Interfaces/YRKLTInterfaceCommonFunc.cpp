/*
 * Converts the JSON of lottery replies into entities for announcements, matches and games. At the
 * bottom are readers that fetch one key as a text or a number; the integer readers take the range
 * of the target field, which lets callers cast the result down. Above them, list builders give
 * listOf a callback that fills one entity from one element, and fillers write into an entity the
 * caller owns. Fields common to several entities are filled by a shared function, after which the
 * caller adds its own. Nothing is kept between calls.
 */
#include "YRKLTInterfaceCommonFunc.h"

#include <cfloat>
#include <cmath>

#include "CMLogMessage.h"
#include "JSONFormatFunc/JSONFormatFunc.h"

namespace yrk {

namespace YRKLTInterfaceCommonFunc_detail {

using YRKLTInterfaceCommonFunc::listOf;

// Only logs the key and the rejected value; the calling reader returns the 0 itself.
void invalid(const char* key, const fnd::Value& value) {
  CMLOG(CMLogLevelWarn, "彩票数据字段%@的数值超出范围，按无效处理: %@", std::string(key),
        JSONFormatFunc::formatJsonValue(value));
}


// Fills the part that football and numeric announcement items have in common. The draw time and
// result come in as references because the parameter type covers only the game fields, so each
// caller passes its own two members. The status of the game is not read here.
void gameAndDraw(YRKLTSportsAnnouncementGameItem& item, std::string& drawTime, std::string& result,
                 const fnd::Value& d) {
  using namespace YRKLTInterfaceCommonFunc;
  item.gameId = text(d, "GameId");
  item.gameName = text(d, "GameName");
  drawTime = text(d, "DrawTime");
  result = text(d, "Result");
}

}  // namespace YRKLTInterfaceCommonFunc_detail

namespace LTCF = YRKLTInterfaceCommonFunc_detail;

// A number comes out as its text, 7 as "7", and a missing key as an empty text, so callers need no
// check of their own. The arguments are in the opposite order to strValueForKey.
std::string YRKLTInterfaceCommonFunc::text(const fnd::Value& dict, const char* key) {
  return JSONFormatFunc::strValueForKey(key, dict);
}

std::vector<std::string> YRKLTInterfaceCommonFunc::getObjectAllKeys(std::string_view className,
                                                                    const fnd::ClassRegistry& registry) {
  return registry.propertyNamesOf(className);
}

std::shared_ptr<fnd::Object> YRKLTInterfaceCommonFunc::setObjectAllValues(std::string_view className,
                                                                          const fnd::Value& dict,
                                                                          const fnd::ClassRegistry& registry) {
  return fnd::createFromDictionary(className, dict, registry);
}

// Reads an integer between min and max, both included. A value that is no number gives 0 silently,
// one that is rejected gives 0 with a warning, so a caller cannot tell either from a real 0. With
// the 16-bit range a score of 40000 is logged and becomes 0.
int64_t YRKLTInterfaceCommonFunc::signedNumber(const fnd::Value& dict, const char* key, int64_t min, int64_t max) {
  const fnd::Value v = JSONFormatFunc::numberValueForKey(key, dict);
  if (!v.isNumber()) return 0;
  if (v.isDouble()) {
    const double d = v.doubleValue();
    // The finiteness test is needed beside the bounds: NaN compares false with both of them and
    // would otherwise reach the cast, which is undefined for it.
    if (!std::isfinite(d) || d < static_cast<double>(min) || d > static_cast<double>(max)) {
      LTCF::invalid(key, v);
      return 0;
    }
    // The cast drops the fraction towards zero: 2.9 gives 2 and -2.9 gives -2.
    return static_cast<int64_t>(d);
  }
  // An unsigned value above INT64_MAX has no signed counterpart, so it is sorted out before
  // intValue is asked for one.
  if (v.kind() == fnd::Value::Kind::UInt && v.uintValue() > static_cast<uint64_t>(INT64_MAX)) {
    LTCF::invalid(key, v);
    return 0;
  }
  const int64_t n = v.intValue();
  // Does the work for the narrower fields; with the full 64-bit range it lets each value through.
  if (n < min || n > max) {
    LTCF::invalid(key, v);
    return 0;
  }
  return n;
}

// The unsigned counterpart of signedNumber, with the same silent 0 for a value that is no number
// and a logged 0 for a rejected one. The counts and amounts below are read without a max of their
// own.
uint64_t YRKLTInterfaceCommonFunc::unsignedNumber(const fnd::Value& dict, const char* key, uint64_t max) {
  const fnd::Value v = JSONFormatFunc::numberValueForKey(key, dict);
  if (!v.isNumber()) return 0;
  if (v.isDouble()) {
    const double d = v.doubleValue();
    // The limit 2^64 is tested with >= on its own because UINT64_MAX as a double rounds up to
    // 2^64; comparing with max alone would let exactly 2^64 through to a cast that cannot hold it.
    if (!std::isfinite(d) || d < 0 || d >= 18446744073709551616.0 || d > static_cast<double>(max)) {
      LTCF::invalid(key, v);
      return 0;
    }
    return static_cast<uint64_t>(d);
  }
  // The sign has to be checked before uintValue, since a negative number has no unsigned value.
  // The kind is tested first so that a large unsigned value is not judged by its signed reading.
  if (v.kind() != fnd::Value::Kind::UInt && v.intValue() < 0) {
    LTCF::invalid(key, v);
    return 0;
  }
  const uint64_t n = v.uintValue();
  // A status of 70000 with a max of 65535 becomes 0 here; the caller's cast to 16 bits would
  // otherwise turn it into 4464.
  if (n > max) {
    LTCF::invalid(key, v);
    return 0;
  }
  return n;
}

// Has no range to check: infinities and NaN become 0, and unlike in the integer readers without a
// warning.
double YRKLTInterfaceCommonFunc::realNumber(const fnd::Value& dict, const char* key) {
  const fnd::Value v = JSONFormatFunc::numberValueForKey(key, dict);
  if (!v.isNumber()) return 0;
  const double x = v.doubleValue();
  return std::isfinite(x) ? x : 0;
}

float YRKLTInterfaceCommonFunc::floatNumber(const fnd::Value& dict, const char* key) {
  const double x = realNumber(dict, key);
  // Converting a double beyond the range of float is undefined, so the size is tested first: 1e39
  // is above FLT_MAX (about 3.4e38) and gives 0. Non-finite values are already 0 at this point.
  if (std::fabs(x) > static_cast<double>(FLT_MAX)) {
    // The key is read again so that the log shows the value as received, not its double.
    LTCF::invalid(key, JSONFormatFunc::numberValueForKey(key, dict));
    return 0;
  }
  return static_cast<float>(x);
}

// ---- lists ----

YRKLTInterfaceCommonFunc::List<YRKLTSportsAnnouncementInfo> YRKLTInterfaceCommonFunc::getSportsAnnouncementListInfo(
    const fnd::Value& list) {
  return LTCF::listOf<YRKLTSportsAnnouncementInfo>(list, [](YRKLTSportsAnnouncementInfo& e, const fnd::Value& d) {
    e.gameId = text(d, "GameId");
    e.gameName = text(d, "GameName");
    // Builds the matches of this game with the next function; matchs is null when the list holds
    // no object.
    e.matchs = getSportsAnnouncementMatchList(JSONFormatFunc::arrayValueForKey("Matchs", d));
  });
}

std::shared_ptr<YRKLTMatchList> YRKLTInterfaceCommonFunc::getSportsAnnouncementMatchList(const fnd::Value& list) {
  return LTCF::listOf<YRKLTSportsAnnouncementMatchItem>(list, [](YRKLTSportsAnnouncementMatchItem& e,
                                                                 const fnd::Value& d) {
    e.matchId = text(d, "MatchId");
    // "MatchId" and "DMatchId" are separate ids and both are kept.
    e.dMatchId = text(d, "DMatchId");
    e.gameId = text(d, "GameId");
    e.competitionId = text(d, "CompetitionId");
    e.competitionName = text(d, "CompetitionName");
    e.color = text(d, "Color");
    e.orderNumber = text(d, "OrderNumber");
    e.startTime = text(d, "StartTime");
    e.rqs = text(d, "Rqs");
    e.homeTeamName = text(d, "HomeTeamName");
    e.awayTeamName = text(d, "AwayTeamName");
    // The range is that of the 16-bit cast, which therefore loses nothing. A missing score reads
    // as 0, the same as a side that did not score.
    e.homeHalfScore = static_cast<int16_t>(signedNumber(d, "HomeHalfScore", INT16_MIN, INT16_MAX));
    e.homeScore = static_cast<int16_t>(signedNumber(d, "HomeScore", INT16_MIN, INT16_MAX));
    e.awayHalfScore = static_cast<int16_t>(signedNumber(d, "AwayHalfScore", INT16_MIN, INT16_MAX));
    e.awayScore = static_cast<int16_t>(signedNumber(d, "AwayScore", INT16_MIN, INT16_MAX));
    e.result = text(d, "Result");
    e.index = text(d, "Index");
  });
}

YRKLTInterfaceCommonFunc::List<YRKLTSportsAnnouncementGameItem> YRKLTInterfaceCommonFunc::getSportsAnnouncementGameList(
    const fnd::Value& list) {
  return LTCF::listOf<YRKLTSportsAnnouncementGameItem>(list, [](YRKLTSportsAnnouncementGameItem& e,
                                                                const fnd::Value& d) {
    e.gameId = text(d, "GameId");
    e.gameName = text(d, "GameName");
    // Takes 0 to 65535; a negative status becomes 0 with a warning.
    e.gameStatusId = static_cast<uint16_t>(unsignedNumber(d, "GameStatusId", UINT16_MAX));
  });
}

YRKLTInterfaceCommonFunc::List<YRKLTFootballAnnouncementItem> YRKLTInterfaceCommonFunc::getFootballAnnouncementGameList(
    const fnd::Value& list) {
  // The item is passed as its game part, and its own drawTime and result separately.
  return LTCF::listOf<YRKLTFootballAnnouncementItem>(
      list, [](YRKLTFootballAnnouncementItem& e, const fnd::Value& d) { LTCF::gameAndDraw(e, e.drawTime, e.result, d); });
}

YRKLTInterfaceCommonFunc::List<YRKLTNumericAnnouncementItem> YRKLTInterfaceCommonFunc::getNumericLotteryListInfo(
    const fnd::Value& list) {
  return LTCF::listOf<YRKLTNumericAnnouncementItem>(
      list, [](YRKLTNumericAnnouncementItem& e, const fnd::Value& d) { LTCF::gameAndDraw(e, e.drawTime, e.result, d); });
}

YRKLTInterfaceCommonFunc::List<YRKLTTeamPKInfoItem> YRKLTInterfaceCommonFunc::getLTFootballPKList(const fnd::Value& list) {
  return LTCF::listOf<YRKLTTeamPKInfoItem>(list, [](YRKLTTeamPKInfoItem& e, const fnd::Value& d) {
    e.orderNumber = text(d, "OrderNumber");
    // The score is one text here, not two numbers as in the match lists.
    e.score = text(d, "Score");
    e.homeTeam = text(d, "HomeTeam");
    e.awayTeam = text(d, "AwayTeam");
    e.result = text(d, "Result");
  });
}

// ---- filling ----

void YRKLTInterfaceCommonFunc::getAnnouncementBasicInfo(YRKLTAnnouncementBaseInfo& info, const fnd::Value& d) {
  // The common start of the normal, FC3D, PL5 and football announcements, whose functions call
  // this first and then read their own keys.
  info.gameId = text(d, "GameId");
  info.lotteryName = text(d, "LotteryName");
  info.gameName = text(d, "GameName");
  info.drawTime = text(d, "DrawTime");
  info.result = text(d, "Result");
  info.url = text(d, "Url");
}

void YRKLTInterfaceCommonFunc::getAnnouncementNormalInfo(YRKLTAnnouncementItem& item, const fnd::Value& d) {
  getAnnouncementBasicInfo(item, d);
  // The full 64-bit range is allowed because the value is stored without a narrowing cast.
  item.gameTypeId = signedNumber(d, "GameTypeId", INT64_MIN, INT64_MAX);
  item.resultPreview = text(d, "ResultPreview");
  const fnd::Value team = JSONFormatFunc::dictionaryValueForKey("Team", d);
  // teamInfo is created only for a "Team" object, so on a new item a null pointer means that the
  // announcement names no teams. Without such an object the pointer is left as it was.
  if (team.isDictionary()) {
    item.teamInfo = std::make_shared<YRKLTTeamInfoItem>();
    getAnnouncementTeamInfo(*item.teamInfo, team);
  }
}

void YRKLTInterfaceCommonFunc::getAnnouncementTeamInfo(YRKLTTeamInfoItem& team, const fnd::Value& d) {
  team.homeTeam = text(d, "HomeTeam");
  team.awayTeam = text(d, "AwayTeam");
  // Scores are held to the 16-bit range of the match list although the cast is to 32 bits, so
  // 40000 reads as 0 here too.
  team.homeScore = static_cast<int32_t>(signedNumber(d, "HomeScore", INT16_MIN, INT16_MAX));
  team.awayScore = static_cast<int32_t>(signedNumber(d, "AwayScore", INT16_MIN, INT16_MAX));
  team.endTime = text(d, "EndTime");
}

// Reads its texts itself instead of through getAnnouncementBasicInfo; "GameId" and "Url" are not
// among them. The DLT function builds on this one, so a key added here is read for both.
void YRKLTInterfaceCommonFunc::getAnnouncementSSQDetailInfo(YRKLTSSQiuAnnouncementDetail& detail, const fnd::Value& d) {
  detail.gameName = text(d, "GameName");
  detail.lotteryName = text(d, "LotteryName");
  detail.result = text(d, "Result");
  detail.drawTime = text(d, "DrawTime");
  detail.globalAmount = text(d, "GlobalAmount");
  detail.globalSurplus = text(d, "GlobalSurplus");
  // The index is the number in the key: "WinCount3" goes to winCount[3]. Slot 0 is not written,
  // and index 7 has to be valid in both members.
  for (int i = 1; i <= 7; ++i) {
    // The joined key is a temporary that lives until the end of the statement, so the pointer from
    // c_str stays valid during the call.
    detail.winCount[i] = unsignedNumber(d, ("WinCount" + std::to_string(i)).c_str());
    detail.winAmt[i] = unsignedNumber(d, ("WinAmt" + std::to_string(i)).c_str());
  }
}

void YRKLTInterfaceCommonFunc::getAnnouncementDLTDetailInfo(YRKLTDLTAnnouncementDetail& detail, const fnd::Value& d) {
  // Fills the texts and the levels 1 to 7; what follows adds only what this detail has beyond
  // them.
  getAnnouncementSSQDetailInfo(detail, d);
  // Level 8 has members of its own, outside the indexed ones, and no additional count or amount is
  // read for it.
  detail.winCount8 = unsignedNumber(d, "WinCount8");
  detail.winAmt8 = unsignedNumber(d, "WinAmt8");
  for (int i = 1; i <= 7; ++i) {
    // The two keys place "Add" differently, "WinAddCount1" but "WinAmtAdd1", so they cannot be
    // built from one pattern.
    detail.winAddCount[i] = unsignedNumber(d, ("WinAddCount" + std::to_string(i)).c_str());
    detail.winAmtAdd[i] = unsignedNumber(d, ("WinAmtAdd" + std::to_string(i)).c_str());
  }
}

void YRKLTInterfaceCommonFunc::getAnnouncementFC3DDetailInfo(YRKLTFC3DAnnouncementDetail& detail, const fnd::Value& d) {
  getAnnouncementBasicInfo(detail, d);
  detail.resultPreview = text(d, "ResultPreview");
  detail.globalAmount = text(d, "GlobalAmount");
  // The three counts and the three amounts are unsigned: a negative number is logged and stored as
  // 0.
  detail.zhiXuan = unsignedNumber(d, "ZhiXuan");
  detail.zuSan = unsignedNumber(d, "ZuSan");
  detail.zuLiu = unsignedNumber(d, "ZuLiu");
  detail.zhiXuanAmt = unsignedNumber(d, "ZhiXuanAmt");
  detail.zuSanAmt = unsignedNumber(d, "ZuSanAmt");
  detail.zuLiuAmt = unsignedNumber(d, "ZuLiuAmt");
}

void YRKLTInterfaceCommonFunc::getAnnouncementPL5DetailInfo(YRKLTP5AnnouncementDetail& detail, const fnd::Value& d) {
  getAnnouncementBasicInfo(detail, d);
  // The total amount stays a text, while the winners and their amount below become numbers.
  detail.globalAmount = text(d, "GlobalAmount");
  detail.winCount = unsignedNumber(d, "WinCount");
  detail.winAmt = unsignedNumber(d, "WinAmt");
}

void YRKLTInterfaceCommonFunc::getannouncementFootballDetailInfo(YRKLTSportsAnnouncementDetail& detail,
                                                                 const fnd::Value& d) {
  getAnnouncementBasicInfo(detail, d);
  // This key ends in "Amont" and the one for Game9 in "Amount"; the literal decides which key is
  // read, so changing the spelling would change the lookup.
  detail.game14GlobalAmont = text(d, "Game14GlobalAmont");
  detail.game14GlobalSurplus = text(d, "Game14GlobalSurplus");
  detail.game14WinCount1 = unsignedNumber(d, "Game14WinCount1");
  detail.game14WinCount2 = unsignedNumber(d, "Game14WinCount2");
  detail.game14WinAmt1 = unsignedNumber(d, "Game14WinAmt1");
  detail.game14WinAmt2 = unsignedNumber(d, "Game14WinAmt2");
  detail.game9GlobalAmount = text(d, "Game9GlobalAmount");
  detail.game9GlobalSurplus = text(d, "Game9GlobalSurplus");
  detail.game9WinCount = unsignedNumber(d, "Game9WinCount");
  detail.game9WinAmt = unsignedNumber(d, "Game9WinAmt");
}

// ---- match lists ----

fnd::Value YRKLTInterfaceCommonFunc::list(const fnd::Value& dict, const char* key) {
  // Checked before indexing, so a value of a different kind can be passed in and gives a null
  // value.
  if (!dict.isDictionary()) return fnd::Value();
  const fnd::Value& v = dict[key];
  // The elements are handed on unconverted. An empty array remains an array and so differs from a
  // missing key, which gives null; readers of these fields have to check for that.
  return v.isArray() ? v : fnd::Value();
}

// Fills what football and basketball matches share, from keys that start with "m". The data comes
// first and the entity second, the reverse of the getAnnouncement functions.
void YRKLTInterfaceCommonFunc::getMMatchBasicItem(const fnd::Value& d, YRKLTMMatchBasicItem& e) {
  e.gameId = text(d, "mGameId");
  e.gameMatchId = text(d, "mGameMatchId");
  e.orderNumberName = text(d, "mOrderNumberName");
  e.orderNumber = text(d, "mOrderNumber");
  e.homeTeamId = text(d, "mHomeTeamId");
  e.homeTeamName = text(d, "mHomeTeamName");
  e.homeRank = text(d, "mHomeRank");
  e.awayRank = text(d, "mAwayRank");
  e.awayTeamId = text(d, "mAwayTeamId");
  e.awayTeamName = text(d, "mAwayTeamName");
  // Any non-zero number marks the match hot, a fraction or a number past 64 bits included.
  e.isHot = realNumber(d, "mIsHot") != 0;
  // Both ids are limited to 16 bits before the cast; a larger number reads as 0, not as its
  // remainder.
  e.matchStatusId = static_cast<uint16_t>(unsignedNumber(d, "mMatchStatusId", UINT16_MAX));
  e.sysProcessStepId = static_cast<uint16_t>(unsignedNumber(d, "mSysProcessStepId", UINT16_MAX));
  e.sp = text(d, "mSp");
  // Here the scores may use the whole 32-bit range, unlike the 16 bits allowed in the
  // announcements.
  e.homeScore = static_cast<int32_t>(signedNumber(d, "mHomeScore", INT32_MIN, INT32_MAX));
  e.awayScore = static_cast<int32_t>(signedNumber(d, "mAwayScore", INT32_MIN, INT32_MAX));
  e.gameVsible = signedNumber(d, "mGameVsible", INT64_MIN, INT64_MAX);
  e.rqs = signedNumber(d, "mRqs", INT64_MIN, INT64_MAX);
  e.competitionId = text(d, "mCompetitionId");
  e.competitionName = text(d, "mCompetitionName");
  e.startTime = text(d, "mStartTime");
  e.endTime = text(d, "mEndTime");
  e.result = text(d, "mResult");
  e.matchId = text(d, "mMatchId");
  e.color = text(d, "mColor");
  e.popularity = text(d, "mPopularity");
}

YRKLTInterfaceCommonFunc::List<YRKLTMMatchItem> YRKLTInterfaceCommonFunc::getMMatchList(const fnd::Value& matches) {
  return LTCF::listOf<YRKLTMMatchItem>(matches, [](YRKLTMMatchItem& e, const fnd::Value& d) {
    // The shared fields come first; the rest of the callback reads only what a football match has
    // in addition.
    getMMatchBasicItem(d, e);
    // The game lists stay raw values, null when the key is missing or holds no array.
    e.game128 = list(d, "game128");
    e.game121 = list(d, "game121");
    e.game122 = list(d, "game122");
    e.game123 = list(d, "game123");
    e.game124 = list(d, "game124");
    e.currentSp = list(d, "mCurrentSp");
    e.iconHomeUrl = text(d, "mHomeImg");
    e.iconAwayUrl = text(d, "mAwayImg");
    e.dgDescription = text(d, "mDescriptions");
    e.dgVisibleGames = list(d, "mSinglePassVsible");
    // The key does not show the number of the game: the "mSpfRate" list belongs to game128 and
    // "mRqspfRate" to game121.
    e.game128Rate = list(d, "mSpfRate");
    e.game121Rate = list(d, "mRqspfRate");
  });
}

YRKLTInterfaceCommonFunc::List<YRKLTBasketballMMatchItem> YRKLTInterfaceCommonFunc::getBasketballMMatchList(
    const fnd::Value& matches) {
  return LTCF::listOf<YRKLTBasketballMMatchItem>(matches, [](YRKLTBasketballMMatchItem& e, const fnd::Value& d) {
    getMMatchBasicItem(d, e);
    e.game131 = list(d, "game131");
    e.game132 = list(d, "game132");
    e.game134 = list(d, "game134");
    e.gameK133 = list(d, "gameK133");
    e.gameZ133 = list(d, "gameZ133");
  });
}

YRKLTInterfaceCommonFunc::List<YRKLTStarProjectMatchItem> YRKLTInterfaceCommonFunc::getStarMatchList(
    const fnd::Value& matches) {
  return LTCF::listOf<YRKLTStarProjectMatchItem>(matches, [](YRKLTStarProjectMatchItem& e, const fnd::Value& d) {
    // These keys lack the leading "m", so getMMatchBasicItem would find none of them and the
    // fields are read one by one.
    e.gameMatchId = text(d, "GameMatchId");
    e.orderNumberName = text(d, "OrderNumberName");
    e.orderNumber = text(d, "OrderNumber");
    e.homeTeamName = text(d, "HomeTeamName");
    e.awayTeamName = text(d, "AwayTeamName");
    // A signed number, since the value may be below zero; a missing one reads as 0.
    e.rqs = signedNumber(d, "Rqs", INT64_MIN, INT64_MAX);
    e.spfSp = list(d, "SpfSp");
    e.rqspfSp = list(d, "RqspfSp");
    e.bfsp = list(d, "BfSp");
    e.zjqSp = list(d, "ZjqSp");
    e.bqcSp = list(d, "BqcSp");
    e.betOption = list(d, "BetOption");
  });
}

YRKLTInterfaceCommonFunc::List<YRKLTFootballGameItem> YRKLTInterfaceCommonFunc::getFootballGameList(
    const fnd::Value& games) {
  return LTCF::listOf<YRKLTFootballGameItem>(games, [](YRKLTFootballGameItem& e, const fnd::Value& d) {
    e.combinationBuyDeadline = text(d, "CombinationBuyDeadline");
    e.gameId = text(d, "GameId");
    e.gameName = text(d, "GameName");
    // The range is -128 to 127, so a status of 200 becomes 0, whereas the announcement game list
    // reads the same key as an unsigned 16-bit number.
    e.gameStatusId = static_cast<int8_t>(signedNumber(d, "GameStatusId", INT8_MIN, INT8_MAX));
  });
}

YRKLTInterfaceCommonFunc::List<YRKLTFootballMatchItem> YRKLTInterfaceCommonFunc::getFootballMatchList(
    const fnd::Value& matches) {
  return LTCF::listOf<YRKLTFootballMatchItem>(matches, [](YRKLTFootballMatchItem& e, const fnd::Value& d) {
    // matchId is filled from "DMatchId" here, while the announcement matches store that key in
    // dMatchId.
    e.matchId = text(d, "DMatchId");
    e.orderNumber = text(d, "OrderNumber");
    e.color = text(d, "Color");
    e.competitionName = text(d, "CompetitionName");
    e.deadline = text(d, "Deadline");
    e.homeName = text(d, "HomeName");
    e.awayName = text(d, "AwayName");
    e.homeRank = text(d, "HomeRank");
    e.awayRank = text(d, "AwayRank");
    const std::string odds = text(d, "Odds");
    size_t from = 0;
    // Splits the odds at each comma and keeps empty pieces, so that a piece keeps its position.
    // "1.5,2.0,3.1" has commas at 3 and 7: from runs through 0, 4 and 8 and gives three entries.
    // An empty text still gives one empty entry.
    for (;;) {
      const size_t comma = odds.find(',', from);
      e.odds.push_back(odds.substr(from, comma == std::string::npos ? std::string::npos : comma - from));
      // The test comes after the push so that the piece behind the last comma is kept.
      if (comma == std::string::npos) break;
      // After a trailing comma from equals the length of the text, which substr still accepts; the
      // last entry is then empty.
      from = comma + 1;
    }
  });
}

}  // namespace yrk
