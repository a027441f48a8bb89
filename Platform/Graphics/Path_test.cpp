#include "Graphics/Path.h"

#include <numbers>
#include <gtest/gtest.h>

#include <cmath>

namespace gfx {
namespace Path_test {


void expectRectNear(const Rect& a, const Rect& b, double tol = 1e-6) {
  EXPECT_NEAR(a.x(), b.x(), tol);
  EXPECT_NEAR(a.y(), b.y(), tol);
  EXPECT_NEAR(a.width(), b.width(), tol);
  EXPECT_NEAR(a.height(), b.height(), tol);
}

TEST(Path, TangentArcRoundsACorner) {
  Path p;
  p.moveTo({0, 0});
  p.addArcToPoint({10, 0}, {10, 10}, 5);
  ASSERT_TRUE(p.currentPoint().has_value());
  EXPECT_NEAR(p.currentPoint()->x, 10, 1e-9);  // ends on the second line, 5 below the corner
  EXPECT_NEAR(p.currentPoint()->y, 5, 1e-9);
  ASSERT_GE(p.elements().size(), 3u);
  EXPECT_EQ(p.elements()[1].type, Path::ElementType::LineTo);
  EXPECT_NEAR(p.elements()[1].points[0].x, 5, 1e-9);  // line to the first tangent point
  EXPECT_NEAR(p.elements()[1].points[0].y, 0, 1e-9);
  expectRectNear(p.pathBoundingBox(), {0, 0, 10, 5});
  // The arc bulges towards the corner but stays inside it: the point at 45 degrees lies on the
  // circle of radius 5 around (5, 5).
  EXPECT_FALSE(p.contains({9.5, 0.5}));
}

TEST(Path, TangentArcDegenerateCases) {
  Path collinear;
  collinear.moveTo({0, 0});
  collinear.addArcToPoint({5, 0}, {10, 0}, 3);
  EXPECT_EQ(collinear.currentPoint(), Point(5, 0));

  Path zeroRadius;
  zeroRadius.moveTo({0, 0});
  zeroRadius.addArcToPoint({5, 0}, {5, 5}, 0);
  EXPECT_EQ(zeroRadius.currentPoint(), Point(5, 0));

  Path noCurrent;
  noCurrent.addArcToPoint({5, 0}, {5, 5}, 2);
  ASSERT_EQ(noCurrent.elements().size(), 1u);
  EXPECT_EQ(noCurrent.elements()[0].type, Path::ElementType::MoveTo);
}

TEST(Path, ArcDirection) {
  // Increasing angles (clockwise == false) from 0 to 90 degrees: the quarter in +x, +y.
  Path quarter;
  quarter.addArc({0, 0}, 10, 0, std::numbers::pi / 2, false);
  expectRectNear(quarter.pathBoundingBox(), {0, 0, 10, 10});
  EXPECT_NEAR(quarter.currentPoint()->x, 0, 1e-9);
  EXPECT_NEAR(quarter.currentPoint()->y, 10, 1e-9);

  // The same angles the other way round: three quarters of the circle.
  Path threeQuarters;
  threeQuarters.addArc({0, 0}, 10, 0, std::numbers::pi / 2, true);
  expectRectNear(threeQuarters.pathBoundingBox(), {-10, -10, 20, 20});

  // A full turn comes back to the start; an arc after a point joins it with a line.
  Path full;
  full.moveTo({-20, 0});
  full.addArc({0, 0}, 10, 0, 2 * std::numbers::pi, false);
  EXPECT_EQ(full.elements()[1].type, Path::ElementType::LineTo);
  EXPECT_NEAR(full.currentPoint()->x, 10, 1e-9);
  EXPECT_NEAR(full.currentPoint()->y, 0, 1e-9);
  EXPECT_TRUE(full.contains({0, 0}));
  EXPECT_FALSE(full.contains({9, 9}));
}

TEST(Path, FillRulesDecideHoles) {
  Path sameDirection;
  sameDirection.addRect({0, 0, 30, 30});
  sameDirection.addRect({10, 10, 10, 10});
  EXPECT_TRUE(sameDirection.contains({15, 15}, FillRule::Winding));
  EXPECT_FALSE(sameDirection.contains({15, 15}, FillRule::EvenOdd));
  EXPECT_TRUE(sameDirection.contains({5, 5}, FillRule::EvenOdd));

  // An inner square wound the other way is a hole under both rules.
  Path reversed;
  reversed.addRect({0, 0, 30, 30});
  reversed.moveTo({10, 10});
  reversed.lineTo({10, 20});
  reversed.lineTo({20, 20});
  reversed.lineTo({20, 10});
  reversed.closePath();
  EXPECT_FALSE(reversed.contains({15, 15}, FillRule::Winding));

  // Open subpaths fill as if closed.
  Path triangle;
  triangle.moveTo({0, 0});
  triangle.lineTo({20, 0});
  triangle.lineTo({0, 20});
  EXPECT_TRUE(triangle.contains({4, 4}));
  EXPECT_FALSE(triangle.contains({15, 15}));
}

TEST(Path, ShapesAndBounds) {
  // A radius beyond half the shorter side is limited to it.
  Path pill = Path::roundedRect({0, 0, 40, 10}, 100);
  expectRectNear(pill.pathBoundingBox(), {0, 0, 40, 10});
  EXPECT_TRUE(pill.contains({20, 5}));
  EXPECT_FALSE(pill.contains({0.5, 0.5}));
  EXPECT_TRUE(pill.contains({5, 5}));

  Path ellipse = Path::ellipse({10, 20, 40, 20});
  expectRectNear(ellipse.pathBoundingBox(), {10, 20, 40, 20}, 1e-6);
  EXPECT_TRUE(ellipse.contains({30, 30}));
  EXPECT_FALSE(ellipse.contains({12, 22}));

  // The control-point box of a curve holds its control points; the path box only the curve.
  Path curve;
  curve.moveTo({0, 0});
  curve.quadTo({10, 20}, {20, 0});
  expectRectNear(curve.boundingBox(), {0, 0, 20, 20});
  expectRectNear(curve.pathBoundingBox(), {0, 0, 20, 10});

  EXPECT_TRUE(Path().boundingBox().isNull());
  EXPECT_TRUE(Path().isEmpty());
}

TEST(Path, BuildingRulesAndTransforms) {
  Path p;
  p.quadTo({1, 1}, {2, 2});  // no current point: dropped
  p.curveTo({1, 1}, {2, 2}, {3, 3});
  EXPECT_TRUE(p.isEmpty());
  p.lineTo({4, 4});  // no current point: starts a subpath
  ASSERT_EQ(p.elements().size(), 1u);
  EXPECT_EQ(p.elements()[0].type, Path::ElementType::MoveTo);
  p.lineTo({8, 4});
  p.closePath();
  EXPECT_EQ(p.currentPoint(), Point(4, 4));  // back at the subpath start

  Path moved = p.transformed(AffineTransform::translation(10, 0));
  EXPECT_EQ(moved.elements()[1].points[0], Point(18, 4));
  EXPECT_EQ(moved.elements().size(), p.elements().size());
  EXPECT_NE(moved, p);
  EXPECT_EQ(moved.transformed(AffineTransform::translation(-10, 0)), p);

  Path lines;
  const Point pts[] = {{0, 0}, {5, 5}, {10, 0}};
  lines.addLines(pts);
  EXPECT_EQ(lines.elements().size(), 3u);
  lines.addLines({});
  EXPECT_EQ(lines.elements().size(), 3u);
}

}  // namespace Path_test
}  // namespace gfx
