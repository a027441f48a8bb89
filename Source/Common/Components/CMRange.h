#pragma once
// CMRange: a run of rows (first row and count), with the overlap rules of the platform's ranges:
// two ranges overlap when they share at least one row; an empty range overlaps nothing.
// A length of kOpenLength marks a list that goes on (a paged request of unknown size); ends are
// computed saturating, so an open range never wraps around.

#include <algorithm>
#include <cstdint>
#include <limits>

namespace yrk {

struct CMRange {
  static constexpr uint64_t kOpenLength = uint64_t(std::numeric_limits<int64_t>::max());

  uint64_t location = 0;
  uint64_t length = 0;

  // One past the last row.
  constexpr uint64_t end() const {
    return length > std::numeric_limits<uint64_t>::max() - location ? std::numeric_limits<uint64_t>::max()
                                                                     : location + length;
  }
  constexpr bool contains(uint64_t row) const { return row >= location && row < end(); }
  constexpr CMRange intersection(const CMRange& o) const {
    const uint64_t from = std::max(location, o.location);
    const uint64_t to = std::min(end(), o.end());
    return to > from ? CMRange{from, to - from} : CMRange{0, 0};
  }
  constexpr bool overlaps(const CMRange& o) const { return intersection(o).length > 0; }
  constexpr bool operator==(const CMRange&) const = default;
};

}  // namespace yrk
