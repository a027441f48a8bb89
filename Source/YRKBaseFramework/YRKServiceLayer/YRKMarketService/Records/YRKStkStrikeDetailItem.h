#pragma once
// YRKStkStrikeDetailItem: one tick (a single trade) of the tick list (replies 2941 and 2971).

#include <cstdint>

namespace yrk {

class YRKStkStrikeDetailItem {
 public:
  // Trade time as the reply gives it (HHMMSS, or HHMM).
  int32_t time() const { return time_; }
  void setTime(int32_t v) { time_ = v; }
  // Trade price, scaled: the low 31 bits of the wire price word.
  int32_t dealPrice() const { return dealPrice_; }
  void setDealPrice(int32_t v) { dealPrice_ = v; }
  int32_t dealVol() const { return dealVol_; }
  void setDealVol(int32_t v) { dealVol_ = v; }
  // Open interest after the trade (futures).
  int32_t holdVol() const { return holdVol_; }
  void setHoldVol(int32_t v) { holdVol_ = v; }
  // Outer-disk (外盘) trade: bit 31 of the wire price word.
  bool isOuterPan() const { return isOuterPan_; }
  void setIsOuterPan(bool v) { isOuterPan_ = v; }
  // Change of open interest against the previous tick.
  int32_t incVol() const { return incVol_; }
  void setIncVol(int32_t v) { incVol_ = v; }
  // Deal kind the tick reply derives for futures from the open-interest change.
  int8_t dealType() const { return dealType_; }
  void setDealType(int8_t v) { dealType_ = v; }
  // Position of the tick in the day's tick sequence.
  int32_t pos() const { return pos_; }
  void setPos(int32_t v) { pos_ = v; }

  // Splits the wire price word: bit 31 is the outer-disk flag, bits 0 to 30 the price.
  void setPriceWord(uint32_t word) {
    isOuterPan_ = (word & 0x80000000u) != 0;
    dealPrice_ = static_cast<int32_t>(word & 0x7FFFFFFFu);
  }

  bool operator==(const YRKStkStrikeDetailItem&) const = default;

 private:
  int32_t time_ = 0;
  int32_t dealPrice_ = 0;
  int32_t dealVol_ = 0;
  int32_t holdVol_ = 0;
  bool isOuterPan_ = false;
  int32_t incVol_ = 0;
  int8_t dealType_ = 0;
  int32_t pos_ = 0;
};

}  // namespace yrk
