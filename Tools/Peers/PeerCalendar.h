#pragma once
// Calendar arithmetic of the peers: day numbers (days since 1970-01-01, proleptic Gregorian)
// to and from YYYYMMDD date numbers, weekdays, and the day of a time. Pure functions.

#include <cstdint>

namespace quillon::peers::calendar {

int64_t daysFromCivil(int32_t year, int32_t month, int32_t day);
int64_t daysFromDate(int32_t yyyymmdd);
int32_t dateFromDays(int64_t days);
// 0 for Monday ... 6 for Sunday.
int weekdayFromMonday(int64_t days);
// The day number of a time (seconds since 1970) on a clock `offsetSeconds` ahead of UTC.
int64_t dayOfTime(int64_t seconds, int64_t offsetSeconds = 0);

}  // namespace quillon::peers::calendar
