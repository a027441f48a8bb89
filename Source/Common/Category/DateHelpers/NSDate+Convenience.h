#pragma once
// Date helper sets: NSDateFormatter(Util), NSDate(Convenience) and NSDate(Int2Date).
//
// Three notions of "day" meet here and in the calendar manager; keep them apart:
//  - NSDate_Convenience and NSDate_Int2Date work in the Gregorian calendar of the device's time
//    zone (fnd::TimeZone::local(), followed when it changes);
//  - NSDate_Convenience::todayString is always the date in UTC+8, whatever the device's zone;
//  - CalendarManager (the month calendar's) works in UTC.
//
// Weeks start on Monday (the start and end of the week, the same-week test of integer dates).
// Every function may be called from any thread.

#include <cstdint>
#include <optional>
#include <string>

#include "Foundation/Calendar.h"
#include "Foundation/Date.h"
#include "Foundation/DateFormatter.h"

namespace yrk {

namespace NSDateFormatter_Util {

inline constexpr const char kDefaultFormat[] = "yyyy-MM-dd HH:mm:ss";

// The one shared formatter: "yyyy-MM-dd HH:mm:ss" with the device's locale and the device's zone
// as it was at first use. Read-only after creation.
const fnd::DateFormatter& defaultFormatter();
// A new formatter of `format` with the device's locale and time zone.
fnd::DateFormatter dateFormatterWithFormat(const std::string& format);

}  // namespace NSDateFormatter_Util

namespace NSDate_Convenience {

// A Gregorian calendar in the device's zone, weeks starting on Monday.
fnd::Calendar deviceCalendar();

int32_t year(fnd::Date date);
int32_t month(fnd::Date date);
int32_t day(fnd::Date date);
int32_t hour(fnd::Date date);
int32_t minute(fnd::Date date);
int32_t second(fnd::Date date);
// The weekday of the first day of the date's month, Monday = 1 ... Sunday = 7.
int32_t firstWeekDayInMonth(fnd::Date date);
// The date moved by calendar months (the day clamped to the month's end), days (wall time kept)
// or hours; negative counts move back.
fnd::Date offsetMonth(fnd::Date date, int32_t months);
fnd::Date offsetDay(fnd::Date date, int32_t days);
fnd::Date offsetHours(fnd::Date date, int32_t hours);
int32_t numDaysInMonth(fnd::Date date);

// 00:00 of the date's day.
fnd::Date dateStartOfDay(fnd::Date date);
// 00:00 of the Monday of the current week, and of the Sunday that ends it (Monday + 6 days).
fnd::Date dateStartOfWeek();
fnd::Date dateEndOfWeek();

// Today in UTC+8 as "yyyy-mm-dd": the current time plus 28800 seconds, written as a UTC date.
std::string todayString();

// The date written with the shared default formatter.
std::string descriptionForCurrentLocale(fnd::Date date);

// Years, months, days, hours, minutes and seconds from now to `date`.
fnd::DateComponents dateComponentFromEndDate(fnd::Date date);
// The count-down text to a future date; empty for a date now or past.
std::optional<std::string> descriptionFromNow(fnd::Date date);
// The count-down text, first rule that applies: "%ld年%ld月%ld天" (years >= 1), "%ld月%ld天"
// (months >= 1), "%ld天%02.0f小时" (days >= 1), "%2.0f小时%02.0f分" (hours >= 1), else
// "%2.0f分%02.0f秒". Fields not set count as 0.
std::string descriptionForDateComponent(const fnd::DateComponents& components);

// True without a last date, or when the two differ in year, month, day or hour; otherwise true
// only when the new minute less the last minute is greater than `minutePadding`.
bool overTimeLastDate(std::optional<fnd::Date> lastDate, fnd::Date newDate, int64_t minutePadding);

}  // namespace NSDate_Convenience

namespace NSDate_Int2Date {

// Kinds of integer dates: a bit set of parts in a text of digits, or one of the special kinds.
enum Int2DateType : int32_t {
  Int2DateTypeYear = 1,
  Int2DateTypeMonth = 2,
  Int2DateTypeDay = 8,
  Int2DateTypeHour = 16,
  Int2DateTypeMinute = 32,
  Int2DateTypeSecond = 64,
  Int2DateTypePacked = 128,  // minute bits 0-5, hour bits 6-10, day bits 11-15
  Int2DateTypeTime = 256,    // hhmm or hhmmss
  Int2DateTypeWeek = 512,    // same-period test only
};
inline constexpr int32_t kInt2DateTypeYMD = Int2DateTypeYear | Int2DateTypeMonth | Int2DateTypeDay;

// The parts an integer date names, before they become a date (for tests and callers that want
// the parts themselves). A part not requested or not present stays empty.
fnd::DateComponents int2date_ComponentsFromIntDate(int32_t value, int32_t type);
// The date of those parts in the device zone's Gregorian calendar (parts not set take the
// calendar's defaults: year 1, January, day 1, 00:00:00). Empty when they name no date.
std::optional<fnd::Date> int2date_DateFromIntDate(int32_t value, int32_t type);
// Same month (type 2), same day (8) or same Monday-started week (512) of two yyyymmdd integers;
// false for any other type.
bool int2date_isSameWithCurDate(int32_t current, int32_t previous, int32_t type);

}  // namespace NSDate_Int2Date

}  // namespace yrk
