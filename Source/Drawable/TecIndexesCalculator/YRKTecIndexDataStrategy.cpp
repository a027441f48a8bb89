#include "YRKTecIndexDataStrategy.h"

#include <algorithm>
#include <limits>

#include "YRKEXRighsDataStrategy.h"

namespace yrk {

void YRKTecIndexDataStrategy::calculateMaxMinWithModelDatasFromIndexToIndex(float& max, float& min,
                                                                           YRKModelDatas datas, int fromIndex,
                                                                           int toIndex) {
  constexpr float kMaxStart = std::numeric_limits<float>::min();
  constexpr float kMinStart = std::numeric_limits<float>::max();
  float hi = kMaxStart;
  float lo = kMinStart;
  const int64_t last = std::min<int64_t>(toIndex, int64_t(datas.size()) - 1);
  for (int64_t i = std::max(fromIndex, 0); i <= last; ++i) {
    const YRKDrawingItemModel& item = *datas[size_t(i)];
    const float v = maxValueForData(item);
    if (v != YRKDrawingItemModel::kNoValue && v > hi) hi = v;
    const float w = minValueForData(item);
    if (w != YRKDrawingItemModel::kNoValue && w < lo) lo = w;
  }
  max = hi == kMaxStart ? 0 : hi;
  min = lo == kMinStart ? 0 : lo;
}

YRKTecIndexDataStrategy::VisibleRange YRKTecIndexDataStrategy::visibleRange(
    const YRKDataProviderContextProtocol& context, YRKModelDatas datas) {
  VisibleRange range;
  range.from = std::max<int64_t>(context.fromIndex(), 0);
  range.to = std::min<int64_t>(context.toIndex(), int64_t(datas.size()) - 1);
  return range;
}

void YRKDataTravel::travel(YRKModelDatas datas) {
  if (datas.empty()) return;
  for (YRKDataTraveler* t : {travelers_.main, travelers_.indicator, travelers_.addition, travelers_.level2})
    if (t) t->travelerBeginAtIndex(0);
  if (travelers_.exRights) {
    const auto& anchor = travelers_.exRights->type() == 0 ? datas.front() : datas.back();
    travelers_.exRights->resetNearEXIndexWithDate(anchor->date());
  }
  // A chart item is a record of several cache lines, and the hardware prefetcher starts anew at
  // every page of them: the records a few steps ahead are asked for while this one is computed.
  constexpr size_t kAhead = 12;
  for (size_t i = 0; i < datas.size(); ++i) {
    if (i + kAhead < datas.size()) {
      const char* ahead = reinterpret_cast<const char*>(datas[i + kAhead].get());
      for (size_t b = 0; b < sizeof(YRKDrawingItemModel); b += 64) __builtin_prefetch(ahead + b, 1);
    }
    step(datas, i);
  }
}

void YRKDataTravel::append(YRKModelDatas datas, size_t index) {
  if (index >= datas.size()) return;
  if (index == 0) return travel(datas);
  step(datas, index);
}

void YRKDataTravel::step(YRKModelDatas datas, size_t index) {
  const YRKDrawingItemModel* last = index > 0 ? datas[index - 1].get() : nullptr;
  YRKDrawingItemModel& current = *datas[index];
  const auto i = int64_t(index);
  if (travelers_.exRights) travelers_.exRights->travelerWithLastData(last, current, i);
  for (YRKDataTraveler* t : {travelers_.kLineType, travelers_.volumeType, travelers_.main, travelers_.indicator,
                             travelers_.addition, travelers_.level2})
    if (t) t->travelerWithLastData(last, current, i);
}

}  // namespace yrk
