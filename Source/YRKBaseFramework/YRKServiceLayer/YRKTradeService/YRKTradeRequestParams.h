#pragma once
// What the builders of YRKTradeDataInterface share: a request of the common form from its
// parameters in the order of the function's table, int arguments as decimal text, and the names
// of the two reply classes most of them answer with.

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "YRKTradeDataInterface.h"

namespace yrk {
namespace yrk_trade_request_params {

using Entries = std::initializer_list<std::pair<const char*, std::string>>;
// Entries put together at run time (a common block repeated in the parameters, say).
using EntryList = std::vector<std::pair<std::string, std::string>>;

template <class Range>
fnd::Value params(const Range& entries) {
  fnd::Value p = fnd::Value::dictionary();
  for (const auto& [tag, value] : entries) p.set(fnd::Value(tag), fnd::Value(value));
  return p;
}

inline fnd::Value common(int function, Entries entries, const char* rspClass) {
  return YRKTradeDataInterface::makeCProtocolSendData(function, params(entries), rspClass);
}

inline fnd::Value common(int function, const EntryList& entries, const char* rspClass) {
  return YRKTradeDataInterface::makeCProtocolSendData(function, params(entries), rspClass);
}

inline std::string n(int value) { return std::to_string(value); }

inline constexpr const char* kList = "TRDPackageListData";
inline constexpr const char* kSimple = "TRDSimplyResult";

}  // namespace yrk_trade_request_params
}  // namespace yrk
