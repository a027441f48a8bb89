#pragma once
// The open trading platform's account binding (the login of an account traded through the
// platform): the request record for YRKTradeHttpRequest and its reply class. The platform's
// trading calls come with the affiliated broker's module.
//
// Record: "requestmethod" "1" (POST, form-encoded), "requesturl" = the account-and-trading base
// (setting "HSYTradeServer") + "/oauth2/oauth2/oauthacct_trade_bind", "responseclass"
// "YRKHSYHTTPDataParse", "functionid" a new UUID, "timeout" "15", "params" the fourteen fields,
// "headerfeild" {"Content-Type": "application/x-www-form-urlencoded", "Authorization": "Basic "
// + Base64 of the client credential (setting "HSYClientCredential")}. The sender company id is the
// setting "HSYSenderCompId". Settings come from the user defaults, else Config/ServerConfig.plist.
//
// YRKHSYHTTPDataParse: the reply's JSON dictionary (responseData), also kept as the trade
// connection's hsyLoginInfo; a dictionary holding "error_info" is a refusal.

#include <string>

#include "Foundation/ClassRegistry.h"
#include "Foundation/Value.h"
#include "YRKWebMarketResponseDataBase.h"

namespace yrk {

class YRKHSYHTTPDataInterface {
 public:
  static constexpr char kBindPath[] = "/oauth2/oauth2/oauthacct_trade_bind";

  YRKHSYHTTPDataInterface() = delete;

  static fnd::Value makeRequestHSTradeUserLogin(
      const std::string& accountContent, const std::string& sendercompId, const std::string& opStation,
      const std::string& password, const std::string& targetcompId, const std::string& targetbusinsysNo,
      const std::string& inputContent, const std::string& hsSignature, const std::string& secretKeyInfo,
      const std::string& imeiCode, const std::string& mobileUuid, const std::string& terminalDevice,
      const std::string& terminalOs, const std::string& terminalPlatform);
  static std::string senderCompId();
  static std::string accountTradingBase();
};

class YRKHSYHTTPDataParse : public YRKWebMarketResponseDataBase {
  FND_CLASS(YRKHSYHTTPDataParse)

 public:
  void parseFromData(const fnd::Bytes& data, const fnd::Value& rspData) override;
  fnd::Value parseErrorData(const fnd::Value& error, const fnd::Value& rspData) override;
  bool isResponseDataErrorFromData(const fnd::Bytes& data) override;

  const fnd::Value& responseData() const { return responseData_; }
  void setResponseData(fnd::Value v) { responseData_ = std::move(v); }

 private:
  fnd::Value responseData_;
};

void registerHSYHTTPReplyClasses(fnd::ClassRegistry& registry);

}  // namespace yrk
