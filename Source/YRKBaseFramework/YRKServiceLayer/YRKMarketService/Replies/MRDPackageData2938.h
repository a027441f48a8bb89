#pragma once
// MRDPackageData2938: one page of the product (futures and commodity) quote list of a class.
// resultData holds ProductListItem rows (an empty list when the page has none).
//
// Body: total (16-bit, read unsigned), row count N (16-bit unsigned), then N rows as
// ProductListItem::readProductRow reads them. Whether each row carries its order-book levels
// (a 16-bit count and that many price/volume pairs) is not in the reply: it is the "isBoHai"
// value of the request parameters (the record's "ReqParam", set by the product list builder).
//
// Head fields missing at the end of the body read as 0; resultData keeps the whole rows the
// body holds, and no partly read row is kept.

#include "MRDNormalDataResult1.h"
#include "ProductListItem.h"

#include <memory>
#include <vector>

namespace yrk {

class MRDPackageData2938 : public MRDNormalDataResult1 {
  FND_CLASS(MRDPackageData2938)

  YRK_RECORD_PROPERTY(int16_t, total, setTotal)

 public:
  // resultData's rows, typed.
  std::vector<std::shared_ptr<ProductListItem>> rows() const;
  // True when the request parameters ask for the order-book levels of every row.
  bool wantsLevels() const;

  uint32_t parseFromData(const fnd::Bytes& data, uint32_t headerLen) override;
};

}  // namespace yrk
