/*
 * Turns the volumes of the visible items into bars. The rectangle and colour are written into the
 * model items themselves, and the answer holds pointers to those items, not copies, so it is
 * usable only while they live.
 */
#include "YRKMinuteVolDataStrategy.h"

#include <cmath>

namespace yrk {

YRKStrategyDatas YRKMinuteVolDataStrategy::extendDatasWithContext(const YRKDataProviderContextProtocol& context,
                                                                  const YRKColorDataProviderProtocol& colorProvider,
                                                                  YRKModelDatas datas, float max, float min,
                                                                  double top, double bottom) {
  if (datas.empty()) return std::nullopt;
  auto& out = answerItems();
  out.clear();
  const VisibleRange range = visibleRange(context, datas);
  const auto rise = colorProvider.colorForKLineType(0);
  const auto fall = colorProvider.colorForKLineType(1);
  // With a last close of 10 and closes of 10.2, 10.1 and 10.1 the bars are rise, fall and rise: an
  // unchanged price counts as a rise.
  float reference = lastClose_;
  for (int64_t i = range.from; i <= range.to; ++i) {
    YRKDrawingItemModel& item = *datas[size_t(i)];
    const double y = context.locationYForValue(float(item.volume()), max, min, top, bottom);
    item.setBarRect({context.locationForIndex(uint64_t(i)), y, context.itemWidth(), std::fabs(bottom - y)});
    const float close = item.close();
    item.setBarFillColor(close >= reference ? rise : fall);
    reference = close;
    out.push_back(static_cast<YRKBarItem*>(&item));
  }
  return answer();
}

}  // namespace yrk
