#pragma once
// Answers of the sub-interface peer for the account services (2972), payments (3008) and the
// vendor log-in (3009): installAccountAnswers registers one handler per subtype, each answering
// the fixed values of AccountPeerFixtures so that tests can check every parsed field.
//
// The device log-in (2972/163) answer is AES-128 sealed under the stable key given to the
// installer (the same key the client is configured with); with an empty key the answer carries
// an empty block.

#include "SubInterfacePeer.h"

#include <cstdint>
#include <string>

namespace quillon::peers {

struct AccountPeerFixtures {
  static constexpr const char* kUserName = "quill_user";
  static constexpr const char* kMobile = "13800138000";
  static constexpr const char* kRealName = "张三";
  static constexpr const char* kNickName = "小张";
  static constexpr const char* kLotteryUserId = "9001";  // "nlotterid"
  static constexpr const char* kLotteryName = "lt_zhang";  // "lotterid"
  static constexpr const char* kVipInfo = "gold";
  static constexpr const char* kActivityUrl = "http://127.0.0.1/act";
  static constexpr const char* kPasswordDigest = "0cc175b9c0f1b6a831c399e269772661";
  static constexpr const char* kMessage = "ok";
  // 108
  static constexpr int32_t kPoints = 1234;
  static constexpr int32_t kLevel = 5;
  // 121
  static constexpr int32_t kPhoneId = -1;  // sent as FF FF FF
  // 122, 124, 131
  static constexpr const char* kOrderNo = "ORD20250102001";
  static constexpr const char* kYiLianXml = "<upomp><respCode>0000</respCode></upomp>";
  static constexpr const char* kUnionPayXml = "<upomp><tn>201501020001</tn></upomp>";
  // 125
  static constexpr int32_t kKeyId = 7;
  static constexpr const char* kPublicKeyPem =
      "-----BEGIN PUBLIC KEY-----\nMFwwDQYJKoZIhvcNAQEBBQADSwAwSAJBAL0=\n-----END PUBLIC KEY-----\n";
  // 126
  static constexpr const char* kRegisterMessage = "注册成功";
  static constexpr int32_t kRegisterCoins = 100;
  // 128, 141
  static constexpr int32_t kNumericUserId = 778899;
  // 130: login_power 5 (bits 0 and 2) with two date words.
  static constexpr int64_t kLoginPower = 5;
  static int32_t powerDate1();  // 2025/01/02 - 2026/01/02
  static int32_t powerDate2();  // 2024/06/05 - 2025/06/05
  // 136 and 3008/101: respCode " 00 00 ", respDesc "支付 成功".
  static constexpr const char* kPaymentXml =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?><upomp application=\"pay\"><respCode> 00 00 </respCode>"
      "<respDesc>支付 成功</respDesc></upomp>";
  // 145
  static constexpr const char* kCloudIp = "127.0.0.1";
  static constexpr const char* kCloudUserId = "cu-1";
  // 146
  static constexpr int32_t kPrizeCount = 3;
  // 151
  static constexpr const char* kBrowserToken = "tok-abc";
  // 163
  static constexpr int64_t kDeviceCoins = 88;
  // 167
  static constexpr double kCoinBalance = 12.5;
  // 168
  static constexpr const char* kSignature = "sig-xyz";
  static constexpr double kExpire = 86400.0;
  static constexpr const char* kIdentifier = "id-1";
  static constexpr const char* kAppId = "1400000000";
  static constexpr int64_t kAccountType = 7;
  // 20000
  static constexpr const char* kContent = "done";
  // 3008
  static constexpr const char* kAliPacket = "alipay-packet";
  static constexpr const char* kPrepayId = "wx123";
  static constexpr const char* kNonce = "n1";
  static constexpr const char* kTimestamp = "1735800000";
  static constexpr const char* kPackage = "Sign=WXPay";
  static constexpr const char* kSign = "S1";
  // 3009
  static constexpr const char* kUnionId = "un1";
  static constexpr const char* kAvatarUrl = "http://127.0.0.1/a.png";
  static constexpr int64_t kVendorCoins = 66;

  // The reply data (after the item header) of one subtype; empty for an unknown one.
  static fnd::Bytes replyData(int16_t type, int16_t subType, const std::string& stableKey);
  // The subtypes answered.
  static const std::vector<int16_t>& accountSubtypes();   // 2972
  static const std::vector<int16_t>& paymentSubtypes();   // 3008
  static const std::vector<int16_t>& vendorSubtypes();    // 3009
};

void installAccountAnswers(SubInterfacePeer& peer, const std::string& stableKey);

}  // namespace quillon::peers
