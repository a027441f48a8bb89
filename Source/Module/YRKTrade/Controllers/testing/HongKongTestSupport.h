#pragma once
// Test support of the Hong Kong broker pages: the trade tab's peers with the broker 回环香港
// verified (its phone and trade server stored), the Hong Kong settings cleared, and hk8001 logged
// in through the trade root page's Hong Kong segment to the Hong Kong trade menu. The market
// server and the gateway's Hong Kong desk quote one simulated exchange.
// Included by tests only.

#include <ctime>
#include <iostream>

#include "HKTradeSettings.h"
#include "SimExchange.h"
#include "SimExchangeServer.h"
#include "WTHKTradeMenuController.h"
#include "YRKTradeRootHongKongLogin.h"
#include "YRKTradeRootViewController.h"
#include "testing/TradeTabTestSupport.h"

namespace yrk::hong_kong_test {

class HongKongTest : public trade_test::TradeTabTest {
 protected:
  void SetUp() override {
    TradeTabTest::SetUp();
    if (HasFatalFailure()) return;
    auto exchange = std::make_shared<quillon::peers::SimExchange>();
    // One time for both (the market server's own default follows the virtual clock).
    auto now = [] { return static_cast<int64_t>(std::time(nullptr)); };
    peers.setExchange(exchange, now);
    quillon::peers::SimExchangeServer::install(market, exchange, now);
    saveLoopbackBrokers();
    for (const char* key : {"LastLoginSecurityName", "CurrentSecurityName", "CurrentLoginTradeAccount",
                            HKTradeSettings::kDefaultsKey})
      fnd::UserDefaults::standard().removeObjectForKey(key);
    WTUserManagement::saveMobileAccountInfo(trade_test::phone(trade_test::kHongKong, "13700137000", "864200"));
    WTUserManagement::saveTradeLoginWTAddressSecurityCompayNameOperationType({gatewayAddress()}, trade_test::kHongKong,
                                                                             0);
  }
  void TearDown() override {
    fnd::UserDefaults::standard().removeObjectForKey(HKTradeSettings::kDefaultsKey);
    data->setTradeType("");
    data->setTradeCode("");
    TradeTabTest::TearDown();
  }

  // hk8001 logged in through the root page's Hong Kong segment: the menu on top.
  std::shared_ptr<WTHKTradeMenuController> logInToMenu() {
    root = showTradeRoot();
    root->segmentAction(1);
    driver.runUntilIdle();
    auto& view = *root->hongKongLogin()->loginView();
    view.tradeAccountField()->textField()->setText("hk8001");
    view.passwordField()->setText("333333");
    EXPECT_TRUE(driver.tap(*view.loginButton()));
    until([&] { return topAs<WTHKTradeMenuController>() != nullptr || alertsShown() > 0; }, 20);
    pass(0.5);
    auto menu = topAs<WTHKTradeMenuController>();
    if (!menu) {  // what stood instead, for the test that expected the menu to say
      std::string alerts;
      for (const auto& text : alertTexts()) alerts += " [" + text + "]";
      std::cerr << "no menu after the login: " << topName() << " on top, alerts:" << alerts << "\n";
    }
    return menu;
  }

  std::shared_ptr<YRKTradeRootViewController> root;
};

}  // namespace yrk::hong_kong_test
