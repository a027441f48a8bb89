#pragma once
// ui::AnimationEngine: watches the layers that have animations and, on the main run loop, sends
// their did-start and did-stop callbacks at the right clock times and removes finished
// animations. It sleeps on one timer planned for the next start or end, so an idle program (or a
// test on a virtual clock) has no periodic wake-ups. Used by Layer; tests may ask whether
// animations are running. Main thread only.

#include <functional>
#include <memory>
#include <vector>

#include "Foundation/Timer.h"

namespace ui {

class Layer;

class AnimationEngine {
 public:
  static AnimationEngine& shared();

  // `layer` has new animations: watch it.
  void track(const std::shared_ptr<Layer>& layer);
  // Runs `fn` on a later turn of the main run loop, before the start and stop callbacks that
  // become due then (so callbacks keep the order of the changes that caused them).
  void post(std::function<void()> fn);
  // True while some watched layer has an animation that has not ended.
  bool hasRunningAnimations() const;
  // The earliest clock time at which a watched animation starts or ends (infinity when none).
  double nextEventTime() const;
  // Sends the callbacks that are due now and plans the next wake-up.
  void tick();
  // A layer's clock changed: plans the next wake-up again.
  void replan() { schedule(); }

 private:
  void schedule();

  std::vector<std::weak_ptr<Layer>> layers_;
  std::vector<std::function<void()>> posted_;
  fnd::TimerPtr timer_;
  double timerDue_ = 0;
};

}  // namespace ui
