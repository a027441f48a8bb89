#pragma once
// MRDPackageData2207: the list of index quotes. resultData holds YRKStockListItem rows.
//
// Body: count N (16-bit); N rows of name (text), decimal (8-bit), newprice, lastclose, amount
// (32-bit each); the rows carry no code. A count of 0 ends the parse and leaves resultData as
// it was (so does a body without its count); a negative count gives an empty list. resultData
// keeps the whole rows the body holds.

#include "MRDNormalDataResult1.h"
#include "YRKStockListItem.h"

#include <memory>
#include <vector>

namespace yrk {

class MRDPackageData2207 : public MRDNormalDataResult1 {
  FND_CLASS(MRDPackageData2207)
 public:
  // resultData's rows, typed.
  std::vector<std::shared_ptr<YRKStockListItem>> indexes() const;

  uint32_t parseFromData(const fnd::Bytes& data, uint32_t headerLen) override;
};

}  // namespace yrk
