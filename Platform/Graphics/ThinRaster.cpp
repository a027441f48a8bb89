#include "Graphics/ThinRaster.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <utility>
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

// How far ahead (rows of a segment, stretches of a paint) memory is asked for before it is used.
constexpr int kAheadRows = 3;
constexpr size_t kAheadSpans = 4;

inline uint8_t toCoverage(double c) { return uint8_t(std::clamp(c, 0.0, 1.0) * 255 + 0.5); }

// The mask of the marks of this thread, all zero between uses. Four bytes more than asked for:
// a block of four pixels that ends past the last row's end leaves them (as every other byte past
// a row's end) as they were.
std::vector<uint8_t>& scratchMask(size_t size) {
  thread_local std::vector<uint8_t> mask;
  if (mask.size() < size + 4) mask.assign(size + 4, 0);
  return mask;
}

// src OVER each of the n pixels from dst on (keepAlpha or-ed in), four at a time: the very
// arithmetic of over() (a channel times the inverse alpha, rounded, then a saturating sum).
inline void overPixels(uint32_t* dst, size_t n, uint32_t src, uint32_t keepAlpha) {
  const uint32_t inverse = 255 - (src >> 24);
  if (inverse == 0) {
    std::fill_n(dst, n, src | keepAlpha);
    return;
  }
  size_t k = 0;
#if defined(__SSE2__)
  const __m128i zero = _mm_setzero_si128(), m = _mm_set1_epi16(short(inverse)), half = _mm_set1_epi16(0x80);
  const __m128i s = _mm_set1_epi32(int(src)), alpha = _mm_set1_epi32(int(keepAlpha));
  const auto times = [&](__m128i c) {
    const __m128i t = _mm_add_epi16(_mm_mullo_epi16(c, m), half);
    return _mm_srli_epi16(_mm_add_epi16(t, _mm_srli_epi16(t, 8)), 8);
  };
  // A large area mostly lies over one background colour: four pixels equal to the last ones
  // painted over take the same result without the arithmetic.
  __m128i seen = zero, result = zero;
  if (n >= 4) seen = _mm_set1_epi32(int(dst[0])), result = _mm_set1_epi32(int(over(src, dst[0]) | keepAlpha));
  for (; k + 4 <= n; k += 4) {
    const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(dst + k));
    if (_mm_movemask_epi8(_mm_cmpeq_epi32(d, seen)) != 0xFFFF) {
      const __m128i kept = _mm_packus_epi16(times(_mm_unpacklo_epi8(d, zero)), times(_mm_unpackhi_epi8(d, zero)));
      const __m128i out = _mm_or_si128(_mm_adds_epu8(kept, s), alpha);
      // Remembered when all four were one colour.
      if (_mm_movemask_epi8(_mm_cmpeq_epi32(d, _mm_shuffle_epi32(d, 0))) == 0xFFFF) seen = d, result = out;
      _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + k), out);
      continue;
    }
    _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + k), result);
  }
#endif
  for (; k < n; ++k) dst[k] = over(src, dst[k]) | keepAlpha;
}

// For each row of the clip, the number (from 1) of the last stretch marked in it, all zero
// between uses.
std::vector<uint32_t>& scratchRows(size_t rows) {
  thread_local std::vector<uint32_t> last;
  if (last.size() < rows) last.assign(rows, 0);
  return last;
}

// The coverage of a stroke painted earlier on this thread and what it was worked out from.
struct KeptStroke {
  uint64_t hash = 0;
  PixelBox clip;
  // Per polyline: its number of points, half width, ends and closing.
  std::vector<double> shape;
  std::vector<Point> points;
  // The stretches painted, in order, and their coverage, one byte a pixel, one after another.
  std::vector<std::array<int, 3>> spans;
  std::vector<uint8_t> coverage;
  uint64_t used = 0;
};

// The strokes kept on this thread: a chart's curves, a few times over.
struct KeptStrokes {
  static constexpr size_t kMaxStrokes = 48;
  static constexpr size_t kMaxBytes = size_t(8) << 20;
  // Strokes of fewer segments are worked out again: cheaper than keeping them.
  static constexpr size_t kMinSegments = 16;
  std::vector<KeptStroke> strokes;
  size_t bytes = 0;
  uint64_t clock = 0;

  static size_t sizeOf(const KeptStroke& k) {
    return k.shape.size() * sizeof(double) + k.points.size() * sizeof(Point) + k.spans.size() * sizeof(k.spans[0]) +
           k.coverage.size();
  }
  KeptStroke* find(uint64_t hash, const PixelBox& clip, const std::vector<double>& shape,
                   const std::vector<Point>& points) {
    for (KeptStroke& k : strokes)
      if (k.hash == hash && k.clip.x0 == clip.x0 && k.clip.y0 == clip.y0 && k.clip.x1 == clip.x1 &&
          k.clip.y1 == clip.y1 && k.shape == shape && k.points.size() == points.size() &&
          std::equal(points.begin(), points.end(), k.points.begin(),
                     [](const Point& a, const Point& b) { return a.x == b.x && a.y == b.y; })) {
        k.used = ++clock;
        return &k;
      }
    return nullptr;
  }
  void keep(KeptStroke&& k) {
    const size_t size = sizeOf(k);
    if (size > kMaxBytes / 4) return;
    while (!strokes.empty() && (strokes.size() >= kMaxStrokes || bytes + size > kMaxBytes)) {
      auto oldest = std::min_element(strokes.begin(), strokes.end(),
                                     [](const KeptStroke& a, const KeptStroke& b) { return a.used < b.used; });
      bytes -= sizeOf(*oldest);
      if (&*oldest != &strokes.back()) *oldest = std::move(strokes.back());
      strokes.pop_back();
    }
    k.used = ++clock;
    bytes += size;
    strokes.push_back(std::move(k));
  }
};

KeptStrokes& keptStrokes() {
  thread_local KeptStrokes kept;
  return kept;
}

inline uint64_t mixHash(uint64_t h, double v) {
  uint64_t bits;
  std::memcpy(&bits, &v, sizeof bits);
  h ^= bits + 0x9E3779B97F4A7C15ull + (h << 6) + (h >> 2);
  return h * 0xFF51AFD7ED558CCDull;
}

}  // namespace thin_raster_detail

void ThinRaster::forgetStrokes() {
  thin_raster_detail::KeptStrokes& kept = thin_raster_detail::keptStrokes();
  kept.strokes.clear();
  kept.bytes = 0;
}

std::vector<std::pair<double, double>> dashIntervals(double length, std::span<const double> pattern, double phase) {
  std::vector<std::pair<double, double>> kept;
  double period = 0;
  for (const double v : pattern) period += v;
  if (pattern.empty() || !(period > 0) || !(length > 0)) return kept;
  // An odd pattern alternates its roles on the way round: the whole round is twice as long.
  const size_t steps = pattern.size() % 2 ? 2 * pattern.size() : pattern.size();
  if (pattern.size() % 2) period *= 2;
  // Where the start falls in the pattern: step `at`, at distance `into` from the step's start.
  double into = std::fmod(phase, period);
  if (into < 0) into += period;
  size_t at = 0;
  while (into > 0 && into >= pattern[at % pattern.size()]) {
    into -= pattern[at % pattern.size()];
    at = (at + 1) % steps;
  }
  for (double from = -into; from < length; at = (at + 1) % steps) {
    const double to = from + pattern[at % pattern.size()];
    if (at % 2 == 0 && to > 0 && std::min(to, length) > std::max(from, 0.0))
      kept.emplace_back(std::max(from, 0.0), std::min(to, length));
    from = to;
  }
  return kept;
}

std::vector<std::vector<Point>> dashPieces(std::span<const Point> points, std::span<const double> pattern,
                                           double phase) {
  std::vector<std::vector<Point>> pieces;
  if (points.size() < 2) return pieces;
  // The distance along the polyline of each point.
  std::vector<double> along(points.size(), 0);
  for (size_t i = 1; i < points.size(); ++i)
    along[i] = along[i - 1] + std::hypot(points[i].x - points[i - 1].x, points[i].y - points[i - 1].y);
  const auto pointAt = [&](size_t i, double s) {
    const double span = along[i + 1] - along[i], t = span > 0 ? (s - along[i]) / span : 0;
    return Point{points[i].x + (points[i + 1].x - points[i].x) * t, points[i].y + (points[i + 1].y - points[i].y) * t};
  };
  size_t i = 0;
  for (const auto& [from, to] : dashIntervals(along.back(), pattern, phase)) {
    while (i + 2 < points.size() && along[i + 1] <= from) ++i;
    std::vector<Point> piece{pointAt(i, from)};
    size_t j = i;
    for (; j + 2 < points.size() && along[j + 1] < to; ++j) piece.push_back(points[j + 1]);
    piece.push_back(pointAt(j, to));
    pieces.push_back(std::move(piece));
  }
  return pieces;
}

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
  std::vector<Point>& p = points_;
  p.clear();
  for (const Point& q : points) {
    if (!std::isfinite(q.x) || !std::isfinite(q.y)) return;
    if (p.empty() || q.x != p.back().x || q.y != p.back().y) p.push_back(q);
  }
  if (closed && p.size() > 1 && (p.front().x != p.back().x || p.front().y != p.back().y)) p.push_back(p.front());
  if (p.size() < 2) return;
  const double h = width / 2;
  if (join == StrokeEnd::Square) {
    // Boxes add their coverage to the mask's, the other strokes take the larger: the pending
    // ones go in first, in the order they came.
    addPending();
    keepable_ = false;
    takeMask();
    return addSquarePolyline(p, closed, h, cap);
  }
  // Worked out when painted, unless a kept stroke has the same coverage.
  pending_.push_back({pendingPoints_.size(), pendingPoints_.size() + p.size(), h, cap, join, closed});
  pendingPoints_.insert(pendingPoints_.end(), p.begin(), p.end());
}

void ThinRaster::takeMask() {
  if (mask_) return;
  const size_t rows = size_t(clip_.y1 - clip_.y0);
  mask_ = thin_raster_detail::scratchMask(size_t(clip_.x1 - clip_.x0) * rows).data();
  lastSpan_ = thin_raster_detail::scratchRows(rows).data();
}

void ThinRaster::addPending() {
  if (pending_.empty()) return;
  takeMask();
  for (const PendingLine& line : pending_)
    addJoinedPolyline(std::span<const Point>(pendingPoints_).subspan(line.from, line.to - line.from), line.closed,
                      line.halfWidth, line.cap, line.join);
  pending_.clear();
  pendingPoints_.clear();
}

void ThinRaster::addJoinedPolyline(std::span<const Point> p, bool closed, double h, StrokeEnd cap, StrokeEnd join) {
  const size_t n = p.size() - 1;
  // Where a round join turns by at most 60 degrees (a flattened curve's joins all do), the two
  // segments share the plane along the join's bisector instead: each shades the pixels on its
  // side from their distance to its line, which is the same distance on the bisector itself, so
  // the stroke runs on unbroken. The outer corner is then mitred, within a few hundredths of a
  // pixel of the round one at such angles, and no disc is needed.
  std::vector<Point>& splits = splits_;
  splits.assign(n + 1, Point{0, 0});
  std::vector<uint8_t>& split = split_;
  split.assign(n + 1, 0);
  if (join == StrokeEnd::Round) {
    const auto unit = [&](size_t i) {
      const double dx = p[i + 1].x - p[i].x, dy = p[i + 1].y - p[i].y, l = std::sqrt(dx * dx + dy * dy);
      return Point{dx / l, dy / l};
    };
    // Joint k is the start of segment k (and the end of segment k - 1).
    for (size_t k = closed ? 0 : 1; k < n; ++k) {
      const Point u0 = unit(k == 0 ? n - 1 : k - 1), u1 = unit(k);
      if (u0.x * u1.x + u0.y * u1.y < 0.5) continue;
      const double mx = u0.x + u1.x, my = u0.y + u1.y, ml = std::sqrt(mx * mx + my * my);
      splits[k] = {mx / ml, my / ml};
      split[k] = 1;
    }
    if (closed) splits[n] = splits[0], split[n] = split[0];
  }
  for (size_t i = 0; i < n; ++i) {
    const StrokeEnd start = (i == 0 && !closed) ? cap : join;
    const StrokeEnd end = (i + 1 == n && !closed) ? cap : join;
    addSegment(p[i], p[i + 1], h, start, end, split[i] ? &splits[i] : nullptr, split[i + 1] ? &splits[i + 1] : nullptr);
  }
}

inline void ThinRaster::markTouched(int y, int x0, int x1) {
  // A stretch that meets or overlaps the row's last one joins it (the segments of a polyline
  // touch neighbouring stretches of the rows they share): each is painted once.
  uint32_t& last = lastSpan_[size_t(y - clip_.y0)];
  if (last != 0) {
    Span& s = spans_[last - 1];
    if (x0 <= s.x1 && s.x0 <= x1) {
      s.x0 = std::min(s.x0, x0), s.x1 = std::max(s.x1, x1);
      return;
    }
  }
  spans_.push_back({y, x0, x1});
  last = uint32_t(spans_.size());
}

void ThinRaster::addSquarePolyline(const std::vector<Point>& p, bool closed, double h, StrokeEnd cap) {
  using namespace thin_raster_detail;
  // Each segment as a box: horizontal ones reach a half width beyond a join (taking the corner
  // square), vertical ones stop a half width short of it; a straight continuation is met flat.
  const size_t n = p.size() - 1;
  std::vector<Rect>& boxes = boxes_;
  boxes.clear();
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
  // Boxes on whole pixels cover each of their pixels wholly: they are kept to be painted as
  // they are, without the mask (where several cover a pixel it is covered all the same).
  bool whole = true;
  for (const Rect& r : boxes)
    whole &= r.minX() == std::floor(r.minX()) && r.maxX() == std::floor(r.maxX()) && r.minY() == std::floor(r.minY()) &&
             r.maxY() == std::floor(r.maxY());
  if (whole) {
    for (const Rect& r : boxes) {
      const PixelBox box = PixelBox{floorIn(r.minX(), clip_.x0, clip_.x1), floorIn(r.minY(), clip_.y0, clip_.y1),
                                    floorIn(r.maxX(), clip_.x0, clip_.x1), floorIn(r.maxY(), clip_.y0, clip_.y1)};
      if (!box.isEmpty()) wholeBoxes_.push_back(box);
    }
    return;
  }
  // The boxes of one polyline cover disjoint areas: their coverages add up (saturating) to the
  // stroke's, pixels shared at a corner included. (Where another stroke of the same paint crosses
  // this one, such as a wick ending on a body's edge, the partly covered pixels of the crossing
  // take the sum rather than the union.)
  const int stride = clip_.x1 - clip_.x0;
  uint8_t* const mask = mask_;
  std::vector<uint8_t>& columns = columnCoverage_;
  std::vector<double>& shares = columnShares_;
  for (const Rect& r : boxes) {
    const int x0 = floorIn(r.minX(), clip_.x0, clip_.x1), x1 = ceilIn(r.maxX(), clip_.x0, clip_.x1);
    const int y0 = floorIn(r.minY(), clip_.y0, clip_.y1), y1 = ceilIn(r.maxY(), clip_.y0, clip_.y1);
    if (x0 >= x1 || y0 >= y1) continue;
    columns.resize(size_t(x1 - x0));
    shares.resize(size_t(x1 - x0));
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

void ThinRaster::addSegment(Point a, Point b, double h, StrokeEnd startEnd, StrokeEnd endEnd, const Point* split0,
                            const Point* split1) {
  using namespace thin_raster_detail;
  {
    // Cut to the clip and a margin wider than any mark's reach: the pixels are worked out from
    // distances along the segment in single precision, which a segment thousands of pixels long
    // would not resolve. A cut end lies outside the clip with everything its end would shade.
    const double margin = 2 * h + 4;
    const double left = clip_.x0 - margin, right = clip_.x1 + margin, top = clip_.y0 - margin,
                 bottom = clip_.y1 + margin;
    if (std::min(a.x, b.x) < left || std::max(a.x, b.x) > right || std::min(a.y, b.y) < top ||
        std::max(a.y, b.y) > bottom) {
      const double ddx = b.x - a.x, ddy = b.y - a.y;
      double t0 = 0, t1 = 1;
      const auto edge = [&](double p, double q) {  // keeps the part where p * t <= q
        if (p == 0) return q >= 0;
        const double t = q / p;
        if (p < 0)
          t0 = std::max(t0, t);
        else
          t1 = std::min(t1, t);
        return t0 < t1;
      };
      if (!edge(-ddx, a.x - left) || !edge(ddx, right - a.x) || !edge(-ddy, a.y - top) || !edge(ddy, bottom - a.y))
        return;
      const Point from{a.x + ddx * t0, a.y + ddy * t0}, to{a.x + ddx * t1, a.y + ddy * t1};
      if (t0 > 0) a = from, startEnd = StrokeEnd::Butt, split0 = nullptr;
      if (t1 < 1) b = to, endEnd = StrokeEnd::Butt, split1 = nullptr;
    }
  }
  const double dx = b.x - a.x, dy = b.y - a.y;
  const double length = std::sqrt(dx * dx + dy * dy);
  if (!(length > 0)) return;
  const double ux = dx / length, uy = dy / length;
  const double nx = -uy, ny = ux;
  // The segment's body runs from -e0 to length + e1 along it; round ends add a disc; an end
  // split along a bisector has no end of its own: the body runs on to the bisector.
  const double e0 = startEnd == StrokeEnd::Square ? h : 0, e1 = endEnd == StrokeEnd::Square ? h : 0;
  const bool round0 = !split0 && startEnd == StrokeEnd::Round, round1 = !split1 && endEnd == StrokeEnd::Round;
  // A pixel whose centre is further than this from the line (or beyond its ends) is not covered;
  // beyond a split end (the bisector at most 30 degrees off the end's square) a little further.
  const double reach = h + 0.5, splitReach = reach * 1.155;
  const double before = split0 ? -splitReach : -std::max(e0, round0 ? h : 0.0) - 0.5;
  const double after = split1 ? length + splitReach : length + std::max(e1, round1 ? h : 0.0) + 0.5;
  const float discArea = float(std::min(1.0, 3.14159265358979 * h * h));
  const float discReach = float(reach), discReach2 = discReach * discReach;
  const float hf = float(h), lengthF = float(length);
  const float bodyFrom = split0 ? -1e30f : float(-e0), bodyTo = split1 ? 1e30f : float(length + e1);
  const float ends0 = round0 ? 0.5f : -1e30f, ends1 = round1 ? lengthF - 0.5f : 1e30f;
  // The sides of the bisectors, linear along a row: a pixel belongs to this segment where the
  // start's is at least 0 and the end's below 0.
  const Point m0 = split0 ? *split0 : Point{0, 0}, m1 = split1 ? *split1 : Point{0, 0};
  const double rowsReach = (split0 || split1) ? splitReach : reach;
  const int y0 = floorIn(std::min(a.y, b.y) - rowsReach, clip_.y0, clip_.y1);
  const int y1 = std::min(clip_.y1, ceilIn(std::max(a.y, b.y) + rowsReach, clip_.y0, clip_.y1) + 1);
  const int stride = clip_.x1 - clip_.x0;
  uint8_t* const mask = mask_;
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
    // A steep line touches a new line of the mask each row: asked for a few rows ahead.
    if (y + kAheadRows < y1) __builtin_prefetch(row + size_t(kAheadRows) * size_t(stride) + x0, 1);
    const float across0 = float((x0 + 0.5 - a.x) * nx + cy * ny), along0 = float((x0 + 0.5 - a.x) * ux + cy * uy);
    const float stepAcross = float(nx), stepAlong = float(ux);
    const float side0 = split0 ? float((x0 + 0.5 - a.x) * m0.x + cy * m0.y) : 1e30f;
    const float side1 = split1 ? float((x0 + 0.5 - b.x) * m1.x + (y + 0.5 - b.y) * m1.y) : -1e30f;
    const float stepSide0 = float(m0.x), stepSide1 = float(m1.x);
    // The body, four pixels at a time; the last block's pixels from x1 on take no coverage.
    int x = x0;
#if defined(__SSE2__)
    {
      const __m128 half = _mm_set1_ps(0.5f), hi4 = _mm_set1_ps(hf), lo4 = _mm_set1_ps(-hf);
      const __m128 to4 = _mm_set1_ps(bodyTo), from4 = _mm_set1_ps(bodyFrom), one = _mm_set1_ps(1), zero = _mm_setzero_ps();
      const __m128 scale = _mm_set1_ps(255), lanes = _mm_setr_ps(0, 1, 2, 3);
      const __m128 acrossStep = _mm_set1_ps(stepAcross), alongStep = _mm_set1_ps(stepAlong);
      const __m128 limit = _mm_set1_ps(float(x1 - x0));
      const __m128 sideStep0 = _mm_set1_ps(stepSide0), sideStep1 = _mm_set1_ps(stepSide1);
      // Round ends whose disc reaches this row, shaded in the same pass: the disc's pixels lie
      // within the row's stretch.
      const float ey0 = float(y + 0.5 - a.y), ey1 = float(y + 0.5 - b.y);
      const bool near0 = round0 && std::abs(ey0) < discReach, near1 = round1 && std::abs(ey1) < discReach;
      const __m128 discArea4 = _mm_set1_ps(discArea), discReach4 = _mm_set1_ps(discReach);
      const __m128 discReach24 = _mm_set1_ps(discReach2);
      const auto disc = [&](__m128 k, __m128 along, Point centre, float ey, bool start) {
        const __m128 ex = _mm_add_ps(_mm_set1_ps(float(x0 + 0.5 - centre.x)), k);
        const __m128 d2 = _mm_add_ps(_mm_mul_ps(ex, ex), _mm_set1_ps(ey * ey));
        const __m128 beyond = start ? _mm_cmplt_ps(along, _mm_set1_ps(ends0)) : _mm_cmpgt_ps(along, _mm_set1_ps(ends1));
        const __m128 inside = _mm_and_ps(beyond, _mm_cmplt_ps(d2, discReach24));
        return _mm_and_ps(inside, _mm_min_ps(discArea4, _mm_sub_ps(discReach4, _mm_sqrt_ps(d2))));
      };
      for (; x < x1; x += 4) {
        const __m128 k = _mm_add_ps(_mm_set1_ps(float(x - x0)), lanes);
        const __m128 across = _mm_add_ps(_mm_set1_ps(across0), _mm_mul_ps(k, acrossStep));
        const __m128 along = _mm_add_ps(_mm_set1_ps(along0), _mm_mul_ps(k, alongStep));
        const __m128 side = _mm_max_ps(zero, _mm_sub_ps(_mm_min_ps(_mm_add_ps(across, half), hi4),
                                                        _mm_max_ps(_mm_sub_ps(across, half), lo4)));
        const __m128 lengthwise = _mm_max_ps(zero, _mm_sub_ps(_mm_min_ps(_mm_add_ps(along, half), to4),
                                                              _mm_max_ps(_mm_sub_ps(along, half), from4)));
        __m128 c = _mm_min_ps(one, _mm_mul_ps(side, _mm_min_ps(one, lengthwise)));
        if (split0 || split1) {
          const __m128 s0 = _mm_add_ps(_mm_set1_ps(side0), _mm_mul_ps(k, sideStep0));
          const __m128 s1 = _mm_add_ps(_mm_set1_ps(side1), _mm_mul_ps(k, sideStep1));
          c = _mm_and_ps(c, _mm_and_ps(_mm_cmpge_ps(s0, zero), _mm_cmplt_ps(s1, zero)));
        }
        if (near0) c = _mm_max_ps(c, disc(k, along, a, ey0, true));
        if (near1) c = _mm_max_ps(c, disc(k, along, b, ey1, false));
        c = _mm_and_ps(_mm_min_ps(c, one), _mm_cmplt_ps(k, limit));
        const __m128i v32 = _mm_cvttps_epi32(_mm_add_ps(_mm_mul_ps(c, scale), half));
        const __m128i v16 = _mm_packs_epi32(v32, v32);
        const __m128i v8 = _mm_packus_epi16(v16, v16);
        int32_t packed;
        std::memcpy(&packed, row + x, 4);
        packed = _mm_cvtsi128_si32(_mm_max_epu8(v8, _mm_cvtsi32_si128(packed)));
        std::memcpy(row + x, &packed, 4);
      }
      x = x1;
    }
#endif
    for (; x < x1; ++x) {
      const float across = across0 + float(x - x0) * stepAcross, along = along0 + float(x - x0) * stepAlong;
      const float side = std::max(0.0f, std::min(across + 0.5f, hf) - std::max(across - 0.5f, -hf));
      const float lengthwise = std::max(0.0f, std::min(along + 0.5f, bodyTo) - std::max(along - 0.5f, bodyFrom));
      const float s0 = side0 + float(x - x0) * stepSide0, s1 = side1 + float(x - x0) * stepSide1;
      const float c = s0 >= 0 && s1 < 0 ? side * std::min(1.0f, lengthwise) : 0.0f;
      row[x] = std::max(row[x], uint8_t(std::min(c, 1.0f) * 255 + 0.5f));
    }
#if !defined(__SSE2__)
    // Round ends: the discs about the end points, over the few pixels near them (rows further
    // than the disc's reach from a centre have none).
    for (int end = 0; end < 2; ++end) {
      if (!(end == 0 ? round0 : round1)) continue;
      const Point centre = end == 0 ? a : b;
      const float ey = float(y + 0.5 - centre.y);
      if (!(std::abs(ey) < discReach)) continue;
      const int from = floorIn(centre.x - discReach - 1, x0, x1), to = ceilIn(centre.x + discReach + 1, x0, x1);
      for (int xx = from; xx < to; ++xx) {
        const float along = along0 + float(xx - x0) * stepAlong;
        if (end == 0 ? !(along < ends0) : !(along > ends1)) continue;
        const float ex = float(xx + 0.5 - centre.x), d2 = ex * ex + ey * ey;
        if (d2 >= discReach2) continue;
        const float c = std::min(discArea, discReach - std::sqrt(d2));
        row[xx] = std::max(row[xx], uint8_t(std::min(c, 1.0f) * 255 + 0.5f));
      }
    }
#endif
    markTouched(y, x0, x1);
  }
}

inline void ThinRaster::blendSpan(int y, int x0, int x1, const uint8_t* coverage, uint32_t argb) {
  using namespace thin_raster_detail;
  uint32_t* dst = target_.pixels + size_t(y) * size_t(target_.stride);
  const uint32_t keepAlpha = target_.opaque ? 0xFF000000u : 0;
  int x = x0;
#if defined(__SSE2__)
  // Four pixels at a time, each as below: the colour times its coverage, OVER the pixel, those
  // without coverage left as they are. Blocks without coverage are skipped.
  {
    const __m128i zero = _mm_setzero_si128(), half = _mm_set1_epi16(0x80), full = _mm_set1_epi16(255);
    const __m128i colour = _mm_unpacklo_epi8(_mm_set1_epi32(int(argb)), zero);  // two pixels, 16 bits a channel
    const __m128i alpha = _mm_set1_epi32(int(keepAlpha)), opaqueColour = _mm_set1_epi32(int(argb));
    const bool opaque = (argb >> 24) == 255;
    const auto times = [&](__m128i c, __m128i m) {
      const __m128i t = _mm_add_epi16(_mm_mullo_epi16(c, m), half);
      return _mm_srli_epi16(_mm_add_epi16(t, _mm_srli_epi16(t, 8)), 8);
    };
    // Two pixels: their coverages in the channels' lanes, the colour times them, OVER the pixels.
    const auto blendTwo = [&](__m128i d, __m128i m) {
      const __m128i src = times(colour, m);
      const __m128i inverse = _mm_sub_epi16(full, _mm_shufflehi_epi16(_mm_shufflelo_epi16(src, 0xFF), 0xFF));
      return std::pair{times(d, inverse), src};
    };
    for (; x + 4 <= x1; x += 4) {
      int32_t packed;
      std::memcpy(&packed, coverage + x, 4);
      if (packed == 0) continue;
      __m128i* const at = reinterpret_cast<__m128i*>(dst + x);
      if (packed == -1 && opaque) {
        _mm_storeu_si128(at, opaqueColour);
        continue;
      }
      const __m128i d = _mm_loadu_si128(at);
      const __m128i m8 = _mm_cvtsi32_si128(packed);
      const __m128i m16 = _mm_unpacklo_epi8(m8, zero);                       // m0 m1 m2 m3 as words
      const __m128i m32 = _mm_unpacklo_epi16(m16, m16);                      // m0 m0 m1 m1 m2 m2 m3 m3
      const __m128i low = _mm_unpacklo_epi32(m32, m32), high = _mm_unpackhi_epi32(m32, m32);
      const auto [keptLow, srcLow] = blendTwo(_mm_unpacklo_epi8(d, zero), low);
      const auto [keptHigh, srcHigh] = blendTwo(_mm_unpackhi_epi8(d, zero), high);
      const __m128i blended = _mm_or_si128(
          _mm_adds_epu8(_mm_packus_epi16(keptLow, keptHigh), _mm_packus_epi16(srcLow, srcHigh)), alpha);
      // Pixels without coverage keep every bit.
      const __m128i none = _mm_cmpeq_epi32(_mm_unpacklo_epi16(m16, zero), zero);
      _mm_storeu_si128(at, _mm_or_si128(_mm_and_si128(none, d), _mm_andnot_si128(none, blended)));
    }
  }
#endif
  for (; x < x1; ++x) {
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

inline void ThinRaster::overSpan(int y, int x0, int x1, uint32_t src) {
  thin_raster_detail::overPixels(target_.pixels + size_t(y) * size_t(target_.stride) + x0, size_t(x1 - x0), src,
                                 target_.opaque ? 0xFF000000u : 0);
}

void ThinRaster::paint(uint32_t argb) {
  using namespace thin_raster_detail;
  const int stride = clip_.x1 - clip_.x0;
  if (!wholeBoxes_.empty()) {
    if ((argb >> 24) == 255) {
      // Whole pixels in an opaque colour take the colour, however many boxes cover them.
      const uint32_t colour = argb | (target_.opaque ? 0xFF000000u : 0);
      for (const PixelBox& b : wholeBoxes_)
        for (int y = b.y0; y < b.y1; ++y)
          std::fill(target_.pixels + size_t(y) * size_t(target_.stride) + b.x0,
                    target_.pixels + size_t(y) * size_t(target_.stride) + b.x1, colour);
    } else {
      // A translucent colour goes through the mask, so each pixel is painted once.
      for (const PixelBox& b : wholeBoxes_)
        for (int y = b.y0; y < b.y1; ++y) {
          uint8_t* row = mask_ + size_t(y - clip_.y0) * size_t(stride) - size_t(clip_.x0);
          std::fill(row + b.x0, row + b.x1, uint8_t(255));
          markTouched(y, b.x0, b.x1);
        }
    }
    wholeBoxes_.clear();
  }
  // The pending polylines: painted from a kept stroke with the same coverage, or worked out
  // and kept. (Square polylines went into the mask as they came: then nothing is kept.)
  KeptStroke record;
  bool recording = false;
  if (!pending_.empty()) {
    size_t segments = 0;
    for (const PendingLine& line : pending_) segments += line.to - line.from - 1;
    KeptStrokes& kept = keptStrokes();
    if (keepable_ && spans_.empty() && segments >= KeptStrokes::kMinSegments) {
      std::vector<double> shape;
      shape.reserve(pending_.size() * 5);
      uint64_t hash = 0;
      for (const int v : {clip_.x0, clip_.y0, clip_.x1, clip_.y1}) hash = mixHash(hash, v);
      for (const PendingLine& line : pending_)
        for (const double v : {double(line.to - line.from), line.halfWidth, double(line.cap), double(line.join),
                               double(line.closed)}) {
          shape.push_back(v);
          hash = mixHash(hash, v);
        }
      for (const Point& q : pendingPoints_) hash = mixHash(mixHash(hash, q.x), q.y);
      if (const KeptStroke* k = kept.find(hash, clip_, shape, pendingPoints_)) {
        if (argb) {
          const uint8_t* coverage = k->coverage.data();
          for (const auto& [y, x0, x1] : k->spans) {
            blendSpan(y, x0, x1, coverage - x0, argb);
            coverage += x1 - x0;
          }
        }
        pending_.clear();
        pendingPoints_.clear();
        keepable_ = true;
        return;
      }
      record.hash = hash;
      record.clip = clip_;
      record.shape = std::move(shape);
      record.points = pendingPoints_;
      recording = true;
    }
    addPending();
  }
  keepable_ = true;
  if (spans_.empty()) {
    if (recording) keptStrokes().keep(std::move(record));
    return;
  }
  uint8_t* const mask = mask_;
  if (recording) {
    size_t pixels = 0;
    for (const Span& span : spans_) pixels += size_t(span.x1 - span.x0);
    record.spans.reserve(spans_.size());
    record.coverage.reserve(pixels);
  }
  // Each pixel once: the mask is cleared as it is painted, so a later span over it finds nothing.
  for (size_t i = 0; i < spans_.size(); ++i) {
    const Span& span = spans_[i];
    if (i + kAheadSpans < spans_.size()) {
      // The pixels and the mask of a span a few ahead, asked for while this one is painted.
      const Span& next = spans_[i + kAheadSpans];
      __builtin_prefetch(target_.pixels + size_t(next.y) * size_t(target_.stride) + next.x0, 1);
      __builtin_prefetch(mask + size_t(next.y - clip_.y0) * size_t(stride) + size_t(next.x0 - clip_.x0), 1);
    }
    uint8_t* row = mask + size_t(span.y - clip_.y0) * size_t(stride) - size_t(clip_.x0);
    if (argb) blendSpan(span.y, span.x0, span.x1, row, argb);
    if (recording) {
      record.spans.push_back({span.y, span.x0, span.x1});
      record.coverage.insert(record.coverage.end(), row + span.x0, row + span.x1);
    }
    std::fill(row + span.x0, row + span.x1, uint8_t(0));
    lastSpan_[size_t(span.y - clip_.y0)] = 0;
  }
  spans_.clear();
  if (recording) keptStrokes().keep(std::move(record));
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
    // The colour of each partly covered column of a whole row.
    edgeColours_.resize(w);
    for (size_t k = 0; k < w; ++k) edgeColours_[k] = mulPixel(argb, whole[k]);
    const uint32_t keepAlpha = target_.opaque ? 0xFF000000u : 0;
    const auto edges = [&](uint32_t* dst, int from, int to) {
      for (int x = from; x < to; ++x)
        if (whole[size_t(x - x0)] != 0) dst[x] = over(edgeColours_[size_t(x - x0)], dst[x]) | keepAlpha;
    };
    for (int y = y0; y < y1; ++y) {
      const double rowShare = overlap(y, y + 1, top, bottom);
      if (rowShare < 1) {
        for (size_t k = 0; k < w; ++k) partial[k] = toCoverage(columns[k] * rowShare);
        blendSpan(y, x0, x1, partial.data() - x0, argb);
      } else if (inner0 < inner1) {
        // The partly covered columns at both sides, the whole ones between as one span.
        uint32_t* dst = target_.pixels + size_t(y) * size_t(target_.stride);
        edges(dst, x0, inner0);
        if (opaque)
          std::fill(dst + inner0, dst + inner1, argb);
        else
          overSpan(y, inner0, inner1, argb);
        edges(dst, inner1, x1);
      } else {
        blendSpan(y, x0, x1, whole.data() - x0, argb);
      }
    }
  }
}

void ThinRaster::addEdgeCells(Point a, Point b) {
  using namespace thin_raster_detail;
  // Edges are cut at the clip's sides. Left of it a piece leaves its whole cover in the clip's
  // first column, as the same piece along that column does; right of it a piece changes no pixel
  // the clip shows.
  const double left = clip_.x0, right = clip_.x1;
  double cuts[4] = {0, 1, 1, 1};
  int n = 1;
  if (a.x != b.x) {
    for (const double x : {left, right}) {
      const double t = (x - a.x) / (b.x - a.x);
      if (t > 0 && t < 1) cuts[n++] = t;
    }
    if (n == 3 && cuts[2] < cuts[1]) std::swap(cuts[1], cuts[2]);
  }
  cuts[n] = 1;
  for (int piece = 0; piece < n; ++piece) {
    const double t0 = cuts[piece], t1 = cuts[piece + 1];
    Point p{a.x + (b.x - a.x) * t0, a.y + (b.y - a.y) * t0}, q{a.x + (b.x - a.x) * t1, a.y + (b.y - a.y) * t1};
    if (piece == 0) p = a;
    if (piece + 1 == n) q = b;
    const double midX = (p.x + q.x) / 2;
    if (midX >= right) continue;
    if (midX <= left) p.x = q.x = left;
    p.x = std::clamp(p.x, left, right), q.x = std::clamp(q.x, left, right);
    if (p.y == q.y) continue;
    double dir = 1;
    if (p.y > q.y) std::swap(p, q), dir = -1;
    const double dxdy = (q.x - p.x) / (q.y - p.y);
    const int rowFrom = floorIn(p.y, clip_.y0, clip_.y1), rowTo = ceilIn(q.y, clip_.y0, clip_.y1);
    const auto add = [&](int y, int x, double v) {
      if (x < clip_.x1) cells_.push_back({y, x, float(v)});
    };
    for (int y = rowFrom; y < rowTo; ++y) {
      const double top = std::max<double>(y, p.y), bottom = std::min<double>(y + 1, q.y);
      const double dy = bottom - top;
      if (!(dy > 0)) continue;
      const double xa = p.x + (top - p.y) * dxdy, xb = p.x + (bottom - p.y) * dxdy;
      const double d = dy * dir;
      const double x0 = std::clamp(std::min(xa, xb), left, right), x1 = std::clamp(std::max(xa, xb), left, right);
      const int x0i = floorInt(x0), x1i = ceilInt(x1);
      if (x1i <= x0i + 1) {
        // Within one column: the part of the pixel right of the edge, then full cover after it.
        const double mid = 0.5 * (x0 + x1) - x0i;
        add(y, x0i, d * (1 - mid));
        add(y, x0i + 1, d * mid);
        continue;
      }
      // Across columns: the triangles at both ends and an equal share for each column between.
      const double s = 1 / (x1 - x0);
      const double x0f = x0 - x0i, x1f = x1 - x1i + 1;
      const double first = 0.5 * s * (1 - x0f) * (1 - x0f), last = 0.5 * s * x1f * x1f;
      add(y, x0i, d * first);
      if (x1i == x0i + 2) {
        add(y, x0i + 1, d * (1 - first - last));
      } else {
        const double second = s * (1.5 - x0f);
        add(y, x0i + 1, d * (second - first));
        for (int x = x0i + 2; x < x1i - 1; ++x) add(y, x, d * s);
        const double beforeLast = second + double(x1i - x0i - 3) * s;
        add(y, x1i - 1, d * (1 - beforeLast - last));
      }
      add(y, x1i, d * last);
    }
  }
}

bool ThinRaster::fillPolygons(std::span<const std::vector<Point>> rings, bool evenOdd,
                              std::span<const uint32_t> rowArgb) {
  using namespace thin_raster_detail;
  for (const auto& ring : rings)
    for (const Point& q : ring)
      if (!std::isfinite(q.x) || !std::isfinite(q.y)) return false;
  if (clip_.isEmpty()) return true;
  const auto colourOf = [&](int y) { return size_t(y - clip_.y0) < rowArgb.size() ? rowArgb[size_t(y - clip_.y0)] : 0u; };
  // An area filled before with the same rings and clip takes the runs kept then: their
  // coverage does not depend on the colours.
  KeptStroke record;
  size_t edges = 0;
  for (const auto& ring : rings) edges += ring.size() >= 2 ? ring.size() : 0;
  const bool keeping = edges >= KeptStrokes::kMinSegments;
  if (keeping) {
    // Told apart from strokes by the first entry, which counts a stroke's points.
    record.shape = {-1.0, double(evenOdd)};
    for (const auto& ring : rings) record.shape.push_back(double(ring.size()));
    uint64_t hash = 0;
    for (const int v : {clip_.x0, clip_.y0, clip_.x1, clip_.y1}) hash = mixHash(hash, v);
    for (const double v : record.shape) hash = mixHash(hash, v);
    for (const auto& ring : rings)
      for (const Point& q : ring) {
        hash = mixHash(mixHash(hash, q.x), q.y);
        record.points.push_back(q);
      }
    if (const KeptStroke* k = keptStrokes().find(hash, clip_, record.shape, record.points)) {
      for (size_t i = 0; i < k->spans.size(); ++i) {
        const auto& [y, x0, x1] = k->spans[i];
        const uint32_t argb = colourOf(y), m = k->coverage[i];
        if (argb) overSpan(y, x0, x1, m == 255 ? argb : mulPixel(argb, m));
      }
      return true;
    }
    record.hash = hash;
    record.clip = clip_;
  }
  const auto done = [&] {
    if (keeping) keptStrokes().keep(std::move(record));
    return true;
  };
  cells_.clear();
  for (const auto& ring : rings)
    for (size_t i = 0; ring.size() >= 2 && i < ring.size(); ++i) addEdgeCells(ring[i], ring[(i + 1) % ring.size()]);
  if (cells_.empty()) return done();
  // The cells by row (a counting sort), then each row's by column.
  const int rows = clip_.y1 - clip_.y0;
  std::vector<uint32_t> start(size_t(rows) + 1, 0);
  for (const Cell& c : cells_) ++start[size_t(c.y - clip_.y0) + 1];
  for (int r = 0; r < rows; ++r) start[size_t(r) + 1] += start[size_t(r)];
  std::vector<Cell> sorted(cells_.size());
  {
    std::vector<uint32_t> at(start.begin(), start.end() - 1);
    for (const Cell& c : cells_) sorted[at[size_t(c.y - clip_.y0)]++] = c;
  }
  const auto byColumn = [](const Cell& p, const Cell& q) { return p.x < q.x; };
  for (int r = 0; r < rows; ++r) {
    Cell* const begin = sorted.data() + start[size_t(r)];
    Cell* const end = sorted.data() + start[size_t(r) + 1];
    const int y = clip_.y0 + r;
    const uint32_t argb = colourOf(y);
    // Rows without colour are worked out only to be kept.
    if (begin == end || (argb == 0 && !keeping)) continue;
    if (end - begin <= 16) {
      for (Cell* c = begin + 1; c < end; ++c)
        for (Cell* d = c; d > begin && d->x < (d - 1)->x; --d) std::swap(*d, *(d - 1));
    } else {
      std::sort(begin, end, byColumn);
    }
    // Each group of cells in a column sets the coverage of that pixel and of every pixel up to
    // the next group's.
    double sum = 0;
    for (const Cell* c = begin; c < end;) {
      const int x = c->x;
      for (; c < end && c->x == x; ++c) sum += double(c->delta);
      const int next = c < end ? c->x : clip_.x1;
      double coverage = std::abs(sum);
      if (evenOdd) {
        coverage = std::fmod(coverage, 2.0);
        if (coverage > 1) coverage = 2 - coverage;
      }
      const uint32_t m = toCoverage(coverage);
      if (m == 0) continue;
      if (keeping) {
        record.spans.push_back({y, x, next});
        record.coverage.push_back(uint8_t(m));
      }
      if (argb) overSpan(y, x, next, m == 255 ? argb : mulPixel(argb, m));
    }
  }
  return done();
}

}  // namespace gfx
