// The stock pop menu's roads on the stock page as the program installs them, against the
// simulated exchange: a futures contract's more button opens the pop menu (refresh, F10,
// price-volume), a second press closes it, and its "量价" opens the contract's price-volume page
// with the trades of the exchange.
#include "testing/StockPageTestFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CMMarqueeToolBar.h"
#include "CMPopTypeMenu.h"
#include "DLDataManagement.h"
#include "DLMsgCenter.h"
#include "YRKNewPriceAlertSettingVC.h"
#include "YRKPopoverView.h"
#include "YRKPriceVolumeViewController.h"
#include "YRKUIThemeManger.h"
#include "testing/PageGallery.h"

namespace yrk {
namespace StockPopMenuRoads_test {

using test::StockPageTest;

class FuturesPopMenu : public StockPageTest {
 protected:
  void SetUp() override {
    StockPageTest::SetUp();
    // A shared data manager that other tests of the program made has no market server and would
    // answer this test's requests first ("no server"): it hears none while this test runs, and
    // the fixture's manager is the shared one.
    if (auto* before = DLDataManagement::sharedIfCreated()) {
      silenced_ = before;
      silencedDelegate_ = before->msgCenter().delegate();
      before->msgCenter().setDelegate(nullptr);
    }
    shareDataManager();
    installMarqueeToolBar();
  }
  void TearDown() override {
    StockPageTest::TearDown();
    if (silenced_) silenced_->msgCenter().setDelegate(silencedDelegate_);
  }
  void openContract(const std::string& code) {
    auto entry = YRKTrendContainerViewController::trendForShow(1);
    ASSERT_TRUE(entry);
    entry->resetWithNameCodeStockType("", code, 7);
    driver.advance(1);
    ASSERT_TRUE(container());
    waitForChart();
  }
  bool pressMore() {
    auto more = driver.find(ui::test::Query::withIdentifier("trend-minute-actions"));
    if (!more || !driver.tap(*more)) return false;
    driver.advance(1);
    return true;
  }
  DLDataManagement* silenced_ = nullptr;
  std::shared_ptr<DLMsgCenterDelegate> silencedDelegate_;
};

TEST_F(FuturesPopMenu, TheMoreButtonOfAContractLeadsToItsPriceVolumePage) {
  const std::string code = "SFIF2501";
  openContract(code);
  auto c = container();
  ASSERT_TRUE(pressMore());
  EXPECT_FALSE(c->minuteActions()) << "a contract gets the pop menu, not the minute actions";
  ASSERT_TRUE(c->popMenu());
  ASSERT_TRUE(c->popMenu()->isShown());
  const auto& grid = *c->popMenu()->menuView()->rectView();
  EXPECT_EQ(grid.menuItemsArray(), (std::vector<std::string>{"刷新", "F10", "量价"}));
  // The menu hangs under the bar at 375 points, right-aligned.
  auto holder = window->viewWithTag(CMPopTypeMenu::kContainerTag);
  ASSERT_TRUE(holder);
  EXPECT_EQ(holder->frame(), (gfx::Rect{0, 64, 375, 667 - 64}));
  const gfx::Rect menu = c->popMenu()->menuView()->frame();
  EXPECT_EQ(menu.x(), 125);
  EXPECT_EQ(menu.width(), 240);
  EXPECT_EQ(c->popMenu()->menuView()->rectViewFrame().size, (gfx::Size{240, 65}));

  // A second press closes it; a third opens it again.
  ASSERT_TRUE(pressMore());
  EXPECT_FALSE(c->popMenu()->isShown());
  EXPECT_FALSE(window->viewWithTag(CMPopTypeMenu::kContainerTag));
  ASSERT_TRUE(pressMore());
  ASSERT_TRUE(c->popMenu()->isShown());

  auto row = ui::test::find(*c->popMenu()->menuView(), ui::test::Query::withText("量价"));
  ASSERT_TRUE(row);
  ASSERT_TRUE(driver.tap(*row));
  driver.advance(1);
  auto page = std::dynamic_pointer_cast<YRKPriceVolumeViewController>(shell->nav->topViewController());
  ASSERT_TRUE(page) << "the price-volume page is pushed on the stock page's navigation";
  EXPECT_EQ(page->code(), code);
  EXPECT_EQ(page->name(), exchange->security(code)->name);
  EXPECT_FALSE(window->viewWithTag(CMPopTypeMenu::kContainerTag)) << "the menu went with the tap";
  ASSERT_TRUE(test::waitUntil([&] { return !page->datas().empty(); }, 30)) << "the contract's trades come";

  // Back on the stock page the menu is closed and the button opens it again.
  shell->nav->popViewController(false);
  driver.advance(1);
  ASSERT_EQ(container(), c);
  ASSERT_TRUE(pressMore());
  EXPECT_TRUE(c->popMenu()->isShown());
  c->handleNaviBack(nullptr);
  driver.advance(1);
  EXPECT_FALSE(window->viewWithTag(CMPopTypeMenu::kContainerTag)) << "leaving the page takes it away";
}

// The tool bar of a share's stock page, tapped as a person does: "更多操作" opens the "more" menu
// over the bar, and its "预警" pushes the price alert page of the share on the page's navigation.
TEST_F(FuturesPopMenu, TheToolBarsMoreMenuOpensThePriceAlertPageOfTheShare) {
  open(0);
  auto c = container();
  ASSERT_TRUE(c);
  auto bar = std::dynamic_pointer_cast<CMMarqueeToolBar>(c->marqueeView());
  ASSERT_TRUE(bar);
  auto more = ui::test::find(*bar->rightTooBar(), ui::test::Query::withText("更多操作"));
  ASSERT_TRUE(more);
  ASSERT_TRUE(driver.tap(*more));
  driver.advance(1);
  auto popover = YRKPopoverView::currentPopoverView();
  ASSERT_TRUE(popover) << "the more menu shows";
  auto warn = ui::test::find(*popover, ui::test::Query::withText("预警"));
  ASSERT_TRUE(warn);
  ASSERT_TRUE(driver.tap(*warn));
  driver.advance(1);
  auto page = std::dynamic_pointer_cast<YRKNewPriceAlertSettingVC>(shell->nav->topViewController());
  ASSERT_TRUE(page) << "the price alert page is pushed";
  ASSERT_TRUE(page->dataItem());
  EXPECT_EQ(page->dataItem()->stockCode(), items[0]->code());
  EXPECT_EQ(page->dataItem()->stockName(), items[0]->name());
}

class Gallery_StockPopMenu : public FuturesPopMenu {};

// A contract's stock page with its pop menu open under the bar.
TEST_F(Gallery_StockPopMenu, FuturesMenuInBothThemes) {
  auto& themes = YRKUIThemeManger::sharedYRKUIThemeManger();
  const uint64_t start = themes.themeIndex();
  for (const auto& [index, name] : {std::pair<uint64_t, const char*>{1, "FuturesPopMenu_light"},
                                    std::pair<uint64_t, const char*>{0, "FuturesPopMenu_dark"}}) {
    themes.changeThemeWithIndex(index);
    openContract("SFIF2501");
    ASSERT_TRUE(pressMore());
    ASSERT_TRUE(container()->popMenu()->isShown());
    quillon::gallery::checkWindowGolden(*window, __FILE__, "StockPage", name);
    ASSERT_TRUE(pressMore());
    container()->handleNaviBack(nullptr);
    driver.advance(1);
  }
  themes.changeThemeWithIndex(start);
}

}  // namespace StockPopMenuRoads_test
}  // namespace yrk
