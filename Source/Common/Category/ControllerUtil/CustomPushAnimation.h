#pragma once
// CustomPushAnimation: a transition that turns one page over to show the next, used when the
// landscape self-stock page is popped. The destination view goes below the source view in the
// container; the source view folds away about its vertical axis (type 1, flip from the left) or
// its horizontal axis (other types, flip from the top) in the first half of the 0.3 s, the
// destination unfolds in the second; the source view then leaves the container and the context
// hears that the transition completed, unless it was cancelled meanwhile.
// Main thread.

#include <cstdint>
#include <functional>
#include <memory>

#include "Foundation/Object.h"
#include "UIKit/View.h"

namespace yrk {

// What a transition animator works with (the platform's transitioning context).
struct CustomTransitionContext {
  ui::ViewPtr containerView;
  ui::ViewPtr fromView;
  ui::ViewPtr toView;
  bool cancelled = false;
  // Told with true when the transition completed.
  std::function<void(bool completed)> completeTransition;
};

class CustomPushAnimation : public fnd::Object {
  FND_CLASS(CustomPushAnimation)

 public:
  static constexpr double kDuration = 0.3;

  int64_t type() const { return type_; }
  void setType(int64_t type) { type_ = type; }
  double transitionDuration(const CustomTransitionContext&) const { return kDuration; }
  void animateTransition(const std::shared_ptr<CustomTransitionContext>& context);

 private:
  int64_t type_ = 0;
};

}  // namespace yrk
