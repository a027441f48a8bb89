#include "Graphics/ThinRaster.h"

#include <cairo.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "Graphics/Context.h"
#include "Graphics/Image.h"
#include "Graphics/Path.h"

namespace gfx {
namespace ThinRaster_test {

// What a context paints, and the same marks painted by Cairo's own stroker and filler, compared
// pixel by pixel: the rasteriser must put the same ink in the same places.
struct Shape {
  std::vector<Point> points;
  bool closed = false;
};

struct Case {
  std::string name;
  double scale;
  double width;
  LineCap cap;
  LineJoin join;
  std::vector<Shape> shapes;
  bool fill = false;                // fill the shapes (boxes) instead of stroking them
  Color color{0.1, 0.6, 0.9, 1};
  double alpha = 1;
  Color background{0, 0, 0, 0};    // clear: a transparent target
  std::optional<Rect> clip = std::nullopt;
  bool fastAntialiasing = true;     // the rasteriser is taken only when asked
  std::vector<double> dash = {};    // on and off lengths, from `dashPhase` into them
  double dashPhase = 0;
};

constexpr Size kSize{60, 40};

cairo_line_cap_t cairoCap(LineCap c) {
  return c == LineCap::Round ? CAIRO_LINE_CAP_ROUND : c == LineCap::Square ? CAIRO_LINE_CAP_SQUARE : CAIRO_LINE_CAP_BUTT;
}
cairo_line_join_t cairoJoin(LineJoin j) {
  return j == LineJoin::Round ? CAIRO_LINE_JOIN_ROUND : j == LineJoin::Bevel ? CAIRO_LINE_JOIN_BEVEL : CAIRO_LINE_JOIN_MITER;
}

void addShapes(const Case& c, const std::function<void(Point)>& move, const std::function<void(Point)>& line,
               const std::function<void()>& close) {
  for (const Shape& s : c.shapes) {
    move(s.points[0]);
    for (size_t i = 1; i < s.points.size(); ++i) line(s.points[i]);
    if (s.closed) close();
  }
}

// The picture's background (none when clear) and clip.
void prepare(Context& ctx, Color background, const std::optional<Rect>& clip) {
  if (background.a > 0) {
    ctx.setFillColor(background);
    ctx.fillRect({{0, 0}, kSize});
  }
  if (clip) ctx.clipToRect(*clip);
}

std::vector<uint32_t> throughContext(const Case& c) {
  Context ctx(kSize, c.scale);
  prepare(ctx, c.background, c.clip);
  ctx.setLineWidth(c.width);
  ctx.setLineCap(c.cap);
  ctx.setLineJoin(c.join);
  ctx.setAlpha(c.alpha);
  ctx.setPrefersFastAntialiasing(c.fastAntialiasing);
  ctx.setLineDash(c.dashPhase, c.dash);
  addShapes(
      c, [&](Point p) { ctx.moveTo(p); }, [&](Point p) { ctx.lineTo(p); }, [&] { ctx.closePath(); });
  if (c.fill) {
    ctx.setFillColor(c.color);
    ctx.fillPath();
  } else {
    ctx.setStrokeColor(c.color);
    ctx.strokePath();
  }
  Image img = ctx.makeImage();
  std::vector<uint32_t> px;
  for (int y = 0; y < img.pixelHeight(); ++y)
    for (int x = 0; x < img.pixelWidth(); ++x) px.push_back(img.pixelARGB(x, y));
  return px;
}

std::vector<uint32_t> throughCairo(const Case& c) {
  const int w = int(kSize.width * c.scale), h = int(kSize.height * c.scale);
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
  cairo_t* cr = cairo_create(s);
  cairo_scale(cr, c.scale, c.scale);
  if (c.background.a > 0) {
    cairo_set_source_rgba(cr, c.background.r, c.background.g, c.background.b, c.background.a);
    cairo_paint(cr);
  }
  if (c.clip) {
    cairo_rectangle(cr, c.clip->x(), c.clip->y(), c.clip->width(), c.clip->height());
    cairo_clip(cr);
  }
  cairo_set_line_width(cr, c.width);
  cairo_set_line_cap(cr, cairoCap(c.cap));
  cairo_set_line_join(cr, cairoJoin(c.join));
  cairo_set_source_rgba(cr, c.color.r, c.color.g, c.color.b, c.color.a * c.alpha);
  cairo_set_dash(cr, c.dash.data(), int(c.dash.size()), c.dashPhase);
  addShapes(
      c, [&](Point p) { cairo_move_to(cr, p.x, p.y); }, [&](Point p) { cairo_line_to(cr, p.x, p.y); },
      [&] { cairo_close_path(cr); });
  if (c.fill)
    cairo_fill(cr);
  else
    cairo_stroke(cr);
  cairo_surface_flush(s);
  std::vector<uint32_t> px;
  const unsigned char* data = cairo_image_surface_get_data(s);
  const int stride = cairo_image_surface_get_stride(s);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) px.push_back(reinterpret_cast<const uint32_t*>(data + size_t(y) * stride)[x]);
  cairo_destroy(cr);
  cairo_surface_destroy(s);
  return px;
}

int channel(uint32_t p, int shift) { return int((p >> shift) & 0xFF); }

// The pictures agree when no channel of any pixel is further apart than `worst`, the ink of each
// channel (its sum over the picture) is within 3 % (and a pixel's worth) of Cairo's, and over the
// pixels either picture paints, channels differ by no more than `meanWorst` on average.
void expectSamePicture(const Case& c, int worst, double meanWorst) {
  SCOPED_TRACE(c.name);
  const std::vector<uint32_t> got = throughContext(c), want = throughCairo(c);
  ASSERT_EQ(got.size(), want.size());
  int maxDelta = 0;
  double deltas = 0;
  size_t painted = 0;
  for (int shift = 0; shift < 32; shift += 8) {
    double inkGot = 0, inkWant = 0;
    for (size_t i = 0; i < got.size(); ++i) {
      const int a = channel(got[i], shift), b = channel(want[i], shift);
      inkGot += a, inkWant += b;
      maxDelta = std::max(maxDelta, std::abs(a - b));
      if (got[i] != want[i] || (c.background.a == 0 && got[i] != 0)) deltas += std::abs(a - b), ++painted;
    }
    EXPECT_NEAR(inkGot, inkWant, 0.03 * inkWant + 255) << "channel at bit " << shift;
  }
  EXPECT_LE(maxDelta, worst);
  EXPECT_LE(painted ? deltas / double(painted) : 0, meanWorst);
}

Shape zigzag(double x0, double y0, double step, double rise, int n) {
  Shape s;
  for (int i = 0; i < n; ++i) s.points.push_back({x0 + i * step, y0 + (i % 2 ? rise : 0) + 0.3 * i});
  return s;
}

TEST(ThinRaster, StrokesMatchTheGeneralStroker) {
  const Shape curve = zigzag(4.3, 20.2, 5.1, -6.7, 10);
  const Shape steep{{{10.2, 3.1}, {12.7, 36.4}, {15.1, 5.5}}};
  const Shape candle{{{20.25, 8.5}, {26.25, 8.5}, {26.25, 24.75}, {20.25, 24.75}}, true};
  const Shape wick{{{23.25, 2.5}, {23.25, 8.5}}};
  const Shape flat{{{2.5, 30.5}, {57.5, 30.5}}};
  const Color light{0.96, 0.96, 0.97, 1}, dark{0.1, 0.11, 0.14, 1};
  const std::vector<Case> cases = {
      // Chart curves: round joins, butt ends, at 2x and 1x, both themes, translucent.
      {"curve 2x", 2, 1, LineCap::Butt, LineJoin::Round, {curve}},
      {"curve 1x on light", 1, 1, LineCap::Butt, LineJoin::Round, {curve}, false, {0.9, 0.2, 0.1, 1}, 1, light},
      {"curve 2x on dark at half alpha", 2, 1, LineCap::Butt, LineJoin::Round, {curve}, false, {1, 0.8, 0, 1}, 0.5, dark},
      {"thin curve 1x", 1, 0.5, LineCap::Butt, LineJoin::Round, {curve}},
      {"wide curve", 1, 2.5, LineCap::Round, LineJoin::Round, {curve, steep}},
      {"steep turns", 2, 1, LineCap::Square, LineJoin::Round, {steep}},
      // Candles: a hollow body and its wick with mitred corners, grid lines.
      {"candle 2x", 2, 1, LineCap::Butt, LineJoin::Miter, {candle, wick}},
      {"candle 1x on dark", 1, 1, LineCap::Butt, LineJoin::Miter, {candle, wick, flat}, false, {0.9, 0.2, 0.2, 1}, 1, dark},
      {"grid line square ends", 2, 0.5, LineCap::Square, LineJoin::Miter, {flat}},
      // Lines reaching far beyond the picture.
      {"far ends", 2, 1, LineCap::Butt, LineJoin::Round, {Shape{{{-1e6, 10.3}, {30.2, 20.7}, {1e6, 12.1}}}}},
      // Clipped to a pixel-aligned rectangle.
      {"clipped curve", 2, 1, LineCap::Butt, LineJoin::Round, {curve, candle}, false, {0.2, 0.8, 0.3, 0.8}, 1, {},
       Rect{10, 12, 25, 20}},
      // Dashed: grid lines (their dashes as boxes), a dashed curve, an odd pattern from a phase,
      // gaps under a pixel, a line running backwards.
      {"dashed grid line 2x", 2, 0.5, LineCap::Butt, LineJoin::Miter, {flat}, false, {0.5, 0.5, 0.55, 1}, 1, dark,
       std::nullopt, true, {2, 2}},
      {"dashed column 1x", 1, 1, LineCap::Butt, LineJoin::Miter, {Shape{{{30.5, 2.2}, {30.5, 37.9}}}}, false,
       {0.9, 0.2, 0.2, 1}, 0.6, {}, std::nullopt, true, {3.3, 1.4, 0.8}, 1.7},
      {"dashed curve", 2, 1, LineCap::Butt, LineJoin::Round, {curve}, false, {1, 0.8, 0, 1}, 1, dark, std::nullopt,
       true, {4, 1.5}, 0.6},
      {"dashes close together", 2, 1, LineCap::Butt, LineJoin::Miter, {Shape{{{55.7, 12.25}, {3.1, 12.25}}}}, false,
       {0.1, 0.6, 0.9, 1}, 1, {}, std::nullopt, true, {1.2, 0.3}},
  };
    // Slanted edges are shaded from the distance to the line, not the exact area: a pixel may be
  // up to four tenths off where the line turns sharply, under a twentieth on average.
  for (const Case& c : cases) expectSamePicture(c, 104, 10);
  // Without the faster antialiasing every mark is left to the general stroker: the very same
  // picture.
  for (Case exact : {cases[0], cases[6]}) {
    exact.fastAntialiasing = false;
    expectSamePicture(exact, 0, 0);
  }
}

TEST(ThinRaster, BoxFillsMatchTheGeneralFiller) {
  std::vector<Shape> bars;
  for (int i = 0; i < 8; ++i) {
    const double x = 2.3 + i * 7.1, top = 5.4 + 3.7 * i, bottom = 37.25;
    bars.push_back({{{x, top}, {x + 5.2, top}, {x + 5.2, bottom}, {x, bottom}}, true});
  }
  // A minute chart's bars: more of them than pixels across, side by side, meeting inside pixels.
  std::vector<Shape> packed;
  for (int i = 0; i < 90; ++i) {
    const double x = 3.1 + i * 0.6, top = 20 - 9 * std::sin(i * 0.4), bottom = 36.5;
    packed.push_back({{{x, top}, {x + 0.6, top}, {x + 0.6, bottom}, {x, bottom}}, true});
  }
  const std::vector<Case> cases = {
      {"bars 2x", 2, 1, LineCap::Butt, LineJoin::Miter, bars, true},
      {"bars 1x on light at half alpha", 1, 1, LineCap::Butt, LineJoin::Miter, bars, true, {0.9, 0.2, 0.1, 1}, 0.5,
       {0.96, 0.96, 0.97, 1}},
      {"bars clipped on dark", 2, 1, LineCap::Butt, LineJoin::Miter, bars, true, {0.2, 0.8, 0.3, 1}, 1,
       {0.1, 0.11, 0.14, 1}, Rect{8, 10, 30, 20}},
      {"bars meeting inside pixels 1x", 1, 1, LineCap::Butt, LineJoin::Miter, packed, true, {0.2, 0.8, 0.3, 1}, 1,
       {0.96, 0.96, 0.97, 1}},
      {"bars meeting inside pixels 2x", 2, 1, LineCap::Butt, LineJoin::Miter, packed, true},
  };
  // Boxes get their exact area coverage, and boxes that share a pixel cover it together as their
  // union does: the pictures differ by rounding only.
  for (const Case& c : cases) expectSamePicture(c, 2, 1);
}

// The stretches a dash pattern keeps, even and odd patterns, from a phase, a line ending in a gap.
TEST(ThinRaster, DashIntervalsFollowThePattern) {
  using Stretches = std::vector<std::pair<double, double>>;
  struct DashCase {
    double length;
    std::vector<double> pattern;
    double phase;
    Stretches want;
  };
  const DashCase cases[] = {
      {10, {2, 2}, 0, {{0, 2}, {4, 6}, {8, 10}}},
      {9, {2, 2}, 0, {{0, 2}, {4, 6}, {8, 9}}},
      {10, {2, 2}, 3, {{1, 3}, {5, 7}, {9, 10}}},
      {10, {2, 2}, -1, {{1, 3}, {5, 7}, {9, 10}}},  // as from 3
      {12, {3, 1, 2}, 0, {{0, 3}, {4, 6}, {9, 10}}},  // on 3, off 1, on 2, off 3, on 1, off 2
      {5, {0, 1}, 0, {}},
      {0, {2, 2}, 0, {}},
  };
  for (const DashCase& c : cases) {
    const Stretches got = dashIntervals(c.length, c.pattern, c.phase);
    ASSERT_EQ(got.size(), c.want.size()) << c.length << " " << c.phase;
    for (size_t k = 0; k < got.size(); ++k) {
      EXPECT_NEAR(got[k].first, c.want[k].first, 1e-12);
      EXPECT_NEAR(got[k].second, c.want[k].second, 1e-12);
    }
  }
  // Pieces of a polyline go round its corners.
  const Point corner[] = {{0, 0}, {4, 0}, {4, 4}};
  const auto pieces = dashPieces(corner, std::vector<double>{3, 0.5}, 0);
  ASSERT_EQ(pieces.size(), 3u);
  ASSERT_EQ(pieces[1].size(), 3u);  // from (3.5, 0) round the corner to (4, 2.5)
  EXPECT_NEAR(pieces[1][0].x, 3.5, 1e-12);
  EXPECT_NEAR(pieces[1][1].x, 4, 1e-12);
  EXPECT_NEAR(pieces[1][2].y, 2.5, 1e-12);
}

// The area under a curve filled with a vertical gradient (a colour a pixel row) matches the
// general way, a mask of the path composited through the gradient, to within the two ways'
// edge coverage: exact area here, sampled sub-rows there.
TEST(ThinRaster, GradientFillsMatchTheGeneralFiller) {
  struct GradientCase {
    std::string name;
    double scale;
    std::vector<Shape> rings;
    FillRule rule = FillRule::Winding;
    double alpha = 1;
    Color background{0, 0, 0, 0};
    std::optional<Rect> clip = std::nullopt;
    Point start{0, 2}, end{0, 38};
  };
  Shape area = zigzag(3.2, 14.5, 4.3, -9.1, 13);
  area.points.push_back({area.points.back().x, 37});
  area.points.push_back({3.2, 37});
  area.closed = true;
  const Shape outer{{{6.5, 4.2}, {52.3, 4.2}, {52.3, 35.8}, {6.5, 35.8}}, true};
  const Shape inner{{{15.3, 11.7}, {40.1, 15.2}, {33.3, 29.9}, {18.2, 25.1}}, true};
  Shape innerReversed = inner;
  std::reverse(innerReversed.points.begin(), innerReversed.points.end());
  const Shape farOut{{{-1e5, 30.4}, {20.6, 8.2}, {1e5, 33.3}}, true};
  const std::vector<GradientCase> cases = {
      {"area 2x", 2, {area}},
      {"area 1x on dark at half alpha", 1, {area}, FillRule::Winding, 0.5, {0.1, 0.11, 0.14, 1}},
      {"area 2x clipped", 2, {area}, FillRule::Winding, 1, {0.96, 0.96, 0.97, 1}, Rect{9, 6, 31, 24}},
      {"hole by even-odd", 2, {outer, inner}, FillRule::EvenOdd},
      {"hole by winding", 2, {outer, innerReversed}},
      {"reaching far outside", 2, {farOut}},
      {"gradient upwards", 2, {area}, FillRule::Winding, 1, {}, std::nullopt, {0, 36}, {0, 9}},
  };
  const Gradient gradient = Gradient::evenlySpaced({Color{0.12, 0.55, 0.92, 0.45}, Color{0.9, 0.3, 0.1, 0.03}});
  for (const GradientCase& c : cases) {
    SCOPED_TRACE(c.name);
    const auto paint = [&](bool fast) {
      Context ctx(kSize, c.scale);
      prepare(ctx, c.background, c.clip);
      ctx.setAlpha(c.alpha);
      ctx.setPrefersFastAntialiasing(fast);
      for (const Shape& r : c.rings) {
        ctx.moveTo(r.points[0]);
        for (size_t i = 1; i < r.points.size(); ++i) ctx.lineTo(r.points[i]);
        ctx.closePath();
      }
      ctx.fillPathWithLinearGradient(gradient, c.start, c.end, GradientExtend::both(), c.rule);
      return ctx.makeImage();
    };
    const Image got = paint(true), want = paint(false);
    ASSERT_FALSE(got.isNull());
    int worst = 0;
    double deltas = 0;
    size_t painted = 0;
    for (int y = 0; y < got.pixelHeight(); ++y)
      for (int x = 0; x < got.pixelWidth(); ++x) {
        const uint32_t p = got.pixelARGB(x, y), q = want.pixelARGB(x, y);
        if (q != 0 || p != 0) ++painted;
        for (int shift = 0; shift < 32; shift += 8) {
          const int d = std::abs(channel(p, shift) - channel(q, shift));
          worst = std::max(worst, d);
          deltas += d;
        }
      }
    ASSERT_GT(painted, 100u);
    EXPECT_LE(worst, 6);
    EXPECT_LE(deltas / double(painted), 0.15);
  }
}

// The rasteriser straight into a bitmap: coverage shows as the alpha of a white mark on a clear
// picture.
struct Canvas {
  static constexpr int kW = 48, kH = 40;
  std::vector<uint32_t> px = std::vector<uint32_t>(size_t(kW) * kH, 0);
  RasterTarget target() { return {px.data(), kW, kW, kH, false}; }
  int alpha(int x, int y) const { return int(px[size_t(y) * kW + size_t(x)] >> 24); }
  int ink() const {
    int sum = 0;
    for (const uint32_t p : px) sum += int(p >> 24);
    return sum;
  }
};

void stroke(Canvas& c, std::vector<Point> points, double width, StrokeEnd cap, StrokeEnd join,
            uint32_t argb = 0xFFFFFFFFu, PixelBox clip = {0, 0, Canvas::kW, Canvas::kH}) {
  ThinRaster raster(c.target(), clip);
  raster.addPolyline(points, false, width, cap, join);
  raster.paint(argb);
}

// Lines along the pixel grid give their edge pixels the share of the pixel they cover, at 1x
// (one pixel wide) and at 2x (two pixels wide, the same line in points).
TEST(ThinRaster, EdgePixelsTakeTheShareTheyCover) {
  struct EdgeCase {
    std::string name;
    std::vector<Point> points;
    double width;
    StrokeEnd cap;
    std::vector<std::pair<Point, int>> alphas;  // pixel, expected alpha
  };
  const std::vector<EdgeCase> cases = {
      {"1x on a pixel row", {{4, 10.5}, {20, 10.5}}, 1, StrokeEnd::Butt, {{{8, 10}, 255}, {{8, 9}, 0}, {{8, 11}, 0}}},
      {"1x between rows", {{4, 10}, {20, 10}}, 1, StrokeEnd::Butt, {{{8, 9}, 128}, {{8, 10}, 128}, {{8, 11}, 0}}},
      {"1x ends within a pixel", {{4.25, 10.5}, {19.75, 10.5}}, 1, StrokeEnd::Butt,
       {{{4, 10}, 191}, {{19, 10}, 191}, {{3, 10}, 0}, {{20, 10}, 0}}},
      {"1x square ends", {{4, 10.5}, {19, 10.5}}, 1, StrokeEnd::Square,
       {{{4, 10}, 255}, {{3, 10}, 128}, {{19, 10}, 128}, {{20, 10}, 0}}},
      {"2x on pixel rows", {{8, 21}, {40, 21}}, 2, StrokeEnd::Butt,
       {{{20, 20}, 255}, {{20, 21}, 255}, {{20, 19}, 0}, {{20, 22}, 0}}},
      {"2x a quarter off", {{8, 21.25}, {40, 21.25}}, 2, StrokeEnd::Butt,
       {{{20, 20}, 191}, {{20, 21}, 255}, {{20, 22}, 64}, {{20, 19}, 0}}},
      {"2x column", {{30.5, 4}, {30.5, 30}}, 2, StrokeEnd::Butt,
       {{{29, 10}, 128}, {{30, 10}, 255}, {{31, 10}, 128}, {{32, 10}, 0}, {{30, 3}, 0}, {{30, 30}, 0}}},
  };
  for (const EdgeCase& c : cases) {
    SCOPED_TRACE(c.name);
    for (const StrokeEnd join : {StrokeEnd::Round, StrokeEnd::Square}) {
      Canvas canvas;
      stroke(canvas, c.points, c.width, c.cap, join);
      for (const auto& [at, want] : c.alphas)
        EXPECT_NEAR(canvas.alpha(int(at.x), int(at.y)), want, 1) << "pixel " << at.x << "," << at.y;
    }
  }
}

// Marks that cover no pixel of the picture or clip leave it as it was; a line reaching far
// outside paints only its part inside, the same as the part alone.
TEST(ThinRaster, MarksOutsideOrWithoutLengthPaintNothing) {
  const double nan = std::nan("");
  const std::vector<std::pair<std::string, std::vector<Point>>> nothing = {
      {"a single point", {{10, 10}}},
      {"a point repeated", {{10, 10}, {10, 10}, {10, 10}}},
      {"left of the picture", {{-30, 5}, {-3, 30}}},
      {"below the picture", {{5, 45}, {40, 60}}},
      {"right of the picture", {{49.6, 0}, {60, 39}}},
      {"not a number", {{5, 5}, {nan, 20}, {30, 30}}},
      {"outside the clip", {{2, 2}, {9, 30}}},
  };
  for (const auto& [name, points] : nothing) {
    SCOPED_TRACE(name);
    for (const double width : {1.0, 2.0}) {
      Canvas canvas;
      stroke(canvas, points, width, StrokeEnd::Round, StrokeEnd::Round, 0xFFFFFFFFu, {12, 0, 48, 40});
      EXPECT_EQ(canvas.ink(), 0);
    }
  }
  Canvas none;
  stroke(none, {{5, 5}, {30, 30}}, 0, StrokeEnd::Butt, StrokeEnd::Round);
  EXPECT_EQ(none.ink(), 0) << "a stroke of no width";

  // Clipped: the far line inside the clip is the near line inside the clip, nothing outside it.
  const PixelBox clip{10, 8, 34, 30};
  Canvas far, near;
  stroke(far, {{-1e7, -1e7 + 3}, {1e7, 1e7 + 3}}, 2, StrokeEnd::Butt, StrokeEnd::Round, 0xFFFFFFFFu, clip);
  stroke(near, {{0, 3}, {48, 51}}, 2, StrokeEnd::Butt, StrokeEnd::Round);
  int inside = 0;
  for (int y = 0; y < Canvas::kH; ++y)
    for (int x = 0; x < Canvas::kW; ++x) {
      const bool in = x >= clip.x0 && x < clip.x1 && y >= clip.y0 && y < clip.y1;
      if (!in) {
        ASSERT_EQ(far.alpha(x, y), 0) << x << "," << y;
        continue;
      }
      EXPECT_NEAR(far.alpha(x, y), near.alpha(x, y), 2) << x << "," << y;
      inside += far.alpha(x, y) > 0;
    }
  EXPECT_GT(inside, 40);
}

// Where a line bends, the stroke runs on without a dip or a seam: pixels well inside the stroke
// keep nearly full cover through the joint, and the ink is the stroke's area, for gentle bends
// (shared along their bisector) and sharp ones (rounded) alike, two and three pixels wide.
TEST(ThinRaster, BendsRunOnWithoutADip) {
  constexpr double kPi = 3.14159265358979;
  for (const double width : {2.0, 3.0}) {
    for (const double degrees : {5.0, 20.0, 45.0, 60.0, 75.0, 120.0}) {
      SCOPED_TRACE("bend of " + std::to_string(degrees) + " degrees, " + std::to_string(width) + " wide");
      const double turn = degrees * kPi / 180, arm = 12, h = width / 2;
      const Point joint{24.3, 20.6};
      const Point start{joint.x - arm, joint.y}, end{joint.x + arm * std::cos(turn), joint.y + arm * std::sin(turn)};
      Canvas canvas;
      stroke(canvas, {start, joint, end}, width, StrokeEnd::Butt, StrokeEnd::Round);
      // The distance from p to the stroke's spine: flat at the free ends, round at the joint.
      const auto toSpine = [&](Point p) {
        const auto along = [&](Point a, Point b, bool freeStart) {
          const double dx = b.x - a.x, dy = b.y - a.y, t = ((p.x - a.x) * dx + (p.y - a.y) * dy) / (dx * dx + dy * dy);
          if (t < 0) return freeStart ? 1e9 : std::hypot(p.x - a.x, p.y - a.y);
          if (t > 1) return freeStart ? std::hypot(p.x - b.x, p.y - b.y) : 1e9;
          return std::hypot(p.x - a.x - t * dx, p.y - a.y - t * dy);
        };
        return std::min(along(start, joint, true), along(joint, end, false));
      };
      double area = 0;
      for (int y = 0; y < Canvas::kH; ++y)
        for (int x = 0; x < Canvas::kW; ++x) {
          for (int k = 0; k < 16; ++k) area += toSpine({x + (k % 4 + 0.5) / 4, y + (k / 4 + 0.5) / 4}) <= h ? 1 / 16.0 : 0;
          if (std::hypot(x + 0.5 - joint.x, y + 0.5 - joint.y) < 4 && toSpine({x + 0.5, y + 0.5}) + 0.5 <= h) {
            EXPECT_GE(canvas.alpha(x, y), 224) << "pixel " << x << "," << y;
          }
        }
      EXPECT_NEAR(canvas.ink() / 255.0, area, 0.03 * area);
    }
  }
}

// Axis-aligned strokes on whole pixels, such as a hollow candle and its wicks, paint each pixel
// once, however many of their boxes cover it: a translucent colour is as deep where a wick
// meets the body as elsewhere. The same marks half a pixel off take the mask and agree.
TEST(ThinRaster, CandleStrokesPaintEachPixelOnce) {
  for (const double offset : {0.0, 0.5}) {
    SCOPED_TRACE("offset " + std::to_string(offset));
    const double o = offset;
    Canvas canvas;
    ThinRaster raster(canvas.target(), {0, 0, Canvas::kW, Canvas::kH});
    raster.addPolyline(std::vector<Point>{{10 + o, 12}, {18 + o, 12}, {18 + o, 30}, {10 + o, 30}}, true, 2,
                       StrokeEnd::Butt, StrokeEnd::Square);
    raster.addPolyline(std::vector<Point>{{14 + o, 4}, {14 + o, 12}}, false, 2, StrokeEnd::Butt, StrokeEnd::Square);
    raster.addPolyline(std::vector<Point>{{14 + o, 30}, {14 + o, 36}}, false, 2, StrokeEnd::Butt, StrokeEnd::Square);
    const uint32_t half = ThinRaster::premultiplied(1, 1, 1, 0.5);
    raster.paint(half);
    const int deep = int(half >> 24);
    const int x = 13 + int(offset != 0);  // a column the wick covers wholly
    for (const int y : {6, 11, 12, 29, 30, 34}) EXPECT_EQ(canvas.alpha(x, y), deep) << "row " << y;
    EXPECT_NEAR(canvas.alpha(9, 20), offset == 0 ? deep : (deep + 1) / 2, 1) << "the body's left side";
    EXPECT_EQ(canvas.alpha(14, 20), 0) << "inside the hollow body";
  }
}

// A stroke painted again is painted from the coverage kept the first time; anything it depends
// on changed makes it be worked out anew. Each variation, painted after the kept wave, over a
// patterned background, must give the very pixels it gives with nothing kept.
TEST(ThinRaster, KeptStrokesPaintAsWorkedOutOnes) {
  struct Line {
    std::vector<Point> points;
    bool closed = false;
    double width = 2;
    StrokeEnd cap = StrokeEnd::Butt, join = StrokeEnd::Round;
  };
  std::vector<Point> wave;
  for (int i = 0; i < 30; ++i) wave.push_back({2 + i * 1.5, 20 + 12 * std::sin(i * 0.4)});
  const auto painted = [](const std::vector<Line>& lines, uint32_t argb, PixelBox clip) {
    Canvas c;
    for (size_t i = 0; i < c.px.size(); ++i) c.px[i] = (i / 3) % 2 ? 0xFF203040u : 0x80402010u;
    ThinRaster raster(c.target(), clip);
    for (const Line& l : lines) raster.addPolyline(l.points, l.closed, l.width, l.cap, l.join);
    raster.paint(argb);
    return c.px;
  };
  const PixelBox whole{0, 0, Canvas::kW, Canvas::kH};
  const uint32_t opaque = 0xFFE0A020u, translucent = ThinRaster::premultiplied(0.2, 0.7, 0.9, 0.6);
  std::vector<Point> nudged = wave;
  nudged[12].y += 1.0 / 256;
  struct Variation {
    std::string name;
    std::vector<Line> lines;
    uint32_t argb;
    PixelBox clip;
  };
  const std::vector<Variation> variations = {
      {"the same wave", {{wave}}, opaque, whole},
      {"the same wave in a translucent colour", {{wave}}, translucent, whole},
      {"one point moved by 1/256 pixel", {{nudged}}, opaque, whole},
      {"wider", {{wave, false, 2.5}}, opaque, whole},
      {"round ends", {{wave, false, 2, StrokeEnd::Round}}, opaque, whole},
      {"closed", {{wave, true}}, opaque, whole},
      {"a narrower clip", {{wave}}, opaque, {10, 4, 30, 36}},
      {"a second wave beside it", {{wave}, {nudged}}, translucent, whole},
      {"a square polyline with it", {{wave}, {{{4, 4}, {40, 4}}, false, 2, StrokeEnd::Butt, StrokeEnd::Square}},
       translucent, whole},
  };
  for (const Variation& v : variations) {
    SCOPED_TRACE(v.name);
    ThinRaster::forgetStrokes();
    painted({{wave}}, opaque, whole);
    const std::vector<uint32_t> afterKept = painted(v.lines, v.argb, v.clip);
    ThinRaster::forgetStrokes();
    const std::vector<uint32_t> fresh = painted(v.lines, v.argb, v.clip);
    EXPECT_EQ(afterKept, fresh);
    // The second paint of the same marks, kept or not, is the same again.
    EXPECT_EQ(painted(v.lines, v.argb, v.clip), fresh);
  }
  ThinRaster::forgetStrokes();
}

// Areas are kept as strokes are: the area under a wave filled again, in the same or other row
// colours, or with anything it depends on changed, gives the pixels it gives with nothing kept.
TEST(ThinRaster, KeptAreasPaintAsWorkedOutOnes) {
  std::vector<Point> area;
  for (int i = 0; i < 30; ++i) area.push_back({2 + i * 1.5, 20 + 12 * std::sin(i * 0.4)});
  area.push_back({45.5, 38});
  area.push_back({2, 38});
  const auto rowsOf = [](uint32_t top, uint32_t bottom) {
    std::vector<uint32_t> rows(Canvas::kH);
    for (int y = 0; y < Canvas::kH; ++y) rows[size_t(y)] = y < Canvas::kH / 2 ? top : bottom;
    return rows;
  };
  const auto filled = [](const std::vector<std::vector<Point>>& rings, bool evenOdd, const std::vector<uint32_t>& rows,
                         PixelBox clip) {
    Canvas c;
    for (size_t i = 0; i < c.px.size(); ++i) c.px[i] = (i / 5) % 2 ? 0xFF203040u : 0x80402010u;
    EXPECT_TRUE(ThinRaster(c.target(), clip).fillPolygons(rings, evenOdd, rows));
    return c.px;
  };
  const PixelBox whole{0, 0, Canvas::kW, Canvas::kH};
  const auto shade = rowsOf(ThinRaster::premultiplied(0.2, 0.5, 0.9, 0.45), ThinRaster::premultiplied(0.2, 0.5, 0.9, 0.1));
  std::vector<Point> nudged = area;
  nudged[7].x += 1.0 / 256;
  struct Variation {
    std::string name;
    std::vector<std::vector<Point>> rings;
    bool evenOdd;
    std::vector<uint32_t> rows;
    PixelBox clip;
    // What was filled and kept before (the area under the wave by default).
    std::vector<std::vector<Point>> keptRings = {};
    bool keptEvenOdd = false;
  };
  const std::vector<Variation> variations = {
      {"the same area", {area}, false, shade, whole},
      {"other colours, some rows without", {area}, false, rowsOf(0, 0xFF10A040u), whole},
      {"one point moved by 1/256 pixel", {nudged}, false, shade, whole},
      {"the even-odd rule over two rings", {area, nudged}, true, shade, whole},
      {"the non-zero rule where the even-odd one was kept", {area, nudged}, false, shade, whole, {area, nudged}, true},
      {"a narrower clip", {area}, false, shade, {8, 6, 36, 30}},
  };
  for (const Variation& v : variations) {
    SCOPED_TRACE(v.name);
    ThinRaster::forgetStrokes();
    filled(v.keptRings.empty() ? std::vector<std::vector<Point>>{area} : v.keptRings, v.keptEvenOdd, shade, whole);
    const std::vector<uint32_t> afterKept = filled(v.rings, v.evenOdd, v.rows, v.clip);
    ThinRaster::forgetStrokes();
    EXPECT_EQ(afterKept, filled(v.rings, v.evenOdd, v.rows, v.clip));
  }
  ThinRaster::forgetStrokes();
}

// Curves in a path object are flattened by the rasteriser itself: the smoothed chart line and a
// cubic arc, at 1x and 2x, put the same ink in the same places as the general stroker does.
TEST(ThinRaster, CurvesOfPathObjectsFollowTheGeneralStroker) {
  Path smooth;
  const Point p[] = {{3.5, 30.2}, {9.1, 12.4}, {15.8, 25.3}, {22.4, 6.1}, {31.7, 33.8}, {40.2, 18.5}, {55.3, 21.1}};
  smooth.moveTo(p[0]);
  for (size_t i = 0; i + 1 < std::size(p); ++i) smooth.quadTo(p[i], {(p[i].x + p[i + 1].x) / 2, (p[i].y + p[i + 1].y) / 2});
  smooth.lineTo(p[std::size(p) - 1]);
  Path arc;
  arc.moveTo({6.2, 36.5});
  arc.curveTo({10.4, -8.3}, {48.8, -6.1}, {54.1, 35.7});
  for (const Path* path : {&smooth, &arc})
    for (const double scale : {1.0, 2.0}) {
      SCOPED_TRACE(std::string(path == &smooth ? "smoothed line" : "arc") + " at " + std::to_string(scale) + "x");
      const auto paint = [&](bool fast) {
        Context ctx(kSize, scale);
        ctx.setPrefersFastAntialiasing(fast);
        ctx.setLineJoin(LineJoin::Round);
        ctx.setStrokeColor({0.95, 0.75, 0.1, 1});
        ctx.strokePath(*path);
        return ctx.makeImage();
      };
      const Image got = paint(true), want = paint(false);
      ASSERT_FALSE(got.isNull());
      double inkGot = 0, inkWant = 0, deltas = 0;
      size_t painted = 0;
      for (int y = 0; y < got.pixelHeight(); ++y)
        for (int x = 0; x < got.pixelWidth(); ++x) {
          const int a = channel(got.pixelARGB(x, y), 24), b = channel(want.pixelARGB(x, y), 24);
          inkGot += a, inkWant += b;
          if (a || b) deltas += std::abs(a - b), ++painted;
        }
      ASSERT_GT(painted, 100u);
      EXPECT_NEAR(inkGot, inkWant, 0.03 * inkWant);
      // Slanted edges are shaded from the distance to the line (see StrokesMatchTheGeneralStroker).
      EXPECT_LE(deltas / double(painted), 16);
    }
}

// A path object painted at once takes the same way as the same shapes built as the current path.
TEST(ThinRaster, PathObjectsPaintAsTheCurrentPath) {
  Path boxes, outline;
  boxes.addRect({3.3, 4.6, 7.2, 20.1});
  boxes.addRect({14.1, 9.9, 6.4, 15});
  outline.addRect({24.25, 6.5, 9, 21.75});
  outline.moveTo({28.75, 1.5});
  outline.lineTo({28.75, 6.5});
  const auto paint = [&](bool asObjects) {
    Context ctx(kSize, 2);
    ctx.setPrefersFastAntialiasing(true);
    ctx.setFillColor({0.9, 0.2, 0.1, 0.8});
    ctx.setStrokeColor({0.1, 0.7, 0.3, 1});
    if (asObjects) {
      ctx.fillPath(boxes);
      ctx.strokePath(outline);
    } else {
      ctx.addPath(boxes);
      ctx.fillPath();
      ctx.addPath(outline);
      ctx.strokePath();
    }
    return ctx.makeImage();
  };
  const Image a = paint(true), b = paint(false);
  ASSERT_FALSE(a.isNull());
  for (int y = 0; y < a.pixelHeight(); ++y)
    for (int x = 0; x < a.pixelWidth(); ++x) ASSERT_EQ(a.pixelARGB(x, y), b.pixelARGB(x, y)) << x << "," << y;
  EXPECT_NE(a.pixelARGB(10, 20), 0u);  // something was painted
}

}  // namespace ThinRaster_test
}  // namespace gfx
