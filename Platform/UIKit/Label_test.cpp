/*
 * Checks the label's measuring, truncation, font shrinking, attribute merging and redraw requests.
 * Expected sizes come from gfx::measureText or from comparing two results, not from fixed numbers,
 * so the tests do not depend on the exact metrics of the font. Several tests change one label step
 * by step, so the order of their statements matters.
 */
#include "UIKit/Label.h"

#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <vector>

#include "Graphics/Font.h"
#include "Graphics/TextLayout.h"
#include "UIKit/Layer.h"

namespace Label_test {

using ui::Label;

TEST(Label, SizeThatFitsMeasuresOneLineAndWrapsWithZeroLines) {
  Label label;
  label.setFont(gfx::Font::systemFont(15));
  label.setText("Market open");
  // Zero in both directions means unlimited, so this is the natural one-line size, which the later
  // height checks use as their unit.
  gfx::Size one = label.sizeThatFits({0, 0});
  gfx::Size expected = gfx::measureText("Market open", gfx::Font::systemFont(15));
  EXPECT_DOUBLE_EQ(one.width, expected.width);
  EXPECT_DOUBLE_EQ(one.height, expected.height);

  label.setText("one two three four five six seven eight nine ten");
  label.setNumberOfLines(0);
  gfx::Size wrapped = label.sizeThatFits({80, 0});
  EXPECT_LE(wrapped.width, 80);
  EXPECT_GT(wrapped.height, 2 * one.height);  // several lines

  // The same box is asked for again below, so this passes only if a new line count drops the
  // remembered fitting size.
  label.setNumberOfLines(2);
  gfx::Size two = label.sizeThatFits({80, 0});
  EXPECT_LT(two.height, wrapped.height);
  EXPECT_GE(two.height, one.height * 1.5);

  label.setText("");
  EXPECT_EQ(label.sizeThatFits({80, 0}), (gfx::Size{0, 0}));
}

TEST(Label, TruncatesWithTheLineBreakMode) {
  Label label({0, 0, 60, 20});
  label.setFont(gfx::Font::systemFont(14));
  label.setText("ABCDEFGHIJKLMNOPQRSTUVWXYZ");
  EXPECT_TRUE(label.isTruncated());
  std::string shown = label.displayedText();
  EXPECT_NE(shown.find("\xE2\x80\xA6"), std::string::npos);  // ellipsis at the end
  // rfind with position 0 is a starts-with test: it can match at the very beginning and nowhere
  // else.
  EXPECT_EQ(shown.rfind("AB", 0), 0u);

  label.setLineBreakMode(gfx::LineBreakMode::TruncateHead);
  shown = label.displayedText();
  EXPECT_EQ(shown.rfind("\xE2\x80\xA6", 0), 0u);
  EXPECT_NE(shown.find("YZ"), std::string::npos);

  // No label setter runs here; the layout must be made again because the bounds differ from those
  // it was made for.
  label.setFrame({0, 0, 400, 20});
  EXPECT_FALSE(label.isTruncated());
  EXPECT_EQ(label.displayedText(), "ABCDEFGHIJKLMNOPQRSTUVWXYZ");
}

TEST(Label, AdjustsFontSizeToFitWidthDownToTheMinimumScale) {
  Label label({0, 0, 100, 30});
  label.setFont(gfx::Font::systemFont(20));
  label.setText("12345.67 +3.21%");
  // The text must be too wide at 20 points, or the shrinking below would prove nothing.
  ASSERT_TRUE(label.isTruncated());
  EXPECT_DOUBLE_EQ(label.displayFont().pointSize(), 20);  // adjusting is off

  label.setAdjustsFontSizeToFitWidth(true);
  double size = label.displayFont().pointSize();
  EXPECT_LT(size, 20);
  EXPECT_FALSE(label.isTruncated());
  EXPECT_LE(gfx::measureText("12345.67 +3.21%", label.displayFont(), {}, gfx::LineBreakMode::Clip, 1).width, 100);

  // A minimum scale the text cannot fit at stops there and truncates.
  label.setMinimumScaleFactor(0.9);
  // 20 * 0.9 = 18 points is the floor, and the text is still too wide there.
  EXPECT_DOUBLE_EQ(label.displayFont().pointSize(), 18);
  EXPECT_TRUE(label.isTruncated());

  // Multi-line labels do not shrink.
  label.setMinimumScaleFactor(0);
  label.setNumberOfLines(0);
  EXPECT_DOUBLE_EQ(label.displayFont().pointSize(), 20);
}

TEST(Label, AttributedTextKeepsItsAttributesAndTakesTheLabelsForTheRest) {
  Label label({0, 0, 300, 30});
  label.setFont(gfx::Font::systemFont(12));
  gfx::AttributedString text("big small");
  gfx::TextAttributes big;
  big.font = gfx::Font::systemFont(30);
  // The range covers "big"; " small" has no attributes and takes the label's 12-point font.
  text.setAttributes(big, {0, 3});
  label.setAttributedText(text);
  EXPECT_EQ(label.text(), "big small");
  gfx::Size s = label.sizeThatFits({0, 0});
  EXPECT_GT(s.height, gfx::Font::systemFont(12).lineHeight() * 1.5);  // the 30-point run sets the height
  label.setText("plain");
  EXPECT_FALSE(label.attributedText().has_value());
  EXPECT_EQ(label.text(), "plain");
}

// Rows reloaded with the texts they show ask for no drawing; any real change does.
TEST(Label, OnlyAChangeOfWhatItShowsAsksForARedraw) {
  Label label({0, 0, 80, 20});
  label.setFont(gfx::Font::systemFont(14));
  label.setText("12.34");
  label.setTextColor(gfx::Color::black());
  // Draws what is pending and answers whether the flag was cleared, so a later needsDisplay() can
  // come only from what ran in between.
  const auto settled = [&] {
    label.layer()->displayIfNeeded();
    return !label.layer()->needsDisplay();
  };
  ASSERT_TRUE(settled());
  // Each setter gets the value the label already has, 1 being the default number of lines.
  label.setText("12.34");
  label.setFont(gfx::Font::systemFont(14));
  label.setTextColor(gfx::Color::black());
  label.setNumberOfLines(1);
  EXPECT_FALSE(label.layer()->needsDisplay());

  // The order counts, since each step must differ from the state the one before it left. The last
  // two keep the characters "12.35" and switch between attributed and plain, which is a change all
  // the same.
  const std::vector<std::pair<const char*, std::function<void()>>> changes = {
      {"text", [&] { label.setText("12.35"); }},
      {"font", [&] { label.setFont(gfx::Font::systemFont(15)); }},
      {"colour", [&] { label.setTextColor(gfx::Color::red()); }},
      {"alignment", [&] { label.setTextAlignment(gfx::TextAlignment::Right); }},
      {"attributed", [&] { label.setAttributedText(gfx::AttributedString("12.35")); }},
      {"plain again", [&] { label.setText("12.35"); }},
  };
  for (const auto& [what, change] : changes) {
    // Without settling first, the flag left by the previous step would let this one pass.
    ASSERT_TRUE(settled()) << what;
    change();
    EXPECT_TRUE(label.layer()->needsDisplay()) << what;
  }
  EXPECT_EQ(label.displayedText(), "12.35");
}

}  // namespace Label_test
