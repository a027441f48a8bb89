#pragma once
// MinuteMenuItem: one entry of the minute-page menu.
//
// Text fields are values: a text as the reply sent it, absent when the reply had none, and the
// value as sent when the reply carried another kind there (the page decides how to show it).
// Archived by keyed archiving under the field names.

#include "YRKStockModel.h"  // YRK_RECORD_PROPERTY

#include "Foundation/KeyedArchiver.h"
#include "Foundation/Value.h"

#include <cstdint>

namespace yrk {

class MinuteMenuItem : public fnd::Object, public fnd::Coding {
  FND_CLASS(MinuteMenuItem)
  YRK_RECORD_PROPERTY(int32_t, menutype, setMenutype)
  YRK_RECORD_PROPERTY(int32_t, countid, setCountid)
  YRK_RECORD_PROPERTY(int32_t, menuflag, setMenuflag)
  YRK_RECORD_PROPERTY(fnd::Value, menuname, setMenuname)
  YRK_RECORD_PROPERTY(fnd::Value, linkurl, setLinkurl)
  YRK_RECORD_PROPERTY(fnd::Value, imgurl, setImgurl)

 public:
  void encodeWithCoder(fnd::KeyedArchiver& coder) const override;
  void initWithCoder(const fnd::KeyedUnarchiver& coder) override;
};

}  // namespace yrk
