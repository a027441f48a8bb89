// The builders of the cash (stock) account: quotes, capital, orders, cancellation, the account's
// lists, new shares, bank transfers and voting. Parameters go out in the order of the function's
// table; int arguments as decimal text.

#include "YRKTradeDataInterface.h"
#include "YRKTradeRequestParams.h"

namespace yrk {

namespace yrk_trade_data_interface_stock {

using yrk_trade_request_params::common;
using yrk_trade_request_params::Entries;
using yrk_trade_request_params::n;
using yrk_trade_request_params::params;

}  // namespace yrk_trade_data_interface_stock

namespace tdis = yrk_trade_data_interface_stock;
using S = const std::string&;

fnd::Value YRKTradeDataInterface::makeRequestStockPrice(S stockCode) {
  return tdis::common(11102, {{"1003", "0"}, {"1036", stockCode}}, "TRDPackageData11102");
}

fnd::Value YRKTradeDataInterface::makeRequestCommonCapital(S currency) {
  return tdis::common(11104, {{"1028", currency}, {"1234", "1"}}, "TRDPackageListData");
}

fnd::Value YRKTradeDataInterface::makeRequestCommonCapitalFund(S currency, S fund) {
  return tdis::common(11104, {{"1028", currency}, {"1234", "1"}, {"6098", fund}}, "TRDPackageListData");
}

fnd::Value YRKTradeDataInterface::makeRequestAvailableAmount(S accountType, S shareholderAccount, S exchangeCode,
                                                             S stockCode, S price, S availableMoney, S marginType,
                                                             S buysellFlag) {
  return tdis::common(11110,
                      {{"1021", accountType},
                       {"1019", shareholderAccount},
                       {"1003", exchangeCode},
                       {"1036", stockCode},
                       {"1041", price},
                       {"1078", availableMoney},
                       {"1247", marginType},
                       {"1026", buysellFlag}},
                      "TRDPackageData11110");
}

fnd::Value YRKTradeDataInterface::makeRequestStockBuyOrSell(int direction, S accountType, S shareholderCode,
                                                            S exchangeCode, S stockCode, S price, S tradeUnit,
                                                            S tradeAmount, S isSuitableMatch, S isForceOperate) {
  return tdis::common(11116,
                      {{"1026", tdis::n(direction)},
                       {"1021", accountType},
                       {"1019", shareholderCode},
                       {"1003", exchangeCode},
                       {"1036", stockCode},
                       {"1041", price},
                       {"1029", tradeUnit},
                       {"1040", tradeAmount},
                       {"1396", isSuitableMatch},
                       {"1515", isForceOperate}},
                      "TRDPackageData11116");
}

fnd::Value YRKTradeDataInterface::makeRequestStockWithdrawal(S stockCode, S stockName, S buySellFlag, S entrustNumber,
                                                             S shareholderAccount, S exchangeCode, S callbackParam) {
  return tdis::common(11114,
                      {{"1212", "1"},
                       {"1036", stockCode},
                       {"1037", stockName},
                       {"1026", buySellFlag},
                       {"1042", entrustNumber},
                       {"1019", shareholderAccount},
                       {"1003", exchangeCode},
                       {"1800", callbackParam}},
                      "TRDSimplyResult");
}

fnd::Value YRKTradeDataInterface::makeRequestStockWithdrawalList(int position, int reqNum) {
  return tdis::common(11132, {{"1206", tdis::n(position)}, {"1277", tdis::n(reqNum)}, {"1026", "2"}},
                      "TRDPackageListData");
}

fnd::Value YRKTradeDataInterface::makeRequestStockTodayEntrustList(int position, int reqNum) {
  return tdis::common(11134, {{"1206", tdis::n(position)}, {"1277", tdis::n(reqNum)}, {"1026", "2"}},
                      "TRDPackageListData");
}

fnd::Value YRKTradeDataInterface::makeRequestStockHistoryEntrustList(int position, int reqNum, S beginDate,
                                                                     S endDate) {
  return tdis::common(
      11136, {{"1206", tdis::n(position)}, {"1277", tdis::n(reqNum)}, {"1022", beginDate}, {"1023", endDate}},
      "TRDPackageListData");
}

fnd::Value YRKTradeDataInterface::makeRequestStockTodayDealList(int position, int reqNum) {
  return tdis::common(11140,
                      {{"1206", tdis::n(position)}, {"1277", tdis::n(reqNum)}, {"1217", "1"}, {"1026", "2"}},
                      "TRDPackageListData");
}

fnd::Value YRKTradeDataInterface::makeRequestStockHistoryDealList(int position, int reqNum, S beginDate, S endDate) {
  return tdis::common(
      11142, {{"1206", tdis::n(position)}, {"1277", tdis::n(reqNum)}, {"1022", beginDate}, {"1023", endDate}},
      "TRDPackageListData");
}

fnd::Value YRKTradeDataInterface::makeRequestHoldPositionList(S shareholderAccount, S stockCode, int reqPos,
                                                              int reqNum) {
  return tdis::common(11146,
                      {{"1019", shareholderAccount},
                       {"1036", stockCode},
                       {"1206", tdis::n(reqPos)},
                       {"1277", tdis::n(reqNum)}},
                      "TRDPackageListData");
}

fnd::Value YRKTradeDataInterface::makeRequestNewStockNumber(int position, int reqNum, S beginDate, S endDate) {
  return tdis::common(
      11148, {{"1206", tdis::n(position)}, {"1277", tdis::n(reqNum)}, {"1022", beginDate}, {"1023", endDate}},
      "TRDPackageListData");
}

fnd::Value YRKTradeDataInterface::makeRequestDeliveryOrderQuery(S currency, S beginDate, S endDate, int reqPos,
                                                                int reqNum) {
  return tdis::common(11152,
                      {{"1028", currency},
                       {"1022", beginDate},
                       {"1023", endDate},
                       {"1206", tdis::n(reqPos)},
                       {"1277", tdis::n(reqNum)}},
                      "TRDPackageListData");
}

fnd::Value YRKTradeDataInterface::makeRequestCashAccount() { return tdis::common(12092, {}, "TRDPackageData12092"); }

fnd::Value YRKTradeDataInterface::makeRequestCashSweep(S fundPassword, S transferToAccount, S currencyType) {
  return tdis::common(12100, {{"1031", fundPassword}, {"1406", transferToAccount}, {"1028", currencyType}},
                      "TRDSimplyResult");
}

fnd::Value YRKTradeDataInterface::makeRequestAskNewStock(S accountType, S shareholderAccount, S stockCode, S price,
                                                         S tradeAmount) {
  return tdis::common(12508,
                      {{"1021", accountType},
                       {"1019", shareholderAccount},
                       {"1036", stockCode},
                       {"1041", price},
                       {"1040", tradeAmount}},
                      "TRDSimplyResult");
}

fnd::Value YRKTradeDataInterface::makeRequestPlacing(S accountType, S shareholderAccount) {
  return tdis::common(12556, {{"1021", accountType}, {"1019", shareholderAccount}}, "TRDPackageListData");
}

fnd::Value YRKTradeDataInterface::makeRequestPurchaseQuery(S beginDate, S endDate, int reqPos, int reqNum) {
  return tdis::common(
      12024, {{"1022", beginDate}, {"1023", endDate}, {"1206", tdis::n(reqPos)}, {"1277", tdis::n(reqNum)}},
      "TRDPackageListData");
}

fnd::Value YRKTradeDataInterface::makeRequestIPOInfoQuery(S stockCode, S position, S requestType, S beginDate,
                                                          S endDate, int reqPos, int reqNum) {
  return tdis::common(12924,
                      {{"1036", stockCode},
                       {"1972", position},
                       {"2315", requestType},
                       {"1022", beginDate},
                       {"1023", endDate},
                       {"1206", tdis::n(reqPos)},
                       {"1277", tdis::n(reqNum)}},
                      "TRDPackageListData");
}

fnd::Value YRKTradeDataInterface::makeRequestIPOQuery(S queryKey, S position, S requestType, int reqPos, int reqNum) {
  return tdis::common(12926,
                      {{"6133", queryKey},
                       {"1972", position},
                       {"2315", requestType},
                       {"1206", tdis::n(reqPos)},
                       {"1277", tdis::n(reqNum)}},
                      "TRDPackageListData");
}

fnd::Value YRKTradeDataInterface::makeRequestBankTransfer(int direction, S bankCode, S fundPassword, S bankPassword,
                                                          S transferAmount, int currencyType) {
  return tdis::common(11122,
                      {{"1193", tdis::n(direction)},
                       {"1186", bankCode},
                       {"1031", fundPassword},
                       {"1189", bankPassword},
                       {"1192", transferAmount},
                       {"1028", tdis::n(currencyType)}},
                      "TRDSimplyResult");
}

fnd::Value YRKTradeDataInterface::makeRequestBankTransferQuery(S bankCode, int reqPos, int reqNum, S beginDate,
                                                               S endDate, int currencyType) {
  return tdis::common(11124,
                      {{"1186", bankCode},
                       {"1206", tdis::n(reqPos)},
                       {"1277", tdis::n(reqNum)},
                       {"1022", beginDate},
                       {"1023", endDate},
                       {"1028", tdis::n(currencyType)}},
                      "TRDPackageListData");
}

fnd::Value YRKTradeDataInterface::makeRequestBankBalance(S bankCode, S fundPassword, S bankPassword,
                                                         int currencyType) {
  return tdis::common(11126,
                      {{"1186", bankCode},
                       {"1031", fundPassword},
                       {"1189", bankPassword},
                       {"1028", tdis::n(currencyType)}},
                      "TRDPackageListData");
}

fnd::Value YRKTradeDataInterface::makeRequestBankInfo() { return tdis::common(11130, {}, "TRDPackageListData"); }

fnd::Value YRKTradeDataInterface::makeRequestStockConferenceList(int position, int reqNum, S conferenceID,
                                                                 S conferenceType, S conferenceSearchType,
                                                                 S requestType) {
  return tdis::common(12880,
                      {{"1206", tdis::n(position)},
                       {"1277", tdis::n(reqNum)},
                       {"6075", conferenceID},
                       {"1026", conferenceType},
                       {"6083", conferenceSearchType},
                       {"2315", requestType}},
                      "TRDPackageListData");
}

fnd::Value YRKTradeDataInterface::makeRequestStockMotionList(int position, int reqNum, S conferenceID, S motionID,
                                                             S motionType, S stockCode, S conferenceType,
                                                             S requestType) {
  return tdis::common(12882,
                      {{"1206", tdis::n(position)},
                       {"1277", tdis::n(reqNum)},
                       {"6075", conferenceID},
                       {"6076", motionID},
                       {"6077", motionType},
                       {"1036", stockCode},
                       {"1026", conferenceType},
                       {"2315", requestType}},
                      "TRDPackageListData");
}

fnd::Value YRKTradeDataInterface::makeRequestMotionVote(S accountType, S shareholderCode, S conferenceID, S motionID,
                                                        S motionType, S voteType, S voteAmount, S stockCode,
                                                        S requestType) {
  return tdis::common(12882,
                      {{"1021", accountType},
                       {"1019", shareholderCode},
                       {"6075", conferenceID},
                       {"6076", motionID},
                       {"6077", motionType},
                       {"1026", voteType},
                       {"1040", voteAmount},
                       {"1036", stockCode},
                       {"2315", requestType}},
                      "TRDSimplyResult");
}

}  // namespace yrk
