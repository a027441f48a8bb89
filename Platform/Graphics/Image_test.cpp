#include "Graphics/Image.h"

#include <gif_lib.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <vector>

#include "Graphics/Context.h"
#include "Graphics/testing/ImageCompare.h"

namespace gfx {
namespace Image_test {

namespace fs = std::filesystem;
using Bytes = std::vector<uint8_t>;

constexpr uint32_t kRed = 0xFFFF0000, kGreen = 0xFF00FF00, kBlue = 0xFF0000FF, kHalfWhite = 0x80808080;

// An n x n pixel image: red, green / blue, half-transparent white quadrants.
Image quadrants(int n, double scale = 1) {
  std::vector<uint32_t> px(size_t(n) * n);
  for (int y = 0; y < n; ++y)
    for (int x = 0; x < n; ++x)
      px[size_t(y) * n + x] = y < n / 2 ? (x < n / 2 ? kRed : kGreen) : (x < n / 2 ? kBlue : kHalfWhite);
  return Image::fromARGB32(n, n, px.data(), size_t(n) * 4, scale);
}

fs::path home() { return fs::path(std::getenv("QUILLON_HOME")); }

void writeFile(const fs::path& p, const Bytes& b) {
  fs::create_directories(p.parent_path());
  std::ofstream(p, std::ios::binary)
      .write(reinterpret_cast<const char*>(b.data()), std::streamsize(b.size()));
}

// --- GIF fixture, written with giflib: frames of a 4 x 4 canvas with a 4-colour palette
// (0 transparent slot, 1 red, 2 green, 3 blue).
struct GifFrame {
  int left, top, width, height;
  int colorIndex;        // every pixel of the frame
  int delayCs;           // hundredths of a second
  int disposal;          // DISPOSE_*
  int transparentIndex;  // or NO_TRANSPARENT_COLOR
};

int gifWrite(GifFileType* gif, const GifByteType* data, int len) {
  auto* out = static_cast<Bytes*>(gif->UserData);
  out->insert(out->end(), data, data + len);
  return len;
}

Bytes makeGif(const std::vector<GifFrame>& frames) {
  Bytes out;
  int err = 0;
  GifFileType* gif = EGifOpen(&out, gifWrite, &err);
  EXPECT_NE(gif, nullptr);
  EGifSetGifVersion(gif, true);
  GifColorType colors[4] = {{0, 0, 0}, {255, 0, 0}, {0, 255, 0}, {0, 0, 255}};
  ColorMapObject* map = GifMakeMapObject(4, colors);
  EGifPutScreenDesc(gif, 4, 4, 8, 0, map);
  for (const auto& f : frames) {
    GraphicsControlBlock gcb{f.disposal, false, f.delayCs, f.transparentIndex};
    GifByteType ext[4];
    EGifGCBToExtension(&gcb, ext);
    EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, 4, ext);
    EGifPutImageDesc(gif, f.left, f.top, f.width, f.height, false, nullptr);
    std::vector<GifPixelType> line(size_t(f.width), GifPixelType(f.colorIndex));
    for (int y = 0; y < f.height; ++y) EGifPutLine(gif, line.data(), f.width);
  }
  EGifCloseFile(gif, &err);
  GifFreeMapObject(map);
  return out;
}

// Three frames: red canvas; a blue 2x2 square at (1,1) removed afterwards (disposal to
// background); a green pixel at (0,0).
Bytes threeFrameGif() {
  return makeGif({{0, 0, 4, 4, 1, 10, DISPOSAL_UNSPECIFIED, NO_TRANSPARENT_COLOR},
                  {1, 1, 2, 2, 3, 0, DISPOSE_BACKGROUND, NO_TRANSPARENT_COLOR},
                  {0, 0, 1, 1, 2, 50, DISPOSAL_UNSPECIFIED, NO_TRANSPARENT_COLOR}});
}

TEST(ImageCodec, PngRoundTripKeepsPixelsAndAlpha) {
  Image src = quadrants(8);
  Bytes png = src.pngData();
  ASSERT_TRUE(Image::isPng(png));
  Image back = Image::decode(png, 2);
  ASSERT_FALSE(back.isNull());
  EXPECT_EQ(back.scale(), 2);
  EXPECT_EQ(back.size(), Size(4, 4));
  auto diff = test::compareImages(src, back, 1);
  EXPECT_TRUE(diff.matches) << diff.summary;
  EXPECT_EQ(back.colorAt(7, 7).toRGBA8(), (std::array<uint8_t, 4>{255, 255, 255, 128}));
}

TEST(ImageCodec, JpegQualityAndMissingAlpha) {
  Image src = quadrants(32);
  Bytes high = src.jpegData(0.9), low = src.jpegData(0.1);
  ASSERT_TRUE(Image::isJpeg(high));
  ASSERT_TRUE(Image::isJpeg(low));
  EXPECT_LT(low.size(), high.size());
  Image back = Image::decode(high);
  ASSERT_FALSE(back.isNull());
  EXPECT_EQ(back.pixelWidth(), 32);
  auto c = back.colorAt(4, 4).toRGBA8();  // inside the red quadrant
  EXPECT_GT(c[0], 230);
  EXPECT_LT(c[1], 30);
  EXPECT_EQ(c[3], 255);
  // Half-transparent white has premultiplied grey 128 and comes out opaque grey.
  auto g = back.colorAt(28, 28).toRGBA8();
  EXPECT_NEAR(g[0], 128, 12);
  EXPECT_EQ(g[3], 255);
  EXPECT_TRUE(Image().jpegData(0.5).empty());
}

TEST(ImageCodec, GifFramesDelaysAndDisposal) {
  Bytes gifBytes = threeFrameGif();
  ASSERT_TRUE(Image::isGif(gifBytes));
  Image gif = Image::decode(gifBytes);
  ASSERT_TRUE(gif.isAnimated());
  ASSERT_EQ(gif.frames().size(), 3u);
  // 10 cs, 0 cs (played at 100 ms), 50 cs.
  EXPECT_EQ(gif.frameDelays(), (std::vector<double>{0.1, 0.1, 0.5}));
  EXPECT_DOUBLE_EQ(gif.duration(), 0.7);
  EXPECT_EQ(gif.size(), Size(4, 4));
  EXPECT_TRUE(gif.sharesBitmapWith(gif.frames()[0]));

  const Image& f1 = gif.frames()[1];
  EXPECT_EQ(f1.pixelARGB(0, 0), kRed);  // frame 2 draws over frame 1
  EXPECT_EQ(f1.pixelARGB(1, 1), kBlue);
  const Image& f2 = gif.frames()[2];
  EXPECT_EQ(f2.pixelARGB(0, 0), kGreen);
  EXPECT_EQ(f2.pixelARGB(1, 1), 0u);  // the blue square was disposed to transparent
  EXPECT_EQ(f2.pixelARGB(3, 3), kRed);

  Image still = Image::decode(makeGif({{0, 0, 4, 4, 1, 0, DISPOSAL_UNSPECIFIED, 1}}));
  ASSERT_FALSE(still.isNull());
  EXPECT_FALSE(still.isAnimated());
  EXPECT_EQ(still.pixelARGB(2, 2), 0u);  // the transparent index
}

TEST(ImageCodec, SignatureSniffing) {
  auto bytes = [](const char* s) { return Bytes(s, s + std::strlen(s)); };
  EXPECT_TRUE(Image::isGif(bytes("GIF89a...")));
  EXPECT_TRUE(Image::isGif(bytes("GIF87a")));
  EXPECT_FALSE(Image::isGif(bytes("GIF7")));
  EXPECT_FALSE(Image::isGif(bytes("GIF")));
  EXPECT_FALSE(Image::isPng(bytes("\x89PNG")));
}

// Damaged bytes of every format answer the null image and never crash.
TEST(ImageCodec, DamagedDataGivesNullImage) {
  struct Fixture {
    const char* name;
    Bytes bytes;
  } fixtures[] = {
      {"png", quadrants(16).pngData()}, {"jpeg", quadrants(16).jpegData(0.8)}, {"gif", threeFrameGif()}};
  for (const auto& f : fixtures) {
    SCOPED_TRACE(f.name);
    ASSERT_FALSE(Image::decode(f.bytes).isNull());
    for (double keep : {0.1, 0.3, 0.5, 0.75, 0.9}) {
      Bytes cut(f.bytes.begin(), f.bytes.begin() + std::ptrdiff_t(f.bytes.size() * keep));
      EXPECT_TRUE(Image::decode(cut).isNull()) << "kept " << keep;
    }
    Bytes headerOnly(f.bytes.begin(), f.bytes.begin() + 8);
    EXPECT_TRUE(Image::decode(headerOnly).isNull());
    // Random corruption after the signature: any answer but a crash is fine, and an image that
    // comes back has a sane size.
    std::mt19937 rng(7);
    for (int round = 0; round < 200; ++round) {
      Bytes bad = f.bytes;
      for (int k = 0; k < 4; ++k) bad[8 + rng() % (bad.size() - 8)] ^= uint8_t(1 + rng() % 255);
      Image img = Image::decode(bad);
      if (!img.isNull()) {
        EXPECT_LE(img.pixelWidth() * img.pixelHeight(), 1 << 26);
      }
    }
  }
  EXPECT_TRUE(Image::decode(Bytes{}).isNull());
  EXPECT_TRUE(Image::decode(Bytes(100, 0xAB)).isNull());
}

uint32_t crc32(const uint8_t* p, size_t n) {
  uint32_t c = 0xFFFFFFFFu;
  for (size_t i = 0; i < n; ++i) {
    c ^= p[i];
    for (int k = 0; k < 8; ++k) c = (c >> 1) ^ (0xEDB88320u & (0u - (c & 1)));
  }
  return ~c;
}

TEST(ImageCodec, RefusesHugeDeclaredSizes) {
  // A valid PNG whose header claims 100000 x 100000 pixels (fixed CRC): refused before any
  // pixel memory is taken.
  Bytes png = quadrants(4).pngData();
  auto put32 = [&](size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i) png[at + i] = uint8_t(v >> (24 - 8 * i));
  };
  put32(16, 100000);
  put32(20, 100000);
  put32(29, crc32(png.data() + 12, 17));
  EXPECT_TRUE(Image::decode(png).isNull());
}

TEST(ImageFiles, ScaleFromFileName) {
  struct Case {
    const char* name;
    double scale;
  } cases[] = {{"icon.png", 1}, {"icon@2x.png", 2}, {"a/b/icon@3x.png", 3}, {"icon@2x~iphone.png", 2},
               {"icon@2x", 2},  {"me@home.png", 1}, {"x@2xy.png", 1},       {"dir@2x/icon.png", 1}};
  for (const auto& c : cases) EXPECT_EQ(Image::scaleFromFileName(c.name), c.scale) << c.name;
}

TEST(ImageFiles, NamedLookupPrefersScreenScaleAndCaches) {
  fs::path root = home() / "named-resources";
  writeFile(root / "foo.png", quadrants(10).pngData());
  writeFile(root / "foo@2x.png", quadrants(20).pngData());
  writeFile(root / "bar.png", quadrants(6).pngData());
  writeFile(root / "baz@3x.png", quadrants(12).pngData());
  writeFile(root / "Home" / "photo.jpg", quadrants(8).jpegData(0.9));
  writeFile(root / "broken.png", Bytes{0x89, 'P', 'N', 'G'});
  Image::setResourceRoot(root.string());
  Image::setPreferredScale(2);

  struct Case {
    const char* name;
    double scale;  // 0: not found
    double width;  // points
  } cases[] = {{"foo", 2, 10},        {"foo.png", 2, 10}, {"foo@2x.png", 2, 10},
               {"bar", 1, 6},         {"baz", 3, 4},      {"Home/photo.jpg", 1, 8},
               {"missing", 0, 0},     {"broken", 0, 0},   {"../x", 0, 0},
               {"/etc/passwd", 0, 0}, {"", 0, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Image img = Image::named(c.name);
    if (c.scale == 0) {
      EXPECT_TRUE(img.isNull());
      continue;
    }
    ASSERT_FALSE(img.isNull());
    EXPECT_EQ(img.scale(), c.scale);
    EXPECT_EQ(img.size().width, c.width);
  }

  // Cached: the same bitmap comes back even after the file is gone, until the cache is cleared.
  Image first = Image::named("foo");
  fs::remove(root / "foo@2x.png");
  EXPECT_TRUE(Image::named("foo").sharesBitmapWith(first));
  Image::clearNamedCache();
  Image fallback = Image::named("foo");
  ASSERT_FALSE(fallback.isNull());
  EXPECT_EQ(fallback.scale(), 1);
  // A miss is not cached: a file that appears later is found.
  writeFile(root / "late.png", quadrants(2).pngData());
  EXPECT_FALSE(Image::named("late").isNull());
  Image::setResourceRoot("");
  EXPECT_TRUE(Image::named("bar").isNull());
}

TEST(ImageFiles, WritePngIsAllOrNothing) {
  fs::path dir = home() / "write-png";
  fs::create_directories(dir);
  Image img = quadrants(4);
  ASSERT_TRUE(img.writePng((dir / "ok.png").string()));
  EXPECT_TRUE(test::compareImages(Image::fromFile((dir / "ok.png").string()), img, 1).matches);
  EXPECT_FALSE(img.writePng((dir / "no-such-dir" / "x.png").string()));
  EXPECT_FALSE(Image().writePng((dir / "null.png").string()));
  EXPECT_FALSE(fs::exists(dir / "null.png"));
  for (const auto& e : fs::directory_iterator(dir))
    EXPECT_EQ(e.path().filename().string().find(".tmp"), std::string::npos) << "left a temporary file";
  EXPECT_TRUE(Image::fromFile((dir / "absent.png").string()).isNull());
}

// The golden check's count: only pixels beyond the tolerance in some channel count, the largest
// delta is reported whatever the tolerance, and a difference in the last pixel of a row or the
// last row counts like any other.
TEST(ImageCompare, CountsPixelsBeyondTheToleranceAndReportsTheLargestDelta) {
  const int w = 5, h = 3;
  std::vector<uint32_t> base(size_t(w) * h, 0xFF102030u), other = base;
  other[1 * w + 1] = 0xFF102033u;  // blue +3
  other[1 * w + 4] = 0xFF0C2030u;  // red -4, at the end of a row
  other[2 * w + 4] = 0xFF103830u;  // green +24, the very last pixel
  const Image a = Image::fromARGB32(w, h, base.data(), size_t(w) * 4);
  const Image b = Image::fromARGB32(w, h, other.data(), size_t(w) * 4);
  struct Case {
    int tolerance;
    int differing;
  } cases[] = {{0, 3}, {2, 3}, {3, 2}, {4, 1}, {24, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.tolerance);
    const auto diff = test::compareImages(a, b, c.tolerance);
    EXPECT_TRUE(diff.sameSize);
    EXPECT_EQ(diff.differingPixels, c.differing);
    EXPECT_EQ(diff.maxChannelDelta, 24);
    EXPECT_EQ(diff.matches, c.differing == 0);
  }
  EXPECT_TRUE(test::compareImages(b, b, 0).matches);
  EXPECT_EQ(test::compareImages(a, a, 0).maxChannelDelta, 0);
  EXPECT_TRUE(test::compareImages(a, b, 3, 2.0 / 15).matches);  // two of fifteen allowed
}

TEST(ImageOps, ScaleAndSharing) {
  Image img = quadrants(8);
  Image retina = img.withScale(2);
  EXPECT_TRUE(retina.sharesBitmapWith(img));
  EXPECT_EQ(retina.size(), Size(4, 4));
  EXPECT_EQ(img.size(), Size(8, 8));
  EXPECT_EQ(img.withScale(0).scale(), 1);  // a bad scale leaves the image as it was

  Image null;
  EXPECT_TRUE(null.isNull());
  EXPECT_EQ(null.size(), Size());
  EXPECT_TRUE(null.tinted(Color::red()).isNull());
  EXPECT_TRUE(null.cropped({0, 0, 1, 1}).isNull());
  EXPECT_TRUE(null.blurred(2).isNull());
  EXPECT_TRUE(Image::solidColor(Color::red(), {0, 5}).isNull());
}

TEST(ImageOps, SolidTintAndMask) {
  Image solid = Image::solidColor(Color::blue().withAlpha(0.5), {3, 2}, 2);
  ASSERT_EQ(solid.pixelWidth(), 6);
  ASSERT_EQ(solid.pixelHeight(), 4);
  EXPECT_EQ(solid.pixelARGB(5, 3), 0x80000080u);  // premultiplied

  Image tinted = quadrants(4, 2).tinted(Color::fromRGB(0, 0, 255));
  EXPECT_EQ(tinted.scale(), 2);
  EXPECT_EQ(tinted.pixelARGB(0, 0), 0xFF0000FFu);  // opaque red -> opaque blue
  EXPECT_EQ(tinted.pixelARGB(3, 3), 0x80000080u);  // half alpha kept
  EXPECT_EQ(quadrants(4).tinted(Color::white().withAlpha(0.5)).pixelARGB(0, 0), 0x80808080u);

  // A mask of opaque top / clear bottom, stretched over the image.
  std::vector<uint32_t> maskPx = {0xFF000000, 0x00000000};
  Image mask = Image::fromARGB32(1, 2, maskPx.data(), 4);
  Image masked = quadrants(8).masked(mask);
  EXPECT_EQ(masked.pixelARGB(0, 0), kRed);
  EXPECT_EQ(masked.pixelARGB(0, 7), 0u);
  // Grey masks: black lets through, white hides.
  std::vector<uint32_t> greyPx = {0xFF000000, 0xFFFFFFFF};
  Image byLuminance = quadrants(8).masked(Image::fromARGB32(1, 2, greyPx.data(), 4), true);
  EXPECT_EQ(byLuminance.pixelARGB(0, 0), kRed);
  EXPECT_EQ(byLuminance.pixelARGB(0, 7), 0u);
}

TEST(ImageOps, ScaledCroppedBlurred) {
  Image src = quadrants(4, 2);  // 2 x 2 points
  Image big = src.scaledTo({8, 8});
  ASSERT_EQ(big.pixelWidth(), 8);
  EXPECT_EQ(big.scale(), 1);
  EXPECT_EQ(big.pixelARGB(0, 0), kRed);
  EXPECT_EQ(big.pixelARGB(7, 0), kGreen);
  EXPECT_EQ(big.pixelARGB(0, 7), kBlue);

  Image crop = src.cropped({1, 0, 1, 1});  // points: the green quadrant
  ASSERT_EQ(crop.pixelWidth(), 2);
  EXPECT_EQ(crop.scale(), 2);
  EXPECT_EQ(crop.pixelARGB(0, 0), kGreen);
  EXPECT_EQ(crop.pixelARGB(1, 1), kGreen);
  EXPECT_EQ(src.cropped({1, 1, 5, 5}).pixelWidth(), 2);  // limited to the image
  EXPECT_TRUE(src.cropped({3, 3, 1, 1}).isNull());
  EXPECT_TRUE(src.cropped({0, 0, 0, 1}).isNull());

  // One opaque pixel blurs into a symmetric, fading spot.
  std::vector<uint32_t> dot(21 * 21, 0);
  dot[10 * 21 + 10] = 0xFFFFFFFF;
  Image spot = Image::fromARGB32(21, 21, dot.data(), 21 * 4).blurred(2);
  uint32_t centre = spot.pixelARGB(10, 10) >> 24, near = spot.pixelARGB(12, 10) >> 24;
  EXPECT_GT(centre, near);
  EXPECT_GT(near, 0u);
  EXPECT_EQ(spot.pixelARGB(12, 10), spot.pixelARGB(8, 10));
  EXPECT_EQ(spot.pixelARGB(10, 12), spot.pixelARGB(12, 10));
  EXPECT_EQ(spot.pixelARGB(0, 0) >> 24, 0u);
}

TEST(ImageOps, StretchableCaps) {
  Image img = quadrants(20, 2);  // 10 x 10 points
  Image s = img.stretchable({2, 3, 4, 5});
  EXPECT_TRUE(s.isStretchable());
  EXPECT_TRUE(s.sharesBitmapWith(img));
  EXPECT_EQ(s.capInsets(), EdgeInsets(2, 3, 4, 5));
  // Caps larger than the image shrink in proportion.
  EXPECT_EQ(img.stretchable({0, 15, 0, 5}).capInsets(), EdgeInsets(0, 7.5, 0, 2.5));
  EXPECT_EQ(img.stretchableWithLeftCap(4, 0).capInsets(), EdgeInsets(0, 4, 0, 5));
  EXPECT_EQ(img.stretchableWithLeftCap(4, 6).capInsets(), EdgeInsets(6, 4, 3, 5));
  EXPECT_FALSE(img.isStretchable());
}

}  // namespace Image_test
}  // namespace gfx
