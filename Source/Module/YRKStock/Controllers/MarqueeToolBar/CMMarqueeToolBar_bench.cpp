// The tool bar's 5-second refresh on one core, in process: the code-list request of the index
// shown is built, the simulated exchange answers its body, the reply packet is parsed into the
// quote list, the index column takes the new quote and the bar (375 x 45) is drawn at 2x.
#include <benchmark/benchmark.h>

#include "CMHomeStockColView.h"
#include "CMMarqueeToolBar.h"
#include "DLCommonFunc.h"
#include "Foundation/Clock.h"
#include "MRDPackageData2955.h"
#include "SimExchange.h"
#include "SimExchangeLists.h"
#include "UIKit/Render.h"
#include "UIKit/UITest.h"
#include "UIKit/Window.h"
#include "YRKMarketDataInterface+List.h"

namespace yrk {
namespace CMMarqueeToolBar_bench {

void RefreshRequestParseRedraw(benchmark::State& state) {
  fnd::ScopedVirtualClock clock;
  ui::test::Driver driver;
  const quillon::peers::SimExchange exchange;
  int64_t at = quillon::peers::SimExchange::beijingTime(2024, 3, 5, 10, 30);
  auto window = std::make_shared<ui::Window>(gfx::Rect{0, 0, 375, 45});
  window->makeKeyAndVisible();
  auto bar = CMMarqueeToolBar::toolBar({0, 0, 375, 45});
  window->addSubview(bar);
  bar->setStockCode("SH600100");
  bar->refresh(1, 1);
  driver.runUntilIdle();
  const std::string code = bar->currentStockItem()->code();
  for (auto _ : state) {
    at += 5;
    const fnd::Value request =
        YRKMarketDataInterfaceList::makeRequestStockListInfo(60001, 0, 0, 0, 0, 0, {code}, 0, 0, true);
    const auto query = quillon::peers::SimExchangeLists::readRequest(request["ReqNSData"].bytes(), false);
    if (!query) {
      state.SkipWithError("request unreadable");
      break;
    }
    const fnd::Bytes body = quillon::peers::SimExchangeLists::stockListBody(exchange, *query, at);
    fnd::Bytes packet{0x33};
    DLCommonFunc::writeShort(packet, 2955);
    DLCommonFunc::writeUnsignedShort(packet, 0x08);
    DLCommonFunc::writeIntNum(packet, int32_t(body.size()));
    packet.insert(packet.end(), body.begin(), body.end());
    MRDPackageData2955 reply;
    if (reply.parseFromData(packet, uint32_t(DLCommonFunc::getPackageHeaderLengthByData(packet))) != 1 ||
        reply.rows().empty()) {
      state.SkipWithError("reply unreadable");
      break;
    }
    bar->colView()->setStock(reply.rows().front());
    benchmark::DoNotOptimize(ui::renderToImage(*window, 2));
  }
}
BENCHMARK(RefreshRequestParseRedraw)->Unit(benchmark::kMicrosecond);

}  // namespace CMMarqueeToolBar_bench
}  // namespace yrk
