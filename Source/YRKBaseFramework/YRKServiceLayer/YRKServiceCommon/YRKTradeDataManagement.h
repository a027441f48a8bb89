#pragma once
// YRKTradeDataManagement: the trade channel as the data manager sees it. This first cut is a
// channel that has no servers and never connects: requests routed to it make the data manager
// switch servers and report "kNetworkTradeNoServerNotif". The trade protocol (handshake,
// framing, heartbeats) comes with the trade feature, which fills in these operations.
//
// WTAccountAnalysisDataManagement is the account-analysis trade channel (data source
// "YRKNewStationTrade"), the same channel kind.

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>

#include "Foundation/Object.h"
#include "Foundation/Value.h"

namespace yrk {

class YRKTradeDataManagement;

// The data manager's side of a trade channel: the same meanings as the market channel's events.
class YRKTradeDataManagementDelegate {
 public:
  virtual ~YRKTradeDataManagementDelegate() = default;
  virtual void yrkTradeDataManagement_beginSendingData(YRKTradeDataManagement& channel) {}
  virtual void yrkTradeDataManagement_doSendData(YRKTradeDataManagement& channel, const fnd::Value& msg) {}
  virtual void yrkTradeDataManagement_didResponseData(const fnd::Value& msg) {}
  virtual void yrkTradeDataManagement_netWorkError(YRKTradeDataManagement& channel, const fnd::Value& errInfo) {}
  virtual void yrkTradeClearRequestCount(YRKTradeDataManagement& channel, int64_t requestCount) {}
  virtual void yrkTradeDataManagement_HeartBeatAction(YRKTradeDataManagement& channel) {}
  virtual void yrkTradeDataManagement_dataPareFailMoreTimes(YRKTradeDataManagement& channel) {}
};

class YRKTradeDataManagement : public fnd::Object {
  FND_CLASS(YRKTradeDataManagement)

 public:
  YRKTradeDataManagement() = default;

  // The data source of this channel's requests.
  virtual std::string dataSource() const { return "YRKTrade"; }

  // Servers of the HTTP (true) or socket (false) path.
  virtual int64_t getServerCount(bool http) const { return 0; }
  virtual void sendRequestBySocket(const fnd::Value& msg) {}
  virtual void sendRequestByHttp(const fnd::Value& msg) {}
  virtual bool isConnect() const { return false; }
  virtual bool isConnectedTradeServer() const { return false; }
  virtual void disConnect() {}
  virtual bool doConnectServer(bool clearFlag) { return false; }
  virtual void clearRequestQueue() {}
  virtual void removeCurrentServer() {}
  // The trade heartbeat request (makeRequestHeartBeat / makeRequest1Protocol); absent: none is
  // sent.
  virtual fnd::Value heartBeatRequest() const { return fnd::Value(); }

  std::string serverAddress() const;
  void setServerAddress(const std::string& address);
  // 0 = not logged in, 2 = logged in, 3 = the server was switched.
  int64_t loginStatus() const { return loginStatus_.load(); }
  void setLoginStatus(int64_t status) { loginStatus_.store(status); }
  // Loading-indicator time-outs on trade pages since the last trade response (the trade
  // requests set it back to 0 when a response arrives).
  int32_t delayCount() const { return delayCount_.load(); }
  void setDelayCount(int32_t count) { delayCount_.store(count); }

  std::shared_ptr<YRKTradeDataManagementDelegate> delegate() const;
  void setDelegate(const std::shared_ptr<YRKTradeDataManagementDelegate>& delegate);

 private:
  mutable std::mutex mutex_;
  std::string serverAddress_;
  std::weak_ptr<YRKTradeDataManagementDelegate> delegate_;
  std::atomic<int64_t> loginStatus_{0};
  std::atomic<int32_t> delayCount_{0};
};

class WTAccountAnalysisDataManagement : public YRKTradeDataManagement {
  FND_CLASS(WTAccountAnalysisDataManagement)

 public:
  std::string dataSource() const override { return "YRKNewStationTrade"; }
};

}  // namespace yrk
