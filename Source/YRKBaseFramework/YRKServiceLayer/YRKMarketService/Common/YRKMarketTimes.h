#pragma once
// YRKMarketTimes: the trading sessions of every market, looked up by market or index code.
//
// Starts from the learned sessions in "tradetime.dat" of the caches folder, or from the built-in
// table when that file cannot be read (the table is not written back until something changes).
// Sessions announced for a market replace the stored ones when they differ, and every such change
// is saved (atomically). Codes are stored under fmtCode(): the two-letter market code, whole
// codes for "IX" indices and four characters for "CX" codes.
//
// File layout (little-endian): int16 item count; per item a string code (int16 byte length and
// UTF-8), an unsigned byte session count and per session int16 open and int16 close.
//
// Thread-safe: every operation takes the instance's lock.

#include "YRKMarketTimeItem.h"

#include "Foundation/Value.h"

#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace yrk {

class YRKMarketTimes {
 public:
  // The file name inside Library/Caches.
  static constexpr const char* kFileName = "tradetime.dat";
  // The minute points assumed for a code without sessions.
  static constexpr int32_t kDefaultMinCount = 241;
  // At most this many sessions are taken from a packed session record.
  static constexpr size_t kMaxPackedSessions = 8;

  // A fresh, empty instance saving to `filePath` (default: Library/Caches/tradetime.dat of the
  // sandbox, resolved when first used). Call start() to fill it the way the shared one is.
  explicit YRKMarketTimes(std::string filePath = {});

  // The shared instance, started (file, else built-in table) on first use.
  static YRKMarketTimes& Instance();

  // Reads the file; when that fails, loads the built-in table.
  void start();

  // The first item whose code is the leading part of `code`; null for an empty code or list.
  std::shared_ptr<const YRKMarketTimeItem> getItem(std::string_view code) const;
  // minCount of getItem(code), or kDefaultMinCount.
  int32_t getMinCount(std::string_view code) const;
  static std::string fmtCode(std::string_view code);

  // Appends an item for fmtCode(code) with the first `num` sessions (nothing for an empty code).
  void addItemTimesNum(std::string_view code, const std::vector<YRKTradeTimeItem>& times, int32_t num);
  // Removes every item stored under fmtCode(code).
  void delItems(std::string_view code);
  // Packed record: uint16 (unused), uint16 session count, per session uint16 open and close.
  // Takes at most kMaxPackedSessions sessions; nothing for no record or a count of 0.
  void addItemCode(const std::optional<fnd::Bytes>& record, std::string_view code);
  // Replaces the market's sessions when they differ from the stored ones, and saves.
  void addItemWithCheck(std::string_view code, const std::vector<YRKTradeTimeItem>& times, int32_t num);

  // Writes the whole list (fails without writing when it is empty).
  bool saveToFile();
  // Appends the items of the file; fails for a missing, empty or malformed file (list unchanged).
  bool readFromFile();
  // Appends the built-in table.
  void loadTradeTimes();

  std::vector<std::shared_ptr<const YRKMarketTimeItem>> list() const;
  std::string filePath() const;

 private:
  bool saveLocked();
  void removeLocked(const std::string& key);
  static std::vector<YRKTradeTimeItem> firstSessions(const std::vector<YRKTradeTimeItem>& times, int32_t num);

  mutable std::mutex mutex_;
  std::string filePath_;
  std::vector<std::shared_ptr<const YRKMarketTimeItem>> list_;
};

}  // namespace yrk
