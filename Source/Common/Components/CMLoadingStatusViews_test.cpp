/*
 * Drives the status views in a test window on a controlled clock and checks their angles, alphas,
 * turn counts and frames at chosen moments. Advancing the driver lets animations, timers and their
 * callbacks run, so the durations below are picked to land inside or just after a turn or fade.
 * Expected counts follow from the views' default timings, and changing those defaults means
 * working the numbers out again.
 */
#include "CMLoadingStatusViews.h"

#include <gtest/gtest.h>

#include <cmath>

#include "LoadingTestSupport.h"
#include "UIKit/Animation.h"
#include "UIKit/Layer.h"

namespace yrk {
namespace CMLoadingStatusViews_test {

// An 8 x 8 GIF of two frames, red then blue.
const fnd::Bytes kRedBlueGif = {0x47, 0x49, 0x46, 0x38, 0x39, 0x61, 0x08, 0x00, 0x08, 0x00, 0x91, 0x00, 0x00, 0x00,
                                0x00, 0x00, 0xff, 0x00, 0x00, 0x00, 0x00, 0xff, 0x00, 0xff, 0x00, 0x21, 0xf9, 0x04,
                                0x00, 0x0a, 0x00, 0xff, 0x00, 0x2c, 0x00, 0x00, 0x00, 0x00, 0x08, 0x00, 0x08, 0x00,
                                0x00, 0x02, 0x07, 0x8c, 0x8f, 0xa9, 0xcb, 0xed, 0x5d, 0x00, 0x00, 0x21, 0xf9, 0x04,
                                0x00, 0x0a, 0x00, 0xff, 0x00, 0x2c, 0x00, 0x00, 0x00, 0x00, 0x08, 0x00, 0x08, 0x00,
                                0x00, 0x02, 0x07, 0x94, 0x8f, 0xa9, 0xcb, 0xed, 0x5d, 0x00, 0x00, 0x3b};

// In a rotation matrix a is the cosine and b the sine, so atan2 gives back the signed angle,
// within plus or minus pi. The angles tested here stay well inside that range.
double angleOf(const ui::View& view) { return std::atan2(view.transform().b, view.transform().a); }

using StatusViewTest = test::LoadingWindowTest;

TEST_F(StatusViewTest, CircleTurnsWithThePullSpinsAndFlashesTheFinishText) {
  auto view = std::make_shared<CMLoadingAnimatieView>(gfx::Rect{0, 0, 320, 50});
  window->addSubview(view);
  const auto subs = view->subviews();
  ASSERT_EQ(subs.size(), 3u);
  EXPECT_EQ(subs[0], view->circle());
  EXPECT_EQ(subs[1], view->finishLabel());
  EXPECT_EQ(subs[2], view->logo());
  EXPECT_FALSE(view->circle()->imageForState(ui::ControlState::Normal).isNull());

  struct Case {
    double y, angle;
  };
  // -206 falls just short of the limit, at about -1.294, while -300 would be -1.885 and is held at
  // -1.3. The offset of 40 shows that a positive value turns the circle the other way.
  for (const Case& c : {Case{-100, -0.2 * M_PI}, Case{-300, -1.3}, Case{-206, -206.0 / 500 * M_PI}, Case{40, 40.0 / 500 * M_PI}}) {
    view->animatieLoadingViewWithContentOffset(c.y);
    EXPECT_NEAR(angleOf(*view->circle()), c.angle, 1e-9) << c.y;
  }

  view->beginAnimationWithDuration(0.5);
  ASSERT_TRUE(view->circle()->layer()->animationForKey("Rotation"));
  // Stops in the middle of the first run of 0.5 s, so endAnimation has a live spin to remove.
  driver.advance(0.2);
  view->endAnimation();
  EXPECT_FALSE(view->circle()->layer()->animationForKey("Rotation")) << "the spin stops at once";
  EXPECT_NEAR(angleOf(*view->circle()), 0, 1e-9);
  // This covers the first fade, whose completion starts the second. That one sets the final alphas
  // on the views as it begins, so they can be read here although the second fade has just started.
  driver.advance(0.2);
  EXPECT_DOUBLE_EQ(view->finishLabel()->alpha(), 0) << "the label fades back out after showing";
  EXPECT_DOUBLE_EQ(view->circle()->alpha(), 1);

  // The origin of -50 must not reach the buttons, which are laid out in the strip's own
  // coordinates.
  view->setFrame({0, -50, 200, 60});
  EXPECT_EQ(view->circle()->frame(), (gfx::Rect{0, 0, 200, 60}));
  EXPECT_EQ(view->logo()->frame(), (gfx::Rect{0, 0, 200, 60}));
}

TEST_F(StatusViewTest, ReloadButtonSpinsInWholeCycles) {
  auto button = std::make_shared<ReloadActivityButton>();
  EXPECT_EQ(button->frame(), (gfx::Rect{0, 0, 28, 28}));
  EXPECT_EQ(button->rotationNums(), 2);
  EXPECT_EQ(button->animationDuration(), 1) << "0 reads as one second";
  window->addSubview(button);
  button->startAnimating();
  EXPECT_TRUE(button->isAnimating());
  // Turns of one second begin at 0, 1 and 2, so three have begun by 2.5.
  driver.advance(2.5);
  EXPECT_EQ(button->spinCount(), 3u);
  button->stopAnimating();
  EXPECT_TRUE(button->isAnimating()) << "the running turn completes";
  // The third turn ends at 3.0 and the clock now reaches 3.1. The further 2 seconds below show
  // that no fourth turn is chained.
  driver.advance(0.6);
  EXPECT_FALSE(button->isAnimating());
  driver.advance(2);
  EXPECT_EQ(button->spinCount(), 3u);
}

// A bar that takes the button off and puts it back mid-spin stops the turn; the next request's
// startAnimating must set it turning again.
TEST_F(StatusViewTest, ReloadButtonStartsAgainAfterItsTurnWasCutOff) {
  auto bar = std::make_shared<ui::View>(gfx::Rect{0, 0, 320, 44});
  window->addSubview(bar);
  auto button = std::make_shared<ReloadActivityButton>();
  bar->addSubview(button);
  button->startAnimating();
  // Less than one turn, so the removal that follows cuts it off before it can finish.
  driver.advance(0.3);
  button->removeFromSuperview();
  bar->addSubview(button);
  // Gives the stop callback its chance to run. The cut-off turn did not finish, so it must not
  // have chained another.
  driver.runUntilIdle();
  EXPECT_FALSE(button->layer()->animationForKey(ReloadActivityButton::kSpinKey));

  button->startAnimating();
  EXPECT_TRUE(button->layer()->animationForKey(ReloadActivityButton::kSpinKey));
  driver.advance(2.5);
  // The cut-off turn counts as 1, and the restart begins turns at 0, 1 and 2 seconds, which makes
  // 4.
  EXPECT_EQ(button->spinCount(), 4u) << "one cut-off turn, then whole turns again";
}

TEST_F(StatusViewTest, GifViewPlaysFramesEveryPointEightSeconds) {
  auto gif = std::make_shared<GifView>(gfx::Rect{0, 0, 8, 8});
  window->addSubview(gif);
  gif->setMyImageData(kRedBlueGif);
  ASSERT_TRUE(gif->isPlaying());
  EXPECT_EQ(gif->count(), 2u);
  EXPECT_EQ(gif->index(), 1u) << "the timer fires at once";
  // The index starts at 0 and steps to (0 + 1) % 2 = 1, the blue frame. The next tick gives (1 +
  // 1) % 2 = 0, the red one.
  EXPECT_EQ(gif->image().colorAt(4, 4), gfx::Color::blue());
  driver.advance(0.8);
  EXPECT_EQ(gif->index(), 0u);
  EXPECT_EQ(gif->image().colorAt(4, 4), gfx::Color::red());
  driver.advance(0.8);
  EXPECT_EQ(gif->index(), 1u);

  // Other data stops the animation and shows a still; none shows nothing.
  const auto png = gfx::Image::solidColor(gfx::Color::green(), {4, 4}).pngData();
  gif->setMyImageData(fnd::Bytes(png.begin(), png.end()));
  EXPECT_FALSE(gif->isPlaying());
  EXPECT_EQ(gif->image().colorAt(1, 1), gfx::Color::green());
  gif->setMyImageData({});
  EXPECT_TRUE(gif->image().isNull());
}

TEST_F(StatusViewTest, ErrorViewHidesOnlyThePicture) {
  auto error = std::make_shared<ErrorView>(gfx::Rect{0, 0, 320, 480});
  window->addSubview(error);
  error->setTipText("网络不给力，请稍后重试");
  EXPECT_EQ(error->errorImageViewTip()->frame(), (gfx::Rect{145, 200, 30, 30}));
  // Holds with or without the picture file, because a missing one is drawn instead.
  EXPECT_FALSE(error->errorImageViewTip()->image().isNull());
  error->showErrorImage(false);
  EXPECT_TRUE(error->errorImageViewTip()->isHidden());
  // The tip must still be found in the window after the picture was hidden.
  EXPECT_TRUE(ui::test::find(ui::test::Query::withText("网络不给力，请稍后重试")));
}

}  // namespace CMLoadingStatusViews_test
}  // namespace yrk
