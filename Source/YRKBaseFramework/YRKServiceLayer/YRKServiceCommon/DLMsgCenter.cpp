#include "DLMsgCenter.h"

#include "CMNetLayerNotificationCenter.h"
#include "CMNotificationCenter.h"
#include "NSDictionary+DLMessageCenter.h"

namespace yrk {

DLMsgCenter::DLMsgCenter(PrivateTag) : msgName_(kMsgCenterNotify) {}

std::shared_ptr<DLMsgCenter> DLMsgCenter::create() {
  auto center = std::make_shared<DLMsgCenter>(PrivateTag{});
  CMNotificationCenter::defaultCenter().addObserver(center, CMNotificationCenter::selector(&DLMsgCenter::MsgCenterProcess),
                                                    center->msgName_);
  return center;
}

DLMsgCenter& DLMsgCenter::sharedDLMsgCenter() {
  static std::shared_ptr<DLMsgCenter>* shared = new std::shared_ptr<DLMsgCenter>(create());
  return **shared;
}

DLMsgCenter::~DLMsgCenter() {
  CMNotificationCenter::defaultCenter().removeObserverNameObject(this, msgName_);
  std::lock_guard<std::mutex> lock(mutex_);
  delegate_.reset();
}

std::shared_ptr<DLMsgCenterDelegate> DLMsgCenter::delegate() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return delegate_.lock();
}

void DLMsgCenter::setDelegate(const std::shared_ptr<DLMsgCenterDelegate>& delegate) {
  std::lock_guard<std::mutex> lock(mutex_);
  delegate_ = delegate;
}

void DLMsgCenter::MsgCenterProcess(const fnd::Notification& notification) {
  if (auto d = delegate()) d->notifyRequest(notification.userInfo);
}

void DLMsgCenter::notifyResponse(const fnd::Value& msg) {
  CMNetLayerNotificationCenter::defaultCenter().postNotificationName(msg[kMsgObjectID].stringValue(), nullptr, msg);
}

void DLMsgCenter::notifyRequestDataSend(const fnd::Value& msg) {
  CMNotificationCenter::defaultCenter().postNotificationName(msg[kMsgObjectID].stringValue() + "request", nullptr,
                                                             msg);
}

}  // namespace yrk
