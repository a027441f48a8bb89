#pragma once
// The trade state the trade checks read, set by tests: the shared data manager's trade
// connections, current account and quick-trade fields (the shared data manager is made without a
// dispatch server when the test program makes it first), and the trade account store's lists.
// Everything is put back when the object goes.

#include <memory>
#include <string>

#include "DLDataManagement.h"
#include "Foundation/FileSystem.h"
#include "Foundation/Sandbox.h"
#include "YRKTradeAccountLists.h"

namespace yrk::test {

class TradeCheckState {
 public:
  TradeCheckState() {
    DLDataManagementOptions options;
    options.navServers = fnd::Value::array();
    options.cacheFolder = fnd::fs::joinPath(fnd::Sandbox::tmp(), "trade-check");
    options.transientProxied = [] { return false; };
    DLDataManagement::setSharedOptions(std::move(options));
    lists = std::make_shared<YRKTradeAccountListsStandIn>();
    YRKTradeAccountLists::setShared(lists);
    reset();
  }
  ~TradeCheckState() {
    reset();
    YRKTradeAccountLists::setShared(nullptr);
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

  std::shared_ptr<YRKTradeAccountListsStandIn> lists;
};

}  // namespace yrk::test
