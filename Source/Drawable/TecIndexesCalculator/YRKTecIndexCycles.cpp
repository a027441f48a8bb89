/*
 * Supplies the indicator periods, from the user defaults or a built-in table, and turns their
 * texts into ints. Lists travel as strings up to intValue, and callers compare the list's length
 * with what they expect before they index into it.
 */
#include "YRKTecIndexCycles.h"

#include <climits>

#include "Foundation/UserDefaults.h"

namespace yrk::YRKTecIndexCycles {

fnd::Value defaultCycles() {
  const auto list = [](std::initializer_list<const char*> values) {
    fnd::Value array = fnd::Value::array();
    for (const char* v : values) array.append(fnd::Value(v));
    return array;
  };
  fnd::Value cycles = fnd::Value::dictionary();
  cycles.set("BIAS", list({"6", "12", "24"}));
  cycles.set("BOLL", list({"26", "2"}));
  cycles.set("CCI", list({"14"}));
  cycles.set("DMA", list({"10", "50", "10"}));
  cycles.set("KDJ", list({"9", "3", "3"}));
  cycles.set("MACD", list({"12", "26", "9"}));
  cycles.set("RSI", list({"6", "12", "24"}));
  cycles.set("W&R", list({"14", "28"}));
  cycles.set("MA", list({"5", "10", "20", "30"}));
  cycles.set("VOLMA", list({"5", "10", "20", "30"}));
  return cycles;
}

std::vector<std::string> cyclesForKey(std::string_view key) {
  fnd::Value stored = fnd::UserDefaults::standard().dictionaryForKey(kUserDefaultsKey);
  // The choice is made for the whole dictionary, with no merging per key: a stored dictionary that
  // lacks "CCI" gives an empty list, not {"14"}.
  const fnd::Value cycles = stored.isDictionary() ? stored : defaultCycles();
  const fnd::Value list = cycles[key];
  std::vector<std::string> texts;
  if (!list.isArray()) return texts;
  for (size_t i = 0; i < list.count(); ++i) {
    const fnd::Value v = list.at(i);
    // An element of another type becomes an empty text instead of being dropped, so the later
    // values keep their positions and the length check still counts it.
    texts.push_back(v.isString() || v.isNumber() ? v.stringValue() : std::string());
  }
  return texts;
}

int intValue(std::string_view text) {
  size_t i = 0;
  while (i < text.size() && (text[i] == ' ' || text[i] == '\t' || text[i] == '\n' || text[i] == '\r')) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  long long value = 0;
  for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
    value = value * 10 + (text[i] - '0');
    // Checked after each digit, so value stays far below the long long limit however long the text
    // is. "-2147483648" leaves here with INT_MIN, which is its exact value; "12x" ends the loop at
    // x and gives 12.
    if (value > INT_MAX) return negative ? INT_MIN : INT_MAX;
  }
  return int(negative ? -value : value);
}

std::vector<int> intValues(const std::vector<std::string>& texts) {
  std::vector<int> values;
  values.reserve(texts.size());
  for (const auto& t : texts) values.push_back(intValue(t));
  return values;
}

std::vector<int> cyclesForKey(std::string_view key, size_t count, std::vector<int> fallback) {
  const auto texts = cyclesForKey(key);
  // The fallback is returned as passed in, without a check of its own length against count.
  if (texts.size() != count) return fallback;
  return intValues(texts);
}

}  // namespace yrk::YRKTecIndexCycles
