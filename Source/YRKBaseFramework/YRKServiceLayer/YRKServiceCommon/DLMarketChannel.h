#pragma once
// DLMarketChannel: the market channel as the data manager drives it. The production channel is
// YRKMarketDataManagement (DLMarketChannel::makeDefault wraps it and relays its delegate calls
// to the data manager); tests give the data manager a channel of their own.

#include <cstdint>
#include <memory>
#include <string>

#include "Foundation/Value.h"

namespace yrk {

class DLDataManagement;
class YRKMarketDataManagement;

class DLMarketChannel {
 public:
  virtual ~DLMarketChannel() = default;

  // The real market channel (a new YRKMarketDataManagement) reporting to `owner`.
  static std::shared_ptr<DLMarketChannel> makeDefault(const std::weak_ptr<DLDataManagement>& owner);

  // Gives the list of {"host", "port"} to both network managers (the socket one connects).
  virtual void setMarketServerInfo(const fnd::Value& list) = 0;
  virtual void disConnect() = 0;
  // The raw-socket manager's connection state.
  virtual bool isConnect() const = 0;
  // Set shortly after a connection was reported; cleared by disConnect.
  virtual bool isConnectedMarketServer() const = 0;
  // Empties the request table. With `answerWaiting`, every request still waiting is answered
  // first (flag 5) so that no requester waits for ever.
  virtual void clearRequestQueue(bool answerWaiting) = 0;
  virtual void removeCurrentServer() = 0;
  virtual void clearServerAddress() = 0;
  // Servers of the HTTP path (true) or the socket path (false).
  virtual int64_t getServerCount(bool http) const = 0;
  virtual bool doConnectServer(bool clearFlag) = 0;
  virtual void sendRequestBySocket(const fnd::Value& msg) = 0;
  virtual void sendRequestByHttp(const fnd::Value& msg) = 0;
  virtual void setHeartBeatTimeInterval(double seconds) = 0;
  // Host of the current connection.
  virtual std::string serverAddress() const = 0;
  // The production channel object, null for other channels.
  virtual std::shared_ptr<YRKMarketDataManagement> marketDataManagement() const { return nullptr; }
};

}  // namespace yrk
