#pragma once
// NewStockData: one new-stock news entry.
//
// Text fields are values: a text as the reply sent it, absent when the reply had none, and the
// value as sent when the reply carried another kind there (the page decides how to show it).
// Archived by keyed archiving under the field names.

#include "YRKStockModel.h"  // YRK_RECORD_PROPERTY

#include "Foundation/KeyedArchiver.h"
#include "Foundation/Value.h"

#include <cstdint>

namespace yrk {

class NewStockData : public fnd::Object, public fnd::Coding {
  FND_CLASS(NewStockData)
  YRK_RECORD_PROPERTY(fnd::Value, gpmc, setGpmc)
  YRK_RECORD_PROPERTY(fnd::Value, ldate, setLdate)
  YRK_RECORD_PROPERTY(fnd::Value, oipsdate, setOipsdate)
  YRK_RECORD_PROPERTY(fnd::Value, keyurl, setKeyurl)

 public:
  void encodeWithCoder(fnd::KeyedArchiver& coder) const override;
  void initWithCoder(const fnd::KeyedUnarchiver& coder) override;
};

}  // namespace yrk
