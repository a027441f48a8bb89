/*
 * Keeps liked URLs in one SQLite connection that is opened on request and closed after a failed
 * statement. The public methods take mutex_ and pass the work to the Locked helpers, which expect
 * it to be held. A null db_ means closed: lookups and inserts then answer false until
 * createSqlDataBaseOpenIfNeeded opens the file again and makes sure the table exists.
 */
#include "CMPraiseSqlitManager.h"

#include <sqlite3.h>

#include <cstdio>

#include "Foundation/Sandbox.h"

namespace yrk {

namespace CMPraiseSqlitManager_detail {

constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS NEWSINFO (ID INTEGER PRIMARY KEY AUTOINCREMENT, url TEXT)";
constexpr const char* kFindUrl = "SELECT ID FROM NEWSINFO WHERE url = ?";
constexpr const char* kInsertUrl = "INSERT INTO NEWSINFO (url) VALUES (?)";

// A prepared statement that is always finalized.
struct Statement {
  sqlite3_stmt* stmt = nullptr;
  Statement(sqlite3* db, const char* sql) {
    // A failed prepare leaves stmt null. Callers must test it before bindText or a step.
    if (sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr) != SQLITE_OK) stmt = nullptr;
  }
  ~Statement() {
    if (stmt) sqlite3_finalize(stmt);
  }
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;
  bool bindText(const std::string& text) {
    // SQLITE_TRANSIENT makes SQLite take its own copy, so the text need not outlive the call. The
    // explicit byte length means no terminating zero is needed.
    return sqlite3_bind_text(stmt, 1, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT) == SQLITE_OK;
  }
};

}  // namespace CMPraiseSqlitManager_detail

namespace CPSD = CMPraiseSqlitManager_detail;

CMPraiseSqlitManager& CMPraiseSqlitManager::sharedCMPraiseSqlitManager() {
  static CMPraiseSqlitManager shared;
  return shared;
}

CMPraiseSqlitManager::CMPraiseSqlitManager(std::string path) : path_(std::move(path)) {}

CMPraiseSqlitManager::~CMPraiseSqlitManager() {
  std::lock_guard lock(mutex_);
  closeLocked();
}

std::string CMPraiseSqlitManager::path() const {
  std::lock_guard lock(mutex_);
  return path_.empty() ? fnd::Sandbox::documents() + "/" + kFileName : path_;
}

void CMPraiseSqlitManager::setDb(sqlite3* db) {
  std::lock_guard lock(mutex_);
  // The store owns the handle it is given and closes the former one. Passing the current handle
  // again must not close it, hence the comparison.
  if (db_ && db_ != db) sqlite3_close(db_);
  db_ = db;
}

void CMPraiseSqlitManager::closeLocked() {
  if (db_) sqlite3_close(db_);
  db_ = nullptr;
}

bool CMPraiseSqlitManager::openLocked() {
  if (db_) return true;
  const std::string file = path_.empty() ? fnd::Sandbox::documents() + "/" + kFileName : path_;
  sqlite3* db = nullptr;
  if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK) {
    // SQLite can hand back a handle even when opening fails, and that handle still has to be
    // closed.
    if (db) sqlite3_close(db);
    return false;
  }
  db_ = db;
  return true;
}

bool CMPraiseSqlitManager::createSqlDataBaseOpenIfNeeded() {
  std::lock_guard lock(mutex_);
  return openLocked() && execLocked(CPSD::kCreateTable);
}

bool CMPraiseSqlitManager::execLocked(const std::string& statement) {
  if (!db_) return false;
  char* error = nullptr;
  const int rc = sqlite3_exec(db_, statement.c_str(), nullptr, nullptr, &error);
  if (error) sqlite3_free(error);
  if (rc == SQLITE_OK) return true;
  closeLocked();
  return false;
}

bool CMPraiseSqlitManager::execSql(const std::string& statement) {
  std::lock_guard lock(mutex_);
  return execLocked(statement);
}

bool CMPraiseSqlitManager::findLocked(const std::string& url) {
  if (!db_) return false;
  bool failed = false;
  bool found = false;
  {
    // The inner block finalizes the statement before closeLocked runs, because sqlite3_close
    // refuses to close a connection that still has an unfinalized statement.
    CPSD::Statement query(db_, CPSD::kFindUrl);
    if (!query.stmt || !query.bindText(url)) {
      failed = true;
    } else {
      const int rc = sqlite3_step(query.stmt);
      if (rc == SQLITE_ROW)
        found = sqlite3_column_int64(query.stmt, 0) > 0;
      else if (rc != SQLITE_DONE)
        failed = true;
    }
  }
  if (failed) closeLocked();
  return found;
}

bool CMPraiseSqlitManager::find(const std::string& url) {
  std::lock_guard lock(mutex_);
  return findLocked(url);
}

bool CMPraiseSqlitManager::insert(const std::string& url) {
  std::lock_guard lock(mutex_);
  // db_ is tested a second time because findLocked closes the connection on an error and then also
  // answers false, which would otherwise read as "not yet stored".
  if (!db_ || findLocked(url) || !db_) return false;
  bool done = false;
  {
    CPSD::Statement statement(db_, CPSD::kInsertUrl);
    done = statement.stmt && statement.bindText(url) && sqlite3_step(statement.stmt) == SQLITE_DONE;
  }
  if (!done) closeLocked();
  return done;
}

void CMPraiseSqlitManager::clearSqlDataBase() {
  std::lock_guard lock(mutex_);
  // The connection is closed before its file is removed, so the next open creates an empty
  // database.
  closeLocked();
  const std::string file = path_.empty() ? fnd::Sandbox::documents() + "/" + kFileName : path_;
  std::remove(file.c_str());
}

}  // namespace yrk
