/*
 * Stores market data of single securities in files below Documents and reads it back. Operations
 * that take a code check it with isUsableCode before they build a path, and saves assemble the
 * complete file in memory before writeFile replaces the old one. K-line files are loaded through
 * loadKLineFile, whose size check is what allows records to be read by index, and a save may merge
 * new bars into the stored ones. Day files share two templates that receive the record layout as a
 * callback, so the writer and reader of one kind must keep the same field order.
 */
#include "YRKMarketCommonLocalFileFunc.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <system_error>

#include "CommonFileFunc.h"
#include "CommonFormatFunc.h"
#include "DLCommonFunc.h"
#include "Foundation/FileSystem.h"
#include "YRKMarketCommonStockFunc.h"
#include "YRKMarketCommonUtil.h"

namespace yrk {
namespace {

// Three 4-byte fields: version, date and count, as saveDayFile writes them. Another header field
// means changing this number too, or readDayFile refuses each file.
constexpr int32_t kDayHeaderSize = 12;
constexpr char kMinLineFolder[] = "data/minline/";
constexpr char kTradeFolder[] = "data/trade/";
constexpr char kTradeFileName[] = "tradeaddr.dat";
constexpr char kStrikeFileName[] = "strike.dat";
constexpr char kExrightFileName[] = "exright.dat";

// Plain ranges instead of std::isalnum, whose answer depends on the locale and which must not be
// given a negative char; bytes of non-ASCII text fail here.
bool isAsciiAlnum(char c) { return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

// Whether the code can name a folder and a file below data/ without leaving it.
bool isUsableCode(std::optional<std::string_view> code) {
  // Has to come first: a valid code is longer than 2 characters, which is what makes text[0] to
  // text[2] below exist.
  if (!YRKMarketCommonStockFunc::isValidCode(code)) return false;
  const std::string_view text = *code;
  if (text.size() > YRKMarketCommonLocalFileFunc::kMaxCodeLength) return false;
  if (!isAsciiAlnum(text[0]) || !isAsciiAlnum(text[1])) return false;
  // The third character starts the number folder's name, so this rules out "." and ".." as that
  // name. "SH600000" and "SH6.0" pass, "SH.." fails here and "SH6/0" fails in the scan below.
  if (text[2] == '.') return false;
  return std::all_of(text.begin() + 2, text.end(),
                     [](char c) { return isAsciiAlnum(c) || c == '.' || c == '_' || c == '-'; });
}

std::string documentPath(const std::string& relative) { return CommonFileFunc::getDocumentFilePath(relative); }

// Creates the folder (relative to Documents) and replaces the file in it atomically.
bool writeFile(const std::string& folder, const std::string& name, const fnd::Bytes& data) {
  const std::string dir = documentPath(folder);
  // Nothing is written unless the path really is a folder after checkDir.
  if (!CommonFileFunc::checkDir(dir) || !fnd::fs::isDirectory(dir)) return false;
  return fnd::fs::writeAtomically(fnd::fs::joinPath(dir, name), data);
}

// Takes a 64-bit offset so that a computed record position can be range-checked before it is
// narrowed. An offset outside the int32_t range reads as 0 instead of wrapping to some other place
// in the data.
int32_t readIntAt(const fnd::Bytes& data, int64_t offset) {
  if (offset < 0 || offset > INT32_MAX) return 0;
  int32_t pos = static_cast<int32_t>(offset);
  return DLCommonFunc::readInt(data, pos);
}

// ---- K-line files ----

struct KLineFile {
  // The whole file including its header, so offsets from recordOffset apply to it directly.
  fnd::Bytes data;
  bool firstFlag = false;
  int32_t firstTime = 0;
  int32_t lastTime = 0;
  int32_t count = 0;
};

// A sound K-line file: version 1002 and exactly as many bytes as its header announces.
std::optional<KLineFile> loadKLineFile(const std::string& path) {
  std::optional<fnd::Bytes> data = fnd::fs::readFile(path);
  // The header reads below need these 17 bytes: 4 for the version, 1 for the flag and 4 each for
  // first time, last time and count.
  if (!data || data->size() < static_cast<size_t>(YRKMarketCommonLocalFileFunc::kKLineHeaderSize)) return std::nullopt;
  KLineFile file;
  int32_t pos = 0;
  if (DLCommonFunc::readInt(*data, pos) != YRKMarketCommonLocalFileFunc::kKLineFileVersion) return std::nullopt;
  file.firstFlag = DLCommonFunc::readByte(*data, pos) == 1;
  file.firstTime = DLCommonFunc::readInt(*data, pos);
  file.lastTime = DLCommonFunc::readInt(*data, pos);
  file.count = DLCommonFunc::readInt(*data, pos);
  // Must precede the cast to unsigned below, which would turn a negative count into a huge one.
  if (file.count < 0) return std::nullopt;
  // Worked out in 64 bits: two records give 17 + 32 * 2 = 81 bytes. In 32 bits a count of
  // 134,217,728 would make the product wrap to 0, and a file of 17 bytes would pass as sound.
  const uint64_t expected = static_cast<uint64_t>(YRKMarketCommonLocalFileFunc::kKLineHeaderSize) +
                            static_cast<uint64_t>(YRKMarketCommonLocalFileFunc::kKLineRecordSize) *
                                static_cast<uint64_t>(file.count);
  if (expected != data->size()) return std::nullopt;
  file.data = std::move(*data);
  return file;
}

// Byte position of a record in a K-line file: index 0 gives 17, index 3 gives 113. With index
// equal to the count it is the end of the file.
int64_t recordOffset(int64_t index) {
  return YRKMarketCommonLocalFileFunc::kKLineHeaderSize + YRKMarketCommonLocalFileFunc::kKLineRecordSize * index;
}

// Writes the o-prefixed values for prices and volume, so changes made to a bar's working values do
// not reach the file. Eight 4-byte fields make up kKLineRecordSize; their order must match
// readKLineRecord.
void writeKLineRecord(fnd::Bytes& out, const YRKKLineItem& bar) {
  DLCommonFunc::writeIntNum(out, bar.time());
  DLCommonFunc::writeIntNum(out, bar.oopenprice());
  DLCommonFunc::writeIntNum(out, bar.ohighprice());
  DLCommonFunc::writeIntNum(out, bar.olowprice());
  DLCommonFunc::writeIntNum(out, bar.ocloseprice());
  DLCommonFunc::writeIntNum(out, bar.ovol());
  DLCommonFunc::writeIntNum(out, bar.amount());
  DLCommonFunc::writeIntNum(out, bar.holdVol());
}

// The index must lie in [0, count) of a file that loadKLineFile accepted; it is not checked again
// here.
YRKKLineItem readKLineRecord(const fnd::Bytes& data, int64_t index) {
  int32_t pos = static_cast<int32_t>(recordOffset(index));
  YRKKLineItem bar;
  bar.setTime(DLCommonFunc::readInt(data, pos));
  bar.setOpenprice(DLCommonFunc::readInt(data, pos));
  bar.setHighprice(DLCommonFunc::readInt(data, pos));
  bar.setLowprice(DLCommonFunc::readInt(data, pos));
  bar.setCloseprice(DLCommonFunc::readInt(data, pos));
  bar.setVol(DLCommonFunc::readInt(data, pos));
  bar.setAmount(DLCommonFunc::readInt(data, pos));
  bar.setHoldVol(DLCommonFunc::readInt(data, pos));
  // Comes after the setters because it copies the working values into the received ones. Those are
  // what writeKLineRecord stores, so a bar read here can be saved again unchanged.
  bar.backupPrices();
  return bar;
}

std::string kLineFileName(int32_t ktype) { return "k" + std::to_string(ktype) + ".dat"; }

// ---- day files ----

template <typename Item>
bool saveDayFile(const std::string& folder, const std::string& name, int32_t version, int32_t date,
                 const std::vector<Item>& list, const std::function<void(fnd::Bytes&, const Item&)>& writeRecord) {
  // An empty list still gives a complete 12-byte file with count 0, which readDayFile accepts as a
  // successful read of no records.
  fnd::Bytes out;
  DLCommonFunc::writeIntNum(out, version);
  DLCommonFunc::writeIntNum(out, date);
  DLCommonFunc::writeIntNum(out, static_cast<int32_t>(list.size()));
  for (const Item& item : list) writeRecord(out, item);
  return writeFile(folder, name, out);
}

// Reads a day file saved for `date`; false for a missing, empty or damaged file or another date.
template <typename Item>
bool readDayFile(const std::string& path, int32_t date, int32_t recordSize, std::vector<Item>& result,
                 const std::function<Item(const fnd::Bytes&, int32_t&)>& readRecord) {
  const std::optional<fnd::Bytes> data = fnd::fs::readFile(path);
  if (!data || data->size() < static_cast<size_t>(kDayHeaderSize)) return false;
  int32_t pos = 0;
  // The value is dropped, but the read is needed to move pos on to the date.
  DLCommonFunc::readInt(*data, pos);  // version: not compared
  if (DLCommonFunc::readInt(*data, pos) != date) return false;
  const int32_t count = DLCommonFunc::readInt(*data, pos);
  // The size must match exactly: three records of 20 bytes need 12 + 60 = 72. recordSize must also
  // equal what readRecord consumes, or every record after the first would be read from a shifted
  // position.
  if (count < 0 ||
      static_cast<uint64_t>(kDayHeaderSize) + static_cast<uint64_t>(recordSize) * static_cast<uint64_t>(count) !=
          data->size()) {
    return false;
  }
  // Memory is reserved only now that count is tied to the real file size, so a damaged header
  // cannot ask for a huge block. Records are appended, so the caller has to pass an empty list.
  result.reserve(static_cast<size_t>(count));
  for (int32_t i = 0; i < count; ++i) result.push_back(readRecord(*data, pos));
  return true;
}

}  // namespace

std::string YRKMarketCommonLocalFileFunc::getCodePath(std::optional<std::string_view> code) {
  // The empty answer is no usable folder: a file name appended to it would land directly in
  // Documents. That is why callers check the code themselves before they use the path.
  if (!isUsableCode(code)) return {};
  return "data/" + YRKMarketCommonUtil::getMarketCode(code) + "/" + YRKMarketCommonUtil::getNumCode(code) + "/";
}

// ---- K-line bars ----

bool YRKMarketCommonLocalFileFunc::saveKLine(std::optional<std::string_view> code, int32_t ktype,
                                             const std::vector<YRKKLineItem>& klist, bool isGetFirstKLine) {
  // An empty list is refused here because front() and back() are used below without another check.
  if (!isUsableCode(code) || ktype < 0 || klist.empty()) return false;
  const std::string folder = getCodePath(code);
  const std::string name = kLineFileName(ktype);
  // A missing and a damaged file both come back as nullopt, which leads to the branch that writes
  // a new file.
  const std::optional<KLineFile> stored = loadKLineFile(documentPath(folder + name));

  fnd::Bytes out;
  if (stored && stored->count > 0 && stored->firstTime < klist.front().time()) {
    // The time is taken from the last record itself, not from the header's last time, since this
    // record is the one to be replaced.
    const int32_t storedLast = readIntAt(stored->data, recordOffset(stored->count - 1));
    auto match = std::find_if(klist.rbegin(), klist.rend(), [&](const YRKKLineItem& b) { return b.time() == storedLast; });
    // The shared bar proves that list and file join up; appending without it could leave a gap in
    // the history that no later read would notice.
    if (match == klist.rend()) return true;  // no common bar: the file stays as it is
    // Turns the reverse iterator into a forward index: in a list of 5 with the match at index 3,
    // rend() - match is 4, so from is 3.
    const auto from = static_cast<size_t>(klist.rend() - match) - 1;
    // Keeps everything up to, but not including, the last stored bar, whose values may have
    // changed since it was saved. With 10 stored bars that is 17 + 32 * 9 = 305 bytes.
    const auto kept = static_cast<size_t>(recordOffset(stored->count - 1));
    out.assign(stored->data.begin(), stored->data.begin() + static_cast<std::ptrdiff_t>(kept));
    for (size_t i = from; i < klist.size(); ++i) writeKLineRecord(out, klist[i]);
    // Stored bars without the replaced one plus the bars taken from the list: 10 stored and 2
    // taken give 9 + 2 = 11.
    const auto count = static_cast<int32_t>(stored->count - 1 + static_cast<int32_t>(klist.size() - from));
    // Byte 9 is the header's last time, after version (4), flag (1) and first time (4); the count
    // follows at 13. Both must be updated, as a count that disagrees with the file size makes
    // loadKLineFile refuse the file. Flag and first time stay, because the start of the history
    // has not moved.
    int32_t pos = 9;
    DLCommonFunc::writeIntNumPpos(out, klist.back().time(), pos);
    DLCommonFunc::writeIntNumPpos(out, count, pos);
  } else {
    // The header fields must be written in the order and widths in which loadKLineFile reads them.
    DLCommonFunc::writeIntNum(out, kKLineFileVersion);
    DLCommonFunc::writeByte(out, isGetFirstKLine ? 1 : 0);
    DLCommonFunc::writeIntNum(out, klist.front().time());
    DLCommonFunc::writeIntNum(out, klist.back().time());
    DLCommonFunc::writeIntNum(out, static_cast<int32_t>(klist.size()));
    for (const YRKKLineItem& bar : klist) writeKLineRecord(out, bar);
  }
  return writeFile(folder, name, out);
}

bool YRKMarketCommonLocalFileFunc::readKLineKtypeResultKListPisGetFirstKLine(std::optional<std::string_view> code,
                                                                             int32_t ktype,
                                                                             std::vector<YRKKLineItem>& resultKList,
                                                                             bool* pisGetFirstKLine) {
  resultKList.clear();
  if (!isUsableCode(code) || ktype < 0) return false;
  const std::optional<KLineFile> file = loadKLineFile(documentPath(getCodePath(code) + kLineFileName(ktype)));
  if (!file) return false;
  // Set only after a successful load; on failure the caller's variable keeps its value.
  if (pisGetFirstKLine) *pisGetFirstKLine = file->firstFlag;
  resultKList.reserve(static_cast<size_t>(file->count));
  for (int32_t i = 0; i < file->count; ++i) resultKList.push_back(readKLineRecord(file->data, i));
  return true;
}

bool YRKMarketCommonLocalFileFunc::readKLineKtypeNeedCountFromTimeResultKListPisGetFirstKLinePreadCountPfirstTimePlastTime(
    std::optional<std::string_view> code, int32_t ktype, int32_t needCount, int32_t fromTime,
    std::vector<YRKKLineItem>& resultKList, bool* pisGetFirstKLine, int32_t* preadCount, int32_t* pfirstTime,
    int32_t* plastTime) {
  // At least one of the two limits must be positive, and needCount wins when both are. Unlike the
  // full read above, the list is not cleared, because its first bar decides where the older ones
  // end.
  if (!isUsableCode(code) || ktype < 0 || (needCount < 1 && fromTime < 1)) return false;
  const std::optional<KLineFile> file = loadKLineFile(documentPath(getCodePath(code) + kLineFileName(ktype)));
  if (!file) return false;
  if (pfirstTime) *pfirstTime = file->firstTime;
  if (plastTime) *plastTime = file->lastTime;

  const int32_t total = file->count;
  // Number of bars the caller already has. total - held then estimates how many records lie before
  // them, which sets the jump width of the search.
  const auto held = static_cast<int32_t>(std::min<size_t>(resultKList.size(), INT32_MAX));
  const int32_t listFirst = resultKList.empty() ? 0 : resultKList.front().time();
  int32_t begin = 0;
  int32_t end = 0;  // records [begin, end) are taken
  if (needCount >= 1) {
    if (resultKList.empty()) {
      // The newest bars: 100 stored and 30 needed give [70, 100); if only 20 are stored, all of
      // them are taken.
      begin = total - std::min(needCount, total);
      end = total;
    } else {
      int32_t index = 0;
      int32_t pos = kKLineHeaderSize;
      // The exact search finds the record of the list's own first bar. Its index becomes the
      // exclusive end, so that bar is not inserted twice: index 60 with 30 needed gives [30, 60),
      // index 10 gives [0, 10).
      if (findKLinePos(file->data, listFirst, total, total - held, index, pos, kKLineHeaderSize, true)) {
        begin = index - std::min(needCount, index);
        end = index;
      }
    }
  } else if (resultKList.empty() || (fromTime < listFirst && file->lastTime >= listFirst)) {
    // Gets here when the list is empty, or when fromTime lies before its first bar and the file's
    // last time is not earlier than that bar. In other cases the range stays empty and the call
    // still succeeds.
    int32_t index = 0;
    int32_t pos = kKLineHeaderSize;
    if (findKLinePos(file->data, fromTime, total, total - held, index, pos, kKLineHeaderSize, false)) {
      if (resultKList.empty()) {
        begin = index;
        end = total;
      } else {
        // Remembers the start, because the next search goes on from index and overwrites it.
        const int32_t from = index;
        // Looks for the list's first bar exactly: a start at 20 and a hit at 50 give [20, 50). If
        // that bar is not stored nothing is taken, as the older bars might not join the list.
        if (findKLinePos(file->data, listFirst, total, total - held - from, index, pos, kKLineHeaderSize, true)) {
          begin = from;
          end = index;
        }
      }
    }
  }

  // Collected separately so that they go in front of the list in one insert, which keeps them
  // ascending and moves the existing bars only once.
  std::vector<YRKKLineItem> taken;
  taken.reserve(static_cast<size_t>(std::max(0, end - begin)));
  for (int32_t i = begin; i < end; ++i) taken.push_back(readKLineRecord(file->data, i));
  // True needs both: the file starts with the security's first bar, and record 0 is among the bars
  // taken.
  if (pisGetFirstKLine) *pisGetFirstKLine = file->firstFlag && !taken.empty() && begin == 0;
  if (preadCount) *preadCount = static_cast<int32_t>(taken.size());
  resultKList.insert(resultKList.begin(), taken.begin(), taken.end());
  return true;
}

bool YRKMarketCommonLocalFileFunc::readKLineStatus(const std::string& path, int32_t* pversionNum, int32_t* pfirstTime,
                                                   int32_t* plastTime) {
  // Neither version nor size is compared here, so true only says that the file has content;
  // whether its bars can be read is decided by loadKLineFile.
  const std::optional<fnd::Bytes> data = fnd::fs::readFile(path);
  if (!data || data->empty()) return false;
  int32_t pos = 0;
  const int32_t version = DLCommonFunc::readInt(*data, pos);
  // Skips the 4-byte version and the flag byte; the first time is at byte 5, the last time at byte
  // 9.
  pos = 5;
  const int32_t first = DLCommonFunc::readInt(*data, pos);
  const int32_t last = DLCommonFunc::readInt(*data, pos);
  if (pversionNum) *pversionNum = version;
  if (pfirstTime) *pfirstTime = first;
  if (plastTime) *plastTime = last;
  return true;
}

// Records must be ascending by time. The search jumps forward by step, then walks back singly;
// precordIndex and ppos change only on success, and ppos is not read as input. With times 10, 20
// to 100 and step 3, a search for 60 visits indexes 0, 3 and 6 (time 70), then steps back to 5. A
// search for 65 walks back to 5 (time 60) and answers 6 without the exact flag, nothing with it.
bool YRKMarketCommonLocalFileFunc::findKLinePos(const fnd::Bytes& data, int32_t searchTime, int32_t totalRecordCount,
                                                int32_t approximateCount, int32_t& precordIndex, int32_t& ppos,
                                                int32_t initialPos, bool isAccurateFind) {
  if (totalRecordCount <= 0) return false;
  // The square root balances both phases: for about 10,000 records it gives some 100 jumps and at
  // most about 100 steps back. An estimate below 1 gives step 1, since sqrt needs a non-negative
  // number and a step of 0 would never advance.
  const int32_t step = approximateCount < 1 ? 1 : std::max(1, static_cast<int32_t>(std::sqrt(approximateCount)));
  auto timeAt = [&](int32_t index) {
    return readIntAt(data, static_cast<int64_t>(initialPos) + int64_t{kKLineRecordSize} * index);
  };
  auto found = [&](int32_t index) {
    precordIndex = index;
    ppos = static_cast<int32_t>(static_cast<int64_t>(initialPos) + int64_t{kKLineRecordSize} * index);
    return true;
  };

  int32_t index = std::max(0, precordIndex);
  // A start beyond the records is moved to the last one, and only the backward walk is used.
  if (index >= totalRecordCount) {
    index = totalRecordCount - 1;
  } else {
    // Jump forward until a record is not before the searched time.
    for (;;) {
      const int32_t t = timeAt(index);
      if (t == searchTime) return found(index);
      if (t > searchTime) {
        // The first record is already later than the searched time, so it is the first one at or
        // after it.
        if (index == 0 && !isAccurateFind) return found(0);
        break;
      }
      // A full jump could leave the records, so the walk back starts from the last one instead.
      if (index >= totalRecordCount - step) {
        index = totalRecordCount - 1;
        break;
      }
      index += step;
    }
  }
  // Walk back one record at a time. Without the exact flag, records that all lie after the
  // searched time answer record 0 (the first at or after it), and a searched time past the last
  // record answers nothing rather than an index beyond the records.
  for (;;) {
    const int32_t t = timeAt(index);
    if (t == searchTime) return found(index);
    if (t < searchTime) {
      if (isAccurateFind || index + 1 >= totalRecordCount) return false;
      // The record after this one was passed just before and is later than the searched time, so
      // it is the first at or after it.
      return found(index + 1);
    }
    if (index == 0) return isAccurateFind ? false : found(0);
    --index;
  }
}

// ---- day files ----

bool YRKMarketCommonLocalFileFunc::saveExright(std::optional<std::string_view> code,
                                               const std::vector<YRKNewExrightItem>& exrightList, int32_t date) {
  if (!isUsableCode(code)) return false;
  // Five 4-byte fields per record make the 20 bytes that readExright passes as record size; a
  // field added here must be added there as well, along with the size.
  return saveDayFile<YRKNewExrightItem>(getCodePath(code), kExrightFileName, kExrightFileVersion, date, exrightList,
                                        [](fnd::Bytes& out, const YRKNewExrightItem& e) {
                                          DLCommonFunc::writeIntNum(out, e.date());
                                          DLCommonFunc::writeIntNum(out, e.give());
                                          DLCommonFunc::writeIntNum(out, e.pei());
                                          DLCommonFunc::writeIntNum(out, e.peiPrice());
                                          DLCommonFunc::writeIntNum(out, e.profit());
                                        });
}

bool YRKMarketCommonLocalFileFunc::readExright(std::optional<std::string_view> code,
                                               std::vector<YRKNewExrightItem>& resultKList, int32_t date) {
  resultKList.clear();
  if (!isUsableCode(code)) return false;
  const bool ok = readDayFile<YRKNewExrightItem>(documentPath(getCodePath(code) + kExrightFileName), date, 20, resultKList,
                                                 [](const fnd::Bytes& data, int32_t& pos) {
                                                   YRKNewExrightItem e;
                                                   e.setDate(DLCommonFunc::readInt(data, pos));
                                                   e.setGive(DLCommonFunc::readInt(data, pos));
                                                   e.setPei(DLCommonFunc::readInt(data, pos));
                                                   e.setPeiPrice(DLCommonFunc::readInt(data, pos));
                                                   e.setProfit(DLCommonFunc::readInt(data, pos));
                                                   return e;
                                                 });
  // readDayFile fails before it appends a record, so this merely keeps the rule that a failed read
  // hands back an empty list.
  if (!ok) resultKList.clear();
  return ok;
}

bool YRKMarketCommonLocalFileFunc::saveMinLine(std::optional<std::string_view> code,
                                               const std::vector<YRKStkMinLineItem>& mlist, int32_t date) {
  if (!isUsableCode(code)) return false;
  // Minute lines lie together in one folder under the full code, for example
  // data/minline/SH600000.dat, unlike the per-security folders. clearTempFiles recognises them by
  // that folder.
  return saveDayFile<YRKStkMinLineItem>(kMinLineFolder, std::string(*code) + ".dat", kMinLineFileVersion, date, mlist,
                                        [](fnd::Bytes& out, const YRKStkMinLineItem& m) {
                                          DLCommonFunc::writeIntNum(out, m.time());
                                          DLCommonFunc::writeIntNum(out, m.price());
                                          DLCommonFunc::writeIntNum(out, m.totalVol());
                                          DLCommonFunc::writeIntNum(out, m.ave());
                                          DLCommonFunc::writeIntNum(out, m.holdVol());
                                        });
}

bool YRKMarketCommonLocalFileFunc::readMinLine(std::optional<std::string_view> code,
                                               std::vector<YRKStkMinLineItem>& resultKList, int32_t date) {
  resultKList.clear();
  if (!isUsableCode(code)) return false;
  const bool ok = readDayFile<YRKStkMinLineItem>(documentPath(kMinLineFolder + std::string(*code) + ".dat"), date, 20,
                                                 resultKList, [](const fnd::Bytes& data, int32_t& pos) {
                                                   YRKStkMinLineItem m;
                                                   m.setTime(DLCommonFunc::readInt(data, pos));
                                                   m.setPrice(DLCommonFunc::readInt(data, pos));
                                                   m.setTotalVol(DLCommonFunc::readInt(data, pos));
                                                   m.setAve(DLCommonFunc::readInt(data, pos));
                                                   m.setHoldVol(DLCommonFunc::readInt(data, pos));
                                                   return m;
                                                 });
  if (!ok) resultKList.clear();
  return ok;
}

bool YRKMarketCommonLocalFileFunc::saveStrikeDetail(std::optional<std::string_view> code,
                                                    const std::vector<YRKStkStrikeDetailItem>& strikeList,
                                                    int32_t date) {
  if (!isUsableCode(code)) return false;
  // Six 4-byte fields and two single bytes give the 26 bytes per record that readStrikeDetail
  // expects.
  return saveDayFile<YRKStkStrikeDetailItem>(getCodePath(code), kStrikeFileName, kStrikeFileVersion, date, strikeList,
                                             [](fnd::Bytes& out, const YRKStkStrikeDetailItem& s) {
                                               DLCommonFunc::writeIntNum(out, s.pos());
                                               DLCommonFunc::writeIntNum(out, s.time());
                                               DLCommonFunc::writeIntNum(out, s.dealPrice());
                                               DLCommonFunc::writeIntNum(out, s.dealVol());
                                               DLCommonFunc::writeIntNum(out, s.holdVol());
                                               DLCommonFunc::writeIntNum(out, s.incVol());
                                               DLCommonFunc::writeByte(out, s.isOuterPan() ? 1 : 0);
                                               DLCommonFunc::writeByte(out, s.dealType());
                                             });
}

bool YRKMarketCommonLocalFileFunc::readStrikeDetail(std::optional<std::string_view> code,
                                                    std::vector<YRKStkStrikeDetailItem>& resultList, int32_t date) {
  resultList.clear();
  if (!isUsableCode(code)) return false;
  const bool ok = readDayFile<YRKStkStrikeDetailItem>(
      documentPath(getCodePath(code) + kStrikeFileName), date, 26, resultList, [](const fnd::Bytes& data, int32_t& pos) {
        YRKStkStrikeDetailItem s;
        s.setPos(DLCommonFunc::readInt(data, pos));
        s.setTime(DLCommonFunc::readInt(data, pos));
        s.setDealPrice(DLCommonFunc::readInt(data, pos));
        s.setDealVol(DLCommonFunc::readInt(data, pos));
        s.setHoldVol(DLCommonFunc::readInt(data, pos));
        s.setIncVol(DLCommonFunc::readInt(data, pos));
        // The flag was written as 1 or 0, and any value above 0 reads as true.
        s.setIsOuterPan(DLCommonFunc::readByte(data, pos) > 0);
        s.setDealType(DLCommonFunc::readByte(data, pos));
        return s;
      });
  if (!ok) resultList.clear();
  return ok;
}

// ---- trade addresses ----

bool YRKMarketCommonLocalFileFunc::saveTradeAddressInfo(const void* bytes, int64_t length) {
  // A null pointer is accepted only with length 0, which stores an empty block. The test for a
  // negative length also keeps the end pointer below from lying before the start.
  if (length < 0 || (bytes == nullptr && length > 0)) return false;
  const auto* begin = static_cast<const uint8_t*>(bytes);
  const fnd::Bytes data = length > 0 ? fnd::Bytes(begin, begin + length) : fnd::Bytes();
  return writeFile(kTradeFolder, kTradeFileName, data);
}

std::optional<fnd::Bytes> YRKMarketCommonLocalFileFunc::readTradeAddressInfo() {
  // The folder is made a std::string first because two character arrays cannot be joined with +.
  return fnd::fs::readFile(documentPath(std::string(kTradeFolder) + kTradeFileName));
}

// ---- clean-up ----

void YRKMarketCommonLocalFileFunc::clearTempFiles(int32_t date) {
  if (date < 1) return;
  const std::optional<fnd::Date> dayStart = CommonFormatFunc::getDateFromNumDate(date);
  if (!dayStart) return;
  namespace stdfs = std::filesystem;
  const stdfs::path root(CommonFileFunc::getDocumentFolderPath());
  std::error_code ec;
  // Paths are collected first and deleted after the walk, since it is unspecified whether a
  // running directory iterator notices files removed meanwhile.
  std::vector<std::string> doomed;
  // Links are not followed, so only files below Documents itself are looked at.
  for (stdfs::recursive_directory_iterator it(root, ec), end; !ec && it != end; it.increment(ec)) {
    // is_regular_file follows a link to its target, so the second test is what leaves links out.
    if (!it->is_regular_file(ec) || it->is_symlink(ec)) continue;
    // Matching the path relative to Documents keeps the folder names above it from counting as a
    // hit, and generic_string() gives the '/' separators used in kMinLineFolder.
    const std::string relative = it->path().lexically_relative(root).generic_string();
    // K-line, ex-right and trade address files match neither pattern and so survive the clean-up.
    if (relative.find(kMinLineFolder) == std::string::npos && relative.find(kStrikeFileName) == std::string::npos) {
      continue;
    }
    const std::optional<double> modified = fnd::fs::modificationDate(it->path().string());
    if (!modified) continue;
    // Whole seconds count, as the cast drops the fraction: with a day start of 1,000,000 a file
    // modified at 913,600 is 86,400 seconds old and goes, one at 913,601 stays. A file modified
    // after the day start gives a negative difference and stays too.
    if (static_cast<int64_t>(dayStart->timeIntervalSince1970() - *modified) > 86399) doomed.push_back(it->path().string());
  }
  for (const std::string& path : doomed) fnd::fs::remove(path);
}

}  // namespace yrk
