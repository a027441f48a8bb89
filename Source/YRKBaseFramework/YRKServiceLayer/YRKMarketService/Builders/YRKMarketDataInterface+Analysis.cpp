#include "YRKMarketDataInterface+Analysis.h"

#include "DLCommonFunc.h"
#include "YRKMarketDataInterface.h"

namespace yrk::YRKMarketDataInterfaceAnalysis {

namespace {

fnd::Value tagged(int64_t type, fnd::Bytes body, int64_t reqTag, bool parse) {
  fnd::Value record = YRKMarketDataInterface::makeRecord(type, std::move(body), parse);
  record.set("ReqTag", reqTag);
  return record;
}

}  // namespace

fnd::Value makeRequestStockAnalysisData(int16_t fieldMask, std::string_view stkCode, int64_t reqTag,
                                        bool isParserRspData) {
  fnd::Bytes body;
  DLCommonFunc::writeShort(body, fieldMask);
  DLCommonFunc::writeString(body, stkCode);
  return tagged(2973, std::move(body), reqTag, isParserRspData);
}

fnd::Value makeRequestStockFinancialData(std::string_view code, int64_t reqTag, bool isParserRspData) {
  fnd::Bytes body;
  DLCommonFunc::writeString(body, code);
  return tagged(2974, std::move(body), reqTag, isParserRspData);
}

fnd::Value makeRequestMarketFinancialData(int16_t market, int32_t crc, int64_t reqTag, bool isParserRspData) {
  fnd::Bytes body;
  DLCommonFunc::writeShort(body, market);
  DLCommonFunc::writeIntNum(body, crc);
  return tagged(2975, std::move(body), reqTag, isParserRspData);
}

}  // namespace yrk::YRKMarketDataInterfaceAnalysis
