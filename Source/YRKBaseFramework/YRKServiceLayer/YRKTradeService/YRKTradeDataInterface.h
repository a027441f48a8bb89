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

  // ---- funds: open-end funds and fund accounts ----
  // 11900: 1088 (business kind), 1090, 1093, 1092, 1097, 1396, 1515, 1583, 1255.
  static fnd::Value makeRequestFundTrade(const std::string& businessKind, const std::string& fundCode,
                                         const std::string& tradeMoney, const std::string& fundAmount,
                                         const std::string& hopeDate, const std::string& riskType,
                                         const std::string& enforce, const std::string& redemption,
                                         const std::string& chargeType);
  // 11902: 1090, 1092, 1042, 1038, 1800.
  static fnd::Value makeRequestFundWithdrawal(const std::string& fundCode, const std::string& fundAmount,
                                              const std::string& tradeID, const std::string& tradeDate,
                                              const std::string& callbackParam);
  // 11904: 1090, 1095 (fund to convert into), 1093, 1092, 1396, 1515.
  static fnd::Value makeRequestFundChange(const std::string& fundCode, const std::string& fundCodeIn,
                                          const std::string& fundmoney, const std::string& fundAmount,
                                          const std::string& riskType, const std::string& enforce);
  static fnd::Value makeRequestFundDividend(const std::string& fundCode, const std::string& dividendType);  // 11914
  static fnd::Value makeRequestFundDetailList(int position, int reqNum, const std::string& fundCode);  // 11906
  static fnd::Value makeRequestFundWithdrawalList(int position, int reqNum, const std::string& beginDate,
                                                  const std::string& endDate,
                                                  const std::string& canWithdrawal);  // 11908: + 1214
  static fnd::Value makeRequestFundHistoryEntrustList(int position, int reqNum, const std::string& beginDate,
                                                      const std::string& endDate);  // 11912
  static fnd::Value makeRequestFundCodeList(int position, int reqNum, const std::string& fundCode,
                                            const std::string& available,
                                            const std::string& availableType);  // 11916: 1090, 1321, 1395
  static fnd::Value makeRequestFundCompanyList(int position, int reqNum, const std::string& fundState,
                                               const std::string& fundCode);  // 11924: 1011, 1115
  static fnd::Value makeRequestFundAccountList(int position, int reqNum, const std::string& fundCode,
                                               const std::string& requestType);  // 11926: 1115, 2315
  struct FundOpenArguments {
    std::string fundCompanyCode;  // 1115
    std::string fundPassword;     // 1031
    std::string contactAddress;   // 1182
    std::string postalCode;       // 1185
    std::string phoneNumber;      // 1290
    std::string mobileNumber;     // 2002
    std::string emailAddress;     // 1025
    std::string openType;         // 1293
    std::string fundAccount;      // 1114
    std::string clientName;       // 1018
    std::string sex;              // 1184
    std::string personalID;       // 1183
    std::string requestType;      // 2315
  };
  static fnd::Value makeRequestFundOpen(const FundOpenArguments& a);  // 11918
  static fnd::Value makeRequestClientInfo();  // 12052: an empty parameter dictionary

  // ---- listed funds and the cash box (the last four: the cash box pages' fund trade) ----
  // 12018 (listed-fund pages): 1026, 1021, 1019, 1003, 1036, 1041, 1040.
  static fnd::Value makeRequestFundEntrust(const std::string& direction, const std::string& accountType,
                                           const std::string& shareholderCode, const std::string& exchangeCode,
                                           const std::string& stockCode, const std::string& tradePrice,
                                           const std::string& tradeAmount);
  // 12018 (cash box): the same tags.
  static fnd::Value makeRequestFundBuyOrSell(const std::string& direction, const std::string& accountType,
                                             const std::string& shareholderAccount, const std::string& exchangeCode,
                                             const std::string& fundCode, const std::string& entrustPrice,
                                             const std::string& entrustAmount);
  // 12342: 1026, 1021, 1019, 1036, 1040, 1945 (amount type).
  static fnd::Value makeRequestTFFundBuyOrSell(const std::string& direction, const std::string& accountType,
                                               const std::string& shareholderAccount, const std::string& fundCode,
                                               const std::string& entrustAmount, const std::string& amountType);
  // 12424: 1906 (ETF operation), 1036, 1026, 1021, 1019, 1040.
  static fnd::Value makeRequestETFBuyOrSell(const std::string& etfOperation, const std::string& fundCode,
                                            const std::string& buySellFlag, const std::string& accountType,
                                            const std::string& shareholderAccount, const std::string& entrustAmount);
  // 12446: 1026, 1021, 1019, 1036, 1040 (no price, no exchange).
  static fnd::Value makeRequestMoneyETFBuyOrSell(const std::string& direction, const std::string& accountType,
                                                 const std::string& shareholderAccount, const std::string& fundCode,
                                                 const std::string& entrustAmount);

  // ---- the affiliated broker's cash product ----
  // The builders with arguments send an absent argument as an empty value.
  using OptionalText = std::optional<std::string>;
  static fnd::Value makeRequestXJYWQuery();      // 12298: no parameters
  static fnd::Value makeRequestXJBQuery12300();  // 12300: 1205 "10"
  static fnd::Value makeRequestXJBQuery12310();  // 12310: 1205 "10"
  // 12304: 1042 (entrust number), 1026, 1800, 1090, 1737.
  static fnd::Value makeRequestXJBJoinIn(const OptionalText& entrustNumber, const OptionalText& fundCode,
                                         const OptionalText& requestType, const OptionalText& callbackParam,
                                         const OptionalText& reserveMoney);
  // 12308: 1042, 1598, 1737 (reserved money), 1800, 1090, 1115, 2002, 1025.
  static fnd::Value makeRequestSetReserveMoney(const OptionalText& reserveMoney, const OptionalText& tradeId,
                                               const OptionalText& endDate, const OptionalText& callbackP,
                                               const OptionalText& fundCode, const OptionalText& fundCompany,
                                               const OptionalText& mobile, const OptionalText& emailAddress);
  static fnd::Value makeRequestXJBQueryWithFundCode(const OptionalText& fundCode,
                                                    const OptionalText& requestType);  // 12796: 1090, 2315
  // 11900 with the tags of makeRequestFundTrade.
  static fnd::Value makeRequestRIRTrade(const OptionalText& businessKind, const OptionalText& fundCode,
                                        const OptionalText& tradeMoney, const OptionalText& fundAmount,
                                        const OptionalText& hopeDate, const OptionalText& riskType,
                                        const OptionalText& enforce, const OptionalText& redemption,
                                        const OptionalText& chargeType);

  // ---- structured funds (2315 "0" on list, trades and cancellation; 1972 empty on the lists) ----
  static fnd::Value makeRequestStructuredFundList(int position, int reqNum);  // 12902: 1206, 1277, 1972, 2315
  static fnd::Value makeRequestStructuredFundInfo(const std::string& fundCode, int reqPos,
                                                  int reqNum);  // 18010: 1090, 1206, 1277, 1972
  // 12906: 1026 (direction), 1021, 1019, 1090, 1041, 1040, 1396 empty, 2315 "0".
  static fnd::Value makeRequestStructuredFundTrade(int direction, const std::string& accountType,
                                                   const std::string& shareholderCode, const std::string& fundCode,
                                                   const std::string& price, const std::string& tradeAmount);
  // 12908 (split and merge): 1026, 1021, 1019, 1090, 1040, 1396 empty, 2315 "0".
  static fnd::Value makeRequestStructuredFundSpiltFlag(const std::string& direction, const std::string& accountType,
                                                       const std::string& shareholderCode,
                                                       const std::string& fundCode, const std::string& tradeAmount);
  // 12922: 1026 (action type), 1021 (account type), 1019, 1090, 1041, 6125 "1".
  static fnd::Value makeRequestSplitAmount(const std::string& accountType, const std::string& shareholderCode,
                                           const std::string& fundCode, const std::string& actionType,
                                           const std::string& price);
  static fnd::Value makeRequestStructuredFundWithdrawal(const std::string& entrustNumber,
                                                        const std::string& backParameter);  // 12910: 1042, 1800, 2315
  static fnd::Value makeRequestStructuredFundTodayEntrustList(int position, int reqNum,
                                                              const std::string& withdrawFlag);  // 12912
  static fnd::Value makeRequestStructuredFundTodayDealList(int position, int reqNum);  // 12914
  static fnd::Value makeRequestStructuredFundHistoryEntrustList(int position, int reqNum, const std::string& beginDate,
                                                                const std::string& endDate);  // 12918
  static fnd::Value makeRequestStructuredFundHistoryDealList(int position, int reqNum, const std::string& beginDate,
                                                             const std::string& endDate);  // 12920

  // The 1325 text for a login type from the table-header file (none for types other than 0-2).
  static std::optional<std::string> tableHeaderRequest(int loginType);
};

}  // namespace yrk
