// The date helpers in the device's zone, the UTC+8 day text and the UTC month calendar, set
// side by side at a zone boundary and across midnight in Asia/Shanghai; the integer market dates;
// the count-down text.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "CalendarManager.h"
#include "Foundation/Calendar.h"
#include "Foundation/Clock.h"
#include "Foundation/Date.h"
#include "NSDate+Convenience.h"

namespace yrk {
namespace NSDate_Convenience_test {

namespace C = NSDate_Convenience;
namespace I = NSDate_Int2Date;

// Sets the device's zone for one test and puts the host's back.
class ScopedDeviceZone {
 public:
  explicit ScopedDeviceZone(const char* name) { fnd::TimeZone::setLocal(fnd::TimeZone::named(name)); }
  ~ScopedDeviceZone() { fnd::TimeZone::setLocal(std::nullopt); }
};

// Seconds since 1970 of a UTC wall time.
double utc(int y, int mo, int d, int h = 0, int mi = 0, int s = 0) {
  fnd::Calendar calendar(fnd::TimeZone::utc());
  fnd::DateComponents c;
  c.year = y, c.month = mo, c.day = d, c.hour = h, c.minute = mi, c.second = s;
  return calendar.date(c)->timeIntervalSince1970();
}

struct DayCase {
  const char* zone;
  double at;  // UTC
  int deviceDay;
  int deviceHour;
  const char* utcPlus8Day;
  int utcCalendarDay;
};

// Midnight in Shanghai is 16:00 UTC: the device day turns with the UTC+8 text, while the UTC
// calendar keeps the old day; in New York all three can disagree.
TEST(DateHelpers, ThreeNotionsOfDayAcrossShanghaiMidnight) {
  const DayCase cases[] = {
      {"Asia/Shanghai", utc(2016, 3, 1, 15, 59, 59), 1, 23, "2016-03-01", 1},
      {"Asia/Shanghai", utc(2016, 3, 1, 16, 0, 0), 2, 0, "2016-03-02", 1},
      {"Asia/Shanghai", utc(2016, 3, 1, 23, 30, 0), 2, 7, "2016-03-02", 1},
      {"America/New_York", utc(2016, 3, 1, 23, 30, 0), 1, 18, "2016-03-02", 1},
      {"America/New_York", utc(2016, 3, 2, 3, 0, 0), 1, 22, "2016-03-02", 2},
      {"Asia/Shanghai", utc(2016, 12, 31, 16, 0, 0), 1, 0, "2017-01-01", 31},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.zone) + " " + std::to_string(c.at));
    ScopedDeviceZone zone(c.zone);
    fnd::ScopedVirtualClock clock(1000.0, c.at);
    const fnd::Date now = fnd::Date::now();
    EXPECT_EQ(C::day(now), c.deviceDay);
    EXPECT_EQ(C::hour(now), c.deviceHour);
    EXPECT_EQ(C::todayString(), c.utcPlus8Day);
    EXPECT_EQ(CalendarManager().gregorianComponentsFromDate(now).day, c.utcCalendarDay);
    // The start of the device's day is local midnight.
    const fnd::Date start = C::dateStartOfDay(now);
    EXPECT_EQ(C::hour(start), 0);
    EXPECT_EQ(C::day(start), c.deviceDay);
    EXPECT_LE(now - start, 86400);
  }
}

TEST(DateHelpers, CalendarArithmeticInTheDeviceZone) {
  ScopedDeviceZone zone("Asia/Shanghai");
  // 2016-01-31 10:00 in Shanghai.
  const fnd::Date jan31(utc(2016, 1, 31, 2));
  EXPECT_EQ(C::year(jan31), 2016);
  EXPECT_EQ(C::month(jan31), 1);
  EXPECT_EQ(C::minute(jan31), 0);
  EXPECT_EQ(C::day(C::offsetMonth(jan31, 1)), 29);  // clamped to February's end
  EXPECT_EQ(C::month(C::offsetMonth(jan31, -2)), 11);
  EXPECT_EQ(C::day(C::offsetDay(jan31, 1)), 1);
  EXPECT_EQ(C::hour(C::offsetHours(jan31, 15)), 1);
  EXPECT_EQ(C::numDaysInMonth(C::offsetMonth(jan31, 1)), 29);
  EXPECT_EQ(C::firstWeekDayInMonth(jan31), 5);  // 1 January 2016 was a Friday
  EXPECT_EQ(C::firstWeekDayInMonth(fnd::Date(utc(2016, 5, 10))), 7);  // 1 May 2016: Sunday

  // The week runs Monday to Sunday: from Sunday 2016-07-03 12:00 local, Monday 27 June.
  fnd::ScopedVirtualClock clock(1000.0, utc(2016, 7, 3, 4));
  EXPECT_EQ(C::day(C::dateStartOfWeek()), 27);
  EXPECT_EQ(C::hour(C::dateStartOfWeek()), 0);
  EXPECT_EQ(C::day(C::dateEndOfWeek()), 3);
  EXPECT_EQ(C::descriptionForCurrentLocale(fnd::Date(utc(2016, 7, 3, 4, 5, 6))).size(), 19u);
}

TEST(DateHelpers, OverTimeByHourAndMinutePadding) {
  ScopedDeviceZone zone("Asia/Shanghai");
  const fnd::Date t1005(utc(2016, 7, 5, 2, 5)), t1009(utc(2016, 7, 5, 2, 9));
  const fnd::Date t1058(utc(2016, 7, 5, 2, 58)), t1101(utc(2016, 7, 5, 3, 1));
  EXPECT_TRUE(C::overTimeLastDate(std::nullopt, t1005, 3));
  EXPECT_TRUE(C::overTimeLastDate(t1005, t1009, 3));
  EXPECT_FALSE(C::overTimeLastDate(t1005, t1009, 4));
  EXPECT_TRUE(C::overTimeLastDate(t1058, t1101, 100));
}

TEST(DateHelpers, CountDownText) {
  struct Case {
    int y, mo, d, h, mi, s;
    const char* text;
  };
  const Case cases[] = {
      {1, 2, 3, 4, 5, 6, "1年2月3天"}, {0, 2, 3, 4, 5, 6, "2月3天"}, {0, 0, 1, 2, 0, 0, "1天02小时"},
      {0, 0, 0, 3, 7, 0, " 3小时07分"}, {0, 0, 0, 0, 5, 7, " 5分07秒"},  {0, 0, 0, 0, 0, 0, " 0分00秒"},
  };
  for (const auto& c : cases) {
    fnd::DateComponents comps;
    comps.year = c.y, comps.month = c.mo, comps.day = c.d, comps.hour = c.h, comps.minute = c.mi, comps.second = c.s;
    EXPECT_EQ(C::descriptionForDateComponent(comps), c.text);
  }
  fnd::ScopedVirtualClock clock(1000.0, utc(2016, 7, 5, 2));
  EXPECT_EQ(C::descriptionFromNow(fnd::Date::now() + 26 * 3600), "1天02小时");
  EXPECT_FALSE(C::descriptionFromNow(fnd::Date::now()).has_value());
  EXPECT_FALSE(C::descriptionFromNow(fnd::Date::now() - 5).has_value());
}

struct IntCase {
  int32_t value;
  int32_t type;
  std::optional<int64_t> year, month, day, hour, minute, second;
};

TEST(DateHelpers, IntegerDatesToParts) {
  using O = std::optional<int64_t>;
  const O n;
  const IntCase cases[] = {
      {20160705, 11, 2016, 7, 5, n, n, n},
      {930, I::Int2DateTypeTime, n, n, n, 9, 30, n},
      {93015, I::Int2DateTypeTime, n, n, n, 9, 30, 15},
      {143015, I::Int2DateTypeTime, n, n, n, 14, 30, 15},
      {5, I::Int2DateTypeTime, n, n, n, 0, 5, n},
      {930, 48, n, n, n, 9, 30, n},
      {1430, 48, n, n, n, 14, 30, n},
      {123, 11, n, 12, n, n, n, n},  // fewer than 4 digits: no year, month from the first two
      {6750, I::Int2DateTypePacked, n, n, 3, 9, 30, n},
      {-20160705, 11, n, n, n, n, n, n},  // no integer date is negative
      {20160705, 1 | 2 | 8 | 16, 2016, 7, 5, n, n, n},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.value) + " kind " + std::to_string(c.type));
    const fnd::DateComponents parts = I::int2date_ComponentsFromIntDate(c.value, c.type);
    EXPECT_EQ(parts.year, c.year);
    EXPECT_EQ(parts.month, c.month);
    EXPECT_EQ(parts.day, c.day);
    EXPECT_EQ(parts.hour, c.hour);
    EXPECT_EQ(parts.minute, c.minute);
    EXPECT_EQ(parts.second, c.second);
  }
}

TEST(DateHelpers, IntegerDatesAreDeviceZoneDates) {
  ScopedDeviceZone zone("Asia/Shanghai");
  const auto date = I::int2date_DateFromIntDate(20160705, I::kInt2DateTypeYMD);
  ASSERT_TRUE(date);
  EXPECT_EQ(date->timeIntervalSince1970(), utc(2016, 7, 4, 16));  // 5 July 00:00 in Shanghai
  const auto time = I::int2date_DateFromIntDate(143015, I::Int2DateTypeTime);
  ASSERT_TRUE(time);
  EXPECT_EQ(C::hour(*time), 14);
  EXPECT_EQ(C::second(*time), 15);
}

TEST(DateHelpers, SamePeriodOfIntegerDates) {
  ScopedDeviceZone zone("Asia/Shanghai");
  EXPECT_TRUE(I::int2date_isSameWithCurDate(20160630, 20160701, I::Int2DateTypeWeek));
  EXPECT_FALSE(I::int2date_isSameWithCurDate(20160620, 20160705, I::Int2DateTypeWeek));
  // Sunday 3 July ends the week of Monday 27 June; Monday 4 July starts the next.
  EXPECT_TRUE(I::int2date_isSameWithCurDate(20160627, 20160703, I::Int2DateTypeWeek));
  EXPECT_FALSE(I::int2date_isSameWithCurDate(20160703, 20160704, I::Int2DateTypeWeek));
  EXPECT_TRUE(I::int2date_isSameWithCurDate(20160705, 20160705, I::Int2DateTypeWeek));
  EXPECT_TRUE(I::int2date_isSameWithCurDate(20160701, 20160731, I::Int2DateTypeMonth));
  EXPECT_FALSE(I::int2date_isSameWithCurDate(20160630, 20160701, I::Int2DateTypeMonth));
  EXPECT_TRUE(I::int2date_isSameWithCurDate(20160701, 20160701, I::Int2DateTypeDay));
  EXPECT_FALSE(I::int2date_isSameWithCurDate(20160701, 20160702, I::Int2DateTypeDay));
  EXPECT_FALSE(I::int2date_isSameWithCurDate(20160701, 20160701, I::kInt2DateTypeYMD));
}

}  // namespace NSDate_Convenience_test
}  // namespace yrk
