/*
 * Turns a board's range or last price into display text through YRKMarketCommonUtil, scaled by the
 * decimal count.
 */
#include "YRKStockBoardInf.h"

#include "YRKMarketCommonUtil.h"

namespace yrk {

std::string YRKStockBoardInf::FormatValue(int32_t kind) const {
  // 10^9 is the largest power of ten an int32_t holds, so this bound also limits the radix loop
  // below.
  if (decimal_ < 0 || decimal_ > 9) return "--";
  switch (kind) {
    case 1: {
      int32_t radix = 1;
      for (int32_t i = 0; i < decimal_; ++i) radix *= 10;
      return YRKMarketCommonUtil::FormatDivisionRateRadixUnit(range_, radix, true);
    }
    case 4:
      return YRKMarketCommonUtil::FormatPriceDigDisplayDig(static_cast<float>(lastPrice_), decimal_, decimal_);
    default:
      return "--";
  }
}

}  // namespace yrk
