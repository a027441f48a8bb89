// The builders of the margin (credit) account: maximum quantities, orders, capital, positions,
// cancellation and lists, debts and contracts, collateral transfer (with the identity of the
// ordinary account it needs) and new shares. Parameters go out in the order of the function's
// table; int arguments as decimal text.

#include <cstdlib>

#include "DLDataManagement.h"
#include "YRKTradeDataInterface.h"
#include "YRKTradeDataManagement.h"
#include "YRKTradeRequestParams.h"

namespace yrk {

namespace yrk_trade_data_interface_margin {

using yrk_trade_request_params::common;
using Entries = yrk_trade_request_params::EntryList;
using yrk_trade_request_params::kList;
using yrk_trade_request_params::kSimple;
using yrk_trade_request_params::n;

// The login state of the main connection (empty fields before any login).
TradeLoginInfo::Fields loginState() {
  auto info = DLDataManagement::sharedDLDataManagement().yrkTradeDataManagement().tradeLoginInfo();
  return info ? info->fields() : TradeLoginInfo::Fields{};
}

// The identity of the ordinary account of a collateral transfer, without its closing 1202.
Entries identity(const std::string& password, const std::string& branch, const std::string& account,
                 const char* fixedValue) {
  const TradeLoginInfo::Fields f = loginState();
  const std::string uuid = WTUIUtil::getUUID();
  return {{"1030", password},     {"1207", f.checkNumber}, {"1005", branch},     {"1016", account},
          {"1205", f.clientType}, {"1203", f.macAddress},  {"6129", fixedValue}, {"6130", uuid},
          {"6131", uuid}};
}

Entries joined(Entries a, const Entries& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// The integer value of a text as the pages' flags are read: leading digits, 0 without any.
long integerValue(const std::string& text) { return std::strtol(text.c_str(), nullptr, 10); }

}  // namespace yrk_trade_data_interface_margin

namespace tdim = yrk_trade_data_interface_margin;
using S = const std::string&;

// ---- orders, capital, positions and the account's lists ----

fnd::Value YRKTradeDataInterface::makeRequestMarginAvailableAmount(S accountType, S shareholderAccount, S stockCode,
                                                                   S price, S moneyType, S buysellFlag) {
  return tdim::common(12124,
                      {{"1021", accountType},
                       {"1019", shareholderAccount},
                       {"1036", stockCode},
                       {"1041", price},
                       {"1028", moneyType},
                       {"1026", buysellFlag}},
                      "TRDPackageData12124");
}

fnd::Value YRKTradeDataInterface::makeRequestMarginAvailableAmount(S accountType, S shareholderAccount, S stockCode,
                                                                   S price, S moneyType, S productCode,
                                                                   S buysellFlag) {
  return tdim::common(12124,
                      {{"1021", accountType},
                       {"1019", shareholderAccount},
                       {"1036", stockCode},
                       {"1041", price},
                       {"1028", moneyType},
                       {"6002", productCode},
                       {"1026", buysellFlag}},
                      tdim::kList);
}

fnd::Value YRKTradeDataInterface::makeRequestMarginStockBuyOrSell(S direction, S accountType, S shareholderCode,
                                                                  S exchangeCode, S stockCode, S price,
                                                                  S tradeUnit, S tradeAmount, S isSuitableMatch,
                                                                  S isForceOperate) {
  return tdim::common(12134,
                      {{"1026", direction},
                       {"1021", accountType},
                       {"1019", shareholderCode},
                       {"1003", exchangeCode},
                       {"1036", stockCode},
                       {"1041", price},
                       {"1029", tradeUnit},
                       {"1040", tradeAmount},
                       {"1396", isSuitableMatch},
                       {"1515", isForceOperate}},
                      "TRDPackageData12134");
}

fnd::Value YRKTradeDataInterface::makeRequestMarginTrade(S direction, S accountType, S shareholderCode, S stockCode,
                                                         S price, S tradeUnit, S tradeAmount, S payType,
                                                         S serialNumber, S isForceOperate) {
  return tdim::common(12026,
                      {{"1026", direction},
                       {"1021", accountType},
                       {"1019", shareholderCode},
                       {"1036", stockCode},
                       {"1041", price},
                       {"1028", tradeUnit},
                       {"1040", tradeAmount},
                       {"1558", payType},
                       {"1221", serialNumber},
                       {"1515", isForceOperate}},
                      "TRDPackageData12026");
}

fnd::Value YRKTradeDataInterface::makeRequestMarginCommonCapital(S currency) {
  return tdim::common(12132, {{"1028", currency}, {"1234", "1"}}, tdim::kList);
}

fnd::Value YRKTradeDataInterface::makeRequestMarginHoldPositionList(S shareholderAccount, S stockCode, int reqPos,
                                                                    int reqNum) {
  return tdim::common(
      12130,
      {{"1019", shareholderAccount}, {"1036", stockCode}, {"1206", tdim::n(reqPos)}, {"1277", tdim::n(reqNum)}},
      tdim::kList);
}

fnd::Value YRKTradeDataInterface::makeRequestMarginWithdrawal(S stockCode, S stockName, S buySellFlag,
                                                              S entrustNumber, S shareholderAccount, S exchangeCode,
                                                              S callbackParam) {
  return tdim::common(12136,
                      {{"1212", "1"},
                       {"1036", stockCode},
                       {"1037", stockName},
                       {"1026", buySellFlag},
                       {"1042", entrustNumber},
                       {"1019", shareholderAccount},
                       {"1003", exchangeCode},
                       {"1800", callbackParam}},
                      tdim::kSimple);
}

fnd::Value YRKTradeDataInterface::makeRequestMarginWithdrawalList(int position, int reqNum) {
  return tdim::common(12140, {{"1206", tdim::n(position)}, {"1277", tdim::n(reqNum)}, {"1026", "2"}}, tdim::kList);
}

fnd::Value YRKTradeDataInterface::makeRequestMarginTodayEntrustList(int position, int reqNum) {
  return tdim::common(12138, {{"1206", tdim::n(position)}, {"1277", tdim::n(reqNum)}, {"1026", "2"}}, tdim::kList);
}

fnd::Value YRKTradeDataInterface::makeRequestMarginTodayDealList(int position, int reqNum) {
  return tdim::common(12142,
                      {{"1206", tdim::n(position)}, {"1277", tdim::n(reqNum)}, {"1217", "1"}, {"1026", "2"}},
                      tdim::kList);
}

fnd::Value YRKTradeDataInterface::makeRequestMarginHistoryEntrustList(int position, int reqNum, S beginDate,
                                                                      S endDate) {
  return tdim::common(
      12144, {{"1206", tdim::n(position)}, {"1277", tdim::n(reqNum)}, {"1022", beginDate}, {"1023", endDate}},
      tdim::kList);
}

fnd::Value YRKTradeDataInterface::makeRequestMarginHistoryDealList(int position, int reqNum, S beginDate, S endDate) {
  return tdim::common(
      12146, {{"1206", tdim::n(position)}, {"1277", tdim::n(reqNum)}, {"1022", beginDate}, {"1023", endDate}},
      tdim::kList);
}

fnd::Value YRKTradeDataInterface::makeRequestMarginFundsFlowList(int position, int reqNum, S beginDate, S endDate,
                                                                 S moneyType) {
  return tdim::common(12148,
                      {{"1206", tdim::n(position)},
                       {"1277", tdim::n(reqNum)},
                       {"1022", beginDate},
                       {"1023", endDate},
                       {"1028", moneyType}},
                      tdim::kList);
}

// ---- debts, contracts, targets and liabilities ----

fnd::Value YRKTradeDataInterface::makeRequestMarginRZFZList(int position, int reqNum) {
  return tdim::common(12126, {{"1206", tdim::n(position)}, {"1277", tdim::n(reqNum)}, {"1028", "0"}}, tdim::kList);
}

fnd::Value YRKTradeDataInterface::makeRequestMarginRQFZList(int position, int reqNum) {
  return tdim::common(12028,
                      {{"1206", tdim::n(position)}, {"1277", tdim::n(reqNum)}, {"1036", ""}, {"1019", ""}},
                      tdim::kList);
}

fnd::Value YRKTradeDataInterface::makeRequestMarginZCFZList(int position, int reqNum, S moneyType) {
  return tdim::common(12326, {{"1206", tdim::n(position)}, {"1277", tdim::n(reqNum)}, {"1028", moneyType}},
                      tdim::kList);
}

fnd::Value YRKTradeDataInterface::makeRequestMarginDBPHZCDList(int position, int reqNum, S cancel) {
  return tdim::common(12180, {{"1206", tdim::n(position)}, {"1277", tdim::n(reqNum)}, {"1214", cancel}},
                      tdim::kList);
}

fnd::Value YRKTradeDataInterface::makeRequestMarginYJLRZList(int position, int reqNum, S beginDate, S endDate) {
  return tdim::common(12322,
                      {{"1206", tdim::n(position)},
                       {"1277", tdim::n(reqNum)},
                       {"1022", beginDate},
                       {"1023", endDate},
                       {"1036", ""},
                       {"1019", ""}},
                      tdim::kList);
}

fnd::Value YRKTradeDataInterface::makeRequestMarginYJLRQList(int position, int reqNum, S beginDate, S endDate) {
  return tdim::common(12324,
                      {{"1206", tdim::n(position)},
                       {"1277", tdim::n(reqNum)},
                       {"1022", beginDate},
                       {"1023", endDate},
                       {"1036", ""},
                       {"1019", ""}},
                      tdim::kList);
}

fnd::Value YRKTradeDataInterface::makeRequestMarginRQQYList(int position, int reqNum, S stockCode) {
  return tdim::common(12154, {{"1206", tdim::n(position)}, {"1277", tdim::n(reqNum)}, {"1036", stockCode}},
                      tdim::kList);
}

fnd::Value YRKTradeDataInterface::makeRequestMarginDBPList(int position, int reqNum, S stockCode) {
  return tdim::common(12152, {{"1206", tdim::n(position)}, {"1277", tdim::n(reqNum)}, {"1036", stockCode}},
                      tdim::kList);
}

fnd::Value YRKTradeDataInterface::makeRequestMarginRZBDList(int position, int reqNum, S stockCode) {
  return tdim::common(12252, {{"1206", tdim::n(position)}, {"1277", tdim::n(reqNum)}, {"1036", stockCode}},
                      tdim::kList);
}

fnd::Value YRKTradeDataInterface::makeRequestMarginRQBDList(int position, int reqNum, S stockCode) {
  return tdim::common(12254, {{"1206", tdim::n(position)}, {"1277", tdim::n(reqNum)}, {"1036", stockCode}},
                      tdim::kList);
}

// ---- collateral transfer ----

fnd::Value YRKTradeDataInterface::makeRequestTransferLogin(S password, S account, S accountType,
                                                           S shareholderCode) {
  const std::string branch = tdim::loginState().departmentCode;
  return tdim::common(12234,
                      tdim::joined(tdim::identity(password, branch, account, "10000"), {{"1021", accountType},
                                                                                        {"1019", shareholderCode},
                                                                                        {"1329", ""},
                                                                                        {"1330", "1"},
                                                                                        {"1202", clientVersion()}}),
                      tdim::kList);
}

fnd::Value YRKTradeDataInterface::makeRequestHoldPositionList(S password, S account, S branch,
                                                              S shareholderAccount, S stockCode, int reqPos,
                                                              int reqNum) {
  return tdim::common(11146,
                      tdim::joined(tdim::identity(password, branch, account, "10000"),
                                   {{"1019", shareholderAccount},
                                    {"1036", stockCode},
                                    {"1206", tdim::n(reqPos)},
                                    {"1277", tdim::n(reqNum)},
                                    {"1202", clientVersion()}}),
                      tdim::kList);
}

fnd::Value YRKTradeDataInterface::makeRequestDBPHoldPositionList(S branch, S account, S password, S stockCode,
                                                                 S tradeType, int reqPos, int reqNum) {
  const tdim::Entries own = {
      {"1036", stockCode}, {"1552", tradeType}, {"1206", tdim::n(reqPos)}, {"1277", tdim::n(reqNum)}};
  const std::string dbpLoginType = tdim::loginState().DBPLoginType;
  if (tdim::integerValue(tradeType) == 0 && (dbpLoginType.empty() || dbpLoginType == "1")) {
    return tdim::common(12350,
                        tdim::joined(tdim::joined(tdim::identity(password, branch, account, "20000"), own),
                                     {{"1202", clientVersion()}}),
                        tdim::kList);
  }
  return tdim::common(12350, own, tdim::kList);
}

fnd::Value YRKTradeDataInterface::makeRequestStockDBPHZ(S direction, S accountType, S shareholderAccount,
                                                        S stockCode, S entrustNumber, S sysHoldCode, S sysCode) {
  return tdim::common(12150,
                      {{"1026", direction},
                       {"1021", accountType},
                       {"1019", shareholderAccount},
                       {"1036", stockCode},
                       {"1040", entrustNumber},
                       {"1661", sysHoldCode},
                       {"1715", sysCode}},
                      tdim::kSimple);
}

fnd::Value YRKTradeDataInterface::makeRequestStockDBPWithdrawal(S stockCode, S stockName, S buySellFlag,
                                                                S entrustNumber, S accountType,
                                                                S shareholderAccount, S exchangeCode,
                                                                S callbackParam) {
  return tdim::common(12182,
                      {{"1212", "1"},
                       {"1036", stockCode},
                       {"1037", stockName},
                       {"1026", buySellFlag},
                       {"1042", entrustNumber},
                       {"1021", accountType},
                       {"1019", shareholderAccount},
                       {"1003", exchangeCode},
                       {"1800", callbackParam}},
                      tdim::kSimple);
}

// ---- new shares from the credit account ----

fnd::Value YRKTradeDataInterface::makeRequestMarginNewStockNumber(int position, int reqNum, S beginDate,
                                                                  S endDate) {
  return tdim::common(
      12510, {{"1206", tdim::n(position)}, {"1277", tdim::n(reqNum)}, {"1022", beginDate}, {"1023", endDate}},
      tdim::kList);
}

fnd::Value YRKTradeDataInterface::makeRequestMarginAskNewStock(S accountType, S shareholderAccount, S stockCode,
                                                               S price, S tradeAmount) {
  return tdim::common(12512,
                      {{"1021", accountType},
                       {"1019", shareholderAccount},
                       {"1036", stockCode},
                       {"1041", price},
                       {"1040", tradeAmount}},
                      tdim::kSimple);
}

fnd::Value YRKTradeDataInterface::makeRequestMarginPlacing(S accountType, S shareholderAccount) {
  return tdim::common(12558, {{"1021", accountType}, {"1019", shareholderAccount}}, tdim::kList);
}

fnd::Value YRKTradeDataInterface::makeRequestMarginPurchaseQuery(S beginDate, S endDate, int reqPos, int reqNum) {
  return tdim::common(
      12522, {{"1022", beginDate}, {"1023", endDate}, {"1206", tdim::n(reqPos)}, {"1277", tdim::n(reqNum)}},
      tdim::kList);
}

fnd::Value YRKTradeDataInterface::makeRequestMarginIPOInfoQuery(S stockCode, S position, S requestType,
                                                                S beginDate, S endDate, int reqPos, int reqNum) {
  return tdim::common(12938,
                      {{"1036", stockCode},
                       {"1972", position},
                       {"2315", requestType},
                       {"1022", beginDate},
                       {"1023", endDate},
                       {"1206", tdim::n(reqPos)},
                       {"1277", tdim::n(reqNum)}},
                      tdim::kList);
}

}  // namespace yrk
