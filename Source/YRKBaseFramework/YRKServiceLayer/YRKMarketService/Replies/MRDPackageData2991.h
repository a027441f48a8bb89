#pragma once
// The graded-fund list replies, one page each, rows of GradingFundItem:
//   MRDPackageData2991  B (leveraged) shares
//   MRDPackageData2992  A (preferred) shares
//   MRDPackageData2993  base funds
// Body: total (16-bit, rows of the whole list), count N (16-bit), then N rows in the layout of
// the reply's type (GradingFundItem::readRow): 2991 carries trackingIndex and baseCode, leverage,
// the base's net values and the conversion distances; 2992 baseCode and the A-share yields;
// 2993 trackingIndex, net value and fees. indexChange (16-bit) follows beginLever in 2991 and
// premium in 2993; 2992 has none. A count of 0 or below gives an empty list. Head fields
// missing at the end of the body read as 0; resultData keeps the whole rows the body holds.

#include "GradingFundItem.h"
#include "MRDNormalDataResult1.h"

#include <memory>
#include <vector>

namespace yrk {

// The shared parse of the three lists; each subclass names its layout.
class MRDGradingFundListReply : public MRDNormalDataResult1 {
 public:
  int32_t total() const { return total_; }
  void setTotal(int32_t total) { total_ = total; }

  // resultData typed.
  std::vector<std::shared_ptr<GradingFundItem>> rows() const;

 protected:
  uint32_t parseList(const fnd::Bytes& data, uint32_t headerLen, int16_t replyType);

 private:
  int32_t total_ = 0;
};

class MRDPackageData2991 : public MRDGradingFundListReply {
  FND_CLASS(MRDPackageData2991)
 public:
  uint32_t parseFromData(const fnd::Bytes& data, uint32_t headerLen) override;
};

class MRDPackageData2992 : public MRDGradingFundListReply {
  FND_CLASS(MRDPackageData2992)
 public:
  uint32_t parseFromData(const fnd::Bytes& data, uint32_t headerLen) override;
};

class MRDPackageData2993 : public MRDGradingFundListReply {
  FND_CLASS(MRDPackageData2993)
 public:
  uint32_t parseFromData(const fnd::Bytes& data, uint32_t headerLen) override;
};

}  // namespace yrk
