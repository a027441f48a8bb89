#pragma once
// YRKTradeTimeItem: one trading session of a market, open and close as clock times
// (hour * 100 + minute; a close below the open runs past midnight).

#include <cstdint>

namespace yrk {

class YRKTradeTimeItem {
 public:
  YRKTradeTimeItem() = default;
  YRKTradeTimeItem(int16_t opentime, int16_t closetime) : opentime_(opentime), closetime_(closetime) {}

  int16_t opentime() const { return opentime_; }
  void setOpentime(int16_t v) { opentime_ = v; }
  int16_t closetime() const { return closetime_; }
  void setClosetime(int16_t v) { closetime_ = v; }

  // Minute points of the session, both ends counted.
  int32_t minuteCount() const;

  bool operator==(const YRKTradeTimeItem&) const = default;

 private:
  int16_t opentime_ = 0;
  int16_t closetime_ = 0;
};

}  // namespace yrk
