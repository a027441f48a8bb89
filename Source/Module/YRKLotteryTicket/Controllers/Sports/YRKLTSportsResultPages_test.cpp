// The football results page by day and the Beijing single-match results page by issue, against
// the lottery peer on the window tour's clock (2024-03-13 02:15 UTC: the newest finished day is
// 2024-03-12): their requests, the newest day, the day in one time zone wherever the device is,
// the play menu with the outcome words and handicap brackets, the calendar and the issue list,
// the bet buttons, the draw results tab opening them, an issue picked while no answer comes, and
// their pictures in both themes.
#include <gtest/gtest.h>

#include "UIKit/NavigationController.h"
#include "YRKLTAnnouncementReplies.h"
#include "YRKLTFootballTypeViewController.h"
#include "YRKLTLotteryResultViewController.h"
#include "YRKLTSingleFieldOfBJTypeViewController.h"
#include "YRKLTSportsLotteryBaseViewController.h"
#include "YRKLTSportsLotterySingleFieldViewController.h"
#include "YRKLTSportsResultPages.h"
#include "YRKLTSportsResultTestSupport.h"
#include "YRKUIThemeManger.h"
#include "testing/PageGallery.h"

namespace yrk {
namespace YRKLTSportsResultPages_test {

using Football = YRKLTFootballTypeViewController;
using Single = YRKLTSingleFieldOfBJTypeViewController;

// Only the codes "3", "1" and "0" are translated and coloured. A score, an empty string and a word
// that is already "胜" come back unchanged and in black, so the colour depends on the code and not
// on the word shown.
TEST(FootballResults, OutcomeWordsAndColours) {
  const struct {
    const char* result;
    const char* word;
    gfx::Color colour;
  } cases[] = {{"3", "胜", gfx::Color::fromRGB(223, 40, 6)},
               {"1", "平", gfx::Color::fromRGB(120, 181, 28)},
               {"0", "负", gfx::Color::fromRGB(60, 81, 162)},
               {"2:1", "2:1", gfx::Color::black()},
               {"", "", gfx::Color::black()},
               {"胜", "胜", gfx::Color::black()}};
  for (const auto& c : cases) {
    EXPECT_EQ(Football::winOrLoseString(c.result), c.word) << c.result;
    EXPECT_EQ(Football::winOrLoseColor(c.result), c.colour) << c.result;
  }
}

// The helpers open a page and wait until its opening requests are answered, and get the expected
// values from the peer itself, so the tests hold no match data of their own.
class SportsResultPagesTest : public test::SportsResultPageTest {
 protected:
  // What the peer answers for a day of a play (asked directly, as the page would).
  fnd::Value peerDay(int64_t play, const std::string& day) {
    // Calling the peer's handler directly leaves its request log alone, so tests can ask for
    // expected values and still count what the page sent.
    auto handler = json.itemHandler(3004, 200, 0);
    // The wire type is the play followed by 118: play 121 becomes 121 * 1000 + 118 = 121118.
    // resultRequests picks out the same operation by type % 1000 == 118. The reply data is a list
    // of days, and the one asked for is its first element.
    return handler(footballHeader(), fnd::Value::dictionary({{"type", play * 1000 + 118}, {"gameTime", day}}))["data"][0];
  }
  // A nil issue asks as the page does when it opens, and the peer then answers for its newest
  // issue. The whole data comes back, since callers need both "games" (the issues) and "matchs"
  // (the matches of one issue).
  fnd::Value peerIssue(int64_t play, const fnd::Value& issue) {
    auto handler = json.itemHandler(3004, 201, 0);
    fnd::Value header = footballHeader();
    header.set("service", "201");
    return handler(header, fnd::Value::dictionary({{"type", play * 1000 + 118}, {"gameId", issue}}))["data"];
  }
  // Opening takes two round trips, because the page learns the newest day from the first reply and
  // then asks for that day. A test that went on after one answer would still have a request under
  // way, and its own request counts would be off by one.
  std::shared_ptr<Football> openFootball() {
    auto page = CMViewController::create<Football>();
    page->setGameTypeId(128);
    push(page);
    // The first reply, then the newest day's.
    EXPECT_TRUE(test::waitUntil([&] { return answersHandled(*page) >= 2; }));
    driver.runUntilIdle();
    return page;
  }
  // One answer is enough here: the first reply brings the list of issues together with the matches
  // of the newest one, so no second request follows.
  std::shared_ptr<Single> openSingle() {
    auto page = CMViewController::create<Single>();
    page->setGameTypeId(111);
    push(page);
    EXPECT_TRUE(test::waitUntil([&] { return answersHandled(*page) >= 1; }));
    driver.runUntilIdle();
    return page;
  }
  template <class Page>
  void waitForAnswer(Page& page) {
    // Call this after the action that sends, since the target is the number of requests sent so
    // far. After openFootball that number is 2; a menu pick makes it 3, and the wait ends at the
    // third handled reply. Called before the action, it would return at once with the old rows
    // still in place.
    const int before = page.requestsSent();
    EXPECT_TRUE(test::waitUntil([&] { return answersHandled(page) >= before; })) << before;
    driver.runUntilIdle();
  }
  // Asks the data source for the cell as the table would, so the strings are the ones the page
  // really fills in. A cell of another class gives an empty list.
  static std::vector<std::string> rowTexts(ui::TableView& table, ui::TableViewDataSource& source, int64_t row) {
    auto cell = std::dynamic_pointer_cast<YRKLTAttributedCell>(source.cellForRowAtIndexPath(table, {0, row}));
    std::vector<std::string> out;
    for (size_t i = 0; cell && i < 5; ++i) out.push_back(cell->column(i)->curString().string());
    return out;
  }
  static std::optional<gfx::Color> lastColour(ui::TableView& table, ui::TableViewDataSource& source, int64_t row,
                                              size_t column) {
    auto cell = std::dynamic_pointer_cast<YRKLTAttributedCell>(source.cellForRowAtIndexPath(table, {0, row}));
    const gfx::AttributedString& s = cell->column(column)->curString();
    // Reads the colour of the last character, so the column must not be empty: the position is
    // length - 1.
    return s.attributesAt(s.length() - 1).foregroundColor;
  }
};

// At the peer's fixed time, 02:15 UTC on 13 March, it is still the evening of 12 March in Los
// Angeles and already the morning of 13 March in Shanghai. The two passes therefore run on
// different local dates but must give the same day. A day read in one zone and written in another
// would slip to 11 or 13 March in one of them.
TEST_F(SportsResultPagesTest, FootballAsksForThePlayThenTheNewestDayInOneZoneWhereverTheDeviceIs) {
  for (const char* zone : {"America/Los_Angeles", "Asia/Shanghai"}) {
    SCOPED_TRACE(zone);
    // The zone has to be set before the page is made and stay until the end of the pass, as the
    // button text, the request and the calendar are all checked under it.
    test::ScopedLocalTimeZone local(*fnd::TimeZone::named(zone));
    // The peer's log keeps growing over both passes, so this pass's requests are found from this
    // index on.
    const size_t asked = resultRequests().size();
    auto page = openFootball();
    const auto sent = resultRequests();
    ASSERT_EQ(sent.size(), asked + 2);
    const fnd::Value& first = sent[asked];
    EXPECT_EQ(first["header"]["service"].str(), "200");
    EXPECT_EQ(first["header"]["client"].str(), "54");
    EXPECT_EQ(first["header"]["apiVersion"].str(), "1.0");
    EXPECT_EQ(first["header"]["isSecret"].str(), "0");
    EXPECT_EQ(first["data"]["type"].intValue(), 128118);
    EXPECT_TRUE(first["data"]["gameTime"].isNil()) << "no day yet";
    EXPECT_EQ(sent[asked + 1]["data"]["gameTime"].str(), "2024/03/12") << "the reply's newest day itself";
    // One day is written three ways: dots on the button, slashes in the request and in
    // currentGameTime, dashes in the name dayOfName reads. All three checks must agree on 12
    // March.
    EXPECT_EQ(page->rightButton()->titleLabel()->text(), "2024.03.12");
    EXPECT_EQ(page->currentGameTime().value_or(""), "2024/03/12");
    EXPECT_EQ(page->calendar()->calender()->date(), Football::dayOfName("2024-03-12"));

    // The rows are the peer's matches of that day, in its order.
    const fnd::Value day = peerDay(128, "2024/03/12");
    // These two stop the test on failure, because row 0 of both the page and the peer's day is
    // read below.
    ASSERT_EQ(page->aryMatchs().size(), day["Matchs"].count());
    ASSERT_GT(day["Matchs"].count(), 0u);
    EXPECT_EQ(page->listView()->numberOfRowsInSection(0), static_cast<int64_t>(day["Matchs"].count()));
    const fnd::Value m = day["Matchs"][0];
    const auto texts = rowTexts(*page->listView(), *page, 0);
    EXPECT_EQ(texts[0], m["CompetitionName"].str());
    EXPECT_EQ(texts[1], m["HomeTeamName"].str()) << "no handicap on play 128";
    EXPECT_EQ(texts[2], std::to_string(m["HomeScore"].intValue()) + " : " + std::to_string(m["AwayScore"].intValue()));
    EXPECT_EQ(texts[3], m["AwayTeamName"].str());
    EXPECT_EQ(texts[4], Football::winOrLoseString(m["Result"].str()));
    EXPECT_EQ(lastColour(*page->listView(), *page, 0, 4), Football::winOrLoseColor(m["Result"].str()));
    EXPECT_FALSE(page->isEmptyViewShown());
    EXPECT_FALSE(indicatorShown(*page));
    // Back to the root, so that the next pass opens a new page instead of stacking it on this one.
    nav->popToRootViewController(false);
    driver.runUntilIdle();
  }
}

// Walks the play menu and compares every row with the peer's matches for the same play and day.
// The day must survive each change of play, although only the play is picked.
TEST_F(SportsResultPagesTest, FootballPlaysKeepTheDayAndShowTheirResults) {
  auto page = openFootball();
  const struct {
    int32_t index;
    int64_t type;
    // With handicap set, the home team's name carries a bracket; with words set, the result code
    // is shown as its word. Play 121 has both, 128 only the words, and 122 and 124 show the result
    // as it came. Play 128 is last because the page opens on it, so picking it is a real change
    // again.
    bool handicap, words;
  } plays[] = {{1, 121118, true, true}, {2, 122118, false, false}, {4, 124118, false, false}, {0, 128118, false, true}};
  // Measured against the window and not the title's superview, so a shift of the whole bar after a
  // change of play would show too.
  const auto titleTop = [&] { return page->titleV()->convertRectToView(page->titleV()->bounds(), nullptr).y(); };
  const double top = titleTop();
  for (const auto& p : plays) {
    SCOPED_TRACE(p.type);
    // The page's menu callback is called directly; this menu only fills its first argument.
    auto menu = TitlePopMenuView::create({0, 0, 142, 112}, page->titleArray());
    page->titleMenuClick(*menu, p.index, page->titleArray()[static_cast<size_t>(p.index)]);
    waitForAnswer(*page);
    EXPECT_EQ(titleTop(), top) << "the title stays under the status bar";
    const fnd::Value sent = resultRequests().back();
    EXPECT_EQ(sent["data"]["type"].intValue(), p.type);
    EXPECT_EQ(sent["data"]["gameTime"].str(), "2024/03/12");
    EXPECT_EQ(page->titleV()->titleStr().value_or(""), page->titleArray()[static_cast<size_t>(p.index)]);
    // Integer division takes the 118 off again: 121118 / 1000 = 121.
    const fnd::Value matches = peerDay(p.type / 1000, "2024/03/12")["Matchs"];
    ASSERT_EQ(page->aryMatchs().size(), matches.count());
    for (size_t row = 0; row < matches.count(); ++row) {
      const fnd::Value m = matches[row];
      const auto texts = rowTexts(*page->listView(), *page, static_cast<int64_t>(row));
      const int64_t h = std::stoll(m["Rqs"].str());
      const std::string home = m["HomeTeamName"].str();
      // A negative handicap brings its own sign and a positive one gets a plus: "1" gives " (+1)"
      // and "-1" gives " (-1)". Zero gets no bracket at all, which the h != 0 test below sees to.
      const std::string bracket = h > 0 ? " (+" + m["Rqs"].str() + ")" : " (" + m["Rqs"].str() + ")";
      EXPECT_EQ(texts[1], p.handicap && h != 0 ? home + bracket : home);
      EXPECT_EQ(texts[4], p.words ? Football::winOrLoseString(m["Result"].str()) : m["Result"].str());
      if (!p.words) {
        EXPECT_EQ(lastColour(*page->listView(), *page, static_cast<int64_t>(row), 4), gfx::Color::black());
      }
    }
  }
}

TEST_F(SportsResultPagesTest, FootballCalendarClosesWithoutAskingOrAsksForTheDayPicked) {
  auto page = openFootball();
  // Counted once for the whole test: the check for asked + 1 near the end proves both that closing
  // by the cover sent nothing and that picking a day sent exactly one request.
  const size_t asked = resultRequests().size();
  page->onRightItem();
  EXPECT_TRUE(page->showCalendar());
  EXPECT_FALSE(page->calendar()->isHidden());
  // The title must not take touches while the calendar is open, or the play menu could open over
  // it. Both ways of closing have to give it back and remove the cover.
  EXPECT_FALSE(page->titleV()->isUserInteractionEnabled());
  auto cover = page->view()->viewWithTag(Football::kCoverTag);
  ASSERT_TRUE(cover);
  ASSERT_TRUE(driver.tap(*cover));
  EXPECT_FALSE(page->showCalendar());
  EXPECT_TRUE(page->calendar()->isHidden());
  EXPECT_FALSE(page->view()->viewWithTag(Football::kCoverTag));
  EXPECT_TRUE(page->titleV()->isUserInteractionEnabled());

  // A day picked: closed, one request for it; a day without matches shows the empty view.
  page->onRightItem();
  // A week after the peer's clock, so no match of that day can have a result yet.
  const fnd::Date picked = *Football::dayOfName("2024-03-20");
  // Calls the calendar's delegate method on the page's calendar view with its inner calendar, the
  // path a tapped day takes.
  page->calendar()->calendarUnitSelectDay(*page->calendar()->calender(), picked);
  waitForAnswer(*page);
  EXPECT_TRUE(page->calendar()->isHidden());
  EXPECT_FALSE(page->view()->viewWithTag(Football::kCoverTag));
  ASSERT_EQ(resultRequests().size(), asked + 1);
  EXPECT_EQ(resultRequests().back()["data"]["gameTime"].str(), "2024/03/20");
  EXPECT_EQ(page->rightButton()->titleLabel()->text(), "2024.03.20");
  EXPECT_EQ(page->listView()->numberOfRowsInSection(0), 0);
  EXPECT_TRUE(page->isEmptyViewShown());
  EXPECT_EQ(page->calendar()->calender()->date(), picked) << "only the first reply moves the calendar; a pick stays";
}

TEST_F(SportsResultPagesTest, APlayPickedBeforeAnyDaySendsNoDay) {
  // The hold must be in place before the push, because the page sends its first request as soon as
  // it appears and a quick reply would already give it a day.
  holdAnswers(200);
  auto page = CMViewController::create<Football>();
  page->setGameTypeId(128);
  push(page);
  auto menu = TitlePopMenuView::create({0, 0, 142, 112}, page->titleArray());
  page->titleMenuClick(*menu, 3, "总进球");
  // The page's own count is checked here, since the peer has not read the second request yet and
  // its log could not show it.
  EXPECT_EQ(page->requestsSent(), 2);
  // The peer reads the second request once the first is answered.
  releaseAnswers();
  ASSERT_TRUE(test::waitUntil([&] { return resultRequests().size() >= 2; }));
  // Entry 3 of the football menu is play 123, the one entry the test of the other plays leaves
  // out.
  EXPECT_EQ(resultRequests()[1]["data"]["type"].intValue(), 123118);
  EXPECT_TRUE(resultRequests()[1]["data"]["gameTime"].isNil());
  // Only two requests had gone out by hand, so a third answer means that a reply without a picked
  // day made the page ask again, as it does on opening.
  EXPECT_TRUE(test::waitUntil([&] { return answersHandled(*page) >= 3; }));
}

// Follows one page through its life: the opening on the newest issue, the issue list closed in two
// ways, an issue picked, then another play. The name of the issue is for display and its id is for
// requests, and the page holds an id only once the user has picked an issue.
TEST_F(SportsResultPagesTest, SingleMatchNamesItsIssueAndKeepsThePickedOne) {
  auto page = openSingle();
  ASSERT_EQ(resultRequests().size(), 1u);
  const fnd::Value first = resultRequests()[0];
  EXPECT_EQ(first["header"]["service"].str(), "201");
  EXPECT_EQ(first["data"]["type"].intValue(), 111118);
  EXPECT_TRUE(first["data"]["gameId"].isNil());
  const fnd::Value reply = peerIssue(111, fnd::Value());
  // Row 1 of the issue list is picked later on, so there must be at least two issues.
  ASSERT_GE(reply["games"].count(), 2u);
  const std::string newest = reply["games"][0]["GameName"].str();
  EXPECT_EQ(page->currentGameName().value_or(""), newest);
  EXPECT_FALSE(page->currentGameId()) << "named, not picked";
  EXPECT_EQ(page->rightButton()->titleLabel()->text(), "第 " + newest + " 期");
  EXPECT_EQ(page->headViewLabel()->text(), "  第" + newest + "期     " + std::to_string(reply["matchs"].count()) + "场比赛已开奖");
  EXPECT_EQ(page->matchItemArray().size(), reply["matchs"].count());
  // Play 111 writes the outcome with the handicap beside the home team.
  if (reply["matchs"].count() > 0) {
    const fnd::Value m = reply["matchs"][0];
    EXPECT_EQ(rowTexts(*page->listView(), *page, 0)[4], Football::winOrLoseString(m["Result"].str()));
  }

  // The list marks the named issue; the cover closes it without a request.
  page->onRightItem();
  ASSERT_TRUE(page->gameNameSelectView());
  EXPECT_FALSE(page->gameNameSelectView()->isHidden());
  EXPECT_EQ(page->gameNameSelectView()->gameItemArray().size(), reply["games"].count());
  EXPECT_FALSE(page->titleV()->isUserInteractionEnabled());
  // The cover and touchOutside are two separate ways to close the list. Each must hide it, and the
  // title must be free again; the single logged request further down covers both.
  ASSERT_TRUE(driver.tap(*page->view()->viewWithTag(Single::kCoverTag)));
  EXPECT_TRUE(page->gameNameSelectView()->isHidden());
  EXPECT_TRUE(page->titleV()->isUserInteractionEnabled());
  page->onRightItem();
  page->gameNameSelectView()->touchOutside();
  EXPECT_TRUE(page->gameNameSelectView()->isHidden());
  EXPECT_FALSE(page->view()->viewWithTag(Single::kCoverTag));
  EXPECT_EQ(resultRequests().size(), 1u) << "closing asks nothing";

  // An issue picked, then another play: both requests carry the picked issue.
  page->onRightItem();
  // Row 1 and not row 0, because row 0 is the issue already shown and picking it could not prove
  // that the request follows the pick.
  page->gameNameViewOnClick({0, 1}, page->gameItemArray());
  waitForAnswer(*page);
  // The request carries GameId while the button and the head line show GameName, so the two are
  // compared with different fields of the same entry.
  const std::string picked = reply["games"][1]["GameId"].str();
  EXPECT_EQ(resultRequests().back()["data"]["gameId"].str(), picked);
  EXPECT_EQ(page->rightButton()->titleLabel()->text(), "第 " + reply["games"][1]["GameName"].str() + " 期");
  auto menu = TitlePopMenuView::create({0, 0, 142, 112}, page->titleArray());
  page->titleMenuClick(*menu, 3, "上下单双");
  waitForAnswer(*page);
  // Entry 3 of this page's menu is play 112; the football page has another play at the same place.
  EXPECT_EQ(resultRequests().back()["data"]["type"].intValue(), 112118);
  EXPECT_EQ(resultRequests().back()["data"]["gameId"].str(), picked);
  // Asked with the picked issue, as the peer would otherwise answer for the newest one and the
  // counts could differ.
  const fnd::Value oddEven = peerIssue(112, picked)["matchs"];
  ASSERT_EQ(page->matchItemArray().size(), oddEven.count());
  ASSERT_GT(oddEven.count(), 0u);
  EXPECT_EQ(rowTexts(*page->listView(), *page, 0)[4], oddEven[0]["Result"].str()) << "shown as it came";
  EXPECT_EQ(page->headViewLabel()->text(),
            "  第" + reply["games"][1]["GameName"].str() + "期     " + std::to_string(oddEven.count()) + "场比赛已开奖");
}

// A first reply whose days carry no date leaves the page without a day: nothing shows or asks
// for 1 January 1970.
TEST_F(SportsResultPagesTest, AFirstReplyWithoutADatedDayLeavesThePageWithoutADay) {
  // The peer's real reply is held back so that it cannot arrive and set a day behind the reply
  // made below.
  holdAnswers(200);
  auto page = CMViewController::create<Football>();
  page->setGameTypeId(128);
  push(page);
  ASSERT_TRUE(test::waitUntil([&] { return heldRequests() == 1; }));
  // The entry has a name but its date is never set, which is the case under test.
  auto day = std::make_shared<YRKLTSportsAnnouncementInfo>();
  day->gameName = "本周";
  auto reply = std::make_shared<YRKLTInterface200SubType121118>();
  reply->announcementList = std::make_shared<std::vector<std::shared_ptr<fnd::Object>>>(1, day);
  // Handed straight to the method that takes the parsed replies, so the page treats it as the
  // answer to its first request.
  page->matchingSubInterResponseData(reply);
  driver.runUntilIdle();
  EXPECT_EQ(page->dateButtonText(), "");
  EXPECT_FALSE(page->currentGameTime());
  driver.advance(1);
  EXPECT_EQ(heldRequests(), 1) << "no request for a day";
}

TEST_F(SportsResultPagesTest, AnIssuePickedWithoutAnAnswerGivesTheTitleBackAfterTheTimeOut) {
  auto page = openSingle();
  // Held only after the page has opened, since openSingle waits for an answer and would not get
  // one.
  holdAnswers(201);
  page->onRightItem();
  page->gameNameViewOnClick({0, 1}, page->gameItemArray());
  ASSERT_TRUE(test::waitUntil([&] { return heldRequests() == 1; }));
  driver.runUntilIdle();
  EXPECT_FALSE(page->titleV()->isUserInteractionEnabled()) << "taken until the reply";
  EXPECT_TRUE(indicatorShown(*page));
  // The clock is virtual, so the time-out passes without a real wait; the extra 0.1 puts the check
  // behind the moment the timer is due. The answer stays held until TearDown, so only the time-out
  // can have given the title back.
  driver.advance(Single::kReplyTimeOut + 0.1);
  EXPECT_FALSE(indicatorShown(*page));
  EXPECT_TRUE(page->titleV()->isUserInteractionEnabled());
}

TEST_F(SportsResultPagesTest, BetButtonsPresentTheirBetPages) {
  auto football = openFootball();
  EXPECT_EQ(football->betButton()->titleForState(ui::ControlState::Normal).value_or(""), Football::kBetTitle);
  ASSERT_TRUE(driver.tap(*football->betButton()));
  driver.advance(1);
  // The bet page comes inside a navigation controller of its own, so the check goes to that
  // controller's top page.
  auto presented = std::dynamic_pointer_cast<ui::NavigationController>(nav->presentedViewController());
  ASSERT_TRUE(presented);
  EXPECT_TRUE(std::dynamic_pointer_cast<YRKLTSportsLotterySportsViewController>(presented->topViewController()));
  nav->dismissViewController(false);
  driver.advance(1);
  // The first bet page is dismissed and the football page popped before the second half, so the
  // presented controller read there can only be the single-match one.
  nav->popToRootViewController(false);
  driver.runUntilIdle();

  auto single = openSingle();
  EXPECT_EQ(single->betButton()->titleForState(ui::ControlState::Normal).value_or(""), Single::kBetTitle);
  ASSERT_TRUE(driver.tap(*single->betButton()));
  driver.advance(1);
  presented = std::dynamic_pointer_cast<ui::NavigationController>(nav->presentedViewController());
  ASSERT_TRUE(presented);
  EXPECT_TRUE(std::dynamic_pointer_cast<YRKLTSportsLotterySingleFieldViewController>(presented->topViewController()));
  nav->dismissViewController(false);
  driver.runUntilIdle();
}

TEST_F(SportsResultPagesTest, TheTabsSportsRowsOpenTheirResults) {
  // The tab makes its pages by class name from the shared registry, so they have to be registered
  // there before a row is tapped.
  registerSportsResultPages(fnd::ClassRegistry::shared());
  auto tab = CMViewController::create<YRKLTLotteryResultViewController>();
  push(tab);
  ASSERT_TRUE(test::waitUntil([&] { return !tab->listData().empty(); }));
  const struct {
    const char* game;
    // The game in the list need not be the play its page opens on: row "121" leads to play 128,
    // while "111" opens on 111.
    int64_t play;
  } rows[] = {{"121", 128}, {"111", 111}};
  for (const auto& r : rows) {
    SCOPED_TRACE(r.game);
    int64_t row = -1;
    // The order of the rows belongs to the peer, so the row is looked up by its game.
    for (size_t i = 0; i < tab->listData().size(); ++i)
      if (tab->listData()[i]->gameTypeId == r.game) row = static_cast<int64_t>(i);
    ASSERT_GE(row, 0) << "the peer lists the game on this clock";
    tab->lotteryResultTableView()->tapRowAtIndexPath({0, row});
    driver.advance(1);
    auto top = nav->topViewController();
    if (r.play == 128) {
      auto page = std::dynamic_pointer_cast<Football>(top);
      ASSERT_TRUE(page);
      EXPECT_EQ(page->currentGameTypeId(), 128);
    } else {
      auto page = std::dynamic_pointer_cast<Single>(top);
      ASSERT_TRUE(page);
      EXPECT_EQ(page->currentGameTyprId(), 111);
    }
    auto results = std::dynamic_pointer_cast<YRKLTSportsResultBaseViewController>(top);
    // Waits for the first reply before popping, so that the page is seen to load and not just to
    // appear.
    EXPECT_TRUE(test::waitUntil([&] { return answersHandled(*results) >= 1; }));
    nav->popViewController(false);
    driver.runUntilIdle();
  }
  // This time is static and outlives the tab, so it is set back to 0 to keep this test from
  // affecting the next tab that appears.
  YRKLTLotteryResultViewController::setLastAppearanceRefreshTime(0);
}

TEST_F(SportsResultPagesTest, ResultsInBothThemes) {
  auto& themes = YRKUIThemeManger::sharedYRKUIThemeManger();
  // The theme manager is shared by the whole process, so the index found here is put back at the
  // end for the tests that follow.
  const uint64_t start = themes.themeIndex();
  for (const auto& [theme, themeName] : {std::pair<uint64_t, const char*>{1, "light"}, {0, "dark"}}) {
    // Changed before the page is opened, so the page is built in the theme that the picture is
    // named after.
    themes.changeThemeWithIndex(theme);
    openFootball();
    driver.advance(1);  // the indicator fades out
    quillon::gallery::checkWindowGolden(*window, __FILE__, "SportsResults", std::string("FootballResults_") + themeName);
    nav->popToRootViewController(false);
    driver.runUntilIdle();
    openSingle();
    driver.advance(1);
    quillon::gallery::checkWindowGolden(*window, __FILE__, "SportsResults", std::string("SingleMatchResults_") + themeName);
    nav->popToRootViewController(false);
    driver.runUntilIdle();
  }
  themes.changeThemeWithIndex(start);
}

}  // namespace YRKLTSportsResultPages_test
}  // namespace yrk
