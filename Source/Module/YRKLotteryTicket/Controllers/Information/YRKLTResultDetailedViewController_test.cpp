// The result history page: services and end states as tables, then the page against the lottery
// peer: its first request, paging on with a pull from the bottom, a pull from the top taking the
// list back to page 1, the end of the list, the bet buttons, the rows opening a draw, the tab
// opening the page, and its pictures in both themes.
#include "YRKLTResultDetailedViewController.h"

#include <set>

#include <gtest/gtest.h>

#include "LotteryServer.h"
#include "SubInterfacePeerJson.h"
#include "UIKit/NavigationController.h"
#include "UIKit/UITest.h"
#include "UIKit/Window.h"
#include "UIViewController+HUD.h"
#include "YRKLTLotteryResultCell.h"
#include "YRKLTLotteryResultViewController.h"
#include "YRKLTPeerTestSupport.h"
#include "YRKLTTimesDetailViewController.h"
#include "YRKPageJumpServices.h"
#include "YRKUIThemeManger.h"
#include "testing/PageGallery.h"

namespace yrk {
namespace YRKLTResultDetailedViewController_test {

using Page = YRKLTResultDetailedViewController;
using quillon::peers::LotteryServer;

TEST(ResultDetailedPage, ServicesBetPagesAndRowStyles) {
  const struct {
    int64_t game;
    int service;
    const char* bet;
    int32_t first, other;
  } rows[] = {
      {1, 204, "YRKLTWelFareTickets3DViewController", 1, 2},   {2, 205, "YRKLTDoubleColorBallViewConTroller", 1, 2},
      {3, 205, "YRKLTSeVenHappyLotteryViewController", 1, 2},  {4, 205, "YRKLTBigHappyBetViewController", 1, 2},
      {5, 204, "YRKLTRankThreeViewController", 1, 2},          {6, 204, "YRKLTRankFiveViewController", 1, 2},
      {7, 204, "YRKLTSevenStarTicketsViewConTroller", 1, 2},   {101, 203, "YRKLTZc14LotteryCathecticViewController", 1, 2},
      {102, 203, "YRKLTZc9LotteryCathecticViewController", 1, 2}, {103, 203, "", 1, 2},
      {104, 203, "", 1, 2},                                     {204, 206, "YRKLTElevnSelectFiveViewController", 4, 5},
      {205, 206, "YRKLTBetQuick3ViewController", 4, 5},         {207, 206, "YRKLTPoker3ViewController", 4, 5},
      {0, 0, "", 1, 2},                                         {8, 0, "", 1, 2},
      {121, 0, "", 1, 2},                                       {206, 0, "", 1, 2},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.game);
    EXPECT_EQ(Page::serviceOf(r.game), r.service);
    EXPECT_EQ(Page::betPageOf(r.game), r.bet);
    EXPECT_EQ(Page::cellTypeOf(r.game, 0), r.first);
    EXPECT_EQ(Page::cellTypeOf(r.game, 3), r.other);
  }
}

TEST(ResultDetailedPage, EndStates) {
  using E = Page::EndState;
  // A 667-point screen: rows fill it from 554 / 58 -> 10 rows on.
  const struct {
    size_t shown;
    bool brought;
    E state;
  } cases[] = {{20, true, E::More}, {10, true, E::More}, {9, true, E::End}, {5, true, E::End},
               {0, false, E::Empty}, {40, false, E::End}};
  for (const auto& c : cases) EXPECT_EQ(Page::endStateOf(c.shown, c.brought, 667, 20), c.state) << c.shown;
}

class ResultDetailedPageTest : public test::LotteryPeerTest {
 protected:
  // A fixed server clock (2026-12-28 12:00 UTC), so the draws (and the pictures) stay the same.
  ResultDetailedPageTest() : LotteryPeerTest(LotteryServer::Options{[] { return int64_t{1798459200}; }}) {}
  void SetUp() override {
    test::LotteryPeerTest::SetUp();
    if (HasFatalFailure()) return;
    window = std::make_shared<ui::Window>(gfx::Rect{0, 0, 375, 667});
    window->makeKeyAndVisible();
    nav = std::make_shared<ui::NavigationController>(CMViewController::create<CMViewController>());
    ui::setRootViewController(*window, nav);
  }
  void TearDown() override {
    ui::setRootViewController(*window, nullptr);
    ui::WindowRegistry::shared().reset();
    YRKLTLotteryResultViewController::setLastAppearanceRefreshTime(0);
    test::LotteryPeerTest::TearDown();
  }
  bool wait(const std::function<bool()>& condition) {
    for (int i = 0; i < 400; ++i) {
      if (condition()) return true;
      test::waitUntil(condition, 0.05);
      driver.advance(0.05);
    }
    return condition();
  }
  // The history requests the peer saw, in order.
  std::vector<fnd::Value> historyRequests() {
    std::vector<fnd::Value> out;
    for (const auto& item : json.requestItems(3004))
      if (item["data"]["type"].intValue() % 1000 == 118) out.push_back(item);
    return out;
  }
  std::shared_ptr<Page> open(int64_t game, const std::string& title) {
    auto page = CMViewController::create<Page>();
    page->setNavTitle(title, game, "");
    nav->pushViewController(page, false);
    // The list comes in one main-queue block and the indicator goes in the next, which the
    // message centre's thread may post a moment later.
    EXPECT_TRUE(wait([&] { return !page->listData0().empty() && !UIViewController_HUD::showing(*page); }));
    driver.advance(1);
    return page;
  }
  std::string issueOfRow(Page& page, size_t row) { return page.listData0()[row].gameId; }

  std::shared_ptr<ui::Window> window;
  std::shared_ptr<ui::NavigationController> nav;
  ui::test::Driver driver;
};

TEST_F(ResultDetailedPageTest, PagesOnFromTheBottomAndBackToPageOneFromTheTop) {
  auto page = open(2, "双色球");
  auto sent = historyRequests();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0]["header"]["service"].str(), "205");
  EXPECT_EQ(sent[0]["header"]["client"].str(), "54");
  EXPECT_EQ(sent[0]["header"]["apiVersion"].str(), "1.0");
  EXPECT_TRUE(sent[0]["header"]["channelNum"].isNil()) << "only service 203 sends the channel";
  EXPECT_EQ(sent[0]["data"]["type"].intValue(), 2118);
  EXPECT_EQ(sent[0]["data"]["pageNumber"].str(), "1");
  EXPECT_EQ(sent[0]["data"]["pageSize"].str(), "20");

  // The newest draw first, as the peer numbers and draws them.
  ASSERT_EQ(page->listData0().size(), 20u);
  const std::string newest = issueOfRow(*page, 0);
  EXPECT_EQ(page->listData0()[0].result, lottery.issueResult(2, newest));
  EXPECT_FALSE(page->isReachedTheEnd()) << "20 rows fill the screen: paging stays open";
  EXPECT_TRUE(page->endLabel()->isHidden());

  // A pull from the bottom asks for page 2 at once, with the short header, and appends.
  auto table = page->resultDetailedTableView();
  page->refreshDataViewLoadTypeIndexPath(*table, true, {0, 19});
  ASSERT_TRUE(wait([&] { return page->listData0().size() == 40; }));
  sent = historyRequests();
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent[1]["data"]["pageNumber"].str(), "2");
  EXPECT_EQ(sent[1]["header"]["service"].str(), "205");
  EXPECT_EQ(sent[1]["header"]["isSecret"].str(), "0");
  EXPECT_FALSE(sent[1]["header"]["channelNum"].isNil());
  EXPECT_TRUE(sent[1]["header"]["client"].isNil());
  EXPECT_EQ(page->curPageNo(), 2);
  EXPECT_TRUE(page->isLoading());
  EXPECT_EQ(issueOfRow(*page, 0), newest);
  EXPECT_NE(issueOfRow(*page, 20), issueOfRow(*page, 19));

  // A pull from the top: page 1 again, 0.3 s later, replacing the rows.
  page->refreshDataViewLoadTypeIndexPath(*table, false, {0, 0});
  EXPECT_EQ(historyRequests().size(), 2u) << "the pull asks 0.3 s later";
  ASSERT_TRUE(wait([&] { return page->listData0().size() == 20; }));
  sent = historyRequests();
  ASSERT_EQ(sent.size(), 3u);
  EXPECT_EQ(sent[2]["data"]["pageNumber"].str(), "1");
  EXPECT_EQ(page->curPageNo(), 1);
  EXPECT_FALSE(page->isLoading());
  EXPECT_EQ(issueOfRow(*page, 0), newest);

  // The rows: style 1 first, 2 after it; issue and time on the header line.
  auto first = std::dynamic_pointer_cast<YRKLTLotteryResultCell>(page->cellForRowAtIndexPath(*table, {0, 0}));
  auto second = std::dynamic_pointer_cast<YRKLTLotteryResultCell>(page->cellForRowAtIndexPath(*table, {0, 1}));
  ASSERT_TRUE(first && second);
  EXPECT_EQ(first->cellType(), 1);
  EXPECT_EQ(second->cellType(), 2);
  EXPECT_EQ(first->scheduledLabel()->text(), "第" + page->listData0()[0].gameName + "期");
  EXPECT_EQ(first->gameId(), newest);
}

TEST_F(ResultDetailedPageTest, AFingerPushingTheFootUpAsksForTheNextPage) {
  auto page = open(2, "双色球");
  auto table = page->resultDetailedTableView();
  const size_t shown = page->listData0().size();
  table->layoutIfNeeded();
  table->setContentOffset({0, std::max(0.0, table->contentSize().height - table->bounds().height())});
  driver.runUntilIdle();
  // A point of the rows shown (the table's bounds follow its offset).
  ASSERT_TRUE(driver.dragFrom(*table, {180, table->bounds().maxY() - 40}, 0, -320, 120));
  ASSERT_TRUE(wait([&] { return page->listData0().size() > shown; }));
  EXPECT_EQ(page->curPageNo(), 2);
  EXPECT_EQ(historyRequests().back()["data"]["pageNumber"].str(), "2");
}

TEST_F(ResultDetailedPageTest, TheLastPageEndsTheList) {
  // The peer's pools go back a thousand days; far pages come back empty.
  auto page = open(103, "半全场");
  auto sent = historyRequests();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0]["header"]["service"].str(), "203");
  EXPECT_EQ(sent[0]["header"]["isSecret"].str(), "0");
  EXPECT_FALSE(sent[0]["header"]["channelNum"].isNil());
  EXPECT_EQ(sent[0]["data"]["type"].intValue(), 103118);
  EXPECT_FALSE(page->isReachedTheEnd());

  // Paging past the last issue: no rows come, the list ends with its message and keeps its rows.
  const size_t shown = page->listData0().size();
  fnd::Value far = fnd::Value::dictionary({{"type", 103}, {"service", "203"}, {"pageSize", "20"}, {"pageNumber", 9999}});
  page->refreshDataViewLoadTypeIndexPath(*page->resultDetailedTableView(), true, {0, 19});
  ASSERT_TRUE(wait([&] { return page->listData0().size() == shown + 20; }));
  page->refreshData(far);
  ASSERT_TRUE(wait([&] { return page->isReachedTheEnd(); }));
  EXPECT_EQ(page->listData0().size(), shown + 20);
  EXPECT_EQ(page->endLabel()->text(), Page::kAllLoaded);
  EXPECT_FALSE(page->endLabel()->isHidden());
  EXPECT_EQ(historyRequests().back()["data"]["type"].intValue(), 103118);

  // Once ended, a pull from the bottom asks for nothing more.
  const size_t asked = historyRequests().size();
  page->refreshDataViewLoadTypeIndexPath(*page->resultDetailedTableView(), true, {0, 39});
  driver.advance(1);
  EXPECT_EQ(historyRequests().size(), asked);

  // Its bet button leads nowhere and stays inert.
  ASSERT_EQ(page->betButtons().size(), 1u);
  EXPECT_EQ(page->betButtons()[0]->titleForState(ui::ControlState::Normal).value_or(""), "半全场 投注");
  page->betAction(*page->betButtons()[0]);
  driver.runUntilIdle();
  EXPECT_FALSE(nav->presentedViewController());
}

TEST_F(ResultDetailedPageTest, AGameOfNoServiceAsksNothing) {
  for (int64_t game : {int64_t{0}, int64_t{121}}) {
    auto page = CMViewController::create<Page>();
    page->setNavTitle("", game, "");
    nav->pushViewController(page, false);
    driver.advance(1);
    EXPECT_EQ(page->requestsSent(), 0) << game;
    EXPECT_TRUE(page->listData0().empty());
    EXPECT_EQ(page->resultDetailedTableView()->numberOfRowsInSection(0), 0);
    nav->popViewController(false);
    driver.runUntilIdle();
  }
  EXPECT_TRUE(historyRequests().empty());
}

TEST_F(ResultDetailedPageTest, BetButtonsAndRowTaps) {
  auto pools = open(101, "胜负彩/任选九");
  ASSERT_EQ(pools->betButtons().size(), 2u);
  EXPECT_EQ(pools->betButtons()[0]->titleForState(ui::ControlState::Normal).value_or(""), "胜负彩 投注");
  EXPECT_EQ(pools->betButtons()[0]->tag(), 101);
  EXPECT_EQ(pools->betButtons()[1]->titleForState(ui::ControlState::Normal).value_or(""), "任选九 投注");
  EXPECT_EQ(pools->betButtons()[1]->tag(), 102);
  EXPECT_EQ(pools->betButtons()[1]->frame().x(), 187.5);
  nav->popViewController(false);
  driver.runUntilIdle();

  // A number game's row opens the draw's detail with its issue.
  auto balls = open(2, "双色球");
  ASSERT_EQ(balls->betButtons().size(), 1u);
  EXPECT_EQ(balls->betButtons()[0]->titleForState(ui::ControlState::Normal).value_or(""), "双色球 投注");
  EXPECT_EQ(balls->betButtons()[0]->tag(), 2);
  balls->resultDetailedTableView()->tapRowAtIndexPath({0, 1});
  driver.advance(1);
  auto detail = std::dynamic_pointer_cast<YRKLTTimesDetailViewController>(nav->topViewController());
  ASSERT_TRUE(detail);
  EXPECT_EQ(detail->currentGameTypeId(), 2);
  ASSERT_TRUE(wait([&] { return detail->detail() != nullptr; }));
  EXPECT_EQ(detail->detail()->gameName, issueOfRow(*balls, 1)) << "the tapped row's draw";
  nav->popViewController(false);
  driver.runUntilIdle();

  // A fast game's rows have no detail page: a tap leaves the page where it is.
  auto fast = open(205, "快3");
  auto cell = std::dynamic_pointer_cast<YRKLTLotteryResultCell>(
      fast->cellForRowAtIndexPath(*fast->resultDetailedTableView(), {0, 0}));
  ASSERT_TRUE(cell);
  EXPECT_EQ(cell->cellType(), 4);
  fast->resultDetailedTableView()->tapRowAtIndexPath({0, 0});
  driver.advance(1);
  EXPECT_EQ(nav->topViewController(), fast);
}

TEST_F(ResultDetailedPageTest, AViewBuiltAgainAfterAMemoryWarningShowsPageOneOnce) {
  auto page = open(2, "双色球");
  auto table = page->resultDetailedTableView();
  page->refreshDataViewLoadTypeIndexPath(*table, true, {0, 19});
  ASSERT_TRUE(wait([&] { return page->listData0().size() == 40 && !UIViewController_HUD::showing(*page); }));
  table->tapRowAtIndexPath({0, 1});
  driver.advance(1);
  ASSERT_TRUE(std::dynamic_pointer_cast<YRKLTTimesDetailViewController>(nav->topViewController()));
  page->didReceiveMemoryWarning();
  ASSERT_FALSE(page->isViewLoaded());

  // Back on the page: its view is built again and asks for page 1, which replaces the rows.
  const size_t asked = historyRequests().size();
  nav->popViewController(false);
  ASSERT_TRUE(wait([&] { return historyRequests().size() == asked + 1 && !UIViewController_HUD::showing(*page); }));
  driver.advance(1);
  EXPECT_EQ(historyRequests().back()["data"]["pageNumber"].str(), "1");
  EXPECT_EQ(page->curPageNo(), 1);
  EXPECT_FALSE(page->isLoading());
  ASSERT_EQ(page->listData0().size(), 20u);
  std::set<std::string> issues;
  for (const auto& draw : page->listData0()) issues.insert(draw.gameId);
  EXPECT_EQ(issues.size(), 20u) << "no draw twice";

  // One bet button, the one on the page, and it still presents the game's page.
  ASSERT_EQ(page->betButtons().size(), 1u);
  EXPECT_EQ(page->betButtons()[0]->superview(), page->view());
  EXPECT_EQ(page->resultDetailedTableView()->numberOfRowsInSection(0), 20);
}

TEST_F(ResultDetailedPageTest, TheTabsRowsOpenTheirHistory) {
  auto tab = CMViewController::create<YRKLTLotteryResultViewController>();
  nav->pushViewController(tab, false);
  ASSERT_TRUE(wait([&] { return !tab->listData().empty(); }));
  for (const char* game : {"2", "101", "207"}) {
    SCOPED_TRACE(game);
    int64_t row = -1;
    for (size_t i = 0; i < tab->listData().size(); ++i)
      if (tab->listData()[i]->gameTypeId == game) row = static_cast<int64_t>(i);
    ASSERT_GE(row, 0);
    tab->lotteryResultTableView()->tapRowAtIndexPath({0, row});
    driver.advance(1);
    auto history = std::dynamic_pointer_cast<Page>(nav->topViewController());
    ASSERT_TRUE(history);
    EXPECT_EQ(history->currentGameTypeId(), std::stoll(game));
    EXPECT_EQ(history->title(), YRKLTDrawResultGames::lotteryNameFromGameTypeId(std::stoll(game)));
    ASSERT_TRUE(wait([&] { return !history->listData0().empty(); }));
    nav->popViewController(false);
    driver.runUntilIdle();
  }
}

TEST_F(ResultDetailedPageTest, HistoriesInBothThemes) {
  auto& themes = YRKUIThemeManger::sharedYRKUIThemeManger();
  const uint64_t start = themes.themeIndex();
  const struct {
    int64_t game;
    const char* title;
    const char* name;
  } pages[] = {{2, "双色球", "Balls"},          {1, "福彩3D", "Digits"},     {5, "排列三", "RankThree"},
               {204, "11选5", "ElevenFive"},      {101, "胜负彩/任选九", "Pools"}, {205, "快3", "Quick3"},
               {207, "快乐扑克3", "Cards"}};
  for (const auto& [theme, themeName] : {std::pair<uint64_t, const char*>{1, "light"}, {0, "dark"}}) {
    themes.changeThemeWithIndex(theme);
    for (const auto& p : pages) {
      SCOPED_TRACE(p.name);
      nav->popToRootViewController(false);
      driver.runUntilIdle();
      open(p.game, p.title);
      quillon::gallery::checkWindowGolden(*window, __FILE__, "ResultHistory",
                                          std::string("ResultHistory") + p.name + "_" + themeName);
    }
  }
  themes.changeThemeWithIndex(start);
}

}  // namespace YRKLTResultDetailedViewController_test
}  // namespace yrk
