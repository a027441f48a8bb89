/*
 * Answers month-view questions by passing each one to a single Gregorian calendar with a zero
 * offset. Where the calendar gives no answer, counts and weekdays come back as 0 and dates as an
 * empty optional, so callers must check before use.
 */
#include "CalendarManager.h"

#include <string>

#include "Foundation/DateFormatter.h"

namespace yrk {

CalendarManager::CalendarManager() : gregorianCalendar_(fnd::TimeZone::fixed(0)) {}

CalendarManager& CalendarManager::sharedCalendarManager() {
  static CalendarManager* instance = new CalendarManager();
  return *instance;
}

std::optional<fnd::Date> CalendarManager::getDateWithDateString(std::string_view text, std::string_view format) {
  // The fixed POSIX locale keeps parsing independent of the user's settings, and the zero offset
  // matches the calendar's.
  return fnd::DateFormatter::parse(text, format, fnd::Locale::posix(), fnd::TimeZone::fixed(0));
}

fnd::DateComponents CalendarManager::gregorianComponentsFromDate(fnd::Date date) const {
  return gregorianCalendar_.components(fnd::kUnitYear | fnd::kUnitMonth | fnd::kUnitDay | fnd::kUnitWeekday |
                                           fnd::kUnitWeekdayOrdinal | fnd::kUnitWeekOfMonth,
                                       date);
}

fnd::DateComponents CalendarManager::gregorianComponentsFromDateWithDH(fnd::Date date) const {
  // Only the units asked for are filled in; month and year stay unset here.
  return gregorianCalendar_.components(fnd::kUnitDay | fnd::kUnitHour, date);
}

int64_t CalendarManager::numberOfDaysInMonth(fnd::Date date) const {
  const std::optional<fnd::CalendarRange> range = gregorianCalendar_.range(fnd::kUnitDay, fnd::kUnitMonth, date);
  return range ? range->length : 0;
}

int64_t CalendarManager::numberOfWeeksInMonth(fnd::Date date) const {
  // Partial weeks count too: with Sunday starts, July 2016 begins on a Friday and touches six
  // weeks.
  const std::optional<fnd::CalendarRange> range =
      gregorianCalendar_.range(fnd::kUnitWeekOfMonth, fnd::kUnitMonth, date);
  return range ? range->length : 0;
}

std::optional<fnd::Date> CalendarManager::firstDayOfTheWeek(fnd::Date date) const {
  const std::optional<fnd::DateInterval> week = gregorianCalendar_.dateInterval(fnd::kUnitWeekOfMonth, date);
  if (!week) return std::nullopt;
  return week->start;
}

std::optional<fnd::Date> CalendarManager::firstDayOfTheMonth(fnd::Date date) const {
  const std::optional<fnd::DateInterval> month = gregorianCalendar_.dateInterval(fnd::kUnitMonth, date);
  if (!month) return std::nullopt;
  return month->start;
}

std::optional<fnd::Date> CalendarManager::dateByAddingMonthInterval(int64_t months, fnd::Date date) const {
  // Clipping is not undone by going back: 31 January 2016 plus 1 is 29 February, and minus 1 from
  // there is 29 January.
  return gregorianCalendar_.dateByAdding(fnd::kUnitMonth, months, date);
}

int64_t CalendarManager::weekDayOfFirstDayInMonth(fnd::Date date) const {
  const std::optional<fnd::Date> first = firstDayOfTheMonth(date);
  if (!first) return 0;
  const int64_t weekday = gregorianCalendar_.component(fnd::kUnitWeekday, *first);
  // Maps the calendar's undefined marker to 0, which lies outside the weekdays 1 to 7.
  return weekday == fnd::Calendar::kUndefined ? 0 : weekday;
}

}  // namespace yrk
