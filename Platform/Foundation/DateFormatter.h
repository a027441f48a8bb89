#pragma once
// fnd::DateFormatter: dates to text and back with a pattern of the ICU date pattern language,
// which the platform's formatter uses too, so quirky patterns behave as on the phone:
// "yyyy-MM-dd HH:mm:ss", "MM月dd日", "yyyyMMddHHMM" (the second MM is the month again),
// "YYYYMMddHHmmss" (Y is the week-based year), "yyyy-MM-dd'T'HH:mm:ss.SSSZ",
// "E, dd LLL yyyy HH:mm:ss zzzz".
//
// Defaults: the current locale, the local time zone, strict parsing (lenient off), the Gregorian
// calendar with the locale's week rules. Parsing must consume the whole text; a text that does
// not match answers empty, never throws. A pattern with a letter that names no field
// ("yyyy-jj") writes "" and reads nothing; quotes and other characters are literal text. Formatting and parsing may run on several threads at
// once; the setters must not race with them.

#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include "Foundation/Calendar.h"
#include "Foundation/Date.h"

namespace fnd {

class DateFormatter {
 public:
  DateFormatter();
  explicit DateFormatter(std::string pattern);
  DateFormatter(std::string pattern, Locale locale, TimeZone zone);
  DateFormatter(const DateFormatter& other);
  DateFormatter& operator=(const DateFormatter& other);
  DateFormatter(DateFormatter&&) noexcept;
  DateFormatter& operator=(DateFormatter&&) noexcept;
  ~DateFormatter();

  const std::string& dateFormat() const noexcept { return pattern_; }
  void setDateFormat(std::string pattern);
  const Locale& locale() const noexcept { return locale_; }
  void setLocale(Locale locale);
  const TimeZone& timeZone() const noexcept { return zone_; }
  void setTimeZone(TimeZone zone);
  bool isLenient() const noexcept { return lenient_; }
  void setLenient(bool lenient);

  // The date written with the pattern; "" for a date that is not finite.
  std::string string(Date date) const;
  // The date the whole text names; empty when it does not match the pattern.
  std::optional<Date> date(std::string_view text) const;

  // The locale's pattern for a date style and a time style, as the platform's formatter builds
  // it when given styles instead of a pattern (None leaves that part out; both None: "").
  // en_US Short/Short: "M/d/yy, h:mm\u202fa"; zh_CN Short/Short: "y/M/d HH:mm".
  enum class Style { None, Short, Medium, Long, Full };
  static std::string localizedPattern(Style dateStyle, Style timeStyle, const Locale& locale = Locale());

  // One-off conveniences.
  static std::string format(Date date, std::string_view pattern, const Locale& locale = Locale(),
                            const TimeZone& zone = TimeZone());
  static std::optional<Date> parse(std::string_view text, std::string_view pattern,
                                   const Locale& locale = Locale(), const TimeZone& zone = TimeZone());

  struct Impl;

 private:
  void invalidate();
  // The ICU formatter for the current settings, built on first use.
  std::shared_ptr<Impl> acquire() const;

  std::string pattern_;
  Locale locale_;
  TimeZone zone_;
  bool lenient_ = false;
  // Built on first use from the settings above; shared by copies until a setter runs.
  mutable std::mutex mutex_;
  mutable std::shared_ptr<Impl> impl_;
};

}  // namespace fnd
