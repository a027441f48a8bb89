// The lottery notice settings against the loopback lottery server: the switches show what the
// server keeps, a change is one save and a read 0.2 seconds later; the live-score reminders are
// kept in the user defaults and read back.
#include <gtest/gtest.h>

#include "AccountServiceTestSupport.h"
#include "DLUserManagementTestSupport.h"
#include "Foundation/RunLoop.h"
#include "Foundation/UserDefaults.h"
#include "LotteryServer.h"
#include "SubInterfacePeerJson.h"
#include "UIKit/NavigationController.h"
#include "UIKit/Window.h"
#include "YRKLTAccountReplies.h"
#include "YRKLTPeerTestSupport.h"
#include "YRKLTPushViewController.h"
#include "YRKLTReplyClasses.h"
#include "YRKProjectContext.h"
#include "YRKSubInterTestSupport.h"
#include "YRKUIThemeManger.h"
#include "testing/PageGallery.h"

namespace yrk {
namespace YRKLTPushPages_test {

class PushPages : public test::LotteryPeerTest {
 protected:
  void SetUp() override {
    test::LotteryPeerTest::SetUp();
    if (HasFatalFailure()) return;
    user.logIn("quill", fnd::Value::dictionary({{"uik_userId", "9001"}, {"uik_chengicainickname", "彩友"}}));
    window->makeKeyAndVisible();
  }
  void TearDown() override {
    nav.reset();
    window.reset();
    ui::WindowRegistry::shared().reset();
    test::LotteryPeerTest::TearDown();
  }
  template <class Page>
  std::shared_ptr<Page> open() {
    auto page = CMViewController::create<Page>();
    if (!nav) {
      nav = std::make_shared<ui::NavigationController>(page);
      ui::setRootViewController(*window, nav);
    } else {
      nav->pushViewController(page, false);
    }
    pass(0.5);
    return page;
  }
  void pass(double seconds) { net.clock->clock().advanceStepwise(seconds); }
  size_t sent(const char* type) {
    size_t n = 0;
    for (const auto& item : json.requestItems(3004))
      if (item["header"]["service"].str() == "207" && item["data"]["type"].stringValue() == type) ++n;
    return n;
  }
  fnd::Value lastSent(const char* type) {
    fnd::Value last;
    for (const auto& item : json.requestItems(3004))
      if (item["header"]["service"].str() == "207" && item["data"]["type"].stringValue() == type) last = item["data"];
    return last;
  }
  void flip(ui::Switch& s, bool on) {
    s.setOn(on);
    s.sendActionsForControlEvents(ui::ControlEvents::ValueChanged);
  }

  test::ScopedDefault remind{"remindDic", fnd::Value()};
  std::shared_ptr<ui::Window> window = std::make_shared<ui::Window>(gfx::Rect{0, 0, 375, 667});
  std::shared_ptr<ui::NavigationController> nav;
};

TEST_F(PushPages, SwitchesShowWhatTheServerKeepsAndAChangeIsReadAgain) {
  auto page = open<YRKLTPushViewController>();
  ASSERT_TRUE(test::waitUntil([&] { return page->pushInfo() != nullptr; }, 10));
  ASSERT_EQ(page->cells().size(), 3u);
  ASSERT_TRUE(page->cells()[0]->mySwitch());
  EXPECT_FALSE(page->cells()[1]->mySwitch()) << "开奖信息 opens a page";
  EXPECT_FALSE(page->cells()[0]->mySwitch()->isOn());

  const size_t reads = sent("139");
  flip(*page->cells()[0]->mySwitch(), true);
  ASSERT_TRUE(test::waitUntil([&] { return lottery.noticeSettings("9001")["remind_win"].intValue() == 1; }, 10));
  const fnd::Value save = lastSent("111");
  EXPECT_TRUE(save["remind_win"].isBool());
  EXPECT_EQ(save["chengcai_account_id"].str(), "9001");
  EXPECT_EQ(save["chengcai_account_name"].str(), "彩友");
  EXPECT_FALSE(save.get("remind_top_205")) << "one change a request";
  ASSERT_TRUE(test::waitUntil([&] { return page->savesTaken() == 1; }, 10));
  pass(0.15);
  fnd::RunLoop::main().runUntilIdle();
  EXPECT_EQ(sent("139"), reads) << "not before 0.2 seconds";
  pass(0.1);
  ASSERT_TRUE(test::waitUntil([&] { return sent("139") == reads + 1; }, 10));
  ASSERT_TRUE(test::waitUntil([&] { return page->pushInfo()->remind_win == 1; }, 10));
  EXPECT_TRUE(page->cells()[0]->mySwitch()->isOn());

  page->cells()[1]->tap();
  pass(0.5);
  auto draws = std::dynamic_pointer_cast<YRKLTLotteryInfomationSettingViewController>(nav->topViewController());
  ASSERT_TRUE(draws);
  EXPECT_EQ(draws->title(), "开奖信息设置");
  ASSERT_TRUE(test::waitUntil([&] { return draws->pushInfo() != nullptr; }, 10));
  ASSERT_EQ(draws->cells().size(), 7u);
  auto bigHappy = draws->cells()[1]->mySwitch();
  ASSERT_EQ(bigHappy->tag(), 4);
  flip(*bigHappy, true);
  ASSERT_TRUE(test::waitUntil([&] {
    pass(0.1);
    return lottery.noticeSettings("9001")["remind_lottery_result"]["4"].intValue() == 1;
  }, 10));
  EXPECT_TRUE(lastSent("111")["remind_lottery_result_4"].boolValue());
  ASSERT_TRUE(test::waitUntil([&] {
    pass(0.1);
    return draws->pushInfo() && draws->pushInfo()->remind_lottery_result["4"].boolValue();
  }, 10));
  for (const auto& cell : draws->cells())
    EXPECT_EQ(cell->mySwitch()->isOn(), cell->mySwitch()->tag() == 4) << cell->lotteryNameLabel()->text();
}

TEST_F(PushPages, LiveScoreRemindersAreKeptAndReadBack) {
  auto page = open<YRKLTLiveScoreSettingViewController>();
  ASSERT_EQ(page->cells().size(), 3u);
  for (const auto& cell : page->cells()) EXPECT_FALSE(cell->mySwitch()->isOn());
  flip(*page->cells()[1]->mySwitch(), true);
  flip(*page->cells()[1]->mySwitch(), false);
  EXPECT_EQ(page->remindDic()["remind_game_event"].intValue(), 0);
  flip(*page->cells()[0]->mySwitch(), true);
  fnd::Value stored = fnd::UserDefaults::standard().objectForKey("remindDic");
  EXPECT_EQ(stored["remind_game_start"].intValue(), 1);
  EXPECT_EQ(stored["remind_game_event"].intValue(), 0);
  ASSERT_TRUE(test::waitUntil([&] {
    pass(0.1);
    return fnd::UserDefaults::standard().objectForKey("remindDic")["isSynchro"].boolValue();
  }, 10)) << "the server has taken them";
  EXPECT_EQ(lottery.noticeSettings("9001")["remind_game_start"].intValue(), 1);

  nav.reset();
  auto again = open<YRKLTLiveScoreSettingViewController>();
  EXPECT_TRUE(again->cells()[0]->mySwitch()->isOn()) << "read back";
  EXPECT_FALSE(again->cells()[1]->mySwitch()->isOn());
}

TEST_F(PushPages, Gallery) {
  auto& themes = YRKUIThemeManger::sharedYRKUIThemeManger();
  const uint64_t startTheme = themes.themeIndex();
  const std::pair<uint64_t, const char*> variants[] = {{1, "light"}, {0, "dark"}};
  for (const auto& [index, theme] : variants) {
    themes.changeThemeWithIndex(index);
    nav.reset();
    auto page = open<YRKLTPushViewController>();
    ASSERT_TRUE(test::waitUntil([&] { return page->pushInfo() != nullptr; }, 10));
    pass(1);
    quillon::gallery::checkWindowGolden(*window, __FILE__, "LotteryPush", std::string("PushSettings_") + theme);
    open<YRKLTLotteryInfomationSettingViewController>();
    pass(1);
    quillon::gallery::checkWindowGolden(*window, __FILE__, "LotteryPush", std::string("DrawNotices_") + theme);
    open<YRKLTLiveScoreSettingViewController>();
    pass(1);
    quillon::gallery::checkWindowGolden(*window, __FILE__, "LotteryPush", std::string("LiveScoreReminders_") + theme);
  }
  themes.changeThemeWithIndex(startTheme);
}

}  // namespace YRKLTPushPages_test
}  // namespace yrk
