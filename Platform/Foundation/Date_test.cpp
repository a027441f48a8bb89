/*
 * Checks the conversions between the 1970 and 2001 counts, the two far-away dates as calendar
 * fields in GMT, and the replacement of the clock behind Date::now(). The last test changes
 * process-wide state and has to undo it.
 */
#include "Foundation/Date.h"

#include <gtest/gtest.h>

#include "Foundation/Calendar.h"

namespace Date_test {

using fnd::Calendar;
using fnd::Date;
using fnd::TimeZone;

TEST(Date, ReferenceDateIsAConversionOnly) {
  EXPECT_EQ(Date::fromReferenceDate(0).timeIntervalSince1970(), 978307200.0);
  // A quarter second is exact in binary, so the round trip below can be compared for equality.
  Date d(1467682950.25);
  EXPECT_DOUBLE_EQ(d.timeIntervalSinceReferenceDate(), 1467682950.25 - 978307200.0);
  EXPECT_EQ(Date::fromReferenceDate(d.timeIntervalSinceReferenceDate()), d);
  EXPECT_DOUBLE_EQ((d + 60).timeIntervalSince(d), 60.0);
  EXPECT_LT(d, d + 0.001);
}

TEST(Date, DistantDatesAreYearOneAndYear4001) {
  Calendar gmt(TimeZone::gmt(), fnd::Locale("en_US"));
  auto past = gmt.components(fnd::kUnitYear | fnd::kUnitMonth | fnd::kUnitDay | fnd::kUnitHour, Date::distantPast());
  auto future = gmt.components(fnd::kUnitYear | fnd::kUnitMonth | fnd::kUnitDay, Date::distantFuture());
  EXPECT_EQ(past.year, 1);
  EXPECT_EQ(past.month, 1);
  EXPECT_EQ(past.hour, 0);
  EXPECT_EQ(future.year, 4001);
  EXPECT_EQ(future.month, 1);
  EXPECT_EQ(future.day, 1);
}

TEST(Date, NowFollowsTheInstalledSourceUntilReset) {
  Date system = Date::now();
  EXPECT_GT(system.timeIntervalSince1970(), 1.5e9);
  Date fixed(1467682950.0);
  // The source captures the local by reference, so changing fixed moves the clock without
  // installing a new source.
  Date::setNowSource([&] { return fixed; });
  EXPECT_EQ(Date::now(), fixed);
  fixed = fixed + 5;
  EXPECT_EQ(Date::now(), Date(1467682955.0));
  EXPECT_DOUBLE_EQ(Date(1467682965.0).timeIntervalSinceNow(), 10.0);
  // Must come before fixed goes out of scope, since the installed source refers to it.
  Date::setNowSource(nullptr);
  EXPECT_GE(Date::now(), system);
}

}  // namespace Date_test
