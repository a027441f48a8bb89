// The lottery notice settings against the loopback lottery server: the switches show what the
// server keeps, a change is one save and a read 0.2 seconds later; the live-score reminders are
// kept in the user defaults and read back.
#include <gtest/gtest.h>

#include <condition_variable>
#include <mutex>

#include "AccountServiceTestSupport.h"
#include "DLUserManagementTestSupport.h"
#include "Foundation/RunLoop.h"
#include "Foundation/UserDefaults.h"
#include "LotteryServer.h"
#include "SubInterfacePeerJson.h"
#include "UIKit/NavigationController.h"
#include "UIKit/Toast.h"
#include "UIKit/Window.h"
#include "UIViewController+HUD.h"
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
    releaseSaves();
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

  // From now on the server answers a save only after releaseSaves.
  void holdSaves() {
    auto answer = json.connectionItemHandler(3004, 207, 0);
    auto gate = gate_;
    json.setConnectionItemHandler(3004, 207, 0, [gate, answer](const fnd::Value& header, const fnd::Value& data,
                                                                 uint64_t connection) {
      if (data["type"].stringValue() == "111") {
        std::unique_lock lock(gate->mutex);
        ++gate->held;
        gate->changed.notify_all();
        gate->changed.wait(lock, [&] { return gate->open; });
      }
      return answer ? answer(header, data, connection) : fnd::Value();
    });
  }
  void releaseSaves() {
    std::lock_guard lock(gate_->mutex);
    gate_->open = true;
    gate_->changed.notify_all();
  }
  int heldSaves() const {
    std::lock_guard lock(gate_->mutex);
    return gate_->held;
  }
  static bool indicatorShown(const ui::ViewController& page) {
    auto hud = UIViewController_HUD::hud(page);
    return hud && hud->superview() && hud->isShowing();
  }

  struct Gate {
    std::mutex mutex;
    std::condition_variable changed;
    bool open = false;
    int held = 0;
  };
  std::shared_ptr<Gate> gate_ = std::make_shared<Gate>();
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

TEST_F(PushPages, ASaveKeepsTheIndicatorUpUntilItsAnswer) {
  auto page = open<YRKLTPushViewController>();
  ASSERT_TRUE(test::waitUntil([&] { return page->pushInfo() != nullptr; }, 10));
  EXPECT_FALSE(indicatorShown(*page)) << "a read shows none";
  holdSaves();
  flip(*page->cells()[0]->mySwitch(), true);
  ASSERT_TRUE(test::waitUntil([&] { return heldSaves() == 1; }, 10));
  fnd::RunLoop::main().runUntilIdle();
  ASSERT_TRUE(indicatorShown(*page));
  EXPECT_FALSE(UIViewController_HUD::hud(*page)->dimBackground());
  EXPECT_TRUE(page->cells()[0]->mySwitch()->isOn()) << "where the user put it";
  releaseSaves();
  ASSERT_TRUE(test::waitUntil([&] { return page->savesTaken() == 1; }, 10));
  ASSERT_TRUE(test::waitUntil([&] {
    pass(0.1);
    return !indicatorShown(*page);
  }, 10));

  // A change handed over as a notification's user information is saved the same way.
  page->observeRemindSetting({"remind", nullptr, fnd::Value::dictionary({{"remind_win", false}})});
  ASSERT_TRUE(test::waitUntil([&] { return page->savesTaken() == 2; }, 10));
  EXPECT_EQ(lottery.noticeSettings("9001")["remind_win"].intValue(), 0);
}

TEST_F(PushPages, AnAccountResultReadsTheSettingsOrClosesThePage) {
  struct Case {
    int code;
    bool stays;
    bool toast;
  };
  const Case cases[] = {{0, true, false},  {3, true, false},   {4, false, true},   {1, false, false},
                        {2, false, false}, {5, false, false},  {7, false, false},  {10, false, false},
                        {14, false, false}, {17, false, false}};
  auto root = open<YRKLTLiveScoreSettingViewController>();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.code);
    nav->popToViewController(root, false);
    ui::ToastCenter::shared().clear();
    auto page = open<YRKLTPushViewController>();
    ASSERT_TRUE(test::waitUntil([&] { return page->pushInfo() != nullptr; }, 10));
    const size_t reads = sent("139");
    const size_t toasts = ui::ToastCenter::shared().shownTexts().size();
    page->handAccountResultDelegate(c.code);
    if (c.stays) {
      ASSERT_TRUE(test::waitUntil([&] { return sent("139") == reads + 1; }, 10));
      pass(1);
      EXPECT_TRUE(nav->topViewController() == page);
      continue;
    }
    if (c.toast) {
      pass(0.1);
      EXPECT_TRUE(nav->topViewController() == page) << "closes with the message, 0.2 seconds later";
      pass(0.2);
    }
    pass(0.5);
    EXPECT_TRUE(nav->topViewController() == root) << "closed";
    const auto& shown = ui::ToastCenter::shared().shownTexts();
    if (c.toast) {
      ASSERT_GT(shown.size(), toasts);
      EXPECT_EQ(shown.back(), "获取权限失败，请重试");
    } else {
      EXPECT_EQ(shown.size(), toasts) << "no message";
    }
  }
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
