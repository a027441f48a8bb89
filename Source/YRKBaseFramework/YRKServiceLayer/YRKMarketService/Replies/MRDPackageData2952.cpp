/*
 * Resets the four fields, then reads a pool entry in wire order. The reader's state is not tested,
 * so a body ending after code still gives status and code.
 */
#include "MRDPackageData2952.h"

namespace yrk {

uint32_t MRDPackageData2952::parseFromData(const fnd::Bytes& data, uint32_t headerLen) {
  status_ = 0;
  code_.clear();
  poolId_ = 0;
  prompt_.clear();
  if (!hasHeader(data, headerLen)) return 0;
  int32_t pos = static_cast<int32_t>(headerLen);
  detail::MarketRowReader in(data, pos);
  const int32_t status = in.intNum();
  std::string code = in.text();
  const int16_t poolId = in.shortNum();
  std::string prompt = in.text();
  status_ = status;
  code_ = std::move(code);
  poolId_ = poolId;
  prompt_ = std::move(prompt);
  return 1;
}

}  // namespace yrk
