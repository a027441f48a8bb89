#pragma once
// Reply classes of the payment interface 3008 and the vendor log-in interface 3009 (6-byte
// header). Every parseFromData answers 1; a JSON text that is no object leaves the fields 0 or
// empty — callers must not take such an object for success (result 0 without a packet).

#include "MRDCommonSubInterfaceData.h"

#include "Foundation/Value.h"

#include <cstdint>
#include <string>

namespace yrk {

// Common payment: i8 status; str xmlStr; parserXmlStr = text of "respDesc" in the root "upomp"
// (spaces kept).
class MRDCommonInterface3008Subtype101 : public MRDCommonInterface3008Data {
  FND_CLASS(MRDCommonInterface3008Subtype101)
 public:
  uint32_t parseFromData(const fnd::Bytes& data, uint32_t headerLen) override;
  YRK_SUBINTER_PROPERTY(int8_t, status, setStatus)
  YRK_SUBINTER_PROPERTY(std::string, xmlStr, setXmlStr)
  YRK_SUBINTER_PROPERTY(std::string, parserXmlStr, setParserXmlStr)
};

// The JSON replies read a jblk; "result" as an integer (0 = success), "msg" as text, the other
// values as the JSON holds them.
// Alipay order packet: "response" -> AliPacket.
class MRDCommonInterface3008Subtype102 : public MRDCommonInterface2972Data {
  FND_CLASS(MRDCommonInterface3008Subtype102)
 public:
  uint32_t parseFromData(const fnd::Bytes& data, uint32_t headerLen) override;
  YRK_SUBINTER_PROPERTY(int64_t, result, setResult)
  YRK_SUBINTER_PROPERTY(std::string, msg, setMsg)
  YRK_SUBINTER_PROPERTY(fnd::Value, AliPacket, setAliPacket)
};

// In-app purchase validation: "response" -> resp.
class MRDCommonInterface3008Subtype103 : public MRDCommonInterface2972Data {
  FND_CLASS(MRDCommonInterface3008Subtype103)
 public:
  uint32_t parseFromData(const fnd::Bytes& data, uint32_t headerLen) override;
  YRK_SUBINTER_PROPERTY(int64_t, result, setResult)
  YRK_SUBINTER_PROPERTY(std::string, msg, setMsg)
  YRK_SUBINTER_PROPERTY(fnd::Value, resp, setResp)
};

// WeChat Pay order.
class MRDCommonInterface3008Subtype104 : public MRDCommonInterface2972Data {
  FND_CLASS(MRDCommonInterface3008Subtype104)
 public:
  uint32_t parseFromData(const fnd::Bytes& data, uint32_t headerLen) override;
  YRK_SUBINTER_PROPERTY(int64_t, result, setResult)
  YRK_SUBINTER_PROPERTY(std::string, msg, setMsg)
  YRK_SUBINTER_PROPERTY(fnd::Value, response, setResponse)
  YRK_SUBINTER_PROPERTY(fnd::Value, prepay_id, setPrepay_id)
  YRK_SUBINTER_PROPERTY(fnd::Value, nonce_str, setNonce_str)
  YRK_SUBINTER_PROPERTY(fnd::Value, timestamp, setTimestamp)
  YRK_SUBINTER_PROPERTY(fnd::Value, package, setPackage)
  YRK_SUBINTER_PROPERTY(fnd::Value, sign, setSign)
};

// Vendor log-in: str JSON, every value read as text ("status" and "coins" as integers of it,
// "is_new" as a flag of it).
class MRDCommonInterface3009Subtype101 : public MRDCommonInterface3009Data {
  FND_CLASS(MRDCommonInterface3009Subtype101)
 public:
  uint32_t parseFromData(const fnd::Bytes& data, uint32_t headerLen) override;
  YRK_SUBINTER_PROPERTY(int8_t, status, setStatus)
  YRK_SUBINTER_PROPERTY(std::string, realUserName, setRealUserName)
  YRK_SUBINTER_PROPERTY(std::string, passwdMd5, setPasswdMd5)
  YRK_SUBINTER_PROPERTY(bool, isNew, setIsNew)
  YRK_SUBINTER_PROPERTY(std::string, unionId, setUnionId)
  YRK_SUBINTER_PROPERTY(std::string, vNickName, setVNickName)
  YRK_SUBINTER_PROPERTY(std::string, vAvatorPath, setVAvatorPath)
  YRK_SUBINTER_PROPERTY(int64_t, hvCoins, setHvCoins)
};

// Registers the classes above with `registry`.
void registerPayment3008ReplyClasses(fnd::ClassRegistry& registry);

}  // namespace yrk
