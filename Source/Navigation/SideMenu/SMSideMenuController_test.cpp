// The window's side-menu container: its resting geometry, the button and the strip opening and
// closing the menu with their timings, drags from the edge against the open threshold, the edge
// and the direction rules, and the pages that forbid the drag.
#include "SMSideMenuController.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "testing/SideMenuTestSupport.h"

namespace yrk {
namespace SMSideMenuController_test {

using sidemenu_test::StandInPage;

// A menu that the container's cast to SMSideMenuIntroducing finds; introductions counts the calls
// it gets.
class IntroducingMenu : public StandInPage, public SMSideMenuIntroducing {
 public:
  IntroducingMenu() : StandInPage("左侧菜单", gfx::Color::fromRGB(38, 45, 56)) {}
  void showIndtroView() override { ++introductions; }
  int introductions = 0;
};

class SMSideMenuTest : public sidemenu_test::SideMenuTest {
 protected:
  void SetUp() override {
    SideMenuTest::SetUp();
    menu = CMViewController::create<IntroducingMenu>();
    container = SMSideMenuController::initWithRootVC(root, menu);
    shell->root = [this] { return root; };
    ui::setRootViewController(*window, container);
    // Lets the container load and appear before the test body runs; viewWillAppear has then taken
    // the menu's view out of the tree, which the resting test relies on.
    driver.runUntilIdle();
  }
  double rootX() const { return root->view()->frame().x(); }
  bool menuInTree() const { return menu->view()->superview() == container->view(); }
  // Lets the slide under way run `seconds` short of its end, checks it still holds the touches,
  // then lets it end.
  void expectSlideLasts(double seconds) {
    // Call this right after the slide starts, since time is counted from here. For 0.3 the touches
    // must still be held at 0.28 s and be free at 0.32 s. A failed ASSERT leaves only this helper,
    // not the calling test.
    ASSERT_TRUE(touchesIgnored());
    driver.advance(seconds - 0.02);
    EXPECT_TRUE(touchesIgnored()) << "ended before " << seconds << " s";
    driver.advance(0.04);
    EXPECT_FALSE(touchesIgnored()) << "still running after " << seconds << " s";
  }
  void open() {
    container->showLeftController(true);
    // Longer than the longest slide, 0.3 s, so the completion has set the state.
    driver.advance(0.5);
    ASSERT_TRUE(container->isShowLeftView());
  }

  std::shared_ptr<ui::NavigationController> root = tabStandIn();
  std::shared_ptr<IntroducingMenu> menu;
  std::shared_ptr<SMSideMenuController> container;
};

TEST_F(SMSideMenuTest, RestsClosedWithTheMenuOutOfTheTreeAndADisabledStrip) {
  EXPECT_EQ(container->state(), 0);
  EXPECT_EQ(rootX(), 0);
  EXPECT_FALSE(menuInTree());
  EXPECT_DOUBLE_EQ(container->ofsLeft(), 375 * 0.813333);
  const gfx::Rect strip = container->btnShowRoot()->frame();
  EXPECT_DOUBLE_EQ(strip.x(), 304.999875);
  EXPECT_DOUBLE_EQ(strip.width(), 375 - 304.999875);
  EXPECT_EQ(strip.height(), 667);
  EXPECT_FALSE(container->btnShowRoot()->isEnabled());
  EXPECT_EQ(root->view()->layer()->shadowOpacity(), 0.2);
}

TEST_F(SMSideMenuTest, TheButtonOpensInThreeTenthsAndATapOnTheStripClosesIt) {
  container->showLeftController(true);
  // insertLeftView runs within the call, so the menu is in the tree before any time passes.
  EXPECT_TRUE(menuInTree());
  EXPECT_EQ(container->state(), 0) << "open only once the slide ended";
  expectSlideLasts(0.3);
  EXPECT_TRUE(container->isShowLeftView());
  EXPECT_DOUBLE_EQ(rootX(), 304.999875);
  EXPECT_EQ(menu->view()->frame().x(), 0);
  EXPECT_EQ(menu->view()->alpha(), 1);
  EXPECT_TRUE(container->btnShowRoot()->isEnabled());
  EXPECT_EQ(menu->introductions, 1);

  // Opening again slides to the same place and stays open.
  container->showLeftController(true);
  driver.advance(0.5);
  EXPECT_TRUE(container->isShowLeftView());
  EXPECT_DOUBLE_EQ(rootX(), 304.999875);

  // Clears earlier messages, so the list shows only this closing: willDisappear within the tap
  // itself, didDisappear once the slide has ended.
  menu->calls.clear();
  ASSERT_TRUE(driver.tap(*container->btnShowRoot()));
  EXPECT_EQ(menu->calls, std::vector<std::string>{"willDisappear"});
  EXPECT_FALSE(container->btnShowRoot()->isEnabled());
  expectSlideLasts(0.3);
  EXPECT_EQ(container->state(), 0);
  EXPECT_EQ(rootX(), 0);
  EXPECT_FALSE(menuInTree());
  EXPECT_EQ(menu->calls, (std::vector<std::string>{"willDisappear", "didDisappear"}));
}

TEST_F(SMSideMenuTest, WithoutAnimationTheSlideEndsOnTheNextTurn) {
  container->showLeftController(false);
  // No time has to pass, but the completion that sets the state and frees the touches still needs
  // a turn of the loop.
  driver.runUntilIdle();
  EXPECT_TRUE(container->isShowLeftView());
  EXPECT_FALSE(touchesIgnored());
  container->showRootController(false);
  driver.runUntilIdle();
  EXPECT_FALSE(container->isShowLeftView());
  EXPECT_FALSE(menuInTree());
}

// The cap gives way at about 1111 points per second: 1000 would give 100 / 300 ≈ 0.333 s and is
// still cut to 0.3, while 5000 gives 100 / 1500 ≈ 0.067 s.
TEST(SMSideMenuSettle, DurationFollowsTheReleaseSpeedUpToThreeTenths) {
  const struct {
    double velocity, seconds;
  } cases[] = {{0, 0.3}, {300, 0.3}, {1000, 0.3}, {2000, 100.0 / 600}, {-2000, 100.0 / 600}, {5000, 100.0 / 1500}};
  for (const auto& c : cases) EXPECT_DOUBLE_EQ(SMSideMenuController::settleDuration(c.velocity), c.seconds) << c.velocity;
}

// Drags on the container: where they come down, how far and fast they go, and where the menu
// ends. The pan takes over after 10 points, so the root page travels about dx − 10.
TEST_F(SMSideMenuTest, DragsOpenAndCloseAtTheThresholds) {
  // On the 375-point width the open threshold is 93.75, the edge limit 56.25 and the strip starts
  // at 304.999875. A dx of 150 moves the root page about 140 and opens; 90 moves it about 80 and
  // does not. From the open menu, −150 leaves it near 165, past the threshold, yet it closes
  // because state_ was 1. The drag from 200 comes down left of the strip and is refused.
  const struct {
    const char* name;
    bool startOpen;
    double fromX, dx, dy, velocity;
    bool moves;       // the drag takes the root page at all
    bool endsOpen;
    double seconds;   // the settle slide
  } cases[] = {
      {"past a quarter of the width", false, 20, 150, 0, 300, true, true, 0.3},
      {"short of a quarter", false, 20, 90, 0, 300, true, false, 0.3},
      {"a fast fling", false, 20, 200, 0, 2000, true, true, 100.0 / 600},
      {"from beyond 15% of the width", false, 70, 150, 0, 300, false, false, 0},
      {"mostly vertical", false, 20, 60, 150, 300, false, false, 0},
      {"back over the strip", true, 340, -150, 0, 300, true, false, 0.3},
      {"onwards from the strip", true, 340, 20, 0, 300, true, false, 0.3},
      {"on the open menu", true, 200, -150, 0, 300, false, true, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.startOpen) {
      open();
    } else {
      // Each row sets its own resting state, so the end of the row before does not matter.
      container->showRootController(false);
      driver.runUntilIdle();
    }
    const double before = rootX();
    ASSERT_TRUE(driver.dragFrom(*container->view(), {c.fromX, 300}, c.dx, c.dy, c.velocity));
    if (c.moves) {
      expectSlideLasts(c.seconds);
    } else {
      // A refused pan never reaches handlePanProcess, so no settle slide starts and the touches
      // stay free.
      EXPECT_FALSE(touchesIgnored());
      EXPECT_EQ(rootX(), before);
    }
    driver.advance(0.5);
    EXPECT_EQ(container->isShowLeftView(), c.endsOpen);
    EXPECT_DOUBLE_EQ(rootX(), c.endsOpen ? 304.999875 : 0);
  }
}

TEST_F(SMSideMenuTest, DuringADragTheRootFollowsAndTheMenuDriftsInSlower) {
  // Finger down at 20, pan begins past 10 points: the root page moves by the rest.
  container->panGsr()->addTarget([this](ui::GestureRecognizer& g) {
    if (g.state() != ui::GestureRecognizerState::Changed) return;
    const double x = rootX();
    EXPECT_GE(x, 0);
    EXPECT_LE(x, 304.999875);
    // With the root page at 100, alpha is 170.000125 / 375 ≈ 0.453 and the menu's x about −38.3.
    const double alpha = (x + (1 - 0.813333) * 375) / 375;
    EXPECT_NEAR(menu->view()->alpha(), alpha, 1e-9);
    const double closed = 375 * 0.813333 - 375;
    EXPECT_NEAR(menu->view()->frame().x(), closed + alpha * (375 - 375 * 0.813333), 1e-9);
    EXPECT_LE(menu->view()->frame().x(), 0);
  });
  // About 390 points of travel exceed 304.999875, so the upper clamp is exercised too.
  ASSERT_TRUE(driver.dragFrom(*container->view(), {20, 300}, 400, 0, 300));
  driver.advance(0.5);
  EXPECT_TRUE(container->isShowLeftView());
}

TEST_F(SMSideMenuTest, PagesWithoutTheSideGestureAndAForbiddingPageKeepItClosed) {
  auto pushed = CMViewController::create<StandInPage>("个股", gfx::Color::fromRGB(90, 90, 90));
  root->pushViewController(pushed, false);
  driver.runUntilIdle();
  ASSERT_TRUE(driver.dragFrom(*container->view(), {20, 300}, 200, 0, 300));
  driver.advance(0.5);
  EXPECT_FALSE(container->isShowLeftView()) << "a pushed page does not open the menu";
  // Back on the page that allows the drag, so the next refusal comes from the switch alone.
  root->popViewController(false);
  driver.runUntilIdle();

  container->setEnableGesture(false);
  ASSERT_TRUE(driver.dragFrom(*container->view(), {20, 300}, 200, 0, 300));
  driver.advance(0.5);
  EXPECT_FALSE(container->isShowLeftView()) << "a page that forbids the drag";
  // showLeftController does not read enableGesture_; the switch governs gestures only.
  container->showLeftController(true);
  driver.advance(0.5);
  EXPECT_TRUE(container->isShowLeftView()) << "the button still opens it";
}

TEST_F(SMSideMenuTest, WithoutALeftMenuTheDragMovesTheRootAlone) {
  auto lone = SMSideMenuController::initWithRootVC(tabStandIn("自选"), nullptr);
  shell->root = [lone] { return lone->rootVC(); };
  ui::setRootViewController(*window, lone);
  driver.runUntilIdle();
  ASSERT_TRUE(driver.dragFrom(*lone->view(), {20, 300}, 200, 0, 300));
  driver.advance(0.5);
  // The opening completion sets the state whether or not there is a menu.
  EXPECT_TRUE(lone->isShowLeftView());
  EXPECT_DOUBLE_EQ(lone->rootVC()->view()->frame().x(), 304.999875);
  // The two are the root page's view and the strip button.
  EXPECT_EQ(lone->view()->subviews().size(), 2u);
}

}  // namespace SMSideMenuController_test
}  // namespace yrk
