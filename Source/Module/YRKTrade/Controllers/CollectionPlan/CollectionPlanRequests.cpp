#include "CollectionPlanRequests.h"

#include "YRKTradeDataInterface.h"

namespace yrk::CollectionPlanRequests {

namespace collection_plan_requests {

using Entries = std::initializer_list<std::pair<const char*, std::string>>;

fnd::Value common(int function, Entries entries, const char* rspClass) {
  fnd::Value p = fnd::Value::dictionary();
  for (const auto& [tag, value] : entries) p.set(fnd::Value(tag), fnd::Value(value));
  return YRKTradeDataInterface::makeCProtocolSendData(function, p, rspClass);
}

std::string n(int v) { return std::to_string(v); }

}  // namespace collection_plan_requests

namespace cpr = collection_plan_requests;

fnd::Value productInfoList(int position, int reqNum, S stockCode, S companyCode, S optionType, S requestType) {
  return cpr::common(12848,
                     {{"1206", cpr::n(position)}, {"1277", cpr::n(reqNum)}, {"6002", stockCode}, {"6003", companyCode},
                      {"1395", optionType}, {"2315", requestType}},
                     "TRDPackageListData");
}

fnd::Value assetInfo(int position, int reqNum, S stockCode, S companyCode, S requestType) {
  return cpr::common(12854,
                     {{"1206", cpr::n(position)}, {"1277", cpr::n(reqNum)}, {"6002", stockCode}, {"6003", companyCode},
                      {"2315", requestType}},
                     "TRDPackageListData");
}

fnd::Value fundAccountList(int position, int reqNum, S fundCode, S requestType) {
  return cpr::common(11926, {{"1206", cpr::n(position)}, {"1277", cpr::n(reqNum)}, {"1115", fundCode}, {"2315", requestType}},
                     "TRDPackageListData");
}

fnd::Value availableAmount(S kind, S stockCode, S requestType) {
  return cpr::common(12856, {{"1026", kind}, {"6002", stockCode}, {"2315", requestType}}, "TRDPackageListData");
}

fnd::Value protocolInfoList(int position, int reqNum, S productCode, S productType, S requestType) {
  return cpr::common(12382,
                     {{"1206", cpr::n(position)}, {"1277", cpr::n(reqNum)}, {"6002", productCode}, {"1026", productType},
                      {"2315", requestType}},
                     "TRDPackageListData12382");
}

fnd::Value protocolInfo(S code, S companyCode, S protocolID, S callBackMark, S requestType) {
  return cpr::common(12384,
                     {{"1090", code}, {"1115", companyCode}, {"1868", protocolID}, {"1800", callBackMark}, {"2315", requestType}},
                     "TRDPackageListData");
}

fnd::Value reportProtocol(S code, S companyCode, S signType, S callBackMark, S requestType) {
  return cpr::common(12386,
                     {{"1090", code}, {"1115", companyCode}, {"1026", signType}, {"1800", callBackMark}, {"2315", requestType}},
                     "TRDPackageListData");
}

fnd::Value entrust(S kind, S code, S companyCode, S amount, S amountType, S ransomType, S riskType, S callback,
                   S requestType) {
  return cpr::common(12850,
                     {{"1026", kind}, {"6002", code}, {"6003", companyCode}, {"1040", amount}, {"1945", amountType},
                      {"1583", ransomType}, {"1396", riskType}, {"1800", callback}, {"2315", requestType}},
                     "TRDSimplyResult");
}

fnd::Value exchange(S codeOut, S companyCodeOut, S codeIn, S amount, S redemption, S riskType, S requestType) {
  return cpr::common(12866,
                     {{"6002", codeOut}, {"6003", companyCodeOut}, {"6067", codeIn}, {"1040", amount}, {"1583", redemption},
                      {"1396", riskType}, {"2315", requestType}},
                     "TRDPackageListData");
}

fnd::Value commonCapital(S currency) { return YRKTradeDataInterface::makeRequestCommonCapital(currency); }

}  // namespace yrk::CollectionPlanRequests
