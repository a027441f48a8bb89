#pragma once
// NewStockItem: one entry of the new-stock (IPO) list.
//
// Text fields are values: a text as the reply sent it, absent when the reply had none, and the
// value as sent when the reply carried another kind there (the page decides how to show it).
// Archived by keyed archiving under the field names.

#include "YRKStockModel.h"  // YRK_RECORD_PROPERTY

#include "Foundation/KeyedArchiver.h"
#include "Foundation/Value.h"

#include <cstdint>

namespace yrk {

class NewStockItem : public fnd::Object, public fnd::Coding {
  FND_CLASS(NewStockItem)
  YRK_RECORD_PROPERTY(float, price, setPrice)
  YRK_RECORD_PROPERTY(float, limit, setLimit)
  YRK_RECORD_PROPERTY(float, circulation, setCirculation)
  YRK_RECORD_PROPERTY(fnd::Value, code, setCode)
  YRK_RECORD_PROPERTY(fnd::Value, purchaseCode, setPurchaseCode)
  YRK_RECORD_PROPERTY(fnd::Value, name, setName)

 public:
  void encodeWithCoder(fnd::KeyedArchiver& coder) const override;
  void initWithCoder(const fnd::KeyedUnarchiver& coder) override;
};

}  // namespace yrk
