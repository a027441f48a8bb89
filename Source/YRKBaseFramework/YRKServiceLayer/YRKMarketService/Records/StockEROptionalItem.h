#pragma once
// StockEROptionalItem: an ex-right event of reply 2966, read in field order.

#include <cstdint>

namespace yrk {

class StockEROptionalItem {
 public:
  // Date, yyyymmdd.
  int32_t date() const { return date_; }
  void setDate(int32_t v) { date_ = v; }
  // Bonus shares.
  int32_t give() const { return give_; }
  void setGive(int32_t v) { give_ = v; }
  // Rights issue shares.
  int32_t ration() const { return ration_; }
  void setRation(int32_t v) { ration_ = v; }
  // Rights issue price.
  int32_t rationPrice() const { return rationPrice_; }
  void setRationPrice(int32_t v) { rationPrice_ = v; }
  // Cash dividend.
  int32_t dividend() const { return dividend_; }
  void setDividend(int32_t v) { dividend_ = v; }

  bool operator==(const StockEROptionalItem&) const = default;

 private:
  int32_t date_ = 0;
  int32_t give_ = 0;
  int32_t ration_ = 0;
  int32_t rationPrice_ = 0;
  int32_t dividend_ = 0;
};

}  // namespace yrk
