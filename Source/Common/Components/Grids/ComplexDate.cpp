/*
 * Derives the Gregorian fields of an instant on construction and again when its date changes, so
 * the getters only read stored values. The shared calendar supplies the components, the month's
 * length and the weekday of the 1st, and compute() works out the week numbers from them. The date
 * arithmetic leaves this object alone and returns new ones.
 */
#include "ComplexDate.h"

#include "CalendarManager.h"
#include "Foundation/Text.h"

namespace yrk {

ComplexDate::ComplexDate(fnd::Date date) : date_(date) { compute(); }

std::shared_ptr<ComplexDate> ComplexDate::complexDateOfFirstMonthDayFromTheDate(fnd::Date date) {
  const auto first = CalendarManager::sharedCalendarManager().firstDayOfTheMonth(date);
  return std::make_shared<ComplexDate>(first.value_or(date));
}

void ComplexDate::setDate(fnd::Date date) {
  if (date == date_) return;
  date_ = date;
  compute();
}

void ComplexDate::compute() {
  const CalendarManager& calendar = CalendarManager::sharedCalendarManager();
  gregorian_ = calendar.gregorianComponentsFromDate(date_);
  daysOfMonth_ = calendar.numberOfDaysInMonth(date_);
  const int64_t firstWeekday = calendar.weekDayOfFirstDayInMonth(date_);
  ++revision_;
  // With no weekday for the 1st, or no day, there is nothing to count from; the zero keeps the
  // previous date's week count from lingering.
  if (firstWeekday < 1 || !gregorian_.day) {
    weeksOfMonth_ = 0;
    return;
  }
  // Weeks run Sunday to Saturday: the 1st sits in column firstWeekday of week 1.
  const int64_t leading = firstWeekday - 1;
  // With the 1st on a Saturday, leading is 6, so the 30th gives (29 + 6) / 7 + 1 = week 6.
  gregorian_.weekOfMonth = (*gregorian_.day - 1 + leading) / 7 + 1;
  // Adding 6 rounds the division up: 30 days after 6 empty slots give 42 / 7 = 6 weeks.
  weeksOfMonth_ = (daysOfMonth_ + leading + 6) / 7;
}

std::shared_ptr<ComplexDate> ComplexDate::dateByAddingDayInterval(int64_t days) const {
  return std::make_shared<ComplexDate>(date_ + double(days) * 86400.0);
}

std::shared_ptr<ComplexDate> ComplexDate::dateByAddingMonthInterval(int64_t months) const {
  const auto moved = CalendarManager::sharedCalendarManager().dateByAddingMonthInterval(months, date_);
  // When the calendar yields no date, the result is a copy of this one, never null.
  return std::make_shared<ComplexDate>(moved.value_or(date_));
}

std::shared_ptr<ComplexDate> ComplexDate::firstDayOfMonth() const {
  return complexDateOfFirstMonthDayFromTheDate(date_);
}

GridIndexPathPtr ComplexDate::indexPath() const {
  return GridIndexPath::indexPathForRow(gregorianWeekOfMonth(), gregorianWeekDay());
}

std::string ComplexDate::description() const {
  return fnd::format("year: %lld month: %lld day: %lld weekday: %lld weekdayOrdinal: %lld weekOfMonth: %lld",
                     (long long)gregorianYear(), (long long)gregorianMonth(), (long long)gregorianDay(),
                     (long long)gregorianWeekDay(), (long long)gregorianWeekdayOrdinal(),
                     (long long)gregorianWeekOfMonth());
}

}  // namespace yrk
