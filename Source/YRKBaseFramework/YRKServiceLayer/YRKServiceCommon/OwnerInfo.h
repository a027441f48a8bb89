#pragma once
// OwnerInfo: one live-room owner shown on a hot-tip carousel (the home page's and the stock
// page's) and in the anchor search box. The hot-tip answer of the push service fills the fields
// below from one element of its "OwnerList" (fromDictionary); the live-room pages read them to
// draw the carousel cell and to open the room.
//
//   "OwnerPeriod" -> ownerPeriod (milliseconds; 3000 when 0 or absent), "OwnerName" -> ownerName,
//   "OwnerAccountImg" -> ownerAccountImg, "ClickUrl" -> linkUrl, "OwnerType" -> ownerType,
//   "TypeName" -> typeName, "Color" -> colorString, "RoomTopic" -> topic,
//   "RoomOnlineNumber" -> roomMembers (a number as its decimal text).

#include <cstdint>
#include <string>

#include "Foundation/Object.h"
#include "Foundation/Value.h"

namespace yrk {

class OwnerInfo : public fnd::Object {
  FND_CLASS(OwnerInfo)

 public:
  // How long an owner stays on the carousel when the answer names no period (milliseconds).
  static constexpr int32_t kDefaultOwnerPeriod = 3000;

  OwnerInfo() = default;
  // The owner of one "OwnerList" element (any value: a non-dictionary gives empty fields).
  static std::shared_ptr<OwnerInfo> fromDictionary(const fnd::Value& item);

  // How long the owner's line stays, in seconds: ownerPeriod / 1000 with fractions (the search
  // box's carousel), 3 when ownerPeriod is 0.
  double stayTime() const { return ownerPeriod_ == 0 ? kDefaultOwnerPeriod / 1000.0 : ownerPeriod_ / 1000.0; }
  // The same in whole seconds (the home page's hot strip).
  int64_t stayWholeSeconds() const { return ownerPeriod_ == 0 ? kDefaultOwnerPeriod / 1000 : ownerPeriod_ / 1000; }

  const std::string& ownerName() const { return ownerName_; }
  void setOwnerName(std::string v) { ownerName_ = std::move(v); }
  const std::string& ownerAccountImg() const { return ownerAccountImg_; }
  void setOwnerAccountImg(std::string v) { ownerAccountImg_ = std::move(v); }
  const std::string& linkUrl() const { return linkUrl_; }
  void setLinkUrl(std::string v) { linkUrl_ = std::move(v); }
  const std::string& ownerType() const { return ownerType_; }
  void setOwnerType(std::string v) { ownerType_ = std::move(v); }
  const std::string& typeName() const { return typeName_; }
  void setTypeName(std::string v) { typeName_ = std::move(v); }
  const std::string& colorString() const { return colorString_; }
  void setColorString(std::string v) { colorString_ = std::move(v); }
  const std::string& topic() const { return topic_; }
  void setTopic(std::string v) { topic_ = std::move(v); }
  const std::string& roomMembers() const { return roomMembers_; }
  void setRoomMembers(std::string v) { roomMembers_ = std::move(v); }
  // Milliseconds the owner stays on the carousel.
  int32_t ownerPeriod() const { return ownerPeriod_; }
  void setOwnerPeriod(int32_t v) { ownerPeriod_ = v; }

 private:
  std::string ownerName_;
  std::string ownerAccountImg_;
  std::string linkUrl_;
  std::string ownerType_;
  std::string typeName_;
  std::string colorString_;
  std::string topic_;
  std::string roomMembers_;
  int32_t ownerPeriod_ = 0;
};

using OwnerInfoPtr = std::shared_ptr<OwnerInfo>;

}  // namespace yrk
