// The collateral buy form of a margin login on loopback: from the sixth digit of a code typed
// into the code field to the filled form (name, price, limits and the maximum quantity shown).
// Road: the text change -> 11102 on the trade channel to the loopback gateway (its credit book
// at the simulated exchange's prices) -> the quote fills the form -> 2939 and 2940 on the market
// channel -> the default price and the shareholder account -> 11110 -> "可买…股". Each iteration
// empties the code, types the six digits and runs the main loop until the form is filled; the
// counters give the median and the 99th percentile in milliseconds (the goal: a median under
// 20).

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "CMViewController.h"
#include "DLDataManagement.h"
#include "Foundation/ClassRegistry.h"
#include "Foundation/Dispatch.h"
#include "Foundation/FileSystem.h"
#include "Foundation/NotificationCenter.h"
#include "Foundation/RunLoop.h"
#include "Foundation/Sandbox.h"
#include "MarketServer.h"
#include "SimExchange.h"
#include "SimExchangeServer.h"
#include "TRDLoginReplies.h"
#include "TradeGateway.h"
#include "TradePeers.h"
#include "UIKit/NavigationController.h"
#include "UIKit/Register.h"
#include "UIKit/Screen.h"
#include "UIKit/Window.h"
#include "WTMarginEntrustPages.h"
#include "WTMenuBases.h"
#include "WTUserManagement.h"
#include "WTVerifyCellPhone.h"
#include "YRKMarketReplyClasses.h"
#include "YRKTradeBaseInterface.h"
#include "YRKTradeDataInterface.h"
#include "YRKTradeDataManagement.h"
#include "YRKTradeDataRequest.h"
#include "YRKTradePages.h"

namespace wt_margin_entrust_form_bench {

using Clock = std::chrono::steady_clock;
using quillon::peers::SimExchange;

constexpr char kBroker[] = "回环证券";
constexpr char kPhone[] = "13800138000";
constexpr char kPhonePassword[] = "246810";

bool runUntil(const std::function<bool()>& condition, double seconds = 10) {
  return fnd::RunLoop::main().runUntil(condition, seconds);
}

yrk::DLDataManagement& data() {
  yrk::DLDataManagementOptions options;
  options.navServers = fnd::Value::array();
  options.cacheFolder = fnd::fs::joinPath(fnd::Sandbox::tmp(), "margin-bench");
  options.transientProxied = [] { return false; };
  yrk::DLDataManagement::setSharedOptions(std::move(options));
  auto& registry = fnd::ClassRegistry::shared();
  ui::registerUIKitClasses(registry);
  yrk::registerMarketReplyClasses(registry);
  yrk::registerTradePages(registry);
  return yrk::DLDataManagement::sharedDLDataManagement();
}

// Sends through `sender` and runs the main loop until it is answered; whether it succeeded.
bool send(yrk::YRKTradeDataRequest& sender, const fnd::Value& request) {
  bool done = false, ok = false;
  sender.sendTradeRequest(request, nullptr, [&](const fnd::Value&) { done = ok = true; },
                          [&](const fnd::Value&) { done = true; });
  return runUntil([&] { return done; }) && ok;
}

// The margin login of 880001 as the trade login leaves it.
bool logIn(yrk::DLDataManagement& dm, quillon::peers::TradePeers& peers) {
  auto& trade = dm.yrkTradeDataManagement();
  auto server = std::make_shared<yrk::YRKSecurityAddressItem>();
  server->setAddress("127.0.0.1");
  server->setPort(static_cast<int16_t>(peers.port()));
  server->setAddressType(1);
  auto mobile = std::make_shared<yrk::MobileAccountInfo>();
  mobile->setQsName(kBroker);
  mobile->setCellPhone(kPhone);
  mobile->setVerifyCode(kPhonePassword);
  mobile->setLoginViewType(1);
  yrk::WTUserManagement::saveMobileAccountInfo(mobile);
  yrk::WTUserManagement::saveTradeLoginWTAddressSecurityCompayNameOperationType({server}, kBroker, 0);
  auto account = std::make_shared<yrk::TradeAccountInfo>();
  account->setSecurityCompanyName(kBroker);
  account->setTradeAccount("880001");
  account->setAccountType("0");
  account->setTradeLoginType(1);
  yrk::WTUserManagement::saveTradeLoginAccountOperationType(account, 0);
  dm.setTradeAccountInfo(account);
  trade.setWtLoginPassword(std::string(kBroker) + "880001", "111111");
  trade.setTradeServerInfo(fnd::Value::array({peers.gateway().serverEntry()}));
  if (!runUntil([&] { return trade.isConnectedTradeServer(); })) return false;
  auto sender = yrk::YRKTradeDataRequest::create();
  if (!send(*sender, yrk::YRKTradeBaseInterface::makeRequestDProtocol(mobile))) return false;
  dm.setLastLoginName(kBroker);
  yrk::YRKTradeDataInterface::LoginArguments a;
  a.terminalId = kPhone;
  a.account = "880001";
  a.password = "111111";
  a.accountType = "0";
  a.shareholderCode = "880001";
  a.isQueryShareholderCode = "1";
  a.funVersion = "2";
  a.yrkAccountInfo = "0";
  a.loginType = 1;
  if (!send(*sender, yrk::YRKTradeDataInterface::makeRequestUserLogin(a))) return false;
  trade.setLoginStatus(2);
  return trade.isTradeLogined();
}

void BM_MarginSixthDigitToFilledForm(benchmark::State& state) {
  auto& dm = data();
  auto exchange = std::make_shared<SimExchange>();
  const int64_t at = SimExchange::beijingTime(2025, 3, 5, 10, 30);
  quillon::peers::MarketServer market;
  quillon::peers::TradePeers peers;
  fnd::fs::createDirectories(fnd::Sandbox::documents());
  yrk::WTVerifyCellPhone::setShared(yrk::WTVerifyCellPhone::create());
  if (!market.start() || !peers.start(0, &market, nullptr)) {
    state.SkipWithError("the peers did not start");
    return;
  }
  peers.setExchange(exchange, [at] { return at; });
  quillon::peers::SimExchangeServer::install(market, exchange, [at] { return at; });
  dm.setMarketServerInfo(fnd::Value::array({market.serverEntry()}));
  if (!runUntil([&] { return dm.isConnectedMarketServer(); })) {
    state.SkipWithError("no market connection");
    return;
  }
  if (!logIn(dm, peers)) {
    state.SkipWithError("no margin login");
    return;
  }
  ui::Screen::setMetrics({375, 667}, 1);
  auto window = std::make_shared<ui::Window>(gfx::Rect{0, 0, 375, 667});
  window->makeKeyAndVisible();
  dm.setMarginQuickType(1);
  auto page = std::dynamic_pointer_cast<yrk::WTMarginEntrustBuyController>(yrk::WTMenuBases::page(
      "WTMarginEntrustBuyController", fnd::Value::dictionary({{"busSellType", int64_t(0)}})));
  auto nav = std::make_shared<ui::NavigationController>(page);
  ui::setRootViewController(*window, nav);
  fnd::RunLoop::main().runUntilIdle(5);

  auto field = page->stockCodeField();
  auto filled = [&] {
    return page->priceData() && !page->priceField()->text().empty() &&
           page->availableAmountField()->text().rfind("可买", 0) == 0;
  };
  std::vector<double> millis;
  for (auto _ : state) {
    state.PauseTiming();
    field->becomeFirstResponder();
    field->setText("");
    fnd::NotificationCenter::defaultCenter().post("UITextFieldTextDidChangeNotification", field);
    runUntil([&] { return page->availableAmountField()->text().empty(); });
    field->setText("60010");
    state.ResumeTiming();
    const auto start = Clock::now();
    field->setText("600100");
    fnd::NotificationCenter::defaultCenter().post("UITextFieldTextDidChangeNotification", field);
    if (!runUntil(filled)) {
      state.SkipWithError("the form was not filled");
      break;
    }
    millis.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
  }
  if (!millis.empty()) {
    std::sort(millis.begin(), millis.end());
    state.counters["median_ms"] = millis[millis.size() / 2];
    state.counters["p99_ms"] = millis[std::min(millis.size() - 1, millis.size() * 99 / 100)];
  }
  ui::setRootViewController(*window, nullptr);
  dm.yrkTradeDataManagement().loginOutTrade();
  fnd::RunLoop::main().runUntil([] { return fnd::DispatchQueue::allIdle(); }, 5.0);
  peers.stop();
  market.stop();
}
BENCHMARK(BM_MarginSixthDigitToFilledForm)->Iterations(200)->Unit(benchmark::kMillisecond);

}  // namespace wt_margin_entrust_form_bench
