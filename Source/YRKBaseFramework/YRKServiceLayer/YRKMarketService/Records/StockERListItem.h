#pragma once
// StockERListItem: an ex-right factor of reply 2958, read in field order.

#include <cstdint>

namespace yrk {

class StockERListItem {
 public:
  // Date, yyyymmdd.
  int32_t date() const { return date_; }
  void setDate(int32_t v) { date_ = v; }
  // Price multiplier.
  int32_t mutiplier() const { return mutiplier_; }
  void setMutiplier(int32_t v) { mutiplier_ = v; }
  // Price addend.
  int32_t addnumber() const { return addnumber_; }
  void setAddnumber(int32_t v) { addnumber_ = v; }

  bool operator==(const StockERListItem&) const = default;

 private:
  int32_t date_ = 0;
  int32_t mutiplier_ = 0;
  int32_t addnumber_ = 0;
};

}  // namespace yrk
