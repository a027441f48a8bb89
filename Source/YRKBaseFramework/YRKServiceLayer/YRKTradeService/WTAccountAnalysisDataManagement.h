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
// createSecureConnection: with known station servers, they are installed and 0 is sent when the
// stored certificate still passes the check, else E; without them the dispatch servers named by
// the "url" of trade-menu entry 30110 ("host:port" pieces joined by ",") are asked, one at a
// time in random order, each abandoned after 15 s (a failed or too-short answer moves on at
// once), with the indicator up for 15 s per URL. No usable piece: the alert "服务端下发参数有误....".
// After the 0 success a menu's pending request (isNeedJump) opens the analysis while a trade menu
// is still the visible page: the root page once the agreement is known to be signed, else the
// signing-status query 18802 decides between root ("1863" = "1") and agreement page (its "1208"
// text). An E or 0 reply that reports an error is a failure (status 3; the 0 failure's text in an
// alert), never a secure connection without a session key.
//
// The pages and the menu configuration live in modules above this one: they install Hooks.
//
// WTAccountAnalysisDataInterface builds the station's C requests 18800-18810: "8=YRK1.0",
// "21004=<function>", the station's common block (from the ordinary trade login; none without a
// session id, a lone separator for a Hong Kong login), then the parameters; GB18030 text.

#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "YRKTradeBaseInterface.h"
#include "YRKTradeDataManagement.h"

namespace yrk {

class WTAccountAnalysisDataRequest;
class YRKAccountAnalysisManageServerModule;
class WTAccountAnalysisDispatchDelegate;

class WTAccountAnalysisDataManagement : public YRKTradeDataManagement {
  FND_CLASS(WTAccountAnalysisDataManagement)

 public:
  static constexpr const char* kCertificateRequestName = "云澄测试";
  static constexpr double kResponseTimeOut = 7.0;

  static std::shared_ptr<WTAccountAnalysisDataManagement> create();
  WTAccountAnalysisDataManagement();

  std::string dataSource() const override { return "YRKNewStationTrade"; }
  fnd::Value heartBeatRequest() const override;

  // What the connection needs of the pages and the menus (each may be empty).
  struct Hooks {
    std::function<std::string()> dispatchUrl;           // "url" of entry 30110 for the current login type
    std::function<bool()> tradeMenuVisible;              // the visible page is a trade menu
    std::function<void()> openRoot;                      // push the account-analysis root page
    std::function<void(const std::string&)> openAgreement;  // push the agreement page with its text
    std::function<void()> reloadVisiblePage;             // an account-analysis page is visible: reload
    std::function<void(const std::string&)> showAlert;   // "提示信息" with the text and "确定"
    // Puts the connection's indicator (the text; animated or not) over the visible page when that
    // is a trade page, taking it off the page it was on; false when nothing was shown.
    std::function<bool(double seconds, bool animated, const std::string& text)> showIndicator;
    std::function<void(bool animated)> hideIndicator;   // takes the indicator off its page
  };
  static void setHooks(Hooks hooks);
  static Hooks hooks();

  static constexpr double kDispatchRetrySeconds = 15.0;
  static constexpr const char* kLoadingText = "正在加载...";

  // The connection's own indicator, shown only over a trade page. Its time-out ends the wait that
  // a menu's request to open the analysis had (isNeedJump) and takes the indicator down; it
  // shows no message and is no time-out of the ordinary trade session. A hide or a new show
  // cancels the time-out armed before.
  void showHUDView(bool animated);  // 7 s
  void showHUDViewWithtimeOutVal(double seconds, bool animated);
  void showHUDViewWithtimeOutVal(double seconds, bool animated, const std::string& labelText);
  void hidHUDView(bool animated);
  // The time-out: isNeedJump NO and, when the indicator was shown, the indicator hidden.
  void showDefaultTimeoutHudAtView(bool shown);

  void createSecureConnection();
  void doOtherWhenSecureConnectionSuccess();
  // Installs `servers` ({"host", "port"} dictionaries; nothing for none), keeping the login
  // status, then sends 0 when the stored certificate passes the check, else E.
  void startSession(const fnd::Value& servers);
  void initTradeNewStationServerList(const fnd::Value& servers, double rspTimeOut);
  // The dispatch URLs ("http://host:port") of `items` join those not yet asked; one of them is
  // asked. Returns the indicator's time-out: 15 s per URL waiting (15 for none).
  int64_t requestSecurityServerDataByName(const fnd::Value& items);
  void requestServerFromArray();
  // The dispatch answer ({"host", "port"} list) and the retry request of the dispatch module.
  void manageServerModuleGetTradeServerInfo(const fnd::Value& list);
  void manageServerModuleRequestServerDataAgain();

  bool isNeedJump() const;
  void setIsNeedJump(bool v);
  bool isHadSignAgreement() const;
  void setIsHadSignAgreement(bool v);
  fnd::Value yrkTradeAccountAnalysisAddress() const;
  void setYrkTradeAccountAnalysisAddress(const fnd::Value& list);
  std::vector<std::string> serversArray() const;
  YRKAccountAnalysisManageServerModule& yrkScheduleManagement();
  // The re-login of the pages (and the network change): the last server is kept when the socket
  // is up and the time away plus the idle time is at most 1200 s (keepServer), else forgotten.
  void autoLogin(bool keepServer);
  void networkStateChangesaccountAnalysisAutoLogin();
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
  void sendHandshakeStep(fnd::Value request, const char* failure, bool shown,
                         std::function<bool(WTAccountAnalysisDataManagement&)> next);
  void handshakeFailed(const fnd::Value& message, bool shown);
  void handshakeSucceeded();

  std::shared_ptr<WTAccountAnalysisDataRequest> sender();
  void sendSigningStatusQuery();

  mutable std::mutex stateMutex_;
  std::shared_ptr<WTAccountAnalysisDataRequest> sender_;
  std::shared_ptr<YRKAccountAnalysisManageServerModule> scheduleModule_;
  std::shared_ptr<WTAccountAnalysisDispatchDelegate> dispatchDelegate_;
  std::vector<std::string> serversArray_;
  fnd::Value stationAddress_;
  uint64_t retryGeneration_ = 0;
  uint64_t hudGeneration_ = 0;
  bool isNeedJump_ = false;
  bool isHadSignAgreement_ = false;
  std::optional<std::string> lastErrorMessage_;
};

class WTAccountAnalysisDataInterface : public YRKTradeBaseInterface {
 public:
  static fnd::Value makeNewStationSendData(int packageType, int function, const fnd::Value& param,
                                           const std::string& rspClass);
  // Resets the account-analysis connection's protection count first.
  static fnd::Value makeNewStationCProtocolSendData(int function, const fnd::Value& param, const std::string& rspClass);
  // The station's common block, or none without a session id of the ordinary trade login.
  static std::optional<std::string> getNewStationCommonParamInfo();

  static fnd::Value makeRequestContractTermination(const std::string& value);          // 18800
  static fnd::Value makeRequestQuerySigningStatus();                                     // 18802
  static fnd::Value makeRequestDataAligned(const std::string& password);                // 18804
  static fnd::Value makeRequestAlignmentState();                                         // 18806
  static fnd::Value makeRequestRangeYieldList(int32_t start, int32_t count, const std::string& beginDate,
                                              const std::string& endDate);               // 18808
  static fnd::Value makeRequestIntervalNumberSharesProfitAndLossList(int32_t start, int32_t count,
                                                                     const std::string& beginDate,
                                                                     const std::string& endDate,
                                                                     int32_t kind);      // 18810
};

}  // namespace yrk
