#pragma once
// AdDataItem: one lottery advertisement image: its text, link and counting id.
//
// Text fields are values: a text as the reply sent it, absent when the reply had none, and the
// value as sent when the reply carried another kind there (the page decides how to show it).
// Archived by keyed archiving under the field names.

#include "YRKStockModel.h"  // YRK_RECORD_PROPERTY

#include "Foundation/KeyedArchiver.h"
#include "Foundation/Value.h"

#include <cstdint>

namespace yrk {

class AdDataItem : public fnd::Object, public fnd::Coding {
  FND_CLASS(AdDataItem)
  YRK_RECORD_PROPERTY(fnd::Value, adinfo, setAdinfo)
  YRK_RECORD_PROPERTY(fnd::Value, adlink, setAdlink)
  YRK_RECORD_PROPERTY(fnd::Value, countid, setCountid)

 public:
  void encodeWithCoder(fnd::KeyedArchiver& coder) const override;
  void initWithCoder(const fnd::KeyedUnarchiver& coder) override;
};

}  // namespace yrk
