// The floating audio sign: where a drop comes to rest, the bars' wave, the tap, the background
// rule without media and the hiding while the interface is turned.
#include <gtest/gtest.h>

#include <memory>

#include "DodEdarMicView.h"
#include "Foundation/Clock.h"
#include "Foundation/NotificationCenter.h"
#include "UIKit/UITest.h"
#include "UIKit/ViewController.h"
#include "UIKit/Window.h"
#include "YRKAVManager.h"

namespace yrk {
namespace DodEdarMicView_test {

// The order is top, left, bottom, right. In a 375 by 667 superview the centre may therefore rest
// at x 45 or 330 and at y from 45 to 598.
const DodEdarEdgeInsets kLimits{45, 45, 69, 45};

TEST(DodEdarMicViewTest, ADropRestsAtTheNearerSideInsideTheMargins) {
  struct Case {
    gfx::Point drop;
    gfx::Point rest;
  };
  // The drop at 187.5 is the exact centre, where x is left alone. The drop at (-30, 900) is
  // outside on both axes and ends in the lower left corner at (45, 598).
  for (const Case& c : {Case{{100, 300}, {45, 300}}, Case{{300, 300}, {330, 300}}, Case{{187.5, 300}, {187.5, 300}},
                        Case{{100, 657}, {45, 598}}, Case{{300, 20}, {330, 45}}, Case{{-30, 900}, {45, 598}},
                        Case{{400, -5}, {330, 45}}}) {
    const gfx::Point rest = DodEdarMicView::restingPoint(c.drop, {375, 667}, kLimits);
    EXPECT_EQ(rest.x, c.rest.x) << c.drop.x << "," << c.drop.y;
    EXPECT_EQ(rest.y, c.rest.y) << c.drop.x << "," << c.drop.y;
  }
}

// Shows a 40 by 40 sign in a key window with its own manager and a virtual clock, so neither the
// shared manager nor real time has a part in the results.
class MicViewTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ui::WindowRegistry::shared().reset();
    window = std::make_shared<ui::Window>(gfx::Rect{0, 0, 375, 667});
    window->makeKeyAndVisible();
    ui::setRootViewController(*window, root);
    sign = DodEdarMicView::initWithFrame({295, 538, 40, 40}, [this](DodEdarMicView&) { ++taps; },
                                        [this]() -> YRKAVManager& { return av; });
    sign->setLimitSpace(kLimits);
    window->addSubview(sign);
    driver.runUntilIdle();
  }
  void TearDown() override {
    if (sign) sign->stopDisplayLink();
    ui::setRootViewController(*window, nullptr);
    driver.runUntilIdle();
    ui::WindowRegistry::shared().reset();
  }

  // A root page that may turn to landscape.
  class TurningPage : public ui::ViewController {
   public:
    // The turn to landscape in the last test needs a root page that supports it.
    ui::InterfaceOrientationMask supportedInterfaceOrientations() const override {
      return ui::InterfaceOrientationMask::AllButUpsideDown;
    }
  };

  // Members are destroyed in reverse order, so the sign goes before the manager its callback
  // refers to, and the clock goes last.
  fnd::ScopedVirtualClock clock;
  ui::test::Driver driver;
  YRKAVManager av;
  std::shared_ptr<ui::Window> window;
  std::shared_ptr<TurningPage> root = std::make_shared<TurningPage>();
  std::shared_ptr<DodEdarMicView> sign;
  int taps = 0;
};

TEST_F(MicViewTest, SixBarsWaveOneStepEveryTenthFrame) {
  ASSERT_EQ(sign->shapLayers().size(), 6u);
  EXPECT_FLOAT_EQ(float(sign->hpDefultInlineWidth()), std::sqrt(2.0f * 20 * 20));
  // Five gaps of 1 lie between the six bars.
  EXPECT_NEAR(sign->hpDefultLineWidht(), (sign->hpDefultInlineWidth() - 5) / 6, 1e-9);
  // The first tick: |(sin(30 i°) * 0.9 + 0.1) * 0.5|.
  ASSERT_TRUE(clock->advanceStepwise(10.0 / 60));
  // At phase 0 bar 0 has a sine of 0, which leaves 0.1 * 0.5 = 0.05; bar 1 has a sine of 0.5,
  // which gives 0.275.
  EXPECT_NEAR(sign->shapLayers()[0]->strokeEnd(), 0.05, 1e-6);
  EXPECT_NEAR(sign->shapLayers()[1]->strokeEnd(), 0.275, 1e-6);
  // The phase has already moved on to 30 although the bars still show phase 0.
  EXPECT_EQ(sign->offset(), 30);
  // About six ticks a second, each moving the wave one bar on.
  ASSERT_TRUE(clock->advanceStepwise(1));
  // One tick came before this second and six within it, so seven steps make 210. The bars show the
  // phase before the last step, 180.
  EXPECT_EQ(sign->offset(), 7 * 30);
  EXPECT_NEAR(sign->shapLayers()[0]->strokeEnd(), DodEdarMicView::strokeEndOf(0, 6 * 30), 1e-9);
  // Bar 1 at phase 180 equals bar 0 at phase 210, as one bar and one tick are both 30 degrees.
  EXPECT_NEAR(sign->shapLayers()[1]->strokeEnd(), DodEdarMicView::strokeEndOf(0, 7 * 30), 1e-9);
  sign->stopDisplayLink();
  ASSERT_TRUE(clock->advanceStepwise(1));
  EXPECT_EQ(sign->offset(), 7 * 30) << "a stopped sign no longer animates";
}

TEST_F(MicViewTest, ADraggedSignSnapsToTheNearerEdgeAndATapRunsItsAction) {
  // The touch starts at the sign's centre, (315, 558), and ends at (100, 258). That is left of
  // 187.5, so x snaps to 45, while y is inside its margins and stays.
  ASSERT_TRUE(driver.dragFrom(*sign, {20, 20}, -215, -300));
  // One second is well beyond the 0.2 s snap.
  driver.advance(1);
  EXPECT_EQ(sign->center().x, 45);
  EXPECT_NEAR(sign->center().y, 258, 1);
  EXPECT_EQ(taps, 0) << "a drag is no tap";
  ASSERT_TRUE(driver.tap(*sign));
  EXPECT_EQ(taps, 1);
}

TEST_F(MicViewTest, WithoutMediaTheBackgroundLeavesTheSignAndATurnHidesIt) {
  // The fixture's manager has entered no room, so the handler returns before it asks to leave one;
  // the sign and its display link both go on.
  fnd::NotificationCenter::defaultCenter().post(fnd::UIApplicationDidEnterBackgroundNotification);
  driver.runUntilIdle();
  EXPECT_TRUE(sign->superview()) << "no media flows: the sign stays";
  ASSERT_TRUE(sign->displaylink()->isValid());

  // The sign is hidden through the orientation notification, and turning back has to show the same
  // sign again.
  ASSERT_TRUE(ui::rotateWindow(*window, ui::InterfaceOrientation::LandscapeRight, 0));
  EXPECT_TRUE(sign->isHidden());
  ASSERT_TRUE(ui::rotateWindow(*window, ui::InterfaceOrientation::Portrait, 0));
  EXPECT_FALSE(sign->isHidden());
}

}  // namespace DodEdarMicView_test
}  // namespace yrk
