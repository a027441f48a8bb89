/*
 * Checks the yrk::CommonFormatFunc class operations against fixed expected texts, numbers and
 * dates, mostly through tables of cases that one loop runs and names in its failure message.
 * Results that depend on the locale, the time zone or the current time run in fixtures, which set
 * those values before the calls and drop the locale and zone settings again in TearDown, because
 * these are static settings that outlive a test object. A virtual clock holds "now" at one moment,
 * so the date expectations are constants. The lunar tests combine known dates with a walk through
 * the whole supported range, where each day is checked against the one before it.
 */
#include "CommonFormatFunc.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "Foundation/Calendar.h"
#include "Foundation/Clock.h"

namespace CommonFormatFunc_test {

using yrk::CommonFormatFunc;
using fnd::Date;

// ---------------------------------------------------------------------------------------------
// Numbers and text

TEST(CommonFormatFuncNumbers, FormatDStrPrintsThenFits) {
  // The value is printed first and cut afterwards, so the cut does not round again: 12345.678
  // prints as "12345.68" and seven characters of it are "12345.6", not "12345.7". A cut that ends
  // on the point loses the point too: "234567.89" would keep "234567." and gives "234567". Short
  // results are not padded, as "3.14" with a length of 7 shows.
  struct Case {
    float value;
    int len, dig;
    const char* expected;
  };
  const Case cases[] = {
      {3.14159f, 7, 2, "3.14"},       {12345.678f, 7, 2, "12345.6"}, {234567.89f, 7, 2, "234567"},
      {2.75f, 7, 0, "3"},             {12.3456f, 3, 2, "12"},        {-1.5f, 4, 2, "-1.5"},
      {1.5f, 5, 12, "1.500"},  // decimals beyond 9 are clamped to 9, then fitted
  };
  for (const Case& c : cases) EXPECT_EQ(CommonFormatFunc::FormatDStr(c.value, c.len, c.dig), c.expected) << c.value;
}

TEST(CommonFormatFuncNumbers, ItoaWritesDigitsLeastSignificantFirst) {
  struct Case {
    int value;
    const char* expected;
  };
  // Zero must still give one digit. INT_MIN is the hard case: its magnitude 2147483648 does not
  // fit in an int, so negating the value first would overflow.
  const Case cases[] = {{0, "0"}, {7, "7"}, {123, "321"}, {-5, "5-"}, {INT_MIN, "8463847412-"}};
  for (const Case& c : cases) {
    // Exactly the size the operation asks for, and INT_MIN uses all of it: ten digits, the "-" and
    // the zero byte.
    char buf[12];
    // Both sides are char pointers, so this compares addresses: the result must be the caller's
    // own buffer. The text is compared separately with EXPECT_STREQ.
    EXPECT_EQ(CommonFormatFunc::itoa(c.value, buf), buf);
    EXPECT_STREQ(buf, c.expected);
  }
}

// For tests that install a locale of their own. Deriving from it is what brings the reset, so a
// test that calls setCurrent without it would leak its locale into the tests that run later.
class CommonFormatFuncLocale : public ::testing::Test {
 protected:
  // Runs after a failed assertion as well, so the override is dropped on each way out of a test
  // body.
  void TearDown() override { fnd::Locale::setCurrent(std::nullopt); }
};

TEST_F(CommonFormatFuncLocale, MoneyTextDropsTheCurrencySign) {
  struct Case {
    const char* locale;
    double value;
    bool point;
    const char* expected;
  };
  // The row with 200000.01 guards the double parameter: the nearest float is 200000.015625, which
  // would print as "200,000.02". The German rows guard the cut of the decimals: it has to happen
  // at the locale's decimal sign, since cutting "1.234,50" at the first "." would leave "1". 99.99
  // without decimals separates cutting from rounding, which would give "100".
  const Case cases[] = {
      {"zh_CN", 1234.5f, true, "1,234.50"},
      {"zh_CN", 1234.5f, false, "1,234"},
      {"zh_CN", -1234567.891, true, "1,234,567.89"},  // the absolute value, to the cent
      {"zh_CN", 200000.01, true, "200,000.01"},
      {"zh_CN", 0.004f, true, "0.00"},
      {"zh_CN", 99.99f, false, "99"},  // cut, not rounded
      {"en_US", 1234.5f, true, "1,234.50"},
      {"ja_JP", 1234.5f, true, "1,234.50"},  // two decimals even where the currency has none
      {"de_DE", 1234.5f, true, "1.234,50"},  // the sign stands after the number there
      {"de_DE", 1234.5f, false, "1.234"},
  };
  for (const Case& c : cases) {
    // Set per row and before the call, because the operation takes no locale argument and reads
    // the current one.
    fnd::Locale::setCurrent(fnd::Locale(c.locale));
    EXPECT_EQ(CommonFormatFunc::getMoneyFormatStringWith(c.value, c.point), c.expected) << c.locale << " " << c.value;
  }
}

TEST_F(CommonFormatFuncLocale, NumberFromStringUsesThePlainParser) {
  fnd::Locale::setCurrent(fnd::Locale("zh_CN"));
  EXPECT_EQ(CommonFormatFunc::numberFromString("42"), fnd::Value(42));
  // The kind is checked apart from the value: a whole number has to arrive as an integer and not
  // as the double 42.0.
  EXPECT_TRUE(CommonFormatFunc::numberFromString("42").isInteger());
  EXPECT_EQ(CommonFormatFunc::numberFromString("-3.5"), fnd::Value(-3.5));
  // Unreadable text has to stay distinguishable from a parsed 0, hence absent and not a number.
  EXPECT_TRUE(CommonFormatFunc::numberFromString("abc").isAbsent());
  EXPECT_TRUE(CommonFormatFunc::numberFromString("").isAbsent());
}

TEST(CommonFormatFuncNumbers, DigitGroupingAndSeparators) {
  EXPECT_EQ(CommonFormatFunc::separatedDigitStringWithStr("7654321"), "7,654,321");
  // A length divisible by three has no short head, so this row would expose a separator placed
  // before the first digit (",765,432").
  EXPECT_EQ(CommonFormatFunc::separatedDigitStringWithStr("765432"), "765,432");
  EXPECT_EQ(CommonFormatFunc::separatedDigitStringWithStr("1234"), "1,234");
  EXPECT_EQ(CommonFormatFunc::separatedDigitStringWithStr("12600"), "12,600") << "no separator inside the head";
  EXPECT_EQ(CommonFormatFunc::separatedDigitStringWithStr("12345678"), "12,345,678");
  EXPECT_EQ(CommonFormatFunc::separatedDigitStringWithStr("123"), "123");
  EXPECT_EQ(CommonFormatFunc::separatedDigitStringWithStr(""), "");

  EXPECT_EQ(CommonFormatFunc::getNewStrWithSepStr("-", "abc"), "a-b-c");
  EXPECT_EQ(CommonFormatFunc::getNewStrWithSepStr("", "abc"), "abc");
  EXPECT_EQ(CommonFormatFunc::getNewStrWithSepStr("-", ""), "");
  // The emoji takes two UTF-16 units. A separator put after each unit would land inside the
  // surrogate pair and break the character.
  EXPECT_EQ(CommonFormatFunc::getNewStrWithSepStr(" ", "中文😀"), "中 文 😀");
}

TEST(CommonFormatFuncNumbers, SplitsTextIntoPieces) {
  using Pieces = std::vector<std::string>;
  EXPECT_EQ(CommonFormatFunc::seperateStringByLen("abcdefg", 3), (Pieces{"abc", "def", "g"}));
  EXPECT_EQ(CommonFormatFunc::seperateStringByLen("abcdef", 3), (Pieces{"abc", "def"}));
  EXPECT_EQ(CommonFormatFunc::seperateStringByLen("ab", 3), (Pieces{"ab"}));
  // Empty input still gives one piece, so a caller may read the first element whenever the result
  // is not null.
  EXPECT_EQ(CommonFormatFunc::seperateStringByLen("", 3), (Pieces{""}));
  // In UTF-16 the text has four units: "a", two for the emoji, "b". A piece of two would end
  // between the surrogates, so the first piece grows to three units and the next one starts at
  // "b".
  EXPECT_EQ(CommonFormatFunc::seperateStringByLen("a😀b", 2), (Pieces{"a😀", "b"}));  // the pair stays whole
  // A piece length below 1 could never advance through the text, so it is refused with null, which
  // differs from an empty list.
  EXPECT_EQ(CommonFormatFunc::seperateStringByLen("abc", 0), std::nullopt);
  EXPECT_EQ(CommonFormatFunc::seperateStringByLen("abc", -1), std::nullopt);
}

TEST(CommonFormatFuncNumbers, IntegerAndFloatTests) {
  struct Case {
    const char* text;
    bool isInt, isFloat;
  };
  // The rows mark the borders of the two grammars. A point needs a digit on at least one side, so
  // "5." and ".5" pass and "." fails; an exponent mark needs digits after it, so "1e" fails.
  // "0x1A" has to be refused although C's strtod would read it as a hexadecimal number, and "1 2"
  // shows that white space is allowed around the number but not inside it.
  const Case cases[] = {
      {"123", true, true},  {"-12", true, true},  {"+7", true, true},    {" 12 \n", true, true},
      {"1.5", false, true}, {".5", false, true},  {"5.", false, true},   {"-1.5e-3", false, true},
      {"1e5", false, true}, {"1e", false, false}, {"12a", false, false}, {"", false, false},
      {"-", false, false},  {".", false, false},  {"1 2", false, false}, {"0x1A", false, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CommonFormatFunc::isPureInt(c.text), c.isInt) << '"' << c.text << '"';
    EXPECT_EQ(CommonFormatFunc::isPureFloat(c.text), c.isFloat) << '"' << c.text << '"';
  }
}

TEST(CommonFormatFuncNumbers, BinaryDigitsToInteger) {
  EXPECT_EQ(CommonFormatFunc::toDecimalSystemWithBinarySystem("101"), 5);
  EXPECT_EQ(CommonFormatFunc::toDecimalSystemWithBinarySystem("11111111"), 255);
  EXPECT_EQ(CommonFormatFunc::toDecimalSystemWithBinarySystem("0"), 0);
  EXPECT_EQ(CommonFormatFunc::toDecimalSystemWithBinarySystem(""), 0);
  // The "x" adds nothing but still takes up its position, so the left 1 keeps the weight 4: 4 + 0
  // + 1 = 5. Skipping the character would give 3.
  EXPECT_EQ(CommonFormatFunc::toDecimalSystemWithBinarySystem("1x1"), 5);  // no digit: 0
  // The 1 stands at position 63, and 2 to the power of 63 read as a signed 64-bit integer is
  // INT64_MIN.
  EXPECT_EQ(CommonFormatFunc::toDecimalSystemWithBinarySystem("1" + std::string(63, '0')), INT64_MIN);
  // One position further the weight is 2 to the power of 64, which is 0 modulo 2^64.
  EXPECT_EQ(CommonFormatFunc::toDecimalSystemWithBinarySystem("1" + std::string(64, '0')), 0);
}

TEST(CommonFormatFuncNumbers, AxisMapping) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  // Values to y (top 0, bottom 100) and back.
  EXPECT_DOUBLE_EQ(CommonFormatFunc::mappingAsixYValue(10, 0, 5, 0, 100), 50);
  EXPECT_DOUBLE_EQ(CommonFormatFunc::mappingAsixYValue(10, 0, 10, 0, 100), 0);
  EXPECT_DOUBLE_EQ(CommonFormatFunc::mappingAsixYValue(10, 0, 0, 0, 100), 100);
  EXPECT_DOUBLE_EQ(CommonFormatFunc::mappingAsixYValue(10, 0, -1, 0, 100), 100);
  EXPECT_DOUBLE_EQ(CommonFormatFunc::mappingAsixYValue(10, 0, 11, 0, 100), 0);
  // The value 7 lies above max, yet the answer is bottom: the test for an empty range has to come
  // before the clamp to top, and before a division by max - min = 0.
  EXPECT_DOUBLE_EQ(CommonFormatFunc::mappingAsixYValue(5, 5, 7, 0, 100), 100);
  EXPECT_DOUBLE_EQ(CommonFormatFunc::mappingAsixYValue(5, 5, 5, 0, 100), 100);

  // A quarter of the way down from top leaves three quarters of the range: 10 * (1 - 25 / 100) =
  // 7.5.
  EXPECT_DOUBLE_EQ(CommonFormatFunc::mappingValueByAsixY(10, 0, 25, 0, 100), 7.5);
  EXPECT_DOUBLE_EQ(CommonFormatFunc::mappingValueByAsixY(10, 0, -1, 0, 100), 10);
  EXPECT_DOUBLE_EQ(CommonFormatFunc::mappingValueByAsixY(10, 0, 101, 0, 100), 0);
  // With top = bottom there is no height to divide by, so the answer is min.
  EXPECT_DOUBLE_EQ(CommonFormatFunc::mappingValueByAsixY(10, 0, 50, 40, 40), 0);

  // Half of the value range is half of the width: 20 + 5 / 10 * (220 - 20) = 120.
  EXPECT_DOUBLE_EQ(CommonFormatFunc::mappingAsixXValue(10, 0, 5, 20, 220), 120);
  EXPECT_DOUBLE_EQ(CommonFormatFunc::mappingAsixXValue(10, 0, -1, 20, 220), 20);
  EXPECT_DOUBLE_EQ(CommonFormatFunc::mappingAsixXValue(10, 0, 11, 20, 220), 220);
  // NaN fails each comparison with the bounds, so neither clamp applies. The 0 is a fixed answer
  // and not a clamped one; here it lies left of the axis start at 20.
  EXPECT_DOUBLE_EQ(CommonFormatFunc::mappingAsixXValue(10, 0, nan, 20, 220), 0);
  // Interpolating here would compute 0 / 0, so an empty range must be answered before the
  // division.
  EXPECT_DOUBLE_EQ(CommonFormatFunc::mappingAsixXValue(5, 5, 5, 20, 220), 20);
}

// ---------------------------------------------------------------------------------------------
// Dates on a fixed clock: Shanghai, Chinese locale, now = 2016-07-05 09:07:03.25 (+08:00), a
// Tuesday.

constexpr double kNow = 1467680823.25;            // 2016-07-05 01:07:03.25 UTC
// Midnight in Shanghai is 16:00 UTC of the day before. kNow lies 32823.25 seconds later, which is
// 9 h 7 min 3.25 s.
constexpr double kMidnight0705 = 1467648000.0;    // 2016-07-05 00:00 in Shanghai

// Pins the three inputs the date operations take from their surroundings: locale, time zone and
// clock. The clock member is built before SetUp runs and destroyed after TearDown. A test may
// switch the locale or zone midway, and its later expectations then hold for the new setting.
class CommonFormatFuncDates : public ::testing::Test {
 protected:
  void SetUp() override {
    fnd::Locale::setCurrent(fnd::Locale("zh_CN"));
    useZone("Asia/Shanghai");
    clock_->setWallTime(kNow);
  }
  void TearDown() override {
    fnd::Locale::setCurrent(std::nullopt);
    fnd::TimeZone::setLocal(std::nullopt);
  }
  // Replaces the local zone and leaves the clock alone, so the same moment can be checked under
  // another wall-clock time. The ASSERT returns from this helper before an empty optional would be
  // dereferenced.
  static void useZone(const char* name) {
    std::optional<fnd::TimeZone> zone = fnd::TimeZone::named(name);
    ASSERT_TRUE(zone) << name;
    fnd::TimeZone::setLocal(*zone);
  }

  fnd::ScopedVirtualClock clock_;
};

TEST_F(CommonFormatFuncDates, CurrentTimeTexts) {
  // kNow counts seconds from 1970, while the tick counts from 2001, so the distance between the
  // two epochs is taken off.
  EXPECT_DOUBLE_EQ(CommonFormatFunc::getCurTick(), kNow - Date::kReferenceDateOffset);
  EXPECT_EQ(CommonFormatFunc::getCurrentDateTimeStr("yyyy-MM-dd HH:mm"), "2016-07-05 09:07");
  EXPECT_EQ(CommonFormatFunc::getCurrentDateTimeStr(""), "");
  EXPECT_EQ(CommonFormatFunc::getCurrentDateTimeWithFormatter("yyyyMMddHHmmss"), "20160705090703");
  EXPECT_EQ(CommonFormatFunc::getCurrentDateTimeWithFormatter(""), std::nullopt);
  EXPECT_EQ(CommonFormatFunc::getCurTimeStr(), "2016-07-05 09:07:03");
  // The quarter second in kNow is exact in binary, so the nanosecond text has no rounding noise.
  EXPECT_EQ(CommonFormatFunc::getCurTimeNanoSecondStr(), "09:07:03:250000000");
  // Minute 7 loses its remainder: 7 - 7 mod 5 = 5.
  EXPECT_EQ(CommonFormatFunc::getTimeStrInMinutes(5), "201607050905");
  EXPECT_EQ(CommonFormatFunc::getServerTimeMinuteModNVal(5), "20167595");
  EXPECT_EQ(CommonFormatFunc::getTimeStrInMinutes(0), "201607050907");  // no division by zero

  // The same moment is still 4 July in New York.
  useZone("America/New_York");
  // New York is four hours behind UTC in July, twelve behind Shanghai, so the day changes along
  // with the hour.
  EXPECT_EQ(CommonFormatFunc::getCurTimeStr(), "2016-07-04 21:07:03");
  EXPECT_EQ(CommonFormatFunc::getTimeStrInMinutes(5), "201607042105");
}

TEST_F(CommonFormatFuncDates, StandardFormats) {
  // The format has no fraction field, so the parsed date lies on the full second, 0.25 before
  // kNow.
  EXPECT_EQ(CommonFormatFunc::dateFromString("2016-07-05 09:07:03"), Date(kNow - 0.25));
  EXPECT_EQ(CommonFormatFunc::dateFromString("2016-07-05"), std::nullopt);
  // Month 13 is refused; a lenient parser would carry it over to January 2017.
  EXPECT_EQ(CommonFormatFunc::dateFromString("2016-13-01 00:00:00"), std::nullopt);
  EXPECT_EQ(CommonFormatFunc::dateFromString(""), std::nullopt);
  EXPECT_EQ(CommonFormatFunc::stringFromDate(Date(kNow)), "2016-07-05 09:07:03");
  EXPECT_EQ(CommonFormatFunc::stringBMPFromDate(Date(kNow)), "2016/07/05 09:07:03");

  // Source and destination formats read and write English names whatever the device locale.
  EXPECT_EQ(CommonFormatFunc::formatDateSrcFormatDestFormat("Tue, 05 Jul 2016 09:30", "EEE, dd MMM yyyy HH:mm",
                                                            "yyyy-MM-dd HH:mm"),
            "2016-07-05 09:30");
  // The current locale is still zh_CN here, so an English month name proves that the formatter
  // does not use it.
  EXPECT_EQ(CommonFormatFunc::formatDateSrcFormatDestFormat("20160705", "yyyyMMdd", "MMM d"), "Jul 5");
  EXPECT_EQ(CommonFormatFunc::formatDateSrcFormatDestFormat(std::nullopt, "yyyyMMdd", "MM-dd"), std::nullopt);
  EXPECT_EQ(CommonFormatFunc::formatDateSrcFormatDestFormat("junk", "yyyyMMdd", "MM-dd"), std::nullopt);
}

TEST_F(CommonFormatFuncDates, NewsTimes) {
  struct Case {
    fnd::Value input;
    fnd::Value expected;
  };
  // The year is dropped from the shown text but still takes part in the test for today: 2015-07-05
  // has today's month and day and nevertheless keeps its date in front of the clock.
  const Case cases[] = {
      {"2016-07-05 09:30:15", "09:30"},        // today: the clock alone
      {"2016-07-04 09:30:15", "07-04 09:30"},  // another day: month, day and clock
      {"2015-07-05 09:30:15", "07-05 09:30"},
      {"2016-07-04 09:3", "07-04 09:3"},  // two characters from the ":" on
      {"2016-07-04 09:", "07-04 0"},      // only the ":"
      {"2016-:", ""},
      {"2016-07-04", "2016-07-04"},  // no ":": unchanged
      {"12345", "12345"},
      {fnd::Value(20160705), fnd::Value(20160705)},  // not a string: unchanged
  };
  for (const Case& c : cases)
    EXPECT_EQ(CommonFormatFunc::getNewFormatTimeEx(c.input), c.expected) << c.input.description();
  EXPECT_TRUE(CommonFormatFunc::getNewFormatTimeEx(fnd::Value()).isAbsent());

  EXPECT_EQ(CommonFormatFunc::getDate("2016-07-05 09:30:15"), "2016-07-05");
  EXPECT_EQ(CommonFormatFunc::getDate("2016-07-05"), "2016-07-05");
}

TEST_F(CommonFormatFuncDates, TodayAndDayDistances) {
  EXPECT_TRUE(CommonFormatFunc::isTodayOfStrDate("2016-07-05", "yyyy-MM-dd"));
  // The same day passes in a second format because today is printed with the caller's format and
  // the texts are compared; the text itself is not parsed.
  EXPECT_TRUE(CommonFormatFunc::isTodayOfStrDate("20160705", "yyyyMMdd"));
  EXPECT_FALSE(CommonFormatFunc::isTodayOfStrDate("2016-07-04", "yyyy-MM-dd"));
  EXPECT_FALSE(CommonFormatFunc::isTodayOfStrDate(std::nullopt, "yyyy-MM-dd"));

  struct Case {
    std::optional<std::string_view> text;
    int64_t days;
  };
  // Distances run from midnight of the named day to 09:07 now. 2016-07-08 starts 2 days and almost
  // 15 hours from now, which truncates to -2, where rounding down would give -3. 2015-07-05 is 366
  // days back because 29 February 2016 lies in between.
  const Case cases[] = {
      {"2016-07-05", 0},  {"2016-07-04", 1},  {"2016-06-05", 30}, {"2015-07-05", 366},
      {"2016-07-06", 0},  // 14 hours ahead: truncated toward zero
      {"2016-07-08", -2}, {std::nullopt, 0},  {"junk", 0},
  };
  for (const Case& c : cases)
    EXPECT_EQ(CommonFormatFunc::numberOfDaysDistanceFromCurrentDate(c.text), c.days) << c.text.value_or("(null)");

  // Midnight comes later in New York: 4 July there is still today.
  useZone("America/New_York");
  EXPECT_TRUE(CommonFormatFunc::isTodayOfStrDate("2016-07-04", "yyyy-MM-dd"));
}

TEST_F(CommonFormatFuncDates, NumericDates) {
  EXPECT_EQ(CommonFormatFunc::getNumDate(Date(kNow)), 20160705);
  // Infinity has no calendar fields, so it must be caught before any conversion.
  EXPECT_EQ(CommonFormatFunc::getNumDate(Date(std::numeric_limits<double>::infinity())), 0);
  EXPECT_EQ(CommonFormatFunc::getDateFromNumDate(20160705), Date(kMidnight0705));
  // From 29 February to 5 July are 127 days, and Shanghai has no clock change in between, so plain
  // multiples of 86400 are exact.
  EXPECT_EQ(CommonFormatFunc::getDateFromNumDate(20160229), Date(kMidnight0705 - 127 * 86400.0));
  // In turn: a day missing from February even in a leap year, 29 February in a common year, month
  // 13, day 0, only seven digits, zero and a negative number.
  for (int32_t bad : {20160230, 20150229, 20161301, 20160700, 2016070, 0, -20160705})
    EXPECT_EQ(CommonFormatFunc::getDateFromNumDate(bad), std::nullopt) << bad;

  EXPECT_EQ(CommonFormatFunc::formatDateFlag(20160705, "-"), "2016-07-05");
  EXPECT_EQ(CommonFormatFunc::formatDateFlag(20161231, "/"), "2016/12/31");
  EXPECT_EQ(CommonFormatFunc::formatDateFlag(20160705, ""), "20160705");
  EXPECT_EQ(CommonFormatFunc::formatDateFlag(0, "-"), "-");
  EXPECT_EQ(CommonFormatFunc::formatDateFlag(-5, "."), "-");

  useZone("America/New_York");
  EXPECT_EQ(CommonFormatFunc::getNumDate(Date(kNow)), 20160704);
  // The number names a local day: midnight in New York comes twelve hours after midnight in
  // Shanghai.
  EXPECT_EQ(CommonFormatFunc::getDateFromNumDate(20160705), Date(kMidnight0705 + 12 * 3600.0));
}

TEST_F(CommonFormatFuncDates, WeekdaysAndPeriodStarts) {
  // The two numberings differ by a rotation, (w + 5) mod 7 + 1: Sunday 1 becomes 7, Monday 2
  // becomes 1, Saturday 7 becomes 6.
  EXPECT_EQ(CommonFormatFunc::getCNWeekDay(1), 7);
  EXPECT_EQ(CommonFormatFunc::getCNWeekDay(2), 1);
  EXPECT_EQ(CommonFormatFunc::getCNWeekDay(7), 6);

  struct Week {
    int32_t date, monday;
  };
  // A Sunday belongs to the Monday six days earlier, not to the next day. The step back has to be
  // calendar arithmetic: Friday 20160101 goes back into the previous year, and 20160302 goes back
  // onto the leap day. Plain subtraction on the number would give values that are no dates.
  const Week weeks[] = {{20160710, 20160704}, {20160704, 20160704}, {20160706, 20160704},
                        {20160101, 20151228}, {20160302, 20160229}, {20160230, 0},
                        {0, 0}};
  for (const Week& w : weeks) EXPECT_EQ(CommonFormatFunc::getBeginningOfWeekNumDate(w.date), w.monday) << w.date;
  EXPECT_EQ(CommonFormatFunc::getBeginningOfMonthNumDate(20160731), 20160701);
  EXPECT_EQ(CommonFormatFunc::getBeginningOfMonthNumDate(20160701), 20160701);

  int weekday = -1, week = -1;
  EXPECT_TRUE(CommonFormatFunc::getWeekday(20160710, &weekday, &week));
  EXPECT_EQ(weekday, 7);
  // Week 1 is the short one around Friday 1 January. Counting from Monday, week 2 starts on 4
  // January and 10 July, 188 days later, is the last day of week 28. Counting from Sunday, it
  // starts on 3 January and 10 July, exactly 27 weeks later, opens week 29.
  EXPECT_EQ(week, 28);  // weeks start on Monday in zh_CN
  fnd::Locale::setCurrent(fnd::Locale("en_US"));
  EXPECT_TRUE(CommonFormatFunc::getWeekday(20160710, &weekday, &week));
  // Only the week number follows the locale; the Chinese weekday stays 7 for a Sunday.
  EXPECT_EQ(weekday, 7);
  EXPECT_EQ(week, 29);  // and on Sunday in en_US
  // Reset to a marker so that the checks below show that a failed call leaves both outputs
  // untouched.
  weekday = week = -1;
  EXPECT_FALSE(CommonFormatFunc::getWeekday(20160230, &weekday, &week));
  EXPECT_EQ(weekday, -1);
  EXPECT_EQ(week, -1);

  int day = 0, month = 0;
  EXPECT_TRUE(CommonFormatFunc::getMonthday(20160731, &day, &month));
  EXPECT_EQ(day, 31);
  EXPECT_EQ(month, 7);

  struct Day {
    int y, m, d, weekday;
  };
  // The last three rows are no real dates and show the carry: month 13 of 2016 is January 2017,
  // month 0 is December 2015, and 30 February counts on to 1 March 2016.
  const Day days[] = {{1901, 1, 1, 2}, {2000, 3, 1, 3}, {2016, 7, 10, 0}, {2099, 12, 31, 4},
                      {2016, 13, 1, 0}, {2016, 0, 1, 2}, {2016, 2, 30, 2}};
  for (const Day& d : days)
    EXPECT_EQ(CommonFormatFunc::getWeekDay(d.y, d.m, d.d), d.weekday) << d.y << "-" << d.m << "-" << d.d;
}

TEST_F(CommonFormatFuncDates, IncDateKeepsTheWallClock) {
  EXPECT_EQ(CommonFormatFunc::IncDate(Date(kNow), 1), Date(kNow + 86400));
  EXPECT_EQ(CommonFormatFunc::IncDate(Date(kNow), -30), Date(kNow - 30 * 86400.0));
  useZone("America/New_York");
  const Date noonBeforeSpringForward(1457802000);  // 2016-03-12 12:00 EST
  // New York skips an hour in the night to 13 March, so noon to noon is 23 hours. Adding 86400
  // seconds would end at 13:00.
  EXPECT_EQ(CommonFormatFunc::IncDate(noonBeforeSpringForward, 1), Date(1457802000 + 23 * 3600.0));
}

TEST_F(CommonFormatFuncDates, IntervalsAndCountdowns) {
  EXPECT_DOUBLE_EQ(CommonFormatFunc::getDateFrom("2016-07-05 09:00:00", "2016-07-05 10:01:01"), 3661);
  EXPECT_DOUBLE_EQ(CommonFormatFunc::getDateFrom("2016-07-05 10:01:01", "2016-07-05 09:00:00"), -3661);
  EXPECT_DOUBLE_EQ(CommonFormatFunc::getDateFrom("", "2016-07-05 09:00:00"), 0);
  EXPECT_DOUBLE_EQ(CommonFormatFunc::getDateFrom("junk", "2016-07-05 09:00:00"), 0);
  EXPECT_DOUBLE_EQ(CommonFormatFunc::getTimeIntervalFromString("2016-07-04 09:00:00", "2016-07-05 09:00:00"), 86400);
  EXPECT_DOUBLE_EQ(CommonFormatFunc::getTimeIntervalFromString("2016-07-04", "2016-07-05 09:00:00"), 0);
  EXPECT_DOUBLE_EQ(CommonFormatFunc::getTimeIntervalFromDate(Date(100), Date(105.5)), 5.5);
  EXPECT_DOUBLE_EQ(CommonFormatFunc::getTimeIntervalFromDate(std::nullopt, Date(105)), 0);
  EXPECT_DOUBLE_EQ(CommonFormatFunc::getTimeIntervalFromDate(Date(100), std::nullopt), 0);

  const double nan = std::numeric_limits<double>::quiet_NaN();
  struct Case {
    double seconds;
    const char* hms;
    const char* ms;
  };
  // 90061 is 25 * 3600 + 60 + 1: hours run past 24 and are not turned into days, while the short
  // form drops them and keeps "01:01". Fractions are cut, so 59.9 stays at 59 seconds, and two
  // digits are a minimum width, as "100时" shows. NaN needs its own row because a test for "less
  // than 0" is false for it.
  const Case cases[] = {
      {90061, "25时01分01秒", "01:01"}, {3725, "01时02分05秒", "02:05"},  {59.9, "00时00分59秒", "00:59"},
      {360000, "100时00分00秒", "00:00"}, {0, "00时00分00秒", "00:00"},  {-1, "--小时--分--秒", "00:00"},
      {nan, "--小时--分--秒", "00:00"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CommonFormatFunc::getDataStrWith(c.seconds), c.hms) << c.seconds;
    EXPECT_EQ(CommonFormatFunc::getDataStrWithMS(c.seconds), c.ms) << c.seconds;
  }
}

// ---------------------------------------------------------------------------------------------
// Lunar calendar and zodiac

TEST(CommonFormatFuncLunar, KnownDates) {
  struct Case {
    int y, m, d;
    int lunarMonth, lunarDay;
    const char* text;
  };
  // The rows sit in pairs on both sides of a month or year border, where a wrong month length
  // shows first. A leap month appears as a second run of the same number: 22 July 2017 is 6/29 and
  // the next day is 6/1 again.
  const Case cases[] = {
      {1901, 2, 19, 1, 1, "正月初一"},    // first day of the table
      {1901, 12, 31, 11, 21, "十一月廿一"},
      {2000, 2, 5, 1, 1, "正月初一"},     {2000, 3, 1, 1, 26, "正月廿六"},
      {2016, 2, 8, 1, 1, "正月初一"},     {2017, 1, 27, 12, 30, "腊月三十"},
      {2017, 1, 28, 1, 1, "正月初一"},    {2018, 2, 15, 12, 30, "腊月三十"},
      {2018, 2, 16, 1, 1, "正月初一"},    {2019, 2, 4, 12, 30, "腊月三十"},
      {2019, 2, 5, 1, 1, "正月初一"},     {2020, 1, 25, 1, 1, "正月初一"},
      // 2017: a leap sixth month follows the sixth month.
      {2017, 6, 23, 5, 29, "五月廿九"},   {2017, 6, 24, 6, 1, "六月初一"},
      {2017, 7, 22, 6, 29, "六月廿九"},   {2017, 7, 23, 6, 1, "六月初一"},
      {2017, 8, 21, 6, 30, "六月三十"},   {2017, 8, 22, 7, 1, "七月初一"},
      // 2020: leap fourth month.
      {2020, 5, 22, 4, 30, "四月三十"},   {2020, 5, 23, 4, 1, "四月初一"},
      {2020, 6, 20, 4, 29, "四月廿九"},   {2020, 6, 21, 5, 1, "五月初一"},
      // January 2021 still belongs to the lunar year 2020, which had a leap month.
      {2021, 1, 13, 12, 1, "腊月初一"},   {2021, 2, 11, 12, 30, "腊月三十"},
      // 2023: leap second month.
      {2023, 3, 21, 2, 30, "二月三十"},   {2023, 3, 22, 2, 1, "二月初一"},
      {2024, 2, 29, 1, 20, "正月二十"},   {2024, 3, 1, 1, 21, "正月廿一"},
      // 2033 has a leap eleventh month that reaches into January 2034.
      {2033, 12, 21, 11, 30, "十一月三十"}, {2033, 12, 22, 11, 1, "十一月初一"},
      {2034, 1, 10, 11, 20, "十一月二十"}, {2034, 1, 20, 12, 1, "腊月初一"},
      {2034, 2, 18, 12, 30, "腊月三十"},  {2034, 2, 19, 1, 1, "正月初一"},
      {2099, 12, 31, 11, 20, "十一月二十"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.y << "-" << c.m << "-" << c.d);
    const uint32_t packed = CommonFormatFunc::lunarCalendarNum(c.y, c.m, c.d);
    // The expected number is built by hand, month above the six day bits: 1/1 is 64 + 1 = 65 and
    // 12/30 is 768 + 30 = 798. A leap month therefore packs to the same number as the month it
    // repeats.
    EXPECT_EQ(packed, static_cast<uint32_t>(c.lunarMonth << 6 | c.lunarDay));
    EXPECT_EQ(CommonFormatFunc::lunarCalendarMonthAndDay(packed), (std::array<int, 2>{c.lunarMonth, c.lunarDay}));
    EXPECT_EQ(CommonFormatFunc::lunarCalendarStringMonthDay(c.y, c.m, c.d), c.text);
  }
}

// Every day of the table's range follows the one before: the day counts up to 29 or 30 and
// starts again at 1 with the next month, the month number rises by one (12 to 1 at the new
// year) or, once in a leap year, repeats. Days before each new year are counted back from it
// and days after it forward, so this also checks that both walks meet.
TEST(CommonFormatFuncLunar, EveryDayFollowsTheDayBefore) {
  auto lunar = [](int y, int m, int d) {
    return CommonFormatFunc::lunarCalendarMonthAndDay(CommonFormatFunc::lunarCalendarNum(y, m, d));
  };
  // The walk starts from the first new year in range, so both values are 1, and the loop begins on
  // the day after.
  auto [prevMonth, prevDay] = lunar(1901, 2, 19);
  int repeatsThisYear = 0;
  int failures = 0;
  // The failure limit is read only between years, so one wrong year is reported in full before the
  // walk stops.
  for (int y = 1901; y <= 2099 && failures < 5; ++y) {
    for (int m = 1; m <= 12; ++m) {
      // The rule of four is enough here: 2000 is a leap year, and the exceptions 1900 and 2100 lie
      // outside the loop.
      const int monthDays = (m == 2) ? (y % 4 == 0 ? 29 : 28) : (m == 4 || m == 6 || m == 9 || m == 11) ? 30 : 31;
      for (int d = 1; d <= monthDays; ++d) {
        if (y == 1901 && (m < 2 || (m == 2 && d <= 19))) continue;
        const auto [month, day] = lunar(y, m, d);
        bool ok;
        if (day == prevDay + 1) {
          ok = month == prevMonth && day <= 30;
        } else {
          ok = day == 1 && (prevDay == 29 || prevDay == 30);
          if (month == prevMonth) {
            // The counter rises only when the month ended on a valid length, because && stops
            // earlier otherwise. The first repeat makes it 1 and passes; a second one in the same
            // lunar year makes it 2 and fails.
            ok = ok && ++repeatsThisYear == 1;
          } else {
            ok = ok && month == prevMonth % 12 + 1;
          }
          // Reset at the lunar new year and not in January, since a lunar year, and even its leap
          // month, can run on into the next Gregorian year.
          if (month == 1 && prevMonth == 12) repeatsThisYear = 0;
        }
        if (!ok) {
          ADD_FAILURE() << y << "-" << m << "-" << d << ": " << month << "/" << day << " after " << prevMonth << "/"
                        << prevDay;
          ++failures;
        }
        // Taken over after a failure too, so the walk continues from the date just read and one
        // bad day is not reported again for the rest of the range.
        prevMonth = month;
        prevDay = day;
      }
    }
  }
}

TEST(CommonFormatFuncLunar, OutsideTheTableAndBadPackedDates) {
  EXPECT_EQ(CommonFormatFunc::lunarCalendarNum(1900, 12, 31), 0u);
  EXPECT_EQ(CommonFormatFunc::lunarCalendarNum(1901, 2, 18), 0u);  // before the first new year of the table
  EXPECT_EQ(CommonFormatFunc::lunarCalendarNum(2100, 1, 1), 0u);
  EXPECT_EQ(CommonFormatFunc::lunarCalendarNum(2016, 13, 1), 0u);
  EXPECT_EQ(CommonFormatFunc::lunarCalendarNum(2016, 0, 1), 0u);
  EXPECT_EQ(CommonFormatFunc::lunarCalendarNum(2016, 1, 32), 0u);

  // The four month bits can hold up to 15 and the six day bits up to 63, so a packed number can
  // carry values that have no name and the bounds need their own check.
  EXPECT_EQ(CommonFormatFunc::lunarCalendarString(13u << 6 | 1), std::nullopt);
  EXPECT_EQ(CommonFormatFunc::lunarCalendarString(1u << 6 | 31), std::nullopt);
  EXPECT_EQ(CommonFormatFunc::lunarCalendarString(12u << 6 | 30), "腊月三十");
  // 0 is also what lunarCalendarNum answers for a date out of range. Passed on, it prints as this
  // text and not as null, so a caller has to test for 0 before formatting.
  EXPECT_EQ(CommonFormatFunc::lunarCalendarString(0), "*月*");
}

TEST(CommonFormatFuncLunar, ZodiacSigns) {
  struct Case {
    int month, day;
    std::optional<std::string> sign;
  };
  // The dates lie on sign borders. 魔羯 runs across the turn of the year, so it has to match both
  // from 22 December and up to 19 January. No year is given, so 29 February counts as possible and
  // 30 February does not.
  const Case cases[] = {
      {1, 19, "魔羯"}, {1, 20, "水瓶"}, {2, 18, "水瓶"}, {2, 19, "双鱼"}, {2, 29, "双鱼"},
      {3, 21, "白羊"}, {6, 22, "巨蟹"}, {10, 24, "天蝎"}, {12, 21, "射手"}, {12, 22, "魔羯"},
      {12, 31, "魔羯"}, {2, 30, std::nullopt}, {4, 31, std::nullopt}, {11, 31, std::nullopt},
      {13, 1, std::nullopt}, {0, 5, std::nullopt}, {1, 0, std::nullopt}, {1, 32, std::nullopt},
  };
  for (const Case& c : cases)
    EXPECT_EQ(CommonFormatFunc::getAstroWithMonth(c.month, c.day), c.sign) << c.month << "-" << c.day;
}

}  // namespace CommonFormatFunc_test
