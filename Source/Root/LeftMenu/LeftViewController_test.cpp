// The left menu in the window's side-menu container: rows from the configuration with their red
// points and taps, the header logged in and out, the footer's settings, theme switch and
// customer service (no token), the notifications, the waves and the one-time guide.
#include "LeftViewController.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <thread>

#include "Foundation/NotificationCenter.h"
#include "UIKit/AlertController.h"
#include "ShellArtwork.h"
#include "UIView+RedPointExt.h"
#include "YRKIntroduceWindow.h"
#include "YRKThemeStyleBase.h"
#include "testing/LeftMenuTestSupport.h"
#include "YRKAppContext.h"

namespace yrk {
namespace LeftViewController_test {

using leftmenu_test::LeftMenuTest;

// The keys are the ones YRKLeftMenuEntry::fromValue reads, so a test configuration passes through
// the same reader as a downloaded one. An empty url stands for a row that opens nothing, and a
// countid of 0 for a row without red point or operation code.
fnd::Value entry(const char* name, const char* image, const char* url, int64_t countid) {
  return fnd::Value::dictionary({{"menuname", name}, {"imagepath", image}, {"callurl", url}, {"countid", countid}});
}

// Looks the colour up in the theme current at the time of the call, so expectations written with
// it after a switch follow the new theme. An id the theme does not define reads as clear.
gfx::Color themeColor(uint64_t id) {
  return YRKProjectContext::sharedInstance().currentTheme()->colorWithID(id).value_or(gfx::Color::clear());
}

// Gives an empty string for an empty stack, so a failure message can print it without a null
// check.
std::string topPageClass(const ui::NavigationController& nav) {
  return nav.topViewController() ? std::string(nav.topViewController()->className()) : std::string();
}

// Opens the menu twice: first with no configuration, which falls back to the built-in entries,
// then with four downloaded ones that replace them and keep their order.
TEST_F(LeftMenuTest, ShowsTheBuiltInEntriesUntilAConfigurationArrivesThenItsEntriesInOrder) {
  open();
  EXPECT_EQ(rowTitles(), (std::vector<std::string>{"消息", "新股", "我的收藏"}));
  auto icon = std::dynamic_pointer_cast<ui::ImageView>(
      menu->tableView()->cellForRowAtIndexPath({0, 0})->viewWithTag(LeftViewController::kIconTag));
  ASSERT_TRUE(icon);
  EXPECT_FALSE(icon->image().isNull()) << "the drawn icon shows before any download";
  EXPECT_EQ(icon->frame().size, (gfx::Size{25, 25}));
  EXPECT_EQ(menu->tableView()->rectForRowAtIndexPath({0, 1}).height(), 55);

  services->config = fnd::Value::array({entry("直播", "/live.png", "118", 0), entry("新股", "/wap/x/ltian.png", "", 20262),
                                        entry("活动", "/act.png", "", 0), entry("福利", "/gift.png", "", 0)});
  // The new configuration is set while the menu is open. Closing and reopening gives the menu a
  // fresh appearance, after which the rows are read again.
  container->showRootController(false);
  driver.advance(0.5);
  open();
  EXPECT_EQ(rowTitles(), (std::vector<std::string>{"直播", "新股", "活动", "福利"}));
  // The path "/live.png" starts with a slash, so iconUrl joins it to the configured server. The
  // expected address is built from the same setting instead of a fixed host.
  EXPECT_NE(std::find(services->imageLoads.begin(), services->imageLoads.end(), YRKServerConfig()["NewsWebServer"].stringValue() + "/live.png"),
            services->imageLoads.end())
      << "icons load from the news server";
}

// Follows one red point from the notice manager to the row and the menu button, then checks that a
// tap clears it in both the view and the count.
TEST_F(LeftMenuTest, RedPointsFollowTheirTypeUnderTheMenuButtonAndATapClearsThemBeforeTheJump) {
  services->config = fnd::Value::array({entry("消息", "/xxi.png", "123", 20256), entry("收藏", "/scang.png", "", 0)});
  test::ScopedNoticeManager redPoints;
  // Raised before open(), so the rows are built with the point already pending.
  redPoints->showRedPointWithType(YRKNoticeManager::kPushMessages);
  open();
  // The cell and its point are held in variables, so the check after the tap looks at the same
  // view that was visible before it.
  auto withPoint = menu->tableView()->cellForRowAtIndexPath({0, 0});
  auto point = withPoint->viewWithTag(RedNoticePointView::kTag);
  ASSERT_TRUE(point);
  EXPECT_FALSE(point->isHidden());
  auto icon = withPoint->viewWithTag(LeftViewController::kIconTag);
  EXPECT_EQ(point->frame().size, (gfx::Size{10, 10}));
  // The centre lies 5 points inside the icon's right edge, so half of the 10-point dot overlaps
  // the icon.
  EXPECT_EQ(point->center(), (gfx::Point{icon->frame().maxX() - 5, 15}));
  EXPECT_FALSE(redPoints->isRpHidden(LeftViewController::kMenuButtonRedPoint)) << "the menu button shows it too";
  // Taken before the tap, because the tap lowers the count by one.
  const int64_t shownUnderTheButton = redPoints->leftMsgCount();
  EXPECT_FALSE(menu->tableView()->cellForRowAtIndexPath({0, 1})->viewWithTag(RedNoticePointView::kTag))
      << "an entry without countid has no red point";

  menu->tableView()->tapRowAtIndexPath({0, 0});
  driver.advance(0.5);
  EXPECT_TRUE(point->isHidden());
  EXPECT_EQ(redPoints->leftMsgCount(), shownUnderTheButton - 1);
  EXPECT_FALSE(container->isShowLeftView()) << "a tap closes the menu";
  // The whole record is compared, which fixes the order: the reset behind the red point, then the
  // operation code, then the jump. It also shows that opening the menu logged out records no call.
  EXPECT_EQ(services->calls, (std::vector<std::string>{"push history", "op 20256", "redirect 123"}));
}

// Table test of what a tap sets off. A countid adds its operation code and, for some ids, a reset
// before it; a callurl adds the redirect. With 0 and an empty url the tap records nothing.
TEST_F(LeftMenuTest, EachCountIdResetsWhatItStandsForAndEntriesWithoutOneOnlyJump) {
  struct Case {
    int64_t countid;
    const char* url;
    std::vector<std::string> calls;
  };
  const Case cases[] = {
      {20105, "u1", {"rpc count", "op 20105", "redirect u1"}},
      {20225, "u2", {"gbrp reset", "op 20225", "redirect u2"}},
      {20262, "", {"op 20262"}},
      {0, "u3", {"redirect u3"}},
      {0, "", {}},
  };
  fnd::Value config = fnd::Value::array();
  // Entries are appended in table order, so the row number is also the index into cases.
  for (const auto& c : cases) config.append(entry("项", "/x.png", c.url, c.countid));
  services->config = config;
  open();
  for (size_t row = 0; row < std::size(cases); ++row) {
    // Cleared before each tap, so the comparison sees the calls of this row alone. No time is
    // advanced in the loop, so the calls must be recorded during the tap itself.
    services->calls.clear();
    menu->tableView()->tapRowAtIndexPath({0, int64_t(row)});
    EXPECT_EQ(services->calls, cases[row].calls) << "row " << row;
  }
}

// Covers both ways to the login page, the name and the avatar, and the centred header layout used
// when nobody is logged in.
TEST_F(LeftMenuTest, LoggedOutTheHeaderInvitesToLogInAndATapOpensTheLoginPageWhichPopsOnSuccess) {
  open();
  EXPECT_EQ(menu->lbName()->text(), "登录 / 注册 ");
  EXPECT_DOUBLE_EQ(menu->lbName()->center().x, menu->width() / 2);
  EXPECT_DOUBLE_EQ(menu->avtor()->center().x, menu->width() / 2);
  EXPECT_EQ(menu->avtor()->frame().size, (gfx::Size{70, 70}));
  // The four views have different types, so each is cast to the common base to fit one list. They
  // show user data and must stay hidden without a user.
  for (const ui::View* v : {static_cast<ui::View*>(menu->starLevelViewCell().get()), static_cast<ui::View*>(menu->lbHVb().get()),
                            static_cast<ui::View*>(menu->arrowImg().get()), static_cast<ui::View*>(menu->vipView().get())})
    EXPECT_TRUE(v->isHidden()) << v->className();
  ASSERT_TRUE(menu->circleLy());
  EXPECT_EQ(menu->circleLy()->superlayer(), menu->tableHeader()->layer());

  ASSERT_TRUE(driver.tap(*menu->lbName()));
  driver.advance(1);
  EXPECT_FALSE(container->isShowLeftView());
  EXPECT_TRUE(services->called("op 1320"));
  // The cast proves the page type and gives access to loginSucceeded(), which plays the part of a
  // finished login.
  auto login = std::dynamic_pointer_cast<leftmenu_test::TestLoginPage>(shell->nav->topViewController());
  ASSERT_TRUE(login) << topPageClass(*shell->nav);
  login->loginSucceeded();
  driver.advance(1);
  // One controller left means that the root page stayed and the login page was popped.
  EXPECT_EQ(shell->nav->viewControllers().size(), 1u) << "only the login page went";

  // The avatar of nobody also leads to the login page.
  open();
  // The tap on the name has already recorded "op 1320". Without clearing, the exact comparison
  // below would find it twice.
  services->calls.clear();
  ASSERT_TRUE(driver.tap(*menu->avtor()));
  driver.advance(1);
  EXPECT_EQ(services->calls, (std::vector<std::string>{"op 1320"}));
  EXPECT_TRUE(std::dynamic_pointer_cast<leftmenu_test::TestLoginPage>(shell->nav->topViewController()));
}

// Checks the header layout from the avatar outwards: most positions are derived from the frame of
// the avatar or the name, so the expectations hold for other label heights.
TEST_F(LeftMenuTest, LoggedInTheHeaderShowsTheUserAndOpensThePersonalCentre) {
  services->loggedIn = true;
  // Filled by position: 3.5 comes back as the star level and 1288.5 as the coin line "1288.50 币".
  // The avatar is left empty.
  services->profile = {"澄光投资", {}, 3.5, 1288.5, true};
  open();
  EXPECT_TRUE(services->called("refresh coin"));
  EXPECT_TRUE(services->called("refresh level"));
  EXPECT_EQ(menu->lbName()->text(), "澄光投资");
  const gfx::Rect avatar = menu->avtor()->frame();
  EXPECT_EQ(avatar.x(), 25);
  EXPECT_EQ(menu->lbName()->frame().x(), avatar.maxX() + 10);
  EXPECT_EQ(menu->lbName()->frame().y(), avatar.y());
  EXPECT_FALSE(menu->starLevelViewCell()->isHidden());
  EXPECT_EQ(menu->starLevelViewCell()->levelVal(), 3.5);
  // The band starts 5 below the name and is 18 high. Stars 16 high centred in it sit (18 - 16) / 2
  // = 1 lower, which gives the offset of 6.
  EXPECT_EQ(menu->starLevelViewCell()->frame(), (gfx::Rect{menu->lbName()->frame().x(), menu->lbName()->frame().maxY() + 6, 100, 16}))
      << "five stars in the band of 18 under the name";
  EXPECT_EQ(menu->lbHVb()->text(), "1288.50 币");
  // The coin line comes below the star band: a gap of 5, the band of 18 and another gap of 8 put
  // it 31 under the name.
  EXPECT_EQ(menu->lbHVb()->frame().y(), menu->lbName()->frame().maxY() + 5 + 18 + 8);
  EXPECT_FALSE(menu->arrowImg()->isHidden());
  EXPECT_FALSE(menu->vipView()->isHidden());
  // The badge is centred 10 points in from the right and bottom edges of the avatar, so it covers
  // that corner.
  EXPECT_EQ(menu->vipView()->center(), (gfx::Point{avatar.maxX() - 10, avatar.maxY() - 10}));

  ASSERT_TRUE(driver.tap(*menu->lbName()));
  driver.advance(1);
  EXPECT_TRUE(services->called("op 1243"));
  // The logged-in header pushes the personal centre, where the same tap logged out led to the
  // login page.
  EXPECT_EQ(topPageClass(*shell->nav), "ShellStandInPage");
  EXPECT_EQ(shell->nav->topViewController()->title(), "个人中心");
}

// The coin refresh is the probe here: it must run once per appearance, whether one or two signals
// announce it.
TEST_F(LeftMenuTest, AnAppearanceRefreshesOnceWhetherTheContainerOrTheWindowTellsIt) {
  services->loggedIn = true;
  // The side-menu container only inserts the view; a window's root page is also told.
  open();
  EXPECT_EQ(services->callsStartingWith("refresh coin").size(), 1u);
  container->showRootController(false);
  driver.advance(0.5);
  open();
  // The record was not cleared in between, so the second appearance brings the total to 2.
  EXPECT_EQ(services->callsStartingWith("refresh coin").size(), 2u);

  services->calls.clear();
  // Takes the first menu and its container off the window, so that calls recorded from here on
  // come from the menu made below.
  ui::setRootViewController(*window, nullptr);
  driver.runUntilIdle();
  auto alone = std::dynamic_pointer_cast<LeftViewController>(fnd::ClassRegistry::shared().create("LeftViewController"));
  ASSERT_TRUE(alone) << "the menu is made by name";
  ui::setRootViewController(*window, alone);
  driver.runUntilIdle();
  // As a window's root page the menu has its view inserted and is told of the appearance as well.
  // A count of 2 would mean that both signals started a refresh.
  EXPECT_EQ(services->callsStartingWith("refresh coin").size(), 1u);
}

// Tests the static helper alone, without opening a menu.
TEST_F(LeftMenuTest, TheCoinLineSetsTheNumberLarger) {
  const auto zero = LeftViewController::coinLine(0);
  EXPECT_EQ(zero.string(), "0.00 币");
  EXPECT_EQ(zero.attributesAt(0).font->pointSize(), 17);
  // "0.00" takes the indexes 0 to 3, so index 4 is the first character after the number and
  // already has the small font.
  EXPECT_EQ(zero.attributesAt(4).font->pointSize(), 12);
  // Two decimals are kept and the third is rounded: 12.345 becomes 12.35.
  EXPECT_EQ(LeftViewController::coinLine(12.345).string(), "12.35 币");
}

// Walks through the avatar menu: camera refused, album picked, upload failed, upload succeeded,
// and at last an answer that arrives after the user has left the page.
TEST_F(LeftMenuTest, TheAvatarOfAUserOffersCameraAndAlbumAndUploadsThePickedPicture) {
  services->loggedIn = true;
  services->profile.displayName = "澄光投资";
  open();
  ASSERT_TRUE(driver.tap(*menu->avtor()));
  driver.advance(1);
  EXPECT_TRUE(services->called("op 1342"));
  EXPECT_FALSE(services->called("op 1243")) << "the avatar is not the header";
  ASSERT_TRUE(driver.answerAlert("拍照"));
  driver.advance(1);
  EXPECT_EQ(ui::ToastCenter::shared().currentText(), "该设备不支持拍照");
  // The missing camera must be noticed before the picker is asked for, so the toast is the only
  // result.
  EXPECT_FALSE(services->called("picker 0"));

  ASSERT_TRUE(driver.tap(*menu->avtor()));
  driver.advance(1);
  ASSERT_TRUE(driver.answerAlert("从手机相册选取"));
  driver.advance(1);
  ASSERT_TRUE(services->called("picker 1"));
  services->uploadError = "服务器异常，上传失败";
  // Calling the stored callback stands for the user choosing a picture.
  services->lastPicked(gfx::Image::solidColor(gfx::Color::red(), {640, 480}));
  // The 640 x 480 picture is uploaded as 100 x 100, so the size is fixed whatever the shape of the
  // original.
  EXPECT_EQ(services->uploadedSize, (gfx::Size{100, 100}));
  driver.advance(3);
  EXPECT_EQ(ui::ToastCenter::shared().shownTexts().back(), "服务器异常，上传失败");
  services->uploadError.reset();
  // 96 x 96 differs from both the picked picture and the 100 x 100 upload. Finding it on the
  // button shows that the header took the avatar from the profile.
  services->profile.avatar = gfx::Image::solidColor(gfx::Color::green(), {96, 96});
  services->lastPicked(gfx::Image::solidColor(gfx::Color::red(), {640, 480}));
  driver.advance(3);
  EXPECT_EQ(ui::ToastCenter::shared().shownTexts().back(), "头像上传成功！");
  EXPECT_EQ(menu->avtor()->imageForState(ui::ControlState::Normal).size(), (gfx::Size{96, 96})) << "the new avatar";

  // The person has gone on to another page before the upload answers: that page hears nothing.
  menu->avtor()->setImage(ShellArtwork::image("default_avtor"));
  // The upload now waits in pendingUpload until the test answers it. The button was first set back
  // to the default picture, since the 96 x 96 one from the earlier success would hide whether the
  // late answer refreshed it.
  services->holdUpload = true;
  services->lastPicked(gfx::Image::solidColor(gfx::Color::red(), {640, 480}));
  ASSERT_TRUE(services->pendingUpload);
  shell->nav->pushViewController(CMViewController::create<leftmenu_test::RootStandIn>(), false);
  driver.advance(1);
  // Counted after the push and before the answer, so only a toast caused by the late answer can
  // change the number.
  const size_t toasts = ui::ToastCenter::shared().shownTexts().size();
  // An empty error means success, the case that would show a toast and a new avatar if the page
  // were still in front.
  services->pendingUpload(std::nullopt);
  driver.advance(3);
  EXPECT_EQ(ui::ToastCenter::shared().shownTexts().size(), toasts) << "no success toast on a page that did not upload";
  EXPECT_NE(menu->avtor()->imageForState(ui::ControlState::Normal).size(), (gfx::Size{96, 96}));
}

// Two controllers on the stack are the root page and the settings page, so the tap pushes exactly
// once.
TEST_F(LeftMenuTest, SettingsClosesTheMenuAndPushesTheSettingsPage) {
  open();
  ASSERT_TRUE(driver.tap(*driver.find(ui::test::Query::withIdentifier("LeftMenuSetting"))));
  driver.advance(1);
  EXPECT_FALSE(container->isShowLeftView());
  EXPECT_EQ(services->calls, (std::vector<std::string>{"op 1172"}));
  ASSERT_EQ(shell->nav->viewControllers().size(), 2u);
  EXPECT_EQ(shell->nav->topViewController()->title(), "系统设置");
}

TEST_F(LeftMenuTest, TheThemeButtonSwitchesThemesAndTheOpenMenuTakesTheNewColours) {
  auto& themes = YRKUIThemeManger::sharedYRKUIThemeManger();
  // Starts from theme 1, so that the first tap has to lead to theme 0 and the second back to 1.
  themes.changeThemeWithIndex(1);
  open();
  auto skin = driver.find(ui::test::Query::withIdentifier("LeftMenuSkin"));
  ASSERT_TRUE(skin);
  ASSERT_TRUE(driver.tap(*skin));
  EXPECT_EQ(themes.themeIndex(), 0u);
  EXPECT_EQ(services->calls, (std::vector<std::string>{"op 20227"}));
  EXPECT_TRUE(container->isShowLeftView()) << "the theme switch keeps the menu open";
  EXPECT_EQ(menu->gradientLayer()->colors(), (std::vector<gfx::Color>{themeColor(2101), themeColor(2102)}));
  // The selection colour belongs to the cells, not to the gradient, so it changes only when the
  // rows are built again.
  EXPECT_EQ(menu->tableView()->cellForRowAtIndexPath({0, 0})->selectedBackgroundView()->backgroundColor(),
            themeColor(211))
      << "the list was reloaded";
  ASSERT_TRUE(driver.tap(*skin));
  EXPECT_EQ(themes.themeIndex(), 1u);

  // Hidden, only the gradient follows.
  container->showRootController(false);
  driver.advance(0.5);
  // Remembered under theme 1. The list of a hidden menu must still have this colour after the
  // switch to theme 0.
  const gfx::Color before = menu->tableView()->cellForRowAtIndexPath({0, 0})->selectedBackgroundView()->backgroundColor();
  themes.changeThemeWithIndex(0);
  EXPECT_EQ(menu->gradientLayer()->colors().front(), themeColor(2101));
  EXPECT_EQ(menu->tableView()->cellForRowAtIndexPath({0, 0})->selectedBackgroundView()->backgroundColor(), before);
}

// Both settings are written before open(), and they meet both conditions for carrying a token:
// https and a listed host. The flags 253 must still shrink to 1.
TEST_F(LeftMenuTest, CustomerServiceOpensTheChatPageWithoutAToken) {
  // Even a token host over https gets no data flags: the page belongs to an outside service.
  fnd::UserDefaults::standard().setObject(fnd::Value("https://127.0.0.1"), "CustomerServiceServer");
  fnd::UserDefaults::standard().setObject(fnd::Value::array({fnd::Value("127.0.0.1")}), "TokenHosts");
  open();
  ASSERT_TRUE(driver.tap(*driver.find(ui::test::Query::withIdentifier("LeftMenuService"))));
  driver.advance(1);
  EXPECT_FALSE(container->isShowLeftView());
  EXPECT_EQ(services->calls, (std::vector<std::string>{"op 20228",
                                                       "redirect https://127.0.0.1/client/embed.php?&backURL=1&YRKSPECIAL=1"}));
}

// Three addresses, three outcomes. The listed https host keeps 288. Plain http loses the marker,
// because 288 holds no opening flag. The unlisted host keeps 1 out of 289, since 289 = 288 + 1.
TEST_F(LeftMenuTest, TokenBearingEntriesKeepTheirTokenOnlyOnConfiguredHttpsHosts) {
  fnd::UserDefaults::standard().setObject(fnd::Value::array({fnd::Value("127.0.0.1")}), "TokenHosts");
  services->config = fnd::Value::array({entry("甲", "/a.png", "https://127.0.0.1/a?YRKSPECIAL=288", 0),
                                        entry("乙", "/b.png", "http://127.0.0.1/b?YRKSPECIAL=288", 0),
                                        entry("丙", "/c.png", "https://127.0.0.2/c?x=1&YRKSPECIAL=289", 0)});
  open();
  for (int64_t row = 0; row < 3; ++row) {
    menu->tableView()->tapRowAtIndexPath({0, row});
    driver.advance(0.5);
  }
  // Only the redirects are compared, in tap order, so other recorded calls do not matter here.
  EXPECT_EQ(services->callsStartingWith("redirect"),
            (std::vector<std::string>{"redirect https://127.0.0.1/a?YRKSPECIAL=288", "redirect http://127.0.0.1/b",
                                      "redirect https://127.0.0.2/c?x=1&YRKSPECIAL=1"}));
}

// Posts the login notification from a worker thread, once with the menu closed and once with it
// open. The join makes sure the post is over before the main loop is run and the label is read.
TEST_F(LeftMenuTest, LoginFromAnotherThreadRefreshesTheHeaderOnlyWhileTheMenuShows) {
  build();
  services->loggedIn = true;
  services->profile.displayName = "澄光投资";
  std::thread([] {
    fnd::NotificationCenter::defaultCenter().post("YRKAccountDataModule_UserLoginSuccessNotification", nullptr);
  }).join();
  driver.runUntilIdle();
  EXPECT_EQ(menu->lbName()->text(), "登录 / 注册 ") << "closed: nothing changes";

  container->showLeftController(false);
  driver.advance(0.5);
  // Changed after the menu has opened, so the new name can reach the label only through the
  // notification and not through the refresh on appearing.
  services->profile.displayName = "新名字";
  std::thread([] {
    fnd::NotificationCenter::defaultCenter().post("YRKAccountDataModule_UserLoginSuccessNotification", nullptr);
  }).join();
  driver.runUntilIdle();
  EXPECT_EQ(menu->lbName()->text(), "新名字");

  services->profile.displayName = "资料更新";
  fnd::NotificationCenter::defaultCenter().post("DLUserManagement_UpdateUserProfileNotification", nullptr);
  // This post comes from the test's own thread, and the label is right without running the driver,
  // so the update happens during the post.
  EXPECT_EQ(menu->lbName()->text(), "资料更新");
}

// The first post closes an open menu. The second comes after a full open and close, which shows
// that hiding the menu ends its reaction to the notification.
TEST_F(LeftMenuTest, TheAudioNotificationClosesTheMenuOnlyWhileItIsVisible) {
  open();
  fnd::NotificationCenter::defaultCenter().post("YRKDodEdarAudioNotification", nullptr);
  driver.advance(0.5);
  EXPECT_FALSE(container->isShowLeftView());
  container->showLeftController(false);
  driver.advance(0.5);
  container->showRootController(false);
  driver.advance(0.5);
  // Closed: a post finds no observer (the menu stays closed and nothing breaks).
  fnd::NotificationCenter::defaultCenter().post("YRKDodEdarAudioNotification", nullptr);
  driver.advance(0.5);
  EXPECT_FALSE(container->isShowLeftView());
  EXPECT_EQ(container->state(), 0);
}

// The waves move against the scroll offset: ofsY is 180 minus the offset, so -50 gives 230 and 50
// gives 130.
TEST_F(LeftMenuTest, TheWavesFollowTheListAndTheFooterSitsAtTheBottom) {
  open();
  EXPECT_EQ(menu->wave1()->ofsY(), 180);
  EXPECT_EQ(menu->wave1()->ofsX(), 33.6);
  EXPECT_EQ(menu->wave2()->ofsX(), 4.7);
  menu->tableView()->setContentOffset({0, -50});
  EXPECT_EQ(menu->wave1()->ofsY(), 230);
  EXPECT_EQ(menu->wave2()->ofsY(), 230);
  menu->tableView()->setContentOffset({0, 50});
  EXPECT_EQ(menu->wave1()->ofsY(), 130);
  EXPECT_EQ(menu->footer()->frame(), (gfx::Rect{0, 667 - 50, 300, 50}));
  // The table ends at 617, just where the footer of height 50 begins, so the last row is not
  // covered by it.
  EXPECT_EQ(menu->tableView()->frame(), (gfx::Rect{0, 0, 300, 617}));
}

TEST_F(LeftMenuTest, TheThemeGuideShowsOnceAfterTheMenuOpens) {
  // The mark that the guide was shown is kept in the user defaults, so it has to be removed first
  // or the guide would not appear.
  fnd::UserDefaults::standard().removeObjectForKey(YRKIntroduceWindow::maskDefaultsKey(6));
  open();
  ASSERT_TRUE(YRKIntroduceWindow::isIntroduceWindowShow());
  auto overlay = driver.find(ui::test::Query::withTag(YRKIntroduceWindow::kOverlayTag));
  ASSERT_TRUE(overlay);
  // A tap on the overlay dismisses the guide. The menu can then be closed and opened again to show
  // that it stays away.
  driver.tap(*overlay);
  driver.advance(1);
  EXPECT_FALSE(YRKIntroduceWindow::isIntroduceWindowShow());
  container->showRootController(false);
  driver.advance(0.5);
  open();
  EXPECT_FALSE(YRKIntroduceWindow::isIntroduceWindowShow()) << "the guide of key 6 shows only once";
  // Removes the mark this test has set, so that it leaves none behind in the shared defaults.
  fnd::UserDefaults::standard().removeObjectForKey(YRKIntroduceWindow::maskDefaultsKey(6));
}

}  // namespace LeftViewController_test
}  // namespace yrk
