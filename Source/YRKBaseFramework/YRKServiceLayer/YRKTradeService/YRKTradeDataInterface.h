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

  // ---- the margin (credit) account: maximum quantities, orders, capital, positions and lists ----
  // 12124: 1021 (account type), 1019, 1036, 1041, 1028, 1026; answered by TRDPackageData12124.
  static fnd::Value makeRequestMarginAvailableAmount(const std::string& accountType,
                                                     const std::string& shareholderAccount,
                                                     const std::string& stockCode, const std::string& price,
                                                     const std::string& moneyType, const std::string& buysellFlag);
  // 12124 with a product code (6002) before 1026, answered as a list (the OTC order page's form).
  static fnd::Value makeRequestMarginAvailableAmount(const std::string& accountType,
                                                     const std::string& shareholderAccount,
                                                     const std::string& stockCode, const std::string& price,
                                                     const std::string& moneyType, const std::string& productCode,
                                                     const std::string& buysellFlag);
  // 12134: 1026 (direction, a string here), 1021, 1019, 1003, 1036, 1041, 1029, 1040, 1396, 1515.
  static fnd::Value makeRequestMarginStockBuyOrSell(const std::string& direction, const std::string& accountType,
                                                    const std::string& shareholderCode,
                                                    const std::string& exchangeCode, const std::string& stockCode,
                                                    const std::string& price, const std::string& tradeUnit,
                                                    const std::string& tradeAmount, const std::string& isSuitableMatch,
                                                    const std::string& isForceOperate);
  // 12026: 1026, 1021, 1019, 1036, 1041, 1028 (the trade unit), 1040, 1558, 1221, 1515.
  static fnd::Value makeRequestMarginTrade(const std::string& direction, const std::string& accountType,
                                           const std::string& shareholderCode, const std::string& stockCode,
                                           const std::string& price, const std::string& tradeUnit,
                                           const std::string& tradeAmount, const std::string& payType,
                                           const std::string& serialNumber, const std::string& isForceOperate);
  static fnd::Value makeRequestMarginCommonCapital(const std::string& currency);  // 12132: 1028, 1234 "1"
  static fnd::Value makeRequestMarginHoldPositionList(const std::string& shareholderAccount,
                                                      const std::string& stockCode, int reqPos,
                                                      int reqNum);  // 12130: 1019, 1036, 1206, 1277
  // 12136: 1212 "1", 1036, 1037, 1026, 1042, 1019, 1003, 1800.
  static fnd::Value makeRequestMarginWithdrawal(const std::string& stockCode, const std::string& stockName,
                                                const std::string& buySellFlag, const std::string& entrustNumber,
                                                const std::string& shareholderAccount, const std::string& exchangeCode,
                                                const std::string& callbackParam);
  static fnd::Value makeRequestMarginWithdrawalList(int position, int reqNum);    // 12140: + 1026 "2"
  static fnd::Value makeRequestMarginTodayEntrustList(int position, int reqNum);  // 12138: + 1026 "2"
  static fnd::Value makeRequestMarginTodayDealList(int position, int reqNum);     // 12142: + 1217 "1", 1026 "2"
  static fnd::Value makeRequestMarginHistoryEntrustList(int position, int reqNum, const std::string& beginDate,
                                                        const std::string& endDate);  // 12144
  static fnd::Value makeRequestMarginHistoryDealList(int position, int reqNum, const std::string& beginDate,
                                                     const std::string& endDate);  // 12146
  static fnd::Value makeRequestMarginFundsFlowList(int position, int reqNum, const std::string& beginDate,
                                                   const std::string& endDate,
                                                   const std::string& moneyType);  // 12148: + 1028

  // ---- debts, contracts, targets and liabilities (paged) ----
  static fnd::Value makeRequestMarginRZFZList(int position, int reqNum);  // 12126: 1028 "0"
  static fnd::Value makeRequestMarginRQFZList(int position, int reqNum);  // 12028: 1036 and 1019 empty
  static fnd::Value makeRequestMarginZCFZList(int position, int reqNum, const std::string& moneyType);  // 12326
  static fnd::Value makeRequestMarginDBPHZCDList(int position, int reqNum, const std::string& cancel);  // 12180: 1214
  static fnd::Value makeRequestMarginYJLRZList(int position, int reqNum, const std::string& beginDate,
                                               const std::string& endDate);  // 12322: + 1036, 1019 empty
  static fnd::Value makeRequestMarginYJLRQList(int position, int reqNum, const std::string& beginDate,
                                               const std::string& endDate);  // 12324: + 1036, 1019 empty
  static fnd::Value makeRequestMarginRQQYList(int position, int reqNum, const std::string& stockCode);  // 12154
  static fnd::Value makeRequestMarginDBPList(int position, int reqNum, const std::string& stockCode);   // 12152
  static fnd::Value makeRequestMarginRZBDList(int position, int reqNum, const std::string& stockCode);  // 12252
  static fnd::Value makeRequestMarginRQBDList(int position, int reqNum, const std::string& stockCode);  // 12254

  // ---- collateral transfer ----
  // The transfer login and the identity forms of the position lists act for the ordinary account
  // on the other side of a transfer. They carry its identity (1030 password, 1207 check number,
  // 1005 branch, 1016 account, 1205 client type, 1203 terminal id, 6129, 6130, 6131 the device
  // UUID, and last 1202 the version), and the packet layer then sends the session id alone in
  // place of the common block.
  // 12234: the identity (branch from the login state), 1021, 1019, 1329 empty, 1330 "1".
  static fnd::Value makeRequestTransferLogin(const std::string& password, const std::string& account,
                                             const std::string& accountType, const std::string& shareholderCode);
  // 11146 for the ordinary account: the identity (its branch from `branch`), 1019, 1036, 1206, 1277.
  static fnd::Value makeRequestHoldPositionList(const std::string& password, const std::string& account,
                                                const std::string& branch, const std::string& shareholderAccount,
                                                const std::string& stockCode, int reqPos, int reqNum);
  // 12350: with a trade type of integer value 0 while the login's DBPLoginType is absent or "1",
  // the identity (6129 "20000"), 1036, 1552 (trade type), 1206, 1277; otherwise only 1036, 1552,
  // 1206, 1277 behind the credit account's common block, whose 1552 then carries the trade type.
  static fnd::Value makeRequestDBPHoldPositionList(const std::string& branch, const std::string& account,
                                                   const std::string& password, const std::string& stockCode,
                                                   const std::string& tradeType, int reqPos, int reqNum);
  // 12150: 1026 (direction), 1021, 1019, 1036, 1040 (the entrust number argument, the quantity),
  // 1661, 1715.
  static fnd::Value makeRequestStockDBPHZ(const std::string& direction, const std::string& accountType,
                                          const std::string& shareholderAccount, const std::string& stockCode,
                                          const std::string& entrustNumber, const std::string& sysHoldCode,
                                          const std::string& sysCode);
  // 12182: 1212 "1", 1036, 1037, 1026, 1042, 1021, 1019, 1003, 1800.
  static fnd::Value makeRequestStockDBPWithdrawal(const std::string& stockCode, const std::string& stockName,
                                                  const std::string& buySellFlag, const std::string& entrustNumber,
                                                  const std::string& accountType,
                                                  const std::string& shareholderAccount,
                                                  const std::string& exchangeCode, const std::string& callbackParam);

  // ---- new shares from the credit account ----
  static fnd::Value makeRequestMarginNewStockNumber(int position, int reqNum, const std::string& beginDate,
                                                    const std::string& endDate);  // 12510
  static fnd::Value makeRequestMarginAskNewStock(const std::string& accountType, const std::string& shareholderAccount,
                                                 const std::string& stockCode, const std::string& price,
                                                 const std::string& tradeAmount);  // 12512
  static fnd::Value makeRequestMarginPlacing(const std::string& accountType,
                                             const std::string& shareholderAccount);  // 12558
  static fnd::Value makeRequestMarginPurchaseQuery(const std::string& beginDate, const std::string& endDate,
                                                   int reqPos, int reqNum);  // 12522
  static fnd::Value makeRequestMarginIPOInfoQuery(const std::string& stockCode, const std::string& position,
                                                  const std::string& requestType, const std::string& beginDate,
                                                  const std::string& endDate, int reqPos, int reqNum);  // 12938

  // ---- Hong Kong connect, on the mainland account's session (the request type in 2315) ----
  static fnd::Value makeRequestHKStockInfo(const std::string& stockCode, const std::string& accountType,
                                           const std::string& requestType);  // 12670: 1036, 1021, 2315
  static fnd::Value makeRequestHKStockPriceList(const std::string& priceListKey,
                                                const std::string& requestType);  // 12678: 6028, 2315
  // 12650: 1026, 1021, 1019, 1036, 1041, 1040, 6014 (order type), 6015 (order time), 1396, 2315.
  static fnd::Value makeRequestHKStockEntrust(const std::string& direction, const std::string& accountType,
                                              const std::string& shareholderCode, const std::string& stockCode,
                                              const std::string& tradePrice, const std::string& tradeAmount,
                                              const std::string& orderType, const std::string& orderTime,
                                              const std::string& riskType, const std::string& requestType);
  static fnd::Value makeRequestHKStockWithdrawal(const std::string& callbackParam,
                                                 const std::string& requestType);  // 12652: 1800, 2315
  static fnd::Value makeRequestHKStockWithdrawalList(int position, int reqNum, const std::string& stockCode,
                                                     const std::string& requestType);  // 12656
  static fnd::Value makeRequestHKStockTodayEntrustList(int position, int reqNum, const std::string& stockCode,
                                                       const std::string& requestType);  // 12658
  static fnd::Value makeRequestHKStockTodayDealList(int position, int reqNum, const std::string& stockCode,
                                                    const std::string& requestType);  // 12660
  static fnd::Value makeRequestHKStockHistoryEntrustList(int position, int reqNum, const std::string& beginDate,
                                                         const std::string& endDate,
                                                         const std::string& requestType);  // 12662
  static fnd::Value makeRequestHKStockHistoryDealList(int position, int reqNum, const std::string& beginDate,
                                                      const std::string& endDate,
                                                      const std::string& requestType);  // 12664
  static fnd::Value makeRequestHKStockJGDList(int position, int reqNum, const std::string& beginDate,
                                              const std::string& endDate, const std::string& requestType);  // 12676
  static fnd::Value makeRequestHKStockAssetInfo(const std::string& currency,
                                                const std::string& requestType);  // 12666: 1028, 2315
  static fnd::Value makeRequestHKStockstockHoldList(int position, int reqNum, const std::string& stockType,
                                                    const std::string& requestType);  // 12654: + 1026

  // ---- the Hong Kong broker, after its own login (its common block; no request type) ----
  static fnd::Value makeRequestHKTradeQuery(int position, int reqNum);  // 15002
  static fnd::Value makeRequestHKTradeBalanceQuery();                   // 15004
  // 15006: 1026, 1004 (exchange name), 1036, 1041, 1040, 1314, 1315, 1316, 1317, 5004.
  static fnd::Value makeRequestHKTradeEntrust(const std::string& direction, const std::string& exchangeName,
                                              const std::string& stockCode, const std::string& tradePrice,
                                              const std::string& tradeAmount, const std::string& priceWarning,
                                              const std::string& confirmWarning, const std::string& orderType,
                                              const std::string& validityOfOrderType,
                                              const std::string& whetherEmbedded);
  static fnd::Value makerequestHKTradeCancellations(const std::string& entrustNumber);  // 15008: 1042
  // 15010: 1040 (new quantity), 1041 (new price), 1042 (the order), 1314, 1315.
  static fnd::Value makerequestHKTradeChange(const std::string& entrustNumber, const std::string& tradePrice,
                                             const std::string& tradeAmount, const std::string& priceWarning,
                                             const std::string& confirmWarning);
  static fnd::Value makeRequestHKTradeCancellationsQuery(int position, int reqNum,
                                                         const std::string& orderWay);  // 15012: 1319
  static fnd::Value makeRequestHKTradeChangePassword(const std::string& newPassword);  // 15014: 1032
  static fnd::Value makeRequestHKTradeTodayEntrustList(int position, int reqNum, const std::string& tradeOrderWay,
                                                       const std::string& stateThat);  // 15016: 1319, 1043
  static fnd::Value makeRequestHKTradeHistoryEntrustList(int position, int reqNum, const std::string& beginDate,
                                                         const std::string& endDate, const std::string& tradeOrderWay,
                                                         const std::string& stateThat);  // 15018
  static fnd::Value makeRequestHKTradeTodayDealList(int position, int reqNum, const std::string& tradeOrderWay,
                                                    const std::string& stateThat);  // 15020
  static fnd::Value makeRequestHKTradeHistoryDealList(int position, int reqNum, const std::string& beginDate,
                                                      const std::string& endDate, const std::string& tradeOrderWay,
                                                      const std::string& stateThat);  // 15022
  static fnd::Value makeRequestHKTradeServerInformation();  // 15042
  // 15044: 1026, 1003 (the exchange name argument), 1036, 1041, 1040, 1319.
  static fnd::Value makeRequestHKTradeCostQuery(const std::string& direction, const std::string& exchangeName,
                                                const std::string& stockCode, const std::string& tradePrice,
                                                const std::string& tradeAmount, const std::string& orderWay);
  static fnd::Value makeRequestHKTradeMarketInformation();   // 15048
  static fnd::Value makeRequestHKTradExchangeRate();         // 15050
  static fnd::Value makeRequestHKTradeAssetsBalance();       // 15052
  static fnd::Value makeRequestHKTradeEmbedded();            // 15056
  static fnd::Value makeRequestHKTradeCashDeposited();       // 15058
  static fnd::Value makeRequestHKTradeStockTransactions();   // 15060
  static fnd::Value makeRequestHKTradeEmbeddedRelease(const std::string& entrustNumber);  // 15062: 1042
  static fnd::Value makeRequestHKTradePriceListQuery(const std::string& priceListKey);    // 15064: 5006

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

  // ---- OTC products (the request type in 2315; the cancellation sends it in 3215) ----
  static fnd::Value makeRequestOTCProductInfoList(int position, int reqNum, const std::string& productCode,
                                                  const std::string& operateType, const std::string& riskGrade,
                                                  const std::string& sequenceType,
                                                  const std::string& requestType);  // 12692: 6002, 1395, 3009, 6032
  // 12694: 1026, 1021, 1019, 6002 (the product's code), 1041, 1040, 1347, 2325, 1024, 1396, 2315.
  static fnd::Value makeRequestOTCEntrust(const std::string& direction, const std::string& accountType,
                                          const std::string& shareholderCode, const std::string& exchangeCode,
                                          const std::string& tradePrice, const std::string& tradeAmount,
                                          const std::string& promiseID, const std::string& person,
                                          const std::string& telephone, const std::string& riskType,
                                          const std::string& requestType);
  static fnd::Value makeRequestOTCstockHoldList(int position, int reqNum, const std::string& accountType,
                                                const std::string& shareholderCode, const std::string& productCode,
                                                const std::string& requestType);  // 12696
  static fnd::Value makeRequestAssetInfo(const std::string& currency, const std::string& requestType);  // 12710
  static fnd::Value makeRequestOTCWithdrawalList(int position, int reqNum, const std::string& buysellFlag,
                                                 const std::string& entrustId, const std::string& productCode,
                                                 const std::string& requestType);  // 12698: 1026, 1042, 6002
  static fnd::Value makeRequestOTCWithdrawal(const std::string& callbackParam,
                                             const std::string& requestType);  // 12700: 1800, 3215
  static fnd::Value makeRequestOTC2TodayEntrustList(int position, int reqNum, const std::string& productCode,
                                                    const std::string& buySellType, const std::string& withdrawalType,
                                                    const std::string& entrustId,
                                                    const std::string& requestType);  // 12702: 6002, 1026, 1214, 1042
  static fnd::Value makeRequestOTCTodayDealList(int position, int reqNum, const std::string& productCode,
                                                const std::string& entrustId,
                                                const std::string& requestType);  // 12704
  static fnd::Value makeRequestOTC2HistoryEntrustList(int position, int reqNum, const std::string& beginDate,
                                                      const std::string& endDate, const std::string& productCode,
                                                      const std::string& buysellFlag,
                                                      const std::string& requestType);  // 12706
  static fnd::Value makeRequestOTCHistoryDealList(int position, int reqNum, const std::string& beginDate,
                                                  const std::string& endDate, const std::string& productCode,
                                                  const std::string& buysellFlag,
                                                  const std::string& requestType);  // 12708
  // The forms with the product company (6003), offered but sent by no page.
  static fnd::Value makeRequestOTCTodayEntrustList(int position, int reqNum, const std::string& productCode,
                                                   const std::string& productCompanyCode,
                                                   const std::string& buySellType, const std::string& withdrawalType,
                                                   const std::string& entrustId,
                                                   const std::string& requestType);  // 12858
  static fnd::Value makeRequestOTCHistoryEntrustList(int position, int reqNum, const std::string& beginDate,
                                                     const std::string& endDate, const std::string& productCode,
                                                     const std::string& productCompanyCode,
                                                     const std::string& buySellType,
                                                     const std::string& requestType);  // 12862

  // ---- product protocols ----
  static fnd::Value makeRequestOTCProtocolInfoList(int position, int reqNum, const std::string& productCode,
                                                   const std::string& productType,
                                                   const std::string& requestType);  // 12382: 6002, 1026, 2315
  static fnd::Value makeRequestProtocolInfo(const std::string& fundCode, const std::string& companyCode,
                                            const std::string& prtocolID, const std::string& callBackMark,
                                            const std::string& requestType);  // 12384: 1090, 1115, 1868, 1800, 2315
  static fnd::Value makeRequestOTCReportProtocol(const std::string& fundCode, const std::string& companyCode,
                                                 const std::string& signType, const std::string& callBackMark,
                                                 const std::string& requestType);  // 12386: 1090, 1115, 1026, 1800
  static fnd::Value makeRequestProtocolInfoList(int position, int reqNum, const std::string& productCode,
                                                const std::string& requestType);  // 12376: request type in 1026
  // 12380: 1864 (report mark), 1026, 1021, 1019, 6007, 6008, 1800.
  static fnd::Value makeRequestReportProtocol(const std::string& reportProtocolMark, const std::string& reportMark,
                                              const std::string& accountType, const std::string& shareholderCode,
                                              const std::string& openDate, const std::string& fundRange,
                                              const std::string& callBackMark);

  // ---- collection plans ----
  static fnd::Value makeRequestCPproductInfoList(int position, int reqNum, const std::string& stockCode,
                                                 const std::string& companyCode, const std::string& optionType,
                                                 const std::string& requestType);  // 12848: 6002, 6003, 1395
  static fnd::Value makeRequestCollectAvailableAmount(const std::string& direction, const std::string& stockCode,
                                                      const std::string& requestType);  // 12856: 1026, 6002
  // 12850: 1026, 6002, 6003, 1040, 1945, 1583, 1396, 1800, 2315.
  static fnd::Value makeRequestCollectEntrust(const std::string& direction, const std::string& exchangeCode,
                                              const std::string& companyCode, const std::string& tradeAmount,
                                              const std::string& amountType, const std::string& ransomType,
                                              const std::string& riskType, const std::string& callback,
                                              const std::string& requestType);
  static fnd::Value makeRequestCollectWithdrawal(const std::string& callbackParam,
                                                 const std::string& requestType);  // 12852: 1800, 2315
  static fnd::Value makeRequestCollectAssetInfo(int position, int reqNum, const std::string& stockCode,
                                                const std::string& companyCode,
                                                const std::string& requestType);  // 12854
  static fnd::Value makeRequestCollectionList(int position, int reqNum, const std::string& stockCode,
                                              const std::string& companyCode, const std::string& entrustType,
                                              const std::string& entrustID,
                                              const std::string& requestType);  // 12860: 6002, 6003, 1026, 1042
  // 12862, without the product fields of the OTC form.
  static fnd::Value makeRequestCollectHistoryEntrustList(int position, int reqNum, const std::string& beginDate,
                                                         const std::string& endDate, const std::string& requestType);
  static fnd::Value makeRequestCollectHistoryTradeList(int position, int reqNum, const std::string& beginDate,
                                                       const std::string& endDate,
                                                       const std::string& requestType);  // 12864
  // 12866: 6002 (the product left), 6003, 6067 (the product entered), 1040, 1583, 1396, 2315.
  static fnd::Value makeRequestCollectExchange(const std::string& productCode, const std::string& companyCodeOut,
                                               const std::string& stockCodeIn, const std::string& exchangeAmount,
                                               const std::string& redemption, const std::string& riskType,
                                               const std::string& requestType);
  static fnd::Value makeRequestCollectDividend(const std::string& productCode, const std::string& companyCode,
                                               const std::string& dividendType,
                                               const std::string& requestType);  // 12868: 6002, 6003, 1096, 2315

  // The 1325 text for a login type from the table-header file (none for types other than 0-2).
  static std::optional<std::string> tableHeaderRequest(int loginType);
};

}  // namespace yrk
