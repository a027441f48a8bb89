#pragma once
// The time-share strategies and the price-tip strategy.
//
//   YRKMinuteDataStrategy        price line (close) and average line, both straight from item 0,
//                                answered [average, price] so the price is drawn on top; the
//                                rise/fall ratio bars of index charts (1 point wide, up from the
//                                middle in 40309 for a positive ratio, down in 40310 otherwise,
//                                scaled by the max passed in); the axis of a stock symmetric
//                                around the previous close.
//   YRKMinuteIndexDataStrategy   the same with the axis rounded up to whole percents of the
//                                previous close, over all items.
//   YRKOpenFundMinuteDataStrategy        range over close and average.
//   YRKMonetaryOpenFundMinuteDataStrategy one price line, range over close.
//   YRKTipDataStrategy           the high and low price tips of the visible items: the first
//                                item whose larger of high and close equals the pane's max (its
//                                smaller of low and close equals the min) gets a tip with a 5-point
//                                leader, to the right for the first 15 visible items, to the left
//                                after.

#include <vector>

#include "YRKDrawingModels.h"
#include "YRKTecIndexDataStrategy.h"

namespace yrk {

class YRKMinuteDataStrategy : public YRKTecIndexDataStrategy {
 public:
  YRKMinuteDataStrategy();

  YRKCurveItem& curveModel() { return curveModel_; }
  YRKCurveItem& averageModel() { return averageModel_; }
  // The gradient under the price line (written through to the price curve).
  bool enableGradient() const { return curveModel_.enableGradient(); }
  void setEnableGradient(bool enable) { curveModel_.setEnableGradient(enable); }
  const std::vector<gfx::Color>& gradientColors() const { return curveModel_.colors(); }
  void setGradientColors(std::vector<gfx::Color> colors) { curveModel_.setColors(std::move(colors)); }

  YRKStrategyDatas curveDatasWithContext(const YRKDataProviderContextProtocol& context,
                                         const YRKColorDataProviderProtocol& colorProvider, YRKModelDatas datas,
                                         float max, float min, double top, double bottom) override;
  YRKStrategyDatas extendDatasWithContext(const YRKDataProviderContextProtocol& context,
                                          const YRKColorDataProviderProtocol& colorProvider, YRKModelDatas datas,
                                          float max, float min, double top, double bottom) override;
  bool answersLastCloseRange() const override { return true; }
  void calculateMaxMinWithModelDatasLastCloseFromIndexToIndexPrecision(float& max, float& min, YRKModelDatas datas,
                                                                      float lastClose, int fromIndex, int toIndex,
                                                                      int precision) override;

 protected:
  YRKCurveItem curveModel_;
  YRKCurveItem averageModel_;
};

class YRKMinuteIndexDataStrategy final : public YRKMinuteDataStrategy {
 public:
  // Without a positive previous close there is no percent: the axis spans the items' extremes.
  void calculateMaxMinWithModelDatasLastCloseFromIndexToIndexPrecision(float& max, float& min, YRKModelDatas datas,
                                                                      float lastClose, int fromIndex, int toIndex,
                                                                      int precision) override;
};

class YRKOpenFundMinuteDataStrategy final : public YRKMinuteDataStrategy {
 public:
  float maxValueForData(const YRKDrawingItemModel& data) const override;
  float minValueForData(const YRKDrawingItemModel& data) const override;
};

class YRKMonetaryOpenFundMinuteDataStrategy final : public YRKMinuteDataStrategy {
 public:
  float maxValueForData(const YRKDrawingItemModel& data) const override { return data.close(); }
  float minValueForData(const YRKDrawingItemModel& data) const override { return data.close(); }
  YRKStrategyDatas curveDatasWithContext(const YRKDataProviderContextProtocol& context,
                                         const YRKColorDataProviderProtocol& colorProvider, YRKModelDatas datas,
                                         float max, float min, double top, double bottom) override;
};

class YRKTipDataStrategy : public YRKTecIndexDataStrategy {
 public:
  YRKStrategyDatas extendDatasWithContext(const YRKDataProviderContextProtocol& context,
                                          const YRKColorDataProviderProtocol& colorProvider, YRKModelDatas datas,
                                          float max, float min, double top, double bottom) override;

 protected:
  // Appends the high and low tips of the visible items to the answer (shared with the D study).
  void appendPriceTips(const YRKDataProviderContextProtocol& context,
                       const YRKColorDataProviderProtocol& colorProvider, YRKModelDatas datas, float max, float min,
                       double top, double bottom);
  YRKDrawingTipItem& nextTip();
  void resetTips() { usedTips_ = 0; }

 private:
  std::vector<std::unique_ptr<YRKDrawingTipItem>> tips_;
  size_t usedTips_ = 0;
};

}  // namespace yrk
