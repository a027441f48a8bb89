/*
 * Turns numbers, dates and times into display text and back, maps values to chart coordinates, and
 * converts Gregorian dates to lunar dates and zodiac signs. Date text passes through formatters
 * cached for each thread, while yyyymmdd numbers are first split and checked and then handled by
 * the civil day arithmetic or the current calendar. Lunar dates come from a packed table and
 * travel as one small number that other functions unpack and name. Text is mostly cut by UTF-16
 * units, so lengths and positions there are not bytes. The caches are the only state kept between
 * calls.
 */
#include "CommonFormatFunc.h"

#include "CivilDate.h"
#include "CommonStyleFunc.h"
#include "Graphics/TextLayout.h"
#include "UIKit/Label.h"
#include "UIKit/NotificationSettings.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdio>
#include <unordered_map>

#include "Foundation/Calendar.h"
#include "Foundation/DateFormatter.h"
#include "Foundation/NumberFormatter.h"
#include "Foundation/Text.h"
#include "NumberFormat.h"

namespace yrk {
namespace {

// ---- Cached formatters and calendars ----
// Building an ICU formatter or calendar costs far more than using one, and these helpers run for
// every row of a list. Each thread keeps its own, keyed by pattern, locale and zone, so a change
// of the current locale or local zone takes effect at the next call.

constexpr size_t kMaxCachedFormatters = 64;

// The separator \x1f keeps the three parts from running together, so that two different
// combinations cannot form the same key. The 2 in the reserved size is for the two separators.
std::string cacheKey(std::string_view pattern, const fnd::Locale& locale, const fnd::TimeZone& zone) {
  std::string key;
  key.reserve(pattern.size() + locale.identifier().size() + zone.name().size() + 2);
  key.append(pattern).append(1, '\x1f').append(locale.identifier()).append(1, '\x1f').append(zone.name());
  return key;
}

// The reference points into this thread's cache and is good only until a later call clears it, so
// use it at once and do not store it.
const fnd::DateFormatter& formatter(std::string_view pattern, const fnd::Locale& locale = fnd::Locale::current(),
                                    const fnd::TimeZone& zone = fnd::TimeZone::local()) {
  thread_local std::unordered_map<std::string, fnd::DateFormatter> cache;
  std::string key = cacheKey(pattern, locale, zone);
  auto it = cache.find(key);
  if (it != cache.end()) return it->second;
  // Emptying the whole cache is a simple bound for callers that pass many patterns; the formatters
  // still in use are built again on demand.
  if (cache.size() >= kMaxCachedFormatters) cache.clear();
  return cache.emplace(std::move(key), fnd::DateFormatter(std::string(pattern), locale, zone)).first->second;
}

// The current calendar: Gregorian, local zone, week rules of the current locale.
const fnd::Calendar& currentCalendar() {
  thread_local std::unordered_map<std::string, fnd::Calendar> cache;
  const fnd::Locale locale = fnd::Locale::current();
  const fnd::TimeZone zone = fnd::TimeZone::local();
  // The pattern part is empty because a calendar depends on locale and zone alone.
  std::string key = cacheKey({}, locale, zone);
  auto it = cache.find(key);
  if (it != cache.end()) return it->second;
  if (cache.size() >= kMaxCachedFormatters) cache.clear();
  return cache.emplace(std::move(key), fnd::Calendar(zone, locale)).first->second;
}

// "%ld" above 9, "0%ld" otherwise.
std::string twoDigits(int64_t v) { return (v > 9 ? "" : "0") + std::to_string(v); }

// ---- Gregorian day arithmetic (proleptic calendar) ----

bool isLeapYear(int64_t y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

// The month must be 1 to 12, as it indexes the table directly.
int daysInMonth(int64_t y, int m) {
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return m == 2 && isLeapYear(y) ? 29 : kDays[m - 1];
}

using YMD = civil::Date;

// The day a yyyymmdd number names: eight digits, a month of 1 to 12 and a day of that month.
std::optional<YMD> numDateParts(int32_t numDate) {
  // The bounds guarantee eight digits and a year of 1000 to 9999. 20240229 passes the checks below
  // and 20230229 does not.
  if (numDate < 10000101 || numDate > 99991231) return std::nullopt;
  const YMD parts{numDate / 10000, static_cast<int>(numDate / 100 % 100), static_cast<int>(numDate % 100)};
  // The order matters: the month is tested before daysInMonth uses it as an index.
  if (parts.month < 1 || parts.month > 12 || parts.day < 1 || parts.day > daysInMonth(parts.year, parts.month))
    return std::nullopt;
  return parts;
}

// ---- Text scanning in the manner of the platform's scanner ----

bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

void skipSpaces(std::string_view s, size_t& i) {
  while (i < s.size() && isSpace(s[i])) ++i;
}

// Moves i past the digits and answers how many there were, so a caller can tell "no digits" from
// "some digits".
size_t skipDigits(std::string_view s, size_t& i) {
  const size_t start = i;
  while (i < s.size() && isDigit(s[i])) ++i;
  return i - start;
}

// UTF-16 helpers that keep surrogate pairs whole.
bool isHighSurrogate(char16_t u) { return u >= 0xD800 && u <= 0xDBFF; }

// ---- Lunar calendar ----

// One entry per Gregorian year 1901 to 2099: bits 0-4 the Gregorian day and bits 5-6 the month
// of the lunar new year; bits 7-19 the month lengths (first month at bit 19, 1 = 30 days,
// 0 = 29 days; thirteen bits with a leap month, else twelve down to bit 8); bits 20-23 the number
// of the leap month (0 for none). Packed from the published Chinese lunisolar calendar.
constexpr uint32_t kLunarYears[199] = {
    0x04AE53, 0x0A5748, 0x5526BD, 0x0D2650, 0x0D9544, 0x46AAB9, 0x056A4D, 0x09AD42, 0x24AEB6, 0x04AE4A,
    0x6A4DBE, 0x0A4D52, 0x0D2546, 0x5D52BA, 0x0B544E, 0x0D6A43, 0x296D37, 0x095B4B, 0x749BC1, 0x049754,
    0x0A4B48, 0x5B25BC, 0x06A550, 0x06D445, 0x4ADAB8, 0x02B64D, 0x095742, 0x2497B7, 0x04974A, 0x664B3E,
    0x0D4A51, 0x0EA546, 0x56D4BA, 0x05AD4E, 0x02B644, 0x393738, 0x092E4B, 0x7C96BF, 0x0C9553, 0x0D4A48,
    0x6DA53B, 0x0B554F, 0x056A45, 0x4AADB9, 0x025D4D, 0x092D42, 0x2C95B6, 0x0A954A, 0x7B4ABD, 0x06CA51,
    0x0B5546, 0x555ABB, 0x04DA4E, 0x0A5B43, 0x352BB8, 0x052B4C, 0x8A953F, 0x0E9552, 0x06AA48, 0x6AD53C,
    0x0AB54F, 0x04B645, 0x4A5739, 0x0A574D, 0x052642, 0x3E9335, 0x0D9549, 0x75AABE, 0x056A51, 0x096D46,
    0x54AEBB, 0x04AD4F, 0x0A4D43, 0x4D26B7, 0x0D254B, 0x8D52BF, 0x0B5452, 0x0B6A47, 0x696D3C, 0x095B50,
    0x049B45, 0x4A4BB9, 0x0A4B4D, 0xAB25C2, 0x06A554, 0x06D449, 0x6ADA3D, 0x0AB651, 0x095746, 0x5497BB,
    0x04974F, 0x064B44, 0x36A537, 0x0EA54A, 0x86B2BF, 0x05AC53, 0x0AB647, 0x5936BC, 0x092E50, 0x0C9645,
    0x4D4AB8, 0x0D4A4C, 0x0DA541, 0x25AAB6, 0x056A49, 0x7AADBD, 0x025D52, 0x092D47, 0x5C95BA, 0x0A954E,
    0x0B4A43, 0x4B5537, 0x0AD54A, 0x955ABF, 0x04BA53, 0x0A5B48, 0x652BBC, 0x052B50, 0x0A9345, 0x474AB9,
    0x06AA4C, 0x0AD541, 0x24DAB6, 0x04B64A, 0x6A573D, 0x0A4E51, 0x0D2646, 0x5E933A, 0x0D534D, 0x05AA43,
    0x36B537, 0x096D4B, 0xB4AEBF, 0x04AD53, 0x0A4D48, 0x6D25BC, 0x0D254F, 0x0D5244, 0x5DAA38, 0x0B5A4C,
    0x056D41, 0x24ADB6, 0x049B4A, 0x7A4BBE, 0x0A4B51, 0x0AA546, 0x5B52BA, 0x06D24E, 0x0ADA42, 0x355B37,
    0x09374B, 0x8497C1, 0x049753, 0x064B48, 0x66A53C, 0x0EA54F, 0x06B244, 0x4AB638, 0x0AAE4C, 0x092E42,
    0x3C9735, 0x0C9649, 0x7D4ABD, 0x0D4A51, 0x0DA545, 0x55AABA, 0x056A4E, 0x0A6D43, 0x452EB7, 0x052D4B,
    0x8A95BF, 0x0A9553, 0x0B4A47, 0x6B553B, 0x0AD54F, 0x055A45, 0x4A5D38, 0x0A5B4C, 0x052B42, 0x3A93B6,
    0x069349, 0x7729BD, 0x06AA51, 0x0AD546, 0x54DABA, 0x04B64E, 0x0A5743, 0x452738, 0x0D164A, 0x8E933E,
    0x0D5252, 0x0DAA47, 0x66B53B, 0x056D4F, 0x04AE45, 0x4A4EB9, 0x0A2D4C, 0x0D1541, 0x2D92B5,
};
// The two years must match the table: 2099 - 1901 + 1 = 199 entries. Extending the table means
// changing both its size and the last year.
constexpr int kFirstLunarTableYear = 1901;
constexpr int kLastLunarTableYear = 2099;

// Counts for a common year; lunarCalendarNum adds the leap day itself.
constexpr int kDaysBeforeMonth[12] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};

// Slot 0 is a filler, so that month and day numbers from 1 on index these tables without an
// offset.
constexpr const char* kLunarMonthNames[] = {"*", "正", "二", "三", "四", "五", "六",
                                            "七", "八", "九", "十", "十一", "腊"};
constexpr const char* kLunarDayNames[] = {
    "*",    "初一", "初二", "初三", "初四", "初五", "初六", "初七", "初八", "初九", "初十",
    "十一", "十二", "十三", "十四", "十五", "十六", "十七", "十八", "十九", "二十",
    "廿一", "廿二", "廿三", "廿四", "廿五", "廿六", "廿七", "廿八", "廿九", "三十"};

// The months of one lunar year in calendar order: their numbers (a leap month repeats the
// number of the month before it) and lengths.
struct LunarYear {
  // Slots from count on stay 0 and must not be read as months.
  int count = 0;
  int number[13] = {};
  int length[13] = {};
};

// Example: 0x04AE53 for 1901 has leap month 0, so 12 months. Bits 19 down to 8 are 0100 1010 1110,
// giving lengths 29, 30, 29, 29, 30 and so on. Its low bits give day 19 of month 2 as the new
// year, which lunarCalendarNum reads itself.
LunarYear lunarYear(uint32_t entry) {
  LunarYear year;
  const int leap = static_cast<int>((entry >> 20) & 0xF);
  year.count = leap != 0 ? 13 : 12;
  int month = 1;
  bool leapTaken = false;
  for (int i = 0; i < year.count; ++i) {
    year.number[i] = month;
    year.length[i] = (entry >> (19 - i)) & 1 ? 30 : 29;
    // For a leap month 5 the numbers run 1, 2, 3, 4, 5, 5, 6 up to 12. Without the flag the number
    // would stay at 5 for the rest of the year. A year without a leap month has leap = 0, which no
    // month equals.
    if (month == leap && !leapTaken) {
      leapTaken = true;  // the next month repeats this number
    } else {
      ++month;
    }
  }
  return year;
}

// The day takes bits 0 to 5 and the month bits 6 to 9, so the first day of the first month is 1 *
// 64 + 1 = 65. Neither the year nor a leap mark is kept, and 0 is left free to mean "no date".
uint32_t packLunar(int month, int day) {
  return (static_cast<uint32_t>(month) & 0xF) << 6 | (static_cast<uint32_t>(day) & 0x3F);
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Numbers and text

std::string CommonFormatFunc::FormatDStr(float value, int len, int dig) {
  if (std::isnan(value)) return "nan";
  // The format "%.<dig>f", its digit written by itoa.
  char digits[12];
  char format[16] = "%.";
  // The clamp keeps the precision to a single digit, so the format always fits its buffer; a dig
  // of 2 gives "%.2f".
  std::snprintf(format + 2, sizeof format - 2, "%sf", itoa(std::clamp(dig, 0, 9), digits));
  char buf[64];  // the largest float has 39 digits; plus sign, point and 9 decimals
  std::snprintf(buf, sizeof buf, format, static_cast<double>(value));
  return NumberFormat::format_stringWithString(buf, len);
}

// The caller's buffer needs up to 12 characters: ten digits, a sign and the terminator. It is also
// the return value, so the result lives as long as that buffer.
char* CommonFormatFunc::itoa(int value, char* c) {
  // The magnitude in unsigned arithmetic, so that INT_MIN has one too.
  unsigned magnitude = value < 0 ? 0u - static_cast<unsigned>(value) : static_cast<unsigned>(value);
  size_t i = 0;
  // The body runs once even for 0, which therefore gives "0" rather than an empty text.
  do {
    c[i++] = static_cast<char>('0' + magnitude % 10);
    magnitude /= 10;
  } while (magnitude != 0);
  if (value < 0) c[i++] = '-';
  c[i] = '\0';
  return c;
}

std::string CommonFormatFunc::getMoneyFormatStringWith(double value, bool isNeedPoint) {
  // Separate from the cache in numberFromString, because both use the locale alone as key but hold
  // formatters of different styles.
  thread_local std::unordered_map<std::string, fnd::NumberFormatter> cache;
  const fnd::Locale locale = fnd::Locale::current();
  auto it = cache.find(locale.identifier());
  if (it == cache.end()) {
    if (cache.size() >= kMaxCachedFormatters) cache.clear();
    fnd::NumberFormatter money(fnd::NumberFormatter::Style::Currency, locale);
    money.setMinimumFractionDigits(2);
    money.setMaximumFractionDigits(2);
    it = cache.emplace(locale.identifier(), std::move(money)).first;
  }
  const fnd::NumberFormatter& money = it->second;
  // The magnitude is formatted, so -12.5 and 12.5 give the same text; a caller that needs the sign
  // has to add it.
  std::string text = money.string(std::fabs(value));

  // Take the currency sign away wherever the locale puts it, and the spaces that part it from
  // the number (plain, no-break and narrow no-break spaces): dropping the first character would
  // eat a digit where the sign follows the number. Likewise the decimals are cut at the locale's
  // own decimal separator, as a "." is the grouping mark in some locales.
  const std::string symbol = money.currencySymbol();
  const size_t at = symbol.empty() ? std::string::npos : text.find(symbol);
  if (at != std::string::npos) text.erase(at, symbol.size());
  static constexpr std::string_view kSpaces[] = {" ", "\xC2\xA0", "\xE2\x80\xAF"};
  // Repeats until a full pass removes nothing, since several spaces of different kinds may stand
  // next to each other at either end.
  for (bool trimmed = true; trimmed;) {
    trimmed = false;
    for (std::string_view space : kSpaces) {
      if (text.size() >= space.size() && text.compare(0, space.size(), space) == 0) {
        text.erase(0, space.size());
        trimmed = true;
      }
      if (text.size() >= space.size() && text.compare(text.size() - space.size(), space.size(), space) == 0) {
        text.erase(text.size() - space.size());
        trimmed = true;
      }
    }
  }
  if (!isNeedPoint) {
    const std::string point = money.decimalSeparator();
    const size_t cut = point.empty() ? std::string::npos : text.find(point);
    // The decimals are cut after rounding to two places: in a US English locale 1234.56 becomes
    // "1,234", but 1234.999 is first rounded to "1,235.00" and becomes "1,235".
    if (cut != std::string::npos) text.erase(cut);
  }
  return text;
}

std::string CommonFormatFunc::separatedDigitStringWithStr(std::string_view str) {
  const std::u16string units = fnd::text::toUtf16(str);
  if (units.size() <= 3) return std::string(str);
  std::u16string out;
  out.reserve(units.size() + units.size() / 3);
  // The size of the short first group. "1234567" has head 1 and gets commas before positions 1 and
  // 4: "1,234,567". "123456" has head 0, where the test i != 0 below prevents a leading comma.
  const size_t head = units.size() % 3;
  for (size_t i = 0; i < units.size(); ++i) {
    // Counted from the first full group: before it (i < head) there is no separator.
    if (i != 0 && i >= head && (i - head) % 3 == 0) out.push_back(u',');
    out.push_back(units[i]);
  }
  return fnd::text::fromUtf16(out);
}

std::string CommonFormatFunc::getNewStrWithSepStr(std::string_view sepStr, std::string_view recvStr) {
  // With nothing to insert the text is returned as it is, without the trip through UTF-16.
  if (sepStr.empty()) return std::string(recvStr);
  const std::u16string units = fnd::text::toUtf16(recvStr);
  std::string out;
  for (size_t i = 0; i < units.size();) {
    // A surrogate pair advances by two units, so the separator never lands inside it. With "," the
    // text "abc" becomes "a,b,c".
    const size_t n = isHighSurrogate(units[i]) && i + 1 < units.size() ? 2 : 1;
    if (i != 0) out.append(sepStr);
    out += fnd::text::fromUtf16(std::u16string_view(units).substr(i, n));
    i += n;
  }
  return out;
}

std::optional<std::vector<std::string>> CommonFormatFunc::seperateStringByLen(std::string_view str, int64_t len) {
  if (len < 1) return std::nullopt;
  const std::u16string units = fnd::text::toUtf16(str);
  // Text shorter than len comes back as one piece, and so does empty text, which gives a list
  // holding one empty string rather than an empty list.
  if (units.size() < static_cast<uint64_t>(len)) return std::vector<std::string>{std::string(str)};
  std::vector<std::string> pieces;
  for (size_t i = 0; i < units.size();) {
    size_t n = std::min(static_cast<size_t>(len), units.size() - i);
    // A piece that would end in the first half of a surrogate pair takes the second half too and
    // is then len + 1 units long. Otherwise "abcde" with len 2 gives "ab", "cd", "e".
    if (isHighSurrogate(units[i + n - 1]) && i + n < units.size()) ++n;
    pieces.push_back(fnd::text::fromUtf16(std::u16string_view(units).substr(i, n)));
    i += n;
  }
  return pieces;
}

// Tests the shape only, not the range: a number too long for any integer type still passes. Spaces
// around the number are allowed, but " + 1" fails because a digit must follow the sign.
bool CommonFormatFunc::isPureInt(std::string_view str) {
  size_t i = 0;
  skipSpaces(str, i);
  if (i < str.size() && (str[i] == '+' || str[i] == '-')) ++i;
  if (skipDigits(str, i) == 0) return false;
  skipSpaces(str, i);
  return i == str.size();
}

bool CommonFormatFunc::isPureFloat(std::string_view str) {
  size_t i = 0;
  skipSpaces(str, i);
  if (i < str.size() && (str[i] == '+' || str[i] == '-')) ++i;
  // Digits on both sides of the point are counted together, so ".5" and "5." pass while "." alone
  // fails.
  size_t mantissa = skipDigits(str, i);
  if (i < str.size() && str[i] == '.') {
    ++i;
    mantissa += skipDigits(str, i);
  }
  if (mantissa == 0) return false;
  if (i < str.size() && (str[i] == 'e' || str[i] == 'E')) {
    size_t j = i + 1;
    if (j < str.size() && (str[j] == '+' || str[j] == '-')) ++j;
    // For "1e" the position stays on the "e", and the end test below then answers false.
    if (skipDigits(str, j) > 0) i = j;  // an exponent without digits is not part of the number
  }
  skipSpaces(str, i);
  return i == str.size();
}

fnd::Value CommonFormatFunc::numberFromString(std::string_view str) {
  thread_local std::unordered_map<std::string, fnd::NumberFormatter> cache;
  const fnd::Locale locale = fnd::Locale::current();
  auto it = cache.find(locale.identifier());
  if (it == cache.end()) {
    if (cache.size() >= kMaxCachedFormatters) cache.clear();
    it = cache.emplace(locale.identifier(), fnd::NumberFormatter(fnd::NumberFormatter::Style::None, locale)).first;
  }
  // The text is read by the rules of the current locale, so the same characters may give another
  // number after a locale change.
  return it->second.numberValue(str);
}

int64_t CommonFormatFunc::toDecimalSystemWithBinarySystem(std::string_view str) {
  const std::u16string units = fnd::text::toUtf16(str);
  uint64_t sum = 0;
  for (size_t i = 0; i < units.size(); ++i) {
    // The weight comes from the distance to the end of the text, so "101" is 4 + 0 + 1 = 5. A
    // character that is no digit is skipped but keeps its place: "1x1" is also 5.
    const size_t position = units.size() - 1 - i;
    const char16_t u = units[i];
    // The position test must come before the shift below, since shifting a 64-bit value by 64 or
    // more is undefined.
    if (position >= 64 || u < u'0' || u > u'9') continue;
    sum += static_cast<uint64_t>(u - u'0') << position;
  }
  return static_cast<int64_t>(sum);
}

// Screen coordinates grow downward, so max maps to top and min to bottom. With a range of 10 to
// 20, top 0 and bottom 100, the value 15 gives 100 - 100 * 5 / 10 = 50. Values outside the range
// stick to the nearer edge.
double CommonFormatFunc::mappingAsixYValue(double max, double min, double v, double top, double bottom) {
  // A flat range would divide by zero below.
  if (max == min) return bottom;
  if (v >= min && v <= max) return bottom - (bottom - top) * (v - min) / (max - min);
  if (v > max) return top;
  return bottom;  // below min (or NaN): the bottom line
}

double CommonFormatFunc::mappingValueByAsixY(double max, double min, double y, double top, double bottom) {
  if (top == bottom) return min;
  if (y >= top && y <= bottom) return max - (max - min) * (y - top) / (bottom - top);
  if (y < top) return max;
  return min;
}

double CommonFormatFunc::mappingAsixXValue(double max, double min, double v, double left, double right) {
  if (v >= min && v <= max) {
    // Tested only once v is known to lie in the range, so with a range of a single point a smaller
    // v still goes left and a larger one right.
    if (max == min) return left;
    return left + (right - left) * (v - min) / (max - min);
  }
  if (v < min) return left;
  if (v > max) return right;
  // Reached when the comparisons all fail, as they do for NaN.
  return 0;
}

// ---------------------------------------------------------------------------------------------
// Current time and standard formats

double CommonFormatFunc::getCurTick() { return fnd::Date::now().timeIntervalSinceReferenceDate(); }

std::string CommonFormatFunc::getCurrentDateTimeStr(std::string_view format) {
  if (format.empty()) return {};
  return formatter(format).string(fnd::Date::now());
}

// Differs from getCurrentDateTimeStr only for an empty format, which gives no value here instead
// of an empty text.
std::optional<std::string> CommonFormatFunc::getCurrentDateTimeWithFormatter(std::string_view format) {
  if (format.empty()) return std::nullopt;
  return formatter(format).string(fnd::Date::now());
}

std::optional<fnd::Date> CommonFormatFunc::dateFromString(std::string_view text) {
  return formatter(kStandardDateTimeFormat).date(text);
}

std::string CommonFormatFunc::stringFromDate(fnd::Date date) {
  return formatter(kStandardDateTimeFormat).string(date);
}

std::string CommonFormatFunc::stringBMPFromDate(fnd::Date date) {
  return formatter("yyyy/MM/dd HH:mm:ss").string(date);
}

std::optional<std::string> CommonFormatFunc::formatDateSrcFormatDestFormat(std::optional<std::string_view> text,
                                                                            std::string_view srcFormat,
                                                                            std::string_view destFormat) {
  if (!text) return std::nullopt;
  // One fixed locale for reading and writing, so month or weekday names in either format do not
  // follow the user's language. The zone is the local one on both sides.
  const fnd::Locale enUS("en_US");
  const std::optional<fnd::Date> date = formatter(srcFormat, enUS).date(*text);
  if (!date) return std::nullopt;
  return formatter(destFormat, enUS).string(*date);
}

std::string CommonFormatFunc::getCurTimeStr() {
  // All fields come from a single reading of the clock; separate readings could mix two different
  // minutes or days.
  const fnd::DateComponents c =
      currentCalendar().components(fnd::kUnitYear | fnd::kUnitMonth | fnd::kUnitDay | fnd::kUnitHour |
                                       fnd::kUnitMinute | fnd::kUnitSecond,
                                   fnd::Date::now());
  return std::to_string(c.year.value_or(0)) + "-" + twoDigits(c.month.value_or(0)) + "-" +
         twoDigits(c.day.value_or(0)) + " " + twoDigits(c.hour.value_or(0)) + ":" + twoDigits(c.minute.value_or(0)) +
         ":" + twoDigits(c.second.value_or(0));
}

std::string CommonFormatFunc::getCurTimeNanoSecondStr() {
  const fnd::DateComponents c = currentCalendar().components(
      fnd::kUnitHour | fnd::kUnitMinute | fnd::kUnitSecond | fnd::kUnitNanosecond, fnd::Date::now());
  // The last field is the nanosecond count itself with at least two digits, so its width varies
  // from 2 to 9.
  return twoDigits(c.hour.value_or(0)) + ":" + twoDigits(c.minute.value_or(0)) + ":" +
         twoDigits(c.second.value_or(0)) + ":" + twoDigits(c.nanosecond.value_or(0));
}

namespace {

struct MinuteStamp {
  int64_t year, month, day, hour, minute;
};

// Now in the current calendar, the minute rounded down to a multiple of n (n < 1 counts as 1, so
// that no caller can divide by zero).
MinuteStamp nowRoundedToMinutes(int64_t n) {
  const fnd::DateComponents c = currentCalendar().components(
      fnd::kUnitYear | fnd::kUnitMonth | fnd::kUnitDay | fnd::kUnitHour | fnd::kUnitMinute, fnd::Date::now());
  if (n < 1) n = 1;
  const int64_t minute = c.minute.value_or(0);
  // Integer division drops the remainder: minute 44 with n = 15 gives 44 / 15 * 15 = 30. An n
  // above 59 gives minute 0, as the hour is never changed.
  return {c.year.value_or(0), c.month.value_or(0), c.day.value_or(0), c.hour.value_or(0), minute / n * n};
}

}  // namespace

// Every field after the year has at least two digits: 2024-03-05 09:07 with n = 5 gives
// "202403050905".
std::string CommonFormatFunc::getTimeStrInMinutes(int64_t n) {
  const MinuteStamp s = nowRoundedToMinutes(n);
  return std::to_string(s.year) + twoDigits(s.month) + twoDigits(s.day) + twoDigits(s.hour) + twoDigits(s.minute);
}

// The fields are joined without leading zeros: 2024-03-05 09:07 with n = 5 gives "20243595". The
// text is therefore not interchangeable with that of getTimeStrInMinutes.
std::string CommonFormatFunc::getServerTimeMinuteModNVal(int64_t n) {
  const MinuteStamp s = nowRoundedToMinutes(n);
  return std::to_string(s.year) + std::to_string(s.month) + std::to_string(s.day) + std::to_string(s.hour) +
         std::to_string(s.minute);
}

std::string CommonFormatFunc::getDate(std::string_view text) {
  // Without a space, find answers npos and substr then keeps the whole text.
  return std::string(text.substr(0, text.find(' ')));
}

// Shortens a date and time for lists. "2024-03-05 09:31:20" becomes "03-05 09:31", or "09:31" when
// that day is today. Values that are no string, are at most five units long or have no ":" in the
// shortened part come back unchanged, with the year.
fnd::Value CommonFormatFunc::getNewFormatTimeEx(const fnd::Value& value) {
  if (!value.isString()) return value;
  const std::string& text = value.str();
  if (fnd::text::utf16Length(text) <= 5) return value;

  // Five units are a four-digit year and its separator. The cut is counted in UTF-16 but made in
  // bytes, hence the conversion.
  const size_t afterYear = fnd::text::utf8Offset(text, 5);
  std::string_view shortened = std::string_view(text).substr(afterYear);
  const size_t space = text.find(' ');
  if (space != std::string::npos && text.compare(0, space, formatter("yyyy-MM-dd").string(fnd::Date::now())) == 0) {
    // Today: the clock part (the second word) alone.
    std::string_view rest = std::string_view(text).substr(space + 1);
    shortened = rest.substr(0, rest.find(' '));
  }

  const size_t colon = shortened.find(':');
  if (colon == std::string_view::npos) return value;
  const size_t p = fnd::text::utf16Offset(shortened, colon);
  const size_t remaining = fnd::text::utf16Length(shortened) - p;  // from the ":" on
  size_t keep;
  // Keeps the ":" and two units after it, which drops the seconds. In "03-05 09:31:20" the first
  // colon is at 8, so 11 units stay.
  if (remaining >= 3) {
    keep = p + 3;
  } else if (remaining == 2) {
    keep = p + 2;
  } else {
    keep = p == 0 ? 0 : p - 1;
  }
  return fnd::Value(fnd::text::utf16Substring(shortened, 0, keep));
}

bool CommonFormatFunc::isNotRegisterRemoteNotification() {
  return ui::NotificationSettings::allowedTypes() == 0;
}

bool CommonFormatFunc::isTodayOfStrDate(std::optional<std::string_view> text, std::string_view format) {
  if (!text) return false;
  // The texts are compared, not the days: "2024-3-5" does not match a format that writes
  // "2024-03-05". The format must describe the text exactly, without a time part.
  return *text == formatter(format).string(fnd::Date::now());
}

int64_t CommonFormatFunc::numberOfDaysDistanceFromCurrentDate(std::optional<std::string_view> text) {
  // Missing or unreadable text answers 0, the same as a date of today, so a caller that must tell
  // them apart has to check the text first.
  if (!text) return 0;
  const std::optional<fnd::Date> date = formatter("yyy-MM-dd").date(*text);
  if (!date) return 0;
  return currentCalendar().components(fnd::kUnitDay, *date, fnd::Date::now()).day.value_or(0);
}

// ---------------------------------------------------------------------------------------------
// Numeric dates and weekdays

int32_t CommonFormatFunc::getNumDate(fnd::Date date) {
  // An infinite or NaN time is turned away before it reaches the calendar.
  if (!std::isfinite(date.timeIntervalSince1970())) return 0;
  const fnd::DateComponents c = currentCalendar().components(fnd::kUnitYear | fnd::kUnitMonth | fnd::kUnitDay, date);
  if (!c.year || !c.month || !c.day || *c.year == fnd::Calendar::kUndefined) return 0;
  // Computed in 64 bits so that the range test below sees the true value: year 214749 gives more
  // than INT32_MAX and answers 0 instead of a wrapped number.
  const int64_t num = *c.year * 10000 + *c.month * 100 + *c.day;
  return num > INT32_MAX || num < INT32_MIN ? 0 : static_cast<int32_t>(num);
}

std::optional<fnd::Date> CommonFormatFunc::getDateFromNumDate(int32_t numDate) {
  const std::optional<YMD> parts = numDateParts(numDate);
  if (!parts) return std::nullopt;
  // Midnight of that day; where midnight falls into a daylight-saving gap, the end of the gap.
  fnd::DateComponents day;
  day.year = parts->year;
  day.month = parts->month;
  day.day = parts->day;
  return currentCalendar().date(day);
}

// Works on the digits alone, without a calendar check. 20240305 with "/" gives "2024/03/05"; zero
// and negative numbers give "-".
std::string CommonFormatFunc::formatDateFlag(int32_t numDate, std::string_view flag) {
  if (numDate <= 0) return "-";
  const int32_t year = numDate / 10000;
  const int32_t month = numDate / 100 % 100;
  const int32_t day = numDate % 100;
  std::string out = std::to_string(year);
  out.append(flag).append(month < 10 ? "0" : "").append(std::to_string(month));
  out.append(flag).append(day < 10 ? "0" : "").append(std::to_string(day));
  return out;
}

// Converts the platform's count, 1 = Sunday to 7 = Saturday, into 1 = Monday to 7 = Sunday. The
// input is not checked against that range.
int64_t CommonFormatFunc::getCNWeekDay(int64_t weekday) { return weekday == 1 ? 7 : weekday - 1; }

fnd::Date CommonFormatFunc::IncDate(fnd::Date date, int64_t days) {
  // The calendar adds the days because a local day can last 23 or 25 hours when the clocks change.
  // Days of 86400 s are only the fallback when it has no answer.
  return currentCalendar().dateByAdding(fnd::kUnitDay, days, date).value_or(date + static_cast<double>(days) * 86400.0);
}

// Example: 20240301 is day 19783, (19783 + 4) % 7 = 5, so the platform weekday is 6, a Friday.
// getCNWeekDay makes that 5, and going back 4 days gives 20240226.
int32_t CommonFormatFunc::getBeginningOfWeekNumDate(int32_t numDate) {
  const std::optional<YMD> parts = numDateParts(numDate);
  if (!parts) return 0;
  const int64_t days = civil::daysFromCivil(parts->year, parts->month, parts->day);
  // 1970-01-01 was a Thursday: the platform weekday (1 = Sunday) is (days + 4) mod 7 + 1.
  const int64_t weekday = ((days + 4) % 7 + 7) % 7 + 1;
  const YMD monday = civil::civilFromDays(days - (getCNWeekDay(weekday) - 1));
  const int64_t num = monday.year * 10000 + monday.month * 100 + monday.day;
  // 1000-01-01 was a Wednesday and its Monday falls in year 999, which has no eight-digit number,
  // so the answer is 0.
  return num < 10000101 ? 0 : static_cast<int32_t>(num);
}

// Digit arithmetic only: 20240315 - 15 + 1 = 20240301. Unlike getBeginningOfWeekNumDate it does
// not reject numbers that name no day.
int32_t CommonFormatFunc::getBeginningOfMonthNumDate(int32_t numDate) { return numDate - numDate % 100 + 1; }

bool CommonFormatFunc::getWeekday(int32_t numDate, int* pweekday, int* pweek) {
  const std::optional<fnd::Date> date = getDateFromNumDate(numDate);
  // On failure neither output is written, so the caller's variables keep their old values. Either
  // pointer may be null.
  if (!date) return false;
  const fnd::DateComponents c = currentCalendar().components(fnd::kUnitWeekday | fnd::kUnitWeekOfYear, *date);
  if (pweekday) *pweekday = static_cast<int>(getCNWeekDay(c.weekday.value_or(1)));
  // The week number follows the week rules of the current locale and may differ between users for
  // the same day; the weekday does not.
  if (pweek) *pweek = static_cast<int>(c.weekOfYear.value_or(0));
  return true;
}

// Splits the digits without any check and answers true for every input; use getWeekday when an
// invalid date has to be noticed.
bool CommonFormatFunc::getMonthday(int32_t numDate, int* pday, int* pmonth) {
  if (pday) *pday = numDate % 100;
  if (pmonth) *pmonth = numDate / 100 % 100;
  return true;
}

int CommonFormatFunc::getWeekDay(int year, int month, int day) {
  // Months outside 1 to 12 carry into the year.
  int64_t y = year + (month >= 1 ? (month - 1) / 12 : -((12 - month) / 12));
  // Month 14 becomes 2 of the next year, and month 0 becomes 12 of the year before. The 12 added
  // before the second remainder keeps the result positive for months below 1.
  const int64_t m = ((month - 1) % 12 + 12) % 12 + 1;
  // Counting from the first of the month lets any day carry over: day 0 is the last day of the
  // month before.
  const int64_t days = civil::daysFromCivil(y, m, 1) + (static_cast<int64_t>(day) - 1);
  // The answer is 0 = Sunday to 6 = Saturday, which differs from both the platform weekday and
  // that of getCNWeekDay.
  return static_cast<int>(((days + 4) % 7 + 7) % 7);  // 1970-01-01 was a Thursday (4)
}

// ---------------------------------------------------------------------------------------------
// Intervals and countdowns

double CommonFormatFunc::getDateFrom(std::string_view fromText, std::string_view toText) {
  if (fromText.empty() || toText.empty()) return 0;
  return getTimeIntervalFromString(fromText, toText);
}

double CommonFormatFunc::getTimeIntervalFromDate(std::optional<fnd::Date> from, std::optional<fnd::Date> to) {
  // A missing date gives 0, which cannot be told from two equal times. Otherwise the result is in
  // seconds and negative when `to` is the earlier one.
  if (!from || !to) return 0;
  return to->timeIntervalSince(*from);
}

double CommonFormatFunc::getTimeIntervalFromString(std::string_view fromText, std::string_view toText) {
  // Both texts must be in the standard date and time format; one that cannot be read leads to 0
  // through the missing date.
  return getTimeIntervalFromDate(dateFromString(fromText), dateFromString(toText));
}

std::string CommonFormatFunc::getDataStrWith(double seconds) {
  // The negated comparison also catches NaN. The upper bound lies just below the largest int64_t,
  // beyond which the cast that follows would be undefined.
  if (!(seconds >= 0) || !std::isfinite(seconds) || seconds >= 9.2e18) return "--小时--分--秒";
  const int64_t total = static_cast<int64_t>(seconds);
  char buf[80];
  // Fractions are dropped and hours may pass 99, as there is no day field: 3725.9 gives
  // "01时02分05秒".
  std::snprintf(buf, sizeof buf, "%02lld时%02lld分%02lld秒", static_cast<long long>(total / 3600),
                static_cast<long long>(total % 3600 / 60), static_cast<long long>(total % 60));
  return buf;
}

std::string CommonFormatFunc::getDataStrWithMS(double seconds) {
  if (!(seconds > 0) || !std::isfinite(seconds) || seconds >= 9.2e18) return "00:00";
  const int64_t total = static_cast<int64_t>(seconds);
  char buf[16];
  // Whole hours are left out, so 3725 gives "02:05", the same as 125.
  std::snprintf(buf, sizeof buf, "%02lld:%02lld", static_cast<long long>(total % 3600 / 60),
                static_cast<long long>(total % 60));
  return buf;
}

// ---------------------------------------------------------------------------------------------
// Lunar calendar and zodiac

uint32_t CommonFormatFunc::lunarCalendarNum(int year, int month, int day) {
  if (year < kFirstLunarTableYear || year > kLastLunarTableYear || month < 1 || month > 12 || day < 1 || day > 31)
    return 0;
  const uint32_t entry = kLunarYears[year - kFirstLunarTableYear];
  // Day of the year, counted from 0 (every fourth year is a leap year from 1901 to 2099).
  const int dayOfYear = day + kDaysBeforeMonth[month - 1] - 1 + (month > 2 && year % 4 == 0 ? 1 : 0);
  // Day of the year of the lunar new year.
  const int newYearDay = static_cast<int>(entry & 0x1F);
  // Both sides count days from 0: a new year in January is day - 1, one in February is 31 + day -
  // 1. For 10 February 2024 that is 40.
  const int newYear = ((entry >> 5) & 0x3) == 1 ? newYearDay - 1 : 30 + newYearDay;

  if (dayOfYear >= newYear) {
    const LunarYear months = lunarYear(entry);
    // Days since the new year, used up month by month. For 2024-03-10 it is 69 - 40 = 29; the
    // first month has 29 days, so 0 is left and the result is day 1 of month 2. The bound on i
    // keeps the walk inside the last month.
    int rest = dayOfYear - newYear;
    int i = 0;
    while (i + 1 < months.count && rest >= months.length[i]) rest -= months.length[i++];
    return packLunar(months.number[i], rest + 1);
  }
  // Before the new year: counted back from the end of the previous lunar year.
  if (year == kFirstLunarTableYear) return 0;
  // The first table year has been turned away above, so the index of the previous year cannot be
  // negative.
  const LunarYear months = lunarYear(kLunarYears[year - 1 - kFirstLunarTableYear]);
  int rest = newYear - dayOfYear;  // days until the new year, at least 1
  int i = months.count - 1;
  while (i > 0 && rest > months.length[i]) rest -= months.length[i--];
  // Example: 2024-02-09 is one day before the new year, so rest is 1. The last month of lunar 2023
  // has 30 days, giving day 30 - 1 + 1 = 30 of month 12.
  return packLunar(months.number[i], months.length[i] - rest + 1);
}

std::array<int, 2> CommonFormatFunc::lunarCalendarMonthAndDay(uint32_t lunarDate) {
  return {static_cast<int>((lunarDate >> 6) & 0xF), static_cast<int>(lunarDate & 0x3F)};
}

std::optional<std::string> CommonFormatFunc::lunarCalendarString(uint32_t lunarDate) {
  const auto [month, day] = lunarCalendarMonthAndDay(lunarDate);
  // The packed fields can hold months up to 15 and days up to 63, more than the name tables have.
  // Zeros do pass: the 0 that lunarCalendarNum gives for a date outside its range is named "*月*",
  // not answered with no value.
  if (month >= 13 || day >= 31) return std::nullopt;
  // 65 gives "正月初一". A leap month reads the same as the month it repeats, since the packed number
  // does not tell them apart.
  return std::string(kLunarMonthNames[month]) + "月" + kLunarDayNames[day];
}

std::optional<std::string> CommonFormatFunc::lunarCalendarStringMonthDay(int year, int month, int day) {
  return lunarCalendarString(lunarCalendarNum(year, month, day));
}

std::optional<std::string> CommonFormatFunc::getAstroWithMonth(int month, int day) {
  if (month < 1 || month > 12 || day < 1 || day > 31) return std::nullopt;
  // No year is known here, so 29 February is accepted every time.
  if (month == 2 && day > 29) return std::nullopt;
  if ((month == 4 || month == 6 || month == 9 || month == 11) && day == 31) return std::nullopt;
  // Each month starts in the sign at its own index and ends in the next one. The first sign
  // appears again at the end, so that late December needs no wrap.
  static constexpr const char* kSigns[] = {"魔羯", "水瓶", "双鱼", "白羊", "金牛", "双子", "巨蟹",
                                           "狮子", "处女", "天秤", "天蝎", "射手", "魔羯"};
  static constexpr char kFirstDayOffsets[] = "102123444543";
  // For March the digit is 2, so the next sign starts on day 21: day 20 is "双鱼" and day 21 is
  // "白羊".
  const int firstDayOfNextSign = 19 + (kFirstDayOffsets[month - 1] - '0');
  return std::string(kSigns[day < firstDayOfNextSign ? month - 1 : month]);
}

void CommonFormatFunc::setVerticalAlignment(ui::Label& label, int alignType, int fontSize, gfx::Size rectSize) {
  const std::string text = label.text();
  const double textHeight =
      gfx::measureText(text, gfx::Font::systemFont(fontSize), rectSize, label.lineBreakMode()).height;
  // The bounds get the size the text was measured in, so that the measured height fits the label's
  // own width.
  label.setBounds(gfx::Rect(0, 0, rectSize.width, rectSize.height));
  const double lineHeight =
      gfx::measureText(text, gfx::Font::systemFont(14), {}, gfx::LineBreakMode::Clip, 1).height;
  CommonStyleFunc::padLabelText(label, alignType, textHeight, lineHeight);
}

}  // namespace yrk
