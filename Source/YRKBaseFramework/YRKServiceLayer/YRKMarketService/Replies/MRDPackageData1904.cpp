/*
 * Clears both fields before the header check, so a refused packet leaves no earlier password
 * behind, then reads the result and the text.
 */
#include "MRDPackageData1904.h"

namespace yrk {

uint32_t MRDPackageData1904::parseFromData(const fnd::Bytes& data, uint32_t headerLen) {
  result_ = 0;
  password_.clear();
  if (!hasHeader(data, headerLen)) return 0;
  int32_t pos = static_cast<int32_t>(headerLen);
  detail::MarketRowReader in(data, pos);
  const int8_t result = in.byteNum();
  std::string text = in.text();
  result_ = result;
  password_ = std::move(text);
  return 1;
}

}  // namespace yrk
