#pragma once
// YRKNewExrightItem: an ex-right event of the local ex-right cache; ratios, prices and amounts
// in ten-thousandths.

#include <cstdint>

namespace yrk {

class YRKNewExrightItem {
 public:
  // Date, yyyymmdd.
  int32_t date() const { return date_; }
  void setDate(int32_t v) { date_ = v; }
  // Bonus shares per share.
  int32_t give() const { return give_; }
  void setGive(int32_t v) { give_ = v; }
  // Rights issue shares per share.
  int32_t pei() const { return pei_; }
  void setPei(int32_t v) { pei_ = v; }
  // Rights issue price.
  int32_t peiPrice() const { return peiPrice_; }
  void setPeiPrice(int32_t v) { peiPrice_ = v; }
  // Cash dividend per share.
  int32_t profit() const { return profit_; }
  void setProfit(int32_t v) { profit_ = v; }

  bool operator==(const YRKNewExrightItem&) const = default;

 private:
  int32_t date_ = 0;
  int32_t give_ = 0;
  int32_t pei_ = 0;
  int32_t peiPrice_ = 0;
  int32_t profit_ = 0;
};

}  // namespace yrk
