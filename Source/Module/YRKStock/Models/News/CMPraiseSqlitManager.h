#pragma once
// CMPraiseSqlitManager: the URLs of the news items the user liked, in a small SQLite database
// ("dataBase_Praise.sqlite" in Documents), so that a page can ask whether an item was liked and
// record a like at most once.
//
// Table: "CREATE TABLE IF NOT EXISTS NEWSINFO (ID INTEGER PRIMARY KEY AUTOINCREMENT, url TEXT)".
// URLs always travel as bound parameters, never inside the statement text.
//
//   createSqlDataBaseOpenIfNeeded  opens (creating) the file unless open, then the table; true
//                                  when both succeed
//   execSql                        runs a statement; a failure closes the connection (false)
//   find                           true when a row of that URL with an ID above 0 exists; false
//                                  otherwise and on any error (the connection is then closed)
//   insert                         false when find() already finds the URL; else one row
//   clearSqlDataBase               closes the connection and deletes the file
// Every failure is only a false answer; the next createSqlDataBaseOpenIfNeeded opens again.
//
// Threads: the shared instance is made once, safely; the connection is guarded by a lock, so
// calls from several threads take turns.

#include <memory>
#include <mutex>
#include <string>

struct sqlite3;

namespace yrk {

class CMPraiseSqlitManager {
 public:
  static constexpr const char* kFileName = "dataBase_Praise.sqlite";

  static CMPraiseSqlitManager& sharedCMPraiseSqlitManager();
  static CMPraiseSqlitManager& sharedInstance() { return sharedCMPraiseSqlitManager(); }

  // The database at `path` (default: Documents/dataBase_Praise.sqlite, read when first opened).
  explicit CMPraiseSqlitManager(std::string path = {});
  ~CMPraiseSqlitManager();
  CMPraiseSqlitManager(const CMPraiseSqlitManager&) = delete;
  CMPraiseSqlitManager& operator=(const CMPraiseSqlitManager&) = delete;

  bool createSqlDataBaseOpenIfNeeded();
  bool execSql(const std::string& statement);
  bool find(const std::string& url);
  bool insert(const std::string& url);
  void clearSqlDataBase();

  sqlite3* db() const { return db_; }
  void setDb(sqlite3* db);
  std::string path() const;

 private:
  bool openLocked();
  bool execLocked(const std::string& statement);
  bool findLocked(const std::string& url);
  void closeLocked();

  mutable std::recursive_mutex mutex_;
  std::string path_;
  sqlite3* db_ = nullptr;
};

}  // namespace yrk
