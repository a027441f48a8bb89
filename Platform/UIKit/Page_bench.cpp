// Laying out and rendering the demo quote page (navigation bar and a 50-row table) on a
// 375x667 screen at 2x: one frame per iteration, shown as frames per second.
#include <benchmark/benchmark.h>

#include <memory>

#include "Foundation/RunLoop.h"
#include "Graphics/Context.h"
#include "UIKit/DemoPage.h"
#include "UIKit/NavigationController.h"
#include "UIKit/Render.h"
#include "UIKit/Screen.h"
#include "UIKit/Window.h"

namespace {

struct DemoScreen {
  DemoScreen() {
    ui::Screen::setMetrics({375, 667}, 2);
    window = std::make_shared<ui::Window>();
    window->makeKeyAndVisible();
    nav = ui::demo::makeDemo(50);
    ui::setRootViewController(*window, nav);
    fnd::RunLoop::main().runUntilIdle(5);
    list = std::dynamic_pointer_cast<ui::demo::QuoteListPage>(nav->viewControllers().front());
  }
  ~DemoScreen() {
    ui::setRootViewController(*window, nullptr);
    fnd::RunLoop::main().runUntilIdle(5);
    ui::WindowRegistry::shared().reset();
  }
  std::shared_ptr<ui::Window> window;
  std::shared_ptr<ui::NavigationController> nav;
  std::shared_ptr<ui::demo::QuoteListPage> list;
};

void fps(benchmark::State& state) {
  state.counters["fps"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}

// Scrolling: each frame moves the table by a row and a half (cells are reused and filled
// again, the rows laid out) and draws the whole window.
void BM_DemoPageScrollFrame(benchmark::State& state) {
  DemoScreen s;
  gfx::Context ctx({375, 667}, 2);
  const double maxOffset = 50 * 56 - s.list->tableView()->bounds().height();
  double y = 0;
  for (auto _ : state) {
    y += 84;
    if (y > maxOffset) y = 0;
    s.list->tableView()->setContentOffset({0, y});
    ui::renderView(*s.window, ctx);
  }
  fps(state);
}
BENCHMARK(BM_DemoPageScrollFrame)->Unit(benchmark::kMillisecond);

// New data: each frame reloads the table (every visible cell filled and redrawn).
void BM_DemoPageReloadFrame(benchmark::State& state) {
  DemoScreen s;
  gfx::Context ctx({375, 667}, 2);
  for (auto _ : state) {
    s.list->tableView()->reloadData();
    ui::renderView(*s.window, ctx);
  }
  fps(state);
}
BENCHMARK(BM_DemoPageReloadFrame)->Unit(benchmark::kMillisecond);

// Nothing changed: the cost of drawing the layer tree alone.
void BM_DemoPageStillFrame(benchmark::State& state) {
  DemoScreen s;
  gfx::Context ctx({375, 667}, 2);
  ui::renderView(*s.window, ctx);
  for (auto _ : state) ui::renderView(*s.window, ctx);
  fps(state);
}
BENCHMARK(BM_DemoPageStillFrame)->Unit(benchmark::kMillisecond);

}  // namespace
