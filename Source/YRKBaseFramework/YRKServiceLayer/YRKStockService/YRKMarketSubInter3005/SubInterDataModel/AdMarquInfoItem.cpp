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
  tradings_ = coder.decode("tradings");
  countid_ = coder.decodeInt("countid");
  intervals_ = coder.decodeInt("intervals");
  urlPage_ = coder.decode("urlPage");
}

}  // namespace yrk
