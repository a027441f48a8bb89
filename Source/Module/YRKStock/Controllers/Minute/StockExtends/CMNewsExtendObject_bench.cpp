// The stock page's news tab scrolling a list of 1,000 news rows, on one core: the block holds one
// answered page of 1,000 items (parsed by the client's reply class) and is shown by the page's
// table host under the tab; one iteration is one frame: the table moves 40 points (back to the
// top after the last row), the window is laid out and painted. The "frames/s" counter is the
// figure to read (at least 120 wanted).

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "CMNewsExtendObject.h"
#include "Foundation/Json.h"
#include "Foundation/RunLoop.h"
#include "MRDWebStockNewsParse.h"
#include "UIKit/Render.h"
#include "UIKit/Screen.h"
#include "UIKit/UITest.h"
#include "UIKit/Window.h"
#include "YRKExtendContentHostView.h"

namespace yrk {
namespace CMNewsExtendObject_bench {

constexpr int kRows = 1000;

void ScrollThousandNewsRows(benchmark::State& state) {
  ui::test::Driver driver;
  ui::Screen::setMetrics({375, 667}, 2);
  fnd::Value items = fnd::Value::array();
  for (int i = 0; i < kRows; ++i)
    items.append(fnd::Value::dictionary({{"id", fnd::Value(std::to_string(i))},
                                         {"otime", fnd::Value("2025-01-0" + std::to_string(1 + i % 9) + " 15:20:00")},
                                         {"title", fnd::Value("第 " + std::to_string(i + 1) + " 条：公司发布季度业绩预告")},
                                         {"type", fnd::Value(int64_t(i % 3))},
                                         {"url", fnd::Value("http://127.0.0.1/n/" + std::to_string(i) + ".html")}}));
  const fnd::Value header = fnd::Value::dictionary(
      {{"nextPage", fnd::Value("http://127.0.0.1/2.json")},
       {"lastPage", fnd::Value("http://127.0.0.1/9.json")},
       {"columns", fnd::Value::array({fnd::Value::dictionary({{"type", fnd::Value(int64_t(0))}, {"typeName", fnd::Value("资讯")}}),
                                      fnd::Value::dictionary({{"type", fnd::Value(int64_t(1))}, {"typeName", fnd::Value("公司动态")}}),
                                      fnd::Value::dictionary({{"type", fnd::Value(int64_t(2))}, {"typeName", fnd::Value("地雷")}})})}});
  const std::string text =
      fnd::json::write(fnd::Value::array({fnd::Value::dictionary({{"header", header}, {"data", items}})}));
  auto page = std::make_shared<MRDWebStockNewsParse>();
  page->parseFromData(fnd::Bytes(text.begin(), text.end()), fnd::Value());

  auto window = std::make_shared<ui::Window>(gfx::Rect{0, 0, 375, 667});
  window->makeKeyAndVisible();
  auto host = YRKExtendContentHostView::create({0, 0, 375, 667});
  host->setBlockSection(2);
  window->addSubview(host);
  auto block = CMNewsExtendObject::initWithCode("");
  host->setExtendObject(block);
  block->answered(fnd::Value(std::static_pointer_cast<fnd::Object>(page)));
  host->reloadExtendContent();
  driver.runUntilIdle();
  auto table = host->marketTableView();
  if (block->listArray().size() != size_t(kRows) || !table) {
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
BENCHMARK(ScrollThousandNewsRows)->Unit(benchmark::kMillisecond)->MinTime(3.0)->UseRealTime();

}  // namespace CMNewsExtendObject_bench
}  // namespace yrk
