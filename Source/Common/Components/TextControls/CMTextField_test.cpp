/*
 * Exercises text fields on a test window: typing and taps go through the fixture's driver, drawing
 * is checked by reading pixels from a rendered image, and timed behaviour is stepped with
 * driver.advance. The theme index is shared state that outlives a test, so the fixture records it
 * on the way in and puts it back on the way out, which lets a test switch themes midway. The later
 * cases leave the themes alone and cover the input view and keypad attached to a responder, and a
 * font size that pulses on the clock.
 */
#include "CMTextField.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "LoadingTestSupport.h"
#include "UIKit/Render.h"
#include "UIResponder+InputView.h"
#include "YRKUIThemeManger.h"

namespace yrk {
namespace CMTextField_test {

class TextFieldsTest : public test::LoadingWindowTest {
 protected:
  explicit TextFieldsTest(gfx::Size size = {320, 480}) : LoadingWindowTest(size) {}
  void SetUp() override {
    LoadingWindowTest::SetUp();
    startTheme = YRKUIThemeManger::sharedYRKUIThemeManger().themeIndex();
  }
  void TearDown() override {
    // Runs before the base teardown, the reverse of the SetUp order, so a test that ends on
    // another theme does not hand it to the next one.
    YRKUIThemeManger::sharedYRKUIThemeManger().changeThemeWithIndex(startTheme);
    LoadingWindowTest::TearDown();
  }
  uint64_t startTheme = 0;
};

// Same fixture on a 375 x 667 window, for a field that would not fit the default 320 points: the
// one below ends at x = 40 + 315 = 355.
class TextFieldsAt375Test : public TextFieldsTest {
 protected:
  TextFieldsAt375Test() : TextFieldsTest({375, 667}) {}
};

TEST_F(TextFieldsTest, PlaceholderDrawsInItsOwnRectColourAndFont) {
  auto field = CMTextField::init();
  field->setFrame({0, 0, 200, 40});
  field->setBackgroundColor(gfx::Color::black());
  field->setPlaceholder("股票代码/拼音");
  window->addSubview(field);
  EXPECT_EQ(field->placeHolderRect(), (gfx::Rect{0, 0, 200, 40}));
  field->setPlaceholderInset({5, 5, 5, 5});
  // The inset comes off each side: 200 - 5 - 5 = 190 wide and 40 - 5 - 5 = 30 high.
  EXPECT_EQ(field->placeHolderRect(), (gfx::Rect{5, 5, 190, 30}));

  // Defaults: white, system font 15, inside the rectangle (nothing left of x 5).
  gfx::Image shot = ui::renderToImage(*window, 1);
  // The field sits at the window's origin and the scale is 1, so pixel coordinates equal field
  // coordinates. The black background makes near-white pixels stand out as text.
  bool white = false, leftOfRect = false;
  for (int y = 0; y < 40; ++y)
    for (int x = 0; x < 200; ++x) {
      const gfx::Color c = shot.colorAt(x, y);
      // The conditional picks the flag to set: a near-white pixel at x 0 to 4 counts as spilled
      // out of the rectangle, one from x 5 on as drawn text.
      if (c.r > 0.9 && c.g > 0.9 && c.b > 0.9) (x < 5 ? leftOfRect : white) = true;
    }
  EXPECT_TRUE(white);
  EXPECT_FALSE(leftOfRect);
  field->setPlaceholderTextColor(gfx::Color::red());
  shot = ui::renderToImage(*window, 1);
  bool red = false;
  // The bounds are loose because glyph edges blend with the black background; the low green limit
  // keeps white text from passing as red.
  for (int x = 5; x < 100 && !red; ++x)
    for (int y = 5; y < 35 && !red; ++y) red = shot.colorAt(x, y).r > 0.8 && shot.colorAt(x, y).g < 0.3;
  EXPECT_TRUE(red);
}

TEST_F(TextFieldsTest, OwnClearPictureInTheDarkThemeFollowsTheText) {
  auto& themes = YRKUIThemeManger::sharedYRKUIThemeManger();
  // Index 1 is the light theme and index 0 the dark one.
  themes.changeThemeWithIndex(1);
  auto field = CMTextField::init();
  field->setFrame({0, 0, 200, 40});
  window->addSubview(field);
  // The rightmost 50 points over the full height: x = 200 - 50 = 150.
  EXPECT_EQ(field->clearButtonRectForBounds(field->bounds()), (gfx::Rect{150, 0, 50, 40}));
  field->layoutIfNeeded();
  EXPECT_FALSE(field->selfClearBtn()) << "light theme: none";

  themes.changeThemeWithIndex(0);
  // The picture is expected after a layout pass under the dark theme, so the pass is forced here.
  field->setNeedsLayout();
  field->layoutIfNeeded();
  // ASSERT, not EXPECT: the lines below dereference the pointer, and a null one would crash the
  // run instead of failing the test.
  ASSERT_TRUE(field->selfClearBtn());
  EXPECT_EQ(field->selfClearBtn()->frame(), (gfx::Rect{150, 0, 50, 40}));
  EXPECT_TRUE(field->selfClearBtn()->isHidden());
  ASSERT_TRUE(driver.typeText(*field, "6"));
  EXPECT_FALSE(field->selfClearBtn()->isHidden());
  // One character was typed, so one deletion empties the field and the picture has to hide again.
  field->deleteBackward();
  EXPECT_TRUE(field->selfClearBtn()->isHidden());

  ASSERT_TRUE(driver.typeText(*field, "600"));
  ASSERT_TRUE(driver.tap(*field->selfClearBtn()));
  EXPECT_EQ(field->text(), "");
  EXPECT_TRUE(field->selfClearBtn()->isHidden());

  // A field made otherwise does not observe: its picture stays hidden.
  auto quiet = std::make_shared<CMTextField>(gfx::Rect{0, 60, 200, 40});
  window->addSubview(quiet);
  quiet->layoutIfNeeded();
  ASSERT_TRUE(driver.typeText(*quiet, "6"));
  // The picture exists here too; what differs is the reaction to typing, so existence and
  // visibility are checked apart.
  ASSERT_TRUE(quiet->selfClearBtn());
  EXPECT_TRUE(quiet->selfClearBtn()->isHidden());
}

// The search pages' field on a 375-point screen: the clear button itself takes the rightmost 50
// points, so the text stops before it, a tap anywhere there clears, and in the dark theme only the
// own picture shows there.
TEST_F(TextFieldsAt375Test, ClearButtonTakesTheRightmostFiftyPoints) {
  auto& themes = YRKUIThemeManger::sharedYRKUIThemeManger();
  themes.changeThemeWithIndex(1);
  auto field = CMTextField::init();
  field->setFrame({40, 2, 315, 32});
  field->setBackgroundColor(gfx::Color::black());
  field->setClearButtonMode(ui::TextFieldViewMode::Always);
  window->addSubview(field);
  ASSERT_TRUE(driver.typeText(*field, "600036"));
  // The field is 315 wide, so its text has to end by 315 - 50 = 265.
  EXPECT_LE(field->textRect().maxX(), 265);
  // In field coordinates this is 10 points inside the clear zone that starts at 265, far from its
  // middle, and at half the height of 32.
  ASSERT_TRUE(driver.tapAt(*field, {275, 16}));
  EXPECT_EQ(field->text(), "");

  themes.changeThemeWithIndex(0);
  field->setNeedsLayout();
  field->layoutIfNeeded();
  ASSERT_TRUE(driver.typeText(*field, "6"));
  ASSERT_TRUE(field->selfClearBtn());
  EXPECT_FALSE(field->selfClearBtn()->isHidden());
  const gfx::Image shot = ui::renderToImage(*window, 1);
  // Window coordinates: x = 347 lies 8 points inside the field's right edge and y = 18 is its
  // middle (2 + 16). A near-black pixel there is bare background.
  const gfx::Color edge = shot.colorAt(40 + 315 - 8, 18);
  EXPECT_LT(edge.r + edge.g + edge.b, 0.3) << "no second cross near the right edge";
}

TEST_F(TextFieldsTest, InsetsFieldKeepsTenPointsAtEachSide) {
  auto field = std::make_shared<InsetsTextField>(gfx::Rect{0, 0, 200, 40});
  window->addSubview(field);
  // Both functions are static and work from the bounds passed in: 200 - 2 x 10 = 180. The field's
  // own textRect has to agree with them.
  EXPECT_EQ(InsetsTextField::textRectForBounds(field->bounds()), (gfx::Rect{10, 0, 180, 40}));
  EXPECT_EQ(InsetsTextField::editingRectForBounds(field->bounds()), (gfx::Rect{10, 0, 180, 40}));
  EXPECT_EQ(field->textRect(), (gfx::Rect{10, 0, 180, 40}));
  ASSERT_TRUE(driver.typeText(*field, "1000.00"));
  EXPECT_EQ(field->textRect(), (gfx::Rect{10, 0, 180, 40})) << "the same while editing";
}

// Keypad delegate that records the responders announced to it; clearing `answers` makes it decline
// to answer.
class KeyPad : public YRKKeyPadResponderDelegate {
 public:
  bool answersBecomeFirstResponder() const override { return answers; }
  void UIResponderBecomeYRKKeyPadFirstResponder(ui::Responder& r) override { fields.push_back(&r); }
  bool answers = true;
  // Kept for comparing addresses only; the list does not keep the responders alive.
  std::vector<const ui::Responder*> fields;
};

TEST_F(TextFieldsTest, ResponderCarriesInputViewAndKeyPad) {
  auto field = std::make_shared<ui::TextField>(gfx::Rect{0, 0, 200, 40});
  window->addSubview(field);
  auto pad = std::make_shared<KeyPad>();
  auto padView = std::make_shared<ui::View>(gfx::Rect{0, 0, 320, 216});
  UIResponder_InputView::setInputView(*field, padView);
  UIResponder_InputView::setResponderKeyPadDelegate(*field, pad);
  EXPECT_EQ(field->inputView(), padView);
  EXPECT_EQ(UIResponder_InputView::inputView(*field), padView);

  // Any responder can carry one.
  auto plain = std::make_shared<ui::View>();
  UIResponder_InputView::setInputView(*plain, padView);
  EXPECT_EQ(UIResponder_InputView::inputView(*plain), padView);

  EXPECT_TRUE(UITextField_InputView::becomeFirstResponder(*field));
  // Exactly one announcement, and it names this very field.
  EXPECT_EQ(pad->fields, std::vector<const ui::Responder*>{field.get()});
  field->resignFirstResponder();

  field->setEnabled(false);
  EXPECT_TRUE(UITextField_InputView::canBecomeFirstResponder(*field)) << "even when disabled";
  field->setEnabled(true);
  pad->answers = false;
  EXPECT_TRUE(UITextField_InputView::becomeFirstResponder(*field)) << "a pad that does not answer changes nothing";
  // One entry more than before: the field is still announced while `answers` is false.
  EXPECT_EQ(pad->fields.size(), 2u);

  std::weak_ptr<KeyPad> weak = pad;
  // `pad` is the test's only strong reference, so the weak pointer expires here unless the field's
  // association holds another.
  pad.reset();
  EXPECT_TRUE(weak.expired()) << "the keypad is not retained";
  EXPECT_FALSE(UIResponder_InputView::responderKeyPadDelegate(*field));
}

TEST_F(TextFieldsTest, FontPulseStepsOnTheClock) {
  auto field = std::make_shared<ui::TextField>(gfx::Rect{0, 0, 200, 40});
  field->setFont(gfx::Font::systemFont(14));
  window->addSubview(field);
  int done = 0;
  UITextField_TextScaleAnimation::animi_textScale(field, 0, 2, 0.4, [&] { ++done; });
  // The first step is taken inside the call, before the clock moves: 14 + 2 = 16.
  EXPECT_EQ(field->font().pointSize(), 16);
  driver.advance(0.3);
  // 0.3 s is short of the 0.4 s step; the next 0.2 s brings the total to 0.5 s and ends the pulse,
  // once, at the enlarged size.
  EXPECT_EQ(done, 0);
  driver.advance(0.2);
  EXPECT_EQ(done, 1);
  EXPECT_EQ(field->font().pointSize(), 16);

  field->setFont(gfx::Font::systemFont(14));
  UITextField_TextScaleAnimation::animi_textScaleReverse(field, 8, 2, 0.4, true, [&] { ++done; });
  double largest = 0;
  // 20 steps of 0.4 s leave room for the climb and the way back. The size is read before each
  // advance, so the step taken inside the call is seen too.
  for (int step = 0; step < 20; ++step) {
    largest = std::max(largest, field->font().pointSize());
    driver.advance(0.4);
  }
  // A count of 0 gave one step above, so a count of 8 gives nine: 14 + 9 x 2 = 32.
  EXPECT_EQ(largest, 14 + 18);
  EXPECT_EQ(field->font().pointSize(), 14);
  EXPECT_EQ(done, 2);

  // A field that goes away ends the pulse quietly.
  UITextField_TextScaleAnimation::animi_textScale(field, 3, 1, 0.4, [&] { ++done; });
  // Leaving the window and resetting the pointer drop both references the test knows of while the
  // pulse is still running.
  field->removeFromSuperview();
  field.reset();
  driver.advance(3);
  EXPECT_EQ(done, 2);
}

}  // namespace CMTextField_test
}  // namespace yrk
