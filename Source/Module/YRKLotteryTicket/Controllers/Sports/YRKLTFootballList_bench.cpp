// The football match list scrolling on one core: 60 matches over three days on the mixed play,
// each iteration one frame in which the table moves 10 points (down to the end and back up),
// then the window is laid out and painted at scale 2. "fps" is the figure to read (at least 120
// wanted).
#include <benchmark/benchmark.h>

#include <memory>

#include "Foundation/Clock.h"
#include "Foundation/RunLoop.h"
#include "Foundation/UserDefaults.h"
#include "UIKit/NavigationController.h"
#include "UIKit/Render.h"
#include "UIKit/Screen.h"
#include "UIKit/UITest.h"
#include "UIKit/Window.h"
#include "YRKLTSportsLotteryBaseViewController.h"

namespace yrk {
namespace YRKLTFootballList_bench {

// Builds the fixed input for the benchmark: three day groups of 20 matches each, 60 rows in all. A
// match id is the day's id followed by the match's position, so day 0 gives 202612300 to
// 2026123019. The day ids differ and have equal length, so no two matches share an id.
std::vector<YRKLTSportsListPtr> days() {
  const char* teams[] = {"曼联", "切尔西", "阿森纳", "利物浦", "巴萨", "皇马", "拜仁", "多特"};
  std::vector<YRKLTSportsListPtr> out;
  for (int d = 0; d < 3; ++d) {
    auto day = std::make_shared<YRKLTSportsLotteryListEntity>();
    day->gameId = "2026123" + std::to_string(d);
    day->gameName = day->date = "2026-12-3" + std::to_string(d);
    for (int k = 0; k < 20; ++k) {
      auto m = std::make_shared<YRKLTSportsLotteryEntity>();
      m->gameMatchId = day->gameId + std::to_string(k);
      m->matches = "周三0" + std::to_string(10 + k);
      m->events = k % 2 ? "英超" : "西甲";
      m->eventsColor = gfx::Color::fromRGB(58, 11, 92);
      m->closeTime = "12:50";
      m->hostTeam = teams[k % 8];
      m->guestTeam = teams[(k + 3) % 8];
      m->hostRanking = "[3]";
      m->guestRanking = "[9]";
      // Every third match gives a handicap of -1 and the others +1, so rows with both signs are
      // painted.
      m->concedePoints = k % 3 == 0 ? -1 : 1;
      m->gameVisible = 0x10f;
      YRKLTCathecticItemPtr* slots[] = {&m->victoryOdds, &m->tieOdds, &m->lossOdds,
                                        &m->concedeVictoryOdds, &m->concedeTieOdds, &m->concedeLossOdds};
      // The first three slots hold play 128 with tags 100 to 102, the last three play 121 with
      // tags 110 to 112 (107 + 3 to 107 + 5). Odds run from 1.5 (i = 0, k % 5 = 0) to 4.2 (i = 5,
      // k % 5 = 4), so the painted numbers vary from row to row.
      for (int i = 0; i < 6; ++i) {
        *slots[i] = YRKLTSportsLotteryCathecticItem::cathecticItemWithOdds(1.5f + 0.3f * static_cast<float>(i + k % 5),
                                                                           i < 3 ? 128 : 121);
        (*slots[i])->tag = i < 3 ? 100 + i : 107 + i;
      }
      day->entities.push_back(m);
    }
    out.push_back(day);
  }
  return out;
}

void FootballListScroll(benchmark::State& state) {
  fnd::ScopedVirtualClock clock;
  ui::test::Driver driver;
  ui::Screen::setMetrics({375, 667}, 2);
  auto window = std::make_shared<ui::Window>(gfx::Rect{0, 0, 375, 667});
  window->makeKeyAndVisible();
  // Cleared before the page is created, so that a play stored by an earlier run cannot decide what
  // is measured; cleared again at the end for whatever runs next.
  fnd::UserDefaults::standard().removeObjectForKey(YRKLTSportsLotterySportsViewController::kLastPlayTypeKey);
  auto page = CMViewController::create<YRKLTSportsLotterySportsViewController>();
  auto nav = std::make_shared<ui::NavigationController>(page);
  ui::setRootViewController(*window, nav);
  driver.runUntilIdle();
  // The matches are handed straight to the page, so the measurement does not depend on a reply
  // arriving.
  page->refreshOriginDataWithNewestData(days());
  driver.advance(1);
  auto table = page->accordionView()->tableView();
  // The largest offset is the content height less the visible height. Zero or less means all rows
  // fit, and the loop would then measure a still list, so the run is reported as an error instead.
  const double end = table->contentSize().height - table->bounds().height();
  if (end <= 0) {
    state.SkipWithError("the list does not scroll");
    return;
  }
  double y = 0, step = 10;
  for (auto _ : state) {
    y += step;
    // The direction turns after the step is taken, so the offset can pass the end by less than 10
    // points for one frame. With an end of 1005, y goes 1000, 1010, 1000; at the top it turns
    // exactly on 0.
    if (y >= end || y <= 0) step = -step;
    table->setContentOffset({0, y}, false);
    fnd::RunLoop::main().runUntilIdle(1);
    window->layoutIfNeeded();
    // Keeps the painted image in use, so the compiler cannot drop the work being timed.
    benchmark::DoNotOptimize(ui::renderToImage(*window, 2));
  }
  // A rate counter divides the iterations by the measured time; 120 frames a second leaves about
  // 8.3 ms for each iteration.
  state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  ui::setRootViewController(*window, nullptr);
  fnd::UserDefaults::standard().removeObjectForKey(YRKLTSportsLotterySportsViewController::kLastPlayTypeKey);
}

BENCHMARK(FootballListScroll)->Unit(benchmark::kMillisecond);

}  // namespace YRKLTFootballList_bench
}  // namespace yrk
