// Private to the drawing layer's .cpp files: the one Pango engine behind fonts and text layout.
//
// Pango font maps and contexts are not thread-safe, so the layer keeps one font map and one
// shared context and makes every Pango and fontconfig call under one (recursive) lock. Drawing
// happens mostly on the main thread, so the lock is hardly ever contended; other threads may
// still measure and draw text safely.
#pragma once

#include "Graphics/Font.h"

#include <pango/pangocairo.h>

#include <cstdint>
#include <mutex>

namespace gfx::detail {

using PangoLock = std::unique_lock<std::recursive_mutex>;

// Takes the engine lock. Everything below requires it to be held.
PangoLock lockPango();

// The shared context: no hinting of metrics or outlines and unrounded glyph positions (so
// layout positions scale with the drawing context's scale), grey antialiasing, Simplified Chinese
// as the language for font fallback.
PangoContext* pangoContext();

// The cached description of a font: its family followed by the fallback families, weight, slant
// and absolute size in points. Owned by the engine; stays valid for the life of the process.
const PangoFontDescription* fontDescription(const Font& font);

// Counts the font files registered so far (no lock needed). A text laid out before a
// registration may fall back to other faces after it, so kept layouts are dropped when it moves.
uint64_t fontFileGeneration();

}  // namespace gfx::detail
