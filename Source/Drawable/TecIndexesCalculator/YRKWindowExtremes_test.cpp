// Two windows pushed the same runs together: the shorter one's extremes come from the spans
// doubled for the longer one, and both must equal a plain scan of their last values, from an
// empty history on, in runs of any length, with each window's one-value answers after the runs.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

#include "YRKWindowExtremes.h"

namespace yrk {
namespace YRKWindowExtremes_test_detail {

struct Scan {
  float high, low;
};

// The extremes of the last `window` values up to item i.
Scan scanOf(const std::vector<float>& highs, const std::vector<float>& lows, size_t i, size_t window) {
  const size_t from = i + 1 > window ? i + 1 - window : 0;
  return {*std::max_element(highs.begin() + int64_t(from), highs.begin() + int64_t(i) + 1),
          *std::min_element(lows.begin() + int64_t(from), lows.begin() + int64_t(i) + 1)};
}

TEST(YRKWindowExtremesTest, ShorterWindowTakenAlongEqualsPlainScans) {
  struct Pair {
    int64_t shorter, longer;
  };
  // Equal windows, one value, powers of two and not, the longest scanned, and a longer window
  // kept in queues (each then pushed on its own).
  const Pair pairs[] = {{14, 28}, {1, 1}, {1, 2}, {9, 9}, {3, 32}, {16, 17}, {31, 32}, {14, 40}, {5, 100}};
  // Runs short and long, so the history before a run is sometimes shorter than either window.
  const size_t runs[] = {1, 2, 5, 13, 512, 3, 40, 1, 300};
  std::mt19937 random(5);
  std::uniform_real_distribution<float> price(10, 20);
  std::vector<float> highs, lows;
  for (size_t run : runs)
    for (size_t k = 0; k < run; ++k) {
      // Repeated values among them, so ties must be answered as a scan answers them.
      const float low = std::round(price(random) * 4) / 4;
      lows.push_back(low), highs.push_back(low + std::round(price(random)) / 8);
    }
  for (const Pair& p : pairs) {
    SCOPED_TRACE(testing::Message() << p.shorter << " and " << p.longer);
    YRKWindowExtremes shorter(p.shorter), longer(p.longer);
    size_t at = 0;
    for (size_t run : runs) {
      std::vector<float> longHigh(run), longLow(run), shortHigh(run), shortLow(run);
      longer.pushRunWithShorter(shorter, int64_t(at), highs.data() + at, lows.data() + at, run, longHigh.data(),
                                longLow.data(), shortHigh.data(), shortLow.data());
      for (size_t k = 0; k < run; ++k) {
        const Scan l = scanOf(highs, lows, at + k, size_t(p.longer)), s = scanOf(highs, lows, at + k, size_t(p.shorter));
        ASSERT_EQ(longHigh[k], l.high) << "item " << at + k;
        ASSERT_EQ(longLow[k], l.low) << "item " << at + k;
        ASSERT_EQ(shortHigh[k], s.high) << "item " << at + k;
        ASSERT_EQ(shortLow[k], s.low) << "item " << at + k;
      }
      at += run;
      const Scan l = scanOf(highs, lows, at - 1, size_t(p.longer)), s = scanOf(highs, lows, at - 1, size_t(p.shorter));
      EXPECT_EQ(longer.highest(), l.high);
      EXPECT_EQ(longer.lowest(), l.low);
      EXPECT_EQ(shorter.highest(), s.high);
      EXPECT_EQ(shorter.lowest(), s.low);
    }
    // A single push after the runs goes on from the state the runs left.
    shorter.push(int64_t(at), 1000, -1000);
    EXPECT_EQ(shorter.highest(), 1000);
    EXPECT_EQ(shorter.lowest(), -1000);
  }
}

}  // namespace YRKWindowExtremes_test_detail
}  // namespace yrk
