#include "Graphics/ThinRaster.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace gfx {

namespace thin_raster_detail {

// x * y / 255 rounded, as the compositor multiplies 8-bit values.
inline uint32_t mul255(uint32_t x, uint32_t y) {
  const uint32_t t = x * y + 128;
  return (t + (t >> 8)) >> 8;
}

// Each of the four channels of `p` times `m` / 255.
inline uint32_t mulPixel(uint32_t p, uint32_t m) {
  uint32_t rb = (p & 0x00FF00FFu) * m + 0x00800080u;
  rb = ((rb + ((rb >> 8) & 0x00FF00FFu)) >> 8) & 0x00FF00FFu;
  uint32_t ag = ((p >> 8) & 0x00FF00FFu) * m + 0x00800080u;
  ag = (ag + ((ag >> 8) & 0x00FF00FFu)) & 0xFF00FF00u;
  return rb | ag;
}

// Channel-wise sum, saturated at 255.
inline uint32_t addPixel(uint32_t a, uint32_t b) {
  uint32_t out = 0;
  for (int shift = 0; shift < 32; shift += 8) {
    const uint32_t s = ((a >> shift) & 0xFF) + ((b >> shift) & 0xFF);
    out |= std::min<uint32_t>(s, 255) << shift;
  }
  return out;
}

// src OVER dst, src already multiplied by its coverage.
inline uint32_t over(uint32_t src, uint32_t dst) {
  const uint32_t inverse = 255 - (src >> 24);
  if (inverse == 0) return src;
  const uint32_t kept = mulPixel(dst, inverse);
  const uint32_t sum = src + kept;
  // Premultiplied channels never exceed their alpha, so the sum only overflows on rounding.
  if (((src & 0x00FF00FFu) + (kept & 0x00FF00FFu)) & 0x01000100u ||
      (((src >> 8) & 0x00FF00FFu) + ((kept >> 8) & 0x00FF00FFu)) & 0x01000100u)
    return addPixel(src, kept);
  return sum;
}

// floor and ceil for values well inside the int range (the clip bounds them), without a call.
inline int floorInt(double v) {
  const int i = int(v);
  return i - int(v < double(i));
}
inline int ceilInt(double v) {
  const int i = int(v);
  return i + int(v > double(i));
}

// floor(v) and ceil(v) limited to lo .. hi (v may be any finite value).
inline int floorIn(double v, int lo, int hi) { return std::clamp(floorInt(std::clamp(v, lo - 1.0, hi + 1.0)), lo, hi); }
inline int ceilIn(double v, int lo, int hi) { return std::clamp(ceilInt(std::clamp(v, lo - 1.0, hi + 1.0)), lo, hi); }

// The length of [a0, a1] within [b0, b1].
inline double overlap(double a0, double a1, double b0, double b1) {
  return std::max(0.0, std::min(a1, b1) - std::max(a0, b0));
}

inline uint8_t toCoverage(double c) { return uint8_t(std::clamp(c, 0.0, 1.0) * 255 + 0.5); }

// The mask of the marks of this thread, all zero between uses.
std::vector<uint8_t>& scratchMask(size_t size) {
  thread_local std::vector<uint8_t> mask;
  if (mask.size() < size) mask.assign(size, 0);
  return mask;
}

}  // namespace thin_raster_detail

PixelBox PixelBox::intersection(const PixelBox& o) const {
  return {std::max(x0, o.x0), std::max(y0, o.y0), std::min(x1, o.x1), std::min(y1, o.y1)};
}

ThinRaster::ThinRaster(const RasterTarget& target, const PixelBox& clip) : target_(target) {
  clip_ = clip.intersection({0, 0, target.width, target.height});
  if (clip_.isEmpty()) clip_ = {};
}

uint32_t ThinRaster::premultiplied(double r, double g, double b, double a) {
  // Through 16 bits a channel, as the solid source of the compositor is made.
  const auto channel = [](double v) { return uint32_t(std::clamp(v, 0.0, 1.0) * 65535.0 + 0.5) >> 8; };
  const double alpha = std::clamp(a, 0.0, 1.0);
  return channel(alpha) << 24 | channel(r * alpha) << 16 | channel(g * alpha) << 8 | channel(b * alpha);
}

void ThinRaster::addPolyline(std::span<const Point> points, bool closed, double width, StrokeEnd cap,
                             StrokeEnd join) {
  if (clip_.isEmpty() || !(width > 0) || points.empty()) return;
  // Repeated points make no segment (and no direction for an end).
  std::vector<Point> p;
  p.reserve(points.size() + 1);
  for (const Point& q : points) {
    if (!std::isfinite(q.x) || !std::isfinite(q.y)) return;
    if (p.empty() || q.x != p.back().x || q.y != p.back().y) p.push_back(q);
  }
  if (closed && p.size() > 1 && (p.front().x != p.back().x || p.front().y != p.back().y)) p.push_back(p.front());
  if (p.size() < 2) return;
  const double h = width / 2;
  if (join == StrokeEnd::Square) return addSquarePolyline(p, closed, h, cap);
  const size_t n = p.size() - 1;
  for (size_t i = 0; i < n; ++i) {
    const StrokeEnd start = (i == 0 && !closed) ? cap : join;
    const StrokeEnd end = (i + 1 == n && !closed) ? cap : join;
    addSegment(p[i], p[i + 1], h, start, end);
  }
}

void ThinRaster::markTouched(int y, int x0, int x1) { spans_.push_back({y, x0, x1}); }

void ThinRaster::addSquarePolyline(const std::vector<Point>& p, bool closed, double h, StrokeEnd cap) {
  using namespace thin_raster_detail;
  // Each segment as a box: horizontal ones reach a half width beyond a join (taking the corner
  // square), vertical ones stop a half width short of it; a straight continuation is met flat.
  const size_t n = p.size() - 1;
  std::vector<Rect> boxes;
  boxes.reserve(n);
  const auto horizontal = [&](size_t i) { return p[i].y == p[i + 1].y; };
  for (size_t i = 0; i < n; ++i) {
    const Point a = p[i], b = p[i + 1];
    const bool across = horizontal(i);
    const size_t before = i > 0 ? i - 1 : n - 1, after = i + 1 < n ? i + 1 : 0;
    const bool hasBefore = i > 0 || closed, hasAfter = i + 1 < n || closed;
    // How far the box reaches beyond each end, along the segment.
    const auto reach = [&](bool hasOther, size_t other) {
      if (!hasOther) return cap == StrokeEnd::Butt ? 0.0 : h;
      if (horizontal(other) == across) return 0.0;  // straight on
      return across ? h : -h;
    };
    const double r0 = reach(hasBefore, before), r1 = reach(hasAfter, after);
    if (across) {
      const double dir = b.x > a.x ? 1 : -1;
      const double x0 = a.x - dir * r0, x1 = b.x + dir * r1;
      boxes.push_back(Rect{std::min(x0, x1), a.y - h, std::abs(x1 - x0), 2 * h});
    } else {
      const double dir = b.y > a.y ? 1 : -1;
      const double y0 = a.y - dir * r0, y1 = b.y + dir * r1;
      if ((y1 - y0) * dir > 0) boxes.push_back(Rect{a.x - h, std::min(y0, y1), 2 * h, std::abs(y1 - y0)});
    }
  }
  // The boxes of one polyline cover disjoint areas: their coverages add up (saturating) to the
  // stroke's, pixels shared at a corner included. (Where another stroke of the same paint crosses
  // this one, such as a wick ending on a body's edge, the partly covered pixels of the crossing
  // take the sum rather than the union.)
  const int stride = clip_.x1 - clip_.x0;
  uint8_t* mask = scratchMask(size_t(stride) * size_t(clip_.y1 - clip_.y0)).data();
  std::vector<uint8_t> columns;
  for (const Rect& r : boxes) {
    const int x0 = floorIn(r.minX(), clip_.x0, clip_.x1), x1 = ceilIn(r.maxX(), clip_.x0, clip_.x1);
    const int y0 = floorIn(r.minY(), clip_.y0, clip_.y1), y1 = ceilIn(r.maxY(), clip_.y0, clip_.y1);
    if (x0 >= x1 || y0 >= y1) continue;
    columns.resize(size_t(x1 - x0));
    std::vector<double> shares(size_t(x1 - x0));
    for (int x = x0; x < x1; ++x) {
      shares[size_t(x - x0)] = overlap(x, x + 1, r.minX(), r.maxX());
      columns[size_t(x - x0)] = toCoverage(shares[size_t(x - x0)]);
    }
    for (int y = y0; y < y1; ++y) {
      const double rowShare = overlap(y, y + 1, r.minY(), r.maxY());
      uint8_t* row = mask + size_t(y - clip_.y0) * size_t(stride) - size_t(clip_.x0);
      if (rowShare >= 1) {
        for (int x = x0; x < x1; ++x) row[x] = uint8_t(std::min(255, row[x] + columns[size_t(x - x0)]));
      } else {
        for (int x = x0; x < x1; ++x)
          row[x] = uint8_t(std::min(255, row[x] + toCoverage(shares[size_t(x - x0)] * rowShare)));
      }
      markTouched(y, x0, x1);
    }
  }
}

void ThinRaster::addSegment(Point a, Point b, double h, StrokeEnd startEnd, StrokeEnd endEnd) {
  using namespace thin_raster_detail;
  const double dx = b.x - a.x, dy = b.y - a.y;
  const double length = std::sqrt(dx * dx + dy * dy);
  if (!(length > 0)) return;
  const double ux = dx / length, uy = dy / length;
  const double nx = -uy, ny = ux;
  // The segment's body runs from -e0 to length + e1 along it; round ends add a disc.
  const double e0 = startEnd == StrokeEnd::Square ? h : 0, e1 = endEnd == StrokeEnd::Square ? h : 0;
  const bool round0 = startEnd == StrokeEnd::Round, round1 = endEnd == StrokeEnd::Round;
  // A pixel whose centre is further than this from the line (or beyond its ends) is not covered.
  const double reach = h + 0.5;
  const double before = -std::max(e0, round0 ? h : 0.0) - 0.5, after = length + std::max(e1, round1 ? h : 0.0) + 0.5;
  const float discArea = float(std::min(1.0, 3.14159265358979 * h * h));
  const float discReach = float(reach), discReach2 = discReach * discReach;
  const float hf = float(h), bodyFrom = float(-e0), bodyTo = float(length + e1), lengthF = float(length);
  const float ends0 = round0 ? 0.5f : -1e30f, ends1 = round1 ? lengthF - 0.5f : 1e30f;
  const int y0 = floorIn(std::min(a.y, b.y) - reach, clip_.y0, clip_.y1);
  const int y1 = std::min(clip_.y1, ceilIn(std::max(a.y, b.y) + reach, clip_.y0, clip_.y1) + 1);
  const int stride = clip_.x1 - clip_.x0;
  uint8_t* const mask = scratchMask(size_t(stride) * size_t(clip_.y1 - clip_.y0)).data();
  const bool slantedX = std::abs(nx) > 1e-9, slantedU = std::abs(ux) > 1e-9;
  const double inverseNx = slantedX ? 1 / nx : 0, inverseUx = slantedU ? 1 / ux : 0;
  const double xMin = std::min(a.x, b.x) - reach, xMax = std::max(a.x, b.x) + reach;
  for (int y = y0; y < y1; ++y) {
    const double cy = y + 0.5 - a.y;
    // The pixel centres that can be covered: within reach across the line and along it.
    double lo = xMin, hi = xMax;
    if (slantedX) {
      const double s0 = (-reach - cy * ny) * inverseNx, s1 = (reach - cy * ny) * inverseNx;
      lo = std::max(lo, a.x + std::min(s0, s1));
      hi = std::min(hi, a.x + std::max(s0, s1));
    }
    if (slantedU) {
      const double t0 = (before - cy * uy) * inverseUx, t1 = (after - cy * uy) * inverseUx;
      lo = std::max(lo, a.x + std::min(t0, t1));
      hi = std::min(hi, a.x + std::max(t0, t1));
    }
    // Pixels x with centres x + 0.5 in [lo, hi].
    const int x0 = ceilIn(lo - 0.5, clip_.x0, clip_.x1);
    const int x1 = std::min(clip_.x1, floorIn(hi - 0.5, clip_.x0, clip_.x1) + 1);
    if (x0 >= x1) continue;
    uint8_t* row = mask + size_t(y - clip_.y0) * size_t(stride) - size_t(clip_.x0);
    const float across0 = float((x0 + 0.5 - a.x) * nx + cy * ny), along0 = float((x0 + 0.5 - a.x) * ux + cy * uy);
    const float stepAcross = float(nx), stepAlong = float(ux);
    // The body, four pixels at a time.
    int x = x0;
#if defined(__SSE2__)
    {
      const __m128 half = _mm_set1_ps(0.5f), hi4 = _mm_set1_ps(hf), lo4 = _mm_set1_ps(-hf);
      const __m128 to4 = _mm_set1_ps(bodyTo), from4 = _mm_set1_ps(bodyFrom), one = _mm_set1_ps(1), zero = _mm_setzero_ps();
      const __m128 scale = _mm_set1_ps(255), lanes = _mm_setr_ps(0, 1, 2, 3);
      const __m128 acrossStep = _mm_set1_ps(stepAcross), alongStep = _mm_set1_ps(stepAlong);
      for (; x + 4 <= x1; x += 4) {
        const __m128 k = _mm_add_ps(_mm_set1_ps(float(x - x0)), lanes);
        const __m128 across = _mm_add_ps(_mm_set1_ps(across0), _mm_mul_ps(k, acrossStep));
        const __m128 along = _mm_add_ps(_mm_set1_ps(along0), _mm_mul_ps(k, alongStep));
        const __m128 side = _mm_max_ps(zero, _mm_sub_ps(_mm_min_ps(_mm_add_ps(across, half), hi4),
                                                        _mm_max_ps(_mm_sub_ps(across, half), lo4)));
        const __m128 lengthwise = _mm_max_ps(zero, _mm_sub_ps(_mm_min_ps(_mm_add_ps(along, half), to4),
                                                              _mm_max_ps(_mm_sub_ps(along, half), from4)));
        const __m128 c = _mm_min_ps(one, _mm_mul_ps(side, _mm_min_ps(one, lengthwise)));
        const __m128i v32 = _mm_cvttps_epi32(_mm_add_ps(_mm_mul_ps(c, scale), half));
        const __m128i v16 = _mm_packs_epi32(v32, v32);
        const __m128i v8 = _mm_packus_epi16(v16, v16);
        int32_t packed;
        std::memcpy(&packed, row + x, 4);
        packed = _mm_cvtsi128_si32(_mm_max_epu8(v8, _mm_cvtsi32_si128(packed)));
        std::memcpy(row + x, &packed, 4);
      }
    }
#endif
    for (; x < x1; ++x) {
      const float across = across0 + float(x - x0) * stepAcross, along = along0 + float(x - x0) * stepAlong;
      const float side = std::max(0.0f, std::min(across + 0.5f, hf) - std::max(across - 0.5f, -hf));
      const float lengthwise = std::max(0.0f, std::min(along + 0.5f, bodyTo) - std::max(along - 0.5f, bodyFrom));
      const float c = side * std::min(1.0f, lengthwise);
      row[x] = std::max(row[x], uint8_t(std::min(c, 1.0f) * 255 + 0.5f));
    }
    // Round ends: the discs about the end points, over the few pixels near them.
    for (int end = 0; end < 2; ++end) {
      if (!(end == 0 ? round0 : round1)) continue;
      const Point centre = end == 0 ? a : b;
      const int from = floorIn(centre.x - discReach - 1, x0, x1), to = ceilIn(centre.x + discReach + 1, x0, x1);
      const float ey = float(y + 0.5 - centre.y);
      for (int xx = from; xx < to; ++xx) {
        const float along = along0 + float(xx - x0) * stepAlong;
        if (end == 0 ? !(along < ends0) : !(along > ends1)) continue;
        const float ex = float(xx + 0.5 - centre.x), d2 = ex * ex + ey * ey;
        if (d2 >= discReach2) continue;
        const float c = std::min(discArea, discReach - std::sqrt(d2));
        row[xx] = std::max(row[xx], uint8_t(std::min(c, 1.0f) * 255 + 0.5f));
      }
    }
    markTouched(y, x0, x1);
  }
}

void ThinRaster::blendSpan(int y, int x0, int x1, const uint8_t* coverage, uint32_t argb) {
  using namespace thin_raster_detail;
  uint32_t* dst = target_.pixels + size_t(y) * size_t(target_.stride);
  const uint32_t keepAlpha = target_.opaque ? 0xFF000000u : 0;
  for (int x = x0; x < x1; ++x) {
    const uint32_t m = coverage[x];
    if (m == 0) continue;
    if (m == 255 && (argb >> 24) == 255) {
      dst[x] = argb;
      continue;
    }
    const uint32_t src = m == 255 ? argb : mulPixel(argb, m);
    dst[x] = over(src, dst[x]) | keepAlpha;
  }
}

void ThinRaster::paint(uint32_t argb) {
  if (spans_.empty()) return;
  const int stride = clip_.x1 - clip_.x0;
  uint8_t* const mask = thin_raster_detail::scratchMask(size_t(stride) * size_t(clip_.y1 - clip_.y0)).data();
  // Each pixel once: the mask is cleared as it is painted, so a later span over it finds nothing.
  for (const Span& span : spans_) {
    uint8_t* row = mask + size_t(span.y - clip_.y0) * size_t(stride) - size_t(clip_.x0);
    if (argb) blendSpan(span.y, span.x0, span.x1, row, argb);
    std::fill(row + span.x0, row + span.x1, uint8_t(0));
  }
  spans_.clear();
}

void ThinRaster::fillBoxes(std::span<const Rect> boxes, uint32_t argb) {
  using namespace thin_raster_detail;
  if (clip_.isEmpty() || argb == 0) return;
  const bool opaque = (argb >> 24) == 255;
  std::vector<double> columns;
  std::vector<uint8_t> whole, partial;
  for (const Rect& box : boxes) {
    const Rect s = box.standardized();
    const double left = s.minX(), right = s.maxX(), top = s.minY(), bottom = s.maxY();
    if (!(right > left) || !(bottom > top)) continue;
    const int x0 = floorIn(left, clip_.x0, clip_.x1), x1 = ceilIn(right, clip_.x0, clip_.x1);
    const int y0 = floorIn(top, clip_.y0, clip_.y1), y1 = ceilIn(bottom, clip_.y0, clip_.y1);
    if (x0 >= x1 || y0 >= y1) continue;
    // Exact area coverage: the column's share times the row's.
    const size_t w = size_t(x1 - x0);
    columns.resize(w), whole.resize(w), partial.resize(w);
    for (int x = x0; x < x1; ++x) {
      columns[size_t(x - x0)] = overlap(x, x + 1, left, right);
      whole[size_t(x - x0)] = toCoverage(columns[size_t(x - x0)]);
    }
    // The columns wholly inside: a whole row of them in an opaque colour is a plain fill.
    int inner0 = x0, inner1 = x1;
    while (inner0 < x1 && whole[size_t(inner0 - x0)] < 255) ++inner0;
    while (inner1 > inner0 && whole[size_t(inner1 - 1 - x0)] < 255) --inner1;
    for (int y = y0; y < y1; ++y) {
      const double rowShare = overlap(y, y + 1, top, bottom);
      if (rowShare < 1) {
        for (size_t k = 0; k < w; ++k) partial[k] = toCoverage(columns[k] * rowShare);
        blendSpan(y, x0, x1, partial.data() - x0, argb);
      } else if (opaque && inner0 < inner1) {
        blendSpan(y, x0, inner0, whole.data() - x0, argb);
        uint32_t* dst = target_.pixels + size_t(y) * size_t(target_.stride);
        std::fill(dst + inner0, dst + inner1, argb);
        blendSpan(y, inner1, x1, whole.data() - x0, argb);
      } else {
        blendSpan(y, x0, x1, whole.data() - x0, argb);
      }
    }
  }
}

}  // namespace gfx
