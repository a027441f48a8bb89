#pragma once
// The reply classes of the account services (interface 2972), one per subtype, named
// "MRDCommonInterface2972Subtype<S>". Each derives from MRDCommonInterface2972Data, finds its
// first field with getHeaderLenth (6) and reads its fields in wire order; a short reply leaves
// the missing fields 0 or empty. Every parseFromData answers 1.
//
// Status: 0 success; 1 wrong user name or password; 2 another server failure; 3 (log-in only)
// the public key is outdated.
//
// The JSON replies (145, 151, 155, 156, 163, 167, 168) leave their fields 0 or empty when the
// JSON text is no object; 145 then still applies its defaults. Password digests and tokens are
// kept only in these objects and never logged.

#include "MRDCommonSubInterfaceData.h"

#include "Foundation/Value.h"

#include <cstdint>
#include <string>

namespace yrk {

// Declares a 2972 reply class that reads only an i8 status.
#define YRK_2972_STATUS_REPLY(S)                                                \
  class MRDCommonInterface2972Subtype##S : public MRDCommonInterface2972Data {  \
    FND_CLASS(MRDCommonInterface2972Subtype##S)                                 \
   public:                                                                      \
    uint32_t parseFromData(const fnd::Bytes& data, uint32_t headerLen) override; \
    YRK_SUBINTER_PROPERTY(int8_t, status, setStatus)                            \
  };

YRK_2972_STATUS_REPLY(111)
YRK_2972_STATUS_REPLY(120)
YRK_2972_STATUS_REPLY(127)
YRK_2972_STATUS_REPLY(140)
YRK_2972_STATUS_REPLY(142)
YRK_2972_STATUS_REPLY(143)
YRK_2972_STATUS_REPLY(148)

// Declares a 2972 reply class that reads an i8 status and one str into `prop`.
#define YRK_2972_STATUS_TEXT_REPLY(S, prop, setter)                             \
  class MRDCommonInterface2972Subtype##S : public MRDCommonInterface2972Data {  \
    FND_CLASS(MRDCommonInterface2972Subtype##S)                                 \
   public:                                                                      \
    uint32_t parseFromData(const fnd::Bytes& data, uint32_t headerLen) override; \
    YRK_SUBINTER_PROPERTY(int8_t, status, setStatus)                            \
    YRK_SUBINTER_PROPERTY(std::string, prop, setter)                            \
  };

YRK_2972_STATUS_TEXT_REPLY(122, orderNo, setOrderNo)
YRK_2972_STATUS_TEXT_REPLY(124, yiLianXMLMsg, setYiLianXMLMsg)
YRK_2972_STATUS_TEXT_REPLY(129, userName, setUserName)
YRK_2972_STATUS_TEXT_REPLY(131, xmlStr, setXmlStr)
YRK_2972_STATUS_TEXT_REPLY(137, userName, setUserName)
YRK_2972_STATUS_TEXT_REPLY(138, realUserName, setRealUserName)
YRK_2972_STATUS_TEXT_REPLY(139, userName, setUserName)
YRK_2972_STATUS_TEXT_REPLY(149, userName, setUserName)
YRK_2972_STATUS_TEXT_REPLY(20000, content, setContent)

// Points and level.
class MRDCommonInterface2972Subtype108 : public MRDCommonInterface2972Data {
  FND_CLASS(MRDCommonInterface2972Subtype108)
 public:
  uint32_t parseFromData(const fnd::Bytes& data, uint32_t headerLen) override;
  YRK_SUBINTER_PROPERTY(int32_t, intergral, setIntergral)
  YRK_SUBINTER_PROPERTY(int32_t, intergralLevel, setIntergralLevel)
};

// i8 status; str phoneNumber; i24 phoneId.
class MRDCommonInterface2972Subtype121 : public MRDCommonInterface2972Data {
  FND_CLASS(MRDCommonInterface2972Subtype121)
 public:
  uint32_t parseFromData(const fnd::Bytes& data, uint32_t headerLen) override;
  YRK_SUBINTER_PROPERTY(int8_t, status, setStatus)
  YRK_SUBINTER_PROPERTY(std::string, phoneNumber, setPhoneNumber)
  YRK_SUBINTER_PROPERTY(int32_t, phoneId, setPhoneId)
};

// The server's RSA public key: i32 keyId (0 = none); str keyContent (PEM text).
class MRDCommonInterface2972Subtype125 : public MRDCommonInterface2972Data {
  FND_CLASS(MRDCommonInterface2972Subtype125)
 public:
  uint32_t parseFromData(const fnd::Bytes& data, uint32_t headerLen) override;
  YRK_SUBINTER_PROPERTY(int32_t, keyId, setKeyId)
  YRK_SUBINTER_PROPERTY(std::string, keyContent, setKeyContent)
};

// Registration: i8 status; str rspMsg; i32 hvCoins.
class MRDCommonInterface2972Subtype126 : public MRDCommonInterface2972Data {
  FND_CLASS(MRDCommonInterface2972Subtype126)
 public:
  uint32_t parseFromData(const fnd::Bytes& data, uint32_t headerLen) override;
  YRK_SUBINTER_PROPERTY(int8_t, status, setStatus)
  YRK_SUBINTER_PROPERTY(std::string, rspMsg, setRspMsg)
  YRK_SUBINTER_PROPERTY(int32_t, hvCoins, setHvCoins)
};

// i8 status; i32 kept as decimal text in userId.
class MRDCommonInterface2972Subtype128 : public MRDCommonInterface2972Data {
  FND_CLASS(MRDCommonInterface2972Subtype128)
 public:
  uint32_t parseFromData(const fnd::Bytes& data, uint32_t headerLen) override;
  YRK_SUBINTER_PROPERTY(int8_t, status, setStatus)
  YRK_SUBINTER_PROPERTY(std::string, userId, setUserId)
};

// Log-in: i8 status; i64 login_power; u16 count of date words; one power item per bit position
// up to the last permission that carries a date (powerlist index = permission number); str
// attachData, a JSON object with the user's details.
class MRDCommonInterface2972Subtype130 : public MRDCommonInterface2972Data {
  FND_CLASS(MRDCommonInterface2972Subtype130)
 public:
  uint32_t parseFromData(const fnd::Bytes& data, uint32_t headerLen) override;
  YRK_SUBINTER_PROPERTY(int8_t, status, setStatus)
  YRK_SUBINTER_PROPERTY(int64_t, login_power, setLogin_power)
  // UserPowerItem objects.
  YRK_SUBINTER_PROPERTY(fnd::Value, powerlist, setPowerlist)
  YRK_SUBINTER_PROPERTY(std::string, attachData, setAttachData)
  YRK_SUBINTER_PROPERTY(std::string, realUserName, setRealUserName)  // "realuname"
  YRK_SUBINTER_PROPERTY(std::string, yrkNickName, setYrkNickName)    // "nickname"
  YRK_SUBINTER_PROPERTY(std::string, userId, setUserId)              // "nlotterid"
  YRK_SUBINTER_PROPERTY(std::string, nickName, setNickName)          // "lotterid"
  YRK_SUBINTER_PROPERTY(std::string, mobleNumber, setMobleNumber)    // "mobile"
  YRK_SUBINTER_PROPERTY(bool, isVip, setIsVip)                       // "vuser"
  YRK_SUBINTER_PROPERTY(std::string, vipInfo, setVipInfo)            // "vuserinfo", VIPs only
  YRK_SUBINTER_PROPERTY(std::string, activityUrl, setActivityUrl)    // "activity_url"
};

// Payment package for the Alipay kit: i8 status; str xmlStr; respCode and respDesc of the root
// "upomp" of the XML, spaces removed.
class MRDCommonInterface2972Subtype136 : public MRDCommonInterface2972Data {
  FND_CLASS(MRDCommonInterface2972Subtype136)
 public:
  uint32_t parseFromData(const fnd::Bytes& data, uint32_t headerLen) override;
  YRK_SUBINTER_PROPERTY(int8_t, status, setStatus)
  YRK_SUBINTER_PROPERTY(std::string, xmlStr, setXmlStr)
  YRK_SUBINTER_PROPERTY(std::string, parserRespCode, setParserRespCode)
  YRK_SUBINTER_PROPERTY(std::string, parserXmlStr, setParserXmlStr)
};

// i8 status; i32 kept as decimal text in userId; str nickName.
class MRDCommonInterface2972Subtype141 : public MRDCommonInterface2972Data {
  FND_CLASS(MRDCommonInterface2972Subtype141)
 public:
  uint32_t parseFromData(const fnd::Bytes& data, uint32_t headerLen) override;
  YRK_SUBINTER_PROPERTY(int8_t, status, setStatus)
  YRK_SUBINTER_PROPERTY(std::string, userId, setUserId)
  YRK_SUBINTER_PROPERTY(std::string, nickName, setNickName)
};

// i8 status; str userName; str passWord.
class MRDCommonInterface2972Subtype144 : public MRDCommonInterface2972Data {
  FND_CLASS(MRDCommonInterface2972Subtype144)
 public:
  uint32_t parseFromData(const fnd::Bytes& data, uint32_t headerLen) override;
  YRK_SUBINTER_PROPERTY(int8_t, status, setStatus)
  YRK_SUBINTER_PROPERTY(std::string, userName, setUserName)
  YRK_SUBINTER_PROPERTY(std::string, passWord, setPassWord)
};
class MRDCommonInterface2972Subtype147 : public MRDCommonInterface2972Data {
  FND_CLASS(MRDCommonInterface2972Subtype147)
 public:
  uint32_t parseFromData(const fnd::Bytes& data, uint32_t headerLen) override;
  YRK_SUBINTER_PROPERTY(int8_t, status, setStatus)
  YRK_SUBINTER_PROPERTY(std::string, userName, setUserName)
  YRK_SUBINTER_PROPERTY(std::string, passWord, setPassWord)
};

// Cloud-trading permission: i8 result; json R with "Status", "Message" and "BizData" ("UserId",
// "UserName", "CloudIP"). status is -1 without "Status"; message defaults to "zad权限开通失败".
class MRDCommonInterface2972Subtype145 : public MRDCommonInterface2972Data {
  FND_CLASS(MRDCommonInterface2972Subtype145)
 public:
  uint32_t parseFromData(const fnd::Bytes& data, uint32_t headerLen) override;
  YRK_SUBINTER_PROPERTY(int32_t, result, setResult)
  YRK_SUBINTER_PROPERTY(std::string, userId, setUserId)
  YRK_SUBINTER_PROPERTY(std::string, userName, setUserName)
  YRK_SUBINTER_PROPERTY(int32_t, status, setStatus)
  YRK_SUBINTER_PROPERTY(std::string, message, setMessage)
  YRK_SUBINTER_PROPERTY(std::string, cloudIp, setCloudIp)
};

// i32 (not kept); prizeHistoryArray is an empty list.
class MRDCommonInterface2972Subtype146 : public MRDCommonInterface2972Data {
  FND_CLASS(MRDCommonInterface2972Subtype146)
 public:
  uint32_t parseFromData(const fnd::Bytes& data, uint32_t headerLen) override;
  YRK_SUBINTER_PROPERTY(fnd::Value, prizeHistoryArray, setPrizeHistoryArray)
};

// Browser token: i8 status; json "type", "result", "uname", "token" as texts.
class MRDCommonInterface2972Subtype151 : public MRDCommonInterface2972Data {
  FND_CLASS(MRDCommonInterface2972Subtype151)
 public:
  uint32_t parseFromData(const fnd::Bytes& data, uint32_t headerLen) override;
  YRK_SUBINTER_PROPERTY(int8_t, status, setStatus)
  YRK_SUBINTER_PROPERTY(std::string, type, setType)
  YRK_SUBINTER_PROPERTY(std::string, result, setResult)
  YRK_SUBINTER_PROPERTY(std::string, uname, setUname)
  YRK_SUBINTER_PROPERTY(std::string, token, setToken)
};

// Coin list: i8 result; json "Status", "Message" and, only for result 0, BizData.list.
class MRDCommonInterface2972Subtype155 : public MRDCommonInterface2972Data {
  FND_CLASS(MRDCommonInterface2972Subtype155)
 public:
  uint32_t parseFromData(const fnd::Bytes& data, uint32_t headerLen) override;
  YRK_SUBINTER_PROPERTY(int32_t, status, setStatus)
  YRK_SUBINTER_PROPERTY(std::string, message, setMessage)
  YRK_SUBINTER_PROPERTY(fnd::Value, lumenCoinList, setLumenCoinList)
};

// json: the whole object.
class MRDCommonInterface2972Subtype156 : public MRDCommonInterface2972Data {
  FND_CLASS(MRDCommonInterface2972Subtype156)
 public:
  uint32_t parseFromData(const fnd::Bytes& data, uint32_t headerLen) override;
  YRK_SUBINTER_PROPERTY(fnd::Value, lumenBeanDic, setLumenBeanDic)
};

// Device log-in: jblk of AES-encrypted JSON (the stable key of YRKSubInterAccountKeys).
class MRDCommonInterface2972Subtype163 : public MRDCommonInterface2972Data {
  FND_CLASS(MRDCommonInterface2972Subtype163)
 public:
  uint32_t parseFromData(const fnd::Bytes& data, uint32_t headerLen) override;
  YRK_SUBINTER_PROPERTY(int64_t, status, setStatus)
  YRK_SUBINTER_PROPERTY(std::string, userName, setUserName)  // "realuname"
  YRK_SUBINTER_PROPERTY(std::string, userPwd, setUserPwd)    // "passwdmd5"
  YRK_SUBINTER_PROPERTY(std::string, errorMsg, setErrorMsg)  // "msg"
  YRK_SUBINTER_PROPERTY(int64_t, hvCoins, setHvCoins)        // "hv_coins"
};

// Coin balance: jblk "result", "msg", "coins".
class MRDCommonInterface2972Subtype167 : public MRDCommonInterface2972Data {
  FND_CLASS(MRDCommonInterface2972Subtype167)
 public:
  uint32_t parseFromData(const fnd::Bytes& data, uint32_t headerLen) override;
  YRK_SUBINTER_PROPERTY(int64_t, status, setStatus)
  YRK_SUBINTER_PROPERTY(std::string, msg, setMsg)
  YRK_SUBINTER_PROPERTY(double, hvCoins, setHvCoins)
};

// Instant-messaging signature: jblk "result", "sig", "expire", "msg", "identifier", "appid",
// "acc_type".
class MRDCommonInterface2972Subtype168 : public MRDCommonInterface2972Data {
  FND_CLASS(MRDCommonInterface2972Subtype168)
 public:
  uint32_t parseFromData(const fnd::Bytes& data, uint32_t headerLen) override;
  YRK_SUBINTER_PROPERTY(int64_t, result, setResult)
  YRK_SUBINTER_PROPERTY(std::string, sig, setSig)
  YRK_SUBINTER_PROPERTY(double, expire, setExpire)
  YRK_SUBINTER_PROPERTY(std::string, msg, setMsg)
  YRK_SUBINTER_PROPERTY(std::string, identifier, setIdentifier)
  YRK_SUBINTER_PROPERTY(std::string, appId, setAppId)
  YRK_SUBINTER_PROPERTY(int64_t, acc_type, setAcc_type)
};

// Registers every class above with `registry`.
void registerAccount2972ReplyClasses(fnd::ClassRegistry& registry);

}  // namespace yrk
