#pragma once
// Replies of the steps that open a trade session: the handshake objects the connection fills
// itself (D verification, E certificate, 0 handshake), the raw phone-registration replies
// 13028-13064, the preset account 13008, the supported login types 12010, and the login 11100
// (also the Hong Kong broker login 15000), whose reply sets up the session.
//
// Login reply (11100 / 15000), on success, three lists in order:
//   1. the login record: 21010 session id, 1207 check number, 1005 branch, 1016 account, 1755
//      trade account, 1756 its type, 1831, 1402, 1563, 1562, 1292, 1291, 1799, 1403, 1329 the
//      broker dictionary checksum (every field stays available as serverConfigData);
//   2. shareholder accounts: 1019 account, 1020 name, 1021 type, 1394 main/secondary flag;
//   3. table headers: 1326 = "<function>,<unused>,<tag>=<title>,..." per described list.
// The record fills the connection's login information (client type "10"), the broker
// dictionary checksum of the data manager, the shareholder list, the broker dictionary cache
// (by broker name and checksum: a gateway may leave the headers out while the checksum the login
// sent is current, and the cached ones are used) and the table-header store.
//
// Not done, for safety: a login record may carry the name and password of an application account
// bound to the broker account (6096 true, 6094, 6095); the client does not log in with another
// service's password handed over in a reply. The fields are ignored (never logged, and the
// password is left out of serverConfigData).

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Foundation/Object.h"
#include "Foundation/Value.h"
#include "TradeAccountModels.h"
#include "YRKTradeResponseDataBase.h"

namespace yrk {

// The D reply: result 0 verified (session key set), 1 answered but the key check failed, 2
// refused (errorMessage: the gateway's text).
class TRDPackageDataDProtocol : public fnd::Object {
  FND_CLASS(TRDPackageDataDProtocol)
 public:
  int32_t result = 2;
  std::optional<std::string> errorMessage;
  int32_t crc = 0;
  int32_t isnoyyb = 0;
};

// The E reply: the gateway's certificate (9030), or the 21009 text of a refusal.
class TRDPackageDataEProtocol : public fnd::Object {
  FND_CLASS(TRDPackageDataEProtocol)
 public:
  int32_t requestType = 0;
  std::optional<std::string> cert;
  std::optional<std::string> errorMessage;
};

// The 0 reply.
class TRDPackageData0Protocol : public fnd::Object {
  FND_CLASS(TRDPackageData0Protocol)
 public:
  int32_t requestType = 0;
  std::optional<std::string> errorMessage;
  std::optional<std::string> cookieData;       // 1208
  std::optional<std::string> dictionaryFile;   // 9030
  std::optional<std::string> departmentFile;   // 9031
  std::optional<std::string> loginType;        // 9032
  std::optional<std::string> serverRandomStr;  // 9033
  std::optional<std::string> algorithmType;    // 9034
};

// 13028: 1208.
class TRDPackageData13028 : public YRKTradeResponseDataBase {
  FND_CLASS(TRDPackageData13028)
 public:
  std::optional<std::string> resultMessage;
  uint32_t parseFromData(const fnd::Bytes& data, uint32_t headerLen) override;
};

// 13054: 2007, the verification code (encoded).
class TRDPackageData13054 : public YRKTradeResponseDataBase {
  FND_CLASS(TRDPackageData13054)
 public:
  std::optional<std::string> verifyCode;
  uint32_t parseFromData(const fnd::Bytes& data, uint32_t headerLen) override;
};

// 13056 (and 13088): 2007 the numbers to send the registration SMS to, 1208 its text.
class TRDPackageData13056 : public YRKTradeResponseDataBase {
  FND_CLASS(TRDPackageData13056)
 public:
  std::optional<std::string> phoneMessage;
  std::optional<std::string> content;
  uint32_t parseFromData(const fnd::Bytes& data, uint32_t headerLen) override;
};

class TRDPackageData13088 : public TRDPackageData13056 {
  FND_CLASS(TRDPackageData13088)
};

// 13064: 2002 a phone, 2007 an encoded verification code.
class TRDPackageData13064 : public YRKTradeResponseDataBase {
  FND_CLASS(TRDPackageData13064)
 public:
  std::optional<std::string> cellphone;
  std::optional<std::string> verifyCode;
  uint32_t parseFromData(const fnd::Bytes& data, uint32_t headerLen) override;
};

// 13008: the records of the first list, then 32003 and 32002 standing after its end.
class TRDPackageData13008 : public YRKTradeResponseDataBase {
  FND_CLASS(TRDPackageData13008)
 public:
  fnd::Value listData = fnd::Value::array();
  std::optional<std::string> concentratedTradeFlag;
  std::optional<std::string> departmentCode;
  uint32_t parseFromData(const fnd::Bytes& data, uint32_t headerLen) override;
};

// 12010: one TradeSupportLoginType per record (1021, 1004, 6004).
class TRDPackageData12010 : public YRKTradeResponseDataBase {
  FND_CLASS(TRDPackageData12010)
 public:
  std::vector<std::shared_ptr<TradeSupportLoginType>> supportLoginTypeData;
  uint32_t parseFromData(const fnd::Bytes& data, uint32_t headerLen) override;
};

// 11100 and 15000: the login.
class TRDPackageData11100 : public YRKTradeResponseDataBase {
  FND_CLASS(TRDPackageData11100)
 public:
  uint32_t parseFromData(const fnd::Bytes& data, uint32_t headerLen) override;

  void _parseLoginInfo(const fnd::Value& records);
  void _parseUserAccountData(const fnd::Value& records);
  void _parseTableHeaderData(const fnd::Value& records);
  // The header records to use: the cached ones of this broker, checksum and login type, else the
  // reply's (which are then cached). The login types ask for different header lists under one
  // dictionary checksum, so an ordinary login's headers never stand in for a margin login's.
  fnd::Value getQSDictionaryIdfo(const fnd::Value& records);
  // The checksum a login of `loginType` to `broker` sends (1329): the cached entry's, "" without one.
  static std::string cachedDictionaryChecksum(const std::string& broker, int64_t loginType);
};

// 15000 as a typed record (absent tags read "").
class TRDPackageData15000 : public YRKTradeResponseDataBase {
  FND_CLASS(TRDPackageData15000)
 public:
  std::string transactionUserCheckNumber;          // 1207
  std::string account;                             // 1016
  std::string customerName;                        // 1018
  std::string whetherAllowInternetTrading;         // 1304
  std::string whetherAllowIVRSTrading;             // 1305
  std::string whetherAllowmangoTrading;            // 1306
  std::string whetherUserPasswordWillExpire;       // 1307
  std::string whetherMandatoryUserMustModifyPassword;  // 1308
  std::string passwordExpiryDate;                  // 1309
  std::string lastLoginTime;                       // 1310
  std::string usersUniqueIdentifier;               // 21010
  std::string systemDate;                          // 1215
  std::string systemTime;                          // 1216
  uint32_t parseFromData(const fnd::Bytes& data, uint32_t headerLen) override;
};

}  // namespace yrk
