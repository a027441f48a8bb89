#include "YRKKLineDataStrategy.h"

#include <algorithm>
#include <cmath>

#include "YRKTecIndexCycles.h"

namespace yrk {

namespace kline_data_strategy_detail {

constexpr float kNo = YRKDrawingItemModel::kNoValue;

}  // namespace kline_data_strategy_detail

// --- MA

YRKKLineDataStrategy::YRKKLineDataStrategy() : YRKKLineDataStrategy(YRKTecIndexCycles::cyclesForKey("MA")) {}

YRKKLineDataStrategy::YRKKLineDataStrategy(const std::vector<std::string>& MACycles) {
  for (const int n : YRKTecIndexCycles::intValues(MACycles)) {
    MACalculators_.push_back(std::make_unique<YRKMACalculator>(n));
    auto curve = std::make_unique<YRKCurveItem>();
    curve->setIsBezier(true);
    curve->setBeginIndex(curveBeginIndex(n));
    MAModels_.push_back(std::move(curve));
  }
}

void YRKKLineDataStrategy::travelerBeginAtIndex(int64_t index) {
  for (auto& c : MACalculators_) c->travelerBeginAtIndex(index);
}

void YRKKLineDataStrategy::travelerWithLastData(const YRKDrawingItemModel* lastData,
                                                YRKDrawingItemModel& currentData, int64_t index) {
  for (auto& c : MACalculators_) c->travelerWithLastData(lastData, currentData, index);
}

void YRKKLineDataStrategy::travelerWithRun(const YRKTravelRun& run) {
  YRKMACalculator::travelTogether(MACalculators_, run);
}

void YRKKLineDataStrategy::appendStepsInto(YRKAppendPlan& plan) {
  YRKMACalculator::appendStepsInto(MACalculators_, plan);
}

float YRKKLineDataStrategy::maxValueForData(const YRKDrawingItemModel& data) const {
  float v = data.high();
  for (const auto& c : MACalculators_) {
    const float ma = data.MAWithCycle(c->MADay());
    if (ma != kline_data_strategy_detail::kNo) v = std::max(v, ma);
  }
  return v;
}

float YRKKLineDataStrategy::minValueForData(const YRKDrawingItemModel& data) const {
  float v = data.low();
  for (const auto& c : MACalculators_) {
    const float ma = data.MAWithCycle(c->MADay());
    if (ma != kline_data_strategy_detail::kNo) v = std::min(v, ma);
  }
  return v;
}

YRKStrategyDatas YRKKLineDataStrategy::curveDatasWithContext(const YRKDataProviderContextProtocol& context,
                                                             const YRKColorDataProviderProtocol& colorProvider,
                                                             YRKModelDatas datas, float max, float min, double top,
                                                             double bottom) {
  if (datas.empty()) return std::nullopt;
  auto& out = answerItems();
  out.clear();
  const VisibleRange range = visibleRange(context, datas);
  for (size_t k = 0; k < MAModels_.size(); ++k) {
    YRKCurveItem& curve = *MAModels_[k];
    const int cycle = MACalculators_[k]->MADay();
    const bool filled = fillCurveItem(curve, context, datas, range.from, range.to, max, min, top, bottom,
                                      [&](const YRKDrawingItemModel& item) {
                                        const float v = item.MAWithCycle(cycle);
                                        return v < min || v > max ? kline_data_strategy_detail::kNo : v;
                                      });
    if (!filled) continue;
    curve.setColor(colorProvider.colorForMALine(int64_t(k)));
    out.push_back(&curve);
  }
  return answer();
}

YRKStrategyDatas YRKKLineDataStrategy::extendDatasWithContext(const YRKDataProviderContextProtocol& context,
                                                              const YRKColorDataProviderProtocol& colorProvider,
                                                              YRKModelDatas datas, float max, float min, double top,
                                                              double bottom) {
  if (datas.empty()) return std::nullopt;
  answerItems().clear();
  appendCandleItems(context, colorProvider, datas, max, min, top, bottom, answerItems());
  return answer();
}

void appendCandleItems(const YRKDataProviderContextProtocol& context, const YRKColorDataProviderProtocol& colorProvider,
                       YRKModelDatas datas, float max, float min, double top, double bottom,
                       std::vector<YRKDrawingItem*>& out) {
  const int64_t from = std::max<int64_t>(context.fromIndex(), 0);
  const int64_t to = std::min<int64_t>(context.toIndex(), int64_t(datas.size()) - 1);
  const double w = context.itemWidth();
  for (int64_t i = from; i <= to; ++i) {
    YRKDrawingItemModel& item = *datas[size_t(i)];
    const auto y = [&](float v) { return context.locationYForValue(v, max, min, top, bottom); };
    const double yo = y(item.open()), yc = y(item.close()), yh = y(item.high()), yl = y(item.low());
    const double x = context.locationForIndex(uint64_t(i));
    if (w <= 1) {
      item.setSolidRect({x, yh, 1, std::max(1.0, std::fabs(yl - yh))});
    } else {
      const double bodyTop = std::min(yo, yc);
      const double h = std::max(1.0, std::fabs(yo - yc));
      const gfx::Rect body{x, bodyTop, w, h};
      item.setSolidRect(body);
      item.setIsFill(item.type() == 1 || yo == yc);
      const double mx = body.midX();
      item.setHighLine({{mx, yh}, {mx, bodyTop}});
      item.setLowLine({{mx, body.maxY()}, {mx, yl}});
    }
    item.setStickColor(colorProvider.colorForKLineType(item.type()));
    out.push_back(static_cast<YRKKLineItemProtocol*>(&item));
  }
}

// --- BOLL

YRKBOLLDataStrategy::YRKBOLLDataStrategy()
    : YRKBOLLDataStrategy(YRKTecIndexCycles::cyclesForKey("MA"), YRKTecIndexCycles::cyclesForKey("BOLL")) {}

YRKBOLLDataStrategy::YRKBOLLDataStrategy(const std::vector<std::string>& MACycles,
                                         const std::vector<std::string>& BOLLCycles)
    : YRKKLineDataStrategy(MACycles) {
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

void YRKBOLLDataStrategy::travelerWithRun(const YRKTravelRun& run) {
  if (!MACalculators().empty()) YRKKLineDataStrategy::travelerWithRun(run);
  tecIndexCalculator()->travelerWithRun(run);
}

void YRKBOLLDataStrategy::appendStepsInto(YRKAppendPlan& plan) {
  YRKKLineDataStrategy::appendStepsInto(plan);
  tecIndexCalculator()->appendStepsInto(plan);
}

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
  if (datas.empty()) return std::nullopt;
  auto& out = answerItems();
  out.clear();
  const VisibleRange range = visibleRange(context, datas);
  struct Line {
    YRKCurveItem* curve;
    float (YRKDrawingItemModel::*value)() const;
  };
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
  if (out.empty()) return std::nullopt;
  return answer();
}

// --- VOLMA

YRKVolumeDataStrategy::YRKVolumeDataStrategy() : YRKVolumeDataStrategy(YRKTecIndexCycles::cyclesForKey("VOLMA")) {}

YRKVolumeDataStrategy::YRKVolumeDataStrategy(const std::vector<std::string>& VOLMACycles) {
  for (const int n : YRKTecIndexCycles::intValues(VOLMACycles)) {
    volumeMACalculators_.push_back(std::make_unique<YRKVolumeMACalculator>(n));
    auto curve = std::make_unique<YRKCurveItem>();
    curve->setIsBezier(true);
    curve->setBeginIndex(curveBeginIndex(n));
    volumeMAModels_.push_back(std::move(curve));
  }
}

void YRKVolumeDataStrategy::travelerBeginAtIndex(int64_t index) {
  for (auto& c : volumeMACalculators_) c->travelerBeginAtIndex(index);
}

void YRKVolumeDataStrategy::travelerWithLastData(const YRKDrawingItemModel* lastData,
                                                 YRKDrawingItemModel& currentData, int64_t index) {
  for (auto& c : volumeMACalculators_) c->travelerWithLastData(lastData, currentData, index);
}

void YRKVolumeDataStrategy::travelerWithRun(const YRKTravelRun& run) {
  YRKVolumeMACalculator::travelTogether(volumeMACalculators_, run);
}

void YRKVolumeDataStrategy::appendStepsInto(YRKAppendPlan& plan) {
  YRKVolumeMACalculator::appendStepsInto(volumeMACalculators_, plan);
}

float YRKVolumeDataStrategy::maxValueForData(const YRKDrawingItemModel& data) const {
  float v = float(data.volume());
  for (const auto& c : volumeMACalculators_) {
    const int64_t ma = data.volumeMAWithCycle(c->cycle());
    if (ma != YRKDrawingItemModel::kNoVolumeValue) v = std::max(v, float(ma));
  }
  return v;
}

YRKStrategyDatas YRKVolumeDataStrategy::curveDatasWithContext(const YRKDataProviderContextProtocol& context,
                                                              const YRKColorDataProviderProtocol& colorProvider,
                                                              YRKModelDatas datas, float max, float min,
                                                              double top, double bottom) {
  if (datas.data() == nullptr) return std::nullopt;
  auto& out = answerItems();
  out.clear();
  const VisibleRange range = visibleRange(context, datas);
  for (size_t k = 0; k < volumeMAModels_.size(); ++k) {
    YRKCurveItem& curve = *volumeMAModels_[k];
    const int cycle = volumeMACalculators_[k]->cycle();
    const bool filled = fillCurveItem(curve, context, datas, range.from, range.to, max, min, top, bottom,
                                      [&](const YRKDrawingItemModel& item) {
                                        const int64_t v = item.volumeMAWithCycle(cycle);
                                        return v == YRKDrawingItemModel::kNoVolumeValue
                                                   ? kline_data_strategy_detail::kNo
                                                   : float(v);
                                      });
    if (!filled) continue;
    curve.setColor(colorProvider.colorForMALine(int64_t(k)));
    out.push_back(&curve);
  }
  return answer();
}

YRKStrategyDatas YRKVolumeDataStrategy::extendDatasWithContext(const YRKDataProviderContextProtocol& context,
                                                               const YRKColorDataProviderProtocol& colorProvider,
                                                               YRKModelDatas datas, float max, float min,
                                                               double top, double bottom) {
  if (datas.empty()) return std::nullopt;
  auto& out = answerItems();
  out.clear();
  const VisibleRange range = visibleRange(context, datas);
  for (int64_t i = range.from; i <= range.to; ++i) {
    YRKDrawingItemModel& item = *datas[size_t(i)];
    const double y = context.locationYForValue(float(item.volume()), max, min, top, bottom);
    const bool falling = item.volumeType() == 1;
    item.setIsFill(falling);
    const double h = std::max(1.0, std::fabs(bottom - y) + (falling ? 0.2 : 0));
    item.setBarRect({context.locationForIndex(uint64_t(i)), y, context.itemWidth(), h});
    item.setBarFillColor(colorProvider.colorForVolumeType(item.volumeType()));
    out.push_back(static_cast<YRKBarItem*>(&item));
  }
  return answer();
}

// --- DMA

YRKDMADataStrategy::YRKDMADataStrategy() : YRKDMADataStrategy(YRKTecIndexCycles::cyclesForKey("DMA")) {}

YRKDMADataStrategy::YRKDMADataStrategy(const std::vector<std::string>& DMACycles) {
  const std::vector<int> p =
      DMACycles.size() == 3 ? YRKTecIndexCycles::intValues(DMACycles) : std::vector<int>{10, 50, 10};
  setTecIndexCalculator(std::make_unique<YRKDMACalculator>(p[0], p[1], p[2]));
  dddModel_.setBeginIndex(curveBeginIndex(p[1]));
  amaModel_.setBeginIndex(curveBeginIndex(int64_t(p[1]) + p[2]));
}

float YRKDMADataStrategy::maxValueForData(const YRKDrawingItemModel& data) const {
  return data.AMA() == kline_data_strategy_detail::kNo ? data.DDD() : std::max(data.DDD(), data.AMA());
}

float YRKDMADataStrategy::minValueForData(const YRKDrawingItemModel& data) const {
  return data.AMA() == kline_data_strategy_detail::kNo ? data.DDD() : std::min(data.DDD(), data.AMA());
}

YRKStrategyDatas YRKDMADataStrategy::curveDatasWithContext(const YRKDataProviderContextProtocol& context,
                                                           const YRKColorDataProviderProtocol& colorProvider,
                                                           YRKModelDatas datas, float max, float min, double top,
                                                           double bottom) {
  if (datas.empty()) return std::nullopt;
  auto& out = answerItems();
  out.clear();
  const VisibleRange range = visibleRange(context, datas);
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
  if (out.empty()) return std::nullopt;
  return answer();
}

}  // namespace yrk
