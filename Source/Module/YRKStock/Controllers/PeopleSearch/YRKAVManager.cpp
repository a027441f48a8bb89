/*
 * Keeps the latest home hot reply and a refresh flag for the whole run, both guarded by one mutex.
 * After `startObservingHomeHot`, either notification replaces the reply and then raises the flag,
 * which stays up until a caller lowers it.
 */
#include "YRKAVManager.h"

#include "Foundation/NotificationCenter.h"
#include "YRKWebSocketModule.h"

namespace yrk {

YRKAVManager& YRKAVManager::sharedInstance() {
  static auto* manager = new YRKAVManager();  // lives for the whole run
  return *manager;
}

std::shared_ptr<YRKWSHomeHotResp> YRKAVManager::homeHotData() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return homeHotData_;
}

void YRKAVManager::setHomeHotData(std::shared_ptr<YRKWSHomeHotResp> data) {
  std::lock_guard<std::mutex> lock(mutex_);
  homeHotData_ = std::move(data);
}

bool YRKAVManager::needRefreshOwner() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return needRefreshOwner_;
}

void YRKAVManager::setNeedRefreshOwner(bool on) {
  std::lock_guard<std::mutex> lock(mutex_);
  needRefreshOwner_ = on;
}

void YRKAVManager::startObservingHomeHot() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    if (observer_) return;
  }
  // Registering happens outside the lock, because `keep` takes the same non-recursive mutex
  // through the setters.
  auto& center = fnd::NotificationCenter::defaultCenter();
  auto keep = [this](const fnd::Notification& note) {
    // An object that is missing or of another type stores null, which clears the earlier reply.
    setHomeHotData(std::dynamic_pointer_cast<YRKWSHomeHotResp>(note.object));
    setNeedRefreshOwner(true);
  };
  auto got = center.addObserverForName(kGetHomeHotDataNotification, nullptr, keep);
  auto removed = center.addObserverForName(kRemoveHomeHotDataNotification, nullptr, keep);
  std::lock_guard<std::mutex> lock(mutex_);
  observer_ = got;
  removedObserver_ = removed;
}

}  // namespace yrk
