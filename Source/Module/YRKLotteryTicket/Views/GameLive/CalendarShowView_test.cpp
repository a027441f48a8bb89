// The match-day calendar: its header follows the arrows across year ends, names months in words
// after a jump or an arrow and in figures when the grid reports its month, and reports any
// picked day at once.
#include "CalendarShowView.h"

#include <gtest/gtest.h>

#include "Foundation/Calendar.h"

namespace yrk {
namespace CalendarShowView_test {

// Midnight GMT, the zone the view itself reads dates in; a local midnight could fall in the
// neighbouring month at a month's edge.
fnd::Date day(int y, int m, int d) {
  fnd::DateComponents c;
  c.year = y;
  c.month = m;
  c.day = d;
  return *fnd::Calendar(fnd::TimeZone::gmt()).date(c);
}

// Keeps the reports in order, so a test can check both how many came and which day each carried.
struct Picks : CalendarShowViewDelegate {
  std::vector<fnd::Date> dates;
  void selectDate(fnd::Date d) override { dates.push_back(d); }
};

// Each case starts from a fresh view and applies its steps in turn. The last one goes from
// November 2016 through December, January and February 2017 and back to January, so the year must
// change once and then hold.
TEST(CalendarShow, HeaderAcrossYearEndsAndMonthNames) {
  struct Case {
    fnd::Date shown;
    std::vector<int> steps;
    int64_t year, month;
    const char* monthText;
  } cases[] = {
      {day(2016, 1, 15), {}, 2016, 1, "一月"},
      {day(2016, 1, 15), {-1}, 2015, 12, "十二月"},
      {day(2015, 12, 3), {1}, 2016, 1, "一月"},
      {day(2016, 1, 31), {1}, 2016, 2, "二月"},  // the 31st still names the month stepped to
      {day(2016, 3, 31), {-1, -1, -1}, 2015, 12, "十二月"},
      {day(2016, 11, 30), {1, 1, 1, -1}, 2017, 1, "一月"},
  };
  for (const Case& c : cases) {
    auto view = CalendarShowView::create({5, 0, 290, 250});
    view->showCurrentDate(c.shown);
    for (int s : c.steps) view->buttonAction(s);
    EXPECT_EQ(view->currentYear(), c.year);
    EXPECT_EQ(view->currentMonth(), c.month);
    // The labels are checked beside the stored numbers, since they are written separately and
    // could drift apart.
    EXPECT_EQ(view->yearLabel()->text(), std::to_string(c.year));
    EXPECT_EQ(view->monthLabel()->text(), c.monthText);
  }
  // Values just outside 1 to 12 fall back to the first name and must not index past the table.
  for (const int64_t m : {0, 13, -1}) EXPECT_EQ(CalendarShowView::getMonthFromDate(m), "一月");
  EXPECT_EQ(CalendarShowView::getMonthFromDate(11), "十一月");
}

TEST(CalendarShow, LayoutAndTheGridsOwnReport) {
  auto view = CalendarShowView::create({5, 0, 290, 250});
  EXPECT_EQ(view->lastMonthButton()->frame(), (gfx::Rect{80, 2, 20, 20}));
  EXPECT_EQ(view->nextMonthButton()->frame(), (gfx::Rect{230, 2, 20, 20}));
  EXPECT_EQ(view->yearLabel()->frame(), (gfx::Rect{100, 2, 50, 20}));
  EXPECT_EQ(view->monthLabel()->frame(), (gfx::Rect{150, 2, 80, 20}));
  // Height 220 is the view's 250 less 5 for the pointer and 25 for the header.
  EXPECT_EQ(view->calender()->frame(), (gfx::Rect{0, 25, 290, 220}));
  view->showCurrentDate(day(2016, 5, 21));
  // The callback is called directly in the grid's place, so the grid itself stays on May.
  view->calendarUnitChangeGridWithYear(*view->calender(), 2016, 6);
  EXPECT_EQ(view->yearLabel()->text(), "2016");
  EXPECT_EQ(view->monthLabel()->text(), "6月");
  view->buttonAction(-1);
  EXPECT_EQ(view->monthLabel()->text(), "四月") << "an arrow steps from the month shown before, in words";
}

TEST(CalendarShow, APickedDayIsReportedAtOnce) {
  auto view = CalendarShowView::create({5, 0, 290, 250});
  // The test holds this pointer to the end because the view keeps its delegate weakly.
  auto picks = std::make_shared<Picks>();
  view->showCurrentDate(day(2016, 5, 21));
  // Picked before setDelegate, so the list must still be empty; the two later picks alone make up
  // the count of 2.
  view->calendarUnitSelectDay(*view->calender(), day(2016, 5, 2));
  EXPECT_TRUE(picks->dates.empty()) << "no delegate, no report";
  view->setDelegate(picks);
  for (const fnd::Date d : {day(2016, 5, 3), day(2031, 8, 9)}) view->calendarUnitSelectDay(*view->calender(), d);
  ASSERT_EQ(picks->dates.size(), 2u);
  EXPECT_EQ(picks->dates[1], day(2031, 8, 9)) << "a future day is reported like any other";
  EXPECT_EQ(view->selectDate(), day(2031, 8, 9));
  EXPECT_EQ(view->calender()->date(), day(2031, 8, 9));
  EXPECT_FALSE(view->isHidden()) << "the calendar does not close itself";
}

}  // namespace CalendarShowView_test
}  // namespace yrk
