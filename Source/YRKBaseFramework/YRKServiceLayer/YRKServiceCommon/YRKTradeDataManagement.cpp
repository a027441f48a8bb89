#include "YRKTradeDataManagement.h"

namespace yrk {

std::string YRKTradeDataManagement::serverAddress() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return serverAddress_;
}

void YRKTradeDataManagement::setServerAddress(const std::string& address) {
  std::lock_guard<std::mutex> lock(mutex_);
  serverAddress_ = address;
}

std::shared_ptr<YRKTradeDataManagementDelegate> YRKTradeDataManagement::delegate() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return delegate_.lock();
}

void YRKTradeDataManagement::setDelegate(const std::shared_ptr<YRKTradeDataManagementDelegate>& delegate) {
  std::lock_guard<std::mutex> lock(mutex_);
  delegate_ = delegate;
}

}  // namespace yrk
