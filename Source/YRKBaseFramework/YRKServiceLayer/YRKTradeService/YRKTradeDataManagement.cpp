/*
 * Joins a socket channel and a web channel to one trade session and one delegate. Both channels
 * call back here to build a request, check a packet and parse a reply through the same session
 * code, and the finished message goes on to the delegate. A new connection is remembered, marked
 * connected and announced; a log-out or a broken socket connection clears the verified session.
 * Login status 2 switches the heartbeat on, and requests built while logged in start a one-second
 * timer that posts a notification when the protection time runs out. Objects must come from
 * create(), which wires up the callbacks.
 */
#include "YRKTradeDataManagement.h"

#include <cmath>
#include <cstring>

#include "CMLogMessage.h"
#include "DLCommonFunc.h"
#include "Foundation/ClassRegistry.h"
#include "Foundation/Dispatch.h"
#include "Foundation/NotificationCenter.h"
#include "Foundation/UserDefaults.h"
#include "TRDLoginReplies.h"
#include "YRKTradeDataInterface.h"
#include "YRKTradeResponseDataBase.h"
#include "YRKTradeDataManagementSession.h"

namespace yrk {

using fnd::Bytes;
using fnd::Value;

// ---- creation ----

std::shared_ptr<YRKTradeDataManagement> YRKTradeDataManagement::create() {
  // Two steps are needed because initData asks for a shared pointer to the object, and none exists
  // yet while the constructor runs.
  auto manager = std::make_shared<YRKTradeDataManagement>();
  manager->initData();
  return manager;
}

YRKTradeDataManagement::YRKTradeDataManagement()
    : rawNetworkManagement_(NLRawNetWorkManagement::create()),
      webNetworkManagement_(NLWebNetworkManagement::create()),
      session_(std::make_unique<Session>()) {
  rawNetworkManagement_->setIsTrade(true);
  rawNetworkManagement_->setRspTimeOut(kDefaultResponseTimeOut);
}

YRKTradeDataManagement::~YRKTradeDataManagement() {
  // Weak pointers to the manager no longer lock at this point, so late callbacks already find
  // nobody. What remains is to detach the channels and stop the heartbeat and the timer.
  rawNetworkManagement_->setTradeRequestSentHook(nullptr);
  rawNetworkManagement_->setDelegate({});
  rawNetworkManagement_->setHeartBeatInterval(0);
  webNetworkManagement_->setDelegate({});
  stopProtectTimer();
}

void YRKTradeDataManagement::initData() {
  auto self = sharedAs<YRKTradeDataManagement>();
  rawNetworkManagement_->setDelegate(std::weak_ptr<NLRawNetWorkManagementDelegate>(self));
  webNetworkManagement_->setDelegate(std::weak_ptr<NLWebNetWorkManagementDelegate>(self));
  // The manager owns the channel and the channel owns the hook, so a strong pointer in the hook
  // would form a cycle and the manager would never be destroyed.
  std::weak_ptr<YRKTradeDataManagement> weak = self;
  rawNetworkManagement_->setTradeRequestSentHook([weak](const Value& msg) {
    if (auto manager = weak.lock()) manager->requestWritten(msg);
  });
}

Value YRKTradeDataManagement::heartBeatRequest() const { return YRKTradeDataInterface::makeRequestHeartBeat(); }

// ---- properties ----

std::shared_ptr<YRKTradeDataManagementDelegate> YRKTradeDataManagement::delegate() const {
  std::lock_guard<std::mutex> lock(mutex_);
  // The caller gets a strong pointer and mutex_ is released on return, so the delegate stays alive
  // during a call and may use the properties here without a deadlock.
  return delegate_.lock();
}

void YRKTradeDataManagement::setDelegate(const std::shared_ptr<YRKTradeDataManagementDelegate>& delegate) {
  std::lock_guard<std::mutex> lock(mutex_);
  delegate_ = delegate;
}

// Getters return by value under mutex_, so no reference to a member escapes the lock. Two separate
// calls are not one atomic step.
#define YRK_TRADE_PROPERTY(Type, getter, setter, member) \
  Type YRKTradeDataManagement::getter() const {         \
    std::lock_guard<std::mutex> lock(mutex_);           \
    return member;                                      \
  }                                                     \
  void YRKTradeDataManagement::setter(Type v) {         \
    std::lock_guard<std::mutex> lock(mutex_);           \
    member = std::move(v);                              \
  }

YRK_TRADE_PROPERTY(std::shared_ptr<TradeLoginInfo>, tradeLoginInfo, setTradeLoginInfo, tradeLoginInfo_)
YRK_TRADE_PROPERTY(Value, shareholderAccountData, setShareholderAccountData, shareholderAccountData_)
YRK_TRADE_PROPERTY(Value, serverConfigData, setServerConfigData, serverConfigData_)
YRK_TRADE_PROPERTY(Value, transferAccountData, setTransferAccountData, transferAccountData_)
YRK_TRADE_PROPERTY(Value, fundCompanyInfo, setFundCompanyInfo, fundCompanyInfo_)
YRK_TRADE_PROPERTY(Value, hkSecurityCompanyList, setHkSecurityCompanyList, hkSecurityCompanyList_)
YRK_TRADE_PROPERTY(Value, hsyLoginInfo, setHsyLoginInfo, hsyLoginInfo_)
#undef YRK_TRADE_PROPERTY

#define YRK_TRADE_TEXT_PROPERTY(getter, setter, member) \
  std::string YRKTradeDataManagement::getter() const {  \
    std::lock_guard<std::mutex> lock(mutex_);           \
    return member;                                      \
  }                                                     \
  void YRKTradeDataManagement::setter(const std::string& v) { \
    std::lock_guard<std::mutex> lock(mutex_);           \
    member = v;                                         \
  }

YRK_TRADE_TEXT_PROPERTY(serverAddress, setServerAddress, serverAddress_)
YRK_TRADE_TEXT_PROPERTY(loginTradeName, setLoginTradeName, loginTradeName_)
YRK_TRADE_TEXT_PROPERTY(hsyTargetcompid, setHsyTargetcompid, hsyTargetcompid_)
YRK_TRADE_TEXT_PROPERTY(hsyLoginPublicKey, setHsyLoginPublicKey, hsyLoginPublicKey_)
YRK_TRADE_TEXT_PROPERTY(jzyLoginSession, setJzyLoginSession, jzyLoginSession_)
#undef YRK_TRADE_TEXT_PROPERTY

std::optional<std::string> YRKTradeDataManagement::wtLoginPassword(const std::string& brokerAndAccount) const {
  std::lock_guard<std::mutex> lock(mutex_);
  const Value v = wtLoginPasswordDic_[brokerAndAccount];
  // nullopt means no password is stored for this key, which differs from a stored empty one.
  if (!v.isString()) return std::nullopt;
  return v.stringValue();
}

void YRKTradeDataManagement::setWtLoginPassword(const std::string& brokerAndAccount, const std::string& password) {
  std::lock_guard<std::mutex> lock(mutex_);
  wtLoginPasswordDic_.set(Value(brokerAndAccount), Value(password));
}

void YRKTradeDataManagement::clearWtLoginPasswords() {
  std::lock_guard<std::mutex> lock(mutex_);
  wtLoginPasswordDic_ = Value::dictionary();
}

// ---- connection ----

void YRKTradeDataManagement::setTradeServerInfo(const Value& list) {
  // Each channel gets its own copy, so a change one of them makes to its list does not show up in
  // the other. Anything but an array becomes an empty list.
  const Value copy = list.isArray() ? list.copy() : Value::array();
  webNetworkManagement_->setMarketServerInfo(copy.copy());
  rawNetworkManagement_->setMarketServerInfo(copy);
}

void YRKTradeDataManagement::disConnect() {
  // The key, cookie and sequence id belong to one connection, so they go with it and the next
  // connection has to verify again.
  isConnectedTradeServer_.store(false);
  rawNetworkManagement_->disConnect();
  cleanVerifyData();
}

bool YRKTradeDataManagement::isConnect() const { return rawNetworkManagement_->isConnect(); }

void YRKTradeDataManagement::clearRequestQueue() { rawNetworkManagement_->clearRequestQueue(); }

void YRKTradeDataManagement::removeCurrentServer() {
  rawNetworkManagement_->removeCurrentServer();
  webNetworkManagement_->removeCurrentServer();
}

void YRKTradeDataManagement::setRspTimeOut(double seconds) {
  // A value of about zero selects the default: 0 or 0.00005 becomes kDefaultResponseTimeOut, while
  // 15 is passed on as it is.
  rawNetworkManagement_->setRspTimeOut(std::abs(seconds) < 0.0001 ? kDefaultResponseTimeOut : seconds);
}

int64_t YRKTradeDataManagement::getServerCount(bool http) const {
  if (http) return static_cast<int64_t>(webNetworkManagement_->marketServerInfo().count());
  return rawNetworkManagement_->curSvrCount();
}

bool YRKTradeDataManagement::doConnectServer(bool clearFlag) { return rawNetworkManagement_->connectToServer(clearFlag); }

void YRKTradeDataManagement::sendRequestBySocket(const Value& msg) { rawNetworkManagement_->sendRequest(msg); }

void YRKTradeDataManagement::sendRequestByHttp(const Value& msg) { webNetworkManagement_->sendRequest(msg); }

void YRKTradeDataManagement::setHeartBeatTimeInterval(double seconds) {
  rawNetworkManagement_->setHeartBeatInterval(seconds);
}

void YRKTradeDataManagement::rememberServer(const Value& hostDict) {
  // Without a dictionary the earlier address and port stay as they were.
  if (!hostDict.isDictionary()) return;
  setServerAddress(hostDict.stringFor("host"));
  serverPort_.store(static_cast<uint16_t>(hostDict["port"].intValue()));
}

void YRKTradeDataManagement::doActionWhenConnectingHost(const Value& hostDict) {
  rememberServer(hostDict);
  auto d = delegate();
  // With no delegate nobody could begin sending, so the manager is not marked connected either.
  if (!d) return;
  // No heartbeat runs on a fresh connection; login status 2 turns it on.
  setHeartBeatTimeInterval(0);
  // Connected before anyone is told: a request held back for the connection and sent after the
  // news has been handled must find the channel connected, or it would wait for a next one.
  isConnectedTradeServer_.store(true);
  d->yrkTradeDataManagement_beginSendingData(*this);
}

void YRKTradeDataManagement::doProcessWhenConnectionError(const std::shared_ptr<NLNetworkError>& error) {
  auto d = delegate();
  if (!d) return;
  Value info = Value::dictionary();
  info.set("kErrMsg", Value(std::static_pointer_cast<fnd::Object>(error)));
  // A missing error object is reported with type 0.
  info.set("kErrType", error ? error->code() : 0);
  d->yrkTradeDataManagement_netWorkError(*this, info);
}

void YRKTradeDataManagement::requestWritten(const Value& msg) {
  // A request that expects a parsed reply pushes the next heartbeat 40 s away.
  if (loginStatus() == 2 && msg["DataSource"].stringValue() == dataSource()) setHeartBeatTimeInterval(kHeartBeatInterval);
}

// ---- login state ----

void YRKTradeDataManagement::setLoginStatus(uint8_t status) {
  loginStatus_.store(status);
  // Status 2 means logged in. Any other value stops the heartbeat.
  setHeartBeatTimeInterval(status == 2 ? kHeartBeatInterval : 0);
}

bool YRKTradeDataManagement::isTradeLogined() const {
  auto info = tradeLoginInfo();
  // Either sign is enough, a login record with a guid or status 2. processLoginOut alone changes
  // neither, so this can still be true after it; loginOutTrade clears both.
  return (info && !info->guid().empty()) || loginStatus() == 2;
}

void YRKTradeDataManagement::processLoginOut() {
  disConnect();
  stopProtectTimer();
  setHeartBeatTimeInterval(0);
}

void YRKTradeDataManagement::loginOutTrade() {
  processLoginOut();
  setLoginStatus(0);
  {
    std::lock_guard<std::mutex> lock(mutex_);
    loginTradeName_.clear();
    hsyLoginPublicKey_.clear();
    // The broker HTTP gateway's session ends with the trade login too.
    jzyLoginSession_.clear();
    transferAccountData_ = Value();
    // The session id and the password of the account that logged out leave with it.
    tradeLoginInfo_.reset();
  }
  // The first lock is released before this one is taken, so the two mutexes are not held together
  // here.
  std::lock_guard<std::recursive_mutex> lock(session_->mutex);
  session_->wipeRandoms();
}

void YRKTradeDataManagement::checkTimeoutProtect() {
  const Value setting = fnd::UserDefaults::standard().objectForKey(kTradeProtectTimeKey);
  // "不保护" (a stored value below 1) may be chosen while a count runs: a limit of 0 would log
  // the user out every second. The count ends; a request built under a real setting starts anew.
  if (!setting.isNil() && setting.intValue() < 1) {
    intervalSeconds_.store(0);
    stopProtectTimer();
    return;
  }
  // Called once a second by the timer, so the count is in seconds and the setting in minutes. A
  // setting of 5 gives a limit of 300, which tick 301 is the first to exceed.
  const int32_t count = intervalSeconds_.fetch_add(1) + 1;
  const int64_t limit = setting.isNil() ? kDefaultProtectSeconds : setting.intValue() * 60;
  if (count > limit) {
    // Back to zero before the notification, so if the timer keeps running another full period
    // passes before the next one.
    intervalSeconds_.store(0);
    CMLOG(CMLogLevelInfo, "交易超时保护时间到");
    fnd::NotificationCenter::defaultCenter().post(kTradeProtectNotification);
  }
}

bool YRKTradeDataManagement::isProtectTimerRunning() const {
  std::lock_guard<std::mutex> lock(timerMutex_);
  return protectTime_ != nullptr;
}

void YRKTradeDataManagement::startProtectTimerIfNeeded() {
  std::weak_ptr<YRKTradeDataManagement> weak = sharedAs<YRKTradeDataManagement>();
  // The check and the start happen together on the main queue: at most one timer exists.
  fnd::DispatchQueue::mainQueue().async([weak] {
    auto self = weak.lock();
    if (!self) return;
    // The setting is read when the block runs, not when it was queued, so a change made in between
    // counts. A missing setting still starts the timer, with the default limit.
    const Value setting = fnd::UserDefaults::standard().objectForKey(kTradeProtectTimeKey);
    if (!setting.isNil() && setting.intValue() < 1) return;
    std::lock_guard<std::mutex> lock(self->timerMutex_);
    if (self->protectTime_) return;
    // The timer holds the manager weakly and so does not keep it alive.
    self->protectTime_ = fnd::Timer::scheduledTimer(1.0, true, [weak](fnd::Timer&) {
      if (auto manager = weak.lock()) manager->checkTimeoutProtect();
    });
  });
}

void YRKTradeDataManagement::stopProtectTimer() {
  std::shared_ptr<fnd::Timer> timer;
  {
    std::lock_guard<std::mutex> lock(timerMutex_);
    // Taking the pointer out under the lock means that of two callers only one gets the timer. It
    // is invalidated after the lock is released, so timerMutex_ is not held during that call.
    timer.swap(protectTime_);
  }
  if (timer) timer->invalidate();
}

// ---- NLRawNetWorkManagementDelegate ----

Value YRKTradeDataManagement::rawNetHeaderPackageInfo(NLRawNetWorkManagement&, const Bytes& packData) {
  return DLCommonFunc::getTradePackageHeaderInfo(packData);
}

bool YRKTradeDataManagement::rawNetHeaderLengths(NLRawNetWorkManagement&, const uint8_t* bytes, size_t size,
                                                 uint64_t& headerLength, uint64_t& dataLength) {
  // False means the header is not complete, so neither length can be given. Offset 18 is the
  // second length field that makeCommonPackHeader writes.
  if (size < static_cast<size_t>(kHeaderLength)) return false;
  int32_t length = 0;
  std::memcpy(&length, bytes + 18, 4);  // little-endian hosts only, as the codec
  headerLength = kHeaderLength;
  // A negative length is read as an empty body.
  dataLength = length > 0 ? static_cast<uint64_t>(length) : 0;
  return true;
}

bool YRKTradeDataManagement::rawNetMakeRequsetData(NLRawNetWorkManagement&, const Value& msgDic) {
  return makeReqData(msgDic);
}

bool YRKTradeDataManagement::rawNetIsValidPackage(NLRawNetWorkManagement&, const Value& msgDic) {
  return isValidPackage(msgDic);
}

bool YRKTradeDataManagement::rawNetResponseValidPackage(NLRawNetWorkManagement&, const Bytes& packData, const Value&) {
  return isRecviveValidPackage(packData);
}

bool YRKTradeDataManagement::rawNetIsPushData(NLRawNetWorkManagement&, const Bytes& packData) {
  return isPushPackage(packData);
}

int32_t YRKTradeDataManagement::packageTag(NLRawNetWorkManagement&, const Bytes& packData) {
  return packageTag(packData);
}

void YRKTradeDataManagement::rawNetWorkDidConnectToHost(NLRawNetWorkManagement& network, const Value& msgDic) {
  std::weak_ptr<YRKTradeDataManagement> weak = sharedAs<YRKTradeDataManagement>();
  // The block below runs later, so it works on its own copy of the message.
  const Value host = msgDic.copy();
  // The server is known from the moment its connection stands: a session renewed before the
  // news below has run resumes on this server, not on the one connected before it.
  rememberServer(host);
  // The news is this connection's: once another has replaced it (a log-out, a new server), it
  // would name the old server and begin sending on a connection that is not this one.
  std::weak_ptr<NetThreadBasicData> connection =
      network.rawNetwork() ? network.rawNetwork()->requestData() : nullptr;
  fnd::DispatchQueue::mainQueue().after(0.1, [weak, host, connection] {
    auto self = weak.lock();
    // Three things must still hold after the delay: the manager exists, a connection stands, and
    // it is the same one. The last is checked by comparing the request data object taken at
    // connect time with the current one.
    if (!self || !self->isConnect()) return;
    const auto& socket = self->rawNetworkManagement_->rawNetwork();
    const auto current = socket ? socket->requestData() : nullptr;
    if (!current || current != connection.lock()) return;
    self->doActionWhenConnectingHost(host);
  });
}

void YRKTradeDataManagement::rawNetWorkConnectionErr(NLRawNetWorkManagement&, const std::shared_ptr<NLNetworkError>& err) {
  // A connection the error ended takes its session with it, whether or not the owner goes on
  // to switch servers (it does not while the network is unreachable): the next connection
  // verifies afresh.
  if (!rawNetworkManagement_->isConnect()) {
    isConnectedTradeServer_.store(false);
    cleanVerifyData();
  }
  doProcessWhenConnectionError(err);
}

void YRKTradeDataManagement::responseNLRawNetWorkManagement(NLRawNetWorkManagement&, const Bytes& packData,
                                                            const Value& queueItem) {
  parseResponseDataToMeta(packData, queueItem);
}

void YRKTradeDataManagement::notifyNLRawNetworkResponsedObject(const Value& msgDic) {
  if (auto d = delegate()) d->yrkTradeDataManagement_didResponseData(msgDic);
  // Flag 2 marks a request that timed out, and only an unbroken run of them counts. With a maximum
  // of 3, the flags 2, 2, 1, 2 count 1, 2, 0, 1 and no switch is asked for.
  if (msgDic["RspData"]["responseFlag"].uintValue() == 2) {
    const uint64_t failures = requestFailureCount_.fetch_add(1) + 1;
    if (failures >= maxRequestFailCount_.load()) {
      // Cleared before the delegate is told, so the count for whichever server comes next starts
      // at zero.
      requestFailureCount_.store(0);
      CMLOG(CMLogLevelWarn, "交易请求连续超时%d次, 切换服务器", static_cast<int>(failures));
      if (auto d = delegate()) d->yrkTradeDataManagement_dataPareFailMoreTimes(*this);
    }
  } else {
    // Any other flag ends the run, 0 for an unreadable reply included.
    requestFailureCount_.store(0);
  }
}

void YRKTradeDataManagement::notifyNLRawNetworkRemoveAllRequest(NLRawNetWorkManagement&, int64_t requestCount) {
  if (auto d = delegate()) d->yrkTradeClearRequestCount(*this, requestCount);
}

void YRKTradeDataManagement::rawNetWorkHeartBeatAction(const fnd::ObjectPtr&) {
  // The tick is only passed on; nothing is sent from here.
  if (auto d = delegate()) d->yrkTradeDataManagement_HeartBeatAction(*this);
}

void YRKTradeDataManagement::notifyNLRawNetworkBeginingSendData(const Value& msgDic) {
  if (auto d = delegate()) d->yrkTradeDataManagement_doSendData(*this, msgDic);
}

// ---- NLWebNetWorkManagementDelegate ----

bool YRKTradeDataManagement::webNetMakeRequsetData(NLWebNetworkManagement&, const Value& msgDic) {
  // Web requests use the same builder as socket requests, so both draw on the same sequence ids,
  // cookie and key.
  return makeReqData(msgDic);
}

bool YRKTradeDataManagement::webNetIsValidPackage(NLWebNetworkManagement&, const Value& msgDic) {
  return isValidPackage(msgDic);
}

bool YRKTradeDataManagement::webNetResponseValidPackage(NLWebNetworkManagement&, const Bytes& packData, const Value&) {
  return isRecviveValidPackage(packData);
}

bool YRKTradeDataManagement::webNetIsPushData(NLWebNetworkManagement&, const Bytes& packData) {
  return isPushPackage(packData);
}

void YRKTradeDataManagement::webNetWorkOpenCompleted(NLWebNetworkManagement&, const Value& msgDic) {
  // Unlike the socket path, this runs at once, without the delay or the check that the connection
  // is still the same.
  doActionWhenConnectingHost(msgDic);
}

void YRKTradeDataManagement::webNetWorkConnectionErr(NLWebNetworkManagement&, const std::shared_ptr<NLNetworkError>& err) {
  // A web error is only reported; the session and the connected flag stay as they are.
  doProcessWhenConnectionError(err);
}

void YRKTradeDataManagement::responseNLWebNetWorkManagement(NLWebNetworkManagement&, const Bytes& packData,
                                                            const Value& queueItem) {
  parseResponseDataToMeta(packData, queueItem);
}

void YRKTradeDataManagement::notifyNLWebNetWorkResponsedObject(const Value& msgDic) {
  // Timeouts on the web channel do not enter the failure count that leads to a server switch.
  if (auto d = delegate()) d->yrkTradeDataManagement_didResponseData(msgDic);
}

}  // namespace yrk
