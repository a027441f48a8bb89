// The builders of Hong Kong trading: Hong Kong connect on the mainland account's session (with
// the caller's request type in 2315), and the separate Hong Kong broker after its own login
// (whose requests carry its shorter common block and no request type). Parameters go out in the
// order of the function's table; int arguments as decimal text.

#include "YRKTradeDataInterface.h"
#include "YRKTradeRequestParams.h"

namespace yrk {

namespace yrk_trade_data_interface_hong_kong {

using yrk_trade_request_params::common;
using yrk_trade_request_params::Entries;
using yrk_trade_request_params::kList;
using yrk_trade_request_params::kSimple;
using yrk_trade_request_params::n;

// A paged list of Hong Kong connect with one more field before the request type.
fnd::Value connectList(int function, int position, int reqNum, const char* tag, const std::string& value,
                       const std::string& requestType) {
  return common(function, {{"1206", n(position)}, {"1277", n(reqNum)}, {tag, value}, {"2315", requestType}},
                "TRDPackageListData");
}

fnd::Value connectDatedList(int function, int position, int reqNum, const std::string& beginDate,
                            const std::string& endDate, const std::string& requestType) {
  return common(
      function,
      {{"1206", n(position)}, {"1277", n(reqNum)}, {"1022", beginDate}, {"1023", endDate}, {"2315", requestType}},
      "TRDPackageListData");
}

fnd::Value brokerList(int function, int position, int reqNum, const std::string& orderWay,
                      const std::string& state) {
  return common(function, {{"1206", n(position)}, {"1277", n(reqNum)}, {"1319", orderWay}, {"1043", state}},
                "TRDPackageListData");
}

fnd::Value brokerDatedList(int function, int position, int reqNum, const std::string& beginDate,
                           const std::string& endDate, const std::string& orderWay, const std::string& state) {
  return common(function,
                {{"1206", n(position)},
                 {"1277", n(reqNum)},
                 {"1022", beginDate},
                 {"1023", endDate},
                 {"1319", orderWay},
                 {"1043", state}},
                "TRDPackageListData");
}

}  // namespace yrk_trade_data_interface_hong_kong

namespace tdih = yrk_trade_data_interface_hong_kong;
using S = const std::string&;

// ---- Hong Kong connect ----

fnd::Value YRKTradeDataInterface::makeRequestHKStockInfo(S stockCode, S accountType, S requestType) {
  return tdih::common(12670, {{"1036", stockCode}, {"1021", accountType}, {"2315", requestType}}, tdih::kList);
}

fnd::Value YRKTradeDataInterface::makeRequestHKStockPriceList(S priceListKey, S requestType) {
  return tdih::common(12678, {{"6028", priceListKey}, {"2315", requestType}}, tdih::kList);
}

fnd::Value YRKTradeDataInterface::makeRequestHKStockEntrust(S direction, S accountType, S shareholderCode,
                                                            S stockCode, S tradePrice, S tradeAmount, S orderType,
                                                            S orderTime, S riskType, S requestType) {
  return tdih::common(12650,
                      {{"1026", direction},
                       {"1021", accountType},
                       {"1019", shareholderCode},
                       {"1036", stockCode},
                       {"1041", tradePrice},
                       {"1040", tradeAmount},
                       {"6014", orderType},
                       {"6015", orderTime},
                       {"1396", riskType},
                       {"2315", requestType}},
                      tdih::kSimple);
}

fnd::Value YRKTradeDataInterface::makeRequestHKStockWithdrawal(S callbackParam, S requestType) {
  return tdih::common(12652, {{"1800", callbackParam}, {"2315", requestType}}, tdih::kSimple);
}

fnd::Value YRKTradeDataInterface::makeRequestHKStockWithdrawalList(int position, int reqNum, S stockCode,
                                                                   S requestType) {
  return tdih::connectList(12656, position, reqNum, "1036", stockCode, requestType);
}

fnd::Value YRKTradeDataInterface::makeRequestHKStockTodayEntrustList(int position, int reqNum, S stockCode,
                                                                     S requestType) {
  return tdih::connectList(12658, position, reqNum, "1036", stockCode, requestType);
}

fnd::Value YRKTradeDataInterface::makeRequestHKStockTodayDealList(int position, int reqNum, S stockCode,
                                                                  S requestType) {
  return tdih::connectList(12660, position, reqNum, "1036", stockCode, requestType);
}

fnd::Value YRKTradeDataInterface::makeRequestHKStockHistoryEntrustList(int position, int reqNum, S beginDate,
                                                                       S endDate, S requestType) {
  return tdih::connectDatedList(12662, position, reqNum, beginDate, endDate, requestType);
}

fnd::Value YRKTradeDataInterface::makeRequestHKStockHistoryDealList(int position, int reqNum, S beginDate,
                                                                    S endDate, S requestType) {
  return tdih::connectDatedList(12664, position, reqNum, beginDate, endDate, requestType);
}

fnd::Value YRKTradeDataInterface::makeRequestHKStockJGDList(int position, int reqNum, S beginDate, S endDate,
                                                            S requestType) {
  return tdih::connectDatedList(12676, position, reqNum, beginDate, endDate, requestType);
}

fnd::Value YRKTradeDataInterface::makeRequestHKStockAssetInfo(S currency, S requestType) {
  return tdih::common(12666, {{"1028", currency}, {"2315", requestType}}, tdih::kList);
}

fnd::Value YRKTradeDataInterface::makeRequestHKStockstockHoldList(int position, int reqNum, S stockType,
                                                                  S requestType) {
  return tdih::connectList(12654, position, reqNum, "1026", stockType, requestType);
}

// ---- the Hong Kong broker ----

fnd::Value YRKTradeDataInterface::makeRequestHKTradeQuery(int position, int reqNum) {
  return tdih::common(15002, {{"1206", tdih::n(position)}, {"1277", tdih::n(reqNum)}}, tdih::kList);
}

fnd::Value YRKTradeDataInterface::makeRequestHKTradeBalanceQuery() { return tdih::common(15004, {}, tdih::kList); }

fnd::Value YRKTradeDataInterface::makeRequestHKTradeEntrust(S direction, S exchangeName, S stockCode, S tradePrice,
                                                            S tradeAmount, S priceWarning, S confirmWarning,
                                                            S orderType, S validityOfOrderType,
                                                            S whetherEmbedded) {
  return tdih::common(15006,
                      {{"1026", direction},
                       {"1004", exchangeName},
                       {"1036", stockCode},
                       {"1041", tradePrice},
                       {"1040", tradeAmount},
                       {"1314", priceWarning},
                       {"1315", confirmWarning},
                       {"1316", orderType},
                       {"1317", validityOfOrderType},
                       {"5004", whetherEmbedded}},
                      tdih::kSimple);
}

fnd::Value YRKTradeDataInterface::makerequestHKTradeCancellations(S entrustNumber) {
  return tdih::common(15008, {{"1042", entrustNumber}}, tdih::kList);
}

fnd::Value YRKTradeDataInterface::makerequestHKTradeChange(S entrustNumber, S tradePrice, S tradeAmount,
                                                           S priceWarning, S confirmWarning) {
  return tdih::common(15010,
                      {{"1040", tradeAmount},
                       {"1041", tradePrice},
                       {"1042", entrustNumber},
                       {"1314", priceWarning},
                       {"1315", confirmWarning}},
                      tdih::kList);
}

fnd::Value YRKTradeDataInterface::makeRequestHKTradeCancellationsQuery(int position, int reqNum, S orderWay) {
  return tdih::common(15012, {{"1206", tdih::n(position)}, {"1277", tdih::n(reqNum)}, {"1319", orderWay}},
                      tdih::kList);
}

fnd::Value YRKTradeDataInterface::makeRequestHKTradeChangePassword(S newPassword) {
  return tdih::common(15014, {{"1032", newPassword}}, tdih::kList);
}

fnd::Value YRKTradeDataInterface::makeRequestHKTradeTodayEntrustList(int position, int reqNum, S tradeOrderWay,
                                                                     S stateThat) {
  return tdih::brokerList(15016, position, reqNum, tradeOrderWay, stateThat);
}

fnd::Value YRKTradeDataInterface::makeRequestHKTradeHistoryEntrustList(int position, int reqNum, S beginDate,
                                                                       S endDate, S tradeOrderWay, S stateThat) {
  return tdih::brokerDatedList(15018, position, reqNum, beginDate, endDate, tradeOrderWay, stateThat);
}

fnd::Value YRKTradeDataInterface::makeRequestHKTradeTodayDealList(int position, int reqNum, S tradeOrderWay,
                                                                  S stateThat) {
  return tdih::brokerList(15020, position, reqNum, tradeOrderWay, stateThat);
}

fnd::Value YRKTradeDataInterface::makeRequestHKTradeHistoryDealList(int position, int reqNum, S beginDate,
                                                                    S endDate, S tradeOrderWay, S stateThat) {
  return tdih::brokerDatedList(15022, position, reqNum, beginDate, endDate, tradeOrderWay, stateThat);
}

fnd::Value YRKTradeDataInterface::makeRequestHKTradeServerInformation() {
  return tdih::common(15042, {}, tdih::kList);
}

fnd::Value YRKTradeDataInterface::makeRequestHKTradeCostQuery(S direction, S exchangeName, S stockCode,
                                                              S tradePrice, S tradeAmount, S orderWay) {
  return tdih::common(15044,
                      {{"1026", direction},
                       {"1003", exchangeName},
                       {"1036", stockCode},
                       {"1041", tradePrice},
                       {"1040", tradeAmount},
                       {"1319", orderWay}},
                      tdih::kList);
}

fnd::Value YRKTradeDataInterface::makeRequestHKTradeMarketInformation() {
  return tdih::common(15048, {}, tdih::kList);
}

fnd::Value YRKTradeDataInterface::makeRequestHKTradExchangeRate() { return tdih::common(15050, {}, tdih::kList); }

fnd::Value YRKTradeDataInterface::makeRequestHKTradeAssetsBalance() { return tdih::common(15052, {}, tdih::kList); }

fnd::Value YRKTradeDataInterface::makeRequestHKTradeEmbedded() { return tdih::common(15056, {}, tdih::kList); }

fnd::Value YRKTradeDataInterface::makeRequestHKTradeCashDeposited() { return tdih::common(15058, {}, tdih::kList); }

fnd::Value YRKTradeDataInterface::makeRequestHKTradeStockTransactions() {
  return tdih::common(15060, {}, tdih::kList);
}

fnd::Value YRKTradeDataInterface::makeRequestHKTradeEmbeddedRelease(S entrustNumber) {
  return tdih::common(15062, {{"1042", entrustNumber}}, tdih::kList);
}

fnd::Value YRKTradeDataInterface::makeRequestHKTradePriceListQuery(S priceListKey) {
  return tdih::common(15064, {{"5006", priceListKey}}, tdih::kList);
}

}  // namespace yrk
