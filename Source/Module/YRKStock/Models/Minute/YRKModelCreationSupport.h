#pragma once
// Shared by the creation routines' sources: a null reply read as an empty one, and the price of
// a reply integer.

#include "YRKDrawingItemModel+Creation.h"

#include "MRDPackageData2939.h"

namespace yrk::model_creation_detail {

// The reply itself, or an empty one (every field 0) for null.
template <class T>
const T& orEmpty(const T* reply) {
  static const T empty;
  return reply ? *reply : empty;
}

// The clamped decimal of a static reply (null: 0).
inline int decimalOf(const MRDPackageData2939* staticData) {
  return YRKPriceScale::precision(staticData ? staticData->decimal() : 0);
}

inline float scaled(int64_t price, float scale) { return static_cast<float>(price) * scale; }

}  // namespace yrk::model_creation_detail
