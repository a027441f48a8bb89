// 3D and 11-select-5 against the loopback lottery server: each from the selection to a paid order
// that the draw pays; 11-select-5's plays with their hints and one-position rule, its issue poll
// (every 10 seconds while on sale, stopped before sales open and when the page goes) and the
// deadline alert; the server's issue, last result and order checks.
#include <gtest/gtest.h>

#include <atomic>

#include "UIKit/Keyboard.h"
#include "YRKLTDigitalPagesTestSupport.h"
#include "YRKAppContext.h"
#include "YRKLTDigitalReplies.h"
#include "YRKLTDigitalTicketHistoricalTendencyVC.h"
#include "YRKLTGameDescriptionViewController.h"
#include "YRKLTIntroMenuView.h"
#include "YRKLTWelfareAndFastPages.h"

namespace yrk {
namespace YRKLTWelfareAndFastPages_test {

// Times in the tests are seconds added to this: + 180 is 12:03, + 600 the 12:10 draw, + 12 * 3600
// the following midnight.
constexpr int64_t kFourthNoon = 1735689600 + 3 * 86400 + 12 * 3600;  // 2025-01-04 12:00 UTC
// The server's clock, moved by the tests to close or draw an issue. The pages' timers run on
// driver.advance instead, so a test that needs both to pass in step moves both.
std::atomic<int64_t> serverNow{kFourthNoon};

// Starts at 12:03, seven minutes before the 11-select-5 draw, so an issue is on sale and its
// deadline is within the hour that keeps the poll going. Tests that need another moment set
// serverNow before they open the page.
class WelfareAndFastPagesTest : public test::DigitalPagesPeerTest {
 protected:
  // 12:03: 11-select-5 sells the issue drawn at 12:10; 3D tonight's.
  WelfareAndFastPagesTest() : test::DigitalPagesPeerTest(serverNow, kFourthNoon + 180, {"1", "204"}) {}
  // Balls by their index (digits 0..9 are their own index; 01..11 are index + 1).
  void pick(YRKLTDigitalTicketBaseViewController& page, int row, std::initializer_list<int> balls) {
    // Picks add up over calls: {4} and then {1, 7} in the same row leave 1 4 7.
    auto cell = page.ballCell(row);
    for (int b : balls) cell->toggle(b);
  }
  // Joins the notes label and the money label, so that one comparison checks both; a note costs 2
  // yuan.
  std::string betLabel(YRKLTDigitalTicketBaseViewController& page) const {
    return page.bettingView()->lotteryBettingLabel->text() + " " + page.bettingView()->lotteryBettingMoneyLabel->text();
  }
};

TEST_F(WelfareAndFastPagesTest, ThreeDFromSelectionToAPaidTicketTheDrawPays) {
  auto page = open(1);
  ASSERT_TRUE(page);
  EXPECT_EQ(page->title(), "福彩3D(直选)");
  EXPECT_EQ(page->gameName(), "2025004");
  // The server can tell the draw of an issue still on sale, which lets the test build a bet that
  // must win.
  const std::string draw = lottery.digitDraw(1, page->gameName());
  ASSERT_EQ(draw.size(), 3u);
  const int h = draw[0] - '0', t = draw[1] - '0', u = draw[2] - '0';
  // The drawn digit and its successor, wrapped at ten so that 9 gives 9 and 0: two different
  // digits, of which one matches.
  pick(*page, 0, {h, (h + 1) % 10});
  pick(*page, 1, {t});
  // 1 stands for a selection begun but not complete, here with the last row empty; an untouched
  // page gives 0.
  EXPECT_EQ(page->digitalSelectResult(), 1);
  // With a selection begun, the button must give the hint and not add random lines.
  page->lotteryBettingBuy();
  settle();
  EXPECT_EQ(alertText(), "每位至少选择1个球");
  driver.answerAlert("确定");
  pick(*page, 2, {u});
  EXPECT_EQ(betLabel(*page), "已选2注 共4元");
  page->lotteryBettingBuy();
  settle();
  auto issue = issuePage();
  ASSERT_TRUE(issue);
  EXPECT_EQ(issue->title(), "福彩3D投注");
  ASSERT_EQ(issue->issueResultArray().size(), 1u);
  EXPECT_EQ(issue->issueResultArray()[0]->priceResultStr, "直选  复式  2注 4元");

  // Button 1004 pays. The order ends up in the recorder and has not reached the server yet.
  issue->onBtnClick(1004);
  settle();
  ASSERT_EQ(recorder->paid.size(), 1u);
  const auto& order = *recorder->paid[0];
  EXPECT_EQ(order.type, 1102u);
  EXPECT_EQ(order.projectBetTypeName, "直选常规");
  const fnd::Value bets = fnd::json::parse(order.betDescription.value_or(""));
  ASSERT_TRUE(bets.isArray() && bets.count() == 1) << order.betDescription.value_or("");
  EXPECT_EQ(bets[int64_t{0}]["__type"].str(), "SdFushi");
  // The bet writes out its notes one by one: two hundreds digits x 1 x 1 give two entries.
  EXPECT_EQ(bets[int64_t{0}]["Num"].count(), 2u);
  // This is what places the order with the server, under 3D's service 204; without it there would
  // be no prizes to read below.
  const fnd::Value reply = send(order, 204);
  ASSERT_TRUE(reply.isArray() && reply.count() == 1);
  EXPECT_EQ(reply[0].objectAs<YRKLTSubInterfaceBase>()->error(), "0");
  EXPECT_EQ(lottery.digitGamePrizes()[0].won, 0) << "nothing before the draw";
  // Midnight, after the evening draw of issue 2025004.
  serverNow = kFourthNoon + 12 * 3600;
  const auto prizes = lottery.digitGamePrizes();
  ASSERT_EQ(prizes.size(), 1u);
  EXPECT_EQ(prizes[0].issuesDrawn, 1);
  EXPECT_EQ(prizes[0].won, 1040) << "one of the two notes is the draw";
}

TEST_F(WelfareAndFastPagesTest, ThreeDGroupPlaysHintsRandomLinesAndOrderNames) {
  auto page = open<YRKLTWelFareTickets3DViewController>(1);
  ASSERT_TRUE(page);
  // Menu entries count from 0: direct, group three, group six.
  page->titleMenuClick(1);
  settle();
  EXPECT_EQ(page->title(), "福彩3D(组选3)");
  EXPECT_EQ(page->bettingView()->confirmBtn->currentTitle(), "机选10注");
  // One digit cannot make a group three note, which takes two different digits, one of them twice.
  pick(*page, 0, {4});
  page->lotteryBettingBuy();
  settle();
  EXPECT_EQ(alertText(), "至少选择2个球");
  driver.answerAlert("确定");
  pick(*page, 0, {1, 7});
  EXPECT_EQ(betLabel(*page), "已选6注 共12元") << "2 x C(3, 2)";
  page->titleMenuClick(2);
  EXPECT_EQ(page->bettingView()->confirmBtn->currentTitle(), "机选5注");
  // Group six takes three different digits, so all ten give C(10, 3) = 120 notes.
  pick(*page, 0, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9});
  EXPECT_EQ(page->lotteryTotal(), 120u);
  // Back to group three, where 1 4 7 must still be picked after the ten digits of the other play.
  page->titleMenuClick(1);
  EXPECT_EQ(page->lotteryTotal(), 6u) << "each play keeps its picks";
  page->lotteryBettingBuy();
  settle();
  auto issue = issuePage();
  ASSERT_TRUE(issue);
  EXPECT_EQ(issue->issueResultArray()[0]->selectedNumStr, "1 4 7");
  issue->addRandomSelected();
  ASSERT_EQ(issue->issueResultArray().size(), 2u);
  // A new line goes on top: the random one is at 0 and the page's own line has moved to 1.
  const auto& random = *issue->issueResultArray()[0];
  EXPECT_EQ(random.buyType, 2) << "a random line of the page's play";
  // Two digits, say 3 and 8, make two notes: 338 and 388.
  EXPECT_EQ(random.selectCount, 2);
  issue->onBtnClick(1004);
  settle();
  ASSERT_EQ(recorder->paid.size(), 1u);
  EXPECT_EQ(recorder->paid[0]->projectBetTypeName, "组选常规");
  const fnd::Value bets = fnd::json::parse(recorder->paid[0]->betDescription.value_or(""));
  ASSERT_EQ(bets.count(), 2u);
  const auto& group = bets[int64_t{1}];
  EXPECT_EQ(group["__type"].str(), "SdFushi");
  EXPECT_FALSE(group["IsZhiXuan"].boolValue());
  EXPECT_EQ(group["Ge"].str(), "147");
  std::vector<std::string> nums;
  for (const auto& n : group["Num"].items()) nums.push_back(n.str());
  // Each pair of digits gives two notes, one for either digit doubled: 1 and 4 give 114 and 144.
  // The comparison also fixes the order in which they are written.
  EXPECT_EQ(nums, (std::vector<std::string>{"114", "144", "117", "177", "447", "477"}));
  EXPECT_EQ(send(*recorder->paid[0], 204)[0].objectAs<YRKLTSubInterfaceBase>()->error(), "0");
}

// The confirmation page's roads, tapped: a line opens a selection page in the line's play with its
// digits picked, and confirming replaces the line; " 添加自定义号码" opens an empty one in the page's
// play, with that play's rows, title and hint.
TEST_F(WelfareAndFastPagesTest, ThreeDLinesOpenInTheirPlayForEditing) {
  auto page = open<YRKLTWelFareTickets3DViewController>(1);
  ASSERT_TRUE(page);
  pick(*page, 0, {1});
  pick(*page, 1, {2});
  pick(*page, 2, {3});
  page->lotteryBettingBuy();
  settle();
  auto issue = issuePage();
  ASSERT_TRUE(issue);
  // A group three line of 6 notes, put in without a selection page. It lands at row 0 and pushes
  // the direct line to row 1, so the two rows differ in play.
  issue->creatIssueResultRowWith("2 5 8", -1, 6, 2);
  ASSERT_EQ(issue->issueResultArray().size(), 2u);
  // Looked up afresh at each use, because every tap opens another selection page inside its own
  // navigation controller. It gives null when none is presented.
  auto presented = [this] {
    auto modal = std::dynamic_pointer_cast<ui::NavigationController>(nav->presentedViewController());
    return std::dynamic_pointer_cast<YRKLTWelFareTickets3DViewController>(modal ? modal->topViewController() : nullptr);
  };
  // Section 0, row 1: the older, direct line.
  auto cell = issue->issueTicketTableView()->cellForRowAtIndexPath({0, 1});
  ASSERT_TRUE(cell);
  ASSERT_TRUE(driver.tap(*cell));
  settle();
  auto edit = presented();
  ASSERT_TRUE(edit) << "the direct line opens the 3D selection page";
  EXPECT_EQ(edit->title(), "福彩3D(直选)");
  ASSERT_EQ(edit->ballInfoArray().size(), 3u);
  // A digit is the bit of the same number, so the 3 of the line's last position is 1 << 3.
  EXPECT_EQ(edit->ballCell(2)->selectBitFlag(), int64_t{1} << 3);
  // Added to the 3 already there: 1 x 1 x 2 = 2 notes.
  pick(*edit, 2, {4});
  EXPECT_EQ(edit->lotteryTotal(), 2u);
  edit->lotteryBettingBuy();
  settle();
  EXPECT_FALSE(nav->presentedViewController());
  ASSERT_EQ(issue->issueResultArray().size(), 2u);
  // The edited line keeps its place at row 1; an added one would have gone to row 0 and made
  // three.
  EXPECT_EQ(issue->issueResultArray()[1]->selectedNumStr, "1 | 2 | 3 4");
  EXPECT_EQ(issue->issueResultArray()[1]->priceResultStr, "直选  复式  2注 4元");
  EXPECT_EQ(issue->issueResultArray()[0]->selectedNumStr, "2 5 8") << "the other line stays";

  // The cell is fetched again, as the table's content has changed since the first tap.
  cell = issue->issueTicketTableView()->cellForRowAtIndexPath({0, 0});
  ASSERT_TRUE(cell && driver.tap(*cell));
  settle();
  edit = presented();
  ASSERT_TRUE(edit);
  EXPECT_EQ(edit->title(), "福彩3D(组选3)");
  EXPECT_EQ(edit->lotteryTotal(), 6u);
  // Leaving without confirming must change no line; the count at the end of the test covers this
  // and the second cancel.
  edit->cancleBtnClick();
  settle();

  // The button's text begins with a space, and the search text has it too.
  ASSERT_TRUE(driver.tapText(" 添加自定义号码"));
  settle();
  auto fresh = presented();
  ASSERT_TRUE(fresh);
  // The confirmation page was reached from the direct play, but its play is group three by now,
  // and the empty page follows that.
  EXPECT_EQ(fresh->title(), "福彩3D(组选3)");
  EXPECT_EQ(fresh->digitalSelectResult(), 0);
  pick(*fresh, 0, {1});
  fresh->lotteryBettingBuy();
  settle();
  EXPECT_EQ(alertText(), "至少选择2个球");
  driver.answerAlert("确定");
  fresh->cancleBtnClick();
  settle();
  EXPECT_EQ(issue->issueResultArray().size(), 2u);
}

TEST_F(WelfareAndFastPagesTest, ElevenFiveFromSelectionToAPaidTicketTheDrawPays) {
  auto page = open(204);
  ASSERT_TRUE(page);
  EXPECT_EQ(page->title(), "11选5(任选五)");
  // Date and number of the day: with the first draw at 09:10 and one every ten minutes, 12:10 is
  // the 19th.
  EXPECT_EQ(page->gameName(), "25010419") << "the issue drawn at 12:10";
  const std::string draw = lottery.issueResult(204, page->gameName()).value_or("");
  // Five numbers of two digits and four commas: 5 x 2 + 4 = 14. The loop below steps by 3 to skip
  // each comma.
  ASSERT_EQ(draw.size(), 14u) << draw;
  std::vector<int> drawn;
  for (size_t i = 0; i < draw.size(); i += 3) drawn.push_back(std::atoi(draw.substr(i, 2).c_str()));
  auto cell = page->ballCell(0);
  // The row starts at 01, so number n is ball n - 1.
  for (int n : drawn) cell->toggle(n - 1);
  // Two numbers outside the draw make seven picks. Of their 21 notes exactly one is the five
  // drawn, so the prize at the end is that of a single note.
  int extra = 0;
  for (int n = 1; n <= 11 && extra < 2; ++n)
    if (std::find(drawn.begin(), drawn.end(), n) == drawn.end()) {
      cell->toggle(n - 1);
      ++extra;
    }
  EXPECT_EQ(betLabel(*page), "已选21注 共42元") << "C(7, 5)";
  EXPECT_EQ(page->bettingView()->confirmBtn->currentTitle(), "确定");
  page->lotteryBettingBuy();
  settle();
  auto issue = issuePage();
  ASSERT_TRUE(issue);
  EXPECT_EQ(issue->title(), "11选5投注");
  EXPECT_FALSE(issue->buttonWithTag(1003)->isHidden());
  EXPECT_EQ(issue->buttonWithTag(1003)->currentTitle(), "智能追号");
  ASSERT_EQ(issue->issueResultArray().size(), 1u);
  EXPECT_EQ(issue->issueResultArray()[0]->priceResultStr, "任选五  复式  21注 42元");
  issue->onBtnClick(1004);
  settle();
  ASSERT_EQ(recorder->paid.size(), 1u);
  const auto& order = *recorder->paid[0];
  EXPECT_EQ(order.type, 204102u);
  EXPECT_EQ(order.projectBetTypeName, "任选五");
  const fnd::Value bets = fnd::json::parse(order.betDescription.value_or(""));
  ASSERT_EQ(bets.count(), 1u);
  EXPECT_EQ(bets[int64_t{0}]["SscGameType"].intValue(), 69);
  // The picked numbers run together without separators: 7 x 2 = 14 characters.
  EXPECT_EQ(bets[int64_t{0}]["WanNums"].str().size(), 14u);
  const fnd::Value reply = send(order, 206);
  ASSERT_TRUE(reply.isArray() && reply.count() == 1);
  EXPECT_EQ(reply[0].objectAs<YRKLTSubInterfaceBase>()->error(), "0");
  // The order is in, but at 12:03 its issue has no draw yet.
  EXPECT_EQ(lottery.elevenFivePrizes()[0].issuesDrawn, 0);
  // Exactly 12:10:00, the moment from which the issue counts as drawn.
  serverNow = kFourthNoon + 600;
  const auto prizes = lottery.elevenFivePrizes();
  ASSERT_EQ(prizes.size(), 1u);
  EXPECT_EQ(prizes[0].issuesDrawn, 1);
  EXPECT_EQ(prizes[0].won, 540) << "the one note of the five drawn";
}

// 11-select-5 keeps stop-after-win always on: the foot area shows it checked and disabled beside
// the narrowed rows (375 points wide), the bar over the keyboard holds the presets only, and the
// order stops after a win with amount 1.
TEST_F(WelfareAndFastPagesTest, ElevenFiveShowsStopAfterWinAlwaysOnAndTheBarHoldsPresetsOnly) {
  auto page = open(204);
  ASSERT_TRUE(page);
  // Five numbers are one note of any-five, the smallest selection that leads to the confirmation
  // page.
  pick(*page, 0, {0, 1, 2, 3, 4});
  page->lotteryBettingBuy();
  settle();
  auto issue = issuePage();
  ASSERT_TRUE(issue);
  EXPECT_TRUE(issue->afterWinStop());
  // The check mark is part of the button's text, so finding it also shows that the box is checked.
  auto box = std::dynamic_pointer_cast<ui::Button>(driver.find(ui::test::Query::withText("☑ 中奖停追")));
  ASSERT_TRUE(box) << "no always-on stop-after-win box";
  EXPECT_FALSE(box->isEnabled());
  // Converts to window coordinates, since the box, the fields and the keyboard have different
  // parents and their frames cannot be compared directly.
  auto shown = [](const ui::View& v) { return v.convertRectToView(v.bounds(), nullptr); };
  const gfx::Rect b = shown(*box), issues = shown(*issue->addIssueTextField()), times = shown(*issue->addTimesTextField());
  // From left to right the row holds the times field, the issues field and the box; the checks
  // here and below keep them from overlapping and the box within the width.
  EXPECT_LE(b.maxX(), 375);
  EXPECT_LE(times.maxX(), issues.x());
  for (const char* unit : {"倍", "期"}) {
    auto word = driver.find(ui::test::Query::withText(unit));
    ASSERT_TRUE(word) << unit;
    EXPECT_LE(shown(*word).maxX(), b.x()) << unit << " runs into the box";
  }
  // The bar over the keyboard is looked at after a field has been tapped, as the tap brings it up.
  ASSERT_TRUE(driver.tap(*issue->addIssueTextField()));
  settle();
  ASSERT_TRUE(issue->keyBackView());
  EXPECT_EQ(issue->keyBackView()->frame().height(), 62);
  EXPECT_FALSE(issue->totalNotField()) << "no stop amount for this game";
  EXPECT_EQ(issue->issueSegmentedControl()->titleArray()[0], "10期");
  // The presets end where the keyboard begins, with half a point allowed for rounding.
  EXPECT_NEAR(shown(*issue->issueSegmentedControl()).maxY(), ui::Keyboard::shared().frame().y(), 0.5);
  // Ends the editing first, so that the payment starts with the keyboard away.
  issue->textFiledResignFirstResponse();
  issue->onBtnClick(1004);
  settle();
  ASSERT_EQ(recorder->paid.size(), 1u);
  EXPECT_EQ(recorder->paid[0]->isWinedStop, "true");
  // The amount goes out as 1 although the page offers no field for it.
  EXPECT_EQ(recorder->paid[0]->stopMoney, 1u);
}

TEST_F(WelfareAndFastPagesTest, ElevenFivePlaysHintsAndOnePositionPerNumber) {
  auto page = open<YRKLTElevnSelectFiveViewController>(204);
  ASSERT_TRUE(page);
  EXPECT_EQ(page->bettingView()->confirmBtn->currentTitle(), "机选5注");
  // Four numbers, one short of a note of any-five.
  pick(*page, 0, {0, 1, 2, 3});
  page->lotteryBettingBuy();
  settle();
  EXPECT_EQ(alertText(), "至少选择5个球");
  driver.answerAlert("确定");

  page->titleMenuClick(8);
  EXPECT_EQ(page->title(), "11选5(前二直选)");
  ASSERT_EQ(page->ballInfoArray().size(), 2u);
  EXPECT_EQ(page->ballInfoArray()[1].rowTitle, "千位");
  // 01 and 02 go to the first position, then 02 to the second. The later pick wins, which leaves
  // 01 | 02 and one note; 02 | 02 could never be drawn.
  pick(*page, 0, {0, 1});
  pick(*page, 1, {1});
  EXPECT_EQ(page->lotteryTotal(), 1u) << "02 left the first position";
  // Ball 0 is bit 0, so a flag of 1 means 01 and nothing else.
  EXPECT_EQ(page->ballCell(0)->selectBitFlag(), 1) << "01 alone in the first position";

  page->titleMenuClick(9);
  EXPECT_EQ(page->title(), "11选5(前三直选)");
  {
    // The long title fills its view; its arrow stands after it, inside the tap area.
    auto title = page->titleV();
    ASSERT_TRUE(title);
    EXPECT_GE(title->imageView()->frame().x(), title->titleS()->frame().maxX());
    EXPECT_GE(title->button()->frame().maxX(), title->imageView()->frame().maxX());
  }
  // First and third position filled, the middle one empty: a gap between rows counts as incomplete
  // just as a missing last row does.
  pick(*page, 0, {4});
  pick(*page, 2, {6});
  page->lotteryBettingBuy();
  settle();
  EXPECT_EQ(alertText(), "每位至少选择1个球");
  driver.answerAlert("确定");
  // The twelve plays have the indexes 0 to 11, so 12 is the first one outside.
  page->titleMenuClick(12);
  EXPECT_EQ(page->title(), "11选5(前三直选)") << "an index outside the menu keeps the play";

  // Nothing picked in 前二组选: five random lines of that play.
  page->titleMenuClick(10);
  // The picks made in the direct plays stay with those plays, so this one is empty and the button
  // adds random lines instead of giving a hint.
  page->lotteryBettingBuy();
  settle();
  auto issue = issuePage();
  ASSERT_TRUE(issue);
  ASSERT_EQ(issue->issueResultArray().size(), 5u);
  for (const auto& line : issue->issueResultArray()) {
    // The play's number is not its place in the menu: entry 10 is play 8.
    EXPECT_EQ(line->buyType, 8);
    // Two numbers and a space, as in "03 08".
    EXPECT_EQ(line->selectedNumStr.size(), 5u) << line->selectedNumStr;
    EXPECT_EQ(line->priceResultStr, "前二组选  单式  1注 2元");
  }
  issue->onBtnClick(1004);
  settle();
  ASSERT_EQ(recorder->paid.size(), 1u);
  EXPECT_EQ(recorder->paid[0]->projectBetTypeName, "前二组选");
  EXPECT_EQ(send(*recorder->paid[0], 206)[0].objectAs<YRKLTSubInterfaceBase>()->error(), "0");
}

// The bar's more button, tapped: the draw history and the rules, no joint purchase.
TEST_F(WelfareAndFastPagesTest, ElevenFiveMoreMenuOpensTheTrendAndTheRules) {
  auto page = open<YRKLTElevnSelectFiveViewController>(204);
  ASSERT_TRUE(page);
  auto item = page->navigationItem().rightBarButtonItem();
  ASSERT_TRUE(item && item->customView());
  // Taps the button and checks the menu's entries. A failed ASSERT leaves this lambda alone, so
  // the test goes on and fails at the tap that follows.
  auto tapMore = [&] {
    ASSERT_TRUE(driver.tap(*item->customView()));
    settle();
    // The menu hangs on the window and not in the page's view, hence the search by tag from there.
    auto layer = window->viewWithTag(YRKLTIntroMenuView::kTouchLayerTag);
    ASSERT_TRUE(layer && !layer->subviews().empty());
    auto menu = std::dynamic_pointer_cast<YRKLTIntroMenuView>(layer->subviews().front());
    ASSERT_TRUE(menu);
    EXPECT_EQ(menu->itemsArray(), (std::vector<std::string>{"历史走势", "玩法介绍"}));
  };
  // The opened page may be presented by the navigation controller or by the page itself; the
  // controller is asked first.
  auto presented = [&]() -> ui::ViewControllerPtr {
    auto on = page->navigationController() ? page->navigationController()->presentedViewController() : nullptr;
    return on ? on : page->presentedViewController();
  };

  tapMore();
  ASSERT_TRUE(driver.tapText("历史走势"));
  settle();
  auto trend = std::dynamic_pointer_cast<YRKLTDigitalTicketHistoricalTendencyVC>(presented());
  ASSERT_TRUE(trend) << "the draw history";
  EXPECT_EQ(trend->lotteryId(), 204);
  // Closed again so that the more button can be tapped for the second entry.
  trend->dismissViewController(false);
  settle();

  tapMore();
  ASSERT_TRUE(driver.tapText("玩法介绍"));
  settle();
  auto rules = std::dynamic_pointer_cast<YRKLTGameDescriptionViewController>(presented());
  ASSERT_TRUE(rules) << "the rules";
  EXPECT_EQ(rules->gameDescriptionType(), 5);
  rules->dismissViewController(false);
  settle();
}

TEST_F(WelfareAndFastPagesTest, ElevenFiveLineOpensForEditingInItsPlay) {
  auto page = open<YRKLTElevnSelectFiveViewController>(204);
  ASSERT_TRUE(page);
  page->titleMenuClick(8);
  // Balls 2 and 7 are the numbers 03 and 08, one per position.
  pick(*page, 0, {2});
  pick(*page, 1, {7});
  page->lotteryBettingBuy();
  settle();
  auto issue = issuePage();
  ASSERT_TRUE(issue);
  ASSERT_EQ(issue->issueResultArray().size(), 1u);
  EXPECT_EQ(issue->issueResultArray()[0]->selectedNumStr, "03 | 08");
  // Opens the first line by its index, without a tap on its cell.
  issue->openLine(0);
  settle();
  auto presented = std::dynamic_pointer_cast<ui::NavigationController>(nav->presentedViewController());
  ASSERT_TRUE(presented);
  auto edit = std::dynamic_pointer_cast<YRKLTElevnSelectFiveViewController>(presented->topViewController());
  ASSERT_TRUE(edit);
  EXPECT_EQ(edit->title(), "11选5(前二直选)");
  EXPECT_EQ(edit->lotteryTotal(), 1u);
  // 08 in the second position is bit 7; the text of the line has been turned back into ball
  // indexes.
  EXPECT_EQ(edit->ballCell(1)->selectBitFlag(), 1 << 7);
  EXPECT_EQ(edit->buyTypeDataValue().FunctionCountIndex, 4539) << "the play's record, not the first play's";
}

TEST_F(WelfareAndFastPagesTest, ElevenFivePollsEveryTenSecondsWhileShown) {
  auto page = open<YRKLTElevnSelectFiveViewController>(204);
  ASSERT_TRUE(page);
  EXPECT_TRUE(page->pollRunning());
  // The label takes the last two digits of the issue: 25010418 becomes "18期: ".
  EXPECT_EQ(page->prevResultView()->prevResultLabel->text(), "18期: " + lottery.issueResult(204, "25010418").value_or(""));
  const std::string deadline = page->prevResultView()->deadLineLabel->text();
  // Tests the beginning of the text alone: just under seven minutes are left, so "00时0" is certain
  // while the rest depends on the seconds gone by.
  EXPECT_EQ(deadline.rfind("19期截止: 00时0", 0), 0u) << "the issue of the day and the time left: " << deadline;
  // Requests made so far. The checks compare with this count, as opening the page has already
  // asked.
  const int asked = page->homeRequests();
  driver.advance(10);
  // Waits for the request, because a tick on the timer's thread hands it to the main thread and it
  // need not be there when advance returns.
  EXPECT_TRUE(awaitReply([&] { return page->homeRequests() > asked; })) << "the next tick asks again";
  // A memory warning ends both the poll and the countdown while the page stays open.
  page->receiveLowMemoryWarning();
  EXPECT_FALSE(page->pollRunning());
  EXPECT_FALSE(page->countdownRunning());
  // Asking for everything again starts the poll anew, as showing the page does.
  page->requestAllInfo();
  EXPECT_TRUE(page->pollRunning());
  page->cancleBtnClick();
  settle();
  EXPECT_FALSE(page->pollRunning()) << "the poll ends with the page";
  const int after = page->homeRequests();
  // Three whole periods go by; a timer left running would have asked at least once.
  for (int i = 0; i < 3; ++i) driver.advance(10);
  EXPECT_EQ(page->homeRequests(), after);
}

TEST_F(WelfareAndFastPagesTest, ElevenFiveStopsPollingBeforeSalesOpen) {
  // 22:30: the next issue is tomorrow's first, drawn at 09:10.
  serverNow = kFourthNoon + 10 * 3600 + 1800;
  auto page = open<YRKLTElevnSelectFiveViewController>(204);
  ASSERT_TRUE(page);
  // The poll begins with the page and ends when the first reply shows a deadline too far off, so
  // the stop has to be waited for.
  ASSERT_TRUE(awaitReply([&] { return !page->pollRunning(); }));
  EXPECT_FALSE(page->countdownRunning());
  EXPECT_EQ(page->timeSpace(), 0);
  // At 22:30 the next deadline, 09:10, is 10 hours 40 minutes away, well over the hour. The 78th
  // draw is the last: 77 steps of ten minutes after 09:10 is 22:00.
  EXPECT_EQ(page->gameName(), "25010478") << "the day's last issue, drawn at 22:00, is named";
  EXPECT_EQ(page->prevResultView()->deadLineLabel->text(), "78期截止: 00时00分00秒");
  const int asked = page->homeRequests();
  // Two periods of the poll without a request.
  driver.advance(20);
  EXPECT_EQ(page->homeRequests(), asked);
}

TEST_F(WelfareAndFastPagesTest, ElevenFiveStopsPollingInTheLastFifteenSeconds) {
  // Twenty seconds before the 12:10 issue closes.
  serverNow = kFourthNoon + 580;
  auto page = open<YRKLTElevnSelectFiveViewController>(204);
  ASSERT_TRUE(page);
  // Guards the loop below: with 15 or less at the start it would not run, and the checks after it
  // would prove nothing.
  ASSERT_GT(page->timeSpace(), 15);
  while (page->timeSpace() > 15) {
    // Clock and timers move together, so a poll reply that arrives meanwhile agrees with the
    // countdown.
    ++serverNow;
    driver.advance(1);
  }
  // The limit itself: at 15 seconds left the poll still runs, and the next second ends it.
  EXPECT_EQ(page->timeSpace(), 15);
  EXPECT_TRUE(page->pollRunning());
  ++serverNow;
  driver.advance(1);
  EXPECT_FALSE(page->pollRunning()) << "the deadline alert asks for the next issue";
  EXPECT_TRUE(page->countdownRunning());
  const int asked = page->homeRequests();
  // From 14 seconds left down to 4: a full period of the poll, yet still before the deadline
  // alert, which would start it again.
  for (int i = 0; i < 10; ++i) {
    ++serverNow;
    driver.advance(1);
  }
  EXPECT_EQ(page->homeRequests(), asked);
}

TEST_F(WelfareAndFastPagesTest, ElevenFiveDeadlineAlertKeepsTheIssueThenPollsAgain) {
  // Five seconds before the 12:10 issue closes.
  serverNow = kFourthNoon + 595;
  auto page = open<YRKLTElevnSelectFiveViewController>(204);
  ASSERT_TRUE(page);
  EXPECT_TRUE(page->countdownRunning());
  // At most five seconds, and no further once the alert is up.
  for (int i = 0; i < 5 && !page->isAlterShow(); ++i) driver.advance(1);
  ASSERT_TRUE(page->isAlterShow());
  EXPECT_EQ(alertText(), "25010419期投注已经结束，现在投注为25010420期");
  // Five seconds past the deadline, so the server now sells 25010420.
  serverNow = kFourthNoon + 605;
  auto reply = ask(206, fnd::Value::dictionary({{"type", 204100}}))[0].objectAs<YRKLTInterface204SubType1100>();
  ASSERT_TRUE(reply);
  // Given to the page by hand while the alert is showing. The reply carries the new issue, and the
  // page must not take it yet.
  page->doResponseHomeRequest(*reply);
  EXPECT_EQ(page->gameName(), "25010419") << "a reply under the alert leaves the issue";
  // Answering the alert restarts the poll, and its first reply brings the issue that was held off
  // before.
  driver.answerAlert("确定");
  EXPECT_FALSE(page->isAlterShow());
  EXPECT_TRUE(page->pollRunning());
  ASSERT_TRUE(awaitReply([&] { return page->gameName() == "25010420"; }));
  EXPECT_TRUE(page->countdownRunning());
}

// Lines saved for 11-select-5 open its confirmation page, which asks for the issue itself with
// the game's service and the channel alone, and takes the issue from the reply.
TEST_F(WelfareAndFastPagesTest, ElevenFiveSavedLinesPageAsksForTheIssueItself) {
  auto& store = YRKLTUserDataSave::sharingUserDataSave();
  // Saved under the game's number as text. These lines are what makes openGame go to the
  // confirmation page instead of a selection page.
  store.setAttribute("204", fnd::Value::array({fnd::Value::dictionary({{"priceResultStr", "任选五  单式  1注 2元"},
                                                                      {"selectedNumStr", "01 03 05 07 09"},
                                                                      {"buyType", int64_t{4}},
                                                                      {"selectCount", int64_t{1}}})}));
  auto page = std::dynamic_pointer_cast<YRKLTElevnSelectFiveIssueViewController>(YRKLTDigitalGames::openGame(204, nav));
  ASSERT_TRUE(page);
  EXPECT_EQ(page->gameId(), "204") << "the game stands in for the issue until the reply";
  ASSERT_TRUE(awaitReply([&] { return page->gameName() == "25010419"; }));
  EXPECT_NE(page->gameId(), "204");
  // Keeps the headers of the issue requests alone; other requests of the page do not count.
  std::vector<fnd::Value> asked;
  for (const auto& item : json.requestItems(3004))
    if (item["data"]["type"].intValue() == 204100) asked.push_back(item["header"]);
  ASSERT_EQ(asked.size(), 1u) << "no selection page was opened";
  EXPECT_EQ(asked[0]["service"].stringValue(), "206");
  EXPECT_EQ(asked[0]["channelNum"].stringValue(), YRKAppContext::sharedInstance().channelNo());
  // Two entries, the service and the channel checked above, so nothing else travels in the header.
  EXPECT_EQ(asked[0].count(), 2u) << fnd::json::write(asked[0]);
}

TEST_F(WelfareAndFastPagesTest, ElevenFiveServerIssueLastResultAndOrderChecks) {
  // The requests here go straight to the server with no page in between.
  auto home = ask(206, fnd::Value::dictionary({{"type", 204100}}))[0].objectAs<YRKLTInterface204SubType1100>();
  ASSERT_TRUE(home && home->model);
  EXPECT_EQ(home->model->gameName, "25010419");
  // The deadline is the draw time itself.
  EXPECT_EQ(home->model->combinationBuyDeadline, "2025-01-04 12:10:00");
  EXPECT_EQ(home->drawInfoDic["GameName"].stringValue(), "25010418");
  ASSERT_TRUE(home->missList);
  EXPECT_EQ(home->missList->size(), 6u);
  auto last = ask(206, fnd::Value::dictionary({{"type", 204135}}))[0].objectAs<YRKLTInterface206SubType204135>();
  ASSERT_TRUE(last);

  // One note of any-five, stated as BetCount 1. The orders below start from it and each refused
  // one differs in a single respect.
  const std::string bet = R"([{"__type": "JxsyxwDanshi","IsSingle":true,"SscGameType":69,"BetCount":1,"Nums":["01,02,03,04,05"]}])";
  // Gives back the server's error: "0" for an accepted order, "1" for a refused one.
  auto order = [&](const std::string& issue, const std::string& description, int64_t quantity, int64_t amount) {
    return ask(206, fnd::Value::dictionary({{"type", 204102}, {"gameName", issue}, {"betDescription", description},
                                            {"quantity", quantity}, {"multiple", 1}, {"followCount", 0},
                                            {"firstBuyAmmount", std::to_string(amount)}}))[0]
        .objectAs<YRKLTSubInterfaceBase>()
        ->error();
  };
  EXPECT_EQ(order("25010419", bet, 1, 2), "0");
  // The 18th issue was drawn at 12:00, three minutes before the test's clock.
  EXPECT_EQ(order("25010418", bet, 1, 2), "1") << "a closed issue";
  // Quantity and amount agree with each other, 2 notes for 4 yuan, but the bet holds one note.
  EXPECT_EQ(order("25010419", bet, 2, 4), "1") << "notes that are not the bets'";
  EXPECT_EQ(order("25010419", bet, 1, 4), "1") << "an amount that is not the notes'";
  EXPECT_EQ(order("25010419", R"([{"__type": "SsqDanshi","Num":["01"]}])", 1, 2), "1") << "another game's bet";
  // Of the five orders the accepted one is kept; a refused order leaves no trace.
  EXPECT_EQ(lottery.elevenFiveOrders().size(), 1u);
}

TEST_F(WelfareAndFastPagesTest, ElevenFiveDrawsPayEachPlay) {
  const std::string issue = "25010419";
  const std::string draw = lottery.issueResult(204, issue).value_or("");
  ASSERT_EQ(draw.size(), 14u);
  // The drawn numbers in their order, which decides the plays that bet on positions.
  std::vector<std::string> d;
  for (size_t i = 0; i < draw.size(); i += 3) d.push_back(draw.substr(i, 2));
  // The six numbers that were not drawn, used to fill compound bets with misses.
  std::vector<std::string> others;
  for (int n = 1; n <= 11; ++n) {
    const std::string t = (n < 10 ? "0" : "") + std::to_string(n);
    if (std::find(d.begin(), d.end(), t) == d.end()) others.push_back(t);
  }
  // A bet of one note, its numbers separated by commas.
  auto single = [](int code, const std::string& nums) {
    return R"({"__type": "JxsyxwDanshi","IsSingle":true,"SscGameType":)" + std::to_string(code) +
           R"(,"BetCount":1,"Nums":[")" + nums + R"("]})";
  };
  // Several numbers per position, run together without commas; a play without positions puts them
  // all in the first string and leaves the others empty.
  auto compound = [](int code, int notes, const std::string& wan, const std::string& qian, const std::string& bai) {
    return R"({"__type": "JxsyxwFushi","IsSingle":false,"SscGameType":)" + std::to_string(code) + R"(,"BetCount":)" +
           std::to_string(notes) + R"(,"WanNums":")" + wan + R"(","QianNums":")" + qian + R"(","BaiNums":")" + bai + R"("})";
  };
  // The bet, the notes it must be ordered with, and what it wins in yuan.
  struct Case {
    std::string bet;
    int notes;
    int64_t won;
  };
  // Codes 61, 63 and 66 go by position: 63 wins 130 in drawn order and nothing reversed, while 64
  // pays 65 for the reversed pair. The compound for 66 has 2 x 1 x 1 notes, one a hit. The one for
  // 65 has C(4, 3) = 4 notes, of which the three first drawn win 19. Code 72 takes eight numbers
  // and wins when they hold all five drawn. The last makes C(6, 5) = 6 notes with four drawn
  // numbers at most, so it wins nothing.
  const Case cases[] = {
      {single(62, d[0] + "," + d[1]), 1, 6},
      {single(61, d[0]), 1, 13},
      {single(61, d[1]), 1, 0},
      {single(63, d[0] + "," + d[1]), 1, 130},
      {single(63, d[1] + "," + d[0]), 1, 0},
      {single(64, d[1] + "," + d[0]), 1, 65},
      {single(67, d[2] + "," + d[0] + "," + d[1]), 1, 195},
      {compound(66, 2, d[0] + others[0], d[1], d[2]), 2, 1170},
      {compound(65, 4, d[0] + d[1] + d[2] + others[0], "", ""), 4, 19},
      {compound(72, 1, d[0] + d[1] + d[2] + d[3] + d[4] + others[0] + others[1] + others[2], "", ""), 1, 9},
      {compound(69, 6, d[0] + d[1] + d[2] + d[3] + others[0] + others[1], "", ""), 6, 0},
  };
  for (const auto& c : cases) {
    const fnd::Value o = fnd::Value::dictionary({{"type", 204102}, {"gameName", issue}, {"betDescription", "[" + c.bet + "]"},
                                                 {"quantity", int64_t{c.notes}}, {"multiple", 1}, {"followCount", 0},
                                                 {"firstBuyAmmount", std::to_string(2 * c.notes)}});
    // A refused order would be missing from the prizes and shift all that follow, so each must be
    // accepted before the next is sent.
    ASSERT_EQ(ask(206, o)[0].objectAs<YRKLTSubInterfaceBase>()->error(), "0") << c.bet;
  }
  serverNow = kFourthNoon + 600;
  const auto prizes = lottery.elevenFivePrizes();
  // Checked first, as the loop matches prizes to cases by index, in the order they were placed.
  ASSERT_EQ(prizes.size(), std::size(cases));
  for (size_t i = 0; i < prizes.size(); ++i) EXPECT_EQ(prizes[i].won, cases[i].won) << cases[i].bet;
}

}  // namespace YRKLTWelfareAndFastPages_test
}  // namespace yrk
