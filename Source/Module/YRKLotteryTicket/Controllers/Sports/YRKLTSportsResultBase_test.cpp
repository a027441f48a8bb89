// The sports results base page: its skeleton and placeholder list, the handicap brackets, the
// result days in one time zone wherever the device is, and a request that gets no answer (its
// indicator ends on the virtual clock; a page popped meanwhile is not called back).
#include "YRKLTSportsResultBaseViewController.h"

#include <gtest/gtest.h>

#include "YRKLTSportsResultTestSupport.h"

namespace yrk {
namespace YRKLTSportsResultBase_test {

using Page = YRKLTSportsResultBaseViewController;

// Both "1" and "+2" must come out with a single plus sign, so the sign is added only where the
// handicap lacks one. "0", the empty text and "让" all give the bare name, which is why their rows
// carry no colour.
TEST(SportsResultBase, HandicapBrackets) {
  const struct {
    const char* text;
    const char* handicap;
    bool blank;
    const char* shown;
    // Empty where no bracket is expected; the colour check below is then skipped.
    std::optional<gfx::Color> bracketColour;
  } cases[] = {
      {"曼联", "1", true, "曼联 (+1)", Page::kPlusColor},   {"曼联", "-1", true, "曼联 (-1)", Page::kMinusColor},
      {"曼联", "+2", true, "曼联 (+2)", Page::kPlusColor},  {"曼联", "0", true, "曼联", std::nullopt},
      {"曼联", "", true, "曼联", std::nullopt},             {"曼联", "让", true, "曼联", std::nullopt},
      {"主胜", "-3.5", false, "主胜(-3.5)", Page::kMinusColor},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.handicap);
    const gfx::AttributedString s = Page::bracketed(c.text, c.handicap, c.blank);
    EXPECT_EQ(s.string(), c.shown);
    EXPECT_EQ(s.attributesAt(0).foregroundColor, gfx::Color::black()) << "the name stays black";
    if (c.bracketColour) {
      // The last character is the closing bracket, so this shows that the colour runs to the very
      // end of the text.
      EXPECT_EQ(s.attributesAt(s.length() - 1).foregroundColor, c.bracketColour);
    }
  }
}

TEST(SportsResultBase, DaysAreReadShownAndSentInOneZoneWestOfUtcToo) {
  // A person in New York (UTC-5) and one in Shanghai (UTC+8): both see and ask for the reply's day.
  for (const char* zone : {"America/New_York", "Asia/Shanghai", "UTC"}) {
    SCOPED_TRACE(zone);
    // Holds for one pass of the loop. The zone name is dereferenced unchecked, so each name in the
    // list has to be a known one.
    test::ScopedLocalTimeZone local(*fnd::TimeZone::named(zone));
    const std::optional<fnd::Date> day = Page::dayOfName("2024-03-12");
    ASSERT_TRUE(day);
    // 19794 whole days of 86400 seconds. Reading the name as Shanghai midnight would give 28800
    // seconds less, 1710172800.
    EXPECT_EQ(day->timeIntervalSince1970(), 1710201600) << "midnight UTC";
    EXPECT_EQ(Page::dayButtonText(*day), "2024.03.12");
    EXPECT_EQ(Page::dayRequestText(*day), "2024/03/12");
    // Second 0 is still 31 December 1969 in New York, so formatting in the device's zone would
    // show here as 1969/12/31.
    EXPECT_EQ(Page::dayRequestText(fnd::Date(0)), "1970/01/01");
  }
  // The last entry is the form dayRequestText writes: a request text can't be read back as a day
  // name.
  for (const char* bad : {"", "2024-3-12 周二", "第20240312期", "2024/03/12"}) EXPECT_FALSE(Page::dayOfName(bad)) << bad;
}

TEST(SportsResultBase, TheLatestDayWinsAndOfEqualDaysTheLast) {
  // The day's name travels in gameName, the field from which latestDayIndex has to take its date.
  auto day = [](const char* name) {
    auto d = std::make_shared<YRKLTSportsAnnouncementInfo>();
    d->gameName = name;
    return d;
  };
  const struct {
    std::vector<const char*> names;
    // Counts entries without a date too: in the fourth case the only dated entry is the second, so
    // 1 is expected and the index fits the list as it was passed in.
    std::optional<size_t> index;
    double day;
  } cases[] = {
      {{}, std::nullopt, 0},
      {{"2024-03-10", "2024-03-12", "2024-03-11"}, 1, 1710201600},
      {{"2024-03-12", "2024-03-12"}, 1, 1710201600},
      {{"不是日期", "2024-03-11", "又不是"}, 1, 1710115200},
      {{"不是日期"}, std::nullopt, 0},
  };
  for (const auto& c : cases) {
    std::vector<std::shared_ptr<YRKLTSportsAnnouncementInfo>> days;
    for (const char* n : c.names) days.push_back(day(n));
    const Page::LatestDay latest = Page::latestDayIndex(days);
    EXPECT_EQ(latest.index, c.index) << c.names.size();
    EXPECT_EQ(latest.day.timeIntervalSince1970(), c.day);
  }
}

class SportsResultBaseTest : public test::SportsResultPageTest {};

TEST_F(SportsResultBaseTest, TheSkeletonAndItsPlaceholderList) {
  auto page = CMViewController::create<Page>();
  push(page);
  const double w = 375, h = page->view()->bounds().height();
  EXPECT_EQ(page->view()->backgroundColor(), Page::kBackground);
  EXPECT_EQ(page->listView()->frame(), (gfx::Rect{4.5, 30, w - 9, h - 40}));
  EXPECT_EQ(page->betButton()->frame(), (gfx::Rect{0, h - 32, w, 32}));
  EXPECT_EQ(page->betButton()->titleForState(ui::ControlState::Normal).value_or(""), "") << "the pages title it";
  EXPECT_TRUE(page->headerView()->frame().isEmpty());
  EXPECT_EQ(page->listView()->numberOfRowsInSection(0), 1);
  EXPECT_EQ(page->heightForRowAtIndexPath(*page->listView(), {0, 0}), 1.0);
  EXPECT_EQ(page->navigationItem().titleView(), page->titleV());
  // The empty view lies under the list, hidden until a page shows it.
  EXPECT_FALSE(page->isEmptyViewShown());
  EXPECT_EQ(page->emptyView()->frame(), page->listView()->frame());
  // Passes whether the hidden label is not found at all or is found but not shown; the first half
  // also guards the dereference.
  EXPECT_FALSE(ui::test::find(ui::test::Query::withText(Page::kEmptyText)) &&
               ui::test::isShown(*ui::test::find(ui::test::Query::withText(Page::kEmptyText))));
  page->showEmptyView(true);
  auto empty = ui::test::find(ui::test::Query::withText(Page::kEmptyText));
  ASSERT_TRUE(empty);
  EXPECT_TRUE(ui::test::isShown(*empty));

  // The right item and the title.
  int taps = 0;
  page->setRightItem("2024.03.12", gfx::Color::white(), gfx::Color::white(), {}, {}, gfx::Font::systemFont(10),
                     [&] { ++taps; }, 100);
  EXPECT_EQ(page->rightBarV()->frame().size, (gfx::Size{87, 30}));
  EXPECT_EQ(page->rightButton()->frame(), (gfx::Rect{0, 0, 80, 30}));
  EXPECT_EQ(page->rightButton()->tag(), 100);
  EXPECT_EQ(page->rightButton()->titleLabel()->text(), "2024.03.12");
  ASSERT_TRUE(driver.tap(*page->rightButton()));
  EXPECT_EQ(taps, 1);
  // This page has no plays, so looking any of these indexes up in titleArray would be out of
  // range; the title must come from the text alone.
  for (int64_t index : {0, 3, -1}) {
    page->setTitleWithIndex(index, "比分");
    EXPECT_EQ(page->titleV()->titleStr().value_or(""), "比分");
  }
}

TEST_F(SportsResultBaseTest, ARequestWithoutAnAnswerEndsItsIndicatorAfterTheTimeOut) {
  auto page = CMViewController::create<Page>();
  push(page);
  // Set before the request goes out, so that no answer can arrive ahead of the time-out.
  holdAnswers(200);
  // Stands in for a page that blocks its title while a request is out; without it the last check
  // on the title would prove nothing.
  page->titleV()->setUserInteractionEnabled(false);
  page->sendResultRequest(footballHeader(), fnd::Value::dictionary({{"type", 128118}, {"gameTime", fnd::Value()}}));
  ASSERT_TRUE(test::waitUntil([&] { return heldRequests() == 1; }));
  driver.runUntilIdle();
  EXPECT_TRUE(indicatorShown(*page));
  // 6.9 seconds here and 0.2 more below make 7.1, so the two steps lie on either side of the
  // 7-second limit.
  driver.advance(Page::kReplyTimeOut - 0.1);
  EXPECT_TRUE(indicatorShown(*page)) << "still within the time-out";
  EXPECT_FALSE(page->titleV()->isUserInteractionEnabled());
  driver.advance(0.2);
  EXPECT_FALSE(indicatorShown(*page));
  EXPECT_TRUE(page->titleV()->isUserInteractionEnabled()) << "the title takes touches again";

  // The late answer still arrives and is taken quietly.
  releaseAnswers();
  // The time-out doesn't cancel the request: its reply is still counted, and must not bring the
  // indicator back.
  ASSERT_TRUE(test::waitUntil([&] { return answersHandled(*page) == 1; }));
  EXPECT_FALSE(indicatorShown(*page));
}

TEST_F(SportsResultBaseTest, APagePoppedWhileItsRequestIsOutLeavesNoIndicator) {
  auto page = CMViewController::create<Page>();
  push(page);
  holdAnswers(200);
  page->sendResultRequest(footballHeader(), fnd::Value::dictionary({{"type", 128118}, {"gameTime", "2024/03/12"}}));
  ASSERT_TRUE(test::waitUntil([&] { return heldRequests() == 1; }));
  nav->popViewController(false);
  // The pop drops the navigation stack's hold and the reset drops the test's own, so the weak
  // pointer can only lock if a request, timer or queued block still owns the page.
  std::weak_ptr<Page> gone = page;
  page.reset();
  driver.runUntilIdle();
  releaseAnswers();
  // One second past the limit, so both the late answer and the time-out fall due after the page
  // has been given up.
  driver.advance(Page::kReplyTimeOut + 1);
  EXPECT_FALSE(gone.lock()) << "nothing keeps the page";
  EXPECT_TRUE(ui::test::findAll(*window, ui::test::Query::ofClass("ProgressHUD")).empty() ||
              !ui::test::isShown(*ui::test::findAll(*window, ui::test::Query::ofClass("ProgressHUD"))[0]));
}

}  // namespace YRKLTSportsResultBase_test
}  // namespace yrk
