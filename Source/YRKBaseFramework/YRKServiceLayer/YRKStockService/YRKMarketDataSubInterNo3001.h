#pragma once
// YRKMarketDataSubInterNo3001: request builders of the price-alert and message interface 3001 of
// the market channel: price alerts (add, delete, edit, list, check), the alert and public
// message lists, the push token's registration for message services, its binding to an account
// and the push history.
//
// A 3001 item has a fourth header word: int16 subtype, int16 sub attrs, int16 data length (the
// extend word is not counted), int32 extend, data. The extend word travels in a circle: callers
// pass the application context's subExtend as `extendAttr`, and every 3001 reply read stores the
// server's extend word there (MRDCommonInterface3001Data).
//
// Most operations begin their data with the common block (makeCommData): strings name, pwd,
// mobile, userID, deviceID; int8 terminalType; string verNo. 517, 518, 519 and 521 begin with
// the short header instead: string name, string deviceID, int8 terminalType, string verNo.
// Sub attrs are 0, except 1 for 517, 518, 519 and 521.
//
// The push operations (500, 101, 517, 518, 519, 521) take the user's session token (the browser
// token of the logged-in user, empty without one): when given it follows their fields as one
// more string, so that the push service can check that the device acts for that user.
//
// Every operation returns a new request record (header attrs 0) whose "reqType" is the
// `interfaceNo` argument (callers pass 3001; 517 fixes 3001 itself). Lists are fnd::Value
// arrays (absent: empty); their counts are the low 16 bits of the element count.
//
// Stateless; callable from any thread.

#include <cstdint>
#include <optional>
#include <string_view>

#include "Foundation/Value.h"
#include "YRKMarketDataSbuInterfaceBase.h"

namespace yrk {

class YRKMarketDataSubInterNo3001 : public YRKMarketDataSbuInterfaceBase {
 public:
  static constexpr int64_t kInterfaceNo = 3001;

  // The 3001 item: int16 subType, int16 subAttrs, int16 data length (low 16 bits), int32
  // subExtend, data.
  static fnd::Bytes makeSendCommonSubtypeItemSubTypeSubAttrsSubExtend(const fnd::Bytes& data, int32_t subType,
                                                                    int16_t subAttrs, int32_t subExtend);
  // Appends the common block to `data`.
  static void makeCommData(std::string_view name, std::string_view pwd, std::string_view mobile,
                           std::string_view userID, std::string_view deviceID, int8_t terminalType,
                           std::string_view verNo, fnd::Bytes& data);

  // 300, add an alert: common block; then, when `userData` is a dictionary, the alert record:
  // string "stockCode", float "priceHight", float "priceLow", float "ZF", int8 "vaildPeriod",
  // float "DF", int8 "vaildPeriod", float "HS", int8 "vaildPeriod", int8 "Mine" (missing keys
  // write 0 / empty).
  static fnd::Value makeRequestSubtype300(int64_t interfaceNo, std::string_view name, std::string_view pwd,
                                          std::string_view mobile, std::string_view userID,
                                          std::string_view deviceID, int8_t terminalType, int32_t extendAttr,
                                          std::string_view verNo, const fnd::Value& userData, int8_t resultTag,
                                          int64_t reqTag, bool isParserRspdata);
  // 301, delete alerts: common block; then, when `alertIDArr` has elements, int16 count and each
  // element's integer value as int32.
  static fnd::Value makeRequestSubtype301(int64_t interfaceNo, std::string_view name, std::string_view pwd,
                                          std::string_view mobile, std::string_view userID,
                                          std::string_view deviceID, int8_t terminalType, int32_t extendAttr,
                                          std::string_view verNo, const fnd::Value& alertIDArr, int8_t resultTag,
                                          int64_t reqTag, bool isParserRspdata);
  // 302, one page of alert messages: common block; then, when reqPos and reqNum are both 0 or
  // greater, int16 reqPos and int16 reqNum.
  static fnd::Value makeRequestSubtype302(int64_t interfaceNo, std::string_view name, std::string_view pwd,
                                          std::string_view mobile, std::string_view userID,
                                          std::string_view deviceID, int8_t terminalType, int32_t extendAttr,
                                          std::string_view verNo, int64_t reqPos, int64_t reqNum, int8_t resultTag,
                                          int64_t reqTag, bool isParserRspdata);
  // 303, check the current alerts: common block only.
  static fnd::Value makeRequestSubtype303(int64_t interfaceNo, std::string_view name, std::string_view pwd,
                                          std::string_view mobile, std::string_view userID,
                                          std::string_view deviceID, int8_t terminalType, int32_t extendAttr,
                                          std::string_view verNo, int8_t resultTag, int64_t reqTag,
                                          bool isParserRspdata);
  // 306: common block; then, when `tokenStr` is given, string tokenStr.
  static fnd::Value makeRequestSubtype306(int64_t interfaceNo, std::string_view name, std::string_view pwd,
                                          std::string_view mobile, std::string_view userID,
                                          std::string_view deviceID, int8_t terminalType, int32_t extendAttr,
                                          std::string_view verNo, std::optional<std::string_view> tokenStr,
                                          int8_t resultTag, int64_t reqTag, bool isParserRspdata);
  // 307, the current alert list: common block only.
  static fnd::Value makeRequestSubtype307(int64_t interfaceNo, std::string_view name, std::string_view pwd,
                                          std::string_view mobile, std::string_view userID,
                                          std::string_view deviceID, int8_t terminalType, int32_t extendAttr,
                                          std::string_view verNo, int8_t resultTag, int64_t reqTag,
                                          bool isParserRspdata);
  // 308, edit an alert: common block; then, when `userData` is a dictionary, int32 "alertID"
  // and the alert record of 300.
  static fnd::Value makeRequestSubtype308(int64_t interfaceNo, std::string_view name, std::string_view pwd,
                                          std::string_view mobile, std::string_view userID,
                                          std::string_view deviceID, int8_t terminalType, int32_t extendAttr,
                                          std::string_view verNo, const fnd::Value& userData, int8_t resultTag,
                                          int64_t reqTag, bool isParserRspdata);
  // 312, one page of public messages: as 302.
  static fnd::Value makeRequestSubtype312(int64_t interfaceNo, std::string_view name, std::string_view pwd,
                                          std::string_view mobile, std::string_view userID,
                                          std::string_view deviceID, int8_t terminalType, int32_t extendAttr,
                                          std::string_view verNo, int64_t reqPos, int64_t reqNum, int8_t resultTag,
                                          int64_t reqTag, bool isParserRspdata);
  // 315: common block; int8 "opreation", int8 "receiveState", int16 count of "selfStkList" and
  // its elements as strings (all from `userData`).
  static fnd::Value makeRequestSubtype315(int64_t interfaceNo, std::string_view name, std::string_view pwd,
                                          std::string_view mobile, std::string_view userID,
                                          std::string_view deviceID, int8_t terminalType, int32_t extendAttr,
                                          std::string_view verNo, const fnd::Value& userData, int8_t resultTag,
                                          int64_t reqTag, bool isParserRspdata);
  // 316: common block; int8 infoNumber.
  static fnd::Value makeRequestSubtype316(int64_t interfaceNo, std::string_view name, std::string_view pwd,
                                          std::string_view mobile, std::string_view userID,
                                          std::string_view deviceID, int8_t terminalType, int32_t extendAttr,
                                          std::string_view verNo, int8_t infoNumber, int8_t resultTag,
                                          int64_t reqTag, bool isParserRspdata);
  // 318: common block; one byte 0.
  static fnd::Value makeRequestSubtype318(int64_t interfaceNo, std::string_view name, std::string_view pwd,
                                          std::string_view mobile, std::string_view userID,
                                          std::string_view deviceID, int8_t terminalType, int32_t extendAttr,
                                          std::string_view verNo, int8_t resultTag, int64_t reqTag,
                                          bool isParserRspdata);
  // 500, register the push token for message services (result tag 3, parsed): common block;
  // string deviceID again; int8 registerFlag; uint16 count of `serviceType`, each as int16.
  static fnd::Value makeRequestSubtype500(int64_t interfaceNo, std::string_view name, std::string_view pwd,
                                          std::string_view mobile, std::string_view userID,
                                          std::string_view deviceID, int8_t terminalType, int32_t extendAttr,
                                          std::string_view verNo, int8_t registerFlag, const fnd::Value& serviceType,
                                          int64_t reqTag, std::optional<std::string_view> sessionToken = std::nullopt);
  // 101, sent with 500 by the push module (result tag 3, parsed): common block; uint16 operAttr.
  static fnd::Value makeRequestSubtype101(int64_t interfaceNo, std::string_view name, std::string_view pwd,
                                          std::string_view mobile, std::string_view userID,
                                          std::string_view deviceID, int8_t terminalType, int32_t extendAttr,
                                          std::string_view verNo, uint16_t operAttr, int64_t reqTag,
                                          std::optional<std::string_view> sessionToken = std::nullopt);
  // 517, bind (or unbind) the push token and the account (interface 3001, result tag 3, parsed):
  // short header; int8 bindType.
  static fnd::Value makeRequestSubtype517(std::string_view name, std::string_view deviceID, int8_t terminalType,
                                          int32_t extendAttr, std::string_view verNo, int8_t bindType,
                                          int64_t reqTag, std::optional<std::string_view> sessionToken = std::nullopt);
  // 518, push history of one message type (result tag 2, parsed): short header; int16 msgType,
  // int16 reqPos, int16 reqNum, int8 orderFlag.
  static fnd::Value makeRequestSubtype518(int64_t interfaceNo, std::string_view name, std::string_view deviceID,
                                          int8_t terminalType, int32_t extendAttr, std::string_view verNo,
                                          int16_t msgType, int16_t reqPos, int16_t reqNum, int8_t orderFlag,
                                          int64_t reqTag, std::optional<std::string_view> sessionToken = std::nullopt);
  // 519, the latest message of each listed type (result tag 2, parsed): short header; uint16
  // count of `msgTypes`, each as int16.
  static fnd::Value makeRequestSubtype519(int64_t interfaceNo, std::string_view name, std::string_view deviceID,
                                          int8_t terminalType, int32_t extendAttr, std::string_view verNo,
                                          const fnd::Value& msgTypes, int64_t reqTag,
                                          std::optional<std::string_view> sessionToken = std::nullopt);
  // 521, push history of several types (result tag 2, parsed): short header; int16 reqPos, int16
  // reqNum, int8 orderFlag; uint16 count of `msgTypes`, each as int16.
  static fnd::Value makeRequestSubtype521(int64_t interfaceNo, std::string_view name, std::string_view deviceID,
                                          int8_t terminalType, int32_t extendAttr, std::string_view verNo,
                                          const fnd::Value& msgTypes, int16_t reqPos, int16_t reqNum,
                                          int8_t orderFlag, int64_t reqTag,
                                          std::optional<std::string_view> sessionToken = std::nullopt);
};

}  // namespace yrk
