#pragma once
// UINavigationController+CustomNaviAnimation: push and pop with a transition type, so that a page
// can come up as if presented (sliding up from below) while staying on the navigation stack.
//
//   type  push                                  pop
//   0     without animation                     without animation
//   1     animated push                         animated pop
//   2     slides in from the left (as 9)        animated pop
//   6     slides up from below                  without animation
//   7     slides down from above                a picture of the screen slides down and away
//   8     animated push                         without animation
//   9     slides in from the left               animated pop
//   other nothing                               nothing (null)
//
// A slide (6, 7, 9) wraps the page in a new navigation controller (so it shows with a bar while
// it moves), places the wrapper's view just outside the navigation controller's view and moves
// it in over 0.3 s while the navigation controller takes no touches; when it ends the wrapper's
// view is taken away and the page is pushed without animation. Until then the page is not on
// the stack. Pop 7 with a single page on the stack does nothing and answers null.
//
// UINavigationController_SM_UTIL::popToStackViewControllerWithName pops back to the first page
// on the stack (from the root up) that is of the named class or a subclass of it; nothing when
// the name is no class or no such page is on the stack.
// Main thread.

#include <cstdint>
#include <string_view>

#include "UIKit/NavigationController.h"

namespace yrk::UINavigationController_CustomNaviAnimation {

inline constexpr double kSlideDuration = 0.3;

void pushViewController(ui::NavigationController& nav, const ui::ViewControllerPtr& vc, int32_t type);
ui::ViewControllerPtr popViewControllerAnimation(ui::NavigationController& nav, int32_t type);

}  // namespace yrk::UINavigationController_CustomNaviAnimation

namespace yrk::UINavigationController_SM_UTIL {

void popToStackViewControllerWithName(ui::NavigationController& nav, std::string_view className, bool animated);

}  // namespace yrk::UINavigationController_SM_UTIL
