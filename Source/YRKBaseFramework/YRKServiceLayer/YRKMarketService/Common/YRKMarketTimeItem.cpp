/*
 * Counts a trading day's minute points by adding up its sessions, whose times are HHMM integers.
 */
#include "YRKMarketTimeItem.h"

#include <utility>

namespace yrk {

int32_t YRKTradeTimeItem::minuteCount() const {
  int32_t open = opentime_;
  int32_t close = closetime_;
  if (close < open) close += 2400;  // the session runs past midnight
  // Counts both ends: 2100 to 230 becomes 2100 to 2630, 5 * 60 + 30 + 1 = 331.
  return (close / 100 - open / 100) * 60 + close % 100 - open % 100 + 1;
}

YRKMarketTimeItem::YRKMarketTimeItem(std::string code, std::vector<YRKTradeTimeItem> times)
    : code_(std::move(code)), times_(std::move(times)) {
  for (const auto& session : times_) minCount_ += session.minuteCount();
}

}  // namespace yrk
