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
  for (size_t i = 0; i < datas.size();) {
    const YRKTravelRun run = gatherRun(datas, i);
    for (YRKDataTraveler* t : {travelers_.main, travelers_.indicator, travelers_.addition, travelers_.level2})
      if (t) t->travelerWithRun(run);
    i += run.count;
  }
}

YRKTravelRun YRKDataTravel::gatherRun(YRKModelDatas datas, size_t begin) {
  if (close_.empty()) {
    for (auto* v : {&open_, &close_, &high_, &low_}) v->resize(kRunLength + 1);
    volume_.resize(kRunLength + 1);
  }
  YRKDrawingItemModel& first = *datas[begin];
  YRKTravelRun run;
  run.datas = datas;
  run.begin = begin;
  run.columns = first.mutableColumns();
  run.row = first.row();
  const size_t limit = std::min(datas.size(), begin + kRunLength);
  // The records a few steps ahead are asked for while this one is read: a record spans more
  // than one cache line and the prefetcher starts anew at every page of them.
  constexpr size_t kAhead = 16;
  size_t i = begin;
  for (; i < limit; ++i) {
    YRKDrawingItemModel& current = *datas[i];
    if (i > begin && (current.columns() != run.columns || current.row() != run.row + (i - begin))) break;
    if (i + kAhead < datas.size()) {
      const char* ahead = reinterpret_cast<const char*>(datas[i + kAhead].get());
      for (size_t b = 0; b < 192; b += 64) __builtin_prefetch(ahead + b, 1);
    }
    const YRKDrawingItemModel* last = i > 0 ? datas[i - 1].get() : nullptr;
    const auto index = int64_t(i);
    if (travelers_.exRights) travelers_.exRights->travelerWithLastData(last, current, index);
    if (travelers_.kLineType) travelers_.kLineType->travelerWithLastData(last, current, index);
    if (travelers_.volumeType) travelers_.volumeType->travelerWithLastData(last, current, index);
    const size_t k = i - begin + 1;
    open_[k] = current.open();
    close_[k] = current.close();
    high_[k] = current.high();
    low_[k] = current.low();
    volume_[k] = current.volume();
  }
  if (begin > 0) {
    const YRKDrawingItemModel& before = *datas[begin - 1];
    open_[0] = before.open(), close_[0] = before.close(), high_[0] = before.high(), low_[0] = before.low();
    volume_[0] = before.volume();
  }
  run.count = i - begin;
  run.open = open_.data() + 1, run.close = close_.data() + 1, run.high = high_.data() + 1, run.low = low_.data() + 1;
  run.volume = volume_.data() + 1;
  return run;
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
