#pragma once
// MRDPackageData2994: the extended figures of one graded fund.
//
// Body: fundType (8-bit: 0 an A share, 1 a B share, 2 and above a base fund), premium
// (thousandths of a percent), baseNet (ten-thousandths), discount and foldDown (the base's rise
// to the upward and fall to the downward conversion, hundredths of a percent; foldDown is
// negative), all 32-bit; then one more 32-bit figure by type: priceLever (thousandths) for a
// B share, impliedIncome (thousandths of a percent) for an A share, nothing for any other type
// (those two stay 0). Fields missing at the end of the body read as 0, and the reply is still
// taken.

#include "YRKMarketResponseDataBase.h"
#include "YRKStockModel.h"

namespace yrk {

class MRDPackageData2994 : public YRKMarketResponseDataBase {
  FND_CLASS(MRDPackageData2994)

  YRK_RECORD_PROPERTY(int8_t, fundType, setFundType)
  YRK_RECORD_PROPERTY(int32_t, premium, setPremium)
  YRK_RECORD_PROPERTY(int32_t, baseNet, setBaseNet)
  YRK_RECORD_PROPERTY(int32_t, discount, setDiscount)
  YRK_RECORD_PROPERTY(int32_t, foldDown, setFoldDown)
  YRK_RECORD_PROPERTY(int32_t, impliedIncome, setImpliedIncome)
  YRK_RECORD_PROPERTY(int32_t, priceLever, setPriceLever)

 public:
  static constexpr int8_t kFundTypeA = 0;
  static constexpr int8_t kFundTypeB = 1;

  uint32_t parseFromData(const fnd::Bytes& data, uint32_t headerLen) override;
};

}  // namespace yrk
