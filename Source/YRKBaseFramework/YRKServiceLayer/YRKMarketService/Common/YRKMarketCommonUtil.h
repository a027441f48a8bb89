#pragma once
// YRKMarketCommonUtil: the market protocol's integers as display text, a few packed protocol
// values decoded, and small helpers for security codes and texts.
//
// Conventions of every operation:
// - A missing value shows as "--" (formatDate alone uses "-").
// - A scaled price p with d decimals stands for p / 10^d.
// - 万 is 10,000 and 亿 100,000,000; unit words follow the number without a space.
// - "Fixed" text is printf's "%.Nf" of the value (printf rounding); "fitted" text is
//   CommonFormatFunc::FormatDStr: printed with dig decimals, then decimals dropped from the end
//   until the text is at most len characters (the integer part is never cut).
// - Integer inputs pass through single precision before they are scaled, so values with more
//   than about seven significant digits lose their last digits in the text.
// - Percent texts multiply a ratio by 100.
// - A full security code is a two-letter market prefix and the exchange code (SH600000); code
//   lengths count UTF-16 units.
//
// Names follow the protocol's selectors; where several share their first keyword, each carries
// all its keywords (FormatPrice:len:dig: -> FormatPriceLenDig). Stateless; callable from any
// thread; nothing raises.

#include "Foundation/Value.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace yrk {

class YRKMarketCommonUtil {
 public:
  // Theme colour IDs of prices and signed values.
  static constexpr int32_t kColorIDRise = 402;
  static constexpr int32_t kColorIDFall = 408;
  static constexpr int32_t kColorIDFlat = 412;
  static constexpr int32_t kColorIDPositive = 404;
  static constexpr int32_t kColorIDNegative = 407;

  // ---- prices ----
  // "--" for 0; else price / 10^dig fitted to len with dig decimals (dig below 1 divides by 1).
  static std::string FormatPriceLenDig(int64_t price, int32_t len, int32_t dig);
  // FormatPriceDigDisplayDig with displayDig = dig.
  static std::string FormatPriceDig(int32_t price, int32_t dig);
  // "--" for 0; else price / 10^dig fixed with displayDig decimals.
  static std::string FormatPriceDigDisplayDig(float price, int32_t dig, int32_t displayDig);
  // Change against the close: "--" for a price of 0, "0.00" when equal, else the difference
  // through FormatPriceDig with dot decimals (a price below 1 gives a difference of 0: "--").
  static std::string FormatZDString(int32_t price, int32_t closeprice, int32_t dot);

  // ---- percentages and ratios ----
  // "--" when ratio x 100 is 0; else ratio x 100 fitted to 7 with 2 decimals, "%" when `unit`.
  static std::string FormatPer(float ratio, bool unit);
  // "--" for a ratio of 0; else ratio x 100 fixed with dig decimals, "%" when `unit`.
  static std::string FormatPercentDigUnit(float ratio, int32_t dig, bool unit);
  static std::string FormatPercentDig(float ratio, int32_t dig) { return FormatPercentDigUnit(ratio, dig, true); }
  // Rise against the close: "--" for a price of 0; "0.00%" when equal; else "+" and FormatPer
  // for a rise, FormatPer for a fall (the ratio is 0, hence "--", when close or price is below 1).
  static std::string FormatZAFString(int32_t price, int32_t closeprice, bool unit);
  // FormatPer of |first - highprice| / first; of 0 when highprice is below 1 or first is 0.
  static std::string FormatZEFString(int32_t first, int32_t highprice, bool unit);
  // "--" when comparePrice is 0; else (price / comparePrice - 1) x 100 fixed with dig decimals
  // and "%" (no plus sign).
  static std::string FormatRange(int32_t price, int32_t comparePrice, int32_t dig);
  // "--" when radix is 0; else value / radix with 2 (or dig) decimals, "%" when `unit`.
  static std::string FormatDivisionRateRadixUnit(int32_t value, int32_t radix, bool unit);
  static std::string FormatDivisionRateRadixUnitDig(int32_t value, int32_t radix, bool unit, int32_t dig);
  // "--" when radix is 0; else value / radix fixed with dig decimals.
  static std::string FormatDivisionValue(int32_t value, int32_t radix, int32_t dig);
  // value / 1000 fitted to 8 with 3 decimals.
  static std::string getDDXString(int32_t value);

  // ---- volumes ----
  // "--" below 1; the integer up to 9,999; then in 万 up to 99,999,999, above in 亿 (fitted to 5
  // with 2 decimals).
  static std::string FormatVolume(int64_t volume);
  // "--" below 1; the integer below 10,000; then fixed with dig decimals in 万 or 亿.
  static std::string FormatVolumeDig(int32_t volume, int32_t dig);
  // "--" for 0; the integer up to 9,999 (negative values too); above 99,999,999 in 亿, else in
  // 万, fitted to len with dig decimals.
  static std::string FormatVolumeLenDig(int32_t volume, int32_t len, int32_t dig);
  // As FormatVolumeLenDig, the scaled value cut by FormatFloatClip.
  static std::string FormatVolumeByLength(int32_t volume, int32_t len);
  // "--" below 1; else the integer.
  static std::string FormatVolumeNoUnit(int64_t volume);
  static std::string FromInteger(int32_t value);
  // The scale for a column of volumes: multiple 100,000,000 above 999,999,999, 10,000 above
  // 99,999, else 1; dig 0 when volume / multiple is at least 10,000, 1 from 1,000, else 2.
  static void getFormatVolumeMultiple(int32_t volume, int32_t& pmultiple, int32_t& pdig);
  // "--" below 1; the integer when multiple is below 2; else volume / multiple fixed with dig.
  static std::string FormatVolumeByMultiple(int32_t volume, int32_t multiple, int32_t dig);
  // "×1亿" above 999,999,999, "×1万" above 99,999, else "0".
  static std::string getFormatVolumeUnit(int32_t volume);
  // "--" below 1; for an "HK" code and a volume above 9,999 "%.1fM" (above 999,999) or "%.1fK";
  // otherwise the integer. The stock type is not used.
  static std::string FormatBuySellPanVolume(int32_t volume, std::optional<std::string_view> stockCode,
                                            int32_t stockType);

  // ---- amounts and other values ----
  // Amount in 万: "--" below 1; "N万" up to 9,999; else in 亿 fitted to 5 with 2 decimals.
  static std::string FormatAmount(int64_t amount);
  // "--" below 1; the integer up to 9,999; else amount / 10,000 fitted to 5, no unit.
  static std::string FormatAmount2(int64_t amount);
  // Amount in 万: "--" for 0; "N万" when |N| is at most 9,999; else in 亿 fixed with dig.
  static std::string FormatAmountDig(int32_t amount, int32_t dig);
  // Value in 亿: "--" below 1; "N亿" up to 9,999; else in 万亿 fixed with dig.
  static std::string FormatMarketValue(int32_t value, int32_t dig);
  // Shares in 万: "--" for 0; "N万" below 10,000; else in 亿 fixed with dig.
  static std::string FormatFundShares(int32_t shares, int32_t dig);
  // Shares in 万: "--" for 0; from 10,000 FormatFloatClip of shares / 10,000 and 亿, else of
  // the shares and 万.
  static std::string FormatFundSharesByLength(int32_t shares, int32_t len);
  // The integer part (toward zero); when it plus one character is shorter than len, "%f" of the
  // value cut to len characters instead. A value that is no finite number gives "--".
  static std::string FormatFloatClip(float value, int32_t len);
  // From 100,000,000 in 亿, from 1,000,000 in 万 (5 decimals cut to 5 characters), below without
  // unit (digits decimals cut to 7 characters); a cut that would end on the point drops it.
  static std::string FormatFloatWithUnit(float value, int32_t digits);
  // Fixed with digit decimals.
  static std::string FormatFloat(float value, int32_t digit);
  // "--" for 0; else the integer (followed by `unit`).
  static std::string FormatIntValue(int32_t value);
  static std::string FormatIntValueUnit(int32_t value, std::string_view unit);

  // ---- decoding ----
  // The expanded signed integer: bits 0-29 a 30-bit two's-complement mantissa, bits 30-31 a
  // signed scale code e; the value is the mantissa shifted left by 4 x |e|.
  static int64_t convertVal(int32_t value);
  // 8 for stock types 0, 7, 8 and 17; 7 otherwise.
  static int32_t GetLenCount(int32_t stockType);

  // ---- dates and times ----
  // HHMM as "9:30" / "13:05"; HHMMSS as "%2d:MM:SS" (" 9:30:05"). With isShowSecond an HHMM
  // value shows ":00" seconds as well.
  static std::string FormatTime(int32_t time, bool isShowSecond);
  // Types 7 and above: yyyymmdd as "yy-m-d". Below: the packed time (bits 0-5 minute, 6-10 hour,
  // 11-15 day, 16-19 month, 20-31 year) as "m-d h:mm", with showFullText "yy-m-d h:mm".
  static std::string FormatKLineTime(int32_t time, int32_t ktype, bool showFullText);
  // "--" below 1; else the number.
  static std::string FormatDate(int32_t date);
  // "-" below 1; else year, flag, two-digit month, flag, two-digit day.
  static std::string formatDate(int32_t date, std::string_view flag);
  // Minutes from start to end (HHMM) counting both ends; an earlier end is on the next day.
  static int32_t getMinCount(int32_t starttime, int32_t endtime);
  // The six parts of a packed power date (years as full years).
  static void parsePowerDate(int32_t powerDate, int32_t& byear, int32_t& bmonth, int32_t& bday, int32_t& eyear,
                             int32_t& emonth, int32_t& eday);
  // Begin and end as yyyymmdd; 0 for a half whose day, year or month is 0.
  static void formatPowerDate(int32_t powerDate, int32_t& pbeginDate, int32_t& pendDate);
  // Whether bit (index mod 64) of the mask is set.
  static bool isValidPower(int64_t power, int32_t index);

  // ---- names ----
  // Big-order kinds 0 to 5 ("大笔买入" ...); the empty text otherwise.
  static std::string getDDType(int32_t type);
  // K-line types 1 to 12 ("1分钟K线" ... "年K线"); the empty text otherwise.
  static std::string getKTypeName(int32_t ktype);

  // ---- security codes (nil is std::nullopt) ----
  static std::string getMarketCode(std::optional<std::string_view> code);
  static std::string getNumCode(std::optional<std::string_view> code);
  static std::string getNameCode(std::string_view name, std::optional<std::string_view> code);
  static std::string getNumCodeLast2(std::optional<std::string_view> code);
  static bool isSHSZCode(std::optional<std::string_view> code);
  static bool isQHCode(std::optional<std::string_view> code);
  static bool isQHType(int32_t stockType) { return stockType == 7 || stockType == 8; }
  static bool isIndexType() { return false; }
  static bool isIndexTypeWithType(int32_t stockType) { return stockType == 0; }
  static bool belongToMarket(std::string_view market, std::optional<std::string_view> code);

  // ---- texts ----
  static bool strInArray(std::optional<std::string_view> str, const std::vector<std::string>& array);
  static bool isEmptyStr(std::optional<std::string_view> str) { return !str || str->empty(); }
  static bool isSameStr(std::optional<std::string_view> str1, std::optional<std::string_view> str2);
  static std::string getNotNilStr(std::optional<std::string_view> str) { return str ? std::string(*str) : std::string(); }
  // The dictionary's value for the key, or the empty text when there is none.
  static fnd::Value objectForKey(const fnd::Value& key, const fnd::Value& dic);
  // The part before the first "."; nil for nil.
  static std::optional<std::string> getIntStr(std::optional<std::string_view> str);

  // ---- colour IDs of the theme (the theme lookup itself is the colour helpers' work) ----
  // Flat for a price of 0; else rise, fall or flat against the reference.
  static int32_t getColorIDFromPrice(int64_t price, int64_t twoPrice);
  // Rise, fall or flat against the reference, a price of 0 included.
  static int32_t getColorIDFromPriceEx(int64_t price, int64_t twoPrice);
  // Flat for 0, positive or negative otherwise.
  static int32_t getColorIDFromPriceCompareZero(int64_t value);
};

}  // namespace yrk
