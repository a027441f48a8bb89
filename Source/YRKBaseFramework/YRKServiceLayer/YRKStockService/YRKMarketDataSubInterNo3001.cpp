#include "YRKMarketDataSubInterNo3001.h"

#include "DLCommonFunc.h"
#include "YRKMarketDataInterface.h"

namespace yrk {

namespace {

using Alerts3001 = YRKMarketDataSubInterNo3001;

fnd::Value wrap(int64_t interfaceNo, int32_t subType, int16_t subAttrs, int32_t extend, const fnd::Bytes& data,
                int8_t resultTag, int64_t reqTag, bool isParserRspdata) {
  const fnd::Bytes item = Alerts3001::makeSendCommonSubtypeItemSubTypeSubAttrsSubExtend(data, subType, subAttrs, extend);
  return YRKMarketDataInterface::makeRequestCommonInterfaceResultTagHeaderAttrsSendDataReqTagIsParserRspdata(
      interfaceNo, resultTag, 0, item, reqTag, isParserRspdata);
}

void writeShortHeader(fnd::Bytes& data, std::string_view name, std::string_view deviceID, int8_t terminalType,
                      std::string_view verNo) {
  Alerts3001::writeText(data, name);
  Alerts3001::writeText(data, deviceID);
  DLCommonFunc::writeByte(data, terminalType);
  Alerts3001::writeText(data, verNo);
}

int16_t countOf(const fnd::Value& list) { return static_cast<int16_t>(static_cast<uint16_t>(list.count() & 0xFFFF)); }

// The alert record of 300 and 308; the one period code goes after each of the three thresholds.
void writeAlertRecord(fnd::Bytes& data, const fnd::Value& userData) {
  const auto period = static_cast<int8_t>(userData.intFor("vaildPeriod"));
  Alerts3001::writeText(data, userData.stringFor("stockCode"));
  DLCommonFunc::writeFloat(data, static_cast<float>(userData.doubleFor("priceHight")));
  DLCommonFunc::writeFloat(data, static_cast<float>(userData.doubleFor("priceLow")));
  DLCommonFunc::writeFloat(data, static_cast<float>(userData.doubleFor("ZF")));
  DLCommonFunc::writeByte(data, period);
  DLCommonFunc::writeFloat(data, static_cast<float>(userData.doubleFor("DF")));
  DLCommonFunc::writeByte(data, period);
  DLCommonFunc::writeFloat(data, static_cast<float>(userData.doubleFor("HS")));
  DLCommonFunc::writeByte(data, period);
  DLCommonFunc::writeByte(data, static_cast<int8_t>(userData.intFor("Mine")));
}

void writePaging(fnd::Bytes& data, int64_t reqPos, int64_t reqNum) {
  if (reqPos < 0 || reqNum < 0) return;
  DLCommonFunc::writeShort(data, static_cast<int16_t>(reqPos));
  DLCommonFunc::writeShort(data, static_cast<int16_t>(reqNum));
}

void writeShortList(fnd::Bytes& data, const fnd::Value& list) {
  DLCommonFunc::writeUnsignedShort(data, static_cast<uint16_t>(list.count() & 0xFFFF));
  for (const fnd::Value& v : list.items()) DLCommonFunc::writeShort(data, static_cast<int16_t>(v.intValue()));
}

void writeSessionToken(fnd::Bytes& data, std::optional<std::string_view> token) {
  if (token) Alerts3001::writeText(data, *token);
}

}  // namespace

fnd::Bytes YRKMarketDataSubInterNo3001::makeSendCommonSubtypeItemSubTypeSubAttrsSubExtend(const fnd::Bytes& data,
                                                                                        int32_t subType,
                                                                                        int16_t subAttrs,
                                                                                        int32_t subExtend) {
  return makeSubtypeItem(data, subType, subAttrs, subExtend);
}

void YRKMarketDataSubInterNo3001::makeCommData(std::string_view name, std::string_view pwd, std::string_view mobile,
                                               std::string_view userID, std::string_view deviceID,
                                               int8_t terminalType, std::string_view verNo, fnd::Bytes& data) {
  writeText(data, name);
  writeText(data, pwd);
  writeText(data, mobile);
  writeText(data, userID);
  writeText(data, deviceID);
  DLCommonFunc::writeByte(data, terminalType);
  writeText(data, verNo);
}

#define YRK_3001_COMMON_PARAMS                                                                                   \
  int64_t interfaceNo, std::string_view name, std::string_view pwd, std::string_view mobile,                    \
      std::string_view userID, std::string_view deviceID, int8_t terminalType, int32_t extendAttr,              \
      std::string_view verNo
#define YRK_3001_COMMON_BLOCK(data) makeCommData(name, pwd, mobile, userID, deviceID, terminalType, verNo, data)

fnd::Value YRKMarketDataSubInterNo3001::makeRequestSubtype300(YRK_3001_COMMON_PARAMS, const fnd::Value& userData,
                                                              int8_t resultTag, int64_t reqTag,
                                                              bool isParserRspdata) {
  fnd::Bytes data;
  YRK_3001_COMMON_BLOCK(data);
  if (userData.isDictionary()) writeAlertRecord(data, userData);
  return wrap(interfaceNo, 300, 0, extendAttr, data, resultTag, reqTag, isParserRspdata);
}

fnd::Value YRKMarketDataSubInterNo3001::makeRequestSubtype301(YRK_3001_COMMON_PARAMS, const fnd::Value& alertIDArr,
                                                              int8_t resultTag, int64_t reqTag,
                                                              bool isParserRspdata) {
  fnd::Bytes data;
  YRK_3001_COMMON_BLOCK(data);
  if (alertIDArr.count() > 0 && alertIDArr.isArray()) {
    DLCommonFunc::writeShort(data, countOf(alertIDArr));
    for (const fnd::Value& v : alertIDArr.items()) DLCommonFunc::writeIntNum(data, static_cast<int32_t>(v.intValue()));
  }
  return wrap(interfaceNo, 301, 0, extendAttr, data, resultTag, reqTag, isParserRspdata);
}

fnd::Value YRKMarketDataSubInterNo3001::makeRequestSubtype302(YRK_3001_COMMON_PARAMS, int64_t reqPos, int64_t reqNum,
                                                              int8_t resultTag, int64_t reqTag,
                                                              bool isParserRspdata) {
  fnd::Bytes data;
  YRK_3001_COMMON_BLOCK(data);
  writePaging(data, reqPos, reqNum);
  return wrap(interfaceNo, 302, 0, extendAttr, data, resultTag, reqTag, isParserRspdata);
}

fnd::Value YRKMarketDataSubInterNo3001::makeRequestSubtype303(YRK_3001_COMMON_PARAMS, int8_t resultTag,
                                                              int64_t reqTag, bool isParserRspdata) {
  fnd::Bytes data;
  YRK_3001_COMMON_BLOCK(data);
  return wrap(interfaceNo, 303, 0, extendAttr, data, resultTag, reqTag, isParserRspdata);
}

fnd::Value YRKMarketDataSubInterNo3001::makeRequestSubtype306(YRK_3001_COMMON_PARAMS,
                                                              std::optional<std::string_view> tokenStr,
                                                              int8_t resultTag, int64_t reqTag,
                                                              bool isParserRspdata) {
  fnd::Bytes data;
  YRK_3001_COMMON_BLOCK(data);
  if (tokenStr) writeText(data, *tokenStr);
  return wrap(interfaceNo, 306, 0, extendAttr, data, resultTag, reqTag, isParserRspdata);
}

fnd::Value YRKMarketDataSubInterNo3001::makeRequestSubtype307(YRK_3001_COMMON_PARAMS, int8_t resultTag,
                                                              int64_t reqTag, bool isParserRspdata) {
  fnd::Bytes data;
  YRK_3001_COMMON_BLOCK(data);
  return wrap(interfaceNo, 307, 0, extendAttr, data, resultTag, reqTag, isParserRspdata);
}

fnd::Value YRKMarketDataSubInterNo3001::makeRequestSubtype308(YRK_3001_COMMON_PARAMS, const fnd::Value& userData,
                                                              int8_t resultTag, int64_t reqTag,
                                                              bool isParserRspdata) {
  fnd::Bytes data;
  YRK_3001_COMMON_BLOCK(data);
  if (userData.isDictionary()) {
    DLCommonFunc::writeIntNum(data, static_cast<int32_t>(userData.intFor("alertID")));
    writeAlertRecord(data, userData);
  }
  return wrap(interfaceNo, 308, 0, extendAttr, data, resultTag, reqTag, isParserRspdata);
}

fnd::Value YRKMarketDataSubInterNo3001::makeRequestSubtype312(YRK_3001_COMMON_PARAMS, int64_t reqPos, int64_t reqNum,
                                                              int8_t resultTag, int64_t reqTag,
                                                              bool isParserRspdata) {
  fnd::Bytes data;
  YRK_3001_COMMON_BLOCK(data);
  writePaging(data, reqPos, reqNum);
  return wrap(interfaceNo, 312, 0, extendAttr, data, resultTag, reqTag, isParserRspdata);
}

fnd::Value YRKMarketDataSubInterNo3001::makeRequestSubtype315(YRK_3001_COMMON_PARAMS, const fnd::Value& userData,
                                                              int8_t resultTag, int64_t reqTag,
                                                              bool isParserRspdata) {
  fnd::Bytes data;
  YRK_3001_COMMON_BLOCK(data);
  DLCommonFunc::writeByte(data, static_cast<int8_t>(userData.intFor("opreation")));
  DLCommonFunc::writeByte(data, static_cast<int8_t>(userData.intFor("receiveState")));
  const fnd::Value list = userData["selfStkList"];
  DLCommonFunc::writeShort(data, countOf(list));
  for (const fnd::Value& code : list.items()) writeText(data, code.stringValue());
  return wrap(interfaceNo, 315, 0, extendAttr, data, resultTag, reqTag, isParserRspdata);
}

fnd::Value YRKMarketDataSubInterNo3001::makeRequestSubtype316(YRK_3001_COMMON_PARAMS, int8_t infoNumber,
                                                              int8_t resultTag, int64_t reqTag,
                                                              bool isParserRspdata) {
  fnd::Bytes data;
  YRK_3001_COMMON_BLOCK(data);
  DLCommonFunc::writeByte(data, infoNumber);
  return wrap(interfaceNo, 316, 0, extendAttr, data, resultTag, reqTag, isParserRspdata);
}

fnd::Value YRKMarketDataSubInterNo3001::makeRequestSubtype318(YRK_3001_COMMON_PARAMS, int8_t resultTag,
                                                              int64_t reqTag, bool isParserRspdata) {
  fnd::Bytes data;
  YRK_3001_COMMON_BLOCK(data);
  DLCommonFunc::writeByte(data, 0);
  return wrap(interfaceNo, 318, 0, extendAttr, data, resultTag, reqTag, isParserRspdata);
}

fnd::Value YRKMarketDataSubInterNo3001::makeRequestSubtype500(YRK_3001_COMMON_PARAMS, int8_t registerFlag,
                                                              const fnd::Value& serviceType, int64_t reqTag,
                                                              std::optional<std::string_view> sessionToken) {
  fnd::Bytes data;
  YRK_3001_COMMON_BLOCK(data);
  writeText(data, deviceID);
  DLCommonFunc::writeByte(data, registerFlag);
  writeShortList(data, serviceType);
  writeSessionToken(data, sessionToken);
  return wrap(interfaceNo, 500, 0, extendAttr, data, 3, reqTag, true);
}

fnd::Value YRKMarketDataSubInterNo3001::makeRequestSubtype101(YRK_3001_COMMON_PARAMS, uint16_t operAttr,
                                                              int64_t reqTag,
                                                              std::optional<std::string_view> sessionToken) {
  fnd::Bytes data;
  YRK_3001_COMMON_BLOCK(data);
  DLCommonFunc::writeUnsignedShort(data, operAttr);
  writeSessionToken(data, sessionToken);
  return wrap(interfaceNo, 101, 0, extendAttr, data, 3, reqTag, true);
}

#undef YRK_3001_COMMON_BLOCK
#undef YRK_3001_COMMON_PARAMS

fnd::Value YRKMarketDataSubInterNo3001::makeRequestSubtype517(std::string_view name, std::string_view deviceID,
                                                              int8_t terminalType, int32_t extendAttr,
                                                              std::string_view verNo, int8_t bindType,
                                                              int64_t reqTag,
                                                              std::optional<std::string_view> sessionToken) {
  fnd::Bytes data;
  writeShortHeader(data, name, deviceID, terminalType, verNo);
  DLCommonFunc::writeByte(data, bindType);
  writeSessionToken(data, sessionToken);
  return wrap(kInterfaceNo, 517, 1, extendAttr, data, 3, reqTag, true);
}

fnd::Value YRKMarketDataSubInterNo3001::makeRequestSubtype518(int64_t interfaceNo, std::string_view name,
                                                              std::string_view deviceID, int8_t terminalType,
                                                              int32_t extendAttr, std::string_view verNo,
                                                              int16_t msgType, int16_t reqPos, int16_t reqNum,
                                                              int8_t orderFlag, int64_t reqTag,
                                                              std::optional<std::string_view> sessionToken) {
  fnd::Bytes data;
  writeShortHeader(data, name, deviceID, terminalType, verNo);
  DLCommonFunc::writeShort(data, msgType);
  DLCommonFunc::writeShort(data, reqPos);
  DLCommonFunc::writeShort(data, reqNum);
  DLCommonFunc::writeByte(data, orderFlag);
  writeSessionToken(data, sessionToken);
  return wrap(interfaceNo, 518, 1, extendAttr, data, 2, reqTag, true);
}

fnd::Value YRKMarketDataSubInterNo3001::makeRequestSubtype519(int64_t interfaceNo, std::string_view name,
                                                              std::string_view deviceID, int8_t terminalType,
                                                              int32_t extendAttr, std::string_view verNo,
                                                              const fnd::Value& msgTypes, int64_t reqTag,
                                                              std::optional<std::string_view> sessionToken) {
  fnd::Bytes data;
  writeShortHeader(data, name, deviceID, terminalType, verNo);
  writeShortList(data, msgTypes);
  writeSessionToken(data, sessionToken);
  return wrap(interfaceNo, 519, 1, extendAttr, data, 2, reqTag, true);
}

fnd::Value YRKMarketDataSubInterNo3001::makeRequestSubtype521(int64_t interfaceNo, std::string_view name,
                                                              std::string_view deviceID, int8_t terminalType,
                                                              int32_t extendAttr, std::string_view verNo,
                                                              const fnd::Value& msgTypes, int16_t reqPos,
                                                              int16_t reqNum, int8_t orderFlag, int64_t reqTag,
                                                              std::optional<std::string_view> sessionToken) {
  fnd::Bytes data;
  writeShortHeader(data, name, deviceID, terminalType, verNo);
  DLCommonFunc::writeShort(data, reqPos);
  DLCommonFunc::writeShort(data, reqNum);
  DLCommonFunc::writeByte(data, orderFlag);
  writeShortList(data, msgTypes);
  writeSessionToken(data, sessionToken);
  return wrap(interfaceNo, 521, 1, extendAttr, data, 2, reqTag, true);
}

}  // namespace yrk
