// The reply bar: its top row by show type, the keyboard and panel switches (the bar stays raised
// when the keyboard gives way to a panel), quick replies appended to the text, growth up to 100
// points, and the reports to its delegate.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Foundation/Clock.h"
#include "ReplyTextView.h"
#include "UIKit/Keyboard.h"
#include "UIKit/Label.h"
#include "UIKit/TableView.h"
#include "UIKit/TableViewCell.h"
#include "UIKit/Screen.h"
#include "UIKit/UITest.h"
#include "UIKit/Window.h"

namespace yrk {
namespace ReplyTextView_test {

// Each callback appends what it hears to its own vector, so a test can check the number and order
// of reports as well as the latest one. The bar holds its delegate weakly, so the fixture must
// keep this object alive while the bar is in use.
struct Recorder : ReplyTextViewDelegate {
  void replyViewSubmitComment(ReplyTextView&, const std::string& text) override { sent.push_back(text); }
  void replyViewHeightChanged(ReplyTextView&, double delta) override { deltas.push_back(delta); }
  void replyViewEndEditingText(ReplyTextView&, const std::string& text) override { ended.push_back(text); }
  void replyViewTextEditingText(ReplyTextView&, const std::string& text) override { edited.push_back(text); }
  std::vector<std::string> sent, ended, edited;
  std::vector<double> deltas;
};

// Puts a bar of the default show type at the bottom of a 375 by 667 window. The host covers the
// window from its origin, so the bar's frame can be compared directly with positions in window
// coordinates.
class ReplyBarTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The window registry and the keyboard are shared objects; without the reset a window or
    // raised keyboard from an earlier test would carry over.
    ui::WindowRegistry::shared().reset();
    ui::Keyboard::shared().reset();
    // The metrics are set before the bar is built, because the top row is laid out from the
    // screen's width.
    ui::Screen::setMetrics({375, 667}, 1);
    window = std::make_shared<ui::Window>(gfx::Rect{0, 0, 375, 667});
    window->makeKeyAndVisible();
    host = std::make_shared<ui::View>(gfx::Rect{0, 0, 375, 667});
    window->addSubview(host);
    bar = ReplyTextView::initWithFrame({0, 667, 375, 45}, recorder);
    host->addSubview(bar);
    // The bar was made just below the window's bottom edge; this moves it up by one row to y =
    // 622, its lowered place.
    bar->setFrame({0, 667 - 45, 375, 45});
    driver.runUntilIdle();
  }
  void TearDown() override {
    ui::Keyboard::shared().reset();
    // The emoji keyboard is one shared view that outlives the fixture. It leaves the bar and loses
    // its delegate while the bar still exists, so the next bar starts without it.
    if (auto emoji = CMEmojiView::sharedInstance()) {
      emoji->removeFromSuperview();
      emoji->setDelegate(nullptr);
    }
    bar.reset();
    host.reset();
    window.reset();
    ui::WindowRegistry::shared().reset();
  }
  std::pair<double, double> place() const { return {bar->frame().y(), bar->frame().height()}; }

  // Members are destroyed in reverse order, so the virtual clock, declared first, outlasts the
  // driver, the window and the views.
  fnd::ScopedVirtualClock clock;
  ui::test::Driver driver;
  std::shared_ptr<ui::Window> window;
  std::shared_ptr<ui::View> host;
  // The recorder is made with the fixture and not in SetUp, so a test that runs SetUp again keeps
  // the reports it has already collected.
  std::shared_ptr<Recorder> recorder = std::make_shared<Recorder>();
  std::shared_ptr<ReplyTextView> bar;
};

TEST_F(ReplyBarTest, TopRowByShowType) {
  struct Case {
    int64_t showType;
    // An x of -1 means that the button must not exist.
    double quickX, emojiX, textX, height;
  };
  // With both buttons the text view starts at 8 + 34 + 34 = 76 and is 375 - 76 - 50 = 249 wide; a
  // single button leaves it at 42, and no button at 8. Type 28 is 12 plus the share bit, which
  // changes the height to 75 but moves nothing sideways.
  const Case cases[] = {
      {12, 8, 42, 76, 45}, {4, 8, -1, 42, 45}, {8, -1, 8, 42, 45}, {0, -1, -1, 8, 45}, {28, 8, 42, 76, 75},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.showType);
    auto b = ReplyTextView::initWithFrame({0, 0, 375, c.height}, recorder, c.showType);
    host->addSubview(b);
    const auto x = [](const std::shared_ptr<ui::Button>& button) { return button ? button->frame().x() : -1.0; };
    EXPECT_EQ(x(b->quickButton()), c.quickX);
    EXPECT_EQ(x(b->emojiButton()), c.emojiX);
    EXPECT_EQ(b->textView()->frame(), (gfx::Rect{c.textX, 5, 375 - c.textX - 50, 35}));
    EXPECT_EQ(b->button()->frame(), (gfx::Rect{320, 0, 60, 45}));
    EXPECT_EQ(b->bgView()->frame().height(), c.height);
    EXPECT_EQ(b->containerView() != nullptr, (c.showType & 4) != 0);
    EXPECT_EQ(b->shareSButton() != nullptr, (c.showType & 16) != 0);
    EXPECT_EQ(b->isShareSButton(), (c.showType & 16) != 0);
    // The host takes a new bar for each case, so the finished one is removed first.
    b->removeFromSuperview();
  }
}

TEST_F(ReplyBarTest, PanelsSwapWithTheKeyboardWithoutDroppingTheBar) {
  enum Tap { Keyboard, Emoji, Quick };
  struct Step {
    Tap tap;
    int64_t state, funcType;
    bool keyboard;
    double top, height;
    const char *quickIcon, *emojiIcon;
  };
  // The keyboard is 216 high, so a one-line bar sits on it at 667 - 216 - 45 = 406. Raised for a
  // panel, the bar is 45 + 200 = 245 high and its top is at 422.
  const double kb = 667 - 216 - 45, panel = 667 - 245;
  // The steps run on one bar, each starting from the state the previous one left. Going back from
  // a panel to the keyboard moves the bar to 406 but keeps its height of 245: the panel's 200
  // points then start at 451, the keyboard's top, and lie behind it.
  const Step steps[] = {
      {Keyboard, 2, 0, true, kb, 45, "transaction_quick.png", "transaction_emoji.png"},
      {Emoji, 1, 2, false, panel, 245, "transaction_quick.png", "transaction_keyboard.png"},
      {Quick, 1, 1, false, panel, 245, "transaction_keyboard.png", "transaction_emoji.png"},
      {Quick, 2, 0, true, kb, 245, "transaction_quick.png", "transaction_emoji.png"},
      {Quick, 1, 1, false, panel, 245, "transaction_keyboard.png", "transaction_emoji.png"},
      {Emoji, 1, 2, false, panel, 245, "transaction_quick.png", "transaction_keyboard.png"},
      {Emoji, 2, 0, true, kb, 245, "transaction_quick.png", "transaction_emoji.png"},
  };
  int i = 0;
  for (const Step& s : steps) {
    SCOPED_TRACE(i++);
    switch (s.tap) {
      case Keyboard: ASSERT_TRUE(bar->textView()->becomeFirstResponder()); break;
      case Emoji: ASSERT_TRUE(driver.tap(*bar->emojiButton())); break;
      case Quick: ASSERT_TRUE(driver.tap(*bar->quickButton())); break;
    }
    // The bar and the keyboard move over a duration, so virtual time has to pass before their
    // final state is compared.
    driver.advance(0.5);
    EXPECT_EQ(bar->state(), s.state);
    EXPECT_EQ(bar->funcType(), s.funcType);
    EXPECT_EQ(ui::Keyboard::shared().isVisible(), s.keyboard);
    EXPECT_EQ(place(), std::make_pair(s.top, s.height));
    EXPECT_EQ(bar->quickIconName(), s.quickIcon);
    EXPECT_EQ(bar->emojiIconName(), s.emojiIcon);
  }
  // The keyboard going away with nothing chosen lowers the bar to one row.
  ASSERT_TRUE(bar->textView()->resignFirstResponder());
  driver.advance(0.5);
  EXPECT_EQ(place(), std::make_pair(667.0 - 45, 45.0));
  EXPECT_EQ(bar->state(), 1);
  // The keyboard is lost three times: at the second step (to emoji), at the fifth (to quick
  // replies) and at the final resign. Swapping one panel for the other adds no report, since the
  // text view is not being edited then.
  EXPECT_EQ(recorder->ended.size(), 3u) << "each loss of the keyboard reports the text";
}

TEST_F(ReplyBarTest, QuickRepliesAndEmojiAreAppendedAndReported) {
  bar->setPlaceholdText("回复 安：");
  ASSERT_TRUE(bar->textView()->becomeFirstResponder());
  ASSERT_TRUE(ui::Keyboard::shared().type("同意"));
  ASSERT_TRUE(driver.tap(*bar->quickButton()));
  // The list has to be in its raised place before one of its rows can be tapped.
  driver.advance(0.5);
  ASSERT_TRUE(driver.tapText("说的太好了，顶一下！"));
  EXPECT_EQ(bar->textView()->text(), "同意说的太好了，顶一下！") << "no separator";
  EXPECT_EQ(recorder->edited.back(), "同意说的太好了，顶一下！");
  // The panel callbacks are called directly here, without the emoji keyboard on screen. The first
  // delete takes back the whole emoji and the second takes the "！" that ended the quick reply.
  bar->emojiSelect("😀");
  bar->emojiDelete();
  bar->emojiDelete();
  EXPECT_EQ(bar->textView()->text(), "同意说的太好了，顶一下");
  EXPECT_EQ(recorder->edited.size(), 4u);
  EXPECT_TRUE(bar->button()->isEnabled());
  ASSERT_TRUE(driver.tap(*bar->button()));
  EXPECT_EQ(recorder->sent, std::vector<std::string>{"同意说的太好了，顶一下"});
  // Restoring an unsent reply.
  auto fresh = ReplyTextView::initWithFrame({0, 0, 375, 45}, recorder);
  // Restoring a text involves no typing, so setTextViewText itself has to enable the send button
  // and hide the placeholder.
  EXPECT_FALSE(fresh->button()->isEnabled()) << "no text, no send";
  fresh->setTextViewText("没发出去的");
  EXPECT_TRUE(fresh->button()->isEnabled());
  EXPECT_TRUE(fresh->placeholdLabel()->isHidden());
}

// The emoji keyboard's delete key takes the character before the caret, an emoji whole.
TEST_F(ReplyBarTest, TheEmojiDeleteKeyTakesTheCharacterBeforeTheCaret) {
  ASSERT_TRUE(driver.tap(*bar->textView()));
  ASSERT_TRUE(ui::Keyboard::shared().type("看😀多"));
  ASSERT_TRUE(ui::Keyboard::shared().pressKey(ui::EditingKey::Left));  // the caret before "多"
  // Opening the emoji panel takes the keyboard away, so this also checks that the caret's place
  // survives the end of editing.
  ASSERT_TRUE(driver.tap(*bar->emojiButton()));
  driver.advance(0.6);
  auto emoji = CMEmojiView::sharedInstance();
  // The shared view could sit in another bar; its delete key acts on this text only after this bar
  // has taken it.
  ASSERT_TRUE(emoji && emoji->superview().get() == bar.get());
  // The first delete removes the emoji as one character and the second removes "看". The third
  // finds nothing before the caret and must leave "多", which stands after it, untouched.
  for (const char* left : {"看多", "多", "多"}) {
    ASSERT_TRUE(driver.tap(*ui::test::find(*emoji, ui::test::Query::withIdentifier("emojiDelete"))));
    EXPECT_EQ(bar->textView()->text(), left);
  }
  EXPECT_EQ(recorder->edited.back(), "多");
  EXPECT_TRUE(bar->button()->isEnabled());
}

TEST_F(ReplyBarTest, TheTextGrowsUpTo100PointsAndTheRowStaysOnTheKeyboard) {
  ASSERT_TRUE(bar->textView()->becomeFirstResponder());
  driver.advance(0.5);
  const auto [top0, h0] = place();
  // One line of any script fits the 35-point field: the bar grows from the second line on.
  for (const char* line : {"好", "看好后市 Buy", "😀"}) {
    SCOPED_TRACE(line);
    ASSERT_TRUE(ui::Keyboard::shared().type(line));
    driver.advance(0.2);
    EXPECT_EQ(bar->textView()->frame().height(), 35);
    EXPECT_EQ(place(), std::make_pair(top0, h0));
    // Clearing the field lets each sample start from an empty line; otherwise the samples would
    // add up and could wrap.
    ASSERT_TRUE(ui::Keyboard::shared().selectAll());
    ASSERT_TRUE(ui::Keyboard::shared().deleteBackward());
  }
  // Neither typing a single line nor clearing it may count as a change of height.
  EXPECT_TRUE(recorder->deltas.empty());
  ASSERT_TRUE(ui::Keyboard::shared().type("一\n二\n三"));
  driver.advance(0.2);
  // The growth is measured and not written as a number, because it depends on the font's line
  // height.
  const double grown = bar->textView()->frame().height() - 35;
  ASSERT_GT(grown, 0);
  // The top goes up by exactly what the height gains, so the bar's bottom edge stays on the
  // keyboard's top.
  EXPECT_EQ(place(), std::make_pair(top0 - grown, h0 + grown));
  // The send button moves down with the growth and so stays beside the last line.
  EXPECT_EQ(bar->button()->frame().y(), grown);
  // Fifteen lines in total are far more than 100 points can hold, so the limit is reached.
  for (int i = 0; i < 12; ++i) ASSERT_TRUE(ui::Keyboard::shared().type("\n行"));
  driver.advance(0.2);
  EXPECT_LE(bar->textView()->frame().height(), 100);
  EXPECT_TRUE(bar->textScrolls());
  double heard = 0;
  for (double d : recorder->deltas) heard += d;
  // The reported deltas add up to the whole growth, so a delegate can follow the height by summing
  // them. A field that ends at 100 points gives 65.
  EXPECT_EQ(heard, bar->textView()->frame().height() - 35);
}

TEST_F(ReplyBarTest, TheSendButtonIsDarkGreyAndWaitsForText) {
  EXPECT_EQ(bar->button()->currentTitle(), "发表");
  EXPECT_EQ(bar->button()->titleLabel()->font().pointSize(), 17);
  EXPECT_FALSE(bar->button()->isEnabled());
  ASSERT_TRUE(bar->textView()->becomeFirstResponder());
  ASSERT_TRUE(ui::Keyboard::shared().type("好"));
  EXPECT_TRUE(bar->button()->isEnabled());
  EXPECT_TRUE(bar->placeholdLabel()->isHidden());
  // The colour is checked both with and without text: it is the same in the two states, and only
  // the enabled flag changes.
  EXPECT_EQ(bar->button()->currentTitleColor(), gfx::Color::darkGray());
  ASSERT_TRUE(ui::Keyboard::shared().deleteBackward());
  EXPECT_FALSE(bar->button()->isEnabled());
  EXPECT_FALSE(bar->placeholdLabel()->isHidden());
  EXPECT_EQ(bar->button()->currentTitleColor(), gfx::Color::darkGray());
}

// The list under the bar, 375 points wide: five 40-point rows with their label and bottom line;
// a tap on a row hands its text over and leaves no row selected.
TEST_F(ReplyBarTest, QuickReplyRowsAt375) {
  // No keyboard is up here, so this also covers a bar that is raised for a panel straight from its
  // lowered place.
  ASSERT_TRUE(driver.tap(*bar->quickButton()));
  driver.advance(0.5);
  auto list = bar->containerView();
  ASSERT_TRUE(list);
  EXPECT_EQ(list->frame(), (gfx::Rect{0, 45, 375, 200}));
  auto table = list->tableView();
  EXPECT_EQ(table->frame(), (gfx::Rect{0, 0, 375, 200}));
  // Five rows of 40 points fill the 200-point panel exactly, so each row is on screen and has a
  // cell to inspect.
  ASSERT_EQ(table->numberOfRowsInSection(0), 5);
  const auto& replies = CMQuickContainerView::quickReplies();
  for (int64_t row = 0; row < 5; ++row) {
    SCOPED_TRACE(row);
    EXPECT_EQ(table->rectForRowAtIndexPath({0, row}), (gfx::Rect{0, 40.0 * double(row), 375, 40}));
    auto cell = table->cellForRowAtIndexPath({0, row});
    ASSERT_TRUE(cell);
    EXPECT_EQ(cell->reuseIdentifier(), "inderiasdf");
    auto label = std::dynamic_pointer_cast<ui::Label>(cell->contentView()->viewWithTag(10202));
    ASSERT_TRUE(label);
    EXPECT_EQ(label->text(), replies[size_t(row)]);
    EXPECT_EQ(label->frame(), (gfx::Rect{30, 0, 345, 40}));
    EXPECT_EQ(label->textColor(), gfx::Color::fromRGBHex(0x0b0c0f));
    EXPECT_EQ(label->font().pointSize(), ui::Label().font().pointSize()) << "the label keeps the system's size";
    ASSERT_TRUE(cell->selectedBackgroundView());
    EXPECT_EQ(cell->selectedBackgroundView()->backgroundColor(), gfx::Color::fromRGBHex(0xe0e0e0));
    // The line is looked for among the subviews by frame and colour. It starts at 39.5 and is 0.5
    // high, so it ends on the row's lower edge at 40.
    bool line = false;
    for (const auto& v : cell->contentView()->subviews())
      line = line || (v->frame() == gfx::Rect{0, 39.5, 375, 0.5} && v->backgroundColor() == gfx::Color::fromRGBHex(0xc3c3c5));
    EXPECT_TRUE(line);
  }
  ASSERT_TRUE(driver.tapText(replies[2]));
  driver.advance(0.5);
  // The field was empty, so appending the reply leaves exactly the reply.
  EXPECT_EQ(bar->textView()->text(), replies[2]);
  EXPECT_FALSE(table->indexPathForSelectedRow());
}

// The emoji keyboard starts under the top row (and the share row), also when the text has
// already grown it by some lines, so the row's background covers none of the keyboard's first
// line.
TEST_F(ReplyBarTest, TheEmojiKeyboardStartsUnderTheTopRow) {
  struct Case {
    int64_t showType;
    const char* typed;
    double row;  // the top row's height before the text grew it
    bool grows;  // one line fits the row's field
  };
  const Case cases[] = {{12, "一", 45, false}, {12, "一\n二\n三", 45, true}, {28, "一\n二", 75, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    // Each case rebuilds the fixture by hand, so the keyboard, the window and the shared emoji
    // view start afresh; the default bar is then replaced by one of the case's show type.
    TearDown();
    SetUp();
    bar->removeFromSuperview();
    bar = ReplyTextView::initWithFrame({0, 667, 375, c.row}, recorder, c.showType);
    host->addSubview(bar);
    bar->setFrame({0, 667 - c.row, 375, c.row});
    ASSERT_TRUE(bar->textView()->becomeFirstResponder());
    ASSERT_TRUE(ui::Keyboard::shared().type(c.typed));
    driver.advance(0.5);
    ASSERT_TRUE(driver.tap(*bar->emojiButton()));
    driver.advance(0.5);
    auto emoji = CMEmojiView::sharedInstance();
    ASSERT_TRUE(emoji && emoji->superview() == bar);
    // One line needs 35 points, so the rest is what the text has added to the row.
    const double grown = bar->textView()->frame().height() - 35;
    EXPECT_EQ(grown > 0, c.grows) << grown;
    EXPECT_EQ(bar->bgView()->frame().maxY(), c.row + grown);
    // The background's lower edge and the emoji keyboard's top must be the same line: 45 for a
    // single line, 75 plus the growth with the share row.
    EXPECT_EQ(emoji->frame().y(), c.row + grown);
    EXPECT_EQ(emoji->frame().width(), 375);
    // The emoji keyboard reaches one point past the bar's lower edge, at 246 in a 245-point bar.
    EXPECT_EQ(emoji->frame().maxY(), bar->bounds().height() + 1);
    // However far the text has grown the row, the raised bar ends at the window's bottom edge; the
    // growth goes upwards.
    EXPECT_EQ(bar->frame().maxY(), 667) << "raised for the panel";
  }
}

}  // namespace ReplyTextView_test
}  // namespace yrk
