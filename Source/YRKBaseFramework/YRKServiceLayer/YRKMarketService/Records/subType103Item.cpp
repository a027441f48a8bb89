/*
 * Archives a usage entry under four string keys and restores it from the same four, so a key
 * changed in one method must change in the other.
 */
#include "subType103Item.h"

namespace yrk {

void subType103Item::encodeWithCoder(fnd::KeyedArchiver& coder) const {
  coder.encode("time", fnd::Value(time_));
  coder.encode("funcId", fnd::Value(static_cast<int32_t>(funcId_)));
  coder.encode("usetimes", fnd::Value(static_cast<int32_t>(usetimes_)));
  coder.encode("stkCode", fnd::Value(stkCode_));
}

void subType103Item::initWithCoder(const fnd::KeyedUnarchiver& coder) {
  time_ = static_cast<int32_t>(coder.decodeInt("time"));
  // Encoded as 32 bits from a 16-bit field, so this narrowing restores the value exactly.
  funcId_ = static_cast<int16_t>(coder.decodeInt("funcId"));
  usetimes_ = static_cast<int16_t>(coder.decodeInt("usetimes"));
  stkCode_ = coder.decodeString("stkCode");
}

}  // namespace yrk
