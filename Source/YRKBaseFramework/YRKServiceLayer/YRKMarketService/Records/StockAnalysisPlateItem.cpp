#include "StockAnalysisPlateItem.h"

namespace yrk {

std::shared_ptr<StockAnalysisPlateItem> StockAnalysisPlateItem::readRow(const fnd::Bytes& data, int32_t& pos) {
  detail::MarketRowReader in(data, pos);
  auto item = std::make_shared<StockAnalysisPlateItem>();
  item->setCode(in.text());
  item->setName(in.text());
  item->setBit(in.byteNum());
  item->setPrice(in.intNum());
  item->setZfVal(in.intNum());
  item->plateId_ = in.shortNum();
  item->flowIn_ = in.intNum();
  return in.ok() ? item : nullptr;
}

}  // namespace yrk
