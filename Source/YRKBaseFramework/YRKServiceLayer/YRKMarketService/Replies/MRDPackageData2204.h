#pragma once
// MRDPackageData2204: the buy and sell levels of one security with its previous close.
//
// Body: lastclose (32-bit), count N (16-bit), N levels of price and volume (32-bit each).
// listData holds the levels in order when there is at least one, and is none otherwise.
// Fields missing at the end of the body read as 0; listData keeps the whole levels the body
// holds (none when not one level is whole).

#include "YRKBasicDataBuySellItem.h"
#include "YRKMarketResponseDataBase.h"
#include "YRKStockModel.h"

#include <memory>
#include <optional>
#include <vector>

namespace yrk {

using YRKBasicDataBuySellList = std::vector<std::shared_ptr<YRKBasicDataBuySellItem>>;

class MRDPackageData2204 : public YRKMarketResponseDataBase {
  FND_CLASS(MRDPackageData2204)

  YRK_RECORD_PROPERTY(int32_t, lastclose, setLastclose)
  YRK_RECORD_PROPERTY(std::optional<YRKBasicDataBuySellList>, listData, setListData)

 public:
  uint32_t parseFromData(const fnd::Bytes& data, uint32_t headerLen) override;
};

}  // namespace yrk
