#include "YRKWebSocketResponse.h"

#include "Foundation/Json.h"

namespace yrk {

namespace YRKWebSocketResponse_detail {

// The first element of a non-empty array, else absent.
fnd::Value firstOf(const fnd::Value& v) { return (v.isArray() && v.count() > 0) ? v.at(0) : fnd::Value(); }

// The JSON document held as text in the first message of a message-list payload ("msgs"[0]."msg"),
// when that is a non-empty array; else absent.
fnd::Value firstMessageDocument(const fnd::Value& payload) {
  fnd::Value first = firstOf(payload["msgs"]);
  fnd::Value msg = first["msg"];
  if (!msg.isString()) return {};
  fnd::Value doc = fnd::json::parse(msg.str());
  return (doc.isArray() && doc.count() > 0) ? doc : fnd::Value();
}

}  // namespace YRKWebSocketResponse_detail

// ---- YRKWebSocketResponse ----

YRKWebSocketResponse::YRKWebSocketResponse(fnd::Value respDic) : resp_(std::move(respDic)) {
  fnd::Value data = ws_data();
  if (data.isDictionary()) {
    responseId_ = data["Id"].intValue();
  } else if (data.isString()) {
    errorMsg_ = data.str();
  }
}

std::string YRKWebSocketResponse::textOf(const fnd::Value& v) {
  if (v.isString()) return v.str();
  if (v.isNumber()) return v.stringValue();
  return {};
}

std::string YRKWebSocketResponse::ws_qid() const { return textOf(resp_["Qid"]); }
int64_t YRKWebSocketResponse::ws_err() const { return resp_["Err"].intValue(); }
int64_t YRKWebSocketResponse::ws_counter() const { return resp_["Counter"].intValue(); }
fnd::Value YRKWebSocketResponse::ws_data() const { return resp_["Data"]; }

fnd::Value YRKWebSocketResponse::ws_RespDataForKey(const std::string& key) {
  fnd::Value data = ws_data();
  if (ws_err() != 0 || !data.isDictionary()) {
    errorMsg_ = data.isString() ? data.str() : std::string(kWSParseFailedMessage);
    return {};
  }
  fnd::Value payload = data[key];
  if (payload.isArray() && payload.count() > 0) return payload.at(0);
  if (payload.isDictionary()) return payload;
  errorMsg_ = kWSParseFailedMessage;
  return {};
}

// ---- YRKWSAdResponse ----

YRKWSAdResponse::YRKWSAdResponse(fnd::Value respDic) : YRKWebSocketResponse(std::move(respDic)) {
  fnd::Value payload = ws_RespDataForKey(kWSPayloadAdvert);
  if (!payload) return;
  fnd::Value prop = payload["PropVersion"];
  if (!prop.isNil()) propVersion_ = textOf(prop);
  fnd::Value slots = payload["Slots"];
  for (const fnd::Value& item : slots.items()) {
    if (!item.isDictionary()) continue;
    auto slot = std::make_shared<YRKWebSlot>();
    slot->setSlot(textOf(item["Slot"]));
    slot->setVersion(static_cast<uint64_t>(item["Version"].intValue()));
    slot->setDataStr(textOf(item["Data"]));
    if (slot->Version() > maxSlotVer_) maxSlotVer_ = slot->Version();
    slotItems_.push_back(std::move(slot));
  }
}

// ---- YRKWSGBResponse ----

YRKWSGBResponse::YRKWSGBResponse(fnd::Value respDic) : YRKWebSocketResponse(std::move(respDic)) {
  fnd::Value doc = YRKWebSocketResponse_detail::firstMessageDocument(ws_RespDataForKey(kWSPayloadMsg));
  if (!doc) return;
  fnd::Value first = doc.at(0);
  fnd::Value firstData = YRKWebSocketResponse_detail::firstOf(first["data"]);
  if (firstData) hasResponse_ = firstData["type"].intValue() == 1;
  version_ = textOf(first["header"]["vs"]);
}

// ---- YRKWSRpCommonResp ----

YRKWSRpCommonResp::YRKWSRpCommonResp(fnd::Value respDic) : YRKWebSocketResponse(std::move(respDic)) {
  fnd::Value payload = ws_RespDataForKey(kWSPayloadMsg);
  if (!payload.isDictionary() || payload.count() == 0) return;
  fnd::Value doc = YRKWebSocketResponse_detail::firstMessageDocument(payload);
  if (!doc) return;
  fnd::Value first = doc.at(0);
  fnd::Value data = first["data"];
  if (data.isArray() && data.count() > 0) dataAry_ = data;
  fnd::Value header = first["header"];
  if (header.isDictionary() && header.count() > 0) headerDic_ = header;
}

// ---- YRKWSRpCircleResp ----

YRKWSRpCircleResp::YRKWSRpCircleResp(fnd::Value respDic) : YRKWebSocketResponse(std::move(respDic)) {
  fnd::Value first = YRKWebSocketResponse_detail::firstOf(ws_RespDataForKey(kWSPayloadMsg)["msgs"]);
  if (first) rCount_ = first["extra"].intValue();
}

// ---- YRKWSNewsResponse ----

YRKWSNewsResponse::YRKWSNewsResponse(fnd::Value respDic) : YRKWebSocketResponse(std::move(respDic)) {
  newsData_ = ws_RespDataForKey(kWSPayloadUserNews);
}

// ---- OwnerInfo ----

std::shared_ptr<OwnerInfo> OwnerInfo::fromDictionary(const fnd::Value& item) {
  auto owner = std::make_shared<OwnerInfo>();
  const auto text = YRKWebSocketResponse::textOf;
  owner->setOwnerName(text(item["OwnerName"]));
  owner->setOwnerAccountImg(text(item["OwnerAccountImg"]));
  owner->setLinkUrl(text(item["ClickUrl"]));
  owner->setOwnerType(text(item["OwnerType"]));
  owner->setTypeName(text(item["TypeName"]));
  owner->setColorString(text(item["Color"]));
  owner->setTopic(text(item["RoomTopic"]));
  owner->setRoomMembers(text(item["RoomOnlineNumber"]));
  const int32_t period = static_cast<int32_t>(item["OwnerPeriod"].intValue());
  owner->setOwnerPeriod(period == 0 ? kDefaultOwnerPeriod : period);
  return owner;
}

// ---- YRKWSHomeHotResp ----

YRKWSHomeHotResp::YRKWSHomeHotResp(fnd::Value respDic) : YRKWebSocketResponse(std::move(respDic)) {
  fnd::Value payload = ws_RespDataForKey(kWSPayloadTipList);
  if (!payload.isDictionary()) return;
  version_ = textOf(payload["Version"]);
  interval_ = static_cast<int32_t>(payload["Period"].intValue());
  if (interval_ == 0) interval_ = kDefaultInterval;
  waitTime_ = textOf(payload["WaitTime"]);
  stockString_ = textOf(payload["Obj"]);
  showType_ = static_cast<int32_t>(payload["ShowType"].intValue());
  for (const fnd::Value& item : payload["OwnerList"].items()) {
    if (!item.isDictionary()) continue;
    auto owner = OwnerInfo::fromDictionary(item);
    ownerlist_.push_back(std::move(owner));
  }
}

}  // namespace yrk
