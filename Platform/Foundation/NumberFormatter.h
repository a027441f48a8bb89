#pragma once
// fnd::NumberFormatter: numbers to text and back in a locale's style, after the platform's
// number formatter (ICU underneath, like the platform's).
//
// Styles and their defaults (a later setStyle() resets the digit settings to these):
//   None      no grouping, no fraction digits when writing ("3.7" -> "4"); reads "3.14" whole
//   Decimal   grouping by the locale ("1,234,567.891"), up to 3 fraction digits
//   Currency  the locale's currency form ("¥1,234.50", "$1,234.50"), 2 fraction digits
//   Percent   "12%" (the value times 100), no fraction digits
// Rounding is half-even unless set. Reading requires the whole text to be a number in the
// style; anything else answers empty, never throws. Formatting and reading may run on several
// threads at once; the setters must not race with them.

#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include "Foundation/Calendar.h"  // fnd::Locale
#include "Foundation/Value.h"

namespace fnd {

class NumberFormatter {
 public:
  enum class Style { None, Decimal, Currency, Percent };
  enum class RoundingMode { Ceiling, Floor, Down, Up, HalfEven, HalfDown, HalfUp };

  explicit NumberFormatter(Style style = Style::None, Locale locale = Locale());
  NumberFormatter(const NumberFormatter& other);
  NumberFormatter& operator=(const NumberFormatter& other);
  ~NumberFormatter();

  Style style() const noexcept { return style_; }
  void setStyle(Style style);
  const Locale& locale() const noexcept { return locale_; }
  void setLocale(Locale locale);

  int minimumFractionDigits() const;
  void setMinimumFractionDigits(int digits);  // also raises the maximum when it is smaller
  int maximumFractionDigits() const;
  void setMaximumFractionDigits(int digits);  // also lowers the minimum when it is larger
  int minimumIntegerDigits() const noexcept { return minInteger_; }
  void setMinimumIntegerDigits(int digits);
  bool usesGroupingSeparator() const;
  void setUsesGroupingSeparator(bool uses);
  RoundingMode roundingMode() const noexcept { return rounding_; }
  void setRoundingMode(RoundingMode mode);
  // ISO 4217 code of the currency style ("CNY", "USD"); empty: the locale's currency.
  const std::string& currencyCode() const noexcept { return currencyCode_; }
  void setCurrencyCode(std::string code);

  // The locale's symbols ("," and "." in en_US and zh_CN; "¥" for zh_CN currency).
  std::string groupingSeparator() const;
  std::string decimalSeparator() const;
  std::string currencySymbol() const;

  std::string string(double value) const;
  std::string string(int64_t value) const;
  std::string string(int value) const { return string(static_cast<int64_t>(value)); }

  // The number the whole text writes; empty when it is none.
  std::optional<double> number(std::string_view text) const;
  // The same as a value: an integer when the number is whole and fits, a double otherwise;
  // absent when the text is no number.
  Value numberValue(std::string_view text) const;

  struct Impl;

 private:
  void invalidate();
  std::shared_ptr<Impl> acquire() const;

  Style style_;
  Locale locale_;
  std::optional<int> minFraction_;  // empty: the style's default
  std::optional<int> maxFraction_;
  int minInteger_ = 1;
  std::optional<bool> grouping_;
  RoundingMode rounding_ = RoundingMode::HalfEven;
  std::string currencyCode_;
  mutable std::mutex mutex_;
  mutable std::shared_ptr<Impl> impl_;
};

}  // namespace fnd
