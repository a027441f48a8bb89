#pragma once
// What lottery pages share beyond one screen:
//
// - YRKLotteryContext: the match entity the sports bet pages open from a match-list item, date
//   texts rewritten from one format into another (en_US; none when the text does not match),
//   the mobile number check ("1" and ten digits, nothing else).
// - YRKLTDataCenter: the joint-purchase hall's game filter (0: all) and the Quick3 bet view's
//   chip kind (1).
// - YRKLTUserDataSave: the digital bet pages' lines per game ("%d" of the game type) between
//   visits, kept in "issuData.plist" of Documents. saveConfigerData writes the whole dictionary
//   atomically (temp file, then rename), so the lines survive a restart and a crash mid-write
//   leaves the previous file; a damaged file reads as empty. Lines kept by earlier builds in
//   "YRKLTUserData.json" of Documents are read when there is no "issuData.plist" yet; the next
//   save writes them to "issuData.plist".
// - YRKLTUtil: the game-type predicates.
//
// Every class can be made on its own (tests); the shared instances live for the run. The
// issue-data store locks itself, so pages on any thread may use it.

#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "Foundation/Object.h"
#include "Foundation/Value.h"
#include "Graphics/Color.h"
#include "YRKLTMatchListEntities.h"
#include "YRKLTSportsLotteryEntity.h"

namespace yrk {

class YRKAdvertiseItem;

class YRKLotteryContext {
 public:
  static YRKLotteryContext& sharedYRKLotteryContext();
  static YRKLotteryContext& sharedInstance() { return sharedYRKLotteryContext(); }
  // `cachesFolder` empty: the application's caches folder.
  explicit YRKLotteryContext(std::string cachesFolder = {});

  // The buy hall's advertisement: read once from "BuyHallView/BuyHallAdvertise.plist" of the
  // caches folder (a keyed archive; missing or unreadable: none), written there on every set.
  std::shared_ptr<YRKAdvertiseItem> buyHallAdsImageData();
  void setBuyHallAdsImageData(const std::shared_ptr<YRKAdvertiseItem>& item);
  // The archive's path, its folder and an empty file made when missing; none when the folder
  // cannot be made.
  std::optional<std::string> getBuyHallAdsFilePath() const;

  // The keys of the correct-score, total-goal and half/full-time options, in wire order.
  static const std::vector<std::string>& scoreKeys();
  static const std::vector<std::string>& totalGoalKeys();
  static const std::vector<std::string>& halfAndWholeKeys();

  // A new match entity from a match-list item, the options already chosen added to its record.
  static std::shared_ptr<YRKLTSportsLotteryEntity> lotteryEntityWithMatchItem(
      const YRKLTMMatchItem& item, const YRKLTCathecticList& cathecticArray = {});
  // The match fields every list's entity takes from its item as they stand: ids, hot mark,
  // competition and its colour, closing time (HH:mm of "mEndTime"), teams and their ranks, handicap.
  static void fillMatchFields(YRKLTSportsLotteryEntity& entity, const YRKLTMMatchItem& item);
  static std::optional<std::string> formatDate(const std::string& text, const std::string& srcFormat,
                                               const std::string& destFormat);
  static bool CheckPhoneNumInput(const std::string& text);

 private:
  std::string cachesFolder_;
  std::mutex mutex_;
  std::shared_ptr<YRKAdvertiseItem> buyHallAds_;
};

class YRKLTDataCenter {
 public:
  static YRKLTDataCenter& sharedInstance();
  YRKLTDataCenter() = default;

  int32_t gameIdInBuy() const { return gameIdInBuy_; }
  void setGameIdInBuy(int32_t id) { gameIdInBuy_ = id; }
  int32_t quick3CounterNumberType() const { return quick3CounterNumberType_; }
  void setQuick3CounterNumberType(int32_t t) { quick3CounterNumberType_ = t; }

 private:
  int32_t gameIdInBuy_ = 0;
  int32_t quick3CounterNumberType_ = 1;
};

class YRKLTUserDataSave {
 public:
  static YRKLTUserDataSave& sharingUserDataSave();
  // Reads the file at `path` (empty: "issuData.plist" in Documents); none there: empty, and
  // the empty dictionary is written.
  explicit YRKLTUserDataSave(std::string path = {});

  static std::string getConfigFile();
  void setAttribute(const std::string& key, const fnd::Value& value);
  fnd::Value getAttribute(const std::string& key) const;
  fnd::Value removeAttribute(const std::string& key);
  void removeFile();
  // Writes the dictionary; false (and the file as it was) when it cannot be written.
  bool saveConfigerData();
  // Drops what is in memory and reads the file again, as a restart does (a store made on the
  // Documents file looks for it again, so a new sandbox is followed).
  void reload();
  // The older builds' file of the same lines, read when the store's own file is missing.
  static std::string legacyConfigFile();

 private:
  void load();

  std::string givenPath_;
  std::string path_;
  mutable std::mutex mutex_;
  fnd::Value data_ = fnd::Value::dictionary();
};

namespace YRKLTUtil {
bool isDigitalLotteryBig(int64_t gameType);
bool isSportsLotteryBig(int64_t gameType);
// The panel class of the common lottery cell for a sports game; "" for any other.
std::string mappingViewClassForCommonTableCell(int64_t gameType);
}  // namespace YRKLTUtil

}  // namespace yrk
