#pragma once
// The D trading-signal study, drawn on the K-line chart in place of the moving averages.
//
// From each bar's server DDX and its prices the calculator arms a buy trigger after a strong
// outflow (DDX below -1.5 x the 20-bar mean |DDX|), enters when the high breaks the trigger while
// MA10 rises, the previous high was at or below the trigger and the 10-bar volatility
// (high - low) / close is below 0.07; then trails a stop (never falling, at least 90 % of the
// highest high) and leaves on a close under the stop or, from 12 bars held, on a lower close and
// lower low. Each bar keeps the state the next one needs (Bprice, Bsignal, Ssignal, EntPrice,
// SlPrice, HoldingBars, MaxHigh), so the whole history replays in the one pass.
//
//   YRKDCalculator       the state machine (windows of 20 |DDX|, 10 volatilities, 3 lows).
//   YRKDDataStrategy     runs the MA calculators (one for 10 added when the cycles lack it) and
//                        then the D calculator; draws candles, the entry-price line (40532) and
//                        the stop-price line (40531), 2 points wide.
//   YRKDTipDataStrategy  the price tips, a buy image and "D" under each entry bar, a sell image
//                        over each exit bar.
//
// A bar with a close of 0 (no price from the server) adds no volatility rather than an infinity.

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "YRKMACalculator.h"
#include "YRKMinuteDataStrategy.h"
#include "YRKTecIndexDataStrategy.h"

namespace yrk {

class YRKDCalculator final : public YRKCalculatorBase {
 public:
  void reset();
  void travelerBeginAtIndex(int64_t) override { reset(); }
  void travelerWithLastData(const YRKDrawingItemModel* lastData, YRKDrawingItemModel& currentData,
                            int64_t index) override;
  // The windows; each call adds the bar at `index` (positions rise by one per call).
  float ddxMaWithModel(const YRKDrawingItemModel& model, int64_t index);
  float vixWithModel(const YRKDrawingItemModel& model, int64_t index);
  float lowestWithModel(const YRKDrawingItemModel& model, int64_t index);

 private:
  std::array<float, 20> ddxs_{};
  float ddxTotal_ = 0;
  std::array<float, 10> vixs_{};
  float vixTotal_ = 0;
  std::array<float, 3> lows_{};
};

class YRKDDataStrategy final : public YRKTecIndexDataStrategy {
 public:
  YRKDDataStrategy();
  explicit YRKDDataStrategy(const std::vector<std::string>& MACycles);

  const std::vector<std::unique_ptr<YRKMACalculator>>& MACalculators() const { return MACalculators_; }
  // First the entry-price line, last the stop-price line.
  YRKCurveItem& entryModel() { return MAModels_[0]; }
  YRKCurveItem& stopModel() { return MAModels_[1]; }

  void travelerBeginAtIndex(int64_t index) override;
  void travelerWithLastData(const YRKDrawingItemModel* lastData, YRKDrawingItemModel& currentData,
                            int64_t index) override;
  // The D study reads each bar's MA10 and the bar before: stepped item by item.
  void travelerWithRun(const YRKTravelRun& run) override { run.stepEach(*this); }
  float maxValueForData(const YRKDrawingItemModel& data) const override { return data.high(); }
  float minValueForData(const YRKDrawingItemModel& data) const override { return data.low(); }
  YRKStrategyDatas extendDatasWithContext(const YRKDataProviderContextProtocol& context,
                                          const YRKColorDataProviderProtocol& colorProvider, YRKModelDatas datas,
                                          float max, float min, double top, double bottom) override;
  YRKStrategyDatas curveDatasWithContext(const YRKDataProviderContextProtocol& context,
                                         const YRKColorDataProviderProtocol& colorProvider, YRKModelDatas datas,
                                         float max, float min, double top, double bottom) override;

 private:
  YRKDCalculator calculator_;
  std::vector<std::unique_ptr<YRKMACalculator>> MACalculators_;
  std::array<YRKCurveItem, 2> MAModels_;
};

class YRKDTipDataStrategy final : public YRKTipDataStrategy {
 public:
  YRKStrategyDatas extendDatasWithContext(const YRKDataProviderContextProtocol& context,
                                          const YRKColorDataProviderProtocol& colorProvider, YRKModelDatas datas,
                                          float max, float min, double top, double bottom) override;
};

}  // namespace yrk
