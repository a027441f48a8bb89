/*
 * Holds the rules for bet options, the record of chosen options, and the matches and days they
 * belong to. An option is known by its play type and tag: the tag minus the play's base gives an
 * index, and the index gives the bet code from that play's table. The record groups chosen options
 * by play, keeps running counts beside the lists, and posts a notification when options are added
 * or removed. Matches expose fields by name through valueForKey, which is what a day's filters use
 * to pick matches. Tables, tag bases and the order of option lists must therefore agree.
 */
#include "YRKLTSportsLotteryEntity.h"

#include <algorithm>

#include "Foundation/NotificationCenter.h"

namespace yrk {

namespace YRKLTSportsLotteryEntity_detail {

// Codes in the order victory, tie, loss: index 0 gives 3, index 1 gives 1, index 2 gives 0.
const std::vector<uint32_t> kWinDrawLoss = {3, 1, 0};
const std::vector<uint32_t> kUpDown = {0, 1, 2, 3};
// A score's code is the host's goals times ten plus the guest's, so "2 : 1" is 21 and "0 : 5" is
// 5. The entries 90, 99 and 9 are the other wins, draws and losses, at the same indexes 0, 13 and
// 18 as in scoreKeys.
const std::vector<uint32_t> kScore = {90, 10, 20, 21, 30, 31, 32, 40, 41, 42, 50, 51, 52, 99, 0, 11,
                                      22, 33, 9,  1,  2,  12, 3,  13, 23, 4,  14, 24, 5,  15, 25};
// The same order without the scores of five goals, which leaves 25 entries; from index 10 on, an
// index means something else here than in kScore.
const std::vector<uint32_t> kSingleMatchScore = {90, 10, 20, 21, 30, 31, 32, 40, 41, 42, 99, 0, 11,
                                                 22, 33, 9,  1,  2,  12, 3,  13, 23, 4,  14, 24};
const std::vector<uint32_t> kTotalGoals = {0, 1, 2, 3, 4, 5, 6, 7};
// Both digits use the 3, 1, 0 of win, draw and loss, so "3 - 1" is 31 and "0 - 3" is just 3.
const std::vector<uint32_t> kHalfAndWhole = {33, 31, 30, 13, 11, 10, 3, 1, 0};

bool countsAsComplex(int64_t type) { return type != 128 && type != 121; }

// Two numbers are compared as numbers; any other pair is compared as text, so a filter value given
// as text can match a numeric field.
bool sameValue(const fnd::Value& a, const fnd::Value& b) {
  if (a.isNumber() && b.isNumber()) return a == b;
  return a.stringValue() == b.stringValue();
}

}  // namespace YRKLTSportsLotteryEntity_detail

namespace LTSE = YRKLTSportsLotteryEntity_detail;

// First tag of each play's options. The gaps leave room for the longest list: play 122 uses 200 to
// 230, below the 300 of the next base. Plays that share a base, such as 128 and 111, are told
// apart by their type, not by the tag.
int64_t YRKLTSportsLotteryOptions::tagBaseOfPlay(int64_t type) {
  switch (type) {
    case 128: case 111: return 100;
    case 121: return 110;
    case 112: return 120;
    case 122: case 114: return 200;
    case 123: case 113: return 300;
    case 124: case 115: return 400;
    default: return 0;
  }
}

// The pointer refers to a table that lives for the whole run, so the caller must not free it; null
// marks a play without options.
const std::vector<uint32_t>* YRKLTSportsLotteryOptions::optionCodesOfPlay(int64_t type) {
  switch (type) {
    case 128: case 121: case 111: return &LTSE::kWinDrawLoss;
    case 112: return &LTSE::kUpDown;
    case 122: return &LTSE::kScore;
    case 114: return &LTSE::kSingleMatchScore;
    case 123: case 113: return &LTSE::kTotalGoals;
    case 124: case 115: return &LTSE::kHalfAndWhole;
    default: return nullptr;
  }
}

// ---------------------------------------------------------------- option item

std::shared_ptr<YRKLTSportsLotteryCathecticItem> YRKLTSportsLotteryCathecticItem::cathecticItemWithOdds(float odds,
                                                                                                       int32_t type) {
  auto item = std::make_shared<YRKLTSportsLotteryCathecticItem>();
  item->odds = odds;
  item->itemType = type;
  return item;
}

std::shared_ptr<YRKLTSportsLotteryCathecticItem> YRKLTSportsLotteryCathecticItem::cathecticItemWithKey(
    const std::string& key, float odds, int32_t type) {
  // Sets no tag, so the caller has to give one before the item's index or bet code means anything.
  auto item = cathecticItemWithOdds(odds, type);
  item->key = key;
  return item;
}

uint64_t YRKLTSportsLotteryCathecticItem::indexOfCathecticItem() const {
  if (!YRKLTSportsLotteryOptions::optionCodesOfPlay(itemType)) return 0;
  // A tag below the base wraps to a huge unsigned number, which betOption then rejects as out of
  // range. For play 121, tag 111 gives 111 - 110 = 1.
  return static_cast<uint64_t>(tag - YRKLTSportsLotteryOptions::tagBaseOfPlay(itemType));
}

// For play 122 and tag 203 the index is 3 and the code 21. The answer 0 is also a real code, such
// as a loss or "0 : 0", so it does not by itself mean that no code was found.
uint64_t YRKLTSportsLotteryCathecticItem::betOption() const {
  const auto* codes = YRKLTSportsLotteryOptions::optionCodesOfPlay(itemType);
  if (!codes) return 0;
  const uint64_t index = indexOfCathecticItem();
  // A tag outside its play's list (a tile not yet bound) has no code.
  return index < codes->size() ? (*codes)[index] : 0;
}

// Odds and key are left out, so an option whose odds have moved still matches the one chosen
// earlier.
bool YRKLTSportsLotteryCathecticItem::isEqual(const fnd::Object& other) const {
  const auto* o = dynamic_cast<const YRKLTSportsLotteryCathecticItem*>(&other);
  return o && o->itemType == itemType && o->tag == tag;
}

// ---------------------------------------------------------------- selection record

void YRKLTSportsLotteryCathectic::addCathecticItem(const YRKLTCathecticItemPtr& item) {
  if (!item) return;
  // Adds without looking for an equal option; a caller that wants each option once asks
  // containsCathecticItem first.
  cathectic_[item->itemType].push_back(item);
  ++count_;
  if (LTSE::countsAsComplex(item->itemType)) ++complexCount_;
  // Posted last, so an observer that reads the record finds the list and both counts already
  // changed.
  fnd::NotificationCenter::defaultCenter().post(kCathecticChangeNotification);
}

// Options are matched by isEqual and not by pointer, so an item rebuilt from a reloaded list can
// remove the one chosen before.
void YRKLTSportsLotteryCathectic::removeCathecticItem(const YRKLTCathecticItemPtr& item) {
  if (!item) return;
  const auto it = cathectic_.find(item->itemType);
  if (it == cathectic_.end()) return;
  // The counters follow what the lists hold: an option that is not chosen changes nothing, and
  // one held twice counts out twice.
  const uint64_t removed =
      std::erase_if(it->second, [&](const YRKLTCathecticItemPtr& chosen) { return chosen->isEqual(*item); });
  if (removed == 0) return;
  // Dropping the empty list keeps allCathecticItems from naming a play with nothing chosen.
  if (it->second.empty()) cathectic_.erase(it);
  // The counts are unsigned; std::min stops them at 0 where a plain subtraction could wrap around.
  count_ -= std::min(count_, removed);
  if (LTSE::countsAsComplex(item->itemType)) complexCount_ -= std::min(complexCount_, removed);
  fnd::NotificationCenter::defaultCenter().post(kCathecticChangeNotification);
}

// Null means nothing is chosen for the play. The pointer leads into the record itself and dies
// when the play's last option is removed or the record is cleared.
const YRKLTCathecticList* YRKLTSportsLotteryCathectic::cathecticItemsWithType(int64_t type) const {
  const auto it = cathectic_.find(type);
  return it == cathectic_.end() ? nullptr : &it->second;
}

bool YRKLTSportsLotteryCathectic::containsCathecticItem(const YRKLTSportsLotteryCathecticItem& item) const {
  const auto* list = cathecticItemsWithType(item.itemType);
  return list && std::any_of(list->begin(), list->end(), [&](const auto& chosen) { return chosen->isEqual(item); });
}

// Answers play types, one for each play with a chosen option, not the options themselves.
std::vector<int64_t> YRKLTSportsLotteryCathectic::allCathecticItems() const {
  std::vector<int64_t> plays;
  for (const auto& [play, list] : cathectic_) plays.push_back(play);
  return plays;
}

// Resets lists and counts together and posts no notification, so a page that shows the counts has
// to refresh on its own.
void YRKLTSportsLotteryCathectic::clearCathectic() {
  cathectic_.clear();
  count_ = complexCount_ = cathecticResult_ = 0;
}

// Goes through addCathecticItem, which rebuilds the counts but also posts one notification per
// option. The items are shared with the source, not duplicated.
std::shared_ptr<YRKLTSportsLotteryCathectic> YRKLTSportsLotteryCathectic::copy() const {
  auto out = std::make_shared<YRKLTSportsLotteryCathectic>();
  for (const auto& [play, list] : cathectic_)
    for (const auto& item : list) out->addCathecticItem(item);
  return out;
}

// Copies lists and counts directly, so observers hear nothing; the items are shared here too. The
// packed result is not carried over because cathecticResult works it out anew on each call.
std::shared_ptr<YRKLTSportsLotteryCathectic> YRKLTSportsLotteryCathectic::snapshot() const {
  auto out = std::make_shared<YRKLTSportsLotteryCathectic>();
  out->cathectic_ = cathectic_;
  out->count_ = count_;
  out->complexCount_ = complexCount_;
  return out;
}

uint64_t YRKLTSportsLotteryCathectic::cathecticResult() const {
  const auto n = [&](int64_t play) -> uint64_t {
    const auto* list = cathecticItemsWithType(play);
    return list ? list->size() : 0;
  };
  // Packs the number of options per play into one value. Two of 128, one of 121, three of 122,
  // none of 123 and one of 124 give hexadecimal 21030001. The part for 121 is four bits wide and
  // those for 122, 123 and 124 eight bits each, so larger counts would spill into the next part.
  // Plays 111 to 115 are not counted.
  cathecticResult_ = (n(128) << 28) + (n(121) << 24) + (n(122) << 16) + (n(123) << 8) + n(124);
  return cathecticResult_;
}

// ---------------------------------------------------------------- match

fnd::Value YRKLTSportsLotteryEntity::valueForKey(const std::string& name) const {
  // Member pointers let one lookup serve all text fields; the table is built once, on the first
  // call. A new text field can be filtered by name only after it gets a row here.
  static const std::map<std::string, std::string YRKLTSportsLotteryEntity::*> texts = {
      {"gameId", &YRKLTSportsLotteryEntity::gameId},
      {"gameName", &YRKLTSportsLotteryEntity::gameName},
      {"gameMatchId", &YRKLTSportsLotteryEntity::gameMatchId},
      {"matchId", &YRKLTSportsLotteryEntity::matchId},
      {"matches", &YRKLTSportsLotteryEntity::matches},
      {"events", &YRKLTSportsLotteryEntity::events},
      {"closeTime", &YRKLTSportsLotteryEntity::closeTime},
      {"hostId", &YRKLTSportsLotteryEntity::hostId},
      {"hostTeam", &YRKLTSportsLotteryEntity::hostTeam},
      {"hostRanking", &YRKLTSportsLotteryEntity::hostRanking},
      {"guestId", &YRKLTSportsLotteryEntity::guestId},
      {"guestTeam", &YRKLTSportsLotteryEntity::guestTeam},
      {"guestRanking", &YRKLTSportsLotteryEntity::guestRanking},
      {"victoryCathectic", &YRKLTSportsLotteryEntity::victoryCathectic},
      {"tieCathectic", &YRKLTSportsLotteryEntity::tieCathectic},
      {"lossCathectic", &YRKLTSportsLotteryEntity::lossCathectic},
      {"concedeVictoryCathectic", &YRKLTSportsLotteryEntity::concedeVictoryCathectic},
      {"concedeTieCathectic", &YRKLTSportsLotteryEntity::concedeTieCathectic},
      {"concedeLossCathectic", &YRKLTSportsLotteryEntity::concedeLossCathectic},
      {"historyVictory", &YRKLTSportsLotteryEntity::historyVictory},
      {"historyTie", &YRKLTSportsLotteryEntity::historyTie},
      {"historyLoss", &YRKLTSportsLotteryEntity::historyLoss},
      {"averageOddsVictory", &YRKLTSportsLotteryEntity::averageOddsVictory},
      {"averageOddsTie", &YRKLTSportsLotteryEntity::averageOddsTie},
      {"averageOddsLoss", &YRKLTSportsLotteryEntity::averageOddsLoss},
      {"newestProbabilityVictory", &YRKLTSportsLotteryEntity::newestProbabilityVictory},
      {"newestProbabilityTie", &YRKLTSportsLotteryEntity::newestProbabilityTie},
      {"newestProbabilityLoss", &YRKLTSportsLotteryEntity::newestProbabilityLoss}};
  if (const auto it = texts.find(name); it != texts.end()) return fnd::Value(this->*(it->second));
  if (name == "concedePoints") return fnd::Value(concedePoints);
  if (name == "gameVisible") return fnd::Value(gameVisible);
  if (name == "isHot") return fnd::Value(isHot);
  if (name == "mark") return fnd::Value(mark);
  if (name == "needLoadAnalysis") return fnd::Value(needLoadAnalysis);
  // An unknown name gives nil rather than an error, so a misspelt filter name shows up only as
  // matches that fail to pass.
  return fnd::Value();
}

// Only the match id decides, so two entities of one match with different odds are equal.
bool YRKLTSportsLotteryEntity::isEqual(const fnd::Object& other) const {
  const auto* o = dynamic_cast<const YRKLTSportsLotteryEntity*>(&other);
  return o && o->gameMatchId == gameMatchId;
}

YRKLTCathecticList YRKLTSportsLotteryEntity::cathecticItemsOfPlay(int64_t type) const {
  // All or nothing: one missing option empties the list, since a shorter list would shift the
  // later options away from their codes.
  const auto present = [](std::initializer_list<YRKLTCathecticItemPtr> items) {
    YRKLTCathecticList out;
    for (const auto& item : items) {
      if (!item) return YRKLTCathecticList();
      out.push_back(item);
    }
    return out;
  };
  switch (type) {
    case 128: case 111: return present({victoryOdds, tieOdds, lossOdds});
    case 121: return present({concedeVictoryOdds, concedeTieOdds, concedeLossOdds});
    // This order goes with codes 0 to 3 of kUpDown.
    case 112: return present({upOdd, upEven, downOdd, downEven});
    case 122: case 114: return scoreData.value_or(YRKLTCathecticList());
    case 123: case 113: return totalGoalData.value_or(YRKLTCathecticList());
    case 124: case 115: return halfAndWholeData.value_or(YRKLTCathecticList());
    default: return {};
  }
}

// ---------------------------------------------------------------- day of a list

bool YRKLTSportsLotteryListEntity::isEqual(const fnd::Object& other) const {
  // Days are compared by gameId alone, whatever matches they hold.
  const auto* o = dynamic_cast<const YRKLTSportsLotteryListEntity*>(&other);
  return o && o->gameId == gameId;
}

std::shared_ptr<YRKLTSportsLotteryListEntity> YRKLTSportsLotteryListEntity::copy() const {
  auto out = std::make_shared<YRKLTSportsLotteryListEntity>();
  // Copies the list of pointers: removing a match from the copy leaves the source's list alone,
  // but both share the match objects.
  out->entities = entities;
  out->gameId = gameId;
  out->gameName = gameName;
  out->date = date;
  out->collapse = collapse;
  return out;
}

std::shared_ptr<YRKLTSportsLotteryListEntity> YRKLTSportsLotteryListEntity::filterWithKey(
    const std::string& name, const fnd::Value& value) const {
  return filterWithCommands({{name, {value}}});
}

// A match stays when, for each named field, its value equals at least one accepted value. With
// "events" accepting A or B and "gameId" accepting 5, a match of event B in game 5 stays and one
// of event B in game 6 goes.
std::shared_ptr<YRKLTSportsLotteryListEntity> YRKLTSportsLotteryListEntity::filterWithCommands(
    const std::map<std::string, std::vector<fnd::Value>>& commands) const {
  // No commands give null, not the unfiltered day, so a caller without filters keeps using the day
  // it has.
  if (commands.empty()) return nullptr;
  // Erasing works on the copy, so the full day remains for the next filter.
  auto out = copy();
  std::erase_if(out->entities, [&](const YRKLTSportsEntityPtr& match) {
    for (const auto& [name, accepted] : commands) {
      const fnd::Value field = match->valueForKey(name);
      // An empty list of accepted values makes none_of true, so such a command removes all
      // matches.
      if (std::none_of(accepted.begin(), accepted.end(),
                       [&](const fnd::Value& v) { return LTSE::sameValue(field, v); }))
        return true;
    }
    return false;
  });
  // A day left without matches is answered as null, so callers have to test the result before
  // using it.
  return out->entities.empty() ? nullptr : out;
}

}  // namespace yrk
