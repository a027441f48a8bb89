#pragma once
// MRDPackageData2990: one page of a plate (sector) list, the extended form of 2955 with a
// 32-bit field mask. resultData holds YRKStockPlateItem rows, or is absent when the page has no
// row; fieldProperty stays 0 and the mask is extendFieldProperty.
//
// Body: listType (16-bit), field mask (32-bit), total, row count N (16-bit); then N rows as
// YRKStockPlateItem::readPlateRow reads them (the board id for list types 105, 113 and 114; the
// groups of mask bits 0 to 21). Head fields missing at the end of the body read as 0;
// resultData keeps the whole rows the body holds (absent when not one row is whole).

#include "MRDPackageData2955.h"
#include "YRKStockPlateItem.h"

namespace yrk {

class MRDPackageData2990 : public MRDPackageData2955 {
  FND_CLASS(MRDPackageData2990)
 public:
  int32_t extendFieldProperty() const { return extendFieldProperty_; }

  // resultData's rows, typed (empty when resultData is absent).
  std::vector<std::shared_ptr<YRKStockPlateItem>> plates() const;

  uint32_t parseFromData(const fnd::Bytes& data, uint32_t headerLen) override;

 private:
  int32_t extendFieldProperty_ = 0;
};

}  // namespace yrk
