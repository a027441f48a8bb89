/*
 * Turns dates into text and back through an ICU formatter built on demand from four settings:
 * pattern, locale, zone and leniency. Formatting and parsing fetch it through acquire(), then hold
 * its own mutex while ICU works. A setter stores its value and drops the built formatter, so the
 * next use builds a new one. Copies can share a built formatter because its settings stay as
 * build() left them. Hence the two locks: mutex_ guards the pointer impl_, and the one in Impl
 * guards the ICU object that several DateFormatters may reach.
 */
#include "Foundation/DateFormatter.h"

#include <unicode/smpdtfmt.h>

#include <cmath>
#include <mutex>

#include "Foundation/CalendarIcu.h"

namespace fnd {

using icuutil::toUnicode;
using icuutil::toUtf8;

struct DateFormatter::Impl {
  std::mutex mutex;                             // ICU formatters are used by one thread at a time
  std::unique_ptr<icu::SimpleDateFormat> fmt;  // null when the pattern is malformed
};

namespace {

// Returns an Impl even on failure, with fmt left null. acquire() therefore keeps the failed result
// too and does not build again at each call.
std::shared_ptr<DateFormatter::Impl> build(const std::string& pattern, const Locale& locale, const TimeZone& zone,
                                           bool lenient) {
  auto impl = std::make_shared<DateFormatter::Impl>();
  UErrorCode status = U_ZERO_ERROR;
  auto fmt = std::make_unique<icu::SimpleDateFormat>(toUnicode(pattern), icuutil::toIcu(locale), status);
  if (U_FAILURE(status)) return impl;
  // ICU takes ownership of the zone here, so it gets a clone of its own.
  fmt->adoptTimeZone(icuutil::cloneZone(zone));
  // Off: the calendar rejects impossible fields (30 February) and the parser wants the
  // literals and field widths as written. On: both are forgiving.
  fmt->setLenient(lenient);
  // ICU takes any pattern and only complains while formatting: a trial run finds letters that
  // name no field ("yyyy-jj"), and such a formatter writes and reads nothing.
  icu::UnicodeString probe;
  UErrorCode probeStatus = U_ZERO_ERROR;
  fmt->format(0.0, probe, nullptr, probeStatus);
  if (U_FAILURE(probeStatus)) return impl;
  impl->fmt = std::move(fmt);
  return impl;
}

// Milliseconds for ICU, rounded to the microsecond so that 0.123 s prints as "123" with SSS
// even where the double lands just below.
double icuMillis(Date date) { return std::round(date.timeIntervalSince1970() * 1e6) / 1e3; }

}  // namespace

DateFormatter::DateFormatter() = default;

DateFormatter::DateFormatter(std::string pattern) : pattern_(std::move(pattern)) {}

DateFormatter::DateFormatter(std::string pattern, Locale locale, TimeZone zone)
    : pattern_(std::move(pattern)), locale_(std::move(locale)), zone_(std::move(zone)) {}

DateFormatter::DateFormatter(const DateFormatter& other)
    : pattern_(other.pattern_), locale_(other.locale_), zone_(other.zone_), lenient_(other.lenient_) {
  // The source may be const and still be filling impl_ in acquire() on another thread, hence its
  // lock.
  std::lock_guard lock(other.mutex_);
  impl_ = other.impl_;
}

DateFormatter& DateFormatter::operator=(const DateFormatter& other) {
  if (this == &other) return *this;
  // The pointer leaves the source under its lock and is stored under this object's lock. The two
  // are not held together, so no lock order between formatters is needed.
  std::shared_ptr<Impl> shared;
  {
    std::lock_guard lock(other.mutex_);
    shared = other.impl_;
  }
  pattern_ = other.pattern_;
  locale_ = other.locale_;
  zone_ = other.zone_;
  lenient_ = other.lenient_;
  std::lock_guard lock(mutex_);
  impl_ = std::move(shared);
  return *this;
}

// The mutex stays behind and the new object gets its own. No lock is taken, so no other thread may
// be using the source during a move.
DateFormatter::DateFormatter(DateFormatter&& other) noexcept
    : pattern_(std::move(other.pattern_)),
      locale_(std::move(other.locale_)),
      zone_(other.zone_),
      lenient_(other.lenient_),
      impl_(std::move(other.impl_)) {}

DateFormatter& DateFormatter::operator=(DateFormatter&& other) noexcept {
  if (this == &other) return *this;
  pattern_ = std::move(other.pattern_);
  locale_ = std::move(other.locale_);
  zone_ = other.zone_;
  lenient_ = other.lenient_;
  impl_ = std::move(other.impl_);
  return *this;
}

DateFormatter::~DateFormatter() = default;

// Drops this object's reference alone: copies keep the shared formatter, and a call already
// running holds its own pointer.
void DateFormatter::invalidate() {
  std::lock_guard lock(mutex_);
  impl_.reset();
}

void DateFormatter::setDateFormat(std::string pattern) {
  pattern_ = std::move(pattern);
  invalidate();
}

void DateFormatter::setLocale(Locale locale) {
  locale_ = std::move(locale);
  invalidate();
}

void DateFormatter::setTimeZone(TimeZone zone) {
  zone_ = std::move(zone);
  invalidate();
}

void DateFormatter::setLenient(bool lenient) {
  lenient_ = lenient;
  invalidate();
}

// The lock spans the build, so threads that arrive together on first use get one formatter instead
// of building several.
std::shared_ptr<DateFormatter::Impl> DateFormatter::acquire() const {
  std::lock_guard lock(mutex_);
  if (!impl_) impl_ = build(pattern_, locale_, zone_, lenient_);
  return impl_;
}

std::string DateFormatter::string(Date date) const {
  if (!std::isfinite(date.timeIntervalSince1970())) return {};
  std::shared_ptr<Impl> impl = acquire();
  std::lock_guard lock(impl->mutex);
  if (!impl->fmt) return {};
  icu::UnicodeString out;
  // 1467682950.123 s goes in as 1467682950123 ms.
  impl->fmt->format(icuMillis(date), out);
  return toUtf8(out);
}

std::optional<Date> DateFormatter::date(std::string_view text) const {
  if (text.empty()) return std::nullopt;
  std::shared_ptr<Impl> impl = acquire();
  std::lock_guard lock(impl->mutex);
  if (!impl->fmt) return std::nullopt;
  icu::UnicodeString u = toUnicode(text);
  icu::ParsePosition pos(0);
  UDate ms = impl->fmt->parse(u, pos);
  // ICU stops where the pattern ends and calls that success, so the end position is compared too.
  // "2016-07-05 09:42:30 extra" stops at 19 of 25 units and is refused.
  if (pos.getErrorIndex() >= 0 || pos.getIndex() != u.length()) return std::nullopt;
  return Date(ms / 1000.0);
}

std::string DateFormatter::localizedPattern(Style dateStyle, Style timeStyle, const Locale& locale) {
  auto icuStyle = [](Style style) {
    switch (style) {
      case Style::Short: return icu::DateFormat::kShort;
      case Style::Medium: return icu::DateFormat::kMedium;
      case Style::Long: return icu::DateFormat::kLong;
      case Style::Full: return icu::DateFormat::kFull;
      case Style::None: break;
    }
    return icu::DateFormat::kNone;
  };
  if (dateStyle == Style::None && timeStyle == Style::None) return {};
  std::unique_ptr<icu::DateFormat> fmt(
      icu::DateFormat::createDateTimeInstance(icuStyle(dateStyle), icuStyle(timeStyle), icuutil::toIcu(locale)));
  // Only SimpleDateFormat can tell its pattern. The cast also gives null when ICU created nothing,
  // so both cases answer "".
  auto* simple = dynamic_cast<icu::SimpleDateFormat*>(fmt.get());
  if (!simple) return {};
  icu::UnicodeString pattern;
  simple->toPattern(pattern);
  return toUtf8(pattern);
}

std::string DateFormatter::format(Date date, std::string_view pattern, const Locale& locale, const TimeZone& zone) {
  // Builds an ICU formatter for this one call; repeated work is cheaper with a kept DateFormatter.
  return DateFormatter(std::string(pattern), locale, zone).string(date);
}

std::optional<Date> DateFormatter::parse(std::string_view text, std::string_view pattern, const Locale& locale,
                                         const TimeZone& zone) {
  return DateFormatter(std::string(pattern), locale, zone).date(text);
}

}  // namespace fnd
