// The peers' calendar arithmetic agrees with the client's over two centuries of days.
#include "PeerCalendar.h"

#include <gtest/gtest.h>

#include "CivilDate.h"

namespace quillon::peers {
namespace PeerCalendar_test {

TEST(PeerCalendar, AgreesWithTheClientsCalendarDayByDay) {
  EXPECT_EQ(calendar::daysFromCivil(1970, 1, 1), 0);
  EXPECT_EQ(calendar::dateFromDays(calendar::daysFromDate(20240229)), 20240229);
  EXPECT_EQ(calendar::weekdayFromMonday(calendar::daysFromDate(20240101)), 0);  // a Monday
  for (int64_t day = -25567; day < 47482; ++day) {  // 1900 to 2100
    ASSERT_EQ(calendar::dateFromDays(day), yrk::civil::dateNumberFromDays(day)) << day;
    ASSERT_EQ(calendar::weekdayFromMonday(day), yrk::civil::weekdayFromMonday(day)) << day;
  }
  for (int64_t t : {int64_t{-1}, int64_t{0}, int64_t{86399}, int64_t{86400}, int64_t{1735689600}}) {
    EXPECT_EQ(calendar::dayOfTime(t, 8 * 3600), yrk::civil::dayOfTime(t, 8 * 3600)) << t;
  }
}

}  // namespace PeerCalendar_test
}  // namespace quillon::peers
