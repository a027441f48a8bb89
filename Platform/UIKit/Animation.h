#pragma once
// Layer animations: the platform's animation classes on the run loop's clock.
//
//   auto a = std::make_shared<ui::BasicAnimation>("transform.rotation");
//   a->setFromValue(0.0);
//   a->setToValue(2 * M_PI);
//   a->setDuration(1.5);
//   a->setRepeatCount(ui::Animation::kForever);
//   layer->addAnimation(a, "spin");
//
// A layer keeps a copy of an animation when it is added (changing the original afterwards has no
// effect). While it runs, the layer's presentation values (what is drawn) are the model values
// with the animation applied; the model values themselves do not change. Time is
// fnd::Clock::monotonic(), so a test moves a VirtualClock and reads the presentation at exact
// moments, and runs the main loop to get the start/stop callbacks.
//
// Timing follows the platform's media timing: beginTime (0 = when added, else an absolute time,
// e.g. currentMediaTime() + 0.5), duration (0 means 0.25 s), speed, timeOffset, repeatCount
// (kForever = endless) or repeatDuration, autoreverses, fillMode, removedOnCompletion and an
// optional timing function (none = linear).
//
// Callbacks (all on the main run loop, never inside addAnimation/removeAnimation): did-start
// when the active time begins, did-stop exactly once with finished = true when the animation ran
// to its end, false when it was removed first (removeAnimation, a new animation under the same
// key, the layer leaving its superlayer). The delegate is kept alive by the animation, as the
// platform does; std::function slots are offered too.
//
// Instant mode (Animation::setInstant(true), for tests): every animation added from then on is
// complete at once: the presentation shows its end state and its callbacks (and the completion
// of view animations) come on the next turn of the main run loop.

#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Foundation/Object.h"
#include "Foundation/Value.h"
#include "Graphics/Path.h"
#include "UIKit/LayerValue.h"

namespace ui {

class Layer;
class Animation;
using AnimationPtr = std::shared_ptr<Animation>;

// The clock the animations run on (fnd::Clock::monotonic()), as the platform's media time.
double currentMediaTime();

// A cubic Bézier easing curve from (0,0) to (1,1) through two control points.
class TimingFunction {
 public:
  enum class Name { Linear, EaseIn, EaseOut, EaseInEaseOut, Default };

  constexpr TimingFunction() = default;  // linear
  constexpr TimingFunction(double x1, double y1, double x2, double y2) : x1_(x1), y1_(y1), x2_(x2), y2_(y2) {}
  // The platform's named curves: ease-in (0.42, 0, 1, 1), ease-out (0, 0, 0.58, 1),
  // ease-in-ease-out (0.42, 0, 0.58, 1), default (0.25, 0.1, 0.25, 1).
  static TimingFunction named(Name name);

  // The eased fraction for a time fraction t (clamped to 0..1).
  double evaluate(double t) const;
  bool isLinear() const { return x1_ == y1_ && x2_ == y2_; }
  constexpr bool operator==(const TimingFunction&) const = default;

 private:
  double x1_ = 0, y1_ = 0, x2_ = 1, y2_ = 1;
};

// What an animation shows outside its active time.
enum class FillMode { Removed, Forwards, Backwards, Both };

class AnimationDelegate {
 public:
  virtual ~AnimationDelegate() = default;
  virtual void animationDidStart(Animation& animation) {}
  virtual void animationDidStop(Animation& animation, bool finished) {}
};

namespace detail {

// Counts the animations of a view-animation block or a transaction with a completion block and
// calls `done` once, when all of them stopped (with the AND of their finished flags) and the
// group was sealed. A sealed group without animations completes on the next main-loop turn.
struct CompletionGroup {
  int pending = 0;
  bool finished = true;
  bool sealed = false;
  std::function<void(bool)> done;

  void add() { ++pending; }
  void stop(bool wasFinished);
  void seal();
};

// Collects the presentation values of one layer: base key -> value, starting from the model.
class PresentationBuilder {
 public:
  explicit PresentationBuilder(const Layer& layer) : layer_(layer) {}
  // The value so far (the model value when no animation touched the key yet).
  LayerValue current(std::string_view baseKey) const;
  LayerValue model(std::string_view baseKey) const;
  void set(std::string_view baseKey, LayerValue value);
  std::vector<std::pair<std::string, LayerValue>> take() { return std::move(values_); }

 private:
  const Layer& layer_;
  std::vector<std::pair<std::string, LayerValue>> values_;
};

}  // namespace detail

class Animation : public fnd::Object {
  FND_CLASS(Animation)

 public:
  static constexpr double kDefaultDuration = 0.25;
  static constexpr double kForever = HUGE_VAL;

  Animation() = default;
  // Copies the settings, callbacks, delegate and attached values (not the object identity).
  Animation(const Animation& other);
  Animation& operator=(const Animation&) = delete;
  ~Animation() override;

  // The copy a layer keeps when the animation is added.
  virtual AnimationPtr copy() const;

  // --- Timing
  double beginTime() const { return beginTime_; }
  void setBeginTime(double t) { beginTime_ = t; }
  double duration() const { return duration_; }
  void setDuration(double d) { duration_ = d; }
  double speed() const { return speed_; }
  void setSpeed(double s) { speed_ = s; }
  double timeOffset() const { return timeOffset_; }
  void setTimeOffset(double t) { timeOffset_ = t; }
  double repeatCount() const { return repeatCount_; }
  void setRepeatCount(double n) { repeatCount_ = n; }
  double repeatDuration() const { return repeatDuration_; }
  void setRepeatDuration(double d) { repeatDuration_ = d; }
  bool autoreverses() const { return autoreverses_; }
  void setAutoreverses(bool on) { autoreverses_ = on; }
  FillMode fillMode() const { return fillMode_; }
  void setFillMode(FillMode m) { fillMode_ = m; }
  bool isRemovedOnCompletion() const { return removedOnCompletion_; }
  void setRemovedOnCompletion(bool on) { removedOnCompletion_ = on; }
  const std::optional<TimingFunction>& timingFunction() const { return timing_; }
  void setTimingFunction(std::optional<TimingFunction> f) { timing_ = f; }

  // --- Callbacks
  const std::shared_ptr<AnimationDelegate>& delegate() const { return delegate_; }
  void setDelegate(std::shared_ptr<AnimationDelegate> d) { delegate_ = std::move(d); }
  void setDidStart(std::function<void(Animation&)> fn) { didStart_ = std::move(fn); }
  void setDidStop(std::function<void(Animation&, bool finished)> fn) { didStop_ = std::move(fn); }

  // --- Values attached to the animation (copied with it, so the copy a callback receives has
  // them). Setting an absent value removes the key.
  void setValue(const std::string& key, fnd::Value value);
  fnd::Value valueForKey(const std::string& key) const;

  // --- Instant mode for tests (see the top of this file)
  static void setInstant(bool on);
  static bool isInstant();

  // --- Evaluation
  // duration(), or 0.25 when it is not positive.
  double effectiveDuration() const;
  // Length of the active period in the parent's time: repeats, autoreverse and speed included;
  // infinity for endless repeats or speed 0.
  double activeDuration() const;
  // The simple time (0 .. effectiveDuration()) at `parentTime` seconds after the start, or
  // nothing when the animation has no effect then (before its start without a backwards fill,
  // after its end without a forwards fill). parentTime = +infinity asks for the end state.
  std::optional<double> localTime(double parentTime) const;
  // Writes the animation's values at simple time `local` into `values`.
  virtual void applyAt(double local, detail::PresentationBuilder& values) const {}
  // The time fraction through the timing function.
  double ease(double fraction) const { return timing_ ? timing_->evaluate(fraction) : fraction; }

 private:
  friend class Layer;
  friend class View;
  friend class AnimationEngine;

  void notifyStart();
  void notifyStop(bool finished);

  double beginTime_ = 0;
  double duration_ = 0;
  double speed_ = 1;
  double timeOffset_ = 0;
  double repeatCount_ = 0;
  double repeatDuration_ = 0;
  bool autoreverses_ = false;
  FillMode fillMode_ = FillMode::Removed;
  bool removedOnCompletion_ = true;
  std::optional<TimingFunction> timing_;
  std::shared_ptr<AnimationDelegate> delegate_;
  std::function<void(Animation&)> didStart_;
  std::function<void(Animation&, bool)> didStop_;
  std::map<std::string, fnd::Value> values_;
  // View-animation blocks and transactions waiting for this animation.
  std::vector<std::shared_ptr<detail::CompletionGroup>> groups_;
};

// An animation of one key path of a layer.
class PropertyAnimation : public Animation {
  FND_CLASS(PropertyAnimation)

 public:
  explicit PropertyAnimation(std::string keyPath = {}) : keyPath_(std::move(keyPath)) {}
  PropertyAnimation(const PropertyAnimation&) = default;

  const std::string& keyPath() const { return keyPath_; }
  void setKeyPath(std::string k) { keyPath_ = std::move(k); }
  // Additive: the animated value is added to the current one instead of replacing it.
  bool isAdditive() const { return additive_; }
  void setAdditive(bool on) { additive_ = on; }

  AnimationPtr copy() const override { return std::make_shared<PropertyAnimation>(*this); }
  void applyAt(double local, detail::PresentationBuilder& values) const override;

 protected:
  // The value at simple time `local` given the key path's current value (empty: no effect).
  virtual LayerValue valueAt(double local, const LayerValue& current) const { return {}; }

 private:
  std::string keyPath_;
  bool additive_ = false;
};

// From one value to another. The platform's rules for the three optional values:
// from+to, from+by (to = from + by), by+to (from = to - by), from only (to = the current value),
// to only (from = the current value), by only (current .. current + by), none (no change).
class BasicAnimation : public PropertyAnimation {
  FND_CLASS(BasicAnimation)

 public:
  explicit BasicAnimation(std::string keyPath = {}) : PropertyAnimation(std::move(keyPath)) {}
  BasicAnimation(const BasicAnimation&) = default;
  static std::shared_ptr<BasicAnimation> create(std::string keyPath, LayerValue from, LayerValue to,
                                                double duration = 0);

  const LayerValue& fromValue() const { return from_; }
  void setFromValue(LayerValue v) { from_ = std::move(v); }
  const LayerValue& toValue() const { return to_; }
  void setToValue(LayerValue v) { to_ = std::move(v); }
  const LayerValue& byValue() const { return by_; }
  void setByValue(LayerValue v) { by_ = std::move(v); }

  AnimationPtr copy() const override { return std::make_shared<BasicAnimation>(*this); }

 protected:
  LayerValue valueAt(double local, const LayerValue& current) const override;
  // The end points after the from/to/by rules.
  std::pair<LayerValue, LayerValue> endpoints(const LayerValue& current) const;
  // How far from the start value to the end value at `local` (0..1, may overshoot).
  virtual double fractionAt(double local) const;

 private:
  LayerValue from_, to_, by_;
};

// A damped spring from the start value to the end value: mass, stiffness, damping and initial
// velocity (in fractions of the distance per second, positive towards the end value). The
// timing function is not used; the animation's duration cuts the motion (set it to
// settlingDuration() to let it come to rest).
class SpringAnimation : public BasicAnimation {
  FND_CLASS(SpringAnimation)

 public:
  explicit SpringAnimation(std::string keyPath = {}) : BasicAnimation(std::move(keyPath)) {}
  SpringAnimation(const SpringAnimation&) = default;

  double mass() const { return mass_; }
  void setMass(double m) { mass_ = m; }
  double stiffness() const { return stiffness_; }
  void setStiffness(double k) { stiffness_ = k; }
  double damping() const { return damping_; }
  void setDamping(double c) { damping_ = c; }
  double initialVelocity() const { return velocity_; }
  void setInitialVelocity(double v) { velocity_ = v; }

  // The time after which the motion stays within 0.1 % of the distance from the end value.
  double settlingDuration() const;
  // Position along the way (0 at the start value, 1 at the end value) `t` seconds in.
  double springFraction(double t) const;

  AnimationPtr copy() const override { return std::make_shared<SpringAnimation>(*this); }

 protected:
  double fractionAt(double local) const override;

 private:
  double mass_ = 1, stiffness_ = 100, damping_ = 10, velocity_ = 0;
};

// Through a list of values (or along a path, for point-valued key paths such as "position").
class KeyframeAnimation : public PropertyAnimation {
  FND_CLASS(KeyframeAnimation)

 public:
  enum class CalculationMode { Linear, Discrete, Paced };

  explicit KeyframeAnimation(std::string keyPath = {}) : PropertyAnimation(std::move(keyPath)) {}
  KeyframeAnimation(const KeyframeAnimation&) = default;

  const std::vector<LayerValue>& values() const { return values_; }
  void setValues(std::vector<LayerValue> v) { values_ = std::move(v); }
  // Fractions 0..1 of the duration, one per value (one per path point for a path), rising.
  // Lists of the wrong length or out of order are ignored (the values are spread evenly).
  const std::vector<double>& keyTimes() const { return keyTimes_; }
  void setKeyTimes(std::vector<double> t) { keyTimes_ = std::move(t); }
  // One per segment (values - 1), applied within each segment.
  const std::vector<TimingFunction>& timingFunctions() const { return timingFunctions_; }
  void setTimingFunctions(std::vector<TimingFunction> f) { timingFunctions_ = std::move(f); }
  CalculationMode calculationMode() const { return mode_; }
  void setCalculationMode(CalculationMode m) { mode_ = m; }
  // When set, the animated point follows the path (each element after a move is a segment) and
  // the values are ignored.
  const std::optional<gfx::Path>& path() const { return path_; }
  void setPath(std::optional<gfx::Path> p) { path_ = std::move(p); }

  AnimationPtr copy() const override { return std::make_shared<KeyframeAnimation>(*this); }

 protected:
  LayerValue valueAt(double local, const LayerValue& current) const override;

 private:
  LayerValue pathValueAt(double fraction) const;

  std::vector<LayerValue> values_;
  std::vector<double> keyTimes_;
  std::vector<TimingFunction> timingFunctions_;
  CalculationMode mode_ = CalculationMode::Linear;
  std::optional<gfx::Path> path_;
};

// Animations run together on the group's timeline: each child's beginTime is an offset into the
// group, and children are cut at the group's duration. The group's timing function warps the
// children's time. Children's own delegates are not called; the group's are.
class AnimationGroup : public Animation {
  FND_CLASS(AnimationGroup)

 public:
  AnimationGroup() = default;
  AnimationGroup(const AnimationGroup& other);

  const std::vector<AnimationPtr>& animations() const { return animations_; }
  void setAnimations(std::vector<AnimationPtr> a);

  AnimationPtr copy() const override { return std::make_shared<AnimationGroup>(*this); }
  void applyAt(double local, detail::PresentationBuilder& values) const override;

 private:
  std::vector<AnimationPtr> animations_;
};

// The kinds of layer transition: the old picture fades into the new one, the new one pushes the
// old one out, the new one moves in over the old one, or the old one slides away to reveal the
// new one.
enum class TransitionType { Fade, Push, MoveIn, Reveal };
// The side the motion comes from (not used by Fade).
enum class TransitionSubtype { FromLeft, FromRight, FromTop, FromBottom };

// A transition of a layer's whole picture: when added, the layer's picture as shown at that
// moment is kept, and while the transition runs the renderer shows it changing into the layer as
// it is drawn now (so add it, then change the layer in the same turn of the run loop). The
// motion stays inside the layer's bounds. A transition added without a key is kept under
// "transition", so a new one replaces one that is still running. A layer that becomes hidden
// under a fade fades out. In instant mode it is complete at once, as any animation.
class Transition : public Animation {
  FND_CLASS(Transition)

 public:
  static constexpr const char* kKey = "transition";

  Transition() = default;
  Transition(TransitionType type, TransitionSubtype subtype, double duration = 0)
      : type_(type), subtype_(subtype) {
    setDuration(duration);
  }
  Transition(const Transition&) = default;

  TransitionType type() const { return type_; }
  void setType(TransitionType t) { type_ = t; }
  TransitionSubtype subtype() const { return subtype_; }
  void setSubtype(TransitionSubtype s) { subtype_ = s; }
  // The part of the way the transition starts and ends at (0..1).
  double startProgress() const { return startProgress_; }
  void setStartProgress(double p) { startProgress_ = p; }
  double endProgress() const { return endProgress_; }
  void setEndProgress(double p) { endProgress_ = p; }

  // How far along (0 = the old picture, 1 = the new one) at simple time `local`.
  double progressAt(double local) const;

  AnimationPtr copy() const override { return std::make_shared<Transition>(*this); }

 private:
  TransitionType type_ = TransitionType::Fade;
  TransitionSubtype subtype_ = TransitionSubtype::FromLeft;
  double startProgress_ = 0;
  double endProgress_ = 1;
};

}  // namespace ui
