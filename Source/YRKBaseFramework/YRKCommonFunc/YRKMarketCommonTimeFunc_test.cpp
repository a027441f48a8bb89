// Week and month periods of day dates, as the weekly and monthly bars group them.
#include "YRKMarketCommonTimeFunc.h"

#include <gtest/gtest.h>

namespace yrk {
namespace YRKMarketCommonTimeFunc_test {

TEST(YRKMarketCommonTimeFunc, MonthPeriodIsYearAndMonth) {
  // Both start at -1, which is no day or month, so the checks below prove that each was written.
  int32_t day = -1;
  int32_t month = -1;
  ASSERT_TRUE(YRKMarketCommonTimeFunc::getKLinePeriodDay(9, 20150731, &day, &month));
  EXPECT_EQ(day, 31);
  EXPECT_EQ(month, 7);
  EXPECT_EQ(YRKMarketCommonTimeFunc::getWhichPeriod(9, 20150731), 201507);
  EXPECT_EQ(YRKMarketCommonTimeFunc::getBeginningOfPeriod(9, 20150731), 20150701);
}

TEST(YRKMarketCommonTimeFunc, WeekPeriodGroupsMondayToFriday) {
  // 2 to 6 May 2016 is Monday to Friday; 9 May the next Monday.
  const int32_t week = YRKMarketCommonTimeFunc::getWhichPeriod(8, 20160502);
  // 201600 is 2016 * 100 + 0, so the key must hold a week of at least 1; the exact week number is
  // left open.
  ASSERT_GT(week, 201600);
  // Adding 1 to a yyyymmdd number gives the next day only inside one month, as here.
  for (int32_t date = 20160503; date <= 20160506; ++date) {
    EXPECT_EQ(YRKMarketCommonTimeFunc::getWhichPeriod(8, date), week) << date;
  }
  // Within a year a later week has a larger key, so bars sort by it.
  EXPECT_GT(YRKMarketCommonTimeFunc::getWhichPeriod(8, 20160509), week);

  int32_t weekday = 0;
  // The null period pointer also checks that an output nobody wants is skipped.
  ASSERT_TRUE(YRKMarketCommonTimeFunc::getKLinePeriodDay(8, 20160502, &weekday, nullptr));
  EXPECT_EQ(weekday, 1) << "Monday starts a week";
  ASSERT_TRUE(YRKMarketCommonTimeFunc::getKLinePeriodDay(8, 20160508, &weekday, nullptr));
  EXPECT_EQ(weekday, 7);
  EXPECT_EQ(YRKMarketCommonTimeFunc::getBeginningOfPeriod(8, 20160508), 20160502) << "a Sunday gives the Monday before";
}

TEST(YRKMarketCommonTimeFunc, OtherKindsAndNonDatesHaveNoPeriod) {
  // The first three types are neither week nor month; 30 February and 0 have the week type but are
  // no dates.
  struct Case {
    int32_t ktype;
    int32_t date;
  } cases[] = {{7, 20150731}, {5, 20150731}, {0, 20150731}, {8, 20160230}, {8, 0}};
  for (const Case& c : cases) {
    // -5 can be neither a day nor a period, so any write by a refused call would show.
    int32_t day = -5;
    int32_t period = -5;
    EXPECT_FALSE(YRKMarketCommonTimeFunc::getKLinePeriodDay(c.ktype, c.date, &day, &period)) << c.ktype << " " << c.date;
    EXPECT_EQ(day, -5) << "nothing written";
    EXPECT_EQ(period, -5);
    EXPECT_EQ(YRKMarketCommonTimeFunc::getWhichPeriod(c.ktype, c.date), 0);
  }
  EXPECT_EQ(YRKMarketCommonTimeFunc::getBeginningOfPeriod(7, 20150731), 0);
}

TEST(YRKMarketCommonTimeFunc, SystemFontWidthIsItsPointSize) {
  EXPECT_EQ(YRKMarketCommonTimeFunc::GetSysFontWidth(14), 14);
}

}  // namespace YRKMarketCommonTimeFunc_test
}  // namespace yrk
