// The news comment floors page scrolling 500 floors that quote up to ten earlier floors each, on
// one core: the floors come page by page from the loopback community (service 114) until the
// last page, then one iteration is one frame: the list moves 40 points (back to the top after
// the last floor), the window is laid out and painted. The "frames/s" counter is the figure to
// read (at least 120 wanted); "floors" and "quoted" count what the list holds.
#include <benchmark/benchmark.h>

#include <memory>
#include <optional>
#include <string>

#include "DLUserManagementTestSupport.h"
#include "Foundation/RunLoop.h"
#include "SubInterfacePeerCommunity.h"
#include "SubInterfacePeerJson.h"
#include "UIKit/NavigationController.h"
#include "UIKit/Render.h"
#include "UIKit/Screen.h"
#include "UIKit/UITest.h"
#include "UIKit/Window.h"
#include "YRKNewsCommitContentViewController.h"
#include "YRKProjectContext.h"
#include "YRKSubInterTestSupport.h"
#include "YRKWebMarketJsonClasses.h"

namespace yrk {
namespace YRKNewsCommitContentViewController_bench {

constexpr size_t kFloors = 500;
constexpr size_t kDepth = 10;

class Shell : public YRKProjectShell {
 public:
  std::shared_ptr<ui::NavigationController> navigationViewController(int32_t) const override { return nav; }
  std::shared_ptr<ui::NavigationController> nav;
};

void ScrollFiveHundredQuotingFloors(benchmark::State& state) {
  registerWebMarketJsonClasses();
  test::ScopedUserManagement user;
  test::SubInterfaceLoopback net;
  if (!net.start()) {
    state.SkipWithError("no loopback market");
    return;
  }
  quillon::peers::SubInterfacePeerJson json{net.peer};
  quillon::peers::CommunityPeer community{[](const std::string&) { return std::optional<std::string>(); }};
  community.install(json);
  community.setRemarkLimit(kDepth);
  community.seedNewsComments("bench", kFloors, kDepth);

  ui::test::Driver driver;
  ui::Screen::setMetrics({375, 667}, 2);
  auto window = std::make_shared<ui::Window>(gfx::Rect{0, 0, 375, 667});
  window->makeKeyAndVisible();
  auto shell = std::make_shared<Shell>();
  shell->nav = std::make_shared<ui::NavigationController>(std::make_shared<ui::ViewController>());
  ui::setRootViewController(*window, shell->nav);
  YRKProjectContext::sharedInstance().setShell(shell);

  auto page = YRKNewsCommitContentViewController::redirectWitOpid("bench", "要闻", "", "");
  test::waitUntil([&] { return page->responseType() == YRKNewsCommitContentViewController::List; }, 10);
  while (!page->nextPage().empty()) {
    const size_t before = page->listArray().size();
    page->requestMoreData();
    if (!test::waitUntil([&] { return page->listArray().size() > before; }, 10)) break;
  }
  if (page->listArray().size() != kFloors) {
    state.SkipWithError("the floors did not load");
    return;
  }
  size_t quoted = 0;
  for (const auto& floor : page->listArray()) quoted += floor->floorsList().size();
  auto table = page->tableView();
  driver.advance(1);

  double y = 0;
  for (auto _ : state) {
    y += 40;
    if (y > table->contentSize().height - table->bounds().height()) y = 0;
    table->setContentOffset({0, y});
    fnd::RunLoop::main().runUntilIdle(1);
    window->layoutIfNeeded();
    benchmark::DoNotOptimize(ui::renderToImage(*window, 2));
  }
  state.counters["frames/s"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  state.counters["floors"] = static_cast<double>(page->listArray().size());
  state.counters["quoted"] = static_cast<double>(quoted);

  shell->nav->popViewController(false);
  driver.runUntilIdle();
  page.reset();
  YRKProjectContext::sharedInstance().setShell(nullptr);
  ui::setRootViewController(*window, nullptr);
  driver.runUntilIdle();
}
// Real time: on one core the loopback market's threads share the core with the frames.
BENCHMARK(ScrollFiveHundredQuotingFloors)->Unit(benchmark::kMillisecond)->MinTime(5.0)->UseRealTime();

}  // namespace YRKNewsCommitContentViewController_bench
}  // namespace yrk
