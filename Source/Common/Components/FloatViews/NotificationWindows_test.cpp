/*
 * Shows the two status bar windows on a simulated screen of 375 by 667 points and checks where
 * they sit, when they hide and what they report. The test driver moves time and sends touches, so
 * the 5 s before hiding pass without a real wait. Frames are in portrait screen points even when
 * the interface is turned: the strip is 30 thick (1.5 times 20), the bar window 20.
 */
#include "NotificationWindows.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>

#include "FloatViewsTestSupport.h"
#include "UIKit/Screen.h"
#include "UIKit/ViewController.h"

namespace yrk {
namespace NotificationWindows_test {

class NotificationWindowTest : public test::ScreenWindowTest {
 protected:
  void SetUp() override {
    test::ScreenWindowTest::SetUp();
    strip = std::make_shared<FloatNotificationWindow>();
  }
  void TearDown() override {
    strip.reset();
    test::ScreenWindowTest::TearDown();
  }
  std::shared_ptr<FloatNotificationWindow> strip;
};

// Frames of a turned strip carry the rounding of the turn.
bool near(const gfx::Rect& a, const gfx::Rect& b) {
  // A quarter turn uses a cosine that comes out near 6e-17 instead of 0, so an exact comparison
  // could fail.
  return std::abs(a.x() - b.x()) < 1e-6 && std::abs(a.y() - b.y()) < 1e-6 && std::abs(a.width() - b.width()) < 1e-6 &&
         std::abs(a.height() - b.height()) < 1e-6;
}

// The windows hold their delegates weakly, so a test must keep the recorder in a shared_ptr of its
// own.
struct ClickRecorder : FloatNotificationWindowOperation, StatusBarWindowDelegate {
  std::vector<fnd::Value> clicks;
  int statusBarClicks = 0;
  void floatNotificationWindowClick(FloatNotificationWindow&, const fnd::Value& info) override { clicks.push_back(info); }
  void statusBarWindowClick(StatusBarWindow&) override { ++statusBarClicks; }
};

TEST_F(NotificationWindowTest, StripSlidesAlongTheStatusBarAndHidesFiveSecondsAfterTheLastText) {
  strip->showFloatAlertView(std::nullopt, true);
  strip->showFloatAlertView("ignored", false);
  EXPECT_TRUE(strip->isHidden());
  EXPECT_FALSE(strip->tipInfo());

  strip->showFloatAlertView("沪指收涨\n成交放量", true);
  EXPECT_EQ(*strip->tipInfo(), "沪指收涨 成交放量");
  EXPECT_FALSE(strip->isHidden());
  EXPECT_TRUE(strip->isShow());
  EXPECT_GT(strip->windowLevel(), window->windowLevel());
  // The presentation frame is the place shown at this moment of the animation, while frame()
  // already holds the place it is moving to.
  EXPECT_EQ(strip->presentationFrame(), (gfx::Rect{0, -30, 375, 30})) << "it starts just above the screen";
  driver.advance(0.6);
  EXPECT_EQ(strip->frame(), (gfx::Rect{0, 0, 375, 30}));

  driver.advance(3);
  strip->showFloatAlertView("第二条", true);  // 3.6 s in: the 5 s start again
  EXPECT_EQ(strip->frame(), (gfx::Rect{0, 0, 375, 30})) << "shown again without the slide-in";
  // This ends 8.5 s after the first text, so the first 5 s timer must have been cancelled.
  driver.advance(4.9);
  EXPECT_TRUE(strip->isShow());
  driver.advance(0.2);
  EXPECT_FALSE(strip->isShow());
  // The timer fired at 5.0 s and cleared isShow at once, but the window hides when the 0.6 s
  // slide-out ends, at 5.6 s; this step reaches 5.7 s.
  driver.advance(0.6);
  EXPECT_TRUE(strip->isHidden());
  EXPECT_EQ(strip->frame(), (gfx::Rect{0, -30, 375, 30}));
}

TEST_F(NotificationWindowTest, EachLineBreakBecomesOneSpace) {
  // For CR LF the CR is dropped and the LF becomes the space. Two LFs give two spaces, and a break
  // at the end leaves a trailing one.
  const std::pair<std::string, std::string> cases[] = {
      {"涨停\n封单", "涨停 封单"}, {"涨停\r\n封单", "涨停 封单"}, {"涨停\r封单", "涨停 封单"}, {"a\n\nb\r\n", "a  b "}};
  for (const auto& [text, shown] : cases) {
    strip->showFloatAlertView(text, true);
    EXPECT_EQ(*strip->tipInfo(), shown);
  }
}

TEST_F(NotificationWindowTest, TapHidesAtOnceAndReportsTheOwnersInformation) {
  auto recorder = std::make_shared<ClickRecorder>();
  strip->setNotifDelegate(recorder);
  strip->setUserInfo(fnd::Value::dictionary({{"msgId", fnd::Value(int64_t(42))}}));
  strip->showFloatAlertView("新消息", true);
  driver.advance(0.6);
  ASSERT_TRUE(driver.tap(*strip));
  EXPECT_TRUE(strip->isHidden());
  EXPECT_FALSE(strip->isShow());
  ASSERT_EQ(recorder->clicks.size(), 1u);
  EXPECT_EQ(recorder->clicks[0]["msgId"].intValue(), 42);
  // Long enough for the 5 s timer to have fired, had the tap not cancelled it.
  driver.advance(10);
  EXPECT_EQ(recorder->clicks.size(), 1u);
}

class TurningPage : public ui::ViewController {
 public:
  bool shouldAutorotate() const override { return true; }
  ui::InterfaceOrientationMask supportedInterfaceOrientations() const override {
    return ui::InterfaceOrientationMask::All;
  }
};

// The strip goes where the status bar is: along the edge of the key window's turned interface.
TEST_F(NotificationWindowTest, StripFollowsTheStatusBarEdge) {
  ui::setRootViewController(*window, std::make_shared<TurningPage>());
  struct Case {
    ui::InterfaceOrientation orientation;
    gfx::Rect start, end;
  };
  // LandscapeRight puts the bar on the right edge: the strip starts at x = 375, just outside, and
  // ends at 375 - 30 = 345.
  for (const Case& c : {Case{ui::InterfaceOrientation::PortraitUpsideDown, {0, 667, 375, 30}, {0, 637, 375, 30}},
                        Case{ui::InterfaceOrientation::LandscapeRight, {375, 0, 30, 667}, {345, 0, 30, 667}},
                        Case{ui::InterfaceOrientation::LandscapeLeft, {-30, 0, 30, 667}, {0, 0, 30, 667}}}) {
    ASSERT_TRUE(ui::rotateWindow(*window, c.orientation, 0));
    auto s = std::make_shared<FloatNotificationWindow>();
    s->showFloatAlertView("横屏", true);
    EXPECT_TRUE(near(s->presentationFrame(), c.start)) << int(c.orientation);
    driver.advance(0.6);
    EXPECT_TRUE(near(s->frame(), c.end)) << int(c.orientation);
    // Hiding without animation also cancels the timer, so no hide of this strip is pending when
    // the next case turns the window.
    s->hiddenFloatAlertView(false);
  }
}

// The status bar window covers the bar wherever the turned interface puts it.
TEST_F(NotificationWindowTest, StatusBarWindowSitsOverTheTurnedStatusBar) {
  ui::setRootViewController(*window, std::make_shared<TurningPage>());
  struct Case {
    ui::InterfaceOrientation orientation;
    gfx::Rect frame;
  };
  for (const Case& c : {Case{ui::InterfaceOrientation::LandscapeRight, {355, 0, 20, 667}},
                        Case{ui::InterfaceOrientation::LandscapeLeft, {0, 0, 20, 667}},
                        Case{ui::InterfaceOrientation::PortraitUpsideDown, {0, 647, 375, 20}},
                        Case{ui::InterfaceOrientation::Portrait, {0, 0, 375, 20}}}) {
    ASSERT_TRUE(ui::rotateWindow(*window, c.orientation, 0));
    // The frame is worked out once, when the window is made, so a new one is needed after each
    // turn.
    EXPECT_EQ(StatusBarWindow::statusBarWindow()->frame(), c.frame) << int(c.orientation);
  }
}

// A device held sideways under a page that keeps to portrait leaves the status bar on top, and
// the strip with it.
TEST_F(NotificationWindowTest, StripStaysOnTopWhileTheInterfaceKeepsToPortrait) {
  // Turns the device alone; the key window's interface stays at portrait, and that is what the
  // strip reads.
  ui::Screen::main().setOrientation(ui::DeviceOrientation::LandscapeLeft);
  strip->showFloatAlertView("竖屏页面", true);
  driver.advance(0.6);
  EXPECT_TRUE(near(strip->frame(), (gfx::Rect{0, 0, 375, 30})));
  EXPECT_EQ(strip->transform(), gfx::AffineTransform::identity());
}

TEST_F(NotificationWindowTest, StatusBarWindowReportsRecognisedTaps) {
  auto recorder = std::make_shared<ClickRecorder>();
  auto bar = StatusBarWindow::statusBarWindow();
  bar->setStatusBarDelegate(recorder);
  EXPECT_EQ(bar->frame(), (gfx::Rect{0, 0, 375, 20}));
  EXPECT_FALSE(bar->isHidden());
  // The status bar's edge is read from the key window, so the bar window must not become that
  // window itself.
  EXPECT_FALSE(bar->isKeyWindow());
  driver.drag(*bar, 60, 0);
  EXPECT_EQ(recorder->statusBarClicks, 0) << "a drag is no tap";
  ASSERT_TRUE(driver.tap(*bar));
  driver.runUntilIdle();
  EXPECT_EQ(recorder->statusBarClicks, 1);
}

}  // namespace NotificationWindows_test
}  // namespace yrk
