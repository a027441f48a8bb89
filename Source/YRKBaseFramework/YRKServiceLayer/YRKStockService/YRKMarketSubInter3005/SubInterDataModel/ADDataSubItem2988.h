#pragma once
// ADDataSubItem2988: one advertisement of a slot: its text, colour, call target and images.
//
// Text fields are values: a text as the reply sent it, absent when the reply had none, and the
// value as sent when the reply carried another kind there (the page decides how to show it).
// Archived by keyed archiving under the field names.

#include "YRKStockModel.h"  // YRK_RECORD_PROPERTY

#include "Foundation/KeyedArchiver.h"
#include "Foundation/Value.h"

#include <cstdint>

namespace yrk {

class ADDataSubItem2988 : public fnd::Object, public fnd::Coding {
  FND_CLASS(ADDataSubItem2988)
  YRK_RECORD_PROPERTY(fnd::Value, countid, setCountid)
  YRK_RECORD_PROPERTY(fnd::Value, text, setText)
  YRK_RECORD_PROPERTY(fnd::Value, colour, setColour)
  YRK_RECORD_PROPERTY(fnd::Value, calltype, setCalltype)
  YRK_RECORD_PROPERTY(fnd::Value, apppackage, setApppackage)
  YRK_RECORD_PROPERTY(fnd::Value, callurl, setCallurl)
  YRK_RECORD_PROPERTY(fnd::Value, img, setImg)
  YRK_RECORD_PROPERTY(fnd::Value, imgpx, setImgpx)

 public:
  void encodeWithCoder(fnd::KeyedArchiver& coder) const override;
  void initWithCoder(const fnd::KeyedUnarchiver& coder) override;
};

}  // namespace yrk
