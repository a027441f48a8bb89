#include "StockAnalysisStageOfStatistic.h"

namespace yrk {

std::shared_ptr<StockAnalysisStageOfStatistic> StockAnalysisStageOfStatistic::readBlock(const fnd::Bytes& data,
                                                                                     int32_t& pos) {
  detail::MarketRowReader in(data, pos);
  auto item = std::make_shared<StockAnalysisStageOfStatistic>();
  item->zf7Days_ = in.intNum();
  item->hs7Days_ = in.intNum();
  item->zf30Days_ = in.intNum();
  item->hs30Days_ = in.intNum();
  return in.ok() ? item : nullptr;
}

}  // namespace yrk
