// The comment bar: where its buttons sit by show type, the send button's look, the states and
// positions the keyboard and the two panels take it through, the growth of the text up to 100
// points, the shared emoji keyboard following the bar that shows it, the touch cover, and the
// one-line bar after a send.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "CMMutilInputView.h"
#include "Foundation/Clock.h"
#include "UIKit/Keyboard.h"
#include "UIKit/Screen.h"
#include "UIKit/UITest.h"
#include "UIKit/Window.h"

namespace yrk {
namespace CMMutilInputView_test {

// Keeps every delegate call in arrival order, so a test can check both what was reported and how
// often. One recorder serves all bars that makeBar creates; its entries do not tell which bar
// called.
struct Recorder : CMMutilInputViewDelegate {
  void selectMutilInputViewType(CMMutilInputView& bar, int64_t type) override {
    types.push_back(type);
    // The text is copied during the callback, because the tests empty the text view after a send.
    // A praise tap (type 1) adds nothing here, so sent holds one entry per send.
    if (type == 0) sent.push_back(bar.commitString());
  }
  void selectMutilInputViewViewChangeHeight(CMMutilInputView&, double delta) override { deltas.push_back(delta); }
  void mutilInputView(CMMutilInputView&, bool editing) override { editings.push_back(editing); }
  std::vector<int64_t> types;
  std::vector<std::string> sent;
  std::vector<double> deltas;
  std::vector<bool> editings;
};

// Puts a type 12 bar at the bottom of a 375 x 667 window and runs it on a virtual clock. Taps
// reach the bar through the driver, while typed text goes through the shared keyboard, so a test
// has to tap the text view before it types.
class BarTest : public ::testing::Test {
 protected:
  // The keyboard is 216 points high, so its top is at 451 and a one-line bar over it starts at 451
  // - 45 = 406.
  static constexpr double kKeyboardTop = 667 - 216;

  void SetUp() override {
    // The window registry and the keyboard are shared by the whole process, so a window or a
    // raised keyboard left by an earlier test would change the positions measured here.
    ui::WindowRegistry::shared().reset();
    ui::Keyboard::shared().reset();
    ui::Screen::setMetrics({375, 667}, 1);
    window = std::make_shared<ui::Window>(gfx::Rect{0, 0, 375, 667});
    window->makeKeyAndVisible();
    page = std::make_shared<ui::View>(gfx::Rect{0, 0, 375, 667});
    window->addSubview(page);
    // 12 is 4 + 8: quick reply and emoji without praise. praiseButton() is null on this bar, so a
    // test that needs the praise button makes its own bar with 14.
    bar = makeBar(12);
    // The cover is off by default; a test that wants a bar without one has to switch it off again.
    bar->setShowCoverView(true);
    driver.runUntilIdle();
  }
  void TearDown() override {
    ui::Keyboard::shared().reset();
    // The emoji view is shared between bars and can outlive the test, so it leaves its bar and
    // drops its delegate before the bars are released. Otherwise the next test could find it still
    // tied to this one.
    if (auto emoji = CMEmojiView::sharedInstance()) {
      emoji->removeFromSuperview();
      emoji->setDelegate(nullptr);
    }
    bar.reset();
    other.reset();
    page.reset();
    window.reset();
    ui::WindowRegistry::shared().reset();
  }
  std::shared_ptr<CMMutilInputView> makeBar(int64_t showType) {
    // The bar keeps only a weak reference to its delegate. The fixture's recorder member is what
    // keeps the delegate alive while the test runs.
    auto b = CMMutilInputView::initWithFrame({0, 667 - 45, 375, 45}, recorder, showType);
    page->addSubview(b);
    return b;
  }
  // The bar's top and height in window coordinates.
  std::pair<double, double> place() const {
    const gfx::Rect r = bar->convertRectToView(bar->bounds(), nullptr);
    return {r.y(), r.height()};
  }

  // Declared before the driver and the views, so it is constructed first and destroyed last, and
  // no member below exists without the virtual clock.
  fnd::ScopedVirtualClock clock;
  ui::test::Driver driver;
  std::shared_ptr<ui::Window> window;
  std::shared_ptr<ui::View> page;
  std::shared_ptr<Recorder> recorder = std::make_shared<Recorder>();
  std::shared_ptr<CMMutilInputView> bar, other;
};

TEST_F(BarTest, ButtonsAndTextByShowType) {
  struct Case {
    int64_t showType;
    double praiseX, emojiX, quickX, textX;  // -1: no such button
  };
  // Each button present moves the next start by 37. For 14: praise at 8, emoji at 45, quick reply
  // at 82, text at 119 with a width of 375 - 119 - 58 = 198. For 0 the text starts at 8 and is 309
  // wide.
  const Case cases[] = {
      {14, 8, 45, 82, 119},
      {12, -1, 8, 45, 82},
      {8, -1, 8, -1, 45},
      {2, 8, -1, -1, 45},
      {0, -1, -1, -1, 8},
  };
  for (const Case& c : cases) {
    auto b = makeBar(c.showType);
    SCOPED_TRACE(c.showType);
    const auto x = [](const std::shared_ptr<ui::Button>& button) { return button ? button->frame().x() : -1.0; };
    EXPECT_EQ(x(b->praiseButton()), c.praiseX);
    EXPECT_EQ(x(b->emojiButton()), c.emojiX);
    EXPECT_EQ(x(b->quickButton()), c.quickX);
    EXPECT_EQ(b->textView()->frame(), (gfx::Rect{c.textX, 5, 375 - c.textX - 58, 35}));
    EXPECT_EQ(b->commitButton()->frame(), (gfx::Rect{325, 5, 45, 35}));
    // Types 8 and 2 have the list but no quick-reply button, so a non-null containerView() does
    // not prove that quickButton() is set.
    EXPECT_EQ(b->containerView() != nullptr, c.showType != 0) << "the quick-reply list exists with any button";
    b->removeFromSuperview();
  }
}

TEST_F(BarTest, TheSendButtonFollowsTheText) {
  ASSERT_TRUE(driver.tap(*bar->textView()));
  EXPECT_FALSE(bar->commitButton()->isEnabled());
  EXPECT_FALSE(bar->placeholdLabel()->isHidden());
  EXPECT_EQ(bar->placeholdLabel()->text(), "快来发表您的评论 (限140字以内)");
  ASSERT_TRUE(ui::Keyboard::shared().type("好"));
  EXPECT_TRUE(bar->commitButton()->isEnabled());
  EXPECT_TRUE(bar->placeholdLabel()->isHidden());
  EXPECT_EQ(bar->commitButton()->backgroundColor(), gfx::Color::fromRGBHex(0x3a83d7));
  ASSERT_TRUE(ui::Keyboard::shared().deleteBackward());
  EXPECT_FALSE(bar->commitButton()->isEnabled());
  // While disabled the button has no fill at all; the blue belongs to the enabled state only.
  EXPECT_EQ(bar->commitButton()->backgroundColor(), gfx::Color::clear());
  EXPECT_FALSE(bar->placeholdLabel()->isHidden());
  // Send hands the text over with editing ended; the bar keeps no limit of its own.
  std::string long200(200 * 3, '\0');
  long200.clear();
  for (int i = 0; i < 200; ++i) long200 += "字";
  // 200 characters exceed the 140 the placeholder names, and the whole text must still arrive in
  // the delegate.
  ASSERT_TRUE(ui::Keyboard::shared().type(long200));
  ASSERT_TRUE(driver.tap(*bar->commitButton()));
  EXPECT_EQ(recorder->sent, std::vector<std::string>{long200});
  // Starting to edit has already added true entries, so only the last one tells what the send
  // reported.
  EXPECT_FALSE(recorder->editings.back());
}

// Each row: a tap, then what the bar shows once it has come to rest.
TEST_F(BarTest, KeyboardAndPanelStates) {
  enum Tap { Field, Emoji, Quick, Collapse };
  struct Step {
    Tap tap;
    int64_t state, funcType;
    bool keyboard;
    double top, height;
    const char *emojiIcon, *quickIcon;
  };
  // The three resting tops are 406 over the keyboard, 422 with a panel (35 + 10 + 200 = 245 points
  // high) and 622 collapsed. The keyboard is 16 points taller than a panel, so swapping one for
  // the other moves the bar by 16.
  const double kb = kKeyboardTop - 45, panel = 667 - 245, rest = 667 - 45;
  // The rows run on one bar, each starting from the state the row before left, so their order
  // matters. The height depends on the route: going from a panel back to the keyboard changes only
  // the top and keeps 245, while the first row comes from the collapsed bar and has 45.
  const Step steps[] = {
      {Field, 2, 0, true, kb, 45, "transaction_emoji.png", "transaction_quick.png"},
      // From the keyboard to the emoji panel: the keyboard goes, the bar stays raised.
      {Emoji, 1, 2, false, panel, 245, "transaction_keyboard.png", "transaction_quick.png"},
      // Panel to panel: nothing moves.
      {Quick, 1, 1, false, panel, 245, "transaction_emoji.png", "transaction_keyboard.png"},
      {Emoji, 1, 2, false, panel, 245, "transaction_keyboard.png", "transaction_quick.png"},
      // The open panel's button brings the keyboard back.
      {Emoji, 2, 0, true, kb, 245, "transaction_emoji.png", "transaction_quick.png"},
      {Quick, 1, 1, false, panel, 245, "transaction_emoji.png", "transaction_keyboard.png"},
      {Quick, 2, 0, true, kb, 245, "transaction_emoji.png", "transaction_quick.png"},
      {Collapse, 0, 0, false, rest, 45, "transaction_emoji.png", "transaction_quick.png"},
      // From the collapsed bar straight to a panel.
      {Quick, 1, 1, false, panel, 245, "transaction_emoji.png", "transaction_keyboard.png"},
      {Collapse, 0, 0, false, rest, 45, "transaction_emoji.png", "transaction_quick.png"},
      {Emoji, 1, 2, false, panel, 245, "transaction_keyboard.png", "transaction_quick.png"},
  };
  int i = 0;
  for (const Step& s : steps) {
    SCOPED_TRACE(i++);
    switch (s.tap) {
      // A failed tap ends the test, since the following rows would start from the wrong state.
      case Field: ASSERT_TRUE(driver.tap(*bar->textView())); break;
      case Emoji: ASSERT_TRUE(driver.tap(*bar->emojiButton())); break;
      case Quick: ASSERT_TRUE(driver.tap(*bar->quickButton())); break;
      // Collapsing is a call, not a tap. The rows use it once from the keyboard and once from an
      // open panel, and both must end in the same resting state.
      case Collapse: bar->registFirstRespond(); break;
    }
    driver.advance(0.45);  // the bar's own moves last 0.4 s; the cover steps come at 0.5 s
    EXPECT_EQ(bar->state(), s.state);
    EXPECT_EQ(bar->funcType(), s.funcType);
    EXPECT_EQ(ui::Keyboard::shared().isVisible(), s.keyboard);
    EXPECT_EQ(place(), std::make_pair(s.top, s.height));
    EXPECT_EQ(bar->emojiIconName(), s.emojiIcon);
    EXPECT_EQ(bar->quickIconName(), s.quickIcon);
    // Brings the row to 0.55 s, past the 0.5 s mark, so that its delayed cover steps do not run
    // into the next row.
    driver.advance(0.1);
  }
}

TEST_F(BarTest, TheOpenPanelIsTheOneInFront) {
  ASSERT_TRUE(driver.tap(*bar->emojiButton()));
  driver.advance(0.5);
  auto emoji = CMEmojiView::sharedInstance();
  ASSERT_EQ(emoji->superview().get(), bar.get());
  EXPECT_EQ(emoji->frame().y(), 45);
  EXPECT_EQ(emoji->frame().height(), 200);
  // Later subviews are drawn in front, so a higher index means nearer to the viewer. The result is
  // -1 for a view that is not in the bar.
  const auto index = [&](const ui::View* v) {
    const auto& subs = bar->subviews();
    for (size_t i = 0; i < subs.size(); ++i)
      if (subs[i].get() == v) return int(i);
    return -1;
  };
  EXPECT_GT(index(emoji.get()), index(bar->containerView().get()));
  ASSERT_TRUE(driver.tap(*bar->quickButton()));
  // Both panels fill the same space under the line, so their order in the bar decides which one is
  // seen.
  EXPECT_GT(index(bar->containerView().get()), index(emoji.get()));
  // A quick reply and an emoji are appended to the text.
  ASSERT_TRUE(driver.tapText("路过，我就打个酱油"));
  driver.runUntilIdle();
  bar->emojiSelect("😀");
  EXPECT_EQ(bar->textView()->text(), "路过，我就打个酱油😀");
  EXPECT_TRUE(bar->commitButton()->isEnabled());
  bar->emojiDelete();
  EXPECT_EQ(bar->textView()->text(), "路过，我就打个酱油") << "the emoji's two units go together";
}

TEST_F(BarTest, TheEmojiDeleteKeyTakesTheCharacterBeforeTheCaret) {
  ASSERT_TRUE(driver.tap(*bar->textView()));
  ASSERT_TRUE(ui::Keyboard::shared().type("看😀多"));
  // With the caret between the emoji and the last character, deleting from the end of the text
  // would give a different result. The caret must also survive the swap from the keyboard to the
  // panel.
  ASSERT_TRUE(ui::Keyboard::shared().pressKey(ui::EditingKey::Left));  // the caret before "多"
  ASSERT_TRUE(driver.tap(*bar->emojiButton()));
  driver.advance(0.6);
  auto emoji = CMEmojiView::sharedInstance();
  ASSERT_EQ(emoji->superview().get(), bar.get());
  // The real key is tapped instead of calling emojiDelete(), so the path from the shared view
  // through its delegate to the bar is covered too.
  ASSERT_TRUE(driver.tap(*ui::test::find(*emoji, ui::test::Query::withIdentifier("emojiDelete"))));
  EXPECT_EQ(bar->textView()->text(), "看多");
  ASSERT_TRUE(driver.tap(*ui::test::find(*emoji, ui::test::Query::withIdentifier("emojiDelete"))));
  EXPECT_EQ(bar->textView()->text(), "多");
  ASSERT_TRUE(driver.tap(*ui::test::find(*emoji, ui::test::Query::withIdentifier("emojiDelete"))));
  EXPECT_EQ(bar->textView()->text(), "多") << "nothing before the caret";
  EXPECT_TRUE(bar->commitButton()->isEnabled());
}

// A send the page does not follow with a collapse (a refusal it only shows) leaves the keyboard up:
// the bar stays in use over it, and the emoji button swaps the keyboard for the panel.
TEST_F(BarTest, ASendLeftOverTheKeyboardKeepsTheBarInUse) {
  // Both passes use the same bar, so each one has to end fully collapsed; the last assertion of
  // the loop guards the start of the next pass.
  for (const bool cover : {false, true}) {
    SCOPED_TRACE(cover);
    bar->setShowCoverView(cover);
    ASSERT_TRUE(driver.tap(*bar->textView()));
    driver.advance(0.6);
    ASSERT_TRUE(ui::Keyboard::shared().type("好"));
    ASSERT_TRUE(driver.tap(*bar->commitButton()));
    driver.advance(0.6);
    // The send by itself changes neither the state nor the keyboard; collapsing is left to the
    // page.
    EXPECT_EQ(bar->state(), 2);
    EXPECT_EQ(bar->coverView() != nullptr, cover) << "the cover stays while the bar is in use";
    ASSERT_TRUE(driver.tap(*bar->emojiButton()));
    driver.advance(0.6);
    EXPECT_EQ(bar->state(), 1);
    EXPECT_EQ(bar->funcType(), 2);
    EXPECT_FALSE(ui::Keyboard::shared().isVisible());
    EXPECT_EQ(place(), std::make_pair(667.0 - 245, 245.0));
    // This is the sequence a page uses after a successful send: empty the text, end the editing,
    // then reset the bar. The reset comes last and finds an empty text.
    bar->textView()->setText("");
    bar->registFirstRespond();
    bar->resetInputView();
    driver.advance(1);
    ASSERT_EQ(place(), std::make_pair(667.0 - 45, 45.0));
  }
}

TEST_F(BarTest, TheEmojiKeyboardFollowsTheBarThatShowsIt) {
  other = makeBar(14);
  ASSERT_TRUE(driver.tap(*other->emojiButton()));
  driver.advance(0.5);
  auto emoji = CMEmojiView::sharedInstance();
  ASSERT_EQ(emoji->superview().get(), other.get());
  other->registFirstRespond();
  driver.advance(0.6);
  // This bar was added later with the same frame, so it lies over the fixture's bar until it is
  // taken off the page.
  other->removeFromSuperview();
  ASSERT_TRUE(driver.tap(*bar->textView()));
  ASSERT_TRUE(driver.tap(*bar->emojiButton()));
  driver.advance(0.5);
  EXPECT_EQ(emoji->superview().get(), bar.get());
  // The bar has several base classes, so its CMEmojiViewDelegate part can have another address
  // than the bar itself. The cast gives the address to compare with.
  EXPECT_EQ(emoji->delegate().get(), static_cast<CMEmojiViewDelegate*>(bar.get()));
  bar->emojiSelect("😀");
  EXPECT_EQ(bar->textView()->text(), "😀");
  EXPECT_EQ(other->textView()->text(), "");
}

TEST_F(BarTest, TypingGrowsTheBarUpTo100PointsThenTheTextScrolls) {
  ASSERT_TRUE(driver.tap(*bar->textView()));
  driver.advance(0.5);
  const auto [top0, height0] = place();
  // One line of any script fits the 35-point field: the bar grows from the second line on.
  for (const char* line : {"好", "看好后市 Buy", "😀"}) {
    SCOPED_TRACE(line);
    ASSERT_TRUE(ui::Keyboard::shared().type(line));
    driver.advance(0.2);
    EXPECT_EQ(bar->textView()->frame(), (gfx::Rect{82, 5, 375 - 82 - 58, 35}));
    EXPECT_EQ(place(), std::make_pair(top0, height0));
    // Each sample starts from an empty field; without this the texts would add up and could wrap
    // onto a second line.
    ASSERT_TRUE(ui::Keyboard::shared().selectAll());
    ASSERT_TRUE(ui::Keyboard::shared().deleteBackward());
  }
  EXPECT_TRUE(recorder->deltas.empty());
  const double sendY = bar->commitButton()->frame().y();
  ASSERT_TRUE(ui::Keyboard::shared().type("一\n二\n三"));
  driver.advance(0.2);
  // The growth is measured instead of written as a number, because it depends on the line height
  // of the font.
  const double grown = bar->textView()->frame().height() - 35;
  ASSERT_GT(grown, 0);
  // Top and height change by the same amount, so the bottom edge stays at the keyboard's top. With
  // a growth of 20 the bar would go from 406 and 45 to 386 and 65, and 386 + 65 is still 451.
  EXPECT_EQ(place(), std::make_pair(top0 - grown, height0 + grown)) << "the bar grows upwards";
  EXPECT_EQ(bar->commitButton()->frame().y(), sendY + grown) << "the buttons stay on the bottom line";
  // Fifteen lines in all, far more than 100 points can show.
  for (int i = 0; i < 12; ++i) ASSERT_TRUE(ui::Keyboard::shared().type("\n行"));
  driver.advance(0.2);
  EXPECT_LE(bar->textView()->frame().height(), 100);
  EXPECT_TRUE(bar->textScrolls());
  double heard = 0;
  for (double d : recorder->deltas) heard += d;
  // Each delta is one step from the previous height, so the steps add up to the final height minus
  // the initial 35, whatever their number.
  EXPECT_EQ(heard, bar->textView()->frame().height() - 35) << "the delegate hears the growth steps only";

  // A successful send: the page empties the text, collapses and resets the bar.
  ASSERT_TRUE(driver.tap(*bar->commitButton()));
  bar->textView()->setText("");
  bar->registFirstRespond();
  bar->resetInputView();
  driver.advance(1);
  EXPECT_EQ(place(), std::make_pair(667.0 - 45, 45.0));
  EXPECT_EQ(bar->textView()->frame().height(), 35);
  EXPECT_EQ(bar->commitButton()->frame().y(), 5);
  EXPECT_FALSE(bar->placeholdLabel()->isHidden());
  EXPECT_FALSE(bar->coverView());
  EXPECT_EQ(bar->state(), 0);
}

TEST_F(BarTest, TheCoverCoversTheWindowAboveTheBarAndATouchCollapsesIt) {
  ASSERT_TRUE(driver.tap(*bar->textView()));
  driver.advance(0.5);
  auto cover = bar->coverView();
  ASSERT_TRUE(cover);
  EXPECT_EQ(window->viewWithTag(9199), cover);
  // The cover ends at the bar's top, 406, so touches on the bar and the keyboard do not land on
  // it.
  EXPECT_EQ(cover->frame(), (gfx::Rect{0, 0, 375, kKeyboardTop - 45}));
  ASSERT_TRUE(driver.tap(*cover));
  driver.advance(1);
  EXPECT_FALSE(window->viewWithTag(9199));
  EXPECT_FALSE(ui::Keyboard::shared().isVisible());
  EXPECT_EQ(place(), std::make_pair(667.0 - 45, 45.0));

  // Without showCoverView no cover is laid, and another overlay of the tag is left alone.
  bar->setShowCoverView(false);
  // Carries the same tag as the bar's cover but belongs to someone else. It is small and in the
  // corner, so it does not block the tap on the text view.
  auto prompt = std::make_shared<ui::View>(gfx::Rect{0, 0, 10, 10});
  prompt->setTag(9199);
  window->addSubview(prompt);
  ASSERT_TRUE(driver.tap(*bar->textView()));
  driver.advance(0.5);
  EXPECT_FALSE(bar->coverView());
  bar->registFirstRespond();
  driver.advance(1);
  // A bar that looked up its cover by tag would have removed this view; it has to go by the cover
  // it remembers.
  EXPECT_EQ(window->viewWithTag(9199), prompt);
}

TEST_F(BarTest, ThePraiseButtonIsReported) {
  other = makeBar(14);
  ASSERT_TRUE(driver.tap(*other->praiseButton()));
  // Exactly one entry: the praise tap is reported once and does not count as a send.
  EXPECT_EQ(recorder->types, std::vector<int64_t>{1});
}

}  // namespace CMMutilInputView_test
}  // namespace yrk
