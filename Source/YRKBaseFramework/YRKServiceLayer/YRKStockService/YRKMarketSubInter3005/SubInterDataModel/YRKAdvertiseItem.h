#pragma once
// YRKAdvertiseItem: one lottery advertisement: its images (AdDataItem), the platforms it is for
// and its version.
//
// Text fields are values: a text as the reply sent it, absent when the reply had none, and the
// value as sent when the reply carried another kind there (the page decides how to show it).
// Archived by keyed archiving under the field names.

#include "YRKStockModel.h"  // YRK_RECORD_PROPERTY

#include "Foundation/KeyedArchiver.h"
#include "Foundation/Value.h"

#include <cstdint>

namespace yrk {

class YRKAdvertiseItem : public fnd::Object, public fnd::Coding {
  FND_CLASS(YRKAdvertiseItem)
 public:
  YRKAdvertiseItem();  // `imagesArray` starts as an empty list

  YRK_RECORD_PROPERTY(fnd::Value, imagesArray, setImagesArray)
  YRK_RECORD_PROPERTY(fnd::Value, platform, setPlatform)
  YRK_RECORD_PROPERTY(int64_t, itemId, setItemId)
  YRK_RECORD_PROPERTY(fnd::Value, versionNum, setVersionNum)

 public:
  void encodeWithCoder(fnd::KeyedArchiver& coder) const override;
  void initWithCoder(const fnd::KeyedUnarchiver& coder) override;
};

}  // namespace yrk
