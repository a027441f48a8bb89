/*
 * Reads the five common fields and then, depending on the fund type, one more figure. The members
 * are cleared first and filled only after the reads.
 */
#include "MRDPackageData2994.h"

namespace yrk {

uint32_t MRDPackageData2994::parseFromData(const fnd::Bytes& data, uint32_t headerLen) {
  fundType_ = 0;
  premium_ = baseNet_ = discount_ = foldDown_ = impliedIncome_ = priceLever_ = 0;
  if (!hasHeader(data, headerLen)) return 0;
  int32_t pos = static_cast<int32_t>(headerLen);
  detail::MarketRowReader in(data, pos);
  const int8_t fundType = in.byteNum();
  const int32_t premium = in.intNum();
  const int32_t baseNet = in.intNum();
  const int32_t discount = in.intNum();
  const int32_t foldDown = in.intNum();
  int32_t priceLever = 0, impliedIncome = 0;
  // Only one of the two figures is in the body: type 1 reads priceLever, type 0 impliedIncome, and
  // type 2 reads neither, leaving both 0.
  if (fundType == kFundTypeB)
    priceLever = in.intNum();
  else if (fundType == kFundTypeA)
    impliedIncome = in.intNum();
  fundType_ = fundType;
  premium_ = premium;
  baseNet_ = baseNet;
  discount_ = discount;
  foldDown_ = foldDown;
  priceLever_ = priceLever;
  impliedIncome_ = impliedIncome;
  return 1;
}

}  // namespace yrk
