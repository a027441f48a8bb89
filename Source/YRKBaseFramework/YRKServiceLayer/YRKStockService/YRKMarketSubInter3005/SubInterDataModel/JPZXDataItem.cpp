/*
 * Passes archiving straight to MainNewsDataItem, since this type adds no fields of its own.
 */
#include "JPZXDataItem.h"

namespace yrk {

void JPZXDataItem::encodeWithCoder(fnd::KeyedArchiver& coder) const {
  MainNewsDataItem::encodeWithCoder(coder);
}

void JPZXDataItem::initWithCoder(const fnd::KeyedUnarchiver& coder) {
  MainNewsDataItem::initWithCoder(coder);
}

}  // namespace yrk
