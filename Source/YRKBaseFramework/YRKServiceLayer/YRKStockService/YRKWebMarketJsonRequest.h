#pragma once
// YRKWebMarketJsonRequest: the request side of the JSON sub-interfaces 3004 and 3005. The body
// is the result tag 2 followed by UTF-8 JSON text: a list of items, each an object with exactly
// the members "header" and "data" in that order, written compactly (no spaces added by the
// framing; header and data as the JSON writer writes them).

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Foundation/Value.h"

namespace yrk {

class YRKWebMarketJsonRequest {
 public:
  YRKWebMarketJsonRequest() = delete;

  // "[{"header":H,"data":D},...]"; none when a header or data part cannot be written as JSON.
  static std::optional<std::string> makeJsonItemsText(const std::vector<std::pair<fnd::Value, fnd::Value>>& items);
  // The market request of the text: interface `interfaceNo` (3004 or 3005), result tag 2,
  // header attrs 0, parsing on, the caller's request tag.
  static fnd::Value makeRequest(int64_t interfaceNo, const std::string& jsonText, int64_t reqTag = 0);
};

}  // namespace yrk
