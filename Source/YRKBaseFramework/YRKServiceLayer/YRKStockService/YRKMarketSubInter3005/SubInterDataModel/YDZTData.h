#pragma once
// YDZTData: one star-rated topical entry.
//
// Text fields are values: a text as the reply sent it, absent when the reply had none, and the
// value as sent when the reply carried another kind there (the page decides how to show it).
// Archived by keyed archiving under the field names.

#include "YRKStockModel.h"  // YRK_RECORD_PROPERTY

#include "Foundation/KeyedArchiver.h"
#include "Foundation/Value.h"

#include <cstdint>

namespace yrk {

class YDZTData : public fnd::Object, public fnd::Coding {
  FND_CLASS(YDZTData)
  YRK_RECORD_PROPERTY(fnd::Value, countid, setCountid)
  YRK_RECORD_PROPERTY(fnd::Value, imgURL, setImgURL)
  YRK_RECORD_PROPERTY(fnd::Value, time, setTime)
  YRK_RECORD_PROPERTY(fnd::Value, star, setStar)
  YRK_RECORD_PROPERTY(fnd::Value, title, setTitle)
  YRK_RECORD_PROPERTY(fnd::Value, topical, setTopical)
  YRK_RECORD_PROPERTY(fnd::Value, url, setUrl)

 public:
  void encodeWithCoder(fnd::KeyedArchiver& coder) const override;
  void initWithCoder(const fnd::KeyedUnarchiver& coder) override;
};

}  // namespace yrk
