#pragma once
// MRDPackageData2955: one page of a quote list (a market, board or ranking sorted by a field,
// or the rows of an explicit code list). resultData holds YRKStockListItem rows, or is absent when
// the page has no row.
//
// Body: listType, fieldProperty (the 16-bit field mask of the rows), total (rows in the whole
// list), row count N (16-bit each); then N rows as YRKStockListItem::readQuoteListRow reads
// them (the board id only for list type 105; the optional groups of mask bits 0 to 15).
//
// Head fields missing at the end of the body read as 0; resultData keeps the whole rows the
// body holds (and is absent when not one row is whole), so no partly read row is kept.

#include "MRDNormalDataResult1.h"
#include "YRKStockListItem.h"

#include <memory>
#include <vector>

namespace yrk {

class MRDPackageData2955 : public MRDNormalDataResult1 {
  FND_CLASS(MRDPackageData2955)

  YRK_RECORD_PROPERTY(int16_t, listType, setListType)
  YRK_RECORD_PROPERTY(int16_t, fieldProperty, setFieldProperty)
  YRK_RECORD_PROPERTY(int16_t, total, setTotal)

 public:
  MRDPackageData2955() { resultData_ = fnd::Value(); }

  // resultData's rows, typed (empty when resultData is absent).
  std::vector<std::shared_ptr<YRKStockListItem>> rows() const;

  uint32_t parseFromData(const fnd::Bytes& data, uint32_t headerLen) override;

 protected:
  // Clears the head fields and the rows (the state before a parse).
  void reset();
};

}  // namespace yrk
