/*
 * Turns raw market integers into display strings and unpacks bit-packed values. A typical scaling
 * formatter first returns kNone for a missing value, then narrows the number to float, divides it,
 * and hands it to fixed, fitted or FormatFloatClip before adding a unit. Those three differ in how
 * they shorten: printf rounding, CommonFormatFunc's fitting, and plain cutting. Nothing is kept
 * between calls. Columns of volumes use a pair of steps: getFormatVolumeMultiple picks a scale and
 * decimals, which the caller then passes to FormatVolumeByMultiple.
 */
#include "YRKMarketCommonUtil.h"

#include "CommonFormatFunc.h"
#include "DLCommonFunc.h"

#include "Foundation/Text.h"

#include <algorithm>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <limits>

namespace yrk {

namespace {

constexpr const char kNone[] = "--";
constexpr const char kWan[] = "万";
constexpr const char kYi[] = "亿";

// Formats into a stack buffer first and allocates by size only when the text does not fit. The
// attribute lets the compiler check the arguments against the format.
__attribute__((format(printf, 1, 2))) std::string printText(const char* format, ...) {
  va_list args;
  va_start(args, format);
  va_list again;
  // The first vsnprintf consumes args, so a second pass needs its own copy, taken beforehand.
  va_copy(again, args);
  char small[128];
  const int n = std::vsnprintf(small, sizeof small, format, args);
  va_end(args);
  std::string out;
  // A negative count is a formatting error and gives the empty text.
  if (n < 0) {
    out.clear();
  } else if (static_cast<size_t>(n) < sizeof small) {
    out.assign(small, static_cast<size_t>(n));
  } else {
    // vsnprintf also writes a terminating null, so one extra character is reserved here and
    // trimmed off afterwards.
    out.resize(static_cast<size_t>(n) + 1);
    std::vsnprintf(out.data(), out.size(), format, again);
    out.resize(static_cast<size_t>(n));
  }
  va_end(again);
  return out;
}

// printf's "%.Nf".
std::string fixed(double value, int32_t decimals) { return printText("%.*f", decimals, value); }

// CommonFormatFunc::FormatDStr: dig decimals, fitted to len.
std::string fitted(float value, int32_t len, int32_t dig) { return CommonFormatFunc::FormatDStr(value, len, dig); }

// 10^dig as a single-precision divisor; dig below 1 gives 1.
float powerOfTen(int32_t dig) {
  float p = 1.0f;
  // The cap at 38 keeps the product finite, as 10^38 is the largest power of ten a float can hold.
  for (int32_t i = 0; i < dig && i < 38; ++i) p *= 10.0f;
  return p;
}

// Two digits with a leading "0" below 10 (the year of K-line dates).
std::string twoDigits(int64_t v) { return v < 10 ? printText("0%lld", static_cast<long long>(v)) : std::to_string(v); }

// Puts a zero before values below 10, so 5 gives "05"; FormatTime uses it for seconds too.
std::string paddedMinute(int64_t minute) {
  return printText("%s%lld", minute < 10 ? "0" : "", static_cast<long long>(minute));
}

}  // namespace

// ---- prices ----

std::string YRKMarketCommonUtil::FormatPriceLenDig(int64_t price, int32_t len, int32_t dig) {
  if (price == 0) return kNone;
  // A price of 12345 with dig 2 goes on as 123.45.
  return fitted(static_cast<float>(price) / powerOfTen(dig), len, dig);
}

std::string YRKMarketCommonUtil::FormatPriceDig(int32_t price, int32_t dig) {
  return FormatPriceDigDisplayDig(static_cast<float>(price), dig, dig);
}

std::string YRKMarketCommonUtil::FormatPriceDigDisplayDig(float price, int32_t dig, int32_t displayDig) {
  if (price == 0) return kNone;
  // dig scales and displayDig only sets the decimals shown: 1234 with dig 2 and displayDig 1 gives
  // "12.3".
  return fixed(static_cast<double>(price) / std::pow(10.0, dig), displayDig);
}

std::string YRKMarketCommonUtil::FormatZDString(int32_t price, int32_t closeprice, int32_t dot) {
  if (price == 0) return kNone;
  if (price == closeprice) return "0.00";
  // Subtracts in 64 bits because two 32-bit prices can differ by more than 32 bits hold. With
  // price 1050, close 1000 and dot 2, the difference 50 prints as "0.50".
  const int64_t diff = price < 1 ? 0 : int64_t{price} - closeprice;
  return FormatPriceDigDisplayDig(static_cast<float>(diff), dot, dot);
}

// ---- percentages and ratios ----

std::string YRKMarketCommonUtil::FormatPer(float ratio, bool unit) {
  const float percent = ratio * 100.0f;
  // Only an exact zero counts as missing; a ratio of 0.00001 goes on as 0.001 percent.
  if (percent == 0) return kNone;
  std::string text = fitted(percent, 7, 2);
  if (unit) text += "%";
  return text;
}

std::string YRKMarketCommonUtil::FormatPercentDigUnit(float ratio, int32_t dig, bool unit) {
  if (ratio == 0) return kNone;
  std::string text = fixed(static_cast<double>(ratio * 100.0f), dig);
  if (unit) text += "%";
  return text;
}

std::string YRKMarketCommonUtil::FormatZAFString(int32_t price, int32_t closeprice, bool unit) {
  if (price == 0) return kNone;
  if (price == closeprice) return "0.00%";
  float ratio = 0;
  // Requiring a close of at least 1 also rules out division by zero. Price 1100 against 1000 gives
  // 0.1, shown as "+10.00%" with the unit.
  if (closeprice >= 1 && price >= 1)
    ratio = static_cast<float>(int64_t{price} - closeprice) / static_cast<float>(closeprice);
  // Only the plus sign is added by hand; a negative ratio brings its own minus.
  if (ratio > 0) return "+" + FormatPer(ratio, unit);
  return FormatPer(ratio, unit);
}

std::string YRKMarketCommonUtil::FormatZEFString(int32_t first, int32_t highprice, bool unit) {
  // A first value of 0 has no ratio: shown as missing rather than as an infinite percentage.
  float ratio = 0;
  // The difference is taken in 64 bits before llabs, so extreme inputs cannot overflow. First 1000
  // and highprice 1050 give 0.05, which is 5 percent.
  if (highprice >= 1 && first != 0)
    ratio = static_cast<float>(std::llabs(int64_t{first} - highprice)) / static_cast<float>(first);
  return FormatPer(ratio, unit);
}

std::string YRKMarketCommonUtil::FormatRange(int32_t price, int32_t comparePrice, int32_t dig) {
  if (comparePrice == 0) return kNone;
  // 1100 against 1000 is 1.1, less 1 is 0.1, times 100 is 10.
  const float range = (static_cast<float>(price) / static_cast<float>(comparePrice) - 1.0f) * 100.0f;
  return fixed(static_cast<double>(range), dig) + "%";
}

std::string YRKMarketCommonUtil::FormatDivisionRateRadixUnit(int32_t value, int32_t radix, bool unit) {
  return FormatDivisionRateRadixUnitDig(value, radix, unit, 2);
}

std::string YRKMarketCommonUtil::FormatDivisionRateRadixUnitDig(int32_t value, int32_t radix, bool unit,
                                                               int32_t dig) {
  if (radix == 0) return kNone;
  // The quotient is not multiplied by 100 even when "%" follows: 250 with radix 100 gives "2.50%"
  // at two decimals.
  std::string text = fixed(static_cast<double>(static_cast<float>(value) / static_cast<float>(radix)), dig);
  if (unit) text += "%";
  return text;
}

std::string YRKMarketCommonUtil::FormatDivisionValue(int32_t value, int32_t radix, int32_t dig) {
  if (radix == 0) return kNone;
  return fixed(static_cast<double>(static_cast<float>(value) / static_cast<float>(radix)), dig);
}

std::string YRKMarketCommonUtil::getDDXString(int32_t value) {
  // Zero is formatted like any other number here, not shown as missing; 1234 goes on as 1.234.
  return fitted(static_cast<float>(value) / 1000.0f, 8, 3);
}

// ---- volumes ----

std::string YRKMarketCommonUtil::FormatVolume(int64_t volume) {
  if (volume < 1) return kNone;
  if (volume <= 9999) return std::to_string(volume);
  // 12345 is scaled to 1.2345 and shown as "1.23万".
  if (volume <= 99999999) return fitted(static_cast<float>(volume) / 10000.0f, 5, 2) + kWan;
  return fitted(static_cast<float>(volume) / 100000000.0f, 5, 2) + kYi;
}

std::string YRKMarketCommonUtil::FormatVolumeDig(int32_t volume, int32_t dig) {
  if (volume < 1) return kNone;
  if (volume < 10000) return std::to_string(volume);
  // The unit changes at 10,000 and again at 100,000,000: with dig 2, 123456789 becomes "1.23亿".
  if (volume < 100000000) return fixed(static_cast<double>(static_cast<float>(volume) / 10000.0f), dig) + kWan;
  return fixed(static_cast<double>(static_cast<float>(volume) / 100000000.0f), dig) + kYi;
}

std::string YRKMarketCommonUtil::FormatVolumeLenDig(int32_t volume, int32_t len, int32_t dig) {
  if (volume == 0) return kNone;
  if (volume <= 9999) return std::to_string(volume);
  if (volume > 99999999) return fitted(static_cast<float>(volume) / 100000000.0f, len, dig) + kYi;
  return fitted(static_cast<float>(volume) / 10000.0f, len, dig) + kWan;
}

std::string YRKMarketCommonUtil::FormatVolumeByLength(int32_t volume, int32_t len) {
  if (volume == 0) return kNone;
  if (volume <= 9999) return std::to_string(volume);
  // FormatFloatClip cuts instead of rounding, and len covers the number only; the unit comes on
  // top of it.
  if (volume > 99999999) return FormatFloatClip(static_cast<float>(volume) / 100000000.0f, len) + kYi;
  return FormatFloatClip(static_cast<float>(volume) / 10000.0f, len) + kWan;
}

std::string YRKMarketCommonUtil::FormatVolumeNoUnit(int64_t volume) {
  return volume < 1 ? std::string(kNone) : std::to_string(volume);
}

std::string YRKMarketCommonUtil::FromInteger(int32_t value) {
  return value < 1 ? std::string(kNone) : std::to_string(value);
}

void YRKMarketCommonUtil::getFormatVolumeMultiple(int32_t volume, int32_t& pmultiple, int32_t& pdig) {
  // getFormatVolumeUnit tests the same two limits, so both must change together or the unit label
  // will not match the scaled numbers.
  pmultiple = volume > 999999999 ? 100000000 : volume > 99999 ? 10000 : 1;
  // The size of the whole part sets the decimals: 50,000 stays unscaled and gets 0, 50,000,000
  // scales to 5000 and gets 1, 1,500,000 scales to 150 and gets 2.
  const int32_t q = volume / pmultiple;
  pdig = q >= 10000 ? 0 : q >= 1000 ? 1 : 2;
}

std::string YRKMarketCommonUtil::FormatVolumeByMultiple(int32_t volume, int32_t multiple, int32_t dig) {
  if (volume < 1) return kNone;
  if (multiple < 2) return std::to_string(volume);
  // 1234567 with multiple 10000 and dig 2 gives "123.46"; the unit is left to the caller.
  return fixed(static_cast<double>(static_cast<float>(volume) / static_cast<float>(multiple)), dig);
}

std::string YRKMarketCommonUtil::getFormatVolumeUnit(int32_t volume) {
  if (volume > 999999999) return "×1亿";
  if (volume > 99999) return "×1万";
  return "0";
}

std::string YRKMarketCommonUtil::FormatBuySellPanVolume(int32_t volume, std::optional<std::string_view> stockCode,
                                                        int32_t /*stockType*/) {
  if (volume < 1) return kNone;
  // An absent code yields an empty market and so takes the plain integer path. For "HK", 15000
  // gives "15.0K" and 1500000 gives "1.5M".
  if (getMarketCode(stockCode) == "HK" && volume > 9999) {
    if (volume > 999999) return printText("%.1fM", static_cast<double>(static_cast<float>(volume) / 1000000.0f));
    return printText("%.1fK", static_cast<double>(static_cast<float>(volume) / 1000.0f));
  }
  return std::to_string(volume);
}

// ---- amounts and other values ----

std::string YRKMarketCommonUtil::FormatAmount(int64_t amount) {
  if (amount < 1) return kNone;
  if (amount <= 9999) return std::to_string(amount) + kWan;
  // The amount is already in 万, and 10,000万 make 1亿, so 12345 is shown as "1.23亿".
  return fitted(static_cast<float>(amount) / 10000.0f, 5, 2) + kYi;
}

std::string YRKMarketCommonUtil::FormatAmount2(int64_t amount) {
  if (amount < 1) return kNone;
  if (amount <= 9999) return std::to_string(amount);
  return fitted(static_cast<float>(amount) / 10000.0f, 5, 2);
}

std::string YRKMarketCommonUtil::FormatAmountDig(int32_t amount, int32_t dig) {
  if (amount == 0) return kNone;
  // llabs widens the value first, so even the smallest 32-bit integer has a valid magnitude. The
  // sign survives: -12345 with dig 2 gives "-1.23亿".
  if (std::llabs(amount) <= 9999) return std::to_string(amount) + kWan;
  return fixed(static_cast<double>(static_cast<float>(amount) / 10000.0f), dig) + kYi;
}

std::string YRKMarketCommonUtil::FormatMarketValue(int32_t value, int32_t dig) {
  if (value < 1) return kNone;
  if (value <= 9999) return std::to_string(value) + kYi;
  // The input counts 亿, so dividing by 10,000 moves it to 万亿: 12345 with dig 2 gives "1.23万亿".
  return fixed(static_cast<double>(static_cast<float>(value) / 10000.0f), dig) + "万亿";
}

std::string YRKMarketCommonUtil::FormatFundShares(int32_t shares, int32_t dig) {
  if (shares == 0) return kNone;
  if (shares < 10000) return std::to_string(shares) + kWan;
  return fixed(static_cast<double>(static_cast<float>(shares) / 10000.0f), dig) + kYi;
}

std::string YRKMarketCommonUtil::FormatFundSharesByLength(int32_t shares, int32_t len) {
  if (shares == 0) return kNone;
  // 12345 with len 5 is scaled to 1.2345 and cut to "1.234亿".
  if (shares >= 10000) return FormatFloatClip(static_cast<float>(shares) / 10000.0f, len) + kYi;
  return FormatFloatClip(static_cast<float>(shares), len) + kWan;
}

std::string YRKMarketCommonUtil::FormatFloatClip(float value, int32_t len) {
  // Infinity and NaN must leave here, as they have no integer part to convert below.
  if (!std::isfinite(value)) return kNone;
  // The integer part, saturated to the 32-bit range the "%d" form has.
  const double whole = std::trunc(static_cast<double>(value));
  // Clamping comes before the cast because converting an out-of-range double to int32_t is
  // undefined; a double holds both limits exactly.
  const auto integer = static_cast<int32_t>(
      std::clamp(whole, double(std::numeric_limits<int32_t>::min()), double(std::numeric_limits<int32_t>::max())));
  std::string text = std::to_string(integer);
  // Decimals are shown only if the point and at least one digit fit. For 123.456, len 4 gives
  // "123" and len 5 gives "123.4". A len of zero or less fails this test, so the resize never gets
  // a negative length.
  if (static_cast<int64_t>(text.size()) + 1 < len) {
    text = printText("%f", static_cast<double>(value));
    if (static_cast<int64_t>(text.size()) > len) text.resize(static_cast<size_t>(len));
  }
  return text;
}

std::string YRKMarketCommonUtil::FormatFloatWithUnit(float value, int32_t digits) {
  float scaled = value;
  const char* unitText = "";
  int32_t decimals = digits;
  size_t maxLength = 7;
  // The larger unit is tested first, since values that reach it also pass the second test.
  // Negative values pass neither and stay without a unit.
  if (value >= 100000000.0f) {
    scaled = value / 100000000.0f;
    unitText = kYi;
    decimals = 5;
    maxLength = 5;
  } else if (value >= 1000000.0f) {
    scaled = value / 10000.0f;
    unitText = kWan;
    decimals = 5;
    maxLength = 5;
  }
  std::string text = fixed(static_cast<double>(scaled), decimals);
  // Cuts without rounding, and drops a point that would come last: 12345678 is printed as
  // 1234.5678 in 万, the fifth character is the point, and the result is "1234万".
  if (text.size() > maxLength) text.resize(text[maxLength - 1] == '.' ? maxLength - 1 : maxLength);
  return text + unitText;
}

std::string YRKMarketCommonUtil::FormatFloat(float value, int32_t digit) {
  return fixed(static_cast<double>(value), digit);
}

std::string YRKMarketCommonUtil::FormatIntValue(int32_t value) {
  return value == 0 ? std::string(kNone) : std::to_string(value);
}

std::string YRKMarketCommonUtil::FormatIntValueUnit(int32_t value, std::string_view unit) {
  if (value == 0) return kNone;
  return std::to_string(value).append(unit);
}

// ---- decoding ----

int64_t YRKMarketCommonUtil::convertVal(int32_t value) {
  // Works on unsigned bits so that the right shift by 30 yields an index from 0 to 3, even when
  // the top bit is set.
  const auto bits = static_cast<uint32_t>(value);
  const bool negative = (bits & (1u << 29)) != 0;
  // Bit 29 is the mantissa's sign. The magnitude is kept positive and the sign applied last:
  // 0x3FFFFFFF gives 2^30 - 0x3FFFFFFF = 1, hence -1.
  const int64_t magnitude = negative ? (int64_t{1} << 30) - int64_t{bits & 0x3FFFFFFFu} : int64_t{bits & 0x1FFFFFFFu};
  // The scale code read as a signed two-bit number: 00, 01, 10, 11 are 0, 1, -2, -1.
  static constexpr int kShift[4] = {0, 4, 8, 4};
  // 0x40000005 has scale code 1 and gives 5 << 4 = 80; 0x80000001 has code 2 and gives 1 << 8 =
  // 256. The largest magnitude, 2^29 << 8, needs the 64-bit type.
  const int64_t result = magnitude << kShift[bits >> 30];
  return negative ? -result : result;
}

int32_t YRKMarketCommonUtil::GetLenCount(int32_t stockType) {
  return (stockType == 0 || stockType == 7 || stockType == 8 || stockType == 17) ? 8 : 7;
}

// ---- dates and times ----

std::string YRKMarketCommonUtil::FormatTime(int32_t time, bool isShowSecond) {
  // The size of the number alone selects the layout: 930 is read as hour 9, minute 30, while 93005
  // is read as 9, 30 and 5.
  if (time <= 9999) {
    const int32_t hour = time / 100;
    const int32_t minute = time % 100;
    std::string text = std::to_string(hour) + ":" + paddedMinute(minute);
    if (isShowSecond) text += ":00";
    return text;
  }
  const int32_t hour = time / 10000;
  const int32_t minute = (time / 100) % 100;
  const int32_t second = time % 100;
  return printText("%2d:", hour) + paddedMinute(minute) + ":" + paddedMinute(second);
}

std::string YRKMarketCommonUtil::FormatKLineTime(int32_t time, int32_t ktype, bool showFullText) {
  // Types from 7 on are the daily and longer lines of getKTypeName, which carry a decimal date and
  // no time: 20240315 gives "24-3-15".
  if (ktype >= 7) {
    const int32_t year = time / 10000;
    return printText("%s-%d-%d", twoDigits(year % 100).c_str(), (time / 100) % 100, time % 100);
  }
  // The unsigned view keeps the year shift from dragging in sign bits when the year's highest bit
  // is set.
  const auto bits = static_cast<uint32_t>(time);
  const uint32_t minute = bits & 0x3Fu;
  const uint32_t hour = (bits >> 6) & 0x1Fu;
  const uint32_t day = (bits >> 11) & 0x1Fu;
  const uint32_t month = (bits >> 16) & 0x0Fu;
  const uint32_t year = bits >> 20;
  std::string text;
  // Only the last two digits of the year are shown, so 2005 becomes "05-".
  if (showFullText) text = twoDigits(year % 100) + "-";
  text += printText("%u-%u %u:", month, day, hour) + paddedMinute(minute);
  return text;
}

std::string YRKMarketCommonUtil::FormatDate(int32_t date) {
  return date < 1 ? std::string(kNone) : std::to_string(date);
}

std::string YRKMarketCommonUtil::formatDate(int32_t date, std::string_view flag) {
  if (date < 1) return "-";
  // The view need not end in a null, which "%s" requires, so it is copied into a string first.
  const std::string sep(flag);
  // 20240305 with flag "/" gives "2024/03/05".
  return printText("%d%s%02d%s%02d", date / 10000, sep.c_str(), (date / 100) % 100, sep.c_str(), date % 100);
}

int32_t YRKMarketCommonUtil::getMinCount(int32_t starttime, int32_t endtime) {
  // Adding 2400 moves the end to the next day while keeping it in HHMM form. Equal times are left
  // alone and count as one minute.
  if (endtime < starttime) endtime += 2400;
  // HHMM values cannot be subtracted directly, as an hour has 60 minutes. From 930 to 1130 is 690
  // - 570 + 1 = 121; from 2100 to 230 the end becomes 2630, giving 1590 - 1260 + 1 = 331.
  const int32_t start = (starttime / 100) * 60 + starttime % 100;
  const int32_t end = (endtime / 100) * 60 + endtime % 100;
  return end - start + 1;
}

void YRKMarketCommonUtil::parsePowerDate(int32_t powerDate, int32_t& byear, int32_t& bmonth, int32_t& bday,
                                         int32_t& eyear, int32_t& emonth, int32_t& eday) {
  DLCommonFunc::parsePowerDate(powerDate, byear, bmonth, bday, eyear, emonth, eday);
}

void YRKMarketCommonUtil::formatPowerDate(int32_t powerDate, int32_t& pbeginDate, int32_t& pendDate) {
  const auto bits = static_cast<uint32_t>(powerDate);
  // Unpacks 16 bits: year since 2000 in bits 0-6, month in 7-10, day in 11-15. For 31128 these are
  // 24, 3 and 15, giving 20240315. Apart from zero, parts are not range-checked.
  const auto half = [](uint32_t h) -> int32_t {
    const uint32_t year = h & 0x7Fu;
    const uint32_t month = (h >> 7) & 0x0Fu;
    const uint32_t day = (h >> 11) & 0x1Fu;
    if (day == 0 || year == 0 || month == 0) return 0;
    return static_cast<int32_t>((2000 + year) * 10000 + month * 100 + day);
  };
  // The low half is the begin date and the high half the end date; each is decoded on its own, so
  // one may be 0 while the other is set.
  pbeginDate = half(bits & 0xFFFFu);
  pendDate = half(bits >> 16);
}

bool YRKMarketCommonUtil::isValidPower(int64_t power, int32_t index) {
  // Masking the index keeps the shift below 64, beyond which it would be undefined: 65 tests bit 1
  // and -1 tests bit 63.
  return ((static_cast<uint64_t>(power) >> (static_cast<uint32_t>(index) & 63u)) & 1u) != 0;
}

// ---- names ----

std::string YRKMarketCommonUtil::getDDType(int32_t type) {
  static constexpr const char* kNames[] = {"大笔买入", "大笔卖出", "机构吃货", "机构吐货", "机构买单挂单", "机构卖单挂单"};
  // The limits must follow the length of the table, which is indexed directly.
  if (type < 0 || type > 5) return {};
  return kNames[type];
}

std::string YRKMarketCommonUtil::getKTypeName(int32_t ktype) {
  static constexpr const char* kNames[] = {"1分钟K线",  "5分钟K线", "15分钟K线", "30分钟K线",
                                           "60分钟K线", "240分钟K线", "日K线",   "周K线",
                                           "月K线",     "季K线",     "半年K线",  "年K线"};
  if (ktype < 1 || ktype > 12) return {};
  // Types start at 1 and the table at 0, so type 7 reads entry 6, "日K线".
  return kNames[ktype - 1];
}

// ---- security codes ----

std::string YRKMarketCommonUtil::getMarketCode(std::optional<std::string_view> code) {
  // Absent and too short codes both give the empty text, so callers can compare the result without
  // a check of their own.
  if (!code || fnd::text::utf16Length(*code) < 2) return {};
  return fnd::text::utf16Substring(*code, 0, 2);
}

std::string YRKMarketCommonUtil::getNumCode(std::optional<std::string_view> code) {
  // Needs a third unit, so that something remains after the prefix: "SH600000" gives "600000",
  // "SH" alone the empty text.
  if (!code || fnd::text::utf16Length(*code) < 3) return {};
  return fnd::text::utf16Substring(*code, 2, std::string::npos);
}

std::string YRKMarketCommonUtil::getNameCode(std::string_view name, std::optional<std::string_view> code) {
  // The separator is added even when the code yields nothing, so the text then ends in " - ".
  return std::string(name) + " - " + getNumCode(code);
}

std::string YRKMarketCommonUtil::getNumCodeLast2(std::optional<std::string_view> code) {
  if (!code) return {};
  const size_t length = fnd::text::utf16Length(*code);
  if (length < 3) return {};
  // Length and offset are both in UTF-16 units, as the substring call expects; "SH600036" gives
  // "36".
  return fnd::text::utf16Substring(*code, length - 2, 2);
}

bool YRKMarketCommonUtil::isSHSZCode(std::optional<std::string_view> code) {
  if (!code) return false;
  const std::string market = getMarketCode(code);
  // The comparison is exact, so lower-case prefixes do not match.
  return market == "SH" || market == "SZ";
}

bool YRKMarketCommonUtil::isQHCode(std::optional<std::string_view> code) {
  if (!code) return false;
  const std::string market = getMarketCode(code);
  return market == "SF" || market == "SC" || market == "ZC" || market == "DC" || market == "SG";
}

bool YRKMarketCommonUtil::belongToMarket(std::string_view market, std::optional<std::string_view> code) {
  // Without this return, an absent code would give an empty market and match an empty market
  // argument.
  if (!code) return false;
  return getMarketCode(code) == market;
}

// ---- texts ----

bool YRKMarketCommonUtil::strInArray(std::optional<std::string_view> str, const std::vector<std::string>& array) {
  // An absent text is never found, even when the array holds an empty string.
  if (!str) return false;
  for (const std::string& item : array)
    if (item == *str) return true;
  return false;
}

bool YRKMarketCommonUtil::isSameStr(std::optional<std::string_view> str1, std::optional<std::string_view> str2) {
  // Absent and empty count as the same text, which is why this test comes before the one for
  // absence.
  if (isEmptyStr(str1) && isEmptyStr(str2)) return true;
  // Here at most one side is absent and the other has content, so they differ; the check also
  // protects the dereference below.
  if (!str1 || !str2) return false;
  return *str1 == *str2;
}

fnd::Value YRKMarketCommonUtil::objectForKey(const fnd::Value& key, const fnd::Value& dic) {
  fnd::Value value = dic.get(key);
  // Only an absent value is replaced; whatever else the lookup returns is passed on unchanged.
  return value.isAbsent() ? fnd::Value("") : value;
}

std::optional<std::string> YRKMarketCommonUtil::getIntStr(std::optional<std::string_view> str) {
  if (!str) return std::nullopt;
  // Without a point, find returns npos and the whole text is kept. "12.50" gives "12", and ".5"
  // the empty text.
  return std::string(str->substr(0, str->find('.')));
}

// ---- colour IDs ----

int32_t YRKMarketCommonUtil::getColorIDFromPrice(int64_t price, int64_t twoPrice) {
  // Zero is caught before the comparison, which would otherwise report a fall for 0 against 1000.
  if (price == 0) return kColorIDFlat;
  return getColorIDFromPriceEx(price, twoPrice);
}

int32_t YRKMarketCommonUtil::getColorIDFromPriceEx(int64_t price, int64_t twoPrice) {
  if (price > twoPrice) return kColorIDRise;
  if (price < twoPrice) return kColorIDFall;
  return kColorIDFlat;
}

int32_t YRKMarketCommonUtil::getColorIDFromPriceCompareZero(int64_t value) {
  if (value == 0) return kColorIDFlat;
  // Signed values use their own pair of IDs, separate from rise and fall, so a theme can colour
  // them differently.
  return value > 0 ? kColorIDPositive : kColorIDNegative;
}

}  // namespace yrk
