#pragma once
// YRKSquareApp: one square application: its URL scheme, store address, title and icon.
//
// Text fields are values: a text as the reply sent it, absent when the reply had none, and the
// value as sent when the reply carried another kind there (the page decides how to show it).
// Archived by keyed archiving under the field names.

#include "YRKStockModel.h"  // YRK_RECORD_PROPERTY

#include "Foundation/KeyedArchiver.h"
#include "Foundation/Value.h"

#include <cstdint>

namespace yrk {

class YRKSquareApp : public fnd::Object, public fnd::Coding {
  FND_CLASS(YRKSquareApp)
  YRK_RECORD_PROPERTY(fnd::Value, appSchema, setAppSchema)
  YRK_RECORD_PROPERTY(fnd::Value, appStorePath, setAppStorePath)
  YRK_RECORD_PROPERTY(fnd::Value, appTitle, setAppTitle)
  YRK_RECORD_PROPERTY(fnd::Value, appIconUrl, setAppIconUrl)

 public:
  void encodeWithCoder(fnd::KeyedArchiver& coder) const override;
  void initWithCoder(const fnd::KeyedUnarchiver& coder) override;
};

}  // namespace yrk
