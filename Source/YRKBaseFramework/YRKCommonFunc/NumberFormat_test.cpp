/*
 * Pins the exact texts of the number formatters, mostly by tables of inputs and expected strings.
 * The cases sit on the borders where behaviour changes: zero, infinity, NaN, equal prices, unit
 * limits and texts just over the length. The first two tests cover printing and cutting, which the
 * later ones rely on, so a failure there is worth looking at first.
 */
#include "NumberFormat.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace NumberFormat_test {

using namespace yrk::NumberFormat;

constexpr float kInf = std::numeric_limits<float>::infinity();
// Quiet NaN, expected to pass the placeholder tests and print as "nan".
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

TEST(NumberFormat, FloatValuesWithPrecision) {
  struct Case {
    float value;
    int precision;
    // The two expectations differ only for 0 and for -1e9: each formatter has its own "no value"
    // number and prints the other's.
    const char* noZero;
    const char* withValue;
  };
  const Case cases[] = {
      {0.0f, 2, "--", "0.00"},
      {kInf, 2, "--", "--"},
      {-kInf, 2, "--", "--"},
      {-1e9f, 2, "-1000000000.00", "--"},
      {3.14159f, 2, "3.14", "3.14"},
      {-2.5f, 1, "-2.5", "-2.5"},
      {1.005f, 2, "1.00", "1.00"},  // single precision: 1.00499999523
      {3.7f, 0, "4", "4"},
      {3.7f, -1, "4", "4"},  // a negative precision counts as 0
      {kNaN, 2, "nan", "nan"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.value << " p" << c.precision);
    EXPECT_EQ(format_stringNoZeroWithFloatValuePrecision(c.value, c.precision), c.noZero);
    EXPECT_EQ(format_stringWithFloatValuePrecision(c.value, c.precision), c.withValue);
  }
}

TEST(NumberFormat, FitToLengthCutsDecimalsOnly) {
  struct Case {
    const char* text;
    int length;
    const char* expected;
  };
  // The minus sign counts towards the length, so "-45.67" loses a decimal at 5. "¥1.234" has 6
  // characters but 7 UTF-8 bytes; counting bytes would leave "¥1" instead of "¥1.2". A negative
  // length still keeps the integer part.
  const Case cases[] = {
      {"123.46", 5, "123.4"},    {"12345.6", 5, "12345"},  {"234567.8", 5, "234567"},
      {"-45.67", 5, "-45.6"},    {"1.5", 10, "1.5"},       {"1234", 2, "1234"},
      {"12.", 5, "12"},          {"0.001234", 4, "0.00"},  {"1234.5", 4, "1234"},
      {"99.99", 5, "99.99"},     {"1.23", -3, "1"},        {"¥1.234", 4, "¥1.2"},  // counts characters
      {"nan", 2, "nan"},         {"--", 1, "--"},
  };
  for (const Case& c : cases) EXPECT_EQ(format_stringWithString(c.text, c.length), c.expected) << c.text;
  // The placeholder has no point, so the fit leaves it alone.
  EXPECT_EQ(format_stringNoZeroWithFloatValueLengthPrecision(0.0f, 5, 2), "--");
  EXPECT_EQ(format_stringWithFloatValueLengthPrecision(123.456f, 5, 2), "123.4");
  EXPECT_EQ(format_stringWithFloatValueLengthPrecision(0.0f, 3, 2), "0.0");
}

TEST(NumberFormat, RoundedWholeNumbers) {
  EXPECT_EQ(format_stringForIntWithFloatValue(0.0f, 5), "--");
  EXPECT_EQ(format_stringForIntWithFloatValue(-3.0f, 5), "--");
  EXPECT_EQ(format_stringForIntWithFloatValue(2.5f, 5), "3");  // half up, not to even
  EXPECT_EQ(format_stringForIntWithFloatValue(2.4f, 5), "2");
  // Printed without decimals, the text has no point to cut at, so all six digits stay despite the
  // length of 3.
  EXPECT_EQ(format_stringForIntWithFloatValue(123456.7f, 3), "123457");
}

TEST(NumberFormat, VolumesInUnits) {
  struct Case {
    int64_t volume;
    int precision;
    const char* expected;
  };
  // The rows 9999 and 10000, and 99999999 and 100000000, lie on both sides of the unit limits.
  // 2345678 shows rounding against cutting: precision 0 rounds 234.5678 to "235", while precision
  // 2 prints "234.57" and then drops the last digit.
  const Case cases[] = {
      {0, 2, "--"},
      {-5, 2, "--"},
      {1, 2, "1"},
      {9999, 2, "9999"},
      {10000, 2, "1.00万"},
      {2345678, 2, "234.5万"},
      {99999999, 2, "10000万"},  // scaled in single precision
      {100000000, 2, "1.00亿"},
      {234567890, 2, "2.35亿"},
      {2345678, 0, "235万"},
      {123456789012345, 2, "1234567亿"},  // the integer part is never cut
  };
  for (const Case& c : cases) {
    EXPECT_EQ(format_stringWithVolumePrecision(c.volume, c.precision), c.expected) << c.volume;
    // The short form is fixed at precision 2, so only those rows can be compared with it.
    if (c.precision == 2) {
      EXPECT_EQ(format_stringWithVolume(c.volume), c.expected) << c.volume;
    }
  }
  EXPECT_EQ(format_stringNoUnitWithVolume(0), "--");
  // Unlike the unit form, the plain form keeps negative volumes.
  EXPECT_EQ(format_stringNoUnitWithVolume(-3), "-3");
  EXPECT_EQ(format_stringNoUnitWithVolume(123456789), "123456789");
}

TEST(NumberFormat, IndexVolumesAndAmounts) {
  EXPECT_EQ(format_stringWithIndexVolume(0), "--");
  EXPECT_EQ(format_stringWithIndexVolume(9999), "9999亿");
  // One step above 9999 the unit changes; 1.2345 is printed with two decimals.
  EXPECT_EQ(format_stringWithIndexVolume(12345), "1.23万亿");
  EXPECT_EQ(format_stringWithAmount(-1), "--");
  EXPECT_EQ(format_stringWithAmount(0), "--");
  EXPECT_EQ(format_stringWithAmount(9999), "9999万");
  EXPECT_EQ(format_stringWithAmount(10000), "1.00亿");
  EXPECT_EQ(format_stringWithAmount(12345), "1.23亿");
  // 12345.6789 prints with two decimals as eight characters, three over the length, so both
  // decimals and the point go.
  EXPECT_EQ(format_stringWithAmount(123456789), "12345亿");
}

TEST(NumberFormat, ScaledPrices) {
  EXPECT_EQ(format_stringWithPrice(0, 8, 2), "--");
  EXPECT_EQ(format_stringWithPrice(123456, 8, 2), "1234.56");
  // The same integer as above, but precision 3 moves the point: "123.456" is cut to five
  // characters.
  EXPECT_EQ(format_stringWithPrice(123456, 5, 3), "123.4");
  // "-15.00" fills the length of 6 exactly, sign included, so nothing is cut.
  EXPECT_EQ(format_stringWithPrice(-1500, 6, 2), "-15.00");
  EXPECT_EQ(format_stringWithPrice(1000, 6, 0), "1000");
}

TEST(NumberFormat, PriceChanges) {
  struct Case {
    float price, lastClose;
    int length, precision;
    const char* change;
    const char* changeSign;
    const char* percent;
    const char* percentSign;
  };
  // In the row 11 against 10 the length is 4: the percentage "10.00" is cut to "10.0", and then
  // "+" and "%" bring it to six characters. With a last close of 0 the difference still shows, but
  // neither percentage does.
  const Case cases[] = {
      {0.0f, 10.0f, 8, 2, "--", "--", "--", "--"},
      {10.0f, 10.0f, 1, 3, "0.00", "0.00", "0.00%", "0.00%"},  // equal: fixed texts whatever the length
      {10.5f, 10.0f, 8, 2, "0.50", "+0.50", "5.00%", "+5.00%"},
      {9.5f, 10.0f, 8, 2, "-0.50", "-0.50", "-5.00%", "-5.00%"},
      {11.0f, 10.0f, 4, 2, "1.00", "+1.00", "10.0%", "+10.0%"},
      {5.0f, 0.0f, 8, 2, "5.00", "+5.00", "--", "--"},  // no last close: no percentage
      {1234.5f, 1000.0f, 5, 2, "234.5", "+234.5", "23.45%", "+23.45%"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.price << " vs " << c.lastClose);
    EXPECT_EQ(format_stringForPriceChangeWithPrice(c.price, c.lastClose, c.length, c.precision), c.change);
    EXPECT_EQ(format_stringForPriceChangeSignWithPrice(c.price, c.lastClose, c.length, c.precision), c.changeSign);
    EXPECT_EQ(format_stringForPriceChangePercentWithPrice(c.price, c.lastClose, c.length, c.precision), c.percent);
    EXPECT_EQ(format_stringForPriceChangePercentSignWithPrice(c.price, c.lastClose, c.length, c.precision),
              c.percentSign);
  }
}

TEST(NumberFormat, TurnoverAmplitudeAndMovingAverage) {
  EXPECT_EQ(format_stringForExchangeWithVolume(0, 1000), "--");
  EXPECT_EQ(format_stringForExchangeWithVolume(-5, 1000), "--");
  EXPECT_EQ(format_stringForExchangeWithVolume(50, 0), "--");
  EXPECT_EQ(format_stringForExchangeWithVolume(123, 10000), "1.23");
  // 1 x 100 / 3 is printed with two decimals and no percent sign.
  EXPECT_EQ(format_stringForExchangeWithVolume(1, 3), "33.33");

  // A high or last close of 0 leaves the amplitude at 0, whose placeholder still gets the "%".
  EXPECT_EQ(format_stringForAmplitudeWithHigh(0.0f, 9.0f, 10.0f), "--%");
  EXPECT_EQ(format_stringForAmplitudeWithHigh(11.0f, 9.0f, 0.0f), "--%");
  EXPECT_EQ(format_stringForAmplitudeWithHigh(11.0f, 9.0f, 10.0f), "20.00%");
  EXPECT_EQ(format_stringForAmplitudeWithHigh(9.0f, 11.0f, 10.0f), "20.00%");
  // Equal high and low are valid input, yet their zero amplitude shows as the placeholder too.
  EXPECT_EQ(format_stringForAmplitudeWithHigh(10.0f, 10.0f, 10.0f), "--%");

  EXPECT_EQ(format_stringForMaWithValue(0.0f, 6, 2), "--");
  EXPECT_EQ(format_stringForMaWithValue(-1.0f, 6, 2), "--");
  EXPECT_EQ(format_stringForMaWithValue(kInf, 6, 2), "--");
  // From 1000 up the value is truncated, so 1234.9 does not become 1235.
  EXPECT_EQ(format_stringForMaWithValue(1234.9f, 6, 2), "1234");
  EXPECT_EQ(format_stringForMaWithValue(1000.0f, 6, 2), "1000");
  EXPECT_EQ(format_stringForMaWithValue(999.5f, 6, 2), "999.50");
  // "999.50" fits 6 characters but is one over 5, so only the last decimal goes.
  EXPECT_EQ(format_stringForMaWithValue(999.5f, 5, 2), "999.5");
  // Beyond the int range the result stays at the largest int.
  EXPECT_EQ(format_stringForMaWithValue(5e12f, 6, 2), "2147483647");
}

}  // namespace NumberFormat_test
