/*
 * Sends one lottery request for a provider and keeps the provider alive until the reply has come.
 * init() gives it a tag and observes replies under that tag, the centre then holds it under a key,
 * and requestNetData() posts with the same tag. The reply arrives in vcMsgCenterProcess(), which
 * processes it and takes the provider out of the centre. A mutex guards the centre's map, as
 * callers and replies may be on different threads.
 */
#include "YRKLTDataProvider.h"

#include "CMNetLayerNotificationCenter.h"
#include "CMNotificationCenter.h"
#include "Foundation/Uuid.h"
#include "YRKLTRequestData.h"

namespace yrk {

YRKLTDataProviderCenter& YRKLTDataProviderCenter::sharedDataProviderCenter() {
  static YRKLTDataProviderCenter center;
  return center;
}

void YRKLTDataProviderCenter::addDataProvider(const std::shared_ptr<YRKLTDataProviderDefault>& provider,
                                              const std::string& key) {
  if (!provider) return;
  // Declared before the lock, so it is destroyed after the unlock: a provider's destructor calls
  // the notification centre and should not run while the mutex is held.
  std::shared_ptr<YRKLTDataProviderDefault> replaced;
  std::lock_guard lock(mutex_);
  auto& slot = providers_[key];
  replaced = std::move(slot);
  slot = provider;
}

void YRKLTDataProviderCenter::removeDataProviderWithKey(const std::string& key) {
  std::shared_ptr<YRKLTDataProviderDefault> gone;  // released outside the lock
  std::lock_guard lock(mutex_);
  auto it = providers_.find(key);
  if (it == providers_.end()) return;
  gone = std::move(it->second);
  providers_.erase(it);
}

void YRKLTDataProviderCenter::removeDataProvider(const YRKLTDataProviderDefault* provider) {
  std::vector<std::shared_ptr<YRKLTDataProviderDefault>> gone;
  std::lock_guard lock(mutex_);
  for (auto it = providers_.begin(); it != providers_.end();) {
    if (it->second.get() == provider) {
      // Moved out before the erase, so that the last reference is dropped only after the unlock.
      gone.push_back(std::move(it->second));
      it = providers_.erase(it);
    } else {
      ++it;
    }
  }
}

std::shared_ptr<YRKLTDataProviderDefault> YRKLTDataProviderCenter::providerForKey(const std::string& key) const {
  std::lock_guard lock(mutex_);
  auto it = providers_.find(key);
  return it == providers_.end() ? nullptr : it->second;
}

YRKLTDataProviderDefault::~YRKLTDataProviderDefault() { CMNetLayerNotificationCenter::defaultCenter().removeObserver(this); }

void YRKLTDataProviderDefault::init() {
  // The tag has to exist before the observer is added, since it is what the replies are matched
  // against. This cannot move to the constructor: shared_from_this() needs an object already owned
  // by a shared_ptr.
  setObjectTag(fnd::uuidString());
  CMNetLayerNotificationCenter::defaultCenter().addObserver(
      shared_from_this(), CMNotificationCenter::selector(&YRKLTDataProviderDefault::vcMsgCenterProcess), objectTag());
}

void YRKLTDataProviderDefault::addToDataProviderCenterWithKey(const std::string& key) {
  YRKLTDataProviderCenter::sharedDataProviderCenter().addDataProvider(sharedAs<YRKLTDataProviderDefault>(), key);
}

void YRKLTDataProviderDefault::removeDataProviderWithKey(const std::string& key) {
  YRKLTDataProviderCenter::sharedDataProviderCenter().removeDataProviderWithKey(key);
}

void YRKLTDataProviderDefault::requestNetData() {
  const auto text = YRKLTRequestData::groupText(headerDic(), bodyDic());
  if (!text) return;
  YRKLTRequestData::post(objectTag(), YRKLTRequestData::marketRequest(*text, YRKLTRequestData::kTagTemplate));
}

void YRKLTDataProviderDefault::vcMsgCenterProcess(const fnd::Notification& notification) {
  // The centre may hold the last reference, and the removal below drops it; this one keeps the
  // object alive until the method returns.
  auto keep = sharedAs<YRKLTDataProviderDefault>();
  processWithObject(notification.userInfo);
  YRKLTDataProviderCenter::sharedDataProviderCenter().removeDataProvider(this);
}

}  // namespace yrk
