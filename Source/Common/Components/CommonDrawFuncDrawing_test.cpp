// The shared drawing helpers: what they paint (pixel probes), which graphics state they leave set,
// how texts are fitted, and at which scale bundle pictures come back.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>

#include "CommonDrawFunc.h"
#include "Foundation/Sandbox.h"
#include "NSString+Util.h"

namespace yrk {
namespace CommonDrawFuncDrawing_test {

const gfx::Color kRed = gfx::Color::red();
const gfx::Color kBlue = gfx::Color::blue();
const gfx::Color kGreen = gfx::Color::green();

bool near(gfx::Color a, gfx::Color b, double tolerance = 0.03) {
  return std::abs(a.r - b.r) < tolerance && std::abs(a.g - b.g) < tolerance && std::abs(a.b - b.b) < tolerance &&
         std::abs(a.a - b.a) < tolerance;
}

TEST(CommonDrawFunc, MakeRectByPointIsASquareOfSideRadius) {
  EXPECT_EQ(CommonDrawFunc::makeRectByPoint({5, 5}, 10), (gfx::Rect{0, 0, 10, 10}));
}

TEST(CommonDrawFunc, LinesFromARectangleAndSmoothedLines) {
  gfx::Context ctx{gfx::Size{60, 40}};
  const double blue[] = {0, 0, 1, 1};
  CommonDrawFunc::drawLineInRectColorsWidthCap(ctx, {5, 10.5, 40, 0}, blue, 1, 0);
  const gfx::Point two[] = {{5, 30.5}, {45, 30.5}};
  CommonDrawFunc::drawLinePtsCountClrWidthAllowsAntialiasing(ctx, two, 2, kRed, 1, true);
  const gfx::Image image = ctx.makeImage();
  EXPECT_TRUE(near(image.colorAt(25, 10), kBlue)) << "a rectangle of height 0 is a horizontal segment";
  EXPECT_EQ(image.colorAt(50, 10).a, 0) << "ending at x + width";
  EXPECT_TRUE(near(image.colorAt(25, 30), kRed)) << "two smoothed points are a straight segment";
  EXPECT_EQ(ctx.saveDepth(), 0);
}

TEST(CommonDrawFunc, StateLeftSetOrSaved) {
  gfx::Context ctx{gfx::Size{20, 20}};
  CommonDrawFunc::fillRect(ctx, {0, 0, 5, 5}, kRed);
  EXPECT_EQ(ctx.fillColor(), kRed) << "fillRect leaves its colour";
  CommonDrawFunc::fillEllipse(ctx, {0, 0, 10, 10}, kBlue);
  EXPECT_EQ(ctx.fillColor(), kRed) << "fillEllipse restores";
  CommonDrawFunc::drawRect2(ctx, {0, 0, 5, 5}, kGreen, 3);
  EXPECT_EQ(ctx.strokeColor(), kGreen);
  EXPECT_EQ(ctx.lineWidth(), 3);
  const gfx::Point line[] = {{0, 0}, {10, 10}};
  const double dashes[] = {2, 2};
  CommonDrawFunc::drawDashLine(ctx, line, 2, kBlue, 5, dashes, 2);
  EXPECT_EQ(ctx.lineWidth(), 3) << "the dashed line works in a saved state";
  CommonDrawFunc::fillRoundedRect(nullptr, {0, 0, 5, 5}, kBlue, 2);  // no context: nothing, no crash
}

TEST(CommonDrawFunc, GradientsRunInTheirDirections) {
  gfx::Context ctx{gfx::Size{100, 100}};
  const double redToBlue[] = {1, 0, 0, 1, 0, 0, 1, 1};
  CommonDrawFunc::drawLinearGradientInRect(ctx, {0, 0, 20, 100}, redToBlue);
  CommonDrawFunc::drawGradientRect(ctx, {30, 0, 20, 100}, redToBlue, 2, false);
  const gfx::Image image = ctx.makeImage();
  EXPECT_TRUE(near(image.colorAt(10, 10), kRed)) << "linear: top quarter the first colour";
  EXPECT_TRUE(near(image.colorAt(10, 90), kBlue)) << "linear: bottom quarter the second";
  EXPECT_GT(image.colorAt(40, 2).r, 0.9) << "rectangle: first colour at the top";
  EXPECT_GT(image.colorAt(40, 97).b, 0.9) << "rectangle: last colour at the bottom";
  EXPECT_EQ(image.colorAt(60, 50).a, 0) << "not beyond the rectangle";

  gfx::Context rounded{gfx::Size{40, 100}};
  CommonDrawFunc::drawGradientRoundedRect(rounded, {0, 0, 40, 100}, 6, redToBlue, 8, kGreen);
  const gfx::Image r = rounded.makeImage();
  EXPECT_GT(r.colorAt(20, 95).r, 0.8) << "rounded: first colour at the bottom";
  EXPECT_GT(r.colorAt(20, 5).b, 0.8) << "rounded: last colour at the top";
  EXPECT_EQ(rounded.strokeColor(), kGreen) << "the border colour is left set";

  gfx::Context thin{gfx::Size{10, 10}};
  CommonDrawFunc::drawGradientRoundedRect(thin, {0, 0, 0.5, 10}, 2, redToBlue, 8, kGreen);
  EXPECT_EQ(thin.makeImage().colorAt(0, 5).a, 0) << "too thin to have a shape: nothing, no NaN geometry";
}

TEST(CommonDrawFunc, GradientUnderASmoothedLineStaysBelowIt) {
  gfx::Context ctx{gfx::Size{100, 60}};
  const gfx::Point pts[] = {{0, 20}, {50, 20}, {100, 20}};
  const gfx::Color colors[] = {kGreen, kGreen};
  CommonDrawFunc::fillGradientPolygon(ctx, {0, 0, 100, 50}, pts, 3, colors);
  const gfx::Image image = ctx.makeImage();
  EXPECT_EQ(image.colorAt(50, 10).a, 0);
  EXPECT_TRUE(near(image.colorAt(50, 40), kGreen));
  EXPECT_EQ(image.colorAt(50, 55).a, 0);
}

TEST(CommonDrawFunc, DisplayStringsAreFittedOnlyWhenAsciiAndTooWide) {
  const gfx::Font font = gfx::Font::systemFont(14);
  const std::string longText = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
  const std::string fitted = CommonDrawFunc::getDspString(longText, font, {0, 0, 60, 20});
  EXPECT_LT(fitted.size(), longText.size());
  EXPECT_EQ(longText.rfind(fitted, 0), 0u) << "cut from the end, no mark added";
  EXPECT_LE(NSString_Adaptor::adaptorSizeWithFont(fitted, font).width, 61);
  EXPECT_EQ(CommonDrawFunc::getDspString(longText, font, {0, 0, 1, 20}), "A") << "never below one character";
  EXPECT_EQ(CommonDrawFunc::getDspString("上证指数上证指数上证指数", font, {0, 0, 10, 20}), "上证指数上证指数上证指数");
  EXPECT_EQ(CommonDrawFunc::getDspString(longText, font, {0, 0, 300, 20}), longText);
}

TEST(CommonDrawFunc, StringInRectWithSizeZeroUsesSixteenPoints) {
  const auto paint = [](int size) {
    gfx::Context ctx{gfx::Size{120, 40}};
    CommonDrawFunc::drawStringInRect2(ctx, false, size, true, std::string("9.99"), {0, 0, 120, 40},
                                      gfx::TextAlignment::Left, kRed);
    EXPECT_EQ(ctx.fillColor(), kRed) << "colour left set";
    return ctx.makeImage();
  };
  const gfx::Image zero = paint(0), sixteen = paint(16), twelve = paint(12);
  EXPECT_EQ(zero.pngData(), sixteen.pngData());
  EXPECT_NE(zero.pngData(), twelve.pngData());

  gfx::Context none{gfx::Size{10, 10}};
  CommonDrawFunc::drawStringInRect2(none, false, 0, true, std::nullopt, {0, 0, 10, 10}, gfx::TextAlignment::Left, kRed);
  EXPECT_EQ(none.fillColor(), gfx::Context(gfx::Size{10, 10}).fillColor()) << "no text: nothing at all";
}

TEST(CommonDrawFunc, VerticallyCentredTextOfOneShortLine) {
  gfx::Context ctx{gfx::Size{100, 60}};
  const gfx::Font font = gfx::Font::systemFont(12);
  CommonDrawFunc::drawStrInRectRectFontColorIsvercenterAlignment(ctx, "A", {0, 0, 100, 60}, font, kRed, true,
                                                                 gfx::TextAlignment::Left);
  const gfx::Image image = ctx.makeImage();
  int top = 60, bottom = -1;
  for (int y = 0; y < 60; ++y)
    for (int x = 0; x < 100; ++x)
      if (image.colorAt(x, y).a > 0.3) top = std::min(top, y), bottom = std::max(bottom, y);
  ASSERT_GE(bottom, 0);
  EXPECT_NEAR((top + bottom) / 2.0, 30, 8) << "the line sits around the middle";
}

TEST(CommonDrawFunc, BundlePicturesComeBackAtTheirScale) {
  const std::string folder = fnd::Sandbox::tmp() + "/drawfunc-bundle";
  std::filesystem::create_directories(folder);
  ASSERT_TRUE(gfx::Image::solidColor(kRed, {40, 40}, 1).writePng(folder + "/mark.png"));
  ASSERT_TRUE(gfx::Image::solidColor(kRed, {40, 40}, 1).writePng(folder + "/mark@2x.png"));
  EXPECT_EQ(CommonDrawFunc::scaleImageNamedScaleBundle("mark.png", 2, folder).size(), (gfx::Size{20, 20}));
  EXPECT_EQ(CommonDrawFunc::retinaImageNamed("mark@2x.png", folder).size(), (gfx::Size{20, 20}));
  EXPECT_EQ(CommonDrawFunc::imageNamedBundle("mark.png", folder).size(), (gfx::Size{40, 40}));
  EXPECT_EQ(CommonDrawFunc::imageNamedBundle("mark@2x.png", folder).size(), (gfx::Size{20, 20}))
      << "the scale from the file name";
  EXPECT_TRUE(CommonDrawFunc::imageNamedBundle("missing.png", folder).isNull());
  EXPECT_TRUE(CommonDrawFunc::scaleImageNamedScaleBundle("missing.png", 2, folder).isNull());
  EXPECT_EQ(CommonDrawFunc::scaleImage(gfx::Image::solidColor(kRed, {30, 30}, 1), 3).size(), (gfx::Size{10, 10}));
  EXPECT_EQ(CommonDrawFunc::getLineImage(24, kBlue).size(), (gfx::Size{24, 1}));
}

TEST(CommonDrawFunc, BitmapsAreDrawnUprightIntoATopLeftView) {
  gfx::Context picture{gfx::Size{10, 10}};
  picture.setFillColor(kRed);
  picture.fillRect({0, 0, 10, 5});
  picture.setFillColor(kBlue);
  picture.fillRect({0, 5, 10, 5});
  gfx::Context ctx{gfx::Size{10, 10}};
  CommonDrawFunc::drawImageRtImgRefAlpha(ctx, {0, 0, 10, 10}, picture.makeImage(), 1);
  const gfx::Image image = ctx.makeImage();
  EXPECT_TRUE(near(image.colorAt(5, 1), kRed)) << "top stays on top";
  EXPECT_TRUE(near(image.colorAt(5, 8), kBlue));
}

}  // namespace CommonDrawFuncDrawing_test
}  // namespace yrk
