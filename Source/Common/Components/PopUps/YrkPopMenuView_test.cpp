/*
 * Puts the menus into a test window, or creates them on their own, and compares the resulting
 * geometry and callbacks with numbers worked out by hand. The rect menu tests set the properties
 * first and then call layoutIfNeeded(), since the buttons are built during layout. The tests of a
 * chosen item tap a title and drive the main loop until it is idle before they read the callbacks,
 * because a pop menu handles the choice on a later turn. `page`, `window` and `driver` come from
 * the fixture's base class.
 */
#include "YrkPopMenuView.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Foundation/RunLoop.h"
#include "PopUpsTestSupport.h"
#include "UIKit/ImageView.h"

namespace yrk {
namespace YrkPopMenuView_test {

using Segment = std::pair<gfx::Point, gfx::Point>;

// Keeps the subview order and skips the icons, so an item's index is also its position in the
// result, whatever icons stand between the buttons.
std::vector<std::shared_ptr<ui::Button>> buttonsOf(ui::View& v) {
  std::vector<std::shared_ptr<ui::Button>> out;
  for (const auto& s : v.subviews())
    if (auto b = std::dynamic_pointer_cast<ui::Button>(s)) out.push_back(b);
  return out;
}

// Writes a choice as one string, "1 刷新" for index 1, so a single comparison covers index, title
// and number of calls.
class RecordingMenuDelegate : public YrkPopMenuDelegate {
 public:
  void menuItemClick(YrkPopMenuView&, int64_t index, const std::string& title) override {
    log.push_back(std::to_string(index) + " " + title);
  }
  std::vector<std::string> log;
};

class MenusTest : public test::PopUpWindowTest {};

TEST_F(MenusTest, RectMenuLaysButtonsRowMajorAndLeavesNullIconsOut) {
  auto menu = std::make_shared<YrkRectMenuView>(gfx::Rect{0, 0, 240, 120}, nullptr);
  const gfx::Image icon = test::squareIcon(gfx::Color::fromRGB(200, 40, 40), 30);
  menu->setColNum(3);
  menu->setRowNum(2);
  menu->setMenuItemsArray({"自选", "行情", "资讯", "交易", "我的"});
  menu->setMenuItemsIcnArray({icon, icon, icon, icon, gfx::Image()});
  page->addSubview(menu);
  menu->layoutIfNeeded();

  const auto buttons = buttonsOf(*menu);
  ASSERT_EQ(buttons.size(), 5u);
  // e = int(118 / 2) = 59, c = int(238 / 3) = 79, icon top f = int((59 - 30) * 0.25 - 3) = 4.
  EXPECT_EQ(buttons[4]->frame(), (gfx::Rect{79, 59, 79, 59})) << "no icon: the full row height";
  // With an icon the button is lower by the icon's top: 59 - 4 = 55. Its x of 0 and y of 59 show
  // that index 3 opens the second row of three columns.
  EXPECT_EQ(buttons[3]->frame(), (gfx::Rect{0, 59, 79, 55}));
  EXPECT_EQ(buttons[4]->tag(), 4);
  EXPECT_EQ(buttons[4]->currentTitle(), "我的");
  size_t icons = 0;
  for (const auto& s : menu->subviews()) icons += dynamic_cast<ui::ImageView*>(s.get()) != nullptr;
  EXPECT_EQ(icons, 4u);
  // 24 is (79 - 30) / 2 = 24.5 cut to a whole point.
  EXPECT_EQ(menu->subviews()[0]->frame(), (gfx::Rect{24, 4, 30, 30})) << "the icon goes before its button";
}

TEST_F(MenusTest, ShortRowKeepsItsIconInsideTheRow) {
  // A one-row menu across a 375-point screen, 42 high: e = 40, and the icon top
  // (40 - 30) * 0.25 - 3 = -0.5 is cut to 0.
  auto menu = std::make_shared<YrkRectMenuView>(gfx::Rect{10, 70, 355, 42}, nullptr);
  menu->setColNum(3);
  menu->setMenuItemsArray({"分享", "刷新", "设置"});
  const gfx::Image icon = test::squareIcon(gfx::Color::fromRGB(200, 40, 40), 30);
  menu->setMenuItemsIcnArray({icon, icon, icon});
  page->addSubview(menu);
  menu->layoutIfNeeded();
  const auto buttons = buttonsOf(*menu);
  ASSERT_EQ(buttons.size(), 3u);
  // The column is int((355 - 2) / 3) = 117 wide. With the icon top at 0 nothing comes off the
  // height, so the button has the full 40.
  EXPECT_EQ(buttons[1]->frame(), (gfx::Rect{117, 0, 117, 40}));
  std::vector<gfx::Rect> icons;
  for (const auto& s : menu->subviews())
    if (dynamic_cast<ui::ImageView*>(s.get())) icons.push_back(s->frame());
  ASSERT_EQ(icons.size(), 3u);
  // The second icon's x is 117 + (117 - 30) / 2 = 160.5, cut to 160.
  EXPECT_EQ(icons[1], (gfx::Rect{160, 0, 30, 30}));
}

// The counts are written as row lines plus column lines. Style 1 has one whole row line and two
// column boundaries cut into two cells, 1 + 2 * 2 = 5; style 2 has the row line cut into three
// cells and two whole columns, 3 + 2 = 5. Equal counts are told apart by the first segment, a row
// line, which ends at 236 or at 76. Style 7 stands for the values above 4, which draw as 3 does.
TEST_F(MenusTest, RectMenuSeparatorsFollowTheLineStyle) {
  struct Case {
    int style;
    size_t segments;
    Segment first;
  };
  // A 3 x 2 menu of 240 x 120: row boundary at y 60, column boundaries at x 80 and 160.
  const std::vector<Case> cases = {
      {0, 0, {}},
      {1, 1 + 2 * 2, {{4, 60}, {236, 60}}},
      {2, 3 + 2, {{4, 60}, {76, 60}}},
      {3, 1 + 2, {{4, 60}, {236, 60}}},
      {4, 3 + 2 * 2, {{4, 60}, {76, 60}}},
      {7, 1 + 2, {{4, 60}, {236, 60}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.style);
    YrkRectMenuView menu(gfx::Rect{0, 0, 240, 120}, nullptr);
    menu.setColNum(3);
    menu.setRowNum(2);
    menu.setLineStytle(c.style);
    const auto segments = menu.separatorSegments();
    ASSERT_EQ(segments.size(), c.segments);
    if (!segments.empty()) {
      EXPECT_EQ(segments.front(), c.first);
    }
    if (c.style == 4) {
      // Column lines come after row lines, so the last segment is the second column boundary in
      // the lower row. It runs from 60 to 120, drawn in by the default `spaceDis` of 4 at both
      // ends.
      EXPECT_EQ(segments.back(), (Segment{{160, 64}, {160, 116}}));
    }
  }
}

TEST_F(MenusTest, PopMenuGrowsByTheArrowOnItsSideAndRetargets) {
  struct Case {
    int direction;
    gfx::Rect frame;
    gfx::Point bodyOrigin;
    gfx::Point tip;
  };
  const gfx::Rect body{50, 70, 200, 60};
  const std::vector<Case> cases = {
      {0, {50, 60, 200, 70}, {0, 10}, {150, 0}},
      {1, {50, 70, 210, 60}, {0, 0}, {210, 30}},
      {2, {50, 70, 200, 70}, {0, 0}, {150, 70}},
      {3, {40, 70, 210, 60}, {10, 0}, {0, 30}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.direction);
    // The tip offset is read by side: its width, 150, for top and bottom, its height, 30, for
    // right and left. The arrow depth of 10.7 counts as 10 whole points, so the 60 high body gives
    // a view 70 high.
    YrkPopMenuView menu(body, gfx::Size{150, 30}, c.direction, gfx::Size{15, 10.7}, gfx::Color::white());
    EXPECT_EQ(menu.frame(), c.frame);
    EXPECT_EQ(menu.rectViewFrame().origin, c.bodyOrigin);
    EXPECT_EQ(menu.rectView()->frame(), menu.rectViewFrame());
    EXPECT_EQ(menu.arrowPoints().front(), c.tip);
  }
  YrkPopMenuView menu(body, gfx::Size{0, 0}, 0, gfx::Size{15, 10}, gfx::Color::white());
  menu.restMenuView({20, 100, 200, 60}, {100, 60, 40, 30}, 0, gfx::Size{15, 10});
  EXPECT_EQ(menu.frame(), (gfx::Rect{20, 90, 200, 70}));
  // The button's centre is at x 100 + 40 / 2 = 120; less the body's x of 20 that is 100 in the
  // menu's own coordinates.
  EXPECT_EQ(menu.pointDis().width, 100) << "the tip points at the button's centre";
  EXPECT_EQ(menu.rectView()->frame(), (gfx::Rect{0, 10, 200, 60}));
}

TEST_F(MenusTest, ShowAndRemoveTakeEffectAtOnceWhileThePictureFades) {
  auto menu = std::make_shared<YrkPopMenuView>(gfx::Rect{20, 70, 240, 60}, gfx::Size{200, 0}, 0, gfx::Size{15, 10},
                                               gfx::Color::white());
  page->addSubview(menu);
  menu->removeMenuView(true);
  EXPECT_TRUE(menu->isHidden()) << "hidden at once; only the picture fades";
  EXPECT_TRUE(menu->layer()->hasAnimations());
  driver.advance(0.2);
  menu->showMenuView(false);  // shown again in the middle of the fade out
  // Runs on after the interruption, so that anything the old fade still had to do at its end would
  // show up as a hidden or transparent menu.
  driver.advance(0.4);
  ASSERT_TRUE(driver.runUntilIdle());
  EXPECT_FALSE(menu->isHidden());
  EXPECT_EQ(menu->alpha(), 1);

  menu->showMenuView(true);
  EXPECT_FALSE(menu->isHidden());
  menu->removeMenuView(false);
  EXPECT_TRUE(menu->isHidden());
}

TEST_F(MenusTest, ChoosingAnItemTellsTheDelegateAndClosesTheOverlay) {
  for (bool withExtra : {true, false}) {
    SCOPED_TRACE(withExtra);
    // Declared before the menu, which doesn't own its delegate, so that it is destroyed after it.
    RecordingMenuDelegate delegate;
    auto overlay = std::make_shared<ui::View>(window->bounds());
    overlay->setTag(9199);
    auto menu = std::make_shared<YrkPopMenuView>(gfx::Rect{20, 70, 240, 60}, gfx::Size{200, 0}, 0,
                                                 gfx::Size{15, 10}, gfx::Color::white());
    menu->rectView()->setColNum(3);
    menu->rectView()->setMenuItemsArray({"分享", "刷新", "设置"});
    menu->setDelegate(&delegate);
    overlay->addSubview(menu);
    window->addSubview(overlay);
    // The view tagged 999 is optional: the second round shows that a choice still reaches the
    // delegate and closes the overlay without one.
    if (withExtra) {
      auto extra = std::make_shared<ui::View>(gfx::Rect{0, 0, 10, 10});
      extra->setTag(999);
      window->addSubview(extra);
    }
    ASSERT_TRUE(driver.tapText("刷新"));
    ASSERT_TRUE(driver.runUntilIdle());
    EXPECT_EQ(delegate.log, (std::vector<std::string>{"1 刷新"}));
    EXPECT_EQ(windowSubview(9199), nullptr);
    EXPECT_EQ(windowSubview(999), nullptr);
  }
}

TEST_F(MenusTest, SmartMenuBuildsRowsAndAlignsAShortLastRow) {
  auto menu = std::make_shared<SmartPopMenuView>(gfx::Rect{0, 100, 300, 150}, gfx::Size{60, 30}, 3);
  menu->buttonTitles = {"一", "二", "三", "四", "五", "六", "七"};
  menu->horizontalPadding = 10.6;
  menu->verticalPadding = 5;
  std::vector<int64_t> rendered, clicked;
  // Callbacks, titles and paddings must be in place before addSubview(), because entering a
  // superview is what builds the buttons.
  menu->popMenuViewRenderButton = [&](int64_t i, ui::Button&) { rendered.push_back(i); };
  menu->popMenuViewClick = [&](int64_t i) { clicked.push_back(i); };
  page->addSubview(menu);
  ASSERT_TRUE(driver.runUntilIdle());

  // Seven titles at three to a row need three rows, the last holding one button.
  EXPECT_EQ(menu->maxRowNumber(), 3u);
  EXPECT_EQ(rendered.size(), 7u);
  ASSERT_EQ(menu->buttons().size(), 7u);
  EXPECT_EQ(menu->buttonAtIndex(7), nullptr);
  // A full row: three 60-wide buttons with 10-point gaps (the padding cut to whole points)
  // centred in 300: from 50 to 250.
  EXPECT_EQ(menu->buttons()[0]->frame().origin.x, 50);
  EXPECT_EQ(menu->buttons()[1]->frame().origin.x, 120);
  EXPECT_EQ(menu->buttons()[2]->frame().origin.x, 190);
  EXPECT_EQ(menu->orgX(), 50);
  // Centred like the full rows, a single button would start at (300 - 60) / 2 = 120. The move to
  // 50 comes after the layout has settled, hence the idle wait above.
  EXPECT_EQ(menu->buttons()[6]->frame().origin.x, 50) << "the single last button sits under the first column";
  EXPECT_EQ(menu->buttons()[6]->tag(), SmartPopMenuView::kButtonTagBase + 6);

  ASSERT_TRUE(driver.tapText("五"));
  // The callback gets the plain index, 4 for the fifth title, not the button's tag, which has the
  // base added.
  EXPECT_EQ(clicked, (std::vector<int64_t>{4}));
}

}  // namespace YrkPopMenuView_test
}  // namespace yrk
