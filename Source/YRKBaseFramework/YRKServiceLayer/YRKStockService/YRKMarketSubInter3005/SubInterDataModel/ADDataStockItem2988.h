#pragma once
// ADDataStockItem2988: one stock of a stock-list slot and the page it opens.
//
// Text fields are values: a text as the reply sent it, absent when the reply had none, and the
// value as sent when the reply carried another kind there (the page decides how to show it).
// Archived by keyed archiving under the field names.

#include "YRKStockModel.h"  // YRK_RECORD_PROPERTY

#include "Foundation/KeyedArchiver.h"
#include "Foundation/Value.h"

#include <cstdint>

namespace yrk {

class ADDataStockItem2988 : public fnd::Object, public fnd::Coding {
  FND_CLASS(ADDataStockItem2988)
  YRK_RECORD_PROPERTY(fnd::Value, stock, setStock)
  YRK_RECORD_PROPERTY(fnd::Value, stocksGoto, setStocksGoto)

 public:
  void encodeWithCoder(fnd::KeyedArchiver& coder) const override;
  void initWithCoder(const fnd::KeyedUnarchiver& coder) override;
};

}  // namespace yrk
