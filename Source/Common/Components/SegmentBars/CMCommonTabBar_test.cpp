/*
 * Checks the tab bar, the red notice point and the tip view through a test window and a driver
 * that delivers taps and advances time. The bar tests read item frames, selection and the list of
 * reported presses; the tip tests step through the animations and read the layers at chosen
 * moments. Expected frames follow from a few sizes: items 49 high and 64 wide, and a navigation
 * bar 44 high.
 */
#include "CMCommonTabBar.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "CMTipView.h"
#include "Graphics/Context.h"
#include "LoadingTestSupport.h"
#include "UIKit/Animation.h"
#include "UIKit/Label.h"
#include "UIKit/NavigationBar.h"
#include "UIKit/NavigationController.h"
#include "UIView+RedPointExt.h"
#include "YRKPublicMsgManager.h"

namespace yrk {
namespace CMCommonTabBar_test {

// One flat colour throughout, so sampling a single pixel later is enough to tell which picture is
// displayed.
gfx::Image solid(gfx::Color color) {
  gfx::Context ctx({20, 20}, 1);
  ctx.setFillColor(color);
  ctx.fillRect({0, 0, 20, 20});
  return ctx.makeImage();
}

struct Presses : CMCommonTabBarDelegate {
  std::vector<uint64_t> indexes;
  void commonTabBar(CMCommonTabBar&, uint64_t index) override { indexes.push_back(index); }
};

// The normal title colour is left unset, which lets a test see the white fallback. Properties come
// first because setupView is what reads them.
std::shared_ptr<CMCommonTabBarItem> item(const std::string& title, bool withIcon, double width = 64) {
  auto it = std::make_shared<CMCommonTabBarItem>(gfx::Rect{0, 0, width, 49});
  it->setTitle(title);
  if (withIcon) {
    it->setIcon(solid(gfx::Color::gray()));
    it->setSelectedIcon(solid(gfx::Color::red()));
  }
  it->setLabelTitleSelectedColor(gfx::Color::red());
  it->setupView();
  return it;
}

class TabBarTest : public test::LoadingWindowTest {
 protected:
  // Takes a count up to 5, the number of titles; five items of 64 fill the bar's 320. Running
  // until idle lets layout finish before a test reads frames or taps.
  std::shared_ptr<CMCommonTabBar> makeBar(int count) {
    std::vector<std::shared_ptr<CMCommonTabBarItem>> items;
    const char* titles[] = {"首页", "行情", "自选", "交易", "我的"};
    for (int i = 0; i < count; ++i) items.push_back(item(titles[i], true));
    auto bar = CMCommonTabBar::initWithFrame({0, 431, 320, 49}, items);
    bar->setDelegate(presses);
    window->addSubview(bar);
    driver.runUntilIdle();
    return bar;
  }
  std::vector<bool> selection(const CMCommonTabBar& bar) {
    std::vector<bool> out;
    for (const auto& it : bar.tabItems()) out.push_back(it->selected());
    return out;
  }

  // The bar holds its delegate weakly, so the fixture must keep this one alive.
  std::shared_ptr<Presses> presses = std::make_shared<Presses>();
};

// In an item 64 by 49 the icon starts at 32 - 12.5 = 19.5, a label under an icon ends at 49 - 4 =
// 45, and a label alone centres at 24.5.
TEST_F(TabBarTest, ItemPlacesTitleAndIconByWhetherItHasAnIcon) {
  auto plain = item("上证", false);
  EXPECT_NEAR(plain->itemLabel()->center().y, 24.5, 0.5) << "no icon: title centred";
  EXPECT_EQ(plain->fontSize(), 11);
  EXPECT_EQ(plain->itemLabel()->font().pointSize(), 11);
  EXPECT_EQ(plain->itemLabel()->textColor(), gfx::Color::white()) << "unset colours are white";

  auto withIcon = item("行情", true);
  EXPECT_EQ(withIcon->itemLabel()->frame().maxY(), 45);
  EXPECT_EQ(withIcon->iconView()->frame(), (gfx::Rect{19.5, 5, 25, 25}));
  EXPECT_NEAR(withIcon->itemLabel()->center().x, 32, 1e-9);
  auto sized = std::make_shared<CMCommonTabBarItem>(gfx::Rect{0, 0, 64, 49});
  sized->setIconSize(gfx::Size{30, 20});
  sized->setFontSize(11.5);
  sized->setIcon(solid(gfx::Color::gray()));
  sized->setupView();
  EXPECT_EQ(sized->iconView()->frame().size, (gfx::Size{30, 20}));
  EXPECT_EQ(sized->itemLabel()->font().pointSize(), 11) << "whole points";
  EXPECT_EQ(withIcon->subviews().back(), withIcon->handleBtn()) << "the button takes every touch";
}

TEST_F(TabBarTest, TouchDownSwitchesTabsAndTellsTheDelegateEveryTime) {
  auto bar = makeBar(5);
  EXPECT_EQ(selection(*bar), (std::vector<bool>{true, false, false, false, false}));
  EXPECT_EQ(bar->tabItems()[3]->frame().origin.x, 192);
  EXPECT_EQ(bar->subviews().front(), bar->backgroundImageView());

  // A finger that comes down switches at once, before it lifts.
  auto& handle = *bar->tabItems()[2]->handleBtn();
  // Sends the touch-down alone, with no lift after it, so the change of index can only come from
  // the touch-down.
  handle.sendActionsForControlEvents(ui::ControlEvents::TouchDown);
  EXPECT_EQ(bar->selectedItemIndex(), 2u);
  ASSERT_TRUE(driver.tap(*bar->tabItems()[3]));
  EXPECT_EQ(selection(*bar), (std::vector<bool>{false, false, false, true, false}));
  EXPECT_EQ(bar->tabItems()[3]->itemLabel()->textColor(), gfx::Color::red());
  EXPECT_TRUE(bar->tabItems()[3]->iconView()->isHighlighted());
  ASSERT_TRUE(driver.tap(*bar->tabItems()[3]));
  EXPECT_EQ(presses->indexes, (std::vector<uint64_t>{2, 3, 3})) << "the selected tab reports again";

  // Index 5 is the first past the end of five items, the edge of the range check.
  bar->selectTabBarIndex(5);
  EXPECT_EQ(bar->selectedItemIndex(), 3u) << "no sixth tab";
  EXPECT_EQ(presses->indexes.size(), 3u);
  bar->selectTabBarIndex(1);
  EXPECT_EQ(presses->indexes.back(), 1u);
  // This path stores even an index that names no item: 7 is kept, no item stays selected, and the
  // press list remains at 2, 3, 3, 1.
  bar->selectTabBarIndexWithoutEvents(7);
  EXPECT_EQ(bar->selectedItemIndex(), 7u);
  EXPECT_EQ(selection(*bar), std::vector<bool>(5, false));
  EXPECT_EQ(presses->indexes.size(), 4u);
}

TEST_F(TabBarTest, RedPointsAndThemeRefresh) {
  auto bar = makeBar(3);
  bar->setNoticeTipHidden(false, 1);
  auto point = UIView_RedPointExt::redNoticePoint(*bar->tabItems()[1]);
  EXPECT_FALSE(point->isHidden());
  // The point's centre lies 10 in from the right edge and 8 down: in an item 64 wide that is (54,
  // 8), so a 10 x 10 frame starts at (49, 3).
  EXPECT_EQ(point->frame(), (gfx::Rect{49, 3, 10, 10}));
  EXPECT_EQ(point->tag(), RedNoticePointView::kTag);
  bar->setNoticeTipHidden(true, 1);
  EXPECT_TRUE(point->isHidden());
  bar->setNoticeTipHidden(false, 9);  // names no item: nothing happens

  // A touch on a tab with a red point still reaches the tab.
  bar->setNoticeTipHidden(false, 2);
  ASSERT_TRUE(driver.tap(*bar->tabItems()[2]));
  EXPECT_EQ(bar->selectedItemIndex(), 2u);

  // The item is already selected and the setters only store, so the new picture and colour can
  // appear only if updateIcon applies the selection again.
  auto selected = bar->tabItems()[2];
  const gfx::Image blue = solid(gfx::Color::blue());
  selected->setSelectedIcon(blue);
  selected->setLabelTitleSelectedColor(gfx::Color::green());
  selected->updateIcon();
  EXPECT_EQ(selected->iconView()->displayedImage().colorAt(5, 5), gfx::Color::blue());
  EXPECT_EQ(selected->itemLabel()->textColor(), gfx::Color::green());
}

// The counts run 3, 5, 0, but the delegate hears just two changes: shown at 3 and hidden at 0.
// Going from 3 to 5 leaves the point visible and reports nothing.
TEST(RedNoticePoint, CountShowsAndHidesThePointAndTellsTheDelegate) {
  struct Changes : RedPointDelegate {
    std::vector<bool> hidden;
    void RedPoint(ui::View&, bool h) override { hidden.push_back(h); }
  };
  auto host = std::make_shared<ui::View>(gfx::Rect{0, 0, 60, 30});
  auto changes = std::make_shared<Changes>();
  UIView_RedPointExt::setRpDelegate(*host, changes);
  auto point = UIView_RedPointExt::redNoticePoint(*host);
  EXPECT_EQ(point, UIView_RedPointExt::redNoticePoint(*host)) << "made once";
  EXPECT_TRUE(point->isHidden());
  EXPECT_EQ(point->center(), (gfx::Point{50, 8}));
  UIView_RedPointExt::redNoticePointSetCount(*host, 3);
  EXPECT_FALSE(point->isHidden());
  EXPECT_EQ(point->count(), 3);
  // The number is a label other views find by its tag: white, size 10, centred over the dot,
  // and still centred when the dot is made larger (the message entry's 14 x 14 dot).
  auto number = std::dynamic_pointer_cast<ui::Label>(point->viewWithTag(RedNoticePointView::kCountLabelTag));
  ASSERT_TRUE(number);
  EXPECT_EQ(number->text(), "3");
  EXPECT_EQ(number->textColor(), gfx::Color::white());
  EXPECT_EQ(number->font().pointSize(), 10);
  EXPECT_EQ(number->textAlignment(), gfx::TextAlignment::Center);
  EXPECT_EQ(number->frame().width(), 10);
  EXPECT_GE(number->frame().height(), 10);
  EXPECT_NEAR(number->center().y, 5, 0.5);
  point->setFrame({26, 6, 14, 14});
  point->layoutIfNeeded();
  // Setting a count after the resize must place the number by the new size: 14 wide, with its
  // centre at 7 where it was at 5.
  UIView_RedPointExt::redNoticePointSetCount(*host, 5);
  EXPECT_EQ(number->text(), "5");
  EXPECT_EQ(number->frame().width(), 14);
  EXPECT_NEAR(number->center().y, 7, 0.5);
  UIView_RedPointExt::redNoticePointSetCount(*host, 0);
  EXPECT_TRUE(point->isHidden());
  EXPECT_EQ(changes->hidden, (std::vector<bool>{false, true}));
}

// --- Tip view

class TipViewTest : public test::LoadingWindowTest {
 protected:
  // The second size stands in for the navigation bar, 44 high at the bottom of a tip 64 high, so
  // no real bar is needed.
  std::shared_ptr<CMTipView> makeTip() {
    auto tip = std::make_shared<CMTipView>(gfx::Rect{0, 0, 320, 64}, gfx::Size{320, 44});
    tip->setPublicMsgManager(messages.get());
    window->addSubview(tip);
    return tip;
  }
  // Gives the pill's frame at this moment of the animation, which lies between the folded and the
  // full one while it runs.
  gfx::Rect shownPill(const CMTipView& tip) { return tip.tipLayer()->presentationFrame(); }

  // The services are shared by the whole class and may hold a lambda that refers to a test's local
  // variables, so they are emptied before the next test.
  void TearDown() override {
    YRKPublicMsgManager::setServices({});
    test::LoadingWindowTest::TearDown();
  }

  // Declared before the manager, which is given its address, so it is built first and destroyed
  // last.
  fnd::UserDefaults defaults{"tip-view-test"};
  std::shared_ptr<YRKPublicMsgManager> messages =
      YRKPublicMsgManager::create({.defaults = &defaults, .observeMarket = false});
};

// The bar starts at 64 - 44 = 20. The full pill is inset by 7 at the sides and 5 above and below:
// 306 x 34 at (7, 25). Folded, its width is 44 * 1.5 - 14 = 52.
TEST_F(TipViewTest, GeometryFollowsTheNavigationBar) {
  auto tip = makeTip();
  EXPECT_EQ(tip->rect1(), (gfx::Rect{7, 25, 306, 34}));
  EXPECT_EQ(tip->rect0().width(), 52);
  EXPECT_EQ(tip->textLayer()->frame(), (gfx::Rect{15, 7, 251, 22}));
  EXPECT_EQ(tip->chevronLayer()->frame().origin.x, 281);
  EXPECT_EQ(tip->tipLayer()->opacity(), 0);
  EXPECT_TRUE(tip->textLayer()->isHidden());
}

// Without a size argument the tip measures the visible page's bar, so the controller must be
// installed and laid out before the tip is made.
TEST_F(TipViewTest, MeasuresTheNavigationBarOfTheVisiblePage) {
  auto nav = std::make_shared<ui::NavigationController>(std::make_shared<ui::ViewController>());
  ui::setRootViewController(*window, nav);
  driver.runUntilIdle();
  const gfx::Rect bar = nav->navigationBar()->frame();
  ASSERT_GT(bar.height(), 0);
  auto tip = std::make_shared<CMTipView>(gfx::Rect{0, 0, 320, bar.maxY()});
  EXPECT_EQ(tip->rect1(), (gfx::Rect{7, bar.origin.y + 5, bar.width() - 14, bar.height() - 10}));
  EXPECT_EQ(tip->rect0().width(), bar.height() * 1.5 - 14);
  ui::setRootViewController(*window, nullptr);
}

// Times add up from the show: at 0.1 s the pill is 52 wide, at 0.4 s between 52 and 306, and at
// 0.9 s full with its text. On hiding, the text goes at once, the pill is folded by 0.35 s, and
// the view has left its parent by 0.55 s.
TEST_F(TipViewTest, FoldsOutThenShowsTheTextAndFoldsAwayOnHide) {
  auto tip = makeTip();
  tip->showTipWithMsg("沪深交易所今日休市");
  driver.advance(0.1);
  EXPECT_EQ(shownPill(*tip).width(), 52) << "fading in at its folded width";
  EXPECT_TRUE(tip->textLayer()->isHidden());
  driver.advance(0.3);
  EXPECT_GT(shownPill(*tip).width(), 52);
  EXPECT_LT(shownPill(*tip).width(), 306);
  EXPECT_TRUE(tip->textLayer()->isHidden()) << "the text waits for the pill";
  driver.advance(0.5);
  EXPECT_EQ(shownPill(*tip), tip->rect1());
  EXPECT_FALSE(tip->textLayer()->isHidden());
  EXPECT_EQ(tip->textLayer()->string(), "沪深交易所今日休市");
  EXPECT_EQ(tip->tipLayer()->presentation().opacity, 1);

  tip->hideTip();
  EXPECT_TRUE(tip->textLayer()->isHidden());
  driver.advance(0.35);
  EXPECT_EQ(shownPill(*tip).width(), 52);
  EXPECT_TRUE(tip->superview()) << "still fading";
  driver.advance(0.2);
  EXPECT_FALSE(tip->superview());
  EXPECT_TRUE(tip->isHidden());
}

// Hiding takes its full time even if nothing was shown: the tip is still attached at 0.4 s and
// gone at 0.5 s.
TEST_F(TipViewTest, HideBeforeShowRemovesAfterBothSteps) {
  auto tip = makeTip();
  tip->hideTip();
  driver.advance(0.4);
  EXPECT_TRUE(tip->superview());
  driver.advance(0.1);
  EXPECT_FALSE(tip->superview());
}

// At 0.2 s the pill is still unfolding, yet the tap must open the address once and clear both the
// show flag and the stored date.
TEST_F(TipViewTest, ATapDuringTheFoldOutOpensTheMessage) {
  std::vector<std::string> opened;
  YRKPublicMsgManager::Services services;
  services.open = [&](const std::string& url) { opened.push_back(url); };
  YRKPublicMsgManager::setServices(services);
  messages->setUrl("https://news.example/notice/1");
  messages->setIsNeedShow(true);
  messages->setLastDate(1.7e9);
  auto tip = makeTip();
  tip->showTipWithMsg("公告", true);
  driver.advance(0.2);
  ASSERT_TRUE(driver.tap(*tip));
  EXPECT_EQ(opened, std::vector<std::string>{"https://news.example/notice/1"});
  EXPECT_FALSE(messages->isNeedShow());
  EXPECT_FALSE(messages->lastDate());

  // A plain show sets everything at once.
  auto other = makeTip();
  other->showTipWithMsg("即时", false);
  // No time is advanced here, so the full frame and the text must be in place when the call
  // returns.
  EXPECT_EQ(other->tipLayer()->frame(), other->rect1());
  EXPECT_FALSE(other->textLayer()->isHidden());
}

}  // namespace CMCommonTabBar_test
}  // namespace yrk
