// The general side-menu container: the left and right menus shown and sent home, the strip tap,
// menu drags past the trigger and their settle time, a root page replaced while the menu shows,
// a push from the right menu, and what the delegate hears and decides.
#include "CMSideMenuController.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "UIKit/Animation.h"
#include "UIKit/Button.h"
#include "UIKit/Layer.h"
#include "testing/SideMenuTestSupport.h"

namespace yrk {
namespace CMSideMenuController_test {

using sidemenu_test::StandInPage;

constexpr double kDisplayed = 304.999875;
constexpr double kOverly = 375 - 304.999875;

class Listener : public CMSideMenuControllerDelegate {
 public:
  bool answersWillShowViewController() const override { return true; }
  void menuControllerWillShowViewController(CMSideMenuController&, ui::ViewController& menu) override {
    shown.push_back(&menu);
  }
  std::vector<ui::ViewController*> shown;
};

class CMSideMenuTest : public sidemenu_test::SideMenuTest {
 protected:
  void SetUp() override {
    SideMenuTest::SetUp();
    container = CMSideMenuController::initWithRootViewController(root);
    container->setLeftViewController(left);
    container->setRightViewController(right);
    container->setDelegate(listener);
    shell->root = [this] { return container->rootViewController(); };
    ui::setRootViewController(*window, container);
    driver.runUntilIdle();
  }
  double rootX() const { return container->rootViewController()->view()->frame().x(); }
  bool inTree(const ui::ViewControllerPtr& vc) const {
    return vc->isViewLoaded() && vc->view()->superview() == container->view();
  }
  // The root page's x as drawn (its layer's presentation, animations applied).
  double shownRootX() const {
    return container->rootViewController()->view()->layer()->presentationFrame().x();
  }

  std::shared_ptr<ui::NavigationController> root = tabStandIn("自选");
  std::shared_ptr<StandInPage> left = menuStandIn("左侧菜单");
  std::shared_ptr<StandInPage> right = menuStandIn("右侧菜单");
  std::shared_ptr<Listener> listener = std::make_shared<Listener>();
  std::shared_ptr<CMSideMenuController> container;
};

TEST_F(CMSideMenuTest, WidthsComeFromTheScreen) {
  EXPECT_DOUBLE_EQ(container->menuDisplayedWidth(), kDisplayed);
  EXPECT_DOUBLE_EQ(container->menuOverlyWidth(), kOverly);
  EXPECT_TRUE(container->canShowLeft());
  EXPECT_TRUE(container->canShowRight());
  EXPECT_TRUE(container->respondsToWillShowViewController());
  EXPECT_FALSE(container->tapShowRootRecognizer()->isEnabled());
}

TEST_F(CMSideMenuTest, LeftAndRightMenusShowAndATapOnTheStripGoesHome) {
  container->showLeftController(true);
  EXPECT_TRUE(container->showingLeftView());
  EXPECT_TRUE(inTree(left));
  EXPECT_EQ(left->view()->frame(), (gfx::Rect{0, 0, 375, 667}));
  EXPECT_FLOAT_EQ(container->rootViewController()->view()->layer()->shadowOpacity(), 0.2f);
  EXPECT_EQ(container->rootViewController()->view()->layer()->cornerRadius(), 4);
  driver.advance(0.35);
  EXPECT_DOUBLE_EQ(rootX(), kDisplayed);
  EXPECT_TRUE(container->tapShowRootRecognizer()->isEnabled());

  // The right menu takes the left one's place.
  container->showRightController(true);
  driver.advance(0.35);
  EXPECT_FALSE(container->showingLeftView());
  EXPECT_TRUE(container->showingRightView());
  EXPECT_FALSE(inTree(left));
  EXPECT_TRUE(inTree(right));
  EXPECT_DOUBLE_EQ(right->view()->frame().x(), 0);
  EXPECT_DOUBLE_EQ(rootX(), -kDisplayed);
  EXPECT_EQ(listener->shown, (std::vector<ui::ViewController*>{left.get(), right.get()}));

  // A tap on the covered part does nothing; on the uncovered strip it goes home.
  ASSERT_TRUE(driver.tapAt(*container->view(), {200, 300}));
  driver.advance(0.35);
  EXPECT_TRUE(container->showingRightView());
  ASSERT_TRUE(driver.tapAt(*container->view(), {30, 300}));
  driver.advance(0.35);
  EXPECT_FALSE(container->showingRightView());
  EXPECT_FALSE(inTree(right));
  EXPECT_EQ(rootX(), 0);
  EXPECT_EQ(container->rootViewController()->view()->layer()->shadowOpacity(), 0);
  EXPECT_TRUE(container->view()->isUserInteractionEnabled());
}

TEST_F(CMSideMenuTest, AContainerWithOnlyARightMenuStillGoesHome) {
  auto lone = CMSideMenuController::initWithRootViewController(tabStandIn("行情"));
  lone->setRightViewController(right);
  shell->root = [lone] { return lone->rootViewController(); };
  ui::setRootViewController(*window, lone);
  driver.runUntilIdle();
  lone->showLeftController(true);
  EXPECT_FALSE(lone->showingLeftView()) << "no left menu to show";
  lone->showRightController(true);
  driver.advance(0.35);
  ASSERT_TRUE(lone->showingRightView());
  ASSERT_TRUE(driver.tapAt(*lone->view(), {30, 300}));
  driver.advance(0.35);
  EXPECT_FALSE(lone->showingRightView());
  EXPECT_EQ(lone->rootViewController()->view()->frame().x(), 0);
}

// Menu drags from the left edge: the root page follows, and settles with an ease-in slide whose
// length depends on how far it already went.
TEST_F(CMSideMenuTest, MenuDragsSettleOnTheMenuTheyPassedTheTriggerFor) {
  const struct {
    const char* name;
    double fromX, dx, velocity;
    bool showsLeft, showsRight;
  } cases[] = {
      {"past the trigger to the right", 20, 130, 300, true, false},
      {"short of the trigger", 20, 50, 300, false, false},
      {"to the left from the edge", 40, -150, 300, false, true},
      {"from beyond the edge zone", 100, 200, 300, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    container->showRootController(false);
    driver.advance(0.1);
    ASSERT_EQ(rootX(), 0);
    ASSERT_TRUE(driver.dragFrom(*container->view(), {c.fromX, 300}, c.dx, 0, c.velocity));
    driver.advance(1);
    EXPECT_EQ(container->showingLeftView(), c.showsLeft);
    EXPECT_EQ(container->showingRightView(), c.showsRight);
    EXPECT_DOUBLE_EQ(rootX(), c.showsLeft ? kDisplayed : c.showsRight ? -kDisplayed : 0);
    EXPECT_TRUE(container->view()->isUserInteractionEnabled());
  }
}

TEST_F(CMSideMenuTest, ASettleTakesTheShareOfTheSlideLeftToGo) {
  // Released at x 100 the slide to the left menu lasts 0.3 × (304.999875 − 100) / 304.999875.
  ASSERT_TRUE(driver.dragFrom(*container->view(), {20, 300}, 100, 0, 200));
  ASSERT_DOUBLE_EQ(rootX(), 100);
  ASSERT_TRUE(container->showingLeftView());
  const double expected = 0.3 * (kDisplayed - 100) / kDisplayed;
  EXPECT_NEAR(expected, 0.2016, 1e-4);
  EXPECT_FALSE(container->view()->isUserInteractionEnabled()) << "touches wait for the settle";
  driver.advance(expected / 2);
  const double half = shownRootX();
  EXPECT_GT(half, 100);
  // Ease-in: less than half the way at half the time.
  EXPECT_LT(half - 100, (kDisplayed - 100) / 2);
  driver.advance(expected / 2 - 0.01);
  EXPECT_FALSE(container->view()->isUserInteractionEnabled());
  driver.advance(0.02);
  EXPECT_TRUE(container->view()->isUserInteractionEnabled());
  EXPECT_DOUBLE_EQ(rootX(), kDisplayed);
  EXPECT_DOUBLE_EQ(shownRootX(), kDisplayed);
  EXPECT_TRUE(container->tapShowRootRecognizer()->isEnabled());
}

TEST_F(CMSideMenuTest, ADragBackOverTheRootPageGoesHome) {
  container->showLeftController(true);
  driver.advance(0.35);
  ASSERT_TRUE(driver.dragFrom(*container->view(), {340, 300}, -200, 0, 300));
  driver.advance(1);
  EXPECT_FALSE(container->showingLeftView());
  EXPECT_EQ(rootX(), 0);
  EXPECT_FALSE(inTree(left));
}

TEST_F(CMSideMenuTest, ReplacingTheRootWhileTheLeftMenuShowsSlidesTheNewPageHome) {
  container->showLeftController(true);
  driver.advance(0.35);
  auto next = tabStandIn("资讯");
  container->setRootController(next, true);
  EXPECT_TRUE(touchesIgnored());
  driver.advance(0.12);
  EXPECT_FALSE(touchesIgnored());
  EXPECT_EQ(container->rootViewController(), next);
  EXPECT_FALSE(root->view()->superview()) << "the old page's view left the tree";
  EXPECT_EQ(rootX(), 0);
  driver.advance(0.35);
  EXPECT_FALSE(container->showingLeftView());
  EXPECT_EQ(next->view()->frame(), (gfx::Rect{0, 0, 375, 667}));
  // None clears the root page: its view leaves the container and it is no child any more.
  container->setRootController(nullptr, true);
  driver.runUntilIdle();
  EXPECT_FALSE(container->rootViewController());
  EXPECT_FALSE(next->view()->superview());
  EXPECT_FALSE(next->parentViewController());
  container->showLeftController(false);  // nothing to slide: no harm
  driver.runUntilIdle();
}

TEST_F(CMSideMenuTest, APushFromTheRightMenuSlidesTheContainerAndLeavesTheNewPageOnTop) {
  container->showRightController(true);
  driver.advance(0.35);
  auto page = CMViewController::create<StandInPage>("详情", gfx::Color::fromRGB(120, 60, 60));
  container->pushViewController(page, true);
  EXPECT_EQ(root->topViewController(), page);
  EXPECT_EQ(container->view()->layer()->sublayers().size(), container->view()->subviews().size() + 1)
      << "the picture covers the container while it slides";
  driver.advance(0.5);
  EXPECT_FALSE(container->showingRightView());
  EXPECT_EQ(rootX(), 0);
  EXPECT_EQ(container->view()->transform(), gfx::AffineTransform::identity());
  EXPECT_EQ(container->view()->layer()->sublayers().size(), container->view()->subviews().size());

  // Without a menu shown the push is the navigation controller's own.
  auto other = CMViewController::create<StandInPage>("更多", gfx::Color::fromRGB(60, 60, 120));
  container->pushViewController(other, false);
  EXPECT_EQ(root->topViewController(), other);
}

// Turned to landscape the container slides away by the width it shows then (the screen's long
// side), not by the portrait width, which would leave part of the old picture on screen.
TEST_F(CMSideMenuTest, APushFromTheRightMenuInLandscapeSlidesTheWholeWidthAway) {
  ASSERT_TRUE(ui::rotateWindow(*window, ui::InterfaceOrientation::LandscapeLeft));
  driver.runUntilIdle();
  ASSERT_EQ(container->view()->bounds().width(), 667);
  container->showRightController(true);
  driver.advance(0.35);
  container->pushViewController(CMViewController::create<StandInPage>("详情", gfx::Color::fromRGB(120, 60, 60)), true);
  EXPECT_EQ(container->view()->transform(), gfx::AffineTransform::identity().translatedBy(-667, 0));
  driver.advance(0.5);
  EXPECT_EQ(container->view()->transform(), gfx::AffineTransform::identity());
  EXPECT_FALSE(container->showingRightView());
}

TEST_F(CMSideMenuTest, TheDelegateDecidesWhichTouchesTheMenuDragTakes) {
  class Refusing : public Listener {
   public:
    std::optional<bool> shouldReceiveTouchInSideMenuController(CMSideMenuController&, ui::View&) override {
      return false;
    }
  };
  auto refusing = std::make_shared<Refusing>();
  container->setDelegate(refusing);
  ASSERT_TRUE(driver.dragFrom(*container->view(), {20, 300}, 150, 0, 300));
  driver.advance(1);
  EXPECT_FALSE(container->showingLeftView());

  // Without a delegate's answer a button takes part in the menu drag only.
  container->setDelegate(nullptr);
  auto button = std::make_shared<ui::Button>(gfx::Rect{0, 250, 50, 100});
  int taps = 0;
  button->addTarget([&](ui::Control&, const ui::Event*) { ++taps; }, ui::ControlEvents::TouchUpInside);
  container->rootViewController()->view()->addSubview(button);
  ASSERT_TRUE(driver.dragFrom(*container->view(), {20, 300}, 150, 0, 300));
  driver.advance(1);
  EXPECT_TRUE(container->showingLeftView());
  EXPECT_EQ(taps, 0);
}

}  // namespace CMSideMenuController_test
}  // namespace yrk
