#pragma once
// MRDPackageData2331: one page of the open-fund list.
//
// Body: tag (8-bit, the fund kind of the list; 5 = money funds), total (16-bit, rows of the
// whole list), count N (16-bit), then N YRKOpenFundListItem rows. A row is code, name, date and
// either the five money-fund figures (tag 5) or the nine net-value figures (any other tag): the
// row size follows the reply's tag, not the request. Every row of one reply carries the same
// updateTick, taken once when the parse starts. A count of 0 or below gives an empty list.
// Head fields missing at the end of the body read as 0; resultData keeps the whole rows the body
// holds, and no row is ever filled with zeros for bytes that never came.

#include "MRDNormalDataResult1.h"
#include "YRKOpenFundListItem.h"

#include <memory>
#include <vector>

namespace yrk {

class MRDPackageData2331 : public MRDNormalDataResult1 {
  FND_CLASS(MRDPackageData2331)

 public:
  int8_t tag() const { return tag_; }
  void setTag(int8_t tag) { tag_ = tag; }
  int32_t total() const { return total_; }
  void setTotal(int32_t total) { total_ = total; }
  bool isMoneyFundList() const { return tag_ == YRKOpenFundListItem::kMoneyFundKind; }

  // resultData typed.
  std::vector<std::shared_ptr<YRKOpenFundListItem>> rows() const;

  uint32_t parseFromData(const fnd::Bytes& data, uint32_t headerLen) override;

 private:
  int8_t tag_ = 0;
  int32_t total_ = 0;
};

}  // namespace yrk
