// View animation blocks: View::animate and friends, and the actions views give their layers.
#include <cmath>

#include "UIKit/Base.h"
#include "UIKit/View.h"

namespace ui {
namespace {

struct BlockContext {
  double duration = 0;
  double delay = 0;
  ViewAnimationOptions options = ViewAnimationOptions::None;
  bool spring = false;
  double dampingRatio = 1;
  double velocity = 0;
  bool disabled = false;
  std::shared_ptr<detail::CompletionGroup> group;
};

// Blocks nest as a stack, and the innermost one, at the back, decides what a layer change does. A
// reference into the vector holds only until the next push_back.
std::vector<BlockContext>& blocks() {
  static std::vector<BlockContext> s;
  return s;
}

bool g_enabled = true;

// Matches whole names, so a key path such as "position.x" is not animated here.
bool viewAnimatableKey(std::string_view key) {
  return key == "position" || key == "bounds" || key == "opacity" || key == "transform" || key == "backgroundColor";
}

// The curve sits in bits 16 and 17 of the options: 2 << 16 gives 2, ease-out. With neither bit set
// the result is ease-in-ease-out.
TimingFunction curveOf(ViewAnimationOptions options) {
  switch ((uint64_t(options) >> 16) & 3) {
    case 1: return TimingFunction::named(TimingFunction::Name::EaseIn);
    case 2: return TimingFunction::named(TimingFunction::Name::EaseOut);
    case 3: return TimingFunction::named(TimingFunction::Name::Linear);
    default: return TimingFunction::named(TimingFunction::Name::EaseInEaseOut);
  }
}

void runBlock(BlockContext ctx, const std::function<void()>& animations, std::function<void(bool)> completion) {
  UI_ASSERT_MAIN_THREAD();
  ctx.group = std::make_shared<detail::CompletionGroup>();
  if (completion) ctx.group->done = std::move(completion);
  // With neither a duration nor a delay the changes apply at once. The negated tests also catch
  // negative numbers and NaN.
  if (!(ctx.duration > 0) && !(ctx.delay > 0)) ctx.disabled = true;
  // A block with only a delay still needs an animation to wait in. The tiny duration also keeps
  // the spring formula from dividing by zero.
  if (!(ctx.duration > 0)) ctx.duration = 1e-6;
  // ctx is moved into the stack and popped before seal(), so the group needs its own reference
  // here. Sealing waits until animations() has returned, because each action made meanwhile joins
  // the group.
  auto group = ctx.group;
  blocks().push_back(std::move(ctx));
  if (animations) animations();
  blocks().pop_back();
  group->seal();
}

}  // namespace

void View::animate(double duration, const std::function<void()>& animations, std::function<void(bool)> completion) {
  animate(duration, 0, ViewAnimationOptions::None, animations, std::move(completion));
}

void View::animate(double duration, double delay, ViewAnimationOptions options, const std::function<void()>& animations,
                   std::function<void(bool)> completion) {
  BlockContext ctx;
  ctx.duration = duration;
  ctx.delay = delay;
  ctx.options = options;
  runBlock(std::move(ctx), animations, std::move(completion));
}

void View::animateWithSpring(double duration, double delay, double dampingRatio, double velocity,
                             ViewAnimationOptions options, const std::function<void()>& animations,
                             std::function<void(bool)> completion) {
  BlockContext ctx;
  ctx.duration = duration;
  ctx.delay = delay;
  ctx.options = options;
  ctx.spring = true;
  ctx.dampingRatio = dampingRatio;
  ctx.velocity = velocity;
  runBlock(std::move(ctx), animations, std::move(completion));
}

// The group stays null, which holds because actionForLayer returns before using it when the block
// is disabled.
void View::performWithoutAnimation(const std::function<void()>& changes) {
  BlockContext ctx;
  ctx.disabled = true;
  blocks().push_back(std::move(ctx));
  if (changes) changes();
  blocks().pop_back();
}

bool View::areAnimationsEnabled() { return g_enabled; }
void View::setAnimationsEnabled(bool enabled) { g_enabled = enabled; }

// Only the innermost block counts: performWithoutAnimation inside animate stops animation, and
// animate inside performWithoutAnimation starts it again.
bool View::isAnimating() { return g_enabled && !blocks().empty() && !blocks().back().disabled; }

std::optional<AnimationPtr> View::actionForLayer(Layer& layer, std::string_view key) {
  // The result is an optional that holds a null pointer, not an empty optional.
  if (!isAnimating() || !viewAnimatableKey(key)) return AnimationPtr();
  const BlockContext& c = blocks().back();
  std::shared_ptr<BasicAnimation> a;
  if (c.spring) {
    auto s = std::make_shared<SpringAnimation>(std::string(key));
    // A spring that comes to rest (within 0.1 %) at the block's duration.
    double zeta = std::max(0.01, c.dampingRatio);
    // Below critical damping the swing shrinks as e^(-zeta*w0*t). For a ratio of 0.5 over 0.5 s,
    // w0 = 6.908 / 0.25 = 27.6, so e^(-6.908) = 0.001 is left at the end. At critical damping the
    // decay has an extra factor (1 + w0*t), which the added 2 makes up for.
    double w0 = zeta < 1 ? std::log(1000.0) / (zeta * c.duration) : (std::log(1000.0) + 2) / c.duration;
    s->setMass(1);
    s->setStiffness(w0 * w0);
    s->setDamping(2 * zeta * w0);
    s->setInitialVelocity(c.velocity);
    a = s;
  } else {
    a = std::make_shared<BasicAnimation>(std::string(key));
    a->setTimingFunction(curveOf(c.options));
  }
  a->setDuration(c.duration);
  if (c.delay > 0) {
    a->setBeginTime(currentMediaTime() + c.delay);
    // Shows the from value during the delay; otherwise the new value would flash up before the
    // animation starts.
    a->setFillMode(FillMode::Backwards);
  }
  if (hasFlag(c.options, ViewAnimationOptions::Repeat)) a->setRepeatCount(Animation::kForever);
  if (hasFlag(c.options, ViewAnimationOptions::Autoreverse)) a->setAutoreverses(true);
  bool fromShown = hasFlag(c.options, ViewAnimationOptions::BeginFromCurrentState);
  // The layer must ask for its action before it stores the new value, or the model value read here
  // would already be the new one. For a move from 0 to 100 caught at 40, the flag starts the next
  // animation at 40, and without it at 100.
  a->setFromValue(fromShown ? layer.presentationValueForKeyPath(key) : layer.valueForKeyPath(key));
  a->groups_.push_back(c.group);
  return AnimationPtr(a);
}

}  // namespace ui
