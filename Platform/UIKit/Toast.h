#pragma once
// ui::ToastCenter: short texts shown one after another at the bottom (or top, or middle) of a
// view, each for its own duration (pages use 1.0 s for a hint and 2.0 s for an error).
//
// Toasts queue: while one shows, later ones wait in order; when a toast's time is over (on
// fnd::Clock) it is taken away and the next one shows at once. A toast does not take touches.
// Tests read currentText() / queuedTexts() and shownTexts() (every text that was shown, in order).
// Main thread only.

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "UIKit/View.h"

namespace fnd {
class Timer;
}

namespace ui {

class Label;

enum class ToastPosition : int64_t { Bottom = 0, Center = 1, Top = 2 };

// The view of one toast: a rounded dark box with a white text.
class ToastView : public View {
  FND_CLASS(ToastView)

 public:
  explicit ToastView(std::string text);
  const std::shared_ptr<Label>& label() const { return label_; }
  std::string text() const;
  // Sizes itself for its text within `maxWidth`.
  gfx::Size sizeThatFits(gfx::Size size) const override;
  void layoutSubviews() override;

 private:
  std::shared_ptr<Label> label_;
};

class ToastCenter {
 public:
  static constexpr double kShortDuration = 1.0;
  static constexpr double kLongDuration = 2.0;

  ToastCenter() = default;
  ~ToastCenter();
  ToastCenter(const ToastCenter&) = delete;
  ToastCenter& operator=(const ToastCenter&) = delete;

  static ToastCenter& shared();

  // Queues `text` for `duration` seconds in `host` (null: the key window). Empty texts and
  // durations <= 0 are ignored (false); a toast whose host is gone when its turn comes is skipped.
  bool show(std::string text, double duration = kLongDuration, ToastPosition position = ToastPosition::Bottom,
            const std::shared_ptr<View>& host = nullptr);

  // The toast on screen now (null when none) and its text.
  std::shared_ptr<ToastView> currentToast() const { return current_; }
  std::string currentText() const;
  std::vector<std::string> queuedTexts() const;
  const std::vector<std::string>& shownTexts() const { return shown_; }
  // Takes the current toast away and drops the queue.
  void clear();

 private:
  struct Pending {
    std::string text;
    double duration;
    ToastPosition position;
    std::weak_ptr<View> host;
  };
  void showNext();
  void finishCurrent();

  std::deque<Pending> queue_;
  std::shared_ptr<ToastView> current_;
  std::shared_ptr<fnd::Timer> timer_;
  std::vector<std::string> shown_;
};

}  // namespace ui
