#pragma once
// The 256-bit forms of the run loops. The library is built for the baseline x86-64 instruction
// set (128-bit SSE2); where the processor has AVX, the loops whose lanes are independent (window
// extremes, the divisions after a window's sums) take eight floats or four doubles at a time in
// functions built for AVX alone. Every lane computes the very operations of the 128-bit form
// (no fused multiply-add, the same conversions and comparisons), so the values are identical.

#include <atomic>

#if defined(__x86_64__) && defined(__GNUC__) && !defined(__clang__)
// The 256-bit forms are built (functions with the AVX target, their intrinsics) by g++; the
// clang of the sanitizer builds fails on AVX-target functions built without optimisation.
#define YRK_WIDE_VECTORS 1
#include <immintrin.h>
#endif

namespace yrk {

class YRKWideVectors {
 public:
  // Whether the 256-bit forms are taken: the processor has AVX and they are not turned off.
  static bool enabled() { return flag().load(std::memory_order_relaxed); }

  // Turns the 256-bit forms off for its lifetime (the tests compare the two forms).
  class ScopedNarrow {
   public:
    ScopedNarrow() : before_(flag().exchange(false)) {}
    ~ScopedNarrow() { flag().store(before_); }
    ScopedNarrow(const ScopedNarrow&) = delete;
    ScopedNarrow& operator=(const ScopedNarrow&) = delete;

   private:
    bool before_;
  };

 private:
  static std::atomic<bool>& flag();
};

}  // namespace yrk
