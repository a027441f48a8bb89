/*
 * Turns K-line items into drawable lines, candles and volume bars for the MA, BOLL, VOLMA and DMA
 * indicators. Travel calls pass the items to the calculators; the indicator values are later read
 * back from the items themselves, so the travel has to come before the range and drawing calls.
 * maxValueForData and minValueForData give one item's extent, and the drawing calls take a max and
 * min to map values to y. Lines go into curve objects the strategy keeps and refills, while candle
 * and bar geometry is written into the items, so drawing changes both.
 */
#include "YRKKLineDataStrategy.h"

#include <algorithm>
#include <cmath>

#include "YRKTecIndexCycles.h"

namespace yrk {

namespace kline_data_strategy_detail {

// Marks a value that is not there. It is tested with ==, so it has to be a number that equals
// itself, which a NaN would not.
constexpr float kNo = YRKDrawingItemModel::kNoValue;

}  // namespace kline_data_strategy_detail

// --- MA and VOLMA

template <class Averages>
YRKMovingAverageDataStrategy<Averages>::YRKMovingAverageDataStrategy()
    : YRKMovingAverageDataStrategy(YRKTecIndexCycles::cyclesForKey(Averages::kKey)) {}

// Calculators and curves are pushed in pairs, so models_[k] belongs to calculators_[k]. The
// drawing code relies on that shared index; adding to or reordering one list alone would draw a
// line with another cycle's values.
template <class Averages>
YRKMovingAverageDataStrategy<Averages>::YRKMovingAverageDataStrategy(const std::vector<std::string>& cycles) {
  for (const int n : YRKTecIndexCycles::intValues(cycles)) {
    calculators_.push_back(std::make_unique<Calculator>(n));
    auto curve = std::make_unique<YRKCurveItem>();
    curve->setIsBezier(true);
    curve->setBeginIndex(curveBeginIndex(n));
    models_.push_back(std::move(curve));
  }
}

template <class Averages>
void YRKMovingAverageDataStrategy<Averages>::travelerBeginAtIndex(int64_t index) {
  for (auto& c : calculators_) c->travelerBeginAtIndex(index);
}

template <class Averages>
void YRKMovingAverageDataStrategy<Averages>::travelerWithLastData(const YRKDrawingItemModel* lastData,
                                                                  YRKDrawingItemModel& currentData, int64_t index) {
  for (auto& c : calculators_) c->travelerWithLastData(lastData, currentData, index);
}

// Hands over the whole list of calculators in one call, unlike the item-by-item travel above,
// which loops over them.
template <class Averages>
void YRKMovingAverageDataStrategy<Averages>::travelerWithRun(const YRKTravelRun& run) {
  Calculator::travelTogether(calculators_, run);
}

template <class Averages>
void YRKMovingAverageDataStrategy<Averages>::appendStepsInto(YRKAppendPlan& plan) {
  Calculator::appendStepsInto(calculators_, plan);
}

// Starts from the item's own high and lets each present average raise it: a high of 10 with
// averages 9.5 and 10.4 gives 10.4. An average without a value is skipped, so its marker never
// enters the range.
template <class Averages>
float YRKMovingAverageDataStrategy<Averages>::maxValueForData(const YRKDrawingItemModel& data) const {
  float v = Averages::highOf(data);
  for (const auto& c : calculators_) {
    if (const std::optional<float> average = Averages::averageOf(data, Averages::cycleOf(*c)))
      v = std::max(v, *average);
  }
  return v;
}

template <class Averages>
float YRKMovingAverageDataStrategy<Averages>::minValueForData(const YRKDrawingItemModel& data) const {
  float v = Averages::lowOf(data);
  // Decided at compile time. For the volumes the loop is dropped and lowOf's 0 is the answer,
  // which keeps the bars standing on a zero base line.
  if constexpr (!Averages::kRangeFromZero) {
    for (const auto& c : calculators_) {
      if (const std::optional<float> average = Averages::averageOf(data, Averages::cycleOf(*c)))
        v = std::min(v, *average);
    }
  }
  return v;
}

template <class Averages>
YRKStrategyDatas YRKMovingAverageDataStrategy<Averages>::curveDatasWithContext(
    const YRKDataProviderContextProtocol& context, const YRKColorDataProviderProtocol& colorProvider,
    YRKModelDatas datas, float max, float min, double top, double bottom) {
  return answerDrawing(context, datas, [&](std::vector<YRKDrawingItem*>& out, VisibleRange range) {
    for (size_t k = 0; k < models_.size(); ++k) {
      YRKCurveItem& curve = *models_[k];
      const int cycle = Averages::cycleOf(*calculators_[k]);
      // The reader passed in decides what the curve sees for each item: an average, or kNo where
      // there is none.
      const bool filled = fillCurveItem(curve, context, datas, range.from, range.to, max, min, top, bottom,
                                        [&](const YRKDrawingItemModel& item) {
                                          const std::optional<float> v = Averages::averageOf(item, cycle);
                                          if (!v) return kline_data_strategy_detail::kNo;
                                          // With a pane range of 10 to 20, a close average of 21
                                          // is passed on as kNo, whereas a volume average above
                                          // the max keeps its value.
                                          if (Averages::kLinesWithinRange && (*v < min || *v > max))
                                            return kline_data_strategy_detail::kNo;
                                          return *v;
                                        });
      // A skipped curve does not shift the others: the colour below goes by k, the position in the
      // cycle list, and not by how many lines were drawn.
      if (!filled) continue;
      curve.setColor(colorProvider.colorForMALine(int64_t(k)));
      // The pointer is borrowed. The curve stays owned by models_, and the next drawing call
      // refills the same object.
      out.push_back(&curve);
    }
  });
}

// The member bodies live in this file and the header declares these two instantiations extern, so
// a further Averages type needs its own line here to link.
template class YRKMovingAverageDataStrategy<YRKCloseAverages>;
template class YRKMovingAverageDataStrategy<YRKVolumeAverages>;

YRKStrategyDatas YRKKLineDataStrategy::extendDatasWithContext(const YRKDataProviderContextProtocol& context,
                                                              const YRKColorDataProviderProtocol& colorProvider,
                                                              YRKModelDatas datas, float max, float min, double top,
                                                              double bottom) {
  return answerDrawing(context, datas, [&](std::vector<YRKDrawingItem*>& out, VisibleRange) {
    appendCandleItems(context, colorProvider, datas, max, min, top, bottom, out);
  });
}

// Each item serves as its own drawing object, so a second call over the same items overwrites the
// geometry of the first.
void appendCandleItems(const YRKDataProviderContextProtocol& context, const YRKColorDataProviderProtocol& colorProvider,
                       YRKModelDatas datas, float max, float min, double top, double bottom,
                       std::vector<YRKDrawingItem*>& out) {
  // Clamps the context's indexes to the data. The size is made signed before 1 is taken off, so an
  // empty list gives to = -1 and the loop does not run, instead of wrapping to a huge index.
  const int64_t from = std::max<int64_t>(context.fromIndex(), 0);
  const int64_t to = std::min<int64_t>(context.toIndex(), int64_t(datas.size()) - 1);
  const double w = context.itemWidth();
  for (int64_t i = from; i <= to; ++i) {
    YRKDrawingItemModel& item = *datas[size_t(i)];
    const auto y = [&](float v) { return context.locationYForValue(v, max, min, top, bottom); };
    const double yo = y(item.open()), yc = y(item.close()), yh = y(item.high()), yl = y(item.low());
    const double x = context.locationForIndex(uint64_t(i));
    // At this width there is no room for a body with wicks, so one bar of width 1 spans high to
    // low, at least 1 tall.
    if (w <= 1) {
      item.setSolidRect({x, yh, 1, std::max(1.0, std::fabs(yl - yh))});
    } else {
      const double bodyTop = std::min(yo, yc);
      // Y grows downwards here, so the smaller y is the body's top whichever way the price went.
      // Open at y 40 and close at 52 give a body 12 tall from 40; equal prices still give 1, which
      // keeps the candle visible.
      const double h = std::max(1.0, std::fabs(yo - yc));
      const gfx::Rect body{x, bodyTop, w, h};
      item.setSolidRect(body);
      item.setIsFill(item.type() == 1 || yo == yc);
      const double mx = body.midX();
      // The wicks stop at the body's edges and do not cross it, so an unfilled body stays empty
      // inside.
      item.setHighLine({{mx, yh}, {mx, bodyTop}});
      item.setLowLine({{mx, body.maxY()}, {mx, yl}});
    }
    item.setStickColor(colorProvider.colorForKLineType(item.type()));
    // The cast chooses the candle face of the item; the volume strategy adds the same type as a
    // YRKBarItem.
    out.push_back(static_cast<YRKKLineItemProtocol*>(&item));
  }
}

// --- BOLL

YRKBOLLDataStrategy::YRKBOLLDataStrategy()
    : YRKBOLLDataStrategy(YRKTecIndexCycles::cyclesForKey("MA"), YRKTecIndexCycles::cyclesForKey("BOLL")) {}

YRKBOLLDataStrategy::YRKBOLLDataStrategy(const std::vector<std::string>& MACycles,
                                         const std::vector<std::string>& BOLLCycles)
    : YRKKLineDataStrategy(MACycles) {
  // Anything but exactly two texts selects the pair 26, 2. The first number also sets where all
  // three bands begin.
  const std::vector<int> p = BOLLCycles.size() == 2 ? YRKTecIndexCycles::intValues(BOLLCycles) : std::vector<int>{26, 2};
  setTecIndexCalculator(std::make_unique<YRKBOLLCalculator>(p.front(), p.back()));
  for (YRKCurveItem* c : {&uppModel_, &midModel_, &lowModel_}) c->setBeginIndex(curveBeginIndex(p.front()));
}

void YRKBOLLDataStrategy::travelerBeginAtIndex(int64_t index) {
  YRKKLineDataStrategy::travelerBeginAtIndex(index);
  tecIndexCalculator()->travelerBeginAtIndex(index);
}

void YRKBOLLDataStrategy::travelerWithLastData(const YRKDrawingItemModel* lastData, YRKDrawingItemModel& currentData,
                                               int64_t index) {
  YRKKLineDataStrategy::travelerWithLastData(lastData, currentData, index);
  tecIndexCalculator()->travelerWithLastData(lastData, currentData, index);
}

// The MA part runs only when there are MA calculators; the band calculator runs in either case.
void YRKBOLLDataStrategy::travelerWithRun(const YRKTravelRun& run) {
  if (!MACalculators().empty()) YRKKLineDataStrategy::travelerWithRun(run);
  tecIndexCalculator()->travelerWithRun(run);
}

void YRKBOLLDataStrategy::appendStepsInto(YRKAppendPlan& plan) {
  YRKKLineDataStrategy::appendStepsInto(plan);
  tecIndexCalculator()->appendStepsInto(plan);
}

// Replaces the MA version, so the MA averages do not widen this range; the curves drawn below are
// the bands alone. Without an upper band the item's high stands by itself.
float YRKBOLLDataStrategy::maxValueForData(const YRKDrawingItemModel& data) const {
  return data.UPP() == kline_data_strategy_detail::kNo ? data.high() : std::max(data.UPP(), data.high());
}

float YRKBOLLDataStrategy::minValueForData(const YRKDrawingItemModel& data) const {
  return data.LOW() == kline_data_strategy_detail::kNo ? data.low() : std::min(data.LOW(), data.low());
}

YRKStrategyDatas YRKBOLLDataStrategy::curveDatasWithContext(const YRKDataProviderContextProtocol& context,
                                                            const YRKColorDataProviderProtocol& colorProvider,
                                                            YRKModelDatas datas, float max, float min, double top,
                                                            double bottom) {
  return answerDrawing(context, datas, [&](std::vector<YRKDrawingItem*>& out, VisibleRange range) {
    struct Line {
      YRKCurveItem* curve;
      float (YRKDrawingItemModel::*value)() const;
    };
    // Pairs each curve with the getter that feeds it. The order matters, since the position is
    // also the colour index: 0 upper, 1 middle, 2 lower.
    const Line lines[] = {{&uppModel_, &YRKDrawingItemModel::UPP},
                          {&midModel_, &YRKDrawingItemModel::MID},
                          {&lowModel_, &YRKDrawingItemModel::LOW}};
    for (int k = 0; k < 3; ++k) {
      const Line& l = lines[k];
      if (!fillCurveItem(*l.curve, context, datas, range.from, range.to, max, min, top, bottom,
                         [&](const YRKDrawingItemModel& item) { return (item.*l.value)(); }))
        continue;
      l.curve->setColor(colorProvider.colorForBOLLType(k));
      out.push_back(l.curve);
    }
  }, WhenNothingDrawn::NullAnswer);
}

// --- VOLMA

YRKStrategyDatas YRKVolumeDataStrategy::extendDatasWithContext(const YRKDataProviderContextProtocol& context,
                                                               const YRKColorDataProviderProtocol& colorProvider,
                                                               YRKModelDatas datas, float max, float min,
                                                               double top, double bottom) {
  return answerDrawing(context, datas, [&](std::vector<YRKDrawingItem*>& out, VisibleRange range) {
    for (int64_t i = range.from; i <= range.to; ++i) {
      YRKDrawingItemModel& item = *datas[size_t(i)];
      const double y = context.locationYForValue(float(item.volume()), max, min, top, bottom);
      const bool falling = item.volumeType() == 1;
      item.setIsFill(falling);
      // With bottom 100 and y 60, a falling bar is 40.2 tall and another 40. Since y is unchanged,
      // the extra 0.2 extends past the bottom. A zero volume still shows as a bar 1 tall.
      const double h = std::max(1.0, std::fabs(bottom - y) + (falling ? 0.2 : 0));
      item.setBarRect({context.locationForIndex(uint64_t(i)), y, context.itemWidth(), h});
      item.setBarFillColor(colorProvider.colorForVolumeType(item.volumeType()));
      out.push_back(static_cast<YRKBarItem*>(&item));
    }
  });
}

// --- DMA

YRKDMADataStrategy::YRKDMADataStrategy() : YRKDMADataStrategy(YRKTecIndexCycles::cyclesForKey("DMA")) {}

YRKDMADataStrategy::YRKDMADataStrategy(const std::vector<std::string>& DMACycles) {
  const std::vector<int> p =
      DMACycles.size() == 3 ? YRKTecIndexCycles::intValues(DMACycles) : std::vector<int>{10, 50, 10};
  setTecIndexCalculator(std::make_unique<YRKDMACalculator>(p[0], p[1], p[2]));
  dddModel_.setBeginIndex(curveBeginIndex(p[1]));
  // AMA averages over DDD values, so it starts p[2] items later: the defaults pass 50 for DDD and
  // 60 here. Widening to 64 bits before adding keeps the sum from overflowing an int.
  amaModel_.setBeginIndex(curveBeginIndex(int64_t(p[1]) + p[2]));
}

// While AMA has no value, DDD is returned as it is, even if it is itself kNo, so a caller has to
// expect the marker for early items.
float YRKDMADataStrategy::maxValueForData(const YRKDrawingItemModel& data) const {
  return data.AMA() == kline_data_strategy_detail::kNo ? data.DDD() : std::max(data.DDD(), data.AMA());
}

float YRKDMADataStrategy::minValueForData(const YRKDrawingItemModel& data) const {
  return data.AMA() == kline_data_strategy_detail::kNo ? data.DDD() : std::min(data.DDD(), data.AMA());
}

// The two lines are filled independently, so DDD can appear alone where the visible items have no
// AMA yet.
YRKStrategyDatas YRKDMADataStrategy::curveDatasWithContext(const YRKDataProviderContextProtocol& context,
                                                           const YRKColorDataProviderProtocol& colorProvider,
                                                           YRKModelDatas datas, float max, float min, double top,
                                                           double bottom) {
  return answerDrawing(context, datas, [&](std::vector<YRKDrawingItem*>& out, VisibleRange range) {
    if (fillCurveItem(dddModel_, context, datas, range.from, range.to, max, min, top, bottom,
                      [](const YRKDrawingItemModel& item) { return item.DDD(); })) {
      dddModel_.setColor(colorProvider.colorForDMAType(0));
      out.push_back(&dddModel_);
    }
    if (fillCurveItem(amaModel_, context, datas, range.from, range.to, max, min, top, bottom,
                      [](const YRKDrawingItemModel& item) { return item.AMA(); })) {
      amaModel_.setColor(colorProvider.colorForDMAType(1));
      out.push_back(&amaModel_);
    }
  }, WhenNothingDrawn::NullAnswer);
}

}  // namespace yrk
