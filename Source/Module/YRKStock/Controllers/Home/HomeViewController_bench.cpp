// A quote push reaching the home tab, on one core: 20 self-stock rows on screen and a pushed
// packet of their quotes and the two indices (22 rows, the home field mask) handed to the page's
// data handler as the push module delivers it; the rows take the quotes, the table reloads and
// is laid out, and (argument 1) the whole window is painted. One iteration is one push.
#include <benchmark/benchmark.h>

#include "Foundation/Clock.h"
#include "Foundation/RunLoop.h"
#include "MRDPushPackageData.h"
#include "UIKit/Render.h"
#include "UIKit/UITest.h"
#include "testing/HomePageTestSupport.h"

namespace yrk {
namespace HomeViewController_bench {

// state.range(0): 1 paints the window after each push, 0 stops at the laid-out rows.
void PushToTwentyVisibleRows(benchmark::State& state) {
  const bool paint = state.range(0) != 0;
  fnd::ScopedVirtualClock clock;
  ui::test::Driver driver;
  quillon::peers::SimExchange exchange;
  const int64_t at = quillon::peers::SimExchange::beijingTime(2024, 3, 13, 10, 15);
  auto lists = std::make_shared<test::MemoryHomeLists>();
  auto codes = test::exchangeShares(exchange, 20);
  for (const auto& code : codes) lists->self.push_back(test::exchangeItem(exchange, code, at));
  ui::Screen::setMetrics({375, 1200}, 2);
  HomeViewController::setDefaultLists(lists);
  auto window = std::make_shared<ui::Window>();
  window->makeKeyAndVisible();
  auto page = CMViewController::create<HomeViewController>();
  ui::setRootViewController(*window, page);
  driver.runUntilIdle();
  HomeViewController::setDefaultLists(nullptr);

  codes.push_back("SH000001");
  codes.push_back("SZ399006");
  auto packet = std::make_shared<MRDPackageData2978>();
  fnd::Value rows = fnd::Value::array();
  std::vector<std::shared_ptr<ProductListItem>> items;
  for (const auto& code : codes) {
    auto p = std::make_shared<ProductListItem>();
    p->setCode(code);
    p->setName("N" + code);
    p->setPushProperty(HomeDataHandler::kPushFieldMask1);
    p->setMedain(2);
    p->setLastclose(1000);
    p->setVolume(100);
    items.push_back(p);
    rows.append(fnd::Value(std::static_pointer_cast<fnd::Object>(p)));
  }
  packet->setResultData(rows);
  fnd::Notification note;
  note.name = HomeDataHandler::kPushNotifName;
  note.userInfo = fnd::Value::dictionary({{"RspMetaData", fnd::Value(std::static_pointer_cast<fnd::Object>(packet))}});
  int32_t price = 1000;
  for (auto _ : state) {
    // Every row its own price, each push a new one: no two labels show the same text.
    ++price;
    for (size_t i = 0; i < items.size(); ++i) items[i]->setNewprice(price + int32_t(i) * 37);
    page->dataHandler()->responseHomeStockPushData(note);
    fnd::RunLoop::main().runUntilIdle(1);
    window->layoutIfNeeded();
    if (paint) benchmark::DoNotOptimize(ui::renderToImage(*window, 2));
  }
  state.counters["rows"] = double(page->tableView()->visibleCells().size());
  ui::setRootViewController(*window, nullptr);
  page.reset();
}
BENCHMARK(PushToTwentyVisibleRows)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace HomeViewController_bench
}  // namespace yrk
