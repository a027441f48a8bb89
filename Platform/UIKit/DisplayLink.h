#pragma once
// ui::DisplayLink: a callback at the screen's refresh rate (60 frames a second on the clock), or
// every N-th frame, on a run loop, as the platform's display link.
//
//   auto link = ui::DisplayLink::create([](ui::DisplayLink& l) { redraw(l.timestamp()); });
//   link->setPreferredFramesPerSecond(20);          // every 3rd frame
//   link->addToRunLoop(fnd::RunLoop::current(), fnd::kRunLoopCommonModes);
//   ...
//   link->invalidate();                              // the run loop lets go of it
//
// The run loop keeps the link (and what its callback holds) alive until invalidate(). Frames are
// timer fires of the installed clock: with a VirtualClock, advanceStepwise(1.0) gives exactly
// 60 / frameInterval callbacks. A paused link does not fire; resuming continues at the next
// frame. Frames missed while the loop was busy are skipped, not run in a burst.

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>

#include "Foundation/Object.h"
#include "Foundation/RunLoop.h"
#include "Foundation/Timer.h"

namespace ui {

class DisplayLink : public fnd::Object {
  FND_CLASS(DisplayLink)

 public:
  using Callback = std::function<void(DisplayLink&)>;
  static constexpr double kFramesPerSecond = 60;

  static std::shared_ptr<DisplayLink> create(Callback callback);

  // Starts the callbacks on `loop` in `mode` (a link runs on one loop; adding it in another mode
  // of the same loop adds that mode). Does nothing once invalidated.
  void addToRunLoop(fnd::RunLoop& loop, std::string_view mode);
  // Stops for good and releases the callback.
  void invalidate();
  bool isValid() const { return valid_; }

  bool isPaused() const { return paused_; }
  void setPaused(bool paused);
  // Call every `n`-th frame (at least 1).
  int64_t frameInterval() const { return frameInterval_; }
  void setFrameInterval(int64_t n);
  // 60 / fps frames apart, truncated, at least 1; 0 means every frame.
  int64_t preferredFramesPerSecond() const { return preferredFps_; }
  void setPreferredFramesPerSecond(int64_t fps);

  // Clock time of the frame being delivered (of the last one outside the callback).
  double timestamp() const { return timestamp_; }
  // Time between two screen frames (1/60 s).
  double duration() const { return 1.0 / kFramesPerSecond; }
  // Clock time of the next callback.
  double targetTimestamp() const { return timestamp_ + frameInterval_ / kFramesPerSecond; }

  struct PrivateTag {};
  DisplayLink(PrivateTag, Callback callback) : callback_(std::move(callback)) {}

 private:
  void restartTimer();
  double period() const { return double(frameInterval_) / kFramesPerSecond; }

  Callback callback_;
  fnd::RunLoop* loop_ = nullptr;
  std::vector<std::string> modes_;
  fnd::TimerPtr timer_;
  bool valid_ = true;
  bool paused_ = false;
  int64_t frameInterval_ = 1;
  int64_t preferredFps_ = 0;
  double timestamp_ = 0;
};

}  // namespace ui
