#include "YRKKLineItem.h"

#include <algorithm>

namespace yrk {

void YRKKLineItem::backupPrices() {
  oopenprice_ = openprice_;
  ohighprice_ = highprice_;
  olowprice_ = lowprice_;
  ocloseprice_ = closeprice_;
  ovol_ = static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(vol_)));
}

void YRKKLineItem::copyData(const YRKKLineItem&) {}

void YRKKLineItem::repairEmptyPrices() {
  if (openprice_ <= 0) openprice_ = closeprice_;
  if (highprice_ <= 0) highprice_ = std::max(openprice_, closeprice_);
  if (lowprice_ <= 0) lowprice_ = std::min(openprice_, closeprice_);
}

bool YRKKLineItem::getIndex(const std::vector<YRKKLineItem>& list, int32_t date, int64_t& pindex) {
  const auto it = std::find_if(list.begin(), list.end(), [date](const YRKKLineItem& bar) { return bar.time() == date; });
  if (it == list.end()) return false;
  pindex = it - list.begin();
  return true;
}

}  // namespace yrk
