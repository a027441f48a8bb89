#pragma once
// Inside view of gfx::Image for the drawing layer's own .cpp files (includes Cairo; never include
// it from a public header).

#include "Graphics/Blur.h"
#include <cairo.h>

#include <cstdint>
#include <vector>

#include "Graphics/Image.h"

namespace gfx {

struct Image::Impl {
  // ARGB32 image surface holding the pixels. Never drawn into once the image exists.
  cairo_surface_t* surface = nullptr;
  double scale = 1;
  bool stretchable = false;
  bool opaque = false;  // every pixel has full alpha
  EdgeInsets caps;
  std::vector<Image> frames;
  std::vector<double> delays;

  Impl() = default;
  Impl(const Impl& o)
      : surface(o.surface ? cairo_surface_reference(o.surface) : nullptr),
        scale(o.scale),
        stretchable(o.stretchable),
        opaque(o.opaque),
        caps(o.caps),
        frames(o.frames),
        delays(o.delays) {}
  Impl& operator=(const Impl&) = delete;
  ~Impl() {
    if (surface) cairo_surface_destroy(surface);
  }
};

struct ImageAccess {
  static const Image::Impl* impl(const Image& image) { return image.impl_.get(); }
  // The image's surface (borrowed), or null.
  static cairo_surface_t* surface(const Image& image) { return image.impl_ ? image.impl_->surface : nullptr; }
  // Wraps an ARGB32 image surface, taking over the caller's reference. A surface in an error
  // state, of another format or of zero size gives the null image (and is released).
  static Image adopt(cairo_surface_t* surface, double scale);
  static Image fromImpl(std::shared_ptr<const Image::Impl> impl) { return Image(std::move(impl)); }
};

// A new ARGB32 image surface of the size, cleared; null when it cannot be made.
cairo_surface_t* newImageSurface(int width, int height);

// Largest pixel dimension and pixel count accepted from decoded or requested images.
constexpr int kMaxImageDimension = 16384;
constexpr int64_t kMaxImagePixels = int64_t(1) << 26;

}  // namespace gfx
