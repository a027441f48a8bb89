/*
 * Turns a tick reply into value records and, when the ticks carry open interest, classifies each
 * deal by how that interest moved. parseTickBody reads the head, readTicks fills the list and
 * passes each tick's predecessor's holdVol to classifyDeal, and setTicks stores the result so that
 * ticks_ and resultData_ change together.
 */
#include "MRDPackageData2941.h"

#include "YRKStockModel.h"

#include <algorithm>
#include <cstdlib>

namespace yrk {

namespace mrd_package_data_2941_detail {

// Reads the whole ticks, of `count`, of time, price word, dealVol and (withHold) holdVol.
void readTicks(detail::MarketRowReader& in, size_t available, int32_t firstPos, int16_t count, bool withHold,
               std::vector<YRKStkStrikeDetailItem>& out) {
  if (count <= 0) return;
  // The count comes from the wire, so the reservation is capped by what the body can hold: 160
  // bytes reserve at most 10 ticks with open interest, even for a count of 30000.
  out.reserve(std::min<size_t>(static_cast<size_t>(count), available / (withHold ? 16 : 12)));
  int32_t previousHold = 0;
  for (int16_t i = 0; i < count; ++i) {
    YRKStkStrikeDetailItem tick;
    // Added as unsigned because firstPos is an arbitrary wire value and a signed sum could
    // overflow.
    tick.setPos(static_cast<int32_t>(static_cast<uint32_t>(firstPos) + static_cast<uint32_t>(i)));
    tick.setTime(in.intNum());
    tick.setPriceWord(static_cast<uint32_t>(in.intNum()));
    tick.setDealVol(in.intNum());
    if (withHold) {
      tick.setHoldVol(in.intNum());
      // Tested before classifying, so a holdVol that was cut off never counts as a change of open
      // interest.
      if (!in.ok()) break;
      MRDPackageData2941::classifyDeal(tick, previousHold);
      previousHold = tick.holdVol();
    }
    if (!in.ok()) break;
    out.push_back(tick);
  }
}

size_t remaining(const fnd::Bytes& data, uint32_t at) { return data.size() > at ? data.size() - at : 0; }

}  // namespace mrd_package_data_2941_detail

void MRDPackageData2941::classifyDeal(YRKStkStrikeDetailItem& tick, int32_t previousHold) {
  tick.setIncVol(0);
  tick.setDealType(kDealTypeNone);
  if (previousHold < 1) return;
  // 64-bit arithmetic: the wire values are arbitrary 32-bit numbers.
  const int64_t inc = static_cast<int64_t>(tick.holdVol()) - previousHold;
  tick.setIncVol(static_cast<int32_t>(inc));
  const int64_t vol = tick.dealVol();
  // A deal cannot move open interest by more than its own volume. Such a tick keeps the incVol
  // just set but stays kDealTypeNone.
  if (vol < std::llabs(inc)) return;
  const int64_t moved = vol + inc;     // contracts opened plus contracts closed, twice
  const int64_t opened = moved / 2;    // truncates toward zero
  const int64_t closed = vol - opened;
  int8_t type;
  // With vol 10, inc 10 gives opened 10 and closed 0, a double open; inc -10 gives opened 0 and
  // closed 10, a double close. inc 4 gives moved 14, opened 7 and closed 3: a long open on the
  // outer side, otherwise a short open. inc 0 splits into 5 and 5, an exchange.
  if (moved >= -1 && moved <= 1 && closed >= 1) type = kDealTypeDoubleClose;
  else if (moved >= 2 && vol == opened) type = kDealTypeDoubleOpen;
  else if (tick.isOuterPan())
    type = opened > closed ? kDealTypeLongOpen : opened < closed ? kDealTypeShortClose : kDealTypeLongExchange;
  else
    type = opened > closed ? kDealTypeShortOpen : opened < closed ? kDealTypeLongClose : kDealTypeShortExchange;
  tick.setDealType(type);
}

const char* MRDPackageData2941::dealTypeLabel(int8_t dealType) {
  switch (dealType) {
    case kDealTypeLongOpen: return "多开仓";
    case kDealTypeLongClose: return "多平仓";
    case kDealTypeShortOpen: return "空开仓";
    case kDealTypeShortClose: return "空平仓";
    case kDealTypeDoubleOpen: return "双开仓";
    case kDealTypeDoubleClose: return "双平仓";
    case kDealTypeLongExchange: return "多换手";
    case kDealTypeShortExchange: return "空换手";
    default: return "";
  }
}

uint32_t MRDPackageData2941::parseFromData(const fnd::Bytes& data, uint32_t headerLen) {
  return parseTickBody(data, headerLen, true);
}

uint32_t MRDPackageData2941::parseTickBody(const fnd::Bytes& data, uint32_t headerLen, bool withKind) {
  // Emptied before the header check, so a refused reply leaves no ticks of an earlier one.
  setTicks({});
  pos_ = 0;
  if (!hasHeader(data, headerLen)) return 0;
  int32_t at = static_cast<int32_t>(headerLen);
  detail::MarketRowReader in(data, at);
  // The short circuit matters: without withKind no byte is consumed, and the next read starts at
  // the first position.
  const bool withHold = withKind && in.byteNum() == 1;
  const int32_t first = in.intNum();
  const int16_t count = in.shortNum();
  std::vector<YRKStkStrikeDetailItem> ticks;
  mrd_package_data_2941_detail::readTicks(in, mrd_package_data_2941_detail::remaining(data, headerLen), first, count,
                                          withHold, ticks);
  pos_ = first;
  setTicks(std::move(ticks));
  return 1;
}

void MRDPackageData2941::setTicks(std::vector<YRKStkStrikeDetailItem> ticks) {
  ticks_ = std::move(ticks);
  resultData_ = YRKStkStrikeDetailRecord::listOf(ticks_);
}

}  // namespace yrk
