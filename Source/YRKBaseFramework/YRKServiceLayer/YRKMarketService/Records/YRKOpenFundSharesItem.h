#pragma once
// YRKOpenFundSharesItem: the fund shares, purchases and redemptions of one period (reply 2313).

#include "YRKStockModel.h"

#include <memory>

namespace yrk {

class YRKOpenFundSharesItem : public fnd::Object {
  FND_CLASS(YRKOpenFundSharesItem)

  YRK_RECORD_PROPERTY(int32_t, date, setDate)
  YRK_RECORD_PROPERTY(int32_t, sharesNum, setSharesNum)
  YRK_RECORD_PROPERTY(int32_t, purchaseNum, setPurchaseNum)
  YRK_RECORD_PROPERTY(int32_t, redemptionNum, setRedemptionNum)

 public:
  // date, sharesNum, purchaseNum, redemptionNum (32-bit). Null when the data ends inside the row.
  static std::shared_ptr<YRKOpenFundSharesItem> readRow(const fnd::Bytes& data, int32_t& pos);
};

}  // namespace yrk
