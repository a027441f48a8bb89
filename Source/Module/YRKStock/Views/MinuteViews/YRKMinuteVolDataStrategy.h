#pragma once
// YRKMinuteVolDataStrategy: the volume bars of the minute chart.
//
// The range runs from 0 to the largest minute volume in view (max = volume, min = 0 per item,
// by the base's range rule). Each visible minute i (the context's fromIndex to its toIndex, never
// past the last item) gets a bar from its volume's y down to the pane's bottom, at the context's
// x of i and its item width, in the rise colour (colorForKLineType 0) when its close is at least
// the reference price and in the fall colour (1) otherwise (a NaN compares as a fall). The
// reference is lastClose (the previous day's close) for the first bar and the previous bar's close
// after it. No answer without items.

#include "YRKTecIndexDataStrategy.h"

namespace yrk {

class YRKMinuteVolDataStrategy : public YRKTecIndexDataStrategy {
 public:
  float lastClose() const { return lastClose_; }
  void setLastClose(float lastClose) override { lastClose_ = lastClose; }

  float maxValueForData(const YRKDrawingItemModel& data) const override { return float(data.volume()); }
  float minValueForData(const YRKDrawingItemModel&) const override { return 0; }
  YRKStrategyDatas extendDatasWithContext(const YRKDataProviderContextProtocol& context,
                                          const YRKColorDataProviderProtocol& colorProvider, YRKModelDatas datas,
                                          float max, float min, double top, double bottom) override;

 private:
  float lastClose_ = 0;
};

}  // namespace yrk
