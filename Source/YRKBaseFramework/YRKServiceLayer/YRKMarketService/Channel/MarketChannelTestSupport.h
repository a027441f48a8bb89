#pragma once
// Test helper of the market channel: a delegate that records the channel's connection and every
// parsed reply by function id, and lets the test thread wait for them.

#include "YRKMarketDataManagement.h"

#include "Foundation/Value.h"

#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <string>

namespace yrk::test {

class ChannelReplyCollector : public YRKMarketDataManagementDelegate {
 public:
  void yrkMarketDataManagement_beginSendingData(YRKMarketDataManagement&) override {
    std::lock_guard<std::mutex> lock(mutex_);
    connected_ = true;
    cv_.notify_all();
  }
  void yrkMarketDataManagement_didResponseData(const fnd::Value& msg) override {
    std::lock_guard<std::mutex> lock(mutex_);
    responses_[msg["FuncID"].str()] = msg["RspData"];
    cv_.notify_all();
  }
  bool waitConnected() {
    std::unique_lock<std::mutex> lock(mutex_);
    return cv_.wait_for(lock, std::chrono::seconds(10), [&] { return connected_; });
  }
  // The response of the request sent under `funcId` (flags and parsed reply; absent after 10 s
  // without one).
  fnd::Value waitResponse(const std::string& funcId) {
    std::unique_lock<std::mutex> lock(mutex_);
    // A bound for a lost reply, not a time limit: the exchange's first long list (every share's
    // flows of 60 days) takes seconds on a machine busy with two sanitizer test runs.
    cv_.wait_for(lock, std::chrono::seconds(60), [&] { return responses_.count(funcId) > 0; });
    auto it = responses_.find(funcId);
    return it == responses_.end() ? fnd::Value() : it->second;
  }
  // Its parsed reply alone.
  fnd::Value waitMeta(const std::string& funcId) { return waitResponse(funcId)["RspMetaData"]; }

 private:
  std::mutex mutex_;
  std::condition_variable cv_;
  bool connected_ = false;
  std::map<std::string, fnd::Value> responses_;
};

}  // namespace yrk::test
