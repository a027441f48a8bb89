#pragma once
// What the trade account checks (and the browser's quick-trade commands after them) read of the
// trade account store: the stored broker list (`getSecurityCompanyList`), broker ids by name
// (`getSecurityCompanyIDList`) and the saved trade accounts by broker key
// (`getTradeLoginAccount`). The store (WTUserManagement, its files and keychain items) comes with
// the trade tab; until then the default is YRKTradeAccountListsStandIn, with empty lists that its
// owner may fill. The trade connections, the current trade account and the quick-trade fields are
// read from the data manager (DLDataManagement) itself.

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "TradeAccountModels.h"
#include "YRKSecurityListItem.h"

namespace yrk {

// The saved accounts by broker key, in the stored dictionary's own key order.
using YRKSavedTradeAccounts = std::vector<std::pair<std::string, std::vector<std::shared_ptr<TradeAccountInfo>>>>;

class YRKTradeAccountLists {
 public:
  virtual ~YRKTradeAccountLists() = default;
  static YRKTradeAccountLists& shared();
  static void setShared(std::shared_ptr<YRKTradeAccountLists> lists);

  virtual std::vector<std::shared_ptr<YRKSecurityListItem>> getSecurityCompanyList() const = 0;
  // Broker name -> broker id (a number as text).
  virtual std::vector<std::pair<std::string, std::string>> getSecurityCompanyIDList() const = 0;
  virtual YRKSavedTradeAccounts getTradeLoginAccount() const = 0;
};

// The lists as its owner sets them (empty by default).
class YRKTradeAccountListsStandIn : public YRKTradeAccountLists {
 public:
  std::vector<std::shared_ptr<YRKSecurityListItem>> getSecurityCompanyList() const override { return brokers; }
  std::vector<std::pair<std::string, std::string>> getSecurityCompanyIDList() const override { return brokerIds; }
  YRKSavedTradeAccounts getTradeLoginAccount() const override { return savedAccounts; }

  std::vector<std::shared_ptr<YRKSecurityListItem>> brokers;
  std::vector<std::pair<std::string, std::string>> brokerIds;
  YRKSavedTradeAccounts savedAccounts;
};

}  // namespace yrk
