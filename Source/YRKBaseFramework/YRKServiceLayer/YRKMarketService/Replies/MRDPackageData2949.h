#pragma once
// MRDPackageData2949: the stock-pool configuration: every pool with its name, description and id,
// and under each pool its sub-pools with display type and colour.
//
// Body: pool count P (16-bit unsigned); per pool: name, description (texts), id (16-bit),
// sub-pool count S (16-bit unsigned), then S sub-pools of name, description (texts), id
// (16-bit), display type (8-bit), colour (32-bit).
//
// dicStockPoolList holds nine parallel lists: per pool "poolName", "poolDesc", "poolId" and
// "poolNum" (the pool's sub-pool count); per sub-pool, flat over all pools in wire order,
// "spoolName", "spoolDesc", "spoolId", "dspType" and "rgbVal". The sub-pools of pool k are the
// poolNum[k] entries after those of pools 0..k-1. A reply with no pools still has the nine keys
// with empty lists.
//
// A body cut short keeps the whole pools and sub-pools it holds: a pool whose head is cut is
// left out, and poolNum counts only the whole sub-pools of its pool.

#include "YRKMarketResponseDataBase.h"

namespace yrk {

class MRDPackageData2949 : public YRKMarketResponseDataBase {
  FND_CLASS(MRDPackageData2949)
 public:
  // Absent until a reply has been taken.
  const fnd::Value& dicStockPoolList() const { return dicStockPoolList_; }
  void setDicStockPoolList(fnd::Value v) { dicStockPoolList_ = std::move(v); }

  uint32_t parseFromData(const fnd::Bytes& data, uint32_t headerLen) override;

 private:
  fnd::Value dicStockPoolList_;
};

}  // namespace yrk
