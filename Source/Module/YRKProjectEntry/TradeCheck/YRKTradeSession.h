#pragma once
// What the trade account checks (and the browser's quick-trade commands after them) read of the
// trade feature, which is not built yet:
//
//  - YRKTradeSession: the trade connection (`isTradeLogined`, `loginStatus`: 2 = logged in, also
//    through an HTTP trading interface; `loginOutTrade`), the account-analysis connection
//    (`loginOutTradeAccountAnalysis`), the current trade account (`tradeAccountInfo`), and the
//    trade login's stored lists (`getSecurityCompanyList`, `getSecurityCompanyIDList`,
//    `getTradeLoginAccount`). The default is a stand-in with no trade login and empty lists
//    that records the logouts; the trade feature installs the real one with setShared.
//  - YRKQuickTradeState: the data manager's quick-trade and trade-login hand-over fields
//    (`wtfastCode`, `wtfastType`, `wtnewStockCode`, `wtnewStockName`, `wtnewStockPrice`,
//    `MarginQuickType`, `YunLoginType`, `QVLoginSelected` (-1 none), `QVisFirst`). The data
//    manager does not carry them yet; until it does they live here. Thread-safe.
//  - The broker function configuration is the user-defaults key "independentAPPInfoList"
//    (read at each check).

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "YRKSecurityListItem.h"

namespace yrk {

struct TradeAccountInfo {
  std::string securityCompanyName;
  std::string securityCompanyId;  // a number as text
  int32_t tradeLoginType = 0;     // 0 normal, 1 margin, 3 Hong Kong
  int32_t YunLoginType = 0;       // 1 open trading platform, 2 broker HTTP gateway
};

struct YRKSavedTradeAccount {
  std::string account;
  int32_t tradeLoginType = 0;
};

// The saved accounts by broker key, in the stored dictionary's own key order.
using YRKSavedTradeAccounts = std::vector<std::pair<std::string, std::vector<YRKSavedTradeAccount>>>;

class YRKTradeSession {
 public:
  virtual ~YRKTradeSession() = default;
  static YRKTradeSession& shared();
  static void setShared(std::shared_ptr<YRKTradeSession> session);

  virtual bool isTradeLogined() const { return false; }
  virtual uint8_t loginStatus() const { return 0; }
  virtual void loginOutTrade() {}
  virtual void loginOutTradeAccountAnalysis() {}
  virtual std::optional<TradeAccountInfo> tradeAccountInfo() const { return std::nullopt; }
  virtual std::vector<std::shared_ptr<YRKSecurityListItem>> getSecurityCompanyList() const { return {}; }
  // Broker name -> broker id (a number as text).
  virtual std::vector<std::pair<std::string, std::string>> getSecurityCompanyIDList() const { return {}; }
  virtual YRKSavedTradeAccounts getTradeLoginAccount() const { return {}; }
};

// A trade session whose every answer is set by its owner; it records the logouts.
class YRKTradeSessionStandIn : public YRKTradeSession {
 public:
  bool isTradeLogined() const override { return tradeLogined; }
  uint8_t loginStatus() const override { return status; }
  void loginOutTrade() override {
    ++tradeLogouts;
    tradeLogined = false;
    status = 0;
  }
  void loginOutTradeAccountAnalysis() override { ++accountAnalysisLogouts; }
  std::optional<TradeAccountInfo> tradeAccountInfo() const override { return account; }
  std::vector<std::shared_ptr<YRKSecurityListItem>> getSecurityCompanyList() const override { return brokers; }
  std::vector<std::pair<std::string, std::string>> getSecurityCompanyIDList() const override { return brokerIds; }
  YRKSavedTradeAccounts getTradeLoginAccount() const override { return savedAccounts; }

  bool tradeLogined = false;
  uint8_t status = 0;
  std::optional<TradeAccountInfo> account;
  std::vector<std::shared_ptr<YRKSecurityListItem>> brokers;
  std::vector<std::pair<std::string, std::string>> brokerIds;
  YRKSavedTradeAccounts savedAccounts;
  int tradeLogouts = 0;
  int accountAnalysisLogouts = 0;
};

class YRKQuickTradeState {
 public:
  static YRKQuickTradeState& shared();

  struct Fields {
    std::string wtfastCode;
    std::string wtfastType;
    std::string wtnewStockCode;
    std::string wtnewStockName;
    std::string wtnewStockPrice;
    int32_t MarginQuickType = 0;
    int32_t YunLoginType = 0;
    int32_t QVLoginSelected = -1;
    bool QVisFirst = false;
  };

  Fields fields() const;
  void update(const std::function<void(Fields&)>& change);
  void reset();

  int32_t YunLoginType() const { return fields().YunLoginType; }
  void setYunLoginType(int32_t v) { update([v](Fields& f) { f.YunLoginType = v; }); }
  int32_t QVLoginSelected() const { return fields().QVLoginSelected; }
  void setQVLoginSelected(int32_t v) { update([v](Fields& f) { f.QVLoginSelected = v; }); }
  bool QVisFirst() const { return fields().QVisFirst; }
  void setQVisFirst(bool v) { update([v](Fields& f) { f.QVisFirst = v; }); }

 private:
  mutable std::mutex mutex_;
  Fields fields_;
};

}  // namespace yrk
