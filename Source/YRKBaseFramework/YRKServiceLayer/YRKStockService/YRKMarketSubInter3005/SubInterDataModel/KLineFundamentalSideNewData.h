#pragma once
// KLineFundamentalSideNewData: one side-news entry of the stock page (fundamental or data side).
// `title` may hold a value of any kind; `attrStr` is the page's styled title, none until the
// page makes it.
//
// Text fields are values: a text as the reply sent it, absent when the reply had none, and the
// value as sent when the reply carried another kind there (the page decides how to show it).
// Archived by keyed archiving under the field names.

#include "YRKStockModel.h"  // YRK_RECORD_PROPERTY

#include "Foundation/KeyedArchiver.h"
#include "Foundation/Value.h"

#include <cstdint>

namespace yrk {

class KLineFundamentalSideNewData : public fnd::Object, public fnd::Coding {
  FND_CLASS(KLineFundamentalSideNewData)
  YRK_RECORD_PROPERTY(fnd::Value, title, setTitle)
  YRK_RECORD_PROPERTY(fnd::Value, strNewDate, setStrNewDate)
  YRK_RECORD_PROPERTY(fnd::Value, url, setUrl)
  YRK_RECORD_PROPERTY(fnd::Value, type, setType)
  YRK_RECORD_PROPERTY(fnd::Value, keyName, setKeyName)
  YRK_RECORD_PROPERTY(fnd::Value, newsID, setNewsID)
  YRK_RECORD_PROPERTY(fnd::Value, attrStr, setAttrStr)

 public:
  void encodeWithCoder(fnd::KeyedArchiver& coder) const override;
  void initWithCoder(const fnd::KeyedUnarchiver& coder) override;
};

}  // namespace yrk
