#pragma once
// AdMarquAdvSubItem: one marquee advertisement.
//
// Text fields are values: a text as the reply sent it, absent when the reply had none, and the
// value as sent when the reply carried another kind there (the page decides how to show it).
// Archived by keyed archiving under the field names.

#include "YRKStockModel.h"  // YRK_RECORD_PROPERTY

#include "Foundation/KeyedArchiver.h"
#include "Foundation/Value.h"

#include <cstdint>

namespace yrk {

class AdMarquAdvSubItem : public fnd::Object, public fnd::Coding {
  FND_CLASS(AdMarquAdvSubItem)
  YRK_RECORD_PROPERTY(fnd::Value, content, setContent)
  YRK_RECORD_PROPERTY(int64_t, countid, setCountid)
  YRK_RECORD_PROPERTY(int64_t, type, setType)
  YRK_RECORD_PROPERTY(fnd::Value, urlPage, setUrlPage)

 public:
  void encodeWithCoder(fnd::KeyedArchiver& coder) const override;
  void initWithCoder(const fnd::KeyedUnarchiver& coder) override;
};

}  // namespace yrk
