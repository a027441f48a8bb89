/*
 * Holds the rows of a paged list by row number and moves them to and from a cache file. A page
 * arrives through mappingData at the current start position, dataAtIndex reads single rows, and
 * pageStartBefore works out where the next request should begin. The cache file is named from
 * description(), which the derived records build from their request values, so those must be set
 * before loading or saving.
 */
#include "PagedRequestRecord.h"

#include <cmath>
#include <filesystem>

#include "CommonFileFunc.h"

namespace yrk {

uint64_t PagedRequestRecord::pageStartBefore(uint64_t row) const {
  // Worked in double so that the result can fall below zero instead of wrapping: with page size 30
  // and first row 0, row 50 gives 42.5 and so 42, while row 5 gives -2.5 and so 0.
  const double start = double(std::max(row, range_.location)) - double(maxReqCount_) * 0.25;
  if (start <= double(range_.location)) return range_.location;
  return uint64_t(std::trunc(start));
}

fnd::Value PagedRequestRecord::dataAtIndex(uint64_t index) const {
  auto it = responseData_.find(index);
  return it == responseData_.end() ? fnd::Value() : it->second;
}

void PagedRequestRecord::removeDataAtIndex(uint64_t index) {
  // Map keys cannot be changed in place, so the rows move into a new map: removing 4 from keys 3,
  // 4, 5 leaves 3 and 4, the latter holding the old 5.
  ResponseData renumbered;
  for (auto& [key, row] : responseData_) {
    if (key < index)
      renumbered.emplace(key, std::move(row));
    else if (key > index)
      renumbered.emplace(key - 1, std::move(row));
  }
  responseData_.swap(renumbered);
}

void PagedRequestRecord::mappingData(const std::vector<fnd::Value>& rows, bool replace) {
  if (replace) responseData_.clear();
  // With start position 20, page size 10 and 12 rows, keys 20 to 29 are written, over any rows
  // already there.
  for (size_t i = 0; i < rows.size() && i < maxReqCount_; ++i) responseData_[startPosition_ + i] = rows[i];
}

std::string PagedRequestRecord::cacheFilePath() const { return CommonFileFunc::getFilePath(description() + ".data"); }

void PagedRequestRecord::loadDataFromFile() {
  auto stored = std::dynamic_pointer_cast<PagedRequestRecord>(fnd::unarchiveObjectWithFile(cacheFilePath()));
  if (!stored) return;
  totalCount_ = stored->totalCount_;
  responseData_ = std::move(stored->responseData_);
}

bool PagedRequestRecord::saveDataIntoFile() const {
  CommonFileFunc::checkDir(CommonFileFunc::getDocumentFolderPath());
  return fnd::archiveRootObject(*this, cacheFilePath());
}

void PagedRequestRecord::removeCacheFile() const {
  // The error_code form keeps a failed removal from throwing.
  std::error_code ec;
  std::filesystem::remove(cacheFilePath(), ec);
}

void PagedRequestRecord::copyRequestValuesFrom(const PagedRequestRecord& other) {
  section_ = other.section_;
  range_ = other.range_;
  maxReqCount_ = other.maxReqCount_;
}

void PagedRequestRecord::encodeCommon(fnd::KeyedArchiver& c) const {
  c.encode("section", section_);
  c.encode("range", fnd::Value::dictionary({{"location", range_.location}, {"length", range_.length}}));
  c.encode("maxReqCount", maxReqCount_);
  c.encode("totalCount", totalCount_);
  fnd::Value rows = fnd::Value::dictionary();
  for (const auto& [key, row] : responseData_) rows.set(fnd::Value(key), row);
  c.encode("responseData", rows);
}

void PagedRequestRecord::decodeCommon(const fnd::KeyedUnarchiver& c) {
  section_ = c.decodeInt("section");
  const fnd::Value range = c.decode("range");
  range_ = CMRange{range["location"].uintValue(), range["length"].uintValue()};
  maxReqCount_ = c.decode("maxReqCount").uintValue();
  totalCount_ = c.decode("totalCount").uintValue();
  responseData_.clear();
  const fnd::Value rows = c.decode("responseData");
  // A negative key would turn into a huge row number when read as unsigned, so it is skipped.
  for (const auto& [key, row] : rows.entries())
    if (key.isInteger() && key.intValue() >= 0) responseData_[key.uintValue()] = row;
}

}  // namespace yrk
