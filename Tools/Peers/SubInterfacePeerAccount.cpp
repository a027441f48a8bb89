#include "SubInterfacePeerAccount.h"

#include "Foundation/Json.h"
#include "PeerCrypto.h"

namespace quillon::peers {

namespace {

using W = SubInterfaceFieldWriter;
using AF = AccountPeerFixtures;

// A power date: begin/end year - 2000 in bits 0-6 / 16-22, months 7-10 / 23-26, days 11-15 / 27-31.
int32_t packDate(int by, int bm, int bd, int ey, int em, int ed) {
  const uint32_t v = static_cast<uint32_t>(by - 2000) | (static_cast<uint32_t>(bm) << 7) |
                     (static_cast<uint32_t>(bd) << 11) | (static_cast<uint32_t>(ey - 2000) << 16) |
                     (static_cast<uint32_t>(em) << 23) | (static_cast<uint32_t>(ed) << 27);
  return static_cast<int32_t>(v);
}

std::string json(const fnd::Value& v) { return fnd::json::write(v); }

fnd::Bytes accountData(int16_t subType, const std::string& stableKey) {
  switch (subType) {
    case 108:
      return W().i32(AF::kPoints).i32(AF::kLevel).take();
    case 111: case 120: case 127: case 140: case 142: case 143: case 148:
      return W().i8(0).take();
    case 121:
      return W().i8(0).str(AF::kMobile).i24(AF::kPhoneId).take();
    case 122:
      return W().i8(0).str(AF::kOrderNo).take();
    case 124:
      return W().i8(0).str(AF::kYiLianXml).take();
    case 125:
      return W().i32(AF::kKeyId).str(AF::kPublicKeyPem).take();
    case 126:
      return W().i8(0).str(AF::kRegisterMessage).i32(AF::kRegisterCoins).take();
    case 128:
      return W().i8(0).i32(AF::kNumericUserId).take();
    case 129: case 137: case 139: case 149:
      return W().i8(0).str(AF::kUserName).take();
    case 130: {
      const fnd::Value attach = fnd::Value::dictionary({{"realuname", AF::kRealName},
                                                        {"nickname", AF::kNickName},
                                                        {"nlotterid", AF::kLotteryUserId},
                                                        {"lotterid", AF::kLotteryName},
                                                        {"mobile", AF::kMobile},
                                                        {"vuser", true},
                                                        {"vuserinfo", AF::kVipInfo},
                                                        {"activity_url", AF::kActivityUrl}});
      return W().i8(0).i64(AF::kLoginPower).u16(2).i32(AF::powerDate1()).i32(AF::powerDate2()).str(json(attach)).take();
    }
    case 131:
      return W().i8(0).str(AF::kUnionPayXml).take();
    case 136:
      return W().i8(0).str(AF::kPaymentXml).take();
    case 138:
      return W().i8(0).str(AF::kRealName).take();
    case 141:
      return W().i8(0).i32(AF::kNumericUserId).str(AF::kLotteryName).take();
    case 144: case 147:
      return W().i8(0).str(AF::kUserName).str(AF::kPasswordDigest).take();
    case 145: {
      const fnd::Value root = fnd::Value::dictionary(
          {{"Status", "0"},
           {"Message", AF::kMessage},
           {"BizData", fnd::Value::dictionary(
                           {{"UserId", AF::kCloudUserId}, {"UserName", AF::kUserName}, {"CloudIP", AF::kCloudIp}})}});
      return W().i8(0).str(json(root)).take();
    }
    case 146:
      return W().i32(AF::kPrizeCount).take();
    case 151: {
      const fnd::Value v = fnd::Value::dictionary(
          {{"type", "browser"}, {"result", "0"}, {"uname", AF::kUserName}, {"token", AF::kBrowserToken}});
      return W().i8(0).str(json(v)).take();
    }
    case 155: {
      const fnd::Value list = fnd::Value::array({fnd::Value::dictionary({{"id", 1}}), fnd::Value::dictionary({{"id", 2}})});
      const fnd::Value v = fnd::Value::dictionary(
          {{"Status", 0}, {"Message", AF::kMessage}, {"BizData", fnd::Value::dictionary({{"list", list}})}});
      return W().i8(0).str(json(v)).take();
    }
    case 156:
      return W().str(json(fnd::Value::dictionary({{"beans", 10}, {"kind", "lumen"}}))).take();
    case 163: {
      const std::string text = json(fnd::Value::dictionary({{"status", 0},
                                                            {"realuname", AF::kUserName},
                                                            {"passwdmd5", AF::kPasswordDigest},
                                                            {"msg", AF::kMessage},
                                                            {"hv_coins", static_cast<long long>(AF::kDeviceCoins)}}));
      return W().blk(crypto::aes128CbcZeroPadded(crypto::bytesOf(text), stableKey)).take();
    }
    case 167:
      return W().blk(json(fnd::Value::dictionary({{"result", 0}, {"msg", AF::kMessage}, {"coins", AF::kCoinBalance}})))
          .take();
    case 168:
      return W().blk(json(fnd::Value::dictionary({{"result", 0},
                                                  {"sig", AF::kSignature},
                                                  {"expire", AF::kExpire},
                                                  {"msg", AF::kMessage},
                                                  {"identifier", AF::kIdentifier},
                                                  {"appid", AF::kAppId},
                                                  {"acc_type", static_cast<long long>(AF::kAccountType)}})))
          .take();
    case 20000:
      return W().i8(0).str(AF::kContent).take();
    default:
      return {};
  }
}

fnd::Bytes paymentData(int16_t subType) {
  switch (subType) {
    case 101:
      return W().i8(0).str(AF::kPaymentXml).take();
    case 102:
      return W().blk(json(fnd::Value::dictionary({{"result", 0}, {"msg", AF::kMessage}, {"response", AF::kAliPacket}})))
          .take();
    case 103:
      return W().blk(json(fnd::Value::dictionary(
                          {{"result", 0}, {"msg", AF::kMessage}, {"response", fnd::Value::dictionary({{"valid", true}})}})))
          .take();
    case 104:
      return W().blk(json(fnd::Value::dictionary({{"result", 0},
                                                  {"msg", AF::kMessage},
                                                  {"response", "wx"},
                                                  {"prepay_id", AF::kPrepayId},
                                                  {"nonce_str", AF::kNonce},
                                                  {"timestamp", AF::kTimestamp},
                                                  {"package", AF::kPackage},
                                                  {"sign", AF::kSign}})))
          .take();
    default:
      return {};
  }
}

fnd::Bytes vendorData(int16_t subType) {
  if (subType != 101) return {};
  return W().str(json(fnd::Value::dictionary({{"status", "0"},
                                              {"realuname", AF::kUserName},
                                              {"passwdmd5", AF::kPasswordDigest},
                                              {"is_new", "1"},
                                              {"unionid", AF::kUnionId},
                                              {"nickname", AF::kNickName},
                                              {"avatar_url", AF::kAvatarUrl},
                                              {"coins", std::to_string(AF::kVendorCoins)}})))
      .take();
}

}  // namespace

int32_t AccountPeerFixtures::powerDate1() { return packDate(2025, 1, 2, 2026, 1, 2); }
int32_t AccountPeerFixtures::powerDate2() { return packDate(2024, 6, 5, 2025, 6, 5); }

fnd::Bytes AccountPeerFixtures::replyData(int16_t type, int16_t subType, const std::string& stableKey) {
  if (type == 2972) return accountData(subType, stableKey);
  if (type == 3008) return paymentData(subType);
  if (type == 3009) return vendorData(subType);
  return {};
}

const std::vector<int16_t>& AccountPeerFixtures::accountSubtypes() {
  static const std::vector<int16_t> kSubtypes = {108, 111, 120, 121, 122, 124, 125, 126, 127, 128, 129, 130,
                                                 131, 136, 137, 138, 139, 140, 141, 142, 143, 144, 145, 146,
                                                 147, 148, 149, 151, 155, 156, 163, 167, 168, 20000};
  return kSubtypes;
}
const std::vector<int16_t>& AccountPeerFixtures::paymentSubtypes() {
  static const std::vector<int16_t> kSubtypes = {101, 102, 103, 104};
  return kSubtypes;
}
const std::vector<int16_t>& AccountPeerFixtures::vendorSubtypes() {
  static const std::vector<int16_t> kSubtypes = {101};
  return kSubtypes;
}

void installAccountAnswers(SubInterfacePeer& peer, const std::string& stableKey) {
  auto install = [&](int16_t type, const std::vector<int16_t>& subtypes) {
    for (int16_t s : subtypes) {
      peer.setSubtypeHandler(type, s, [type, s, stableKey](const SubInterfaceRequest&) {
        SubInterfaceAnswer answer;
        answer.data = AccountPeerFixtures::replyData(type, s, stableKey);
        return answer;
      });
    }
  };
  install(2972, AccountPeerFixtures::accountSubtypes());
  install(3008, AccountPeerFixtures::paymentSubtypes());
  install(3009, AccountPeerFixtures::vendorSubtypes());
}

}  // namespace quillon::peers
