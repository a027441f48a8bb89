// The lottery bet pages' menu of further functions: the rows each page shows, and "参与合买"
// opening the joint-purchase hall of the page's own game.
#include <gtest/gtest.h>

#include "CMViewController.h"
#include "DLTestSupport.h"
#include "Foundation/ClassRegistry.h"
#include "UIKit/BarButtonItem.h"
#include "UIKit/Button.h"
#include "UIKit/UITest.h"
#include "YRKLTDigitalPages.h"
#include "YRKLTHMViewController.h"
#include "YRKLTIntroMenuView.h"
#include "YRKLTLcLotteryBaseViewController.h"
#include "YRKLTPagePeerTestSupport.h"
#include "YRKLTSportsLotteryBaseViewController.h"
#include "YRKLTSportsLotterySingleFieldViewController.h"
#include "YRKLTTogetherToBuyViewController.h"
#include "YRKLTZcLotteryCathecticViewController.h"
#include "YRKProjectContext.h"
#include "YRKUIThemeManger.h"
#include "testing/PageGallery.h"

namespace yrk {
namespace YRKLTMoreMenus_test {

constexpr int64_t kNow = 1798617600;  // 2026-12-30 08:00 UTC

// The football pages' "更多" as shown with or without single fixed matches on sale.
void sportsMore(YRKLotteryBaseViewController& page, bool singleFixed) {
  auto& sports = dynamic_cast<YRKLTSportsLotteryBaseViewController&>(page);
  sports.setHasDanGuanGuDing(singleFixed);
  sports.showPlayIntroduction();
}

// The more button on the page's bar, tapped.
void tapMoreButton(YRKLotteryBaseViewController& page) {
  auto item = page.navigationItem().rightBarButtonItem();
  ASSERT_TRUE(item && item->customView());
  ui::test::Driver driver;
  ASSERT_TRUE(driver.tap(*item->customView()));
}

class LotteryMoreMenus : public test::LotteryPagePeerTest {
 protected:
  LotteryMoreMenus() : LotteryPagePeerTest(kNow) {}
  void SetUp() override {
    LotteryPagePeerTest::SetUp();
    if (HasFatalFailure()) return;
    registerLotteryPlanPages(fnd::ClassRegistry::shared());
    YRKLTTogetherToBuyViewController::setLastForcedRefreshTime(0);
  }
  void TearDown() override {
    if (auto layer = window->viewWithTag(YRKLTIntroMenuView::kTouchLayerTag)) layer->removeFromSuperview();
    LotteryPagePeerTest::TearDown();
    YRKLTTogetherToBuyViewController::setLastForcedRefreshTime(0);
  }
  std::shared_ptr<YRKLTIntroMenuView> shownMenu() const {
    auto layer = window->viewWithTag(YRKLTIntroMenuView::kTouchLayerTag);
    if (!layer || layer->subviews().empty()) return nullptr;
    return std::dynamic_pointer_cast<YRKLTIntroMenuView>(layer->subviews().front());
  }
};

TEST_F(LotteryMoreMenus, EachPageShowsItsRowsAndJoinsItsOwnGame) {
  ASSERT_EQ(YRKProjectContext::sharedInstance().appWindow(), window) << "menus go on the application window";
  using Rows = std::vector<std::string>;
  struct Case {
    const char* page;
    std::function<std::shared_ptr<YRKLotteryBaseViewController>()> make;
    std::function<void(YRKLotteryBaseViewController&)> more;
    Rows rows;
    uint64_t joinGame;  // 0: no "参与合买"
  } cases[] = {
      {"double colour ball", [] { return CMViewController::create<YRKLTDoubleColorBallViewConTroller>(); },
       [](YRKLotteryBaseViewController& p) { tapMoreButton(p); },
       {"参与合买", "历史走势", "玩法介绍"}, 2},
      {"football", [] { return CMViewController::create<YRKLTSportsLotterySportsViewController>(); },
       [](YRKLotteryBaseViewController& p) { sportsMore(p, false); },
       {"参与合买", "玩法介绍"}, 120},
      {"single match", [] { return CMViewController::create<YRKLTSportsLotterySingleFieldViewController>(); },
       [](YRKLotteryBaseViewController& p) { sportsMore(p, false); },
       {"参与合买", "玩法介绍"}, 110},
      {"single fixed matches", [] { return CMViewController::create<YRKLTSportsLotterySportsViewController>(); },
       [](YRKLotteryBaseViewController& p) { sportsMore(p, true); },
       {"玩法介绍"}, 0},
      {"pools of fourteen", [] { return CMViewController::create<YRKLTZc14LotteryCathecticViewController>(); },
       [](YRKLotteryBaseViewController& p) { dynamic_cast<YRKLTZcLotteryCathecticViewController&>(p).onMenu(); },
       {"参与合买", "玩法介绍"}, 101},
      {"pools of nine", [] { return CMViewController::create<YRKLTZc9LotteryCathecticViewController>(); },
       [](YRKLotteryBaseViewController& p) { dynamic_cast<YRKLTZcLotteryCathecticViewController&>(p).onMenu(); },
       {"参与合买", "玩法介绍"}, 102},
      {"basketball", [] { return YRKLTLcLotteryBaseViewController::defaultViewController(); },
       [](YRKLotteryBaseViewController& p) { dynamic_cast<YRKLTLcLotteryBaseViewController&>(p).onMore(); },
       {"参与合买", "玩法介绍"}, 130},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.page);
    auto page = c.make();
    show(page);
    c.more(*page);
    settle();
    auto menu = shownMenu();
    ASSERT_TRUE(menu);
    EXPECT_EQ(menu->itemsArray(), c.rows);
    EXPECT_DOUBLE_EQ(menu->frame().height(), YRKLTIntroMenuView::heightFor(c.rows.size()));
    if (!c.joinGame) {
      menu->choose(0);
      settle();
      EXPECT_FALSE(window->viewWithTag(YRKLTIntroMenuView::kTouchLayerTag));
      continue;
    }
    menu->choose(0);
    settle();
    EXPECT_FALSE(window->viewWithTag(YRKLTIntroMenuView::kTouchLayerTag)) << "the menu closed";
    auto join = std::dynamic_pointer_cast<YRKLTJoinBuyViewController>(nav->topViewController());
    ASSERT_TRUE(join) << "参与合买 opens the game's hall";
    EXPECT_EQ(join->gameTypeId(), c.joinGame);
    EXPECT_TRUE(test::waitUntil([&] {
      settle();
      return !requestsWhere([&](int64_t type) { return type == static_cast<int64_t>(c.joinGame) * 1000 + 100; }).empty();
    }, 10));
  }
}

// The double colour ball's menu over its page, in both themes.
TEST_F(LotteryMoreMenus, TheMenuInBothThemes) {
  auto& themes = YRKUIThemeManger::sharedYRKUIThemeManger();
  const uint64_t start = themes.themeIndex();
  for (const auto& [theme, name] : {std::pair<uint64_t, std::string>{1, "light"}, {0, "dark"}}) {
    SCOPED_TRACE(name);
    themes.changeThemeWithIndex(theme);
    auto page = CMViewController::create<YRKLTDoubleColorBallViewConTroller>();
    show(page);
    // The reply may come after the first settled second on a busy machine: wait for it
    // without moving the clock, so that the countdown the picture shows is the same every run.
    ASSERT_TRUE(test::waitUntil([&] {
      driver.runUntilIdle();
      return page->countdownRunning() && !page->prevResultView()->prevResultLabel->text().empty();
    }));
    tapMoreButton(*page);
    settle();
    // A game with a pool swaps the bar's right line between the pool and the deadline every few
    // seconds; the picture is taken on the deadline, whichever second the reply came in.
    for (int tick = 0; tick < 4 && page->prevResultView()->deadLineLabel->text().find("截止") == std::string::npos; ++tick)
      driver.advance(1);
    ASSERT_NE(page->prevResultView()->deadLineLabel->text().find("截止"), std::string::npos);
    quillon::gallery::checkWindowGolden(*window, __FILE__, "LotteryPlans", "MoreMenu_" + name);
    if (auto layer = window->viewWithTag(YRKLTIntroMenuView::kTouchLayerTag)) layer->removeFromSuperview();
  }
  themes.changeThemeWithIndex(start);
}

}  // namespace YRKLTMoreMenus_test
}  // namespace yrk
