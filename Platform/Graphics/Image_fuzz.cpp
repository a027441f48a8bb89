// libFuzzer target: picture bytes from outside (PNG, JPEG, GIF) decoded. Besides memory safety:
// a decoded image has a positive size and whole rows, an animated one a delay for each frame of
// its size, and a small picture encodes to PNG and decodes back at its size.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>

#include "Graphics/Image.h"

namespace Image_fuzz {

void check(bool ok) {
  if (!ok) std::abort();
}

void checkStill(const gfx::Image& image) {
  check(!image.isNull());
  check(image.pixelWidth() > 0 && image.pixelHeight() > 0);
  check(image.bytesPerRow() >= image.pixelWidth() * 4);
  // The last pixel is inside the bitmap (the sanitizer sees a short buffer).
  (void)image.pixelARGB(image.pixelWidth() - 1, image.pixelHeight() - 1);
}

}  // namespace Image_fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace Image_fuzz;
  const gfx::Image image = gfx::Image::decode(std::span<const uint8_t>(data, size), 2);
  if (image.isNull()) return 0;
  checkStill(image);
  check(image.scale() == 2);
  if (image.isAnimated()) {
    check(image.frames().size() == image.frameDelays().size());
    for (const gfx::Image& frame : image.frames()) {
      checkStill(frame);
      check(frame.pixelWidth() == image.pixelWidth() && frame.pixelHeight() == image.pixelHeight());
    }
    for (double delay : image.frameDelays()) check(std::isfinite(delay) && delay >= 0);
  }
  if (static_cast<int64_t>(image.pixelWidth()) * image.pixelHeight() <= 4096) {
    const auto png = image.pngData();
    const gfx::Image again = gfx::Image::decode(png);
    check(again.pixelWidth() == image.pixelWidth() && again.pixelHeight() == image.pixelHeight());
  }
  return 0;
}
