#pragma once
// MRDPackageData2931: the order-size statistics of one security for the trading day with a page
// of its big orders; MRDPackageData2976: the same with the medium and small order counts.
//
// 2931 body: the shares of the day's amount taken by medium, large and very large orders,
// buyMidPct, buyBigPct, buySuperBigPct, sellMidPct, sellBigPct, sellSuperBigPct (16-bit each,
// in 1/10000); the order counts buyBigAmount, sellBigAmount (large), agencyBuyAmount,
// agencySellAmount (very large, institutional); firstRecodeId (the running number of the first
// big order sent); count N (16-bit each); N big orders of kind (8-bit), time (16-bit) and
// volume (32-bit).
// 2976 body: the six shares; agencyBuyAmount, agencySellAmount, buyBigAmount, sellBigAmount
// (institutional counts before the large ones, unlike 2931), buyMidAmount, sellMidAmount,
// buySmallAmount, sellSmallAmount; firstRecodeId; N; the big orders as in 2931.
//
// Each big order becomes a Level2CatterItem put in front of those before it, so resultData lists
// them in reverse wire order: the last one sent comes first. A count of 0 or less gives an
// empty resultData.
//
// Fields missing at the end of the body read as 0; resultData keeps the whole orders the body
// holds (none when the head is cut short).

#include "Level2CatterItem.h"
#include "MRDNormalDataResult1.h"
#include "YRKStockModel.h"

namespace yrk {

class MRDPackageData2931 : public MRDNormalDataResult1 {
  FND_CLASS(MRDPackageData2931)

  YRK_RECORD_PROPERTY(int16_t, buyMidPct, setBuyMidPct)
  YRK_RECORD_PROPERTY(int16_t, buyBigPct, setBuyBigPct)
  YRK_RECORD_PROPERTY(int16_t, buySuperBigPct, setBuySuperBigPct)
  YRK_RECORD_PROPERTY(int16_t, sellMidPct, setSellMidPct)
  YRK_RECORD_PROPERTY(int16_t, sellBigPct, setSellBigPct)
  YRK_RECORD_PROPERTY(int16_t, sellSuperBigPct, setSellSuperBigPct)
  YRK_RECORD_PROPERTY(int16_t, agencyBuyAmount, setAgencyBuyAmount)
  YRK_RECORD_PROPERTY(int16_t, agencySellAmount, setAgencySellAmount)
  YRK_RECORD_PROPERTY(int16_t, buyBigAmount, setBuyBigAmount)
  YRK_RECORD_PROPERTY(int16_t, sellBigAmount, setSellBigAmount)
  YRK_RECORD_PROPERTY(int16_t, firstRecodeId, setFirstRecodeId)

 public:
  // resultData's big orders, typed (newest first).
  Level2CatterItem::List orders() const;

  uint32_t parseFromData(const fnd::Bytes& data, uint32_t headerLen) override;

 protected:
  // Clears every field and the orders (the state before a parse).
  virtual void reset();
  // Reads a 16-bit count and the whole big orders of that many at `pos` into resultData,
  // newest first.
  void readOrders(const fnd::Bytes& data, int32_t& pos);
};

class MRDPackageData2976 : public MRDPackageData2931 {
  FND_CLASS(MRDPackageData2976)

  YRK_RECORD_PROPERTY(int16_t, buyMidAmount, setBuyMidAmount)
  YRK_RECORD_PROPERTY(int16_t, sellMidAmount, setSellMidAmount)
  YRK_RECORD_PROPERTY(int16_t, buySmallAmount, setBuySmallAmount)
  YRK_RECORD_PROPERTY(int16_t, sellSmallAmount, setSellSmallAmount)

 public:
  uint32_t parseFromData(const fnd::Bytes& data, uint32_t headerLen) override;

 protected:
  void reset() override;
};

}  // namespace yrk
