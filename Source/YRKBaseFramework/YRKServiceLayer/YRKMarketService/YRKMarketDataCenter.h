#pragma once
// YRKMarketDataCenter: the market requester of one page. The page adds the requests it needs as
// items of one group (subclasses add operations that do so), then sends them with
// sendAllRequestWithKey. Each item's success stores its parsed reply in the centre's cache under
// a text key; when the group has been answered the centre hands the whole cache to its delegate
// (or reports an error when nothing was stored) and empties it.
//
// Make the centre with std::make_shared: its callbacks reach it through a weak reference, so a
// centre that is gone by the time an answer arrives is simply not called. Callbacks run on the
// main queue (those of the request object); the cache is guarded by a lock.

#include "YRKSocketDataRequest.h"

#include "Foundation/Object.h"
#include "Foundation/Value.h"

#include <memory>
#include <mutex>
#include <string>

namespace yrk {

// The page's side. Both operations are optional: the defaults do nothing.
class YRKMarketDataCenterDelegate {
 public:
  virtual ~YRKMarketDataCenterDelegate() = default;
  // The group has been answered; `cache` (a dictionary of its own) maps keys to replies.
  virtual void didReceiveData(const fnd::Value& /*cache*/, const std::string& /*requestKey*/) {}
  // The group has been answered without any stored reply; `error` is always absent.
  virtual void receiveDataError(const fnd::Value& /*error*/) {}
};

class YRKMarketDataCenter : public fnd::Object {
  FND_CLASS(YRKMarketDataCenter)
 public:
  YRKMarketDataCenter();
  ~YRKMarketDataCenter() override;

  // Not owned.
  void setDelegate(std::weak_ptr<YRKMarketDataCenterDelegate> delegate);
  std::shared_ptr<YRKMarketDataCenterDelegate> delegate() const;

  // Stores `object` under `key`; an absent or null object is ignored.
  void safeAddObject(const fnd::Value& object, const std::string& key);
  // Sends the items added since the last send as one group. When the group has been answered:
  // the delegate gets a copy of the cache with `requestKey` when the cache holds anything, else
  // receiveDataError; then the cache is emptied. Nothing is sent when no item was added.
  void sendAllRequestWithKey(const std::string& requestKey);
  // Drops the callbacks of everything sent or pending (later answers are ignored) and empties
  // the cache.
  void clearAllRequest();

  // A copy of the cache, for inspection.
  fnd::Value cacheSnapshot() const;
  const std::shared_ptr<YRKSocketDataRequest>& socketRequest() const { return socketRequest_; }

 protected:
  // Adds `request` to the group with a success callback that stores the reply under `key`.
  void addCachedRequest(const fnd::Value& request, const std::string& key);

 private:
  void groupAnswered(const std::string& requestKey);

  std::shared_ptr<YRKSocketDataRequest> socketRequest_;
  mutable std::recursive_mutex lock_;
  fnd::Value cache_ = fnd::Value::dictionary();
  std::weak_ptr<YRKMarketDataCenterDelegate> delegate_;
};

}  // namespace yrk
