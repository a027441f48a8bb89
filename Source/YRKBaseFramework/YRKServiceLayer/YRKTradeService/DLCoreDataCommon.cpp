/*
 * Stores trade table headers in a single SQLite table, each row pairing a request type with an
 * archived blob. The methods that touch the database take mutex_ and then call open, which
 * connects on first use. insertTradeTableHeader replaces all rows in one transaction, and
 * tradeTableHeader reads through queryEntityData and unarchives the blob into columns. Storage
 * errors are not reported to callers: reads come back empty and writes return nothing.
 */
#include "DLCoreDataCommon.h"

#include <sqlite3.h>

#include "CMLogMessage.h"
#include "Foundation/FileSystem.h"
#include "Foundation/KeyedArchiver.h"
#include "Foundation/Sandbox.h"

namespace yrk {

namespace dl_core_data_common {

constexpr char kStoreName[] = "DLCoreData.sqlite";

// A prepared statement that finalises itself.
class Statement {
 public:
  Statement(sqlite3* db, const char* sql) { ok_ = sqlite3_prepare_v2(db, sql, -1, &stmt_, nullptr) == SQLITE_OK; }
  // sqlite3_finalize accepts null, so a statement that failed to prepare needs no special case.
  ~Statement() { sqlite3_finalize(stmt_); }
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;
  bool ok() const { return ok_; }
  sqlite3_stmt* get() const { return stmt_; }
  void bindText(int index, const std::string& text) {
    // SQLITE_TRANSIENT makes SQLite take its own copy, so a temporary string may be gone before
    // the statement is stepped.
    sqlite3_bind_text(stmt_, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
  }
  void bindBlob(int index, const fnd::Bytes& bytes) {
    sqlite3_bind_blob(stmt_, index, bytes.data(), static_cast<int>(bytes.size()), SQLITE_TRANSIENT);
  }

 private:
  sqlite3_stmt* stmt_ = nullptr;
  bool ok_ = false;
};

bool exec(sqlite3* db, const char* sql) {
  char* error = nullptr;
  const bool ok = sqlite3_exec(db, sql, nullptr, nullptr, &error) == SQLITE_OK;
  if (!ok) CMLOG(CMLogLevelError, "表头存储出错: %@", error ? error : "?");
  // SQLite allocates the message, so it must be released here; a null one is ignored.
  sqlite3_free(error);
  return ok;
}

}  // namespace dl_core_data_common

using namespace dl_core_data_common;

DLCoreDataCommon& DLCoreDataCommon::sharedDLCoreDataCommon() {
  static auto* shared = new DLCoreDataCommon(fnd::fs::joinPath(fnd::Sandbox::documents(), kStoreName));
  return *shared;
}

DLCoreDataCommon::DLCoreDataCommon(std::string path) : path_(std::move(path)) {}

DLCoreDataCommon::~DLCoreDataCommon() {
  if (db_) sqlite3_close(db_);
}

// Call with mutex_ held, since db_ and failed_ have no other guard.
bool DLCoreDataCommon::open() {
  if (db_) return true;
  // A failure is remembered, so later calls give up at once instead of retrying and logging again.
  if (failed_) return false;
  fnd::fs::createDirectories(fnd::fs::parentPath(path_));
  if (sqlite3_open(path_.c_str(), &db_) != SQLITE_OK ||
      !exec(db_, "CREATE TABLE IF NOT EXISTS TradeTableHeader (requestType TEXT, headerData BLOB)")) {
    CMLOG(CMLogLevelError, "表头存储无法打开: %@", path_);
    // sqlite3_open usually yields a handle even when it fails, so it is closed here; clearing db_
    // then keeps the destructor from closing it twice.
    sqlite3_close(db_);
    db_ = nullptr;
    failed_ = true;
    return false;
  }
  return true;
}

fnd::Value DLCoreDataCommon::queryEntityData(const std::string& entity,
                                             const std::optional<std::pair<std::string, std::string>>& predicate) {
  fnd::Value out = fnd::Value::array();
  if (entity != kTradeTableHeaderEntity) return out;
  std::lock_guard<std::mutex> lock(mutex_);
  if (!open()) return out;
  // Ordering by rowid returns rows in the order insertTradeTableHeader wrote them.
  const char* sql = "SELECT requestType, headerData FROM TradeTableHeader ORDER BY rowid";
  if (predicate) {
    if (predicate->first == "requestType")
      sql = "SELECT requestType, headerData FROM TradeTableHeader WHERE requestType = ?1 ORDER BY rowid";
    else
      return out;  // the entity has no other attribute worth a predicate
  }
  Statement stmt(db_, sql);
  if (!stmt.ok()) return out;
  if (predicate) stmt.bindText(1, predicate->second);
  while (sqlite3_step(stmt.get()) == SQLITE_ROW) {
    // These pointers last only until the next step, so text and blob are copied into the result
    // here. An empty blob comes back as null, and the size check turns it into empty bytes.
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt.get(), 0));
    const auto* blob = static_cast<const uint8_t*>(sqlite3_column_blob(stmt.get(), 1));
    const int size = sqlite3_column_bytes(stmt.get(), 1);
    out.append(fnd::Value::dictionary({{"requestType", text ? std::string(text) : std::string()},
                                       {"headerData", fnd::Value::data(fnd::Bytes(blob, blob + (blob ? size : 0)))}}));
  }
  return out;
}

void DLCoreDataCommon::deleteEntityAllData(const std::string& entity) {
  if (entity != kTradeTableHeaderEntity) return;
  std::lock_guard<std::mutex> lock(mutex_);
  if (open()) exec(db_, "DELETE FROM TradeTableHeader");
}

void DLCoreDataCommon::insertTradeTableHeader(const fnd::Value& headers) {
  std::lock_guard<std::mutex> lock(mutex_);
  // IMMEDIATE takes the write lock up front, so a busy database fails here, before any row is
  // deleted.
  if (!open() || !exec(db_, "BEGIN IMMEDIATE")) return;
  bool ok = exec(db_, "DELETE FROM TradeTableHeader");
  {
    // The inner scope finalises the insert statement before the transaction is ended.
    Statement insert(db_, "INSERT INTO TradeTableHeader (requestType, headerData) VALUES (?1, ?2)");
    ok = ok && insert.ok();
    for (const fnd::Value& header : headers.items()) {
      // One failed row stops the loop and leads to ROLLBACK, which restores the previous rows. An
      // empty list commits only the delete and leaves the table empty.
      if (!ok) break;
      // A stepped statement must be reset before new values can be bound; on the first pass this
      // does nothing.
      sqlite3_reset(insert.get());
      insert.bindText(1, header.stringFor("requestType"));
      insert.bindBlob(2, header["headerData"].bytes());
      ok = sqlite3_step(insert.get()) == SQLITE_DONE;
    }
  }
  exec(db_, ok ? "COMMIT" : "ROLLBACK");
}

// Takes no lock itself, because queryEntityData locks the same non-recursive mutex.
std::vector<std::shared_ptr<TableHeaderInfo>> DLCoreDataCommon::tradeTableHeader(const std::string& requestType) {
  std::vector<std::shared_ptr<TableHeaderInfo>> columns;
  if (requestType.empty()) return columns;
  const fnd::Value found = queryEntityData(kTradeTableHeaderEntity, std::make_pair(std::string("requestType"), requestType));
  if (found.count() == 0) return columns;
  // Only the first matching row is used, and items that are not TableHeaderInfo are dropped, so
  // the result can be shorter than the archived list.
  for (const fnd::Value& v : fnd::unarchiveValue(found[0]["headerData"].bytes()).items())
    if (auto column = v.objectAs<TableHeaderInfo>()) columns.push_back(std::move(column));
  return columns;
}

}  // namespace yrk
