#pragma once
// The current theme's colour for a colour ID, for the controls of this library, and a label's
// ink for a theme change.

#include <cstdint>

#include "Graphics/Color.h"

namespace ui {
class Label;
}

namespace yrk::text_controls {

// `fallback` when there is no current theme or it lacks the ID.
gfx::Color themeColor(uint64_t colorID, gfx::Color fallback = gfx::Color::clear());
// True while the dark theme (YRKUIThemeDarkBlack) is current.
bool isDarkThemeCurrent();
// Inks `label` in `colour`, over the whole of its attributed text too (whose own colour would
// otherwise win over the label's).
void inkLabel(ui::Label& label, gfx::Color colour);

}  // namespace yrk::text_controls
