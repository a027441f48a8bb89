#pragma once
// UIImage(ImageWithColor): plain coloured images (button backgrounds per state, cell selection
// backgrounds, separators, placeholders, and the images views make again after a theme change).
//
// Pure; any thread.

#include "Graphics/Color.h"
#include "Graphics/Geometry.h"
#include "Graphics/Image.h"

namespace yrk::UIImage_ImageWithColor {

// A new image of `size` points at scale 1 (one pixel per point), every pixel the colour; a
// translucent colour gives a translucent image. A size without area (zero, negative or not
// finite in either dimension) gives the null image instead of a bitmap that cannot exist.
gfx::Image imageWithColor(gfx::Color color, gfx::Size size);

}  // namespace yrk::UIImage_ImageWithColor
