#pragma once
// MRDPackageData2943: the securities that match a search text: code, name and kind of every hit
// (the stock-code keypad and the voice search use it). resultData holds YRKStockSearchInfo hits
// in the order received; an empty array when nothing matched.
//
// Body: count N (16-bit; 0 or below: no hit), then N hits of code, name (texts) and type
// (8-bit). The subclasses 2968 and 2969 read the same count with their own hit layouts
// (YRKStockSearchInfo::readHit).
//
// A body cut short keeps the whole hits it holds (none without the count); no partly read hit
// is kept.

#include "MRDNormalDataResult1.h"
#include "YRKStockSearchInfo.h"

#include <memory>
#include <vector>

namespace yrk {

class MRDPackageData2943 : public MRDNormalDataResult1 {
  FND_CLASS(MRDPackageData2943)
 public:
  // resultData's hits, typed.
  std::vector<std::shared_ptr<YRKStockSearchInfo>> hits() const;

  uint32_t parseFromData(const fnd::Bytes& data, uint32_t headerLen) override;

 protected:
  // Reads the count and the hits in the layout of `dataType` (2943, 2968 or 2969).
  uint32_t parseHits(const fnd::Bytes& data, uint32_t headerLen, int32_t dataType);
};

}  // namespace yrk
