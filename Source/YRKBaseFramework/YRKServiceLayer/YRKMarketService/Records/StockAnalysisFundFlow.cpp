#include "StockAnalysisFundFlow.h"

namespace yrk {

std::shared_ptr<StockAnalysisFundFlow> StockAnalysisFundFlow::readBlock(const fnd::Bytes& data, int32_t& pos) {
  detail::MarketRowReader in(data, pos);
  auto item = std::make_shared<StockAnalysisFundFlow>();
  item->flowIn1Day_ = in.intNum();
  item->flowIn5Days_ = in.intNum();
  item->flowIn30Days_ = in.intNum();
  item->ddx_ = in.shortNum();
  item->ddx60Days_ = in.shortNum();
  item->lastFlowInDays_ = in.byteNum();
  item->flowInDays_ = in.byteNum();
  return in.ok() ? item : nullptr;
}

}  // namespace yrk
