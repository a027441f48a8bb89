// The post detail page scrolling a post with 500 comments, on one core: the post and its comments
// come page by page from the loopback community (service 113) until the last page, then one
// iteration is one frame: the list moves 40 points (back to the top after the last comment), the
// window is laid out and painted. The "frames/s" counter is the figure to read (at least 120
// wanted); "comments" counts what the list holds.
#include <benchmark/benchmark.h>

#include <memory>
#include <optional>
#include <string>

#include "DLUserManagementTestSupport.h"
#include "Foundation/ClassRegistry.h"
#include "Foundation/RunLoop.h"
#include "SubInterfacePeerCommunity.h"
#include "SubInterfacePeerJson.h"
#include "UIKit/NavigationController.h"
#include "UIKit/Render.h"
#include "UIKit/Screen.h"
#include "UIKit/UITest.h"
#include "UIKit/Window.h"
#include "YRKPageJumpServices.h"
#include "YRKProjectContext.h"
#include "YRKSubInterTestSupport.h"
#include "YRKTransactionDetailViewController.h"
#include "YRKWebMarketJsonClasses.h"

namespace yrk {
namespace YRKTransactionDetailViewController_bench {

constexpr size_t kComments = 500;

class Shell : public YRKProjectShell {
 public:
  std::shared_ptr<ui::NavigationController> navigationViewController(int32_t) const override { return nav; }
  std::shared_ptr<ui::NavigationController> nav;
};

void ScrollPostWithFiveHundredComments(benchmark::State& state) {
  registerWebMarketJsonClasses();
  registerTransactionPages(fnd::ClassRegistry::shared());
  test::ScopedUserManagement user;
  test::SubInterfaceLoopback net;
  if (!net.start()) {
    state.SkipWithError("no loopback market");
    return;
  }
  quillon::peers::SubInterfacePeerJson json{net.peer};
  quillon::peers::CommunityPeer community{[](const std::string&) { return std::optional<std::string>(); }};
  community.install(json);
  const std::string post = community.addRecommendation(
      "SH600000", "三季报点评与后市展望",
      "<p>公司三季度营收同比增长<b>12.6%</b>，毛利率环比回升。</p><ul><li>现金流改善</li><li>新产能年底投产</li></ul>",
      "价值投资者");
  for (size_t i = 0; i < kComments; ++i)
    community.addFloor(post,
                       i % 3 ? "分析得很到位，收藏了。"
                             : "估值确实不高，但行业景气度一般，短期看资金，长期看业绩，等回调到年线附近再考虑。",
                       "股友" + std::to_string(i));

  ui::test::Driver driver;
  ui::Screen::setMetrics({375, 667}, 2);
  auto window = std::make_shared<ui::Window>(gfx::Rect{0, 0, 375, 667});
  window->makeKeyAndVisible();
  auto shell = std::make_shared<Shell>();
  shell->nav = std::make_shared<ui::NavigationController>(std::make_shared<ui::ViewController>());
  ui::setRootViewController(*window, shell->nav);
  YRKProjectContext::sharedInstance().setShell(shell);

  auto page = std::dynamic_pointer_cast<YRKTransactionDetailViewController>(YRKPageJumpServices::shared().makePage(
      "YRKTransactionDetailViewController",
      fnd::Value::dictionary({{"optionID", post}, {"code", "SH600000"}, {"name", "浦发银行"}})));
  shell->nav->pushViewController(page, false);
  test::waitUntil([&] { return page->loaded(); }, 10);
  while (!page->nextPage().empty()) {
    const size_t before = page->listArray().size();
    page->requestMoreData();
    if (!test::waitUntil([&] { return page->listArray().size() > before; }, 10)) break;
  }
  if (page->listArray().size() != kComments + 1) {
    state.SkipWithError("the comments did not load");
    return;
  }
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
  state.counters["comments"] = static_cast<double>(page->listArray().size() - 1);

  shell->nav->popViewController(false);
  driver.runUntilIdle();
  page.reset();
  YRKProjectContext::sharedInstance().setShell(nullptr);
  ui::setRootViewController(*window, nullptr);
  driver.runUntilIdle();
}
// Real time: on one core the loopback market's threads share the core with the frames.
BENCHMARK(ScrollPostWithFiveHundredComments)->Unit(benchmark::kMillisecond)->MinTime(5.0)->UseRealTime();

}  // namespace YRKTransactionDetailViewController_bench
}  // namespace yrk
