/*
 * Checks the calendar arithmetic of CivilDate.h three ways: against a table of known days, against
 * the C library for 1901 to 2099, and around the edges of a day and of a month. The known days and
 * the library supply answers from outside the header, so an error shared by both conversion
 * directions would still show up. The tests share no state and can run in any order.
 */
#include "CivilDate.h"

#include <gtest/gtest.h>

#include <ctime>

namespace CivilDate_test {

using yrk::civil::Date;

TEST(CivilDate, KnownDaysBothWays) {
  struct Case {
    Date date;
    int64_t days;
  };
  // Leap days, century ends and years at or below 0 are where the era arithmetic can slip. For
  // example 1968-02-29 lies 307 days before 1969-01-01, which is 365 days before the epoch, hence
  // -672.
  const Case cases[] = {
      {{1970, 1, 1}, 0},          {{1969, 12, 31}, -1},      {{1968, 2, 29}, -672},
      {{2000, 2, 29}, 11016},     {{2000, 3, 1}, 11017},     {{1900, 3, 1}, -25508},
      {{1899, 12, 31}, -25568},   {{2024, 12, 31}, 20088},   {{2025, 1, 1}, 20089},
      {{2023, 2, 28}, 19416},     {{2023, 3, 1}, 19417},     {{0, 1, 1}, -719528},
      {{-1, 12, 31}, -719529},    {{-400, 3, 1}, -865565},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(yrk::civil::daysFromCivil(c.date.year, c.date.month, c.date.day), c.days) << c.days;
    EXPECT_EQ(yrk::civil::civilFromDays(c.days), c.date) << c.days;
  }
}

TEST(CivilDate, RoundTripAgreesWithTheCLibraryAroundTheEpoch) {
  // Every day from 1901 to 2099, against gmtime's civil date of its noon.
  for (int64_t days = -25202; days <= 47481; ++days) {
    const Date d = yrk::civil::civilFromDays(days);
    ASSERT_EQ(yrk::civil::daysFromCivil(d.year, d.month, d.day), days);
    // Noon is 43200 s from either end of the day.
    const std::time_t noon = static_cast<std::time_t>(days * 86400 + 43200);
    std::tm tm{};
    ASSERT_TRUE(gmtime_r(&noon, &tm));
    ASSERT_EQ(d, (Date{tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday})) << days;
    // tm_wday counts from Sunday = 0, so adding 6 modulo 7 turns Sunday into 6 and Monday into 0.
    ASSERT_EQ(yrk::civil::weekdayFromMonday(days), (tm.tm_wday + 6) % 7) << days;
  }
}

TEST(CivilDate, NegativeTimesFallOnTheDayBefore) {
  struct Case {
    int64_t seconds, offset;
    int32_t date;
  };
  // With an offset of 8 hours, -28800 s is local midnight of 1970-01-01, and one second less is
  // still 1969-12-31.
  const Case cases[] = {
      {0, 0, 19700101},           {-1, 0, 19691231},          {-86400, 0, 19691231},
      {-86401, 0, 19691230},      {86399, 0, 19700101},       {-8 * 3600, 8 * 3600, 19700101},
      {-8 * 3600 - 1, 8 * 3600, 19691231},                    {1735689600 - 1, 0, 20241231},
      {1735689600 - 8 * 3600, 8 * 3600, 20250101},            {1735689600 - 8 * 3600 - 1, 8 * 3600, 20241231},
  };
  for (const Case& c : cases)
    EXPECT_EQ(yrk::civil::dateNumberFromDays(yrk::civil::dayOfTime(c.seconds, c.offset)), c.date) << c.seconds;
}

TEST(CivilDate, DateNumbersAndCarriedDays) {
  EXPECT_EQ(yrk::civil::daysFromDateNumber(20240229) + 1, yrk::civil::daysFromDateNumber(20240301));
  EXPECT_EQ(yrk::civil::daysFromDateNumber(20231231) + 1, yrk::civil::daysFromDateNumber(20240101));
  // A day past the month's end counts on into the next month.
  EXPECT_EQ(yrk::civil::daysFromCivil(2023, 2, 29), yrk::civil::daysFromDateNumber(20230301));
  static_assert(yrk::civil::dateNumberFromDays(yrk::civil::daysFromDateNumber(19991231)) == 19991231);
  static_assert(yrk::civil::floorDiv(-1, 7) == -1 && yrk::civil::floorDiv(-7, 7) == -1 && yrk::civil::floorDiv(6, 7) == 0);
}

}  // namespace CivilDate_test
