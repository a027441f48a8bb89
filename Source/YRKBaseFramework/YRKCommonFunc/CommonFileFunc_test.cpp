/*
 * Runs the file helpers against the real file system inside the sandbox and checks results both
 * through their answers and by reading the disk again. Each test works in a folder with a fresh
 * unique name, so leftovers of one test cannot influence another. Failed writes are provoked
 * through the file layer's fault switch, which the fixture resets after each test.
 */
#include "CommonFileFunc.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>

#include "Foundation/FileSystem.h"
#include "Foundation/PropertyList.h"
#include "Foundation/Sandbox.h"
#include "Foundation/Uuid.h"

namespace yrk {
namespace CommonFileFunc_test {

class CommonFileFuncTest : public ::testing::Test {
 protected:
  // The folder is only named here, not created, so the save tests also prove that a missing folder
  // is made on the way.
  void SetUp() override { dir_ = fnd::Sandbox::root() + "/files-" + fnd::uuidString(); }
  // A fault that a test armed but did not use up would otherwise hit a write of the next test.
  void TearDown() override { fnd::fs::testing::clearFaults(); }
  std::string dir_;
};

TEST_F(CommonFileFuncTest, PathsLieInTheSandbox) {
  EXPECT_EQ(CommonFileFunc::getDocumentFolderPath(), fnd::Sandbox::root() + "/Documents");
  EXPECT_EQ(CommonFileFunc::getDocumentFilePath("a.plist"), fnd::Sandbox::root() + "/Documents/a.plist");
  EXPECT_EQ(CommonFileFunc::getFilePath("a.plist"), CommonFileFunc::getDocumentFilePath("a.plist"));
  EXPECT_EQ(CommonFileFunc::getLibraryCachesFolderPath(), fnd::Sandbox::root() + "/Library/Caches");
  EXPECT_EQ(CommonFileFunc::getLibraryCachesFilePath("Log"), fnd::Sandbox::root() + "/Library/Caches/Log");
}

TEST_F(CommonFileFuncTest, CheckDirCreatesMissingFoldersAndAcceptsAnythingPresent) {
  const std::string nested = dir_ + "/a/b/c";
  EXPECT_TRUE(CommonFileFunc::checkDir(nested));
  EXPECT_TRUE(fnd::fs::isDirectory(nested));
  // A second call on an existing folder must succeed too, since every save goes through this
  // check.
  EXPECT_TRUE(CommonFileFunc::createDirector(nested));

  const std::string file = dir_ + "/a/plain";
  ASSERT_TRUE(fnd::fs::writeAtomically(file, std::string("x")));
  EXPECT_TRUE(CommonFileFunc::checkDir(file)) << "something exists there";
  EXPECT_TRUE(fnd::fs::isFile(file)) << "and nothing was created";
  EXPECT_FALSE(CommonFileFunc::checkDir(file + "/below")) << "a file is in the way";
}

TEST_F(CommonFileFuncTest, RemovingAndMeasuring) {
  ASSERT_TRUE(fnd::fs::createDirectories(dir_ + "/sub"));
  ASSERT_TRUE(fnd::fs::writeAtomically(dir_ + "/one", std::string(5, 'x')));
  ASSERT_TRUE(fnd::fs::writeAtomically(dir_ + "/sub/two", std::string(7, 'y')));
  EXPECT_EQ(CommonFileFunc::fileSizeForPath(dir_ + "/one"), 5u);
  EXPECT_EQ(CommonFileFunc::fileSizeForPath(dir_ + "/missing"), 0u);
  // 5 bytes at the top and 7 in the sub-folder: the sum of 12 shows that the walk goes below the
  // first level.
  EXPECT_EQ(CommonFileFunc::fileSizeForDir(dir_), 12u);
  EXPECT_EQ(CommonFileFunc::fileSizeForDir(dir_ + "/missing"), 0u);

  EXPECT_FALSE(CommonFileFunc::removeDirectory(dir_ + "/missing"));
  EXPECT_FALSE(CommonFileFunc::removeFilePath(dir_ + "/missing"));
  EXPECT_TRUE(CommonFileFunc::removeFilePath(dir_ + "/one"));
  // The folder still holds sub/two at this point, so this covers the removal of a folder that is
  // not empty.
  EXPECT_TRUE(CommonFileFunc::removeDirectory(dir_));
  EXPECT_FALSE(fnd::fs::exists(dir_));
}

TEST_F(CommonFileFuncTest, SavingDataListsAndDictionaries) {
  EXPECT_TRUE(CommonFileFunc::saveDataToDirector(dir_, "d.bin", fnd::Value::data({1, 2, 3})));
  EXPECT_EQ(fnd::fs::readFile(dir_ + "/d.bin"), (fnd::Bytes{1, 2, 3}));
  // The optional is spelled out to pick the overload that takes bytes rather than a Value.
  EXPECT_TRUE(CommonFileFunc::saveDataToDirector(dir_, "e.bin", std::optional<fnd::Bytes>(fnd::Bytes{9})));
  EXPECT_EQ(fnd::fs::readFile(dir_ + "/e.bin"), (fnd::Bytes{9}));

  const fnd::Value list = fnd::Value::array({"600000", 12, true});
  EXPECT_TRUE(CommonFileFunc::saveArrayToDirector(dir_, "l.plist", list));
  // Comparing the value read back with the original checks the element types as well as the text:
  // a string of digits, an integer and a boolean.
  EXPECT_EQ(fnd::plist::readFile(dir_ + "/l.plist"), list);

  const fnd::Value dict = fnd::Value::dictionary({{"code", "SH600000"}, {"price", 10.5}});
  EXPECT_TRUE(CommonFileFunc::saveDictionaryToDirector(dir_, "d.plist", dict));
  EXPECT_EQ(fnd::plist::readFile(dir_ + "/d.plist"), dict);
}

TEST_F(CommonFileFuncTest, MissingOrUnwritableContentFailsButTheFolderIsMade) {
  struct Case {
    const char* name;
    std::function<bool(const std::string&)> save;
  };
  // An empty {} stands for a null Value here. Each case is refused by the kind check of its save
  // function, except the list with a null inside.
  const Case cases[] = {
      {"null dictionary", [](const std::string& d) { return CommonFileFunc::saveDictionaryToDirector(d, "f", {}); }},
      {"list as dictionary",
       [](const std::string& d) { return CommonFileFunc::saveDictionaryToDirector(d, "f", fnd::Value::array()); }},
      {"null list", [](const std::string& d) { return CommonFileFunc::saveArrayToDirector(d, "f", {}); }},
      {"list with a null",
       [](const std::string& d) {
         // This value is an array and passes the kind check, so the failure has to come from the
         // property list writer.
         return CommonFileFunc::saveArrayToDirector(d, "f", fnd::Value::array({fnd::Value::null()}));
       }},
      {"null data", [](const std::string& d) { return CommonFileFunc::saveDataToDirector(d, "f", fnd::Value()); }},
      {"no bytes", [](const std::string& d) { return CommonFileFunc::saveDataToDirector(d, "f", std::nullopt); }},
  };
  for (const Case& c : cases) {
    // A folder of its own for each case, so that the folder check below cannot be met by an
    // earlier case.
    const std::string dir = dir_ + "/" + c.name;
    EXPECT_FALSE(c.save(dir)) << c.name;
    EXPECT_TRUE(fnd::fs::isDirectory(dir)) << c.name;
    EXPECT_FALSE(fnd::fs::exists(dir + "/f")) << c.name;
  }
}

TEST_F(CommonFileFuncTest, AFailedSaveKeepsTheOldFile) {
  const fnd::Value old = fnd::Value::dictionary({{"v", 1}});
  ASSERT_TRUE(CommonFileFunc::saveDictionaryToDirector(dir_, "d.plist", old));
  // Armed after the first save, so that the old file is already in place and only the second write
  // is hit.
  fnd::fs::testing::failNextWriteAfter(10);
  EXPECT_FALSE(CommonFileFunc::saveDictionaryToDirector(dir_, "d.plist", fnd::Value::dictionary({{"v", 2}})));
  EXPECT_EQ(fnd::plist::readFile(dir_ + "/d.plist"), old);
  // Listing the whole folder, rather than looking for one name, also catches a leftover under a
  // name the test does not know.
  EXPECT_EQ(fnd::fs::list(dir_), std::vector<std::string>{"d.plist"}) << "no temporary file left";
}

// A cache folder keeps to its budget: old files go first, the file just written stays.
TEST_F(CommonFileFuncTest, CacheFoldersDropExpiredFilesThenTheOldestUntilTheyFit) {
  ASSERT_TRUE(CommonFileFunc::checkDir(dir_ + "/sub"));
  // Whole seconds are precise enough here, as the ages below differ by hours.
  const double now = CommonFileFunc::fileSystemNow();
  // name -> (bytes, age in hours)
  const std::pair<const char*, std::pair<size_t, int>> files[] = {
      {"a", {100, 1}}, {"b", {100, 2}}, {"c", {100, 3}}, {"stale", {10, 24 * 8}}, {"big", {500, 5}}};
  // A lambda because the files are needed twice: the first trim removes some of them. An ASSERT
  // that fails inside it leaves only the lambda, not the test.
  auto write = [&] {
    for (const auto& [name, spec] : files) {
      const std::string path = dir_ + "/" + name;
      ASSERT_TRUE(fnd::fs::writeAtomically(path, fnd::Bytes(spec.first, 'x')));
      // The date is set after the write, since writing the file gives it the current time.
      std::filesystem::last_write_time(path, std::filesystem::file_time_type::clock::now() - std::chrono::hours(spec.second));
    }
  };
  write();
  // A week at most, 250 bytes: "stale" expires, then the oldest ("big", "c") go; "sub" stays.
  EXPECT_EQ(CommonFileFunc::trimCacheFolder(dir_, 250, 7 * 24 * 3600, now), 200u);
  EXPECT_EQ(fnd::fs::list(dir_), (std::vector<std::string>{"a", "b", "sub"}));
  // The file just written stays even alone over the budget; no age limit with 0.
  write();
  // With no age limit "stale" goes first as the oldest file, "big" is skipped by name, then "c",
  // "b" and "a" go. The total falls from 810 to 500 and stays above the budget of 50.
  EXPECT_EQ(CommonFileFunc::trimCacheFolder(dir_, 50, 0, now, "big"), 500u);
  EXPECT_EQ(fnd::fs::list(dir_), (std::vector<std::string>{"big", "sub"}));
  // A missing folder holds nothing.
  EXPECT_EQ(CommonFileFunc::trimCacheFolder(dir_ + "/none", 0, 1, now), 0u);
}

}  // namespace CommonFileFunc_test
}  // namespace yrk
