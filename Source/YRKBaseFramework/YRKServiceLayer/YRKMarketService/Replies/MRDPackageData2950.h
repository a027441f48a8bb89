#pragma once
// MRDPackageData2950: the stock list of one pool: every security with its quote figures and the
// date and price at which it entered the pool.
//
// Body: poolId, stockNum (16-bit), date (32-bit), num (16-bit), then num rows of
// SPoolStockListItem (none when num is 0 or negative), kept in resultData in wire order.
//
// Head fields missing at the end of the body read as 0; resultData keeps the whole rows the
// body holds.

#include "MRDNormalDataResult1.h"
#include "SPoolStockListItem.h"

#include <memory>
#include <vector>

namespace yrk {

class MRDPackageData2950 : public MRDNormalDataResult1 {
  FND_CLASS(MRDPackageData2950)

  YRK_RECORD_PROPERTY(int16_t, poolId, setPoolId)
  YRK_RECORD_PROPERTY(int16_t, stockNum, setStockNum)  // securities in the pool
  YRK_RECORD_PROPERTY(int32_t, date, setDate)
  YRK_RECORD_PROPERTY(int16_t, num, setNum)  // rows in this reply

 public:
  // The rows of resultData.
  std::vector<std::shared_ptr<SPoolStockListItem>> stocks() const;

  uint32_t parseFromData(const fnd::Bytes& data, uint32_t headerLen) override;
};

}  // namespace yrk
