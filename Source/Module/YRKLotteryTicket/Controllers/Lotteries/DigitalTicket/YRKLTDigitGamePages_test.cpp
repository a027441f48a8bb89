// The digit games' pages against the loopback lottery server: a rank three ticket from the
// selection to a paid order that the draw pays, the play menu with its own picks, hints and
// random lines, the play's hint above the first row and the bubble over a touched ball, and the
// seven star and rank five pages with their order names and limits.
#include <gtest/gtest.h>

#include <atomic>

#include "YRKLTDigitGamePages.h"
#include "YRKLTDigitalPagesTestSupport.h"
#include "YRKLTDigitalReplies.h"
#include "YRKLTLuckyNUmberVC.h"
#include "UIKit/Application.h"
#include "UIKit/UITest.h"
#include "YRKLTSharedState.h"

namespace yrk {
namespace YRKLTDigitGamePages_test {

constexpr int64_t kFourthNoon = 1735689600 + 3 * 86400 + 12 * 3600;  // 2025-01-04 12:00 UTC
// The clock the fixture is built on. A test moves time by assigning to it, as the first one does
// to get from noon past the evening's draw.
std::atomic<int64_t> serverNow{kFourthNoon};

class DigitGamePagesTest : public test::DigitalPagesPeerTest {
 protected:
  // The strings are game numbers as text, the form of the keys under which the confirmation pages
  // look up a game's saved lines.
  DigitGamePagesTest() : test::DigitalPagesPeerTest(serverNow, kFourthNoon, {"5", "6", "7"}) {}
  // Toggles each digit, so a digit already picked is taken off again. The row must exist in the
  // play being shown, since the cell is used without a check.
  void pick(YRKLTDigitalTicketBaseViewController& page, int row, const std::string& digits) {
    auto cell = page.ballCell(row);
    for (char d : digits) cell->toggle(d - '0');
  }
  // The order the payment page was handed, sent to the server as the order of its game.
  fnd::Value send(const YRKLTRequestOrderData& order) { return test::DigitalPagesPeerTest::send(order, 204); }
};

// The ticket is built around the digits that will be drawn, so exactly one of its two notes wins.
// The order has to reach the server before the clock moves, since an order for a closed issue is
// refused.
TEST_F(DigitGamePagesTest, RankThreeFromSelectionToAPaidTicketTheDrawPays) {
  auto page = open(5);
  ASSERT_TRUE(page);
  EXPECT_EQ(page->title(), "排列3(直选)");
  EXPECT_EQ(page->gameName(), "2025004") << "the issue on sale until half an hour before tonight's draw";
  const std::string draw = lottery.digitDraw(5, page->gameName());
  ASSERT_EQ(draw.size(), 3u);
  // The next digit, wrapping from 9 to 0, so it differs from the drawn one whatever that is: a
  // drawn 9 gives (9 + 1) % 10 = 0.
  const std::string other(1, static_cast<char>('0' + (draw[0] - '0' + 1) % 10));
  pick(*page, 0, draw.substr(0, 1) + other);
  pick(*page, 1, draw.substr(1, 1));
  EXPECT_EQ(page->digitalSelectResult(), 1) << "the units are still empty";
  page->lotteryBettingBuy();
  settle();
  EXPECT_EQ(alertText(), "每位至少选择1个球");
  driver.answerAlert("确定");
  pick(*page, 2, draw.substr(2, 1));
  // Two digits in the first row and one in each of the others make 2 x 1 x 1 = 2 notes, at 2 yuan
  // each.
  EXPECT_EQ(page->lotteryTotal(), 2u);
  EXPECT_EQ(page->bettingView()->lotteryBettingMoneyLabel->text(), "共4元");
  page->lotteryBettingBuy();
  settle();
  auto issue = issuePage();
  ASSERT_TRUE(issue);
  EXPECT_EQ(issue->title(), "排列3投注");
  ASSERT_EQ(issue->issueResultArray().size(), 1u);
  EXPECT_EQ(issue->issueResultArray()[0]->priceResultStr, "直选  复式  2注 4元");

  issue->onBtnClick(1004);
  settle();
  ASSERT_EQ(recorder->paid.size(), 1u);
  const auto& order = *recorder->paid[0];
  // An order's type is the game number times 1000 plus 102, so game 5 gives 5102; the request for
  // the same game's issue is 5100.
  EXPECT_EQ(order.type, 5102u);
  EXPECT_EQ(order.projectBetTypeName, "直选常规");
  const fnd::Value reply = send(order);
  ASSERT_TRUE(reply.isArray() && reply.count() == 1);
  EXPECT_EQ(reply[0].objectAs<YRKLTSubInterfaceBase>()->error(), "0") << "the server takes the order as written";
  EXPECT_EQ(lottery.digitGamePrizes()[0].won, 0) << "nothing before the draw";
  // Noon plus twelve hours is midnight, past the 21:00 end of sales and the draw that follows it.
  serverNow = kFourthNoon + 12 * 3600;
  const auto prizes = lottery.digitGamePrizes();
  ASSERT_EQ(prizes.size(), 1u);
  EXPECT_EQ(prizes[0].issuesDrawn, 1);
  EXPECT_EQ(prizes[0].won, 1040) << "one of the two notes is the draw";
}

// The title opens the play menu under the navigation bar, over the whole window: a row switches
// the play, a touch anywhere else only closes the menu.
TEST_F(DigitGamePagesTest, TheTitleOpensThePlayMenuAndATouchOutsideOnlyClosesIt) {
  // The menu is looked up by its tag, 2199, each time, so finding nothing under that tag is the
  // proof that it has closed.
  auto page = open(5);
  ASSERT_TRUE(page && page->titleV());
  EXPECT_EQ(page->titleV()->titleS()->text(), "排列3(直选)");
  ASSERT_TRUE(driver.tap(*page->titleV()->button()));
  settle();
  auto menu = std::dynamic_pointer_cast<TitlePopMenuView>(driver.find(ui::test::Query::withTag(2199)));
  ASSERT_TRUE(menu) << "the play menu is shown";
  const gfx::Rect frame = menu->convertRectToView(menu->bounds(), nullptr);
  // The menu hangs from the lower edge of the navigation bar: 44 points of bar, plus 20 of status
  // bar when that is shown.
  const double top = ui::Application::sharedApplication().isStatusBarHidden() ? 44 : 64;
  // The width is 142 points on a 320 point screen, scaled to the 375 point window: about 166.4,
  // which leaves about 104.3 on either side.
  EXPECT_DOUBLE_EQ(frame.width(), 375.0 * 142 / 320);
  EXPECT_DOUBLE_EQ(frame.x(), (375 - 375.0 * 142 / 320) / 2);
  EXPECT_DOUBLE_EQ(frame.y(), top);
  EXPECT_EQ(menu->defaultSelectIndex(), 0u);
  ASSERT_TRUE(driver.tapText("组选三"));
  settle();
  EXPECT_EQ(page->title(), "排列3(组选三)");
  EXPECT_EQ(page->titleV()->titleS()->text(), "排列3(组选三)");
  EXPECT_FALSE(driver.find(ui::test::Query::withTag(2199))) << "a choice closes the menu";
  EXPECT_DOUBLE_EQ(page->titleV()->convertRectToView(page->titleV()->bounds(), nullptr).midY(),
                   page->navigationController()->navigationBar()->convertRectToView(
                       page->navigationController()->navigationBar()->bounds(), nullptr).maxY() - 22)
      << "the new title stays in the middle of the bar";

  ASSERT_TRUE(driver.tap(*page->titleV()->button()));
  settle();
  menu = std::dynamic_pointer_cast<TitlePopMenuView>(driver.find(ui::test::Query::withTag(2199)));
  ASSERT_TRUE(menu);
  EXPECT_EQ(menu->defaultSelectIndex(), 1u) << "the current play is marked";
  auto cell = page->ballCell(0);
  ASSERT_TRUE(cell);
  // The same point is touched twice. Aimed at the cell the tap fails, since another view lies on
  // top there; aimed at the window it lands on the menu's layer and closes the menu.
  EXPECT_FALSE(driver.tapAt(*cell, cell->ballRect(0).center())) << "the menu's touch layer covers the balls";
  ASSERT_TRUE(driver.tapAt(*window, cell->convertRectToView(cell->ballRect(0), nullptr).center()));
  settle();
  EXPECT_FALSE(driver.find(ui::test::Query::withTag(2199))) << "a touch outside closes the menu";
  EXPECT_EQ(page->title(), "排列3(组选三)");
  EXPECT_EQ(cell->selectBitFlag(), 0) << "the touch that closed the menu picked no ball";
}

// Off screen on a memory warning the page lets its picks and views go; back on screen it is
// built again, asks for the issue again and counts new picks.
TEST_F(DigitGamePagesTest, AMemoryWarningOffScreenDropsThePicksAndTheNextLoadRebuildsThePage) {
  auto page = open(5);
  ASSERT_TRUE(page && page->navigationController());
  pick(*page, 0, "12");
  pick(*page, 1, "3");
  pick(*page, 2, "4");
  ASSERT_EQ(page->lotteryTotal(), 2u);
  auto nav = page->navigationController();
  // A plain page on top takes the lottery page off screen, the state in which a memory warning
  // lets its view go.
  nav->pushViewController(std::make_shared<ui::ViewController>(), false);
  settle();
  driver.memoryWarning();
  settle();
  EXPECT_FALSE(page->isViewLoaded());
  EXPECT_FALSE(page->countdownRunning());
  EXPECT_EQ(page->gameName(), "");
  // Read before the page comes back, so that the comparison below counts just the request made by
  // the rebuilt page.
  const int asked = page->homeRequests();
  nav->popViewController(false);
  settle();
  ASSERT_TRUE(page->isViewLoaded());
  EXPECT_EQ(page->homeRequests(), asked + 1);
  EXPECT_EQ(page->lotteryTotal(), 0u);
  EXPECT_EQ(page->bettingView()->lotteryBettingLabel->text(), "已选0注");
  EXPECT_EQ(page->ballCell(0)->selectBitFlag(), 0);
  EXPECT_TRUE(awaitReply([&] { return page->gameName() == "2025004"; }));
  pick(*page, 0, "5");
  pick(*page, 1, "6");
  pick(*page, 2, "78");
  // 1 x 1 x 2 = 2 notes. Had the old picks 12, 3 and 4 survived beneath the new ones, the rows
  // would hold 3, 2 and 3 digits and make 18.
  EXPECT_EQ(page->lotteryTotal(), 2u);
  EXPECT_EQ(page->bettingView()->lotteryBettingMoneyLabel->text(), "共4元");
}

// A line opened from the confirmation page comes back in its own play with its picks, row by
// row, and the play menu marks that play; confirming replaces the line.
TEST_F(DigitGamePagesTest, ALineOpensForEditingInItsPlayWithItsPicks) {
  auto page = open(5);
  ASSERT_TRUE(page);
  pick(*page, 0, "12");
  pick(*page, 1, "3");
  pick(*page, 2, "45");
  page->lotteryBettingBuy();
  settle();
  auto issue = issuePage();
  ASSERT_TRUE(issue);
  ASSERT_EQ(issue->issueResultArray().size(), 1u);
  EXPECT_EQ(issue->issueResultArray()[0]->selectedNumStr, "1 2 | 3 | 4 5");
  // Row -1 puts the new group three line on top, so from here the direct line is row 1 and the
  // group line row 0.
  issue->creatIssueResultRowWith("1 3 5", -1, 6, 2);
  ASSERT_EQ(issue->issueResultArray().size(), 2u);

  // Opens a line and returns the selection page inside the presented navigation controller, or
  // null if another kind of page came. It waits for the issue's name because a page opened for
  // editing asks the server for it.
  const auto edit = [&](size_t row) {
    issue->openLine(row);
    settle();
    auto presented = std::dynamic_pointer_cast<ui::NavigationController>(nav->presentedViewController());
    auto page = presented ? std::dynamic_pointer_cast<YRKLTRankThreeViewController>(presented->topViewController()) : nullptr;
    EXPECT_TRUE(page && awaitReply([&] { return !page->gameName().empty(); }));
    return page;
  };
  auto direct = edit(1);
  ASSERT_TRUE(direct);
  EXPECT_EQ(direct->title(), "排列3(直选)");
  EXPECT_EQ(direct->ballCell(0)->selectedCount(), 2);
  EXPECT_EQ(direct->ballCell(1)->selectedCount(), 1);
  // Bit n stands for digit n, so the picks 4 and 5 set bits 4 and 5.
  EXPECT_EQ(direct->ballCell(2)->selectBitFlag(), 0b110000);
  EXPECT_EQ(direct->lotteryTotal(), 4u);
  direct->cancleBtnClick();
  settle();

  auto group = edit(0);
  ASSERT_TRUE(group);
  EXPECT_EQ(group->title(), "排列3(组选3)") << "at load the title carries the record's play name";
  EXPECT_FALSE(group->ballCell(1)) << "one row";
  EXPECT_EQ(group->ballCell(0)->selectBitFlag(), 0b101010);
  // Group three makes n x (n - 1) notes from n digits: 3 x 2 = 6 here, and 4 x 3 = 12 once the 7
  // is added below.
  EXPECT_EQ(group->lotteryTotal(), 6u);
  EXPECT_EQ(group->ballCell(0)->alterLabel->text(), "至少选择2个球") << "the play's own hint";
  ASSERT_TRUE(driver.tap(*group->titleV()->button()));
  settle();
  auto menu = std::dynamic_pointer_cast<TitlePopMenuView>(driver.find(ui::test::Query::withTag(2199)));
  ASSERT_TRUE(menu);
  EXPECT_EQ(menu->defaultSelectIndex(), 1u) << "the line's play is marked";
  // Choosing the play that is already marked must keep its picks: the 7 added next joins 1, 3 and
  // 5 in the replaced line.
  ASSERT_TRUE(driver.tapText("组选三"));
  settle();
  pick(*group, 0, "7");
  group->lotteryBettingBuy();
  settle();
  ASSERT_EQ(issue->issueResultArray().size(), 2u) << "the line was replaced";
  EXPECT_EQ(issue->issueResultArray()[0]->selectedNumStr, "1 3 5 7");
  EXPECT_EQ(issue->issueResultArray()[0]->selectCount, 12);
}

// Menu rows 0, 1 and 2 are the plays 1, 2 and 3. The test walks through them to show that each
// keeps its own picks, then empties one play and buys with nothing picked.
TEST_F(DigitGamePagesTest, RankThreePlaysKeepTheirPicksAndNothingPickedAsksForRandomLines) {
  auto page = open(5);
  ASSERT_TRUE(page);
  pick(*page, 0, "12");
  page->titleMenuClick(1);
  EXPECT_EQ(page->title(), "排列3(组选三)");
  EXPECT_EQ(page->ballInfoArray().size(), 1u);
  // Ten notes are five random lines here, because a random group three line makes two notes. In
  // group six a line is one note, so the same button offers five.
  EXPECT_EQ(page->bettingView()->confirmBtn->currentTitle(), "机选10注");
  pick(*page, 0, "01234");
  EXPECT_EQ(page->lotteryTotal(), 20u);
  page->titleMenuClick(2);
  EXPECT_EQ(page->bettingView()->confirmBtn->currentTitle(), "机选5注");
  pick(*page, 0, "14");
  // Two digits are too few for group six, which needs three different ones, so the result is the
  // same 1 as for a direct pick with empty rows.
  EXPECT_EQ(page->digitalSelectResult(), 1);
  page->titleMenuClick(0);
  EXPECT_EQ(page->digitalSelectResult(), 1) << "the direct picks came back";
  EXPECT_EQ(page->ballCell(0)->selectBitFlag(), 0b110);
  page->titleMenuClick(1);
  EXPECT_EQ(page->lotteryTotal(), 20u);
  // The clearing call takes the play's number, 2, where titleMenuClick took the row, 1. Just this
  // play is emptied; the picks of the others stay.
  page->clearSelectResultDataWithBuyType(2);
  page->reloadAllData();
  page->lotteryBettingBuy();
  settle();
  auto issue = issuePage();
  ASSERT_TRUE(issue);
  ASSERT_EQ(issue->issueResultArray().size(), 5u) << "five random group three lines";
  for (const auto& line : issue->issueResultArray()) {
    EXPECT_EQ(line->selectCount, 2);
    EXPECT_EQ(line->buyType, 2);
  }
  issue->addRandomSelected();
  // The comparison counts bytes: two Chinese characters of three bytes each in UTF-8 and the digit
  // 3 make 7.
  EXPECT_EQ(issue->issueResultArray()[0]->priceResultStr.substr(0, 7), "组选3") << "random lines follow the page's play";
  // Five lines of two notes plus the one just added: 5 x 2 + 2 = 12.
  EXPECT_EQ(issue->numberNots()->text(), "12注 1期 1倍");
}

// The first row carries the play's hint in a line of its own above the balls; the other rows and
// the row heights make room for it only there.
TEST_F(DigitGamePagesTest, ThePlaysHintStandsAboveTheFirstRow) {
  auto page = open(5);
  ASSERT_TRUE(page);
  struct Case {
    int menu;
    const char* hint;
  };
  // The direct play comes twice, so the hint is also checked on the way back from a play with
  // another text and fewer rows.
  for (const Case& c : {Case{0, "每位至少选择1个球"}, Case{1, "至少选择2个球"}, Case{0, "每位至少选择1个球"}}) {
    page->titleMenuClick(c.menu);
    settle();
    SCOPED_TRACE(page->title());
    auto first = page->ballCell(0);
    ASSERT_TRUE(first);
    EXPECT_TRUE(ui::test::isShown(*first->alterLabel));
    EXPECT_EQ(first->alterLabel->text(), c.hint);
    EXPECT_EQ(first->alterLabel->frame(), (gfx::Rect{12, 0, 375 - 24, 20}));
    // The hint line is 20 points high: in the first row it moves the balls from 5 down to 25 and
    // raises the row from 120 to 140.
    EXPECT_DOUBLE_EQ(first->ballRect(0).y(), 25) << "the balls under the hint line";
    EXPECT_DOUBLE_EQ(page->listView()->rectForRowAtIndexPath({0, 0}).height(), 140);
    if (page->ballInfoArray().size() > 1) {
      auto second = page->ballCell(1);
      EXPECT_FALSE(second->alterShown());
      EXPECT_TRUE(second->alterLabel->isHidden());
      EXPECT_DOUBLE_EQ(second->ballRect(0).y(), 5);
      EXPECT_DOUBLE_EQ(page->listView()->rectForRowAtIndexPath({0, 1}).height(), 120);
    }
  }
}

// A finger on a ball: the bubble with its number stands over the ball on the window (a digit
// game's 10 points to its left and 46 above, a ball game's 9 and 47), follows the finger from
// ball to ball, and goes 0.1 s after it lifts on the ball it toggles.
TEST_F(DigitGamePagesTest, ABubbleWithTheBallsNumberShowsWhileAFingerIsOnIt) {
  struct Case {
    int game, row;
    int64_t tag;
    double left, up;
    const char *ball2, *ball6;
  };
  // Game 2 needs its saved lines dropped by hand, as the fixture was given just 5, 6 and 7. With
  // lines saved, opening the game would lead to the confirmation page and not to the balls.
  test::forgetSavedLines({"2"});
  // A digit game labels a ball with its index, while a ball game counts from 01 in two digits:
  // ball 2 reads "2" in one and "03" in the other.
  for (const Case& c : {Case{5, 1, YRKLTDigitalBallCell::kTicketBubbleTag, 10, 46, "2", "6"},
                        Case{2, 1, YRKLTDigitalBallCell::kBallBubbleTag, 9, 47, "03", "07"}}) {
    SCOPED_TRACE(c.game);
    auto page = open(c.game);
    ASSERT_TRUE(page);
    auto cell = page->ballCell(c.row);
    ASSERT_TRUE(cell && cell->window());
    // One touch object goes through the whole gesture and the cell's handlers are called directly,
    // so the test can look at the window between two phases.
    auto finger = std::make_shared<ui::Touch>();
    finger->setView(cell);
    finger->setWindow(window);
    auto touch = [&](int ball, ui::TouchPhase phase) {
      const gfx::Rect r = cell->ballRect(ball);
      finger->setWindowLocation(cell->convertPointToView({r.midX(), r.midY()}, nullptr));
      finger->setPhase(phase);
      const ui::TouchSet touches{finger};
      if (phase == ui::TouchPhase::Began) cell->touchesBegan(touches, nullptr);
      if (phase == ui::TouchPhase::Moved) cell->touchesMoved(touches, nullptr);
      if (phase == ui::TouchPhase::Ended) cell->touchesEnded(touches, nullptr);
    };
    auto bubbles = [&] {
      // The bubble is a direct child of the window, not of the cell, so it is searched for there
      // by its tag.
      std::vector<ui::ViewPtr> found;
      for (const auto& v : window->subviews())
        if (v->tag() == c.tag) found.push_back(v);
      return found;
    };
    auto expectOver = [&](int ball, const std::string& number) {
      const auto shown = bubbles();
      ASSERT_EQ(shown.size(), 1u) << "one bubble, over ball " << ball;
      const gfx::Rect r = cell->convertRectToView(cell->ballRect(ball), nullptr);
      EXPECT_EQ(shown[0]->frame(), (gfx::Rect{r.x() - c.left, r.y() - c.up, r.width() + 2 * c.left, 56}));
      EXPECT_EQ(ui::test::labelTexts(*shown[0]), std::vector<std::string>{number});
    };
    EXPECT_TRUE(bubbles().empty());
    touch(2, ui::TouchPhase::Began);
    expectOver(2, c.ball2);
    EXPECT_FALSE(page->listView()->isScrollEnabled()) << "the list holds still under the finger";
    touch(6, ui::TouchPhase::Moved);
    expectOver(6, c.ball6);
    touch(6, ui::TouchPhase::Ended);
    EXPECT_TRUE(page->listView()->isScrollEnabled());
    // The gesture began on ball 2, yet the mask holds bit 6 alone: passing over a ball picks
    // nothing, lifting on it does.
    EXPECT_EQ(cell->selectBitFlag(), 1 << 6) << "the ball the finger lifted on";
    expectOver(6, c.ball6);
    // 0.15 s is just past the 0.1 s for which the bubble outlives the touch.
    driver.advance(0.15);
    EXPECT_TRUE(bubbles().empty()) << "the bubble goes a moment after the finger lifts";
    page->cancleBtnClick();
    settle();
  }
  test::forgetSavedLines({"2"});
}

TEST_F(DigitGamePagesTest, SevenStarAndRankFiveNameTheirOrdersAndAFullPickIsRefused) {
  auto seven = open(7);
  ASSERT_TRUE(seven);
  EXPECT_EQ(seven->title(), "七星彩");
  EXPECT_EQ(seven->ballInfoArray().size(), 7u);
  // Row 0 gets 1 and 2 and each later row its own index, which makes two notes and a text in which
  // a row out of place would show.
  for (int row = 0; row < 7; ++row) pick(*seven, row, row == 0 ? "12" : std::to_string(row));
  seven->lotteryBettingBuy();
  settle();
  auto issue = issuePage();
  ASSERT_TRUE(issue);
  EXPECT_EQ(issue->title(), "七星彩投注");
  EXPECT_EQ(issue->issueResultArray()[0]->selectedNumStr, "1 2 | 1 | 2 | 3 | 4 | 5 | 6");
  // The random line goes on top, so it is the first bet in the description and the picked line the
  // second. A single and a multiple line together give the order its mixed type name.
  issue->addRandomSelected();
  issue->onBtnClick(1004);
  settle();
  ASSERT_EQ(recorder->paid.size(), 1u);
  EXPECT_EQ(recorder->paid[0]->projectBetTypeName, "混合");
  const fnd::Value bets = fnd::json::parse(recorder->paid[0]->betDescription.value_or(""));
  ASSERT_EQ(bets.count(), 2u);
  EXPECT_EQ(bets[0]["__type"].str(), "QxcDanshi");
  EXPECT_EQ(bets[1]["FirstNums"].str(), "12");
  EXPECT_EQ(send(*recorder->paid[0])[0].objectAs<YRKLTSubInterfaceBase>()->error(), "0");

  // Every digit of every position: ten million notes, over the limit.
  issue->jumpToSelectPage();
  settle();
  auto full = std::dynamic_pointer_cast<YRKLTDigitalTicketBaseViewController>(
      std::dynamic_pointer_cast<ui::NavigationController>(nav->presentedViewController())->topViewController());
  ASSERT_TRUE(full);
  // Its issue comes from the server; the lines it hands on carry it.
  ASSERT_TRUE(awaitReply([&] { return !full->gameName().empty(); }));
  // Ten digits in seven rows make 10 to the 7th notes. The selection page still counts them and
  // hands the line over; the refusal comes at the payment button.
  for (int row = 0; row < 7; ++row) pick(*full, row, "0123456789");
  EXPECT_EQ(full->lotteryTotal(), 10'000'000u);
  full->lotteryBettingBuy();
  settle();
  issue->onBtnClick(1004);
  settle();
  EXPECT_EQ(alertText(), "土豪对不起，我们最多只能处理100万注");
  EXPECT_EQ(recorder->paid.size(), 1u) << "nothing more reaches the payment";
  driver.answerAlert("取消");

  // Without saved lines for game 6 the call returns a selection page; with some it would return
  // the confirmation page and the cast would give null.
  auto five = std::dynamic_pointer_cast<YRKLTDigitalTicketBaseViewController>(YRKLTDigitalGames::openGame(6, nav));
  settle();
  ASSERT_TRUE(five);
  EXPECT_EQ(five->title(), "排列5");
  EXPECT_EQ(five->ballCell(0)->selectBitFlag(), 0);
}

// A seven star line tapped on the confirmation page opens the seven star selection page with
// its seven positions picked; what is confirmed there takes the line's place in the list.
TEST_F(DigitGamePagesTest, ATappedSevenStarLineOpensItsSevenPositionsAndConfirmingReplacesIt) {
  auto seven = open(7);
  ASSERT_TRUE(seven);
  for (int row = 0; row < 7; ++row) pick(*seven, row, row == 0 ? "12" : std::to_string(row));
  seven->lotteryBettingBuy();
  settle();
  auto issue = issuePage();
  ASSERT_TRUE(issue);
  // A random line on top moves the picked one to row 1, so the test can tell whether the edited
  // line returns to its own row.
  issue->onBtnClick(1001);
  ASSERT_EQ(issue->issueResultArray().size(), 2u);
  const std::string random = issue->issueResultArray()[0]->selectedNumStr;

  ASSERT_TRUE(driver.tapText("1 2 | 1 | 2 | 3 | 4 | 5 | 6"));
  settle();
  auto presented = std::dynamic_pointer_cast<ui::NavigationController>(nav->presentedViewController());
  auto edit = presented ? std::dynamic_pointer_cast<YRKLTSevenStarTicketsViewConTroller>(presented->topViewController()) : nullptr;
  ASSERT_TRUE(edit) << "no seven star selection page";
  ASSERT_TRUE(awaitReply([&] { return !edit->gameName().empty(); }));
  EXPECT_EQ(edit->ballCell(0)->selectBitFlag(), 0b110);
  // Row n was given digit n, so its mask is the single bit n.
  for (int row = 1; row < 7; ++row) EXPECT_EQ(edit->ballCell(row)->selectBitFlag(), int64_t{1} << row) << "row " << row;
  EXPECT_EQ(edit->lotteryTotal(), 2u);
  pick(*edit, 6, "9");
  // The last row now holds 6 and 9, so the notes double to 2 x 2 = 4; with the random line's one
  // note the page later totals 5.
  EXPECT_EQ(edit->lotteryTotal(), 4u);
  edit->lotteryBettingBuy();
  settle();
  EXPECT_EQ(issuePage(), issue);
  ASSERT_EQ(issue->issueResultArray().size(), 2u) << "the line was replaced, not added";
  EXPECT_EQ(issue->issueResultArray()[0]->selectedNumStr, random);
  EXPECT_EQ(issue->issueResultArray()[1]->selectedNumStr, "1 2 | 1 | 2 | 3 | 4 | 5 | 6 9");
  EXPECT_EQ(issue->issueResultArray()[1]->priceResultStr, "复式  4注 8元");
  EXPECT_EQ(issue->numberNots()->text(), "5注 1期 1倍");
}

// The lucky numbers' five rank five lines, bet: the issue comes from the server, the rank five
// confirmation page opens with exactly those lines (not the ones saved earlier) on that issue,
// and the order they make is one the server takes.
TEST_F(DigitGamePagesTest, LuckyLinesOpenTheirGamesConfirmationPageOnTheCurrentIssue) {
  // A saved line of nines, in the dictionary form the confirmation page writes, is put in store
  // first. If the page loaded saved lines next to the lucky ones, there would be six lines instead
  // of five.
  auto& store = YRKLTUserDataSave::sharingUserDataSave();
  store.setAttribute("6", fnd::Value::array({fnd::Value::dictionary(
                              {{"priceResultStr", "单式  1注 2元"}, {"selectedNumStr", "9 | 9 | 9 | 9 | 9"},
                               {"selectCount", int64_t{1}}, {"buyType", int64_t{1}}, {"selectFlag", int64_t{0}}})}));
  auto lucky = CMViewController::create<YRKLTLuckyNUmberVC>();
  nav->presentViewController(std::make_shared<ui::NavigationController>(lucky), false);
  settle();
  // The argument is not the game number: 5 leads to game 6, rank five.
  lucky->getLotteryId(5);
  ASSERT_EQ(lucky->lotteryId(), 6);
  lucky->btn1Action();
  driver.advance(2.5);
  ASSERT_EQ(lucky->issueResultArray().size(), 5u);
  lucky->tzAction();
  std::shared_ptr<YRKTLDigitalTicketsIssueBaseVC> issue;
  // The page turns up only after the server's reply, so the condition fetches it anew on each try
  // and keeps the one it finds.
  ASSERT_TRUE(awaitReply([&] { return bool(issue = issuePage()); }))
      << "no confirmation page: " << lucky->handedTo() << " " << lucky->gameName() << " " << bool(lucky->issueVC());
  EXPECT_FALSE(nav->presentedViewController()) << "the lucky page went";
  EXPECT_EQ(issue->className(), "YRKLTRankFiveIssueViewController");
  EXPECT_EQ(issue->gameName(), "2025004");
  EXPECT_FALSE(issue->gameId().empty());
  EXPECT_EQ(issue->serviceType(), 204);
  ASSERT_EQ(issue->issueResultArray().size(), 5u);
  for (size_t i = 0; i < 5; ++i)
    EXPECT_EQ(issue->issueResultArray()[i]->selectedNumStr, lucky->issueResultArray()[i].numbers) << i;
  EXPECT_EQ(issue->numberNots()->text(), "5注 1期 1倍");
  EXPECT_FALSE(store.getAttribute("6").isArray()) << "the saved lines gave way";

  issue->onBtnClick(1004);
  settle();
  ASSERT_EQ(recorder->paid.size(), 1u);
  EXPECT_EQ(recorder->paid[0]->type, 6102u);
  EXPECT_EQ(send(*recorder->paid[0])[0].objectAs<YRKLTSubInterfaceBase>()->error(), "0");
}

// A digit game's missing counts come in whole rows of ten; an item that does not divide into
// rows is damaged, and every row of its play shows "--" rather than counts shifted by a row.
TEST_F(DigitGamePagesTest, MissingCountsFillWholeRowsAndADamagedItemIsDropped) {
  auto page = open(5);
  ASSERT_TRUE(page);
  struct Case {
    int values;
    std::vector<bool> rows;  // rows 0..2 with counts
  };
  // 30 values fill three rows. 20 fill two and leave the third without counts. 25 do not divide by
  // ten, so even the two rows that could be filled get none.
  for (const Case& c : {Case{30, {true, true, true}}, Case{20, {true, true, false}}, Case{25, {false, false, false}}}) {
    SCOPED_TRACE(c.values);
    auto reply = std::make_shared<YRKLTInterface204SubType1100>();
    reply->setServerTime("2025-01-04 12:00:00");
    reply->setService(204);
    reply->setOptType(100);
    reply->model = std::make_shared<YRKLTNumericModelInfo>();
    reply->model->combinationBuyDeadline = "2025-01-04 21:00:00";
    reply->model->gameName = "2025004";
    fnd::Value values = fnd::Value::array();
    // Each value is its own index, so row r must begin with r x 10; a shift would show in the
    // first count.
    for (int i = 0; i < c.values; ++i) values.append(int64_t{i});
    auto item = std::make_shared<YRKLTNumericMissItem>();
    item->key = 0;
    item->value = values;
    reply->missList = std::make_shared<std::vector<std::shared_ptr<YRKLTNumericMissItem>>>(1, item);
    page->doResponseHomeRequest(*reply);
    for (int r = 0; r < 3; ++r) {
      const auto counts = page->getRowMissArray(r);
      ASSERT_EQ(counts.has_value(), c.rows[r]) << "row " << r;
      if (counts) {
        ASSERT_EQ(counts->size(), 10u);
        EXPECT_EQ(counts->front(), r * 10) << "row " << r << " starts at its own ten";
      }
    }
  }
}

TEST_F(DigitGamePagesTest, TheServerShowsTheIssueAndChecksOrdersNoteByNote) {
  auto ask = [&](const fnd::Value& data) { return test::DigitalPagesPeerTest::ask(204, data); };
  auto home = ask(fnd::Value::dictionary({{"type", 5100}}))[0].objectAs<YRKLTInterface204SubType1100>();
  ASSERT_TRUE(home && home->model && home->missList);
  EXPECT_EQ(home->model->combinationBuyDeadline, "2025-01-04 21:00:00");
  EXPECT_EQ(home->drawInfoDic["Result"].str(), lottery.digitDraw(5, "2025003")) << "the draw the list shows";
  ASSERT_EQ(home->missList->size(), 2u) << "the positions' counts and the group plays'";
  EXPECT_EQ((*home->missList)[0]->value.count(), 30u);
  EXPECT_EQ((*home->missList)[1]->value.count(), 10u);
  home = ask(fnd::Value::dictionary({{"type", 7100}}))[0].objectAs<YRKLTInterface204SubType1100>();
  ASSERT_TRUE(home && home->missList);
  EXPECT_EQ((*home->missList)[0]->value.count(), 70u);
  EXPECT_GT(home->drawInfoDic["GlobalSurplus"].intValue(), 0);

  // Sends one order with multiple 1 and no further issues and returns the server's error text, "0"
  // meaning taken. The amount travels as text, the quantity as a number.
  auto order = [&](int64_t type, const std::string& issue, const std::string& bets, int64_t quantity, int64_t amount) {
    const fnd::Value data = fnd::Value::dictionary({{"type", type}, {"gameName", issue}, {"betDescription", bets},
                                                    {"quantity", quantity}, {"multiple", 1}, {"followCount", 0},
                                                    {"firstBuyAmmount", std::to_string(amount)}});
    return ask(data)[0].objectAs<YRKLTSubInterfaceBase>()->error();
  };
  // Two digits, three single ones and two digits again: 2 x 1 x 1 x 1 x 2 = 4 notes, or 8 yuan.
  const std::string pw = R"([{"__type":"PwFushi","IsSingle":false,"WanNums":"01","QianNums":"2","BaiNums":"3","ShiNums":"4","GeNums":"56"}])";
  EXPECT_EQ(order(6102, "2025004", pw, 4, 8), "0");
  // The amount fits the wrong quantity, 3 notes for 6 yuan, so it is the count of notes against
  // the bets that fails here. The later cases each spoil another single part of the good order.
  EXPECT_EQ(order(6102, "2025004", pw, 3, 6), "1") << "the notes the bets make";
  EXPECT_EQ(order(6102, "2025003", pw, 4, 8), "1") << "a closed issue";
  EXPECT_EQ(order(6102, "2025004", pw, 4, 6), "1") << "an amount that is not the notes'";
  EXPECT_EQ(order(7102, "2025004", pw, 4, 8), "1") << "another game's bet";
  // Of the five orders sent, just the good one was kept.
  EXPECT_EQ(lottery.digitGameOrders().size(), 1u);
}

}  // namespace YRKLTDigitGamePages_test
}  // namespace yrk
