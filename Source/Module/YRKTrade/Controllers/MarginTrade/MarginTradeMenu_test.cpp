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
#include "WTListBaseController.h"
#include "WTMarginEntrustPages.h"
#include "WTMarginListPages.h"
#include "YRKProjectContext.h"
#include "YRKThemeStyleBase.h"
#include "YRKUIThemeManger.h"
#include "testing/TradeMenuTestSupport.h"
#include "testing/TradeGoldenTestSupport.h"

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

TEST_F(MarginMenuTest, FunctionRowsAreWhiteWithADisclosureMark) {
  auto menu = openMenu();
  auto& table = *menu->menuTableView();
  auto cell = menu->cellForRowAtIndexPath(table, {0, 0});
  ASSERT_TRUE(cell);
  EXPECT_EQ(cell->reuseIdentifier(), "Cell");
  EXPECT_EQ(cell->backgroundColor(), gfx::Color::white());
  EXPECT_EQ(cell->selectionStyle(), ui::TableViewCellSelectionStyle::None);
  EXPECT_EQ(cell->accessoryType(), ui::TableViewCellAccessoryType::DisclosureIndicator);
  auto exit = menu->cellForRowAtIndexPath(table, {static_cast<int64_t>(menu->TradeMenuList().size()) - 1, 0});
  ASSERT_TRUE(exit);
  EXPECT_EQ(exit->reuseIdentifier(), "OutCell");
  EXPECT_EQ(exit->backgroundColor(), gfx::Color::fromRGB(243, 243, 243));
  EXPECT_EQ(exit->accessoryType(), ui::TableViewCellAccessoryType::None);
}

// Every function of the broker's menu tapped: its page, titled with the item's name, under its
// margin quick type.
TEST_F(MarginMenuTest, EachFunctionOpensItsPageUnderItsQuickType) {
  auto menu = openMenu();
  ASSERT_TRUE(until([&] { return !busy(); }));
  const struct {
    const char* name;
    const char* page;
    int32_t quickType;
  } rows[] = {
      {"信用持仓", "WTMarginAssertController", 1},       {"综合查询", "WTComplexMenuController", 1},
      {"资产负债查询", "MarginBalanceTable", 0},         {"直接还款", "WTCashPayMoneyController", 4},
      {"卖券还款", "WTSellStockPayMoneyController", 4},  {"直接还券", "WTHoldStockPayStockController", 5},
      {"买券还券", "WTBuyStockPayStockController", 5},   {"担保品划转", "CollateralTransferLogin", 6},
      {"新股申购", "WTNewStockOfNewRulesViewController", 0}, {"融资融券须知", "WTNetViewController", 0},
      {"密码修改", "AccountPass", 0},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.name);
    auto& table = *menu->menuTableView();
    std::optional<ui::IndexPath> at;
    const auto& list = menu->TradeMenuList();
    for (size_t sec = 0; sec < list.size(); ++sec)
      for (size_t row = 0; row < list[sec].size(); ++row)
        if (list[sec][row].stringFor("minName") == r.name) at = ui::IndexPath{int64_t(sec), int64_t(row)};
    ASSERT_TRUE(at);
    table.scrollToRowAtIndexPath(*at, ui::TableViewScrollPosition::Middle, false);
    driver.runUntilIdle();
    ASSERT_TRUE(tapRow(*menu, r.name));
    pass(1);  // the push's animation
    EXPECT_EQ(topName(), r.page);
    EXPECT_EQ(top()->title(), r.name);
    EXPECT_EQ(data->MarginQuickType(), r.quickType);
    until([&] { return !busy(); });
    shell->nav->popToViewController(menu, false);
    driver.runUntilIdle();
    ASSERT_EQ(top(), menu);
  }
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

// "退出委托" tapped: the question, then the log-out and the login page, a new one titled with the
// broker, or the one already under the menu.
TEST_F(MarginMenuTest, ExitAsksThenLogsOutToTheLoginPage) {
  for (const bool loginBelow : {false, true}) {
    SCOPED_TRACE(loginBelow);
    ASSERT_TRUE(logIn("880001", "111111", 1));
    auto menu = openMenu(false);
    ASSERT_TRUE(assetsShown(*menu));
    ui::ViewControllerPtr login;
    if (loginBelow) {
      login = YRKTradePages::make(YRKTradePages::kLogin);
      shell->nav->setViewControllers({login, menu}, false);
      driver.runUntilIdle();
    }
    // The exit row is the last one, under the functions.
    auto& table = *menu->menuTableView();
    table.scrollToRowAtIndexPath({static_cast<int64_t>(menu->TradeMenuList().size()) - 1, 0},
                                 ui::TableViewScrollPosition::Bottom, false);
    driver.runUntilIdle();
    auto exit = ui::test::find(table, ui::test::Query::withIdentifier("MarginMenuExit"));
    ASSERT_TRUE(exit && driver.tap(*exit));
    driver.runUntilIdle();
    ASSERT_TRUE(alertSays("您确定要退出委托吗？"));
    ASSERT_TRUE(panel("系统提示"));
    ASSERT_TRUE(tapIn("系统提示", "确定"));
    pass(1);  // the pop or push
    EXPECT_TRUE(YRKTradePages::isPage(*top(), YRKTradePages::kLogin));
    if (loginBelow) {
      EXPECT_EQ(top(), login);
    } else {
      EXPECT_EQ(top()->title(), "回环证券");
    }
    EXPECT_FALSE(trade().isTradeLogined());
    EXPECT_EQ(trade().tradeLoginInfo(), nullptr);
  }
}

// The jumps other pages left for the menu: each opens its page once, with its kind and code,
// under its margin quick type, and is forgotten; a fast trade asks no assets on that showing.
TEST_F(MarginMenuTest, TheJumpsLeftForTheMenuOpenTheirPageOnceAndAreForgotten) {
  ASSERT_TRUE(logIn("880001", "111111", 1));
  // The broker's id, as the login page leaves it on the account.
  data->tradeAccountInfo()->setSecurityCompanyId("1");
  struct Case {
    const char* tradeType;
    const char* wtfastType;
    bool offersNewStock;  // the broker's function menu has 31100
    const char* page;     // "" nothing opens
    int32_t busSellType;  // -1: not an order form
    int32_t quickType;
    const char* title;    // "" not looked at
    int32_t listType;     // -1 not looked at
  };
  const Case cases[] = {
      {"unloginmr", "", false, "WTMarginEntrustBuyController", 0, 1, "", -1},
      {"unloginmc", "", false, "WTMarginEntrustSellController", 1, 1, "", -1},
      {"unlogincd", "", false, "WTMarginWithdranalsViewController", -1, 1, "", -1},
      {"unloginxx", "", false, "", -1, 0, "", -1},
      {"", "138", false, "WTMarginEntrustBuyController", 0, 1, "", -1},
      {"", "139", false, "WTMarginEntrustSellController", 1, 1, "", -1},
      {"", "141", false, "WTMarginEntrustBuyController", 0, 1, "", -1},
      {"", "141", true, "WTNewStockOfNewRulesViewController", -1, 0, "新股", -1},
      {"", "183", false, "QVStockListDateController", -1, 0, "", 8},
      {"", "184", false, "QVStockListDateController", -1, 0, "", 7},
      {"", "999", false, "", -1, 0, "", -1},
  };
  const fnd::Value notices = peers.brokerNotices().at(0)["data"];
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.tradeType) + c.wtfastType + (c.offersNewStock ? " 31100" : ""));
    // The pages of the case before go first: a page that goes may forget a jump on its way.
    retireNavigation();
    fnd::Value info = fnd::Value::array();
    for (const fnd::Value& entry : notices.items()) {
      fnd::Value copy = fnd::Value::dictionary();
      for (const auto& [key, value] : entry.entries()) copy.set(key, value);
      if (c.offersNewStock && entry["id"].intValue() == 1)
        copy.set("virudCommon", fnd::Value::array({item(1, 31100, "新股申购")}));
      info.append(copy);
    }
    fnd::UserDefaults::standard().setObject(fnd::Value::dictionary({{"time", WTUserManagement::today()}, {"info", info}}),
                                            WTUserManagement::kIndependentAPPInfoList);
    data->setTradeType(c.tradeType);
    data->setTradeCode(*c.tradeType ? "600100" : "");
    data->setWtfastType(c.wtfastType);
    data->setWtfastCode(*c.wtfastType ? "600100" : "");
    data->setTradePrice("10.00");
    data->setWtfastPrice("10.00");
    const size_t assetsAsked = peers.gateway().receivedCount(12132);

    auto menu = openMenu(false);
    pass(1);  // the push's animation
    EXPECT_EQ(data->tradeType(), "");
    EXPECT_EQ(data->tradeCode(), "");
    EXPECT_EQ(data->wtfastType(), "");
    EXPECT_EQ(data->MarginQuickType(), c.quickType);
    if (*c.page == 0) {
      EXPECT_EQ(top(), menu);
    } else {
      EXPECT_EQ(topName(), c.page);
    }
    if (c.busSellType >= 0) {
      auto form = topAs<WTMarginEntrustBaseController>();
      ASSERT_TRUE(form);
      EXPECT_EQ(form->busSellType(), c.busSellType);
      EXPECT_EQ(form->stockCode(), "600100");
    }
    if (*c.title) {
      EXPECT_EQ(top()->title(), c.title);
    }
    if (c.listType >= 0) {
      auto list = topAs<WTListBaseController>();
      ASSERT_TRUE(list);
      EXPECT_EQ(list->listType(), c.listType);
    }
    if (std::string(c.tradeType) == "unlogincd" || std::string(c.tradeType) == "unloginxx") {
      EXPECT_EQ(data->tradePrice(), "");
      EXPECT_EQ(data->wtfastPrice(), "");
    }
    if (*c.wtfastType) {
      EXPECT_TRUE(until([&] { return !busy(); }));
      EXPECT_EQ(peers.gateway().receivedCount(12132), assetsAsked);
    } else {
      EXPECT_TRUE(until([&] { return peers.gateway().receivedCount(12132) > assetsAsked && !busy(); }));
    }
  }
}

// The total profit's colour follows its sign; an answer without a record changes nothing.
TEST_F(MarginMenuTest, TheProfitsColourFollowsItsSign) {
  auto menu = openMenu();
  ASSERT_TRUE(assetsShown(*menu));
  auto theme = YRKProjectContext::sharedInstance().currentTheme();
  ASSERT_TRUE(theme);
  const struct {
    const char* profit;
    gfx::Color colour;
  } cases[] = {{"-12.5", TradeMargin::kSellColor}, {"0.00", gfx::Color::black()}, {"3", *theme->colorWithID(402)}};
  for (const auto& c : cases) {
    menu->setCapitalInfo(fnd::Value::dictionary({{"1087", "9"}, {"1064", c.profit}}));
    EXPECT_EQ(menu->dayBreakevenLab()->text(), c.profit);
    EXPECT_EQ(menu->dayBreakevenLab()->textColor(), c.colour) << c.profit;
  }
  menu->setCapitalInfo(fnd::Value::array());
  EXPECT_EQ(menu->totalAssetsLab()->text(), "9");
  EXPECT_EQ(menu->dayBreakevenLab()->text(), "3");
}

// The header at 375 points, whatever channel the login took: the asset figures and captions
// inside the screen, those of the second column clear of "银证转账"; the icons a row of squares.
TEST_F(MarginMenuTest, TheHeaderKeepsItsColumnsOnEveryLoginKind) {
  ASSERT_TRUE(logIn("880001", "111111", 1));
  auto current = data->tradeAccountInfo();
  ASSERT_TRUE(current);
  const double column = (375.0 - 20) / 3;
  for (int32_t kind : {0, 1, 2}) {
    SCOPED_TRACE(kind);
    current->setYunLoginType(kind);
    auto menu = openMenu(false);
    auto header = menu->tableHeaderView();
    ASSERT_TRUE(header);
    auto frameOf = [&](const ui::ViewPtr& v) { return v ? v->frame() : gfx::Rect{}; };
    auto caption = [&](const char* text) { return frameOf(ui::test::find(*header, ui::test::Query::withText(text))); };
    const std::pair<gfx::Rect, gfx::Point> cells[] = {
        {caption("总资产"), {10, 10}},
        {caption("证券市值"), {column + 10, 10}},
        {caption("总盈亏"), {2 * column + 20, 10}},
        {caption("可用资金"), {10, 70}},
        {caption("可取资金"), {column + 10, 70}},
        {menu->totalAssetsLab()->frame(), {10, 35}},
        {menu->totalValuesLab()->frame(), {column + 10, 35}},
        {menu->dayBreakevenLab()->frame(), {2 * column + 20, 35}},
        {menu->availableFundsLab()->frame(), {10, 95}},
        {menu->advisableLab()->frame(), {column + 10, 95}},
    };
    for (const auto& [frame, origin] : cells) {
      EXPECT_NEAR(frame.x(), origin.x, 0.01);
      EXPECT_EQ(frame.y(), origin.y);
      EXPECT_LE(frame.maxX(), 375);
    }
    const gfx::Rect transfer = frameOf(ui::test::find(*header, ui::test::Query::withIdentifier("MarginBankTransfer")));
    EXPECT_NEAR(transfer.x(), 2 * column + 20, 0.01);
    EXPECT_EQ(transfer.y(), 79);
    EXPECT_LE(caption("可取资金").maxX(), transfer.x());
    EXPECT_LE(menu->advisableLab()->frame().maxX(), transfer.x());
    const auto& icons = menu->iconButtons();
    ASSERT_EQ(icons.size(), 5u);
    for (size_t i = 0; i < icons.size(); ++i)
      EXPECT_EQ(icons[i]->frame(), (gfx::Rect{75.0 * static_cast<double>(i), 131, 75, 75})) << i;
    EXPECT_EQ(header->frame().height(), 65 + 375.0 / 5 + 131);
  }
}

TEST_F(MarginMenuTest, GoldensOfTheMenu) {
  auto& themes = YRKUIThemeManger::sharedYRKUIThemeManger();
  const ScopedThemeRestore keptTheme;
  const auto goldens = quillon::test::sourceFolderOf(__FILE__) / "testdata";
  ASSERT_TRUE(logIn("880001", "111111", 1));
  for (const auto& [theme, themeName] : {std::pair<uint64_t, std::string>{1, "light"}, {0, "dark"}}) {
    themes.changeThemeWithIndex(theme);
    // Reached as a user reaches it: the trade tab's root, which gives the bar its colour, opens it.
    showTradeRoot();
    ASSERT_TRUE(until([&] { return topAs<MarginTradeMenu>() != nullptr; }, 5)) << topName();
    auto menu = topAs<MarginTradeMenu>();
    ASSERT_TRUE(assetsShown(*menu));
    pass(1);
    EXPECT_TRUE(gfx::test::matchesGolden(ui::renderScreen(1), goldens / ("MarginMenu_" + themeName + ".png"), 8, 0.01))
        << themeName;
  }
}

// "综合查询" of the menu, its "合约查询", and each row of the contract menu: the debt list of its
// title and list type.
TEST_F(MarginMenuTest, TheContractMenuOfTheQueriesOpensEachDebtList) {
  auto menu = openMenu();
  ASSERT_TRUE(until([&] { return !busy(); }));
  ASSERT_TRUE(tapRow(*menu, "综合查询"));
  pass(1);
  auto queries = top();
  ASSERT_EQ(topName(), "WTComplexMenuController");
  ASSERT_TRUE(driver.tapText("合约查询"));
  pass(1);
  auto contracts = topAs<WTContractMenuController>();
  ASSERT_TRUE(contracts);
  EXPECT_EQ(contracts->title(), "合约查询");
  const struct {
    const char* title;
    const char* page;
    int32_t listType;
  } rows[] = {{"未偿还融资负债", "WTMarginStockListController", 1122},
              {"未偿还融券负债", "WTMarginStockListController", 1123},
              {"已偿还融资负债", "WTMarginListDateController", 1124},
              {"已偿还融券负债", "WTMarginListDateController", 1125}};
  EXPECT_EQ(contracts->menuData().size(), std::size(rows));
  for (const auto& r : rows) {
    SCOPED_TRACE(r.title);
    auto row = ui::test::find(*contracts->menuTableView(), ui::test::Query::withText(r.title));
    ASSERT_TRUE(row && driver.tap(*row));
    pass(1);
    EXPECT_EQ(topName(), r.page);
    auto list = topAs<WTListBaseController>();
    ASSERT_TRUE(list);
    EXPECT_EQ(list->listType(), r.listType);
    EXPECT_EQ(list->title(), r.title);
    ASSERT_TRUE(until([&] { return !busy(); }));
    shell->nav->popViewController(false);
    driver.runUntilIdle();
    ASSERT_EQ(top(), contracts);
  }
  EXPECT_NE(queries, nullptr);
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
