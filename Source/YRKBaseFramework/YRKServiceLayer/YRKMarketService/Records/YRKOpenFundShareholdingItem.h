#pragma once
// YRKOpenFundShareholdingItem: one holding of an open fund (reply 2312): the security, the
// shares held in the previous and the current period, and the two proportions the server gives
// for the holding.

#include "YRKStockModel.h"

#include <memory>
#include <string>

namespace yrk {

class YRKOpenFundShareholdingItem : public fnd::Object {
  FND_CLASS(YRKOpenFundShareholdingItem)

  YRK_RECORD_PROPERTY(std::string, code, setCode)
  YRK_RECORD_PROPERTY(std::string, name, setName)
  YRK_RECORD_PROPERTY(int32_t, prevShares, setPrevShares)
  YRK_RECORD_PROPERTY(int32_t, shares, setShares)
  YRK_RECORD_PROPERTY(int32_t, fundper, setFundper)
  YRK_RECORD_PROPERTY(int32_t, fundstock, setFundstock)

 public:
  // code, name (texts), prevShares, shares, fundper, fundstock (32-bit). Null when the data ends
  // inside the row.
  static std::shared_ptr<YRKOpenFundShareholdingItem> readRow(const fnd::Bytes& data, int32_t& pos);
};

}  // namespace yrk
