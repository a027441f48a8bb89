#include "Graphics/Context.h"

#include <cairo.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <limits>

#include "Graphics/ImageInternal.h"
#include "Graphics/ThinRaster.h"

namespace gfx {

namespace {

constexpr Color kDefaultShadowColor{0, 0, 0, 1.0 / 3};
constexpr double kTwoPi = 6.28318530717958647692;

cairo_operator_t toCairo(BlendMode m) {
  switch (m) {
    case BlendMode::Normal: return CAIRO_OPERATOR_OVER;
    case BlendMode::Multiply: return CAIRO_OPERATOR_MULTIPLY;
    case BlendMode::Screen: return CAIRO_OPERATOR_SCREEN;
    case BlendMode::Overlay: return CAIRO_OPERATOR_OVERLAY;
    case BlendMode::Darken: return CAIRO_OPERATOR_DARKEN;
    case BlendMode::Lighten: return CAIRO_OPERATOR_LIGHTEN;
    case BlendMode::ColorDodge: return CAIRO_OPERATOR_COLOR_DODGE;
    case BlendMode::ColorBurn: return CAIRO_OPERATOR_COLOR_BURN;
    case BlendMode::SoftLight: return CAIRO_OPERATOR_SOFT_LIGHT;
    case BlendMode::HardLight: return CAIRO_OPERATOR_HARD_LIGHT;
    case BlendMode::Difference: return CAIRO_OPERATOR_DIFFERENCE;
    case BlendMode::Exclusion: return CAIRO_OPERATOR_EXCLUSION;
    case BlendMode::Hue: return CAIRO_OPERATOR_HSL_HUE;
    case BlendMode::Saturation: return CAIRO_OPERATOR_HSL_SATURATION;
    case BlendMode::Color: return CAIRO_OPERATOR_HSL_COLOR;
    case BlendMode::Luminosity: return CAIRO_OPERATOR_HSL_LUMINOSITY;
    case BlendMode::Clear: return CAIRO_OPERATOR_CLEAR;
    case BlendMode::Copy: return CAIRO_OPERATOR_SOURCE;
    case BlendMode::SourceIn: return CAIRO_OPERATOR_IN;
    case BlendMode::SourceOut: return CAIRO_OPERATOR_OUT;
    case BlendMode::SourceAtop: return CAIRO_OPERATOR_ATOP;
    case BlendMode::DestinationOver: return CAIRO_OPERATOR_DEST_OVER;
    case BlendMode::DestinationIn: return CAIRO_OPERATOR_DEST_IN;
    case BlendMode::DestinationOut: return CAIRO_OPERATOR_DEST_OUT;
    case BlendMode::DestinationAtop: return CAIRO_OPERATOR_DEST_ATOP;
    case BlendMode::XOR: return CAIRO_OPERATOR_XOR;
    case BlendMode::PlusDarker: return CAIRO_OPERATOR_DARKEN;
    case BlendMode::PlusLighter: return CAIRO_OPERATOR_ADD;
  }
  return CAIRO_OPERATOR_OVER;
}

AffineTransform fromCairo(const cairo_matrix_t& m) { return {m.xx, m.yx, m.xy, m.yy, m.x0, m.y0}; }

void setSource(cairo_t* cr, Color c, double alpha) {
  Color k = c.clamped();
  cairo_set_source_rgba(cr, k.r, k.g, k.b, k.a * alpha);
}

// Appends a Path to a Cairo path (quadratic curves become cubics).
void appendPath(cairo_t* cr, const Path& path) {
  Point cur, start;
  for (const auto& e : path.elements()) {
    switch (e.type) {
      case Path::ElementType::MoveTo:
        cairo_move_to(cr, e.points[0].x, e.points[0].y);
        cur = start = e.points[0];
        break;
      case Path::ElementType::LineTo:
        cairo_line_to(cr, e.points[0].x, e.points[0].y);
        cur = e.points[0];
        break;
      case Path::ElementType::QuadTo: {
        Point c = e.points[0], end = e.points[1];
        Point c1 = cur + (c - cur) * (2.0 / 3.0), c2 = end + (c - end) * (2.0 / 3.0);
        cairo_curve_to(cr, c1.x, c1.y, c2.x, c2.y, end.x, end.y);
        cur = end;
        break;
      }
      case Path::ElementType::CurveTo:
        cairo_curve_to(cr, e.points[0].x, e.points[0].y, e.points[1].x, e.points[1].y, e.points[2].x,
                       e.points[2].y);
        cur = e.points[2];
        break;
      case Path::ElementType::Close:
        cairo_close_path(cr);
        cur = start;
        break;
    }
  }
}

// Keeps the current path aside while a helper uses the path for its own shape, and puts it back.
class PathKeeper {
 public:
  explicit PathKeeper(cairo_t* cr) : cr_(cr) {
    if (cairo_has_current_point(cr_)) saved_ = cairo_copy_path(cr_);
    cairo_new_path(cr_);
  }
  ~PathKeeper() {
    cairo_new_path(cr_);
    if (saved_) {
      cairo_append_path(cr_, saved_);
      cairo_path_destroy(saved_);
    }
  }
  PathKeeper(const PathKeeper&) = delete;
  PathKeeper& operator=(const PathKeeper&) = delete;

 private:
  cairo_t* cr_;
  cairo_path_t* saved_ = nullptr;
};

Rect boundsOfCorners(const Point (&p)[4]) {
  double x0 = p[0].x, x1 = p[0].x, y0 = p[0].y, y1 = p[0].y;
  for (const Point& q : p) {
    x0 = std::min(x0, q.x);
    x1 = std::max(x1, q.x);
    y0 = std::min(y0, q.y);
    y1 = std::max(y1, q.y);
  }
  return {x0, y0, x1 - x0, y1 - y0};
}

// A user-space rectangle's bounding box in device pixels.
Rect userToDeviceRect(cairo_t* cr, const Rect& r) {
  Rect s = r.standardized();
  Point p[4] = {{s.minX(), s.minY()}, {s.maxX(), s.minY()}, {s.minX(), s.maxY()}, {s.maxX(), s.maxY()}};
  for (Point& q : p) cairo_user_to_device(cr, &q.x, &q.y);
  return boundsOfCorners(p);
}

int pixelsFor(double points, double scale) {
  double v = points * scale;
  if (!(v > 0) || !std::isfinite(v)) return 0;
  double r = std::round(v);
  if (std::abs(v - r) < 1e-6) return int(std::min(r, 1e9));
  return int(std::min(std::ceil(v), 1e9));
}

struct State {
  Color fill = Color::black();
  Color stroke = Color::black();
  double lineWidth = 1;
  LineCap cap = LineCap::Butt;
  LineJoin join = LineJoin::Miter;
  double miterLimit = 10;
  std::vector<double> dash;
  double dashPhase = 0;
  bool antialias = true;
  bool fastAntialias = false;
  double alpha = 1;
  BlendMode blend = BlendMode::Normal;
  bool shadow = false;
  Size shadowOffset;
  double shadowBlur = 0;
  Color shadowColor = kDefaultShadowColor;
};

using DrawFn = std::function<void(cairo_t*, double alpha)>;

}  // namespace

BlendMode blendModeFromInt(int mode) {
  if (mode < 0 || mode > int(BlendMode::PlusLighter)) return BlendMode::Normal;
  return BlendMode(mode);
}

Gradient Gradient::evenlySpaced(std::span<const Color> colors) {
  Gradient g;
  size_t n = colors.size();
  for (size_t i = 0; i < n; ++i) g.stops.push_back({n == 1 ? 0.0 : double(i) / double(n - 1), colors[i]});
  return g;
}

Gradient Gradient::evenlySpaced(std::initializer_list<Color> colors) {
  return evenlySpaced(std::span<const Color>(colors.begin(), colors.size()));
}

Gradient Gradient::fromComponents(std::span<const double> c) {
  std::vector<Color> colors;
  for (size_t i = 0; i + 4 <= c.size(); i += 4) colors.push_back({c[i], c[i + 1], c[i + 2], c[i + 3]});
  return evenlySpaced(colors);
}

namespace context_detail {

// The colours of a linear gradient padded at both ends, as the compositor's gradient source
// works them out: the stops sorted by location (locations clamped to 0 .. 1 and taken to 1/65536,
// colours to 16 bits a channel, the alpha times `alpha`), each colour interpolated in single
// precision between the two stops about a position in 1/65536 of the axis, premultiplied and
// rounded to 8 bits a channel.
class GradientColors {
 public:
  GradientColors(const Gradient& g, double alpha) {
    std::vector<Gradient::Stop> sorted = g.stops;
    std::stable_sort(sorted.begin(), sorted.end(), [](const auto& a, const auto& b) { return a.location < b.location; });
    const auto to16 = [](double v) { return float(uint16_t(std::clamp(v, 0.0, 1.0) * 65535.0 + 0.5)); };
    for (const auto& s : sorted) {
      const Color c = s.color.clamped();
      // The location on the 1/65536 grid, rounded to nearest.
      const int64_t x = int64_t(std::nearbyint(std::clamp(s.location, 0.0, 1.0) * 65536));
      stops_.push_back({x, {to16(c.a * alpha), to16(c.r), to16(c.g), to16(c.b)}});
    }
  }

  // The colour (premultiplied 0xAARRGGBB) at `t` along the axis (0 at its start, 1 at its end).
  uint32_t at(double t) const {
    if (stops_.empty()) return 0;
    const double scaled = std::clamp(t * 65536, -2147483648.0, 2147483647.0);
    const int64_t pos = int64_t(scaled);
    size_t n = 0;
    while (n < stops_.size() && pos >= stops_[n].x) ++n;
    // Beyond the first and the last stop the padding repeats their colours.
    const bool padded = n == 0 || n == stops_.size();
    const Stop& left = stops_[n == 0 ? 0 : n - 1];
    const Stop& right = stops_[n == stops_.size() ? n - 1 : n];
    float base[4], slope[4] = {0, 0, 0, 0};
    const float lx = float(left.x) * (1.0f / 65536.0f), rx = float(right.x) * (1.0f / 65536.0f);
    const float width = rx - lx;
    for (int c = 0; c < 4; ++c) {
      const float l = left.color[c] * (1.0f / 257.0f), r = right.color[c] * (1.0f / 257.0f);
      const float scale = c == 0 ? 1.0f : 1.0f / 255.0f;
      if (padded || (-std::numeric_limits<float>::min() < width && width < std::numeric_limits<float>::min())) {
        base[c] = c == 0 ? (l + r) / 2.0f : (l + r) / 510.0f;
      } else {
        const float inverse = 1.0f / width;
        base[c] = (l * rx - r * lx) * inverse * scale;
        slope[c] = (r - l) * inverse * scale;
      }
    }
    const float y = float(pos) * (1.0f / 65536.0f);
    const float a = slope[0] * y + base[0];
    uint32_t out = uint32_t(uint8_t(a + 0.5f)) << 24;
    for (int c = 1; c < 4; ++c) out |= uint32_t(uint8_t(a * (slope[c] * y + base[c]) + 0.5f)) << (24 - 8 * c);
    return out;
  }

 private:
  struct Stop {
    int64_t x;
    float color[4];  // alpha, red, green, blue in 0 .. 65535
  };
  std::vector<Stop> stops_;
};

// A new image of `width` x `height` pixels holding what `surface` shows.
Image copyOf(cairo_surface_t* surface, int width, int height, double scale) {
  cairo_surface_t* out = newImageSurface(width, height);
  if (!out) return {};
  cairo_t* c = cairo_create(out);
  cairo_set_source_surface(c, surface, 0, 0);
  cairo_set_operator(c, CAIRO_OPERATOR_SOURCE);
  cairo_paint(c);
  cairo_destroy(c);
  return ImageAccess::adopt(out, scale);
}

}  // namespace context_detail

// ---------------------------------------------------------------- digest

void DrawingDigest::addDouble(double v) { words_.push_back(std::bit_cast<uint64_t>(v)); }

void DrawingDigest::addString(std::string_view s) {
  words_.push_back(s.size());
  for (size_t i = 0; i < s.size(); i += 8) {
    uint64_t w = 0;
    std::memcpy(&w, s.data() + i, std::min<size_t>(8, s.size() - i));
    words_.push_back(w);
  }
}

void DrawingDigest::addString(std::u16string_view s) {
  words_.push_back(s.size());
  for (size_t i = 0; i < s.size(); i += 4) {
    uint64_t w = 0;
    std::memcpy(&w, s.data() + i, std::min<size_t>(4, s.size() - i) * sizeof(char16_t));
    words_.push_back(w);
  }
}

void DrawingDigest::addColor(const Color& c) {
  addDouble(c.r);
  addDouble(c.g);
  addDouble(c.b);
  addDouble(c.a);
}

void DrawingDigest::hold(const Image& image) {
  const Image::Impl* impl = ImageAccess::impl(image);
  words_.push_back(reinterpret_cast<uintptr_t>(impl));
  if (impl && (held_.empty() || ImageAccess::impl(held_.back()) != impl)) held_.push_back(image);
}

namespace context_digest_detail {

// The kinds of entries of a digest.
enum Entry : uint64_t {
  kBegin = 0x4449474553540001,
  kSave,
  kRestore,
  kClip,
  kPaintPath,
  kClearRect,
  kLinearGradient,
  kRadialGradient,
  kPathGradient,
  kImage,
  kBitmap,
  kTiledImage,
  kNative,
  kState,
  kMatrix,
  kPath,
};

}  // namespace context_digest_detail

struct Context::Impl {
  cairo_t* cr = nullptr;
  bool borrowed = false;  // cr belongs to the caller
  cairo_matrix_t base;    // user-to-device transform of the base (points) space
  double scale = 1;
  Size size;
  int pixelWidth = 0, pixelHeight = 0;  // target's pixel size when known
  bool valid = false;
  bool allowsAntialias = true;
  State st;
  std::vector<State> stack;
  // The digest being made (see DrawingDigest), and what it last told of the state and transform.
  std::unique_ptr<DrawingDigest> digest;
  bool untold = false;  // something was painted that the digest does not tell
  int quiet = 0;        // inside an operation already told
  std::vector<uint64_t> toldState, stateScratch;
  cairo_matrix_t toldMatrix{};
  bool matrixTold = false;

  ~Impl() {
    if (!cr) return;
    if (borrowed) {
      for (size_t i = 0; i < stack.size(); ++i) cairo_restore(cr);
      cairo_restore(cr);
    }
    cairo_destroy(cr);
  }

  bool antialiasOn() const { return st.antialias && allowsAntialias; }

  bool telling() const { return digest && !untold && quiet == 0; }

  // Tells an operation with the state and transform it paints with (each told again only when it
  // changed since), and the current path when it uses it.
  void tell(uint64_t entry, bool withPath) {
    using namespace context_digest_detail;
    DrawingDigest& d = *digest;
    std::vector<uint64_t>& now = stateScratch;
    now.clear();
    const auto bits = [](double v) { return std::bit_cast<uint64_t>(v); };
    for (const Color& c : {st.fill, st.stroke, st.shadowColor})
      for (double v : {c.r, c.g, c.b, c.a}) now.push_back(bits(v));
    now.push_back(bits(st.lineWidth));
    now.push_back(uint64_t(st.cap) | uint64_t(st.join) << 8 | uint64_t(antialiasOn()) << 16 |
                  uint64_t(st.fastAntialias) << 17 | uint64_t(st.shadow) << 18 | uint64_t(st.blend) << 24);
    now.push_back(bits(st.miterLimit));
    now.push_back(bits(st.dashPhase));
    now.push_back(bits(st.alpha));
    now.push_back(bits(st.shadowOffset.width));
    now.push_back(bits(st.shadowOffset.height));
    now.push_back(bits(st.shadowBlur));
    now.push_back(bits(cairo_get_tolerance(cr)));
    now.push_back(st.dash.size());
    for (double v : st.dash) now.push_back(bits(v));
    if (now != toldState) {
      d.add(kState);
      for (uint64_t w : now) d.add(w);
      toldState.swap(now);
    }
    cairo_matrix_t m;
    cairo_get_matrix(cr, &m);
    if (!matrixTold || std::memcmp(&m, &toldMatrix, sizeof m) != 0) {
      d.add(kMatrix);
      for (double v : {m.xx, m.yx, m.xy, m.yy, m.x0, m.y0}) d.addDouble(v);
      toldMatrix = m;
      matrixTold = true;
    }
    d.add(entry);
    if (withPath) tellPath();
  }

  void tellPath() {
    cairo_path_t* path = cairo_copy_path(cr);
    if (path->status != CAIRO_STATUS_SUCCESS) {
      untold = true;
    } else {
      DrawingDigest& d = *digest;
      d.add(context_digest_detail::kPath);
      d.add(uint64_t(path->num_data));
      for (int i = 0; i < path->num_data; i += path->data[i].header.length) {
        const cairo_path_data_t* e = &path->data[i];
        d.add(uint64_t(e->header.type) << 32 | uint32_t(e->header.length));
        for (int k = 1; k < e->header.length; ++k) {
          d.addDouble(e[k].point.x);
          d.addDouble(e[k].point.y);
        }
      }
    }
    cairo_path_destroy(path);
  }

  void tellGradient(const Gradient& g, GradientExtend extend) {
    DrawingDigest& d = *digest;
    d.add(g.stops.size() << 2 | uint64_t(extend.beforeStart) << 1 | uint64_t(extend.afterEnd));
    for (const auto& s : g.stops) {
      d.addDouble(s.location);
      d.addColor(s.color);
    }
  }

  void tellRect(const Rect& r) {
    for (double v : {r.x(), r.y(), r.width(), r.height()}) digest->addDouble(v);
  }

  void applyCommon(cairo_t* c) const {
    cairo_set_antialias(c, !antialiasOn()     ? CAIRO_ANTIALIAS_NONE
                           : st.fastAntialias ? CAIRO_ANTIALIAS_FAST
                                              : CAIRO_ANTIALIAS_DEFAULT);
  }

  void applyStroke(cairo_t* c) const {
    cairo_set_line_width(c, st.lineWidth);
    cairo_set_line_cap(c, st.cap == LineCap::Round    ? CAIRO_LINE_CAP_ROUND
                          : st.cap == LineCap::Square ? CAIRO_LINE_CAP_SQUARE
                                                      : CAIRO_LINE_CAP_BUTT);
    cairo_set_line_join(c, st.join == LineJoin::Round   ? CAIRO_LINE_JOIN_ROUND
                           : st.join == LineJoin::Bevel ? CAIRO_LINE_JOIN_BEVEL
                                                        : CAIRO_LINE_JOIN_MITER);
    cairo_set_miter_limit(c, st.miterLimit);
    if (st.dash.empty())
      cairo_set_dash(c, nullptr, 0, 0);
    else
      cairo_set_dash(c, st.dash.data(), int(st.dash.size()), st.dashPhase);
  }

  bool shadowOn() const { return st.shadow && st.shadowColor.a > 0 && st.blend != BlendMode::Clear; }

  // The clip's extents in device pixels, limited to the target when its size is known.
  Rect deviceClipExtents() const {
    double x1, y1, x2, y2;
    cairo_clip_extents(cr, &x1, &y1, &x2, &y2);
    Rect r = userToDeviceRect(cr, {x1, y1, x2 - x1, y2 - y1});
    if (pixelWidth > 0 && pixelHeight > 0)
      r = r.intersection({0, 0, double(pixelWidth), double(pixelHeight)});
    return r;
  }

  // Paints the blurred shadow of what `draw` paints. `path` is the shape's path (appended to the
  // mask's context first) or null; `copyClip` repeats the clip (as rectangles) in the mask for
  // drawings that fill the clip area.
  void drawShadow(const DrawFn& draw, const cairo_path_t* path, std::optional<Rect> userBounds,
                  bool copyClip) {
    double ox = st.shadowOffset.width, oy = st.shadowOffset.height;
    cairo_matrix_transform_distance(&base, &ox, &oy);
    double sigma = std::max(0.0, st.shadowBlur) * scale / 2;
    double margin = std::ceil(3 * sigma) + 1;
    Rect clip = deviceClipExtents();
    if (clip.isNull() || clip.isEmpty()) return;
    Rect need = clip.offsetBy(-ox, -oy).insetBy(-margin, -margin);
    if (userBounds && !userBounds->isNull())
      need = need.intersection(userToDeviceRect(cr, *userBounds).insetBy(-2, -2));
    if (need.isNull() || need.isEmpty()) return;
    need = need.integral();
    if (need.width() * need.height() > double(kMaxImagePixels)) return;
    int w = int(need.width()), h = int(need.height());
    cairo_surface_t* mask = cairo_image_surface_create(CAIRO_FORMAT_A8, w, h);
    if (cairo_surface_status(mask) != CAIRO_STATUS_SUCCESS) {
      cairo_surface_destroy(mask);
      return;
    }
    cairo_t* mc = cairo_create(mask);
    cairo_matrix_t m;
    cairo_get_matrix(cr, &m);
    m.x0 -= need.x();
    m.y0 -= need.y();
    cairo_set_matrix(mc, &m);
    applyCommon(mc);
    applyStroke(mc);
    if (copyClip) {
      cairo_rectangle_list_t* rects = cairo_copy_clip_rectangle_list(cr);
      if (rects->status == CAIRO_STATUS_SUCCESS) {
        for (int i = 0; i < rects->num_rectangles; ++i) {
          const auto& r = rects->rectangles[i];
          cairo_rectangle(mc, r.x, r.y, r.width, r.height);
        }
      } else {
        double x1, y1, x2, y2;
        cairo_clip_extents(cr, &x1, &y1, &x2, &y2);
        cairo_rectangle(mc, x1, y1, x2 - x1, y2 - y1);
      }
      cairo_clip(mc);
      cairo_rectangle_list_destroy(rects);
    }
    if (path) cairo_append_path(mc, path);
    draw(mc, 1.0);
    cairo_destroy(mc);
    cairo_surface_flush(mask);
    boxBlur(cairo_image_surface_get_data(mask), w, h, cairo_image_surface_get_stride(mask), 1, sigma);
    cairo_surface_mark_dirty(mask);

    cairo_save(cr);
    cairo_identity_matrix(cr);
    cairo_set_operator(cr, toCairo(st.blend));
    setSource(cr, st.shadowColor, st.alpha);
    cairo_mask_surface(cr, mask, need.x() + ox, need.y() + oy);
    cairo_restore(cr);
    cairo_surface_destroy(mask);
  }

  // Paints with the state's effects. `draw` paints through the context it gets; when
  // `drawAppliesAlpha` it multiplies its own colours by the alpha it is given, otherwise the
  // painting is grouped and composited with the state's alpha.
  void paint(const DrawFn& draw, bool drawAppliesAlpha, bool usesPath, std::optional<Rect> userBounds = {},
             bool copyClip = false) {
    applyCommon(cr);
    applyStroke(cr);
    if (shadowOn()) {
      cairo_path_t* path = usesPath ? cairo_copy_path(cr) : nullptr;
      drawShadow(draw, path, userBounds, copyClip);
      if (path) cairo_path_destroy(path);
    }
    cairo_set_operator(cr, toCairo(st.blend));
    if (drawAppliesAlpha || st.alpha >= 1) {
      draw(cr, st.alpha);
    } else {
      cairo_push_group(cr);
      cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
      draw(cr, 1.0);
      cairo_pop_group_to_source(cr);
      cairo_paint_with_alpha(cr, std::clamp(st.alpha, 0.0, 1.0));
    }
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
  }

  std::optional<Rect> fillBounds() const {
    if (!shadowOn()) return std::nullopt;
    double x1, y1, x2, y2;
    cairo_fill_extents(cr, &x1, &y1, &x2, &y2);
    return Rect{x1, y1, x2 - x1, y2 - y1};
  }

  std::optional<Rect> strokeBounds() {
    if (!shadowOn()) return std::nullopt;
    applyStroke(cr);
    double x1, y1, x2, y2;
    cairo_stroke_extents(cr, &x1, &y1, &x2, &y2);
    return Rect{x1, y1, x2 - x1, y2 - y1};
  }

  // The bitmap and clip the thin-mark rasteriser may paint into directly, and the scale and
  // offset from user space to its pixels: only for a plain state (no shadow, normal blending,
  // antialiasing on), an axis-aligned transform and a clip of whole pixels, into an image
  // surface of 32-bit pixels that no group redirects.
  struct DirectTarget {
    RasterTarget target;
    PixelBox clip;
    double sx = 1, sy = 1, tx = 0, ty = 0;
    Point toDevice(double x, double y) const { return {sx * x + tx, sy * y + ty}; }
  };
  std::optional<DirectTarget> directTarget() const {
    // Taken where the state asks for the faster antialiasing: slanted edges are shaded from the
    // distance to the line, a close estimate of their area (see ThinRaster.h).
    if (!valid || !st.fastAntialias || shadowOn() || st.blend != BlendMode::Normal || !antialiasOn())
      return std::nullopt;
    cairo_surface_t* surface = cairo_get_target(cr);
    if (cairo_get_group_target(cr) != surface || cairo_surface_get_type(surface) != CAIRO_SURFACE_TYPE_IMAGE)
      return std::nullopt;
    const cairo_format_t format = cairo_image_surface_get_format(surface);
    if (format != CAIRO_FORMAT_ARGB32 && format != CAIRO_FORMAT_RGB24) return std::nullopt;
    double ox, oy, dsx, dsy;
    cairo_surface_get_device_offset(surface, &ox, &oy);
    cairo_surface_get_device_scale(surface, &dsx, &dsy);
    cairo_matrix_t m;
    cairo_get_matrix(cr, &m);
    if (ox != 0 || oy != 0 || dsx != 1 || dsy != 1 || m.xy != 0 || m.yx != 0) return std::nullopt;
    DirectTarget d;
    d.sx = m.xx, d.sy = m.yy, d.tx = m.x0, d.ty = m.y0;
    d.target.pixels = reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(surface));
    d.target.stride = cairo_image_surface_get_stride(surface) / 4;
    d.target.width = cairo_image_surface_get_width(surface);
    d.target.height = cairo_image_surface_get_height(surface);
    d.target.opaque = format == CAIRO_FORMAT_RGB24;
    if (!d.target.pixels) return std::nullopt;
    cairo_rectangle_list_t* rects = cairo_copy_clip_rectangle_list(cr);
    const bool whole = rects->status == CAIRO_STATUS_SUCCESS && rects->num_rectangles <= 1;
    if (whole && rects->num_rectangles == 1) {
      const auto& r = rects->rectangles[0];
      const Point a = d.toDevice(r.x, r.y), b = d.toDevice(r.x + r.width, r.y + r.height);
      d.clip = {int(std::lround(std::min(a.x, b.x))), int(std::lround(std::min(a.y, b.y))),
                int(std::lround(std::max(a.x, b.x))), int(std::lround(std::max(a.y, b.y)))};
    }
    cairo_rectangle_list_destroy(rects);
    if (!whole) return std::nullopt;
    return d;
  }

  // The current path's subpaths in device pixels, curves flattened; `closed` tells which end
  // where they began. False when the path cannot be read.
  // Curves are flattened to the context's tolerance, or to `coarsest` where that is coarser.
  bool devicePolylines(const DirectTarget& d, std::vector<std::vector<Point>>& lines, std::vector<bool>& closed,
                       double coarsest = kThinRasterFlatness) const {
    // Strokes: curves flattened to a quarter pixel: finer pieces of a thin stroke change no pixel
    // a person could tell, and each piece costs a segment.
    const double tolerance = cairo_get_tolerance(cr);
    cairo_set_tolerance(cr, std::max(tolerance, coarsest));
    cairo_path_t* path = cairo_copy_path_flat(cr);
    cairo_set_tolerance(cr, tolerance);
    const bool ok = path->status == CAIRO_STATUS_SUCCESS;
    for (int i = 0; ok && i < path->num_data; i += path->data[i].header.length) {
      const cairo_path_data_t* e = &path->data[i];
      switch (e->header.type) {
        case CAIRO_PATH_MOVE_TO:
          lines.emplace_back(1, d.toDevice(e[1].point.x, e[1].point.y));
          closed.push_back(false);
          break;
        case CAIRO_PATH_LINE_TO:
          if (lines.empty()) lines.emplace_back(), closed.push_back(false);
          lines.back().push_back(d.toDevice(e[1].point.x, e[1].point.y));
          break;
        case CAIRO_PATH_CLOSE_PATH:
          if (!closed.empty()) closed.back() = true;
          break;
        case CAIRO_PATH_CURVE_TO: break;  // flattened away
      }
    }
    cairo_path_destroy(path);
    return ok;
  }

  // Strokes or fills the current path with the thin-mark rasteriser when the state, the path and
  // the target allow (see ThinRaster.h): strokes of at most a few pixels, and fills of boxes that
  // do not overlap. Answers whether it did (the path is then consumed).
  // The subpaths of a path in device pixels, on the 1/256 pixel grid the current path keeps its
  // points on; curves are flattened (in device pixels) into pieces that stray from them by at
  // most the thin strokes' flatness. A curve without a start point is left out, as the current
  // path leaves it.
  static bool devicePolylines(const DirectTarget& d, const Path& path, std::vector<std::vector<Point>>& lines,
                              std::vector<bool>& closed) {
    const auto toGrid = [](Point q) { return Point{std::round(q.x * 256) / 256, std::round(q.y * 256) / 256}; };
    const auto onGrid = [&](Point p) { return toGrid(d.toDevice(p.x, p.y)); };
    // Pieces enough for a curve whose second differences are `bend` long: the chord of a piece
    // of a quadratic strays by a quarter of its (constant) second difference. Finer than the
    // flatness the general path is flattened to for strokes, which errs well within it.
    constexpr double kFlatness = kThinRasterFlatness / 2;
    const auto piecesFor = [](double bend) {
      const double n = std::ceil(std::sqrt(bend / (4 * kFlatness)));
      return std::isfinite(n) ? int(std::clamp(n, 1.0, 1024.0)) : 1;
    };
    for (const Path::Element& e : path.elements()) {
      switch (e.type) {
        case Path::ElementType::MoveTo:
          lines.emplace_back(1, onGrid(e.points[0]));
          closed.push_back(false);
          break;
        case Path::ElementType::LineTo:
          if (lines.empty()) lines.emplace_back(), closed.push_back(false);
          lines.back().push_back(onGrid(e.points[0]));
          break;
        case Path::ElementType::Close:
          if (!closed.empty()) closed.back() = true;
          break;
        case Path::ElementType::QuadTo: {
          if (lines.empty() || lines.back().empty()) return false;
          const Point p0 = lines.back().back(), c = d.toDevice(e.points[0].x, e.points[0].y),
                      p1 = d.toDevice(e.points[1].x, e.points[1].y);
          const int n = piecesFor(std::hypot(p0.x - 2 * c.x + p1.x, p0.y - 2 * c.y + p1.y));
          for (int i = 1; i < n; ++i) {
            const double t = double(i) / n, u = 1 - t;
            lines.back().push_back(toGrid({u * u * p0.x + 2 * u * t * c.x + t * t * p1.x,
                                           u * u * p0.y + 2 * u * t * c.y + t * t * p1.y}));
          }
          lines.back().push_back(toGrid(p1));
          break;
        }
        case Path::ElementType::CurveTo: {
          if (lines.empty() || lines.back().empty()) return false;
          const Point p0 = lines.back().back(), c1 = d.toDevice(e.points[0].x, e.points[0].y),
                      c2 = d.toDevice(e.points[1].x, e.points[1].y), p1 = d.toDevice(e.points[2].x, e.points[2].y);
          // A cubic's second derivative runs between six times its two second differences: its
          // chords stray by at most three times the larger over the pieces squared, four.
          const double bend = std::max(std::hypot(p0.x - 2 * c1.x + c2.x, p0.y - 2 * c1.y + c2.y),
                                       std::hypot(c1.x - 2 * c2.x + p1.x, c1.y - 2 * c2.y + p1.y));
          const int n = piecesFor(3 * bend);
          for (int i = 1; i < n; ++i) {
            const double t = double(i) / n, u = 1 - t;
            const double a = u * u * u, b = 3 * u * u * t, cc = 3 * u * t * t, dd = t * t * t;
            lines.back().push_back(toGrid({a * p0.x + b * c1.x + cc * c2.x + dd * p1.x,
                                           a * p0.y + b * c1.y + cc * c2.y + dd * p1.y}));
          }
          lines.back().push_back(toGrid(p1));
          break;
        }
      }
    }
    return true;
  }

  // A single straight dashed line along the pixel grid with flat ends whose gaps are a pixel or
  // more, painted as the boxes of its dashes (which then share no pixel): a grid line's dashes
  // without a polyline each. Answers whether it did.
  bool dashedLineAsBoxes(const DirectTarget& d, const std::vector<Point>& line, std::span<const double> pattern,
                         double width, uint32_t argb) {
    if (line.size() != 2) return false;
    const Point a = line[0], b = line[1];
    const bool across = a.y == b.y, down = a.x == b.x;
    if (across == down) return false;  // slanted, or a point
    // The gaps: the odd entries, or every entry of an odd pattern (which swaps its roles).
    for (size_t k = pattern.size() % 2 ? 0 : 1; k < pattern.size(); k += pattern.size() % 2 ? 1 : 2)
      if (pattern[k] < 1) return false;
    const double length = across ? std::abs(b.x - a.x) : std::abs(b.y - a.y);
    const double dir = across ? (b.x > a.x ? 1 : -1) : (b.y > a.y ? 1 : -1), h = width / 2;
    std::vector<Rect> boxes;
    for (const auto& [from, to] : dashIntervals(length, pattern, st.dashPhase * std::abs(d.sx))) {
      if (across) {
        const double x0 = a.x + dir * from, x1 = a.x + dir * to;
        boxes.push_back(Rect{std::min(x0, x1), a.y - h, std::abs(x1 - x0), width});
      } else {
        const double y0 = a.y + dir * from, y1 = a.y + dir * to;
        boxes.push_back(Rect{a.x - h, std::min(y0, y1), width, std::abs(y1 - y0)});
      }
    }
    cairo_surface_t* surface = cairo_get_target(cr);
    cairo_surface_flush(surface);
    ThinRaster(d.target, d.clip).fillBoxes(boxes, argb);
    cairo_surface_mark_dirty(surface);
    return true;
  }

  // `source`, when given, is the path to paint instead of the current one (which is then empty).
  bool paintDirect(PathDrawingMode mode, const Path* source = nullptr) {
    if (mode != PathDrawingMode::Stroke && mode != PathDrawingMode::Fill && mode != PathDrawingMode::EOFill)
      return false;
    const bool stroke = mode == PathDrawingMode::Stroke;
    // Dashes with flat ends only: a dash of no length with round or square ends is a dot.
    const bool dashed = stroke && !st.dash.empty();
    if (dashed && st.cap != LineCap::Butt) return false;
    const std::optional<DirectTarget> d = directTarget();
    if (!d) return false;
    const double width = st.lineWidth * std::abs(d->sx);
    if (stroke && (std::abs(d->sx) != std::abs(d->sy) || !(width > 0) || width > kThinRasterMaxWidth)) return false;
    std::vector<std::vector<Point>> lines;
    std::vector<bool> closed;
    if (source ? !devicePolylines(*d, *source, lines, closed) : !devicePolylines(*d, lines, closed)) return false;
    if (dashed) {
      // Each open subpath starts the pattern afresh (lengths in user units, the scale uniform);
      // the dashes of a closed one would meet round its start: the general stroker draws those.
      std::vector<double> pattern(st.dash);
      for (double& v : pattern) v *= std::abs(d->sx);
      const Color c = st.stroke.clamped();
      const uint32_t argb = ThinRaster::premultiplied(c.r, c.g, c.b, c.a * st.alpha);
      if (lines.size() == 1 && !closed[0] && dashedLineAsBoxes(*d, lines[0], pattern, width, argb)) {
        cairo_new_path(cr);
        return true;
      }
      std::vector<std::vector<Point>> pieces;
      for (size_t l = 0; l < lines.size(); ++l) {
        if (closed[l]) return false;
        for (auto& piece : dashPieces(lines[l], pattern, st.dashPhase * std::abs(d->sx))) pieces.push_back(std::move(piece));
      }
      lines = std::move(pieces);
      closed.assign(lines.size(), false);
    }
    const Color c = (stroke ? st.stroke : st.fill).clamped();
    const uint32_t argb = ThinRaster::premultiplied(c.r, c.g, c.b, c.a * st.alpha);
    if (stroke) {
      // A miter join is drawn only where the lines meet at right angles (or run straight on):
      // there it is the square corner a half width beyond each line.
      bool axisAligned = true, reverses = false;
      for (size_t l = 0; l < lines.size(); ++l) {
        const auto& p = lines[l];
        Point last{0, 0};
        for (size_t i = 1; i < p.size() + (closed[l] ? 1 : 0); ++i) {
          const Point a = p[i - 1], b = p[i % p.size()];
          if (a.x != b.x && a.y != b.y) axisAligned = false;
          const Point dir{b.x - a.x, b.y - a.y};
          if (dir.x == 0 && dir.y == 0) continue;
          if (dir.x * last.x + dir.y * last.y < 0) reverses = true;
          last = dir;
        }
        // A line to its own start is a dot with round or square caps: the general stroker draws it.
        bool degenerate = p.size() >= 2;
        for (const Point& q : p) degenerate &= q.x == p[0].x && q.y == p[0].y;
        if (degenerate && st.cap != LineCap::Butt) return false;
      }
      StrokeEnd join;
      if (st.join == LineJoin::Round)
        join = StrokeEnd::Round;
      else if (st.join == LineJoin::Miter && axisAligned && !reverses && st.miterLimit >= 1.5 &&
               st.cap != LineCap::Round)
        join = StrokeEnd::Square;
      else
        return false;
      const StrokeEnd cap = st.cap == LineCap::Round    ? StrokeEnd::Round
                            : st.cap == LineCap::Square ? StrokeEnd::Square
                                                        : StrokeEnd::Butt;
      cairo_surface_t* surface = cairo_get_target(cr);
      cairo_surface_flush(surface);
      ThinRaster raster(d->target, d->clip);
      for (size_t l = 0; l < lines.size(); ++l) raster.addPolyline(lines[l], closed[l], width, cap, join);
      raster.paint(argb);
      cairo_surface_mark_dirty(surface);
      cairo_new_path(cr);
      return true;
    }
    // Fills: closed axis-aligned rectangles only, no two of them in one device pixel. Each box is
    // painted on its own, so boxes that meet inside a pixel (bars narrower than the pixels they
    // stand in) would each paint their share OVER the other's and leave the pixel lighter than
    // the shape they make together: the general filler takes those, covering their union.
    constexpr size_t kMaxBoxes = 1024;
    if (lines.size() > kMaxBoxes) return false;
    std::vector<Rect> boxes;
    boxes.reserve(lines.size());
    for (size_t l = 0; l < lines.size(); ++l) {
      auto p = lines[l];
      if (p.size() == 5 && p[4].x == p[0].x && p[4].y == p[0].y) p.pop_back();
      if (p.size() == 1) continue;  // a move alone fills nothing
      if (p.size() != 4) return false;
      const bool across = p[0].y == p[1].y && p[1].x == p[2].x && p[2].y == p[3].y && p[3].x == p[0].x;
      const bool down = p[0].x == p[1].x && p[1].y == p[2].y && p[2].x == p[3].x && p[3].y == p[0].y;
      if (!across && !down) return false;
      boxes.push_back(Rect{p[0].x, p[0].y, p[2].x - p[0].x, p[2].y - p[0].y}.standardized());
    }
    // Large areas are left to the general filler, which fills them faster.
    constexpr double kMaxBoxArea = 16384;
    for (const Rect& r : boxes)
      if (std::abs(r.width() * r.height()) > kMaxBoxArea) return false;
    // The pixels each box touches (boxes of no area paint nothing and are left out).
    const auto pixel = [](double v) { return int(std::clamp(v, -1e9, 1e9)); };
    std::vector<PixelBox> sorted;
    sorted.reserve(boxes.size());
    for (const Rect& r : boxes)
      if (r.width() > 0 && r.height() > 0)
        sorted.push_back({pixel(std::floor(r.minX())), pixel(std::floor(r.minY())), pixel(std::ceil(r.maxX())),
                          pixel(std::ceil(r.maxY()))});
    std::sort(sorted.begin(), sorted.end(), [](const PixelBox& a, const PixelBox& b) { return a.x0 < b.x0; });
    for (size_t i = 0; i < sorted.size(); ++i)
      for (size_t j = i + 1; j < sorted.size() && sorted[j].x0 < sorted[i].x1; ++j)
        if (sorted[j].y0 < sorted[i].y1 && sorted[i].y0 < sorted[j].y1) return false;
    cairo_surface_t* surface = cairo_get_target(cr);
    cairo_surface_flush(surface);
    ThinRaster(d->target, d->clip).fillBoxes(boxes, argb);
    cairo_surface_mark_dirty(surface);
    cairo_new_path(cr);
    return true;
  }

  // Fills the current path with a linear gradient padded both ways whose axis is vertical on the
  // device, with the thin-mark rasteriser when the state and the target allow (as for
  // paintDirect): the gradient is then one colour a pixel row, and the area is filled with its
  // exact coverage a row at a time. Answers whether it did (the path is then consumed).
  bool fillVerticalGradientDirect(const Gradient& g, Point start, Point end, FillRule rule) {
    const std::optional<DirectTarget> d = directTarget();
    if (!d) return false;
    const Point a = d->toDevice(start.x, start.y), b = d->toDevice(end.x, end.y);
    if (a.x != b.x || !(a.y != b.y)) return false;
    std::vector<std::vector<Point>> lines;
    std::vector<bool> closed;
    if (!devicePolylines(*d, lines, closed, 0)) return false;
    const context_detail::GradientColors colors(g, st.alpha);
    std::vector<uint32_t> rows(size_t(std::max(0, d->clip.y1 - d->clip.y0)));
    for (size_t r = 0; r < rows.size(); ++r)
      rows[r] = colors.at((double(d->clip.y0) + double(r) + 0.5 - a.y) / (b.y - a.y));
    cairo_surface_t* surface = cairo_get_target(cr);
    cairo_surface_flush(surface);
    const bool painted = ThinRaster(d->target, d->clip).fillPolygons(lines, rule == FillRule::EvenOdd, rows);
    cairo_surface_mark_dirty(surface);
    if (painted) cairo_new_path(cr);
    return painted;
  }

  void drawPathMode(PathDrawingMode mode) {
    if (telling()) {
      tell(context_digest_detail::kPaintPath, true);
      digest->add(uint64_t(mode));
    }
    if (paintDirect(mode)) return;
    bool fill = mode != PathDrawingMode::Stroke;
    bool stroke = mode == PathDrawingMode::Stroke || mode == PathDrawingMode::FillStroke ||
                  mode == PathDrawingMode::EOFillStroke;
    bool evenOdd = mode == PathDrawingMode::EOFill || mode == PathDrawingMode::EOFillStroke;
    std::optional<Rect> bounds = stroke ? strokeBounds() : fillBounds();
    Color f = st.fill, s = st.stroke;
    // Fill and stroke together are grouped so that the stroke does not show the fill through
    // it at partial alpha.
    bool selfAlpha = !(fill && stroke);
    paint(
        [&](cairo_t* c, double a) {
          cairo_set_fill_rule(c, evenOdd ? CAIRO_FILL_RULE_EVEN_ODD : CAIRO_FILL_RULE_WINDING);
          if (fill) {
            setSource(c, f, a);
            if (stroke)
              cairo_fill_preserve(c);
            else
              cairo_fill(c);
          }
          if (stroke) {
            setSource(c, s, a);
            cairo_stroke(c);
          }
        },
        selfAlpha, true, bounds);
    cairo_new_path(cr);
  }

  // Paints an image surface so that `m` maps user space to the image's pixels, inside `rect`.
  void paintImage(cairo_surface_t* surface, const cairo_matrix_t& m, const Rect& rect, cairo_extend_t extend,
                  bool fillClip) {
    PathKeeper keep(cr);
    paint(
        [&](cairo_t* c, double a) {
          cairo_save(c);
          if (!fillClip) {
            cairo_rectangle(c, rect.x(), rect.y(), rect.width(), rect.height());
            cairo_clip(c);
          }
          cairo_pattern_t* p = cairo_pattern_create_for_surface(surface);
          cairo_pattern_set_matrix(p, &m);
          cairo_pattern_set_extend(p, extend);
          cairo_pattern_set_filter(p, CAIRO_FILTER_GOOD);
          cairo_set_source(c, p);
          cairo_paint_with_alpha(c, std::clamp(a, 0.0, 1.0));
          cairo_pattern_destroy(p);
          cairo_restore(c);
        },
        true, false, fillClip ? std::nullopt : std::optional<Rect>(rect), fillClip);
  }
};

// ---------------------------------------------------------------- construction

Context::Context(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}

Context::Context(Size size, double scale, bool opaque) : impl_(std::make_unique<Impl>()) {
  if (!(scale > 0) || !std::isfinite(scale)) scale = 1;
  int w = pixelsFor(size.width, scale), h = pixelsFor(size.height, scale);
  bool ok = w > 0 && h > 0 && w <= kMaxImageDimension && h <= kMaxImageDimension &&
            int64_t(w) * h <= kMaxImagePixels;
  cairo_surface_t* s =
      cairo_image_surface_create(opaque ? CAIRO_FORMAT_RGB24 : CAIRO_FORMAT_ARGB32, ok ? w : 0, ok ? h : 0);
  impl_->cr = cairo_create(s);
  cairo_surface_destroy(s);
  impl_->valid = ok && cairo_status(impl_->cr) == CAIRO_STATUS_SUCCESS;
  impl_->scale = scale;
  impl_->size = ok ? size : Size::zero();
  impl_->pixelWidth = ok ? w : 0;
  impl_->pixelHeight = ok ? h : 0;
  cairo_scale(impl_->cr, scale, scale);
  cairo_get_matrix(impl_->cr, &impl_->base);
}

std::unique_ptr<Context> Context::forSurface(cairo_surface_t* surface, double scale, Size pointSize) {
  auto impl = std::make_unique<Impl>();
  if (!(scale > 0) || !std::isfinite(scale)) scale = 1;
  if (!surface) {
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 0, 0);
    impl->cr = cairo_create(s);
    cairo_surface_destroy(s);
  } else {
    impl->cr = cairo_create(surface);
    impl->valid = cairo_status(impl->cr) == CAIRO_STATUS_SUCCESS;
    if (cairo_surface_get_type(surface) == CAIRO_SURFACE_TYPE_IMAGE) {
      impl->pixelWidth = cairo_image_surface_get_width(surface);
      impl->pixelHeight = cairo_image_surface_get_height(surface);
    }
  }
  impl->scale = scale;
  impl->size = pointSize.isEmpty() ? Size{impl->pixelWidth / scale, impl->pixelHeight / scale} : pointSize;
  cairo_scale(impl->cr, scale, scale);
  cairo_get_matrix(impl->cr, &impl->base);
  return std::unique_ptr<Context>(new Context(std::move(impl)));
}

std::unique_ptr<Context> Context::forCairo(cairo_t* cr, double scale, Size pointSize) {
  if (!cr) return forSurface(nullptr, scale, pointSize);
  auto impl = std::make_unique<Impl>();
  if (!(scale > 0) || !std::isfinite(scale)) scale = 1;
  impl->cr = cairo_reference(cr);
  impl->borrowed = true;
  cairo_save(cr);
  impl->valid = cairo_status(cr) == CAIRO_STATUS_SUCCESS;
  cairo_surface_t* target = cairo_get_target(cr);
  if (cairo_surface_get_type(target) == CAIRO_SURFACE_TYPE_IMAGE) {
    impl->pixelWidth = cairo_image_surface_get_width(target);
    impl->pixelHeight = cairo_image_surface_get_height(target);
  }
  impl->scale = scale;
  impl->size = pointSize.isEmpty() ? Size{impl->pixelWidth / scale, impl->pixelHeight / scale} : pointSize;
  cairo_get_matrix(cr, &impl->base);
  return std::unique_ptr<Context>(new Context(std::move(impl)));
}

Context::~Context() = default;

bool Context::isValid() const { return impl_->valid; }
Size Context::size() const { return impl_->size; }
double Context::scale() const { return impl_->scale; }
cairo_t* Context::native() const {
  if (impl_->digest && impl_->quiet == 0) impl_->untold = true;
  return impl_->cr;
}

cairo_t* Context::nativeTold() const { return impl_->cr; }

void Context::beginDigest() {
  impl_->digest = std::make_unique<DrawingDigest>();
  impl_->untold = false;
  impl_->toldState.clear();
  impl_->matrixTold = false;
  impl_->digest->add(context_digest_detail::kBegin);
  for (double v : {impl_->base.xx, impl_->base.yx, impl_->base.xy, impl_->base.yy, impl_->base.x0, impl_->base.y0})
    impl_->digest->addDouble(v);
}

std::unique_ptr<DrawingDigest> Context::takeDigest() {
  std::unique_ptr<DrawingDigest> d = std::move(impl_->digest);
  if (impl_->untold) d.reset();
  impl_->untold = false;
  return d;
}

DrawingDigest* Context::tellNative() {
  Impl& im = *impl_;
  if (!im.telling()) return nullptr;
  im.tell(context_digest_detail::kNative, false);
  // What a painting through the Cairo context takes from it beyond the state told: the settings
  // the last painting left on it.
  cairo_t* cr = im.cr;
  DrawingDigest& d = *im.digest;
  d.add(uint64_t(cairo_get_antialias(cr)) | uint64_t(cairo_get_line_cap(cr)) << 8 |
        uint64_t(cairo_get_line_join(cr)) << 16 | uint64_t(cairo_get_operator(cr)) << 24 |
        uint64_t(cairo_get_fill_rule(cr)) << 40);
  d.addDouble(cairo_get_line_width(cr));
  d.addDouble(cairo_get_miter_limit(cr));
  const int dashes = cairo_get_dash_count(cr);
  d.add(uint64_t(dashes));
  if (dashes > 0) {
    std::vector<double> dash(static_cast<size_t>(dashes));
    double offset = 0;
    cairo_get_dash(cr, dash.data(), &offset);
    for (double v : dash) d.addDouble(v);
    d.addDouble(offset);
  }
  return &d;
}

Image Context::makeImage() const {
  if (!impl_->valid || impl_->pixelWidth <= 0 || impl_->pixelHeight <= 0) return {};
  cairo_surface_t* target = cairo_get_target(impl_->cr);
  cairo_surface_flush(target);
  return context_detail::copyOf(target, impl_->pixelWidth, impl_->pixelHeight, impl_->scale);
}

Image Context::takeImage() {
  if (!impl_->valid || impl_->borrowed || impl_->pixelWidth <= 0 || impl_->pixelHeight <= 0 ||
      cairo_get_reference_count(impl_->cr) != 1)
    return makeImage();
  cairo_surface_t* target = cairo_get_target(impl_->cr);
  if (cairo_surface_get_type(target) != CAIRO_SURFACE_TYPE_IMAGE ||
      cairo_image_surface_get_format(target) != CAIRO_FORMAT_ARGB32)
    return makeImage();
  cairo_surface_flush(target);
  cairo_surface_reference(target);
  cairo_destroy(impl_->cr);
  // Drawing after the hand-over goes into an empty surface.
  cairo_surface_t* none = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 0, 0);
  impl_->cr = cairo_create(none);
  cairo_surface_destroy(none);
  impl_->stack.clear();
  impl_->valid = false;
  const int w = impl_->pixelWidth, h = impl_->pixelHeight;
  impl_->pixelWidth = impl_->pixelHeight = 0;
  if (cairo_surface_get_reference_count(target) == 1) return ImageAccess::adopt(target, impl_->scale);
  // Still held elsewhere (a snapshot of it): a copy, as makeImage.
  Image copy = context_detail::copyOf(target, w, h, impl_->scale);
  cairo_surface_destroy(target);
  return copy;
}

void Context::flush() { cairo_surface_flush(cairo_get_target(impl_->cr)); }

// ---------------------------------------------------------------- state

void Context::save() {
  if (impl_->telling()) impl_->digest->add(context_digest_detail::kSave);
  cairo_save(impl_->cr);
  impl_->stack.push_back(impl_->st);
}

void Context::restore() {
  if (impl_->stack.empty()) return;
  if (impl_->telling()) impl_->digest->add(context_digest_detail::kRestore);
  cairo_restore(impl_->cr);  // the current path is not part of the state and stays
  impl_->st = std::move(impl_->stack.back());
  impl_->stack.pop_back();
}

int Context::saveDepth() const { return int(impl_->stack.size()); }

void Context::translate(double dx, double dy) { cairo_translate(impl_->cr, dx, dy); }
void Context::scaleBy(double sx, double sy) {
  if (sx == 0 || sy == 0 || !std::isfinite(sx) || !std::isfinite(sy)) return;  // Cairo cannot invert it
  cairo_scale(impl_->cr, sx, sy);
}
void Context::rotate(double radians) { cairo_rotate(impl_->cr, radians); }
void Context::concat(const AffineTransform& t) {
  if (t.determinant() == 0 || !std::isfinite(t.determinant())) return;
  cairo_matrix_t m{t.a, t.b, t.c, t.d, t.tx, t.ty};
  cairo_transform(impl_->cr, &m);
}

AffineTransform Context::ctm() const {
  cairo_matrix_t m, inv = impl_->base, out;
  cairo_get_matrix(impl_->cr, &m);
  if (cairo_matrix_invert(&inv) != CAIRO_STATUS_SUCCESS) return fromCairo(m);
  cairo_matrix_multiply(&out, &m, &inv);
  return fromCairo(out);
}

Point Context::userToBase(Point p) const { return ctm().apply(p); }
Point Context::baseToUser(Point p) const { return ctm().inverted().apply(p); }

void Context::setFillColor(Color c) { impl_->st.fill = c; }
void Context::setStrokeColor(Color c) { impl_->st.stroke = c; }
Color Context::fillColor() const { return impl_->st.fill; }
Color Context::strokeColor() const { return impl_->st.stroke; }
void Context::setLineWidth(double w) {
  if (std::isfinite(w) && w >= 0) impl_->st.lineWidth = w;
}
double Context::lineWidth() const { return impl_->st.lineWidth; }
void Context::setLineCap(LineCap cap) { impl_->st.cap = cap; }
LineCap Context::lineCap() const { return impl_->st.cap; }
void Context::setLineJoin(LineJoin join) { impl_->st.join = join; }
LineJoin Context::lineJoin() const { return impl_->st.join; }
void Context::setMiterLimit(double limit) {
  if (std::isfinite(limit) && limit > 0) impl_->st.miterLimit = limit;
}
double Context::miterLimit() const { return impl_->st.miterLimit; }

void Context::setLineDash(double phase, std::span<const double> lengths) {
  bool anyPositive = false, bad = false;
  for (double v : lengths) {
    if (!(v >= 0) || !std::isfinite(v)) bad = true;
    if (v > 0) anyPositive = true;
  }
  impl_->st.dash.clear();
  impl_->st.dashPhase = 0;
  if (bad || !anyPositive) return;
  impl_->st.dash.assign(lengths.begin(), lengths.end());
  impl_->st.dashPhase = std::isfinite(phase) ? phase : 0;
}

void Context::setLineDash(double phase, std::initializer_list<double> lengths) {
  setLineDash(phase, std::span<const double>(lengths.begin(), lengths.size()));
}

void Context::setShouldAntialias(bool on) { impl_->st.antialias = on; }
void Context::setAllowsAntialiasing(bool allowed) { impl_->allowsAntialias = allowed; }
bool Context::shouldAntialias() const { return impl_->st.antialias; }
bool Context::allowsAntialiasing() const { return impl_->allowsAntialias; }
void Context::setPrefersFastAntialiasing(bool fast) { impl_->st.fastAntialias = fast; }
bool Context::prefersFastAntialiasing() const { return impl_->st.fastAntialias; }
void Context::setAlpha(double alpha) {
  if (std::isfinite(alpha)) impl_->st.alpha = std::clamp(alpha, 0.0, 1.0);
}
double Context::alpha() const { return impl_->st.alpha; }
void Context::setBlendMode(BlendMode mode) { impl_->st.blend = mode; }
BlendMode Context::blendMode() const { return impl_->st.blend; }

void Context::setShadow(Size offset, double blur, std::optional<Color> color) {
  State& st = impl_->st;
  st.shadowColor = color.value_or(kDefaultShadowColor);
  st.shadowOffset = {std::isfinite(offset.width) ? offset.width : 0,
                     std::isfinite(offset.height) ? offset.height : 0};
  st.shadowBlur = std::isfinite(blur) ? std::max(0.0, blur) : 0;
  st.shadow = st.shadowColor.a > 0;
}

void Context::clearShadow() {
  impl_->st.shadow = false;
  impl_->st.shadowColor = kDefaultShadowColor;
}

bool Context::hasShadow() const { return impl_->shadowOn(); }

// ---------------------------------------------------------------- path

void Context::beginPath() { cairo_new_path(impl_->cr); }
void Context::moveTo(Point p) { cairo_move_to(impl_->cr, p.x, p.y); }
void Context::lineTo(Point p) { cairo_line_to(impl_->cr, p.x, p.y); }

void Context::addQuadCurve(Point control, Point end) {
  cairo_t* cr = impl_->cr;
  if (!cairo_has_current_point(cr)) return;
  Point cur;
  cairo_get_current_point(cr, &cur.x, &cur.y);
  Point c1 = cur + (control - cur) * (2.0 / 3.0), c2 = end + (control - end) * (2.0 / 3.0);
  cairo_curve_to(cr, c1.x, c1.y, c2.x, c2.y, end.x, end.y);
}

void Context::addCurve(Point c1, Point c2, Point end) {
  if (!cairo_has_current_point(impl_->cr)) return;
  cairo_curve_to(impl_->cr, c1.x, c1.y, c2.x, c2.y, end.x, end.y);
}

namespace {
// Runs a Path operation that continues from the context's current point and appends what it
// added.
template <typename F>
void continuePath(cairo_t* cr, F&& build) {
  Path tmp;
  bool hasCurrent = cairo_has_current_point(cr);
  if (hasCurrent) {
    Point cur;
    cairo_get_current_point(cr, &cur.x, &cur.y);
    tmp.moveTo(cur);
  }
  build(tmp);
  const auto& els = tmp.elements();
  // Re-emit the new elements; the leading move stands only when there was no current point.
  for (size_t i = hasCurrent ? 1 : 0; i < els.size(); ++i) {
    const auto& e = els[i];
    switch (e.type) {
      case Path::ElementType::MoveTo: cairo_move_to(cr, e.points[0].x, e.points[0].y); break;
      case Path::ElementType::LineTo: cairo_line_to(cr, e.points[0].x, e.points[0].y); break;
      case Path::ElementType::CurveTo:
        cairo_curve_to(cr, e.points[0].x, e.points[0].y, e.points[1].x, e.points[1].y, e.points[2].x,
                       e.points[2].y);
        break;
      case Path::ElementType::QuadTo: break;  // the arc builders make none
      case Path::ElementType::Close: cairo_close_path(cr); break;
    }
  }
}
}  // namespace

void Context::addArc(Point center, double radius, double startAngle, double endAngle, bool clockwise) {
  continuePath(impl_->cr, [&](Path& p) { p.addArc(center, radius, startAngle, endAngle, clockwise); });
}

void Context::addArcToPoint(Point p1, Point p2, double radius) {
  continuePath(impl_->cr, [&](Path& p) { p.addArcToPoint(p1, p2, radius); });
}

void Context::addRect(const Rect& r) {
  Rect s = r.standardized();
  cairo_rectangle(impl_->cr, s.x(), s.y(), s.width(), s.height());
}

void Context::addRects(std::span<const Rect> rects) {
  for (const Rect& r : rects) addRect(r);
}

void Context::addEllipseInRect(const Rect& r) { appendPath(impl_->cr, Path::ellipse(r)); }
void Context::addRoundedRect(const Rect& r, double radius) {
  appendPath(impl_->cr, Path::roundedRect(r, radius));
}

void Context::addLines(std::span<const Point> points) {
  if (points.empty()) return;
  cairo_move_to(impl_->cr, points[0].x, points[0].y);
  for (size_t i = 1; i < points.size(); ++i) cairo_line_to(impl_->cr, points[i].x, points[i].y);
}

void Context::addPath(const Path& path) { appendPath(impl_->cr, path); }
void Context::closePath() {
  if (cairo_has_current_point(impl_->cr)) cairo_close_path(impl_->cr);
}
bool Context::isPathEmpty() const { return !cairo_has_current_point(impl_->cr); }

std::optional<Point> Context::currentPoint() const {
  if (!cairo_has_current_point(impl_->cr)) return std::nullopt;
  Point p;
  cairo_get_current_point(impl_->cr, &p.x, &p.y);
  return p;
}

Path Context::copyPath() const {
  Path out;
  cairo_path_t* path = cairo_copy_path(impl_->cr);
  if (path->status == CAIRO_STATUS_SUCCESS) {
    for (int i = 0; i < path->num_data; i += path->data[i].header.length) {
      const cairo_path_data_t* d = &path->data[i];
      switch (d->header.type) {
        case CAIRO_PATH_MOVE_TO: out.moveTo({d[1].point.x, d[1].point.y}); break;
        case CAIRO_PATH_LINE_TO: out.lineTo({d[1].point.x, d[1].point.y}); break;
        case CAIRO_PATH_CURVE_TO:
          out.curveTo({d[1].point.x, d[1].point.y}, {d[2].point.x, d[2].point.y},
                      {d[3].point.x, d[3].point.y});
          break;
        case CAIRO_PATH_CLOSE_PATH: out.closePath(); break;
      }
    }
  }
  cairo_path_destroy(path);
  return out;
}

// ---------------------------------------------------------------- painting

void Context::fillPath(FillRule rule) {
  impl_->drawPathMode(rule == FillRule::EvenOdd ? PathDrawingMode::EOFill : PathDrawingMode::Fill);
}

void Context::strokePath() { impl_->drawPathMode(PathDrawingMode::Stroke); }
void Context::drawPath(PathDrawingMode mode) { impl_->drawPathMode(mode); }

void Context::clip(FillRule rule) {
  if (impl_->telling()) {
    impl_->tell(context_digest_detail::kClip, true);
    impl_->digest->add(uint64_t(rule));
  }
  impl_->applyCommon(impl_->cr);
  cairo_set_fill_rule(impl_->cr,
                      rule == FillRule::EvenOdd ? CAIRO_FILL_RULE_EVEN_ODD : CAIRO_FILL_RULE_WINDING);
  cairo_clip(impl_->cr);
}

void Context::clipToRect(const Rect& r) { clipToRects(std::span<const Rect>(&r, 1)); }

void Context::clipToRects(std::span<const Rect> rects) {
  PathKeeper keep(impl_->cr);
  addRects(rects);
  clip(FillRule::Winding);
}

Rect Context::clipBoundingBox() const {
  double x1, y1, x2, y2;
  cairo_clip_extents(impl_->cr, &x1, &y1, &x2, &y2);
  return {x1, y1, x2 - x1, y2 - y1};
}

void Context::fillRect(const Rect& r) { fillRects(std::span<const Rect>(&r, 1)); }

void Context::fillRects(std::span<const Rect> rects) {
  beginPath();
  addRects(rects);
  fillPath();
}

void Context::strokeRect(const Rect& r) {
  beginPath();
  addRect(r);
  strokePath();
}

void Context::strokeRect(const Rect& r, double width) {
  double saved = impl_->st.lineWidth;
  setLineWidth(width);
  strokeRect(r);
  impl_->st.lineWidth = saved;
}

void Context::clearRect(const Rect& r) {
  cairo_t* cr = impl_->cr;
  if (impl_->telling()) {
    impl_->tell(context_digest_detail::kClearRect, false);
    impl_->tellRect(r);
  }
  cairo_new_path(cr);
  cairo_save(cr);
  impl_->applyCommon(cr);
  Rect s = r.standardized();
  cairo_rectangle(cr, s.x(), s.y(), s.width(), s.height());
  cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
  cairo_fill(cr);
  cairo_restore(cr);
}

void Context::fillEllipseInRect(const Rect& r) {
  beginPath();
  addEllipseInRect(r);
  fillPath();
}

void Context::strokeEllipseInRect(const Rect& r) {
  beginPath();
  addEllipseInRect(r);
  strokePath();
}

void Context::strokeLineSegments(std::span<const Point> points) {
  beginPath();
  for (size_t i = 0; i + 1 < points.size(); i += 2) {
    cairo_move_to(impl_->cr, points[i].x, points[i].y);
    cairo_line_to(impl_->cr, points[i + 1].x, points[i + 1].y);
  }
  strokePath();
}

void Context::fillPath(const Path& path, FillRule rule) {
  beginPath();
  if (!impl_->digest && impl_->paintDirect(rule == FillRule::EvenOdd ? PathDrawingMode::EOFill : PathDrawingMode::Fill, &path)) return;
  addPath(path);
  fillPath(rule);
}

void Context::strokePath(const Path& path) {
  beginPath();
  if (!impl_->digest && impl_->paintDirect(PathDrawingMode::Stroke, &path)) return;
  addPath(path);
  strokePath();
}

// ---------------------------------------------------------------- gradients

namespace {

cairo_pattern_t* makeGradientPattern(cairo_pattern_t* p, const Gradient& g, double alpha) {
  std::vector<Gradient::Stop> stops = g.stops;
  std::stable_sort(stops.begin(), stops.end(),
                   [](const auto& a, const auto& b) { return a.location < b.location; });
  for (const auto& s : stops) {
    Color c = s.color.clamped();
    cairo_pattern_add_color_stop_rgba(p, std::clamp(s.location, 0.0, 1.0), c.r, c.g, c.b, c.a * alpha);
  }
  return p;
}

}  // namespace

void Context::drawLinearGradient(const Gradient& g, Point start, Point end, GradientExtend extend) {
  if (g.stops.empty()) return;
  Point d = end - start;
  double len = std::hypot(d.x, d.y);
  if (!(len > 0) || !std::isfinite(len)) return;
  cairo_t* cr = impl_->cr;
  if (impl_->telling()) {
    impl_->tell(context_digest_detail::kLinearGradient, false);
    impl_->tellGradient(g, extend);
    for (double v : {start.x, start.y, end.x, end.y}) impl_->digest->addDouble(v);
  }
  PathKeeper keep(cr);
  // Large enough to cover the clip area from anywhere on the gradient's axis.
  Rect clip = clipBoundingBox();
  double reach = std::hypot(clip.width(), clip.height()) +
                 std::hypot(clip.midX() - start.x, clip.midY() - start.y) + len + 1;
  if (!std::isfinite(reach)) reach = 1e7;
  Point u = d * (1 / len), n{-u.y, u.x};
  double a0 = extend.beforeStart ? -reach : 0, a1 = extend.afterEnd ? len + reach : len;
  Point band[4] = {start + u * a0 + n * reach, start + u * a1 + n * reach, start + u * a1 - n * reach,
                   start + u * a0 - n * reach};
  impl_->paint(
      [&](cairo_t* c, double a) {
        cairo_save(c);
        cairo_new_path(c);
        if (!extend.beforeStart || !extend.afterEnd) {
          // Outside the band the gradient paints nothing.
          cairo_move_to(c, band[0].x, band[0].y);
          for (int i = 1; i < 4; ++i) cairo_line_to(c, band[i].x, band[i].y);
          cairo_close_path(c);
          cairo_clip(c);
        }
        cairo_pattern_t* p =
            makeGradientPattern(cairo_pattern_create_linear(start.x, start.y, end.x, end.y), g, a);
        cairo_pattern_set_extend(p, CAIRO_EXTEND_PAD);
        cairo_set_source(c, p);
        cairo_paint(c);
        cairo_pattern_destroy(p);
        cairo_restore(c);
      },
      true, false, std::nullopt, true);
}

namespace context_detail {

// A coverage mask reused by the gradient fills of this thread, grown as needed: a fresh mask of a
// chart's size each frame costs more in page faults and clearing than the fill itself.
cairo_surface_t* scratchMask(int width, int height) {
  struct Scratch {
    cairo_surface_t* surface = nullptr;
    ~Scratch() {
      if (surface) cairo_surface_destroy(surface);
    }
  };
  thread_local Scratch scratch;
  if (scratch.surface && cairo_image_surface_get_width(scratch.surface) >= width &&
      cairo_image_surface_get_height(scratch.surface) >= height)
    return scratch.surface;
  if (scratch.surface) {
    width = std::max(width, cairo_image_surface_get_width(scratch.surface));
    height = std::max(height, cairo_image_surface_get_height(scratch.surface));
    cairo_surface_destroy(scratch.surface);
  }
  scratch.surface = cairo_image_surface_create(CAIRO_FORMAT_A8, width, height);
  if (cairo_surface_status(scratch.surface) != CAIRO_STATUS_SUCCESS) {
    cairo_surface_destroy(scratch.surface);
    scratch.surface = nullptr;
  }
  return scratch.surface;
}

}  // namespace context_detail

void Context::fillPathWithLinearGradient(const Gradient& g, Point start, Point end, GradientExtend extend,
                                         FillRule rule) {
  Impl& im = *impl_;
  cairo_t* cr = im.cr;
  if (im.telling()) {
    im.tell(context_digest_detail::kPathGradient, true);
    im.tellGradient(g, extend);
    for (double v : {start.x, start.y, end.x, end.y}) im.digest->addDouble(v);
    im.digest->add(uint64_t(rule));
  }
  ++im.quiet;  // what it paints through other operations is told above
  struct Unquiet {
    Impl& im;
    ~Unquiet() { --im.quiet; }
  } unquiet{im};
  const Point d = end - start;
  const double len = std::hypot(d.x, d.y);
  if (g.stops.empty() || !(len > 0) || !std::isfinite(len)) {
    beginPath();  // the clip would have taken the path and painted nothing
    return;
  }
  if (extend.beforeStart && extend.afterEnd && im.fillVerticalGradientDirect(g, start, end, rule)) return;
  // The path's coverage is drawn into a mask and the gradient painted through it. Where the clip
  // is whole pixels (no clip, or pixel-aligned rectangles), this paints exactly what a clip to
  // the path does; shadows, blend modes and the one-sided gradients take the general way, and so
  // do targets other than pictures: a recording would keep a copy of the whole mask at every
  // drawing, where the clip and the gradient are a few entries that replay to the same pixels.
  cairo_rectangle_list_t* clipRects = cairo_copy_clip_rectangle_list(cr);
  const bool clipIsPixels = clipRects->status == CAIRO_STATUS_SUCCESS;
  cairo_rectangle_list_destroy(clipRects);
  const bool direct = im.valid && clipIsPixels && !im.shadowOn() && im.st.blend == BlendMode::Normal &&
                      extend.beforeStart && extend.afterEnd &&
                      cairo_surface_get_type(cairo_get_target(cr)) == CAIRO_SURFACE_TYPE_IMAGE;
  auto throughClip = [&] {
    save();
    clip(rule);
    drawLinearGradient(g, start, end, extend);
    restore();
  };
  if (!direct) return throughClip();
  double x1, y1, x2, y2;
  cairo_fill_extents(cr, &x1, &y1, &x2, &y2);
  Rect need = userToDeviceRect(cr, {x1, y1, x2 - x1, y2 - y1}).intersection(im.deviceClipExtents());
  if (need.isNull() || need.isEmpty()) {
    beginPath();
    return;
  }
  need = need.integral();
  const int ix = int(need.x()), iy = int(need.y()), iw = int(need.width()), ih = int(need.height());
  cairo_surface_t* mask = context_detail::scratchMask(iw, ih);
  if (!mask) return throughClip();
  cairo_t* mc = cairo_create(mask);
  cairo_set_operator(mc, CAIRO_OPERATOR_CLEAR);
  cairo_rectangle(mc, 0, 0, iw, ih);
  cairo_fill(mc);
  cairo_set_operator(mc, CAIRO_OPERATOR_OVER);
  cairo_matrix_t m;
  cairo_get_matrix(cr, &m);
  m.x0 -= ix;
  m.y0 -= iy;
  cairo_set_matrix(mc, &m);
  cairo_set_tolerance(mc, cairo_get_tolerance(cr));
  im.applyCommon(mc);
  cairo_set_fill_rule(mc, rule == FillRule::EvenOdd ? CAIRO_FILL_RULE_EVEN_ODD : CAIRO_FILL_RULE_WINDING);
  cairo_path_t* path = cairo_copy_path(cr);
  cairo_append_path(mc, path);
  cairo_path_destroy(path);
  cairo_set_source_rgb(mc, 1, 1, 1);
  cairo_fill(mc);
  cairo_destroy(mc);

  cairo_new_path(cr);
  cairo_save(cr);
  cairo_pattern_t* p =
      makeGradientPattern(cairo_pattern_create_linear(start.x, start.y, end.x, end.y), g, im.st.alpha);
  cairo_pattern_set_extend(p, CAIRO_EXTEND_PAD);
  cairo_set_source(cr, p);  // fixed to the user space in effect now
  cairo_pattern_destroy(p);
  cairo_identity_matrix(cr);
  cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
  cairo_surface_t* covered = cairo_surface_create_for_rectangle(mask, 0, 0, iw, ih);
  cairo_mask_surface(cr, covered, ix, iy);
  cairo_surface_destroy(covered);
  cairo_restore(cr);
}

void Context::drawRadialGradient(const Gradient& g, Point c0, double r0, Point c1, double r1,
                                 GradientExtend extend) {
  if (g.stops.empty() || !(r0 >= 0) || !(r1 >= 0) || (r0 == 0 && r1 == 0)) return;
  cairo_t* cr = impl_->cr;
  if (impl_->telling()) {
    impl_->tell(context_digest_detail::kRadialGradient, false);
    impl_->tellGradient(g, extend);
    for (double v : {c0.x, c0.y, r0, c1.x, c1.y, r1}) impl_->digest->addDouble(v);
  }
  PathKeeper keep(cr);
  Rect clip = clipBoundingBox();
  impl_->paint(
      [&](cairo_t* c, double a) {
        bool padded = extend.beforeStart || extend.afterEnd;
        cairo_save(c);
        cairo_new_path(c);
        if (padded && !(extend.beforeStart && extend.afterEnd)) {
          // One side only: pad both ways, then keep out of the side that must stay unpainted
          // (inside the start circle, or outside the end circle). Exact for nested circles.
          if (extend.afterEnd) {
            cairo_set_fill_rule(c, CAIRO_FILL_RULE_EVEN_ODD);
            cairo_rectangle(c, clip.x() - 1, clip.y() - 1, clip.width() + 2, clip.height() + 2);
            if (r0 > 0) cairo_arc(c, c0.x, c0.y, r0, 0, kTwoPi);
          } else {
            cairo_arc(c, c1.x, c1.y, r1, 0, kTwoPi);
          }
          cairo_clip(c);
        }
        cairo_pattern_t* p =
            makeGradientPattern(cairo_pattern_create_radial(c0.x, c0.y, r0, c1.x, c1.y, r1), g, a);
        cairo_pattern_set_extend(p, padded ? CAIRO_EXTEND_PAD : CAIRO_EXTEND_NONE);
        cairo_set_source(c, p);
        cairo_paint(c);
        cairo_pattern_destroy(p);
        cairo_restore(c);
      },
      true, false, std::nullopt, true);
}

// ---------------------------------------------------------------- images

namespace {

// Draws a stretchable image into a new bitmap of `size` points at `density`: the corners keep
// their size, the edges stretch along one axis, the middle along both.
Image composeNineSlice(const Image& image, Size size, double density) {
  Context out(size, density);
  if (!out.isValid()) return {};
  cairo_t* cr = out.native();
  cairo_surface_t* src = ImageAccess::surface(image);
  const double s = image.scale();
  const Size isz = image.size();
  EdgeInsets caps = image.capInsets();
  // Caps larger than the target shrink in proportion.
  double dl = caps.left, dr = caps.right, dt = caps.top, db = caps.bottom;
  if (dl + dr > size.width) {
    double k = size.width / (dl + dr);
    dl *= k;
    dr *= k;
  }
  if (dt + db > size.height) {
    double k = size.height / (dt + db);
    dt *= k;
    db *= k;
  }
  const double sx[4] = {0, std::round(caps.left * s), std::round((isz.width - caps.right) * s),
                        double(image.pixelWidth())};
  const double sy[4] = {0, std::round(caps.top * s), std::round((isz.height - caps.bottom) * s),
                        double(image.pixelHeight())};
  const double dx[4] = {0, dl, size.width - dr, size.width};
  const double dy[4] = {0, dt, size.height - db, size.height};
  cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);  // shared patch edges must not leave seams
  for (int j = 0; j < 3; ++j) {
    for (int i = 0; i < 3; ++i) {
      double sw = sx[i + 1] - sx[i], sh = sy[j + 1] - sy[j];
      double dw = dx[i + 1] - dx[i], dh = dy[j + 1] - dy[j];
      if (sw <= 0 || sh <= 0 || dw <= 0 || dh <= 0) continue;
      cairo_surface_t* sub = cairo_surface_create_for_rectangle(src, sx[i], sy[j], sw, sh);
      cairo_pattern_t* p = cairo_pattern_create_for_surface(sub);
      cairo_matrix_t m;
      cairo_matrix_init_scale(&m, sw / dw, sh / dh);
      cairo_matrix_translate(&m, -dx[i], -dy[j]);
      cairo_pattern_set_matrix(p, &m);
      cairo_pattern_set_extend(p, CAIRO_EXTEND_PAD);
      cairo_pattern_set_filter(p, CAIRO_FILTER_GOOD);
      cairo_set_source(cr, p);
      cairo_rectangle(cr, dx[i], dy[j], dw, dh);
      cairo_fill(cr);
      cairo_pattern_destroy(p);
      cairo_surface_destroy(sub);
    }
  }
  return out.makeImage();
}

}  // namespace

void Context::drawImage(const Image& image, const Rect& rect) {
  if (image.isNull() || rect.isNull() || rect.width() == 0 || rect.height() == 0) return;
  if (impl_->telling()) {
    impl_->tell(context_digest_detail::kImage, false);
    impl_->digest->hold(image);
    impl_->tellRect(rect);
    impl_->digest->addDouble(impl_->scale);
  }
  if (image.isStretchable() && !(std::abs(rect.size.width) == image.size().width &&
                                 std::abs(rect.size.height) == image.size().height)) {
    Rect s = rect.standardized();
    Image composed = composeNineSlice(image, s.size, impl_->scale);
    if (composed.isNull()) return;
    ++impl_->quiet;  // told above as the stretchable image
    drawImage(composed, rect);
    --impl_->quiet;
    return;
  }
  cairo_matrix_t m;
  cairo_matrix_init_scale(&m, image.pixelWidth() / rect.width(), image.pixelHeight() / rect.height());
  cairo_matrix_translate(&m, -rect.x(), -rect.y());
  impl_->paintImage(ImageAccess::surface(image), m, rect.standardized(), CAIRO_EXTEND_PAD, false);
}

void Context::drawImage(const Image& image, const Rect& rect, BlendMode mode, double alpha) {
  save();
  setBlendMode(mode);
  setAlpha(alpha);
  drawImage(image, rect);
  restore();
}

void Context::drawBitmap(const Image& image, const Rect& rect) {
  if (image.isNull() || rect.isNull() || rect.width() == 0 || rect.height() == 0) return;
  if (impl_->telling()) {
    impl_->tell(context_digest_detail::kBitmap, false);
    impl_->digest->hold(image);
    impl_->tellRect(rect);
  }
  Rect flipped{rect.x(), rect.y() + rect.height(), rect.width(), -rect.height()};
  cairo_matrix_t m;
  cairo_matrix_init_scale(&m, image.pixelWidth() / flipped.width(), image.pixelHeight() / flipped.height());
  cairo_matrix_translate(&m, -flipped.x(), -flipped.y());
  impl_->paintImage(ImageAccess::surface(image), m, rect.standardized(), CAIRO_EXTEND_PAD, false);
}

void Context::drawTiledImage(const Image& image, const Rect& tileRect) {
  if (image.isNull() || tileRect.isNull() || tileRect.width() == 0 || tileRect.height() == 0) return;
  if (impl_->telling()) {
    impl_->tell(context_digest_detail::kTiledImage, false);
    impl_->digest->hold(image);
    impl_->tellRect(tileRect);
  }
  cairo_matrix_t m;
  cairo_matrix_init_scale(&m, image.pixelWidth() / tileRect.width(), image.pixelHeight() / tileRect.height());
  cairo_matrix_translate(&m, -tileRect.x(), -tileRect.y());
  impl_->paintImage(ImageAccess::surface(image), m, tileRect, CAIRO_EXTEND_REPEAT, true);
}

void Context::paintWithEffects(const std::function<void(cairo_t*)>& draw, std::optional<Rect> userBounds) {
  if (!draw) return;
  if (impl_->digest && impl_->quiet == 0) impl_->untold = true;  // paints what the digest cannot tell
  PathKeeper keep(impl_->cr);
  impl_->paint([&](cairo_t* c, double) { draw(c); }, false, false, userBounds);
}

}  // namespace gfx
