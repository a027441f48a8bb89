// The margin menu on a margin login of 880001 with 回环证券's notices as the web site serves
// them: the broker's function groups, the credit assets of the marked record, the icons and
// functions with their margin quick types, the jumps left by the quote pages, the exit, and the
// goldens.

#include <gtest/gtest.h>


#include "Foundation/Text.h"
#include "Graphics/testing/ImageCompare.h"
#include "HttpServer.h"
#include "MarginTradeMenu.h"
#include "SimExchange.h"
#include "SimExchangeServer.h"
#include "TestSupport/SourcePath.h"
#include "TradeGateway.h"
#include "UIKit/Render.h"
#include "WTMarginEntrustPages.h"
#include "YRKUIThemeManger.h"
#include "testing/TradeMenuTestSupport.h"

namespace yrk::trade_test {
namespace MarginTradeMenu_test {

using quillon::peers::SimExchange;

fnd::Value item(int64_t group, int64_t id, const char* name) {
  return fnd::Value::dictionary({{"virudId", group}, {"id", id}, {"minName", name}, {"url", ""}});
}

TEST(MarginMenuSectionsTest, GroupsUpToTheItemCountOfKnownIdsInListOrder) {
  using Sections = std::vector<std::vector<int64_t>>;
  struct Case {
    const char* what;
    fnd::Value items;
    Sections sections;
  };
  const Case cases[] = {
      {"groups 1, 1 and 4 of three items: group 1 only",
       fnd::Value::array({item(1, 36201, "a"), item(1, 36200, "b"), item(4, 36202, "c")}), Sections{{36201, 36200}}},
      {"an unknown id is left out, an empty group too",
       fnd::Value::array({item(2, 39999, "x"), item(2, 36500, "p"), item(3, 39998, "y")}), Sections{{36500}}},
      {"list order inside a group",
       fnd::Value::array({item(2, 36302, "a"), item(1, 36100, "b"), item(2, 36301, "c")}),
       Sections{{36100}, {36302, 36301}}},
      {"no list", fnd::Value(), Sections{}},
  };
  for (const Case& c : cases) EXPECT_EQ(sectionIds(MarginTradeMenu::menuSections(c.items)), c.sections) << c.what;
}

class MarginMenuTest : public TradeMenuTest {
 protected:

  std::shared_ptr<MarginTradeMenu> openMenu(bool loggedIn = true) {
    if (loggedIn) {
      EXPECT_TRUE(logIn("880001", "111111", 1));
    }
    auto menu = std::dynamic_pointer_cast<MarginTradeMenu>(YRKTradePages::make(YRKTradePages::kMarginMenu));
    EXPECT_TRUE(menu);
    show(menu);
    return menu;
  }
  bool assetsShown(MarginTradeMenu& menu) {
    return until([&] { return menu.totalAssetsLab()->text() != "--" && !busy(); });
  }
  bool tapRow(MarginTradeMenu& menu, const std::string& name) {
    auto cell = ui::test::find(*menu.menuTableView(), ui::test::Query::withIdentifier("MarginMenu" + name));
    return cell && driver.tap(*cell) && driver.runUntilIdle();
  }
};

TEST_F(MarginMenuTest, TheBrokersGroupsTheMarkedAssetsAndTheIcons) {
  auto menu = openMenu();
  EXPECT_EQ(fnd::UserDefaults::standard().integerForKey("LastLoginType"), 1);
  // Groups 1-3 of the notice; its unknown id and its group past the count are left out.
  const auto sections = sectionIds(menu->TradeMenuList());
  ASSERT_EQ(sections.size(), 4u);
  EXPECT_EQ(sections[0], (std::vector<int64_t>{36201, 36200, 36202}));
  EXPECT_EQ(sections[1], (std::vector<int64_t>{36301, 36302, 36303, 36304}));
  EXPECT_EQ(sections[2], (std::vector<int64_t>{36400, 36100, 30100, 36500}));
  EXPECT_EQ(menu->TradeMenuList().back().at(0).stringFor("minName"), "退出委托");

  // The renminbi record (marked 1415 "1"), not the first (US dollars).
  ASSERT_TRUE(assetsShown(*menu));
  EXPECT_EQ(menu->availableFundsLab()->text(), "300000.00");
  EXPECT_EQ(menu->advisableLab()->text(), "300000.00");
  const double profit = std::strtod(menu->dayBreakevenLab()->text().c_str(), nullptr);
  if (profit < 0) {
    EXPECT_EQ(menu->dayBreakevenLab()->textColor(), TradeMargin::kSellColor);
  } else if (profit == 0) {
    EXPECT_EQ(menu->dayBreakevenLab()->textColor(), gfx::Color::black());
  }

  // "担保品卖" opens the collateral sell form under quick type 1.
  driver.tap(*menu->iconButtons()[1]);
  pass(1);  // the push's animation
  auto sell = topAs<WTMarginEntrustSellController>();
  ASSERT_TRUE(sell);
  EXPECT_EQ(sell->busSellType(), 1);
  EXPECT_EQ(data->MarginQuickType(), 1);
  ASSERT_TRUE(sell->segmentedControl());
  EXPECT_EQ(sell->segmentedControl()->selectedIndex(), 1);
  // Back on the menu the quick type is reset.
  shell->nav->popViewController(false);
  driver.runUntilIdle();
  EXPECT_EQ(data->MarginQuickType(), 0);

  // A function: the query menu titled with the item's name, quick type 1.
  ASSERT_TRUE(tapRow(*menu, "综合查询"));
  pass(1);
  EXPECT_EQ(topName(), "WTComplexMenuController");
  EXPECT_EQ(top()->title(), "综合查询");
  EXPECT_EQ(data->MarginQuickType(), 1);
  shell->nav->popViewController(false);
  driver.runUntilIdle();
  ASSERT_TRUE(tapRow(*menu, "卖券还款"));
  pass(1);
  EXPECT_EQ(topName(), "WTSellStockPayMoneyController");
  EXPECT_EQ(data->MarginQuickType(), 4);
}

TEST_F(MarginMenuTest, LoggedOutOnlyTheExitShows) {
  auto menu = openMenu(false);
  ASSERT_EQ(menu->TradeMenuList().size(), 1u);
  EXPECT_EQ(menu->TradeMenuList()[0].at(0).stringFor("id"), "退出委托");
}

TEST_F(MarginMenuTest, AQuotePagesJumpOpensOnceAndIsForgotten) {
  ASSERT_TRUE(logIn("880001", "111111", 1));
  data->setTradeType("unloginmc");
  data->setTradeCode("600100");
  auto menu = openMenu(false);
  pass(1);
  auto sell = topAs<WTMarginEntrustSellController>();
  ASSERT_TRUE(sell);
  EXPECT_EQ(sell->stockCode(), "600100");
  EXPECT_EQ(data->MarginQuickType(), 1);
  EXPECT_EQ(data->tradeType(), "");
  EXPECT_EQ(data->tradeCode(), "");
  ASSERT_TRUE(until([&] { return sell->priceData() != nullptr && !busy(); }));
  EXPECT_EQ(sell->stockCodeField()->text(), "600100");
  shell->nav->popViewController(false);
  driver.runUntilIdle();
  EXPECT_EQ(top(), menu);
}

TEST_F(MarginMenuTest, ExitAsksThenLogsOutToTheLoginPage) {
  auto menu = openMenu();
  ASSERT_TRUE(assetsShown(*menu));
  menu->loginOutClick();
  driver.runUntilIdle();
  ASSERT_TRUE(alertSays("您确定要退出委托吗？"));
  auto panel = ui::test::find(ui::test::Query::ofClass("AlertPanelView"));
  auto ok = panel ? ui::test::find(*panel, ui::test::Query::withText("确定")) : nullptr;
  ASSERT_TRUE(ok && driver.tap(*ok));
  driver.runUntilIdle();
  EXPECT_TRUE(YRKTradePages::isPage(*top(), YRKTradePages::kLogin));
  EXPECT_FALSE(trade().isTradeLogined());
  EXPECT_EQ(trade().tradeLoginInfo(), nullptr);
}

TEST_F(MarginMenuTest, GoldensOfTheMenu) {
  auto& themes = YRKUIThemeManger::sharedYRKUIThemeManger();
  const uint64_t start = themes.themeIndex();
  const auto goldens = quillon::test::sourceFolderOf(__FILE__) / "testdata";
  ASSERT_TRUE(logIn("880001", "111111", 1));
  for (const auto& [theme, themeName] : {std::pair<uint64_t, std::string>{1, "light"}, {0, "dark"}}) {
    themes.changeThemeWithIndex(theme);
    auto menu = openMenu(false);
    ASSERT_TRUE(assetsShown(*menu));
    pass(1);
    EXPECT_TRUE(gfx::test::matchesGolden(ui::renderScreen(1), goldens / ("MarginMenu_" + themeName + ".png"), 8, 0.01))
        << themeName;
  }
  themes.changeThemeWithIndex(start);
}

// The new-stock list is asked once a calendar day, and a listed issue marks 36100.
TEST_F(MarginMenuTest, TheNewStockListIsAskedOnceADayAndMarksTheNewStockItem) {
  NewStockNoticeSite news(R"({"data":[{"DSymbol":"603999","code":"732999","name":"回环新股","fxj":"12.30","sgsx":"1.2","fxsl":"4000"}]})");
  ASSERT_TRUE(news.start());
  news.use();

  auto menu = openMenu();
  ASSERT_TRUE(until([&] { return menu->hasNewStock() && !menu->jsonReqDate().empty(); }));
  EXPECT_EQ(news.asked(), 1);
  // 36100 is the second item of the third group.
  ASSERT_EQ(menu->TradeMenuList()[2][1]["id"].intValue(), 36100);
  auto row = std::dynamic_pointer_cast<FunctionTitleWithRedPointCell>(
      menu->cellForRowAtIndexPath(*menu->menuTableView(), {2, 1}));
  ASSERT_TRUE(row);
  EXPECT_FALSE(row->redPointLabel()->isHidden());
  // Shown again the same day: not asked again.
  push(CMViewController::create<CMViewController>());
  shell->nav->popViewController(false);
  driver.runUntilIdle();
  pass(2);
  EXPECT_EQ(news.asked(), 1);
}

}  // namespace MarginTradeMenu_test
}  // namespace yrk::trade_test
