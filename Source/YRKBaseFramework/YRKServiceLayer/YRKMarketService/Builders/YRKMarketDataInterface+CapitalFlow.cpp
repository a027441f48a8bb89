#include "YRKMarketDataInterface+CapitalFlow.h"

#include "DLCommonFunc.h"
#include "YRKMarketDataInterface.h"

namespace yrk::YRKMarketDataInterfaceCapitalFlow {

namespace {

// Body: string code, 16-bit position, 16-bit count.
fnd::Value stockBigOrderRecord(int64_t type, std::string_view code, int16_t pos, int16_t num, int64_t reqTag,
                               bool parse) {
  fnd::Bytes body;
  DLCommonFunc::writeString(body, code);
  DLCommonFunc::writeShort(body, pos);
  DLCommonFunc::writeShort(body, num);
  fnd::Value record = YRKMarketDataInterface::makeRecord(type, std::move(body), parse);
  record.set("ReqTag", reqTag);
  return record;
}

}  // namespace

fnd::Value makeRequestLevel2DDXInfo(std::string_view code, int32_t date, int16_t num, int64_t reqTag,
                                    bool isParserRspData) {
  return YRKMarketDataInterface::requestLevel2Index(2918, reqTag, code, date, num, isParserRspData);
}

fnd::Value makeRequestLevel2DDYInfo(std::string_view code, int32_t date, int16_t num, int64_t reqTag,
                                    bool isParserRspData) {
  return YRKMarketDataInterface::requestLevel2Index(2919, reqTag, code, date, num, isParserRspData);
}

fnd::Value makeRequestLevel2DDZInfo(std::string_view code, int32_t date, int16_t num, int64_t reqTag,
                                    bool isParserRspData) {
  return YRKMarketDataInterface::requestLevel2Index(2920, reqTag, code, date, num, isParserRspData);
}

fnd::Value makeRequestCapitalInfo(std::string_view code, int64_t reqTag, bool isParserRspData) {
  return YRKMarketDataInterface::requestStkInfoByCode(2930, reqTag, code, isParserRspData);
}

fnd::Value makeRequestStockBigOrderDetail(std::string_view code, int16_t pos, int16_t num, int64_t interfaceNo,
                                          int64_t reqTag, bool isParserRspData) {
  return stockBigOrderRecord(interfaceNo, code, pos, num, reqTag, isParserRspData);
}

fnd::Value makeRequestBigOrderDetail(int64_t interfaceNo, std::string_view code, int16_t startPositon,
                                     int16_t requestCount, int64_t reqTag, bool isParserRspData) {
  return stockBigOrderRecord(interfaceNo, code, startPositon, requestCount, reqTag, isParserRspData);
}

fnd::Value makeRequestIndexBigOrderDetail(std::string_view code, int16_t pos, int32_t num, int64_t interfaceNo,
                                          int64_t reqTag, bool isParserRspData) {
  return YRKMarketDataInterface::requestNormalStkInfo(interfaceNo, reqTag, code, pos, num, isParserRspData);
}

}  // namespace yrk::YRKMarketDataInterfaceCapitalFlow
