// Red-point state: the notice manager's per-type red points and the common red-point
// configuration, both saved and read back from their archives.
#include "YRKNoticeManager.h"

#include "DLTestSupport.h"
#include "Foundation/FileSystem.h"
#include "Foundation/Sandbox.h"
#include "Foundation/Uuid.h"
#include "YrkCommonRedPointManage.h"

#include <gtest/gtest.h>

namespace YRKNoticeManager_test {

using fnd::Value;
using namespace yrk;

std::string freshFolder() { return fnd::fs::joinPath(fnd::Sandbox::tmp(), "redpoint-" + fnd::uuidString()); }

Value cfg(std::initializer_list<std::pair<Value, Value>> entries) {
  Value list = Value::array();
  for (const auto& [type, vs] : entries) list.append(Value::dictionary({{"type", type}, {"vs", vs}}));
  return list;
}

TEST(AlertRedPoint, NoticeManagerShowsNewVersionsAndKeepsItsState) {
  const std::string folder = freshFolder();
  {
    YRKNoticeManager notices(folder);
    notices.updateRpStateWithCfgAry(cfg({{20225, "3"}, {20105, "1"}}));
    EXPECT_TRUE(notices.isRedPointShown(20225));
    EXPECT_EQ(notices.redPointVersion(20225), "3");
    notices.hideRedPointWithType(20225);
    // The same version again does not bring the red point back; a new one does.
    notices.updateRpStateWithCfgAry(cfg({{20225, "3"}}));
    EXPECT_FALSE(notices.isRedPointShown(20225));
    notices.updateRpStateWithCfgAry(cfg({{20225, "4"}}));
    EXPECT_TRUE(notices.isRedPointShown(20225));
    notices.hideRedPointWithType(20105);
    notices.showRedPointWithType(7);
  }
  YRKNoticeManager reread(folder);
  EXPECT_TRUE(reread.isRedPointShown(20225));
  EXPECT_EQ(reread.redPointVersion(20225), "4");
  EXPECT_FALSE(reread.isRedPointShown(20105));
  EXPECT_TRUE(reread.isRedPointShown(7));
  EXPECT_FALSE(reread.isRedPointShown(8));
}

TEST(AlertRedPoint, CommonConfigurationTakesOnlyANewVersion) {
  const std::string folder = freshFolder();
  test::NotificationCounter posted(YrkCommonRedPointManage::kUpdateNotification);
  YrkCommonRedPointManage manage(folder);
  const Value header = Value::dictionary({{"vs", "v1"}});
  const Value data = cfg({{5, "a"}, {0, "zero"}, {6, 9}, {7, "b"}});

  // Refusals change nothing and post nothing.
  EXPECT_FALSE(manage.updateData(Value::dictionary(), data));
  EXPECT_FALSE(manage.updateData(header, Value::array()));
  EXPECT_FALSE(manage.updateData(Value::dictionary({{"vs", 1}}), data));
  EXPECT_EQ(posted.count(), 0u);

  ASSERT_TRUE(manage.updateData(header, data));
  EXPECT_EQ(posted.count(), 1u);
  EXPECT_EQ(manage.configVersion(), "v1");
  EXPECT_TRUE(manage.isUnseen(5));
  EXPECT_EQ(manage.versionOfType(7), "b");
  EXPECT_EQ(manage.versionOfType(0), "");  // type not positive
  EXPECT_EQ(manage.versionOfType(6), "");  // "vs" not a text
  EXPECT_FALSE(manage.updateData(header, cfg({{5, "changed"}})));  // same configuration version
  EXPECT_EQ(manage.versionOfType(5), "a");

  manage.markSeen(5);
  manage.markSeen(7);
  ASSERT_TRUE(manage.updateData(Value::dictionary({{"vs", "v2"}}), cfg({{5, "a"}, {7, "c"}})));
  EXPECT_FALSE(manage.isUnseen(5));  // unchanged content stays seen
  EXPECT_TRUE(manage.isUnseen(7));   // changed content is unseen again

  YrkCommonRedPointManage reread(folder);
  EXPECT_EQ(reread.configVersion(), "v2");
  EXPECT_EQ(reread.versionOfType(7), "c");
  EXPECT_TRUE(reread.isUnseen(7));
  EXPECT_FALSE(reread.isUnseen(5));
}

}  // namespace YRKNoticeManager_test
