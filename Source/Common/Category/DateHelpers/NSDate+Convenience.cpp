/*
 * Turns dates into calendar parts, moved dates and texts, and unpacks integer dates into parts and
 * then dates. Nearly all of it goes through one cached calendar in the device's zone, guarded by a
 * mutex and handed out by value, so callers work on their own copy without the lock. Its Monday
 * week start is what the same-week test relies on. Integer dates are first split into parts
 * without range checks, and the calendar then decides whether the parts name a date.
 */
#include "NSDate+Convenience.h"

#include <cstdio>
#include <mutex>

namespace yrk {

namespace nsdate_convenience_detail {

constexpr double kChinaOffsetSeconds = 28800;
// Weekdays are numbered from Sunday = 1, so Monday is 2.
constexpr int kMonday = 2;

// The device zone's calendar, made again only when the device's zone changes (the integer-date
// conversions run once per chart bar, so the calendar is not rebuilt per call).
fnd::Calendar cachedDeviceCalendar() {
  static std::mutex mutex;
  static std::optional<fnd::Calendar> calendar;
  const fnd::TimeZone zone = fnd::TimeZone::local();
  std::lock_guard lock(mutex);
  // A new zone replaces the whole calendar, so the week settings must be applied again with it.
  if (!calendar || !(calendar->timeZone() == zone)) {
    calendar.emplace(zone, fnd::Locale::current());
    calendar->setFirstWeekday(kMonday);
    calendar->setMinimumDaysInFirstWeek(1);
  }
  // The copy is made while the lock is still held, so another thread cannot replace the calendar
  // halfway through.
  return *calendar;
}

int32_t part(fnd::CalendarUnit unit, fnd::Date date) {
  // A part the calendar cannot give is reported as 0, not as the undefined marker.
  const int64_t value = cachedDeviceCalendar().component(unit, date);
  return value == fnd::Calendar::kUndefined ? 0 : static_cast<int32_t>(value);
}

fnd::Date moved(fnd::CalendarUnit unit, int64_t count, fnd::Date date) {
  // When the calendar finds no result, the date comes back unmoved.
  return cachedDeviceCalendar().dateByAdding(unit, count, date).value_or(date);
}

std::string printed(const char* format, auto... values) {
  // The longest text, three longs of up to 20 characters with three signs of 3 bytes each in
  // UTF-8, fits in 96 bytes. The values must match the format exactly: long for %ld, double for
  // %.0f.
  char buffer[96];
  std::snprintf(buffer, sizeof buffer, format, values...);
  return buffer;
}

}  // namespace nsdate_convenience_detail

namespace NSDateFormatter_Util {

const fnd::DateFormatter& defaultFormatter() {
  static const fnd::DateFormatter formatter(kDefaultFormat, fnd::Locale::current(), fnd::TimeZone::local());
  return formatter;
}

fnd::DateFormatter dateFormatterWithFormat(const std::string& format) {
  // Unlike the shared formatter, this one takes the locale and zone in force at each call.
  return fnd::DateFormatter(format, fnd::Locale::current(), fnd::TimeZone::local());
}

}  // namespace NSDateFormatter_Util

namespace NSDate_Convenience {

using nsdate_convenience_detail::moved;
using nsdate_convenience_detail::part;

fnd::Calendar deviceCalendar() { return nsdate_convenience_detail::cachedDeviceCalendar(); }

int32_t year(fnd::Date date) { return part(fnd::kUnitYear, date); }
int32_t month(fnd::Date date) { return part(fnd::kUnitMonth, date); }
int32_t day(fnd::Date date) { return part(fnd::kUnitDay, date); }
int32_t hour(fnd::Date date) { return part(fnd::kUnitHour, date); }
int32_t minute(fnd::Date date) { return part(fnd::kUnitMinute, date); }
int32_t second(fnd::Date date) { return part(fnd::kUnitSecond, date); }

int32_t firstWeekDayInMonth(fnd::Date date) {
  const fnd::Calendar calendar = deviceCalendar();
  const auto month = calendar.dateInterval(fnd::kUnitMonth, date);
  if (!month) return 0;
  const int64_t weekday = calendar.component(fnd::kUnitWeekday, month->start);  // 1 = Sunday
  // Turns Sunday = 1 into Monday = 1: Sunday gives (1 + 5) % 7 + 1 = 7, Monday (2 + 5) % 7 + 1 =
  // 1, Friday (6 + 5) % 7 + 1 = 5.
  return static_cast<int32_t>((weekday + 5) % 7 + 1);
}

fnd::Date offsetMonth(fnd::Date date, int32_t months) { return moved(fnd::kUnitMonth, months, date); }
fnd::Date offsetDay(fnd::Date date, int32_t days) { return moved(fnd::kUnitDay, days, date); }
fnd::Date offsetHours(fnd::Date date, int32_t hours) { return moved(fnd::kUnitHour, hours, date); }

int32_t numDaysInMonth(fnd::Date date) {
  const auto range = deviceCalendar().range(fnd::kUnitDay, fnd::kUnitMonth, date);
  return range ? static_cast<int32_t>(range->length) : 0;
}

fnd::Date dateStartOfDay(fnd::Date date) { return deviceCalendar().startOfDay(date); }

fnd::Date dateStartOfWeek() {
  const fnd::Calendar calendar = deviceCalendar();
  const fnd::Date today = calendar.startOfDay(fnd::Date::now());
  const int64_t weekday = calendar.component(fnd::kUnitWeekday, today);
  // Days since Monday: 0 on a Monday, 6 on a Sunday. Moving by calendar days, not by 86400
  // seconds, keeps midnight when a clock change falls within the week.
  return moved(fnd::kUnitDay, -((weekday + 5) % 7), today);
}

fnd::Date dateEndOfWeek() { return moved(fnd::kUnitDay, 6, dateStartOfWeek()); }

std::string todayString() {
  // At 16:00 UTC on 1 March the shifted time reads 00:00 on 2 March, which is the day in UTC+8.
  // The formatter must stay on UTC, or the zone would be counted twice.
  return fnd::DateFormatter::format(fnd::Date::now() + nsdate_convenience_detail::kChinaOffsetSeconds, "yyyy-MM-dd",
                                    fnd::Locale::posix(), fnd::TimeZone::utc());
}

std::string descriptionForCurrentLocale(fnd::Date date) {
  return NSDateFormatter_Util::defaultFormatter().string(date);
}

fnd::DateComponents dateComponentFromEndDate(fnd::Date date) {
  constexpr fnd::CalendarUnits units =
      fnd::kUnitYear | fnd::kUnitMonth | fnd::kUnitDay | fnd::kUnitHour | fnd::kUnitMinute | fnd::kUnitSecond;
  // Larger units are filled first and smaller ones take the rest: 26 hours ahead gives 1 day and 2
  // hours.
  return deviceCalendar().components(units, fnd::Date::now(), date);
}

std::optional<std::string> descriptionFromNow(fnd::Date date) {
  if (date.timeIntervalSinceNow() <= 0) return std::nullopt;
  return descriptionForDateComponent(dateComponentFromEndDate(date));
}

std::string descriptionForDateComponent(const fnd::DateComponents& c) {
  using nsdate_convenience_detail::printed;
  const long years = static_cast<long>(c.year.value_or(0));
  const long months = static_cast<long>(c.month.value_or(0));
  const long days = static_cast<long>(c.day.value_or(0));
  // Held as doubles because the formats print them with %.0f; %2.0f pads with a space and %02.0f
  // with a zero, so 3 hours 7 minutes gives " 3小时07分".
  const double hours = static_cast<double>(c.hour.value_or(0));
  const double minutes = static_cast<double>(c.minute.value_or(0));
  const double seconds = static_cast<double>(c.second.value_or(0));
  if (years >= 1) return printed("%ld年%ld月%ld天", years, months, days);
  if (months >= 1) return printed("%ld月%ld天", months, days);
  if (days >= 1) return printed("%ld天%02.0f小时", days, hours);
  if (hours >= 1) return printed("%2.0f小时%02.0f分", hours, minutes);
  return printed("%2.0f分%02.0f秒", minutes, seconds);
}

bool overTimeLastDate(std::optional<fnd::Date> lastDate, fnd::Date newDate, int64_t minutePadding) {
  if (!lastDate) return true;
  constexpr fnd::CalendarUnits units =
      fnd::kUnitYear | fnd::kUnitMonth | fnd::kUnitDay | fnd::kUnitHour | fnd::kUnitMinute;
  const fnd::Calendar calendar = deviceCalendar();
  const fnd::DateComponents last = calendar.components(units, *lastDate);
  const fnd::DateComponents next = calendar.components(units, newDate);
  // Minutes can only be compared within the same hour. From 10:58 to 11:01 the hour differs, so
  // the answer is true whatever the padding.
  if (last.year != next.year || last.month != next.month || last.day != next.day || last.hour != next.hour)
    return true;
  // Seconds are not read. From 10:05 to 10:09 the difference is 4, which exceeds a padding of 3
  // but not of 4.
  return next.minute.value_or(0) - last.minute.value_or(0) > minutePadding;
}

}  // namespace NSDate_Convenience

namespace NSDate_Int2Date {

fnd::DateComponents int2date_ComponentsFromIntDate(int32_t value, int32_t type) {
  fnd::DateComponents parts;
  // An exact match, not a bit test, and placed before the sign check because it reads raw bits.
  // For example 6750 = 3 * 2048 + 9 * 64 + 30, which is day 3, 09:30.
  if (type == Int2DateTypePacked) {
    const uint32_t v = static_cast<uint32_t>(value);
    parts.minute = v & 0x3F;
    parts.hour = (v >> 6) & 0x1F;
    parts.day = (v >> 11) & 0x1F;
    return parts;
  }
  // Integer dates are never negative; a negative value names no parts.
  if (value < 0) return parts;
  std::string text = std::to_string(value);
  // Callers check that enough digits are there first, since std::stoi throws on an empty text.
  auto digits = [&](size_t from, size_t count) { return static_cast<int64_t>(std::stoi(text.substr(from, count))); };
  if (type == Int2DateTypeTime) {
    // Five or more digits are read from the right as seconds, then minutes, and the rest is the
    // hour: 93015 is 9:30:15.
    if (text.size() >= 5) {
      const size_t n = text.size();
      parts.second = digits(n - 2, 2);
      parts.minute = digits(n - 4, 2);
      parts.hour = digits(0, n - 4);
    } else {
      // Restores the leading zeros an integer loses: 930 becomes "0930" and 5 becomes "0005", five
      // past midnight.
      text.insert(0, 4 - text.size(), '0');
      parts.hour = digits(0, 2);
      parts.minute = digits(2, 2);
    }
    return parts;
  }
  // p marks the next unread digit. A part is taken only when requested and when enough digits
  // remain, otherwise p stays put: 123 as year, month and day has no year, month 12, and no day
  // from the single digit left.
  size_t p = 0;
  auto remains = [&](size_t n) { return text.size() >= p + n; };
  if ((type & Int2DateTypeYear) && text.size() >= 4) {
    parts.year = digits(0, 4);
    p = 4;
  }
  if ((type & Int2DateTypeMonth) && remains(2)) {
    parts.month = digits(p, 2);
    p += 2;
  }
  if ((type & Int2DateTypeDay) && remains(2)) {
    parts.day = digits(p, 2);
    p += 2;
  }
  if (type & Int2DateTypeHour) {
    // An odd digit count with nothing read yet means the hour lost its leading zero: 930 gives
    // hour 9 and leaves "30" for the minute.
    if (p == 0 && !text.empty() && text.size() % 2 == 1) {
      parts.hour = digits(0, 1);
      p = 1;
    } else if (remains(2)) {
      parts.hour = digits(p, 2);
      p += 2;
    }
  }
  if ((type & Int2DateTypeMinute) && remains(2)) {
    parts.minute = digits(p, 2);
    p += 2;
  }
  if ((type & Int2DateTypeSecond) && remains(2)) {
    parts.second = digits(p, 2);
    p += 2;
  }
  return parts;
}

std::optional<fnd::Date> int2date_DateFromIntDate(int32_t value, int32_t type) {
  return NSDate_Convenience::deviceCalendar().date(int2date_ComponentsFromIntDate(value, type));
}

bool int2date_isSameWithCurDate(int32_t current, int32_t previous, int32_t type) {
  switch (type) {
    case Int2DateTypeMonth:
      // Dropping the two day digits leaves year and month: 20160705 / 100 = 201607.
      return current / 100 == previous / 100;
    case Int2DateTypeDay:
      return current == previous;
    case Int2DateTypeWeek: {
      if (current == previous) return true;
      // The week type holds no part bits, so both integers are parsed as year, month and day.
      const auto a = int2date_DateFromIntDate(current, kInt2DateTypeYMD);
      const auto b = int2date_DateFromIntDate(previous, kInt2DateTypeYMD);
      if (!a || !b) return false;
      const fnd::Calendar calendar = NSDate_Convenience::deviceCalendar();
      const auto weekA = calendar.dateInterval(fnd::kUnitWeekOfYear, *a);
      const auto weekB = calendar.dateInterval(fnd::kUnitWeekOfYear, *b);
      // Comparing week starts instead of week numbers also works across a new year: 20151231 and
      // 20160101 both start on Monday 28 December 2015.
      return weekA && weekB && weekA->start == weekB->start;
    }
    default:
      return false;
  }
}

}  // namespace NSDate_Int2Date

}  // namespace yrk
