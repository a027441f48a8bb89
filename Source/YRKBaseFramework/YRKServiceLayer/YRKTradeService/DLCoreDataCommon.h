#pragma once
// DLCoreDataCommon: the local store of the trade lists' column layouts ("table headers"), kept
// by the login reply and read by the trade list pages.
//
// Store: SQLite database "DLCoreData.sqlite" in the Documents folder, one table of the entity
// "TradeTableHeader": "requestType" (text: the function whose list is described) and
// "headerData" (the keyed archive of an array of TableHeaderInfo), kept in insertion order.
// Every successful login replaces the whole content: the deletion and the inserts are one
// transaction, so a reader sees the old layouts or the new ones, never a half.
//
// Entity names are matched against the one entity of the store (no outside text reaches SQL);
// values are bound as parameters. A store that cannot be opened makes queries answer nothing and
// writes do nothing (logged). Thread-safe: one connection behind a lock.

#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "Foundation/Value.h"
#include "TradeAccountModels.h"

struct sqlite3;

namespace yrk {

inline constexpr char kTradeTableHeaderEntity[] = "TradeTableHeader";

class DLCoreDataCommon {
 public:
  // The shared store in Documents/"DLCoreData.sqlite".
  static DLCoreDataCommon& sharedDLCoreDataCommon();
  static DLCoreDataCommon& sharedInstance() { return sharedDLCoreDataCommon(); }

  // A store over the given file (opened on first use).
  explicit DLCoreDataCommon(std::string path);
  ~DLCoreDataCommon();
  DLCoreDataCommon(const DLCoreDataCommon&) = delete;
  DLCoreDataCommon& operator=(const DLCoreDataCommon&) = delete;

  const std::string& path() const { return path_; }
  // Every object of the entity ({"requestType", "headerData"} dictionaries, in insertion order),
  // only those whose `key` equals `value` when a predicate is given; empty for an empty or
  // unknown entity name.
  fnd::Value queryEntityData(const std::string& entity,
                             const std::optional<std::pair<std::string, std::string>>& predicate = std::nullopt);
  // Deletes every object of the entity.
  void deleteEntityAllData(const std::string& entity);
  // Replaces the stored layouts by `headers` ({"requestType": text, "headerData": data} each).
  void insertTradeTableHeader(const fnd::Value& headers);

  // The columns of one list: the first layout stored for the key, unarchived; empty when the key
  // is empty or nothing is stored.
  std::vector<std::shared_ptr<TableHeaderInfo>> tradeTableHeader(const std::string& requestType);

 private:
  bool open();  // with mutex_ held

  std::string path_;
  std::mutex mutex_;
  sqlite3* db_ = nullptr;
  bool failed_ = false;
};

}  // namespace yrk
