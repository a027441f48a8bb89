/*
 * Checks that an object saved under a key comes back with its values, and that failed saves,
 * absent files and unusable archives answer false or null. The fixture supplies a small coding
 * class, its own registry, a filled item and a fresh key, and clears that key's file afterwards.
 * Tests on given folders work below the sandbox's archives folder under UUID names.
 */
#include "KeyedArchiver.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include "Foundation/Clock.h"
#include "Foundation/FileSystem.h"
#include "Foundation/KeyedArchiver.h"
#include "Foundation/Sandbox.h"
#include "Foundation/Uuid.h"

namespace yrk {
namespace KeyedArchiver_test {

// Encoding and decoding must use the same key strings, or the round trip loses a field.
class StockItem : public fnd::Object, public fnd::Coding {
  FND_CLASS(YRKArchiveTestStockItem)
 public:
  std::string code;
  double price = 0;
  void encodeWithCoder(fnd::KeyedArchiver& c) const override {
    c.encode("code", code);
    c.encode("price", price);
  }
  void initWithCoder(const fnd::KeyedUnarchiver& c) override {
    code = c.decodeString("code");
    price = c.decodeDouble("price");
  }
};

class KeyedArchiverTest : public ::testing::Test {
 protected:
  // Unarchiving re-creates StockItem through this registry, which the tests pass explicitly in
  // place of the shared default.
  KeyedArchiverTest() { registry_.add<StockItem>(); }
  void SetUp() override {
    // A new key for each test keeps it from meeting a file left by another run.
    key_ = "stock-" + fnd::uuidString();
    item_.code = "SH600000";
    item_.price = 10.25;
  }
  // Also runs after a failed assertion, so no archive stays behind; a key already removed is no
  // error.
  void TearDown() override { KeyedArchiver::removeArchiverFileWithKey(key_); }

  fnd::ClassRegistry registry_;
  std::string key_;
  StockItem item_;
};

TEST_F(KeyedArchiverTest, AnObjectRoundTripsInTheDefaultFolder) {
  EXPECT_EQ(KeyedArchiver::defaultArchiveDirectory(), fnd::Sandbox::root() + "/Documents/KeyedArchiver");
  ASSERT_TRUE(KeyedArchiver::archiverObjectWithKey(item_, key_));
  EXPECT_TRUE(fnd::fs::isFile(KeyedArchiver::defaultArchiveDirectory() + "/" + key_));
  // The cast gives null for an object of another class, so the assertion below checks the type as
  // well as the reading.
  auto back = std::dynamic_pointer_cast<StockItem>(KeyedArchiver::unarchiverObjectWithKey(key_, registry_));
  ASSERT_TRUE(back);
  EXPECT_EQ(back->code, "SH600000");
  EXPECT_EQ(back->price, 10.25);

  // File facts of the key's archive.
  EXPECT_GT(KeyedArchiver::fileSizeOfArchiverFileWithKey(key_), 0u);
  auto modified = KeyedArchiver::fileModificationDateOfArchiverFileWithKey(key_);
  ASSERT_TRUE(modified);
  // Time passes between the save and this check, hence the tolerance of 60 seconds.
  EXPECT_NEAR(*modified, fnd::Clock::real()->wallTime(), 60);
  EXPECT_TRUE(KeyedArchiver::fileCreationDateOfArchiverFileWithKey(key_));
  EXPECT_TRUE(KeyedArchiver::fileOwnerOfArchiverFileWithKey(key_));

  EXPECT_TRUE(KeyedArchiver::removeArchiverFileWithKey(key_));
  EXPECT_FALSE(KeyedArchiver::unarchiverObjectWithKey(key_, registry_));
  EXPECT_EQ(KeyedArchiver::fileSizeOfArchiverFileWithKey(key_), 0u);
  EXPECT_FALSE(KeyedArchiver::fileModificationDateOfArchiverFileWithKey(key_));
  EXPECT_FALSE(KeyedArchiver::fileOwnerOfArchiverFileWithKey(key_));
  EXPECT_TRUE(KeyedArchiver::removeArchiverFileWithKey(key_)) << "a missing key removes fine";
}

TEST_F(KeyedArchiverTest, AGivenFolderIsCreatedWithItsParents) {
  const std::string dir = fnd::Sandbox::root() + "/archives/" + fnd::uuidString() + "/deep";
  ASSERT_TRUE(KeyedArchiver::archiverObjectWithKeyDirectory(item_, "item", dir));
  auto back = std::dynamic_pointer_cast<StockItem>(KeyedArchiver::unarchiverObjectWithKeyDirectory("item", dir, registry_));
  ASSERT_TRUE(back);
  EXPECT_EQ(back->code, "SH600000");
  EXPECT_FALSE(KeyedArchiver::unarchiverObjectWithKeyDirectory("other", dir, registry_));
}

TEST_F(KeyedArchiverTest, FailuresAnswerFalseOrNullAndWriteNothing) {
  const std::string dir = fnd::Sandbox::root() + "/archives/" + fnd::uuidString();
  // Creates only the parent: dir itself is still absent for the save of plain, while its sibling
  // dir + "-file" can be written.
  ASSERT_TRUE(fnd::fs::createDirectories(fnd::fs::parentPath(dir)));
  fnd::Object plain;  // does not adopt Coding
  EXPECT_FALSE(KeyedArchiver::archiverObjectWithKeyDirectory(plain, "plain", dir));
  EXPECT_FALSE(fnd::fs::exists(dir + "/plain"));

  // A file where the folder should be.
  ASSERT_TRUE(fnd::fs::writeAtomically(dir + "-file", std::string("x")));
  EXPECT_FALSE(KeyedArchiver::archiverObjectWithKeyDirectory(item_, "item", dir + "-file"));
  EXPECT_FALSE(KeyedArchiver::unarchiverObjectWithKeyDirectory("item", dir + "-file", registry_));
  EXPECT_FALSE(KeyedArchiver::unarchiverObjectWithKeyDirectory("item", dir + "-missing", registry_));

  // A damaged archive, and one whose class nobody registered.
  ASSERT_TRUE(fnd::fs::createDirectories(dir));
  ASSERT_TRUE(fnd::fs::writeAtomically(dir + "/damaged", std::string("bplist00 nonsense")));
  EXPECT_FALSE(KeyedArchiver::unarchiverObjectWithKeyDirectory("damaged", dir, registry_));
  // This save has to succeed, so that the null below can only come from the empty registry.
  ASSERT_TRUE(KeyedArchiver::archiverObjectWithKeyDirectory(item_, "item", dir));
  fnd::ClassRegistry empty;
  EXPECT_FALSE(KeyedArchiver::unarchiverObjectWithKeyDirectory("item", dir, empty));

  // An empty key names no file: saving under it fails, and removing it counts as nothing to
  // remove.
  EXPECT_FALSE(KeyedArchiver::archiverObjectWithKey(item_, ""));
  EXPECT_TRUE(KeyedArchiver::removeArchiverFileWithKey("")) << "never the archive folder itself";
}

}  // namespace KeyedArchiver_test
}  // namespace yrk
