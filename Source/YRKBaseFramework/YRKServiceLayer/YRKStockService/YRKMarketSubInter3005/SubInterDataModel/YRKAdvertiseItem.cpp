#include "YRKAdvertiseItem.h"

namespace yrk {

YRKAdvertiseItem::YRKAdvertiseItem() : imagesArray_(fnd::Value::array()) {}

void YRKAdvertiseItem::encodeWithCoder(fnd::KeyedArchiver& coder) const {
  coder.encode("imagesArray", imagesArray_);
  coder.encode("platform", platform_);
  coder.encode("itemId", fnd::Value(static_cast<long long>(itemId_)));
  coder.encode("versionNum", versionNum_);
}

void YRKAdvertiseItem::initWithCoder(const fnd::KeyedUnarchiver& coder) {
  imagesArray_ = coder.decode("imagesArray");
  platform_ = coder.decode("platform");
  itemId_ = coder.decodeInt("itemId");
  versionNum_ = coder.decode("versionNum");
}

}  // namespace yrk
