#include "YRKOscillatorCalculators.h"

#include <algorithm>
#include <cmath>

#include "CMLogMessage.h"
#include "YRKFloatPairs.h"
#include "YRKWideVectors.h"

namespace yrk {

namespace oscillator_calculators_detail {

// With the console at debug level every step writes its trace line, so the run and appended
// forms give way to the plain step, which writes it.
bool tracing() { return CMLogGetLevel() <= CMLogLevelDebug; }

constexpr float kNo = YRKDrawingItemModel::kNoValue;
constexpr int64_t kReserveLimit = 4096;

template <class T>
void reserveWindow(std::vector<T>& ring, int64_t period) {
  if (period >= 1) ring.reserve(size_t(std::min(period, kReserveLimit)));
}

// The RSV of a bar with these window extremes: 100 when the range is below 0.0001.
inline float RSVOf(float hhv, float llv, float close) {
  if (double(hhv) - double(llv) >= 0.0001) return float((double(close) - llv) / (double(hhv) - llv) * 100);
  return 100;
}

#if defined(YRK_WIDE_VECTORS)
// The float lanes of a comparison mask of four doubles, in their order.
[[gnu::target("avx")]] inline __m128 narrowMask(__m256d mask) {
  const __m256 m = _mm256_castpd_ps(mask);
  return _mm_shuffle_ps(_mm256_castps256_ps128(m), _mm256_extractf128_ps(m, 1), _MM_SHUFFLE(2, 0, 2, 0));
}

// RSVsOf four at a time while four are left; answers how many it took.
[[gnu::target("avx")]] inline size_t RSVsOfWide(const float* hhv, const float* llv, const float* close, size_t n,
                                               float* out) {
  const __m256d least = _mm256_set1_pd(0.0001), hundred = _mm256_set1_pd(100);
  const __m128 all = _mm_set1_ps(100);
  size_t k = 0;
  for (; k + 4 <= n; k += 4) {
    const __m256d high = _mm256_cvtps_pd(_mm_loadu_ps(hhv + k)), low = _mm256_cvtps_pd(_mm_loadu_ps(llv + k));
    const __m256d range = _mm256_sub_pd(high, low);
    const __m256d rsv =
        _mm256_mul_pd(_mm256_div_pd(_mm256_sub_pd(_mm256_cvtps_pd(_mm_loadu_ps(close + k)), low), range), hundred);
    const __m128 ok = narrowMask(_mm256_cmp_pd(range, least, _CMP_GE_OQ));
    _mm_storeu_ps(out + k, _mm_or_ps(_mm_and_ps(ok, _mm256_cvtpd_ps(rsv)), _mm_andnot_ps(ok, all)));
  }
  return k;
}

// The W&R quotients of WROfRun four at a time while four are left; answers how many it took.
[[gnu::target("avx")]] inline size_t WRsOfWide(const float* hhv, const float* llv, const float* close, size_t n,
                                              float* out) {
  const __m256d hundred = _mm256_set1_pd(100);
  const __m128 none = _mm_set1_ps(kNo);
  size_t k = 0;
  for (; k + 4 <= n; k += 4) {
    const __m128 high = _mm_loadu_ps(hhv + k), low = _mm_loadu_ps(llv + k);
    const __m256d highD = _mm256_cvtps_pd(high);
    const __m256d quotient =
        _mm256_div_pd(_mm256_mul_pd(_mm256_sub_pd(highD, _mm256_cvtps_pd(_mm_loadu_ps(close + k))), hundred),
                      _mm256_sub_pd(highD, _mm256_cvtps_pd(low)));
    const __m128 flat = _mm_cmpeq_ps(high, low);
    _mm_storeu_ps(out + k, _mm_or_ps(_mm_and_ps(flat, none), _mm_andnot_ps(flat, _mm256_cvtpd_ps(quotient))));
  }
  return k;
}
#endif

// out[k] = RSVOf(hhv[k], llv[k], close[k]) for k < n, four and two at a time.
inline void RSVsOf(const float* hhv, const float* llv, const float* close, size_t n, float* out) {
  size_t k = 0;
#if defined(YRK_WIDE_VECTORS)
  if (YRKWideVectors::enabled()) k = RSVsOfWide(hhv, llv, close, n, out);
#endif
#if defined(__SSE2__)
  const __m128d least = _mm_set1_pd(0.0001), hundred = _mm_set1_pd(100);
  const __m128 all = _mm_set1_ps(100);
  // Four at a time (two divisions of two), then two.
  const auto two = [&](__m128 hh, __m128 ll, __m128 c) {
    const __m128d high = _mm_cvtps_pd(hh), low = _mm_cvtps_pd(ll);
    const __m128d range = _mm_sub_pd(high, low);
    const __m128d rsv = _mm_mul_pd(_mm_div_pd(_mm_sub_pd(_mm_cvtps_pd(c), low), range), hundred);
    const __m128 wide = _mm_castpd_ps(_mm_cmpge_pd(range, least));
    const __m128 ok = _mm_shuffle_ps(wide, wide, _MM_SHUFFLE(2, 0, 2, 0));
    return _mm_or_ps(_mm_and_ps(ok, _mm_cvtpd_ps(rsv)), _mm_andnot_ps(ok, all));
  };
  for (; k + 4 <= n; k += 4) {
    const __m128 hh = _mm_loadu_ps(hhv + k), ll = _mm_loadu_ps(llv + k), c = _mm_loadu_ps(close + k);
    _mm_storeu_ps(out + k, _mm_movelh_ps(two(hh, ll, c),
                                         two(_mm_movehl_ps(hh, hh), _mm_movehl_ps(ll, ll), _mm_movehl_ps(c, c))));
  }
  for (; k + 2 <= n; k += 2) {
    const __m128d high = _mm_cvtps_pd(loadFloatPair(hhv + k)), low = _mm_cvtps_pd(loadFloatPair(llv + k));
    const __m128d range = _mm_sub_pd(high, low);
    const __m128d rsv = _mm_mul_pd(_mm_div_pd(_mm_sub_pd(_mm_cvtps_pd(loadFloatPair(close + k)), low), range), hundred);
    // The doubles' comparison mask narrowed to the two float lanes.
    const __m128 wide = _mm_castpd_ps(_mm_cmpge_pd(range, least));
    const __m128 ok = _mm_shuffle_ps(wide, wide, _MM_SHUFFLE(2, 0, 2, 0));
    storeFloatPair(out + k, _mm_or_ps(_mm_and_ps(ok, _mm_cvtpd_ps(rsv)), _mm_andnot_ps(ok, all)));
  }
#endif
  for (; k < n; ++k) out[k] = RSVOf(hhv[k], llv[k], close[k]);
}

#if defined(__SSE2__)
// The running average x = x * kept + input * weight, four items at a time. Every value of a block
// is taken from the one before the block: x * kept^(i+1) plus its inputs' terms, which are summed
// in the lanes apart from the chain. From block to block the chain is one multiplication and one
// addition for four items instead of one of each per item; the values differ from the item by
// item steps in the last bits of their single precision only.
class EMABlocks {
 public:
  EMABlocks(float kept, float weight)
      : kept_(_mm_set1_ps(kept)), keptSquared_(_mm_set1_ps(float(double(kept) * kept))),
        powers_(_mm_setr_ps(kept, float(double(kept) * kept), float(double(kept) * kept * kept),
                            float(double(kept) * kept * kept * kept))),
        weight_(_mm_set1_ps(weight)) {}
  // The four values after `inputs`; `x` (the value before, in every lane) becomes the last.
  __m128 step(__m128& x, __m128 inputs) const {
    __m128 terms = _mm_mul_ps(inputs, weight_);
    terms = _mm_add_ps(terms, _mm_mul_ps(shifted<4>(terms), kept_));
    terms = _mm_add_ps(terms, _mm_mul_ps(shifted<8>(terms), keptSquared_));
    const __m128 values = _mm_add_ps(_mm_mul_ps(x, powers_), terms);
    x = _mm_shuffle_ps(values, values, _MM_SHUFFLE(3, 3, 3, 3));
    return values;
  }

 private:
  // The lanes moved up by `Bytes` / 4, zeros coming in.
  template <int Bytes>
  static __m128 shifted(__m128 v) {
    return _mm_castsi128_ps(_mm_slli_si128(_mm_castps_si128(v), Bytes));
  }
  __m128 kept_, keptSquared_, powers_, weight_;
};
#endif

// The K and D after a bar of this RSV (K, D updated; answers J).
inline float KDJStep(float& K, float& D, float rsv, float KKept, float KWeight, float DKept, float DWeight) {
  K = K * KKept + rsv * KWeight;
  D = D * DKept + K * DWeight;
  return 3 * K - 2 * D;
}

// The W&R of period `day` of `n` items from index `first` on, from their window extremes and
// closes: kNo before item `day`, else as YRKWRCalculator::calculateMaxMin, four and two at a time.
inline void WROfRun(const float* hhv, const float* llv, const float* close, int64_t first, int day, size_t n,
                    float* out) {
  size_t k = 0;
  for (; k < n && (day < 1 || first + int64_t(k) < day); ++k) out[k] = kNo;
#if defined(YRK_WIDE_VECTORS)
  if (YRKWideVectors::enabled()) k += WRsOfWide(hhv + k, llv + k, close + k, n - k, out + k);
#endif
#if defined(__SSE2__)
  const __m128d hundred = _mm_set1_pd(100);
  const __m128 none = _mm_set1_ps(kNo);
  // Four at a time (two divisions of two), then two.
  const auto quotients = [&](__m128 high, __m128 low, __m128 c) {
    const __m128d highD = _mm_cvtps_pd(high);
    return _mm_cvtpd_ps(_mm_div_pd(_mm_mul_pd(_mm_sub_pd(highD, _mm_cvtps_pd(c)), hundred),
                                   _mm_sub_pd(highD, _mm_cvtps_pd(low))));
  };
  for (; k + 4 <= n; k += 4) {
    const __m128 high = _mm_loadu_ps(hhv + k), low = _mm_loadu_ps(llv + k), c = _mm_loadu_ps(close + k);
    const __m128 quotient = _mm_movelh_ps(quotients(high, low, c), quotients(_mm_movehl_ps(high, high),
                                                                            _mm_movehl_ps(low, low),
                                                                            _mm_movehl_ps(c, c)));
    const __m128 flat = _mm_cmpeq_ps(high, low);
    _mm_storeu_ps(out + k, _mm_or_ps(_mm_and_ps(flat, none), _mm_andnot_ps(flat, quotient)));
  }
  for (; k + 2 <= n; k += 2) {
    const __m128 high = loadFloatPair(hhv + k), low = loadFloatPair(llv + k);
    const __m128d highD = _mm_cvtps_pd(high);
    const __m128d quotient = _mm_div_pd(_mm_mul_pd(_mm_sub_pd(highD, _mm_cvtps_pd(loadFloatPair(close + k))), hundred),
                                        _mm_sub_pd(highD, _mm_cvtps_pd(low)));
    const __m128 flat = _mm_cmpeq_ps(high, low);
    storeFloatPair(out + k, _mm_or_ps(_mm_and_ps(flat, none), _mm_andnot_ps(flat, _mm_cvtpd_ps(quotient))));
  }
#endif
  for (; k < n; ++k) out[k] = YRKWRCalculator::calculateMaxMin(hhv[k], llv[k], close[k]);
}

}  // namespace oscillator_calculators_detail

// --- MACD

YRKMACDCalculator::YRKMACDCalculator(int fastDay, int slowDay, int difDay)
    : fastDay_(fastDay), slowDay_(slowDay), difDay_(difDay) {
  // A period below 1 gives no value; its factors are never used.
  const auto factors = [](int n, float& kept, float& weight) {
    kept = n < 1 ? 0 : float((double(n) - 1) / (double(n) + 1));
    weight = n < 1 ? 0 : float(2 / (double(n) + 1));
  };
  factors(fastDay, fastKept_, fastWeight_);
  factors(slowDay, slowKept_, slowWeight_);
  factors(difDay, DEAKept_, DEAWeight_);
}

[[gnu::always_inline]] inline YRKMACDCalculator::Values YRKMACDCalculator::step(float c, int64_t index) {
  using oscillator_calculators_detail::kNo;
  if (fastDay_ < 1 || slowDay_ < 1 || difDay_ < 1) return {kNo, kNo, kNo};
  float dif = 0;
  if (index == 0) {
    EMAFast_ = EMASlow_ = c;
  } else {
    EMAFast_ = EMAFast_ * fastKept_ + c * fastWeight_;
    EMASlow_ = EMASlow_ * slowKept_ + c * slowWeight_;
    dif = EMAFast_ - EMASlow_;
    DEA_ = DEA_ * DEAKept_ + dif * DEAWeight_;
  }
  return {dif, DEA_, (dif - DEA_) * 2};
}

void YRKMACDCalculator::travelerWithLastData(const YRKDrawingItemModel*, YRKDrawingItemModel& currentData,
                                             int64_t index) {
  const Values v = step(currentData.close(), index);
  currentData.setDIF(v.dif);
  currentData.setDEA(v.dea);
  currentData.setMACD(v.macd);
}

[[gnu::always_inline]] inline void YRKMACDCalculator::stepAppended(const YRKAppendPlan::Entry& e,
                                                                   const YRKAppendBar& bar) {
  // An appended bar.
  const Values v = step(bar.close, bar.index);
  *e.out<float>(0, bar.row) = v.dif;
  *e.out<float>(1, bar.row) = v.dea;
  *e.out<float>(2, bar.row) = v.macd;
}

[[gnu::always_inline]] inline void YRKMACDCalculator::stepAppendedSettled(const YRKAppendPlan::Entry& e,
                                                                          const YRKAppendBar& bar) {
  // step() past the seed, every period valid.
  const float c = bar.close;
  EMAFast_ = EMAFast_ * fastKept_ + c * fastWeight_;
  EMASlow_ = EMASlow_ * slowKept_ + c * slowWeight_;
  const float dif = EMAFast_ - EMASlow_;
  DEA_ = DEA_ * DEAKept_ + dif * DEAWeight_;
  *e.out<float>(0, bar.row) = dif;
  *e.out<float>(1, bar.row) = DEA_;
  *e.out<float>(2, bar.row) = (dif - DEA_) * 2;
}

void YRKMACDCalculator::appendStepsInto(YRKAppendPlan& plan) {
  YRKAppendPlan::Entry e;
  if (fastDay_ >= 1 && slowDay_ >= 1 && difDay_ >= 1)
    e = YRKAppendPlan::entryOf<YRKMACDCalculator, &YRKMACDCalculator::stepAppended,
                               &YRKMACDCalculator::stepAppendedSettled>(this, 1);
  else
    e = YRKAppendPlan::entryOf<YRKMACDCalculator, &YRKMACDCalculator::stepAppended>(this);
  plan.add(e, {YRKIndicatorField::DIF, YRKIndicatorField::DEA, YRKIndicatorField::MACD});
}

[[gnu::flatten]] void YRKMACDCalculator::travelerWithRun(const YRKTravelRun& run) {
  float* dif = run.out(YRKIndicatorField::DIF);
  float* dea = run.out(YRKIndicatorField::DEA);
  float* macd = run.out(YRKIndicatorField::MACD);
  size_t k = 0;
  for (; k < run.count && (fastDay_ < 1 || slowDay_ < 1 || difDay_ < 1 || run.index(k) == 0); ++k) {
    const Values v = step(run.close[k], run.index(k));
    dif[k] = v.dif, dea[k] = v.dea, macd[k] = v.macd;
  }
  // The averages in locals: kept in the members, each would go through memory at every item
  // (the value columns are floats too, so the compiler must assume a store may change them).
  float fast = EMAFast_, slow = EMASlow_, average = DEA_;
#if defined(__SSE2__)
  if (k + 4 <= run.count) {
    const oscillator_calculators_detail::EMABlocks fastBlocks(fastKept_, fastWeight_),
        slowBlocks(slowKept_, slowWeight_), DEABlocks(DEAKept_, DEAWeight_);
    __m128 f = _mm_set1_ps(fast), s = _mm_set1_ps(slow), a = _mm_set1_ps(average);
    const __m128 two = _mm_set1_ps(2);
    for (; k + 4 <= run.count; k += 4) {
      const __m128 c = _mm_loadu_ps(run.close + k);
      const __m128 d = _mm_sub_ps(fastBlocks.step(f, c), slowBlocks.step(s, c));
      const __m128 averages = DEABlocks.step(a, d);
      _mm_storeu_ps(dif + k, d);
      _mm_storeu_ps(dea + k, averages);
      _mm_storeu_ps(macd + k, _mm_mul_ps(_mm_sub_ps(d, averages), two));
    }
    fast = _mm_cvtss_f32(f), slow = _mm_cvtss_f32(s), average = _mm_cvtss_f32(a);
  }
#endif
  for (; k < run.count; ++k) {
    const float c = run.close[k];
    fast = fast * fastKept_ + c * fastWeight_;
    slow = slow * slowKept_ + c * slowWeight_;
    const float d = fast - slow;
    average = average * DEAKept_ + d * DEAWeight_;
    dif[k] = d, dea[k] = average, macd[k] = (d - average) * 2;
  }
  EMAFast_ = fast, EMASlow_ = slow, DEA_ = average;
}

// --- KDJ

YRKKDJCalculator::YRKKDJCalculator(int KDay, int DDay, int rsvDay)
    : kDay_(KDay), dDay_(DDay), rsvDay_(rsvDay), window_(rsvDay) {
  // A period below 1 gives no value; its factors are never used.
  const auto kept = [](int n) { return n < 1 ? 0.0f : float((double(n) - 1) / n); };
  const auto weight = [](int n) { return n < 1 ? 0.0f : float(1 / double(n)); };
  KKept_ = kept(KDay), KWeight_ = weight(KDay), DKept_ = kept(DDay), DWeight_ = weight(DDay);
}

void YRKKDJCalculator::reset() {
  K_ = D_ = J_ = 50;
  window_.reset();
}

YRKKDJCalculator::Values YRKKDJCalculator::step(float high, float low, float close, int64_t index) {
  using oscillator_calculators_detail::kNo;
  if (rsvDay_ < 1 || kDay_ < 1 || dDay_ < 1) return {kNo, kNo, kNo};
  window_.push(index, high, low);
  return next(window_.highest(), window_.lowest(), close);
}

[[gnu::always_inline]] inline YRKKDJCalculator::Values YRKKDJCalculator::next(float hhv, float llv, float close) {
  using namespace oscillator_calculators_detail;
  J_ = KDJStep(K_, D_, RSVOf(hhv, llv, close), KKept_, KWeight_, DKept_, DWeight_);
  return {K_, D_, J_};
}

void YRKKDJCalculator::travelerWithLastData(const YRKDrawingItemModel*, YRKDrawingItemModel& currentData,
                                            int64_t index) {
  const Values v = step(currentData.high(), currentData.low(), currentData.close(), index);
  currentData.setK(v.k);
  currentData.setD(v.d);
  currentData.setJ(v.j);
}

[[gnu::always_inline]] inline void YRKKDJCalculator::stepAppended(const YRKAppendPlan::Entry& e,
                                                                  const YRKAppendBar& bar) {
  // An appended bar: step() with the window's push and extremes at once.
  Values v{oscillator_calculators_detail::kNo, oscillator_calculators_detail::kNo, oscillator_calculators_detail::kNo};
  if (rsvDay_ >= 1 && kDay_ >= 1 && dDay_ >= 1) {
    float hhv, llv;
    window_.pushAndTake(bar.index, bar.high, bar.low, hhv, llv);
    v = next(hhv, llv, bar.close);
  }
  *e.out<float>(0, bar.row) = v.k;
  *e.out<float>(1, bar.row) = v.d;
  *e.out<float>(2, bar.row) = v.j;
}

[[gnu::always_inline]] inline void YRKKDJCalculator::stepAppendedFull(const YRKAppendPlan::Entry& e,
                                                                      const YRKAppendBar& bar) {
  float hhv, llv;
  window_.pushAndTakeFull(bar.high, bar.low, hhv, llv);
  const Values v = next(hhv, llv, bar.close);
  *e.out<float>(0, bar.row) = v.k, *e.out<float>(1, bar.row) = v.d, *e.out<float>(2, bar.row) = v.j;
}

void YRKKDJCalculator::appendStepsInto(YRKAppendPlan& plan) {
  // Every period valid and the window scanned: past the RSV's period, the window is full.
  YRKAppendPlan::Entry e;
  if (rsvDay_ >= 1 && kDay_ >= 1 && dDay_ >= 1 && window_.scanned())
    e = YRKAppendPlan::entryOf<YRKKDJCalculator, &YRKKDJCalculator::stepAppended,
                               &YRKKDJCalculator::stepAppendedFull>(this, rsvDay_);
  else
    e = YRKAppendPlan::entryOf<YRKKDJCalculator, &YRKKDJCalculator::stepAppended>(this);
  plan.add(e, {YRKIndicatorField::K, YRKIndicatorField::D, YRKIndicatorField::J});
}

[[gnu::flatten]] void YRKKDJCalculator::travelerWithRun(const YRKTravelRun& run) {
  using oscillator_calculators_detail::kNo;
  float* k0 = run.out(YRKIndicatorField::K);
  float* d0 = run.out(YRKIndicatorField::D);
  float* j0 = run.out(YRKIndicatorField::J);
  // Runs too short for a block of four averages are stepped (the same values).
  if (run.count < 4) {
    for (size_t k = 0; k < run.count; ++k) {
      const Values v = step(run.high[k], run.low[k], run.close[k], run.index(k));
      k0[k] = v.k, d0[k] = v.d, j0[k] = v.j;
    }
    return;
  }
  if (rsvDay_ < 1 || kDay_ < 1 || dDay_ < 1) {
    std::fill_n(k0, run.count, kNo), std::fill_n(d0, run.count, kNo), std::fill_n(j0, run.count, kNo);
    return;
  }
  constexpr size_t kPart = YRKDataTravel::kRunLength;
  float hhv[kPart], llv[kPart];
  for (size_t from = 0; from < run.count; from += kPart) {
    const size_t n = std::min(kPart, run.count - from);
    window_.pushRun(run.index(from), run.high + from, run.low + from, n, hhv, llv);
    // As next(), with K and D in locals (see the MACD run).
    // The RSVs first (their divisions two at a time, off the chain of the averages).
    float rsv[kPart];
    oscillator_calculators_detail::RSVsOf(hhv, llv, run.close + from, n, rsv);
    float K = K_, D = D_, J = J_;
    size_t k = 0;
#if defined(__SSE2__)
    if (n >= 4) {
      // Four items at a time (see EMABlocks).
      const oscillator_calculators_detail::EMABlocks KBlocks(KKept_, KWeight_), DBlocks(DKept_, DWeight_);
      __m128 kx = _mm_set1_ps(K), dx = _mm_set1_ps(D), j = _mm_setzero_ps();
      const __m128 three = _mm_set1_ps(3), two = _mm_set1_ps(2);
      for (; k + 4 <= n; k += 4) {
        const __m128 ks = KBlocks.step(kx, _mm_loadu_ps(rsv + k));
        const __m128 ds = DBlocks.step(dx, ks);
        j = _mm_sub_ps(_mm_mul_ps(three, ks), _mm_mul_ps(two, ds));
        _mm_storeu_ps(k0 + from + k, ks);
        _mm_storeu_ps(d0 + from + k, ds);
        _mm_storeu_ps(j0 + from + k, j);
      }
      K = _mm_cvtss_f32(kx), D = _mm_cvtss_f32(dx);
      J = _mm_cvtss_f32(_mm_shuffle_ps(j, j, _MM_SHUFFLE(3, 3, 3, 3)));
    }
#endif
    for (; k < n; ++k) {
      J = oscillator_calculators_detail::KDJStep(K, D, rsv[k], KKept_, KWeight_, DKept_, DWeight_);
      k0[from + k] = K, d0[from + k] = D, j0[from + k] = J;
    }
    K_ = K, D_ = D, J_ = J;
  }
}

// --- RSI

YRKRSICalculator::YRKRSICalculator(int RSI1, int RSI2, int RSI3)
    : RSIDay1_(RSI1), RSIDay2_(RSI2), RSIDay3_(RSI3), smoothing1_(smoothingOf(RSI1)), smoothing2_(smoothingOf(RSI2)),
      smoothing3_(smoothingOf(RSI3)) {}

YRKRSICalculator::Smoothing YRKRSICalculator::smoothingOf(int cycle) {
  if (cycle < 1) return {0, 0};
  return {float((double(cycle) - 1) / cycle), float(1 / double(cycle))};
}

float YRKRSICalculator::calculateRSIWithTemp(Temp& temp, float subtract, int cycle, Smoothing smoothing,
                                             int64_t index) {
  using oscillator_calculators_detail::kNo;
  if (cycle < 1) return kNo;
  float& gain = temp[0];
  float& absolute = temp[1];
  const float n = float(cycle);
  if (index <= cycle) {
    if (subtract > 0)
      temp[2] += subtract;
    else
      temp[3] += -subtract;
    if (index < cycle) return kNo;
    gain = temp[2] / n;
    absolute = (temp[2] + temp[3]) / n;
  } else {
    gain = gain * smoothing.kept + std::max(subtract, 0.0f) * smoothing.weight;
    absolute = absolute * smoothing.kept + std::fabs(subtract) * smoothing.weight;
  }
  return absolute == 0 ? 0 : gain * 100 / absolute;
}

void YRKRSICalculator::travelerWithLastData(const YRKDrawingItemModel* lastData, YRKDrawingItemModel& currentData,
                                            int64_t index) {
  const float x = lastData && index > 0 ? currentData.close() - lastData->close() : 0;
  currentData.setRSI1(calculateRSIWithTemp(RSI1Temp_, x, RSIDay1_, smoothing1_, index));
  currentData.setRSI2(calculateRSIWithTemp(RSI2Temp_, x, RSIDay2_, smoothing2_, index));
  currentData.setRSI3(calculateRSIWithTemp(RSI3Temp_, x, RSIDay3_, smoothing3_, index));
}

[[gnu::always_inline]] inline void YRKRSICalculator::stepAppended(const YRKAppendPlan::Entry& e,
                                                                  const YRKAppendBar& bar) {
  // An appended bar.
  const int64_t index = bar.index;
  const float x = index > 0 ? bar.close - bar.lastClose : 0;
  float* r1 = e.out<float>(0, bar.row);
  float* r2 = e.out<float>(1, bar.row);
  float* r3 = e.out<float>(2, bar.row);
  // (Past every seed with every period valid, the plan takes stepAppendedSettled instead.)
  *r1 = calculateRSIWithTemp(RSI1Temp_, x, RSIDay1_, smoothing1_, index);
  *r2 = calculateRSIWithTemp(RSI2Temp_, x, RSIDay2_, smoothing2_, index);
  *r3 = calculateRSIWithTemp(RSI3Temp_, x, RSIDay3_, smoothing3_, index);
}

[[gnu::always_inline]] inline void YRKRSICalculator::stepAppendedSettled(const YRKAppendPlan::Entry& e,
                                                                         const YRKAppendBar& bar) {
  // Past every seed: the three periods side by side, as the run form steps them.
  const float x = bar.close - bar.lastClose;
  float* r1 = e.out<float>(0, bar.row);
  float* r2 = e.out<float>(1, bar.row);
  float* r3 = e.out<float>(2, bar.row);
#if defined(__SSE2__)
  {
    const __m128 kept = _mm_setr_ps(smoothing1_.kept, smoothing2_.kept, smoothing3_.kept, 0);
    const __m128 weight = _mm_setr_ps(smoothing1_.weight, smoothing2_.weight, smoothing3_.weight, 0);
    const __m128 zero = _mm_setzero_ps(), hundred = _mm_set1_ps(100);
    const __m128 magnitude = _mm_castsi128_ps(_mm_set1_epi32(0x7fffffff));
    const __m128 change = _mm_set1_ps(x);
    const __m128 gain = _mm_add_ps(_mm_mul_ps(_mm_setr_ps(RSI1Temp_[0], RSI2Temp_[0], RSI3Temp_[0], 0), kept),
                                   _mm_mul_ps(_mm_max_ps(zero, change), weight));
    const __m128 absolute = _mm_add_ps(_mm_mul_ps(_mm_setr_ps(RSI1Temp_[1], RSI2Temp_[1], RSI3Temp_[1], 0), kept),
                                       _mm_mul_ps(_mm_and_ps(change, magnitude), weight));
    const __m128 still = _mm_cmpeq_ps(absolute, zero);
    alignas(16) float rsi[4], g[4], a[4];
    _mm_store_ps(rsi, _mm_andnot_ps(still, _mm_div_ps(_mm_mul_ps(gain, hundred), absolute)));
    _mm_store_ps(g, gain);
    _mm_store_ps(a, absolute);
    *r1 = rsi[0], *r2 = rsi[1], *r3 = rsi[2];
    RSI1Temp_[0] = g[0], RSI2Temp_[0] = g[1], RSI3Temp_[0] = g[2];
    RSI1Temp_[1] = a[0], RSI2Temp_[1] = a[1], RSI3Temp_[1] = a[2];
  }
#else
  *r1 = calculateRSIWithTemp(RSI1Temp_, x, RSIDay1_, smoothing1_, bar.index);
  *r2 = calculateRSIWithTemp(RSI2Temp_, x, RSIDay2_, smoothing2_, bar.index);
  *r3 = calculateRSIWithTemp(RSI3Temp_, x, RSIDay3_, smoothing3_, bar.index);
#endif
}

void YRKRSICalculator::appendStepsInto(YRKAppendPlan& plan) {
  YRKAppendPlan::Entry e;
  if (std::min({RSIDay1_, RSIDay2_, RSIDay3_}) >= 1)
    e = YRKAppendPlan::entryOf<YRKRSICalculator, &YRKRSICalculator::stepAppended,
                               &YRKRSICalculator::stepAppendedSettled>(
        this, int64_t(std::max({RSIDay1_, RSIDay2_, RSIDay3_})) + 1);
  else
    e = YRKAppendPlan::entryOf<YRKRSICalculator, &YRKRSICalculator::stepAppended>(this);
  plan.add(e, {YRKIndicatorField::RSI1, YRKIndicatorField::RSI2, YRKIndicatorField::RSI3});
}

[[gnu::flatten]] void YRKRSICalculator::travelerWithRun(const YRKTravelRun& run) {
  float* r1 = run.out(YRKIndicatorField::RSI1);
  float* r2 = run.out(YRKIndicatorField::RSI2);
  float* r3 = run.out(YRKIndicatorField::RSI3);
  size_t k = 0;
#if defined(__SSE2__)
  // Once every period is past its seed, the three periods' smoothings go side by side in the
  // lanes of one register (gains in one, absolute changes in another): each lane does the very
  // operations of calculateRSIWithTemp, and one division serves three periods.
  const int longest = std::max({RSIDay1_, RSIDay2_, RSIDay3_});
  const bool allPeriods = std::min({RSIDay1_, RSIDay2_, RSIDay3_}) >= 1;
  const bool shortRun = run.count < YRKDataTravel::kShortRun;
  for (; k < run.count && (shortRun || !allPeriods || run.index(k) <= longest); ++k) {
#else
  for (; k < run.count; ++k) {
#endif
    const int64_t index = run.index(k);
    const float x = index > 0 ? run.close[k] - run.close[int64_t(k) - 1] : 0;
    r1[k] = calculateRSIWithTemp(RSI1Temp_, x, RSIDay1_, smoothing1_, index);
    r2[k] = calculateRSIWithTemp(RSI2Temp_, x, RSIDay2_, smoothing2_, index);
    r3[k] = calculateRSIWithTemp(RSI3Temp_, x, RSIDay3_, smoothing3_, index);
  }
#if defined(__SSE2__)
  if (k == run.count) return;
  const __m128 kept = _mm_setr_ps(smoothing1_.kept, smoothing2_.kept, smoothing3_.kept, 0);
  const __m128 weight = _mm_setr_ps(smoothing1_.weight, smoothing2_.weight, smoothing3_.weight, 0);
  const __m128 zero = _mm_setzero_ps(), hundred = _mm_set1_ps(100);
  const __m128 magnitude = _mm_castsi128_ps(_mm_set1_epi32(0x7fffffff));
  __m128 gain = _mm_setr_ps(RSI1Temp_[0], RSI2Temp_[0], RSI3Temp_[0], 0);
  __m128 absolute = _mm_setr_ps(RSI1Temp_[1], RSI2Temp_[1], RSI3Temp_[1], 0);
  alignas(16) float rsi[4];
  for (; k < run.count; ++k) {
    const __m128 x = _mm_set1_ps(run.close[k] - run.close[int64_t(k) - 1]);
    // std::max(x, 0) answers x unless x < 0; _mm_max_ps(0, x) answers the same.
    gain = _mm_add_ps(_mm_mul_ps(gain, kept), _mm_mul_ps(_mm_max_ps(zero, x), weight));
    absolute = _mm_add_ps(_mm_mul_ps(absolute, kept), _mm_mul_ps(_mm_and_ps(x, magnitude), weight));
    const __m128 still = _mm_cmpeq_ps(absolute, zero);
    _mm_store_ps(rsi, _mm_andnot_ps(still, _mm_div_ps(_mm_mul_ps(gain, hundred), absolute)));
    r1[k] = rsi[0], r2[k] = rsi[1], r3[k] = rsi[2];
  }
  alignas(16) float g[4], a[4];
  _mm_store_ps(g, gain);
  _mm_store_ps(a, absolute);
  RSI1Temp_[0] = g[0], RSI2Temp_[0] = g[1], RSI3Temp_[0] = g[2];
  RSI1Temp_[1] = a[0], RSI2Temp_[1] = a[1], RSI3Temp_[1] = a[2];
#endif
}

// --- BIAS

#if defined(YRK_WIDE_VECTORS)
namespace oscillator_calculators_detail {
// The BIAS quotients of BIASOfRun four at a time while four are left; answers how many it took.
[[gnu::target("avx")]] inline size_t BIASOfWide(const float* close, const float* average, size_t n, float* out) {
  const __m256d hundred = _mm256_set1_pd(100);
  const __m128 none = _mm_set1_ps(kNo);
  size_t k = 0;
  for (; k + 4 <= n; k += 4) {
    const __m128 ma = _mm_loadu_ps(average + k);
    const __m128 change = _mm_sub_ps(_mm_loadu_ps(close + k), ma);
    const __m256d quotient = _mm256_div_pd(_mm256_mul_pd(_mm256_cvtps_pd(change), hundred), _mm256_cvtps_pd(ma));
    const __m128 zero = _mm_cmpeq_ps(ma, _mm_setzero_ps());
    _mm_storeu_ps(out + k, _mm_or_ps(_mm_and_ps(zero, none), _mm_andnot_ps(zero, _mm256_cvtpd_ps(quotient))));
  }
  return k;
}
}  // namespace oscillator_calculators_detail
#endif

void BIASItemCalculator::BIASOfRun(const float* close, const float* average, int64_t first, size_t count,
                                   float* out) const {
  using oscillator_calculators_detail::kNo;
  size_t k = 0;
  for (; k < count && (BIASDay_ < 1 || first + int64_t(k) < BIASDay_); ++k) out[k] = kNo;
#if defined(YRK_WIDE_VECTORS)
  if (YRKWideVectors::enabled())
    k += oscillator_calculators_detail::BIASOfWide(close + k, average + k, count - k, out + k);
#endif
#if defined(__SSE2__)
  // Four at a time (two divisions of two), each lane as the scalar formula below.
  const __m128d hundred = _mm_set1_pd(100);
  const __m128 none = _mm_set1_ps(kNo);
  for (; k + 4 <= count; k += 4) {
    const __m128 c = _mm_loadu_ps(close + k);
    const __m128 ma = _mm_loadu_ps(average + k);
    const __m128 change = _mm_sub_ps(c, ma);
    const __m128d low = _mm_div_pd(_mm_mul_pd(_mm_cvtps_pd(change), hundred), _mm_cvtps_pd(ma));
    const __m128d high = _mm_div_pd(_mm_mul_pd(_mm_cvtps_pd(_mm_movehl_ps(change, change)), hundred),
                                    _mm_cvtps_pd(_mm_movehl_ps(ma, ma)));
    const __m128 quotient = _mm_movelh_ps(_mm_cvtpd_ps(low), _mm_cvtpd_ps(high));
    const __m128 zero = _mm_cmpeq_ps(ma, _mm_setzero_ps());
    _mm_storeu_ps(out + k, _mm_or_ps(_mm_and_ps(zero, none), _mm_andnot_ps(zero, quotient)));
  }
  for (; k + 2 <= count; k += 2) {
    const __m128 c = loadFloatPair(close + k);
    const __m128 ma = loadFloatPair(average + k);
    const __m128d quotient = _mm_div_pd(_mm_mul_pd(_mm_cvtps_pd(_mm_sub_ps(c, ma)), hundred), _mm_cvtps_pd(ma));
    const __m128 zero = _mm_cmpeq_ps(ma, _mm_setzero_ps());
    const __m128 bias = _mm_or_ps(_mm_and_ps(zero, none), _mm_andnot_ps(zero, _mm_cvtpd_ps(quotient)));
    storeFloatPair(out + k, bias);
  }
#endif
  for (; k < count; ++k)
    out[k] = average[k] == 0 ? kNo : float(double(close[k] - average[k]) * 100 / double(average[k]));
}

[[gnu::always_inline]] inline void YRKBIASCalculator::stepAppended(const YRKAppendPlan::Entry& e,
                                                                   const YRKAppendBar& bar) {
  // An appended bar.
  const float c = bar.close;
  const int64_t index = bar.index;
  // The first two averages side by side (an average of a period below 1 takes nothing).
  float ma1, ma2;
  YRKMACalculator::stepPair(cal1_.average(), cal2_.average(), c, index, ma1, ma2);
  *e.out<float>(0, bar.row) = cal1_.ofAverage(c, ma1, index);
  *e.out<float>(1, bar.row) = cal2_.ofAverage(c, ma2, index);
  *e.out<float>(2, bar.row) = cal3_.step(c, index);
}

[[gnu::always_inline]] inline void YRKBIASCalculator::stepAppendedSettled(const YRKAppendPlan::Entry& e,
                                                                          const YRKAppendBar& bar) {
  const float c = bar.close;
  float ma1, ma2;
  YRKMACalculator::stepPairFull(cal1_.average(), cal2_.average(), c, ma1, ma2);
  const float ma3 = cal3_.average().stepFull(c);
#if defined(__SSE2__)
  // The three quotients in the lanes of two registers, as BIASOfRun takes them.
  const __m128 ma = _mm_setr_ps(ma1, ma2, ma3, ma3);
  const __m128 change = _mm_sub_ps(_mm_set1_ps(c), ma);
  const __m128d hundred = _mm_set1_pd(100);
  const __m128d low = _mm_div_pd(_mm_mul_pd(_mm_cvtps_pd(change), hundred), _mm_cvtps_pd(ma));
  const __m128d high = _mm_div_pd(_mm_mul_pd(_mm_cvtps_pd(_mm_movehl_ps(change, change)), hundred),
                                  _mm_cvtps_pd(_mm_movehl_ps(ma, ma)));
  const __m128 zero = _mm_cmpeq_ps(ma, _mm_setzero_ps());
  const __m128 bias = _mm_or_ps(_mm_and_ps(zero, _mm_set1_ps(oscillator_calculators_detail::kNo)),
                                _mm_andnot_ps(zero, _mm_movelh_ps(_mm_cvtpd_ps(low), _mm_cvtpd_ps(high))));
  _mm_store_ss(e.out<float>(0, bar.row), bias);
  _mm_store_ss(e.out<float>(1, bar.row), _mm_shuffle_ps(bias, bias, _MM_SHUFFLE(1, 1, 1, 1)));
  _mm_store_ss(e.out<float>(2, bar.row), _mm_movehl_ps(bias, bias));
#else
  *e.out<float>(0, bar.row) = cal1_.ofAverage(c, ma1, bar.index);
  *e.out<float>(1, bar.row) = cal2_.ofAverage(c, ma2, bar.index);
  *e.out<float>(2, bar.row) = cal3_.ofAverage(c, ma3, bar.index);
#endif
}

void YRKBIASCalculator::appendStepsInto(YRKAppendPlan& plan) {
  YRKAppendPlan::Entry e;
  if (std::min({cal1_.BIASDay(), cal2_.BIASDay(), cal3_.BIASDay()}) >= 1)
    e = YRKAppendPlan::entryOf<YRKBIASCalculator, &YRKBIASCalculator::stepAppended,
                               &YRKBIASCalculator::stepAppendedSettled>(
        this, std::max({cal1_.average().fullFrom(), cal2_.average().fullFrom(), cal3_.average().fullFrom()}));
  else
    e = YRKAppendPlan::entryOf<YRKBIASCalculator, &YRKBIASCalculator::stepAppended>(this);
  plan.add(e, {YRKIndicatorField::BIAS1, YRKIndicatorField::BIAS2, YRKIndicatorField::BIAS3});
}

void YRKBIASCalculator::travelerWithRun(const YRKTravelRun& run) {
  using oscillator_calculators_detail::kNo;
  BIASItemCalculator* const cals[3] = {&cal1_, &cal2_, &cal3_};
  float* const outs[3] = {run.out(YRKIndicatorField::BIAS1), run.out(YRKIndicatorField::BIAS2),
                          run.out(YRKIndicatorField::BIAS3)};
  if (run.count < YRKDataTravel::kShortRun) {
    for (size_t l = 0; l < 3; ++l)
      for (size_t k = 0; k < run.count; ++k) outs[l][k] = cals[l]->step(run.close[k], run.index(k));
    return;
  }
  constexpr size_t kPart = YRKDataTravel::kRunLength;
  float averages[3][kPart];
  for (size_t from = 0; from < run.count; from += kPart) {
    const size_t n = std::min(kPart, run.count - from);
    const int64_t first = run.index(from);
    // The three averages side by side, then each period's BIAS from its own.
    YRKMACalculator* active[3];
    float* activeOuts[3];
    size_t m = 0;
    for (size_t l = 0; l < 3; ++l) {
      if (cals[l]->BIASDay() < 1) {
        std::fill_n(outs[l] + from, n, kNo);
        continue;
      }
      active[m] = &cals[l]->average(), activeOuts[m++] = averages[l];
    }
    YRKMACalculator::stepTogether(std::span<YRKMACalculator* const>(active, m), run.close + from, first, n, activeOuts);
    for (size_t l = 0; l < 3; ++l)
      if (cals[l]->BIASDay() >= 1) cals[l]->BIASOfRun(run.close + from, averages[l], first, n, outs[l] + from);
  }
}

// --- CCI

#if defined(YRK_WIDE_VECTORS)
namespace oscillator_calculators_detail {
// The CCIs of the run loop of YRKCCICalculator 32 windows at a time while 32 are left, in four
// chains of eight lanes, each lane summing its window oldest first as the 128-bit loop does, the
// quotients as it takes them; answers how many it took. `lin[k]` is item k's typical (the window
// before the run below it), `mas[k]` its average.
[[gnu::target("avx")]] size_t CCIsOfWide(const float* lin, const float* mas, size_t n, size_t part, float days,
                                         float coefficient, float* out) {
  const __m256 magnitude = _mm256_castsi256_ps(_mm256_set1_epi32(0x7fffffff));
  const __m256 dayCount = _mm256_set1_ps(days), factor = _mm256_set1_ps(coefficient);
  const __m256 none = _mm256_set1_ps(kNo), zero = _mm256_setzero_ps();
  constexpr size_t kChains = 4, kLanes = 8;
  size_t k = 0;
  for (; k + kChains * kLanes <= part; k += kChains * kLanes) {
    const float* w = lin + int64_t(k) + 1 - int64_t(n);
    __m256 m[kChains], sums[kChains];
    for (size_t c = 0; c < kChains; ++c) m[c] = _mm256_loadu_ps(mas + k + c * kLanes), sums[c] = zero;
    for (size_t q = 0; q < n; ++q) {
#pragma GCC unroll 4
      for (size_t c = 0; c < kChains; ++c)
        sums[c] = _mm256_add_ps(sums[c], _mm256_and_ps(_mm256_sub_ps(_mm256_loadu_ps(w + q + c * kLanes), m[c]), magnitude));
    }
    for (size_t c = 0; c < kChains; ++c) {
      const size_t at = k + c * kLanes;
      const __m256 md = _mm256_div_ps(sums[c], dayCount);
      const __m256 cci = _mm256_div_ps(_mm256_sub_ps(_mm256_loadu_ps(lin + at), m[c]), _mm256_mul_ps(md, factor));
      const __m256 no = _mm256_cmp_ps(md, zero, _CMP_EQ_OQ);
      _mm256_storeu_ps(out + at, _mm256_or_ps(_mm256_and_ps(no, none), _mm256_andnot_ps(no, cci)));
    }
  }
  return k;
}
}  // namespace oscillator_calculators_detail
#endif

YRKCCICalculator::YRKCCICalculator(int CCIDay) : CCIDay_(CCIDay) {
  oscillator_calculators_detail::reserveWindow(typicals_, 2 * int64_t(CCIDay));  // the ring twice over
}

void YRKCCICalculator::reset() {
  TYPTotal_ = 0;
  typicals_.clear();
  slot_.reset();
}

[[gnu::always_inline]] inline float YRKCCICalculator::step(float high, float low, float close, int64_t index) {
  using oscillator_calculators_detail::kNo;
  if (CCIDay_ < 1) return kNo;
  const float typ = (close + high + low) / 3;
  const size_t n = size_t(CCIDay_);
  if (index < CCIDay_) {
    TYPTotal_ += typ;
    typicals_.push_back(typ);
    const float ma = float(TYPTotal_ / double(index + 1));
    if (index < CCIDay_ - 1) return kNo;
    // The window is full: the ring's second copy.
    typicals_.resize(2 * n);
    std::copy_n(typicals_.data(), n, typicals_.data() + n);
    return ofFullWindow(typ, ma);
  }
  return stepFull(typ);
}

[[gnu::always_inline]] inline float YRKCCICalculator::stepFull(float typ) {
  const size_t n = size_t(CCIDay_);
  const size_t j = slot_.take(n);
  // The change of the sum in one addition (a chain of one addition per item in the run form).
  TYPTotal_ += double(typ) - typicals_[j];
  typicals_[j] = typicals_[j + n] = typ;
  return ofFullWindow(typ, float(TYPTotal_ / CCIDay_));
}

[[gnu::always_inline]] inline float YRKCCICalculator::ofFullWindow(float typ, float ma) const {
  using oscillator_calculators_detail::kNo;
  const size_t n = size_t(CCIDay_);
  // The deviations summed oldest first (the ring is full here and its oldest slot is the next
  // one to take), one after another, as the run form sums each window.
  const float* const t = typicals_.data() + slot_.next();
  float sum = 0;
#pragma GCC unroll 8
  for (size_t q = 0; q < n; ++q) sum += std::fabs(t[q] - ma);
  const float md = sum / float(CCIDay_);
  if (md == 0) return kNo;
  return (typ - ma) / (md * coefficient_);
}

void YRKCCICalculator::trace(float typ, float cci, int64_t index) const {
  const size_t n = size_t(CCIDay_);
  const float ma = float(TYPTotal_ / double(index < CCIDay_ ? index + 1 : CCIDay_));
  // The mean deviation exists once the window is full.
  float md = 0;
  if (index >= CCIDay_ - 1 && typicals_.size() >= 2 * n) {
    const float* const t = typicals_.data() + slot_.next();
    float sum = 0;
    for (size_t q = 0; q < n; ++q) sum += std::fabs(t[q] - ma);
    md = sum / float(CCIDay_);
  }
  CMLOG(CMLogLevelDebug, "TYP:%.2f Total:%.2f  MA:%.2f  MD:%.2f  CCI:%.2f \n", typ, TYPTotal_, ma, md, cci);
}

void YRKCCICalculator::travelerWithLastData(const YRKDrawingItemModel*, YRKDrawingItemModel& currentData,
                                            int64_t index) {
  const float cci = step(currentData.high(), currentData.low(), currentData.close(), index);
  currentData.setCCI(cci);
  if (CCIDay_ >= 1 && oscillator_calculators_detail::tracing())
    trace((currentData.close() + currentData.high() + currentData.low()) / 3, cci, index);
}

[[gnu::always_inline]] inline void YRKCCICalculator::stepAppended(const YRKAppendPlan::Entry& e,
                                                                  const YRKAppendBar& bar) {
  // An appended bar.
  *e.out<float>(0, bar.row) = step(bar.high, bar.low, bar.close, bar.index);
}

[[gnu::always_inline]] inline void YRKCCICalculator::stepAppendedSettled(const YRKAppendPlan::Entry& e,
                                                                         const YRKAppendBar& bar) {
  *e.out<float>(0, bar.row) = stepFull((bar.close + bar.high + bar.low) / 3);
}

void YRKCCICalculator::appendStepsInto(YRKAppendPlan& plan) {
  if (oscillator_calculators_detail::tracing()) return plan.addRunOf(*this);
  YRKAppendPlan::Entry e;
  if (CCIDay_ >= 1)
    e = YRKAppendPlan::entryOf<YRKCCICalculator, &YRKCCICalculator::stepAppended,
                               &YRKCCICalculator::stepAppendedSettled>(this, CCIDay_);
  else
    e = YRKAppendPlan::entryOf<YRKCCICalculator, &YRKCCICalculator::stepAppended>(this);
  plan.add(e, {YRKIndicatorField::CCI});
}

[[gnu::flatten]] void YRKCCICalculator::travelerWithRun(const YRKTravelRun& run) {
  if (oscillator_calculators_detail::tracing()) return run.stepEach(*this);
  using oscillator_calculators_detail::kNo;
  float* out = run.out(YRKIndicatorField::CCI);
  const int64_t first = run.index(0);
  const size_t n = size_t(std::max(CCIDay_, 0));
#if defined(__SSE2__)
  if (CCIDay_ >= 1 && first >= CCIDay_ && run.count >= YRKDataTravel::kShortRun) {
    // The typicals laid out in time order (the window before the run, then the run's), each
    // window read from there. At item I the ring holds items I - N + 1 .. I, item i at slot i mod N.
    const size_t before = 2 * n, count = run.count;
    // Every value a window reads is written below before it is read.
    if (history_.size() < before + count + n + 4) history_.resize(before + count + n + 4);
    float* lin = history_.data() + before;  // lin[k] is item first + k
    for (size_t q = 0; q < n; ++q) lin[int64_t(q) - int64_t(n)] = typicals_[size_t((first - int64_t(n) + int64_t(q)) % int64_t(n))];
    float mas[YRKDataTravel::kRunLength];
    const size_t part = std::min(count, YRKDataTravel::kRunLength);
    {
      // The typicals (their divisions in a loop of their own), the sums (the only chain: the
      // typical leaving a window is the one n before it in the row), then their averages two
      // divisions at a time, then the ring takes the last typicals, item i at slot i mod n, as
      // the steps would have left it.
      for (size_t k = 0; k < part; ++k) lin[k] = (run.close[k] + run.high[k] + run.low[k]) / 3;
      double totals[YRKDataTravel::kRunLength];
      double total = TYPTotal_;
#pragma GCC unroll 4
      for (size_t k = 0; k < part; ++k) {
        total += double(lin[k]) - lin[int64_t(k) - int64_t(n)];
        totals[k] = total;
      }
      TYPTotal_ = total;
      size_t k = 0;
      const __m128d days = _mm_set1_pd(double(CCIDay_));
      for (; k + 2 <= part; k += 2) storeFloatPair(mas + k, _mm_cvtpd_ps(_mm_div_pd(_mm_loadu_pd(totals + k), days)));
      for (; k < part; ++k) mas[k] = float(totals[k] / CCIDay_);
      for (size_t q = part > n ? part - n : 0; q < part; ++q) {
        const size_t j = size_t((first + int64_t(q)) % int64_t(n));
        typicals_[j] = typicals_[j + n] = lin[q];
      }
      slot_.setNext(size_t((first + int64_t(part)) % int64_t(n)));
    }
    // Eight windows at a time, each in a lane of its own: the windows of items k .. k + 3 start
    // at consecutive values, so each step of the sums is one unaligned load. Each lane sums its
    // window oldest first, as step does.
    const __m128 magnitude = _mm_castsi128_ps(_mm_set1_epi32(0x7fffffff));
    const __m128 days = _mm_set1_ps(float(CCIDay_)), coefficient = _mm_set1_ps(coefficient_);
    const __m128 none = _mm_set1_ps(kNo), zero = _mm_setzero_ps();
    const auto finish = [&](size_t k, __m128 sums) {
      const __m128 ma = _mm_loadu_ps(mas + k);
      const __m128 md = _mm_div_ps(sums, days);
      const __m128 cci = _mm_div_ps(_mm_sub_ps(_mm_loadu_ps(lin + k), ma), _mm_mul_ps(md, coefficient));
      const __m128 no = _mm_cmpeq_ps(md, zero);
      _mm_storeu_ps(out + k, _mm_or_ps(_mm_and_ps(no, none), _mm_andnot_ps(no, cci)));
    };
    size_t k = 0;
#if defined(YRK_WIDE_VECTORS)
    if (YRKWideVectors::enabled())
      k = oscillator_calculators_detail::CCIsOfWide(lin, mas, n, part, float(CCIDay_), coefficient_, out);
#endif
    for (; k + 8 <= part; k += 8) {
      const float* w = lin + int64_t(k) + 1 - int64_t(n);
      const __m128 m0 = _mm_loadu_ps(mas + k), m1 = _mm_loadu_ps(mas + k + 4);
      __m128 s0 = _mm_setzero_ps(), s1 = _mm_setzero_ps();
      for (size_t q = 0; q < n; ++q) {
        s0 = _mm_add_ps(s0, _mm_and_ps(_mm_sub_ps(_mm_loadu_ps(w + q), m0), magnitude));
        s1 = _mm_add_ps(s1, _mm_and_ps(_mm_sub_ps(_mm_loadu_ps(w + q + 4), m1), magnitude));
      }
      finish(k, s0), finish(k + 4, s1);
    }
    for (; k < part; ++k) {
      const float* w = lin + int64_t(k) + 1 - int64_t(n);
      float sum = 0;
      for (size_t q = 0; q < n; ++q) sum += std::fabs(w[q] - mas[k]);
      const float md = sum / float(CCIDay_);
      out[k] = md == 0 ? kNo : (lin[k] - mas[k]) / (md * coefficient_);
    }
    for (size_t k = part; k < count; ++k) out[k] = step(run.high[k], run.low[k], run.close[k], run.index(k));
    return;
  }
#endif
  for (size_t k = 0; k < run.count; ++k) out[k] = step(run.high[k], run.low[k], run.close[k], run.index(k));
}

// --- W&R

YRKWRCalculator::YRKWRCalculator(int WRDay1, int WRDay2)
    : WRDay1_(WRDay1), WRDay2_(WRDay2), window1_(WRDay1), window2_(WRDay2) {}

YRKWRCalculator::Values YRKWRCalculator::step(float h, float l, float c, int64_t index) {
  using oscillator_calculators_detail::kNo;
  window1_.push(index, h, l);
  window2_.push(index, h, l);
  return {WRDay1_ < 1 || index < WRDay1_ ? kNo : calculateMaxMin(window1_.highest(), window1_.lowest(), c),
          WRDay2_ < 1 || index < WRDay2_ ? kNo : calculateMaxMin(window2_.highest(), window2_.lowest(), c)};
}

void YRKWRCalculator::travelerWithLastData(const YRKDrawingItemModel*, YRKDrawingItemModel& currentData,
                                           int64_t index) {
  const Values v = step(currentData.high(), currentData.low(), currentData.close(), index);
  currentData.setWR1(v.wr1);
  currentData.setWR2(v.wr2);
  CMLOG(CMLogLevelDebug, "WR1:%.2f  WR2:%.2f \n", v.wr1, v.wr2);
}

[[gnu::always_inline]] inline void YRKWRCalculator::stepAppended(const YRKAppendPlan::Entry& e,
                                                                 const YRKAppendBar& bar) {
  // An appended bar: step() with both windows' pushes and extremes at once, one row scanned for both.
  using oscillator_calculators_detail::kNo;
  const int64_t index = bar.index;
  const float c = bar.close;
  float hhv1, llv1, hhv2, llv2;
  if (WRDay1_ <= WRDay2_)
    window2_.pushAndTakeWithShorter(window1_, index, bar.high, bar.low, hhv2, llv2, hhv1, llv1);
  else
    window1_.pushAndTakeWithShorter(window2_, index, bar.high, bar.low, hhv1, llv1, hhv2, llv2);
  *e.out<float>(0, bar.row) = WRDay1_ < 1 || index < WRDay1_ ? kNo : calculateMaxMin(hhv1, llv1, c);
  *e.out<float>(1, bar.row) = WRDay2_ < 1 || index < WRDay2_ ? kNo : calculateMaxMin(hhv2, llv2, c);
}

[[gnu::always_inline]] inline void YRKWRCalculator::stepAppendedFull(const YRKAppendPlan::Entry& e,
                                                                     const YRKAppendBar& bar) {
  YRKWindowExtremes& longer = WRDay1_ <= WRDay2_ ? window2_ : window1_;
  YRKWindowExtremes& shorter = WRDay1_ <= WRDay2_ ? window1_ : window2_;
  float hhv1, llv1, hhv2, llv2;
  if (&longer == &window2_)
    longer.pushAndTakeFullWithShorter(shorter, bar.high, bar.low, hhv2, llv2, hhv1, llv1);
  else
    longer.pushAndTakeFullWithShorter(shorter, bar.high, bar.low, hhv1, llv1, hhv2, llv2);
#if defined(__SSE2__)
  // Both quotients in the lanes of one register, as WROfRun takes them.
  const __m128 high = _mm_unpacklo_ps(_mm_set_ss(hhv1), _mm_set_ss(hhv2));
  const __m128 low = _mm_unpacklo_ps(_mm_set_ss(llv1), _mm_set_ss(llv2));
  const __m128d highD = _mm_cvtps_pd(high);
  const __m128 quotient = _mm_cvtpd_ps(_mm_div_pd(_mm_mul_pd(_mm_sub_pd(highD, _mm_set1_pd(double(bar.close))),
                                                             _mm_set1_pd(100)),
                                                  _mm_sub_pd(highD, _mm_cvtps_pd(low))));
  const __m128 flat = _mm_cmpeq_ps(high, low);
  const __m128 wr = _mm_or_ps(_mm_and_ps(flat, _mm_set1_ps(oscillator_calculators_detail::kNo)),
                              _mm_andnot_ps(flat, quotient));
  _mm_store_ss(e.out<float>(0, bar.row), wr);
  _mm_store_ss(e.out<float>(1, bar.row), _mm_shuffle_ps(wr, wr, _MM_SHUFFLE(1, 1, 1, 1)));
#else
  *e.out<float>(0, bar.row) = calculateMaxMin(hhv1, llv1, bar.close);
  *e.out<float>(1, bar.row) = calculateMaxMin(hhv2, llv2, bar.close);
#endif
}

void YRKWRCalculator::appendStepsInto(YRKAppendPlan& plan) {
  if (oscillator_calculators_detail::tracing()) return plan.addRunOf(*this);
  YRKAppendPlan::Entry e;
  if (WRDay1_ >= 1 && WRDay2_ >= 1 && window1_.scanned() && window2_.scanned())
    e = YRKAppendPlan::entryOf<YRKWRCalculator, &YRKWRCalculator::stepAppended, &YRKWRCalculator::stepAppendedFull>(
        this, std::max(WRDay1_, WRDay2_));
  else
    e = YRKAppendPlan::entryOf<YRKWRCalculator, &YRKWRCalculator::stepAppended>(this);
  plan.add(e, {YRKIndicatorField::WR1, YRKIndicatorField::WR2});
}

[[gnu::flatten]] void YRKWRCalculator::travelerWithRun(const YRKTravelRun& run) {
  if (oscillator_calculators_detail::tracing()) return run.stepEach(*this);
  float* wr1 = run.out(YRKIndicatorField::WR1);
  float* wr2 = run.out(YRKIndicatorField::WR2);
  if (run.count < YRKDataTravel::kShortRun) {
    for (size_t k = 0; k < run.count; ++k) {
      const Values v = step(run.high[k], run.low[k], run.close[k], run.index(k));
      wr1[k] = v.wr1, wr2[k] = v.wr2;
    }
    return;
  }
  constexpr size_t kPart = YRKDataTravel::kRunLength;
  float hhv1[kPart], llv1[kPart], hhv2[kPart], llv2[kPart];
  for (size_t from = 0; from < run.count; from += kPart) {
    const size_t n = std::min(kPart, run.count - from);
    const int64_t first = run.index(from);
    // Both windows are pushed the same values: the longer one's extremes give the other's too.
    if (WRDay1_ <= WRDay2_)
      window2_.pushRunWithShorter(window1_, first, run.high + from, run.low + from, n, hhv2, llv2, hhv1, llv1);
    else
      window1_.pushRunWithShorter(window2_, first, run.high + from, run.low + from, n, hhv1, llv1, hhv2, llv2);
    oscillator_calculators_detail::WROfRun(hhv1, llv1, run.close + from, first, WRDay1_, n, wr1 + from);
    oscillator_calculators_detail::WROfRun(hhv2, llv2, run.close + from, first, WRDay2_, n, wr2 + from);
  }
}

}  // namespace yrk
