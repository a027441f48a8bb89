#include "AdMarquAdvItem.h"

namespace yrk {

AdMarquAdvItem::AdMarquAdvItem() : advList_(fnd::Value::array()) {}

void AdMarquAdvItem::encodeWithCoder(fnd::KeyedArchiver& coder) const {
  coder.encode("advList", advList_);
  coder.encode("intervals", fnd::Value(static_cast<long long>(intervals_)));
}

void AdMarquAdvItem::initWithCoder(const fnd::KeyedUnarchiver& coder) {
  advList_ = coder.decode("advList");
  intervals_ = coder.decodeInt("intervals");
}

}  // namespace yrk
