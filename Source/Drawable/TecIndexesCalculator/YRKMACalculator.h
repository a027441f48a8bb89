#pragma once
// The calculators of the moving-average indicators. Each step is O(1): running sums over ring
// buffers (add the value that enters the window, subtract the one that leaves). The sums are
// kept in double so that a long history does not drift; results are stored as the items'
// single-precision values. A mean is its sum times 1 / N, worked out once per period.
//
//   YRKMACalculator        MA of period N over close: first value at item N - 1 ("MA<N>").
//   YRKVolumeMACalculator  volume MA, exact 64-bit sums, truncating division ("VolMA<N>"); first
//                          value at item N - 1; no value is kNoVolumeValue.
//   YRKBOLLCalculator      N-period mean MID and population deviation sd; UPP/LOW = MID +- k sd;
//                          first band at item N.
//   YRKDMACalculator       DDD = MA(short) - MA(long) from item `long`; AMA = mean of the last M
//                          DDD values from item long + M.
//
// A period below 1 gives no value at every item.

#include <cstdint>
#include <limits>
#include <memory>
#include <span>
#include <vector>

#include "YRKTecIndexDataStrategy.h"
#include "YRKWindowExtremes.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace yrk {

// Division of 64-bit integers by a fixed divisor N >= 1, truncated toward zero as the integer
// division is, from the high half of a multiplication by a 64-bit reciprocal: a hardware
// division per value costs ten times more. Exact for every 64-bit dividend.
//
// For N = 2^p (p >= 1) the reciprocal is 2^(64 - p). Otherwise, with p = floor(log2 N), it is
// m = floor(2^(64 + p) / N) + 1 (below 2^64, since N > 2^p), and a / N = floor(a m / 2^(64 + p))
// for 0 <= a <= 2^63: writing a = qN + r and m N = 2^(64 + p) + e with 0 < e <= N,
// a m / 2^(64 + p) = q + r / N + a e / (N 2^(64 + p)), whose last two terms stay below
// (N - 1) / N + a / 2^(64 + p) < 1 because 2^(64 + p) / N > 2^63.
class YRKIntegerDivisor {
 public:
  explicit YRKIntegerDivisor(int64_t n = 1);
  int64_t divisor() const { return n_; }
  // Whether dividing goes through the reciprocal (every divisor but 1).
  bool hasReciprocal() const { return multiplier_ != 0; }
  // a / N for 0 <= a <= 2^63 (hasReciprocal() only).
  uint64_t divideNonNegative(uint64_t a) const {
    return uint64_t((static_cast<unsigned __int128>(a) * multiplier_) >> 64) >> shift_;
  }
  // a / N truncated toward zero, for any a.
  int64_t divide(int64_t a) const {
    if (!hasReciprocal()) return a;
    // Sums of volumes are not below 0 but for bad data.
    if (a >= 0) [[likely]] return int64_t(divideNonNegative(uint64_t(a)));
    const uint64_t magnitude = a < 0 ? 0 - uint64_t(a) : uint64_t(a);
    const uint64_t q = divideNonNegative(magnitude);
    return a < 0 ? int64_t(0 - q) : int64_t(q);
  }

 private:
  int64_t n_;
  uint64_t multiplier_ = 0;
  int shift_ = 0;
};

class YRKMACalculator final : public YRKCalculatorBase {
 public:
  explicit YRKMACalculator(int MADay);
  int MADay() const { return MADay_; }
  void reset();
  // One step over the item's close; returns the MA or kNoValue.
  float technicalIndexesTravelWithModel(const YRKDrawingItemModel& model, int64_t index) {
    return step(model.close(), index);
  }
  // One step over a close (inline once the window is full: the step of an appended bar).
  float step(float close, int64_t index) {
    if (full(index)) [[likely]]
      return stepFull(close);
    return stepFilling(close, index);
  }
  // step() where the window is full (full(index)).
  [[gnu::always_inline]] float stepFull(float close) {
    const size_t j = slot_.take(size_t(MADay_));
    // The change of the sum in one addition (a chain of one addition per item in the run form).
    total_ += double(close) - closes_[j];
    closes_[j] = close;
    return float(total_ * inverseDay_);
  }
  // step() of two averages over one close, side by side in the lanes of one register when both
  // windows are full (each lane as step() computes it).
  [[gnu::always_inline]] static void stepPair(YRKMACalculator& a, YRKMACalculator& b, float close, int64_t index,
                                              float& averageA, float& averageB) {
    if (a.full(index) && b.full(index)) [[likely]]
      return stepPairFull(a, b, close, averageA, averageB);
    averageA = a.step(close, index), averageB = b.step(close, index);
  }
  // stepPair() where both windows are full.
  [[gnu::always_inline]] static void stepPairFull(YRKMACalculator& a, YRKMACalculator& b, float close,
                                                  float& averageA, float& averageB) {
#if defined(__SSE2__)
    float* const ringA = a.closes_.data() + a.slot_.take(size_t(a.MADay_));
    float* const ringB = b.closes_.data() + b.slot_.take(size_t(b.MADay_));
    const __m128d leaving = _mm_setr_pd(double(*ringA), double(*ringB));
    *ringA = close, *ringB = close;
    const __m128d totals = _mm_add_pd(_mm_setr_pd(a.total_, b.total_), _mm_sub_pd(_mm_set1_pd(double(close)), leaving));
    _mm_storel_pd(&a.total_, totals), _mm_storeh_pd(&b.total_, totals);
    const __m128 averages = _mm_cvtpd_ps(_mm_mul_pd(totals, _mm_setr_pd(a.inverseDay_, b.inverseDay_)));
    averageA = _mm_cvtss_f32(averages), averageB = _mm_cvtss_f32(_mm_shuffle_ps(averages, averages, 1));
#else
    averageA = a.stepFull(close), averageB = b.stepFull(close);
#endif
  }
  // The first index at which the window is full (none for a period below 1).
  int64_t fullFrom() const { return MADay_ >= 1 ? MADay_ : std::numeric_limits<int64_t>::max(); }
  void travelerBeginAtIndex(int64_t) override { reset(); }
  void travelerWithLastData(const YRKDrawingItemModel*, YRKDrawingItemModel& currentData, int64_t index) override {
    currentData.setMA(step(currentData.close(), index), MADay_);
  }
  void travelerWithRun(const YRKTravelRun& run) override;
  // Steps every calculator of the set over the run, as each one's travelerWithRun would. Their
  // running sums are independent chains of additions: stepped side by side they wait on one
  // another's latency instead of one history running after another.
  static void travelTogether(std::span<const std::unique_ptr<YRKMACalculator>> calculators, const YRKTravelRun& run);
  // The steps of every calculator of the set for an appended bar, as travelTogether steps a run.
  static void appendStepsInto(std::span<const std::unique_ptr<YRKMACalculator>> calculators, YRKAppendPlan& plan);
  void appendStepsInto(YRKAppendPlan& plan) override;
  // The same over `count` closes of the items from `first` on (at most YRKDataTravel::kRunLength),
  // calculator l writing its averages (or kNoValue) to outs[l].
  static void stepTogether(std::span<YRKMACalculator* const> calculators, const float* close, int64_t first,
                           size_t count, float* const* outs);

 private:
  template <size_t Lanes>
  static void stepFullWindows(YRKMACalculator* const* calculators, const float* close, size_t count,
                              float* const* outs);
  // step() while the window fills (or with a period below 1).
  float stepFilling(float close, int64_t index);

  // Whether step() takes the close into a full window (the usual step of an appended bar).
  bool full(int64_t index) const { return MADay_ >= 1 && index >= MADay_; }
  // The plan entry of this average alone, or beside `second`.
  void addAppendStep(YRKAppendPlan& plan, YRKMACalculator* second);

  int MADay_;
  // Where the column of this average was among the cycles of the last columns written.
  size_t columnHint_ = 0;
  // 1 / N: the average is the sum times it (a multiplication instead of a division per item).
  double inverseDay_;
  double total_ = 0;
  std::vector<float> closes_;
  YRKRingCursor slot_;
};

class YRKVolumeMACalculator final : public YRKCalculatorBase {
 public:
  explicit YRKVolumeMACalculator(int cycle);
  int cycle() const { return cycle_; }
  void reset();
  // One step over a volume; returns the average or kNoVolumeValue.
  int64_t step(int64_t volume, int64_t index) {
    if (cycle_ >= 1 && index >= cycle_) [[likely]]
      return stepFull(volume);
    return stepFilling(volume, index);
  }
  // step() where the window is full.
  [[gnu::always_inline]] int64_t stepFull(int64_t volume) {
    const size_t j = slot_.take(size_t(cycle_));
    total_ += volume - lastValues_[j];
    lastValues_[j] = volume;
    return divisor_.divide(total_);
  }
  // step() and stepFull() of two averages over one volume, one after the other (the divisions
  // are scalar).
  static void stepPair(YRKVolumeMACalculator& a, YRKVolumeMACalculator& b, int64_t volume, int64_t index,
                       int64_t& averageA, int64_t& averageB) {
    averageA = a.step(volume, index), averageB = b.step(volume, index);
  }
  [[gnu::always_inline]] static void stepPairFull(YRKVolumeMACalculator& a, YRKVolumeMACalculator& b,
                                                  int64_t volume, int64_t& averageA, int64_t& averageB) {
    averageA = a.stepFull(volume), averageB = b.stepFull(volume);
  }
  // The first index at which the window is full (none for a period below 1).
  int64_t fullFrom() const { return cycle_ >= 1 ? cycle_ : std::numeric_limits<int64_t>::max(); }
  void travelerBeginAtIndex(int64_t) override { reset(); }
  void travelerWithLastData(const YRKDrawingItemModel*, YRKDrawingItemModel& currentData, int64_t index) override;
  void travelerWithRun(const YRKTravelRun& run) override;
  // Steps every calculator of the set over the run side by side, as YRKMACalculator's does.
  static void travelTogether(std::span<const std::unique_ptr<YRKVolumeMACalculator>> calculators,
                             const YRKTravelRun& run);
  static void appendStepsInto(std::span<const std::unique_ptr<YRKVolumeMACalculator>> calculators,
                              YRKAppendPlan& plan);
  void appendStepsInto(YRKAppendPlan& plan) override { addAppendStep(plan, nullptr); }

 private:
  template <size_t Lanes>
  static void stepFullWindows(YRKVolumeMACalculator* const* calculators, const int64_t* volume, size_t count,
                              int64_t* const* outs);
  int64_t stepFilling(int64_t volume, int64_t index);

  void addAppendStep(YRKAppendPlan& plan, YRKVolumeMACalculator* second);

  int cycle_;
  size_t columnHint_ = 0;
  YRKIntegerDivisor divisor_;
  int64_t total_ = 0;
  std::vector<int64_t> lastValues_;
  YRKRingCursor slot_;
};

class YRKBOLLCalculator final : public YRKCalculatorBase {
 public:
  YRKBOLLCalculator(int BOLLDay, int width);
  int BOLLDay() const { return BOLLDay_; }
  int width() const { return width_; }
  void reset();
  struct Bands {
    float upp, mid, low;
  };
  Bands step(float close, int64_t index);
  void travelerBeginAtIndex(int64_t) override { reset(); }
  void travelerWithLastData(const YRKDrawingItemModel*, YRKDrawingItemModel& currentData, int64_t index) override;
  void travelerWithRun(const YRKTravelRun& run) override;
  void appendStepsInto(YRKAppendPlan& plan) override;

 private:
  // The bands of a full window with these sums.
  Bands bandsOf(double total, double squares) const;
  // A close enters the full window: the sums take it and lose the one it replaces.
  void slide(float close);

  int BOLLDay_;
  int width_;
  double inverseDay_;  // 1 / N
  double total_ = 0;
  // The sum of squares of the window, for the deviation without a re-sum: sum((x - m)^2) =
  // sum(x^2) - 2 m sum(x) + N m^2. Both sums are re-taken from the ring each time it wraps,
  // which bounds their rounding however long the history.
  double squares_ = 0;
  std::vector<float> closes_;
  YRKRingCursor slot_;
};

class YRKDMACalculator final : public YRKCalculatorBase {
 public:
  YRKDMACalculator(int shortDay, int longDay, int mDay);
  int shortDay() const { return shortDay_; }
  int longDay() const { return longDay_; }
  int mDay() const { return mDay_; }
  void reset();
  struct Values {
    float ddd, ama;
  };
  Values step(float close, int64_t index);
  void travelerBeginAtIndex(int64_t) override { reset(); }
  void travelerWithLastData(const YRKDrawingItemModel*, YRKDrawingItemModel& currentData, int64_t index) override;
  void travelerWithRun(const YRKTravelRun& run) override;
  void appendStepsInto(YRKAppendPlan& plan) override;

 private:
  // The step after the two averages of the item.
  Values next(float shortMA, float longMA, int64_t index);
  // The step of an appended bar, into the entry's columns.
  void stepAppended(const YRKAppendPlan::Entry& e, const YRKAppendBar& bar);
  // stepAppended() with M at least 1 and every window full.
  void stepAppendedSettled(const YRKAppendPlan::Entry& e, const YRKAppendBar& bar);

  int shortDay_;
  int longDay_;
  int mDay_;
  YRKMACalculator shortMACal_;
  YRKMACalculator longMACal_;
  std::vector<float> DDDs_;
  double inverseMDay_;  // 1 / M
  double DDDTotal_ = 0;
  // DDD values in a row so far: AMA needs M of them.
  int64_t DDDCount_ = 0;
  YRKRingCursor slot_;
};

}  // namespace yrk
