/*
 * Builds signed request dictionaries for a trade gateway reached over HTTP; nothing is sent here.
 * Account services go through accountService and makeRequestData, which adds the logged-in user,
 * company and session, while the other services assemble their own entries, mostly through ownSet.
 * Both ways compute a header whose signature covers the finished data, then end in
 * makeNormalRequestWithParam, which adds the gateway address and the name of the reply parser.
 * Entries must therefore be complete before the header is made. Settings and login values are read
 * anew for each request; the only state kept here is the serial counter.
 */
#include "YRKJZYHTTPDataInterface.h"

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cstdio>
#include <stdexcept>
#include <vector>

#include "DLDataManagement.h"
#include "Foundation/Calendar.h"
#include "Foundation/DateFormatter.h"
#include "Foundation/Uuid.h"
#include "MD5Encoding.h"
#include "TradeAccountModels.h"
#include "YRKAccountLinks.h"
#include "YRKAppContext.h"
#include "YRKTradeDataManagement.h"

namespace yrk {

namespace jzy_http_data_interface {

using Arg = YRKJZYHTTPDataInterface::Arg;

// Puts `value` under `key` unless it is absent.
void put(fnd::Value& dict, const char* key, const Arg& value) {
  // Only an absent value is left out; an empty string is still stored and sent, though signedText
  // later skips it.
  if (value) dict.set(fnd::Value(key), fnd::Value(*value));
}

// Upper-case digits are refused too: a key of 32 characters containing "A" fails, the same key
// with "a" passes.
bool isLowerHex32(const std::string& text) {
  return text.size() == 32 &&
         std::all_of(text.begin(), text.end(), [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

// Shared by all callers in the process and atomic, so two threads never draw the same count; it
// starts again at 0 with each launch.
std::atomic<unsigned> serialCount{0};

DLDataManagement& data() { return DLDataManagement::sharedDLDataManagement(); }

// The common entries' values as they are now (absent when unknown).
Arg account() {
  auto info = data().tradeAccountInfo();
  if (!info || info->tradeAccount().empty()) return std::nullopt;
  return info->tradeAccount();
}

Arg company() {
  std::string id = data().jzyCompanyId();
  if (id.empty()) return std::nullopt;
  return id;
}

Arg session() {
  std::string s = data().yrkTradeDataManagement().jzyLoginSession();
  if (s.empty()) return std::nullopt;
  return s;
}

}  // namespace jzy_http_data_interface

namespace jh = jzy_http_data_interface;

// ---- the gateway ----

std::string YRKJZYHTTPDataInterface::gatewayUrl() {
  // Without a usable signing key there is no gateway address either, so a request that could not
  // be signed properly gets no destination.
  if (signKey().empty()) return "";
  const std::string base = YRKAccountLinks::secureBase(YRKConfiguredSetting(kServerSetting).stringValue(),
                                                       YRKConfiguredSetting(kPlainLoopbackSetting).boolValue());
  // An empty base must stay empty; appending kPath to it would give a bare path that looks like a
  // configured address.
  return base.empty() ? "" : base + kPath;
}

// A malformed key is treated exactly like a missing one: the result is empty, which in turn makes
// gatewayUrl empty.
std::string YRKJZYHTTPDataInterface::signKey() {
  const std::string key = YRKConfiguredSetting(kSignKeySetting).stringValue();
  return jh::isLowerHex32(key) ? key : std::string();
}

// ---- envelope ----

fnd::Value YRKJZYHTTPDataInterface::makeJZYDataRequestWithParams(const fnd::Value&, int) {
  // There is no default envelope: reaching this body is a programming error and throws instead of
  // returning an empty request.
  throw std::logic_error(
      "在YRKJZYHTTPDataInterface的子类中必须override:makeJZYDataRequestWithParams:requestMethod:方法");
}

// Adds an empty header dictionary only where none exists, so headers set earlier survive; a value
// that is not a dictionary comes back unchanged.
fnd::Value YRKJZYHTTPDataInterface::makeAutherionHeaderWithRequest(fnd::Value request) {
  if (request.isDictionary() && !request.hasKey(fnd::Value("headerfeild")))
    request.set(fnd::Value("headerfeild"), fnd::Value::dictionary());
  return request;
}

fnd::Value YRKJZYHTTPDataInterface::makeNormalRequestWithParam(const fnd::Value& envelope,
                                                               const std::string& responseClass) {
  // Each call gets a fresh "functionid", so two requests with the same content can still be told
  // apart. When no gateway is configured the request is still built, with an empty "requesturl".
  fnd::Value request = fnd::Value::dictionary({{"functionid", fnd::uuidString()},
                                               {"requesturl", gatewayUrl()},
                                               {"requestmethod", 1},
                                               {"contenttype", 1},
                                               {"params", envelope}});
  // The key is left out, not set to an empty text, when the caller names no parser class.
  if (!responseClass.empty()) request.set(fnd::Value("responseclass"), fnd::Value(responseClass));
  return request;
}

fnd::Value YRKJZYHTTPDataInterface::makeRequestData(const fnd::Value& params, bool withSession,
                                                    const std::string& serviceId, const std::string& responseClass) {
  // Works on a copy so that the caller's dictionary is not changed; anything that is not a
  // dictionary counts as no parameters.
  fnd::Value data = params.isDictionary() ? params.copy() : fnd::Value::dictionary();
  // A common entry replaces a parameter of its key, also when its own value is not known.
  for (const char* key : {"USER_ID", "COMPANY_ID", "USER_ID_CLS"}) data.remove(fnd::Value(key));
  // With a session wanted, a SESSION passed in params is dropped even if no login session is
  // known, and the key is then missing from the request. Without one, the caller's own SESSION
  // entry stays.
  if (withSession) data.remove(fnd::Value("SESSION"));
  jh::put(data, "USER_ID", jh::account());
  jh::put(data, "COMPANY_ID", jh::company());
  jh::put(data, "USER_ID_CLS", std::string("2"));
  if (withSession) jh::put(data, "SESSION", jh::session());
  // The header must be made after the last put, since its signature covers the data as it stands
  // here; an entry added later would be sent unsigned.
  const fnd::Value element =
      fnd::Value::dictionary({{"REQ_MSG_HDR", makeRequestHeader(serviceId, data)}, {"REQ_COMM_DATA", data}});
  return makeNormalRequestWithParam(fnd::Value::dictionary({{"REQUESTS", fnd::Value::array({element})}}),
                                    responseClass);
}

// The result has 14 digits. The POSIX locale keeps them plain ASCII digits on a 24-hour clock,
// whatever the device's language and region settings are.
std::string YRKJZYHTTPDataInterface::timeStamp(fnd::Date date, const fnd::TimeZone& zone) {
  return fnd::DateFormatter::format(date, "yyyyMMddHHmmss", fnd::Locale::posix(), zone);
}

// The signature covers requestData alone; the service id and the time stamp stand beside it and
// are not part of the signed text.
fnd::Value YRKJZYHTTPDataInterface::makeRequestHeader(const std::string& serviceId, const fnd::Value& requestData) {
  return fnd::Value::dictionary({{"SERVICE_ID", serviceId},
                                 {"TIME_STAMP", timeStamp(fnd::Date::now(), fnd::TimeZone::local())},
                                 {"SIGN", makeJZYSign(requestData.copy())}});
}

// Example: CURRENCY "0", USER_ID "7" and an empty KEY_STR with the key "K" give
// "CURRENCY=0&USER_ID=7&key=K". Empty values and values that are not strings are skipped, so a
// number placed in the data would be sent but not signed. With no pairs left the text is "&key=K",
// including the leading "&".
std::string YRKJZYHTTPDataInterface::signedText(const fnd::Value& requestData, const std::string& key) {
  std::vector<std::pair<std::string, std::string>> pairs;
  for (const auto& [k, v] : requestData.entries())
    if (k.isString() && v.isString() && !v.str().empty()) pairs.emplace_back(k.str(), v.str());
  // Sorting by key makes the text independent of the dictionary's own order. The comparison is
  // bytewise and a prefix comes first, so USER_ID stands before USER_ID_CLS.
  std::sort(pairs.begin(), pairs.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  std::string text;
  for (const auto& [k, v] : pairs) {
    if (!text.empty()) text += '&';
    text += k + "=" + v;
  }
  return text + "&key=" + key;
}

std::string YRKJZYHTTPDataInterface::signatureOf(const fnd::Value& requestData, const std::string& key) {
  std::string hex = MD5Encoding::md5EncodingToString(signedText(requestData, key));
  // The letters of the hex digest go out in upper case, unlike the key, which must be lower case.
  // The cast to unsigned char is needed because toupper is undefined for negative char values.
  for (char& c : hex) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return hex;
}

// Signs with the configured key. If that key is unusable a signature is still computed, but
// gatewayUrl is then empty as well.
std::string YRKJZYHTTPDataInterface::makeJZYSign(const fnd::Value& requestData) {
  return signatureOf(requestData, signKey());
}

std::string YRKJZYHTTPDataInterface::makeJZYSerialNo() {
  char count[8];
  // The remainder keeps the count at four digits: 7 gives "0007" and 12345 gives "2345". With the
  // terminating zero that takes five of the eight bytes. The count separates numbers made within
  // the same second.
  std::snprintf(count, sizeof count, "%04u", jh::serialCount.fetch_add(1) % 10000u);
  return YRKAppContext::sharedInstance().deviceToken() + timeStamp(fnd::Date::now(), fnd::TimeZone::local()) + count;
}

// ---- services: their own sets ----

fnd::Value YRKJZYHTTPDataInterface::makeRequestSignProtocolWithAccount(const Arg& account, const Arg& companyID,
                                                                       const Arg& password, const Arg& loginCode,
                                                                       const Arg& loginType) {
  // Account and company come from the caller, not from the login state, and no SESSION is added.
  // The envelope has the same shape as the one ownSet builds.
  fnd::Value data = fnd::Value::dictionary();
  jh::put(data, "COMPANY_ID", companyID);
  jh::put(data, "LOGIN_TYPE", loginType);
  jh::put(data, "LOGIN_CODE", loginCode);
  jh::put(data, "USER_ID", account);
  jh::put(data, "USER_ID_CLS", std::string("2"));
  jh::put(data, "TRD_PWD", password);
  return makeNormalRequestWithParam(
      fnd::Value::dictionary({{"REQUESTS", fnd::Value::array({fnd::Value::dictionary(
                                               {{"REQ_MSG_HDR", makeRequestHeader("600001", data)},
                                                {"REQ_COMM_DATA", data}})})}}),
      "YRKJZYSignProtocolDataParse");
}

namespace jzy_http_data_interface {

// Unlike makeRequestData, this adds and replaces nothing: the data is signed and sent as given, so
// the caller has to supply USER_ID, COMPANY_ID and, where needed, SESSION.
fnd::Value ownSet(const std::string& serviceId, const fnd::Value& data, const std::string& responseClass) {
  const fnd::Value element = fnd::Value::dictionary(
      {{"REQ_MSG_HDR", YRKJZYHTTPDataInterface::makeRequestHeader(serviceId, data)}, {"REQ_COMM_DATA", data}});
  return YRKJZYHTTPDataInterface::makeNormalRequestWithParam(
      fnd::Value::dictionary({{"REQUESTS", fnd::Value::array({element})}}), responseClass);
}

// Absent arguments disappear here, which is why the service methods can pass their optional
// arguments on without checking them.
fnd::Value params(std::initializer_list<std::pair<const char*, Arg>> entries) {
  fnd::Value dict = fnd::Value::dictionary();
  for (const auto& [key, value] : entries) put(dict, key, value);
  return dict;
}

}  // namespace jzy_http_data_interface

// The account and company are the caller's, but the session is the one current at the time of the
// call; without a login session the SESSION key is missing.
fnd::Value YRKJZYHTTPDataInterface::makeRequestBreakOffProtocolWithAccount(const Arg& account, const Arg& companyID) {
  return jh::ownSet("600002",
                    jh::params({{"COMPANY_ID", companyID},
                                {"USER_ID", account},
                                {"USER_ID_CLS", std::string("2")},
                                {"SESSION", jh::session()}}),
                    "YRKJZYBreakOffProtocolDataParse");
}

fnd::Value YRKJZYHTTPDataInterface::makeRequestProtocolInfoWithAccount(const Arg& account, const Arg& companyID) {
  return jh::ownSet(
      "600003", jh::params({{"USER_ID", account}, {"USER_ID_CLS", std::string("2")}, {"COMPANY_ID", companyID}}),
      "YRKJZYProtocolInfoDataParse");
}

// Carries no SESSION and takes the company id from the caller, so it can be built before anybody
// is logged in.
fnd::Value YRKJZYHTTPDataInterface::makeRequestUserLoginWithAccount(const Arg& account, const Arg& password,
                                                                    const Arg& companyID) {
  return jh::ownSet("600010",
                    jh::params({{"COMPANY_ID", companyID},
                                {"LOGIN_TYPE", std::string("2")},
                                {"USER_ID", account},
                                {"USER_ID_CLS", std::string("2")},
                                {"USER_PWD", password}}),
                    "YRKJZYLoginDataParse");
}

// Here the company id comes from the stored data, while the other ownSet services take it from an
// argument. Using ownSet keeps user and session out of this query.
fnd::Value YRKJZYHTTPDataInterface::makeRequestQueryCompanyWithMarketType(const Arg& marketType, const Arg& tradeCode,
                                                                          const Arg& companyType) {
  return jh::ownSet(
      "600300",
      jh::params({{"SECU_CODE", tradeCode}, {"MARKET", marketType}, {"COMPANY_ID", jh::company()}, {"SECU_CLS", companyType}}),
      "");
}

// ---- services: the account services ----

namespace jzy_http_data_interface {

constexpr char kNormal[] = "YRKJZYNormalInfoDataParse";

// The session is always requested. Entries must not use USER_ID, COMPANY_ID, USER_ID_CLS or
// SESSION, because makeRequestData would drop or replace them.
fnd::Value accountService(const char* serviceId, std::initializer_list<std::pair<const char*, Arg>> entries,
                   const std::string& responseClass = kNormal) {
  return YRKJZYHTTPDataInterface::makeRequestData(params(entries), true, serviceId, responseClass);
}

// The asked currency, "0" (renminbi) when none is given.
Arg currencyOrDefault(const Arg& currency) {
  // An empty currency counts as not given, so the bank transfers that use this always carry a
  // signed CURRENCY entry.
  if (!currency || currency->empty()) return std::string("0");
  return currency;
}

}  // namespace jzy_http_data_interface

// No default currency is filled in here: an absent cionType leaves CURRENCY out of the request.
fnd::Value YRKJZYHTTPDataInterface::makeRequestCapitalWithCionType(const Arg& cionType) {
  return jh::accountService("600120", {{"CURRENCY", cionType}}, "YRKJZYCapitalQueryDataParse");
}

fnd::Value YRKJZYHTTPDataInterface::makeRequestMaxTradeNumWithMarketType(const Arg& marketType, const Arg& buySellFlag,
                                                                         const Arg& tradeCode, const Arg& tradePrice) {
  return jh::accountService(
      "600130", {{"SECU_CODE", tradeCode}, {"MARKET", marketType}, {"TRD_ID", buySellFlag}, {"ORDER_PRICE", tradePrice}});
}

fnd::Value YRKJZYHTTPDataInterface::makeRequestStockBuyOrSell(const Arg& buySellFlag, const Arg& marketType,
                                                              const Arg& stockCode, const Arg& tradePrice,
                                                              const Arg& tradeAmount) {
  // The serial number is drawn anew on each call, so building the same order twice gives two
  // requests with different EXT_SERIAL_NO values.
  return jh::accountService("600140", {{"TRD_ID", buySellFlag},
                                {"SECU_CODE", stockCode},
                                {"MARKET", marketType},
                                {"ORDER_PRICE", tradePrice},
                                {"ORDER_QTY", tradeAmount},
                                {"EXT_SERIAL_NO", makeJZYSerialNo()}});
}

fnd::Value YRKJZYHTTPDataInterface::makeRequestWithdrawalWithMarketType(const Arg& marketType, const Arg& buySellFlag,
                                                                        const Arg& orderId) {
  return jh::accountService("600150", {{"MARKET", marketType}, {"TRD_ID", buySellFlag}, {"ORDER_ID", orderId}});
}

fnd::Value YRKJZYHTTPDataInterface::makeRequestTodayEntrustList() { return jh::accountService("600160", {}); }

fnd::Value YRKJZYHTTPDataInterface::makeRequestHistoryEntrustListWithBeginDate(const Arg& beginDate,
                                                                               const Arg& endDate,
                                                                               const Arg& positionstr,
                                                                               const Arg& requestnum) {
  // positionstr travels as KEY_STR and requestnum as REC_COUNT; either is left out when absent.
  // The dates are passed on as given, so the caller must already have them in the form the gateway
  // expects.
  return jh::accountService("600170", {{"BEGIN_DATE", beginDate},
                                {"END_DATE", endDate},
                                {"KEY_STR", positionstr},
                                {"REC_COUNT", requestnum}});
}

fnd::Value YRKJZYHTTPDataInterface::makeJZYRequestTodayDealList() {
  // KEY_STR is present but empty: it is sent, yet takes no part in the signature. Passing an
  // absent value instead would remove the key from the request.
  return jh::accountService("600180", {{"KEY_STR", std::string()}});
}

fnd::Value YRKJZYHTTPDataInterface::makeRequestHistoryDealListWithBeginDate(const Arg& beginDate, const Arg& endDate,
                                                                            const Arg& positionstr,
                                                                            const Arg& requestnum) {
  return jh::accountService("600190", {{"BEGIN_DATE", beginDate},
                                {"END_DATE", endDate},
                                {"KEY_STR", positionstr},
                                {"REC_COUNT", requestnum}});
}

fnd::Value YRKJZYHTTPDataInterface::makeRequestStockPosition() { return jh::accountService("600200", {}); }

fnd::Value YRKJZYHTTPDataInterface::makeRequestBankInWithCurrency(const Arg& currency, const Arg& amount,
                                                                  const Arg& bankID, const Arg& bankPassword,
                                                                  const Arg& serialNum) {
  // The serial number is the caller's, unlike that of a stock order, so the caller controls
  // whether a rebuilt transfer keeps its number.
  return jh::accountService("600210",
                     {{"CURRENCY", jh::currencyOrDefault(currency)},
                      {"EXT_INST", bankID},
                      {"EXT_ACC_PWD", bankPassword},
                      {"EXT_SERIAL_NO", serialNum},
                      {"CPTL_AMT", amount}},
                     "YRKJZYBankDataParse");
}

fnd::Value YRKJZYHTTPDataInterface::makeRequestBankOutWithCurrency(const Arg& currency, const Arg& amount,
                                                                   const Arg& bankID, const Arg& serialNum,
                                                                   const Arg& fundPwd) {
  // The password here is the fund account's and goes under ACC_PWD, whereas the transfer in sends
  // the bank's password under EXT_ACC_PWD; the two keys must not be swapped.
  return jh::accountService("600220",
                     {{"CURRENCY", jh::currencyOrDefault(currency)},
                      {"EXT_INST", bankID},
                      {"EXT_SERIAL_NO", serialNum},
                      {"ACC_PWD", fundPwd},
                      {"CPTL_AMT", amount}},
                     "YRKJZYBankDataParse");
}

fnd::Value YRKJZYHTTPDataInterface::makeRequestBankSearchWithCionType(const Arg& cionType, const Arg& bankID,
                                                                      const Arg& serialNum) {
  // The currency is passed through without the default that the two transfers apply, so an absent
  // cionType means no CURRENCY entry.
  return jh::accountService("600230", {{"CURRENCY", cionType}, {"EXT_INST", bankID}, {"EXT_SERIAL_NO", serialNum}});
}

fnd::Value YRKJZYHTTPDataInterface::makeRequestBankBalancesWithBankID(const Arg& bankID, const Arg& cionType) {
  return jh::accountService("600310", {{"CURRENCY", cionType}, {"EXT_INST", bankID}}, "YRKJZYBankBalancesDataParse");
}

fnd::Value YRKJZYHTTPDataInterface::makeRequestHistoryMatchListWithBeginDate(const Arg& beginDate,
                                                                             const Arg& endDate) {
  // Sends only the date range: unlike the entrust and deal histories, this query has no KEY_STR or
  // REC_COUNT with which to ask for part of the list.
  return jh::accountService("600330", {{"BEGIN_DATE", beginDate}, {"END_DATE", endDate}});
}

fnd::Value YRKJZYHTTPDataInterface::makeRequestHistoryLuckyListWithBeginDate(const Arg& beginDate,
                                                                             const Arg& endDate) {
  return jh::accountService("600340", {{"BEGIN_DATE", beginDate}, {"END_DATE", endDate}});
}

fnd::Value YRKJZYHTTPDataInterface::makeJZYRequestBankInfo() {
  // Has no entries of its own; the request holds just what makeRequestData adds.
  return jh::accountService("600360", {}, "YRKJZYBankInfoDataParse");
}

fnd::Value YRKJZYHTTPDataInterface::makeRequestFundWithCionType(const Arg& cionType) {
  // Sends the same single entry as the capital query, but under another service id and with a
  // different parser, so the two replies are not interchangeable.
  return jh::accountService("600402", {{"CURRENCY", cionType}}, "YRKJZYFundDataParse");
}

}  // namespace yrk
