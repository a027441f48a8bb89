// The GMT calendar of the month views: month lengths and weeks, first days, month arithmetic and
// the GMT view of dates whatever the local zone.
#include "CalendarManager.h"

#include <gtest/gtest.h>

#include "Foundation/Calendar.h"

namespace yrk {
namespace CalendarManager_test {

// Seconds since 1970 of a GMT wall time.
fnd::Date gmt(int y, int m, int d, int h = 0, int min = 0) {
  fnd::Calendar calendar(fnd::TimeZone::fixed(0));
  fnd::DateComponents c;
  c.year = y;
  c.month = m;
  c.day = d;
  c.hour = h;
  c.minute = min;
  return *calendar.date(c);
}

class CalendarManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Week rules come from the locale; a far-east local zone shows that answers stay in GMT.
    fnd::Locale::setCurrent(fnd::Locale("en_US"));
    fnd::TimeZone::setLocal(fnd::TimeZone::fixed(8 * 3600));
    manager_ = std::make_unique<CalendarManager>();
  }
  void TearDown() override {
    fnd::Locale::setCurrent(std::nullopt);
    fnd::TimeZone::setLocal(std::nullopt);
  }
  std::unique_ptr<CalendarManager> manager_;
};

TEST_F(CalendarManagerTest, MonthLengthsWeeksAndFirstWeekday) {
  struct Case {
    fnd::Date date;
    int64_t days, weeks, firstWeekday;
  } cases[] = {
      {gmt(2016, 2, 10), 29, 5, 2},  // leap February, starts on a Monday
      {gmt(2015, 2, 28, 23), 28, 4, 1},
      {gmt(2016, 5, 31), 31, 5, 1},  // 1 May 2016 was a Sunday
      {gmt(2016, 7, 1), 31, 6, 6},   // Friday start: July 2016 touches six weeks
  };
  for (const Case& c : cases) {
    EXPECT_EQ(manager_->numberOfDaysInMonth(c.date), c.days);
    EXPECT_EQ(manager_->numberOfWeeksInMonth(c.date), c.weeks);
    EXPECT_EQ(manager_->weekDayOfFirstDayInMonth(c.date), c.firstWeekday);
  }
}

TEST_F(CalendarManagerTest, AnswersAreTheGmtViewOfADate) {
  // 23:30 on 31 May at GMT+8 is 15:30 GMT; 01:00 on 1 June at GMT+8 is 17:00 GMT on 31 May.
  for (fnd::Date date : {gmt(2016, 5, 31, 15, 30), gmt(2016, 5, 31, 17)}) {
    const fnd::DateComponents c = manager_->gregorianComponentsFromDate(date);
    EXPECT_EQ(c.year, 2016);
    EXPECT_EQ(c.month, 5);
    EXPECT_EQ(c.day, 31);
    EXPECT_EQ(c.weekday, 3);  // Tuesday
    EXPECT_EQ(c.weekdayOrdinal, 5);
    EXPECT_EQ(c.weekOfMonth, 5);
  }
  const fnd::DateComponents dh = manager_->gregorianComponentsFromDateWithDH(gmt(2016, 5, 31, 17));
  EXPECT_EQ(dh.day, 31);
  EXPECT_EQ(dh.hour, 17);
  EXPECT_FALSE(dh.month.has_value());

  EXPECT_EQ(manager_->firstDayOfTheMonth(gmt(2016, 5, 31, 17)), gmt(2016, 5, 1));
  EXPECT_EQ(manager_->firstDayOfTheWeek(gmt(2016, 5, 4, 12)), gmt(2016, 5, 1)) << "weeks start on Sunday in en_US";
}

TEST_F(CalendarManagerTest, MonthArithmeticClipsTheDay) {
  EXPECT_EQ(manager_->dateByAddingMonthInterval(1, gmt(2016, 1, 31)), gmt(2016, 2, 29));
  EXPECT_EQ(manager_->dateByAddingMonthInterval(1, gmt(2016, 1, 1)), gmt(2016, 2, 1));
  EXPECT_EQ(manager_->dateByAddingMonthInterval(-1, gmt(2016, 3, 31, 9)), gmt(2016, 2, 29, 9));
  EXPECT_EQ(manager_->dateByAddingMonthInterval(12, gmt(2016, 2, 29)), gmt(2017, 2, 28));
}

TEST_F(CalendarManagerTest, ParsesTextInGmt) {
  EXPECT_EQ(CalendarManager::getDateWithDateString("2016-07-01", "yyyy-MM-dd"), gmt(2016, 7, 1));
  EXPECT_EQ(CalendarManager::getDateWithDateString("2016-07-01 08:30", "yyyy-MM-dd HH:mm"), gmt(2016, 7, 1, 8, 30));
  EXPECT_FALSE(CalendarManager::getDateWithDateString("2016/07/01", "yyyy-MM-dd"));
  EXPECT_FALSE(CalendarManager::getDateWithDateString("", "yyyy-MM-dd"));
}

TEST_F(CalendarManagerTest, SharedInstanceIsOne) {
  EXPECT_EQ(&CalendarManager::sharedCalendarManager(), &CalendarManager::sharedCalendarManager());
  EXPECT_EQ(CalendarManager::sharedCalendarManager().gregorianCalendar().timeZone().secondsFromGMT(), 0);
}

}  // namespace CalendarManager_test
}  // namespace yrk
