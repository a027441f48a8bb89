#pragma once
// gfx::Image: an immutable bitmap with a scale (pixels per point), shared by reference. Copies
// are cheap and see the same pixels; every operation that changes pixels answers a new image.
//
// Pixels are 32-bit ARGB, alpha premultiplied, one native-endian uint32_t per pixel, rows
// `bytesPerRow()` apart (the layout Cairo draws into). A default-constructed image is the null
// image: it has no pixels, a zero size, and every derived image of it is null again. Decoding
// never throws: damaged, truncated or unknown bytes answer the null image.
//
// An image can be animated (decoded from a GIF or built with `animated`): it then holds its
// frames and their delays, and draws as its first frame.
//
// An image can be stretchable: cap insets (in points) mark borders that keep their size while
// the middle stretches when the image is drawn into a larger rectangle (nine-slice).

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <functional>
#include <string_view>
#include <vector>

#include "Graphics/Color.h"
#include "Graphics/Geometry.h"

namespace gfx {

class Image {
 public:
  Image() = default;

  bool isNull() const { return !impl_; }
  explicit operator bool() const { return impl_ != nullptr; }

  int pixelWidth() const;
  int pixelHeight() const;
  // Pixels per point (1 for the null image).
  double scale() const;
  // Size in points: pixel size divided by the scale.
  Size size() const;
  int bytesPerRow() const;
  const uint8_t* pixels() const;
  // The premultiplied ARGB word at a pixel (0 outside the bitmap).
  uint32_t pixelARGB(int x, int y) const;
  // The pixel's colour with alpha divided out (clear outside the bitmap).
  Color colorAt(int x, int y) const;
  // True when both images draw from the very same pixel buffer.
  bool sharesBitmapWith(const Image& other) const;

  // --- Making images
  // Copies premultiplied ARGB pixels (rows `bytesPerRow` apart). Null for a non-positive size.
  static Image fromARGB32(int pixelWidth, int pixelHeight, const uint32_t* pixels, size_t bytesPerRow,
                          double scale = 1);
  // A new image whose premultiplied ARGB pixels `fill` writes in place (rows `bytesPerRow` apart,
  // top first; the buffer starts cleared unless recycled). When `recycled` is an image of the same
  // pixel size whose bitmap nothing else holds, its buffer is taken over (and `recycled` becomes
  // null): frame after frame, a producer of pictures keeps two buffers instead of making one each
  // time. `opaque` says that `fill` gives every pixel full alpha (a video picture), which lets a
  // renderer leave out what the image hides. Null for a non-positive size.
  static Image filledARGB32(int pixelWidth, int pixelHeight, double scale,
                            const std::function<void(uint32_t* pixels, size_t bytesPerRow)>& fill,
                            Image* recycled = nullptr, bool opaque = false);
  // An image of `size` points at `scale` filled with the colour. Null for an empty size.
  static Image solidColor(Color color, Size size, double scale = 1);
  // An animated image from frames (each shown for its delay in seconds). The frames should share
  // one size; the image draws as the first frame. Null when there are no frames.
  static Image animated(std::vector<Image> frames, std::vector<double> delays);

  // --- Decoding
  static bool isPng(std::span<const uint8_t> bytes);
  static bool isJpeg(std::span<const uint8_t> bytes);
  // The bytes start with "GIF8".
  static bool isGif(std::span<const uint8_t> bytes);
  // Decodes PNG, JPEG or GIF (all frames, composited as a viewer shows them, with their delays; a
  // GIF of one frame is a plain image). Null for anything else or for damaged data.
  static Image decode(std::span<const uint8_t> bytes, double scale = 1);
  // Reads and decodes a file; the scale comes from an "@2x"/"@3x" marker in the file name.
  static Image fromFile(const std::string& path);
  static Image fromFile(const std::string& path, double scale);
  // 2 for "icon@2x.png", 3 for "a/b@3x~iphone.png", 1 when there is no marker.
  static double scaleFromFileName(std::string_view path);

  // --- Encoding (empty for the null image)
  std::vector<uint8_t> pngData() const;
  // Quality in 0..1 (clamped). JPEG has no alpha: transparent areas come out black.
  std::vector<uint8_t> jpegData(double quality) const;
  // Writes the PNG through a temporary file and a rename, so a failed write leaves no partial
  // file. False on any error.
  bool writePng(const std::string& path) const;

  // --- Named resources
  // The folder `named` searches (default: empty, meaning nothing is found).
  static void setResourceRoot(const std::string& folder);
  static std::string resourceRoot();
  // The screen scale that `named` prefers (default 2).
  static void setPreferredScale(double scale);
  // Looks `name` up in the resource root: "foo" or "foo.png" finds "foo@<preferred>x.png",
  // then the other "@3x"/"@2x" variants, then "foo.png"; a name with another extension
  // ("bg.jpg") is tried the same way with its own extension. Relative subfolders are allowed;
  // names that climb out of the root ("..") or are absolute find nothing. Found images are
  // cached by name until `clearNamedCache`; a miss is not cached.
  static Image named(std::string_view name);
  static void clearNamedCache();

  // True for an image made as opaque (filledARGB32): every pixel has full alpha.
  bool isOpaque() const;

  // --- Animation
  bool isAnimated() const;
  // The frames (empty for a still image) and their delays in seconds.
  const std::vector<Image>& frames() const;
  const std::vector<double>& frameDelays() const;
  // Sum of the frame delays (0 for a still image).
  double duration() const;

  // --- Derived images (of an animated image: stills made from its first frame, except withScale)
  // The same bitmap marked with another scale (so its point size changes). Keeps cap insets.
  Image withScale(double scale) const;
  // The colour painted through this image's alpha: same size and scale, every pixel the colour
  // with the pixel's alpha times the colour's alpha.
  Image tinted(Color color) const;
  // This image with each pixel's alpha multiplied by the mask's alpha, the mask stretched over
  // this image's size. With `inverseLuminance` the mask's brightness is used instead, black
  // letting the image through and white hiding it (the platform's grey image masks).
  Image masked(const Image& mask, bool inverseLuminance = false) const;
  // Drawn into a new image of `size` points at `scale` (stretched; nine-slice when stretchable).
  Image scaledTo(Size size, double scale = 1) const;
  // The part inside `rect` (points; rounded out to whole pixels and limited to the image). Null
  // when nothing is left.
  Image cropped(const Rect& rect) const;
  // Gaussian-like blur (three box passes) with standard deviation `radius` in points. The image
  // keeps its size; edges fade towards transparent.
  Image blurred(double radius) const;

  // --- Stretching
  // The same bitmap with cap insets in points. Insets larger than the image are limited to it.
  Image stretchable(EdgeInsets capInsets) const;
  // The older form: left and top caps; the right and bottom caps leave a one-point middle that
  // stretches (a cap of 0 stretches that whole direction).
  Image stretchableWithLeftCap(double leftCap, double topCap) const;
  bool isStretchable() const;
  EdgeInsets capInsets() const;

  struct Impl;

 private:
  explicit Image(std::shared_ptr<const Impl> impl) : impl_(std::move(impl)) {}
  friend struct ImageAccess;
  std::shared_ptr<const Impl> impl_;
};

}  // namespace gfx
