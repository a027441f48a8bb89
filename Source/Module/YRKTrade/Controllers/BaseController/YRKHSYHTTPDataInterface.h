#pragma once
// The open trading platform's request records for YRKTradeHttpRequest and its reply classes.
//
// Every record: "requestmethod" "1" (POST, form-encoded), "requesturl" = the group's base + path,
// "responseclass", "functionid" a new UUID, "timeout" "15", "params" the form fields and
// "headerfeild" {"Content-Type": "application/x-www-form-urlencoded", "Authorization": ...}.
// Groups:
//   client token     quote base   "/oauth2/oauth2/token"       "Basic " + Base64(credential)
//   account binding  trade base   "/oauth2/oauth2/" + function "Basic " + Base64(credential)
//   trading          trade base   "/secu/v1/" + function       "Bearer " + hsyLoginInfo's access_token
//   quotes           quote base   "/quote/v1/wizard" | "real"  "Bearer " + hsyLoginPublicKey
// The token call sends five fields (grant_type, code, username, password, open_id; the redirect
// address is never sent), the binding fourteen; every trading call adds "sendercomp_id" (the
// sender id) and "targetcomp_id" (hsyTargetcompid, empty when unset) after its own fields,
// replacing fields of the same name; quote calls add nothing. Builders pass their texts through.
//
// Settings (user defaults first, then Config/ServerConfig.plist): "HSYTradeServer" (the
// account-and-trading base), "HSYQuoteServer" (the token-and-quote base; the trading base when
// unset), "HSYClientCredential", "HSYSenderCompId", "HSYPlainLoopback". The bases must be HTTPS
// (passwords travel in the bodies); a plain http address passes only on a loopback host with
// "HSYPlainLoopback" true. Otherwise the base is "" and the record's address is only the path,
// which the sender fails at once: nothing leaves the program.
//
// Replies: YRKHSYHTTPDataParse (the binding) keeps the JSON reply as responseData and, when it is
// a dictionary without "error_info", as the trade connection's hsyLoginInfo; YRKHSYHTTPCommon
// (every other call) keeps it as responseData only. A reply is a refusal when it holds
// "error_info" or when it is no JSON object at all.
// Mends: a refused binding keeps the token of the last good one (it no longer replaces
// hsyLoginInfo); a reply that is no object (an array, a number, a text) is a refusal, not a
// success the pages would read as empty.

#include <string>

#include "Foundation/ClassRegistry.h"
#include "Foundation/Value.h"
#include "YRKWebMarketResponseDataBase.h"

namespace yrk {

class YRKHSYHTTPDataInterface {
 public:
  static constexpr char kBindPath[] = "/oauth2/oauth2/oauthacct_trade_bind";
  static constexpr char kTokenPath[] = "/oauth2/oauth2/token";
  static constexpr char kTradingPath[] = "/secu/v1/";
  static constexpr char kWizardPath[] = "/quote/v1/wizard";
  static constexpr char kRealPath[] = "/quote/v1/real";
  static constexpr char kPlainLoopbackSetting[] = "HSYPlainLoopback";

  YRKHSYHTTPDataInterface() = delete;

  static fnd::Value makeRequestHSYPublicKey(const std::string& grantType, const std::string& code,
                                            const std::string& redirectUri, const std::string& username,
                                            const std::string& password, const std::string& openId);
  static fnd::Value makeRequestHSTradeUserLogin(
      const std::string& accountContent, const std::string& sendercompId, const std::string& opStation,
      const std::string& password, const std::string& targetcompId, const std::string& targetbusinsysNo,
      const std::string& inputContent, const std::string& hsSignature, const std::string& secretKeyInfo,
      const std::string& imeiCode, const std::string& mobileUuid, const std::string& terminalDevice,
      const std::string& terminalOs, const std::string& terminalPlatform);

  // ---- trading ----
  static fnd::Value makeRequestHSYCapital(const std::string& moneyType);
  static fnd::Value makeRequestHSYStockholder(const std::string& positionStr, const std::string& requestNum,
                                              const std::string& exchangeType);
  static fnd::Value makeRequestHSYHoldList();
  static fnd::Value makeRequestHSYAlmostbuy(const std::string& entrustProp, const std::string& entrustPrice,
                                            const std::string& exchangeType, const std::string& stockAccount,
                                            const std::string& stockCode);
  static fnd::Value makeRequestHSYAlmostSell(const std::string& entrustProp, const std::string& exchangeType,
                                             const std::string& stockAccount, const std::string& stockCode);
  static fnd::Value makeRequestHSYEntrust(const std::string& entrustBs, const std::string& entrustProp,
                                          const std::string& entrustPrice, const std::string& exchangeType,
                                          const std::string& stockAccount, const std::string& stockCode,
                                          const std::string& entrustAmount);
  static fnd::Value makeRequestHSYTodyEntrust(const std::string& actionIn);
  static fnd::Value makeRequestHSYTodyBusiness(const std::string& exchangeType);
  static fnd::Value makeRequestHSYHistoryEntrust(const std::string& startDate, const std::string& endDate,
                                                 const std::string& positionStr, const std::string& requestNum);
  static fnd::Value makeRequestHSYHistoryBusiness(const std::string& startDate, const std::string& endDate,
                                                  const std::string& positionStr, const std::string& requestNum);
  static fnd::Value makeRequestHSYwithdraw(const std::string& entrustNo, const std::string& exchangeType,
                                           const std::string& stockAccount, const std::string& entrustDate);
  static fnd::Value makeRequestHSYHistoryMatchinfo(const std::string& startDate, const std::string& endDate,
                                                   const std::string& positionStr, const std::string& requestNum);
  static fnd::Value makeRequestHSYHistoryLuckyinfo(const std::string& startDate, const std::string& endDate,
                                                   const std::string& positionStr, const std::string& requestNum);
  static fnd::Value makeRequestHSYPassword(const std::string& password, const std::string& passwordType,
                                           const std::string& newPassword);
  static fnd::Value makeRequestHSYBankaccout();
  static fnd::Value makeRequestHSYBankbalance(const std::string& bankPassword, const std::string& moneyType,
                                              const std::string& bankNo, const std::string& fundPassword,
                                              const std::string& clientAccount, const std::string& bankAccount);
  static fnd::Value makeRequestHSYBanktransfer(const std::string& bankPassword, const std::string& moneyType,
                                               const std::string& transferDirection, const std::string& bankNo,
                                               const std::string& fundPassword, const std::string& clientAccount,
                                               const std::string& occurBalance, const std::string& bankAccount);
  static fnd::Value makeRequestHSYbanktransferqry();

  // ---- quotes ----
  static fnd::Value makeRequestHSYwizardEnfinancemic(const std::string& prodCode, const std::string& enFinanceMic);
  static fnd::Value makeRequestHSYwizardFields(const std::string& enProdCode, const std::string& fields);

  // ---- the groups ----
  static fnd::Value makeLoginSendData(const std::string& function, const fnd::Value& params, const char* rspClass);
  // The fields with the sender id and the company id added.
  static fnd::Value makeCommonParanData(const fnd::Value& params);
  static fnd::Value makeCommonSendData(const std::string& function, const fnd::Value& params, const char* rspClass);

  static std::string senderCompId();
  static std::string accountTradingBase();
  static std::string tokenQuoteBase();
};

class YRKHSYHTTPDataParse : public YRKWebMarketResponseDataBase {
  FND_CLASS(YRKHSYHTTPDataParse)

 public:
  void parseFromData(const fnd::Bytes& data, const fnd::Value& rspData) override;
  fnd::Value parseErrorData(const fnd::Value& error, const fnd::Value& rspData) override;
  bool isResponseDataErrorFromData(const fnd::Bytes& data) override;

  const fnd::Value& responseData() const { return responseData_; }
  void setResponseData(fnd::Value v) { responseData_ = std::move(v); }

 protected:
  fnd::Value responseData_;
};

class YRKHSYHTTPCommon : public YRKHSYHTTPDataParse {
  FND_CLASS(YRKHSYHTTPCommon)

 public:
  void parseFromData(const fnd::Bytes& data, const fnd::Value& rspData) override;
};

void registerHSYHTTPReplyClasses(fnd::ClassRegistry& registry);

}  // namespace yrk
