#pragma once
// The largest and smallest of the last N values pushed. A short window (the usual periods) keeps
// its values in a row: a single push scans them four at a time, and a run of pushes takes the
// extremes of every window of the run together by doubling spans (the extreme of each span of 2,
// then 4, 8, ... values, and each window as two overlapping spans), a few branch-free vector
// instructions per value whatever N, where a queue's pops branch unpredictably. A long one keeps
// two monotonic queues: each push costs O(1) amortised instead of a scan. Either way the answers
// are the very values pushed (no arithmetic), so they equal a plain scan's. A long window's
// storage grows with the values seen, up to N each, so an absurd period costs memory only as far
// as the history goes.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <vector>

#if defined(__SSE__)
#include <xmmintrin.h>
#endif

#include "YRKWideVectors.h"

namespace yrk {

// The slot of a full ring that the next value replaces: the oldest one. Steps come one index at a
// time, so a wrapping cursor stands in for index mod N (a division per value in a hot loop).
class YRKRingCursor {
 public:
  void reset() { next_ = 0; }
  // The slot take() answers next (for loops that keep the cursor in a register).
  size_t next() const { return next_; }
  void setNext(size_t next) { next_ = next; }
  size_t take(size_t size) {
    const size_t slot = next_;
    next_ = slot + 1 == size ? 0 : slot + 1;
    return slot;
  }

 private:
  size_t next_ = 0;
};

class YRKWindowExtremes {
 public:
  // Windows up to this length are scanned.
  static constexpr int64_t kScannedWindow = 32;
  // Runs shorter than this are pushed value by value (a run's rows cost more than a few pushes).
  static constexpr size_t kShortRun = 8;

  explicit YRKWindowExtremes(int64_t window = 1)
      : window_(window < 1 ? 1 : window), scanned_(window_ <= kScannedWindow),
        recentHighs_(scanned_ ? size_t(window_) : 1), recentLows_(scanned_ ? size_t(window_) : 1) {}

  void reset() {
    highs_.clear();
    lows_.clear();
    recentHighs_.clear();
    recentLows_.clear();
  }
  // Pushes the value of position `index` (positions rise by one per push).
  void push(int64_t index, float high, float low) {
    if (scanned_) {
      recentHighs_.push(high);
      recentLows_.push(low);
      return;
    }
    highs_.push(index, high, window_, [](float kept, float v) { return kept <= v; });
    lows_.push(index, low, window_, [](float kept, float v) { return kept >= v; });
  }
  // push(), then highest() and lowest() (the step of an appended bar).
  [[gnu::always_inline]] void pushAndTake(int64_t index, float high, float low, float& highest, float& lowest) {
    if (scanned_) [[likely]] {
      // The extremes first, then the push (see takeStaying).
      const size_t held = recentHighs_.size(), stay = staying();
      takeStaying(recentHighs_.data() + held, recentLows_.data() + held, stay, high, low, highest, lowest);
      recentHighs_.push(high);
      recentLows_.push(low);
      return;
    }
    push(index, high, low);
    highest = highs_.front();
    lowest = lows_.front();
  }
  // pushAndTake() on this window and on `shorter`, a window no longer than this one that has been
  // pushed the very same values: the shorter one's values that stay are the newest of this one's,
  // so this one's row is scanned once for both.
  [[gnu::always_inline]] void pushAndTakeWithShorter(YRKWindowExtremes& shorter, int64_t index, float high, float low,
                                                     float& highest, float& lowest, float& shorterHighest,
                                                     float& shorterLowest) {
    const size_t held = recentHighs_.size();
    if (!scanned_ || !shorter.scanned_ || shorter.window_ > window_ ||
        shorter.recentHighs_.size() != std::min(held, size_t(shorter.window_))) [[unlikely]] {
      pushAndTake(index, high, low, highest, lowest);
      shorter.pushAndTake(index, high, low, shorterHighest, shorterLowest);
      return;
    }
    const size_t stay = staying(), shorterStay = shorter.staying();
    takeStayingWithShorter(recentHighs_.data() + held, recentLows_.data() + held, stay, shorterStay, high, low,
                           highest, lowest, shorterHighest, shorterLowest);
    recentHighs_.push(high), recentLows_.push(low);
    shorter.recentHighs_.push(high), shorter.recentLows_.push(low);
  }
  // Whether the window's values are kept in a row (a short window): pushAndTakeFullWithShorter
  // takes only such windows.
  bool scanned() const { return scanned_; }
  // pushAndTake() where the window is scanned and full (it has been pushed at least its length of
  // values).
  [[gnu::always_inline]] void pushAndTakeFull(float high, float low, float& highest, float& lowest) {
    const size_t w = size_t(window_);
    takeStaying(recentHighs_.fullData() + w, recentLows_.fullData() + w, w - 1, high, low, highest, lowest);
    recentHighs_.pushFull(high), recentLows_.pushFull(low);
  }
  // pushAndTakeWithShorter() where both windows are scanned and full (each has been pushed at
  // least its length of values), as a bar appended to a long enough history finds them.
  [[gnu::always_inline]] void pushAndTakeFullWithShorter(YRKWindowExtremes& shorter, float high, float low,
                                                         float& highest, float& lowest, float& shorterHighest,
                                                         float& shorterLowest) {
    const size_t w = size_t(window_);
    takeStayingWithShorter(recentHighs_.fullData() + w, recentLows_.fullData() + w, w - 1,
                           size_t(shorter.window_) - 1, high, low, highest, lowest, shorterHighest, shorterLowest);
    recentHighs_.pushFull(high), recentLows_.pushFull(low);
    shorter.recentHighs_.pushFull(high), shorter.recentLows_.pushFull(low);
  }
  float highest() const {
    return scanned_ ? largest(recentHighs_.data(), recentHighs_.size()) : highs_.front();
  }
  float lowest() const { return scanned_ ? smallest(recentLows_.data(), recentLows_.size()) : lows_.front(); }

  // Pushes `count` values from position `index` on and writes the extremes after each push.
  void pushRun(int64_t index, const float* highs, const float* lows, size_t count, float* highest, float* lowest) {
    if (!scanned_ || count < kShortRun) {
      for (size_t k = 0; k < count; ++k) {
        push(index + int64_t(k), highs[k], lows[k]);
        highest[k] = this->highest();
        lowest[k] = this->lowest();
      }
      return;
    }
    const size_t length = layRun(highs, lows, count);
    slide<true>(highWork_.data(), length, size_t(window_), highest, count);
    slide<false>(lowWork_.data(), length, size_t(window_), lowest, count);
  }

  // pushRun on this window and on `shorter`, a window no longer than this one that has been
  // pushed the very same values (its values are the last ones of this one's). Scanned, the
  // spans doubled for this window's extremes give the shorter one's on the way, so both cost
  // about what this one alone does.
  void pushRunWithShorter(YRKWindowExtremes& shorter, int64_t index, const float* highs, const float* lows,
                          size_t count, float* highest, float* lowest, float* shorterHighest, float* shorterLowest) {
    if (!scanned_ || !shorter.scanned_ || shorter.window_ > window_ || count < kShortRun) {
      pushRun(index, highs, lows, count, highest, lowest);
      shorter.pushRun(index, highs, lows, count, shorterHighest, shorterLowest);
      return;
    }
    const size_t w = size_t(window_), shorterW = size_t(shorter.window_);
    const size_t realBefore = std::min(recentHighs_.size(), w - 1);
    const size_t length = layRun(highs, lows, count);
    const size_t last = std::min(shorterW, realBefore + count);
    shorter.recentHighs_.assign(highWork_.data() + length - last, last);
    shorter.recentLows_.assign(lowWork_.data() + length - last, last);
    slideTwo<true>(highWork_.data(), length, w, highest, shorterW, shorterHighest, count);
    slideTwo<false>(lowWork_.data(), length, w, lowest, shorterW, shorterLowest, count);
  }

 private:
  // The extremes of the `stay` values before `highs` / `lows` (the end of a row, newest last) and
  // of the new high and low. The values that stay are read before the push stores the new one
  // into their row (a wide load over a value just stored waits for the store to reach the cache);
  // the new value joins them in a register.
  [[gnu::always_inline]] static void takeStaying(const float* highs, const float* lows, size_t stay, float high,
                                                 float low, float& highest, float& lowest) {
    highest = high, lowest = low;
    if (stay > 0) {
      highest = std::max(largest(highs - stay, stay), high);
      lowest = std::min(smallest(lows - stay, stay), low);
    }
  }
  // The same for a window and a shorter one over the same row: the shorter one's `shorterStay`
  // values are the newest of the `stay`.
  [[gnu::always_inline]] static void takeStayingWithShorter(const float* highs, const float* lows, size_t stay,
                                                            size_t shorterStay, float high, float low, float& highest,
                                                            float& lowest, float& shorterHighest,
                                                            float& shorterLowest) {
#if defined(__SSE__)
    if (shorterStay >= 4 && stay >= shorterStay + 4) [[likely]] {
      // Both spans four values or more: the highs and lows of a span in one loop, the shorter
      // window's extremes and this one's reduced side by side.
      __m128 tailHigh, tailLow, restHigh, restLow;
      extremesOf(highs - shorterStay, lows - shorterStay, shorterStay, tailHigh, tailLow);
      extremesOf(highs - stay, lows - stay, stay - shorterStay, restHigh, restLow);
      float tailMax, allMax, tailMin, allMin;
      reducePair<true>(tailHigh, _mm_max_ps(tailHigh, restHigh), tailMax, allMax);
      reducePair<false>(tailLow, _mm_min_ps(tailLow, restLow), tailMin, allMin);
      shorterHighest = std::max(tailMax, high), shorterLowest = std::min(tailMin, low);
      highest = std::max(allMax, high), lowest = std::min(allMin, low);
      return;
    }
#endif
    takeStaying(highs, lows, shorterStay, high, low, shorterHighest, shorterLowest);
    highest = shorterHighest, lowest = shorterLowest;
    if (stay > shorterStay) {
      highest = std::max(largest(highs - stay, stay - shorterStay), highest);
      lowest = std::min(smallest(lows - stay, stay - shorterStay), lowest);
    }
  }

  // How many of a scanned window's values stay in it when one more is pushed.
  size_t staying() const {
    const size_t held = recentHighs_.size();
    return held < size_t(window_) ? held : held - 1;
  }

  // Lays out the rows a scanned window's run is taken from and keeps the run's last values;
  // answers the rows' length.
  size_t layRun(const float* highs, const float* lows, size_t count) {
    const size_t w = size_t(window_);
    // Each window of the run over a row of the values before it (the window's length less one,
    // the missing ones of a short history standing in as values no extreme can take) and the run.
    const size_t held = recentHighs_.size();
    const size_t before = w - 1;
    const size_t kept = std::min(held, before);
    const size_t length = before + count;
    if (highWork_.size() < length) highWork_.resize(length), lowWork_.resize(length);
    std::fill_n(highWork_.data(), before - kept, -std::numeric_limits<float>::infinity());
    std::fill_n(lowWork_.data(), before - kept, std::numeric_limits<float>::infinity());
    std::copy_n(recentHighs_.data() + held - kept, kept, highWork_.data() + before - kept);
    std::copy_n(recentLows_.data() + held - kept, kept, lowWork_.data() + before - kept);
    std::copy_n(highs, count, highWork_.data() + before);
    std::copy_n(lows, count, lowWork_.data() + before);
    // The last (up to) N values pushed, from the rows before they are overwritten: the real
    // values there (kept + count) are at least as many as the window keeps.
    const size_t last = std::min(w, kept + count);
    recentHighs_.assign(highWork_.data() + length - last, last);
    recentLows_.assign(lowWork_.data() + length - last, last);
    return length;
  }

  // out[k] = the larger (kLargest) or smaller of a[k] and b[k], as _mm_max_ps / _mm_min_ps answer.
  template <bool kLargest>
  static void pick(const float* a, const float* b, float* out, size_t n) {
    size_t k = 0;
#if defined(YRK_WIDE_VECTORS)
    if (YRKWideVectors::enabled()) k = pickWide<kLargest>(a, b, out, n);
#endif
#if defined(__SSE__)
    for (; k + 4 <= n; k += 4) {
      const __m128 x = _mm_loadu_ps(a + k), y = _mm_loadu_ps(b + k);
      _mm_storeu_ps(out + k, kLargest ? _mm_max_ps(x, y) : _mm_min_ps(x, y));
    }
#endif
    for (; k < n; ++k) out[k] = kLargest ? (a[k] > b[k] ? a[k] : b[k]) : (a[k] < b[k] ? a[k] : b[k]);
  }
#if defined(YRK_WIDE_VECTORS)
  // pick() eight at a time while eight are left; answers how many it took. Out may be `a` (each
  // value is read before it is overwritten).
  template <bool kLargest>
  [[gnu::target("avx")]] static size_t pickWide(const float* a, const float* b, float* out, size_t n) {
    size_t k = 0;
    for (; k + 8 <= n; k += 8) {
      const __m256 x = _mm256_loadu_ps(a + k), y = _mm256_loadu_ps(b + k);
      _mm256_storeu_ps(out + k, kLargest ? _mm256_max_ps(x, y) : _mm256_min_ps(x, y));
    }
    return k;
  }
#endif
  // out[k] = the extreme of v[k .. k + w - 1] for k < count (length = count + w - 1); v is
  // overwritten. In place, v[k] becomes the extreme of the span of s values from k for s = 2, 4,
  // ... up to the largest power of two s <= w (each value read before it is overwritten); a
  // window is then the span from its first value and the span that ends at its last.
  template <bool kLargest>
  static void slide(float* v, size_t length, size_t w, float* out, size_t count) {
    size_t s = 1, valid = length;
    for (; 2 * s <= w; s *= 2) {
      valid -= s;
      pick<kLargest>(v, v + s, v, valid);
    }
    pick<kLargest>(v, v + (w - s), out, count);
  }

  // slide() for a window of w values and, on the way, for the shorter one of `shorterW` values
  // ending at the same item: its windows start w - shorterW values later.
  template <bool kLargest>
  static void slideTwo(float* v, size_t length, size_t w, float* out, size_t shorterW, float* shorterOut,
                       size_t count) {
    const size_t shift = w - shorterW;
    size_t s = 1, valid = length;
    bool shorterDone = false;
    for (;; s *= 2) {
      if (!shorterDone && 2 * s > shorterW) {
        pick<kLargest>(v + shift, v + shift + (shorterW - s), shorterOut, count);
        shorterDone = true;
      }
      if (2 * s > w) break;
      valid -= s;
      pick<kLargest>(v, v + s, v, valid);
    }
    pick<kLargest>(v, v + (w - s), out, count);
  }

#if defined(__SSE__)
  // The lane-wise largest of n >= 4 highs and smallest of the n lows beside them, four a load
  // (the last load overlapping the one before).
  [[gnu::always_inline]] static void extremesOf(const float* highs, const float* lows, size_t n, __m128& high,
                                                __m128& low) {
    high = _mm_loadu_ps(highs + n - 4), low = _mm_loadu_ps(lows + n - 4);
    for (size_t k = 0; k + 4 < n; k += 4)
      high = _mm_max_ps(high, _mm_loadu_ps(highs + k)), low = _mm_min_ps(low, _mm_loadu_ps(lows + k));
  }
  // The largest (kLargest) or smallest lane of a and of b.
  template <bool kLargest>
  [[gnu::always_inline]] static void reducePair(__m128 a, __m128 b, float& ofA, float& ofB) {
    const auto pick = [](__m128 x, __m128 y) { return kLargest ? _mm_max_ps(x, y) : _mm_min_ps(x, y); };
    // a0 a1 b0 b1 against a2 a3 b2 b3, then lane 0 against 1 and 2 against 3.
    const __m128 m = pick(_mm_movelh_ps(a, b), _mm_movehl_ps(b, a));
    const __m128 r = pick(m, _mm_shuffle_ps(m, m, _MM_SHUFFLE(2, 3, 0, 1)));
    ofA = _mm_cvtss_f32(r), ofB = _mm_cvtss_f32(_mm_movehl_ps(r, r));
  }
#endif

  // The largest / smallest of n >= 1 values.
  [[gnu::always_inline]] static float largest(const float* v, size_t n) {
#if defined(__SSE__)
    if (n >= 4) {
      __m128 m = _mm_loadu_ps(v + n - 4);
      for (size_t k = 0; k + 4 < n; k += 4) m = _mm_max_ps(m, _mm_loadu_ps(v + k));
      m = _mm_max_ps(m, _mm_movehl_ps(m, m));
      m = _mm_max_ss(m, _mm_shuffle_ps(m, m, 1));
      return _mm_cvtss_f32(m);
    }
#endif
    float r = v[0];
    for (size_t k = 1; k < n; ++k) r = std::max(r, v[k]);
    return r;
  }
  [[gnu::always_inline]] static float smallest(const float* v, size_t n) {
#if defined(__SSE__)
    if (n >= 4) {
      __m128 m = _mm_loadu_ps(v + n - 4);
      for (size_t k = 0; k + 4 < n; k += 4) m = _mm_min_ps(m, _mm_loadu_ps(v + k));
      m = _mm_min_ps(m, _mm_movehl_ps(m, m));
      m = _mm_min_ss(m, _mm_shuffle_ps(m, m, 1));
      return _mm_cvtss_f32(m);
    }
#endif
    float r = v[0];
    for (size_t k = 1; k < n; ++k) r = std::min(r, v[k]);
    return r;
  }

 private:
  // A double-ended queue over a ring that grows by doubling.
  class Queue {
   public:
    void clear() { head_ = size_ = 0; }
    float front() const { return entries_[head_].value; }
    template <class Dominated>
    void push(int64_t index, float value, int64_t window, Dominated dominated) {
      while (size_ > 0 && dominated(at(size_ - 1).value, value)) --size_;
      while (size_ > 0 && entries_[head_].index <= index - window) {
        head_ = (head_ + 1) & (entries_.size() - 1);
        --size_;
      }
      if (size_ == entries_.size()) grow();
      at(size_) = {index, value};
      ++size_;
    }

   private:
    struct Entry {
      int64_t index;
      float value;
    };
    // The ring's size is a power of two.
    Entry& at(size_t k) { return entries_[(head_ + k) & (entries_.size() - 1)]; }
    void grow() {
      std::vector<Entry> bigger(entries_.empty() ? 16 : entries_.size() * 2);
      for (size_t k = 0; k < size_; ++k) bigger[k] = at(k);
      entries_.swap(bigger);
      head_ = 0;
    }
    std::vector<Entry> entries_;
    size_t head_ = 0;
    size_t size_ = 0;
  };

  // The last (up to) N values of a scanned window, readable oldest first as one row: value i
  // is kept at slot i mod N and again at slot N + i mod N, so the last N are always N
  // consecutive slots and a push is two stores, not a shift of the row.
  class Recent {
   public:
    explicit Recent(size_t window) : window_(window) {}
    void clear() { held_ = next_ = 0; }
    size_t size() const { return held_; }
    // Filling, the values are slots 0 .. held - 1; full, the N from the next one to take.
    const float* data() const { return slots_ + (held_ < window_ ? 0 : next_); }
    // data() of a full row.
    const float* fullData() const { return slots_ + next_; }
    // push() into a full row.
    void pushFull(float v) {
      slots_[next_] = v;
      slots_[next_ + window_] = v;
      next_ = next_ + 1 == window_ ? 0 : next_ + 1;
    }
    void push(float v) {
      slots_[next_] = v;
      slots_[next_ + window_] = v;
      next_ = next_ + 1 == window_ ? 0 : next_ + 1;
      if (held_ < window_) ++held_;
    }
    // The row of `n` values (oldest first, n <= N) in place of the values kept.
    void assign(const float* v, size_t n) {
      std::copy_n(v, n, slots_);
      std::copy_n(v, n, slots_ + window_);
      held_ = n;
      next_ = n == window_ ? 0 : n;
    }

   private:
    size_t window_;
    size_t held_ = 0, next_ = 0;
    float slots_[2 * kScannedWindow];
  };

  int64_t window_;
  bool scanned_;
  Queue highs_;
  Queue lows_;
  // A scanned window's values.
  Recent recentHighs_, recentLows_;
  // The rows a run's windows are taken from (kept to spare an allocation per run).
  std::vector<float> highWork_, lowWork_;
};

}  // namespace yrk
