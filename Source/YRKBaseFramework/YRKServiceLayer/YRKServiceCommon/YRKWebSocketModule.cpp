#include "YRKWebSocketModule.h"

#include <mutex>

#include <cmath>

#include "CMLogManagement.h"
#include "CMLogMessage.h"
#include "CryptoPrimitives.h"
#include "DLUserManagement.h"
#include "Foundation/Clock.h"
#include "Foundation/Dispatch.h"
#include "Foundation/Json.h"
#include "Foundation/RunLoop.h"
#include "Foundation/Url.h"
#include "AliOSSAPIHelper.h"
#include "YRKAppContext.h"
#include "YRKChannelLog.h"
#include "YRKNoticeManager.h"
#include "YrkCommonRedPointManage.h"

// A line on the module's channel of the second logger, with the calling function and line.
#define YRK_WEB_SOCKET_CHANNEL_LOG(message) \
  do {                                        \
    if (services_.webLog) services_.webLog(__PRETTY_FUNCTION__, __LINE__, (message)); \
  } while (0)

namespace yrk {

namespace YRKWebSocketModule_detail {

constexpr char kQidAdPush[] = "YrkAdPush";
constexpr char kQidRedPoint[] = "YrkRedPoint";
constexpr char kQidRpCommon[] = "YrkRpCommon";
constexpr char kQidRpCircle[] = "YrkRpCircle";
constexpr char kQidHomeHot[] = "QidHomeHot";
constexpr char kQidMineHot[] = "QidMineHot";
constexpr char kQidNews[] = "QidNews";
constexpr char kQidNews2[] = "QidNews2";

constexpr char kPropVersionKey[] = "WSPropVersion";
constexpr char kSlotVersionKey[] = "WSSlotVersion";
constexpr char kRpCountKey[] = "kUserRpCount";

constexpr char kSubscribeAdvertAction[] = "_subscribeYRKAdvert";
constexpr char kSubscribeRedPointAction[] = "_subscribeRedPoint";

constexpr char kPingPayload[] = "hehe";
constexpr int64_t kNewsErrorCode = 99999;
constexpr char kNewsErrorMessage[] = "获取资讯信息失败";

constexpr char kSettingsDictionary[] = "WebSocketPush";
constexpr char kSettingsDefaultsKey[] = "YRKWebSocketPush";

// The value escaping of query values (user names may hold any character).
std::string encodeToPercentEscapeString(const std::string& text) {
  return fnd::percentEncode(text, fnd::kUrlFormValueEscapes);
}

// A command as the logs keep it: the device token in it masked as the log records keep it.
std::string loggable(std::string command, const std::string& deviceToken) {
  if (deviceToken.empty()) return command;
  const std::string masked = CMLogManagement::maskedDeviceToken(deviceToken);
  for (size_t at = command.find(deviceToken); at != std::string::npos; at = command.find(deviceToken, at + masked.size()))
    command.replace(at, deviceToken.size(), masked);
  return command;
}

}  // namespace YRKWebSocketModule_detail

// ---- settings ----

YRKWebSocketSettings YRKWebSocketSettings::current() {
  namespace d = YRKWebSocketModule_detail;
  fnd::Value config = YRKServerConfig()[d::kSettingsDictionary];
  fnd::Value overrides = fnd::UserDefaults::standard().dictionaryForKey(d::kSettingsDefaultsKey);
  auto entry = [&](const char* key) {
    fnd::Value v = overrides[key];
    return v.isNil() ? config[key] : v;
  };
  YRKWebSocketSettings s;
  s.host = entry("Host").stringValue();
  int64_t port = entry("Port").intValue();
  s.port = (port > 0 && port <= 65535) ? static_cast<uint16_t>(port) : 0;
  s.appId = entry("AppId").stringValue();
  s.signingKey = entry("SigningKey").stringValue();
  s.keyId = entry("KeyId").stringValue();
  return s;
}

// ---- construction ----

namespace YRKWebSocketModule_detail {

std::mutex& handlerGuard() {
  static auto* m = new std::mutex();
  return *m;
}

YRKWebSocketModule::AdvertisementHandler& installedHandler() {
  static auto* handler = new YRKWebSocketModule::AdvertisementHandler();
  return *handler;
}

}  // namespace YRKWebSocketModule_detail

void YRKWebSocketModule::setAdvertisementHandler(AdvertisementHandler handler) {
  namespace d = YRKWebSocketModule_detail;
  std::lock_guard lock(d::handlerGuard());
  d::installedHandler() = std::move(handler);
}

YRKWebSocketModule::Services YRKWebSocketModule::Services::application() {
  namespace d = YRKWebSocketModule_detail;
  Services s;
  s.isLogin = [] { return DLUserManagement::sharedDLUserManagement().isLogin(); };
  s.userName = [] { return DLUserManagement::sharedDLUserManagement().userName(); };
  s.browserValidToken = [] { return DLUserManagement::sharedDLUserManagement().browserValidToken().value_or(""); };
  s.pushAdvertisement = [](const std::shared_ptr<YRKWSAdResponse>& response, bool reset) -> DLErrorPtr {
    AdvertisementHandler handler;
    {
      std::lock_guard lock(d::handlerGuard());
      handler = d::installedHandler();
    }
    if (!handler) {
      CMLOG(CMLogLevelInfo, "advertisement answer without a handler");
      return nullptr;
    }
    return handler(response, reset);
  };
  s.channelNo = [] { return YRKAppContext::sharedInstance().channelNo(); };
  s.terminalId = [] { return YRKAppContext::sharedInstance().terminalId(); };
  s.currentVersionNum = [] { return YRKAppContext::sharedInstance().currentVersionNum(); };
  s.deviceToken = [] { return YRKAppContext::sharedInstance().deviceToken(); };
  s.inputChannelId = [] { return YRKAppContext::sharedInstance().inputChannelId(); };
  s.showRedPoint = [](int64_t type) { YRKNoticeManager::sharedInstance().showRedPointWithType(type); };
  s.updateRpState = [](const fnd::Value& cfgAry) { YRKNoticeManager::sharedInstance().updateRpStateWithCfgAry(cfgAry); };
  s.updateCommonRedpointData = [](const fnd::Value& header, const fnd::Value& dataArray) {
    YrkCommonRedPointManage::updateCommonRedpointData(header, dataArray);
  };
  s.uploadAdLog = [](const std::string& json) { AliOSSAPIHelper::sharedInstance().uploadAdLog(json); };
  s.webLog = [](std::string_view function, int64_t line, const std::string& message) {
    YRKChannelLog::write(kYRKWebSocketModuleLogChannel, function, line, message);
  };
  return s;
}

YRKWebSocketModule::YRKWebSocketModule(PrivateTag, Services services, YRKWebSocketSettings settings,
                                       fnd::NotificationCenter& center, fnd::UserDefaults& defaults)
    : services_(std::move(services)), settings_(std::move(settings)), center_(center), defaults_(defaults) {
  namespace d = YRKWebSocketModule_detail;
  handlers_ = {
      {d::kQidAdPush, &YRKWebSocketModule::handleYrkAdPush},
      {d::kQidRedPoint, &YRKWebSocketModule::handleYrkRedPoint},
      {d::kQidRpCommon, &YRKWebSocketModule::handleYrkRpCommon},
      {d::kQidRpCircle, &YRKWebSocketModule::handleYrkRpCircle},
      {d::kQidHomeHot, &YRKWebSocketModule::handleQidHomeHot},
      {d::kQidMineHot, &YRKWebSocketModule::handleQidMineHot},
      {d::kQidNews, &YRKWebSocketModule::handleQidNews},
      {d::kQidNews2, &YRKWebSocketModule::handleQidNews2},
  };
}

std::shared_ptr<YRKWebSocketModule> YRKWebSocketModule::create(Services services, YRKWebSocketSettings settings,
                                                               fnd::NotificationCenter& center,
                                                               fnd::UserDefaults& defaults) {
  auto module = std::make_shared<YRKWebSocketModule>(PrivateTag{}, std::move(services), std::move(settings), center,
                                                     defaults);
  module->init();
  return module;
}

YRKWebSocketModule& YRKWebSocketModule::sharedInstance() {
  static fnd::DispatchOnce once;
  static std::shared_ptr<YRKWebSocketModule> shared;
  once([] {
    shared = create(Services::application(), YRKWebSocketSettings::current());
    shared->followsCurrentSettings_ = true;
  });
  return *shared;
}

YRKWebSocketModule::~YRKWebSocketModule() {
  center_.removeObserver(this);
  fnd::RunLoop::main().cancelPerforms(this);
  if (pingTimer_) pingTimer_->invalidate();
  if (webSocket_) webSocket_->setDelegate({});
}

void YRKWebSocketModule::init() {
  namespace d = YRKWebSocketModule_detail;
  std::weak_ptr<YRKWebSocketModule> weak = sharedAs<YRKWebSocketModule>();
  auto self = shared_from_this();
  center_.addObserver(self, kUserLoginSuccessNotification, nullptr, [weak](const fnd::Notification& note) {
    if (auto m = weak.lock()) m->handleUserLoginNotif(note);
  });
  center_.addObserver(self, kUserLogoutSuccessNotification, nullptr, [weak](const fnd::Notification& note) {
    if (auto m = weak.lock()) m->handleUserLogoutNotif(note);
  });
  advPropVer_ = defaults_.stringForKey(d::kPropVersionKey).value_or("");
  fnd::Value slot = defaults_.objectForKey(d::kSlotVersionKey);
  if (slot.isNumber() || slot.isString()) advSlotVer_ = static_cast<uint64_t>(slot.intValue());
  if (auto ver = defaults_.stringForKey(gbrp_keyForRpVer())) gbrpVer_ = *ver;
  if (defaults_.objectForKey(d::kRpCountKey)) rpcCount_ = defaults_.integerForKey(d::kRpCountKey);
  updateWsToken();
}

// ---- token and URL ----

void YRKWebSocketModule::updateWsToken() {
  if (!settings_.canSign()) {
    wsToken_.clear();
    return;
  }
  // Whole seconds, halves away from zero.
  auto expiry = static_cast<long long>(std::llround(fnd::Clock::wall() + kTokenLifetime));
  std::string expiryText = std::to_string(expiry);
  std::string message = settings_.appId + "_" + expiryText + "_" + settings_.signingKey;
  fnd::Bytes mac = CryptoPrimitives::hmac(CryptoPrimitives::DigestKind::SHA1,
                                          CryptoPrimitives::bytesOf(settings_.signingKey),
                                          CryptoPrimitives::bytesOf(message));
  wsToken_ = settings_.keyId + ":" + expiryText + ":" + CryptoPrimitives::hexString(mac);
}

std::string YRKWebSocketModule::wsToken() {
  if (wsToken_.empty()) updateWsToken();
  return wsToken_;
}

std::string YRKWebSocketModule::connectionUrl() {
  namespace d = YRKWebSocketModule_detail;
  std::string host = settings_.host.find(':') != std::string::npos ? "[" + settings_.host + "]" : settings_.host;
  return "ws://" + host + ":" + std::to_string(settings_.port) + "/ws?token=" + wsToken() +
         "&username=" + d::encodeToPercentEscapeString(text(services_.userName)) +
         "&firstchannelid=" + text(services_.channelNo) + "&platform=" + text(services_.terminalId) +
         "&appversion=" + text(services_.currentVersionNum) + "&deviceid=" + text(services_.deviceToken) +
         "&latestchannelid=" + text(services_.inputChannelId);
}

// ---- service ----

void YRKWebSocketModule::startService() {
  pingCount_ = 0;
  std::weak_ptr<YRKWebSocketModule> weak = sharedAs<YRKWebSocketModule>();
  fnd::DispatchQueue::mainQueue().async([weak] {
    if (auto m = weak.lock()) m->connectNow();
  });
}

void YRKWebSocketModule::connectNow() {
  if (webSocket_) {
    webSocket_->setDelegate({});
    webSocket_->close();
    webSocket_.reset();
  }
  if (followsCurrentSettings_) {
    if (auto now = YRKWebSocketSettings::current(); !(now == settings_)) {
      settings_ = std::move(now);
      wsToken_.clear();
    }
  }
  if (wsToken().empty()) {
    // Nothing to sign with: no connection until the settings allow one.
    updateWsToken();
    return;
  }
  webSocket_ = std::make_shared<YRKWebSocketClient>(connectionUrl());
  webSocket_->setDelegate(sharedAs<YRKWebSocketModule>());
  webSocket_->open();
}

void YRKWebSocketModule::endService() {
  if (webSocket_) webSocket_->close();
  stopPingTimer();
}

void YRKWebSocketModule::stopPingTimer() {
  if (pingTimer_) {
    pingTimer_->invalidate();
    pingTimer_.reset();
  }
}

void YRKWebSocketModule::scheduleRestartAfterRefusal() {
  std::weak_ptr<YRKWebSocketModule> weak = sharedAs<YRKWebSocketModule>();
  fnd::DispatchQueue::mainQueue().after(kRefusedRetryDelay, [weak] {
    if (auto m = weak.lock()) m->startService();
  });
}

void YRKWebSocketModule::scheduleResubscribe(const char* action, void (YRKWebSocketModule::*subscribe)()) {
  auto& loop = fnd::RunLoop::main();
  loop.cancelPerforms(this, action);
  std::weak_ptr<YRKWebSocketModule> weak = sharedAs<YRKWebSocketModule>();
  loop.performAfterDelay(this, action, kResubscribeDelay, [weak, subscribe] {
    if (auto m = weak.lock()) ((*m).*subscribe)();
  });
}

void YRKWebSocketModule::doTimerPing() {
  namespace d = YRKWebSocketModule_detail;
  if (pingCount_ >= kMaxUnansweredPings) {
    endService();
    startService();
    return;
  }
  if (webSocket_ && webSocket_->readyState() == YRKWebSocketClient::ReadyState::Open) {
    webSocket_->sendPing(fnd::Bytes(d::kPingPayload, d::kPingPayload + 4));
    ++pingCount_;
  }
}

// ---- client events ----

void YRKWebSocketModule::webSocketDidOpen(YRKWebSocketClient& webSocket) {
  if (&webSocket != webSocket_.get()) return;
  CMLOG(CMLogLevelInfo, "Websocket Connected");
  stopPingTimer();
  std::weak_ptr<YRKWebSocketModule> weak = sharedAs<YRKWebSocketModule>();
  pingTimer_ = fnd::Timer::create(kPingInterval, true, [weak](fnd::Timer&) {
    if (auto m = weak.lock()) m->doTimerPing();
  });
  fnd::RunLoop::main().addTimer(pingTimer_, fnd::kRunLoopDefaultMode);
  _subscribeYRKAdvert();
  _subscribeRedPoint();
  _subscribeRpCircle();
  center_.post(kWebSocketStartSucessNoitication);
}

void YRKWebSocketModule::webSocketDidFailWithError(YRKWebSocketClient& webSocket, const DLErrorPtr& error) {
  if (&webSocket != webSocket_.get()) return;
  std::string description = error ? error->localizedDescription() : std::string();
  CMLOG(CMLogLevelError, ":( Websocket Failed With Error %@", description);
  bool refused = error && error->userInfo()[kHTTPResponseStatusCodeKey].intValue() == 401;
  webSocket_->setDelegate({});
  auto dropped = std::move(webSocket_);  // released when this event is done with it
  webSocket_.reset();
  if (refused) {
    updateWsToken();
    scheduleRestartAfterRefusal();
  }
  fnd::DispatchQueue::mainQueue().async([dropped] {});
}

void YRKWebSocketModule::webSocketDidCloseWithCodeReasonWasClean(YRKWebSocketClient& webSocket, int64_t code,
                                                                 const std::string& reason, bool wasClean) {
  if (&webSocket != webSocket_.get()) return;
  CMLOG(CMLogLevelInfo, "WebSocket closed Code:%d, Reason:%@", code, reason);
  if (code != 401) return;
  webSocket_->setDelegate({});
  auto dropped = std::move(webSocket_);
  webSocket_.reset();
  updateWsToken();
  scheduleRestartAfterRefusal();
  fnd::DispatchQueue::mainQueue().async([dropped] {});
}

void YRKWebSocketModule::webSocketDidReceivePong(YRKWebSocketClient& webSocket, const fnd::Bytes& payload) {
  if (&webSocket != webSocket_.get()) return;
  pingCount_ = 0;
}

void YRKWebSocketModule::webSocketDidReceiveMessage(YRKWebSocketClient& webSocket, const fnd::Value& message) {
  if (&webSocket != webSocket_.get()) return;
  fnd::Value parsed = message.isString() ? fnd::json::parse(message.str()) : fnd::json::parse(message.bytes());
  if (!parsed.isDictionary()) return;
  _dispatchWSResponse(parsed);
}

bool YRKWebSocketModule::_dispatchWSResponse(const fnd::Value& dict) {
  fnd::Value qid = dict["Qid"];
  if (!qid.isString()) return false;
  auto it = handlers_.find(qid.str());
  if (it == handlers_.end()) return false;
  (this->*(it->second))(dict);
  return true;
}

// ---- commands ----

bool YRKWebSocketModule::sendCommand(const std::string& command) {
  if (!webSocket_ || webSocket_->readyState() != YRKWebSocketClient::ReadyState::Open) return false;
  return webSocket_->send(command);
}

void YRKWebSocketModule::_cancelSubWithQid(const std::string& qid) { sendCommand("/cancel?qid=" + qid); }

std::string YRKWebSocketModule::redPointTarget() const {
  return isLogin() ? "&to=U_" + text(services_.userName) : "&to=D_" + text(services_.deviceToken);
}

void YRKWebSocketModule::_subscribeYRKAdvert() {
  namespace d = YRKWebSocketModule_detail;
  std::string command = "/advert/get?channelid=" + text(services_.channelNo) +
                        "&deviceid=" + text(services_.deviceToken) + "&propversion=" + advPropVer_ +
                        "&slotversion=" + std::to_string(advSlotVer_) + "&sub=1&qid=" + d::kQidAdPush + "&output=json";
  if (isLogin()) command += "&userid=" + text(services_.userName);
  const std::string logged = d::loggable(command, text(services_.deviceToken));
  CMLOG(CMLogLevelInfo, "Subscribe YRK advert:%@", logged);
  YRK_WEB_SOCKET_CHANNEL_LOG(fnd::format("Subadvert:%@", logged));
  sendCommand(command);
}

void YRKWebSocketModule::_subscribeRedPoint() {
  namespace d = YRKWebSocketModule_detail;
  const std::string redPoint = std::string("/msg/get?from=system&type=channel&subType=redpoint&qid=") +
                               d::kQidRedPoint + "&output=json&sub=1" + redPointTarget();
  CMLOG(CMLogLevelInfo, "Subscribe RedPoint:%@", d::loggable(redPoint, text(services_.deviceToken)));
  sendCommand(redPoint);
  const std::string common = std::string("/msg/get?format=json&qid=") + d::kQidRpCommon +
                             "&type=channel&subType=rpcommon&sub=1&to=SystemCommonRedPointYrk";
  CMLOG(CMLogLevelInfo, "Subscribe Rp Common:%@", common);
  sendCommand(common);
}

void YRKWebSocketModule::_subscribeRpCircle() {
  namespace d = YRKWebSocketModule_detail;
  sendCommand(std::string("/msg/get?type=channel&subType=rpcircle&qid=") + d::kQidRpCircle + "&format=json&sub=1" +
              redPointTarget());
}

void YRKWebSocketModule::subscribeHomeHot() {
  if (homeHotVer_.empty()) homeHotVer_ = "0";
  subscribeHot(0, "", homeHotVer_);
}

void YRKWebSocketModule::cancelHomeHot() { _cancelSubWithQid(YRKWebSocketModule_detail::kQidHomeHot); }

void YRKWebSocketModule::subscribeMineHot(const std::string& code, const std::string& version) {
  subscribeHot(1, code, version);
}

void YRKWebSocketModule::cancelMineHot() { _cancelSubWithQid(YRKWebSocketModule_detail::kQidMineHot); }

void YRKWebSocketModule::subscribeHot(int32_t type, const std::string& code, const std::string& version) {
  namespace d = YRKWebSocketModule_detail;
  std::string token = text(services_.browserValidToken);
  if (type == 0) {
    sendCommand("/ilvb/tiplist?type=home&usertoken=" + token + "&sub=1&qid=" + d::kQidHomeHot + "&version=" + version);
  } else if (type == 1) {
    sendCommand(std::string("/ilvb/tiplist?type=kline&sub=1&qid=") + d::kQidMineHot + "&version=" + version +
                "&usertoken=" + token + "&obj=" + code);
  }
}

void YRKWebSocketModule::getNewNews(int64_t page, NewsCallback callback) {
  namespace d = YRKWebSocketModule_detail;
  if (!webSocket_ || webSocket_->readyState() != YRKWebSocketClient::ReadyState::Open) return;
  newCallback_ = std::move(callback);
  std::string command = "/user/news/get?deviceid=" + text(services_.deviceToken) +
                        "&channelid=" + text(services_.channelNo) + "&page=" + std::to_string(page) +
                        "&output=json&qid=" + d::kQidNews;
  if (isLogin()) command += "&userid=" + text(services_.userName);
  const std::string logged = d::loggable(command, text(services_.deviceToken));
  CMLOG(CMLogLevelInfo, "getNewNewsWithPage:%@", logged);
  YRK_WEB_SOCKET_CHANNEL_LOG(fnd::format("get news:%@", logged));
  sendCommand(command);
}

void YRKWebSocketModule::getNewNews2(int64_t page, NewsCallback callback) {
  namespace d = YRKWebSocketModule_detail;
  if (!webSocket_ || webSocket_->readyState() != YRKWebSocketClient::ReadyState::Open) return;
  new2Callback_ = std::move(callback);
  std::string command = "/user/news/getv2?deviceid=" + text(services_.deviceToken) +
                        "&channelid=" + text(services_.channelNo) + "&page=" + std::to_string(page) +
                        "&output=json&qid=" + d::kQidNews2;
  if (isLogin()) command += "&usertoken=" + text(services_.userName);
  const std::string logged = d::loggable(command, text(services_.deviceToken));
  CMLOG(CMLogLevelInfo, "getNewNewsWithPage:%@", logged);
  YRK_WEB_SOCKET_CHANNEL_LOG(fnd::format("get news:%@", logged));
  sendCommand(command);
}

// ---- answers ----

void YRKWebSocketModule::handleYrkAdPush(const fnd::Value& dict) {
  namespace d = YRKWebSocketModule_detail;
  std::string json = fnd::json::write(dict);
  YRK_WEB_SOCKET_CHANNEL_LOG(json);
  auto resp = std::make_shared<YRKWSAdResponse>(dict);
  if (resp->ws_err() != 0) {
    CMLOG(CMLogLevelWarn, "订阅失败：%@", resp->errorMsg());
    _cancelSubWithQid(d::kQidAdPush);
    scheduleResubscribe(d::kSubscribeAdvertAction, &YRKWebSocketModule::_subscribeYRKAdvert);
    return;
  }
  bool same = resp->propVersion().has_value() && *resp->propVersion() == advPropVer_;
  if (services_.uploadAdLog) services_.uploadAdLog(json);
  if (services_.pushAdvertisement) {
    if (DLErrorPtr error = services_.pushAdvertisement(resp, !same)) {
      CMLOG(CMLogLevelWarn, "订阅失败：%@", error->localizedDescription());
      YRK_WEB_SOCKET_CHANNEL_LOG(
          fnd::format("ParseError：%@，SubError：%@", error->localizedDescription(), fnd::json::write(error->userInfo())));
    }
  }
  if (same) {
    if (resp->maxSlotVer() < advSlotVer_) return;
    advSlotVer_ = resp->maxSlotVer();
    storeSlotVersion();
  } else {
    advPropVer_ = resp->propVersion().value_or("");
    storePropVersion();
    if (resp->maxSlotVer() == 0) return;
    advSlotVer_ = resp->maxSlotVer();
    storeSlotVersion();
  }
}

void YRKWebSocketModule::handleYrkRedPoint(const fnd::Value& dict) {
  namespace d = YRKWebSocketModule_detail;
  auto resp = std::make_shared<YRKWSGBResponse>(dict);
  if (resp->ws_err() != 0) {
    CMLOG(CMLogLevelWarn, "RedPointError：%@", resp->errorMsg());
    _cancelSubWithQid(d::kQidRedPoint);
    scheduleResubscribe(d::kSubscribeRedPointAction, &YRKWebSocketModule::_subscribeRedPoint);
    return;
  }
  if (!resp->hasResponse()) return;
  // Versions are decimal numbers in text form: compared by value, not as texts.
  if (gbrpVer_.empty() || fnd::Value(gbrpVer_).doubleValue() < fnd::Value(resp->version()).doubleValue()) {
    ++gbrpCount_;
    if (services_.showRedPoint) services_.showRedPoint(kRedPointTypeCommunity);
  }
  gbrpVer_ = resp->version();
}

void YRKWebSocketModule::handleYrkRpCommon(const fnd::Value& dict) {
  auto resp = std::make_shared<YRKWSRpCommonResp>(dict);
  if (resp->ws_err() != 0) return;
  if (services_.updateRpState) services_.updateRpState(resp->data_ary());
  if (services_.updateCommonRedpointData) services_.updateCommonRedpointData(resp->header_dic(), resp->data_ary());
}

void YRKWebSocketModule::handleYrkRpCircle(const fnd::Value& dict) {
  auto resp = std::make_shared<YRKWSRpCircleResp>(dict);
  if (resp->ws_err() != 0 || resp->rCount() <= 0) return;
  if (services_.showRedPoint) services_.showRedPoint(kRedPointTypeCircle);
  rpcCount_ = resp->rCount() - rpcCount_;
}

void YRKWebSocketModule::handleQidHot(const fnd::Value& dict, int32_t hotType) {
  auto resp = std::make_shared<YRKWSHomeHotResp>(dict);
  const std::string reference = hotType == 0 ? homeHotVer_ : std::string("0");
  const char* getName = hotType == 0 ? kGetHomeHotDataNotification : kGetMineHotDataNotification;
  const char* removeName = hotType == 0 ? kRemoveHomeHotDataNotification : kRemoveMineHotDataNotification;
  if (resp->ws_err() != 0) {
    center_.post(removeName, resp);
    return;
  }
  if (resp->version() == reference) return;
  if (hotType == 0) homeHotVer_ = resp->version();
  center_.post(resp->ownerlist().empty() ? removeName : getName, resp);
}

void YRKWebSocketModule::handleNews(const fnd::Value& dict, const NewsCallback& callback, const char* domain) {
  namespace d = YRKWebSocketModule_detail;
  auto resp = std::make_shared<YRKWSNewsResponse>(dict);
  NewsCallback handler = callback;  // the handler may ask for the next page, replacing the stored one
  if (!handler) return;
  if (resp->ws_err() != 0) {
    fnd::Value info = fnd::Value::dictionary();
    info.set(kNSLocalizedDescriptionKey, d::kNewsErrorMessage);
    handler(fnd::Value(), DLError::make(domain, d::kNewsErrorCode, info));
  } else {
    handler(resp->newsData(), nullptr);
  }
}

void YRKWebSocketModule::handleQidNews(const fnd::Value& dict) { handleNews(dict, newCallback_, "News"); }
void YRKWebSocketModule::handleQidNews2(const fnd::Value& dict) { handleNews(dict, new2Callback_, "News2"); }

// ---- log-in and log-out ----

void YRKWebSocketModule::handleUserLoginNotif(const fnd::Notification& note) {
  if (auto ver = defaults_.stringForKey(gbrp_keyForRpVer())) gbrpVer_ = *ver;
  if (!note.userInfo.boolFor("uik_isAutoLogin")) {
    adv_resetAdVer();
    homeHotVer_ = "0";
    gbrpCount_ = 0;
  }
  if (!note.userInfo.boolFor("ReLogin")) startService();
}

void YRKWebSocketModule::handleUserLogoutNotif(const fnd::Notification&) {
  gbrpVer_.clear();
  adv_resetAdVer();
  homeHotVer_ = "0";
  gbrpCount_ = 0;
  endService();
  startService();
}

// ---- stored values ----

std::string YRKWebSocketModule::gbrp_keyForRpVer() const { return "RpVer&" + text(services_.userName); }

void YRKWebSocketModule::gbrp_saveRpVersion() {
  if (gbrpVer_.empty()) return;
  defaults_.setString(gbrpVer_, gbrp_keyForRpVer());
  defaults_.synchronize();
}

void YRKWebSocketModule::rpc_saveRpcCount() {
  namespace d = YRKWebSocketModule_detail;
  if (rpcCount_ <= 0) return;
  defaults_.setInteger(rpcCount_, d::kRpCountKey);
  defaults_.synchronize();
}

void YRKWebSocketModule::adv_resetAdVer() {
  advSlotVer_ = 0;
  advPropVer_.clear();
  storeSlotVersion();
  storePropVersion();
}

void YRKWebSocketModule::storeSlotVersion() {
  defaults_.setObject(fnd::Value(advSlotVer_), YRKWebSocketModule_detail::kSlotVersionKey);
}
void YRKWebSocketModule::storePropVersion() {
  defaults_.setString(advPropVer_, YRKWebSocketModule_detail::kPropVersionKey);
}

}  // namespace yrk

#undef YRK_WEB_SOCKET_CHANNEL_LOG
