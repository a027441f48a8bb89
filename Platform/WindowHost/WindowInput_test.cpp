/*
 * Drives WindowInput headless against the demo's navigation controller and its table of 40 quotes,
 * with time advanced by hand on a virtual clock. Each test builds its own WindowInput over the
 * fixture's window and judges the input by its effect: the page that opens, the table's offset or
 * the field's text.
 */
#include "WindowHost/WindowInput.h"

#include <gtest/gtest.h>

#include "Foundation/ClassRegistry.h"
#include "Foundation/Clock.h"
#include "UIKit/DemoPage.h"
#include "UIKit/EventDispatch.h"
#include "UIKit/Keyboard.h"
#include "UIKit/NavigationController.h"
#include "UIKit/Register.h"
#include "UIKit/Screen.h"
#include "UIKit/TableView.h"
#include "UIKit/TextField.h"
#include "UIKit/UITest.h"
#include "UIKit/Window.h"

namespace ui::host {
namespace WindowInput_test {

using test::Query;

class WindowInputTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    registerUIKitClasses();
    demo::registerDemoPageClasses(fnd::ClassRegistry::shared());
  }
  void SetUp() override {
    WindowRegistry::shared().reset();
    Screen::setMetrics({375, 667}, 1);
    window = std::make_shared<Window>();
    window->makeKeyAndVisible();
    nav = demo::makeDemo(40);
    setRootViewController(*window, nav);
    driver.runUntilIdle();
  }
  // The page is taken off the window and the pending work run before dispatch and the registry are
  // reset, so nothing of this test's window is left for the next one.
  void TearDown() override {
    Keyboard::shared().reset();
    setRootViewController(*window, nullptr);
    driver.runUntilIdle();
    resetEventDispatch();
    WindowRegistry::shared().reset();
  }
  std::shared_ptr<TableView> table() const {
    return std::dynamic_pointer_cast<demo::QuoteListPage>(nav->viewControllers().front())->tableView();
  }
  // Converting to a null view gives window coordinates, the space WindowInput takes its points in.
  gfx::Point centreOf(View& view) const {
    gfx::Rect r = view.convertRectToView(view.bounds(), nullptr);
    return {r.origin.x + r.size.width / 2, r.origin.y + r.size.height / 2};
  }

  // Declared first and so destroyed last: the driver, the page and the window still have the
  // virtual clock while they go.
  fnd::ScopedVirtualClock clock;
  std::shared_ptr<Window> window;
  std::shared_ptr<NavigationController> nav;
  test::Driver driver;
};

TEST_F(WindowInputTest, ClickOnARowOpensItsPageAndAMoveWithoutPressIsIgnored) {
  WindowInput input(window);
  auto quotes = demo::sampleQuotes(40);
  auto row = test::find(Query::withText(quotes[2].code));
  ASSERT_NE(row, nullptr);
  const gfx::Point p = centreOf(*row);

  input.pointerMove(p);  // hovering is no touch
  EXPECT_FALSE(input.isPointerDown());
  input.pointerDown(p);
  EXPECT_TRUE(input.isPointerDown());
  driver.advance(0.05);
  input.pointerUp(p);
  EXPECT_FALSE(input.isPointerDown());
  driver.advance(0.6);
  auto detail = std::dynamic_pointer_cast<demo::QuoteDetailPage>(test::visiblePage());
  ASSERT_NE(detail, nullptr);
  EXPECT_EQ(detail->quote().code, quotes[2].code);
}

TEST_F(WindowInputTest, DraggingWithTheButtonScrollsTheTable) {
  WindowInput input(window);
  auto t = table();
  const gfx::Point start = centreOf(*t);
  input.pointerDown(start);
  // Ten moves of 20 points, one per 60 Hz frame, take the finger 200 points up; dragging up raises
  // the offset.
  for (int i = 1; i <= 10; ++i) {
    driver.advance(1.0 / 60);
    input.pointerMove({start.x, start.y - 20 * i});
  }
  input.pointerUp({start.x, start.y - 200});
  // Three virtual seconds give motion after the release time to end before the offset is read.
  driver.advance(3);
  EXPECT_GT(t->contentOffset().y, 100);
}

TEST_F(WindowInputTest, WheelScrollsInsideTheRangeAndFallsThroughAtTheEnd) {
  WindowInput input(window);
  auto t = table();
  const gfx::Point p = centreOf(*t);
  const double top = t->contentOffset().y;
  EXPECT_TRUE(input.wheel(p, {0, 120}));
  // The full step must show at once, as no time is advanced between the wheel call and this check.
  EXPECT_DOUBLE_EQ(t->contentOffset().y, top + 120);
  // Far past the end: kept at the last row.
  EXPECT_TRUE(input.wheel(p, {0, 1e6}));
  // The same upper bound that wheel() computes, so the huge step must stop exactly there.
  const double bottom = t->contentSize().height + t->contentInset().bottom - t->bounds().size.height;
  EXPECT_DOUBLE_EQ(t->contentOffset().y, bottom);
  // Nothing left to scroll, and no outer scroll view: not handled.
  EXPECT_FALSE(input.wheel(p, {0, 40}));
  EXPECT_TRUE(input.wheel(p, {0, -1e6}));
  // The lower bound is minus the top inset, not 0.
  EXPECT_DOUBLE_EQ(t->contentOffset().y, -t->contentInset().top);
}

TEST_F(WindowInputTest, TextAndEditingKeysReachTheFocusedField) {
  WindowInput input(window);
  EXPECT_FALSE(input.text("x"));  // no focus: refused, nothing happens
  auto field = std::make_shared<TextField>(gfx::Rect{10, 100, 200, 30});
  window->addSubview(field);
  ASSERT_TRUE(field->becomeFirstResponder());
  EXPECT_TRUE(input.text("6000"));
  EXPECT_TRUE(input.text("中"));
  // The character typed before is three bytes in UTF-8; one backspace has to remove it whole and
  // leave the digits.
  EXPECT_TRUE(input.backspace());
  EXPECT_EQ(field->text(), "6000");
  input.enter();
  field->removeFromSuperview();
}

}  // namespace WindowInput_test
}  // namespace ui::host
