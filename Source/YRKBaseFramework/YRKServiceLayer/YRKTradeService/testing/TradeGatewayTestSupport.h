#pragma once
// The trade road under test: the shared data manager (made without a dispatch server), its two
// trade connections, a loopback trade gateway on free ports, a virtual clock, and helpers that
// send through a request sender and wait for its callbacks.
//
// The request builders and senders reach the connections through the shared data manager, as the
// pages do, so the trade tests use it (and reset its trade state) instead of a fresh one.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "DLDataManagement.h"
#include "DLTestSupport.h"
#include "Foundation/Clock.h"
#include "Foundation/Dispatch.h"
#include "Foundation/FileSystem.h"
#include "Foundation/Reachability.h"
#include "Foundation/Sandbox.h"
#include "TRDLoginReplies.h"
#include "TradeGateway.h"
#include "WTAccountAnalysisDataManagement.h"
#include "YRKTradeDataInterface.h"
#include "YRKTradeDataRequest.h"

namespace yrk::test {

// The shared data manager without a dispatch server (when this program makes it first).
inline DLDataManagement& quietSharedDataManagement() {
  DLDataManagementOptions options;
  options.navServers = fnd::Value::array();
  options.cacheFolder = fnd::fs::joinPath(fnd::Sandbox::tmp(), "trade-tests");
  options.transientProxied = [] { return false; };
  DLDataManagement::setSharedOptions(std::move(options));
  return DLDataManagement::sharedDLDataManagement();
}

// What a sender reported for one request.
struct TradeOutcome {
  bool completed = false;
  std::string kind;  // "success", "failure" or "" (completion only)
  fnd::Value value;  // the reply object or the failure text
  fnd::Value record;
  std::string text() const { return value.isString() ? value.stringValue() : std::string(); }
};

class TradeRoad {
 public:
  TradeRoad() {
    fnd::Reachability::resetForTesting();
    registerTradeReplyClasses();
    clock = std::make_unique<fnd::ScopedVirtualClock>();
    data = &quietSharedDataManagement();
    reset();
    EXPECT_TRUE(gateway.start());
    sender = YRKTradeDataRequest::create();
  }
  ~TradeRoad() {
    reset();
    sender.reset();
    waitUntil([] { return fnd::DispatchQueue::allIdle(); });
    gateway.stop();
    clock.reset();
  }

  YRKTradeDataManagement& trade() const { return data->yrkTradeDataManagement(); }
  WTAccountAnalysisDataManagement& analysis() const {
    return dynamic_cast<WTAccountAnalysisDataManagement&>(data->yrkWTAccountAnalysisDataManagement());
  }

  // Every trade state back to a logged-out start.
  void reset() {
    for (YRKTradeDataManagement* c : {&trade(), static_cast<YRKTradeDataManagement*>(&analysis())}) {
      c->loginOutTrade();
      c->clearRequestQueue();
      c->setRspTimeOut(0);
      c->setCert("");
      c->setIntervalSeconds(0);
    }
    data->setQSDictionaryInfo(fnd::Value::array());
    data->setRequestDicType("");
    data->setLastLoginName("");
    waitUntil([] { return fnd::DispatchQueue::allIdle(); });
  }

  // Moves the virtual clock in small steps until `condition` holds (bounded in real time).
  bool advanceUntil(const std::function<bool()>& condition, double step = 0.05, double seconds = 10) {
    return waitUntil(
        [&] {
          if (condition()) return true;
          clock->clock().advance(step);
          return false;
        },
        seconds);
  }

  // Installs the servers and waits until the connection is marked connected.
  bool connect(YRKTradeDataManagement& connection, const fnd::Value& servers) {
    // A connection that a fault ended from its own thread may still be finishing (and reporting
    // its error against the server list): wait for its thread to end.
    waitUntil([&] { return !connection.rawNetworkManagement()->rawNetwork()->requestData(); }, 5);
    connection.setTradeServerInfo(servers);
    return advanceUntil([&] { return connection.isConnectedTradeServer(); });
  }
  bool connectMain() { return connect(trade(), fnd::Value::array({gateway.serverEntry()})); }

  // Sends through `through` (the road's sender by default) and waits for the completion callback.
  TradeOutcome send(const fnd::Value& request, const std::shared_ptr<YRKTradeDataRequest>& through = nullptr,
                    double seconds = 10) {
    auto outcome = std::make_shared<TradeOutcome>();
    (through ? through : sender)
        ->sendTradeRequest(
            request, [outcome](const fnd::Value& r) {
              outcome->completed = true;
              outcome->record = r;
            },
            [outcome](const fnd::Value& v) {
              outcome->kind = "success";
              outcome->value = v;
            },
            [outcome](const fnd::Value& v) {
              outcome->kind = "failure";
              outcome->value = v;
            });
    waitUntil([&] { return outcome->completed; }, seconds);
    waitUntil([] { return fnd::DispatchQueue::allIdle(); });
    return *outcome;
  }

  // The D verification of a phone with its communication password.
  std::shared_ptr<TRDPackageDataDProtocol> verify(const std::string& broker, const std::string& phone,
                                                  const std::string& password) {
    auto account = std::make_shared<MobileAccountInfo>();
    account->setQsName(broker);
    account->setCellPhone(phone);
    account->setVerifyCode(password);
    TradeOutcome o = send(YRKTradeBaseInterface::makeRequestDProtocol(account));
    if (!o.value.objectAs<TRDPackageDataDProtocol>())
      ADD_FAILURE() << "D answered " << o.kind << " " << o.text() << " " << o.record.description();
    return o.value.objectAs<TRDPackageDataDProtocol>();
  }

  // Verification and login of a demo account as the login page does it (status 2 on success).
  TradeOutcome login(const std::string& account, const std::string& password, int loginType = 0,
                     const std::string& broker = "回环证券", const std::string& phone = "13800138000",
                     const std::string& communicationPassword = "246810") {
    if (!trade().isConnectedTradeServer()) {
      EXPECT_TRUE(connectMain());
    }
    auto d = verify(broker, phone, communicationPassword);
    EXPECT_TRUE(d && d->result == 0) << (d ? d->errorMessage.value_or("result " + std::to_string(d->result)) : "no reply");
    data->setLastLoginName(broker);
    YRKTradeDataInterface::LoginArguments a;
    a.terminalId = phone;
    a.account = account;
    a.password = password;
    a.accountType = "0";
    a.shareholderCode = account;
    a.isQueryShareholderCode = "1";
    a.funVersion = "2";
    a.loginType = loginType;
    a.yrkAccountInfo = "0";
    a.requestDic = TRDPackageData11100::cachedDictionaryChecksum(broker, loginType);
    TradeOutcome o = send(YRKTradeDataInterface::makeRequestUserLogin(a));
    if (o.kind == "success") trade().setLoginStatus(2);
    return o;
  }

  // The checksum the broker dictionary cache holds for a broker's ordinary login ("" when none).
  std::string cachedChecksum(const std::string& broker) const {
    return TRDPackageData11100::cachedDictionaryChecksum(broker, 0);
  }

  std::unique_ptr<fnd::ScopedVirtualClock> clock;
  DLDataManagement* data = nullptr;
  quillon::tradegateway::TradeGateway gateway;
  std::shared_ptr<YRKTradeDataRequest> sender;
};

}  // namespace yrk::test
