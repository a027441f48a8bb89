/*
 * Drives a Control with simulated touches in a real window and compares the events it sends with
 * expected lists of short names. The fixture places the control in a container view and registers
 * a separate target for each event, so log holds one word per event sent. Further tests add a tap
 * recogniser to the container to see which of the two gets a touch, and the last one exercises the
 * target list without any window.
 */
#include "UIKit/Control.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Foundation/Clock.h"
#include "UIKit/EventDispatch.h"
#include "UIKit/GestureRecognizer.h"
#include "UIKit/TapGestureRecognizer.h"
#include "UIKit/Window.h"

namespace ui {
namespace Control_test {

using gfx::Point;
using gfx::Rect;

// Names come out in table order, joined by "+"; bits missing from the table are left out.
std::string names(ControlEvents e) {
  static const std::pair<ControlEvents, const char*> kNames[] = {
      {ControlEvents::TouchDown, "down"},         {ControlEvents::TouchDownRepeat, "repeat"},
      {ControlEvents::TouchDragInside, "in"},     {ControlEvents::TouchDragOutside, "out"},
      {ControlEvents::TouchDragEnter, "enter"},   {ControlEvents::TouchDragExit, "exit"},
      {ControlEvents::TouchUpInside, "upIn"},     {ControlEvents::TouchUpOutside, "upOut"},
      {ControlEvents::TouchCancel, "cancel"},     {ControlEvents::ValueChanged, "value"}};
  std::string out;
  for (auto& [bit, name] : kNames)
    if (any(e & bit)) out += std::string(out.empty() ? "" : "+") + name;
  return out;
}

class ControlTest : public ::testing::Test {
 protected:
  // Targets run in the order they were added, which fixes the order of words when one touch sends
  // two events: "down" before "repeat", "in" before "enter", "out" before "exit". The window
  // registry and the event dispatch are shared state, so both are reset here and in TearDown.
  void SetUp() override {
    WindowRegistry::shared().reset();
    resetEventDispatch();
    window = std::make_shared<Window>(Rect(0, 0, 320, 480));
    window->makeKeyAndVisible();
    container = std::make_shared<View>(Rect(0, 0, 320, 480));
    window->addSubview(container);
    // With the 70-point margin, a touch counts as inside for x from 30 to 250 and y from 30 to 210
    // in window coordinates.
    control = std::make_shared<Control>(Rect(100, 100, 80, 40));
    container->addSubview(control);
    // One target per event, so each step logs the events it sent.
    for (ControlEvents e : {ControlEvents::TouchDown, ControlEvents::TouchDownRepeat, ControlEvents::TouchDragInside,
                            ControlEvents::TouchDragOutside, ControlEvents::TouchDragEnter,
                            ControlEvents::TouchDragExit, ControlEvents::TouchUpInside, ControlEvents::TouchUpOutside,
                            ControlEvents::TouchCancel, ControlEvents::ValueChanged})
      control->addTarget([this, e](Control&, const Event*) { log.push_back(names(e)); }, e);
  }
  void TearDown() override {
    control.reset();
    container.reset();
    window.reset();
    WindowRegistry::shared().reset();
    resetEventDispatch();
  }

  // As a member, the virtual clock is in place before SetUp and lasts until after TearDown.
  fnd::ScopedVirtualClock clock;
  std::shared_ptr<Window> window;
  ViewPtr container;
  std::shared_ptr<Control> control;
  std::vector<std::string> log;
};

TEST_F(ControlTest, TouchEventsInsideAndOutside) {
  struct Case {
    const char* name;
    std::vector<Point> path;
    std::vector<std::string> events;
  };
  // The drag to x = 240 stays within the limit of 250, while 300 lies beyond it. In the last case
  // the move from 300 to 310 crosses nothing, so it logs a plain "out" with no second "exit".
  const std::vector<Case> cases = {
      {"tap", {{120, 120}}, {"down", "upIn"}},
      {"drag within", {{120, 120}, {130, 125}}, {"down", "in", "upIn"}},
      // Still inside within 70 points of the bounds.
      {"drag near", {{120, 120}, {240, 120}}, {"down", "in", "upIn"}},
      {"drag away", {{120, 120}, {300, 120}}, {"down", "out", "exit", "upOut"}},
      {"away and back", {{120, 120}, {300, 120}, {310, 130}, {150, 120}},
       {"down", "out", "exit", "out", "in", "enter", "upIn"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    log.clear();
    events::drag(*window, c.path);
    EXPECT_EQ(log, c.events);
    EXPECT_FALSE(control->isHighlighted());
    EXPECT_FALSE(control->isTracking());
    // Each case starts at the same point, so time has to pass or the next touch could count as a
    // repeated tap and add "repeat".
    events::advanceTime(1);
  }
}

// Keeps one touch down across all the steps, so highlight and state can be checked between moves.
TEST_F(ControlTest, HighlightFollowsTheFingerAndStateCombines) {
  auto t = events::touchDown(*window, {120, 120});
  EXPECT_TRUE(control->isHighlighted());
  EXPECT_TRUE(control->isTracking());
  events::touchMove(*window, t, {300, 120});
  EXPECT_FALSE(control->isHighlighted());
  events::touchMove(*window, t, {130, 120});
  EXPECT_TRUE(control->isHighlighted());
  control->setSelected(true);
  EXPECT_EQ(control->state(), ControlState::Highlighted | ControlState::Selected);
  // Disabling mid-touch stops the tracking; the lift sends nothing.
  control->setEnabled(false);
  events::touchUp(*window, t);
  EXPECT_EQ(control->state(), ControlState::Disabled | ControlState::Selected);
  // Neither "upOut" nor "cancel" appears: setEnabled dropped the touch without sending an event,
  // and the lift then matched no tracked touch.
  EXPECT_EQ(log, (std::vector<std::string>{"down", "out", "exit", "in", "enter"}));
}

TEST_F(ControlTest, DisabledControlLetsTouchesThrough) {
  int taps = 0;
  // The recogniser sits on the container, which becomes the hit view once the disabled control
  // answers null from hitTest.
  addGestureRecognizer(*container, std::make_shared<TapGestureRecognizer>([&](GestureRecognizer&) { ++taps; }));
  control->setEnabled(false);
  events::tap(*window, {120, 120});
  EXPECT_TRUE(log.empty());
  EXPECT_EQ(taps, 1);
}

TEST_F(ControlTest, ControlInViewWithTapRecognizerGetsTheTap) {
  int taps = 0;
  auto tap = std::make_shared<TapGestureRecognizer>([&](GestureRecognizer&) { ++taps; });
  addGestureRecognizer(*container, tap);
  events::tap(*window, {120, 120});
  EXPECT_EQ(log, (std::vector<std::string>{"down", "upIn"}));
  // The enabled control is hit first and keeps the tap, although the container's recogniser covers
  // the same area.
  EXPECT_EQ(taps, 0);
  // Beside the control the recogniser has the tap.
  events::advanceTime(1);
  events::tap(*window, {20, 300});
  EXPECT_EQ(taps, 1);
  // A second quick tap on the control is a repeat.
  log.clear();
  events::advanceTime(1);
  events::tap(*window, {120, 120}, 2);
  // The second touch has a tap count of 2, so it sends TouchDown and TouchDownRepeat, while its
  // lift is an ordinary "upIn".
  EXPECT_EQ(log, (std::vector<std::string>{"down", "upIn", "down", "repeat", "upIn"}));
}

TEST_F(ControlTest, TargetsAddRemoveAndSend) {
  // This control is not owned by a shared_ptr, so sendActionsForControlEvents gets an empty
  // pointer from weak_from_this and still runs the actions.
  Control c;
  std::vector<int> calls;
  size_t a = c.addTarget([&](Control&, const Event*) { calls.push_back(1); },
                         ControlEvents::ValueChanged | ControlEvents::EditingChanged);
  c.addTarget([&](Control&, const Event*) { calls.push_back(2); }, ControlEvents::ValueChanged);
  c.sendActionsForControlEvents(ControlEvents::ValueChanged);
  c.removeTarget(a, ControlEvents::ValueChanged);
  c.sendActionsForControlEvents(ControlEvents::ValueChanged);
  c.sendActionsForControlEvents(ControlEvents::EditingChanged);
  // The first send runs both targets (1, 2). After ValueChanged is taken from the first one, the
  // second send reaches only 2, and EditingChanged still reaches 1.
  EXPECT_EQ(calls, (std::vector<int>{1, 2, 2, 1}));
  EXPECT_EQ(c.allControlEvents(), ControlEvents::ValueChanged | ControlEvents::EditingChanged);
  // Without an events argument all bits are cleared, so the target goes away and its
  // EditingChanged leaves the union.
  c.removeTarget(a);
  EXPECT_EQ(c.allControlEvents(), ControlEvents::ValueChanged);
}

}  // namespace Control_test
}  // namespace ui
