// The month calendar: weeks from Sunday in UTC, the first and last day's cells, months across
// year ends and leap years, and the chosen day kept across month changes.
#include "CalendarUnitView.h"

#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

#include "CivilDate.h"
#include "LoadingTestSupport.h"

namespace yrk {
namespace CalendarUnitView_test {

fnd::Date utc(int64_t y, int64_t m, int64_t d, double seconds = 0) {
  return fnd::Date(double(civil::daysFromCivil(y, m, d)) * 86400.0 + seconds);
}

struct Listener : CalendarUnitViewDelegate {
  std::vector<fnd::Date> days;
  std::vector<std::pair<int64_t, int64_t>> months;
  void calendarUnitSelectDay(CalendarUnitView&, fnd::Date day) override { days.push_back(day); }
  void calendarUnitChangeGridWithYear(CalendarUnitView&, int64_t year, int64_t month) override {
    months.emplace_back(year, month);
  }
};

class CalendarTest : public test::LoadingWindowTest {
 protected:
  std::shared_ptr<CalendarUnitView> show(fnd::Date month) {
    auto view = std::make_shared<CalendarUnitView>(gfx::Rect{0, 0, 280, 260}, month);
    view->setDelegate(listener);
    window->addSubview(view);
    driver.runUntilIdle();
    return view;
  }
  static std::shared_ptr<CalendarCell> cell(CalendarUnitView& view, int64_t row, int64_t column) {
    return std::dynamic_pointer_cast<CalendarCell>(view.currentGrid()->filedCell(GridIndexPath(row, column)));
  }
  static int64_t dayIn(CalendarUnitView& view, int64_t row, int64_t column) {
    auto c = cell(view, row, column);
    return c && c->complexDate() ? c->complexDate()->gregorianDay() : 0;
  }
  std::shared_ptr<Listener> listener = std::make_shared<Listener>();
};

TEST_F(CalendarTest, MonthsStartInTheirWeekdayColumnAndTakeTheirWeeks) {
  struct Case {
    int64_t year, month, firstColumn, rows, days;
  } cases[] = {
      {2026, 2, 1, 4, 28},   // 1st a Sunday, 28 days: exactly four rows
      {2025, 11, 7, 6, 30},  // 1st a Saturday: six rows
      {2024, 2, 5, 5, 29},   // leap February
      {2023, 12, 6, 6, 31},  // the year's last month
      {2024, 1, 2, 5, 31},   // and the next year's first
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.year << "-" << c.month);
    auto view = show(utc(c.year, c.month, 15, 3600));
    auto& grid = *view->currentGrid();
    EXPECT_EQ(grid.rowCount(), c.rows);
    EXPECT_EQ(grid.columnCount(), 7);
    EXPECT_EQ(dayIn(*view, 1, c.firstColumn), 1);
    if (c.firstColumn > 1) {
      auto before = cell(*view, 1, c.firstColumn - 1);
      ASSERT_TRUE(before);
      EXPECT_FALSE(before->complexDate());
      EXPECT_FALSE(before->isUserInteractionEnabled());
    }
    // The last day sits where the count puts it, and the slot after it is empty.
    const int64_t lastSlot = c.firstColumn - 1 + c.days;  // counted from 1
    const int64_t lastRow = (lastSlot - 1) / 7 + 1, lastColumn = (lastSlot - 1) % 7 + 1;
    EXPECT_EQ(lastRow, c.rows);
    EXPECT_EQ(dayIn(*view, lastRow, lastColumn), c.days);
    if (lastColumn < 7) {
      EXPECT_FALSE(cell(*view, lastRow, lastColumn + 1)->complexDate());
    }
    // Borders: top and right inside, top, right and bottom in the last row, no right at column 7.
    EXPECT_EQ(cell(*view, 1, 1)->borderType(), 3);
    EXPECT_EQ(cell(*view, 1, 7)->borderType(), 1);
    EXPECT_EQ(cell(*view, c.rows, 1)->borderType(), 7);
    EXPECT_EQ(cell(*view, c.rows, 7)->borderType(), 5);
    ASSERT_FALSE(listener->months.empty());
    EXPECT_EQ(listener->months.back(), std::make_pair(c.year, c.month));
    view->removeFromSuperview();
  }
}

TEST_F(CalendarTest, ChangingMonthsAcrossTheYearEndKeepsTheChosenDay) {
  auto view = show(utc(2025, 12, 1));
  view->didSelectDayOnCalendarUnitView(utc(2025, 12, 31, 600));
  EXPECT_TRUE(cell(*view, 5, 4)->selected());  // Wed 31 Dec 2025
  listener->months.clear();

  view->showNextMonth();
  driver.runUntilIdle();
  EXPECT_EQ(listener->months, (std::vector<std::pair<int64_t, int64_t>>{{2026, 1}}));
  EXPECT_EQ(dayIn(*view, 1, 5), 1);  // Thu 1 Jan 2026
  EXPECT_FALSE(view->currentGrid()->selectGridCell());

  view->showPreMonth();
  driver.runUntilIdle();
  EXPECT_EQ(listener->months.back(), std::make_pair(int64_t(2025), int64_t(12)));
  EXPECT_TRUE(cell(*view, 5, 4)->selected());
  EXPECT_TRUE(listener->days.empty()) << "restoring the chosen day reports no tap";

  // Jumping to a date of another month shows that month with the day chosen.
  view->didSelectDayOnCalendarUnitView(utc(2024, 2, 29));
  driver.runUntilIdle();
  EXPECT_EQ(listener->months.back(), std::make_pair(int64_t(2024), int64_t(2)));
  auto leapDay = cell(*view, 5, 5);
  ASSERT_TRUE(leapDay && leapDay->complexDate());
  EXPECT_EQ(leapDay->complexDate()->gregorianDay(), 29);
  EXPECT_TRUE(leapDay->selected());
  EXPECT_EQ(leapDay->backgroundColor(), CalendarUnitView::kSelectedBackground);
}

TEST_F(CalendarTest, TappingADayReportsItsDate) {
  auto view = show(utc(2026, 4, 10));
  auto day = cell(*view, 2, 6);  // Fri 10 Apr 2026
  ASSERT_TRUE(day);
  ASSERT_TRUE(driver.tap(*day));
  ASSERT_EQ(listener->days.size(), 1u);
  EXPECT_EQ(listener->days[0], utc(2026, 4, 10));
  EXPECT_TRUE(day->selected());
  // An empty cell before the 1st takes no touch.
  auto empty = cell(*view, 1, 1);
  ASSERT_FALSE(empty->complexDate());
  driver.tap(*empty);
  EXPECT_EQ(listener->days.size(), 1u);
}

TEST(ComplexDateTest, DaysArePlacedByTheirUtcDate) {
  // 00:30 on 1 March at UTC+8 is 16:30 on 28 February in UTC.
  ComplexDate date(utc(2026, 3, 1) - 7.5 * 3600);
  EXPECT_EQ(date.gregorianMonth(), 2);
  EXPECT_EQ(date.gregorianDay(), 28);
  EXPECT_EQ(date.gregorianWeekDay(), 7);
  EXPECT_EQ(date.gregorianWeekOfMonth(), 4);
  EXPECT_EQ(date.indexPath()->stringOfIndexPath(), "4-7");

  auto next = date.dateByAddingMonthInterval(1);
  EXPECT_EQ(next->gregorianMonth(), 3);
  EXPECT_EQ(next->gregorianDay(), 28);
  auto first = date.firstDayOfMonth();
  EXPECT_EQ(first->date(), utc(2026, 2, 1));
  EXPECT_EQ(date.dateByAddingDayInterval(1)->gregorianMonth(), 3);

  const int64_t revision = date.componentRevision();
  date.setDate(date.date());
  EXPECT_EQ(date.componentRevision(), revision);
  date.setDate(utc(2024, 12, 31));
  EXPECT_EQ(date.componentRevision(), revision + 1);
  EXPECT_EQ(date.gregorianYear(), 2024);
  EXPECT_EQ(date.weeksOfMonth(), 5);
}

}  // namespace CalendarUnitView_test
}  // namespace yrk
