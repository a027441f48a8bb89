#pragma once
// YRKAdvertiseItem: one lottery advertisement: its images (AdDataItem), the platforms it is for
// and its version.
//
// Text fields are values: a text as the reply sent it, absent when the reply had none, and the
// value as sent when the reply carried another kind there (the page decides how to show it).
// Archived by keyed archiving under the field names, but for the pictures: "imageArray" (read
// from "imagesArray" too, the key archives written earlier carry). The item id is 32-bit.

#include "YRKStockModel.h"  // YRK_RECORD_PROPERTY

#include "Foundation/KeyedArchiver.h"
#include "Foundation/Value.h"

#include <cstdint>

namespace yrk {

class YRKAdvertiseItem : public fnd::Object, public fnd::Coding {
  FND_CLASS(YRKAdvertiseItem)
 public:
  static constexpr const char* kImagesKey = "imageArray";
  static constexpr const char* kOldImagesKey = "imagesArray";

  YRKAdvertiseItem();  // `imagesArray` starts as an empty list

  YRK_RECORD_PROPERTY(fnd::Value, imagesArray, setImagesArray)
  YRK_RECORD_PROPERTY(fnd::Value, platform, setPlatform)
  YRK_RECORD_PROPERTY(int32_t, itemId, setItemId)
  YRK_RECORD_PROPERTY(fnd::Value, versionNum, setVersionNum)

 public:
  void encodeWithCoder(fnd::KeyedArchiver& coder) const override;
  void initWithCoder(const fnd::KeyedUnarchiver& coder) override;
};

}  // namespace yrk
