/*
 * Works out what an animation shows at a given moment. localTime turns the seconds since the start
 * into a simple time within one cycle, and applyAt turns that into a value and writes it to a
 * PresentationBuilder, which starts from the layer's model values. Nothing is accumulated between
 * frames: each answer comes from the settings, the time passed in and the values already in the
 * builder. Stopping runs the other way, from notifyStop through the callbacks to the
 * CompletionGroups waiting for the animation.
 */
#include "UIKit/Animation.h"

#include <algorithm>
#include <atomic>
#include <cmath>

#include "Foundation/Clock.h"
#include "UIKit/AnimationEngine.h"
#include "UIKit/Layer.h"

namespace ui {
namespace {

// One flag for the whole process, so a test that turns it on affects later tests until it is
// turned off.
std::atomic<bool> g_instant{false};

}  // namespace

double currentMediaTime() { return fnd::Clock::monotonic(); }

// ---------------------------------------------------------------- TimingFunction

TimingFunction TimingFunction::named(Name name) {
  switch (name) {
    case Name::Linear: return {};
    case Name::EaseIn: return {0.42, 0, 1, 1};
    case Name::EaseOut: return {0, 0, 0.58, 1};
    case Name::EaseInEaseOut: return {0.42, 0, 0.58, 1};
    case Name::Default: return {0.25, 0.1, 0.25, 1};
  }
  return {};
}

double TimingFunction::evaluate(double t) const {
  // Written as a negated comparison so that NaN also answers 0.
  if (!(t > 0)) return 0;
  if (t >= 1) return 1;
  if (isLinear()) return t;
  // Bezier with P0 = (0,0), P3 = (1,1): solve x(s) = t, answer y(s).
  auto bez = [](double s, double p1, double p2) {
    double u = 1 - s;
    return 3 * u * u * s * p1 + 3 * u * s * s * p2 + s * s * s;
  };
  auto dbez = [](double s, double p1, double p2) {
    double u = 1 - s;
    return 3 * u * u * p1 + 6 * u * s * (p2 - p1) + 3 * s * s * (1 - p2);
  };
  // Newton's method, starting from s = t. For ease-in-ease-out at t = 0.5 the first guess already
  // fits, as x(0.5) = 0.1575 + 0.2175 + 0.125 = 0.5, and y(0.5) = 0.5 is returned. A nearly flat
  // slope ends the loop, since dividing by it would throw s far away.
  double s = t;
  for (int i = 0; i < 8; ++i) {
    double x = bez(s, x1_, x2_) - t;
    if (std::abs(x) < 1e-9) return bez(s, y1_, y2_);
    double dx = dbez(s, x1_, x2_);
    if (std::abs(dx) < 1e-9) break;
    s -= x / dx;
  }
  // Reached when Newton's method stopped early or did not settle in 8 rounds. Bisection needs x(s)
  // to rise with s, which holds while x1 and x2 lie within 0..1.
  double lo = 0, hi = 1;
  s = t;
  for (int i = 0; i < 60; ++i) {
    double x = bez(s, x1_, x2_);
    if (std::abs(x - t) < 1e-9) break;
    if (x < t) lo = s;
    else hi = s;
    s = (lo + hi) / 2;
  }
  return bez(s, y1_, y2_);
}

// ---------------------------------------------------------------- detail

namespace detail {

void CompletionGroup::stop(bool wasFinished) {
  --pending;
  finished = finished && wasFinished;
  // An unsealed group may still gain animations, so reaching zero before seal() must not complete
  // it. The callback is moved out before the call, so calling back into the group cannot run it
  // twice.
  if (sealed && pending <= 0 && done) {
    auto fn = std::move(done);
    done = nullptr;
    fn(finished);
  }
}

void CompletionGroup::seal() {
  sealed = true;
  if (pending <= 0 && done) {
    auto fn = std::move(done);
    done = nullptr;
    bool f = finished;
    // Covers a group that is empty or whose animations all stopped before sealing. Posting keeps
    // the callback from running inside the caller's block, and the captured copies do not need the
    // group to live on.
    AnimationEngine::shared().post([fn, f] { fn(f); });
  }
}

// Animations applied earlier to the same key are seen here, so additive ones stack and a later
// replacing one wins.
LayerValue PresentationBuilder::current(std::string_view baseKey) const {
  for (const auto& [k, v] : values_)
    if (k == baseKey) return v;
  return layer_.animatableValue(baseKey);
}

LayerValue PresentationBuilder::model(std::string_view baseKey) const { return layer_.animatableValue(baseKey); }

void PresentationBuilder::set(std::string_view baseKey, LayerValue value) {
  for (auto& [k, v] : values_)
    if (k == baseKey) {
      // Replacing in place keeps one entry per base key, so take() hands over no duplicates.
      v = std::move(value);
      return;
    }
  values_.emplace_back(std::string(baseKey), std::move(value));
}

}  // namespace detail

// ---------------------------------------------------------------- Animation

Animation::Animation(const Animation& o)
    : fnd::Object(),
      beginTime_(o.beginTime_),
      duration_(o.duration_),
      speed_(o.speed_),
      timeOffset_(o.timeOffset_),
      repeatCount_(o.repeatCount_),
      repeatDuration_(o.repeatDuration_),
      autoreverses_(o.autoreverses_),
      fillMode_(o.fillMode_),
      removedOnCompletion_(o.removedOnCompletion_),
      timing_(o.timing_),
      delegate_(o.delegate_),
      didStart_(o.didStart_),
      didStop_(o.didStop_),
      values_(o.values_),
      groups_(o.groups_) {}

Animation::~Animation() = default;

// Copies only the base part, so each subclass has to override this or the layer's copy would lose
// the subclass's fields and behaviour.
AnimationPtr Animation::copy() const { return std::make_shared<Animation>(*this); }

void Animation::setValue(const std::string& key, fnd::Value value) {
  if (value.isAbsent())
    values_.erase(key);
  else
    values_[key] = std::move(value);
}

fnd::Value Animation::valueForKey(const std::string& key) const {
  auto it = values_.find(key);
  return it == values_.end() ? fnd::Value() : it->second;
}

void Animation::setInstant(bool on) { g_instant = on; }
bool Animation::isInstant() { return g_instant; }

// An infinite or NaN duration also becomes 0.25. The result is therefore positive and finite,
// which the divisions and fmod calls below depend on.
double Animation::effectiveDuration() const { return duration_ > 0 && std::isfinite(duration_) ? duration_ : kDefaultDuration; }

namespace {
// Length in the animation's own time, before speed. A positive repeatDuration wins over
// repeatCount, and a count of 0 means one run. Duration 0.5 with autoreverse and count 3 gives 3 *
// 1.0 = 3 s; at speed 2, activeDuration() makes that 1.5 s.
double totalLocal(const Animation& a) {
  double d = a.effectiveDuration();
  double cycle = a.autoreverses() ? 2 * d : d;
  if (a.repeatDuration() > 0) return a.repeatDuration();
  double repeats = a.repeatCount() > 0 ? a.repeatCount() : 1;
  return repeats * cycle;
}
}  // namespace

double Animation::activeDuration() const {
  double total = totalLocal(*this);
  if (!(speed_ > 0) || !std::isfinite(total)) return HUGE_VAL;
  return total / speed_;
}

// Folds the elapsed time into one cycle and mirrors the way back. With duration 1 and autoreverse
// the cycle is 2, so t = 1.25 lies on the return leg and gives 2 - 1.25 = 0.75.
std::optional<double> Animation::localTime(double parentTime) const {
  double d = effectiveDuration();
  double cycle = autoreverses_ ? 2 * d : d;
  double total = totalLocal(*this);
  bool forwards = fillMode_ == FillMode::Forwards || fillMode_ == FillMode::Both;
  bool backwards = fillMode_ == FillMode::Backwards || fillMode_ == FillMode::Both;
  auto endState = [&]() -> std::optional<double> {
    if (!forwards) return std::nullopt;
    if (!std::isfinite(total)) return autoreverses_ ? 0.0 : d;
    double c = std::fmod(total, cycle);
    // A whole number of cycles leaves a remainder of 0, or just under a cycle after rounding.
    // Taken literally, a plain animation filling forwards would jump back to its start, so it
    // answers d instead; an autoreversing one does end at 0.
    if (c < 1e-12 || cycle - c < 1e-12) return autoreverses_ ? 0.0 : d;
    return (autoreverses_ && c > d) ? 2 * d - c : c;
  };
  if (std::isnan(parentTime)) return std::nullopt;
  // Handled before speed is applied, because at speed 0 the next line would answer with the frozen
  // timeOffset instead of the end state.
  if (std::isinf(parentTime) && parentTime > 0) return endState();
  double t = speed_ == 0 ? timeOffset_ : parentTime * speed_ + timeOffset_;
  if (t < 0) return backwards ? std::optional<double>(0.0) : std::nullopt;
  if (t >= total) return endState();
  double c = std::fmod(t, cycle);
  return (autoreverses_ && c > d) ? 2 * d - c : c;
}

void Animation::notifyStart() {
  if (delegate_) delegate_->animationDidStart(*this);
  if (didStart_) didStart_(*this);
}

void Animation::notifyStop(bool finished) {
  // A callback may drop the last outside reference to this animation, and the groups are still to
  // be told afterwards.
  auto keep = shared_from_this();
  if (delegate_) delegate_->animationDidStop(*this, finished);
  if (didStop_) didStop_(*this, finished);
  // Taken out before the loop, so that each group counts this animation once even if its
  // completion leads back here.
  auto groups = std::move(groups_);
  groups_.clear();
  for (auto& g : groups) g->stop(finished);
}

// ---------------------------------------------------------------- PropertyAnimation

void PropertyAnimation::applyAt(double local, detail::PresentationBuilder& values) const {
  // Reads the whole base value, changes one component and writes the whole back, so the other
  // components keep what earlier animations gave them. Each early return leaves the builder
  // untouched.
  auto [base, sub] = splitKeyPath(keyPath_);
  if (base.empty()) return;
  LayerValue whole = values.current(base);
  if (!hasValue(whole)) return;
  LayerValue cur = componentOf(whole, sub);
  if (!hasValue(cur)) return;
  LayerValue v = valueAt(local, cur);
  if (!hasValue(v)) return;
  if (additive_) v = addValues(cur, v);
  if (setComponent(whole, sub, v)) values.set(base, std::move(whole));
}

// ---------------------------------------------------------------- BasicAnimation

std::shared_ptr<BasicAnimation> BasicAnimation::create(std::string keyPath, LayerValue from, LayerValue to,
                                                       double duration) {
  auto a = std::make_shared<BasicAnimation>(std::move(keyPath));
  a->setFromValue(std::move(from));
  a->setToValue(std::move(to));
  a->setDuration(duration);
  return a;
}

// Pairs are tested before single values, so with all three set, by is ignored. From 10 and by 5
// give 10..15; by 5 and to 20 give 15..20.
std::pair<LayerValue, LayerValue> BasicAnimation::endpoints(const LayerValue& current) const {
  bool f = hasValue(from_), t = hasValue(to_), b = hasValue(by_);
  if (f && t) return {from_, to_};
  if (f && b) return {from_, addValues(from_, by_)};
  if (b && t) return {subtractValues(to_, by_), to_};
  if (f) return {from_, current};
  if (t) return {current, to_};
  if (b) return {current, addValues(current, by_)};
  return {current, current};
}

double BasicAnimation::fractionAt(double local) const { return ease(local / effectiveDuration()); }

LayerValue BasicAnimation::valueAt(double local, const LayerValue& current) const {
  auto [a, b] = endpoints(current);
  return interpolateValues(a, b, fractionAt(local));
}

// ---------------------------------------------------------------- SpringAnimation

double SpringAnimation::springFraction(double t) const {
  if (t <= 0) return 0;
  // Non-positive mass or stiffness is replaced by 1, which keeps the square roots and divisions
  // defined.
  double m = mass_ > 0 ? mass_ : 1;
  double k = stiffness_ > 0 ? stiffness_ : 1;
  double c = std::max(0.0, damping_);
  double w0 = std::sqrt(k / m);
  // Damping ratio: below 1 the spring swings past the end, from 1 up it does not swing to and fro.
  // The defaults (mass 1, stiffness 100, damping 10) give w0 = 10 and zeta = 10 / 20 = 0.5.
  double zeta = c / (2 * std::sqrt(k * m));
  double v0 = velocity_;
  double y;  // remaining distance to the end value, 1 at the start
  // Each branch solves the same motion with y = 1 and slope -v0 at t = 0. The zeta == 1 case needs
  // its own formula because wd or r would be 0 there and the others divide by them.
  if (zeta < 1) {
    double wd = w0 * std::sqrt(1 - zeta * zeta);
    y = std::exp(-zeta * w0 * t) * (std::cos(wd * t) + ((zeta * w0 - v0) / wd) * std::sin(wd * t));
  } else if (zeta == 1) {
    y = std::exp(-w0 * t) * (1 + (w0 - v0) * t);
  } else {
    double r = w0 * std::sqrt(zeta * zeta - 1);
    double r1 = -zeta * w0 + r, r2 = -zeta * w0 - r;
    double c2 = (-v0 - r1) / (r2 - r1);
    double c1 = 1 - c2;
    y = c1 * std::exp(r1 * t) + c2 * std::exp(r2 * t);
  }
  return 1 - y;
}

// Remembers the last sample more than 0.1 % away rather than the first one within it, since a
// swinging spring passes the end value before it rests. The scan stops at 120 s, so an undamped
// spring answers about that. A call evaluates some 28,800 samples, so keep it out of per-frame
// work.
double SpringAnimation::settlingDuration() const {
  const double step = 1.0 / 240;
  double last = 0;
  for (double t = 0; t < 120; t += step)
    if (std::abs(1 - springFraction(t)) > 0.001) last = t;
  return last + step;
}

double SpringAnimation::fractionAt(double local) const { return springFraction(local); }

// ---------------------------------------------------------------- KeyframeAnimation

namespace {

// Equal neighbours are allowed and make a jump, as in 0, 0.5, 0.5, 1. The negated range test also
// rejects NaN.
bool validTimes(const std::vector<double>& t, size_t n) {
  if (t.size() != n || n == 0) return false;
  for (size_t i = 0; i < n; ++i) {
    if (!(t[i] >= 0 && t[i] <= 1)) return false;
    if (i && t[i] < t[i - 1]) return false;
  }
  return true;
}

std::vector<double> evenTimes(size_t n) {
  std::vector<double> t(n);
  for (size_t i = 0; i < n; ++i) t[i] = n == 1 ? 0 : double(i) / double(n - 1);
  return t;
}

// Shares out time by distance: lengths 30 and 10 give 0, 0.75, 1. When all distances are 0 the
// times are spread evenly, which avoids dividing by zero.
std::vector<double> pacedTimes(const std::vector<double>& lengths) {
  std::vector<double> t(lengths.size() + 1, 0);
  double total = 0;
  for (double l : lengths) total += l;
  if (!(total > 0)) return evenTimes(lengths.size() + 1);
  double acc = 0;
  for (size_t i = 0; i < lengths.size(); ++i) {
    acc += lengths[i];
    t[i + 1] = acc / total;
  }
  return t;
}

// The segment holding fraction p and the fraction within it.
std::pair<size_t, double> locate(const std::vector<double>& times, double p) {
  // Needs at least two times, or n - 2 would wrap around; callers return earlier when there are
  // fewer. For times 0, 0.75, 1 and p = 0.875 the answer is segment 1 at 0.5.
  size_t n = times.size();
  if (p <= times[0]) return {0, 0};
  if (p >= times[n - 1]) return {n - 2, 1};
  size_t i = 0;
  while (i + 2 < n && p >= times[i + 1]) ++i;
  double w = times[i + 1] - times[i];
  return {i, w > 0 ? (p - times[i]) / w : 1};
}

// One drawn piece of a path; a quadratic uses only c1, a line neither control point. The fraction
// is the curve's own parameter, so equal steps along a curve need not cover equal distances.
struct PathSegment {
  gfx::Path::ElementType type;
  gfx::Point start, c1, c2, end;

  gfx::Point at(double f) const {
    double u = 1 - f;
    switch (type) {
      case gfx::Path::ElementType::QuadTo:
        return {u * u * start.x + 2 * u * f * c1.x + f * f * end.x, u * u * start.y + 2 * u * f * c1.y + f * f * end.y};
      case gfx::Path::ElementType::CurveTo:
        return {u * u * u * start.x + 3 * u * u * f * c1.x + 3 * u * f * f * c2.x + f * f * f * end.x,
                u * u * u * start.y + 3 * u * u * f * c1.y + 3 * u * f * f * c2.y + f * f * f * end.y};
      default: return {start.x + (end.x - start.x) * f, start.y + (end.y - start.y) * f};
    }
  }
  double length() const {
    double len = 0;
    gfx::Point prev = start;
    // Adds up 16 chords, which is close for a curve and never longer than it.
    for (int i = 1; i <= 16; ++i) {
      gfx::Point q = at(i / 16.0);
      len += std::hypot(q.x - prev.x, q.y - prev.y);
      prev = q;
    }
    return len;
  }
};

std::vector<PathSegment> segmentsOf(const gfx::Path& path) {
  std::vector<PathSegment> out;
  gfx::Point cur, subStart;
  for (const auto& e : path.elements()) {
    switch (e.type) {
      // A move adds no segment, so the animated point jumps across the gap to the next subpath.
      case gfx::Path::ElementType::MoveTo: cur = subStart = e.points[0]; break;
      case gfx::Path::ElementType::LineTo:
        out.push_back({e.type, cur, {}, {}, e.points[0]});
        cur = e.points[0];
        break;
      case gfx::Path::ElementType::QuadTo:
        out.push_back({e.type, cur, e.points[0], {}, e.points[1]});
        cur = e.points[1];
        break;
      case gfx::Path::ElementType::CurveTo:
        out.push_back({e.type, cur, e.points[0], e.points[1], e.points[2]});
        cur = e.points[2];
        break;
      case gfx::Path::ElementType::Close:
        // Closing counts as a line back to the subpath's start. A move, three lines and a close
        // make 4 segments and so take 5 key times.
        out.push_back({gfx::Path::ElementType::LineTo, cur, {}, {}, subStart});
        cur = subStart;
        break;
    }
  }
  return out;
}

}  // namespace

LayerValue KeyframeAnimation::pathValueAt(double p) const {
  std::vector<PathSegment> segs = segmentsOf(*path_);
  if (segs.empty()) {
    // A path holding only moves keeps the point still; with no current point either, the empty
    // value makes applyAt change nothing.
    if (auto cp = path_->currentPoint()) return *cp;
    return {};
  }
  std::vector<double> times;
  if (mode_ == CalculationMode::Paced) {
    std::vector<double> lengths;
    for (const auto& s : segs) lengths.push_back(s.length());
    times = pacedTimes(lengths);
  } else if (validTimes(keyTimes_, segs.size() + 1)) {
    times = keyTimes_;
  } else {
    times = evenTimes(segs.size() + 1);
  }
  if (mode_ == CalculationMode::Discrete) {
    size_t i = 0;
    while (i + 1 < times.size() && p >= times[i + 1]) ++i;
    // Point 0 is the start of the first segment and point i the end of segment i - 1. With two
    // segments and even times, p = 0.6 gives i = 1, the point between them.
    return i == 0 ? segs[0].start : segs[i - 1].end;
  }
  auto [i, f] = locate(times, p);
  // Segments beyond the end of the list run linearly, and paced motion skips the curves because
  // they would upset its even speed.
  if (mode_ != CalculationMode::Paced && i < timingFunctions_.size()) f = timingFunctions_[i].evaluate(f);
  return segs[i].at(f);
}

LayerValue KeyframeAnimation::valueAt(double local, const LayerValue& current) const {
  // The curve for the whole animation is applied first; the per-segment curves then act on the
  // fraction within the segment found.
  double p = ease(local / effectiveDuration());
  if (path_) return pathValueAt(p);
  size_t n = values_.size();
  if (n == 0) return {};
  if (n == 1) return values_[0];
  if (mode_ == CalculationMode::Discrete) {
    std::vector<double> times;
    if (validTimes(keyTimes_, n)) {
      times = keyTimes_;
    } else {
      times.resize(n);
      // Divides by n, not n - 1, so that the last value also gets its share of the time: four
      // values change at 0.25, 0.5 and 0.75.
      for (size_t i = 0; i < n; ++i) times[i] = double(i) / double(n);
    }
    size_t i = 0;
    while (i + 1 < n && p >= times[i + 1]) ++i;
    return values_[i];
  }
  std::vector<double> times;
  if (mode_ == CalculationMode::Paced) {
    std::vector<double> lengths;
    for (size_t i = 0; i + 1 < n; ++i) lengths.push_back(valueDistance(values_[i], values_[i + 1]));
    times = pacedTimes(lengths);
  } else if (validTimes(keyTimes_, n)) {
    times = keyTimes_;
  } else {
    times = evenTimes(n);
  }
  auto [i, f] = locate(times, p);
  if (mode_ != CalculationMode::Paced && i < timingFunctions_.size()) f = timingFunctions_[i].evaluate(f);
  return interpolateValues(values_[i], values_[i + 1], f);
}

// ---------------------------------------------------------------- AnimationGroup

AnimationGroup::AnimationGroup(const AnimationGroup& other) : Animation(other) {
  // Children are copied too, so later changes to the original's children do not reach the group a
  // layer keeps.
  for (const auto& a : other.animations_)
    if (a) animations_.push_back(a->copy());
}

void AnimationGroup::setAnimations(std::vector<AnimationPtr> a) {
  animations_.clear();
  for (auto& x : a)
    if (x) animations_.push_back(std::move(x));
}

void AnimationGroup::applyAt(double local, detail::PresentationBuilder& values) const {
  double d = effectiveDuration();
  // The curve works on fractions, so time is scaled to 0..1 and back. In a 2 s linear group at
  // local 1, a child with beginTime 0.5 is asked for its time 0.5. Children apply in list order,
  // so a later one sees the earlier ones' results.
  double t = ease(local / d) * d;
  for (const auto& child : animations_) {
    double childTime = t - child->beginTime();
    // Matters for a child with a negative beginTime, whose own time would otherwise run past the
    // group's length.
    if (childTime > d) childTime = d;
    if (auto l = child->localTime(childTime)) child->applyAt(*l, values);
  }
}

double Transition::progressAt(double local) const {
  double d = effectiveDuration();
  double f = d > 0 ? std::clamp(local / d, 0.0, 1.0) : 1.0;
  double a = std::clamp(startProgress_, 0.0, 1.0), b = std::clamp(endProgress_, 0.0, 1.0);
  // Maps the eased fraction into the chosen stretch: from 0.2 to 0.6, halfway through a linear
  // transition, gives 0.4.
  return a + (b - a) * ease(f);
}

}  // namespace ui
