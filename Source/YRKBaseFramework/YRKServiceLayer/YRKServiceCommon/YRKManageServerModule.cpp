#include "YRKManageServerModule.h"

#include <random>

#include "CMLogMessage.h"
#include "DLCommonFunc.h"
#include "Foundation/Clock.h"
#include "Foundation/Dispatch.h"
#include "Foundation/NotificationCenter.h"
#include "Foundation/Text.h"
#include "MRDPackageData1000.h"
#include "NSDictionary+DLMessageCenter.h"
#include "YRKAppContext.h"
#include "YRKMarketDataInterface.h"

namespace yrk {

namespace YRKManageServerModule_cpp {

// Seconds between 1970-01-01 and the platform's reference date 2001-01-01.
constexpr double kReferenceDateOffset = 978307200.0;

}  // namespace YRKManageServerModule_cpp

std::shared_ptr<YRKManageServerModule> YRKManageServerModule::create() {
  auto module = std::make_shared<YRKManageServerModule>();
  std::weak_ptr<YRKManageServerModule> weak = module;
  fnd::NotificationCenter::defaultCenter().addObserver(module, fnd::UIApplicationDidEnterBackgroundNotification,
                                                       nullptr, [weak](const fnd::Notification&) {
                                                         if (auto m = weak.lock()) m->cleanRequestData();
                                                       });
  return module;
}

YRKManageServerModule::YRKManageServerModule() : asyncHttpRequest_(std::make_unique<DLHttpRequestQueue>()) {}

YRKManageServerModule::~YRKManageServerModule() {
  fnd::NotificationCenter::defaultCenter().removeObserver(this);
  // The client cancels what is still running; the completions hold only weak references.
  asyncHttpRequest_.reset();
}

// ---- request packet ----

fnd::Bytes YRKManageServerModule::makeRequestDataOfMarketInterface1000DeviceIDDeviceTypePaymentUserFlagOperatorsFlagSvrlist(
    const std::string& version, const std::string& deviceID, const std::string& deviceType, int8_t paymentUserFlag,
    int8_t operatorsFlag, const std::vector<int32_t>& svrlist) {
  fnd::Value request =
      YRKMarketDataInterface::makeRequestSchedulingInfoDeviceIDDeviceTypePaymentUserFlagOperatorsFlagSvrlistIsParserRspData(
          version, deviceID, deviceType, paymentUserFlag, operatorsFlag, svrlist, true);
  const fnd::Bytes& body = request[kReqNSData].bytes();
  fnd::Bytes packet;
  DLCommonFunc::writeByte(packet, static_cast<int8_t>(123));
  DLCommonFunc::writeShort(packet, static_cast<int16_t>(request[kReqType].intValue()));
  DLCommonFunc::writeShort(packet, 0);
  DLCommonFunc::writeUnsignedShort(packet, static_cast<uint16_t>(body.size()));
  if (!body.empty()) packet.insert(packet.end(), body.begin(), body.end());
  return packet;
}

fnd::Bytes YRKManageServerModule::makeRequestDataOfMarketInterface1000DeviceIDDeviceTypeSvrlist(
    const std::string& version, const std::string& deviceID, const std::string& deviceType,
    const std::vector<int32_t>& svrlist) {
  return makeRequestDataOfMarketInterface1000DeviceIDDeviceTypePaymentUserFlagOperatorsFlagSvrlist(
      version, deviceID, deviceType, 0, 0, svrlist);
}

fnd::Bytes YRKManageServerModule::requestPacket() const {
  return makeRequestDataOfMarketInterface1000DeviceIDDeviceTypeSvrlist(version(), channelId(), deviceType(), {1});
}

// ---- requests ----

void YRKManageServerModule::requestMarketServerData(const fnd::Value& list) {
  if (!asyncHttpRequest_ || !list.isArray() || list.count() == 0) return;
  std::mt19937_64 random(std::random_device{}() ^ static_cast<uint64_t>(fnd::Clock::wall()));
  const int64_t index = static_cast<int64_t>(random() % list.count());
  addressIndex_.store(index);
  const fnd::Value entry = list[index];
  const std::string url = "http://" + entry.stringFor("host") + ":" +
                          std::to_string(static_cast<uint16_t>(entry["port"].intValue() & 0xFFFF));
  CMLOG(CMLogLevelInfo, "请求调度服务器：%@", url);
  sendRequest(url, requestPacket());
}

void YRKManageServerModule::requestMarketServerDataTimeout(const fnd::Value& list, double timeout) {
  setTimeout(timeout);
  requestMarketServerData(list);
}

void YRKManageServerModule::requestMarketServerDataWithUrl(const std::string& url, double timeout) {
  CMLOG(CMLogLevelInfo, "读取调度服务器：%@ 请求最新的行情地址......", url);
  setTimeout(timeout);
  if (!asyncHttpRequest_ || url.empty()) return;
  sendRequest(url, requestPacket());
}

void YRKManageServerModule::sendRequest(const std::string& url, const fnd::Bytes& body) {
  if (url.empty() || !asyncHttpRequest_) return;
  std::weak_ptr<fnd::Object> weak = weak_from_this();
  asyncHttpRequest_->post(url, body, timeout(), [weak](const DLHttpRequestQueue::Response& response) {
    auto self = std::dynamic_pointer_cast<YRKManageServerModule>(weak.lock());
    if (!self) return;
    if (response.ok()) {
      self->handleSuccess(response);
    } else {
      self->handleFailure(response);
    }
  });
}

void YRKManageServerModule::handleSuccess(const DLHttpRequestQueue::Response& response) {
  CMLOG(CMLogLevelInfo, "请求调度成功");
  YRKAppContext::sharedInstance().setServerModuleSuccessTime(fnd::Clock::wall() -
                                                             YRKManageServerModule_cpp::kReferenceDateOffset);
  parserMRDPackageData1000(response.body);
  if (keepsSuccessfulUrl()) YRKAppContext::sharedInstance().setTrendSchdAdress(response.url);
  isGettingMarketAddress_.store(false);
}

void YRKManageServerModule::handleFailure(const DLHttpRequestQueue::Response& response) {
  if (response.errorCode == DLHttpRequestQueue::kErrorCancelled) return;
  CMLOG(CMLogLevelInfo, "请求调度失败");
  if (auto d = delegate()) d->manageServerModuleRequestServerDataAgain(*this, reqDelayWhenReqFailed());
  isGettingMarketAddress_.store(false);
}

void YRKManageServerModule::cleanRequestData() {
  if (asyncHttpRequest_) asyncHttpRequest_->cancelAllOperations();
  isGettingMarketAddress_.store(false);
}

// ---- answers ----

fnd::Value YRKManageServerModule::serverListFromAddresses(const std::vector<std::string>& addresses, bool exactlyTwo) {
  fnd::Value list = fnd::Value::array();
  for (const auto& address : addresses) {
    auto parts = fnd::text::split(address, ':');
    if (exactlyTwo ? parts.size() != 2 : parts.size() < 2) continue;
    list.append(fnd::Value::dictionary({{"host", parts[0]}, {"port", fnd::Value(parts[1]).intValue()}}));
  }
  return list;
}

void YRKManageServerModule::parserMRDPackageData1000(const fnd::Bytes& data) {
  if (data.size() < 6) {
    if (auto d = delegate()) d->manageServerModuleRequestServerDataAgain(*this, reqDelayWhenRspDataErr());
    return;
  }
  std::weak_ptr<fnd::Object> weak = weak_from_this();
  fnd::DispatchQueue::globalQueue(fnd::DispatchQueue::Priority::High).async([weak, data] {
    auto self = std::dynamic_pointer_cast<YRKManageServerModule>(weak.lock());
    if (!self) return;
    auto reply = std::make_shared<MRDPackageData1000>();
    reply->parseFromData(data, DLCommonFunc::kNormalHeaderLength);
    if (self->isMarket()) YRKAppContext::sharedInstance().setSchdInfo(reply);
    self->deliverLists(reply);
  });
}

void YRKManageServerModule::processScheduleInfoData(const fnd::Value& msg) {
  if (NSDictionary_DLMessageCenter::msgCenterResponseFlag(msg) != DLResponseFlagSuccess) return;
  auto reply = NSDictionary_DLMessageCenter::msgCenterResponseMetaData(msg).objectAs<MRDPackageData1000>();
  if (!reply) return;
  YRKAppContext::sharedInstance().setSchdInfo(reply);
  deliverLists(reply);
}

void YRKManageServerModule::deliverLists(const std::shared_ptr<fnd::Object>& object) {
  auto reply = std::dynamic_pointer_cast<MRDPackageData1000>(object);
  if (!reply) return;
  const std::vector<std::string> none;
  fnd::Value market = serverListFromAddresses(reply->hqserverAddrlist().value_or(none), true);
  if (auto d = delegate()) d->manageServerModuleGetMarketServerInfoServerArray(*this, market);

  fnd::Value trade = serverListFromAddresses(reply->wtserverAddrlist().value_or(none), true);
  auto self = std::dynamic_pointer_cast<YRKManageServerModule>(weak_from_this().lock());
  if (auto d = delegate(); d && self) {
    fnd::DispatchQueue::mainQueue().async([d, self, trade] { d->manageServerModuleGetTradeServerInfo(*self, trade); });
  }

  const auto& schedule = reply->scheduleAddrList();
  if (isMarket() && schedule && !schedule->empty()) {
    fnd::Value dispatch = serverListFromAddresses(*schedule, false);
    if (auto d = delegate()) d->manageServerModuleGetMarketServerInfoDispatchServerArray(*this, dispatch);
  }
}

// ---- properties ----

std::shared_ptr<YRKManageServerModuleDelegate> YRKManageServerModule::delegate() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return delegate_.lock();
}

void YRKManageServerModule::setDelegate(const std::shared_ptr<YRKManageServerModuleDelegate>& delegate) {
  std::lock_guard<std::mutex> lock(mutex_);
  delegate_ = delegate;
}

std::string YRKManageServerModule::version() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return version_;
}
void YRKManageServerModule::setVersion(const std::string& v) {
  std::lock_guard<std::mutex> lock(mutex_);
  version_ = v;
}
std::string YRKManageServerModule::channelId() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return channelId_;
}
void YRKManageServerModule::setChannelId(const std::string& v) {
  std::lock_guard<std::mutex> lock(mutex_);
  channelId_ = v;
}
std::string YRKManageServerModule::deviceType() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return deviceType_;
}
void YRKManageServerModule::setDeviceType(const std::string& v) {
  std::lock_guard<std::mutex> lock(mutex_);
  deviceType_ = v;
}

}  // namespace yrk
