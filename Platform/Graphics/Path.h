#pragma once
// gfx::Path: a reusable vector path (move, line, quadratic and cubic curves, close), built once
// and added to any number of contexts. Arcs, ellipses and rounded rectangles are stored as cubic
// curves, so a path is a plain list of elements that can be compared, transformed and measured.
//
// Arc directions follow the platform's context functions: `clockwise == false` sweeps from the
// start angle towards larger angles (which turns clockwise on screen in the y-down UI coordinate
// system), `clockwise == true` towards smaller angles.

#include <optional>
#include <span>
#include <vector>

#include "Graphics/Geometry.h"

namespace gfx {

enum class FillRule { Winding, EvenOdd };

class Path {
 public:
  enum class ElementType { MoveTo, LineTo, QuadTo, CurveTo, Close };
  struct Element {
    ElementType type;
    // MoveTo/LineTo: points[0] is the end. QuadTo: control, end. CurveTo: control 1, control 2,
    // end. Close: unused.
    Point points[3];
    bool operator==(const Element& o) const;
  };

  Path() = default;

  static Path rect(const Rect& r);
  static Path ellipse(const Rect& r);
  static Path roundedRect(const Rect& r, double radius);

  // Path building. A segment without a current point starts a new subpath at its end point
  // (lineTo) or is dropped (curves), so a malformed sequence never produces garbage.
  void moveTo(Point p);
  void lineTo(Point p);
  void quadTo(Point control, Point end);
  void curveTo(Point control1, Point control2, Point end);
  void closePath();

  // A polyline through the points: move to the first, lines to the rest.
  void addLines(std::span<const Point> points);
  // Closed rectangle subpath, clockwise on screen from the top-left corner.
  void addRect(const Rect& r);
  void addEllipseInRect(const Rect& r);
  // Rectangle with circular corners of `radius` (clamped to half the shorter side).
  void addRoundedRect(const Rect& r, double radius);
  // Rectangle with elliptical corners.
  void addRoundedRect(const Rect& r, double radiusX, double radiusY);
  // Circular arc; adds a line from the current point to the arc's start when there is one.
  void addArc(Point center, double radius, double startAngle, double endAngle, bool clockwise);
  // Tangent arc: a line from the current point towards `p1`, then an arc of `radius` tangent to
  // the lines (current, p1) and (p1, p2), ending on the second line. Degenerate input (no current
  // point, collinear points, zero radius) adds a line to `p1` as the platform does.
  void addArcToPoint(Point p1, Point p2, double radius);
  // Appends all elements of another path, each point passed through `t`.
  void addPath(const Path& other, const AffineTransform& t = AffineTransform::identity());

  bool isEmpty() const { return elements_.empty(); }
  const std::vector<Element>& elements() const { return elements_; }
  std::optional<Point> currentPoint() const { return current_; }

  // Smallest rectangle holding every point of the path including curve control points (null
  // rectangle for an empty path).
  Rect boundingBox() const;
  // Tight box of the path's outline (curves evaluated).
  Rect pathBoundingBox() const;
  // True when the point lies inside the filled area under `rule`.
  bool contains(Point p, FillRule rule = FillRule::Winding) const;

  Path transformed(const AffineTransform& t) const;

  bool operator==(const Path& o) const { return elements_ == o.elements_; }

 private:
  std::vector<Element> elements_;
  std::optional<Point> current_;
  Point subpathStart_;
};

}  // namespace gfx
