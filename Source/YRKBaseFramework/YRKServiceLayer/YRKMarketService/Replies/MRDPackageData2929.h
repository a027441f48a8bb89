#pragma once
// MRDPackageData2929: the contribution of constituents to an index's move (index contribution
// page and index panel).
//
// Body: signed 16-bit count N, then N rows of code, name (texts), bit (32-bit, the decimals of
// value) and value (16-bit, the contribution). Each row becomes an IndexGXItem appended to
// resultData in wire order; a count of 0 or below gives an empty list. A body cut short keeps
// the whole rows it holds.

#include "IndexGXItem.h"
#include "MRDNormalDataResult1.h"

#include <memory>
#include <vector>

namespace yrk {

class MRDPackageData2929 : public MRDNormalDataResult1 {
  FND_CLASS(MRDPackageData2929)
 public:
  uint32_t parseFromData(const fnd::Bytes& data, uint32_t headerLen) override;

  // The rows of resultData, in order.
  std::vector<std::shared_ptr<IndexGXItem>> rows() const;
};

}  // namespace yrk
