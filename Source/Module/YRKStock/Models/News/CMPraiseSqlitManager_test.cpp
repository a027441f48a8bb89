// The liked-news store on a database of the test's own folder: one row per URL, quotes kept as
// data, a failed statement closing the connection until the next open, and a clear starting
// over.

#include <gtest/gtest.h>

#include <sqlite3.h>

#include <filesystem>
#include <string>

#include "CMPraiseSqlitManager.h"
#include "Foundation/Sandbox.h"

namespace yrk {
namespace CMPraiseSqlitManager_test {

namespace fs = std::filesystem;

// Gives each test its own folder, named from the process id and the test name, so that parallel
// runs do not share a database file.
class CMPraiseSqlitManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder = fs::temp_directory_path() / ("praise-" + std::to_string(::getpid()) + "-" +
                                          ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Leftovers of an earlier run with the same process id would make a fresh database look used.
    fs::remove_all(folder);
    fs::create_directories(folder);
  }
  void TearDown() override { fs::remove_all(folder); }
  std::string file() const { return (folder / CMPraiseSqlitManager::kFileName).string(); }
  // Counts through a second connection, so the answer comes from the file and not from the store
  // under test. The result stays -1 when the query gives no row, which tells a failed query from a
  // count of 0.
  int rows(const std::string& url) {
    sqlite3* db = nullptr;
    sqlite3_open(file().c_str(), &db);
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db, "SELECT COUNT(*) FROM NEWSINFO WHERE url = ?", -1, &st, nullptr);
    sqlite3_bind_text(st, 1, url.c_str(), -1, SQLITE_TRANSIENT);
    int n = -1;
    if (sqlite3_step(st) == SQLITE_ROW) n = sqlite3_column_int(st, 0);
    sqlite3_finalize(st);
    sqlite3_close(db);
    return n;
  }
  fs::path folder;
};

TEST_F(CMPraiseSqlitManagerTest, RecordsEachUrlOnceAndFindsItAgain) {
  CMPraiseSqlitManager store(file());
  ASSERT_TRUE(store.createSqlDataBaseOpenIfNeeded());
  EXPECT_TRUE(fs::exists(file()));
  const std::string plain = "http://127.0.0.1/wap/data/news/article/1.json";
  // Quotes, a statement's end and a comment marker are only data.
  const std::string quoted = "http://x/a?b='1');DROP TABLE NEWSINFO;--\"";
  // The second URL holds a quote, a closing bracket and a DROP statement. If it were pasted into
  // the SQL text, the later find and the row count would fail.
  for (const std::string& url : {plain, quoted}) {
    SCOPED_TRACE(url);
    EXPECT_FALSE(store.find(url)) << "a fresh database likes nothing";
    EXPECT_TRUE(store.insert(url));
    EXPECT_FALSE(store.insert(url)) << "a second like of the same item is refused";
    EXPECT_TRUE(store.find(url));
    EXPECT_EQ(rows(url), 1);
  }
  // A second store on the same file (the next run) finds them.
  CMPraiseSqlitManager again(file());
  // The first store is still open here, so this also shows two connections reading the same file.
  ASSERT_TRUE(again.createSqlDataBaseOpenIfNeeded());
  EXPECT_TRUE(again.find(plain));
  EXPECT_TRUE(again.find(quoted));
  EXPECT_FALSE(again.find("http://x/other"));
}

TEST_F(CMPraiseSqlitManagerTest, AFailedStatementClosesTheConnectionUntilTheNextOpen) {
  CMPraiseSqlitManager store(file());
  EXPECT_FALSE(store.find("http://x/1")) << "not opened yet";
  EXPECT_FALSE(store.insert("http://x/1"));
  ASSERT_TRUE(store.createSqlDataBaseOpenIfNeeded());
  EXPECT_TRUE(store.insert("http://x/1"));
  // The table does not exist, so sqlite3_exec fails and execLocked drops the connection. The row
  // inserted before is already in the file, which is why it is found after reopening.
  EXPECT_FALSE(store.execSql("SELECT nothing FROM nowhere"));
  EXPECT_EQ(store.db(), nullptr);
  EXPECT_FALSE(store.find("http://x/1")) << "closed: every answer is no";
  ASSERT_TRUE(store.createSqlDataBaseOpenIfNeeded());
  EXPECT_TRUE(store.find("http://x/1"));
}

TEST_F(CMPraiseSqlitManagerTest, AFileThatCannotBeOpenedGivesNo) {
  // SQLite creates a missing file but not missing folders, so the open fails and db_ stays null
  // for the insert.
  CMPraiseSqlitManager store((folder / "missing" / "deeper" / "db.sqlite").string());
  EXPECT_FALSE(store.createSqlDataBaseOpenIfNeeded());
  EXPECT_FALSE(store.insert("http://x/1"));
}

TEST_F(CMPraiseSqlitManagerTest, ClearingStartsANewEmptyDatabase) {
  CMPraiseSqlitManager store(file());
  ASSERT_TRUE(store.createSqlDataBaseOpenIfNeeded());
  ASSERT_TRUE(store.insert("http://x/1"));
  ASSERT_TRUE(store.insert("http://x/2"));
  store.clearSqlDataBase();
  EXPECT_EQ(store.db(), nullptr);
  EXPECT_FALSE(fs::exists(file()));
  ASSERT_TRUE(store.createSqlDataBaseOpenIfNeeded());
  EXPECT_FALSE(store.find("http://x/1"));
  EXPECT_FALSE(store.find("http://x/2"));
  // Inserting succeeds again, so nothing of the deleted rows is remembered outside the file.
  EXPECT_TRUE(store.insert("http://x/1"));
}

TEST(CMPraiseSqlitManagerShared, LivesInTheDocumentsFolder) {
  // Only the path is read. The shared store is not opened, so the test leaves no database in
  // Documents.
  auto& shared = CMPraiseSqlitManager::sharedInstance();
  EXPECT_EQ(&shared, &CMPraiseSqlitManager::sharedCMPraiseSqlitManager());
  EXPECT_EQ(shared.path(), fnd::Sandbox::documents() + "/dataBase_Praise.sqlite");
}

}  // namespace CMPraiseSqlitManager_test
}  // namespace yrk
