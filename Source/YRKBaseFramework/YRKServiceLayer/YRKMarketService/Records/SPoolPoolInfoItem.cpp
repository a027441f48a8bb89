#include "SPoolPoolInfoItem.h"

namespace yrk {

std::shared_ptr<SPoolPoolInfoItem> SPoolPoolInfoItem::readRow(const fnd::Bytes& data, int32_t& pos, bool withChart) {
  auto item = std::make_shared<SPoolPoolInfoItem>();
  uint16_t members = 0;
  {
    detail::MarketRowReader in(data, pos);
    item->setCode(in.text());
    item->setName(in.text());
    item->setType(in.byteNum());
    item->decimal_ = in.byteNum();
    item->unit_ = in.shortNum();
    item->setLastclose(in.intNum());
    item->stopprice_ = in.intNum();
    item->stopfall_ = in.intNum();
    item->yposition_ = in.intNum();
    item->totalequity_ = in.intNum();
    item->setNewprice(in.intNum());
    item->highprice_ = in.intNum();
    members = static_cast<uint16_t>(in.shortNum());
    if (!in.ok()) return nullptr;
  }
  item->poolnum_ = static_cast<int16_t>(members);
  // A count that reads negative in 16 bits announces no memberships.
  if (item->poolnum_ > 0) {
    for (int16_t i = 0; i < item->poolnum_; ++i) {
      auto sub = SPoolPoolInfoSubItem::readRow(data, pos);
      if (!sub) return nullptr;
      item->subItems_.push_back(std::move(sub));
    }
  }
  if (!withChart) return item;

  detail::MarketRowReader in(data, pos);
  const auto attach = static_cast<uint8_t>(in.byteNum());
  const auto announced = static_cast<int16_t>(in.intNum());
  if (!in.ok()) return nullptr;
  item->attachType_ = attach & 0x7F;
  // Minute points are 8 bytes; a byte length of any other kind counts 20-byte points, but only
  // kind 2 carries high, low and close.
  const bool kline = item->attachType_ == 2;
  item->length_ = (attach & 0x80) ? announced : static_cast<int16_t>(announced / (item->attachType_ == 1 ? 8 : 20));
  for (int16_t i = 0; i < item->length_; ++i) {
    auto point = SPoolPoolKlineInfo::readPoint(data, pos, kline);
    if (!point) return nullptr;
    item->klineOrmin_.push_back(std::move(point));
  }
  return item;
}

}  // namespace yrk
