#pragma once
// ui::Touch and ui::Event: one finger on the screen and the event that carries the fingers that
// changed at one moment.
//
// A touch keeps the view it began in for its whole life (even when the finger leaves the view),
// its phase, its location in the window (now and at the previous event), the number of quick taps
// at the same place (tapCount) and a timestamp read from fnd::Clock. The gesture recognisers
// that see the touch are fixed when it begins (those of the hit view and its superviews).

#include <cstdint>
#include <memory>
#include <vector>

#include "Foundation/Object.h"
#include "Graphics/Geometry.h"
#include "UIKit/Responder.h"

namespace ui {

class View;
class Window;
class GestureRecognizer;

// Platform numbering.
enum class TouchPhase { Began = 0, Moved = 1, Stationary = 2, Ended = 3, Cancelled = 4 };

class Touch : public fnd::Object {
  FND_CLASS(Touch)

 public:
  TouchPhase phase() const { return phase_; }
  double timestamp() const { return timestamp_; }
  int64_t tapCount() const { return tapCount_; }
  std::shared_ptr<View> view() const { return view_.lock(); }
  std::shared_ptr<Window> window() const { return window_.lock(); }
  // The location in `view`'s coordinates (null: the window's).
  gfx::Point locationInView(const View* view) const;
  gfx::Point previousLocationInView(const View* view) const;
  // The recognisers that receive this touch (fixed when it began).
  std::vector<std::shared_ptr<GestureRecognizer>> gestureRecognizers() const;

  // Set by the event dispatch (and by tests that build touches by hand).
  void setPhase(TouchPhase phase) { phase_ = phase; }
  void setTimestamp(double t) { timestamp_ = t; }
  void setTapCount(int64_t n) { tapCount_ = n; }
  void setView(const std::shared_ptr<View>& v);
  void setWindow(const std::shared_ptr<Window>& w);
  // Moves the touch to `windowPoint`; the old location becomes the previous one.
  void setWindowLocation(gfx::Point windowPoint);
  gfx::Point windowLocation() const { return location_; }
  void setGestureRecognizers(std::vector<std::weak_ptr<GestureRecognizer>> list) { recognizers_ = std::move(list); }

 private:
  TouchPhase phase_ = TouchPhase::Began;
  double timestamp_ = 0;
  int64_t tapCount_ = 1;
  std::weak_ptr<View> view_;
  std::weak_ptr<Window> window_;
  gfx::Point location_;
  gfx::Point previous_;
  std::vector<std::weak_ptr<GestureRecognizer>> recognizers_;
};

using TouchPtr = std::shared_ptr<Touch>;

// Platform numbering.
enum class EventType { Touches = 0, Motion = 1, RemoteControl = 2 };

class Event : public fnd::Object {
  FND_CLASS(Event)

 public:
  explicit Event(EventType type = EventType::Touches) : type_(type) {}
  EventType type() const { return type_; }
  double timestamp() const { return timestamp_; }
  void setTimestamp(double t) { timestamp_ = t; }

  // Every finger down (or lifting) at this moment.
  const TouchSet& allTouches() const { return touches_; }
  void setAllTouches(TouchSet touches) { touches_ = std::move(touches); }
  // The touches that began in `view`.
  TouchSet touchesForView(const View* view) const;
  // The touches that `recognizer` receives.
  TouchSet touchesForGestureRecognizer(const GestureRecognizer* recognizer) const;

 private:
  EventType type_;
  double timestamp_ = 0;
  TouchSet touches_;
};

}  // namespace ui
