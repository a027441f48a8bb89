#pragma once
// The fixture of the asset menus' tests: the trade tab's fixture with the simulated exchange at
// one moment behind the market server and the gateway's book, the loopback brokers saved, and
// the brokers' notices as the web site serves them, stored as the trade login leaves them.

#include <cstdint>
#include <vector>

#include "Foundation/UserDefaults.h"
#include "SimExchange.h"
#include "SimExchangeServer.h"
#include "WTUserManagement.h"
#include "testing/TradeTabTestSupport.h"

namespace yrk::trade_test {

// The function ids of a menu's sections.
inline std::vector<std::vector<int64_t>> sectionIds(const std::vector<std::vector<fnd::Value>>& sections) {
  std::vector<std::vector<int64_t>> out;
  for (const auto& s : sections) {
    out.emplace_back();
    for (const auto& i : s) out.back().push_back(i["id"].intValue());
  }
  return out;
}

class TradeMenuTest : public TradeTabTest {
 protected:
  static inline const int64_t kAt = quillon::peers::SimExchange::beijingTime(2025, 3, 5, 10, 30);

  void SetUp() override {
    TradeTabTest::SetUp();
    peers.setExchange(exchange, [] { return kAt; });
    quillon::peers::SimExchangeServer::install(market, exchange, [] { return kAt; });
    saveLoopbackBrokers();
    fnd::UserDefaults::standard().setObject(
        fnd::Value::dictionary({{"time", WTUserManagement::today()}, {"info", peers.brokerNotices().at(0)["data"]}}),
        WTUserManagement::kIndependentAPPInfoList);
  }
  void TearDown() override {
    fnd::UserDefaults::standard().removeObjectForKey(WTUserManagement::kIndependentAPPInfoList);
    fnd::UserDefaults::standard().removeObjectForKey("LastLoginType");
    TradeTabTest::TearDown();
  }

  std::shared_ptr<quillon::peers::SimExchange> exchange = std::make_shared<quillon::peers::SimExchange>();
};

}  // namespace yrk::trade_test
