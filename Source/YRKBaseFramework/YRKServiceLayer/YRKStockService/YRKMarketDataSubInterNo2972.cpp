#include "YRKMarketDataSubInterNo2972.h"

#include "AESCrypt.h"
#include "Base64Additions.h"
#include "CMLogMessage.h"
#include "DLCommonFunc.h"
#include "JSONFormatFunc/JSONFormatFunc.h"
#include "MD5Encoding.h"
#include "YRKMarketDataInterface.h"
#include "YRKSubInterAccountKeys.h"

namespace yrk {

namespace {

using Bytes = fnd::Bytes;
using Self = YRKMarketDataSubInterNo2972;

// The account wrapper around one item of `subType`.
fnd::Value request(int32_t subType, const Bytes& data, int8_t resultTag, int64_t reqTag, bool parse,
                   int16_t headerAttrs = 0, const fnd::Value& param = fnd::Value()) {
  return YRKMarketDataInterface::makeRequestAccountDataHeaderAttrsSendDataParamReqTagIsParserRspData(
      resultTag, headerAttrs, Self::makeSendCommonSubtypeItemSubTypeSubAttrs(data, subType, 0), param, reqTag,
      parse);
}

// Small writer over the shared field helpers.
struct Fields {
  Bytes b;
  Fields& str(std::string_view s) {
    Self::writeText(b, s);
    return *this;
  }
  Fields& blk(const Bytes& bytes) {
    Self::writeBlock(b, bytes);
    return *this;
  }
  Fields& i8(int8_t v) {
    DLCommonFunc::writeByte(b, v);
    return *this;
  }
  Fields& i32(int32_t v) {
    DLCommonFunc::writeIntNum(b, v);
    return *this;
  }
  Fields& json(const fnd::Value& object) {
    Self::writeTextBlock(b, JSONFormatFunc::formatJsonStrWithDictionary(object).value_or("{}"));
    return *this;
  }
};

// The userName + pwd requests.
fnd::Value userPwd(int32_t subType, std::string_view userName, const Bytes& pwd, int8_t resultTag, int64_t reqTag,
                   bool parse) {
  return request(subType, Fields().str(userName).blk(pwd).b, resultTag, reqTag, parse);
}

fnd::Value jsonRequest(int32_t subType, const fnd::Value& object) {
  return request(subType, Fields().json(object).b, 2, 0, true);
}

}  // namespace

Bytes Self::makeSendCommonSubtypeItemSubTypeSubAttrs(const Bytes& data, int32_t subType, int16_t subAttrs) {
  return makeSubtypeItem(data, subType, subAttrs);
}

fnd::Value Self::makeRequestSubType108(std::string_view userName, const Bytes& pwd, int8_t resultTag, int64_t reqTag,
                                       bool isParserRspdata) {
  return userPwd(108, userName, pwd, resultTag, reqTag, isParserRspdata);
}

fnd::Value Self::makeRequestSubType111(int8_t clientType, std::string_view phoneNo, int8_t resultTag, int64_t reqTag,
                                       bool isParserRspdata) {
  return request(111, Fields().i8(clientType).str(phoneNo).b, resultTag, reqTag, isParserRspdata);
}

fnd::Value Self::makeRequestSubType120(std::string_view phoneNo, std::string_view verifyCode,
                                       std::string_view userName, const Bytes& pwd, int8_t resultTag, int64_t reqTag,
                                       bool isParserRspdata) {
  return request(120, Fields().i32(intValueOfText(verifyCode)).str(phoneNo).str(userName).blk(pwd).b, resultTag,
                 reqTag, isParserRspdata);
}

fnd::Value Self::makeRequestSubType122PwdResultTagReqTagIsParserRspdata(std::string_view userName, const Bytes& pwd,
                                                                       int8_t resultTag, int64_t reqTag,
                                                                       bool isParserRspdata) {
  return userPwd(121, userName, pwd, resultTag, reqTag, isParserRspdata);
}

fnd::Value Self::makeRequestSubType122PwdProductIdAmountOrderIdProductNameProductDescResultTagReqTagIsParserRspdata(
    std::string_view userName, std::string_view pwd, std::string_view productId, std::string_view amount,
    std::string_view orderId, std::string_view productName, std::string_view productDesc, int8_t resultTag,
    int64_t reqTag, bool isParserRspdata) {
  return request(
      122,
      Fields().str(userName).str(pwd).str(productId).str(amount).str(orderId).str(productName).str(productDesc).b,
      resultTag, reqTag, isParserRspdata);
}

fnd::Value Self::makeRequestSubType124(std::string_view userName, std::string_view pwd, std::string_view productId,
                                       std::string_view amount, std::string_view productName,
                                       std::string_view yrkOrderNo, int8_t resultTag, int64_t reqTag,
                                       bool isParserRspdata) {
  return request(124, Fields().str(userName).str(pwd).str(productId).str(amount).str(productName).str(yrkOrderNo).b,
                 resultTag, reqTag, isParserRspdata);
}

fnd::Value Self::makeRequestSubType125ResultTagReqTagIsParserRspdata(int32_t keyVersion, int8_t resultTag,
                                                                    int64_t reqTag, bool isParserRspdata) {
  return request(125, Fields().i32(keyVersion).b, resultTag, reqTag, isParserRspdata);
}

fnd::Value Self::makeRequestSubType125ResultTagParamReqTagIsParserRspdata(int32_t keyVersion, int8_t resultTag,
                                                                         const fnd::Value& param, int64_t reqTag,
                                                                         bool isParserRspdata) {
  return request(125, Fields().i32(keyVersion).b, resultTag, reqTag, isParserRspdata, 0, param);
}

fnd::Value Self::makeRequestSubType126(std::string_view userName, const Bytes& pwd, int8_t resultTag, int64_t reqTag,
                                       bool isParserRspdata) {
  return userPwd(126, userName, pwd, resultTag, reqTag, isParserRspdata);
}

fnd::Value Self::makeRequestSubType127(std::string_view userName, const Bytes& oldPwd, const Bytes& pwd,
                                       int8_t resultTag, int64_t reqTag, bool isParserRspdata) {
  return request(127, Fields().str(userName).blk(oldPwd).blk(pwd).b, resultTag, reqTag, isParserRspdata);
}

fnd::Value Self::makeRequestSubType128(std::string_view userName, const Bytes& pwd, std::string_view ltUserName,
                                       int8_t resultTag, int64_t reqTag, bool isParserRspdata) {
  return request(128, Fields().str(userName).blk(pwd).str(ltUserName).b, resultTag, reqTag, isParserRspdata);
}

fnd::Value Self::makeRequestSubType129(std::string_view userName, const Bytes& pwd, std::string_view phoneNo,
                                       std::string_view verifyCode, int8_t isforce, int8_t resultTag, int64_t reqTag,
                                       bool isParserRspdata) {
  return request(129,
                 Fields().str(userName).blk(pwd).str(phoneNo).i32(intValueOfText(verifyCode)).i8(isforce ? 1 : 0).b,
                 resultTag, reqTag, isParserRspdata);
}

fnd::Value Self::makeRequestSubType130(std::string_view userName, const Bytes& pwd, std::string_view productId,
                                       std::string_view attachData, int8_t resultTag, int64_t reqTag,
                                       bool isParserRspdata) {
  return request(130,
                 Fields().str(userName).blk(pwd).i8(static_cast<int8_t>(intValueOfText(productId))).str(attachData).b,
                 resultTag, reqTag, isParserRspdata);
}

fnd::Value Self::makeRequestSubType131(std::string_view userName, const Bytes& pwd, std::string_view productId,
                                       std::string_view productAmount, std::string_view productName, int8_t resultTag,
                                       int64_t reqTag, bool isParserRspdata) {
  return request(131, Fields().str(userName).blk(pwd).str(productId).str(productAmount).str(productName).b,
                 resultTag, reqTag, isParserRspdata);
}

fnd::Value Self::makeRequestSubType136(std::string_view userName, const Bytes& pwd, std::string_view productId,
                                       std::string_view productAmount, std::string_view productName, int8_t resultTag,
                                       int64_t reqTag, bool isParserRspdata) {
  return request(136, Fields().str(userName).blk(pwd).str(productId).str(productAmount).str(productName).b,
                 resultTag, reqTag, isParserRspdata);
}

fnd::Value Self::makeRequestSubType137(std::string_view bindKeyType, std::string_view bindValue, int8_t resultTag,
                                       int64_t reqTag, bool isParserRspdata) {
  return request(137, Fields().str(bindKeyType).str(bindValue).b, resultTag, reqTag, isParserRspdata);
}

fnd::Value Self::makeRequestSubType138(std::string_view userName, const Bytes& userPsw, std::string_view attachData,
                                       int8_t resultTag, int64_t reqTag, bool isParserRspdata) {
  return request(138, Fields().str(userName).blk(userPsw).str(attachData).b, resultTag, reqTag, isParserRspdata);
}

fnd::Value Self::makeRequestSubType139(std::string_view, const Bytes& newPwd, std::string_view phoneNo,
                                       std::string_view verifyCode, int8_t resultTag, int64_t reqTag,
                                       bool isParserRspdata) {
  return request(139, Fields().str(phoneNo).i32(intValueOfText(verifyCode)).blk(newPwd).b, resultTag, reqTag,
                 isParserRspdata);
}

fnd::Value Self::makeRequestSubType140(std::string_view text, int8_t resultTag, int64_t reqTag,
                                       bool isParserRspdata) {
  return request(140, Fields().str(text).b, resultTag, reqTag, isParserRspdata);
}

fnd::Value Self::makeRequestSubType141PwdResultTagReqTagIsParserRspdata(std::string_view userName, const Bytes& pwd,
                                                                       int8_t resultTag, int64_t reqTag,
                                                                       bool isParserRspdata) {
  return makeRequestSubType141PwdParamResultTagReqTagIsParserRspdata(userName, pwd, fnd::Value(), resultTag, reqTag,
                                                                     isParserRspdata);
}

fnd::Value Self::makeRequestSubType141PwdParamResultTagReqTagIsParserRspdata(std::string_view userName,
                                                                            const Bytes& pwd, const fnd::Value& param,
                                                                            int8_t resultTag, int64_t reqTag,
                                                                            bool isParserRspdata) {
  return request(141, Fields().str(userName).blk(pwd).b, resultTag, reqTag, isParserRspdata, 0, param);
}

fnd::Value Self::makeRequestSubType142(std::string_view userName, const Bytes& pwd, std::string_view nickName,
                                       int8_t resultTag, int64_t reqTag, bool isParserRspdata) {
  return request(142, Fields().str(userName).blk(pwd).str(nickName).b, resultTag, reqTag, isParserRspdata);
}

fnd::Value Self::makeRequestSubType143(std::string_view userName, int8_t resultTag, int64_t reqTag,
                                       bool isParserRspdata) {
  return request(143, Fields().str(userName).b, resultTag, reqTag, isParserRspdata);
}

fnd::Value Self::makeRequestSubType144(std::string_view text, int8_t resultTag, int64_t reqTag,
                                       bool isParserRspdata) {
  return request(144, Fields().str(text).b, resultTag, reqTag, isParserRspdata);
}

fnd::Value Self::makeRequestSubType145(std::string_view userName, std::string_view deviceId, std::string_view mobile,
                                       int8_t resultTag, int64_t reqTag, bool isParserRspdata) {
  const fnd::Value object = fnd::Value::dictionary({{"UserName", std::string(userName)},
                                                    {"DeviceId", std::string(deviceId)},
                                                    {"Mobile", std::string(mobile)},
                                                    {"ActivitySource", 5},
                                                    {"ActivityId", 1},
                                                    {"CloudType", 7},
                                                    {"ReasonID", 203}});
  return request(145, Fields().json(object).b, resultTag, reqTag, isParserRspdata);
}

fnd::Value Self::makeRequestSubType147(std::string_view bindValue, int8_t resultTag, int64_t reqTag,
                                       bool isParserRspdata) {
  return request(147, Fields().str(bindValue).b, resultTag, reqTag, isParserRspdata);
}

fnd::Value Self::makeRequestSubType148(std::string_view bindValue, const Bytes& newPwd, int8_t resultTag,
                                       int64_t reqTag, bool isParserRspdata) {
  return request(148, Fields().blk(newPwd).str(bindValue).b, resultTag, reqTag, isParserRspdata);
}

fnd::Value Self::makeRequestSubType149(std::string_view bindValue, const Bytes& newPwd, int8_t resultTag,
                                       int64_t reqTag, bool isParserRspdata) {
  return request(149, Fields().blk(newPwd).str(bindValue).b, resultTag, reqTag, isParserRspdata);
}

fnd::Value Self::makeRequestSubType151(std::string_view userName, const Bytes& pwd, int32_t validTime,
                                       int8_t resultTag, int64_t reqTag, bool isParserRspdata) {
  return request(151, Fields().str(userName).blk(pwd).i32(validTime).b, resultTag, reqTag, isParserRspdata);
}

fnd::Value Self::makeRequestSubType155(std::string_view userName, const Bytes& pwd, std::string_view attchData,
                                       int8_t resultTag, int64_t reqTag, bool isParserRspdata) {
  return request(155, Fields().str(userName).blk(pwd).str(attchData).b, resultTag, reqTag, isParserRspdata);
}

fnd::Value Self::makeRequestSubType156(int8_t resultTag, int64_t reqTag, bool isParserRspdata) {
  return request(156, {}, resultTag, reqTag, isParserRspdata);
}

bool Self::isValidMobile(std::string_view text) {
  if (text.size() != 11 || text[0] != '1') return false;
  for (char c : text)
    if (c < '0' || c > '9') return false;
  return true;
}

fnd::Value Self::deviceLoginObject(std::string_view apnsToken, std::string_view advertiseId,
                                   std::string_view verifyCode, std::string_view mobile) {
  fnd::Value object = fnd::Value::dictionary({{"token", std::string(apnsToken)}, {"ad_id", std::string(advertiseId)}});
  if (!mobile.empty()) {
    const std::string digest = isValidMobile(mobile) ? MD5Encoding::md5EncodingToString(mobile) : std::string(mobile);
    if (!digest.empty()) object.set("mobile_md5", digest);
  }
  if (!verifyCode.empty()) object.set("verify_code", std::string(verifyCode));
  return object;
}

fnd::Value Self::makeRequestSubType163WithApnsTokenAdvertiseIdVerifyCodeMobile(std::string_view apnsToken,
                                                                              std::string_view advertiseId,
                                                                              std::string_view verifyCode,
                                                                              std::string_view mobile) {
  const std::string json =
      JSONFormatFunc::formatJsonStrWithDictionary(deviceLoginObject(apnsToken, advertiseId, verifyCode, mobile))
          .value_or("{}");
  const std::string key = YRKSubInterAccountKeys::aesStableKey();
  std::optional<Bytes> sealed;
  if (AESCrypt::validKey(key))
    sealed = AESCrypt::AES128Encrypt(std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(json.data()), json.size()),
                                     key);
  if (!sealed) {
    CMLOG(CMLogLevelError, "%@", "设备登录请求未发送：账户服务密钥未配置");
    return {};
  }
  return request(163, Fields().i32(0).blk(*sealed).b, 2, 0, true, 16);
}

fnd::Value Self::makeRequestSubType163WithApnsTokenAdvertiseId(std::string_view apnsToken,
                                                               std::string_view advertiseId) {
  return makeRequestSubType163WithApnsTokenAdvertiseIdVerifyCodeMobile(apnsToken, advertiseId, "", "");
}

std::string Self::base64(const Bytes& bytes) {
  return Base64Additions::base64StringFromData(bytes, static_cast<int64_t>(bytes.size()));
}

fnd::Value Self::credentialObject(std::string_view userName, const Bytes& pwd, const fnd::Value& extra) {
  fnd::Value object = fnd::Value::dictionary({{"uname", std::string(userName)}, {"password", base64(pwd)}});
  if (extra.isDictionary()) object.addEntries(extra);
  return object;
}

fnd::Value Self::makeRequestSubType167(std::string_view userName, const Bytes& pwd) {
  return jsonRequest(167, credentialObject(userName, pwd));
}

fnd::Value Self::makeRequestSubType168(std::string_view userName, const Bytes& pwd, const Bytes& channel) {
  fnd::Value object = credentialObject(userName, pwd);
  object.set("qudao_id", base64(channel));
  return jsonRequest(168, object);
}

fnd::Value Self::makeRequestSubType170(std::string_view userName, const Bytes& pwd, const fnd::Value& info) {
  return jsonRequest(170, credentialObject(userName, pwd, info));
}

fnd::Value Self::makeRequestSubType(int32_t subType, std::string_view name, const Bytes& pwd,
                                    const fnd::Value& mergeDic) {
  return jsonRequest(subType, credentialObject(name, pwd, mergeDic));
}

fnd::Value Self::makeRequestSubType20000(const Bytes& data, int8_t resultTag, int64_t reqTag, bool isParserRspdata) {
  return request(20000, Fields().blk(data).b, resultTag, reqTag, isParserRspdata);
}

}  // namespace yrk
