/*
 * Archives a collected news entry as three untyped values, the store time included, which is not
 * converted to a number or date.
 */
#include "NewsCollectionItem.h"

namespace yrk {

void NewsCollectionItem::encodeWithCoder(fnd::KeyedArchiver& coder) const {
  coder.encode("title", title_);
  coder.encode("clickurl", clickurl_);
  coder.encode("storetime", storetime_);
}

void NewsCollectionItem::initWithCoder(const fnd::KeyedUnarchiver& coder) {
  title_ = coder.decode("title");
  clickurl_ = coder.decode("clickurl");
  storetime_ = coder.decode("storetime");
}

}  // namespace yrk
