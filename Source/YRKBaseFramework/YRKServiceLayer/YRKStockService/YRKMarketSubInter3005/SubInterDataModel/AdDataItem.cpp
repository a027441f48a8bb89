/*
 * Archives an advertisement image's three fields as untyped values, so whatever kind a field held
 * is handed to the archive unconverted.
 */
#include "AdDataItem.h"

namespace yrk {

void AdDataItem::encodeWithCoder(fnd::KeyedArchiver& coder) const {
  coder.encode("adinfo", adinfo_);
  coder.encode("adlink", adlink_);
  coder.encode("countid", countid_);
}

void AdDataItem::initWithCoder(const fnd::KeyedUnarchiver& coder) {
  adinfo_ = coder.decode("adinfo");
  adlink_ = coder.decode("adlink");
  countid_ = coder.decode("countid");
}

}  // namespace yrk
