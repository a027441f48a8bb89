// The minute-page menu: the built-in lists and menu types to actions (tables), the day's plan
// from the loopback news server (cached when it has entries, malformed and empty plans), the web
// entries that may open, and the actions: F10 and report pages, the share panel's cover, the
// theme switch.

#include "YRKMinuteMenuManager.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "AccountService.h"
#include "AccountWebServer.h"
#include "CMSegmentControl.h"
#include "Foundation/Reachability.h"
#include "SDK/WXApi.h"
#include "SDK/WeiboSDK.h"
#include "ShareKitsTestSupport.h"
#include "UIKit/Toast.h"
#include "YRKAppContext.h"
#include "DLUserManagementTestSupport.h"
#include "YRKNewPriceAlertSettingVC.h"
#include "YRKStockFriendsShareViewController.h"
#include "CMWebViewLoadExtendObject.h"
#include "Foundation/Sandbox.h"
#include "StockExtendTestSupport.h"
#include "UIKit/Application.h"
#include "UIKit/Window.h"
#include "YRKPageJumpStandIns.h"
#include "YRKPopoverView.h"
#include "YRKShareView.h"
#include "YRKStockModel.h"
#include "YRKTrendViewController.h"
#include "CMBounceAnimation.h"
#include "UIKit/Screen.h"
#include "YRKUIThemeManger.h"

namespace yrk {
namespace YRKMinuteMenuManager_test {

// Reduces a list to its titles so that order and content are compared at once, with readable
// output when they differ.
std::vector<std::string> names(const MinuteMenuList& list) {
  std::vector<std::string> out;
  for (const auto& item : list) out.push_back(item->menuname);
  return out;
}

// The lists are compared as wholes, so an entry added, dropped or moved fails here. Order matters
// because popover rows are matched to entries by index.
TEST(MinuteMenuLists, BuiltInListsAndKinds) {
  EXPECT_EQ(names(YRKMinuteMenuManager::defaultMenues()), (std::vector<std::string>{"股友会", "资讯", "题材", "大单"}));
  EXPECT_EQ(names(YRKMinuteMenuManager::defaultMoreMenues()),
            (std::vector<std::string>{"预警", "老版F10", "盘口", "板块联动", "L2", "技术面", "数据面", "添加到桌面"}));
  EXPECT_EQ(names(YRKMinuteMenuManager::moreTabMenus(1)),
            (std::vector<std::string>{"公告", "研报", "板块联动", "技术面", "数据面"}));
  // For types 2 and 11 the first title moves from "公告" to "研报", which shows that exactly the
  // leading entry was dropped.
  EXPECT_EQ(YRKMinuteMenuManager::moreTabMenus(2).front()->menuname, "研报");
  EXPECT_EQ(YRKMinuteMenuManager::moreTabMenus(11).front()->menuname, "研报");
  for (const auto& item : YRKMinuteMenuManager::defaultMoreMenues()) EXPECT_EQ(item->menuflag, 1);
  // Pairs of menu type and expected section. 5 is a real menu type without a section; 0 and 99 are
  // no menu types at all. All three must give 0.
  const std::pair<int64_t, int64_t> kinds[] = {{1, 3}, {2, 2}, {3, 8}, {4, 1}, {13, 10}, {15, 10}, {5, 0}, {0, 0}, {99, 0}};
  for (const auto& [type, kind] : kinds) EXPECT_EQ(YRKMinuteMenuManager::getMenuSectionTypeWithMenuType(type), kind) << type;
}

TEST(MinuteMenuLinks, OnlyHttpsAddressesOnTheSystemsHostsOpen) {
  test::ScopedSetting hosts("TokenHosts", fnd::Value::array({"menu.quillon.test"}));
  // The fourth address only begins with the allowed host's name, and the fifth has it before "@",
  // where it is user information and not the host. A test on the start of the text would let both
  // through, so they hold the check to the real host.
  const std::pair<const char*, bool> cases[] = {
      {"https://menu.quillon.test/plan/a.html", true},   {"http://menu.quillon.test/plan/a.html", false},
      {"https://elsewhere.test/a.html", false},           {"https://menu.quillon.test.evil.test/a", false},
      {"https://menu.quillon.test@evil.test/a", false},   {"", false},
      {"javascript:alert(1)", false},
  };
  // A refused address must come back as "", not merely changed, since callers test for an empty
  // text.
  for (const auto& [url, opens] : cases)
    EXPECT_EQ(YRKMinuteMenuManager::allowedWebAddress(url), opens ? std::string(url) : std::string()) << url;
}

// Gives each test a manager of its own, pointed at the loopback news server and set to one
// security. Tests that go through the stock page's hooks or its popover reach the shared manager
// instead, which keeps its state from one test to the next.
class MinuteMenuTest : public test::StockExtendTest {
 protected:
  void SetUp() override {
    StockExtendTest::SetUp();
    installMinuteMenu(fnd::ClassRegistry::shared());
    // A plan of today left by an earlier test would be taken from disk, no request would go out,
    // and load() would wait in vain.
    std::filesystem::remove(planFile());
    manager = YRKMinuteMenuManager::create();
    manager->setNewsServer(news.urlFor(""));
    manager->setCode("SH600100");
    manager->setCodeName("江岳银行");
    manager->setStockType(1);
    manager->setMarketType(1);
  }
  void TearDown() override {
    // The panel and the cover sit in the window, not in the manager, so dropping the manager alone
    // would leave them on screen for the next test. The panel has to be fetched before the reset.
    if (manager && manager->shareView()) manager->shareView()->removeFromSuperview();
    if (window)
      if (auto cover = window->viewWithTag(YRKMinuteMenuManager::kCoverTag)) cover->removeFromSuperview();
    manager.reset();
    StockExtendTest::TearDown();
  }
  static std::string planFile() { return fnd::Sandbox::documents() + "/" + YRKMinuteMenuManager::kPlanFile; }
  // Waits for the request to reach the server, then settles so that the reply is handled before
  // the test looks at the lists. Usable only where a request is expected: a manager with today's
  // cache sends none.
  void load() {
    manager->loadMenu();
    ASSERT_TRUE(waitFor([&] { return news.requestCount(YRKMinuteMenuManager::kPlanPath) >= 1; }));
    settle();
  }
  static fnd::Value entry(int64_t type, const char* name) {
    // The type is given as text on purpose, so that reading a numeric text as a number is covered
    // as well.
    return fnd::Value::dictionary({{"menutype", fnd::Value(std::to_string(type))},
                                   {"menuname", fnd::Value(name)},
                                   {"countid", fnd::Value(int64_t(300))},
                                   {"menuflag", fnd::Value(int64_t(1))}});
  }
  std::shared_ptr<YRKMinuteMenuManager> manager;
};

TEST_F(MinuteMenuTest, APlanWithEntriesIsCachedAndReplacesItsListOnly) {
  // The short list is empty and the long one has two entries, so a single plan shows both the
  // fallback and the replacement.
  news.setJson(YRKMinuteMenuManager::kPlanPath,
               fnd::Value::dictionary({{"config", fnd::Value::dictionary(
                                                      {{"menuindex", fnd::Value::array()},
                                                       {"menumore", fnd::Value::array({entry(13, "活动"), entry(6, "F10")})}})}}));
  load();
  ASSERT_TRUE(manager->menuData());
  // The plan carries the day it was fetched, which is what the next manager compares to decide
  // whether the cache still holds.
  EXPECT_EQ(manager->menuData()->time(), YRKMinuteMenuManager::today());
  EXPECT_EQ(names(manager->menues()), names(YRKMinuteMenuManager::defaultMenues()));
  EXPECT_EQ(names(manager->moreMenues()), (std::vector<std::string>{"活动", "F10"}));
  EXPECT_EQ(manager->moreMenues().front()->menutype, 13);  // a numeric text reads as a number
  ASSERT_TRUE(std::filesystem::exists(planFile()));

  // A fresh manager takes today's cached plan without asking again.
  auto next = YRKMinuteMenuManager::create();
  next->setNewsServer(news.urlFor(""));
  next->loadMenu();
  // Gives a request that should not exist time to arrive; without it the count below could pass
  // too early.
  settle();
  // Still the first manager's request, so the entries checked next can only have come from the
  // file.
  EXPECT_EQ(news.requestCount(YRKMinuteMenuManager::kPlanPath), 1u);
  EXPECT_EQ(names(next->moreMenues()), (std::vector<std::string>{"活动", "F10"}));
}

TEST_F(MinuteMenuTest, EmptyAndMalformedPlansAreNotCached) {
  news.setJson(YRKMinuteMenuManager::kPlanPath,
               fnd::Value::dictionary({{"config", fnd::Value::dictionary({{"menuindex", fnd::Value::array()},
                                                                          {"menumore", fnd::Value::array()}})}}));
  load();
  // The plan is held although it has no entries: that keeps the manager from asking again, while
  // the menus show the built-in lists.
  ASSERT_TRUE(manager->menuData());
  EXPECT_FALSE(std::filesystem::exists(planFile()));
  EXPECT_EQ(names(manager->moreMenues()), names(YRKMinuteMenuManager::defaultMoreMenues()));

  // JSON that breaks off cannot be parsed. Since the empty plan above was not cached, this second
  // manager has to ask too, which brings the request count to 2.
  news.setBody(YRKMinuteMenuManager::kPlanPath, "[1, 2");
  auto other = YRKMinuteMenuManager::create();
  other->setNewsServer(news.urlFor(""));
  other->loadMenu();
  ASSERT_TRUE(waitFor([&] { return news.requestCount(YRKMinuteMenuManager::kPlanPath) == 2; }));
  settle();
  EXPECT_FALSE(std::filesystem::exists(planFile()));
  EXPECT_EQ(names(other->menues()), names(YRKMinuteMenuManager::defaultMenues()));
}

TEST_F(MinuteMenuTest, EntriesOpenTheirPages) {
  test::ScopedSetting server("NewsWebServer", fnd::Value(content->base()));
  // Advances the clock by a second before looking, so that a push animation is over and the new
  // page is the top one.
  auto top = [&] {
    driver.advance(1);
    return shell->nav->topViewController();
  };
  manager->selectMoreMenuButtonAtIndexWithItem(6, MinuteMenuEntry(6, "老版F10", 165));
  auto f10 = std::dynamic_pointer_cast<F10ViewController>(top());
  ASSERT_TRUE(f10);
  EXPECT_FALSE(f10->isNew());
  EXPECT_EQ(f10->loadedUrl(), content->base() + "/wap/news/stock/SH/600100/trader-index.html");

  // The code looks like an index but the type is 0: the stock form must still open, because the
  // choice goes by the type and not by the code.
  manager->setStockType(0);
  manager->setCode("SH000001");
  manager->selectMoreMenuButtonAtIndexWithItem(6, MinuteMenuEntry(6, "老版F10", 165));
  EXPECT_FALSE(std::dynamic_pointer_cast<F10IndexViewController>(top()));  // type 0 is no index page kind
  manager->setStockType(7);
  manager->selectMoreMenuButtonAtIndexWithItem(6, MinuteMenuEntry(6, "老版F10", 165));
  EXPECT_TRUE(std::dynamic_pointer_cast<F10IndexViewController>(top()));

  // The stock news page is the news feature's; a stand-in under its name keeps what it was given.
  registerPageJumpStandIn(fnd::ClassRegistry::shared(), "YRKStockNewsViewController", "个股资讯", "");
  // Pairs of menu type and the list type the page must be given: 20 asks for 1 and 21 for 0.
  for (const auto& [type, listType] : {std::pair{20, 1}, std::pair{21, 0}}) {
    manager->selectMoreMenuButtonAtIndexWithItem(type, MinuteMenuEntry(type, "", 167));
    auto page = std::dynamic_pointer_cast<YRKPageJumpStandInPage>(top());
    ASSERT_TRUE(page) << type;
    EXPECT_EQ(page->arguments()["type"].intValue(), listType);
  }

  // A plan's web entry off the system's hosts opens nothing.
  const size_t pages = shell->nav->viewControllers().size();
  MinuteMenuEntry web(13, "活动", 300);
  web.linkurl = "http://elsewhere.test/a.html";
  manager->selectMoreMenuButtonAtIndexWithItem(13, web);
  top();
  EXPECT_EQ(shell->nav->viewControllers().size(), pages);
  manager->selectMoreMenuButtonAtIndexWithItem(99, MinuteMenuEntry(99, "", 0));
  top();
  EXPECT_EQ(shell->nav->viewControllers().size(), pages);
}

TEST_F(MinuteMenuTest, TheSharePanelAndItsCover) {
  manager->selectMoreMenuButtonAtIndexWithItem(14, MinuteMenuEntry(14, "分享好友", 171));
  ASSERT_TRUE(manager->shareView());
  EXPECT_FALSE(manager->shareView()->isHidden());
  ASSERT_TRUE(window->viewWithTag(YRKMinuteMenuManager::kCoverTag));
  // A second request while the cover shows removes the cover and leaves the panel.
  manager->selectMoreMenuButtonAtIndexWithItem(14, MinuteMenuEntry(14, "分享好友", 171));
  EXPECT_FALSE(window->viewWithTag(YRKMinuteMenuManager::kCoverTag));
  EXPECT_FALSE(manager->shareView()->isHidden());
  // With the cover gone, a third request puts it up again. The next step needs it, because a
  // button tap hides the panel only while a cover is there.
  manager->selectMoreMenuButtonAtIndexWithItem(14, MinuteMenuEntry(14, "分享好友", 171));
  manager->onShareButtons(2003);
  // Checked without settling: the cover and the panel change within the call itself, and only the
  // button's action waits for the main loop.
  EXPECT_FALSE(window->viewWithTag(YRKMinuteMenuManager::kCoverTag));
  EXPECT_TRUE(manager->shareView()->isHidden());
}

// The alert entry brings the alert setting of the shown security up from below: the page is on
// the stack only once its slide is over.
TEST_F(MinuteMenuTest, TheAlertEntrySlidesTheSecuritysAlertSettingUp) {
  const size_t pages = shell->nav->viewControllers().size();
  manager->selectMoreMenuButtonAtIndexWithItem(5, MinuteMenuEntry(5, "预警", 164));
  // The count is unchanged right after the call, so code that needs the page on the stack has to
  // wait for the slide.
  EXPECT_EQ(shell->nav->viewControllers().size(), pages) << "still sliding up";
  driver.advance(1);
  settle();
  auto alert = std::dynamic_pointer_cast<YRKNewPriceAlertSettingVC>(shell->nav->topViewController());
  ASSERT_TRUE(alert);
  ASSERT_TRUE(alert->dataItem());
  // The page gets the security through the record made for it, so these two checks cover the
  // hand-over from the manager's fields.
  EXPECT_EQ(alert->dataItem()->stockCode(), "SH600100");
  EXPECT_EQ(alert->dataItem()->stockName(), "江岳银行");
}

// The share panel slides up with a bounce under a cover that fades in; its channels send a
// picture of the screen (WeChat titled with the security's name, Weibo only while the network is
// reachable) and the stock-friends channel opens its composer (or the login page first).
TEST_F(MinuteMenuTest, TheShareChannelsSendAPictureOfTheStockPage) {
  quillon::peers::AccountService service{{"Qk7#m2Lp9vX4t8Za", nullptr, nullptr, {}, nullptr, {}}};
  quillon::peers::AccountWebServer kits{service};
  ASSERT_TRUE(kits.start());
  // Points the share kits at the local server for this test, so shares are recorded there and can
  // be read back with kits.shares().
  test::ScopedShareKits shareKits(kits.baseUrl(), "wxminutemenu", "wbminutemenu");

  auto show = [&] {
    manager->selectMoreMenuButtonAtIndexWithItem(14, MinuteMenuEntry(14, "分享好友", 171));
    EXPECT_FALSE(manager->shareView()->isHidden());
  };
  show();
  // The key has to match the one slideShare uses when it adds the animation.
  auto slide = manager->shareView()->layer()->animationForKey("someKey");
  ASSERT_TRUE(slide) << "the panel slides up";
  auto bounce = std::dynamic_pointer_cast<CMBounceAnimation>(slide);
  ASSERT_TRUE(bounce);
  // Three bounces belong to the way up; the slide down is made with none.
  EXPECT_EQ(bounce->numberOfBounces(), 3);
  auto cover = window->viewWithTag(YRKMinuteMenuManager::kCoverTag);
  ASSERT_TRUE(cover);
  // Looks at the presented layer because the view's own alpha may already hold the final value
  // while the fade is still running.
  EXPECT_LT(cover->layer()->presentation().opacity, 0.05) << "the cover fades in from nothing";
  // The fade and the slide both last 0.5 seconds, so this one step ends both.
  driver.advance(YRKMinuteMenuManager::kCoverFade);
  settle();
  EXPECT_DOUBLE_EQ(cover->alpha(), 0.5);
  // The panel rests with its lower edge on the screen's: on a screen 667 high its centre is at
  // 565.25, and half its height, 101.75, makes 667.
  EXPECT_DOUBLE_EQ(manager->shareView()->frame().maxY(), ui::Screen::main().bounds().height());

  // Checks the panel and cover before settling, which proves they are gone before the picture is
  // taken. Settling then runs the queued action.
  auto tap = [&](int64_t tag) {
    manager->shareView()->buttonTapped(tag);
    EXPECT_TRUE(manager->shareView()->isHidden());
    EXPECT_FALSE(window->viewWithTag(YRKMinuteMenuManager::kCoverTag));
    settle();
  };
  tap(YRKShareView::kWXSession);
  ASSERT_TRUE(waitFor([&] { return kits.shares().size() == 1; }));
  EXPECT_EQ(kits.shares()[0].kit, "wechat");
  // Scene 0 is a WeChat chat and scene 1 the timeline, so the two WeChat buttons are told apart by
  // this value.
  EXPECT_EQ(kits.shares()[0].scene, 0);
  EXPECT_EQ(kits.shares()[0].kind, "image");
  EXPECT_EQ(kits.shares()[0].title, "江岳银行");
  EXPECT_FALSE(kits.shares()[0].image.empty());

  show();
  tap(YRKShareView::kWXTimeline);
  ASSERT_TRUE(waitFor([&] { return kits.shares().size() == 2; }));
  EXPECT_EQ(kits.shares()[1].scene, 1);

  test::ScopedShareKits::setReachable(false);
  show();
  // The tap still closes the panel; only the sending is replaced by the message.
  tap(YRKShareView::kWeibo);
  EXPECT_EQ(ui::ToastCenter::shared().currentText(), "无网络链接，请检查网络");
  test::ScopedShareKits::setReachable(true);
  show();
  tap(YRKShareView::kWeibo);
  ASSERT_TRUE(waitFor([&] { return kits.shares().size() == 3; }));
  EXPECT_EQ(kits.shares()[2].kit, "weibo");

  // Logged in beforehand so that the composer opens directly and the login page does not come
  // first.
  test::ScopedUserManagement user;
  user.logIn("ann");
  show();
  tap(YRKShareView::kStockFriends);
  driver.advance(1);
  settle();
  auto composer = std::dynamic_pointer_cast<YRKStockFriendsShareViewController>(shell->nav->topViewController());
  ASSERT_TRUE(composer) << "the stock-friends composer";
  EXPECT_EQ(composer->stockCode(), "SH600100");
  EXPECT_FALSE(composer->stockScreenShot().empty());
  // Still the two WeChat shares and the one to Weibo. This shows that the tap without a network
  // sent nothing, and that the stock-friends channel does not go through the share kits.
  EXPECT_EQ(kits.shares().size(), 3u);
}

// The stock page's minute actions: sharing shows the share panel for the page's security, the
// desktop opens its pin-to-screen address; anything else does nothing.
TEST_F(MinuteMenuTest, TheStockPagesMinuteActionsShareAndPinThePagesSecurity) {
  // The pin address is built on this server. Without a web address here it would be empty, and the
  // desktop action would open nothing.
  test::ScopedSetting server("NewsWebServer", fnd::Value(content->base()));
  auto page = CMViewController::create<YRKTrendViewController>();
  auto item = std::make_shared<YRKStockModel>();
  item->setCode("SZ000002");
  item->setName("万和地产");
  item->setType(1);
  page->resetWithItem(item, true);
  // The hook comes from installMinuteMenu in SetUp, so this runs the same path as the overlay's
  // buttons.
  const auto action = YRKTrendViewController::hooks().minuteAction;
  ASSERT_TRUE(action);
  auto& shared = YRKMinuteMenuManager::sharedInstance();
  auto& app = ui::Application::sharedApplication();
  const size_t opened = app.openedURLs().size();

  action(*page, 1);
  // The action first copies the page's security to the shared manager. The fixture's own manager,
  // set to SH600100, plays no part here.
  EXPECT_EQ(shared.code(), "SZ000002");
  ASSERT_TRUE(window->viewWithTag(YRKMinuteMenuManager::kCoverTag)) << "the share panel's cover";
  ASSERT_TRUE(shared.shareView());
  EXPECT_FALSE(shared.shareView()->isHidden());
  // Closes the panel again so that the cover check at the end speaks only for the later actions.
  shared.onShareButtons(2003);
  EXPECT_EQ(app.openedURLs().size(), opened);

  action(*page, 2);
  ASSERT_EQ(app.openedURLs().size(), opened + 1);
  EXPECT_EQ(app.openedURLs().back(), YRKMinuteMenuManager::pinToScreenAddress("SZ000002", "万和地产"));
  // 0 and 3 stand for actions with no title entry: no further address is opened and no cover
  // appears.
  action(*page, 0);
  action(*page, 3);
  EXPECT_EQ(app.openedURLs().size(), opened + 1);
  EXPECT_FALSE(window->viewWithTag(YRKMinuteMenuManager::kCoverTag));
  // TearDown clears only the fixture's manager, so the shared manager's panel has to be taken out
  // of the window here.
  if (shared.shareView()) shared.shareView()->removeFromSuperview();
}

// The stock page's "更多" tab of a security other than the two main indexes: its menu lists the
// K-line more menus under the tab; choosing an entry performs it, and the tab, never selected,
// loses its touch highlight as the menu goes, whether an entry was chosen or not.
TEST_F(MinuteMenuTest, TheStockPagesMoreTabMenuPerformsItsEntryAndLeavesTheTabUnhighlighted) {
  // Sets the tab row for this test and resets it in the destructor, which runs even when a failed
  // ASSERT leaves the test early. The provider is static and would otherwise reach later tests.
  struct Tabs {
    Tabs() {
      YRKTrendViewController::setConfigProvider([](const std::string& code, int32_t type, int32_t market) {
        YRKTrendPageConfig config = defaultTrendPageConfig(code, type, market);
        config.segmentTitles = {"分时", "K线", "更多"};
        config.segmentTypes = {kSegmentMinute, kSegmentKLine, kSegmentMore};
        return config;
      });
    }
    ~Tabs() { YRKTrendViewController::setConfigProvider(nullptr); }
  } tabs;
  auto page = CMViewController::create<YRKTrendViewController>();
  page->view()->setFrame({0, 0, 375, 600});
  root->view()->addSubview(page->view());
  auto item = std::make_shared<YRKStockModel>();
  item->setCode("SZ000002");
  item->setName("万和地产");
  item->setType(1);
  page->resetWithItem(item, true);
  settle();
  auto& row = *page->segmentView();
  const auto touchMore = [&] {
    // Index 2 is the "更多" tab, the third of the titles set above.
    EXPECT_TRUE(driver.tapAt(row, row.segmentRegionAtIndex(2).center()));
    settle();
    EXPECT_EQ(row.hilightSegmentIndex(), 2) << "the touched tab shows its touch";
  };

  touchMore();
  auto menu = YRKPopoverView::currentPopoverView();
  ASSERT_TRUE(menu);
  EXPECT_EQ(menu->tag(), YRKTrendViewController::kMoreMenuTag);
  // Type 1 keeps all five entries. The titles must match moreTabMenus in order, since a row's
  // index picks the entry.
  EXPECT_EQ(menu->titles, names(YRKMinuteMenuManager::moreTabMenus(1)));
  EXPECT_EQ(page->segmentType(), kSegmentMinute) << "the more tab is never selected";
  // A touch beside the menu closes it.
  ASSERT_TRUE(driver.tapAt(*root->view(), {20, 500}));
  driver.advance(0.5);
  settle();
  EXPECT_FALSE(YRKPopoverView::isExists());
  // With no entry chosen, the highlight returns to the selected tab through popViewWillHidden.
  // This relies on the delegate still knowing the page.
  EXPECT_EQ(row.hilightSegmentIndex(), row.selectedSegmentIndex());

  touchMore();
  const size_t pages = shell->nav->viewControllers().size();
  ASSERT_TRUE(driver.tapText("技术面"));
  driver.advance(1);
  settle();
  EXPECT_EQ(shell->nav->viewControllers().size(), pages + 1) << "the entry's page is pushed";
  // The chosen entry acted on the page's security, which was copied to the shared manager when the
  // menu was opened.
  EXPECT_EQ(YRKMinuteMenuManager::sharedInstance().code(), "SZ000002");
  EXPECT_EQ(row.hilightSegmentIndex(), row.selectedSegmentIndex());
  page->view()->removeFromSuperview();
}

TEST_F(MinuteMenuTest, TheThemeEntrySwitchesAndTheTitleMenuNamesTheOther) {
  auto& themes = YRKUIThemeManger::sharedYRKUIThemeManger();
  // Works from whichever theme is active, so the expected values below are given for both cases.
  const uint64_t before = themes.themeIndex();
  EXPECT_EQ(YRKMinuteMenuManager::titleMenus().back()->menuname, before == 1 ? "黑色主题" : "白色主题");
  manager->selectMoreMenuButtonAtIndexWithItem(101, MinuteMenuEntry(101, "", 171));
  // Starting from 0 the index becomes 1 and the entry then reads "黑色主题"; starting from 1 it
  // becomes 0 and the entry reads "白色主题".
  EXPECT_EQ(themes.themeIndex(), before == 0 ? 1u : 0u);
  EXPECT_EQ(YRKMinuteMenuManager::titleMenus().back()->menuname, before == 1 ? "白色主题" : "黑色主题");
  // The theme is shared by the whole run, so the first one is put back for the tests that follow.
  themes.changeThemeWithIndex(before);
}

}  // namespace YRKMinuteMenuManager_test
}  // namespace yrk
