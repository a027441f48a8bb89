/*
 * Zeroes the result before the header check, so a refused packet never shows the value of an
 * earlier parse.
 */
#include "MRDPackageData2953.h"

namespace yrk {

uint32_t MRDPackageData2953::parseFromData(const fnd::Bytes& data, uint32_t headerLen) {
  result_ = 0;
  if (!hasHeader(data, headerLen)) return 0;
  int32_t pos = static_cast<int32_t>(headerLen);
  detail::MarketRowReader in(data, pos);
  const int8_t result = in.byteNum();
  result_ = result;
  return 1;
}

}  // namespace yrk
