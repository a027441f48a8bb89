#pragma once
// WTAccountAnalysisDataManagement: the account-analysis trade connection (the new master station;
// data source "YRKNewStationTrade"). Its session comes from the E (certificate) and 0 (handshake)
// exchanges instead of the D verification; its C bodies are GB18030 text under HMAC-MD5 and
// AES-128-CBC; its heartbeat is the body-less type 1 packet.
//
// startSession(servers): response time-out 7 s, the servers installed (the socket connects), then
// E (name "云澄测试", held back until the connection is up) when no certificate is held, and 0
// after an E reply whose certificate passed the check (or at once when one is held). Login status
// 2 after a 0 reply that set the session key, 3 after a failed E or 0 (lastErrorMessage keeps the
// gateway's text for the page that shows it).
//
// WTAccountAnalysisDataInterface builds its C requests: the body of YRKTradeBaseInterface in
// GB18030, without a common block of the main connection.

#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "YRKTradeBaseInterface.h"
#include "YRKTradeDataManagement.h"

namespace yrk {

class WTAccountAnalysisDataRequest;

class WTAccountAnalysisDataManagement : public YRKTradeDataManagement {
  FND_CLASS(WTAccountAnalysisDataManagement)

 public:
  static constexpr const char* kCertificateRequestName = "云澄测试";
  static constexpr double kResponseTimeOut = 7.0;

  static std::shared_ptr<WTAccountAnalysisDataManagement> create();
  WTAccountAnalysisDataManagement();

  std::string dataSource() const override { return "YRKNewStationTrade"; }
  fnd::Value heartBeatRequest() const override;

  void startSession(const fnd::Value& servers);
  // Disconnect, status 0, broker name empty, session values cleared.
  void loginOutTradeAccountAnalysis();
  // The application goes to the background: a logged-in session is marked not connected and to
  // be renewed (status 3).
  void loginOutTradeBackgroundAction();
  // The application is back: a logged-in session stops its heartbeat until it is renewed.
  void loginAgainForegroundAction();
  std::optional<std::string> lastErrorMessage() const;

 protected:
  bool acceptCertificate(const std::string& pem) override;

 private:
  void sendCertificateRequest();
  void sendHandshake();
  // Sends one step of the session start; `next` answers false when the step did not succeed.
  template <class Reply>
  void sendHandshakeStep(fnd::Value request, const char* failure,
                         std::function<bool(WTAccountAnalysisDataManagement&)> next);
  void handshakeFailed(const fnd::Value& message);

  mutable std::mutex stateMutex_;
  std::shared_ptr<WTAccountAnalysisDataRequest> sender_;
  std::optional<std::string> lastErrorMessage_;
};

class WTAccountAnalysisDataInterface : public YRKTradeBaseInterface {
 public:
  static fnd::Value makeNewStationSendData(int packageType, int function, const fnd::Value& param,
                                           const std::string& rspClass);
  // Resets the account-analysis connection's protection count first.
  static fnd::Value makeNewStationCProtocolSendData(int function, const fnd::Value& param, const std::string& rspClass);
};

}  // namespace yrk
