/*
 * Connects the data manager to a market data object in both directions. Calls made through the
 * DLMarketChannel interface are forwarded to the market object, and the events it raises as
 * delegate calls are passed to the data manager. The adapter holds the market object strongly and
 * the data manager weakly, so events are dropped once the manager is gone. makeDefault builds the
 * pair and registers the adapter as delegate, and the adapter's destructor unregisters it.
 */
#include "DLMarketChannel.h"

#include "DLDataManagement.h"
#include "YRKMarketDataManagement.h"

namespace yrk {

namespace DLMarketChannel_cpp {

// The production market channel: drives a YRKMarketDataManagement and, as its delegate, relays
// its events to the data manager.
class DLMarketChannelAdapter final : public DLMarketChannel, public YRKMarketDataManagementDelegate {
 public:
  DLMarketChannelAdapter(std::shared_ptr<YRKMarketDataManagement> market, std::weak_ptr<DLDataManagement> owner)
      : market_(std::move(market)), owner_(std::move(owner)) {}
  // The market object is shared and may live on through other holders, so it must stop reporting
  // to an adapter that is going away.
  ~DLMarketChannelAdapter() override { market_->setDelegate({}); }

  // ---- DLMarketChannel ----
  void setMarketServerInfo(const fnd::Value& list) override { market_->setMarketServerInfo(list); }
  void disConnect() override { market_->disConnect(); }
  bool isConnect() const override { return market_->isConnect(); }
  bool isConnectedMarketServer() const override { return market_->isConnectedMarketServer(); }
  void clearRequestQueue(bool answerWaiting) override {
    // Answering takes the requests out of the table first, so none is answered twice.
    if (answerWaiting) market_->rawNetworkManagement()->clearRequestDataIsSended(true);
    // Runs in both cases; the flag only decides whether waiting requests are answered before the
    // queue is emptied.
    market_->clearRequestQueue();
  }
  void removeCurrentServer() override { market_->removeCurrentServer(); }
  void clearServerAddress() override { market_->clearServerAddress(); }
  int64_t getServerCount(bool http) const override { return market_->getServerCount(http); }
  bool doConnectServer(bool clearFlag) override { return market_->doConnectServer(clearFlag); }
  void sendRequestBySocket(const fnd::Value& msg) override { market_->sendRequestBySocket(msg); }
  void sendRequestByHttp(const fnd::Value& msg) override { market_->sendRequestByHttp(msg); }
  void setHeartBeatTimeInterval(double seconds) override { market_->setHeartBeatTimeInterval(seconds); }
  std::string serverAddress() const override { return market_->serverAddress(); }
  std::shared_ptr<YRKMarketDataManagement> marketDataManagement() const override { return market_; }

  // ---- YRKMarketDataManagementDelegate ----
  void yrkMarketDataManagement_beginSendingData(YRKMarketDataManagement&) override {
    // Locking keeps the manager alive for the duration of the call, even if its last other owner
    // lets go meanwhile. The other events follow the same pattern.
    if (auto o = owner_.lock()) o->yrkMarketDataManagement_beginSendingData();
  }
  void yrkMarketDataManagement_doSendData(YRKMarketDataManagement& channel, const fnd::Value& msg) override {
    // Send requests from a market object other than the one held here are ignored, since the
    // manager would otherwise send the message on the wrong channel.
    if (&channel != market_.get()) return;
    if (auto o = owner_.lock()) o->yrkMarketDataManagement_doSendData(msg);
  }
  void yrkMarketDataManagement_didResponseData(const fnd::Value& msg) override {
    if (auto o = owner_.lock()) o->yrkMarketDataManagement_didResponseData(msg);
  }
  void yrkMarketDataManagement_netWorkError(YRKMarketDataManagement& channel, const fnd::Value& errInfo) override {
    if (auto o = owner_.lock()) o->yrkMarketDataManagement_netWorkError(errInfo);
  }
  void yrkMarketClearRequestCount(YRKMarketDataManagement&, int64_t requestCount) override {
    if (auto o = owner_.lock()) o->yrkMarketClearRequestCount(requestCount);
  }
  void yrkMarketDataManagement_HeartBeatAction(YRKMarketDataManagement&) override {
    if (auto o = owner_.lock()) o->yrkMarketDataManagement_HeartBeatAction();
  }
  void yrkMarketDataManagement_dataPareFailMoreTimes(YRKMarketDataManagement&) override {
    if (auto o = owner_.lock()) o->yrkMarketDataManagement_dataPareFailMoreTimes();
  }

 private:
  std::shared_ptr<YRKMarketDataManagement> market_;
  // Weak, so that a manager owning this channel does not form a cycle with it that would keep both
  // alive.
  std::weak_ptr<DLDataManagement> owner_;
};

}  // namespace DLMarketChannel_cpp

std::shared_ptr<DLMarketChannel> DLMarketChannel::makeDefault(const std::weak_ptr<DLDataManagement>& owner) {
  auto adapter =
      std::make_shared<DLMarketChannel_cpp::DLMarketChannelAdapter>(YRKMarketDataManagement::create(), owner);
  // Registration happens here and not in the constructor because the shared pointer passed as
  // delegate exists only once construction is complete.
  adapter->marketDataManagement()->setDelegate(adapter);
  return adapter;
}

}  // namespace yrk
