#include "YRKMarketDataInterface+Indicators.h"

#include "DLCommonFunc.h"
#include "Foundation/Text.h"
#include "YRKMarketDataInterface.h"

namespace yrk::YRKMarketDataInterfaceIndicators {

using I = YRKMarketDataInterface;

fnd::Value makeRequestMinuteLineLevel2DDX(std::string_view code, int32_t pos, int64_t reqTag, bool isParserRspData) {
  return I::requestMinuteLineLevelIndex(2922, reqTag, code, pos, isParserRspData);
}

fnd::Value makeRequestMinuteLineLevel2Differ(std::string_view code, int32_t pos, int64_t reqTag,
                                             bool isParserRspData) {
  return I::requestMinuteLineLevelIndex(2923, reqTag, code, pos, isParserRspData);
}

fnd::Value makeRequestMinuteLineLevel2BuySellVolume(std::string_view code, int32_t pos, int64_t reqTag,
                                                    bool isParserRspData) {
  return I::requestMinuteLineLevelIndex(2924, reqTag, code, pos, isParserRspData);
}

fnd::Value makeRequestCapitalLine(std::string_view code, int32_t date, int32_t num, int64_t reqTag,
                                  bool isParserRspData) {
  return I::requestLevel2Index(2928, reqTag, code, date, static_cast<int16_t>(num), isParserRspData);
}

fnd::Value makeRequestBSPoint(std::string_view code, int32_t date, int32_t num, int64_t reqTag, bool isParserRspData) {
  return I::requestLevel2Index(2933, reqTag, code, date, static_cast<int16_t>(num), isParserRspData);
}

fnd::Value makeRequestStockScatter(std::string_view code, int64_t reqTag, bool isParserRspData) {
  return I::requestStkInfoByCode(2927, reqTag, code, isParserRspData);
}

fnd::Value makeRequestIndexGX(std::string_view code, int8_t type, int16_t beginPos, int16_t num, int64_t reqTag,
                              bool isParserRspData) {
  const std::u16string units = fnd::text::toUtf16(code);
  if (units.size() != 2) return fnd::Value();
  fnd::Bytes body;
  // One byte per character: the market prefixes are ASCII letters.
  DLCommonFunc::writeByte(body, static_cast<int8_t>(units[0] & 0xFF));
  DLCommonFunc::writeByte(body, static_cast<int8_t>(units[1] & 0xFF));
  DLCommonFunc::writeByte(body, type);
  DLCommonFunc::writeShort(body, beginPos);
  DLCommonFunc::writeShort(body, num);
  fnd::Value record = I::makeRecord(2929, std::move(body), isParserRspData);
  record.set("ReqTag", reqTag);
  return record;
}

fnd::Value makeRequestKeyIndex(int16_t position, int16_t requestCount, int64_t reqTag, bool isParserRspData) {
  fnd::Bytes body;
  DLCommonFunc::writeShort(body, position);
  DLCommonFunc::writeShort(body, requestCount);
  fnd::Value record = I::makeRecord(2964, std::move(body), isParserRspData);
  record.set("ReqTag", reqTag);
  return record;
}

fnd::Value makeRequestBMPData(bool isParserRspData) { return I::makeRequestNoParam(2989, isParserRspData); }

}  // namespace yrk::YRKMarketDataInterfaceIndicators
