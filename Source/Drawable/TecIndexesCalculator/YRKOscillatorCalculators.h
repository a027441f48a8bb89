#pragma once
// The calculators of the oscillators (single precision unless said; i is the item index of the
// pass, C/H/L the item's adjusted close/high/low):
//
//   YRKMACDCalculator   EMAs of the close (seeded with the first close), DIF = fast - slow,
//                       DEA = EMA of DIF, MACD = 2 (DIF - DEA); every item has a value.
//   YRKKDJCalculator    RSV over the last N highs/lows (100 when the range is below 0.0001),
//                       K/D smoothed from 50, J = 3K - 2D; every item has a value.
//   YRKRSICalculator    three Wilder RSIs seeded by the first N changes; first value at item N;
//                       0 when nothing moved.
//   YRKBIASCalculator   (C - MA) x 100 / MA for three periods; first value at item N.
//   YRKCCICalculator    (TYP - MA) / (MD x 0.015), TYP = (C + H + L) / 3; first value at N - 1.
//   YRKWRCalculator     (HHV - C) x 100 / (HHV - LLV) over N1 and 28; first value at item N.
//
// The running averages (the EMAs, K and D, the RSI smoothings) multiply by their factors, worked
// out once per period, instead of dividing by the period at every item.
//
// No value instead of a division by zero: CCI with a mean deviation of 0, W&R with a window whose
// high equals its low, BIAS with an average of 0; and a period below 1 gives no value anywhere.
// Window extremes come from YRKWindowExtremes; the CCI mean deviation is the one window scan left
// (it has no running form): each window summed oldest first, in a run several windows at once.

#include <array>
#include <cstdint>
#include <vector>

#include "YRKMACalculator.h"
#include "YRKTecIndexDataStrategy.h"
#include "YRKWindowExtremes.h"

namespace yrk {

class YRKMACDCalculator final : public YRKCalculatorBase {
 public:
  YRKMACDCalculator(int fastDay, int slowDay, int difDay);
  void reset() { EMAFast_ = EMASlow_ = DEA_ = 0; }
  struct Values {
    float dif, dea, macd;
  };
  Values step(float close, int64_t index);
  void travelerBeginAtIndex(int64_t) override { reset(); }
  void travelerWithLastData(const YRKDrawingItemModel*, YRKDrawingItemModel& currentData, int64_t index) override;
  void travelerWithRun(const YRKTravelRun& run) override;
  void appendStepsInto(YRKAppendPlan& plan) override;
  int fastDay() const { return fastDay_; }
  int slowDay() const { return slowDay_; }
  int difDay() const { return difDay_; }

 private:
  // The step of an appended bar, into the entry's columns.
  void stepAppended(const YRKAppendPlan::Entry& e, const YRKAppendBar& bar);
  // stepAppended() past the seed, with every period valid.
  void stepAppendedSettled(const YRKAppendPlan::Entry& e, const YRKAppendBar& bar);

  int fastDay_, slowDay_, difDay_;
  // Each average keeps (N - 1) / (N + 1) of itself and takes 2 / (N + 1) of the new value.
  float fastKept_, fastWeight_, slowKept_, slowWeight_, DEAKept_, DEAWeight_;
  float EMAFast_ = 0, EMASlow_ = 0, DEA_ = 0;
};

class YRKKDJCalculator final : public YRKCalculatorBase {
 public:
  YRKKDJCalculator(int KDay, int DDay, int rsvDay);
  void reset();
  struct Values {
    float k, d, j;
  };
  Values step(float high, float low, float close, int64_t index);
  void travelerBeginAtIndex(int64_t) override { reset(); }
  void travelerWithLastData(const YRKDrawingItemModel*, YRKDrawingItemModel& currentData, int64_t index) override;
  void travelerWithRun(const YRKTravelRun& run) override;
  void appendStepsInto(YRKAppendPlan& plan) override;
  int rsvDay() const { return rsvDay_; }
  int kDay() const { return kDay_; }
  int dDay() const { return dDay_; }

 private:
  // The step of an appended bar, into the entry's columns.
  void stepAppended(const YRKAppendPlan::Entry& e, const YRKAppendBar& bar);

  // stepAppended() with every period valid and the window scanned and full (past the RSV's period).
  void stepAppendedFull(const YRKAppendPlan::Entry& e, const YRKAppendBar& bar);
  // The K, D and J after a bar with these window extremes.
  Values next(float hhv, float llv, float close);

  int kDay_, dDay_, rsvDay_;
  // K keeps (a - 1) / a of itself and takes 1 / a of the RSV; D likewise with b of K.
  float KKept_, KWeight_, DKept_, DWeight_;
  float K_ = 50, D_ = 50, J_ = 50;
  YRKWindowExtremes window_;
};

class YRKRSICalculator final : public YRKCalculatorBase {
 public:
  // Smoothed gain, smoothed absolute change, seed sum of gains, seed sum of losses.
  using Temp = std::array<float, 4>;

  YRKRSICalculator(int RSI1, int RSI2, int RSI3);
  void reset() { RSI1Temp_ = RSI2Temp_ = RSI3Temp_ = Temp{}; }
  void travelerBeginAtIndex(int64_t) override { reset(); }
  void travelerWithLastData(const YRKDrawingItemModel* lastData, YRKDrawingItemModel& currentData,
                            int64_t index) override;
  void travelerWithRun(const YRKTravelRun& run) override;
  void appendStepsInto(YRKAppendPlan& plan) override;
  // One period's step on the change `subtract`; returns the RSI or kNoValue.
  static float calculateRSIWithTemp(Temp& temp, float subtract, int cycle, int64_t index) {
    return calculateRSIWithTemp(temp, subtract, cycle, smoothingOf(cycle), index);
  }

 private:
  // The step of an appended bar, into the entry's columns.
  void stepAppended(const YRKAppendPlan::Entry& e, const YRKAppendBar& bar);
  // stepAppended() past every period's seed, with every period valid.
  void stepAppendedSettled(const YRKAppendPlan::Entry& e, const YRKAppendBar& bar);

  // A period's smoothing factors, (N - 1) / N and 1 / N as floats (0 for a period below 1).
  struct Smoothing {
    float kept, weight;
  };
  static Smoothing smoothingOf(int cycle);
  static float calculateRSIWithTemp(Temp& temp, float subtract, int cycle, Smoothing smoothing, int64_t index);

  int RSIDay1_, RSIDay2_, RSIDay3_;
  Smoothing smoothing1_, smoothing2_, smoothing3_;
  Temp RSI1Temp_{}, RSI2Temp_{}, RSI3Temp_{};
};

// One period's BIAS over the moving average of the same period (an MA calculator's running sum).
class BIASItemCalculator {
 public:
  explicit BIASItemCalculator(int BIASDay) : BIASDay_(BIASDay), average_(BIASDay) {}
  int BIASDay() const { return BIASDay_; }
  void reset() { average_.reset(); }
  float technicalIndexesWithModel(const YRKDrawingItemModel& model, int64_t index) { return step(model.close(), index); }
  float step(float close, int64_t index) {
    if (BIASDay_ < 1) return YRKDrawingItemModel::kNoValue;
    return ofAverage(close, average_.step(close, index), index);
  }
  // The BIAS of a close from the average step() took it into (a period below 1 has none).
  float ofAverage(float close, float ma, int64_t index) const {
    if (BIASDay_ < 1 || index < BIASDay_ || ma == 0) return YRKDrawingItemModel::kNoValue;
    return float(double(close - ma) * 100 / double(ma));
  }
  // The BIAS of `count` items from `first` on, from their closes and their averages.
  void BIASOfRun(const float* close, const float* average, int64_t first, size_t count, float* out) const;
  YRKMACalculator& average() { return average_; }

 private:
  int BIASDay_;
  YRKMACalculator average_;
};

class YRKBIASCalculator final : public YRKCalculatorBase {
 public:
  YRKBIASCalculator(int BIASDay1, int BIASDay2, int BIASDay3) : cal1_(BIASDay1), cal2_(BIASDay2), cal3_(BIASDay3) {}
  void travelerBeginAtIndex(int64_t) override { cal1_.reset(), cal2_.reset(), cal3_.reset(); }
  void travelerWithLastData(const YRKDrawingItemModel*, YRKDrawingItemModel& currentData, int64_t index) override {
    currentData.setBIAS1(cal1_.technicalIndexesWithModel(currentData, index));
    currentData.setBIAS2(cal2_.technicalIndexesWithModel(currentData, index));
    currentData.setBIAS3(cal3_.technicalIndexesWithModel(currentData, index));
  }
  void travelerWithRun(const YRKTravelRun& run) override;
  void appendStepsInto(YRKAppendPlan& plan) override;

 private:
  // The step of an appended bar, into the entry's columns.
  void stepAppended(const YRKAppendPlan::Entry& e, const YRKAppendBar& bar);

  // stepAppended() with every period valid, past the longest (each window full), as the run form
  // takes a run.
  void stepAppendedSettled(const YRKAppendPlan::Entry& e, const YRKAppendBar& bar);

  BIASItemCalculator cal1_, cal2_, cal3_;
};

class YRKCCICalculator final : public YRKCalculatorBase {
 public:
  explicit YRKCCICalculator(int CCIDay);
  int CCIDay() const { return CCIDay_; }
  float coefficient() const { return coefficient_; }
  void reset();
  float step(float high, float low, float close, int64_t index);
  void travelerBeginAtIndex(int64_t) override { reset(); }
  void travelerWithLastData(const YRKDrawingItemModel*, YRKDrawingItemModel& currentData, int64_t index) override;
  void travelerWithRun(const YRKTravelRun& run) override;
  void appendStepsInto(YRKAppendPlan& plan) override;

 private:
  // The step of an appended bar, into the entry's columns.
  void stepAppended(const YRKAppendPlan::Entry& e, const YRKAppendBar& bar);
  // stepAppended() with the window full.
  void stepAppendedSettled(const YRKAppendPlan::Entry& e, const YRKAppendBar& bar);
  // step() of a typical price into the full window.
  float stepFull(float typical);
  // The CCI of the full window (the typical price just taken in), with its average.
  float ofFullWindow(float typical, float average) const;
  // The step's debug trace line (typical price, running sum, average, mean deviation, CCI).
  void trace(float typical, float cci, int64_t index) const;

  int CCIDay_;
  float coefficient_ = 0.015f;
  double TYPTotal_ = 0;
  // The typical prices of the window: (C + H + L) / 3 of each stored item, computed once. Once
  // the window is full, slot j is kept at j and again at N + j, so the window, oldest first, is
  // the N values from the oldest slot on: summed by one loop of N, a branch it always takes alike.
  std::vector<float> typicals_;
  YRKRingCursor slot_;
  // The run form's typicals in time order (with the window before the run ahead of them).
  std::vector<float> history_;
};

class YRKWRCalculator final : public YRKCalculatorBase {
 public:
  static constexpr int kWRDay2 = 28;
  YRKWRCalculator(int WRDay1, int WRDay2);
  struct Values {
    float wr1, wr2;
  };
  Values step(float high, float low, float close, int64_t index);
  int WRDay1() const { return WRDay1_; }
  int WRDay2() const { return WRDay2_; }
  void travelerBeginAtIndex(int64_t) override { window1_.reset(), window2_.reset(); }
  void travelerWithLastData(const YRKDrawingItemModel*, YRKDrawingItemModel& currentData, int64_t index) override;
  void travelerWithRun(const YRKTravelRun& run) override;
  void appendStepsInto(YRKAppendPlan& plan) override;
  // (HHV - C) x 100 / (HHV - LLV); kNoValue when HHV = LLV.
  static float calculateMaxMin(float max, float min, float close) {
    if (max == min) return YRKDrawingItemModel::kNoValue;
    return float((double(max) - close) * 100 / (double(max) - min));
  }

 private:
  // The step of an appended bar, into the entry's columns.
  void stepAppended(const YRKAppendPlan::Entry& e, const YRKAppendBar& bar);

  // stepAppended() with both periods valid and both windows scanned and full (past the longer period).
  void stepAppendedFull(const YRKAppendPlan::Entry& e, const YRKAppendBar& bar);

  int WRDay1_, WRDay2_;
  YRKWindowExtremes window1_, window2_;
};

}  // namespace yrk
