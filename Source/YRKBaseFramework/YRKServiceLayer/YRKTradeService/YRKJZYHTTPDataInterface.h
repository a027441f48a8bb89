#pragma once
// YRKJZYHTTPDataInterface: the requests of the broker HTTP gateway (the trade channel of
// DLDataManagement's YunLoginType 2), one signed JSON call a request, sent by
// YRKTradeHttpRequest and read by the parsers of YRKJZYHTTPDataParse.h.
//
// Request dictionary (what the sender reads):
//   "functionid"    a new UUID text         "requesturl"   gatewayUrl()
//   "requestmethod" 1 (POST)                "contenttype"  1 (the body is the JSON of "params")
//   "params"        the envelope            "responseclass" the parser (none for 600300)
// Envelope (every leaf a text):
//   {"REQUESTS": [{"REQ_MSG_HDR": {"SERVICE_ID", "TIME_STAMP", "SIGN"}, "REQ_COMM_DATA": {...}}]}
// "REQ_COMM_DATA" holds the service's parameters and, for the account services (all but 600001,
// 600002, 600003, 600010 and 600300, which carry their own sets), the common entries "USER_ID"
// (the logged-in trade account), "COMPANY_ID" (DLDataManagement's jzyCompanyId), "USER_ID_CLS"
// "2" and "SESSION" (the trade data manager's jzyLoginSession); a common entry replaces a
// parameter of the same key. An argument given as absent (std::nullopt), and a common entry
// whose value is not known, is left out of the dictionary.
//
// Signature ("SIGN", signatureOf): the keys of "REQ_COMM_DATA" in ascending byte order ("USER_ID"
// before "USER_ID_CLS"); each value that is a non-empty text adds "key=value", the pairs joined
// by "&" (other values still go into the body); then "&key=" and the signing constant; the MD5
// of the UTF-8 text in upper-case hexadecimal. Changing "REQ_COMM_DATA" after the build breaks
// the signature.
//
// Settings (user defaults first, then Config/ServerConfig.plist):
//   "JZYGatewayServer"     the gateway's base address, "https://host:9888"
//   "JZYSignKey"           the signing constant, 32 lower-case hexadecimal digits; it must equal
//                          the gateway's
//   "JZYGatewayPlainLoopback"  true lets a plain "http://" address on a loopback host
//                          (127.0.0.1, ::1, localhost) through: the loopback test gateway
// Without a usable address or constant the gateway is off: gatewayUrl() is "" and every request
// carries that empty address, so the sender fails it at once and nothing leaves the program.
//
// Mends and safety (against the gateway's documented behaviour):
// - "TIME_STAMP" is written with the 24-hour clock, "yyyyMMddHHmmss" (14:05:09 gives 140509).
// - The order's serial number is the push token, the 24-hour time and a four-digit count of this
//   run, so two orders never share one (the same second, or twelve hours apart).
// - Bank transfers send the currency asked for ("0" when none is given).
// - The company query sends its security class argument as "SECU_CLS".
// - The address must be HTTPS; the signing constant is a setting, never built in.
// - Nothing here logs a request (they carry passwords and the session).
//
// Class operations only; no state apart from the serial count. Callable from any thread.

#include <optional>
#include <string>

#include "Foundation/Date.h"
#include "Foundation/Value.h"

namespace fnd {
class TimeZone;
}

namespace yrk {

class YRKJZYHTTPDataInterface {
 public:
  using Arg = std::optional<std::string>;

  static constexpr char kPath[] = "/kesb_req";
  static constexpr char kServerSetting[] = "JZYGatewayServer";
  static constexpr char kSignKeySetting[] = "JZYSignKey";
  static constexpr char kPlainLoopbackSetting[] = "JZYGatewayPlainLoopback";

  YRKJZYHTTPDataInterface() = delete;

  // ---- the gateway ----
  // "<JZYGatewayServer>/kesb_req", or "" while the gateway is off: no usable address or no
  // signing constant (see the file comment).
  static std::string gatewayUrl();
  // The configured signing constant, or "" when it is not 32 lower-case hexadecimal digits.
  static std::string signKey();
  static bool isAvailable() { return !gatewayUrl().empty(); }

  // ---- envelope ----
  // Abstract: throws std::logic_error "在YRKJZYHTTPDataInterface的子类中必须override:
  // makeJZYDataRequestWithParams:requestMethod:方法". No builder calls it.
  static fnd::Value makeJZYDataRequestWithParams(const fnd::Value& params, int method);
  // Puts an empty "headerfeild" into a request dictionary that has none; answers the request.
  static fnd::Value makeAutherionHeaderWithRequest(fnd::Value request);
  static fnd::Value makeNormalRequestWithParam(const fnd::Value& envelope, const std::string& responseClass);
  static fnd::Value makeRequestData(const fnd::Value& params, bool session, const std::string& serviceId,
                                    const std::string& responseClass);
  static fnd::Value makeRequestHeader(const std::string& serviceId, const fnd::Value& requestData);
  // "SIGN" of a "REQ_COMM_DATA" dictionary with the configured constant.
  static std::string makeJZYSign(const fnd::Value& requestData);
  static std::string makeJZYSerialNo();

  // The signed text and the signature of `requestData` under `key`.
  static std::string signedText(const fnd::Value& requestData, const std::string& key);
  static std::string signatureOf(const fnd::Value& requestData, const std::string& key);
  // "yyyyMMddHHmmss" of `date` in `zone` (the builders: now, local time).
  static std::string timeStamp(fnd::Date date, const fnd::TimeZone& zone);

  // ---- services ----
  static fnd::Value makeRequestSignProtocolWithAccount(const Arg& account, const Arg& companyID, const Arg& password,
                                                       const Arg& loginCode, const Arg& loginType);  // 600001
  static fnd::Value makeRequestBreakOffProtocolWithAccount(const Arg& account, const Arg& companyID);  // 600002
  static fnd::Value makeRequestProtocolInfoWithAccount(const Arg& account, const Arg& companyID);  // 600003
  static fnd::Value makeRequestUserLoginWithAccount(const Arg& account, const Arg& password,
                                                    const Arg& companyID);  // 600010
  static fnd::Value makeRequestCapitalWithCionType(const Arg& cionType);  // 600120
  static fnd::Value makeRequestMaxTradeNumWithMarketType(const Arg& marketType, const Arg& buySellFlag,
                                                         const Arg& tradeCode, const Arg& tradePrice);  // 600130
  static fnd::Value makeRequestStockBuyOrSell(const Arg& buySellFlag, const Arg& marketType, const Arg& stockCode,
                                              const Arg& tradePrice, const Arg& tradeAmount);  // 600140
  static fnd::Value makeRequestWithdrawalWithMarketType(const Arg& marketType, const Arg& buySellFlag,
                                                        const Arg& orderId);  // 600150
  static fnd::Value makeRequestTodayEntrustList();  // 600160
  static fnd::Value makeRequestHistoryEntrustListWithBeginDate(const Arg& beginDate, const Arg& endDate,
                                                               const Arg& positionstr,
                                                               const Arg& requestnum);  // 600170
  static fnd::Value makeJZYRequestTodayDealList();  // 600180
  static fnd::Value makeRequestHistoryDealListWithBeginDate(const Arg& beginDate, const Arg& endDate,
                                                            const Arg& positionstr, const Arg& requestnum);  // 600190
  static fnd::Value makeRequestStockPosition();  // 600200
  static fnd::Value makeRequestBankInWithCurrency(const Arg& currency, const Arg& amount, const Arg& bankID,
                                                  const Arg& bankPassword, const Arg& serialNum);  // 600210
  static fnd::Value makeRequestBankOutWithCurrency(const Arg& currency, const Arg& amount, const Arg& bankID,
                                                   const Arg& serialNum, const Arg& fundPwd);  // 600220
  static fnd::Value makeRequestBankSearchWithCionType(const Arg& cionType, const Arg& bankID,
                                                      const Arg& serialNum);  // 600230
  static fnd::Value makeRequestQueryCompanyWithMarketType(const Arg& marketType, const Arg& tradeCode,
                                                          const Arg& companyType);  // 600300
  static fnd::Value makeRequestBankBalancesWithBankID(const Arg& bankID, const Arg& cionType);  // 600310
  static fnd::Value makeRequestHistoryMatchListWithBeginDate(const Arg& beginDate, const Arg& endDate);  // 600330
  static fnd::Value makeRequestHistoryLuckyListWithBeginDate(const Arg& beginDate, const Arg& endDate);  // 600340
  static fnd::Value makeJZYRequestBankInfo();  // 600360
  static fnd::Value makeRequestFundWithCionType(const Arg& cionType);  // 600402
};

}  // namespace yrk
