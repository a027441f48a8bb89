/*
 * Draws small scenes through Context, takes them out as an Image, and checks them two ways: the
 * golden tests compare the whole picture with a stored PNG, then probe single pixels whose value
 * follows from the geometry. Drawing coordinates are points while probes are pixels, so at scale 2
 * a probe is twice the point. The state tests check what save, restore, clipping and painting
 * leave behind, including on cairo surfaces and contexts owned by the caller. The digest tests run
 * one fixed drawing through digestOf, vary one knob at a time and compare the resulting digests.
 */
#include "TestSupport/SourcePath.h"
#include "Graphics/Context.h"

#include <numbers>
#include <cairo.h>
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <optional>

#include "Graphics/TextLayout.h"
#include "Graphics/testing/ImageCompare.h"

namespace gfx {
namespace Context_test {


// The folder is derived from __FILE__, so the testdata folder has to move together with this
// source.
std::filesystem::path golden(const char* name) {
  return quillon::test::sourceFolderOf(__FILE__) / "testdata" / name;
}

// The coordinates are pixels, not points: at scale 2 the point (1, 1) covers pixels 2 and 3 in
// both directions. Alpha sits in the top eight bits of the ARGB word.
uint32_t alphaAt(const Image& img, int x, int y) { return img.pixelARGB(x, y) >> 24; }

// The unpremultiplied colour at a pixel compared with an expected colour, per channel.
::testing::AssertionResult colorNear(const Image& img, int x, int y, Color expected, int tol = 3) {
  // The tolerance counts 8-bit steps, and alpha is compared as the fourth channel. An opaque
  // expected colour therefore also demands an alpha of at least 252 at the default tolerance of 3.
  auto got = img.colorAt(x, y).toRGBA8(), want = expected.toRGBA8();
  for (int i = 0; i < 4; ++i) {
    if (std::abs(int(got[i]) - int(want[i])) > tol) {
      return ::testing::AssertionFailure()
             << "pixel (" << x << "," << y << ") is " << int(got[0]) << "," << int(got[1]) << ","
             << int(got[2]) << "," << int(got[3]) << " expected " << int(want[0]) << "," << int(want[1])
             << "," << int(want[2]) << "," << int(want[3]);
    }
  }
  return ::testing::AssertionSuccess();
}

// A 2 x 2 point picture: red top half, blue bottom half (at the given scale).
Image topRedBottomBlue(double scale = 1) {
  // The halves differ so that a vertical flip shows. At scale 2 the result has 4 x 4 pixels, with
  // rows 0 and 1 red and rows 2 and 3 blue.
  Context c({2, 2}, scale);
  c.setFillColor(Color::red());
  c.fillRect({0, 0, 2, 1});
  c.setFillColor(Color::blue());
  c.fillRect({0, 1, 2, 1});
  return c.makeImage();
}

// ---------------------------------------------------------------- golden pictures

TEST(ContextGolden, PathsAndCurves) {
  Context c({120, 80});
  c.setStrokeColor(Color::fromRGBHex(0x1F77B4));
  c.setLineWidth(2);
  c.moveTo(10, 70);
  // Each curve starts at the current point, so the cubic below begins at (50, 70), where this hump
  // ends.
  c.addQuadCurve({30, 10}, {50, 70});  // quadratic hump
  c.addCurve({60, 10}, {80, 90}, {110, 20});
  c.strokePath();

  c.setFillColor(Color::fromRGBHex(0xFF7F0E));
  c.moveTo(20, 20);
  // With y pointing down, angle 0 is (35, 20) and a quarter turn is (20, 35). Starting the path at
  // the centre makes the arc join it with one radius, and closePath adds the other.
  c.addArc({20, 20}, 15, 0, std::numbers::pi / 2, false);  // pie slice towards +y (down)
  c.closePath();
  c.fillPath();

  // A rounded rectangle built from tangent arcs, the way chart code draws them.
  Rect r{70, 45, 40, 25};
  c.setFillColor(Color::fromRGBHex(0x2CA02C));
  // Starting halfway down the left edge leaves a straight run into the first corner. Each call
  // names the corner and then the middle of the next edge, which gives the arc its two tangents.
  c.moveTo(r.minX(), r.midY());
  c.addArcToPoint({r.minX(), r.minY()}, {r.midX(), r.minY()}, 8);
  c.addArcToPoint({r.maxX(), r.minY()}, {r.maxX(), r.midY()}, 8);
  c.addArcToPoint({r.maxX(), r.maxY()}, {r.midX(), r.maxY()}, 8);
  c.addArcToPoint({r.minX(), r.maxY()}, {r.minX(), r.midY()}, 8);
  c.closePath();
  c.fillPath();
  c.setFillColor(Color::fromRGBHex(0x9467BD));
  c.fillEllipseInRect({45, 5, 20, 12});
  Image img = c.makeImage();
  EXPECT_TRUE(test::matchesGolden(img, golden("draw_paths.png")));

  EXPECT_TRUE(colorNear(img, 25, 25, Color::fromRGBHex(0xFF7F0E)));  // inside the slice (down-right)
  EXPECT_EQ(alphaAt(img, 15, 15), 0u);                               // the slice does not go up-left
  EXPECT_TRUE(colorNear(img, 90, 57, Color::fromRGBHex(0x2CA02C)));
  // The corner arc has its centre at (78, 53) and radius 8. The middle of this pixel, (71.5,
  // 46.5), is about 9.2 away and so lies outside it.
  EXPECT_EQ(alphaAt(img, 71, 46), 0u);  // the corner is rounded off
  EXPECT_TRUE(colorNear(img, 55, 11, Color::fromRGBHex(0x9467BD)));
  EXPECT_EQ(alphaAt(img, 46, 6), 0u);
}

TEST(ContextGolden, EvenOddAndNonZeroFills) {
  Context c({100, 50});
  c.setFillColor(Color::fromRGBHex(0x335577));
  for (int i = 0; i < 2; ++i) {
    double x = 5 + i * 50;
    // Both shapes must run the same way round for the winding case: inside the ellipse the count
    // is then 1 + 1 = 2, which is filled. Even-odd sees two crossings there and leaves a hole.
    c.addRect({x, 5, 40, 40});
    c.addEllipseInRect({x + 10, 15, 20, 20});
    c.fillPath(i == 0 ? FillRule::Winding : FillRule::EvenOdd);
  }
  Image img = c.makeImage();
  EXPECT_TRUE(test::matchesGolden(img, golden("draw_fill_rules.png")));
  EXPECT_EQ(alphaAt(img, 25, 25), 255u);  // non-zero: the inner shape is filled
  EXPECT_EQ(alphaAt(img, 75, 25), 0u);    // even-odd: a hole
  // Inside the square but outside the ellipse there is one crossing, so even-odd fills it.
  EXPECT_EQ(alphaAt(img, 58, 8), 255u);
}

TEST(ContextGolden, DashesCapsAndJoins) {
  Context c({120, 90});
  c.setStrokeColor(Color::black());
  // Half the width is 4, so caps on lines from 20 to 60 reach 16 and 64. The probes at x = 17 and
  // x = 62 fall between those limits and the end points.
  c.setLineWidth(8);
  const LineCap caps[] = {LineCap::Butt, LineCap::Round, LineCap::Square};
  for (int i = 0; i < 3; ++i) {
    c.setLineCap(caps[i]);
    c.moveTo(20, 10 + i * 15);
    c.lineTo(60, 10 + i * 15);
    c.strokePath();
  }
  const LineJoin joins[] = {LineJoin::Miter, LineJoin::Round, LineJoin::Bevel};
  // The loop above leaves the square cap set; it is put back so that the ends of the angled
  // strokes do not change along with the joins. The joins themselves are judged by the golden
  // picture alone.
  c.setLineCap(LineCap::Butt);
  c.setLineWidth(5);
  for (int i = 0; i < 3; ++i) {
    c.setLineJoin(joins[i]);
    double x = 70 + i * 17;
    c.moveTo(x, 40);
    c.lineTo(x + 6, 10);
    c.lineTo(x + 12, 40);
    c.strokePath();
  }
  c.setLineWidth(2);
  c.setLineDash(5, {10, 5});  // starts 5 into the first dash
  c.moveTo(10, 70);
  c.lineTo(110, 70);
  c.strokePath();
  // The dash pattern is state and outlives strokePath, so it has to be emptied before the solid
  // line is drawn.
  c.setLineDash(0, {});
  c.moveTo(10, 80);
  c.lineTo(110, 80);
  c.strokePath();
  Image img = c.makeImage();
  EXPECT_TRUE(test::matchesGolden(img, golden("draw_strokes.png")));

  // Butt ends at the end point; square and round caps reach half the width beyond it.
  EXPECT_EQ(alphaAt(img, 62, 10), 0u);
  EXPECT_EQ(alphaAt(img, 62, 40), 255u);
  EXPECT_GT(alphaAt(img, 62, 25), 128u);
  EXPECT_EQ(alphaAt(img, 17, 40), 255u);
  // Dash phase 5: dash 10..15, gap 15..20, dash 20..30, gap 30..35.
  EXPECT_EQ(alphaAt(img, 12, 70), 255u);
  EXPECT_EQ(alphaAt(img, 17, 70), 0u);
  EXPECT_EQ(alphaAt(img, 25, 70), 255u);
  EXPECT_EQ(alphaAt(img, 32, 70), 0u);
  EXPECT_EQ(alphaAt(img, 32, 80), 255u);  // the empty dash list draws solid again
}

TEST(ContextGolden, Gradients) {
  Context c({120, 60});
  Gradient redToBlue = Gradient::evenlySpaced({Color::red(), Color::blue()});
  // Left: not extended, clipped to a tall column: only the band 10..30 is painted.
  c.save();
  // A gradient paints the whole clip, so each sample is confined to its own column. The save and
  // restore pair is needed because a clip can only shrink until it is restored.
  c.clipToRect({0, 0, 30, 60});
  c.drawLinearGradient(redToBlue, {0, 10}, {0, 30});
  c.restore();
  // Middle: extended both ways.
  c.save();
  c.clipToRect({40, 0, 30, 60});
  c.drawLinearGradient(redToBlue, {0, 10}, {0, 30}, GradientExtend::both());
  c.restore();
  // Right: radial, extended after the end.
  c.save();
  c.clipToRect({80, 0, 40, 60});
  // The start circle has radius 0, so there is nothing inside it to extend to; only the area
  // beyond radius 15 takes the end colour.
  c.drawRadialGradient(Gradient::evenlySpaced({Color::white(), Color::green()}), {100, 30}, 0, {100, 30}, 15,
                       {false, true});
  c.restore();
  Image img = c.makeImage();
  EXPECT_TRUE(test::matchesGolden(img, golden("draw_gradients.png")));

  EXPECT_EQ(alphaAt(img, 15, 5), 0u);  // before the start: nothing
  EXPECT_EQ(alphaAt(img, 15, 40), 0u);
  // Pixel row 10 is sampled at its middle, 10.5, which is 0.5 / 20 = 2.5 % along the axis. The
  // colour is already slightly blue, hence the wider tolerance.
  EXPECT_TRUE(colorNear(img, 15, 10, Color::red(), 20));
  // The middle of row 20 is 10.5 / 20 = 52.5 % along, giving about 121 red and 134 blue against an
  // expected 128 of both.
  EXPECT_TRUE(colorNear(img, 15, 20, Color(0.5, 0, 0.5), 10));
  EXPECT_TRUE(colorNear(img, 55, 2, Color::red()));  // extended
  EXPECT_TRUE(colorNear(img, 55, 55, Color::blue()));
  EXPECT_EQ(alphaAt(img, 31, 20), 0u);  // the clip held
  EXPECT_TRUE(colorNear(img, 100, 30, Color::white(), 20));
  // The middle of this pixel is about 32 points from the centre, well past the end radius of 15.
  EXPECT_TRUE(colorNear(img, 117, 3, Color::green()));  // beyond the end circle
}

TEST(ContextGolden, ClipsToPathsAndEvenOddRings) {
  Context c({100, 50});
  c.save();
  c.addEllipseInRect({5, 5, 40, 40});
  // Clipping uses up the ellipse path, so the fillRect below paints a disc instead of a square.
  c.clip();
  c.setFillColor(Color::fromRGBHex(0xD62728));
  c.fillRect({0, 0, 50, 50});
  c.restore();
  c.save();
  c.addRect({55, 5, 40, 40});
  c.addRect({65, 15, 20, 20});
  // A point in both rectangles is crossed twice and drops out, leaving a ring 10 points wide: x =
  // 60 is in it, x = 75 at mid-height is not.
  c.eoClip();
  c.setFillColor(Color::fromRGBHex(0x17BECF));
  c.fillRect({50, 0, 50, 50});
  c.restore();
  c.setFillColor(Color::black());
  c.fillRect({0, 48, 100, 2});  // the clip is gone after restore
  Image img = c.makeImage();
  EXPECT_TRUE(test::matchesGolden(img, golden("draw_clip.png")));
  EXPECT_EQ(alphaAt(img, 25, 25), 255u);
  EXPECT_EQ(alphaAt(img, 7, 7), 0u);
  EXPECT_EQ(alphaAt(img, 75, 25), 0u);
  EXPECT_EQ(alphaAt(img, 60, 25), 255u);
  // This spot lies below the ring, which ends at y = 45, so it is black only if restore really
  // removed the clip.
  EXPECT_EQ(alphaAt(img, 75, 49), 255u);
}

TEST(ContextGolden, Shadows) {
  Context c({100, 60});
  // The square spans 10..40, so its shadow spans 14..44 before blurring. The probe at x = 43 is
  // inside that span and the one at x = 48 is in the fading edge.
  c.setShadow({4, 4}, 6, Color::black().withAlpha(0.6));
  c.setFillColor(Color::fromRGBHex(0xFFBB00));
  c.fillRect({10, 10, 30, 30});
  c.setShadow({0, 0}, 5);  // the default colour, a glow all round
  c.fillEllipseInRect({60, 15, 25, 25});
  // A shadow stays in force for later painting until it is replaced or cleared; without this the
  // black bar would glow too.
  c.clearShadow();
  c.setFillColor(Color::black());
  c.fillRect({0, 55, 10, 5});
  Image img = c.makeImage();
  EXPECT_TRUE(test::matchesGolden(img, golden("draw_shadow.png")));

  EXPECT_TRUE(colorNear(img, 25, 25, Color::fromRGBHex(0xFFBB00)));  // the shape on top of its shadow
  EXPECT_GT(alphaAt(img, 43, 30), 40u);                              // shadow right of the square
  EXPECT_GT(alphaAt(img, 43, 30), alphaAt(img, 48, 30));             // fading outwards
  // Both probes are just outside the square, 3 points to its left and 3 to its right. The left one
  // is 7 points from the shadow's own edge, so it must be fainter.
  EXPECT_LT(alphaAt(img, 7, 25), alphaAt(img, 43, 25));              // offset to the right
  EXPECT_EQ(alphaAt(img, 2, 2), 0u);
  EXPECT_GT(alphaAt(img, 72, 13), 0u);  // glow above the disc
  EXPECT_EQ(alphaAt(img, 95, 55), 0u);
}

TEST(ContextGolden, ImagesUprightFlippedAndAtTwoX) {
  Image pic = topRedBottomBlue(2);  // 4 x 4 pixels, 2 x 2 points
  Context c({60, 20}, 2);
  c.drawImage(pic, {0, 0, 20, 20});    // upright
  c.drawBitmap(pic, {20, 0, 20, 20});  // low-level call: upside down in y-down space
  c.save();                            // chart code flips the transform to show it upright
  // Together the two calls map y to 20 - y, so the 0..20 band lands on itself upside down and
  // cancels the flip of drawBitmap. In the other order y would become -(y + 20), which is off the
  // canvas.
  c.translate(0, 20);
  c.scaleBy(1, -1);
  c.drawBitmap(pic, {40, 0, 20, 20});
  c.restore();
  Image img = c.makeImage();
  ASSERT_EQ(img.pixelWidth(), 120);
  ASSERT_EQ(img.pixelHeight(), 40);
  EXPECT_EQ(img.size(), Size(60, 20));
  EXPECT_TRUE(test::matchesGolden(img, golden("draw_images.png")));
  // Pixel columns 20, 60 and 100 are points 10, 30 and 50, the middles of the three pictures. Rows
  // 5 and 35 fall in the top and bottom halves.
  EXPECT_TRUE(colorNear(img, 20, 5, Color::red()));
  EXPECT_TRUE(colorNear(img, 20, 35, Color::blue()));
  EXPECT_TRUE(colorNear(img, 60, 5, Color::blue()));
  EXPECT_TRUE(colorNear(img, 60, 35, Color::red()));
  EXPECT_TRUE(colorNear(img, 100, 5, Color::red()));
  EXPECT_TRUE(colorNear(img, 100, 35, Color::blue()));
}

TEST(ContextGolden, TwoXScaleDrawsTwoPixelsPerPoint) {
  Context c({40, 20}, 2);
  c.setFillColor(Color::fromRGBHex(0x8C564B));
  c.fillRect({1, 1, 1, 1});  // exactly pixels 2..3
  c.setStrokeColor(Color::black());
  c.setLineWidth(1);
  // Centred on 10.5 and one point wide, the line covers points 10 to 11 exactly, which is pixel
  // rows 20 and 21. Rows 19 and 22 must stay untouched.
  c.moveTo(5, 10.5);
  c.lineTo(35, 10.5);  // a 1-point line covers two pixel rows
  c.strokePath();
  c.strokeEllipseInRect({20, 2, 16, 6});
  Image img = c.makeImage();
  ASSERT_EQ(img.pixelWidth(), 80);
  EXPECT_TRUE(test::matchesGolden(img, golden("draw_scale2x.png")));
  for (int x : {2, 3})
    for (int y : {2, 3}) EXPECT_EQ(alphaAt(img, x, y), 255u) << x << "," << y;
  EXPECT_EQ(alphaAt(img, 1, 2), 0u);
  EXPECT_EQ(alphaAt(img, 4, 2), 0u);
  EXPECT_EQ(alphaAt(img, 20, 20), 255u);
  EXPECT_EQ(alphaAt(img, 20, 21), 255u);
  EXPECT_EQ(alphaAt(img, 20, 19), 0u);
  EXPECT_EQ(alphaAt(img, 20, 22), 0u);
}

TEST(ContextGolden, StretchableImageKeepsItsCaps) {
  // A 10 x 10 point badge at 2x: dark 3-point border, light middle, a red dot in the top-left cap.
  Context src({10, 10}, 2);
  src.setFillColor(Color::fromRGBHex(0x333333));
  src.addRoundedRect({0, 0, 10, 10}, 3);
  src.fillPath();
  src.setFillColor(Color::fromRGBHex(0xEEEEEE));
  src.fillRect({3, 3, 4, 4});
  src.setFillColor(Color::red());
  src.fillRect({1, 1, 1, 1});
  // Insets of 3 on each side leave a 4 x 4 point middle, just the light square filled above. Only
  // that part should grow when the badge is stretched.
  Image badge = src.makeImage().stretchable({3, 3, 3, 3});

  Context c({60, 30}, 2);
  c.drawImage(badge, {0, 0, 60, 20});
  // Two caps of 3 need 6 points but only 5 are there, so each shrinks to 2.5.
  c.drawImage(badge, {0, 22, 5, 5});  // smaller than its caps: they shrink in proportion
  Image img = c.makeImage();
  EXPECT_TRUE(test::matchesGolden(img, golden("draw_stretch.png")));
  // The caps keep their size: the red dot stays at (1,1)-(2,2) points, the border 3 points wide.
  EXPECT_TRUE(colorNear(img, 3, 3, Color::red()));
  EXPECT_TRUE(colorNear(img, 60, 2, Color::fromRGBHex(0x333333)));
  EXPECT_TRUE(colorNear(img, 60, 7, Color::fromRGBHex(0xEEEEEE)));  // middle starts at 3 points
  EXPECT_TRUE(colorNear(img, 60, 20, Color::fromRGBHex(0xEEEEEE)));
  // Pixel 117 is point 58.5, inside the right cap at 57..60, while pixel 108 in the next check is
  // point 54, still in the middle part.
  EXPECT_TRUE(colorNear(img, 117, 20, Color::fromRGBHex(0x333333)));
  EXPECT_TRUE(colorNear(img, 108, 20, Color::fromRGBHex(0xEEEEEE)));
  // The shrunk caps meet in the middle: border colour there, no middle left.
  EXPECT_TRUE(colorNear(img, 5, 49, Color::fromRGBHex(0x333333), 10));
  // Drawn at its own size it is the plain bitmap.
  Context same({10, 10}, 2);
  same.drawImage(badge, {0, 0, 10, 10});
  // At its own size the middle stays 4 points wide and nothing is resampled, so the comparison
  // allows no tolerance.
  EXPECT_TRUE(test::compareImages(same.makeImage(), badge, 0).matches);
}

TEST(ContextGolden, TintedIconsAlphaAndBlend) {
  // An icon: a ring, transparent elsewhere.
  Context icon({16, 16}, 2);
  icon.setStrokeColor(Color::black());
  icon.setLineWidth(3);
  // The stroke straddles the ellipse by 1.5 on each side, so at the top the ring covers y = 0.5 to
  // 3.5 of the icon.
  icon.strokeEllipseInRect({2, 2, 12, 12});
  Image ring = icon.makeImage();

  Context c({64, 20}, 2);
  c.setFillColor(Color::fromRGB(200, 200, 255));
  c.fillRect({0, 0, 64, 20});
  c.drawImage(ring.tinted(Color::fromRGBHex(0xE377C2)), {2, 2, 16, 16});
  c.drawImage(ring.tinted(Color::fromRGBHex(0xE377C2)), {24, 2, 16, 16}, BlendMode::Normal, 0.4);
  c.drawImage(ring.tinted(Color::fromRGB(255, 128, 0)), {46, 2, 16, 16}, BlendMode::Multiply, 1);
  Image img = c.makeImage();
  EXPECT_TRUE(test::matchesGolden(img, golden("draw_tint.png")));
  // The icon is drawn at (2, 2), so the middle of the stroke at the top of the ring is point (10,
  // 4), or pixel (20, 8). The other two rings are probed at the same height, at points x = 32 and
  // x = 54.
  EXPECT_TRUE(colorNear(img, 2 * 10, 2 * 3 + 2, Color::fromRGBHex(0xE377C2), 6));  // top of the ring
  EXPECT_TRUE(colorNear(img, 20, 20, Color::fromRGB(200, 200, 255)));              // ring's hole
  // 40 % pink over lavender; multiply of orange over lavender.
  Color pink = Color::fromRGBHex(0xE377C2), lav = Color::fromRGB(200, 200, 255);
  // Normal blending moves the backdrop 40 % of the way to the source: red goes from 200 to 200 +
  // 27 * 0.4 = 210.8, green to 167.6 and blue to 230.6.
  Color mixed(lav.r + (pink.r - lav.r) * 0.4, lav.g + (pink.g - lav.g) * 0.4, lav.b + (pink.b - lav.b) * 0.4);
  EXPECT_TRUE(colorNear(img, 2 * 32, 2 * 3 + 2, mixed, 6));
  // Multiply takes the product per channel: red 1 * 200 = 200, green 200 * 128 / 255, about 100,
  // and blue 0 because the orange has none.
  EXPECT_TRUE(colorNear(img, 2 * 54, 2 * 3 + 2, Color(lav.r, lav.g * 128 / 255.0, 0), 6));
}

// ---------------------------------------------------------------- state and semantics

TEST(ContextState, SaveRestoreAndLeftSetState) {
  Context c({10, 10}, 2);
  c.setFillColor(Color::red());
  c.setLineWidth(3);
  // The values set before this point must come back, and the settings changed after it must be
  // undone by the one restore.
  c.save();
  c.setFillColor(Color::blue());
  c.setLineWidth(7);
  c.setAlpha(0.5);
  c.setLineDash(0, {1, 1});
  c.translate(5, 5);
  c.setShadow({1, 1}, 2);
  EXPECT_EQ(c.saveDepth(), 1);
  EXPECT_TRUE(c.hasShadow());
  c.restore();
  EXPECT_EQ(c.fillColor(), Color::red());
  EXPECT_EQ(c.lineWidth(), 3);
  EXPECT_EQ(c.alpha(), 1);
  EXPECT_FALSE(c.hasShadow());
  EXPECT_TRUE(c.ctm().isIdentity());  // the device scale is not part of the user transform
  c.restore();                        // unmatched: ignored
  EXPECT_EQ(c.saveDepth(), 0);

  // Painting helpers leave the colour they set.
  c.setFillColor(Color::green());
  c.fillRect({0, 0, 1, 1});
  EXPECT_EQ(c.fillColor(), Color::green());

  c.translate(3, 4);
  c.scaleBy(2, 2);
  // The later call acts first on a point: (1, 1) is scaled to (2, 2) and then moved by (3, 4) to
  // (5, 6). baseToUser has to undo exactly that.
  EXPECT_EQ(c.userToBase({1, 1}), Point(5, 6));
  EXPECT_EQ(c.baseToUser({5, 6}), Point(1, 1));
  // A zero factor leaves a matrix without an inverse, which cairo answers with a lasting error on
  // its context. The old mapping has to survive the call.
  c.scaleBy(0, 1);  // a singular transform is refused
  EXPECT_EQ(c.userToBase({1, 1}), Point(5, 6));
}

TEST(ContextState, PathIsConsumedByPaintingButNotByState) {
  Context c({20, 20});
  EXPECT_TRUE(c.isPathEmpty());
  c.moveTo(1, 1);
  c.lineTo(10, 1);
  c.save();
  c.restore();  // the path is not part of the state
  // Clipping to a rectangle must leave the path being built intact, unlike clip(), which consumes
  // the current path further down.
  c.clipToRect({0, 0, 20, 20});
  EXPECT_FALSE(c.isPathEmpty());
  EXPECT_EQ(c.currentPoint(), Point(10, 1));
  Path copy = c.copyPath();
  // The two elements are the moveTo and the lineTo; neither save, restore nor the clip added any.
  EXPECT_EQ(copy.elements().size(), 2u);
  c.drawLinearGradient(Gradient::evenlySpaced({Color::red(), Color::blue()}), {0, 0}, {0, 20});
  EXPECT_FALSE(c.isPathEmpty());  // gradients leave the path alone
  c.strokePath();
  EXPECT_TRUE(c.isPathEmpty());
  c.addRect({1, 1, 5, 5});
  c.clip();
  EXPECT_TRUE(c.isPathEmpty());
  // The new clip is the intersection of the 20 x 20 one with this rectangle, which lies wholly
  // inside it.
  EXPECT_EQ(c.clipBoundingBox(), Rect(1, 1, 5, 5));
  c.addQuadCurve({1, 1}, {2, 2});  // no current point: ignored
  EXPECT_TRUE(c.isPathEmpty());
}

TEST(ContextState, BlendModes) {
  const Color grey = Color::fromWhite(0.5);
  // The expected values follow from an opaque 0.5 grey backdrop. Screen with red gives 1 - 0.5 * 1
  // = 0.5 in green and blue, Difference with white gives 1 - 0.5, and PlusLighter gives 0.5 + 0.25
  // = 0.75.
  struct Case {
    BlendMode mode;
    Color source;
    Color expected;
  } cases[] = {
      {BlendMode::Normal, Color::red(), Color::red()},
      {BlendMode::Multiply, Color::red(), Color(0.5, 0, 0)},
      {BlendMode::Screen, Color::red(), Color(1, 0.5, 0.5)},
      {BlendMode::Clear, Color::red(), Color::clear()},
      {BlendMode::Copy, Color::red().withAlpha(0.5), Color::red().withAlpha(0.5)},
      {BlendMode::SourceIn, Color::red(), Color::red()},
      {BlendMode::DestinationOver, Color::red(), grey},
      {BlendMode::DestinationOut, Color::red(), Color::clear()},
      {BlendMode::Darken, Color::red(), Color(0.5, 0, 0)},
      {BlendMode::Lighten, Color::red(), Color(1, 0.5, 0.5)},
      {BlendMode::Difference, Color::white(), grey},
      {BlendMode::PlusLighter, Color::fromWhite(0.25), Color::fromWhite(0.75)},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(int(k.mode));
    // A fresh context per case keeps the blend mode of the last case from affecting the grey
    // backdrop, which has to be painted before the mode is set.
    Context c({4, 4});
    c.setFillColor(grey);
    c.fillRect({0, 0, 4, 4});
    c.setBlendMode(k.mode);
    c.setFillColor(k.source);
    c.fillRect({1, 1, 2, 2});
    Image img = c.makeImage();
    // A fully transparent pixel has no meaningful colour, so only its alpha is compared.
    if (k.expected.a == 0)
      EXPECT_EQ(alphaAt(img, 2, 2), 0u);
    else
      EXPECT_TRUE(colorNear(img, 2, 2, k.expected));
  }
  EXPECT_EQ(blendModeFromInt(1), BlendMode::Multiply);
  EXPECT_EQ(blendModeFromInt(27), BlendMode::PlusLighter);
  // A number without a mode falls back to Normal.
  EXPECT_EQ(blendModeFromInt(99), BlendMode::Normal);
}

TEST(ContextState, AlphaAntialiasAndClear) {
  Context c({20, 10});
  c.setAlpha(0.5);
  c.setFillColor(Color::blue());
  c.setStrokeColor(Color::blue());
  c.setLineWidth(4);
  // The stroke of width 4 covers 2 points on either side of the edge, so pixel (2, 5) lies under
  // both fill and stroke. Painting them one after the other at half alpha would give 75 %, about
  // 191, instead of 128.
  c.addRect({2, 2, 6, 6});
  c.drawPath(PathDrawingMode::FillStroke);
  Image img = c.makeImage();
  // Fill and stroke overlap on the edge but are composited once.
  EXPECT_NEAR(int(alphaAt(img, 2, 5)), 128, 2);
  EXPECT_NEAR(int(alphaAt(img, 5, 5)), 128, 2);

  Context aa({10, 10});
  aa.setShouldAntialias(false);
  aa.setFillColor(Color::black());
  // The edges run from 0.3 to 9.7, between pixel boundaries, so smoothing would leave partly
  // covered pixels. With it off, a pixel is either full or empty.
  aa.fillEllipseInRect({0.3, 0.3, 9.4, 9.4});
  Image hard = aa.makeImage();
  for (int y = 0; y < 10; ++y)
    for (int x = 0; x < 10; ++x) EXPECT_TRUE(alphaAt(hard, x, y) == 0 || alphaAt(hard, x, y) == 255);
  aa.setShouldAntialias(true);
  aa.setAllowsAntialiasing(false);  // the context-wide switch wins
  // The context's own setting still reads back as true; the wider switch overrules it only when
  // painting.
  EXPECT_TRUE(aa.shouldAntialias());
  aa.fillEllipseInRect({0.3, 0.3, 9.4, 9.4});
  Image stillHard = aa.makeImage();
  for (int y = 0; y < 10; ++y)
    for (int x = 0; x < 10; ++x)
      EXPECT_TRUE(alphaAt(stillHard, x, y) == 0 || alphaAt(stillHard, x, y) == 255);

  aa.setAlpha(0.3);
  aa.setShadow({2, 2}, 3);
  aa.clearRect({0, 0, 10, 5});  // clears regardless of alpha and shadow
  Image cleared = aa.makeImage();
  EXPECT_EQ(alphaAt(cleared, 5, 2), 0u);
  // Rows from 5 down lie outside the cleared rectangle and keep the opaque ellipse.
  EXPECT_EQ(alphaAt(cleared, 5, 7), 255u);
}

TEST(ContextState, GradientComponentsAndStops) {
  const double comps[] = {1, 0, 0, 1, 0, 1, 0, 1, 0.5};  // 9 values: two colours
  // Four values make a colour, so the ninth is left over and ignored. The two stops end up at 0
  // and 1.
  Gradient g = Gradient::fromComponents(comps);
  ASSERT_EQ(g.stops.size(), 2u);
  EXPECT_EQ(g.stops[1].color, Color::green());
  EXPECT_EQ(g.stops[1].location, 1);
  EXPECT_EQ(Gradient::evenlySpaced({Color::red(), Color::green(), Color::blue()}).stops[1].location, 0.5);

  // A lone colour paints the whole clip; a zero-length axis paints nothing.
  Context c({4, 4});
  c.drawLinearGradient(Gradient::evenlySpaced({Color::red()}), {0, 0}, {0, 4}, GradientExtend::both());
  EXPECT_TRUE(colorNear(c.makeImage(), 3, 3, Color::red()));
  Context d({4, 4});
  d.drawLinearGradient(Gradient::evenlySpaced({Color::red(), Color::blue()}), {1, 1}, {1, 1},
                       GradientExtend::both());
  EXPECT_EQ(alphaAt(d.makeImage(), 1, 1), 0u);
}

TEST(ContextState, InvalidSizesGiveAnInertContext) {
  // The sizes are zero, negative, not a number and too large: 100,000 points at scale 2 are
  // 200,000 pixels a side, far beyond what a cairo image surface can hold. Drawing on such a
  // context must do nothing, and the image taken from it is null.
  for (Size s : {Size{0, 10}, Size{-5, 5}, Size{NAN, 3}, Size{100000, 100000}}) {
    Context c(s, 2);
    EXPECT_FALSE(c.isValid());
    c.setFillColor(Color::red());
    c.fillRect({0, 0, 10, 10});
    c.drawImage(topRedBottomBlue(), {0, 0, 5, 5});
    EXPECT_TRUE(c.makeImage().isNull());
  }
  Context opaque({2, 2}, 1, true);
  // The third constructor argument starts the picture as opaque black instead of transparent.
  EXPECT_EQ(opaque.makeImage().pixelARGB(0, 0), 0xFF000000u);
  Context fine({2.5, 1}, 2);
  EXPECT_TRUE(fine.isValid());
  // 2.5 points at scale 2 make 5 whole pixels.
  EXPECT_EQ(fine.makeImage().pixelWidth(), 5);
}

TEST(ContextState, WrapsCallerSurfacesAndContexts) {
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 20, 20);
  {
    // The 20-pixel surface measures 10 points at scale 2, so the rectangle at (5, 5) fills pixels
    // 10..19 in both directions.
    auto c = Context::forSurface(surface, 2);
    EXPECT_EQ(c->size(), Size(10, 10));
    c->setFillColor(Color::red());
    c->fillRect({5, 5, 5, 5});
    EXPECT_TRUE(colorNear(c->makeImage(), 15, 15, Color::red()));
  }
  cairo_t* cr = cairo_create(surface);
  // The caller's own translation stays in force under the wrapper: 2 from here plus 1 from the
  // wrapper puts the blue square at device x = 3.
  cairo_translate(cr, 2, 0);
  cairo_set_line_width(cr, 5);
  {
    auto c = Context::forCairo(cr, 1);
    c->translate(1, 1);
    c->setLineWidth(1);
    c->setFillColor(Color::blue());
    c->fillRect({0, 0, 2, 2});  // at device (3, 1)
    c->save();                  // left open on purpose
    c->scaleBy(3, 3);
  }
  // The caller's transform and settings are as they were.
  cairo_matrix_t m;
  cairo_get_matrix(cr, &m);
  EXPECT_EQ(m.x0, 2);
  EXPECT_EQ(m.xx, 1);
  EXPECT_EQ(cairo_get_line_width(cr), 5);
  cairo_destroy(cr);
  // Cairo may hold drawing back, so the surface is flushed before its memory is read directly. The
  // stride is in bytes and is divided by 4 to index whole pixels.
  cairo_surface_flush(surface);
  auto* px = reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(surface));
  int stride = cairo_image_surface_get_stride(surface) / 4;
  EXPECT_EQ(px[1 * stride + 3], 0xFF0000FFu);
  EXPECT_EQ(px[1 * stride + 2], 0u);
  EXPECT_EQ(px[15 * stride + 15], 0xFFFF0000u);
  cairo_surface_destroy(surface);
}

TEST(ContextState, PaintWithEffectsAppliesAlphaAndShadow) {
  Context c({20, 20});
  c.setAlpha(0.5);
  c.setShadow({5, 0}, 0, Color::black());
  // The callback paints plain opaque red with raw cairo calls and knows nothing of the context's
  // state. The alpha and the shadow are added around it.
  c.paintWithEffects(
      [](cairo_t* cr) {
        cairo_set_source_rgb(cr, 1, 0, 0);
        cairo_rectangle(cr, 2, 2, 5, 5);
        cairo_fill(cr);
      },
      Rect{2, 2, 5, 5});
  Image img = c.makeImage();
  EXPECT_TRUE(colorNear(img, 3, 4, Color::red().withAlpha(0.5)));
  // The square covers 2..7, so the shadow covers 7..12. Pixel 10 is in the shadow alone, and the
  // zero red checked below shows it.
  EXPECT_NEAR(int(alphaAt(img, 10, 4)), 128, 2);  // the sharp shadow 5 to the right, at the alpha
  EXPECT_EQ(img.colorAt(10, 4).r, 0);
}

// Filling a path with a gradient paints, pixel for pixel, what clipping to the path and drawing
// the gradient paints: under pixel-aligned clips (its own way) and elsewhere (the general way).
TEST(ContextState, GradientFillOfAPathPaintsWhatAClipToItPaints) {
  struct Case {
    const char* name;
    double scale = 2;
    std::optional<Rect> clip;
    double alpha = 1;
    bool antialias = true;
    GradientExtend extend = GradientExtend::both();
    bool shadow = false;
    FillRule rule = FillRule::Winding;
  };
  // Each case departs from "plain" in one setting, so a failure points at that setting.
  const Case cases[] = {
      {"plain", 2, std::nullopt},
      {"one to one", 1, std::nullopt},
      {"pixel-aligned clip", 2, Rect{20, 10, 90, 60}},
      {"clip between pixels", 2, Rect{20.3, 10.2, 90.1, 60.4}},
      {"faint", 2, std::nullopt, 0.4},
      {"aliased", 2, std::nullopt, 1, false},
      {"one-sided", 2, std::nullopt, 1, true, GradientExtend{false, true}},
      {"shadowed", 2, std::nullopt, 1, true, GradientExtend::both(), true},
      {"even-odd", 2, std::nullopt, 1, true, GradientExtend::both(), false, FillRule::EvenOdd},
  };
  const Gradient shade = Gradient::evenlySpaced({Color::fromRGB(31, 140, 235, 0.45), Color::fromRGB(31, 140, 235, 0.03)});
  // A wavy curve closed down to the bottom, crossing itself once for the even-odd case.
  auto area = [](Context& ctx) {
    // The 24 curves advance 5.2 points each, ending at x = 129.8. The later line up to (60, 20)
    // cuts across the wave, which makes the two fill rules differ.
    ctx.moveTo(5, 40);
    for (int i = 1; i <= 24; ++i) ctx.addQuadCurve({5 + i * 5.2 - 2.6, 40 + 25 * std::sin(i * 0.7)}, {5 + i * 5.2, 40 + 20 * std::sin(i * 0.9)});
    ctx.lineTo(130, 78.5);
    ctx.lineTo(60, 20);
    ctx.lineTo(5, 78.5);
    ctx.closePath();
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Both ways share the same background, clip, alpha, antialiasing, shadow and path, and differ
    // only in the last painting step.
    auto render = [&](bool direct) {
      Context ctx({140, 80}, c.scale, true);
      ctx.setFillColor(Color::fromRGB(27, 29, 36));
      ctx.fillRect({0, 0, 140, 80});
      if (c.clip) ctx.clipToRect(*c.clip);
      ctx.setAlpha(c.alpha);
      ctx.setShouldAntialias(c.antialias);
      if (c.shadow) ctx.setShadow({2, 3}, 2, Color::fromRGB(255, 255, 0, 0.5));
      area(ctx);
      if (direct) {
        ctx.fillPathWithLinearGradient(shade, {0, 10}, {0, 78.5}, c.extend, c.rule);
      } else {
        ctx.save();
        ctx.clip(c.rule);
        ctx.drawLinearGradient(shade, {0, 10}, {0, 78.5}, c.extend);
        ctx.restore();
      }
      EXPECT_TRUE(ctx.isPathEmpty());
      return ctx.makeImage();
    };
    const Image clipped = render(false), filled = render(true);
    // No tolerance is given: a single pixel one step off fails the case.
    EXPECT_EQ(test::compareImages(filled, clipped, 0).differingPixels, 0);
  }
}

// takeImage hands over the pixels makeImage would copy; the context draws nothing more, into the
// image least of all. A context over someone else's surface keeps it and gives a copy.
TEST(ContextImage, TakeImageHandsOverWhatWasDrawnAndDrawsNoMore) {
  Context c({20, 10}, 2);
  c.setFillColor(Color::fromRGBHex(0x1F77B4));
  // The fill ends at point 10, so pixel columns 0..19 are painted and 20..39 are empty. Columns 19
  // and 20, compared below, sit on either side of that edge.
  c.fillRect({0, 0, 10, 10});
  const Image copied = c.makeImage();
  const Image taken = c.takeImage();
  ASSERT_FALSE(taken.isNull());
  EXPECT_EQ(taken.pixelWidth(), 40);
  EXPECT_EQ(taken.scale(), 2);
  for (int x : {0, 19, 20, 39}) EXPECT_EQ(taken.pixelARGB(x, 10), copied.pixelARGB(x, 10)) << x;
  EXPECT_FALSE(c.isValid());
  c.setFillColor(Color::fromRGBHex(0xD62728));
  // The context has given its pixels away, so this fill must not reach the image. Otherwise the
  // blue would turn red and the empty half would fill.
  c.fillRect({0, 0, 20, 10});
  EXPECT_TRUE(colorNear(taken, 5, 5, Color::fromRGBHex(0x1F77B4)));
  EXPECT_EQ(alphaAt(taken, 30, 5), 0u);
  EXPECT_TRUE(c.takeImage().isNull());

  cairo_surface_t* own = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 8, 8);
  {
    auto over = Context::forSurface(own, 1, {8, 8});
    over->setFillColor(Color::fromRGBHex(0x2CA02C));
    over->fillRect({0, 0, 8, 8});
    EXPECT_TRUE(colorNear(over->takeImage(), 4, 4, Color::fromRGBHex(0x2CA02C)));
  }
  // Checked after the wrapper is gone: taking the image must neither finish nor free a surface
  // that the caller still owns.
  EXPECT_EQ(cairo_surface_status(own), CAIRO_STATUS_SUCCESS);
  EXPECT_EQ(cairo_image_surface_get_width(own), 8) << "the surface stays its owner's";
  cairo_surface_destroy(own);
}

// ---------------------------------------------------------------- digests

// One drawing with everything a digest tells, and variants that each paint one thing otherwise.
struct DigestKnobs {
  Color fill = Color::fromRGBHex(0x2E9E4F);
  Rect box{4, 4, 30, 20};
  double lineWidth = 1.5;
  std::vector<double> dash{};
  double alpha = 1;
  Point shift{0, 0};
  Rect clip{0, 0, 100, 60};
  // Decides whether the clip, stroke and alpha settings are undone after the curve or stay in
  // force for the gradient, text and image that follow.
  bool clipInsideSave = true;
  Color stop = Color::red();
  std::string text = "12.50";
  Color textColor = Color::black();
  double fontSize = 11;
  bool shadow = false;
  BlendMode blend = BlendMode::Normal;
  // When null, digestOf draws the image it was handed. A pointer set here is not owned and has to
  // stay valid during the call.
  const Image* image = nullptr;
};

// Makes the drawing on a recording surface and returns its digest, or null when the context could
// not vouch for one. The extra callback runs last, while the digest is still being gathered.
std::unique_ptr<DrawingDigest> digestOf(const DigestKnobs& k, const Image& image,
                                        const std::function<void(Context&)>& extra = {}) {
  cairo_surface_t* rec = cairo_recording_surface_create(CAIRO_CONTENT_COLOR_ALPHA, nullptr);
  std::unique_ptr<DrawingDigest> digest;
  {
    // The recording surface was created without extents, so it has no size to read and the 100 x
    // 60 points are passed in.
    auto ctx = Context::forSurface(rec, 2, {100, 60});
    // The digest is begun before any state is set or anything is painted, so the transform, the
    // first colour and the box are covered too.
    ctx->beginDigest();
    ctx->translate(k.shift.x, k.shift.y);
    ctx->setFillColor(k.fill);
    ctx->setBlendMode(k.blend);
    ctx->fillRect(k.box);
    if (k.clipInsideSave) ctx->save();
    ctx->clipToRect(k.clip);
    ctx->setStrokeColor(Color::blue());
    ctx->setLineWidth(k.lineWidth);
    ctx->setLineDash(0, k.dash);
    ctx->setAlpha(k.alpha);
    if (k.shadow) ctx->setShadow({1, 1}, 2);
    ctx->moveTo(2, 50);
    ctx->lineTo(40, 10);
    ctx->addCurve({50, 0}, {60, 40}, {90, 30});
    ctx->strokePath();
    if (k.clipInsideSave) ctx->restore();
    ctx->beginPath();
    ctx->addRect({50, 30, 40, 20});
    ctx->fillPathWithLinearGradient(Gradient({{0, k.stop}, {1, Color::clear()}}), {0, 30}, {0, 50},
                                    GradientExtend::both());
    drawText(*ctx, k.text, Point{60, 4}, Font::systemFont(k.fontSize), k.textColor);
    ctx->drawImage(k.image ? *k.image : image, {70, 40, 10, 10});
    if (extra) extra(*ctx);
    // Taken while the context is still alive, as the digest is gathered by the context and not by
    // the surface.
    digest = ctx->takeDigest();
  }
  cairo_surface_destroy(rec);
  return digest;
}

TEST(ContextDigest, TellsEveryChangeOfWhatIsPaintedAndNothingElse) {
  const Image image = topRedBottomBlue(2), sameLooking = topRedBottomBlue(2);
  const DigestKnobs base;
  const auto drawing = digestOf(base, image);
  ASSERT_TRUE(drawing);
  const auto again = digestOf(base, image);
  ASSERT_TRUE(again);
  // Equality has to hold across separate surfaces and contexts, or unchanged drawings could never
  // be recognised.
  EXPECT_TRUE(*drawing == *again) << "the same drawing made again";

  struct Variant {
    const char* name;
    std::function<void(DigestKnobs&)> change;
  };
  // Some changes are tiny: the fill colour differs by one step of blue, 0x4F to 0x50, and the box
  // moves by 1/256 point. A digest that rounded coarsely would miss them.
  const Variant variants[] = {
      {"fill colour", [](DigestKnobs& k) { k.fill = Color::fromRGBHex(0x2E9E50); }},
      {"box moved by 1/256 point", [](DigestKnobs& k) { k.box.origin.x += 1.0 / 256; }},
      {"line width", [](DigestKnobs& k) { k.lineWidth = 2; }},
      {"dashes", [](DigestKnobs& k) { k.dash = {3, 2}; }},
      {"alpha", [](DigestKnobs& k) { k.alpha = 0.5; }},
      {"transform", [](DigestKnobs& k) { k.shift = {0.5, 0}; }},
      {"clip", [](DigestKnobs& k) { k.clip = {0, 0, 99, 60}; }},
      {"clip left on after the stroke", [](DigestKnobs& k) { k.clipInsideSave = false; }},
      {"gradient stop", [](DigestKnobs& k) { k.stop = Color::green(); }},
      {"text", [](DigestKnobs& k) { k.text = "12.51"; }},
      {"text colour", [](DigestKnobs& k) { k.textColor = Color::red(); }},
      {"font size", [](DigestKnobs& k) { k.fontSize = 12; }},
      {"shadow", [](DigestKnobs& k) { k.shadow = true; }},
      {"blend mode", [](DigestKnobs& k) { k.blend = BlendMode::Multiply; }},
  };
  for (const Variant& v : variants) {
    SCOPED_TRACE(v.name);
    // Each variant starts from a fresh copy of the defaults, so changes do not pile up.
    DigestKnobs k = base;
    v.change(k);
    const auto changed = digestOf(k, image);
    ASSERT_TRUE(changed);
    EXPECT_FALSE(*changed == *drawing);
  }
  // Images are told by identity: another image, even one that looks the same, is another drawing.
  DigestKnobs other = base;
  other.image = &sameLooking;
  EXPECT_FALSE(*digestOf(other, image) == *drawing);
}

TEST(ContextDigest, PaintingThroughCairoUntoldLeavesNoDigest) {
  const Image image = topRedBottomBlue(2);
  // Painting on the native cairo context goes past the digest, which then no longer describes the
  // whole drawing. No digest is returned instead of one that could wrongly match.
  EXPECT_FALSE(digestOf({}, image, [](Context& c) {
    cairo_rectangle(c.native(), 1, 1, 5, 5);
    cairo_fill(c.native());
  }));
  // The same holds for paintWithEffects, whose callback can paint things the context does not see.
  EXPECT_FALSE(digestOf({}, image, [](Context& c) { c.paintWithEffects([](cairo_t* cr) { cairo_paint(cr); }); }));
  Context plain({10, 10});
  plain.fillRect({0, 0, 5, 5});
  EXPECT_FALSE(plain.takeDigest()) << "none begun";
}

}  // namespace Context_test
}  // namespace gfx
