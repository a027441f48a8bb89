#pragma once
// MRDPackageData2206: the rise, unchanged and fall counts of a market or index with its
// average prices and circulation.
//
// Body: riseCount, unChangeCount, fallCount (16-bit each, kept widened), avePrice,
// weightedAvePrice, circulation, totalCirculation (32-bit each). Fields missing at the end of
// the body read as 0, and the reply is still taken.

#include "YRKMarketResponseDataBase.h"
#include "YRKStockModel.h"

namespace yrk {

class MRDPackageData2206 : public YRKMarketResponseDataBase {
  FND_CLASS(MRDPackageData2206)

  YRK_RECORD_PROPERTY(int32_t, riseCount, setRiseCount)
  YRK_RECORD_PROPERTY(int32_t, unChangeCount, setUnChangeCount)
  YRK_RECORD_PROPERTY(int32_t, fallCount, setFallCount)
  YRK_RECORD_PROPERTY(int32_t, avePrice, setAvePrice)
  YRK_RECORD_PROPERTY(int32_t, weightedAvePrice, setWeightedAvePrice)
  YRK_RECORD_PROPERTY(int32_t, circulation, setCirculation)
  YRK_RECORD_PROPERTY(int32_t, totalCirculation, setTotalCirculation)

 public:
  uint32_t parseFromData(const fnd::Bytes& data, uint32_t headerLen) override;
};

}  // namespace yrk
