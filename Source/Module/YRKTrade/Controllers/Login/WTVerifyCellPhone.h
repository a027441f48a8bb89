#pragma once
// WTVerifyCellPhone: the one app-wide object that puts a broker's trade servers into the trade
// connection and runs the phone verification with the broker: the D exchange of the trade
// session, made with the phone number and the communication password (the "verify code") of
// the user's phone registration with that broker.
//
// Installing servers: initTradeServerListSecurityNameRspTimeOut keeps the login state and the
// login information across the log-out of the old session, sets the response time-out and hands the addresses (in stored
// order, {"host", "port" as text}) to the connection, which connects. initTradeServerInfo uses
// the broker's saved servers with 7 s whatever time-out is asked.
//
// A verification (firstSendD, then sendD): "DProtocolVerified" and "SendActivetyData" = "1";
// the servers installed; the D request (broker id from the display name, the phone) waits for
// the connection; a progress display on the window; 15 s later the time-out clears
// isVerifyCellPhone and, when no reply came, shows "请求失败,请稍后再试!" for 2 s (the time-outs
// of earlier sends are not cancelled). The reply: result 1 alerts "通信密码错误", result 2 the
// broker's text with "\n连接失败！\n 请您清除委托数据重新验证!" (tag 1; on the broker list page the
// "确定" reopens the broker's registration); result 0 asks for the broker's login types (12010)
// unless the same broker was verified in this run with the same crc and its types are stored,
// stores the registration (replacing an older one), "CurrentSecurityName", and for a broker
// that is not a Hong Kong one "isAddNewSecurityCompany", posts the phone-binding record, and
// opens the next page: the branch choice page, or (branch settled or a concentrated broker) the
// trade login page (popped back to when one is in the stack, named with the broker).
//
// Mends: a broker without stored trade servers is not left unverified: when its dispatch
// servers are listed they are asked (15 s each) and the verification resumes once the servers
// are saved; a broker with neither dispatch nor trade servers, or whose dispatch servers all
// fail, gets the failure message at once, and isVerifyCellPhone is cleared in every case.
//
// The phone-binding post goes only to the configured marketing-activity host ("TradeActivityServer")
// when it is an https address (a loopback http address is taken too, for the local peers), with
// the AES key of the setting "TradeActivityKey"; without both nothing is posted. Its reply is
// not used.
//
// Main thread (the verified registration is stored on it before the next page opens).

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "Foundation/Object.h"
#include "TradeAccountModels.h"
#include "UIKit/AlertView.h"
#include "UIKit/ProgressHUD.h"
#include "YRKSecurityListItem.h"

namespace yrk {

class YRKTradeDataRequest;
class YRKHTTPDataRequest;
class TRDPackageDataDProtocol;
class TRDPackageData12010;
class TRDPackageData13008;
class WTBrokerServerFetch;

class WTVerifyCellPhone : public fnd::Object, public ui::AlertViewDelegate {
  FND_CLASS(WTVerifyCellPhone)

 public:
  static constexpr double kVerifyTimeOut = 15;
  static constexpr double kServerTimeOut = 7;
  static constexpr int64_t kProgressTag = 20111;
  static constexpr int64_t kFailureTag = 20112;
  static constexpr int64_t kFailureAlertTag = 1;
  static constexpr char kFailureText[] = "请求失败,请稍后再试!";
  static constexpr char kLoadingText[] = "正在加载...";
  // The progress and failure displays: panel opacity and label size.
  static constexpr double kHudOpacity = 0.5;
  static constexpr double kHudFontSize = 14;
  static constexpr char kNoServersText[] = "未取到该券商的交易服务器地址,请稍后再试!";
  static constexpr char kActivityPath[] = "/mktact/services/common/confidentialapi";

  static WTVerifyCellPhone& sharedInstance();
  // The D verification of the broker's stored phone record, to go out once the servers are in
  // place ("bDelayRequest"), the broker made the trade login's name; nothing without a record.
  // A record stored without its code (a code texted to the phone) takes the code the user typed
  // for the broker, once; the typed code lives in memory only.
  static std::optional<fnd::Value> storedPhoneVerificationRequest(const std::string& broker);
  static void setTypedVerifyCode(const std::string& broker, const std::string& code);
  static WTVerifyCellPhone& sharedWTVerifyCellPhone() { return sharedInstance(); }
  // Tests put a fresh one in the shared one's place; null restores a new default.
  static void setShared(std::shared_ptr<WTVerifyCellPhone> verifier);
  static std::shared_ptr<WTVerifyCellPhone> create();
  WTVerifyCellPhone();
  ~WTVerifyCellPhone() override;

  // ---- servers ----
  void initTradeServerInfoRspTimeOut(const std::string& brokerName, double seconds);
  static YRKSecurityListItem::AddressList securityCompanyServerList(const std::string& brokerName);
  void initTradeServerListSecurityNameRspTimeOut(const YRKSecurityListItem::AddressList& list,
                                                 const std::string& brokerName, double seconds);

  // ---- verification ----
  void firstSendD(const std::shared_ptr<MobileAccountInfo>& account);
  void sendD(const std::shared_ptr<MobileAccountInfo>& account);
  void processTimeout(const std::shared_ptr<ui::ProgressHUD>& hud);
  void processDProtocolResult(const std::shared_ptr<TRDPackageDataDProtocol>& reply);
  bool getQSDProtocolDicInfo(const TRDPackageDataDProtocol& reply);
  void requestSupportLoginType();
  void requestPresetAccount();
  void processJumpPage(const std::shared_ptr<TRDPackageData12010>& reply);
  // The failure alert's "确定" on the broker list reopens the broker's registration.
  void didDismissWithButtonIndex(ui::AlertView& alert, int64_t index) override;
  void sendRequestActivity();
  // The binding post's address with the sealed record, or none when no acceptable host or key
  // is configured.
  std::optional<std::string> activityUrl() const;
  static char* base64encRepl(char* buffer);

  // ---- properties ----
  bool isSavedDepartmentInfo() const { return isSavedDepartmentInfo_; }
  void setIsSavedDepartmentInfo(bool on) { isSavedDepartmentInfo_ = on; }
  int8_t concentratedTradeFlag() const { return concentratedTradeFlag_; }
  void setConcentratedTradeFlag(int8_t flag) { concentratedTradeFlag_ = flag; }
  bool isVerifyCellPhone() const { return isVerifyCellPhone_; }
  void setIsVerifyCellPhone(bool on) { isVerifyCellPhone_ = on; }
  bool isSameSecurityAddNewAccount() const { return isSameSecurityAddNewAccount_; }
  void setIsSameSecurityAddNewAccount(bool on) { isSameSecurityAddNewAccount_ = on; }
  const std::shared_ptr<MobileAccountInfo>& mobileAccount() const { return mobileAccount_; }
  const std::shared_ptr<TRDPackageData13008>& presetAccountData() const { return presetAccountData_; }
  const std::string& securityCompayName() const { return securityCompayName_; }
  bool isVerifySucess() const { return isVerifySucess_; }
  const std::shared_ptr<YRKTradeDataRequest>& tradeRequest() const { return tradeRequest_; }

 private:
  void showFailure(const std::string& text);
  bool fetchServersThenSendD(const std::shared_ptr<MobileAccountInfo>& account);

  std::shared_ptr<YRKTradeDataRequest> tradeRequest_;
  std::shared_ptr<YRKHTTPDataRequest> httpRequest_;
  std::shared_ptr<WTBrokerServerFetch> serverFetch_;
  bool isVerifySucess_ = false;
  bool isSavedDepartmentInfo_ = false;
  int8_t concentratedTradeFlag_ = 0;
  bool isVerifyCellPhone_ = false;
  bool isSameSecurityAddNewAccount_ = false;
  std::shared_ptr<MobileAccountInfo> mobileAccount_;
  std::shared_ptr<TRDPackageData13008> presetAccountData_;
  std::string securityCompayName_;
  std::shared_ptr<ui::AlertView> failureAlert_;
};

}  // namespace yrk
