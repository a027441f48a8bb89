#pragma once
// ui::Control: the base of buttons, switches, sliders and text fields: enabled / selected /
// highlighted state, control events with targets (std::function), and touch tracking.
//
// A touch that begins in an enabled control is tracked by it: TouchDown (TouchDownRepeat for a
// repeated tap), then TouchDragInside/Outside (with DragEnter/DragExit on crossing) while it
// moves, and TouchUpInside/Outside when it lifts (TouchCancel when cancelled). "Inside" is the
// bounds grown by 70 points on every side, as on the platform. The control is highlighted while
// the finger is inside. A disabled control is not hit by touches (they reach the view below).
// Subclasses refine the tracking through begin/continue/end/cancelTracking.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "UIKit/Event.h"
#include "UIKit/View.h"

namespace ui {

// Platform numbering (bit masks).
enum class ControlState : uint64_t { Normal = 0, Highlighted = 1 << 0, Disabled = 1 << 1, Selected = 1 << 2,
                                     Focused = 1 << 3 };

enum class ControlEvents : uint64_t {
  None = 0,
  TouchDown = 1 << 0,
  TouchDownRepeat = 1 << 1,
  TouchDragInside = 1 << 2,
  TouchDragOutside = 1 << 3,
  TouchDragEnter = 1 << 4,
  TouchDragExit = 1 << 5,
  TouchUpInside = 1 << 6,
  TouchUpOutside = 1 << 7,
  TouchCancel = 1 << 8,
  ValueChanged = 1 << 12,
  PrimaryActionTriggered = 1 << 13,
  EditingDidBegin = 1 << 16,
  EditingChanged = 1 << 17,
  EditingDidEnd = 1 << 18,
  EditingDidEndOnExit = 1 << 19,
  AllTouchEvents = 0x00000FFF,
  AllEditingEvents = 0x000F0000,
  AllEvents = 0xFFFFFFFF,
};

constexpr ControlEvents operator|(ControlEvents a, ControlEvents b) {
  return static_cast<ControlEvents>(static_cast<uint64_t>(a) | static_cast<uint64_t>(b));
}
constexpr ControlEvents operator&(ControlEvents a, ControlEvents b) {
  return static_cast<ControlEvents>(static_cast<uint64_t>(a) & static_cast<uint64_t>(b));
}
constexpr bool any(ControlEvents e) { return e != ControlEvents::None; }
constexpr ControlState operator|(ControlState a, ControlState b) {
  return static_cast<ControlState>(static_cast<uint64_t>(a) | static_cast<uint64_t>(b));
}
constexpr bool hasFlag(ControlState s, ControlState f) {
  return (static_cast<uint64_t>(s) & static_cast<uint64_t>(f)) != 0;
}

class Control : public View {
  FND_CLASS(Control)

 public:
  using Action = std::function<void(Control& sender, const Event* event)>;

  explicit Control(const gfx::Rect& frame = {});

  bool isEnabled() const { return enabled_; }
  virtual void setEnabled(bool on);
  bool isSelected() const { return selected_; }
  virtual void setSelected(bool on);
  bool isHighlighted() const { return highlighted_; }
  virtual void setHighlighted(bool on);
  ControlState state() const;
  // Called after enabled / selected / highlighted changed (redraw); default: setNeedsDisplay.
  virtual void stateDidChange();

  // Runs `action` for every event in `events`; returns a token for removeTarget.
  size_t addTarget(Action action, ControlEvents events);
  // Removes the token's action for `events` (all events: the action is gone).
  void removeTarget(size_t token, ControlEvents events = ControlEvents::AllEvents);
  void removeAllTargets() { targets_.clear(); }
  ControlEvents allControlEvents() const;
  // Runs the actions registered for any of `events`, in the order they were added.
  void sendActionsForControlEvents(ControlEvents events, const Event* event = nullptr);

  bool isTracking() const { return tracking_; }
  bool isTouchInside() const { return touchInside_; }

  // Tracking hooks; returning false from begin/continue stops tracking of that touch.
  virtual bool beginTrackingWithTouch(const Touch& touch, const Event* event);
  virtual bool continueTrackingWithTouch(const Touch& touch, const Event* event);
  virtual void endTrackingWithTouch(const Touch* touch, const Event* event);
  virtual void cancelTrackingWithEvent(const Event* event);

  ViewPtr hitTest(gfx::Point point, const Event* event = nullptr) override;
  void touchesBegan(const TouchSet& touches, const Event* event) override;
  void touchesMoved(const TouchSet& touches, const Event* event) override;
  void touchesEnded(const TouchSet& touches, const Event* event) override;
  void touchesCancelled(const TouchSet& touches, const Event* event) override;

 private:
  bool insideTrackingArea(const Touch& touch) const;

  struct Target {
    size_t token;
    Action action;
    ControlEvents events;
  };
  bool enabled_ = true;
  bool selected_ = false;
  bool highlighted_ = false;
  bool tracking_ = false;
  bool touchInside_ = false;
  std::shared_ptr<Touch> trackedTouch_;
  std::vector<Target> targets_;
  size_t nextToken_ = 1;
};

}  // namespace ui
