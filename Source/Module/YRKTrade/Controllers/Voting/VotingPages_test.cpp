// Shareholder voting against the loopback gateway's voting desk: the meetings, the motions on two
// tabs, the one-key vote and its chain (the counter's marks skipped, a refused motion named, the
// closing text only then a success), the cumulative votes, the reload with the marks, a row
// button outside the list, and the tables' pulls.

#include <gtest/gtest.h>

#include "Graphics/testing/ImageCompare.h"
#include "SimExchange.h"
#include "TestSupport/SourcePath.h"
#include "TradeGateway.h"
#include "UIKit/Keyboard.h"
#include "UIKit/Render.h"
#include "WTMenuBases.h"
#include "WTUIUtil.h"
#include "YRKLTSportsLotteryImageCache.h"
#include "UIScrollView+RefreshControl.h"
#include "VotingPages.h"
#include "YRKUIThemeManger.h"
#include "testing/TradeTabTestSupport.h"
#include "testing/TradeGoldenTestSupport.h"

namespace yrk::trade_test {
namespace VotingPages_test {

namespace tg = quillon::tradegateway;

class VotingTest : public TradeGoldenTest<TradeTabTest> {
 protected:
  std::shared_ptr<VoteByPhoneController> meetings() {
    auto page = show(CMViewController::create<VoteByPhoneController>());
    until([&] { return page->voteInfoArray().count() == 3 && !busy(); });
    return page;
  }
  std::shared_ptr<VoteDecideController> enter(VoteByPhoneController& list, int64_t row) {
    list.loginVoteButtonPressed(row);
    driver.runUntilIdle();
    auto page = topAs<VoteDecideController>();
    if (page) until([&] { return page->voteTable()->voteNoAddArray().count() > 0 && !busy(); });
    return page;
  }
  // The first meeting's voting page with its motions loaded (null when either page did not show).
  std::shared_ptr<VoteDecideController> firstMeeting() {
    auto list = meetings();
    return list ? enter(*list, 0) : nullptr;
  }
  size_t received(int function) { return peers.gateway().receivedCount(function); }
};

TEST_F(VotingTest, TheOneKeyVoteGoesMotionByMotionAndTheClosingTextNamesTheRefusedMotion) {
  ASSERT_TRUE(logIn());
  auto list = meetings();
  ASSERT_TRUE(list);
  EXPECT_EQ(list->title(), "股东大会");
  // A button outside the list opens nothing.
  list->loginVoteButtonPressed(7);
  driver.runUntilIdle();
  EXPECT_EQ(top(), list);
  auto page = enter(*list, 0);
  ASSERT_TRUE(page);
  EXPECT_EQ(page->title(), "投票表决");
  auto& ordinary = page->voteTable()->voteNoAddArray();
  EXPECT_EQ(ordinary.count(), 6u);
  EXPECT_EQ(page->voteAddTable()->voteAddListArray().count(), 7u);
  EXPECT_EQ(page->voteTable()->buttonTitle(4), "已表决");  // 3.00, voted at the counter
  // A member's own vote: the head shows "未表决" while its group is not complete.
  page->voteTable()->sortActionButtonPressed(1, 1);
  EXPECT_EQ(page->voteTable()->buttonTitle(0), "未表决");
  page->voteTable()->submitAction();
  EXPECT_TRUE(alertSays("议案1.00未进行投票"));
  ASSERT_TRUE(tapIn("提示", "返回"));
  // One key: every motion agrees; the chain sends each motion not voted before, one at a time.
  page->voteTable()->onceAction();
  page->voteTable()->iconAction(0);
  EXPECT_EQ(page->voteTable()->onceButton()->currentTitle(), "一键取消");
  page->voteTable()->submitAction();
  ASSERT_TRUE(tapIn("投票确认", "确认"));
  ASSERT_TRUE(until([&] { return page->finishAlert() != nullptr && !busy(); }));
  EXPECT_EQ(received(12882), 1u + 5u);  // the list, then five votes (3.00 skipped)
  EXPECT_EQ(page->finishAlert()->message(), "以下议案投票未成功：\n议案4.00：" + std::string(tg::TradeGatewayVoting::kRefusedText));
  EXPECT_FALSE(alertSays(TradeVoteModel::kAllSubmittedText));
  EXPECT_EQ(peers.gateway().voting().votes("880001").size(), 4u);
  // Closing it reloads the motions with the counter's marks.
  ASSERT_TRUE(tapIn("提示", "返回"));
  ASSERT_TRUE(until([&] { return page->voteTable()->voteNoAddArray().count() == 6 && !busy(); }));
  EXPECT_EQ(page->voteTable()->buttonTitle(0), "已表决");
  EXPECT_EQ(page->voteTable()->buttonTitle(5), "未表决");  // the refused 4.00
  for (const auto& c : peers.gateway().checks()) EXPECT_TRUE(c.ok()) << c.function << ": " << c.problem;
}

TEST_F(VotingTest, CumulativeVotesAreCheckedPerElectionAndSentAsNumbers) {
  ASSERT_TRUE(logIn());
  auto page = firstMeeting();
  ASSERT_TRUE(page);
  page->segment()->setSelectedSegmentIndex(1);
  driver.runUntilIdle();
  auto table = page->voteAddTable();
  EXPECT_FALSE(table->isHidden());
  table->voteNumberChanged(1, "60");
  table->voteNumberChanged(2, "50");
  table->submitAction();
  EXPECT_TRUE(alertSays("议案5.00累计投票数为100，投票数量不能超过此票数。"));
  ASSERT_TRUE(tapIn("提示", "返回"));
  table->voteNumberChanged(2, "40");
  table->voteNumberChanged(5, "100");
  table->submitAction();
  ASSERT_TRUE(panel("投票确认"));
  EXPECT_NE(panel("投票确认")->message().find("选举王明为非独立董事:60\n选举李华为非独立董事:40\n"), std::string::npos);
  ASSERT_TRUE(tapIn("投票确认", "确认"));
  ASSERT_TRUE(until([&] { return page->finishAlert() != nullptr && !busy(); }));
  EXPECT_EQ(page->finishAlert()->message(), TradeVoteModel::kAllSubmittedText);
  const auto votes = peers.gateway().voting().votes("880001");
  EXPECT_EQ(votes.size(), 3u);  // the candidates with votes; heads and empty candidates send nothing
  // Switching tabs discards what was typed.
  ASSERT_TRUE(tapIn("提示", "返回"));
  ASSERT_TRUE(until([&] { return table->voteAddListArray().count() == 7 && !busy(); }));
  page->segment()->setSelectedSegmentIndex(0);
  driver.runUntilIdle();
  for (const auto& r : table->voteAddListArray().items()) EXPECT_EQ(WTDataHelper::recordText(r["votenumber"]), "");
}

TEST_F(VotingTest, APullOrFooterOfEitherTableEndsAtOnceMarkedCompleteAndSendsNothing) {
  namespace scroll = UIScrollView_RefreshControl;
  ASSERT_TRUE(logIn());
  auto page = firstMeeting();
  ASSERT_TRUE(page);
  const size_t asked = received(12882);
  struct Case {
    const char* name;
    std::shared_ptr<CMTableView> table;
    int64_t edge;
  };
  for (const Case& c : {Case{"ordinary pull", page->voteTable()->tableView(), CMScrollRefreshHeader::kTop},
                        Case{"ordinary footer", page->voteTable()->tableView(), CMScrollRefreshHeader::kBottom},
                        Case{"election pull", page->voteAddTable()->tableView(), CMScrollRefreshHeader::kTop},
                        Case{"election footer", page->voteAddTable()->tableView(), CMScrollRefreshHeader::kBottom}}) {
    c.table->cmScrollRefreshHeaderDidTriggerRefresh(c.edge);
    driver.runUntilIdle();
    EXPECT_FALSE(scroll::isLoading(*c.table)) << c.name;
    ASSERT_TRUE(c.table->scrollControl()->refreshFooter()) << c.name;
    EXPECT_EQ(c.table->scrollControl()->refreshFooter()->state(), CMScrollRefreshHeader::kNoMore) << c.name;
  }
  pass(1);
  EXPECT_EQ(received(12882), asked);
  EXPECT_EQ(page->voteTable()->voteNoAddArray().count(), 6u);
  EXPECT_EQ(page->voteAddTable()->voteAddListArray().count(), 7u);
  // A table whose page takes no pulls is not left loading.
  auto alone = VoteTableView::create({0, 0, 375, 500});
  alone->tableView()->cmScrollRefreshHeaderDidTriggerRefresh(CMScrollRefreshHeader::kTop);
  EXPECT_FALSE(scroll::isLoading(*alone->tableView()));
}

// A vote field tapped shows the close button over the keyboard; a field of the last three rows
// lifts the election list by the keyboard's height while it is edited; the button ends editing.
TEST_F(VotingTest, TheKeyboardsCloseButtonAndTheLiftOfTheLastRows) {
  ASSERT_TRUE(logIn());
  auto page = firstMeeting();
  ASSERT_TRUE(page);
  page->segment()->setSelectedSegmentIndex(1);
  driver.runUntilIdle();
  auto table = page->voteAddTable();
  ASSERT_FALSE(table->isHidden());
  ASSERT_EQ(table->voteAddListArray().count(), 7u);
  const gfx::Rect resting = table->tableView()->frame();
  EXPECT_EQ(resting, page->voteTable()->tableView()->frame());
  const double keyboard = ui::Keyboard::shared().height();
  const double closeY = 667 - keyboard - WTMenuBases::statusBarHeight() - 44 - 32;
  struct Case {
    int64_t row;
    double lift;
  };
  // Rows 1 and 2 are the first election's candidates, row 5 one of the second's (of 7 rows).
  for (const Case& c : {Case{1, 0}, Case{5, keyboard}}) {
    SCOPED_TRACE(c.row);
    auto field = std::dynamic_pointer_cast<ui::TextField>(
        ui::test::find(*table->tableView(), ui::test::Query::withTag(c.row + 1000)));
    ASSERT_TRUE(field);
    ASSERT_TRUE(driver.tap(*field));
    driver.runUntilIdle();
    ASSERT_TRUE(field->isFirstResponder());
    ASSERT_FALSE(page->closeBtn()->isHidden());
    EXPECT_EQ(page->closeBtn()->frame(), (gfx::Rect{4, closeY, 30, 30}));
    EXPECT_EQ(table->tableView()->frame().y(), resting.y() - c.lift);
    ASSERT_TRUE(driver.tap(*page->closeBtn()));
    driver.runUntilIdle();
    EXPECT_TRUE(page->closeBtn()->isHidden());
    EXPECT_FALSE(field->isFirstResponder());
    EXPECT_EQ(table->tableView()->frame(), resting);
  }
  // The editing moves from field to field with the keyboard up: the list follows the field (row 3,
  // the first election's last candidate, still shows while the list is lifted).
  auto fieldOf = [&](int64_t row) {
    return std::dynamic_pointer_cast<ui::TextField>(ui::test::find(*table->tableView(), ui::test::Query::withTag(row + 1000)));
  };
  for (const Case& c : {Case{1, 0}, Case{5, keyboard}, Case{3, 0}}) {
    SCOPED_TRACE(c.row);
    auto field = fieldOf(c.row);
    ASSERT_TRUE(field);
    ASSERT_TRUE(driver.tap(*field));
    driver.runUntilIdle();
    ASSERT_TRUE(field->isFirstResponder());
    EXPECT_FALSE(page->closeBtn()->isHidden());
    EXPECT_EQ(table->tableView()->frame().y(), resting.y() - c.lift);
  }
  ASSERT_TRUE(driver.tap(*page->closeBtn()));
  driver.runUntilIdle();
  EXPECT_EQ(table->tableView()->frame(), resting);
}

// The election rows at 375 points: number and name at y 10 on every row, the heads' limits and
// the candidates' fields at the right, a grey strip over every head but the first and a line
// under each head's limits; the submit button with its green border.
TEST_F(VotingTest, TheElectionRowsAt375Points) {
  ASSERT_TRUE(logIn());
  auto page = firstMeeting();
  ASSERT_TRUE(page);
  ASSERT_TRUE(driver.tapAt(*page->segment(), {page->segment()->bounds().width() * 0.75, 15}));
  driver.runUntilIdle();
  auto table = page->voteAddTable();
  ASSERT_FALSE(table->isHidden());
  ASSERT_EQ(table->voteAddListArray().count(), 7u);
  ASSERT_EQ(page->view()->bounds().width(), 375);
  auto& rows = *table->tableView();
  auto frameIn = [](ui::View& cell, const ui::test::Query& q) -> std::optional<gfx::Rect> {
    auto v = ui::test::find(cell, q);
    if (!v) return std::nullopt;
    return v->frame();
  };
  struct Case {
    int64_t row;
    bool head;
  };
  // 5.00 the first election's head, 5.01 a candidate, 6.00 the second election's head.
  for (const Case& c : {Case{0, true}, Case{1, false}, Case{4, true}}) {
    SCOPED_TRACE(c.row);
    const fnd::Value r = table->voteAddListArray()[size_t(c.row)];
    const std::string name = WTDataHelper::recordText(r["2529"]), number = WTDataHelper::recordText(r["6076"]);
    const double h = VoteTableView::nameHeight(name);
    EXPECT_EQ(rows.rectForRowAtIndexPath({0, c.row}).height(), (c.head && c.row > 0 ? 5 : 0) + h + 20);
    auto cell = rows.cellForRowAtIndexPath({0, c.row});
    ASSERT_TRUE(cell);
    auto& content = *cell->contentView();
    EXPECT_EQ(frameIn(content, ui::test::Query::withText(number)), (gfx::Rect{0, 10, 80, h}));
    EXPECT_EQ(frameIn(content, ui::test::Query::withText(name)), (gfx::Rect{80, 10, 375 - 160, h}));
    auto top = frameIn(content, ui::test::Query::withIdentifier("VoteAddTopStrip"));
    auto bottom = frameIn(content, ui::test::Query::withIdentifier("VoteAddBottomStrip"));
    if (!c.head) {
      EXPECT_FALSE(top);
      EXPECT_FALSE(bottom);
      EXPECT_EQ(frameIn(content, ui::test::Query::withTag(c.row + 1000)), (gfx::Rect{375 - 80, (h - 25) / 2 + 10, 70, 25}));
      continue;
    }
    EXPECT_EQ(top, c.row > 0 ? std::optional<gfx::Rect>(gfx::Rect{0, 0, 375, 5}) : std::nullopt);
    EXPECT_EQ(bottom, (gfx::Rect{0, c.row > 0 ? h + 25 : h + 18, 375, 1}));
    const std::string limits = WTDataHelper::recordText(r["2531"]) + "\n" + WTDataHelper::recordText(r["1462"]);
    EXPECT_EQ(frameIn(content, ui::test::Query::withText(limits)), (gfx::Rect{375 - 70, (h - 44) / 2 + 15, 60, 44}));
  }
  auto submit = ui::test::find(*table, ui::test::Query::withIdentifier("VoteAddSubmit"));
  ASSERT_TRUE(submit);
  EXPECT_EQ(submit->frame(), (gfx::Rect{20, table->bounds().height() - 65 + 7, 375 - 40, 30}));
  EXPECT_EQ(submit->layer()->borderColor(), gfx::Color::green());
}

namespace ordinary {

std::shared_ptr<ui::Button> voteButton(VoteTableView& table, const std::string& number) {
  return std::dynamic_pointer_cast<ui::Button>(
      ui::test::find(*table.tableView(), ui::test::Query::withIdentifier("VoteButton" + number)));
}

}  // namespace ordinary

// Members voted one by one to the same vote show it on their head, whose own vote stays the
// earlier one; a tab switch discards the votes, and the head's title goes with them.
TEST_F(VotingTest, ATabSwitchDiscardsTheHeadsTitleWithTheVotes) {
  ASSERT_TRUE(logIn());
  auto page = firstMeeting();
  ASSERT_TRUE(page);
  auto& table = *page->voteTable();
  auto choose = [&](const std::string& number, const std::string& choice) {
    auto vote = ordinary::voteButton(table, number);
    if (!vote || !driver.tap(*vote)) return false;
    driver.runUntilIdle();
    auto button = ui::test::find(*table.tableView(), ui::test::Query::withIdentifier("VoteChoice" + choice));
    if (!button || !driver.tap(*button)) return false;
    driver.runUntilIdle();
    return true;
  };
  auto title = [&](const std::string& number) {
    auto b = ordinary::voteButton(table, number);
    return b ? b->currentTitle() : std::string("(none)");
  };
  ASSERT_TRUE(choose("1.00", "反对"));
  ASSERT_TRUE(choose("1.01", "同意"));
  EXPECT_EQ(title("1.00"), "已表决");
  ASSERT_TRUE(choose("1.02", "同意"));
  EXPECT_EQ(title("1.00"), "同意");
  EXPECT_EQ(WTDataHelper::recordText(table.voteNoAddArray()[0]["votetype"]), "4");
  auto segment = page->segment();
  ASSERT_TRUE(driver.tapAt(*segment, {segment->bounds().width() * 0.75, 15}));
  driver.runUntilIdle();
  ASSERT_TRUE(driver.tapAt(*segment, {segment->bounds().width() * 0.25, 15}));
  driver.runUntilIdle();
  ASSERT_FALSE(table.isHidden());
  for (const char* number : {"1.00", "1.01", "1.02", "2.00", "4.00"}) EXPECT_EQ(title(number), "未表决") << number;
  EXPECT_EQ(title("3.00"), "已表决");
  auto submit = ui::test::find(table, ui::test::Query::withIdentifier("VoteSubmit"));
  ASSERT_TRUE(submit);
  ASSERT_TRUE(driver.tap(*submit));
  driver.runUntilIdle();
  EXPECT_TRUE(alertSays("议案1.00未进行投票"));
}

// The ordinary rows and bars at 375 points: the vote button (the trade pages' bordered button),
// the three choices under an expanded row sharing their border lines, the bottom bar with the
// submit button's green border.
TEST_F(VotingTest, TheOrdinaryRowsAndBarsAt375Points) {
  ASSERT_TRUE(logIn());
  auto page = firstMeeting();
  ASSERT_TRUE(page);
  auto& table = *page->voteTable();
  ASSERT_EQ(table.bounds().width(), 375);
  auto reference = WTUIUtil::createButtonTextTextColorBgColor({}, "", gfx::Color::black(), gfx::Color::white());
  struct Case {
    int64_t row;
    double strip;
  };
  // 1.00 the first row, 1.01 a member, 2.00 a later head.
  for (const Case& c : {Case{0, 1}, Case{1, 1}, Case{3, 5}}) {
    SCOPED_TRACE(c.row);
    const fnd::Value r = table.voteNoAddArray()[size_t(c.row)];
    const std::string number = WTDataHelper::recordText(r["6076"]);
    const double h = VoteTableView::nameHeight(WTDataHelper::recordText(r["2529"]));
    auto vote = ordinary::voteButton(table, number);
    ASSERT_TRUE(vote);
    EXPECT_EQ(vote->frame(), (gfx::Rect{375 - 70, (h - 25) / 2 + 10 + c.strip, 60, 25}));
    EXPECT_EQ(vote->layer()->borderColor(), reference->layer()->borderColor());
    EXPECT_EQ(vote->layer()->cornerRadius(), reference->layer()->cornerRadius());
    ASSERT_TRUE(driver.tap(*vote));
    driver.runUntilIdle();
    EXPECT_EQ(table.tableView()->rectForRowAtIndexPath({0, c.row}).height(), (c.strip == 5 ? 5 : 0) + h + 45);
    auto cell = table.tableView()->cellForRowAtIndexPath({0, c.row});
    ASSERT_TRUE(cell);
    const double step = 376.0 / 3;
    int64_t i = 0;
    for (const char* choice : {"同意", "反对", "弃权"}) {
      auto b = ui::test::find(*cell, ui::test::Query::withIdentifier(std::string("VoteChoice") + choice));
      ASSERT_TRUE(b) << choice;
      const gfx::Rect want{-1 + step * double(i++), h + 20 + c.strip, step + 1, 25}, got = b->frame();
      EXPECT_NEAR(got.x(), want.x(), 1e-9) << choice;
      EXPECT_NEAR(got.width(), want.width(), 1e-9) << choice;
      EXPECT_EQ(got.y(), want.y()) << choice;
      EXPECT_EQ(got.height(), want.height()) << choice;
    }
    ASSERT_TRUE(driver.tap(*ordinary::voteButton(table, number)));
    driver.runUntilIdle();
  }
  const double H = table.bounds().height();
  auto once = ui::test::find(table, ui::test::Query::withIdentifier("VoteOnceButton"));
  auto submit = ui::test::find(table, ui::test::Query::withIdentifier("VoteSubmit"));
  ASSERT_TRUE(once && submit);
  EXPECT_EQ(once->superview()->frame(), (gfx::Rect{0, H - 65, 375, 44}));
  EXPECT_EQ(once->frame(), (gfx::Rect{10, 7, 100, 30}));
  EXPECT_EQ(submit->frame(), (gfx::Rect{110, 7, 375 - 120, 30}));
  EXPECT_EQ(submit->layer()->borderColor(), gfx::Color::green());
}

// Both tabs given a new frame (a table made for a smaller view, then sized to the page at 375
// points) lay their header, list, empty image and bottom controls out again for it.
TEST_F(VotingTest, BothTabsLayOutAgainForANewFrame) {
  const gfx::Rect wide{0, 30, 375, 600};
  const double H = wide.height();
  // The tables stand alone, off any window.
  auto offScreen = [](ui::test::Query q) {
    q.visibleOnly = false;
    return q;
  };
  auto find = [&](ui::View& in, const char* id) { return ui::test::find(in, offScreen(ui::test::Query::withIdentifier(id))); };
  auto ordinaryTab = VoteTableView::create({0, 30, 320, 400});
  ordinaryTab->setFrame(wide);
  EXPECT_EQ(ordinaryTab->frame(), wide);
  EXPECT_EQ(ordinaryTab->tableView()->frame(), (gfx::Rect{0, 44, 375, H - 110}));
  auto header = ui::test::find(*ordinaryTab, offScreen(ui::test::Query::withText("议案序号              议案名称              投票表决")));
  ASSERT_TRUE(header);
  EXPECT_EQ(header->frame(), (gfx::Rect{-1, 0, 377, 44}));
  auto once = find(*ordinaryTab, "VoteOnceButton"), submit = find(*ordinaryTab, "VoteSubmit");
  ASSERT_TRUE(once && submit);
  EXPECT_EQ(once->superview()->frame(), (gfx::Rect{0, H - 65, 375, 44}));
  EXPECT_EQ(ordinaryTab->sortVoteView()->frame(), (gfx::Rect{0, H - 65, 375, 44}));
  EXPECT_EQ(submit->frame(), (gfx::Rect{110, 7, 375 - 120, 30}));
  EXPECT_EQ(find(*ordinaryTab, "VoteOnce取消")->frame(), (gfx::Rect{375.0 / 4 * 3, 0, 375.0 / 4, 44}));
  int images = 0;
  for (const auto& child : ordinaryTab->subviews())
    if (std::dynamic_pointer_cast<ui::ImageView>(child) && ++images) {
      EXPECT_EQ(child->frame(), ordinaryTab->tableView()->frame());
    }
  EXPECT_EQ(images, 1);

  auto electionTab = VoteAddTableView::create({0, 30, 320, 400});
  electionTab->setFrame(wide);
  EXPECT_EQ(electionTab->tableView()->frame(), (gfx::Rect{0, 44, 375, H - 110}));
  EXPECT_EQ(find(*electionTab, "VoteAddSubmit")->frame(), (gfx::Rect{20, H - 65 + 7, 375 - 40, 30}));
  const std::pair<const char*, gfx::Rect> titles[] = {
      {"议案序号", {10, 0, 100, 44}}, {"议案名称", {110, 0, 375 - 220, 44}}, {"应选人数\n可投票数", {375 - 110, 0, 100, 44}}};
  for (const auto& [title, want] : titles) {
    auto label = ui::test::find(*electionTab, offScreen(ui::test::Query::withText(title)));
    ASSERT_TRUE(label) << title;
    EXPECT_EQ(label->frame(), want) << title;
  }
}

// The meeting rows at 375 points: the company and the button on the first line, the line under
// them and the meeting's three lines from the row's left edge.
TEST_F(VotingTest, TheMeetingRowsAt375Points) {
  ASSERT_TRUE(logIn());
  auto list = meetings();
  ASSERT_TRUE(list);
  ASSERT_EQ(list->view()->bounds().width(), 375);
  auto cell = list->tableView()->cellForRowAtIndexPath({0, 0});
  ASSERT_TRUE(cell);
  const fnd::Value m = list->voteInfoArray()[0];
  auto frameOf = [&](const std::string& text) -> std::optional<gfx::Rect> {
    auto v = ui::test::find(*cell, ui::test::Query::withText(text));
    if (!v) return std::nullopt;
    return v->frame();
  };
  EXPECT_EQ(frameOf(WTDataHelper::recordText(m["2532"])), (gfx::Rect{5, 5, 375 - 100, 30}));
  EXPECT_EQ(frameOf("进入投票"), (gfx::Rect{375 - 100, 7, 90, 26}));
  EXPECT_EQ(frameOf("股东大会名称：" + WTDataHelper::recordText(m["2527"])), (gfx::Rect{0, 35, 375, 40}));
  EXPECT_EQ(frameOf("股东大会召开日：" + WTDataHelper::recordText(m["1022"])), (gfx::Rect{0, 68, 375, 30}));
  EXPECT_EQ(frameOf("最后交易日：" + WTDataHelper::recordText(m["1023"])), (gfx::Rect{0, 95, 375, 30}));
}

// Every voting list pulls with the trade lists' arrows: down in its header, up in its footer.
TEST_F(VotingTest, EveryVotingListShowsThePullArrows) {
  ASSERT_TRUE(logIn());
  auto list = meetings();
  ASSERT_TRUE(list);
  auto choice = CMViewController::create<VoteStockChoseController>();
  choice->setSelfStockHolderInfo(list->voteInfoArray()[0]);
  auto page = enter(*list, 0);
  ASSERT_TRUE(page);
  push(choice);
  ASSERT_TRUE(until([&] { return choice->voteInfoArray().size() == 1 && !busy(); }));
  auto& images = YRKLTSportsLotteryImageCache::sharedImageCache();
  const gfx::Image down = images.bundleImageWithName("refresh_down@2x.png"), up = images.bundleImageWithName("refresh_up@2x.png");
  ASSERT_FALSE(down.isNull() || up.isNull());
  auto arrowOf = [](const CMScrollRefreshHeaderPtr& edge) -> std::shared_ptr<ui::ImageView> {
    if (!edge || !edge->headerView()) return nullptr;
    return std::dynamic_pointer_cast<ui::ImageView>(edge->headerView()->viewWithTag(CMScrollRefreshControl::kArrowImageTag));
  };
  for (const auto& [name, table] : {std::pair<const char*, std::shared_ptr<CMTableView>>{"meetings", list->tableView()},
                                    {"codes", choice->tableView()},
                                    {"ordinary", page->voteTable()->tableView()},
                                    {"elections", page->voteAddTable()->tableView()}}) {
    SCOPED_TRACE(name);
    auto control = table->scrollControl();
    ASSERT_TRUE(control);
    auto header = arrowOf(control->refreshHeader()), footer = arrowOf(control->refreshFooter());
    ASSERT_TRUE(header && footer);
    EXPECT_TRUE(gfx::test::compareImages(header->image(), down).matches);
    EXPECT_TRUE(gfx::test::compareImages(footer->image(), up).matches);
  }
}

TEST(VoteStockCodes, EachSecurityOnceInTheOrderFirstSeen) {
  auto motions = [](std::vector<const char*> codes) {
    fnd::Value records = fnd::Value::array();
    for (const char* c : codes)
      records.append(c ? fnd::Value::dictionary({{"6075", "M1"}, {"1958", c}}) : fnd::Value::dictionary({{"6075", "M1"}}));
    return records;
  };
  std::vector<std::string> codes;
  TradeVoteModel::appendCodes(codes, motions(std::vector<const char*>(10, "600100")));
  EXPECT_EQ(codes, (std::vector<std::string>{"600100"}));
  // A later page: its new codes after the earlier ones, a code seen before not again, a motion
  // naming none adds nothing.
  TradeVoteModel::appendCodes(codes, motions({"900901", nullptr, "600100", "000100", "900901"}));
  EXPECT_EQ(codes, (std::vector<std::string>{"600100", "900901", "000100"}));
  TradeVoteModel::appendCodes(codes, fnd::Value());
  EXPECT_EQ(codes.size(), 3u);
}

TEST_F(VotingTest, TheStockChoiceListsTheMeetingsSecuritiesAndOpensTheVoteWithThePickedCode) {
  ASSERT_TRUE(logIn());
  auto list = meetings();
  ASSERT_TRUE(list);
  fnd::Value meeting = list->voteInfoArray()[0];
  const std::string code = meeting.stringFor("1036");
  meeting.set("1036", "999999");
  auto choice = CMViewController::create<VoteStockChoseController>();
  choice->setSelfStockHolderInfo(meeting);
  push(choice);
  ASSERT_TRUE(until([&] { return choice->voteInfoArray().size() == 1 && !busy(); }));
  EXPECT_EQ(choice->title(), "股东大会");
  EXPECT_EQ(choice->voteInfoArray(), (std::vector<std::string>{code}));
  std::string body;
  for (const auto& c : peers.gateway().checks())
    if (c.function == 12882) body = c.actual;
  EXPECT_NE(body.find("1206=0\x01" "1277=20\x01" "6075=" + meeting.stringFor("6075") + "\x01" "6076=\x01" "6077=\x01"
                      "1036=\x01" "1026=0\x01" "2315=0\x01"),
            std::string::npos)
      << body;
  // A row beyond the list opens nothing; the row writes its code into the meeting record.
  choice->didSelectRowAtIndexPath(*choice->tableView(), {0, 3});
  driver.runUntilIdle();
  EXPECT_EQ(top(), choice);
  choice->didSelectRowAtIndexPath(*choice->tableView(), {0, 0});
  driver.runUntilIdle();
  auto vote = topAs<VoteDecideController>();
  ASSERT_TRUE(vote);
  EXPECT_EQ(list->voteInfoArray()[0].stringFor("1036"), code);
  EXPECT_TRUE(until([&] { return vote->voteTable()->voteNoAddArray().count() == 6 && !busy(); }));

  // A meeting the desk does not know: no code, "未获取到数据".
  auto unknown = CMViewController::create<VoteStockChoseController>();
  unknown->setSelfStockHolderInfo(fnd::Value::dictionary({{"6075", "NOSUCH"}}));
  push(unknown);
  ASSERT_TRUE(until([&] { return alertSays("未获取到数据") && !busy(); }));
  EXPECT_TRUE(unknown->voteInfoArray().empty());
  for (const auto& c : peers.gateway().checks()) EXPECT_TRUE(c.ok()) << c.function << ": " << c.problem;
}

TEST_F(VotingTest, GoldensOfTheMeetingsBothTabsAndTheCumulativeConfirmation) {
  auto& themes = YRKUIThemeManger::sharedYRKUIThemeManger();
  const ScopedThemeRestore keptTheme;
  ASSERT_TRUE(logIn());
  for (const auto& [theme, themeName] : {std::pair<uint64_t, std::string>{1, "light"}, {0, "dark"}}) {
    themes.changeThemeWithIndex(theme);
    auto list = meetings();
    ASSERT_TRUE(list);
    checkGolden(__FILE__, "VoteMeetings_" + themeName);
    auto page = enter(*list, 0);
    ASSERT_TRUE(page);
    page->voteTable()->voteActionButtonPressed(1);
    checkGolden(__FILE__, "VoteOrdinary_" + themeName);
    page->segment()->setSelectedSegmentIndex(1);
    driver.runUntilIdle();
    page->voteAddTable()->voteNumberChanged(1, "60");
    page->voteAddTable()->voteNumberChanged(2, "40");
    page->voteAddTable()->voteNumberChanged(5, "100");
    page->voteAddTable()->reloadData();
    checkGolden(__FILE__, "VoteCumulative_" + themeName);
    page->voteAddTable()->submitAction();
    checkGolden(__FILE__, "VoteCumulativeConfirm_" + themeName);
    ASSERT_TRUE(tapIn("投票确认", "取消"));
    auto choice = CMViewController::create<VoteStockChoseController>();
    choice->setSelfStockHolderInfo(list->voteInfoArray()[0]);
    push(choice);
    ASSERT_TRUE(until([&] { return choice->voteInfoArray().size() == 1 && !busy(); }));
    checkGolden(__FILE__, "VoteStockChoice_" + themeName);
    shell->nav->popToRootViewController(false);
    driver.runUntilIdle();
  }
}

}  // namespace VotingPages_test
}  // namespace yrk::trade_test
