// The stock keypad: its layouts on a 320-point screen, what the finger writes (sliding, overlapping
// hit areas, the zoom tip), deleting in fields and text views, the delegate's vetoes and keys.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Foundation/Clock.h"
#include "UIKit/EventDispatch.h"
#include "UIKit/Screen.h"
#include "UIKit/TextField.h"
#include "UIKit/TextView.h"
#include "UIKit/UITest.h"
#include "UIKit/Window.h"
#include "UIResponder+InputView.h"
#include "YRKKeyPadView.h"

namespace yrk {
namespace YRKKeyPadView_test {

// Delegate double that logs action keys in the order they arrive. The two vetoes only return their
// flag and log nothing, so a refused write or delete shows up in the field's text and not in
// `calls`.
class Recorder : public YRKKeyPadViewDelegate {
 public:
  uint32_t keyPadOperations() const override { return ops; }
  bool YRKKeyPadViewCanWrite(YRKKeyPadView&) override { return canWrite; }
  bool YRKKeyPadViewCanDelete(YRKKeyPadView&) override { return canDelete; }
  void YRKKeyPadViewTab(YRKKeyPadView&) override { calls.push_back("tab"); }
  void YRKKeyPadViewClean(YRKKeyPadView&) override { calls.push_back("clean"); }
  void YRKKeyPadViewSecarch(YRKKeyPadView&) override { calls.push_back("search"); }
  void YRKKeyPadViewSH(YRKKeyPadView&) override { calls.push_back("SH"); }
  void YRKKeyPadViewSZ(YRKKeyPadView&) override { calls.push_back("SZ"); }
  // std::to_string prints six decimals, so cutting to four characters gives a short stable form:
  // 0.5 becomes "0.500000" and is logged as "position 0.50".
  void YRKKeyPadViewPosition(YRKKeyPadView&, double scale) override {
    calls.push_back("position " + std::to_string(scale).substr(0, 4));
  }

  // Bits 0 to 7, one for each Operation, so by default the recorder answers them all. A test
  // narrows the mask to act as a delegate that lacks some operations.
  uint32_t ops = 0xFF;
  bool canWrite = true;
  bool canDelete = true;
  std::vector<std::string> calls;
};

// Fixture with a text field and a keypad in one window, the field being the keypad's target and
// the recorder its delegate. Screen metrics, the window registry and event dispatch are
// process-wide, so they are set up and put back around each test.
class KeyPadTest : public ::testing::Test {
 protected:
  void SetUp() override {
    savedSize = ui::Screen::main().bounds().size;
    savedScale = ui::Screen::main().scale();
    ui::WindowRegistry::shared().reset();
    // This has to precede the first layout of the keypad, because key sizes are taken from the
    // screen width when a layout is first built and then kept.
    ui::Screen::setMetrics({320, 568}, 1);
    window = std::make_shared<ui::Window>(gfx::Rect{0, 0, 320, 568});
    window->makeKeyAndVisible();
    field = std::make_shared<ui::TextField>(gfx::Rect{10, 10, 300, 30});
    window->addSubview(field);
    // The keypad fills the bottom of the screen: 568 - 216 = 352.
    pad = std::make_shared<YRKKeyPadView>(gfx::Rect{0, 352, 320, YRKKeyPadView::kHeight});
    window->addSubview(pad);
    pad->setDelegate(recorder);
    pad->setFirstResponder(field);
    driver.runUntilIdle();
  }
  void TearDown() override {
    window.reset();
    ui::resetEventDispatch();
    ui::WindowRegistry::shared().reset();
    ui::Screen::setMetrics(savedSize, savedScale);
  }
  // Taps the key of the current layout titled `title` (or, for picture keys, at `index`).
  void tapKey(int32_t type, size_t index) {
    // Keys exist only once their layout has been shown; without this pass keys(type) could still
    // be empty and at(index) would throw. `type` must be the layout on show, since the tap goes to
    // a point in the keypad, not to the key object. A failed ASSERT here leaves only this helper,
    // and the calling test goes on.
    pad->layoutIfNeeded();
    const gfx::Rect f = pad->keys(type).at(index)->frame();
    ASSERT_TRUE(driver.tapAt(*pad, {f.x() + f.width() / 2, f.y() + f.height() / 2}));
  }

  // Declared ahead of the driver and the views, so the virtual clock is in place before they are
  // created and is destroyed after them.
  fnd::ScopedVirtualClock clock;
  ui::test::Driver driver;
  gfx::Size savedSize;
  double savedScale = 1;
  std::shared_ptr<ui::Window> window;
  std::shared_ptr<ui::TextField> field;
  std::shared_ptr<YRKKeyPadView> pad;
  // The keypad keeps only a weak pointer to its delegate; this member is what keeps the recorder
  // alive during a test.
  std::shared_ptr<Recorder> recorder = std::make_shared<Recorder>();
};

TEST(KeyPadLayout, FramesOnA320PointScreen) {
  struct Case {
    int32_t type;
    size_t index;
    gfx::Rect frame;
  };
  // Worked for width 320: layout 0 keys are (320 - 20) / 5 = 60 wide and step by 62, so the fifth
  // starts at 6 + 4 * 62 = 254. Letter keys are (320 - 39) / 10 = 28.1; the second row is indented
  // half a key (2 + 14.05 = 16.05), and hide and delete are one and a half keys plus 2, 44.15. The
  // calculator's "0" spans two 77-point keys and the 1-point gap, 155. Trade keys are (320 + 20) /
  // 4 = 85, starting at 85 - 27 = 58.
  const Case cases[] = {
      {0, 0, {6, 8, 60, 50}},        {0, 4, {254, 8, 60, 50}},       {0, 15, {6, 164, 60, 50}},
      {0, 19, {254, 164, 60, 50}},   {1, 0, {2, 7, 28.1, 41}},       {1, 10, {16.05, 61, 28.1, 41}},
      {1, 19, {2, 115, 44.15, 41}},  {1, 20, {48.15, 115, 28.1, 41}}, {1, 27, {274.85, 115, 44.15, 41}},
      {1, 28, {2, 169, 74.25, 41}},  {1, 29, {80.25, 169, 156.5, 41}}, {1, 30, {240.75, 169, 74.25, 41}},
      {2, 12, {6, 164, 155, 52}},    {2, 13, {162, 164, 77, 52}},     {2, 14, {240, 164, 77, 52}},
      {3, 0, {58, 8, 85, 50}},       {3, 11, {232, 164, 85, 50}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("layout " + std::to_string(c.type) + " key " + std::to_string(c.index));
    const auto frames = YRKKeyPadView::frames(c.type, 320);
    // Stops the test before an index past the end is used on the vector below.
    ASSERT_LT(c.index, frames.size());
    EXPECT_NEAR(frames[c.index].x(), c.frame.x(), 1e-9);
    EXPECT_NEAR(frames[c.index].y(), c.frame.y(), 1e-9);
    EXPECT_NEAR(frames[c.index].width(), c.frame.width(), 1e-9);
    EXPECT_NEAR(frames[c.index].height(), c.frame.height(), 1e-9);
  }
  EXPECT_EQ(YRKKeyPadView::keyTitles(0).size(), 20u);
  EXPECT_EQ(YRKKeyPadView::keyTitles(1).size(), 31u);
  EXPECT_EQ(YRKKeyPadView::keyTitles(2).size(), 15u);
  EXPECT_EQ(YRKKeyPadView::keyTitles(3).size(), 12u);
}

TEST_F(KeyPadTest, KeysCarryTheirTagsAndTheTradeLayoutItsPositionColumn) {
  pad->layoutIfNeeded();
  EXPECT_EQ(pad->keys(0).front()->tag(), 1001);
  EXPECT_EQ(pad->keys(0).back()->tag(), 1020);
  // Showing layout 0 builds no other layout.
  EXPECT_TRUE(pad->keys(1).empty());
  pad->setType(3);
  pad->layoutIfNeeded();
  EXPECT_EQ(pad->keys(3).back()->tag(), 4012);
  ASSERT_EQ(pad->positionKeys().size(), 4u);
  // A position key is 30 points narrower than a digit key: (320 + 20) / 4 - 30 = 55.
  EXPECT_DOUBLE_EQ(pad->positionKeys()[0]->frame().width(), 55);
  EXPECT_DOUBLE_EQ(pad->positionKeys()[3]->frame().y(), 3 * 51.5);
}

TEST_F(KeyPadTest, TitlesAreThePlatformsDarkGreyWhiteOrBlack) {
  pad->layoutIfNeeded();
  const auto normal = [](const ui::Button& key) { return key.titleColorForState(ui::ControlState::Normal); };
  const auto lit = [](const ui::Button& key) { return key.titleColorForState(ui::ControlState::Highlighted); };
  const ui::Button& digit = *pad->keys(0)[1];
  const ui::Button& abc = *pad->keys(0)[15];
  // "ABC" is an action key and has the digit keys' two colours swapped between its normal and
  // highlighted states.
  EXPECT_EQ(normal(digit), gfx::Color::darkGray());
  EXPECT_EQ(lit(digit), gfx::Color::white());
  EXPECT_EQ(normal(abc), gfx::Color::white());
  EXPECT_EQ(lit(abc), gfx::Color::darkGray());
  pad->setType(1);
  pad->layoutIfNeeded();
  EXPECT_EQ(normal(*pad->keys(1)[0]), gfx::Color::black());
  pad->setType(3);
  pad->layoutIfNeeded();
  EXPECT_EQ(normal(*pad->keys(3)[0]), gfx::Color::darkGray());
  EXPECT_EQ(normal(*pad->positionKeys()[0]), gfx::Color::darkGray());
}

TEST_F(KeyPadTest, EverySetTypeRedrawsAndBuildsThePositionColumnAnew) {
  pad->setType(3);
  pad->layoutIfNeeded();
  // A copy of the vector of pointers, so the later comparison checks that the keys are the same
  // objects, not merely equal ones.
  const auto digits = pad->keys(3);
  ASSERT_EQ(pad->positionKeys().size(), 4u);
  EXPECT_DOUBLE_EQ(pad->positionKeys()[0]->frame().width(), 55);
  // The same layout again on a wider screen: the digit keys stay as built, the position column
  // follows the width.
  ui::Screen::setMetrics({375, 667}, 1);
  // Setting the type already in force must still cause a redraw; that is what lets the position
  // column pick up the new width, (375 + 20) / 4 - 30 = 68.75, while the digit keys stay 85 wide.
  pad->setType(3);
  pad->layoutIfNeeded();
  EXPECT_EQ(pad->keys(3), digits);
  EXPECT_DOUBLE_EQ(pad->keys(3)[0]->frame().width(), 85);
  ASSERT_EQ(pad->positionKeys().size(), 4u);
  EXPECT_DOUBLE_EQ(pad->positionKeys()[0]->frame().width(), (375.0 + 20) / 4 - 30);
  // A column left over from the first drawing would make this 14.
  EXPECT_EQ(pad->subviews().size(), 13u) << "the twelve keys and one position column";
  // A redraw of the letter layout takes the zoom tip away.
  pad->setType(1);
  pad->layoutIfNeeded();
  // Put up by hand, without a touch, so that only the redraw can take it down.
  pad->addSubview(pad->keyTip());
  pad->setType(1);
  pad->layoutIfNeeded();
  EXPECT_FALSE(pad->keyTip()->superview());
}

TEST_F(KeyPadTest, TypingKeysInsertTheirTitleAtTheCaretReplacingASelection) {
  field->setText("12345");
  // Selects "23", so writing "600" gives "1" + "600" + "45". The caret then stands after the
  // inserted text, at 4, which is where the next key puts its "1".
  field->setSelectedRange({1, 2});
  tapKey(0, 14);  // "600"
  EXPECT_EQ(field->text(), "160045");
  tapKey(0, 1);  // "1"
  EXPECT_EQ(field->text(), "1600145");
}

TEST_F(KeyPadTest, TheKeyUnderTheFingerAtReleaseIsWrittenAndTheTipFollows) {
  pad->setType(1);
  pad->layoutIfNeeded();
  const gfx::Rect q = pad->keys(1)[0]->frame(), w = pad->keys(1)[1]->frame();
  const gfx::Point from{q.x() + q.width() / 2, q.y() + q.height() / 2};
  // The finger goes down on the centre of Q and moves by exactly one key step, ending on the
  // centre of W. Q must leave no trace in the text.
  ASSERT_TRUE(driver.dragFrom(*pad, from, w.x() - q.x(), 0, 200));
  EXPECT_EQ(field->text(), "W");
  EXPECT_FALSE(pad->keyTip()->superview());
  // Taking the tip off the screen does not clear the key it last showed.
  EXPECT_EQ(pad->keyTip()->currentBtn(), pad->keys(1)[1]);
  // Releasing outside every key writes nothing.
  ASSERT_TRUE(driver.tapAt(*pad, {1, 214}));
  EXPECT_EQ(field->text(), "W");
}

TEST_F(KeyPadTest, OverlappingHitAreasWriteTheFirstKeyOnly) {
  pad->setType(2);
  pad->layoutIfNeeded();
  // Between "1" and "2": both grown areas hold the point.
  const gfx::Rect one = pad->keys(2)[0]->frame();
  // The gap between the keys is 1 point wide and each hit area reaches 2 points past its frame, so
  // the middle of the gap belongs to both. Key order decides for "1", and "12" would mean both
  // were written.
  ASSERT_TRUE(driver.tapAt(*pad, {one.x() + one.width() + 0.5, one.y() + 10}));
  EXPECT_EQ(field->text(), "1");
}

TEST_F(KeyPadTest, DeleteInATextField) {
  field->setText("600036");
  // After setText the caret is at the end, so the last "6" goes. The next delete removes the
  // selected "003" as a whole, and the last one, with the caret at 0 and no selection, changes
  // nothing.
  tapKey(0, 4);
  EXPECT_EQ(field->text(), "60003");
  field->setSelectedRange({2, 3});
  tapKey(0, 4);
  EXPECT_EQ(field->text(), "60");
  field->setSelectedRange({0, 0});
  tapKey(0, 4);
  EXPECT_EQ(field->text(), "60");
}

TEST_F(KeyPadTest, DeleteInATextViewUsesTheSelectionStartOnly) {
  auto view = std::make_shared<ui::TextView>(gfx::Rect{10, 50, 300, 80});
  window->addSubview(view);
  pad->setFirstResponder(view);
  view->setText("abc");
  view->setSelectedRange({0, 0});
  tapKey(0, 4);
  EXPECT_EQ(view->text(), "abc");
  // "c" is selected, yet "b" is removed: a text view deletes the character before the selection's
  // start and leaves the selected text alone. The caret ends at 1, where the next key writes.
  view->setSelectedRange({2, 1});
  tapKey(0, 4);
  EXPECT_EQ(view->text(), "ac");
  EXPECT_EQ(view->selectedRange().location, 1u);
  tapKey(0, 1);
  EXPECT_EQ(view->text(), "a1c");
}

TEST_F(KeyPadTest, TheDelegateMayRefuseAndActionKeysReachIt) {
  recorder->canWrite = false;
  recorder->canDelete = false;
  field->setText("60");
  tapKey(0, 1);
  tapKey(0, 4);
  EXPECT_EQ(field->text(), "60");
  // A delegate that does not implement the vetoes does not stop the keys.
  recorder->ops = YRKKeyPadViewDelegate::kSearch | YRKKeyPadViewDelegate::kSH | YRKKeyPadViewDelegate::kSZ;
  tapKey(0, 1);
  EXPECT_EQ(field->text(), "601");
  tapKey(0, 5);
  tapKey(0, 10);
  tapKey(0, 19);
  EXPECT_EQ(recorder->calls, (std::vector<std::string>{"SH", "SZ", "search"}));
  // Position keys reach only a delegate that implements them.
  pad->setType(3);
  pad->layoutIfNeeded();
  ASSERT_TRUE(driver.tap(*pad->positionKeys()[1]));
  EXPECT_EQ(recorder->calls.size(), 3u);
  recorder->ops = YRKKeyPadViewDelegate::kPosition;
  // Setting the type again replaces the position keys, so the button to tap is fetched from
  // positionKeys() after the layout and not kept from before.
  pad->setType(3);
  pad->layoutIfNeeded();
  ASSERT_TRUE(driver.tap(*pad->positionKeys()[1]));
  EXPECT_EQ(recorder->calls.back(), "position 0.50");
}

// Runs through hide, delete, space, search, tab and clear. The recorder only logs, so "tab" and
// "clean" leave the text at "60": the keypad itself does not empty the field.
TEST_F(KeyPadTest, TheActionKeysOfTheOtherLayouts) {
  struct Case {
    int32_t type;
    size_t index;
    const char* call;    // what the delegate hears, or "" for none
    const char* text;    // the field's text afterwards, from "60"
    bool focused;        // the field still edited afterwards
  };
  const Case cases[] = {
      {0, 0, "", "60", false},     {1, 19, "", "60", false},     {2, 14, "", "60", false},
      {1, 27, "", "6", true},      {2, 3, "", "6", true},        {3, 11, "", "6", true},
      {1, 29, "", "60 ", true},    {1, 30, "search", "60", true}, {2, 7, "tab", "60", true},
      {2, 11, "clean", "60", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("layout " + std::to_string(c.type) + " key " + std::to_string(c.index));
    recorder->calls.clear();
    field->setText("60");
    // Needed in each round, because the hide keys take the focus away and the other keys are
    // expected to keep it.
    ASSERT_TRUE(field->becomeFirstResponder());
    pad->setType(c.type);
    tapKey(c.type, c.index);
    // An empty `call` stands for an empty log, not for a log holding one empty string.
    EXPECT_EQ(recorder->calls, c.call[0] ? std::vector<std::string>{c.call} : std::vector<std::string>{});
    EXPECT_EQ(field->text(), c.text);
    EXPECT_EQ(field->isFirstResponder(), c.focused);
  }
}

TEST_F(KeyPadTest, SwitchingLayoutsKeepsTheKeyObjects) {
  pad->layoutIfNeeded();
  const auto first = pad->keys(0);
  tapKey(0, 15);  // ABC
  EXPECT_EQ(pad->type(), 1);
  tapKey(1, 28);  // 123
  EXPECT_EQ(pad->type(), 0);
  pad->layoutIfNeeded();
  EXPECT_EQ(pad->keys(0), first);
  // Only layout 0's twenty keys are in the view; the letter keys were taken out, though they
  // remain in keys(1).
  EXPECT_EQ(pad->subviews().size(), 20u);
}

TEST_F(KeyPadTest, WithoutATargetNothingIsWrittenAndTheFieldLearnsItsKeypad) {
  auto other = std::make_shared<YRKKeyPadView>(gfx::Rect{0, 352, 320, YRKKeyPadView::kHeight});
  window->addSubview(other);
  other->layoutIfNeeded();
  const gfx::Rect f = other->keys(0)[1]->frame();
  // This second keypad covers the first one exactly and has no target, so the tap must not reach
  // the field through either of them.
  ASSERT_TRUE(driver.tapAt(*other, {f.x() + 5, f.y() + 5}));
  EXPECT_EQ(field->text(), "");
  // The field carries the keypad as its input view, and focusing it names it the target.
  EXPECT_EQ(UIResponder_InputView::inputView(*field), pad);
  auto second = std::make_shared<ui::TextField>(gfx::Rect{10, 100, 300, 30});
  window->addSubview(second);
  UIResponder_InputView::setResponderKeyPadDelegate(*second, nullptr);
  pad->setFirstResponder(second);
  pad->setFirstResponder(nullptr);
  // The target was moved to another field and then cleared, but this field still carries the
  // keypad as its input view, so announcing its focus is enough to make it the target again.
  UITextField_InputView::becomeFirstResponder(*field);
  EXPECT_EQ(pad->firstResponder(), field);
}

}  // namespace YRKKeyPadView_test
}  // namespace yrk
