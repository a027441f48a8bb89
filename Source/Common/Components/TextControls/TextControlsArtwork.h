#pragma once
// Pictures of this library's controls drawn from their outlines, for when the resource files
// are missing, so that no control shows a blank space.

#include <functional>

#include "Graphics/Color.h"
#include "Graphics/Geometry.h"
#include "Graphics/Image.h"

namespace gfx {
class Context;
}

namespace yrk::text_controls {

// A double-resolution picture of `size` points painted by `paint`.
gfx::Image drawnImage(gfx::Size size, const std::function<void(gfx::Context&)>& paint);
// A round-capped cross filling `box`, in the colour, 1.6 points wide.
void strokeCross(gfx::Context& ctx, const gfx::Rect& box, gfx::Color color);

}  // namespace yrk::text_controls
