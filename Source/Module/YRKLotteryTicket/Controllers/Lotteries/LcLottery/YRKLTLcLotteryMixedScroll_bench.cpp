// The basketball mixed page on one core: three days of 20 matches each (every play open, some
// options picked), scrolled a screen's eighth per frame, each frame laid out and painted at the
// phone's scale; the counter "fps" is the frames a second (at least 120 wanted).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "DigitalPagesTestSupport.h"
#include "Foundation/Clock.h"
#include "Foundation/RunLoop.h"
#include "UIKit/NavigationController.h"
#include "UIKit/Screen.h"
#include "UIKit/UITest.h"
#include "UIKit/Window.h"
#include "UIKit/testing/ScrollBenchmark.h"
#include "YRKLTLcLotteryBaseViewController.h"
#include "YRKLTLcLotteryTestSupport.h"

namespace yrk {
namespace YRKLTLcLotteryMixedScroll_bench {

// Builds a mixed-play model, puts it in the shared data cache and opens the mixed page on it, so
// no server takes part in the measurement. The page is loaded, laid out and checked for a table
// that scrolls before the timed frames begin. The cache stays open until the page has been
// created, and the model is stored under the same play number, 135, that it was built with.
YRKLTLcLotteryGameModelPtr mixedModel() {
  const char* lines[] = {"-3.5", "+5.5", "-1.5", "-7.5", "+2.5"};
  std::vector<test::LcDay> days;
  for (int d = 0; d < 3; ++d) {
    const uint64_t dayId = 20261230 + d;
    test::LcDay day{dayId, "2026-12-" + std::to_string(30 + d) + " 周" + std::string(d == 0 ? "三" : d == 1 ? "四" : "五"), {}};
    for (int k = 0; k < 20; ++k) {
      // Ids join the day and the position, so they differ across days: 2026123001 to 2026123020
      // for the first. Every third match, from the first on, is "NBA".
      auto item = test::lcItem(dayId * 100 + k + 1, k + 1, k % 3 ? "CBA" : "NBA", lines[k % 5]);
      // Pads the number to three digits: k = 8 gives "009" and k = 9 gives "010".
      item->orderNumberName = "周" + std::string(d == 0 ? "三" : d == 1 ? "四" : "五") + (k < 9 ? "00" : "0") +
                              std::to_string(k + 1);
      item->homeTeamName = "主队" + std::to_string(k + 1);
      item->awayTeamName = "客队" + std::to_string(k + 1);
      item->isHot = k % 7 == 0;
      item->endTime = "2026-12-" + std::to_string(30 + d) + " 23:50:00";
      day.items.push_back(item);
    }
    days.push_back(day);
  }
  auto model = test::lcGameModel(days, 135);
  // Picks one option in every fourth match: k = 0, 4, 8, 12, 16 choose options 0, 4, 8, 3, 7, so
  // 15 matches carry a choice.
  for (int d = 0; d < 3; ++d)
    for (int k = 0; k < 20; k += 4) model->matchModelAtOrigIndexPath({d, k})->setChosen(static_cast<uint64_t>(k % 9), true);
  return model;
}

void BasketballMixedScroll(benchmark::State& state) {
  fnd::ScopedVirtualClock clock;
  ui::test::Driver driver;
  // Set before the window is made, so the layout and the painted frames use this size and scale.
  ui::Screen::setMetrics({375, 667}, 2);
  auto window = std::make_shared<ui::Window>(gfx::Rect{0, 0, 375, 667});
  window->makeKeyAndVisible();

  auto& cache = YRKLTLcLotteryDataCache::shareInstance();
  cache.openDataCache();
  cache.addGameModel(mixedModel(), 135);
  auto page = CMViewController::create<YRKLTLcHtLotteryViewController>();
  cache.closeDataCache();
  auto nav = std::make_shared<ui::NavigationController>(page);
  test::loadAsLotteryPage(*nav);
  test::loadAsLotteryPage(*page);
  ui::setRootViewController(*window, nav);
  page->viewWillAppear(false);
  driver.runUntilIdle();
  window->layoutIfNeeded();
  if (!page->accordionView() || !page->accordionView()->tableView()) {
    state.SkipWithError("the mixed page has no match table");
    return;
  }
  auto& table = *page->accordionView()->tableView();
  // Content no taller than the table gives 0, and the run is then skipped with an error instead of
  // timing a still list.
  const double bottom = std::max(0.0, table.contentSize().height - table.bounds().height());
  if (bottom <= 0) {
    state.SkipWithError("the match table does not scroll");
    return;
  }
  ui::test::scrollFrames(state, *window, table, 2, [](const gfx::Image& frame) { benchmark::DoNotOptimize(frame); });
  state.counters["matches"] = 60;
  ui::setRootViewController(*window, nullptr);
}
BENCHMARK(BasketballMixedScroll)->Unit(benchmark::kMillisecond);

}  // namespace YRKLTLcLotteryMixedScroll_bench
}  // namespace yrk
