/*
 * Keeps two values in the standard user defaults: an array with the indicator order and a
 * dictionary of cycle lists by indicator key. Each write replaces the whole value and then
 * synchronizes, returning that call's result.
 */
#include "YRKAppContext+TecIndex.h"

#include "Foundation/UserDefaults.h"
#include "Foundation/Value.h"
#include "YRKTecIndexCycles.h"

namespace yrk::YRKAppContext_TecIndex {

namespace tec_index_context_detail {

fnd::Value stringArray(const std::vector<std::string>& texts) {
  fnd::Value array = fnd::Value::array();
  for (const auto& t : texts) array.append(fnd::Value(t));
  return array;
}

}  // namespace tec_index_context_detail

std::vector<std::string> defaultTecIndexArray() {
  return {"MA", "VOL", "MACD", "KDJ", "RSI", "BIAS", "CCI", "W&R", "BOLL", "DMA"};
}

std::vector<std::string> tecIndexArray() {
  auto& defaults = fnd::UserDefaults::standard();
  const fnd::Value stored = defaults.arrayForKey(kTecIndexArrayKey);
  // A missing value is replaced by the built-in order, so this read can write. A stored empty
  // array still counts as an order and gives an empty list.
  if (!stored.isArray()) {
    std::vector<std::string> names = defaultTecIndexArray();
    saveTecIndexArray(names);
    return names;
  }
  std::vector<std::string> names;
  for (size_t i = 0; i < stored.count(); ++i) {
    const fnd::Value v = stored.at(i);
    if (v.isString()) names.push_back(v.stringValue());
  }
  return names;
}

bool saveTecIndexArray(const std::vector<std::string>& names) {
  auto& defaults = fnd::UserDefaults::standard();
  defaults.setObject(tec_index_context_detail::stringArray(names), kTecIndexArrayKey);
  return defaults.synchronize();
}

bool setTecIndexCycles(const std::vector<std::string>& cycles, const std::string& key) {
  auto& defaults = fnd::UserDefaults::standard();
  const fnd::Value stored = defaults.dictionaryForKey(YRKTecIndexCycles::kUserDefaultsKey);
  // A copy: the stored dictionary is shared and must not change before it is written.
  fnd::Value all = stored.isDictionary() ? stored.copy() : YRKTecIndexCycles::defaultCycles();
  // With nothing stored, setting "MACD" writes the built-in lists of the other indicators too,
  // because the dictionary is saved whole.
  all.set(key, tec_index_context_detail::stringArray(cycles));
  defaults.setObject(all, YRKTecIndexCycles::kUserDefaultsKey);
  return defaults.synchronize();
}

}  // namespace yrk::YRKAppContext_TecIndex
