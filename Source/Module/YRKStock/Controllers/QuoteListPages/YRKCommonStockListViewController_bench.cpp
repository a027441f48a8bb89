// Scrolling a quote list of some 2,000 rows while its rows arrive: each frame takes the next
// 20 rows into the page (as a reply of its data module would), moves the rows by a row and a
// half, lays the window out and draws it, on a 375x667 screen at 2x. Rows come once from the
// simulated exchange through the market channel. Shown as frames per second.
#include <benchmark/benchmark.h>

#include <memory>

#include "Foundation/RunLoop.h"
#include "Graphics/Context.h"
#include "SimExchange.h"
#include "UIKit/NavigationController.h"
#include "UIKit/Render.h"
#include "UIKit/Screen.h"
#include "UIKit/Window.h"
#include "YRKCommonStockListViewController.h"
#include "testing/QuoteListPagesTestSupport.h"

namespace {

using yrk::YRKCommonStockListViewController;

class BenchListPage : public YRKCommonStockListViewController {
 public:
  BenchListPage() : YRKCommonStockListViewController(0, 33277) {}
  void initExtendedData() override {
    YRKCommonStockListViewController::initExtendedData();
    setAutoLoadData(false);
    setAutoRefresh(false);
    setSortField(1);
  }
  // Rows come from the exchange once; scrolling asks nothing.
  void refreshStockList(bool) override {}
};

struct ListScreen {
  ListScreen() {
    auto exchange = std::make_shared<const quillon::peers::SimExchange>(quillon::peers::SimExchange::kDefaultSeed, 2000);
    // In pages, as the list page itself asks (a reply stays small).
    const int64_t at = quillon::peers::SimExchange::beijingTime(2024, 3, 13, 14, 0);
    for (int16_t begin = 0; begin == 0 || begin < all.total; begin = int16_t(begin + 300)) {
      auto page = yrk::test::fetchExchangeListPage(exchange, at, 0, 33277, 1, 300, begin);
      if (page.rows.empty()) break;
      all.total = page.total;
      all.rows.insert(page.rows.begin(), page.rows.end());
    }
    ui::Screen::setMetrics({375, 667}, 2);
    window = std::make_shared<ui::Window>();
    window->makeKeyAndVisible();
    page = yrk::CMViewController::create<BenchListPage>();
    nav = std::make_shared<ui::NavigationController>(page);
    ui::setRootViewController(*window, nav);
    fnd::RunLoop::main().runUntilIdle(5);
  }
  ~ListScreen() {
    ui::setRootViewController(*window, nullptr);
    fnd::RunLoop::main().runUntilIdle(5);
    ui::WindowRegistry::shared().reset();
  }
  yrk::test::ExchangeListPage all;
  std::shared_ptr<ui::Window> window;
  std::shared_ptr<BenchListPage> page;
  std::shared_ptr<ui::NavigationController> nav;
};

void BM_QuoteListScrollFrameWhileRowsArrive(benchmark::State& state) {
  ListScreen s;
  if (s.all.rows.size() < 2000) {
    state.SkipWithError("the exchange sent no long list");
    return;
  }
  gfx::Context ctx({375, 667}, 2);
  auto table = s.page->stockList();
  const double rowHeight = table->defaultRowHeight();
  const double maxOffset = double(s.all.rows.size()) * rowHeight - table->bounds().height();
  yrk::YRKQuoteListItemCache arrived;
  auto next = s.all.rows.begin();
  double y = 0;
  for (auto _ : state) {
    for (int i = 0; i < 20; ++i) {
      if (next == s.all.rows.end()) {
        next = s.all.rows.begin();
        arrived.clear();
      }
      arrived.insert(*next++);
    }
    s.page->quoteDataModuleDidListItemsUpdatedMaxCount(*s.page->realService(), arrived, s.all.total);
    y += rowHeight * 1.5;
    if (y > maxOffset) y = 0;
    table->setOfsY(y);
    s.window->layoutIfNeeded();
    ui::renderView(*s.window, ctx);
  }
  state.counters["fps"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
  state.counters["rows"] = double(s.all.total);
}
BENCHMARK(BM_QuoteListScrollFrameWhileRowsArrive)->Unit(benchmark::kMillisecond);

}  // namespace
