#pragma once
// MarketTimeInfo: one trading period of a market day, open and close as HHMM. The minute-line
// expansion (YRKMarketDataDecompression) reads up to eight of them from a packet's period block.

#include <cstdint>

namespace yrk {

class MarketTimeInfo {
 public:
  MarketTimeInfo() = default;
  MarketTimeInfo(int16_t openTime, int16_t endTime) : openTime_(openTime), endTime_(endTime) {}

  int16_t openTime() const { return openTime_; }
  void setOpenTime(int16_t v) { openTime_ = v; }
  int16_t endTime() const { return endTime_; }
  void setEndTime(int16_t v) { endTime_ = v; }

  bool operator==(const MarketTimeInfo&) const = default;

 private:
  int16_t openTime_ = 0;
  int16_t endTime_ = 0;
};

}  // namespace yrk
