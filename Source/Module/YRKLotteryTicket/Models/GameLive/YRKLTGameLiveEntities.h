#pragma once
// The live-score records of the live hall.
//
// YRKLTGameLiveMatchEntity (and its football form): one match, filled from a score-list item
// (YRKLTScoreLiveData) and updated in place from an event-list item (YRKLTEventLiveListItem).
// An update answers a change mask: 1 a score changed, 2 the status changed, 4 an event was added,
// 8 a half score or a card count changed (the controller adds 8 while a match is in play). The
// previous score starts at 1000 (no change can be reported), then is the score before the last
// update (a change shows until resetScore). Status values: 0 not started, 11 first half, 21
// half-time, 31 second half, 41 finished, 95 interrupted, 96 to be decided, 97 abandoned, 98
// postponed, 99 cancelled; 11, 21, 31 are in play.
//
// Events keep the codes 1 goal, 2 red card, 3 yellow card, 7 penalty goal, 8 own goal and 9 second
// yellow; others are dropped. An event already held (same side, code, player and minute) is not
// added again, and held events never change.
//
// YRKLTGameLiveGameModel: one list of rows (entity + events) with its leagues, the user's league
// filter, the day id (finished lists) and the time of the last update.
//
// Archives (the finished days on disk) are keyed archives with these keys: match "MatchId",
// "HomeTeamId", "AwayTeamId", "HomeTeamName", "AwayTeamName", "StartTime", "OrderNumberName",
// "CompetitionName", "Color" ("RRGGBB"), "MatchStatusId", "CreateTime"; football adds "HomeRank",
// "AwayRank", "HomeRed", "AwayRed", "HomeYellow", "AwayYellow", "HomeHalfScore", "HomeScore",
// "AwayHalfScore", "AwayScore", "HalfStartTime", "LastHomeScoreKey", "LastAwayScoreKey"; event
// "TimeKey", "PlayerName", "EventCodeKey", "IsHomeKey"; event list "EventList", "NetStatus"; row
// "Entity", "Events"; list "Models", "Competitions", "GameId", "LastUpdateTime". Reading back is
// type-checked: an archive whose root is no list, or whose rows are no rows, gives none.
//
// YRKLTGameLiveUnit: the server clock offset and the date helpers (device time zone), any thread.

#include <atomic>
#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "Foundation/ClassRegistry.h"
#include "Foundation/KeyedArchiver.h"
#include "Foundation/Object.h"
#include "Graphics/Color.h"
#include "YRKLTLiveScoreReplies.h"

namespace yrk {

class YRKLTGameLiveUnit {
 public:
  static YRKLTGameLiveUnit& sharedUnit();

  double timeInterval() const;  // server clock minus device clock
  void setTimeInterval(double seconds);
  // Dates are seconds since 1970.
  static std::optional<double> dateFromString(const std::string& text);  // "yyyy-MM-dd HH:mm:ss"
  void setServerTime(double date);
  double serverTime() const;
  static uint64_t gameIdFromDate(double date);
  static std::string gameNameFromDate(double date);
  static double yesterday(double date) { return date - 86400; }
  static double dateFromSecondTicks(uint64_t seconds);
  static double dateFromTicks(const std::string& ticks);
  static std::string stringFromDate(double date);
  static std::string stringFromTicks(const std::string& ticks) { return stringFromDate(dateFromTicks(ticks)); }

 private:
  std::atomic<double> interval_{0};
};

class YRKLTGameLiveMatchEventEntity : public fnd::Object, public fnd::Coding {
  FND_CLASS(YRKLTGameLiveMatchEventEntity)

 public:
  static bool keptCode(int64_t code) { return code == 1 || code == 2 || code == 3 || code == 7 || code == 8 || code == 9; }
  static std::shared_ptr<YRKLTGameLiveMatchEventEntity> eventEntityWithInterfaceObj(const YRKLTSportsEventInfoItem& item);
  static std::shared_ptr<YRKLTGameLiveMatchEventEntity> eventEntityWithInterfaceObj(const YRKLTEventLiveListDetailItem& item);
  void encodeWithCoder(fnd::KeyedArchiver& c) const override;
  void initWithCoder(const fnd::KeyedUnarchiver& c) override;

  std::string time, playerName;
  int32_t eventCode = 0;
  bool isHome = false;
};
using YRKLTGameLiveEventPtr = std::shared_ptr<YRKLTGameLiveMatchEventEntity>;

class YRKLTGameLiveMatchEventList : public fnd::Object, public fnd::Coding {
  FND_CLASS(YRKLTGameLiveMatchEventList)

 public:
  // None for no kept event.
  static std::shared_ptr<YRKLTGameLiveMatchEventList> eventList(
      const YRKLTInterfaceCommonFunc::List<YRKLTSportsEventInfoItem>& events);
  size_t count() const { return events_.size(); }
  const YRKLTGameLiveEventPtr& eventAtIndex(size_t i) const { return events_.at(i); }
  const std::vector<YRKLTGameLiveEventPtr>& events() const { return events_; }
  // 4 when an event was appended, else 0.
  uint16_t updateWithObject(const std::vector<std::shared_ptr<YRKLTEventLiveListDetailItem>>& details);
  int32_t netStatus = 0;
  void encodeWithCoder(fnd::KeyedArchiver& c) const override;
  void initWithCoder(const fnd::KeyedUnarchiver& c) override;

 private:
  std::vector<YRKLTGameLiveEventPtr> events_;
};
using YRKLTGameLiveEventListPtr = std::shared_ptr<YRKLTGameLiveMatchEventList>;

class YRKLTGameLiveMatchEntity : public fnd::Object, public fnd::Coding {
  FND_CLASS(YRKLTGameLiveMatchEntity)

 public:
  static bool inPlay(int32_t status) { return status == 11 || status == 21 || status == 31; }
  virtual void parserFromObject(const YRKLTScoreLiveData& item);
  virtual uint16_t updateWithObject(const YRKLTEventLiveListItem&) { return 1; }
  virtual bool shouldDisplayEvent() const { return false; }
  void encodeWithCoder(fnd::KeyedArchiver& c) const override;
  void initWithCoder(const fnd::KeyedUnarchiver& c) override;

  uint64_t matchId = 0, homeTeamId = 0, awayTeamId = 0;
  std::string homeTeamName, awayTeamName, startTime, orderNumberName, competitionName, lastCreateTime;
  gfx::Color color;
  int32_t matchStatusId = 0;
};
using YRKLTGameLiveMatchEntityPtr = std::shared_ptr<YRKLTGameLiveMatchEntity>;

class YRKLTGameLiveFootballEntity : public YRKLTGameLiveMatchEntity {
  FND_CLASS(YRKLTGameLiveFootballEntity)

 public:
  static constexpr uint16_t kNoScore = 1000;
  void parserFromObject(const YRKLTScoreLiveData& item) override;
  uint16_t updateWithObject(const YRKLTEventLiveListItem& item) override;
  bool shouldDisplayEvent() const override { return matchStatusId != 0; }
  bool homeScoreChange() const { return lastHomeScore != kNoScore && lastHomeScore != homeScore; }
  bool awayScoreChange() const { return lastAwayScore != kNoScore && lastAwayScore != awayScore; }
  void resetScore() {
    lastHomeScore = homeScore;
    lastAwayScore = awayScore;
  }
  void encodeWithCoder(fnd::KeyedArchiver& c) const override;
  void initWithCoder(const fnd::KeyedUnarchiver& c) override;

  uint16_t homeRank = 0, awayRank = 0, homeRed = 0, awayRed = 0, homeYellow = 0, awayYellow = 0;
  uint16_t homeHalfScore = 0, awayHalfScore = 0, homeScore = 0, awayScore = 0;
  std::string halfStartTime;
  uint16_t lastHomeScore = kNoScore, lastAwayScore = kNoScore;
};

class YRKLTGameLiveJcMatchEntity : public YRKLTGameLiveFootballEntity {
  FND_CLASS(YRKLTGameLiveJcMatchEntity)
};
class YRKLTGameLiveBdMatchEntity : public YRKLTGameLiveFootballEntity {
  FND_CLASS(YRKLTGameLiveBdMatchEntity)
};
class YRKLTGameLiveZcMatchEntity : public YRKLTGameLiveFootballEntity {
  FND_CLASS(YRKLTGameLiveZcMatchEntity)
};
class YRKLTGameLiveBasketballEntity : public YRKLTGameLiveMatchEntity {
  FND_CLASS(YRKLTGameLiveBasketballEntity)

 public:
  uint8_t section = 0;
  uint16_t homeScore = 0, awayScore = 0;
};
class YRKLTGameLiveLcMatchEntity : public YRKLTGameLiveBasketballEntity {
  FND_CLASS(YRKLTGameLiveLcMatchEntity)
};

class YRKLTGameLiveMatchModel : public fnd::Object, public fnd::Coding {
  FND_CLASS(YRKLTGameLiveMatchModel)

 public:
  static std::shared_ptr<YRKLTGameLiveMatchModel> matchModelWithEntity(YRKLTGameLiveMatchEntityPtr entity,
                                                                       YRKLTGameLiveEventListPtr events);
  uint16_t updateWithObject(const YRKLTEventLiveListItem& item);
  void encodeWithCoder(fnd::KeyedArchiver& c) const override;
  void initWithCoder(const fnd::KeyedUnarchiver& c) override;

  YRKLTGameLiveMatchEntityPtr entity;
  YRKLTGameLiveEventListPtr events;
};
using YRKLTGameLiveRowPtr = std::shared_ptr<YRKLTGameLiveMatchModel>;

struct YRKLTGameLiveGameIssueEntity : fnd::Object {
  FND_CLASS(YRKLTGameLiveGameIssueEntity)

 public:
  static std::shared_ptr<YRKLTGameLiveGameIssueEntity> issueEntityWithInterfaceObj(const YRKLTScoreLiveIssue& item);
  static std::shared_ptr<YRKLTGameLiveGameIssueEntity> issueEntityWithDate(double date);
  static std::shared_ptr<YRKLTGameLiveGameIssueEntity> issueEntityWithDateString(const std::string& text);
  uint64_t gameId = 0;
  std::string gameName;
};
using YRKLTGameLiveIssuePtr = std::shared_ptr<YRKLTGameLiveGameIssueEntity>;

struct YRKLTGameLiveGameIssueList : fnd::Object {
  FND_CLASS(YRKLTGameLiveGameIssueList)

 public:
  enum NetStatus : int32_t { kNever = 0, kLoading = 1, kFailed = 2, kLoaded = 3 };
  void parserFromObject(const YRKLTInterface201SubType111140& reply);
  size_t count() const { return issueList.size(); }
  YRKLTGameLiveIssuePtr issueEntityAtIndex(size_t i) const { return i < issueList.size() ? issueList[i] : nullptr; }
  std::vector<YRKLTGameLiveIssuePtr> issueList;
  int32_t netStatus = kNever;
};

class YRKLTGameLiveGameModel : public fnd::Object, public fnd::Coding {
  FND_CLASS(YRKLTGameLiveGameModel)

 public:
  static std::string_view matchEntityClass(int32_t type);
  void parserFromObjects(const std::vector<std::shared_ptr<YRKLTScoreLiveData>>& items, int32_t type);
  bool extractOngoingFromOther(const YRKLTGameLiveGameModel& other) { return extractFromOther(other, true); }
  bool extractNotStartedFromOther(const YRKLTGameLiveGameModel& other) { return extractFromOther(other, false); }
  uint16_t updateEvents(const std::vector<std::shared_ptr<YRKLTEventLiveListItem>>& items);
  void setFilter(const std::set<std::string>& leagues);
  void resetFilter();
  void removeSelectedModels() { selectedModels_.clear(); }
  size_t matchCountInOrigList(const std::set<std::string>& leagues) const;
  // The leagues in the order their first match comes.
  std::vector<std::string> competitionsInOrder() const;

  const std::vector<YRKLTGameLiveRowPtr>& originalModels() const { return originalModels_; }
  const std::vector<YRKLTGameLiveRowPtr>& selectedModels() const { return selectedModels_; }
  const std::set<std::string>& originalCompetition() const { return originalCompetition_; }
  const std::set<std::string>& selectedCompetition() const { return selectedCompetition_; }
  uint64_t gameId = 0;
  double lastUpdateTime = 0;

  void encodeWithCoder(fnd::KeyedArchiver& c) const override;
  void initWithCoder(const fnd::KeyedUnarchiver& c) override;

 private:
  bool extractFromOther(const YRKLTGameLiveGameModel& other, bool ongoing);
  std::set<std::string> originalCompetition_, selectedCompetition_;
  std::vector<YRKLTGameLiveRowPtr> originalModels_, selectedModels_;
};
using YRKLTGameLiveGameModelPtr = std::shared_ptr<YRKLTGameLiveGameModel>;

// The line-up and record entities of the match live page.
struct LineUpItemEntity {
  std::string memberId, memberName, memberId2, memberName2;
};
struct LineUpEntity {
  std::string leftMode, rightMode;
  std::vector<LineUpItemEntity> lineUpArray;
};
struct MilitarySuccessesEntity {
  std::string gameName, date, localTeam, visitingTeam;
  int32_t localTeamScore = 0, visitingTeamScore = 0;
  // 0 win, 1 draw, 2 loss for the local side (true) or the visiting side.
  int32_t checkWinOrLose(bool local) const;
  std::string winOrLose(bool local) const;
  gfx::Color winOrLoseColor(bool local) const;
};
struct MilitarySuccessesTotalEntity {
  std::string teamName;
};

void registerGameLiveEntityClasses(fnd::ClassRegistry& registry = fnd::ClassRegistry::shared());

}  // namespace yrk
