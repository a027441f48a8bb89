#pragma once
// WMDExpectedListItem: one row of the earnings forecast list.
//
// Text fields are values: a text as the reply sent it, absent when the reply had none, and the
// value as sent when the reply carried another kind there (the page decides how to show it).
// Archived by keyed archiving under the field names.

#include "YRKStockModel.h"  // YRK_RECORD_PROPERTY

#include "Foundation/KeyedArchiver.h"
#include "Foundation/Value.h"

#include <cstdint>

namespace yrk {

class WMDExpectedListItem : public fnd::Object, public fnd::Coding {
  FND_CLASS(WMDExpectedListItem)
  YRK_RECORD_PROPERTY(fnd::Value, stockcode, setStockcode)
  YRK_RECORD_PROPERTY(fnd::Value, stockname, setStockname)
  YRK_RECORD_PROPERTY(fnd::Value, mgsyprice, setMgsyprice)
  YRK_RECORD_PROPERTY(fnd::Value, stockbd, setStockbd)
  YRK_RECORD_PROPERTY(fnd::Value, mgsypricenext, setMgsypricenext)
  YRK_RECORD_PROPERTY(fnd::Value, stocknextbd, setStocknextbd)
  YRK_RECORD_PROPERTY(fnd::Value, forecastcount, setForecastcount)

 public:
  void encodeWithCoder(fnd::KeyedArchiver& coder) const override;
  void initWithCoder(const fnd::KeyedUnarchiver& coder) override;
};

}  // namespace yrk
