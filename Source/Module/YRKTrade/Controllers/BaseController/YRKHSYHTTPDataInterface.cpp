#include "YRKHSYHTTPDataInterface.h"

#include <initializer_list>
#include <utility>

#include "Base64Additions.h"
#include "DLDataManagement.h"
#include "Foundation/ClassRegistry.h"
#include "Foundation/Uuid.h"
#include "JSONFormatFunc.h"
#include "YRKAccountLinks.h"
#include "YRKAppContext.h"
#include "YRKTradeDataManagement.h"

namespace yrk {

namespace yrk_hsy_http_data_interface {

using Fields = std::initializer_list<std::pair<const char*, std::string>>;

fnd::Value form(Fields fields) {
  fnd::Value params = fnd::Value::dictionary();
  for (const auto& [key, value] : fields) params.set(key, value);
  return params;
}

YRKTradeDataManagement& trade() { return DLDataManagement::sharedDLDataManagement().yrkTradeDataManagement(); }

std::string secretKeyInfo() { return DLDataManagement::sharedDLDataManagement().hsySecretKeyInfo(); }

std::string basicCredential() {
  const std::string credential = YRKConfiguredSetting("HSYClientCredential").stringValue();
  return "Basic " + Base64Additions::base64StringFromData(
                        std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(credential.data()), credential.size()),
                        static_cast<int64_t>(credential.size()));
}

fnd::Value record(const std::string& url, const char* rspClass, const fnd::Value& params, const std::string& authorization) {
  return fnd::Value::dictionary(
      {{"requestmethod", "1"},
       {"requesturl", url},
       {"responseclass", rspClass},
       {"functionid", fnd::uuidString()},
       {"timeout", "15"},
       {"params", params},
       {"headerfeild", fnd::Value::dictionary({{"Content-Type", "application/x-www-form-urlencoded"},
                                               {"Authorization", authorization}})}});
}

constexpr char kCommon[] = "YRKHSYHTTPCommon";

fnd::Value trading(const char* function, Fields fields) {
  return YRKHSYHTTPDataInterface::makeCommonSendData(function, YRKHSYHTTPDataInterface::makeCommonParanData(form(fields)),
                                                     kCommon);
}

fnd::Value quote(const char* path, Fields fields) {
  return record(YRKHSYHTTPDataInterface::tokenQuoteBase() + path, kCommon, form(fields),
                "Bearer " + trade().hsyLoginPublicKey());
}

// The JSON object of a reply; nothing for a body that is no object.
fnd::Value replyObject(const fnd::Bytes& data) {
  fnd::Value reply = JSONFormatFunc::jsonObjectFromData(data);
  return reply.isDictionary() ? reply : fnd::Value();
}

}  // namespace yrk_hsy_http_data_interface

namespace hsy = yrk_hsy_http_data_interface;

std::string YRKHSYHTTPDataInterface::senderCompId() { return YRKConfiguredSetting("HSYSenderCompId").stringValue(); }

std::string YRKHSYHTTPDataInterface::accountTradingBase() {
  return YRKAccountLinks::secureBase(YRKConfiguredSetting("HSYTradeServer").stringValue(),
                                     YRKConfiguredSetting(kPlainLoopbackSetting).boolValue());
}

std::string YRKHSYHTTPDataInterface::tokenQuoteBase() {
  std::string base = YRKConfiguredSetting("HSYQuoteServer").stringValue();
  if (base.empty()) base = YRKConfiguredSetting("HSYTradeServer").stringValue();
  return YRKAccountLinks::secureBase(base, YRKConfiguredSetting(kPlainLoopbackSetting).boolValue());
}

fnd::Value YRKHSYHTTPDataInterface::makeRequestHSYPublicKey(const std::string& grantType, const std::string& code,
                                                            const std::string&, const std::string& username,
                                                            const std::string& password, const std::string& openId) {
  return hsy::record(tokenQuoteBase() + kTokenPath, hsy::kCommon,
                     hsy::form({{"grant_type", grantType},
                                {"code", code},
                                {"username", username},
                                {"password", password},
                                {"open_id", openId}}),
                     hsy::basicCredential());
}

fnd::Value YRKHSYHTTPDataInterface::makeRequestHSTradeUserLogin(
    const std::string& accountContent, const std::string& sendercompId, const std::string& opStation,
    const std::string& password, const std::string& targetcompId, const std::string& targetbusinsysNo,
    const std::string& inputContent, const std::string& hsSignature, const std::string& secretKeyInfo,
    const std::string& imeiCode, const std::string& mobileUuid, const std::string& terminalDevice,
    const std::string& terminalOs, const std::string& terminalPlatform) {
  return makeLoginSendData("oauthacct_trade_bind",
                           hsy::form({{"account_content", accountContent},
                                      {"sendercomp_id", sendercompId},
                                      {"op_station", opStation},
                                      {"password", password},
                                      {"targetcomp_id", targetcompId},
                                      {"targetbusinsys_no", targetbusinsysNo},
                                      {"input_content", inputContent},
                                      {"hs_signature", hsSignature},
                                      {"secret_key_info", secretKeyInfo},
                                      {"imei_code", imeiCode},
                                      {"mobile_uuid", mobileUuid},
                                      {"terminal_device", terminalDevice},
                                      {"terminal_os", terminalOs},
                                      {"terminal_platform", terminalPlatform}}),
                           "YRKHSYHTTPDataParse");
}

fnd::Value YRKHSYHTTPDataInterface::makeLoginSendData(const std::string& function, const fnd::Value& params,
                                                      const char* rspClass) {
  return hsy::record(accountTradingBase() + "/oauth2/oauth2/" + function, rspClass, params, hsy::basicCredential());
}

fnd::Value YRKHSYHTTPDataInterface::makeCommonParanData(const fnd::Value& params) {
  fnd::Value fields = fnd::Value::dictionary();
  if (params.isDictionary())
    for (const auto& [key, value] : params.entries()) fields.set(key, value);
  fields.set("sendercomp_id", senderCompId());
  fields.set("targetcomp_id", hsy::trade().hsyTargetcompid());
  return fields;
}

fnd::Value YRKHSYHTTPDataInterface::makeCommonSendData(const std::string& function, const fnd::Value& params,
                                                       const char* rspClass) {
  return hsy::record(accountTradingBase() + kTradingPath + function, rspClass, params,
                     "Bearer " + hsy::trade().hsyLoginInfo().stringFor("access_token"));
}

fnd::Value YRKHSYHTTPDataInterface::makeRequestHSYCapital(const std::string& moneyType) {
  return hsy::trading("balancefast_qry", {{"money_type", moneyType}});
}

fnd::Value YRKHSYHTTPDataInterface::makeRequestHSYStockholder(const std::string& positionStr,
                                                              const std::string& requestNum,
                                                              const std::string& exchangeType) {
  return hsy::trading("stockholder_qry",
                      {{"position_str", positionStr}, {"request_num", requestNum}, {"exchange_type", exchangeType}});
}

fnd::Value YRKHSYHTTPDataInterface::makeRequestHSYHoldList() {
  return hsy::trading("stockposition_qry", {{"exchange_type", ""},
                                            {"stock_account", ""},
                                            {"stock_code", ""},
                                            {"position_str", ""},
                                            {"request_num", ""}});
}

fnd::Value YRKHSYHTTPDataInterface::makeRequestHSYAlmostbuy(const std::string& entrustProp,
                                                            const std::string& entrustPrice,
                                                            const std::string& exchangeType,
                                                            const std::string& stockAccount,
                                                            const std::string& stockCode) {
  return hsy::trading("almostbuy_qry", {{"entrust_prop", entrustProp},
                                        {"entrust_price", entrustPrice},
                                        {"exchange_type", exchangeType},
                                        {"stock_account", stockAccount},
                                        {"stock_code", stockCode}});
}

fnd::Value YRKHSYHTTPDataInterface::makeRequestHSYAlmostSell(const std::string& entrustProp,
                                                             const std::string& exchangeType,
                                                             const std::string& stockAccount,
                                                             const std::string& stockCode) {
  return hsy::trading("stockcode_enter", {{"entrust_prop", entrustProp},
                                          {"exchange_type", exchangeType},
                                          {"stock_account", stockAccount},
                                          {"stock_code", stockCode}});
}

fnd::Value YRKHSYHTTPDataInterface::makeRequestHSYEntrust(const std::string& entrustBs, const std::string& entrustProp,
                                                          const std::string& entrustPrice,
                                                          const std::string& exchangeType,
                                                          const std::string& stockAccount,
                                                          const std::string& stockCode,
                                                          const std::string& entrustAmount) {
  return hsy::trading("entrust_enter", {{"entrust_bs", entrustBs},
                                        {"entrust_prop", entrustProp},
                                        {"entrust_price", entrustPrice},
                                        {"exchange_type", exchangeType},
                                        {"stock_account", stockAccount},
                                        {"stock_code", stockCode},
                                        {"entrust_amount", entrustAmount}});
}

fnd::Value YRKHSYHTTPDataInterface::makeRequestHSYTodyEntrust(const std::string& actionIn) {
  return hsy::trading("entrust_qry", {{"action_in", actionIn},
                                      {"exchange_type", ""},
                                      {"stock_account", ""},
                                      {"stock_code", ""},
                                      {"locate_entrust_no", ""},
                                      {"position_str", ""},
                                      {"request_num", ""}});
}

fnd::Value YRKHSYHTTPDataInterface::makeRequestHSYTodyBusiness(const std::string& exchangeType) {
  return hsy::trading("business_qry", {{"exchange_type", exchangeType},
                                       {"stock_account", ""},
                                       {"stock_code", ""},
                                       {"position_str", ""},
                                       {"request_num", ""}});
}

fnd::Value YRKHSYHTTPDataInterface::makeRequestHSYHistoryEntrust(const std::string& startDate,
                                                                 const std::string& endDate,
                                                                 const std::string& positionStr,
                                                                 const std::string& requestNum) {
  return hsy::trading("entrusthis_qry", {{"start_date", startDate},
                                         {"end_date", endDate},
                                         {"position_str", positionStr},
                                         {"request_num", requestNum},
                                         {"exchange_type", ""},
                                         {"stock_account", ""},
                                         {"stock_code", ""}});
}

fnd::Value YRKHSYHTTPDataInterface::makeRequestHSYHistoryBusiness(const std::string& startDate,
                                                                  const std::string& endDate,
                                                                  const std::string& positionStr,
                                                                  const std::string& requestNum) {
  return hsy::trading("businesshis_qry", {{"start_date", startDate},
                                          {"end_date", endDate},
                                          {"position_str", positionStr},
                                          {"request_num", requestNum}});
}

fnd::Value YRKHSYHTTPDataInterface::makeRequestHSYwithdraw(const std::string& entrustNo,
                                                           const std::string& exchangeType,
                                                           const std::string& stockAccount,
                                                           const std::string& entrustDate) {
  return hsy::trading("withdraw_enter", {{"entrust_no", entrustNo},
                                         {"exchange_type", exchangeType},
                                         {"stock_account", stockAccount},
                                         {"entrust_date", entrustDate}});
}

fnd::Value YRKHSYHTTPDataInterface::makeRequestHSYHistoryMatchinfo(const std::string& startDate,
                                                                   const std::string& endDate,
                                                                   const std::string& positionStr,
                                                                   const std::string& requestNum) {
  return hsy::trading("matchinfo_qry", {{"start_date", startDate},
                                        {"end_date", endDate},
                                        {"position_str", positionStr},
                                        {"request_num", requestNum}});
}

fnd::Value YRKHSYHTTPDataInterface::makeRequestHSYHistoryLuckyinfo(const std::string& startDate,
                                                                   const std::string& endDate,
                                                                   const std::string& positionStr,
                                                                   const std::string& requestNum) {
  return hsy::trading("luckyinfo_qry", {{"start_date", startDate},
                                        {"end_date", endDate},
                                        {"position_str", positionStr},
                                        {"request_num", requestNum}});
}

fnd::Value YRKHSYHTTPDataInterface::makeRequestHSYPassword(const std::string& password,
                                                           const std::string& passwordType,
                                                           const std::string& newPassword) {
  return hsy::trading("password_mod", {{"password", password},
                                       {"password_type", passwordType},
                                       {"secret_key_info", hsy::secretKeyInfo()},
                                       {"new_password", newPassword}});
}

fnd::Value YRKHSYHTTPDataInterface::makeRequestHSYBankaccout() { return hsy::trading("bankaccout_qry", {}); }

fnd::Value YRKHSYHTTPDataInterface::makeRequestHSYBankbalance(const std::string& bankPassword,
                                                              const std::string& moneyType, const std::string& bankNo,
                                                              const std::string& fundPassword,
                                                              const std::string& clientAccount,
                                                              const std::string& bankAccount) {
  return hsy::trading("bankbalance_qry", {{"bank_password", bankPassword},
                                          {"money_type", moneyType},
                                          {"bank_no", bankNo},
                                          {"fund_password", fundPassword},
                                          {"client_account", clientAccount},
                                          {"bank_account", bankAccount},
                                          {"secret_key_info", hsy::secretKeyInfo()}});
}

fnd::Value YRKHSYHTTPDataInterface::makeRequestHSYBanktransfer(
    const std::string& bankPassword, const std::string& moneyType, const std::string& transferDirection,
    const std::string& bankNo, const std::string& fundPassword, const std::string& clientAccount,
    const std::string& occurBalance, const std::string& bankAccount) {
  return hsy::trading("banktransfer", {{"bank_password", bankPassword},
                                       {"money_type", moneyType},
                                       {"transfer_direction", transferDirection},
                                       {"bank_no", bankNo},
                                       {"fund_password", fundPassword},
                                       {"client_account", clientAccount},
                                       {"occur_balance", occurBalance},
                                       {"bank_account", bankAccount},
                                       {"secret_key_info", hsy::secretKeyInfo()}});
}

fnd::Value YRKHSYHTTPDataInterface::makeRequestHSYbanktransferqry() {
  return hsy::trading("banktransfer_qry", {{"bank_no", ""}, {"request_num", ""}, {"position_str", ""}});
}

fnd::Value YRKHSYHTTPDataInterface::makeRequestHSYwizardEnfinancemic(const std::string& prodCode,
                                                                     const std::string& enFinanceMic) {
  return hsy::quote(kWizardPath, {{"prod_code", prodCode}, {"en_finance_mic", enFinanceMic}});
}

fnd::Value YRKHSYHTTPDataInterface::makeRequestHSYwizardFields(const std::string& enProdCode,
                                                               const std::string& fields) {
  return hsy::quote(kRealPath, {{"en_prod_code", enProdCode}, {"fields", fields}});
}

void YRKHSYHTTPDataParse::parseFromData(const fnd::Bytes& data, const fnd::Value&) {
  const fnd::Value reply = hsy::replyObject(data);
  if (reply.isNil()) return;
  responseData_ = reply;
  // A refused binding keeps the token of the last good one.
  if (!reply.hasKey(fnd::Value("error_info"))) hsy::trade().setHsyLoginInfo(reply);
}

fnd::Value YRKHSYHTTPDataParse::parseErrorData(const fnd::Value& error, const fnd::Value&) {
  const std::string body = error.stringFor("body");
  return body.empty() ? error : JSONFormatFunc::jsonObjectFromString(body);
}

bool YRKHSYHTTPDataParse::isResponseDataErrorFromData(const fnd::Bytes& data) {
  const fnd::Value reply = hsy::replyObject(data);
  return reply.isNil() || reply.hasKey(fnd::Value("error_info"));
}

void YRKHSYHTTPCommon::parseFromData(const fnd::Bytes& data, const fnd::Value&) {
  responseData_ = JSONFormatFunc::jsonObjectFromData(data);
}

void registerHSYHTTPReplyClasses(fnd::ClassRegistry& registry) {
  if (!registry.contains(YRKHSYHTTPDataParse::staticClassName()))
    registry.add<YRKHSYHTTPDataParse, YRKWebMarketResponseDataBase>();
  if (!registry.contains(YRKHSYHTTPCommon::staticClassName())) registry.add<YRKHSYHTTPCommon, YRKHSYHTTPDataParse>();
}

}  // namespace yrk
