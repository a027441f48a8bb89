#pragma once
// MRDPackageData2958: the ex-rights factors of one security, used to adjust K-line prices: per
// ex-rights date a multiplier and an addend (ten-thousandths) applied to the prices before it.
//
// Body: count N (16-bit; 0 or below: none), then N factors of date (YYYYMMDD), mutiplier and
// addnumber (32-bit each), kept in the order received.
//
// The factors are value records, so they are kept in factors() rather than in resultData, which
// stays an empty array. A body cut short keeps the whole factors it holds (none without the
// count).

#include "MRDNormalDataResult1.h"
#include "StockERListItem.h"

#include <vector>

namespace yrk {

class MRDPackageData2958 : public MRDNormalDataResult1 {
  FND_CLASS(MRDPackageData2958)
 public:
  const std::vector<StockERListItem>& factors() const { return factors_; }
  void setFactors(std::vector<StockERListItem> factors) { factors_ = std::move(factors); }

  uint32_t parseFromData(const fnd::Bytes& data, uint32_t headerLen) override;

 private:
  std::vector<StockERListItem> factors_;
};

}  // namespace yrk
