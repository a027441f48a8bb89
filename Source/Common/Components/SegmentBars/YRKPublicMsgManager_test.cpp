// Public messages: what a message keeps, the list address of pushes and answers, the tip bar on
// a root page and the tap that opens the message.
#include "YRKPublicMsgManager.h"

#include <gtest/gtest.h>

#include "LoadingTestSupport.h"
#include "MRDPushPackageData.h"
#include "NoticeTestSupport.h"
#include "UIKit/NavigationController.h"
#include "YRKAppContext.h"
#include "YRKProjectContext.h"
#include "YRKStockBaseViewController.h"
#include "UIKit/Button.h"
#include "UIViewController+HUD.h"
#include "UIViewController+Util.h"

namespace yrk {
namespace YRKPublicMsgManager_test {

// The navigation controller of the tab on show.
class OneTabShell : public YRKProjectShell {
 public:
  // Gives the same controller for every tab index, so the project context finds it whatever tab it
  // asks for.
  explicit OneTabShell(std::shared_ptr<ui::NavigationController> nav) : nav_(std::move(nav)) {}
  std::shared_ptr<ui::NavigationController> navigationViewController(int32_t) const override { return nav_; }

 private:
  std::shared_ptr<ui::NavigationController> nav_;
};

// The arguments stand in the order check value, header type, title, message address, list address.
std::shared_ptr<MRDPackageData2996> message(int32_t crc, int32_t type, std::string title, std::string url,
                                            std::string list) {
  auto m = std::make_shared<MRDPackageData2996>();
  m->setCrc(crc);
  m->setType(type);
  m->setTitle(std::move(title));
  m->setUrl(std::move(url));
  m->setUrlList(std::move(list));
  return m;
}

class PublicMessageTest : public test::LoadingWindowTest {
 protected:
  void SetUp() override {
    LoadingWindowTest::SetUp();
    // Stored defaults can outlive a test, so both keys are removed before the manager is made: its
    // constructor already reads the list address.
    defaults.removeObjectForKey(YRKPublicMsgManager::kCrcKey);
    defaults.removeObjectForKey(YRKPublicMsgManager::kLastUrlListKey);
    // Without market observation the messages come only from the tests' own takeMessage calls.
    manager = YRKPublicMsgManager::create({.defaults = &defaults, .observeMarket = false});
    // placeTip takes the title from the shared manager and its delayed block resets that one, so
    // the manager under test has to be it.
    YRKPublicMsgManager::setShared(manager);
    YRKPublicMsgManager::setServices({.open = [this](const std::string& u) { opened.push_back(u); },
                                      .tipSwitch = [this] { return tipSwitch; },
                                      .countOperation = [this](int64_t id) { counted.push_back(id); }});
  }
  void TearDown() override {
    YRKProjectContext::sharedInstance().setShell(nullptr);
    // The installed callbacks capture this fixture and must go before it does.
    YRKPublicMsgManager::setServices({});
    YRKPublicMsgManager::setShared(nullptr);
    LoadingWindowTest::TearDown();
  }
  // A root page with the message entry in a navigation controller on the window.
  std::shared_ptr<ui::NavigationController> rootPage() {
    auto page = CMViewController::create<YRKStockBaseViewController>();
    auto nav = std::make_shared<ui::NavigationController>(page);
    ui::setRootViewController(*window, nav);
    // Needed for the bar: showPublicMsgViewWithAnimation returns at once for a page without this
    // button.
    page->setLeftMenuButton(entry);
    YRKProjectContext::sharedInstance().setShell(std::make_shared<OneTabShell>(nav));
    driver.runUntilIdle();
    return nav;
  }

  fnd::UserDefaults defaults{"public-message-test"};
  std::shared_ptr<ui::Button> entry = std::make_shared<ui::Button>(gfx::Rect{0, 0, 40, 44});
  test::ScopedNoticeManager notices;
  std::shared_ptr<YRKPublicMsgManager> manager;
  bool tipSwitch = true;
  std::vector<std::string> opened;
  std::vector<int64_t> counted;
};

TEST_F(PublicMessageTest, MessagesKeepTheirCheckValueAndListAddress) {
  // With the switch off, takeMessage still stores everything but no bar comes up, so the steps
  // test storage alone.
  tipSwitch = false;
  struct Step {
    const char* name;
    std::shared_ptr<MRDPackageData2996> m;
    bool pushed;
    int32_t crc;
    std::string lastUrlList;
  };
  const std::string defaultList = YRKConfiguredServer("NewsWebServer") + YRKPublicMsgManager::kDefaultListPath;
  // The steps run in order on one manager, and each builds on what the last one left. The check
  // value goes 5, 6, 7, stays 7 for the ignored type 2, then reads 0 for -4.
  const Step steps[] = {
      {"a push without list address: the default list page", message(5, 1, "停牌公告", "https://n/1", ""), true, 5,
       defaultList},
      {"an answer with a list address keeps the list entry's", message(6, 1, "开市提醒", "", "https://n/l2"), false, 6,
       defaultList},
      {"a push with one takes it", message(7, 1, "新股", "", "https://n/l3"), true, 7, "https://n/l3"},
      {"another header type changes nothing", message(8, 2, "x", "https://n/x", "https://n/lx"), true, 7,
       "https://n/l3"},
      {"a negative check value is kept as 0", message(-4, 1, "y", "", ""), false, 0, "https://n/l3"},
  };
  for (const auto& s : steps) {
    SCOPED_TRACE(s.name);
    manager->takeMessage(*s.m, s.pushed);
    EXPECT_EQ(manager->crc(), s.crc);
    EXPECT_EQ(manager->lastUrlList(), s.lastUrlList);
  }
  // A second manager on the same defaults stands for the restart; it loads the address in its
  // constructor.
  EXPECT_EQ(YRKPublicMsgManager::create({.defaults = &defaults, .observeMarket = false})->lastUrlList(), "https://n/l3")
      << "the list address survives a restart";
  // With the switch off no bar shows, but the list entry opens the stored list.
  rootPage();
  // isNeedShow_ is true after the last step; it is the switch that makes the answer false.
  EXPECT_FALSE(manager->hasMessageWaiting());
  EXPECT_FALSE(manager->isExist());
  manager->handlePublicListTap();
  // One tap on the list entry opens one address and counts one operation, although four messages
  // were taken before it.
  EXPECT_EQ(opened, std::vector<std::string>{"https://n/l3"});
  EXPECT_EQ(counted, std::vector<int64_t>{20229});
}

TEST_F(PublicMessageTest, TheTipBarShowsOnARootPageAndATapOpensTheMessage) {
  auto nav = rootPage();
  manager->takeMessage(*message(9, 1, "今晚系统升级", "https://n/m9", "https://n/l9"), true);
  auto tip = nav->view()->viewWithTag(YRKPublicMsgManager::kTipTag);
  ASSERT_TRUE(tip);
  EXPECT_TRUE(manager->isExist());
  // Showing the bar lights the red point, and the tap further down puts it out.
  EXPECT_FALSE(notices->isRpHidden(YRKPublicMsgManager::kRedPointType));
  // A second message while it shows does not stack a second bar.
  manager->takeMessage(*message(10, 1, "第二条", "https://n/m10", ""), true);
  ASSERT_TRUE(driver.tap(*tip));
  // The bar went up for message 9, but message 10 has replaced the address since, and the tap
  // reads the address when it happens.
  EXPECT_EQ(opened, std::vector<std::string>{"https://n/m10"});
  EXPECT_TRUE(notices->isRpHidden(YRKPublicMsgManager::kRedPointType));
  EXPECT_FALSE(manager->isNeedShow());

  // A pushed page on top: no bar.
  manager->closePublicMessageView();
  nav->pushViewController(CMViewController::create<YRKStockBaseViewController>(), false);
  driver.runUntilIdle();
  manager->takeMessage(*message(11, 1, "第三条", "", ""), true);
  EXPECT_FALSE(nav->view()->viewWithTag(YRKPublicMsgManager::kTipTag));
  // Two pages on the stack keep the bar away but do not use the message up: isNeedShow_ stays
  // true.
  EXPECT_TRUE(manager->hasMessageWaiting());
  // Back on the root page it shows, and waits no more.
  nav->popToRootViewController(false);
  driver.runUntilIdle();
  // The manager does not watch the stack itself, so coming back to the root page needs this call.
  manager->showPublicMsgView();
  EXPECT_TRUE(nav->view()->viewWithTag(YRKPublicMsgManager::kTipTag));
  // isNeedShow_ is still true here; the bar on screen (isExist_) is what ends the waiting.
  EXPECT_FALSE(manager->hasMessageWaiting());
}

// Trade pages keep their side-menu gesture as the sign of a page the bar may cover: the bar
// shows over a trade stack whose first page is a trade page, however deep, while the visible
// trade page allows the gesture.
TEST_F(PublicMessageTest, OverTradePagesTheBarFollowsTheSideGesture) {
  // Plain controllers and not tip hosts, so the manager places the tip itself through placeTip.
  auto tradePage = [](bool sideGesture) {
    auto page = CMViewController::create<CMViewController>();
    UIViewController_HUD::markTradePage(*page);
    UIViewController_Util::setEnableSideGesture(*page, sideGesture);
    return page;
  };
  struct Case {
    const char* name;
    std::vector<std::shared_ptr<CMViewController>> stack;
    bool shows;
  };
  // The two refusals come from different places. With the gesture off canShowMsgView says no; the
  // trade page on a market root passes there and is stopped in showPublicMsgView, because the
  // first page is not a trade page.
  const Case cases[] = {
      {"a trade root page with the gesture", {tradePage(true)}, true},
      {"a trade page on a trade root, the gesture on", {tradePage(true), tradePage(true)}, true},
      {"a trade page on a trade root, the gesture off", {tradePage(true), tradePage(false)}, false},
      {"a trade page on a market root", {CMViewController::create<YRKStockBaseViewController>(), tradePage(true)}, false},
  };
  int32_t crc = 20;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto nav = std::make_shared<ui::NavigationController>(c.stack.front());
    for (size_t i = 1; i < c.stack.size(); ++i) nav->pushViewController(c.stack[i], false);
    ui::setRootViewController(*window, nav);
    YRKProjectContext::sharedInstance().setShell(std::make_shared<OneTabShell>(nav));
    driver.runUntilIdle();
    manager->takeMessage(*message(++crc, 1, "交易提醒", "https://n/t", ""), true);
    EXPECT_EQ(nav->view()->viewWithTag(YRKPublicMsgManager::kTipTag) != nullptr, c.shows);
    EXPECT_EQ(manager->isExist(), c.shows);
    manager->closePublicMessageView();
    // Closing clears only isExist_. Without these two resets the time and the waiting flag of one
    // case would carry over into the next.
    manager->setLastDate(std::nullopt);
    manager->setIsNeedShow(false);
  }
}

}  // namespace YRKPublicMsgManager_test
}  // namespace yrk
