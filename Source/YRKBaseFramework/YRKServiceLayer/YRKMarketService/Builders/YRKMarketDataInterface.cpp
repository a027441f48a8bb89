#include "YRKMarketDataInterface.h"

#include "DLCommonFunc.h"

namespace yrk {

namespace {

using F = DLCommonFunc;

fnd::Value withTag(fnd::Value record, int64_t reqTag) {
  record.set("ReqTag", reqTag);
  return record;
}

fnd::Value commonInterface(int64_t type, int8_t resultTag, int16_t headerAttrs, const fnd::Bytes& sendData,
                           int64_t reqTag, const fnd::Value& param, bool parse) {
  fnd::Bytes body;
  F::writeByte(body, resultTag);
  F::writeData(body, sendData);
  fnd::Value record = fnd::Value::dictionary();
  record.set("reqType", type);
  record.set("ReqHeaderAttrs", static_cast<int>(headerAttrs));
  record.set("ReqNSData", fnd::Value::data(std::move(body)));
  record.set("isNoResponse", resultTag == 0);
  record.set("ReqTag", reqTag);
  record.set("NeedParserRspData", parse);
  if (!param.isNil()) record.set("ReqParam", param);
  return record;
}

void writeServerKinds(fnd::Bytes& body, const std::vector<int32_t>& svrlist) {
  if (svrlist.empty()) return;
  F::writeShort(body, static_cast<int16_t>(svrlist.size()));
  for (int32_t kind : svrlist) F::writeIntNum(body, kind);
}

}  // namespace

fnd::Value YRKMarketDataInterface::makeRecord(int64_t type, fnd::Bytes body, bool isParserRspData) {
  fnd::Value record = fnd::Value::dictionary();
  record.set("reqType", type);
  record.set("ReqNSData", fnd::Value::data(std::move(body)));
  record.set("NeedParserRspData", isParserRspData);
  return record;
}

fnd::Value YRKMarketDataInterface::requestStkInfoByCode(int64_t type, int64_t reqTag, std::string_view code,
                                                        bool isParserRspData) {
  fnd::Bytes body;
  F::writeString(body, code);
  return withTag(makeRecord(type, std::move(body), isParserRspData), reqTag);
}

fnd::Value YRKMarketDataInterface::requestLevel2Index(int64_t type, int64_t reqTag, std::string_view code, int32_t date,
                                                      int16_t num, bool isParserRspData) {
  fnd::Bytes body;
  F::writeString(body, code);
  F::writeIntNum(body, date);
  F::writeShort(body, num);
  return withTag(makeRecord(type, std::move(body), isParserRspData), reqTag);
}

fnd::Value YRKMarketDataInterface::requestMinuteLineLevelIndex(int64_t type, int64_t reqTag, std::string_view code,
                                                               int32_t pos, bool isParserRspData) {
  fnd::Bytes body;
  F::writeString(body, code);
  F::writeIntNum(body, pos);
  return withTag(makeRecord(type, std::move(body), isParserRspData), reqTag);
}

fnd::Value YRKMarketDataInterface::requestNormalStkInfo(int64_t type, int64_t reqTag, std::string_view code,
                                                        int16_t pos, int32_t num, bool isParserRspData) {
  fnd::Bytes body;
  F::writeString(body, code);
  F::writeShort(body, pos);
  F::writeIntNum(body, num);
  return withTag(makeRecord(type, std::move(body), isParserRspData), reqTag);
}

fnd::Value YRKMarketDataInterface::makeRequestNoParam(int64_t type, bool isParserRspData) {
  return fnd::Value::dictionary({{"reqType", type}, {"NeedParserRspData", isParserRspData}});
}

fnd::Value YRKMarketDataInterface::makeVirudRequestData(const fnd::Value& items, int64_t reqTag, bool isParserRspData) {
  fnd::Value record = fnd::Value::dictionary();
  record.set("reqType", 0);
  record.set("virudReqData", items);
  record.set("ReqTag", reqTag);
  record.set("NeedParserRspData", isParserRspData);
  return record;
}

fnd::Value YRKMarketDataInterface::makeRequestCommonInterfaceResultTagHeaderAttrsSendDataReqTagParamIsParserRspdata(
    int64_t interfaceNo, int8_t resultTag, int16_t headerAttrs, const fnd::Bytes& sendData, int64_t reqTag,
    const fnd::Value& param, bool isParserRspData) {
  return commonInterface(interfaceNo, resultTag, headerAttrs, sendData, reqTag, param, isParserRspData);
}

fnd::Value YRKMarketDataInterface::makeRequestCommonInterfaceResultTagHeaderAttrsSendDataReqTagIsParserRspdata(
    int64_t interfaceNo, int8_t resultTag, int16_t headerAttrs, const fnd::Bytes& sendData, int64_t reqTag,
    bool isParserRspData) {
  return commonInterface(interfaceNo, resultTag, headerAttrs, sendData, reqTag, fnd::Value(), isParserRspData);
}

fnd::Value YRKMarketDataInterface::makeRequestAccountDataHeaderAttrsSendDataParamReqTagIsParserRspData(
    int8_t resultTag, int16_t headerAttrs, const fnd::Bytes& sendData, const fnd::Value& param, int64_t reqTag,
    bool isParserRspData) {
  return commonInterface(2972, resultTag, headerAttrs, sendData, reqTag, param, isParserRspData);
}

fnd::Value YRKMarketDataInterface::makeRequestAccountDataHeaderAttrsSendDataReqTagIsParserRspData(
    int8_t resultTag, int16_t headerAttrs, const fnd::Bytes& sendData, int64_t reqTag, bool isParserRspData) {
  return commonInterface(2972, resultTag, headerAttrs, sendData, reqTag, fnd::Value(), isParserRspData);
}

fnd::Value
YRKMarketDataInterface::makeRequestSchedulingInfoDeviceIDDeviceTypePaymentUserFlagOperatorsFlagSvrlistIsParserRspData(
    std::string_view version, std::string_view deviceID, std::string_view deviceType, int8_t paymentUserFlag,
    int8_t operatorsFlag, const std::vector<int32_t>& svrlist, bool isParserRspData) {
  fnd::Bytes body;
  F::writeString(body, version);
  F::writeString(body, deviceID);
  F::writeString(body, deviceType);
  F::writeByte(body, paymentUserFlag);
  F::writeByte(body, operatorsFlag);
  writeServerKinds(body, svrlist);
  return makeRecord(1000, std::move(body), isParserRspData);
}

fnd::Value YRKMarketDataInterface::
    makeRequestSchedulingInfoDeviceIDDeviceTypeQsNameStr1005Str1016PaymentUserFlagOperatorsFlagSvrlistIsParserRspData(
        std::string_view version, std::string_view deviceID, std::string_view deviceType, std::string_view qsName,
        std::string_view str1005, std::string_view str1016, int8_t paymentUserFlag, int8_t operatorsFlag,
        const std::vector<int32_t>& svrlist, bool isParserRspData) {
  fnd::Bytes body;
  F::writeString(body, version);
  F::writeString(body, deviceID);
  F::writeString(body, deviceType);
  F::writeString(body, qsName);
  F::writeString(body, str1005);
  F::writeString(body, str1016);
  F::writeByte(body, paymentUserFlag);
  F::writeByte(body, operatorsFlag);
  writeServerKinds(body, svrlist);
  return makeRecord(10000, std::move(body), isParserRspData);
}

fnd::Value YRKMarketDataInterface::makeRequestSecurityInfo(int16_t listKind, int16_t crc, int64_t reqTag,
                                                           bool isParserRspData) {
  fnd::Bytes body;
  F::writeShort(body, listKind);
  F::writeShort(body, crc);
  return withTag(makeRecord(1003, std::move(body), isParserRspData), reqTag);
}

fnd::Value YRKMarketDataInterface::makeRequestConnectHeart(uint64_t sessionId) {
  fnd::Bytes body;
  F::writeUnsignedLongLong(body, sessionId);
  fnd::Value record = fnd::Value::dictionary();
  record.set("reqType", 2925);
  record.set("ReqNSData", fnd::Value::data(std::move(body)));
  record.set("isNoResponse", true);
  return record;
}

fnd::Value YRKMarketDataInterface::makeRequestPromptText(bool isParserRspData) {
  return makeRequestNoParam(2947, isParserRspData);
}

fnd::Value YRKMarketDataInterface::makeRequestUITextInfo(int16_t textId, int16_t crcText, int32_t type,
                                                         bool isParserRspData) {
  fnd::Bytes body;
  F::writeShort(body, textId);
  F::writeShort(body, crcText);
  fnd::Value record = makeRecord(2954, std::move(body), isParserRspData);
  record.set("ReqParam", type);
  return record;
}

fnd::Value YRKMarketDataInterface::makeRequestMarketCodeList(int16_t marketCode, int32_t crc, int64_t reqTag,
                                                             bool isParserRspData) {
  fnd::Bytes body;
  F::writeShort(body, marketCode);
  F::writeIntNum(body, crc);
  fnd::Value record = withTag(makeRecord(2956, std::move(body), isParserRspData), reqTag);
  record.set("ReqHeaderAttrs", 4);
  record.set("ReqParam", fnd::Value::dictionary({{"kMarketCode", static_cast<int>(marketCode)}, {"kCrc", crc}}));
  return record;
}

fnd::Value YRKMarketDataInterface::makeRequestInfoMinTime(std::string_view code, int32_t time, int64_t reqTag,
                                                          bool isParserRspData) {
  fnd::Bytes body;
  F::writeString(body, code);
  F::writeIntNum(body, time);
  return withTag(makeRecord(2957, std::move(body), isParserRspData), reqTag);
}

fnd::Value YRKMarketDataInterface::makeRequestIndexZDJS(std::string_view code, int16_t requestPosition, int64_t reqTag,
                                                        bool isParserRspData) {
  fnd::Bytes body;
  F::writeString(body, code);
  F::writeShort(body, requestPosition);
  return withTag(makeRecord(2965, std::move(body), isParserRspData), reqTag);
}

fnd::Value YRKMarketDataInterface::makeRequestServerSpecialInfo(int32_t infoKind, bool isParserRspData) {
  fnd::Bytes body;
  F::writeIntNum(body, infoKind);
  return makeRecord(2986, std::move(body), isParserRspData);
}

}  // namespace yrk
