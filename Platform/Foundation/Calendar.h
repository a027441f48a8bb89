#pragma once
// Locales, time zones and the Gregorian calendar, after the platform's classes of the same
// purpose and backed by ICU (which the platform itself uses, so week rules, zone data and
// day-clamping answer the same).
//
// - fnd::Locale names a locale by identifier ("zh_CN", "en_US", "en_US_POSIX").
// - fnd::TimeZone: a named zone ("Asia/Shanghai", "GMT", "UTC"), a fixed offset, or the local
//   zone (TZ environment / system; tests may replace it).
// - fnd::Calendar: Gregorian components of a date in the calendar's zone, dates from
//   components, component arithmetic, day/month ranges and differences. Weekdays run
//   1 = Sunday to 7 = Saturday; months 1 to 12.
//
// All three are small values (copying is cheap) and every const operation may be called from
// any thread.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "Foundation/Date.h"

namespace fnd {

class Locale {
 public:
  // The current locale.
  Locale();
  explicit Locale(std::string identifier) : id_(std::move(identifier)) {}

  // The device's locale: the one set by setCurrent(), else taken from LC_ALL / LC_TIME / LANG
  // ("zh_CN.UTF-8" gives "zh_CN"); "en_US" when those say nothing or "C"/"POSIX".
  static Locale current();
  // Replaces the device's locale for the process; empty restores the environment's.
  static void setCurrent(std::optional<Locale> locale);
  // The fixed locale for machine-readable texts.
  static Locale posix() { return Locale("en_US_POSIX"); }

  const std::string& identifier() const noexcept { return id_; }
  bool operator==(const Locale&) const = default;

 private:
  std::string id_;
};

class TimeZone {
 public:
  // The local zone.
  TimeZone();

  // A zone by its name: an Olson name ("Asia/Shanghai", "America/New_York"), "GMT", "UTC", or a
  // custom offset name ("GMT+8", "GMT+08:00", "GMT-0530"). Empty when the name is unknown.
  static std::optional<TimeZone> named(std::string_view name);
  // A zone with a fixed offset from GMT, without daylight saving; its name is "GMT+0800" (or
  // "GMT" for 0). Offsets are limited to +-18 hours (clamped).
  static TimeZone fixed(int secondsFromGMT);
  static TimeZone gmt();
  static TimeZone utc();
  // The local zone: the one set by setLocal(), else the host's (TZ environment variable or
  // /etc/localtime; GMT when neither says anything usable).
  static TimeZone local();
  // Replaces the local zone for the process; empty restores the host's.
  static void setLocal(std::optional<TimeZone> zone);

  // The zone's identifier ("Asia/Shanghai", "GMT", "GMT+0800").
  const std::string& name() const;
  // Offset from GMT in seconds at the given moment (daylight saving included).
  int secondsFromGMT(Date at) const;
  int secondsFromGMT() const { return secondsFromGMT(Date::now()); }
  bool isDaylightSavingTime(Date at) const;

  // Same zone rules and name.
  bool operator==(const TimeZone& other) const;

  struct Impl;
  const Impl& impl() const { return *impl_; }

 private:
  explicit TimeZone(std::shared_ptr<const Impl> impl) : impl_(std::move(impl)) {}
  std::shared_ptr<const Impl> impl_;
};

// Calendar units, combinable as a bit set where an operation takes several.
enum CalendarUnit : uint32_t {
  kUnitEra = 1u << 1,
  kUnitYear = 1u << 2,
  kUnitMonth = 1u << 3,
  kUnitDay = 1u << 4,
  kUnitHour = 1u << 5,
  kUnitMinute = 1u << 6,
  kUnitSecond = 1u << 7,
  kUnitWeekday = 1u << 9,
  kUnitWeekdayOrdinal = 1u << 10,
  kUnitWeekOfMonth = 1u << 12,
  kUnitWeekOfYear = 1u << 13,
  kUnitYearForWeekOfYear = 1u << 14,
  kUnitNanosecond = 1u << 15,
};
using CalendarUnits = uint32_t;

// Components of a date or a difference; a field is empty when it was not asked for or not set.
struct DateComponents {
  std::optional<int64_t> era;
  std::optional<int64_t> year;
  std::optional<int64_t> month;    // 1-12
  std::optional<int64_t> day;      // day of month, from 1
  std::optional<int64_t> hour;     // 0-23
  std::optional<int64_t> minute;
  std::optional<int64_t> second;
  std::optional<int64_t> nanosecond;
  std::optional<int64_t> weekday;         // 1 = Sunday ... 7 = Saturday
  std::optional<int64_t> weekdayOrdinal;  // the n-th such weekday of the month (1-5)
  std::optional<int64_t> weekOfMonth;
  std::optional<int64_t> weekOfYear;
  std::optional<int64_t> yearForWeekOfYear;

  // The field of one unit (empty for a combination of units).
  std::optional<int64_t> value(CalendarUnit unit) const;
  void setValue(CalendarUnit unit, std::optional<int64_t> v);
  bool operator==(const DateComponents&) const = default;
};

struct DateInterval {
  Date start;
  TimeInterval duration = 0;
  Date end() const { return start + duration; }
};

// A run of values of a unit: values location ... location + length - 1.
struct CalendarRange {
  int64_t location = 0;
  int64_t length = 0;
  bool operator==(const CalendarRange&) const = default;
};

class Calendar {
 public:
  // Gregorian, local zone, week rules of the current locale.
  Calendar();
  // Gregorian in the given zone; the first weekday and the minimum days of the first week come
  // from the locale (en_US: Sunday and 1; zh_CN: Monday and 1).
  explicit Calendar(TimeZone zone, Locale locale = Locale());
  static Calendar current() { return Calendar(); }

  // A component answer for a date the calendar cannot place (not finite, out of range).
  static constexpr int64_t kUndefined = INT64_MAX;

  const TimeZone& timeZone() const noexcept { return zone_; }
  void setTimeZone(TimeZone zone);
  const Locale& locale() const noexcept { return locale_; }
  // 1 = Sunday ... 7 = Saturday; values outside are ignored.
  int firstWeekday() const noexcept { return firstWeekday_; }
  void setFirstWeekday(int weekday);
  // 1 ... 7; values outside are ignored.
  int minimumDaysInFirstWeek() const noexcept { return minDaysInFirstWeek_; }
  void setMinimumDaysInFirstWeek(int days);

  // The asked components of `date` in the calendar's zone.
  DateComponents components(CalendarUnits units, Date date) const;
  // One component (era, year, ..., nanosecond) of `date`; kUndefined when there is none.
  int64_t component(CalendarUnit unit, Date date) const;

  // The date that the components name in the calendar's zone. Fields left empty take the
  // platform's defaults (year 1, month 1, day 1, 00:00:00); values outside their range carry
  // over (month 13 is January of the next year, day 0 the last day of the previous month). A
  // week-based date is taken from yearForWeekOfYear + weekOfYear + weekday, and a weekday with
  // weekdayOrdinal names the n-th such day of the month. A wall time that does not exist (a
  // daylight-saving gap) moves forward by the length of the gap (02:30 on the spring-forward
  // day in New York is 03:30 EDT); a repeated wall time takes its first occurrence. Empty when
  // the fields name no representable date.
  std::optional<Date> date(const DateComponents& components) const;

  // `date` moved by the set fields of `delta` (negative values move back), larger units first:
  // years and months keep the day of month where it exists and clamp it to the month's last
  // day otherwise (31 January + 1 month = 28/29 February); days and weeks keep the wall-clock
  // time across daylight-saving changes; hours and smaller move by elapsed time. Weekday and
  // weekdayOrdinal are ignored. Empty when the result is out of range.
  std::optional<Date> dateByAdding(const DateComponents& delta, Date date) const;
  std::optional<Date> dateByAdding(CalendarUnit unit, int64_t value, Date date) const;

  // The first moment of the day that holds `date`.
  Date startOfDay(Date date) const;
  // The span of the unit (year, month, weekOfMonth/weekOfYear (a week starting on the
  // first weekday), day, hour, minute, second) that holds `date`. Empty for other units.
  std::optional<DateInterval> dateInterval(CalendarUnit unit, Date date) const;

  // The values that `smaller` takes within the `larger` unit holding `date`: days of the month
  // ({1, 29} in February 2016), weeks of the month (the calendar weeks the month touches), days
  // of the year, months of the year, hours of the day, weekdays of a week, ... Empty when the
  // pair makes no sense (the larger unit is not larger).
  std::optional<CalendarRange> range(CalendarUnit smaller, CalendarUnit larger, Date date) const;

  // The difference from `from` to `to` in the asked units, larger units first, each the largest
  // whole count that does not pass `to` (negative when `to` is earlier). Supported units: era,
  // year, month, weekOfYear/weekOfMonth (whole weeks), day, hour, minute, second, nanosecond.
  DateComponents components(CalendarUnits units, Date from, Date to) const;

  // True when `date` falls on today (Date::now()) in the calendar's zone.
  bool isDateInToday(Date date) const;
  // True when both dates fall into the same unit (year, month, week, day, hour, minute, second).
  bool isDate(Date a, Date b, CalendarUnit granularity) const;

  struct Impl;

 private:
  void rebuild();

  std::shared_ptr<const Impl> impl_;  // the configured ICU calendar, cloned by each operation
  TimeZone zone_;
  Locale locale_;
  int firstWeekday_ = 1;
  int minDaysInFirstWeek_ = 1;
};

}  // namespace fnd
