// Archives that outlive a run (self-stock records, the home marquee, the red-point configuration
// and state): files written by one version must be read by the next. Each stored fixture in
// testdata/archives is the XML form of the archive bytes one version wrote; the tests read it as
// a file of the application would be read, and check that what this version writes for the same
// state is the same archive, so a renamed, dropped or retyped key fails here.

#include "TestSupport/SourcePath.h"
#include "AdMarquAdvSubItem.h"
#include "WMDAdvertiseInfoMarqu.h"
#include "WebReplyParsersTestSupport.h"
#include "YRKNoticeManager.h"
#include "YRKStockListItem.h"
#include "YRKStockModel.h"
#include "YrkCommonRedPointManage.h"

#include "Foundation/FileSystem.h"
#include "Foundation/KeyedArchiver.h"
#include "Foundation/PropertyList.h"
#include "Foundation/Sandbox.h"
#include "Foundation/Uuid.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace yrk {
namespace stored_archives_test {

using fnd::Value;

std::string storedPath(const std::string& name) {
  return (quillon::test::sourceFolderOf(__FILE__) / "testdata" / "archives" / name).string();
}

// The stored archive as a property-list value (what a file of the application holds).
Value storedArchive(const std::string& name) {
  const Value stored = fnd::plist::readFile(storedPath(name));
  EXPECT_TRUE(stored.isDictionary()) << "missing or unreadable fixture " << storedPath(name);
  return stored;
}

// The stored archive as the bytes of a file written by the application (binary property list).
fnd::Bytes storedBytes(const std::string& name) {
  return fnd::plist::write(storedArchive(name), fnd::plist::Format::Binary);
}

// A written archive file, read back as a property-list value.
Value writtenArchive(const std::string& path) {
  const std::optional<fnd::Bytes> bytes = fnd::fs::readFile(path);
  return bytes ? fnd::plist::read(*bytes) : Value();
}

class StoredArchivesTest : public webtest::WebReplyTest {
 protected:
  void SetUp() override {
    WebReplyTest::SetUp();
    registerStockRecordClasses();
    folder_ = fnd::Sandbox::root() + "/archives-" + fnd::uuidString();
    ASSERT_TRUE(fnd::fs::createDirectories(folder_));
  }
  // Puts the stored archive where the application keeps it.
  std::string install(const std::string& fixture, const std::string& fileName) {
    const std::string path = fnd::fs::joinPath(folder_, fileName);
    EXPECT_TRUE(fnd::fs::writeAtomically(path, storedBytes(fixture)));
    return path;
  }

  std::string folder_;
};

TEST_F(StoredArchivesTest, StockListItem) {
  auto read = std::dynamic_pointer_cast<YRKStockListItem>(fnd::unarchiveObject(storedBytes("stock_list_item.plist")));
  ASSERT_TRUE(read);
  EXPECT_EQ(read->code(), "SH600000");
  EXPECT_EQ(read->name(), "浦发银行");
  EXPECT_EQ(read->type(), 1);
  EXPECT_EQ(read->lastclose(), 1023);
  EXPECT_EQ(read->newprice(), 1031);
  EXPECT_EQ(read->lending(), 1);
  EXPECT_EQ(read->decimal(), 2);
  EXPECT_EQ(read->open(), 1020);
  EXPECT_EQ(read->amount(), 5678);
  EXPECT_EQ(read->volume(), 123456);

  EXPECT_EQ(fnd::plist::read(fnd::archivedData(*read)), storedArchive("stock_list_item.plist"));
}

TEST_F(StoredArchivesTest, HomeMarquee) {
  const std::string path = install("advertise_marquee.plist", WMDAdvertiseInfoMarqu::kArchiveKey);
  auto read = std::dynamic_pointer_cast<WMDAdvertiseInfoMarqu>(fnd::unarchiveObjectWithFile(path));
  ASSERT_TRUE(read);
  EXPECT_EQ(read->vs(), "1");
  ASSERT_TRUE(read->advs());
  EXPECT_EQ(read->advs()->intervals(), 8);
  ASSERT_EQ(read->advs()->advList().count(), 2u);
  auto second = webtest::entry<AdMarquAdvSubItem>(read->advs()->advList(), 1);
  ASSERT_TRUE(second);
  EXPECT_EQ(second->countid(), 12);
  EXPECT_EQ(second->type(), 1);
  EXPECT_EQ(read->infos()->countid(), 21);
  EXPECT_EQ(read->infos()->urlPage(), Value("yrk://trade"));
  ASSERT_EQ(read->infos()->tradings().count(), 19u);
  EXPECT_EQ(read->infos()->tradings().at(18), Value("t20"));

  // The same reply today archives to the same file.
  WMDAdvertiseInfoMarqu fresh;
  const fnd::Bytes reply = webtest::fixture("marquee.json");
  fresh.parseFromData(std::string(reply.begin(), reply.end()));
  EXPECT_EQ(fnd::plist::read(fnd::archivedData(fresh)), storedArchive("advertise_marquee.plist"));
}

TEST_F(StoredArchivesTest, RedPointConfiguration) {
  auto expectStoredState = [](const YrkCommonRedPointManage& read) {
    EXPECT_EQ(read.configVersion(), "7");
    EXPECT_EQ(read.versionOfType(20225), "3");
    EXPECT_FALSE(read.isUnseen(20225));
    EXPECT_EQ(read.versionOfType(30001), "1");
    EXPECT_TRUE(read.isUnseen(30001));
  };
  // The earlier layout ({"vs", "items"} in the documents' "KeyedArchiver" folder) is still read
  // while the documents hold no configuration of their own; the next write is the current one.
  const std::string earlierFolder = fnd::fs::joinPath(folder_, "KeyedArchiver");
  ASSERT_TRUE(fnd::fs::createDirectories(earlierFolder));
  const std::string earlierPath = fnd::fs::joinPath(earlierFolder, YrkCommonRedPointManage::kConfigFile);
  ASSERT_TRUE(fnd::fs::writeAtomically(earlierPath, storedBytes("global_redpoint_config_legacy.plist")));
  {
    YrkCommonRedPointManage earlier(folder_);
    expectStoredState(earlier);
    EXPECT_FALSE(earlier.touchOnMenu(20225)) << "already seen";
    EXPECT_FALSE(fnd::fs::exists(fnd::fs::joinPath(folder_, YrkCommonRedPointManage::kConfigFile)));
    EXPECT_TRUE(earlier.updateData(Value::dictionary({{"vs", "8"}}), Value::array()));
  }
  EXPECT_EQ(writtenArchive(fnd::fs::joinPath(folder_, YrkCommonRedPointManage::kConfigFile))["$top"]["$dict"][0],
            Value("vs"));

  const std::string currentFolder = folder_ + "/current";
  ASSERT_TRUE(fnd::fs::createDirectories(currentFolder));
  const std::string path = fnd::fs::joinPath(currentFolder, YrkCommonRedPointManage::kConfigFile);
  ASSERT_TRUE(fnd::fs::writeAtomically(path, storedBytes("global_redpoint_config.plist")));
  YrkCommonRedPointManage stored(currentFolder);
  expectStoredState(stored);
  auto config = stored.redpointsDict().get(Value(int64_t(20225))).objectAs<RedPointConfig>();
  ASSERT_TRUE(config);
  EXPECT_EQ(config->ver(), "3");
  EXPECT_TRUE(config->viewed());

  // A manager that comes to the same state writes the same archive.
  const std::string otherFolder = folder_ + "/fresh";
  YrkCommonRedPointManage fresh(otherFolder);
  ASSERT_TRUE(fresh.updateData(Value::dictionary({{"vs", "7"}}),
                               Value::array({Value::dictionary({{"type", 20225}, {"vs", "3"}}),
                                             Value::dictionary({{"type", 30001}, {"vs", "1"}})})));
  EXPECT_TRUE(fresh.touchOnMenu(20225));
  EXPECT_EQ(writtenArchive(fnd::fs::joinPath(otherFolder, YrkCommonRedPointManage::kConfigFile)),
            storedArchive("global_redpoint_config.plist"));
  EXPECT_EQ(writtenArchive(path), storedArchive("global_redpoint_config.plist")) << "reading changes nothing";
}

TEST_F(StoredArchivesTest, RedPointState) {
  // The earlier layout (type text -> {"show", "vs"}) is still read.
  install("red_point_state_legacy.plist", YRKNoticeManager::kStateKey);
  YRKNoticeManager legacy(folder_);
  EXPECT_FALSE(legacy.isRpHidden(20225));
  EXPECT_EQ(legacy.rpItemWithType(20225)->rpVer(), "");
  EXPECT_TRUE(legacy.isRpHidden(30001));
  EXPECT_EQ(legacy.rpItemWithType(30001)->rpVer(), "4");

  const std::string currentFolder = folder_ + "/current";
  ASSERT_TRUE(fnd::fs::createDirectories(currentFolder));
  ASSERT_TRUE(fnd::fs::writeAtomically(fnd::fs::joinPath(currentFolder, YRKNoticeManager::kStateKey),
                                       storedBytes("red_point_state.plist")));
  YRKNoticeManager stored(currentFolder);
  EXPECT_FALSE(stored.isRpHidden(20225));
  EXPECT_TRUE(stored.isRpHidden(30001));
  EXPECT_EQ(stored.rpItemWithType(30001)->rpVer(), "4");

  // A manager that comes to the same state writes the same archive.
  const std::string otherFolder = folder_ + "/fresh";
  YRKNoticeManager fresh(otherFolder);
  fresh.updateRpStateWithCfgAry(Value::array({Value::dictionary({{"type", 30001}, {"vs", "4"}})}));
  fresh.hideRedPointWithType(30001);
  fresh.registRedPoint(nullptr, 20225);
  fresh.showRedPointWithType(20225);
  EXPECT_EQ(writtenArchive(fnd::fs::joinPath(otherFolder, YRKNoticeManager::kStateKey)),
            storedArchive("red_point_state.plist"));
}

}  // namespace stored_archives_test
}  // namespace yrk
