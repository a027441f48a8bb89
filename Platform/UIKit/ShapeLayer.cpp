/*
 * Draws a path with fill and stroke, and measures or cuts outlines by length. flatten turns curves
 * into short lines, on which both pathLength and trimPath work. The animatable setters pass a key
 * and an assignment to changeValue, and rendering asks the Presentation for the same key with the
 * stored field as the fallback. A key must therefore be spelled alike in the setter, in both
 * animatable-value methods and in the render methods. Fill rule, cap, join and dash pattern have
 * no key and report contentDidChange directly.
 */
#include "UIKit/ShapeLayer.h"

#include <algorithm>
#include <cmath>

#include "UIKit/DisplayCycle.h"

namespace ui {
namespace {

// One subpath as consecutive points; n points make n - 1 segments, so a lone MoveTo has no length.
struct Polyline {
  std::vector<gfx::Point> points;
};

double dist(gfx::Point a, gfx::Point b) { return std::hypot(b.x - a.x, b.y - a.y); }

// The path's subpaths as polylines (a closed subpath ends where it started).
std::vector<Polyline> flatten(const gfx::Path& path) {
  std::vector<Polyline> out;
  gfx::Point cur, start;
  bool open = false;
  // Starts a polyline at the current point when a segment comes without a MoveTo, as after a
  // Close, where the current point is the start of the closed subpath.
  auto ensure = [&] {
    if (!open) {
      out.push_back({{cur}});
      start = cur;
      open = true;
    }
  };
  for (const auto& e : path.elements()) {
    switch (e.type) {
      case gfx::Path::ElementType::MoveTo:
        cur = e.points[0];
        out.push_back({{cur}});
        start = cur;
        open = true;
        break;
      case gfx::Path::ElementType::LineTo:
        ensure();
        cur = e.points[0];
        out.back().points.push_back(cur);
        break;
      case gfx::Path::ElementType::QuadTo:
      case gfx::Path::ElementType::CurveTo: {
        ensure();
        bool quad = e.type == gfx::Path::ElementType::QuadTo;
        // A quadratic uses its single control point for both c1 and c2. The middle distance below
        // is then zero, and one hull formula serves both kinds.
        gfx::Point p0 = cur, c1 = e.points[0], c2 = quad ? e.points[0] : e.points[1];
        gfx::Point p3 = quad ? e.points[1] : e.points[2];
        double hull = dist(p0, c1) + dist(c1, c2) + dist(c2, p3);
        // The control polygon is never shorter than the curve, so pieces average at most 1.5 units
        // until the cap is reached. A hull of 90 gives 60 pieces, a hull of 3 the minimum of 4,
        // and a hull of 900 the maximum of 256.
        int n = std::clamp(int(std::ceil(hull / 1.5)), 4, 256);
        for (int i = 1; i <= n; ++i) {
          double t = double(i) / n, u = 1 - t;
          gfx::Point q;
          if (quad) {
            q = {u * u * p0.x + 2 * u * t * c1.x + t * t * p3.x, u * u * p0.y + 2 * u * t * c1.y + t * t * p3.y};
          } else {
            q = {u * u * u * p0.x + 3 * u * u * t * c1.x + 3 * u * t * t * c2.x + t * t * t * p3.x,
                 u * u * u * p0.y + 3 * u * u * t * c1.y + 3 * u * t * t * c2.y + t * t * t * p3.y};
          }
          out.back().points.push_back(q);
        }
        cur = p3;
        break;
      }
      case gfx::Path::ElementType::Close:
        if (open) {
          // The closing edge becomes a real segment, so it counts in the length and can be trimmed
          // like the others.
          out.back().points.push_back(start);
          cur = start;
          open = false;
        }
        break;
    }
  }
  return out;
}

}  // namespace

// Sums within each polyline only, so the jump between two subpaths adds nothing.
double pathLength(const gfx::Path& path) {
  double len = 0;
  for (const auto& pl : flatten(path))
    for (size_t i = 1; i < pl.points.size(); ++i) len += dist(pl.points[i - 1], pl.points[i]);
  return len;
}

// Walks all segments with a running length and copies the part of each that falls between the two
// cut positions. The result is always made of open lines: even a closed subpath kept in full ends
// with a line to its start, not with a Close.
gfx::Path trimPath(const gfx::Path& path, double start, double end) {
  start = std::clamp(start, 0.0, 1.0);
  end = std::clamp(end, 0.0, 1.0);
  gfx::Path out;
  if (!(start < end)) return out;
  std::vector<Polyline> lines = flatten(path);
  double total = 0;
  for (const auto& pl : lines)
    for (size_t i = 1; i < pl.points.size(); ++i) total += dist(pl.points[i - 1], pl.points[i]);
  if (!(total > 0)) return out;
  // For two separate lines of 100 and fractions 0.25 to 0.75, s is 50 and e is 150. The first line
  // gives its second half (t0 0.5, t1 1), the second its first half (t0 0, t1 0.5).
  double s = start * total, e = end * total, acc = 0;
  for (const auto& pl : lines) {
    // Reset for each polyline so that each kept part opens with its own moveTo; otherwise a line
    // would bridge the gap between subpaths.
    bool drawing = false;
    for (size_t i = 1; i < pl.points.size(); ++i) {
      gfx::Point a = pl.points[i - 1], b = pl.points[i];
      double len = dist(a, b);
      double segStart = acc, segEnd = acc + len;
      // Advanced before the skip below, because segments outside the range still count towards the
      // position of later ones.
      acc = segEnd;
      // Repeated points give a zero length, which must not reach the divisions below.
      if (segEnd < s || segStart > e || len <= 0) continue;
      double t0 = std::max(0.0, (s - segStart) / len), t1 = std::min(1.0, (e - segStart) / len);
      gfx::Point p0{a.x + (b.x - a.x) * t0, a.y + (b.y - a.y) * t0};
      gfx::Point p1{a.x + (b.x - a.x) * t1, a.y + (b.y - a.y) * t1};
      if (!drawing) {
        out.moveTo(p0);
        drawing = true;
      }
      out.lineTo(p1);
    }
  }
  return out;
}

// Setting an equal value returns before changeValue is called.
#define UI_SHAPE_SETTER(Name, key, field, Type) \
  void ShapeLayer::Name(Type v) {               \
    if (field == v) return;                     \
    changeValue(key, [&] { field = v; });       \
  }

UI_SHAPE_SETTER(setFillColor, "fillColor", fill_, gfx::Color)
UI_SHAPE_SETTER(setStrokeColor, "strokeColor", stroke_, gfx::Color)
UI_SHAPE_SETTER(setLineWidth, "lineWidth", lineWidth_, double)
UI_SHAPE_SETTER(setMiterLimit, "miterLimit", miterLimit_, double)
UI_SHAPE_SETTER(setLineDashPhase, "lineDashPhase", dashPhase_, double)
UI_SHAPE_SETTER(setStrokeStart, "strokeStart", strokeStart_, double)
UI_SHAPE_SETTER(setStrokeEnd, "strokeEnd", strokeEnd_, double)
#undef UI_SHAPE_SETTER

void ShapeLayer::setPath(gfx::Path path) {
  if (path_ == path) return;
  changeValue("path", [&] { path_ = std::move(path); });
}

void ShapeLayer::setFillRule(gfx::FillRule r) {
  fillRule_ = r;
  contentDidChange();
}

void ShapeLayer::setLineCap(gfx::LineCap cap) {
  cap_ = cap;
  contentDidChange();
}

void ShapeLayer::setLineJoin(gfx::LineJoin join) {
  join_ = join;
  contentDidChange();
}

void ShapeLayer::setLineDashPattern(std::vector<double> pattern) {
  dash_ = std::move(pattern);
  contentDidChange();
}

LayerValue ShapeLayer::animatableValue(std::string_view key) const {
  if (key == "path") return path_;
  if (key == "fillColor") return fill_;
  if (key == "strokeColor") return stroke_;
  if (key == "lineWidth") return lineWidth_;
  if (key == "miterLimit") return miterLimit_;
  if (key == "lineDashPhase") return dashPhase_;
  if (key == "strokeStart") return strokeStart_;
  if (key == "strokeEnd") return strokeEnd_;
  return Layer::animatableValue(key);
}

// Goes through the setters, so an equal value changes nothing yet still returns true. A known key
// with a value of the wrong type returns false and is not passed on to Layer.
bool ShapeLayer::setAnimatableValue(std::string_view key, const LayerValue& v) {
  auto num = std::get_if<double>(&v);
  auto col = std::get_if<gfx::Color>(&v);
  if (key == "path") {
    if (auto p = std::get_if<gfx::Path>(&v)) return setPath(*p), true;
    return false;
  }
  if (key == "fillColor") return col ? (setFillColor(*col), true) : false;
  if (key == "strokeColor") return col ? (setStrokeColor(*col), true) : false;
  if (key == "lineWidth") return num ? (setLineWidth(*num), true) : false;
  if (key == "miterLimit") return num ? (setMiterLimit(*num), true) : false;
  if (key == "lineDashPhase") return num ? (setLineDashPhase(*num), true) : false;
  if (key == "strokeStart") return num ? (setStrokeStart(*num), true) : false;
  if (key == "strokeEnd") return num ? (setStrokeEnd(*num), true) : false;
  return Layer::setAnimatableValue(key, v);
}

// Covers the whole path even when the stroke is trimmed, since any part of the outline lies within
// the same box.
gfx::Rect ShapeLayer::renderContentBounds(const Presentation& p) const {
  gfx::Path path = p.get("path", path_);
  if (path.isEmpty()) return bounds();
  gfx::Rect box = path.boundingBox();
  double width = p.get("lineWidth", lineWidth_);
  if (p.get("strokeColor", stroke_).a > 0 && width > 0) {
    // A miter tip can reach the limit times half the width from its corner: width 2 with limit 10
    // gives 10. Limits below 1 still leave half the width.
    double reach = width / 2 * std::max(1.0, join_ == gfx::LineJoin::Miter ? p.get("miterLimit", miterLimit_) : 1.0);
    // The corner of a square cap lies half the width along and half across from the end point,
    // which is width times 0.7071 away.
    if (cap_ == gfx::LineCap::Square) reach = std::max(reach, width * M_SQRT1_2);
    box = box.insetBy(-reach, -reach);
  }
  return box.unionWith(bounds());
}

void ShapeLayer::renderContent(gfx::Context& ctx, const Presentation& p) const {
  gfx::Path path = p.get("path", path_);
  if (path.isEmpty()) return;
  gfx::Color fill = p.get("fillColor", fill_);
  gfx::Color stroke = p.get("strokeColor", stroke_);
  // The fill comes first so that the stroke lies on top, and it uses the whole path whatever the
  // stroke fractions are.
  if (fill.a > 0) {
    ctx.setFillColor(fill);
    ctx.fillPath(path, fillRule_);
  }
  double width = p.get("lineWidth", lineWidth_);
  if (!(stroke.a > 0) || !(width > 0)) return;
  double start = p.get("strokeStart", strokeStart_), end = p.get("strokeEnd", strokeEnd_);
  ctx.setStrokeColor(stroke);
  ctx.setLineWidth(width);
  ctx.setLineCap(cap_);
  ctx.setLineJoin(join_);
  ctx.setMiterLimit(p.get("miterLimit", miterLimit_));
  ctx.setLineDash(p.get("lineDashPhase", dashPhase_), dash_);
  // An untrimmed stroke uses the original path, which keeps its true curves and the join where a
  // closed subpath meets itself; trimPath would lose both.
  if (start <= 0 && end >= 1)
    ctx.strokePath(path);
  else
    ctx.strokePath(trimPath(path, start, end));
}

}  // namespace ui
