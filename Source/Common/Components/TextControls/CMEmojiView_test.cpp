/*
 * Drives the keyboard in a test window with simulated touches and compares what its delegate
 * receives with the character list. The fixture fixes the screen at 320 x 480, so that cell
 * positions and page offsets are known numbers. Helpers turn a column and row into a window point,
 * hold a press along a path, and jump to a page. The cases cover the page layout, taps, presses
 * that slide between cells or onto the delete key, and the agreement of scroll offset and page
 * dots. A last case, outside the fixture, checks the shared instance.
 */
#include "CMEmojiView.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "LoadingTestSupport.h"
#include "UIKit/EventDispatch.h"
#include "UIKit/Screen.h"

namespace yrk {
namespace CMEmojiView_test {

// Logs characters and deletions in one list, so a test can check their order as well as their
// number. Setting answers to false makes it decline both messages.
class EmojiRecorder : public CMEmojiViewDelegate {
 public:
  bool answersEmojiSelect() const override { return answers; }
  void emojiSelect(const std::string& emoji) override { typed.push_back(emoji); }
  bool answersEmojiDelete() const override { return answers; }
  void emojiDelete() override { typed.push_back("<del>"); }
  bool answers = true;
  std::vector<std::string> typed;
};

constexpr double kTop = 200;  // the keyboard's y in the window

class CMEmojiViewTest : public test::LoadingWindowTest {
 protected:
  void SetUp() override {
    // The screen metrics are global to the process, so they are saved here and put back in
    // TearDown for the tests that follow.
    savedSize = ui::Screen::main().bounds().size;
    savedScale = ui::Screen::main().scale();
    // Must come before the keyboard is made: its constructor reads the screen width once to size
    // the pages.
    ui::Screen::setMetrics({320, 480}, 1);
    LoadingWindowTest::SetUp();
    delegate = std::make_shared<EmojiRecorder>();
    // As an input view the keyboard is as high as the system keyboard; its page control reaches
    // below the 185-point pages.
    keyboard = std::make_shared<CMEmojiView>(gfx::Rect{0, kTop, 320, 216}, delegate);
    window->addSubview(keyboard);
    driver.runUntilIdle();
  }
  void TearDown() override {
    keyboard.reset();
    LoadingWindowTest::TearDown();
    ui::Screen::setMetrics(savedSize, savedScale);
  }
  // The window point at the centre of a cell of the page shown.
  gfx::Point cell(int column, int row) const {
    const double w = 320.0 / 7, h = 185.0 / 4;
    // The point lies 5 points above the exact centre, still inside the row, whose half height is
    // 23.125. cell(0, 0) is about (22.9, 218.1) in the window, or y 18.1 within the page.
    return {column * w + w / 2, kTop + row * h + h / 2 - 5};
  }
  CMPartEmojiView& page(size_t i) { return *keyboard->pages().at(i); }
  // A press held past the recogniser's 0.1 s, moved through `path`, lifted at its last point.
  void press(gfx::Point at, const std::vector<gfx::Point>& path) {
    auto touch = ui::events::touchDown(*window, at);
    ui::events::advanceTime(0.2);
    for (gfx::Point p : path) {
      ui::events::touchMove(*window, touch, p);
      ui::events::advanceTime(0.02);
    }
    ui::events::touchUp(*window, touch);
    driver.runUntilIdle();
  }
  void showPage(int index) {
    // Page 4 starts at 4 * 320 = 1280, so after this cell() refers to the cells of that page.
    keyboard->scrollView()->setContentOffset({index * 320.0, 0});
    driver.runUntilIdle();
  }

  gfx::Size savedSize;
  double savedScale = 1;
  std::shared_ptr<EmojiRecorder> delegate;
  std::shared_ptr<CMEmojiView> keyboard;
};

TEST_F(CMEmojiViewTest, PagesHoldTwentySevenEmojiAndTheDeleteKey) {
  const auto& faces = keyboard->faces();
  ASSERT_EQ(faces.size(), 109u);
  EXPECT_EQ(faces.front(), "\xF0\x9F\x98\x80");  // U+1F600
  // 0x1F640 - 0x1F600 is 64, the last index of the first range.
  EXPECT_EQ(faces[64], "\xF0\x9F\x99\x80");      // U+1F640
  EXPECT_EQ(faces[65], "\xF0\x9F\x99\x85");      // U+1F645: U+1F641..U+1F644 are left out
  EXPECT_EQ(faces.back(), "\xF0\x9F\x9B\x85");   // U+1F6C5
  ASSERT_EQ(keyboard->pages().size(), 5u);
  // Four full pages take 4 * 27 = 108 characters, which leaves one for the fifth.
  for (size_t i = 0; i < 4; ++i) EXPECT_EQ(page(i).emojiArray().size(), 27u);
  EXPECT_EQ(page(4).emojiArray(), std::vector<std::string>{faces.back()});
  EXPECT_EQ(page(4).frame().origin.x, 4 * 320);
  EXPECT_EQ(keyboard->scrollView()->contentSize().width, 5 * 320);
  EXPECT_EQ(keyboard->pageControl()->numberOfPages(), 5);
  EXPECT_EQ(keyboard->pageControl()->pageIndicators().size(), 5u);
  EXPECT_EQ(keyboard->pageControl()->dotFrame(1).minX() - keyboard->pageControl()->dotFrame(0).maxX(), 10);
  EXPECT_DOUBLE_EQ(page(0).emojiHeight(), 46.25);
  const gfx::Rect key = page(0).deleteButton()->frame();
  EXPECT_NEAR(key.origin.x, 6 * 320.0 / 7, 1e-9);
  EXPECT_NEAR(key.size.width, 320.0 / 7, 1e-9);
  EXPECT_EQ(key.origin.y, 3 * 46.25);
  EXPECT_EQ(key.size.height, 46.25);
}

TEST_F(CMEmojiViewTest, TapsTypeTheCharacterOrDelete) {
  ASSERT_TRUE(driver.tapAt(*window, cell(0, 0)));
  // Column 6, row 3 is the delete key; the next tap, at column 5, hits index 5 + 7 * 3 = 26, the
  // last emoji of the page.
  ASSERT_TRUE(driver.tapAt(*window, cell(6, 3)));
  ASSERT_TRUE(driver.tapAt(*window, cell(5, 3)));
  EXPECT_EQ(delegate->typed, (std::vector<std::string>{"\xF0\x9F\x98\x80", "<del>", keyboard->faces()[26]}));
  EXPECT_TRUE(page(0).popView()->isHidden());
  EXPECT_EQ(page(0).selectIndex(), -1);

  // The last page: an empty cell types nothing and shows no bubble.
  showPage(4);
  // Column 3, row 1 is index 10 on a page that holds a single emoji.
  ASSERT_TRUE(driver.tapAt(*window, cell(3, 1)));
  EXPECT_EQ(delegate->typed.size(), 3u);
  EXPECT_TRUE(page(4).popView()->isHidden());

  delegate->answers = false;
  ASSERT_TRUE(driver.tapAt(*window, cell(0, 0)));
  ASSERT_TRUE(driver.tapAt(*window, cell(6, 3)));
  EXPECT_EQ(delegate->typed.size(), 3u) << "a delegate that answers neither hears nothing";
}

TEST_F(CMEmojiViewTest, PressShowsThePreviewFollowingTheFinger) {
  const auto& faces = keyboard->faces();
  auto touch = ui::events::touchDown(*window, cell(1, 1));
  // Passes the 0.1-second threshold while the finger stays down, so the preview can be checked in
  // the middle of the press.
  ui::events::advanceTime(0.2);
  CMPartEmojiView& first = page(0);
  EXPECT_FALSE(first.popView()->isHidden());
  // Column 1, row 1 is index 1 + 7 = 8. The bubble is centred one and a half cells from the left
  // edge.
  EXPECT_EQ(first.popEmojiLabel()->text(), faces[8]);
  EXPECT_EQ(first.popView()->frame().origin.y, 46.25 - 30);
  EXPECT_DOUBLE_EQ(first.popView()->center().x, 320.0 / 7 * 1.5);
  ui::events::touchMove(*window, touch, cell(2, 1));
  EXPECT_EQ(first.popEmojiLabel()->text(), faces[9]);
  ui::events::touchUp(*window, touch);
  driver.runUntilIdle();
  EXPECT_EQ(delegate->typed, std::vector<std::string>{faces[9]}) << "the last emoji under the finger";
  EXPECT_TRUE(first.popView()->isHidden());

  // Released outside the page: nothing, the bubble hidden on the way out.
  press(cell(0, 0), {cell(1, 0), {40, kTop - 60}});
  EXPECT_EQ(delegate->typed.size(), 1u);
  EXPECT_TRUE(first.popView()->isHidden());
}

TEST_F(CMEmojiViewTest, DeleteKeyDeletesOnceAndWinsOverASlidingPress) {
  // Held on the delete key: one delete, no repeat.
  auto touch = ui::events::touchDown(*window, cell(6, 3));
  // Twenty times the press threshold, long enough for a repeating delete to show up as further
  // entries.
  ui::events::advanceTime(2);
  ui::events::touchUp(*window, touch);
  driver.runUntilIdle();
  EXPECT_EQ(delegate->typed, std::vector<std::string>{"<del>"});

  // A press that slides from an emoji onto the delete key deletes instead of typing the emoji.
  press(cell(4, 3), {cell(5, 3), cell(6, 3)});
  EXPECT_EQ(delegate->typed, (std::vector<std::string>{"<del>", "<del>"}));
  EXPECT_TRUE(page(0).popView()->isHidden());
  // Sliding over it and off again types the emoji where it is released.
  press(cell(4, 3), {cell(6, 3), cell(5, 3)});
  EXPECT_EQ(delegate->typed.back(), keyboard->faces()[26]);
}

TEST_F(CMEmojiViewTest, PressFromAnEmptyCellStillTypesWhereItEnds) {
  showPage(4);
  // Column 3, row 2 is index 17, past the page's single emoji, so the press starts without a valid
  // selection.
  auto touch = ui::events::touchDown(*window, cell(3, 2));
  ui::events::advanceTime(0.2);
  EXPECT_TRUE(page(4).popView()->isHidden()) << "no bubble over an empty cell";
  ui::events::touchMove(*window, touch, cell(0, 0));
  EXPECT_TRUE(page(4).popView()->isHidden()) << "moves are ignored";
  ui::events::touchUp(*window, touch);
  driver.runUntilIdle();
  // The release works out its cell from its own point, so index 0 is typed although the move to it
  // was ignored.
  EXPECT_EQ(delegate->typed, std::vector<std::string>{keyboard->faces().back()});
}

TEST_F(CMEmojiViewTest, PageControlAndScrollingKeepThePageInStep) {
  auto dots = keyboard->pageControl();
  const gfx::Rect second = dots->dotFrame(1);
  ASSERT_TRUE(driver.tapAt(*dots, {second.midX(), second.midY()}));
  // The tap starts an animated scroll; time has to pass before the offset reaches 320.
  driver.advance(1);
  EXPECT_EQ(keyboard->currentPage(), 1);
  EXPECT_EQ(keyboard->scrollView()->contentOffset().x, 320);

  // The swipe is shorter than a page, and paging carries it on to the next edge. When it comes to
  // rest, 640 / 320 gives page 2 for both the keyboard and the dots.
  ASSERT_TRUE(driver.swipe(*keyboard->scrollView(), ui::test::Driver::Direction::Left, 200));
  driver.advance(2);
  EXPECT_EQ(keyboard->scrollView()->contentOffset().x, 640);
  EXPECT_EQ(keyboard->currentPage(), 2);
  EXPECT_EQ(dots->currentPage(), 2);
}

TEST(CMEmojiViewSharedTest, SharedKeyboardIsOneWithoutFrameOrDelegate) {
  auto shared = CMEmojiView::sharedCMEmojiView();
  EXPECT_EQ(shared, CMEmojiView::sharedInstance());
  // The shared object lives as long as the process, so a test that gave it a frame or a delegate
  // earlier in the same run would break these checks.
  EXPECT_EQ(shared->frame(), gfx::Rect{});
  EXPECT_FALSE(shared->delegate());
}

}  // namespace CMEmojiView_test
}  // namespace yrk
