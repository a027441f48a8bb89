// The Quick3 table on one core: each iteration is one frame in which the felt table slides 10
// points (down to the draws and back up) and the current issue's countdown ticks, then the window
// is laid out and painted. "fps" is the figure to read (at least 120 wanted).
#include <benchmark/benchmark.h>

#include <memory>

#include "Foundation/Clock.h"
#include "Foundation/RunLoop.h"
#include "UIKit/Render.h"
#include "UIKit/Screen.h"
#include "UIKit/UITest.h"
#include "UIKit/Window.h"
#include "YRKLTAnnouncementEntities.h"
#include "YRKLTAnnouncementReplies.h"
#include "YRKLTDigitalReplies.h"
#include "YRKLTQuick3Pages.h"

namespace yrk {
namespace YRKLTQuick3Table_bench {

std::shared_ptr<YRKLTInterface204SubType1100> home() {
  auto r = std::make_shared<YRKLTInterface204SubType1100>();
  r->setServerTime("2026-12-29 10:00:00");
  r->model = std::make_shared<YRKLTNumericModelInfo>();
  r->model->combinationBuyDeadline = "2026-12-29 10:08:20";
  r->model->gameName = "26122961";
  r->drawInfoDic = fnd::Value::dictionary({{"GameName", "26122960"}, {"Result", "356"}});
  auto list = std::make_shared<std::vector<std::shared_ptr<YRKLTNumericMissItem>>>();
  const int sizes[] = {16, 1, 6, 20, 1, 6, 30, 15};
  for (int key = 0; key < 8; ++key) {
    auto miss = std::make_shared<YRKLTNumericMissItem>();
    miss->value = fnd::Value::array();
    for (int i = 0; i < sizes[key]; ++i) miss->value.append(static_cast<int64_t>(i % 13));
    list->push_back(miss);
  }
  r->missList = list;
  return r;
}

void Quick3Table(benchmark::State& state) {
  fnd::ScopedVirtualClock clock;
  ui::test::Driver driver;
  ui::Screen::setMetrics({375, 667}, 2);
  auto window = std::make_shared<ui::Window>(gfx::Rect{0, 0, 375, 667});
  window->makeKeyAndVisible();
  auto page = CMViewController::create<YRKLTBetQuick3ViewController>();
  ui::setRootViewController(*window, page);
  driver.runUntilIdle();
  page->stopTimer();
  page->updateHomeData(home());
  auto draws = std::make_shared<YRKLTInterface204SubType1118>();
  draws->announcementList = std::make_shared<std::vector<std::shared_ptr<fnd::Object>>>();
  for (int i = 0; i < 10; ++i) {
    auto item = std::make_shared<YRKLTNumericAnnouncementItem>();
    item->gameName = "20261229" + std::to_string(50 + i);
    item->result = std::to_string(111 + (i * 37) % 555);
    draws->announcementList->push_back(item);
  }
  page->updateHistoryListData(draws);
  auto panel = page->betQuick3View();
  auto bet = panel->betView();
  auto row = page->lotteryInformationHistoryView()->firstRowCell();
  if (!row || !row->countdownRunning()) {
    state.SkipWithError("no countdown on the current issue row");
    return;
  }
  row->stopTimer();  // the frames tick it themselves, one tick a frame
  double y = 0, step = 10;
  for (auto _ : state) {
    y += step;
    if (y >= YRKLTBetQuick3View::kHalfDrop || y <= 0) step = -step;
    gfx::Rect f = bet->frame();
    bet->setFrame({f.x(), y, f.width(), f.height()});
    row->getCountDown();
    if (row->timeSpace() < 2) {  // a new issue: the countdown starts again
      row->updateData(home());
      row->stopTimer();
    }
    fnd::RunLoop::main().runUntilIdle(1);
    window->layoutIfNeeded();
    benchmark::DoNotOptimize(ui::renderToImage(*window, 2));
  }
  state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  ui::setRootViewController(*window, nullptr);
}

BENCHMARK(Quick3Table)->Unit(benchmark::kMillisecond);

}  // namespace YRKLTQuick3Table_bench
}  // namespace yrk
