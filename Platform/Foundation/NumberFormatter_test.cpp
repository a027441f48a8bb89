/*
 * Compares formatted and parsed numbers with literal expectations for named locales, so the
 * default locale of the machine plays no part. The table tests build a new formatter for each row,
 * while the style reset test changes a single formatter step by step. The expected strings rest on
 * ICU's locale data as well as on the formatter's own defaults.
 */
#include "Foundation/NumberFormatter.h"

#include <gtest/gtest.h>

namespace NumberFormatter_test {

using fnd::Locale;
using fnd::NumberFormatter;
using fnd::Value;
using Style = NumberFormatter::Style;
using Rounding = NumberFormatter::RoundingMode;

// Rows rely on the style defaults: 0.256 is scaled to 25.6 and, with no fraction digits, rounds to
// "26%".
TEST(NumberFormatter, StylesOfLocales) {
  struct Case {
    Style style;
    const char* locale;
    double value;
    const char* expect;
  } cases[] = {
      {Style::Decimal, "en_US", 1234567.891, "1,234,567.891"},
      {Style::Decimal, "zh_CN", 1234567.891, "1,234,567.891"},
      {Style::Decimal, "de_DE", 1234567.891, "1.234.567,891"},
      {Style::Decimal, "en_US", 1234.56789, "1,234.568"},  // three fraction digits at most
      {Style::Decimal, "en_US", -56789, "-56,789"},
      {Style::Currency, "zh_CN", 1234.5, "¥1,234.50"},
      {Style::Currency, "en_US", 1234.5, "$1,234.50"},
      {Style::Currency, "en_US", 0.004, "$0.00"},
      {Style::Percent, "en_US", 0.256, "26%"},
      {Style::None, "en_US", 1234.7, "1235"},
  };
  for (const Case& c : cases) {
    NumberFormatter f(c.style, Locale(c.locale));
    EXPECT_EQ(f.string(c.value), c.expect) << c.locale << " " << c.value;
  }
  NumberFormatter grouped(Style::Decimal, Locale("en_US"));
  EXPECT_EQ(grouped.string(int64_t{1234567}), "1,234,567");
  // A plain int needs its own overload; the conversions to double and int64_t would otherwise be
  // ambiguous.
  EXPECT_EQ(grouped.string(1234), "1,234");
  EXPECT_EQ(grouped.groupingSeparator(), ",");
  EXPECT_EQ(grouped.decimalSeparator(), ".");
  EXPECT_EQ(NumberFormatter(Style::Currency, Locale("zh_CN")).currencySymbol(), "¥");
}

// The order of steps matters, as each expectation builds on the settings left by the earlier ones.
TEST(NumberFormatter, FractionDigitsGroupingAndStyleReset) {
  NumberFormatter f(Style::Decimal, Locale("en_US"));
  // The maximum stays at Decimal's default of 3, so 1234.5678 still shows three digits.
  f.setMinimumFractionDigits(2);
  EXPECT_EQ(f.string(1234.0), "1,234.00");
  EXPECT_EQ(f.string(1234.5678), "1,234.568");
  f.setMaximumFractionDigits(1);  // lowers the minimum too
  EXPECT_EQ(f.minimumFractionDigits(), 1);
  EXPECT_EQ(f.string(1234.0), "1,234.0");
  f.setUsesGroupingSeparator(false);
  EXPECT_EQ(f.string(1234567.0), "1234567.0");
  f.setMinimumIntegerDigits(3);
  EXPECT_EQ(f.string(5.0), "005.0");
  f.setStyle(Style::Currency);  // digit settings return to the style's
  EXPECT_EQ(f.minimumFractionDigits(), 2);
  EXPECT_TRUE(f.usesGroupingSeparator());
  f.setCurrencyCode("CNY");
  // The three integer digits set before the style change still apply, hence "012.50". In en_US the
  // yuan is written "CN¥", which shows that the code took effect.
  EXPECT_EQ(f.string(12.5), "CN¥012.50");
}

// The tie values 2.5, 3.5 and 0.125 are exact in binary, so they are true ties and the half modes
// really differ.
TEST(NumberFormatter, RoundingModes) {
  struct Case {
    Rounding mode;
    int digits;
    double value;
    const char* expect;
  } cases[] = {
      {Rounding::HalfEven, 0, 2.5, "2"},   {Rounding::HalfEven, 0, 3.5, "4"},   {Rounding::HalfEven, 0, -2.5, "-2"},
      {Rounding::HalfUp, 0, 2.5, "3"},     {Rounding::HalfUp, 0, -2.5, "-3"},   {Rounding::HalfEven, 2, 0.125, "0.12"},
      {Rounding::HalfUp, 2, 0.125, "0.13"}, {Rounding::HalfDown, 2, 0.125, "0.12"}, {Rounding::Floor, 0, -1.2, "-2"},
      {Rounding::Ceiling, 0, 1.2, "2"},    {Rounding::Down, 1, 1.99, "1.9"},    {Rounding::Up, 1, 1.01, "1.1"},
  };
  for (const Case& c : cases) {
    NumberFormatter f(Style::Decimal, Locale("en_US"));
    f.setMaximumFractionDigits(c.digits);
    f.setRoundingMode(c.mode);
    EXPECT_EQ(f.string(c.value), c.expect) << static_cast<int>(c.mode) << " " << c.value;
  }
}

// None writes no fraction digits but still reads them, so "-3.25" comes back whole.
TEST(NumberFormatter, ReadsWholeNumbersOnly) {
  NumberFormatter plain(Style::None, Locale("en_US"));
  EXPECT_EQ(plain.numberValue("12"), Value(12));
  EXPECT_TRUE(plain.numberValue("12").isInteger());
  EXPECT_EQ(plain.numberValue("-3.25"), Value(-3.25));
  EXPECT_TRUE(plain.numberValue("-3.25").isDouble());
  EXPECT_EQ(plain.number("3.14"), 3.14);
  // "1,000" fails because None turns grouping off; "12abc" and "1.2.3" fail because only a prefix
  // is a number.
  for (const char* bad : {"", "12abc", "abc", "1,000", "--1", "1.2.3"}) {
    EXPECT_FALSE(plain.number(bad)) << bad;
    EXPECT_TRUE(plain.numberValue(bad).isAbsent()) << bad;
  }
  NumberFormatter decimal(Style::Decimal, Locale("en_US"));
  EXPECT_EQ(decimal.number("1,234,567.5"), 1234567.5);
  NumberFormatter money(Style::Currency, Locale("zh_CN"));
  EXPECT_EQ(money.number("¥1,234.50"), 1234.5);
  // The number itself is readable, but the trailing text makes the whole string invalid.
  EXPECT_FALSE(money.number("1,234.50 USD"));
}

}  // namespace NumberFormatter_test
