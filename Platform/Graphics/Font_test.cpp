/*
 * Checks the font layer from outside, through the public Font calls and the sizes TextLayout
 * measures with those fonts. Names go through resolution to a family, weight and slant, and the
 * expected values follow from that path. The engine behind the calls is one per process, so a file
 * registered or a name mapped by one test stays in force for tests that run later in the same
 * process. The results depend on the installed fonts: the Noto CJK families are needed.
 */
#include "Graphics/Font.h"
#include "Graphics/TextLayout.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

namespace gfx {
namespace Font_test {

TEST(FontTest, SystemFontIsTheCjkFamilyWithSaneMetrics) {
  // Stops the test here, because without this family systemFamily() answers "sans-serif" and the
  // checks below would measure some other face.
  ASSERT_TRUE(Font::isFamilyInstalled("Noto Sans CJK SC")) << "fonts-noto-cjk is needed";
  EXPECT_EQ(Font::systemFamily(), "Noto Sans CJK SC");
  for (double size : {9.0, 14.0, 17.5, 40.0}) {
    SCOPED_TRACE(size);
    Font f = Font::systemFont(size);
    EXPECT_EQ(f.pointSize(), size);
    EXPECT_GT(f.ascender(), 0);
    EXPECT_LT(f.descender(), 0);
    EXPECT_GE(f.leading(), 0);
    // Compared with a tolerance of a few last digits: lineHeight() sums the unit metrics and
    // multiplies once, the right side multiplies each term first, so rounding can differ.
    EXPECT_DOUBLE_EQ(f.lineHeight(), f.ascender() - f.descender() + f.leading());
    EXPECT_GT(f.xHeight(), 0);
    EXPECT_GT(f.capHeight(), f.xHeight());
    EXPECT_LT(f.capHeight(), f.ascender());
    // A line of laid-out text is exactly one line height tall.
    EXPECT_NEAR(TextLayout("Ag中", f, {}).size().height, f.lineHeight(), 1e-6);
  }
  // Metrics scale with the size.
  Font a = Font::systemFont(10), b = Font::systemFont(30);
  EXPECT_NEAR(b.ascender(), 3 * a.ascender(), 1e-9);
  EXPECT_NEAR(b.capHeight(), 3 * a.capHeight(), 1e-9);
}

TEST(FontTest, ChineseIsWiderThanLatinAndBoldIsWiderThanRegular) {
  Font f = Font::systemFont(16);
  double han = TextLayout("中", f, {}).size().width;
  double latin = TextLayout("a", f, {}).size().width;
  EXPECT_GT(han, latin);
  EXPECT_NEAR(han, 16, 0.5);  // CJK glyphs are one em wide
  double regular = TextLayout("Market 行情", f, {}).size().width;
  double bold = TextLayout("Market 行情", Font::boldSystemFont(16), {}).size().width;
  EXPECT_GT(bold, regular);
}

struct NameCase {
  const char* name;
  FontWeight weight;
  bool italic;
  bool known;
};

TEST(FontTest, PlatformNamesMapOntoInstalledFaces) {
  // For example "Arial-BoldItalicMT" is lowered and cut at its last dash into "arial" and
  // "bolditalicmt", which give the sans role and bold italic.
  const NameCase cases[] = {
      {"Helvetica", FontWeight::Regular, false, true},
      {"Helvetica-Bold", FontWeight::Bold, false, true},
      {"helvetica-bold", FontWeight::Bold, false, true},
      {"HelveticaNeue", FontWeight::Regular, false, true},
      {"HelveticaNeue-Medium", FontWeight::Medium, false, true},
      {"Arial-BoldMT", FontWeight::Bold, false, true},
      {"Arial-BoldItalicMT", FontWeight::Bold, true, true},
      {"STHeitiSC-Light", FontWeight::Light, false, true},
      {"PingFangSC-Light", FontWeight::Light, false, true},
      {"System-Bold", FontWeight::Bold, false, true},
      {"NoSuchFace", FontWeight::Regular, false, false},
      // A bundled face that is not installed falls back, keeping its style.
      {"eurostile-bold", FontWeight::Bold, false, false},
      {"", FontWeight::Regular, false, false},
  };
  for (const NameCase& c : cases) {
    SCOPED_TRACE(c.name);
    Font f = Font::font(c.name, 13);
    EXPECT_EQ(f.name(), c.name);
    // Holds only while no family named like a row, such as Helvetica, is installed, since
    // resolve() prefers an installed family of the full name.
    EXPECT_EQ(f.family(), Font::systemFamily());
    EXPECT_EQ(f.weight(), c.weight);
    EXPECT_EQ(f.isItalic(), c.italic);
    EXPECT_EQ(f.pointSize(), 13);
    EXPECT_EQ(Font::isKnownName(c.name), c.known);
  }
  // A system font's name gives the same font back.
  for (const Font& f : {Font::boldSystemFont(15), Font::italicSystemFont(15),
                        Font::systemFont(15, FontWeight::Light).withItalic(true),
                        Font::systemFont(15).withWeight(FontWeight::Medium)}) {
    EXPECT_EQ(Font::font(f.name(), 15), f) << f.name();
  }
  EXPECT_EQ(Font::font("Courier", 12).family(), "Noto Sans Mono CJK SC");
}

TEST(FontTest, BadSizesGiveAnEmptyFontInsteadOfFailing) {
  for (double size : {0.0, -3.0, std::nan("")}) {
    Font f = Font::systemFont(size);
    EXPECT_EQ(f.pointSize(), 0);
    EXPECT_EQ(f.lineHeight(), 0);
    // Near zero, not exactly zero: describe() raises the size to at least one Pango unit, 1/1024
    // point.
    EXPECT_NEAR(TextLayout("abc", f, {}).size().width, 0, 0.01);
  }
}

TEST(FontTest, RegistersBundledFontFilesByFileName) {
  namespace fs = std::filesystem;
  const fs::path source = "/usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf";
  if (!fs::exists(source)) GTEST_SKIP() << "no DejaVu Sans Mono file to stand in for a bundled face";
  // QUILLON_HOME must be set, as a path cannot be built from a null pointer.
  fs::path dir = fs::path(std::getenv("QUILLON_HOME")) / "fonts";
  fs::create_directories(dir);
  fs::copy_file(source, dir / "digifacewide.ttf", fs::copy_options::overwrite_existing);
  // The temporary stream closes at the end of the statement, so the text is on disk before
  // registration reads it.
  std::ofstream(dir / "broken.ttf") << "not a font";
  std::ofstream(dir / "notes.txt") << "ignored";

  EXPECT_FALSE(Font::registerFontFile((dir / "missing.ttf").string()));
  EXPECT_FALSE(Font::registerFontFile((dir / "broken.ttf").string()));
  // A failed registration returns before the alias is stored, so the name stays unknown.
  EXPECT_FALSE(Font::isKnownName("broken"));
  // One of three: broken.ttf is tried and refused, notes.txt is dropped by its extension. Another
  // valid font left in the folder would raise the count.
  EXPECT_EQ(Font::registerFontsInFolder(dir.string()), 1);
  EXPECT_EQ(Font::registerFontsInFolder((dir / "nope").string()), 0);

  EXPECT_TRUE(Font::isKnownName("digifacewide"));
  Font digits = Font::font("DigifaceWide", 20);
  EXPECT_EQ(digits.family(), "DejaVu Sans Mono");
  EXPECT_GT(digits.ascender(), 0);
  // Monospaced digits: every digit has the same advance.
  EXPECT_DOUBLE_EQ(TextLayout("1111", digits, {}).size().width, TextLayout("8888", digits, {}).size().width);
  // Chinese in a Latin-only face still shows through the CJK fallback (one em wide, not a box).
  EXPECT_NEAR(TextLayout("中", digits, {}).size().width, 20, 0.5);

  EXPECT_FALSE(Font::setFamilyForName("Digital", "No Such Family"));
  EXPECT_TRUE(Font::setFamilyForName("Digital", "DejaVu Sans Mono", FontWeight::Bold));
  EXPECT_EQ(Font::font("digital", 10).family(), "DejaVu Sans Mono");
  // Bold comes from the mapping, as the name has no style suffix.
  EXPECT_TRUE(Font::font("digital", 10).isBold());
}

TEST(FontTest, FontsAndMeasuringWorkFromSeveralThreadsAtOnce) {
  const std::string text = "沪深300 指数 +1.25% 成交额 3,456.78亿";
  const Size expected = TextLayout(text, Font::systemFont(13), {120, 0}).size();
  std::vector<std::thread> threads;
  std::atomic<int> mismatches{0};
  for (int t = 0; t < 4; ++t) {
    threads.emplace_back([&, t] {
      for (int i = 0; i < 50; ++i) {
        Font f = Font::font(i % 2 ? "PingFangSC-Light" : "Helvetica", 13 + (t + i) % 3);
        (void)f.capHeight();
        if (TextLayout(text, Font::systemFont(13), {120, 0}).size() != expected) ++mismatches;
      }
    });
  }
  // Joining comes before the count is read and before the locals the threads hold by reference go
  // away.
  for (auto& th : threads) th.join();
  EXPECT_EQ(mismatches, 0);
}

}  // namespace Font_test
}  // namespace gfx
