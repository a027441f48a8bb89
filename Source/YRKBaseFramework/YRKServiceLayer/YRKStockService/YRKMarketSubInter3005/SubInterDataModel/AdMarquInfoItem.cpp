/*
 * Archives a marquee item made of a list, two whole numbers and a link value. The constructor and
 * initWithCoder both leave the list as an array.
 */
#include "AdMarquInfoItem.h"

namespace yrk {

AdMarquInfoItem::AdMarquInfoItem() : tradings_(fnd::Value::array()) {}

void AdMarquInfoItem::encodeWithCoder(fnd::KeyedArchiver& coder) const {
  coder.encode("tradings", tradings_);
  coder.encode("countid", fnd::Value(static_cast<long long>(countid_)));
  coder.encode("intervals", fnd::Value(static_cast<long long>(intervals_)));
  coder.encode("urlPage", urlPage_);
}

void AdMarquInfoItem::initWithCoder(const fnd::KeyedUnarchiver& coder) {
  // A missing list reads as the empty queue of a new item.
  const fnd::Value list = coder.decode("tradings");
  // The kind is tested, not mere presence, so a stored text or number under this key also gives an
  // empty list.
  tradings_ = list.isArray() ? list : fnd::Value::array();
  countid_ = coder.decodeInt("countid");
  intervals_ = coder.decodeInt("intervals");
  urlPage_ = coder.decode("urlPage");
}

}  // namespace yrk
