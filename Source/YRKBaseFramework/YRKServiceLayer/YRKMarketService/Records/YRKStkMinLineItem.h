#pragma once
// YRKStkMinLineItem: one minute of the time-share line (reply 2942, the local minute cache).

#include <cstdint>

namespace yrk {

class YRKStkMinLineItem {
 public:
  // Minute, HHMM.
  int32_t time() const { return time_; }
  void setTime(int32_t v) { time_ = v; }
  // Last price of the minute, scaled by the security's decimal count.
  int32_t price() const { return price_; }
  void setPrice(int32_t v) { price_ = v; }
  // Volume accumulated up to this minute.
  int32_t totalVol() const { return totalVol_; }
  void setTotalVol(int32_t v) { totalVol_ = v; }
  // Average price up to this minute, scaled.
  int32_t ave() const { return ave_; }
  void setAve(int32_t v) { ave_ = v; }
  // Open interest (futures); 0 when the reply does not carry it.
  int32_t holdVol() const { return holdVol_; }
  void setHoldVol(int32_t v) { holdVol_ = v; }

  // Equal exactly when all five fields are.
  bool isEqual(const YRKStkMinLineItem& other) const { return *this == other; }
  bool operator==(const YRKStkMinLineItem&) const = default;

 private:
  int32_t time_ = 0;
  int32_t price_ = 0;
  int32_t totalVol_ = 0;
  int32_t ave_ = 0;
  int32_t holdVol_ = 0;
};

}  // namespace yrk
