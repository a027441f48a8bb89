/*
 * Checks zones, locales and Gregorian arithmetic against fixed moments given as seconds since
 * 1970, so the results do not depend on the day of the run. Small helpers build a calendar from a
 * zone name and a locale, and the tests compare its components, ranges, intervals and sums with
 * worked values. New York supplies the daylight-saving cases, Shanghai the contrast without them,
 * and GMT the plain calendar rules. The local zone, the current locale and the source of the
 * present time are process-wide, so a test that replaces one resets it before it ends.
 */
#include "Foundation/Calendar.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>

namespace Calendar_test {

using namespace fnd;

// 2016-07-05 09:42:30.25 in Shanghai (UTC+8); 2016-07-04 21:42:30.25 in New York (EDT).
constexpr double kJul5 = 1467682950.25;

// An unknown name is recorded as a failure but still yields GMT, so the calling test runs on
// instead of dereferencing an empty optional. ASSERT_TRUE is no choice here, because it returns
// without a value.
TimeZone zone(const char* name) {
  auto z = TimeZone::named(name);
  EXPECT_TRUE(z.has_value()) << name;
  return z ? *z : TimeZone::gmt();
}

// The locale is always passed explicitly, so the week rules in these tests do not follow the
// host's environment.
Calendar gregorian(const char* zoneName, const char* locale = "en_US") { return Calendar(zone(zoneName), Locale(locale)); }

// Holds every unit of CalendarUnit. A unit added there belongs here too, or the full comparison of
// components would not cover it.
constexpr CalendarUnits kAll = kUnitEra | kUnitYear | kUnitMonth | kUnitDay | kUnitHour | kUnitMinute | kUnitSecond |
                               kUnitNanosecond | kUnitWeekday | kUnitWeekdayOrdinal | kUnitWeekOfMonth |
                               kUnitWeekOfYear | kUnitYearForWeekOfYear;

// The time fields stay empty, which means midnight when the value goes into date(). As an expected
// value it matches only an answer in which nothing but year, month and day is filled.
DateComponents ymd(int64_t y, int64_t m, int64_t d) {
  DateComponents c;
  c.year = y;
  c.month = m;
  c.day = d;
  return c;
}

TEST(TimeZone, NamesOffsetsAndDaylightSaving) {
  EXPECT_FALSE(TimeZone::named("Nowhere/Else"));
  EXPECT_FALSE(TimeZone::named(""));
  EXPECT_EQ(TimeZone::gmt().name(), "GMT");
  EXPECT_EQ(zone("UTC").name(), "UTC");
  EXPECT_EQ(zone("UTC").secondsFromGMT(Date(kJul5)), 0);

  struct Case {
    const char* name;
    std::string expectName;
    // Offsets in seconds east of GMT: 28800 is 8 hours, and -19800 is 5 hours 30 minutes to the
    // west.
    int january, july;
  } cases[] = {
      {"Asia/Shanghai", "Asia/Shanghai", 28800, 28800},
      {"America/New_York", "America/New_York", -18000, -14400},
      {"GMT+8", "GMT+0800", 28800, 28800},
      {"GMT-05:30", "GMT-0530", -19800, -19800},
  };
  // Noon GMT on 15 January 2016 and a moment in July: one on each side of New York's change to
  // daylight saving.
  const Date jan15(1452859200.0), jul5(kJul5);
  for (const Case& c : cases) {
    TimeZone z = zone(c.name);
    // Custom offsets come back in one normal spelling, so "GMT+8" is expected as "GMT+0800"; Olson
    // names stay as given.
    EXPECT_EQ(z.name(), c.expectName);
    EXPECT_EQ(z.secondsFromGMT(jan15), c.january) << c.name;
    EXPECT_EQ(z.secondsFromGMT(jul5), c.july) << c.name;
    // Both sample zones with an Olson name lie north of the equator, so an offset that differs
    // between January and July means daylight saving in July. A southern zone in this table would
    // need another rule.
    EXPECT_EQ(z.isDaylightSavingTime(jul5), c.january != c.july) << c.name;
  }
  EXPECT_EQ(TimeZone::fixed(28800).name(), "GMT+0800");
  EXPECT_EQ(TimeZone::fixed(-19800).secondsFromGMT(jul5), -19800);
  EXPECT_EQ(TimeZone::fixed(0).name(), "GMT");
  EXPECT_EQ(zone("Asia/Shanghai"), zone("Asia/Shanghai"));
  EXPECT_FALSE(zone("Asia/Shanghai") == zone("America/New_York"));
}

TEST(TimeZone, LocalComesFromTzUnlessReplaced) {
  const char* old = std::getenv("TZ");
  // Copied at once, because the setenv() below may invalidate the pointer that getenv() returned.
  std::string saved = old ? old : "";
  setenv("TZ", "Asia/Tokyo", 1);
  EXPECT_EQ(TimeZone::local().name(), "Asia/Tokyo");
  TimeZone::setLocal(zone("America/New_York"));
  EXPECT_EQ(TimeZone::local().name(), "America/New_York");
  // A default-constructed calendar and a default-constructed zone must both see the replacement,
  // not TZ.
  EXPECT_EQ(Calendar().timeZone().name(), "America/New_York");
  EXPECT_EQ(TimeZone().name(), "America/New_York");
  TimeZone::setLocal(std::nullopt);
  EXPECT_EQ(TimeZone::local().name(), "Asia/Tokyo");
  // An unset TZ is not the same as an empty one, so the variable is removed again when it was not
  // there before. The checks above are EXPECT and not ASSERT, so a failure among them still
  // reaches this line.
  if (old) setenv("TZ", saved.c_str(), 1); else unsetenv("TZ");
}

TEST(Locale, CurrentIsReplaceable) {
  Locale::setCurrent(Locale("zh_CN"));
  EXPECT_EQ(Locale().identifier(), "zh_CN");
  // The locale argument is left out, so the calendar takes the current one; zh_CN weeks start on
  // Monday, which is 2.
  EXPECT_EQ(Calendar(TimeZone::gmt()).firstWeekday(), 2);
  Locale::setCurrent(std::nullopt);
  // The restored value depends on the host, so the check asks only that there is one.
  EXPECT_FALSE(Locale::current().identifier().empty());
}

TEST(Calendar, ComponentsOfOneMomentInTwoZones) {
  DateComponents sh = gregorian("Asia/Shanghai").components(kAll, Date(kJul5));
  DateComponents expectSh;
  // 5 July 2016 is the first Tuesday of its month. With Sunday-first weeks, 1-2 July form week 1
  // of the month and 3-9 July week 2. Week 1 of the year starts on 27 December 2015, and 3 July is
  // 189 days later, which gives week 28. The fraction .25 is exact in a double, so the nanoseconds
  // can be compared for equality.
  expectSh.era = 1, expectSh.year = 2016, expectSh.month = 7, expectSh.day = 5, expectSh.hour = 9;
  expectSh.minute = 42, expectSh.second = 30, expectSh.nanosecond = 250000000, expectSh.weekday = 3;
  expectSh.weekdayOrdinal = 1, expectSh.weekOfMonth = 2, expectSh.weekOfYear = 28, expectSh.yearForWeekOfYear = 2016;
  EXPECT_EQ(sh, expectSh);

  DateComponents ny = gregorian("America/New_York").components(kAll, Date(kJul5));
  // In New York it is still Monday 4 July, the first Monday of the month and in the same week, so
  // only day, hour and weekday differ.
  DateComponents expectNy = expectSh;
  expectNy.day = 4, expectNy.hour = 21, expectNy.weekday = 2;
  EXPECT_EQ(ny, expectNy);

  // Only the asked units are filled.
  DateComponents few = gregorian("Asia/Shanghai").components(kUnitDay | kUnitHour, Date(kJul5));
  EXPECT_EQ(few.day, 5);
  EXPECT_FALSE(few.year);
  EXPECT_EQ(gregorian("Asia/Shanghai").component(kUnitWeekday, Date(kJul5)), 3);
  EXPECT_EQ(gregorian("Asia/Shanghai").component(kUnitDay, Date(NAN)), Calendar::kUndefined);
}

TEST(Calendar, WeekRulesFollowTheLocale) {
  // 2017-12-31 (a Sunday) 10:00 in Shanghai. Weeks starting on Sunday put it into the week of
  // 1 January 2018; weeks starting on Monday keep it in 2017.
  const Date d(1514685600.0);
  DateComponents us = gregorian("Asia/Shanghai", "en_US").components(kUnitWeekOfYear | kUnitYearForWeekOfYear, d);
  DateComponents cn = gregorian("Asia/Shanghai", "zh_CN").components(kUnitWeekOfYear | kUnitYearForWeekOfYear, d);
  EXPECT_EQ(us.yearForWeekOfYear, 2018);
  EXPECT_EQ(us.weekOfYear, 1);
  EXPECT_EQ(cn.yearForWeekOfYear, 2017);
  // 1 January 2017 was a Sunday, so under Monday-first weeks week 1 is 26 December to 1 January.
  // The week of 25 December 2017 begins 52 weeks later and is number 53.
  EXPECT_EQ(cn.weekOfYear, 53);
  Calendar iso = gregorian("GMT");
  iso.setFirstWeekday(2);
  // With Monday-first weeks, the week of 1 January 2016 has three days in 2016 (Friday to Sunday).
  // That is fewer than four, so it still counts towards 2015.
  iso.setMinimumDaysInFirstWeek(4);
  iso.setFirstWeekday(9);  // ignored
  EXPECT_EQ(iso.firstWeekday(), 2);
  EXPECT_EQ(iso.component(kUnitWeekOfYear, Date(1451606400.0)), 53);  // 2016-01-01 is in week 53 of 2015
}

TEST(Calendar, GmtCalendarAnswersTheGmtDay) {
  Calendar gmt = gregorian("GMT");
  // 23:30 on 31 May and 01:00 on 1 June at UTC+8 are both 31 May in GMT.
  for (double t : {1464708600.0, 1464714000.0}) {
    DateComponents c = gmt.components(kUnitMonth | kUnitDay, Date(t));
    EXPECT_EQ(c.month, 5);
    EXPECT_EQ(c.day, 31);
  }
}

TEST(Calendar, RangesOfDaysAndWeeksInAMonth) {
  Calendar gmt = gregorian("GMT");
  struct Case {
    double date;
    CalendarUnit smaller, larger;
    CalendarRange expect;
  } cases[] = {
      {1455753600.0, kUnitDay, kUnitMonth, {1, 29}},        // 2016-02-18
      {1424217600.0, kUnitDay, kUnitMonth, {1, 28}},        // 2015-02-18
      {1467331200.0, kUnitDay, kUnitMonth, {1, 31}},        // 2016-07-01
      {1467331200.0, kUnitDay, kUnitYear, {1, 366}},
      {1462838400.0, kUnitWeekOfMonth, kUnitMonth, {1, 5}},  // May 2016 starts on a Sunday
      {1476662400.0, kUnitWeekOfMonth, kUnitMonth, {1, 6}},  // October 2016 starts on a Saturday
      {1424217600.0, kUnitWeekOfMonth, kUnitMonth, {1, 4}},  // February 2015: four whole weeks
      {1467331200.0, kUnitMonth, kUnitYear, {1, 12}},
      {1467331200.0, kUnitHour, kUnitDay, {0, 24}},
      {1467331200.0, kUnitWeekday, kUnitWeekOfYear, {1, 7}},
      {1467331200.0, kUnitDay, kUnitWeekOfMonth, {1, 2}},  // the week of Friday 1 July holds 1-2 July
  };
  for (const Case& c : cases) {
    auto r = gmt.range(c.smaller, c.larger, Date(c.date));
    // ASSERT stops the test here, since the next line dereferences the optional.
    ASSERT_TRUE(r) << c.date;
    EXPECT_EQ(*r, c.expect) << c.date << " " << c.smaller << "/" << c.larger;
  }
  // A day holds no range of months, and an infinite date lies in no month: both answers are empty,
  // not a range of length 0.
  EXPECT_FALSE(gmt.range(kUnitMonth, kUnitDay, Date(1467331200.0)));
  EXPECT_FALSE(gmt.range(kUnitDay, kUnitMonth, Date(INFINITY)));
}

TEST(Calendar, StartsOfMonthsAndWeeks) {
  Calendar gmt = gregorian("GMT");
  auto month = gmt.dateInterval(kUnitMonth, Date(1463400000.0));  // mid May 2016
  ASSERT_TRUE(month);
  EXPECT_EQ(month->start, Date(1462060800.0));  // 2016-05-01 00:00 GMT
  EXPECT_EQ(month->duration, 31 * 86400.0);
  EXPECT_EQ(gmt.component(kUnitWeekday, month->start), 1);  // a Sunday

  auto week = gmt.dateInterval(kUnitWeekOfYear, Date(kJul5));
  ASSERT_TRUE(week);
  EXPECT_EQ(week->start, Date(1467504000.0));  // Sunday 2016-07-03
  EXPECT_EQ(week->duration, 7 * 86400.0);
  // Moving the first weekday on the same calendar object must take effect at once: the week
  // holding Tuesday 5 July now starts on the 4th, not the 3rd.
  gmt.setFirstWeekday(2);
  EXPECT_EQ(gmt.dateInterval(kUnitWeekOfMonth, Date(kJul5))->start, Date(1467590400.0));  // Monday 07-04

  auto year = gmt.dateInterval(kUnitYear, Date(kJul5));
  EXPECT_EQ(year->start, Date(1451606400.0));
  EXPECT_EQ(year->duration, 366 * 86400.0);
  EXPECT_EQ(gmt.dateInterval(kUnitMinute, Date(kJul5))->start, Date(1467682920.0));
  EXPECT_FALSE(gmt.dateInterval(kUnitWeekday, Date(kJul5)));
}

TEST(Calendar, DaylightSavingDaysInNewYorkButNotInShanghai) {
  Calendar ny = gregorian("America/New_York");
  Calendar sh = gregorian("Asia/Shanghai");
  const Date noonMar12(1457802000.0);  // 2016-03-12 12:00 EST, the day before clocks go forward

  // Adding 86400 elapsed seconds to noon EST lands on 13:00 EDT on 13 March, safely inside the
  // short day.
  auto spring = ny.dateInterval(kUnitDay, noonMar12 + 86400);
  ASSERT_TRUE(spring);
  EXPECT_EQ(spring->start, Date(1457845200.0));
  EXPECT_EQ(spring->duration, 23 * 3600.0);
  // The base is midnight EDT on 6 November 2016, when clocks go back; twelve elapsed hours later
  // it is 11:00 EST on the same day.
  auto autumn = ny.dateInterval(kUnitDay, Date(1478404800.0 + 12 * 3600));
  EXPECT_EQ(autumn->start, Date(1478404800.0));
  EXPECT_EQ(autumn->duration, 25 * 3600.0);
  EXPECT_EQ(sh.dateInterval(kUnitDay, noonMar12 + 86400)->duration, 86400.0);
  EXPECT_EQ(ny.startOfDay(noonMar12 + 86400), Date(1457845200.0));

  // A day keeps the wall clock (12:00 EDT is 23 hours later); 24 hours are 24 hours.
  EXPECT_EQ(ny.dateByAdding(kUnitDay, 1, noonMar12), Date(1457884800.0));
  EXPECT_EQ(ny.dateByAdding(kUnitHour, 24, noonMar12), noonMar12 + 86400);
  EXPECT_EQ(sh.dateByAdding(kUnitDay, 1, noonMar12), noonMar12 + 86400);

  // The moments are 82800 seconds apart. With days asked for, the pair is one calendar day and no
  // hours; with hours alone, it is 23.
  DateComponents dh = ny.components(kUnitDay | kUnitHour, noonMar12, Date(1457884800.0));
  EXPECT_EQ(dh.day, 1);
  EXPECT_EQ(dh.hour, 0);
  EXPECT_EQ(ny.components(kUnitHour, noonMar12, Date(1457884800.0)).hour, 23);

  // 02:30 does not exist on 2016-03-13 in New York: it moves on by the hour skipped.
  DateComponents gap = ymd(2016, 3, 13);
  gap.hour = 2;
  gap.minute = 30;
  // The expected moment is 9000 seconds, or 2.5 elapsed hours, after midnight EST, which the clock
  // shows as 03:30 EDT.
  EXPECT_EQ(ny.date(gap), Date(1457854200.0));
  EXPECT_EQ(ny.component(kUnitHour, *ny.date(gap)), 3);
}

TEST(Calendar, AddingMonthsClampsTheDay) {
  Calendar gmt = gregorian("GMT");
  struct Case {
    DateComponents from;
    int64_t months;
    DateComponents expect;
  } cases[] = {
      {ymd(2016, 1, 31), 1, ymd(2016, 2, 29)},
      {ymd(2015, 1, 31), 1, ymd(2015, 2, 28)},
      {ymd(2016, 3, 31), -1, ymd(2016, 2, 29)},
      {ymd(2016, 12, 15), 2, ymd(2017, 2, 15)},
      {ymd(2016, 5, 31), -12, ymd(2015, 5, 31)},
  };
  for (const Case& c : cases) {
    auto moved = gmt.dateByAdding(kUnitMonth, c.months, *gmt.date(c.from));
    ASSERT_TRUE(moved);
    EXPECT_EQ(gmt.components(kUnitYear | kUnitMonth | kUnitDay, *moved), c.expect) << *c.from.month << "/" << *c.from.day;
  }
  // Larger units first: 31 January + 1 month + 1 day is 1 March.
  DateComponents delta;
  delta.month = 1;
  delta.day = 1;
  delta.nanosecond = 500000000;
  // The month step clamps to 29 February, the day step reaches 1 March, and the nanoseconds remain
  // as half a second.
  auto d = gmt.dateByAdding(delta, *gmt.date(ymd(2016, 1, 31)));
  EXPECT_EQ(d, Date(1456790400.5));
  // 2^40 days is about three billion years and also exceeds 32 bits; the answer must be empty, not
  // a wrapped date.
  EXPECT_FALSE(gmt.dateByAdding(kUnitDay, int64_t(1) << 40, Date(0)));
}

TEST(Calendar, DatesFromComponents) {
  Calendar gmt = gregorian("GMT");
  DateComponents weekBased;  // Sunday of week 1 of 2016 under Sunday-first weeks
  weekBased.yearForWeekOfYear = 2016;
  weekBased.weekOfYear = 1;
  weekBased.weekday = 1;
  DateComponents secondSunday;
  secondSunday.year = 2016;
  secondSunday.month = 5;
  secondSunday.weekday = 1;
  secondSunday.weekdayOrdinal = 2;
  DateComponents withNanos = ymd(2016, 7, 1);
  withNanos.nanosecond = 500000000;
  DateComponents onlyYear;
  onlyYear.year = 2016;
  struct Case {
    DateComponents c;
    double expect;
  } cases[] = {
      {ymd(2016, 7, 1), 1467331200.0},
      {ymd(2016, 13, 1), 1483228800.0},  // month 13 is January of the next year
      {ymd(2016, 3, 0), 1456704000.0},   // day 0 is the last day of February
      {weekBased, 1451174400.0},         // 2015-12-27
      {secondSunday, 1462665600.0},      // 2016-05-08
      {withNanos, 1467331200.5},
      {onlyYear, 1451606400.0},
      {DateComponents{}, Date::distantPast().timeIntervalSince1970()},  // 0001-01-01
  };
  for (const Case& c : cases) EXPECT_EQ(gmt.date(c.c), Date(c.expect)) << c.expect;

  Calendar iso = gmt;
  iso.setFirstWeekday(2);
  iso.setMinimumDaysInFirstWeek(4);
  // With at least four days required, week 1 of 2016 begins on Monday 4 January, whereas the
  // Sunday-first calendar above began it on 27 December.
  weekBased.weekday = 2;
  EXPECT_EQ(iso.date(weekBased), Date(1451865600.0));  // Monday 2016-01-04

  DateComponents huge;
  huge.year = int64_t(1) << 40;
  EXPECT_FALSE(gmt.date(huge));
  // In Shanghai the same fields name a moment eight hours earlier.
  EXPECT_EQ(gregorian("Asia/Shanghai").date(ymd(2016, 7, 1)), Date(1467331200.0 - 28800));
}

TEST(Calendar, DifferencesInComponents) {
  Calendar gmt = gregorian("GMT");
  Date jan31 = *gmt.date(ymd(2016, 1, 31));
  Date mar1 = *gmt.date(ymd(2016, 3, 1));
  // Forward, one month clamps 31 January to 29 February and one day remains. Backward, one month
  // from 1 March is 1 February and one day more gives 31 January.
  DateComponents fwd = gmt.components(kUnitMonth | kUnitDay, jan31, mar1);
  EXPECT_EQ(fwd.month, 1);
  EXPECT_EQ(fwd.day, 1);
  DateComponents back = gmt.components(kUnitMonth | kUnitDay, mar1, jan31);
  EXPECT_EQ(back.month, -1);
  EXPECT_EQ(back.day, -1);
  EXPECT_EQ(gmt.components(kUnitDay, jan31, mar1).day, 30);
  EXPECT_EQ(gmt.components(kUnitYear | kUnitDay, jan31, mar1).year, 0);
  // 30 days make four whole weeks; the other two days go to the day field.
  EXPECT_EQ(gmt.components(kUnitWeekOfYear | kUnitDay, jan31, mar1).weekOfYear, 4);

  DateComponents s = gmt.components(kUnitSecond | kUnitNanosecond, Date(0.75), Date(2.25));
  EXPECT_EQ(s.second, 1);
  EXPECT_EQ(s.nanosecond, 500000000);
  // Swapping the dates negates both fields: -1.5 seconds is -1 and -500000000, not -2 and a
  // positive rest.
  s = gmt.components(kUnitSecond | kUnitNanosecond, Date(2.25), Date(0.75));
  EXPECT_EQ(s.second, -1);
  EXPECT_EQ(s.nanosecond, -500000000);
  // 90061 is 25 * 3600 + 60 + 1. No days are asked for, so the hours run past 23.
  DateComponents hms = gmt.components(kUnitHour | kUnitMinute | kUnitSecond, Date(0), Date(90061));
  EXPECT_EQ(hms.hour, 25);
  EXPECT_EQ(hms.minute, 1);
  EXPECT_EQ(hms.second, 1);
}

TEST(Calendar, SameDayAndToday) {
  Calendar sh = gregorian("Asia/Shanghai");
  Date::setNowSource([] { return Date(kJul5); });
  EXPECT_TRUE(sh.isDateInToday(Date(kJul5 - 9 * 3600)));    // 00:42:30
  EXPECT_FALSE(sh.isDateInToday(Date(kJul5 - 10 * 3600)));  // 23:42:30 the day before
  // Now is 21:42:30 on 4 July in New York, so three hours later is already the 5th.
  EXPECT_FALSE(gregorian("America/New_York").isDateInToday(Date(kJul5 + 3 * 3600)));
  // The replaced clock is process-wide and must not stay in force for other tests.
  Date::setNowSource(nullptr);
  EXPECT_TRUE(sh.isDate(Date(kJul5), Date(kJul5 + 86400 * 5), kUnitMonth));
  // Five days later is Sunday 10 July: the same month, but the first day of the next en_US week.
  EXPECT_FALSE(sh.isDate(Date(kJul5), Date(kJul5 + 86400 * 5), kUnitWeekOfYear));
}

}  // namespace Calendar_test
