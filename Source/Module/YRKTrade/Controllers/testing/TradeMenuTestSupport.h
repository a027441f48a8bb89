#pragma once
// The fixture of the asset menus' tests: the trade tab's fixture with the simulated exchange at
// one moment behind the market server and the gateway's book, the loopback brokers saved, and
// the brokers' notices as the web site serves them, stored as the trade login leaves them.

#include <atomic>
#include <cstdint>
#include <string>
#include <vector>

#include "Foundation/UserDefaults.h"
#include "HttpServer.h"
#include "SimExchange.h"
#include "SimExchangeServer.h"
#include "TradeMarginModel.h"
#include "WTMenuViewController.h"
#include "WTTransferPages.h"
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

// The news site's new-stock notice on loopback: `body` at the notice's path, 404 elsewhere, the asks
// counted. `use()` makes it the program's news server until the site goes.
class NewStockNoticeSite {
 public:
  explicit NewStockNoticeSite(std::string body)
      : body_(std::move(body)), server_([this](const quillon::peers::HttpRequest& request) {
          quillon::peers::HttpResponse response;
          if (request.target.rfind(TradeMarginModel::kNewStockPath, 0) != 0) {
            response.status = 404;
            return response;
          }
          ++asked_;
          response.headers = {{"Content-Type", "application/json"}};
          response.body = fnd::Bytes(body_.begin(), body_.end());
          return response;
        }) {}
  ~NewStockNoticeSite() {
    fnd::UserDefaults::standard().removeObjectForKey("NewsWebServer");
    server_.stop();
  }
  bool start() { return server_.start(0); }
  void use() {
    fnd::UserDefaults::standard().setObject(fnd::Value("http://127.0.0.1:" + std::to_string(server_.port())),
                                            "NewsWebServer");
  }
  int asked() const { return asked_.load(); }

 private:
  const std::string body_;
  std::atomic<int> asked_{0};
  quillon::peers::HttpServer server_;
};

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

  // The menu's "银证转账" (its fifth button): the transfer menu and the bank-to-securities form it
  // shows first.
  std::shared_ptr<WTBankToSecuritiesController> openBankToSecurities(WTMenuViewController& menu) {
    menu.buttonAction(4);
    pass(1);
    auto transfers = topAs<WTTransferMenuController>();
    return transfers ? std::dynamic_pointer_cast<WTBankToSecuritiesController>(transfers->shownPage()) : nullptr;
  }

  std::shared_ptr<quillon::peers::SimExchange> exchange = std::make_shared<quillon::peers::SimExchange>();
};

}  // namespace yrk::trade_test
