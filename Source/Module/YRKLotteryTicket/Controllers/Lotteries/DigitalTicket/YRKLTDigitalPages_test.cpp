// The number games' pages driven headless: picking with live notes and cost, the states and
// their buttons, shake and random picks, banker play, the issue reply (pool banner, countdown,
// the next issue), the confirmation page's lines, saved lines, settings bar and payment.
#include <gtest/gtest.h>

#include "Foundation/Clock.h"
#include "Foundation/RunLoop.h"
#include "Foundation/UserDefaults.h"
#include "UIKit/AlertController.h"
#include "UIKit/BarButtonItem.h"
#include "UIKit/Button.h"
#include "UIKit/Event.h"
#include "UIKit/Keyboard.h"
#include "UIKit/NavigationController.h"
#include "UIKit/TabBarController.h"
#include "UIKit/Toast.h"
#include "UIKit/UITest.h"
#include "UIKit/ViewController.h"
#include "UIKit/WebView.h"
#include "UIKit/Window.h"

#include "DigitalPagesTestSupport.h"
#include "YRKAppContext.h"
#include "YRKLTDigitGamePages.h"
#include "YRKLTDigitalPages.h"
#include "YRKLTDigitalReplies.h"
#include "YRKLTHMViewController.h"
#include "YRKLTRequestOrderData.h"
#include "YRKLTSharedState.h"

namespace yrk {
namespace YRKLTDigitalPages_test {

using Recorder = test::RecordingPayPages;

// Builds the issue reply by hand, for a test to pass straight to doResponseHomeRequest. The two
// time strings share one format, and the countdown length is the gap between them: "10:00:00" and
// "10:00:05" give five seconds. The pool is in whole yuan and ends up under "GlobalSurplus". The
// issue doubles as gameName, and gameId is the same text with a "G" before it.
std::shared_ptr<YRKLTInterface204SubType1100> homeReply(const std::string& server, const std::string& deadline,
                                                        int64_t pool, const std::string& issue = "2026150") {
  auto r = std::make_shared<YRKLTInterface204SubType1100>();
  r->setServerTime(server);
  r->setService(205);
  r->setOptType(100);
  r->model = std::make_shared<YRKLTNumericModelInfo>();
  r->model->combinationBuyDeadline = deadline;
  r->model->gameName = issue;
  r->model->gameId = "G" + issue;
  r->drawInfoDic = fnd::Value::dictionary({{"GlobalSurplus", pool}, {"Result", "03 07 12 19 25 31|08"}});
  // One flat run of 49 values serves both rows of the double colour ball: the first 33 belong to
  // the reds and the last 16 to the blues. The countdown test relies on this split when it expects
  // 16 values for row 1.
  fnd::Value values = fnd::Value::array();
  for (int i = 0; i < 49; ++i) values.append(int64_t{i % 13});
  auto miss = std::make_shared<YRKLTNumericMissItem>();
  miss->key = 0;
  miss->value = values;
  r->missList = std::make_shared<std::vector<std::shared_ptr<YRKLTNumericMissItem>>>(1, miss);
  return r;
}

// Runs the pages in a 375 by 667 window over a virtual clock, with a plain hall page at the root
// of the navigation controller. The store of saved lines, the pay pages, the toasts and the root
// controller outlive a test, so SetUp and TearDown both put them in a known state.
class DigitalPagesTest : public ::testing::Test {
 protected:
  // Lines are saved under the game's number as text. A saved line changes what openGame returns
  // (the confirmation page in place of the selection page), so a leftover would make openSelection
  // give null in a later test. saveConfigerData writes the removal out; without it a later reload
  // could bring the lines back.
  static void forgetSavedLines() {
    auto& store = YRKLTUserDataSave::sharingUserDataSave();
    for (const char* game : {"2", "3", "4"}) store.removeAttribute(game);
    store.saveConfigerData();
  }
  void SetUp() override {
    forgetSavedLines();
    window = std::make_shared<ui::Window>(gfx::Rect{0, 0, 375, 667});
    window->makeKeyAndVisible();
    test::answerLeftAlerts(driver, [this] { settle(); });
    hall = std::make_shared<ui::ViewController>();
    nav = std::make_shared<ui::NavigationController>(hall);
    ui::setRootViewController(*window, nav);
    recorder = std::make_shared<Recorder>();
    // The pay pages are held statically for every lottery page, so the recorder set here catches
    // the orders of whichever confirmation page a test opens. TearDown sets them back to null, and
    // a later test starts with its own empty list.
    YRKLotteryBaseViewController::setPayPages(recorder);
    settle();
  }
  void TearDown() override {
    forgetSavedLines();
    YRKLotteryBaseViewController::setPayPages(nullptr);
    ui::ToastCenter::shared().clear();
    ui::setRootViewController(*window, nullptr);
  }

  // Gives null when openGame answers with something other than a selection page, as it does for a
  // game with saved lines; hence the ASSERT_TRUE(page) in several tests. The settle lets the page
  // finish appearing before cells are asked for.
  std::shared_ptr<YRKLTDigitalTicketBaseViewController> openSelection(int game) {
    auto page = std::dynamic_pointer_cast<YRKLTDigitalTicketBaseViewController>(YRKLTDigitalGames::openGame(game, nav));
    settle();
    return page;
  }
  // Flips `count` neighbouring balls starting at index `from`, where index 0 is ball 01. It
  // toggles and does not set: picking the same range twice clears it. With count 2 and from 5 it
  // flips balls 06 and 07.
  void pick(YRKLTDigitalTicketBaseViewController& page, int row, int count, int from = 0) {
    auto cell = page.ballCell(row);
    for (int i = from; i < from + count; ++i) cell->toggle(i);
  }
  // Advances the virtual time by one second, enough for a push, a presentation or an alert to
  // finish. That second also counts for a running countdown, so the countdown tests call
  // driver.advance themselves after the reply and keep settle out of the measured stretch.
  void settle() { driver.advance(1); }
  // The message (or, for a sheet, the title) of the alert in front ("" without one).
  std::string alertText() const {
    // The cast of an empty find result is null too, so one test covers both no alert and a view of
    // another class.
    auto panel = std::dynamic_pointer_cast<ui::AlertPanelView>(driver.find(ui::test::Query::ofClass("AlertPanelView")));
    if (!panel) return "";
    return panel->message().empty() ? panel->title() : panel->message();
  }
  // Null when the page on top is not a confirmation page, so asserting the result also proves that
  // the push happened. The presented selection page is not on this stack and does not show up
  // here.
  std::shared_ptr<YRKTLDigitalTicketsIssueBaseVC> issuePage() const {
    return std::dynamic_pointer_cast<YRKTLDigitalTicketsIssueBaseVC>(nav->topViewController());
  }
  std::string betLabel(YRKLTDigitalTicketBaseViewController& page) const {
    return page.bettingView()->lotteryBettingLabel->text() + " " + page.bettingView()->lotteryBettingMoneyLabel->text();
  }

  fnd::ScopedVirtualClock clock;
  ui::test::Driver driver;
  std::shared_ptr<ui::Window> window;
  std::shared_ptr<ui::ViewController> hall;
  std::shared_ptr<ui::NavigationController> nav;
  std::shared_ptr<Recorder> recorder;
};

// Walks one selection through the three values of digitalSelectResult: 0 with nothing picked, 1
// while a row is short of its minimum, 2 once it makes at least one note. Confirming does
// different work in each state: in state 1 it raises an alert and keeps the page, in state 2 it
// hands the line over.
TEST_F(DigitalPagesTest, PickingCountsLiveAndConfirmFollowsTheState) {
  auto page = openSelection(2);
  ASSERT_TRUE(page);
  EXPECT_EQ(page->title(), "双色球(普通)");
  EXPECT_EQ(page->digitalSelectResult(), 0);
  EXPECT_EQ(page->bettingView()->confirmBtn->currentTitle(), "确定");
  pick(*page, 0, 5);
  EXPECT_EQ(page->digitalSelectResult(), 1);
  EXPECT_EQ(betLabel(*page), "已选0注 共0元");
  page->lotteryBettingBuy();
  settle();
  EXPECT_EQ(alertText(), "红球：至少选择6个球") << "an incomplete selection stays on the page";
  driver.answerAlert("确定");
  // Starts at index 5 because balls 01 to 05 are already on and a second toggle would clear them.
  // Seven reds and two blues make C(7, 6) x 2 = 14 notes, at 2 yuan each 28 yuan.
  pick(*page, 0, 2, 5);
  pick(*page, 1, 2);
  EXPECT_EQ(page->digitalSelectResult(), 2);
  EXPECT_EQ(betLabel(*page), "已选14注 共28元");
  page->lotteryBettingBuy();
  settle();
  auto issue = issuePage();
  ASSERT_TRUE(issue) << "confirming pushes the confirmation page under the closed selection page";
  ASSERT_EQ(issue->issueResultArray().size(), 1u);
  // The line format used throughout: two-digit balls parted by spaces inside an area, areas parted
  // by commas. Saved lines, edited lines and parseLine all work with this text.
  EXPECT_EQ(issue->issueResultArray()[0]->selectedNumStr, "01 02 03 04 05 06 07,01 02");
  EXPECT_EQ(issue->issueResultArray()[0]->priceResultStr, "复式  14注 28元");
  EXPECT_EQ(issue->numberNots()->text(), "14注 1期 1倍");
  EXPECT_EQ(issue->totalMoney()->text(), "共28元");
}

// Seven happy lines as the list shows them: normal lines in red, banker lines "(bankers)drags" in
// the plain text colour, and a line of another play (or a banker line missing an area) with its
// price text alone.
TEST_F(DigitalPagesTest, SevenHappyLinesShowTheirNumbersByPlay) {
  auto page = CMViewController::create<YRKLTSevenHappyBetIssueVC>();
  nav->pushViewController(page, false);
  settle();
  page->createInfoPage();
  struct Case {
    const char* numbers;
    int notes, play;
    const char* shown;
    gfx::Color colour;
  };
  // Play 20 is the normal play of this game and 21 its banker play. The second case has one banker
  // and seven drags, and a note needs six of the drags: C(7, 6) = 7 notes. The third is marked as
  // banker play but has no comma, so one area is absent; the fourth carries 16, a play of the
  // double colour ball. Both must come out with an empty number text.
  const Case cases[] = {
      {"02 05 09 14 21 26 30", 1, 20, "02 05 09 14 21 26 30", gfx::Color::fromRGB(255, 49, 53)},
      {"03,01 07 12 18 22 29 30", 7, 21, "(03)01 07 12 18 22 29 30", gfx::Color::black()},
      {"03 07 12 18 22 29 30", 1, 21, "", gfx::Color::black()},
      {"03 07 12 18 22 29 30,01", 1, 16, "", gfx::Color::black()},
  };
  // Inserted on top: the first case ends up first.
  for (auto it = std::rbegin(cases); it != std::rend(cases); ++it)
    page->creatIssueResultRowWith(it->numbers, -1, static_cast<uint64_t>(it->notes), it->play);
  settle();
  for (size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(cases[i].numbers);
    auto cell = std::dynamic_pointer_cast<YRKLTDigitalTicketsBuyCell>(
        page->issueTicketTableView()->cellForRowAtIndexPath({0, static_cast<int64_t>(i)}));
    ASSERT_TRUE(cell);
    // A label without attributed text reads as an empty string here, so the blank cases compare
    // equal either way. The colour checks are skipped for them, since an empty text has no first
    // or last character to ask about.
    const auto text = cell->infoLabel->attributedText().value_or(gfx::AttributedString());
    EXPECT_EQ(text.string(), cases[i].shown);
    if (!text.string().empty()) {
      // The first and last characters are both checked, so a banker line whose colour covered just
      // the bracketed part would not pass.
      EXPECT_EQ(text.attributesAt(0).foregroundColor, cases[i].colour);
      EXPECT_EQ(text.attributesAt(text.length() - 1).foregroundColor, cases[i].colour);
    }
    EXPECT_FALSE(cell->typeLabel->text().empty()) << "the price text is shown for every line";
  }
}

// Uses one page for two outcomes of the same button. Six balls are one short of the seven a note
// needs, which gives the range alert; with the play emptied again the button adds five random
// lines instead.
TEST_F(DigitalPagesTest, NothingPickedAddsFiveRandomLinesAndSevenHappySaysSo) {
  auto happy = openSelection(3);
  EXPECT_EQ(happy->title(), "七乐彩");
  EXPECT_EQ(happy->bettingView()->confirmBtn->currentTitle(), "机选5注");
  pick(*happy, 0, 6);
  happy->lotteryBettingBuy();
  settle();
  EXPECT_EQ(alertText(), "可选7-24个球");
  driver.answerAlert("确定");
  // Empties the selection of play 20, which takes the page from the incomplete state back to
  // nothing picked. Without it the next confirm would raise the range alert again.
  happy->clearSelectResultDataWithBuyType(20);
  happy->lotteryBettingBuy();
  settle();
  auto issue = issuePage();
  ASSERT_TRUE(issue);
  ASSERT_EQ(issue->issueResultArray().size(), 5u);
  for (const auto& line : issue->issueResultArray()) {
    EXPECT_EQ(line->buyType, 20);
    // One note with exactly seven balls: a random line must never be a compound one, or the price
    // of the five lines would no longer be that of five notes.
    EXPECT_EQ(line->selectCount, 1);
    EXPECT_EQ(YRKLTBallGames::parseLine(line->selectedNumStr).at("0")->selectedNum, 7) << line->selectedNumStr;
  }
}

// In banker play the rows are bankers, drags and blues, and a red may stand in one of the first
// two at a time: picking it in one row takes it out of the other. The normal and banker plays keep
// separate selections, so switching the title menu back and forth loses neither.
TEST_F(DigitalPagesTest, BankerPlayExcludesAndHasNoRandomPick) {
  auto page = openSelection(2);
  page->titleMenuClick(1);
  EXPECT_EQ(page->title(), "双色球(胆拖)");
  EXPECT_EQ(page->ballInfoArray().size(), 3u);
  EXPECT_FALSE(page->missView()->randomGetBtn->isEnabled());
  EXPECT_TRUE(page->missView()->randomFiveGetBtn->isHidden());
  pick(*page, 0, 1);     // banker 01
  pick(*page, 1, 6);     // drags 01-06: 01 leaves the bankers
  // The exclusion is checked twice, in the page's stored result and in the bit flag the cell draws
  // from, because the two must change together.
  EXPECT_EQ(page->getSelectResultDataWithBuyType(17).at("0")->selectedNum, 0);
  EXPECT_EQ(page->ballCell(0)->selectBitFlag(), 0);
  // One banker leaves five places for the six drags, and there are two blues: C(6, 5) x 2 = 12
  // notes, 24 yuan.
  pick(*page, 0, 1, 10); // banker 11
  pick(*page, 2, 2);
  EXPECT_EQ(betLabel(*page), "已选12注 共24元");
  page->motionEnded(1, nullptr);
  EXPECT_EQ(page->lotteryTotal(), 12u) << "a shake does nothing in banker play";
  // Back to normal: the normal selection is as it was; a shake picks a note.
  page->titleMenuClick(0);
  EXPECT_EQ(page->digitalSelectResult(), 0);
  page->motionEnded(1, nullptr);
  EXPECT_EQ(betLabel(*page), "已选1注 共2元");
  page->titleMenuClick(1);
  EXPECT_EQ(page->lotteryTotal(), 12u);
}

// A note takes five front and two back balls, so six and three make C(6, 5) x C(3, 2) = 6 x 3 = 18
// notes. At 2 yuan that is 36; the append option raises a note to 3 yuan, which gives 54.
TEST_F(DigitalPagesTest, BigHappyCountsAndAppendPrices) {
  auto page = openSelection(4);
  EXPECT_EQ(page->title(), "大乐透(普通)");
  pick(*page, 0, 6);
  pick(*page, 1, 3);
  EXPECT_EQ(betLabel(*page), "已选18注 共36元");
  page->lotteryBettingBuy();
  settle();
  auto issue = issuePage();
  ASSERT_TRUE(issue);
  EXPECT_EQ(issue->totalMoney()->text(), "共36元");
  issue->onBtnClick(1005);
  EXPECT_EQ(issue->totalMoney()->text(), "共54元");
  // No issue reply was fed to this page, so the issue is set by hand. Without a name and id the
  // payment ends in the alert about the unknown issue, and nothing reaches the recorder.
  issue->setGameName("2026150");
  issue->setGameId("G2026150");
  issue->onBtnClick(1004);
  settle();
  ASSERT_EQ(recorder->paid.size(), 1u);
  const auto order = recorder->paid[0];
  EXPECT_EQ(order->type, 4102u);
  EXPECT_EQ(order->firstBuyAmmount.value(), "54");
  EXPECT_NE(order->betDescription->find("\"IsAdd\":true"), std::string::npos) << *order->betDescription;
  EXPECT_EQ(order->projectBetTypeName.value(), "复式");
}

// Follows an issue from its reply to its deadline and on to the next one. The order matters: the
// countdown starts with the reply, running out raises the alert and stops the countdown, and the
// end of the alert leads to a single new request.
TEST_F(DigitalPagesTest, IssueReplyBannerCountdownAndNextIssue) {
  auto page = openSelection(2);
  // Taken as a base and not assumed to be 1, since opening the page may ask more than once; the
  // later check is on the difference.
  const int asked = page->homeRequests();
  EXPECT_GE(asked, 1) << "each appearance asks for the issue";
  // The banner counts top prizes of 5,000,000 in the pool: 100,000,000 / 5,000,000 = 20. The
  // second reply is one yuan lower, 99,999,999, and must hide the banner. With the banner in view
  // the miss view sits 25 points further down, at 46 instead of 21.
  page->doResponseHomeRequest(*homeReply("2026-12-29 10:00:00", "2026-12-29 10:00:05", 100'000'000));
  EXPECT_FALSE(page->awardPoolView()->isHidden());
  EXPECT_EQ(page->missView()->frame().y(), 46);
  EXPECT_EQ(page->awardPoolView()->label->text(), "今晚20个500万在等您");
  EXPECT_TRUE(page->countdownRunning());
  ASSERT_TRUE(page->getRowMissArray(1));
  EXPECT_EQ(page->getRowMissArray(1)->size(), 16u);
  // Four of the five seconds pass without an alert and the fifth raises it, which pins the
  // deadline to the exact tick. The number of the next issue in the alert is the current one plus
  // one, shown before any reply for it has come.
  for (int i = 0; i < 4; ++i) driver.advance(1);
  EXPECT_FALSE(page->isAlterShow());
  driver.advance(1);
  EXPECT_TRUE(page->isAlterShow());
  EXPECT_FALSE(page->countdownRunning());
  EXPECT_EQ(alertText(), "2026150期投注已经结束，现在投注为2026151期");
  // Nobody answers the alert here: it goes away by itself within these ten seconds, and the page
  // then asks for the next issue.
  driver.advance(10);
  EXPECT_FALSE(page->isAlterShow());
  EXPECT_EQ(page->homeRequests(), asked + 1) << "the next issue is fetched once";
  page->doResponseHomeRequest(*homeReply("2026-12-29 10:00:06", "2026-12-31 19:30:00", 99'999'999, "2026151"));
  EXPECT_TRUE(page->awardPoolView()->isHidden());
  EXPECT_EQ(page->missView()->frame().y(), 21);
  EXPECT_EQ(page->gameName(), "2026151");
  EXPECT_TRUE(page->countdownRunning());
}

// The games without a pool count their deadline down second by second; the games with one
// alternate it with the pool.
TEST_F(DigitalPagesTest, TheHeaderShowsThePoolOnlyForTheGamesThatHaveOne) {
  struct Case {
    int game;
    bool pool;
  };
  for (const Case c : {Case{1, false}, Case{5, false}, Case{6, false}, Case{2, true}, Case{7, true}}) {
    SCOPED_TRACE(c.game);
    auto page = openSelection(c.game);
    ASSERT_TRUE(page);
    page->doResponseHomeRequest(*homeReply("2026-12-29 10:00:00", "2026-12-29 10:00:30", 5'000'000));
    // The text is read once before any tick and then after each of eight seconds, nine samples in
    // all. A game without a pool must show 30 down to 22 seconds without a gap. With the pool at
    // every fourth second, samples 0, 4 and 8 show it, hence at least three.
    std::vector<std::string> shown{page->prevResultView()->deadLineLabel->text()};
    for (int i = 0; i < 8; ++i) {
      driver.advance(1);
      shown.push_back(page->prevResultView()->deadLineLabel->text());
    }
    int pools = 0;
    for (size_t i = 0; i < shown.size(); ++i) {
      if (shown[i].find("奖池：") != std::string::npos) ++pools;
      if (!c.pool) {
        // The cast is needed because i is a size_t and the format takes an int.
        EXPECT_EQ(shown[i], fnd::format("距2026150期投注截止: 00时00分%02d秒", int(30 - i))) << i;
      }
    }
    if (c.pool) {
      EXPECT_EQ(shown[0], "奖池：5,000,000");
      EXPECT_GE(pools, 3) << "the pool comes back every fourth second";
      EXPECT_LT(pools, int(shown.size()));
    }
    // Closes the presented page before the next game is opened from the same navigation
    // controller.
    page->cancleBtnClick();
    settle();
  }
}

// A finger on the balls switches the list's scrolling off, so that sliding over them does not move
// the page. The system may end a touch with a cancel in place of an end, and that road has to
// switch scrolling on again, or the list would stay stuck.
TEST_F(DigitalPagesTest, CancelledTouchLeavesTheListScrollable) {
  auto page = openSelection(2);
  auto cell = page->ballCell(0);
  ASSERT_TRUE(cell && cell->window());
  auto finger = std::make_shared<ui::Touch>();
  finger->setView(cell);
  finger->setWindow(cell->window());
  const gfx::Rect r = cell->ballRect(2);
  // ballRect is in the cell's own coordinates while a touch carries its place in the window, so
  // the centre is converted first. This is why the cell must already be in a window, as asserted
  // above.
  finger->setWindowLocation(cell->convertPointToView({r.midX(), r.midY()}, nullptr));
  finger->setPhase(ui::TouchPhase::Began);
  cell->touchesBegan({finger}, nullptr);
  EXPECT_FALSE(page->listView()->isScrollEnabled());
  finger->setPhase(ui::TouchPhase::Cancelled);
  cell->touchesCancelled({finger}, nullptr);
  EXPECT_TRUE(page->listView()->isScrollEnabled());
}

// Takes a list of lines through its whole life: random lines, adding, deleting, editing in place,
// saving on the way out, and coming back from the file. Each part builds on the list left by the
// one before, so a change to an early count moves the later ones.
TEST_F(DigitalPagesTest, ConfirmationLinesEditDeleteAndSavedLinesComeBack) {
  auto page = openSelection(2);
  page->missViewRandomFiveGetBtnClick();
  settle();
  auto issue = issuePage();
  ASSERT_TRUE(issue);
  ASSERT_EQ(issue->issueResultArray().size(), 5u);
  issue->addRandomSelected();
  EXPECT_EQ(issue->issueResultArray().size(), 6u);
  EXPECT_EQ(issue->numberNots()->text(), "6注 1期 1倍");
  issue->deleteLine(0);
  // An index past the end is ignored: six lines less the one removed above leaves five.
  issue->deleteLine(99);
  EXPECT_EQ(issue->issueResultArray().size(), 5u);

  // Editing a line opens its selection; confirming replaces it.
  issue->openLine(2);
  settle();
  auto edit = std::dynamic_pointer_cast<YRKLTDigitalTicketBaseViewController>(
      std::dynamic_pointer_cast<ui::NavigationController>(nav->presentedViewController())->topViewController());
  ASSERT_TRUE(edit);
  EXPECT_EQ(edit->lotteryTotal(), 1u);
  // The red part of a normal line has a fixed length: six two-digit balls and five spaces, 6 x 2 +
  // 5 = 17 characters. The reds are random, so they are kept here to compare with after the edit.
  const std::string reds = issue->issueResultArray()[2]->selectedNumStr.substr(0, 17);
  // Replaces the whole blue row: bit 0 is ball 01, bit 1 is ball 02, and the last argument is the
  // number of bits set. It goes past the cell's toggle, so countMoney is called to bring the notes
  // up to date before confirming. One set of reds with two blues makes 2 notes.
  edit->setSelectResultWith(1, 0b11, 2);  // blues 01 and 02
  edit->countMoney();
  edit->lotteryBettingBuy();
  settle();
  ASSERT_EQ(issue->issueResultArray().size(), 5u);
  EXPECT_EQ(issue->issueResultArray()[2]->selectedNumStr, reds + ",01 02");
  EXPECT_EQ(issue->issueResultArray()[2]->selectCount, 2);

  // Back: "保存号码" keeps them across a restart.
  issue->backClick();
  settle();
  ASSERT_EQ(alertText(), "返回购彩大厅将清空所有投注号码");
  ASSERT_TRUE(driver.answerAlert("保存号码"));
  settle();
  EXPECT_EQ(nav->topViewController(), hall);
  // The page has left the stack, but `issue` still owns it, so its lines can be read for
  // comparison.
  const std::string first = issue->issueResultArray()[0]->selectedNumStr;
  // A new store object reads the lines here, not the shared one that saved them, so finding them
  // shows that they were written out and not just held in memory.
  const fnd::Value kept = YRKLTUserDataSave().getAttribute("2");
  ASSERT_TRUE(kept.isArray()) << "the lines are in the store's own file, issuData.plist";
  EXPECT_EQ(kept.count(), 5u);
  // Makes the shared store read its file again, as after a restart; openGame then works from what
  // was saved.
  YRKLTUserDataSave::sharingUserDataSave().reload();
  auto again = std::dynamic_pointer_cast<YRKTLDigitalTicketsIssueBaseVC>(YRKLTDigitalGames::openGame(2, nav));
  ASSERT_TRUE(again) << "saved lines open the confirmation page";
  driver.advance(0.6);
  EXPECT_EQ(ui::ToastCenter::shared().currentText(), "这是您上次保存的号码");
  ASSERT_EQ(again->issueResultArray().size(), 5u);
  EXPECT_EQ(again->issueResultArray()[0]->selectedNumStr, first);
  EXPECT_EQ(again->issueResultArray()[0]->selectFlag, 0);
  // The check does more than return false: it also raises the alert that is read after the settle.
  EXPECT_FALSE(again->isLegalBuyData()) << "no issue yet";
  settle();
  EXPECT_EQ(alertText(), "未取到投注期号，不能投注！");
  // The alert is answered: it would stand in front of the next test's.
  EXPECT_TRUE(driver.answerAlert("取消"));
  settle();
}

// The confirmation page's roads, tapped: a line opens a selection page of the game in the line's
// play with its numbers picked, and confirming replaces the line; " 添加自定义号码" opens one with
// nothing picked, in the game's normal play.
TEST_F(DigitalPagesTest, TappedLinesOpenInTheirPlayAndTheAddButtonOpensAnEmptySelection) {
  auto issue = CMViewController::create<YRKLTDoubleColorBallIssueVC>();
  nav->pushViewController(issue, false);
  settle();
  issue->createInfoPage();
  // Two bankers leave four places for five drags, with one blue: C(5, 4) x 1 = 5 notes. The index
  // -1 puts a line on top, so the normal line added next takes row 0 and this one moves to row 1,
  // the row tapped below.
  issue->creatIssueResultRowWith("05 11,01 09 17 22 30,04", -1, 5, 17);
  issue->creatIssueResultRowWith("03 07 12 19 25 31,08", -1, 1, 16);
  settle();
  // Gives null both when nothing is presented and when the page in front belongs to another game,
  // so one assertion covers the two.
  auto presented = [this] {
    auto modal = std::dynamic_pointer_cast<ui::NavigationController>(nav->presentedViewController());
    return std::dynamic_pointer_cast<YRKLTDoubleColorBallViewConTroller>(modal ? modal->topViewController() : nullptr);
  };
  auto cell = issue->issueTicketTableView()->cellForRowAtIndexPath({0, 1});
  ASSERT_TRUE(cell);
  ASSERT_TRUE(driver.tap(*cell));
  settle();
  auto edit = presented();
  ASSERT_TRUE(edit) << "the banker line opens the double colour ball selection page";
  EXPECT_EQ(edit->title(), "双色球(胆拖)");
  EXPECT_EQ(edit->lotteryTotal(), 5u);
  // The flag holds ball n in bit n - 1: 05 is bit 4 and 11 is bit 10.
  EXPECT_EQ(edit->ballCell(0)->selectBitFlag(), (int64_t{1} << 4) | (int64_t{1} << 10)) << "bankers 05 and 11";
  // The second blue doubles the 5 notes to 10. No recount is called for: toggling a cell updates
  // the total itself.
  edit->ballCell(2)->toggle(0);  // blue 01 beside 04
  EXPECT_EQ(edit->lotteryTotal(), 10u);
  edit->lotteryBettingBuy();
  settle();
  EXPECT_FALSE(nav->presentedViewController());
  ASSERT_EQ(issue->issueResultArray().size(), 2u);
  EXPECT_EQ(issue->issueResultArray()[1]->selectedNumStr, "05 11,01 09 17 22 30,01 04");
  EXPECT_EQ(issue->issueResultArray()[1]->priceResultStr, "胆拖  10注 20元");
  EXPECT_EQ(issue->issueResultArray()[0]->selectedNumStr, "03 07 12 19 25 31,08") << "the other line stays";

  ASSERT_TRUE(driver.tapText(" 添加自定义号码"));
  settle();
  auto fresh = presented();
  ASSERT_TRUE(fresh);
  EXPECT_EQ(fresh->title(), "双色球(普通)");
  EXPECT_EQ(fresh->digitalSelectResult(), 0);
  fresh->cancleBtnClick();
  settle();
  EXPECT_EQ(issue->issueResultArray().size(), 2u);
}

// A game opened over another game's confirmation page (as a redirect does) pushes its own
// confirmation page with the line; the page under it keeps its lines, game and issue.
TEST_F(DigitalPagesTest, ALineNeverJoinsAnotherGamesConfirmationPage) {
  auto rankThree = CMViewController::create<YRKLTRankThreeIssueViewController>();
  nav->pushViewController(rankThree, false);
  settle();
  // Gives the page underneath an issue of its own that differs from the one in the reply below;
  // otherwise an issue written to the wrong page would go unnoticed.
  rankThree->setGameId("G2026001");
  rankThree->setGameName("2026001");
  rankThree->createInfoPage();
  rankThree->creatIssueResultRowWith("1 | 2 | 3", -1, 1, 1);
  auto page = openSelection(2);
  ASSERT_TRUE(page);
  // The first visit loads an issue and is cancelled; the second confirms a line. Both ways of
  // leaving could touch the page underneath, so it is checked after each.
  page->doResponseHomeRequest(*homeReply("2026-01-01 10:00:00", "2026-01-01 20:00:00", 0));
  ASSERT_EQ(page->gameName(), "2026150");
  page->cancleBtnClick();
  settle();
  EXPECT_EQ(rankThree->buyType(), 1) << "cancelling leaves the page under it as it was";
  EXPECT_EQ(rankThree->gameName(), "2026001");
  page = openSelection(2);
  ASSERT_TRUE(page);
  pick(*page, 0, 6);
  pick(*page, 1, 1);
  page->lotteryBettingBuy();
  settle();
  auto issue = std::dynamic_pointer_cast<YRKLTDoubleColorBallIssueVC>(nav->topViewController());
  ASSERT_TRUE(issue) << "the double colour ball line has a confirmation page of its own";
  ASSERT_EQ(issue->issueResultArray().size(), 1u);
  EXPECT_EQ(issue->issueResultArray()[0]->selectedNumStr, "01 02 03 04 05 06,01");
  EXPECT_EQ(issue->lotterTypeId(), 2);
  ASSERT_EQ(rankThree->issueResultArray().size(), 1u);
  EXPECT_EQ(rankThree->issueResultArray()[0]->selectedNumStr, "1 | 2 | 3");
  EXPECT_EQ(rankThree->lotterTypeId(), 5);
  EXPECT_EQ(rankThree->serviceType(), 204);
  EXPECT_EQ(rankThree->gameId(), "G2026001");
}

// Presented from a tab's page, the selection page is presented by the tab bar: the line still
// reaches a confirmation page on that tab's navigation controller, and an edited line the page
// it came from.
TEST_F(DigitalPagesTest, ASelectionPresentedFromATabHandsItsLineToThatTab) {
  // Puts the same navigation controller inside a tab bar, which then does the presenting. The
  // modal is therefore looked up on `tabs` further down, while the confirmation page is still
  // expected on `nav`.
  auto tabs = std::make_shared<ui::TabBarController>();
  tabs->setViewControllers({nav});
  ui::setRootViewController(*window, tabs);
  settle();
  auto page = openSelection(2);
  ASSERT_TRUE(page);
  pick(*page, 0, 6);
  pick(*page, 1, 1);
  page->lotteryBettingBuy();
  settle();
  auto issue = issuePage();
  ASSERT_TRUE(issue) << "the confirmation page is pushed on the tab's navigation controller";
  ASSERT_EQ(issue->issueResultArray().size(), 1u);
  issue->openLine(0);
  settle();
  auto modal = std::dynamic_pointer_cast<ui::NavigationController>(tabs->presentedViewController());
  ASSERT_TRUE(modal);
  auto edit = std::dynamic_pointer_cast<YRKLTDigitalTicketBaseViewController>(modal->topViewController());
  ASSERT_TRUE(edit);
  edit->setSelectResultWith(1, 0b11, 2);
  edit->countMoney();
  edit->lotteryBettingBuy();
  settle();
  // Compares the page objects themselves: an equal-looking second page pushed on top would fail
  // here.
  EXPECT_EQ(issuePage(), issue) << "no second confirmation page";
  ASSERT_EQ(issue->issueResultArray().size(), 1u);
  EXPECT_EQ(issue->issueResultArray()[0]->selectCount, 2);
  ui::setRootViewController(*window, nav);
}

// Calls the text field handlers directly, without a keyboard, to check the limits alone. Picking
// every ball gives C(33, 6) x 16 = 1,107,568 x 16 = 17,721,088 notes, far above the million a
// payment accepts. The reply is fed first so that the payment is stopped by that limit and not by
// an unknown issue.
TEST_F(DigitalPagesTest, SettingsBarPresetsInputsAndLimits) {
  auto page = openSelection(2);
  page->doResponseHomeRequest(*homeReply("2026-12-29 10:00:00", "2026-12-29 19:30:00", 120'000'000));
  pick(*page, 0, 33);
  pick(*page, 1, 16);
  EXPECT_EQ(betLabel(*page), "已选17721088注 共35442176元");
  page->lotteryBettingBuy();
  settle();
  auto issue = issuePage();
  ASSERT_TRUE(issue);
  issue->onBtnClick(1004);
  settle();
  EXPECT_EQ(alertText(), "土豪对不起，我们最多只能处理100万注");
  EXPECT_TRUE(recorder->paid.empty());
  driver.answerAlert("取消");

  issue->textFieldShouldBeginEditing(*issue->addTimesTextField());
  ASSERT_TRUE(issue->keyBackView());
  EXPECT_FALSE(issue->timesSegmentedControl()->isHidden());
  EXPECT_TRUE(issue->issueSegmentedControl()->isHidden());
  // The third preset depends on the pool: 120,000,000 / 5,000,000 = 24 times.
  EXPECT_EQ(issue->timesSegmentedControl()->titleArray()[2], "24\n倍掏空奖池");
  issue->timesSegmentedControl()->setSelectedSegmentIndex(2);
  EXPECT_EQ(issue->addTimesTextField()->text(), "24");
  auto& times = *issue->addTimesTextField();
  times.setText("150");
  // The handler is asked before the text changes. "150" with "0" at its end would be 1500, so it
  // writes the limit of 1000 itself and returns false; returning true would let the typed digit go
  // in as well. The issues field works the same way: "12" would become 120 and is cut to 78.
  EXPECT_FALSE(issue->textFieldShouldChangeCharactersInRangeReplacementString(times, {3, 0}, "0"));
  EXPECT_EQ(times.text(), "1000");
  issue->textFieldShouldBeginEditing(*issue->addIssueTextField());
  EXPECT_FALSE(issue->issueSegmentedControl()->isHidden());
  auto& issues = *issue->addIssueTextField();
  issues.setText("12");
  EXPECT_FALSE(issue->textFieldShouldChangeCharactersInRangeReplacementString(issues, {2, 0}, "0"));
  EXPECT_EQ(issues.text(), "78");
  issue->onBtnClick(1006);
  EXPECT_EQ(issue->totalNotField()->text(), "1000") << "stop-after-win starts at 1000";
  issue->onBtnClick(1006);
  EXPECT_EQ(issue->totalNotField()->text(), "");
  // An emptied field falls back to 1 when editing ends, so the totals are never worked out with
  // nothing in it.
  times.setText("");
  issue->textFiledResignFirstResponse();
  EXPECT_EQ(times.text(), "1");
  EXPECT_TRUE(issue->keyBackView()->isHidden());
}

// At 375 points wide: the field typed into, the bar with its presets and the stop-after-win row
// ride above the keyboard; the first digit replaces the value; a preset tap keeps the keyboard;
// the Done key and a tap on the page close it, the page goes back and the totals follow.
TEST_F(DigitalPagesTest, TheSettingsRideAboveTheKeyboardAndCloseOnDoneOrATapOnThePage) {
  auto page = openSelection(2);
  page->doResponseHomeRequest(*homeReply("2026-12-29 10:00:00", "2026-12-29 19:30:00", 120'000'000));
  pick(*page, 0, 6);
  pick(*page, 1, 1);
  page->lotteryBettingBuy();
  settle();
  auto issue = issuePage();
  ASSERT_TRUE(issue);
  auto times = issue->addTimesTextField(), issues = issue->addIssueTextField();
  ASSERT_TRUE(driver.tap(*times));
  settle();
  auto& keyboard = ui::Keyboard::shared();
  ASSERT_TRUE(keyboard.isVisible());
  const gfx::Rect pad = keyboard.frame();
  EXPECT_EQ(issue->keyboardHeight(), pad.height());
  // Converts to window coordinates, the ones the keyboard frame is in. The page moves up by
  // shifting its bounds, so frames inside the page would not show where a view really appears.
  auto shown = [](const ui::View& v) { return v.convertRectToView(v.bounds(), nullptr); };
  ASSERT_TRUE(issue->keyBackView() && issue->totalNotField());
  // The views have different types, and a braced list in a range-for needs a single one, hence the
  // casts to the common base.
  for (const ui::View* v : {static_cast<const ui::View*>(times.get()), static_cast<const ui::View*>(issues.get()),
                            static_cast<const ui::View*>(issue->keyBackView().get()),
                            static_cast<const ui::View*>(issue->timesSegmentedControl().get()),
                            static_cast<const ui::View*>(issue->totalNotField().get())}) {
    const gfx::Rect r = shown(*v);
    EXPECT_LE(r.maxY(), pad.y() + 0.5) << v->className() << " under the keyboard at " << r.y();
    EXPECT_GE(r.y(), 64) << v->className() << " under the navigation bar";
    EXPECT_LE(r.maxX(), 375.5) << v->className();
  }
  EXPECT_NEAR(shown(*issue->keyBackView()).maxY(), pad.y(), 0.5) << "the bar sits on the keyboard";
  EXPECT_LE(shown(*times).maxY(), shown(*issue->keyBackView()).y() + 0.5) << "the foot rows above the bar";
  auto done = issue->doneInKeyboardButton();
  ASSERT_TRUE(done && done->window());
  // The Done key lies over the lower left corner of the keyboard, 106 by 53 points. It must leave
  // the window when the keyboard closes, which is checked after the tap.
  EXPECT_EQ(shown(*done), (gfx::Rect{pad.x(), pad.maxY() - 53, 106, 53}));

  ASSERT_TRUE(keyboard.type("5"));
  EXPECT_EQ(times->text(), "5") << "the whole value is selected when editing starts";
  EXPECT_EQ(issue->timesSegmentedControl()->selectedSegmentIndex(), 0);
  ASSERT_TRUE(driver.tap(*issue->timesSegmentedControl()->buttonAtIndex(2)));
  EXPECT_EQ(times->text(), "24") << "the pool's preset";
  // Emptying the field leaves the preset chosen at index 2. Tapping that same preset does not
  // change the index, so the fill has to come from the tap itself and not from a change of
  // selection.
  ASSERT_TRUE(keyboard.selectAll() && keyboard.deleteBackward());
  EXPECT_EQ(times->text(), "");
  EXPECT_EQ(issue->timesSegmentedControl()->selectedSegmentIndex(), 2);
  ASSERT_TRUE(driver.tap(*issue->timesSegmentedControl()->buttonAtIndex(2)));
  EXPECT_EQ(times->text(), "24") << "the chosen preset again fills the emptied field";
  EXPECT_TRUE(times->isFirstResponder()) << "a preset tap keeps the keyboard";
  ASSERT_TRUE(driver.tap(*done));
  settle();
  EXPECT_FALSE(times->isFirstResponder());
  EXPECT_FALSE(done->window());
  // A bounds origin of 0 means the page has slid back to its place.
  EXPECT_EQ(issue->view()->bounds().y(), 0);
  EXPECT_EQ(issue->numberNots()->text(), "1注 1期 24倍");

  ASSERT_TRUE(driver.tap(*issues));
  ASSERT_TRUE(keyboard.type("3"));
  EXPECT_FALSE(issue->issueSegmentedControl()->isHidden());
  EXPECT_TRUE(issue->timesSegmentedControl()->isHidden());
  ASSERT_TRUE(driver.tap(*issue->issueTicketTableView()));
  settle();
  EXPECT_FALSE(issues->isFirstResponder()) << "a tap on the page closes the keyboard";
  EXPECT_FALSE(keyboard.isVisible());
  EXPECT_EQ(issue->view()->bounds().y(), 0);
  EXPECT_EQ(issue->numberNots()->text(), "1注 3期 24倍");
  // 1 note x 3 issues x 24 times x 2 yuan = 144.
  EXPECT_EQ(issue->totalMoney()->text(), "共144元");
}

}  // namespace YRKLTDigitalPages_test
}  // namespace yrk

namespace yrk {
namespace YRKLTDigitalPages_test {

// Needs no window or navigation controller, so it runs without the fixture, on a registry of its
// own. Each name must create a page of the right base class, so a swapped pair fails; an unknown
// game gives an empty name.
TEST(DigitalPageNames, TheHallsRowsFindTheGamesByName) {
  fnd::ClassRegistry registry;
  YRKLTDigitalGames::registerDigitalPageClasses(registry);
  for (int game : {2, 3, 4, 5, 6, 7}) {
    const auto [selection, confirmation] = YRKLTDigitalGames::pageNames(game);
    EXPECT_TRUE(std::dynamic_pointer_cast<YRKLTDigitalTicketBaseViewController>(registry.create(selection))) << selection;
    EXPECT_TRUE(std::dynamic_pointer_cast<YRKTLDigitalTicketsIssueBaseVC>(registry.create(confirmation))) << confirmation;
  }
  EXPECT_EQ(YRKLTDigitalGames::pageNames(999).first, "");
}

// The bar's "购彩大厅" shows whole at 375 points; the foot's "《用户合买代购协议》" opens the
// agreement page; a line added at the top of a list scrolled down comes into sight.
TEST_F(DigitalPagesTest, TheAgreementOpensFromTheFootAndANewLineShowsOnTop) {
  registerLotteryPlanPages(fnd::ClassRegistry::shared());
  openSelection(2)->missViewRandomFiveGetBtnClick();
  settle();
  auto issue = issuePage();
  ASSERT_TRUE(issue);
  ASSERT_TRUE(issue->navigationItem().leftBarButtonItem());
  auto back = std::dynamic_pointer_cast<ui::Button>(issue->navigationItem().leftBarButtonItem()->customView());
  ASSERT_TRUE(back);
  EXPECT_EQ(back->currentTitle(), "购彩大厅");
  // The title's natural width is measured with far more room than it needs, so a button at least
  // that wide shows the text without cutting it.
  EXPECT_GE(back->frame().width(), back->titleLabel()->sizeThatFits({1000, 30}).width);
  // Five random lines and ten more make 15, enough to scroll by 300 points; the tapped button adds
  // the 16th.
  for (int i = 0; i < 10; ++i) issue->addRandomSelected();
  settle();
  auto table = issue->issueTicketTableView();
  table->setContentOffset({0, 300});
  settle();
  ASSERT_TRUE(driver.tapText(" 添加机选号码"));
  settle();
  EXPECT_EQ(issue->issueResultArray().size(), 16u);
  EXPECT_EQ(table->contentOffset().y, 0);

  // What the agreement page asks its web view for, watched (and left to fail: nothing serves it).
  struct Watch : ui::URLProtocolHandler {
    std::vector<std::string> urls;
    bool canHandleRequest(const ui::URLRequest& request) override {
      urls.push_back(request.url);
      return false;
    }
  };
  // Two web servers of their own, so that the page's choice shows; both settings and the
  // watch go when the tap is done.
  struct Scoped {
    // The cleanup is in a destructor because a failed ASSERT returns from the test at once, and
    // the two settings and the handler are shared with the tests that follow.
    std::shared_ptr<Watch> watch = std::make_shared<Watch>();
    Scoped() {
      ui::WebEngine::registerProtocolHandler(watch);
      fnd::UserDefaults::standard().setObject("http://127.0.0.1:1", "NewsWebServer");
      fnd::UserDefaults::standard().setObject("http://127.0.0.1:2", "LotteryWebServer");
    }
    ~Scoped() {
      ui::WebEngine::unregisterProtocolHandler(watch);
      fnd::UserDefaults::standard().removeObjectForKey("NewsWebServer");
      fnd::UserDefaults::standard().removeObjectForKey("LotteryWebServer");
    }
  };
  // Lives outside the block so that the recorded addresses can be read after the handler is
  // unregistered. The settle is inside the block, since the page must load while the watch and the
  // settings are in force.
  std::shared_ptr<Watch> watch;
  {
    Scoped scoped;
    watch = scoped.watch;
    ASSERT_TRUE(driver.tapText("《用户合买代购协议》"));
    settle();
  }
  auto top = nav->topViewController();
  ASSERT_TRUE(top);
  EXPECT_EQ(std::string(top->className()), "YRKLTHMProtocolViewController");
  EXPECT_EQ(top->title(), "用户合买代购协议");
  ASSERT_FALSE(watch->urls.empty());
  EXPECT_EQ(watch->urls.front(), std::string("http://127.0.0.1:1") + YRKLTHMProtocolViewController::kAgreementPath)
      << "the help files are the news web server's";
}

// A memory warning while another page covers the confirmation page drops its views; back on it,
// the multiple, the issues, the append box and stop-after-win with its amount are as they were,
// and so is the order.
TEST_F(DigitalPagesTest, AMemoryWarningOffScreenKeepsTheSettingsAndTheAppendBox) {
  // Five front and two back balls make one note. With append at 3 yuan, 5 times and 3 issues the
  // total is 1 x 3 x 5 x 3 = 45, a sum that is wrong if any one of the settings is lost with the
  // views.
  auto page = openSelection(4);
  pick(*page, 0, 5);
  pick(*page, 1, 2);
  page->lotteryBettingBuy();
  settle();
  auto issue = issuePage();
  ASSERT_TRUE(issue);
  ASSERT_TRUE(driver.tapText("☐ 追加投注"));
  ASSERT_TRUE(driver.tap(*issue->addTimesTextField()));
  settle();
  ASSERT_TRUE(issue->keyBackView() && !issue->keyBackView()->isHidden());
  // The append box reads "☑" by now, so the box still unticked is stop-after-win. Ticking it fills
  // in 1000, which is why the 500 is written afterwards.
  ASSERT_TRUE(driver.tapText("☐"));
  issue->totalNotField()->setText("500");
  issue->addTimesTextField()->setText("5");
  issue->addIssueTextField()->setText("3");
  // Ends editing, which closes the bar and brings the totals up to date with texts set directly on
  // the fields.
  issue->textFiledResignFirstResponse();
  ASSERT_EQ(issue->totalMoney()->text(), "共45元");

  // The covering page takes the confirmation page off screen, and the warning then drops its view.
  // Going back builds a new one, so whatever the fields show next has to come from values kept by
  // the page and not from the old views.
  nav->pushViewController(std::make_shared<ui::ViewController>(), false);
  settle();
  driver.memoryWarning();
  settle();
  ASSERT_FALSE(issue->isViewLoaded());
  nav->popViewController(false);
  settle();
  ASSERT_TRUE(issue->isViewLoaded());
  EXPECT_EQ(issue->addTimesTextField()->text(), "5");
  EXPECT_EQ(issue->addIssueTextField()->text(), "3");
  EXPECT_EQ(issue->numberNots()->text(), "1注 3期 5倍");
  EXPECT_EQ(issue->totalMoney()->text(), "共45元");
  EXPECT_EQ(issue->issueTicketTableView()->numberOfRowsInSection(0), 1);
  auto append = issue->buttonWithTag(1005);
  ASSERT_TRUE(append) << "the append box is on the new view";
  EXPECT_EQ(append->currentTitle(), "☑ 追加投注");
  // Finding the button by its tag is not enough: a box kept from the dropped view would have the
  // right title too, but would not hang under the new view.
  EXPECT_TRUE(append->isDescendantOf(issue->view().get()));
  EXPECT_TRUE(issue->afterWinStop());

  issue->setGameName("2026150");
  issue->setGameId("G2026150");
  ASSERT_TRUE(driver.tapText("付款"));
  settle();
  ASSERT_EQ(recorder->paid.size(), 1u);
  const auto order = recorder->paid[0];
  // The order is checked as well as the screen, since the labels could be right while the values
  // sent for payment had gone back to their defaults.
  EXPECT_EQ(order->firstBuyAmmount.value(), "45");
  EXPECT_EQ(order->multiple, 5u);
  EXPECT_EQ(order->followCount, 3u);
  EXPECT_EQ(order->isWinedStop.value_or(""), "true");
  EXPECT_EQ(order->stopMoney, 500u);
}

}  // namespace YRKLTDigitalPages_test
}  // namespace yrk
