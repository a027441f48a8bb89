/*
 * Runs the gesture state machine and settles which of several competing recognisers wins.
 * deliver() feeds touches to the subclass hooks, which call setState(); that asks shouldBegin()
 * and the failure requirements, then applies the state, fails the recogniser or parks the request
 * in pending_. apply() stops rivals, runs the targets, tells the observer and gives parked
 * recognisers another chance. The list of parked recognisers and the observer are shared by all
 * recognisers, and resetIfFinished() prepares one for the next touch sequence.
 */
#include "UIKit/GestureRecognizer.h"

#include <algorithm>

#include "UIKit/Control.h"
#include "UIKit/TapGestureRecognizer.h"
#include "UIKit/View.h"
#include "UIKit/Window.h"

namespace ui {

namespace {

using State = GestureRecognizerState;

const char* const kListKey = "UIGestureRecognizers";

// The recognisers of one view, attached to it so they live exactly as long as the view.
class RecognizerList : public fnd::Object {
  FND_CLASS(RecognizerList)
 public:
  std::vector<std::shared_ptr<GestureRecognizer>> items;
};

// With `create` false the result is null for a view that has no recognisers yet. The const_cast
// lets read-only callers share this lookup; the view is modified only when `create` is true.
std::shared_ptr<RecognizerList> listOf(const View& view, bool create) {
  auto list = std::dynamic_pointer_cast<RecognizerList>(view.associatedValue(kListKey).object());
  if (!list && create) {
    list = std::make_shared<RecognizerList>();
    const_cast<View&>(view).setAssociatedValue(kListKey, fnd::Value(list));
  }
  return list;
}

std::function<void(GestureRecognizer&)>& stateObserver() {
  static std::function<void(GestureRecognizer&)> observer;
  return observer;
}

// Recognisers holding a recognition until a rival fails.
std::vector<std::weak_ptr<GestureRecognizer>>& waiting() {
  static std::vector<std::weak_ptr<GestureRecognizer>> list;
  return list;
}

bool inProgress(State s) { return s == State::Began || s == State::Changed; }
bool finished(State s) { return s == State::Ended || s == State::Cancelled || s == State::Failed; }

}  // namespace

GestureRecognizer::~GestureRecognizer() = default;

size_t GestureRecognizer::addTarget(Action action) {
  size_t token = nextToken_++;
  targets_.emplace_back(token, std::move(action));
  return token;
}

void GestureRecognizer::removeTarget(size_t token) {
  std::erase_if(targets_, [&](auto& t) { return t.first == token; });
}

// enabled_ is cleared before the state changes, so a recogniser that waits for this one no longer
// counts it as a rival when it is evaluated again. The touches are dropped before the reset
// because a finger still down would otherwise block it.
void GestureRecognizer::setEnabled(bool on) {
  if (enabled_ == on) return;
  enabled_ = on;
  if (!on) {
    if (inProgress(state_)) setState(State::Cancelled);
    else if (state_ == State::Possible && involved_) setState(State::Failed);
    touches_.clear();
    resetIfFinished();
  }
}

void GestureRecognizer::requireGestureRecognizerToFail(const std::shared_ptr<GestureRecognizer>& other) {
  if (other && other.get() != this) required_.push_back(other);
}

bool GestureRecognizer::hasRecognized() const {
  return inProgress(state_) || state_ == State::Ended;
}

std::vector<std::shared_ptr<GestureRecognizer>> GestureRecognizer::livePeers() const {
  std::vector<std::shared_ptr<GestureRecognizer>> out;
  for (auto& w : peers_)
    if (auto p = w.lock(); p && p.get() != this) out.push_back(p);
  return out;
}

void GestureRecognizer::addPeers(const std::vector<std::shared_ptr<GestureRecognizer>>& peers) {
  for (auto& p : peers) {
    if (p.get() == this) continue;
    bool known = std::any_of(peers_.begin(), peers_.end(), [&](auto& w) { return w.lock() == p; });
    if (!known) peers_.push_back(p);
  }
}

// A yes from either delegate is enough; false or no answer from one leaves the decision to the
// other.
bool GestureRecognizer::simultaneousWith(GestureRecognizer& other) {
  if (auto d = delegate())
    if (d->gestureRecognizerShouldRecognizeSimultaneouslyWithGestureRecognizer(*this, other).value_or(false))
      return true;
  if (auto d = other.delegate())
    if (d->gestureRecognizerShouldRecognizeSimultaneouslyWithGestureRecognizer(other, *this).value_or(false))
      return true;
  return false;
}

// The relation is directed: this one must wait for `other`. The second delegate is therefore asked
// with the arguments swapped.
bool GestureRecognizer::requiresFailureOf(GestureRecognizer& other) {
  for (auto& w : required_)
    if (w.lock().get() == &other) return true;
  if (auto d = delegate())
    if (d->gestureRecognizerShouldRequireFailureOfGestureRecognizer(*this, other).value_or(false)) return true;
  if (auto d = other.delegate())
    if (d->gestureRecognizerShouldBeRequiredToFailByGestureRecognizer(other, *this).value_or(false)) return true;
  return false;
}

// A recognised rival decides at once, even if others are still possible. Take a single tap that
// requires a double tap to fail: after the first lift the double tap is still possible, so the
// answer is nullopt; once it fails the answer is true, and if it ends the answer is false.
std::optional<bool> GestureRecognizer::failureRequirementsMet() {
  std::vector<std::shared_ptr<GestureRecognizer>> rivals = livePeers();
  for (auto& w : required_)
    if (auto r = w.lock(); r && std::find(rivals.begin(), rivals.end(), r) == rivals.end()) rivals.push_back(r);
  bool wait = false;
  for (auto& r : rivals) {
    // Only a rival that takes part in the current touch sequence can hold this one back.
    if (!r->involved_ || !r->enabled_ || !requiresFailureOf(*r)) continue;
    if (r->hasRecognized()) return false;
    if (r->state_ == State::Possible) wait = true;
  }
  if (wait) return std::nullopt;
  return true;
}

bool GestureRecognizer::shouldBegin() {
  if (auto d = delegate())
    if (!d->gestureRecognizerShouldBegin(*this).value_or(true)) return false;
  // An enabled control under this recogniser's view takes a single tap itself.
  if (auto* tap = dynamic_cast<TapGestureRecognizer*>(this);
      tap && tap->numberOfTapsRequired() == 1 && tap->numberOfTouchesRequired() == 1) {
    std::shared_ptr<View> own = view();
    for (auto& t : touches_) {
      // The walk stops before the recogniser's own view, so a control that carries the recogniser
      // itself does not block it. A disabled control does not block it either.
      for (std::shared_ptr<View> v = t->view(); v && v != own; v = v->superview())
        if (auto* c = dynamic_cast<Control*>(v.get()); c && c->isEnabled()) return false;
    }
  }
  // A rival in progress that does not allow company keeps this one from starting.
  for (auto& p : livePeers())
    if (inProgress(p->state_) && !simultaneousWith(*p)) return false;
  return true;
}

void GestureRecognizer::setState(State s) {
  // Repeating a state does nothing, except that each Changed must pass through to run the targets
  // again.
  if (s == state_ && s != State::Changed) return;
  const bool recognizing = state_ == State::Possible && (s == State::Began || s == State::Ended);
  if (recognizing) {
    if (!shouldBegin()) {
      apply(State::Failed);
      return;
    }
    std::optional<bool> met = failureRequirementsMet();
    if (!met) {
      // The state stays Possible while the request is parked. A later request replaces the earlier
      // one, so a gesture that asked for Began and then for Ended while waiting will go straight
      // to Ended. The check below keeps the recogniser from being listed twice.
      pending_ = s;
      if (std::none_of(waiting().begin(), waiting().end(), [&](auto& w) { return w.lock().get() == this; }))
        waiting().push_back(std::static_pointer_cast<GestureRecognizer>(shared_from_this()));
      return;
    }
    if (!*met) {
      apply(State::Failed);
      return;
    }
  }
  if (pending_ && s == State::Failed) pending_.reset();
  apply(s);
}

// Carries out a transition without asking for permission; setState() and reevaluatePending() have
// made the checks by then. The new state is stored before any rival is touched, so code that runs
// as a result already sees this recogniser as recognised. `self` keeps the object alive if a
// target or the observer drops the last outside reference, which requires that it is owned by a
// shared_ptr.
void GestureRecognizer::apply(State s) {
  if (pending_ && (s == State::Failed || s == State::Cancelled)) pending_.reset();
  const State old = state_;
  state_ = s;
  auto self = std::static_pointer_cast<GestureRecognizer>(shared_from_this());
  if (old == State::Possible && (s == State::Began || s == State::Ended)) {
    // The winner stops the rivals that may not recognise along with it.
    for (auto& p : livePeers()) {
      // Rivals that have seen no touch since their last reset are left alone, as failing them
      // would leave them finished without a touch sequence.
      if (!p->involved_ || simultaneousWith(*p)) continue;
      if (p->state_ == State::Possible) p->apply(State::Failed);
      else if (inProgress(p->state_)) p->apply(State::Cancelled);
    }
  }
  // Failure is silent for the targets, but the observer hears of it.
  if (s != State::Possible && s != State::Failed) sendActions();
  if (auto& obs = stateObserver()) obs(*this);
  if (s == State::Failed || s == State::Began || s == State::Ended) reevaluatePending();
}

// Looks again at the parked recognisers after this one has failed or recognised. Those whose
// rivals are still undecided stay parked.
void GestureRecognizer::reevaluatePending() {
  auto list = waiting();  // copy: applying may change the list
  for (auto& w : list) {
    auto g = w.lock();
    if (!g || !g->pending_ || g.get() == this) continue;
    std::optional<bool> met = g->failureRequirementsMet();
    if (!met) continue;
    State target = *g->pending_;
    // Cleared before apply(), because nested evaluations must not pick this recogniser up again
    // and resetIfFinished() refuses to reset while a request is pending.
    g->pending_.reset();
    std::erase_if(waiting(), [&](auto& x) { return x.expired() || x.lock() == g; });
    // shouldBegin() is asked a second time, since a rival may have started while this one waited.
    if (*met && g->shouldBegin()) g->apply(target);
    else g->apply(State::Failed);
    // Its touches may have lifted long ago, in which case the reset can happen right here.
    g->resetIfFinished();
  }
  std::erase_if(waiting(), [](auto& x) {
    auto g = x.lock();
    return !g || !g->pending_;
  });
}

void GestureRecognizer::sendActions() {
  auto self = std::static_pointer_cast<GestureRecognizer>(shared_from_this());
  // Iterating over a copy lets an action add or remove targets. A target removed during the round
  // still runs in that round.
  auto targets = targets_;
  for (auto& [token, action] : targets)
    if (action) action(*this);
}

// A finished recogniser ignores input until it is reset. New touches join touches_ before the
// subclass hook runs and lifted ones leave after it, so the hook finds them in trackedTouches() in
// both cases.
void GestureRecognizer::deliver(TouchPhase phase, const TouchSet& touches, const Event* event) {
  if (!enabled_ || finished(state_)) return;
  if (!touches.empty()) {
    lastLocation_ = touches.front()->windowLocation();
    lastWindow_ = touches.front()->window();
  }
  switch (phase) {
    case TouchPhase::Began:
      involved_ = true;
      for (auto& t : touches)
        if (std::find(touches_.begin(), touches_.end(), t) == touches_.end()) touches_.push_back(t);
      touchesBegan(touches, event);
      break;
    case TouchPhase::Moved:
    case TouchPhase::Stationary:
      touchesMoved(touches, event);
      break;
    case TouchPhase::Ended:
      // Taken while the lifting touches are still listed, so the last location covers all fingers
      // and not just the first of the changed ones.
      lastLocation_ = centroid();
      touchesEnded(touches, event);
      break;
    case TouchPhase::Cancelled:
      lastLocation_ = centroid();
      touchesCancelled(touches, event);
      break;
  }
  if (phase == TouchPhase::Ended || phase == TouchPhase::Cancelled)
    std::erase_if(touches_, [&](auto& t) { return std::find(touches.begin(), touches.end(), t) != touches.end(); });
}

void GestureRecognizer::touchesBegan(const TouchSet&, const Event*) {}
void GestureRecognizer::touchesMoved(const TouchSet&, const Event*) {}
void GestureRecognizer::touchesEnded(const TouchSet&, const Event*) {}
void GestureRecognizer::touchesCancelled(const TouchSet&, const Event*) {
  if (inProgress(state_)) setState(State::Cancelled);
  else if (state_ == State::Possible) setState(State::Failed);
}

// Writes state_ directly, so neither targets nor observer are told. Targets, the delegate and
// explicit failure requirements survive, while peers belong to a single touch sequence and are
// forgotten.
void GestureRecognizer::reset() {
  state_ = State::Possible;
  pending_.reset();
  involved_ = false;
  touches_.clear();
  peers_.clear();
}

void GestureRecognizer::resetIfFinished() {
  if (!finished(state_) || pending_) return;
  // The phase is checked instead of an empty list, because touches that have just lifted may still
  // be listed while a hook runs.
  for (auto& t : touches_)
    if (t->phase() != TouchPhase::Ended && t->phase() != TouchPhase::Cancelled) return;
  reset();
}

// There is one observer for all recognisers; setting another replaces it, and an empty function
// turns notification off.
void GestureRecognizer::setStateObserver(std::function<void(GestureRecognizer&)> observer) {
  stateObserver() = std::move(observer);
}

// Averages the tracked touches: fingers at x 100 and 200 give 150. With none left it falls back to
// the stored location, which also avoids dividing by zero.
gfx::Point GestureRecognizer::centroid() const {
  if (touches_.empty()) return lastLocation_;
  gfx::Point sum;
  for (auto& t : touches_) sum = sum + t->windowLocation();
  return sum * (1.0 / static_cast<double>(touches_.size()));
}

gfx::Point GestureRecognizer::locationInView(const View* v) const {
  gfx::Point p = centroid();
  if (!v) return p;
  std::shared_ptr<Window> w = touches_.empty() ? lastWindow_.lock() : touches_.front()->window();
  // Once the window is gone the point is returned unconverted, in window coordinates.
  return w ? v->convertPointFromView(p, w.get()) : p;
}

// The index follows the order in which the tracked touches were added; one out of range gives a
// default point.
gfx::Point GestureRecognizer::locationOfTouch(size_t index, const View* v) const {
  if (index >= touches_.size()) return {};
  return touches_[index]->locationInView(v);
}

// Adding to the same view again changes nothing, so the recogniser keeps its place in the list.
// The back reference is weak, which avoids an ownership cycle with the view.
void addGestureRecognizer(View& view, const std::shared_ptr<GestureRecognizer>& recognizer) {
  if (!recognizer) return;
  if (auto old = recognizer->view()) {
    if (old.get() == &view) return;
    removeGestureRecognizer(*old, recognizer.get());
  }
  listOf(view, true)->items.push_back(recognizer);
  recognizer->view_ = std::static_pointer_cast<View>(view.shared_from_this());
}

void removeGestureRecognizer(View& view, const GestureRecognizer* recognizer) {
  auto list = listOf(view, false);
  if (!list) return;
  for (auto& g : list->items)
    if (g.get() == recognizer) g->view_.reset();
  std::erase_if(list->items, [&](auto& g) { return g.get() == recognizer; });
}

// Returns a copy, so callers can iterate while recognisers are added or removed.
std::vector<std::shared_ptr<GestureRecognizer>> gestureRecognizers(const View& view) {
  auto list = listOf(view, false);
  return list ? list->items : std::vector<std::shared_ptr<GestureRecognizer>>{};
}

}  // namespace ui
