#pragma once
// MRDPackageData2930: the capital-flow summary of one security for the trading day.
//
// Body (54 bytes): sellcount, sellave, buycount, buyave (32-bit each: the sell and buy order
// counts and the average amount of an order), ddx (16-bit signed, the day's DDX in thousandths,
// widened), dc (32-bit, kept as sent), then the order counts by size class and side, 32-bit
// each: bigbig_buy, bigbig_sell, big_buy, big_sell, mid_buy, mid_sell, little_buy, little_sell.
//
// Fields missing at the end of a body shorter than the 54 bytes read as 0, and the reply is
// still taken.

#include "YRKMarketResponseDataBase.h"
#include "YRKStockModel.h"

namespace yrk {

class MRDPackageData2930 : public YRKMarketResponseDataBase {
  FND_CLASS(MRDPackageData2930)

  YRK_RECORD_PROPERTY(int32_t, sellcount, setSellcount)
  YRK_RECORD_PROPERTY(int32_t, sellave, setSellave)
  YRK_RECORD_PROPERTY(int32_t, buycount, setBuycount)
  YRK_RECORD_PROPERTY(int32_t, buyave, setBuyave)
  YRK_RECORD_PROPERTY(int32_t, ddx, setDdx)
  YRK_RECORD_PROPERTY(int32_t, dc, setDc)
  YRK_RECORD_PROPERTY(int32_t, bigbig_buy, setBigbig_buy)
  YRK_RECORD_PROPERTY(int32_t, bigbig_sell, setBigbig_sell)
  YRK_RECORD_PROPERTY(int32_t, big_buy, setBig_buy)
  YRK_RECORD_PROPERTY(int32_t, big_sell, setBig_sell)
  YRK_RECORD_PROPERTY(int32_t, mid_buy, setMid_buy)
  YRK_RECORD_PROPERTY(int32_t, mid_sell, setMid_sell)
  YRK_RECORD_PROPERTY(int32_t, little_buy, setLittle_buy)
  YRK_RECORD_PROPERTY(int32_t, little_sell, setLittle_sell)

 public:
  static constexpr int32_t kBodyLength = 54;

  uint32_t parseFromData(const fnd::Bytes& data, uint32_t headerLen) override;
};

}  // namespace yrk
