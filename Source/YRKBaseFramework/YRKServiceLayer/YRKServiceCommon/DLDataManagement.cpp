#include "DLDataManagement.h"

#include <utility>
#include <vector>

#include "CMLogMessage.h"
#include "DLDataRequestModule.h"
#include "DLMsgCenterModuleBase.h"
#include "DLUserManagement.h"
#include "Foundation/Dispatch.h"
#include "Foundation/FileSystem.h"
#include "Foundation/NotificationCenter.h"
#include "Foundation/PropertyList.h"
#include "Foundation/RunLoop.h"
#include "Foundation/Sandbox.h"
#include "Foundation/Uuid.h"
#include "NSDictionary+DLMessageCenter.h"
#include "UIKit/Application.h"
#include "WTAccountAnalysisDataManagement.h"
#include "YRKAppContext.h"
#include "YRKMarketDataInterface.h"
#include "YRKMarketDataManagement.h"

namespace yrk {

using namespace NSDictionary_DLMessageCenter;

namespace DLDataManagement_cpp {

constexpr char kNavigationAction[] = "requestNavigationServerData";
constexpr double kMarketHeartBeatInterval = 20.0;
constexpr double kUnreachableAnswerDelay = 0.1;
constexpr char kNoMarketServerMsg[] = "无可用的行情服务器";

fnd::DispatchQueue& highQueue() { return fnd::DispatchQueue::globalQueue(fnd::DispatchQueue::Priority::High); }

}  // namespace DLDataManagement_cpp

// ---- creation ----

DLDataManagement::DLDataManagement(PrivateTag, DLDataManagementOptions options) : options_(std::move(options)) {}

std::shared_ptr<DLDataManagement> DLDataManagement::create(DLDataManagementOptions options) {
  auto manager = std::make_shared<DLDataManagement>(PrivateTag{}, std::move(options));
  manager->setUp();
  return manager;
}

namespace DLDataManagement_cpp {
std::atomic<DLDataManagement*> gShared{nullptr};
// Guards the making and the replacing of the shared instance.
std::mutex gSharedMutex;
// Every instance that was ever the shared one lives as long as the process: code may hold a
// reference it took while that instance was the shared one.
std::vector<std::shared_ptr<DLDataManagement>>& keptShared() {
  static auto* kept = new std::vector<std::shared_ptr<DLDataManagement>>();
  return *kept;
}
std::mutex gSharedOptionsMutex;
DLDataManagementOptions* gSharedOptions = nullptr;
}  // namespace DLDataManagement_cpp

DLDataManagement& DLDataManagement::sharedDLDataManagement() {
  if (auto* shared = DLDataManagement_cpp::gShared.load()) return *shared;
  std::lock_guard<std::mutex> creating(DLDataManagement_cpp::gSharedMutex);
  if (auto* shared = DLDataManagement_cpp::gShared.load()) return *shared;
  DLDataManagementOptions options;
  {
    std::lock_guard<std::mutex> lock(DLDataManagement_cpp::gSharedOptionsMutex);
    if (DLDataManagement_cpp::gSharedOptions) options = *DLDataManagement_cpp::gSharedOptions;
  }
  auto manager = create(std::move(options));
  DLDataManagement_cpp::keptShared().push_back(manager);
  DLDataManagement_cpp::gShared.store(manager.get());
  return *manager;
}

std::shared_ptr<DLDataManagement> DLDataManagement::makeShared(std::shared_ptr<DLDataManagement> manager) {
  std::lock_guard<std::mutex> replacing(DLDataManagement_cpp::gSharedMutex);
  std::shared_ptr<DLDataManagement> before;
  if (auto* shared = DLDataManagement_cpp::gShared.load())
    before = std::static_pointer_cast<DLDataManagement>(shared->shared_from_this());
  if (manager) DLDataManagement_cpp::keptShared().push_back(manager);
  DLDataManagement_cpp::gShared.store(manager.get());
  return before;
}

bool DLDataManagement::setSharedOptions(DLDataManagementOptions options) {
  std::lock_guard<std::mutex> lock(DLDataManagement_cpp::gSharedOptionsMutex);
  if (DLDataManagement_cpp::gShared.load()) return false;
  if (!DLDataManagement_cpp::gSharedOptions) DLDataManagement_cpp::gSharedOptions = new DLDataManagementOptions();
  *DLDataManagement_cpp::gSharedOptions = std::move(options);
  return true;
}

DLDataManagement* DLDataManagement::sharedIfCreated() { return DLDataManagement_cpp::gShared.load(); }

void DLDataManagement::setUp() {
  auto self = std::static_pointer_cast<DLDataManagement>(shared_from_this());
  setObjectTag(fnd::uuidString());
  shouldUpdateIndicator_.store(true);
  cacheFolder_ = options_.cacheFolder.empty() ? fnd::Sandbox::libraryCaches() : options_.cacheFolder;

  msgCenter_ = options_.msgCenter ? options_.msgCenter : DLMsgCenter::sharedDLMsgCenter().sharedAs<DLMsgCenter>();
  msgCenter_->setDelegate(self);

  hostReachability_ =
      options_.reachability ? options_.reachability : fnd::Reachability::reachabilityForInternetConnection();

  marketChannel_ = options_.marketChannel ? options_.marketChannel : DLMarketChannel::makeDefault(self);

  scheduleModule_ = options_.scheduleModule ? options_.scheduleModule : YRKManageServerModule::create();
  scheduleModule_->setDelegate(self);
  scheduleModule_->setIsMarket(true);
  auto& context = YRKAppContext::sharedInstance();
  scheduleModule_->setDeviceType(context.terminalId());
  scheduleModule_->setVersion(context.currentVersionNum());
  scheduleModule_->setChannelId(context.channelNo());

  tradeChannel_ = options_.tradeChannel ? options_.tradeChannel : YRKTradeDataManagement::create();
  accountAnalysisChannel_ = options_.accountAnalysisChannel ? options_.accountAnalysisChannel
                                                            : WTAccountAnalysisDataManagement::create();
  tradeChannel_->setDelegate(self);
  accountAnalysisChannel_->setDelegate(self);

  marketChannel_->setHeartBeatTimeInterval(DLDataManagement_cpp::kMarketHeartBeatInterval);

  initData();
}

DLDataManagement::~DLDataManagement() { cancelNavigationRequests(); }

std::string DLDataManagement::serverInfoFilePath() const { return fnd::fs::joinPath(cacheFolder_, kServerInfoFileName); }

std::string DLDataManagement::marketServerListFilePath() const {
  return fnd::fs::joinPath(cacheFolder_, kMarketServerListFileName);
}

void DLDataManagement::initData() {
  fnd::Value dispatch = fnd::plist::readFile(marketServerListFilePath());
  {
    std::lock_guard<std::mutex> lock(addressMutex_);
    dispatchAddress_ = dispatch.isArray() ? dispatch.copy() : fnd::Value::array();
  }
  fnd::Value serverInfo = fnd::plist::readFile(serverInfoFilePath());
  if (serverInfo.isDictionary()) {
    fnd::Value servers = serverInfo["MarketServers"];
    CMLOG(CMLogLevelDebug, "读取到上次缓存的行情服务器地址：%@，进行连接......", servers);
    if (servers.isArray()) {
      setMarketServerInfo(servers);
    } else {
      CMLOG(CMLogLevelWarn, "%@ has no server list; waiting for the dispatch server", kServerInfoFileName);
    }
  }
  requestNavigationServerData();
}

// ---- servers ----

fnd::Value DLDataManagement::navServers() const {
  if (options_.navServers) return *options_.navServers;
  return YRKServerConfig()["NavServers"];
}

void DLDataManagement::retire() {
  if (retired_.exchange(true)) return;
  std::lock_guard<std::recursive_mutex> lock(switchMutex_);
  cancelNavigationRequests();
  scheduleModule_->cleanRequestData();
  {
    std::lock_guard<std::mutex> address(addressMutex_);
    dispatchAddress_ = fnd::Value::array();
  }
  marketChannel_->setHeartBeatTimeInterval(0);
  marketChannel_->clearServerAddress();
  marketChannel_->clearRequestQueue(true);
  if (marketChannel_->isConnect()) marketChannel_->disConnect();
}

void DLDataManagement::requestNavigationServerData() {
  if (retired_.load()) return;
  if (scheduleModule_->isGettingMarketAddress()) return;
  scheduleModule_->setIsGettingMarketAddress(true);
  fnd::Value list;
  {
    std::lock_guard<std::mutex> lock(addressMutex_);
    if (dispatchAddress_.count() > 0) list = dispatchAddress_.copy();
  }
  if (list.isNil()) {
    list = navServers();
    // Without the configuration no dispatch request is made; the in-progress mark stays until
    // the module is cleaned (background, resetNavStatus).
    if (list.isNil()) return;
  }
  scheduleModule_->requestMarketServerData(list);
}

void DLDataManagement::resetNavStatus() { scheduleModule_->cleanRequestData(); }

void DLDataManagement::setMarketServerInfo(const fnd::Value& list) {
  if (retired_.load()) return;
  marketChannel_->setMarketServerInfo(list);
  fnd::Value info = fnd::Value::dictionary({{"MarketServers", list}});
  if (!fnd::plist::writeFile(serverInfoFilePath(), info))
    CMLOG(CMLogLevelWarn, "could not write %@", serverInfoFilePath());
}

void DLDataManagement::clearCurrentSocketAddress() { marketChannel_->removeCurrentServer(); }

void DLDataManagement::clearServerAddress() { marketChannel_->clearServerAddress(); }

std::string DLDataManagement::marketServerAddr() const { return marketChannel_->serverAddress(); }

int64_t DLDataManagement::getRawNetWorkServerCount() const {
  return marketChannel_->getServerCount(isTransientProxied());
}

bool DLDataManagement::isTransientProxied() const {
  if (options_.transientProxied) return options_.transientProxied();
  return YRKMarketDataManagement::isTransientProxiedConnection();
}

fnd::Value DLDataManagement::dispatchAddress() const {
  std::lock_guard<std::mutex> lock(addressMutex_);
  return dispatchAddress_.copy();
}

int64_t DLDataManagement::heartBeatTickCount() const {
  std::lock_guard<std::mutex> lock(heartBeatMutex_);
  return heartBeatTicks_;
}

std::shared_ptr<YRKMarketDataManagement> DLDataManagement::yrkMarketDataManagement() const {
  return marketChannel_->marketDataManagement();
}

void DLDataManagement::scheduleNavigationRequest(double delay) {
  std::weak_ptr<fnd::Object> weak = weak_from_this();
  // Always the main loop: the retries come from the main queue, and a cancel made from another
  // thread must reach them.
  fnd::RunLoop::main().performAfterDelay(this, DLDataManagement_cpp::kNavigationAction, delay, [weak] {
    if (auto self = std::dynamic_pointer_cast<DLDataManagement>(weak.lock())) self->requestNavigationServerData();
  });
}

void DLDataManagement::cancelNavigationRequests() {
  fnd::RunLoop::main().cancelPerforms(this, DLDataManagement_cpp::kNavigationAction);
}

// ---- requests ----

void DLDataManagement::sendRequestData(DLMarketChannel& channel, const fnd::Value& msg) {
  if (isTransientProxied()) {
    channel.sendRequestByHttp(msg);
  } else {
    channel.sendRequestBySocket(msg);
  }
}

void DLDataManagement::sendTradeRequestData(YRKTradeDataManagement& channel, const fnd::Value& msg) {
  if (isTransientProxied()) {
    channel.sendRequestByHttp(msg);
  } else {
    channel.sendRequestBySocket(msg);
  }
}

void DLDataManagement::postResponseInfo(const fnd::Value& msg) { msgCenter_->notifyResponse(msg); }

void DLDataManagement::postNotificatonInfoInMainThread(const std::string& name,
                                                       const std::shared_ptr<fnd::Object>& object,
                                                       const fnd::Value& userInfo) {
  fnd::DispatchQueue::mainQueue().async(
      [name, object, userInfo] { fnd::NotificationCenter::defaultCenter().post(name, object, userInfo); });
}

bool DLDataManagement::allowSendRequest() const {
  if (!hostReachability_) return true;
  return hostReachability_->isReachable() && !hostReachability_->connectionRequired();
}

void DLDataManagement::clearAllRunningRequestCount() {
  runningRequestCount_.store(0);
  _networkActivityIndicatorVisible(false);
}

void DLDataManagement::doProcessRequestCount() {
  int64_t count = runningRequestCount_.load();
  while (count > 0 && !runningRequestCount_.compare_exchange_weak(count, count - 1)) {
  }
  if (runningRequestCount_.load() <= 0 && shouldUpdateIndicator_.load()) _networkActivityIndicatorVisible(false);
}

void DLDataManagement::_networkActivityIndicatorVisible(bool visible) {
  // The indicator is a main-thread property of the application.
  if (fnd::RunLoop::main().isCurrent()) {
    indicatorVisible_.store(visible);
    ui::Application::sharedApplication().setNetworkActivityIndicatorVisible(visible);
    return;
  }
  std::weak_ptr<fnd::Object> weak = weak_from_this();
  fnd::DispatchQueue::mainQueue().async([weak, visible] {
    if (auto self = std::dynamic_pointer_cast<DLDataManagement>(weak.lock())) {
      self->indicatorVisible_.store(visible);
      ui::Application::sharedApplication().setNetworkActivityIndicatorVisible(visible);
    }
  });
}

void DLDataManagement::notifyRequest(const fnd::Value& msg) {
  if (!allowSendRequest()) {
    CMLOG(CMLogLevelWarn, "!!!!notifyRequest notAllowSendRequest for network is not connection!!!!");
    msgCenterResponseData(msg).set(kRspResponseFlag, static_cast<uint64_t>(DLResponseFlagUnreachable));
    fnd::DispatchQueue* queue = fnd::DispatchQueue::current();
    if (!queue || queue->kind() == fnd::DispatchQueue::Kind::Serial) queue = &DLDataManagement_cpp::highQueue();
    auto center = msgCenter_;
    queue->after(DLDataManagement_cpp::kUnreachableAnswerDelay, [center, msg] { center->notifyResponse(msg); });
    return;
  }

  const std::string source = msgCenterDataSource(msg);
  // A data manager whose market channel is not made yet has no server either.
  if (source == kDataSourceMarket && !isTransientProxied() &&
      (!marketChannel_ || marketChannel_->getServerCount(false) == 0)) {
    // No server to send to (not yet, or none left): the request is not counted and, unless no
    // answer is expected, answered at once as a failed connection so its requester does not
    // wait for ever.
    if (!msgCenterIsNoResponse(msg)) {
      fnd::Value rsp = msgCenterResponseData(msg);
      rsp.set(kRspResponseFlag, static_cast<uint64_t>(DLResponseFlagConnectionFailed));
      rsp.set(kRspErrorMsg, DLDataManagement_cpp::kNoMarketServerMsg);
      msgCenter_->notifyResponse(msg);
    }
    return;
  }

  // Counted before it goes: the answer may come back, and be counted off, on the channel's
  // thread before the send returns here; counted after, it would stay running for good.
  if (!source.empty() && shouldUpdateIndicator_.load() && !msgCenterIsNoResponse(msg)) {
    runningRequestCount_.fetch_add(1);
    _networkActivityIndicatorVisible(true);
  }
  if (source == kDataSourceMarket) {
    sendRequestData(*marketChannel_, msg);
  } else if (source == kDataSourceTrade || source == kDataSourceNewStationTrade) {
    auto& channel = source == kDataSourceTrade ? *tradeChannel_ : *accountAnalysisChannel_;
    if (isTransientProxied() || channel.getServerCount(false) > 0) {
      sendTradeRequestData(channel, msg);
    } else {
      doSwitchTradeServer(channel);
    }
  }
}

// ---- market channel events ----

void DLDataManagement::yrkMarketDataManagement_beginSendingData() {
  clearAllRunningRequestCount();
  CMLOG(CMLogLevelDebug, "连接行情服务器成功");
  postNotificatonInfoInMainThread(kDLDataManagementDidConnectToMarketServer);
}

void DLDataManagement::yrkMarketDataManagement_doSendData(const fnd::Value& msg) { msgCenter_->notifyRequestDataSend(msg); }

void DLDataManagement::yrkMarketDataManagement_didResponseData(const fnd::Value& msg) {
  doProcessRequestCount();
  if (!msgCenterIsNoResponse(msg)) msgCenter_->notifyResponse(msg);
}

void DLDataManagement::yrkMarketDataManagement_netWorkError(const fnd::Value& errInfo) {
  clearAllRunningRequestCount();
  const int64_t type = errInfo[kErrType].intValue();
  if (type == 13) marketChannel_->clearRequestQueue(false);
  CMLOG(CMLogLevelInfo, "网络异常:%@", type);
  switch (type) {
    case 1:
    case 2:
    case 10:
      clearServerAddress();
      doSwitchServer(false);
      break;
    case 11:
      doSwitchServer(false);
      break;
    default:
      break;
  }
}

void DLDataManagement::yrkMarketClearRequestCount(int64_t /*requestCount*/) { clearAllRunningRequestCount(); }

void DLDataManagement::yrkMarketDataManagement_HeartBeatAction() {
  if (!marketChannel_->isConnect()) return;
  std::weak_ptr<fnd::Object> weak = weak_from_this();
  DLDataManagement_cpp::highQueue().async([weak] {
    if (auto self = std::dynamic_pointer_cast<DLDataManagement>(weak.lock())) self->doHeartBeat();
  });
}

void DLDataManagement::yrkMarketDataManagement_dataPareFailMoreTimes() {
  if (hostReachability_ && !hostReachability_->isReachable()) return;
  doSwitchServer(true);
}

void DLDataManagement::doSwitchServer(bool answerWaiting) {
  // One switch at a time: two requests timing out together report from two threads, and
  // interleaved disconnects and reconnects could leave the channel with no connection at all.
  std::lock_guard<std::recursive_mutex> lock(switchMutex_);
  if (retired_.load()) return;
  CMLOG(CMLogLevelInfo, "doSwitchServer");
  marketChannel_->clearRequestQueue(answerWaiting);
  if (marketChannel_->isConnect()) marketChannel_->disConnect();
  if (isTransientProxied() || marketChannel_->getServerCount(false) < 1) {
    CMLOG(CMLogLevelInfo, "切换服务器，往调度请求新的行情服务器");
    requestNavigationServerData();
  } else {
    CMLOG(CMLogLevelInfo, "重连当前行情服务器");
    marketChannel_->doConnectServer(true);
  }
}

void DLDataManagement::doHeartBeat() {
  CMLOG(CMLogLevelDebug, "DLDataManagement doHeartBeat");
  bool notify = false;
  {
    // Read and advance the counter as one step: fifteen heartbeats, then one notification.
    std::lock_guard<std::mutex> lock(heartBeatMutex_);
    const int64_t ticks = heartBeatTicks_++;
    if (ticks > 14) {
      heartBeatTicks_ = 0;
      notify = true;
    }
  }
  if (notify) {
    fnd::NotificationCenter::defaultCenter().post(kDLDataManagementHeartBeatNotification);
    return;
  }
  fnd::Value request;
  if (const uint64_t session = DLUserManagement::sharedDLUserManagement().sessionId(); session != 0) {
    request = YRKMarketDataInterface::makeRequestConnectHeart(session);
  } else {
    CMLOG(CMLogLevelInfo, "发送心跳包2963");
    request = YRKMarketDataInterface::makeRequestNoParam(2963, false);
    request.set(kReqIsNoResponse, true);
  }
  DLDataRequestModule::requestNetworkDataComponentIDFunctionIDDataSourceReqData(nullptr, "", "YRKLT",
                                                                                kDataSourceMarket, request);
}

// ---- dispatch-server module ----

void DLDataManagement::manageServerModuleGetMarketServerInfoServerArray(YRKManageServerModule& /*module*/,
                                                                        const fnd::Value& list) {
  cancelNavigationRequests();
  if (retired_.load()) return;
  if (getRawNetWorkServerCount() < 1) {
    CMLOG(CMLogLevelDebug, "调度服务器返回的行情服务器地址：%@，当前行情地址不可用，使用最新行情地址", list);
    setMarketServerInfo(list);
  } else {
    fnd::Value info = fnd::Value::dictionary({{"MarketServers", list}});
    CMLOG(CMLogLevelDebug, "调度服务器返回的行情服务器地址：%@，当前行情地址可用，把新地址存入文件:\n%@", list,
          serverInfoFilePath());
    if (!fnd::plist::writeFile(serverInfoFilePath(), info))
      CMLOG(CMLogLevelWarn, "could not write %@", serverInfoFilePath());
  }
  postNotificatonInfoInMainThread(kDLDataManagementDidGetLatestMarketAddress);
}

void DLDataManagement::manageServerModuleGetMarketServerInfoDispatchServerArray(YRKManageServerModule& /*module*/,
                                                                                const fnd::Value& list) {
  if (!fnd::plist::writeFile(marketServerListFilePath(), list))
    CMLOG(CMLogLevelWarn, "could not write %@", marketServerListFilePath());
  std::lock_guard<std::mutex> lock(addressMutex_);
  dispatchAddress_ = list.copy();
}

void DLDataManagement::manageServerModuleRequestServerDataAgain(YRKManageServerModule& module, double delay) {
  {
    std::lock_guard<std::mutex> lock(addressMutex_);
    const int64_t index = module.addressIndex();
    if (index >= 0 && static_cast<size_t>(index) < dispatchAddress_.count())
      dispatchAddress_.removeAt(static_cast<size_t>(index));
  }
  cancelNavigationRequests();
  if (!retired_.load()) scheduleNavigationRequest(delay);
}

void DLDataManagement::manageServerModuleGetTradeServerInfo(YRKManageServerModule& /*module*/,
                                                            const fnd::Value& /*list*/) {}

// ---- trade channel events ----

void DLDataManagement::yrkTradeDataManagement_beginSendingData(YRKTradeDataManagement& channel) {
  if (&channel == tradeChannel_.get()) {
    CMLOG(CMLogLevelInfo, "连接委托服务器成功");
    postNotificatonInfoInMainThread(kDLDataManagementDidConnectToTradeServer);
  } else if (&channel == accountAnalysisChannel_.get()) {
    CMLOG(CMLogLevelInfo, "连接委托新主站服务器成功");
    postNotificatonInfoInMainThread(kDLDataManagementDidConnectToTradeNewStationServer);
  }
}

void DLDataManagement::yrkTradeDataManagement_doSendData(YRKTradeDataManagement& channel, const fnd::Value& msg) {
  if (&channel == tradeChannel_.get() || &channel == accountAnalysisChannel_.get())
    msgCenter_->notifyRequestDataSend(msg);
}

void DLDataManagement::yrkTradeDataManagement_didResponseData(const fnd::Value& msg) {
  yrkMarketDataManagement_didResponseData(msg);
}

void DLDataManagement::yrkTradeDataManagement_netWorkError(YRKTradeDataManagement& channel,
                                                           const fnd::Value& errInfo) {
  clearAllRunningRequestCount();
  // The trade channel's reachability probe: the internet monitor (it never contacts a host).
  const bool reachable = !hostReachability_ || hostReachability_->isReachable();
  const int64_t type = errInfo[kErrType].intValue();
  if (type == 13) {
    channel.clearRequestQueue();
    doProcessRequestCount();
  }
  if (&channel != tradeChannel_.get() && &channel != accountAnalysisChannel_.get()) return;
  if (!reachable) return;
  switch (type) {
    case 1:
    case 2:
    case 10:
      channel.removeCurrentServer();
      doSwitchTradeServer(channel);
      break;
    case 11:
      doSwitchTradeServer(channel);
      break;
    default:
      break;
  }
}

void DLDataManagement::yrkTradeClearRequestCount(YRKTradeDataManagement& /*channel*/, int64_t /*requestCount*/) {
  clearAllRunningRequestCount();
}

void DLDataManagement::yrkTradeDataManagement_HeartBeatAction(YRKTradeDataManagement& channel) {
  if (!channel.isConnectedTradeServer()) return;
  fnd::Value request = channel.heartBeatRequest();
  if (request.isNil()) return;
  const std::string source = channel.dataSource();
  CMLOG(CMLogLevelInfo, "---- %@ ---- send trade beat heart", source);
  DLDataRequestModule::requestNetworkDataComponentIDFunctionIDDataSourceReqData(shared_from_this(), "", source, source,
                                                                                request);
}

void DLDataManagement::yrkTradeDataManagement_dataPareFailMoreTimes(YRKTradeDataManagement& channel) {
  if (hostReachability_ && !hostReachability_->isReachable()) return;
  // The server that kept timing out is dropped while the connection still names it (a closed
  // connection names none), then the switch disconnects and connects to the next one.
  channel.removeCurrentServer();
  doSwitchTradeServer(channel);
}

void DLDataManagement::doSwitchTradeServer(YRKTradeDataManagement& channel) {
  channel.setServerAddress("");
  if (channel.loginStatus() != 0) channel.setLoginStatus(3);
  if (isTransientProxied() || channel.getServerCount(false) < 1) {
    channel.disConnect();
    postNotificatonInfoInMainThread(kNetworkTradeNoServerNotif, channel.weak_from_this().lock());
  } else if (channel.isConnect()) {
    channel.disConnect();
    channel.doConnectServer(true);
  }
}

// ---- trade state ----

#define DL_TRADE_STATE(Type, getter, setter, ArgType)    \
  Type DLDataManagement::getter() const {                \
    std::lock_guard<std::mutex> lock(tradeStateMutex_);  \
    return tradeState_.getter;                           \
  }                                                      \
  void DLDataManagement::setter(ArgType v) {             \
    std::lock_guard<std::mutex> lock(tradeStateMutex_);  \
    tradeState_.getter = v;                              \
  }

DL_TRADE_STATE(int32_t, YunLoginType, setYunLoginType, int32_t)
DL_TRADE_STATE(std::shared_ptr<TradeAccountInfo>, tradeAccountInfo, setTradeAccountInfo, std::shared_ptr<TradeAccountInfo>)
DL_TRADE_STATE(std::shared_ptr<TradeAccountInfo>, ATempTradeAccountInfo, setATempTradeAccountInfo,
               std::shared_ptr<TradeAccountInfo>)
DL_TRADE_STATE(std::shared_ptr<TradeAccountInfo>, HKTempTradeAccountInfo, setHKTempTradeAccountInfo,
               std::shared_ptr<TradeAccountInfo>)
DL_TRADE_STATE(int32_t, LoginType, setLoginType, int32_t)
DL_TRADE_STATE(std::string, lastLoginName, setLastLoginName, const std::string&)
DL_TRADE_STATE(std::string, requestDicType, setRequestDicType, const std::string&)
DL_TRADE_STATE(std::string, jzyCompanyId, setJzyCompanyId, const std::string&)
DL_TRADE_STATE(std::string, hsyPrivateKey, setHsyPrivateKey, const std::string&)
DL_TRADE_STATE(std::string, hsySecretKeyInfo, setHsySecretKeyInfo, const std::string&)
DL_TRADE_STATE(int32_t, QVLoginSelected, setQVLoginSelected, int32_t)
DL_TRADE_STATE(bool, QVisFirst, setQVisFirst, bool)
DL_TRADE_STATE(int32_t, otcDirectBuy, setOtcDirectBuy, int32_t)
DL_TRADE_STATE(bool, isFromQuickTrade_AStock, setIsFromQuickTrade_AStock, bool)
DL_TRADE_STATE(std::string, tradeType, setTradeType, const std::string&)
DL_TRADE_STATE(std::string, tradeCode, setTradeCode, const std::string&)
DL_TRADE_STATE(std::string, wtfastType, setWtfastType, const std::string&)
DL_TRADE_STATE(std::string, wtfastCode, setWtfastCode, const std::string&)
DL_TRADE_STATE(std::string, wtfastPrice, setWtfastPrice, const std::string&)
DL_TRADE_STATE(std::string, tradePrice, setTradePrice, const std::string&)
DL_TRADE_STATE(std::string, wtnewStockCode, setWtnewStockCode, const std::string&)
DL_TRADE_STATE(std::string, wtnewStockName, setWtnewStockName, const std::string&)
DL_TRADE_STATE(std::string, wtnewStockPrice, setWtnewStockPrice, const std::string&)
DL_TRADE_STATE(int32_t, MarginQuickType, setMarginQuickType, int32_t)
#undef DL_TRADE_STATE

// Collections are handed out and taken in as copies: the callers change their own.
#define DL_TRADE_LIST(getter, setter)                    \
  fnd::Value DLDataManagement::getter() const {          \
    std::lock_guard<std::mutex> lock(tradeStateMutex_);  \
    return tradeState_.getter.copy();                    \
  }                                                      \
  void DLDataManagement::setter(const fnd::Value& v) {   \
    std::lock_guard<std::mutex> lock(tradeStateMutex_);  \
    tradeState_.getter = v.copy();                       \
  }

DL_TRADE_LIST(QSDictionaryInfo, setQSDictionaryInfo)
DL_TRADE_LIST(QSDProtocolDictionaryInfo, setQSDProtocolDictionaryInfo)
DL_TRADE_LIST(HoldStockList, setHoldStockList)
DL_TRADE_LIST(AssetsList, setAssetsList)
#undef DL_TRADE_LIST

}  // namespace yrk
