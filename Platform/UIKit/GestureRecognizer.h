#pragma once
// ui::GestureRecognizer: turns the touches of a view (and its subviews) into a gesture, with the
// platform's state machine:
//   discrete (tap, swipe):        Possible -> Ended (= Recognized) | Failed
//   continuous (pan, pinch, ...): Possible -> Began -> Changed* -> Ended | Cancelled, or Failed
// The targets (std::function) run on Began, Changed, Ended and Cancelled.
//
// Arbitration between the recognisers that see the same touches:
//  - The first to recognise (Began or Ended from Possible) wins: the others still possible fail,
//    those in progress are cancelled, unless one of the pair's delegates allows them to
//    recognise simultaneously. A recogniser cannot begin while a rival is in progress.
//  - requireGestureRecognizerToFail(other), and the delegate's shouldRequireFailureOf /
//    shouldBeRequiredToFailBy answers: a recogniser that would recognise while such a rival
//    (that sees the same touch sequence) is still possible waits; it recognises when the rival
//    fails and fails when the rival recognises.
//  - Before leaving Possible the delegate's shouldBegin is asked; a single-tap recogniser does
//    not begin for a touch on an enabled ui::Control below its view (the control takes the tap).
// A recogniser goes back to Possible (reset()) once it is finished and its touches are up.
//
// Subclasses implement touchesBegan/Moved/Ended/Cancelled and call setState; a subclass must
// leave Possible once its touches lifted (at once or from a timer), since a possible recogniser
// holds the view's touchesEnded while delaysTouchesEnded is on. Main thread only.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Foundation/Object.h"
#include "Graphics/Geometry.h"
#include "UIKit/Event.h"

namespace ui {

class View;
class GestureRecognizer;

// Platform numbering.
enum class GestureRecognizerState { Possible = 0, Began = 1, Changed = 2, Ended = 3, Cancelled = 4, Failed = 5,
                                    Recognized = 3 };

// Optional operations answer std::nullopt when the delegate does not implement them (the
// default behaviour then applies); any answer (true or false) counts as implemented.
class GestureRecognizerDelegate {
 public:
  virtual ~GestureRecognizerDelegate() = default;
  virtual std::optional<bool> gestureRecognizerShouldBegin(GestureRecognizer&) { return std::nullopt; }
  virtual std::optional<bool> gestureRecognizerShouldReceiveTouch(GestureRecognizer&, const Touch&) {
    return std::nullopt;
  }
  virtual std::optional<bool> gestureRecognizerShouldRecognizeSimultaneouslyWithGestureRecognizer(
      GestureRecognizer&, GestureRecognizer& /*other*/) {
    return std::nullopt;
  }
  virtual std::optional<bool> gestureRecognizerShouldRequireFailureOfGestureRecognizer(GestureRecognizer&,
                                                                                      GestureRecognizer& /*other*/) {
    return std::nullopt;
  }
  virtual std::optional<bool> gestureRecognizerShouldBeRequiredToFailByGestureRecognizer(
      GestureRecognizer&, GestureRecognizer& /*other*/) {
    return std::nullopt;
  }
};

class GestureRecognizer : public fnd::Object {
  FND_CLASS(GestureRecognizer)

 public:
  using Action = std::function<void(GestureRecognizer&)>;

  GestureRecognizer() = default;
  explicit GestureRecognizer(Action action) { addTarget(std::move(action)); }
  ~GestureRecognizer() override;

  // Returns a token for removeTarget.
  size_t addTarget(Action action);
  void removeTarget(size_t token);
  void removeAllTargets() { targets_.clear(); }

  GestureRecognizerState state() const { return state_; }
  // Moves the state machine (subclasses; see the header comment for the arbitration applied).
  void setState(GestureRecognizerState state);

  bool isEnabled() const { return enabled_; }
  // Turning a recogniser off cancels a gesture in progress (a possible one fails).
  void setEnabled(bool on);
  bool cancelsTouchesInView() const { return cancelsTouchesInView_; }
  void setCancelsTouchesInView(bool on) { cancelsTouchesInView_ = on; }
  bool delaysTouchesBegan() const { return delaysTouchesBegan_; }
  void setDelaysTouchesBegan(bool on) { delaysTouchesBegan_ = on; }
  bool delaysTouchesEnded() const { return delaysTouchesEnded_; }
  void setDelaysTouchesEnded(bool on) { delaysTouchesEnded_ = on; }

  void requireGestureRecognizerToFail(const std::shared_ptr<GestureRecognizer>& other);

  std::shared_ptr<GestureRecognizerDelegate> delegate() const { return delegate_.lock(); }
  void setDelegate(const std::shared_ptr<GestureRecognizerDelegate>& d) { delegate_ = d; }

  std::shared_ptr<View> view() const { return view_.lock(); }
  const std::string& name() const { return name_; }
  void setName(std::string n) { name_ = std::move(n); }

  // The centroid of the touches (the last known one after they lifted), in `view` (null: window).
  virtual gfx::Point locationInView(const View* view) const;
  gfx::Point locationOfTouch(size_t index, const View* view) const;
  size_t numberOfTouches() const { return touches_.size(); }

  // Touch handling (subclasses). The base keeps the touch list and last location.
  virtual void touchesBegan(const TouchSet& touches, const Event* event);
  virtual void touchesMoved(const TouchSet& touches, const Event* event);
  virtual void touchesEnded(const TouchSet& touches, const Event* event);
  virtual void touchesCancelled(const TouchSet& touches, const Event* event);
  // Back to Possible; subclasses clear their own state (call the base).
  virtual void reset();

  // True once this recogniser left Possible towards recognition (Began/Changed/Ended).
  bool hasRecognized() const;
  // Whether this recogniser holds a recognition until a rival fails.
  bool isWaitingForFailure() const { return pending_.has_value(); }

  // --- Used by the event dispatch.
  // The recognisers that see the same touch sequence (set when a touch begins).
  void addPeers(const std::vector<std::shared_ptr<GestureRecognizer>>& peers);
  void deliver(TouchPhase phase, const TouchSet& touches, const Event* event);
  // Resets when finished (Ended/Cancelled/Failed) and no touch is down.
  void resetIfFinished();
  // Called after every state change (the event dispatch flushes held touches).
  static void setStateObserver(std::function<void(GestureRecognizer&)> observer);

 protected:
  const TouchSet& trackedTouches() const { return touches_; }
  // The centroid of the tracked touches in window coordinates.
  gfx::Point centroid() const;
  // Whether the recogniser may leave Possible now (delegate, controls below, rivals in progress).
  virtual bool shouldBegin();

 private:
  friend void addGestureRecognizer(View& view, const std::shared_ptr<GestureRecognizer>& recognizer);
  friend void removeGestureRecognizer(View& view, const GestureRecognizer* recognizer);

  void apply(GestureRecognizerState state);
  void sendActions();
  bool requiresFailureOf(GestureRecognizer& other);
  bool simultaneousWith(GestureRecognizer& other);
  // nullopt: keep waiting; true: may recognise; false: must fail.
  std::optional<bool> failureRequirementsMet();
  void reevaluatePending();
  std::vector<std::shared_ptr<GestureRecognizer>> livePeers() const;

  GestureRecognizerState state_ = GestureRecognizerState::Possible;
  std::optional<GestureRecognizerState> pending_;
  bool enabled_ = true;
  bool cancelsTouchesInView_ = true;
  bool delaysTouchesBegan_ = false;
  bool delaysTouchesEnded_ = true;
  bool involved_ = false;  // saw a touch since the last reset
  std::vector<std::pair<size_t, Action>> targets_;
  size_t nextToken_ = 1;
  std::vector<std::weak_ptr<GestureRecognizer>> required_;
  std::vector<std::weak_ptr<GestureRecognizer>> peers_;
  std::weak_ptr<GestureRecognizerDelegate> delegate_;
  std::weak_ptr<View> view_;
  std::string name_;
  TouchSet touches_;
  gfx::Point lastLocation_;
  std::weak_ptr<Window> lastWindow_;
};

using GestureRecognizerPtr = std::shared_ptr<GestureRecognizer>;

// A view's recognisers (kept alive by the view). Adding one already on another view moves it.
void addGestureRecognizer(View& view, const std::shared_ptr<GestureRecognizer>& recognizer);
void removeGestureRecognizer(View& view, const GestureRecognizer* recognizer);
std::vector<std::shared_ptr<GestureRecognizer>> gestureRecognizers(const View& view);

}  // namespace ui
