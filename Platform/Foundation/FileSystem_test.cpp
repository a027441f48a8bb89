/*
 * Exercises the file functions of fnd::fs against a real folder on disk: atomic writes, listing,
 * removal, sizes, attributes and folder creation, plus path joining and splitting, which touch no
 * disk. The fixture makes a uniquely named folder before a test and removes it afterwards, so
 * tests do not see each other's files. Write failures are provoked through a fault switch in
 * fs::testing, which is state outside the fixture and therefore has to be cleared when a test
 * ends.
 */
#include "Foundation/FileSystem.h"

#include <gtest/gtest.h>
#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <ctime>
#include <string>

namespace FileSystem_test {

namespace fs = fnd::fs;

// A fresh folder under the test program's sandbox home for each test.
class FileSystemTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = fs::joinPath(std::getenv("QUILLON_HOME"), "fs-XXXXXX");
    // mkdtemp overwrites the six X characters in place, so the string has to be writable and holds
    // the real folder name once this call has succeeded.
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    dir_ = pattern;
  }
  void TearDown() override {
    // A test that stops early on a failed ASSERT may leave a fault armed; clearing it keeps it
    // from hitting a later test's writes.
    fs::testing::clearFaults();
    fs::remove(dir_);
  }
  std::string path(const std::string& name) const { return fs::joinPath(dir_, name); }
  // A missing file reads as the text "<missing>", so a comparison can tell it from an empty file.
  std::string read(const std::string& name) const { return fs::readText(path(name)).value_or("<missing>"); }

  std::string dir_;
};

TEST_F(FileSystemTest, AtomicWriteReplacesContentAndLeavesOnlyTheTarget) {
  ASSERT_TRUE(fs::writeAtomically(path("f"), std::string_view("first version")));
  // The zero byte in the middle would cut the content short if it were handled as a C string.
  ASSERT_TRUE(fs::writeAtomically(path("f"), fnd::Bytes{'b', 0, 'c'}));
  EXPECT_EQ(fs::readFile(path("f")), (fnd::Bytes{'b', 0, 'c'}));
  // A leftover temporary file would show up here as a second entry.
  EXPECT_EQ(fs::list(dir_), std::vector<std::string>{"f"});
  EXPECT_EQ(fs::attributes(path("f"))->mode, fs::kDefaultFileMode);

  ASSERT_TRUE(fs::writeAtomically(path("secret"), "k", 1, 0600));
  EXPECT_EQ(fs::attributes(path("secret"))->mode, 0600u);
}

TEST_F(FileSystemTest, FailedWriteKeepsOldContentAndRemovesTheTemporaryFile) {
  const std::string replacement(100, 'x');
  // The limits lie on both sides of the 100 bytes to be written: before the first byte, after one,
  // one short, exactly at the end and far beyond. The write has to fail each time, even where all
  // the bytes fit.
  for (size_t failAfter : {size_t{0}, size_t{1}, size_t{99}, size_t{100}, size_t{5000}}) {
    SCOPED_TRACE(failAfter);
    // From the second round on, this write also shows that the previous round's fault was spent.
    ASSERT_TRUE(fs::writeAtomically(path("f"), std::string_view("old content")));
    fs::testing::failNextWriteAfter(failAfter);
    std::string error;
    EXPECT_FALSE(fs::writeAtomically(path("f"), std::string_view(replacement), &error));
    EXPECT_NE(error.find(path("f")), std::string::npos) << error;
    EXPECT_EQ(read("f"), "old content");
    EXPECT_EQ(fs::list(dir_), std::vector<std::string>{"f"});
  }
  // The fault is used up: the next write goes through.
  EXPECT_TRUE(fs::writeAtomically(path("f"), std::string_view(replacement)));
  EXPECT_EQ(read("f"), replacement);
}

TEST_F(FileSystemTest, WritesToImpossibleTargetsFailCleanly) {
  ASSERT_TRUE(fs::createDirectories(path("folder")));
  ASSERT_TRUE(fs::writeAtomically(path("folder/inside"), std::string_view("kept")));
  // In turn: a parent folder that does not exist, a target that is itself a folder, an empty path,
  // and the parent of the test folder.
  for (const std::string& target : {path("missing/f"), path("folder"), std::string(), path("..")}) {
    SCOPED_TRACE(target);
    std::string error;
    EXPECT_FALSE(fs::writeAtomically(target, std::string_view("data"), &error));
    EXPECT_FALSE(error.empty());
  }
  EXPECT_EQ(fs::list(dir_), std::vector<std::string>{"folder"});
  EXPECT_EQ(fs::list(path("folder")), std::vector<std::string>{"inside"});
}

TEST_F(FileSystemTest, FoldersAreCreatedWithParentsButNotOverFiles) {
  EXPECT_TRUE(fs::createDirectories(path("a/b/c")));
  EXPECT_TRUE(fs::createDirectories(path("a/b/c")));  // already there
  EXPECT_TRUE(fs::isDirectory(path("a/b")));
  ASSERT_TRUE(fs::writeAtomically(path("a/file"), std::string_view("x")));

  std::string error;
  EXPECT_FALSE(fs::createDirectories(path("a/file"), fs::kDefaultFolderMode, &error));
  // Here the file stands in the middle of the path instead of at its end.
  EXPECT_FALSE(fs::createDirectories(path("a/file/sub"), fs::kDefaultFolderMode, &error));
  EXPECT_FALSE(error.empty());
  EXPECT_TRUE(fs::isFile(path("a/file")));
  EXPECT_TRUE(fs::exists(path("a/file")));
  EXPECT_FALSE(fs::isDirectory(path("a/file")));
  EXPECT_FALSE(fs::exists(path("nothing")));
}

TEST_F(FileSystemTest, RemoveTakesTreesButNotWhatLinksPointAt) {
  ASSERT_TRUE(fs::createDirectories(path("tree/sub")));
  ASSERT_TRUE(fs::writeAtomically(path("tree/sub/f"), std::string_view("x")));
  ASSERT_TRUE(fs::createDirectories(path("outside")));
  ASSERT_TRUE(fs::writeAtomically(path("outside/keep"), std::string_view("x")));
  // The link lies inside the tree but points at a folder outside it, so a removal that followed
  // links would delete outside/keep.
  ASSERT_EQ(symlink(path("outside").c_str(), path("tree/link").c_str()), 0);

  EXPECT_TRUE(fs::remove(path("tree")));
  EXPECT_FALSE(fs::exists(path("tree")));
  EXPECT_TRUE(fs::isFile(path("outside/keep")));
  EXPECT_FALSE(fs::remove(path("tree")));  // nothing there any more
  EXPECT_TRUE(fs::remove(path("outside/keep")));
  EXPECT_TRUE(fs::list(path("outside")).empty());
}

TEST_F(FileSystemTest, SizesCountRegularFilesBelowAFolderWithoutFollowingLinks) {
  ASSERT_TRUE(fs::createDirectories(path("t/deep/er")));
  ASSERT_TRUE(fs::writeAtomically(path("t/a"), std::string(10, 'a')));
  ASSERT_TRUE(fs::writeAtomically(path("t/deep/b"), std::string(20, 'b')));
  ASSERT_TRUE(fs::writeAtomically(path("t/deep/er/c"), std::string(30, 'c')));
  ASSERT_TRUE(fs::writeAtomically(path("big"), std::string(1000, 'z')));
  ASSERT_EQ(symlink(path("big").c_str(), path("t/deep/link").c_str()), 0);

  // 10 + 20 + 30 = 60; following the link to big would give 1060.
  EXPECT_EQ(fs::treeSize(path("t")), 60u);
  EXPECT_EQ(fs::treeSize(path("t/a")), 10u);
  // A missing path has tree size 0, while fileSize answers nullopt for it, as it does for a
  // folder.
  EXPECT_EQ(fs::treeSize(path("missing")), 0u);
  EXPECT_EQ(fs::fileSize(path("t/deep/b")), 20u);
  EXPECT_EQ(fs::fileSize(path("t")), std::nullopt);
  EXPECT_EQ(fs::fileSize(path("missing")), std::nullopt);
}

TEST_F(FileSystemTest, AttributesGiveDatesOwnerAndKind) {
  ASSERT_TRUE(fs::writeAtomically(path("f"), std::string_view("12345")));
  auto a = fs::attributes(path("f"));
  ASSERT_TRUE(a);
  const double now = static_cast<double>(std::time(nullptr));
  EXPECT_EQ(a->size, 5u);
  EXPECT_FALSE(a->isDirectory);
  EXPECT_NEAR(a->modificationDate, now, 60);
  // The second of slack allows for the two dates being recorded with different precision.
  EXPECT_LE(a->creationDate, a->modificationDate + 1);
  EXPECT_GT(a->creationDate, now - 60);
  EXPECT_EQ(a->owner, getpwuid(getuid())->pw_name);
  EXPECT_EQ(fs::owner(path("f")), a->owner);
  EXPECT_TRUE(fs::attributes(dir_)->isDirectory);

  EXPECT_EQ(fs::attributes(path("missing")), std::nullopt);
  EXPECT_EQ(fs::creationDate(path("missing")), std::nullopt);
  EXPECT_EQ(fs::modificationDate(path("missing")), std::nullopt);
}

TEST_F(FileSystemTest, ListingIsSortedAndReadingNeedsARegularFile) {
  for (const char* name : {"b", "a", ".hidden"}) ASSERT_TRUE(fs::writeAtomically(path(name), std::string_view("x")));
  // The dot sorts before the letters, and hidden entries are listed like the others. The files
  // were written in another order, so this is not creation order.
  EXPECT_EQ(fs::list(dir_), (std::vector<std::string>{".hidden", "a", "b"}));
  EXPECT_TRUE(fs::list(path("a")).empty());
  EXPECT_TRUE(fs::list(path("missing")).empty());
  EXPECT_EQ(fs::readFile(dir_), std::nullopt);
  EXPECT_EQ(fs::readFile(path("missing")), std::nullopt);
  ASSERT_TRUE(fs::writeAtomically(path("empty"), std::string_view()));
  // An empty file gives an empty value, not nullopt, which stands for a failed read.
  EXPECT_EQ(fs::readFile(path("empty")), fnd::Bytes{});
}

TEST(FileSystemPaths, JoinParentAndLastComponent) {
  // The joined path has exactly one slash at the seam, whichever side brings it, and an empty
  // folder adds none, so the name stays relative.
  struct Case {
    std::string_view dir, name, joined;
  } joins[] = {{"/a", "b", "/a/b"}, {"/a/", "b", "/a/b"}, {"", "b", "b"}, {"/a", "/b", "/a/b"}, {"/", "b", "/b"}};
  for (const auto& c : joins) EXPECT_EQ(fs::joinPath(c.dir, c.name), c.joined) << c.dir << " + " << c.name;

  // A slash at the end does not count as an empty last component, and a bare name has "." as its
  // parent.
  struct Split {
    std::string_view path, parent, last;
  } splits[] = {{"/a/b/c", "/a/b", "c"}, {"/a/b/", "/a", "b"}, {"/a", "/", "a"}, {"name", ".", "name"}};
  for (const auto& s : splits) {
    EXPECT_EQ(fs::parentPath(s.path), s.parent) << s.path;
    EXPECT_EQ(fs::lastComponent(s.path), s.last) << s.path;
  }
}

}  // namespace FileSystem_test
