#pragma once
// The moving-average strategies of the K-line chart:
//
//   YRKKLineDataStrategy   "MA"     candles with one smoothed MA line per period (begin index N)
//   YRKBOLLDataStrategy    "BOLL"   candles with the bands (runs the MA calculators too, so the
//                                   items' MA values stay current); lines from item N
//   YRKVolumeDataStrategy  "VOLMA"  volume bars with smoothed volume-MA lines; min is always 0
//   YRKDMADataStrategy     "DMA"    DDD line from item `long`, AMA from `long` + M
//
// The default constructors read the user's cycles (YRKTecIndexCycles); the list constructors
// take them as texts, as the store keeps them. A BOLL or DMA list of the wrong length falls back
// to 26, 2 and 10, 50, 10; a missing MA or VOLMA list gives no lines.

#include <memory>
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

class YRKKLineDataStrategy : public YRKTecIndexDataStrategy {
 public:
  YRKKLineDataStrategy();
  explicit YRKKLineDataStrategy(const std::vector<std::string>& MACycles);

  std::string tecIndexKey() const override { return "MA"; }
  const std::vector<std::unique_ptr<YRKCurveItem>>& MAModels() const { return MAModels_; }
  const std::vector<std::unique_ptr<YRKMACalculator>>& MACalculators() const { return MACalculators_; }

  void travelerBeginAtIndex(int64_t index) override;
  void travelerWithLastData(const YRKDrawingItemModel* lastData, YRKDrawingItemModel& currentData,
                            int64_t index) override;
  void travelerWithRun(const YRKTravelRun& run) override;
  void appendStepsInto(YRKAppendPlan& plan) override;
  // high / low, widened by every MA of the item that has a value.
  float maxValueForData(const YRKDrawingItemModel& data) const override;
  float minValueForData(const YRKDrawingItemModel& data) const override;
  // The MA lines; a value outside the pane's range is left out (the line joins its neighbours).
  YRKStrategyDatas curveDatasWithContext(const YRKDataProviderContextProtocol& context,
                                         const YRKColorDataProviderProtocol& colorProvider, YRKModelDatas datas,
                                         float max, float min, double top, double bottom) override;
  // The candles: the visible items with their body, wicks and colour.
  YRKStrategyDatas extendDatasWithContext(const YRKDataProviderContextProtocol& context,
                                          const YRKColorDataProviderProtocol& colorProvider, YRKModelDatas datas,
                                          float max, float min, double top, double bottom) override;

 private:
  std::vector<std::unique_ptr<YRKCurveItem>> MAModels_;
  std::vector<std::unique_ptr<YRKMACalculator>> MACalculators_;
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

class YRKVolumeDataStrategy final : public YRKTecIndexDataStrategy {
 public:
  YRKVolumeDataStrategy();
  explicit YRKVolumeDataStrategy(const std::vector<std::string>& VOLMACycles);

  std::string tecIndexKey() const override { return "VOLMA"; }
  const std::vector<std::unique_ptr<YRKCurveItem>>& volumeMAModels() const { return volumeMAModels_; }
  const std::vector<std::unique_ptr<YRKVolumeMACalculator>>& volumeMACalculators() const {
    return volumeMACalculators_;
  }

  void travelerBeginAtIndex(int64_t index) override;
  void travelerWithLastData(const YRKDrawingItemModel* lastData, YRKDrawingItemModel& currentData,
                            int64_t index) override;
  void travelerWithRun(const YRKTravelRun& run) override;
  void appendStepsInto(YRKAppendPlan& plan) override;
  float maxValueForData(const YRKDrawingItemModel& data) const override;
  float minValueForData(const YRKDrawingItemModel&) const override { return 0; }
  YRKStrategyDatas curveDatasWithContext(const YRKDataProviderContextProtocol& context,
                                         const YRKColorDataProviderProtocol& colorProvider, YRKModelDatas datas,
                                         float max, float min, double top, double bottom) override;
  // The volume bars; falling bars are 0.2 point taller.
  YRKStrategyDatas extendDatasWithContext(const YRKDataProviderContextProtocol& context,
                                          const YRKColorDataProviderProtocol& colorProvider, YRKModelDatas datas,
                                          float max, float min, double top, double bottom) override;

 private:
  std::vector<std::unique_ptr<YRKCurveItem>> volumeMAModels_;
  std::vector<std::unique_ptr<YRKVolumeMACalculator>> volumeMACalculators_;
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
