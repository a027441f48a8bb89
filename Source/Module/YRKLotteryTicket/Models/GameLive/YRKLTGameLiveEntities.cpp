/*
 * Builds the live hall's match rows from score-list replies, keeps them current from event-list
 * replies and archives them. YRKLTGameLiveGameModel::parserFromObjects makes one row per usable
 * item, choosing the entity class by game type. updateEvents then finds rows by match id and
 * passes each item down to the entity and its events, whose change masks are ORed on the way back.
 * extractFromOther derives lists that hold the same row objects, so an update through one list
 * shows in the others. Filtering touches the selected rows alone, and the original rows are what
 * is archived.
 */
#include "YRKLTGameLiveEntities.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "Foundation/Calendar.h"
#include "Foundation/Date.h"
#include "Foundation/DateFormatter.h"
#include "YRKColorText.h"

namespace yrk {

namespace YRKLTGameLiveEntities_detail {

constexpr char kTimeFormat[] = "yyyy-MM-dd HH:mm:ss";

// Reads an optional sign and the leading digits, then stops: "12a" gives 12, "-5" gives -5, and
// empty text or text without leading digits gives 0. The limit is tested before each
// multiplication, so a number too long for int64_t gives 0 and never overflows.
int64_t integerOf(const std::string& text) {
  int64_t v = 0;
  size_t i = 0;
  bool negative = false;
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
  for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
    if (v > (INT64_MAX - 9) / 10) return 0;
    v = v * 10 + (text[i] - '0');
  }
  return negative ? -v : v;
}

// Negative text becomes 0 here; a plain cast would turn "-1" into a huge id.
uint64_t unsignedOf(const std::string& text) {
  const int64_t v = integerOf(text);
  return v < 0 ? 0 : static_cast<uint64_t>(v);
}

// Each channel is clamped and then cut to a whole number, so 0.5 gives 7F. The clamp also keeps a
// channel at two digits, which is why 8 bytes hold the text and its terminator. Alpha is not
// written.
std::string hexOf(const gfx::Color& c) {
  const auto byte = [](double v) { return static_cast<int>(std::clamp(v, 0.0, 1.0) * 255); };
  char buf[8];
  std::snprintf(buf, sizeof buf, "%02X%02X%02X", byte(c.r), byte(c.g), byte(c.b));
  return buf;
}

// Entries of another type are dropped silently and a value that is no array gives an empty vector,
// so a caller that must reject bad entries has to check them itself, as
// YRKLTGameLiveGameModel::initWithCoder does.
template <class T>
std::vector<std::shared_ptr<T>> objectsOf(const fnd::Value& list) {
  std::vector<std::shared_ptr<T>> out;
  if (!list.isArray()) return out;
  for (const auto& item : list.items())
    if (auto o = item.objectAs<T>()) out.push_back(std::move(o));
  return out;
}

fnd::Value arrayOf(const auto& objects) {
  fnd::Value list = fnd::Value::array();
  for (const auto& o : objects) list.append(fnd::Value(std::static_pointer_cast<fnd::Object>(o)));
  return list;
}

}  // namespace YRKLTGameLiveEntities_detail

namespace GLE = YRKLTGameLiveEntities_detail;

// ---------------------------------------------------------------- the unit

YRKLTGameLiveUnit& YRKLTGameLiveUnit::sharedUnit() {
  // Allocated once and never deleted, so the reference stays valid until the process ends, even
  // while other statics are being destroyed.
  static YRKLTGameLiveUnit* unit = new YRKLTGameLiveUnit;
  return *unit;
}

double YRKLTGameLiveUnit::timeInterval() const { return interval_.load(); }
void YRKLTGameLiveUnit::setTimeInterval(double seconds) { interval_.store(seconds); }

std::optional<double> YRKLTGameLiveUnit::dateFromString(const std::string& text) {
  const auto date = fnd::DateFormatter::parse(text, GLE::kTimeFormat);
  if (!date) return std::nullopt;
  return date->timeIntervalSince1970();
}

// Keeps the difference between the clocks, not the time itself. With the server at 1000 and the
// device at 990 the offset is 10, and serverTime answers 1005 once the device reads 995. A later
// change of the device clock shifts the answer until the next call.
void YRKLTGameLiveUnit::setServerTime(double date) { interval_.store(date - fnd::Date::now().timeIntervalSince1970()); }
double YRKLTGameLiveUnit::serverTime() const { return fnd::Date::now().timeIntervalSince1970() + interval_.load(); }

// The id is year * 10000 + month * 100 + day, so comparing ids compares days.
uint64_t YRKLTGameLiveUnit::gameIdFromDate(double date) {
  return GLE::unsignedOf(fnd::DateFormatter::format(fnd::Date(date), "yyyyMMdd"));
}

std::string YRKLTGameLiveUnit::gameNameFromDate(double date) { return fnd::DateFormatter::format(fnd::Date(date), "MM.dd"); }

// Counts from the first day of year 1, not from 1970. The base is parsed once, on the first call,
// and becomes distantPast if the parse fails.
double YRKLTGameLiveUnit::dateFromSecondTicks(uint64_t seconds) {
  static const double base = fnd::DateFormatter::parse("00010101000000", "yyyyMMddHHmmss")
                                 .value_or(fnd::Date::distantPast())
                                 .timeIntervalSince1970();
  return base + static_cast<double>(seconds);
}

// Ticks are 100 ns units, so dropping the last seven digits leaves whole seconds: "12345678" gives
// 1. Text of seven characters or fewer gives the base date.
double YRKLTGameLiveUnit::dateFromTicks(const std::string& ticks) {
  if (ticks.size() < 8) return dateFromSecondTicks(0);
  const std::string seconds = ticks.substr(0, ticks.size() - 7);
  // Checked here because unsignedOf would stop at the first bad character and return the digits
  // before it as if they were the whole number.
  for (char c : seconds)
    if (c < '0' || c > '9') return dateFromSecondTicks(0);
  return dateFromSecondTicks(GLE::unsignedOf(seconds));
}

std::string YRKLTGameLiveUnit::stringFromDate(double date) {
  return fnd::DateFormatter::format(fnd::Date(date), "yyyyMMddHHmmss");
}

// ---------------------------------------------------------------- events

YRKLTGameLiveEventPtr YRKLTGameLiveMatchEventEntity::eventEntityWithInterfaceObj(const YRKLTSportsEventInfoItem& item) {
  auto e = std::make_shared<YRKLTGameLiveMatchEventEntity>();
  e->isHome = item.isHome;
  e->eventCode = item.eventCode;
  e->time = item.time;
  e->playerName = item.player;
  return e;
}

YRKLTGameLiveEventPtr YRKLTGameLiveMatchEventEntity::eventEntityWithInterfaceObj(const YRKLTEventLiveListDetailItem& item) {
  auto e = std::make_shared<YRKLTGameLiveMatchEventEntity>();
  e->isHome = item.isHomeTeam;
  // The code arrives as text in this reply; text without a number becomes 0, which keptCode
  // rejects.
  e->eventCode = static_cast<int32_t>(GLE::integerOf(item.infoTypeId));
  e->time = item.eventTime;
  e->playerName = item.teamMemberName;
  return e;
}

void YRKLTGameLiveMatchEventEntity::encodeWithCoder(fnd::KeyedArchiver& c) const {
  c.encode("TimeKey", time);
  c.encode("PlayerName", playerName);
  c.encode("EventCodeKey", static_cast<int64_t>(eventCode));
  c.encode("IsHomeKey", isHome);
}

void YRKLTGameLiveMatchEventEntity::initWithCoder(const fnd::KeyedUnarchiver& c) {
  time = c.decodeString("TimeKey");
  playerName = c.decodeString("PlayerName");
  eventCode = static_cast<int32_t>(c.decodeInt("EventCodeKey"));
  isHome = c.decodeBool("IsHomeKey");
}

// A missing or empty reply list gives nullptr, so callers must test the result. A list whose
// events are all of dropped codes gives an empty list object instead.
YRKLTGameLiveEventListPtr YRKLTGameLiveMatchEventList::eventList(
    const YRKLTInterfaceCommonFunc::List<YRKLTSportsEventInfoItem>& events) {
  if (!events || events->empty()) return nullptr;
  auto list = std::make_shared<YRKLTGameLiveMatchEventList>();
  for (const auto& e : *events)
    if (e && YRKLTGameLiveMatchEventEntity::keptCode(e->eventCode))
      list->events_.push_back(YRKLTGameLiveMatchEventEntity::eventEntityWithInterfaceObj(*e));
  return list;
}

// Merges a reply into the held events. Matching on side, code, player and time lets the server
// repeat its full list: three known events and one new one append one and answer 4. New events are
// compared with those just appended too, so a duplicate within one reply is also dropped. Events
// missing from the reply stay.
uint16_t YRKLTGameLiveMatchEventList::updateWithObject(const std::vector<std::shared_ptr<YRKLTEventLiveListDetailItem>>& details) {
  uint16_t mask = 0;
  for (const auto& d : details) {
    if (!d) continue;
    auto made = YRKLTGameLiveMatchEventEntity::eventEntityWithInterfaceObj(*d);
    if (!YRKLTGameLiveMatchEventEntity::keptCode(made->eventCode)) continue;
    const bool held = std::any_of(events_.begin(), events_.end(), [&](const YRKLTGameLiveEventPtr& e) {
      return e->isHome == made->isHome && e->eventCode == made->eventCode && e->playerName == made->playerName &&
             e->time == made->time;
    });
    if (held) continue;
    events_.push_back(std::move(made));
    mask |= 4;
  }
  return mask;
}

void YRKLTGameLiveMatchEventList::encodeWithCoder(fnd::KeyedArchiver& c) const {
  c.encode("EventList", GLE::arrayOf(events_));
  c.encode("NetStatus", static_cast<int64_t>(netStatus));
}

void YRKLTGameLiveMatchEventList::initWithCoder(const fnd::KeyedUnarchiver& c) {
  events_ = GLE::objectsOf<YRKLTGameLiveMatchEventEntity>(c.decode("EventList"));
  netStatus = static_cast<int32_t>(c.decodeInt("NetStatus"));
}

// ---------------------------------------------------------------- matches

void YRKLTGameLiveMatchEntity::parserFromObject(const YRKLTScoreLiveData& item) {
  // Ids that are missing or unreadable become 0, the value parserFromObjects uses to reject an
  // item.
  matchId = GLE::unsignedOf(item.dMatchId);
  homeTeamId = GLE::unsignedOf(item.dHomeTeamId);
  awayTeamId = GLE::unsignedOf(item.dAwayTeamId);
  homeTeamName = item.dHomeTeamName;
  awayTeamName = item.dAwayTeamName;
  startTime = item.dStartTime;
  orderNumberName = item.orderNumberName;
  competitionName = item.competitionName;
  color = YRKColorText::colorWithHexStr(item.color);
  matchStatusId = item.dMatchStatusId;
}

void YRKLTGameLiveMatchEntity::encodeWithCoder(fnd::KeyedArchiver& c) const {
  // unsignedOf never yields more than INT64_MAX, so parsed ids fit the signed archive number and
  // come back unchanged.
  c.encode("MatchId", static_cast<int64_t>(matchId));
  c.encode("HomeTeamId", static_cast<int64_t>(homeTeamId));
  c.encode("AwayTeamId", static_cast<int64_t>(awayTeamId));
  c.encode("HomeTeamName", homeTeamName);
  c.encode("AwayTeamName", awayTeamName);
  c.encode("StartTime", startTime);
  c.encode("OrderNumberName", orderNumberName);
  c.encode("CompetitionName", competitionName);
  c.encode("Color", GLE::hexOf(color));
  c.encode("MatchStatusId", static_cast<int64_t>(matchStatusId));
  c.encode("CreateTime", lastCreateTime);
}

void YRKLTGameLiveMatchEntity::initWithCoder(const fnd::KeyedUnarchiver& c) {
  matchId = static_cast<uint64_t>(c.decodeInt("MatchId"));
  homeTeamId = static_cast<uint64_t>(c.decodeInt("HomeTeamId"));
  awayTeamId = static_cast<uint64_t>(c.decodeInt("AwayTeamId"));
  homeTeamName = c.decodeString("HomeTeamName");
  awayTeamName = c.decodeString("AwayTeamName");
  startTime = c.decodeString("StartTime");
  orderNumberName = c.decodeString("OrderNumberName");
  competitionName = c.decodeString("CompetitionName");
  color = YRKColorText::colorWithHexStr(c.decodeString("Color"));
  matchStatusId = static_cast<int32_t>(c.decodeInt("MatchStatusId"));
  lastCreateTime = c.decodeString("CreateTime");
}

void YRKLTGameLiveFootballEntity::parserFromObject(const YRKLTScoreLiveData& item) {
  YRKLTGameLiveMatchEntity::parserFromObject(item);
  // The previous scores go back to kNoScore, so homeScoreChange and awayScoreChange stay false
  // until an update has stored a real previous score.
  lastHomeScore = lastAwayScore = kNoScore;
  homeRank = item.dHomeRank;
  awayRank = item.dAwayRank;
  homeRed = item.homeRed;
  awayRed = item.awayRed;
  homeYellow = item.homeYellow;
  awayYellow = item.awayYellow;
  homeHalfScore = item.dHomeHalfScore;
  awayHalfScore = item.dAwayHalfScore;
  homeScore = item.dHomeScore;
  awayScore = item.dAwayScore;
  halfStartTime = item.halfStartTime;
}

// Compares first and overwrites afterwards; the mask would be lost if the fields were assigned
// earlier. A goal and a new yellow card in the same status give 1 | 8 = 9.
uint16_t YRKLTGameLiveFootballEntity::updateWithObject(const YRKLTEventLiveListItem& item) {
  uint16_t mask = 0;
  const int32_t status = static_cast<int32_t>(GLE::integerOf(item.statusId));
  if (item.homeGoals != homeScore || item.awayGoals != awayScore) mask |= 1;
  if (status != matchStatusId) mask |= 2;
  if (item.homeHalfGoals != homeHalfScore || item.homeRed != homeRed || item.homeYellow != homeYellow ||
      item.awayHalfGoals != awayHalfScore || item.awayRed != awayRed || item.awayYellow != awayYellow)
    mask |= 8;
  // Must come before the new scores are stored. Going from 1-0 to 2-0 leaves 1 as the last home
  // score, so homeScoreChange is true; a repeat of the same item moves 2 into it and the change is
  // gone, even without resetScore.
  lastHomeScore = homeScore;
  lastAwayScore = awayScore;
  homeScore = item.homeGoals;
  awayScore = item.awayGoals;
  homeHalfScore = item.homeHalfGoals;
  awayHalfScore = item.awayHalfGoals;
  homeRed = item.homeRed;
  awayRed = item.awayRed;
  homeYellow = item.homeYellow;
  awayYellow = item.awayYellow;
  matchStatusId = status;
  lastCreateTime = item.createTime;
  // The item has one start time, whose meaning follows the status: at half-time and in the second
  // half it goes to halfStartTime, leaving the first half's start intact. In other statuses
  // neither field changes.
  if (status == 21 || status == 31) halfStartTime = item.startTime;
  else if (status == 11) startTime = item.startTime;
  if (homeScoreChange() || awayScoreChange()) mask |= 1;
  return mask;
}

void YRKLTGameLiveFootballEntity::encodeWithCoder(fnd::KeyedArchiver& c) const {
  YRKLTGameLiveMatchEntity::encodeWithCoder(c);
  const std::pair<const char*, uint16_t> numbers[] = {
      {"HomeRank", homeRank},       {"AwayRank", awayRank},   {"HomeRed", homeRed},
      {"AwayRed", awayRed},         {"HomeYellow", homeYellow}, {"AwayYellow", awayYellow},
      {"HomeHalfScore", homeHalfScore}, {"HomeScore", homeScore}, {"AwayHalfScore", awayHalfScore},
      {"AwayScore", awayScore},     {"LastHomeScoreKey", lastHomeScore}, {"LastAwayScoreKey", lastAwayScore}};
  for (const auto& [key, v] : numbers) c.encode(key, static_cast<int64_t>(v));
  c.encode("HalfStartTime", halfStartTime);
}

void YRKLTGameLiveFootballEntity::initWithCoder(const fnd::KeyedUnarchiver& c) {
  YRKLTGameLiveMatchEntity::initWithCoder(c);
  // Clamping keeps an out-of-range archive number at the nearest limit; a bare cast would wrap
  // 65536 round to 0.
  const auto u16 = [&](const char* key) { return static_cast<uint16_t>(std::clamp<int64_t>(c.decodeInt(key), 0, UINT16_MAX)); };
  homeRank = u16("HomeRank");
  awayRank = u16("AwayRank");
  homeRed = u16("HomeRed");
  awayRed = u16("AwayRed");
  homeYellow = u16("HomeYellow");
  awayYellow = u16("AwayYellow");
  homeHalfScore = u16("HomeHalfScore");
  homeScore = u16("HomeScore");
  awayHalfScore = u16("AwayHalfScore");
  awayScore = u16("AwayScore");
  halfStartTime = c.decodeString("HalfStartTime");
  // 0 is a real score, so an absent key has to be told apart from a stored 0. Without the key the
  // row reads as having no previous score.
  lastHomeScore = c.containsValue("LastHomeScoreKey") ? u16("LastHomeScoreKey") : kNoScore;
  lastAwayScore = c.containsValue("LastAwayScoreKey") ? u16("LastAwayScoreKey") : kNoScore;
}

// ---------------------------------------------------------------- rows

YRKLTGameLiveRowPtr YRKLTGameLiveMatchModel::matchModelWithEntity(YRKLTGameLiveMatchEntityPtr entity,
                                                                  YRKLTGameLiveEventListPtr events) {
  auto row = std::make_shared<YRKLTGameLiveMatchModel>();
  row->entity = std::move(entity);
  row->events = std::move(events);
  return row;
}

// Entity and event changes share one mask. The base entity's update answers 1 without changing a
// field, so rows whose class does not override it report a score change on every item.
uint16_t YRKLTGameLiveMatchModel::updateWithObject(const YRKLTEventLiveListItem& item) {
  uint16_t mask = entity ? entity->updateWithObject(item) : 0;
  if (item.details && !item.details->empty()) {
    // A row starts without a list when its score item had no events, so the list is made when the
    // first details come.
    if (!events) events = std::make_shared<YRKLTGameLiveMatchEventList>();
    mask |= events->updateWithObject(*item.details);
  }
  return mask;
}

void YRKLTGameLiveMatchModel::encodeWithCoder(fnd::KeyedArchiver& c) const {
  if (entity) c.encode("Entity", fnd::Value(std::static_pointer_cast<fnd::Object>(entity)));
  if (events) c.encode("Events", fnd::Value(std::static_pointer_cast<fnd::Object>(events)));
}

void YRKLTGameLiveMatchModel::initWithCoder(const fnd::KeyedUnarchiver& c) {
  entity = c.decodeObjectAs<YRKLTGameLiveMatchEntity>("Entity");
  events = c.decodeObjectAs<YRKLTGameLiveMatchEventList>("Events");
  // Other code reads row->entity without a test, so a row lacking its match has to fail the read.
  // Missing events are allowed.
  if (!entity) c.failWithError("a live-score row without its match");
}

// ---------------------------------------------------------------- days

YRKLTGameLiveIssuePtr YRKLTGameLiveGameIssueEntity::issueEntityWithInterfaceObj(const YRKLTScoreLiveIssue& item) {
  auto e = std::make_shared<YRKLTGameLiveGameIssueEntity>();
  e->gameId = GLE::unsignedOf(item.gameId);
  e->gameName = item.gameName;
  return e;
}

YRKLTGameLiveIssuePtr YRKLTGameLiveGameIssueEntity::issueEntityWithDate(double date) {
  auto e = std::make_shared<YRKLTGameLiveGameIssueEntity>();
  e->gameName = YRKLTGameLiveUnit::gameNameFromDate(date);
  e->gameId = YRKLTGameLiveUnit::gameIdFromDate(date);
  return e;
}

// The name keeps the text as given, while the id is made from it without dashes: "12-03" gives
// 1203. With the dashes left in, the number would end at the first one.
YRKLTGameLiveIssuePtr YRKLTGameLiveGameIssueEntity::issueEntityWithDateString(const std::string& text) {
  auto e = std::make_shared<YRKLTGameLiveGameIssueEntity>();
  e->gameName = text;
  std::string digits;
  for (char c : text)
    if (c != '-') digits += c;
  e->gameId = GLE::unsignedOf(digits);
  return e;
}

void YRKLTGameLiveGameIssueList::parserFromObject(const YRKLTInterface201SubType111140& reply) {
  // Cleared before the test, so a reply without a list empties the old days too. netStatus is left
  // to the caller.
  issueList.clear();
  if (!reply.list) return;
  for (const auto& item : *reply.list)
    if (item) issueList.push_back(YRKLTGameLiveGameIssueEntity::issueEntityWithInterfaceObj(*item));
}

// ---------------------------------------------------------------- lists

std::string_view YRKLTGameLiveGameModel::matchEntityClass(int32_t type) {
  // These cases mirror the switch in parserFromObjects; a new type has to be added to both.
  switch (type) {
    case 101: return YRKLTGameLiveZcMatchEntity::staticClassName();
    case 111: return YRKLTGameLiveBdMatchEntity::staticClassName();
    case 121: return YRKLTGameLiveJcMatchEntity::staticClassName();
    case 131: return YRKLTGameLiveLcMatchEntity::staticClassName();
    default: return YRKLTGameLiveMatchEntity::staticClassName();
  }
}

void YRKLTGameLiveGameModel::parserFromObjects(const std::vector<std::shared_ptr<YRKLTScoreLiveData>>& items, int32_t type) {
  std::vector<YRKLTGameLiveRowPtr> rows;
  std::set<std::string> leagues;
  for (const auto& item : items) {
    // An item needs a non-zero match id, by which updateEvents finds its row, and an order number;
    // others are skipped without an error.
    if (!item || GLE::unsignedOf(item->dMatchId) == 0 || !item->hasOrderNumberName) continue;
    YRKLTGameLiveMatchEntityPtr entity;
    switch (type) {
      case 101: entity = std::make_shared<YRKLTGameLiveZcMatchEntity>(); break;
      case 111: entity = std::make_shared<YRKLTGameLiveBdMatchEntity>(); break;
      case 121: entity = std::make_shared<YRKLTGameLiveJcMatchEntity>(); break;
      case 131: entity = std::make_shared<YRKLTGameLiveLcMatchEntity>(); break;
      default: entity = std::make_shared<YRKLTGameLiveMatchEntity>(); break;
    }
    entity->parserFromObject(*item);
    rows.push_back(YRKLTGameLiveMatchModel::matchModelWithEntity(entity, YRKLTGameLiveMatchEventList::eventList(item->events)));
    leagues.insert(item->competitionName);
  }
  // Both vectors point to the same rows, so updating a row shows in the filtered list too. Any
  // earlier filter is dropped here, because every league is selected again.
  originalModels_ = selectedModels_ = rows;
  originalCompetition_ = selectedCompetition_ = leagues;
  lastUpdateTime = YRKLTGameLiveUnit::sharedUnit().serverTime();
}

// Takes the rows in play, or those with status 0, from another list. For statuses 0, 11, 41, 31
// the ongoing list gets the second and fourth, and the not-started list the first.
bool YRKLTGameLiveGameModel::extractFromOther(const YRKLTGameLiveGameModel& other, bool ongoing) {
  std::vector<YRKLTGameLiveRowPtr> taken;
  std::set<std::string> leagues;
  for (const auto& row : other.originalModels_) {
    const int32_t s = row->entity->matchStatusId;
    if (ongoing ? YRKLTGameLiveMatchEntity::inPlay(s) : s == 0) {
      taken.push_back(row);
      leagues.insert(row->entity->competitionName);
    }
  }
  // Compares row pointers, not contents. The same rows in the same order leave the filter and
  // update time alone and answer false, even if a score changed; rows parsed anew count as
  // different.
  if (taken == originalModels_) return false;
  originalModels_ = selectedModels_ = taken;
  originalCompetition_ = selectedCompetition_ = leagues;
  lastUpdateTime = other.lastUpdateTime;
  return true;
}

// Searches the original rows, so matches hidden by the filter stay current as well. Unknown ids
// are ignored, and the result tells what kinds of change happened but not in which row. A match
// that goes from 0 to 11 stays in its list until the lists are extracted again.
uint16_t YRKLTGameLiveGameModel::updateEvents(const std::vector<std::shared_ptr<YRKLTEventLiveListItem>>& items) {
  uint16_t mask = 0;
  for (const auto& item : items) {
    if (!item) continue;
    const int64_t id = GLE::integerOf(item->matchId);
    for (const auto& row : originalModels_)
      if (static_cast<int64_t>(row->entity->matchId) == id) {
        mask |= row->updateWithObject(*item);
        break;
      }
  }
  return mask;
}

// Rows keep their original order. An empty set selects no rows; it does not mean "no filter", for
// which resetFilter exists.
void YRKLTGameLiveGameModel::setFilter(const std::set<std::string>& leagues) {
  selectedCompetition_ = leagues;
  selectedModels_.clear();
  for (const auto& row : originalModels_)
    if (leagues.count(row->entity->competitionName)) selectedModels_.push_back(row);
}

void YRKLTGameLiveGameModel::resetFilter() {
  selectedCompetition_ = originalCompetition_;
  selectedModels_ = originalModels_;
}

// Leaves the current filter as it is, so a choice of leagues can be counted before it is applied.
size_t YRKLTGameLiveGameModel::matchCountInOrigList(const std::set<std::string>& leagues) const {
  return static_cast<size_t>(std::count_if(originalModels_.begin(), originalModels_.end(),
                                           [&](const YRKLTGameLiveRowPtr& r) { return leagues.count(r->entity->competitionName) > 0; }));
}

std::vector<std::string> YRKLTGameLiveGameModel::competitionsInOrder() const {
  std::vector<std::string> out;
  for (const auto& row : originalModels_)
    if (std::find(out.begin(), out.end(), row->entity->competitionName) == out.end()) out.push_back(row->entity->competitionName);
  // Leagues without a row come last, in the set's sorted order. Rows of leagues B, A, B with the
  // set {A, B, C} give B, A, C.
  for (const auto& league : originalCompetition_)
    if (std::find(out.begin(), out.end(), league) == out.end()) out.push_back(league);
  return out;
}

// The user's filter is not archived; a list read back shows all its rows.
void YRKLTGameLiveGameModel::encodeWithCoder(fnd::KeyedArchiver& c) const {
  c.encode("Models", GLE::arrayOf(originalModels_));
  fnd::Value leagues = fnd::Value::array();
  for (const auto& l : originalCompetition_) leagues.append(l);
  c.encode("Competitions", leagues);
  c.encode("GameId", static_cast<int64_t>(gameId));
  c.encode("LastUpdateTime", lastUpdateTime);
}

void YRKLTGameLiveGameModel::initWithCoder(const fnd::KeyedUnarchiver& c) {
  const fnd::Value models = c.decode("Models");
  if (!models.isArray()) return c.failWithError("a live-score list without its rows");
  originalModels_.clear();
  for (const auto& item : models.items()) {
    auto row = item.objectAs<YRKLTGameLiveMatchModel>();
    // One bad row fails the whole read, unlike bad league entries, which are skipped. The
    // selection is copied at the end, so it is not touched on this path.
    if (!row || !row->entity) return c.failWithError("a live-score list holding something other than rows");
    originalModels_.push_back(std::move(row));
  }
  originalCompetition_.clear();
  const fnd::Value leagues = c.decode("Competitions");
  if (leagues.isArray())
    for (const auto& l : leagues.items())
      if (l.isString()) originalCompetition_.insert(l.str());
  gameId = static_cast<uint64_t>(c.decodeInt("GameId"));
  lastUpdateTime = c.decodeDouble("LastUpdateTime");
  selectedModels_ = originalModels_;
  selectedCompetition_ = originalCompetition_;
}

// ---------------------------------------------------------------- records

int32_t MilitarySuccessesEntity::checkWinOrLose(bool local) const {
  // The result also indexes the arrays in winOrLose and winOrLoseColor, so the three must keep the
  // order win, draw, loss. A 2-1 score gives 0 for the local side and 2 for the visitors.
  if (localTeamScore == visitingTeamScore) return 1;
  if (localTeamScore > visitingTeamScore) return local ? 0 : 2;
  return local ? 2 : 0;
}

std::string MilitarySuccessesEntity::winOrLose(bool local) const {
  static const char* texts[] = {"胜", "平", "负"};
  return texts[checkWinOrLose(local)];
}

gfx::Color MilitarySuccessesEntity::winOrLoseColor(bool local) const {
  // Red for a win, green for a draw, blue for a loss.
  static const gfx::Color colours[] = {gfx::Color::fromRGB(220, 40, 5), gfx::Color::fromRGB(120, 179, 27),
                                       gfx::Color::fromRGB(59, 82, 162)};
  return colours[checkWinOrLose(local)];
}

// The second type is the parent class, and parents are added ahead of their subclasses. The day
// entities are absent because they have no coder methods. A new archived entity class belongs in
// this list.
void registerGameLiveEntityClasses(fnd::ClassRegistry& r) {
  r.add<YRKLTGameLiveMatchEventEntity>();
  r.add<YRKLTGameLiveMatchEventList>();
  r.add<YRKLTGameLiveMatchEntity>();
  r.add<YRKLTGameLiveFootballEntity, YRKLTGameLiveMatchEntity>();
  r.add<YRKLTGameLiveJcMatchEntity, YRKLTGameLiveFootballEntity>();
  r.add<YRKLTGameLiveBdMatchEntity, YRKLTGameLiveFootballEntity>();
  r.add<YRKLTGameLiveZcMatchEntity, YRKLTGameLiveFootballEntity>();
  r.add<YRKLTGameLiveBasketballEntity, YRKLTGameLiveMatchEntity>();
  r.add<YRKLTGameLiveLcMatchEntity, YRKLTGameLiveBasketballEntity>();
  r.add<YRKLTGameLiveMatchModel>();
  r.add<YRKLTGameLiveGameModel>();
}

}  // namespace yrk
