#pragma once
// MRDPackageData2939: the static data of one security (name, kind, price decimals, previous
// close, limit prices, capital or open-interest figures, shares per trading unit).
//
// Body: code, name (texts), type, decimal (8-bit), sellVolUnit (16-bit), closeprice,
// upStopPrice, downStopPrice (32-bit); then for futures kinds 7 and 8 yposition (32-bit), for
// every other kind circulatedCapital (expandable integer); then for kinds 5, 7, 8 and 17
// ysettlement (32-bit), for every other kind totalCapital (expandable integer); then
// securitiesMargin (8-bit), eachNumber (32-bit), extendType (8-bit).
//
// Fields missing at the end of the body read as 0 or the empty text, and the reply is still
// taken.

#include "MRDPackageData2310.h"

namespace yrk {

class MRDPackageData2939 : public MRDPackageData2310 {
  FND_CLASS(MRDPackageData2939)

  YRK_RECORD_PROPERTY(int16_t, sellVolUnit, setSellVolUnit)
  YRK_RECORD_PROPERTY(int32_t, upStopPrice, setUpStopPrice)
  YRK_RECORD_PROPERTY(int32_t, downStopPrice, setDownStopPrice)
  YRK_RECORD_PROPERTY(int32_t, yposition, setYposition)
  YRK_RECORD_PROPERTY(int32_t, ysettlement, setYsettlement)
  YRK_RECORD_PROPERTY(int64_t, circulatedCapital, setCirculatedCapital)
  YRK_RECORD_PROPERTY(int64_t, totalCapital, setTotalCapital)
  YRK_RECORD_PROPERTY(int8_t, securitiesMargin, setSecuritiesMargin)
  YRK_RECORD_PROPERTY(int32_t, eachNumber, setEachNumber)
  YRK_RECORD_PROPERTY(int8_t, extendType, setExtendType)

 public:
  // The reference price: the previous settlement when there is one (not 0), else the previous
  // close as received.
  int32_t closeprice() const { return ysettlement_ != 0 ? ysettlement_ : closeprice_; }
  // The previous close exactly as received.
  int32_t receivedCloseprice() const { return closeprice_; }
  void setCloseprice(int32_t v) { closeprice_ = v; }

  // Futures kinds carry the previous open interest instead of the circulating capital.
  static bool carriesOpenInterest(int8_t type) { return type == 7 || type == 8; }
  // Kinds that carry a previous settlement instead of the total capital.
  static bool carriesSettlement(int8_t type) { return type == 5 || type == 7 || type == 8 || type == 17; }

  uint32_t parseFromData(const fnd::Bytes& data, uint32_t headerLen) override;

 private:
  int32_t closeprice_ = 0;
};

}  // namespace yrk
