#pragma once
// MRDPackageData2927: the scatter of order sizes of one security: the shares of medium, big and
// very big orders in the day's volume on the buy and on the sell side.
//
// Body: midper_buy, bigper_buy, bigbigper_buy, midper_sell, bigper_sell, bigbigper_sell, 16-bit
// each, kept as 32-bit. The simulated exchange sends them in ten-thousandths of the day's volume.
// Fields missing at the end of the body read as 0, and the reply is still taken.

#include "YRKMarketResponseDataBase.h"

namespace yrk {

class MRDPackageData2927 : public YRKMarketResponseDataBase {
  FND_CLASS(MRDPackageData2927)
 public:
  int32_t midper_buy() const { return midper_buy_; }
  void setMidper_buy(int32_t v) { midper_buy_ = v; }
  int32_t bigper_buy() const { return bigper_buy_; }
  void setBigper_buy(int32_t v) { bigper_buy_ = v; }
  int32_t bigbigper_buy() const { return bigbigper_buy_; }
  void setBigbigper_buy(int32_t v) { bigbigper_buy_ = v; }
  int32_t midper_sell() const { return midper_sell_; }
  void setMidper_sell(int32_t v) { midper_sell_ = v; }
  int32_t bigper_sell() const { return bigper_sell_; }
  void setBigper_sell(int32_t v) { bigper_sell_ = v; }
  int32_t bigbigper_sell() const { return bigbigper_sell_; }
  void setBigbigper_sell(int32_t v) { bigbigper_sell_ = v; }

  uint32_t parseFromData(const fnd::Bytes& data, uint32_t headerLen) override;

 private:
  int32_t midper_buy_ = 0;
  int32_t bigper_buy_ = 0;
  int32_t bigbigper_buy_ = 0;
  int32_t midper_sell_ = 0;
  int32_t bigper_sell_ = 0;
  int32_t bigbigper_sell_ = 0;
};

}  // namespace yrk
