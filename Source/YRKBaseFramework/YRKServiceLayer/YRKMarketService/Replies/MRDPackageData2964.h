#pragma once
// MRDPackageData2964: the key index list (sample count, prices, amounts, average, share,
// price-earnings ratio and rank of each key index).
//
// Body: totalAmount (unsigned 16-bit, kept as 32-bit; the simulated exchange sends the number of
// key indexes it has, for paging), unsigned 16-bit count N, then N rows in the KeyIndexItem
// layout, appended to resultData in wire order. Head fields missing at the end of the body
// read as 0; resultData keeps the whole rows the body holds.

#include "KeyIndexItem.h"
#include "MRDNormalDataResult1.h"

#include <memory>
#include <vector>

namespace yrk {

class MRDPackageData2964 : public MRDNormalDataResult1 {
  FND_CLASS(MRDPackageData2964)
 public:
  int32_t totalAmount() const { return totalAmount_; }
  void setTotalAmount(int32_t v) { totalAmount_ = v; }

  uint32_t parseFromData(const fnd::Bytes& data, uint32_t headerLen) override;

  // The rows of resultData, in order.
  std::vector<std::shared_ptr<KeyIndexItem>> rows() const;

 private:
  int32_t totalAmount_ = 0;
};

}  // namespace yrk
