#include "YRKKLineTypeStrategy.h"

namespace yrk {

namespace kline_type_strategy_detail {

// The candle kind from the bar and the previous one (0 and 0 before the first): rising when the
// open is below the close; else falling when above; else rising above the previous close, else
// falling when not at it; at it, rising when the previous close is not below the previous open.
// Written without branches: rising and falling candles come in no order a predictor could learn.
inline int32_t candleType(float open, float close, float lastOpen, float lastClose) {
  const int32_t notRising = !(open < close), falling = open > close;
  const int32_t notAboveLast = !(lastClose < close), offLast = lastClose != close, lastFell = !(lastClose >= lastOpen);
  return notRising & (falling | (notAboveLast & (offLast | lastFell)));
}

}  // namespace kline_type_strategy_detail

void YRKKLineTypeStrategy::travelerWithLastData(const YRKDrawingItemModel* lastData, YRKDrawingItemModel& currentData,
                                                int64_t) {
  currentData.setType(kline_type_strategy_detail::candleType(currentData.open(), currentData.close(),
                                                             lastData ? lastData->open() : 0,
                                                             lastData ? lastData->close() : 0));
}

void YRKKLineTypeStrategy::travelerWithRun(const YRKTravelRun& run) {
  int32_t* out = run.columns->intColumn(YRKIndicatorIntField::type) + run.row;
  for (size_t k = 0; k < run.count; ++k) {
    const bool hasLast = run.index(k) > 0;
    out[k] = kline_type_strategy_detail::candleType(run.open[k], run.close[k], hasLast ? run.open[int64_t(k) - 1] : 0,
                                                    hasLast ? run.close[int64_t(k) - 1] : 0);
  }
}

void YRKVolumeTypeStrategy::travelerWithLastData(const YRKDrawingItemModel* lastData, YRKDrawingItemModel& currentData,
                                                 int64_t) {
  const float reference = lastData ? lastData->close() : currentData.open();
  currentData.setVolumeType(currentData.close() < reference ? 1 : 0);
}

void YRKVolumeTypeStrategy::travelerWithRun(const YRKTravelRun& run) {
  int32_t* out = run.columns->intColumn(YRKIndicatorIntField::volumeType) + run.row;
  for (size_t k = 0; k < run.count; ++k) {
    const float reference = run.index(k) > 0 ? run.close[int64_t(k) - 1] : run.open[k];
    out[k] = run.close[k] < reference ? 1 : 0;
  }
}

}  // namespace yrk
