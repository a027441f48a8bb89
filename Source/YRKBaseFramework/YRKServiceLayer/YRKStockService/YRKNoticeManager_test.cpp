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

// A dot that records what the registry did to it.
class Dot : public YRKRedPointView {
 public:
  bool redPointIsAttached() const override { return attached; }
  void setRedPointHidden(bool h) override {
    hidden = h;
    ++changes;
  }
  bool redPointHidden() const override { return hidden; }
  bool attached = true;
  bool hidden = false;
  int changes = 0;
};

TEST(AlertRedPoint, NoticeTreeLightsParentsAndCounts) {
  YRKNoticeManager notices(freshFolder());
  auto entry = std::make_shared<Dot>();
  notices.registRedPoint(entry, YRKNoticeManager::kMessageRoot);
  EXPECT_TRUE(entry->hidden);
  // A side-menu row hangs its count id under the message root.
  notices.registRedPoint(nullptr, 3001)->setParentItem(notices.rpItemWithType(YRKNoticeManager::kMessageRoot));

  struct Step {
    const char* what;
    bool hide;
    int64_t type;
    bool rootHidden;
    int64_t count;
  };
  const Step steps[] = {
      {"push messages light the root", false, YRKNoticeManager::kPushMessages, false, 1},
      {"a second child counts", false, 3001, false, 2},
      {"one child hidden, the other keeps the root", true, YRKNoticeManager::kPushMessages, false, 1},
      {"the last child hidden hides the root", true, 3001, true, 0},
      {"a type without item changes nothing", false, 424242, true, 0},
  };
  for (const auto& step : steps) {
    SCOPED_TRACE(step.what);
    notices.setRedPointHidden(step.hide, step.type);
    EXPECT_EQ(notices.isRpHidden(YRKNoticeManager::kMessageRoot), step.rootHidden);
    EXPECT_EQ(entry->hidden, step.rootHidden);
    EXPECT_EQ(notices.leftMsgCount(), step.count);
  }

  // Hiding the root hides its children; a dot that left its view tree is dropped.
  notices.showRedPointWithType(3001);
  entry->attached = false;
  const int before = entry->changes;
  notices.hideRedPointWithType(YRKNoticeManager::kMessageRoot);
  EXPECT_TRUE(notices.isRpHidden(3001));
  EXPECT_EQ(entry->changes, before);
  EXPECT_EQ(notices.rpItemWithType(YRKNoticeManager::kMessageRoot)->subPointCount(), 0u);
  EXPECT_EQ(notices.rpTypeWithFunc("消息"), YRKNoticeManager::kPushMessages);
  EXPECT_EQ(notices.rpTypeWithFunc("nothing"), 0);
  EXPECT_EQ(notices.rpTypeWithFunc(""), 0) << "items without a label match no label";
}

TEST(AlertRedPoint, ConfigurationVersionsLightOnceAndSurviveARestart) {
  const std::string folder = freshFolder();
  {
    YRKNoticeManager notices(folder);
    struct Step {
      int64_t type;
      const char* vs;
      bool hidden;  // after the update
    };
    // A new item lights at its first version; the same version again changes nothing (even
    // after the user hid it); a new version lights it again.
    const Step steps[] = {{20225, "3", false}, {20225, "3", true}, {20225, "4", false}};
    bool hideFirst = false;
    for (const auto& step : steps) {
      if (hideFirst) notices.hideRedPointWithType(step.type);
      notices.updateRpStateWithCfgAry(cfg({{step.type, step.vs}}));
      EXPECT_EQ(notices.isRpHidden(step.type), step.hidden) << step.vs;
      hideFirst = true;
    }
    notices.showRedPointWithType(YRKNoticeManager::kPushMessages);
  }
  YRKNoticeManager reread(folder);
  EXPECT_FALSE(reread.isRpHidden(20225));
  EXPECT_EQ(reread.rpItemWithType(20225)->rpVer(), "4");
  // The tree is rebuilt: the stored push-message point shows the root again.
  EXPECT_FALSE(reread.isRpHidden(YRKNoticeManager::kPushMessages));
  EXPECT_EQ(reread.leftMsgCount(), 1);
  auto dot = std::make_shared<Dot>();
  dot->hidden = true;
  reread.registRedPoint(dot, YRKNoticeManager::kMessageRoot);
  EXPECT_FALSE(dot->hidden) << "a dot registered for a shown type shows at once";
}

TEST(AlertRedPoint, CommonConfigurationTakesOnlyANewVersion) {
  const std::string folder = freshFolder();
  test::NotificationCounter posted(YrkCommonRedPointManage::kUpdateNotification);
  YrkCommonRedPointManage manage(folder);
  const Value header = Value::dictionary({{"vs", "v1"}});
  const Value data = cfg({{5, "a"}, {0, "zero"}, {6, 9}, {7, "b"}, {8, ""}});

  // Refusals change nothing and post nothing.
  EXPECT_FALSE(manage.updateData(Value::dictionary(), data));
  EXPECT_FALSE(manage.updateData(header, Value("not a list")));
  EXPECT_FALSE(manage.updateData(Value::dictionary({{"vs", ""}}), data));
  EXPECT_FALSE(manage.updateData(Value::dictionary({{"vs", 1}}), data));
  EXPECT_EQ(posted.count(), 0u);

  ASSERT_TRUE(manage.updateData(header, data));
  EXPECT_EQ(posted.count(), 1u);
  EXPECT_EQ(manage.configVersion(), "v1");
  EXPECT_TRUE(manage.isUnseen(5));
  EXPECT_EQ(manage.versionOfType(7), "b");
  EXPECT_EQ(manage.versionOfType(0), "");  // type not positive
  EXPECT_EQ(manage.versionOfType(6), "");  // "vs" not a text
  EXPECT_FALSE(manage.menuHasRedpoint(8)) << "an empty version is no entry";
  EXPECT_FALSE(manage.updateData(header, cfg({{5, "changed"}})));  // same configuration version
  EXPECT_EQ(manage.versionOfType(5), "a");

  EXPECT_TRUE(manage.menuHasRedpoint(5));
  EXPECT_TRUE(manage.touchOnMenu(5));
  EXPECT_FALSE(manage.menuHasRedpoint(5));
  EXPECT_TRUE(manage.touchOnMenu(7));
  EXPECT_FALSE(manage.touchOnMenu(0));
  EXPECT_FALSE(manage.touchOnMenu(99)) << "no configuration";
  const std::string archive = fnd::fs::joinPath(folder, YrkCommonRedPointManage::kConfigFile);
  ASSERT_TRUE(fnd::fs::remove(archive));
  EXPECT_FALSE(manage.touchOnMenu(5)) << "already seen";
  EXPECT_FALSE(fnd::fs::exists(archive)) << "a touch that changes nothing writes nothing";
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
