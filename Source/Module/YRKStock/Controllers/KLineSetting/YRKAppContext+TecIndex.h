#pragma once
// YRKAppContext(TecIndex): the two indicator preferences of the K-line chart the settings pages
// edit, kept in the user defaults.
//
//  - The indicator order ("KeyForTecAndMAIndexArray"): the names of the K-line page's indicator
//    menu in the user's order; when nothing is stored, the built-in order below, which is then
//    stored at once.
//  - The indicator cycles ("KeyForTecIndexCycles"): read through YRKTecIndexCycles (the
//    strategies' reader); setTecIndexCycles replaces one indicator's list, keeping the others
//    (the built-in lists when nothing was stored yet), and stores the whole dictionary. The list
//    is stored as given: the pages bound what they write, readers treat it as untrusted text.
//
// Neither write announces anything; the parameter page posts
// kYRKKLineSettingChangedNotification itself when the user leaves it after a change. Main thread.

#include <string>
#include <vector>

#include "Foundation/Object.h"

namespace yrk {

// Posted with a YRKTecIndexKey naming the changed indicator's cycle key as the object.
inline constexpr const char kYRKKLineSettingChangedNotification[] = "YRKKLineSettingChangedNotification";

// A cycle key as a notification object ("%@" prints the key itself).
class YRKTecIndexKey : public fnd::Object {
  FND_CLASS(YRKTecIndexKey)

 public:
  explicit YRKTecIndexKey(std::string key) : key_(std::move(key)) {}
  const std::string& key() const { return key_; }
  std::string description() const override { return key_; }

 private:
  std::string key_;
};

namespace YRKAppContext_TecIndex {

inline constexpr const char kTecIndexArrayKey[] = "KeyForTecAndMAIndexArray";

// "MA", "VOL", "MACD", "KDJ", "RSI", "BIAS", "CCI", "W&R", "BOLL", "DMA".
std::vector<std::string> defaultTecIndexArray();
// The stored order (non-text entries dropped), or the built-in one, then stored.
std::vector<std::string> tecIndexArray();
// Stores the order and writes the defaults file; false when the file could not be written.
bool saveTecIndexArray(const std::vector<std::string>& names);

// Replaces the list under `key` and stores the dictionary; false when the file could not be written.
bool setTecIndexCycles(const std::vector<std::string>& cycles, const std::string& key);

}  // namespace YRKAppContext_TecIndex
}  // namespace yrk
