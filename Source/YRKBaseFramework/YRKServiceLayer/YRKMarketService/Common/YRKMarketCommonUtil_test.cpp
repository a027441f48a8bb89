// Market formatting utilities: display texts of prices, ratios, volumes, amounts, dates and codes
// ("--" for missing values, 万/亿, decimals, signs), the expanded-integer and power-date decoding,
// and the theme colour IDs of prices.
#include "YRKMarketCommonUtil.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace YRKMarketCommonUtil_test {

using yrk::YRKMarketCommonUtil;
using U = YRKMarketCommonUtil;

// One row of a table-driven test. The call is stored as a function instead of its result, so the
// formatter runs inside expectAll, next to the check that reports it.
struct TextCase {
  // Label printed when the row fails; it is the quickest way to find the row, because the rows
  // share a single EXPECT_EQ line.
  const char* what;
  std::function<std::string()> run;
  std::string expected;
};

// Uses EXPECT_EQ, not ASSERT_EQ, so a wrong text is reported and the remaining rows still run.
void expectAll(const std::vector<TextCase>& cases) {
  for (const TextCase& c : cases) EXPECT_EQ(c.run(), c.expected) << c.what;
}

// Prices arrive as integers scaled by a power of ten: 98765 with dig 2 is 98765 / 100 = 987.65. A
// price of 0 stands for "no price" and prints "--", not "0.00".
TEST(YRKMarketCommonUtilFormat, Prices) {
  // The length limit counts the decimal point: "987.6" is five characters. It costs decimals but
  // no integer digits, so 123456789 with limit 5 still prints the seven digits of 1234567. An
  // unchanged price prints "0.00" even where dig is 3, so that text does not follow dig, while
  // 1100 against 1000 gives 100 / 100 = "1.00".
  expectAll({
      {"fitted price of 0", [] { return U::FormatPriceLenDig(0, 8, 2); }, "--"},
      {"fitted price", [] { return U::FormatPriceLenDig(98765, 8, 2); }, "987.65"},
      {"fitted price loses decimals to the limit", [] { return U::FormatPriceLenDig(98765, 5, 2); }, "987.6"},
      {"integer part is never cut", [] { return U::FormatPriceLenDig(123456789, 5, 2); }, "1234567"},
      {"dig 0 divides by 1", [] { return U::FormatPriceLenDig(5, 8, 0); }, "5"},
      {"price with dig", [] { return U::FormatPriceDig(1234, 2); }, "12.34"},
      {"negative price keeps its sign", [] { return U::FormatPriceDig(-1234, 2); }, "-12.34"},
      {"price of 0", [] { return U::FormatPriceDig(0, 2); }, "--"},
      {"display decimals differ", [] { return U::FormatPriceDigDisplayDig(1234.0f, 2, 3); }, "12.340"},
      {"change of a missing price", [] { return U::FormatZDString(0, 1000, 2); }, "--"},
      {"change of an unchanged price", [] { return U::FormatZDString(1000, 1000, 3); }, "0.00"},
      {"rise", [] { return U::FormatZDString(1100, 1000, 2); }, "1.00"},
      {"fall keeps its minus sign", [] { return U::FormatZDString(900, 1000, 2); }, "-1.00"},
      {"negative price counts as no change", [] { return U::FormatZDString(-5, 1000, 2); }, "--"},
  });
}

// The ratio and percent formatters multiply by 100 (0.1234 becomes 12.34), but the division rate
// does not: 1 / 4 prints "0.25%". Callers of the division rate must therefore scale the operands
// themselves if they want a true percentage.
TEST(YRKMarketCommonUtilFormat, PercentagesAndRatios) {
  // The base is the second argument for FormatZAFString and FormatRange, (1100 - 1000) / 1000 =
  // 10%, but the first for FormatZEFString: 100 / 1000 gives 10.00%, where 100 / 1100 would give
  // 9.09%. FormatZAFString adds a plus to a rise and FormatRange does not. An unchanged price
  // keeps its "%" even when no unit is asked for. getDDXString divides by 1000 and cuts to eight
  // characters, sign and point included: -12345.678 becomes "-12345.6".
  expectAll({
      {"ratio with unit", [] { return U::FormatPer(0.1234f, true); }, "12.34%"},
      {"ratio of 0", [] { return U::FormatPer(0, true); }, "--"},
      {"negative ratio without unit", [] { return U::FormatPer(-0.05f, false); }, "-5.00"},
      {"percent with dig", [] { return U::FormatPercentDigUnit(0.1234f, 1, true); }, "12.3%"},
      {"percent without unit", [] { return U::FormatPercentDigUnit(0.1234f, 2, false); }, "12.34"},
      {"percent default unit", [] { return U::FormatPercentDig(0.5f, 0); }, "50%"},
      {"percent of 0", [] { return U::FormatPercentDig(0, 2); }, "--"},
      {"rise gets a plus", [] { return U::FormatZAFString(1100, 1000, true); }, "+10.00%"},
      {"rise without unit", [] { return U::FormatZAFString(1100, 1000, false); }, "+10.00"},
      {"fall", [] { return U::FormatZAFString(900, 1000, true); }, "-10.00%"},
      {"unchanged, with unit", [] { return U::FormatZAFString(1000, 1000, true); }, "0.00%"},
      {"unchanged, without unit", [] { return U::FormatZAFString(1000, 1000, false); }, "0.00%"},
      {"close of 0", [] { return U::FormatZAFString(1100, 0, true); }, "--"},
      {"price of 0", [] { return U::FormatZAFString(0, 1000, true); }, "--"},
      {"amplitude", [] { return U::FormatZEFString(1000, 1100, true); }, "10.00%"},
      {"amplitude against 0", [] { return U::FormatZEFString(1000, 0, true); }, "--"},
      {"amplitude of a first value 0", [] { return U::FormatZEFString(0, 1100, true); }, "--"},
      {"range", [] { return U::FormatRange(1100, 1000, 2); }, "10.00%"},
      {"negative range has no plus", [] { return U::FormatRange(900, 1000, 1); }, "-10.0%"},
      {"range against 0", [] { return U::FormatRange(1, 0, 2); }, "--"},
      {"division rate", [] { return U::FormatDivisionRateRadixUnit(1, 4, true); }, "0.25%"},
      {"division rate by 0", [] { return U::FormatDivisionRateRadixUnit(1, 0, true); }, "--"},
      {"division rate with dig", [] { return U::FormatDivisionRateRadixUnitDig(1, 3, false, 3); }, "0.333"},
      {"division value", [] { return U::FormatDivisionValue(10, 4, 2); }, "2.50"},
      {"division value by 0", [] { return U::FormatDivisionValue(10, 0, 2); }, "--"},
      {"DDX", [] { return U::getDDXString(1234); }, "1.234"},
      {"DDX fitted to 8", [] { return U::getDDXString(-12345678); }, "-12345.6"},
      {"DDX of 0 has no missing form", [] { return U::getDDXString(0); }, "0.000"},
  });
}

// Covers the unit thresholds and the two ways of shortening. The formatters with dig round, so
// 12.3456 gives "12.35万", whereas the by-length one cuts characters and gives "12.34万".
TEST(YRKMarketCommonUtilFormat, Volumes) {
  // 99999999 has no exact float: the nearest is 100000000, and dividing by 10000 gives 10000. The
  // unit stays 万 although the rounded number has reached 亿. getFormatVolumeUnit switches later
  // than FormatVolume: 99999 has no unit there, but FormatVolume uses 万 from 10000 on. Negative
  // volumes differ too: FormatVolumeDig prints "--" and FormatVolumeLenDig prints the plain
  // integer. 12345678901 does not fit in 32 bits, so FormatVolumeNoUnit needs its wide parameter.
  expectAll({
      {"no volume", [] { return U::FormatVolume(0); }, "--"},
      {"below 万", [] { return U::FormatVolume(9999); }, "9999"},
      {"万 starts at 10,000", [] { return U::FormatVolume(10000); }, "1.00万"},
      {"万", [] { return U::FormatVolume(123456); }, "12.35万"},
      {"single precision rounds up to the limit", [] { return U::FormatVolume(99999999); }, "10000万"},
      {"亿", [] { return U::FormatVolume(250000000); }, "2.50亿"},
      {"dig: below 万", [] { return U::FormatVolumeDig(9999, 2); }, "9999"},
      {"dig: 万", [] { return U::FormatVolumeDig(123456, 1); }, "12.3万"},
      {"dig: 亿", [] { return U::FormatVolumeDig(150000000, 2); }, "1.50亿"},
      {"dig: negative", [] { return U::FormatVolumeDig(-1, 2); }, "--"},
      {"len: 0", [] { return U::FormatVolumeLenDig(0, 5, 2); }, "--"},
      {"len: negative values print as integers", [] { return U::FormatVolumeLenDig(-123456, 5, 2); }, "-123456"},
      {"len: 万", [] { return U::FormatVolumeLenDig(123456, 6, 2); }, "12.35万"},
      {"len: 亿", [] { return U::FormatVolumeLenDig(123456789, 4, 2); }, "1.23亿"},
      {"by length: clipped", [] { return U::FormatVolumeByLength(123456, 5); }, "12.34万"},
      {"by length: small", [] { return U::FormatVolumeByLength(12, 5); }, "12"},
      {"no unit", [] { return U::FormatVolumeNoUnit(12345678901LL); }, "12345678901"},
      {"no unit of 0", [] { return U::FormatVolumeNoUnit(0); }, "--"},
      {"integer", [] { return U::FromInteger(7); }, "7"},
      {"integer below 1", [] { return U::FromInteger(0); }, "--"},
      {"by multiple", [] { return U::FormatVolumeByMultiple(123456, 10000, 2); }, "12.35"},
      {"by multiple 1", [] { return U::FormatVolumeByMultiple(123, 1, 2); }, "123"},
      {"by multiple of 0", [] { return U::FormatVolumeByMultiple(0, 10000, 2); }, "--"},
      {"unit 亿", [] { return U::getFormatVolumeUnit(1000000000); }, "×1亿"},
      {"unit 万", [] { return U::getFormatVolumeUnit(100000); }, "×1万"},
      {"no unit", [] { return U::getFormatVolumeUnit(99999); }, "0"},
      {"HK millions", [] { return U::FormatBuySellPanVolume(1500000, "HK00700", 3); }, "1.5M"},
      {"HK thousands", [] { return U::FormatBuySellPanVolume(15000, "HK00700", 3); }, "15.0K"},
      {"HK small", [] { return U::FormatBuySellPanVolume(9999, "HK00700", 3); }, "9999"},
      {"SH is not shortened", [] { return U::FormatBuySellPanVolume(1500000, "SH600000", 1); }, "1500000"},
      {"no code", [] { return U::FormatBuySellPanVolume(1500000, std::nullopt, 1); }, "1500000"},
      {"pan volume of 0", [] { return U::FormatBuySellPanVolume(0, "HK00700", 3); }, "--"},
  });

  // Input volume, then the divisor and the number of decimals expected for it.
  struct MultipleCase {
    int32_t volume, multiple, dig;
  };
  // Without a divisor the decimals shrink as the volume grows: 500 takes 2, 1500 takes 1 and 50000
  // takes 0. Once a divisor applies, decimals return, because the number shown is small again.
  for (const MultipleCase& c : std::vector<MultipleCase>{
           {1000000000, 100000000, 2}, {99999999, 10000, 1}, {50000, 1, 0}, {1500, 1, 1}, {500, 1, 2}}) {
    // Starts from -1, a value no row expects, so an output that is left unwritten fails the check.
    int32_t multiple = -1, dig = -1;
    U::getFormatVolumeMultiple(c.volume, multiple, dig);
    // The volume is appended to the message because the rows carry no label of their own.
    EXPECT_EQ(multiple, c.multiple) << c.volume;
    EXPECT_EQ(dig, c.dig) << c.volume;
  }
}

// The inputs here are already in a large unit. Amounts and fund shares count 万, so 12345 is
// 1.2345亿, and market values count 亿, so 12345 is 1.2345万亿. Passing a plain yuan or share count
// would be wrong by that factor.
TEST(YRKMarketCommonUtilFormat, AmountsAndOtherValues) {
  // Clipping cuts without rounding and counts sign and point: 1.23456 at 5 gives "1.234" and -1.5
  // at 6 is filled up to "-1.500". A point left at the end is dropped, so 1234.5678 cut to five
  // characters prints "1234万". FormatFloatWithUnit uses its decimals argument for the value
  // without a unit (3.14), while the values with a unit are cut to five characters whatever it
  // says. Infinity prints "--".
  expectAll({
      {"amount in 亿", [] { return U::FormatAmount(12345); }, "1.23亿"},
      {"amount in 万", [] { return U::FormatAmount(9999); }, "9999万"},
      {"no amount", [] { return U::FormatAmount(0); }, "--"},
      {"amount without unit", [] { return U::FormatAmount2(12345); }, "1.23"},
      {"small amount without unit", [] { return U::FormatAmount2(5); }, "5"},
      {"negative amount in 万", [] { return U::FormatAmountDig(-9999, 2); }, "-9999万"},
      {"negative amount in 亿", [] { return U::FormatAmountDig(-12345, 2); }, "-1.23亿"},
      {"amount of 0 with dig", [] { return U::FormatAmountDig(0, 2); }, "--"},
      {"market value in 亿", [] { return U::FormatMarketValue(9999, 2); }, "9999亿"},
      {"market value in 万亿", [] { return U::FormatMarketValue(12345, 1); }, "1.2万亿"},
      {"no market value", [] { return U::FormatMarketValue(0, 1); }, "--"},
      {"fund shares in 万", [] { return U::FormatFundShares(500, 2); }, "500万"},
      {"negative fund shares", [] { return U::FormatFundShares(-5, 2); }, "-5万"},
      {"fund shares in 亿", [] { return U::FormatFundShares(25000, 1); }, "2.5亿"},
      {"no fund shares", [] { return U::FormatFundShares(0, 1); }, "--"},
      {"fund shares clipped in 亿", [] { return U::FormatFundSharesByLength(25000, 4); }, "2.50亿"},
      {"fund shares clipped in 万", [] { return U::FormatFundSharesByLength(500, 4); }, "500万"},
      {"clip keeps decimals", [] { return U::FormatFloatClip(1.23456f, 5); }, "1.234"},
      {"clip drops decimals", [] { return U::FormatFloatClip(12345.6f, 5); }, "12345"},
      {"clip of a negative value", [] { return U::FormatFloatClip(-1.5f, 6); }, "-1.500"},
      {"clip of infinity", [] { return U::FormatFloatClip(1.0f / 0.0f, 6); }, "--"},
      {"with unit 亿", [] { return U::FormatFloatWithUnit(123456789.0f, 2); }, "1.234亿"},
      {"with unit 万", [] { return U::FormatFloatWithUnit(1234567.0f, 2); }, "123.4万"},
      {"cut before the point", [] { return U::FormatFloatWithUnit(12345678.0f, 2); }, "1234万"},
      {"without unit", [] { return U::FormatFloatWithUnit(3.14159f, 2); }, "3.14"},
      {"fixed", [] { return U::FormatFloat(3.14159f, 3); }, "3.142"},
      {"int value", [] { return U::FormatIntValue(-3); }, "-3"},
      {"int value 0", [] { return U::FormatIntValue(0); }, "--"},
      {"int value with unit", [] { return U::FormatIntValueUnit(5, "手"); }, "5手"},
      {"int value 0 with unit", [] { return U::FormatIntValueUnit(0, "手"); }, "--"},
  });
}

// The top two bits choose a multiplier and the low 30 bits are a two's complement number.
// 0x80000001 is 1 * 256 and 0xBFFFFFFF is -1 * 256, while 0x20000001 has bit 29 set and gives
// 0x20000001 - 2^30 = -536870911.
TEST(YRKMarketCommonUtilDecode, ExpandedSignedInteger) {
  struct Case {
    // Unsigned because patterns from 0x80000000 up do not fit in int32_t; the call casts them to
    // the signed parameter.
    uint32_t bits;
    // 64 bits wide because a 30-bit number times 256 can exceed 32 bits.
    int64_t value;
  };
  // The selectors 01 and 11 both multiply by 16, as 0x40000001 and 0xC0000001 show.
  for (const Case& c : std::vector<Case>{{0, 0},
                                         {5, 5},
                                         {0x1FFFFFFF, 536870911},
                                         {0x20000001, -536870911},
                                         {0x3FFFFFFF, -1},
                                         {0x40000001, 16},
                                         {0x80000001, 256},
                                         {0xC0000001, 16},
                                         {0xBFFFFFFF, -256}})
    EXPECT_EQ(U::convertVal(static_cast<int32_t>(c.bits)), c.value) << std::hex << c.bits;

  // The listed types get a length of 8; the next loop checks that others, including the invalid
  // -1, fall back to 7.
  for (int type : {0, 7, 8, 17}) EXPECT_EQ(U::GetLenCount(type), 8) << type;
  for (int type : {1, 2, 16, -1}) EXPECT_EQ(U::GetLenCount(type), 7) << type;
}

// One parameter carries several encodings. FormatTime tells HHMM from HHMMSS by the value itself,
// since the flag is false in these rows, and FormatKLineTime reads decimal YYYYMMDD for types 7
// and 9 but packed bits for types 1 and 2.
TEST(YRKMarketCommonUtilDates, TimesAndDates) {
  // Minute in bits 0-5, hour in 6-10, day in 11-15, month in 16-19 and year from bit 20. The year
  // is stored whole: 2015 << 20 still fits in a signed 32-bit value. Being constexpr, it can be
  // used in the lambdas below without a capture.
  constexpr int32_t packed = (2015 << 20) | (3 << 16) | (5 << 11) | (9 << 6) | 5;
  // Padding differs by format: 93005 gets a leading space, which keeps it as wide as "15:00:00",
  // while 930 gets none. K-line dates leave month and day unpadded but keep two year digits, so
  // 2009 prints "09". For minute types the last flag adds the year.
  expectAll({
      {"HHMM", [] { return U::FormatTime(930, false); }, "9:30"},
      {"HHMM with a padded minute", [] { return U::FormatTime(1305, false); }, "13:05"},
      {"HHMMSS", [] { return U::FormatTime(93005, false); }, " 9:30:05"},
      {"HHMMSS afternoon", [] { return U::FormatTime(150000, false); }, "15:00:00"},
      {"K-line day", [] { return U::FormatKLineTime(20150305, 7, false); }, "15-3-5"},
      {"K-line month, year below 10", [] { return U::FormatKLineTime(20091231, 9, true); }, "09-12-31"},
      {"K-line minutes", [] { return U::FormatKLineTime(packed, 2, false); }, "3-5 9:05"},
      {"K-line minutes, full", [] { return U::FormatKLineTime(packed, 1, true); }, "15-3-5 9:05"},
      {"date", [] { return U::FormatDate(20150305); }, "20150305"},
      {"no date", [] { return U::FormatDate(0); }, "--"},
      {"date with separator", [] { return U::formatDate(20150305, "-"); }, "2015-03-05"},
      {"date with another separator", [] { return U::formatDate(20151120, "/"); }, "2015/11/20"},
      {"no date with separator", [] { return U::formatDate(0, "-"); }, "-"},
  });

  // Both end points count: 9:30 to 11:30 is 120 minutes plus 1.
  EXPECT_EQ(U::getMinCount(930, 1130), 121);
  // A close below the open lies on the next day: 21:00 to 2:30 is 5 * 60 + 30 + 1 = 331.
  EXPECT_EQ(U::getMinCount(2100, 230), 331);
  EXPECT_EQ(U::getMinCount(930, 930), 1);
}

// Two 16-bit dates share one 32-bit value, the begin date in the low half and the end date in the
// high half.
TEST(YRKMarketCommonUtilDates, PowerDatesAndMask) {
  // Year since 2000 in bits 0-6, month in 7-10, day in 11-15. For 2016-06-05 that is 16 + 768 +
  // 10240 = 0x2B10. Unsigned arithmetic keeps the later shift by 16 well defined.
  const auto half = [](uint32_t year, uint32_t month, uint32_t day) { return (year - 2000) | month << 7 | day << 11; };
  // End day 31 sets the sign bit of the packed value.
  const auto packed = static_cast<int32_t>(half(2016, 6, 5) | half(2017, 12, 31) << 16);

  // The six outputs are compared as one vector, so a swapped or misplaced field shows up next to
  // its neighbours.
  int32_t by = 0, bm = 0, bd = 0, ey = 0, em = 0, ed = 0;
  // The packed value is negative here, so sign bits spilling into the end date would break the
  // expected 2017, 12 and 31.
  U::parsePowerDate(packed, by, bm, bd, ey, em, ed);
  EXPECT_EQ(std::vector<int32_t>({by, bm, bd, ey, em, ed}), std::vector<int32_t>({2016, 6, 5, 2017, 12, 31}));

  // Starting from -1 separates an output that was set to 0 from one never written.
  int32_t begin = -1, end = -1;
  U::formatPowerDate(packed, begin, end);
  // The fields are joined in decimal: 2016 * 10000 + 6 * 100 + 5.
  EXPECT_EQ(begin, 20160605);
  EXPECT_EQ(end, 20171231);

  // A half with a zero day, month or year bits gives 0; the other half is unaffected.
  U::formatPowerDate(static_cast<int32_t>(half(2016, 6, 0) | half(2017, 12, 31) << 16), begin, end);
  EXPECT_EQ(begin, 0);
  EXPECT_EQ(end, 20171231);
  // The year 2000 is stored as 0 and so counts as no date, even with a valid month and day. The
  // high half is zero as well, hence both results are 0.
  U::formatPowerDate(static_cast<int32_t>(half(2000, 6, 5)), begin, end);
  EXPECT_EQ(begin, 0);
  EXPECT_EQ(end, 0);

  // The second argument is a bit index counted from 0: 0b100 has bit 2 set and bit 1 clear.
  EXPECT_TRUE(U::isValidPower(0b100, 2));
  EXPECT_FALSE(U::isValidPower(0b100, 1));
  EXPECT_TRUE(U::isValidPower(0b100, 66));  // modulo 64
  // INT64_MIN has just bit 63 set, which checks that the sign bit is usable like the others.
  EXPECT_TRUE(U::isValidPower(INT64_MIN, 63));
}

// The two tables start differently: big-order types begin at 0 and K-line types at 1. The values
// just outside either range give an empty string.
TEST(YRKMarketCommonUtilNames, BigOrderAndKLineNames) {
  EXPECT_EQ(U::getDDType(0), "大笔买入");
  EXPECT_EQ(U::getDDType(5), "机构卖单挂单");
  EXPECT_EQ(U::getDDType(-1), "");
  EXPECT_EQ(U::getDDType(6), "");
  EXPECT_EQ(U::getKTypeName(1), "1分钟K线");
  EXPECT_EQ(U::getKTypeName(7), "日K线");
  EXPECT_EQ(U::getKTypeName(12), "年K线");
  EXPECT_EQ(U::getKTypeName(0), "");
  EXPECT_EQ(U::getKTypeName(13), "");
}

// The first two characters are the market and the rest is the number; a missing or shorter code
// gives an empty market.
TEST(YRKMarketCommonUtilCodes, SecurityCodes) {
  EXPECT_EQ(U::getMarketCode(std::nullopt), "");
  EXPECT_EQ(U::getMarketCode("S"), "");
  EXPECT_EQ(U::getMarketCode("SH"), "SH");
  EXPECT_EQ(U::getMarketCode("SH600000"), "SH");
  EXPECT_EQ(U::getNumCode("SH"), "");
  EXPECT_EQ(U::getNumCode("SH600000"), "600000");
  EXPECT_EQ(U::getNumCodeLast2("SH600000"), "00");
  // Takes the last two characters of the whole code, not of its numeric part, so a one-digit
  // number brings a market letter along.
  EXPECT_EQ(U::getNumCodeLast2("SH6"), "H6");
  EXPECT_EQ(U::getNumCodeLast2("SH"), "");
  EXPECT_EQ(U::getNameCode("浦发银行", "SH600000"), "浦发银行 - 600000");

  EXPECT_TRUE(U::isSHSZCode("SZ000001"));
  EXPECT_FALSE(U::isSHSZCode("HK00700"));
  EXPECT_FALSE(U::isSHSZCode(std::nullopt));
  // One sample for each of five futures market prefixes; the letter case after the prefix does not
  // matter.
  for (const char* code : {"SFIF1509", "SCcu1510", "ZCSR601", "DCm1601", "SGAu9999"}) EXPECT_TRUE(U::isQHCode(code));
  EXPECT_FALSE(U::isQHCode("SH600000"));
  EXPECT_TRUE(U::belongToMarket("HK", "HK00700"));
  EXPECT_FALSE(U::belongToMarket("HK", "SH600000"));
  EXPECT_FALSE(U::belongToMarket("HK", std::nullopt));
  EXPECT_TRUE(U::isQHType(7));
  EXPECT_FALSE(U::isQHType(17));
  EXPECT_TRUE(U::isIndexTypeWithType(0));
  EXPECT_FALSE(U::isIndexType());
}

// Pins how missing strings are treated, which differs by helper: equal to empty in isSameStr,
// turned into empty by getNotNilStr, but kept missing by getIntStr.
TEST(YRKMarketCommonUtilTexts, NilAndEmptyTexts) {
  EXPECT_FALSE(U::strInArray(std::nullopt, {"a"}));
  EXPECT_TRUE(U::strInArray("b", {"a", "b"}));
  EXPECT_FALSE(U::strInArray("c", {"a", "b"}));

  EXPECT_TRUE(U::isSameStr(std::nullopt, ""));
  EXPECT_TRUE(U::isSameStr("", std::nullopt));
  EXPECT_TRUE(U::isSameStr("a", "a"));
  EXPECT_FALSE(U::isSameStr(std::nullopt, "a"));
  EXPECT_FALSE(U::isSameStr("a", "b"));
  EXPECT_EQ(U::getNotNilStr(std::nullopt), "");

  // Holds a key with a stored null so that it can be told apart from a key that is absent.
  const fnd::Value dic = fnd::Value::dictionary({{"k", 5}, {"n", fnd::Value::null()}});
  EXPECT_EQ(U::objectForKey("k", dic).intValue(), 5);
  EXPECT_TRUE(U::objectForKey("n", dic).isNull());
  // An absent key, like a container that is no dictionary, gives an empty string value, so
  // isNull() cannot be used to test for absence.
  EXPECT_EQ(U::objectForKey("missing", dic).str(), "");
  EXPECT_TRUE(U::objectForKey("k", fnd::Value()).isString());

  // Cuts at the decimal point without rounding; ".5" has nothing before it and gives an empty
  // text, not "0".
  EXPECT_EQ(U::getIntStr("12.5"), "12");
  EXPECT_EQ(U::getIntStr("12"), "12");
  EXPECT_EQ(U::getIntStr(".5"), "");
  EXPECT_EQ(U::getIntStr(std::nullopt), std::nullopt);
}

TEST(YRKMarketCommonUtilColor, ColorIDs) {
  // A price of 0 means no quote here and is coloured flat, whereas the Ex variant compares it as a
  // number, and 0 is below 1000.
  EXPECT_EQ(U::getColorIDFromPrice(0, 1000), U::kColorIDFlat);
  EXPECT_EQ(U::getColorIDFromPriceEx(0, 1000), U::kColorIDFall);
  EXPECT_EQ(U::getColorIDFromPrice(1100, 1000), 402);
  EXPECT_EQ(U::getColorIDFromPrice(900, 1000), 408);
  EXPECT_EQ(U::getColorIDFromPrice(1000, 1000), 412);
  // Comparing with zero uses other IDs for up and down (404 and 407) than comparing two prices
  // (402 and 408); the unchanged ID, 412, is the same.
  EXPECT_EQ(U::getColorIDFromPriceCompareZero(1), 404);
  EXPECT_EQ(U::getColorIDFromPriceCompareZero(-1), 407);
  EXPECT_EQ(U::getColorIDFromPriceCompareZero(0), 412);
}

}  // namespace YRKMarketCommonUtil_test
