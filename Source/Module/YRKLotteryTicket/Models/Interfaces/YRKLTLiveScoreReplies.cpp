/*
 * Turns the data part of live-score answers into typed entities. Each reply class checks the shape
 * of its data, then passes the nested lists to converters that run listOf with a small fill
 * function per entity. The fills use the shared text and number readers, so a mistyped field falls
 * back to an empty text, 0 or false without dropping its entity. The converters keep no state;
 * what they build is stored in the fields of the reply that called them. The last function enters
 * the reply classes in a class registry.
 */
#include "YRKLTLiveScoreReplies.h"

#include "JSONFormatFunc/JSONFormatFunc.h"

namespace yrk {

namespace YRKLTLiveScoreReplies_detail {

namespace CF = YRKLTInterfaceCommonFunc;

// Gives the nested object, or a nil value when the outer value or the member is not an object. The
// readers take nil as an object without keys, so callers pass the result on unchecked.
fnd::Value object(const fnd::Value& dict, const char* key) {
  const fnd::Value v = dict.isDictionary() ? JSONFormatFunc::dictionaryValueForKey(key, dict) : fnd::Value();
  return v.isDictionary() ? v : fnd::Value();
}

// The cast loses nothing because the reader has already limited the value to 0..65535: 70000
// arrives here as 0, where a bare cast would give 4464.
uint16_t u16(const fnd::Value& d, const char* key) { return static_cast<uint16_t>(CF::unsignedNumber(d, key, UINT16_MAX)); }

// A flag: a number not 0, or a text reading as one.
bool flag(const fnd::Value& d, const char* key) { return CF::signedNumber(d, key, INT64_MIN, INT64_MAX) != 0; }

// Always returns a team. Its player list is null when no player object was sent, and its formation
// stays empty when withFormation is false, even if the object has a "Formation".
std::shared_ptr<YRKLTSportsTeamInfo> team(const fnd::Value& d, bool withFormation) {
  auto t = std::make_shared<YRKLTSportsTeamInfo>();
  if (withFormation) t->formation = CF::text(d, "Formation");
  t->playerInfo = CF::getPlayersInfo(d, "Players");
  return t;
}

}  // namespace YRKLTLiveScoreReplies_detail

namespace LTLS = YRKLTLiveScoreReplies_detail;

YRKLTInterfaceCommonFunc::List<YRKLTSportsEventInfoItem> YRKLTInterfaceCommonFunc::getSportsEventInfoList(
    const fnd::Value& list) {
  return listOf<YRKLTSportsEventInfoItem>(list, [](auto& e, const fnd::Value& d) {
    // Read as signed, so a code of -3 stays -3, while one outside -32768..32767, such as 40000,
    // becomes 0.
    e.eventCode = static_cast<int16_t>(signedNumber(d, "EventCode", INT16_MIN, INT16_MAX));
    e.player = text(d, "Player");
    e.time = text(d, "Time");
    e.isHome = LTLS::flag(d, "IsHome");
  });
}

YRKLTInterfaceCommonFunc::List<YRKLTSportsStatisticsInfoItem> YRKLTInterfaceCommonFunc::getSportsStatisticsInfoList(
    const fnd::Value& list) {
  return listOf<YRKLTSportsStatisticsInfoItem>(list, [](auto& s, const fnd::Value& d) {
    s.code = static_cast<uint8_t>(unsignedNumber(d, "Code", UINT8_MAX));
    s.name = text(d, "Name");
    s.homeCount = LTLS::u16(d, "HomeCount");
    s.awayCount = LTLS::u16(d, "AwayCount");
  });
}

YRKLTInterfaceCommonFunc::List<YRKLTSportsTeamPlayerInfo> YRKLTInterfaceCommonFunc::getPlayersInfo(const fnd::Value& dict,
                                                                                                 const char* key) {
  return listOf<YRKLTSportsTeamPlayerInfo>(list(dict, key), [](auto& p, const fnd::Value& d) {
    p.number = LTLS::u16(d, "Number");
    p.playerName = text(d, "PlayerName");
  });
}

YRKLTInterfaceCommonFunc::List<YRKLTScoreLiveData> YRKLTInterfaceCommonFunc::getLTScoreLiveData(const fnd::Value& list) {
  return listOf<YRKLTScoreLiveData>(list, [](auto& m, const fnd::Value& d) {
    // Fills the inherited match header from the same object; the lines below add only this
    // entity's own fields.
    setMatchBasicInfo(d, m);
    m.halfStartTime = text(d, "HalfStartTime");
    // Keeps apart two cases that both leave an empty name: with "OrderNumberName":"" the flag is
    // true, without the key it is false.
    m.hasOrderNumberName = d.isDictionary() && !d["OrderNumberName"].isNil();
    m.orderNumberName = text(d, "OrderNumberName");
    m.competitionName = text(d, "CompetitionName");
    m.color = text(d, "Color");
    m.homeRed = LTLS::u16(d, "HomeRed");
    m.homeYellow = LTLS::u16(d, "HomeYellow");
    m.awayRed = LTLS::u16(d, "AwayRed");
    m.awayYellow = LTLS::u16(d, "AwayYellow");
    // The call is qualified because the parameter named list hides the function of the same name;
    // unqualified, it would not compile.
    m.events = getSportsEventInfoList(YRKLTInterfaceCommonFunc::list(d, "Events"));
  });
}

void YRKLTInterfaceCommonFunc::setLTEventLiveListDetailItem(const fnd::Value& d, YRKLTEventLiveListDetailItem& e) {
  e.eventTime = text(d, "EventTime");
  e.infoTypeId = text(d, "InfoTypeId");
  e.isHomeTeam = LTLS::flag(d, "IsHomeTeam");
  e.teamMemberId = text(d, "TeamMemberId");
  e.teamMemberName = text(d, "TeamMemberName");
}

YRKLTInterfaceCommonFunc::List<YRKLTEventLiveListDetailItem> YRKLTInterfaceCommonFunc::getLTEventLiveListDetailData(
    const fnd::Value& list) {
  // listOf hands over the entity first and the element second, while the setter takes the object
  // first, so the lambda swaps them.
  return listOf<YRKLTEventLiveListDetailItem>(
      list, [](auto& e, const fnd::Value& d) { setLTEventLiveListDetailItem(d, e); });
}

YRKLTInterfaceCommonFunc::List<YRKLTEventLiveListItem> YRKLTInterfaceCommonFunc::getLTEventsLiveData(const fnd::Value& list) {
  return listOf<YRKLTEventLiveListItem>(list, [](auto& e, const fnd::Value& d) {
    // The keys of this object begin in lower case, while those of its details begin in upper case
    // ("EventTime"). The two spellings must not be unified.
    e.matchId = text(d, "matchId");
    e.statusId = text(d, "statusId");
    e.startTime = text(d, "startTime");
    e.homeGoals = LTLS::u16(d, "homeGoals");
    e.homeHalfGoals = LTLS::u16(d, "homeHalfGoals");
    e.homeRed = LTLS::u16(d, "homeRed");
    e.homeYellow = LTLS::u16(d, "homeYellow");
    e.awayGoals = LTLS::u16(d, "awayGoals");
    e.awayHalfGoals = LTLS::u16(d, "awayHalfGoals");
    e.awayRed = LTLS::u16(d, "awayRed");
    e.awayYellow = LTLS::u16(d, "awayYellow");
    e.details = getLTEventLiveListDetailData(YRKLTInterfaceCommonFunc::list(d, "details"));
    // Kept as the raw list, with elements of whatever kind; a value that is no list leaves nil.
    // The list is shared with the reply data, not copied.
    e.results = YRKLTInterfaceCommonFunc::list(d, "results");
    e.createTime = text(d, "createTime");
  });
}

YRKLTInterfaceCommonFunc::List<YRKLTScoreLiveIssue> YRKLTInterfaceCommonFunc::getLTScoreLiveIssueList(const fnd::Value& list) {
  return listOf<YRKLTScoreLiveIssue>(list, [](auto& i, const fnd::Value& d) {
    i.gameId = text(d, "GameId");
    i.gameName = text(d, "GameName");
  });
}

void YRKLTInterface200SubType121105::parserFromData(const fnd::Value& data, const fnd::Value&) {
  // Data that is no object becomes nil instead of ending the parse, so every step below still
  // runs. The match info and the four teams are therefore never null after parsing, while the two
  // lists can be.
  const fnd::Value d = data.isDictionary() ? data : fnd::Value();
  matchInfo = std::make_shared<YRKLTSportsMatchInfo>();
  LTLS::CF::setSportsMatchInfo(LTLS::object(d, "MatchInfo"), *matchInfo);
  eventsList = LTLS::CF::getSportsEventInfoList(LTLS::CF::list(d, "Events"));
  statisticsList = LTLS::CF::getSportsStatisticsInfoList(LTLS::CF::list(d, "Statistics"));
  homeSF = LTLS::team(LTLS::object(d, "HomeSf"), true);
  awaySF = LTLS::team(LTLS::object(d, "AwaySf"), true);
  homeTB = LTLS::team(LTLS::object(d, "HomeTb"), false);
  awayTB = LTLS::team(LTLS::object(d, "AwayTb"), false);
}

void YRKLTInterface200SubType121137::parserFromData(const fnd::Value& d, const fnd::Value&) {
  // Only a list is passed on. For other data the nil value makes listOf return null, which also
  // replaces the result of an earlier parse.
  scoreLiveData = LTLS::CF::getLTScoreLiveData(d.isArray() ? d : fnd::Value());
}

void YRKLTInterface200SubType121138::parserFromData(const fnd::Value& d, const fnd::Value&) {
  // Both fields are reset before the shape check, so parsing again with data that is no object
  // cannot leave an old cursor or old events behind.
  ticks.clear();
  data = nullptr;
  if (!d.isDictionary()) return;
  // Read as text because a cursor such as 638712345678901234 is past 2^53, where a double would no
  // longer hold every digit.
  ticks = LTLS::CF::text(d, "ticks");
  data = LTLS::CF::getLTEventsLiveData(LTLS::CF::list(d, "data"));
}

void YRKLTInterface201SubType111140::parserFromData(const fnd::Value& d, const fnd::Value&) {
  list = LTLS::CF::getLTScoreLiveIssueList(d.isArray() ? d : fnd::Value());
}

// No property tables are given, so these classes have no names for the reflection fill; their
// fields are set by parserFromData alone.
void registerLiveScoreReplyClasses(fnd::ClassRegistry& r) {
  r.add<YRKLTInterface200SubType121105, YRKLTSubInterfaceBase>();
  r.add<YRKLTInterface200SubType121137, YRKLTSubInterfaceBase>();
  r.add<YRKLTInterface200SubType121138, YRKLTSubInterfaceBase>();
  r.add<YRKLTInterface201SubType111140, YRKLTSubInterfaceBase>();
}

}  // namespace yrk
