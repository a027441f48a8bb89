/*
 * Makes one-colour bitmaps; the isfinite test is needed because NaN would pass both comparisons
 * with zero.
 */
#include "UIImage+ImageWithColor.h"

#include <cmath>

namespace yrk::UIImage_ImageWithColor {

gfx::Image imageWithColor(gfx::Color color, gfx::Size size) {
  if (!(std::isfinite(size.width) && std::isfinite(size.height)) || size.width <= 0 || size.height <= 0) return {};
  return gfx::Image::solidColor(color, size, 1);
}

}  // namespace yrk::UIImage_ImageWithColor
