/*
 * Drives start and stop callbacks for layer animations from one-shot timers on the main run loop.
 * Layers are held weakly, and dead ones are dropped while the list is walked in track and tick.
 * nextEventTime finds the earliest start or end, schedule plans the timer for it, and tick gathers
 * the callbacks that are due, runs them and schedules again.
 */
#include "UIKit/AnimationEngine.h"

#include <cmath>
#include <limits>

#include "Foundation/Clock.h"
#include "Foundation/RunLoop.h"
#include "UIKit/Base.h"
#include "UIKit/Layer.h"

namespace ui {

AnimationEngine& AnimationEngine::shared() {
  static AnimationEngine* engine = new AnimationEngine();  // lives for the whole program
  return *engine;
}

void AnimationEngine::track(const std::shared_ptr<Layer>& layer) {
  bool known = false;
  for (auto it = layers_.begin(); it != layers_.end();) {
    auto l = it->lock();
    if (!l) {
      it = layers_.erase(it);
      continue;
    }
    if (l == layer) known = true;
    ++it;
  }
  if (!known) layers_.push_back(layer);
  schedule();
}

void AnimationEngine::post(std::function<void()> fn) {
  if (!isMainThread()) {  // a layer with animations released on another thread
    fnd::RunLoop::main().perform([fn = std::move(fn)]() mutable { AnimationEngine::shared().post(std::move(fn)); });
    return;
  }
  posted_.push_back(std::move(fn));
  schedule();
}

bool AnimationEngine::hasRunningAnimations() const {
  for (const auto& w : layers_)
    if (auto l = w.lock())
      for (const auto& e : l->animations_)
        if (!e.stopped) return true;
  return false;
}

double AnimationEngine::nextEventTime() const {
  if (!posted_.empty()) return -HUGE_VAL;
  double next = HUGE_VAL;
  for (const auto& w : layers_) {
    auto l = w.lock();
    if (!l) continue;
    for (const auto& e : l->animations_) {
      if (e.stopped) continue;
      if (e.instant) return -HUGE_VAL;
      // An entry waits first for its begin and, once started, for its end: with begin 3 and active
      // duration 2 it gives 3, then 5. The layer converts this local time to clock time.
      const double local = e.started ? e.begin + e.animation->activeDuration() : e.begin;
      next = std::min(next, l->clockTimeFor(local));
    }
  }
  return next;
}

void AnimationEngine::schedule() {
  double next = nextEventTime();
  if (next == HUGE_VAL) {
    if (timer_) timer_->invalidate();
    timer_.reset();
    return;
  }
  if (next == -HUGE_VAL) next = fnd::Clock::monotonic();
  // Keeps a valid timer that is already set for this moment, so repeated calls do not replace it.
  if (timer_ && timer_->isValid() && timerDue_ == next) return;
  if (timer_) timer_->invalidate();
  timerDue_ = next;
  timer_ = fnd::Timer::createWithFireDate(next, 0, false, [](fnd::Timer&) { AnimationEngine::shared().tick(); });
  fnd::RunLoop::main().addTimer(timer_, fnd::kRunLoopCommonModes);
}

void AnimationEngine::tick() {
  if (timer_) timer_->invalidate();
  timer_.reset();
  double now = fnd::Clock::monotonic();
  // Posted functions go in first, ahead of the starts and stops found below. Anything posted while
  // these run lands in the emptied list and waits for the next tick.
  std::vector<std::function<void()>> due = std::move(posted_);
  posted_.clear();
  std::vector<std::weak_ptr<Layer>> keep;
  for (auto& w : layers_) {
    auto layer = w.lock();
    if (!layer) continue;
    bool running = false;
    auto& entries = layer->animations_;
    const double layerNow = layer->localTimeAt(now);
    for (size_t i = 0; i < entries.size();) {
      auto& e = entries[i];
      if (e.stopped) {
        ++i;
        continue;
      }
      AnimationPtr a = e.animation;
      if (!e.started && (e.instant || layerNow >= e.begin)) {
        e.started = true;
        due.push_back([a] { a->notifyStart(); });
      }
      if (e.started && (e.instant || layerNow >= e.begin + a->activeDuration())) {
        e.stopped = true;
        due.push_back([a] { a->notifyStop(true); });
        if (a->isRemovedOnCompletion()) {
          entries.erase(entries.begin() + ptrdiff_t(i));
          continue;
        }
      } else {
        running = true;
      }
      ++i;
    }
    if (running) keep.push_back(layer);
  }
  layers_ = std::move(keep);
  // Runs only after the entries and layers_ are settled, so a callback may add or remove
  // animations without upsetting the loops above, and a layer it tracks is not overwritten.
  for (auto& fn : due) fn();
  schedule();
}

}  // namespace ui
