// The basketball results page against the lottery peer: it opens on the reply's latest day with
// the away side first, each play or day chosen sends one request (none without a play), the day
// is the server's in every time zone, the bet button presents the basketball bet page, and the
// draw results tab's basketball row opens it.
#include "YRKLTBasketballTypeViewController.h"

#include <gtest/gtest.h>

#include <cmath>

#include "Foundation/UserDefaults.h"
#include "YRKLTLcLotteryBaseViewController.h"
#include "YRKLTLotteryResultViewController.h"
#include "YRKLTSportsResultTestSupport.h"
#include "YRKTour.h"

namespace yrk {
namespace YRKLTBasketballTypePage_test {

using Page = YRKLTBasketballTypeViewController;

TEST(BasketballResults, OutcomeColumnByPlay) {
  const struct {
    int64_t play;
    const char* result;
    const char* rqs;
    const char* shown;
    std::optional<gfx::Color> tail;  // the colour of the last character
  } cases[] = {
      {132, "主胜", "3.5", "主胜 (+3.5)", Page::kPlusColor},
      {132, "客胜", "-5.5", "客胜 (-5.5)", Page::kMinusColor},
      {132, "主胜", "0", "主胜", gfx::Color::black()},
      {134, "大", "180.5", "大(180.5)", gfx::Color::black()},
      {131, "客胜", "", "客胜", gfx::Color::black()},
      {133, "主胜6-10", "-2.5", "主胜6-10", gfx::Color::black()},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.shown);
    const gfx::AttributedString s = Page::outcomeOf(c.play, c.result, c.rqs);
    EXPECT_EQ(s.string(), c.shown);
    EXPECT_EQ(s.attributesAt(0).foregroundColor, gfx::Color::black());
    EXPECT_EQ(s.attributesAt(s.length() - 1).foregroundColor, c.tail);
  }
  YRKLTSportsAnnouncementMatchItem away;
  away.awayScore = 102;
  away.homeScore = 98;
  EXPECT_EQ(Page::scoreText(away), "102 : 98") << "the away score first, beside the away team";
}

TEST(BasketballResults, TodayIsTheDevicesDateAsACalendarDay) {
  const fnd::Date at(1710296100);  // 2024-03-13 02:15 UTC
  const struct {
    const char* zone;
    const char* shown;
  } cases[] = {{"America/Los_Angeles", "2024.03.12"}, {"UTC", "2024.03.13"}, {"Asia/Shanghai", "2024.03.13"}};
  for (const auto& c : cases) {
    const auto zone = fnd::TimeZone::named(c.zone);
    ASSERT_TRUE(zone) << c.zone;
    const fnd::Date day = Page::today(at, *zone);
    EXPECT_EQ(Page::dayButtonText(day), c.shown) << c.zone;
    EXPECT_EQ(std::fmod(day.timeIntervalSince1970(), 86400), 0) << "held at midnight UTC";
  }
}

class BasketballResultsTest : public test::SportsResultPageTest {
 protected:
  std::shared_ptr<Page> open(std::optional<int64_t> play) {
    auto page = CMViewController::create<Page>();
    if (play) page->applyJumpArguments(fnd::Value::dictionary({{"gameTypeId", *play}}));
    push(page);
    return page;
  }
  bool waitFor(const std::function<bool()>& done) {
    return test::waitUntil([&] {
      driver.runUntilIdle();
      return done();
    });
  }
  // The peer's own answer for a play and day.
  fnd::Value serverDay(int64_t play, const char* gameTime) {
    auto handler = json.itemHandler(3004, 202, 0);
    if (!handler) return {};
    return handler(fnd::Value::dictionary({{"service", "202"}}),
                   fnd::Value::dictionary({{"type", play * 1000 + 118}, {"gameTime", gameTime}}))["data"][0];
  }
  static std::vector<std::string> rowTexts(Page& page, int64_t row) {
    std::vector<std::string> out;
    auto cell = std::dynamic_pointer_cast<YRKLTAttributedCell>(page.listView()->cellForRowAtIndexPath({0, row}));
    if (!cell) return out;
    for (size_t i = 0; i < 5; ++i) out.push_back(cell->column(i) ? cell->column(i)->curString().string() : "");
    return out;
  }
  static fnd::Date day(const char* name) { return *Page::dayOfName(name); }
};

TEST_F(BasketballResultsTest, OpensOnTheLatestDayWithTheAwaySideFirst) {
  auto page = open(132);
  ASSERT_TRUE(waitFor([&] { return resultRequests().size() == 2 && page->aryMatchs().size() == 4; }));
  const auto sent = resultRequests();
  // The header names the service, the channel and no secret, nothing more.
  EXPECT_EQ(sent[0]["header"].count(), 3u);
  EXPECT_EQ(sent[0]["header"]["service"].stringValue(), "202");
  EXPECT_EQ(sent[0]["header"]["isSecret"].stringValue(), "0");
  EXPECT_TRUE(sent[0]["header"].hasKey(fnd::Value("channelNum")));
  EXPECT_EQ(sent[0]["data"]["type"].intValue(), 132118);
  EXPECT_TRUE(sent[0]["data"]["gameTime"].isNil());
  EXPECT_EQ(sent[1]["data"]["type"].intValue(), 132118);
  EXPECT_EQ(sent[1]["data"]["gameTime"].stringValue(), "2024/03/12");
  EXPECT_EQ(page->dateButtonText(), "2024.03.12");
  EXPECT_EQ(page->calendar()->currentYear(), 2024) << "the calendar shows the day's month";
  EXPECT_EQ(page->calendar()->currentMonth(), 3);
  EXPECT_FALSE(page->isEmptyViewShown());
  EXPECT_EQ(page->titleV()->titleStr().value_or(""), "让分胜负");

  const fnd::Value matches = serverDay(132, "2024/03/12")["Matchs"];
  ASSERT_EQ(page->listView()->numberOfRowsInSection(0), static_cast<int64_t>(matches.count()));
  for (size_t r = 0; r < matches.count(); ++r) {
    const fnd::Value m = matches[r];
    SCOPED_TRACE(m["MatchId"].stringValue());
    const std::vector<std::string> want{
        m["CompetitionName"].str(), m["AwayTeamName"].str(),
        std::to_string(m["AwayScore"].intValue()) + " : " + std::to_string(m["HomeScore"].intValue()),
        m["HomeTeamName"].str(), Page::outcomeOf(132, m["Result"].str(), m["Rqs"].str()).string()};
    EXPECT_EQ(rowTexts(*page, static_cast<int64_t>(r)), want);
  }
  EXPECT_EQ(YRKTourChecks::showsRows(page->view(), 4, "match rows"), "") << "a reader of the screen sees every row";
  EXPECT_TRUE(waitFor([&] { return !indicatorShown(*page); }));
}

TEST_F(BasketballResultsTest, EachPlayAndEachDaySendOneRequestAndTheCoverClosesTheCalendar) {
  auto page = open(132);
  ASSERT_TRUE(waitFor([&] { return resultRequests().size() == 2 && !page->aryMatchs().empty(); }));

  auto menu = TitlePopMenuView::create({0, 0, 142, 112}, page->titleArray());
  page->titleMenuClick(*menu, 1, "大小分");
  ASSERT_TRUE(waitFor([&] { return resultRequests().size() == 3 && page->currentTypeId() == 134; }));
  EXPECT_EQ(resultRequests()[2]["data"]["type"].intValue(), 134118);
  EXPECT_EQ(resultRequests()[2]["data"]["gameTime"].stringValue(), "2024/03/12");
  EXPECT_EQ(page->titleV()->titleStr().value_or(""), "大小分");
  const fnd::Value first = serverDay(134, "2024/03/12")["Matchs"][0];
  // The play's own reply, not the handicap rows still shown before it (they hold a bracket too).
  const std::string line = first["Result"].str() + "(" + first["Rqs"].str() + ")";
  EXPECT_TRUE(waitFor([&] { return rowTexts(*page, 0).size() == 5 && rowTexts(*page, 0)[4] == line; }));
  EXPECT_EQ(rowTexts(*page, 0)[4], line);

  // The date button opens the calendar over the cover; a tap on the cover closes it, asking nothing.
  page->onRightItem();
  EXPECT_TRUE(page->showCalendar());
  EXPECT_TRUE(ui::test::isShown(*page->calendar()));
  EXPECT_FALSE(page->titleV()->isUserInteractionEnabled());
  auto cover = page->view()->viewWithTag(Page::kCoverTag);
  ASSERT_TRUE(cover);
  ASSERT_TRUE(driver.tap(*cover));
  driver.runUntilIdle();
  EXPECT_FALSE(page->showCalendar());
  EXPECT_TRUE(page->calendar()->isHidden());
  EXPECT_FALSE(page->view()->viewWithTag(Page::kCoverTag));
  EXPECT_TRUE(page->titleV()->isUserInteractionEnabled());
  EXPECT_EQ(resultRequests().size(), 3u);

  // A day picked closes the calendar and sends exactly one request.
  page->onRightItem();
  page->selectDate(day("2024-03-11"));
  driver.runUntilIdle();
  EXPECT_FALSE(page->showCalendar());
  EXPECT_FALSE(page->view()->viewWithTag(Page::kCoverTag));
  EXPECT_EQ(page->dateButtonText(), "2024.03.11");
  ASSERT_TRUE(waitFor([&] { return resultRequests().size() == 4; }));
  driver.advance(1);
  EXPECT_EQ(resultRequests().size(), 4u);
  EXPECT_EQ(resultRequests()[3]["data"]["type"].intValue(), 134118);
  EXPECT_EQ(resultRequests()[3]["data"]["gameTime"].stringValue(), "2024/03/11");
}

// A page that let its view go under another one comes back on the play and the day it showed,
// and asks for those again.
TEST_F(BasketballResultsTest, AfterAMemoryWarningOffScreenThePlayAndTheDayStay) {
  auto page = open(132);
  ASSERT_TRUE(waitFor([&] { return resultRequests().size() == 2 && !page->aryMatchs().empty(); }));
  page->titleMenuClick(*TitlePopMenuView::create({0, 0, 142, 112}, page->titleArray()), 1, "大小分");
  page->selectDate(day("2024-03-11"));
  ASSERT_TRUE(waitFor([&] { return resultRequests().size() == 4 && !indicatorShown(*page); }));

  nav->pushViewController(std::make_shared<ui::ViewController>(), false);
  driver.runUntilIdle();
  page->didReceiveMemoryWarning();
  ASSERT_FALSE(page->isViewLoaded());
  nav->popViewController(false);
  driver.runUntilIdle();
  ASSERT_TRUE(page->isViewLoaded());
  EXPECT_EQ(page->titleV()->titleStr().value_or(""), "大小分");
  EXPECT_EQ(page->dateButtonText(), "2024.03.11");
  ASSERT_TRUE(waitFor([&] { return resultRequests().size() == 5; }));
  EXPECT_EQ(resultRequests()[4]["data"]["type"].intValue(), 134118);
  EXPECT_EQ(resultRequests()[4]["data"]["gameTime"].stringValue(), "2024/03/11");
  EXPECT_TRUE(waitFor([&] { return page->currentTypeId() == 134 && !indicatorShown(*page); }));
  const fnd::Value first = serverDay(134, "2024/03/11")["Matchs"][0];
  EXPECT_TRUE(waitFor([&] { return rowTexts(*page, 0).size() == 5 && rowTexts(*page, 0)[4] == first["Result"].str() + "(" + first["Rqs"].str() + ")"; }));
}

// West of UTC the device's today is the day before the server's; the days the page shows and
// asks for are still the ones the server names.
TEST_F(BasketballResultsTest, WithoutAPlayNothingIsAskedAndWestOfUtcTheDaysAreTheServers) {
  test::ScopedLocalTimeZone west(*fnd::TimeZone::named("America/Los_Angeles"));
  auto page = open(std::nullopt);
  driver.advance(1);
  EXPECT_TRUE(resultRequests().empty()) << "no request of type 118 without a play";
  EXPECT_EQ(page->dateButtonText(), Page::dayButtonText(Page::today(fnd::Date::now())));
  page->selectDate(day("2024-03-10"));
  driver.advance(1);
  EXPECT_TRUE(resultRequests().empty());
  EXPECT_EQ(page->dateButtonText(), "2024.03.10");

  auto menu = TitlePopMenuView::create({0, 0, 142, 112}, page->titleArray());
  page->titleMenuClick(*menu, 0, "让分胜负");
  ASSERT_TRUE(waitFor([&] { return resultRequests().size() == 2; }));
  EXPECT_EQ(resultRequests()[0]["data"]["gameTime"].stringValue(), "2024/03/10");
  // The first reply moves the page to its latest day (the one asked for), not to the day before.
  EXPECT_EQ(resultRequests()[1]["data"]["gameTime"].stringValue(), "2024/03/10");
  EXPECT_EQ(page->dateButtonText(), "2024.03.10");
}

TEST_F(BasketballResultsTest, APlayChosenBeforeTheFirstReplyAsksForToday) {
  holdAnswers(202);
  auto page = open(132);
  ASSERT_TRUE(waitFor([&] { return heldRequests() == 1; }));
  EXPECT_EQ(page->dateButtonText(), Page::dayButtonText(Page::today(fnd::Date::now())));
  auto menu = TitlePopMenuView::create({0, 0, 142, 112}, page->titleArray());
  page->titleMenuClick(*menu, 2, "胜负");
  releaseAnswers();
  ASSERT_TRUE(waitFor([&] { return resultRequests().size() >= 2; }));
  EXPECT_EQ(resultRequests()[1]["data"]["type"].intValue(), 131118);
  EXPECT_EQ(resultRequests()[1]["data"]["gameTime"].stringValue(), Page::dayRequestText(Page::today(fnd::Date::now())));
}

TEST_F(BasketballResultsTest, APagePoppedWhileItsReplyIsOutIsNotCalled) {
  holdAnswers(202);
  auto page = open(132);
  ASSERT_TRUE(waitFor([&] { return heldRequests() == 1; }));
  nav->popViewController(false);
  std::weak_ptr<Page> gone = page;
  page.reset();
  driver.runUntilIdle();
  releaseAnswers();
  driver.advance(Page::kReplyTimeOut + 1);
  EXPECT_FALSE(gone.lock());
  EXPECT_EQ(resultRequests().size(), 1u) << "no second request from a page that went";
}

TEST_F(BasketballResultsTest, TheBetButtonPresentsTheBasketballBetPage) {
  auto page = open(132);
  ASSERT_TRUE(waitFor([&] { return resultRequests().size() == 2; }));
  EXPECT_EQ(page->betButton()->titleForState(ui::ControlState::Normal).value_or(""), "竞彩篮球 投注");
  EXPECT_EQ(page->betButton()->tag(), Page::kBetTag);
  ASSERT_TRUE(driver.tap(*page->betButton()));
  driver.runUntilIdle();
  // Presented over the navigation stack the page is in.
  auto presented = std::dynamic_pointer_cast<ui::NavigationController>(nav->presentedViewController());
  ASSERT_TRUE(presented);
  ASSERT_FALSE(presented->viewControllers().empty());
  auto bet = std::dynamic_pointer_cast<YRKLTLcLotteryBaseViewController>(presented->viewControllers().front());
  ASSERT_TRUE(bet);
  // The bet page asks for its list; it goes (and closes the basketball cache) once that is in.
  EXPECT_TRUE(waitFor([&] {
    driver.advance(1);
    return bet->requestsOutstanding() <= 0;
  }));
  nav->dismissViewController(false);
  bet.reset();
  presented.reset();
  driver.advance(1);
  // The bet page keeps its play as the one used last: a setting of the device, not of this test.
  fnd::UserDefaults::standard().removeObjectForKey(YRKLTLcLotteryBaseViewController::kDefaultGameTypeKey);
}

TEST_F(BasketballResultsTest, TheTabsBasketballRowOpensTheResultsOnTheHandicapPlay) {
  YRKLTLcLotteryBaseViewController::registerPageClasses(fnd::ClassRegistry::shared());
  auto tab = CMViewController::create<YRKLTLotteryResultViewController>();
  push(tab);
  ASSERT_TRUE(waitFor([&] { return !tab->listData().empty(); }));
  int64_t row = -1;
  for (size_t i = 0; i < tab->listData().size(); ++i)
    if (YRKLTDrawResultGames::opens(YRKLTDrawResultGames::gameTypeOf(*tab->listData()[i])) ==
        YRKLTDrawResultGames::Opens::BasketballResults)
      row = static_cast<int64_t>(i);
  ASSERT_GE(row, 0) << "the peer lists a basketball game on this clock";
  tab->lotteryResultTableView()->tapRowAtIndexPath({0, row});
  driver.advance(1);
  auto page = std::dynamic_pointer_cast<Page>(nav->topViewController());
  ASSERT_TRUE(page);
  EXPECT_EQ(page->currentGameTypeId(), 132);
  EXPECT_TRUE(waitFor([&] { return resultRequests().size() == 2 && !page->aryMatchs().empty(); }));
  nav->popViewController(false);
  driver.runUntilIdle();
  YRKLTLotteryResultViewController::setLastAppearanceRefreshTime(0);
}

}  // namespace YRKLTBasketballTypePage_test
}  // namespace yrk
