#pragma once
// RequestInfoData: the record of one paged-list request (PagedRequestRecord.h) with its
// interface number and sort order. Text form (the cache file's name):
// "[reqType_direction_section(location,length)]".
// Two records are equal when they are one object, or have equal section, range, start position
// and direction (interface, page size and sort field are not compared). A copy carries the
// request values only: no rows, total and start position 0.
//
// ListViewRequestInfoData: the record of the list views, which also name a service and a
// sub-service and have no sort order. Text form "[serveType_serveSubType_reqType_reqSubType_
// section(location,length)]", every number printed as the signed 32-bit value of its low 32 bits
// (so an open length prints as -1).
//
// Both are archived with keyed archiving (registerListRequestClasses registers them for reading
// back).

#include <cstdint>
#include <memory>
#include <string>

#include "Foundation/ClassRegistry.h"
#include "PagedRequestRecord.h"

namespace yrk {

void registerListRequestClasses(fnd::ClassRegistry& registry = fnd::ClassRegistry::shared());

class RequestInfoData : public PagedRequestRecord {
  FND_CLASS(RequestInfoData)

 public:
  RequestInfoData() = default;
  static std::shared_ptr<RequestInfoData> infoDataWithReqType(uint16_t reqType, int64_t section, CMRange range,
                                                              uint64_t maxReqCount, int8_t direction = 0,
                                                              int32_t orderField = 0);

  uint16_t reqType() const { return reqType_; }
  int8_t direction() const { return direction_; }
  int32_t orderField() const { return orderField_; }

  virtual std::shared_ptr<RequestInfoData> copy() const;
  bool isEqual(const fnd::Object& other) const;
  std::string description() const override;
  void removeDiskDataWithFileManager() const { removeCacheFile(); }

  void encodeWithCoder(fnd::KeyedArchiver& c) const override;
  void initWithCoder(const fnd::KeyedUnarchiver& c) override;

 private:
  uint16_t reqType_ = 0;
  int8_t direction_ = 0;
  int32_t orderField_ = 0;
};

class ListViewRequestInfoData : public PagedRequestRecord {
  FND_CLASS(ListViewRequestInfoData)

 public:
  ListViewRequestInfoData() = default;
  static std::shared_ptr<ListViewRequestInfoData> infoDataWithServeType(int64_t serveType, int64_t serveSubType,
                                                                        int64_t reqType, int64_t subType,
                                                                        int64_t section, CMRange range,
                                                                        uint64_t maxReqCount);
  static std::shared_ptr<ListViewRequestInfoData> infoDataWithReqType(int64_t reqType, int64_t subType, int64_t section,
                                                                      CMRange range, uint64_t maxReqCount) {
    return infoDataWithServeType(0, 0, reqType, subType, section, range, maxReqCount);
  }

  int64_t serveType() const { return serveType_; }
  int64_t serveSubType() const { return serveSubType_; }
  int64_t reqType() const { return reqType_; }
  int64_t reqSubType() const { return reqSubType_; }

  // A record of this record's own class (derived list records override it).
  virtual std::shared_ptr<ListViewRequestInfoData> copy() const;
  std::string description() const override;
  void removeDataFromFile() const { removeCacheFile(); }

  void encodeWithCoder(fnd::KeyedArchiver& c) const override;
  void initWithCoder(const fnd::KeyedUnarchiver& c) override;

 protected:
  void copyListValuesFrom(const ListViewRequestInfoData& other);

 private:
  int64_t serveType_ = 0;
  int64_t serveSubType_ = 0;
  int64_t reqType_ = 0;
  int64_t reqSubType_ = 0;
};

using RequestInfoDataPtr = std::shared_ptr<RequestInfoData>;
using ListViewRequestInfoDataPtr = std::shared_ptr<ListViewRequestInfoData>;

}  // namespace yrk
