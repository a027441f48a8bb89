#pragma once
// Test support of the trade tab: the loopback trade peers (the gateway, a good and a down
// dispatch server of the broker 回环证券, the binding pages) and a market server answering the
// broker list, the shared data manager's market channel on that server, a 375 × 667 key window
// whose root is a navigation controller that the project shell hands out as the trade tab's, the
// trade store empty and the trade state logged out at the start and end of every test, on a
// virtual clock.
//
// Helpers: pages shown or pushed, the clock moved until something holds (servers answer in real
// time, so each step also gives them a little real time), the texts of the alerts shown, the
// loopback brokers saved into the store as the broker list would save them.
// Included by tests only.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "CMAsyncSocket.h"
#include "CMViewController.h"
#include "DLDataManagement.h"
#include "DLTestSupport.h"
#include "Foundation/ClassRegistry.h"
#include "Foundation/Clock.h"
#include "Foundation/Dispatch.h"
#include "Foundation/NotificationCenter.h"
#include "Foundation/Reachability.h"
#include "Foundation/RunLoop.h"
#include "Foundation/UserDefaults.h"
#include "MRDPackageData1000.h"
#include "MRDPackageData1003.h"
#include "MarketServer.h"
#include "testing/TradeAccountsTestSupport.h"
#include "testing/TradeGatewayTestSupport.h"
#include "testing/TradeRequestsTestSupport.h"
#include "TradePeers.h"
#include "UIKit/AlertView.h"
#include "UIKit/EventDispatch.h"
#include "UIKit/NavigationController.h"
#include "UIKit/ProgressHUD.h"
#include "UIKit/Register.h"
#include "UIKit/Screen.h"
#include "UIKit/Toast.h"
#include "UIKit/UITest.h"
#include "UIKit/Window.h"
#include "WTAccountAnalysisDataManagement.h"
#include "WTUserManagement.h"
#include "WTVerifyCellPhone.h"
#include "YRKAppContext.h"
#include "YRKMarketReplyClasses.h"
#include "YRKProjectContext.h"
#include "YRKSecurityListItem.h"
#include "YRKTradePages.h"
#include "YRKTradeRootViewController.h"
#include "YRKTradeBaseInterface.h"
#include "YRKTradeDataInterface.h"
#include "YRKTradeDataRequest.h"
#include "YRKTradeResponseDataBase.h"

namespace yrk::trade_test {

using tradeaccounts_test::account;
using tradeaccounts_test::address;
using tradeaccounts_test::broker;
using tradeaccounts_test::phone;

// Hands the pages one navigation controller, as the trade tab's and the current one.
class TradeShell : public YRKProjectShell {
 public:
  std::shared_ptr<ui::NavigationController> navigationViewController(int32_t) const override { return nav; }
  std::shared_ptr<ui::ViewController> tradeTabController() const override { return nav; }
  std::shared_ptr<ui::NavigationController> nav;
};

// The demonstration data of the loopback trade gateway (README, "Trade").
inline constexpr char kBroker[] = "回环证券";
inline constexpr char kConcentrated[] = "回环集中证券";
inline constexpr char kHongKong[] = "回环香港";
inline constexpr char kPhone[] = "13800138000";
inline constexpr char kPassword[] = "246810";

// Every trade state of the shared data manager back to a logged-out start.
inline void resetTradeState() {
  auto& data = DLDataManagement::sharedDLDataManagement();
  auto& trade = data.yrkTradeDataManagement();
  auto& analysis = data.yrkWTAccountAnalysisDataManagement();
  for (YRKTradeDataManagement* c : {&trade, &analysis}) {
    c->loginOutTrade();
    c->clearRequestQueue();
    c->setRspTimeOut(0);
    c->setIntervalSeconds(0);
    c->setLoginStatus(0);
    c->setHeartBeatTimeInterval(0);
  }
  // The account analysis forgets its servers, its signing and a pending opening too.
  if (auto* station = dynamic_cast<WTAccountAnalysisDataManagement*>(&analysis)) station->loginOutTradeAccountAnalysis();
  trade.clearWtLoginPasswords();
  data.setTradeAccountInfo(nullptr);
  data.setATempTradeAccountInfo(nullptr);
  data.setHKTempTradeAccountInfo(nullptr);
  data.setLoginType(0);
  data.setYunLoginType(0);
  data.setQVLoginSelected(0);
  data.setQVisFirst(false);
  data.setQSDictionaryInfo(fnd::Value::array());
  data.setLastLoginName("");
  auto& defaults = fnd::UserDefaults::standard();
  for (const char* key : {"isAddNewSecurityCompany", "securityCompanyCRC", "CurrentAddressList", "TradeProtectTime",
                          "DProtocolVerified", "SendActivetyData", "yrkAccountGroups"})
    defaults.removeObjectForKey(key);
  defaults.synchronize();
}

class TradeTabTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fnd::Reachability::resetForTesting();
    auto& registry = fnd::ClassRegistry::shared();
    ui::registerUIKitClasses(registry);
    registerMarketReplyClasses(registry);
    registerTradePages(registry);
    data = &test::quietSharedDataManagement();
    resetTradeState();
    tradeaccounts_test::clearStore();
    fnd::fs::createDirectories(fnd::Sandbox::documents());
    YRKAppContext::sharedInstance().setSchdInfo(nullptr);
    WTVerifyCellPhone::setShared(WTVerifyCellPhone::create());

    ASSERT_TRUE(market.start());
    ASSERT_TRUE(peers.start(0, &market, nullptr));
    data->setMarketServerInfo(fnd::Value::array({market.serverEntry()}));
    ASSERT_TRUE(until([&] { return data->isConnectedMarketServer(); }));

    ui::WindowRegistry::shared().reset();
    savedSize = ui::Screen::main().bounds().size;
    savedScale = ui::Screen::main().scale();
    ui::Screen::setMetrics({375, 667}, 1);
    window = std::make_shared<ui::Window>(gfx::Rect{0, 0, 375, 667});
    window->makeKeyAndVisible();
    YRKProjectContext::sharedInstance().setShell(shell);
    ui::ToastCenter::shared().clear();
  }

  void TearDown() override {
    for (const auto& w : ui::WindowRegistry::shared().windows())
      if (w != window) w->setHidden(true);
    if (window) ui::setRootViewController(*window, nullptr);
    retireNavigation();
    shell->nav.reset();
    window.reset();
    driver.runUntilIdle();
    WTVerifyCellPhone::setShared(nullptr);
    sender.reset();
    resetTradeState();
    tradeaccounts_test::clearStore();
    data->clearServerAddress();
    YRKAppContext::sharedInstance().setSchdInfo(nullptr);
    peers.stop();
    market.stop();
    test::waitUntil([] { return fnd::DispatchQueue::allIdle(); }, 5);
    YRKProjectContext::sharedInstance().setShell(nullptr);
    ui::resetEventDispatch();
    ui::WindowRegistry::shared().reset();
    ui::ToastCenter::shared().clear();
    ui::Screen::setMetrics(savedSize, savedScale);
  }

  // ---- pages ----

  // `page` as the navigation controller's root on the window.
  // The pages of the navigation shown so far leave it, so that none of them (nor a request it
  // holds back for the trade connection) lives on into a later navigation or test: something
  // a test left behind (an alert, a web page's engine) may still hold the navigation itself.
  void retireNavigation(const ui::ViewControllerPtr& shownAgain = nullptr) {
    if (!shell->nav) return;
    // A page shown again keeps the navigation it is in (its pages go with the next one).
    const auto& stack = shell->nav->viewControllers();
    if (shownAgain && std::find(stack.begin(), stack.end(), shownAgain) != stack.end()) return;
    if (shell->nav->presentedViewController()) shell->nav->dismissViewController(false);
    shell->nav->setViewControllers({}, false);
    driver.runUntilIdle();
  }
  template <class Page>
  std::shared_ptr<Page> show(std::shared_ptr<Page> page) {
    retireNavigation(page);
    shell->nav = std::make_shared<ui::NavigationController>(page);
    ui::setRootViewController(*window, shell->nav);
    driver.runUntilIdle();
    return page;
  }
  template <class Page>
  std::shared_ptr<Page> showNew() {
    return show(CMViewController::create<Page>());
  }
  void push(const ui::ViewControllerPtr& page) {
    shell->nav->pushViewController(page, false);
    driver.runUntilIdle();
  }
  // The trade tab's root page, shown once the work its showing starts has ended: the broker list
  // it asks for on load has come and its routing has run again. An answer that comes later routes
  // again, and empties a login form a test has begun to fill.
  std::shared_ptr<YRKTradeRootViewController> showTradeRoot() {
    trade().setHkSecurityCompanyList(fnd::Value::array());
    auto page = showNew<YRKTradeRootViewController>();
    EXPECT_TRUE(until([&] { return trade().hkSecurityCompanyList().count() > 0; }, 20)) << "no broker list came";
    return page;
  }
  ui::ViewControllerPtr top() const { return shell->nav ? shell->nav->topViewController() : nullptr; }
  template <class Page>
  std::shared_ptr<Page> topAs() const {
    return std::dynamic_pointer_cast<Page>(top());
  }
  // The class name of the top page (a stand-in's: the page it stands in for).
  std::string topName() const {
    auto page = top();
    if (auto standIn = std::dynamic_pointer_cast<YRKPlaceholderPage>(page)) return standIn->pageName();
    return page ? std::string(page->className()) : std::string();
  }

  // ---- time ----

  // Moves the virtual clock in steps of `step` seconds until `condition` holds, giving the
  // servers a little real time at each step. Once `seconds` of virtual time have passed, the
  // clock stands and the servers get real time alone: a loaded machine answers late, and the
  // page's own time-outs must not run out meanwhile. False when even that did not make it hold.
  bool until(const std::function<bool()>& condition, double seconds = 30, double step = 0.1) {
    return passUntil(condition, seconds, step) || fnd::RunLoop::main().runUntil(condition, kServersRealTime);
  }
  static constexpr double kServersRealTime = 20;
  // Lets `seconds` pass on the virtual clock in steps of `step`, the servers running meanwhile.
  void pass(double seconds, double step) { passUntil([] { return false; }, seconds, step); }
  // Lets at most `seconds` pass on the virtual clock, stopping early once `condition` holds (no
  // real time after it: for a condition that may well stay false). Answers the condition.
  // The clock moves only while neither side is at work: the gateway owes no answer to what it
  // has taken, no connection of the program is connecting, handling what it received or
  // holding a packet not yet sent, and no block of the program's queues is waiting to run or
  // running (a request on its way to its connection, an answer on its way to its page). On a
  // loaded machine either side may take longer than the real time a step gives, and a request's
  // own time-out, on the virtual clock, must not run out meanwhile. A gateway told to stay
  // silent has taken the request, so time-outs still come.
  bool passUntil(const std::function<bool()>& condition, double seconds, double step = 0.1) {
    auto& gateway = peers.gateway();
    const auto idle = [&] {
      return gateway.answering() == 0 && yrk::CMAsyncSocket::threadsAtWork() == 0 && fnd::DispatchQueue::allIdle();
    };
    for (double moved = 0; !condition(); moved += step) {
      if (moved > seconds) return false;
      fnd::RunLoop::main().runUntil([&] { return idle() || condition(); }, kServersRealTime);
      if (condition()) return true;
      clock.clock().advance(step);
      fnd::RunLoop::main().runUntil(condition, 0.02);
    }
    return true;
  }
  // A progress display shows (it takes the touches while it shows or fades).
  bool busy() const {
    for (const auto& view : ui::test::findAll(ui::test::Query::ofClass("ProgressHUD")))
      if (!view->isHidden() && view->alpha() > 0 && view->window()) return true;
    return false;
  }
  // Lets `seconds` pass on the virtual clock in small steps.
  void pass(double seconds) { pass(seconds, seconds > 5 ? 0.5 : 0.1); }

  // ---- the gateway ----

  // The body of the last request of `function` the gateway took; with `checked`, every such
  // request is expected to have passed the gateway's checks.
  std::string lastBody(int function, bool checked = false) {
    std::string body;
    for (const auto& c : peers.gateway().checks())
      if (c.function == function) {
        if (checked) {
          EXPECT_TRUE(c.ok()) << c.problem << "\n" << c.actual;
        }
        body = c.actual;
      }
    return body;
  }

  // The values of `tag` in every request of `function` the gateway took (refused ones too), in
  // order; "?" for a request without it.
  std::vector<std::string> sent(int function, const std::string& tag) {
    std::vector<std::string> out;
    for (const auto& c : peers.gateway().checks()) {
      if (c.function != function) continue;
      const size_t at = c.actual.find("\x01" + tag + "=");
      const size_t from = at + tag.size() + 2;
      out.push_back(at == std::string::npos ? "?" : c.actual.substr(from, c.actual.find('\x01', from) - from));
    }
    return out;
  }

  // ---- alerts ----

  // The title and message of every alert shown, front-most first.
  std::vector<std::string> alertTexts() const { return traderequests_test::alertTexts(); }
  bool alertSays(const std::string& text) const {
    for (const auto& t : alertTexts())
      if (t.find(text) != std::string::npos) return true;
    return false;
  }
  size_t alertsShown() const { return ui::test::findAll(ui::test::Query::ofClass("AlertPanelView")).size(); }
  // The alert of that title, or null; a tap on its button of that title.
  std::shared_ptr<ui::AlertPanelView> panel(const std::string& title) const {
    for (const auto& view : ui::test::findAll(ui::test::Query::ofClass("AlertPanelView")))
      if (auto p = std::dynamic_pointer_cast<ui::AlertPanelView>(view); p && p->title() == title) return p;
    return nullptr;
  }
  bool tapIn(const std::string& title, const std::string& button) {
    auto p = panel(title);
    auto target = p ? ui::test::find(*p, ui::test::Query::withText(button)) : nullptr;
    return target && driver.tap(*target) && driver.runUntilIdle();
  }

  // ---- the store ----

  // The loopback brokers as the broker list (1003) names them.
  std::vector<std::shared_ptr<YRKSecurityListItem>> loopbackBrokers() {
    MRDPackageData1003 reply;
    const fnd::Bytes body = peers.brokerListBody();
    reply.parseFromData(body, 0);
    return reply.securityList();
  }
  // 回环证券 marked as a listed top broker (property 8 = 1) in the stored broker list.
  void markTopBroker() {
    auto brokers = loopbackBrokers();
    for (const auto& b : brokers)
      if (b && b->name() == kBroker) {
        auto top = std::make_shared<YRKSecurityExtendPropertyItem>();
        top->setPropertyNo(8);
        top->setPropertyVal(1);
        b->mutableExtendPropertyData().push_back(top);
      }
    WTUserManagement::saveSecurityCompanyList(brokers);
  }
  // Saves them (and their ids) into the store.
  void saveLoopbackBrokers() {
    MRDPackageData1003 reply;
    const fnd::Bytes body = peers.brokerListBody();
    reply.parseFromData(body, 0);
    WTUserManagement::saveSecurityCompanyList(reply.securityList());
    WTUserManagement::saveSecurityCompanyIDList(reply.securityIdDic());
  }
  // The device's network operator as the market dispatch server tells it.
  void setDeviceOperator(int8_t op) {
    quillon::peers::DispatchAnswer answer;
    answer.operatorsIP = op;
    auto info = std::make_shared<MRDPackageData1000>();
    const fnd::Bytes body = quillon::peers::encodeDispatchAnswerBody(answer);
    info->parseFromData(body, 0);
    YRKAppContext::sharedInstance().setSchdInfo(info);
  }

  YRKTradeDataManagement& trade() const { return data->yrkTradeDataManagement(); }

  // ---- a trade session ----

  // The gateway as a broker's trade server.
  std::shared_ptr<YRKSecurityAddressItem> gatewayAddress() const {
    return address("127.0.0.1", static_cast<int16_t>(peers.port()), 0, 1);
  }

  // Sends through `sender` and moves the clock until its callbacks ran.
  test::TradeOutcome send(const fnd::Value& request) {
    auto outcome = std::make_shared<test::TradeOutcome>();
    if (!sender) sender = YRKTradeDataRequest::create();
    sender->sendTradeRequest(
        request, [outcome](const fnd::Value& r) { outcome->completed = true; outcome->record = r; },
        [outcome](const fnd::Value& v) { outcome->kind = "success"; outcome->value = v; },
        [outcome](const fnd::Value& v) { outcome->kind = "failure"; outcome->value = v; });
    until([&] { return outcome->completed && fnd::DispatchQueue::allIdle(); }, 20);
    return *outcome;
  }

  // `count` more holdings (601000, 601001, ..., 100 shares each) in the gateway's book of
  // `account`, so that its positions come in more than one page.
  void holdMorePositions(int count, const std::string& account = "880001") {
    auto held = peers.gateway().book().account(account);
    for (int i = 0; i < count; ++i) {
      quillon::tradegateway::BookPosition p;
      p.code = std::to_string(601000 + i);
      p.name = "证券" + std::to_string(i);
      p.shareholder = "A123456789";
      p.accountType = "3";
      p.quantity = p.available = 100;
      held.positions[p.code] = p;
    }
    peers.gateway().book().setAccount(account, held);
  }

  // Logged in with the demonstration account 880001 of 回环证券 as the trade login page leaves
  // it: the phone registration and the trade server stored, the account current, its password
  // in memory, login state 2. Login type 1 is the credit (margin) login.
  // `broker` with its registered phone and communication password logs in another broker's
  // account the same way.
  bool logIn(const std::string& number = "880001", const std::string& password = "111111", int loginType = 0,
             const std::string& broker = kBroker, const std::string& cellPhone = kPhone,
             const std::string& phonePassword = kPassword) {
    WTUserManagement::saveMobileAccountInfo(phone(broker, cellPhone, phonePassword));
    WTUserManagement::saveTradeLoginWTAddressSecurityCompayNameOperationType({gatewayAddress()}, broker, 0);
    auto current = account(broker, number);
    current->setTradeLoginType(loginType);
    WTUserManagement::saveTradeLoginAccountOperationType(current, 0);
    data->setTradeAccountInfo(current);
    trade().setWtLoginPassword(broker + number, password);
    trade().setTradeServerInfo(fnd::Value::array({peers.gateway().serverEntry()}));
    if (!until([&] { return trade().isConnectedTradeServer(); })) return false;
    auto request = std::make_shared<MobileAccountInfo>();
    request->setQsName(broker);
    request->setCellPhone(cellPhone);
    request->setVerifyCode(phonePassword);
    auto d = send(YRKTradeBaseInterface::makeRequestDProtocol(request)).value.objectAs<TRDPackageDataDProtocol>();
    if (!d || d->result != 0) return false;
    data->setLastLoginName(broker);
    YRKTradeDataInterface::LoginArguments a;
    a.terminalId = cellPhone;
    a.account = number;
    a.password = password;
    a.accountType = "0";
    a.shareholderCode = number;
    a.isQueryShareholderCode = "1";
    a.funVersion = "2";
    a.yrkAccountInfo = "0";
    a.loginType = loginType;
    if (send(YRKTradeDataInterface::makeRequestUserLogin(a)).kind != "success") return false;
    trade().setLoginStatus(2);
    return trade().isTradeLogined();
  }

  fnd::ScopedVirtualClock clock;
  ui::test::Driver driver;
  DLDataManagement* data = nullptr;
  quillon::peers::MarketServer market;
  quillon::peers::TradePeers peers;
  std::shared_ptr<YRKTradeDataRequest> sender;
  std::shared_ptr<TradeShell> shell = std::make_shared<TradeShell>();
  std::shared_ptr<ui::Window> window;
  gfx::Size savedSize;
  double savedScale = 1;
};

}  // namespace yrk::trade_test
