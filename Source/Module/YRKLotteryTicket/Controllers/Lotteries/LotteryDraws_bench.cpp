// Scrolling the draws on one core: the history page's 100 draws and big happy's prize grids.
// One iteration is one frame: the list moves 12 points (back to the top at the end), the window is
// laid out and painted. "frames/s" is the figure to read (at least 120 wanted).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>

#include "Foundation/RunLoop.h"
#include "UIKit/NavigationController.h"
#include "UIKit/Render.h"
#include "UIKit/Screen.h"
#include "UIKit/UITest.h"
#include "UIKit/Window.h"
#include "YRKLTAnnouncementReplies.h"
#include "YRKLTDigitalTicketHistoricalTendencyVC.h"
#include "YRKLTTimesDetailViewController.h"

namespace yrk {
namespace LotteryDraws_bench {

// Measures how fast two draw pages scroll when every frame is fully laid out and rendered. Each
// benchmark puts its page in a 375 by 667 window, feeds it a hand-built reply, checks that the
// data arrived and then hands its table to scroll(), which runs the timed loop. The page must be
// in the window and filled before that call, since the loop only moves the table and paints the
// window.
void scroll(benchmark::State& state, const ui::ViewControllerPtr& root, const std::shared_ptr<ui::TableView>& table,
            ui::test::Driver& driver, ui::Window& window) {
  // Work left over from loading is finished here, before the timed loop begins, so it does not
  // count against the first frame.
  driver.runUntilIdle();
  double y = 0;
  for (auto _ : state) {
    y += 12;
    // A table shorter than its bounds makes the limit negative, so y then stays 0 and the same
    // frame is painted each time.
    if (y > table->contentSize().height - table->bounds().height()) y = 0;
    table->setContentOffset({0, y});
    // The order matters: the new offset and the work it queued must be handled before layout, and
    // layout before painting, or the image would show an earlier state.
    fnd::RunLoop::main().runUntilIdle(1);
    window.layoutIfNeeded();
    // Scale 2 makes a 750 by 1334 pixel image; DoNotOptimize keeps the compiler from discarding
    // the unused result.
    benchmark::DoNotOptimize(ui::renderToImage(window, 2));
  }
  // kIsRate divides the frame count by the measured time, so 120 frames/s means about 8.3 ms per
  // iteration.
  state.counters["frames/s"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

void ScrollHundredDrawHistory(benchmark::State& state) {
  // Declared first, so it is destroyed last and outlives the window and the page.
  ui::test::Driver driver;
  ui::Screen::setMetrics({375, 667}, 2);
  auto window = std::make_shared<ui::Window>(gfx::Rect{0, 0, 375, 667});
  window->makeKeyAndVisible();
  auto page = CMViewController::create<YRKLTDigitalTicketHistoricalTendencyVC>();
  page->setLotteryId(2);
  ui::setRootViewController(*window, page);
  auto reply = std::make_shared<YRKLTInterface204SubType1118>();
  reply->announcementList = std::make_shared<std::vector<std::shared_ptr<fnd::Object>>>();
  for (int i = 0; i < 100; ++i) {
    auto item = std::make_shared<YRKLTNumericAnnouncementItem>();
    char issue[16], draw[32];
    // Runs from 2015200 down to 2015101, so the number keeps three digits over all 100 draws.
    std::snprintf(issue, sizeof issue, "2015%03d", 200 - i);
    std::snprintf(draw, sizeof draw, "%02d,%02d,%02d,%02d,%02d,%02d|%02d", 1 + i % 5, 7 + i % 3, 12 + i % 4,
                  18 + i % 6, 25 + i % 3, 30 + i % 4, 1 + i % 16);
    item->gameName = issue;
    item->drawTime = "2015-10-26 21:30:00";
    item->result = draw;
    reply->announcementList->push_back(item);
  }
  page->matchingSubInterResponseData(reply);
  // Without this check an empty table would scroll very fast and report a flattering figure.
  // SkipWithError does not leave the function, hence the return.
  if (page->drawCount() != 100) {
    state.SkipWithError("the draws did not load");
    return;
  }
  scroll(state, page, page->historicalTendencyTableView(), driver, *window);
  // Takes the page out of the window before the locals are destroyed.
  ui::setRootViewController(*window, nullptr);
}

void ScrollBigHappyPrizeGrid(benchmark::State& state) {
  ui::test::Driver driver;
  ui::Screen::setMetrics({375, 667}, 2);
  auto window = std::make_shared<ui::Window>(gfx::Rect{0, 0, 375, 667});
  window->makeKeyAndVisible();
  auto page = CMViewController::create<YRKLTTimesDetailViewController>();
  page->setCurrentGameTypeIdWithLotteryNameWithGameId(4, "大乐透", "2015126");
  auto nav = std::make_shared<ui::NavigationController>(page);
  ui::setRootViewController(*window, nav);
  auto reply = std::make_shared<YRKLTInterface205SubType4119>();
  auto d = std::make_shared<YRKLTDLTAnnouncementDetail>();
  d->gameName = "2015126";
  d->drawTime = "2015-10-26 20:30:00";
  d->result = "03,11,19,24,32|05,10";
  d->globalAmount = "212345678";
  d->globalSurplus = "3456789012.5";
  // Both counts of a tier get the same value, from 37 up to 259; the prize amounts keep their
  // defaults.
  for (int i = 1; i <= 7; ++i) d->winCount[i] = d->winAddCount[i] = static_cast<uint64_t>(i * 37);
  reply->detailInfo = d;
  page->matchingSubInterResponseData(reply);
  if (!page->detail()) {
    state.SkipWithError("no detail");
    return;
  }
  scroll(state, nav, page->timesDetailTableView(), driver, *window);
  ui::setRootViewController(*window, nullptr);
}

// Milliseconds suit a frame's cost, so the time column can be read directly as time per frame.
BENCHMARK(ScrollHundredDrawHistory)->Unit(benchmark::kMillisecond);
BENCHMARK(ScrollBigHappyPrizeGrid)->Unit(benchmark::kMillisecond);

}  // namespace LotteryDraws_bench
}  // namespace yrk
