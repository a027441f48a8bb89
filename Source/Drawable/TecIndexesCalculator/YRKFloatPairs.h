#pragma once
// Two single-precision values at a time in the low half of an SSE register: the loads and stores
// of a pair at any alignment (the calculators' columns start at any row), for the loops that
// take two double-precision divisions at once and narrow them back to floats.

#if defined(__SSE2__)
#include <emmintrin.h>

namespace yrk {

inline __m128 loadFloatPair(const float* p) {
  return _mm_castsi128_ps(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(p)));
}

inline void storeFloatPair(float* p, __m128 v) { _mm_storel_epi64(reinterpret_cast<__m128i*>(p), _mm_castps_si128(v)); }

}  // namespace yrk
#endif
