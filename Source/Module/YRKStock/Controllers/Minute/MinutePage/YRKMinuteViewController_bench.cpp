// The minute page under pushes: 10 quote pushes a second for one minute of virtual time (600
// pushes). Each iteration is one push as the page meets it: the packet parsed by the push module
// (as the market channel hands it over), the page's update of the last minute and of the
// handicap, and the repaint of what changed (the chart and the right column) headless at scale 2.
// The page holds the exchange's day (2939, 2940, 2942, 2204 and 2915 of the simulated exchange).
#include <benchmark/benchmark.h>

#include "Foundation/Clock.h"
#include "Foundation/NotificationCenter.h"
#include "Foundation/RunLoop.h"
#include "Graphics/Context.h"
#include "MarketServer.h"
#include "SimExchange.h"
#include "SimExchangeLevel2.h"
#include "SimExchangePush.h"
#include "SimExchangeServer.h"
#include "YRKMarketPushDataModule.h"
#include "YRKMarketReplyClasses.h"
#include "YRKMinuteViewController.h"
#include "YRKMarketResponseDataBase.h"

namespace yrk {
namespace {

using quillon::peers::SimExchange;

fnd::Value parsed(int16_t type, const fnd::Bytes& body) {
  const fnd::Bytes packet = quillon::peers::frameMarketPacket(1, type, 0, body);
  auto reply = fnd::ClassRegistry::shared().createAs<YRKMarketResponseDataBase>("MRDPackageData" + std::to_string(type));
  if (!reply) return {};
  reply->parseFromData(packet, 7);
  return fnd::Value(reply);
}

// Counts the prices the page reports (one per push that moved the chart).
class PriceCounter : public MarketDataReceiveDelegate {
 public:
  void receivePushPrice(float, YRKMarketViewController&) override { ++prices; }
  int prices = 0;
};

void BM_MinutePagePush(benchmark::State& state) {
  fnd::ScopedVirtualClock clock;
  registerMarketReplyClasses();
  const SimExchange exchange;
  std::string code;
  for (const auto& sec : exchange.securities())
    if (sec.kind == quillon::peers::kSimStock && code.empty()) code = sec.code;
  int64_t at = SimExchange::beijingTime(2024, 3, 5, 13, 30);

  auto config = std::make_shared<YRKIntrospectionModel>();
  config->setMinuteLevel2Type(2);
  config->setVolumeType(1);
  config->setRightType(1);
  config->setRightInfoClazz(kYRKRightStockView);
  auto page = CMViewController::create<YRKMinuteViewController>();
  page->setTrendConfig(config);
  auto counter = std::make_shared<PriceCounter>();
  page->setDataObserver(counter);
  page->view()->setFrame({0, 0, 375, 460});
  page->resetWithCode(code, 1, 1);
  using S = quillon::peers::SimExchangeServer;
  page->didReceiveData(
      fnd::Value::dictionary({{"2939", parsed(2939, S::staticDataBody(exchange, code, at))},
                              {"2940", parsed(2940, S::dynamicDataBody(exchange, code, at))},
                              {"2942", parsed(2942, S::minuteLineBody(exchange, code, 0, at))},
                              {"2204", parsed(2204, S::buySellBody(exchange, code, at))},
                              {"2915", parsed(2915, quillon::peers::SimExchangeLevel2::bookBody(exchange, code, at))}}),
      YRKMinuteViewController::kRefreshKey);
  YRKMarketPushDataModule::sharedInstance();
  page->startPushObserver();

  const gfx::Rect chart = page->minView()->bounds();
  const ui::ViewPtr column = page->rightInfoView()->view();
  gfx::Context chartContext(chart.size, 2);
  gfx::Context columnContext(column->bounds().size, 2);
  int64_t pushes = 0;
  for (auto _ : state) {
    at += pushes % 10 == 9 ? 1 : 0;
    const fnd::Bytes body = quillon::peers::SimExchangePush::quoteRowsBody(
        exchange, {code}, uint32_t(YRKMinuteViewController::kFieldHandicap), at);
    const fnd::Bytes packet = quillon::peers::frameMarketPacket(0, 2978, 0x20, body);
    fnd::NotificationCenter::defaultCenter().post(
        YRKMarketPushDataModule::kPushingDataNotif, nullptr,
        fnd::Value::dictionary({{"RspData", fnd::Value::dictionary({{"RspMetaData", fnd::Value::data(packet)}})}}));
    clock.clock().advance(0.1);
    fnd::RunLoop::main().runUntilIdle();
    page->minView()->drawRectWithContext(chart, chartContext);
    column->drawRect(columnContext, column->bounds());
    chartContext.flush();
    ++pushes;
  }
  state.counters["pushes"] = double(pushes);
  state.counters["prices"] = double(counter->prices);
  state.counters["minutes"] = double(page->datas().size());
  page->stopPushObserver();
  page->endTimer();
}
// 10 pushes a second for a minute.
BENCHMARK(BM_MinutePagePush)->Iterations(600)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace yrk
