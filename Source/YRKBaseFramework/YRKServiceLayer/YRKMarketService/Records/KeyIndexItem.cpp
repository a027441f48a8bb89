/*
 * Reads one key-index row field by field, the sample count and sort_ as 16-bit numbers and the
 * other figures as 32-bit ones.
 */
#include "KeyIndexItem.h"

namespace yrk {

std::shared_ptr<KeyIndexItem> KeyIndexItem::readRow(const fnd::Bytes& data, int32_t& pos) {
  detail::MarketRowReader in(data, pos);
  auto item = std::make_shared<KeyIndexItem>();
  item->code_ = in.text();
  item->nSampleStkNum_ = in.shortNum();
  item->closePrice_ = in.intNum();
  item->samplePrice_ = in.intNum();
  item->amount_ = in.intNum();
  item->average_ = in.intNum();
  item->totalAmount_ = in.intNum();
  item->percent_ = in.intNum();
  item->PERadio_ = in.intNum();
  item->sort_ = in.shortNum();
  // One check covers all ten reads, so a row comes back whole or not at all.
  return in.ok() ? item : nullptr;
}

}  // namespace yrk
