/*
 * Defines two kinds of request record on top of the shared paged record, each with its own request
 * numbers, copy, text form and archive fields. A factory method fills in the request values, and
 * rows and total arrive later from a response or the cache file. The text form names that file, so
 * changing its layout cuts a record off from files saved earlier. Archiving writes a class's own
 * fields first and then the shared ones through encodeCommon, and reading mirrors this.
 */
#include "RequestInfoData.h"

namespace yrk {

// Call this before loading cache files, since an archived record is rebuilt from its registered
// class.
void registerListRequestClasses(fnd::ClassRegistry& registry) {
  registry.add<RequestInfoData>();
  registry.add<ListViewRequestInfoData>();
}

// ---- RequestInfoData

std::shared_ptr<RequestInfoData> RequestInfoData::infoDataWithReqType(uint16_t reqType, int64_t section, CMRange range,
                                                                      uint64_t maxReqCount, int8_t direction,
                                                                      int32_t orderField) {
  auto r = std::make_shared<RequestInfoData>();
  r->reqType_ = reqType;
  r->section_ = section;
  r->range_ = range;
  r->maxReqCount_ = maxReqCount;
  r->direction_ = direction;
  r->orderField_ = orderField;
  return r;
}

// A copy can be given its own start position and sent out as a request while the original keeps
// its rows and position.
std::shared_ptr<RequestInfoData> RequestInfoData::copy() const {
  auto r = std::make_shared<RequestInfoData>();
  r->copyRequestValuesFrom(*this);
  r->reqType_ = reqType_;
  r->direction_ = direction_;
  r->orderField_ = orderField_;
  return r;
}

bool RequestInfoData::isEqual(const fnd::Object& other) const {
  if (&other == this) return true;
  // An object of another class gives null here and so compares unequal.
  auto* o = dynamic_cast<const RequestInfoData*>(&other);
  return o && o->section_ == section_ && o->range_ == range_ && o->startPosition_ == startPosition_ &&
         o->direction_ == direction_;
}

std::string RequestInfoData::description() const {
  // Request type 5, direction 1, section 0 and range (0,20) give "[5_1_0(0,20)]". Page size and
  // sort field are left out, so records that differ only in those share one cache file.
  return "[" + std::to_string(reqType_) + "_" + std::to_string(int(direction_)) + "_" + std::to_string(section_) + "(" +
         std::to_string(range_.location) + "," + std::to_string(range_.length) + ")]";
}

void RequestInfoData::encodeWithCoder(fnd::KeyedArchiver& c) const {
  c.encode("reqType", reqType_);
  c.encode("direction", int(direction_));
  c.encode("orderField", orderField_);
  encodeCommon(c);
}

void RequestInfoData::initWithCoder(const fnd::KeyedUnarchiver& c) {
  // The casts bring the decoded integers back to the width of the fields they were written from.
  reqType_ = uint16_t(c.decodeInt("reqType"));
  direction_ = int8_t(c.decodeInt("direction"));
  orderField_ = int32_t(c.decodeInt("orderField"));
  decodeCommon(c);
}

// ---- ListViewRequestInfoData

std::shared_ptr<ListViewRequestInfoData> ListViewRequestInfoData::infoDataWithServeType(
    int64_t serveType, int64_t serveSubType, int64_t reqType, int64_t subType, int64_t section, CMRange range,
    uint64_t maxReqCount) {
  auto r = std::make_shared<ListViewRequestInfoData>();
  r->serveType_ = serveType;
  r->serveSubType_ = serveSubType;
  r->reqType_ = reqType;
  r->reqSubType_ = subType;
  r->section_ = section;
  r->range_ = range;
  r->maxReqCount_ = maxReqCount;
  return r;
}

// Kept apart from copy() so that a derived record can create an object of its own class and still
// fill in these values.
void ListViewRequestInfoData::copyListValuesFrom(const ListViewRequestInfoData& other) {
  copyRequestValuesFrom(other);
  serveType_ = other.serveType_;
  serveSubType_ = other.serveSubType_;
  reqType_ = other.reqType_;
  reqSubType_ = other.reqSubType_;
}

std::shared_ptr<ListViewRequestInfoData> ListViewRequestInfoData::copy() const {
  auto r = std::make_shared<ListViewRequestInfoData>();
  r->copyListValuesFrom(*this);
  return r;
}

std::string ListViewRequestInfoData::description() const {
  // Going through uint64_t lets one lambda take both the signed fields and the unsigned range:
  // 4294967297 prints as 1, and -1 stays -1.
  auto low32 = [](auto v) { return std::to_string(int32_t(uint32_t(uint64_t(v)))); };
  return "[" + low32(serveType_) + "_" + low32(serveSubType_) + "_" + low32(reqType_) + "_" + low32(reqSubType_) + "_" +
         low32(section_) + "(" + low32(range_.location) + "," + low32(range_.length) + ")]";
}

void ListViewRequestInfoData::encodeWithCoder(fnd::KeyedArchiver& c) const {
  // The shared fields go into the same coder under names such as "section" and "range", so a new
  // key here must not repeat one of those.
  c.encode("serveType", serveType_);
  c.encode("serveSubType", serveSubType_);
  c.encode("reqType", reqType_);
  c.encode("reqSubType", reqSubType_);
  encodeCommon(c);
}

void ListViewRequestInfoData::initWithCoder(const fnd::KeyedUnarchiver& c) {
  serveType_ = c.decodeInt("serveType");
  serveSubType_ = c.decodeInt("serveSubType");
  reqType_ = c.decodeInt("reqType");
  reqSubType_ = c.decodeInt("reqSubType");
  decodeCommon(c);
}

}  // namespace yrk
