#pragma once
// NewsMenuEntity: one entry of a news menu.
//
// Text fields are values: a text as the reply sent it, absent when the reply had none, and the
// value as sent when the reply carried another kind there (the page decides how to show it).
// Archived by keyed archiving under the field names.

#include "YRKStockModel.h"  // YRK_RECORD_PROPERTY

#include "Foundation/KeyedArchiver.h"
#include "Foundation/Value.h"

#include <cstdint>

namespace yrk {

class NewsMenuEntity : public fnd::Object, public fnd::Coding {
  FND_CLASS(NewsMenuEntity)
  YRK_RECORD_PROPERTY(int64_t, Id, setId)
  YRK_RECORD_PROPERTY(int64_t, countId, setCountId)
  YRK_RECORD_PROPERTY(fnd::Value, linkurl, setLinkurl)
  YRK_RECORD_PROPERTY(int64_t, menuflag, setMenuflag)
  YRK_RECORD_PROPERTY(fnd::Value, navigationname, setNavigationname)
  YRK_RECORD_PROPERTY(int64_t, navigationtype, setNavigationtype)

 public:
  void encodeWithCoder(fnd::KeyedArchiver& coder) const override;
  void initWithCoder(const fnd::KeyedUnarchiver& coder) override;
};

}  // namespace yrk
