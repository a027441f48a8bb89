#include "WTAccountAnalysisDataManagement.h"

#include <algorithm>
#include <random>

#include "CMLogMessage.h"
#include "DLDataManagement.h"
#include "Foundation/Clock.h"
#include "Foundation/Dispatch.h"
#include "Foundation/Text.h"
#include "TRDLoginReplies.h"
#include "WTUIUtil.h"
#include "YRKAccountAnalysisManageServerModule.h"
#include "YRKAppContext.h"
#include "YRKTradeDataInterface.h"
#include "YRKTradeDataRequest.h"
#include "YRKTradeResponseDataBase.h"

namespace yrk {

std::shared_ptr<WTAccountAnalysisDataManagement> WTAccountAnalysisDataManagement::create() {
  auto manager = std::make_shared<WTAccountAnalysisDataManagement>();
  manager->initData();
  return manager;
}

WTAccountAnalysisDataManagement::WTAccountAnalysisDataManagement() { isNewMasterStationTag_ = true; }

fnd::Value WTAccountAnalysisDataManagement::heartBeatRequest() const { return YRKTradeBaseInterface::makeRequest1Protocol(); }

bool WTAccountAnalysisDataManagement::acceptCertificate(const std::string& pem) {
  return WTAccountAnalysisDataRequest::verifyCertificate(pem);
}

std::optional<std::string> WTAccountAnalysisDataManagement::lastErrorMessage() const {
  std::lock_guard<std::mutex> lock(stateMutex_);
  return lastErrorMessage_;
}

std::shared_ptr<WTAccountAnalysisDataRequest> WTAccountAnalysisDataManagement::sender() {
  std::lock_guard<std::mutex> lock(stateMutex_);
  if (!sender_) sender_ = YRKTradeDataRequest::create<WTAccountAnalysisDataRequest>();
  return sender_;
}

void WTAccountAnalysisDataManagement::initTradeNewStationServerList(const fnd::Value& servers, double rspTimeOut) {
  if (!servers.isArray() || servers.count() == 0) return;
  const uint8_t status = loginStatus();
  loginOutTrade();
  setLoginStatus(status);
  fnd::Value list = fnd::Value::array();
  for (const fnd::Value& item : servers.items())
    list.append(fnd::Value::dictionary(
        {{"host", item.stringFor("host")}, {"port", std::to_string(item["port"].intValue() & 0xFFFF)}}));
  setRspTimeOut(rspTimeOut);
  setTradeServerInfo(list);
}

void WTAccountAnalysisDataManagement::startSession(const fnd::Value& servers) {
  sender();
  {
    std::lock_guard<std::mutex> lock(stateMutex_);
    lastErrorMessage_.reset();
  }
  initTradeNewStationServerList(servers, kResponseTimeOut);
  // A stored certificate is used again only while it still passes the check.
  if (!cert().empty() && WTAccountAnalysisDataRequest::verifyCertificate(cert())) {
    sendHandshake();
  } else {
    sendCertificateRequest();
  }
}

void WTAccountAnalysisDataManagement::handshakeFailed(const fnd::Value& message, bool shown) {
  {
    std::lock_guard<std::mutex> lock(stateMutex_);
    lastErrorMessage_ = message.isNil() ? std::nullopt : std::optional<std::string>(message.stringValue());
    isNeedJump_ = false;
  }
  setLoginStatus(3);
  if (shown)
    if (auto alert = hooks().showAlert) alert(message.stringValue());
}

namespace wt_account_analysis_data_management {

// The reply object of a handshake answer, or none (time-out, lost connection).
template <class T>
std::shared_ptr<T> handshakeReply(const fnd::Value& record) {
  return record["RspData"]["RspMetaData"].objectAs<T>();
}

// The text of a failed handshake answer.
fnd::Value failureText(const fnd::Value& record, const std::optional<std::string>& gatewayText, const char* fallback) {
  if (gatewayText) return fnd::Value(*gatewayText);
  const fnd::Value transport = record["RspData"]["errorMsg"];
  return transport.isNil() ? fnd::Value(fallback) : transport;
}

}  // namespace wt_account_analysis_data_management

// The handshake answers carry no trade reply: they are read from the completion, which every
// answer reaches. `next` runs on success; a failure ends the session start (status 3).
template <class Reply>
void WTAccountAnalysisDataManagement::sendHandshakeStep(fnd::Value request, const char* failure, bool shown,
                                                        std::function<bool(WTAccountAnalysisDataManagement&)> next) {
  using namespace wt_account_analysis_data_management;
  std::weak_ptr<WTAccountAnalysisDataManagement> weak = sharedAs<WTAccountAnalysisDataManagement>();
  if (!isConnectedTradeServer()) request.set("bDelayRequest", true);
  sender()->sendTradeRequest(
      request,
      [weak, failure, shown, next](const fnd::Value& record) {
        auto self = weak.lock();
        if (!self) return;
        if (shown) self->hidHUDView(true);
        // A reply that reports an error (even request type) fails: no session key came with it.
        auto reply = handshakeReply<Reply>(record);
        if (reply && reply->requestType % 2 == 1 && next(*self)) return;
        self->handshakeFailed(failureText(record, reply ? reply->errorMessage : std::nullopt, failure), shown);
      },
      nullptr, nullptr);
}

void WTAccountAnalysisDataManagement::sendCertificateRequest() {
  sendHandshakeStep<TRDPackageDataEProtocol>(
      YRKTradeBaseInterface::makeRequestEProtocol(kCertificateRequestName), "网关证书无效", false,
      [](WTAccountAnalysisDataManagement& self) {
        // The certificate is kept only when it passed the check.
        if (self.cert().empty()) return false;
        self.sendHandshake();
        return true;
      });
}

void WTAccountAnalysisDataManagement::sendHandshake() {
  sendHandshakeStep<TRDPackageData0Protocol>(YRKTradeBaseInterface::makeRequest0Protocol(), "握手失败", true,
                                             [](WTAccountAnalysisDataManagement& self) {
                                               if (!self.hasDProtocolVerified()) return false;
                                               self.setLoginStatus(2);
                                               self.handshakeSucceeded();
                                               return true;
                                             });
  showHUDView(true);
}

void WTAccountAnalysisDataManagement::handshakeSucceeded() {
  const Hooks h = hooks();
  bool jump = false;
  {
    std::lock_guard<std::mutex> lock(stateMutex_);
    if (isNeedJump_ && h.tradeMenuVisible && h.tradeMenuVisible()) {
      isNeedJump_ = false;
      jump = true;
    }
  }
  if (jump) {
    doOtherWhenSecureConnectionSuccess();
  } else if (h.reloadVisiblePage) {
    h.reloadVisiblePage();
  }
}

void WTAccountAnalysisDataManagement::loginOutTradeAccountAnalysis() {
  loginOutTrade();
  cleanVerifyData();
  std::shared_ptr<YRKAccountAnalysisManageServerModule> lookup;
  {
    std::lock_guard<std::mutex> lock(stateMutex_);
    isHadSignAgreement_ = false;
    isNeedJump_ = false;
    stationAddress_ = fnd::Value();
    // A station lookup still under way belonged to the login that ended: its answer would
    // connect the station again for nobody, and its URLs are the old broker's.
    ++retryGeneration_;
    serversArray_.clear();
    lookup = scheduleModule_;
  }
  if (lookup) lookup->cleanRequestData();
}

void WTAccountAnalysisDataManagement::loginOutTradeBackgroundAction() {
  if (loginStatus() == 0) return;
  setIsConnectedTradeServer(false);
  {
    std::lock_guard<std::mutex> lock(stateMutex_);
    ++retryGeneration_;
  }
  setLoginStatus(3);
}

void WTAccountAnalysisDataManagement::loginAgainForegroundAction() {
  if (loginStatus() == 0) return;
  setHeartBeatTimeInterval(0);
}

// ---- hooks, properties ----

namespace wt_account_analysis_data_management {

std::mutex& hooksMutex() {
  static std::mutex m;
  return m;
}

using fnd::text::split;

WTAccountAnalysisDataManagement::Hooks& hookStore() {
  static WTAccountAnalysisDataManagement::Hooks h;
  return h;
}

}  // namespace wt_account_analysis_data_management

void WTAccountAnalysisDataManagement::setHooks(Hooks hooks) {
  using namespace wt_account_analysis_data_management;
  std::lock_guard<std::mutex> lock(hooksMutex());
  hookStore() = std::move(hooks);
}

WTAccountAnalysisDataManagement::Hooks WTAccountAnalysisDataManagement::hooks() {
  using namespace wt_account_analysis_data_management;
  std::lock_guard<std::mutex> lock(hooksMutex());
  return hookStore();
}

bool WTAccountAnalysisDataManagement::isNeedJump() const {
  std::lock_guard<std::mutex> lock(stateMutex_);
  return isNeedJump_;
}
void WTAccountAnalysisDataManagement::setIsNeedJump(bool v) {
  std::lock_guard<std::mutex> lock(stateMutex_);
  isNeedJump_ = v;
}
bool WTAccountAnalysisDataManagement::isHadSignAgreement() const {
  std::lock_guard<std::mutex> lock(stateMutex_);
  return isHadSignAgreement_;
}
void WTAccountAnalysisDataManagement::setIsHadSignAgreement(bool v) {
  std::lock_guard<std::mutex> lock(stateMutex_);
  isHadSignAgreement_ = v;
}
fnd::Value WTAccountAnalysisDataManagement::yrkTradeAccountAnalysisAddress() const {
  std::lock_guard<std::mutex> lock(stateMutex_);
  return stationAddress_.isNil() ? fnd::Value() : stationAddress_.copy();
}
void WTAccountAnalysisDataManagement::setYrkTradeAccountAnalysisAddress(const fnd::Value& list) {
  std::lock_guard<std::mutex> lock(stateMutex_);
  stationAddress_ = list.isNil() ? fnd::Value() : list.copy();
}
std::vector<std::string> WTAccountAnalysisDataManagement::serversArray() const {
  std::lock_guard<std::mutex> lock(stateMutex_);
  return serversArray_;
}

// ---- finding the station ----

// Forwards the dispatch module's answers to the connection, on the main queue.
class WTAccountAnalysisDispatchDelegate : public YRKManageServerModuleDelegate {
 public:
  explicit WTAccountAnalysisDispatchDelegate(std::weak_ptr<WTAccountAnalysisDataManagement> owner)
      : owner_(std::move(owner)) {}
  void manageServerModuleGetTradeServerInfo(YRKManageServerModule&, const fnd::Value& list) override {
    if (auto owner = owner_.lock()) owner->manageServerModuleGetTradeServerInfo(list);
  }
  void manageServerModuleRequestServerDataAgain(YRKManageServerModule&, double) override {
    auto owner = owner_;
    fnd::DispatchQueue::mainQueue().async([owner] {
      if (auto o = owner.lock()) o->manageServerModuleRequestServerDataAgain();
    });
  }

 private:
  std::weak_ptr<WTAccountAnalysisDataManagement> owner_;
};

YRKAccountAnalysisManageServerModule& WTAccountAnalysisDataManagement::yrkScheduleManagement() {
  std::lock_guard<std::mutex> lock(stateMutex_);
  if (!scheduleModule_) {
    scheduleModule_ = YRKAccountAnalysisManageServerModule::create();
    dispatchDelegate_ =
        std::make_shared<WTAccountAnalysisDispatchDelegate>(sharedAs<WTAccountAnalysisDataManagement>());
    scheduleModule_->setDelegate(dispatchDelegate_);
  }
  return *scheduleModule_;
}

void WTAccountAnalysisDataManagement::createSecureConnection() {
  const fnd::Value known = yrkTradeAccountAnalysisAddress();
  if (known.isArray() && known.count() > 0) {
    startSession(known);
    return;
  }
  const Hooks h = hooks();
  const std::string url = h.dispatchUrl ? h.dispatchUrl() : std::string();
  fnd::Value items = fnd::Value::array();
  for (const std::string& piece : wt_account_analysis_data_management::split(url, ',')) {
    const size_t colon = piece.find(':');
    if (colon == std::string::npos || colon + 1 >= piece.size()) continue;
    const int64_t port = fnd::Value(piece.substr(colon + 1)).intValue();
    items.append(fnd::Value::dictionary({{"host", piece.substr(0, colon)}, {"port", port & 0xFFFF}}));
  }
  if (items.count() > 0) {
    const int64_t seconds = requestSecurityServerDataByName(items);
    showHUDViewWithtimeOutVal(static_cast<double>(seconds), true);
    return;
  }
  if (h.showAlert) h.showAlert("服务端下发参数有误....");
}

int64_t WTAccountAnalysisDataManagement::requestSecurityServerDataByName(const fnd::Value& items) {
  size_t waiting = 0;
  {
    std::lock_guard<std::mutex> lock(stateMutex_);
    for (const fnd::Value& item : items.items()) {
      const std::string host = item.stringFor("host");
      if (host.empty()) continue;
      serversArray_.push_back(fnd::format("http://%@:%d", host, static_cast<int>(item["port"].intValue() & 0xFFFF)));
    }
    waiting = serversArray_.size();
  }
  requestServerFromArray();
  return waiting == 0 ? 15 : static_cast<int64_t>(15 * waiting);
}

void WTAccountAnalysisDataManagement::requestServerFromArray() {
  auto& module = yrkScheduleManagement();
  module.cleanRequestData();
  std::string url;
  uint64_t generation = 0;
  {
    std::lock_guard<std::mutex> lock(stateMutex_);
    ++retryGeneration_;
    if (serversArray_.empty()) {
      isNeedJump_ = false;
      return;
    }
    static std::mt19937_64 random(std::random_device{}());
    const size_t index = static_cast<size_t>(random() % serversArray_.size());
    url = serversArray_[index];
    serversArray_.erase(serversArray_.begin() + static_cast<std::ptrdiff_t>(index));
    generation = retryGeneration_;
  }
  // The dispatch request names the trade account it asks for.
  auto& context = YRKAppContext::sharedInstance();
  module.setDeviceType(context.terminalId());
  module.setVersion(context.currentVersionNum());
  module.setChannelId(context.channelNo());
  auto account = DLDataManagement::sharedDLDataManagement().tradeAccountInfo();
  std::string department = account ? account->departmentCode() : "";
  if (department.empty()) {
    // A saved account without a department: the one its login answered.
    if (auto info = DLDataManagement::sharedDLDataManagement().yrkTradeDataManagement().tradeLoginInfo())
      department = info->fields().departmentCode;
  }
  module.setQsName(account ? account->securityCompanyName() : "");
  module.setStr1005(department);
  module.setStr1016(account ? account->tradeAccount() : "");
  module.requestMarketServerDataWithUrl(url, kDispatchRetrySeconds);
  // An unanswered URL is given up after 15 s and the next one is asked.
  std::weak_ptr<WTAccountAnalysisDataManagement> weak = sharedAs<WTAccountAnalysisDataManagement>();
  fnd::DispatchQueue::mainQueue().after(kDispatchRetrySeconds, [weak, generation] {
    auto self = weak.lock();
    if (!self) return;
    {
      std::lock_guard<std::mutex> lock(self->stateMutex_);
      if (self->retryGeneration_ != generation) return;
    }
    self->requestServerFromArray();
  });
}

void WTAccountAnalysisDataManagement::manageServerModuleGetTradeServerInfo(const fnd::Value& list) {
  const bool found = list.isArray() && list.count() > 0;
  {
    std::lock_guard<std::mutex> lock(stateMutex_);
    ++retryGeneration_;
    // The station is found: the dispatch URLs not yet asked are not asked later (the next
    // lookup would count them in its wait and might ask them first).
    if (found) serversArray_.clear();
  }
  if (found) {
    hidHUDView(true);
    fnd::Value servers = fnd::Value::array();
    for (const fnd::Value& entry : list.items())
      servers.append(fnd::Value::dictionary({{"host", entry.stringFor("host")}, {"port", entry["port"].intValue() & 0xFFFF}}));
    setYrkTradeAccountAnalysisAddress(servers);
    createSecureConnection();
    return;
  }
  showHUDView(true);
  requestServerFromArray();
}

void WTAccountAnalysisDataManagement::manageServerModuleRequestServerDataAgain() {
  {
    std::lock_guard<std::mutex> lock(stateMutex_);
    ++retryGeneration_;
  }
  requestServerFromArray();
}

// ---- the indicator ----

void WTAccountAnalysisDataManagement::showHUDView(bool animated) { showHUDViewWithtimeOutVal(kResponseTimeOut, animated); }

void WTAccountAnalysisDataManagement::showHUDViewWithtimeOutVal(double seconds, bool animated) {
  showHUDViewWithtimeOutVal(seconds, animated, kLoadingText);
}

void WTAccountAnalysisDataManagement::showHUDViewWithtimeOutVal(double seconds, bool animated,
                                                                const std::string& labelText) {
  const Hooks h = hooks();
  const bool shown = h.showIndicator && h.showIndicator(seconds, animated, labelText);
  uint64_t generation = 0;
  {
    std::lock_guard<std::mutex> lock(stateMutex_);
    generation = ++hudGeneration_;
  }
  if (!shown) return;
  std::weak_ptr<WTAccountAnalysisDataManagement> weak = sharedAs<WTAccountAnalysisDataManagement>();
  fnd::DispatchQueue::mainQueue().after(seconds, [weak, generation] {
    auto self = weak.lock();
    if (!self) return;
    {
      std::lock_guard<std::mutex> lock(self->stateMutex_);
      if (self->hudGeneration_ != generation) return;
    }
    self->showDefaultTimeoutHudAtView(true);
  });
}

void WTAccountAnalysisDataManagement::hidHUDView(bool animated) {
  {
    std::lock_guard<std::mutex> lock(stateMutex_);
    ++hudGeneration_;
  }
  if (auto hide = hooks().hideIndicator) hide(animated);
}

void WTAccountAnalysisDataManagement::showDefaultTimeoutHudAtView(bool shown) {
  setIsNeedJump(false);
  if (shown) hidHUDView(true);
}

// ---- opening the analysis ----

void WTAccountAnalysisDataManagement::doOtherWhenSecureConnectionSuccess() {
  if (isHadSignAgreement()) {
    if (auto open = hooks().openRoot) open();
    return;
  }
  sendSigningStatusQuery();
}

void WTAccountAnalysisDataManagement::sendSigningStatusQuery() {
  std::weak_ptr<WTAccountAnalysisDataManagement> weak = sharedAs<WTAccountAnalysisDataManagement>();
  sender()->sendTradeRequest(
      WTAccountAnalysisDataInterface::makeRequestQuerySigningStatus(),
      [weak](const fnd::Value&) {
        if (auto self = weak.lock()) self->hidHUDView(true);
      },
      [weak](const fnd::Value& reply) {
        auto self = weak.lock();
        auto result = reply.objectAs<TRDPackageSingleResultData>();
        if (!self || !result) return;
        const fnd::Value& record = result->dictionaryData();
        const Hooks h = hooks();
        if (record.stringFor("1863") == "1") {
          self->setIsHadSignAgreement(true);
          if (h.openRoot) h.openRoot();
        } else {
          self->setIsHadSignAgreement(false);
          if (h.openAgreement) h.openAgreement(record.stringFor("1208"));
        }
      },
      [](const fnd::Value&) { CMLOG(CMLogLevelInfo, "makeRequestQuerySigningStatus发送失败"); });
  showHUDView(true);
}

void WTAccountAnalysisDataManagement::autoLogin(bool keepServer) {
  if (loginStatus() == 1) return;
  if (!DLDataManagement::sharedDLDataManagement().yrkTradeDataManagement().tradeLoginInfo()) return;
  if (keepServer && isConnect() && !serverAddress().empty()) {
    setYrkTradeAccountAnalysisAddress(fnd::Value::array(
        {fnd::Value::dictionary({{"host", serverAddress()}, {"port", static_cast<int64_t>(serverPort())}})}));
    processLoginOut();
  } else {
    setLoginStatus(3);
    processLoginOut();
    setYrkTradeAccountAnalysisAddress(fnd::Value());
  }
  setLoginStatus(1);
  setIsNeedJump(false);
  createSecureConnection();
}

void WTAccountAnalysisDataManagement::networkStateChangesaccountAnalysisAutoLogin() { autoLogin(true); }

std::optional<std::string> WTAccountAnalysisDataInterface::getNewStationCommonParamInfo() {
  auto info = DLDataManagement::sharedDLDataManagement().yrkTradeDataManagement().tradeLoginInfo();
  if (!info) return std::nullopt;
  const TradeLoginInfo::Fields f = info->fields();
  if (f.guid.empty()) return std::nullopt;
  if (f.currentLoginType == 3) return std::string(1, kTradeFieldSeparator);
  const std::string uuid = WTUIUtil::getUUID();
  const std::vector<std::string> fields = {"2003=" + f.LoginName,     "1017=" + f.accountID,
                                           f.currentLoginType == 1 ? "1552=1" : "1552=0",
                                           "1005=" + f.departmentCode, "2002=" + f.macAddress,
                                           "1205=10",                  "1203=" + f.macAddress,
                                           "9006=" + uuid,             "6129=10000",
                                           "1202=" + YRKTradeDataInterface::clientVersion(),
                                           "6130=" + uuid,             "6131=" + uuid};
  std::string block;
  for (const std::string& field : fields) block += field + kTradeFieldSeparator;
  return block;
}

fnd::Value WTAccountAnalysisDataInterface::makeRequestContractTermination(const std::string& value) {
  return makeNewStationCProtocolSendData(18800, fnd::Value::dictionary({{"1026", value}}), "TRDPackageSingleResultData");
}

fnd::Value WTAccountAnalysisDataInterface::makeRequestQuerySigningStatus() {
  return makeNewStationCProtocolSendData(18802, fnd::Value::dictionary(), "TRDPackageSingleResultData");
}

fnd::Value WTAccountAnalysisDataInterface::makeRequestDataAligned(const std::string& password) {
  return makeNewStationCProtocolSendData(18804, fnd::Value::dictionary({{"1030", password}}), "TRDPackageSingleResultData");
}

fnd::Value WTAccountAnalysisDataInterface::makeRequestAlignmentState() {
  return makeNewStationCProtocolSendData(18806, fnd::Value::dictionary(), "TRDPackageSingleResultData");
}

fnd::Value WTAccountAnalysisDataInterface::makeRequestRangeYieldList(int32_t start, int32_t count,
                                                                    const std::string& beginDate,
                                                                    const std::string& endDate) {
  return makeNewStationCProtocolSendData(18808,
                                         fnd::Value::dictionary({{"1206", std::to_string(start)},
                                                                 {"1277", std::to_string(count)},
                                                                 {"1022", beginDate},
                                                                 {"1023", endDate}}),
                                         "TRDPackageListData");
}

fnd::Value WTAccountAnalysisDataInterface::makeRequestIntervalNumberSharesProfitAndLossList(
    int32_t start, int32_t count, const std::string& beginDate, const std::string& endDate, int32_t kind) {
  return makeNewStationCProtocolSendData(18810,
                                         fnd::Value::dictionary({{"1026", std::to_string(kind)},
                                                                 {"1206", std::to_string(start)},
                                                                 {"1277", std::to_string(count)},
                                                                 {"1022", beginDate},
                                                                 {"1023", endDate}}),
                                         "TRDPackageListData");
}

fnd::Value WTAccountAnalysisDataInterface::makeNewStationSendData(int packageType, int function,
                                                                 const fnd::Value& param, const std::string& rspClass) {
  fnd::Value request = makeSendData(packageType, function, param, rspClass,
                                    packageType == 12 ? getNewStationCommonParamInfo() : std::nullopt);
  const fnd::Bytes& utf8 = request["ReqNSData"].bytes();
  auto encoded = fnd::text::utf8ToGb18030(fnd::text::bytesView(utf8));
  if (!encoded) {
    CMLOG(CMLogLevelWarn, "请求%d的内容无法转为GB18030", function);
    return request;
  }
  request.set("ReqNSData", fnd::Value::data(encoded->data(), encoded->size()));
  return request;
}

fnd::Value WTAccountAnalysisDataInterface::makeNewStationCProtocolSendData(int function, const fnd::Value& param,
                                                                          const std::string& rspClass) {
  DLDataManagement::sharedDLDataManagement().yrkWTAccountAnalysisDataManagement().setIntervalSeconds(0);
  return makeNewStationSendData(12, function, param, rspClass);
}

}  // namespace yrk
