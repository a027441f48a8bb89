/*
 * Turns PNG, JPEG and GIF bytes, raw pixels or drawn content into immutable-style images backed by
 * premultiplied ARGB32 Cairo surfaces, and encodes, looks up by name and transforms them. Decoders
 * check dimensions before allocating pixels, fill a surface from newImageSurface, mark it dirty
 * and pass its ownership to ImageAccess::adopt, which wraps it in an Impl. Derived images get a
 * new surface or a copied Impl, so other holders of the source see no change. Failures come back
 * as a null image, an empty vector or false. Named lookups share one process-wide state whose
 * mutex guards the root, the preferred scale and the cache.
 */
#include "Graphics/Image.h"

#include <gif_lib.h>
#include <png.h>
#include <unistd.h>

// libjpeg's header needs FILE and size_t declared first.
#include <jerror.h>
#include <jpeglib.h>

#include <algorithm>
#include <cmath>
#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>

#include "Graphics/Context.h"
#include "Graphics/ImageInternal.h"

namespace gfx {

namespace {

// Both sides are bounded before the 64-bit product is formed, so the pixel count cannot overflow.
// Zero and negative sides are refused here too, which lets later code cast them to size_t.
bool dimensionsOk(int64_t w, int64_t h) {
  return w > 0 && h > 0 && w <= kMaxImageDimension && h <= kMaxImageDimension && w * h <= kMaxImagePixels;
}

// Packs straight RGBA into a premultiplied pixel with alpha in the top byte, the layout Cairo
// expects.
uint32_t premultiply(uint8_t r, uint8_t g, uint8_t b, uint8_t a) {
  // Divides by 255 with rounding, without a division. For c = 200 and alpha = 128, t is 25728, and
  // (25728 + 100) >> 8 gives 100; c = 255 with alpha 255 stays exactly 255.
  auto mul = [](unsigned c, unsigned alpha) {
    unsigned t = c * alpha + 128;
    return (t + (t >> 8)) >> 8;
  };
  return (uint32_t(a) << 24) | (mul(r, a) << 16) | (mul(g, a) << 8) | mul(b, a);
}

// Unpremultiplied RGBA bytes of one ARGB32 pixel.
void unpremultiply(uint32_t px, uint8_t out[4]) {
  unsigned a = px >> 24;
  unsigned r = (px >> 16) & 0xFF, g = (px >> 8) & 0xFF, b = px & 0xFF;
  // A fully transparent pixel holds no colour to recover, and dividing by its alpha would be a
  // division by zero.
  if (a == 0) {
    out[0] = out[1] = out[2] = out[3] = 0;
    return;
  }
  // The rounding is lossy at low alpha: 200 at alpha 128 is stored as 100 and comes back as (25500
  // + 64) / 128 = 199. The cap at 255 covers pixels whose colour exceeds their alpha.
  if (a < 255) {
    r = std::min(255u, (r * 255 + a / 2) / a);
    g = std::min(255u, (g * 255 + a / 2) / a);
    b = std::min(255u, (b * 255 + a / 2) / a);
  }
  out[0] = uint8_t(r);
  out[1] = uint8_t(g);
  out[2] = uint8_t(b);
  out[3] = uint8_t(a);
}

// The stride counts bytes, so the row offset is added to the byte pointer before the cast to
// 32-bit pixels.
uint32_t* rowOf(cairo_surface_t* s, int y) {
  return reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(s) +
                                     size_t(y) * cairo_image_surface_get_stride(s));
}

// ---------------------------------------------------------------- PNG

Image decodePng(std::span<const uint8_t> bytes, double scale) {
  // libpng stops reading after the pixel data; a file cut before its end chunk is refused
  // here like any other truncated file.
  static const uint8_t iend[4] = {'I', 'E', 'N', 'D'};
  // Searches from the end of the data, where the chunk normally sits, so an intact file matches
  // after a few bytes.
  if (std::search(bytes.rbegin(), bytes.rend(), std::rbegin(iend), std::rend(iend)) == bytes.rend())
    return {};
  png_image img;
  std::memset(&img, 0, sizeof img);
  // libpng's simplified reader needs a zeroed struct with the version set before the first call.
  img.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_memory(&img, bytes.data(), bytes.size())) {
    png_image_free(&img);
    return {};
  }
  // The header has been read but no pixels yet, so an oversized picture is refused before the
  // buffer below is allocated.
  if (!dimensionsOk(img.width, img.height)) {
    png_image_free(&img);
    return {};
  }
  // Asks libpng to convert whatever the file holds (palette, grey, 16-bit) to 8-bit straight RGBA,
  // so the loop below handles a single layout of four bytes per pixel.
  img.format = PNG_FORMAT_RGBA;
  std::vector<uint8_t> rgba(PNG_IMAGE_SIZE(img));
  if (!png_image_finish_read(&img, nullptr, rgba.data(), 0, nullptr)) {
    png_image_free(&img);
    return {};
  }
  int w = int(img.width), h = int(img.height);
  png_image_free(&img);
  cairo_surface_t* s = newImageSurface(w, h);
  if (!s) return {};
  for (int y = 0; y < h; ++y) {
    uint32_t* row = rowOf(s, y);
    const uint8_t* src = rgba.data() + size_t(y) * w * 4;
    for (int x = 0; x < w; ++x, src += 4) row[x] = premultiply(src[0], src[1], src[2], src[3]);
  }
  cairo_surface_mark_dirty(s);
  return ImageAccess::adopt(s, scale);
}

// ---------------------------------------------------------------- JPEG

struct JpegError {
  // Must stay the first member: jpegErrorExit gets a pointer to this manager and casts it to the
  // whole JpegError to reach the jump buffer.
  jpeg_error_mgr mgr;
  jmp_buf jump;
};

// Replaces libjpeg's default handler, which ends the process. Control returns to the setjmp in
// runJpegDecode or runJpegEncode, skipping the frames between, so objects that need a destructor
// must not live in those frames.
[[noreturn]] void jpegErrorExit(j_common_ptr cinfo) {
  auto* err = reinterpret_cast<JpegError*>(cinfo->err);
  std::longjmp(err->jump, 1);
}

// Warnings are silent, except those that mean the data is cut short or broken inside the
// compressed stream: libjpeg would pad such an image with grey, we refuse it instead.
void jpegEmitMessage(j_common_ptr cinfo, int level) {
  // Negative levels are warnings; the others are trace messages and are dropped.
  if (level < 0) {
    int code = cinfo->err->msg_code;
    if (code == JWRN_JPEG_EOF || code == JWRN_HIT_MARKER || code == JWRN_MUST_RESYNC) jpegErrorExit(cinfo);
    cinfo->err->num_warnings++;
  }
}

// The library's default prints to stderr.
void jpegOutputMessage(j_common_ptr) {}

// The decoding state lives outside the function that calls setjmp so that nothing it changes
// after setjmp needs to be volatile.
struct JpegDecode {
  jpeg_decompress_struct cinfo;
  JpegError err;
  // Owned by this struct until runJpegDecode returns true; then the caller must take it, as there
  // is no destructor to release it.
  cairo_surface_t* surface = nullptr;
};

// Decodes into d.surface. On true the caller owns the surface; on false it has been destroyed and
// set to null. The library's errors and the checks made here leave through the same setjmp branch,
// so cleanup is in one place.
bool runJpegDecode(JpegDecode& d, const uint8_t* data, size_t size) {
  d.cinfo.err = jpeg_std_error(&d.err.mgr);
  d.err.mgr.error_exit = jpegErrorExit;
  d.err.mgr.emit_message = jpegEmitMessage;
  d.err.mgr.output_message = jpegOutputMessage;
  // Has to be armed before the first library call that can fail, since jpegErrorExit jumps to it.
  if (setjmp(d.err.jump)) {
    jpeg_destroy_decompress(&d.cinfo);
    if (d.surface) cairo_surface_destroy(d.surface);
    d.surface = nullptr;
    return false;
  }
  jpeg_create_decompress(&d.cinfo);
  jpeg_mem_src(&d.cinfo, data, static_cast<unsigned long>(size));
  if (jpeg_read_header(&d.cinfo, TRUE) != JPEG_HEADER_OK)
    jpegErrorExit(reinterpret_cast<j_common_ptr>(&d.cinfo));
  // libjpeg does not convert CMYK or YCCK to RGB, so those are requested as CMYK and converted by
  // hand below. The output space must be set after the header is read and before decompression
  // starts.
  bool cmyk = d.cinfo.jpeg_color_space == JCS_CMYK || d.cinfo.jpeg_color_space == JCS_YCCK;
  d.cinfo.out_color_space = cmyk ? JCS_CMYK : JCS_RGB;
  if (!dimensionsOk(d.cinfo.image_width, d.cinfo.image_height))
    jpegErrorExit(reinterpret_cast<j_common_ptr>(&d.cinfo));
  jpeg_start_decompress(&d.cinfo);
  int w = int(d.cinfo.output_width), h = int(d.cinfo.output_height);
  int comps = d.cinfo.output_components;
  // The pixel loop steps by comps and reads three or four bytes, so a different component count
  // would misread the row.
  if (!dimensionsOk(w, h) || comps != (cmyk ? 4 : 3)) jpegErrorExit(reinterpret_cast<j_common_ptr>(&d.cinfo));
  d.surface = newImageSurface(w, h);
  if (!d.surface) jpegErrorExit(reinterpret_cast<j_common_ptr>(&d.cinfo));
  // The row buffer comes from libjpeg's image pool and is released with the decompressor, also
  // when an error jumps out of the loop.
  JSAMPARRAY line = (*d.cinfo.mem->alloc_sarray)(reinterpret_cast<j_common_ptr>(&d.cinfo), JPOOL_IMAGE,
                                                 JDIMENSION(w * comps), 1);
  // Adobe writes CMYK JPEGs inverted.
  bool inverted = cmyk && d.cinfo.saw_Adobe_marker;
  while (d.cinfo.output_scanline < d.cinfo.output_height) {
    int y = int(d.cinfo.output_scanline);
    if (jpeg_read_scanlines(&d.cinfo, line, 1) != 1) jpegErrorExit(reinterpret_cast<j_common_ptr>(&d.cinfo));
    uint32_t* row = rowOf(d.surface, y);
    const uint8_t* src = line[0];
    for (int x = 0; x < w; ++x, src += comps) {
      if (cmyk) {
        unsigned c = src[0], m = src[1], yy = src[2], k = src[3];
        // Brings both conventions to the one where 255 means no ink; each colour is then ink times
        // black. An uninverted c = 0, k = 127 becomes 255 and 128, giving red (255 * 128 + 127) /
        // 255 = 128.
        if (!inverted) c = 255 - c, m = 255 - m, yy = 255 - yy, k = 255 - k;
        row[x] = 0xFF000000u | (((c * k + 127) / 255) << 16) | (((m * k + 127) / 255) << 8) |
                 ((yy * k + 127) / 255);
      } else {
        row[x] = 0xFF000000u | (uint32_t(src[0]) << 16) | (uint32_t(src[1]) << 8) | src[2];
      }
    }
  }
  // Can still raise an error for a damaged tail; the setjmp branch then releases the finished
  // surface and the picture is refused.
  jpeg_finish_decompress(&d.cinfo);
  jpeg_destroy_decompress(&d.cinfo);
  return true;
}

Image decodeJpeg(std::span<const uint8_t> bytes, double scale) {
  // make_unique zeroes the struct, so jpeg_destroy_decompress finds null pointers and does nothing
  // harmful even if creating the decompressor is what failed.
  auto d = std::make_unique<JpegDecode>();
  if (!runJpegDecode(*d, bytes.data(), bytes.size())) return {};
  cairo_surface_mark_dirty(d->surface);
  return ImageAccess::adopt(d->surface, scale);
}

struct JpegEncode {
  jpeg_compress_struct cinfo;
  JpegError err;
  // Null with size 0 tells jpeg_mem_dest to allocate the buffer itself with malloc, which is why
  // jpegData releases it with std::free.
  unsigned char* out = nullptr;
  unsigned long outSize = 0;
};

// Writes the surface as RGB rows into e.out. rowBuf must hold at least three bytes per pixel of
// one row; it belongs to the caller, so a longjmp out of the library skips no destructor.
bool runJpegEncode(JpegEncode& e, cairo_surface_t* s, int quality, std::vector<uint8_t>& rowBuf) {
  e.cinfo.err = jpeg_std_error(&e.err.mgr);
  e.err.mgr.error_exit = jpegErrorExit;
  e.err.mgr.output_message = jpegOutputMessage;
  if (setjmp(e.err.jump)) {
    jpeg_destroy_compress(&e.cinfo);
    return false;
  }
  jpeg_create_compress(&e.cinfo);
  jpeg_mem_dest(&e.cinfo, &e.out, &e.outSize);
  int w = cairo_image_surface_get_width(s), h = cairo_image_surface_get_height(s);
  e.cinfo.image_width = JDIMENSION(w);
  e.cinfo.image_height = JDIMENSION(h);
  e.cinfo.input_components = 3;
  e.cinfo.in_color_space = JCS_RGB;
  // The defaults depend on the input colour space, so that is set first; they also reset the
  // quality, so jpeg_set_quality has to follow.
  jpeg_set_defaults(&e.cinfo);
  jpeg_set_quality(&e.cinfo, quality, TRUE);
  jpeg_start_compress(&e.cinfo, TRUE);
  // The library reads this same buffer on each call, so it is refilled for every row.
  JSAMPROW rows[1] = {rowBuf.data()};
  for (int y = 0; y < h; ++y) {
    // Premultiplied colour: transparent pixels come out black, as on the platform.
    const uint32_t* px = rowOf(s, y);
    for (int x = 0; x < w; ++x) {
      rowBuf[size_t(x) * 3] = uint8_t(px[x] >> 16);
      rowBuf[size_t(x) * 3 + 1] = uint8_t(px[x] >> 8);
      rowBuf[size_t(x) * 3 + 2] = uint8_t(px[x]);
    }
    jpeg_write_scanlines(&e.cinfo, rows, 1);
  }
  jpeg_finish_compress(&e.cinfo);
  jpeg_destroy_compress(&e.cinfo);
  return true;
}

// ---------------------------------------------------------------- GIF

struct GifReader {
  const uint8_t* data;
  size_t size;
  // Never exceeds size, because gifRead advances it by at most what is left; the subtraction there
  // relies on it.
  size_t pos;
};

// giflib's read callback over memory. At the end of the data it returns fewer bytes than asked,
// which giflib takes as a read error.
int gifRead(GifFileType* gif, GifByteType* buf, int len) {
  auto* r = static_cast<GifReader*>(gif->UserData);
  if (len <= 0) return 0;
  size_t n = std::min(size_t(len), r->size - r->pos);
  std::memcpy(buf, r->data + r->pos, n);
  r->pos += n;
  return int(n);
}

// Lets unique_ptr close the decoder on the many early returns of decodeGif.
struct GifCloser {
  void operator()(GifFileType* g) const {
    int err = 0;
    DGifCloseFile(g, &err);
  }
};

// Composes the frames on one canvas in file order, since a GIF frame may cover just a part of the
// picture and build on those before it. Each result is a full-canvas copy that can be shown alone.
// One bad frame refuses the whole file.
Image decodeGif(std::span<const uint8_t> bytes, double scale) {
  GifReader reader{bytes.data(), bytes.size(), 0};
  int err = 0;
  std::unique_ptr<GifFileType, GifCloser> gif(DGifOpen(&reader, gifRead, &err));
  if (!gif) return {};
  if (!dimensionsOk(gif->SWidth, gif->SHeight)) return {};
  if (DGifSlurp(gif.get()) != GIF_OK || gif->ImageCount < 1) return {};
  const int cw = gif->SWidth, ch = gif->SHeight;

  // canvas starts transparent and carries over from frame to frame; saved holds the copy that a
  // DISPOSE_PREVIOUS frame is undone with.
  std::vector<uint32_t> canvas(size_t(cw) * ch, 0), saved;
  std::vector<Image> frames;
  std::vector<double> delays;
  int prevDisposal = DISPOSAL_UNSPECIFIED;
  int prevL = 0, prevT = 0, prevR = 0, prevB = 0;
  for (int i = 0; i < gif->ImageCount; ++i) {
    const SavedImage& sp = gif->SavedImages[i];
    const GifImageDesc& desc = sp.ImageDesc;
    // These defaults stand for a frame without a graphics control block: nothing to undo, no
    // delay, no transparent index.
    GraphicsControlBlock gcb{DISPOSAL_UNSPECIFIED, false, 0, NO_TRANSPARENT_COLOR};
    DGifSavedExtensionToGCB(gif.get(), i, &gcb);
    // A frame's own colour table wins over the file's shared one.
    const ColorMapObject* cmap = desc.ColorMap ? desc.ColorMap : gif->SColorMap;
    if (!cmap || !sp.RasterBits || desc.Width <= 0 || desc.Height <= 0) return {};

    // Undo the previous frame as its disposal method asks.
    if (prevDisposal == DISPOSE_BACKGROUND) {
      // Clears to transparent, and just the rectangle the previous frame covered. Its bounds were
      // clipped to the canvas, so the fill stays inside the rows.
      for (int y = prevT; y < prevB; ++y)
        std::fill(canvas.begin() + size_t(y) * cw + prevL, canvas.begin() + size_t(y) * cw + prevR, 0u);
    } else if (prevDisposal == DISPOSE_PREVIOUS && !saved.empty()) {
      canvas = saved;
    }
    // Taken after the previous frame is undone and before this one is drawn; any other order would
    // save pixels that should vanish.
    if (gcb.DisposalMode == DISPOSE_PREVIOUS) saved = canvas;

    // Clips the frame to the canvas while the source keeps its own coordinates. With a canvas 100
    // wide, Left = 90 and Width = 20 give l = 90 and r = 100, so source columns 0 to 9 are drawn
    // and the rest is skipped.
    int l = std::clamp(desc.Left, 0, cw), t = std::clamp(desc.Top, 0, ch);
    int r = std::clamp(desc.Left + desc.Width, 0, cw), b = std::clamp(desc.Top + desc.Height, 0, ch);
    for (int y = t; y < b; ++y) {
      const GifByteType* src = sp.RasterBits + size_t(y - desc.Top) * desc.Width;
      uint32_t* dst = canvas.data() + size_t(y) * cw;
      for (int x = l; x < r; ++x) {
        int idx = src[x - desc.Left];
        // A transparent index leaves the earlier canvas pixel showing. An index past the end of
        // the colour table is treated the same way instead of reading beyond it.
        if (idx == gcb.TransparentColor || idx >= cmap->ColorCount) continue;
        const GifColorType& c = cmap->Colors[idx];
        dst[x] = 0xFF000000u | (uint32_t(c.Red) << 16) | (uint32_t(c.Green) << 8) | c.Blue;
      }
    }
    // Kept for the next round, because a frame's disposal takes effect only when its successor is
    // drawn.
    prevDisposal = gcb.DisposalMode;
    prevL = l, prevT = t, prevR = r, prevB = b;

    cairo_surface_t* s = newImageSurface(cw, ch);
    if (!s) return {};
    for (int y = 0; y < ch; ++y) std::memcpy(rowOf(s, y), canvas.data() + size_t(y) * cw, size_t(cw) * 4);
    cairo_surface_mark_dirty(s);
    frames.push_back(ImageAccess::adopt(s, scale));
    // Delays under 20 ms are played at 100 ms, as browsers and the platform's decoder do.
    delays.push_back(gcb.DelayTime < 2 ? 0.1 : gcb.DelayTime / 100.0);
  }
  // A GIF with one frame is returned as a plain still, so isAnimated is false for it.
  if (frames.size() == 1) return frames[0];
  return Image::animated(std::move(frames), std::move(delays));
}

// ---------------------------------------------------------------- files and resources

bool readFile(const std::string& path, std::vector<uint8_t>& out) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  in.seekg(0, std::ios::end);
  std::streamoff n = in.tellg();
  // tellg gives -1 when the position is unknown, for instance when the seek failed.
  if (n < 0 || n > (std::streamoff(1) << 30)) return false;
  in.seekg(0);
  out.resize(size_t(n));
  if (n > 0 && !in.read(reinterpret_cast<char*>(out.data()), n)) return false;
  return true;
}

struct NamedState {
  std::mutex mutex;
  std::string root;
  double preferredScale = 2;
  // Keyed by the name as the caller wrote it, without folder or scale. The transparent comparator
  // lets a string_view be looked up without building a string.
  std::map<std::string, Image, std::less<>> cache;
};

// A function-local static is created on first use, and the language makes that creation
// thread-safe.
NamedState& namedState() {
  static NamedState s;
  return s;
}

// Alpha of a pixel used as a mask value.
uint8_t maskValue(uint32_t px, bool inverseLuminance) {
  if (!inverseLuminance) return uint8_t(px >> 24);
  uint8_t c[4];
  unpremultiply(px, c);
  double lum = 0.299 * c[0] + 0.587 * c[1] + 0.114 * c[2];
  return uint8_t(std::lround(255 - lum));
}

// An Impl can be held by several Images, so methods that change scale or caps work on a copy.
std::shared_ptr<Image::Impl> cloneImpl(const Image& image) {
  return std::make_shared<Image::Impl>(*ImageAccess::impl(image));
}

}  // namespace

// ---------------------------------------------------------------- internal helpers

cairo_surface_t* newImageSurface(int width, int height) {
  if (!dimensionsOk(width, height)) return nullptr;
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
  // Cairo reports failure through an error surface, not a null pointer.
  if (cairo_surface_status(s) != CAIRO_STATUS_SUCCESS) {
    cairo_surface_destroy(s);
    return nullptr;
  }
  return s;
}

// Takes ownership of the surface on every path: it is either destroyed here or kept by the new
// Impl, so callers must not destroy it afterwards. A scale that is not positive and finite becomes
// 1.
Image ImageAccess::adopt(cairo_surface_t* surface, double scale) {
  if (!surface) return {};
  if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS ||
      cairo_surface_get_type(surface) != CAIRO_SURFACE_TYPE_IMAGE ||
      cairo_image_surface_get_format(surface) != CAIRO_FORMAT_ARGB32 ||
      cairo_image_surface_get_width(surface) <= 0 || cairo_image_surface_get_height(surface) <= 0) {
    cairo_surface_destroy(surface);
    return {};
  }
  auto impl = std::make_shared<Image::Impl>();
  impl->surface = surface;
  impl->scale = scale > 0 && std::isfinite(scale) ? scale : 1;
  return Image(std::move(impl));
}

// Approximates a Gaussian in place with three box blurs, at a cost per pixel that does not grow
// with sigma. Samples beyond the edges count as zero while the divisor stays the full box width,
// so edges fade out. Sigma is in pixels; a NaN or anything up to 0.2 leaves the data alone.
void boxBlur(uint8_t* data, int width, int height, int stride, int channels, double sigma) {
  if (!(sigma > 0.2) || width <= 0 || height <= 0) return;
  // Three box widths whose combined variance matches the Gaussian's.
  const int n = 3;
  // Box widths must be odd to have a centre, so the ideal width is bracketed by the odd wl and wl
  // + 2, and m passes use the smaller. For sigma = 2 the ideal is sqrt(17) = 4.12, so wl = 3, wu =
  // 5, m = 2 and the radii are 1, 1, 2.
  double wIdeal = std::sqrt(12 * sigma * sigma / n + 1);
  int wl = int(std::floor(wIdeal));
  if (wl % 2 == 0) --wl;
  int wu = wl + 2;
  int m = int(std::lround((12 * sigma * sigma - n * wl * wl - 4 * n * wl - 3 * n) / (-4.0 * wl - 4)));
  int radii[n];
  for (int i = 0; i < n; ++i) radii[i] = ((i < m ? wl : wu) - 1) / 2;

  // Sums over 2r + 1 samples divided with rounding by a multiply and shift, exact for every sum
  // a box of bytes reaches (below 2^16 for boxes under 256 wide).
  auto divider = [](int div) { return (uint64_t(1) << 40) / uint64_t(div) + 1; };
  auto average = [](uint32_t sum, int div, uint64_t reciprocal) {
    return uint8_t((uint64_t(sum + uint32_t(div / 2)) * reciprocal) >> 40);
  };
  // Along a row: its samples `channels` bytes apart, one channel at a time.
  std::vector<uint32_t> line(static_cast<size_t>(width));
  auto across = [&](uint8_t* row, int r) {
    const int div = 2 * r + 1;
    const uint64_t reciprocal = divider(div);
    for (int c = 0; c < channels; ++c) {
      for (int i = 0; i < width; ++i) line[size_t(i)] = row[size_t(i) * channels + c];
      uint32_t sum = 0;
      // The window for sample 0 covers 0 to r, cut short when the row is narrower than that.
      for (int i = 0; i <= std::min(r, width - 1); ++i) sum += line[size_t(i)];
      for (int i = 0; i < width; ++i) {
        row[size_t(i) * channels + c] = average(sum, div, reciprocal);
        // Slides the window from i - r .. i + r to the next sample; positions outside the row add
        // and drop nothing.
        const int add = i + r + 1, drop = i - r;
        if (add < width) sum += line[size_t(add)];
        if (drop >= 0) sum -= line[size_t(drop)];
      }
    }
  };
  // Down the columns: every byte of a row is a column of its own, all swept a row at a time
  // from a copy of the rows as they were.
  const size_t columns = size_t(width) * size_t(channels);
  std::vector<uint8_t> before(columns * size_t(height));
  std::vector<uint32_t> sums(columns);
  auto down = [&](int r) {
    const int div = 2 * r + 1;
    const uint64_t reciprocal = divider(div);
    // Copies just the used bytes of each row, so stride padding is neither read nor changed.
    for (int y = 0; y < height; ++y) std::memcpy(&before[size_t(y) * columns], data + size_t(y) * stride, columns);
    // The buffer is reused by each pass, so the sums of the last one must go.
    std::fill(sums.begin(), sums.end(), 0u);
    for (int y = 0; y <= std::min(r, height - 1); ++y) {
      const uint8_t* from = &before[size_t(y) * columns];
      for (size_t x = 0; x < columns; ++x) sums[x] += from[x];
    }
    for (int y = 0; y < height; ++y) {
      uint8_t* to = data + size_t(y) * stride;
      for (size_t x = 0; x < columns; ++x) to[x] = average(sums[x], div, reciprocal);
      const int add = y + r + 1, drop = y - r;
      if (add < height) {
        const uint8_t* from = &before[size_t(add) * columns];
        for (size_t x = 0; x < columns; ++x) sums[x] += from[x];
      }
      if (drop >= 0) {
        const uint8_t* from = &before[size_t(drop) * columns];
        for (size_t x = 0; x < columns; ++x) sums[x] -= from[x];
      }
    }
  };
  for (int r : radii) {
    // Radius 0 is a box one sample wide, which changes nothing.
    if (r <= 0) continue;
    for (int y = 0; y < height; ++y) across(data + size_t(y) * stride, r);
    down(r);
  }
}

// ---------------------------------------------------------------- accessors

int Image::pixelWidth() const { return impl_ ? cairo_image_surface_get_width(impl_->surface) : 0; }
int Image::pixelHeight() const { return impl_ ? cairo_image_surface_get_height(impl_->surface) : 0; }
double Image::scale() const { return impl_ ? impl_->scale : 1; }
// Size in points: 200 pixels at scale 2 are 100 points.
Size Image::size() const {
  if (!impl_) return {};
  return {pixelWidth() / impl_->scale, pixelHeight() / impl_->scale};
}
int Image::bytesPerRow() const { return impl_ ? cairo_image_surface_get_stride(impl_->surface) : 0; }
const uint8_t* Image::pixels() const {
  return impl_ ? cairo_image_surface_get_data(impl_->surface) : nullptr;
}

// Answers the premultiplied pixel; a null image or a position outside the bitmap reads as
// transparent 0.
uint32_t Image::pixelARGB(int x, int y) const {
  if (!impl_ || x < 0 || y < 0 || x >= pixelWidth() || y >= pixelHeight()) return 0;
  return rowOf(impl_->surface, y)[x];
}

// The colour is given back unpremultiplied, so at low alpha it can differ slightly from the one
// first stored.
Color Image::colorAt(int x, int y) const {
  uint8_t c[4];
  unpremultiply(pixelARGB(x, y), c);
  return Color::fromRGB(c[0], c[1], c[2], c[3] / 255.0);
}

// Two null images do not count as sharing.
bool Image::sharesBitmapWith(const Image& other) const {
  return impl_ && other.impl_ && impl_->surface == other.impl_->surface;
}

// ---------------------------------------------------------------- construction

Image Image::fromARGB32(int w, int h, const uint32_t* pixels, size_t bytesPerRow, double scale) {
  // bytesPerRow must cover a full row: 10 pixels need at least 40. Clamping w at 0 keeps a
  // negative width from turning into a huge size_t; newImageSurface then refuses it. The pixels
  // are copied as they are, so they must already be premultiplied.
  if (!pixels || bytesPerRow < size_t(std::max(w, 0)) * 4) return {};
  cairo_surface_t* s = newImageSurface(w, h);
  if (!s) return {};
  for (int y = 0; y < h; ++y)
    std::memcpy(rowOf(s, y), reinterpret_cast<const uint8_t*>(pixels) + size_t(y) * bytesPerRow,
                size_t(w) * 4);
  cairo_surface_mark_dirty(s);
  return ImageAccess::adopt(s, scale);
}

// Lets `fill` write the pixels directly, given the first row and the stride in bytes. When
// `recycled` can be reused its surface is written in place and `recycled` becomes null; otherwise
// it is left untouched and a new surface is made. A reused surface still holds its old pixels, so
// `fill` must write them all.
Image Image::filledARGB32(int w, int h, double scale, const std::function<void(uint32_t*, size_t)>& fill,
                          Image* recycled, bool opaque) {
  if (w <= 0 || h <= 0) return {};
  // Writing in place is allowed just when nobody else can see the bitmap: one holder of the Impl,
  // one reference to the surface, no frames, and the same size and format.
  if (recycled && recycled->impl_ && recycled->impl_.use_count() == 1 && recycled->impl_->frames.empty()) {
    cairo_surface_t* s = recycled->impl_->surface;
    if (s && cairo_surface_get_reference_count(s) == 1 && cairo_image_surface_get_width(s) == w &&
        cairo_image_surface_get_height(s) == h && cairo_image_surface_get_format(s) == CAIRO_FORMAT_ARGB32) {
      // Direct writes need flush before and mark_dirty after, so Cairo finishes pending drawing
      // and drops what it cached of the old pixels.
      cairo_surface_flush(s);
      fill(rowOf(s, 0), size_t(cairo_image_surface_get_stride(s)));
      cairo_surface_mark_dirty(s);
      auto impl = std::const_pointer_cast<Impl>(std::move(recycled->impl_));
      impl->scale = scale;
      // The Impl still describes the previous picture, so its caps and flags are reset along with
      // the scale.
      impl->stretchable = false;
      impl->opaque = opaque;
      impl->caps = {};
      recycled->impl_.reset();
      return Image(std::move(impl));
    }
  }
  cairo_surface_t* s = newImageSurface(w, h);
  if (!s) return {};
  cairo_surface_flush(s);
  fill(rowOf(s, 0), size_t(cairo_image_surface_get_stride(s)));
  cairo_surface_mark_dirty(s);
  auto impl = std::make_shared<Impl>();
  impl->surface = s;
  impl->scale = scale;
  impl->opaque = opaque;
  return Image(std::move(impl));
}

Image Image::solidColor(Color color, Size size, double scale) {
  // The negated test also refuses a NaN scale, which scale <= 0 would let through.
  if (size.isEmpty() || !(scale > 0)) return {};
  Context ctx(size, scale);
  ctx.setFillColor(color);
  ctx.fillRect({0, 0, size.width, size.height});
  return ctx.makeImage();
}

Image Image::animated(std::vector<Image> frames, std::vector<double> delays) {
  frames.erase(std::remove_if(frames.begin(), frames.end(), [](const Image& f) { return f.isNull(); }),
               frames.end());
  if (frames.empty()) return {};
  // Leaves one delay per frame: missing ones become 0.1 s and surplus ones are cut.
  delays.resize(frames.size(), 0.1);
  // The first frame's bitmap and scale stand for the whole image, so code that ignores animation
  // shows that frame.
  auto impl = std::make_shared<Impl>(*frames.front().impl_);
  impl->frames.clear();
  impl->delays.clear();
  for (auto& f : frames) {
    // Frames are stills: keep only their bitmaps.
    if (f.isAnimated()) f = f.frames().front();
  }
  impl->frames = std::move(frames);
  impl->delays = std::move(delays);
  return Image(std::move(impl));
}

// ---------------------------------------------------------------- decoding

bool Image::isPng(std::span<const uint8_t> b) {
  static const uint8_t sig[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  return b.size() >= 8 && std::memcmp(b.data(), sig, 8) == 0;
}

bool Image::isJpeg(std::span<const uint8_t> b) {
  return b.size() >= 3 && b[0] == 0xFF && b[1] == 0xD8 && b[2] == 0xFF;
}

bool Image::isGif(std::span<const uint8_t> b) {
  // Four bytes are enough to match both GIF87a and GIF89a.
  return b.size() >= 4 && std::memcmp(b.data(), "GIF8", 4) == 0;
}

// The leading bytes choose the decoder, not a file name. Unknown or too short data gives a null
// image.
Image Image::decode(std::span<const uint8_t> bytes, double scale) {
  if (!(scale > 0) || !std::isfinite(scale)) scale = 1;
  if (isPng(bytes)) return decodePng(bytes, scale);
  if (isJpeg(bytes)) return decodeJpeg(bytes, scale);
  if (isGif(bytes)) return decodeGif(bytes, scale);
  return {};
}

Image Image::fromFile(const std::string& path) { return fromFile(path, scaleFromFileName(path)); }

Image Image::fromFile(const std::string& path, double scale) {
  std::vector<uint8_t> bytes;
  if (!readFile(path, bytes)) return {};
  return decode(bytes, scale);
}

double Image::scaleFromFileName(std::string_view path) {
  size_t slash = path.find_last_of('/');
  std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
  size_t at = name.rfind('@');
  // Guarantees that both the digit and the x after the @ can be read.
  if (at == std::string_view::npos || at + 3 > name.size()) return 1;
  char digit = name[at + 1];
  if (digit < '1' || digit > '9' || name[at + 2] != 'x') return 1;
  if (at + 3 < name.size() && name[at + 3] != '.' && name[at + 3] != '~') return 1;
  return digit - '0';
}

// ---------------------------------------------------------------- encoding

std::vector<uint8_t> Image::pngData() const {
  if (!impl_) return {};
  int w = pixelWidth(), h = pixelHeight();
  // Pending Cairo drawing must reach the memory before its pixels are read directly.
  cairo_surface_flush(impl_->surface);
  std::vector<uint8_t> rgba(size_t(w) * h * 4);
  for (int y = 0; y < h; ++y) {
    const uint32_t* row = rowOf(impl_->surface, y);
    for (int x = 0; x < w; ++x) unpremultiply(row[x], &rgba[(size_t(y) * w + x) * 4]);
  }
  png_image img;
  std::memset(&img, 0, sizeof img);
  img.version = PNG_IMAGE_VERSION;
  img.width = png_uint_32(w);
  img.height = png_uint_32(h);
  img.format = PNG_FORMAT_RGBA;
  png_alloc_size_t size = 0;
  // With a null buffer libpng only reports the size needed; the second call writes, and updates
  // size to the bytes actually used.
  if (!png_image_write_to_memory(&img, nullptr, &size, 0, rgba.data(), 0, nullptr)) return {};
  std::vector<uint8_t> out(size);
  if (!png_image_write_to_memory(&img, out.data(), &size, 0, rgba.data(), 0, nullptr)) return {};
  out.resize(size);
  return out;
}

std::vector<uint8_t> Image::jpegData(double quality) const {
  if (!impl_) return {};
  // Written this way so that NaN also becomes 0. The encoder then gets 1 to 100: 0.8 gives 80, 0
  // gives 1 and anything above 1 gives 100.
  if (!(quality >= 0)) quality = 0;
  int q = std::clamp(int(std::lround(std::min(quality, 1.0) * 100)), 1, 100);
  cairo_surface_flush(impl_->surface);
  std::vector<uint8_t> rowBuf(size_t(pixelWidth()) * 3);
  auto e = std::make_unique<JpegEncode>();
  bool ok = runJpegEncode(*e, impl_->surface, q, rowBuf);
  std::vector<uint8_t> out;
  if (ok && e->out) out.assign(e->out, e->out + e->outSize);
  std::free(e->out);
  return out;
}

bool Image::writePng(const std::string& path) const {
  std::vector<uint8_t> data = pngData();
  if (data.empty()) return false;
  // The data goes to a neighbour file that is renamed over the target, so a reader sees the old
  // file or the complete new one, and a failed write leaves the old one in place. The same folder
  // keeps the rename within one file system.
  std::string tmp = path + ".tmp-" + std::to_string(::getpid());
  {
    // The inner block closes the stream before the rename.
    std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
    if (!out) return false;
    out.write(reinterpret_cast<const char*>(data.data()), std::streamsize(data.size()));
    out.flush();
    if (!out) {
      out.close();
      std::remove(tmp.c_str());
      return false;
    }
  }
  std::error_code ec;
  std::filesystem::rename(tmp, path, ec);
  if (ec) {
    std::remove(tmp.c_str());
    return false;
  }
  return true;
}

// ---------------------------------------------------------------- named resources

void Image::setResourceRoot(const std::string& folder) {
  auto& s = namedState();
  std::lock_guard lock(s.mutex);
  // Cached names are relative to the root, so they mean other files once it changes.
  if (s.root != folder) s.cache.clear();
  s.root = folder;
}

std::string Image::resourceRoot() {
  auto& s = namedState();
  std::lock_guard lock(s.mutex);
  return s.root;
}

void Image::setPreferredScale(double scale) {
  auto& s = namedState();
  std::lock_guard lock(s.mutex);
  // The cached picks were made for the old scale. Zero, negative and NaN values are ignored.
  if (scale > 0 && s.preferredScale != scale) s.cache.clear();
  if (scale > 0) s.preferredScale = scale;
}

void Image::clearNamedCache() {
  auto& s = namedState();
  std::lock_guard lock(s.mutex);
  s.cache.clear();
}

// Finds a picture below the resource root, trying scale variants in order of preference, and
// caches a hit under the given name. A miss is not cached, so a file added later is found by the
// next call.
Image Image::named(std::string_view name) {
  auto& s = namedState();
  std::string root;
  double preferred;
  {
    // Held just to consult the cache and copy the settings; files are read without it, so a slow
    // load does not block other threads.
    std::lock_guard lock(s.mutex);
    auto it = s.cache.find(name);
    if (it != s.cache.end()) return it->second;
    root = s.root;
    preferred = s.preferredScale;
  }
  if (root.empty() || name.empty()) return {};
  // Absolute names and names with a ".." part are refused, because joining them to the root could
  // lead outside it.
  std::filesystem::path rel(name);
  if (rel.is_absolute()) return {};
  for (const auto& part : rel)
    if (part == "..") return {};

  std::string base(name), ext = ".png";
  std::string fileName = rel.filename().string();
  size_t dot = fileName.rfind('.');
  // A leading dot does not start an extension, so ".icon" keeps its name and gets ".png". For
  // "icons/star.gif", ext is ".gif" and base keeps the folder: "icons/star".
  if (dot != std::string::npos && dot > 0) {
    ext = fileName.substr(dot);
    base = std::string(name.substr(0, name.size() - ext.size()));
  }
  // A name that already carries a scale marker is looked up as it stands.
  std::vector<std::pair<std::string, double>> candidates;
  double marked = scaleFromFileName(base + ext);
  // "@1x" gives the same scale as no marker at all, so it has to be recognised by its text.
  bool hasMarker = marked != 1 || (base.size() > 3 && base.compare(base.size() - 3, 3, "@1x") == 0);
  if (hasMarker) {
    candidates.push_back({base + ext, marked});
  } else {
    // A preferred scale of 2 tries @2x, @3x, then the plain file; 3 tries @3x, @2x, plain. Any
    // other value, such as 1, tries @3x, @2x, plain.
    int p = int(std::lround(preferred));
    if (p >= 2 && p <= 3) candidates.push_back({base + "@" + std::to_string(p) + "x" + ext, p});
    for (int k = 3; k >= 2; --k)
      if (k != p) candidates.push_back({base + "@" + std::to_string(k) + "x" + ext, k});
    candidates.push_back({base + ext, 1});
  }
  Image found;
  for (const auto& [file, scale] : candidates) {
    std::filesystem::path full = std::filesystem::path(root) / file;
    std::error_code ec;
    if (!std::filesystem::is_regular_file(full, ec)) continue;
    found = fromFile(full.string(), scale);
    // A file that exists but does not decode is passed over for the next candidate.
    if (found) break;
  }
  if (found) {
    std::lock_guard lock(s.mutex);
    // The root may have changed while the lock was released; a picture from the old one must not
    // enter the new cache. If another thread stored the name first, emplace keeps that entry.
    if (s.root == root) s.cache.emplace(std::string(name), found);
  }
  return found;
}

// ---------------------------------------------------------------- animation

bool Image::isAnimated() const { return impl_ && impl_->frames.size() > 1; }

bool Image::isOpaque() const { return impl_ && impl_->opaque; }

const std::vector<Image>& Image::frames() const {
  // Gives null images a vector that outlives the call, as the method returns a reference.
  static const std::vector<Image> none;
  return impl_ ? impl_->frames : none;
}

const std::vector<double>& Image::frameDelays() const {
  static const std::vector<double> none;
  return impl_ ? impl_->delays : none;
}

// Seconds for one pass through the frames; 0 when there are no delays.
double Image::duration() const {
  double sum = 0;
  for (double d : frameDelays()) sum += d;
  return sum;
}

// ---------------------------------------------------------------- derived images

Image Image::withScale(double scale) const {
  if (!impl_ || !(scale > 0) || !std::isfinite(scale)) return *this;
  auto impl = cloneImpl(*this);
  impl->scale = scale;
  // Frames carry their own scale and must agree with the image that holds them.
  for (auto& f : impl->frames) f = f.withScale(scale);
  return Image(std::move(impl));
}

// Paints the colour through the image's alpha: the original colours are discarded, and the
// result's alpha is the image's times the colour's. Caps are put back, since adopt starts a plain
// image.
Image Image::tinted(Color color) const {
  if (!impl_) return {};
  cairo_surface_t* s = newImageSurface(pixelWidth(), pixelHeight());
  if (!s) return {};
  cairo_t* cr = cairo_create(s);
  Color c = color.clamped();
  cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a);
  cairo_mask_surface(cr, impl_->surface, 0, 0);
  cairo_destroy(cr);
  Image out = ImageAccess::adopt(s, impl_->scale);
  if (out && impl_->stretchable) return out.stretchable(impl_->caps);
  return out;
}

// Multiplies the image by an 8-bit alpha surface built from the mask, stretched over the whole
// image whatever its own size.
Image Image::masked(const Image& mask, bool inverseLuminance) const {
  if (!impl_ || !mask.impl_) return {};
  int w = pixelWidth(), h = pixelHeight();
  int mw = mask.pixelWidth(), mh = mask.pixelHeight();
  cairo_surface_t* alpha = cairo_image_surface_create(CAIRO_FORMAT_A8, mw, mh);
  if (cairo_surface_status(alpha) != CAIRO_STATUS_SUCCESS) {
    cairo_surface_destroy(alpha);
    return {};
  }
  cairo_surface_flush(alpha);
  uint8_t* adata = cairo_image_surface_get_data(alpha);
  int astride = cairo_image_surface_get_stride(alpha);
  for (int y = 0; y < mh; ++y) {
    const uint32_t* src = rowOf(mask.impl_->surface, y);
    for (int x = 0; x < mw; ++x) adata[size_t(y) * astride + x] = maskValue(src[x], inverseLuminance);
  }
  cairo_surface_mark_dirty(alpha);

  cairo_surface_t* s = newImageSurface(w, h);
  if (!s) {
    cairo_surface_destroy(alpha);
    return {};
  }
  cairo_t* cr = cairo_create(s);
  cairo_set_source_surface(cr, impl_->surface, 0, 0);
  cairo_pattern_t* mp = cairo_pattern_create_for_surface(alpha);
  cairo_matrix_t m;
  // A pattern matrix maps from the target to the pattern, hence mask size over image size: a mask
  // 50 wide on an image 100 wide gives 0.5, so x = 80 reads the mask at 40.
  cairo_matrix_init_scale(&m, double(mw) / w, double(mh) / h);
  cairo_pattern_set_matrix(mp, &m);
  // Repeats the mask's edge pixels; otherwise filtering at the border would blend in transparency
  // and fade the image's rim.
  cairo_pattern_set_extend(mp, CAIRO_EXTEND_PAD);
  cairo_mask(cr, mp);
  cairo_pattern_destroy(mp);
  cairo_destroy(cr);
  // The pattern held its own reference to this surface; this drops the one from its creation.
  cairo_surface_destroy(alpha);
  return ImageAccess::adopt(s, impl_->scale);
}

// Redraws the image at a size in points, giving a bitmap of about size times scale pixels.
Image Image::scaledTo(Size size, double scale) const {
  if (!impl_ || size.isEmpty() || !(scale > 0)) return {};
  Context ctx(size, scale);
  if (!ctx.isValid()) return {};
  ctx.drawImage(*this, {0, 0, size.width, size.height});
  return ctx.makeImage();
}

// The rectangle is in points and is widened to whole pixels, then cut to the bitmap. Nothing left
// gives a null image.
Image Image::cropped(const Rect& rect) const {
  if (!impl_) return {};
  double s = impl_->scale;
  Rect px = Rect{rect.x() * s, rect.y() * s, rect.width() * s, rect.height() * s}.standardized();
  // Snap coordinates that are integral up to rounding noise before rounding outwards.
  auto snap = [](double v) { return std::abs(v - std::round(v)) < 1e-6 ? std::round(v) : v; };
  px = Rect{snap(px.minX()), snap(px.minY()), snap(px.maxX()) - snap(px.minX()),
            snap(px.maxY()) - snap(px.minY())}
           .integral()
           .intersection(Rect{0, 0, double(pixelWidth()), double(pixelHeight())});
  if (px.isNull() || px.isEmpty()) return {};
  int x0 = int(px.x()), y0 = int(px.y()), w = int(px.width()), h = int(px.height());
  cairo_surface_t* out = newImageSurface(w, h);
  if (!out) return {};
  for (int y = 0; y < h; ++y) std::memcpy(rowOf(out, y), rowOf(impl_->surface, y0 + y) + x0, size_t(w) * 4);
  cairo_surface_mark_dirty(out);
  return ImageAccess::adopt(out, s);
}

// Blurs a copy, so the source keeps its pixels. The radius is in points and serves as sigma after
// scaling: 4 at scale 2 blurs with sigma 8. A radius that is not positive and finite gives an
// unblurred copy.
Image Image::blurred(double radius) const {
  if (!impl_) return {};
  int w = pixelWidth(), h = pixelHeight();
  cairo_surface_t* out = newImageSurface(w, h);
  if (!out) return {};
  for (int y = 0; y < h; ++y) std::memcpy(rowOf(out, y), rowOf(impl_->surface, y), size_t(w) * 4);
  if (radius > 0 && std::isfinite(radius))
    boxBlur(cairo_image_surface_get_data(out), w, h, cairo_image_surface_get_stride(out), 4,
            radius * impl_->scale);
  cairo_surface_mark_dirty(out);
  return ImageAccess::adopt(out, impl_->scale);
}

// Marks a copy as stretchable, with caps in points made to fit the image.
Image Image::stretchable(EdgeInsets caps) const {
  if (!impl_) return {};
  Size sz = size();
  // Negative and non-finite caps become 0, and a pair too large for its side shrinks in
  // proportion: 30 and 30 on a width of 40 become 20 and 20. The two then never exceed the side,
  // apart from rounding.
  auto fit = [](double& a, double& b, double total) {
    a = std::max(0.0, std::isfinite(a) ? a : 0.0);
    b = std::max(0.0, std::isfinite(b) ? b : 0.0);
    if (a + b > total && a + b > 0) {
      double k = total / (a + b);
      a *= k;
      b *= k;
    }
  };
  fit(caps.left, caps.right, sz.width);
  fit(caps.top, caps.bottom, sz.height);
  auto impl = cloneImpl(*this);
  impl->caps = caps;
  impl->stretchable = true;
  return Image(std::move(impl));
}

// Derives the far caps so that a one-point middle is left to stretch: width 21 with a left cap of
// 10 gets a right cap of 10. A cap of 0 or less sets no insets along that axis.
Image Image::stretchableWithLeftCap(double leftCap, double topCap) const {
  if (!impl_) return {};
  Size sz = size();
  const double px = 1;  // the stretched middle: one point wide
  EdgeInsets caps;
  if (leftCap > 0) {
    caps.left = leftCap;
    caps.right = std::max(0.0, sz.width - leftCap - px);
  }
  if (topCap > 0) {
    caps.top = topCap;
    caps.bottom = std::max(0.0, sz.height - topCap - px);
  }
  return stretchable(caps);
}

bool Image::isStretchable() const { return impl_ && impl_->stretchable; }
EdgeInsets Image::capInsets() const { return impl_ ? impl_->caps : EdgeInsets{}; }

}  // namespace gfx
