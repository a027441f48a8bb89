/*
 * Drives popovers and the two button classes through a simulated window and checks frames, the
 * order of delegate calls and the rule of one popover at a time. Time moves only when a test
 * advances the driver, so states in the middle of the closing animation can be checked exactly.
 */
#include "YRKPopoverView.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PopUpsTestSupport.h"

namespace yrk {
namespace YRKPopoverView_test {

// Keeps styling calls apart from the select and hidden events, so that `log` shows the order of
// the latter two alone.
class RecordingPopoverDelegate : public YRKPopoverViewProtocol {
 public:
  void popViewCell(ui::Button& cell, int index) override { styled.push_back(index); }
  void popViewDidSelectRowAtIndex(YRKPopoverView&, int index) override {
    log.push_back("select " + std::to_string(index));
  }
  void popViewWillHidden(YRKPopoverView&) override { log.push_back("hidden"); }
  std::vector<int> styled;
  std::vector<std::string> log;
};

class PopoverTest : public test::PopUpWindowTest {
 protected:
  // The arrow is 15 x 10, which adds 10 to each panel height expected below. Direction and the
  // other properties keep their defaults until a test sets them, always before show().
  std::shared_ptr<YRKPopoverView> popover(gfx::Point at, int64_t rows, int64_t cols, std::vector<std::string> titles,
                                          gfx::Size cell = {70, 20}) {
    auto p = std::make_shared<YRKPopoverView>(cell, gfx::Size{15, 10}, at, page, rows, cols);
    p->titles = std::move(titles);
    return p;
  }
};

TEST_F(PopoverTest, PlacedAtThePointKeptInsideAndTheTipClearOfTheCorners) {
  struct Case {
    std::string name;
    gfx::Point at;
    int direction;
    gfx::Rect frame;
    gfx::Point tip;
  };
  // One row of three 70-wide cells with 1-point separators: 212 x 20, 30 with the arrow.
  const std::vector<Case> cases = {
      {"below, centred", {160, 100}, 1, {54, 100, 212, 30}, {106, 0}},
      {"above, centred", {160, 100}, 0, {54, 70, 212, 30}, {106, 30}},
      {"left edge: shifted by -97, tip held at 13.5", {10, 100}, 1, {1, 100, 212, 30}, {13.5, 0}},
      {"right edge: moved left", {300, 100}, 1, {107, 100, 212, 30}, {193, 0}},
      {"unknown direction: no frame", {160, 100}, 2, {0, 0, 0, 0}, {0, 0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto p = popover(c.at, 1, 3, {"日K", "周K", "月K"});
    p->direction = c.direction;
    p->show();
    // The opening animation starts from a scale of 0.001; the frame is compared once the transform
    // is back to identity.
    ASSERT_TRUE(driver.runUntilIdle());
    EXPECT_EQ(p->frame(), c.frame);
    // For direction 2 computeFrame() returns before it sets the tip, so only the empty frame is
    // checked.
    if (c.direction != 2) {
      EXPECT_EQ(p->finalPosition(), c.tip);
    }
    // Clears the screen so that each case starts without a popover.
    YRKPopoverView::removeAllPopoverView();
  }
}

TEST_F(PopoverTest, CellsRunRowByRowAndSeparatorsMayBeAbsent) {
  auto p = popover({160, 100}, 2, 3, {"0", "1", "2", "3", "4"}, {50, 30});
  p->direction = 1;
  RecordingPopoverDelegate delegate;
  p->delegate = &delegate;
  p->cellStyle = 2;
  p->show();
  // Three 50-wide columns and two separators make 152, two 30-high rows and one separator 61, and
  // the arrow on top moves the content down by 10.
  EXPECT_EQ(p->contentRect(), (gfx::Rect{0, 10, 152, 61}));
  // Index 4 is column 1 of row 1: x = 51, y = 31 + 10 = 41.
  EXPECT_EQ(p->rectForIndex(4), (gfx::Rect{51, 41, 50, 30}));
  // The grid has a sixth place but there are only five titles, so its frame is empty.
  EXPECT_EQ(p->rectForIndex(5), gfx::Rect{});
  EXPECT_EQ(delegate.styled, (std::vector<int>{0, 1, 2, 3, 4}));
  EXPECT_TRUE(p->subviews()[4]->isKindOf("YRKPopoverCellStyle2"));
  EXPECT_EQ(p->subviews()[4]->frame(), p->rectForIndex(4));

  auto touching = popover({160, 100}, 2, 3, {"0", "1", "2", "3", "4"}, {50, 30});
  touching->separatorWidth = 0;
  touching->direction = 1;
  touching->show();
  EXPECT_EQ(touching->frame().size, (gfx::Size{150, 70}));
  // With no separators the same cell moves to x = 50 and y = 30 + 10 = 40.
  EXPECT_EQ(touching->rectForIndex(4), (gfx::Rect{50, 40, 50, 30}));

  // More titles than the grid holds: the cells fill the grid only.
  RecordingPopoverDelegate small;
  auto crowded = popover({160, 100}, 1, 2, {"A", "B", "C"});
  crowded->delegate = &small;
  crowded->show();
  EXPECT_EQ(crowded->subviews().size(), 2u);
  EXPECT_EQ(small.styled, (std::vector<int>{0, 1}));
}

TEST_F(PopoverTest, OnlyOnePopoverAtATimeAndTheReplacedOneIsNotTold) {
  RecordingPopoverDelegate first, second;
  auto a = popover({160, 100}, 1, 2, {"A", "B"});
  a->delegate = &first;
  a->show();
  EXPECT_TRUE(YRKPopoverView::isExists());
  EXPECT_EQ(YRKPopoverView::currentPopoverView(), a);
  // Shown while the first is still up, so show() itself has to take the first one away.
  auto b = popover({160, 300}, 1, 2, {"C", "D"});
  b->delegate = &second;
  b->show();
  ASSERT_TRUE(driver.runUntilIdle());
  EXPECT_EQ(a->window(), nullptr) << "the first popover left the screen with its overlay";
  EXPECT_EQ(YRKPopoverView::currentPopoverView(), b);
  EXPECT_TRUE(first.log.empty());
  EXPECT_EQ(ui::test::findAll(*page, ui::test::Query::withIdentifier("popover.overlay")).size(), 1u);

  // Direct removal skips dismiss(), so the second delegate's log stays empty too.
  b->removePopoverView();
  EXPECT_FALSE(YRKPopoverView::isExists());
  EXPECT_EQ(YRKPopoverView::currentPopoverView(), nullptr);
  EXPECT_TRUE(second.log.empty());
}

TEST_F(PopoverTest, CellTapSelectsFirstAndATouchElsewhereCloses) {
  RecordingPopoverDelegate delegate;
  auto p = popover({160, 100}, 1, 3, {"分时", "五日", "日K"});
  p->direction = 1;
  p->delegate = &delegate;
  YRKPopoverView_Theme::setTheme(*p);
  EXPECT_TRUE(p->highlightWhenClick);
  p->show();
  driver.advance(0.2);
  ASSERT_TRUE(driver.tapText("五日"));
  // The choice is reported on the tap itself; "hidden" follows only after the 0.1-second closing
  // animation.
  EXPECT_EQ(delegate.log, (std::vector<std::string>{"select 1"}));
  driver.advance(0.02);
  driver.tapText("日K");  // the closing popover takes no second choice
  EXPECT_EQ(delegate.log, (std::vector<std::string>{"select 1"}));
  driver.advance(0.1);
  EXPECT_EQ(delegate.log, (std::vector<std::string>{"select 1", "hidden"}));
  EXPECT_FALSE(YRKPopoverView::isExists());

  delegate.log.clear();
  auto again = popover({160, 100}, 1, 3, {"分时", "五日", "日K"});
  again->direction = 1;
  again->delegate = &delegate;
  again->show();
  driver.advance(0.2);
  // The panel covers y from 100 to 130, so this tap lands on the overlay well below it.
  ASSERT_TRUE(driver.tapAt(*page, {160, 400}));
  again->dismiss(true);  // ignored while closing
  driver.advance(0.1);
  // A single "hidden" shows that the extra dismiss() did not start a second closing.
  EXPECT_EQ(delegate.log, (std::vector<std::string>{"hidden"}));
  EXPECT_FALSE(YRKPopoverView::isExists());
}

TEST_F(PopoverTest, EnlargedButtonTakesNearbyTouchesAndUnderlineSitsUnderTheTitle) {
  auto button = std::make_shared<YRKEnlargeButton>(gfx::Rect{100, 100, 40, 20});
  EXPECT_FALSE(button->pointInside({-8, 10}));
  button->enlargeInsets = {10, 10, 10, 10};
  EXPECT_TRUE(button->pointInside({-8, 10}));
  // The grown area ends at x = 50 and y = 30, so (45, 28) is inside and (51, 10) just outside.
  EXPECT_TRUE(button->pointInside({45, 28}));
  EXPECT_FALSE(button->pointInside({51, 10}));

  auto underlined = std::make_shared<UnderlineButton>(gfx::Rect{10, 10, 120, 30});
  underlined->setTitle("查看全部");
  page->addSubview(underlined);
  underlined->layoutIfNeeded();
  const auto [a, b] = underlined->underline();
  const gfx::Rect title = underlined->titleLabel()->frame();
  EXPECT_EQ(a.x, title.origin.x);
  EXPECT_EQ(b.x, title.maxX());
  // The line is at the label's bottom plus descender plus 2, so these two bounds accept a
  // descender between -8 and 0.
  EXPECT_GT(a.y, title.maxY() - 6);
  EXPECT_LT(a.y, title.maxY() + 2);
}

}  // namespace YRKPopoverView_test
}  // namespace yrk
