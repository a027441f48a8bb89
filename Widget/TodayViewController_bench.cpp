// One widget update as the host asks for it: the shared list read, the request to the loopback
// quote service, the answer parsed, the rows laid out and the widget drawn at 2x. With argument
// 1 the exchange's clock moves a minute per update, so every answer brings new prices and the
// rows are rebuilt; with 0 the answer repeats.
#include <benchmark/benchmark.h>

#include <stdlib.h>

#include <atomic>
#include <filesystem>
#include <memory>

#include "Foundation/RunLoop.h"
#include "Foundation/Sandbox.h"
#include "Foundation/UserDefaults.h"
#include "Graphics/Context.h"
#include "SimExchange.h"
#include "TodayViewController.h"
#include "UIKit/Register.h"
#include "UIKit/Render.h"
#include "UIKit/Screen.h"
#include "WidgetHost.h"
#include "WidgetQuoteServer.h"

namespace TodayViewController_bench {

using quillon::peers::SimExchange;

void run(benchmark::State& state);

void widgetUpdate(benchmark::State& state) {
  // The defaults live in a data folder of the benchmark's own, never the user's.
  std::string home = (std::filesystem::temp_directory_path() / "widget-bench-XXXXXX").string();
  if (!::mkdtemp(home.data())) return state.SkipWithError("no temporary folder");
  ::setenv("QUILLON_HOME", home.c_str(), 1);
  fnd::Sandbox::reset();
  run(state);
  std::error_code ec;
  std::filesystem::remove_all(home, ec);
}

void run(benchmark::State& state) {
  ui::registerUIKitClasses();
  ui::Screen::setMetrics({375, 667}, 2);
  auto exchange = std::make_shared<SimExchange>();
  std::atomic<int64_t> minute{0};
  const int64_t open = SimExchange::beijingTime(2024, 3, 5, 9, 31);
  quillon::peers::WidgetQuoteServer server(exchange, [&] { return open + 60 * (minute.load() % 110); });
  server.start(0);
  fnd::UserDefaults shared("widget-bench-shared"), local("widget-bench-local");
  fnd::Value list = fnd::Value::array();
  for (const auto& sec : exchange->securities())
    if (sec.kind == quillon::peers::kSimStock && list.count() < 10)
      list.append(fnd::Value::dictionary({{"code", sec.code}, {"name", sec.name}, {"type", "1"}}));
  shared.setObject(list, yrk::TodayViewController::kSelfStockKey);

  yrk::TodayViewController::Options options;
  options.sharedDefaults = &shared;
  options.localDefaults = &local;
  options.quoteServer = server.baseUrl();
  auto page = yrk::TodayViewController::create(options);
  size_t updates = 0;
  yrk::WidgetHost::Options hostOptions;
  hostOptions.updateInterval = 0;
  hostOptions.updated = [&](yrk::WidgetUpdateResult) { ++updates; };
  yrk::WidgetHost host(page, hostOptions);
  host.start();
  fnd::RunLoop::main().runUntil([&] { return updates > 0; }, 30);

  // The host's screen: one surface drawn over at every update, as a window's is.
  gfx::Context screen(host.window()->bounds().size, 2, true);
  ui::RenderOptions render;
  render.background = yrk::WidgetHost::kBackdrop;
  for (auto _ : state) {
    if (state.range(0)) ++minute;
    const size_t before = updates;
    host.update();
    fnd::RunLoop::main().runUntil([&] { return updates > before; }, 30);
    host.window()->layoutIfNeeded();
    ui::renderView(*host.window(), screen, render);
    benchmark::ClobberMemory();
  }
  if (const char* out = std::getenv("WIDGET_BENCH_PICTURE")) screen.makeImage().writePng(out);
  host.stop();
  server.stop();
}
// Arg 1: new prices every update (rows rebuilt); arg 0: the same answer (no change to show).
BENCHMARK(widgetUpdate)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace TodayViewController_bench
