#include "YRKLevel2BSItem.h"

#include "CommonFormatFunc.h"
#include "YRKMarketCommonUtil.h"

namespace yrk {

void YRKLevel2BSItem::parseTag() {
  const auto bits = static_cast<uint8_t>(tag());
  p1_ = (bits & 0x01) != 0;
  s1_ = (bits & 0x02) != 0;
  bs_ = (bits & 0x04) != 0;
}

std::string YRKLevel2BSItem::getBSString(int32_t dig, const std::string& dateStr) const {
  // The thresholds read exactly as the market prints a price elsewhere.
  const auto price = [dig](int32_t value) { return YRKMarketCommonUtil::FormatPriceDig(value, dig); };
  const char* state = bs_ ? (p1_ ? "B点" : "S点") : (p1_ ? "持股" : "持币");
  const std::string longTerm = p1_ ? "明收 < " + price(udd()) + " , 出现S点" : "明收 > " + price(upp()) + ", 出现B点";
  const char* trend = s1_ ? "向上" : "向下";
  const std::string shortTerm = s1_ ? "明收 < " + price(ls()) + ", 卖出机会" : "明收 > " + price(hs()) + ", 买入机会";
  const std::string energy = "能量级别: " + CommonFormatFunc::FormatDStr(static_cast<float>(d3()) / 100.0f, 5, 2) + " 级";
  return "日 期: " + dateStr + " \nBS点: " + state + ", " + longTerm + " \n短 线: " + trend + ", " + shortTerm + " \n" +
         energy;
}

}  // namespace yrk
