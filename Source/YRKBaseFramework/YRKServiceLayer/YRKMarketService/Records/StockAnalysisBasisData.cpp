#include "StockAnalysisBasisData.h"

namespace yrk {

std::shared_ptr<StockAnalysisBasisData> StockAnalysisBasisData::readBlock(const fnd::Bytes& data, int32_t& pos) {
  detail::MarketRowReader in(data, pos);
  auto item = std::make_shared<StockAnalysisBasisData>();
  item->tag_ = in.byteNum();
  item->udd_ = in.intNum();
  item->upp_ = in.intNum();
  item->ls_ = in.intNum();
  item->hs_ = in.intNum();
  item->d3_ = in.shortNum();
  return in.ok() ? item : nullptr;
}

}  // namespace yrk
