// The lottery welcome carousel: its pictures follow the application frame; swiping past the
// last page and the last page's button each slide it away once, leaving it reset for another
// showing.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Foundation/Clock.h"
#include "UIKit/Button.h"
#include "UIKit/EventDispatch.h"
#include "UIKit/Screen.h"
#include "UIKit/UITest.h"
#include "UIKit/Window.h"
#include "UIView+Util.h"
#include "YRKLTWelcomeView.h"

namespace yrk {
namespace YRKLTWelcomeView_test {

// Each test runs on a 375 by 667 screen at scale 1, with its own key window and a virtual clock,
// so a slide is stepped through by hand instead of waited for.
class WelcomeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The metrics belong to the one shared screen and would carry over into later tests, so
    // TearDown puts these back.
    saved_ = ui::Screen::main().bounds().size;
    scale_ = ui::Screen::main().scale();
    ui::WindowRegistry::shared().reset();
    ui::Screen::setMetrics({375, 667}, 1);
    window = std::make_shared<ui::Window>(gfx::Rect{0, 0, 375, 667});
    window->setBackgroundColor(gfx::Color::white());
    window->makeKeyAndVisible();
  }
  void TearDown() override {
    // The window is let go first and the driver then drains queued work, before event dispatch and
    // the window registry are reset.
    window.reset();
    driver.runUntilIdle();
    ui::resetEventDispatch();
    ui::WindowRegistry::shared().reset();
    ui::Screen::setMetrics(saved_, scale_);
  }
  // show() is given no window; the view lands in the key window made in SetUp. Running until idle
  // finishes the work that showing queues before a test looks at it.
  std::shared_ptr<YRKLTWelcomeView> shown() {
    auto welcome = YRKLTWelcomeView::defautlWelcomeView();
    welcome->show();
    driver.runUntilIdle();
    return welcome;
  }
  // Goes page by page, so a swipe that skips a page or dismisses the carousel fails here. A failed
  // ASSERT leaves only this helper, and the calling test goes on.
  void pageTo(YRKLTWelcomeView& welcome, int64_t index) {
    while (welcome.currentViewIndex() < index) {
      const int64_t before = welcome.currentViewIndex();
      ASSERT_TRUE(driver.swipe(welcome, ui::test::Driver::Direction::Left, 200));
      driver.advance(1);
      ASSERT_EQ(welcome.currentViewIndex(), before + 1);
      ASSERT_EQ(welcome.superview(), window) << "a pull inside the pages keeps it";
    }
  }
  static std::shared_ptr<ui::View> enterButton() {
    return ui::test::find(ui::test::Query::withIdentifier(YRKLTWelcomeView::kEnterButtonIdentifier));
  }
  // Half-way it is sliding; after it, it has left the window and is as it was first.
  void expectSlidAway(YRKLTWelcomeView& welcome) {
    // The two steps bracket the slide: still running after 0.1 s, over by 0.25 s. Call this
    // straight after the swipe or tap, as extra time could end the slide before the first check.
    driver.advance(0.1);
    EXPECT_EQ(welcome.superview(), window) << "still sliding away";
    EXPECT_LT(welcome.frame().x(), 0);
    EXPECT_LT(welcome.alpha(), 1);
    driver.advance(0.15);
    EXPECT_FALSE(welcome.superview());
    EXPECT_EQ(welcome.alpha(), 1);
    EXPECT_EQ(welcome.frame(), (gfx::Rect{0, 0, 375, 667}));
    EXPECT_EQ(welcome.contentOffset().x, 0) << "back at the first page";
    EXPECT_TRUE(welcome.viewCache().empty());
  }

  gfx::Size saved_;
  double scale_ = 1;
  fnd::ScopedVirtualClock clock;
  ui::test::Driver driver;
  std::shared_ptr<ui::Window> window;
};

TEST_F(WelcomeTest, PicturesFollowTheApplicationFrame) {
  // The 500-point row tells the application frame from the screen: choosing by a screen height of
  // exactly 480 would fail it.
  const struct {
    gfx::Size screen;
    const char* first;
    const char* last;
  } cases[] = {{{320, 568}, "1136-01.png", "1136-04.png"},
               {{375, 667}, "1136-01.png", "1136-04.png"},
               {{320, 480}, "01.png", "04.png"},
               {{320, 500}, "01.png", "04.png"}};  // 480 under the status bar
  for (const auto& c : cases) {
    ui::Screen::setMetrics(c.screen, 2);
    EXPECT_EQ(YRKLTWelcomeView::pageImageName(0), c.first) << c.screen.height;
    EXPECT_EQ(YRKLTWelcomeView::pageImageName(3), c.last) << c.screen.height;
  }
}

TEST_F(WelcomeTest, FillsTheWindowWithFourPicturedPagesAndNoDots) {
  auto welcome = shown();
  ASSERT_EQ(welcome->superview(), window);
  EXPECT_EQ(welcome->frame(), (gfx::Rect{0, 0, 375, 667}));
  EXPECT_EQ(welcome->viewCount(), 4);
  EXPECT_TRUE(welcome->pageControl()->isHidden());
  // An ASSERT, because at(0) on the next line throws when page 0 is not cached.
  ASSERT_TRUE(welcome->viewCache().count(0));
  EXPECT_FALSE(UIView_Util::backgroundImage(*welcome->viewCache().at(0)).isNull()) << "never a blank page";
  EXPECT_FALSE(enterButton()) << "only the last page has the way in";
}

TEST_F(WelcomeTest, SwipingPastTheLastPageSlidesItAway) {
  auto welcome = shown();
  pageTo(*welcome, 3);
  // Index 3 is the last of four pages, so this swipe has no page left to reach.
  ASSERT_TRUE(driver.swipe(*welcome, ui::test::Driver::Direction::Left, 200));
  expectSlidAway(*welcome);
}

TEST_F(WelcomeTest, TheLastPagesButtonSlidesItAwayOnce) {
  auto welcome = shown();
  pageTo(*welcome, 3);
  auto button = enterButton();
  ASSERT_TRUE(button);
  // Centred across, x is (375 - 130) / 2 = 122.5; y is 547, which leaves 70 points below the
  // 50-point button.
  EXPECT_EQ(button->frame(), (gfx::Rect{(375 - 130) / 2.0, 667 - 120, 130, 50}));
  EXPECT_EQ(button->backgroundColor(), gfx::Color::clear());
  ASSERT_TRUE(driver.tap(*button));
  driver.tap(*button);  // a second tap while it slides starts nothing more
  expectSlidAway(*welcome);

  // The same object is used again, so the reset just checked has to be enough for a second
  // showing.
  welcome->show();
  driver.runUntilIdle();
  EXPECT_EQ(welcome->superview(), window) << "it can be shown again";
  EXPECT_EQ(welcome->frame(), (gfx::Rect{0, 0, 375, 667}));
}

}  // namespace YRKLTWelcomeView_test
}  // namespace yrk
