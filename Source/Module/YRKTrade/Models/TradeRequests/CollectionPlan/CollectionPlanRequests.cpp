/*
 * Passes each plan request straight to its protocol builder and returns the built value; nothing
 * is sent, checked or stored here. The pages' model supplies the arguments and hands the results
 * to its request helper.
 */
#include "CollectionPlanRequests.h"

#include "YRKTradeDataInterface.h"

namespace yrk::CollectionPlanRequests {

using I = YRKTradeDataInterface;

// Position and count are numbers here, while every code and type is text.
fnd::Value productInfoList(int position, int reqNum, S stockCode, S companyCode, S optionType, S requestType) {
  return I::makeRequestCPproductInfoList(position, reqNum, stockCode, companyCode, optionType, requestType);
}

fnd::Value assetInfo(int position, int reqNum, S stockCode, S companyCode, S requestType) {
  return I::makeRequestCollectAssetInfo(position, reqNum, stockCode, companyCode, requestType);
}

fnd::Value fundAccountList(int position, int reqNum, S fundCode, S requestType) {
  return I::makeRequestFundAccountList(position, reqNum, fundCode, requestType);
}

fnd::Value availableAmount(S kind, S stockCode, S requestType) {
  return I::makeRequestCollectAvailableAmount(kind, stockCode, requestType);
}

fnd::Value protocolInfoList(int position, int reqNum, S productCode, S productType, S requestType) {
  return I::makeRequestOTCProtocolInfoList(position, reqNum, productCode, productType, requestType);
}

fnd::Value protocolInfo(S code, S companyCode, S protocolID, S callBackMark, S requestType) {
  return I::makeRequestProtocolInfo(code, companyCode, protocolID, callBackMark, requestType);
}

fnd::Value reportProtocol(S code, S companyCode, S signType, S callBackMark, S requestType) {
  return I::makeRequestOTCReportProtocol(code, companyCode, signType, callBackMark, requestType);
}

// All nine arguments are strings of one type, so two swapped ones still compile; keep their order
// equal to the builder's.
fnd::Value entrust(S kind, S code, S companyCode, S amount, S amountType, S ransomType, S riskType, S callback,
                   S requestType) {
  return I::makeRequestCollectEntrust(kind, code, companyCode, amount, amountType, ransomType, riskType, callback,
                                      requestType);
}

// The company code belongs to the product being left; the product being entered is named by its
// code alone.
fnd::Value exchange(S codeOut, S companyCodeOut, S codeIn, S amount, S redemption, S riskType, S requestType) {
  return I::makeRequestCollectExchange(codeOut, companyCodeOut, codeIn, amount, redemption, riskType, requestType);
}

// The one request here without a request type.
fnd::Value commonCapital(S currency) { return I::makeRequestCommonCapital(currency); }

}  // namespace yrk::CollectionPlanRequests
