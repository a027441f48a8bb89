#include "YRKTecIndexDataStrategy.h"

#include <algorithm>
#include <atomic>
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

namespace tec_index_data_strategy_detail {

// Moves on whenever a traveler's steps change: the plans of appended bars laid out before are
// laid out again.
std::atomic<uint64_t> travelerStepsGeneration{1};

// The step of a traveler without steps of its own: its run form over the bar alone.
void stepThroughRun(const YRKAppendPlan::Entry& e, const YRKAppendBar& bar) {
  static_cast<YRKDataTraveler*>(e.first)->travelerWithRun(*bar.run);
}

// The run reads its bars straight from the columns: the adjusted ones when the ex-rights switch
// is on across the run, else the raw ones.
void readBarsFromColumns(YRKTravelRun& run, YRKIndicatorColumns& c, bool exRightsSide) {
  const auto side = [exRightsSide](YRKBarField f) { return exRightsSide ? exRightsField(f) : f; };
  run.open = c.barColumn(side(YRKBarField::open)) + run.row;
  run.close = c.barColumn(side(YRKBarField::close)) + run.row;
  run.high = c.barColumn(side(YRKBarField::high)) + run.row;
  run.low = c.barColumn(side(YRKBarField::low)) + run.row;
  run.volume = c.volumeColumn(exRightsSide ? YRKBarVolumeField::exVolume : YRKBarVolumeField::volume) + run.row;
}

}  // namespace tec_index_data_strategy_detail

void YRKDataTraveler::appendStepsInto(YRKAppendPlan& plan) { plan.addRunOf(*this); }

void YRKDataTraveler::travelerStepsChanged() {
  tec_index_data_strategy_detail::travelerStepsGeneration.fetch_add(1, std::memory_order_relaxed);
}

void YRKAppendPlan::addRunOf(YRKDataTraveler& traveler) {
  Entry e;
  e.step = tec_index_data_strategy_detail::stepThroughRun;
  e.first = &traveler;
  add(e);
  needsRun_ = true;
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
  // The next run's first record is the only one a run reads: fetched ahead, it is in the cache
  // by the time the travelers have gone over this run.
  if (begin + kRunLength < datas.size()) __builtin_prefetch(datas[begin + kRunLength].get());
  YRKDrawingItemModel& first = *datas[begin];
  YRKTravelRun run;
  run.datas = datas;
  run.begin = begin;
  run.columns = first.mutableColumns();
  run.row = first.row();
  // The run: the items that are the next records of the first one's block (pointers only).
  const size_t limit = std::min({datas.size() - begin, kRunLength, first.rowsAfter()});
  size_t count = 1;
  // The records' pointers of the next run are asked for as these are compared, a cache line (four
  // of them) at a time: the list of a long history is read from memory. Four pointers are
  // compared at once (their differences from the records expected or-ed together), one at a time
  // from the first that differs.
  const YRKDrawingItemModelPtr* const at = datas.data() + begin;
  const size_t aheadCount = datas.size() - begin > kRunLength ? datas.size() - begin - kRunLength : 0;
  for (; count + 4 <= limit; count += 4) {
    if (count < aheadCount) __builtin_prefetch(at + kRunLength + count);
    const YRKDrawingItemModel* const expected = &first + count;
    const uintptr_t differs = (uintptr_t(at[count].get()) ^ uintptr_t(expected)) |
                              (uintptr_t(at[count + 1].get()) ^ uintptr_t(expected + 1)) |
                              (uintptr_t(at[count + 2].get()) ^ uintptr_t(expected + 2)) |
                              (uintptr_t(at[count + 3].get()) ^ uintptr_t(expected + 3));
    if (differs) break;
  }
  while (count < limit && at[count].get() == &first + count) ++count;
  run.count = count;
  // The ex-rights step reads the raw columns and writes the adjusted ones and the switches.
  if (travelers_.exRights) travelers_.exRights->travelerWithRun(run);
  // The adjusted bars: the columns themselves when every row of the run (and the one before,
  // when it is the same block's) answers the same side; gathered otherwise.
  const bool beforeInBlock = begin == 0 || (run.row > 0 && datas[begin - 1].get() == &first - 1);
  const uint8_t* switches = run.columns->EXRightsSwitches();
  bool uniform = beforeInBlock;
  bool on = false;
  if (uniform && switches) {
    const size_t from = begin > 0 ? run.row - 1 : run.row;
    const size_t end = run.row + count;
    on = switches[from] != 0;
    for (size_t r = from; r < end; ++r) uniform &= (switches[r] != 0) == on;
  }
  YRKIndicatorColumns& c = *run.columns;
  if (uniform) {
    tec_index_data_strategy_detail::readBarsFromColumns(run, c, on);
  } else {
    if (close_.empty()) {
      for (auto* v : {&open_, &close_, &high_, &low_}) v->resize(kRunLength + 1);
      volume_.resize(kRunLength + 1);
    }
    for (size_t k = begin > 0 ? 0 : 1; k <= count; ++k) {
      const YRKDrawingItemModel& item = *datas[begin + k - 1];
      open_[k] = item.open(), close_[k] = item.close(), high_[k] = item.high(), low_[k] = item.low();
      volume_[k] = item.volume();
    }
    run.open = open_.data() + 1, run.close = close_.data() + 1, run.high = high_.data() + 1;
    run.low = low_.data() + 1, run.volume = volume_.data() + 1;
  }
  if (travelers_.kLineType) travelers_.kLineType->travelerWithRun(run);
  if (travelers_.volumeType) travelers_.volumeType->travelerWithRun(run);
  return run;
}

void YRKDataTravel::append(YRKModelDatas datas, size_t index) {
  if (index >= datas.size()) return;
  if (index == 0) return travel(datas);
  YRKDrawingItemModel& item = *datas[index];
  YRKIndicatorColumns& c = *item.mutableColumns();
  const size_t row = item.row();
  // The new item as a run of its own, laid out here without gatherRun's search for a run's end
  // and its gathering loops, for the travelers that step through their run form (its bars only
  // where one of the plan's does).
  const auto runOfTheItem = [&] {
    YRKTravelRun run;
    run.datas = datas.first(index + 1);
    run.begin = index;
    run.count = 1;
    run.columns = &c;
    run.row = row;
    return run;
  };
  if (travelers_.exRights) travelers_.exRights->travelerWithRun(runOfTheItem());
  const uint64_t generation = tec_index_data_strategy_detail::travelerStepsGeneration.load(std::memory_order_relaxed);
  if (c.serial() != planSerial_ || generation != planGeneration_) [[unlikely]] {
    plan_.reset(&c);
    for (YRKDataTraveler* t : {travelers_.kLineType, travelers_.volumeType, travelers_.main, travelers_.indicator,
                               travelers_.addition, travelers_.level2})
      if (t) t->appendStepsInto(plan_);
    planSerial_ = c.serial(), planGeneration_ = generation;
    barColumns_[0] = barColumns_[1] = {};
  }
  // The columns the bar is read from, at row `at` (the bar before it at at - 1).
  const BarColumns* from;
  size_t at;
  // The bar and the one before it, where they are read one by one.
  struct {
    float open[2], close[2], high[2], low[2];
    int64_t volume[2];
  } lastTwo;
  BarColumns lastTwoColumns;
  const YRKDrawingItemModel& last = *datas[index - 1];
  const uint8_t* const switches = c.EXRightsSwitches();
  const bool on = switches && switches[row] != 0;
  if (row > 0 && &last == &item - 1 && (!switches || (switches[row - 1] != 0) == on)) [[likely]] {
    // The bar and the one before from the columns of the side both answer.
    BarColumns& side = barColumns_[on];
    if (!side.close) [[unlikely]] {
      YRKTravelRun run;
      tec_index_data_strategy_detail::readBarsFromColumns(run, c, on);
      side = {run.open, run.close, run.high, run.low, run.volume};
    }
    from = &side, at = row;
  } else {
    // The bar and the one before, as each answers.
    for (size_t k = 0; k < 2; ++k) {
      const YRKDrawingItemModel& of = k == 0 ? last : item;
      lastTwo.open[k] = of.open(), lastTwo.close[k] = of.close(), lastTwo.high[k] = of.high();
      lastTwo.low[k] = of.low(), lastTwo.volume[k] = of.volume();
    }
    lastTwoColumns = {lastTwo.open, lastTwo.close, lastTwo.high, lastTwo.low, lastTwo.volume};
    from = &lastTwoColumns, at = 1;
  }
  YRKAppendBar bar;
  bar.index = int64_t(index), bar.row = row;
  bar.open = from->open[at], bar.close = from->close[at], bar.high = from->high[at], bar.low = from->low[at];
  bar.volume = from->volume[at];
  bar.lastOpen = from->open[at - 1], bar.lastClose = from->close[at - 1];
  if (plan_.needsRun()) [[unlikely]] {
    YRKTravelRun run = runOfTheItem();
    run.open = from->open + at, run.close = from->close + at, run.high = from->high + at;
    run.low = from->low + at, run.volume = from->volume + at;
    bar.run = &run;
    return plan_.run(bar);
  }
  plan_.run(bar);
}

}  // namespace yrk
