#include "SubInterfacePeerAlerts.h"

#include <algorithm>
#include <cstring>

#include "Foundation/Json.h"

namespace quillon::peers {

namespace {

using W = SubInterfaceFieldWriter;
using LF = AlertPeerFixtures;

W& f32(W& w, float v) {
  uint32_t bits;
  std::memcpy(&bits, &v, sizeof bits);
  return w.i32(static_cast<int32_t>(bits));
}

std::string pushEntry(int32_t mt) {
  const fnd::Value entry = fnd::Value::dictionary({{"pd", LF::kPushPd},
                                                   {"mt", mt},
                                                   {"mst", LF::kPushMst},
                                                   {"res", LF::kPushRes},
                                                   {"md", static_cast<long long>(LF::kPushMd)},
                                                   {"ct", static_cast<long long>(LF::kPushCt)},
                                                   {"pt", static_cast<long long>(LF::kPushPt)},
                                                   {"ud", LF::kPushUd},
                                                   {"des", LF::kPushDes},
                                                   {"exp", fnd::Value::dictionary({{LF::kPushExpKey, LF::kPushExpValue}})}});
  return fnd::json::write(entry);
}

fnd::Bytes alertData(int16_t subType) {
  W w;
  switch (subType) {
    case 300:
      return w.i8(0).i32(LF::kNewAlertId).take();
    case 301: case 306: case 308:
      return w.i8(1).str(LF::kAlertMessage).take();
    case 302:
      return w.i16(2).i16(2)
          .i32(LF::kHistoryType1).str(LF::kHistoryCode1).str(LF::kHistoryName1).str(LF::kHistoryTip1)
          .i32(LF::kHistoryType2).str(LF::kHistoryCode2).str(LF::kHistoryName2).str(LF::kHistoryTip2)
          .take();
    case 303:
      return w.i16(1).i32(LF::kCheckAlertId).i8(1).i8(0).i8(1).i8(0).i8(1).i8(1).take();
    case 307: {
      w.i8(0).i16(2).i32(LF::kAlertId1).str(LF::kAlertCode1).str(LF::kAlertName1);
      f32(w, LF::kHigh1);
      f32(w, LF::kLow1);
      f32(w, LF::kRzf1);
      w.i8(1);
      f32(w, LF::kRdf1);
      w.i8(2);
      f32(w, LF::kRhs1);
      w.i8(0).i8(1).i8(0);
      // Second record: thresholds 0, only RHSValid set (4), showMine 0, bit 1.
      w.i32(LF::kAlertId2).str(LF::kAlertCode2).str(LF::kAlertName2);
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
      return w.i8(LF::kCheckStatus).take();
    case 312:
      return w.i16(1).i16(1).i32(LF::kPublicId).i8(LF::kPublicType).str(LF::kPublicParam).str(LF::kPublicText).take();
    case 313:
      return w.i32(LF::kErrorCode313).str(LF::kErrorMessage).take();
    case 315: case 318:
      return w.i8(1).i32(LF::kErrorNum).str(LF::kErrorInfo).take();
    case 316:
      return w.i8(0).i8(LF::kInfoNum).take();
    case 500:
      return w.i8(1).i32(LF::kRegisterError).str(LF::kRegisterMessage).take();
    case 101: case 517:
      return w.i8(0).take();
    case 518:
      return w.i16(LF::kHistoryResultOk).u16(2).str(pushEntry(LF::kPushMt)).str(pushEntry(LF::kPushMt + 1)).take();
    case 519:
      return w.i16(LF::kHistoryResultOk).u16(1).str(pushEntry(LF::kPushMt)).take();
    case 521:
      return w.i16(LF::kHistoryResultFail).i32(LF::kHistoryErrorCode).str(LF::kHistoryErrorMsg).take();
    default:
      return {};
  }
}

fnd::Bytes cloudData(int16_t subType) {
  W w;
  switch (subType) {
    case 101: case 105:
      return w.i8(0).i8(LF::kVirudNum).i8(LF::kClassId).i8(LF::kVirudId).i64(static_cast<int64_t>(LF::kVersion)).take();
    case 102: case 106:
      return w.i8(0).i8(LF::kVirudNum).i8(LF::kClassId).i8(LF::kVirudId).i64(static_cast<int64_t>(LF::kVersion))
          .str(LF::kVirudName).u16(2).str(LF::kCode1).str(LF::kCode2).take();
    case 109: case 111:
      return w.i8(0).take();
    case 110:
      return w.i8(0).i8(2)
          .i8(LF::kClassId).i8(1).i64(static_cast<int64_t>(LF::kVersion)).str(LF::kVirudName)
          .u16(3).str(LF::kCode1).str(LF::kCode2).str(LF::kCode3)
          .i8(LF::kClassId).i8(2).i64(static_cast<int64_t>(LF::kVersion2)).str(LF::kVirudName2)
          .u16(2).str(LF::kOtherCode1).str(LF::kOtherCode2)
          .take();
    default:
      return {};
  }
}

fnd::Bytes deviceData(int16_t subType) {
  switch (subType) {
    case 104:
      return W().i8(LF::kLogType).take();
    case 103: case 106:
      return W().str(LF::kTimestamp).take();
    default:
      return {};
  }
}

fnd::Bytes coinData(int16_t subType) {
  switch (subType) {
    case 101:
      return W().i8(LF::kCoinStatus).str(LF::kPromotion).take();
    case 161: {
      const fnd::Value reply = fnd::Value::dictionary(
          {{"BizData", fnd::Value::dictionary({{"CoinQuantity", LF::kCoinQuantity}})}, {"Code", 0}});
      return W().i8(LF::kCoinStatus).str(fnd::json::write(reply)).take();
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

namespace quillon::peers {

namespace price_alert_service_detail {

using W = SubInterfaceFieldWriter;
using R = SubInterfaceFieldReader;

float readFloat(R& r) {
  const int32_t bits = r.i32();
  float v;
  std::memcpy(&v, &bits, sizeof v);
  return v;
}

void writeFloat(W& w, float v) {
  uint32_t bits;
  std::memcpy(&bits, &v, sizeof bits);
  w.i32(static_cast<int32_t>(bits));
}

// The common block: name, pwd, mobile, userID, deviceID, terminalType, verNo. Answers deviceID.
std::string readCommon(R& r) {
  r.str();
  r.str();
  r.str();
  r.str();
  std::string device = r.str();
  r.i8();
  r.str();
  return device;
}

// The alert fields of 300 (and of 308 after its id).
PriceAlertRecord readAlert(R& r) {
  PriceAlertRecord a;
  a.code = r.str();
  a.high = readFloat(r);
  a.low = readFloat(r);
  a.rise = readFloat(r);
  a.riseValid = r.i8();
  a.fall = readFloat(r);
  a.fallValid = r.i8();
  a.turnover = readFloat(r);
  a.turnoverValid = r.i8();
  a.mine = r.i8();
  return a;
}

fnd::Bytes refusal(const std::string& message) { return W().i8(1).str(message).take(); }

}  // namespace price_alert_service_detail

PriceAlertService::PriceAlertService(std::function<std::optional<std::string>(const std::string&)> nameOf)
    : nameOf_(std::move(nameOf)) {}

void PriceAlertService::install(SubInterfacePeer& peer) {
  for (int16_t s : {int16_t(300), int16_t(301), int16_t(307), int16_t(308)})
    peer.setSubtypeHandler(3001, s, [this](const SubInterfaceRequest& request) { return handle(request); });
}

std::vector<PriceAlertRecord> PriceAlertService::alerts(const std::string& deviceToken) const {
  std::lock_guard lock(mutex_);
  auto it = devices_.find(deviceToken);
  return it == devices_.end() ? std::vector<PriceAlertRecord>{} : it->second;
}

void PriceAlertService::setAlerts(const std::string& deviceToken, std::vector<PriceAlertRecord> records) {
  std::lock_guard lock(mutex_);
  for (auto& r : records) {
    if (r.alertID == 0) r.alertID = nextId_++;
    nextId_ = std::max(nextId_, r.alertID + 1);
  }
  devices_[deviceToken] = std::move(records);
}

void PriceAlertService::setStartingAlerts(std::vector<PriceAlertRecord> records) {
  std::lock_guard lock(mutex_);
  starting_ = std::move(records);
}

void PriceAlertService::refuse(int16_t subType, std::optional<std::string> message) {
  std::lock_guard lock(mutex_);
  if (message)
    refusals_[subType] = *message;
  else
    refusals_.erase(subType);
}

int32_t PriceAlertService::lastExtend() const {
  std::lock_guard lock(mutex_);
  return extend_;
}

std::vector<int32_t> PriceAlertService::sentExtends() const {
  std::lock_guard lock(mutex_);
  return sentExtends_.all();
}

SubInterfaceAnswer PriceAlertService::answer(fnd::Bytes data) {
  SubInterfaceAnswer a;
  a.data = std::move(data);
  extend_ = extend_ == 0 ? kFirstExtend : extend_ + 1;
  a.extend = extend_;
  return a;
}

SubInterfaceAnswer PriceAlertService::handle(const SubInterfaceRequest& request) {
  namespace d = price_alert_service_detail;
  std::lock_guard lock(mutex_);
  sentExtends_.push(request.extend.value_or(0));
  if (auto it = refusals_.find(request.subType); it != refusals_.end()) return answer(d::refusal(it->second));
  d::R r(request.data);
  const std::string device = d::readCommon(r);
  const bool firstSight = !devices_.count(device);
  auto& list = devices_[device];
  if (firstSight) {
    for (auto record : starting_) {
      record.alertID = nextId_++;
      list.push_back(record);
    }
  }
  switch (request.subType) {
    case 300:
    case 308: {
      const int32_t id = request.subType == 308 ? r.i32() : 0;
      PriceAlertRecord alert = d::readAlert(r);
      if (r.overrun()) return answer(d::refusal(kBadRequest));
      std::optional<std::string> name;
      if (!alert.code.empty()) name = nameOf_ ? nameOf_(alert.code) : std::optional<std::string>(alert.code);
      if (!name) return answer(d::refusal(kUnknownCode));
      alert.name = *name;
      auto byId = std::find_if(list.begin(), list.end(), [id](const PriceAlertRecord& a) { return a.alertID == id; });
      auto byCode = std::find_if(list.begin(), list.end(),
                                 [&alert](const PriceAlertRecord& a) { return a.code == alert.code; });
      if (request.subType == 308) {
        if (byId == list.end()) return answer(d::refusal(kUnknownAlert));
        alert.alertID = id;
        *byId = alert;
        return answer(d::W().i8(0).take());
      }
      if (byCode != list.end()) {
        alert.alertID = byCode->alertID;
        *byCode = alert;
      } else {
        alert.alertID = nextId_++;
        list.push_back(alert);
      }
      return answer(d::W().i8(0).i32(alert.alertID).take());
    }
    case 301: {
      std::vector<int32_t> ids;
      if (!r.atEnd()) {
        const int16_t count = r.i16();
        for (int16_t i = 0; i < count; ++i) ids.push_back(r.i32());
      }
      if (r.overrun()) return answer(d::refusal(kBadRequest));
      std::erase_if(list, [&ids](const PriceAlertRecord& a) {
        return std::find(ids.begin(), ids.end(), a.alertID) != ids.end();
      });
      return answer(d::W().i8(0).take());
    }
    case 307: {
      if (r.overrun()) return answer(d::refusal(kBadRequest));
      d::W w;
      w.i8(0).i16(static_cast<int16_t>(list.size()));
      for (const auto& a : list) {
        w.i32(a.alertID).str(a.code).str(a.name);
        d::writeFloat(w, a.high);
        d::writeFloat(w, a.low);
        d::writeFloat(w, a.rise);
        w.i8(a.riseValid);
        d::writeFloat(w, a.fall);
        w.i8(a.fallValid);
        d::writeFloat(w, a.turnover);
        w.i8(a.turnoverValid).i8(a.mine).i8(0);
      }
      return answer(w.take());
    }
    default:
      return answer(d::refusal(kBadRequest));
  }
}

}  // namespace quillon::peers
