/*
 * Keeps a list of immutable per-market session items and answers lookups by code prefix. start()
 * fills the list from the file, or from the built-in table if reading fails. Session records pass
 * through addItemCode to addItemWithCheck, which compares, replaces and saves under one lock. The
 * mutex is not recursive, so the methods ending in Locked expect the caller to hold it and must
 * not call the public methods that lock.
 */
#include "YRKMarketTimes.h"

#include "CMLogMessage.h"
#include "DLCommonFunc.h"
#include "Foundation/FileSystem.h"
#include "Foundation/Sandbox.h"

#include <algorithm>

namespace yrk {

namespace YRKMarketTimes_detail {

// Bounded little-endian reader: any read past the end marks the whole read as failed.
struct FileReader {
  // Refers to the caller's bytes, which must outlive the reader.
  const fnd::Bytes& data;
  size_t pos = 0;
  bool ok = true;

  // A failure is permanent, so callers may read several fields and check ok once. The subtraction
  // cannot wrap, because pos advances only after a successful check.
  bool need(size_t n) {
    if (!ok || data.size() - pos < n) ok = false;
    return ok;
  }
  int16_t i16() {
    if (!need(2)) return 0;
    auto v = static_cast<int16_t>(data[pos] | (data[pos + 1] << 8));
    pos += 2;
    return v;
  }
  uint8_t u8() {
    if (!need(1)) return 0;
    return data[pos++];
  }
  std::string str() {
    int16_t len = i16();
    if (len < 0) ok = false;
    // A negative length has already cleared ok, so this returns before len is used as a size.
    if (!need(static_cast<size_t>(std::max<int16_t>(len, 0)))) return {};
    std::string s(reinterpret_cast<const char*>(data.data() + pos), static_cast<size_t>(len));
    pos += static_cast<size_t>(len);
    return s;
  }
};

// Reads a little-endian value; a position past the end gives 0, so a record shorter than four
// bytes has a session count of 0.
uint16_t packedU16(const fnd::Bytes& data, size_t pos) {
  if (pos + 2 > data.size()) return 0;
  return static_cast<uint16_t>(data[pos] | (data[pos + 1] << 8));
}

bool sameSessions(const std::vector<YRKTradeTimeItem>& a, const std::vector<YRKTradeTimeItem>& b) {
  return a == b;
}

}  // namespace YRKMarketTimes_detail

YRKMarketTimes::YRKMarketTimes(std::string filePath) : filePath_(std::move(filePath)) {}

YRKMarketTimes& YRKMarketTimes::Instance() {
  // The object is never deleted, so the reference stays valid during program exit. The static
  // initializer runs once, even with several threads, and start() finishes before anyone gets the
  // instance.
  static YRKMarketTimes* instance = [] {
    auto* times = new YRKMarketTimes();
    times->start();
    return times;
  }();
  return *instance;
}

void YRKMarketTimes::start() {
  // A failed read leaves the list untouched, so the table is not mixed with half-read items.
  if (!readFromFile()) loadTradeTimes();
}

std::string YRKMarketTimes::filePath() const {
  std::lock_guard lock(mutex_);
  if (filePath_.empty()) return fnd::fs::joinPath(fnd::Sandbox::libraryCaches(), kFileName);
  return filePath_;
}

// Returns a copy of the list; the shared pointers keep items alive after they are replaced here.
std::vector<std::shared_ptr<const YRKMarketTimeItem>> YRKMarketTimes::list() const {
  std::lock_guard lock(mutex_);
  return list_;
}

// "SH600000" becomes "SH" and "IXDJIA" stays whole. A "CX" code shorter than four characters gives
// an empty key.
std::string YRKMarketTimes::fmtCode(std::string_view code) {
  if (code.size() < 2) return {};
  std::string_view market = code.substr(0, 2);
  if (market == "IX") return std::string(code);
  if (market == "CX") return code.size() < 4 ? std::string() : std::string(code.substr(0, 4));
  return std::string(market);
}

std::shared_ptr<const YRKMarketTimeItem> YRKMarketTimes::getItem(std::string_view code) const {
  if (code.empty()) return nullptr;
  std::lock_guard lock(mutex_);
  for (const auto& item : list_) {
    // A code shorter than the stored one cannot match, so "IX" alone does not find "IXDJIA".
    std::string_view head = code.substr(0, std::min(code.size(), item->code().size()));
    if (head == item->code()) return item;
  }
  return nullptr;
}

int32_t YRKMarketTimes::getMinCount(std::string_view code) const {
  auto item = getItem(code);
  return item ? item->minCount() : kDefaultMinCount;
}

std::vector<YRKTradeTimeItem> YRKMarketTimes::firstSessions(const std::vector<YRKTradeTimeItem>& times,
                                                            int32_t num) {
  // Negative numbers are raised to 0 before the cast, which would otherwise turn them into a huge
  // size.
  size_t count = std::min(times.size(), static_cast<size_t>(std::max(num, 0)));
  return {times.begin(), times.begin() + static_cast<std::ptrdiff_t>(count)};
}

void YRKMarketTimes::addItemTimesNum(std::string_view code, const std::vector<YRKTradeTimeItem>& times,
                                     int32_t num) {
  if (code.empty()) return;
  auto item = std::make_shared<YRKMarketTimeItem>(fmtCode(code), firstSessions(times, num));
  std::lock_guard lock(mutex_);
  list_.push_back(std::move(item));
}

// The caller must hold mutex_.
void YRKMarketTimes::removeLocked(const std::string& key) {
  std::erase_if(list_, [&](const auto& item) { return item->code() == key; });
}

void YRKMarketTimes::delItems(std::string_view code) {
  std::string key = fmtCode(code);
  std::lock_guard lock(mutex_);
  removeLocked(key);
}

void YRKMarketTimes::addItemCode(const std::optional<fnd::Bytes>& record, std::string_view code) {
  if (!record) return;
  const fnd::Bytes& data = *record;
  size_t count = std::min<size_t>(YRKMarketTimes_detail::packedU16(data, 2), kMaxPackedSessions);
  if (count == 0) return;
  std::vector<YRKTradeTimeItem> sessions;
  for (size_t i = 0; i < count; ++i) {
    // Four header bytes, then four per session: the second one starts at 8.
    size_t at = 4 + i * 4;
    sessions.emplace_back(static_cast<int16_t>(YRKMarketTimes_detail::packedU16(data, at)),
                          static_cast<int16_t>(YRKMarketTimes_detail::packedU16(data, at + 2)));
  }
  addItemWithCheck(code, sessions, static_cast<int32_t>(sessions.size()));
}

void YRKMarketTimes::addItemWithCheck(std::string_view code, const std::vector<YRKTradeTimeItem>& times,
                                      int32_t num) {
  if (code.empty()) return;
  std::string key = fmtCode(code);
  std::vector<YRKTradeTimeItem> sessions = firstSessions(times, num);
  std::lock_guard lock(mutex_);
  auto found = std::find_if(list_.begin(), list_.end(), [&](const auto& item) { return item->code() == key; });
  // Identical sessions return early, so repeated announcements cause no file write.
  if (found != list_.end() && YRKMarketTimes_detail::sameSessions((*found)->times(), sessions)) return;
  removeLocked(key);
  list_.push_back(std::make_shared<YRKMarketTimeItem>(key, std::move(sessions)));
  saveLocked();
}

bool YRKMarketTimes::saveToFile() {
  std::lock_guard lock(mutex_);
  return saveLocked();
}

// The caller must hold mutex_, which stays held during the write, so saves cannot overlap or see a
// changing list.
bool YRKMarketTimes::saveLocked() {
  if (list_.empty()) return false;
  fnd::Bytes data;
  DLCommonFunc::writeShort(data, static_cast<int16_t>(list_.size()));
  for (const auto& item : list_) {
    DLCommonFunc::writeString(data, item->code());
    DLCommonFunc::writeByte(data, static_cast<int8_t>(item->times().size()));
    for (const auto& session : item->times()) {
      DLCommonFunc::writeShort(data, session.opentime());
      DLCommonFunc::writeShort(data, session.closetime());
    }
  }
  // Repeats the logic of filePath() because calling it here would lock mutex_ a second time.
  std::string path = filePath_.empty() ? fnd::fs::joinPath(fnd::Sandbox::libraryCaches(), kFileName) : filePath_;
  fnd::fs::createDirectories(fnd::fs::parentPath(path));
  std::string error;
  if (!fnd::fs::writeAtomically(path, data, &error)) {
    CMLOG(CMLogLevelError, "cannot save trading sessions: %s", error.c_str());
    return false;
  }
  return true;
}

bool YRKMarketTimes::readFromFile() {
  // filePath() takes and releases the lock itself, so it has to run before the lock below.
  std::string path = filePath();
  auto data = fnd::fs::readFile(path);
  if (!data || data->empty()) return false;
  YRKMarketTimes_detail::FileReader reader{*data};
  int16_t count = reader.i16();
  // Items are collected here and reach list_ only after the whole file has been read without
  // error.
  std::vector<std::shared_ptr<const YRKMarketTimeItem>> items;
  for (int16_t i = 0; i < count && reader.ok; ++i) {
    std::string code = reader.str();
    uint8_t sessionCount = reader.u8();
    std::vector<YRKTradeTimeItem> sessions;
    for (uint8_t s = 0; s < sessionCount && reader.ok; ++s) {
      int16_t open = reader.i16();
      int16_t close = reader.i16();
      sessions.emplace_back(open, close);
    }
    items.push_back(std::make_shared<YRKMarketTimeItem>(std::move(code), std::move(sessions)));
  }
  // A negative count skips the loop without clearing ok, so it needs its own test.
  if (!reader.ok || count < 0) {
    CMLOG(CMLogLevelError, "trading sessions file %s is malformed; ignored", path.c_str());
    return false;
  }
  std::lock_guard lock(mutex_);
  list_.insert(list_.end(), items.begin(), items.end());
  return true;
}

void YRKMarketTimes::loadTradeTimes() {
  struct Row {
    std::vector<const char*> codes;
    std::vector<YRKTradeTimeItem> sessions;
  };
  // Codes are already in fmtCode() form. Sessions keep trading order, so the night session of "SG"
  // comes first; its day has 331 + 151 + 121 = 603 points. A close below the open, as in 600 to
  // 520, ends the next day.
  static const std::vector<Row> table = {
      {{"SH", "SZ", "BI"}, {{930, 1130}, {1300, 1500}}},
      {{"HK"}, {{930, 1200}, {1330, 1600}}},
      {{"SF"}, {{915, 1130}, {1300, 1515}}},
      {{"SC", "DC", "ZC"}, {{900, 1130}, {1330, 1500}}},
      {{"SG"}, {{2100, 230}, {900, 1130}, {1330, 1530}}},
      {{"FE"}, {{600, 520}}},
      {{"IXUDI", "IXCRBI", "IXPLYI"}, {{600, 500}}},
      {{"IXDJIA", "IXSPX", "IXNDX"}, {{2130, 400}}},
      {{"IXFCHI"}, {{1500, 30}}},
      {{"IXFTSE", "IXGDAXI"}, {{1500, 45}}},
      {{"IXBVSP"}, {{2200, 515}}},
      {{"IXN225"}, {{800, 1000}, {1130, 1400}}},
      {{"IXTWII"}, {{900, 1335}}},
      {{"IXSENSEX"}, {{1225, 1815}}},
      {{"IXKS11"}, {{800, 1405}}},
      {{"IXKLSE"}, {{930, 1645}}},
      {{"IXJKSE"}, {{1030, 1300}, {1430, 1700}}},
      {{"IXSET"}, {{1100, 1300}, {1500, 1800}}},
      {{"IXPCOMP"}, {{930, 1200}}},
      {{"IXFTSTI"}, {{900, 1230}, {1400, 1700}}},
      {{"IXAORD"}, {{700, 1315}}},
  };
  std::lock_guard lock(mutex_);
  // Each code gets its own item, so replacing "SH" later leaves "SZ" and "BI" unchanged.
  for (const auto& row : table)
    for (const char* code : row.codes) list_.push_back(std::make_shared<YRKMarketTimeItem>(code, row.sessions));
}

}  // namespace yrk
