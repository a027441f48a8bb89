#pragma once
// A seeded synthetic K-line history for the indicator tests and benchmarks: a random walk of
// prices with consistent highs and lows, volumes, increasing dates (even numbers, so ex-rights
// events can sit between two bars), and an exactly flat stretch where window divisors fall to
// zero. The generator is our own, so the same seed gives the same bars with any library.

#include <algorithm>
#include <cstdint>
#include <vector>

#include "YRKDrawingItemModel.h"

namespace yrk::test {

struct YRKSeriesBar {
  float open, high, low, close;
  int64_t volume;
  int32_t date;
};

inline std::vector<YRKSeriesBar> makeIndicatorSeries(size_t count, uint64_t seed) {
  uint64_t state = seed * 6364136223846793005ull + 1442695040888963407ull;
  const auto next = [&] {  // uniform in [0, 1)
    state = state * 6364136223846793005ull + 1442695040888963407ull;
    return double(state >> 11) * (1.0 / 9007199254740992.0);
  };
  std::vector<YRKSeriesBar> bars;
  bars.reserve(count);
  double price = 100;
  for (size_t i = 0; i < count; ++i) {
    YRKSeriesBar b{};
    b.date = int32_t(20000000 + 2 * i);
    const bool flat = i % 500 >= 200 && i % 500 < 240;
    if (flat) {
      const float p = float(int(price * 100)) / 100;
      b.open = b.high = b.low = b.close = p;
      b.volume = 1000;
    } else {
      const double open = price;
      price = std::max(5.0, price * (1 + (next() - 0.5) * 0.06));
      b.open = float(open);
      b.close = float(price);
      b.high = std::max(b.open, b.close) * float(1 + next() * 0.02);
      b.low = std::min(b.open, b.close) * float(1 - next() * 0.02);
      b.volume = int64_t(1000 + next() * 1e6);
    }
    bars.push_back(b);
  }
  return bars;
}

// `count` bars ending with the `tail` bars of makeIndicatorSeries(tail, seed) whatever the count
// (an older history of another seed before them, dates renumbered): benchmarks that compare
// history lengths then show the same bars on screen.
inline std::vector<YRKSeriesBar> makeIndicatorSeriesEndingWith(size_t count, size_t tail, uint64_t seed) {
  tail = std::min(tail, count);
  auto bars = makeIndicatorSeries(count - tail, seed + 1);
  const auto last = makeIndicatorSeries(tail, seed);
  bars.insert(bars.end(), last.begin(), last.end());
  for (size_t i = 0; i < bars.size(); ++i) bars[i].date = int32_t(20000000 + 2 * i);
  return bars;
}

inline std::vector<YRKDrawingItemModelPtr> makeIndicatorItems(const std::vector<YRKSeriesBar>& bars) {
  auto items = YRKDrawingItemModel::makeItems(bars.size());
  for (size_t i = 0; i < bars.size(); ++i) {
    auto& item = *items[i];
    item.setOpen(bars[i].open);
    item.setHigh(bars[i].high);
    item.setLow(bars[i].low);
    item.setClose(bars[i].close);
    item.setVolume(bars[i].volume);
    item.setDate(bars[i].date);
  }
  return items;
}

}  // namespace yrk::test
