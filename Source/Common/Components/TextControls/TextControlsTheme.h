#pragma once
// The current theme's colour for a colour ID, for the controls of this library.

#include <cstdint>

#include "Graphics/Color.h"

namespace yrk::text_controls {

// `fallback` when there is no current theme or it lacks the ID.
gfx::Color themeColor(uint64_t colorID, gfx::Color fallback = gfx::Color::clear());
// True while the dark theme (YRKUIThemeDarkBlack) is current.
bool isDarkThemeCurrent();

}  // namespace yrk::text_controls
