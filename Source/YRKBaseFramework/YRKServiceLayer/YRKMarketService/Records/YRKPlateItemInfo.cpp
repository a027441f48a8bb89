/*
 * Decodes a plate and its constituent from one row, filling inherited fields through setters and
 * its own directly. infoType is not on the wire and keeps the -102 set at construction.
 */
#include "YRKPlateItemInfo.h"

namespace yrk {

std::shared_ptr<YRKPlateItemInfo> YRKPlateItemInfo::readRow(const fnd::Bytes& data, int32_t& pos) {
  detail::MarketRowReader in(data, pos);
  auto item = std::make_shared<YRKPlateItemInfo>();
  item->setCode(in.text());
  item->setName(in.text());
  item->setDecimal(in.byteNum());
  item->setNewprice(in.intNum());
  item->plantZF_ = in.intNum();
  item->pid_ = in.shortNum();
  item->chengfenCode_ = in.text();
  item->chengfenName_ = in.text();
  item->chengfenBit_ = in.byteNum();
  item->chengfenNewPrice_ = in.intNum();
  item->chengfenZF_ = in.intNum();
  return in.ok() ? item : nullptr;
}

}  // namespace yrk
