#pragma once
// YRKStockExrightItem: an ex-right factor (price multiplier and addend from a date on), built
// from the events by the ex-right calculation.

#include <cstdint>

namespace yrk {

class YRKStockExrightItem {
 public:
  // Date, yyyymmdd.
  int32_t date() const { return date_; }
  void setDate(int32_t v) { date_ = v; }
  // Price multiplier.
  int32_t multi() const { return multi_; }
  void setMulti(int32_t v) { multi_ = v; }
  // Price addend.
  int32_t plus() const { return plus_; }
  void setPlus(int32_t v) { plus_ = v; }

  bool operator==(const YRKStockExrightItem&) const = default;

 private:
  int32_t date_ = 0;
  int32_t multi_ = 0;
  int32_t plus_ = 0;
};

}  // namespace yrk
