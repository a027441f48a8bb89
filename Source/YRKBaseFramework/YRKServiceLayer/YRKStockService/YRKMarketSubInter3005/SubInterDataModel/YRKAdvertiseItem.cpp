/*
 * Saves and restores an advertisement, keeping its picture field a list from construction through
 * decoding.
 */
#include "YRKAdvertiseItem.h"

namespace yrk {

YRKAdvertiseItem::YRKAdvertiseItem() : imagesArray_(fnd::Value::array()) {}

void YRKAdvertiseItem::encodeWithCoder(fnd::KeyedArchiver& coder) const {
  coder.encode(kImagesKey, imagesArray_);
  coder.encode("platform", platform_);
  coder.encode("itemId", fnd::Value(itemId_));
  coder.encode("versionNum", versionNum_);
}

void YRKAdvertiseItem::initWithCoder(const fnd::KeyedUnarchiver& coder) {
  // The current key wins when both are present. Encoding writes the current key alone, so an old
  // record moves over once saved again.
  const fnd::Value images = coder.decode(coder.containsValue(kImagesKey) ? kImagesKey : kOldImagesKey);
  imagesArray_ = images.isArray() ? images : fnd::Value::array();
  platform_ = coder.decode("platform");
  itemId_ = static_cast<int32_t>(coder.decodeInt("itemId"));
  versionNum_ = coder.decode("versionNum");
}

}  // namespace yrk
