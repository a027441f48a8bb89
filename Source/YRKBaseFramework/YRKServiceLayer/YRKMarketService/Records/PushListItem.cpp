#include "PushListItem.h"

namespace yrk {

namespace {

void readLevels(detail::MarketRowReader& in, int32_t count, YRKBuySellInfoList& out) {
  for (int32_t i = 0; i < count && in.ok(); ++i) {
    const int32_t price = in.intNum();
    const int32_t volume = in.intNum();
    if (in.ok()) out.push_back(YRKBuySellInfoItem::itemWith(price, volume));
  }
}

}  // namespace

std::shared_ptr<PushListItem> PushListItem::readClassPushRow(const fnd::Bytes& data, int32_t& pos, int32_t mode,
                                                             int32_t levelCount) {
  detail::MarketRowReader in(data, pos);
  auto item = std::make_shared<PushListItem>();
  item->index_ = in.shortNum();
  item->setNewprice(in.intNum());
  item->setOpenprice(in.intNum());
  item->setHighprice(in.intNum());
  item->setLowprice(in.intNum());
  item->setVolume(in.intNum());
  item->setAmount(in.intNum());
  item->sellVolume_ = in.intNum();
  item->currentVol_ = in.intNum();
  item->aveprice_ = in.intNum();
  item->voluemratio_ = in.shortNum();
  if (mode == 1) {
    item->setSettlement(in.intNum());
    item->setPosition(in.intNum());
    item->incposition_ = in.intNum();
  }
  readLevels(in, levelCount, item->sellData_);
  readLevels(in, levelCount, item->buyData_);
  return in.ok() ? item : nullptr;
}

}  // namespace yrk
