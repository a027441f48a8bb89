// The stock page's stock-bar tab scrolling 1,000 posts, every third with two reply floors, on
// one core: the block holds one answered page of 1,000 posts (read by the client's reply class)
// and is shown by the page's table host under the tab; one iteration is one frame: the table
// moves 40 points (back to the top after the last row), the window is laid out and painted. The
// "frames/s" counter is the figure to read (at least 120 wanted).

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "CMTransactionExtendObject.h"
#include "Foundation/RunLoop.h"
#include "TransactionContext.h"
#include "UIKit/Render.h"
#include "UIKit/Screen.h"
#include "UIKit/UITest.h"
#include "UIKit/Window.h"
#include "YRKExtendContentHostView.h"
#include "YRKMarketSubInter3005Model.h"

namespace yrk {
namespace CMTransactionExtendObject_bench {

constexpr int kPosts = 1000;

void ScrollThousandStockBarPosts(benchmark::State& state) {
  ui::test::Driver driver;
  ui::Screen::setMetrics({375, 667}, 2);
  using V = fnd::Value;
  V recent = V::array();
  for (int i = 0; i < kPosts; ++i) {
    V post = V::dictionary({{"id", std::to_string(1000 + i)}, {"ip", "股友" + std::to_string(i % 37)},
                            {"content", "第 " + std::to_string(i + 1) + " 帖：量能放大，短线看多，回踩均线是买点吗？"},
                            {"otime", "2025-01-0" + std::to_string(1 + i % 9) + " 10:20:00"}, {"good", "3"},
                            {"mac", ""}, {"floor", "1"}});
    if (i % 3 == 0) {
      post.set("remarks", V::array({V::dictionary({{"id", "a" + std::to_string(i)}, {"ip", "老股民"},
                                                   {"content", "先观察一下。"}, {"otime", "2025-01-01 09:30:00"}}),
                                    V::dictionary({{"id", "b" + std::to_string(i)}, {"ip", "路人甲"},
                                                   {"content", "等待突破前高再说。"}, {"otime", "2025-01-01 09:31:00"}})}));
      post.set("floor", "3");
    }
    recent.append(post);
  }
  auto reply = std::make_shared<YRKInterface113SubType0>();
  reply->parserFromData(V::dictionary({{"hot", V::array()}, {"like", V::array()}, {"recent", recent}}),
                        V::dictionary({{"error", "0"}, {"prev", ""}, {"next", "2"}}));

  auto window = std::make_shared<ui::Window>(gfx::Rect{0, 0, 375, 667});
  window->makeKeyAndVisible();
  auto host = YRKExtendContentHostView::create({0, 0, 375, 667});
  host->setBlockSection(2);
  window->addSubview(host);
  auto block = CMTransactionExtendObject::initWithDelegate({});
  block->setCode("SH600100");
  host->setExtendObject(block);
  block->pageAnswered(V(std::static_pointer_cast<fnd::Object>(reply)));
  host->reloadExtendContent();
  driver.runUntilIdle();
  auto table = host->marketTableView();
  if (block->listArray().size() < size_t(kPosts) || !table) {
    state.SkipWithError("the list did not fill");
    return;
  }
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
  state.counters["rows"] = static_cast<double>(table->numberOfRowsInSection(2));
  host->removeFromSuperview();
}
BENCHMARK(ScrollThousandStockBarPosts)->Unit(benchmark::kMillisecond)->MinTime(3.0)->UseRealTime();

}  // namespace CMTransactionExtendObject_bench
}  // namespace yrk
