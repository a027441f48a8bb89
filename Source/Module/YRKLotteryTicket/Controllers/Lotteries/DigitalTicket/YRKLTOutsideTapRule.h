#pragma once
// The rule of a page's "tap outside closes the keyboard" gesture: a touch on any control (a
// button, a preset, a field, a stepper) or inside one is left to that control.

#include <memory>
#include <optional>

#include "UIKit/Control.h"
#include "UIKit/GestureRecognizer.h"

namespace yrk {

class YRKLTOutsideTapRule : public ui::GestureRecognizerDelegate {
 public:
  std::optional<bool> gestureRecognizerShouldReceiveTouch(ui::GestureRecognizer& g, const ui::Touch& touch) override {
    const auto owner = g.view();
    for (auto v = touch.view(); v && v != owner; v = v->superview())
      if (std::dynamic_pointer_cast<ui::Control>(v)) return false;
    return true;
  }
};

}  // namespace yrk
