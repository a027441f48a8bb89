#pragma once
// The opening-screen advertisement (YRKOpenAppAdView, of the stock module's advertising) as the
// views below it see it: it lies in the application's window under kTag while it covers the start.
// Main thread only.

#include <cstdint>
#include <memory>

#include "UIKit/Window.h"

namespace yrk::OpenAppAdCover {

inline constexpr int64_t kTag = 1236998;

// The window the start covers lie in: the project context's application window, else the key
// window; null when there is neither.
std::shared_ptr<ui::Window> window();

// Whether the opening-screen advertisement lies in that window.
bool isShowing();

}  // namespace yrk::OpenAppAdCover
