#include "YRKMarketDataManagement.h"
#include "YRKMarketNetLayerLogModule.h"
#include "YRKMarketPushDataModule.h"
#include "YRKMarketSubInterfaceDataParser.h"

#include "CMLogMessage.h"
#include "DLCommonFunc.h"
#include "DLUserManagement.h"
#include "Foundation/ClassRegistry.h"
#include "Foundation/Dispatch.h"
#include "Foundation/NotificationCenter.h"
#include "Foundation/Reachability.h"
#include "YRKMarketReplyClasses.h"
#include "YRKMarketResponseDataBase.h"

#include <algorithm>
#include <mutex>
#include <string>
#include <vector>

namespace yrk {

using fnd::Bytes;
using fnd::Value;
using Op = YRKMarketDataManagementDelegate::Operation;

namespace {

constexpr uint16_t kPushAttr = 0x20;
constexpr uint16_t kLogAttr = 0x40;
constexpr int64_t kTypeDispatch = 1000;
constexpr int64_t kTypeAccountPush = 2907;
constexpr int64_t kTypeAccount = 2972;
constexpr size_t kMaxRequestBody = 0xFFFF;

// The items of a request in framing order: ascending keys compared as texts.
std::vector<std::pair<Value, Value>> itemsInKeyOrder(const Value& items) {
  std::vector<std::pair<Value, Value>> out(items.entries().begin(), items.entries().end());
  std::stable_sort(out.begin(), out.end(),
                   [](const auto& a, const auto& b) { return a.first.stringValue() < b.first.stringValue(); });
  return out;
}

std::once_flag gRegisterOnce;

}  // namespace

std::shared_ptr<YRKMarketDataManagement> YRKMarketDataManagement::create() {
  auto channel = std::make_shared<YRKMarketDataManagement>(PrivateTag{});
  channel->initData();
  // The network log module: reports the device after start-up and logs packets when asked to.
  YRKMarketNetLayerLogModule::attachTo(channel);
  // The push dispatcher hands the channel's pushes to the receivers registered for their type.
  YRKMarketPushDataModule::sharedInstance();
  return channel;
}

YRKMarketDataManagement::YRKMarketDataManagement(PrivateTag)
    : rawNetworkManagement_(NLRawNetWorkManagement::create()), webNetworkManagement_(NLWebNetworkManagement::create()) {
  // Every reply class, and the sub-interface dispatch of the data modules.
  std::call_once(gRegisterOnce, [] { installSubInterfaceParser(); });
}

void YRKMarketDataManagement::initData() {
  rawNetworkManagement_->setRspTimeOut(kResponseTimeOut);
  auto self = std::static_pointer_cast<YRKMarketDataManagement>(shared_from_this());
  rawNetworkManagement_->setDelegate(std::static_pointer_cast<NLRawNetWorkManagementDelegate>(self));
  webNetworkManagement_->setDelegate(std::static_pointer_cast<NLWebNetWorkManagementDelegate>(self));
}

YRKMarketDataManagement::~YRKMarketDataManagement() {
  rawNetworkManagement_->setDelegate({});
  webNetworkManagement_->setDelegate({});
}

bool YRKMarketDataManagement::isTransientProxiedConnection() {
  return fnd::Reachability::isTransientConnection() && fnd::systemProxySettings()["HTTPEnable"].boolValue();
}

// ---- properties ----

std::shared_ptr<YRKMarketChannelLog> YRKMarketDataManagement::logModule() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return logModule_;
}

void YRKMarketDataManagement::setLogModule(std::shared_ptr<YRKMarketChannelLog> logModule) {
  std::lock_guard<std::mutex> lock(mutex_);
  logModule_ = std::move(logModule);
}

std::string YRKMarketDataManagement::serverAddress() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return serverAddress_;
}

std::shared_ptr<YRKMarketDataManagementDelegate> YRKMarketDataManagement::delegate() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return delegate_.lock();
}

void YRKMarketDataManagement::setDelegate(std::weak_ptr<YRKMarketDataManagementDelegate> delegate) {
  std::lock_guard<std::mutex> lock(mutex_);
  delegate_ = std::move(delegate);
}

std::shared_ptr<YRKMarketDataManagementDelegate> YRKMarketDataManagement::delegateFor(Op op) const {
  auto d = delegate();
  return d && d->respondsToOperation(op) ? d : nullptr;
}

// ---- operations for the data manager ----

void YRKMarketDataManagement::setMarketServerInfo(const Value& list) {
  const Value copy = list.isArray() ? list.copy() : Value::array();
  rawNetworkManagement_->setMarketServerInfo(copy);
  webNetworkManagement_->setMarketServerInfo(copy);
}

void YRKMarketDataManagement::disConnect() {
  isConnectedMarketServer_.store(false);
  rawNetworkManagement_->disConnect();
}

bool YRKMarketDataManagement::isConnect() const { return rawNetworkManagement_->isConnect(); }

void YRKMarketDataManagement::clearRequestQueue() { rawNetworkManagement_->clearRequestQueue(); }

void YRKMarketDataManagement::removeCurrentServer() {
  rawNetworkManagement_->removeCurrentServer();
  webNetworkManagement_->removeCurrentServer();
}

void YRKMarketDataManagement::clearServerAddress() {
  rawNetworkManagement_->clearServerAddress();
  webNetworkManagement_->clearServerAddress();
}

int64_t YRKMarketDataManagement::getServerCount(bool http) const {
  if (http) return static_cast<int64_t>(webNetworkManagement_->marketServerInfo().count());
  return rawNetworkManagement_->curSvrCount();
}

bool YRKMarketDataManagement::doConnectServer(bool clearFlag) {
  return rawNetworkManagement_->connectToServer(clearFlag);
}

void YRKMarketDataManagement::sendRequestBySocket(const Value& msgDict) { rawNetworkManagement_->sendRequest(msgDict); }

void YRKMarketDataManagement::sendRequestByHttp(const Value& msgDict) { webNetworkManagement_->sendRequest(msgDict); }

void YRKMarketDataManagement::setHeartBeatTimeInterval(double seconds) {
  rawNetworkManagement_->setHeartBeatInterval(seconds);
}

void YRKMarketDataManagement::allowNetLogInfo(bool allow, double timeInterval) {
  auto log = logModule();
  if (log) log->stopUploading();
  rawNetworkManagement_->setAllowLogInfo(allow);
  if (allow && log) log->setUploadInterval(timeInterval);
}

// ---- framing ----

uint8_t YRKMarketDataManagement::getNewSeqID() {
  uint8_t current = seqID_.load();
  for (;;) {
    uint8_t tag = current;
    if (tag >= 241)
      tag = 1;
    else if (tag == 123 || tag == 125)
      tag = static_cast<uint8_t>(tag + 1);
    if (seqID_.compare_exchange_weak(current, static_cast<uint8_t>(tag + 1))) return tag;
  }
}

uint8_t YRKMarketDataManagement::checkSeqID(const Value& items) {
  const uint8_t tag = getNewSeqID();
  for (const auto& [key, item] : itemsInKeyOrder(items)) {
    if (item["reqType"].intValue() == kTypeDispatch) {
      seqID_.store(1);
      return kDefaultTag;
    }
  }
  return tag;
}

void YRKMarketDataManagement::MakeNTDataPage(Bytes& buffer, uint16_t type, uint16_t attrs, const Value& sendData,
                                             uint8_t tag) {
  const Bytes& body = sendData.bytes();
  const uint16_t length = sendData.isData() ? static_cast<uint16_t>(body.size() & 0xFFFF) : 0;
  buffer.push_back(tag == 0 ? kDefaultTag : tag);
  DLCommonFunc::writeUnsignedShort(buffer, type);
  DLCommonFunc::writeUnsignedShort(buffer, attrs);
  DLCommonFunc::writeUnsignedShort(buffer, length);
  if (length != 0) buffer.insert(buffer.end(), body.begin(), body.end());
}

bool YRKMarketDataManagement::makeReqData(const Value& msgDict) {
  Value request = msgDict["ReqData"];
  const Value group = request["virudReqData"];
  const bool isGroup = group.isDictionary();
  const Value items = isGroup ? group : Value::dictionary({{request["reqType"], request}});
  const auto ordered = itemsInKeyOrder(items);

  // A body that does not fit the 2-byte length would corrupt the stream for every later answer.
  for (const auto& [key, item] : ordered) {
    if (item["ReqNSData"].bytes().size() > kMaxRequestBody) {
      CMLOG(CMLogLevelError, "行情请求%@的数据超过65535字节,无法组包", item["reqType"]);
      return false;
    }
  }

  uint8_t tag;
  if (isGroup)
    tag = checkSeqID(items);
  else if (request.hasKey("ReqHeaderTag"))
    tag = static_cast<uint8_t>(request["ReqHeaderTag"].uintValue() & 0xFF);
  else
    tag = getNewSeqID();
  // A tag of 0 goes out as the default tag; the request must wait for that one.
  if (tag == 0) tag = kDefaultTag;

  auto log = logModule();
  const bool logging = log && log->logType() == 1;
  Bytes buffer;
  for (const auto& [key, item] : ordered) {
    uint16_t attrs = static_cast<uint16_t>(item["ReqHeaderAttrs"].intValue());
    if (logging) attrs |= kLogAttr;
    MakeNTDataPage(buffer, static_cast<uint16_t>(item["reqType"].intValue()), attrs, item["ReqNSData"], tag);
  }
  request.set("reqRetainCount", static_cast<int64_t>(ordered.size()));
  request.set("seqID", static_cast<int>(tag));
  request.set("packageData", Value::data(std::move(buffer)));
  return true;
}

bool YRKMarketDataManagement::isValidPackage(const Value& msgDict) {
  Value request = msgDict["ReqData"];
  return request.isDictionary() && request["reqType"].intValue() >= 0;
}

bool YRKMarketDataManagement::isPushPackage(const Bytes& packet) {
  if (packet.size() < 5) return false;
  return (packet[3] & kPushAttr) != 0 || DLCommonFunc::getPackageDataType(packet) == kTypeAccountPush;
}

bool YRKMarketDataManagement::IsEmptyPack(const Bytes& packet, uint32_t headerLen) {
  const uint32_t length = DLCommonFunc::getPackageBodyLengthByData(packet);
  if (packet.size() >= headerLen && length != 0) return false;
  CMLOG(CMLogLevelDebug, "[%d]收到空包,正文长度(不含包头):%d", DLCommonFunc::getPackageDataType(packet), length);
  return true;
}

bool YRKMarketDataManagement::setEmptyPackageHeader(const Bytes& packet, const Value& rspData, uint32_t headerLen) {
  if (!IsEmptyPack(packet, headerLen)) return true;
  Value response = rspData;  // shares the dictionary
  response.set("isEmptyData", true);
  return false;
}

void YRKMarketDataManagement::parseResponseDataToMeta(const Bytes& packet, const Value& msgDict) {
  Value request = msgDict["ReqData"];
  Value response = msgDict["RspData"];
  const auto header = DLCommonFunc::getNormalHeadPtr(packet);
  const uint32_t headerLen = static_cast<uint32_t>(DLCommonFunc::getHeaderPackageLength(header));
  const int64_t type = DLCommonFunc::getHeaderPackageDataType(header);
  const int32_t tag = DLCommonFunc::getHeaderPackageDataTag(header);
  const std::string className = "MRDPackageData" + std::to_string(type);

  if (header) request.set("ReqHeaderTag", tag);

  if (!header || !setEmptyPackageHeader(packet, response, headerLen == 0 ? 7 : headerLen)) {
    response.set("isEmptyData", true);
    return;
  }
  response.set("isEmptyData", false);

  if (!request["NeedParserRspData"].boolValue()) {
    response.set("RspMetaData", Value::data(packet));
    response.set("responseFlag", 1);
    return;
  }

  auto reply = fnd::ClassRegistry::shared().createAs<YRKMarketResponseDataBase>(className);
  if (!reply) {
    response.set("responseFlag", 0);
    return;
  }
  reply->setRequestParams(request["ReqParam"]);
  const Value group = request["virudReqData"];
  if (group.isDictionary() && response.hasKey("CurVirudItemTag"))
    reply->setReqTag(static_cast<int32_t>(group[response["CurVirudItemTag"].stringValue()]["ReqTag"].intValue()));
  else
    reply->setReqTag(static_cast<int32_t>(request["ReqTag"].intValue()));
  const uint32_t result = reply->parseFromData(packet, headerLen);
  response.set("RspMetaData", Value(std::static_pointer_cast<fnd::Object>(reply)));
  response.set("responseFlag", static_cast<unsigned>(result));
}

void YRKMarketDataManagement::doProcessWhenConnectionError(const std::shared_ptr<NLNetworkError>& error) {
  auto d = delegateFor(Op::NetWorkError);
  if (!d) return;
  Value info = Value::dictionary();
  info.set("kErrMsg", Value(std::static_pointer_cast<fnd::Object>(error)));
  info.set("kErrType", error ? error->code() : 0);
  d->yrkMarketDataManagement_netWorkError(*this, info);
}

void YRKMarketDataManagement::doProcessWhenConnectionErrorErrMsg(const Value&,
                                                                 const std::shared_ptr<NLNetworkError>& error) {
  doProcessWhenConnectionError(error);
}

void YRKMarketDataManagement::doActionWhenConnectingHost(const Value& hostDict) {
  if (hostDict.isDictionary()) {
    const std::string host = hostDict["host"].stringValue();
    {
      std::lock_guard<std::mutex> lock(mutex_);
      serverAddress_ = host;
    }
    serverPort_.store(static_cast<uint16_t>(hostDict["port"].intValue()));
    if (auto log = logModule()) log->setIpAddress(host);
  }
  auto d = delegateFor(Op::BeginSendingData);
  if (!d) return;
  d->yrkMarketDataManagement_beginSendingData(*this);
  std::weak_ptr<fnd::Object> weak = weak_from_this();
  fnd::DispatchQueue::mainQueue().after(0.1, [weak] {
    if (auto self = std::static_pointer_cast<YRKMarketDataManagement>(weak.lock()))
      self->isConnectedMarketServer_.store(true);
  });
}

void YRKMarketDataManagement::postPushOnMainQueue(const Value& msgDict) {
  fnd::DispatchQueue::mainQueue().async(
      [msgDict] { fnd::NotificationCenter::defaultCenter().post(kYRKMarketPushingDataNotif, nullptr, msgDict); });
}

// ---- NLRawNetWorkManagementDelegate ----

Value YRKMarketDataManagement::rawNetHeaderPackageInfo(NLRawNetWorkManagement&, const Bytes& packData) {
  return DLCommonFunc::getPackageHeaderInfo(packData);
}

bool YRKMarketDataManagement::rawNetHeaderLengths(NLRawNetWorkManagement&, const uint8_t* bytes, size_t size,
                                                  uint64_t& headerLength, uint64_t& dataLength) {
  uint32_t header = 0;
  uint32_t body = 0;
  if (!DLCommonFunc::readPackageHeaderLengths(bytes, size, header, body)) return false;
  headerLength = header;
  dataLength = body;
  return true;
}

bool YRKMarketDataManagement::rawNetMakeRequsetData(NLRawNetWorkManagement&, const Value& msgDic) {
  return makeReqData(msgDic);
}

bool YRKMarketDataManagement::rawNetIsValidPackage(NLRawNetWorkManagement&, const Value& msgDic) {
  return isValidPackage(msgDic);
}

bool YRKMarketDataManagement::rawNetResponseValidPackage(NLRawNetWorkManagement&, const Bytes&, const Value&) {
  return true;
}

bool YRKMarketDataManagement::rawNetIsPushData(NLRawNetWorkManagement&, const Bytes& packData) {
  return isPushPackage(packData);
}

int32_t YRKMarketDataManagement::packageTag(NLRawNetWorkManagement&, const Bytes& packData) {
  return DLCommonFunc::getPackageDataTag(packData);
}

void YRKMarketDataManagement::rawNetWorkDidConnectToHost(NLRawNetWorkManagement&, const Value& msgDic) {
  // A new connection starts without a session: the heartbeat falls back to 2963 until the
  // next log-in sets one.
  DLUserManagement::sharedDLUserManagement().setSessionId(0);
  doActionWhenConnectingHost(msgDic);
  fnd::NotificationCenter::defaultCenter().post(kNetworkStatusOKNotif);
}

void YRKMarketDataManagement::rawNetWorkConnectionErr(NLRawNetWorkManagement&,
                                                      const std::shared_ptr<NLNetworkError>& err) {
  doProcessWhenConnectionErrorErrMsg(Value(), err);
}

void YRKMarketDataManagement::responseNLRawNetWorkManagement(NLRawNetWorkManagement&, const Bytes& packData,
                                                             const Value& queueItem) {
  parseResponseDataToMeta(packData, queueItem);
}

void YRKMarketDataManagement::notifyNLRawNetworkResponsedObject(const Value& msgDic) {
  if (auto d = delegateFor(Op::DidResponseData)) d->yrkMarketDataManagement_didResponseData(msgDic);

  const uint64_t flag = msgDic["RspData"]["responseFlag"].uintValue();
  const int64_t type = msgDic["ReqData"]["reqType"].intValue();
  if (type >= 1000 && type <= 2999 && type != kTypeAccount && flag == 2) {
    const uint64_t failures = requestFailureCount_.fetch_add(1) + 1;
    CMLOG(CMLogLevelInfo, "行情接口%d请求超时!", type);
    if (failures >= maxRequestFailCount_.load()) {
      CMLOG(CMLogLevelInfo, "请求超时次数超出最大次数处理");
      requestFailureCount_.store(0);
      if (auto d = delegateFor(Op::DataPareFailMoreTimes)) d->yrkMarketDataManagement_dataPareFailMoreTimes(*this);
    }
  } else if (flag == 1) {
    requestFailureCount_.store(0);
    fnd::NotificationCenter::defaultCenter().post(kNetworkStatusOKNotif);
  }
}

void YRKMarketDataManagement::notifyNLRawNetworkPushResponsedObject(NLRawNetWorkManagement&, const Value& msgDic) {
  postPushOnMainQueue(msgDic);
}

void YRKMarketDataManagement::notifyNLRawNetworkRemoveAllRequest(NLRawNetWorkManagement&, int64_t requestCount) {
  if (auto d = delegateFor(Op::ClearRequestCount)) d->yrkMarketClearRequestCount(*this, requestCount);
}

void YRKMarketDataManagement::rawNetWorkHeartBeatAction(const fnd::ObjectPtr&) {
  if (auto d = delegateFor(Op::HeartBeatAction)) d->yrkMarketDataManagement_HeartBeatAction(*this);
}

void YRKMarketDataManagement::rawNetWorkLogInfo(NLRawNetWorkManagement&, const Bytes& packageData, const Value& reqItem,
                                                int64_t logInfoType) {
  if (auto log = logModule()) log->saveLogInfo(packageData, reqItem, logInfoType);
}

void YRKMarketDataManagement::notifyNLRawNetworkBeginingSendData(const Value& msgDic) {
  if (auto d = delegateFor(Op::DoSendData)) d->yrkMarketDataManagement_doSendData(*this, msgDic);
}

// ---- NLWebNetWorkManagementDelegate ----

bool YRKMarketDataManagement::webNetMakeRequsetData(NLWebNetworkManagement&, const Value& msgDic) {
  return makeReqData(msgDic);
}

bool YRKMarketDataManagement::webNetIsValidPackage(NLWebNetworkManagement&, const Value& msgDic) {
  return isValidPackage(msgDic);
}

bool YRKMarketDataManagement::webNetResponseValidPackage(NLWebNetworkManagement&, const Bytes&, const Value&) {
  return true;
}

bool YRKMarketDataManagement::webNetIsPushData(NLWebNetworkManagement&, const Bytes& packData) {
  return isPushPackage(packData);
}

void YRKMarketDataManagement::webNetWorkOpenCompleted(NLWebNetworkManagement&, const Value& msgDic) {
  doActionWhenConnectingHost(msgDic);
}

void YRKMarketDataManagement::webNetWorkConnectionErr(NLWebNetworkManagement&,
                                                      const std::shared_ptr<NLNetworkError>& err) {
  doProcessWhenConnectionError(err);
}

void YRKMarketDataManagement::responseNLWebNetWorkManagement(NLWebNetworkManagement&, const Bytes& packData,
                                                             const Value& queueItem) {
  parseResponseDataToMeta(packData, queueItem);
}

void YRKMarketDataManagement::notifyNLWebNetWorkResponsedObject(const Value& msgDic) {
  if (auto d = delegateFor(Op::DidResponseData)) d->yrkMarketDataManagement_didResponseData(msgDic);
}

void YRKMarketDataManagement::notifyNLWebNetWorkPushResponsedObject(NLWebNetworkManagement&, const Value& msgDic) {
  postPushOnMainQueue(msgDic);
}

}  // namespace yrk
