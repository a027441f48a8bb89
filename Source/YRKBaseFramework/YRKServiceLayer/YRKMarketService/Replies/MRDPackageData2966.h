#pragma once
// MRDPackageData2966: the ex-rights events of one security as the exchange announced them: per
// date the bonus shares, the rights shares with their price and the cash dividend (32-bit each;
// per share, in ten-thousandths).
//
// Body: count N (16-bit, read unsigned and taken as signed: FF FF or any word from 0x8000 on
// means none), then N events of date, give, ration, rationPrice and dividend, kept in the order
// received.
//
// The events are value records, so they are kept in events() rather than in resultData, which
// stays an empty array. A body cut short keeps the whole events it holds (none without the
// count).

#include "MRDNormalDataResult1.h"
#include "StockEROptionalItem.h"

#include <vector>

namespace yrk {

class MRDPackageData2966 : public MRDNormalDataResult1 {
  FND_CLASS(MRDPackageData2966)
 public:
  const std::vector<StockEROptionalItem>& events() const { return events_; }
  void setEvents(std::vector<StockEROptionalItem> events) { events_ = std::move(events); }

  uint32_t parseFromData(const fnd::Bytes& data, uint32_t headerLen) override;

 private:
  std::vector<StockEROptionalItem> events_;
};

}  // namespace yrk
