// My lottery on one core: 2,000 records over 100 days in the "全部" list, scrolled a screen's
// eighth per frame, each frame laid out and painted; the counter "fps" is the frames a second
// (at least 120).
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <memory>

#include "Foundation/Clock.h"
#include "UIKit/NavigationController.h"
#include "UIKit/Screen.h"
#include "UIKit/UITest.h"
#include "UIKit/Window.h"
#include "UIKit/testing/ScrollBenchmark.h"
#include "YRKLTMyLotteryViewController.h"

namespace yrk {
namespace YRKLTMyLottery_bench {

// A page the benchmark feeds itself: nothing goes to the network.
class BenchPage : public YRKLTMyLotteryViewController {
  FND_CLASS(BenchPage)

 public:
  void viewWillAppear(bool animated) override { YRKLTAccountBaseViewController::viewWillAppear(animated); }
};

void MyLotteryScroll(benchmark::State& state) {
  fnd::ScopedVirtualClock clock;
  ui::test::Driver driver;
  ui::Screen::setMetrics({375, 667}, 2);
  auto window = std::make_shared<ui::Window>();
  window->makeKeyAndVisible();
  auto page = CMViewController::create<BenchPage>();
  ui::setRootViewController(*window, std::make_shared<ui::NavigationController>(page));
  driver.runUntilIdle();

  YRKLTInterface207SubType112 reply;
  reply.accountInfo = std::make_shared<YRKLTAccountInfo>();
  reply.recordList = std::make_shared<std::vector<std::shared_ptr<YRKLTTradeRecordItem>>>();
  for (int i = 0; i < 2000; ++i) {
    auto r = std::make_shared<YRKLTTradeRecordItem>();
    char date[32];
    std::snprintf(date, sizeof date, "2026-%02d-%02d %02d:%02d:00", 1 + (i / 20) / 28 % 12, 1 + (i / 20) % 28,
                  i % 24, i % 60);
    r->setCreateDate(date);
    r->gameTypeId = i % 3 == 0 ? "1" : i % 3 == 1 ? "2" : "204";
    r->buyType = i % 7 == 0 ? 14 : 1;
    r->projectAmount = r->buyedAmount = 2.0 * (1 + i % 5);
    r->pCode = 2;
    r->tCode = 3;
    r->isDrawed = i % 2;
    r->winedAmount = i % 11 == 0 ? "1040.00" : "0";
    reply.recordList->push_back(r);
  }
  reply.total = 2000;
  page->setNeedReload(true);
  page->takeRecords(reply);
  window->layoutIfNeeded();
  auto& table = *page->table();
  ui::test::scrollFrames(state, *window, table, 2, [](const gfx::Image& frame) { benchmark::DoNotOptimize(frame); });
  state.counters["records"] = double(page->records().recordCount(0));
  state.counters["days"] = double(page->records().sectionCount(0));
  ui::setRootViewController(*window, nullptr);
}
BENCHMARK(MyLotteryScroll)->Unit(benchmark::kMillisecond);

}  // namespace YRKLTMyLottery_bench
}  // namespace yrk
