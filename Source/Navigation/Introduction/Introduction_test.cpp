// The guide overlay and the welcome carousel: a guide tapped through once and never again (the
// flag outlives the defaults in memory), its signs, its cut-outs left clear, the ways it ends
// unrecorded; the welcome paged with the carousel and closed at its end, announcing it only
// when it is the first-start welcome.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Foundation/Clock.h"
#include "Foundation/NotificationCenter.h"
#include "Foundation/UserDefaults.h"
#include "UIKit/Button.h"
#include "UIKit/EventDispatch.h"
#include "UIKit/Render.h"
#include "UIKit/Screen.h"
#include "UIKit/UITest.h"
#include "UIKit/Window.h"
#include "YRKIntroduceWindow.h"
#include "YRKWelcomeView.h"

namespace yrk {
namespace Introduction_test {

// Each test starts from an empty window registry, a 375 x 667 screen at scale 1 and a white key
// window. The guide code looks for its host through the application's key window, so without
// makeKeyAndVisible startInroduceWithPics would return before showing anything.
class IntroductionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ui::WindowRegistry::shared().reset();
    ui::Screen::setMetrics({375, 667}, 1);
    window = std::make_shared<ui::Window>(gfx::Rect{0, 0, 375, 667});
    window->setBackgroundColor(gfx::Color::white());
    window->makeKeyAndVisible();
  }
  // The order matters: endInroduce looks for the overlay in the key window, so it runs while that
  // window still exists. The window is then released, queued work is drained, and the dispatch and
  // registry state shared between tests is cleared.
  void TearDown() override {
    YRKIntroduceWindow::endInroduce();
    window.reset();
    driver.runUntilIdle();
    ui::resetEventDispatch();
    ui::WindowRegistry::shared().reset();
  }
  // The fill has green 200 of 255, about 0.78, which the drawing test tells apart from the dimmed
  // white around it, at 0.5.
  static std::vector<gfx::Image> pictures(int n) {
    std::vector<gfx::Image> out;
    for (int i = 0; i < n; ++i) out.push_back(gfx::Image::solidColor(gfx::Color::fromRGB(250, 200, 0), {100, 50}));
    return out;
  }
  // Each frame starts 10 points further right than the one before (x = 20, 30, 40 for three), so a
  // picture put in another picture's frame fails the comparison.
  static std::vector<gfx::Rect> frames(int n) {
    std::vector<gfx::Rect> out;
    for (int i = 0; i < n; ++i) out.push_back({20.0 + 10 * i, 300, 100, 50});
    return out;
  }
  // Null once the guide has left the window, so callers assert the result before using it.
  std::shared_ptr<YRKIntroduceWindow> overlay() const {
    return std::dynamic_pointer_cast<YRKIntroduceWindow>(window->viewWithTag(YRKIntroduceWindow::kOverlayTag));
  }

  // Declared first, so the virtual clock is in place before the driver and the window are made and
  // is destroyed after both.
  fnd::ScopedVirtualClock clock;
  ui::test::Driver driver;
  std::shared_ptr<ui::Window> window;
};

// Three pictures with the next sign but no end sign, under key 5: the first two taps change the
// picture and the third finishes the guide.
TEST_F(IntroductionTest, AGuideIsTappedThroughOnceAndNeverShownAgain) {
  int completions = 0;
  YRKIntroduceWindow::startInroduceWithPics(pictures(3), frames(3), {}, 5, [&] { ++completions; }, true, false);
  auto guide = overlay();
  ASSERT_TRUE(guide);
  EXPECT_TRUE(YRKIntroduceWindow::isIntroduceWindowShow());
  // On this screen the next sign sits at x 300, y 517.
  const gfx::Rect nextFrame{375 - 75, 667 - 150, 66, 45};
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(guide->curIndex(), i);
    EXPECT_EQ(guide->introduceImageView()->frame(), frames(3)[i]);
    if (i < 2) {
      EXPECT_FALSE(guide->introduceSignImgeView()->image().isNull()) << "the next sign";
      EXPECT_EQ(guide->introduceSignImgeView()->frame(), nextFrame);
    } else {
      EXPECT_TRUE(guide->introduceSignImgeView()->image().isNull()) << "no end sign asked for";
    }
    EXPECT_EQ(completions, 0);
    // The tap moves curIndex on by one. On the third pass it reaches 3, the number of pictures,
    // which runs the completion, writes the flag and removes the overlay.
    ASSERT_TRUE(driver.tap(*guide));
  }
  EXPECT_EQ(completions, 1);
  EXPECT_FALSE(YRKIntroduceWindow::isIntroduceWindowShow());
  // The local pointer keeps the overlay alive after the window lets go of it, so its missing
  // superview can still be checked.
  EXPECT_FALSE(guide->superview());

  // The flag is on disk: a new start of the program reads it again.
  fnd::UserDefaults::resetStandardUserDefaults();
  EXPECT_TRUE(fnd::UserDefaults::standard().boolForKey("YRK_Mask_5"));
  EXPECT_FALSE(YRKIntroduceWindow::maskShouldShowWithType(5));
  // The same call again stops at the stored value before it makes an overlay, so the completion is
  // dropped uncalled and the count stays at 1.
  YRKIntroduceWindow::startInroduceWithPics(pictures(3), frames(3), {}, 5, [&] { ++completions; }, true, false);
  EXPECT_FALSE(YRKIntroduceWindow::isIntroduceWindowShow());
  EXPECT_EQ(completions, 1);
  // Flags are held per key: finishing guide 5 leaves guide 6 still due.
  EXPECT_TRUE(YRKIntroduceWindow::maskShouldShowWithType(6));
}

// The opposite choice of signs. With two pictures a single tap reaches index 1, the last one,
// where the end sign is due.
TEST_F(IntroductionTest, TheEndSignShowsOnTheLastPicture) {
  YRKIntroduceWindow::startInroduceWithPics(pictures(2), frames(2), {}, 7, nullptr, false, true);
  auto guide = overlay();
  ASSERT_TRUE(guide);
  EXPECT_TRUE(guide->introduceSignImgeView()->image().isNull()) << "no next sign asked for";
  ASSERT_TRUE(driver.tap(*guide));
  EXPECT_FALSE(guide->introduceSignImgeView()->image().isNull());
  // That is x 140 and y 557, centred across the 375-point width.
  EXPECT_EQ(guide->introduceSignImgeView()->frame(), (gfx::Rect{(375 - 95) / 2.0, 667 - 110, 95, 64}));
}

// Every part uses key 8, so a flag written by mistake in one of them would stop the guides started
// after it.
TEST_F(IntroductionTest, GuidesThatEndEarlyAreNotRecorded) {
  int completions = 0;
  // Pictures and frames that do not pair up: the completion at once, nothing on screen.
  YRKIntroduceWindow::startInroduceWithPics(pictures(2), frames(1), {}, 8, [&] { ++completions; }, true, true);
  EXPECT_EQ(completions, 1);
  EXPECT_FALSE(YRKIntroduceWindow::isIntroduceWindowShow());
  EXPECT_TRUE(YRKIntroduceWindow::maskShouldShowWithType(8));
  // Two empty lists agree in number, so this case depends on the separate check for having no
  // pictures.
  YRKIntroduceWindow::startInroduceWithPics({}, {}, {}, 8, [&] { ++completions; }, true, true);
  EXPECT_EQ(completions, 2);

  // Ended from outside: no completion, no record, so it comes back.
  YRKIntroduceWindow::startInroduceWithPics(pictures(1), frames(1), {}, 8, [&] { ++completions; }, false, false);
  ASSERT_TRUE(YRKIntroduceWindow::isIntroduceWindowShow());
  YRKIntroduceWindow::endInroduce();
  EXPECT_FALSE(YRKIntroduceWindow::isIntroduceWindowShow());
  EXPECT_EQ(completions, 2);
  // The same key starts again because neither the failed starts nor endInroduce wrote a value for
  // it.
  YRKIntroduceWindow::startInroduceWithPics(pictures(1), frames(1), {}, 8, [&] { ++completions; }, false, false);
  ASSERT_TRUE(YRKIntroduceWindow::isIntroduceWindowShow());

  // A new completion replaces the one given at the start.
  int replaced = 0;
  YRKIntroduceWindow::addCompleteAcrion([&] { ++replaced; });
  ASSERT_TRUE(driver.tap(*overlay()));
  // The first completion was overwritten, not chained, so its count stays at 2 while the tap runs
  // the new one. Tapping the last picture away still records the guide.
  EXPECT_EQ(completions, 2);
  EXPECT_EQ(replaced, 1);
  EXPECT_FALSE(YRKIntroduceWindow::maskShouldShowWithType(8));
}

// Draws the window with one cut-out and one picture, then samples a pixel in each of the three
// regions: hole, dark layer and picture.
TEST_F(IntroductionTest, TheDarkLayerLeavesTheCutOutsClear) {
  const gfx::Rect hole{200, 100, 120, 60};
  YRKIntroduceWindow::startInroduceWithPics(pictures(1), frames(1), {gfx::Path::roundedRect(hole, 5)}, 9, nullptr,
                                            false, false);
  const gfx::Image shot = ui::renderToImage(*window, 1);
  // (260, 130) is the centre of the hole, far from its rounded corners. (100, 600) lies outside
  // both the hole and the picture, whose frame spans x 20 to 120 and y 300 to 350.
  const gfx::Color inHole = shot.colorAt(260, 130);
  const gfx::Color outside = shot.colorAt(100, 600);
  EXPECT_GT(inHole.r, 0.95) << "white window under the cut-out";
  EXPECT_NEAR(outside.r, 0.5, 0.02) << "black at half alpha over white";
  EXPECT_GT(shot.colorAt(50, 320).g, 0.6) << "the picture in its frame";
}

// 480 is the boundary and belongs to the small pictures, since the taller set needs a height above
// it. The index counts from 0 and the file name from 1, so index 3 gives V4.
TEST(WelcomePages, PicturesFollowTheScreenHeight) {
  EXPECT_EQ(YRKWelcomeView::pageImageName(0, 667), "case_V1_1136.png");
  EXPECT_EQ(YRKWelcomeView::pageImageName(3, 568), "case_V4_1136.png");
  EXPECT_EQ(YRKWelcomeView::pageImageName(0, 480), "case_V1.png");
  EXPECT_EQ(YRKWelcomeView::pageImageName(3, 480), "case_V4.png");
}

// Adds a count of dismiss notifications to the window fixture, so a test can tell an announced
// close from a silent one.
class WelcomeTest : public IntroductionTest {
 protected:
  void SetUp() override {
    IntroductionTest::SetUp();
    token = fnd::NotificationCenter::defaultCenter().addObserverForName(
        YRKWelcomeView::kDismissNotification, nullptr, [this](const fnd::Notification&) { ++dismissals; });
  }
  // The observer's block holds a bare pointer to this fixture, so it is removed before the base
  // teardown runs the remaining queued work.
  void TearDown() override {
    fnd::NotificationCenter::defaultCenter().removeObserver(token);
    IntroductionTest::TearDown();
  }
  // The type may be set at any time before the close finishes, as it is read only then. Draining
  // the queue lets the carousel settle before a test swipes it.
  std::shared_ptr<YRKWelcomeView> shown(int64_t type) {
    auto welcome = YRKWelcomeView::defautlWelcomeView();
    welcome->setType(type);
    welcome->show();
    driver.runUntilIdle();
    return welcome;
  }
  // Swipes one page at a time and checks that each swipe turned exactly one page, which also keeps
  // the loop from running forever when a swipe has no effect. A failed ASSERT leaves this helper
  // but not the test that called it.
  void pageTo(YRKWelcomeView& welcome, int64_t index) {
    while (welcome.currentViewIndex() < index) {
      const int64_t before = welcome.currentViewIndex();
      ASSERT_TRUE(driver.swipe(welcome, ui::test::Driver::Direction::Left, 200));
      driver.advance(1);
      ASSERT_EQ(welcome.currentViewIndex(), before + 1);
    }
  }

  int dismissals = 0;
  // Kept because removing the observer needs the token that adding it returned.
  std::shared_ptr<fnd::Object> token;
};

TEST_F(WelcomeTest, PagedToTheEndAndClosedByItsButton) {
  auto welcome = shown(0);
  ASSERT_EQ(welcome->superview(), window);
  EXPECT_EQ(welcome->frame(), (gfx::Rect{0, 0, 375, 667}));
  EXPECT_FALSE(ui::test::find(ui::test::Query::withIdentifier(YRKWelcomeView::kCloseButtonIdentifier)));
  pageTo(*welcome, 3);
  auto close = ui::test::find(ui::test::Query::withIdentifier(YRKWelcomeView::kCloseButtonIdentifier));
  ASSERT_TRUE(close);
  // The button's frame works out to x 112.5 and y 620.31.
  EXPECT_EQ(close->frame(), (gfx::Rect{(375 - 150) / 2.0, 667 * 0.93, 150, 40}));
  ASSERT_TRUE(driver.tap(*close));
  // The slide lasts 0.2 s: at 0.1 s the welcome must still be on the window and unannounced, and
  // the further 0.15 s takes the clock to 0.25 s, past its end.
  driver.advance(0.1);
  EXPECT_EQ(welcome->superview(), window) << "still sliding away";
  EXPECT_EQ(dismissals, 0);
  driver.advance(0.15);
  EXPECT_FALSE(welcome->superview());
  // Once removed, the view has its opacity and position back, so the fade and the slide leave no
  // trace on it.
  EXPECT_EQ(welcome->alpha(), 1);
  EXPECT_EQ(welcome->frame().x(), 0);
  EXPECT_EQ(dismissals, 1);
}

// With the last page showing, one more swipe to the left has nowhere to go. The carousel reports
// the bounce to its delegate, which closes the welcome just as the button does; type 1 keeps the
// dismiss count at 0.
TEST_F(WelcomeTest, APullPastTheLastPageClosesItAndTheAboutPagesWelcomeIsSilent) {
  auto welcome = shown(1);
  pageTo(*welcome, 3);
  ASSERT_TRUE(driver.swipe(*welcome, ui::test::Driver::Direction::Left, 200));
  driver.advance(1);
  EXPECT_FALSE(welcome->superview());
  EXPECT_EQ(dismissals, 0);
}

}  // namespace Introduction_test
}  // namespace yrk
