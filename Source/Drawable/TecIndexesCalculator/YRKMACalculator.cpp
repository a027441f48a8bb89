#include "YRKMACalculator.h"

#include "YRKWideVectors.h"

#include <algorithm>
#include <cmath>
#include <type_traits>

#include "CMLogMessage.h"
#include "YRKFloatPairs.h"

namespace yrk {

namespace ma_calculator_detail {

// With the console at debug level every step writes its trace line, so the run and appended
// forms give way to the plain step, which writes it.
bool tracing() { return CMLogGetLevel() <= CMLogLevelDebug; }

// Rings are filled while the window fills, so an absurd period costs memory only as far as the
// history goes; a usual period is allocated once.
constexpr int64_t kReserveLimit = 4096;

template <class T>
void reserveRing(std::vector<T>& ring, int64_t period) {
  if (period >= 1) ring.reserve(size_t(std::min(period, kReserveLimit)));
}

// out[k] = float(sums[k] * factor) for k < n, two at a time.
inline void scaleInto(const double* sums, size_t n, double factor, float* out) {
  size_t k = 0;
#if defined(__SSE2__)
  const __m128d f = _mm_set1_pd(factor);
  for (; k + 2 <= n; k += 2) storeFloatPair(out + k, _mm_cvtpd_ps(_mm_mul_pd(_mm_loadu_pd(sums + k), f)));
#endif
  for (; k < n; ++k) out[k] = float(sums[k] * factor);
}

inline double inverseOf(int n) { return n >= 1 ? 1.0 / n : 0; }

// Whether any of the n values equals x, four at a time.
inline bool anyEqual(const float* v, size_t n, float x) {
  size_t k = 0;
#if defined(__SSE2__)
  const __m128 want = _mm_set1_ps(x);
  __m128 seen = _mm_setzero_ps();
  for (; k + 4 <= n; k += 4) seen = _mm_or_ps(seen, _mm_cmpeq_ps(_mm_loadu_ps(v + k), want));
  if (_mm_movemask_ps(seen)) return true;
#endif
  for (; k < n; ++k)
    if (v[k] == x) return true;
  return false;
}

// The sum of n values (squared when kSquares) in four partial sums: a ring re-summed as it wraps
// waits on a quarter of the chain of additions of one sum.
// `at(q)` answers the ring's value at slot q.
template <bool kSquares = false, class At>
inline double ringSumOf(size_t n, At at) {
  const auto term = [](float x) { return kSquares ? double(x) * x : double(x); };
  double s0 = 0, s1 = 0, s2 = 0, s3 = 0;
  size_t k = 0;
  for (; k + 4 <= n; k += 4) s0 += term(at(k)), s1 += term(at(k + 1)), s2 += term(at(k + 2)), s3 += term(at(k + 3));
  for (; k < n; ++k) s0 += term(at(k));
  return (s0 + s1) + (s2 + s3);
}

template <bool kSquares = false>
inline double ringSum(const float* v, size_t n) {
  return ringSumOf<kSquares>(n, [v](size_t q) { return v[q]; });
}

// ringSum of a ring of n values whose slot 0 has just taken value `now[0]` of a row in time
// order (the ring's other slots q then hold now[q - n]). A run reads them from the row, written
// well before: read back from the ring just stored to, value by value, a wide load would wait
// for those stores to reach the cache.
// The four partial sums go in the lanes of two registers, four slots a load.
template <bool kSquares = false>
inline double ringSumAfterWrap(const float* now, size_t n) {
#if defined(__SSE2__)
  if (n >= 4) {
    const float* const slots = now - n;  // slot q >= 1 is slots[q]
    const auto terms = [](__m128 v, __m128d& low, __m128d& high) {
      low = _mm_cvtps_pd(v), high = _mm_cvtps_pd(_mm_movehl_ps(v, v));
      if constexpr (kSquares) low = _mm_mul_pd(low, low), high = _mm_mul_pd(high, high);
    };
    __m128d low, high;
    terms(_mm_move_ss(_mm_loadu_ps(slots), _mm_load_ss(now)), low, high);
    __m128d s01 = _mm_add_pd(_mm_setzero_pd(), low), s23 = _mm_add_pd(_mm_setzero_pd(), high);
    size_t k = 4;
    for (; k + 4 <= n; k += 4) {
      terms(_mm_loadu_ps(slots + k), low, high);
      s01 = _mm_add_pd(s01, low), s23 = _mm_add_pd(s23, high);
    }
    alignas(16) double partial[4];
    _mm_store_pd(partial, s01), _mm_store_pd(partial + 2, s23);
    for (; k < n; ++k) partial[0] += kSquares ? double(slots[k]) * slots[k] : double(slots[k]);
    return (partial[0] + partial[1]) + (partial[2] + partial[3]);
  }
#endif
  return ringSumOf<kSquares>(n, [now, n](size_t q) { return q == 0 ? now[0] : now[int64_t(q) - int64_t(n)]; });
}

// The running sum (and, kSquares, sum of squares) of a full window of `size` values over `count`
// values of a row in time order (now[k - size] is the value leaving at item k), as the steps take
// them with the window's cursor at `slot`: re-taken where the cursor wraps, one addition each in
// between, without a cursor per item. sums[k] and squares[k] are the sums after item k.
template <bool kSquares>
inline void slidingSums(const float* now, size_t count, size_t size, size_t slot, double& total, double& square,
                        double* sums, double* squares) {
  size_t k = 0;
  while (k < count) {
    if (slot == 0) {
      total = ringSumAfterWrap(now + k, size);
      sums[k] = total;
      if constexpr (kSquares) square = ringSumAfterWrap<true>(now + k, size), squares[k] = square;
      ++k;
      slot = size == 1 ? 0 : 1;
      continue;
    }
    const size_t stop = std::min(count, k + (size - slot));
    double t = total, q = square;
#pragma GCC unroll 4
    for (size_t i = k; i < stop; ++i) {
      const float c = now[i], leaving = now[int64_t(i) - int64_t(size)];
      t += double(c) - leaving;
      sums[i] = t;
      if constexpr (kSquares) q += double(c) * c - double(leaving) * leaving, squares[i] = q;
    }
    total = t, square = q;
    slot = (slot + (stop - k)) % size;
    k = stop;
  }
}

// The ring of n values with its cursor at `slot` (the oldest value) laid out oldest first into
// row[0 .. n).
inline void ringInTimeOrder(const float* ring, size_t n, size_t slot, float* row) {
  std::copy(ring + slot, ring + n, row);
  std::copy(ring, ring + slot, row + (n - slot));
}

// The ring of n values with its cursor at `slot` takes the `count` values of a run (the last n
// of them matter), each at the slot the steps would have put it in; answers the new cursor.
inline size_t ringTakes(float* ring, size_t n, size_t slot, const float* values, size_t count) {
  const size_t from = count > n ? count - n : 0;
  size_t j = (slot + from) % n;
  for (size_t k = from; k < count; ++k) {
    ring[j] = values[k];
    j = j + 1 == n ? 0 : j + 1;
  }
  return j;
}

// A value enters a full window of `size` values: the ring's oldest value (at `slot`) gives way
// to it and the running sum and sum of squares follow, re-taken from the ring as it wraps, which
// bounds their rounding however long the history.
inline void slideWindow(float c, float* ring, size_t size, size_t& slot, double& total, double& squares) {
  const size_t j = slot;
  slot = j + 1 == size ? 0 : j + 1;
  const float leaving = ring[j];
  ring[j] = c;
  if (j == 0) {
    total = ringSum(ring, size);
    squares = ringSum<true>(ring, size);
  } else {
    // Each sum's change in one addition: one addition per item on the chain.
    total += double(c) - leaving;
    squares += double(c) * c - double(leaving) * leaving;
  }
}

// The running sums of up to four windows over the same values, side by side: lane l adds each
// value and takes off the one leaving its window, exactly as each calculator's own step does.
// Every lane has stepped the same values from the first item on and its window is full, so its
// ring holds the last N values of the series, its cursor at the oldest.
//
// The values are laid out in time order (the longest ring's values, oldest first, then the
// run's), so the value leaving lane l at item k is simply the one N_l before it: no ring cursor
// per lane and value. Double sums go two lanes to a register. At the end each ring takes the
// values that entered it, as the steps would have left it.
template <size_t Lanes, class Value, class Total>
struct WindowSums {
  Total total[Lanes];
  Value* ring[Lanes];
  size_t slot[Lanes], size[Lanes];

  // The time-ordered rows a run's windows are read from: the longest period (up to this) and a run.
  static constexpr size_t kHistory = 512;

  void step(const Value* values, size_t count, Total (*sums)[YRKDataTravel::kRunLength]) {
    size_t widest;
    const size_t longest = longestLane(widest);
    if (longest > kHistory || count > YRKDataTravel::kRunLength) return stepByRing(values, count, sums);
    Total lin[kHistory + YRKDataTravel::kRunLength];
    const Total* now = layOut(values, count, widest, lin, [](Value v) { return Total(v); });
    const Total* leave[Lanes];
    for (size_t l = 0; l < Lanes; ++l) leave[l] = now - size[l];
#if defined(__SSE2__)
    if constexpr (std::is_same_v<Total, double>) {
      // Lanes two to a register, every register in one loop: the sums are chains of additions,
      // side by side they wait on one another's latency instead of one after another.
      constexpr size_t kPairs = Lanes / 2;
      __m128d t[kPairs > 0 ? kPairs : 1];
      for (size_t p = 0; p < kPairs; ++p) t[p] = _mm_setr_pd(total[2 * p], total[2 * p + 1]);
      double odd = Lanes % 2 ? total[Lanes - 1] : 0;
      for (size_t k = 0; k < count; ++k) {
        const __m128d v = _mm_set1_pd(now[k]);
#pragma GCC unroll 2
        for (size_t p = 0; p < kPairs; ++p) {
          const __m128d out = _mm_loadh_pd(_mm_load_sd(leave[2 * p] + k), leave[2 * p + 1] + k);
          t[p] = _mm_add_pd(t[p], _mm_sub_pd(v, out));
          _mm_store_sd(sums[2 * p] + k, t[p]);
          _mm_storeh_pd(sums[2 * p + 1] + k, t[p]);
        }
        if constexpr (Lanes % 2 == 1) {
          odd += now[k] - leave[Lanes - 1][k];
          sums[Lanes - 1][k] = odd;
        }
      }
      for (size_t p = 0; p < kPairs; ++p) _mm_store_sd(&total[2 * p], t[p]), _mm_storeh_pd(&total[2 * p + 1], t[p]);
      if constexpr (Lanes % 2 == 1) total[Lanes - 1] = odd;
    } else
#endif
    {
      Total t[Lanes];
      for (size_t l = 0; l < Lanes; ++l) t[l] = total[l];
      for (size_t k = 0; k < count; ++k) {
#pragma GCC unroll 4
        for (size_t l = 0; l < Lanes; ++l) {
          t[l] += now[k] - leave[l][k];
          sums[l][k] = t[l];
        }
      }
      for (size_t l = 0; l < Lanes; ++l) total[l] = t[l];
    }
    keepEntered(values, count);
  }

  // The averages float(sum x factors[lane]) of every lane at every item, written to outs[lane]
  // (what step and then scaleInto give), without a row of sums between the two: four items at a
  // time, each lane's four averages go to its row in one store. Answers false, having changed
  // nothing, where step would take the rings value by value.
  bool stepScaled(const Value* values, size_t count, const double* factors, float* const* outs)
    requires std::is_same_v<Value, float> && std::is_same_v<Total, double>
  {
#if defined(__SSE2__)
    size_t widest;
    if (longestLane(widest) > kHistory || count > YRKDataTravel::kRunLength) return false;
    double lin[kHistory + YRKDataTravel::kRunLength];
    const double* now = layOut(values, count, widest, lin, [](Value v) { return double(v); });
    const double* leave[Lanes];
    for (size_t l = 0; l < Lanes; ++l) leave[l] = now - size[l];
    constexpr size_t kPairs = Lanes / 2;
    __m128d t[kPairs > 0 ? kPairs : 1], factor[kPairs > 0 ? kPairs : 1];
    for (size_t p = 0; p < kPairs; ++p) {
      t[p] = _mm_setr_pd(total[2 * p], total[2 * p + 1]);
      factor[p] = _mm_setr_pd(factors[2 * p], factors[2 * p + 1]);
    }
    double odd = Lanes % 2 ? total[Lanes - 1] : 0;
    const auto oddStep = [&](size_t k) {
      if constexpr (Lanes % 2 == 1) {
        odd += now[k] - leave[Lanes - 1][k];
        outs[Lanes - 1][k] = float(odd * factors[Lanes - 1]);
      }
    };
    const auto next = [&](size_t p, size_t k) {
      t[p] = _mm_add_pd(t[p], _mm_sub_pd(_mm_set1_pd(now[k]), _mm_loadh_pd(_mm_load_sd(leave[2 * p] + k), leave[2 * p + 1] + k)));
      return _mm_cvtpd_ps(_mm_mul_pd(t[p], factor[p]));
    };
    size_t k = 0;
    for (; k + 4 <= count; k += 4) {
#pragma GCC unroll 2
      for (size_t p = 0; p < kPairs; ++p) {
        // Item i's averages of the two lanes are the low two values of a_i.
        const __m128 a0 = next(p, k), a1 = next(p, k + 1), a2 = next(p, k + 2), a3 = next(p, k + 3);
        const __m128 early = _mm_unpacklo_ps(a0, a1), late = _mm_unpacklo_ps(a2, a3);
        _mm_storeu_ps(outs[2 * p] + k, _mm_movelh_ps(early, late));
        _mm_storeu_ps(outs[2 * p + 1] + k, _mm_movehl_ps(late, early));
      }
      oddStep(k), oddStep(k + 1), oddStep(k + 2), oddStep(k + 3);
    }
    for (; k < count; ++k) {
      for (size_t p = 0; p < kPairs; ++p) {
        const __m128 a = next(p, k);
        _mm_store_ss(outs[2 * p] + k, a);
        _mm_store_ss(outs[2 * p + 1] + k, _mm_shuffle_ps(a, a, _MM_SHUFFLE(1, 1, 1, 1)));
      }
      oddStep(k);
    }
    for (size_t p = 0; p < kPairs; ++p) _mm_store_sd(&total[2 * p], t[p]), _mm_storeh_pd(&total[2 * p + 1], t[p]);
    if constexpr (Lanes % 2 == 1) total[Lanes - 1] = odd;
    keepEntered(values, count);
    return true;
#else
    (void)values, (void)count, (void)factors, (void)outs;
    return false;
#endif
  }

  // The truncated quotients sum / N of every lane at every item (the volume averages), written
  // to outs[lane], where every value of the windows and the run is at least 0 and below
  // 2^63 / the longest lane's N: each sum is then a 64-bit integer from 0 to 2^63, which the
  // lane's divisor divides exactly. The sums and quotients are integer operations, lane after
  // lane (an addition per item is all that one item waits for from the one before). Answers
  // false, having changed nothing, elsewhere (and for a divisor of 1).
  bool stepQuotients(const Value* values, size_t count, const YRKIntegerDivisor* divisors, Value* const* outs)
    requires std::is_same_v<Value, int64_t> && std::is_same_v<Total, int64_t>
  {
    size_t widest;
    const size_t longest = longestLane(widest);
    if (longest > kHistory || count > YRKDataTravel::kRunLength) return false;
    for (size_t l = 0; l < Lanes; ++l)
      if (!divisors[l].hasReciprocal()) return false;
    Value lin[kHistory + YRKDataTravel::kRunLength];
    // Every value is at most `bits` (their bits or-ed together), none below 0 when it is.
    uint64_t bits = 0;
    const Value* now = layOut(values, count, widest, lin, [&bits](Value v) {
      bits |= uint64_t(v);
      return v;
    });
    if (bits >= (uint64_t(1) << 63) / longest) return false;
    for (size_t l = 0; l < Lanes; ++l) {
      const Value* leave = now - size[l];
      const YRKIntegerDivisor divisor = divisors[l];
      Value* out = outs[l];
      uint64_t t = uint64_t(total[l]);
#pragma GCC unroll 4
      for (size_t k = 0; k < count; ++k) {
        t += uint64_t(now[k] - leave[k]);
        out[k] = Value(divisor.divideNonNegative(t));
      }
      total[l] = Total(t);
    }
    keepEntered(values, count);
    return true;
  }

 private:
  // The longest lane's length; `widest` is set to that lane.
  size_t longestLane(size_t& widest) const {
    widest = 0;
    for (size_t l = 1; l < Lanes; ++l)
      if (size[l] > size[widest]) widest = l;
    return size[widest];
  }
  // The widest lane's ring, oldest first, then the run's values laid out in time order in `lin`,
  // each value as `as` gives it; answers where value 0 of the run went (lin[longest - q] is the
  // value q items before it).
  template <class Row, class As>
  Row* layOut(const Value* values, size_t count, size_t widest, Row* lin, As as) const {
    const size_t longest = size[widest], oldest = slot[widest];
    const Value* r = ring[widest];
    for (size_t q = 0; q < longest - oldest; ++q) lin[q] = as(r[oldest + q]);
    for (size_t q = 0; q < oldest; ++q) lin[longest - oldest + q] = as(r[q]);
    for (size_t k = 0; k < count; ++k) lin[longest + k] = as(values[k]);
    return lin + longest;
  }
  // Each ring takes the values that entered it: value k at slot (cursor + k) mod N.
  void keepEntered(const Value* values, size_t count) {
    for (size_t m = 0; m < Lanes; ++m) {
      const size_t n = size[m];
      const size_t from = count > n ? count - n : 0;
      size_t j = (slot[m] + from) % n;
      for (size_t k = from; k < count; ++k) {
        ring[m][j] = values[k];
        j = j + 1 == n ? 0 : j + 1;
      }
      slot[m] = j;
    }
  }

  // The plain form: each lane's ring stepped value by value.
  void stepByRing(const Value* values, size_t count, Total (*sums)[YRKDataTravel::kRunLength]) {
    Total t[Lanes];
    Value* r[Lanes];
    size_t s[Lanes], z[Lanes];
    for (size_t l = 0; l < Lanes; ++l) t[l] = total[l], r[l] = ring[l], s[l] = slot[l], z[l] = size[l];
    for (size_t k = 0; k < count; ++k) {
      const Value v = values[k];
#pragma GCC unroll 4
      for (size_t l = 0; l < Lanes; ++l) {
        const size_t j = s[l];
        s[l] = j + 1 == z[l] ? 0 : j + 1;
        t[l] += Total(v) - Total(r[l][j]);
        r[l][j] = v;
        sums[l][k] = t[l];
      }
    }
    for (size_t l = 0; l < Lanes; ++l) total[l] = t[l], slot[l] = s[l];
  }
};

// Hands the calculators whose window is full (`isFull`) to full(lanes, calculators, outs) in
// groups of up to four (lanes an std::integral_constant), the others to alone(calculator, out).
template <class Calculator, class Out, class IsFull, class Alone, class Full>
void inGroupsOfFour(std::span<Calculator* const> calculators, Out* const* outs, IsFull isFull, Alone alone,
                    Full full) {
  Calculator* group[4];
  Out* groupOuts[4];
  size_t n = 0;
  const auto flush = [&] {
    switch (n) {
      case 1: full(std::integral_constant<size_t, 1>(), group, groupOuts); break;
      case 2: full(std::integral_constant<size_t, 2>(), group, groupOuts); break;
      case 3: full(std::integral_constant<size_t, 3>(), group, groupOuts); break;
      case 4: full(std::integral_constant<size_t, 4>(), group, groupOuts); break;
      default: break;
    }
    n = 0;
  };
  for (size_t l = 0; l < calculators.size(); ++l) {
    if (!isFull(*calculators[l])) {
      alone(*calculators[l], outs[l]);
      continue;
    }
    group[n] = calculators[l], groupOuts[n] = outs[l];
    if (++n == 4) flush();
  }
  flush();
}

// The plan entry of one average (`second` null) or of two side by side, over the bar's field
// kInput (the close or the volume), writing the columns given: the pair's steps are the
// average's stepPair and stepPairFull, one average's its step and stepFull.
template <class Average, auto kInput, class Value>
void addAverageStep(YRKAppendPlan& plan, Average* first, Average* second, Value* firstColumn,
                    std::type_identity_t<Value>* secondColumn) {
  YRKAppendPlan::Entry e;
  e.first = first, e.outs[0] = firstColumn;
  if (second) {
    e.second = second, e.outs[1] = secondColumn;
    e.step = [](const YRKAppendPlan::Entry& e, const YRKAppendBar& bar) {
      Average::stepPair(*static_cast<Average*>(e.first), *static_cast<Average*>(e.second), bar.*kInput, bar.index,
                        *e.out<Value>(0, bar.row), *e.out<Value>(1, bar.row));
    };
    e.settledStep = [](const YRKAppendPlan::Entry& e, const YRKAppendBar& bar) {
      Average::stepPairFull(*static_cast<Average*>(e.first), *static_cast<Average*>(e.second), bar.*kInput,
                            *e.out<Value>(0, bar.row), *e.out<Value>(1, bar.row));
    };
    e.settledFrom = std::max(first->fullFrom(), second->fullFrom());
  } else {
    e.step = [](const YRKAppendPlan::Entry& e, const YRKAppendBar& bar) {
      *e.out<Value>(0, bar.row) = static_cast<Average*>(e.first)->step(bar.*kInput, bar.index);
    };
    e.settledStep = [](const YRKAppendPlan::Entry& e, const YRKAppendBar& bar) {
      *e.out<Value>(0, bar.row) = static_cast<Average*>(e.first)->stepFull(bar.*kInput);
    };
    e.settledFrom = first->fullFrom();
  }
  plan.add(e);
}

}  // namespace ma_calculator_detail

YRKMACalculator::YRKMACalculator(int MADay) : MADay_(MADay), inverseDay_(ma_calculator_detail::inverseOf(MADay)) { ma_calculator_detail::reserveRing(closes_, MADay); }

void YRKMACalculator::reset() {
  total_ = 0;
  closes_.clear();
  slot_.reset();
}

float YRKMACalculator::stepFilling(float c, int64_t index) {
  if (MADay_ < 1) return YRKDrawingItemModel::kNoValue;
  total_ += c;
  closes_.push_back(c);
  return index == MADay_ - 1 ? float(total_ * inverseDay_) : YRKDrawingItemModel::kNoValue;
}

[[gnu::flatten]] void YRKMACalculator::travelerWithRun(const YRKTravelRun& run) {
  float* out = run.MAOut(MADay_, columnHint_);
  for (size_t k = 0; k < run.count; ++k) out[k] = step(run.close[k], run.index(k));
}

// Calculators whose window is full from the first close on, up to four at a time.
template <size_t Lanes>
void YRKMACalculator::stepFullWindows(YRKMACalculator* const* calculators, const float* close, size_t count,
                                      float* const* outs) {
  ma_calculator_detail::WindowSums<Lanes, float, double> sums;
  for (size_t l = 0; l < Lanes; ++l) {
    YRKMACalculator& c = *calculators[l];
    sums.total[l] = c.total_, sums.ring[l] = c.closes_.data(), sums.slot[l] = c.slot_.next();
    sums.size[l] = size_t(c.MADay_);
  }
  double factors[Lanes];
  for (size_t l = 0; l < Lanes; ++l) factors[l] = calculators[l]->inverseDay_;
  const bool scaled = sums.stepScaled(close, count, factors, outs);
  double totals[Lanes][YRKDataTravel::kRunLength];
  if (!scaled) sums.step(close, count, totals);
  for (size_t l = 0; l < Lanes; ++l) {
    YRKMACalculator& c = *calculators[l];
    c.total_ = sums.total[l];
    c.slot_.setNext(sums.slot[l]);
    if (!scaled) ma_calculator_detail::scaleInto(totals[l], count, c.inverseDay_, outs[l]);
  }
}

void YRKMACalculator::stepTogether(std::span<YRKMACalculator* const> calculators, const float* close, int64_t first,
                                   size_t count, float* const* outs) {
  if (count < YRKDataTravel::kShortRun) {
    for (size_t l = 0; l < calculators.size(); ++l)
      for (size_t k = 0; k < count; ++k) outs[l][k] = calculators[l]->step(close[k], first + int64_t(k));
    return;
  }
  ma_calculator_detail::inGroupsOfFour(
      calculators, outs,
      [&](const YRKMACalculator& c) {
        return c.MADay_ >= 1 && first >= c.MADay_ && count <= YRKDataTravel::kRunLength;
      },
      [&](YRKMACalculator& c, float* out) {
        for (size_t k = 0; k < count; ++k) out[k] = c.step(close[k], first + int64_t(k));
      },
      [&](auto lanes, YRKMACalculator* const* group, float* const* groupOuts) {
        stepFullWindows<decltype(lanes)::value>(group, close, count, groupOuts);
      });
}

void YRKMACalculator::travelTogether(std::span<const std::unique_ptr<YRKMACalculator>> calculators,
                                     const YRKTravelRun& run) {
  for (size_t from = 0; from < calculators.size(); from += 4) {
    YRKMACalculator* some[4];
    float* outs[4];
    const size_t n = std::min<size_t>(4, calculators.size() - from);
    for (size_t l = 0; l < n; ++l) some[l] = calculators[from + l].get(), outs[l] = run.MAOut(some[l]->MADay_, some[l]->columnHint_);
    stepTogether(std::span<YRKMACalculator* const>(some, n), run.close, run.index(0), run.count, outs);
  }
}

void YRKMACalculator::addAppendStep(YRKAppendPlan& plan, YRKMACalculator* second) {
  // Two side by side in one register.
  float* const column = plan.columns().MAColumn(MADay_, columnHint_);
  ma_calculator_detail::addAverageStep<YRKMACalculator, &YRKAppendBar::close>(
      plan, this, second, column, second ? plan.columns().MAColumn(second->MADay_, second->columnHint_) : nullptr);
}

void YRKMACalculator::appendStepsInto(YRKAppendPlan& plan) { addAppendStep(plan, nullptr); }

void YRKMACalculator::appendStepsInto(std::span<const std::unique_ptr<YRKMACalculator>> calculators,
                                      YRKAppendPlan& plan) {
  for (size_t l = 0; l < calculators.size(); l += 2)
    calculators[l]->addAppendStep(plan, l + 1 < calculators.size() ? calculators[l + 1].get() : nullptr);
}

YRKIntegerDivisor::YRKIntegerDivisor(int64_t n) : n_(n < 1 ? 1 : n) {
  if (n_ == 1) return;
  const uint64_t d = uint64_t(n_);
  const int p = 63 - __builtin_clzll(d);
  if ((d & (d - 1)) == 0) {
    multiplier_ = uint64_t(1) << (64 - p);
    return;
  }
  // floor(2^(64 + p) / d) + 1.
  multiplier_ = uint64_t((static_cast<unsigned __int128>(1) << (64 + p)) / d) + 1;
  shift_ = p;
}

YRKVolumeMACalculator::YRKVolumeMACalculator(int cycle) : cycle_(cycle), divisor_(cycle >= 1 ? cycle : 1) {
  ma_calculator_detail::reserveRing(lastValues_, cycle);
}

void YRKVolumeMACalculator::reset() {
  total_ = 0;
  lastValues_.clear();
  slot_.reset();
}

int64_t YRKVolumeMACalculator::stepFilling(int64_t v, int64_t index) {
  if (cycle_ < 1) return YRKDrawingItemModel::kNoVolumeValue;
  total_ += v;
  lastValues_.push_back(v);
  return index == cycle_ - 1 ? total_ / cycle_ : YRKDrawingItemModel::kNoVolumeValue;
}

void YRKVolumeMACalculator::travelerWithLastData(const YRKDrawingItemModel*, YRKDrawingItemModel& currentData,
                                                 int64_t index) {
  currentData.setVolumeMA(step(currentData.volume(), index), cycle_);
}

[[gnu::flatten]] void YRKVolumeMACalculator::travelerWithRun(const YRKTravelRun& run) {
  int64_t* out = run.volumeMAOut(cycle_, columnHint_);
  for (size_t k = 0; k < run.count; ++k) out[k] = step(run.volume[k], run.index(k));
}

template <size_t Lanes>
void YRKVolumeMACalculator::stepFullWindows(YRKVolumeMACalculator* const* calculators, const int64_t* volume,
                                            size_t count, int64_t* const* outs) {
  ma_calculator_detail::WindowSums<Lanes, int64_t, int64_t> sums;
  for (size_t l = 0; l < Lanes; ++l) {
    YRKVolumeMACalculator& c = *calculators[l];
    sums.total[l] = c.total_, sums.ring[l] = c.lastValues_.data(), sums.slot[l] = c.slot_.next();
    sums.size[l] = size_t(c.cycle_);
  }
  YRKIntegerDivisor divisors[Lanes];
  for (size_t l = 0; l < Lanes; ++l) divisors[l] = calculators[l]->divisor_;
  const bool divided = sums.stepQuotients(volume, count, divisors, outs);
  int64_t totals[Lanes][YRKDataTravel::kRunLength];
  if (!divided) sums.step(volume, count, totals);
  for (size_t l = 0; l < Lanes; ++l) {
    YRKVolumeMACalculator& c = *calculators[l];
    c.total_ = sums.total[l];
    c.slot_.setNext(sums.slot[l]);
    if (!divided)
      for (size_t k = 0; k < count; ++k) outs[l][k] = divisors[l].divide(totals[l][k]);
  }
}

void YRKVolumeMACalculator::travelTogether(std::span<const std::unique_ptr<YRKVolumeMACalculator>> calculators,
                                           const YRKTravelRun& run) {
  for (size_t from = 0; from < calculators.size(); from += 4) {
    YRKVolumeMACalculator* some[4];
    int64_t* outs[4];
    const size_t n = std::min<size_t>(4, calculators.size() - from);
    for (size_t l = 0; l < n; ++l) some[l] = calculators[from + l].get(), outs[l] = run.volumeMAOut(some[l]->cycle_, some[l]->columnHint_);
    const int64_t first = run.index(0);
    const size_t count = run.count;
    if (count < YRKDataTravel::kShortRun) {
      for (size_t l = 0; l < n; ++l)
        for (size_t k = 0; k < count; ++k) outs[l][k] = some[l]->step(run.volume[k], first + int64_t(k));
      continue;
    }
    ma_calculator_detail::inGroupsOfFour(
        std::span<YRKVolumeMACalculator* const>(some, n), outs,
        [&](const YRKVolumeMACalculator& c) {
          return c.cycle_ >= 1 && first >= c.cycle_ && count <= YRKDataTravel::kRunLength;
        },
        [&](YRKVolumeMACalculator& c, int64_t* out) {
          for (size_t k = 0; k < count; ++k) out[k] = c.step(run.volume[k], first + int64_t(k));
        },
        [&](auto lanes, YRKVolumeMACalculator* const* group, int64_t* const* groupOuts) {
          stepFullWindows<decltype(lanes)::value>(group, run.volume, count, groupOuts);
        });
  }
}

void YRKVolumeMACalculator::addAppendStep(YRKAppendPlan& plan, YRKVolumeMACalculator* second) {
  int64_t* const column = plan.columns().volumeMAColumn(cycle_, columnHint_);
  ma_calculator_detail::addAverageStep<YRKVolumeMACalculator, &YRKAppendBar::volume>(
      plan, this, second, column,
      second ? plan.columns().volumeMAColumn(second->cycle_, second->columnHint_) : nullptr);
}

void YRKVolumeMACalculator::appendStepsInto(std::span<const std::unique_ptr<YRKVolumeMACalculator>> calculators,
                                            YRKAppendPlan& plan) {
  // Two averages an entry (the divisions are scalar).
  for (size_t l = 0; l < calculators.size(); l += 2)
    calculators[l]->addAppendStep(plan, l + 1 < calculators.size() ? calculators[l + 1].get() : nullptr);
}

YRKBOLLCalculator::YRKBOLLCalculator(int BOLLDay, int width)
    : BOLLDay_(BOLLDay), width_(width), inverseDay_(ma_calculator_detail::inverseOf(BOLLDay)) {
  ma_calculator_detail::reserveRing(closes_, BOLLDay);
}

void YRKBOLLCalculator::reset() {
  total_ = 0;
  squares_ = 0;
  closes_.clear();
  slot_.reset();
}

[[gnu::always_inline]] inline YRKBOLLCalculator::Bands YRKBOLLCalculator::step(float c, int64_t index) {
  constexpr float kNo = YRKDrawingItemModel::kNoValue;
  if (BOLLDay_ < 1) return {kNo, kNo, kNo};
  if (index < BOLLDay_) {
    total_ += c;
    squares_ += double(c) * c;
    closes_.push_back(c);
    return {kNo, kNo, kNo};
  }
  slide(c);
  return bandsOf(total_, squares_);
}

[[gnu::always_inline]] inline void YRKBOLLCalculator::slide(float c) {
  size_t slot = slot_.next();
  ma_calculator_detail::slideWindow(c, closes_.data(), closes_.size(), slot, total_, squares_);
  slot_.setNext(slot);
}

[[gnu::always_inline]] inline YRKBOLLCalculator::Bands YRKBOLLCalculator::bandsOf(double total, double squares) const {
  const double n = BOLLDay_;
  const float mid = float(total * inverseDay_);
  const double s = std::max(0.0, squares - 2 * double(mid) * total + n * double(mid) * mid);
  const float sd = float(std::sqrt(s * inverseDay_));
  return {mid + float(width_) * sd, mid, mid - float(width_) * sd};
}

void YRKBOLLCalculator::travelerWithLastData(const YRKDrawingItemModel*, YRKDrawingItemModel& currentData,
                                             int64_t index) {
  const Bands b = step(currentData.close(), index);
  currentData.setUPP(b.upp);
  currentData.setMID(b.mid);
  currentData.setLOW(b.low);
  CMLOG(CMLogLevelDebug, "UPP:%.2f  MID:%.2f  LOW:%.2f \n", b.upp, b.mid, b.low);
}

#if defined(YRK_WIDE_VECTORS)
namespace ma_calculator_detail {
// The bands of the run loop of YRKBOLLCalculator four items at a time while four are left, each
// lane as the 128-bit loop computes it; answers how many it took.
[[gnu::target("avx")]] size_t bandsOfWide(const double* totals, const double* squares, size_t count, double days,
                                          double inverseDay, float bandWidth, float* upp, float* mid, float* low) {
  const __m256d n = _mm256_set1_pd(days), two = _mm256_set1_pd(2), zero = _mm256_setzero_pd();
  const __m256d inverse = _mm256_set1_pd(inverseDay);
  const __m128 width = _mm_set1_ps(bandWidth);
  size_t m = 0;
  for (; m + 4 <= count; m += 4) {
    const __m256d total = _mm256_loadu_pd(totals + m);
    const __m128 middle = _mm256_cvtpd_ps(_mm256_mul_pd(total, inverse));
    const __m256d middleD = _mm256_cvtps_pd(middle);
    const __m256d spread =
        _mm256_add_pd(_mm256_sub_pd(_mm256_loadu_pd(squares + m), _mm256_mul_pd(_mm256_mul_pd(two, middleD), total)),
                      _mm256_mul_pd(_mm256_mul_pd(n, middleD), middleD));
    const __m128 sd = _mm256_cvtpd_ps(_mm256_sqrt_pd(_mm256_mul_pd(_mm256_max_pd(spread, zero), inverse)));
    const __m128 band = _mm_mul_ps(width, sd);
    _mm_storeu_ps(mid + m, middle);
    _mm_storeu_ps(upp + m, _mm_add_ps(middle, band));
    _mm_storeu_ps(low + m, _mm_sub_ps(middle, band));
  }
  return m;
}
}  // namespace ma_calculator_detail
#endif

void YRKBOLLCalculator::appendStepsInto(YRKAppendPlan& plan) {
  if (ma_calculator_detail::tracing()) return plan.addRunOf(*this);
  YRKAppendPlan::Entry e;
  e.step = [](const YRKAppendPlan::Entry& e, const YRKAppendBar& bar) {
    const Bands b = static_cast<YRKBOLLCalculator*>(e.first)->step(bar.close, bar.index);
    *e.out<float>(0, bar.row) = b.upp, *e.out<float>(1, bar.row) = b.mid, *e.out<float>(2, bar.row) = b.low;
  };
  if (BOLLDay_ >= 1) {
    // The window full.
    e.settledStep = [](const YRKAppendPlan::Entry& e, const YRKAppendBar& bar) {
      YRKBOLLCalculator& c = *static_cast<YRKBOLLCalculator*>(e.first);
      c.slide(bar.close);
      const Bands b = c.bandsOf(c.total_, c.squares_);
      *e.out<float>(0, bar.row) = b.upp, *e.out<float>(1, bar.row) = b.mid, *e.out<float>(2, bar.row) = b.low;
    };
    e.settledFrom = BOLLDay_;
  }
  e.first = this;
  plan.add(e, {YRKIndicatorField::UPP, YRKIndicatorField::MID, YRKIndicatorField::LOW});
}

[[gnu::flatten]] void YRKBOLLCalculator::travelerWithRun(const YRKTravelRun& run) {
  if (ma_calculator_detail::tracing()) return run.stepEach(*this);
  float* upp = run.out(YRKIndicatorField::UPP);
  float* mid = run.out(YRKIndicatorField::MID);
  float* low = run.out(YRKIndicatorField::LOW);
  size_t k = 0;
#if defined(__SSE2__)
  if (BOLLDay_ >= 1 && run.index(0) >= BOLLDay_ && run.count >= YRKDataTravel::kShortRun &&
      run.count <= YRKDataTravel::kRunLength) {
    // The two running sums first (the only chain), then the bands from them two items at a
    // time, each lane as step() computes them.
    double totals[YRKDataTravel::kRunLength], squares[YRKDataTravel::kRunLength];
    // The sums and the cursor in locals (see the MACD run).
    double total = total_, square = squares_;
    size_t slot = slot_.next();
    float* const ring = closes_.data();
    const size_t size = closes_.size();
    if (size <= YRKDataTravel::kRunLength) {
      // The window's values, oldest first, then the run's: the value leaving an item is the one
      // `size` before it.
      float row[2 * YRKDataTravel::kRunLength];
      ma_calculator_detail::ringInTimeOrder(ring, size, slot, row);
      float* const now = row + size;
      std::copy_n(run.close, run.count, now);
      ma_calculator_detail::slidingSums<true>(now, run.count, size, slot, total, square, totals, squares);
      slot = ma_calculator_detail::ringTakes(ring, size, slot, now, run.count);
    } else {
      for (; k < run.count; ++k) {
        ma_calculator_detail::slideWindow(run.close[k], ring, size, slot, total, square);
        totals[k] = total, squares[k] = square;
      }
    }
    total_ = total, squares_ = square;
    slot_.setNext(slot);
    const __m128d n = _mm_set1_pd(double(BOLLDay_)), two = _mm_set1_pd(2), zero = _mm_setzero_pd();
    const __m128d inverse = _mm_set1_pd(inverseDay_);
    const __m128 width = _mm_set1_ps(float(width_));
    size_t m = 0;
#if defined(YRK_WIDE_VECTORS)
    if (YRKWideVectors::enabled())
      m = ma_calculator_detail::bandsOfWide(totals, squares, run.count, double(BOLLDay_), inverseDay_, float(width_),
                                            upp, mid, low);
#endif
    for (; m + 2 <= run.count; m += 2) {
      const __m128d total = _mm_loadu_pd(totals + m);
      const __m128 middle = _mm_cvtpd_ps(_mm_mul_pd(total, inverse));
      const __m128d middleD = _mm_cvtps_pd(middle);
      const __m128d spread = _mm_add_pd(_mm_sub_pd(_mm_loadu_pd(squares + m), _mm_mul_pd(_mm_mul_pd(two, middleD), total)),
                                        _mm_mul_pd(_mm_mul_pd(n, middleD), middleD));
      const __m128 sd = _mm_cvtpd_ps(_mm_sqrt_pd(_mm_mul_pd(_mm_max_pd(spread, zero), inverse)));
      const __m128 band = _mm_mul_ps(width, sd);
      storeFloatPair(mid + m, middle);
      storeFloatPair(upp + m, _mm_add_ps(middle, band));
      storeFloatPair(low + m, _mm_sub_ps(middle, band));
    }
    for (; m < run.count; ++m) {
      const Bands b = bandsOf(totals[m], squares[m]);
      upp[m] = b.upp, mid[m] = b.mid, low[m] = b.low;
    }
    return;
  }
#endif
  for (; k < run.count; ++k) {
    const Bands b = step(run.close[k], run.index(k));
    upp[k] = b.upp, mid[k] = b.mid, low[k] = b.low;
  }
}

YRKDMACalculator::YRKDMACalculator(int shortDay, int longDay, int mDay)
    : shortDay_(shortDay), longDay_(longDay), mDay_(mDay), shortMACal_(shortDay), longMACal_(longDay),
      inverseMDay_(ma_calculator_detail::inverseOf(mDay)) {
  ma_calculator_detail::reserveRing(DDDs_, mDay);
}

void YRKDMACalculator::reset() {
  shortMACal_.reset();
  longMACal_.reset();
  DDDs_.clear();
  DDDTotal_ = 0;
  DDDCount_ = 0;
  slot_.reset();
}

[[gnu::always_inline]] inline YRKDMACalculator::Values YRKDMACalculator::step(float c, int64_t index) {
  float a, b;
  YRKMACalculator::stepPair(shortMACal_, longMACal_, c, index, a, b);
  return next(a, b, index);
}

[[gnu::always_inline]] inline YRKDMACalculator::Values YRKDMACalculator::next(float a, float b, int64_t index) {
  constexpr float kNo = YRKDrawingItemModel::kNoValue;
  if (mDay_ < 1) return {kNo, kNo};
  // A DDD needs both averages: a short period longer than the long one, or a period below 1,
  // leaves items without them, whose difference would be a plainly wrong number.
  const bool hasDDD = index >= longDay_ && a != kNo && b != kNo;
  const float ddd = hasDDD ? a - b : 0;
  DDDCount_ = hasDDD ? DDDCount_ + 1 : 0;
  if (index < mDay_) {
    DDDs_.push_back(ddd);
    DDDTotal_ += ddd;
  } else {
    const size_t j = slot_.take(size_t(mDay_));
    DDDTotal_ += double(ddd) - DDDs_[j];
    DDDs_[j] = ddd;
    if (j == 0) DDDTotal_ = ma_calculator_detail::ringSum(DDDs_.data(), DDDs_.size());
  }
  const bool hasAMA = index >= int64_t(longDay_) + mDay_ && DDDCount_ >= mDay_;
  return {hasDDD ? ddd : kNo, hasAMA ? float(DDDTotal_ * inverseMDay_) : kNo};
}

void YRKDMACalculator::travelerWithLastData(const YRKDrawingItemModel*, YRKDrawingItemModel& currentData,
                                            int64_t index) {
  float a, b;
  YRKMACalculator::stepPair(shortMACal_, longMACal_, currentData.close(), index, a, b);
  const Values v = next(a, b, index);
  currentData.setDDD(v.ddd);
  currentData.setAMA(v.ama);
  CMLOG(CMLogLevelDebug, "fMas:%.2f fMal:%.2f AMA:%.2f  DDD:%.2f \n", a, b, v.ama, v.ddd);
}

[[gnu::always_inline]] inline void YRKDMACalculator::stepAppended(const YRKAppendPlan::Entry& e,
                                                                  const YRKAppendBar& bar) {
  const Values v = step(bar.close, bar.index);
  *e.out<float>(0, bar.row) = v.ddd, *e.out<float>(1, bar.row) = v.ama;
}

[[gnu::always_inline]] inline void YRKDMACalculator::stepAppendedSettled(const YRKAppendPlan::Entry& e,
                                                                         const YRKAppendBar& bar) {
  // next() with both averages' windows full and the DDD ring full.
  constexpr float kNo = YRKDrawingItemModel::kNoValue;
  const int64_t index = bar.index;
  float a, b;
  YRKMACalculator::stepPairFull(shortMACal_, longMACal_, bar.close, a, b);
  const bool hasDDD = index >= longDay_ && a != kNo && b != kNo;
  const float ddd = hasDDD ? a - b : 0;
  DDDCount_ = hasDDD ? DDDCount_ + 1 : 0;
  const size_t j = slot_.take(size_t(mDay_));
  DDDTotal_ += double(ddd) - DDDs_[j];
  DDDs_[j] = ddd;
  if (j == 0) DDDTotal_ = ma_calculator_detail::ringSum(DDDs_.data(), DDDs_.size());
  const bool hasAMA = index >= int64_t(longDay_) + mDay_ && DDDCount_ >= mDay_;
  *e.out<float>(0, bar.row) = hasDDD ? ddd : kNo;
  *e.out<float>(1, bar.row) = hasAMA ? float(DDDTotal_ * inverseMDay_) : kNo;
}

void YRKDMACalculator::appendStepsInto(YRKAppendPlan& plan) {
  if (ma_calculator_detail::tracing()) return plan.addRunOf(*this);
  YRKAppendPlan::Entry e;
  if (mDay_ >= 1)
    e = YRKAppendPlan::entryOf<YRKDMACalculator, &YRKDMACalculator::stepAppended,
                               &YRKDMACalculator::stepAppendedSettled>(
        this, std::max({shortMACal_.fullFrom(), longMACal_.fullFrom(), int64_t(mDay_)}));
  else
    e = YRKAppendPlan::entryOf<YRKDMACalculator, &YRKDMACalculator::stepAppended>(this);
  plan.add(e, {YRKIndicatorField::DDD, YRKIndicatorField::AMA});
}

[[gnu::flatten]] void YRKDMACalculator::travelerWithRun(const YRKTravelRun& run) {
  if (ma_calculator_detail::tracing()) return run.stepEach(*this);
  constexpr float kNo = YRKDrawingItemModel::kNoValue;
  float* ddd = run.out(YRKIndicatorField::DDD);
  float* ama = run.out(YRKIndicatorField::AMA);
  if (run.count < YRKDataTravel::kShortRun) {
    for (size_t k = 0; k < run.count; ++k) {
      const Values v = step(run.close[k], run.index(k));
      ddd[k] = v.ddd, ama[k] = v.ama;
    }
    return;
  }
  constexpr size_t kPart = YRKDataTravel::kRunLength;
  float shortMA[kPart], longMA[kPart];
  YRKMACalculator* const both[2] = {&shortMACal_, &longMACal_};
  float* const outs[2] = {shortMA, longMA};
  for (size_t from = 0; from < run.count; from += kPart) {
    const size_t n = std::min(kPart, run.count - from);
    // Both averages side by side first, then the differences and their average.
    YRKMACalculator::stepTogether(both, run.close + from, run.index(from), n, outs);
    const int64_t first = run.index(from);
    bool settled = mDay_ >= 1 && first >= longDay_ && first >= int64_t(longDay_) + mDay_ && DDDCount_ >= mDay_;
    if (settled) settled = !ma_calculator_detail::anyEqual(shortMA, n, kNo) && !ma_calculator_detail::anyEqual(longMA, n, kNo);
    if (settled && size_t(mDay_) <= kPart && n >= YRKDataTravel::kShortRun) {
      // Every item of the run has both values: next() without its tests, the DDDs first, then
      // the sum, the value leaving read from a row in time order (the ring's DDDs, then the
      // run's) and the cursor in a local.
      const size_t size = size_t(mDay_);
      float row[2 * kPart];
      const size_t start = slot_.next();
      ma_calculator_detail::ringInTimeOrder(DDDs_.data(), size, start, row);
      float* const now = row + size;
      for (size_t k = 0; k < n; ++k) now[k] = shortMA[k] - longMA[k];
      double total = DDDTotal_, unused = 0;
      double totals[kPart];
      ma_calculator_detail::slidingSums<false>(now, n, size, start, total, unused, totals, nullptr);
      ma_calculator_detail::scaleInto(totals, n, inverseMDay_, ama + from);
      std::copy_n(now, n, ddd + from);
      slot_.setNext(ma_calculator_detail::ringTakes(DDDs_.data(), size, start, now, n));
      DDDTotal_ = total;
      DDDCount_ += int64_t(n);
      continue;
    }
    if (settled) {
      // As above, the DDDs kept in the ring as they come.
      const size_t size = size_t(mDay_);
      float* const ring = DDDs_.data();
      size_t j = slot_.next();
      double total = DDDTotal_;
      for (size_t k = 0; k < n; ++k) {
        const float d = shortMA[k] - longMA[k];
        total += double(d) - ring[j];
        ring[j] = d;
        if (j == 0) total = ma_calculator_detail::ringSum(ring, size);
        j = j + 1 == size ? 0 : j + 1;
        ddd[from + k] = d, ama[from + k] = float(total * inverseMDay_);
      }
      slot_.setNext(j);
      DDDTotal_ = total;
      DDDCount_ += int64_t(n);
      continue;
    }
    for (size_t k = 0; k < n; ++k) {
      const Values v = next(shortMA[k], longMA[k], run.index(from + k));
      ddd[from + k] = v.ddd, ama[from + k] = v.ama;
    }
  }
}

}  // namespace yrk
