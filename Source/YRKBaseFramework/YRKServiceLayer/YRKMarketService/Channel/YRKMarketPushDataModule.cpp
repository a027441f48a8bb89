/*
 * Turns raw push packets from one notification centre into parsed messages on another, chosen by
 * data type. The listener added in create() hands each notification to the parsing method, which
 * finds the reply class by name, adds the result to a copy of the message and queues one post for
 * each name listed for the type. Registration and removal change that list and the target centre
 * together, so the two stay in step. The list is read when a push is processed, so names must be
 * registered before the push arrives.
 */
#include "YRKMarketPushDataModule.h"

#include "DLCommonFunc.h"
#include "Foundation/Dispatch.h"
#include "YRKMarketResponseDataBase.h"

#include <algorithm>

namespace yrk {

YRKMarketPushDataModule::YRKMarketPushDataModule(fnd::NotificationCenter& source,
                                                 CMNetLayerNotificationCenter& target, fnd::ClassRegistry& registry)
    : source_(source), target_(target), registry_(registry) {}

YRKMarketPushDataModule::~YRKMarketPushDataModule() { source_.removeObserver(this); }

std::shared_ptr<YRKMarketPushDataModule> YRKMarketPushDataModule::create(fnd::NotificationCenter& source,
                                                                         CMNetLayerNotificationCenter& target,
                                                                         fnd::ClassRegistry& registry) {
  // Listening starts here and not in the constructor, because the block needs a weak pointer to a
  // module already owned by a shared_ptr. A module constructed directly receives no pushes.
  auto module = std::make_shared<YRKMarketPushDataModule>(source, target, registry);
  std::weak_ptr<YRKMarketPushDataModule> weak = module;
  // The weak pointer keeps the source centre's block from holding the module alive, which would
  // stop the destructor from ever removing the observer.
  source.addObserver(module, kPushingDataNotif, nullptr, [weak](const fnd::Notification& n) {
    if (auto self = weak.lock()) self->vcMsgPushDataProcessInMainThread(n);
  });
  return module;
}

std::shared_ptr<YRKMarketPushDataModule> YRKMarketPushDataModule::sharedYRKMarketPushDataModule() {
  static const std::shared_ptr<YRKMarketPushDataModule> shared = create();
  return shared;
}

void YRKMarketPushDataModule::postNotificatonInfoInMainThread(const std::string& name,
                                                              const std::shared_ptr<fnd::Object>& object,
                                                              const fnd::Value& userInfo) {
  fnd::DispatchQueue::mainQueue().async(
      [name, object, userInfo] { fnd::NotificationCenter::defaultCenter().post(name, object, userInfo); });
}

void YRKMarketPushDataModule::vcMsgPushDataProcessInMainThread(const fnd::Notification& notification) {
  if (!notification.userInfo.isDictionary()) return;
  // The result keys are set on a copy, so other observers of the source do not find them in their
  // dictionary.
  fnd::Value message = notification.userInfo.copy();
  const fnd::Value raw = message["RspData"]["RspMetaData"];
  if (!raw.isData()) return;
  const fnd::Bytes& packet = raw.bytes();
  const int32_t headerLen = DLCommonFunc::getPackageHeaderLengthByData(packet);
  // The sign is tested first: a negative length cast to size_t would become huge.
  if (headerLen <= 0 || packet.size() < static_cast<size_t>(headerLen)) return;
  const int32_t type = DLCommonFunc::getPackageDataType(packet);

  // Type 2955, for example, looks up "MRDPackageData2955".
  auto reply = registry_.createAs<YRKMarketResponseDataBase>("MRDPackageData" + std::to_string(type));
  if (reply) {
    const uint32_t result = reply->parseFromData(packet, static_cast<uint32_t>(headerLen));
    message.set("RspMetaData", fnd::Value(reply));
    // The object is set even when the parse fails, so receivers must check this flag before using
    // it.
    message.set("responseFlag", static_cast<uint64_t>(result));
  } else {
    message.set("responseFlag", 0);
  }

  const auto it = observerDic_.find(type);
  if (it == observerDic_.end()) return;
  std::weak_ptr<fnd::Object> weak = weak_from_this();
  for (const std::string& name : it->second) {
    // Name and message are captured by value, so a later change of the list does not disturb posts
    // already queued; they are dropped only if the module is gone by then.
    fnd::DispatchQueue::mainQueue().async([weak, name, message] {
      if (auto self = std::static_pointer_cast<YRKMarketPushDataModule>(weak.lock()))
        self->target_.postNotificationName(name, nullptr, message);
    });
  }
}

void YRKMarketPushDataModule::setObserverNotificationForObserver(const std::shared_ptr<fnd::Object>& observer,
                                                                 const std::string& notifName, int32_t observerType,
                                                                 Selector selector,
                                                                 const std::shared_ptr<fnd::Object>& object) {
  if (notifName.empty()) return;
  // operator[] creates an empty list for a type seen for the first time.
  std::vector<std::string>& names = observerDic_[observerType];
  if (std::find(names.begin(), names.end(), notifName) == names.end()) names.push_back(notifName);
  target_.addObserver(observer, std::move(selector), notifName, object);
}

void YRKMarketPushDataModule::removeObserverNotificationForObjserver(const fnd::Object* observer,
                                                                     const std::string& notifName,
                                                                     int32_t observerType) {
  target_.removeObserverNameObject(observer, notifName);
  const auto it = observerDic_.find(observerType);
  if (it == observerDic_.end()) return;
  // The emptied list stays in the table; a push of that type then finds it and posts nothing.
  std::erase(it->second, notifName);
}

bool YRKMarketPushDataModule::checkIsRegisterObserveWithNotifName(const std::string& notifName,
                                                                  int32_t observerType) const {
  const auto it = observerDic_.find(observerType);
  return it != observerDic_.end() && std::find(it->second.begin(), it->second.end(), notifName) != it->second.end();
}

}  // namespace yrk
