#pragma once
// The moving-average strategies of the K-line chart:
//
//   YRKKLineDataStrategy   "MA"     candles with one smoothed MA line per period (begin index N)
//   YRKBOLLDataStrategy    "BOLL"   candles with the bands (runs the MA calculators too, so the
//                                   items' MA values stay current); lines from item N
//   YRKVolumeDataStrategy  "VOLMA"  volume bars with smoothed volume-MA lines; min is always 0
//   YRKDMADataStrategy     "DMA"    DDD line from item `long`, AMA from `long` + M
//
// MA and VOLMA are one strategy, YRKMovingAverageDataStrategy, over the series it averages
// (YRKCloseAverages, YRKVolumeAverages); each adds only what it draws under its lines.
//
// The default constructors read the user's cycles (YRKTecIndexCycles); the list constructors
// take them as texts, as the store keeps them. A BOLL or DMA list of the wrong length falls back
// to 26, 2 and 10, 50, 10; a missing MA or VOLMA list gives no lines.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "YRKMACalculator.h"
#include "YRKTecIndexDataStrategy.h"

namespace yrk {

// Writes the candle geometry of the visible items (body, wicks, fill, colour) and appends them
// to `out`: the item drawing of every candle pane.
void appendCandleItems(const YRKDataProviderContextProtocol& context, const YRKColorDataProviderProtocol& colorProvider,
                       YRKModelDatas datas, float max, float min, double top, double bottom,
                       std::vector<YRKDrawingItem*>& out);

// The averages of the closes (the MA lines over the candles).
struct YRKCloseAverages {
  using Calculator = YRKMACalculator;
  static constexpr const char* kKey = "MA";
  static int cycleOf(const Calculator& calculator) { return calculator.MADay(); }
  // The item's own extent, which its averages widen.
  static float highOf(const YRKDrawingItemModel& data) { return data.high(); }
  static float lowOf(const YRKDrawingItemModel& data) { return data.low(); }
  // The item's average over `cycle`; none while the window is not full.
  static std::optional<float> averageOf(const YRKDrawingItemModel& data, int cycle) {
    const float v = data.MAWithCycle(cycle);
    if (v == YRKDrawingItemModel::kNoValue) return std::nullopt;
    return v;
  }
  // A line leaves out the values outside the pane's range (it joins its neighbours).
  static constexpr bool kLinesWithinRange = true;
  // The pane's range starts at 0 rather than at the lowest value.
  static constexpr bool kRangeFromZero = false;
};

// The averages of the volumes (the VOLMA lines over the volume bars): integers, drawn whole.
struct YRKVolumeAverages {
  using Calculator = YRKVolumeMACalculator;
  static constexpr const char* kKey = "VOLMA";
  static int cycleOf(const Calculator& calculator) { return calculator.cycle(); }
  static float highOf(const YRKDrawingItemModel& data) { return float(data.volume()); }
  static float lowOf(const YRKDrawingItemModel&) { return 0; }
  static std::optional<float> averageOf(const YRKDrawingItemModel& data, int cycle) {
    const int64_t v = data.volumeMAWithCycle(cycle);
    if (v == YRKDrawingItemModel::kNoVolumeValue) return std::nullopt;
    return float(v);
  }
  static constexpr bool kLinesWithinRange = false;
  static constexpr bool kRangeFromZero = true;
};

// One smoothed line per cycle of the averages of `Averages` (a curve from item N of cycle N),
// the pane's range widened by them. Draws no items of its own.
template <class Averages>
class YRKMovingAverageDataStrategy : public YRKTecIndexDataStrategy {
 public:
  using Calculator = typename Averages::Calculator;

  YRKMovingAverageDataStrategy();
  explicit YRKMovingAverageDataStrategy(const std::vector<std::string>& cycles);

  std::string tecIndexKey() const override { return Averages::kKey; }
  const std::vector<std::unique_ptr<YRKCurveItem>>& averageModels() const { return models_; }
  const std::vector<std::unique_ptr<Calculator>>& averageCalculators() const { return calculators_; }

  void travelerBeginAtIndex(int64_t index) override;
  void travelerWithLastData(const YRKDrawingItemModel* lastData, YRKDrawingItemModel& currentData,
                            int64_t index) override;
  void travelerWithRun(const YRKTravelRun& run) override;
  void appendStepsInto(YRKAppendPlan& plan) override;
  // The item's high (volume), widened by every average of the item that has a value.
  float maxValueForData(const YRKDrawingItemModel& data) const override;
  // The item's low widened the same way; 0 for the volumes.
  float minValueForData(const YRKDrawingItemModel& data) const override;
  // The average lines; where Averages::kLinesWithinRange, a value outside the pane's range is left
  // out (the line joins its neighbours).
  YRKStrategyDatas curveDatasWithContext(const YRKDataProviderContextProtocol& context,
                                         const YRKColorDataProviderProtocol& colorProvider, YRKModelDatas datas,
                                         float max, float min, double top, double bottom) override;

 private:
  std::vector<std::unique_ptr<YRKCurveItem>> models_;
  std::vector<std::unique_ptr<Calculator>> calculators_;
};

extern template class YRKMovingAverageDataStrategy<YRKCloseAverages>;
extern template class YRKMovingAverageDataStrategy<YRKVolumeAverages>;

class YRKKLineDataStrategy : public YRKMovingAverageDataStrategy<YRKCloseAverages> {
 public:
  using YRKMovingAverageDataStrategy::YRKMovingAverageDataStrategy;

  const std::vector<std::unique_ptr<YRKCurveItem>>& MAModels() const { return averageModels(); }
  const std::vector<std::unique_ptr<YRKMACalculator>>& MACalculators() const { return averageCalculators(); }

  // The candles: the visible items with their body, wicks and colour.
  YRKStrategyDatas extendDatasWithContext(const YRKDataProviderContextProtocol& context,
                                          const YRKColorDataProviderProtocol& colorProvider, YRKModelDatas datas,
                                          float max, float min, double top, double bottom) override;
};

class YRKBOLLDataStrategy final : public YRKKLineDataStrategy {
 public:
  YRKBOLLDataStrategy();
  YRKBOLLDataStrategy(const std::vector<std::string>& MACycles, const std::vector<std::string>& BOLLCycles);

  std::string tecIndexKey() const override { return "BOLL"; }
  YRKCurveItem& uppModel() { return uppModel_; }
  YRKCurveItem& midModel() { return midModel_; }
  YRKCurveItem& lowModel() { return lowModel_; }

  void travelerBeginAtIndex(int64_t index) override;
  void travelerWithLastData(const YRKDrawingItemModel* lastData, YRKDrawingItemModel& currentData,
                            int64_t index) override;
  void travelerWithRun(const YRKTravelRun& run) override;
  void appendStepsInto(YRKAppendPlan& plan) override;
  float maxValueForData(const YRKDrawingItemModel& data) const override;
  float minValueForData(const YRKDrawingItemModel& data) const override;
  YRKStrategyDatas curveDatasWithContext(const YRKDataProviderContextProtocol& context,
                                         const YRKColorDataProviderProtocol& colorProvider, YRKModelDatas datas,
                                         float max, float min, double top, double bottom) override;

 private:
  YRKCurveItem uppModel_, midModel_, lowModel_;
};

class YRKVolumeDataStrategy final : public YRKMovingAverageDataStrategy<YRKVolumeAverages> {
 public:
  using YRKMovingAverageDataStrategy::YRKMovingAverageDataStrategy;

  const std::vector<std::unique_ptr<YRKCurveItem>>& volumeMAModels() const { return averageModels(); }
  const std::vector<std::unique_ptr<YRKVolumeMACalculator>>& volumeMACalculators() const {
    return averageCalculators();
  }

  // The volume bars; falling bars are 0.2 point taller.
  YRKStrategyDatas extendDatasWithContext(const YRKDataProviderContextProtocol& context,
                                          const YRKColorDataProviderProtocol& colorProvider, YRKModelDatas datas,
                                          float max, float min, double top, double bottom) override;
};

class YRKDMADataStrategy final : public YRKTecIndexDataStrategy {
 public:
  YRKDMADataStrategy();
  explicit YRKDMADataStrategy(const std::vector<std::string>& DMACycles);

  std::string tecIndexKey() const override { return "DMA"; }
  void appendStepsInto(YRKAppendPlan& plan) override { calculatorAppendStepsInto(plan); }
  YRKCurveItem& dddModel() { return dddModel_; }
  YRKCurveItem& amaModel() { return amaModel_; }

  float maxValueForData(const YRKDrawingItemModel& data) const override;
  float minValueForData(const YRKDrawingItemModel& data) const override;
  YRKStrategyDatas curveDatasWithContext(const YRKDataProviderContextProtocol& context,
                                         const YRKColorDataProviderProtocol& colorProvider, YRKModelDatas datas,
                                         float max, float min, double top, double bottom) override;

 private:
  YRKCurveItem dddModel_, amaModel_;
};

}  // namespace yrk
