#pragma once
// PagedRequestRecord: what the two paged-list request records share: the section whose rows
// a request fills, the band of rows it covers (`range`; an open length marks a list fetched page
// by page), the page size, the total the server reported, where the next page starts, and the
// rows received (`responseData`, row key -> row object).
//
// Row mapping: row i of a page is stored under startPosition + i for i below maxReqCount; later
// rows are dropped. Removing the entry at index k moves every entry above k down by one.
//
// Disk cache: the keyed archive of the record in Documents, named by the record's text form
// (made of its numbers only) and ".data"; written atomically; reading takes the total and the
// rows (the start position is not kept). A missing or foreign file changes nothing.
//
// Main thread (the thread that owns the view using the record); no lock.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "CMRange.h"
#include "Foundation/KeyedArchiver.h"
#include "Foundation/Object.h"
#include "Foundation/Value.h"

namespace yrk {

class PagedRequestRecord : public fnd::Object, public fnd::Coding {
 public:
  using ResponseData = std::map<uint64_t, fnd::Value>;

  int64_t section() const { return section_; }
  void setSection(int64_t s) { section_ = s; }
  const CMRange& range() const { return range_; }
  void setRange(CMRange r) { range_ = r; }
  uint64_t maxReqCount() const { return maxReqCount_; }
  void setMaxReqCount(uint64_t n) { maxReqCount_ = n; }
  uint64_t totalCount() const { return totalCount_; }
  void setTotalCount(uint64_t n) { totalCount_ = n; }
  uint64_t startPosition() const { return startPosition_; }
  void setStartPosition(uint64_t p) { startPosition_ = p; }
  const ResponseData& responseData() const { return responseData_; }
  ResponseData& responseData() { return responseData_; }

  bool isPageable() const { return range_.length == CMRange::kOpenLength; }

  // The start of the page to ask for when rows from `row` on are wanted: a quarter page before
  // it (so the rows just above come along), never before the record's first row.
  uint64_t pageStartBefore(uint64_t row) const;

  // The entry at `index` (absent when none).
  fnd::Value dataAtIndex(uint64_t index) const;
  void removeDataAtIndex(uint64_t index);
  // Stores the rows from startPosition on (see above); `replace` empties the rows first.
  void mappingData(const std::vector<fnd::Value>& rows, bool replace);

  // The cache file: Documents/<description>.data.
  std::string cacheFilePath() const;
  void loadDataFromFile();
  bool saveDataIntoFile() const;
  // Deletes the cache file when it exists.
  void removeCacheFile() const;

 protected:
  PagedRequestRecord() = default;
  // The request values only (what a copy carries).
  void copyRequestValuesFrom(const PagedRequestRecord& other);
  void encodeCommon(fnd::KeyedArchiver& c) const;
  void decodeCommon(const fnd::KeyedUnarchiver& c);

  int64_t section_ = 0;
  CMRange range_;
  uint64_t maxReqCount_ = 0;
  uint64_t totalCount_ = 0;
  uint64_t startPosition_ = 0;
  ResponseData responseData_;
};

}  // namespace yrk
