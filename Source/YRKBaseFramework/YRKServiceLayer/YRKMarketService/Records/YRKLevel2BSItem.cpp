#include "YRKLevel2BSItem.h"

#include "CommonFormatFunc.h"

#include <cstdio>

namespace yrk {

namespace {

// A scaled price as display text: "--" for 0, else price / 10^dig with dig decimals. The price
// passes through single precision as the market formatting does everywhere.
std::string formatPrice(int32_t price, int32_t dig) {
  const float value = static_cast<float>(price);
  if (value == 0.0f) return "--";
  int64_t divisor = 1;
  for (int32_t i = 0; i < dig && i < 18; ++i) divisor *= 10;
  const int decimals = dig < 0 ? 0 : (dig > 18 ? 18 : dig);
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.*f", decimals, static_cast<double>(value / static_cast<float>(divisor)));
  return buf;
}

}  // namespace

void YRKLevel2BSItem::parseTag() {
  const auto bits = static_cast<uint8_t>(tag());
  p1_ = (bits & 0x01) != 0;
  s1_ = (bits & 0x02) != 0;
  bs_ = (bits & 0x04) != 0;
}

std::string YRKLevel2BSItem::getBSString(int32_t dig, const std::string& dateStr) const {
  const char* state = bs_ ? (p1_ ? "B点" : "S点") : (p1_ ? "持股" : "持币");
  const std::string longTerm =
      p1_ ? "明收 < " + formatPrice(udd(), dig) + " , 出现S点" : "明收 > " + formatPrice(upp(), dig) + ", 出现B点";
  const char* trend = s1_ ? "向上" : "向下";
  const std::string shortTerm =
      s1_ ? "明收 < " + formatPrice(ls(), dig) + ", 卖出机会" : "明收 > " + formatPrice(hs(), dig) + ", 买入机会";
  const std::string energy = "能量级别: " + CommonFormatFunc::FormatDStr(static_cast<float>(d3()) / 100.0f, 5, 2) + " 级";
  return "日 期: " + dateStr + " \nBS点: " + state + ", " + longTerm + " \n短 线: " + trend + ", " + shortTerm + " \n" +
         energy;
}

}  // namespace yrk
