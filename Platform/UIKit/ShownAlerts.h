#pragma once

// The alerts on screen, for code that must close the questions of pages that are going away
// (the alert itself knows its delegate only as the pointer it was shown with).

#include <memory>
#include <vector>

#include "UIKit/AlertView.h"

namespace ui {

struct ShownAlert {
  std::shared_ptr<AlertView> alert;
  // The delegate the alert had when it was shown (null for an alert that only informs).
  AlertViewDelegate* delegate = nullptr;
};

// Every alert shown and not yet dismissed, the oldest first. Main thread.
std::vector<ShownAlert> shownAlerts();

}  // namespace ui
