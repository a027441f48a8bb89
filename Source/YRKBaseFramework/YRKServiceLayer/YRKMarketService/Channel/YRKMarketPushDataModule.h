#pragma once
// YRKMarketPushDataModule: the one place where pushed market packets meet their receivers.
//
// The market data manager posts every push packet as "YRKMarketPushingDataNotif" on the
// platform's notification centre (on the main queue), its message dictionary holding the raw
// packet under "RspData" -> "RspMetaData". The module parses the packet with the reply class of
// its data type ("MRDPackageData<type>" in the class registry) and re-posts a copy of the
// message dictionary, with "RspMetaData" (the parsed object; left out when the type has no reply
// class) and "responseFlag" (the parse result, 0 without a class) added at its top level, under
// every name registered for that data type, on the network layer's notification centre. Each
// re-post is its own step on the main queue, in registration order. The packet is parsed even
// when nobody listens.
//
// Receivers register by data type and name. A name is listed once per data type, but every
// registration adds the receiver to the network layer's centre again, so a receiver that may
// register twice asks checkIsRegisterObserveWithNotifName first. The table has no lock: it is
// used from the main queue.

#include "CMNetLayerNotificationCenter.h"
#include "Foundation/ClassRegistry.h"
#include "Foundation/NotificationCenter.h"
#include "Foundation/Object.h"
#include "Foundation/Value.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace yrk {

class YRKMarketPushDataModule : public fnd::Object {
  FND_CLASS(YRKMarketPushDataModule)

 public:
  using ObserverTable = std::map<int32_t, std::vector<std::string>>;
  using Selector = CMNotificationCenter::Selector;

  // A module listening for pushes on `source` and re-posting on `target`, finding reply classes
  // in `registry`. All three must outlive the module.
  static std::shared_ptr<YRKMarketPushDataModule> create(
      fnd::NotificationCenter& source = fnd::NotificationCenter::defaultCenter(),
      CMNetLayerNotificationCenter& target = CMNetLayerNotificationCenter::defaultCenter(),
      fnd::ClassRegistry& registry = fnd::ClassRegistry::shared());

  // The shared instance on the default centres, created once (thread-safe).
  static std::shared_ptr<YRKMarketPushDataModule> sharedYRKMarketPushDataModule();
  static std::shared_ptr<YRKMarketPushDataModule> sharedInstance() { return sharedYRKMarketPushDataModule(); }

  YRKMarketPushDataModule(fnd::NotificationCenter& source, CMNetLayerNotificationCenter& target,
                          fnd::ClassRegistry& registry);
  ~YRKMarketPushDataModule() override;

  // Posts the notification on the platform's default centre, asynchronously on the main queue.
  static void postNotificatonInfoInMainThread(const std::string& name, const std::shared_ptr<fnd::Object>& object,
                                              const fnd::Value& userInfo);

  // Parses the push carried by a "YRKMarketPushingDataNotif" notification and dispatches it.
  void vcMsgPushDataProcessInMainThread(const fnd::Notification& notification);

  // Lists `notifName` for `observerType` (once) and adds `observer` under that name, with
  // `selector` and `object`, to the network layer's centre (every call). An empty name does
  // nothing.
  void setObserverNotificationForObserver(const std::shared_ptr<fnd::Object>& observer, const std::string& notifName,
                                          int32_t observerType, Selector selector,
                                          const std::shared_ptr<fnd::Object>& object = nullptr);
  // Removes `observer` from the name on the network layer's centre and the name from the list.
  void removeObserverNotificationForObjserver(const fnd::Object* observer, const std::string& notifName,
                                              int32_t observerType);
  bool checkIsRegisterObserveWithNotifName(const std::string& notifName, int32_t observerType) const;

  const ObserverTable& observerDic() const { return observerDic_; }
  void setObserverDic(ObserverTable table) { observerDic_ = std::move(table); }

  // Names posted on the platform's centre.
  static constexpr char kPushingDataNotif[] = "YRKMarketPushingDataNotif";

 private:
  fnd::NotificationCenter& source_;
  CMNetLayerNotificationCenter& target_;
  fnd::ClassRegistry& registry_;
  ObserverTable observerDic_;
};

}  // namespace yrk
