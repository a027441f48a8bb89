/*
 * Checks the text, colour, label, image and image-view helpers against tables of expected values,
 * sizes measured on the same gfx layout, and pixels read back from drawn images. The pure helpers
 * are called directly. The file test writes PNG files to the caches folder, and the image-view
 * test runs a local HTTP server whose answers it can hold back, turning the main run loop until a
 * picture has arrived. In that last test the order of requests and releases is what is being
 * tested.
 */
#include "NSString+Util.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "Foundation/RunLoop.h"
#include "Foundation/Sandbox.h"
#include "Graphics/Context.h"
#include "Graphics/TextLayout.h"
#include "ImageHttpServer.h"
#include "UIColor+Util.h"
#include "UIImage+Masks.h"
#include "UIImage+Util.h"
#include "YRKURLCacheManager.h"

namespace yrk {
namespace NSString_Util_test {

TEST(NSStringUtilTest, AmountsPhonesAndDigests) {
  struct Amount {
    const char* text;
    const char* expected;
  };
  // The rows sit on the edges of the units: 9999 is the last amount given in full, 99999999 the
  // last below the largest unit, and 100000500 has a remainder of 500, too small to show. "abc"
  // reads as 0.
  const Amount amounts[] = {
      {"123456789", "1亿2345万"}, {"100000500", "1亿"}, {"9999", "9999元"}, {"50000", "5万"},
      {"0", "0元"},              {"abc", "0元"},       {"99999999", "9999万"},
  };
  for (const auto& a : amounts) EXPECT_EQ(NSString_Util::cnNumber(a.text), a.expected) << a.text;

  struct Phone {
    const char* text;
    bool valid;
  };
  // After the valid number, each row breaks one rule: ten digits, twelve digits, a wrong first
  // digit, a letter at the end, and no text.
  const Phone phones[] = {{"13800138000", true}, {"1380013800", false}, {"138001380001", false},
                          {"23800138000", false}, {"1380013800a", false}, {"", false}};
  for (const auto& p : phones) EXPECT_EQ(NSString_Util::isValidPhoneNumber(p.text), p.valid) << p.text;

  // This is the published MD5 test value for "abc", so the digest is checked against the standard
  // and not against the helper's own output.
  EXPECT_EQ(NSString_Util::md5String("abc"), "900150983cd24fb0d6963f7d28e17f72");
  EXPECT_FALSE(NSString_Util::md5String("").has_value());
  EXPECT_TRUE(NSString_Util::hasString("上证指数", "指数"));
  EXPECT_FALSE(NSString_Util::hasString("上证指数", ""));
}

TEST(NSStringUtilTest, QueriesAndPercentEscapes) {
  EXPECT_EQ(NSString_Util::queryStringToDic("http://h/p?a=1&b=2&c"), fnd::Value::dictionary({{"a", "1"}, {"b", "2"}}));
  // "%41" decodes to "A" but is then replaced by the later x, whose value ends at its second "=".
  // The y pair is dropped, because its bytes are not ASCII.
  EXPECT_EQ(NSString_Util::queryStringToDic("x=%41&y=%E4%B8%AD&x=2=3"), fnd::Value::dictionary({{"x", "2"}}));
  // The same "%41" stays as written here, which tells the two readers apart.
  EXPECT_EQ(NSString_Util::queryParamToDic("a=%41&b=c=d"), fnd::Value::dictionary({{"a", "%41"}, {"b", "c"}}));

  // Command texts: exact names, values as sent with their own "=", a repeated name answers none.
  const std::string command = "https://h/p?yrk_browser_url&goto=1&curl=x&url=https://o/a?x=1&y=2&e=";
  // The first piece, up to "yrk_browser_url", has no "=" and adds nothing. The url value keeps its
  // own "=" but ends at the next "&", so y becomes a parameter of the command.
  EXPECT_EQ(NSString_Util::commandParameters(command),
            fnd::Value::dictionary({{"goto", "1"},
                                    {"curl", "x"},
                                    {"url", "https://o/a?x=1"},
                                    {"y", "2"},
                                    {"e", ""}}));
  // The offset marks only the start of a value, so the text from there runs on past the value's
  // end. "curl=" comes earlier and ends in "url=", so a plain search for "url=" would stop too
  // soon.
  EXPECT_EQ(command.substr(NSString_Util::commandParameterOffset(command, "url")), "https://o/a?x=1&y=2&e=");
  // Part of a name does not match; names are compared whole.
  EXPECT_EQ(NSString_Util::commandParameterOffset(command, "ur"), std::string::npos);
  EXPECT_FALSE(NSString_Util::commandParameters("yrk_browser_url&type=1&kind=2&type=1").has_value());

  EXPECT_EQ(NSString_URLEncode::encodeToPercentEscapeString("a b&c=中/"), "a%20b%26c%3D%E4%B8%AD%2F");
  // Both kinds of escape in one text: the plus turns into a space, and "%26" into a literal "&".
  EXPECT_EQ(NSString_URLEncode::decodeFromPercentEscapeString("a+b%26%E4%B8%AD"), "a b&中");
  // The byte FF cannot occur in UTF-8, so decoding has to answer none.
  EXPECT_FALSE(NSString_URLEncode::decodeFromPercentEscapeString("%FF").has_value());
}

TEST(UIColorUtilTest, HexTextsAndPackedIntegers) {
  struct Case {
    const char* text;
    gfx::Color expected;
  };
  // Texts shorter than six digits give black, an unreadable pair such as "zz" counts as 0, and
  // digits after the sixth are ignored, so alpha stays 1.
  const Case cases[] = {
      {"FF8000", {1, 128 / 255.0, 0, 1}},
      {"FFF", gfx::Color::black()},
      {"FFFFF", gfx::Color::black()},
      {"zz00ff", {0, 0, 1, 1}},
      {"00ff00aa", {0, 1, 0, 1}},
  };
  for (const auto& c : cases) EXPECT_EQ(UIColor_Util::getColor(c.text), c.expected) << c.text;
  EXPECT_EQ(UIColor_Util::colorFromRGB(0x336699), gfx::Color(0x33 / 255.0, 0x66 / 255.0, 0x99 / 255.0, 1));
  EXPECT_EQ(UIColor_RGB::color255WithRed(255, 0, 51), gfx::Color(1, 0, 51 / 255.0, 1));
  gfx::Color random = UIColor_Util::randomColor();
  EXPECT_EQ(random.a, 1);
  EXPECT_TRUE(random.r >= 0 && random.r <= 1);
}

TEST(NSStringAdaptorTest, MeasuresOnTheRealTextLayout) {
  gfx::Font font = gfx::Font::systemFont(14);
  gfx::Size one = NSString_Adaptor::adaptorSizeWithFont("自选股 600000", font);
  EXPECT_GT(one.width, 40);
  EXPECT_EQ(one, gfx::measureText("自选股 600000", font, {}, gfx::LineBreakMode::Clip, 1));
  // The limit is the width of one entry, so four entries have to wrap, while the height of 1000
  // leaves room for every line.
  gfx::Size wrapped = NSString_Adaptor::adaptorSizeWithFontConstrainedToSizeLineBreakMode(
      "自选股 自选股 自选股 自选股", font, {one.width, 1000}, gfx::LineBreakMode::WordWrap);
  EXPECT_LE(wrapped.width, one.width);
  // One and a half lines is a bound that only text of more than one line passes, whatever the
  // exact line spacing.
  EXPECT_GT(wrapped.height, one.height * 1.5);
  EXPECT_EQ(NSString_getTextSize::getTextSize(fnd::Value(12), font), gfx::Size::zero());
  EXPECT_EQ(NSString_getTextSize::getTextSize(fnd::Value("abc"), font), NSString_Adaptor::adaptorSizeWithFont("abc", font));

  // Centred: the text's top lies half the spare height below the rectangle's top.
  gfx::Context ctx({100, 40}, 1);
  gfx::Size measured = NSString_Adaptor::adaptorDrawCenterInRect(ctx, "Hg", {0, 0, 100, 40}, font, gfx::Color::black());
  EXPECT_EQ(measured, NSString_Adaptor::adaptorSizeWithFontConstrainedToSizeLineBreakMode("Hg", font, {100, 40},
                                                                                        gfx::LineBreakMode::Clip));
  gfx::Image drawn = ctx.makeImage();
  int firstInkRow = -1, lastInkRow = -1;
  // Rows are scanned from the top, so the first hit fixes firstInkRow and later hits move
  // lastInkRow down. The alpha limit of 0.5 leaves out faint edge pixels. If nothing was drawn,
  // firstInkRow stays -1 and fails the check against the top.
  for (int y = 0; y < drawn.pixelHeight(); ++y)
    for (int x = 0; x < drawn.pixelWidth(); ++x)
      if (drawn.colorAt(x, y).a > 0.5) {
        if (firstInkRow < 0) firstInkRow = y;
        lastInkRow = y;
      }
  double top = (40 - measured.height) / 2;
  EXPECT_GE(firstInkRow, int(top));
  // One extra row is allowed because the measured height may put the box between two pixel rows.
  EXPECT_LE(lastInkRow, int(top + measured.height) + 1);
}

TEST(UILabelUtilTest, FittingFontStepsDownToTwelve) {
  const std::string text = "沪深300指数成分股实时行情";
  // The widths come from the layout itself, so a case can ask for a width that a size fits
  // exactly, which counts as fitting.
  double at16 = gfx::measureText(text, gfx::Font::systemFont(16), {}, gfx::LineBreakMode::Clip, 1).width;
  double at14 = gfx::measureText(text, gfx::Font::systemFont(14), {}, gfx::LineBreakMode::Clip, 1).width;
  struct Case {
    double base, width, expected;
  };
  const Case cases[] = {
      {16, at16, 16},         // fits at once
      {16, at14, 14},         // one size at a time until it fits
      {13, 10, 12},           // too wide at 13: 12 without measuring again
      {16, 10, 12},           // never fits: stops at 12
  };
  for (const auto& c : cases) EXPECT_EQ(UILabel_Util::fontForText(text, c.base, c.width), c.expected) << c.base << " " << c.width;

  auto label = UILabel_FastCreation::labelWithText("涨跌幅", 15, gfx::Color::red());
  EXPECT_EQ(label->font().pointSize(), 15);
  EXPECT_EQ(label->backgroundColor(), gfx::Color::clear());
  EXPECT_GT(label->frame().size.width, 0);
}

TEST(UIImageUtilTest, ColourImagesAndCaps) {
  gfx::Image dot = UIImage_Util::imageWithColor(gfx::Color::red());
  EXPECT_EQ(dot.size(), gfx::Size(1, 1));
  EXPECT_EQ(dot.scale(), 1);
  gfx::Image half = UIImage_Util::imageWithColorSizeAlpha(gfx::Color::blue(), {4, 3}, 0.5);
  EXPECT_EQ(half.size(), gfx::Size(4, 3));
  EXPECT_NEAR(half.colorAt(0, 0).a, 0.5, 0.01);
  gfx::Image caps =
      UIImage_Util::resizedImageWithLeftCapTopCap(gfx::Image::solidColor(gfx::Color::white(), {20, 20}), 3, 4);
  // Caps of 3 and 4 each come with an opposite inset one larger, 4 and 5.
  EXPECT_EQ(caps.capInsets(), gfx::EdgeInsets(4, 3, 5, 4));
  EXPECT_TRUE(UIImage_Util::centerResizeImage(half).isStretchable());
  gfx::Image tinted = UIImage_Util::maskWithColor(half, gfx::Color::green());
  EXPECT_EQ(tinted.colorAt(0, 0).g > 0.9, true);
  EXPECT_EQ(UIImage_Util::retinaImage(dot).scale(), 2);
}

// Masks: a grey mask hides where it is white; a shape takes the picture filled into it, centred.
TEST(UIImageUtilTest, MasksCutThroughGreyAndIntoShapes) {
  // Builds a test picture of two equal halves at scale 1, split left and right or top and bottom,
  // so a pixel's colour tells which half it came from.
  auto halves = [](gfx::Size size, gfx::Color first, gfx::Color second, bool sideBySide) {
    gfx::Context ctx(size, 1);
    ctx.setFillColor(first);
    ctx.fillRect(sideBySide ? gfx::Rect{0, 0, size.width / 2, size.height} : gfx::Rect{0, 0, size.width, size.height / 2});
    ctx.setFillColor(second);
    ctx.fillRect(sideBySide ? gfx::Rect{size.width / 2, 0, size.width / 2, size.height}
                            : gfx::Rect{0, size.height / 2, size.width, size.height / 2});
    return ctx.makeImage();
  };
  const gfx::Image red = gfx::Image::solidColor(gfx::Color::red(), {8, 4});
  // The 2 x 1 mask is stretched over the 8 x 4 picture: columns 0 to 3 fall under black and stay,
  // columns 4 to 7 under white and vanish. Columns 1 and 6 lie well inside each half.
  gfx::Image cut = UIImage_Util::maskimagewithMask(red, halves({2, 1}, gfx::Color::black(), gfx::Color::white(), true));
  ASSERT_EQ(cut.size(), gfx::Size(8, 4));
  EXPECT_EQ(cut.colorAt(1, 1), gfx::Color::red());
  EXPECT_EQ(cut.colorAt(6, 1).a, 0);
  EXPECT_TRUE(UIImage_Util::maskimagewithMask(red, gfx::Image()).isNull());

  // A 20 x 10 picture, red then blue, into a 10 x 10 shape whose lower half is clear: scaled by
  // the larger ratio (1) it overhangs 5 points on each side.
  const gfx::Image picture = halves({20, 10}, gfx::Color::red(), gfx::Color::blue(), true);
  const gfx::Image shape = halves({10, 10}, gfx::Color::white(), gfx::Color::clear(), false);
  gfx::Image fitted = UIImage_Util::maskWithImage(picture, shape);
  ASSERT_EQ(fitted.size(), gfx::Size(10, 10));
  // The shape shows picture columns 5 to 14, and the colours meet at picture column 10, which is
  // column 5 of the result. Column 2 is therefore red and column 7 blue.
  EXPECT_EQ(fitted.colorAt(2, 2), gfx::Color::red());
  EXPECT_EQ(fitted.colorAt(7, 2), gfx::Color::blue());
  EXPECT_EQ(fitted.colorAt(2, 7).a, 0);
  // A tall picture fills the width and is cut at the top and bottom alike.
  const gfx::Image tall = halves({5, 40}, gfx::Color::red(), gfx::Color::blue(), false);
  gfx::Image square = UIImage_Util::maskWithImage(tall, gfx::Image::solidColor(gfx::Color::white(), {10, 10}, 2));
  EXPECT_EQ(square.scale(), 2);
  // The 5 x 40 picture is scaled by 2 to 10 x 80, and 35 points are cut at each end. The colours
  // meet 5 points down, at pixel row 10 for scale 2, so rows 4 and 16 lie on either side.
  EXPECT_EQ(square.colorAt(10, 4), gfx::Color::red());
  EXPECT_EQ(square.colorAt(10, 16), gfx::Color::blue());
  EXPECT_TRUE(UIImage_Util::maskWithImage(gfx::Image(), shape).isNull());
}

// Files read through the helper set take their scale from the "@2x" marker of their name, as the
// platform reads image files.
TEST(UIImageUtilTest, BundleFilesKeepTheScaleOfTheirName) {
  const std::string folder = fnd::Sandbox::libraryCaches() + "/helpers-bundle-images";
  std::filesystem::create_directories(folder);
  const gfx::Image pixels = gfx::Image::solidColor(gfx::Color::green(), {40, 40});
  // Both files hold the same 40 x 40 pixels, so a difference in size can come only from the scale:
  // 40 / 2 = 20 points.
  ASSERT_TRUE(pixels.writePng(folder + "/mark.png"));
  ASSERT_TRUE(pixels.writePng(folder + "/mark@2x.png"));
  EXPECT_EQ(UIImage_Util::imageNamedBundle("mark.png", folder).size(), gfx::Size(40, 40));
  EXPECT_EQ(UIImage_Util::imageNamedBundle("mark@2x.png", folder).size(), gfx::Size(20, 20));
  EXPECT_EQ(UIImage_Util::retinaImageNamed("mark.png", folder).size(), gfx::Size(20, 20));
  EXPECT_TRUE(UIImage_Util::imageNamedBundle("missing.png", folder).isNull());
}

// Image views reused for another URL before the first picture arrived show only the new one.
TEST(UIImageViewUtilTest, AReusedViewNeverShowsTheEarlierPicture) {
  quillon::peers::ImageHttpServer server;
  ASSERT_TRUE(server.start());
  auto red = gfx::Image::solidColor(gfx::Color::red(), {4, 4}).pngData();
  auto blue = gfx::Image::solidColor(gfx::Color::blue(), {4, 4}).pngData();
  server.setImage("/a.png", red, "image/png");
  server.setImage("/b.png", blue, "image/png");
  // Held before the view asks for it, so the first picture cannot arrive until the test releases
  // it.
  server.setHeld("/a.png", true);
  auto manager = YRKURLCacheManager::create(fnd::Sandbox::libraryCaches() + "/helpers-image-test");

  auto view = std::make_shared<ui::ImageView>(gfx::Rect{0, 0, 4, 4});
  gfx::Image placeholder = gfx::Image::solidColor(gfx::Color::white(), {4, 4});
  UIImageView_Util::setImageWithUrlStringReloadPlaceHolderImage(view, server.urlFor("/a.png"), false, placeholder,
                                                                manager);
  // The placeholder comes on the main queue after the cache's look, which may be after the
  // request has reached the server.
  ASSERT_TRUE(fnd::RunLoop::main().runUntil(
      [&] { return server.heldCount("/a.png") == 1 && !view->image().isNull(); }, 20));
  EXPECT_EQ(view->image().colorAt(0, 0), gfx::Color::white());  // the placeholder meanwhile
  UIImageView_Util::setImageWithUrlStringReloadPlaceHolderImage(view, server.urlFor("/b.png"), false, placeholder,
                                                                manager);
  ASSERT_TRUE(fnd::RunLoop::main().runUntil(
      [&] { return !view->image().isNull() && view->image().colorAt(0, 0) == gfx::Color::blue(); }, 20));
  // The answer to the first request goes out only now, after the view already shows the second
  // picture. Holding is switched off too, so that the next request for the same URL is not kept
  // back.
  server.release("/a.png");
  server.setHeld("/a.png", false);
  // A second view asks for the first URL, so its answer is surely decoded and handed out.
  auto other = std::make_shared<ui::ImageView>(gfx::Rect{0, 0, 4, 4});
  UIImageView_Util::setImageWithUrlString(other, server.urlFor("/a.png"));
  ASSERT_TRUE(fnd::RunLoop::main().runUntil(
      [&] { return !other->image().isNull() && other->image().colorAt(0, 0) == gfx::Color::red(); }, 20));
  // Drains what is still queued on the main loop, so that a late red picture for the reused view
  // would be in place before the check.
  fnd::RunLoop::main().runUntilIdle();
  EXPECT_EQ(view->image().colorAt(0, 0), gfx::Color::blue());

  // An empty URL clears the view and does not leave the last picture standing.
  UIImageView_Util::setImageWithUrlString(view, "");
  EXPECT_TRUE(view->image().isNull());
}

}  // namespace NSString_Util_test
}  // namespace yrk
