/*
 * Exercises the UI test driver and the view search functions against real views in a 320 by 480
 * window. Each test builds its own small tree through the fixture, sends taps, drags, keystrokes
 * or application events through the driver, then checks both the driver's answer and what the
 * views, delegates or notifications recorded. Window, keyboard and event state is shared by the
 * process, so the fixture resets it around each test. Time comes from a virtual clock, which tests
 * with delayed effects advance by hand before they look at the result.
 */
#include "UIKit/UITest.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Foundation/Clock.h"
#include "Foundation/NotificationCenter.h"
#include "Foundation/RunLoop.h"
#include "UIKit/AlertView.h"
#include "UIKit/Application.h"
#include "UIKit/Button.h"
#include "UIKit/EventDispatch.h"
#include "UIKit/GestureRecognizer.h"
#include "UIKit/Keyboard.h"
#include "UIKit/Label.h"
#include "UIKit/PanGestureRecognizer.h"
#include "UIKit/PinchGestureRecognizer.h"
#include "UIKit/SwipeGestureRecognizer.h"
#include "UIKit/TextField.h"
#include "UIKit/Register.h"
#include "UIKit/Window.h"

namespace ui::test {
namespace UITest_test {

// The clock is declared ahead of the window and the driver, so it is constructed before them and
// destroyed after them.
class DriverTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { registerUIKitClasses(); }
  void SetUp() override {
    // The registries are emptied before the new window becomes key, so a window or focus left by
    // an earlier test cannot take its events.
    WindowRegistry::shared().reset();
    Keyboard::shared().reset();
    window = std::make_shared<Window>(gfx::Rect{0, 0, 320, 480});
    window->makeKeyAndVisible();
  }
  void TearDown() override {
    Keyboard::shared().reset();
    resetEventDispatch();
    WindowRegistry::shared().reset();
  }
  template <class T, class... A>
  std::shared_ptr<T> add(const gfx::Rect& frame, A&&... args) {
    // The view is built first and given its frame afterwards, so the extra arguments are purely
    // the constructor's. The window then owns it too, and each added view lies in front of those
    // added before.
    auto v = std::make_shared<T>(std::forward<A>(args)...);
    v->setFrame(frame);
    window->addSubview(v);
    return v;
  }
  std::shared_ptr<Button> button(const std::string& title, const gfx::Rect& frame) {
    auto b = add<Button>(frame);
    b->setTitle(title);
    return b;
  }

  fnd::ScopedVirtualClock clock;
  std::shared_ptr<Window> window;
  Driver driver;
};

TEST_F(DriverTest, FindsByClassTagTextIdentifierAndPath) {
  auto hello = add<Label>({10, 10, 100, 20});
  hello->setText("Hello");
  hello->setTag(5);
  auto go = button("Go", {10, 40, 100, 40});
  go->setIdentifier("go");
  auto hidden = add<Label>({10, 90, 100, 20});
  hidden->setText("Secret");
  hidden->setHidden(true);
  // Starts at x = 1000 in a window 320 wide, so it is neither hidden nor transparent, yet cannot
  // be seen.
  auto outside = add<Label>({1000, 10, 100, 20});
  outside->setText("Far");
  auto box = add<View>({0, 200, 320, 100});
  box->setAlpha(0);
  auto inBox = std::make_shared<Label>(gfx::Rect{0, 0, 50, 20});
  inBox->setText("Ghost");
  box->addSubview(inBox);

  struct Case {
    const char* what;
    Query query;
    // Raw pointers compare by identity; the window's tree and the local variables keep the views
    // alive.
    std::vector<View*> expected;
  };
  // With the visibility filter off, hidden, off-window and transparent branches are searched as
  // well. The box was added last, so its "Ghost" label leads the five results and "Hello" ends
  // them.
  Query allLabels = Query::ofClass("Label");
  allLabels.visibleOnly = false;
  std::vector<Case> cases = {
      // Front-most first: later subviews are searched before earlier ones.
      {"shown labels", Query::ofClass("Label"), {go->titleLabel().get(), hello.get()}},
      {"every label", allLabels, {inBox.get(), outside.get(), hidden.get(), go->titleLabel().get(), hello.get()}},
      {"kind of Control", Query::ofClass("Control"), {go.get()}},
      {"tag", Query::withTag(5), {hello.get()}},
      {"button text", Query::withText("Go"), {go.get(), go->titleLabel().get()}},
      {"hidden text", Query::withText("Secret"), {}},
      {"off-window text", Query::withText("Far"), {}},
      {"inside transparent view", Query::withText("Ghost"), {}},
      {"identifier", Query::withIdentifier("go"), {go.get()}},
  };
  for (auto& c : cases) {
    std::vector<View*> got;
    for (auto& v : findAll(c.query)) got.push_back(v.get());
    EXPECT_EQ(got, c.expected) << c.what;
  }
  EXPECT_EQ(find(*window, Query::withText("Hello")), hello);
  EXPECT_EQ(labelTexts(*window), (std::vector<std::string>{"Go", "Hello"}));

  // A path step counts the matching direct subviews from zero, back to front, hidden ones
  // included: "Hello" is Label[0] and "Secret" is Label[1]. A leading // searches the whole tree
  // front-most first instead, which is why "Hello" is then number 4.
  EXPECT_EQ(findPath(*window, "Label[1]"), hidden);
  EXPECT_EQ(findPath(*window, "Button/Label"), go->titleLabel());
  EXPECT_EQ(findPath(*window, "View[0]"), hello) << "a Label is a kind of View";
  EXPECT_EQ(findPath(*window, "#go/Label"), go->titleLabel());
  EXPECT_EQ(findPath(*window, "//Label[0]"), inBox) << "search order: front-most first";
  EXPECT_EQ(findPath(*window, "//Label[4]"), hello);
  // Malformed paths and well-formed ones that match nothing both give null.
  for (const char* bad : {"Label[9]", "Label[", "Label[x]", "[0]", "Label//Button", "#nope", "Button/Switch"})
    EXPECT_EQ(findPath(*window, bad), nullptr) << bad;
}

TEST_F(DriverTest, TapGoesThroughHitTestingAndRefusesCoveredViews) {
  int taps = 0, coveredTaps = 0;
  auto go = button("Go", {10, 10, 100, 40});
  go->addTarget([&](Control&, const Event*) { ++taps; }, ControlEvents::TouchUpInside);
  auto covered = button("Under", {10, 100, 100, 40});
  covered->addTarget([&](Control&, const Event*) { ++coveredTaps; }, ControlEvents::TouchUpInside);
  // A plain view takes touches by default. It spans y 90 to 150 and the button 100 to 140, so hit
  // testing at the button's points ends at this view.
  add<View>({0, 90, 320, 60});  // lies over "Under"

  EXPECT_TRUE(driver.tap(*go));
  EXPECT_TRUE(driver.tapText("Go"));
  EXPECT_EQ(taps, 2);
  EXPECT_FALSE(driver.tap(*covered));
  EXPECT_FALSE(driver.tapText("Under")) << "covered";
  EXPECT_FALSE(driver.tapText("Missing"));
  go->setHidden(true);
  EXPECT_FALSE(driver.tap(*go));
  EXPECT_EQ(taps, 2);
  EXPECT_EQ(coveredTaps, 0);
  // Neither completed nor refused taps may leave a touch behind, or later events would start from
  // a half-finished sequence.
  EXPECT_EQ(activeTouchCount(*window), 0u);
}

TEST_F(DriverTest, GesturesReachRecognisers) {
  auto pad = add<View>({0, 0, 320, 400});
  std::vector<std::string> log;
  auto pan = std::make_shared<PanGestureRecognizer>([&](GestureRecognizer& g) {
    if (g.state() == GestureRecognizerState::Ended) {
      auto& p = static_cast<PanGestureRecognizer&>(g);
      gfx::Point t = p.translationInView(pad.get());
      log.push_back("pan " + std::to_string(int(t.x)) + "," + std::to_string(int(t.y)));
      // The drag was asked to move at 400 points per second; the measured velocity may differ by
      // up to 80, so 320 to 480 passes.
      EXPECT_NEAR(p.velocityInView(pad.get()).x, 400, 80);
    }
  });
  addGestureRecognizer(*pad, pan);
  auto pinch = std::make_shared<PinchGestureRecognizer>([&](GestureRecognizer& g) {
    // Ten times the scale, cut to an integer: "pinch 20" accepts scales from 2.0 up to just below
    // 2.1.
    if (g.state() == GestureRecognizerState::Ended)
      log.push_back("pinch " + std::to_string(int(static_cast<PinchGestureRecognizer&>(g).scale() * 10)));
  });
  addGestureRecognizer(*pad, pinch);
  EXPECT_TRUE(driver.drag(*pad, 120, 0, 400));
  EXPECT_TRUE(driver.pinch(*pad, 2));
  // Stops the test here on a mismatch, since the next lines index the log. Two entries also prove
  // that the drag did not end as a pinch, nor the pinch as a pan.
  ASSERT_EQ(log.size(), 2u);
  EXPECT_EQ(log[0], "pan 120,0");
  EXPECT_EQ(log[1], "pinch 20");
  EXPECT_FALSE(driver.drag(*pad, 10, 0, 0)) << "no speed";
  EXPECT_FALSE(driver.pinch(*pad, -1));
}

TEST_F(DriverTest, SwipeIsRecognisedInItsDirectionOnly) {
  auto pad = add<View>({0, 0, 320, 400});
  int swipes = 0;
  auto swipe = std::make_shared<SwipeGestureRecognizer>([&](GestureRecognizer&) { ++swipes; });
  swipe->setDirection(SwipeGestureRecognizerDirection::Left);
  addGestureRecognizer(*pad, swipe);
  // The driver answers true although the recogniser stays silent: the result tells that the
  // gesture was performed, not that something recognised it.
  EXPECT_TRUE(driver.swipe(*pad, Driver::Direction::Right));
  EXPECT_EQ(swipes, 0);
  EXPECT_TRUE(driver.swipe(*pad, Driver::Direction::Left));
  EXPECT_EQ(swipes, 1);
}

struct NoDigits : TextFieldDelegate {
  bool textFieldShouldChangeCharactersInRangeReplacementString(TextField&, gfx::TextRange,
                                                               const std::string& s) override {
    // Returning false refuses the replacement; one digit anywhere in the string is enough.
    return s.find_first_of("0123456789") == std::string::npos;
  }
};

TEST_F(DriverTest, TypingGoesThroughTheShouldChangeCheck) {
  auto field = add<TextField>({10, 10, 200, 30});
  auto filter = std::make_shared<NoDigits>();
  field->setDelegate(filter);
  // Characters are offered one by one: "a" is accepted, "1" refused, and typing goes on with "b".
  // The text becomes "ab", while the single refusal makes the whole call answer false.
  EXPECT_FALSE(driver.typeText(*field, "a1b")) << "one keystroke refused";
  EXPECT_EQ(field->text(), "ab");
  EXPECT_TRUE(field->isFirstResponder());
  EXPECT_TRUE(driver.typeText(*field, "c"));
  EXPECT_EQ(field->text(), "abc");
  auto label = add<Label>({10, 50, 100, 20});
  EXPECT_FALSE(driver.typeText(*label, "x")) << "not a text input";
}

struct AlertLog : AlertViewDelegate {
  void clickedButtonAtIndex(AlertView&, int64_t index) override { clicked.push_back(index); }
  std::vector<int64_t> clicked;
};

TEST_F(DriverTest, AnswersTheFrontAlertByButtonTitle) {
  EXPECT_FALSE(driver.isAlertShown());
  EXPECT_FALSE(driver.answerAlert("OK")) << "no alert";
  // The alert gets a plain pointer to the log, so the log is declared first and outlives it.
  AlertLog log;
  auto alert = std::make_shared<AlertView>("Title", "Message", &log, "Cancel", std::vector<std::string>{"OK"});
  alert->show();
  driver.advance(0.5);
  EXPECT_TRUE(driver.isAlertShown());
  // An unknown title must leave the alert up, because the next call still answers it.
  EXPECT_FALSE(driver.answerAlert("Maybe"));
  EXPECT_TRUE(driver.answerAlert("OK"));
  driver.advance(0.5);
  // Button indexes start with the cancel button: "Cancel" is 0 and "OK" is 1.
  EXPECT_EQ(log.clicked, std::vector<int64_t>{1});
  EXPECT_FALSE(alert->isVisible());
  EXPECT_FALSE(driver.isAlertShown());
}

TEST_F(DriverTest, RotateBackgroundAndMemoryWarning) {
  std::vector<int64_t> orientations;
  auto& center = fnd::NotificationCenter::defaultCenter();
  auto token = center.addObserverForName(UIDeviceOrientationDidChangeNotification, nullptr,
                                         [&](const fnd::Notification& n) {
                                           orientations.push_back(n.userInfo.get("orientation").intValue());
                                         });
  driver.rotate(DeviceOrientation::LandscapeLeft);
  driver.rotate(DeviceOrientation::LandscapeLeft);
  EXPECT_EQ(Screen::main().orientation(), DeviceOrientation::LandscapeLeft);
  driver.rotate(DeviceOrientation::Portrait);
  // The observer captures a local vector by reference while the default centre outlives this test,
  // so it has to be removed before the function returns.
  center.removeObserver(token);
  EXPECT_EQ(orientations, (std::vector<int64_t>{3, 1})) << "the same orientation again posts nothing";

  // A separate centre keeps this application's notifications apart from those on the default one.
  fnd::NotificationCenter appCenter;
  Application app(&appCenter);
  std::vector<std::string> names;
  std::vector<std::shared_ptr<fnd::Object>> tokens;
  for (const char* name : {"UIApplicationDidEnterBackgroundNotification", "UIApplicationDidBecomeActiveNotification"})
    tokens.push_back(
        appCenter.addObserverForName(name, nullptr, [&](const fnd::Notification& n) { names.push_back(n.name); }));
  app.launch();
  // Discards what launching posted, so the list compared below holds only the two transitions.
  names.clear();
  Driver d(&app);
  d.enterBackground();
  EXPECT_EQ(app.applicationState(), Application::State::Background);
  d.enterForeground();
  EXPECT_EQ(app.applicationState(), Application::State::Active);
  EXPECT_EQ(names, (std::vector<std::string>{"UIApplicationDidEnterBackgroundNotification",
                                             "UIApplicationDidBecomeActiveNotification"}));

  // A page off-screen drops its view on a memory warning.
  auto page = std::make_shared<ViewController>();
  // Loads the view first; without this the final check would pass even if the warning did nothing.
  page->view();
  driver.memoryWarning();  // the shared application posts on the default centre
  EXPECT_FALSE(page->isViewLoaded());
}

TEST_F(DriverTest, DumpTreeShowsKindFrameAndTexts) {
  auto label = add<Label>({10, 20, 100, 20});
  label->setText("Say \"hi\"");
  label->setTag(7);
  auto box = add<View>({0, 50, 30, 40});
  box->setIdentifier("box");
  box->setHidden(true);
  std::string dump = dumpTree(*window);
  // Subviews come back to front, indented by two spaces. Tag, identifier, text and the hidden mark
  // appear only on the views that have them, and quotes inside a text are escaped.
  EXPECT_EQ(dump,
            "Window frame=(0,0,320,480)\n"
            "  Label frame=(10,20,100,20) tag=7 text=\"Say \\\"hi\\\"\"\n"
            "  View frame=(0,50,30,40) id=box hidden\n");
}

}  // namespace UITest_test
}  // namespace ui::test
