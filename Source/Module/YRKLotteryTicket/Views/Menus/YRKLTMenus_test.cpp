// The lottery menus: the title menu's height, default row and choice (title arrow, delegate,
// touch layer); the cancel menu's tag and closing; the play-type bar's settling and scrolling to
// a chosen item; the sort columns' directions.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "Foundation/Clock.h"
#include "Foundation/RunLoop.h"
#include "UIKit/UITest.h"
#include "UIKit/Window.h"
#include "YRKLTMenus.h"

namespace yrk {
namespace YRKLTMenus_test {

// Drives the lottery menus on a real window under a virtual clock and checks what they show and
// what they report. Chooser stands in as the delegate of the title menu, the play-type bar and the
// sort columns, and IssueChooser as that of the issue list; both only record calls, which the
// tests compare afterwards. The fixture gives each test a fresh 320 by 568 key window. Input comes
// either from direct calls or from a touch driver, and time moves only when a test advances it, so
// scrolling must be given time before an offset is read.
class Chooser : public TitlePopMenuViewDelegate, public ScrollMenuBarDelegate, public YRKLTSortViewDelegate {
 public:
  std::shared_ptr<NewTitleView> curTitleView() override { return title; }
  void titleMenuClick(TitlePopMenuView& menu, int32_t index, const std::string& text) override {
    chosen.push_back({menu.tag(), index, text});
  }
  void scrollMenuBar(ScrollMenuBar&, int64_t index) override { bar.push_back(index); }
  void sortView(YRKLTSortView&, int32_t index, int32_t direction) override { sorts.push_back({index, direction}); }

  struct Choice {
    int64_t tag;
    int32_t index;
    std::string text;
  };
  std::shared_ptr<NewTitleView> title;
  std::vector<Choice> chosen;
  std::vector<int64_t> bar;
  std::vector<std::pair<int32_t, int32_t>> sorts;
};

// The number in each title is its row, so a reported text such as 玩法2 shows by itself that row 2
// was picked.
std::vector<std::string> titles(size_t n) {
  std::vector<std::string> out;
  for (size_t i = 0; i < n; ++i) out.push_back("玩法" + std::to_string(i));
  return out;
}

class LotteryMenus : public ::testing::Test {
 protected:
  void SetUp() override {
    // The window registry is shared by the whole process, so it is emptied before and after each
    // test; a key window left by another test would otherwise still be found.
    ui::WindowRegistry::shared().reset();
    window = std::make_shared<ui::Window>(gfx::Rect{0, 0, 320, 568});
    window->makeKeyAndVisible();
  }
  void TearDown() override {
    window.reset();
    ui::WindowRegistry::shared().reset();
  }
  void pass(double seconds) { clock->advanceStepwise(seconds); }
  // Declared first, so the virtual clock is in place before the window and chooser are made and
  // goes away after them.
  fnd::ScopedVirtualClock clock;
  std::shared_ptr<ui::Window> window;
  std::shared_ptr<Chooser> chooser = std::make_shared<Chooser>();
};

TEST_F(LotteryMenus, TitleMenuHeightsFollowTheirRows) {
  // Rows are 51.5 high with 9 points around them: one row gives 51.5 + 9 = 60.5, four give 206 + 9
  // = 215. Five rows stay at 215 and the list scrolls instead. No list at all also gives 215,
  // while an empty list gives the bare 9.
  struct Case {
    std::optional<size_t> rows;
    double height;
  } cases[] = {{1, 60.5}, {4, 215}, {5, 215}, {std::nullopt, 215}, {0, 9}};
  for (const auto& c : cases) {
    // The height of 300 passed here shows up in none of the results: the menu replaces it with its
    // own.
    auto menu = TitlePopMenuView::create({10, 64, 150, 300}, c.rows ? std::optional(titles(*c.rows)) : std::nullopt);
    EXPECT_DOUBLE_EQ(menu->frame().height(), c.height) << (c.rows ? *c.rows : 99);
    EXPECT_EQ(menu->defaultSelectIndex(), TitlePopMenuView::kNoSelection);
  }
}

TEST_F(LotteryMenus, TheDefaultRowShowsWhiteSelectedAndAtTheTop) {
  auto menu = TitlePopMenuView::create({10, 64, 150, 0}, titles(6));
  window->addSubview(menu);
  // Six rows have indexes 0 to 5, so 9 is refused and the earlier state, no selection, stays.
  menu->setDefaultSelectIndex(9);
  EXPECT_EQ(menu->defaultSelectIndex(), TitlePopMenuView::kNoSelection) << "past the rows: kept";
  menu->setDefaultSelectIndex(3);
  // Layout and then the main loop are run before the table is read, so work left for a later turn
  // is done.
  menu->layoutIfNeeded();
  fnd::RunLoop::main().runUntilIdle();
  const auto& table = *menu->table();
  EXPECT_EQ(table.indexPathForSelectedRow(), ui::IndexPath::forRow(3, 0));
  // Towards the top as far as the list goes: six rows of 51.5 in a list 207 high.
  EXPECT_DOUBLE_EQ(table.contentOffset().y, 6 * TitlePopMenuView::kRowHeight - 207);
  auto cell = menu->table()->cellForRowAtIndexPath(ui::IndexPath::forRow(3, 0));
  ASSERT_TRUE(cell);
  EXPECT_EQ(cell->textLabel()->textColor(), gfx::Color::white());
  auto other = menu->table()->cellForRowAtIndexPath(ui::IndexPath::forRow(4, 0));
  ASSERT_TRUE(other);
  EXPECT_EQ(other->textLabel()->textColor(), TitlePopMenuView::kRowText);
}

TEST_F(LotteryMenus, ChoosingARowTurnsTheTitleArrowTellsAndRemovesTheTouchLayer) {
  chooser->title = std::make_shared<NewTitleView>(gfx::Rect{0, 0, 140, 44}, std::weak_ptr<ui::ViewController>());
  // The title starts as it looks with its menu open, arrow turned by pi and flag set, so the
  // checks below fail unless the choice resets both.
  chooser->title->setIsTransform(true);
  chooser->title->imageView()->setTransform(gfx::AffineTransform::rotation(std::numbers::pi));
  auto layer = std::make_shared<ui::View>(window->bounds());
  // The menu finds the layer to remove by this tag, so the tag has to be set before the tap.
  layer->setTag(TitlePopMenuView::kTouchLayerTag);
  auto menu = TitlePopMenuView::create({10, 64, 150, 0}, titles(4));
  menu->setTag(2199);
  menu->setDelegate(chooser);
  layer->addSubview(menu);
  window->addSubview(layer);
  ui::test::Driver driver;
  // The rows exist only after layout on the window; without it there would be no cell to tap.
  window->layoutIfNeeded();
  auto row = menu->table()->cellForRowAtIndexPath(ui::IndexPath::forRow(2, 0));
  ASSERT_TRUE(row) << "the rows are shown once the menu is on the window";
  ASSERT_TRUE(driver.tap(*row));
  EXPECT_EQ(chooser->title->imageView()->transform(), gfx::AffineTransform::identity());
  EXPECT_FALSE(chooser->title->isTransform());
  ASSERT_EQ(chooser->chosen.size(), 1u);
  EXPECT_EQ(chooser->chosen[0].tag, 2199);
  EXPECT_EQ(chooser->chosen[0].index, 2);
  EXPECT_EQ(chooser->chosen[0].text, "玩法2");
  EXPECT_FALSE(layer->superview()) << "the layer with tag 2999 left the window";
}

TEST_F(LotteryMenus, ACancelMenuPassesItsTagAndCloses) {
  auto cancel = CancelPopMenuView::create({10, 64, 150, 0}, titles(3));
  cancel->setDelegate(chooser);
  // The tag goes to the cancel view, yet the delegate hears from the title menu inside it. The
  // check for tag 5 below shows that it is handed on.
  cancel->setMenuTag(5);
  window->addSubview(cancel);
  cancel->setBgViewFrame({0, 64, 320, 504});
  // A second call must neither move the dimming nor add another: the frame from the first call is
  // still found under the tag.
  cancel->setBgViewFrame({0, 0, 10, 10});
  EXPECT_EQ(cancel->viewWithTag(CancelPopMenuView::kDimTag)->frame(), (gfx::Rect{0, 64, 320, 504})) << "dimmed once";
  // The last subview is drawn on top and touched first, so the menu has to come after the dimming
  // to stay bright and tappable.
  EXPECT_EQ(cancel->subviews().back(), cancel->popMenu()) << "the menu over the dimming";
  ui::test::Driver driver;
  window->layoutIfNeeded();
  auto row = cancel->popMenu()->table()->cellForRowAtIndexPath(ui::IndexPath::forRow(1, 0));
  ASSERT_TRUE(row);
  ASSERT_TRUE(driver.tap(*row));
  ASSERT_EQ(chooser->chosen.size(), 1u);
  EXPECT_EQ(chooser->chosen[0].tag, 5);
  EXPECT_FALSE(cancel->superview());

  auto other = CancelPopMenuView::create({10, 64, 150, 0}, titles(3));
  window->addSubview(other);
  // Three rows make a list 3 * 51.5 + 9 = 163.5 high and 150 wide, so this point is well clear of
  // it.
  ASSERT_TRUE(driver.tapAt(*other, {300, 500})) << "beside the list";
  EXPECT_FALSE(other->superview()) << "a touch outside the list closes it";
}

TEST_F(LotteryMenus, TheMenuBarSettlesOnWholeItemsAndScrollsToTheChosenOne) {
  // Four items fill the width of 320, so each is 80 wide; six make 480, and the furthest offset is
  // 480 - 320 = 160.
  auto bar = ScrollMenuBar::create({0, 0, 320, 30}, titles(6), 1);
  bar->setBarDelegate(chooser);
  window->addSubview(bar);
  auto& sv = *bar->theScrollView();
  // The bar settles on the nearest item: 130 / 80 = 1.625 goes up to item 2 at 160, and 110 / 80 =
  // 1.375 goes down to item 1 at 80.
  for (auto [flung, settled] : {std::pair{130.0, 160.0}, {110.0, 80.0}, {0.0, 0.0}}) {
    sv.setContentOffset({flung, 0});
    // Called by hand, since setting the offset directly is no fling and brings no end of
    // deceleration with it.
    bar->scrollViewDidEndDecelerating(sv);
    pass(1);
    EXPECT_DOUBLE_EQ(sv.contentOffset().x, settled) << flung;
  }
  sv.setContentOffset({0, 0});
  bar->scrollViewDidScroll(sv);
  EXPECT_TRUE(bar->leftArrow()->isHidden());
  EXPECT_FALSE(bar->rightArrow()->isHidden());
  sv.setContentOffset({160, 0});
  bar->scrollViewDidScroll(sv);
  EXPECT_FALSE(bar->leftArrow()->isHidden());
  EXPECT_TRUE(bar->rightArrow()->isHidden()) << "at the end";

  sv.setContentOffset({0, 0});
  // At offset 0 items 0 to 3 are in view, so choosing item 3 scrolls nothing. Item 5 is out of
  // view, and the bar goes to its end, where item 6 - 4 = 2 comes first at 160.
  bar->setButtonSelectIndexMoveToFirst(3, true);
  pass(1);
  EXPECT_DOUBLE_EQ(sv.contentOffset().x, 0) << "item 3 is in view";
  bar->setButtonSelectIndexMoveToFirst(5, true);
  pass(1);
  EXPECT_DOUBLE_EQ(sv.contentOffset().x, 160) << "item n - 4 first";
  EXPECT_EQ(chooser->bar, (std::vector<int64_t>{3, 5})) << "selecting tells the delegate";

  auto poker = ScrollMenuBar::create({0, 0, 320, 30}, titles(11), 2);
  window->addSubview(poker);
  // Eleven items are 880 wide, so the offset ends at 880 - 320 = 560. Item 1 comes to the left
  // edge at 80, item 3 to the second place with item 2 first at 160, and item 10 is held by the
  // end at 560. Each case starts where the one before it stopped.
  struct Case {
    int64_t index, moveTo, visible;
    double x;
  } cases[] = {{1, 2, 4, 80}, {3, 2, 4, 160}, {10, 2, 4, 560}};
  for (const auto& c : cases) {
    poker->setButtonSelectIndexMoveToIndexVisibleCount(c.index, c.moveTo, c.visible);
    pass(1);
    EXPECT_DOUBLE_EQ(poker->theScrollView()->contentOffset().x, c.x) << c.index;
  }
}

// Flung by a finger, the bar follows its own scrolling: the arrows turn and it settles on a whole
// item.
TEST_F(LotteryMenus, AFlungMenuBarTurnsItsArrowsAndSettlesOnAWholeItem) {
  auto bar = ScrollMenuBar::create({0, 100, 320, 30}, titles(6), 1);
  window->addSubview(bar);
  ui::test::Driver driver;
  // A drag of 35 is less than half an item and would settle back to 0 by distance alone. Since the
  // offset must end above 0, the speed of the fling has to carry the bar on.
  struct Case {
    double dx, velocity;
  } cases[] = {{-130, 400}, {-50, 200}, {-35, 150}};
  for (const auto& c : cases) {
    bar->theScrollView()->setContentOffset({0, 0});
    ASSERT_TRUE(driver.drag(*bar->theScrollView(), c.dx, 0, c.velocity));
    // Three seconds let the fling run out and the bar settle; read earlier, the offset could lie
    // between two items.
    driver.advance(3);
    const double x = bar->theScrollView()->contentOffset().x;
    EXPECT_GT(x, 0) << c.dx;
    EXPECT_DOUBLE_EQ(std::fmod(x, 80), 0) << "settled on an item: " << x;
    EXPECT_FALSE(bar->leftArrow()->isHidden()) << x;
    EXPECT_EQ(bar->rightArrow()->isHidden(), x >= 160) << x;
  }

  auto shortBar = ScrollMenuBar::create({0, 140, 320, 30}, titles(3), 2);
  window->addSubview(shortBar);
  shortBar->setButtonSelectIndexMoveToFirst(5, true);
  pass(1);
  EXPECT_DOUBLE_EQ(shortBar->theScrollView()->contentOffset().x, 0) << "three items never scroll";
  EXPECT_EQ(shortBar->theCustomSegmentControl()->selectedSegmentIndex(), 0) << "past the items: the first";
}

class IssueChooser : public YRKLTGameNameSelectViewDelegate {
 public:
  // The row is an index into the very array passed with it, so the recorded name is that of the
  // item the list showed.
  void gameNameViewOnClick(const ui::IndexPath& path, const YRKLTGameNameSelectView::Items& items) override {
    chosen.push_back(items[static_cast<size_t>(path.row)]->gameName);
  }
  void gameNameViewOnClickSpace(YRKLTGameNameSelectView&) override { ++outside; }
  std::vector<std::string> chosen;
  int outside = 0;
};

TEST_F(LotteryMenus, TheIssueListShowsIssuesAndHidesOnAChoiceOrOutside) {
  auto list = YRKLTGameNameSelectView::create({100, 64, 120, 120});
  auto delegate = std::make_shared<IssueChooser>();
  list->setDelegate(delegate);
  YRKLTGameNameSelectView::Items items;
  for (const char* name : {"25001", "25002", "25003", "25004", "25005", "25006"}) {
    auto item = std::make_shared<YRKLTSportsAnnouncementGameItem>();
    item->gameName = name;
    items.push_back(item);
  }
  list->setGameItemArray(items);
  window->addSubview(list);
  // Chosen by name, not by row, so the items must be set first for the name to be found.
  list->setSelectStr("25002");
  list->layoutIfNeeded();
  auto cell = list->table()->cellForRowAtIndexPath(ui::IndexPath::forRow(1, 0));
  ASSERT_TRUE(cell);
  // The cell wraps the name in 第 and 期, while choosing and reporting use the bare name.
  EXPECT_EQ(cell->textLabel()->text(), "第25002期");
  EXPECT_EQ(list->table()->indexPathForSelectedRow(), ui::IndexPath::forRow(1, 0)) << "the name chosen";
  EXPECT_TRUE(cell->isSelected()) << "shown chosen, over its orange ground";
  list->setCurrentName("25005");
  EXPECT_EQ(list->table()->indexPathForSelectedRow(), ui::IndexPath::forRow(4, 0));
  // A name that no item has leaves the earlier choice, row 4, in place.
  list->setCurrentName("nothing");
  EXPECT_EQ(list->table()->indexPathForSelectedRow(), ui::IndexPath::forRow(4, 0));
  ui::test::Driver driver;
  auto third = list->table()->cellForRowAtIndexPath(ui::IndexPath::forRow(2, 0));
  ASSERT_TRUE(third);
  ASSERT_TRUE(driver.tap(*third));
  EXPECT_EQ(delegate->outside, 0) << "a row is a choice, not a touch beside the list";
  EXPECT_EQ(delegate->chosen, std::vector<std::string>{"25003"});
  EXPECT_TRUE(list->isHidden());
  // The choice hid the list, so it is shown again before the next touch; a hidden view takes none.
  list->setHidden(false);
  ASSERT_TRUE(driver.tapAt(*list, {1, 60})) << "the list's edge, beside the rows";
  EXPECT_EQ(delegate->outside, 1);
  EXPECT_TRUE(list->isHidden());
}

// Column 0 starts chosen and descending. Direction 1 is descending with ↓ and 0 is ascending with
// ↑. Two taps on column 1 therefore report 1, then 0, and column 0 loses its arrow. Column 2 then
// starts at 1 although the last direction was 0, so a direction does not carry over to another
// column.
TEST_F(LotteryMenus, SortColumnsTurnTheirDirection) {
  auto sort = YRKLTSortView::create({0, 0, 320, 36}, {"进度", "金额", "战绩"}, chooser);
  window->addSubview(sort);
  EXPECT_EQ(sort->column(0)->currentTitle(), "进度↓");
  ui::test::Driver driver;
  ASSERT_TRUE(driver.tap(*sort->column(1)));
  ASSERT_TRUE(driver.tap(*sort->column(1)));
  EXPECT_EQ(chooser->sorts, (std::vector<std::pair<int32_t, int32_t>>{{1, 1}, {1, 0}}));
  EXPECT_EQ(sort->column(1)->currentTitle(), "金额↑");
  EXPECT_EQ(sort->column(0)->currentTitle(), "进度");
  EXPECT_EQ(sort->column(1)->currentTitleColor(), YRKLTSortView::kChosenTitle);
  ASSERT_TRUE(driver.tap(*sort->column(2)));
  EXPECT_EQ(sort->curSortButtonType(), 1) << "a new column sorts descending";
  EXPECT_EQ(sort->column(2)->currentTitle(), "战绩↓");
}

}  // namespace YRKLTMenus_test
}  // namespace yrk
