/*
 * Archives one marquee entry, mixing two untyped values with two whole numbers.
 */
#include "AdMarquAdvSubItem.h"

namespace yrk {

void AdMarquAdvSubItem::encodeWithCoder(fnd::KeyedArchiver& coder) const {
  coder.encode("content", content_);
  // Numbers are wrapped in a Value through long long, and initWithCoder reads them with decodeInt;
  // the two must stay paired.
  coder.encode("countid", fnd::Value(static_cast<long long>(countid_)));
  coder.encode("type", fnd::Value(static_cast<long long>(type_)));
  coder.encode("urlPage", urlPage_);
}

void AdMarquAdvSubItem::initWithCoder(const fnd::KeyedUnarchiver& coder) {
  content_ = coder.decode("content");
  countid_ = coder.decodeInt("countid");
  type_ = coder.decodeInt("type");
  urlPage_ = coder.decode("urlPage");
}

}  // namespace yrk
