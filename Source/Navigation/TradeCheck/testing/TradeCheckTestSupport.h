#pragma once
// The trade state the trade checks read, set by tests: the shared data manager's trade
// connections, current account and quick-trade fields (the shared data manager is made without a
// dispatch server when the test program makes it first), and the trade account store's broker
// list, broker ids and saved accounts (its files in the sandbox's Documents folder). Everything
// is put back when the object goes.

#include <memory>
#include <string>

#include "DLDataManagement.h"
#include "Foundation/FileSystem.h"
#include "Foundation/Sandbox.h"
#include "WTUserManagement.h"

namespace yrk::test {

class TradeCheckState {
 public:
  TradeCheckState() {
    DLDataManagementOptions options;
    options.navServers = fnd::Value::array();
    options.cacheFolder = fnd::fs::joinPath(fnd::Sandbox::tmp(), "trade-check");
    options.transientProxied = [] { return false; };
    DLDataManagement::setSharedOptions(std::move(options));
    reset();
  }
  ~TradeCheckState() {
    reset();
    for (const char* file : {WTUserManagement::kSecurityCompanyFile, WTUserManagement::kSecurityCompanyIDFile,
                             WTUserManagement::kTradeLoginAccountFile})
      fnd::fs::remove(WTUserManagement::filePath(file));
  }

  // The store's broker list, broker ids (name -> id) and saved accounts (broker key -> accounts).
  void setBrokers(const WTUserManagement::BrokerList& brokers) { WTUserManagement::saveSecurityCompanyList(brokers); }
  void setBrokerIds(const std::vector<std::pair<std::string, int64_t>>& ids) {
    fnd::Value dict = fnd::Value::dictionary();
    for (const auto& [name, id] : ids) dict.set(fnd::Value(name), fnd::Value(id));
    WTUserManagement::saveSecurityCompanyIDList(dict);
  }
  void setSavedAccounts(const std::vector<std::pair<std::string, WTUserManagement::AccountList>>& accounts) {
    fnd::Value dict = fnd::Value::dictionary();
    for (const auto& [key, list] : accounts) {
      fnd::Value array = fnd::Value::array();
      for (const auto& a : list) array.append(fnd::Value(a));
      dict.set(fnd::Value(key), array);
    }
    WTUserManagement::saveAccountWithDic(dict);
  }

  DLDataManagement& data() const { return DLDataManagement::sharedDLDataManagement(); }
  YRKTradeDataManagement& trade() const { return data().yrkTradeDataManagement(); }
  YRKTradeDataManagement& analysis() const { return data().yrkWTAccountAnalysisDataManagement(); }

  // A session id in the login information (`logined`) and the login status.
  void setLogin(bool logined, uint8_t status) {
    auto info = std::make_shared<TradeLoginInfo>();
    if (logined) info->update([](TradeLoginInfo::Fields& f) { f.guid = "session"; });
    trade().setTradeLoginInfo(info);
    trade().setLoginStatus(status);
  }
  void setAccount(const std::string& broker, const std::string& id = "", int32_t tradeLoginType = 0,
                  int32_t yun = 0) {
    auto info = std::make_shared<TradeAccountInfo>();
    info->setSecurityCompanyName(broker);
    info->setSecurityCompanyId(id);
    info->setTradeLoginType(tradeLoginType);
    info->setYunLoginType(yun);
    data().setTradeAccountInfo(info);
  }
  void clearAccount() { data().setTradeAccountInfo(nullptr); }
  // wtfastCode/wtfastType and " MQ" for a margin quick type.
  std::string quickState() const {
    return data().wtfastCode() + "/" + data().wtfastType() + (data().MarginQuickType() ? " MQ" : "");
  }

  void reset() {
    trade().setTradeLoginInfo(nullptr);
    trade().setLoginStatus(0);
    analysis().setLoginStatus(0);
    clearAccount();
    auto& d = data();
    d.setYunLoginType(0);
    d.setQVLoginSelected(-1);
    d.setQVisFirst(false);
    d.setMarginQuickType(0);
    for (auto setter : {&DLDataManagement::setWtfastCode, &DLDataManagement::setWtfastType,
                        &DLDataManagement::setWtnewStockCode, &DLDataManagement::setWtnewStockName,
                        &DLDataManagement::setWtnewStockPrice})
      (d.*setter)("");
  }
};

}  // namespace yrk::test
