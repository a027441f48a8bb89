/*
 * Cuts one picture by another, either directly through a grey mask or by redrawing it at the
 * shape's size and then clipping that bitmap.
 */
#include "UIImage+Masks.h"

#include <algorithm>

#include "Graphics/Context.h"

namespace yrk::UIImage_Util {

gfx::Image maskimagewithMask(const gfx::Image& image, const gfx::Image& mask) {
  if (image.isNull() || mask.isNull()) return {};
  return image.masked(mask, true);
}

gfx::Image maskWithImage(const gfx::Image& image, const gfx::Image& shape) {
  if (image.isNull() || shape.isNull()) return {};
  const gfx::Size from = image.size(), to = shape.size();
  if (from.width <= 0 || from.height <= 0) return {};
  gfx::Context ctx(to, shape.scale());
  if (!ctx.isValid()) return {};
  // The larger ratio covers both sides: a 200 x 100 image in a 50 x 50 shape gets factor 0.5, is
  // drawn 100 x 50 at x = -25, and loses 25 points left and right.
  const double factor = std::max(to.width / from.width, to.height / from.height);
  const gfx::Size drawn{from.width * factor, from.height * factor};
  ctx.drawImage(image, {(to.width - drawn.width) / 2, (to.height - drawn.height) / 2, drawn.width, drawn.height});
  return ctx.makeImage().masked(shape);
}

}  // namespace yrk::UIImage_Util
