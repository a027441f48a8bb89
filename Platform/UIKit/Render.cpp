// The renderer: draws a layer tree through Cairo (the layer's own drawing through gfx::Context).
#include "UIKit/Render.h"

#include <cairo.h>

#include "Graphics/Blur.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include <algorithm>
#include <typeinfo>
#include <cmath>
#include <cstring>
#include <vector>

#include "Graphics/Context.h"
#include "UIKit/DisplayCycle.h"
#include "UIKit/Layer.h"
#include "UIKit/RenderInternal.h"
#include "UIKit/Screen.h"
#include "UIKit/View.h"
#include "UIKit/ViewController.h"
#include "UIKit/Window.h"

namespace ui {

// ---------------------------------------------------------------- recorded drawing

struct LayerBackingStore {
  cairo_surface_t* surface = nullptr;  // a recording surface, or an ARGB32 image surface
  gfx::Rect bounds;
  double scale = 1;
  bool bitmap = false;
  // A recording's digest (null when its drawing could not tell what it painted), and the renders
  // that showed it so far.
  std::unique_ptr<gfx::DrawingDigest> digest;
  uint64_t renders = 0;
  // The recording's pixels as a render replayed them (see LayerRenderer::drawKeptPixels): the
  // device pixels from (keptX, keptY) of a render that placed the layer by `keptMatrix` into
  // `keptDest`.
  cairo_surface_t* kept = nullptr;
  cairo_matrix_t keptMatrix{};
  gfx::Rect keptDest;
  int keptX = 0, keptY = 0;
  // The kept pixels' runs that are not transparent, row by row: the runs of row y are the
  // [x0, x1) pairs of keptRuns from keptRows[y] to keptRows[y + 1].
  std::vector<int32_t> keptRuns;
  std::vector<uint32_t> keptRows;
  // A bitmap whose drawing is not made yet (see deferBitmap); `surface` may be a bitmap of an
  // earlier display kept to draw into again, or null.
  bool due = false;
  // The layer's drawing went straight into a render since the display (once at most).
  bool drawnThrough = false;
  ~LayerBackingStore() {
    if (surface) cairo_surface_destroy(surface);
    if (kept) cairo_surface_destroy(kept);
  }
};

std::shared_ptr<LayerBackingStore> recordDrawing(const gfx::Rect& bounds, double scale,
                                                 const std::function<void(gfx::Context&)>& draw,
                                                 std::shared_ptr<LayerBackingStore> previous) {
  double w = bounds.width(), h = bounds.height();
  if (!(w > 0) || !(h > 0) || !std::isfinite(w) || !std::isfinite(h) || !(scale > 0)) return nullptr;
  cairo_rectangle_t extents{0, 0, w * scale, h * scale};
  cairo_surface_t* rec = cairo_recording_surface_create(CAIRO_CONTENT_COLOR_ALPHA, &extents);
  if (cairo_surface_status(rec) != CAIRO_STATUS_SUCCESS) {
    cairo_surface_destroy(rec);
    return nullptr;
  }
  std::unique_ptr<gfx::DrawingDigest> digest;
  {
    auto ctx = gfx::Context::forSurface(rec, scale, bounds.size);
    ctx->beginDigest();
    ctx->clipToRect({0, 0, w, h});
    ctx->translate(-bounds.x(), -bounds.y());
    draw(*ctx);
    ctx->flush();
    digest = ctx->takeDigest();
  }
  // The same drawing as the last display's: that recording stays, with the pixels kept of it.
  if (digest && previous && !previous->bitmap && previous->surface && previous->digest && previous->bounds == bounds &&
      previous->scale == scale && *previous->digest == *digest) {
    cairo_surface_destroy(rec);
    return previous;
  }
  previous.reset();
  double x0, y0, iw, ih;
  cairo_recording_surface_ink_extents(rec, &x0, &y0, &iw, &ih);
  if (!(iw > 0) || !(ih > 0)) {
    cairo_surface_destroy(rec);
    return nullptr;
  }
  auto store = std::make_shared<LayerBackingStore>();
  store->surface = rec;
  store->bounds = bounds;
  store->scale = scale;
  store->digest = std::move(digest);
  return store;
}

std::shared_ptr<LayerBackingStore> drawIntoBitmap(const gfx::Rect& bounds, double scale,
                                                  const std::function<void(gfx::Context&)>& draw,
                                                  std::shared_ptr<LayerBackingStore> reuse) {
  double w = bounds.width(), h = bounds.height();
  if (!(w > 0) || !(h > 0) || !std::isfinite(w) || !std::isfinite(h) || !(scale > 0)) return nullptr;
  // Pixels enough to cover the bounds: a whole number of them a point at the usual scales.
  const double pw = std::ceil(w * scale - 1e-9), ph = std::ceil(h * scale - 1e-9);
  if (pw > 32767 || ph > 32767) return nullptr;
  const int iw = int(pw), ih = int(ph);
  std::shared_ptr<LayerBackingStore> store;
  if (reuse && reuse.use_count() == 1 && reuse->bitmap && reuse->surface &&
      cairo_image_surface_get_width(reuse->surface) == iw &&
      cairo_image_surface_get_height(reuse->surface) == ih) {
    store = std::move(reuse);
    cairo_surface_flush(store->surface);
    unsigned char* data = cairo_image_surface_get_data(store->surface);
    std::fill_n(data, size_t(cairo_image_surface_get_stride(store->surface)) * size_t(ih), static_cast<unsigned char>(0));
    cairo_surface_mark_dirty(store->surface);
  } else {
    cairo_surface_t* image = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, iw, ih);
    if (cairo_surface_status(image) != CAIRO_STATUS_SUCCESS) {
      cairo_surface_destroy(image);
      return nullptr;
    }
    store = std::make_shared<LayerBackingStore>();
    store->surface = image;
    store->bitmap = true;
  }
  store->bounds = bounds;
  store->scale = scale;
  store->due = false;
  store->drawnThrough = false;
  {
    auto ctx = gfx::Context::forSurface(store->surface, scale, bounds.size);
    ctx->clipToRect({0, 0, w, h});
    ctx->translate(-bounds.x(), -bounds.y());
    draw(*ctx);
    ctx->flush();
  }
  return store;
}

std::shared_ptr<LayerBackingStore> deferBitmap(const gfx::Rect& bounds, double scale,
                                               std::shared_ptr<LayerBackingStore> reuse) {
  double w = bounds.width(), h = bounds.height();
  if (!(w > 0) || !(h > 0) || !std::isfinite(w) || !std::isfinite(h) || !(scale > 0)) return nullptr;
  if (std::ceil(w * scale - 1e-9) > 32767 || std::ceil(h * scale - 1e-9) > 32767) return nullptr;
  std::shared_ptr<LayerBackingStore> store;
  if (reuse && reuse.use_count() == 1 && reuse->bitmap) {
    store = std::move(reuse);
  } else {
    store = std::make_shared<LayerBackingStore>();
    store->bitmap = true;
  }
  store->bounds = bounds;
  store->scale = scale;
  store->due = true;
  store->drawnThrough = false;
  return store;
}

gfx::Rect backingBounds(const LayerBackingStore& store) { return store.bounds; }

// ---------------------------------------------------------------- rasterized layers

// A rasterized layer's bitmap: what the layer and its sublayers paint, in device pixels, made
// for one scale and one sub-pixel offset of the layer's origin.
struct LayerRasterCache {
  cairo_surface_t* surface = nullptr;  // ARGB32, null until made
  uint64_t version = 0;                // the layer's rasterVersion_ it shows
  bool clip = true;                    // made with the layer's own clipping
  double sx = 0, sy = 0;               // device pixels per unit of the layer's coordinates
  double fx = 0, fy = 0;               // the origin's fraction of a device pixel
  double nextFx = -1, nextFy = -1;     // another fraction the last render placed it at
  int left = 0, top = 0;               // the bitmap's place from the origin's whole pixel
  ~LayerRasterCache() {
    if (surface) cairo_surface_destroy(surface);
  }
};

namespace {

constexpr double kMaxShadowPixels = 4096.0 * 4096.0;
// A rasterized layer larger than this is drawn directly.
constexpr double kMaxRasterPixels = 2048.0 * 2048.0;

void roundedRect(cairo_t* cr, const gfx::Rect& r, double radius) {
  radius = std::clamp(radius, 0.0, std::min(r.width(), r.height()) / 2);
  if (radius <= 0) {
    cairo_rectangle(cr, r.x(), r.y(), r.width(), r.height());
    return;
  }
  double x0 = r.x(), y0 = r.y(), x1 = r.maxX(), y1 = r.maxY();
  cairo_new_sub_path(cr);
  cairo_arc(cr, x1 - radius, y0 + radius, radius, -M_PI / 2, 0);
  cairo_arc(cr, x1 - radius, y1 - radius, radius, 0, M_PI / 2);
  cairo_arc(cr, x0 + radius, y1 - radius, radius, M_PI / 2, M_PI);
  cairo_arc(cr, x0 + radius, y0 + radius, radius, M_PI, 3 * M_PI / 2);
  cairo_close_path(cr);
}

void appendPath(cairo_t* cr, const gfx::Path& path) {
  for (const auto& e : path.elements()) {
    switch (e.type) {
      case gfx::Path::ElementType::MoveTo: cairo_move_to(cr, e.points[0].x, e.points[0].y); break;
      case gfx::Path::ElementType::LineTo: cairo_line_to(cr, e.points[0].x, e.points[0].y); break;
      case gfx::Path::ElementType::QuadTo: {
        double x0, y0;
        if (!cairo_has_current_point(cr)) break;
        cairo_get_current_point(cr, &x0, &y0);
        const auto& c = e.points[0];
        const auto& p = e.points[1];
        cairo_curve_to(cr, x0 + 2.0 / 3 * (c.x - x0), y0 + 2.0 / 3 * (c.y - y0), p.x + 2.0 / 3 * (c.x - p.x),
                       p.y + 2.0 / 3 * (c.y - p.y), p.x, p.y);
        break;
      }
      case gfx::Path::ElementType::CurveTo:
        cairo_curve_to(cr, e.points[0].x, e.points[0].y, e.points[1].x, e.points[1].y, e.points[2].x, e.points[2].y);
        break;
      case gfx::Path::ElementType::Close: cairo_close_path(cr); break;
    }
  }
}

cairo_matrix_t toCairo(const gfx::AffineTransform& t) {
  cairo_matrix_t m;
  cairo_matrix_init(&m, t.a, t.b, t.c, t.d, t.tx, t.ty);
  return m;
}

}  // namespace

// ---------------------------------------------------------------- renderer

namespace render_detail {

// A premultiplied source pixel OVER a target pixel, two channels at a time: each channel of the
// target times the source's missing alpha `ia` (divided by 255, rounded), plus the source's,
// held at 255. The compositor's own arithmetic, so the pixels are the ones it paints.
inline uint32_t over(uint32_t s, uint32_t d, uint32_t ia) {
  const auto mul = [ia](uint32_t x) {
    uint32_t t = (x & 0xff00ffu) * ia + 0x800080u;
    return ((t + ((t >> 8) & 0xff00ffu)) >> 8) & 0xff00ffu;
  };
  const auto add = [](uint32_t x, uint32_t y) {
    uint32_t t = x + y;
    t |= 0x10000100u - ((t >> 8) & 0xff00ffu);
    return t & 0xff00ffu;
  };
  const uint32_t rb = add(mul(d), s & 0xff00ffu), ag = add(mul(d >> 8), (s >> 8) & 0xff00ffu);
  return rb | ag << 8;
}

// `n` premultiplied source pixels OVER as many target pixels (see over).
inline void overRun(const uint32_t* src, uint32_t* dst, int n) {
  int x = 0;
#if defined(__SSE2__)
  // Four pixels at a time, in the compositor's own steps: each channel widened to 16 bits, times
  // the missing alpha, plus a half, times 257 keeping the high half (the division by 255,
  // rounded), narrowed, plus the source with saturation.
  const __m128i zero = _mm_setzero_si128(), alpha = _mm_set1_epi32(int(0xff000000u));
  const __m128i half = _mm_set1_epi16(0x0080), by257 = _mm_set1_epi16(0x0101), full = _mm_set1_epi16(0x00ff);
  for (; x + 4 <= n; x += 4) {
    const __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + x));
    if (_mm_movemask_epi8(_mm_cmpeq_epi32(s, zero)) == 0xffff) continue;
    if (_mm_movemask_epi8(_mm_cmpeq_epi32(_mm_and_si128(s, alpha), alpha)) == 0xffff) {
      _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + x), s);
      continue;
    }
    const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(dst + x));
    const auto times = [&](__m128i dw, __m128i sw) {
      const __m128i a = _mm_shufflehi_epi16(_mm_shufflelo_epi16(sw, _MM_SHUFFLE(3, 3, 3, 3)), _MM_SHUFFLE(3, 3, 3, 3));
      return _mm_mulhi_epu16(_mm_adds_epu16(_mm_mullo_epi16(dw, _mm_xor_si128(a, full)), half), by257);
    };
    const __m128i lo = times(_mm_unpacklo_epi8(d, zero), _mm_unpacklo_epi8(s, zero));
    const __m128i hi = times(_mm_unpackhi_epi8(d, zero), _mm_unpackhi_epi8(s, zero));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + x), _mm_adds_epu8(_mm_packus_epi16(lo, hi), s));
  }
#endif
  for (; x < n; ++x) {
    const uint32_t sp = src[x];
    if (sp == 0) continue;
    const uint32_t ia = 255 - (sp >> 24);
    dst[x] = ia == 0 ? sp : over(sp, dst[x], ia);
  }
}

}  // namespace render_detail

class LayerRenderer {
 public:
  LayerRenderer(gfx::Context& ctx, double now) : ctx_(ctx), cr_(ctx.native()), scale_(ctx.scale()), now_(now) {}

  // The root: in its bounds coordinates (the caller placed them). What an opaque layer paints
  // over everywhere is left out (see findCover).
  void drawRoot(Layer& layer, bool clip) {
    findCover(layer);
    draw(layer, true, clip);
    cover_.clear();
  }
  // A layer placed by its position and transform in the current coordinates.
  void drawPlaced(Layer& layer) { draw(layer, false, true); }

 private:
  void draw(Layer& L, bool root, bool allowClip, bool inTransition = false) {
    if (!cover_.empty() && std::find(cover_.begin(), cover_.end(), &L) == cover_.end()) return;  // painted over
    if (!inTransition && !L.animations_.empty() && drawTransition(L, root, allowClip)) return;
    if (L.hidden_) return;
    Presentation pres = L.presentationAt(now_);
    LayerState st = pres.empty() ? L.s_ : pres.apply(L.s_);
    double opacity = std::clamp(st.opacity, 0.0, 1.0);
    if (!(opacity > 0)) return;
    cairo_save(cr_);
    if (!root) {
      gfx::AffineTransform t = st.toSuperlayer();
      if (!(std::abs(t.determinant()) > 1e-12) || !std::isfinite(t.determinant())) {
        cairo_restore(cr_);
        return;
      }
      cairo_matrix_t m = toCairo(t);
      cairo_transform(cr_, &m);
      // A layer in motion lands on whole device pixels: its backing is then copied rather than
      // resampled (a flight of many items would otherwise cost the rasteriser most of a frame),
      // and moving text stays sharp. Layers at rest keep their exact place.
      if (!pres.empty()) snapTranslation();
      if (L.shouldRasterize_ && !inTransition && drawRasterized(L, st, pres, opacity, allowClip)) {
        cairo_restore(cr_);
        return;
      }
    }
    drawContent(L, st, pres, opacity, allowClip);
    cairo_restore(cr_);
  }

  // What the layer paints in its own coordinates (the current ones): shadow, body and mask, as
  // one group at `opacity` when it is below 1.
  void drawContent(Layer& L, const LayerState& st, const Presentation& pres, double opacity, bool allowClip) {
    bool clip = allowClip && L.masksToBounds_;
    bool shadow = st.shadowOpacity > 0 && st.shadowColor.a > 0 && !clip;
    gfx::Color shadowColor = st.shadowColor.withAlpha(st.shadowColor.a * std::clamp(st.shadowOpacity, 0.0, 1.0));
    bool groupOpacity = opacity < 1;
    bool contentGroup = L.mask_ || (shadow && !L.shadowPath_);
    // A layer that paints one thing only (a background, a picture or its drawing) paints it at
    // its opacity straight away: the pixels of a group, without one (a fading heart or icon).
    if (groupOpacity && !shadow && !contentGroup && paintsOneThing(L, st)) {
      const double outer = alpha_;
      alpha_ = opacity;
      drawBody(L, st, pres, clip);
      alpha_ = outer;
      return;
    }
    gfx::Rect extent;  // what this layer paints, so that offscreen groups stay small
    if (groupOpacity || contentGroup) {
      extent = contentBounds(L, st, pres);
      if (L.mask_) {
        Presentation mp = L.mask_->presentationAt(now_);
        LayerState ms = mp.empty() ? L.mask_->s_ : mp.apply(L.mask_->s_);
        extent = extent.intersection(ms.toSuperlayer().apply(contentBounds(*L.mask_, ms, mp)));
        if (extent.isNull()) return;
      }
    }
    if (groupOpacity) {
      gfx::Rect outer = extent;
      if (shadow) outer = outer.unionWith(shadowReach(L.shadowPath_ ? L.shadowPath_->boundingBox() : extent, st));
      clipTo(outer);
      cairo_push_group(cr_);
    }
    if (shadow && L.shadowPath_) {
      const gfx::Path& path = *L.shadowPath_;
      paintShadow([&](cairo_t* c) {
        appendPath(c, path);
        cairo_fill(c);
      }, path.boundingBox(), shadowColor, st.shadowOffset, st.shadowRadius);
    }
    if (contentGroup) {
      cairo_save(cr_);
      clipTo(extent);
      cairo_push_group(cr_);
    }
    drawBody(L, st, pres, clip);
    if (contentGroup) {
      cairo_pattern_t* content = cairo_pop_group(cr_);
      if (L.mask_) {
        cairo_push_group(cr_);
        drawPlaced(*L.mask_);
        cairo_pattern_t* maskPattern = cairo_pop_group(cr_);
        cairo_push_group(cr_);
        cairo_set_source(cr_, content);
        cairo_mask(cr_, maskPattern);
        cairo_pattern_destroy(maskPattern);
        cairo_pattern_destroy(content);
        content = cairo_pop_group(cr_);
      }
      cairo_restore(cr_);  // the clip to the extent; the shadow reaches beyond it
      if (shadow && !L.shadowPath_) {
        paintShadow([&](cairo_t* c) {
          cairo_set_source(c, content);
          cairo_paint(c);
        }, extent, shadowColor, st.shadowOffset, st.shadowRadius);
      }
      cairo_set_source(cr_, content);
      cairo_paint(cr_);
      cairo_pattern_destroy(content);
    }
    if (groupOpacity) {
      cairo_pop_group_to_source(cr_);
      cairo_paint_with_alpha(cr_, opacity);
    }
  }

  // True when the layer paints exactly one of a background, a contents picture and a backing,
  // and nothing else (no sublayers, border or drawing of a layer subclass).
  static bool paintsOneThing(const Layer& L, const LayerState& st) {
    if (typeid(L) != typeid(Layer) || (st.borderWidth > 0 && st.borderColor.a > 0)) return false;
    for (const auto& s : L.sublayers_)
      if (!s->hidden_) return false;
    return int(st.backgroundColor.a > 0) + int(!L.contents_.isNull()) + int(L.backing_ != nullptr) == 1;
  }

  // True when the subtree's picture depends only on its model values: no sublayer animates or
  // carries a mask, and the layer itself animates nothing but its placement.
  static bool rasterStable(const Layer& L, bool root) {
    if (L.mask_) return false;
    if (root) {
      for (const auto& e : L.animations_) {
        auto* p = dynamic_cast<const PropertyAnimation*>(e.animation.get());
        if (!p) return false;
        const std::string& path = p->keyPath();
        const std::string base = path.substr(0, path.find('.'));
        if (base != "position" && base != "anchorPoint" && base != "zPosition" && base != "transform" && base != "opacity")
          return false;
      }
    } else if (!L.animations_.empty()) {
      return false;
    }
    for (const auto& s : L.sublayers_)
      if (!s->hidden_ && !rasterStable(*s, false)) return false;
    return true;
  }

  // Draws a rasterized layer from its bitmap (made again when out of date), placed by the
  // current coordinates; false when it is to be drawn directly instead.
  bool drawRasterized(Layer& L, const LayerState& st, const Presentation& pres, double opacity, bool allowClip) {
    cairo_matrix_t cm;
    cairo_get_matrix(cr_, &cm);
    if (cm.xy != 0 || cm.yx != 0 || !(cm.xx > 0) || !(cm.yy > 0)) return false;
    if (!rasterStable(L, true)) return false;
    const double ox = std::floor(cm.x0), oy = std::floor(cm.y0), fx = cm.x0 - ox, fy = cm.y0 - oy;
    auto& cache = L.raster_;
    if (cache && cache->surface && (cache->sx != cm.xx || cache->sy != cm.yy)) {
      // At another scale than the bitmap was made for: drawn directly this time; made anew when
      // the next render draws it at this scale again (not at every step of a change).
      cairo_surface_destroy(cache->surface);
      cache->surface = nullptr;
      cache->sx = cm.xx, cache->sy = cm.yy, cache->fx = fx, cache->fy = fy;
      return false;
    }
    if (!cache) cache = std::make_shared<LayerRasterCache>();
    const bool current = cache->surface && cache->version == L.rasterVersion_ && cache->clip == allowClip;
    bool snapped = false;
    if (current && (cache->fx != fx || cache->fy != fy)) {
      // Moved by a fraction of a pixel (a list scrolling by its offset): copied to the nearest
      // whole pixel, as layers in motion are drawn; drawn again for the new fraction once a
      // render finds it there a second time.
      snapped = cache->nextFx != fx || cache->nextFy != fy;
      cache->nextFx = fx, cache->nextFy = fy;
    }
    if (!current || ((cache->fx != fx || cache->fy != fy) && !snapped)) {
      const bool clip = allowClip && L.masksToBounds_;
      const bool shadow = st.shadowOpacity > 0 && st.shadowColor.a > 0 && !clip;
      gfx::Rect extent = contentBounds(L, st, pres);
      if (shadow) extent = extent.unionWith(shadowReach(L.shadowPath_ ? L.shadowPath_->boundingBox() : extent, st));
      if (extent.isNull() || !(extent.width() > 0) || !(extent.height() > 0)) return false;
      const double left = std::floor(extent.minX() * cm.xx + fx), top = std::floor(extent.minY() * cm.yy + fy);
      const double right = std::ceil(extent.maxX() * cm.xx + fx), bottom = std::ceil(extent.maxY() * cm.yy + fy);
      const double w = right - left, h = bottom - top;
      if (!(w > 0) || !(h > 0) || w * h > kMaxRasterPixels || !std::isfinite(w * h)) return false;
      if (cache->surface && (cairo_image_surface_get_width(cache->surface) != int(w) ||
                             cairo_image_surface_get_height(cache->surface) != int(h))) {
        cairo_surface_destroy(cache->surface);
        cache->surface = nullptr;
      }
      if (!cache->surface) {
        cache->surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, int(w), int(h));
        if (cairo_surface_status(cache->surface) != CAIRO_STATUS_SUCCESS) {
          cairo_surface_destroy(cache->surface);
          cache->surface = nullptr;
          return false;
        }
      } else {
        cairo_surface_flush(cache->surface);
        std::fill_n(cairo_image_surface_get_data(cache->surface),
                    size_t(cairo_image_surface_get_stride(cache->surface)) * size_t(h), static_cast<unsigned char>(0));
        cairo_surface_mark_dirty(cache->surface);
      }
      {
        auto ctx = gfx::Context::forSurface(cache->surface, scale_, {w / scale_, h / scale_});
        // The layer's coordinates as in the render, moved by the bitmap's place.
        cairo_translate(ctx->native(), (fx - left) / scale_, (fy - top) / scale_);
        cairo_scale(ctx->native(), cm.xx / scale_, cm.yy / scale_);
        LayerRenderer(*ctx, now_).drawContent(L, st, pres, 1, allowClip);
        ctx->flush();
      }
      cache->version = L.rasterVersion_;
      cache->clip = allowClip;
      cache->sx = cm.xx, cache->sy = cm.yy, cache->fx = fx, cache->fy = fy;
      cache->nextFx = cache->nextFy = -1;
      cache->left = int(left), cache->top = int(top);
      ++L.rasterizations_;
    }
    const double x = snapped ? std::round(cm.x0 - cache->fx) : ox, y = snapped ? std::round(cm.y0 - cache->fy) : oy;
    cairo_save(cr_);
    cairo_identity_matrix(cr_);
    cairo_set_source_surface(cr_, cache->surface, x + cache->left, y + cache->top);
    if (opacity < 1) cairo_paint_with_alpha(cr_, opacity);
    else cairo_paint(cr_);
    cairo_restore(cr_);
    return true;
  }

  // A running transition: the picture kept when it was added and the layer as drawn now, moved
  // or faded by its progress, inside the layer's bounds. False when none runs now.
  bool drawTransition(Layer& L, bool root, bool allowClip) {
    const Layer::AnimationEntry* entry = nullptr;
    const Transition* tr = nullptr;
    double progress = 0;
    for (const auto& e : L.animations_) {
      auto* t = dynamic_cast<const Transition*>(e.animation.get());
      if (!t || e.instant || e.before.isNull()) continue;
      auto local = t->localTime(L.localTimeAt(now_) - e.begin);
      if (!local) continue;
      entry = &e;
      tr = t;
      progress = t->progressAt(*local);
    }
    if (!entry) return false;
    Presentation pres = L.presentationAt(now_);
    LayerState st = pres.empty() ? L.s_ : pres.apply(L.s_);
    gfx::AffineTransform place = root ? gfx::AffineTransform() : st.toSuperlayer();
    if (!(std::abs(place.determinant()) > 1e-12) || !std::isfinite(place.determinant())) return true;
    const gfx::Rect& b = st.bounds;
    double ux = 0, uy = 0;  // the direction of the motion
    switch (tr->subtype()) {
      case TransitionSubtype::FromLeft: ux = 1; break;
      case TransitionSubtype::FromRight: ux = -1; break;
      case TransitionSubtype::FromTop: uy = 1; break;
      case TransitionSubtype::FromBottom: uy = -1; break;
    }
    double full = ux != 0 ? b.width() : b.height();
    double oldShift = 0, newShift = 0, oldAlpha = 1, newAlpha = 1;
    switch (tr->type()) {
      case TransitionType::Fade: oldAlpha = 1 - progress; newAlpha = progress; break;
      case TransitionType::Push: oldShift = progress * full; newShift = -(1 - progress) * full; break;
      case TransitionType::MoveIn: newShift = -(1 - progress) * full; break;
      case TransitionType::Reveal: oldShift = progress * full; break;
    }
    cairo_save(cr_);
    cairo_matrix_t outer;
    cairo_get_matrix(cr_, &outer);
    cairo_matrix_t m = toCairo(place);
    cairo_transform(cr_, &m);
    clipTo(b);
    auto drawOld = [&] {
      if (!(oldAlpha > 0)) return;
      cairo_save(cr_);
      cairo_translate(cr_, ux * oldShift, uy * oldShift);
      ctx_.drawImage(entry->before, b, gfx::BlendMode::Normal, oldAlpha);
      cairo_restore(cr_);
    };
    auto drawNew = [&] {
      if (!(newAlpha > 0)) return;
      cairo_save(cr_);
      // The layer draws itself from its superlayer's coordinates; the shift is along its own axes.
      cairo_set_matrix(cr_, &outer);
      cairo_translate(cr_, place.a * ux * newShift + place.c * uy * newShift,
                      place.b * ux * newShift + place.d * uy * newShift);
      if (newAlpha < 1) cairo_push_group(cr_);
      draw(L, root, allowClip, true);
      if (newAlpha < 1) {
        cairo_pop_group_to_source(cr_);
        // Cross-fade: the two pictures add up to one whole (drawn inside a group of their own).
        if (tr->type() == TransitionType::Fade) cairo_set_operator(cr_, CAIRO_OPERATOR_ADD);
        cairo_paint_with_alpha(cr_, newAlpha);
      }
      cairo_restore(cr_);
    };
    if (tr->type() == TransitionType::Reveal) {
      drawNew();
      drawOld();
    } else if (tr->type() == TransitionType::Fade) {
      cairo_push_group(cr_);
      drawOld();
      drawNew();
      cairo_pop_group_to_source(cr_);
      cairo_paint(cr_);
    } else {
      drawOld();
      drawNew();
    }
    cairo_restore(cr_);
    return true;
  }

  void drawBody(Layer& L, const LayerState& st, const Presentation& pres, bool clip) {
    // A drawing that ran in this render (see drawThrough) may have asked a layer painted after
    // it to draw again (a chart sets the dates under it): that layer displays now, so the
    // picture shows it as the display pass before the render would have.
    if (L.needsDisplay_) L.display();
    const gfx::Rect& b = st.bounds;
    double radius = std::clamp(st.cornerRadius, 0.0, std::max(0.0, std::min(b.width(), b.height()) / 2));
    cairo_save(cr_);
    if (clip) {
      roundedRect(cr_, b, radius);
      cairo_clip(cr_);
    }
    // On the way to the cover, a layer's own painting is painted over; the cover paints (all
    // but its background, when its picture covers).
    bool background = st.backgroundColor.a > 0, copyPicture = false;
    if (!cover_.empty() && &L == cover_.back()) {
      cover_.clear();
      background = background && !coverByContents_;
      copyPicture = coverByContents_;  // opaque over every pixel: copied rather than blended
    }
    if (!cover_.empty()) {
      drawSublayers(L);
      drawBorder(st, b, radius);
      cairo_restore(cr_);
      return;
    }
    if (background) {
      roundedRect(cr_, b, radius);
      const gfx::Color& c = st.backgroundColor;
      cairo_set_source_rgba(cr_, c.r, c.g, c.b, c.a * alpha_);
      cairo_fill(cr_);
    }
    if (!L.contents_.isNull()) {
      ctx_.save();
      const gfx::Rect place = gravityRect(L.gravity_, L.contents_.size(), b);
      if (alpha_ < 1) ctx_.drawImage(L.contents_, place, gfx::BlendMode::Normal, alpha_);
      else if (copyPicture) ctx_.drawImage(L.contents_, place, gfx::BlendMode::Copy, 1);
      else ctx_.drawImage(L.contents_, place);
      ctx_.restore();
    }
    if (L.backing_) {
      const gfx::Rect dest = gravityRect(L.gravity_, L.backing_->bounds.size, b);
      if (L.backing_->due && !drawThrough(L, dest)) {
        // Drawn into its bitmap now, and kept until the next display.
        const gfx::Rect bounds = L.backing_->bounds;
        const double scale = L.backing_->scale;
        L.backing_ = drawIntoBitmap(bounds, scale, [&L](gfx::Context& c) { L.drawInContext(c); }, std::move(L.backing_));
      }
      if (L.backing_ && !L.backing_->due) {
        if (L.backing_->bitmap)
          drawBacking(*L.backing_, dest);
        else
          drawRecording(*L.backing_, dest);
      }
    }
    ctx_.save();
    L.renderContent(ctx_, pres);
    ctx_.restore();
    drawSublayers(L);
    drawBorder(st, b, radius);
    cairo_restore(cr_);
  }

  void drawBorder(const LayerState& st, const gfx::Rect& b, double radius) {
    if (!(st.borderWidth > 0) || !(st.borderColor.a > 0)) return;
    double bw = std::min(st.borderWidth, std::min(b.width(), b.height()) / 2);
    cairo_set_fill_rule(cr_, CAIRO_FILL_RULE_EVEN_ODD);
    roundedRect(cr_, b, radius);
    gfx::Rect inner{b.x() + bw, b.y() + bw, b.width() - 2 * bw, b.height() - 2 * bw};
    if (inner.width() > 0 && inner.height() > 0) roundedRect(cr_, inner, std::max(0.0, radius - bw));
    const gfx::Color& c = st.borderColor;
    cairo_set_source_rgba(cr_, c.r, c.g, c.b, c.a);
    cairo_fill(cr_);
    cairo_set_fill_rule(cr_, CAIRO_FILL_RULE_WINDING);
  }

  // The cover: the last layer in painting order whose own opaque background fills every pixel
  // of an image target, reached through layers that paint straight into it (at rest, whole
  // opacity, no mask, shadow, bitmap or clip short of the target). All that is painted before
  // its background is painted over by it, so cover_ keeps it and the layers above it, and
  // drawing skips the rest of what comes first. A full-screen picture over the page's own
  // backgrounds is the usual case.
  void findCover(Layer& root) {
    cover_.clear();
    cairo_surface_t* target = cairo_get_target(cr_);
    if (cairo_surface_get_type(target) != CAIRO_SURFACE_TYPE_IMAGE) return;
    cairo_matrix_t m;
    cairo_get_matrix(cr_, &m);
    if (m.xy != 0 || m.yx != 0 || !(m.xx > 0) || !(m.yy > 0)) return;
    double ox = 0, oy = 0;
    cairo_surface_get_device_offset(target, &ox, &oy);
    // Every pixel of the target, in the root's coordinates.
    const double w = cairo_image_surface_get_width(target), h = cairo_image_surface_get_height(target);
    const gfx::Rect pixels{(-ox - m.x0) / m.xx, (-oy - m.y0) / m.yy, w / m.xx, h / m.yy};
    std::vector<const Layer*> chain;
    seekCover(root, true, gfx::AffineTransform(), pixels, chain);
  }

  void seekCover(Layer& L, bool root, const gfx::AffineTransform& above, const gfx::Rect& pixels,
                  std::vector<const Layer*>& chain) {
    const LayerState& st = L.s_;
    if (L.hidden_ || !L.animations_.empty() || L.mask_ || (L.shouldRasterize_ && !root) || !(st.opacity >= 1) ||
        (st.shadowOpacity > 0 && st.shadowColor.a > 0))
      return;
    const gfx::AffineTransform toRoot = root ? above : st.toSuperlayer().concat(above);
    if (toRoot.b != 0 || toRoot.c != 0 || !(toRoot.a > 0) || !(toRoot.d > 0)) return;
    const auto coversAll = [&](const gfx::Rect& r) {
      return r.minX() <= pixels.minX() && r.minY() <= pixels.minY() && r.maxX() >= pixels.maxX() &&
             r.maxY() >= pixels.maxY();
    };
    const bool covers = coversAll(toRoot.apply(st.bounds));
    if (L.masksToBounds_ && !covers) return;
    chain.push_back(&L);
    if (covers && st.backgroundColor.a >= 1 && !(st.cornerRadius > 0)) {
      cover_ = chain;
      coverByContents_ = false;
    }
    // An opaque picture over every pixel paints over its own layer's background too.
    if (!L.contents_.isNull() && L.contents_.isOpaque() && !(L.masksToBounds_ && st.cornerRadius > 0)) {
      if (coversAll(toRoot.apply(gravityRect(L.gravity_, L.contents_.size(), st.bounds)))) {
        cover_ = chain;
        coverByContents_ = true;
      }
    }
    for (const auto& s : paintingOrder(L)) seekCover(*s, false, toRoot, pixels, chain);
    chain.pop_back();
  }

  // The sublayers in painting order: as held, or by z position where theirs differ (a stable
  // sort). A copy, held while drawing: drawing code may not change the tree, but be safe.
  static std::vector<LayerPtr> paintingOrder(const Layer& L) {
    std::vector<LayerPtr> order = L.sublayers_;
    const bool zOrder = std::any_of(order.begin(), order.end(), [&](const LayerPtr& s) {
      return s->s_.zPosition != order.front()->s_.zPosition;
    });
    if (zOrder)
      std::stable_sort(order.begin(), order.end(),
                       [](const LayerPtr& a, const LayerPtr& b) { return a->s_.zPosition < b->s_.zPosition; });
    return order;
  }

  void drawSublayers(Layer& L) {
    for (const auto& s : paintingOrder(L)) drawPlaced(*s);
  }

  void snapTranslation() {
    cairo_matrix_t cm;
    cairo_get_matrix(cr_, &cm);
    if (cm.xy != 0 || cm.yx != 0) return;
    cm.x0 = std::round(cm.x0);
    cm.y0 = std::round(cm.y0);
    cairo_set_matrix(cr_, &cm);
  }

  // A bitmap layer's first render after its display: its drawing goes straight into the picture
  // being made, where the bitmap would have landed pixel for pixel (its bounds in place, on
  // whole device pixels at the bitmap's scale, no opacity of its own to apply, an image target
  // that no group redirects). Painting over the picture what the drawing would have painted into
  // transparent pixels shows the same (the one blend a pixel less may round a unit otherwise),
  // and spares the clearing and the compositing of a bitmap of the layer's size. False when the
  // layer is to be drawn from its bitmap.
  bool drawThrough(Layer& L, const gfx::Rect& dest) {
    LayerBackingStore& store = *L.backing_;
    if (store.drawnThrough || alpha_ < 1 || !(dest == store.bounds)) return false;
    cairo_surface_t* target = cairo_get_target(cr_);
    if (cairo_get_group_target(cr_) != target || cairo_surface_get_type(target) != CAIRO_SURFACE_TYPE_IMAGE)
      return false;
    cairo_matrix_t m;
    cairo_get_matrix(cr_, &m);
    if (m.xy != 0 || m.yx != 0 || std::abs(m.xx - store.scale) > 1e-9 || std::abs(m.yy - store.scale) > 1e-9)
      return false;
    double ox = 0, oy = 0;
    cairo_surface_get_device_offset(target, &ox, &oy);
    const double px = m.xx * dest.x() + m.x0 + ox, py = m.yy * dest.y() + m.y0 + oy;
    if (std::abs(px - std::round(px)) > 1e-6 || std::abs(py - std::round(py)) > 1e-6) return false;
    cairo_save(cr_);
    cairo_translate(cr_, dest.x(), dest.y());
    {
      // A drawing state of its own, as a fresh bitmap's context would give it.
      auto ctx = gfx::Context::forCairo(cr_, store.scale, dest.size);
      ctx->clipToRect({0, 0, dest.width(), dest.height()});
      ctx->translate(-dest.x(), -dest.y());
      L.drawInContext(*ctx);
    }
    cairo_restore(cr_);
    store.drawnThrough = true;
    return true;
  }

  void drawBacking(const LayerBackingStore& store, const gfx::Rect& dest) {
    if (!(dest.width() > 0) || !(dest.height() > 0)) return;
    cairo_save(cr_);
    cairo_rectangle(cr_, dest.x(), dest.y(), dest.width(), dest.height());
    cairo_clip(cr_);
    cairo_pattern_t* p = cairo_pattern_create_for_surface(store.surface);
    double kx = store.scale * store.bounds.width() / dest.width();
    double ky = store.scale * store.bounds.height() / dest.height();
    cairo_matrix_t m;
    cairo_matrix_init(&m, kx, 0, 0, ky, -dest.x() * kx, -dest.y() * ky);
    cairo_pattern_set_matrix(p, &m);
    cairo_set_source(cr_, p);
    if (alpha_ < 1) cairo_paint_with_alpha(cr_, alpha_);
    else cairo_paint(cr_);
    cairo_pattern_destroy(p);
    cairo_restore(cr_);
  }

  // A recording, replayed into the picture through `dest` (in the current coordinates).
  void drawRecording(LayerBackingStore& store, const gfx::Rect& dest) {
    if (!(dest.width() > 0) || !(dest.height() > 0)) return;
    cairo_save(cr_);
    cairo_rectangle(cr_, dest.x(), dest.y(), dest.width(), dest.height());
    cairo_clip(cr_);
    const double kx = store.scale * store.bounds.width() / dest.width();
    const double ky = store.scale * store.bounds.height() / dest.height();
    cairo_matrix_t m;
    cairo_matrix_init(&m, kx, 0, 0, ky, -dest.x() * kx, -dest.y() * ky);
    if (!drawKeptPixels(store, dest, m)) {
      cairo_pattern_t* p = cairo_pattern_create_for_surface(store.surface);
      cairo_pattern_set_matrix(p, &m);
      cairo_set_source(cr_, p);
      if (alpha_ < 1) cairo_paint_with_alpha(cr_, alpha_);
      else cairo_paint(cr_);
      cairo_pattern_destroy(p);
    }
    ++store.renders;
    cairo_restore(cr_);
  }

  // A recording shown again (a render after the first, or a display that drew the same): Cairo
  // replays a recording into a cleared picture of its own at every paint, stroking every curve
  // again, and composites that. The replayed pixels are kept in the store instead, and
  // composited as they are while the render places the layer exactly as when they were made
  // (the same transform to the device, the same rectangle, inside the pixels kept): the same
  // pixels as the replay, at the cost of the compositing. A recording shown once keeps none. False
  // when the recording is to be replayed as usual (not an image target, a turned or mirrored
  // transform, or too many pixels).
  bool drawKeptPixels(LayerBackingStore& store, const gfx::Rect& dest, const cairo_matrix_t& m) {
    if (store.renders == 0) return false;
    if (cairo_surface_get_type(cairo_get_group_target(cr_)) != CAIRO_SURFACE_TYPE_IMAGE) return false;
    cairo_matrix_t ctm;
    cairo_get_matrix(cr_, &ctm);
    if (ctm.xy != 0 || ctm.yx != 0 || !(ctm.xx > 0) || !(ctm.yy > 0)) return false;
    // The pixels shown: the clip (the rectangle within what the picture shows) on whole device
    // pixels, so that they are composited whole. A clip along a fraction of a pixel composites
    // the replay through its coverage, which a paint of kept pixels does not round alike.
    int box[4];
    if (!alignedClip(box)) return false;
    const double w = double(box[2]) - box[0], h = double(box[3]) - box[1];
    if (!(w > 0) || !(h > 0) || w * h > kMaxRasterPixels) return false;
    const int ix = box[0], iy = box[1], iw = int(w), ih = int(h);
    const bool current = store.kept && std::memcmp(&ctm, &store.keptMatrix, sizeof ctm) == 0 && dest == store.keptDest &&
                         ix >= store.keptX && iy >= store.keptY &&
                         ix + iw <= store.keptX + cairo_image_surface_get_width(store.kept) &&
                         iy + ih <= store.keptY + cairo_image_surface_get_height(store.kept);
    if (!current) {
      if (store.kept) cairo_surface_destroy(store.kept);
      store.kept = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, iw, ih);
      if (cairo_surface_status(store.kept) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(store.kept);
        store.kept = nullptr;
        return false;
      }
      // Replayed as the render's own paint replays it, into a picture of its own whose first
      // pixel is the device pixel (ix, iy): by the recording's matrix from the target's pixels,
      // worked out in Cairo's own steps (the pattern's matrix after the inverse transform Cairo
      // keeps, then the target's device offset, then the picture's place), so that glyphs and
      // edges land on the same pixels to the last bit.
      cairo_matrix_t inverse;
      double x = 0, y = 0;
      cairo_device_to_user(cr_, &x, &y);
      inverse.x0 = x, inverse.y0 = y;
      x = 1, y = 0;
      cairo_device_to_user_distance(cr_, &x, &y);
      inverse.xx = x, inverse.yx = y;
      x = 0, y = 1;
      cairo_device_to_user_distance(cr_, &x, &y);
      inverse.xy = x, inverse.yy = y;
      cairo_matrix_t replay = m;
      cairo_matrix_multiply(&replay, &inverse, &replay);
      double ox = 0, oy = 0;
      cairo_surface_get_device_offset(cairo_get_group_target(cr_), &ox, &oy);
      if (ox != 0 || oy != 0) {
        cairo_matrix_t offset;
        cairo_matrix_init_translate(&offset, -ox, -oy);
        cairo_matrix_multiply(&replay, &offset, &replay);
      }
      cairo_matrix_translate(&replay, ix + ox, iy + oy);
      cairo_t* c = cairo_create(store.kept);
      cairo_pattern_t* p = cairo_pattern_create_for_surface(store.surface);
      cairo_pattern_set_matrix(p, &replay);
      cairo_set_source(c, p);
      cairo_paint(c);
      cairo_pattern_destroy(p);
      cairo_destroy(c);
      cairo_surface_flush(store.kept);
      store.keptMatrix = ctm;
      store.keptDest = dest;
      store.keptX = ix;
      store.keptY = iy;
      findInkedRuns(store);
    }
    if (blendKeptRuns(store)) return true;
    cairo_save(cr_);
    cairo_identity_matrix(cr_);
    cairo_set_source_surface(cr_, store.kept, store.keptX, store.keptY);
    if (alpha_ < 1) cairo_paint_with_alpha(cr_, alpha_);
    else cairo_paint(cr_);
    cairo_restore(cr_);
    return true;
  }

  // The clip as one rectangle on whole device pixels (left, top, right, bottom); false when it is
  // not one.
  bool alignedClip(int (&box)[4]) const {
    cairo_rectangle_list_t* rects = cairo_copy_clip_rectangle_list(cr_);
    bool aligned = rects->status == CAIRO_STATUS_SUCCESS && rects->num_rectangles == 1;
    if (aligned) {
      const auto& r = rects->rectangles[0];
      double xs[2] = {r.x, r.x + r.width}, ys[2] = {r.y, r.y + r.height};
      for (int i = 0; i < 2; ++i) cairo_user_to_device(cr_, &xs[i], &ys[i]);
      const double v[4] = {std::min(xs[0], xs[1]), std::min(ys[0], ys[1]), std::max(xs[0], xs[1]),
                           std::max(ys[0], ys[1])};
      for (int i = 0; i < 4; ++i) {
        aligned = aligned && std::isfinite(v[i]) && std::abs(v[i]) < 1e7 && std::abs(v[i] - std::round(v[i])) < 1e-9;
        box[i] = aligned ? int(std::lround(v[i])) : 0;
      }
    }
    cairo_rectangle_list_destroy(rects);
    return aligned;
  }

  // Notes the runs of the kept pixels that are not transparent (gaps of a few pixels joined).
  static void findInkedRuns(LayerBackingStore& store) {
    constexpr int kGap = 8;
    store.keptRuns.clear();
    store.keptRows.clear();
    const int w = cairo_image_surface_get_width(store.kept), h = cairo_image_surface_get_height(store.kept);
    const int stride = cairo_image_surface_get_stride(store.kept) / 4;
    const auto* pixels = reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(store.kept));
    store.keptRows.reserve(size_t(h) + 1);
    for (int y = 0; y < h; ++y) {
      store.keptRows.push_back(uint32_t(store.keptRuns.size()));
      const uint32_t* row = pixels + ptrdiff_t(y) * stride;
      int x = 0;
      while (x < w) {
        while (x < w && row[x] == 0) ++x;
        if (x == w) break;
        const int start = x;
        int end = x;
        while (x < w && (row[x] != 0 || x - end < kGap)) {
          if (row[x] != 0) end = x + 1;
          ++x;
        }
        store.keptRuns.push_back(start);
        store.keptRuns.push_back(end);
        x = end;
      }
    }
    store.keptRows.push_back(uint32_t(store.keptRuns.size()));
  }

  // The kept pixels painted OVER an image target straight, run by run, where the render paints
  // them whole at full opacity through one rectangle on whole device pixels: the compositor's own
  // arithmetic (each channel plus the target's times the source's missing alpha, rounded as it
  // rounds), without its pass over the transparent pixels. False when the paint is to be left to
  // the compositor.
  bool blendKeptRuns(const LayerBackingStore& store) {
    if (alpha_ < 1 || cairo_get_operator(cr_) != CAIRO_OPERATOR_OVER) return false;
    cairo_surface_t* target = cairo_get_group_target(cr_);
    const cairo_format_t format = cairo_image_surface_get_format(target);
    if (format != CAIRO_FORMAT_ARGB32) return false;
    double ox = 0, oy = 0, dsx = 1, dsy = 1;
    cairo_surface_get_device_offset(target, &ox, &oy);
    cairo_surface_get_device_scale(target, &dsx, &dsy);
    if (dsx != 1 || dsy != 1 || ox != std::round(ox) || oy != std::round(oy)) return false;
    int box[4];
    if (!alignedClip(box)) return false;
    const int x0 = box[0], y0 = box[1], x1 = box[2], y1 = box[3];
    const int kw = cairo_image_surface_get_width(store.kept), kh = cairo_image_surface_get_height(store.kept);
    if (x0 < store.keptX || y0 < store.keptY || x1 > store.keptX + kw || y1 > store.keptY + kh) return false;
    // In the target's pixels.
    const int tx = int(ox), ty = int(oy);
    const int tw = cairo_image_surface_get_width(target), th = cairo_image_surface_get_height(target);
    if (x0 + tx < 0 || y0 + ty < 0 || x1 + tx > tw || y1 + ty > th) return false;
    if (x1 <= x0 || y1 <= y0) return true;
    cairo_surface_flush(target);
    auto* out = reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(target));
    const auto* in = reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(store.kept));
    if (!out || !in) return false;
    const ptrdiff_t outStride = cairo_image_surface_get_stride(target) / 4;
    const ptrdiff_t inStride = cairo_image_surface_get_stride(store.kept) / 4;
    for (int y = y0; y < y1; ++y) {
      const int ky = y - store.keptY;
      const uint32_t* src = in + ky * inStride;
      uint32_t* dst = out + ptrdiff_t(y + ty) * outStride + tx + store.keptX;
      for (uint32_t k = store.keptRows[size_t(ky)]; k < store.keptRows[size_t(ky) + 1]; k += 2) {
        const int a = std::max(store.keptRuns[k], x0 - store.keptX), b = std::min(store.keptRuns[k + 1], x1 - store.keptX);
        if (a < b) render_detail::overRun(src + a, dst + a, b - a);
      }
    }
    cairo_surface_mark_dirty_rectangle(target, x0 + tx, y0 + ty, x1 - x0, y1 - y0);
    return true;
  }

  // Where a layer may paint, in its own coordinates (shadows left out): its bounds, its
  // contents image and own content, and its sublayers' extents, as shown now.
  gfx::Rect contentBounds(const Layer& L, const LayerState& st, const Presentation& pres) const {
    gfx::Rect box = st.bounds;
    if (L.masksToBounds_) return box;
    if (!L.contents_.isNull()) box = box.unionWith(gravityRect(L.gravity_, L.contents_.size(), st.bounds));
    box = box.unionWith(L.renderContentBounds(pres));
    for (const auto& s : L.sublayers_) {
      if (s->hidden_) continue;
      Presentation sp = s->presentationAt(now_);
      LayerState ss = sp.empty() ? s->s_ : sp.apply(s->s_);
      box = box.unionWith(ss.toSuperlayer().apply(contentBounds(*s, ss, sp)));
    }
    return box;
  }

  // The box a shadow of `shape` (in points) reaches: moved by the offset and grown by the blur.
  static gfx::Rect shadowReach(const gfx::Rect& shape, const LayerState& st) {
    double grow = 1.5 * std::max(0.0, st.shadowRadius) + 1;
    return shape.offsetBy(st.shadowOffset.width, st.shadowOffset.height).insetBy(-grow, -grow);
  }

  void clipTo(const gfx::Rect& r) {
    cairo_rectangle(cr_, r.x(), r.y(), r.width(), r.height());
    cairo_clip(cr_);
  }

  // Paints the blurred shadow of what `shape` paints (in the current user space, within
  // `shapeBounds`), moved by `offset` points; the blur radius is in points.
  template <class Shape>
  void paintShadow(const Shape& shape, const gfx::Rect& shapeBounds, const gfx::Color& color, gfx::Size offset,
                   double radius) {
    if (shapeBounds.isNull() || shapeBounds.isEmpty()) return;
    double sigma = std::max(0.0, radius) * scale_ / 2;
    double margin = std::ceil(3 * sigma) + 1;
    double ox = offset.width * scale_, oy = offset.height * scale_;
    double x1, y1, x2, y2;
    cairo_clip_extents(cr_, &x1, &y1, &x2, &y2);
    // In device pixels: the part of the shape whose shadow can land inside the clip.
    gfx::Rect clip = toDevice({x1, y1, x2 - x1, y2 - y1});
    gfx::Rect source = toDevice(shapeBounds).insetBy(-margin, -margin);
    gfx::Rect need = clip.offsetBy(-ox, -oy).insetBy(-margin, -margin).intersection(source);
    if (need.isNull() || need.isEmpty()) return;
    need = need.integral();
    if (need.width() * need.height() > kMaxShadowPixels) return;
    int w = int(need.width()), h = int(need.height());
    cairo_surface_t* mask = cairo_image_surface_create(CAIRO_FORMAT_A8, w, h);
    if (cairo_surface_status(mask) != CAIRO_STATUS_SUCCESS) {
      cairo_surface_destroy(mask);
      return;
    }
    cairo_t* mc = cairo_create(mask);
    cairo_matrix_t m;
    cairo_get_matrix(cr_, &m);
    m.x0 -= need.x();
    m.y0 -= need.y();
    cairo_set_matrix(mc, &m);
    shape(mc);
    cairo_destroy(mc);
    cairo_surface_flush(mask);
    gfx::boxBlur(cairo_image_surface_get_data(mask), w, h, cairo_image_surface_get_stride(mask), 1, sigma);
    cairo_surface_mark_dirty(mask);
    cairo_save(cr_);
    cairo_identity_matrix(cr_);
    cairo_set_source_rgba(cr_, color.r, color.g, color.b, color.a);
    cairo_mask_surface(cr_, mask, need.x() + ox, need.y() + oy);
    cairo_restore(cr_);
    cairo_surface_destroy(mask);
  }

  // A user-space rectangle's bounding box in device pixels.
  gfx::Rect toDevice(const gfx::Rect& r) const {
    double xs[4] = {r.minX(), r.maxX(), r.minX(), r.maxX()}, ys[4] = {r.minY(), r.minY(), r.maxY(), r.maxY()};
    double x0 = HUGE_VAL, y0 = HUGE_VAL, x1 = -HUGE_VAL, y1 = -HUGE_VAL;
    for (int i = 0; i < 4; ++i) {
      cairo_user_to_device(cr_, &xs[i], &ys[i]);
      x0 = std::min(x0, xs[i]);
      y0 = std::min(y0, ys[i]);
      x1 = std::max(x1, xs[i]);
      y1 = std::max(y1, ys[i]);
    }
    return {x0, y0, x1 - x0, y1 - y0};
  }

  gfx::Context& ctx_;
  cairo_t* cr_;
  double scale_;
  double now_;
  double alpha_ = 1;  // the opacity of a layer that paints one thing (paintsOneThing)
  std::vector<const Layer*> cover_;  // the cover and the layers above it, until it paints
  bool coverByContents_ = false;     // the cover's picture, not its background, covers
};

// ---------------------------------------------------------------- public entry points

void renderLayer(Layer& layer, gfx::Context& ctx, const RenderOptions& options) {
  DisplayCycle::prepare(layer);
  gfx::Rect rect = options.rect.value_or(layer.bounds());
  ctx.save();
  if (options.background) {
    ctx.setFillColor(*options.background);
    ctx.fillRect({0, 0, rect.width(), rect.height()});
  }
  ctx.translate(-rect.x(), -rect.y());
  LayerRenderer(ctx, currentMediaTime()).drawRoot(layer, options.clipRoot);
  ctx.restore();
}

void renderView(View& view, gfx::Context& ctx, const RenderOptions& options) {
  renderLayer(*view.layer(), ctx, options);
}

gfx::Image renderLayerToImage(Layer& layer, double scale, const RenderOptions& options) {
  if (!(scale > 0)) scale = Screen::main().scale();
  DisplayCycle::prepare(layer);  // layout first: the root's own size may change
  gfx::Rect rect = options.rect.value_or(layer.bounds());
  if (rect.isNull() || !(rect.width() > 0) || !(rect.height() > 0)) return {};
  gfx::Context ctx(rect.size, scale);
  if (!ctx.isValid()) return {};
  RenderOptions o = options;
  o.rect = rect;
  renderLayer(layer, ctx, o);
  return ctx.takeImage();
}

gfx::Image renderToImage(View& view, double scale, const RenderOptions& options) {
  return renderLayerToImage(*view.layer(), scale, options);
}

bool writePng(View& view, const std::string& path, double scale) {
  gfx::Image image = renderToImage(view, scale);
  return !image.isNull() && image.writePng(path);
}

gfx::Image snapshotContent(View& view, double scale) {
  RenderOptions o;
  o.rect = view.snapshotContentRect();
  o.clipRoot = false;
  return renderToImage(view, scale, o);
}

gfx::Image renderScreen(double scale) {
  if (!(scale > 0)) scale = Screen::main().scale();
  gfx::Rect screen = Screen::main().bounds();
  // The screen as the interface is turned, as the phone pictures it: a landscape page whole.
  const auto key = WindowRegistry::shared().keyWindow();
  const InterfaceOrientation turned = key ? interfaceOrientation(*key) : InterfaceOrientation::Portrait;
  if (turned == InterfaceOrientation::LandscapeLeft || turned == InterfaceOrientation::LandscapeRight)
    screen.size = {screen.size.height, screen.size.width};
  gfx::Context ctx(screen.size, scale);
  if (!ctx.isValid()) return {};
  double now = currentMediaTime();
  for (auto& w : WindowRegistry::shared().visibleWindows()) {
    DisplayCycle::prepare(*w->layer());
    LayerRenderer(ctx, now).drawPlaced(*w->layer());
  }
  return ctx.makeImage();
}

}  // namespace ui
