// The affiliated broker's buy page on the trade protocol, on loopback: from the confirmation's
// "确定" to the contract number on the page. Road: the order 11116 of 990001 to the loopback
// gateway (its book at the simulated exchange's prices) -> the answer with its entrust number ->
// the form cleared and "委托请求提交成功。合同号为：…" shown. Each iteration (untimed) puts the
// alert away, types 600100, waits for the filled form and sets 100 shares; then (timed) the
// confirmed order runs until the contract number shows. The counters give the median and the
// 99th percentile in milliseconds (the goal: a median under 20). The Platform variant takes the
// same road over the open trading platform.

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
#include "Foundation/UserDefaults.h"
#include "MarketServer.h"
#include "QVEntrustPages.h"
#include "SimExchange.h"
#include "SimExchangeServer.h"
#include "TradeGateway.h"
#include "TradePeers.h"
#include "UIKit/AlertView.h"
#include "UIKit/NavigationBar.h"
#include "UIKit/NavigationController.h"
#include "UIKit/Register.h"
#include "UIKit/Screen.h"
#include "UIKit/UITest.h"
#include "UIKit/Window.h"
#include "WTMenuBases.h"
#include "WTUserManagement.h"
#include "WTVerifyCellPhone.h"
#include "YRKMarketReplyClasses.h"
#include "YRKTradeBaseInterface.h"
#include "YRKTradeDataInterface.h"
#include "YRKTradeDataManagement.h"
#include "YRKTradeDataRequest.h"
#include "YRKTradePages.h"

namespace qv_entrust_order_bench {

using Clock = std::chrono::steady_clock;
using quillon::peers::SimExchange;
using quillon::peers::TradePeers;

// One phone number serves both the saved mobile account and the login's terminalId, so the two
// requests sent in logIn name the same phone.
constexpr char kPhone[] = "13500135000";
constexpr char kPhonePassword[] = "975310";

// Replies and UI work arrive on the main run loop, so waiting means turning that loop until the
// condition holds. After 10 seconds by default the wait gives up, and the callers take a false
// result as a failure.
bool runUntil(const std::function<bool()>& condition, double seconds = 10) {
  return fnd::RunLoop::main().runUntil(condition, seconds);
}

// The options go in before the shared data manager is fetched. The server list stays empty, so the
// loopback market set later with setMarketServerInfo is the one used. Reply classes and pages are
// registered here because the page is later asked for by its class name.
yrk::DLDataManagement& data() {
  yrk::DLDataManagementOptions options;
  options.navServers = fnd::Value::array();
  options.cacheFolder = fnd::fs::joinPath(fnd::Sandbox::tmp(), "qv-order-bench");
  options.transientProxied = [] { return false; };
  yrk::DLDataManagement::setSharedOptions(std::move(options));
  auto& registry = fnd::ClassRegistry::shared();
  ui::registerUIKitClasses(registry);
  yrk::registerMarketReplyClasses(registry);
  yrk::registerTradePages(registry);
  return yrk::DLDataManagement::sharedDLDataManagement();
}

// Turns the callback request into a blocking one. A failure sets done but not ok, so a refused
// request ends the wait at once with false instead of using up the 10 seconds.
bool send(yrk::YRKTradeDataRequest& sender, const fnd::Value& request) {
  bool done = false, ok = false;
  sender.sendTradeRequest(request, nullptr, [&](const fnd::Value&) { done = ok = true; },
                          [&](const fnd::Value&) { done = true; });
  return runUntil([&] { return done; }) && ok;
}

// The login of 990001 as the trade login leaves it.
bool logIn(yrk::DLDataManagement& dm, TradePeers& peers) {
  // The peers must already be running, because the server entry takes its port from them. The
  // steps build on each other: saved accounts, then the connection, then the protocol request,
  // then the user login. A failed step returns false before the login status is touched.
  const std::string broker = TradePeers::kAffiliatedBroker;
  auto& trade = dm.yrkTradeDataManagement();
  auto server = std::make_shared<yrk::YRKSecurityAddressItem>();
  server->setAddress("127.0.0.1");
  server->setPort(static_cast<int16_t>(peers.port()));
  server->setAddressType(1);
  auto mobile = std::make_shared<yrk::MobileAccountInfo>();
  mobile->setQsName(broker);
  mobile->setCellPhone(kPhone);
  mobile->setVerifyCode(kPhonePassword);
  mobile->setLoginViewType(1);
  yrk::WTUserManagement::saveMobileAccountInfo(mobile);
  yrk::WTUserManagement::saveTradeLoginWTAddressSecurityCompayNameOperationType({server}, broker, 0);
  auto account = std::make_shared<yrk::TradeAccountInfo>();
  account->setSecurityCompanyName(broker);
  account->setTradeAccount(TradePeers::kAffiliatedAccount);
  account->setAccountType("0");
  account->setTradeLoginType(0);
  yrk::WTUserManagement::saveTradeLoginAccountOperationType(account, 0);
  dm.setTradeAccountInfo(account);
  // The password is stored under the broker name joined directly to the account number, so both
  // parts must match those of the account set just above.
  trade.setWtLoginPassword(broker + TradePeers::kAffiliatedAccount, TradePeers::kAffiliatedPassword);
  trade.setTradeServerInfo(fnd::Value::array({peers.gateway().serverEntry()}));
  // Setting the server info only starts the connection; the first request waits until it stands.
  if (!runUntil([&] { return trade.isConnectedTradeServer(); })) return false;
  auto sender = yrk::YRKTradeDataRequest::create();
  // This request carries the mobile account and has to succeed before the user login is sent.
  if (!send(*sender, yrk::YRKTradeBaseInterface::makeRequestDProtocol(mobile))) return false;
  dm.setLastLoginName(broker);
  yrk::YRKTradeDataInterface::LoginArguments a;
  a.terminalId = kPhone;
  a.account = TradePeers::kAffiliatedAccount;
  a.password = TradePeers::kAffiliatedPassword;
  a.accountType = "0";
  a.shareholderCode = TradePeers::kAffiliatedAccount;
  a.isQueryShareholderCode = "1";
  a.funVersion = "2";
  a.yrkAccountInfo = "0";
  a.loginType = 0;
  if (!send(*sender, yrk::YRKTradeDataInterface::makeRequestUserLogin(a))) return false;
  // The status is set by hand because the login page, which would do it, takes no part here. The
  // result still comes from the data manager's own check.
  trade.setLoginStatus(2);
  return trade.isTradeLogined();
}

// Presses the first button of every shown alert.
void closeAlerts() {
  // The panels are collected first and pressed afterwards; the loop then runs so that the
  // dismissals are carried out before the next step.
  for (const auto& v : ui::test::findAll(ui::test::Query::ofClass("AlertPanelView")))
    if (auto panel = std::dynamic_pointer_cast<ui::AlertPanelView>(v); panel && panel->button(0)) panel->button(0)->press();
  fnd::RunLoop::main().runUntilIdle(2);
}

void BM_AffiliatedBuyConfirmToContractNumber(benchmark::State& state) {
  auto& dm = data();
  auto exchange = std::make_shared<SimExchange>();
  // A fixed time within the morning trading session. The gateway and the market both get it as
  // their clock, so the result does not depend on the hour the benchmark is run.
  const int64_t at = SimExchange::beijingTime(2025, 3, 5, 10, 30);
  quillon::peers::MarketServer market;
  TradePeers peers;
  fnd::fs::createDirectories(fnd::Sandbox::documents());
  yrk::WTVerifyCellPhone::setShared(yrk::WTVerifyCellPhone::create());
  // The market starts first because the peers are handed a pointer to it; if it fails, the peers
  // are not started.
  if (!market.start() || !peers.start(0, &market, nullptr)) {
    state.SkipWithError("the peers did not start");
    return;
  }
  // Gateway and market share one exchange object, so the price offered in the form and the book
  // the order meets come from the same source.
  peers.setExchange(exchange, [at] { return at; });
  quillon::peers::SimExchangeServer::install(market, exchange, [at] { return at; });
  dm.setMarketServerInfo(fnd::Value::array({market.serverEntry()}));
  if (!runUntil([&] { return dm.isConnectedMarketServer(); })) {
    state.SkipWithError("no market connection");
    return;
  }
  if (!logIn(dm, peers)) {
    state.SkipWithError("no login of 990001");
    return;
  }
  // The metrics are set before the page exists, since its frames derive from the screen width: 375
  // gives a = 235, which puts the five levels at x 255 with a width of 110.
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
    // The quote record alone is not enough: the default price and the available quantity arrive
    // after the levels. The rfind from position 0 is a starts-with test, so the text has to begin
    // with "可买".
    return page->priceData() && !page->priceField()->text().empty() &&
           page->availableAmountField()->text().rfind("可买", 0) == 0;
  };
  std::vector<double> millis;
  for (auto _ : state) {
    state.PauseTiming();
    closeAlerts();
    field->becomeFirstResponder();
    field->setText("600100");
    // The text is set from code, so the change notification is posted by hand to let the form
    // react as it does to typing.
    fnd::NotificationCenter::defaultCenter().post("UITextFieldTextDidChangeNotification", field);
    if (!runUntil(filled)) {
      state.SkipWithError("the form was not filled");
      break;
    }
    // The quantity, one lot, goes in after the form is filled and before the clock resumes.
    page->amountField()->setText("100");
    state.ResumeTiming();
    // A separate clock is kept because the median and the percentile need the single times, not
    // the library's total.
    const auto start = Clock::now();
    page->requestEntrust(true);
    // The success handler clears the form, then shows the contract number.
    if (!runUntil([&] { return field->text().empty(); })) {
      state.SkipWithError("no contract number came");
      // SkipWithError does not leave the loop by itself, hence the break. The failed round adds no
      // sample.
      break;
    }
    millis.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
  }
  // With no samples there is no element to read, and size() - 1 would wrap round.
  if (!millis.empty()) {
    std::sort(millis.begin(), millis.end());
    state.counters["median_ms"] = millis[millis.size() / 2];
    // With 200 sorted samples the median is index 100 and this one is 200 * 99 / 100 = 198, the
    // second slowest.
    state.counters["p99_ms"] = millis[std::min(millis.size() - 1, millis.size() * 99 / 100)];
  }
  // The last round's alert is still up, since the loop puts alerts away only at the start of a
  // round.
  closeAlerts();
  ui::setRootViewController(*window, nullptr);
  dm.yrkTradeDataManagement().loginOutTrade();
  // Queued work gets up to 5 seconds to finish while the peers still answer; only then are they
  // stopped.
  fnd::RunLoop::main().runUntil([] { return fnd::DispatchQueue::allIdle(); }, 5.0);
  peers.stop();
  market.stop();
}
// The fixed count keeps the sample size, and so the percentile's position, the same from run to
// run.
BENCHMARK(BM_AffiliatedBuyConfirmToContractNumber)->Iterations(200)->Unit(benchmark::kMillisecond);

// The same road over the open trading platform (YunLoginType 1): the account bound at the
// loopback platform, the order "entrust_enter" over HTTP (form-encoded, the bearer token) to the
// platform on the gateway's book -> its entrust_no -> the form cleared and the contract number.
void BM_AffiliatedBuyConfirmToContractNumberPlatform(benchmark::State& state) {
  auto& dm = data();
  auto exchange = std::make_shared<SimExchange>();
  const int64_t at = SimExchange::beijingTime(2025, 3, 5, 10, 30);
  quillon::peers::MarketServer market;
  TradePeers peers;
  fnd::fs::createDirectories(fnd::Sandbox::documents());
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
  auto& defaults = fnd::UserDefaults::standard();
  // Server and phone are read from the user defaults, so both are stored before the binding
  // starts. The phone's key is prefixed with the broker name.
  defaults.setString(peers.webBase(), "HSYTradeServer");
  defaults.setString(TradePeers::kHsyPhone, std::string(TradePeers::kHsyBroker) + "HSYPhoneNO");
  auto& trade = dm.yrkTradeDataManagement();
  // The pages read the channel from this value at each request, so it has to be 1 before the order
  // page asks for anything.
  dm.setYunLoginType(1);
  trade.setHsyTargetcompid(TradePeers::kHsyTargetCompId);
  auto account = std::make_shared<yrk::TradeAccountInfo>();
  account->setSecurityCompanyName(TradePeers::kHsyBroker);
  account->setTradeAccount(TradePeers::kHsyAccount);
  account->setAccountType("0");
  account->setYunLoginType(1);
  dm.setTradeAccountInfo(account);
  trade.setWtLoginPassword(std::string(TradePeers::kHsyBroker) + TradePeers::kHsyAccount, "444444");
  // Starting from 3 makes the wait below meaningful: a status of 2 can then only have been set
  // after this point.
  trade.setLoginStatus(3);
  ui::Screen::setMetrics({375, 667}, 1);
  auto window = std::make_shared<ui::Window>(gfx::Rect{0, 0, 375, 667});
  window->makeKeyAndVisible();
  // The automatic login is a method of the base page, so a plain one is shown as the root to run
  // it. The order page is pushed above it once the account is bound.
  auto binder = yrk::CMViewController::create<yrk::WTViewBaseController>();
  auto nav = std::make_shared<ui::NavigationController>(binder);
  ui::setRootViewController(*window, nav);
  binder->tradeUserAutoLogin();
  // Both conditions are needed: the status must have become 2 and the login's public key must be
  // present.
  if (!runUntil([&] { return trade.loginStatus() == 2 && !trade.hsyLoginPublicKey().empty(); })) {
    state.SkipWithError("no binding of the platform's account");
    return;
  }
  auto page = std::dynamic_pointer_cast<yrk::QVEntrustBuyController>(
      yrk::WTMenuBases::page("QVEntrustBuyController", fnd::Value::dictionary({{"busSellType", int64_t(0)}})));
  nav->pushViewController(page, false);
  fnd::RunLoop::main().runUntilIdle(5);

  auto field = page->stockCodeField();
  auto filled = [&] {
    // On this channel the quote starts with the product code, such as "600100.SS", so that code
    // takes the place of the quote record in the test.
    return !page->HSYStockCode().empty() && !page->priceField()->text().empty() &&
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
    // The emptied code field marks success here too; if it keeps its text for 10 seconds, the run
    // ends with an error.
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
  trade.loginOutTrade();
  // The data manager is shared by the whole process, so the channel goes back to 0; left at 1,
  // later requests would still take the platform's road.
  dm.setYunLoginType(0);
  dm.setTradeAccountInfo(nullptr);
  // The stored address points at the loopback platform, which is about to stop.
  defaults.removeObjectForKey("HSYTradeServer");
  fnd::RunLoop::main().runUntil([] { return fnd::DispatchQueue::allIdle(); }, 5.0);
  peers.stop();
  market.stop();
}
BENCHMARK(BM_AffiliatedBuyConfirmToContractNumberPlatform)->Iterations(200)->Unit(benchmark::kMillisecond);

}  // namespace qv_entrust_order_bench
