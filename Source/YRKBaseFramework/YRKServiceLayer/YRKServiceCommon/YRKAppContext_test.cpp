#include "YRKAppContext.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>

#include "CMLogMessage.h"
#include "DispatchServer.h"
#include "Foundation/Bundle.h"
#include "Foundation/Device.h"
#include "Foundation/FileSystem.h"
#include "Foundation/Keychain.h"
#include "Foundation/PropertyList.h"
#include "Foundation/Sandbox.h"
#include "Foundation/UserDefaults.h"
#include "MRDPackageData1000.h"
#include "UIKit/Application.h"
#include "UIKit/Screen.h"

namespace yrk {
namespace YRKAppContext_test {

std::string userPlistPath() { return fnd::fs::joinPath(fnd::Sandbox::documents(), "user.plist"); }

// Every test starts from a fresh install: no defaults, no user.plist, an empty keychain.
class YRKAppContextTest : public ::testing::Test {
 protected:
  void SetUp() override { wipe(); }
  void TearDown() override {
    wipe();
    fnd::Bundle::resetMain();
    fnd::Keychain::shared().setRefusesWritesForTesting(false);
  }
  static void wipe() {
    auto& defaults = fnd::UserDefaults::standard();
    for (const fnd::Value& key : defaults.dictionaryRepresentation().keys()) defaults.removeObjectForKey(key.str());
    defaults.synchronize();
    fnd::fs::remove(userPlistPath());
    fnd::Keychain::shared().removeAll();
  }
  static std::shared_ptr<MRDPackageData1000> dispatchAnswer(const std::string& freshVersion) {
    quillon::peers::DispatchAnswer answer;
    answer.freshVersionNum = freshVersion;
    auto info = std::make_shared<MRDPackageData1000>();
    info->parseFromData(quillon::peers::encodeDispatchAnswerBody(answer), 0);
    return info;
  }
};

TEST_F(YRKAppContextTest, FreshInstallAnswersThePartsDefaultsAndStoresThem) {
  YRKAppContext context;
  EXPECT_TRUE(context.showTjZhuBo());
  EXPECT_TRUE(context.showMinuteRB());
  EXPECT_TRUE(context.autoLockDevice());
  EXPECT_FALSE(context.autoSyncSelfStockList());
  EXPECT_FALSE(context.showUserPhotoInWiFi());
  EXPECT_TRUE(context.showMsgNotice());
  EXPECT_TRUE(context.showHomeLatest());
  EXPECT_EQ(context.refreshRateForStockList(), 15);
  EXPECT_EQ(context.refreshRateForMinutes(), 15);
  EXPECT_EQ(context.refreshRateForKLine(), 15);
  EXPECT_EQ(context.refreshRateForHomeList(), 5);
  EXPECT_EQ(context.pushSetting(), (std::vector<int64_t>{0, 1, 2, 3, 5}));
  EXPECT_FALSE(context.bindMobile());
  EXPECT_FALSE(context.lastUserName());
  EXPECT_EQ(context.subExtend(), 0);
  EXPECT_EQ(context.pzzjFontSize(), 16);
  EXPECT_EQ(context.selfVerNum(), 0);
  EXPECT_EQ(context.exRightType(), 2);
  EXPECT_EQ(context.stockKLineLevel2Type(), 7u);
  EXPECT_EQ(context.indexKLineLevel2Type(), 7u);
  EXPECT_EQ(context.stockMinuteLevel2Type(), 1u);
  EXPECT_EQ(context.indexMinuteLevel2Type(), 3u);
  EXPECT_FALSE(context.isInstalled());
  // Creation applied the screen-lock default.
  EXPECT_TRUE(ui::Application::sharedApplication().isIdleTimerDisabled());

  auto& defaults = fnd::UserDefaults::standard();
  EXPECT_EQ(defaults.objectForKey("KeyForTJZB"), fnd::Value(true));
  EXPECT_EQ(defaults.objectForKey("KeyForHomeListRefreshRate"), fnd::Value(5));
  EXPECT_TRUE(defaults.objectForKey("showHomeLatest").isAbsent());  // not stored on read
}

TEST_F(YRKAppContextTest, EveryPreferenceIsReadBackByANewInstance) {
  std::string channel;
  {
    YRKAppContext context;
    channel = context.channelNo();
    context.setShowTjZhuBo(false);
    context.setShowMinuteRB(false);
    context.setAutoLockDevice(false);
    context.setAutoSyncSelfStockList(true);
    context.setShowUserPhotoInWiFi(true);
    context.setShowMsgNotice(false);
    context.setShowHomeLatest(false);
    context.setRefreshRateForStockList(30);
    context.setRefreshRateForMinutes(45);
    context.setRefreshRateForKLine(60);
    context.setRefreshRateForHomeList(10);
    context.setPushSetting({1, 4});
    context.setBindMobile("13800000000");
    context.setBindMobile("");  // ignored
    context.setSubExtend(0x0A0B0C0D);
    context.setPzzjFontSize(20);
    context.setSelfVerNum(int64_t{1} << 40);
    context.setLastUserName("trader");
    context.setExRightType(0);
    context.setStockKLineLevel2Type(0xFFFFFFFFu);
    context.setIndexKLineLevel2Type(2);
    context.setStockMinuteLevel2Type(4);
    context.setIndexMinuteLevel2Type(5);
    context.setTecIndexCycles(fnd::Value::array({"7", "14", "60"}), "MA");
    context.tecIndexArray().removeAt(0);
    context.saveTecIndexArray();
    EXPECT_FALSE(ui::Application::sharedApplication().isIdleTimerDisabled());
  }
  fnd::UserDefaults::resetStandardUserDefaults();

  YRKAppContext context;
  EXPECT_EQ(context.channelNo(), channel);
  EXPECT_EQ(context.inputChannelId(), channel);
  EXPECT_FALSE(context.showTjZhuBo());
  EXPECT_FALSE(context.showMinuteRB());
  EXPECT_FALSE(context.autoLockDevice());
  EXPECT_FALSE(ui::Application::sharedApplication().isIdleTimerDisabled());
  EXPECT_TRUE(context.autoSyncSelfStockList());
  EXPECT_TRUE(context.showUserPhotoInWiFi());
  EXPECT_FALSE(context.showMsgNotice());
  EXPECT_FALSE(context.showHomeLatest());
  EXPECT_EQ(context.refreshRateForStockList(), 30);
  EXPECT_EQ(context.refreshRateForMinutes(), 45);
  EXPECT_EQ(context.refreshRateForKLine(), 60);
  EXPECT_EQ(context.refreshRateForHomeList(), 10);
  EXPECT_EQ(context.pushSetting(), (std::vector<int64_t>{1, 4}));
  EXPECT_EQ(context.bindMobile(), "13800000000");
  EXPECT_EQ(context.subExtend(), 0x0A0B0C0D);
  EXPECT_EQ(context.pzzjFontSize(), 20);
  EXPECT_EQ(context.selfVerNum(), int64_t{1} << 40);
  EXPECT_EQ(context.lastUserName(), "trader");
  EXPECT_EQ(context.exRightType(), 0);
  EXPECT_EQ(context.stockKLineLevel2Type(), 0xFFFFFFFFu);
  EXPECT_EQ(context.indexKLineLevel2Type(), 2u);
  EXPECT_EQ(context.stockMinuteLevel2Type(), 4u);
  EXPECT_EQ(context.indexMinuteLevel2Type(), 5u);
  EXPECT_EQ(context.tecIndexCycles()["MA"], fnd::Value::array({"7", "14", "60"}));
  EXPECT_EQ(context.tecIndexCycles()["KDJ"], fnd::Value::array({"9", "3", "3"}));
  EXPECT_EQ(context.maxMA(), 60);
  EXPECT_EQ(context.tecIndexArray().at(0), fnd::Value("VOL"));
  EXPECT_EQ(context.tecIndexArray().count(), 9u);
  EXPECT_TRUE(context.isInstalled());
}

TEST_F(YRKAppContextTest, BadStoredValuesGiveTheDefaults) {
  auto& defaults = fnd::UserDefaults::standard();
  defaults.setObject(fnd::Value("yes"), "KeyForTJZB");
  defaults.setObject(fnd::Value::array(), "KeyForAutoSyncSelfStockList");
  defaults.setObject(fnd::Value("fast"), "KeyForStockListRefreshRate");
  defaults.setObject(fnd::Value::dictionary(), "KeyForHomeListRefreshRate");
  defaults.setObject(fnd::Value("0,1"), "kPushSetting");
  defaults.setObject(fnd::Value("MA"), "KeyForTecIndexCycles");
  defaults.setObject(fnd::Value(3), "KeyForTecAndMAIndexArray");
  defaults.synchronize();
  fnd::plist::writeFile(userPlistPath(), fnd::Value::dictionary({{"kPzzjFontSizeKey", fnd::Value(0)},
                                                                 {"exRightType", fnd::Value("one")},
                                                                 {"kBindMobile", fnd::Value(138)},
                                                                 {"stockMinuteLevel2Type", fnd::Value::array()}}));

  YRKAppContext context;
  EXPECT_TRUE(context.showTjZhuBo());
  EXPECT_FALSE(context.autoSyncSelfStockList());
  EXPECT_EQ(context.refreshRateForStockList(), 15);
  EXPECT_EQ(context.refreshRateForHomeList(), 5);
  EXPECT_EQ(context.pushSetting(), (std::vector<int64_t>{0, 1, 2, 3, 5}));
  EXPECT_TRUE(defaults.objectForKey("kPushSetting").isArray());  // replaced by the default
  EXPECT_EQ(context.tecIndexCycles()["BOLL"], fnd::Value::array({"26", "2"}));
  EXPECT_EQ(context.maxMA(), 30);
  EXPECT_EQ(context.tecIndexArray().at(0), fnd::Value("MA"));
  EXPECT_EQ(context.pzzjFontSize(), 16);
  EXPECT_EQ(context.exRightType(), 2);
  EXPECT_FALSE(context.bindMobile());
  EXPECT_EQ(context.stockMinuteLevel2Type(), 1u);
}

TEST_F(YRKAppContextTest, DamagedOrUnwritableUserPlist) {
  fnd::fs::writeAtomically(userPlistPath(), std::string_view("not a property list"));
  {
    YRKAppContext context;
    EXPECT_EQ(context.exRightType(), 2);
    EXPECT_TRUE(context.saveAttributeWithKey("exRightType", fnd::Value(1)));  // replaces the damaged file
  }
  EXPECT_EQ(YRKAppContext().exRightType(), 1);

  // A folder in the file's place: the write fails and is logged, the value stays in memory.
  fnd::fs::remove(userPlistPath());
  fnd::fs::createDirectories(userPlistPath());
  std::string logged;
  CMLogSetSink([&](std::string_view block) { logged += block; });
  int64_t level = CMLogGetLevel();
  CMLogSetLevel(CMLogLevelAll);
  YRKAppContext context;
  context.setPzzjFontSize(24);
  CMLogSetLevel(level);
  CMLogSetSink({});
  EXPECT_EQ(context.pzzjFontSize(), 24);
  EXPECT_NE(logged.find("sysnchronized user preference failed"), std::string::npos);
  fnd::fs::remove(userPlistPath());
}

TEST_F(YRKAppContextTest, ChannelNumberIsMadeOnceAndSurvivesAReinstall) {
  std::string first = YRKAppContext().channelNo();
  ASSERT_EQ(first.size(), 19u);
  EXPECT_EQ(first.rfind("YRK26", 0), 0u);  // the configured "ChannelNo"
  for (size_t i = 5 + 12; i < first.size(); ++i) EXPECT_TRUE(first[i] >= '0' && first[i] <= '9') << first;
  EXPECT_EQ(YRKAppContext().deviceId(), first);

  // A reinstall loses Documents and defaults but keeps the keychain.
  fnd::fs::remove(userPlistPath());
  EXPECT_EQ(YRKAppContext().channelNo(), first);
}

TEST_F(YRKAppContextTest, ChannelNumberFallsBackToUserPlistWhenTheKeychainRefuses) {
  fnd::Keychain::shared().setRefusesWritesForTesting(true);
  std::string made = YRKAppContext().channelNo();
  EXPECT_EQ(made.size(), 19u);
  EXPECT_EQ(fnd::plist::readFile(userPlistPath())["DeviceID"], fnd::Value(made));
  EXPECT_EQ(YRKAppContext().channelNo(), made);

  // Once the keychain works again, the kept number moves into it.
  fnd::Keychain::shared().setRefusesWritesForTesting(false);
  EXPECT_EQ(YRKAppContext().channelNo(), made);
  fnd::fs::remove(userPlistPath());
  EXPECT_EQ(YRKAppContext().channelNo(), made);
}

TEST_F(YRKAppContextTest, ALongConfiguredPrefixGetsNoRandomDigits) {
  // A bundle whose server configuration has a long "ChannelNo".
  std::string folder = fnd::fs::joinPath(fnd::Sandbox::tmp(), "bundle-long-channel");
  fnd::fs::createDirectories(fnd::fs::joinPath(folder, "Config"));
  fnd::plist::writeFile(fnd::fs::joinPath(folder, "Config/ServerConfig.plist"),
                        fnd::Value::dictionary({{"ChannelNo", fnd::Value("ABCDEFGH")}}));
  const char* saved = std::getenv("QUILLON_SOURCE_DIR");
  std::string savedDir = saved ? saved : "";
  setenv("QUILLON_SOURCE_DIR", folder.c_str(), 1);
  fnd::Bundle::resetMain();
  std::string channel = YRKAppContext().channelNo();
  if (saved) {
    setenv("QUILLON_SOURCE_DIR", savedDir.c_str(), 1);
  } else {
    unsetenv("QUILLON_SOURCE_DIR");
  }
  EXPECT_EQ(channel.size(), 20u);
  EXPECT_EQ(channel.rfind("ABCDEFGH", 0), 0u);
}

TEST(YRKCompareVersionText, ComparesNumbersNotCharacters) {
  struct Case {
    const char* a;
    const char* b;
    int order;
  };
  for (const Case& c : {Case{"1.10", "1.9", 1}, Case{"1.9", "1.10", -1}, Case{"2.0", "10.0", -1},
                        Case{"1.2", "1.2.0", 0}, Case{"1.2.1", "1.2", 1}, Case{"01.2", "1.2", 0},
                        Case{"1.2b", "1.2a", 1}, Case{"1.2", "1.2a", -1}, Case{"", "", 0},
                        Case{"99999999999999999999999.1", "99999999999999999999998.9", 1}}) {
    EXPECT_EQ(YRKCompareVersionText(c.a, c.b), c.order) << c.a << " vs " << c.b;
  }
}

TEST_F(YRKAppContextTest, UpdateAndFirstUseOfAVersionCompareAsVersions) {
  YRKAppContext context;
  fnd::Bundle::main().setInfoValue("CFBundleShortVersionString", fnd::Value("1.9"));
  EXPECT_FALSE(context.isNeedToUpdate());  // no dispatch answer yet
  context.setSchdInfo(dispatchAnswer("1.10"));
  EXPECT_TRUE(context.isNeedToUpdate());
  context.setSchdInfo(dispatchAnswer("1.9"));
  EXPECT_FALSE(context.isNeedToUpdate());
  context.setSchdInfo(dispatchAnswer(""));
  EXPECT_FALSE(context.isNeedToUpdate());

  auto& defaults = fnd::UserDefaults::standard();
  defaults.setString("1.9", "kAppLastVersion");
  fnd::Bundle::main().setInfoValue("CFBundleShortVersionString", fnd::Value("1.10"));
  EXPECT_TRUE(context.isFirstTimeUseThisVersion());
  EXPECT_EQ(defaults.stringForKey("kAppLastVersion"), "1.10");
  EXPECT_TRUE(context.isFirstTimeUseThisVersion());  // the run's first answer is kept
  EXPECT_FALSE(YRKAppContext().isFirstTimeUseThisVersion());

  // Going back to an older build is no first use of a new version.
  fnd::Bundle::main().setInfoValue("CFBundleShortVersionString", fnd::Value("1.9"));
  EXPECT_FALSE(YRKAppContext().isFirstTimeUseThisVersion());
  defaults.removeObjectForKey("kAppLastVersion");
  EXPECT_TRUE(YRKAppContext().isFirstTimeUseThisVersion());
}

TEST_F(YRKAppContextTest, FirstLaunchIsTrueExactlyOnce) {
  EXPECT_TRUE(YRKAppContext().isFirstLaunchApp());
  YRKAppContext context;
  EXPECT_FALSE(context.isFirstLaunchApp());
  EXPECT_FALSE(context.isFirstLaunchApp());
}

TEST_F(YRKAppContextTest, DeviceTypeFollowsTheScreensLongerSide) {
  struct Case {
    double w, h;
    fnd::UserInterfaceIdiom idiom;
    int32_t type;
  };
  fnd::DeviceProfile saved = fnd::Device::current().profile();
  for (const Case& c : {Case{320, 480, fnd::UserInterfaceIdiom::Phone, 1}, Case{320, 568, fnd::UserInterfaceIdiom::Phone, 2},
                        Case{375, 667, fnd::UserInterfaceIdiom::Phone, 3}, Case{414, 736, fnd::UserInterfaceIdiom::Phone, 4},
                        Case{375, 812, fnd::UserInterfaceIdiom::Phone, 5}, Case{768, 1024, fnd::UserInterfaceIdiom::Pad, 0},
                        Case{320, 480, fnd::UserInterfaceIdiom::Pad, 0}}) {
    fnd::DeviceProfile profile = saved;
    profile.idiom = c.idiom;
    fnd::Device::current().setProfile(profile);
    ui::Screen::setMetrics(gfx::Size{c.w, c.h}, 2);
    YRKAppContext context;
    EXPECT_EQ(context.predictDeviceType(), c.type) << c.w << "x" << c.h;
  }
  fnd::Device::current().setProfile(saved);
}

TEST_F(YRKAppContextTest, OnlyTheMACycleListMovesMaxMA) {
  YRKAppContext context;
  context.tecIndexCycles();
  EXPECT_EQ(context.maxMA(), 30);
  context.setTecIndexCycles(fnd::Value::array({"5", "120"}), "VOLMA");
  EXPECT_EQ(context.maxMA(), 30);
  context.setTecIndexCycles(fnd::Value::array({"5", "250", "10"}), "MA");
  EXPECT_EQ(context.maxMA(), 250);
  context.setTecIndexCycles(fnd::Value::array(), "MA");
  EXPECT_EQ(context.maxMA(), 0);
}

TEST_F(YRKAppContextTest, IdentityComesFromTheBundleAndConfiguration) {
  YRKAppContext context;
  EXPECT_EQ(YRKAppContext::platformId(), "26");
  EXPECT_EQ(context.terminalId(), "26");
  EXPECT_FALSE(context.urlScheme().empty());
  fnd::Bundle::main().setInfoValue("CFBundleURLTypes", fnd::Value::array());
  EXPECT_FALSE(context.urlScheme().empty());  // read once and kept
  EXPECT_EQ(context.deviceUnionId(), YRKAppContext().deviceUnionId());
  context.setDeviceToken("tok");
  EXPECT_EQ(YRKAppContext().deviceToken(), "tok");
  context.setDeviceToken("");
}

}  // namespace YRKAppContext_test
}  // namespace yrk
