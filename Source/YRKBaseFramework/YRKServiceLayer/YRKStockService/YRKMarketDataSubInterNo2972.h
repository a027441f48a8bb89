#pragma once
// YRKMarketDataSubInterNo2972: request builders of the account services (interface 2972).
//
// Each operation writes its data fields in wire order (little-endian; str = int16 byte count and
// UTF-8 bytes; blk = int16 byte count and raw bytes; jblk = a blk holding JSON text), wraps them
// in one item (sub attrs 0) and returns the request record of the account wrapper ("reqType"
// 2972, packet header attrs 0 unless said otherwise).
//
// Password arguments (`pwd`, `oldPwd`, `newPwd`) are byte blocks the caller has already
// protected (RSA under the server key, see YRKAccountDataModule); the builders copy them and
// never see a plain password. In the JSON requests they travel as Base64 text (no line breaks)
// under "password".
//
// Stateless; callable from any thread.

#include "YRKMarketDataSbuInterfaceBase.h"

#include "Foundation/Value.h"

#include <cstdint>
#include <string_view>

namespace yrk {

class YRKMarketDataSubInterNo2972 : public YRKMarketDataSbuInterfaceBase {
 public:
  static constexpr int64_t kInterfaceNo = 2972;
  using Bytes = fnd::Bytes;

  // This interface's own copy of the item builder (same layout as the base's).
  static Bytes makeSendCommonSubtypeItemSubTypeSubAttrs(const Bytes& data, int32_t subType, int16_t subAttrs);

  // 108 points and level: str userName; blk pwd.
  static fnd::Value makeRequestSubType108(std::string_view userName, const Bytes& pwd, int8_t resultTag,
                                          int64_t reqTag, bool isParserRspdata);
  // 111 SMS code: i8 client type; str phone number.
  static fnd::Value makeRequestSubType111(int8_t clientType, std::string_view phoneNo, int8_t resultTag,
                                          int64_t reqTag, bool isParserRspdata);
  // 120 verify a phone: i32 code (text read as integer); str phone; str userName; blk pwd.
  static fnd::Value makeRequestSubType120(std::string_view phoneNo, std::string_view verifyCode,
                                          std::string_view userName, const Bytes& pwd, int8_t resultTag,
                                          int64_t reqTag, bool isParserRspdata);
  // Writes subtype 121 (not 122): str userName; blk pwd.
  static fnd::Value makeRequestSubType122PwdResultTagReqTagIsParserRspdata(std::string_view userName,
                                                                          const Bytes& pwd, int8_t resultTag,
                                                                          int64_t reqTag, bool isParserRspdata);
  // 122 payment order: seven strings (userName, password text, product id, amount, order id,
  // product name, product description).
  static fnd::Value makeRequestSubType122PwdProductIdAmountOrderIdProductNameProductDescResultTagReqTagIsParserRspdata(
      std::string_view userName, std::string_view pwd, std::string_view productId, std::string_view amount,
      std::string_view orderId, std::string_view productName, std::string_view productDesc, int8_t resultTag,
      int64_t reqTag, bool isParserRspdata);
  // 124 payment message: six strings (userName, password text, product id, amount, product name,
  // platform order number).
  static fnd::Value makeRequestSubType124(std::string_view userName, std::string_view pwd, std::string_view productId,
                                          std::string_view amount, std::string_view productName,
                                          std::string_view yrkOrderNo, int8_t resultTag, int64_t reqTag,
                                          bool isParserRspdata);
  // 125 the server's RSA public key: i32 key version. The param form also sets "ReqParam".
  static fnd::Value makeRequestSubType125ResultTagReqTagIsParserRspdata(int32_t keyVersion, int8_t resultTag,
                                                                       int64_t reqTag, bool isParserRspdata);
  static fnd::Value makeRequestSubType125ResultTagParamReqTagIsParserRspdata(int32_t keyVersion, int8_t resultTag,
                                                                            const fnd::Value& param, int64_t reqTag,
                                                                            bool isParserRspdata);
  // 126 register: str userName; blk pwd.
  static fnd::Value makeRequestSubType126(std::string_view userName, const Bytes& pwd, int8_t resultTag,
                                          int64_t reqTag, bool isParserRspdata);
  // 127 change password: str userName; blk old; blk new.
  static fnd::Value makeRequestSubType127(std::string_view userName, const Bytes& oldPwd, const Bytes& pwd,
                                          int8_t resultTag, int64_t reqTag, bool isParserRspdata);
  // 128 lottery user name: str userName; blk pwd; str lottery user name.
  static fnd::Value makeRequestSubType128(std::string_view userName, const Bytes& pwd, std::string_view ltUserName,
                                          int8_t resultTag, int64_t reqTag, bool isParserRspdata);
  // 129 bind a phone: str userName; blk pwd; str phone; i32 code; i8 force flag.
  static fnd::Value makeRequestSubType129(std::string_view userName, const Bytes& pwd, std::string_view phoneNo,
                                          std::string_view verifyCode, int8_t isforce, int8_t resultTag,
                                          int64_t reqTag, bool isParserRspdata);
  // 130 log in: str userName; blk pwd; i8 product id (text read as integer); str attach data.
  static fnd::Value makeRequestSubType130(std::string_view userName, const Bytes& pwd, std::string_view productId,
                                          std::string_view attachData, int8_t resultTag, int64_t reqTag,
                                          bool isParserRspdata);
  // 131 / 136 payment packages: str userName; blk pwd; str product id; str amount; str name.
  static fnd::Value makeRequestSubType131(std::string_view userName, const Bytes& pwd, std::string_view productId,
                                          std::string_view productAmount, std::string_view productName,
                                          int8_t resultTag, int64_t reqTag, bool isParserRspdata);
  static fnd::Value makeRequestSubType136(std::string_view userName, const Bytes& pwd, std::string_view productId,
                                          std::string_view productAmount, std::string_view productName,
                                          int8_t resultTag, int64_t reqTag, bool isParserRspdata);
  // 137 user name bound to a key: str bind key type; str bind value.
  static fnd::Value makeRequestSubType137(std::string_view bindKeyType, std::string_view bindValue, int8_t resultTag,
                                          int64_t reqTag, bool isParserRspdata);
  // 138 real user name: str userName; blk pwd; str attach data.
  static fnd::Value makeRequestSubType138(std::string_view userName, const Bytes& userPsw,
                                          std::string_view attachData, int8_t resultTag, int64_t reqTag,
                                          bool isParserRspdata);
  // 139 reset through the phone: str phone; i32 code; blk new pwd (the user name is not sent).
  static fnd::Value makeRequestSubType139(std::string_view userName, const Bytes& newPwd, std::string_view phoneNo,
                                          std::string_view verifyCode, int8_t resultTag, int64_t reqTag,
                                          bool isParserRspdata);
  // 140: str.
  static fnd::Value makeRequestSubType140(std::string_view text, int8_t resultTag, int64_t reqTag,
                                          bool isParserRspdata);
  // 141 bind the lottery account: str userName; blk pwd.
  static fnd::Value makeRequestSubType141PwdResultTagReqTagIsParserRspdata(std::string_view userName,
                                                                          const Bytes& pwd, int8_t resultTag,
                                                                          int64_t reqTag, bool isParserRspdata);
  static fnd::Value makeRequestSubType141PwdParamResultTagReqTagIsParserRspdata(std::string_view userName,
                                                                               const Bytes& pwd,
                                                                               const fnd::Value& param,
                                                                               int8_t resultTag, int64_t reqTag,
                                                                               bool isParserRspdata);
  // 142 nickname: str userName; blk pwd; str nickname.
  static fnd::Value makeRequestSubType142(std::string_view userName, const Bytes& pwd, std::string_view nickName,
                                          int8_t resultTag, int64_t reqTag, bool isParserRspdata);
  // 143 does the user name exist: str userName.
  static fnd::Value makeRequestSubType143(std::string_view userName, int8_t resultTag, int64_t reqTag,
                                          bool isParserRspdata);
  // 144: str.
  static fnd::Value makeRequestSubType144(std::string_view text, int8_t resultTag, int64_t reqTag,
                                          bool isParserRspdata);
  // 145 cloud-trading permission: jblk {"UserName", "DeviceId", "Mobile", "ActivitySource": 5,
  // "ActivityId": 1, "CloudType": 7, "ReasonID": 203}.
  static fnd::Value makeRequestSubType145(std::string_view userName, std::string_view deviceId,
                                          std::string_view mobile, int8_t resultTag, int64_t reqTag,
                                          bool isParserRspdata);
  // 147 create an account for a bind value: str bind value.
  static fnd::Value makeRequestSubType147(std::string_view bindValue, int8_t resultTag, int64_t reqTag,
                                          bool isParserRspdata);
  // 148 / 149: blk new pwd; str bind value (password first).
  static fnd::Value makeRequestSubType148(std::string_view bindValue, const Bytes& newPwd, int8_t resultTag,
                                          int64_t reqTag, bool isParserRspdata);
  static fnd::Value makeRequestSubType149(std::string_view bindValue, const Bytes& newPwd, int8_t resultTag,
                                          int64_t reqTag, bool isParserRspdata);
  // 151 browser token: str userName; blk pwd; i32 validity in seconds.
  static fnd::Value makeRequestSubType151(std::string_view userName, const Bytes& pwd, int32_t validTime,
                                          int8_t resultTag, int64_t reqTag, bool isParserRspdata);
  // 155 coin list: str userName; blk pwd; str attach data.
  static fnd::Value makeRequestSubType155(std::string_view userName, const Bytes& pwd, std::string_view attchData,
                                          int8_t resultTag, int64_t reqTag, bool isParserRspdata);
  // 156 bean dictionary: no data.
  static fnd::Value makeRequestSubType156(int8_t resultTag, int64_t reqTag, bool isParserRspdata);
  // 163 device log-in: i32 0; blk of the JSON {"token", "ad_id", "mobile_md5"?, "verify_code"?}
  // encrypted with AES128Encrypt under YRKSubInterAccountKeys::aesStableKey(). Result tag 2,
  // packet header attrs 16, request tag 0, parsing on. Absent (nothing to send) when no valid key
  // is configured.
  static fnd::Value makeRequestSubType163WithApnsTokenAdvertiseIdVerifyCodeMobile(std::string_view apnsToken,
                                                                                 std::string_view advertiseId,
                                                                                 std::string_view verifyCode,
                                                                                 std::string_view mobile);
  static fnd::Value makeRequestSubType163WithApnsTokenAdvertiseId(std::string_view apnsToken,
                                                                  std::string_view advertiseId);
  // The JSON object of 163 before encryption ("mobile_md5" is the MD5 hex digest of a valid
  // mobile number: 11 digits starting with 1; other texts go unchanged).
  static fnd::Value deviceLoginObject(std::string_view apnsToken, std::string_view advertiseId,
                                      std::string_view verifyCode, std::string_view mobile);
  // 167 coin balance: jblk {"uname", "password"}.
  static fnd::Value makeRequestSubType167(std::string_view userName, const Bytes& pwd);
  // 168 IM signature: jblk {"uname", "password", "qudao_id": Base64 of the encrypted channel}.
  static fnd::Value makeRequestSubType168(std::string_view userName, const Bytes& pwd, const Bytes& channel);
  // 170: jblk {"uname", "password"} merged with `info` (info's keys win).
  static fnd::Value makeRequestSubType170(std::string_view userName, const Bytes& pwd, const fnd::Value& info);
  // Any subtype with the 170 layout.
  static fnd::Value makeRequestSubType(int32_t subType, std::string_view name, const Bytes& pwd,
                                       const fnd::Value& mergeDic);
  // 20000: blk (raw bytes).
  static fnd::Value makeRequestSubType20000(const Bytes& data, int8_t resultTag, int64_t reqTag,
                                            bool isParserRspdata);

  // {"uname": userName, "password": Base64 of pwd} merged with `extra` (extra's keys win).
  static fnd::Value credentialObject(std::string_view userName, const Bytes& pwd,
                                     const fnd::Value& extra = fnd::Value());
  // Base64 without line breaks.
  static std::string base64(const Bytes& bytes);
  // 11 digits starting with "1".
  static bool isValidMobile(std::string_view text);
};

}  // namespace yrk
