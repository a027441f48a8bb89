#include "WTAccountAnalysisDataManagement.h"

#include "CMLogMessage.h"
#include "DLDataManagement.h"
#include "Foundation/Text.h"
#include "TRDLoginReplies.h"
#include "YRKTradeDataRequest.h"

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

void WTAccountAnalysisDataManagement::startSession(const fnd::Value& servers) {
  {
    std::lock_guard<std::mutex> lock(stateMutex_);
    if (!sender_) sender_ = YRKTradeDataRequest::create<WTAccountAnalysisDataRequest>();
    lastErrorMessage_.reset();
  }
  setRspTimeOut(kResponseTimeOut);
  setLoginStatus(1);
  setTradeServerInfo(servers);
  if (cert().empty()) {
    sendCertificateRequest();
  } else {
    sendHandshake();
  }
}

void WTAccountAnalysisDataManagement::handshakeFailed(const fnd::Value& message) {
  {
    std::lock_guard<std::mutex> lock(stateMutex_);
    lastErrorMessage_ = message.isNil() ? std::nullopt : std::optional<std::string>(message.stringValue());
  }
  setLoginStatus(3);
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
void WTAccountAnalysisDataManagement::sendHandshakeStep(fnd::Value request, const char* failure,
                                                        std::function<bool(WTAccountAnalysisDataManagement&)> next) {
  using namespace wt_account_analysis_data_management;
  request.set("bDelayRequest", true);
  std::weak_ptr<WTAccountAnalysisDataManagement> weak = sharedAs<WTAccountAnalysisDataManagement>();
  std::shared_ptr<WTAccountAnalysisDataRequest> sender;
  {
    std::lock_guard<std::mutex> lock(stateMutex_);
    sender = sender_;
  }
  sender->sendTradeRequest(
      request,
      [weak, failure, next](const fnd::Value& record) {
        auto self = weak.lock();
        if (!self) return;
        auto reply = handshakeReply<Reply>(record);
        if (reply && reply->requestType % 2 == 1 && next(*self)) return;
        self->handshakeFailed(failureText(record, reply ? reply->errorMessage : std::nullopt, failure));
      },
      nullptr, nullptr);
}

void WTAccountAnalysisDataManagement::sendCertificateRequest() {
  sendHandshakeStep<TRDPackageDataEProtocol>(
      YRKTradeBaseInterface::makeRequestEProtocol(kCertificateRequestName), "网关证书无效",
      [](WTAccountAnalysisDataManagement& self) {
        // The certificate is kept only when it passed the check.
        if (self.cert().empty()) return false;
        self.sendHandshake();
        return true;
      });
}

void WTAccountAnalysisDataManagement::sendHandshake() {
  sendHandshakeStep<TRDPackageData0Protocol>(YRKTradeBaseInterface::makeRequest0Protocol(), "握手失败",
                                             [](WTAccountAnalysisDataManagement& self) {
                                               if (!self.hasDProtocolVerified()) return false;
                                               self.setLoginStatus(2);
                                               return true;
                                             });
}

void WTAccountAnalysisDataManagement::loginOutTradeAccountAnalysis() {
  disConnect();
  setLoginStatus(0);
  setLoginTradeName("");
  cleanVerifyData();
}

void WTAccountAnalysisDataManagement::loginOutTradeBackgroundAction() {
  if (loginStatus() != 2) return;
  setIsConnectedTradeServer(false);
  setLoginStatus(3);
}

void WTAccountAnalysisDataManagement::loginAgainForegroundAction() {
  if (loginStatus() != 2) return;
  setHeartBeatTimeInterval(0);
}

fnd::Value WTAccountAnalysisDataInterface::makeNewStationSendData(int packageType, int function,
                                                                 const fnd::Value& param, const std::string& rspClass) {
  fnd::Value request = makeSendData(packageType, function, param, rspClass, std::nullopt);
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
