#pragma once
// The split slide of the sports lists into the page of one match and back. Opening cuts a
// picture of the window at the tapped row's bottom edge (the separator, window coordinates) and
// slides the halves apart over a grey backdrop (the upper one until the row sits under the status
// bar, the lower one off the screen), with the navigation bar hidden; then the page is pushed
// without animation. Closing pops it and runs the picture backwards; at its end the three views
// are gone and the bar shows again. A list outside a window pushes and pops at once. Main thread.

#include <cstdint>

#include "Graphics/Geometry.h"
#include "UIKit/ViewController.h"

namespace yrk::YRKLTSplitTransition {

inline constexpr int64_t kUpperPieceTag = 5677, kLowerPieceTag = 5688, kBackdropTag = 5699;
inline constexpr double kDuration = 0.2;

// Pushes `page` onto `list`'s navigation controller; answers the separator (0 when it pushed at
// once).
int64_t push(ui::ViewController& list, const ui::ViewControllerPtr& page, const gfx::Rect& rowInWindow);
// Pops the top page of `list`'s navigation controller and closes the split made at `seperator`.
void pop(ui::ViewController& list, int64_t seperator);

}  // namespace yrk::YRKLTSplitTransition
