/*
 * Decodes option rows whose layout is set by a field mask, and the page that carries that mask.
 * The page reader takes the header first, then hands the same data, position and mask to the row
 * reader, which continues where the last read stopped. Rows carry no length or mask of their own,
 * so one field read in the wrong order or width shifts everything after it.
 */
#include "OptionListItem.h"

namespace yrk {

std::shared_ptr<OptionListItem> OptionListItem::readRow(const fnd::Bytes& data, int32_t& pos, int32_t fieldMask) {
  detail::MarketRowReader in(data, pos);
  const auto mask = static_cast<uint32_t>(fieldMask);
  const auto has = [mask](int bit) { return ((mask >> bit) & 1u) != 0; };
  auto item = std::make_shared<OptionListItem>();
  OptionListItem& o = *item;
  // A value and the decimal count that goes with it.
  const auto scaled = [&in](int32_t& value, int8_t& digits) {
    // The value comes before its decimal count on the wire, so these two reads can't be swapped.
    value = in.intNum();
    digits = in.byteNum();
  };

  // Code and name precede the masked fields and have no bit. With mask 0x21 (bits 0 and 5), bit,
  // type, unit and last close follow, then americaPrice and americaBit; the other fields stay 0.
  o.setCode(in.text());
  o.setName(in.text());
  if (has(0)) {
    o.bit_ = in.byteNum();
    o.setType(in.byteNum());
    o.unit_ = in.shortNum();
    o.setLastclose(in.intNum());
  }
  if (has(1)) o.setNewprice(in.intNum());
  if (has(2)) {
    o.openPrice_ = in.intNum();
    o.highPrice_ = in.intNum();
    o.lowPrice_ = in.intNum();
  }
  if (has(3)) o.amount_ = in.intNum();
  if (has(4)) o.volume_ = in.intNum();
  if (has(5)) scaled(o.americaPrice_, o.americaBit_);
  if (has(6)) scaled(o.impliedVolatility_, o.impliedVolatilityBit_);
  if (has(7)) scaled(o.priceSensitivity_, o.priceSensitivityBit_);
  if (has(8)) scaled(o.priceTwSensitivity_, o.priceTwSensitivityBit_);
  if (has(9)) scaled(o.timeSensitivity_, o.timeSensitivityBit_);
  if (has(10)) scaled(o.volatilitySensitivity_, o.volatilitySensitivityBit_);
  if (has(11)) scaled(o.riskfreeSensitivity_, o.riskfreeSensitivityBit_);
  if (has(12)) scaled(o.leverage_, o.leverageBit_);
  if (has(13)) scaled(o.validLeverage_, o.validLeverageBit_);
  if (has(14)) scaled(o.premiumRate_, o.premiumRateBit_);
  if (has(15)) scaled(o.timeValue_, o.timeValueBit_);
  // Read by hand because internalValueBit_ is 32-bit and can't bind to the int8_t reference that
  // scaled takes.
  if (has(16)) {
    o.internalValue_ = in.intNum();
    o.internalValueBit_ = in.byteNum();
  }
  if (has(17)) scaled(o.timeValueCost_, o.timeValueCostBit_);
  if (has(18)) {
    o.valueType_ = in.byteNum();
    scaled(o.optionValue_, o.optionValueBit_);
  }
  if (has(19)) scaled(o.yearDueTimeRate_, o.yearDueTimeRateBit_);
  if (has(20)) scaled(o.executeValue_, o.executeValueBit_);
  if (has(21)) scaled(o.riskfreeInterest_, o.riskfreeInterestBit_);
  if (has(22)) scaled(o.historyVolatility_, o.historyVolatilityBit_);
  if (has(23)) scaled(o.riskInterest_, o.riskInterestBit_);
  if (has(24)) o.optionStep_ = in.byteNum();
  if (has(25)) o.optionType_ = in.byteNum();
  if (has(26)) o.executeDay_ = in.intNum();
  if (has(27)) {
    o.buyone_ = in.intNum();
    o.sellone_ = in.intNum();
  }
  if (has(28)) {
    o.buyvol_ = in.intNum();
    o.sellvol_ = in.intNum();
  }
  if (has(29)) o.position_ = in.intNum();
  if (has(30)) o.settlement_ = in.intNum();
  if (has(31)) o.lastSettlement_ = in.intNum();
  // The reads above aren't checked one by one; a row cut short shows up here and the partly filled
  // item is dropped.
  return in.ok() ? item : nullptr;
}

std::optional<OptionListItem::Page> OptionListItem::readPage(const fnd::Bytes& data, int32_t& pos) {
  detail::MarketRowReader in(data, pos);
  Page page;
  page.fieldMask = in.intNum();
  page.total = static_cast<uint16_t>(in.shortNum());
  // Unsigned, so the bytes of -1 mean 65535 rows and reserve never gets a negative size.
  const auto count = static_cast<uint16_t>(in.shortNum());
  page.rows.reserve(count);
  for (uint16_t i = 0; i < count; ++i) {
    auto row = readRow(data, pos, page.fieldMask);
    if (!row) break;
    page.rows.push_back(std::move(row));
  }
  return page;
}

}  // namespace yrk
