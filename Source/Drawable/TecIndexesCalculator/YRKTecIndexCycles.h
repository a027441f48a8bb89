#pragma once
// The user's indicator parameters as the strategies read them when they are created: the user
// default "KeyForTecIndexCycles", a dictionary from indicator key ("MA", "MACD", "W&R", ...) to an
// array of decimal strings. Without that default the built-in lists below answer (the same lists
// the application context writes there on first use). The page that edits the lists bounds them;
// the store accepts anything, so every reader treats a value as untrusted text.
//
//   "MA", "VOLMA" 5 10 20 30   "MACD" 12 26 9   "KDJ" 9 3 3   "RSI" 6 12 24   "BIAS" 6 12 24
//   "CCI" 14                   "W&R" 14 28      "BOLL" 26 2    "DMA" 10 50 10

#include <string>
#include <string_view>
#include <vector>

#include "Foundation/Value.h"

namespace yrk::YRKTecIndexCycles {

inline constexpr const char* kUserDefaultsKey = "KeyForTecIndexCycles";

// The built-in dictionary.
fnd::Value defaultCycles();
// The list under `key`: the user default's when the default exists (an absent key or a value
// that is no array gives an empty list), else the built-in one.
std::vector<std::string> cyclesForKey(std::string_view key);
// A decimal text read as the platform's intValue: leading blanks, a sign and digits; 0 without
// digits; clamped to the int range.
int intValue(std::string_view text);
// Each text through intValue.
std::vector<int> intValues(const std::vector<std::string>& texts);
// The list under `key` as numbers when it has exactly `count` values, else `fallback`.
std::vector<int> cyclesForKey(std::string_view key, size_t count, std::vector<int> fallback);

}  // namespace yrk::YRKTecIndexCycles
