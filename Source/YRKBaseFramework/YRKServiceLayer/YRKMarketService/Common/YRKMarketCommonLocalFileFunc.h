#pragma once
// YRKMarketCommonLocalFileFunc: market data of single securities kept in the Documents folder,
// so that a page can show history before the server answers.
//
// Paths below Documents:
//   data/<market>/<number>/k<kind>.dat   K-line bars of one kind (market: the code's first two
//   data/<market>/<number>/exright.dat   characters, number: the rest)
//   data/<market>/<number>/strike.dat    the day's ticks
//   data/minline/<code>.dat              the day's minute line
//   data/trade/tradeaddr.dat             an opaque block of trade server addresses
//
// Formats (little-endian, 32-bit signed fields unless stated):
//   K-line file: version 1002, first-bar flag (1 byte), first time, last time, count N, then N
//   records of 32 bytes: time, open, high, low, close, volume, amount, open interest (the bar's
//   received values).
//   Day files: version (3001 ex-right, 2001 minute line, 4001 ticks), the date saved for, count
//   N, then N records: ex-right date, give, pei, peiPrice, profit (20 bytes); minute time, price,
//   totalVol, ave, holdVol (20 bytes); tick pos, time, dealPrice, dealVol, holdVol, incVol, then
//   isOuterPan and dealType as one byte each (26 bytes).
//
// Security codes name folders and files, so a code is only used when it is valid (longer than 2
// characters), at most kMaxCodeLength bytes, its market part is two ASCII letters or digits and
// its number part holds only ASCII letters, digits, '.', '_' and '-' and does not start with '.'.
// Any other code ("../x", "SH/..", "", an over-long one) is refused: nothing is read or written
// and the operation fails, so no file outside data/ can be reached.
//
// Every save writes the whole new file atomically (temporary file, then rename). A file whose
// size does not match its header (truncated, padded, negative count) is damaged: reads fail as
// for a missing file and a K-line save writes a new file instead of merging into it.
// No locking: two writers of one file replace it whole, the later one winning.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Foundation/Value.h"
#include "YRKKLineItem.h"
#include "YRKNewExrightItem.h"
#include "YRKStkMinLineItem.h"
#include "YRKStkStrikeDetailItem.h"

namespace yrk {

class YRKMarketCommonLocalFileFunc {
 public:
  static constexpr int32_t kKLineFileVersion = 1002;
  static constexpr int32_t kExrightFileVersion = 3001;
  static constexpr int32_t kMinLineFileVersion = 2001;
  static constexpr int32_t kStrikeFileVersion = 4001;
  static constexpr int32_t kKLineHeaderSize = 17;
  static constexpr int32_t kKLineRecordSize = 32;
  static constexpr size_t kMaxCodeLength = 64;

  // "data/<market>/<number>/" for a usable code; "" otherwise.
  static std::string getCodePath(std::optional<std::string_view> code);

  // ---- K-line bars ----
  // Stores bars (ascending by time). When a sound file of the kind exists whose first time is
  // earlier than the list's first bar, the list is merged in: the stored last bar is replaced by
  // the list's bar of the same time and the later bars are appended (file, flag and first time
  // kept); with no such bar in the list the file stays and the answer is true. Otherwise a new
  // file is written with the given first-bar flag.
  static bool saveKLine(std::optional<std::string_view> code, int32_t ktype, const std::vector<YRKKLineItem>& klist,
                        bool isGetFirstKLine);
  // Replaces resultKList with every stored bar (received copies equal to the working values).
  // The list is emptied first, so it is empty after any failure.
  static bool readKLineKtypeResultKListPisGetFirstKLine(std::optional<std::string_view> code, int32_t ktype,
                                                        std::vector<YRKKLineItem>& resultKList,
                                                        bool* pisGetFirstKLine);
  // Puts older stored bars in front of resultKList (ascending; may be empty):
  // - needCount >= 1: the needCount bars before resultKList's first bar (the last ones when
  //   the list is empty); none when that bar is not stored;
  // - else from fromTime (>= 1) on: the stored bars from the first at or after fromTime up to
  //   resultKList's first bar (to the end when the list is empty).
  // Outs (each may be null): whether the bars taken begin with the security's first bar, how
  // many were taken, and the file's first and last time. True when the file was read, also when
  // nothing was taken; on failure the list is unchanged.
  static bool readKLineKtypeNeedCountFromTimeResultKListPisGetFirstKLinePreadCountPfirstTimePlastTime(
      std::optional<std::string_view> code, int32_t ktype, int32_t needCount, int32_t fromTime,
      std::vector<YRKKLineItem>& resultKList, bool* pisGetFirstKLine, int32_t* preadCount, int32_t* pfirstTime,
      int32_t* plastTime);
  // The header of a K-line file (a full path): version, first and last time. True when the file
  // exists and is not empty.
  static bool readKLineStatus(const std::string& path, int32_t* pversionNum, int32_t* pfirstTime, int32_t* plastTime);
  // Jump search over the 32-byte records starting at byte initialPos, from record precordIndex
  // (byte ppos). With isAccurateFind the record whose time equals searchTime; without, the first
  // record at or after it. On success precordIndex and ppos name the record found.
  static bool findKLinePos(const fnd::Bytes& data, int32_t searchTime, int32_t totalRecordCount,
                           int32_t approximateCount, int32_t& precordIndex, int32_t& ppos, int32_t initialPos,
                           bool isAccurateFind);

  // ---- day files: read back only for the date they were saved for ----
  static bool saveExright(std::optional<std::string_view> code, const std::vector<YRKNewExrightItem>& exrightList,
                          int32_t date);
  static bool readExright(std::optional<std::string_view> code, std::vector<YRKNewExrightItem>& resultKList,
                          int32_t date);
  static bool saveMinLine(std::optional<std::string_view> code, const std::vector<YRKStkMinLineItem>& mlist,
                          int32_t date);
  static bool readMinLine(std::optional<std::string_view> code, std::vector<YRKStkMinLineItem>& resultKList,
                          int32_t date);
  static bool saveStrikeDetail(std::optional<std::string_view> code,
                               const std::vector<YRKStkStrikeDetailItem>& strikeList, int32_t date);
  static bool readStrikeDetail(std::optional<std::string_view> code, std::vector<YRKStkStrikeDetailItem>& resultList,
                               int32_t date);

  // ---- trade addresses: the bytes as given, no header ----
  static bool saveTradeAddressInfo(const void* bytes, int64_t length);
  static std::optional<fnd::Bytes> readTradeAddressInfo();

  // Deletes minute-line and tick files last modified before the day preceding `date` (more
  // than 86,399 seconds before the start of that day); nothing for a number that is no date.
  static void clearTempFiles(int32_t date);
};

}  // namespace yrk
