#pragma once
// The four records every sports bet page works on:
//
// - YRKLTSportsLotteryCathecticItem: one option of a match with its odds. Its play is `itemType`
//   (128 win/draw/loss, 121 handicap, 122 score, 123 total goals, 124 half/full; 111-115 the
//   single-match plays), its `tag` the play's base + the option's position (bases: 100 for 128
//   and 111, 110 for 121, 120 for 112, 200 for 122 and 114, 300 for 123 and 113, 400 for 124 and
//   115). The position and the wire code (`betOption`) follow from play and tag; plays outside
//   these answer 0 for both. Items are equal by play and tag (key and odds do not count).
// - YRKLTSportsLotteryCathectic: the options chosen for one match, by play, in the order added.
//   Every effective add and remove posts "CathecticChangeNotification" (no object) on the
//   default centre, on the changing thread; a nil item, or removing an option that is not
//   chosen, changes nothing and posts nothing. `cathecticResult` packs the per-play counts: 4 bits of
//   128 (bits 28-31), 4 of 121 (24-27), a byte each of 122 (16-23), 123 (8-15), 124 (0-7).
//   The record has no lock: it belongs to the page that shows the match (the main thread);
//   background work reads copies.
// - YRKLTSportsLotteryEntity: one match, shared between the pages that hand it along; equal by
//   `gameMatchId`.
// - YRKLTSportsLotteryListEntity: one day of a match list; equal by `gameId`. The filters answer
//   a copy with only the matching matches, none when no match is left (or no condition given).

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Foundation/Object.h"
#include "Foundation/Value.h"
#include "Graphics/Color.h"

namespace yrk {

inline constexpr const char* kCathecticChangeNotification = "CathecticChangeNotification";

struct YRKLTSportsLotteryCathecticItem : fnd::Object {
  FND_CLASS(YRKLTSportsLotteryCathecticItem)

 public:
  static std::shared_ptr<YRKLTSportsLotteryCathecticItem> cathecticItemWithOdds(float odds, int32_t type);
  static std::shared_ptr<YRKLTSportsLotteryCathecticItem> cathecticItemWithKey(const std::string& key, float odds,
                                                                               int32_t type);
  // The option's position in its play's list (tag − the play's base), and its wire code.
  uint64_t indexOfCathecticItem() const;
  uint64_t betOption() const;
  bool isEqual(const fnd::Object& other) const;

  std::string key;  // empty for the win/draw/loss-like options
  float odds = 0;   // single precision, as the pages count them
  int32_t itemType = 0;
  int64_t tag = 0;
};

using YRKLTCathecticItemPtr = std::shared_ptr<YRKLTSportsLotteryCathecticItem>;
using YRKLTCathecticList = std::vector<YRKLTCathecticItemPtr>;

class YRKLTSportsLotteryCathectic : public fnd::Object {
  FND_CLASS(YRKLTSportsLotteryCathectic)

 public:
  void addCathecticItem(const YRKLTCathecticItemPtr& item);
  void removeCathecticItem(const YRKLTCathecticItemPtr& item);
  // The chosen options of one play; none when it holds none.
  const YRKLTCathecticList* cathecticItemsWithType(int64_t type) const;
  bool containsCathecticItem(const YRKLTSportsLotteryCathecticItem& item) const;
  // The plays holding options (ascending here, though callers rely on no order).
  std::vector<int64_t> allCathecticItems() const;
  // Empties the record without a notification.
  void clearCathectic();
  // A new record with the same items (shared), added again one by one (one notification each).
  std::shared_ptr<YRKLTSportsLotteryCathectic> copy() const;
  // The same without notifications: what background work reads instead of the live record.
  std::shared_ptr<YRKLTSportsLotteryCathectic> snapshot() const;

  const std::map<int64_t, YRKLTCathecticList>& cathectic() const { return cathectic_; }
  uint64_t count() const { return count_; }
  uint64_t complexCount() const { return complexCount_; }
  uint64_t cathecticResult() const;
  void setCount(uint64_t n) { count_ = n; }
  void setComplexCount(uint64_t n) { complexCount_ = n; }
  void setCathecticResult(uint64_t n) { cathecticResult_ = n; }

 private:
  std::map<int64_t, YRKLTCathecticList> cathectic_;
  uint64_t count_ = 0, complexCount_ = 0;
  mutable uint64_t cathecticResult_ = 0;
};

// Where a match stands in its list page's table.
struct YRKLTIndexPath {
  int64_t section = -1, row = -1;
  bool operator==(const YRKLTIndexPath&) const = default;
};

struct YRKLTSportsLotteryEntity : fnd::Object {
  FND_CLASS(YRKLTSportsLotteryEntity)

 public:
  YRKLTIndexPath indexPath;
  bool needLoadAnalysis = false;
  std::shared_ptr<YRKLTSportsLotteryCathectic> cathectic = std::make_shared<YRKLTSportsLotteryCathectic>();
  bool mark = false;  // a banker of the ticket
  std::string gameId, gameName, gameMatchId, matchId, matches;
  bool isHot = false;
  std::string events;
  gfx::Color eventsColor;
  std::string closeTime, hostId, hostTeam, hostRanking, guestId, guestTeam, guestRanking;
  int64_t concedePoints = 0;
  // Plays on sale, as bits: 0x100 win/draw/loss, 0x1 handicap, 0x2 score, 0x4 total goals,
  // 0x8 half/full.
  int64_t gameVisible = 0;
  YRKLTCathecticItemPtr victoryOdds, tieOdds, lossOdds;
  YRKLTCathecticItemPtr concedeVictoryOdds, concedeTieOdds, concedeLossOdds;
  YRKLTCathecticItemPtr upOdd, upEven, downOdd, downEven;
  std::optional<YRKLTCathecticList> scoreData, totalGoalData, halfAndWholeData;
  // From the match's analysis.
  std::string victoryCathectic, tieCathectic, lossCathectic;
  std::string concedeVictoryCathectic, concedeTieCathectic, concedeLossCathectic;
  std::string historyVictory, historyTie, historyLoss;
  std::string averageOddsVictory, averageOddsTie, averageOddsLoss;
  std::string newestProbabilityVictory, newestProbabilityTie, newestProbabilityLoss;

  // The field of that name as a value (texts as texts, numbers as numbers; absent for a name
  // that is no field): what the list filters compare.
  virtual fnd::Value valueForKey(const std::string& name) const;
  virtual bool isEqual(const fnd::Object& other) const;
  // The options of one play as the match offers them (none when the match does not carry it).
  YRKLTCathecticList cathecticItemsOfPlay(int64_t type) const;
};

using YRKLTSportsEntityPtr = std::shared_ptr<YRKLTSportsLotteryEntity>;

struct YRKLTSportsLotteryListEntity : fnd::Object {
  FND_CLASS(YRKLTSportsLotteryListEntity)

 public:
  std::vector<YRKLTSportsEntityPtr> entities;
  std::string gameId, gameName, date;
  bool collapse = false;

  bool isEqual(const fnd::Object& other) const;
  std::shared_ptr<YRKLTSportsLotteryListEntity> copy() const;
  std::shared_ptr<YRKLTSportsLotteryListEntity> filterWithKey(const std::string& name, const fnd::Value& value) const;
  // Field name -> accepted values; a match must meet every name. Numbers compare as numbers,
  // anything else as text ("_NAN_" thus accepts nothing).
  std::shared_ptr<YRKLTSportsLotteryListEntity> filterWithCommands(
      const std::map<std::string, std::vector<fnd::Value>>& commands) const;
};

using YRKLTSportsListPtr = std::shared_ptr<YRKLTSportsLotteryListEntity>;

namespace YRKLTSportsLotteryOptions {
// The tag base of a play (0 for a play outside the tables) and its option codes by position.
int64_t tagBaseOfPlay(int64_t type);
const std::vector<uint32_t>* optionCodesOfPlay(int64_t type);
}  // namespace YRKLTSportsLotteryOptions

}  // namespace yrk
