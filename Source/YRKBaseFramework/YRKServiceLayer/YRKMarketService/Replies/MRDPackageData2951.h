#pragma once
// MRDPackageData2951: the pool list: per security its quote figures, the pools it belongs to
// with entry date and price and, when the reply says so, a short minute-line or K-line series.
//
// Body: poolId (16-bit), totalNum and num (16-bit unsigned on the wire, kept as signed 16-bit,
// so a total above 32767 reads negative), date (32-bit), a series byte (minuteorkline is 1 when
// it is 1, else 0: only 1 switches the series on), then num rows of SPoolPoolInfoItem (none when
// num reads 0 or negative), each with its series when minuteorkline is 1; kept in resultData in
// wire order.
//
// Head fields missing at the end of the body read as 0; resultData keeps the whole rows the
// body holds, a row being whole with its memberships and its series.

#include "MRDNormalDataResult1.h"
#include "SPoolPoolInfoItem.h"

#include <memory>
#include <vector>

namespace yrk {

class MRDPackageData2951 : public MRDNormalDataResult1 {
  FND_CLASS(MRDPackageData2951)

  YRK_RECORD_PROPERTY(int16_t, poolId, setPoolId)
  YRK_RECORD_PROPERTY(int16_t, totalNum, setTotalNum)
  YRK_RECORD_PROPERTY(int16_t, num, setNum)
  YRK_RECORD_PROPERTY(int32_t, date, setDate)
  YRK_RECORD_PROPERTY(int32_t, minuteorkline, setMinuteorkline)  // 1: rows carry a series

 public:
  // The rows of resultData.
  std::vector<std::shared_ptr<SPoolPoolInfoItem>> items() const;

  uint32_t parseFromData(const fnd::Bytes& data, uint32_t headerLen) override;
};

}  // namespace yrk
