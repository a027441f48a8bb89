// The pools draw detail page: its prize and match grids from a detail, and the page against the
// loopback lottery server: the detail request, the grids showing the server's tiers, the match
// list folded out (asked each time) and in, the bet pages it presents, the share panel, and an
// issue the server does not know.
#include <gtest/gtest.h>

#include "LotteryServerIssues.h"
#include "YRKLTAnnouncementEntities.h"
#include "YRKLTPagePeerTestSupport.h"
#include "YRKLTShengFuCaiDetailResultViewController.h"
#include "YRKLTDrawFormat.h"
#include "YRKShareView.h"
#include "YRKLTResultGridView.h"
#include "YRKLTUIUtil.h"
#include "YRKLTZcLotteryCathecticViewController.h"

namespace yrk {
namespace YRKLTShengFuCaiDetailPage_test {

using Page = YRKLTShengFuCaiDetailResultViewController;
namespace LSD = quillon::peers::LotteryServer_detail;
using test::waitUntil;
// 2026-12-30 08:00 UTC: the issue drawn two days before is settled, its prizes known.
constexpr int64_t kNow = 1798617600;

// Checks the static grid builders without a page or a server: which texts are labels, which are
// values, and how amounts are written.
TEST(ShengFuCaiDetailGrids, PrizeAndMatchGridsFromTheDetail) {
  YRKLTSportsAnnouncementDetail d;
  d.game14GlobalAmont = "31234567";
  // A float counts in steps of 2 above 16777216, so the half would be lost there; a double keeps
  // it and gives "18,765,432.50".
  d.game14GlobalSurplus = "18765432.5";  // beyond a float's whole numbers
  d.game14WinCount1 = 12;
  d.game14WinAmt1 = 987654;
  d.game14WinCount2 = 0;  // no second-prize winner
  d.game14WinAmt2 = 0;
  d.game9GlobalAmount = "12000000";
  // An empty amount text is expected as "0.00", not as an empty field.
  d.game9GlobalSurplus = "";
  d.game9WinCount = 345;
  d.game9WinAmt = 2100;
  // Labels and values together fill the grid. Row 1 has 3 x 3 = 9 fields: three header labels, two
  // labels down the first column, and four values read line by line. Row 0 has no label column, so
  // its 2 x 2 fields are two labels and two values.
  struct Case {
    int row, columns, lines;
    bool labelColumn;
    std::vector<std::string> labels, values;
  } cases[] = {
      {0, 2, 2, false, {"胜负彩本期销量", "奖池奖金(元)"}, {"31234567", "18,765,432.50"}},
      {1, 3, 3, true, {"奖项", "中奖注数", "每注金额(元)", "一等奖", "二等奖"}, {"12", "987,654.00", "0", "0.00"}},
      {2, 2, 2, false, {"任选九本期销量", "奖池奖金(元)"}, {"12000000", "0.00"}},
      {3, 3, 2, true, {"奖项", "中奖注数", "每注金额(元)", "一等奖"}, {"345", "2,100.00"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.row);
    const Page::Grid g = Page::prizeGrid(c.row, d);
    EXPECT_EQ(g.columns, c.columns);
    EXPECT_EQ(g.lines, c.lines);
    EXPECT_EQ(g.labelColumn, c.labelColumn);
    EXPECT_EQ(g.labels, c.labels);
    EXPECT_EQ(g.values, c.values);
  }
  // Two lines beyond the header: 2 x 25 + 30.5 = 80.5.
  EXPECT_EQ(Page::gridRowHeight(3), 80.5);

  auto m = std::make_shared<YRKLTTeamPKInfoItem>();
  m->orderNumber = "1";
  // Markup in a team name has to come through as plain characters, neither removed nor escaped.
  m->homeTeam = "<b>主</b>";
  m->score = "2:1";
  m->awayTeam = "客";
  m->result = "3";
  const Page::Grid none = Page::matchGrid({});
  EXPECT_EQ(none.lines, 1) << "before the results come: the header line only";
  EXPECT_EQ(Page::gridRowHeight(none.lines), 30.5);
  const Page::Grid one = Page::matchGrid({m});
  EXPECT_EQ(one.labels, (std::vector<std::string>{"场次", "主队", "比分", "客队", "赛果"}));
  EXPECT_EQ(one.values, (std::vector<std::string>{"1", "<b>主</b>", "2:1", "客", "3"}));
}

// Runs the page against the loopback server with the clock set to kNow, so the issue numbers
// worked out from that time stay the same on each run.
class ShengFuCaiDetailPageTest : public test::LotteryPagePeerTest {
 protected:
  ShengFuCaiDetailPageTest() : LotteryPagePeerTest(kNow) {}
  void TearDown() override {
    // An open share panel has a cover on the window, outside the page's own view. It is closed
    // while the page still exists, and the page is released before the base fixture is torn down.
    if (page && page->shareView()) page->handleTouch();
    page.reset();
    LotteryPagePeerTest::TearDown();
  }
  // Two issues before the one on sale at kNow, which is one the server already has prizes for.
  int64_t issue() const { return LSD::poolOnSale(kNow) - 2; }
  // Sets the draw before showing the page, because the page sends its detail request while its
  // view loads. Returns once the prize rows are there or a failure is stored. A failed ASSERT
  // leaves only this helper, not the calling test.
  void open(uint64_t game, const std::string& issueName) {
    page = CMViewController::create<Page>();
    page->setGameTypeIdWithGameIdWithCode(game, issueName, "1");
    show(page);
    // The reply is read on the network's thread and shown on the main one: the table has its
    // prize rows once the page has shown it.
    ASSERT_TRUE(waitUntil([&] {
      settle();
      // The detail is stored before the table reloads, so a stored detail alone does not prove
      // that the rows are there. The failure text ends the wait for a refused issue, which gets no
      // rows.
      return (page->sportsDetailInfo() != nullptr && page->shengFuCaiDetailTableView()->numberOfRowsInSection(1) > 0) ||
             !page->failureText().empty();
    })) << traffic();
    settle();
  }
  std::vector<fnd::Value> detailRequests(const char* code) const {
    std::vector<fnd::Value> out;
    // The type is game x 1000 + 119, so the remainder picks out requests of either pools game:
    // 102119 % 1000 = 119. The code then separates detail requests ("1") from match requests
    // ("2").
    for (const auto& r : requestsWhere([](int64_t t) { return t % 1000 == 119; }))
      if (r["data"]["code"].stringValue() == code) out.push_back(r);
    return out;
  }
  // Gives null when the table has no cell at that path, or when the cell holds no grid, as with
  // the draw-result row.
  std::shared_ptr<YRKLTResultGridView> gridAt(const ui::IndexPath& ip) {
    auto cell = page->shengFuCaiDetailTableView()->cellForRowAtIndexPath(ip);
    if (!cell) return nullptr;
    return std::dynamic_pointer_cast<YRKLTResultGridView>(
        ui::test::find(*cell, ui::test::Query::withTag(Page::kGridTag)));
  }
  std::shared_ptr<Page> page;
};

TEST_F(ShengFuCaiDetailPageTest, ShowsTheServersPrizesAndFoldsTheMatchesOutAndIn) {
  const std::string name = LSD::poolIssueName(issue());
  open(102, name);
  // Exactly one detail request: loading the view sends it, and nothing else on the way repeats it.
  ASSERT_EQ(detailRequests("1").size(), 1u);
  const fnd::Value asked = detailRequests("1")[0];
  EXPECT_EQ(asked["header"]["service"].stringValue(), "203");
  // 102 x 1000 + 119.
  EXPECT_EQ(asked["data"]["type"].intValue(), 102119);
  EXPECT_EQ(asked["data"]["gameid"].stringValue(), name);
  auto& table = *page->shengFuCaiDetailTableView();
  EXPECT_EQ(table.numberOfRowsInSection(0), 1);
  EXPECT_EQ(table.numberOfRowsInSection(1), 4);

  const LSD::PoolTiers tiers = LSD::poolTiers(issue());
  // Section 1, row 1 is the pools-14 prize grid. textAt takes the column first and then the line,
  // so (2, 1) is the amount of the first prize and (2, 2) that of the second.
  const auto first = gridAt({1, 1});
  ASSERT_TRUE(first);
  EXPECT_EQ(first->textAt(0, 1), "一等奖");
  EXPECT_EQ(first->textAt(2, 1), YRKLTDrawFormat::money(static_cast<double>(tiers.first14)));
  EXPECT_EQ(first->textAt(2, 2), YRKLTDrawFormat::money(static_cast<double>(tiers.second14)));
  const auto nine = gridAt({1, 3});
  ASSERT_TRUE(nine);
  EXPECT_EQ(nine->textAt(2, 1), YRKLTDrawFormat::money(static_cast<double>(tiers.first9)));

  // Folded out: the match results are asked, and shown as the server drew them.
  ASSERT_TRUE(page->foldButton());
  ASSERT_TRUE(driver.tap(*page->foldButton()));
  EXPECT_TRUE(page->isOpen());
  // The row is inserted on the tap itself, before the match results have arrived.
  EXPECT_EQ(table.numberOfRowsInSection(0), 2);
  ASSERT_TRUE(waitUntil([&] {
    settle();
    return page->pkListArray().size() == 14u;
  }));
  // The list can be filled before the main thread has reloaded the table, so the page is given
  // another turn before the grid is read.
  settle();
  const auto matches = gridAt({0, 1});
  ASSERT_TRUE(matches);
  const std::vector<std::string> marks = LSD::poolMarksOf(102, issue());
  for (int i = 0; i < 14; ++i) {
    SCOPED_TRACE(i);
    const fnd::Value m = LSD::poolMatchOf(102, issue(), i);
    EXPECT_EQ(matches->textAt(0, i + 1), std::to_string(i + 1));
    EXPECT_EQ(matches->textAt(1, i + 1), m["HomeTeamName"].str());
    EXPECT_EQ(matches->textAt(3, i + 1), m["AwayTeamName"].str());
    EXPECT_EQ(matches->textAt(4, i + 1), marks[static_cast<size_t>(i)]);
  }
  // Fourteen matches and the header make 15 lines: 14 x 25 + 30.5 = 380.5.
  EXPECT_EQ(page->heightForRowAtIndexPath(table, {0, 1}), Page::gridRowHeight(15));

  // Folded in, then out again: asked once more.
  ASSERT_TRUE(driver.tap(*page->foldButton()));
  EXPECT_FALSE(page->isOpen());
  EXPECT_EQ(table.numberOfRowsInSection(0), 1);
  ASSERT_TRUE(driver.tap(*page->foldButton()));
  // Two match requests for two fold-outs; the fold-in between them sends none.
  EXPECT_TRUE(waitUntil([&] {
    settle();
    return detailRequests("2").size() == 2u;
  }));
}

TEST_F(ShengFuCaiDetailPageTest, BetButtonsPresentThePoolsPagesAndShareToggles) {
  open(101, LSD::poolIssueName(issue()));
  struct Case {
    int64_t tag;
    const char* page;
  } cases[] = {{Page::kPools14BetTag, "YRKLTZc14LotteryCathecticViewController"},
               {Page::kPick9BetTag, "YRKLTZc9LotteryCathecticViewController"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.page);
    ASSERT_TRUE(driver.tap(*page->betButton(c.tag)));
    settle();
    // The bet page is presented inside a new navigation controller, so the cast and the first
    // controller of its stack are checked, not the presented controller itself.
    auto presented = std::dynamic_pointer_cast<ui::NavigationController>(nav->presentedViewController());
    ASSERT_TRUE(presented) << "the bet page has its own navigation stack";
    EXPECT_EQ(presented->viewControllers().front()->className(), c.page);
    // Dismissed before the next round so that the other button has a clear page to present from.
    // The detail page is still on top of its own stack, because the bet page was not pushed there.
    nav->dismissViewController(false);
    settle();
    EXPECT_EQ(nav->topViewController(), page);
  }

  page->barButtonAction(*page->shareButton());
  ASSERT_TRUE(page->shareView());
  EXPECT_FALSE(page->shareView()->isHidden());
  EXPECT_TRUE(window->viewWithTag(YRKLTUIUtil::kCoverViewTag)) << "the cover over the window";
  page->handleTouch();
  EXPECT_TRUE(page->shareView()->isHidden()) << "a tap on the cover hides the panel";
  EXPECT_FALSE(window->viewWithTag(YRKLTUIUtil::kCoverViewTag));
  // The panel was left hidden, so the first of these two calls shows it again and the second hides
  // it.
  page->barButtonAction(*page->shareButton());
  page->barButtonAction(*page->shareButton());
  EXPECT_TRUE(page->shareView()->isHidden()) << "a second tap on 分享 hides it too";
}

TEST_F(ShengFuCaiDetailPageTest, AnIssueTheServerDoesNotKnowShowsTheFailureAndNothing) {
  open(101, "00000");
  // This is the server's own message; the page's general failure text stands in only when the
  // reply carries none.
  EXPECT_EQ(page->failureText(), "该期尚未开奖");
  EXPECT_FALSE(page->sportsDetailInfo());
  // With no detail and the list folded in, even the draw-result row is left out.
  EXPECT_EQ(page->shengFuCaiDetailTableView()->numberOfRowsInSection(0), 0);
  EXPECT_EQ(page->shengFuCaiDetailTableView()->numberOfRowsInSection(1), 0);
  EXPECT_TRUE(page->betButton(Page::kPools14BetTag)) << "the bet buttons stay";
}

}  // namespace YRKLTShengFuCaiDetailPage_test
}  // namespace yrk
