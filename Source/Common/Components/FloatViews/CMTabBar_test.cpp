/*
 * Checks the tab bar through simulated taps and direct calls, on a bar of four titled tabs laid
 * out in a window. Approver acts as the delegate and records what it is asked and told, so a test
 * can compare whole sequences of calls. The cases cover approval of presses, highlighting without
 * the delegate, and the badge's position and width.
 */
#include "CMTabBar.h"

#include <gtest/gtest.h>

#include "LoadingTestSupport.h"

namespace yrk {
namespace CMTabBar_test {

struct Approver : CMTabBarDelegate {
  std::vector<int64_t> asked;
  std::vector<std::pair<int32_t, int32_t>> changes;
  // -2 matches no tag, as tags start at 0, so nothing is refused unless a test sets this.
  int64_t refuse = -2;
  bool tabBarShouldSelectedItem(CMTabBar&, int64_t tag) override {
    asked.push_back(tag);
    return tag != refuse;
  }
  void tabBarSelectedItemChanged(CMTabBar&, int32_t cur, int32_t old) override { changes.emplace_back(cur, old); }
};

class TabBarTest : public test::LoadingWindowTest {
 protected:
  void SetUp() override {
    test::LoadingWindowTest::SetUp();
    bar = CMView::create<CMTabBar>(gfx::Rect{0, 430, 320, 50});
    std::vector<std::shared_ptr<TabBarItem>> items;
    for (const char* title : {"行情", "自选", "交易", "我的"}) {
      auto item = std::make_shared<TabBarItem>();
      item->setTitle(title);
      items.push_back(item);
    }
    bar->setTabBarItems(items);
    window->addSubview(bar);
    // This pass gives the tabs their frames, tags and touch handlers and adds them to the bar;
    // before it a tap has no tab to reach.
    bar->layoutIfNeeded();
  }
  TabBarItem& item(size_t i) { return *bar->tabBarItems()[i]; }
  std::shared_ptr<CMTabBar> bar;
};

TEST_F(TabBarTest, DelegateApprovesEachSwitch) {
  ASSERT_TRUE(driver.tapText("交易"));
  EXPECT_EQ(bar->currentHighlightedIndex(), -1) << "without a delegate a press changes nothing";

  auto approver = std::make_shared<Approver>();
  approver->refuse = 3;
  // The bar holds its delegate weakly, so the local approver has to live through the test.
  bar->setDelegate(approver);
  for (size_t i = 0; i < 4; ++i) EXPECT_EQ(item(i).frame(), (gfx::Rect{80.0 * double(i), 0, 80, 50}));

  ASSERT_TRUE(driver.tapText("交易"));
  EXPECT_EQ(bar->currentHighlightedIndex(), 2);
  EXPECT_FALSE(item(2).coatView()->isHidden()) << "the current tab shows its coat";
  EXPECT_EQ(item(2).titleLabel()->textColor(), gfx::Color::white());

  ASSERT_TRUE(driver.tapText("我的"));
  EXPECT_EQ(bar->currentHighlightedIndex(), 2) << "a refused press changes nothing";

  ASSERT_TRUE(driver.tapText("自选"));
  ASSERT_TRUE(driver.tapText("自选"));
  EXPECT_EQ(approver->asked, (std::vector<int64_t>{2, 3, 1, 1}));
  // The refused press on 3 was asked but is not reported. The first change starts from -1, and the
  // second press on 1 reports 1 as both new and old.
  EXPECT_EQ(approver->changes, (std::vector<std::pair<int32_t, int32_t>>{{2, -1}, {1, 2}, {1, 1}}));
  EXPECT_TRUE(item(2).coatView()->isHidden());
  EXPECT_EQ(item(2).titleLabel()->textColor(), gfx::Color::gray());

  bar->selectedAtIndex(9);
  EXPECT_EQ(approver->asked.size(), 4u) << "an index past the end does nothing";
}

TEST_F(TabBarTest, HighlightingSkipsTheDelegateOnTheNextTurn) {
  auto approver = std::make_shared<Approver>();
  bar->setDelegate(approver);
  bar->highlightMenuItemAtIndex(1);
  EXPECT_EQ(bar->currentHighlightedIndex(), -1);
  driver.runUntilIdle();
  EXPECT_EQ(bar->currentHighlightedIndex(), 1);
  EXPECT_FALSE(item(1).coatView()->isHidden());
  bar->doHighlightMenuItemAtIndex(7);
  EXPECT_EQ(bar->currentHighlightedIndex(), 7) << "past the end: no tab current, the index kept";
  EXPECT_TRUE(item(1).coatView()->isHidden());
  // The repeated 7 equals the stored index and has no tab to select, so nothing changes; -1 then
  // replaces it.
  bar->doHighlightMenuItemAtIndex(7);
  bar->doHighlightMenuItemAtIndex(-1);
  EXPECT_EQ(bar->currentHighlightedIndex(), -1);
  EXPECT_TRUE(approver->asked.empty() && approver->changes.empty());
}

TEST_F(TabBarTest, BadgesSitByAlignTypeAndWidenWithTheirText) {
  struct Case {
    int32_t align;
    double x;
  };
  // Half of the 80 point tab is 40, and the default offset of 5 moves the badge left for 0 and
  // right for 2.
  for (const Case& c : {Case{0, 35}, Case{1, 40}, Case{2, 45}}) {
    item(0).setAlignType(c.align);
    item(0).resizeSubViews();
    EXPECT_EQ(item(0).badgeView()->center().x, c.x) << c.align;
  }
  EXPECT_EQ(item(0).badgeView()->frame().y(), 2.5) << "with the defaults the badge's top sits 2.5 below the item's";
  EXPECT_EQ(item(0).titleLabel()->center().y, (50 - 5) / 2.0) << "an item without icon centres its title";

  // The badge is still empty here, at its minimum width of 19. A text has to measure more than 9
  // points to widen it.
  const double narrow = item(1).badgeView()->bounds().width();
  item(1).setBadgeValue("99+");
  const double wide = item(1).badgeView()->bounds().width();
  EXPECT_GT(wide, narrow);
  item(1).setBadgeValue("12345");
  EXPECT_GT(item(1).badgeView()->bounds().width(), wide);
  EXPECT_EQ(item(1).badgeView()->badgeText(), "12345");
  EXPECT_EQ(TabBarItem::rectForEdge({0, 0, 80, 50}, {5, 4, 3, 2}), (gfx::Rect{4, 5, 74, 42}));
}

}  // namespace CMTabBar_test
}  // namespace yrk
