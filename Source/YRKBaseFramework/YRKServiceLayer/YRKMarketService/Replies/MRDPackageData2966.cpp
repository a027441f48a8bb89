/*
 * Gathers the events in a local vector and moves it into events_ once reading ends; earlier events
 * are cleared even if the packet is refused.
 */
#include "MRDPackageData2966.h"

#include "YRKStockModel.h"

#include <algorithm>

namespace yrk {

uint32_t MRDPackageData2966::parseFromData(const fnd::Bytes& data, uint32_t headerLen) {
  events_.clear();
  resultData_ = fnd::Value::array();
  if (!hasHeader(data, headerLen)) return 0;
  int32_t pos = static_cast<int32_t>(headerLen);
  detail::MarketRowReader in(data, pos);
  const int16_t count = in.shortNum();
  std::vector<StockEROptionalItem> events;
  if (count > 0) {
    const size_t available = data.size() > static_cast<size_t>(pos) ? data.size() - static_cast<size_t>(pos) : 0;
    // Five 32-bit fields make 20 bytes, so a count of 50 with 100 bytes left reserves 5.
    events.reserve(std::min<size_t>(static_cast<size_t>(count), available / 20));
  }
  for (int16_t i = 0; i < count; ++i) {
    StockEROptionalItem e;
    e.setDate(in.intNum());
    e.setGive(in.intNum());
    e.setRation(in.intNum());
    e.setRationPrice(in.intNum());
    e.setDividend(in.intNum());
    // Tested after all five reads, so a half-read event is dropped.
    if (!in.ok()) break;
    events.push_back(e);
  }
  events_ = std::move(events);
  return 1;
}

}  // namespace yrk
