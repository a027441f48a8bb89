// The settings pages: rows and first-use switch states, the switches' preferences, cloud sync
// (logged out, chosen, cancelled), the theme sheet, logout, the refresh-rate sliders (the value
// stored is the value shown) and the clear-data wipes.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "CommonFileFunc.h"
#include "Foundation/ClassRegistry.h"
#include "Foundation/UserDefaults.h"
#include "UIKit/AlertController.h"
#include "UIKit/AlertView.h"
#include "UIKit/Toast.h"
#include "YRKAboutViewController.h"
#include "YRKAppContext.h"
#include "YRKClearData.h"
#include "YRKSettingsServices.h"
#include "YRKStockSettingViewController.h"
#include "YRKUIThemeManger.h"
#include "testing/AboutTestSupport.h"
#include "testing/PageGallery.h"

namespace yrk {
namespace Settings_test {

using Strings = std::vector<std::string>;

// Stands in for the app's services so that the pages run without an account or a server. Commands
// append a short text to `calls` in the order they arrive, while the two queries, isLogin and
// userName, leave no trace. Tests compare the whole list, so one extra, lost or reordered call
// fails them.
class RecordingSettingsServices : public YRKSettingsServices {
 public:
  std::vector<std::string> calls;
  bool loggedIn = false;
  std::string name = "alice";
  // Result handed to the sync callback. The cloud sync test pairs 0 and 2 with a success toast and
  // 1 with a failure toast.
  int64_t syncCode = 0;

  bool isLogin() const override { return loggedIn; }
  // The name is empty while logged out, so a comparison with a stored last user name such as
  // "alice" cannot match by accident.
  std::string userName() const override { return loggedIn ? name : std::string(); }
  // Drops the login state as well as recording the call, so a page that asks again after logging
  // out gets the logged-out answer.
  void clearUserInfo() override {
    calls.push_back("clear user");
    loggedIn = false;
  }
  void clearTradeAccount() override { calls.push_back("clear trade"); }
  void deleteAllHistoryStock() override { calls.push_back("delete history"); }
  void deleteAllSelfStock() override { calls.push_back("delete self stocks"); }
  // Calls `done` before returning, so the toast and the switch state can be checked right after a
  // choice, with no waiting for a reply.
  void synchronousSelfStock(int64_t type, SyncDone done) override {
    calls.push_back("sync " + std::to_string(type));
    done(syncCode);
  }
  void setHomeHotVersion(const std::string& v) override { calls.push_back("home hot " + v); }
  void addOperationItem(int64_t code) override { calls.push_back("op " + std::to_string(code)); }
  // Hands out a plain page that can really be pushed, so the login step shows in the navigation
  // stack as well as in `calls`.
  ui::ViewControllerPtr loginViewController() override {
    calls.push_back("login page");
    return CMViewController::create<about_test::RootPage>();
  }
  void popTradeRootToRoot() override { calls.push_back("trade root"); }
  void redirectToAppStore() override { calls.push_back("store"); }
};

// Removes the stored keys instead of writing values, so the next read falls back to the first-use
// default. A preference that a new test changes has to be listed here, or its value carries over
// into the next test.
void clearPreferences() {
  auto& d = fnd::UserDefaults::standard();
  for (const char* key : {"KeyForTJZB", "KeyForMinuteRB", "KeyForAutoSyncSelfStockList", "KeyForAutoLockDevice",
                          "KeyShowUserPhotoInWiF", "KeyForStockListRefreshRate", "KeyForMinutesRefreshRate",
                          "KeyForKLineRefreshRate", "KeyForHomeListRefreshRate"})
    d.removeObjectForKey(key);
  d.synchronize();
}

class SettingsTest : public about_test::PageWindowTest {
 protected:
  // The fake goes in before a test creates a page, and the preferences are already empty by then,
  // so a page never starts from real services or an earlier test's switches.
  void SetUp() override {
    PageWindowTest::SetUp();
    clearPreferences();
    services = std::make_shared<RecordingSettingsServices>();
    YRKSettingsServices::setShared(services);
    // The theme manager is shared by the whole process, so the index is remembered here and put
    // back in TearDown after the theme test has changed it.
    themeAtStart = YRKUIThemeManger::sharedYRKUIThemeManger().themeIndex();
  }
  // Undoes SetUp while the window still exists; the base class's part comes last.
  void TearDown() override {
    YRKSettingsServices::setShared(nullptr);
    YRKUIThemeManger::sharedYRKUIThemeManger().changeThemeWithIndex(themeAtStart);
    clearPreferences();
    PageWindowTest::TearDown();
  }
  // Looks a switch up by the identifier made of its section and row, so (2, 0) searches for
  // "Setting-2-0". The result is null when the view found is not a switch, and tests that
  // dereference it directly rely on the row being on screen.
  std::shared_ptr<ui::Switch> switchAt(int section, int row) {
    return std::dynamic_pointer_cast<ui::Switch>(
        driver.find(ui::test::Query::withIdentifier("Setting-" + std::to_string(section) + "-" + std::to_string(row))));
  }
  // The rows below the fold come up as a finger pushes the list up.
  void pushListUp(YRKStockSettingViewController& page) {
    // A failed ASSERT leaves only this helper, not the test that called it. The time advanced
    // afterwards lets the list come to rest before rows are searched or tapped.
    ASSERT_TRUE(driver.drag(*page.mainTable(), 0, -400));
    driver.advance(6);
  }
  // Plays the part of a finger: the new state is set first and the event sent second, so a handler
  // that reads the switch sees the new value. The event goes out even when the state did not
  // change.
  void flip(ui::Switch& sw, bool on) {
    sw.setOn(on);
    sw.sendActionsForControlEvents(ui::ControlEvents::ValueChanged);
    driver.advance(1);
  }
  // Looks at the page first and then at its navigation controller, since either may be the one
  // presenting. Returns null when neither holds an alert controller.
  std::shared_ptr<ui::AlertController> presentedSheet(ui::ViewController& page) {
    for (const ui::ViewControllerPtr& holder : {page.presentedViewController(), nav->presentedViewController()})
      if (auto sheet = std::dynamic_pointer_cast<ui::AlertController>(holder)) return sheet;
    return nullptr;
  }
  // The message of the front-most alert; empty when none shows.
  std::string alertMessage() {
    // Confirmations are alert panels found in the window, while lists of choices are presented
    // sheets; that is why tests answer the former with answerAlert and the latter with `choose`.
    auto panel = std::dynamic_pointer_cast<ui::AlertPanelView>(driver.find(ui::test::Query::ofClass("AlertPanelView")));
    return panel ? panel->message() : std::string();
  }
  // Chooses the sheet's action titled `title`.
  bool choose(ui::ViewController& page, const std::string& title) {
    // Searches by title and selects by index, taking the first match. False means that no sheet is
    // up, that no action has this title, or that the selection was refused.
    auto sheet = presentedSheet(page);
    if (!sheet) return false;
    const auto actions = sheet->actions();
    for (size_t i = 0; i < actions.size(); ++i)
      if (actions[i]->title() == title) {
        const bool ok = sheet->selectAction(i, false);
        driver.advance(1);
        return ok;
      }
    return false;
  }

  std::shared_ptr<RecordingSettingsServices> services;
  uint64_t themeAtStart = 1;
};

// With nobody logged in the table has 4 sections and no logout row; the logged-in case further
// down expects 5.
TEST_F(SettingsTest, LoggedOutFirstUse) {
  auto page = show<YRKStockSettingViewController>();
  auto& table = *page->mainTable();
  EXPECT_EQ(page->numberOfSectionsInTableView(table), 4);
  EXPECT_FALSE(driver.findText("退出账号"));
  // In order: showTjZhuBo, showMinuteRB, cloud sync, autoLockDevice and showUserPhotoInWiFi. With
  // their keys removed, the first, second and fourth start on, the others off. Section 1 row 0 is
  // absent because it opens the refresh-rate page.
  const struct {
    int section, row;
    bool on;
  } switches[] = {{0, 0, true}, {0, 1, true}, {1, 1, false}, {2, 0, true}, {2, 2, false}};
  for (const auto& s : switches) {
    auto sw = switchAt(s.section, s.row);
    ASSERT_TRUE(sw) << s.section << "-" << s.row;
    EXPECT_EQ(sw->isOn(), s.on) << s.section << "-" << s.row;
  }
  EXPECT_TRUE(driver.findText(YRKAboutViewController::versionText()));
  ASSERT_TRUE(page->themeLabel());
  EXPECT_FALSE(page->themeLabel()->text().empty());
}

TEST_F(SettingsTest, SwitchesStoreTheirPreferences) {
  show<YRKStockSettingViewController>();
  auto& context = YRKAppContext::sharedInstance();
  // Off and then on, to cover both directions. Each change resets the home hot version to "0" and
  // then logs its own operation, 20269 for off and 20268 for on, which gives the four calls
  // expected below.
  flip(*switchAt(0, 0), false);
  flip(*switchAt(0, 0), true);
  EXPECT_EQ(services->calls, (Strings{"home hot 0", "op 20269", "home hot 0", "op 20268"}));
  EXPECT_TRUE(context.showTjZhuBo());
  // Each switch is moved away from its first-use state, so a change that was not stored would read
  // back as the default and fail.
  flip(*switchAt(0, 1), false);
  flip(*switchAt(2, 0), false);
  flip(*switchAt(2, 2), true);
  EXPECT_FALSE(context.showMinuteRB());
  EXPECT_FALSE(context.autoLockDevice());
  EXPECT_TRUE(context.showUserPhotoInWiFi());
}

// The stored flag stays on throughout and only the last user name changes. With "alice" logged in,
// the switch is off while the last user is "bob" and on once it is "alice".
TEST_F(SettingsTest, CloudSyncNeedsTheLastUserLoggedIn) {
  auto& context = YRKAppContext::sharedInstance();
  context.setAutoSyncSelfStockList(true);
  services->loggedIn = true;
  context.setLastUserName("bob");
  {
    auto page = show<YRKStockSettingViewController>();
    EXPECT_FALSE(switchAt(1, 1)->isOn()) << "the stored flag belongs to another user";
    EXPECT_EQ(page->numberOfSectionsInTableView(*page->mainTable()), 5);
    // The logout row lies below the fold, so the list has to be pushed up before its text can be
    // found.
    pushListUp(*page);
    EXPECT_TRUE(driver.findText("退出账号"));
    // The first page leaves the stack before the name changes, so the second check looks at a
    // newly made page and not at this one.
    nav->popViewController(false);
    driver.runUntilIdle();
  }
  context.setLastUserName("alice");
  show<YRKStockSettingViewController>();
  EXPECT_TRUE(switchAt(1, 1)->isOn());
}

TEST_F(SettingsTest, CloudSyncLoggedOutAsksToLogIn) {
  auto page = show<YRKStockSettingViewController>();
  auto sw = switchAt(1, 1);
  flip(*sw, true);
  // The switch goes back by itself and nothing is stored; the log-in page is only requested after
  // the alert is answered.
  EXPECT_FALSE(sw->isOn());
  EXPECT_FALSE(YRKAppContext::sharedInstance().autoSyncSelfStockList());
  EXPECT_EQ(alertMessage(), YRKStockSettingViewController::kSyncLoginMessage);
  ASSERT_TRUE(driver.answerAlert("确定"));
  driver.runUntilIdle();
  EXPECT_EQ(services->calls, (Strings{"login page"}));
  // Three pages: the root, the settings page and the log-in page on top.
  EXPECT_EQ(nav->viewControllers().size(), 3u);
}

TEST_F(SettingsTest, CloudSyncChoicesAndCancel) {
  services->loggedIn = true;
  auto page = show<YRKStockSettingViewController>();
  auto& context = YRKAppContext::sharedInstance();
  const struct {
    const char* choice;
    int64_t code;
    const char* toast;
  } cases[] = {{"本地自选股覆盖云端自选股", 1, "本地覆盖云端自选股失败"},
               {"云端自选股覆盖本地自选股", 0, "云端覆盖本地自选股成功"},
               {"云端自选股和本地自选股合并", 2, "本地和云端自选股合并成功"}};
  // Counts along with `cases`, so the order of the table matters: the first choice must sync with
  // type 0, the second with 1 and the third with 2.
  int64_t type = 0;
  for (const auto& c : cases) {
    // Emptied each round, so the expected list holds just this round's single sync call.
    services->calls.clear();
    services->syncCode = c.code;
    flip(*switchAt(1, 1), true);
    ASSERT_TRUE(choose(*page, c.choice)) << c.choice;
    EXPECT_EQ(services->calls, (Strings{"sync " + std::to_string(type++)}));
    EXPECT_EQ(ui::ToastCenter::shared().shownTexts().back(), c.toast);
    EXPECT_TRUE(context.autoSyncSelfStockList()) << "stays on after a failure too";
    // Turning the switch off takes effect without a choice, and it leaves the next round starting
    // from off.
    flip(*switchAt(1, 1), false);
    EXPECT_FALSE(context.autoSyncSelfStockList());
  }
  // Cancelling must leave the flag unset and also move the switch back, since the flip had already
  // turned it on.
  flip(*switchAt(1, 1), true);
  ASSERT_TRUE(choose(*page, "取消"));
  EXPECT_FALSE(context.autoSyncSelfStockList());
  EXPECT_FALSE(switchAt(1, 1)->isOn());
}

TEST_F(SettingsTest, ThemeSheetSwitchesTheThemeAndTheRowShowsIt) {
  auto page = show<YRKStockSettingViewController>();
  auto& themes = YRKUIThemeManger::sharedYRKUIThemeManger();
  ASSERT_GE(themes.themeNames().size(), 2u);
  // Picks an index that differs from the current one: 0 gives 1, and anything else gives 0. The
  // size check above guarantees that both exist.
  const uint64_t other = themes.themeIndex() == 0 ? 1 : 0;
  ASSERT_TRUE(driver.tapText("切换主题"));
  driver.advance(1);
  ASSERT_TRUE(choose(*page, themes.themeNames()[other]));
  EXPECT_EQ(themes.themeIndex(), other);
  EXPECT_EQ(services->calls, (Strings{"op 20117"}));
  // The label is fetched again after the change rather than kept from before. Its text is compared
  // with the project context's theme, so the context must have followed the manager's index.
  ASSERT_TRUE(page->themeLabel());
  EXPECT_EQ(page->themeLabel()->text(), YRKProjectContext::sharedInstance().currentTheme()->themeName());
}

TEST_F(SettingsTest, RowsOpenTheirPagesAndLogoutClearsTheUser) {
  services->loggedIn = true;
  auto page = show<YRKStockSettingViewController>();
  // These rows are selected through the table's delegate method, without a tap, so they need not
  // be on screen.
  const struct {
    ui::IndexPath row;
    const char* page;
  } rows[] = {{{1, 0}, "YRKRefreshRateSettingViewController"},
              {{2, 1}, "YRKClearDataViewController"},
              {{3, 1}, "YRKAboutViewController"}};
  for (const auto& r : rows) {
    page->didSelectRowAtIndexPath(*page->mainTable(), r.row);
    driver.advance(1);
    EXPECT_EQ(topClass(), r.page);
    nav->popViewController(false);
    driver.advance(1);
  }
  // Pages of other modules that only these rows offer: the grouped left menu, the message centre
  // and the older page of public messages and alerts, made by their registered names.
  const struct {
    const char* row;
    const char* className;
    const char* title;
  } named[] = {{"分组菜单", "YRKStockLeftMenuViewController", "分组菜单"},
               {"消息中心", "MessageCenterViewController", "own title 1"},
               {"公共与预警消息", "YRKMessageCenterViewController", "own title 2"}};
  // Registers a plain page under each real class name, so the test needs none of the other
  // modules. The two "own title" entries differ from their row text, which shows that a pushed
  // page keeps the title it set itself.
  for (const auto& n : named) {
    fnd::ClassInfo info;
    info.name = n.className;
    const std::string title = n.title;
    // The title is captured by value because the factory runs later, when the row is tapped.
    info.factory = [title] {
      auto standIn = std::make_shared<ui::ViewController>();
      standIn->setTitle(title);
      return std::static_pointer_cast<fnd::Object>(standIn);
    };
    fnd::ClassRegistry::shared().add(std::move(info));
    pushListUp(*page);
    ASSERT_TRUE(driver.tapText(n.row)) << n.row;
    driver.advance(1);
    EXPECT_EQ(nav->topViewController()->title(), n.title) << n.row;
    nav->popViewController(false);
    driver.advance(1);
  }
  ASSERT_TRUE(driver.tapText("评分"));
  ASSERT_TRUE(driver.tapText("退出账号"));
  driver.advance(1);
  EXPECT_EQ(alertMessage(), YRKStockSettingViewController::kLogoutMessage);
  ASSERT_TRUE(driver.answerAlert("确定"));
  driver.advance(1);
  // The exact list also shows that opening the pages above records nothing, and that logging out
  // clears the user but not the trade account. Afterwards only the root page is left.
  EXPECT_EQ(services->calls, (Strings{"store", "clear user"}));
  EXPECT_EQ(nav->viewControllers().size(), 1u);
}

// --- Refresh rates

TEST(RefreshRate, StoredValueIsTheShownValue) {
  // Values are rounded to the nearest second and kept within 5 to 60: 14.6 gives 15, 14.4 gives
  // 14, and 59.5 goes up to 60. 4.2 would round to 4 and is lifted to 5, while 61 is held at 60.
  const struct {
    double slider;
    int64_t stored;
  } cases[] = {{14.6, 15}, {14.4, 14}, {5, 5}, {60, 60}, {59.5, 60}, {4.2, 5}, {61, 60}};
  for (const auto& c : cases) {
    EXPECT_EQ(YRKRefreshRateSettingViewController::storedSeconds(c.slider), c.stored) << c.slider;
    EXPECT_EQ(YRKRefreshRateSettingViewController::shownText(c.slider), std::to_string(c.stored) + "秒") << c.slider;
  }
}

TEST_F(SettingsTest, RefreshSlidersShowAndStoreTheSameSeconds) {
  auto page = show<YRKRefreshRateSettingViewController>();
  auto& context = YRKAppContext::sharedInstance();
  // All three sliders start at the default of 15 because SetUp removed their keys.
  for (int64_t row = 0; row < 3; ++row) {
    ASSERT_TRUE(page->slider(row));
    EXPECT_DOUBLE_EQ(page->slider(row)->value(), 15);
    EXPECT_EQ(page->valueLabel(row)->text(), "15秒");
  }
  EXPECT_FALSE(driver.findText("首页刷新频率"));

  // A value between two whole seconds: label and preference must both say 15, whereas cutting off
  // the fraction would store 14.
  page->slider(0)->setValue(14.6);
  page->slider(0)->sendActionsForControlEvents(ui::ControlEvents::ValueChanged);
  EXPECT_EQ(page->valueLabel(0)->text(), "15秒");
  EXPECT_EQ(context.refreshRateForStockList(), 15) << "the value shown, not 14";

  // Both ends of the range, set out of row order. Row 0 is the stock list, row 1 the minutes chart
  // and row 2 the K line, so a mix-up between rows would show in the stored values.
  page->slider(2)->setValue(60);
  page->slider(2)->sendActionsForControlEvents(ui::ControlEvents::ValueChanged);
  page->slider(1)->setValue(5);
  page->slider(1)->sendActionsForControlEvents(ui::ControlEvents::ValueChanged);
  EXPECT_EQ(context.refreshRateForKLine(), 60);
  EXPECT_EQ(context.refreshRateForMinutes(), 5);
}

// --- Clear data

TEST_F(SettingsTest, ClearDataAsksAndWipes) {
  show<YRKClearDataViewController>();
  // Creates missing parent folders first, because an ofstream does not create them and the file
  // would silently not appear.
  auto touch = [](const std::string& path) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream(path) << "x";
  };
  // Covers the places the wipe has to reach: named files, one in the caches folder, and a file
  // inside a folder that must itself disappear.
  const Strings files = {CommonFileFunc::getFilePath("messageCenter.json"), CommonFileFunc::getFilePath("mixMessage.json"),
                         CommonFileFunc::getFilePath("BullishStock.plist"),
                         CommonFileFunc::getLibraryCachesFilePath("TransactPraise.plist"),
                         CommonFileFunc::getFilePath("KeyedArchiver") + "/YRK2988PUSHURL"};
  for (const auto& f : files) touch(f);
  // An unrelated file beside the others, to prove that the wipe removes particular names and does
  // not empty the folder.
  const std::string kept = CommonFileFunc::getFilePath("keep.json");
  touch(kept);

  // "取消" runs nothing.
  ASSERT_TRUE(driver.tapText("全部清除"));
  driver.runUntilIdle();
  EXPECT_EQ(alertMessage(), YRKClearData::confirmationMessage(3));
  ASSERT_TRUE(driver.answerAlert("取消"));
  driver.runUntilIdle();
  EXPECT_TRUE(services->calls.empty());

  ASSERT_TRUE(driver.tapText("全部清除"));
  driver.runUntilIdle();
  ASSERT_TRUE(driver.answerAlert("确定"));
  driver.runUntilIdle();
  EXPECT_EQ(services->calls,
            (Strings{"clear user", "clear trade", "trade root", "delete history", "delete self stocks"}));
  for (const auto& f : files) EXPECT_FALSE(std::filesystem::exists(f)) << f;
  EXPECT_FALSE(std::filesystem::exists(CommonFileFunc::getFilePath("KeyedArchiver")));
  EXPECT_TRUE(std::filesystem::exists(kept));
  // TearDown does not delete files, so the survivor is removed here.
  std::filesystem::remove(kept);

  // A second wipe with nothing left to delete completes quietly.
  services->calls.clear();
  // Calls the wipe directly, without the confirmation. Kind 3 is the "全部清除" row and again makes
  // its five service calls.
  YRKClearData::run(3);
  EXPECT_EQ(services->calls.size(), 5u);
  // Kinds 0 and 2 together add four calls to the five already recorded: the two stock deletions,
  // then the two trade steps. Neither clears the user.
  YRKClearData::run(0);
  YRKClearData::run(2);
  EXPECT_EQ(services->calls, (Strings{"clear user", "clear trade", "trade root", "delete history", "delete self stocks",
                                      "delete history", "delete self stocks", "clear trade", "trade root"}));
}

// --- Gallery

ui::ViewControllerPtr settingsPage() {
  // The fixture's SetUp does not run for gallery pages, so the preferences are cleared here to
  // show the first-use switches.
  clearPreferences();
  return about_test::inNavigation<YRKStockSettingViewController>();
}
ui::ViewControllerPtr refreshRatePage() {
  clearPreferences();
  // Set after the clearing, which would otherwise remove it. One slider then stands at 30 while
  // the other two keep 15.
  YRKAppContext::sharedInstance().setRefreshRateForKLine(30);
  return about_test::inNavigation<YRKRefreshRateSettingViewController>();
}

QUILLON_GALLERY_PAGE(Settings, SettingsPage, settingsPage);
QUILLON_GALLERY_PAGE(Settings, RefreshRatePage, refreshRatePage);
// Passed without a wrapper function, as no preferences are prepared for this page.
QUILLON_GALLERY_PAGE(Settings, ClearDataPage, (about_test::inNavigation<YRKClearDataViewController>));

}  // namespace Settings_test
}  // namespace yrk
