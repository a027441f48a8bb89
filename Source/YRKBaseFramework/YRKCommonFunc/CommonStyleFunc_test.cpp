#include "CommonStyleFunc.h"

#include <gtest/gtest.h>

#include "CommonFormatFunc.h"
#include "Graphics/TextLayout.h"
#include "UIKit/Label.h"

namespace yrk {
namespace CommonStyleFunc_test {

// A one-line text in a five-line label of room for five lines: four free lines give three breaks
// (top appends, bottom prepends, middle wraps each time); a label of two lines has too little room.
TEST(CommonStyleFunc, VerticalAlignmentPadsTheTextWithLineBreaks) {
  const gfx::Font font = gfx::Font::systemFont(14);
  const double line = gfx::measureText("Hi", font, {}, gfx::LineBreakMode::Clip, 1).height;
  struct Case {
    int type;
    int64_t lines;
    std::string want;
  } cases[] = {
      {0, 5, "Hi\n\n\n"}, {2, 5, "\n\n\nHi"}, {1, 5, "\n\n\nHi\n\n\n"}, {7, 5, "Hi"}, {0, 2, "Hi"},
  };
  for (const auto& c : cases) {
    auto label = std::make_shared<ui::Label>();
    label->setText("Hi");
    label->setNumberOfLines(c.lines);
    CommonStyleFunc::setVerticalAlignment(*label, c.type, font, gfx::Size{200, line * 5});
    EXPECT_EQ(label->text(), c.want) << "type " << c.type << " lines " << c.lines;
    EXPECT_EQ(label->frame(), gfx::Rect(0, 0, 200, line * 5));
  }
  // The font-size form measures with the system font of that size and 14-point lines, and puts
  // the label's bounds at the origin even when they were scrolled away from it.
  auto label = std::make_shared<ui::Label>();
  label->setText("Hi");
  label->setNumberOfLines(4);
  label->setBounds(gfx::Rect(6, 9, 50, 20));
  CommonFormatFunc::setVerticalAlignment(*label, 0, 14, gfx::Size{200, line * 4});
  EXPECT_EQ(label->text(), "Hi\n\n");
  EXPECT_EQ(label->bounds(), gfx::Rect(0, 0, 200, line * 4));
}

TEST(CommonStyleFunc, FontsOfTheAskedSizeAndWeight) {
  const gfx::Font regular = CommonStyleFunc::getSysFont(14);
  EXPECT_EQ(regular.pointSize(), 14);
  EXPECT_FALSE(regular.isBold());
  const gfx::Font bold = CommonStyleFunc::getBoldSysFont(15);
  EXPECT_EQ(bold.pointSize(), 15);
  EXPECT_TRUE(bold.isBold());
  const gfx::Font named = CommonStyleFunc::getSysFontFontName(12, "Helvetica-Bold");
  EXPECT_EQ(named.pointSize(), 12);
  EXPECT_TRUE(named.isBold());
  EXPECT_EQ(CommonStyleFunc::getSysFontFontName(12, "NoSuchFont"), gfx::Font::systemFont(12));
}

TEST(CommonStyleFunc, FontHeightIsXHeightPlusCapHeightTruncated) {
  for (int size : {10, 17, 30}) {
    const gfx::Font f = CommonStyleFunc::getSysFont(size);
    EXPECT_EQ(CommonStyleFunc::getFontHeight(f), static_cast<int>(f.xHeight() + f.capHeight())) << size;
    EXPECT_GT(CommonStyleFunc::getFontHeight(f), 0);
  }
}

TEST(CommonStyleFunc, DisplaySizeIsTheWrappedSizeUnlessAWrappedTextNearlyFillsTheFrame) {
  const gfx::Font font = CommonStyleFunc::getSysFont(14);
  const std::string shortText = "600000";
  const gfx::Size one = gfx::measureText(shortText, font);
  EXPECT_EQ(CommonStyleFunc::getDspStringSize(shortText, font, gfx::Rect(0, 0, 300, 100)), one);

  const std::string text = "浦发银行 今日收盘上涨 成交量放大 资金净流入";
  const gfx::Size oneLine = gfx::measureText(text, font, gfx::Size(0, 40));
  const double width = oneLine.width * 0.6;  // wraps onto two lines
  const gfx::Size wrapped = gfx::measureText(text, font, gfx::Size(width, 0));
  ASSERT_GT(wrapped.height, oneLine.height);
  const double nextLineFits = wrapped.height + (wrapped.height - oneLine.height);

  // A frame taller than the text, but not by another line: the frame's height.
  const double between = (wrapped.height + nextLineFits) / 2;
  EXPECT_EQ(CommonStyleFunc::getDspStringSize(text, font, gfx::Rect(0, 0, width, between)),
            gfx::Size(wrapped.width, between));
  // Room for another line, or no room even for the text: the wrapped size.
  EXPECT_EQ(CommonStyleFunc::getDspStringSize(text, font, gfx::Rect(0, 0, width, nextLineFits + 1)), wrapped);
  EXPECT_EQ(CommonStyleFunc::getDspStringSize(text, font, gfx::Rect(0, 0, width, wrapped.height)), wrapped);
}

TEST(CommonStyleFunc, GifTest) {
  const std::pair<fnd::Bytes, bool> cases[] = {
      {{'G', 'I', 'F', '8', '9', 'a'}, true},
      {{'G', 'I', 'F', '8', '7', 'a'}, true},
      {{'G', 'I', 'F', '8'}, true},
      {{'G', 'I', 'F'}, false},
      {{0x89, 'P', 'N', 'G', 0x0d, 0x0a, 0x1a, 0x0a}, false},
      {{}, false},
  };
  for (const auto& [data, gif] : cases) EXPECT_EQ(CommonStyleFunc::isGifImage(data), gif) << data.size();
}

}  // namespace CommonStyleFunc_test
}  // namespace yrk
