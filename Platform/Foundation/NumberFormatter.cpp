/*
 * Writes and reads numbers through an ICU formatter that is built on first use and then cached.
 * Setters only store plain settings and drop the cache; the next call that needs ICU rebuilds it
 * in acquire() from those settings. Two locks divide the work: mutex_ guards the pointer to the
 * cached Impl, and the mutex inside the Impl is held during the ICU calls on it. When ICU cannot
 * supply a formatter, writing gives an empty string and reading an absent value.
 */
#include "Foundation/NumberFormatter.h"

#include <unicode/dcfmtsym.h>
#include <unicode/decimfmt.h>
#include <unicode/numfmt.h>

#include <cmath>

#include "Foundation/CalendarIcu.h"

namespace fnd {

using icuutil::toUnicode;
using icuutil::toUtf8;

// Copies of a NumberFormatter share one Impl, so the lock for ICU calls has to live here beside
// the formatter. Once acquire() has stored an Impl, its settings are not changed again; a new
// setting leads to a new Impl.
struct NumberFormatter::Impl {
  std::mutex mutex;  // ICU formatters are used by one thread at a time
  // Null when ICU failed to create a formatter, so check it before use.
  std::unique_ptr<icu::NumberFormat> fmt;
};

namespace {

struct StyleDefaults {
  int minFraction;
  int maxFraction;
  bool grouping;
};

StyleDefaults defaultsOf(NumberFormatter::Style style) {
  switch (style) {
    case NumberFormatter::Style::Decimal: return {0, 3, true};
    // Unless a setter chose otherwise, acquire() applies these two digits for every currency code.
    case NumberFormatter::Style::Currency: return {2, 2, true};
    case NumberFormatter::Style::Percent: return {0, 0, true};
    case NumberFormatter::Style::None: break;
  }
  return {0, 0, false};
}

icu::NumberFormat::ERoundingMode icuRounding(NumberFormatter::RoundingMode mode) {
  using M = NumberFormatter::RoundingMode;
  switch (mode) {
    case M::Ceiling: return icu::NumberFormat::kRoundCeiling;
    case M::Floor: return icu::NumberFormat::kRoundFloor;
    case M::Down: return icu::NumberFormat::kRoundDown;
    case M::Up: return icu::NumberFormat::kRoundUp;
    case M::HalfDown: return icu::NumberFormat::kRoundHalfDown;
    case M::HalfUp: return icu::NumberFormat::kRoundHalfUp;
    case M::HalfEven: break;
  }
  return icu::NumberFormat::kRoundHalfEven;
}

}  // namespace

NumberFormatter::NumberFormatter(Style style, Locale locale) : style_(style), locale_(std::move(locale)) {}

// Written by hand because a mutex cannot be copied. The copy shares the source's Impl until a
// setter on either side drops that side's pointer.
NumberFormatter::NumberFormatter(const NumberFormatter& other)
    : style_(other.style_),
      locale_(other.locale_),
      minFraction_(other.minFraction_),
      maxFraction_(other.maxFraction_),
      minInteger_(other.minInteger_),
      grouping_(other.grouping_),
      rounding_(other.rounding_),
      currencyCode_(other.currencyCode_) {
  // Const calls on the source may be storing impl_ in acquire() on another thread.
  std::lock_guard lock(other.mutex_);
  impl_ = other.impl_;
}

NumberFormatter& NumberFormatter::operator=(const NumberFormatter& other) {
  if (this == &other) return *this;
  // The source's pointer is taken under its own lock, which is released before this object's lock
  // is taken. The two are never held together, so no lock order between formatters is needed.
  std::shared_ptr<Impl> shared;
  {
    std::lock_guard lock(other.mutex_);
    shared = other.impl_;
  }
  style_ = other.style_;
  locale_ = other.locale_;
  minFraction_ = other.minFraction_;
  maxFraction_ = other.maxFraction_;
  minInteger_ = other.minInteger_;
  grouping_ = other.grouping_;
  rounding_ = other.rounding_;
  currencyCode_ = other.currencyCode_;
  std::lock_guard lock(mutex_);
  impl_ = std::move(shared);
  return *this;
}

NumberFormatter::~NumberFormatter() = default;

// Releases only this object's reference. A copy, or a call already running, keeps the old Impl
// alive and unchanged.
void NumberFormatter::invalidate() {
  std::lock_guard lock(mutex_);
  impl_.reset();
}

// The minimum integer digits, rounding mode and currency code survive a change of style.
void NumberFormatter::setStyle(Style style) {
  style_ = style;
  minFraction_.reset();
  maxFraction_.reset();
  grouping_.reset();
  invalidate();
}

void NumberFormatter::setLocale(Locale locale) {
  locale_ = std::move(locale);
  invalidate();
}

int NumberFormatter::minimumFractionDigits() const { return minFraction_.value_or(defaultsOf(style_).minFraction); }
int NumberFormatter::maximumFractionDigits() const { return maxFraction_.value_or(defaultsOf(style_).maxFraction); }
bool NumberFormatter::usesGroupingSeparator() const { return grouping_.value_or(defaultsOf(style_).grouping); }

// Clamps to 0..340 and keeps minimum <= maximum. With Decimal's default maximum of 3, a minimum of
// 2 leaves the maximum alone, while 5 raises it to 5.
void NumberFormatter::setMinimumFractionDigits(int digits) {
  digits = digits < 0 ? 0 : digits > 340 ? 340 : digits;
  minFraction_ = digits;
  if (maximumFractionDigits() < digits) maxFraction_ = digits;
  invalidate();
}

void NumberFormatter::setMaximumFractionDigits(int digits) {
  digits = digits < 0 ? 0 : digits > 340 ? 340 : digits;
  maxFraction_ = digits;
  // With Currency's default minimum of 2, a maximum of 0 also stores a minimum of 0.
  if (minimumFractionDigits() > digits) minFraction_ = digits;
  invalidate();
}

void NumberFormatter::setMinimumIntegerDigits(int digits) {
  minInteger_ = digits < 0 ? 0 : digits > 309 ? 309 : digits;
  invalidate();
}

void NumberFormatter::setUsesGroupingSeparator(bool uses) {
  grouping_ = uses;
  invalidate();
}

void NumberFormatter::setRoundingMode(RoundingMode mode) {
  rounding_ = mode;
  invalidate();
}

void NumberFormatter::setCurrencyCode(std::string code) {
  currencyCode_ = std::move(code);
  invalidate();
}

// Holds mutex_ through the whole build, so threads arriving together get one Impl. The shared
// pointer returned keeps it alive even if the cache is dropped meanwhile.
std::shared_ptr<NumberFormatter::Impl> NumberFormatter::acquire() const {
  std::lock_guard lock(mutex_);
  if (impl_) return impl_;
  auto impl = std::make_shared<Impl>();
  UErrorCode status = U_ZERO_ERROR;
  // None and Decimal both start from ICU's decimal style and differ by their defaults: 1234.7 in
  // en_US becomes "1235" or "1,234.7".
  UNumberFormatStyle icuStyle = UNUM_DECIMAL;
  if (style_ == Style::Currency) icuStyle = UNUM_CURRENCY;
  if (style_ == Style::Percent) icuStyle = UNUM_PERCENT;
  std::unique_ptr<icu::NumberFormat> fmt(icu::NumberFormat::createInstance(icuutil::toIcu(locale_), icuStyle, status));
  if (U_SUCCESS(status) && fmt) {
    // A code of any other length is ignored and the locale's currency stays. The separate status
    // keeps a failed setCurrency from affecting the rest of the setup.
    if (style_ == Style::Currency && currencyCode_.size() == 3) {
      icu::UnicodeString code = toUnicode(currencyCode_);
      UErrorCode cs = U_ZERO_ERROR;
      fmt->setCurrency(code.getTerminatedBuffer(), cs);
    }
    // After the currency: setting a currency applies its own fraction digits.
    fmt->setGroupingUsed(usesGroupingSeparator());
    fmt->setMaximumFractionDigits(maximumFractionDigits());
    fmt->setMinimumFractionDigits(minimumFractionDigits());
    fmt->setMinimumIntegerDigits(minInteger_);
    fmt->setRoundingMode(icuRounding(rounding_));
    // Concerns reading only: strict parsing refuses, for example, misplaced grouping separators.
    fmt->setLenient(false);
    impl->fmt = std::move(fmt);
  }
  // Stored even when fmt is null, so a failure is remembered until the next invalidate() rather
  // than retried on each call.
  impl_ = impl;
  return impl;
}

std::string NumberFormatter::string(double value) const {
  std::shared_ptr<Impl> impl = acquire();
  std::lock_guard lock(impl->mutex);
  if (!impl->fmt) return {};
  icu::UnicodeString out;
  impl->fmt->format(value, out);
  return toUtf8(out);
}

// Stays in integers throughout: 9007199254740993 keeps its last digit, which a double could not
// hold.
std::string NumberFormatter::string(int64_t value) const {
  std::shared_ptr<Impl> impl = acquire();
  std::lock_guard lock(impl->mutex);
  if (!impl->fmt) return {};
  icu::UnicodeString out;
  impl->fmt->format(static_cast<int64_t>(value), out);
  return toUtf8(out);
}

namespace {

// Reads the symbols afresh from the locale, so it needs neither the cache nor a lock.
std::string symbol(const Locale& locale, icu::DecimalFormatSymbols::ENumberFormatSymbol which) {
  UErrorCode status = U_ZERO_ERROR;
  icu::DecimalFormatSymbols symbols(icuutil::toIcu(locale), status);
  if (U_FAILURE(status)) return {};
  return toUtf8(symbols.getSymbol(which));
}

}  // namespace

std::string NumberFormatter::groupingSeparator() const {
  return symbol(locale_, style_ == Style::Currency ? icu::DecimalFormatSymbols::kMonetaryGroupingSeparatorSymbol
                                                   : icu::DecimalFormatSymbols::kGroupingSeparatorSymbol);
}

std::string NumberFormatter::decimalSeparator() const {
  return symbol(locale_, style_ == Style::Currency ? icu::DecimalFormatSymbols::kMonetarySeparatorSymbol
                                                   : icu::DecimalFormatSymbols::kDecimalSeparatorSymbol);
}

// The currency style asks the configured formatter first, because a currency code may have
// replaced the locale's currency there.
std::string NumberFormatter::currencySymbol() const {
  if (style_ == Style::Currency) {
    std::shared_ptr<Impl> impl = acquire();
    std::lock_guard lock(impl->mutex);
    if (auto* decimal = dynamic_cast<icu::DecimalFormat*>(impl->fmt.get())) {
      const icu::DecimalFormatSymbols* symbols = decimal->getDecimalFormatSymbols();
      if (symbols) return toUtf8(symbols->getSymbol(icu::DecimalFormatSymbols::kCurrencySymbol));
    }
  }
  return symbol(locale_, icu::DecimalFormatSymbols::kCurrencySymbol);
}

std::optional<double> NumberFormatter::number(std::string_view text) const {
  Value v = numberValue(text);
  if (v.isAbsent()) return std::nullopt;
  return v.doubleValue();
}

// The result type follows what ICU parsed: "12" gives an integer, "3.14" a double.
Value NumberFormatter::numberValue(std::string_view text) const {
  if (text.empty()) return Value();
  std::shared_ptr<Impl> impl = acquire();
  std::lock_guard lock(impl->mutex);
  if (!impl->fmt) return Value();
  icu::UnicodeString u = toUnicode(text);
  icu::Formattable result;
  icu::ParsePosition pos(0);
  impl->fmt->parse(u, result, pos);
  // ICU accepts a numeric prefix, so success alone is not enough: "12abc" stops at index 2 of 5
  // and is refused here.
  if (pos.getErrorIndex() >= 0 || pos.getIndex() != u.length()) return Value();
  UErrorCode status = U_ZERO_ERROR;
  if (result.getType() == icu::Formattable::kLong || result.getType() == icu::Formattable::kInt64) {
    int64_t i = result.getInt64(status);
    if (U_SUCCESS(status)) return Value(static_cast<long long>(i));
  }
  double d = result.getDouble(status);
  if (U_FAILURE(status)) return Value();
  return Value(d);
}

}  // namespace fnd
