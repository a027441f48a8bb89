#pragma once
// JPZXDataItem: one selected-news entry of the home page (a MainNewsDataItem).
// Archived by keyed archiving under the field names.

#include "MainNewsDataItem.h"

#include "Foundation/KeyedArchiver.h"
#include "Foundation/Value.h"

#include <cstdint>

namespace yrk {

class JPZXDataItem : public MainNewsDataItem {
  FND_CLASS(JPZXDataItem)

 public:
  void encodeWithCoder(fnd::KeyedArchiver& coder) const override;
  void initWithCoder(const fnd::KeyedUnarchiver& coder) override;
};

}  // namespace yrk
