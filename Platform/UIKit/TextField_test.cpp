/*
 * Checks text fields, and text views beside them, by typing through the shared simulated keyboard
 * and comparing the text, the delegate's questions and the posted notifications. The fixture puts
 * one field in a visible window and copies keyboard and text notifications into vectors, so a test
 * acts first and then compares whole sequences. The delegates here both record and refuse, which
 * shows that a refusal leaves the text alone. Keyboard, window registry and notification centre
 * are shared by the whole process, so each test starts and ends by clearing what it uses of them.
 */
#include "TestSupport/SourcePath.h"
#include "UIKit/TextField.h"

#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>

#include "Foundation/NotificationCenter.h"
#include "Graphics/testing/ImageCompare.h"
#include "UIKit/Button.h"
#include "UIKit/Keyboard.h"
#include "UIKit/Label.h"
#include "UIKit/Render.h"
#include "UIKit/Screen.h"
#include "UIKit/SegmentedControl.h"
#include "UIKit/Switch.h"
#include "UIKit/Window.h"

using ui::Keyboard;
using ui::TextField;

// Accepts digits only and records what it was asked.
struct DigitsOnly : ui::TextFieldDelegate {
  // Holds the begin, end and return questions in order; questions about text changes go to ranges
  // instead.
  std::vector<std::string> calls;
  std::vector<gfx::TextRange> ranges;
  // Tests flip these two between calls to try a refusal and an acceptance on the same field.
  bool allowBegin = true;
  bool allowEnd = true;
  bool textFieldShouldBeginEditing(TextField&) override { calls.push_back("shouldBegin"); return allowBegin; }
  void textFieldDidBeginEditing(TextField&) override { calls.push_back("didBegin"); }
  bool textFieldShouldEndEditing(TextField&) override { calls.push_back("shouldEnd"); return allowEnd; }
  void textFieldDidEndEditing(TextField&) override { calls.push_back("didEnd"); }
  bool textFieldShouldReturn(TextField&) override { calls.push_back("shouldReturn"); return true; }
  bool textFieldShouldChangeCharactersInRangeReplacementString(TextField&, gfx::TextRange range,
                                                               const std::string& s) override {
    // Recorded before the decision, so refused keystrokes count as well. A deletion brings an
    // empty string, which the loop below lets through.
    ranges.push_back(range);
    // The cast in the loop matters because isdigit is undefined for negative values, which UTF-8
    // bytes above 0x7F can become as plain char.
    for (char c : s)
      if (!std::isdigit(static_cast<unsigned char>(c))) return false;
    return true;
  }
};

// A flat copy of one keyboard notification, so tests can compare frames and timing after the fact.
struct Posted {
  std::string name;
  gfx::Rect begin, end;
  double duration = 0;
  int64_t curve = 0;
};

// Common setup for both groups of tests. The order of entries in keyboard and changes is the order
// of posting, and many checks index into it.
class TextFieldTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The keyboard outlives a test, so a leftover focus or a changed height, such as the 260 set
    // in one test, must not reach the next.
    Keyboard::shared().reset();
    window = std::make_shared<ui::Window>(ui::Screen::main().bounds());
    window->makeKeyAndVisible();
    // Later numbers depend on this size: with no border the text spans 200 points, and a view 20
    // high is centred at y = 5.
    field = std::make_shared<TextField>(gfx::Rect{20, 100, 200, 30});
    window->addSubview(field);
    auto& nc = fnd::NotificationCenter::defaultCenter();
    for (const char* name : {fnd::UIKeyboardWillShowNotification, fnd::UIKeyboardDidShowNotification,
                             fnd::UIKeyboardWillHideNotification, fnd::UIKeyboardDidHideNotification}) {
      // The callbacks capture this, so their tokens are kept and removed in TearDown before the
      // fixture is destroyed.
      tokens.push_back(nc.addObserverForName(name, nullptr, [this](const fnd::Notification& n) {
        keyboard.push_back({n.name, ui::rectFromValue(n.userInfo[fnd::UIKeyboardFrameBeginUserInfoKey]),
                            ui::rectFromValue(n.userInfo[fnd::UIKeyboardFrameEndUserInfoKey]),
                            n.userInfo[fnd::UIKeyboardAnimationDurationUserInfoKey].doubleValue(),
                            n.userInfo[fnd::UIKeyboardAnimationCurveUserInfoKey].intValue()});
      }));
    }
    // A null object means changes of every field are recorded, not just those of the fixture's
    // field.
    tokens.push_back(nc.addObserverForName(fnd::UITextFieldTextDidChangeNotification, nullptr,
                                           [this](const fnd::Notification& n) {
                                             auto f = std::dynamic_pointer_cast<TextField>(n.object);
                                             // The "?" turns a notification with a wrong or
                                             // missing object into a failed comparison instead of
                                             // a null dereference.
                                             changes.push_back(f ? f->text() : "?");
                                           }));
  }
  void TearDown() override {
    // Observers go first, so whatever the two resets below set off is not recorded any more.
    for (auto& t : tokens) fnd::NotificationCenter::defaultCenter().removeObserver(t);
    Keyboard::shared().reset();
    ui::WindowRegistry::shared().reset();
  }

  std::shared_ptr<ui::Window> window;
  std::shared_ptr<TextField> field;
  std::vector<std::shared_ptr<fnd::Object>> tokens;
  std::vector<Posted> keyboard;
  std::vector<std::string> changes;
};

TEST_F(TextFieldTest, RefusedKeystrokesChangeNothingAndEachChangeIsPosted) {
  auto d = std::make_shared<DigitsOnly>();
  field->setDelegate(d);
  EXPECT_FALSE(Keyboard::shared().type("1"));  // nothing focused
  ASSERT_TRUE(field->becomeFirstResponder());
  // type answers false because one keystroke was refused, yet the others go in: "1" at 0, "a"
  // refused at 1, then "2" at 1. That is why two ranges are equal and just two changes are posted.
  EXPECT_FALSE(Keyboard::shared().type("1a2"));
  EXPECT_EQ(field->text(), "12");
  EXPECT_EQ(changes, (std::vector<std::string>{"1", "12"}));
  // Ranges are UTF-16: each keystroke goes at the end.
  EXPECT_EQ(d->ranges, (std::vector<gfx::TextRange>{{0, 0}, {1, 0}, {1, 0}}));

  EXPECT_TRUE(Keyboard::shared().deleteBackward());
  EXPECT_EQ(field->text(), "1");
  // From "12" with the caret at 2, deleting backward replaces one unit starting at 1.
  EXPECT_EQ(d->ranges.back(), (gfx::TextRange{1, 1}));
  EXPECT_EQ(changes.back(), "1");

  // Setting the text from code neither asks nor posts.
  field->setText("999");
  // The three changes are "1", "12" and "1". The delegate was asked four times, since the refused
  // "a" counts as a question too.
  EXPECT_EQ(changes.size(), 3u);
  EXPECT_EQ(d->ranges.size(), 4u);
}

TEST_F(TextFieldTest, Utf16RangesCountSurrogatePairsAsTwoUnits) {
  auto d = std::make_shared<DigitsOnly>();
  field->setText("\xF0\x9F\x98\x80");  // one emoji: two UTF-16 units
  field->setDelegate(d);
  ASSERT_TRUE(field->becomeFirstResponder());
  Keyboard::shared().type("5");
  // The caret sits behind the emoji's two units, so the insertion starts at 2 although the text
  // shows one character.
  EXPECT_EQ(d->ranges.back(), (gfx::TextRange{2, 0}));
  // The first deletion removes "5"; the second takes the whole emoji as {0, 2}, so a surrogate
  // pair is not split.
  Keyboard::shared().deleteBackward(2);
  EXPECT_EQ(d->ranges.back(), (gfx::TextRange{0, 2}));
  EXPECT_EQ(field->text(), "");
}

TEST_F(TextFieldTest, DelegateOrderAndReturnKey) {
  auto d = std::make_shared<DigitsOnly>();
  field->setDelegate(d);
  int onExit = 0, changed = 0;
  field->addTarget([&](ui::Control&, const ui::Event*) { ++onExit; }, ui::ControlEvents::EditingDidEndOnExit);
  field->addTarget([&](ui::Control&, const ui::Event*) { ++changed; }, ui::ControlEvents::EditingChanged);

  // A refused start must leave no trace: no focus, no keyboard and no didBegin in the call list
  // checked at the end.
  d->allowBegin = false;
  EXPECT_FALSE(field->becomeFirstResponder());
  EXPECT_FALSE(Keyboard::shared().isVisible());
  d->allowBegin = true;
  ASSERT_TRUE(field->becomeFirstResponder());
  EXPECT_TRUE(field->isEditing());
  Keyboard::shared().type("7");
  EXPECT_TRUE(Keyboard::shared().tapReturn());
  EXPECT_EQ(onExit, 1);
  EXPECT_EQ(changed, 1);

  // The field still has the focus here, although the return key sent EditingDidEndOnExit just
  // before.
  d->allowEnd = false;
  EXPECT_FALSE(field->resignFirstResponder());
  EXPECT_TRUE(field->isFirstResponder());
  d->allowEnd = true;
  EXPECT_TRUE(field->resignFirstResponder());
  // The first "shouldBegin" and the first "shouldEnd" are the refused attempts, so neither is
  // followed directly by its "did" call.
  EXPECT_EQ(d->calls, (std::vector<std::string>{"shouldBegin", "shouldBegin", "didBegin", "shouldReturn", "shouldEnd",
                                                "shouldEnd", "didEnd"}));
}

TEST_F(TextFieldTest, KeyboardNotificationsCarryFramesOnFocusAndResign) {
  gfx::Rect screen = ui::Screen::main().bounds();
  double bottom = screen.maxY(), w = screen.size.width;
  ASSERT_TRUE(field->becomeFirstResponder());
  // One focus change posts a pair, will-show then did-show.
  ASSERT_EQ(keyboard.size(), 2u);
  EXPECT_EQ(keyboard[0].name, fnd::UIKeyboardWillShowNotification);
  EXPECT_EQ(keyboard[1].name, fnd::UIKeyboardDidShowNotification);
  // The keyboard starts just below the screen and rises by its height of 216; hiding later swaps
  // the two frames.
  EXPECT_EQ(keyboard[0].begin, (gfx::Rect{0, bottom, w, 216}));
  EXPECT_EQ(keyboard[0].end, (gfx::Rect{0, bottom - 216, w, 216}));
  EXPECT_DOUBLE_EQ(keyboard[0].duration, 0.25);
  EXPECT_EQ(keyboard[0].curve, 7);
  EXPECT_EQ(Keyboard::shared().frame(), keyboard[0].end);

  // Moving the focus to another field shows again, without a hide in between.
  auto other = std::make_shared<TextField>(gfx::Rect{20, 150, 200, 30});
  window->addSubview(other);
  ASSERT_TRUE(other->becomeFirstResponder());
  EXPECT_FALSE(field->isEditing());
  // Two more than before, for a second show pair. A hide in between would have made it six.
  ASSERT_EQ(keyboard.size(), 4u);
  EXPECT_EQ(keyboard[2].name, fnd::UIKeyboardWillShowNotification);

  ASSERT_TRUE(other->resignFirstResponder());
  ASSERT_EQ(keyboard.size(), 6u);
  EXPECT_EQ(keyboard[4].name, fnd::UIKeyboardWillHideNotification);
  EXPECT_EQ(keyboard[5].name, fnd::UIKeyboardDidHideNotification);
  EXPECT_EQ(keyboard[4].begin, (gfx::Rect{0, bottom - 216, w, 216}));
  EXPECT_EQ(keyboard[4].end, (gfx::Rect{0, bottom, w, 216}));
  EXPECT_FALSE(Keyboard::shared().isVisible());

  // A configured height.
  Keyboard::shared().setHeight(260);
  // The end frame follows the new height: its top lies 260 above the bottom of the screen.
  ASSERT_TRUE(field->becomeFirstResponder());
  EXPECT_EQ(keyboard.back().end, (gfx::Rect{0, bottom - 260, w, 260}));

  // Leaving the window drops the focus and hides the keyboard.
  field->removeFromSuperview();
  // Removal leads to willMoveToWindow with a null window, which calls dropFocus, so the field need
  // not resign first.
  EXPECT_EQ(Keyboard::shared().focusedInput(), nullptr);
  EXPECT_EQ(keyboard.back().name, fnd::UIKeyboardDidHideNotification);
}

TEST_F(TextFieldTest, CustomInputViewTakesTheKeyboardsPlaceWithItsHeight) {
  gfx::Rect screen = ui::Screen::main().bounds();
  // Just the height of 180 survives. The width of 100 gives way to the screen's, as the frames
  // below show.
  auto keypad = std::make_shared<ui::View>(gfx::Rect{0, 0, 100, 180});
  field->setInputView(keypad);
  ASSERT_TRUE(field->becomeFirstResponder());
  ASSERT_FALSE(keyboard.empty());
  EXPECT_EQ(keyboard[0].end, (gfx::Rect{0, screen.maxY() - 180, screen.size.width, 180}));
  // The custom view is placed in the field's window while editing and has no superview once the
  // field resigns.
  EXPECT_EQ(keypad->window(), window);
  EXPECT_EQ(keypad->frame(), keyboard[0].end);
  ASSERT_TRUE(field->resignFirstResponder());
  EXPECT_EQ(keypad->superview(), nullptr);
}

TEST_F(TextFieldTest, SecureEntryClearButtonAndSideViews) {
  field->setText("pw\xF0\x9F\x98\x80");
  field->setSecureTextEntry(true);
  // Three bullets for six bytes: "p", "w" and one four-byte emoji.
  EXPECT_EQ(field->displayedText(), "\xE2\x80\xA2\xE2\x80\xA2\xE2\x80\xA2");
  EXPECT_EQ(field->description().find("pw"), std::string::npos);  // no secret in dumps

  field->setClearButtonMode(ui::TextFieldViewMode::WhileEditing);
  // There is text, but WhileEditing hides the button until the field has the focus, so the tap is
  // turned down too.
  EXPECT_FALSE(field->isClearButtonShown());
  EXPECT_FALSE(field->tapClearButton());
  ASSERT_TRUE(field->becomeFirstResponder());
  // Without a border the button starts at 178 and the text ends at 175. After the clear the button
  // is gone and the text has the full 200, hence the wider rectangle below.
  gfx::Rect withButton = field->textRect();
  EXPECT_TRUE(field->isClearButtonShown());
  EXPECT_TRUE(field->tapClearButton());
  EXPECT_EQ(field->text(), "");
  // A single entry, from the clear; the setText at the start of the test posted nothing.
  EXPECT_EQ(changes, std::vector<std::string>{""});
  EXPECT_GT(field->textRect().size.width, withButton.size.width);

  auto left = std::make_shared<ui::View>(gfx::Rect{0, 0, 30, 20});
  field->setLeftView(left);
  field->setLeftViewMode(ui::TextFieldViewMode::Always);
  field->layoutIfNeeded();
  // The view is centred at (30 - 20) / 2 = 5, and the text begins where it ends, at 30.
  EXPECT_EQ(left->frame(), (gfx::Rect{0, 5, 30, 20}));
  EXPECT_DOUBLE_EQ(field->textRect().minX(), 30);
  EXPECT_FALSE(left->isHidden());
}

// Compares a small form of several controls with a stored image. The input is empty and unfocused,
// so the picture covers the rounded border and the placeholder, without caret or clear button.
TEST_F(TextFieldTest, GoldenSmallForm) {
  auto form = std::make_shared<ui::View>(gfx::Rect{0, 0, 240, 200});
  form->setBackgroundColor(gfx::Color::fromWhite(0.95));
  auto label = std::make_shared<ui::Label>(gfx::Rect{12, 10, 216, 22});
  label->setText("Account");
  label->setFont(gfx::Font::boldSystemFont(15));
  auto input = std::make_shared<TextField>(gfx::Rect{12, 38, 216, 32});
  input->setBorderStyle(ui::TextBorderStyle::RoundedRect);
  input->setPlaceholder("Phone number");
  input->setFont(gfx::Font::systemFont(14));
  auto sw = std::make_shared<ui::Switch>(gfx::Rect{12, 80, 0, 0});
  sw->setOn(true);
  auto seg = std::make_shared<ui::SegmentedControl>(std::vector<std::string>{"Buy", "Sell", "Hold"});
  seg->setFrame({76, 81, 152, 29});
  seg->setSelectedSegmentIndex(1);
  auto button = std::make_shared<ui::Button>(gfx::Rect{12, 130, 216, 40});
  button->setBackgroundColor(gfx::Color::fromRGB(230, 60, 50));
  button->layer()->setCornerRadius(6);
  button->setTitle("Sign in");
  for (ui::ViewPtr v : std::vector<ui::ViewPtr>{label, input, sw, seg, button}) form->addSubview(v);

  gfx::Image img = ui::renderToImage(*form, 2);
  // The reference image is found from this source file's folder, so the result does not hang on
  // the working directory.
  EXPECT_TRUE(gfx::test::matchesGolden(
      img, quillon::test::sourceFolderOf(__FILE__) / "testdata" / "controls_form.png"));
}

#include "UIKit/TextView.h"

namespace TextField_test {

// Refuses a line break and counts it as a send, the way a chat input treats its return key.
struct NoNewlines : ui::TextViewDelegate {
  int didChange = 0;
  int sent = 0;
  bool textViewShouldChangeTextInRangeReplacementText(ui::TextView&, gfx::TextRange, const std::string& s) override {
    if (s == "\n") {
      ++sent;  // the return key sends instead of breaking the line
      return false;
    }
    return true;
  }
  void textViewDidChange(ui::TextView&) override { ++didChange; }
};

// An input's accessory bar (a text view's, a field's) sits on the keyboard while the input edits,
// in the window, and goes with the keyboard or when another input takes the focus; the posted
// frames stay the keyboard's.
TEST_F(TextFieldTest, AccessorySitsOnTheKeyboardWhileEditing) {
  const gfx::Rect screen = ui::Screen::main().bounds();
  auto text = std::make_shared<ui::TextView>(gfx::Rect{0, 0, 200, 80});
  window->addSubview(text);
  auto bar = std::make_shared<ui::View>(gfx::Rect{0, 0, 10, 25});
  text->setInputAccessoryView(bar);
  ASSERT_TRUE(text->becomeFirstResponder());
  ASSERT_FALSE(keyboard.empty());
  // The posted frame leaves the bar out: it starts at the keyboard's top, not 25 points higher.
  EXPECT_EQ(keyboard.back().end, (gfx::Rect{0, screen.maxY() - Keyboard::kDefaultHeight, screen.size.width,
                                            Keyboard::kDefaultHeight}));
  EXPECT_EQ(bar->window(), window);
  // The bar keeps its height of 25, is stretched from 10 to the screen's width and ends where the
  // keyboard begins.
  EXPECT_EQ(bar->frame(), (gfx::Rect{0, screen.maxY() - Keyboard::kDefaultHeight - 25, screen.size.width, 25}));
  ASSERT_TRUE(field->becomeFirstResponder());
  EXPECT_EQ(bar->superview(), nullptr) << "the field has no bar";
  // Taking the focus back must attach the same bar again, so losing it earlier was not final.
  ASSERT_TRUE(text->becomeFirstResponder());
  EXPECT_EQ(bar->window(), window);
  ASSERT_TRUE(text->resignFirstResponder());
  EXPECT_EQ(bar->superview(), nullptr);

  // The same checks for a field, with a height of 30 to tell this bar from the text view's.
  auto fieldBar = std::make_shared<ui::View>(gfx::Rect{0, 0, 10, 30});
  field->setInputAccessoryView(fieldBar);
  ASSERT_TRUE(field->becomeFirstResponder());
  EXPECT_EQ(fieldBar->window(), window);
  EXPECT_EQ(fieldBar->frame(), (gfx::Rect{0, screen.maxY() - Keyboard::kDefaultHeight - 30, screen.size.width, 30}));
  ASSERT_TRUE(field->resignFirstResponder());
  EXPECT_EQ(fieldBar->superview(), nullptr);
}

TEST_F(TextFieldTest, TextViewChecksEachKeystrokeAndPostsEachChange) {
  auto tv = std::make_shared<ui::TextView>(gfx::Rect{0, 200, 200, 80});
  window->addSubview(tv);
  auto d = std::make_shared<NoNewlines>();
  tv->setDelegate(d);
  int posted = 0;
  // Bound to tv, so changes in other text views would not count. The callback refers to the local
  // posted, so the token has to be removed within this test; TearDown handles just the fixture's
  // own tokens.
  auto token = fnd::NotificationCenter::defaultCenter().addObserverForName(
      fnd::UITextViewTextDidChangeNotification, tv, [&](const fnd::Notification&) { ++posted; });
  ASSERT_TRUE(tv->becomeFirstResponder());
  EXPECT_TRUE(Keyboard::shared().isVisible());
  Keyboard::shared().type("hi");
  // Return arrives as the replacement "\n" and is refused: sent goes to 1, while didChange and
  // posted stay at 2, one for each letter of "hi".
  Keyboard::shared().tapReturn();
  EXPECT_EQ(tv->text(), "hi");
  EXPECT_EQ(d->sent, 1);
  EXPECT_EQ(d->didChange, 2);
  EXPECT_EQ(posted, 2);
  tv->setText("a\nb\nc");
  // Three lines need more than three line heights, so the view must add some space around its
  // text.
  EXPECT_GT(tv->sizeThatFits({200, 0}).height, 3 * tv->font().lineHeight());
  fnd::NotificationCenter::defaultCenter().removeObserver(token);

  // Turning editing off takes the focus away at once and blocks getting it back.
  tv->setEditable(false);
  EXPECT_FALSE(tv->isFirstResponder());
  EXPECT_FALSE(tv->becomeFirstResponder());
}

}  // namespace TextField_test
