#include "YRKMarketNetLayerLogModule.h"

#include <algorithm>
#include <cstdio>
#include <utility>
#include <vector>

#include "CMLogMessage.h"
#include "CommonFormatFunc.h"
#include "DLCommonFunc.h"
#include "DLDataManagement.h"
#include "DLDataRequestModule.h"
#include "DLUserManagement.h"
#include "Foundation/Clock.h"
#include "Foundation/Date.h"
#include "Foundation/Dispatch.h"
#include "Foundation/RunLoop.h"
#include "MRDCommonInterface3000Subtype104.h"
#include "SystemInfoFunc.h"
#include "YRKApnsPushModule.h"
#include "YRKAppContext.h"
#include "YRKMarketDataSubInterNo3000.h"
#include "YRKMarketSubInterfaceDataParser.h"

namespace yrk {

using fnd::Value;

namespace YRKMarketNetLayerLogModule_cpp {

constexpr int64_t kTypeHeartBeat = 2925;
constexpr int64_t kTypePushRegistration = 2978;
constexpr int64_t kTypeDeviceReport = 3000;
constexpr char kLogUploadSubtype[] = "105";

// The items of a group request in the order the market channel frames them (ascending keys).
std::vector<Value> groupItemsInKeyOrder(const Value& group) {
  std::vector<std::pair<Value, Value>> entries(group.entries().begin(), group.entries().end());
  std::stable_sort(entries.begin(), entries.end(),
                   [](const auto& a, const auto& b) { return a.first.stringValue() < b.first.stringValue(); });
  std::vector<Value> items;
  items.reserve(entries.size());
  for (auto& [key, item] : entries) items.push_back(item);
  return items;
}

std::string makeTraceId(double referenceSeconds, int64_t index) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%f%lld", referenceSeconds, static_cast<long long>(index));
  return buffer;
}

int32_t defaultNetType() {
  if (SystemInfoFunc::checkNetworkType() == 1) return 2;
  return SystemInfoFunc::checkProxyEnable() ? 1 : 0;
}

}  // namespace YRKMarketNetLayerLogModule_cpp

YRKMarketNetLayerLogModule::YRKMarketNetLayerLogModule(Options options) : options_(std::move(options)) {}

YRKMarketNetLayerLogModule::~YRKMarketNetLayerLogModule() {
  if (appInitToken_) fnd::NotificationCenter::defaultCenter().removeObserver(appInitToken_);
  std::shared_ptr<fnd::Timer> timer;
  {
    std::lock_guard<std::mutex> lock(stateMutex_);
    timer = std::move(timer_);
  }
  if (timer) timer->invalidate();
}

std::shared_ptr<YRKMarketNetLayerLogModule> YRKMarketNetLayerLogModule::create(Options options) {
  auto module = std::make_shared<YRKMarketNetLayerLogModule>(std::move(options));
  module->startListening();
  return module;
}

std::shared_ptr<YRKMarketNetLayerLogModule> YRKMarketNetLayerLogModule::attachTo(
    const std::shared_ptr<YRKMarketDataManagement>& channel, Options options) {
  auto module = create(std::move(options));
  module->setChannelNo(YRKAppContext::sharedInstance().channelNo());
  module->setMarketDataManagement(channel);
  if (channel) channel->setLogModule(module);
  return module;
}

void YRKMarketNetLayerLogModule::startListening() {
  std::weak_ptr<YRKMarketNetLayerLogModule> weak =
      std::static_pointer_cast<YRKMarketNetLayerLogModule>(shared_from_this());
  appInitToken_ = fnd::NotificationCenter::defaultCenter().addObserverForName(
      kAppInitSuccessNotification, nullptr, [weak](const fnd::Notification& n) {
        if (auto self = weak.lock()) self->handleAppInitSuccess(n);
      });
}

// ---- device report ----

void YRKMarketNetLayerLogModule::handleAppInitSuccess(const fnd::Notification&) { sendDeviceReport(); }

void YRKMarketNetLayerLogModule::sendDeviceReport() {
  YRKAppContext& context = YRKAppContext::sharedInstance();
  const int32_t netType =
      options_.netType ? options_.netType() : YRKMarketNetLayerLogModule_cpp::defaultNetType();
  Value request = YRKMarketDataSubInterNo3000::makeRequestSubtype104(
      0, options_.userName ? options_.userName() : DLUserManagement::sharedDLUserManagement().userName(),
      options_.userMobile ? options_.userMobile() : DLUserManagement::sharedDLUserManagement().userMobile(),
      context.channelNo(), context.terminalId(),
      SystemInfoFunc::deviceDetailName(), context.currentVersionNum(), netType,
      YRKApnsPushModule::sharedInstance().deviceToken(), 2, 0, true);

  std::weak_ptr<YRKMarketNetLayerLogModule> weak =
      std::static_pointer_cast<YRKMarketNetLayerLogModule>(shared_from_this());
  requestMarketCommonRequestWithReqData(request, [weak](const Value& data, const DLErrorPtr& error) {
    auto self = weak.lock();
    if (!self) return;
    auto reply = error ? nullptr : data.objectAs<MRDCommonInterface3000Subtype104>();
    if (!reply) {
      CMLOG(CMLogLevelError, "3000 104 数据解析失败");
      return;
    }
    self->setLogType(reply->type());
    if (reply->type() == 0) return;
    fnd::DispatchQueue::mainQueue().async([weak] {
      auto module = weak.lock();
      if (!module) return;
      if (auto channel = module->marketChannel()) channel->allowNetLogInfo(true, kUploadInterval);
    });
  });
}

void YRKMarketNetLayerLogModule::setMarketDataManagement(std::weak_ptr<YRKMarketDataManagement> channel) {
  std::lock_guard<std::mutex> lock(stateMutex_);
  channel_ = std::move(channel);
  hasChannel_ = true;
}

std::shared_ptr<YRKMarketDataManagement> YRKMarketNetLayerLogModule::marketChannel() const {
  {
    std::lock_guard<std::mutex> lock(stateMutex_);
    if (hasChannel_) return channel_.lock();
  }
  DLDataManagement* manager = DLDataManagement::sharedIfCreated();
  return manager ? manager->yrkMarketDataManagement() : nullptr;
}

// ---- lines ----

bool YRKMarketNetLayerLogModule::isCompelexPackageData(int64_t interfaceNo) {
  return interfaceNo == 2972 || (interfaceNo >= 3000 && interfaceNo != 3004 && interfaceNo != 3005);
}

std::string YRKMarketNetLayerLogModule::generateNetLayerLogRecord(const fnd::Bytes& packageData,
                                                                  const Value& reqItem, int64_t logInfoType) const {
  const std::string dateTime = CommonFormatFunc::getCurrentDateTimeStr("yyMMddHHmmss.SSS");
  const Value group = reqItem["virudReqData"];
  const bool isGroup = group.isDictionary();
  namespace helpers = YRKMarketNetLayerLogModule_cpp;
  const std::vector<Value> groupItems = isGroup ? helpers::groupItemsInKeyOrder(group) : std::vector<Value>();
  // A reply packet carries one group item: the channel answers the items in order and has
  // already counted this answer off "reqRetainCount", so the item is the one after those
  // answered before it.
  size_t next = 0;
  if (isGroup && logInfoType != 0 && reqItem.hasKey("reqRetainCount")) {
    const int64_t waitingBefore = reqItem["reqRetainCount"].intValue() + 1;
    const int64_t answered = static_cast<int64_t>(groupItems.size()) - waitingBefore;
    next = static_cast<size_t>(std::clamp<int64_t>(answered, 0, static_cast<int64_t>(groupItems.size())));
  }
  auto takeItem = [&]() -> Value {
    if (!isGroup) return reqItem;
    return next < groupItems.size() ? groupItems[next++] : Value();
  };

  std::string lines;
  size_t pos = 0;
  int64_t index = 0;
  while (pos < packageData.size()) {
    const size_t headerBytes = std::min<size_t>(9, packageData.size() - pos);
    const fnd::Bytes head(packageData.begin() + pos, packageData.begin() + pos + headerBytes);
    const Value info = DLCommonFunc::getPackageHeaderInfo(head);
    if (!info) break;
    const int64_t type = info["type"].intValue();
    const uint64_t headerLength = info["headerLength"].uintValue();
    const uint64_t dataLength = info["dataLength"].uintValue();
    if (headerLength + dataLength == 0) break;

    std::string subtype;
    if (isCompelexPackageData(type)) {
      // The item's return data: its body after the result (or result-tag) byte.
      const size_t bodyStart = std::min(packageData.size(), pos + headerLength);
      const size_t bodyEnd = std::min<size_t>(packageData.size(), bodyStart + dataLength);
      fnd::Bytes retData;
      if (bodyEnd > bodyStart + 1) retData.assign(packageData.begin() + bodyStart + 1, packageData.begin() + bodyEnd);
      subtype = YRKMarketSubInterfaceDataParser::getResponseDataSubInterfaceType(retData, type);
    }

    if (type == helpers::kTypeHeartBeat || type == helpers::kTypePushRegistration ||
        (type == helpers::kTypeDeviceReport && subtype == helpers::kLogUploadSubtype)) {
      takeItem();
    } else {
      Value item = takeItem();
      std::string traceId;
      if (logInfoType == 0) {
        traceId = helpers::makeTraceId(fnd::Clock::wall() - fnd::Date::kReferenceDateOffset, index);
        if (item.isDictionary()) item.set(kNetLogTraceIdKey, traceId);
      } else {
        traceId = item[kNetLogTraceIdKey].stringValue();
      }
      lines += dateTime + "," + traceId + "," + std::to_string(type) + "," + subtype + "," +
               std::to_string(logInfoType) + "\n";
    }
    pos += headerLength + dataLength;
    ++index;
  }
  return lines;
}

void YRKMarketNetLayerLogModule::saveLogInfo(const fnd::Bytes& packageData, const Value& reqItem,
                                             int64_t logInfoType) {
  const std::string lines = generateNetLayerLogRecord(packageData, reqItem, logInfoType);
  std::lock_guard<std::mutex> lock(bufferMutex_);
  if (!logInfoData_) logInfoData_.emplace();
  *logInfoData_ += lines;
}

// ---- upload ----

void YRKMarketNetLayerLogModule::setLogUploadingInterval(float seconds) {
  std::weak_ptr<YRKMarketNetLayerLogModule> weak =
      std::static_pointer_cast<YRKMarketNetLayerLogModule>(shared_from_this());
  auto timer = fnd::Timer::create(seconds, true, [weak](fnd::Timer& t) {
    if (auto self = weak.lock()) self->doUploadingLogAction(&t);
  });
  std::shared_ptr<fnd::Timer> old;
  {
    std::lock_guard<std::mutex> lock(stateMutex_);
    old = std::exchange(timer_, timer);
  }
  if (old && old->isValid()) old->invalidate();
  fnd::RunLoop::main().addTimer(timer, fnd::kRunLoopDefaultMode);
}

void YRKMarketNetLayerLogModule::stopLogUploadingAction() {
  std::shared_ptr<fnd::Timer> timer;
  {
    std::lock_guard<std::mutex> lock(stateMutex_);
    timer = std::move(timer_);
  }
  if (timer) timer->invalidate();
  std::lock_guard<std::mutex> lock(bufferMutex_);
  logInfoData_.reset();
}

void YRKMarketNetLayerLogModule::doUploadingLogAction(fnd::Timer*) {
  const std::string channel = channelNo();
  const std::string address = ipAddress();
  if (channel.empty() && address.empty()) return;
  std::string text;
  {
    std::lock_guard<std::mutex> lock(bufferMutex_);
    if (logInfoData_) text = std::move(*logInfoData_);
    logInfoData_.reset();
  }
  Value request = YRKMarketDataSubInterNo3000::makeRequestSubtype105(channel, address, text, 0, 0, false);
  DLDataRequestModule::requestNetworkDataComponentIDFunctionIDDataSourceReqData(shared_from_this(), "", "",
                                                                                "YRKMarket", request);
}

// ---- properties ----

std::string YRKMarketNetLayerLogModule::channelNo() const {
  std::lock_guard<std::mutex> lock(stateMutex_);
  return channelNo_;
}

void YRKMarketNetLayerLogModule::setChannelNo(std::string channelNo) {
  std::lock_guard<std::mutex> lock(stateMutex_);
  channelNo_ = std::move(channelNo);
}

std::string YRKMarketNetLayerLogModule::ipAddress() const {
  std::lock_guard<std::mutex> lock(stateMutex_);
  return ipAddress_;
}

void YRKMarketNetLayerLogModule::setIpAddress(const std::string& host) {
  std::lock_guard<std::mutex> lock(stateMutex_);
  ipAddress_ = host;
}

std::optional<std::string> YRKMarketNetLayerLogModule::logInfoData() const {
  std::lock_guard<std::mutex> lock(bufferMutex_);
  return logInfoData_;
}

std::shared_ptr<fnd::Timer> YRKMarketNetLayerLogModule::logModuleTimer() const {
  std::lock_guard<std::mutex> lock(stateMutex_);
  return timer_;
}

}  // namespace yrk
