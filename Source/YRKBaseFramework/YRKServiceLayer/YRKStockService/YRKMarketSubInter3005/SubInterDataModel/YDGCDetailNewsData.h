#pragma once
// YDGCDetailNewsData: one market-view news entry of the home page: a news entry with its kind,
// author and counters.
//
// Text fields are values: a text as the reply sent it, absent when the reply had none, and the
// value as sent when the reply carried another kind there (the page decides how to show it).
// Archived by keyed archiving under the field names.

#include "DetailNewsDataItem.h"

#include "Foundation/KeyedArchiver.h"
#include "Foundation/Value.h"

#include <cstdint>

namespace yrk {

class YDGCDetailNewsData : public DetailNewsDataItem {
  FND_CLASS(YDGCDetailNewsData)
  YRK_RECORD_PROPERTY(fnd::Value, type, setType)
  YRK_RECORD_PROPERTY(fnd::Value, user, setUser)
  YRK_RECORD_PROPERTY(fnd::Value, browsec, setBrowsec)
  YRK_RECORD_PROPERTY(fnd::Value, recoverc, setRecoverc)

 public:
  void encodeWithCoder(fnd::KeyedArchiver& coder) const override;
  void initWithCoder(const fnd::KeyedUnarchiver& coder) override;
};

}  // namespace yrk
