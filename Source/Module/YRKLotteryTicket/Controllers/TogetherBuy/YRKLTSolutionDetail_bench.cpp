// The plan page on one core with a plan of 500 double colour ball lines against a draw that hits
// some of their balls. PlanDetailLayout500: the reply taken and the page laid out and painted
// once (the goal is 16 ms). PlanDetailScroll500: the content scrolled a screen's eighth per
// frame, each frame laid out and painted; the counter "fps" is the frames a second (at least 120).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>

#include "Foundation/Clock.h"
#include "UIKit/NavigationController.h"
#include "UIKit/Render.h"
#include "UIKit/Screen.h"
#include "UIKit/UITest.h"
#include "UIKit/Window.h"
#include "UIKit/testing/ScrollBenchmark.h"
#include "YRKLTPlanReplies.h"
#include "YRKLTSolutionDetailViewController.h"

namespace yrk {
namespace YRKLTSolutionDetail_bench {

// A page fed by the benchmark: nothing goes to the network.
class BenchPage : public YRKLTSolutionDetailViewController {
  FND_CLASS(BenchPage)
};

std::shared_ptr<YRKLTInterface208SubType1101> planOf500() {
  auto reply = std::make_shared<YRKLTInterface208SubType1101>();
  reply->projectInfo->projectId = "100500";
  reply->projectInfo->projectStatusId = 3;
  reply->projectInfo->totalAmount = 1000;
  reply->projectInfo->result = "03,07,12,19,25,31|09";
  reply->betDescription->isCanVisit = true;
  reply->betDescription->betTypeId = 1;
  reply->betDescription->numbers = std::make_shared<std::vector<std::shared_ptr<YRKLTNumberItem>>>();
  for (int i = 0; i < 500; ++i) {
    auto line = std::make_shared<YRKLTNumberItem>();
    line->quntity = 1;
    char buf[64];
    if (i % 5 == 4) {
      line->betTypeId = 2;
      std::snprintf(buf, sizeof buf, "%02d,%02d,%02d,%02d,%02d,%02d,%02d", 1 + i % 7, 3 + i % 5, 7 + i % 3, 12, 19 + i % 4,
                    25 + i % 2, 31 + i % 3);
      line->prevTuo = buf;
      line->backTuo = "09,1" + std::to_string(i % 6);
      line->quntity = 14;
    } else {
      line->betTypeId = 1;
      std::snprintf(buf, sizeof buf, "%02d,%02d,%02d,%02d,%02d,%02d|%02d", 1 + i % 3, 7, 10 + i % 6, 19, 22 + i % 3,
                    31 + i % 3, 1 + i % 16);
      line->nums = fnd::Value::array({fnd::Value(std::string(buf))});
    }
    reply->betDescription->numbers->push_back(line);
  }
  return reply;
}

struct Page {
  fnd::ScopedVirtualClock clock;
  ui::test::Driver driver;
  std::shared_ptr<ui::Window> window;
  std::shared_ptr<BenchPage> page;
  Page() {
    ui::Screen::setMetrics({375, 667}, 2);
    window = std::make_shared<ui::Window>();
    window->makeKeyAndVisible();
    page = CMViewController::create<BenchPage>();
    page->setCurGameTypeId("2");
    page->setCurProjectId("100500");
    page->setCurGameTypeName("双色球");
    page->setCurBuyType(1);
    ui::setRootViewController(*window, std::make_shared<ui::NavigationController>(page));
    driver.runUntilIdle();
  }
  ~Page() { ui::setRootViewController(*window, nullptr); }
};

void PlanDetailLayout500(benchmark::State& state) {
  Page p;
  const auto reply = planOf500();
  for (auto _ : state) {
    p.page->updateWithReply(reply);
    p.window->layoutIfNeeded();
    benchmark::DoNotOptimize(ui::renderToImage(*p.window, 2));
  }
  state.counters["lines"] = 500;
}
BENCHMARK(PlanDetailLayout500)->Unit(benchmark::kMillisecond);

void PlanDetailScroll500(benchmark::State& state) {
  Page p;
  p.page->updateWithReply(planOf500());
  p.window->layoutIfNeeded();
  ui::test::scrollFrames(state, *p.window, *p.page->solutionTV(), 2, [](const gfx::Image& frame) { benchmark::DoNotOptimize(frame); });
  state.counters["lines"] = 500;
}
BENCHMARK(PlanDetailScroll500)->Unit(benchmark::kMillisecond);

}  // namespace YRKLTSolutionDetail_bench
}  // namespace yrk
