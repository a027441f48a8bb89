#pragma once
// NewsCollectionItem: one news entry the user collected.
//
// Text fields are values: a text as the reply sent it, absent when the reply had none, and the
// value as sent when the reply carried another kind there (the page decides how to show it).
// Archived by keyed archiving under the field names.

#include "YRKStockModel.h"  // YRK_RECORD_PROPERTY

#include "Foundation/KeyedArchiver.h"
#include "Foundation/Value.h"

#include <cstdint>

namespace yrk {

class NewsCollectionItem : public fnd::Object, public fnd::Coding {
  FND_CLASS(NewsCollectionItem)
  YRK_RECORD_PROPERTY(fnd::Value, title, setTitle)
  YRK_RECORD_PROPERTY(fnd::Value, clickurl, setClickurl)
  YRK_RECORD_PROPERTY(fnd::Value, storetime, setStoretime)

 public:
  void encodeWithCoder(fnd::KeyedArchiver& coder) const override;
  void initWithCoder(const fnd::KeyedUnarchiver& coder) override;
};

}  // namespace yrk
