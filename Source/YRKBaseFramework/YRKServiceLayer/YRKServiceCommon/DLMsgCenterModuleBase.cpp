#include "DLMsgCenterModuleBase.h"

#include <cinttypes>
#include <cstdio>
#include <utility>

#include "CMLogMessage.h"
#include "CMNotificationCenter.h"
#include "DLDataManagement.h"
#include "Foundation/Dispatch.h"
#include "Foundation/Uuid.h"
#include "MRDPackageData2972.h"
#include "NSDictionary+DLMessageCenter.h"

namespace yrk {

using namespace NSDictionary_DLMessageCenter;

namespace DLMsgCenterModuleBase_cpp {

std::mutex& staticMutex() {
  static std::mutex m;
  return m;
}
DLMsgCenterModuleBase::ConnectionProbe& defaultProbe() {
  static DLMsgCenterModuleBase::ConnectionProbe probe;
  return probe;
}
DLMsgCenterModuleBase::SubInterfaceParser& subInterfaceParser() {
  static DLMsgCenterModuleBase::SubInterfaceParser parser;
  return parser;
}

}  // namespace DLMsgCenterModuleBase_cpp

DLMsgCenterModuleBase::DLMsgCenterModuleBase() = default;

DLMsgCenterModuleBase::~DLMsgCenterModuleBase() { fnd::NotificationCenter::defaultCenter().removeObserver(this); }

void DLMsgCenterModuleBase::setDefaultMarketConnectionProbe(ConnectionProbe probe) {
  std::lock_guard<std::mutex> lock(DLMsgCenterModuleBase_cpp::staticMutex());
  DLMsgCenterModuleBase_cpp::defaultProbe() = std::move(probe);
}

void DLMsgCenterModuleBase::setMarketConnectionProbe(ConnectionProbe probe) {
  std::lock_guard<std::mutex> lock(mutex_);
  probe_ = std::move(probe);
}

bool DLMsgCenterModuleBase::isMarketConnected() const {
  ConnectionProbe probe;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    probe = probe_;
  }
  if (probe) return probe();
  return isDefaultMarketConnected();
}

bool DLMsgCenterModuleBase::isDefaultMarketConnected() {
  ConnectionProbe probe;
  {
    std::lock_guard<std::mutex> lock(DLMsgCenterModuleBase_cpp::staticMutex());
    probe = DLMsgCenterModuleBase_cpp::defaultProbe();
  }
  if (probe) return probe();
  // Before the application has made its data manager nothing is connected.
  auto* manager = DLDataManagement::sharedIfCreated();
  return manager && manager->isConnectedMarketServer();
}

void DLMsgCenterModuleBase::setSubInterfaceParser(SubInterfaceParser parser) {
  std::lock_guard<std::mutex> lock(DLMsgCenterModuleBase_cpp::staticMutex());
  DLMsgCenterModuleBase_cpp::subInterfaceParser() = std::move(parser);
}

void DLMsgCenterModuleBase::didStartObserving() {
  auto self = weak_from_this().lock();
  if (!self) return;
  std::weak_ptr<fnd::Object> weak = self;
  fnd::NotificationCenter::defaultCenter().addObserver(
      self, kDLDataManagementDidConnectToMarketServer, nullptr, [weak](const fnd::Notification& n) {
        if (auto module = std::dynamic_pointer_cast<DLMsgCenterModuleBase>(weak.lock()))
          module->handleConnectToMarketServer(n);
      });
}

// ---- sending ----

void DLMsgCenterModuleBase::sendRequest(const fnd::Value& reqData, DLCompletionBlock completion) {
  requestMarketCommonRequestWithReqData(reqData, std::move(completion));
}

void DLMsgCenterModuleBase::requestMarketCommonRequestWithReqData(const fnd::Value& reqData,
                                                                 DLCompletionBlock completion) {
  const std::string funcId = fnd::uuidString();
  fnd::Value msg = makeYRKMarketMsgDicWithReqData(reqData, funcId, std::string());
  // The callback is in place before the request can leave, so even an answer that comes back
  // at once finds it.
  if (completion) {
    std::lock_guard<std::mutex> lock(mutex_);
    callbackHandlerMapping_[funcId] = std::move(completion);
  }
  _doSendRequest(msg);
}

fnd::Value DLMsgCenterModuleBase::makeYRKMarketMsgDicWithReqData(const fnd::Value& reqData, const std::string& funcId,
                                                                 const std::string& componentID) const {
  return encapMsgWithComponentID(componentID, objectTag(), funcId, kDataSourceMarket,
                                 reqData.isNil() ? fnd::Value::null() : reqData, fnd::Value::dictionary());
}

void DLMsgCenterModuleBase::_doSendRequest(const fnd::Value& msg) {
  startObserving();
  if (msgCenterIsDelayRequest(msg) && !isMarketConnected()) {
    CMLOG(CMLogLevelInfo, "把该请求放入缓存中等待连上行情时再次发送");
    std::lock_guard<std::mutex> lock(mutex_);
    reqMsgQueue_.push_back(msg);
    return;
  }
  postMsgDicToMsgCenter(msg);
}

void DLMsgCenterModuleBase::handleConnectToMarketServer(const fnd::Notification& /*notification*/) {
  std::vector<fnd::Value> held;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    if (reqMsgQueue_.empty() || bProccess_) return;
    bProccess_ = true;
    held.swap(reqMsgQueue_);
    bProccess_ = false;
  }
  // One block posts them all, so they reach the message centre in the order they were held
  // (separate blocks on the concurrent queue could overtake each other).
  fnd::DispatchQueue::globalQueue(fnd::DispatchQueue::Priority::High).async([held = std::move(held)] {
    for (const auto& msg : held) CMNotificationCenter::defaultCenter().postNotificationName(kMsgCenterNotify, nullptr, msg);
  });
}

// ---- group requests ----

void DLMsgCenterModuleBase::addVirudRequestItem(const fnd::Value& reqData, DLCompletionBlock completion) {
  std::lock_guard<std::mutex> lock(mutex_);
  if (!virudRequestMapping_.isDictionary()) virudRequestMapping_ = fnd::Value::dictionary();
  char prefix[32];
  std::snprintf(prefix, sizeof prefix, "%zu#", virudRequestMapping_.count());
  const std::string key = prefix + fnd::uuidString();
  virudRequestMapping_.set(key, reqData);
  if (completion) callbackHandlerMapping_[key] = std::move(completion);
}

void DLMsgCenterModuleBase::sendVirudRequestWithCompetition(DLCompletionBlock completion) {
  const std::string funcId = fnd::uuidString();
  fnd::Value request;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    if (completion) callbackHandlerMapping_[funcId] = std::move(completion);
  }
  request = _getVirudRequestData();
  {
    std::lock_guard<std::mutex> lock(mutex_);
    virudRequestMapping_ = fnd::Value();
  }
  _doSendRequest(makeYRKMarketMsgDicWithReqData(request, funcId, std::string()));
}

fnd::Value DLMsgCenterModuleBase::_getVirudRequestData() const {
  fnd::Value items;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    items = virudRequestMapping_;
  }
  fnd::Value request = fnd::Value::dictionary();
  request.set(kReqType, 0);
  request.set(kReqVirudReqData, items);  // absent when no group is open: the key is left out
  request.set(kReqTag, 0);
  request.set(kReqNeedParserRspData, true);
  return request;
}

// ---- answers ----

DLErrorPtr DLMsgCenterModuleBase::errorForResponseFlag(uint64_t flag, const fnd::Value& errorMsg) {
  int64_t code = 0;
  const char* message = nullptr;
  switch (flag) {
    case DLResponseFlagParseFailed: code = 99903; message = "网络异常,解析失败"; break;
    case DLResponseFlagTimeout: code = 99904; message = "网络不给力,请求超时"; break;
    case DLResponseFlagUnreachable: code = 99901; message = "网络不给力"; break;
    case DLResponseFlagPackageCheckFailed: code = 99902; message = "网络不给力"; break;
    case DLResponseFlagSuccess: return nullptr;
    default:
      // Flag 5, and the socket's own error codes (6 and above) that a dropped connection gives
      // every waiting request: the connection failed while the request was pending. (Leaving
      // those without a callback would keep their requesters waiting for ever.)
      code = 99901;
      message = "网络异常";
      break;
  }
  const std::string reason = errorMsg.isString() ? errorMsg.str() : std::string("Unkown Error !!");
  return DLError::make(kDLMsgCenterErrorDomain, code,
                       fnd::Value::dictionary({{kNSLocalizedDescriptionKey, message},
                                               {kNSLocalizedFailureReasonErrorKey, reason}}));
}

void DLMsgCenterModuleBase::handleMsgCenterDictionary(const fnd::Value& msg) {
  const fnd::Value rsp = msgCenterResponseData(msg);
  const fnd::Value errorMsg = rsp[kRspErrorMsg];
  const fnd::Value request = msgCenterRequestData(msg);
  const bool isGroup = !request[kReqVirudReqData].isNil();
  const std::string funcId = msgCenterFuncId(msg);
  const uint64_t flag = msgCenterResponseFlag(msg);
  std::string key = funcId;
  // A group ends with its last item's answer, or with an answer that names no item (a time-out
  // or a connection failure of the whole group): either way exactly once, and the items that
  // got no answer of their own fail with it.
  bool groupEnds = false;
  if (isGroup) {
    const fnd::Value tag = rsp[kRspCurVirudItemTag];
    if (!tag.isNil()) {
      key = tag.stringValue();
      groupEnds = rsp[kRspVirudCompletion].boolValue();
    } else {
      CMLOG(CMLogLevelError, "组包请求失败");
      // A whole-group answer that reads as success brought nothing for the items still waiting.
      failUnansweredItems(request, flag == DLResponseFlagSuccess ? DLResponseFlagParseFailed : flag, errorMsg);
    }
  }

  DLCompletionBlock callback;
  bool limit = false;
  bool found = false;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    auto it = callbackHandlerMapping_.find(key);
    if (it != callbackHandlerMapping_.end()) {
      found = true;
      callback = std::move(it->second);
      callbackHandlerMapping_.erase(it);
    }
    limit = limitResponse_;
  }
  // Without a callback under its key the answer is ignored, unless it ends the group.
  if (!found && !groupEnds) return;

  if (!found) {
    // nothing to call for this item
  } else if (flag == DLResponseFlagSuccess) {
    // An item answered by an empty packet has no reply object of its own (the shared response
    // may still hold the one of the item before).
    fnd::Value data = rsp[kRspIsEmptyData].boolValue() ? fnd::Value() : rsp[kRspMetaData];
    if (data.objectAs<MRDPackageData2972>()) {
      SubInterfaceParser parser;
      {
        std::lock_guard<std::mutex> lock(DLMsgCenterModuleBase_cpp::staticMutex());
        parser = DLMsgCenterModuleBase_cpp::subInterfaceParser();
      }
      fnd::Value parsed = parser ? parser(data, request[kReqType].intValue()) : fnd::Value();
      if (!parsed.isNil()) {
        data = parsed;
      } else if (limit) {
        data = fnd::Value();
      }
    }
    invokeCallback(callback, data, nullptr);
  } else {
    invokeCallback(callback, fnd::Value(), errorForResponseFlag(flag, errorMsg));
  }

  if (groupEnds) {
    failUnansweredItems(request, DLResponseFlagParseFailed, fnd::Value());
    DLCompletionBlock groupCallback;
    {
      std::lock_guard<std::mutex> lock(mutex_);
      auto it = callbackHandlerMapping_.find(funcId);
      if (it == callbackHandlerMapping_.end()) return;
      groupCallback = std::move(it->second);
      callbackHandlerMapping_.erase(it);
    }
    invokeCallback(groupCallback, msg, nullptr);
  }
}

void DLMsgCenterModuleBase::failUnansweredItems(const fnd::Value& request, uint64_t flag, const fnd::Value& errorMsg) {
  std::vector<DLCompletionBlock> waiting;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    for (const fnd::Value& itemKey : request[kReqVirudReqData].keys()) {
      auto it = callbackHandlerMapping_.find(itemKey.stringValue());
      if (it == callbackHandlerMapping_.end()) continue;
      waiting.push_back(std::move(it->second));
      callbackHandlerMapping_.erase(it);
    }
  }
  if (waiting.empty()) return;
  const DLErrorPtr error = errorForResponseFlag(flag, errorMsg);
  for (const auto& callback : waiting) invokeCallback(callback, fnd::Value(), error);
}

void DLMsgCenterModuleBase::invokeCallback(const DLCompletionBlock& callback, const fnd::Value& data,
                                           const DLErrorPtr& error) const {
  if (callback) callback(data, error);
}

// ---- properties ----

bool DLMsgCenterModuleBase::limitResponse() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return limitResponse_;
}

void DLMsgCenterModuleBase::setLimitResponse(bool limit) {
  std::lock_guard<std::mutex> lock(mutex_);
  limitResponse_ = limit;
}

std::vector<std::string> DLMsgCenterModuleBase::callbackKeys() const {
  std::lock_guard<std::mutex> lock(mutex_);
  std::vector<std::string> keys;
  for (const auto& [key, cb] : callbackHandlerMapping_) keys.push_back(key);
  return keys;
}

size_t DLMsgCenterModuleBase::callbackCount() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return callbackHandlerMapping_.size();
}

fnd::Value DLMsgCenterModuleBase::virudRequestMapping() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return virudRequestMapping_;
}

std::vector<fnd::Value> DLMsgCenterModuleBase::reqMsgQueue() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return reqMsgQueue_;
}

}  // namespace yrk
