#pragma once
// AdMarquAdvItem: the marquee's advertisement group: its entries (AdMarquAdvSubItem) and the
// interval between them.
// Archived by keyed archiving under the field names.

#include "YRKStockModel.h"  // YRK_RECORD_PROPERTY

#include "Foundation/KeyedArchiver.h"
#include "Foundation/Value.h"

#include <cstdint>

namespace yrk {

class AdMarquAdvItem : public fnd::Object, public fnd::Coding {
  FND_CLASS(AdMarquAdvItem)
 public:
  AdMarquAdvItem();  // `advList` starts as an empty list

  YRK_RECORD_PROPERTY(fnd::Value, advList, setAdvList)
  YRK_RECORD_PROPERTY(int64_t, intervals, setIntervals)

 public:
  void encodeWithCoder(fnd::KeyedArchiver& coder) const override;
  void initWithCoder(const fnd::KeyedUnarchiver& coder) override;
};

}  // namespace yrk
