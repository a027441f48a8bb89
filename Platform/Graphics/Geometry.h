// Geometry values of the drawing layer: points, sizes, rectangles, edge insets and affine
// transforms. Units are points; the UI coordinate system has its origin at the top left with y
// growing downwards. All types are plain values.
#pragma once

#include <algorithm>
#include <cmath>
#include <limits>

namespace gfx {

struct Point {
  double x = 0;
  double y = 0;

  constexpr Point() = default;
  constexpr Point(double px, double py) : x(px), y(py) {}
  static constexpr Point zero() { return {}; }

  constexpr Point operator+(Point o) const { return {x + o.x, y + o.y}; }
  constexpr Point operator-(Point o) const { return {x - o.x, y - o.y}; }
  constexpr Point operator*(double k) const { return {x * k, y * k}; }
  constexpr bool operator==(const Point&) const = default;
};

struct Size {
  double width = 0;
  double height = 0;

  constexpr Size() = default;
  constexpr Size(double w, double h) : width(w), height(h) {}
  static constexpr Size zero() { return {}; }

  constexpr bool isEmpty() const { return !(width > 0) || !(height > 0); }
  constexpr Size operator*(double k) const { return {width * k, height * k}; }
  constexpr bool operator==(const Size&) const = default;
};

// A rectangle given by its origin and size. The size may be negative (a rectangle drawn
// "backwards"); the min/max accessors and the set operations work on the standardized form, as
// the platform's rectangle functions do.
struct Rect {
  Point origin;
  Size size;

  constexpr Rect() = default;
  constexpr Rect(Point o, Size s) : origin(o), size(s) {}
  constexpr Rect(double x, double y, double w, double h) : origin(x, y), size(w, h) {}
  static constexpr Rect zero() { return {}; }
  // The "null" rectangle answered by the intersection of two disjoint rectangles.
  static constexpr Rect null() {
    return {std::numeric_limits<double>::infinity(), std::numeric_limits<double>::infinity(), 0, 0};
  }
  constexpr bool isNull() const { return origin.x == std::numeric_limits<double>::infinity(); }

  constexpr double x() const { return origin.x; }
  constexpr double y() const { return origin.y; }
  constexpr double width() const { return size.width; }
  constexpr double height() const { return size.height; }

  constexpr Rect standardized() const {
    Rect r = *this;
    if (r.size.width < 0) {
      r.origin.x += r.size.width;
      r.size.width = -r.size.width;
    }
    if (r.size.height < 0) {
      r.origin.y += r.size.height;
      r.size.height = -r.size.height;
    }
    return r;
  }

  constexpr double minX() const { return standardized().origin.x; }
  constexpr double minY() const { return standardized().origin.y; }
  constexpr double maxX() const {
    Rect s = standardized();
    return s.origin.x + s.size.width;
  }
  constexpr double maxY() const {
    Rect s = standardized();
    return s.origin.y + s.size.height;
  }
  constexpr double midX() const { return origin.x + size.width / 2; }
  constexpr double midY() const { return origin.y + size.height / 2; }
  constexpr Point center() const { return {midX(), midY()}; }

  // A zero width or height, or the null rectangle, counts as empty.
  constexpr bool isEmpty() const { return isNull() || size.width == 0 || size.height == 0; }

  // Half-open containment: the max edges are outside.
  constexpr bool contains(Point p) const {
    if (isNull()) return false;
    return p.x >= minX() && p.x < maxX() && p.y >= minY() && p.y < maxY();
  }
  constexpr bool contains(const Rect& r) const {
    if (isNull() || r.isNull()) return false;
    return r.minX() >= minX() && r.maxX() <= maxX() && r.minY() >= minY() && r.maxY() <= maxY();
  }

  constexpr Rect intersection(const Rect& o) const {
    if (isNull() || o.isNull()) return null();
    double x0 = std::max(minX(), o.minX()), x1 = std::min(maxX(), o.maxX());
    double y0 = std::max(minY(), o.minY()), y1 = std::min(maxY(), o.maxY());
    if (x1 < x0 || y1 < y0) return null();
    return {x0, y0, x1 - x0, y1 - y0};
  }
  // True when the two share area (touching edges do not count).
  constexpr bool intersects(const Rect& o) const {
    Rect i = intersection(o);
    return !i.isNull() && i.size.width > 0 && i.size.height > 0;
  }
  constexpr Rect unionWith(const Rect& o) const {
    if (isNull()) return o;
    if (o.isNull()) return *this;
    double x0 = std::min(minX(), o.minX()), x1 = std::max(maxX(), o.maxX());
    double y0 = std::min(minY(), o.minY()), y1 = std::max(maxY(), o.maxY());
    return {x0, y0, x1 - x0, y1 - y0};
  }
  // Shrinks by dx on the left and right and dy on the top and bottom (negative values grow).
  // A rectangle that would turn inside out becomes the null rectangle.
  constexpr Rect insetBy(double dx, double dy) const {
    if (isNull()) return *this;
    Rect s = standardized();
    Rect r{s.origin.x + dx, s.origin.y + dy, s.size.width - 2 * dx, s.size.height - 2 * dy};
    if (r.size.width < 0 || r.size.height < 0) return null();
    return r;
  }
  constexpr Rect offsetBy(double dx, double dy) const {
    if (isNull()) return *this;
    return {origin.x + dx, origin.y + dy, size.width, size.height};
  }
  // Smallest rectangle with integer coordinates that contains this one.
  Rect integral() const {
    if (isNull()) return *this;
    Rect s = standardized();
    double x0 = std::floor(s.minX()), y0 = std::floor(s.minY());
    double x1 = std::ceil(s.maxX()), y1 = std::ceil(s.maxY());
    return {x0, y0, x1 - x0, y1 - y0};
  }

  constexpr bool operator==(const Rect&) const = default;
};

struct EdgeInsets {
  double top = 0;
  double left = 0;
  double bottom = 0;
  double right = 0;

  constexpr EdgeInsets() = default;
  constexpr EdgeInsets(double t, double l, double b, double r) : top(t), left(l), bottom(b), right(r) {}
  static constexpr EdgeInsets zero() { return {}; }

  constexpr Rect insetRect(const Rect& r) const {
    return {r.origin.x + left, r.origin.y + top, r.size.width - left - right, r.size.height - top - bottom};
  }
  constexpr bool operator==(const EdgeInsets&) const = default;
};

// x' = a*x + c*y + tx ; y' = b*x + d*y + ty  (the platform's row-vector convention).
struct AffineTransform {
  double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

  constexpr AffineTransform() = default;
  constexpr AffineTransform(double a_, double b_, double c_, double d_, double tx_, double ty_)
      : a(a_), b(b_), c(c_), d(d_), tx(tx_), ty(ty_) {}

  static constexpr AffineTransform identity() { return {}; }
  static constexpr AffineTransform translation(double x, double y) { return {1, 0, 0, 1, x, y}; }
  static constexpr AffineTransform scale(double sx, double sy) { return {sx, 0, 0, sy, 0, 0}; }
  static AffineTransform rotation(double radians) {
    double cs = std::cos(radians), sn = std::sin(radians);
    return {cs, sn, -sn, cs, 0, 0};
  }

  constexpr bool isIdentity() const { return *this == identity(); }

  // Applies this transform first, then `t` (t1.concat(t2) == t1 followed by t2).
  constexpr AffineTransform concat(const AffineTransform& t) const {
    return {a * t.a + b * t.c, a * t.b + b * t.d,          c * t.a + d * t.c,
            c * t.b + d * t.d, tx * t.a + ty * t.c + t.tx, tx * t.b + ty * t.d + t.ty};
  }
  // The transform with a translation/scale/rotation applied before this one.
  constexpr AffineTransform translatedBy(double x, double y) const { return translation(x, y).concat(*this); }
  constexpr AffineTransform scaledBy(double sx, double sy) const { return scale(sx, sy).concat(*this); }
  AffineTransform rotatedBy(double radians) const { return rotation(radians).concat(*this); }

  constexpr double determinant() const { return a * d - b * c; }
  // A singular transform answers itself unchanged, as the platform does.
  constexpr AffineTransform inverted() const {
    double det = determinant();
    if (det == 0) return *this;
    return {d / det, -b / det, -c / det, a / det, (c * ty - d * tx) / det, (b * tx - a * ty) / det};
  }
  constexpr AffineTransform invert() const { return inverted(); }

  constexpr Point apply(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  // Sizes are transformed without the translation.
  constexpr Size apply(Size s) const { return {a * s.width + c * s.height, b * s.width + d * s.height}; }
  // Bounding box of the transformed corners.
  constexpr Rect apply(const Rect& r) const {
    if (r.isNull()) return r;
    Rect s = r.standardized();
    Point p[4] = {apply(Point{s.minX(), s.minY()}), apply(Point{s.maxX(), s.minY()}),
                  apply(Point{s.minX(), s.maxY()}), apply(Point{s.maxX(), s.maxY()})};
    double x0 = p[0].x, x1 = p[0].x, y0 = p[0].y, y1 = p[0].y;
    for (const Point& q : p) {
      x0 = std::min(x0, q.x);
      x1 = std::max(x1, q.x);
      y0 = std::min(y0, q.y);
      y1 = std::max(y1, q.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
  }

  constexpr bool operator==(const AffineTransform&) const = default;
};

}  // namespace gfx
