/*
 * Checks rectangle arithmetic, affine transforms, and colour parsing and conversion against values
 * worked out by hand. The set operations and the colour tables run in loops that add the failing
 * input to the message, so one row can be found without a debugger. Geometry that passes through
 * sine and cosine is compared within 1e-9, the other geometry exactly. The tests share no state
 * and can run in any order.
 */
#include "Graphics/Geometry.h"

#include <numbers>
#include <gtest/gtest.h>

#include <cmath>

#include "Graphics/Color.h"

namespace gfx {
namespace Geometry_test {


void expectNear(Point a, Point b) {
  EXPECT_NEAR(a.x, b.x, 1e-9);
  EXPECT_NEAR(a.y, b.y, 1e-9);
}

TEST(Geometry, RectSetOperations) {
  const Rect a{0, 0, 10, 10};
  // Each row is combined with the same 10 by 10 rectangle a, which is the receiver in all three
  // calls.
  struct Case {
    Rect b;
    Rect intersection;
    bool intersects;
    Rect unionRect;
  } cases[] = {
      {{5, 5, 10, 10}, {5, 5, 5, 5}, true, {0, 0, 15, 15}},
      {{20, 20, 5, 5}, Rect::null(), false, {0, 0, 25, 25}},
      // Touching edges: a zero-width intersection, but no shared area.
      {{10, 0, 5, 10}, {10, 0, 0, 10}, false, {0, 0, 15, 10}},
      // Negative sizes are standardized first.
      {{12, 12, -4, -4}, {8, 8, 2, 2}, true, {0, 0, 12, 12}},
      {Rect::null(), Rect::null(), false, a},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.b.x() << "," << c.b.y() << "," << c.b.width() << ","
                                    << c.b.height());
    EXPECT_EQ(a.intersection(c.b), c.intersection);
    EXPECT_EQ(a.intersects(c.b), c.intersects);
    EXPECT_EQ(a.unionWith(c.b), c.unionRect);
  }
}

TEST(Geometry, RectAccessorsAndAdjustments) {
  Rect r{10, 20, -4, 6};  // x runs from 6 to 10
  EXPECT_EQ(r.minX(), 6);
  EXPECT_EQ(r.maxX(), 10);
  EXPECT_EQ(r.midX(), 8);
  EXPECT_EQ(r.minY(), 20);
  EXPECT_EQ(r.maxY(), 26);
  EXPECT_EQ(r.standardized(), Rect(6, 20, 4, 6));

  Rect s{0, 0, 10, 10};
  EXPECT_TRUE(s.contains(Point{0, 0}));
  EXPECT_FALSE(s.contains(Point{10, 5}));  // max edges are outside
  EXPECT_TRUE(s.contains(Rect{2, 2, 8, 8}));
  EXPECT_EQ(s.insetBy(2, 3), Rect(2, 3, 6, 4));
  EXPECT_EQ(s.insetBy(-1, -1), Rect(-1, -1, 12, 12));
  EXPECT_TRUE(s.insetBy(6, 0).isNull());  // turned inside out
  EXPECT_EQ(s.offsetBy(3, -2), Rect(3, -2, 10, 10));
  // The far edges are 2.5 and 4.1, which round up to 3 and 5; the near edges round down to 0 and
  // 1, so the size is 3 by 4.
  EXPECT_EQ(Rect(0.5, 1.2, 2.0, 2.9).integral(), Rect(0, 1, 3, 4));
  EXPECT_TRUE(Rect(0, 0, 0, 5).isEmpty());
  EXPECT_TRUE(Rect::null().isEmpty());
  EXPECT_FALSE(s.isEmpty());
  // The arguments run top, left, bottom, right: x = 2, y = 1, width 10 - 2 - 4 = 4, height 10 - 1
  // - 3 = 6.
  EXPECT_EQ(EdgeInsets(1, 2, 3, 4).insetRect(s), Rect(2, 1, 4, 6));
}

TEST(Geometry, AffineTransforms) {
  // concat applies the receiver first.
  AffineTransform t = AffineTransform::translation(3, 4).concat(AffineTransform::scale(2, 2));
  // Translating first takes (1, 1) to (4, 5), and scaling then doubles it to (8, 10). The opposite
  // order below gives (2, 2), then (5, 6).
  EXPECT_EQ(t.apply(Point{1, 1}), Point(8, 10));
  EXPECT_EQ(AffineTransform::scale(2, 2).concat(AffineTransform::translation(3, 4)).apply(Point{1, 1}),
            Point(5, 6));
  // translatedBy prepends, as the platform's transform helpers do.
  EXPECT_EQ(AffineTransform::scale(2, 2).translatedBy(3, 4).apply(Point{0, 0}), Point(6, 8));

  AffineTransform r = AffineTransform::rotation(std::numbers::pi / 2);
  expectNear(r.apply(Point{1, 0}), {0, 1});  // y down: +90 degrees turns x towards y

  AffineTransform m =
      AffineTransform::rotation(0.3).concat(AffineTransform::translation(5, -2)).scaledBy(2, 0.5);
  expectNear(m.concat(m.inverted()).apply(Point{7, 9}), {7, 9});
  // A zero scale makes the determinant 0, so there is no inverse to compute.
  AffineTransform singular = AffineTransform::scale(0, 1);
  EXPECT_EQ(singular.inverted(), singular);

  // A rectangle maps to the bounding box of its corners.
  Rect box = AffineTransform::rotation(std::numbers::pi / 2).apply(Rect{0, 0, 4, 2});
  // The corners land on (0, 0), (0, 4), (-2, 0) and (-2, 4), so x runs from -2 to 0 and y from 0
  // to 4.
  EXPECT_NEAR(box.x(), -2, 1e-9);
  EXPECT_NEAR(box.y(), 0, 1e-9);
  EXPECT_NEAR(box.width(), 2, 1e-9);
  EXPECT_NEAR(box.height(), 4, 1e-9);
  // Sizes ignore translation.
  EXPECT_EQ(AffineTransform(2, 0, 0, 3, 100, 100).apply(Size{1, 1}), Size(2, 3));
}

TEST(Color, FromHexAcceptsTheCommonForms) {
  struct Case {
    const char* text;
    std::array<uint8_t, 4> rgba;
  } cases[] = {
      {"1A2B3C", {0x1A, 0x2B, 0x3C, 255}},    {"#1a2b3c", {0x1A, 0x2B, 0x3C, 255}},
      {"0x1A2B3C", {0x1A, 0x2B, 0x3C, 255}},  {" #FFFFFF\n", {255, 255, 255, 255}},
      {"1A2B3C80", {0x1A, 0x2B, 0x3C, 0x80}}, {"#F0A", {0xFF, 0x00, 0xAA, 255}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    auto color = Color::fromHex(c.text);
    // An ASSERT, since reading an empty optional on the next line would be undefined.
    ASSERT_TRUE(color.has_value());
    EXPECT_EQ(color->toRGBA8(), c.rgba);
  }
}

TEST(Color, FromHexRejectsBadText) {
  for (const char* bad : {"", "#", "12345", "1234567", "GGHHII", "#1A2B3C4D5E", "1A 2B3C", "0x"}) {
    SCOPED_TRACE(bad);
    EXPECT_FALSE(Color::fromHex(bad).has_value());
    EXPECT_EQ(Color::fromHex(bad, Color::red()), Color::red());
  }
}

TEST(Color, ConversionsClampAndRound) {
  EXPECT_EQ(Color::fromRGB(300, -5, 128).toRGBA8(), (std::array<uint8_t, 4>{255, 0, 128, 255}));
  // Halves round up: 0.5 * 255 = 127.5 gives 128, and 0.25 * 255 = 63.75 gives 64.
  EXPECT_EQ(Color(1.2, -0.1, 0.5, 0.25).toRGBA8(), (std::array<uint8_t, 4>{255, 0, 128, 64}));
  EXPECT_EQ(Color::fromRGBHex(0x336699).toRGBA32(), 0x336699FFu);
  EXPECT_EQ(Color::red().withAlpha(0.5), Color(1, 0, 0, 0.5));
  EXPECT_TRUE(Color::clear().isClear());

  // Hue is a fraction of a full turn, so 1.0 must come back to red.
  struct Hsb {
    double h, s, b;
    Color expected;
  } hsb[] = {{0, 1, 1, Color::red()},
             {1.0 / 3, 1, 1, Color::green()},
             {2.0 / 3, 1, 1, Color::blue()},
             {0.5, 0, 0.4, Color::fromWhite(0.4)},
             {1.0, 1, 1, Color::red()}};
  for (const auto& c : hsb) {
    Color got = Color::fromHSB(c.h, c.s, c.b);
    // Compared as bytes because thirds have no exact binary value.
    EXPECT_EQ(got.toRGBA8(), c.expected.toRGBA8()) << c.h << " " << c.s << " " << c.b;
  }
}

}  // namespace Geometry_test
}  // namespace gfx
