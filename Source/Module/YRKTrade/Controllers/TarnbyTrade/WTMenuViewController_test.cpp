// The affiliated broker's menu on a login of 990001 with 衡远证券回环's notice as the web site
// serves it: the function groups of "virudCommon", the marked assets, the icons, the jumps other
// pages ask for, the account-opening kit, the exit, and the goldens.

#include <gtest/gtest.h>

#include <map>

#include "Foundation/Calendar.h"
#include "Graphics/testing/ImageCompare.h"
#include "HttpServer.h"
#include "TestSupport/SourcePath.h"
#include "TradeGateway.h"
#include "UIKit/Render.h"
#include "QVEntrustBaseController.h"
#include "QVEntrustPages.h"
#include "QVHoldStockViewController.h"
#include "TradeMarginModel.h"
#include "WTMenuViewController.h"
#include "YRKPageJumpStandIns.h"
#include "YRKUIThemeManger.h"
#include "testing/OfflineBookTestSupport.h"
#include "testing/TradeMenuTestSupport.h"
#include "testing/TradeGoldenTestSupport.h"

namespace yrk::trade_test {
namespace WTMenuViewController_test {

using quillon::peers::TradePeers;

TEST(AffiliatedMenuFastJumpTest, EachValueOpensItsPageWhenItsConditionHolds) {
  struct Case {
    int64_t type;
    bool configured, own;
    const char* page;  // nullptr: nothing opens
    const char* argument;
    int64_t value;
    bool onCurrent;
  };
  const Case cases[] = {
      {137, true, false, "WTOTCEntrustController", "entrustType", 1302, true},
      {137, false, true, nullptr, "", 0, false},
      {138, false, false, "QVEntrustBuyController", "busSellType", 0, false},
      {139, false, false, "QVEntrustSellController", "busSellType", 1, false},
      {140, true, false, "FundEntrustSG", "", 0, false},
      {140, false, false, nullptr, "", 0, false},
      {141, true, false, "WTNewStockOfNewRulesViewController", "", 0, false},
      {141, false, false, "QVEntrustBuyController", "busSellType", 0, false},
      {142, true, false, "IFundEntrustSG", "", 0, false},
      {181, true, false, "FundEntrustRG", "", 0, true},
      {183, false, false, "QVStockListDateController", "listType", 8, false},
      {184, false, false, "QVStockListDateController", "listType", 7, false},
      {110142, false, true, "QVEntrustBuyController", "busSellType", 0, false},
      {110143, false, true, "QVEntrustSellController", "busSellType", 1, false},
      {110143, true, false, nullptr, "", 0, false},
      {110145, false, true, "FundAtone", "", 0, false},
      {110146, false, true, "WTHKStockEntrustController", "entrustDirection", 0, false},
      {110147, false, true, "WTHKStockEntrustController", "entrustDirection", 1, false},
      {110148, false, true, "WTHKStockListController", "listType", 1400, false},
      {0, true, true, nullptr, "", 0, false},  // "qvmc" reads 0
      {136, true, true, nullptr, "", 0, false},
  };
  for (const Case& c : cases) {
    const auto jump =
        WTMenuViewController::fastJump(c.type, "600100", [&](int64_t) { return c.configured; }, c.own);
    SCOPED_TRACE(c.type);
    if (!c.page) {
      EXPECT_FALSE(jump);
      continue;
    }
    ASSERT_TRUE(jump);
    EXPECT_EQ(jump->className, c.page);
    EXPECT_EQ(jump->onCurrentStack, c.onCurrent);
    if (*c.argument) {
      EXPECT_EQ(jump->arguments[c.argument].intValue(), c.value);
    }
    if (std::string(c.page) == "FundAtone") {
      EXPECT_EQ(jump->arguments.stringFor("fundCode"), "600100");
    }
  }
  EXPECT_EQ(WTMenuViewController::fastJump(141, "1", [](int64_t) { return true; }, false)->title, "新股");
}

class AffiliatedMenuTest : public TradeMenuTest {
 protected:

  bool logInAffiliated() {
    return logIn(TradePeers::kAffiliatedAccount, TradePeers::kAffiliatedPassword, 0, TradePeers::kAffiliatedBroker,
                 "13500135000", "975310");
  }
  std::shared_ptr<WTMenuViewController> openMenu(bool loggedIn = true) {
    if (loggedIn) {
      EXPECT_TRUE(logInAffiliated());
    }
    auto menu = std::dynamic_pointer_cast<WTMenuViewController>(YRKTradePages::make(YRKTradePages::kAffiliatedMenu));
    EXPECT_TRUE(menu);
    show(menu);
    return menu;
  }
  bool assetsShown(WTMenuViewController& menu) {
    return until([&] { return menu.totalAssetsLab()->text() != "--" && !busy(); });
  }
  // A row of the table (scrolled to), by its identifier after the prefix.
  std::shared_ptr<ui::View> row(WTMenuViewController& menu, const std::string& name) {
    const auto& list = menu.TradeMenuList();
    for (size_t s = 0; s < list.size(); ++s)
      for (size_t r = 0; r < list[s].size(); ++r)
        if ("Menu" + list[s][r].stringFor("minName") == name || (name == "MenuExit" && s + 1 == list.size()))
          menu.menuTableView()->scrollToRowAtIndexPath({static_cast<int64_t>(s), static_cast<int64_t>(r)},
                                                       ui::TableViewScrollPosition::Middle, false);
    driver.runUntilIdle();
    return ui::test::find(*menu.menuTableView(), ui::test::Query::withIdentifier("QVMenu" + name));
  }
  bool tapRow(WTMenuViewController& menu, const std::string& name) {
    auto cell = row(menu, name);
    return cell && driver.tap(*cell) && driver.runUntilIdle();
  }
  fnd::Value topArguments() const {
    // The order pages are real: what their openers set.
    if (auto order = std::dynamic_pointer_cast<QVEntrustBaseController>(top()))
      return fnd::Value::dictionary({{"busSellType", int64_t(order->busSellType())}, {"stockCode", order->stockCode()}});
    auto page = std::dynamic_pointer_cast<YRKPageJumpStandInPage>(top());
    return page ? page->arguments() : fnd::Value();
  }
  void back() {
    shell->nav->popViewController(false);
    driver.runUntilIdle();
  }
};

TEST_F(AffiliatedMenuTest, TheBrokersGroupsTheMarkedAssetsAndTheIcons) {
  fnd::UserDefaults::standard().setInteger(1, "LastLoginType");
  auto menu = openMenu();
  EXPECT_EQ(fnd::UserDefaults::standard().integerForKey("LastLoginType"), 0);
  // Groups 1-3 of the notice; its unknown id and its group past the count are left out.
  const auto sections = sectionIds(menu->TradeMenuList());
  ASSERT_EQ(sections.size(), 4u);
  EXPECT_EQ(sections[0], (std::vector<int64_t>{31100, 31200, 31300}));
  EXPECT_EQ(sections[1], (std::vector<int64_t>{31500, 31400, 31600}));
  EXPECT_EQ(sections[2], (std::vector<int64_t>{31700, 32021, 32022, 30100, 30110}));
  EXPECT_EQ(menu->TradeMenuList().back().at(0).stringFor("minName"), "退出委托");
  EXPECT_EQ(menu->heightForRowAtIndexPath(*menu->menuTableView(), {0, 0}), 40);
  EXPECT_EQ(menu->heightForRowAtIndexPath(*menu->menuTableView(), {3, 0}), 50);

  // The gateway's capital of the account, the record marked 1415 "1".
  ASSERT_TRUE(assetsShown(*menu));
  const fnd::Value assets = data->AssetsList();
  ASSERT_GT(assets.count(), 0u);
  fnd::Value marked = assets.items().front();
  for (const auto& r : assets.items())
    if (r.stringFor("1415") == "1") marked = r;
  EXPECT_EQ(menu->totalAssetsLab()->text(), marked.stringFor("1087"));
  EXPECT_EQ(menu->availableFundsLab()->text(), marked.stringFor("1078"));
  EXPECT_EQ(menu->advisableLab()->text(), marked.stringFor("1079"));
  EXPECT_EQ(menu->usableMoney(), marked.stringFor("1079"));

  // The icons: buy and sell with their side, the cancellation and the positions.
  struct Icon {
    size_t index;
    const char* page;
    int64_t busSellType;
  };
  for (const Icon& icon : {Icon{0, "QVEntrustBuyController", 0}, Icon{1, "QVEntrustSellController", 1},
                           Icon{2, "QVWithdranalsViewController", -1}, Icon{3, "QVHoldStockViewController", -1}}) {
    driver.tap(*menu->iconButtons()[icon.index]);
    pass(1);
    EXPECT_EQ(topName(), icon.page);
    if (icon.busSellType >= 0) {
      EXPECT_EQ(topArguments()["busSellType"].intValue(), icon.busSellType) << icon.page;
    }
    back();
  }
  // A function titled with its name; an unknown id was never listed.
  ASSERT_TRUE(tapRow(*menu, "Menu修改密码"));
  pass(1);
  EXPECT_EQ(topName(), "QVChangeAccountPass");
  EXPECT_EQ(top()->title(), "修改密码");
}

// The login puts the account into the offline book without figures; the menu's marked capital
// record and the positions of the order and position pages bring it up to date, and each position
// reply asks for the day's deals.
TEST_F(AffiliatedMenuTest, TheMarkedAssetsAndThePagesPositionsFeedTheOfflineBook) {
  offline_book_test::ScopedOfflineBook offline;
  auto menu = openMenu();
  ASSERT_TRUE(assetsShown(*menu));
  auto kept = [&] { return offline->accountInfoWithAccountName(TradePeers::kAffiliatedAccount, TradePeers::kAffiliatedBroker); };
  // The menu shows the assets it holds from before at once; the book takes the account with the
  // capital reply.
  ASSERT_TRUE(until([&] { return kept() != nullptr; }));
  fnd::Value marked;
  for (const auto& r : data->AssetsList().items())
    if (r.stringFor("1415") == "1") marked = r;
  ASSERT_TRUE(marked.isDictionary());
  EXPECT_EQ(kept()->totalAssert, marked.stringFor("1087"));
  EXPECT_EQ(kept()->avaliblePrice, marked.stringFor("1078"));
  EXPECT_FALSE(kept()->date.empty());

  const size_t positions = peers.gateway().book().account(TradePeers::kAffiliatedAccount).positions.size();
  ASSERT_GT(positions, 0u);
  for (size_t icon : {size_t(0), size_t(1), size_t(3)}) {
    ASSERT_TRUE(until([&] { return top() == menu && !busy(); }));
    kept()->listArray.clear();
    const size_t deals = peers.gateway().receivedCount(11140);
    driver.tap(*menu->iconButtons()[icon]);
    ASSERT_TRUE(until([&] { return kept()->listArray.size() == positions && !busy(); })) << icon;
    EXPECT_TRUE(until([&] { return peers.gateway().receivedCount(11140) > deals && !busy(); })) << icon;
    back();
  }
}

// The asset panel's columns at 375 points, whatever channel the login took: every figure and
// caption inside the screen, "可取资金" clear of "银证转账".
TEST_F(AffiliatedMenuTest, TheAssetColumnsKeepTheirPlaceOnEveryLoginKind) {
  ASSERT_TRUE(logInAffiliated());
  auto current = data->tradeAccountInfo();
  ASSERT_TRUE(current);
  const double column = (375.0 - 20) / 3;
  for (int32_t kind : {0, 1, 2}) {
    SCOPED_TRACE(kind);
    current->setYunLoginType(kind);
    auto menu = std::dynamic_pointer_cast<WTMenuViewController>(YRKTradePages::make(YRKTradePages::kAffiliatedMenu));
    ASSERT_TRUE(menu);
    show(menu);
    auto header = menu->tableHeaderView();
    auto frameOf = [&](const ui::ViewPtr& v) { return v ? v->frame() : gfx::Rect{}; };
    auto caption = [&](const char* text) { return frameOf(ui::test::find(*header, ui::test::Query::withText(text))); };
    struct Expected {
      gfx::Rect frame, want;
    };
    const Expected cells[] = {
        {caption("总资产"), {10, 10, 100, 25}},
        {caption("证券市值"), {column + 10, 10, 100, 25}},
        {caption("总盈亏"), {2 * column + 20, 10, 100, 25}},
        {caption("可用资金"), {10, 70, 100, 25}},
        {caption("可取资金"), {column + 10, 70, 100, 25}},
        {menu->totalAssetsLab()->frame(), {10, 35, 90, 25}},
        {menu->totalValuesLab()->frame(), {column + 10, 35, 90, 25}},
        {menu->dayBreakevenLab()->frame(), {2 * column + 20, 35, 100, 25}},
        {menu->availableFundsLab()->frame(), {10, 95, 90, 25}},
        {menu->advisableLab()->frame(), {column + 10, 95, 90, 25}},
    };
    for (const Expected& c : cells) {
      EXPECT_NEAR(c.frame.x(), c.want.x(), 0.01);
      EXPECT_EQ(c.frame.y(), c.want.y());
      EXPECT_EQ(c.frame.width(), c.want.width());
      EXPECT_EQ(c.frame.height(), c.want.height());
      EXPECT_LE(c.frame.maxX(), 375);
    }
    const gfx::Rect transfer = frameOf(ui::test::find(*header, ui::test::Query::withIdentifier("QVMenuBankTransfer")));
    EXPECT_NEAR(transfer.x(), 2 * column + 20, 0.01);
    EXPECT_LE(caption("可取资金").maxX(), transfer.x());
    EXPECT_LE(menu->advisableLab()->frame().maxX(), transfer.x());
    // The panel's four offers in the third column; only the bank transfers show.
    std::map<int64_t, std::shared_ptr<ui::Button>> offers;
    for (const auto& v : menu->totalAssetsLab()->superview()->subviews())
      if (auto b = std::dynamic_pointer_cast<ui::Button>(v)) offers[b->tag()] = b;
    ASSERT_EQ(offers.size(), 4u);
    const std::pair<int64_t, double> places[] = {{1, 20}, {2, 50}, {3, 79}, {4, 79}};
    for (const auto& [tag, y] : places) {
      ASSERT_TRUE(offers[tag]) << tag;
      EXPECT_NEAR(offers[tag]->frame().x(), 2 * column + 20, 0.01) << tag;
      EXPECT_EQ(offers[tag]->frame().y(), y) << tag;
      EXPECT_EQ(offers[tag]->frame().size, (gfx::Size{80, 30})) << tag;
      EXPECT_EQ(offers[tag]->isHidden(), tag != 4) << tag;
    }
  }
  current->setYunLoginType(0);
}

// An automatic re-login while the menu shows asks for the assets and the new-stock list again.
TEST_F(AffiliatedMenuTest, AnAutomaticReloginAsksTheNewStockListToo) {
  NewStockNoticeSite news(R"({"data":[{"DSymbol":"603999","code":"732999","name":"回环新股","fxj":"12.30"}]})");
  ASSERT_TRUE(news.start());
  // No news server while the menu first shows: nothing asked, nothing marked.
  auto menu = openMenu();
  ASSERT_TRUE(assetsShown(*menu));
  EXPECT_TRUE(menu->jsonReqDate().empty());
  news.use();
  const size_t capital = peers.gateway().receivedCount(11104);
  trade().setLoginStatus(0);
  fnd::NotificationCenter::defaultCenter().post(kNetChangedTradeAutoLoginNotification);
  ASSERT_TRUE(until([&] { return trade().loginStatus() == 2 && !busy(); }));
  EXPECT_TRUE(until([&] { return menu->hasNewStock() && !menu->jsonReqDate().empty(); }));
  EXPECT_EQ(news.asked(), 1);
  // The assets are asked on their own road: the request may still be on its way.
  EXPECT_TRUE(until([&] { return peers.gateway().receivedCount(11104) > capital; }));
}

// The function rows are white, keep no highlight and carry a disclosure mark; the lines between
// them run edge to edge. The exit row keeps its grey ground and no mark.
TEST_F(AffiliatedMenuTest, FunctionRowsAreWhiteWithADisclosureMark) {
  auto menu = openMenu();
  auto& table = *menu->menuTableView();
  EXPECT_EQ(table.separatorInset().left, 0);
  EXPECT_EQ(table.separatorInset().right, 0);
  auto cell = std::dynamic_pointer_cast<ui::TableViewCell>(row(*menu, "Menu修改密码"));
  ASSERT_TRUE(cell);
  EXPECT_EQ(cell->backgroundColor(), gfx::Color::white());
  EXPECT_EQ(cell->selectionStyle(), ui::TableViewCellSelectionStyle::None);
  EXPECT_EQ(cell->accessoryType(), ui::TableViewCellAccessoryType::DisclosureIndicator);
  const int64_t last = static_cast<int64_t>(menu->TradeMenuList().size()) - 1;
  auto exit = menu->cellForRowAtIndexPath(table, {last, 0});
  ASSERT_TRUE(exit);
  EXPECT_EQ(exit->backgroundColor(), gfx::Color::fromRGB(243, 243, 243));
  EXPECT_EQ(exit->accessoryType(), ui::TableViewCellAccessoryType::None);
}

// The new-stock notice is asked once a day, the day counted in UTC+8 whatever the device's zone:
// past 16:00 UTC a new day has begun.
TEST_F(AffiliatedMenuTest, TheNoticeIsAskedOnceADayOfUTCPlus8) {
  NewStockNoticeSite news(R"({"data":[]})");
  ASSERT_TRUE(news.start());
  struct Restore {
    Restore() { fnd::TimeZone::setLocal(fnd::TimeZone::utc()); }
    ~Restore() { fnd::TimeZone::setLocal(std::nullopt); }
  } restore;
  news.use();
  ASSERT_TRUE(logInAffiliated());
  constexpr double kChinaMidnight = 1735747200;  // 2025-01-02 00:00 in UTC+8
  clock->setWallTime(kChinaMidnight - 1800);
  auto menu = openMenu(false);
  ASSERT_TRUE(until([&] { return news.asked() == 1 && !menu->jsonReqDate().empty() && !busy(); }));
  EXPECT_EQ(menu->jsonReqDate(), "2025-01-01");
  EXPECT_FALSE(menu->hasNewStock());  // an empty notice lists no stock

  // 00:30 in UTC+8, still 2025-01-01 on the device: the next appearance asks again.
  clock->setWallTime(kChinaMidnight + 1800);
  push(CMViewController::create<CMViewController>());
  back();
  EXPECT_TRUE(until([&] { return news.asked() == 2 && menu->jsonReqDate() == "2025-01-02" && !busy(); }));
  // Later the same day: nothing more.
  push(CMViewController::create<CMViewController>());
  back();
  pass(1);
  EXPECT_EQ(news.asked(), 2);
}

TEST_F(AffiliatedMenuTest, LoggedOutOnlyTheExitShows) {
  auto menu = openMenu(false);
  ASSERT_EQ(menu->TradeMenuList().size(), 1u);
  EXPECT_EQ(menu->TradeMenuList()[0].at(0).stringFor("id"), "退出委托");
}

TEST_F(AffiliatedMenuTest, JumpsOtherPagesAskForOpenOnce) {
  ASSERT_TRUE(logInAffiliated());
  // The stock page's sell before the login: the sell page for the code, and "qvmc" keeps this
  // appearance from asking the assets.
  data->setAssetsList(fnd::Value::array());
  data->setTradeType("unloginmc");
  data->setTradeCode("600100");
  auto menu = openMenu(false);
  pass(1);
  EXPECT_EQ(topName(), "QVEntrustSellController");
  EXPECT_EQ(topArguments().stringFor("stockCode"), "600100");
  EXPECT_EQ(topArguments()["busSellType"].intValue(), 1);
  EXPECT_EQ(data->tradeType(), "");
  EXPECT_EQ(data->tradeCode(), "");
  EXPECT_EQ(menu->totalAssetsLab()->text(), "--");
  // Leaving the menu forgot the jump.
  EXPECT_EQ(data->wtfastType(), "");
  back();

  // A fast buy (138) from the quote page.
  push(CMViewController::create<CMViewController>());
  data->setWtfastType("138");
  data->setWtfastCode("000001");
  back();
  pass(1);
  EXPECT_EQ(topName(), "QVEntrustBuyController");
  EXPECT_EQ(topArguments().stringFor("stockCode"), "000001");
  back();
  EXPECT_EQ(data->wtfastType(), "");
  EXPECT_EQ(data->wtfastCode(), "");
  EXPECT_EQ(top(), menu);
}

TEST_F(AffiliatedMenuTest, TheAccountOpeningKitGetsTheAccountAndNoPassword) {
  fnd::UserDefaults::standard().setObject(fnd::Value("http://127.0.0.1:9"), "CRHKitServer");
  struct Restore {
    ~Restore() { fnd::UserDefaults::standard().removeObjectForKey("CRHKitServer"); }
  } restore;
  auto menu = openMenu();
  ASSERT_TRUE(tapRow(*menu, "Menu视频开户"));
  pass(1);
  auto kit = menu->videoKit();
  ASSERT_TRUE(kit);
  EXPECT_EQ(kit->username(), TradePeers::kAffiliatedAccount);
  EXPECT_EQ(kit->password(), "");
  EXPECT_EQ(kit->type(), "0");
  EXPECT_EQ(kit->configUrl(), "http://127.0.0.1:9/YRK/servers.xml");
  ASSERT_TRUE(kit->quitButton() && driver.tap(*kit->quitButton()));
  pass(1);
  EXPECT_FALSE(menu->videoKit());
  EXPECT_EQ(top(), menu);
}

TEST_F(AffiliatedMenuTest, ExitAsksThenLogsOutToTheLoginPage) {
  auto menu = openMenu();
  ASSERT_TRUE(assetsShown(*menu));
  auto exit = row(*menu, "MenuExit");
  ASSERT_TRUE(exit && driver.tap(*exit));
  driver.runUntilIdle();
  ASSERT_TRUE(alertSays("您确定要退出委托吗？"));
  ASSERT_TRUE(tapIn("系统提示", "确定"));
  pass(1);
  EXPECT_TRUE(YRKTradePages::isPage(*top(), YRKTradePages::kLogin));
  EXPECT_FALSE(trade().isTradeLogined());
}

// Saved accounts of both brokers whose passwords were typed in this run, chosen in turn in the
// account list of the menu's account strip: each time the chosen broker verifies the phone and
// logs the account in, and its menu takes the page's place.
TEST_F(AffiliatedMenuTest, TheAccountStripSwitchesBetweenTheTwoBrokersAccounts) {
  ASSERT_TRUE(logIn("880001", "111111"));
  ASSERT_TRUE(logInAffiliated());
  // The trade tab's root opens the logged-in broker's menu.
  showTradeRoot();
  ASSERT_TRUE(until([&] { return topAs<WTMenuViewController>() != nullptr; }, 5)) << topName();
  const std::pair<std::string, std::string> order[] = {
      {kBroker, "880001"}, {TradePeers::kAffiliatedBroker, TradePeers::kAffiliatedAccount}};
  for (int round = 0; round < 6; ++round) {
    const auto& [broker, number] = order[round % 2];
    SCOPED_TRACE(broker + " " + std::to_string(round));
    auto menu = topAs<WTCustomMenuBaseController>();
    ASSERT_TRUE(menu && menu->currentAccountView()) << topName();
    auto strip = menu->currentAccountView();
    ASSERT_TRUE(until([&] { return !busy(); }, 5));
    ASSERT_TRUE(driver.tap(*strip));
    auto list = strip->changeAccountAlertView();
    ASSERT_TRUE(list && list->isShow());
    std::shared_ptr<ui::View> row;
    for (const auto& cell : ui::test::findAll(*list->mTableView(), ui::test::Query::ofClass("ChangeAccountAlertViewCell")))
      if (ui::test::find(*cell, ui::test::Query::withText(number))) row = cell;
    ASSERT_TRUE(row);
    ASSERT_TRUE(driver.tap(*row));
    const auto switched = [&, broker = broker, number = number] {
      auto now = data->tradeAccountInfo();
      return trade().loginStatus() == 2 && now && now->securityCompanyName() == broker && now->tradeAccount() == number;
    };
    EXPECT_TRUE(until([&] { return switched() || alertsShown() > 0; }, WTViewBaseController::kOverlayTimeOut))
        << ::testing::PrintToString(alertTexts());
    pass(2);
    ASSERT_TRUE(switched()) << ::testing::PrintToString(alertTexts()) << topName();
    EXPECT_FALSE(alertSays(WTViewBaseController::kWrongPasswordText));
    EXPECT_EQ(topAs<WTMenuViewController>() != nullptr, broker == TradePeers::kAffiliatedBroker) << topName();
  }
}

// A new login that again belongs on this menu leaves the tab's root and a fresh menu only; a login
// of the common kind takes the place of the menu alone.
TEST_F(AffiliatedMenuTest, ANewLoginClearsTheStackOnlyForAnotherAffiliatedMenu) {
  ASSERT_TRUE(logInAffiliated());
  for (const bool affiliated : {true, false}) {
    SCOPED_TRACE(affiliated);
    auto root = show(std::make_shared<ui::ViewController>());
    auto between = std::make_shared<ui::ViewController>();
    push(between);
    auto menu = std::dynamic_pointer_cast<WTMenuViewController>(YRKTradePages::make(YRKTradePages::kAffiliatedMenu));
    ASSERT_TRUE(menu);
    push(menu);
    auto account = affiliated ? trade_test::account(TradePeers::kAffiliatedBroker, TradePeers::kAffiliatedAccount)
                              : trade_test::account(kBroker, "880001");
    menu->requestUserLoginSuccessIsPostNotification(account, false);
    driver.runUntilIdle();
    const auto stack = shell->nav->viewControllers();
    ASSERT_EQ(stack.size(), affiliated ? 2u : 3u);
    EXPECT_EQ(stack.front(), root);
    EXPECT_NE(stack.back(), menu);
    EXPECT_EQ(std::dynamic_pointer_cast<WTMenuViewController>(stack.back()) != nullptr, affiliated);
  }
}

TEST_F(AffiliatedMenuTest, GoldensOfTheMenu) {
  auto& themes = YRKUIThemeManger::sharedYRKUIThemeManger();
  const ScopedThemeRestore keptTheme;
  const auto goldens = quillon::test::sourceFolderOf(__FILE__) / "testdata";
  ASSERT_TRUE(logInAffiliated());
  for (const auto& [theme, themeName] : {std::pair<uint64_t, std::string>{1, "light"}, {0, "dark"}}) {
    themes.changeThemeWithIndex(theme);
    // Reached as a user reaches it: the trade tab's root, which gives the bar its colour, opens it.
    showTradeRoot();
    ASSERT_TRUE(until([&] { return topAs<WTMenuViewController>() != nullptr; }, 5)) << topName();
    auto menu = topAs<WTMenuViewController>();
    ASSERT_TRUE(assetsShown(*menu));
    pass(1);
    EXPECT_TRUE(gfx::test::matchesGolden(ui::renderScreen(1), goldens / ("AffiliatedMenu_" + themeName + ".png"), 8, 0.01))
        << themeName;
  }
}

}  // namespace WTMenuViewController_test
}  // namespace yrk::trade_test
