#include "SubInterfacePeerAlerts.h"

#include <cstring>

#include "Foundation/Json.h"

namespace quillon::peers {

namespace {

using W = SubInterfaceFieldWriter;
using F = AlertPeerFixtures;

W& f32(W& w, float v) {
  uint32_t bits;
  std::memcpy(&bits, &v, sizeof bits);
  return w.i32(static_cast<int32_t>(bits));
}

std::string pushEntry(int32_t mt) {
  const fnd::Value entry = fnd::Value::dictionary({{"pd", F::kPushPd},
                                                   {"mt", mt},
                                                   {"mst", F::kPushMst},
                                                   {"res", F::kPushRes},
                                                   {"md", static_cast<long long>(F::kPushMd)},
                                                   {"ct", static_cast<long long>(F::kPushCt)},
                                                   {"pt", static_cast<long long>(F::kPushPt)},
                                                   {"ud", F::kPushUd},
                                                   {"des", F::kPushDes},
                                                   {"exp", fnd::Value::dictionary({{F::kPushExpKey, F::kPushExpValue}})}});
  return fnd::json::write(entry);
}

fnd::Bytes alertData(int16_t subType) {
  W w;
  switch (subType) {
    case 300:
      return w.i8(0).i32(F::kNewAlertId).take();
    case 301: case 306: case 308:
      return w.i8(1).str(F::kAlertMessage).take();
    case 302:
      return w.i16(2).i16(2)
          .i32(F::kHistoryType1).str(F::kHistoryCode1).str(F::kHistoryName1).str(F::kHistoryTip1)
          .i32(F::kHistoryType2).str(F::kHistoryCode2).str(F::kHistoryName2).str(F::kHistoryTip2)
          .take();
    case 303:
      return w.i16(1).i32(F::kCheckAlertId).i8(1).i8(0).i8(1).i8(0).i8(1).i8(1).take();
    case 307: {
      w.i8(0).i16(2).i32(F::kAlertId1).str(F::kAlertCode1).str(F::kAlertName1);
      f32(w, F::kHigh1);
      f32(w, F::kLow1);
      f32(w, F::kRzf1);
      w.i8(1);
      f32(w, F::kRdf1);
      w.i8(2);
      f32(w, F::kRhs1);
      w.i8(0).i8(1).i8(0);
      // Second record: thresholds 0, only RHSValid set (4), showMine 0, bit 1.
      w.i32(F::kAlertId2).str(F::kAlertCode2).str(F::kAlertName2);
      f32(w, 0.0f);
      f32(w, 0.0f);
      f32(w, 0.0f);
      w.i8(0);
      f32(w, 0.0f);
      w.i8(0);
      f32(w, 0.0f);
      w.i8(4).i8(0).i8(1);
      return w.take();
    }
    case 309:
      return w.i8(F::kCheckStatus).take();
    case 312:
      return w.i16(1).i16(1).i32(F::kPublicId).i8(F::kPublicType).str(F::kPublicParam).str(F::kPublicText).take();
    case 313:
      return w.i32(F::kErrorCode313).str(F::kErrorMessage).take();
    case 315: case 318:
      return w.i8(1).i32(F::kErrorNum).str(F::kErrorInfo).take();
    case 316:
      return w.i8(0).i8(F::kInfoNum).take();
    case 500:
      return w.i8(1).i32(F::kRegisterError).str(F::kRegisterMessage).take();
    case 101: case 517:
      return w.i8(0).take();
    case 518:
      return w.i16(F::kHistoryResultOk).u16(2).str(pushEntry(F::kPushMt)).str(pushEntry(F::kPushMt + 1)).take();
    case 519:
      return w.i16(F::kHistoryResultOk).u16(1).str(pushEntry(F::kPushMt)).take();
    case 521:
      return w.i16(F::kHistoryResultFail).i32(F::kHistoryErrorCode).str(F::kHistoryErrorMsg).take();
    default:
      return {};
  }
}

fnd::Bytes cloudData(int16_t subType) {
  W w;
  switch (subType) {
    case 101: case 105:
      return w.i8(0).i8(F::kVirudNum).i8(F::kClassId).i8(F::kVirudId).i64(static_cast<int64_t>(F::kVersion)).take();
    case 102: case 106:
      return w.i8(0).i8(F::kVirudNum).i8(F::kClassId).i8(F::kVirudId).i64(static_cast<int64_t>(F::kVersion))
          .str(F::kVirudName).u16(2).str(F::kCode1).str(F::kCode2).take();
    case 109: case 111:
      return w.i8(0).take();
    case 110:
      return w.i8(0).i8(2)
          .i8(F::kClassId).i8(1).i64(static_cast<int64_t>(F::kVersion)).str(F::kVirudName)
          .u16(3).str(F::kCode1).str(F::kCode2).str(F::kCode3)
          .i8(F::kClassId).i8(2).i64(static_cast<int64_t>(F::kVersion2)).str(F::kVirudName2)
          .u16(2).str(F::kOtherCode1).str(F::kOtherCode2)
          .take();
    default:
      return {};
  }
}

fnd::Bytes deviceData(int16_t subType) {
  switch (subType) {
    case 104:
      return W().i8(F::kLogType).take();
    case 103: case 106:
      return W().str(F::kTimestamp).take();
    default:
      return {};
  }
}

fnd::Bytes coinData(int16_t subType) {
  switch (subType) {
    case 101:
      return W().i8(F::kCoinStatus).str(F::kPromotion).take();
    case 161: {
      const fnd::Value reply = fnd::Value::dictionary(
          {{"BizData", fnd::Value::dictionary({{"CoinQuantity", F::kCoinQuantity}})}, {"Code", 0}});
      return W().i8(F::kCoinStatus).str(fnd::json::write(reply)).take();
    }
    default:
      return {};
  }
}

}  // namespace

fnd::Bytes AlertPeerFixtures::replyData(int16_t type, int16_t subType) {
  switch (type) {
    case 3000: return deviceData(subType);
    case 3001: return alertData(subType);
    case 3003: return cloudData(subType);
    case 3007: return coinData(subType);
    default: return {};
  }
}

const std::vector<int16_t>& AlertPeerFixtures::subtypes(int16_t type) {
  static const std::vector<int16_t> none;
  static const std::vector<int16_t> device = {103, 104, 106};
  static const std::vector<int16_t> alerts = {300, 301, 302, 303, 306, 307, 308, 309, 312, 313,
                                              315, 316, 318, 500, 101, 517, 518, 519, 521};
  static const std::vector<int16_t> cloud = {101, 102, 105, 106, 109, 110, 111};
  static const std::vector<int16_t> coins = {101, 161};
  switch (type) {
    case 3000: return device;
    case 3001: return alerts;
    case 3003: return cloud;
    case 3007: return coins;
    default: return none;
  }
}

void installAlertAnswers(SubInterfacePeer& peer) {
  for (int16_t type : {int16_t(3000), int16_t(3001), int16_t(3003), int16_t(3007)}) {
    for (int16_t s : AlertPeerFixtures::subtypes(type)) {
      peer.setSubtypeHandler(type, s, [type, s](const SubInterfaceRequest&) {
        SubInterfaceAnswer answer;
        answer.data = AlertPeerFixtures::replyData(type, s);
        if (type == 3001) answer.extend = AlertPeerFixtures::kExtend;
        return answer;
      });
    }
  }
}

}  // namespace quillon::peers
