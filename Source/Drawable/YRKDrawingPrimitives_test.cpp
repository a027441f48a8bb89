// Each primitive's output on a small rendered image (pixel probes), and the curve item's range
// bookkeeping.
#include "YRKDrawingPrimitives.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "Graphics/Context.h"
#include "CLSpline.h"
#include "YRKDrawingItemModel.h"
#include "YRKDrawingModels.h"

namespace yrk {
namespace YRKDrawingPrimitives_test {

// Differing colours let a probe tell which paint reached a pixel, as in the curve test, where a
// red stroke meets blue-to-green shading.
const gfx::Color kRed = gfx::Color::red();
const gfx::Color kBlue = gfx::Color::blue();
const gfx::Color kGreen = gfx::Color::green();

// Paints one primitive with fixed items into a transparent 100 x 60 image at scale 1.
struct PrimitiveCanvas {
  // The context lives as long as the canvas, so a second paint would land on top of the first.
  // Tests therefore take a new canvas for each picture they probe.
  gfx::Context ctx{gfx::Size{100, 60}};
  gfx::Image paint(YRKDrawingBase& drawing, std::vector<std::shared_ptr<YRKDrawingItem>> items,
                   const gfx::Rect& rect = {0, 0, 100, 60}) {
    // The drawing must hold its items before it paints, since it pulls them at paint time. The
    // same drawing can then be used again with other items.
    drawing.setDrawingDatas(std::move(items));
    drawing.drawRectWithContext(rect, ctx);
    return ctx.makeImage();
  }
};

// Pixel (x, y) covers x to x + 1 and y to y + 1. Alpha must be exactly 0, so even a faint
// antialiased edge counts as painted.
bool isClear(const gfx::Image& image, int x, int y) { return image.colorAt(x, y).a == 0; }
// A half-covered pixel fails on alpha, so a probe has to lie wholly inside the shape. The channel
// tolerance of 0.02 leaves room for 8-bit rounding.
bool isFully(const gfx::Image& image, int x, int y, gfx::Color c) {
  const gfx::Color got = image.colorAt(x, y);
  return got.a > 0.99 && std::abs(got.r - c.r) < 0.02 && std::abs(got.g - c.g) < 0.02 && std::abs(got.b - c.b) < 0.02;
}

// The wicks run from y = 2 down to the body and from the body down to 55, always 2 points right of
// the body's left edge, which is the middle of a body 4 wide. With x = 10.5 they lie at 12.5, so a
// stroke 1 wide fills pixel column 12 exactly.
std::shared_ptr<YRKDrawingItemModel> candle(gfx::Rect body, bool fill) {
  auto item = std::make_shared<YRKDrawingItemModel>();
  item->setSolidRect(body);
  const double mid = body.x() + 2;
  item->setHighLine({{mid, 2}, {mid, body.y()}});
  item->setLowLine({{mid, body.maxY()}, {mid, 55}});
  item->setIsFill(fill);
  item->setStickColor(kRed);
  return item;
}

TEST(YRKKLineDrawing, HollowFilledAndOnePointCandles) {
  PrimitiveCanvas hollowCanvas, filledCanvas, thinCanvas;
  YRKKLineDrawing drawing;
  // The half-point origin puts a stroke 1 wide on whole pixels: the left edge at 10.5 covers 10 to
  // 11 and the right edge at 14.5 covers 14 to 15. Columns 11 to 13 stay clear inside a hollow
  // body.
  const gfx::Image hollow = hollowCanvas.paint(drawing, {candle({10.5, 10.5, 4, 20}, false)});
  EXPECT_TRUE(isFully(hollow, 12, 5, kRed)) << "upper wick";
  EXPECT_TRUE(isFully(hollow, 12, 45, kRed)) << "lower wick";
  EXPECT_TRUE(isFully(hollow, 10, 20, kRed)) << "outlined body";
  EXPECT_TRUE(isClear(hollow, 12, 20)) << "hollow inside";

  const gfx::Image filled = filledCanvas.paint(drawing, {candle({10.5, 10.5, 4, 20}, true)});
  EXPECT_TRUE(isFully(filled, 12, 20, kRed)) << "filled inside";
  EXPECT_TRUE(isFully(filled, 12, 5, kRed)) << "wick of a filled candle";
  EXPECT_LT(filled.colorAt(14, 20).a, 0.75) << "a filled body is not outlined (its edge pixel is half covered)";
  EXPECT_GT(hollow.colorAt(14, 20).a, 0.99);

  // A body width of 1 fails the drawing's "wider than 1" test, so one line at x = 20.5 from y = 10
  // to 30 is stroked even though the item is marked filled. The wicks the helper set would show at
  // column 22, which is why that column is probed.
  const gfx::Image thin = thinCanvas.paint(drawing, {candle({20.5, 10, 1, 20}, true)});
  EXPECT_TRUE(isFully(thin, 20, 20, kRed)) << "one high-low line";
  EXPECT_TRUE(isClear(thin, 22, 5)) << "no wicks for a thin item";
  EXPECT_TRUE(isClear(thin, 20, 5));
}

// One item goes through both drawings with its fill flag off. The bar spans 10.5 to 30.5 across,
// so (20, 25) is well inside it and column 10 is its left outline.
TEST(YRKBarDrawings, FillBarIgnoresIsFillAndBarOutlinesUnfilledBars) {
  auto bar = std::make_shared<YRKDrawingItemModel>();
  bar->setBarRect({10.5, 10.5, 20, 30});
  bar->setBarFillColor(kBlue);
  bar->setIsFill(false);
  PrimitiveCanvas a, b;
  YRKFillBarDrawing fillBar;
  YRKBarDrawing outlineBar;
  const gfx::Image filled = a.paint(fillBar, {bar});
  const gfx::Image outlined = b.paint(outlineBar, {bar});
  EXPECT_TRUE(isFully(filled, 20, 25, kBlue));
  EXPECT_TRUE(isClear(outlined, 20, 25));
  EXPECT_TRUE(isFully(outlined, 10, 25, kBlue));
  bar->setIsFill(true);
  PrimitiveCanvas c;
  EXPECT_TRUE(isFully(c.paint(outlineBar, {bar}), 20, 25, kBlue));
}

// A stroke 3 wide along y = 10 covers 8.5 to 11.5, so rows 9 and 10 are full while rows 8 and 11
// are only half covered and are not probed. The vertical leg at x = 50 fills columns 49 and 50 in
// the same way.
TEST(YRKLinesAndPolygons, PolylineInItsWidthAndPolygonClippedToTheRectangle) {
  auto line = std::make_shared<YRKDrawingItemModel>();
  const gfx::Point pts[] = {{0, 10}, {50, 10}, {50, 50}};
  line->setLinesPoint(pts, 3);
  line->setLineColor(kGreen);
  line->setLineWidth(3);
  PrimitiveCanvas a;
  YRKLinesDrawing lines;
  const gfx::Image polyline = a.paint(lines, {line});
  EXPECT_TRUE(isFully(polyline, 25, 9, kGreen) && isFully(polyline, 25, 10, kGreen)) << "3 points wide";
  EXPECT_TRUE(isFully(polyline, 49, 30, kGreen) && isFully(polyline, 50, 30, kGreen));
  // This pixel lies on the straight line from the last point (50, 50) back to the first (0, 10),
  // so it would be painted if the polyline were closed or filled.
  EXPECT_TRUE(isClear(polyline, 25, 30));

  auto polygon = std::make_shared<YRKDrwaingPolygonItem>();
  const gfx::Point tri[] = {{0, 0}, {100, 0}, {100, 60}};
  polygon->setPolygon(tri, 3);
  polygon->setPolygonColor(kBlue);
  PrimitiveCanvas b;
  YRKPolygonDrawing polygons;
  // The slanted side is y = 0.6x and the triangle lies above it. The point (70, 5) is inside the
  // triangle but right of the 50-wide rectangle, so only the clip keeps it clear; (5, 40) is
  // inside the rectangle but below the side, which is at y = 3 there.
  const gfx::Image filled = b.paint(polygons, {polygon}, {0, 0, 50, 60});
  EXPECT_TRUE(isFully(filled, 40, 5, kBlue));
  EXPECT_TRUE(isClear(filled, 70, 5)) << "outside the drawing's rectangle";
  EXPECT_TRUE(isClear(filled, 5, 40)) << "below the diagonal";
}

TEST(YRKCurveDrawing, CurveWithGradientShadesOnlyBelowItDownToTheBottom) {
  auto curve = std::make_shared<YRKCurveItem>();
  const gfx::Point pts[] = {{0, 20}, {100, 20}};
  curve->setPoints(pts, 2);
  curve->setColor(kRed);
  curve->setEnableGradient(true);
  curve->setColors({kBlue, kGreen});
  PrimitiveCanvas a;
  YRKCurveDrawing drawing;
  drawing.setLineWidth(2);
  const gfx::Image image = a.paint(drawing, {curve}, {0, 0, 100, 50});
  // The stroke covers y = 19 to 21, and the shading is painted after it from y = 20 down. Row 19
  // is therefore the one that still shows pure stroke colour.
  EXPECT_TRUE(isFully(image, 50, 19, kRed)) << "stroked 2 points wide";
  EXPECT_TRUE(isClear(image, 50, 10)) << "nothing above the curve";
  // The gradient runs from the rectangle's top at 0 to its bottom at 50, so the centre of row 45
  // is 0.91 of the way to the second colour.
  const gfx::Color low = image.colorAt(50, 45);
  EXPECT_GT(low.g, 0.8) << "near the bottom the bottom colour";
  EXPECT_LT(low.b, 0.2);
  EXPECT_TRUE(isClear(image, 50, 55)) << "nothing below the rectangle";

  // A ready path wins over the points and strokes with the item's width.
  auto pathItem = std::make_shared<YRKCurveItem>();
  gfx::Path path;
  path.moveTo({0, 40});
  path.lineTo({100, 40});
  pathItem->setPath(path);
  pathItem->setPoints(pts, 2);
  pathItem->setLineWidth(4);
  pathItem->setColor(kBlue);
  PrimitiveCanvas b;
  const gfx::Image stroked = b.paint(drawing, {pathItem}, {0, 0, 100, 50});
  // At width 4 the path covers y = 38 to 42 and fills row 41. The drawing's own width of 2 would
  // stop at 41 and leave that row empty, so this tells the two widths apart. The clear pixel at
  // row 20 shows that the points were ignored.
  EXPECT_TRUE(isFully(stroked, 50, 41, kBlue));
  EXPECT_TRUE(isClear(stroked, 50, 20));
}

TEST(YRKCurveDrawing, GradientDrawingShadesWithoutStroking) {
  auto curve = std::make_shared<YRKCurveItem>();
  const gfx::Point pts[] = {{0, 30}, {100, 30}};
  curve->setPoints(pts, 2);
  curve->setColor(kRed);
  // A single colour gives even shading, so the probe can ask for an exact match at any depth
  // between the curve at 30 and the bottom at 50.
  curve->setColors({kGreen});
  PrimitiveCanvas a;
  YRKGradientDrawing drawing;
  const gfx::Image image = a.paint(drawing, {curve}, {0, 0, 100, 50});
  EXPECT_TRUE(isClear(image, 50, 20));
  EXPECT_TRUE(isFully(image, 50, 40, kGreen));
}

TEST(YRKAddCurvePath, SmoothedCurveOfOneAndTwoPoints) {
  gfx::Context ctx{gfx::Size{10, 10}};
  const gfx::Point one[] = {{1, 1}};
  YRKAddCurvePath(ctx, one, 1, true);
  ASSERT_EQ(ctx.copyPath().elements().size(), 1u);
  EXPECT_EQ(ctx.copyPath().elements()[0].type, gfx::Path::ElementType::MoveTo);
  // The path gathers in the context, so it has to be emptied here or the first curve's move would
  // be counted in the second.
  ctx.beginPath();
  const gfx::Point two[] = {{0, 0}, {8, 4}};
  YRKAddCurvePath(ctx, two, 2, true);
  const auto elements = ctx.copyPath().elements();
  ASSERT_EQ(elements.size(), 3u);
  EXPECT_EQ(elements[1].type, gfx::Path::ElementType::CurveTo);
  // The quadratic is stored as a cubic element, whose third point is its end: halfway between (0,
  // 0) and (8, 4), which is (4, 2).
  EXPECT_EQ(elements[1].points[2], (gfx::Point{4, 2})) << "to the midpoint";
  EXPECT_EQ(elements[2].type, gfx::Path::ElementType::LineTo);
  EXPECT_EQ(elements[2].points[0], (gfx::Point{8, 4})) << "then straight to the last point";
}

TEST(YRKTextAndTipDrawings, TextsStayInTheirRectanglesAndATipPictureReplacesLineAndText) {
  auto text = std::make_shared<YRKDrawingTextItem>();
  text->setText("MA5");
  text->setTextRect({10, 10, 60, 30});
  text->setTextColor(kRed);
  text->setTextFont(gfx::Font::systemFont(14));
  PrimitiveCanvas a;
  YRKTextsDrawing texts;
  const gfx::Image image = a.paint(texts, {text});
  int inside = 0, outside = 0;
  for (int y = 0; y < 60; ++y)
    for (int x = 0; x < 100; ++x) {
      if (isClear(image, x, y)) continue;
      (x >= 10 && x < 70 && y >= 10 && y < 40 ? inside : outside)++;
    }
  // The lower bound is loose because the number of inked pixels depends on the font. The strict
  // check is that no ink at all falls outside the text rectangle.
  EXPECT_GT(inside, 20);
  EXPECT_EQ(outside, 0);

  auto tip = std::make_shared<YRKDrawingTipItem>();
  tip->setTipLine({{0, 50.5}, {100, 50.5}});
  tip->setTipRect({10, 10, 20, 20});
  tip->setTip("12.30");
  tip->setTipColor(kBlue);
  PrimitiveCanvas b;
  YRKTipDrawing tips;
  EXPECT_TRUE(isFully(b.paint(tips, {tip}), 50, 50, kBlue)) << "leader line";
  // The same tip gains a picture while its line, text and colour stay set. The drawing returns
  // right after the bitmap, so row 50, filled by the leader line a moment ago, must now be clear.
  tip->setTipImg(gfx::Image::solidColor(kGreen, {20, 20}));
  PrimitiveCanvas c;
  const gfx::Image withPicture = c.paint(tips, {tip});
  EXPECT_TRUE(isClear(withPicture, 50, 50)) << "no leader line with a picture";
  EXPECT_TRUE(isFully(withPicture, 20, 20, kGreen));
}

// The item drawings return before saving any state when their list is empty. The last two take no
// items and stop instead because no text or outline colour was set. A new primitive that pulls
// items belongs in this list too.
TEST(YRKPrimitives, NoItemsPaintNothingAndLeaveTheContextAlone) {
  std::vector<std::unique_ptr<YRKDrawingBase>> all;
  all.push_back(std::make_unique<YRKLinesDrawing>());
  all.push_back(std::make_unique<YRKTextsDrawing>());
  all.push_back(std::make_unique<YRKTipDrawing>());
  all.push_back(std::make_unique<YRKFillBarDrawing>());
  all.push_back(std::make_unique<YRKBarDrawing>());
  all.push_back(std::make_unique<YRKKLineDrawing>());
  all.push_back(std::make_unique<YRKPolygonDrawing>());
  all.push_back(std::make_unique<YRKCurveDrawing>());
  all.push_back(std::make_unique<YRKGradientDrawing>());
  all.push_back(std::make_unique<YRKTextDrawing>());
  all.push_back(std::make_unique<YRKRectangleDrawing>());
  for (auto& d : all) {
    PrimitiveCanvas canvas;
    // Setting a known colour first makes a leaked change visible, and a save depth of 0 shows that
    // no saved state was left open.
    canvas.ctx.setFillColor(kGreen);
    const gfx::Image image = canvas.paint(*d, {});
    EXPECT_EQ(canvas.ctx.saveDepth(), 0) << d->className();
    EXPECT_EQ(canvas.ctx.fillColor(), kGreen) << d->className();
    EXPECT_TRUE(isClear(image, 50, 30)) << d->className();
  }
}

TEST(YRKTextAndRectangleDrawing, OwnTextAndOutline) {
  PrimitiveCanvas a;
  YRKRectangleDrawing rectangle;
  rectangle.setLineColor(kBlue);
  // Both drawings here get an empty item list and must paint all the same, since their content
  // comes from their own fields and the rectangle passed in.
  const gfx::Image outline = a.paint(rectangle, {}, {10.5, 10.5, 50, 30});
  EXPECT_TRUE(isFully(outline, 10, 20, kBlue));
  EXPECT_TRUE(isClear(outline, 30, 20));

  PrimitiveCanvas b;
  YRKTextDrawing text;
  text.setText("成交量");
  text.setTextColor(kRed);
  const gfx::Image drawn = b.paint(text, {}, {0, 0, 100, 20});
  // Glyph shapes vary with the font, so one inked pixel anywhere in the 20-point strip is enough;
  // the probe at row 40 checks below the strip.
  bool any = false;
  for (int x = 0; x < 100 && !any; ++x)
    for (int y = 0; y < 20 && !any; ++y) any = !isClear(drawn, x, y);
  EXPECT_TRUE(any);
  EXPECT_TRUE(isClear(drawn, 50, 40));
}

// The range 0 to 9 with begin index 4 starts at max(0, 4) = 4 and has room for 9 - 4 + 1 = 6
// points.
TEST(YRKCurveItem, ResetKeepsRoomForTheVisibleRangeFromTheBeginIndex) {
  YRKCurveItem curve;
  curve.setBeginIndex(4);
  ASSERT_TRUE(curve.resetWithFromIndex(0, 9));
  EXPECT_EQ(curve.start(), 4);
  EXPECT_EQ(curve.count(), 6);
  EXPECT_FALSE(curve.canAppendAtIndex(3));
  EXPECT_TRUE(curve.canAppendAtIndex(4));
  // canAppendAtIndex checks only the lower end of the range, so it is appendPoint that stops at
  // the room. Nine points are offered, six are kept, and the last one kept is index 9.
  for (int i = 4; i <= 12; ++i) curve.appendPoint({double(i), 0});  // three too many: dropped
  EXPECT_EQ(curve.idx(), 6);
  EXPECT_EQ(curve.points()[5].x, 9);

  // Here start is 4 and the room is 2 - 4 + 1 = -1. The call must refuse before touching any
  // field, so the earlier six points stay readable; a caller that ignores the false answer would
  // see those old points.
  EXPECT_FALSE(curve.resetWithFromIndex(0, 2)) << "range ends before the begin index";
  EXPECT_EQ(curve.count(), 6) << "a refused reset changes nothing";
  EXPECT_EQ(curve.idx(), 6);

  YRKCurveItem empty;
  EXPECT_FALSE(empty.canAppendAtIndex(0)) << "no room before a reset";
}

TEST(CLSpline, NaturalCubicThroughTheKnots) {
  const double bump[] = {0, 1, 0};
  CLSplineCalculator spline(bump);
  // With the second derivative 0 at both ends, the first segment is 1.5t - 0.5t^3, which at t =
  // 0.5 gives 0.75 - 0.0625 = 0.6875.
  EXPECT_DOUBLE_EQ(spline.getValue(0.5), 0.6875);  // c(1) = -1.5
  EXPECT_DOUBLE_EQ(spline.getValue(1), 1);
  EXPECT_DOUBLE_EQ(spline.getValue(2), 0);
  EXPECT_DOUBLE_EQ(spline.getValue(5), 9) << "beyond the knots the last segment continues: 1 + 4(0 + 4(-1.5 + 4 x 0.5))";
  spline.getValue(NAN);  // no index is made of a NaN

  const double two[] = {1, 3};
  // Two knots leave no curvature, so the result is the straight line between them: halfway from 1
  // to 3 is 2. With no knots the answer is 0.
  EXPECT_DOUBLE_EQ(CLSplineCalculator(two).getValue(0.5), 2);
  EXPECT_EQ(CLSplineCalculator(std::span<const double>()).getValue(3), 0);

  const gfx::Point pts[] = {{0, 0}, {10, 10}, {20, 0}};
  CLSplineInterpolator curve(pts);
  // The parameter runs from 0 to 1 over the whole curve, and a value below 0 stays at the first
  // point instead of extending the segment as getValue does.
  EXPECT_EQ(curve.interpolatedPoint(-1), (gfx::Point{0, 0}));
  EXPECT_EQ(curve.interpolatedPoint(1), (gfx::Point{20, 0}));
  // Two segments make 0.25 the middle of the first one, so y is ten times the 0.6875 found above.
  EXPECT_DOUBLE_EQ(curve.interpolatedPoint(0.25).y, 6.875);
}

}  // namespace YRKDrawingPrimitives_test
}  // namespace yrk
