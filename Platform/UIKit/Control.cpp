/*
 * Turns the touches a view receives into control events and runs the actions registered for them.
 * One touch is followed at a time: touchesBegan stores it, and the later handlers ignore any set
 * that does not contain it. Two things are kept apart, the stored touch, which drives highlighting
 * and events, and tracking_, which only decides whether the subclass hooks are still called. A
 * hook that returns false therefore does not stop the drag and lift events.
 */
#include "UIKit/Control.h"

#include <algorithm>

namespace ui {

namespace {
constexpr double kTrackingMargin = 70.0;
}

Control::Control(const gfx::Rect& frame) : View(frame) {}

// Disabling in mid-touch calls the cancel hook, with a null event, and forgets the touch, so later
// moves and the lift are ignored. No TouchCancel is sent. The highlight is cleared directly, not
// through setHighlighted, so stateDidChange runs once for the whole change.
void Control::setEnabled(bool on) {
  if (enabled_ == on) return;
  enabled_ = on;
  if (!on && trackedTouch_) {
    if (tracking_) cancelTrackingWithEvent(nullptr);
    trackedTouch_.reset();
    tracking_ = false;
    touchInside_ = false;
    highlighted_ = false;
  }
  stateDidChange();
}

void Control::setSelected(bool on) {
  if (selected_ == on) return;
  selected_ = on;
  stateDidChange();
}

// The early return matters during a drag, when each move sets the highlight again: only a real
// change asks for a redraw.
void Control::setHighlighted(bool on) {
  if (highlighted_ == on) return;
  highlighted_ = on;
  stateDidChange();
}

ControlState Control::state() const {
  ControlState s = ControlState::Normal;
  if (highlighted_) s = s | ControlState::Highlighted;
  if (!enabled_) s = s | ControlState::Disabled;
  if (selected_) s = s | ControlState::Selected;
  return s;
}

void Control::stateDidChange() { setNeedsDisplay(); }

// Tokens count up from 1 and are not handed out again, even after removal, so an old token cannot
// hit a newer target.
size_t Control::addTarget(Action action, ControlEvents events) {
  size_t token = nextToken_++;
  targets_.push_back({token, std::move(action), events});
  return token;
}

// Clears only the given bits: a target for ValueChanged and EditingChanged that loses ValueChanged
// still runs for EditingChanged. It is erased once no bits are left.
void Control::removeTarget(size_t token, ControlEvents events) {
  for (auto& t : targets_)
    if (t.token == token)
      t.events = static_cast<ControlEvents>(static_cast<uint64_t>(t.events) & ~static_cast<uint64_t>(events));
  std::erase_if(targets_, [](const Target& t) { return !any(t.events); });
}

ControlEvents Control::allControlEvents() const {
  ControlEvents all = ControlEvents::None;
  for (auto& t : targets_) all = all | t.events;
  return all;
}

void Control::sendActionsForControlEvents(ControlEvents events, const Event* event) {
  auto keep = weak_from_this().lock();  // an action may remove the control from its tree
  // Actions may add or remove targets, which would upset a loop over the live list. With the copy,
  // a target removed by an action still runs in this round, and an added one waits for the next. A
  // target matching several bits runs once.
  auto targets = targets_;
  for (auto& t : targets)
    if (any(t.events & events) && t.action) t.action(*this, event);
}

// Works in the control's own coordinates, and the edges count as inside. A control 80 wide accepts
// x from -70 to 150.
bool Control::insideTrackingArea(const Touch& touch) const {
  gfx::Point p = touch.locationInView(this);
  const gfx::Rect& b = bounds();
  return p.x >= b.origin.x - kTrackingMargin && p.y >= b.origin.y - kTrackingMargin &&
         p.x <= b.origin.x + b.size.width + kTrackingMargin && p.y <= b.origin.y + b.size.height + kTrackingMargin;
}

bool Control::beginTrackingWithTouch(const Touch&, const Event*) { return true; }
bool Control::continueTrackingWithTouch(const Touch&, const Event*) { return true; }
void Control::endTrackingWithTouch(const Touch*, const Event*) {}
void Control::cancelTrackingWithEvent(const Event*) {}

ViewPtr Control::hitTest(gfx::Point point, const Event* event) {
  if (!enabled_) return nullptr;
  return View::hitTest(point, event);
}

// Takes the first touch of the set. The highlight is already on when the begin hook runs, and
// TouchDown is sent whatever the hook answers.
void Control::touchesBegan(const TouchSet& touches, const Event* event) {
  if (!enabled_ || tracking_ || touches.empty()) return;
  trackedTouch_ = touches.front();
  touchInside_ = true;
  setHighlighted(true);
  tracking_ = beginTrackingWithTouch(*trackedTouch_, event);
  ControlEvents e = ControlEvents::TouchDown;
  if (trackedTouch_->tapCount() > 1) e = e | ControlEvents::TouchDownRepeat;
  sendActionsForControlEvents(e, event);
}

void Control::touchesMoved(const TouchSet& touches, const Event* event) {
  if (!trackedTouch_ || std::find(touches.begin(), touches.end(), trackedTouch_) == touches.end()) return;
  const bool wasInside = touchInside_;
  touchInside_ = insideTrackingArea(*trackedTouch_);
  setHighlighted(touchInside_);
  if (tracking_) tracking_ = continueTrackingWithTouch(*trackedTouch_, event);
  ControlEvents e = touchInside_ ? ControlEvents::TouchDragInside : ControlEvents::TouchDragOutside;
  // A crossing is added to the drag event and sent in the same call, so leaving sends
  // TouchDragOutside and TouchDragExit together.
  if (wasInside != touchInside_) e = e | (touchInside_ ? ControlEvents::TouchDragEnter : ControlEvents::TouchDragExit);
  sendActionsForControlEvents(e, event);
}

void Control::touchesEnded(const TouchSet& touches, const Event* event) {
  if (!trackedTouch_ || std::find(touches.begin(), touches.end(), trackedTouch_) == touches.end()) return;
  // Moving the pointer out empties trackedTouch_ before hooks and actions run, so an action that
  // disables the control finds no touch to cancel. touchInside_ is reset last and can still be
  // read by the actions.
  auto touch = std::move(trackedTouch_);
  touchInside_ = insideTrackingArea(*touch);
  if (tracking_) endTrackingWithTouch(touch.get(), event);
  tracking_ = false;
  setHighlighted(false);
  sendActionsForControlEvents(touchInside_ ? ControlEvents::TouchUpInside : ControlEvents::TouchUpOutside, event);
  touchInside_ = false;
}

// Only the cancel hook runs here, not the end hook, and all touch state is cleared before the
// actions are called.
void Control::touchesCancelled(const TouchSet& touches, const Event* event) {
  if (!trackedTouch_ || std::find(touches.begin(), touches.end(), trackedTouch_) == touches.end()) return;
  trackedTouch_.reset();
  if (tracking_) cancelTrackingWithEvent(event);
  tracking_ = false;
  touchInside_ = false;
  setHighlighted(false);
  sendActionsForControlEvents(ControlEvents::TouchCancel, event);
}

}  // namespace ui
