#include "YRKKLineTypeStrategy.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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
  size_t k = 0;
#if defined(__SSE2__)
  // Four candles at a time past the first item, each lane as candleType (the comparisons that
  // are negated there are the not-less / not-greater-or-equal ones here, NaN included).
  if (run.count > 0 && run.index(0) == 0) out[k] = kline_type_strategy_detail::candleType(run.open[0], run.close[0], 0, 0), ++k;
  const __m128i one = _mm_set1_epi32(1);
  for (; k + 4 <= run.count; k += 4) {
    const __m128 open = _mm_loadu_ps(run.open + k), close = _mm_loadu_ps(run.close + k);
    const __m128 lastOpen = _mm_loadu_ps(run.open + k - 1), lastClose = _mm_loadu_ps(run.close + k - 1);
    const __m128 notRising = _mm_cmpnlt_ps(open, close), falling = _mm_cmpgt_ps(open, close);
    const __m128 notAboveLast = _mm_cmpnlt_ps(lastClose, close), offLast = _mm_cmpneq_ps(lastClose, close);
    const __m128 lastFell = _mm_cmpnge_ps(lastClose, lastOpen);
    const __m128 kind = _mm_and_ps(notRising, _mm_or_ps(falling, _mm_and_ps(notAboveLast, _mm_or_ps(offLast, lastFell))));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out + k), _mm_and_si128(_mm_castps_si128(kind), one));
  }
#endif
  for (; k < run.count; ++k) {
    const bool hasLast = run.index(k) > 0;
    out[k] = kline_type_strategy_detail::candleType(run.open[k], run.close[k], hasLast ? run.open[int64_t(k) - 1] : 0,
                                                    hasLast ? run.close[int64_t(k) - 1] : 0);
  }
}

void YRKKLineTypeStrategy::appendStepsInto(YRKAppendPlan& plan) {
  YRKAppendPlan::Entry e;
  e.step = [](const YRKAppendPlan::Entry& e, const YRKAppendBar& bar) {
    *e.out<int32_t>(0, bar.row) =
        kline_type_strategy_detail::candleType(bar.open, bar.close, bar.lastOpen, bar.lastClose);
  };
  e.outs[0] = plan.columns().intColumn(YRKIndicatorIntField::type);
  plan.add(e);
}

void YRKVolumeTypeStrategy::travelerWithLastData(const YRKDrawingItemModel* lastData, YRKDrawingItemModel& currentData,
                                                 int64_t) {
  const float reference = lastData ? lastData->close() : currentData.open();
  currentData.setVolumeType(currentData.close() < reference ? 1 : 0);
}

void YRKVolumeTypeStrategy::travelerWithRun(const YRKTravelRun& run) {
  int32_t* out = run.columns->intColumn(YRKIndicatorIntField::volumeType) + run.row;
  size_t k = 0;
#if defined(__SSE2__)
  // Four at a time past the first item (whose reference is its own open).
  if (run.count > 0 && run.index(0) == 0) out[k] = run.close[0] < run.open[0] ? 1 : 0, ++k;
  const __m128i one = _mm_set1_epi32(1);
  for (; k + 4 <= run.count; k += 4) {
    const __m128 below = _mm_cmplt_ps(_mm_loadu_ps(run.close + k), _mm_loadu_ps(run.close + k - 1));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out + k), _mm_and_si128(_mm_castps_si128(below), one));
  }
#endif
  for (; k < run.count; ++k) {
    const float reference = run.index(k) > 0 ? run.close[int64_t(k) - 1] : run.open[k];
    out[k] = run.close[k] < reference ? 1 : 0;
  }
}

void YRKVolumeTypeStrategy::appendStepsInto(YRKAppendPlan& plan) {
  YRKAppendPlan::Entry e;
  e.step = [](const YRKAppendPlan::Entry& e, const YRKAppendBar& bar) {
    *e.out<int32_t>(0, bar.row) = bar.close < bar.lastClose ? 1 : 0;
  };
  e.outs[0] = plan.columns().intColumn(YRKIndicatorIntField::volumeType);
  plan.add(e);
}

}  // namespace yrk
