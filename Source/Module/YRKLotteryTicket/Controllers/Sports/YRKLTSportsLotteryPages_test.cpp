// The football match-list page against the loopback lottery server: the play it opens on and
// the list it asks for, the days and their folding, play switching with each play's choices, the
// request round (silent re-requests, failed replies), the bottom bar, the hand-over to the
// confirmation page and the way back from it, and the single-game entry of the title menu.
#include <gtest/gtest.h>

#include <algorithm>

#include "Customizer.h"
#include "DigitalPagesTestSupport.h"
#include "Foundation/UserDefaults.h"
#include "NSDictionary+DLMessageCenter.h"
#include "UIKit/NavigationController.h"
#include "UIKit/Screen.h"
#include "UIKit/TextLayer.h"
#include "UIKit/Toast.h"
#include "UIKit/UITest.h"
#include "UIKit/Window.h"
#include "UIViewController+HUD.h"
#include "YRKLTPeerTestSupport.h"
#include "YRKLTSportsLotteryBaseViewController.h"
#include "YRKLTSportsLotteryFilterViewController.h"
#include "YRKLTSportsLotteryTransferViewController.h"
#include "YRKLTGameDescriptionViewController.h"
#include "YRKLTIntroMenuView.h"

namespace yrk {
namespace YRKLTSportsLotteryPages_test {

using Page = YRKLTSportsLotterySportsViewController;
using test::waitUntil;
// 2026-12-30 08:00 UTC: four matches of today and four of tomorrow on sale.
constexpr int64_t kNow = 1798617600;
// The number the test server files its lottery requests under: request logs are read and handlers
// replaced with it, so the helpers and the tests must agree on this one value.
constexpr int16_t kLottery = 3004;

// An arrow picture points up when its top row holds fewer drawn pixels than its bottom row.
bool pointsUp(const gfx::Image& arrow) {
  // Counts the pixels of one row that are more than half opaque. An arrow with 1 drawn pixel in
  // its top row and 9 in its bottom row gives 1 < 9 and so points up.
  const auto drawn = [&](int y) {
    int n = 0;
    for (int x = 0; x < arrow.pixelWidth(); ++x) n += arrow.colorAt(x, y).a > 0.5 ? 1 : 0;
    return n;
  };
  // EXPECT, not ASSERT: a fatal check returns without a value, which a function returning bool
  // does not allow.
  EXPECT_FALSE(arrow.isNull());
  return drawn(0) < drawn(arrow.pixelHeight() - 1);
}

// Every football test runs on this fixture. It holds one server with a fixed clock, one window and
// one driver, while page and nav are replaced by each open().
class FootballPageTest : public test::LotteryPeerTest {
 protected:
  // The server's clock stands still at kNow, so the dates, the closing times and the two days of
  // four matches that the tests expect stay the same whenever they run.
  FootballPageTest() : LotteryPeerTest(quillon::peers::LotteryServer::Options{[] { return kNow; }}) {}
  void SetUp() override {
    LotteryPeerTest::SetUp();
    // A fatal failure in the base's SetUp returns from that function alone, so it has to be asked
    // for here before the window and the driver are used.
    if (HasFatalFailure()) return;
    // With no play remembered the page opens on 127, the mixed play. Most tests build on that and
    // cast their rows to the mixed play's cell.
    fnd::UserDefaults::standard().removeObjectForKey(Page::kLastPlayTypeKey);
    window->makeKeyAndVisible();
    test::answerLeftAlerts(driver, [this] { settle(); });
  }
  // The user defaults and the toast centre are shared by the whole process, so both are cleared
  // for the tests that follow. The page leaves the window before the base takes its own part down.
  void TearDown() override {
    fnd::UserDefaults::standard().removeObjectForKey(Page::kLastPlayTypeKey);
    ui::ToastCenter::shared().clear();
    ui::setRootViewController(*window, nullptr);
    LotteryPeerTest::TearDown();
  }
  // One second on the driver's clock, which is longer than the 0.3 s slide of the column header.
  // Tests that look at a movement half way call driver.advance with a smaller step instead.
  void settle() { driver.advance(1); }
  // The page in its own navigation controller, once its first list is shown (or the load ended).
  std::shared_ptr<Page> open() {
    // A second call in the same test makes a new page and a new navigation controller; the window
    // and the server, with its log of requests, stay.
    page = CMViewController::create<Page>();
    nav = std::make_shared<ui::NavigationController>(page);
    ui::setRootViewController(*window, nav);
    settle();
    // Each poll also moves the driver's clock on, so work that waits for time can run while the
    // reply is awaited. The wait ends on a failed or empty load too, so a test must check the list
    // itself.
    EXPECT_TRUE(waitUntil([&] {
      settle();
      return !page->model().requestOutstanding();
    }));
    // One more step after the reply, so that layout and animations started by it are finished
    // before a test reads frames or taps.
    settle();
    return page;
  }
  // The "type"s of the list requests the server got (operation 100 of service 200).
  std::vector<int64_t> listRequests() const {
    // A list request has the type game * 1000 + 100: 127100 leaves 100 and is taken, while 127101,
    // the analysis of a match, leaves 101 and is not. The log grows through the whole test, so
    // callers compare with an earlier size or look at the last entry.
    std::vector<int64_t> out;
    for (const auto& item : json.requestItems(kLottery)) {
      const int64_t type = item["data"]["type"].intValue();
      if (item["header"]["service"].stringValue() == "200" && type % 1000 == 100) out.push_back(type);
    }
    return out;
  }
  // The row of a match (no analysis row is open).
  std::shared_ptr<YRKLTSportsLotteryBaseCell> row(int64_t section, int64_t r) {
    // The cast gives null when no match row stands at that place, so callers assert the result. An
    // open analysis takes a row of its own and moves the matches below it down by one.
    return std::dynamic_pointer_cast<YRKLTSportsLotteryBaseCell>(
        page->accordionView()->tableView()->cellForRowAtIndexPath({section, r}));
  }
  // Picks a play as a user does, through the title menu. A failed ASSERT in here leaves this
  // helper alone; the calling test runs on and fails at its own checks.
  void choosePlay(const std::string& title) {
    // The titles are read before the menu opens, and their order gives the index to choose. An
    // entry that the page adds on opening the menu must therefore be there from an earlier
    // opening, as the single-game test arranges.
    auto titles = page->titles();
    const auto it = std::find(titles.begin(), titles.end(), title);
    ASSERT_NE(it, titles.end()) << title;
    page->titleViewClick();
    settle();
    auto menu = std::dynamic_pointer_cast<TitlePopMenuView>(driver.find(ui::test::Query::ofClass("TitlePopMenuView")));
    ASSERT_TRUE(menu);
    menu->choose(it - titles.begin());
    settle();
    // An entry that sends no list request, such as the single-game one, passes this wait at its
    // first poll.
    ASSERT_TRUE(waitUntil([&] {
      settle();
      return !page->model().requestOutstanding();
    }));
    settle();
  }
  // Hands the page a reply built in the test, without the server. The flag is the only thing that
  // varies, so a test can play a failed reply at a moment it chooses.
  void deliver(int64_t flag) {
    fnd::Notification n;
    n.userInfo = fnd::Value::dictionary(
        {{kMsgDataSource, "YRKMarket"}, {kMsgRspData, fnd::Value::dictionary({{kRspResponseFlag, flag}})}});
    page->vcMsgCenterProcess(n);
    settle();
  }

  // The driver supplies the clock, the touches and the search for views; nothing on screen moves
  // on until a test advances it.
  ui::test::Driver driver;
  // Many expected frames follow from this size: in the bottom bar 93.75 is a quarter of 375 and
  // 187.5 is half of it.
  std::shared_ptr<ui::Window> window = std::make_shared<ui::Window>(gfx::Rect{0, 0, 375, 667});
  std::shared_ptr<ui::NavigationController> nav;
  std::shared_ptr<Page> page;
};

TEST_F(FootballPageTest, OpensOnTheRememberedPlayAndListsTheDaysOnSale) {
  // One row for each start: the stored play (0 for none), the play the page must open on, its
  // title, and whether the bar shows the least number of matches. The score play, 122, is the one
  // without that line.
  struct Case {
    int64_t remembered, game;
    const char* title;
    bool leastShown;
  } cases[] = {{0, 127, "竞彩混投", true}, {121, 121, "让球胜平负", true}, {122, 122, "比分", false}, {124, 124, "半全场", true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.game);
    // A 0 is not written, so the first case runs with the key missing, as SetUp left it, and
    // covers the fallback to 127.
    if (c.remembered) fnd::UserDefaults::standard().setInteger(c.remembered, Page::kLastPlayTypeKey);
    // The server's log is not emptied between the cases, so each one counts from where the last
    // ended.
    const size_t before = listRequests().size();
    open();
    const auto sent = listRequests();
    ASSERT_EQ(sent.size(), before + 1) << "one request on the first appearance";
    // For the first case this is 127 * 1000 + 100 = 127100.
    EXPECT_EQ(sent.back(), c.game * 1000 + 100);
    EXPECT_EQ(page->model().gameTypeId(), c.game);
    EXPECT_EQ(page->titleView()->titleS()->text(), c.title);
    auto table = page->accordionView()->tableView();
    // One section for each day on sale, with that day's four matches as its rows.
    ASSERT_EQ(table->numberOfSections(), 2);
    EXPECT_EQ(table->numberOfRowsInSection(0), 4);
    auto header = std::dynamic_pointer_cast<YRKLTSportsLotteryHeaderView>(table->headerViewForSection(0));
    ASSERT_TRUE(header);
    EXPECT_EQ(header->leftLabel()->text(), "2026-12-30 周三");
    EXPECT_EQ(header->middleLabel()->text(), "4场比赛可投");
    auto first = row(0, 0);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->gameTypeId(), c.game);
    // The play type names its row class as a string; comparing with the class name of the row on
    // screen shows that the table built its cells from that name.
    EXPECT_EQ(first->className(), page->model().lotteryPlayType()->sportsLotteryCellClass()) << "the play's row class";
    EXPECT_EQ(first->closeTimeLayer()->string(), "10:50截止");
    EXPECT_EQ(page->selectedLabel()->text(), "已选0场");
    EXPECT_EQ(!page->minAllowLabel()->isHidden(), c.leastShown);
    // Centred in the bar; alone in its middle when the play takes single matches.
    EXPECT_EQ(page->selectedLabel()->frame(), (gfx::Rect{93.75, c.leastShown ? 5.0 : 15.0, 187.5, 20}));
    // The lower label's frame counts only where the label is visible; for the score play it is
    // hidden and left unchecked.
    if (c.leastShown) {
      EXPECT_EQ(page->minAllowLabel()->frame(), (gfx::Rect{93.75, 25, 187.5, 20}));
    }
    ASSERT_TRUE(page->topHeader()) << "the play's column header";
    EXPECT_FALSE(UIViewController_HUD::showing(*page));
    // The finished page leaves the window before the next case stores another play, so each case
    // has one page on screen.
    ui::setRootViewController(*window, nullptr);
    settle();
  }
}

// Goes from the mixed play to the plain one and back, then chooses the mixed play once more. A
// choice belongs to the play it was made under, and it has to be found again in a list that was
// requested anew.
TEST_F(FootballPageTest, EachPlayKeepsItsChoicesAndTheNewPlayIsRemembered) {
  open();
  auto combine = std::dynamic_pointer_cast<YRKLTSportsLotteryCombineCell>(row(0, 1));
  ASSERT_TRUE(combine);
  ASSERT_TRUE(driver.tap(*combine->normalTiles()[0]));
  settle();
  EXPECT_EQ(page->selectedLabel()->text(), "已选1场");
  // The id is kept rather than the row or its record, because every play switch asks for a new
  // list; the id can still be compared after that.
  const std::string chosen = combine->entity()->gameMatchId;

  choosePlay("胜平负");
  EXPECT_EQ(listRequests().back(), 128100);
  EXPECT_EQ(fnd::UserDefaults::standard().integerForKey(Page::kLastPlayTypeKey), 128);
  EXPECT_EQ(page->selectedLabel()->text(), "已选0场") << "the plain play has no choices of its own";
  // The same place now holds another row class, which shows that the table was rebuilt for the new
  // play and not just given new data.
  auto plain = std::dynamic_pointer_cast<YRKLTSportsLotteryTileRowCell>(row(0, 1));
  ASSERT_TRUE(plain);
  EXPECT_FALSE(plain->tiles()[0]->isSelected());

  choosePlay("竞彩混投");
  EXPECT_EQ(listRequests().back(), 127100);
  EXPECT_EQ(page->selectedLabel()->text(), "已选1场");
  // The pointer from before the switches belongs to an earlier list, so the row is fetched again
  // before its tiles are looked at.
  combine = std::dynamic_pointer_cast<YRKLTSportsLotteryCombineCell>(row(0, 1));
  ASSERT_TRUE(combine);
  EXPECT_EQ(combine->entity()->gameMatchId, chosen);
  EXPECT_TRUE(combine->normalTiles()[0]->isSelected()) << "the same match, fresh from the new list, keeps its option";

  // The same play again refreshes the list and keeps the choice.
  const size_t before = listRequests().size();
  choosePlay("竞彩混投");
  // Choosing the current play is not skipped: it sends exactly one more request.
  EXPECT_EQ(listRequests().size(), before + 1);
  EXPECT_EQ(page->selectedLabel()->text(), "已选1场");
}

TEST_F(FootballPageTest, ADayFoldsAndUnfoldsFromItsHeader) {
  open();
  auto table = page->accordionView()->tableView();
  // The first tap folds the day to 0 rows and the second brings its 4 back. The header is fetched
  // anew on each turn, as folding may have replaced the view.
  for (int64_t rows : {0, 4}) {
    auto header = std::dynamic_pointer_cast<YRKLTSportsLotteryHeaderView>(table->headerViewForSection(1));
    ASSERT_TRUE(header);
    ASSERT_TRUE(driver.tap(*header)) << "a finger on the day's header";
    settle();
    EXPECT_EQ(table->numberOfRowsInSection(1), rows);
    EXPECT_EQ(table->numberOfRowsInSection(0), 4) << "the other day stays";
  }
}

TEST_F(FootballPageTest, AnOpenedMatchShowsItsAnalysisAndClosingDropsTheRequest) {
  open();
  // The second match is used, so the row index 1 shows up again in the place of the analysis row
  // and in its provider's key.
  auto first = row(0, 1);
  ASSERT_TRUE(first);
  // Kept for two later checks: the request must ask for this match, and the analysis row must
  // belong to it.
  const std::string matchId = first->entity()->matchId;
  EXPECT_EQ(first->angleView()->frame(), (gfx::Rect{30, 90, 10, 5})) << "the mixed play's column";
  EXPECT_FALSE(pointsUp(first->angleView()->image()));
  ASSERT_TRUE(driver.tap(*first->leftPart()));
  settle();
  EXPECT_TRUE(pointsUp(first->angleView()->image())) << "open: the arrow turns up";
  auto table = page->accordionView()->tableView();
  std::shared_ptr<YRKLTSportsLotteryAnalysisCombineCell> analysis;
  ASSERT_TRUE(waitUntil([&] {
    settle();
    // The analysis opens as a row of its own right under the match: match at row 1, analysis at
    // row 2. Its indicator runs until the reply is in, so the poll waits for it to stop.
    analysis = std::dynamic_pointer_cast<YRKLTSportsLotteryAnalysisCombineCell>(table->cellForRowAtIndexPath({0, 2}));
    return analysis && !analysis->indicator()->isAnimating();
  }));
  EXPECT_EQ(analysis->frame().height(), 145);
  // The loop keeps the last request of type 127101. If none was sent, the value stays empty and
  // the comparison with the match id fails.
  fnd::Value asked;
  for (const auto& item : json.requestItems(kLottery))
    if (item["data"]["type"].intValue() == 127101) asked = item["data"];
  EXPECT_EQ(asked["dMatchId"].stringValue(), matchId);
  // A dash is what these labels must no longer show once the reply has been filled in.
  for (const auto& label : analysis->ratioLabels()) EXPECT_NE(label->text(), "-") << "six shares of the mixed play";
  EXPECT_NE(analysis->valueLayers()[0]->string(), "-");
  EXPECT_EQ(analysis->entity()->matchId, matchId);

  // Closing the row drops its analysis provider.
  ASSERT_TRUE(driver.tap(*first->leftPart()));
  settle();
  EXPECT_FALSE(pointsUp(first->angleView()->image()));
  // Back to 4, because the analysis row is gone and the matches have their old indexes again.
  EXPECT_EQ(table->numberOfRowsInSection(0), 4);
  // The key is built from section and row, so "0-1" is the match at {0, 1} that was opened above.
  EXPECT_FALSE(YRKLTDataProviderCenter::sharedDataProviderCenter().providerForKey("0-1"));
}

TEST_F(FootballPageTest, EmptyRepliesAskAgainFourTimesThenTheLoadEnds) {
  // The lottery requests carry their type in the data; the server's handler sits under type 0.
  auto server = json.itemHandler(kLottery, 200, 0);
  // The wrapper replaces the server's handler and answers list requests of the mixed play with no
  // matches. All other types go on to the original handler, which the lambda holds by value.
  json.setItemHandler(kLottery, 200, 0, [server](const fnd::Value& header, const fnd::Value& data) {
    if (data["type"].intValue() != 127100) return server(header, data);
    auto head = quillon::peers::SubInterfacePeerJson::header(200, 127100);
    // The reply itself reports no error; just the list in it is empty. That sets this case apart
    // from the failed replies tested below.
    head.set("error", "0");
    return quillon::peers::SubInterfacePeerJson::plainItem(head, fnd::Value::dictionary({{"matchs", fnd::Value::array()}}));
  });
  open();
  // The first request and four repeats make five. open() waits until nothing is outstanding, so by
  // now the whole round has been logged.
  EXPECT_EQ(listRequests(), std::vector<int64_t>(5, 127100));
  // The counter is back at 0 after the round, so the next load starts with its full number of
  // tries.
  EXPECT_EQ(page->model().requestCounter(), 0);
  EXPECT_EQ(page->accordionView()->tableView()->numberOfSections(), 0);
  EXPECT_FALSE(UIViewController_HUD::showing(*page)) << "the fifth empty reply ends the load";
}

TEST_F(FootballPageTest, AFailedReplyKeepsTheListOnlyDuringAPullToRefresh) {
  open();
  auto combine = std::dynamic_pointer_cast<YRKLTSportsLotteryCombineCell>(row(0, 0));
  ASSERT_TRUE(combine);
  ASSERT_TRUE(driver.tap(*combine->normalTiles()[1]));
  settle();

  // The choice is saved under the play before the round starts, and the count at the end of the
  // test depends on it: by then the list itself is empty.
  page->model().saveSelectionOnPlayType();
  // With true the round counts as a pull to refresh, and a failed reply then leaves the shown list
  // alone. deliver() gives the answer at once.
  page->model().beginRequest(true);
  deliver(2);
  EXPECT_EQ(ui::ToastCenter::shared().shownTexts().back(), "数据请求失败,请重试!");
  EXPECT_EQ(page->accordionView()->tableView()->numberOfSections(), 2) << "the pulled list stays";
  EXPECT_EQ(page->selectedLabel()->text(), "已选1场");

  // The failed reply above ended the round. A further message finds nothing outstanding and must
  // change neither the list nor the count.
  deliver(0);
  EXPECT_EQ(page->accordionView()->tableView()->numberOfSections(), 2) << "no request was outstanding";

  // Without the argument it is an ordinary load, so the failure empties the list instead of
  // keeping it.
  page->model().beginRequest();
  deliver(4);
  EXPECT_EQ(page->accordionView()->tableView()->numberOfSections(), 0);
  EXPECT_EQ(page->selectedLabel()->text(), "已选1场") << "the play's saved choice";
}

TEST_F(FootballPageTest, DoneHandsTheChosenMatchesOnInListOrderWithinThePlaysLimits) {
  // Filled by the maker below in place of a real confirmation page; it stays empty as long as the
  // page refuses to hand over.
  std::vector<std::string> handed;
  int64_t handedGame = 0;
  // The maker is shared by the whole process and refers to locals of this test, so it has to be
  // replaced before the test ends.
  YRKLTSportsLotteryBaseViewController::setTransferPageMaker(
      [&](const std::vector<YRKLTSportsEntityPtr>& games, int64_t game, uint32_t, int64_t, const std::string&,
          YRKLTSportsLotteryBaseViewController&) {
        for (const auto& g : games) handed.push_back(g->gameMatchId);
        handedGame = game;
        return std::make_shared<ui::ViewController>();
      });
  open();
  // The ASSERTs in here leave the lambda alone. If a tap fails, the test goes on and stops at the
  // checks of the toast or of the matches handed over.
  auto tap = [&](int64_t section, int64_t r) {
    auto cell = std::dynamic_pointer_cast<YRKLTSportsLotteryCombineCell>(row(section, r));
    ASSERT_TRUE(cell);
    ASSERT_TRUE(driver.tap(*cell->normalTiles()[2]));
    settle();
  };
  // A single chosen match is below the mixed play's least number of two, so the page shows a toast
  // and the maker is not called.
  tap(0, 2);
  page->sportsLotteryDone();
  settle();
  EXPECT_EQ(ui::ToastCenter::shared().shownTexts().back(), "请至少选择2场比赛");
  EXPECT_TRUE(handed.empty());
  tap(0, 0);
  // The names tell the order of the taps: row 0 was tapped later, row 2 earlier. The hand-over
  // must still put row 0 first.
  const std::string later = page->model().entityAt(0, 0)->gameMatchId, earlier = page->model().entityAt(0, 2)->gameMatchId;
  page->sportsLotteryDone();
  settle();
  EXPECT_EQ(handed, (std::vector<std::string>{later, earlier})) << "list order, not the order chosen";
  EXPECT_EQ(handedGame, 127);
  YRKLTSportsTransferPages::install();  // the real road again for the tests after this one

  // The maker's empty page was pushed on top, so it is taken off before the list is cleaned.
  nav->popToRootViewController(false);
  settle();
  page->sportsLotteryClean();
  settle();
  EXPECT_EQ(page->selectedLabel()->text(), "已选0场");
  // Cleaning has to empty the match's own record as well, not just the count in the bar.
  EXPECT_EQ(page->model().entityAt(0, 0)->cathectic->count(), 0u);
}

// Through the real confirmation page: "确定" hands the chosen matches over in list order without
// bankers; a match deleted there is gone from the list when it comes back, and a tapped match
// brings the list back at it.
TEST_F(FootballPageTest, TheConfirmationPageWorksOnTheListsMatchesAndTheListCountsThemAgainOnReturn) {
  YRKLTSportsTransferPages::install();  // as the application's start installs it
  open();
  auto tap = [&](int64_t section, int64_t r, size_t tile) {
    auto cell = std::dynamic_pointer_cast<YRKLTSportsLotteryCombineCell>(row(section, r));
    ASSERT_TRUE(cell);
    ASSERT_TRUE(driver.tap(*cell->normalTiles()[tile]));
    settle();
  };
  // The taps run against the list order, last day first. The hand-over expected below, a, b, c,
  // therefore cannot come from the order of choosing.
  tap(1, 0, 1);
  tap(0, 2, 2);
  tap(0, 0, 0);
  // These are the list's own shared records, not copies. Later checks compare the pointers and
  // read b again after the confirmation page has changed it.
  const auto a = page->model().entityAt(0, 0), b = page->model().entityAt(0, 2), c = page->model().entityAt(1, 0);
  b->mark = true;  // left over from an earlier visit of the confirmation page
  ASSERT_EQ(page->selectedLabel()->text(), "已选3场");
  ASSERT_TRUE(driver.tapText("确定"));
  settle();
  auto transfer = std::dynamic_pointer_cast<YRKLTSportsLotteryTransferViewController>(nav->topViewController());
  ASSERT_TRUE(transfer) << "the bar's button opens the confirmation page";
  // Equal shared pointers mean the same objects, so whatever the confirmation page changes is
  // changed in the list too.
  EXPECT_EQ(transfer->selectedGames(), (std::vector<YRKLTSportsEntityPtr>{a, b, c})) << "list order, the same matches";
  EXPECT_FALSE(b->mark) << "every hand-over starts without bankers";

  // The second match is deleted there; "继续选择比赛" comes back to a list that no longer counts it.
  auto second = transfer->tableView()->cellForRowAtIndexPath({0, 1});
  ASSERT_TRUE(second);
  ASSERT_TRUE(driver.swipe(*second, ui::test::Driver::Direction::Left));
  settle();
  ASSERT_TRUE(driver.tapText("删除"));
  settle();
  ASSERT_EQ(transfer->selectedGames().size(), 2u);
  ASSERT_TRUE(driver.tapText("继续选择比赛"));
  settle();
  ASSERT_EQ(nav->topViewController(), page);
  EXPECT_EQ(page->selectedLabel()->text(), "已选2场");
  // Deleting b there cleared the record that both pages share, and that is why the bar counts 2 on
  // return.
  EXPECT_EQ(b->cathectic->count(), 0u);
  auto cell = std::dynamic_pointer_cast<YRKLTSportsLotteryCombineCell>(row(0, 2));
  ASSERT_TRUE(cell);
  EXPECT_FALSE(cell->normalTiles()[2]->isSelected()) << "the deleted match's row shows no option";

  // A tap on the match of the next day there brings the list back scrolled towards it.
  auto table = page->accordionView()->tableView();
  // The list has to start at the very top, or the offset above 0 at the end would not prove that
  // it scrolled.
  ASSERT_EQ(table->contentOffset().y, 0);
  ASSERT_TRUE(driver.tapText("确定"));
  settle();
  transfer = std::dynamic_pointer_cast<YRKLTSportsLotteryTransferViewController>(nav->topViewController());
  ASSERT_TRUE(transfer);
  ASSERT_EQ(transfer->selectedGames().back(), c);
  // With b deleted the page holds a and c, so row 1 is now c, the match of the second day.
  transfer->tableView()->tapRowAtIndexPath({0, 1});
  settle();
  ASSERT_EQ(nav->topViewController(), page);
  EXPECT_GT(table->contentOffset().y, 0);
  // Going back by a tap on a match takes nothing out of the choice: a and c are still counted.
  EXPECT_EQ(page->selectedLabel()->text(), "已选2场");
}

}  // namespace YRKLTSportsLotteryPages_test
}  // namespace yrk

namespace yrk {
namespace YRKLTSportsLotteryPages_test {

TEST_F(FootballPageTest, TheFilterNarrowsTheListAndTheListKeepsItForFreshLists) {
  open();
  // A reference to the page's own model, not a snapshot: it shows each change the filter, the
  // refresh and the play switch make.
  auto& list = page->model();
  size_t all = 0;
  for (const auto& day : list.originDatas()) all += day->entities.size();
  // The filter is built and linked to the page by hand, so its rules are tested without the bar
  // button; a later test takes the way through the bar.
  auto filter = CMViewController::create<YRKLTSportsLotteryFilterViewController>();
  filter->setController(page);
  filter->setGameTypeId(127);
  auto filterNav = std::make_shared<ui::NavigationController>(filter);
  // Asking for the views makes the controllers build them. The buttons checked next belong to that
  // view.
  filterNav->view();
  filter->view();
  ASSERT_EQ(filter->buttons().size(), 2u) << "handicaps and leagues for the mixed play";
  EXPECT_EQ(filter->resultLayer()->string(), fnd::format("共%d场", static_cast<int>(all))) << "every button on at first";
  for (const auto& b : filter->buttons()[0]) EXPECT_TRUE(b->isSelected());
  // Only the matches where the home side gives a goal.
  filter->tapControlButton(0, YRKLTSportsFilterModel::Control::Clear);
  EXPECT_EQ(filter->resultLayer()->string(), "共0场");
  std::shared_ptr<YRKLTSportsLotteryFilterButton> homeGives;
  for (const auto& b : filter->buttons()[0])
    if (b->textLabel()->text() == "主让1球") homeGives = b;
  ASSERT_TRUE(homeGives);
  homeGives->onTap();
  // The expected number is counted from the unfiltered list, independently of the filter; each
  // comparison adds 1 or 0.
  size_t given = 0;
  for (const auto& day : list.originDatas())
    for (const auto& m : day->entities) given += m->concedePoints == -1;
  ASSERT_GT(given, 0u);
  // Needed for the check to mean anything: if all matches had this handicap, a filter that does
  // nothing would pass as well.
  ASSERT_LT(given, all) << "the server's list has both handicaps";
  EXPECT_EQ(filter->resultLayer()->string(), fnd::format("共%d场", static_cast<int>(given)));
  // Hands the result to the list. Until now the taps have changed only the filter page's own
  // count.
  filter->changeSportsData();
  settle();
  size_t shown = 0;
  for (const auto& day : list.currentDatas()) shown += day->entities.size();
  EXPECT_EQ(shown, given);
  // The list keeps the filter's conditions besides its result, because the next reply has to be
  // narrowed again.
  ASSERT_TRUE(list.commands());

  // A fresh list is filtered alike; choosing a play drops the filter.
  page->refreshData(fnd::Value());
  ASSERT_TRUE(waitUntil([&] {
    settle();
    // The reply brings the whole list again, so the count after it shows that the kept conditions
    // were applied to new data.
    return !list.requestOutstanding();
  }));
  shown = 0;
  for (const auto& day : list.currentDatas()) shown += day->entities.size();
  EXPECT_EQ(shown, given);
  choosePlay("胜平负");
  // Another play may offer other filter sections, and the conditions of the last one do not carry
  // over.
  EXPECT_FALSE(list.commands());
}

// The confirmation page hands back the tapped match's place in the filtered list; the list comes
// back whole, at that match.
TEST_F(FootballPageTest, ATappedMatchOfAFilteredListBringsTheWholeListBackAtThatMatch) {
  YRKLTSportsTransferPages::install();  // as the application's start installs it
  open();
  auto& list = page->model();
  auto filter = CMViewController::create<YRKLTSportsLotteryFilterViewController>();
  filter->setController(page);
  filter->setGameTypeId(127);
  auto filterNav = std::make_shared<ui::NavigationController>(filter);
  filter->view();
  filter->tapControlButton(0, YRKLTSportsFilterModel::Control::Clear);
  for (const auto& b : filter->buttons()[0])
    if (b->textLabel()->text() == "主让1球") b->onTap();
  filter->changeSportsData();
  settle();
  ASSERT_TRUE(list.commands());
  // The first match shown at another place than in the whole list, and that place.
  const auto placeIn = [](const std::vector<YRKLTSportsListPtr>& days, const YRKLTSportsEntityPtr& m) {
    for (size_t d = 0; d < days.size(); ++d)
      for (size_t r = 0; r < days[d]->entities.size(); ++r)
        if (days[d]->entities[r] == m) return ui::IndexPath{static_cast<int64_t>(d), static_cast<int64_t>(r)};
    return ui::IndexPath{-1, -1};
  };
  // The search takes the first match that the filter moved. If the filter drops the match at {0,
  // 0}, for example, the one from {0, 1} is shown at {0, 0} and qualifies.
  YRKLTSportsEntityPtr tapped;
  ui::IndexPath shown{-1, -1}, whole{-1, -1};
  for (const auto& day : list.currentDatas())
    for (const auto& m : day->entities)
      if (!tapped && placeIn(list.currentDatas(), m) != placeIn(list.originDatas(), m)) {
        tapped = m;
        shown = placeIn(list.currentDatas(), m);
        whole = placeIn(list.originDatas(), m);
      }
  ASSERT_TRUE(tapped) << "the filter moves a match";
  auto table = page->accordionView()->tableView();
  // The mixed play needs two matches before it hands over, so a second row is chosen too; it must
  // differ from the moved match, or the second tap would undo the first.
  const ui::IndexPath other = shown == ui::IndexPath{0, 0} ? ui::IndexPath{0, 1} : ui::IndexPath{0, 0};
  for (const ui::IndexPath& ip : {other, shown}) {
    // Each row is brought to the top first, so that it is on screen and can take the tap.
    table->scrollToRowAtIndexPath(ip, ui::TableViewScrollPosition::Top, false);
    settle();
    auto cell = std::dynamic_pointer_cast<YRKLTSportsLotteryCombineCell>(table->cellForRowAtIndexPath(ip));
    ASSERT_TRUE(cell);
    ASSERT_TRUE(driver.tap(*cell->normalTiles()[0]));
    settle();
  }
  ASSERT_TRUE(driver.tapText("确定"));
  settle();
  auto transfer = std::dynamic_pointer_cast<YRKLTSportsLotteryTransferViewController>(nav->topViewController());
  ASSERT_TRUE(transfer);
  const auto& handed = transfer->selectedGames();
  ASSERT_EQ(handed.size(), 2u);
  // The hand-over follows the list order, so the moved match may be first or second; its row on
  // the confirmation page is looked up rather than assumed.
  const auto at = std::find(handed.begin(), handed.end(), tapped);
  ASSERT_NE(at, handed.end());
  transfer->tableView()->tapRowAtIndexPath({0, at - handed.begin()});
  settle();
  ASSERT_EQ(nav->topViewController(), page);
  EXPECT_FALSE(list.commands()) << "the whole list again";
  // The furthest the table can scroll: content height less visible height, and 0 for a short list.
  // With 900 of content and 560 visible it is 340, so a row at 400 can only be brought to offset
  // 340.
  const double most = std::max(0.0, table->contentSize().height - table->bounds().height());
  const auto offsetAt = [&](const ui::IndexPath& ip) { return std::min(table->rectForRowAtIndexPath(ip).y(), most); };
  // If both places led to the same offset, the check below could not tell the right row from the
  // one in the filtered list.
  ASSERT_NE(offsetAt(whole), offsetAt(shown)) << "the filter moved the match";
  EXPECT_EQ(table->contentOffset().y, offsetAt(whole));
  EXPECT_EQ(page->selectedLabel()->text(), "已选2场");
}

}  // namespace YRKLTSportsLotteryPages_test
}  // namespace yrk

namespace yrk {
namespace YRKLTSportsLotteryPages_test {

TEST_F(FootballPageTest, TheOptionPageWorksOnACopyAndHandsItBackOnlyOnConfirm) {
  // The score play is used because its row has one button that opens the option page, rather than
  // tiles of its own.
  fnd::UserDefaults::standard().setInteger(122, Page::kLastPlayTypeKey);
  open();
  int notices = 0;
  auto observer = std::make_shared<fnd::Object>();
  // The block counts into a local of this test, so the observer is removed at the end, before that
  // local goes.
  fnd::NotificationCenter::defaultCenter().addObserver(observer, "CathecticChangeNotification", nullptr,
                                                       [&](const fnd::Notification&) { ++notices; });
  // EXPECT and an early return of null stand in for ASSERT, which cannot be used in a lambda that
  // returns a value. Callers assert the result.
  auto openPage = [&]() -> std::shared_ptr<YRKLTSportsLotteryCathecticViewController> {
    auto button = std::dynamic_pointer_cast<YRKLTSportsLotteryButtonRowCell>(row(0, 0));
    EXPECT_TRUE(button);
    if (!button) return nullptr;
    EXPECT_TRUE(driver.tap(*button->button()));
    settle();
    return std::dynamic_pointer_cast<YRKLTSportsLotteryCathecticViewController>(nav->topViewController());
  };
  auto options = openPage();
  ASSERT_TRUE(options);
  ASSERT_TRUE(options->playView());
  auto one = options->playView()->tile(201), two = options->playView()->tile(202);
  ASSERT_TRUE(one && two);
  ASSERT_TRUE(driver.tap(*one));
  ASSERT_TRUE(driver.tap(*two));
  // Two options are on in the option page, yet the list's own record is still empty: the page
  // works on its copy until it is confirmed.
  EXPECT_EQ(page->model().entityAt(0, 0)->cathectic->count(), 0u) << "the list's record waits for the confirm";
  options->onCancel();
  settle();
  EXPECT_EQ(nav->topViewController(), page);
  EXPECT_EQ(page->selectedLabel()->text(), "已选0场");

  // Opened a second time, the page starts from the list's record, which the cancel left without
  // options.
  options = openPage();
  ASSERT_TRUE(options);
  EXPECT_FALSE(options->playView()->tile(201)->isSelected()) << "the cancelled choice is gone";
  ASSERT_TRUE(driver.tap(*options->playView()->tile(201)));
  // Read after the tap on the tile and just before the confirm, so that notices sent while
  // choosing are not counted as the confirm's.
  const int before = notices;
  options->onSubmit();
  settle();
  EXPECT_EQ(notices, before + 1);
  EXPECT_EQ(nav->topViewController(), page);
  EXPECT_EQ(page->selectedLabel()->text(), "已选1场");
  auto button = std::dynamic_pointer_cast<YRKLTSportsLotteryButtonRowCell>(row(0, 0));
  ASSERT_TRUE(button);
  EXPECT_EQ(button->button()->titleForState(ui::ControlState::Normal).value_or(""), "1:0") << "the row lists the choice";
  fnd::NotificationCenter::defaultCenter().removeObserver(observer);
}

// The mixed play's row opens its option page through the split slide; there the row's own
// result tiles choose on the page's copy, and "确定" brings them back and closes the split.
TEST_F(FootballPageTest, TheMixedRowSlidesApartIntoItsOptionPageWhoseRowTilesChoose) {
  open();
  auto first = std::dynamic_pointer_cast<YRKLTSportsLotteryCombineCell>(row(0, 0));
  ASSERT_TRUE(first);
  // Measured in window coordinates before the tap, while the row is still at its place in the
  // list; the checks on the split start from this position.
  const gfx::Rect cut = first->convertRectToView(first->bounds(), window.get());
  // No settle() follows: the checks below look at the moment when the halves exist and the option
  // page is not pushed yet.
  ASSERT_TRUE(driver.tap(*first->teamsPart()));
  auto upper = page->view()->viewWithTag(5677), lower = page->view()->viewWithTag(5688);
  ASSERT_TRUE(upper && lower && page->view()->viewWithTag(5699)) << "the list is cut at the row";
  EXPECT_TRUE(nav->isNavigationBarHidden());
  // The cut lies at the row's lower edge, in whole points.
  EXPECT_EQ(page->seperator(), static_cast<int64_t>(cut.y() + cut.height()));
  EXPECT_EQ(nav->topViewController(), page) << "pushed once the halves are apart";
  // The upper half moves so that the row's bottom edge ends at 20 + its height. A row from 119 to
  // 224, 105 high, gives 105 - 224 + 20 = -99, and 224 - 99 = 125, just where the option page's
  // play view begins.
  EXPECT_EQ(upper->convertRectToView(upper->bounds(), window.get()).y(), cut.height() - cut.maxY() + 20)
      << "the row ends under the status bar";
  // 667 is the window's height, so the lower half ends completely below the screen.
  EXPECT_EQ(lower->convertRectToView(lower->bounds(), window.get()).y(), 667);
  settle();
  auto options = std::dynamic_pointer_cast<YRKLTSportsLotteryCathecticViewController>(nav->topViewController());
  ASSERT_TRUE(options);
  EXPECT_EQ(options->statusStrip()->frame(), (gfx::Rect{0, 0, 375, 20}));
  EXPECT_EQ(options->statusStrip()->backgroundColor(), gfx::Color::fromRGB(227, 8, 6));
  EXPECT_EQ(nav->navigationBar()->barTintColor(), gfx::Color::fromRGB(227, 8, 6));
  // The option page shows a mixed row of its own, 20 points down and 105 high, where the upper
  // half of the list left the original. The change of pages thus shows no jump.
  auto top = std::dynamic_pointer_cast<YRKLTSportsLotteryCombineCell>(options->row());
  ASSERT_TRUE(top);
  EXPECT_EQ(top->frame(), (gfx::Rect{0, 20, 375, 105}));
  EXPECT_EQ(options->playView()->frame().y(), 125);

  ASSERT_TRUE(driver.tap(*top->normalTiles()[0]));
  ASSERT_TRUE(driver.tap(*top->concedeTiles()[2]));
  // One plain option and one handicap option of the same match make two choices in the copy. The
  // bar later counts them as 1, because it counts matches.
  EXPECT_EQ(options->cathectic()->count(), 2u) << "the row's tiles choose on the page's copy";
  EXPECT_EQ(page->model().entityAt(0, 0)->cathectic->count(), 0u);
  ASSERT_TRUE(driver.tapText("确定"));
  settle();
  EXPECT_EQ(nav->topViewController(), page);
  EXPECT_FALSE(nav->isNavigationBarHidden());
  EXPECT_FALSE(page->view()->viewWithTag(5677)) << "the split closed";
  EXPECT_EQ(page->model().entityAt(0, 0)->cathectic->count(), 2u);
  EXPECT_EQ(page->selectedLabel()->text(), "已选1场");
}

}  // namespace YRKLTSportsLotteryPages_test
}  // namespace yrk

namespace yrk {
namespace YRKLTSportsLotteryPages_test {

// A single-game list page that only counts its loads.
class CountingSingleGamePage : public ui::ViewController, public Refreshable {
  // Derives from Refreshable as well as from the view controller, since the list page loads this
  // page through refreshData.
  FND_CLASS(CountingSingleGamePage)

 public:
  void refreshData(const fnd::Value&) override { ++loads; }
  int loads = 0;
};

// The single-game maker for the test's length (process-wide: none again afterwards).
struct ScopedSingleGamePage {
  // The maker refers to this object, so the destructor must take it out again; that also happens
  // when a failed ASSERT ends the test early.
  ScopedSingleGamePage() {
    YRKLTSportsLotteryBaseViewController::setSingleGamePageMaker([this] {
      ++made;
      last = std::make_shared<CountingSingleGamePage>();
      return std::static_pointer_cast<ui::ViewController>(last);
    });
  }
  ~ScopedSingleGamePage() { YRKLTSportsLotteryBaseViewController::setSingleGamePageMaker(nullptr); }
  // Counts how often the page asked for a single-game page, apart from how often that page was
  // loaded.
  int made = 0;
  // Shares ownership of the page made last, so a test can still look at it after the list page has
  // hidden it.
  std::shared_ptr<CountingSingleGamePage> last;
};

TEST_F(FootballPageTest, TheSingleGameEntryShowsItsListInPlaceOfTheMatchesAndBack) {
  {
    open();
    page->titleViewClick();
    settle();
    auto titles = page->titles();
    EXPECT_EQ(std::count(titles.begin(), titles.end(), "单关固定"), 0) << "no single-game page: no entry";
    // The first page goes before a maker is set; the second part needs a page that starts without
    // the entry.
    ui::setRootViewController(*window, nullptr);
    settle();
  }
  ScopedSingleGamePage single;
  open();
  // The menu is opened and closed twice, to show that the entry is not added again, and so that
  // choosePlay() finds it among the titles below.
  for (int i = 0; i < 2; ++i) {
    page->titleViewClick();
    settle();
    page->removeTouchView();
    settle();
  }
  auto titles = page->titles();
  EXPECT_EQ(std::count(titles.begin(), titles.end(), "单关固定"), 1) << "added once however often the menu opens";
  EXPECT_EQ(titles.back(), "单关固定");

  // Looks for the text on screen each time it is called, so it follows the button as the page
  // hides and shows it.
  const auto filterShown = [&] { return static_cast<bool>(driver.find(ui::test::Query::withText("筛选"))); };
  ASSERT_TRUE(filterShown());
  choosePlay("单关固定");
  ASSERT_EQ(single.made, 1);
  ASSERT_TRUE(single.last);
  EXPECT_TRUE(page->singleGameShown());
  EXPECT_EQ(single.last->loads, 1);
  EXPECT_EQ(page->titleView()->titleS()->text(), "单关固定");
  EXPECT_TRUE(page->accordionView()->isHidden());
  EXPECT_TRUE(page->bottomView()->isHidden());
  EXPECT_FALSE(filterShown());
  EXPECT_FALSE(single.last->view()->isHidden());
  const gfx::Rect b = page->view()->bounds();
  // The list starts 30 points below the top of the page and fills the rest, including the place of
  // the hidden bottom bar.
  EXPECT_EQ(single.last->view()->frame(), (gfx::Rect{0, 30, b.width(), b.height() - 30}));
  // The single-game list replaces the view of the matches alone; the model keeps play 127, which
  // is not the entry just chosen.
  EXPECT_EQ(page->model().gameTypeId(), 127) << "the play stays what it was";

  choosePlay("胜平负");
  EXPECT_FALSE(page->singleGameShown());
  EXPECT_TRUE(single.last->view()->isHidden());
  EXPECT_FALSE(page->accordionView()->isHidden());
  EXPECT_FALSE(page->bottomView()->isHidden());
  EXPECT_TRUE(filterShown());
  EXPECT_EQ(page->titleView()->titleS()->text(), "胜平负");
  EXPECT_EQ(listRequests().back(), 128100);

  choosePlay("单关固定");
  EXPECT_EQ(single.made, 1) << "the list page is made once";
  EXPECT_EQ(single.last->loads, 2) << "and loads again on every switch";

  // Covered and let go on a memory warning, the page comes back on the single-game list.
  nav->pushViewController(std::make_shared<ui::ViewController>(), false);
  settle();
  // The page is covered by another one here. The assertion that follows makes sure its view really
  // went, or the rest would test the old view.
  page->didReceiveMemoryWarning();
  ASSERT_FALSE(page->isViewLoaded());
  nav->popViewController(false);
  settle();
  EXPECT_TRUE(page->singleGameShown());
  // The single-game page outlives the list's view, so it has to be put into the newly built one;
  // its superview shows that it was.
  EXPECT_EQ(single.last->view()->superview().get(), page->view().get()) << "the single-game list is in the new view";
  EXPECT_FALSE(single.last->view()->isHidden());
  EXPECT_TRUE(page->accordionView()->isHidden());
  EXPECT_TRUE(page->bottomView()->isHidden());
  EXPECT_FALSE(filterShown());
  EXPECT_EQ(single.last->loads, 2) << "shown again, not asked again";
}

// A memory warning while another page covers the list lets its view go; back on top, the list
// is built again as it was: its days and rows, the play's column header and the chosen count.
TEST_F(FootballPageTest, AfterAMemoryWarningOffScreenTheListComesBackAsItWas) {
  open();
  auto combine = std::dynamic_pointer_cast<YRKLTSportsLotteryCombineCell>(row(0, 1));
  ASSERT_TRUE(combine);
  ASSERT_TRUE(driver.tap(*combine->normalTiles()[0]));
  settle();
  ASSERT_EQ(page->selectedLabel()->text(), "已选1场");
  // Taken as values before the view goes: the header and the list view are built again, and the
  // new ones must land in the same places.
  const gfx::Rect headerFrame = page->topHeader()->frame(), tableFrame = page->accordionView()->frame();
  nav->pushViewController(std::make_shared<ui::ViewController>(), false);
  settle();
  page->didReceiveMemoryWarning();
  ASSERT_FALSE(page->isViewLoaded()) << "the covered list let its view go";
  nav->popViewController(false);
  settle();
  ASSERT_TRUE(page->isViewLoaded());
  // Everything is fetched from the page again, because the table, the rows and the header from
  // before belonged to the view that was dropped.
  auto table = page->accordionView()->tableView();
  EXPECT_EQ(table->numberOfSections(), 2);
  EXPECT_EQ(table->numberOfRowsInSection(0), 4);
  combine = std::dynamic_pointer_cast<YRKLTSportsLotteryCombineCell>(row(0, 1));
  ASSERT_TRUE(combine);
  // The choice lives in the model, not in the cell, so the newly built row shows it.
  EXPECT_TRUE(combine->normalTiles()[0]->isSelected());
  EXPECT_EQ(page->selectedLabel()->text(), "已选1场");
  ASSERT_TRUE(page->topHeader()) << "the play's column header is back";
  EXPECT_EQ(page->topHeader()->frame(), headerFrame);
  EXPECT_EQ(page->accordionView()->frame(), tableFrame);
}

// "more" in the bar: the football page (single fixed matches on offer) lists the rules alone,
// and they open on the football rules.
TEST_F(FootballPageTest, MoreOpensTheFootballRules) {
  open();
  auto bar = page->navigationItem().rightBarButtonItem();
  // The bar item holds two controls in one custom view; "more" is the second. The size is checked
  // first, so that index 1 exists.
  ASSERT_TRUE(bar && bar->customView() && bar->customView()->subviews().size() == 2);
  auto more = std::dynamic_pointer_cast<ui::Button>(bar->customView()->subviews()[1]);
  ASSERT_TRUE(more);
  ASSERT_TRUE(driver.tap(*more));
  settle();
  // The menu lies on a touch layer put straight on the window, not in the page's view, and is
  // found there by the layer's tag.
  auto layer = window->viewWithTag(YRKLotteryBaseViewController::kIntroMenuTouchTag);
  ASSERT_TRUE(layer && !layer->subviews().empty());
  auto menu = std::dynamic_pointer_cast<YRKLTIntroMenuView>(layer->subviews().front());
  ASSERT_TRUE(menu);
  EXPECT_EQ(menu->itemsArray(), (std::vector<std::string>{"玩法介绍"}));
  ASSERT_TRUE(driver.tapText("玩法介绍"));
  settle();
  // The rules are presented over the navigation controller rather than pushed, so they are looked
  // for as its presented controller.
  auto rules = std::dynamic_pointer_cast<YRKLTGameDescriptionViewController>(nav->presentedViewController());
  ASSERT_TRUE(rules);
  EXPECT_EQ(rules->gameDescriptionType(), 11);
}

// The play's column header comes down from above the list as the list is shown, the list giving
// way by the header's height over 0.3 s.
TEST_F(FootballPageTest, TheColumnHeaderSlidesInAboveTheList) {
  open();
  auto header = page->topHeader();
  ASSERT_TRUE(header);
  // The list owns the height above the bottom bar. The header takes h of it from the top, which
  // leaves full - h for the rows.
  const double h = header->frame().height(), full = page->view()->bounds().height() - Page::kBottomHeight;
  EXPECT_EQ(page->accordionView()->frame(), gfx::Rect(0, h, 375, full - h));
  // The page as before its first list: no header yet.
  header->removeFromSuperview();
  page->accordionView()->setFrame({0, 0, 375, full});
  // Given the list it already has, the page goes through showing it once more and builds the
  // header again, without a request.
  page->refreshOriginDataWithNewestData(page->model().originDatas());
  header = page->topHeader();
  ASSERT_TRUE(header);
  // The presentation frame is where the view is drawn now; frame() already tells the end of the
  // movement. No time has passed yet, so this is the starting point.
  EXPECT_EQ(header->presentationFrame().y(), -h) << "starts just above the page";
  EXPECT_EQ(page->accordionView()->presentationFrame().y(), 0);
  // Half of the 0.3 s, so the header must be strictly between its start and its end; the exact
  // place would depend on the curve.
  driver.advance(0.15);
  EXPECT_GT(header->presentationFrame().y(), -h);
  EXPECT_LT(header->presentationFrame().y(), 0);
  // Together 0.35 s, past the end of the movement, so both views must be at their final places.
  driver.advance(0.2);
  EXPECT_EQ(header->presentationFrame(), gfx::Rect(0, 0, 375, h));
  EXPECT_EQ(page->accordionView()->presentationFrame(), gfx::Rect(0, h, 375, full - h));
}

// The two-state button of the filters: a change of state is told first, the tap after it; the
// state picks the text colour, the border and the ground picture (a state without one keeps it).
TEST(SportsFilterButton, ItsStateIsToldAndPicksColourBorderAndGround) {
  // Writes both callbacks into one list, so their order can be checked. The button's state is read
  // during the call, which shows that it had already changed when it was told.
  struct Heard : YRKLTSportsLotteryFilterDelegate {
    std::vector<std::string> calls;
    void filterButtonFilterWithKey(YRKLTSportsLotteryFilterButton& b, const std::string& key, const fnd::Value& v) override {
      calls.push_back(fnd::format("state %@ %@ %d", key.c_str(), v.stringValue().c_str(), b.isSelected() ? 1 : 0));
    }
    void filterButtonDidTap(YRKLTSportsLotteryFilterButton&, const std::string& key, const fnd::Value&) override {
      calls.push_back("tap " + key);
    }
  };
  auto heard = std::make_shared<Heard>();
  auto button = std::make_shared<YRKLTSportsLotteryFilterButton>(gfx::Rect{0, 0, 75, 35});
  button->build();
  button->setKey("events");
  button->setValue(fnd::Value("英超"));
  button->setDelegate(heard);
  // Two plain pictures of different colours: one pixel is enough to tell which of them is shown.
  const gfx::Image off = gfx::Image::solidColor(gfx::Color::fromRGB(248, 240, 228), {20, 35});
  const gfx::Image on = gfx::Image::solidColor(gfx::Color::fromRGB(226, 8, 7), {20, 35});
  button->setNormalColor(gfx::Color::fromRGB(103, 63, 10));
  button->setSelectedColor(gfx::Color::white());
  button->setNormalBgImg(off);
  // The button is in no window here, so layout is called by hand; the checks for the ground
  // picture follow such a call each time.
  button->layoutSubviews();
  EXPECT_EQ(button->bgImageView()->frame(), button->bounds()) << "the ground covers the button";
  EXPECT_EQ(button->bgImageView()->image().colorAt(0, 0), off.colorAt(0, 0));
  EXPECT_EQ(button->layer()->borderWidth(), 0);
  EXPECT_EQ(button->textLabel()->textColor(), gfx::Color::fromRGB(103, 63, 10));

  button->onTap();
  // The 1 in the first entry is the new state. A tap on a button that was off reports it as on,
  // and then the tap itself.
  EXPECT_EQ(heard->calls, (std::vector<std::string>{"state events 英超 1", "tap events"}));
  button->layoutSubviews();
  EXPECT_EQ(button->bgImageView()->image().colorAt(0, 0), off.colorAt(0, 0)) << "no selected ground yet: kept";
  button->setSelectedBgImg(on);
  button->layoutSubviews();
  EXPECT_EQ(button->bgImageView()->image().colorAt(0, 0), on.colorAt(0, 0));
  EXPECT_EQ(button->layer()->borderWidth(), 1);
  EXPECT_EQ(button->textLabel()->textColor(), gfx::Color::white());
  button->setSelected(true);
  EXPECT_EQ(heard->calls.size(), 2u) << "the same state again tells no one";
}

// The filter as a person reaches it: "筛选" on the list, the controls of each section by their
// tags (0-2 handicaps, 3-5 leagues, whichever sections the play builds), "确定" and "取消".
TEST_F(FootballPageTest, TheFilterOpensFromTheBarAndItsControlsActOnTheirOwnSection) {
  open();
  size_t all = 0;
  for (const auto& day : page->model().originDatas()) all += day->entities.size();
  const auto shownCount = [&] {
    size_t n = 0;
    for (const auto& day : page->model().currentDatas()) n += day->entities.size();
    return n;
  };
  // The filter is presented inside a navigation controller of its own, so it is taken out as the
  // first controller there. Null means it did not open; callers assert.
  const auto openFilter = [&]() -> std::shared_ptr<YRKLTSportsLotteryFilterViewController> {
    EXPECT_TRUE(driver.tapText("筛选"));
    settle();
    auto presented = std::dynamic_pointer_cast<ui::NavigationController>(nav->presentedViewController());
    if (!presented || presented->viewControllers().empty()) return nullptr;
    return std::dynamic_pointer_cast<YRKLTSportsLotteryFilterViewController>(presented->viewControllers().front());
  };
  // Controls are found by tag because both sections have buttons with the same titles; the text
  // alone would not say which section is meant.
  const auto control = [&](YRKLTSportsLotteryFilterViewController& filter, int64_t tag) {
    return std::dynamic_pointer_cast<ui::Button>(ui::test::find(*filter.view(), ui::test::Query::withTag(tag)));
  };
  const auto tapBar = [&](const ui::BarButtonItemPtr& item) {
    ASSERT_TRUE(item && item->customView());
    ASSERT_TRUE(driver.tap(*item->customView()));
    settle();
  };

  auto filter = openFilter();
  ASSERT_TRUE(filter);
  EXPECT_EQ(filter->title(), "赛事筛选");
  ASSERT_EQ(filter->buttons().size(), 2u);
  EXPECT_EQ(filter->resultLayer()->string(), fnd::format("共%d场", static_cast<int>(all))) << "never filtered: all on";
  // Tag 4 is the second control of the leagues, the inverting one. All leagues are on, so
  // inverting turns every one off and no match is left.
  auto invertLeagues = control(*filter, 4);
  ASSERT_TRUE(invertLeagues);
  EXPECT_EQ(invertLeagues->titleForState(ui::ControlState::Normal), "反 选");
  ASSERT_TRUE(driver.tap(*invertLeagues));
  settle();
  EXPECT_EQ(filter->resultLayer()->string(), "共0场");
  for (const auto& b : filter->buttons()[0]) EXPECT_TRUE(b->isSelected()) << "the handicaps are untouched";
  auto allLeagues = control(*filter, 3);
  ASSERT_TRUE(allLeagues);
  ASSERT_TRUE(driver.tap(*allLeagues));
  settle();
  EXPECT_EQ(filter->resultLayer()->string(), fnd::format("共%d场", static_cast<int>(all)));
  std::shared_ptr<YRKLTSportsLotteryFilterButton> awayGets;
  for (const auto& b : filter->buttons()[0])
    if (b->textLabel()->text() == "客让1球") awayGets = b;
  ASSERT_TRUE(awayGets);
  // The picture is kept before the tap to compare one pixel with it afterwards; whether the
  // colours themselves are right is checked in the test of the button alone.
  const gfx::Image chosenGround = awayGets->bgImageView()->image();
  ASSERT_FALSE(chosenGround.isNull()) << "the buttons have their grounds";
  ASSERT_TRUE(driver.tap(*awayGets));
  settle();
  EXPECT_NE(awayGets->bgImageView()->image().colorAt(10, 10), chosenGround.colorAt(10, 10)) << "off: the other ground";
  // Despite its name this counts all matches except those with concedePoints 1, which is what
  // stays when the "客让1球" button alone is off.
  size_t homeGives = 0;
  for (const auto& day : page->model().originDatas())
    for (const auto& m : day->entities) homeGives += m->concedePoints != 1;
  EXPECT_EQ(filter->resultLayer()->string(), fnd::format("共%d场", static_cast<int>(homeGives)));
  tapBar(filter->navigationItem().rightBarButtonItem());
  EXPECT_FALSE(nav->presentedViewController()) << "确定 closes the filter";
  // The list must show the very number the filter page announced before it was confirmed.
  EXPECT_EQ(shownCount(), homeGives);

  // The plain play has leagues only: their controls still carry 3-5; "取消" hands nothing back.
  choosePlay("胜平负");
  filter = openFilter();
  ASSERT_TRUE(filter);
  // The plain play has one section, so the leagues are now at index 0 of the buttons, while their
  // control tags still begin at 3.
  ASSERT_EQ(filter->buttons().size(), 1u);
  auto clearLeagues = control(*filter, 5);
  ASSERT_TRUE(clearLeagues);
  EXPECT_EQ(clearLeagues->titleForState(ui::ControlState::Normal), "全 清");
  ASSERT_TRUE(driver.tap(*clearLeagues));
  settle();
  EXPECT_EQ(filter->resultLayer()->string(), "共0场");
  tapBar(filter->navigationItem().leftBarButtonItem());
  EXPECT_FALSE(nav->presentedViewController());
  // The play switch dropped the earlier filter and the cancel brought no new one, so the whole
  // list is shown although the page announced 0 matches.
  EXPECT_FALSE(page->model().commands()) << "cancelled: no filter on the list";
  EXPECT_EQ(shownCount(), all);
}

TEST_F(FootballPageTest, CancelAsksFirstOnlyWithMatchesChosen) {
  // The page needs something to go back to: it is presented over this host, and the host having no
  // presented controller is the sign that it closed.
  auto host = std::make_shared<ui::NavigationController>(std::make_shared<ui::ViewController>());
  ui::setRootViewController(*window, host);
  settle();
  for (bool chosen : {false, true}) {
    SCOPED_TRACE(chosen);
    page = CMViewController::create<Page>();
    nav = std::make_shared<ui::NavigationController>(page);
    host->presentViewController(nav, false);
    // Nothing is outstanding before the first request goes out either, so the wait also asks for a
    // list that has matches in it.
    ASSERT_TRUE(waitUntil([&] {
      settle();
      return !page->model().requestOutstanding() && !page->model().currentDatas().empty();
    }));
    if (chosen) {
      // The first row takes touches once the list is laid out and the loading display has gone.
      ASSERT_TRUE(waitUntil([&] {
        // driver.tap gives false as long as the tile cannot be reached, and the wait ends with the
        // first tap that arrives. That matters: a second one would take the choice back.
        settle();
        auto cell = std::dynamic_pointer_cast<YRKLTSportsLotteryCombineCell>(row(0, 0));
        return cell && driver.tap(*cell->normalTiles()[0]);
      }));
      settle();
    }
    ASSERT_TRUE(driver.tapText("取消"));
    settle();
    if (chosen) {
      auto panel = std::dynamic_pointer_cast<ui::AlertPanelView>(driver.find(ui::test::Query::ofClass("AlertPanelView")));
      ASSERT_TRUE(panel);
      EXPECT_EQ(panel->message(), "返回购彩大厅将清空所有已选的号码");
      EXPECT_TRUE(host->presentedViewController()) << "still there while asked";
      // Button 1 of the panel is the one that agrees to leave; the page closes after it.
      ASSERT_TRUE(driver.tap(*panel->button(1)));
      settle();
    }
    EXPECT_FALSE(host->presentedViewController());
  }
}

// The column header of each play at 375 points: "赛事" over the match column, the play's captions
// over its option area; a new view on every call.
TEST(SportsColumnHeader, EachPlaysCaptionsAt375Points) {
  // Sets the screen to 375 points for this test and puts the old size back on leaving. The member
  // initialisers run before the constructor's body, so the old values are read before they are
  // changed.
  struct ScopedScreen {
    ScopedScreen() { ui::Screen::setMetrics({375, 667}, scale); }
    ~ScopedScreen() { ui::Screen::setMetrics(saved, scale); }
    gfx::Size saved = ui::Screen::main().bounds().size;
    double scale = ui::Screen::main().scale();
  } screen;
  // u scales the 320-point layout: 375 / 320 = 1.171875. The option area starts at c = 86.03, is A
  // = 284.97 wide up to a margin of 4, and q = 71.24 is a quarter of the width left after the
  // match column and 8 points.
  const double S = 375, u = S / 320, c = 70 * u + 4, A = S - 4 - c, q = (S - 8 - 70 * u) / 4;
  // The mixed play has a handicap column of 20 * u = 23.44 points before its options, so they
  // start at 109.47 and share 261.53.
  const double c2 = c + 20 * u, A2 = S - 4 - c2;
  using Captions = std::vector<std::pair<std::string, gfx::Rect>>;
  const gfx::Rect match{0, 5, 70 * u, 20};
  // Each play is listed with its captions from left to right. In several plays the last caption
  // runs to the screen's edge instead of stopping at the margin: for the plain play it is 98.99
  // wide, a third of A plus the 4 points.
  struct Case {
    YRKLTPlayTypePtr play;
    Captions captions;
  } cases[] = {
      {YRKLTSportsLotteryPlayTypeBase::playType<YRKLTSportsLotteryPlayTypeNormal>(),
       {{"赛事", match}, {"胜", {c + 10, 5, A / 3 - 10, 20}}, {"平", {c + A / 3, 5, A / 3, 20}},
        {"负", {c + 2 * A / 3, 5, S - c - 2 * A / 3, 20}}}},
      {YRKLTSportsLotteryPlayTypeBase::playType<YRKLTSportsLotteryPlayTypeCombine>(),
       {{"赛事", match}, {"让球", {c, 5, 20 * u + 10, 25}}, {"胜", {c2 + 10, 5, A2 / 3 - 10, 20}},
        {"平", {c2 + A2 / 3, 5, A2 / 3, 20}}, {"负", {c2 + 2 * A2 / 3, 5, S - c2 - 2 * A2 / 3, 20}}}},
      {YRKLTSportsLotteryPlayTypeBase::playType<YRKLTSportsLotteryPlayTypeScore>(),
       {{"赛事", match}, {"主队", {c + 30, 5, A / 3 - 10, 20}}, {"客队", {c + A / 3 + 20, 5, A / 3, 20}}}},
      {YRKLTSportsLotteryPlayTypeBase::playType<YRKLTSportsLotteryPlayTypeHalfAndWhole>(),
       {{"赛事", match}, {"主队", {c + 30 * u, 5, A / 3 - 10 * u, 20}}, {"客队", {c + A / 3 + 20 * u, 5, A / 3, 20}}}},
      {YRKLTSportsLotteryPlayTypeBase::playType<YRKLTSportsLotteryBDPlayTypeNormal>(),
       {{"赛事", match}, {"胜", {c + 10, 5, q, 20}}, {"平", {c + q + 30, 5, q, 20}}, {"负", {c + 2 * q + 50, 5, q, 20}}}},
      {YRKLTSportsLotteryPlayTypeBase::playType<YRKLTSportsLotteryBDPlayTypeOddEven>(),
       {{"赛事", match}, {"上单", {c, 5, q, 20}}, {"上双", {c + q, 5, q, 20}}, {"下单", {c + 2 * q, 5, q, 20}},
        {"下双", {c + 3 * q, 5, S - c - 3 * q, 20}}}},
  };
  for (const auto& cs : cases) {
    SCOPED_TRACE(cs.play->gameTypeId());
    const auto header = YRKLTSportsLotteryBaseViewController::topHeaderView(*cs.play);
    ASSERT_TRUE(header);
    EXPECT_EQ(header->frame(), (gfx::Rect{0, 0, S, 25}));
    EXPECT_EQ(header->tag(), 787878);
    EXPECT_EQ(header->backgroundColor(), gfx::Color::fromRGB(248, 248, 248));
    // Only text layers are collected, in the order they were added, so a line or another layer in
    // the header does not disturb the comparison.
    Captions shown;
    for (const auto& layer : header->layer()->sublayers())
      if (auto text = std::dynamic_pointer_cast<ui::TextLayer>(layer)) shown.push_back({text->string(), text->frame()});
    // Fatal on purpose: the loop below uses one index for both lists and would run past the
    // shorter one.
    ASSERT_EQ(shown.size(), cs.captions.size());
    for (size_t i = 0; i < shown.size(); ++i) {
      EXPECT_EQ(shown[i].first, cs.captions[i].first);
      // The places come from divisions by 3, 4 and 320, and the page may round in another order
      // than the test, so x and width are compared within a tiny tolerance.
      EXPECT_NEAR(shown[i].second.x(), cs.captions[i].second.x(), 1e-9) << shown[i].first;
      EXPECT_NEAR(shown[i].second.width(), cs.captions[i].second.width(), 1e-9) << shown[i].first;
      EXPECT_EQ(shown[i].second.y(), 5) << shown[i].first;
      EXPECT_EQ(shown[i].second.height(), cs.captions[i].second.height()) << shown[i].first;
    }
    // The first header is still held here, so a second one cannot have been given its address;
    // different pointers really mean different views.
    EXPECT_NE(YRKLTSportsLotteryBaseViewController::topHeaderView(*cs.play), header) << "a new view on every call";
  }
  EXPECT_FALSE(YRKLTSportsLotteryBaseViewController::topHeaderView(YRKLTSportsLotteryPlayTypeBase())) << "the base has none";
}

}  // namespace YRKLTSportsLotteryPages_test
}  // namespace yrk
