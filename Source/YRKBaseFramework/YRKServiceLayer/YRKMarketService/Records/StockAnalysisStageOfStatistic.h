#pragma once
// StockAnalysisStageOfStatistic: the period block of the stock-analysis reply 2973: rise and
// turnover over 7 and over 30 days.

#include "YRKStockModel.h"

#include <memory>

namespace yrk {

class StockAnalysisStageOfStatistic : public fnd::Object {
  FND_CLASS(StockAnalysisStageOfStatistic)

  YRK_RECORD_PROPERTY(int32_t, zf7Days, setZf7Days)
  YRK_RECORD_PROPERTY(int32_t, hs7Days, setHs7Days)
  YRK_RECORD_PROPERTY(int32_t, zf30Days, setZf30Days)
  YRK_RECORD_PROPERTY(int32_t, hs30Days, setHs30Days)

 public:
  // Four 32-bit values. Null when the data ends inside the block.
  static std::shared_ptr<StockAnalysisStageOfStatistic> readBlock(const fnd::Bytes& data, int32_t& pos);
};

}  // namespace yrk
