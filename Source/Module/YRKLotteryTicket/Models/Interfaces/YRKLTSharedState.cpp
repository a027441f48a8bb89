/*
 * Turns match-list items into the entities the sports bet pages open, and keeps the hall's
 * advertisement and the saved bet lines on disk between runs. A match takes its plain fields
 * through fillMatchFields, then its odds lists become option items, each list taken whole or not
 * at all. The advertisement and the issue-data dictionary each sit behind their own mutex, which
 * is not recursive, so a helper called under the lock must not lock again. Bet lines are changed
 * in memory, and setAttribute reaches the disk only when saveConfigerData is called afterwards.
 */
#include "YRKLTSharedState.h"

#include <cstdlib>

#include "CMLogMessage.h"
#include "CommonFileFunc.h"
#include "Foundation/DateFormatter.h"
#include "Foundation/FileSystem.h"
#include "Foundation/Json.h"
#include "Foundation/KeyedArchiver.h"
#include "Foundation/Text.h"
#include "Foundation/PropertyList.h"
#include "YRKAdvertiseItem.h"
#include "YRKColorText.h"

namespace yrk {

namespace YRKLTSharedState_detail {

// Takes a number or a text such as "1.5"; strtof answers 0 for text that does not start with a
// number, so unreadable odds and a nil entry both become 0.
float oddsOf(const fnd::Value& v) {
  if (v.isNumber()) return static_cast<float>(v.doubleValue());
  if (v.isString()) return std::strtof(v.str().c_str(), nullptr);
  return 0;
}

// The options of one many-option play: only a list of exactly as many entries as it has keys.
std::optional<YRKLTCathecticList> keyed(const fnd::Value& list, const std::vector<std::string>& keys, int32_t type) {
  // Keys and odds are paired by position alone, so a list of another length would put odds on the
  // wrong option: 30 odds for the 31 score keys give no list at all.
  if (!list.isArray() || list.count() != keys.size()) return std::nullopt;
  YRKLTCathecticList out;
  for (size_t i = 0; i < keys.size(); ++i)
    out.push_back(YRKLTSportsLotteryCathecticItem::cathecticItemWithKey(keys[i], oddsOf(list[i]), type));
  return out;
}

// The date and time of "yyyy-MM-dd HH:mm:ss" are ASCII, so bytes count as characters here.
std::string part(const std::string& s, size_t from, size_t length) {
  // substr throws when the start lies past the end, so a short or empty time gives "" here; a
  // length that runs past the end is merely cut.
  if (from >= s.size()) return {};
  return s.substr(from, length);
}

}  // namespace YRKLTSharedState_detail

namespace LTSS = YRKLTSharedState_detail;

// ---------------------------------------------------------------- context

YRKLotteryContext& YRKLotteryContext::sharedYRKLotteryContext() {
  static YRKLotteryContext context;
  return context;
}

// An empty folder stays empty here and is resolved each time the path is asked for.
YRKLotteryContext::YRKLotteryContext(std::string cachesFolder) : cachesFolder_(std::move(cachesFolder)) {}

// Takes no lock itself: the getter and the setter below call it while holding mutex_, and locking
// again would deadlock.
std::optional<std::string> YRKLotteryContext::getBuyHallAdsFilePath() const {
  const std::string caches = cachesFolder_.empty() ? CommonFileFunc::getLibraryCachesFolderPath() : cachesFolder_;
  const std::string folder = fnd::format("%@/%@", caches, "BuyHallView");
  const std::string path = fnd::format("%@/%@", folder, "BuyHallAdvertise.plist");
  if (fnd::fs::exists(path)) return path;
  if (!fnd::fs::createDirectories(folder)) return std::nullopt;
  // The new file has zero bytes, so a first read finds no archive in it and yields no item.
  if (!fnd::fs::writeAtomically(path, std::string_view())) return std::nullopt;
  return path;
}

std::shared_ptr<YRKAdvertiseItem> YRKLotteryContext::buyHallAdsImageData() {
  std::lock_guard lock(mutex_);
  if (!buyHallAds_) {
    // A null result is not remembered: while no item is held, each call tries the file again. The
    // cast also gives null when the archive's root is of another class.
    if (const auto path = getBuyHallAdsFilePath())
      buyHallAds_ = std::dynamic_pointer_cast<YRKAdvertiseItem>(fnd::unarchiveObjectWithFile(*path));
  }
  return buyHallAds_;
}

void YRKLotteryContext::setBuyHallAdsImageData(const std::shared_ptr<YRKAdvertiseItem>& item) {
  std::lock_guard lock(mutex_);
  // Memory changes before the file, so this run shows the new item even when the archive cannot be
  // written.
  buyHallAds_ = item;
  const auto path = getBuyHallAdsFilePath();
  if (!path || !item) return;
  if (!fnd::archiveRootObject(*item, *path))
    CMLOG(CMLogLevelWarn, "the buy hall's advertisement could not be written to %@", *path);
}

const std::vector<std::string>& YRKLotteryContext::scoreKeys() {
  // Position is the contract: entry i names the i-th odds of game122 and matches entry i of kScore
  // in the entity's source. Index 3, "2 : 1", goes with code 21, so both lists must change
  // together.
  static const std::vector<std::string> keys = {
      "胜其它", "1 : 0", "2 : 0", "2 : 1", "3 : 0", "3 : 1", "3 : 2", "4 : 0", "4 : 1", "4 : 2", "5 : 0",
      "5 : 1",  "5 : 2", "平其它", "0 : 0", "1 : 1", "2 : 2", "3 : 3", "负其它", "0 : 1", "0 : 2", "1 : 2",
      "0 : 3",  "1 : 3", "2 : 3", "0 : 4", "1 : 4", "2 : 4", "0 : 5", "1 : 5", "2 : 5"};
  return keys;
}

const std::vector<std::string>& YRKLotteryContext::totalGoalKeys() {
  // The index is the number of goals, and the last entry takes seven and more.
  static const std::vector<std::string> keys = {"0球", "1球", "2球", "3球", "4球", "5球", "6球", "7+球"};
  return keys;
}

const std::vector<std::string>& YRKLotteryContext::halfAndWholeKeys() {
  // Runs parallel to kHalfAndWhole: "1 - 3" at index 3 goes with code 13.
  static const std::vector<std::string> keys = {"3 - 3", "3 - 1", "3 - 0", "1 - 3", "1 - 1",
                                                "1 - 0", "0 - 3", "0 - 1", "0 - 0"};
  return keys;
}

void YRKLotteryContext::fillMatchFields(YRKLTSportsLotteryEntity& e, const YRKLTMMatchItem& item) {
  e.gameMatchId = item.gameMatchId;
  e.matchId = item.matchId;
  e.isHot = item.isHot;
  e.events = item.competitionName;
  e.eventsColor = YRKColorText::colorWithHexStr(item.color);
  // In "2025-03-01 19:35:00" the five characters from index 11 are "19:35"; a text without a time
  // part gives "".
  e.closeTime = LTSS::part(item.endTime, 11, 5);
  e.hostId = item.homeTeamId;
  e.hostTeam = item.homeTeamName;
  e.hostRanking = item.homeRank;
  e.guestId = item.awayTeamId;
  e.guestTeam = item.awayTeamName;
  e.guestRanking = item.awayRank;
  e.concedePoints = item.rqs;
}

std::shared_ptr<YRKLTSportsLotteryEntity> YRKLotteryContext::lotteryEntityWithMatchItem(
    const YRKLTMMatchItem& item, const YRKLTCathecticList& chosen) {
  auto e = std::make_shared<YRKLTSportsLotteryEntity>();
  fillMatchFields(*e, item);
  e->gameId = item.gameId;
  e->gameName = LTSS::part(item.endTime, 0, 10);
  e->matches = item.orderNumberName;
  e->gameVisible = item.gameVsible;
  // The record holds the caller's own items, not the odds items built below, and adding a non-null
  // one posts a change notification.
  for (const auto& option : chosen) e->cathectic->addCathecticItem(option);
  // Fills three odds fields of the entity through pointers, and leaves them untouched unless the
  // list has exactly three entries. Tags count up from firstTag, so the tie of play 121 gets 111;
  // firstTag must equal tagBaseOfPlay of the play, or the option's index comes out wrong.
  const auto three = [](const fnd::Value& list, int32_t type, int64_t firstTag,
                        std::shared_ptr<YRKLTSportsLotteryCathecticItem>* out[3]) {
    if (!list.isArray() || list.count() != 3) return;
    for (size_t i = 0; i < 3; ++i) {
      *out[i] = YRKLTSportsLotteryCathecticItem::cathecticItemWithOdds(LTSS::oddsOf(list[i]), type);
      (*out[i])->tag = firstTag + static_cast<int64_t>(i);
    }
  };
  std::shared_ptr<YRKLTSportsLotteryCathecticItem>* win[3] = {&e->victoryOdds, &e->tieOdds, &e->lossOdds};
  three(item.game128, 128, 100, win);
  std::shared_ptr<YRKLTSportsLotteryCathecticItem>* handicap[3] = {&e->concedeVictoryOdds, &e->concedeTieOdds,
                                                                   &e->concedeLossOdds};
  three(item.game121, 121, 110, handicap);
  e->scoreData = LTSS::keyed(item.game122, scoreKeys(), 122);
  e->totalGoalData = LTSS::keyed(item.game123, totalGoalKeys(), 123);
  e->halfAndWholeData = LTSS::keyed(item.game124, halfAndWholeKeys(), 124);
  return e;
}

std::optional<std::string> YRKLotteryContext::formatDate(const std::string& text, const std::string& srcFormat,
                                                         const std::string& destFormat) {
  // One fixed locale serves both reading and writing, so month and weekday names are English
  // whatever the device's language.
  const fnd::Locale locale("en_US");
  const auto date = fnd::DateFormatter::parse(text, srcFormat, locale);
  if (!date) return std::nullopt;
  return fnd::DateFormatter::format(*date, destFormat, locale);
}

bool YRKLotteryContext::CheckPhoneNumInput(const std::string& text) {
  // The length is tested first, so text[0] is not read from an empty text. Lengths are bytes, and
  // the loop refuses anything but ASCII digits.
  if (text.size() != 11 || text[0] != '1') return false;
  for (char c : text)
    if (c < '0' || c > '9') return false;
  return true;
}

// ---------------------------------------------------------------- data centre

YRKLTDataCenter& YRKLTDataCenter::sharedInstance() {
  static YRKLTDataCenter center;
  return center;
}

// ---------------------------------------------------------------- issue data

YRKLTUserDataSave& YRKLTUserDataSave::sharingUserDataSave() {
  static YRKLTUserDataSave store;
  return store;
}

std::string YRKLTUserDataSave::getConfigFile() { return CommonFileFunc::getDocumentFolderPath() + "/issuData.plist"; }

std::string YRKLTUserDataSave::legacyConfigFile() {
  return CommonFileFunc::getDocumentFolderPath() + "/YRKLTUserData.json";
}

YRKLTUserDataSave::YRKLTUserDataSave(std::string path) : givenPath_(std::move(path)) { load(); }

void YRKLTUserDataSave::load() {
  fnd::Value read = fnd::Value::dictionary();
  const std::string path = givenPath_.empty() ? getConfigFile() : givenPath_;
  // A damaged file still counts as existing, so loading leaves it in place and only a later save
  // replaces it.
  bool exists = fnd::fs::exists(path);
  if (exists) {
    const fnd::Value stored = fnd::plist::readFile(path);
    if (stored.isDictionary()) read = stored;
    else CMLOG(CMLogLevelWarn, "the issue data in %@ cannot be read; starting empty", path);
  } else if (givenPath_.empty()) {
    if (const auto text = fnd::fs::readText(legacyConfigFile())) {
      const fnd::Value stored = fnd::json::parse(*text);
      if (stored.isDictionary()) read = stored;
      else CMLOG(CMLogLevelWarn, "the older issue data in %@ cannot be read", legacyConfigFile());
    }
  }
  {
    // The reading is done before the lock is taken; path_ and data_ then change together, so no
    // other thread sees a new path with old data.
    std::lock_guard lock(mutex_);
    path_ = path;
    data_ = read;
  }
  // Must stay outside the locked block above, because saveConfigerData takes mutex_ itself.
  if (!exists) saveConfigerData();
}

// Changes not saved before this call are lost, since the dictionary is replaced by what the file
// holds.
void YRKLTUserDataSave::reload() { load(); }

void YRKLTUserDataSave::setAttribute(const std::string& key, const fnd::Value& value) {
  std::lock_guard lock(mutex_);
  data_.set(fnd::Value(key), value);
}

fnd::Value YRKLTUserDataSave::getAttribute(const std::string& key) const {
  std::lock_guard lock(mutex_);
  return data_[key];
}

fnd::Value YRKLTUserDataSave::removeAttribute(const std::string& key) {
  std::lock_guard lock(mutex_);
  data_.remove(fnd::Value(key));
  // The answer is the dictionary that remains, not the value removed.
  return data_;
}

void YRKLTUserDataSave::removeFile() {
  std::lock_guard lock(mutex_);
  data_ = fnd::Value::dictionary();
  fnd::fs::remove(path_);
}

bool YRKLTUserDataSave::saveConfigerData() {
  fnd::Value copy;
  std::string path;
  {
    std::lock_guard lock(mutex_);
    // A deep copy lets the slow write run without the lock, and a line set meanwhile cannot change
    // nested arrays halfway through it.
    copy = data_.deepCopy();
    path = path_;
  }
  fnd::fs::createDirectories(fnd::fs::parentPath(path));
  if (fnd::plist::writeFile(path, copy)) return true;
  CMLOG(CMLogLevelWarn, "the issue data could not be written to %@", path);
  return false;
}

// ---------------------------------------------------------------- game types

bool YRKLTUtil::isDigitalLotteryBig(int64_t t) { return (t >= 1 && t <= 7) || t == 204 || t == 205; }

bool YRKLTUtil::isSportsLotteryBig(int64_t t) {
  return (t >= 101 && t <= 104) || (t >= 111 && t <= 115) || (t >= 121 && t <= 124) || t == 127 || t == 128 ||
         (t >= 131 && t <= 135);
}

std::string YRKLTUtil::mappingViewClassForCommonTableCell(int64_t t) {
  // Types 101 to 104 pass isSportsLotteryBig but have no panel here, so they fall through to "".
  if ((t >= 121 && t <= 124) || t == 127 || t == 128) return "YRKLTSportsLotteryJCZQCellView";
  if (t >= 111 && t <= 115) return "YRKLTSportsLotteryBJDCCellView";
  if (t >= 131 && t <= 135) return "YRKLTSportsLotteryJCLQCellView";
  return {};
}

}  // namespace yrk
