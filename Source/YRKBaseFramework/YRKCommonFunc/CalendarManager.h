#pragma once
// CalendarManager: one Gregorian calendar fixed to GMT that answers the questions of month-view
// calendar controls and schedule pages: date components, days and weeks of a month, the first
// day of a week or month, month arithmetic and the weekday a month begins on.
//
// Every answer is the GMT view of a date, whatever the device's time zone. Weekdays run
// 1 = Sunday to 7 = Saturday; weeks start on the first weekday of the current locale. All
// operations are const and callable from any thread.

#include <cstdint>
#include <optional>
#include <string_view>

#include "Foundation/Calendar.h"
#include "Foundation/Date.h"

namespace yrk {

class CalendarManager {
 public:
  // A manager of its own (tests); the application uses the shared one.
  CalendarManager();
  CalendarManager(const CalendarManager&) = delete;
  CalendarManager& operator=(const CalendarManager&) = delete;

  // The one instance of the run, created on first use (thread-safe), never destroyed.
  static CalendarManager& sharedCalendarManager();

  // The date the text names in the format, read in GMT; empty when it does not parse.
  static std::optional<fnd::Date> getDateWithDateString(std::string_view text, std::string_view format);

  const fnd::Calendar& gregorianCalendar() const { return gregorianCalendar_; }

  // Year, month, day, weekday, weekday ordinal and week of month.
  fnd::DateComponents gregorianComponentsFromDate(fnd::Date date) const;
  // Day and hour.
  fnd::DateComponents gregorianComponentsFromDateWithDH(fnd::Date date) const;
  // Days of the date's month (28 to 31); 0 for a date the calendar cannot place.
  int64_t numberOfDaysInMonth(fnd::Date date) const;
  // Calendar weeks the date's month touches; 0 for a date the calendar cannot place.
  int64_t numberOfWeeksInMonth(fnd::Date date) const;
  // Start of the week (00:00 GMT of its first weekday) that holds the date.
  std::optional<fnd::Date> firstDayOfTheWeek(fnd::Date date) const;
  // 00:00 GMT of the first day of the date's month.
  std::optional<fnd::Date> firstDayOfTheMonth(fnd::Date date) const;
  // The date moved by that many months, the day clipped to the target month's length.
  std::optional<fnd::Date> dateByAddingMonthInterval(int64_t months, fnd::Date date) const;
  // Weekday (1 = Sunday) of the first day of the date's month; 0 when it cannot be placed.
  int64_t weekDayOfFirstDayInMonth(fnd::Date date) const;

 private:
  fnd::Calendar gregorianCalendar_;
};

}  // namespace yrk
