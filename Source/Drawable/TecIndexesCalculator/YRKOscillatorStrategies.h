#pragma once
// The oscillator strategies of the K-line chart's indicator pane. Each owns its calculator (as
// tecIndexCalculator) and straight-line curves; the values stay in the items for the float
// panels.
//
//   strategy              key     cycles (built-in)    lines (begin index)
//   YRKMACDDataStrategy   "MACD"  12, 26, 9            DIF, DEA (0) and the MACD bars
//   YRKKDJDataStrategy    "KDJ"   RSV 9, K 3, D 3      K, D, J (0)
//   YRKRSIDataStrategy    "RSI"   6, 12, 24            RSI1-3 (own period); axis fixed 0..100
//   YRKBIASDataStrategy   "BIAS"  6, 12, 24            BIAS1-3 (own period)
//   YRKCCIDataStrategy    "CCI"   14                   CCI (period)
//   YRKWRDataStrategy     "W&R"   14, 28               WR1 (N1), WR2 (28 always)
//
// A list of the wrong length in the store falls back to the built-in cycles.

#include <string>
#include <vector>

#include "YRKOscillatorCalculators.h"
#include "YRKTecIndexDataStrategy.h"

namespace yrk {

class YRKMACDDataStrategy final : public YRKTecIndexDataStrategy {
 public:
  YRKMACDDataStrategy();
  explicit YRKMACDDataStrategy(const std::vector<std::string>& cycles);
  std::string tecIndexKey() const override { return "MACD"; }
  void appendStepsInto(YRKAppendPlan& plan) override { calculatorAppendStepsInto(plan); }
  YRKCurveItem& fast() { return fast_; }
  YRKCurveItem& slow() { return slow_; }
  float maxValueForData(const YRKDrawingItemModel& data) const override;
  float minValueForData(const YRKDrawingItemModel& data) const override;
  YRKStrategyDatas curveDatasWithContext(const YRKDataProviderContextProtocol& context,
                                         const YRKColorDataProviderProtocol& colorProvider, YRKModelDatas datas,
                                         float max, float min, double top, double bottom) override;
  // The MACD bars: 1 point wide from the item's centre to the zero line.
  YRKStrategyDatas extendDatasWithContext(const YRKDataProviderContextProtocol& context,
                                          const YRKColorDataProviderProtocol& colorProvider, YRKModelDatas datas,
                                          float max, float min, double top, double bottom) override;

 private:
  YRKCurveItem fast_, slow_;
};

// The common shape of the line-only oscillators: a few lines, each reading one item field.
class YRKOscillatorLinesStrategy : public YRKTecIndexDataStrategy {
 public:
  void appendStepsInto(YRKAppendPlan& plan) override { calculatorAppendStepsInto(plan); }
  YRKStrategyDatas curveDatasWithContext(const YRKDataProviderContextProtocol& context,
                                         const YRKColorDataProviderProtocol& colorProvider, YRKModelDatas datas,
                                         float max, float min, double top, double bottom) override;

 protected:
  using Field = float (YRKDrawingItemModel::*)() const;
  enum class Empty { Null, EmptyArray, KeepAll };
  struct Line {
    YRKCurveItem curve;
    Field field;
  };
  // The colour of line k.
  virtual OptionalColor lineColor(const YRKColorDataProviderProtocol& colorProvider, int k) const = 0;
  void addLine(Field field, int64_t beginIndex);
  // What the curves answer when no line has points: null, an empty array, or (KeepAll) every
  // line whatever its points.
  Empty whenEmpty_ = Empty::Null;
  std::vector<std::unique_ptr<Line>> lines_;

 public:
  YRKCurveItem& line(size_t k) { return lines_[k]->curve; }
  size_t lineCount() const { return lines_.size(); }
};

class YRKKDJDataStrategy final : public YRKOscillatorLinesStrategy {
 public:
  YRKKDJDataStrategy();
  explicit YRKKDJDataStrategy(const std::vector<std::string>& cycles);
  std::string tecIndexKey() const override { return "KDJ"; }
  float maxValueForData(const YRKDrawingItemModel& data) const override;
  float minValueForData(const YRKDrawingItemModel& data) const override;

 protected:
  OptionalColor lineColor(const YRKColorDataProviderProtocol& colorProvider, int k) const override {
    return colorProvider.colorForKDJType(k);
  }
};

class YRKRSIDataStrategy final : public YRKOscillatorLinesStrategy {
 public:
  YRKRSIDataStrategy();
  explicit YRKRSIDataStrategy(const std::vector<std::string>& cycles);
  std::string tecIndexKey() const override { return "RSI"; }
  float maxValueForData(const YRKDrawingItemModel&) const override { return 100; }
  float minValueForData(const YRKDrawingItemModel&) const override { return 0; }

 protected:
  OptionalColor lineColor(const YRKColorDataProviderProtocol& colorProvider, int k) const override {
    return colorProvider.colorForRSIType(k);
  }
};

class YRKBIASDataStrategy final : public YRKOscillatorLinesStrategy {
 public:
  YRKBIASDataStrategy();
  explicit YRKBIASDataStrategy(const std::vector<std::string>& cycles);
  std::string tecIndexKey() const override { return "BIAS"; }
  float maxValueForData(const YRKDrawingItemModel& data) const override;
  float minValueForData(const YRKDrawingItemModel& data) const override;

 protected:
  OptionalColor lineColor(const YRKColorDataProviderProtocol& colorProvider, int k) const override {
    return colorProvider.colorForBIASType(k);
  }
};

class YRKCCIDataStrategy final : public YRKOscillatorLinesStrategy {
 public:
  YRKCCIDataStrategy();
  explicit YRKCCIDataStrategy(const std::vector<std::string>& cycles);
  std::string tecIndexKey() const override { return "CCI"; }
  float maxValueForData(const YRKDrawingItemModel& data) const override { return data.CCI(); }
  float minValueForData(const YRKDrawingItemModel& data) const override { return data.CCI(); }

 protected:
  OptionalColor lineColor(const YRKColorDataProviderProtocol& colorProvider, int) const override {
    return colorProvider.colorForCCILine();
  }
};

class YRKWRDataStrategy final : public YRKOscillatorLinesStrategy {
 public:
  YRKWRDataStrategy();
  explicit YRKWRDataStrategy(const std::vector<std::string>& cycles);
  std::string tecIndexKey() const override { return "W&R"; }
  float maxValueForData(const YRKDrawingItemModel& data) const override;
  float minValueForData(const YRKDrawingItemModel& data) const override;

 protected:
  OptionalColor lineColor(const YRKColorDataProviderProtocol& colorProvider, int k) const override {
    return colorProvider.colorForWRType(k);
  }
};

}  // namespace yrk
