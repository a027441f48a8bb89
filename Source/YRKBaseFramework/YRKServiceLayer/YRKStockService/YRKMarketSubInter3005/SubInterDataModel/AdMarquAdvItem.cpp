#include "AdMarquAdvItem.h"

namespace yrk {

AdMarquAdvItem::AdMarquAdvItem() : advList_(fnd::Value::array()) {}

void AdMarquAdvItem::encodeWithCoder(fnd::KeyedArchiver& coder) const {
  coder.encode("advList", advList_);
  coder.encode("intervals", fnd::Value(static_cast<long long>(intervals_)));
}

void AdMarquAdvItem::initWithCoder(const fnd::KeyedUnarchiver& coder) {
  // A missing list reads as the empty list of a new group.
  const fnd::Value list = coder.decode("advList");
  advList_ = list.isArray() ? list : fnd::Value::array();
  intervals_ = coder.decodeInt("intervals");
}

}  // namespace yrk
