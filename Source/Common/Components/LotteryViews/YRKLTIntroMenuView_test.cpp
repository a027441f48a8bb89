// The lottery drop-down menu: its height by the number of titles, every row of a long list
// reachable, and a choice that tells the delegate and closes the menu's window layer.
#include "YRKLTIntroMenuView.h"

#include <gtest/gtest.h>

#include "Foundation/RunLoop.h"
#include "UIKit/Window.h"
#include "YRKProjectContext.h"

namespace yrk {
namespace YRKLTIntroMenuView_test {

TEST(LotteryIntroMenu, HeightFollowsTheTitlesUpToFour) {
  struct Case {
    size_t titles;
    double height;
  } cases[] = {{0, 164.5}, {1, 61.5}, {2, 113}, {3, 164.5}, {4, 216}, {5, 164.5}, {7, 164.5}};
  for (const auto& c : cases) {
    std::vector<std::string> titles;
    for (size_t i = 0; i < c.titles; ++i) titles.push_back("项" + std::to_string(i));
    auto menu = YRKLTIntroMenuView::create({229, 57, 141, 163}, titles);
    EXPECT_DOUBLE_EQ(menu->frame().height(), c.height) << c.titles;
    EXPECT_DOUBLE_EQ(menu->frame().minX(), 229);
    EXPECT_DOUBLE_EQ(menu->table()->frame().height(), c.height - 10) << c.titles;
    EXPECT_EQ(menu->table()->isScrollEnabled(), c.titles >= 5) << "only a list longer than the panel scrolls";
  }
}

class Recorder : public YRKLTIntroMenuViewDelegate {
 public:
  void introMenuClick(YRKLTIntroMenuView&, int64_t index, const std::string& title) override {
    chosen.emplace_back(index, title);
  }
  std::vector<std::pair<int64_t, std::string>> chosen;
};

TEST(LotteryIntroMenu, AChoiceTellsTheDelegateAndClosesTheLayer) {
  auto window = std::make_shared<ui::Window>(gfx::Rect{0, 0, 375, 667});
  window->makeKeyAndVisible();
  auto appWindow = YRKProjectContext::sharedInstance().appWindow();
  ASSERT_TRUE(appWindow);
  const std::vector<std::string> titles = {"参与合买", "历史走势", "玩法介绍", "四", "五", "六"};
  auto recorder = std::make_shared<Recorder>();
  for (bool answers : {true, false}) {
    auto layer = std::make_shared<ui::View>(appWindow->bounds());
    layer->setTag(YRKLTIntroMenuView::kTouchLayerTag);
    auto menu = YRKLTIntroMenuView::create({229, 57, 141, 163}, titles);
    if (answers) menu->setDelegate(recorder);
    layer->addSubview(menu);
    appWindow->addSubview(layer);
    menu->layoutIfNeeded();
    // The sixth row lies past the panel: the list scrolls to it.
    menu->table()->scrollToRowAtIndexPath(ui::IndexPath::forRow(5, 0), ui::TableViewScrollPosition::Bottom, false);
    EXPECT_GT(menu->table()->contentOffset().y, 0) << "the last row is reached by scrolling";
    menu->choose(5);
    EXPECT_FALSE(appWindow->viewWithTag(YRKLTIntroMenuView::kTouchLayerTag)) << "closed, delegate or not";
  }
  ASSERT_EQ(recorder->chosen.size(), 1u);
  EXPECT_EQ(recorder->chosen[0], (std::pair<int64_t, std::string>{5, "六"}));
  ui::WindowRegistry::shared().reset();
}

}  // namespace YRKLTIntroMenuView_test
}  // namespace yrk
