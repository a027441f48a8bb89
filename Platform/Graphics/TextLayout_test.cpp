/*
 * Lays text out with TextLayout and checks what comes back: sizes, line ranges, truncation,
 * character boxes and hit tests, then drawn pixels. The early tests only query a layout. The later
 * ones draw into a Context they make themselves and compare the image with a golden picture or
 * with a second rendering of the same text. Positions and lengths count UTF-16 units, while the
 * std::string literals hold UTF-8 bytes, so the two agree only for ASCII text. A zero width or
 * height in a layout's size means no limit in that direction.
 */
#include "TestSupport/SourcePath.h"
#include "Graphics/TextLayout.h"

#include "Graphics/Context.h"
#include "Graphics/testing/ImageCompare.h"
#include "Graphics/PangoLinesOnly.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace gfx {
namespace TextLayout_test {

// Three bytes in UTF-8, searched for as bytes in displayedText(); it is part of what is shown, not
// of the text that ranges count.
const std::string kEllipsis = "\xE2\x80\xA6";
// Four bytes in UTF-8 and two units in UTF-16, so a character that follows it sits two positions
// further on, not one.
const std::string kGrin = "\xF0\x9F\x98\x80";  // an emoji outside the basic plane

// Golden pictures are found from the place of this source file, so the testdata folder has to move
// along with it.
std::filesystem::path testdata(const std::string& name) {
  return quillon::test::sourceFolderOf(__FILE__) / "testdata" / name;
}

// One font and one paragraph style over the whole string. The colour is left unset, and callers
// may lay further attributes over parts of the result.
AttributedString styled(std::string_view text, const Font& font, ParagraphStyle style = {}) {
  TextAttributes a;
  a.font = font;
  a.paragraphStyle = style;
  return AttributedString(text, a);
}

TEST(TextLayoutTest, SizeGrowsWithTextAndIsRoundedUpForBoundingSize) {
  Font f = Font::systemFont(14);
  double last = 0;
  // Each string extends the one before, so the width has to grow strictly at every step; the last
  // one adds a character from outside Latin script.
  for (const char* t : {"1", "12", "12.5", "12.5%", "12.5% 涨"}) {
    TextLayout l(t, f, {});
    EXPECT_GT(l.size().width, last) << t;
    last = l.size().width;
    Size b = l.boundingSize();
    // The small allowance keeps floating-point noise from adding a whole point: 20.0000001 stays
    // 20, while 20.3 becomes 21.
    EXPECT_EQ(b.width, std::ceil(l.size().width - 1e-6));
    EXPECT_EQ(b.height, std::ceil(f.lineHeight() - 1e-6));
    EXPECT_EQ(measureText(t, f), b);
  }
  // Each paragraph adds a line; a trailing break adds an empty one (padding relies on it).
  EXPECT_NEAR(TextLayout("a\nb", f, {}).size().height, 2 * f.lineHeight(), 1e-6);
  EXPECT_EQ(TextLayout("a\n", f, {}).lines().size(), 2u);
  // Two breaks make three lines: an empty one, "a", and another empty one, each a full line high.
  EXPECT_NEAR(TextLayout("\na\n", f, {}).size().height, 3 * f.lineHeight(), 1e-6);
  // Empty text has no lines at all, unlike "a\n", whose second line is empty but counted. The box
  // of 100 by 100 does not show in the size. No character can be hit, yet a caret still has a
  // place, index 0.
  TextLayout empty("", f, {100, 100});
  EXPECT_EQ(empty.size(), Size(0, 0));
  EXPECT_TRUE(empty.lines().empty());
  EXPECT_FALSE(empty.characterIndexAtPoint({1, 1}));
  EXPECT_EQ(empty.caretIndexAtPoint({1, 1}), 0u);
  EXPECT_TRUE(empty.rectForCharacter(0).isNull());
}

TEST(TextLayoutTest, WrapsAtTheWidthInEachMode) {
  Font f = Font::systemFont(15);
  const std::string text = "The quick brown fox 跳过了懒狗 and keeps running far away";
  // Width without any limit, the yardstick for the least number of lines below.
  const double oneLine = TextLayout(text, f, {}).size().width;
  struct Case {
    LineBreakMode mode;
    bool wraps;
  };
  for (Case c : {Case{LineBreakMode::WordWrap, true}, Case{LineBreakMode::CharWrap, true},
                 Case{LineBreakMode::TruncateTail, true}, Case{LineBreakMode::Clip, false}}) {
    SCOPED_TRACE(int(c.mode));
    // Height 0 and no line limit: with nothing to cut the text off, TruncateTail has to wrap like
    // the wrapping modes and show no ellipsis.
    TextLayout l(text, f, {120, 0}, c.mode);
    if (!c.wraps) {
      EXPECT_EQ(l.lines().size(), 1u);
      EXPECT_TRUE(l.isTruncated());  // cut at the right edge
      EXPECT_EQ(l.size().width, 120);
      continue;
    }
    // A lower bound only: text 430 wide needs at least ceil(430 / 120) = 4 lines, and more when
    // words leave room at the line ends.
    EXPECT_GE(l.lines().size(), size_t(std::ceil(oneLine / 120)));
    EXPECT_FALSE(l.isTruncated());
    EXPECT_EQ(l.displayedText().find(kEllipsis), std::string::npos);
    // The lines cover the text without gaps, each within the width, stacked one line apart.
    size_t next = 0;
    for (size_t i = 0; i < l.lines().size(); ++i) {
      const TextLineInfo& line = l.lines()[i];
      EXPECT_EQ(line.range.location, next);
      next = line.range.end();
      // Blanks at a break belong to the line before it and may hang over the edge, so they are
      // taken off before comparing with the limit.
      EXPECT_LE(line.width - line.trailingWhitespaceWidth, 120 + 1e-6);
      EXPECT_NEAR(line.top(), i * f.lineHeight(), 1e-6);
    }
    EXPECT_EQ(next, l.text().length());
  }
  // Word wrapping keeps words whole; character wrapping splits some.
  const std::string sentence = "The quick brown fox jumps over the lazy dog";
  // A break lies inside a word when there is no space on either side of it. Line ranges can index
  // the std::string directly because the sentence is ASCII. The last line is left out: its end is
  // the end of the text, with no character after it to look at.
  auto splitsAWord = [&](LineBreakMode mode) {
    TextLayout l(sentence, f, {60, 0}, mode);
    for (size_t i = 0; i + 1 < l.lines().size(); ++i) {
      size_t end = l.lines()[i].range.end();
      if (sentence[end - 1] != ' ' && sentence[end] != ' ') return true;
    }
    return false;
  };
  EXPECT_FALSE(splitsAWord(LineBreakMode::WordWrap));
  EXPECT_TRUE(splitsAWord(LineBreakMode::CharWrap));
  // The width has room for "aaaa qu" and one point more, so a break by characters would leave "qu"
  // above. Word wrapping must take "quick" down whole. The space stays on the first line, and
  // displayedText() puts a line break between the lines.
  EXPECT_EQ(TextLayout("aaaa quick", f, {TextLayout("aaaa qu", f, {}).size().width + 1, 0}).displayedText(),
            "aaaa \nquick");
}

TEST(TextLayoutTest, TruncationPutsAnEllipsisWhereTheModeSaysAndFits) {
  Font f = Font::systemFont(14);
  const std::string text = "ABCDEFGHIJ 中文行情数据 KLMNOPQRST";
  struct Case {
    LineBreakMode mode;
    bool startsWithText, endsWithText;
  };
  for (Case c : {Case{LineBreakMode::TruncateTail, true, false}, Case{LineBreakMode::TruncateHead, false, true},
                 Case{LineBreakMode::TruncateMiddle, true, true}}) {
    SCOPED_TRACE(int(c.mode));
    TextLayout l(text, f, {90, 0}, c.mode, 1);
    ASSERT_EQ(l.lines().size(), 1u);
    EXPECT_TRUE(l.isTruncated());
    EXPECT_TRUE(l.lines()[0].truncated);
    EXPECT_LE(l.size().width, 90 + 1e-6);
    const std::string shown = l.displayedText();
    EXPECT_NE(shown.find(kEllipsis), std::string::npos) << shown;
    // Searching backwards from position 0 can match only there, which makes this a starts-with
    // test. The next check compares the last two bytes, with the size tested first so that the
    // subtraction cannot wrap round.
    EXPECT_EQ(shown.rfind("AB", 0) == 0, c.startsWithText) << shown;
    EXPECT_EQ(shown.size() > 2 && shown.compare(shown.size() - 2, 2, "ST") == 0, c.endsWithText) << shown;
  }
  // A text that fits is left alone.
  TextLayout fits("ABC", f, {90, 0}, LineBreakMode::TruncateTail, 1);
  EXPECT_EQ(fits.displayedText(), "ABC");
  EXPECT_FALSE(fits.isTruncated());
  // Lines cut off below the last shown line are marked on it, even when that line fits.
  TextLayout paragraphs("第一行\n第二行\n第三行", f, {200, 0}, LineBreakMode::TruncateTail, 2);
  EXPECT_EQ(paragraphs.displayedText(), "第一行\n第二行" + kEllipsis);
  // Three characters and a break, twice, make 8 units. The break after the second line is counted;
  // the ellipsis is not, as it is no part of the text.
  EXPECT_EQ(paragraphs.visibleRange(), TextRange(0, 8));
  // Word wrapping cuts lines off without a mark.
  TextLayout cut("第一行\n第二行\n第三行", f, {200, 0}, LineBreakMode::WordWrap, 2);
  EXPECT_EQ(cut.displayedText(), "第一行\n第二行");
  // Truncated means that some text is not shown, whether or not an ellipsis says so.
  EXPECT_TRUE(cut.isTruncated());
}

TEST(TextLayoutTest, HeightLimitShowsTheLinesThatFitButAlwaysTheFirst) {
  Font f = Font::systemFont(12);
  // Thirty full-width characters, each 12 wide at this size: five fill a width of 60, so the whole
  // text takes six lines.
  const std::string text = "一二三四五六七八九十一二三四五六七八九十一二三四五六七八九十";
  const double lh = f.lineHeight();
  EXPECT_EQ(TextLayout(text, f, {60, 2 * lh + 1}).lines().size(), 2u);
  // One point short of two lines: a line that would fit only in part is left out. With a height of
  // 3 not even the first fits, and it is shown all the same.
  EXPECT_EQ(TextLayout(text, f, {60, 2 * lh - 1}).lines().size(), 1u);
  EXPECT_EQ(TextLayout(text, f, {60, 3}).lines().size(), 1u);
  EXPECT_EQ(TextLayout(text, f, {60, 0}).lines().size(), 6u);
  EXPECT_EQ(TextLayout(text, f, {60, 0}, LineBreakMode::WordWrap, 4).lines().size(), 4u);
  // The measured height is that of the lines shown, rounded up, not the height offered; the width
  // is five characters of 12.
  EXPECT_EQ(measureText(text, f, {60, 2 * lh + 1}), Size(60, std::ceil(2 * lh)));
}

TEST(TextLayoutTest, AlignmentSpacingAndIndentPlaceLines) {
  Font f = Font::systemFont(16);
  const double w = 300;
  for (auto [alignment, expected] : {std::pair{TextAlignment::Left, 0.0}, std::pair{TextAlignment::Natural, 0.0},
                                     std::pair{TextAlignment::Center, 0.5}, std::pair{TextAlignment::Right, 1.0}}) {
    TextLayout l("价格 12.50", f, {w, 0}, LineBreakMode::WordWrap, 0, alignment);
    const TextLineInfo& line = l.lines()[0];
    // The expected factor is the share of the free width that lies left of the line. Text 80 wide
    // in 300 leaves 220, so it starts at 0, 110 or 220.
    EXPECT_NEAR(line.origin.x, expected * (w - l.size().width), 1e-6) << int(alignment);
  }
  ParagraphStyle style;
  style.lineSpacing = 4;
  style.paragraphSpacing = 15;
  // The indent narrows the first line of each paragraph: 100 - 20 leaves 80, five characters of
  // 16. The second line starts at 0 again, and the new paragraph is indented once more.
  style.firstLineHeadIndent = 20;
  TextLayout l(styled("一二三四五六七八\n九", f, style), {100, 0});
  ASSERT_EQ(l.lines().size(), 3u);  // 5 + 3 characters, then the second paragraph
  EXPECT_EQ(l.lines()[0].origin.x, 20);
  EXPECT_EQ(l.lines()[1].origin.x, 0);
  EXPECT_EQ(l.lines()[2].origin.x, 20);
  EXPECT_NEAR(l.lines()[1].top() - l.lines()[0].bottom(), 4, 1e-6);
  EXPECT_NEAR(l.lines()[2].top() - l.lines()[1].bottom(), 4 + 15, 1e-6);
  // Three lines have two gaps of 4 between them, and the one paragraph break adds 15 to its gap.
  EXPECT_NEAR(l.size().height, 3 * f.lineHeight() + 8 + 15, 1e-6);  // nothing after the last line
  // Justified lines fill the width, except a paragraph's last.
  style = {};
  style.alignment = TextAlignment::Justified;
  TextLayout j(styled("aa bb cc dd ee ff gg hh ii jj kk", f, style), {100, 0});
  ASSERT_GE(j.lines().size(), 2u);
  EXPECT_NEAR(j.lines()[0].width - j.lines()[0].trailingWhitespaceWidth, 100, 0.5);
  EXPECT_LT(j.lines().back().width, 100 - 1);
}

TEST(TextLayoutTest, Utf16RangesOfRunsLinesAndHitsSurviveSurrogatePairs) {
  // "a" + emoji (2 units) + "b中" with the emoji red and "中" in a bigger font.
  AttributedString s("a" + kGrin + "b中", [] {
    TextAttributes a;
    a.font = Font::systemFont(14);
    return a;
  }());
  TextAttributes red;
  red.foregroundColor = Color::red();
  s.addAttributes(red, {1, 2});
  TextAttributes big;
  big.font = Font::systemFont(28);
  // Unit 4 because "a" is 0, the emoji 1 and 2, and "b" 3. "a" and "b" look alike but stay
  // separate runs, since the red one lies between them.
  s.addAttributes(big, {4, 1});
  TextLayout l(s, {});
  ASSERT_EQ(l.lines().size(), 1u);
  const TextLineInfo& line = l.lines()[0];
  EXPECT_EQ(line.range, TextRange(0, 5));
  std::vector<TextRange> runs;
  for (const TextRunInfo& r : line.runs) runs.push_back(r.range);
  EXPECT_EQ(runs, (std::vector<TextRange>{{0, 1}, {1, 2}, {3, 1}, {4, 1}}));
  // The big run sets the line's ascent; runs follow each other.
  EXPECT_NEAR(line.ascent, Font::systemFont(28).ascender(), 1e-6);
  EXPECT_NEAR(line.runs[3].x, line.runs[2].x + line.runs[2].width, 1e-6);
  // Both halves of the pair give the emoji's box.
  EXPECT_EQ(l.rectForCharacter(2), l.rectForCharacter(1));
  EXPECT_GT(l.rectForCharacter(1).width(), 0);
  EXPECT_TRUE(l.rectForCharacter(5).isNull());
  // A range that splits the pair colours the whole emoji (no broken character is drawn).
  AttributedString half("x" + kGrin);
  // The emoji takes units 1 and 2, so this range starts at its second half.
  half.addAttributes(red, {2, 1});
  EXPECT_EQ(TextLayout(half, {}).displayedText(), "x" + kGrin);
}

TEST(TextLayoutTest, HitTestingRoundTripsOverWrappedMixedText) {
  ParagraphStyle centred;
  centred.alignment = TextAlignment::Center;
  centred.firstLineHeadIndent = 6;
  AttributedString s = styled("Buy 买入 " + kGrin + " 600519 贵州茅台 limit", Font::systemFont(15), centred);
  TextLayout l(s, {110, 0});
  ASSERT_GE(l.lines().size(), 2u);
  const std::u16string& u = s.utf16();
  for (size_t i = 0; i < u.size(); ++i) {
    // A surrogate pair is tested once, from its first half; both halves share one box, so a hit
    // there could not report the second.
    if (u[i] == u' ' || (u[i] >= 0xDC00 && u[i] <= 0xDFFF)) continue;  // zero-width at breaks / second half
    SCOPED_TRACE(i);
    Rect r = l.rectForCharacter(i);
    ASSERT_FALSE(r.isNull());
    ASSERT_GT(r.width(), 0);
    EXPECT_EQ(l.characterIndexAtPoint(r.center()), i);
    EXPECT_EQ(l.caretIndexAtPoint({r.minX() + 0.5, r.midY()}), i);
    // The caret has to step over a whole pair: the emoji is at unit 7, and a click near its right
    // edge gives 9, not 8.
    size_t after = i + ((u[i] >= 0xD800 && u[i] <= 0xDBFF) ? 2 : 1);
    EXPECT_EQ(l.caretIndexAtPoint({r.maxX() - 0.5, r.midY()}), after);
    const TextLineInfo& line = l.lines()[size_t(l.lineIndexAtY(r.midY()))];
    EXPECT_TRUE(line.range.contains(i));
  }
  // Points above or below the text find the first or last line.
  EXPECT_EQ(l.lineIndexAtY(-50), 0);
  EXPECT_EQ(l.lineIndexAtY(1e4), int(l.lines().size()) - 1);
  // A point far above and to the left is brought to the nearest place, the start of the first
  // line, instead of finding nothing.
  EXPECT_EQ(l.caretIndexAtPoint({-100, -100}), l.lines()[0].range.location);
}

TEST(TextLayoutTest, PlaceholdersReserveTheirBoxAndKerningWidens) {
  Font f = Font::systemFont(14);
  AttributedString s = styled("涨", f);
  // The numbers are the box's width, ascent and descent. In the text the attachment takes a single
  // unit, so the character after it is at index 2.
  s.append(AttributedString::attachment({30, 25, 5, "up.png"}, [&] {
    TextAttributes a;
    a.font = f;
    return a;
  }()));
  s.append(styled("停", f));
  TextLayout l(s, {});
  const TextLineInfo& line = l.lines()[0];
  ASSERT_EQ(line.runs.size(), 3u);
  const TextRunInfo& box = line.runs[1];
  EXPECT_EQ(box.range, TextRange(1, 1));
  EXPECT_NEAR(box.width, 30, 1e-6);
  EXPECT_NEAR(box.ascent, 25, 1e-6);
  EXPECT_NEAR(box.descent, 5, 1e-6);
  EXPECT_NEAR(line.ascent, std::max(25.0, f.ascender()), 1e-6);
  EXPECT_NEAR(l.size().width, 30 + 2 * 14, 0.5);

  AttributedString kerned = styled("ABCDE", f);
  TextAttributes k;
  k.kern = 2;
  kerned.addAttributes(k, {0, 5});
  // Kerning counts between characters only: five letters have four gaps, so the line grows by 4 *
  // 2 = 8, not 10.
  EXPECT_NEAR(TextLayout(kerned, {}).size().width - TextLayout("ABCDE", f, {}).size().width, 4 * 2, 0.01);
}

TEST(TextLayoutTest, ShortenToFitDropsCharactersWithoutAnEllipsis) {
  Font f = Font::systemFont(12);
  struct Case {
    const char* text;
    double width;
  };
  // The cases cover text that fits, text cut in the middle, and widths too small for even one
  // character. Six characters of 12 in a width of 30 keep two, 24 wide, as a third would make 36.
  // The emoji case checks that a cut does not fall inside a character's four bytes.
  for (Case c : {Case{"1234567890", 40}, Case{"1234567890", 1000}, Case{"1234567890", 1}, Case{"AB", 0},
                 Case{"涨跌幅排行榜", 30}, Case{"ab\xF0\x9F\x98\x80\xF0\x9F\x98\x80\xF0\x9F\x98\x80", 30},
                 Case{"", 10}}) {
    SCOPED_TRACE(c.text);
    std::string out = shortenToFit(c.text, f, c.width);
    std::string_view in = c.text;
    double full = TextLayout(in, f, {}).size().width;
    if (full <= c.width || in.size() <= 1) {
      EXPECT_EQ(out, in);
      continue;
    }
    ASSERT_FALSE(out.empty());
    EXPECT_EQ(in.substr(0, out.size()), out);  // a prefix, nothing added
    EXPECT_EQ(AttributedString(out).string(), out);  // whole characters
    double w = TextLayout(out, f, {}).size().width;
    if (AttributedString(out).length() > 1) {
      EXPECT_LE(w, c.width);
      // One more character would not fit.
      AttributedString whole(in);
      std::string longer = whole.substring({0, AttributedString(out).length() + 1}).string();
      EXPECT_GT(TextLayout(longer, f, {}).size().width, c.width);
    } else {
      EXPECT_GT(w, c.width);  // the one character kept even though it does not fit
    }
  }
}

// --- Pictures -------------------------------------------------------------------------------

// A label as the quote pages draw it: name in black and change in red, centred both ways.
TEST(TextLayoutTest, GoldenCentredTwoColourLabel) {
  Context ctx({220, 44}, 2, true);
  ctx.setFillColor(Color::white());
  ctx.fillRect({0, 0, 220, 44});
  Font f = Font::systemFont(16);
  TextAttributes base;
  base.font = f;
  base.foregroundColor = Color::fromRGBHex(0x222222);
  ParagraphStyle centred;
  centred.alignment = TextAlignment::Center;
  base.paragraphStyle = centred;
  AttributedString s("贵州茅台 Moutai ", base);
  // Copied from the base so that the centred paragraph style goes along; only font and colour
  // differ.
  TextAttributes up = base;
  up.font = Font::boldSystemFont(16);
  up.foregroundColor = Color::fromRGBHex(0xE63B3B);
  s.append(AttributedString("+1.25%", up));
  Rect box{10, 0, 200, 44};
  // Paragraph style centres the label sideways only. The height is measured first, without a
  // limit, and half of what is left of 44 is added above: a label 20 high starts at 12.
  double h = measureText(s, {box.width(), 0}).height;
  drawText(ctx, s, {box.x(), box.y() + (box.height() - h) / 2, box.width(), h});
  EXPECT_TRUE(test::matchesGolden(ctx.makeImage(), testdata("text_label_centered.png")));
}

// Wrapped text with underline, background, an outlined run and a tail ellipsis on its last line.
TEST(TextLayoutTest, GoldenWrappedStyledAndTruncated) {
  Context ctx({180, 80}, 2, true);
  ctx.setFillColor(Color::white());
  ctx.fillRect({0, 0, 180, 80});
  TextAttributes base;
  base.font = Font::systemFont(14);
  ParagraphStyle style;
  style.lineSpacing = 3;
  style.lineBreakMode = LineBreakMode::TruncateTail;
  base.paragraphStyle = style;
  AttributedString s("公告: 本周六系统维护, trading closes early at 15:00 and reopens Monday 09:30.", base);
  TextAttributes mark;
  mark.underline = UnderlineStyle::Single;
  mark.foregroundColor = Color::fromRGBHex(0x1E6FD9);
  // Units 4 to 11: the seven characters after the heading and the comma that follows them.
  s.addAttributes(mark, {4, 8});
  TextAttributes highlight;
  highlight.backgroundColor = Color::fromRGBHex(0xFFE58F);
  // Units 30 to 34, "rly a": a background may start and end inside words.
  s.addAttributes(highlight, {30, 5});
  TextAttributes outline;
  outline.strokeWidth = 3;
  outline.font = Font::boldSystemFont(14);
  s.addAttributes(outline, {0, 2});
  // No height limit; the line limit of 3 does the cutting, and the mode that marks it comes from
  // the paragraph style.
  TextLayout l(s, {170, 0}, 3);
  EXPECT_EQ(l.lines().size(), 3u);
  EXPECT_TRUE(l.lines().back().truncated);
  ctx.setFillColor(Color::black());  // text colours come from the attributes, not the fill
  l.draw(ctx, {5, 5});
  EXPECT_TRUE(test::matchesGolden(ctx.makeImage(), testdata("text_wrapped_truncated.png")));
}

TEST(TextLayoutTest, DrawingHonoursAlphaAndLeavesTheCurrentPath) {
  auto render = [](double alpha) {
    Context ctx({40, 24}, 1, true);
    ctx.setFillColor(Color::white());
    ctx.fillRect({0, 0, 40, 24});
    // Set after the background is filled, so only the text is faint. The open path added next must
    // still be there, with its current point, once the text is drawn.
    ctx.setAlpha(alpha);
    ctx.moveTo(1, 1);
    ctx.lineTo(5, 5);
    drawText(ctx, "中", Rect{0, 0, 40, 24}, Font::systemFont(20), Color::black(), TextAlignment::Center);
    EXPECT_FALSE(ctx.isPathEmpty());
    EXPECT_EQ(ctx.currentPoint(), Point(5, 5));
    return ctx.makeImage();
  };
  Image opaque = render(1), faint = render(0.25);
  // The darkest pixel of the glyph: black when opaque, a light grey at quarter alpha.
  auto darkest = [](const Image& img) {
    int best = 255;
    // The low byte alone is enough, since black text on white gives equal channels.
    for (int y = 0; y < img.pixelHeight(); ++y)
      for (int x = 0; x < img.pixelWidth(); ++x) best = std::min(best, int(img.pixelARGB(x, y) & 0xFF));
    return best;
  };
  EXPECT_LT(darkest(opaque), 10);
  EXPECT_NEAR(darkest(faint), 255 * 0.75, 12);
}

// Labels are laid out once and reused when they come again: every part of a label's look must
// still reach the screen when only that part changes, and a repeated label draws as the first.
TEST(TextLayoutTest, RepeatedLabelsDrawAsFreshLayoutsDo) {
  struct Label {
    std::string text = "12.34";
    Font font = Font::systemFont(14);
    Size box{60, 20};
    Color color = Color::black();
    TextAlignment alignment = TextAlignment::Left;
    LineBreakMode mode = LineBreakMode::Clip;
  };
  auto render = [](const Label& l) {
    Context ctx({60, 20}, 2, true);
    ctx.setFillColor(Color::white());
    ctx.fillRect({0, 0, 60, 20});
    drawText(ctx, l.text, Rect{{0, 0}, l.box}, l.font, l.color, l.alignment, l.mode);
    return ctx.makeImage();
  };
  // Builds its own layout with the same settings as render() passes to drawText, as the reference
  // for what a label should look like.
  auto fresh = [](const Label& l) {
    Context ctx({60, 20}, 2, true);
    ctx.setFillColor(Color::white());
    ctx.fillRect({0, 0, 60, 20});
    TextLayout(l.text, l.font, l.box, l.mode, 0, l.alignment, l.color).draw(ctx, {0, 0});
    return ctx.makeImage();
  };
  const Label base;
  const Image first = render(base);
  ASSERT_EQ(test::compareImages(first, fresh(base), 0).differingPixels, 0);
  EXPECT_EQ(test::compareImages(render(base), first, 0).differingPixels, 0);

  std::vector<std::pair<const char*, Label>> changes;
  Label l = base;
  l.text = "12.35";
  changes.push_back({"text", l});
  // Going back to the base before each change keeps the labels one property apart from it;
  // otherwise the changes would pile up and hide which one was missed.
  l = base;
  l.font = Font::systemFont(15);
  changes.push_back({"size", l});
  l = base;
  l.font = Font::systemFont(14, FontWeight::Bold);
  changes.push_back({"weight", l});
  l = base;
  l.color = Color::fromRGB(220, 30, 30);
  changes.push_back({"colour", l});
  l = base;
  l.alignment = TextAlignment::Right;
  changes.push_back({"alignment", l});
  l = base;
  l.box = {20, 20};
  changes.push_back({"box", l});
  for (const auto& [what, label] : changes) {
    SCOPED_TRACE(what);
    const Image drawn = render(label);
    // The base label has been drawn already, so a layout wrongly reused for this one would show as
    // no difference. The comparison after it makes sure that the change is also the right one.
    EXPECT_GT(test::compareImages(drawn, first, 0).differingPixels, 0);
    EXPECT_EQ(test::compareImages(drawn, fresh(label), 0).differingPixels, 0);
  }
  // Measuring goes through the same labels.
  EXPECT_LT(measureText("12.34", Font::systemFont(14)).width, measureText("12.34", Font::systemFont(20)).width);
  EXPECT_LT(measureText("12.3", Font::systemFont(14)).width, measureText("12.34", Font::systemFont(14)).width);
}

// Prices, changes and volumes take the quick way (the face's glyph table); whatever way a text
// takes, it must measure, place, answer hits and draw exactly as Pango's layout of it does.
TEST(TextLayoutTest, QuickLinesAreLaidOutAndDrawnAsPangoLaysThemOut) {
  struct Case {
    const char* text;
    Font font;
    Size box;
    TextAlignment alignment;
    double indent;
  };
  const Font regular = Font::systemFont(17), small = Font::systemFont(12), bold = Font::systemFont(15, FontWeight::Bold);
  const Case cases[] = {
      {"12.34", regular, {80, 30}, TextAlignment::Right, 0},
      {"+0.88%", small, {62, 27}, TextAlignment::Center, 0},
      {"-1.39%", bold, {0, 0}, TextAlignment::Left, 0},
      {"6896\xE4\xB8\x87", regular, {120, 40}, TextAlignment::Center, 0},  // 万
      {"1.24\xE4\xBA\xBF", small, {60, 20}, TextAlignment::Right, 0},      // 亿
      {"2024/03/13 10:15", small, {200, 20}, TextAlignment::Left, 6},
      {" 7 ", regular, {50, 30}, TextAlignment::Right, 0},  // blanks: trailing width apart
      {"--", regular, {40, 30}, TextAlignment::Center, 0},
      {"123456.78", bold, {40, 30}, TextAlignment::Left, 0},  // too wide: cut, Pango's way
      {"12.34", regular, {80, 10}, TextAlignment::Left, 0},   // too low: the one line still shows
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    ParagraphStyle style;
    style.alignment = c.alignment;
    style.lineBreakMode = LineBreakMode::TruncateTail;
    style.firstLineHeadIndent = c.indent;
    TextAttributes a;
    a.font = c.font;
    a.foregroundColor = Color::fromRGB(200, 40, 40);
    a.paragraphStyle = style;
    const AttributedString text(c.text, a);
    const TextLayout quick(text, c.box, 1);
    // Optional so that the layout can be made inside the scope below and outlive it. Made outside,
    // it could take the same way as the first, and the comparison would prove nothing.
    std::optional<TextLayout> pango;
    {
      test::ScopedPangoLinesOnly pangoOnly;
      pango.emplace(text, c.box, 1);
    }
    EXPECT_EQ(quick.size(), pango->size());
    EXPECT_EQ(quick.isTruncated(), pango->isTruncated());
    EXPECT_EQ(quick.displayedText(), pango->displayedText());
    ASSERT_EQ(quick.lines().size(), pango->lines().size());
    const TextLineInfo &q = quick.lines()[0], &p = pango->lines()[0];
    EXPECT_EQ(q.origin, p.origin);
    EXPECT_EQ(q.range, p.range);
    EXPECT_DOUBLE_EQ(q.width, p.width);
    EXPECT_DOUBLE_EQ(q.trailingWhitespaceWidth, p.trailingWhitespaceWidth);
    EXPECT_DOUBLE_EQ(q.ascent, p.ascent);
    EXPECT_DOUBLE_EQ(q.descent, p.descent);
    ASSERT_EQ(q.runs.size(), p.runs.size());
    EXPECT_DOUBLE_EQ(q.runs[0].width, p.runs[0].width);
    for (size_t i = 0; i < text.length(); ++i) EXPECT_EQ(quick.rectForCharacter(i), pango->rectForCharacter(i)) << i;
    // Probes from just left of the layout's edge to beyond the line's width; both layouts must
    // also agree where no character is hit.
    for (double x = -2; x < q.width + 4; x += 3.5) {
      EXPECT_EQ(quick.characterIndexAtPoint({x, 5}), pango->characterIndexAtPoint({x, 5})) << x;
      EXPECT_EQ(quick.caretIndexAtPoint({x, 5}), pango->caretIndexAtPoint({x, 5})) << x;
    }
    auto draw = [&](const TextLayout& layout) {
      Context ctx({240, 50}, 2, true);
      ctx.setFillColor(Color::white());
      ctx.fillRect({0, 0, 240, 50});
      // A fractional origin, so glyphs must also agree when they do not start on a whole point.
      layout.draw(ctx, {3.25, 4});
      return ctx.makeImage();
    };
    EXPECT_EQ(test::compareImages(draw(quick), draw(*pango), 0).differingPixels, 0);
  }
}

// A faint caption drawn before a plain number leaves the number as strong as it is alone.
TEST(TextLayoutTest, AFaintTextBeforeAQuickLineLeavesItsColourWhole) {
  const Font font = Font::systemFont(15);
  auto number = [&](bool faintFirst) {
    Context ctx({120, 30}, 2, true);
    ctx.setFillColor(Color::white());
    ctx.fillRect({0, 0, 120, 30});
    if (faintFirst)
      drawText(ctx, "\xE5\x8D\x96\xE7\x9B\x98", Rect{0, 0, 40, 30}, font,  // 卖盘
               Color::fromRGB(200, 40, 40).withAlpha(0.12), TextAlignment::Left);
    // Painting white again wipes the caption out, so a difference in the picture can only come
    // from state that drawing it left behind, such as its alpha of 0.12.
    ctx.setFillColor(Color::white());
    ctx.fillRect({0, 0, 120, 30});
    drawText(ctx, "12.34", Rect{0, 0, 120, 30}, font, Color::fromRGB(200, 40, 40), TextAlignment::Right);
    return ctx.makeImage();
  };
  EXPECT_EQ(test::compareImages(number(true), number(false), 0).differingPixels, 0);
}

}  // namespace TextLayout_test
}  // namespace gfx
