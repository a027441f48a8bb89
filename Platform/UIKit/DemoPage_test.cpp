/*
 * Runs the demo in a window of fixed size and checks it the way a user meets it: by visible text,
 * taps, colours and reference images. The fixture builds a fresh window and navigation stack for
 * each test and puts the shared screen metrics back afterwards. The tests make their own
 * sampleQuotes(20) and compare it with what the pages show, which works because the generator
 * gives the same rows each time. The formatting helpers are tested without a window.
 */
#include "TestSupport/SourcePath.h"
#include "UIKit/DemoPage.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "Foundation/ClassRegistry.h"
#include "Foundation/Clock.h"
#include "Graphics/testing/ImageCompare.h"
#include "UIKit/EventDispatch.h"
#include "UIKit/Keyboard.h"
#include "UIKit/Label.h"
#include "UIKit/NavigationController.h"
#include "UIKit/Render.h"
#include "UIKit/Screen.h"
#include "UIKit/UITest.h"
#include "UIKit/Register.h"
#include "UIKit/Window.h"

namespace ui::demo {
namespace DemoPage_test {

using test::Query;

class DemoTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    // Registered ahead of the demo classes, which name ViewController and TableViewCell as their
    // bases.
    registerUIKitClasses();
    registerDemoPageClasses(fnd::ClassRegistry::shared());
  }
  void SetUp() override {
    WindowRegistry::shared().reset();
    savedSize = Screen::main().bounds().size;
    savedScale = Screen::main().scale();
    // Comes before the window and the demo are made, because the list page sizes its root view
    // from the screen when it loads.
    Screen::setMetrics({375, 667}, 2);
    window = std::make_shared<Window>();
    window->makeKeyAndVisible();
    nav = makeDemo(20);
    setRootViewController(*window, nav);
    driver.runUntilIdle();
  }
  void TearDown() override {
    // The page tree is taken down and the driver run until idle while the window is still
    // registered; the shared state is reset only then.
    setRootViewController(*window, nullptr);
    driver.runUntilIdle();
    resetEventDispatch();
    WindowRegistry::shared().reset();
    Screen::setMetrics(savedSize, savedScale);
  }
  void expectGolden(const char* name) {
    gfx::Image img = renderToImage(*window, 1);
    EXPECT_TRUE(gfx::test::matchesGolden(img, quillon::test::sourceFolderOf(__FILE__) / "testdata" / name, 8,
                                         0.01));
  }
  // The list page stays at the front of the stack while a detail page is on top of it, so this
  // works at any point of a test.
  std::shared_ptr<QuoteListPage> list() const {
    return std::dynamic_pointer_cast<QuoteListPage>(nav->viewControllers().front());
  }

  // Declared first, so it is constructed before the members below and destroyed after them.
  fnd::ScopedVirtualClock clock;
  std::shared_ptr<Window> window;
  std::shared_ptr<NavigationController> nav;
  test::Driver driver;
  gfx::Size savedSize;
  double savedScale = 1;
};

TEST(DemoQuotes, ChangeTextAndColour) {
  struct Case {
    double price, change;
    const char* text;
  };
  // The first two cases share a previous close of 10; the last has a previous close of 0 and
  // covers the guard against dividing by it.
  for (const Case& c : {Case{11, 1, "+10.00%"}, Case{9, -1, "-10.00%"}, Case{10, 0, "0.00%"}, Case{0, 0, "0.00%"}}) {
    Quote q{"600000", "X", c.price, c.change};
    EXPECT_EQ(changeText(q), c.text) << c.price << " " << c.change;
  }
  EXPECT_NE(changeColor(1), changeColor(-1));
  EXPECT_EQ(changeColor(0), gfx::Color::gray());
  auto quotes = sampleQuotes(20);
  ASSERT_EQ(quotes.size(), 20u);
  // Signs follow the row index modulo 3. Row 0 is the tight case: 0.01 * 5 / 10 = 0.005, which
  // rounds up to 0.01 and so stays above zero.
  EXPECT_GT(quotes[0].change, 0);
  EXPECT_LT(quotes[1].change, 0);
  EXPECT_EQ(quotes[2].change, 0);
}

TEST_F(DemoTest, ListShowsQuotesColouredByChange) {
  EXPECT_EQ(test::visiblePage(), list());
  auto quotes = sampleQuotes(20);
  ASSERT_NE(test::find(Query::withText(quotes[0].code)), nullptr);
  ASSERT_NE(test::find(Query::withText(quotes[0].name)), nullptr);
  // Shown change labels, top row first (search order is front-most first, so compare as a set
  // of colours by text).
  auto changes = test::findAll(Query::withIdentifier("quote.change"));
  // Ten rows take 560 points, which leaves 107 for the bars.
  ASSERT_GE(changes.size(), 10u) << "a 667-point screen shows at least ten 56-point rows";
  EXPECT_EQ(test::findAll(Query::ofClass("TableViewCell")).size(), changes.size()) << "one row per change label";
  for (auto& v : changes) {
    auto& label = static_cast<Label&>(*v);
    const std::string t = label.text();
    // The expected colour is read from the label's own text, so the check does not depend on the
    // order of the search results.
    gfx::Color expected = t[0] == '+' ? changeColor(1) : t[0] == '-' ? changeColor(-1) : changeColor(0);
    EXPECT_EQ(label.textColor(), expected) << t;
  }
  expectGolden("demo_list.png");
}

TEST_F(DemoTest, TapPushesDetailBackPopsAndAlertIsAnswered) {
  auto quotes = sampleQuotes(20);
  // Row 1 is a falling quote, hence the colour for a negative change expected on the detail page.
  const Quote& q = quotes[1];
  ASSERT_TRUE(driver.tapText(q.code));
  // Gives the animated push time to finish before the visible page is looked up; the pop and the
  // alert below are waited for in the same way.
  driver.advance(0.6);
  auto detail = std::dynamic_pointer_cast<QuoteDetailPage>(test::visiblePage());
  ASSERT_NE(detail, nullptr) << test::navigationTitles(*nav).size() << "\n" << test::dumpTree(*window);
  EXPECT_EQ(detail->quote().code, q.code);
  EXPECT_EQ(test::navigationTitles(*nav), (std::vector<std::string>{"Quotes", q.code}));
  auto price = test::find(Query::withIdentifier("detail.price"));
  ASSERT_NE(price, nullptr);
  EXPECT_EQ(static_cast<Label&>(*price).textColor(), changeColor(-1));
  expectGolden("demo_detail.png");

  auto back = test::find(Query::withIdentifier("nav.back"));
  ASSERT_NE(back, nullptr);
  ASSERT_TRUE(driver.tap(*back));
  driver.advance(0.6);
  EXPECT_EQ(test::visiblePage(), list());
  EXPECT_EQ(test::navigationTitles(*nav), std::vector<std::string>{"Quotes"});

  ASSERT_TRUE(driver.tapText("Alert"));
  driver.advance(0.6);
  EXPECT_TRUE(driver.isAlertShown());
  EXPECT_NE(test::find(Query::withText("Refresh quotes?")), nullptr) << test::dumpTree(*window);
  expectGolden("demo_alert.png");
  ASSERT_TRUE(driver.answerAlert("Refresh"));
  driver.advance(0.6);
  EXPECT_FALSE(driver.isAlertShown());
  // The answer reaches the page through the weak pointer held by the alert's action handler.
  EXPECT_EQ(list()->lastAlertAnswer(), "Refresh");
  EXPECT_EQ(test::visiblePage(), list());
}

}  // namespace DemoPage_test
}  // namespace ui::demo
