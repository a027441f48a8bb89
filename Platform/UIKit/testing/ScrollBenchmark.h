#pragma once
// Benchmark support: a table scrolled a screen's eighth per frame, back to the top past its end,
// each frame laid out and painted at `scale`, for as long as the benchmark's state runs; sets the
// counter "fps" (frames a second of real time). `State` is the benchmark library's state, kept a
// parameter so that this header needs no benchmark include.

#include <algorithm>
#include <chrono>
#include <cstddef>

#include "UIKit/Render.h"
#include "UIKit/ScrollView.h"
#include "UIKit/Window.h"

namespace ui::test {

template <class State, class KeepResult>
void scrollFrames(State& state, Window& window, ScrollView& table, double scale, KeepResult keep) {
  const double step = window.bounds().height() / 8;
  const double bottom = std::max(0.0, table.contentSize().height - table.bounds().height());
  double y = 0;
  size_t frames = 0;
  const auto start = std::chrono::steady_clock::now();
  for (auto _ : state) {
    y += step;
    if (y > bottom) y = 0;
    table.setContentOffset({0, y});
    window.layoutIfNeeded();
    keep(renderToImage(window, scale));
    ++frames;
  }
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  state.counters["fps"] = seconds > 0 ? double(frames) / seconds : 0;
}

}  // namespace ui::test
