#include "UIKit/TextEditing.h"

#include <gtest/gtest.h>

#include "Foundation/Clock.h"
#include "Foundation/RunLoop.h"
#include "Foundation/Text.h"
#include "Graphics/TextLayout.h"
#include "UIKit/Keyboard.h"
#include "UIKit/Pasteboard.h"
#include "UIKit/Screen.h"
#include "UIKit/TextField.h"
#include "UIKit/TextView.h"
#include "UIKit/UITest.h"
#include "UIKit/Window.h"

namespace ui {
namespace TextEditing_test {

using gfx::TextRange;

// Refuses any change that would put a digit in, and records the ranges it was asked about.
struct NoDigits : TextFieldDelegate, TextViewDelegate {
  std::vector<TextRange> ranges;
  bool check(TextRange r, const std::string& s) {
    ranges.push_back(r);
    return s.find_first_of("0123456789") == std::string::npos;
  }
  bool textFieldShouldChangeCharactersInRangeReplacementString(TextField&, TextRange r, const std::string& s) override {
    return check(r, s);
  }
  bool textViewShouldChangeTextInRangeReplacementText(TextView&, TextRange r, const std::string& s) override {
    return check(r, s);
  }
};

class TextEditingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Keyboard::shared().reset();
    Pasteboard::generalPasteboard().clear();
    window = std::make_shared<Window>(Screen::main().bounds());
    window->makeKeyAndVisible();
    field = std::make_shared<TextField>(gfx::Rect{20, 100, 300, 30});
    field->setBorderStyle(TextBorderStyle::RoundedRect);
    field->setText("hello world");
    view = std::make_shared<TextView>(gfx::Rect{20, 200, 300, 120});
    view->setFont(gfx::Font::systemFont(15));
    view->setText("line one\nline two more\nline");
    window->addSubview(field);
    window->addSubview(view);
    field->setDelegate(delegate);
    view->setDelegate(delegate);
  }
  void TearDown() override {
    Keyboard::shared().reset();
    Pasteboard::generalPasteboard().clear();
    window->setHidden(true);
    ASSERT_TRUE(fnd::RunLoop::main().runUntilIdle(5));
  }
  // The point just right of the boundary before UTF-16 index `index` of the field's text.
  gfx::Point fieldPointBefore(size_t index) {
    gfx::Size before = gfx::measureText(fnd::text::utf16Substring(field->text(), 0, index), field->font(), {},
                                        gfx::LineBreakMode::Clip, 1);
    return {field->textRect().minX() + before.width + 1, field->bounds().midY()};
  }

  fnd::ScopedVirtualClock clock;
  test::Driver driver;
  std::shared_ptr<NoDigits> delegate = std::make_shared<NoDigits>();
  std::shared_ptr<Window> window;
  std::shared_ptr<TextField> field;
  std::shared_ptr<TextView> view;
};

TEST_F(TextEditingTest, TouchesPlaceTheCaretSelectWordsAndExtend) {
  // A tap focuses the field and puts the caret where the finger is.
  ASSERT_TRUE(driver.tapAt(*field, fieldPointBefore(3)));
  EXPECT_TRUE(field->isFirstResponder());
  EXPECT_EQ(field->selectedRange(), TextRange(3, 0));
  // Typing goes in there, and the delegate is asked about that place.
  ASSERT_TRUE(driver.typeText(*field, "p"));
  EXPECT_EQ(field->text(), "helplo world");
  EXPECT_EQ(delegate->ranges.back(), TextRange(3, 0));
  EXPECT_EQ(field->selectedRange(), TextRange(4, 0));

  // A double tap selects the word under the finger; typing replaces it.
  driver.advance(1);
  ASSERT_TRUE(driver.tapAt(*field, fieldPointBefore(8), 2));
  EXPECT_EQ(field->selectedRange(), TextRange(7, 5));
  ASSERT_TRUE(driver.typeText(*field, "there"));
  EXPECT_EQ(field->text(), "helplo there");

  // A drag selects from where it went down to where it is.
  driver.advance(1);
  gfx::Point from = fieldPointBefore(2);
  ASSERT_TRUE(driver.dragFrom(*field, from, fieldPointBefore(6).x - from.x, 0));
  EXPECT_EQ(field->selectedRange(), TextRange(2, 4));

  // The text view: a tap on the second line lands in that line, a double tap on a run of
  // ideographs takes the run.
  view->setText("first line\nsecond line here\n你好世界 end");
  gfx::Rect caret = view->caretRect();  // at the end, on the third line
  driver.advance(1);
  ASSERT_TRUE(driver.tapAt(*view, {view->textContainerInset().left + 1, caret.midY() - caret.height()}));
  EXPECT_TRUE(view->isFirstResponder());
  EXPECT_FALSE(field->isFirstResponder());
  EXPECT_EQ(view->selectedRange(), TextRange(11, 0));
  driver.advance(1);
  ASSERT_TRUE(driver.tapAt(*view, {view->textContainerInset().left + 20, caret.midY()}, 2));
  EXPECT_EQ(view->selectedRange(), TextRange(28, 4));
}

TEST_F(TextEditingTest, ArrowKeysMoveAndExtend) {
  struct Step {
    EditingKey key;
    bool shift;
    TextRange want;
  };
  struct Case {
    const char* name;
    bool inView;
    TextRange start;
    std::vector<Step> steps;
  };
  // The field's text: "hello world"; the view's: "line one\nline two more\nline" (lines at 0, 9
  // and 23).
  const Case cases[] = {
      {"left right", false, {5, 0},
       {{EditingKey::Left, false, {4, 0}}, {EditingKey::Right, false, {5, 0}}, {EditingKey::Right, false, {6, 0}}}},
      {"shift extends from the anchor both ways", false, {5, 0},
       {{EditingKey::Right, true, {5, 1}}, {EditingKey::Right, true, {5, 2}}, {EditingKey::Left, true, {5, 1}},
        {EditingKey::Left, true, {5, 0}}, {EditingKey::Left, true, {4, 1}}}},
      {"plain keys collapse a selection", false, {2, 3},
       {{EditingKey::Left, false, {2, 0}}, {EditingKey::End, true, {2, 9}}, {EditingKey::Right, false, {11, 0}}}},
      {"ends stop", false, {0, 0}, {{EditingKey::Left, false, {0, 0}}, {EditingKey::End, false, {11, 0}},
                                    {EditingKey::Right, false, {11, 0}}, {EditingKey::Home, false, {0, 0}}}},
      {"one line: up and down go to the ends", false, {4, 0},
       {{EditingKey::Down, false, {11, 0}}, {EditingKey::Up, false, {0, 0}}}},
      {"lines keep the column", true, {3, 0},
       {{EditingKey::Down, false, {12, 0}}, {EditingKey::Down, false, {26, 0}}, {EditingKey::Up, false, {12, 0}},
        {EditingKey::Up, false, {3, 0}}, {EditingKey::Up, false, {0, 0}}, {EditingKey::Down, false, {9, 0}}}},
      {"short lines cut the column", true, {20, 0},
       {{EditingKey::Down, false, {27, 0}}, {EditingKey::Down, false, {27, 0}}}},
      {"home and end of a line", true, {15, 0},
       {{EditingKey::End, false, {22, 0}}, {EditingKey::Home, true, {9, 13}}}},
      {"shift down selects across lines", true, {5, 0}, {{EditingKey::Down, true, {5, 9}}}},
  };
  for (const auto& c : cases) {
    View& target = c.inView ? static_cast<View&>(*view) : static_cast<View&>(*field);
    ASSERT_TRUE(target.becomeFirstResponder()) << c.name;
    auto* input = dynamic_cast<TextInput*>(&target);
    input->setSelectedRange(c.start);
    for (const auto& s : c.steps) {
      Keyboard::shared().pressKey(s.key, s.shift);
      EXPECT_EQ(input->selectedRange(), s.want) << c.name;
    }
  }
}

TEST_F(TextEditingTest, CopyCutPasteAndDeleteWorkOnTheSelection) {
  Keyboard& kb = Keyboard::shared();
  ASSERT_TRUE(field->becomeFirstResponder());
  EXPECT_FALSE(kb.copy()) << "nothing selected";
  field->setSelectedRange({6, 5});
  ASSERT_TRUE(kb.copy());
  EXPECT_EQ(Pasteboard::generalPasteboard().string(), "world");
  field->setSelectedRange({0, 0});
  ASSERT_TRUE(kb.paste());
  EXPECT_EQ(field->text(), "worldhello world");
  EXPECT_EQ(field->selectedRange(), TextRange(5, 0));
  field->setSelectedRange({5, 6});
  ASSERT_TRUE(kb.cut());
  EXPECT_EQ(field->text(), "worldworld");
  EXPECT_EQ(Pasteboard::generalPasteboard().string(), "hello ");
  // Delete takes the selection, else the character before the caret (a whole surrogate pair).
  field->setText("a😀b");
  field->setSelectedRange({3, 0});
  ASSERT_TRUE(kb.deleteBackward());
  EXPECT_EQ(field->text(), "ab");
  field->setSelectedRange({0, 0});
  EXPECT_FALSE(kb.deleteBackward()) << "nothing before the caret";

  // The delegate's checks apply to pastes: a refused paste changes nothing.
  Pasteboard::generalPasteboard().setString("42");
  EXPECT_FALSE(kb.paste());
  EXPECT_EQ(field->text(), "ab");

  // A secure field lets nothing out.
  field->setSecureTextEntry(true);
  field->setText("secret");
  field->selectAll();
  EXPECT_FALSE(kb.copy());
  EXPECT_FALSE(kb.cut());
  EXPECT_EQ(field->text(), "secret");
  EXPECT_EQ(Pasteboard::generalPasteboard().string(), "42");

  // The text view shares the pasteboard.
  ASSERT_TRUE(view->becomeFirstResponder());
  view->setSelectedRange({0, 5});
  ASSERT_TRUE(kb.cut());
  EXPECT_EQ(view->text(), "one\nline two more\nline");
  view->setSelectedRange({3, 0});
  ASSERT_TRUE(kb.paste());
  EXPECT_EQ(view->text(), "oneline \nline two more\nline");

  // A backing (the desktop clipboard of the window host) is read and written through.
  std::string desktop = "from the desktop";
  Pasteboard::generalPasteboard().setBacking({[&] { return std::optional<std::string>(desktop); },
                                              [&](const std::string& s) { desktop = s; }});
  view->setSelectedRange({0, 0});
  ASSERT_TRUE(kb.paste());
  EXPECT_EQ(view->text().substr(0, 16), "from the desktop");
  view->setSelectedRange({0, 4});
  ASSERT_TRUE(kb.copy());
  EXPECT_EQ(desktop, "from");
  Pasteboard::generalPasteboard().setBacking({});
}

TEST_F(TextEditingTest, CaretBlinksOnTheClockAndShowsAfterEachChange) {
  EXPECT_FALSE(field->isCaretVisible()) << "no caret without focus";
  ASSERT_TRUE(driver.tapAt(*field, fieldPointBefore(11)));
  EXPECT_TRUE(field->isCaretVisible());
  driver.advance(0.5);
  EXPECT_FALSE(field->isCaretVisible());
  driver.advance(0.5);
  EXPECT_TRUE(field->isCaretVisible());
  driver.advance(0.5);
  EXPECT_FALSE(field->isCaretVisible());
  ASSERT_TRUE(driver.typeText(*field, "!"));
  EXPECT_TRUE(field->isCaretVisible()) << "typing shows the caret at once";
  driver.advance(0.3);
  Keyboard::shared().pressKey(EditingKey::Left);
  driver.advance(0.3);
  EXPECT_TRUE(field->isCaretVisible()) << "a move starts the period again";
  // The caret sits after the last character but one, on the text's line.
  gfx::Rect caret = field->caretRect();
  EXPECT_NEAR(caret.midX(), fieldPointBefore(11).x - 1, 1.0);
  EXPECT_GT(caret.height(), 10);
  ASSERT_TRUE(field->resignFirstResponder());
  EXPECT_FALSE(field->isCaretVisible());
}

}  // namespace TextEditing_test
}  // namespace ui
