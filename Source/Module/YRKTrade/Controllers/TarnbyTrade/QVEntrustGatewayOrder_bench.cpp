// The affiliated broker's buy page on the broker HTTP gateway channel, on loopback: from the
// confirmation's "确定" to the contract number on the page. Road: the signed order 600140 of
// jzy8001 to the loopback gateway (its book at the simulated exchange's prices) -> the answer
// with its ORDER_ID -> the form cleared and "委托请求提交成功。合同号为：…" shown. Each iteration
// (untimed) puts the alert away, types 600100, waits for the filled form (the market's list,
// static data and levels, the gateway's maximum) and sets 100 shares; then (timed) the confirmed
// order runs until the contract number shows. The counters give the median and the 99th
// percentile in milliseconds (the goal: a median under 20).

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "DLDataManagement.h"
#include "Foundation/ClassRegistry.h"
#include "Foundation/Dispatch.h"
#include "Foundation/FileSystem.h"
#include "Foundation/NotificationCenter.h"
#include "Foundation/RunLoop.h"
#include "Foundation/Sandbox.h"
#include "Foundation/UserDefaults.h"
#include "JzyGateway.h"
#include "MarketServer.h"
#include "QVEntrustPages.h"
#include "SimExchange.h"
#include "SimExchangeServer.h"
#include "TradeAccountModels.h"
#include "TradePeers.h"
#include "UIKit/AlertView.h"
#include "UIKit/NavigationController.h"
#include "UIKit/Register.h"
#include "UIKit/Screen.h"
#include "UIKit/UITest.h"
#include "UIKit/Window.h"
#include "WTMenuBases.h"
#include "WTVerifyCellPhone.h"
#include "YRKJZYHTTPDataInterface.h"
#include "YRKMarketReplyClasses.h"
#include "YRKTradeDataManagement.h"
#include "YRKTradeDataRequest.h"
#include "YRKTradePages.h"

namespace qv_entrust_gateway_order_bench {

using Clock = std::chrono::steady_clock;
using quillon::peers::JzyGateway;
using quillon::peers::SimExchange;
using quillon::peers::TradePeers;

bool runUntil(const std::function<bool()>& condition, double seconds = 10) {
  return fnd::RunLoop::main().runUntil(condition, seconds);
}

yrk::DLDataManagement& data() {
  yrk::DLDataManagementOptions options;
  options.navServers = fnd::Value::array();
  options.cacheFolder = fnd::fs::joinPath(fnd::Sandbox::tmp(), "qv-gateway-order-bench");
  options.transientProxied = [] { return false; };
  yrk::DLDataManagement::setSharedOptions(std::move(options));
  auto& registry = fnd::ClassRegistry::shared();
  ui::registerUIKitClasses(registry);
  yrk::registerMarketReplyClasses(registry);
  yrk::registerTradePages(registry);
  return yrk::DLDataManagement::sharedDLDataManagement();
}

// jzy8001 logged in at the gateway as the trade login page leaves it.
bool logIn(yrk::DLDataManagement& dm) {
  auto account = std::make_shared<yrk::TradeAccountInfo>();
  account->setSecurityCompanyName(TradePeers::kJzyBroker);
  account->setTradeAccount(JzyGateway::kAccount);
  account->setAccountType("0");
  account->setYunLoginType(2);
  dm.setTradeAccountInfo(account);
  dm.setYunLoginType(2);
  auto sender = yrk::YRKTradeDataRequest::create<yrk::YRKTradeHttpRequest>();
  bool done = false, ok = false;
  sender->sendTradeRequest(yrk::YRKJZYHTTPDataInterface::makeRequestUserLoginWithAccount(
                               std::string(JzyGateway::kAccount), std::string(JzyGateway::kPassword),
                               std::string(JzyGateway::kCompanyId)),
                           nullptr, [&](const fnd::Value&) { done = ok = true; }, [&](const fnd::Value&) { done = true; });
  if (!runUntil([&] { return done; }) || !ok) return false;
  dm.setJzyCompanyId(JzyGateway::kCompanyId);
  dm.yrkTradeDataManagement().setLoginStatus(2);
  return !dm.yrkTradeDataManagement().jzyLoginSession().empty();
}

void closeAlerts() {
  for (const auto& v : ui::test::findAll(ui::test::Query::ofClass("AlertPanelView")))
    if (auto panel = std::dynamic_pointer_cast<ui::AlertPanelView>(v); panel && panel->button(0)) panel->button(0)->press();
  fnd::RunLoop::main().runUntilIdle(2);
}

void BM_AffiliatedBuyConfirmToContractNumberGateway(benchmark::State& state) {
  auto& dm = data();
  auto exchange = std::make_shared<SimExchange>();
  const int64_t at = SimExchange::beijingTime(2025, 3, 5, 10, 30);
  quillon::peers::MarketServer market;
  JzyGateway gateway;
  gateway.setPriceSource([exchange, at](const std::string& code) { return TradePeers::bookQuote(*exchange, code, at); });
  gateway.setClock([at] { return at; });
  fnd::fs::createDirectories(fnd::Sandbox::documents());
  yrk::WTVerifyCellPhone::setShared(yrk::WTVerifyCellPhone::create());
  if (!market.start() || !gateway.start()) {
    state.SkipWithError("the peers did not start");
    return;
  }
  fnd::Value settings = fnd::Value::dictionary();
  JzyGateway::addSettings(settings, gateway.port());
  for (const auto& [key, value] : settings.entries()) fnd::UserDefaults::standard().setObject(value, key.stringValue());
  quillon::peers::SimExchangeServer::install(market, exchange, [at] { return at; });
  dm.setMarketServerInfo(fnd::Value::array({market.serverEntry()}));
  if (!runUntil([&] { return dm.isConnectedMarketServer(); }) || !logIn(dm)) {
    state.SkipWithError("no market connection or no login of jzy8001");
    return;
  }
  ui::Screen::setMetrics({375, 667}, 1);
  auto window = std::make_shared<ui::Window>(gfx::Rect{0, 0, 375, 667});
  window->makeKeyAndVisible();
  auto page = std::dynamic_pointer_cast<yrk::QVEntrustBuyController>(
      yrk::WTMenuBases::page("QVEntrustBuyController", fnd::Value::dictionary({{"busSellType", int64_t(0)}})));
  auto nav = std::make_shared<ui::NavigationController>(page);
  ui::setRootViewController(*window, nav);
  fnd::RunLoop::main().runUntilIdle(5);

  auto field = page->stockCodeField();
  auto filled = [&] {
    return !page->JZYStockCode().empty() && !page->priceField()->text().empty() &&
           page->availableAmountField()->text().rfind("可买", 0) == 0;
  };
  std::vector<double> millis;
  for (auto _ : state) {
    state.PauseTiming();
    closeAlerts();
    field->becomeFirstResponder();
    field->setText("600100");
    fnd::NotificationCenter::defaultCenter().post("UITextFieldTextDidChangeNotification", field);
    if (!runUntil(filled)) {
      state.SkipWithError("the form was not filled");
      break;
    }
    page->amountField()->setText("100");
    state.ResumeTiming();
    const auto start = Clock::now();
    page->requestEntrust(true);
    // The success handler clears the form, then shows the contract number.
    if (!runUntil([&] { return field->text().empty(); })) {
      state.SkipWithError("no contract number came");
      break;
    }
    millis.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
  }
  if (!millis.empty()) {
    std::sort(millis.begin(), millis.end());
    state.counters["median_ms"] = millis[millis.size() / 2];
    state.counters["p99_ms"] = millis[std::min(millis.size() - 1, millis.size() * 99 / 100)];
  }
  closeAlerts();
  ui::setRootViewController(*window, nullptr);
  dm.yrkTradeDataManagement().loginOutTrade();
  dm.setYunLoginType(0);
  for (const auto& [key, value] : settings.entries()) fnd::UserDefaults::standard().removeObjectForKey(key.stringValue());
  fnd::RunLoop::main().runUntil([] { return fnd::DispatchQueue::allIdle(); }, 5.0);
  gateway.stop();
  market.stop();
}
BENCHMARK(BM_AffiliatedBuyConfirmToContractNumberGateway)->Iterations(200)->Unit(benchmark::kMillisecond);

}  // namespace qv_entrust_gateway_order_bench
