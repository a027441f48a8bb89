#include "DLDataModuleBase.h"

#include "CMNetLayerNotificationCenter.h"
#include "CMNotificationCenter.h"
#include "DLMsgCenter.h"
#include "Foundation/Dispatch.h"
#include "Foundation/Uuid.h"
#include "NSDictionary+DLMessageCenter.h"

namespace yrk {

DLDataModuleBase::DLDataModuleBase() { setObjectTag(fnd::uuidString()); }

DLDataModuleBase::~DLDataModuleBase() {
  if (observing_.load()) CMNetLayerNotificationCenter::defaultCenter().removeObserverNameObject(this, objectTag());
  setObjectTag(std::string());
}

void DLDataModuleBase::startObserving() {
  auto self = weak_from_this().lock();
  if (!self) return;  // not (yet) owned by a shared_ptr: nothing can be registered
  if (observing_.exchange(true)) return;
  CMNetLayerNotificationCenter::defaultCenter().addObserver(
      self, CMNotificationCenter::selector(&DLDataModuleBase::handleMsgCenterNotify), objectTag());
  didStartObserving();
}

void DLDataModuleBase::handleMsgCenterNotify(const fnd::Notification& notification) {
  fnd::Value msg = notification.userInfo.copy();
  fnd::Value rsp = msg[kMsgRspData];
  if (rsp.isDictionary()) msg.set(kMsgRspData, rsp.copy());
  std::weak_ptr<fnd::Object> weak = weak_from_this();
  auto handle = [weak, msg] {
    if (auto self = std::dynamic_pointer_cast<DLDataModuleBase>(weak.lock())) self->handleMsgCenterDictionary(msg);
  };
  // The answers of a group are handled one after another in the order they came (the last one
  // ends the group, which must not overtake the answers before it); the others side by side.
  const fnd::Value request = msg[kMsgReqData];
  if (request.isDictionary() && request.hasKey(kReqVirudReqData)) {
    groupAnswerQueue()->async(std::move(handle));
  } else {
    fnd::DispatchQueue::globalQueue(fnd::DispatchQueue::Priority::High).async(std::move(handle));
  }
}

const fnd::DispatchQueuePtr& DLDataModuleBase::groupAnswerQueue() {
  std::call_once(groupQueueOnce_, [this] {
    groupQueue_ = fnd::DispatchQueue::serial("DLDataModuleBase.groupAnswers", fnd::DispatchQueue::Priority::High);
  });
  return groupQueue_;
}

void DLDataModuleBase::handleMsgCenterDictionary(const fnd::Value& /*msg*/) {}

void DLDataModuleBase::postMsgDicToMsgCenter(const fnd::Value& msg) {
  startObserving();
  fnd::DispatchQueue::globalQueue(fnd::DispatchQueue::Priority::High).async([msg] {
    CMNotificationCenter::defaultCenter().postNotificationName(kMsgCenterNotify, nullptr, msg);
  });
}

}  // namespace yrk
