// One K-line frame's primitives (candles, volume bars, a curve, with or without the gradient under
// it) painted from a list of 1,000 to 100,000 items into a 750 x 400 point context at scale 2.
// The data source lays out and answers the visible index range only, so the cost per frame must
// not grow with the list.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

#include "Graphics/Context.h"
#include "YRKDataProviderContext.h"
#include "YRKDrawingItemModel.h"
#include "YRKDrawingPrimitives.h"

namespace yrk {
namespace {

// Lays out the visible items at paint time, as the chart's data strategies do.
class VisibleItemsSource : public YRKDrawingDataSource {
 public:
  VisibleItemsSource(size_t count, bool gradient, YRKDataProviderContext& context) : context_(context) {
    items_ = YRKDrawingItemModel::makeItems(count);
    for (size_t i = 0; i < count; ++i) {
      // Counted from the newest item, so that every list shows the same last screenful.
      const size_t age = count - i;
      const float base = 10 + 3 * std::sin(float(age) * 0.01f);
      auto& item = *items_[i];
      item.setOpen(base);
      item.setClose(base + ((age % 3) ? 0.2f : -0.2f));
      item.setHigh(base + 0.4f);
      item.setLow(base - 0.4f);
      item.setVolume(int64_t(1000 + age % 500));
    }
    curve_ = std::make_shared<YRKCurveItem>();
    curve_->setColor(gfx::Color::blue());
    curve_->setEnableGradient(gradient);
    curve_->setColors({gfx::Color::blue(), gfx::Color::clear()});
  }

  YRKDrawingDatas datasForDrawing(YRKDrawing& drawing, const gfx::Rect& rect) override {
    const int64_t from = context_.fromIndex(), to = context_.toIndex();
    float max = -1e30f, min = 1e30f;
    for (int64_t i = from; i <= to; ++i) {
      max = std::max(max, items_[size_t(i)]->high());
      min = std::min(min, items_[size_t(i)]->low());
    }
    views_.clear();
    if (drawing.drawingTag() == 3) {
      if (curve_->resetWithFromIndex(from, to))
        for (int64_t i = curve_->start(); i <= to; ++i)
          curve_->appendPoint({context_.centerLocationForIndex(uint64_t(i)),
                               context_.locationYForValue(items_[size_t(i)]->close(), max, min, rect.y(), rect.maxY())});
      views_.push_back(curve_.get());
      return views_;
    }
    for (int64_t i = from; i <= to; ++i) {
      YRKDrawingItemModel& item = *items_[size_t(i)];
      const double x = context_.locationForIndex(uint64_t(i)), w = context_.itemWidth();
      const auto y = [&](float v) { return context_.locationYForValue(v, max, min, rect.y(), rect.maxY()); };
      const double top = y(std::max(item.open(), item.close())), bottom = y(std::min(item.open(), item.close()));
      item.setSolidRect({x, top, w, std::max(1.0, bottom - top)});
      item.setHighLine({{x + w / 2, y(item.high())}, {x + w / 2, top}});
      item.setLowLine({{x + w / 2, bottom}, {x + w / 2, y(item.low())}});
      item.setIsFill(item.close() < item.open());
      item.setStickColor(item.isFill() ? gfx::Color::green() : gfx::Color::red());
      item.setBarRect({x, rect.maxY() - 40, w, 40});
      item.setBarFillColor(item.stickColor());
      views_.push_back(&item);
    }
    return views_;
  }

 private:
  YRKDataProviderContext& context_;
  std::vector<YRKDrawingItemModelPtr> items_;
  std::shared_ptr<YRKCurveItem> curve_;
  std::vector<YRKDrawingItem*> views_;
};

void BM_KLineFramePrimitives(benchmark::State& state) {
  const auto count = size_t(state.range(0));
  YRKDataProviderContext context;
  auto source = std::make_shared<VisibleItemsSource>(count, state.range(1) != 0, context);
  YRKContainer pane({0, 0, 750, 400});
  auto candles = std::make_shared<YRKKLineDrawing>(gfx::Rect{0, 0, 750, 320});
  candles->setDrawingTag(2);
  auto bars = std::make_shared<YRKBarDrawing>(gfx::Rect{0, 330, 750, 70});
  bars->setDrawingTag(2);
  auto curve = std::make_shared<YRKCurveDrawing>(gfx::Rect{0, 0, 750, 320});
  curve->setDrawingTag(3);
  for (const auto& d : {std::static_pointer_cast<YRKDrawing>(candles), std::static_pointer_cast<YRKDrawing>(bars),
                        std::static_pointer_cast<YRKDrawing>(curve)}) {
    d->setDrawingDataSource(source);
    pane.addDrawing(d);
  }
  // The newest screenful, as a K-line chart opens.
  const double contentX = context.sizeWithDataCount(count) - 750;
  context.calculateFromAndToIndexWithRect({contentX, 0, 750, 400}, int64_t(count));
  gfx::Context ctx(gfx::Size{750, 400}, 2);
  ctx.translate(-contentX, 0);
  for (auto _ : state) {
    pane.drawRectWithContext({contentX, 0, 750, 400}, ctx);
    ctx.flush();
  }
  state.counters["visible"] = double(context.toIndex() - context.fromIndex() + 1);
}
// Second argument: the curve shades the area under it (the time-share look) or not.
BENCHMARK(BM_KLineFramePrimitives)
    ->ArgsProduct({{1000, 10000, 100000}, {0, 1}})
    ->ArgNames({"items", "gradient"})
    ->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace yrk
