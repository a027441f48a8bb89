#pragma once
// Private to the date, calendar, formatter and regex sources: the ICU side of fnd::TimeZone
// and fnd::Locale, and UTF-8 <-> UTF-16 conversion. Include only from .cpp files.

#include <unicode/locid.h>
#include <unicode/timezone.h>
#include <unicode/unistr.h>

#include <memory>
#include <string>
#include <string_view>

#include "Foundation/Calendar.h"

namespace fnd {

struct TimeZone::Impl {
  std::unique_ptr<icu::TimeZone> zone;  // read only after construction
  std::string name;
};

namespace icuutil {

inline icu::UnicodeString toUnicode(std::string_view s) {
  return icu::UnicodeString::fromUTF8(icu::StringPiece(s.data(), static_cast<int32_t>(s.size())));
}

inline std::string toUtf8(const icu::UnicodeString& s) {
  std::string out;
  s.toUTF8String(out);
  return out;
}

// "zh_CN", "en_US_POSIX" and language tags such as "zh-Hans-CN".
inline icu::Locale toIcu(const Locale& locale) {
  const std::string& id = locale.identifier();
  if (id.find('-') != std::string::npos) {
    UErrorCode status = U_ZERO_ERROR;
    icu::Locale tagged = icu::Locale::forLanguageTag(id, status);
    if (U_SUCCESS(status)) return tagged;
  }
  return icu::Locale(id.c_str());
}

// A new ICU zone with the rules of `zone` (the caller owns it).
inline icu::TimeZone* cloneZone(const TimeZone& zone) { return zone.impl().zone->clone(); }

}  // namespace icuutil
}  // namespace fnd
