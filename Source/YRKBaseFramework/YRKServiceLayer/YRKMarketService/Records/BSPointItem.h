#pragma once
// BSPointItem: one day's BS-point signal (reply 2933). Prices are scaled.

#include <cstdint>

namespace yrk {

class BSPointItem {
 public:
  // Signal bits: bit 0 the long-term state is "buy" (B point or holding), bit 1 the short-term
  // trend is up, bit 2 a B or S point occurred that day.
  int8_t tag() const { return tag_; }
  void setTag(int8_t v) { tag_ = v; }
  // Closing price below which an S point occurs.
  int32_t udd() const { return udd_; }
  void setUdd(int32_t v) { udd_ = v; }
  // Closing price above which a B point occurs.
  int32_t upp() const { return upp_; }
  void setUpp(int32_t v) { upp_ = v; }
  // Closing price below which there is a short-term sell opportunity.
  int32_t ls() const { return ls_; }
  void setLs(int32_t v) { ls_ = v; }
  // Closing price above which there is a short-term buy opportunity.
  int32_t hs() const { return hs_; }
  void setHs(int32_t v) { hs_ = v; }
  // Energy level in hundredths.
  int16_t d3() const { return d3_; }
  void setD3(int16_t v) { d3_ = v; }

  bool operator==(const BSPointItem&) const = default;

 private:
  int8_t tag_ = 0;
  int32_t udd_ = 0;
  int32_t upp_ = 0;
  int32_t ls_ = 0;
  int32_t hs_ = 0;
  int16_t d3_ = 0;
};

}  // namespace yrk
