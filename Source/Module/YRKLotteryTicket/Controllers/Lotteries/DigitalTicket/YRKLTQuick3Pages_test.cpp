// Quick3 against the loopback lottery server: the table's chips, prize line, pages and missing
// counts; the bet page's poll (only while on sale), its deadline alert and its hand-over to the
// betting list; the list's lines, totals, random line, editing, saving and payment; an order
// chased over five issues, each drawn and settled by the server.
#include <gtest/gtest.h>

#include <atomic>
#include <numbers>

#include "Foundation/NotificationCenter.h"

#include "YRKLTDigitalPagesTestSupport.h"
#include "YRKLTDigitalReplies.h"
#include "YRKLTDigitalTicketHistoricalTendencyVC.h"
#include "YRKLTGameDescriptionViewController.h"
#include "YRKLTQuick3Pages.h"
#include "YRKTLTIntelligentchaseVC.h"

namespace yrk {
namespace YRKLTQuick3Pages_test {

// The issue arithmetic in these tests rests on this moment: issues are ten minutes apart, the one
// drawn at 12:10 is the day's nineteenth, and 600 seconds added here move the clock on by one
// issue.
constexpr int64_t kFourthNoon = 1735689600 + 3 * 86400 + 12 * 3600;  // 2025-01-04 12:00 UTC
// Handed to the fixture as the server's clock, and written by tests that need another time of day:
// 08:00 for the hours before sales, 12:10 to 12:50 for the chase. A write takes effect without
// opening a new server.
std::atomic<int64_t> serverNow{kFourthNoon};

// The shared chip type, put back after each test.
struct ScopedChipType {
  // The old type is read in the member initializer, which runs before the body; reading it after
  // the set would save the new type and the destructor would restore nothing.
  explicit ScopedChipType(int type) : saved(YRKLTQuick3Table::sharedChipType()) { YRKLTQuick3Table::setSharedChipType(type); }
  ~ScopedChipType() { YRKLTQuick3Table::setSharedChipType(saved); }
  int saved;
};

// Carries what the page tests share: the server's clock, a way to open the bet page with its home
// data in, taps on the table by button tag, and the chip type. A new fixture object is made for
// every test, so pages and chips don't carry over through it.
class Quick3PagesTest : public test::DigitalPagesPeerTest {
 protected:
  // 12:03: the issue drawn at 12:10 is on sale.
  Quick3PagesTest() : test::DigitalPagesPeerTest(serverNow, kFourthNoon + 180, {"205"}) {}
  std::shared_ptr<YRKLTBetQuick3ViewController> openBet(int page = 0) {
    // The play page is chosen before presenting, so the view comes up on it and no pick takes
    // place; tests that count picks depend on that.
    auto bet = CMViewController::create<YRKLTBetQuick3ViewController>();
    bet->setCurQuick3GamePageTypeVC(page);
    nav->presentViewController(bet, false);
    settle();
    // Waiting for the home reply here lets callers read the missing counts and the sale state at
    // once. EXPECT is used because ASSERT returns without a value and so can't stand in a function
    // that returns the page.
    EXPECT_TRUE(awaitReply([&] { return bet->homeData() != nullptr; }));
    return bet;
  }
  void tapOption(YRKLTBetQuick3View& panel, int tag, int times = 1) {
    auto b = panel.buttonWithTag(tag);
    // A missing tag ends this helper but not the test that called it; the test goes on with
    // nothing staked, and the tag in the message tells which option was absent.
    ASSERT_TRUE(b) << tag;
    // Taps a second apart: quick taps in one place make a double tap, which stakes nothing.
    for (int i = 0; i < times; ++i) {
      driver.tap(*b);
      settle();
    }
  }
  // Null when the page on top is of another type, for example when confirming pushed nothing, so
  // callers assert on the result before using it.
  std::shared_ptr<YRKLTBettingListQuick3ViewController> listPage() const {
    return std::dynamic_pointer_cast<YRKLTBettingListQuick3ViewController>(nav->topViewController());
  }
  // Type 1 is the 10-yuan chip, which the expected amounts assume unless a test picks another. As
  // a member it is destroyed with the fixture, so a type changed through jetonAction is undone
  // too.
  ScopedChipType chips{1};
};

TEST_F(Quick3PagesTest, ChipsStakeTheTableAndThePrizeLineFollows) {
  auto bet = openBet();
  auto panel = bet->betQuick3View();
  ASSERT_TRUE(panel);
  // Sum tags run from 3100 for sum 3, so sum 10 is 3100 + 7 = 3107. Three chips of 10 yuan make 30
  // yuan, or 15 notes of 2 yuan; at 9 yuan a note the prize is 135 and the gain 135 - 30 = 105.
  tapOption(*panel, 3107, 3);  // sum 10
  EXPECT_EQ(panel->bottomDetail()->currentTitle(), "30元");
  EXPECT_EQ(panel->infoLabel()->text(), "若中奖：奖金135元，盈利105元");
  EXPECT_FALSE(panel->infoBackView()->isHidden());
  EXPECT_EQ(panel->chipsOnPanel(), 3u) << "each chip stays where it landed";

  panel->clearSelected();
  panel->jetonAction(0);
  EXPECT_EQ(YRKLTQuick3Table::sharedChipType(), 0);
  // With the 2-yuan chip each sum holds one note. A draw has one sum, so the prize is a range, not
  // a total: 9 for sum 10 or 240 for sum 3. The whole stake of 4 yuan comes off both ends, giving
  // 5 and 236.
  tapOption(*panel, 3100);  // sum 3
  tapOption(*panel, 3107);
  EXPECT_EQ(panel->bottomDetail()->currentTitle(), "4元");
  EXPECT_EQ(panel->infoLabel()->text(), "若中奖：奖金9至240元，盈利5至236元");

  // Type 3 is the 50-yuan chip. The 4 yuan already on the sums keep their value, as the return to
  // that page below shows: a change of chip counts for later taps.
  panel->jetonAction(3);
  EXPECT_EQ(YRKLTQuick3Table::sharedChipType(), 3);
  // The delegate method is called directly with the bar's index, which skips finding and tapping
  // the title. Stakes are kept by page and the bottom amount shows the current page's, so the pair
  // page reads 50 and not 54.
  bet->scrollMenuBar(*bet->scrollMenuBar(), 1);
  tapOption(*panel, 3205);  // 122
  EXPECT_EQ(panel->bottomDetail()->currentTitle(), "50元");
  panel->clearSelected();
  EXPECT_EQ(panel->bottomDetail()->currentTitle(), "0元");
  EXPECT_TRUE(panel->infoBackView()->isHidden());
  bet->scrollMenuBar(*bet->scrollMenuBar(), 0);
  EXPECT_EQ(panel->bottomDetail()->currentTitle(), "4元") << "clearing the pair page leaves the sums";

  // A tap 3 points from an edge lands 10 points inside.
  auto b = panel->buttonWithTag(3101);
  // The point goes in relative to the button and comes back in the coordinates of the view around
  // it. So x = 3 is first moved to 10 and then shifted by the button's own x.
  const gfx::Point p = b->landingPoint({3, 20});
  EXPECT_DOUBLE_EQ(p.x, b->frame().x() + 10);
}

TEST_F(Quick3PagesTest, MissingCountsComeFromTheServersDraws) {
  auto bet = openBet(4);
  auto panel = bet->betQuick3View();
  // A reference into the home reply held by the page, not a copy, so it is good for as long as
  // that reply is. The size check after it guards the use of entry 7.
  const auto& miss = *bet->homeData()->missList;
  ASSERT_EQ(miss.size(), 8u);
  // Two-different numbers: entry 7, in button order.
  for (int i = 0; i < 15; ++i)
    EXPECT_EQ(panel->buttonWithTag(3300 + i)->missLabel->text(), std::to_string(miss[7]->value[int64_t{i}].intValue())) << i;
  // Confirming with nothing staked stakes 10 yuan on the most overdue number.
  int most = 0;
  // The strict comparison keeps the first of equal counts, so the table has to settle a tie the
  // same way: with counts 4, 9, 9 the expected button is 3301 and not 3302.
  for (int i = 1; i < 15; ++i)
    if (miss[7]->value[int64_t{i}].intValue() > miss[7]->value[int64_t{most}].intValue()) most = i;
  // On the bet page 1003 is the confirm button; on the betting list the same number opens the
  // chase. Tags have a meaning only together with the page they are sent to.
  panel->bottomBtnAction(1003);
  settle();
  auto list = listPage();
  ASSERT_TRUE(list);
  ASSERT_EQ(list->issueResultArray().size(), 1u);
  EXPECT_EQ(list->issueResultArray()[0]->buttonTag, 3300 + most);
  EXPECT_EQ(list->issueResultArray()[0]->getTotalMoney(), 10);
}

TEST_F(Quick3PagesTest, PollsOnlyWhileOnSale) {
  auto bet = openBet();
  EXPECT_TRUE(bet->pollRunning());
  auto row = bet->lotteryInformationHistoryView()->firstRowCell();
  ASSERT_TRUE(row);
  EXPECT_TRUE(row->countdownRunning());
  EXPECT_EQ(row->deadline->text(), "19期截止") << "12:10 is the day's nineteenth issue";
  EXPECT_TRUE(awaitReply([&] { return bet->lotteryInformationHistoryView()->pastDraws() == 10; }))
      << "the ten newest draws under the table";
  // The count is taken before the clock moves, and the step of 10 seconds is one period of the
  // poll. The request comes through the main thread, so the new count is awaited and not read
  // straight away.
  const int asked = bet->homeRequests();
  driver.advance(10);
  EXPECT_TRUE(awaitReply([&] { return bet->homeRequests() > asked; })) << "the next tick asks again";
  bet->back();
  settle();
  EXPECT_FALSE(bet->pollRunning());

  serverNow = kFourthNoon - 4 * 3600;  // 08:00: before sales open
  // A second page is needed because the poll judges by the home data it holds. The first page knew
  // an issue on sale; this one starts with none, asks once, and learns from the reply that sales
  // are closed.
  auto early = openBet();
  EXPECT_GE(early->homeRequests(), 1) << "the first poll always asks";
  auto presale = early->lotteryInformationHistoryView()->firstRowCell();
  ASSERT_TRUE(presale);
  EXPECT_TRUE(presale->deadlineDate->isHidden()) << "no countdown before sales open";
  EXPECT_FALSE(presale->countdownRunning());
  EXPECT_EQ(presale->deadline->text(), "1月04日 01期预售中") << "the morning's first issue";
  // Read after openBet has waited for the reply, so the off-sale state is already known. The three
  // ticks that follow would add three requests if the poll went by its timer alone.
  const int before = early->homeRequests();
  for (int i = 0; i < 3; ++i) driver.advance(10);
  settle();
  EXPECT_EQ(early->homeRequests(), before) << "off sale: no further requests";
  early->back();
  settle();
}

TEST_F(Quick3PagesTest, AtTheDeadlineTheCountsClearAndTheNextIssueIsAlertedForTenSeconds) {
  auto bet = openBet(4);
  auto panel = bet->betQuick3View();
  ASSERT_NE(panel->buttonWithTag(3300)->missLabel->text(), "-");
  bet->stopTimer();
  // Posting the notification by hand plays the part of a deadline passing, so the test need not
  // run the countdown down. The number in the alert is the date 250104 followed by the issue of
  // the day, 19, and the one after it is 20.
  fnd::NotificationCenter::defaultCenter().post("kObserveQuick3Notification");
  ASSERT_TRUE(awaitReply([&] { return bet->deadlineAlert() != nullptr; }));
  EXPECT_EQ(alertText(), "25010419期投注已经结束，现在投注为25010420期");
  // The two steps straddle the ten seconds: at 8 the alert must still stand, at 10.5 it must be
  // gone. A single long step would also pass for an alert that closed too early.
  driver.advance(8);
  EXPECT_TRUE(bet->deadlineAlert()->isVisible());
  driver.advance(2.5);
  settle();
  EXPECT_FALSE(bet->deadlineAlert()->isVisible()) << "the alert closes itself";
  // The counts go with the issue. A home reply still on its way brings them back, as it should,
  // so they are looked at before the run loop turns.
  bet->onDeadline();
  for (int i = 0; i < 15; ++i) EXPECT_EQ(panel->buttonWithTag(3300 + i)->missLabel->text(), "-") << i;
}

TEST_F(Quick3PagesTest, ConfirmHandsTheCurrentPageToTheListWhichPays) {
  auto bet = openBet(2);
  auto panel = bet->betQuick3View();
  tapOption(*panel, 3400);  // 111
  tapOption(*panel, 3406);  // any triple
  bet->scrollMenuBar(*bet->scrollMenuBar(), 0);
  tapOption(*panel, 3115);  // a sum on another page is not handed over
  bet->scrollMenuBar(*bet->scrollMenuBar(), 2);
  // Something is put under "205" beforehand so that the check for nil after confirming proves a
  // removal; without it the check would pass on a store that was empty all along.
  YRKLTUserDataSave::sharingUserDataSave().setAttribute("205", fnd::Value::array({fnd::Value::dictionary()}));
  panel->bottomBtnAction(1003);
  settle();
  EXPECT_TRUE(YRKLTUserDataSave::sharingUserDataSave().getAttribute("205").isNil()) << "lines of an earlier visit go";
  // The keys of the map are button tags, and std::map walks them in ascending order, so the
  // expected list is 3400, 3406 whatever the order of the taps.
  std::vector<int> handed;
  for (const auto& [tag, note] : bet->getSelectResultData(2)) handed.push_back(tag);
  EXPECT_EQ(handed, (std::vector<int>{3400, 3406})) << "kept by the page under its play page";
  EXPECT_TRUE(bet->getSelectResultData(0).empty());
  auto list = listPage();
  ASSERT_TRUE(list);
  EXPECT_EQ(list->title(), "快3投注");
  ASSERT_EQ(list->issueResultArray().size(), 2u);
  EXPECT_EQ(list->issueResultArray()[0]->buttonTag, 3400);
  EXPECT_EQ(list->issueResultArray()[1]->buttonTag, 3406);
  EXPECT_EQ(list->buttonWithTag(1003)->currentTitle(), "智能追号");
  // Two chips of 10 yuan are 20 yuan, which is 10 notes of 2 yuan. The bet type name reads as
  // mixed because a single triple and any triple are different plays.
  EXPECT_EQ(list->numberNots()->text(), "10注 1期 1倍");
  EXPECT_EQ(list->totalMoney()->text(), "共20元");
  EXPECT_EQ(list->getIssProjectBetTypeName().value_or(""), "混合");

  // A random line goes in at the top and pushes the others down, so it is found at index 0 and
  // deleteLine(0) takes it away again. The totals below are then those of the two staked lines: 10
  // notes × 2 yuan × 3 issues × 1 = 60.
  list->addRandomSelected();
  ASSERT_EQ(list->issueResultArray().size(), 3u);
  EXPECT_EQ(list->issueResultArray()[0]->quick3GameDetailType, 0);
  EXPECT_EQ(list->issueResultArray()[0]->getTotalMoney(), 2);
  list->deleteLine(0);
  list->addIssueTextField()->setText("3");
  list->getNotsAndMoneyMultiple();
  EXPECT_EQ(list->numberNots()->text(), "10注 3期 1倍");
  EXPECT_EQ(list->totalMoney()->text(), "共60元");
  // Back to one issue before paying, so that the order checked below is a plain one. The totals
  // are counted again by hand because the text was set by code and not typed.
  list->addIssueTextField()->setText("1");
  list->getNotsAndMoneyMultiple();

  // The payment jump ends in the recorder, which keeps the order it was given. The order is then
  // sent to the server in a separate step, so the test covers both what the page built and whether
  // the server takes it.
  list->onBtnClick(1004);
  settle();
  ASSERT_EQ(recorder->paid.size(), 1u);
  const auto& order = *recorder->paid[0];
  EXPECT_EQ(order.type, 205102u);
  EXPECT_EQ(order.quantity, 10u);
  const fnd::Value bets = fnd::json::parse(order.betDescription.value_or(""));
  ASSERT_EQ(bets.count(), 2u) << order.betDescription.value_or("");
  EXPECT_EQ(bets[int64_t{0}]["SscGameType"].intValue(), 93);
  EXPECT_EQ(bets[int64_t{1}]["FirstNums"].str(), "111,222,333,444,555,666");
  const fnd::Value reply = send(order, 206);
  ASSERT_TRUE(reply.isArray() && reply.count() == 1);
  EXPECT_EQ(reply[0].objectAs<YRKLTSubInterfaceBase>()->error(), "0");
  ASSERT_EQ(lottery.quick3Orders().size(), 1u);
}

// Records the statistics codes the page sends.
class RecordingStatistics : public YRKPageJumpServices {
 public:
  // Codes are kept in the order they arrive and repeats are kept too, so comparing the whole
  // vector also catches a pick that was counted twice.
  void addOperationItem(int64_t code) override { codes.push_back(code); }
  std::vector<int64_t> codes;
};

// The title bar's plays, tapped as a person does: the table shows the play's page (back at full
// height when it was slid down) and the play's statistics code is recorded.
TEST_F(Quick3PagesTest, TappingAPlayInTheTitleBarShowsItsPageAndCountsIt) {
  auto statistics = std::make_shared<RecordingStatistics>();
  YRKPageJumpServices::setShared(statistics);
  // The shared services are reset by a destructor because a failed ASSERT returns from the middle
  // of the test; a plain call at the end would be skipped and later tests would go on recording
  // here.
  struct Restore {
    ~Restore() { YRKPageJumpServices::setShared(nullptr); }
  } restore;
  auto bet = openBet(2);
  EXPECT_TRUE(statistics->codes.empty()) << "opening on a play is no pick";
  auto panel = bet->betQuick3View();
  auto bar = bet->scrollMenuBar();
  // The table starts slid down, without animation so that the state is final at once. The first
  // pick has to bring it back up, and the later ones have to leave it there.
  ui::View::performWithoutAnimation([&] { panel->scrollView(true); });
  struct Case {
    const char* title;
    int page;
    int64_t code;
  } cases[] = {{"对子", 1, 4510}, {"豹子", 2, 4508}, {"顺子", 3, 4509}, {"二不同号", 4, 4511}, {"三不同号", 5, 4509},
               {"和值", 0, 4507}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.title);
    statistics->codes.clear();
    auto item = ui::test::find(*bar, ui::test::Query::withText(c.title));
    if (!item || !driver.tap(*item)) {
      // Off the bar's edge: the titles scroll into sight first.
      driver.swipe(*bar->theScrollView(), c.page > 3 ? ui::test::Driver::Direction::Left : ui::test::Driver::Direction::Right);
      settle();
      item = ui::test::find(*bar, ui::test::Query::withText(c.title));
      ASSERT_TRUE(item && driver.tap(*item));
    }
    settle();
    EXPECT_EQ(bet->curQuick3GamePageTypeVC(), c.page);
    EXPECT_EQ(panel->curQuick3GamePageType(), c.page);
    EXPECT_EQ(statistics->codes, std::vector<int64_t>{c.code});
    EXPECT_FALSE(panel->isHalfBetView());
  }
}

// The title "快3" drops the plays down in the Quick3 look, the play shown marked; a pick shows
// its page and closes the menu.
TEST_F(Quick3PagesTest, TheTitleDropsThePlaysDownAndAPickShowsItsPage) {
  auto statistics = std::make_shared<RecordingStatistics>();
  YRKPageJumpServices::setShared(statistics);
  struct Restore {
    ~Restore() { YRKPageJumpServices::setShared(nullptr); }
  } restore;
  auto bet = openBet(3);
  auto title = bet->titleView();
  ASSERT_TRUE(title && title->titleS()->text() == "快3");
  ASSERT_TRUE(driver.tap(*title->button())) << "the title takes the tap over its text";
  settle();
  // The search starts from the window because the menu's layer is not inside the bet page's view.
  // The menu itself is one of the layer's subviews and is picked out by its type.
  auto layer = window->viewWithTag(YRKLotteryBaseViewController::kTitlePopMenuTouchTag);
  ASSERT_TRUE(layer) << "the menu is laid over the window";
  std::shared_ptr<YRKLTQuick3PopMenuView> menu;
  for (const auto& v : layer->subviews())
    if (auto m = std::dynamic_pointer_cast<YRKLTQuick3PopMenuView>(v)) menu = m;
  ASSERT_TRUE(menu);
  EXPECT_EQ(menu->itemsArray(), YRKLTQuick3Table::pageTitles());
  EXPECT_EQ(menu->defaultSelectedCellIndex(), 3);
  auto shown = std::dynamic_pointer_cast<Quick3PopMenuCell>(menu->table()->cellForRowAtIndexPath(ui::IndexPath::forRow(3, 0)));
  ASSERT_TRUE(shown);
  EXPECT_FALSE(shown->leftImg()->isHidden()) << "the play shown is marked";
  const auto up = gfx::AffineTransform::rotation(std::numbers::pi);
  EXPECT_EQ(title->imageView()->transform(), up) << "the arrow points up while the menu is open";

  statistics->codes.clear();
  auto row = ui::test::find(*menu, ui::test::Query::withText("二不同号"));
  ASSERT_TRUE(row);
  ASSERT_TRUE(driver.tap(*row));
  settle();
  EXPECT_FALSE(window->viewWithTag(YRKLotteryBaseViewController::kTitlePopMenuTouchTag)) << "the menu closed";
  EXPECT_EQ(bet->curQuick3GamePageTypeVC(), 4);
  EXPECT_EQ(bet->betQuick3View()->curQuick3GamePageType(), 4);
  EXPECT_TRUE(bet->betQuick3View()->buttonWithTag(3300)) << "the two-different numbers on the table";
  EXPECT_EQ(statistics->codes, std::vector<int64_t>{4511});
  // A pick in the menu has to move the title bar as well; otherwise the bar would go on marking
  // page 3 while the table shows page 4.
  EXPECT_EQ(bet->scrollMenuBar()->theCustomSegmentControl()->selectedSegmentIndex(), 4) << "the title bar follows";
  EXPECT_EQ(title->imageView()->transform(), gfx::AffineTransform::identity());

  // Closed by a tap beside it: nothing picked, the arrow down again, and up at the next opening.
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    ASSERT_TRUE(driver.tap(*title->button()));
    settle();
    auto beside = window->viewWithTag(YRKLotteryBaseViewController::kTitlePopMenuTouchTag);
    ASSERT_TRUE(beside);
    EXPECT_EQ(title->imageView()->transform(), up);
    statistics->codes.clear();
    // A point near the lower left corner of the layer, 20 points from both edges, away from the
    // menu under the title. It lands on the layer itself, which closes the menu without a pick.
    ASSERT_TRUE(driver.tapAt(*beside, {20, beside->bounds().height() - 20}));
    settle();
    EXPECT_FALSE(window->viewWithTag(YRKLotteryBaseViewController::kTitlePopMenuTouchTag));
    EXPECT_EQ(title->imageView()->transform(), gfx::AffineTransform::identity());
    EXPECT_EQ(bet->curQuick3GamePageTypeVC(), 4);
    EXPECT_TRUE(statistics->codes.empty());
  }
}

// A one-chip note of the option of a play showing a number, as other pages ask the table for one.
TEST(Quick3TableNotes, ANoteOfAPlaysNumberCarriesOneChip) {
  // No fixture here, so the chip type is saved and restored by the test itself, and the table is
  // built directly without a page or a server. The type of each case goes in as an argument.
  ScopedChipType chips(1);
  YRKLTBetQuick3View table({0, 0, 375, 544}, 0);
  struct Case {
    int chipType;
    const char* number;
    int play;
    int tag;  // 0: no note
    int money;
  } cases[] = {{1, "10", 0, 3107, 10}, {3, "18", 0, 3115, 50}, {0, "33*", 2, 3232, 2}, {1, "444", 3, 3403, 10},
               {7, "456", 5, 3519, 10},  {1, "123", 6, 3600, 10}, {1, "56", 8, 3314, 10},  {1, "112", 1, 0, 0},
               {1, "111/222/333/444/555/666", 4, 0, 0}, {1, "123/234/345/456", 7, 0, 0}, {1, "19", 0, 0, 0},
               {1, "33*", 3, 0, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.number) + " play " + std::to_string(c.play));
    auto note = table.generateNote(c.chipType, c.number, c.play);
    if (c.tag == 0) {
      EXPECT_FALSE(note);
      continue;
    }
    ASSERT_TRUE(note);
    EXPECT_EQ(note->buttonTag, c.tag);
    EXPECT_EQ(note->quick3GameDetailType, c.play);
    EXPECT_EQ(note->betNumber.value_or(""), c.number);
    EXPECT_EQ(note->getTotalMoney(), c.money);
  }
  // The generated note must be separate from the options on the table. If the chip stayed on the
  // button, asking for a note would leave a stake behind that a later confirm would hand over.
  EXPECT_TRUE(table.getQuick3Data().empty()) << "the table's own options keep no chip";
}

// The table's top: "走势分析" beside the half-height toggle takes its taps up to its left edge and
// opens game 205's draws; the toggle slides the table down and back.
TEST_F(Quick3PagesTest, TheTrendButtonAndTheToggleShareTheTopOfTheTable) {
  auto bet = openBet();
  auto panel = bet->betQuick3View();
  auto trend = panel->betView()->viewWithTag(2000);
  auto ranking = panel->betView()->viewWithTag(2001);
  auto toggle = panel->betView()->viewWithTag(2002);
  ASSERT_TRUE(trend && ranking && toggle);
  EXPECT_FALSE(trend->frame().intersects(toggle->frame())) << "at 375 points wide";
  EXPECT_FALSE(ranking->frame().intersects(toggle->frame()));
  EXPECT_LE(ranking->frame().maxX(), panel->bounds().width());

  // Tapped twice at the same spot, so the toggle has to be reachable there with the table up and
  // with it down, and the table is at full height again for the trend button.
  ASSERT_TRUE(driver.tapAt(*toggle, {25, 12}));
  settle();
  EXPECT_TRUE(panel->isHalfBetView());
  ASSERT_TRUE(driver.tapAt(*toggle, {25, 12}));
  settle();
  EXPECT_FALSE(panel->isHalfBetView());

  // Three points from the left edge is where an overlap with the toggle would show: the tap would
  // slide the table instead of opening the page. The height check after it tells the two apart.
  ASSERT_TRUE(driver.tapAt(*trend, {3, trend->bounds().height() / 2}));
  settle();
  EXPECT_FALSE(panel->isHalfBetView()) << "the tap was the trend button's";
  auto page = std::dynamic_pointer_cast<YRKLTDigitalTicketHistoricalTendencyVC>(bet->presentedViewController());
  ASSERT_TRUE(page);
  EXPECT_EQ(page->lotteryId(), 205);
  EXPECT_TRUE(awaitReply([&] { return page->drawCount() > 0; })) << "the draws of Quick3 from service 206";
  bet->dismissViewController(false);
  settle();
}

// The rules pages: the bet page's "玩法", the list's agreement and the chase's introduction.
TEST_F(Quick3PagesTest, TheRulesButtonsPresentTheirDescriptions) {
  // Gives -1 both when nothing is presented and when the page presented is of another type, so a
  // failure reads as a wrong number and not as a crash. The argument is the presenter: the bet
  // page for its own rules, the navigation controller for the list and the chase.
  auto typeShown = [](const ui::ViewControllerPtr& over) {
    auto page = std::dynamic_pointer_cast<YRKLTGameDescriptionViewController>(over ? over->presentedViewController() : nullptr);
    return page ? page->gameDescriptionType() : -1;
  };
  auto bet = openBet(2);
  auto rules = ui::test::find(*bet->view(), ui::test::Query::withText("玩法"));
  ASSERT_TRUE(rules);
  driver.tap(*rules);
  settle();
  EXPECT_EQ(typeShown(bet), YRKLTGameDescriptionViewController::kQuick3Rules);
  // The rules page has to go first, since it covers the table that is tapped next.
  bet->dismissViewController(false);
  tapOption(*bet->betQuick3View(), 3400);
  bet->betQuick3View()->bottomBtnAction(1003);
  settle();
  auto list = listPage();
  ASSERT_TRUE(list);
  list->onBtnClick(1002);
  settle();
  EXPECT_EQ(typeShown(nav), YRKLTGameDescriptionViewController::kJointPurchaseAgreement);
  nav->dismissViewController(false);
  settle();
  list->onBtnClick(1003);
  settle();
  auto chase = std::dynamic_pointer_cast<YRKTLTIntelligentchaseVC>(nav->topViewController());
  ASSERT_TRUE(chase);
  auto introduction = ui::test::find(ui::test::Query::withIdentifier("lottery-chase-introduction"));
  ASSERT_TRUE(introduction);
  driver.tap(*introduction);
  settle();
  EXPECT_EQ(typeShown(nav), YRKLTGameDescriptionViewController::kChaseIntroduction);
  nav->dismissViewController(false);
  settle();
}

TEST_F(Quick3PagesTest, ALineReopensForEditingAndIsReplaced) {
  auto bet = openBet(1);
  // Two chips and not one, so that the reopened page must restore the whole stack: 20 yuan before
  // the extra tap and 30 after it. A page that restored a single chip would show 10 and hand back
  // 20.
  tapOption(*bet->betQuick3View(), 3205, 2);  // 122, two 10-yuan chips
  bet->betQuick3View()->bottomBtnAction(1003);
  settle();
  auto list = listPage();
  ASSERT_TRUE(list && list->issueResultArray().size() == 1);
  list->openLine(0);
  settle();
  auto edit = std::dynamic_pointer_cast<YRKLTBetQuick3ViewController>(nav->presentedViewController());
  ASSERT_TRUE(edit);
  ASSERT_TRUE(awaitReply([&] { return edit->homeData() != nullptr; }));
  EXPECT_EQ(edit->curQuick3GamePageTypeVC(), 1);
  EXPECT_EQ(edit->betQuick3View()->bottomDetail()->currentTitle(), "20元");
  tapOption(*edit->betQuick3View(), 3205);
  edit->betQuick3View()->bottomBtnAction(1003);
  settle();
  ASSERT_EQ(list->issueResultArray().size(), 1u) << "the edited line is replaced, not added";
  EXPECT_EQ(list->issueResultArray()[0]->getTotalMoney(), 30) << "the two chips restored and one more";
}

// A tapped row opens its line on the page it was staked on: the straight-all option sits on the
// straights' page and on the three-different page.
TEST_F(Quick3PagesTest, ATappedStraightAllLineOpensOnThePageItCameFrom) {
  const struct {
    // Both options are play type 7, so the type can't tell where a line came from; the tag can. On
    // the three-different page the option follows the 20 combinations 3500 to 3519, on the
    // straights' page the four straights 3600 to 3603.
    int page, tag;
  } cases[] = {{5, 3520}, {3, 3604}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.tag);
    auto bet = openBet(c.page);
    tapOption(*bet->betQuick3View(), c.tag);
    bet->betQuick3View()->bottomBtnAction(1003);
    settle();
    auto list = listPage();
    ASSERT_TRUE(list && list->issueResultArray().size() == 1);
    EXPECT_EQ(list->issueResultArray()[0]->quick3GameDetailType, 7);
    auto cell = list->issueTicketTableView()->cellForRowAtIndexPath({0, 0});
    ASSERT_TRUE(cell);
    ASSERT_TRUE(driver.tap(*cell));
    settle();
    auto edit = std::dynamic_pointer_cast<YRKLTBetQuick3ViewController>(nav->presentedViewController());
    ASSERT_TRUE(edit) << "the bet page, presented by the list's navigation";
    EXPECT_EQ(edit->curQuick3GamePageTypeVC(), c.page);
    EXPECT_TRUE(edit->betQuick3View()->buttonWithTag(c.tag)) << "the option is on the page shown";
    // Leaving by back hands nothing over, so the line stays as it was. It is then deleted and the
    // list popped, which makes the next round's confirm push a new list that holds one line.
    edit->back();
    settle();
    list->deleteLine(0);
    nav->popToRootViewController(false);
    settle();
  }
}

TEST_F(Quick3PagesTest, SavedLinesComeBack) {
  auto bet = openBet();
  // Tag 3110 is 3100 + 10, which is sum 13, the number looked for in the saved line below.
  tapOption(*bet->betQuick3View(), 3110);
  bet->betQuick3View()->bottomBtnAction(1003);
  settle();
  auto list = listPage();
  ASSERT_TRUE(list);
  list->saveLines();
  // Built from the store alone and not from the list still on screen, so number and money have to
  // survive being written out and read back.
  auto again = YRKLTBettingListQuick3ViewController::savedPage();
  ASSERT_TRUE(again);
  ASSERT_EQ(again->issueResultArray().size(), 1u);
  EXPECT_EQ(again->issueResultArray()[0]->betNumber.value_or(""), "13");
  EXPECT_EQ(again->issueResultArray()[0]->getTotalMoney(), 10);
  nav->pushViewController(again, false);
  driver.advance(0.6);
  EXPECT_EQ(ui::ToastCenter::shared().currentText(), "这是您上次保存的号码");
  // With no bet page to hand it the issue, the page asks for it and can then be paid.
  ASSERT_TRUE(awaitReply([&] { return again->gameName() == list->gameName() && !again->gameId().empty(); }));
  ASSERT_TRUE(driver.tapText("付款"));
  settle();
  ASSERT_EQ(recorder->paid.size(), 1u);
  EXPECT_EQ(recorder->paid[0]->gameName, list->gameName());
  EXPECT_EQ(send(*recorder->paid[0], 206)[0].objectAs<YRKLTSubInterfaceBase>()->error(), "0");
  list->clearSavedLines();
  EXPECT_FALSE(YRKLTBettingListQuick3ViewController::savedPage());
}

// The bar's "购彩大厅" shows whole at 375 points; tapped with lines it asks, and both answers go
// back to the buy hall: "保存号码" keeping the lines, "清除号码" dropping them.
TEST_F(Quick3PagesTest, TheBackButtonShowsWholeAndItsSheetSavesOrClears) {
  auto bet = openBet();
  tapOption(*bet->betQuick3View(), 3110);
  bet->betQuick3View()->bottomBtnAction(1003);
  settle();
  auto list = listPage();
  ASSERT_TRUE(list && list->navigationItem().leftBarButtonItem());
  auto back = std::dynamic_pointer_cast<ui::Button>(list->navigationItem().leftBarButtonItem()->customView());
  ASSERT_TRUE(back);
  EXPECT_EQ(back->currentTitle(), "购彩大厅");
  // The button must be at least as wide as its text would be if nothing limited it; a narrower one
  // would cut the title short.
  EXPECT_GE(back->frame().width(), back->titleLabel()->sizeThatFits({1000, 30}).width);
  const auto hall = nav->viewControllers().front();

  driver.tap(*back);
  settle();
  ASSERT_EQ(alertText(), "返回购彩大厅将清空所有投注号码");
  ASSERT_TRUE(driver.answerAlert("保存号码"));
  settle();
  EXPECT_EQ(nav->topViewController(), hall);
  // Read from the store before the second page is opened, because the answer given there drops the
  // same entry. Sum 13 is the line staked with tag 3110.
  const fnd::Value kept = YRKLTUserDataSave::sharingUserDataSave().getAttribute("205");
  ASSERT_TRUE(kept.isArray());
  ASSERT_EQ(kept.count(), 1u);
  EXPECT_EQ(kept[int64_t{0}]["betNumber"].str(), "13");

  auto again = YRKLTBettingListQuick3ViewController::savedPage();
  ASSERT_TRUE(again);
  nav->pushViewController(again, false);
  settle();
  auto againBack = std::dynamic_pointer_cast<ui::Button>(again->navigationItem().leftBarButtonItem()->customView());
  ASSERT_TRUE(againBack);
  driver.tap(*againBack);
  settle();
  ASSERT_TRUE(driver.answerAlert("清除号码"));
  settle();
  EXPECT_EQ(nav->topViewController(), hall);
  EXPECT_TRUE(YRKLTUserDataSave::sharingUserDataSave().getAttribute("205").isNil());
}

// A stake chased over five issues: each issue is drawn and settled as the clock passes it.
TEST_F(Quick3PagesTest, AChaseOfFiveIssuesIsDrawnAndSettledIssueByIssue) {
  auto bet = openBet();
  tapOption(*bet->betQuick3View(), 3107);  // sum 10, 10 yuan
  bet->betQuick3View()->bottomBtnAction(1003);
  settle();
  auto list = listPage();
  ASSERT_TRUE(list);
  // 智能追号 hands the list's order to the chase page.
  list->onBtnClick(1003);
  settle();
  auto chase = std::dynamic_pointer_cast<YRKTLTIntelligentchaseVC>(nav->topViewController());
  ASSERT_TRUE(chase) << "the chase page is on top";
  EXPECT_EQ(chase->gameName(), list->gameName());
  EXPECT_EQ(chase->totalNots(), 5 * 2) << "the money of one issue: five notes of 2 yuan";
  nav->popViewController(false);
  settle();
  // The chase fields are filled in by hand on the list's own order. The multiples add up to 1 + 1
  // + 2 + 2 + 3 = 9, so 5 notes × 9 × 2 yuan = 90 yuan for all five issues.
  auto order = list->getRequestOrderStr("");
  // The chase page's plan for five issues (1, 1, 2, 2, 3 times).
  order->isFollow = "true";
  order->followCount = 5;
  order->followMultiple = "1,1,2,2,3";
  // With stopping after a win turned on, a winning issue could end the chase early, and the count
  // of settled issues would no longer match the number of draws passed.
  order->isWinedStop = "false";
  order->totalAmount = 5 * 9 * 2;
  order->firstBuyAmmount = std::to_string(order->totalAmount);
  const fnd::Value reply = send(*order, 206);
  ASSERT_EQ(reply[0].objectAs<YRKLTSubInterfaceBase>()->error(), "0");
  const int multiples[] = {1, 1, 2, 2, 3};
  for (int drawn = 1; drawn <= 5; ++drawn) {
    // The order starts with the issue drawn at 12:10, so one step of 600 seconds settles one issue
    // more: one at 12:10, five at 12:50. The clock moves by single issues to check the count after
    // each draw.
    serverNow = kFourthNoon + 600 * drawn;
    const auto settled = lottery.quick3Prizes();
    ASSERT_EQ(settled.size(), 1u);
    ASSERT_EQ(settled[0].issues.size(), static_cast<size_t>(drawn));
    const auto& row = settled[0].issues.back();
    const std::string faces = lottery.issueResult(205, row.issue).value_or("");
    ASSERT_EQ(faces.size(), 3u);
    // The draw isn't fixed by the test, so the expected prize is worked out from the faces: "136"
    // gives 1 + 3 + 6 = 10 and wins. At 9 yuan a note, 5 notes win 45 yuan at multiple 1 and 135
    // at multiple 3; any other sum wins 0.
    const int sum = faces[0] - '0' + faces[1] - '0' + faces[2] - '0';
    EXPECT_EQ(row.won, sum == 10 ? 9 * 5 * multiples[drawn - 1] : 0) << row.issue << " " << faces;
  }
}

}  // namespace YRKLTQuick3Pages_test
}  // namespace yrk
