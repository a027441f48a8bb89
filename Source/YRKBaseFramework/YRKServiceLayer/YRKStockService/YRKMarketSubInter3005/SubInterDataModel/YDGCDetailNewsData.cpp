/*
 * Hands archiving in both directions to DetailNewsDataItem, whose keys thus decide the archive
 * layout.
 */
#include "YDGCDetailNewsData.h"

namespace yrk {

void YDGCDetailNewsData::encodeWithCoder(fnd::KeyedArchiver& coder) const {
  DetailNewsDataItem::encodeWithCoder(coder);
}

void YDGCDetailNewsData::initWithCoder(const fnd::KeyedUnarchiver& coder) {
  DetailNewsDataItem::initWithCoder(coder);
}

}  // namespace yrk
