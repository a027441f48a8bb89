// Choosing a currency class on a Hong Kong order list page.
//
// A 375 x 667 window at scale 2 holds the page's pieces as the page wires them: the chooser
// across the top, the list of cancellation rows under it and the held records (2,000 orders of
// the Hong Kong, US, both B share and Shanghai and Shenzhen A markets). Each iteration is one
// choice made on the chooser (the classes in turn: Hong Kong, US, renminbi, all): the chooser
// folds and tells the owner, which filters every held record by the class, gives the list the
// result, reloads it from the top and lays its visible rows out. Goal: under 8 ms.

#include <benchmark/benchmark.h>

#include <string>

#include "Foundation/RunLoop.h"
#include "HKTradeOrderList.h"
#include "UIKit/Screen.h"
#include "UIKit/Window.h"
#include "WTCancellationListView.h"
#include "WTHKTradeChooseTypeView.h"
#include "WTHKTradeListCells.h"

namespace wt_hk_trade_order_filter_bench {

constexpr const char* kMarkets[] = {"HKEX", "US", "SHB", "SZB", "SHA", "SZA", "HKEX", "US"};

fnd::Value order(int i) {
  return fnd::Value::dictionary({{"1003", kMarkets[i % 8]}, {"1026", i % 2 ? "1" : "0"},
                                 {"1036", std::to_string(100 + i % 300)}, {"1037", "证券" + std::to_string(i)},
                                 {"1039", "103015"}, {"1040", "1000"}, {"1041", "135.100"}, {"1042", "H" + std::to_string(i)},
                                 {"1043", i % 3 ? "Q" : "PEX"}, {"1047", std::to_string(i % 5 * 100)}});
}

// The page's side of the chooser: the class filters the held records and the list shows them.
class Owner : public yrk::WTHKTradeChooseTypeViewDelegate {
 public:
  Owner(yrk::HKTradeOrderList& list, yrk::WTCancellationListView& view) : list_(list), view_(view) {}
  void comboxViewDidSelectRowAtIndex(yrk::WTHKTradeChooseTypeView&, int32_t row) override {
    list_.setCurrencyClass(row);
    view_.setDatas(list_.shown());
    view_.tableView()->setContentOffset({0, 0}, false);
  }

 private:
  yrk::HKTradeOrderList& list_;
  yrk::WTCancellationListView& view_;
};

void BM_HKCurrencyClassChosenOver2000HeldRecords(benchmark::State& state) {
  ui::Screen::setMetrics({375, 667}, 2);
  auto window = std::make_shared<ui::Window>(gfx::Rect{0, 0, 375, 667});
  window->makeKeyAndVisible();
  auto chooser = yrk::WTHKTradeChooseTypeView::initWithFrame({0, 64, 375, 35});
  chooser->setListData(yrk::HKTradeOrderList::orderTypeTitles());
  auto view = yrk::WTCancellationListView::initWithFrame({0, 99, 375, 667 - 99});
  view->setHeaderViewClass<yrk::WTHKTradeCancelHeaderView>();
  view->setCellClass<yrk::WTHKTradeCancelCell>();
  window->addSubview(view);
  window->addSubview(chooser);

  yrk::HKTradeOrderList list;
  fnd::Value held = fnd::Value::array();
  for (int i = 0; i < 2000; ++i) held.append(order(i));
  for (int start = 0; start < 2000; start += 20) {
    fnd::Value page = fnd::Value::array();
    for (int i = start; i < start + 20; ++i) page.append(held[size_t(i)]);
    list.takeReply(start, 20, page);
  }
  auto owner = std::make_shared<Owner>(list, *view);
  chooser->setDelegate(owner);
  view->setDatas(list.shown());
  fnd::RunLoop::main().runUntilIdle(5);

  const int32_t classes[] = {1, 2, 3, 0};
  size_t n = 0;
  size_t shown = 0;
  for (auto _ : state) {
    chooser->pickRow(classes[n++ % 4]);
    view->tableView()->layoutIfNeeded();
    shown += view->datas().count();
  }
  benchmark::DoNotOptimize(shown);
  state.counters["held"] = double(list.originalArray().count());
  window->removeFromSuperview();
  ui::WindowRegistry::shared().reset();
}
BENCHMARK(BM_HKCurrencyClassChosenOver2000HeldRecords)->Unit(benchmark::kMillisecond);

}  // namespace wt_hk_trade_order_filter_bench
