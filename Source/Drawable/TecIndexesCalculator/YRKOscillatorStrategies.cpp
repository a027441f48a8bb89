/*
 * Sets up the oscillators' calculators and lays out their curves and bars. A constructor turns the
 * stored period texts into numbers, builds a calculator from them for the base class and, in the
 * line-only strategies, registers the lines with addLine, whose call order later picks their
 * colours. The base's max/min scan asks maxValueForData and minValueForData for each item in its
 * range and skips kNoValue answers. The layout methods scale values by the max and min they are
 * given and collect pointers to the strategy's own curves or to the caller's items, so both have
 * to outlive the use of those pointers.
 */
#include "YRKOscillatorStrategies.h"

#include <algorithm>
#include <initializer_list>

#include "YRKTecIndexCycles.h"

namespace yrk {

namespace oscillator_strategies_detail {

// The marker is tested with == and != throughout, which works only for a value that equals itself,
// so it could not become NaN.
constexpr float kNo = YRKDrawingItemModel::kNoValue;

// The largest (smallest) of the values that have one; kNoValue when none has.
float largestOf(std::initializer_list<float> values) {
  // Starting at kNo doubles as "nothing found yet": the first real value replaces it without being
  // compared with it. {kNo, -3, 2} goes kNo, -3, 2; for {kNo, -3} the answer is -3, whatever
  // number the marker is.
  float v = kNo;
  for (const float x : values)
    if (x != kNo) v = v == kNo ? x : std::max(v, x);
  return v;
}

float smallestOf(std::initializer_list<float> values) {
  float v = kNo;
  for (const float x : values)
    if (x != kNo) v = v == kNo ? x : std::min(v, x);
  return v;
}

}  // namespace oscillator_strategies_detail

// --- MACD

YRKMACDDataStrategy::YRKMACDDataStrategy() : YRKMACDDataStrategy(YRKTecIndexCycles::cyclesForKey("MACD")) {}

YRKMACDDataStrategy::YRKMACDDataStrategy(const std::vector<std::string>& cycles) {
  // Only the number of texts decides between the stored and the built-in periods. It also
  // guarantees that p[0] to p[2] exist below.
  const auto p = cycles.size() == 3 ? YRKTecIndexCycles::intValues(cycles) : std::vector<int>{12, 26, 9};
  setTecIndexCalculator(std::make_unique<YRKMACDCalculator>(p[0], p[1], p[2]));
}

float YRKMACDDataStrategy::maxValueForData(const YRKDrawingItemModel& data) const {
  return std::max({data.DIF(), data.DEA(), data.MACD()});
}

float YRKMACDDataStrategy::minValueForData(const YRKDrawingItemModel& data) const {
  return std::min({data.DIF(), data.DEA(), data.MACD()});
}

YRKStrategyDatas YRKMACDDataStrategy::curveDatasWithContext(const YRKDataProviderContextProtocol& context,
                                                            const YRKColorDataProviderProtocol& colorProvider,
                                                            YRKModelDatas datas, float max, float min, double top,
                                                            double bottom) {
  return answerDrawing(context, datas, [&](std::vector<YRKDrawingItem*>& out, VisibleRange range) {
    // fast_ and slow_ are members reused by each layout. When nothing was filled, the count is set
    // to 0 so that points of an earlier layout are not drawn again; both curves are handed out
    // either way.
    if (!fillCurveItem(fast_, context, datas, range.from, range.to, max, min, top, bottom,
                       [](const YRKDrawingItemModel& item) { return item.DIF(); }))
      fast_.setCount(0);
    if (!fillCurveItem(slow_, context, datas, range.from, range.to, max, min, top, bottom,
                       [](const YRKDrawingItemModel& item) { return item.DEA(); }))
      slow_.setCount(0);
    fast_.setColor(colorProvider.colorForMACDLineType(0));
    slow_.setColor(colorProvider.colorForMACDLineType(1));
    out.push_back(&fast_);
    out.push_back(&slow_);
  });
}

YRKStrategyDatas YRKMACDDataStrategy::extendDatasWithContext(const YRKDataProviderContextProtocol& context,
                                                             const YRKColorDataProviderProtocol& colorProvider,
                                                             YRKModelDatas datas, float max, float min, double top,
                                                             double bottom) {
  return answerDrawing(context, datas, [&](std::vector<YRKDrawingItem*>& out, VisibleRange range) {
    // The bars grow from the position of value 0 on the same scale as the values, so this is
    // worked out once for the whole range.
    const double zero = context.locationYForValue(0, max, min, top, bottom);
    // The index is signed because visibleRange caps the end at size - 1, which is -1 for an empty
    // list; the loop then ends at once.
    for (int64_t i = range.from; i <= range.to; ++i) {
      YRKDrawingItemModel& item = *datas[size_t(i)];
      if (item.MACD() == oscillator_strategies_detail::kNo) continue;
      const double y = context.locationYForValue(item.MACD(), max, min, top, bottom);
      // The height is signed and reaches from y to the zero line: with zero at 60, a value at y 45
      // gives 15 and one at y 80 gives -20. A value that falls exactly on the zero line gets
      // height 1, as a bar of height 0 would have no extent.
      double h = zero - y;
      if (h == 0) h = 1;
      item.setBarRect({context.centerLocationForIndex(uint64_t(i)), y, 1, h});
      // Type 0 is for values above zero; a MACD of exactly 0 takes type 1 with the negative ones.
      item.setBarFillColor(colorProvider.colorForMACDType(item.MACD() > 0 ? 0 : 1));
      // The rectangle and colour are stored in the data item itself, so the item serves as its own
      // bar and the next layout overwrites them.
      out.push_back(static_cast<YRKBarItem*>(&item));
    }
  });
}

// --- Line-only oscillators

void YRKOscillatorLinesStrategy::addLine(Field field, int64_t beginIndex) {
  // Each line is allocated on its own so that its curve keeps its address when lines_ grows; the
  // layout hands out pointers to these curves.
  auto line = std::make_unique<Line>();
  line->field = field;
  line->curve.setBeginIndex(curveBeginIndex(beginIndex));
  lines_.push_back(std::move(line));
}

YRKStrategyDatas YRKOscillatorLinesStrategy::curveDatasWithContext(const YRKDataProviderContextProtocol& context,
                                                                   const YRKColorDataProviderProtocol& colorProvider,
                                                                   YRKModelDatas datas, float max, float min,
                                                                   double top, double bottom) {
  return answerDrawing(context, datas, [&](std::vector<YRKDrawingItem*>& out, VisibleRange range) {
    // One loop serves all line-only strategies: the member pointer kept by addLine reads the right
    // value from each item.
    for (size_t k = 0; k < lines_.size(); ++k) {
      Line& l = *lines_[k];
      const bool filled = fillCurveItem(l.curve, context, datas, range.from, range.to, max, min, top, bottom,
                                        [&](const YRKDrawingItemModel& item) { return (item.*l.field)(); });
      if (!filled) {
        // Outside KeepAll a line without points is left out of the answer. Under KeepAll it stays
        // in, so its points from an earlier layout have to be cleared first.
        if (whenEmpty_ != Empty::KeepAll) continue;
        l.curve.setCount(0);
      }
      l.curve.setColor(lineColor(colorProvider, int(k)));
      out.push_back(&l.curve);
    }
  }, whenEmpty_ == Empty::Null ? WhenNothingDrawn::NullAnswer : WhenNothingDrawn::EmptyAnswer);
}

// --- KDJ

YRKKDJDataStrategy::YRKKDJDataStrategy() : YRKKDJDataStrategy(YRKTecIndexCycles::cyclesForKey("KDJ")) {}

YRKKDJDataStrategy::YRKKDJDataStrategy(const std::vector<std::string>& cycles) {
  // Stored in the order RSV, K, D.
  const auto p = cycles.size() == 3 ? YRKTecIndexCycles::intValues(cycles) : std::vector<int>{9, 3, 3};
  // The calculator takes K, D, RSV, so the stored order is rotated: {9, 3, 5} is passed as (3, 5,
  // 9).
  setTecIndexCalculator(std::make_unique<YRKKDJCalculator>(p[1], p[2], p[0]));
  whenEmpty_ = Empty::KeepAll;
  addLine(&YRKDrawingItemModel::K, 0);
  addLine(&YRKDrawingItemModel::D, 0);
  addLine(&YRKDrawingItemModel::J, 0);
}

float YRKKDJDataStrategy::maxValueForData(const YRKDrawingItemModel& data) const {
  return std::max({data.K(), data.D(), data.J()});
}

float YRKKDJDataStrategy::minValueForData(const YRKDrawingItemModel& data) const {
  return std::min({data.K(), data.D(), data.J()});
}

// --- RSI

YRKRSIDataStrategy::YRKRSIDataStrategy() : YRKRSIDataStrategy(YRKTecIndexCycles::cyclesForKey("RSI")) {}

YRKRSIDataStrategy::YRKRSIDataStrategy(const std::vector<std::string>& cycles) {
  const auto p = cycles.size() == 3 ? YRKTecIndexCycles::intValues(cycles) : std::vector<int>{6, 12, 24};
  setTecIndexCalculator(std::make_unique<YRKRSICalculator>(p[0], p[1], p[2]));
  // The period given to the calculator is also the begin index of its line, so the two have to be
  // changed together.
  addLine(&YRKDrawingItemModel::RSI1, p[0]);
  addLine(&YRKDrawingItemModel::RSI2, p[1]);
  addLine(&YRKDrawingItemModel::RSI3, p[2]);
}

// --- BIAS

YRKBIASDataStrategy::YRKBIASDataStrategy() : YRKBIASDataStrategy(YRKTecIndexCycles::cyclesForKey("BIAS")) {}

YRKBIASDataStrategy::YRKBIASDataStrategy(const std::vector<std::string>& cycles) {
  const auto p = cycles.size() == 3 ? YRKTecIndexCycles::intValues(cycles) : std::vector<int>{6, 12, 24};
  setTecIndexCalculator(std::make_unique<YRKBIASCalculator>(p[0], p[1], p[2]));
  addLine(&YRKDrawingItemModel::BIAS1, p[0]);
  addLine(&YRKDrawingItemModel::BIAS2, p[1]);
  addLine(&YRKDrawingItemModel::BIAS3, p[2]);
}

float YRKBIASDataStrategy::maxValueForData(const YRKDrawingItemModel& data) const {
  using namespace oscillator_strategies_detail;
  // BIAS2 decides here: without it BIAS1 answers alone, whatever BIAS3 holds. If BIAS1 has no
  // value either, the marker is returned and the base's scan skips the item. With BIAS1 -2, BIAS2
  // 1.5 and BIAS3 kNo the answer is 1.5.
  if (data.BIAS2() == kNo) return data.BIAS1();
  return largestOf({data.BIAS1(), data.BIAS2(), data.BIAS3()});
}

float YRKBIASDataStrategy::minValueForData(const YRKDrawingItemModel& data) const {
  using namespace oscillator_strategies_detail;
  if (data.BIAS2() == kNo) return data.BIAS1();
  return smallestOf({data.BIAS1(), data.BIAS2(), data.BIAS3()});
}

// --- CCI

YRKCCIDataStrategy::YRKCCIDataStrategy() : YRKCCIDataStrategy(YRKTecIndexCycles::cyclesForKey("CCI")) {}

YRKCCIDataStrategy::YRKCCIDataStrategy(const std::vector<std::string>& cycles) {
  const int n = cycles.size() == 1 ? YRKTecIndexCycles::intValue(cycles.front()) : 14;
  setTecIndexCalculator(std::make_unique<YRKCCICalculator>(n));
  // With its single line empty, CCI answers an empty array instead of the default null.
  whenEmpty_ = Empty::EmptyArray;
  addLine(&YRKDrawingItemModel::CCI, n);
}

// --- W&R

YRKWRDataStrategy::YRKWRDataStrategy() : YRKWRDataStrategy(YRKTecIndexCycles::cyclesForKey("W&R")) {}

YRKWRDataStrategy::YRKWRDataStrategy(const std::vector<std::string>& cycles) {
  // Only the first value is read: the second line is always 28 bars.
  const int n = cycles.size() == 2 ? YRKTecIndexCycles::intValue(cycles.front()) : 14;
  setTecIndexCalculator(std::make_unique<YRKWRCalculator>(n, YRKWRCalculator::kWRDay2));
  addLine(&YRKDrawingItemModel::WR1, n);
  addLine(&YRKDrawingItemModel::WR2, YRKWRCalculator::kWRDay2);
}

float YRKWRDataStrategy::maxValueForData(const YRKDrawingItemModel& data) const {
  using namespace oscillator_strategies_detail;
  // Only a shortcut: largestOf would also answer WR1 when WR2 has no value.
  if (data.WR2() == kNo) return data.WR1();
  return largestOf({data.WR1(), data.WR2()});
}

float YRKWRDataStrategy::minValueForData(const YRKDrawingItemModel& data) const {
  using namespace oscillator_strategies_detail;
  if (data.WR2() == kNo) return data.WR1();
  return smallestOf({data.WR1(), data.WR2()});
}

}  // namespace yrk
