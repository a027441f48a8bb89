#pragma once
// MRDPackageData2941: the tick list (deal by deal) of one security.
//
// Body: kind (8-bit; 1: every tick carries the open interest after it), pos (32-bit, the running
// number of the first tick within the day), count N (16-bit), N ticks of time (HHMMSS), price
// word (bit 31 set for a deal at the ask, the price in bits 0-30), dealVol and, with kind 1,
// holdVol (32-bit each). Ticks stay in the order received, oldest first, and tick i gets the
// running number pos + i.
//
// With kind 1 each tick after the first is classified by its change of open interest against
// the previous tick of the same reply (classifyDeal); the first tick of a reply has no previous
// open interest and keeps incVol and dealType 0.
//
// The ticks are value records, kept in ticks(); resultData lists the same ticks, in the same
// order, as YRKStkStrikeDetailRecord objects for the readers of the row list. The reply keeps
// the whole ticks the body holds, however large N is; missing header fields read as 0.

#include "MRDNormalDataResult1.h"
#include "MarketValueRecord.h"
#include "YRKStkStrikeDetailItem.h"

#include <vector>

namespace yrk {

// Natures of a deal (YRKStkStrikeDetailItem::dealType).
enum YRKDealType : int8_t {
  kDealTypeNone = 0,
  kDealTypeLongOpen = 1,      // 多开仓
  kDealTypeLongClose = 2,     // 多平仓
  kDealTypeShortOpen = 3,     // 空开仓
  kDealTypeShortClose = 4,    // 空平仓
  kDealTypeDoubleOpen = 5,    // 双开仓
  kDealTypeDoubleClose = 6,   // 双平仓
  kDealTypeLongExchange = 7,  // 多换手
  kDealTypeShortExchange = 8, // 空换手
};

class MRDPackageData2941 : public MRDNormalDataResult1 {
  FND_CLASS(MRDPackageData2941)
 public:
  int32_t pos() const { return pos_; }
  void setPos(int32_t v) { pos_ = v; }
  const std::vector<YRKStkStrikeDetailItem>& ticks() const { return ticks_; }
  // Sets the ticks and resultData with them.
  void setTicks(std::vector<YRKStkStrikeDetailItem> ticks);

  uint32_t parseFromData(const fnd::Bytes& data, uint32_t headerLen) override;

  // Sets incVol and dealType of `tick` (dealVol, holdVol and isOuterPan already set) from the
  // open interest of the previous tick; below 1 means none is known.
  static void classifyDeal(YRKStkStrikeDetailItem& tick, int32_t previousHold);
  // The label a tick list shows for a deal nature ("" for none or an unknown value).
  static const char* dealTypeLabel(int8_t dealType);

 protected:
  // Reads the body: with `withKind` the kind byte comes first (the tick list layout), without it
  // the body starts at pos and no tick carries an open interest (the order trade detail layout).
  uint32_t parseTickBody(const fnd::Bytes& data, uint32_t headerLen, bool withKind);

  std::vector<YRKStkStrikeDetailItem> ticks_;
  int32_t pos_ = 0;
};

}  // namespace yrk
