#include "YRKMarketDataInterface+Push.h"

#include "DLCommonFunc.h"
#include "YRKMarketDataInterface.h"

namespace yrk::YRKMarketDataInterfacePush {

namespace {

using F = DLCommonFunc;

fnd::Value pushRecord(fnd::Bytes body, bool parse, uint8_t pushTag, bool noResponse) {
  return makeRequestPushInfoSettings(body, parse, pushTag, noResponse);
}

}  // namespace

fnd::Bytes makeRequestPushNormalData(int8_t pushType, int32_t fieldType1, int32_t fieldType2) {
  fnd::Bytes body;
  F::writeByte(body, pushType);
  F::writeIntNum(body, fieldType1);
  F::writeIntNum(body, fieldType2);
  return body;
}

fnd::Value makeRequestPushInfoSettings(const fnd::Bytes& body, bool isParserRspdata, uint8_t pushTag,
                                       bool isNoResponse) {
  fnd::Value record = YRKMarketDataInterface::makeRecord(2978, body, isParserRspdata);
  record.set("isNoResponse", isNoResponse);
  if (pushTag != 0) record.set("ReqHeaderTag", static_cast<int64_t>(pushTag));
  return record;
}

fnd::Value makeRequestPushStockInfoSettingsFieldType1FieldType2IsParserRspdataStkCodePushTag(
    int8_t pushType, int32_t fieldType1, int32_t fieldType2, bool isParserRspdata, std::string_view stkCode,
    uint8_t pushTag) {
  fnd::Bytes body = makeRequestPushNormalData(pushType, fieldType1, fieldType2);
  F::writeShort(body, 1);
  F::writeString(body, stkCode);
  return pushRecord(std::move(body), isParserRspdata, pushTag, fieldType2 != 0);
}

fnd::Value makeRequestPushStockInfoSettingsFieldType1FieldType2IsParserRspdataStkCodeListPushTag(
    int8_t pushType, int32_t fieldType1, int32_t fieldType2, bool isParserRspdata,
    const std::vector<std::string>& stkCodeList, uint8_t pushTag) {
  fnd::Bytes body = makeRequestPushNormalData(pushType, fieldType1, fieldType2);
  F::writeShort(body, static_cast<int16_t>(stkCodeList.size()));
  for (const std::string& code : stkCodeList) F::writeString(body, code);
  return pushRecord(std::move(body), isParserRspdata, pushTag, fieldType2 != 0);
}

fnd::Value makeRequestPushListInfoSettings(int8_t pushType, int32_t fieldType1, int32_t fieldType2,
                                           bool isParserRspdata, int16_t classId, int8_t direct, int8_t sortType,
                                           int16_t beginPos, int16_t reqNum, uint8_t pushTag) {
  fnd::Bytes body = makeRequestPushNormalData(pushType, fieldType1, fieldType2);
  F::writeShort(body, classId);
  F::writeByte(body, direct);
  F::writeByte(body, sortType);
  F::writeShort(body, beginPos);
  F::writeShort(body, reqNum);
  return pushRecord(std::move(body), isParserRspdata, pushTag, fieldType2 != 0);
}

fnd::Value makeRequestCancelPushInfoSettings(int8_t pushType, bool isParserRspdata, uint8_t pushTag) {
  fnd::Bytes body;
  F::writeByte(body, pushType);
  return pushRecord(std::move(body), isParserRspdata, pushTag, true);
}

fnd::Value makeRequestAdverData(int16_t advertKind, int16_t interfaceType, int16_t appTag, int16_t deviceVer,
                                int32_t curCrc, int64_t reqTag, bool isParserRspData) {
  fnd::Bytes body;
  F::writeShort(body, advertKind);
  F::writeShort(body, interfaceType);
  F::writeShort(body, appTag);
  F::writeShort(body, deviceVer);
  F::writeIntNum(body, curCrc);
  fnd::Value record = YRKMarketDataInterface::makeRecord(2988, std::move(body), isParserRspData);
  record.set("ReqTag", reqTag);
  record.set("isNoResponse", true);
  return record;
}

fnd::Value makeRequestPublicPushInfoWithCrc(int32_t crc) {
  fnd::Bytes body;
  F::writeIntNum(body, crc);
  fnd::Value record = YRKMarketDataInterface::makeRecord(2996, std::move(body), true);
  record.set("isNoResponse", false);
  return record;
}

}  // namespace yrk::YRKMarketDataInterfacePush
