#pragma once
// StockAnalysisFundFlow: the capital-flow block of the stock-analysis reply 2973: inflows over
// one, five and thirty days, today's and the 60-day DDX, and the days of continued inflow before
// and up to now.

#include "YRKStockModel.h"

#include <memory>

namespace yrk {

class StockAnalysisFundFlow : public fnd::Object {
  FND_CLASS(StockAnalysisFundFlow)

  YRK_RECORD_PROPERTY(int32_t, flowIn1Day, setFlowIn1Day)
  YRK_RECORD_PROPERTY(int32_t, flowIn5Days, setFlowIn5Days)
  YRK_RECORD_PROPERTY(int32_t, flowIn30Days, setFlowIn30Days)
  YRK_RECORD_PROPERTY(int16_t, ddx, setDdx)
  YRK_RECORD_PROPERTY(int16_t, ddx60Days, setDdx60Days)
  YRK_RECORD_PROPERTY(int8_t, lastFlowInDays, setLastFlowInDays)
  YRK_RECORD_PROPERTY(int8_t, flowInDays, setFlowInDays)

 public:
  // Three 32-bit flows, two 16-bit DDX values, two 8-bit day counts. Null when the data ends
  // inside the block.
  static std::shared_ptr<StockAnalysisFundFlow> readBlock(const fnd::Bytes& data, int32_t& pos);
};

}  // namespace yrk
