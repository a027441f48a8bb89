// The builders of OTC products, product protocols and collection plans. Parameters go out in the
// order of the function's table; int arguments as decimal text. Products are named by code (6002)
// and company (6003); the caller's request type goes in 2315, except for the OTC cancellation
// (3215) and the protocol list 12376 (1026).

#include "YRKTradeDataInterface.h"
#include "YRKTradeRequestParams.h"

namespace yrk {

namespace yrk_trade_data_interface_otc {

using yrk_trade_request_params::common;
using yrk_trade_request_params::Entries;
using yrk_trade_request_params::kList;
using yrk_trade_request_params::kSimple;
using yrk_trade_request_params::n;

}  // namespace yrk_trade_data_interface_otc

namespace tdio = yrk_trade_data_interface_otc;
using S = const std::string&;

// ---- OTC products ----

fnd::Value YRKTradeDataInterface::makeRequestOTCProductInfoList(int position, int reqNum, S productCode,
                                                                S operateType, S riskGrade, S sequenceType,
                                                                S requestType) {
  return tdio::common(12692,
                      {{"1206", tdio::n(position)},
                       {"1277", tdio::n(reqNum)},
                       {"6002", productCode},
                       {"1395", operateType},
                       {"3009", riskGrade},
                       {"6032", sequenceType},
                       {"2315", requestType}},
                      tdio::kList);
}

fnd::Value YRKTradeDataInterface::makeRequestOTCEntrust(S direction, S accountType, S shareholderCode,
                                                        S exchangeCode, S tradePrice, S tradeAmount, S promiseID,
                                                        S person, S telephone, S riskType, S requestType) {
  return tdio::common(12694,
                      {{"1026", direction},
                       {"1021", accountType},
                       {"1019", shareholderCode},
                       {"6002", exchangeCode},
                       {"1041", tradePrice},
                       {"1040", tradeAmount},
                       {"1347", promiseID},
                       {"2325", person},
                       {"1024", telephone},
                       {"1396", riskType},
                       {"2315", requestType}},
                      tdio::kSimple);
}

fnd::Value YRKTradeDataInterface::makeRequestOTCstockHoldList(int position, int reqNum, S accountType,
                                                              S shareholderCode, S productCode, S requestType) {
  return tdio::common(12696,
                      {{"1206", tdio::n(position)},
                       {"1277", tdio::n(reqNum)},
                       {"1021", accountType},
                       {"1019", shareholderCode},
                       {"6002", productCode},
                       {"2315", requestType}},
                      tdio::kList);
}

fnd::Value YRKTradeDataInterface::makeRequestAssetInfo(S currency, S requestType) {
  return tdio::common(12710, {{"1028", currency}, {"2315", requestType}}, tdio::kList);
}

fnd::Value YRKTradeDataInterface::makeRequestOTCWithdrawalList(int position, int reqNum, S buysellFlag,
                                                               S entrustId, S productCode, S requestType) {
  return tdio::common(12698,
                      {{"1206", tdio::n(position)},
                       {"1277", tdio::n(reqNum)},
                       {"1026", buysellFlag},
                       {"1042", entrustId},
                       {"6002", productCode},
                       {"2315", requestType}},
                      tdio::kList);
}

fnd::Value YRKTradeDataInterface::makeRequestOTCWithdrawal(S callbackParam, S requestType) {
  return tdio::common(12700, {{"1800", callbackParam}, {"3215", requestType}}, tdio::kSimple);
}

fnd::Value YRKTradeDataInterface::makeRequestOTC2TodayEntrustList(int position, int reqNum, S productCode,
                                                                  S buySellType, S withdrawalType, S entrustId,
                                                                  S requestType) {
  return tdio::common(12702,
                      {{"1206", tdio::n(position)},
                       {"1277", tdio::n(reqNum)},
                       {"6002", productCode},
                       {"1026", buySellType},
                       {"1214", withdrawalType},
                       {"1042", entrustId},
                       {"2315", requestType}},
                      tdio::kList);
}

fnd::Value YRKTradeDataInterface::makeRequestOTCTodayDealList(int position, int reqNum, S productCode, S entrustId,
                                                              S requestType) {
  return tdio::common(12704,
                      {{"1206", tdio::n(position)},
                       {"1277", tdio::n(reqNum)},
                       {"6002", productCode},
                       {"1042", entrustId},
                       {"2315", requestType}},
                      tdio::kList);
}

fnd::Value YRKTradeDataInterface::makeRequestOTC2HistoryEntrustList(int position, int reqNum, S beginDate,
                                                                    S endDate, S productCode, S buysellFlag,
                                                                    S requestType) {
  return tdio::common(12706,
                      {{"1206", tdio::n(position)},
                       {"1277", tdio::n(reqNum)},
                       {"1022", beginDate},
                       {"1023", endDate},
                       {"6002", productCode},
                       {"1026", buysellFlag},
                       {"2315", requestType}},
                      tdio::kList);
}

fnd::Value YRKTradeDataInterface::makeRequestOTCHistoryDealList(int position, int reqNum, S beginDate, S endDate,
                                                                S productCode, S buysellFlag, S requestType) {
  return tdio::common(12708,
                      {{"1206", tdio::n(position)},
                       {"1277", tdio::n(reqNum)},
                       {"1022", beginDate},
                       {"1023", endDate},
                       {"6002", productCode},
                       {"1026", buysellFlag},
                       {"2315", requestType}},
                      tdio::kList);
}

fnd::Value YRKTradeDataInterface::makeRequestOTCTodayEntrustList(int position, int reqNum, S productCode,
                                                                 S productCompanyCode, S buySellType,
                                                                 S withdrawalType, S entrustId, S requestType) {
  return tdio::common(12858,
                      {{"1206", tdio::n(position)},
                       {"1277", tdio::n(reqNum)},
                       {"6002", productCode},
                       {"6003", productCompanyCode},
                       {"1026", buySellType},
                       {"1214", withdrawalType},
                       {"1042", entrustId},
                       {"2315", requestType}},
                      tdio::kList);
}

fnd::Value YRKTradeDataInterface::makeRequestOTCHistoryEntrustList(int position, int reqNum, S beginDate,
                                                                   S endDate, S productCode, S productCompanyCode,
                                                                   S buySellType, S requestType) {
  return tdio::common(12862,
                      {{"1206", tdio::n(position)},
                       {"1277", tdio::n(reqNum)},
                       {"1022", beginDate},
                       {"1023", endDate},
                       {"6002", productCode},
                       {"6003", productCompanyCode},
                       {"1026", buySellType},
                       {"2315", requestType}},
                      tdio::kList);
}

// ---- product protocols ----

fnd::Value YRKTradeDataInterface::makeRequestOTCProtocolInfoList(int position, int reqNum, S productCode,
                                                                 S productType, S requestType) {
  return tdio::common(12382,
                      {{"1206", tdio::n(position)},
                       {"1277", tdio::n(reqNum)},
                       {"6002", productCode},
                       {"1026", productType},
                       {"2315", requestType}},
                      "TRDPackageListData12382");
}

fnd::Value YRKTradeDataInterface::makeRequestProtocolInfo(S fundCode, S companyCode, S prtocolID, S callBackMark,
                                                          S requestType) {
  return tdio::common(12384,
                      {{"1090", fundCode},
                       {"1115", companyCode},
                       {"1868", prtocolID},
                       {"1800", callBackMark},
                       {"2315", requestType}},
                      tdio::kList);
}

fnd::Value YRKTradeDataInterface::makeRequestOTCReportProtocol(S fundCode, S companyCode, S signType,
                                                               S callBackMark, S requestType) {
  return tdio::common(12386,
                      {{"1090", fundCode},
                       {"1115", companyCode},
                       {"1026", signType},
                       {"1800", callBackMark},
                       {"2315", requestType}},
                      tdio::kList);
}

fnd::Value YRKTradeDataInterface::makeRequestProtocolInfoList(int position, int reqNum, S productCode,
                                                              S requestType) {
  return tdio::common(
      12376, {{"1206", tdio::n(position)}, {"1277", tdio::n(reqNum)}, {"6002", productCode}, {"1026", requestType}},
      tdio::kList);
}

fnd::Value YRKTradeDataInterface::makeRequestReportProtocol(S reportProtocolMark, S reportMark, S accountType,
                                                            S shareholderCode, S openDate, S fundRange,
                                                            S callBackMark) {
  return tdio::common(12380,
                      {{"1864", reportProtocolMark},
                       {"1026", reportMark},
                       {"1021", accountType},
                       {"1019", shareholderCode},
                       {"6007", openDate},
                       {"6008", fundRange},
                       {"1800", callBackMark}},
                      tdio::kList);
}

// ---- collection plans ----

fnd::Value YRKTradeDataInterface::makeRequestCPproductInfoList(int position, int reqNum, S stockCode,
                                                               S companyCode, S optionType, S requestType) {
  return tdio::common(12848,
                      {{"1206", tdio::n(position)},
                       {"1277", tdio::n(reqNum)},
                       {"6002", stockCode},
                       {"6003", companyCode},
                       {"1395", optionType},
                       {"2315", requestType}},
                      tdio::kList);
}

fnd::Value YRKTradeDataInterface::makeRequestCollectAvailableAmount(S direction, S stockCode, S requestType) {
  return tdio::common(12856, {{"1026", direction}, {"6002", stockCode}, {"2315", requestType}}, tdio::kList);
}

fnd::Value YRKTradeDataInterface::makeRequestCollectEntrust(S direction, S exchangeCode, S companyCode,
                                                            S tradeAmount, S amountType, S ransomType, S riskType,
                                                            S callback, S requestType) {
  return tdio::common(12850,
                      {{"1026", direction},
                       {"6002", exchangeCode},
                       {"6003", companyCode},
                       {"1040", tradeAmount},
                       {"1945", amountType},
                       {"1583", ransomType},
                       {"1396", riskType},
                       {"1800", callback},
                       {"2315", requestType}},
                      tdio::kSimple);
}

fnd::Value YRKTradeDataInterface::makeRequestCollectWithdrawal(S callbackParam, S requestType) {
  return tdio::common(12852, {{"1800", callbackParam}, {"2315", requestType}}, tdio::kSimple);
}

fnd::Value YRKTradeDataInterface::makeRequestCollectAssetInfo(int position, int reqNum, S stockCode, S companyCode,
                                                              S requestType) {
  return tdio::common(12854,
                      {{"1206", tdio::n(position)},
                       {"1277", tdio::n(reqNum)},
                       {"6002", stockCode},
                       {"6003", companyCode},
                       {"2315", requestType}},
                      tdio::kList);
}

fnd::Value YRKTradeDataInterface::makeRequestCollectionList(int position, int reqNum, S stockCode, S companyCode,
                                                            S entrustType, S entrustID, S requestType) {
  return tdio::common(12860,
                      {{"1206", tdio::n(position)},
                       {"1277", tdio::n(reqNum)},
                       {"6002", stockCode},
                       {"6003", companyCode},
                       {"1026", entrustType},
                       {"1042", entrustID},
                       {"2315", requestType}},
                      tdio::kList);
}

fnd::Value YRKTradeDataInterface::makeRequestCollectHistoryEntrustList(int position, int reqNum, S beginDate,
                                                                       S endDate, S requestType) {
  return tdio::common(12862,
                      {{"1206", tdio::n(position)},
                       {"1277", tdio::n(reqNum)},
                       {"1022", beginDate},
                       {"1023", endDate},
                       {"2315", requestType}},
                      tdio::kList);
}

fnd::Value YRKTradeDataInterface::makeRequestCollectHistoryTradeList(int position, int reqNum, S beginDate,
                                                                     S endDate, S requestType) {
  return tdio::common(12864,
                      {{"1206", tdio::n(position)},
                       {"1277", tdio::n(reqNum)},
                       {"1022", beginDate},
                       {"1023", endDate},
                       {"2315", requestType}},
                      tdio::kList);
}

fnd::Value YRKTradeDataInterface::makeRequestCollectExchange(S productCode, S companyCodeOut, S stockCodeIn,
                                                             S exchangeAmount, S redemption, S riskType,
                                                             S requestType) {
  return tdio::common(12866,
                      {{"6002", productCode},
                       {"6003", companyCodeOut},
                       {"6067", stockCodeIn},
                       {"1040", exchangeAmount},
                       {"1583", redemption},
                       {"1396", riskType},
                       {"2315", requestType}},
                      tdio::kList);
}

fnd::Value YRKTradeDataInterface::makeRequestCollectDividend(S productCode, S companyCode, S dividendType,
                                                             S requestType) {
  return tdio::common(
      12868, {{"6002", productCode}, {"6003", companyCode}, {"1096", dividendType}, {"2315", requestType}},
      tdio::kList);
}

}  // namespace yrk
