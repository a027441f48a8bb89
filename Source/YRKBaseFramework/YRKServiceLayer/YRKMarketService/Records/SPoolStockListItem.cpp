#include "SPoolStockListItem.h"

namespace yrk {

std::shared_ptr<SPoolStockListItem> SPoolStockListItem::readRow(const fnd::Bytes& data, int32_t& pos) {
  detail::MarketRowReader in(data, pos);
  auto item = std::make_shared<SPoolStockListItem>();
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
  item->in_time_ = in.intNum();
  item->in_price_ = in.intNum();
  return in.ok() ? item : nullptr;
}

}  // namespace yrk
