#include "YRKMarketDataCenter.h"

namespace yrk {

YRKMarketDataCenter::YRKMarketDataCenter() : socketRequest_(YRKDataRequest::create<YRKSocketDataRequest>()) {}

YRKMarketDataCenter::~YRKMarketDataCenter() { socketRequest_->clearAllRequest(); }

void YRKMarketDataCenter::setDelegate(std::weak_ptr<YRKMarketDataCenterDelegate> delegate) {
  std::lock_guard<std::recursive_mutex> guard(lock_);
  delegate_ = std::move(delegate);
}

std::shared_ptr<YRKMarketDataCenterDelegate> YRKMarketDataCenter::delegate() const {
  std::lock_guard<std::recursive_mutex> guard(lock_);
  return delegate_.lock();
}

void YRKMarketDataCenter::safeAddObject(const fnd::Value& object, const std::string& key) {
  if (object.isAbsent() || object.isNull()) return;
  std::lock_guard<std::recursive_mutex> guard(lock_);
  cache_.set(fnd::Value(key), object);
}

void YRKMarketDataCenter::addCachedRequest(const fnd::Value& request, const std::string& key) {
  std::weak_ptr<fnd::Object> weak = weak_from_this();
  socketRequest_->addVirudItemCompletionSuccessFailure(
      request, nullptr,
      [weak, key](const fnd::Value& response) {
        if (auto self = std::static_pointer_cast<YRKMarketDataCenter>(weak.lock())) self->safeAddObject(response, key);
      },
      nullptr);
}

void YRKMarketDataCenter::sendAllRequestWithKey(const std::string& requestKey) {
  std::weak_ptr<fnd::Object> weak = weak_from_this();
  socketRequest_->sendVirudWithCompletion([weak, requestKey](const fnd::Value&) {
    if (auto self = std::static_pointer_cast<YRKMarketDataCenter>(weak.lock())) self->groupAnswered(requestKey);
  });
}

void YRKMarketDataCenter::groupAnswered(const std::string& requestKey) {
  // The delegate is called under the lock, so a reply stored meanwhile waits for the cache to
  // be handed over and emptied rather than vanishing between the two. The lock is recursive: a
  // delegate may add requests or clear the centre from within its call.
  std::lock_guard<std::recursive_mutex> guard(lock_);
  auto delegate = delegate_.lock();
  if (delegate) {
    if (cache_.count() > 0) {
      delegate->didReceiveData(cache_.copy(), requestKey);
    } else {
      delegate->receiveDataError(fnd::Value());
    }
  }
  cache_.removeAll();
}

void YRKMarketDataCenter::clearAllRequest() {
  socketRequest_->clearAllRequest();
  std::lock_guard<std::recursive_mutex> guard(lock_);
  cache_.removeAll();
}

fnd::Value YRKMarketDataCenter::cacheSnapshot() const {
  std::lock_guard<std::recursive_mutex> guard(lock_);
  return cache_.copy();
}

}  // namespace yrk
