#pragma once
// Image masking helpers of the image helper set: cutting a picture through a grey mask, and
// fitting a picture into another one's shape (a photo into a round badge, say).
//
// Pure; any thread.

#include "Graphics/Image.h"

namespace yrk::UIImage_Util {

// The image seen through a grey image mask made from `mask`: where the mask is black the image
// shows, where it is white the image is hidden (grey lets part of it through). The mask is
// stretched over the image. The null image when either is null.
gfx::Image maskimagewithMask(const gfx::Image& image, const gfx::Image& mask);

// The image scaled to fill `shape`'s size (by the larger of the width and height ratios, so no
// edge of the shape is left bare), centred, and clipped to `shape`'s alpha; a picture of
// `shape`'s size and scale. The null image when either is null or the bitmap cannot be made.
gfx::Image maskWithImage(const gfx::Image& image, const gfx::Image& shape);

}  // namespace yrk::UIImage_Util
