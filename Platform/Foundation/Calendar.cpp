/*
 * Does date arithmetic on top of ICU for a given time zone and locale: splitting dates into
 * fields, building dates from fields, adding, measuring and finding the bounds of days, weeks,
 * months and years. A Calendar holds a prepared ICU calendar; each computation clones it, sets the
 * clone to a whole second and handles the fraction of a second separately. The current locale and
 * the local zone are process-wide values behind mutexes, taken from the environment or the host
 * unless an override is set. Dates that are not finite, or that ICU cannot place, give empty
 * results instead of errors.
 */
#include "Foundation/Calendar.h"

#include <unicode/gregocal.h>
#include <unicode/simpletz.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <mutex>

#include "Foundation/CalendarIcu.h"

namespace fnd {

using icuutil::toUtf8;
using icuutil::toUnicode;

// ---------------------------------------------------------------------------------------------
// Locale

namespace {

struct LocaleState {
  std::mutex mutex;
  // Empty means no override, and the environment is then read again on each call of
  // Locale::current().
  std::optional<Locale> current;
};

LocaleState& localeState() {
  // A local static is built on first use, and C++ makes that thread-safe, so the state is ready
  // even when another file's static initializer asks for it.
  static LocaleState s;
  return s;
}

// The first variable that is set and not empty decides, in the order of precedence POSIX gives
// them. "C" and "POSIX" end the search instead of passing to the next variable: LC_ALL=C with
// LANG=de_DE answers en_US.
std::string environmentLocale() {
  for (const char* var : {"LC_ALL", "LC_TIME", "LANG"}) {
    const char* v = std::getenv(var);
    if (!v || !*v) continue;
    std::string id(v);
    // Drops the encoding and modifier: "zh_CN.UTF-8" becomes "zh_CN".
    if (auto cut = id.find_first_of(".@"); cut != std::string::npos) id.resize(cut);
    if (id.empty() || id == "C" || id == "POSIX") break;
    return id;
  }
  return "en_US";
}

}  // namespace

Locale::Locale() : id_(current().identifier()) {}

Locale Locale::current() {
  LocaleState& s = localeState();
  {
    std::lock_guard lock(s.mutex);
    if (s.current) return *s.current;
  }
  // This must use the constructor that takes an identifier; the default constructor calls
  // current() and would recurse without end.
  return Locale(environmentLocale());
}

void Locale::setCurrent(std::optional<Locale> locale) {
  LocaleState& s = localeState();
  std::lock_guard lock(s.mutex);
  s.current = std::move(locale);
}

// ---------------------------------------------------------------------------------------------
// TimeZone

namespace {

// Takes ownership of `zone`. The name is stored apart from ICU's own ID.
std::shared_ptr<const TimeZone::Impl> makeZone(icu::TimeZone* zone, std::string name) {
  auto impl = std::make_shared<TimeZone::Impl>();
  impl->zone.reset(zone);
  impl->name = std::move(name);
  return impl;
}

std::string offsetName(int seconds) {
  if (seconds == 0) return "GMT";
  // Works in whole minutes, and the sign is printed separately: 28800 gives 480 minutes and
  // "GMT+0800", -19800 gives 330 minutes and "GMT-0530". Seconds beyond a full minute do not show
  // in the name.
  int a = std::abs(seconds) / 60;
  char buf[16];
  std::snprintf(buf, sizeof buf, "GMT%c%02d%02d", seconds < 0 ? '-' : '+', a / 60, a % 60);
  return buf;
}

struct LocalZoneState {
  std::mutex mutex;
  std::optional<TimeZone> override;
  // The host's zone is kept here after the first detection, so local() does not ask ICU each time.
  std::shared_ptr<const TimeZone::Impl> host;
  std::string hostTz;  // the TZ variable the host zone was read under
};

LocalZoneState& localZoneState() {
  static LocalZoneState s;
  return s;
}

}  // namespace

TimeZone::TimeZone() : impl_(local().impl_) {}

std::optional<TimeZone> TimeZone::named(std::string_view name) {
  if (name.empty()) return std::nullopt;
  icu::UnicodeString id = toUnicode(name);
  // ICU does not answer null for a name it does not know; it returns a zone whose ID is the
  // "unknown" one. That is why the ID is compared below instead of the pointer.
  std::unique_ptr<icu::TimeZone> zone(icu::TimeZone::createTimeZone(id));
  icu::UnicodeString got;
  zone->getID(got);
  if (got == icu::UnicodeString(UCAL_UNKNOWN_ZONE_ID)) return std::nullopt;
  std::string gotName = toUtf8(got);
  // Custom offsets ("GMT+8", "GMT+08:00") carry the platform's name for fixed zones.
  if (gotName.size() > 3 && gotName.compare(0, 3, "GMT") == 0 && (gotName[3] == '+' || gotName[3] == '-')) {
    // For "GMT+8" the raw offset is 28800000 ms, so the zone is rebuilt as "GMT+0800". It then has
    // the same name and rules as fixed(28800) and compares equal to it. Plain "GMT" has no sign
    // after it and keeps ICU's zone.
    int32_t raw = zone->getRawOffset();
    return TimeZone(makeZone(new icu::SimpleTimeZone(raw, toUnicode(offsetName(raw / 1000))), offsetName(raw / 1000)));
  }
  return TimeZone(makeZone(zone.release(), std::move(gotName)));
}

TimeZone TimeZone::fixed(int secondsFromGMT) {
  // Larger offsets are clamped, not refused: 70000 becomes 64800, or "GMT+1800". The limit also
  // keeps the multiplication by 1000 below well inside 32 bits.
  constexpr int kLimit = 18 * 3600;
  if (secondsFromGMT > kLimit) secondsFromGMT = kLimit;
  if (secondsFromGMT < -kLimit) secondsFromGMT = -kLimit;
  std::string name = offsetName(secondsFromGMT);
  return TimeZone(makeZone(new icu::SimpleTimeZone(secondsFromGMT * 1000, toUnicode(name)), name));
}

TimeZone TimeZone::gmt() {
  // getGMT() hands out a zone that ICU owns, so a clone is needed before makeZone() takes
  // ownership.
  static const TimeZone z(makeZone(icu::TimeZone::getGMT()->clone(), "GMT"));
  return z;
}

TimeZone TimeZone::utc() {
  static const TimeZone z = *named("UTC");
  return z;
}

TimeZone TimeZone::local() {
  LocalZoneState& s = localZoneState();
  // Held to the end, because the override, the cached zone and the TZ text it belongs to must be
  // read and replaced together.
  std::lock_guard lock(s.mutex);
  if (s.override) return *s.override;
  const char* tz = std::getenv("TZ");
  std::string tzNow = tz ? tz : "";
  // The host is detected again only when TZ has changed since the last time, so a program that
  // sets TZ while running gets the new zone. An unset TZ and an empty one count as the same.
  if (!s.host || s.hostTz != tzNow) {
    std::unique_ptr<icu::TimeZone> host(icu::TimeZone::detectHostTimeZone());
    icu::UnicodeString id;
    if (host) host->getID(id);
    if (!host || id == icu::UnicodeString(UCAL_UNKNOWN_ZONE_ID)) {
      // With no usable host zone the answer is GMT, so s.host is never null when it is returned.
      // gmt() does not take this lock, so calling it here cannot deadlock.
      s.host = gmt().impl_;
    } else {
      std::string name = toUtf8(id);
      s.host = makeZone(host.release(), std::move(name));
    }
    s.hostTz = tzNow;
  }
  return TimeZone(s.host);
}

void TimeZone::setLocal(std::optional<TimeZone> zone) {
  LocalZoneState& s = localZoneState();
  std::lock_guard lock(s.mutex);
  s.override = std::move(zone);
}

const std::string& TimeZone::name() const { return impl_->name; }

int TimeZone::secondsFromGMT(Date at) const {
  // Without a real moment there is no daylight saving to look up, so the zone's standard offset
  // answers. The same holds below when ICU fails.
  if (!std::isfinite(at.timeIntervalSince1970())) return impl_->zone->getRawOffset() / 1000;
  UErrorCode status = U_ZERO_ERROR;
  int32_t raw = 0, dst = 0;
  // `false` says the time is UTC, not local wall time. Both offsets are in milliseconds: New York
  // in summer gives -18000000 and 3600000, which add up to -14400 seconds.
  impl_->zone->getOffset(at.timeIntervalSince1970() * 1000.0, false, raw, dst, status);
  if (U_FAILURE(status)) return impl_->zone->getRawOffset() / 1000;
  return (raw + dst) / 1000;
}

bool TimeZone::isDaylightSavingTime(Date at) const {
  if (!std::isfinite(at.timeIntervalSince1970())) return false;
  UErrorCode status = U_ZERO_ERROR;
  int32_t raw = 0, dst = 0;
  impl_->zone->getOffset(at.timeIntervalSince1970() * 1000.0, false, raw, dst, status);
  return U_SUCCESS(status) && dst != 0;
}

bool TimeZone::operator==(const TimeZone& other) const {
  if (impl_ == other.impl_) return true;
  // Rules alone are not enough: two zones that behave alike but carry different names are not
  // equal.
  return impl_->name == other.impl_->name && impl_->zone->hasSameRules(*other.impl_->zone);
}

// ---------------------------------------------------------------------------------------------
// DateComponents

std::optional<int64_t> DateComponents::value(CalendarUnit unit) const {
  switch (unit) {
    case kUnitEra: return era;
    case kUnitYear: return year;
    case kUnitMonth: return month;
    case kUnitDay: return day;
    case kUnitHour: return hour;
    case kUnitMinute: return minute;
    case kUnitSecond: return second;
    case kUnitNanosecond: return nanosecond;
    case kUnitWeekday: return weekday;
    case kUnitWeekdayOrdinal: return weekdayOrdinal;
    case kUnitWeekOfMonth: return weekOfMonth;
    case kUnitWeekOfYear: return weekOfYear;
    case kUnitYearForWeekOfYear: return yearForWeekOfYear;
  }
  // Reached for a value that is not one of the single units above, such as several units combined.
  return std::nullopt;
}

void DateComponents::setValue(CalendarUnit unit, std::optional<int64_t> v) {
  switch (unit) {
    case kUnitEra: era = v; break;
    case kUnitYear: year = v; break;
    case kUnitMonth: month = v; break;
    case kUnitDay: day = v; break;
    case kUnitHour: hour = v; break;
    case kUnitMinute: minute = v; break;
    case kUnitSecond: second = v; break;
    case kUnitNanosecond: nanosecond = v; break;
    case kUnitWeekday: weekday = v; break;
    case kUnitWeekdayOrdinal: weekdayOrdinal = v; break;
    case kUnitWeekOfMonth: weekOfMonth = v; break;
    case kUnitWeekOfYear: weekOfYear = v; break;
    case kUnitYearForWeekOfYear: yearForWeekOfYear = v; break;
  }
}

// ---------------------------------------------------------------------------------------------
// Calendar

struct Calendar::Impl {
  std::unique_ptr<icu::Calendar> prototype;  // never changed after construction; cloned per use
};

namespace {

using CalPtr = std::unique_ptr<icu::Calendar>;

// A date split into whole seconds (what ICU computes with) and the fraction of a second.
struct SplitTime {
  double seconds;
  double fraction;  // 0 <= fraction < 1
};

std::optional<SplitTime> split(Date date) {
  double t = date.timeIntervalSince1970();
  if (!std::isfinite(t)) return std::nullopt;
  // floor, not truncation, keeps the fraction positive before 1970 too: -0.25 splits into -1 and
  // 0.75.
  double s = std::floor(t);
  return SplitTime{s, t - s};
}

// ICU fields are 32 bits wide; a larger value has to be refused before a cast would wrap it.
bool fitsInt32(int64_t v) {
  return v >= std::numeric_limits<int32_t>::min() && v <= std::numeric_limits<int32_t>::max();
}

// The calendar set to the whole second of `date`; null when ICU cannot place it.
CalPtr at(const Calendar::Impl& impl, double wholeSeconds) {
  // ICU calendars change state even while fields are being read, so each use works on its own
  // clone and the shared prototype stays constant.
  CalPtr cal(impl.prototype->clone());
  UErrorCode status = U_ZERO_ERROR;
  cal->setTime(wholeSeconds * 1000.0, status);
  if (U_FAILURE(status)) return nullptr;
  return cal;
}

std::optional<double> timeOf(icu::Calendar& cal) {
  UErrorCode status = U_ZERO_ERROR;
  // getTime() also makes ICU resolve the fields that were set before, so calling it between a
  // set() and an add() fixes the intermediate date.
  UDate ms = cal.getTime(status);
  if (U_FAILURE(status)) return std::nullopt;
  return ms / 1000.0;
}

int32_t get(icu::Calendar& cal, UCalendarDateFields field) {
  UErrorCode status = U_ZERO_ERROR;
  int32_t v = cal.get(field, status);
  return U_SUCCESS(status) ? v : 0;
}

// Nanoseconds of a fraction of a second, rounded to the nearest and kept below one second.
int64_t nanosOf(double fraction) {
  int64_t ns = std::llround(fraction * 1e9);
  // 0.9999999999 rounds up to 1000000000, which would be a full second; it is held at 999999999
  // because the seconds field has already been read.
  return ns >= 1000000000 ? 999999999 : ns;
}

}  // namespace

Calendar::Calendar() : Calendar(TimeZone::local(), Locale::current()) {}

Calendar::Calendar(TimeZone zone, Locale locale) : zone_(std::move(zone)), locale_(std::move(locale)) {
  UErrorCode status = U_ZERO_ERROR;
  // Built only to read the locale's week rules; the calendar that computes is made in rebuild().
  icu::GregorianCalendar probe(icuutil::toIcu(locale_), status);
  if (U_SUCCESS(status)) {
    firstWeekday_ = probe.getFirstDayOfWeek(status);
    minDaysInFirstWeek_ = probe.getMinimalDaysInFirstWeek();
    // Both week values must stay within 1 to 7, since the prototype and the weekday arithmetic
    // below use them unchecked. Weekday 1 is Sunday.
    if (U_FAILURE(status) || firstWeekday_ < 1 || firstWeekday_ > 7) firstWeekday_ = 1;
    if (minDaysInFirstWeek_ < 1 || minDaysInFirstWeek_ > 7) minDaysInFirstWeek_ = 1;
  }
  rebuild();
}

void Calendar::rebuild() {
  UErrorCode status = U_ZERO_ERROR;
  // A new Impl is made instead of changing the old one, so another Calendar that shares the old
  // one is not affected.
  auto impl = std::make_shared<Impl>();
  // The root locale: week rules are set explicitly below, nothing else depends on the locale.
  auto cal = std::make_unique<icu::GregorianCalendar>(icuutil::cloneZone(zone_), icu::Locale::getRoot(), status);
  if (U_FAILURE(status)) {
    // Only an exhausted allocator gets here; fall back to a calendar ICU always builds.
    status = U_ZERO_ERROR;
    cal = std::make_unique<icu::GregorianCalendar>(status);
  }
  cal->setFirstDayOfWeek(static_cast<UCalendarDaysOfWeek>(firstWeekday_));
  cal->setMinimalDaysInFirstWeek(static_cast<uint8_t>(minDaysInFirstWeek_));
  // Lenient fields may run over their range and carry: month 14 of 2023 becomes February 2024.
  cal->setLenient(true);
  // A wall time inside a daylight-saving gap moves forward by the gap (02:30 -> 03:30), as the
  // platform's calendar does; a midnight in a gap therefore starts the day at 01:00.
  cal->setSkippedWallTimeOption(UCAL_WALLTIME_LAST);
  // A wall time that occurs twice when daylight saving ends means the earlier of the two moments.
  cal->setRepeatedWallTimeOption(UCAL_WALLTIME_FIRST);
  impl->prototype = std::move(cal);
  impl_ = std::move(impl);
}

void Calendar::setTimeZone(TimeZone zone) {
  zone_ = std::move(zone);
  // The prototype carries zone and week rules, so each setter has to rebuild it. The week rules
  // survive a change of zone because rebuild() reads them from the members.
  rebuild();
}

void Calendar::setFirstWeekday(int weekday) {
  // An out-of-range value is ignored and the previous setting stays.
  if (weekday < 1 || weekday > 7) return;
  firstWeekday_ = weekday;
  rebuild();
}

void Calendar::setMinimumDaysInFirstWeek(int days) {
  if (days < 1 || days > 7) return;
  minDaysInFirstWeek_ = days;
  rebuild();
}

DateComponents Calendar::components(CalendarUnits units, Date date) const {
  // Units that were not asked for stay empty, and so does the whole result when the date cannot be
  // placed.
  DateComponents c;
  auto t = split(date);
  if (!t) return c;
  CalPtr cal = at(*impl_, t->seconds);
  if (!cal) return c;
  if (units & kUnitEra) c.era = get(*cal, UCAL_ERA);
  if (units & kUnitYear) c.year = get(*cal, UCAL_YEAR);
  // ICU counts months from 0, so March is read as 2 and answered as 3.
  if (units & kUnitMonth) c.month = get(*cal, UCAL_MONTH) + 1;
  if (units & kUnitDay) c.day = get(*cal, UCAL_DATE);
  if (units & kUnitHour) c.hour = get(*cal, UCAL_HOUR_OF_DAY);
  if (units & kUnitMinute) c.minute = get(*cal, UCAL_MINUTE);
  if (units & kUnitSecond) c.second = get(*cal, UCAL_SECOND);
  // Taken from the split, because the ICU calendar was set to the whole second only.
  if (units & kUnitNanosecond) c.nanosecond = nanosOf(t->fraction);
  if (units & kUnitWeekday) c.weekday = get(*cal, UCAL_DAY_OF_WEEK);
  if (units & kUnitWeekdayOrdinal) c.weekdayOrdinal = get(*cal, UCAL_DAY_OF_WEEK_IN_MONTH);
  if (units & kUnitWeekOfMonth) c.weekOfMonth = get(*cal, UCAL_WEEK_OF_MONTH);
  if (units & kUnitWeekOfYear) c.weekOfYear = get(*cal, UCAL_WEEK_OF_YEAR);
  if (units & kUnitYearForWeekOfYear) c.yearForWeekOfYear = get(*cal, UCAL_YEAR_WOY);
  return c;
}

int64_t Calendar::component(CalendarUnit unit, Date date) const {
  DateComponents c = components(unit, date);
  // kUndefined is the answer when the date cannot be placed or the unit names no single field.
  return c.value(unit).value_or(kUndefined);
}

std::optional<Date> Calendar::date(const DateComponents& c) const {
  // Nanoseconds are left out of this check because they are added to the result as a double and
  // never reach ICU.
  for (const auto* f : {&c.era, &c.year, &c.month, &c.day, &c.hour, &c.minute, &c.second, &c.weekday,
                        &c.weekdayOrdinal, &c.weekOfMonth, &c.weekOfYear, &c.yearForWeekOfYear}) {
    if (*f && !fitsInt32(**f)) return std::nullopt;
  }
  CalPtr cal(impl_->prototype->clone());
  // The clone carries a time of its own; without clear() its fields could mix with the ones set
  // below.
  cal->clear();
  auto i32 = [](const std::optional<int64_t>& v, int32_t dflt) { return v ? static_cast<int32_t>(*v) : dflt; };
  // Fields set later take precedence when ICU resolves the date, so the defaults go first and
  // the week-based fields last.
  cal->set(UCAL_ERA, i32(c.era, 1));
  cal->set(UCAL_YEAR, i32(c.year, 1));
  // Missing fields take the start of their range, so a year of 2024 alone gives 1 January 2024,
  // 00:00:00.
  cal->set(UCAL_MONTH, i32(c.month, 1) - 1);
  cal->set(UCAL_DATE, i32(c.day, 1));
  cal->set(UCAL_HOUR_OF_DAY, i32(c.hour, 0));
  cal->set(UCAL_MINUTE, i32(c.minute, 0));
  cal->set(UCAL_SECOND, i32(c.second, 0));
  cal->set(UCAL_MILLISECOND, 0);
  // Chooses how the day is found: by week of the year, by the nth weekday of the month, by week of
  // the month, or else by plain month and day. A weekday without one of these partners is not
  // used. The plain year stands in when no week year is given, and a missing weekday means the
  // first day of the week.
  if (c.weekOfYear && (c.yearForWeekOfYear || c.year)) {
    cal->set(UCAL_YEAR_WOY, i32(c.yearForWeekOfYear ? c.yearForWeekOfYear : c.year, 1));
    cal->set(UCAL_WEEK_OF_YEAR, i32(c.weekOfYear, 1));
    cal->set(UCAL_DAY_OF_WEEK, i32(c.weekday, firstWeekday_));
  } else if (c.weekday && c.weekdayOrdinal) {
    // The third Friday of a month is ordinal 3 with weekday 6. Being set last, this pair outranks
    // the day of the month set above.
    cal->set(UCAL_DAY_OF_WEEK_IN_MONTH, i32(c.weekdayOrdinal, 1));
    cal->set(UCAL_DAY_OF_WEEK, i32(c.weekday, 1));
  } else if (c.weekday && c.weekOfMonth) {
    cal->set(UCAL_WEEK_OF_MONTH, i32(c.weekOfMonth, 1));
    cal->set(UCAL_DAY_OF_WEEK, i32(c.weekday, 1));
  }
  auto secs = timeOf(*cal);
  if (!secs) return std::nullopt;
  double t = *secs;
  // May be negative or more than a second: 1500000000 moves the result by 1.5 seconds.
  if (c.nanosecond) t += static_cast<double>(*c.nanosecond) / 1e9;
  return Date(t);
}

std::optional<Date> Calendar::dateByAdding(const DateComponents& d, Date date) const {
  auto t = split(date);
  if (!t) return std::nullopt;
  CalPtr cal = at(*impl_, t->seconds);
  if (!cal) return std::nullopt;
  UErrorCode status = U_ZERO_ERROR;
  // An empty or zero amount changes nothing. One that does not fit ICU's 32 bits, or that ICU
  // refuses, makes the whole addition fail rather than give a partly moved date.
  auto add = [&](const std::optional<int64_t>& v, UCalendarDateFields field) -> bool {
    if (!v || *v == 0) return true;
    if (!fitsInt32(*v)) return false;
    cal->add(field, static_cast<int32_t>(*v), status);
    return U_SUCCESS(status) != 0;
  };
  // The order decides the result, since ICU pins the day to the month's length after a month step.
  // 30 January 2023 plus one month and one day goes to 28 February, then 1 March; with the day
  // first it would end on 28 February. Days keep the wall-clock time, while hours and smaller
  // units add elapsed time.
  if (!add(d.era, UCAL_ERA) || !add(d.year, UCAL_YEAR) || !add(d.month, UCAL_MONTH) ||
      !add(d.weekOfYear, UCAL_WEEK_OF_YEAR) || !add(d.weekOfMonth, UCAL_WEEK_OF_MONTH) ||
      !add(d.day, UCAL_DATE) || !add(d.hour, UCAL_HOUR_OF_DAY) || !add(d.minute, UCAL_MINUTE) ||
      !add(d.second, UCAL_SECOND)) {
    return std::nullopt;
  }
  auto secs = timeOf(*cal);
  if (!secs) return std::nullopt;
  // The fraction that split() set aside is put back, so adding does not round the date to a whole
  // second.
  double r = *secs + t->fraction;
  if (d.nanosecond) r += static_cast<double>(*d.nanosecond) / 1e9;
  return Date(r);
}

std::optional<Date> Calendar::dateByAdding(CalendarUnit unit, int64_t value, Date date) const {
  DateComponents d;
  d.setValue(unit, value);
  return dateByAdding(d, date);
}

Date Calendar::startOfDay(Date date) const {
  auto i = dateInterval(kUnitDay, date);
  // When no day can be worked out, for instance for an infinite date, the date comes back
  // unchanged.
  return i ? i->start : date;
}

std::optional<DateInterval> Calendar::dateInterval(CalendarUnit unit, Date date) const {
  auto t = split(date);
  if (!t) return std::nullopt;
  CalPtr cal = at(*impl_, t->seconds);
  if (!cal) return std::nullopt;
  // Seconds, minutes and hours have a fixed length and are answered at once. Days and larger units
  // vary in length, so both of their ends are computed below.
  switch (unit) {
    case kUnitSecond:
      return DateInterval{Date(t->seconds), 1};
    case kUnitMinute:
      return DateInterval{Date(t->seconds - get(*cal, UCAL_SECOND)), 60};
    case kUnitHour:
      // Counted back from the moment itself so that a repeated hour (daylight saving ends)
      // answers the hour that holds the date.
      return DateInterval{Date(t->seconds - get(*cal, UCAL_SECOND) - 60.0 * get(*cal, UCAL_MINUTE)), 3600};
    case kUnitDay:
    case kUnitWeekOfMonth:
    case kUnitWeekOfYear:
    case kUnitMonth:
    case kUnitYear:
      break;
    default:
      return std::nullopt;
  }
  UErrorCode status = U_ZERO_ERROR;
  UCalendarDateFields step = UCAL_DATE;
  int32_t amount = 1;
  if (unit == kUnitMonth) {
    // Starting from the 1st also protects the step to the next month: from 31 January, a month's
    // step would be pinned to the end of February.
    cal->set(UCAL_DATE, 1);
    step = UCAL_MONTH;
  } else if (unit == kUnitYear) {
    cal->set(UCAL_MONTH, 0);
    cal->set(UCAL_DATE, 1);
    step = UCAL_YEAR;
  } else if (unit == kUnitWeekOfMonth || unit == kUnitWeekOfYear) {
    // Days since the week began; adding 7 keeps the remainder from going negative. With Monday
    // first (2), a Sunday (1) gives (1 - 2 + 7) % 7 = 6 days back and a Wednesday (4) gives 2.
    int back = (get(*cal, UCAL_DAY_OF_WEEK) - firstWeekday_ + 7) % 7;
    cal->add(UCAL_DATE, -back, status);
    amount = 7;
  }
  cal->set(UCAL_HOUR_OF_DAY, 0);
  cal->set(UCAL_MINUTE, 0);
  cal->set(UCAL_SECOND, 0);
  cal->set(UCAL_MILLISECOND, 0);
  // The start has to be read before the calendar is stepped on to the end.
  auto start = timeOf(*cal);
  cal->add(step, amount, status);
  // The next unit starts at its own midnight (which a daylight-saving gap may move).
  cal->set(UCAL_HOUR_OF_DAY, 0);
  auto end = timeOf(*cal);
  if (!start || !end || U_FAILURE(status)) return std::nullopt;
  // The length is the real distance between the two midnights, so a day on which the clock jumps
  // ahead an hour lasts 82800 seconds, not 86400.
  return DateInterval{Date(*start), *end - *start};
}

std::optional<CalendarRange> Calendar::range(CalendarUnit smaller, CalendarUnit larger, Date date) const {
  auto t = split(date);
  if (!t) return std::nullopt;
  CalPtr cal = at(*impl_, t->seconds);
  if (!cal) return std::nullopt;
  UErrorCode status = U_ZERO_ERROR;
  // Turns ICU's lowest and highest value for this date into a start and a count: February 2024
  // runs from 1 to 29, giving {1, 29}.
  auto actual = [&](UCalendarDateFields field) -> std::optional<CalendarRange> {
    int32_t lo = cal->getActualMinimum(field, status);
    int32_t hi = cal->getActualMaximum(field, status);
    if (U_FAILURE(status)) return std::nullopt;
    return CalendarRange{lo, hi - lo + 1};
  };
  const bool largerIsWeek = larger == kUnitWeekOfMonth || larger == kUnitWeekOfYear;
  switch (smaller) {
    case kUnitDay:
      if (larger == kUnitMonth) return actual(UCAL_DATE);
      if (larger == kUnitYear) return CalendarRange{1, actual(UCAL_DAY_OF_YEAR).value_or(CalendarRange{1, 365}).length};
      if (largerIsWeek) {
        // The days of the month that the week holding `date` covers.
        auto week = dateInterval(kUnitWeekOfMonth, date);
        if (!week) return std::nullopt;
        int64_t day = get(*cal, UCAL_DATE);
        // The week is cut at the month's ends. With Sunday first, Wednesday the 2nd gives back = 3
        // and a week from -1 to 5, answered as {1, 5}. Wednesday the 30th of a 31-day month gives
        // 27 to 33, cut to {27, 5}.
        int64_t back = (get(*cal, UCAL_DAY_OF_WEEK) - firstWeekday_ + 7) % 7;
        int64_t first = day - back < 1 ? 1 : day - back;
        int64_t monthDays = cal->getActualMaximum(UCAL_DATE, status);
        int64_t last = day - back + 6 > monthDays ? monthDays : day - back + 6;
        return CalendarRange{first, last - first + 1};
      }
      return std::nullopt;
    case kUnitMonth:
      if (larger == kUnitYear) return CalendarRange{1, 12};
      return std::nullopt;
    case kUnitWeekday:
      if (largerIsWeek || larger == kUnitMonth || larger == kUnitYear) return CalendarRange{1, 7};
      return std::nullopt;
    case kUnitWeekOfMonth:
      if (larger == kUnitMonth) return actual(UCAL_WEEK_OF_MONTH);
      return std::nullopt;
    case kUnitWeekOfYear:
      if (larger == kUnitYear || larger == kUnitYearForWeekOfYear) return actual(UCAL_WEEK_OF_YEAR);
      return std::nullopt;
    case kUnitHour:
      // This range and the minute and second ones are nominal: they do not look at the date, so a
      // day shortened by daylight saving also answers 24.
      if (larger == kUnitDay) return CalendarRange{0, 24};
      return std::nullopt;
    case kUnitMinute:
      if (larger == kUnitHour) return CalendarRange{0, 60};
      return std::nullopt;
    case kUnitSecond:
      if (larger == kUnitMinute) return CalendarRange{0, 60};
      return std::nullopt;
    default:
      return std::nullopt;
  }
}

DateComponents Calendar::components(CalendarUnits units, Date from, Date to) const {
  DateComponents c;
  auto f = split(from);
  auto g = split(to);
  if (!f || !g) return c;
  // ICU counts whole seconds: move the target so that the fractions' difference has the sign
  // of the whole difference, and keep it aside.
  double target = g->seconds;
  double frac = g->fraction - f->fraction;
  // From 10.8 to 12.3 the fractions differ by -0.5, so the target moves from 12 to 11 and the rest
  // becomes 0.5: one whole second and a half. The other direction mirrors this, so all parts of
  // the result share one sign.
  if (to >= from && frac < 0) {
    target -= 1;
    frac += 1;
  } else if (to < from && frac > 0) {
    target += 1;
    frac -= 1;
  }
  CalPtr cal = at(*impl_, f->seconds);
  if (!cal) return c;
  UErrorCode status = U_ZERO_ERROR;
  const UDate targetMs = target * 1000.0;
  auto diff = [&](CalendarUnit unit, UCalendarDateFields field) {
    if (!(units & unit)) return;
    // fieldDifference() also moves the calendar forward by what it counted, so each unit measures
    // only what the larger ones left over. From 15 January to 20 March, months and days give 2 and
    // 5. A unit that was not asked for does not move the calendar, and its share falls to the
    // smaller ones.
    int32_t n = cal->fieldDifference(targetMs, field, status);
    c.setValue(unit, U_SUCCESS(status) ? n : 0);
  };
  diff(kUnitEra, UCAL_ERA);
  diff(kUnitYear, UCAL_YEAR);
  diff(kUnitMonth, UCAL_MONTH);
  if (units & (kUnitWeekOfYear | kUnitWeekOfMonth)) {
    // Asked once for both week units: after this call the calendar has moved, and a second one
    // would find no whole weeks left.
    int32_t n = cal->fieldDifference(targetMs, UCAL_WEEK_OF_YEAR, status);
    if (U_FAILURE(status)) n = 0;
    if (units & kUnitWeekOfYear) c.weekOfYear = n;
    if (units & kUnitWeekOfMonth) c.weekOfMonth = n;
  }
  diff(kUnitDay, UCAL_DATE);
  // Hours and smaller are elapsed time: plain arithmetic on what is left.
  auto now = timeOf(*cal);
  // The calendar now stands after the last whole day or larger unit counted, so this is the time
  // still missing, with the fraction set aside earlier.
  double rest = (now ? target - *now : 0) + frac;
  auto take = [&](CalendarUnit unit, double size) {
    if (!(units & unit)) return;
    // Truncating toward zero keeps negative spans consistent: -5400 seconds give -1 hour, leave
    // -1800, and then give -30 minutes.
    double n = std::trunc(rest / size);
    c.setValue(unit, static_cast<int64_t>(n));
    rest -= n * size;
  };
  take(kUnitHour, 3600);
  take(kUnitMinute, 60);
  take(kUnitSecond, 1);
  // Holds everything not yet taken, so it can exceed one second when seconds were not asked for:
  // 2.5 seconds become 2500000000.
  if (units & kUnitNanosecond) c.nanosecond = std::llround(rest * 1e9);
  return c;
}

bool Calendar::isDateInToday(Date date) const { return isDate(date, Date::now(), kUnitDay); }

bool Calendar::isDate(Date a, Date b, CalendarUnit granularity) const {
  auto ia = dateInterval(granularity, a);
  auto ib = dateInterval(granularity, b);
  // Two dates share a unit when their intervals begin at the same moment, judged in this
  // calendar's zone and week rules. A unit that dateInterval() does not answer, such as the era,
  // gives false even for equal dates.
  return ia && ib && ia->start == ib->start;
}

}  // namespace fnd
