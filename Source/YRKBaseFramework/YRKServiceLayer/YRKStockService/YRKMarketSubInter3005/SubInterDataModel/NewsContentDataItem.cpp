/*
 * Archives a news article as untyped values under keys that both methods must share.
 */
#include "NewsContentDataItem.h"

namespace yrk {

void NewsContentDataItem::encodeWithCoder(fnd::KeyedArchiver& coder) const {
  coder.encode("countId", countId_);
  // This key differs from the "newsOtime" of DetailNewsDataItem, so the two archives are not
  // interchangeable for this field.
  coder.encode("newsContentOtime", otime_);
  coder.encode("source", source_);
  coder.encode("content", content_);
  coder.encode("title", title_);
}

void NewsContentDataItem::initWithCoder(const fnd::KeyedUnarchiver& coder) {
  content_ = coder.decode("content");
  countId_ = coder.decode("countId");
  otime_ = coder.decode("newsContentOtime");
  source_ = coder.decode("source");
  title_ = coder.decode("title");
}

}  // namespace yrk
