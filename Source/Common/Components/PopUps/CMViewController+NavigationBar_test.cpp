/*
 * Tests the navigation-bar item builders on a bare helper object, then the whole More menu on a
 * page inside a navigation controller. The first test reads the built SegmentButton back through
 * the item's custom view and checks tags, frames and images. The second taps through the fixture's
 * driver on a 320 x 480 window and looks for the touch view by its tag after an outside touch, a
 * choice and the end of the page. MorePage records choices and outside touches in public members,
 * which the test reads after the taps.
 */
#include "CMViewController+NavigationBar.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CMViewController.h"
#include "PopUpsTestSupport.h"
#include "UIKit/NavigationController.h"

namespace yrk {
namespace CMViewController_NavigationBar_test {

// A lottery-like page: the More item opens the More menu; a touch outside closes it.
class MorePage : public CMViewController, public CMViewController_NavigationBar {
  FND_CLASS(MorePage)

 public:
  void loadUIData() override {
    CMViewController::loadUIData();
    setTitle("双色球");
    navigationItem().setRightBarButtonItem(getNavRightMenuImageBtn());
  }
  void moreFuctionClick() override { showMoreMenuWithFrame({"玩法", "走势", "开奖"}, {}); }
  // The index is the position in the title list given to showMoreMenuWithFrame, so the second
  // title is recorded as "1 走势".
  void menuItemClick(YrkPopMenuView&, int64_t index, const std::string& title) override {
    chosen.push_back(std::to_string(index) + " " + title);
  }
  void viewTouchesBegan(CMTouchCatchView&, const ui::TouchSet&, const ui::Event*) override {
    ++outsideTouches;
    dismissMoreMenu();
  }

  std::vector<std::string> chosen;
  int outsideTouches = 0;
};

class NavigationBarItemsTest : public test::PopUpWindowTest {};

TEST_F(NavigationBarItemsTest, BuildersNeedATagListAndTagSegmentsByPosition) {
  CMViewController_NavigationBar helper;
  const gfx::Image icon = test::squareIcon(gfx::Color::white());
  // The null result comes from the empty tag list and not from the null action: the titled item
  // further down is also built without an action and does exist.
  EXPECT_EQ(helper.loadNavBarItemWithBackImgs({}, {icon}, {}, {40, 30}, nullptr), nullptr);
  EXPECT_EQ(helper.loadNavBarItem({"A", "B"}, {}, {40, 30}, nullptr), nullptr);

  std::vector<int64_t> pressed;
  // The single tag 7 serves two icons, and the second segment still gets tag 1. The highlighted
  // list is one shorter than the icons, so only segment 0 has a highlighted picture.
  auto item = helper.loadNavBarItemWithBackImgs({}, {icon, icon}, gfx::Size{3, 2}, {7}, {40, 30},
                                                [&](ui::Button& b) { pressed.push_back(b.tag()); }, {icon});
  ASSERT_TRUE(item);
  auto control = std::dynamic_pointer_cast<SegmentButton>(item->customView());
  ASSERT_TRUE(control);
  EXPECT_EQ(control->frame(), (gfx::Rect{0, 0, 80, 30}));
  ASSERT_EQ(control->segments().size(), 2u);
  EXPECT_EQ(control->segments()[1]->tag(), 1);
  EXPECT_EQ(control->segments()[1]->frame(), (gfx::Rect{43, 2, 40, 30})) << "offset by the space size";
  EXPECT_FALSE(control->segments()[0]->imageForState(ui::ControlState::Highlighted).isNull());
  // Sends the event straight to the button, since this item is in no window and could not be
  // tapped.
  control->segments()[1]->sendActionsForControlEvents(ui::ControlEvents::TouchUpInside);
  EXPECT_EQ(pressed, (std::vector<int64_t>{1}));

  auto titled = helper.loadNavBarItem({"买入", "卖出", "撤单"}, {0}, {50, 28}, nullptr);
  auto titles = std::dynamic_pointer_cast<SegmentButton>(titled->customView());
  ASSERT_TRUE(titles);
  EXPECT_EQ(titles->frame().size, (gfx::Size{150, 28}));
  EXPECT_EQ(titles->segments()[2]->currentTitle(), "撤单");
  // 7 is the radius set by the build. A layout pass would replace it with 5 or 4, so it has to be
  // read before one runs.
  EXPECT_EQ(titles->layer()->cornerRadius(), 7);
  EXPECT_EQ(titles->highLightClr(), (gfx::Color{0.2, 0.2, 0.2, 1}));
}

TEST_F(NavigationBarItemsTest, MoreMenuOpensFromTheBarItemAndClosesOnATouchOutsideOrAChoice) {
  page->removeFromSuperview();
  auto lottery = CMViewController::create<MorePage>();
  ui::setRootViewController(*window, std::make_shared<ui::NavigationController>(lottery));
  ASSERT_TRUE(driver.runUntilIdle());
  auto more = driver.find(ui::test::Query::ofClass("SegmentButton"));
  ASSERT_TRUE(more) << ui::test::dumpTree(*window);
  EXPECT_EQ(more->frame().size, (gfx::Size{46, 32})) << "made 46 x 30, laid out at the portrait bar height";

  ASSERT_TRUE(driver.tap(*more));
  auto touchView = windowSubview(CMViewController_NavigationBar::kTouchViewTag);
  ASSERT_TRUE(touchView);
  std::shared_ptr<YrkPopMenuView> menu;
  for (const auto& v : touchView->subviews())
    if (auto m = std::dynamic_pointer_cast<YrkPopMenuView>(v)) menu = m;
  ASSERT_TRUE(menu);
  // Three titles on a 320-point screen: a body 240 wide at x 70 and 65 high, under a 10-deep arrow.
  EXPECT_EQ(menu->frame(), (gfx::Rect{70, 60, 240, 75}));
  EXPECT_EQ(menu->rectViewFrame(), (gfx::Rect{0, 10, 240, 65}));
  // Index 0 puts the dimming layer beneath the menu. Its height is 480 - 64 = 416.
  EXPECT_EQ(touchView->subviews()[0]->frame(), (gfx::Rect{0, 64, 320, 416})) << "the dimming layer under the bar";

  // A touch on the dimmed page reaches the touch view, and the page closes the menu.
  ASSERT_TRUE(driver.tapAt(*window, {160, 400}));
  // The tap at y 400 is below the menu, which ends at 60 + 75 = 135, so it cannot land on an item.
  EXPECT_EQ(lottery->outsideTouches, 1);
  EXPECT_EQ(windowSubview(CMViewController_NavigationBar::kTouchViewTag), nullptr);

  ASSERT_TRUE(driver.tap(*more));
  ASSERT_TRUE(driver.tapText("走势"));
  ASSERT_TRUE(driver.runUntilIdle());
  EXPECT_EQ(lottery->chosen, (std::vector<std::string>{"1 走势"}));
  EXPECT_EQ(windowSubview(CMViewController_NavigationBar::kTouchViewTag), nullptr);
  // Still 1: a choice is not reported as an outside touch too.
  EXPECT_EQ(lottery->outsideTouches, 1);

  // A page that goes while its menu is open takes the menu along.
  ASSERT_TRUE(driver.tap(*more));
  ASSERT_TRUE(windowSubview(CMViewController_NavigationBar::kTouchViewTag));
  std::weak_ptr<MorePage> gone = lottery;
  // The test drops its own references before the window's root, so the expiry check shows that
  // nothing else, the open menu included, keeps the page alive.
  lottery.reset();
  more.reset();
  ui::setRootViewController(*window, nullptr);
  ASSERT_TRUE(driver.runUntilIdle());
  ASSERT_TRUE(gone.expired());
  EXPECT_EQ(windowSubview(CMViewController_NavigationBar::kTouchViewTag), nullptr);
}

}  // namespace CMViewController_NavigationBar_test
}  // namespace yrk
