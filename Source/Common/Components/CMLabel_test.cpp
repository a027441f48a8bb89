/*
 * Checks where CMLabel puts its text, how SmartLabel turns spacing into attributes and heights,
 * and when SmartView reports a press. Alignment is tested twice, first as the rectangle computed
 * for given bounds and then as the rows that are dark in a rendered window, so both the arithmetic
 * and the drawing are covered. The press test runs on the fixture's clock and touch driver, so the
 * delay before a callback passes by advancing time and not by waiting.
 */
#include "CMLabel.h"

#include <gtest/gtest.h>

#include "LoadingTestSupport.h"
#include "UIKit/Render.h"

namespace yrk {
namespace CMLabel_test {

TEST(CMLabelTest, TextRectFollowsTheVerticalAlignment) {
  auto label = std::make_shared<CMLabel>(gfx::Rect{0, 0, 200, 100});
  label->setText("行情");
  label->setFont(gfx::Font::systemFont(14));
  EXPECT_EQ(label->verticalAlignment(), CMLabel::kVerticalAlignmentMiddle);
  EXPECT_EQ(label->backgroundColor(), gfx::Color::clear());
  const double textHeight = label->sizeThatFits({200, 100}).height;
  ASSERT_GT(textHeight, 10);
  struct Case {
    int32_t alignment;
    double y;
  };
  const gfx::Rect box{0, 20, 200, 100};
  // The box spans y 20 to 120, so the top case starts at 20, the bottom case at 120 minus the text
  // height, and the middle case leaves equal space on both sides. Alignment 7 matches none of the
  // first three and is expected to act as the middle.
  for (const Case& c : {Case{0, 20}, Case{1, 20 + (100 - textHeight) / 2}, Case{2, 120 - textHeight},
                        Case{7, 20 + (100 - textHeight) / 2}}) {
    label->setVerticalAlignment(c.alignment);
    const gfx::Rect r = label->textRectForBounds(box, 1);
    EXPECT_DOUBLE_EQ(r.y(), c.y) << "alignment " << c.alignment;
    EXPECT_DOUBLE_EQ(r.height(), textHeight);
    EXPECT_DOUBLE_EQ(r.width(), 200);
  }
}

class CMLabelDrawTest : public test::LoadingWindowTest {
 protected:
  CMLabelDrawTest() : LoadingWindowTest({375, 200}) {}
};

TEST_F(CMLabelDrawTest, TextIsDrawnWhereTheAlignmentPutsIt) {
  window->setBackgroundColor(gfx::Color::white());
  auto label = std::make_shared<CMLabel>(gfx::Rect{0, 20, 375, 120});
  label->setText("行情");
  label->setFont(gfx::Font::systemFont(14));
  window->addSubview(label);
  // The first and last rows of the window that hold ink.
  auto inkRows = [&] {
    // Scale 1 gives one pixel per point, so the rows found here compare directly with window
    // coordinates.
    const gfx::Image shot = ui::renderToImage(*window, 1);
    int first = -1, last = -1;
    for (int y = 0; y < shot.pixelHeight(); ++y)
      for (int x = 0; x < shot.pixelWidth(); ++x)
        if (shot.colorAt(x, y).r < 0.5) {
          // Rows are scanned downwards, so first keeps the earliest dark row while last is
          // overwritten until the lowest one. A blank window leaves both at -1, which fails the
          // check against the top row.
          if (first < 0) first = y;
          last = y;
          break;
        }
    return std::pair{first, last};
  };
  struct Case {
    int32_t alignment;
    int top, bottom;  // the rows the ink must lie within
  };
  // The label covers y 20 to 140, so its middle is row 80 and the ink may lie up to 12 rows either
  // side of it, 68 to 92. Top and bottom allow 20 rows from their edge.
  for (const Case& c : {Case{0, 20, 40}, Case{1, 68, 92}, Case{2, 120, 140}, Case{7, 68, 92}}) {
    label->setVerticalAlignment(c.alignment);
    const auto [first, last] = inkRows();
    EXPECT_GE(first, c.top) << "alignment " << c.alignment;
    EXPECT_LE(last, c.bottom) << "alignment " << c.alignment;
  }
}

TEST(SmartLabelTest, SpacedTextAttributes) {
  auto label = std::make_shared<SmartLabel>(gfx::Rect{0, 0, 240, 200});
  EXPECT_EQ(label->linesSpacing(), 4);
  EXPECT_EQ(label->characterSpacing(), 1);
  label->setText("第一行\r\n第二行");
  EXPECT_EQ(label->attributedString().string(), "第一行\n第二行") << "\\r\\n is one break";

  struct Kern {
    double spacing;
    std::optional<double> kern;
  };
  // The expected kern is the spacing cut towards zero: 2.7 gives 2 and -1.5 gives -1. A spacing of
  // 0.5 still yields a kern, of 0, while a spacing of exactly 0 yields none.
  for (const Kern& k : {Kern{0.5, 0.0}, Kern{0, std::nullopt}, Kern{2.7, 2.0}, Kern{-1.5, -1.0}}) {
    label->setCharacterSpacing(k.spacing);
    label->initAttributedString();
    EXPECT_EQ(label->attributedString().attributesAt(0).kern, k.kern) << k.spacing;
  }
  const auto style = label->attributedString().attributesAt(0).paragraphStyle;
  ASSERT_TRUE(style);
  EXPECT_EQ(style->lineSpacing, 4);
  EXPECT_EQ(style->paragraphSpacing, 15);

  // The counter is compared with its value at this point, because the earlier setters may already
  // have raised it.
  const uint64_t before = label->spacingRedrawCount();
  label->setLinesSpacing(6);
  label->setLinesSpacing(6);
  EXPECT_EQ(label->spacingRedrawCount(), before + 1) << "the same spacing again asks for no redraw";

  // Measuring: one more paragraph adds a line, the line spacing and the paragraph spacing.
  label->setText("一行");
  const int32_t one = label->getAttributedStringHeightWidthValue(240);
  label->setText("一行\n两行");
  const int32_t two = label->getAttributedStringHeightWidthValue(240);
  EXPECT_GT(one, 10);
  // The 6 is the line spacing set above, the 15 the paragraph spacing, and the 10 a lower bound
  // for the height of the added line, which depends on the font.
  EXPECT_GE(two - one, 6 + 15 + 10);
  label->setText("");
  EXPECT_EQ(label->getAttributedStringHeightWidthValue(240), 0);
}

class SmartViewTest : public test::LoadingWindowTest {
 protected:
  SmartViewTest() : LoadingWindowTest({200, 200}) {}
  void SetUp() override {
    LoadingWindowTest::SetUp();
    tile = std::make_shared<ui::View>(gfx::Rect{20, 20, 100, 60});
    window->addSubview(tile);
    auto content = std::make_shared<ui::Label>(gfx::Rect{0, 0, 100, 60});
    // This label fills the tile and lies in front of the view under test, so it has to let touches
    // through for the tap to arrive.
    content->setUserInteractionEnabled(false);
    tile->addSubview(content);
  }
  std::shared_ptr<ui::View> tile;
};

TEST_F(SmartViewTest, PressReportsStartAtOnceAndEndOrCancelATenthLater) {
  auto smart = SmartView::smartViewWithSuperView(tile);
  EXPECT_EQ(tile->subviews().front(), smart) << "behind the tile's content";
  EXPECT_EQ(smart->frame(), tile->bounds());
  std::vector<std::pair<std::string, double>> calls;
  auto record = [&](const char* what) {
    // The returned closure outlives this call, so it copies the name, while the list, the view and
    // the clock belong to the test and are taken by reference.
    return [&, what](const std::shared_ptr<SmartView>& v) {
      EXPECT_EQ(v, smart);
      calls.emplace_back(what, clock->now());
    };
  };
  smart->bindTouchCallbacks(record("start"), record("end"), record("cancel"));
  ASSERT_TRUE(driver.tap(*smart));
  ASSERT_EQ(calls.size(), 1u) << "the end comes later";
  EXPECT_EQ(calls[0].first, "start");
  driver.advance(SmartView::kReleaseDelay);
  ASSERT_EQ(calls.size(), 2u);
  EXPECT_EQ(calls[1].first, "end");
  EXPECT_GE(calls[1].second - calls[0].second, SmartView::kReleaseDelay);

  calls.clear();
  // The cancel is sent directly, with no touches and no event, and must still be reported after
  // the delay.
  smart->touchesCancelled({}, nullptr);
  EXPECT_TRUE(calls.empty());
  driver.advance(0.1);
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].first, "cancel");

  // The two-callback form keeps the cancel callback.
  calls.clear();
  // The new names tell replaced callbacks from kept ones: a cancel must still record the old
  // "cancel".
  smart->bindTouchCallbacks(record("start2"), record("end2"));
  smart->touchesCancelled({}, nullptr);
  driver.advance(0.1);
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].first, "cancel");
}

}  // namespace CMLabel_test
}  // namespace yrk
