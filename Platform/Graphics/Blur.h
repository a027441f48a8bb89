#pragma once
// Blurring of raw pixel buffers, shared by image effects, context shadows and layer shadows.

#include <cstdint>

namespace gfx {

// Blurs the pixels in place with three box passes approximating a Gaussian of standard
// deviation `sigma` pixels; outside the buffer counts as zero. `channels` is 4 for ARGB32 and 1
// for A8 data.
void boxBlur(uint8_t* data, int width, int height, int stride, int channels, double sigma);

}  // namespace gfx
