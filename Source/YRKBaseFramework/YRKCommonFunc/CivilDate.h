#pragma once
// Day arithmetic of the proleptic Gregorian calendar, for code that works with day numbers
// (days since 1970-01-01) rather than with the platform calendar: the one place the conversion
// between a civil date, a day number and a time in seconds lives.
//
// Every division rounds toward minus infinity, so a time or a day before 1970 (or before year 0)
// lands on the day it belongs to: -1 s is 1969-12-31, not 1970-01-01. Header-only and free of
// allocation, so the loopback peers, the format functions and signal-time code may all use it.

#include <cstdint>

namespace yrk::civil {

struct Date {
  int64_t year = 1970;
  int month = 1;  // 1 to 12
  int day = 1;    // 1 to 31
  constexpr bool operator==(const Date&) const = default;
};

// Quotient rounded toward minus infinity (b > 0).
constexpr int64_t floorDiv(int64_t a, int64_t b) { return a >= 0 ? a / b : -((-a + b - 1) / b); }

// Days from 1970-01-01 to year-month-day (month 1 to 12; a day past the month's end counts on).
constexpr int64_t daysFromCivil(int64_t year, int64_t month, int64_t day) {
  const int64_t y = year - (month <= 2 ? 1 : 0);
  const int64_t era = floorDiv(y, 400);
  const int64_t yoe = y - era * 400;
  const int64_t doy = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
  const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + doe - 719468;
}

constexpr Date civilFromDays(int64_t days) {
  const int64_t z = days + 719468;
  const int64_t era = floorDiv(z, 146097);
  const int64_t doe = z - era * 146097;
  const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const int64_t mp = (5 * doy + 2) / 153;
  const int day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  const int month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  return {yoe + era * 400 + (month <= 2 ? 1 : 0), month, day};
}

// The day number of a time in seconds since 1970, on a clock `offsetSeconds` ahead of UTC.
constexpr int64_t dayOfTime(int64_t seconds, int64_t offsetSeconds = 0) {
  return floorDiv(seconds + offsetSeconds, 86400);
}

// yyyymmdd numbers (years 0 to 9999 in the usual use; no range check).
constexpr int32_t dateNumber(const Date& d) {
  return static_cast<int32_t>(d.year * 10000 + d.month * 100 + d.day);
}
constexpr int64_t daysFromDateNumber(int32_t yyyymmdd) {
  return daysFromCivil(yyyymmdd / 10000, yyyymmdd / 100 % 100, yyyymmdd % 100);
}
constexpr int32_t dateNumberFromDays(int64_t days) { return dateNumber(civilFromDays(days)); }

// Weekday of a day number, 0 = Monday ... 6 = Sunday (1970-01-01 was a Thursday).
constexpr int weekdayFromMonday(int64_t days) { return static_cast<int>(days + 3 - floorDiv(days + 3, 7) * 7); }

}  // namespace yrk::civil
