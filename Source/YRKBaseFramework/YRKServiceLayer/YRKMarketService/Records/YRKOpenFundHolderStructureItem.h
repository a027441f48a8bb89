#pragma once
// YRKOpenFundHolderStructureItem: an open fund's holders at one date (reply 2314): the number of
// holders, the average shares per holder, and the institutional and individual shares.

#include "YRKStockModel.h"

#include <memory>

namespace yrk {

class YRKOpenFundHolderStructureItem : public fnd::Object {
  FND_CLASS(YRKOpenFundHolderStructureItem)

  YRK_RECORD_PROPERTY(int32_t, date, setDate)
  YRK_RECORD_PROPERTY(int32_t, holderNum, setHolderNum)
  YRK_RECORD_PROPERTY(int32_t, userAveShares, setUserAveShares)
  YRK_RECORD_PROPERTY(int32_t, organShares, setOrganShares)
  YRK_RECORD_PROPERTY(int32_t, userShares, setUserShares)

 public:
  // date, holderNum, userAveShares, organShares, userShares (32-bit). Null when the data ends
  // inside the row.
  static std::shared_ptr<YRKOpenFundHolderStructureItem> readRow(const fnd::Bytes& data, int32_t& pos);
};

}  // namespace yrk
