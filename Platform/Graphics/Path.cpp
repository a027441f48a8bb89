/*
 * Builds a path as a list of move, line, quadratic, cubic and close elements and answers geometric
 * questions about it. Shapes, arcs and copies of other paths all go through moveTo, lineTo,
 * quadTo, curveTo and closePath, which append the elements and keep the current point and subpath
 * start in step with them. Because a line without a current point becomes a move, and curves and
 * closes without one are dropped, a non-empty list begins with a MoveTo. Queries walk the list
 * afresh and cache nothing; quadratics are raised to cubics there, so one set of cubic helpers
 * serves both.
 */
#include "Graphics/Path.h"

#include <algorithm>
#include <cmath>

namespace gfx {

namespace {

constexpr double kPi = 3.14159265358979323846;
// Control-point distance of a quarter circle drawn as one cubic curve.
constexpr double kKappa = 0.55228474983079339840;

double length(Point p) { return std::hypot(p.x, p.y); }

// Bernstein form of the cubic: the four weights sum to 1, so t = 0 gives p0 and t = 1 gives p3.
// For one coordinate 0, 10, 10, 0 at t = 0.5 the result is 0.375 * 10 + 0.375 * 10 = 7.5.
Point cubicAt(Point p0, Point p1, Point p2, Point p3, double t) {
  double u = 1 - t;
  double a = u * u * u, b = 3 * u * u * t, c = 3 * u * t * t, d = t * t * t;
  return {a * p0.x + b * p1.x + c * p2.x + d * p3.x, a * p0.y + b * p1.y + c * p2.y + d * p3.y};
}

// Parameters in (0, 1) where one coordinate of the cubic has a local extremum.
void cubicExtrema(double p0, double p1, double p2, double p3, std::vector<double>& ts) {
  // Derivative / 3: a t^2 + b t + c
  double a = -p0 + 3 * p1 - 3 * p2 + p3;
  double b = 2 * (p0 - 2 * p1 + p2);
  double c = p1 - p0;
  auto push = [&](double t) {
    if (t > 0 && t < 1) ts.push_back(t);
  };
  // Without a squared term the quadratic formula would divide by zero, so the linear equation is
  // solved instead. Coordinates 0, 10, 10, 0 give a = 0, b = -20, c = 10 and the single extremum t
  // = 0.5. If b vanishes too, the derivative is constant and there is no turning point to report.
  if (std::abs(a) < 1e-12) {
    if (std::abs(b) > 1e-12) push(-c / b);
    return;
  }
  double disc = b * b - 4 * a * c;
  // No real root means the coordinate runs in one direction along the whole curve, so its end
  // points already bound it.
  if (disc < 0) return;
  double s = std::sqrt(disc);
  push((-b + s) / (2 * a));
  push((-b - s) / (2 * a));
}

// Exact degree elevation: each cubic control point lies two thirds of the way from its end point
// to the quadratic's control point. Callers use it for both ends, passing the curve's end as
// `from` to get the second control point.
Point quadControl1(Point from, Point control) { return from + (control - from) * (2.0 / 3.0); }

// Calls `seg(a, b)` for each straight segment of the path with curves flattened and every subpath
// closed back to its start (the shape a fill covers).
template <typename F>
void flatten(const std::vector<Path::Element>& elements, F&& seg) {
  Point cur, start;
  bool open = false;
  auto closeSub = [&] {
    // A subpath already back at its start needs no closing segment, which avoids emitting one of
    // zero length.
    if (open && !(cur == start)) seg(cur, start);
    cur = start;
    open = false;
  };
  for (const auto& e : elements) {
    switch (e.type) {
      case Path::ElementType::MoveTo:
        closeSub();
        cur = start = e.points[0];
        open = true;
        break;
      case Path::ElementType::LineTo:
        // After a Close there is no open subpath but the pen rests at the old start, so drawing on
        // opens a new subpath from there. Without this the later closing segment would be left
        // out.
        if (!open) start = cur, open = true;
        seg(cur, e.points[0]);
        cur = e.points[0];
        break;
      case Path::ElementType::QuadTo:
      case Path::ElementType::CurveTo: {
        if (!open) start = cur, open = true;
        Point c1, c2, end;
        if (e.type == Path::ElementType::QuadTo) {
          end = e.points[1];
          c1 = quadControl1(cur, e.points[0]);
          c2 = quadControl1(end, e.points[0]);
        } else {
          c1 = e.points[0];
          c2 = e.points[1];
          end = e.points[2];
        }
        // The control polygon is at least as long as the curve, so its length gives a cautious
        // step count of about one per 2 units. A span of 100 gives 50 steps; a span of 3 is raised
        // to 4, and very long curves stop at 256.
        double span = length(c1 - cur) + length(c2 - c1) + length(end - c2);
        int steps = std::clamp(int(std::ceil(span / 2.0)), 4, 256);
        Point prev = cur;
        for (int i = 1; i <= steps; ++i) {
          // The last step takes `end` itself rather than an evaluated point, so rounding cannot
          // leave a gap before the next segment or upset the exact comparison in closeSub.
          Point q = i == steps ? end : cubicAt(cur, c1, c2, end, double(i) / steps);
          seg(prev, q);
          prev = q;
        }
        cur = end;
        break;
      }
      case Path::ElementType::Close: closeSub(); break;
    }
  }
  closeSub();
}

}  // namespace

bool Path::Element::operator==(const Element& o) const {
  if (type != o.type) return false;
  // Only the points the element type uses are compared; the unused slots carry no meaning.
  int n = type == ElementType::Close     ? 0
          : type == ElementType::QuadTo  ? 2
          : type == ElementType::CurveTo ? 3
                                         : 1;
  for (int i = 0; i < n; ++i)
    if (!(points[i] == o.points[i])) return false;
  return true;
}

Path Path::rect(const Rect& r) {
  Path p;
  p.addRect(r);
  return p;
}

Path Path::ellipse(const Rect& r) {
  Path p;
  p.addEllipseInRect(r);
  return p;
}

Path Path::roundedRect(const Rect& r, double radius) {
  Path p;
  p.addRoundedRect(r, radius);
  return p;
}

void Path::moveTo(Point p) {
  elements_.push_back({ElementType::MoveTo, {p, {}, {}}});
  current_ = p;
  subpathStart_ = p;
}

void Path::lineTo(Point p) {
  // The first line of an empty path only sets the starting point, so addLines and addArc can rely
  // on a valid subpath.
  if (!current_) {
    moveTo(p);
    return;
  }
  elements_.push_back({ElementType::LineTo, {p, {}, {}}});
  current_ = p;
}

void Path::quadTo(Point control, Point end) {
  if (!current_) return;
  elements_.push_back({ElementType::QuadTo, {control, end, {}}});
  current_ = end;
}

void Path::curveTo(Point control1, Point control2, Point end) {
  if (!current_) return;
  elements_.push_back({ElementType::CurveTo, {control1, control2, end}});
  current_ = end;
}

void Path::closePath() {
  if (!current_) return;
  elements_.push_back({ElementType::Close, {}});
  // The current point returns to the subpath's start, so a following lineTo continues from there
  // without a new moveTo.
  current_ = subpathStart_;
}

void Path::addLines(std::span<const Point> points) {
  if (points.empty()) return;
  moveTo(points[0]);
  for (size_t i = 1; i < points.size(); ++i) lineTo(points[i]);
}

void Path::addRect(const Rect& r) {
  Rect s = r.standardized();
  moveTo({s.minX(), s.minY()});
  lineTo({s.maxX(), s.minY()});
  lineTo({s.maxX(), s.maxY()});
  lineTo({s.minX(), s.maxY()});
  closePath();
}

void Path::addEllipseInRect(const Rect& r) {
  Rect s = r.standardized();
  double rx = s.width() / 2, ry = s.height() / 2;
  double cx = s.midX(), cy = s.midY();
  double kx = rx * kKappa, ky = ry * kKappa;
  // Starts at the point with the largest x and goes round towards larger y, one cubic per quarter.
  // kx and ky are the control distances along each axis, which keep the tangents horizontal or
  // vertical where the quarters meet.
  moveTo({cx + rx, cy});
  curveTo({cx + rx, cy + ky}, {cx + kx, cy + ry}, {cx, cy + ry});
  curveTo({cx - kx, cy + ry}, {cx - rx, cy + ky}, {cx - rx, cy});
  curveTo({cx - rx, cy - ky}, {cx - kx, cy - ry}, {cx, cy - ry});
  curveTo({cx + kx, cy - ry}, {cx + rx, cy - ky}, {cx + rx, cy});
  closePath();
}

void Path::addRoundedRect(const Rect& r, double radius) { addRoundedRect(r, radius, radius); }

void Path::addRoundedRect(const Rect& r, double radiusX, double radiusY) {
  Rect s = r.standardized();
  // Each radius is limited to half its own side, so opposite corners can meet but not overlap. A
  // 20 x 10 rectangle with radius 8 gets rx = 8 and ry = 5, which makes its corners elliptical.
  double rx = std::clamp(radiusX, 0.0, s.width() / 2);
  double ry = std::clamp(radiusY, 0.0, s.height() / 2);
  if (rx <= 0 || ry <= 0) {
    addRect(s);
    return;
  }
  double x0 = s.minX(), x1 = s.maxX(), y0 = s.minY(), y1 = s.maxY();
  // Here kx and ky are measured from the rectangle's corner, not from the tangent point, hence 1 -
  // kKappa. A radius of 10 puts the control points about 4.48 from the corner.
  double kx = rx * (1 - kKappa), ky = ry * (1 - kKappa);
  moveTo({x0 + rx, y0});
  lineTo({x1 - rx, y0});
  curveTo({x1 - kx, y0}, {x1, y0 + ky}, {x1, y0 + ry});
  lineTo({x1, y1 - ry});
  curveTo({x1, y1 - ky}, {x1 - kx, y1}, {x1 - rx, y1});
  lineTo({x0 + rx, y1});
  curveTo({x0 + kx, y1}, {x0, y1 - ky}, {x0, y1 - ry});
  lineTo({x0, y0 + ry});
  curveTo({x0, y0 + ky}, {x0 + kx, y0}, {x0 + rx, y0});
  closePath();
}

// Appends cubic curves for the circular arc from `start` sweeping `sweep` radians (either
// sign); the current point must already be at the arc's start.
static void appendArcCurves(Path& path, Point c, double radius, double start, double sweep) {
  // One cubic covers at most a quarter turn, where it follows a circle closely. The small
  // subtraction keeps rounding from adding a piece: a sweep of pi gives 2 segments, not 3.
  int segments = std::max(1, int(std::ceil(std::abs(sweep) / (kPi / 2) - 1e-9)));
  double step = sweep / segments;
  // Standard tangent length for an arc of `step` radians; for a quarter turn it equals kKappa *
  // radius. It takes the sign of the step, so the control points fall on the proper side for
  // either direction.
  double k = 4.0 / 3.0 * std::tan(step / 4) * radius;
  double a = start;
  for (int i = 0; i < segments; ++i) {
    double b = a + step;
    Point p0{c.x + radius * std::cos(a), c.y + radius * std::sin(a)};
    Point p3{c.x + radius * std::cos(b), c.y + radius * std::sin(b)};
    Point c1{p0.x - k * std::sin(a), p0.y + k * std::cos(a)};
    Point c2{p3.x + k * std::sin(b), p3.y - k * std::cos(b)};
    path.curveTo(c1, c2, p3);
    a = b;
  }
}

void Path::addArc(Point center, double radius, double startAngle, double endAngle, bool clockwise) {
  // Written as a negated comparison so that a NaN radius is refused along with negative ones. The
  // path is left untouched.
  if (!(radius >= 0) || !std::isfinite(startAngle) || !std::isfinite(endAngle)) return;
  constexpr double kTwoPi = 2 * kPi;
  double sweep = endAngle - startAngle;
  if (!clockwise) {
    // A sweep against the requested direction is wrapped to the equivalent turn the right way:
    // from 0 to -pi/2 becomes 3 pi/2. A difference of exactly -2 pi becomes a full circle, and
    // larger sweeps are cut to one turn.
    if (sweep < 0) sweep = std::fmod(sweep, kTwoPi) + kTwoPi;
    sweep = std::min(sweep, kTwoPi);
  } else {
    if (sweep > 0) sweep = std::fmod(sweep, kTwoPi) - kTwoPi;
    sweep = std::max(sweep, -kTwoPi);
  }
  Point start{center.x + radius * std::cos(startAngle), center.y + radius * std::sin(startAngle)};
  if (current_)
    lineTo(start);
  else
    moveTo(start);
  // With equal angles or a zero radius just the line or move to the start point remains.
  if (sweep != 0 && radius > 0) appendArcCurves(*this, center, radius, startAngle, sweep);
}

void Path::addArcToPoint(Point p1, Point p2, double radius) {
  if (!current_) {
    // No current point: the platform starts the subpath at the corner.
    moveTo(p1);
    return;
  }
  Point p0 = *current_;
  Point d1 = p0 - p1, d2 = p2 - p1;
  double l1 = length(d1), l2 = length(d2);
  double cross = d1.x * d2.y - d1.y * d2.x;
  // The cross product is l1 * l2 times the sine of the corner angle, so scaling the limit by both
  // lengths makes the collinearity test independent of size. It must come before the divisions by
  // l1, l2 and the tangent below.
  if (radius <= 0 || l1 == 0 || l2 == 0 || std::abs(cross) < 1e-12 * l1 * l2) {
    lineTo(p1);
    return;
  }
  Point v1 = d1 * (1 / l1), v2 = d2 * (1 / l2);
  double cosTheta = std::clamp(v1.x * v2.x + v1.y * v2.y, -1.0, 1.0);
  double theta = std::acos(cosTheta);  // angle at the corner, in (0, pi)
  // Distance from the corner to both tangent points. From (0, 0) with p1 = (10, 0), p2 = (10, 10)
  // and radius 2, theta is pi/2, dist is 2, the tangent points are (8, 0) and (10, 2), and the
  // centre is (8, 2).
  double dist = radius / std::tan(theta / 2);
  Point t1 = p1 + v1 * dist, t2 = p1 + v2 * dist;
  Point bis = v1 + v2;
  double bl = length(bis);
  Point c = p1 + bis * ((radius / std::sin(theta / 2)) / bl);
  double a1 = std::atan2(t1.y - c.y, t1.x - c.x);
  double a2 = std::atan2(t2.y - c.y, t2.x - c.x);
  // Both angles come from atan2, so their difference can be off by a full turn; bringing it into
  // -pi to pi picks the short arc facing the corner.
  double sweep = a2 - a1;
  while (sweep > kPi) sweep -= 2 * kPi;
  while (sweep < -kPi) sweep += 2 * kPi;
  // appendArcCurves expects the current point at the arc's start, so this line must come first.
  lineTo(t1);
  appendArcCurves(*this, c, radius, a1, sweep);
}

void Path::addPath(const Path& other, const AffineTransform& t) {
  for (const auto& e : other.elements_) {
    switch (e.type) {
      case ElementType::MoveTo: moveTo(t.apply(e.points[0])); break;
      case ElementType::LineTo: lineTo(t.apply(e.points[0])); break;
      case ElementType::QuadTo: quadTo(t.apply(e.points[0]), t.apply(e.points[1])); break;
      case ElementType::CurveTo:
        curveTo(t.apply(e.points[0]), t.apply(e.points[1]), t.apply(e.points[2]));
        break;
      case ElementType::Close: closePath(); break;
    }
  }
}

Path Path::transformed(const AffineTransform& t) const {
  Path p;
  p.addPath(*this, t);
  return p;
}

Rect Path::boundingBox() const {
  bool any = false;
  double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  auto add = [&](Point p) {
    if (!any) {
      x0 = x1 = p.x;
      y0 = y1 = p.y;
      any = true;
      return;
    }
    x0 = std::min(x0, p.x);
    x1 = std::max(x1, p.x);
    y0 = std::min(y0, p.y);
    y1 = std::max(y1, p.y);
  };
  for (const auto& e : elements_) {
    int n = e.type == ElementType::Close     ? 0
            : e.type == ElementType::QuadTo  ? 2
            : e.type == ElementType::CurveTo ? 3
                                             : 1;
    // Control points count as they stand, so the box can be larger than the curve: heights 0, 10,
    // 10, 0 give 10 here, though the curve only reaches 7.5.
    for (int i = 0; i < n; ++i) add(e.points[i]);
  }
  return any ? Rect{x0, y0, x1 - x0, y1 - y0} : Rect::null();
}

Rect Path::pathBoundingBox() const {
  bool any = false;
  double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  auto add = [&](Point p) {
    if (!any) {
      x0 = x1 = p.x;
      y0 = y1 = p.y;
      any = true;
      return;
    }
    x0 = std::min(x0, p.x);
    x1 = std::max(x1, p.x);
    y0 = std::min(y0, p.y);
    y1 = std::max(y1, p.y);
  };
  Point cur;
  std::vector<double> ts;
  for (const auto& e : elements_) {
    switch (e.type) {
      case ElementType::MoveTo:
      case ElementType::LineTo:
        cur = e.points[0];
        add(cur);
        break;
      case ElementType::QuadTo:
      case ElementType::CurveTo: {
        Point c1, c2, end;
        if (e.type == ElementType::QuadTo) {
          end = e.points[1];
          c1 = quadControl1(cur, e.points[0]);
          c2 = quadControl1(end, e.points[0]);
        } else {
          c1 = e.points[0];
          c2 = e.points[1];
          end = e.points[2];
        }
        ts.clear();
        cubicExtrema(cur.x, c1.x, c2.x, end.x, ts);
        cubicExtrema(cur.y, c1.y, c2.y, end.y, ts);
        // Extrema in x and y share one list. A point that is extreme in just one coordinate still
        // lies on the curve, so adding both its coordinates cannot loosen the box.
        for (double t : ts) add(cubicAt(cur, c1, c2, end, t));
        add(end);
        cur = end;
        break;
      }
      case ElementType::Close: break;
    }
  }
  return any ? Rect{x0, y0, x1 - x0, y1 - y0} : Rect::null();
}

bool Path::contains(Point p, FillRule rule) const {
  int winding = 0;
  flatten(elements_, [&](Point a, Point b) {
    // Counts edges crossing a ray from p towards larger x, adding 1 for increasing y and
    // subtracting 1 for decreasing y. The half-open comparison counts a vertex shared by two edges
    // once when the outline passes through the ray's height, and horizontal edges never count.
    if (a.y <= p.y) {
      if (b.y > p.y && (b.x - a.x) * (p.y - a.y) - (p.x - a.x) * (b.y - a.y) > 0) ++winding;
    } else if (b.y <= p.y && (b.x - a.x) * (p.y - a.y) - (p.x - a.x) * (b.y - a.y) < 0) {
      --winding;
    }
  });
  // Each crossing changes the count by one either way, so its lowest bit also gives the parity
  // that the even-odd rule needs.
  return rule == FillRule::EvenOdd ? (winding & 1) != 0 : winding != 0;
}

}  // namespace gfx
