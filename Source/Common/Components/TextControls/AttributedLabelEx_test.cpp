/*
 * Drives the label through real window drawings, dispatched touches and direct calls, then checks
 * colours, hit testing, painted images, shadow pixels and text cleaning. Hit tests read the layout
 * of the last drawing, so tests that use points call draw() first and then take their coordinates
 * from that layout. A counting view sits behind the label and shows which touches were handed on.
 * The image loader is static and shared by all labels, so the fixture replaces it for each test
 * and puts the default back afterwards.
 */
#include "AttributedLabelEx.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "LoadingTestSupport.h"
#include "UIImage+ImageWithColor.h"
#include "UIKit/EventDispatch.h"
#include "UIKit/Render.h"

namespace yrk {
namespace AttributedLabelEx_test {

// Stores a copy of each reported text in order, so a test can check both how many reports came and
// which was last.
class KeywordRecorder : public AttributedLabelExDelegate {
 public:
  void attributedLabelExKeywordClick(AttributedLabelEx&, const AttributedLabelExRecord& record) override {
    clicked.push_back(record.dspContent);
  }
  std::vector<std::string> clicked;
};

// Declines clicks but still overrides the report, so `calls` would show one sent in spite of the
// refusal.
class SilentDelegate : public AttributedLabelExDelegate {
 public:
  bool answersKeywordClick() const override { return false; }
  void attributedLabelExKeywordClick(AttributedLabelEx&, const AttributedLabelExRecord&) override { ++calls; }
  int calls = 0;
};

// A view behind the label that counts the touch phases handed on to it.
class TouchCounter : public ui::View {
 public:
  using View::View;
  // None of these overrides calls the base class, so a touch handed on by the label is counted
  // here and goes no further.
  void touchesBegan(const ui::TouchSet&, const ui::Event*) override { ++began; }
  void touchesMoved(const ui::TouchSet&, const ui::Event*) override { ++moved; }
  void touchesEnded(const ui::TouchSet&, const ui::Event*) override { ++ended; }
  int began = 0, moved = 0, ended = 0;
};

// The record carries no length of its own: it comes from `text` in UTF-16 units, so "平安银行" gives
// 4, not its 12 UTF-8 bytes.
AttributedLabelExRecord keyword(uint64_t location, const std::string& text, gfx::Color colour) {
  AttributedLabelExRecord r;
  r.location = location;
  r.dspContent = text;
  r.refContent = text;
  r.type = AttributedLabelExRecord::kTypeKeyword;
  r.clr = colour;
  return r;
}

// `location` must be the index of a placeholder character in the text. `dspContent` and `clr` keep
// their defaults, as an image is found by `refContent`.
AttributedLabelExRecord image(uint64_t location, const std::string& name) {
  AttributedLabelExRecord r;
  r.location = location;
  r.refContent = name;
  r.type = AttributedLabelExRecord::kTypeImage;
  return r;
}

class AttributedLabelExTest : public test::LoadingWindowTest {
 protected:
  void SetUp() override {
    LoadingWindowTest::SetUp();
    // The counter is the label's superview and therefore its next responder, which is where
    // touches beside a keyword must arrive.
    behind = std::make_shared<TouchCounter>(gfx::Rect{0, 0, 320, 200});
    window->addSubview(behind);
    label = std::make_shared<AttributedLabelEx>(gfx::Rect{10, 10, 300, 100});
    label->setFont(gfx::Font::systemFont(16));
    label->setNumberOfLines(0);
    behind->addSubview(label);
    // The loader captures the fixture and looks in `pictures` when called, so a test may fill the
    // map after SetUp. An unknown name gives a null image, which stands for a missing file.
    AttributedLabelEx::setImageLoader([this](const std::string& name) {
      auto it = pictures.find(name);
      return it == pictures.end() ? gfx::Image() : it->second;
    });
  }
  void TearDown() override {
    // The static loader would outlive this fixture and call into a destroyed object if it were not
    // reset here.
    AttributedLabelEx::setImageLoader(nullptr);
    LoadingWindowTest::TearDown();
  }
  // Scale 1 makes one point one pixel, so window coordinates can index the image directly. Calling
  // it also refreshes the label's layout.
  gfx::Image draw() { return ui::renderToImage(*window, 1); }
  // The centre of a character, in label coordinates, on the last drawing.
  gfx::Point centreOf(size_t index) const {
    // Needs an earlier draw(), since textFrame() is null until then. Character boxes are relative
    // to the layout area, so the origin of drawingRect is added to reach label coordinates.
    const gfx::Rect r = label->textFrame()->rectForCharacter(index);
    return {label->drawingRect().origin.x + r.midX(), label->drawingRect().origin.y + r.midY()};
  }

  std::shared_ptr<TouchCounter> behind;
  std::shared_ptr<AttributedLabelEx> label;
  std::map<std::string, gfx::Image> pictures;
};

// "平安银行" is the keyword at 0..4, "：" follows at 4.
const char kText[] = "平安银行：今日发布公告，股东大会将于下月召开";

TEST_F(AttributedLabelExTest, KeywordsAreColouredAndHitOnTheRealLayout) {
  label->setAttString(gfx::AttributedString(kText), {keyword(0, "平安银行", gfx::Color::red())}, {});
  const auto text = label->attributedText();
  EXPECT_EQ(text.attributesAt(0).foregroundColor, gfx::Color::red());
  EXPECT_EQ(text.attributesAt(3).foregroundColor, gfx::Color::red());
  // Index 4 is the first character past the range [0, 4), so it must keep its own colour.
  EXPECT_NE(text.attributesAt(4).foregroundColor, gfx::Color::red());
  ASSERT_TRUE(text.attributesAt(10).paragraphStyle);
  EXPECT_EQ(text.attributesAt(10).paragraphStyle->lineBreakMode, gfx::LineBreakMode::CharWrap);

  EXPECT_FALSE(label->linkAtPoint({20, 20})) << "nothing before the first drawing";
  draw();
  ASSERT_TRUE(label->textFrame());

  // Caret indexes: the keyword's start and just after its end count, one further does not.
  EXPECT_EQ(label->linkAtCharacterIndex(0), (gfx::TextRange{0, 4}));
  EXPECT_EQ(label->linkAtCharacterIndex(4), (gfx::TextRange{0, 4}));
  EXPECT_FALSE(label->linkAtCharacterIndex(5));

  // Points: inside the keyword, the left half of "：" (caret 4) and its right half (caret 5).
  const gfx::Rect colon = label->textFrame()->rectForCharacter(4);
  const double y = centreOf(4).y;
  EXPECT_TRUE(label->linkAtPoint(centreOf(1)));
  EXPECT_EQ(label->characterIndexAtPoint({colon.origin.x + 2, y}), 4u);
  EXPECT_TRUE(label->linkAtPoint({colon.origin.x + 2, y}));
  EXPECT_EQ(label->characterIndexAtPoint({colon.maxX() - 2, y}), 5u);
  EXPECT_FALSE(label->linkAtPoint({colon.maxX() - 2, y}));
  // The x is over the keyword, so only the height can refuse the point: 6 points below the area is
  // one more than the tolerance of 5.
  EXPECT_FALSE(label->linkAtPoint({centreOf(1).x, label->drawingRect().maxY() + 6})) << "far below the text";
}

TEST_F(AttributedLabelExTest, TapsReportKeywordsAndPassOtherTouchesOn) {
  // The label holds its delegate weakly, so this local pointer has to stay alive while the taps
  // are made.
  auto delegate = std::make_shared<KeywordRecorder>();
  label->setDelegate(delegate);
  label->setAttString(gfx::AttributedString(kText),
                      {keyword(0, "平安银行", gfx::Color::red()), keyword(12, "股东大会", gfx::Color::blue())}, {});
  draw();

  // Character 13 is the second one of the keyword at 12..16, so its centre is well inside the
  // range.
  ASSERT_TRUE(driver.tapAt(*label, centreOf(13)));
  EXPECT_EQ(delegate->clicked, std::vector<std::string>{"股东大会"});
  EXPECT_EQ(behind->began + behind->ended, 0) << "a keyword touch stays with the label";
  EXPECT_FALSE(label->activeLink());

  // Held: highlighted while down; moved 10 points before lifting: nothing reported.
  const gfx::Point start = label->convertPointToView(centreOf(1), window.get());
  auto touch = ui::events::touchDown(*window, start);
  EXPECT_EQ(label->activeLink(), (gfx::TextRange{0, 4}));
  ui::events::touchMove(*window, touch, {start.x + 10, start.y});
  ui::events::touchUp(*window, touch);
  EXPECT_EQ(delegate->clicked.size(), 1u);
  EXPECT_FALSE(label->activeLink());
  // 9 points is still a tap.
  touch = ui::events::touchDown(*window, start);
  // Distances count in whole points, so 9.5 is taken as 9 and still passes, while the 10 above did
  // not.
  ui::events::touchMove(*window, touch, {start.x + 9.5, start.y + 9.5});
  ui::events::touchUp(*window, touch);
  EXPECT_EQ(delegate->clicked.back(), "平安银行");

  // Beside the keywords: every phase reaches the view behind.
  const gfx::Point plain = label->convertPointToView(centreOf(7), window.get());
  touch = ui::events::touchDown(*window, plain);
  ui::events::touchMove(*window, touch, {plain.x + 3, plain.y});
  ui::events::touchUp(*window, touch);
  EXPECT_EQ(behind->began, 1);
  EXPECT_EQ(behind->moved, 1);
  EXPECT_EQ(behind->ended, 1);
  // The count stays at the two earlier taps, one on each keyword.
  EXPECT_EQ(delegate->clicked.size(), 2u);

  // A delegate that does not answer hears nothing.
  auto silent = std::make_shared<SilentDelegate>();
  label->setDelegate(silent);
  ASSERT_TRUE(driver.tapAt(*label, centreOf(1)));
  EXPECT_EQ(silent->calls, 0);
}

TEST_F(AttributedLabelExTest, DrawingAreaCentresOrExtends) {
  label->setAttString(gfx::AttributedString("一行字"), {}, {});
  // Measured at the label's own width of 300, so the text wraps as it does when drawn.
  const double h = gfx::TextLayout(label->attributedText(), {300, 0}).size().height;
  draw();
  EXPECT_EQ(label->drawingRect(), label->bounds());
  label->setCenterVertically(true);
  draw();
  EXPECT_DOUBLE_EQ(label->drawingRect().origin.y, (100 - h) / 2);
  // Centring is switched off first, so the area starts at y 0 again and only its height changes.
  label->setCenterVertically(false);
  label->setExtendBottomToFit(true);
  draw();
  EXPECT_EQ(label->drawingRect(), (gfx::Rect{0, 0, 300, 110})) << "a text that fits still grows by 10";
  // The height is floor(h + 1), so it always exceeds h: 19.2 becomes 20, and a whole 19 becomes 20
  // as well.
  EXPECT_EQ(label->sizeThatFits({300, 0}).height, std::floor(h + 1));
}

TEST_F(AttributedLabelExTest, ImagesArePaintedOverTheirPlaceholderRuns) {
  pictures["up.png"] = UIImage_ImageWithColor::imageWithColor(gfx::Color::red(), {16, 16});
  pictures["down.png"] = UIImage_ImageWithColor::imageWithColor(gfx::Color::blue(), {16, 16});
  gfx::TextAttributes plain;
  plain.font = gfx::Font::systemFont(16);
  gfx::AttributedString text("看涨", plain);
  // Each placeholder stands between ordinary characters, so it forms a run by itself for an image
  // record to match.
  auto placeholder = [&] { return gfx::AttributedString::attachment({16, 14, 2, fnd::Value()}, plain); };
  text.append(placeholder());  // 2
  text.append(gfx::AttributedString("看跌", plain));
  text.append(placeholder());  // 5
  text.append(gfx::AttributedString("持平", plain));
  text.append(placeholder());  // 8

  // A missing picture paints nothing and does not hold up the records after it.
  label->setAttString(text, {}, {image(2, "up.png"), image(5, "missing.png"), image(8, "down.png")});
  const gfx::Image shot = draw();
  ASSERT_EQ(label->paintedImages().size(), 2u);
  EXPECT_EQ(label->paintedImages()[0].name, "up.png");
  EXPECT_EQ(label->paintedImages()[1].name, "down.png");
  const gfx::Rect box = label->paintedImages()[0].box;
  EXPECT_NEAR(box.size.width, 16, 0.5);
  EXPECT_NEAR(box.size.height, 16, 0.5);
  const gfx::Rect glyph = label->textFrame()->rectForCharacter(2);
  EXPECT_NEAR(box.origin.x, glyph.origin.x, 0.5);
  const gfx::Point inWindow = label->convertPointToView({box.midX(), box.midY()}, window.get());
  EXPECT_EQ(shot.colorAt(int(inWindow.x), int(inWindow.y)), gfx::Color::red());

  // Records out of order: only the first in list order is matched.
  label->setAttString(text, {}, {image(8, "down.png"), image(2, "up.png")});
  draw();
  ASSERT_EQ(label->paintedImages().size(), 1u);
  EXPECT_EQ(label->paintedImages()[0].name, "down.png");
}

TEST_F(AttributedLabelExTest, ShadowColourCastsAShadowUnderTheText) {
  label->setAttString(gfx::AttributedString("公告内容"), {}, {});
  auto redPixels = [](const gfx::Image& shot) {
    int n = 0;
    for (int y = 0; y < shot.pixelHeight(); ++y)
      for (int x = 0; x < shot.pixelWidth(); ++x) {
        const gfx::Color c = shot.colorAt(x, y);
        // Loose limits also accept edge pixels blended with the background. The comparison adds 1
        // or 0.
        n += c.r > 0.7 && c.g < 0.3 && c.b < 0.3;
      }
    return n;
  };
  EXPECT_EQ(redPixels(draw()), 0) << "no shadow colour, no shadow";
  label->setShadowColor(gfx::Color::red());
  // The offset moves the shadow out from under the glyphs, so that part of it stays visible.
  label->setShadowOffset({2, 2});
  EXPECT_GT(redPixels(draw()), 20);
}

// Needs no window or fixture, because cleaning, colouring and measuring work without a drawing.
TEST(AttributedLabelExTextTest, PlainTextIsCleanedAndRebuilt) {
  auto label = std::make_shared<AttributedLabelEx>(gfx::Rect{0, 0, 200, 40});
  EXPECT_EQ(label->highlightedLinkColor(), gfx::Color::fromWhite(0.4, 0.3));
  EXPECT_TRUE(label->underlineLinks());
  EXPECT_TRUE(label->automaticallyAddLinksForType() & AttributedLabelEx::kLinkTypeLink);
  // Set before the text, to show that the rebuilt attributed text takes over the label's colour.
  label->setTextColor(gfx::Color::green());
  // Line ends become "\n", trimming leaves "公告\n\t内容", and the inner tab then turns into six
  // spaces.
  label->setText("\r\n\t 公告\r\n\t内容 \n");
  EXPECT_EQ(label->text(), "公告\n      内容");
  EXPECT_EQ(label->attributedText().string(), "公告\n      内容");
  EXPECT_EQ(label->attributedText().attributesAt(0).foregroundColor, gfx::Color::green());
  // The platform's white space: ideographic and no-break spaces, line and paragraph separators.
  label->setText("\u3000\u3000\u00A0公告\u2028 \u3000");
  EXPECT_EQ(label->text(), "公告");
  label->setText("");
  // Empty text measures zero, without the extra point that other text gets.
  EXPECT_EQ(label->sizeThatFits({200, 40}), (gfx::Size{0, 0}));

  // A keyword reaching past the end colours what there is and grows nothing.
  label->setAttString(gfx::AttributedString("短文"), {keyword(1, "文字很长", gfx::Color::red())}, {});
  EXPECT_EQ(label->attributedText().string(), "短文");
  EXPECT_EQ(label->attributedText().attributesAt(1).foregroundColor, gfx::Color::red());
}

}  // namespace AttributedLabelEx_test
}  // namespace yrk
