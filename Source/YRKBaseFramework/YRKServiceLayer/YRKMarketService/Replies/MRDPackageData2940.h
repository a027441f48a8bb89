#pragma once
// MRDPackageData2940: the dynamic quote of one security with its order book.
//
// Body: kind (8-bit; 1 announces the futures fields), newprice, openprice, highprice, lowprice,
// volume, amount, sellVolume, currentVol, aveprice (32-bit each); with kind 1 settlement,
// position, incposition (32-bit each); voluemratio (unsigned 16-bit); the level count H
// (16-bit); H levels of price and volume (32-bit each).
//
// The levels arrive in display order, from the farthest ask down to the farthest bid. At most
// the first kMaxLevels records are read, and record i is an ask when i < H/2 (truncated), else
// a bid (YRKBuySellInfoItem::readBookLevels, the rule of every order book): sellData lists the
// asks from the farthest to the best, buyData the bids from the best to the farthest.
//
// Fields missing at the end of the body read as 0; the book keeps the whole levels the body
// holds, so a cut body never shows a level that did not come.

#include "YRKBuySellInfoItem.h"
#include "YRKMarketResponseDataBase.h"
#include "YRKStockModel.h"

namespace yrk {

class MRDPackageData2940 : public YRKMarketResponseDataBase {
  FND_CLASS(MRDPackageData2940)

  YRK_RECORD_PROPERTY(int32_t, newprice, setNewprice)
  YRK_RECORD_PROPERTY(int32_t, openprice, setOpenprice)
  YRK_RECORD_PROPERTY(int32_t, highprice, setHighprice)
  YRK_RECORD_PROPERTY(int32_t, lowprice, setLowprice)
  YRK_RECORD_PROPERTY(int32_t, volume, setVolume)
  YRK_RECORD_PROPERTY(int32_t, amount, setAmount)  // traded amount of the day, in units of 10,000
  YRK_RECORD_PROPERTY(int32_t, sellVolume, setSellVolume)
  YRK_RECORD_PROPERTY(int32_t, currentVol, setCurrentVol)
  YRK_RECORD_PROPERTY(int32_t, aveprice, setAveprice)
  YRK_RECORD_PROPERTY(int32_t, settlement, setSettlement)
  YRK_RECORD_PROPERTY(int32_t, position, setPosition)
  YRK_RECORD_PROPERTY(int32_t, incposition, setIncposition)
  YRK_RECORD_PROPERTY(int32_t, voluemratio, setVoluemratio)
  YRK_RECORD_PROPERTY(YRKBuySellInfoList, buyData, setBuyData)
  YRK_RECORD_PROPERTY(YRKBuySellInfoList, sellData, setSellData)

 public:
  static constexpr int kMaxLevels = 20;

  uint32_t parseFromData(const fnd::Bytes& data, uint32_t headerLen) override;
};

}  // namespace yrk
