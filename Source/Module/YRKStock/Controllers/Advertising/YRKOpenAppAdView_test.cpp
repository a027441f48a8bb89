// The opening screen: launch pictures by screen, the slot-less and the advertised launch with
// the skip button, the background rule of six hours, and its place under the pop-up.
#include "YRKOpenAppAdView.h"

#include <gtest/gtest.h>

#include "DLTestSupport.h"
#include "Foundation/Clock.h"
#include "Foundation/Device.h"
#include "Foundation/NotificationCenter.h"
#include "ShellArtwork.h"
#include "UIKit/Screen.h"
#include "UIKit/UITest.h"
#include "UIKit/Window.h"
#include "YRKAlertAdverView.h"
#include "testing/AdvertisementTestSupport.h"

namespace yrk {
namespace YRKOpenAppAdView_test {

using Ads = test::ScopedAdvertisements;

class OpeningScreenTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ui::WindowRegistry::shared().reset();
    window = std::make_shared<ui::Window>(ui::Screen::main().bounds());
    window->makeKeyAndVisible();
  }
  void TearDown() override {
    YRKAlertAdverView::resetShared();
    window.reset();
    driver.runUntilIdle();
    ui::WindowRegistry::shared().reset();
  }
  fnd::ScopedVirtualClock clock;
  ui::test::Driver driver;
  Ads ads;
  std::shared_ptr<ui::Window> window;
};

TEST(OpeningScreenPictures, ChosenByTheScreenAndTheMachine) {
  struct Case {
    double side;
    bool phone;
    const char* machine;
    const char* name;
  };
  const Case cases[] = {{480, true, "iPhone4,1", "Default@2x.png"},   {568, true, "iPhone6,1", "Default-568h@2x.png"},
                        {667, true, "iPhone7,2", "Default_6@2x.png"}, {736, true, "iPhone7,1", "Default_6p@3x-1.png"},
                        {1024, false, "iPad4,1", "Default@2x.png"},    {667, true, "iPod5,1", "Default-568h@2x.png"},
                        {812, true, "iPhone10,3", "Default@2x.png"}};
  for (const auto& c : cases)
    EXPECT_EQ(YRKOpenAppAdView::launchImageName(c.side, c.phone, c.machine), c.name) << c.side << " " << c.machine;
}

TEST_F(OpeningScreenTest, WithoutAnAdvertisementItGoesAfterTheShortTimeAndAnnouncesIt) {
  test::NotificationCounter dismissed(YRKOpenAppAdView::kDismissNotification);
  auto view = YRKOpenAppAdView::showOpenAppViewWithOpenAppTime(2, 3);
  EXPECT_TRUE(YRKOpenAppAdView::isOpenAppViewShow());
  EXPECT_FALSE(view->openAppAdView()) << "slot 501 has nothing to show";
  driver.advance(1.9);
  EXPECT_EQ(dismissed.count(), 0u);
  driver.advance(0.5);
  EXPECT_EQ(dismissed.count(), 1u);
  EXPECT_FALSE(YRKOpenAppAdView::isOpenAppViewShow());
}

TEST_F(OpeningScreenTest, AnAdvertisementWithASkipButtonStaysFiveSecondsOrUntilSkipped) {
  ads.putSlot(Ads::pictureSlot(501, 1, "1"), {Ads::banner(2, {375, 500}, "开屏广告")});
  test::NotificationCounter dismissed(YRKOpenAppAdView::kDismissNotification);
  auto view = YRKOpenAppAdView::showOpenAppViewWithOpenAppTime(2, 3);
  ASSERT_TRUE(view->openAppAdView());
  auto skip = view->openAppAdView()->closeBtn();
  ASSERT_TRUE(skip);
  EXPECT_FALSE(skip->isHidden());
  EXPECT_EQ(skip->titleForState(ui::ControlState::Normal), std::optional<std::string>("跳过"));
  EXPECT_EQ(skip->frame(), (gfx::Rect{375 - 71, 30, 61, 30}));
  EXPECT_EQ(skip->titleLabel()->font().name(), "Helvetica-Bold");
  EXPECT_DOUBLE_EQ(skip->titleLabel()->font().pointSize(), 15);
  EXPECT_DOUBLE_EQ(view->showAdtime(), 5);
  EXPECT_DOUBLE_EQ(view->openAppAdView()->frame().height(), 500) << "the picture's height at the screen's width";
  driver.advance(4.5);
  EXPECT_EQ(dismissed.count(), 0u);
  ASSERT_TRUE(driver.tap(*skip));
  driver.advance(0.5);
  EXPECT_EQ(dismissed.count(), 1u);
  driver.advance(2);
  EXPECT_EQ(dismissed.count(), 1u) << "the timed removal after a skip announces nothing";
  EXPECT_TRUE(ads.factory->loadIsCloseAdByPcode(501));
}

// The skip button's backings in the advertisement: views in the button's frame besides it.
size_t skipBackings(AdvertisementView& ad) {
  size_t count = 0;
  for (const auto& sub : ad.subviews())
    if (sub != ad.closeBtn() && sub->frame() == gfx::Rect{375 - 71, 30, 61, 30} && !sub->isHidden()) ++count;
  return count;
}

TEST_F(OpeningScreenTest, ARebuiltAdvertisementKeepsOneSkipBackingAndNoneWithoutTheButton) {
  ads.putSlot(Ads::pictureSlot(501, 1, "1"), {Ads::banner(2, {375, 500}, "开屏广告")});
  auto view = YRKOpenAppAdView::showOpenAppViewWithOpenAppTime(2, 3);
  auto ad = view->openAppAdView();
  ASSERT_TRUE(ad);
  EXPECT_EQ(skipBackings(*ad), 1u);
  const std::string notice = AdvertisementFactory::downLoadFinishNotificationName(501);
  struct Step {
    const char* closetype;
    size_t backings;
  };
  for (const Step& step : {Step{"1", 1}, Step{"0", 0}}) {
    SCOPED_TRACE(std::string("close type ") + step.closetype);
    ads.putSlot(Ads::pictureSlot(501, 1, step.closetype), {Ads::banner(3, {375, 500}, "开屏广告")});
    fnd::NotificationCenter::defaultCenter().post(notice);
    driver.advance(AdvertisementView::kSetUpDelay + 0.1);
    EXPECT_EQ(ad->closeBtn()->isHidden(), step.backings == 0);
    EXPECT_EQ(skipBackings(*ad), step.backings);
  }
}

TEST_F(OpeningScreenTest, ATapOnTheAdvertisementHidesTheScreenUntilItsTimedRemoval) {
  std::vector<std::string> opened;
  AdvertisementViewServices services;
  services.openLink = [&](const std::string& url) { opened.push_back(url); };
  AdvertisementView::setServices(services);
  auto adv = Ads::advertisement("", "https://127.0.0.1/open", "", {"http://127.0.0.1/ad/501_0.png"});
  ads.putSlot(Ads::slot(501, "1", {adv}, "0"), {Ads::banner(1, {375, 500}, "开屏广告")});
  test::NotificationCounter dismissed(YRKOpenAppAdView::kDismissNotification);
  auto view = YRKOpenAppAdView::showOpenAppViewWithOpenAppTime(2, 3);
  ASSERT_TRUE(view->openAppAdView());
  driver.advance(0.5);
  ASSERT_TRUE(driver.tapAt(*view->openAppAdView(), {180, 250}));
  EXPECT_EQ(opened, std::vector<std::string>{"https://127.0.0.1/open"});
  EXPECT_TRUE(view->isHidden());
  EXPECT_TRUE(YRKOpenAppAdView::isOpenAppViewShow()) << "hidden, still in the window";
  driver.advance(2.4);
  EXPECT_EQ(dismissed.count(), 0u);
  driver.advance(0.5);
  EXPECT_EQ(dismissed.count(), 1u);
  EXPECT_FALSE(YRKOpenAppAdView::isOpenAppViewShow());
  AdvertisementView::setServices({});
}

TEST_F(OpeningScreenTest, AnAdvertisementWithoutACloseButtonStaysTheAdvertisementTime) {
  ads.putSlot(Ads::pictureSlot(501, 1, "0"), {Ads::banner(2, {375, 500}, "开屏广告")});
  test::NotificationCounter dismissed(YRKOpenAppAdView::kDismissNotification);
  auto view = YRKOpenAppAdView::showOpenAppViewWithOpenAppTime(2, 3);
  ASSERT_TRUE(view->openAppAdView());
  EXPECT_TRUE(view->openAppAdView()->closeBtn()->isHidden());
  EXPECT_DOUBLE_EQ(view->showAdtime(), 3);
  driver.advance(2.9);
  EXPECT_EQ(dismissed.count(), 0u);
  driver.advance(0.5);
  EXPECT_EQ(dismissed.count(), 1u);
}

// The launch picture follows the device the program runs on: a tablet takes the plain picture
// whatever its screen.
TEST_F(OpeningScreenTest, TheLaunchPictureFollowsTheDevicesIdiomAndScreen) {
  struct Restore {
    fnd::DeviceProfile saved = fnd::Device::current().profile();
    ~Restore() { fnd::Device::current().setProfile(saved); }
  } restore;
  struct Case {
    fnd::UserInterfaceIdiom idiom;
    const char* picture;
  };
  const Case cases[] = {{fnd::UserInterfaceIdiom::Phone, "Default_6@2x.png"},
                        {fnd::UserInterfaceIdiom::Unspecified, "Default_6@2x.png"},
                        {fnd::UserInterfaceIdiom::Pad, "Default@2x.png"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.picture);
    fnd::DeviceProfile profile = fnd::DeviceProfile::forMachine("iPhone7,2");
    profile.idiom = c.idiom;
    fnd::Device::current().setProfile(profile);
    auto view = YRKOpenAppAdView::showOpenAppViewWithOpenAppTime(2, 3);
    ASSERT_TRUE(view->openAppLaunchImageView());
    EXPECT_EQ(view->openAppLaunchImageView()->frame(), (gfx::Rect{0, 0, 375, 667}));
    const gfx::Image& shown = view->openAppLaunchImageView()->image();
    const gfx::Image expected = ShellArtwork::image(c.picture);
    ASSERT_FALSE(expected.isNull());
    EXPECT_EQ(shown.pixelWidth(), expected.pixelWidth());
    EXPECT_EQ(shown.pixelHeight(), expected.pixelHeight());
    view->removeFromSuperview();
  }
}

TEST_F(OpeningScreenTest, BackFromTheBackgroundItShowsAgainOnlyAfterSixHoursAndQuietly) {
  test::NotificationCounter dismissed(YRKOpenAppAdView::kDismissNotification);
  YRKOpenAppAdView::enterBackgroundSave();
  clock.clock().advance(6 * 3600 - 1);
  EXPECT_FALSE(YRKOpenAppAdView::showOpenAppViewWithOpenAppTime(2, 3, 21600));
  clock.clock().advance(1);
  auto view = YRKOpenAppAdView::showOpenAppViewWithOpenAppTime(2, 3, 21600);
  ASSERT_TRUE(view);
  EXPECT_FALSE(view->canNotify());
  driver.advance(3);
  EXPECT_FALSE(YRKOpenAppAdView::isOpenAppViewShow());
  EXPECT_EQ(dismissed.count(), 0u);
}

TEST_F(OpeningScreenTest, ThePopUpLiesBelowTheOpeningScreen) {
  auto screen = YRKOpenAppAdView::showOpenAppViewWithOpenAppTime(2, 3);
  auto popUp = YRKAlertAdverView::shareInstance();
  const auto& subviews = window->subviews();
  ASSERT_GE(subviews.size(), 2u);
  EXPECT_EQ(subviews.back(), screen);
  EXPECT_EQ(subviews[subviews.size() - 2], popUp);
}

}  // namespace YRKOpenAppAdView_test
}  // namespace yrk
