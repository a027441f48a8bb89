// The draw results tab: the game table (names, result views, what a tap opens, statistics), the
// rows the page keeps of a reply, how a row reads each kind of result, and the page against the
// lottery peer: its request, its rows, the 360-second appearance rule, the pull, the taps, and its
// pictures in both themes.
#include "YRKLTLotteryResultViewController.h"

#include <gtest/gtest.h>

#include <atomic>

#include "Foundation/Date.h"
#include "Foundation/Text.h"
#include "LotteryServer.h"
#include "SubInterfacePeerJson.h"
#include "UIKit/BarButtonItem.h"
#include "UIKit/Button.h"
#include "UIKit/NavigationController.h"
#include "UIKit/UITest.h"
#include "UIKit/Window.h"
#include "UIViewController+HUD.h"
#include "Graphics/testing/ImageCompare.h"
#include "YRKLTAttributedViews.h"
#include "YRKLTResultDetailedViewController.h"
#include "YRKLTDrawFormat.h"
#include "YRKLTDrawResultViews.h"
#include "YRKLTInfoPages.h"
#include "YRKLTPeerTestSupport.h"
#include "YRKLTPoker3Views.h"
#include "YRKLTSportsLotteryImageCache.h"
#include "YRKPageJumpServices.h"
#include "YRKProjectContext.h"
#include "YRKUIThemeManger.h"
#include "testing/PageGallery.h"

namespace yrk {
namespace YRKLTLotteryResultViewController_test {

using Games = YRKLTDrawResultGames;
using Page = YRKLTLotteryResultViewController;
using quillon::peers::LotteryServer;

// Makes the least item the list chooser needs. The issue goes into gameName, the field the rows
// read their issue from, and gameTypeId stays text, so a case can pass ids that are not numbers,
// such as "2x" or "". The team is set but blank.
std::shared_ptr<YRKLTHomeBulletinListItem> bulletin(const std::string& game, const std::string& issue = "2026150",
                                                    const std::string& result = "") {
  auto item = std::make_shared<YRKLTHomeBulletinListItem>();
  item->gameTypeId = game;
  item->gameName = issue;
  item->drawTime = "2026-12-28 21:30:00";
  item->result = result;
  item->team = std::make_shared<YRKLTTeamInfoItem>();
  return item;
}

TEST(DrawResultGames, NamesViewsOpenersAndCodes) {
  using V = Games::ResultView;
  using O = Games::Opens;
  // One game with what each of the table's five lookups must answer. Being shown and having a name
  // are checked apart because they differ: 103 and 104 have names but no row.
  struct Row {
    int64_t game;
    bool shown;
    const char* name;
    V view;
    O opens;
    int64_t code;
  };
  // Ids can share a name and still differ in the rest: 111 and 113 open the same results with code
  // 4112, but only 111 has a result view. 124 keeps the football name yet opens nothing, and 207
  // opens its history with code 0. The ids at the end, with an empty name, are those the table
  // must not know; each lookup answers them with its empty value instead of failing.
  const Row rows[] = {
      {1, true, "福彩3D", V::Digital, O::History, 4105},        {2, true, "双色球", V::Digital, O::History, 4101},
      {3, true, "七乐彩", V::Digital, O::History, 4107},         {4, true, "大乐透", V::Digital, O::History, 4102},
      {5, true, "排列三", V::Digital, O::History, 4106},         {6, true, "排列五", V::Digital, O::History, 4108},
      {7, true, "七星彩", V::Digital, O::History, 4109},         {101, true, "胜负彩/任选九", V::Digital, O::History, 4113},
      {102, true, "胜负彩/任选九", V::Digital, O::History, 4113}, {103, false, "半全场", V::Digital, O::History, 0},
      {104, false, "进球彩", V::Digital, O::History, 0},         {111, true, "北京单场", V::Match, O::SingleMatchResults, 4112},
      {113, true, "北京单场", V::None, O::SingleMatchResults, 4112}, {121, true, "竞彩足球", V::Match, O::FootballResults, 4110},
      {128, true, "竞彩足球", V::None, O::FootballResults, 4110}, {124, true, "竞彩足球", V::None, O::Nothing, 0},
      {131, true, "竞彩篮球", V::None, O::BasketballResults, 4111}, {132, true, "竞彩篮球", V::Match, O::BasketballResults, 4111},
      {204, true, "11选5", V::Digital, O::History, 4104},        {205, true, "快3", V::Digital, O::History, 4103},
      {207, true, "快乐扑克3", V::Poker, O::History, 0},          {206, false, "", V::None, O::Nothing, 0},
      {0, false, "", V::None, O::Nothing, 0},                   {8, false, "", V::None, O::Nothing, 0},
      {125, false, "", V::None, O::Nothing, 0},                 {208, false, "", V::None, O::Nothing, 0},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.game);
    EXPECT_EQ(Games::isShown(r.game), r.shown);
    EXPECT_EQ(Games::lotteryNameFromGameTypeId(r.game), r.name);
    EXPECT_EQ(Games::resultViewOf(r.game), r.view);
    EXPECT_EQ(Games::opens(r.game), r.opens);
    EXPECT_EQ(Games::statisticsCode(r.game), r.code);
  }
}

TEST(DrawResultGames, KeepsTheReplysOrderAndOnePoolsRow) {
  // The pools 101 and 102 stand for one row, and the first one met keeps it: from 102, 2, 101, 205
  // the 101 goes and 102 stays in front. Text that is not wholly a number is no game, so "2x" must
  // not pass as game 2. The other games keep the order of the reply, which the chooser does not
  // sort.
  const struct {
    std::vector<std::string> games;
    std::vector<std::string> kept;
  } cases[] = {
      {{"102", "2", "101", "205"}, {"102", "2", "205"}},
      {{"101", "102"}, {"101"}},
      {{"206", "103", "104", "0", "abc", "2x", "", "-1", "130", "207"}, {"207"}},
      {{"121", "124", "111", "132"}, {"121", "124", "111", "132"}},
      {{}, {}},
  };
  for (const auto& c : cases) {
    std::vector<std::shared_ptr<YRKLTHomeBulletinListItem>> list;
    for (const auto& g : c.games) list.push_back(bulletin(g));
    // Each case ends in a null item, the empty one too, so the chooser has to skip nulls. The loop
    // below reads every item it gives back and could not take one.
    list.push_back(nullptr);
    std::vector<std::string> kept;
    for (const auto& item : Games::chooseBulletinList(list)) kept.push_back(item->gameTypeId);
    EXPECT_EQ(kept, c.kept);
  }
}

// A row as the list builds it, for one item.
std::shared_ptr<YRKLTAnnouncementCell> rowFor(int64_t game, const std::string& issue, const std::string& drawTime,
                                              const std::string& result,
                                              std::shared_ptr<YRKLTTeamInfoItem> team = nullptr) {
  auto cell = std::make_shared<YRKLTAnnouncementCell>(ui::TableViewCellStyle::Default, "resultCell0", true);
  // The views for the game come first, then the item that fills them. Tests that set a second item
  // on the same cell call setAnnouncementItem alone and rely on these views.
  cell->loadUISubviews(game, result);
  auto item = std::make_shared<YRKLTAnnouncementItem>();
  item->gameTypeId = game;
  item->gameName = issue;
  item->drawTime = drawTime;
  item->result = result;
  item->lotteryName = Games::lotteryNameFromGameTypeId(game);
  // Null unless the caller passes a team, so number games and the plain rows also check that a row
  // can be filled without one.
  item->teamInfo = std::move(team);
  cell->setAnnouncementItem(item);
  return cell;
}

TEST(AnnouncementCell, ResultTextsToTheirLines) {
  struct Row {
    int64_t game;
    const char* result;
    const char* line;      // the result label's text
    size_t redUnits;       // how much of it is red, the rest blue
    const char* note;      // the trial number or the sum
    const char* pattern;   // Quick3's pattern
  };
  // How the red lengths come out: the double colour ball has six numbers of two characters and
  // five spaces, 17 units, then two spaces and the blue 07. Games drawn in single digits put a
  // space after each digit, so "123" becomes "1 2 3 " with 6 units, all red. For 205 the note is
  // the sum and the pattern follows from it: 1+2+6 is 9, small and odd; 4+5+6 is 15, big and odd;
  // 2+2+6 is 10, small and even.
  const Row rows[] = {
      {1, "123|456", "1 2 3 ", 6, "试机号:456", ""},
      {1, "123", "1 2 3 ", 6, "", ""},
      {2, "01,02,03,04,05,06|07", "01 02 03 04 05 06  07", 17, "", ""},
      {4, "01,02,03,04,05|06,07", "01 02 03 04 05  06 07", 14, "", ""},
      {3, "01,02,03,04,05,06,07", "01 02 03 04 05 06 07", 20, "", ""},
      {204, "01,05,09,10,11", "01 05 09 10 11", 14, "", ""},
      {5, "123", "1 2 3 ", 6, "", ""},
      {7, "1234567", "1 2 3 4 5 6 7 ", 14, "", ""},
      {101, "31013103310130", "3 1 0 1 3 1 0 3 3 1 0 1 3 0 ", 28, "", ""},
      {205, "126", "1 2 6 ", 6, "和值:9", "小 单"},
      {205, "456", "4 5 6 ", 6, "和值:15", "大 单"},
      {205, "226", "2 2 6 ", 6, "和值:10", "小 双"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(std::string(r.result));
    auto cell = rowFor(r.game, "2026150", "2026-12-28 21:30:00", r.result);
    auto view = std::dynamic_pointer_cast<YRKLTDigitalLotteryView>(cell->resultView());
    ASSERT_TRUE(view);
    EXPECT_EQ(view->frame(), (gfx::Rect{65, 35, 250, 35}));
    const auto& text = view->resultLabel()->attString();
    ASSERT_TRUE(text.has_value());
    EXPECT_EQ(text->string(), r.line);
    const size_t all = text->length();
    // The colours are checked at the edges only: the first unit, the last red one and the first
    // one after it. In the double colour ball line these are units 0, 16 and 17, the last being a
    // space that already counts as blue.
    EXPECT_EQ(text->attributesAt(0).foregroundColor, YRKLTDigitalLotteryView::kFrontColour);
    EXPECT_EQ(text->attributesAt(r.redUnits - 1).foregroundColor, YRKLTDigitalLotteryView::kFrontColour);
    // A line that is red throughout has no unit after the red part; asking for one would read past
    // the end of the text.
    if (r.redUnits < all) {
      EXPECT_EQ(text->attributesAt(r.redUnits).foregroundColor, YRKLTDigitalLotteryView::kBackColour);
    }
    // The notes have no fixed place: each starts 20 points after the end of what stands before it,
    // so a longer result line pushes them to the right.
    const double right = view->resultLabel()->frame().maxX();
    EXPECT_GT(right, 0);
    if (r.game == 1) {
      EXPECT_EQ(view->tryNumberLabel()->text(), r.note);
      // A 3D draw without a trial number still has the label, only with empty text, so the text
      // can be read in both cases but the place is checked only when there is something to show.
      if (*r.note) {
        EXPECT_EQ(view->tryNumberLabel()->frame().x(), right + 20);
      }
    } else if (r.game == 205) {
      EXPECT_EQ(view->valueLabel()->text(), r.note);
      EXPECT_EQ(view->patternLabel()->text(), r.pattern);
      EXPECT_EQ(view->valueLabel()->frame().x(), right + 20);
      EXPECT_EQ(view->patternLabel()->frame().x(), view->valueLabel()->frame().maxX() + 20);
    } else {
      // The other number games must not build these labels at all, which is a different state from
      // an empty label.
      EXPECT_FALSE(view->tryNumberLabel());
      EXPECT_FALSE(view->valueLabel());
    }
  }
  // The 3D row again with a draw that has no trial number yet: the last draw's one goes.
  auto cell = rowFor(1, "2026150", "2026-12-28 21:30:00", "123|456");
  auto item = std::make_shared<YRKLTAnnouncementItem>();
  item->gameTypeId = 1;
  item->lotteryName = Games::lotteryNameFromGameTypeId(1);
  item->gameName = "2026151";
  item->drawTime = "2026-12-29 21:30:00";
  item->result = "789";
  // The same cell takes a second item without its views being loaded again, as happens when a row
  // on screen gets a newer draw of its game.
  cell->setAnnouncementItem(item);
  auto view = std::dynamic_pointer_cast<YRKLTDigitalLotteryView>(cell->resultView());
  ASSERT_TRUE(view);
  EXPECT_EQ(view->resultLabel()->text(), "7 8 9 ");
  EXPECT_EQ(view->tryNumberLabel()->text(), "");
}

TEST(AnnouncementCell, MatchesCardsAndRowsWithoutAResultView) {
  auto team = std::make_shared<YRKLTTeamInfoItem>();
  team->homeTeam = "曼联";
  team->awayTeam = "切尔西";
  team->homeScore = 2;
  team->awayScore = 1;
  // The result text is empty here: a match row takes its teams and scores from the team item
  // alone.
  auto match = rowFor(121, "20261227", "2026-12-27 14:00:00", "", team);
  auto score = std::dynamic_pointer_cast<YRKLTSportsLotteryView>(match->resultView());
  ASSERT_TRUE(score);
  EXPECT_EQ(score->homeTeamLabel()->text(), "曼联");
  EXPECT_EQ(score->awayTeamLabel()->text(), "切尔西");
  EXPECT_EQ(score->homeScoreLabel()->text(), "2");
  EXPECT_EQ(score->awayScoreLabel()->text(), "1");

  auto cards = rowFor(207, "26122801", "2026-12-28 09:10:00", "S,R,P|1,12,13");
  auto poker = std::dynamic_pointer_cast<YRKLTPoker3LotteryView>(cards->resultView());
  ASSERT_TRUE(poker);
  // The numbers after the bar are ranks and are shown as card letters: 1 reads "A" and 13 reads
  // "K".
  EXPECT_EQ(poker->ranks[0]->text(), "A");
  EXPECT_EQ(poker->ranks[2]->text(), "K");
  // A card text of another shape leaves the cards as they were.
  poker->loadPoker3Result("S,R|1,2,3");
  EXPECT_EQ(poker->ranks[0]->text(), "A");

  // 128 is a football game with a name but no result view, so the row shows its heading and
  // nothing under it, and resultView() is null. Code that walks the rows has to allow for that.
  auto plain = rowFor(128, "20261227", "2026-12-27 14:00:00", "");
  EXPECT_FALSE(plain->resultView());
  EXPECT_EQ(plain->lotteryNameLabel()->text(), "竞彩足球");
}

TEST(AnnouncementCell, NameIssueAndTimeLine) {
  auto cell = rowFor(2, "2026150", "2026-12-28 21:30:00.000", "01,02,03,04,05,06|07");
  EXPECT_EQ(cell->iconImageView()->frame(), (gfx::Rect{10, 15, 45, 45}));
  EXPECT_FALSE(cell->iconImageView()->image().isNull());
  EXPECT_EQ(cell->lotteryNameLabel()->text(), "双色球");
  EXPECT_EQ(cell->lotteryNameLabel()->frame().x(), 65);
  EXPECT_EQ(cell->scheduledLabel()->text(), "第2026150期");
  // Name, issue and time stand in a chain, each starting 9 points after the end of the one before.
  // A change of the name's text or font therefore moves the other two.
  EXPECT_EQ(cell->scheduledLabel()->frame().x(), cell->lotteryNameLabel()->frame().maxX() + 9);
  EXPECT_EQ(cell->timeLabel()->text(), "2026-12-28 21:30") << "cut to 16 characters";
  EXPECT_EQ(cell->timeLabel()->frame().x(), cell->scheduledLabel()->frame().maxX() + 9);

  // The row's next item has no issue: the label is cleared, not left with the old issue.
  auto next = std::make_shared<YRKLTAnnouncementItem>();
  next->gameTypeId = 2;
  next->lotteryName = "双色球";
  next->result = "01,02,03,04,05,06|07";
  // Only ten characters, fewer than the 16 the time is cut to: a short text must come through
  // whole.
  next->drawTime = "2026-12-29";
  cell->setAnnouncementItem(next);
  EXPECT_EQ(cell->scheduledLabel()->text(), "");
  EXPECT_EQ(cell->timeLabel()->text(), "2026-12-29");
}

// Records the statistics codes the page sends.
class RecordingStatistics : public YRKPageJumpServices {
 public:
  // Keeps the codes in the order they were sent, so a test can compare the whole list and notice
  // an extra code as well as a missing one.
  void addOperationItem(int64_t code) override { codes.push_back(code); }
  std::vector<int64_t> codes;
};

// Runs the real page against the lottery peer: the base class brings the peer, SetUp puts a
// navigation controller in a window, and the tests push pages on it and move time on with the
// driver. The time of the last appearance and the statistics receiver are shared by the whole
// process, so SetUp and TearDown both set them.
class LotteryResultPageTest : public test::LotteryPeerTest {
 protected:
  // A fixed server clock (2026-12-28 12:00 UTC), so the draws (and the pictures) stay the same.
  LotteryResultPageTest() : LotteryPeerTest(LotteryServer::Options{[] { return int64_t{1798459200}; }}) {}
  void SetUp() override {
    test::LotteryPeerTest::SetUp();
    // A fatal failure in the base's SetUp only returns from that function. Without this check the
    // set-up would go on after the base had failed.
    if (HasFatalFailure()) return;
    // Zero lies far more than 360 seconds back, so the first page a test opens is past the
    // appearance rule whatever the test before it left behind.
    Page::setLastAppearanceRefreshTime(0);
    YRKPageJumpServices::setShared(statistics);
    window = std::make_shared<ui::Window>(gfx::Rect{0, 0, 375, 667});
    window->makeKeyAndVisible();
    nav = std::make_shared<ui::NavigationController>(CMViewController::create<CMViewController>());
    ui::setRootViewController(*window, nav);
  }
  void TearDown() override {
    // The pages leave the window first, then the window registry and the statistics receiver are
    // cleared, and the base's TearDown comes last, so the page is off the screen before the base
    // ends its part.
    ui::setRootViewController(*window, nullptr);
    ui::WindowRegistry::shared().reset();
    YRKPageJumpServices::setShared(nullptr);
    Page::setLastAppearanceRefreshTime(0);
    test::LotteryPeerTest::TearDown();
  }
  // Waits for things that depend on a reply from the peer, on the page's timers or on both. Each
  // round waits on the condition for 0.05 s and then moves the driver on by 0.05 s, so 400 rounds
  // cover 20 s of driver time, enough for the 0.3 s delay of a pull. The condition is called many
  // times and must have no side effects.
  bool wait(const std::function<bool()>& condition) {
    for (int i = 0; i < 400; ++i) {
      if (condition()) return true;
      test::waitUntil(condition, 0.05);
      driver.advance(0.05);
    }
    return condition();
  }
  // Counts the draw list requests the peer has received since the test began, not since the last
  // call, so the tests compare running totals. The service number is read as text and the type as
  // a number.
  int bulletinRequests() {
    int n = 0;
    for (const auto& item : json.requestItems(3004))
      if (item["header"]["service"].str() == "209" && item["data"]["type"].intValue() == 100) ++n;
    return n;
  }
  std::shared_ptr<Page> openPage() {
    auto page = CMViewController::create<Page>();
    nav->pushViewController(page, false);
    // An EXPECT, because gtest's ASSERT macros cannot be used in a function that returns a value.
    // After a timeout the test is marked as failed but still gets the page, with an empty list.
    EXPECT_TRUE(wait([&] { return !page->listData().empty(); }));
    // Gives whatever the reply started a second to finish, so that taps and pictures meet a page
    // at rest.
    driver.advance(1);
    return page;
  }
  std::vector<std::string> shownGames(Page& page) {
    std::vector<std::string> out;
    for (const auto& item : page.listData()) out.push_back(item->gameTypeId);
    return out;
  }

  std::shared_ptr<RecordingStatistics> statistics = std::make_shared<RecordingStatistics>();
  std::shared_ptr<ui::Window> window;
  std::shared_ptr<ui::NavigationController> nav;
  ui::test::Driver driver;
};

TEST_F(LotteryResultPageTest, ListsTheLatestDrawOfEveryGameShown) {
  auto page = openPage();
  const std::vector<fnd::Value> sent = json.requestItems(3004);
  ASSERT_FALSE(sent.empty());
  // The newest request is the one this page sent.
  const fnd::Value& asked = sent.back();
  EXPECT_EQ(asked["header"]["service"].str(), "209");
  EXPECT_EQ(asked["header"]["client"].str(), "54");
  EXPECT_EQ(asked["header"]["apiVersion"].str(), "1.0");
  EXPECT_EQ(asked["data"]["type"].intValue(), 100);
  EXPECT_EQ(page->title(), "开奖公告");

  // The peer lists the pools 101, 102 and 103 too: one pools row, 103 not shown.
  EXPECT_EQ(shownGames(*page), (std::vector<std::string>{"2", "4", "3", "1", "5", "6", "7", "101", "121", "111",
                                                          "132", "204", "205", "207"}));
  auto table = page->lotteryResultTableView();
  // An ASSERT, since the loop below indexes the list up to row 13 and would run past the end of a
  // shorter one.
  ASSERT_EQ(table->numberOfRowsInSection(0), 14);
  // Row by row, the issue and result the game's own history gives as its newest draw.
  for (int64_t row = 0; row < 14; ++row) {
    const auto& item = page->listData()[static_cast<size_t>(row)];
    // Asks the page for the cell and not the table, so the rows below the edge of the screen are
    // checked too.
    auto cell = std::dynamic_pointer_cast<YRKLTAnnouncementCell>(page->cellForRowAtIndexPath(*table, {0, row}));
    ASSERT_TRUE(cell) << row;
    SCOPED_TRACE(item->gameTypeId);
    EXPECT_EQ(cell->scheduledLabel()->text(), "第" + item->gameName + "期");
    EXPECT_FALSE(item->gameName.empty());
    EXPECT_FALSE(cell->iconImageView()->image().isNull());
    const int64_t game = Games::gameTypeOf(*item);
    // Up to 7 means games 1 to 7 here, as ids of 0 and below never get into the list. The pools
    // row and the cards are left to the cell tests above.
    if (game <= 7 || game == 204 || game == 205) {
      auto view = std::dynamic_pointer_cast<YRKLTDigitalLotteryView>(cell->resultView());
      ASSERT_TRUE(view);
      // The expected line comes from the formatter the page's module uses, so this shows that the
      // right draw reached the right row. The wording itself is fixed by the literal texts in
      // ResultTextsToTheirLines.
      EXPECT_EQ(view->resultLabel()->attString()->string(), YRKLTDrawFormat::resultLine(game, item->result).line.text);
    }
    if (game == 121 || game == 111 || game == 132) {
      auto view = std::dynamic_pointer_cast<YRKLTSportsLotteryView>(cell->resultView());
      ASSERT_TRUE(view);
      EXPECT_FALSE(view->homeTeamLabel()->text().empty());
      EXPECT_EQ(view->homeScoreLabel()->text(), std::to_string(item->team->homeScore));
    }
  }
  const auto& first = page->listData()[0];
  // Row 0 is the double colour ball, game 2. Its result is looked up in the peer by issue, which
  // ties the list to the peer's own draws and not just to itself.
  EXPECT_EQ(lottery.issueResult(2, first->gameName), first->result);
}

TEST_F(LotteryResultPageTest, AppearancesReloadOnlyAnEmptyListAPullAlways) {
  auto page = openPage();
  ASSERT_EQ(bulletinRequests(), 1);
  const double now = fnd::Date::now().timeIntervalSince1970();
  EXPECT_NEAR(Page::lastAppearanceRefreshTime(), now, 60);

  // Shown again within 360 s: nothing; after 360 s with rows: nothing either.
  for (double ago : {100.0, 400.0}) {
    Page::setLastAppearanceRefreshTime(fnd::Date::now().timeIntervalSince1970() - ago);
    // Calls the appearance directly, with no push, so the page keeps its rows and only the time
    // rule and the empty-list rule are at work.
    page->viewWillAppear(false);
    driver.runUntilIdle();
    EXPECT_EQ(bulletinRequests(), 1) << ago;
  }
  // The last pass put the time 400 s back. Finding it near the present again shows that an
  // appearance past the limit takes the time even when it asks for nothing; the one at 100 s must
  // not be mistaken for the cause.
  EXPECT_GT(Page::lastAppearanceRefreshTime(), now - 60) << "the 400-s appearance took the time";

  // A new page within the 360 s (another instance took the time) still loads its empty list,
  // at once; the shared time stays.
  const double shared = Page::lastAppearanceRefreshTime();
  auto second = CMViewController::create<Page>();
  nav->pushViewController(second, false);
  ASSERT_TRUE(wait([&] { return !second->listData().empty(); }));
  EXPECT_EQ(bulletinRequests(), 2);
  // Compared exactly, as the value must not have been written at all: loading an empty list inside
  // the 360 s is not an appearance that takes the time.
  EXPECT_EQ(Page::lastAppearanceRefreshTime(), shared);

  // A pull asks 0.3 s later.
  second->refreshDataViewLoadTypeIndexPath(*second->lotteryResultTableView(), false, {});
  // The flag goes up with the pull itself, before any request is out, so it covers the 0.3 s in
  // which the count is still 2.
  EXPECT_TRUE(second->isRefreshData());
  EXPECT_EQ(bulletinRequests(), 2) << "the pull asks 0.3 s later";
  ASSERT_TRUE(wait([&] { return bulletinRequests() == 3; }));
  EXPECT_FALSE(second->isRefreshData());

  // After 360 s a new page loads too, and takes the time.
  nav->popViewController(false);
  driver.runUntilIdle();
  auto third = CMViewController::create<Page>();
  // Set after the pop and just before the push. Were it set earlier, the first page coming back
  // would take the time, and the third page would open inside the 360 s.
  Page::setLastAppearanceRefreshTime(fnd::Date::now().timeIntervalSince1970() - 361);
  nav->pushViewController(third, false);
  ASSERT_TRUE(wait([&] { return !third->listData().empty(); }));
  EXPECT_EQ(bulletinRequests(), 4);
  EXPECT_GT(Page::lastAppearanceRefreshTime(), fnd::Date::now().timeIntervalSince1970() - 60);
}

// After a pull whose list lost its first game, every row moves up one: each row on show reads its
// new game's result in that game's kind of result view, not the numbers of the game it had.
TEST_F(LotteryResultPageTest, RowsThatChangeGameShowTheirNewGamesResult) {
  auto page = openPage();
  ASSERT_EQ(shownGames(*page).front(), "2");
  // The peer's own handler is kept and called from the new one, so the reply stays a real one with
  // just its first game taken out.
  auto before = json.connectionItemHandler(3004, 209, 0);
  json.setConnectionItemHandler(3004, 209, 0, [before](const fnd::Value& header, const fnd::Value& data, uint64_t connection) {
    fnd::Value answer = before(header, data, connection);
    // The handler gets other types of this service as well; they go back unchanged.
    if (data["type"].intValue() != 100) return answer;
    const fnd::Value list = answer["data"]["bulletinList"];
    fnd::Value rest = fnd::Value::array();
    for (size_t i = 1; i < list.count(); ++i) rest.append(list[i]);
    answer["data"].set("bulletinList", rest);
    return answer;
  });
  page->refreshDataViewLoadTypeIndexPath(*page->lotteryResultTableView(), false, {});
  // The empty check comes first because front() on an empty vector is undefined, and the list
  // could be empty at some moment while the pull runs.
  ASSERT_TRUE(wait([&] { return !page->listData().empty() && shownGames(*page).front() == "4"; }));
  driver.advance(1);
  auto table = page->lotteryResultTableView();
  int checked = 0;
  // Nine rows, because here the cells come from the table and so must be on show. They were 2, 4,
  // 3, 1, 5, 6, 7, 101, 121 and become 4, 3, 1, 5, 6, 7, 101, 121, 111. The telling one is row 7,
  // which goes from the pools to football: its number view has to give way to a match view, not
  // just take new text.
  for (int64_t row = 0; row < 9; ++row) {
    const auto& item = page->listData()[static_cast<size_t>(row)];
    SCOPED_TRACE(item->gameTypeId);
    auto cell = std::dynamic_pointer_cast<YRKLTAnnouncementCell>(table->cellForRowAtIndexPath({0, row}));
    ASSERT_TRUE(cell) << row;
    const int64_t game = Games::gameTypeOf(*item);
    EXPECT_EQ(cell->lotteryNameLabel()->text(), Games::lotteryNameFromGameTypeId(game));
    if (Games::resultViewOf(game) == Games::ResultView::Digital) {
      auto view = std::dynamic_pointer_cast<YRKLTDigitalLotteryView>(cell->resultView());
      ASSERT_TRUE(view);
      EXPECT_EQ(view->resultLabel()->attString()->string(), YRKLTDrawFormat::resultLine(game, item->result).line.text);
      ++checked;
    } else if (Games::resultViewOf(game) == Games::ResultView::Match) {
      auto view = std::dynamic_pointer_cast<YRKLTSportsLotteryView>(cell->resultView());
      ASSERT_TRUE(view);
      EXPECT_EQ(view->homeScoreLabel()->text(), std::to_string(item->team->homeScore));
      ++checked;
    }
  }
  // All nine games have a number view or a match view, so a row that slipped past both branches
  // would show up here.
  EXPECT_EQ(checked, 9);
}

// A draw list the server refuses (its "error" not "0") is no list: the rows stay, the pull ends.
TEST_F(LotteryResultPageTest, ARefusedListKeepsTheRows) {
  auto page = openPage();
  const size_t shown = page->listData().size();
  ASSERT_GT(shown, 0u);
  // Shared with the handler, which the peer may keep after this test's locals are gone, and atomic
  // so that it may be set on another thread than the one that waits.
  auto answered = std::make_shared<std::atomic<bool>>(false);
  json.setConnectionItemHandler(3004, 209, 0, [answered](const fnd::Value&, const fnd::Value& data, uint64_t) {
    answered->store(true);
    // The refusal is in the header alone. The body is an empty dictionary, so a page that read
    // only the body would take this for a list without rows and clear its own.
    return quillon::peers::SubInterfacePeerJson::plainItem(
        quillon::peers::SubInterfacePeerJson::header(209, static_cast<uint32_t>(data["type"].intValue()),
                                     fnd::Value::dictionary({{"error", "500"}, {"msg", "系统繁忙"}})),
        fnd::Value::dictionary());
  });
  page->refreshDataViewLoadTypeIndexPath(*page->lotteryResultTableView(), false, {});
  // The page hides its indicator when the reply comes, before it takes the reply's rows.
  ASSERT_TRUE(wait([&] { return answered->load() && !UIViewController_HUD::showing(*page); }));
  // Lets the page finish with the reply before the rows are counted; otherwise the old rows could
  // be seen merely because the reply had not been handled yet.
  driver.runUntilIdle();
  // One request for opening and one for the pull: a refused list is not asked for again by itself.
  EXPECT_EQ(bulletinRequests(), 2);
  EXPECT_EQ(page->listData().size(), shown);
  EXPECT_EQ(page->lotteryResultTableView()->numberOfRowsInSection(0), static_cast<int64_t>(shown));
}

TEST_F(LotteryResultPageTest, TapsPushTheHistoryOrNothingAndRecordTheirCodes) {
  auto page = openPage();
  // Finds the row by its game, so the taps do not depend on the order of the peer's list. The -1
  // follows a recorded failure, since a lambda that returns a value cannot use ASSERT.
  auto rowOf = [&](const std::string& game) {
    for (size_t i = 0; i < page->listData().size(); ++i)
      if (page->listData()[i]->gameTypeId == game) return static_cast<int64_t>(i);
    ADD_FAILURE() << "no row of " << game;
    return int64_t{-1};
  };
  // What opens and what is recorded are independent: 207 pushes its history but records no code,
  // while 121 records 4110 without pushing a history page.
  struct Tap {
    const char* game;
    int64_t history;  // the game of the history page pushed; 0: none
    std::vector<int64_t> codes;
  } taps[] = {
      {"2", 2, {4101}}, {"205", 205, {4103}}, {"207", 207, {}}, {"121", 0, {4110}}, {"101", 101, {4113}},
  };
  for (const Tap& t : taps) {
    SCOPED_TRACE(t.game);
    // Cleared before each tap, so the comparison at the end of the pass sees only the codes of
    // this one.
    statistics->codes.clear();
    page->lotteryResultTableView()->tapRowAtIndexPath({0, rowOf(t.game)});
    driver.advance(1);
    auto history = std::dynamic_pointer_cast<YRKLTResultDetailedViewController>(nav->topViewController());
    if (t.history) {
      ASSERT_TRUE(history);
      EXPECT_EQ(history->currentGameTypeId(), t.history);
      // Back to the list without an animation, so the next tap falls on the list page again.
      nav->popViewController(false);
      driver.runUntilIdle();
    } else {
      EXPECT_FALSE(history);
    }
    EXPECT_EQ(statistics->codes, t.codes);
  }
  // "资讯" (the information list's way in) on the bar.
  auto button = std::dynamic_pointer_cast<ui::Button>(page->navigationItem().rightBarButtonItem()->customView());
  ASSERT_TRUE(button);
  EXPECT_EQ(button->tag(), Page::kInformationButtonTag);
  EXPECT_EQ(button->titleForState(ui::ControlState::Normal).value_or(""), "资讯");
}

// "资讯" on the bar (46 x 30, its title in 16 points) opens the information list; the pulls of both
// pages show the lottery's own arrows.
TEST_F(LotteryResultPageTest, InformationButtonOpensTheNewsAndTheListsShowTheLotteryArrows) {
  auto page = openPage();
  auto button = std::dynamic_pointer_cast<ui::Button>(page->navigationItem().rightBarButtonItem()->customView());
  ASSERT_TRUE(button);
  EXPECT_EQ(button->frame().width(), 46);
  EXPECT_EQ(button->frame().height(), 30);
  EXPECT_EQ(button->titleLabel()->font().pointSize(), 16);
  // The button pushes on the navigation controller the shell has on screen: this test's.
  struct Shell : YRKProjectShell {
    std::shared_ptr<ui::NavigationController> shown;
    std::shared_ptr<ui::NavigationController> navigationViewController(int32_t) const override { return shown; }
  };
  // Takes the shell away again in its destructor. A failed ASSERT returns from the test early, and
  // the shared context would otherwise keep this shell for the tests that follow.
  struct ShellScope {
    explicit ShellScope(std::shared_ptr<Shell> shell) { YRKProjectContext::sharedInstance().setShell(std::move(shell)); }
    ~ShellScope() { YRKProjectContext::sharedInstance().setShell(nullptr); }
  };
  auto shell = std::make_shared<Shell>();
  shell->shown = nav;
  ShellScope scope(shell);
  ASSERT_TRUE(driver.tap(*button));
  driver.advance(1);
  auto news = std::dynamic_pointer_cast<YRKLTInfoListViewController>(nav->topViewController());
  ASSERT_TRUE(news);
  // The whole list is compared: the tap records 4017 once, and opening the page before it recorded
  // nothing.
  EXPECT_EQ(statistics->codes, (std::vector<int64_t>{4017}));

  auto& images = YRKLTSportsLotteryImageCache::sharedImageCache();
  const gfx::Image down = images.bundleImageWithName("refresh_down@2x.png");
  const gfx::Image up = images.bundleImageWithName("refresh_up@2x.png");
  // Both pictures must have loaded, or the comparisons below would have nothing real to compare
  // with.
  ASSERT_FALSE(down.isNull() || up.isNull());
  // Finds the arrow by its tag inside the header or footer view and gives null when any step is
  // missing, so the caller's ASSERT reports it instead of a crash.
  auto arrowOf = [](const CMScrollRefreshHeaderPtr& edge) -> std::shared_ptr<ui::ImageView> {
    if (!edge || !edge->headerView()) return nullptr;
    return std::dynamic_pointer_cast<ui::ImageView>(edge->headerView()->viewWithTag(CMScrollRefreshControl::kArrowImageTag));
  };
  std::vector<std::pair<std::string, std::shared_ptr<CMTableView>>> tables{{"draws", page->lotteryResultTableView()}};
  // The information page keeps several lists, each with a table of its own, and every one of them
  // has to have the arrows.
  for (const auto& list : news->listViewQueue()) tables.emplace_back("news", list->tableView());
  for (const auto& [name, table] : tables) {
    SCOPED_TRACE(name);
    auto control = table->scrollControl();
    ASSERT_TRUE(control);
    auto header = arrowOf(control->refreshHeader());
    ASSERT_TRUE(header);
    // Compares the pictures by content, so it does not matter whether the control holds the same
    // image object as the cache.
    EXPECT_TRUE(gfx::test::compareImages(header->image(), down).matches);
    // Only the information lists are checked for a pull at the foot; for the draws the header is
    // enough.
    if (name == "news") {
      auto footer = arrowOf(control->refreshFooter());
      ASSERT_TRUE(footer);
      EXPECT_TRUE(gfx::test::compareImages(footer->image(), up).matches);
    }
  }
}

// The live-score hall as the match-live pages register it (they are not in this program).
class YRKLTGameLiveHomeViewController : public CMViewController {
  FND_CLASS(YRKLTGameLiveHomeViewController)
};

// "比分" on the bar's left opens the live-score hall, found by its name.
TEST_F(LotteryResultPageTest, ScoresOnTheBarOpenTheLiveScoreHall) {
  // Has to come before the tap, as the page looks the hall up by name at that moment. The registry
  // is shared by the process, and the class stays in it after this test.
  fnd::ClassRegistry::shared().add<YRKLTGameLiveHomeViewController, CMViewController>();
  auto page = openPage();
  auto button = std::dynamic_pointer_cast<ui::Button>(page->navigationItem().leftBarButtonItem()->customView());
  ASSERT_TRUE(button);
  EXPECT_EQ(button->tag(), Page::kLiveScoresButtonTag);
  EXPECT_EQ(button->titleForState(ui::ControlState::Normal).value_or(""), "比分");
  ASSERT_TRUE(driver.tap(*button));
  driver.advance(1);
  ASSERT_TRUE(nav->topViewController());
  EXPECT_TRUE(nav->topViewController()->isKindOf(Page::kLiveScoreHallClass));
}

TEST_F(LotteryResultPageTest, TheTabInBothThemes) {
  auto& themes = YRKUIThemeManger::sharedYRKUIThemeManger();
  // The theme manager is shared, so the index found here is put back at the end and later tests
  // draw in the theme they expect.
  const uint64_t start = themes.themeIndex();
  for (const auto& [theme, name] : {std::pair<uint64_t, const char*>{1, "light"}, {0, "dark"}}) {
    SCOPED_TRACE(name);
    themes.changeThemeWithIndex(theme);
    // The page of the theme before is removed and the time reset, so each picture shows a page
    // built and loaded entirely under its own theme.
    nav->popToRootViewController(false);
    driver.runUntilIdle();
    Page::setLastAppearanceRefreshTime(0);
    auto page = openPage();
    quillon::gallery::checkWindowGolden(*window, __FILE__, "LotteryResults", std::string("DrawResults_") + name);
    // The foot of the list: the matches with their scores, the fast games, the cards.
    auto table = page->lotteryResultTableView();
    // The offset that brings the last row to the bottom edge of the table: the height of all rows
    // less the height on show.
    table->setContentOffset({0, table->contentSize().height - table->bounds().height()});
    // Lets the rows that have just come into view be filled and laid out before the picture is
    // taken.
    driver.runUntilIdle();
    quillon::gallery::checkWindowGolden(*window, __FILE__, "LotteryResults", std::string("DrawResultsFoot_") + name);
  }
  themes.changeThemeWithIndex(start);
}

}  // namespace YRKLTLotteryResultViewController_test
}  // namespace yrk
