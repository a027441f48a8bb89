#pragma once
// YRKTradeDataInterface: the builders of the trade requests of the socket trade protocol. A
// builder puts its arguments under their tags, in the order of the function's table, and hands
// function, parameters and reply class to the packet layer (YRKTradeBaseInterface); it neither
// sends nor parses. C requests (type 12) reset the time-out protection count and carry the common
// block of a logged-in session; the five phone-registration requests go raw (type 15).
//
// Common block (after a login reply set the session id; nothing before), fields in order:
//   ordinary, margin and option accounts: 21010 session id, 1205 client type, 1207 check number,
//   1203 terminal id, 1005 branch, 1016 account, 1030 password, 1750 function version,
//   6129=10000, 6130 and 6131 the device UUID, 1202 "ios <version>", 1552 = 1 (margin) or 0;
//   Hong Kong broker accounts (login type 3): 21010, 1205, 1203, 1016, 1030, 6129=10000, 6130,
//   6131, 1202.
// The block ends with its own 0x01.
//
// The logins (11100 manual and automatic, 15000) replace the connection's login information by
// a fresh one without session id and empty the shareholder list as they are built, so the login
// itself carries no block. The login asks for table headers (1325 = "<count>,<entries>") from
// "Config/TradeTableHeader.json" by login type: 0 "CommonTradeHeader", 1 "MarginTradeHeader"
// (and 1552=1), 2 "OptionTradeHeader" (and 2315=1); a missing file or key sends "0"; another
// login type sends no 1325.

#include <optional>
#include <string>

#include "Foundation/Value.h"
#include "WTUIUtil.h"
#include "YRKTradeBaseInterface.h"

namespace yrk {

class YRKTradeDataInterface : public YRKTradeBaseInterface {
 public:
  // The common block of the current login, or none without a session id.
  static std::optional<std::string> getCommonParamInfo();
  // A C request with this interface's common block.
  static fnd::Value makeCProtocolSendData(int function, const fnd::Value& param, const std::string& rspClass);
  // "ios <CFBundleShortVersionString>".
  static std::string clientVersion();

  // "8=CTRL1.0", "21004=10": type 12, no reply expected, no function or reply class, no reset
  // of the time-out protection count.
  static fnd::Value makeRequestHeartBeat();

  // ---- phone registration (raw) ----
  static fnd::Value makeRequestRegistCellPhone(const std::string& cellPhone);  // 13028
  static fnd::Value makeRequestVerifyCode(const std::string& cellPhone);       // 13054
  static fnd::Value makeRequestPhoneNumberAndContent();                        // 13056
  static fnd::Value makeRequestPhoneNumberAndContentTPY();                     // 13088
  static fnd::Value makeRequestRandomPhoneAndVerifyCode();                     // 13064

  // ---- session ----
  static fnd::Value makeRequestPresetAccount(const std::string& cellPhone, const std::string& verifyCode);  // 13008
  static fnd::Value makeRequestSupportLoginType();                                                      // 12010
  static fnd::Value makeRequestRegionList(int position, int reqNum, const std::string& cellPhone);      // 12058
  static fnd::Value makeRequestDepartmentList(int position, int reqNum, const std::string& cellPhone,
                                              const std::string& regionCode);  // 12056

  struct LoginArguments {
    std::string terminalId;  // the phone verified for the broker (1203), or ""
    std::string hardwareInfo;
    std::string departmentCode;
    std::string account;
    std::string password;
    std::string accountType;
    std::string shareholderCode;
    std::string extendPassword;         // manual login only
    std::string extendPasswordFlag;     // manual login only
    std::string withoutextendPassword;  // automatic login only
    std::string isQueryShareholderCode;
    std::string funVersion;
    int loginType = 0;
    std::string yrkAccountInfo;  // manual login only: "1" during the affiliated broker's login step
    std::string requestDic;      // the broker dictionary checksum held for this broker, or ""
  };
  static fnd::Value makeRequestUserLogin(const LoginArguments& a);      // 11100
  static fnd::Value makeRequestUserAutoLogin(const LoginArguments& a);  // 11100
  static fnd::Value makeRequestHKTradeUserLogin(const std::string& terminalId, const std::string& account,
                                                const std::string& password, const std::string& hardwareInfo,
                                                int loginType);  // 15000
  static fnd::Value makeRequestChangePassword(const std::string& newPassword);  // 11106

  // ---- the cash (stock) account: quotes, capital, orders, cancellation and lists ----
  // Arguments go out as given (int arguments as decimal text); see each function's tags below.
  static fnd::Value makeRequestStockPrice(const std::string& stockCode);  // 11102: 1003 "0", 1036
  static fnd::Value makeRequestCommonCapital(const std::string& currency);  // 11104: 1028, 1234 "1"
  static fnd::Value makeRequestCommonCapitalFund(const std::string& currency, const std::string& fund);  // + 6098
  // 11110: 1021, 1019, 1003, 1036, 1041, 1078, 1247, 1026.
  static fnd::Value makeRequestAvailableAmount(const std::string& accountType, const std::string& shareholderAccount,
                                               const std::string& exchangeCode, const std::string& stockCode,
                                               const std::string& price, const std::string& availableMoney,
                                               const std::string& marginType, const std::string& buysellFlag);
  // 11116: 1026 (direction), 1021, 1019, 1003, 1036, 1041, 1029, 1040, 1396, 1515.
  static fnd::Value makeRequestStockBuyOrSell(int direction, const std::string& accountType,
                                              const std::string& shareholderCode, const std::string& exchangeCode,
                                              const std::string& stockCode, const std::string& price,
                                              const std::string& tradeUnit, const std::string& tradeAmount,
                                              const std::string& isSuitableMatch, const std::string& isForceOperate);
  // 11114: 1212 "1", 1036, 1037, 1026, 1042, 1019, 1003, 1800.
  static fnd::Value makeRequestStockWithdrawal(const std::string& stockCode, const std::string& stockName,
                                               const std::string& buySellFlag, const std::string& entrustNumber,
                                               const std::string& shareholderAccount, const std::string& exchangeCode,
                                               const std::string& callbackParam);
  static fnd::Value makeRequestStockWithdrawalList(int position, int reqNum);    // 11132: 1206, 1277, 1026 "2"
  static fnd::Value makeRequestStockTodayEntrustList(int position, int reqNum);  // 11134: 1206, 1277, 1026 "2"
  static fnd::Value makeRequestStockHistoryEntrustList(int position, int reqNum, const std::string& beginDate,
                                                       const std::string& endDate);  // 11136: 1206, 1277, 1022, 1023
  static fnd::Value makeRequestStockTodayDealList(int position, int reqNum);  // 11140: 1206, 1277, 1217 "1", 1026 "2"
  static fnd::Value makeRequestStockHistoryDealList(int position, int reqNum, const std::string& beginDate,
                                                    const std::string& endDate);  // 11142
  static fnd::Value makeRequestHoldPositionList(const std::string& shareholderAccount, const std::string& stockCode,
                                                int reqPos, int reqNum);  // 11146: 1019, 1036, 1206, 1277
  static fnd::Value makeRequestNewStockNumber(int position, int reqNum, const std::string& beginDate,
                                              const std::string& endDate);  // 11148
  static fnd::Value makeRequestDeliveryOrderQuery(const std::string& currency, const std::string& beginDate,
                                                  const std::string& endDate, int reqPos, int reqNum);  // 11152
  static fnd::Value makeRequestCashAccount();  // 12092
  static fnd::Value makeRequestCashSweep(const std::string& fundPassword, const std::string& transferToAccount,
                                         const std::string& currencyType);  // 12100: 1031, 1406, 1028

  // ---- new-share subscription, placing limits and queries ----
  static fnd::Value makeRequestAskNewStock(const std::string& accountType, const std::string& shareholderAccount,
                                           const std::string& stockCode, const std::string& price,
                                           const std::string& tradeAmount);  // 12508
  static fnd::Value makeRequestPlacing(const std::string& accountType, const std::string& shareholderAccount);  // 12556
  static fnd::Value makeRequestPurchaseQuery(const std::string& beginDate, const std::string& endDate, int reqPos,
                                             int reqNum);  // 12024
  static fnd::Value makeRequestIPOInfoQuery(const std::string& stockCode, const std::string& position,
                                            const std::string& requestType, const std::string& beginDate,
                                            const std::string& endDate, int reqPos, int reqNum);  // 12924
  static fnd::Value makeRequestIPOQuery(const std::string& queryKey, const std::string& position,
                                        const std::string& requestType, int reqPos, int reqNum);  // 12926

  // ---- bank-securities transfers ----
  static fnd::Value makeRequestBankTransfer(int direction, const std::string& bankCode, const std::string& fundPassword,
                                            const std::string& bankPassword, const std::string& transferAmount,
                                            int currencyType);  // 11122
  static fnd::Value makeRequestBankTransferQuery(const std::string& bankCode, int reqPos, int reqNum,
                                                 const std::string& beginDate, const std::string& endDate,
                                                 int currencyType);  // 11124
  static fnd::Value makeRequestBankBalance(const std::string& bankCode, const std::string& fundPassword,
                                           const std::string& bankPassword, int currencyType);  // 11126
  static fnd::Value makeRequestBankInfo();  // 11130

  // ---- shareholder voting (the vote shares the motion list's function number) ----
  static fnd::Value makeRequestStockConferenceList(int position, int reqNum, const std::string& conferenceID,
                                                   const std::string& conferenceType,
                                                   const std::string& conferenceSearchType,
                                                   const std::string& requestType);  // 12880
  static fnd::Value makeRequestStockMotionList(int position, int reqNum, const std::string& conferenceID,
                                               const std::string& motionID, const std::string& motionType,
                                               const std::string& stockCode, const std::string& conferenceType,
                                               const std::string& requestType);  // 12882
  static fnd::Value makeRequestMotionVote(const std::string& accountType, const std::string& shareholderCode,
                                          const std::string& conferenceID, const std::string& motionID,
                                          const std::string& motionType, const std::string& voteType,
                                          const std::string& voteAmount, const std::string& stockCode,
                                          const std::string& requestType);  // 12882

  // The 1325 text for a login type from the table-header file (none for types other than 0-2).
  static std::optional<std::string> tableHeaderRequest(int loginType);
};

}  // namespace yrk
