// The desktop window on a real display (the CMake files run these under virtual displays of
// several sizes; without a display they are skipped): it opens wholly on the display at the
// largest scale that fits, and a click lands on the row under the pointer at every scale.

#include "WindowHost/SdlWindowHost.h"

#include <gtest/gtest.h>

#include "Foundation/ClassRegistry.h"
#include "Foundation/Clock.h"
#include "UIKit/DemoPage.h"
#include "UIKit/EventDispatch.h"
#include "UIKit/NavigationController.h"
#include "UIKit/Register.h"
#include "UIKit/Screen.h"
#include "UIKit/UITest.h"
#include "UIKit/Window.h"

namespace ui::host {
namespace SdlWindowHost_test {

using test::Query;

class SdlWindowHostOnDisplay : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    registerUIKitClasses();
    demo::registerDemoPageClasses(fnd::ClassRegistry::shared());
  }
  void SetUp() override {
    if (!SdlWindowHost::displayAvailable()) GTEST_SKIP() << "no display";
    WindowRegistry::shared().reset();
    savedSize_ = Screen::main().bounds().size;
    savedScale_ = Screen::main().scale();
    Screen::setMetrics({375, 667}, 2);
    window = std::make_shared<Window>();
    window->makeKeyAndVisible();
    nav = demo::makeDemo(40);
    setRootViewController(*window, nav);
    driver.runUntilIdle();
  }
  void TearDown() override {
    if (!window) return;
    host.close();
    setRootViewController(*window, nullptr);
    driver.runUntilIdle();
    resetEventDispatch();
    WindowRegistry::shared().reset();
    Screen::setMetrics(savedSize_, savedScale_);
  }

  // A left click at window pixel (x, y), as the desktop delivers it.
  void clickAtPixel(int x, int y) {
    for (bool down : {true, false}) {
      ASSERT_TRUE(host.postMouseButton(x, y, down));
      ASSERT_TRUE(host.handleEvents());
      driver.advance(0.05);
    }
  }

  fnd::ScopedVirtualClock clock;
  std::shared_ptr<Window> window;
  std::shared_ptr<NavigationController> nav;
  test::Driver driver;
  SdlWindowHost host;

 private:
  gfx::Size savedSize_;
  double savedScale_ = 1;
};

TEST_F(SdlWindowHostOnDisplay, OpensWhollyOnTheDisplayAtTheLargestScaleThatFits) {
  ASSERT_TRUE(host.open(window)) << host.error();
  const DesktopRect usable = host.usableArea();
  const WindowFrame frame = host.frameOfWindow();
  const DesktopRect at = host.contentOnDesktop();
  SCOPED_TRACE(testing::Message() << "usable " << usable.width << "x" << usable.height << ", window " << at.width
                                  << "x" << at.height << " at (" << at.x << ", " << at.y << ")");
  // The largest of 2, 1.5 and 1 whose window (1334, 1001 or 667 pixels tall) fits.
  const int height = usable.height - frame.top - frame.bottom;
  const int width = usable.width - frame.left - frame.right;
  const double expected = height >= 1334 && width >= 750 ? 2 : height >= 1001 && width >= 563 ? 1.5 : 1;
  EXPECT_EQ(host.scale(), expected);
  EXPECT_EQ(at.width, windowPixelsFor(375, expected));
  EXPECT_EQ(at.height, windowPixelsFor(667, expected));
  EXPECT_GE(at.x - frame.left, usable.x);
  EXPECT_GE(at.y - frame.top, usable.y);
  EXPECT_LE(at.x + at.width + frame.right, usable.x + usable.width);
  EXPECT_LE(at.y + at.height + frame.bottom, usable.y + usable.height);

  // What it shows is the page drawn at that scale.
  host.present();
  const gfx::Image shot = host.screenshot();
  ASSERT_FALSE(shot.isNull());
  EXPECT_EQ(shot.pixelWidth(), at.width);
  EXPECT_EQ(shot.pixelHeight(), at.height);
}

TEST_F(SdlWindowHostOnDisplay, AClickLandsOnTheRowUnderThePointerAtEveryScale) {
  const auto quotes = demo::sampleQuotes(40);
  for (double scale : {1.0, 1.5, 2.0}) {
    SCOPED_TRACE(scale);
    SdlHostOptions options;
    options.scale = scale;
    ASSERT_TRUE(host.open(window, options)) << host.error();
    ASSERT_EQ(host.scale(), scale);
    host.present();
    // A row down the list, yet on an 800-line screen at scale 2 too: a wrong scale would land a
    // row or more away from it.
    const auto& quote = quotes[4];
    auto row = test::find(Query::withText(quote.code));
    ASSERT_TRUE(row);
    const gfx::Rect r = test::visibleRectInWindow(*row);
    clickAtPixel(static_cast<int>((r.x() + r.width() / 2) * scale), static_cast<int>((r.y() + r.height() / 2) * scale));
    driver.advance(1);
    auto detail = std::dynamic_pointer_cast<demo::QuoteDetailPage>(test::visiblePage());
    ASSERT_TRUE(detail);
    EXPECT_EQ(detail->quote().code, quote.code);
    nav->popViewController(false);
    driver.runUntilIdle();
    host.close();
  }
}

}  // namespace SdlWindowHost_test
}  // namespace ui::host
