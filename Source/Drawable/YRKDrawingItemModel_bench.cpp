// One indicator-style pass over 100,000 chart items allocated together: read the close, keep a
// running state, write one indicator field and one moving average per item. Shows what the item
// record costs a calculator per bar (items/s is bars per second).
#include <benchmark/benchmark.h>

#include <cmath>

#include "YRKDrawingItemModel.h"

namespace yrk {
namespace {

void BM_ItemModelIndicatorPass(benchmark::State& state) {
  const auto count = size_t(state.range(0));
  auto items = YRKDrawingItemModel::makeItems(count);
  for (size_t i = 0; i < count; ++i) items[i]->setClose(10 + std::sin(float(i) * 0.01f));
  for (auto _ : state) {
    float ema12 = items[0]->close(), ema26 = ema12;
    for (const auto& ptr : items) {
      YRKDrawingItemModel& item = *ptr;
      const float close = item.close();
      ema12 = ema12 * (11.0f / 13) + close * (2.0f / 13);
      ema26 = ema26 * (25.0f / 27) + close * (2.0f / 27);
      item.setDIF(ema12 - ema26);
      item.setMA(ema12, 12);
    }
    benchmark::DoNotOptimize(items.back()->DIF());
  }
  state.SetItemsProcessed(int64_t(state.iterations()) * int64_t(count));
}
BENCHMARK(BM_ItemModelIndicatorPass)->Arg(100000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace yrk
