#pragma once
// CommonFormatFunc: the general formatting helpers of the application.
//
// - Numbers and text: fixed-width decimal text, money text, digit grouping, splitting texts,
//   integer and float tests, and the linear mapping between values and screen axes of charts.
// - Dates and times: time stamps of logs and uploads, the fixed date formats of the servers,
//   numeric dates (yyyymmdd integers, as the market protocol carries them) and their week and
//   month boundaries, countdown texts, shortened news times.
// - The Chinese lunar calendar (1901 to 2099) and the zodiac signs.
//
// Unless an operation says otherwise, dates are formatted and parsed with the current locale
// (fnd::Locale::current()) and the local time zone (fnd::TimeZone::local()) in the Gregorian
// calendar, and "now" is fnd::Date::now() (the installed fnd::Clock). Character counts are UTF-16
// units. Every operation is a class operation without state, callable from any thread; failures
// answer null (empty), 0, false or "--", never an exception.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Foundation/Date.h"
#include "Foundation/Value.h"
#include "Graphics/Geometry.h"

namespace ui {
class Label;
}

namespace yrk {

class CommonFormatFunc {
 public:
  // The standard date-time text of the servers and logs (24-hour clock).
  static constexpr const char kStandardDateTimeFormat[] = "yyyy-MM-dd HH:mm:ss";

  // Vertical alignment of a label's text by line-break padding: as
  // CommonStyleFunc::setVerticalAlignment, with the text measured in a system font of `fontSize`
  // and the line height of a 14-point system font; sets the label's bounds to the size.
  static void setVerticalAlignment(ui::Label& label, int alignType, int fontSize, gfx::Size rectSize);

  // ---- Numbers and text ----

  // The value printed with `dig` decimals (0 to 9; others are clamped) and fitted to `len` as
  // NumberFormat::format_stringWithString does: 12345.678 with 7 and 2 gives "12345.6".
  static std::string FormatDStr(float value, int len, int dig);
  // Writes the decimal digits of `value` into `c` least significant first, then "-" for a
  // negative number, then a zero byte (123 -> "321", -5 -> "5-"); returns `c`. `c` must hold
  // 12 bytes.
  static char* itoa(int value, char* c);
  // Money text of the absolute value: the current locale's currency style without its currency
  // sign, with grouping separators and two decimals ("1,234.50"); without the decimals (cut, not
  // rounded) when `isNeedPoint` is false.
  static std::string getMoneyFormatStringWith(double value, bool isNeedPoint);
  // A digit string grouped by threes from the right with "," ("7654321" -> "7,654,321"); texts
  // of three characters or fewer come back unchanged.
  static std::string separatedDigitStringWithStr(std::string_view str);
  // The text with `sepStr` between every two characters (a character outside the basic plane
  // stays whole); an empty separator returns the text unchanged.
  static std::string getNewStrWithSepStr(std::string_view sepStr, std::string_view recvStr);
  // Consecutive pieces of `len` characters, the last one shorter (a piece that would end inside a
  // surrogate pair takes the whole pair); empty (null) for len < 1; a text shorter than `len`
  // gives one piece, the whole text.
  static std::optional<std::vector<std::string>> seperateStringByLen(std::string_view str, int64_t len);
  // True when the whole text (white space around it allowed) is one integer: optional sign and
  // digits.
  static bool isPureInt(std::string_view str);
  // True when the whole text (white space around it allowed) is one decimal number: optional
  // sign, digits with an optional point and fraction, optional exponent.
  static bool isPureFloat(std::string_view str);
  // The number the current locale's plain number parser reads from the whole text (an integer
  // value when whole, else a double); absent when it reads none.
  static fnd::Value numberFromString(std::string_view str);
  // The sum of each character's digit value times 2 to the power of its position from the right
  // ("101" -> 5; a character that is no digit counts 0). Modulo 2^64 for very long texts.
  static int64_t toDecimalSystemWithBinarySystem(std::string_view str);

  // Chart axes (larger values higher on screen).
  // The vertical coordinate of `v`: bottom when max = min or v < min, top when v > max.
  static double mappingAsixYValue(double max, double min, double v, double top, double bottom);
  // The value at the vertical coordinate `y`: min when top = bottom or y > bottom, max when y < top.
  static double mappingValueByAsixY(double max, double min, double y, double top, double bottom);
  // The horizontal coordinate of `v`: left when v < min, right when v > max, left when
  // max = min = v, and 0 for a value that compares with neither bound (NaN).
  static double mappingAsixXValue(double max, double min, double v, double left, double right);

  // ---- Current time and standard formats ----

  // Seconds since the platform's reference date, 2001-01-01 00:00:00 UTC.
  static double getCurTick();
  // The current time in `format` ("" for an empty format).
  static std::string getCurrentDateTimeStr(std::string_view format);
  // The same; empty (null) when the format is empty.
  static std::optional<std::string> getCurrentDateTimeWithFormatter(std::string_view format);
  // The date the text names in kStandardDateTimeFormat; empty when it names none.
  static std::optional<fnd::Date> dateFromString(std::string_view text);
  // The date as kStandardDateTimeFormat / as "yyyy/MM/dd HH:mm:ss".
  static std::string stringFromDate(fnd::Date date);
  static std::string stringBMPFromDate(fnd::Date date);
  // The text parsed with `srcFormat` and printed with `destFormat`, both in the "en_US" locale;
  // empty for a null text or one that does not parse.
  static std::optional<std::string> formatDateSrcFormatDestFormat(std::optional<std::string_view> text,
                                                                   std::string_view srcFormat,
                                                                   std::string_view destFormat);
  // "2016-07-05 09:07:03": year, then month, day, hour, minute and second with a zero in front
  // of values below 10.
  static std::string getCurTimeStr();
  // "09:07:03:123456000": hour, minute, second and the nanosecond within the second, each with a
  // zero in front when below 10.
  static std::string getCurTimeNanoSecondStr();
  // yyyyMMddHHmm of now with the minute rounded down to a multiple of n (n < 1 counts as 1).
  static std::string getTimeStrInMinutes(int64_t n);
  // The same fields without zero padding: 2016-07-05 09:07 with n = 5 gives "20167595".
  static std::string getServerTimeMinuteModNVal(int64_t n);
  // The part of the text before its first space (the whole text when it has none).
  static std::string getDate(std::string_view text);
  // A news time for display: "2016-07-05 09:30:15" gives "09:30" today and "07-05 09:30" on
  // another day. A value that is no string, or a text of five characters or fewer, comes back
  // unchanged; so does a text whose shortened form holds no ":".
  static fnd::Value getNewFormatTimeEx(const fnd::Value& value);
  // True when the text equals today's date printed with `format`; false for a null text.
  static bool isTodayOfStrDate(std::optional<std::string_view> text, std::string_view format);
  // True when the user allows the application no notification type (ui::NotificationSettings).
  static bool isNotRegisterRemoteNotification();
  // Whole days (truncated toward zero) from the date the text names ("yyy-MM-dd") to now; 0 for a
  // null text or one that does not parse.
  static int64_t numberOfDaysDistanceFromCurrentDate(std::optional<std::string_view> text);

  // ---- Numeric dates (yyyymmdd) and weekdays ----
  // A number is a date when it has eight digits and names a real day (20160230 does not).

  // yyyymmdd of the date in the local zone; 0 for a date that is not finite.
  static int32_t getNumDate(fnd::Date date);
  // The start of that day in the local zone; empty when the number is no date.
  static std::optional<fnd::Date> getDateFromNumDate(int32_t numDate);
  // Year, separator, two-digit month, separator, two-digit day ("2016-07-05"); "-" for a number <= 0.
  static std::string formatDateFlag(int32_t numDate, std::string_view flag);
  // The Chinese weekday (1 = Monday ... 7 = Sunday) of a platform weekday (1 = Sunday ... 7).
  static int64_t getCNWeekDay(int64_t weekday);
  // The date moved by `days` days in the current calendar (the wall-clock time is kept across
  // daylight-saving changes).
  static fnd::Date IncDate(fnd::Date date, int64_t days);
  // yyyymmdd of the Monday of that week (the input itself on a Monday); 0 when it is no date.
  static int32_t getBeginningOfWeekNumDate(int32_t numDate);
  // yyyymm01: number - (number mod 100) + 1.
  static int32_t getBeginningOfMonthNumDate(int32_t numDate);
  // False when the number is no date; else true with the Chinese weekday and the current
  // calendar's week of the year (week rules of the current locale). Null pointers are skipped.
  static bool getWeekday(int32_t numDate, int* pweekday, int* pweek);
  // Always true: day = number mod 100, month = (number / 100) mod 100.
  static bool getMonthday(int32_t numDate, int* pday, int* pmonth);
  // 0 = Sunday ... 6 = Saturday of a Gregorian date (1901-01-01 is a Tuesday: 2). Months outside
  // 1 to 12 carry into the year; days count on from the month's start.
  static int getWeekDay(int year, int month, int day);

  // ---- Intervals and countdowns ----

  // Seconds from the first standard date-time text to the second; 0 when either is empty or does
  // not parse.
  static double getDateFrom(std::string_view fromText, std::string_view toText);
  // Seconds from the first date to the second; 0 when either is null.
  static double getTimeIntervalFromDate(std::optional<fnd::Date> from, std::optional<fnd::Date> to);
  // Seconds between two standard date-time texts; 0 when either does not parse.
  static double getTimeIntervalFromString(std::string_view fromText, std::string_view toText);
  // "25时01分01秒": total hours, minutes and seconds; "--小时--分--秒" for a negative (or not
  // finite) count.
  static std::string getDataStrWith(double seconds);
  // "02:05": the minutes within the hour and the seconds; "00:00" for a count <= 0 (or not finite).
  static std::string getDataStrWithMS(double seconds);

  // ---- Lunar calendar and zodiac ----
  // A packed lunar date holds the day (1 to 30) in bits 0 to 5 and the month (1 to 12) in bits 6
  // to 9; a leap month carries the number of the month it follows.

  // The lunar date of a Gregorian date from the lunar new year of 1901 (1901-02-19) to the end
  // of 2099; 0 outside that range or for an impossible month or day.
  static uint32_t lunarCalendarNum(int year, int month, int day);
  // {lunar month, lunar day} of a packed date.
  static std::array<int, 2> lunarCalendarMonthAndDay(uint32_t lunarDate);
  // "正月初一", "腊月三十", ...; empty when the month is 13 or more or the day 31 or more (a 0
  // month or day shows as "*").
  static std::optional<std::string> lunarCalendarString(uint32_t lunarDate);
  // lunarCalendarNum followed by lunarCalendarString.
  static std::optional<std::string> lunarCalendarStringMonthDay(int year, int month, int day);
  // The two-character zodiac sign of a day of the year ("水瓶" for 20 January); empty for an
  // impossible date (30 February, 31 April, month 13).
  static std::optional<std::string> getAstroWithMonth(int month, int day);
};

}  // namespace yrk
