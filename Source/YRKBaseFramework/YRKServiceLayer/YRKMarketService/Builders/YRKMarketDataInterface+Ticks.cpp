#include "YRKMarketDataInterface+Ticks.h"

#include "DLCommonFunc.h"
#include "YRKMarketDataInterface.h"

namespace yrk::YRKMarketDataInterfaceTicks {

namespace {

fnd::Value tradeRecord(int64_t type, std::string_view code, int32_t beginPos, int16_t reqNum, int64_t reqTag,
                       bool parse) {
  fnd::Bytes body;
  DLCommonFunc::writeString(body, code);
  DLCommonFunc::writeIntNum(body, beginPos);
  DLCommonFunc::writeShort(body, reqNum);
  fnd::Value record = YRKMarketDataInterface::makeRecord(type, std::move(body), parse);
  record.set("ReqTag", reqTag);
  return record;
}

}  // namespace

fnd::Value makeRequestMinuteTradeData(std::string_view code, int32_t beginPos, int16_t reqNum, int64_t interfaceNo,
                                      int64_t reqTag, bool isParserRspData) {
  return tradeRecord(interfaceNo, code, beginPos, reqNum, reqTag, isParserRspData);
}

fnd::Value makeRequestOrderTradeData(std::string_view code, int32_t beginPos, int16_t reqNum, int64_t reqTag,
                                     bool isParserRspData) {
  return tradeRecord(2971, code, beginPos, reqNum, reqTag, isParserRspData);
}

}  // namespace yrk::YRKMarketDataInterfaceTicks
