#pragma once
// MRDPackageData2942: the minute (time-share) line of one security for the trading day.
//
// The reply may come bit-compressed (header attrs bit 0x02); it is first expanded by
// YRKMarketDataDecompression, which also gives the number of minute points of the whole day
// (totalNum; it stays 0 for a plain reply). Plain body: kind (8-bit; 1: every record carries
// an open interest), infoBombCount (8-bit), starVal (8-bit), pos (16-bit, the minute index of
// the first record), count N (16-bit), N records of time (HHMM), price, totalVol, ave and,
// with kind 1, holdVol (32-bit each).
//
// A compressed body that does not expand is refused (parseFromData answers 0) with an empty
// minuteLineInfo. Head fields missing at the end of a plain body read as 0; minuteLineInfo keeps
// the whole records the body holds.

#include "YRKMarketResponseDataBase.h"
#include "YRKStkMinLineItem.h"
#include "YRKStockModel.h"

#include <vector>

namespace yrk {

class MRDPackageData2942 : public YRKMarketResponseDataBase {
  FND_CLASS(MRDPackageData2942)

  YRK_RECORD_PROPERTY(int32_t, totalNum, setTotalNum)
  YRK_RECORD_PROPERTY(int8_t, infoBombCount, setInfoBombCount)
  YRK_RECORD_PROPERTY(int8_t, starVal, setStarVal)
  YRK_RECORD_PROPERTY(int16_t, pos, setPos)
  YRK_RECORD_PROPERTY(std::vector<YRKStkMinLineItem>, minuteLineInfo, setMinuteLineInfo)

 public:
  uint32_t parseFromData(const fnd::Bytes& data, uint32_t headerLen) override;
};

}  // namespace yrk
