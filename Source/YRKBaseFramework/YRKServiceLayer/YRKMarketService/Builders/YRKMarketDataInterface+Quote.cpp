#include "YRKMarketDataInterface+Quote.h"

#include "DLCommonFunc.h"
#include "YRKMarketDataInterface.h"

namespace yrk::YRKMarketDataInterfaceQuote {

namespace {

using F = DLCommonFunc;

fnd::Value byCode(int64_t type, std::string_view code, int64_t reqTag, bool parse) {
  return YRKMarketDataInterface::requestStkInfoByCode(type, reqTag, code, parse);
}

fnd::Value compressedRecord(int64_t type, fnd::Bytes body, int64_t reqTag, bool parse) {
  fnd::Value record = YRKMarketDataInterface::makeRecord(type, std::move(body), parse);
  record.set("ReqHeaderAttrs", kCompressedReplyAttrs);
  record.set("ReqTag", reqTag);
  return record;
}

}  // namespace

fnd::Value makeRequestSecurityStaticData(std::string_view code, int64_t reqTag, bool isParserRspData) {
  return byCode(2939, code, reqTag, isParserRspData);
}

fnd::Value makeRequestSecurityDynamicData(std::string_view code, int64_t reqTag, bool isParserRspData) {
  return byCode(2940, code, reqTag, isParserRspData);
}

fnd::Value makeRequestBuySellData(std::string_view code, int64_t reqTag, bool isParserRspData) {
  return byCode(2204, code, reqTag, isParserRspData);
}

fnd::Value makeRequestRiseFallCount(std::string_view code, int64_t reqTag, bool isParserRspData) {
  return byCode(2206, code, reqTag, isParserRspData);
}

fnd::Value makeRequestIndexWithReqTag(int64_t reqTag, bool isParserRspData) {
  fnd::Value record = YRKMarketDataInterface::makeRecord(2207, fnd::Bytes(), isParserRspData);
  record.set("ReqTag", reqTag);
  return record;
}

fnd::Value makeRequestStockRelativeInfo(std::string_view code, int16_t infoType, int32_t infoId,
                                        bool isParserRspData) {
  fnd::Bytes body;
  F::writeString(body, code);
  F::writeShort(body, infoType);
  F::writeIntNum(body, infoId);
  return YRKMarketDataInterface::makeRecord(2600, std::move(body), isParserRspData);
}

fnd::Value makeRequestStockInfoList(std::string_view code, int16_t infoType, int16_t infoId, int16_t infoSize,
                                    bool isParserRspData) {
  fnd::Bytes body;
  F::writeString(body, code);
  F::writeShort(body, infoType);
  F::writeShort(body, infoId);
  F::writeShort(body, infoSize);
  return YRKMarketDataInterface::makeRecord(2602, std::move(body), isParserRspData);
}

fnd::Value makeRequestRealTimeInfo(int8_t kind, bool isParserRspData) {
  fnd::Bytes body;
  F::writeByte(body, kind);
  return YRKMarketDataInterface::makeRecord(2913, std::move(body), isParserRspData);
}

fnd::Value makeRequestMinuteLineData(std::string_view code, int32_t beginPos, int64_t reqTag, bool isParserRspData) {
  fnd::Bytes body;
  F::writeString(body, code);
  F::writeShort(body, static_cast<int16_t>(beginPos & 0xFFFF));
  return compressedRecord(2942, std::move(body), reqTag, isParserRspData);
}

fnd::Value makeRequestKLineData(std::string_view code, int8_t klineType, int32_t endDate, int16_t reqNum,
                                int32_t reqDirection, int64_t reqTag, bool isParserRspData) {
  fnd::Bytes body;
  F::writeString(body, code);
  F::writeByte(body, klineType);
  F::writeIntNum(body, endDate);
  F::writeShort(body, reqNum);
  fnd::Value record = compressedRecord(2944, std::move(body), reqTag, isParserRspData);
  record.set("kReqDirection", reqDirection);
  return record;
}

}  // namespace yrk::YRKMarketDataInterfaceQuote
