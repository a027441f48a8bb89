/*
 * Stores the checksum and date of the last notice as two archive entries and decides from them
 * whether a notice is shown. The rule functions only read the memory, so the caller has to call
 * remember() after showing a notice, or the next run judges by the old entries.
 */
#include "YRKStartNotice.h"

#include "KeyedArchiver.h"

namespace yrk {

namespace yrk_start_notice_detail {
constexpr char kValueKey[] = "value";
}  // namespace yrk_start_notice_detail

void YRKStartNoticeValue::encodeWithCoder(fnd::KeyedArchiver& coder) const {
  // initWithCoder() must use this same key, or stored values no longer read back.
  coder.encode(yrk_start_notice_detail::kValueKey, value_);
}

void YRKStartNoticeValue::initWithCoder(const fnd::KeyedUnarchiver& coder) {
  value_ = coder.decode(yrk_start_notice_detail::kValueKey);
}

void registerStartPromptsClasses(fnd::ClassRegistry& registry) { registry.add<YRKStartNoticeValue>(); }

// The registry is kept by reference and has to outlive this object.
YRKStartNoticeMemory::YRKStartNoticeMemory(std::string directory, fnd::ClassRegistry& registry)
    : directory_(directory.empty() ? KeyedArchiver::defaultArchiveDirectory() : std::move(directory)),
      registry_(registry) {
  registerStartPromptsClasses(registry);
}

fnd::Value YRKStartNoticeMemory::read(const char* key) const {
  // A missing object or one of another class gives a null pointer here, and the empty value
  // returned then fails the isNumber() checks of both readers.
  auto stored = std::dynamic_pointer_cast<YRKStartNoticeValue>(
      KeyedArchiver::unarchiverObjectWithKeyDirectory(key, directory_, registry_));
  return stored ? stored->value() : fnd::Value();
}

std::optional<fnd::Date> YRKStartNoticeMemory::lastShownDate() const {
  const fnd::Value v = read(kDateKey);
  if (!v.isNumber()) return std::nullopt;
  return fnd::Date(v.doubleValue());
}

int16_t YRKStartNoticeMemory::lastShownCrc() const {
  const fnd::Value v = read(kCrcKey);
  return v.isNumber() ? static_cast<int16_t>(v.intValue()) : 0;
}

bool YRKStartNoticeMemory::remember(int16_t crc, fnd::Date shownAt) {
  // Both writes are tried before the results are combined, so a failed checksum does not keep the
  // date from being stored.
  const bool crcSaved = KeyedArchiver::archiverObjectWithKeyDirectory(
      YRKStartNoticeValue(fnd::Value(static_cast<int64_t>(crc))), kCrcKey, directory_);
  const bool dateSaved = KeyedArchiver::archiverObjectWithKeyDirectory(
      YRKStartNoticeValue(fnd::Value(shownAt.timeIntervalSince1970())), kDateKey, directory_);
  return crcSaved && dateSaved;
}

namespace YRKStartNoticeRule {

bool isNewDay(int8_t tipType, std::optional<fnd::Date> lastShown, fnd::Date now, const fnd::Calendar& calendar) {
  if (tipType != 1) return false;
  if (!lastShown) return true;
  const auto units = fnd::kUnitYear | fnd::kUnitMonth | fnd::kUnitDay;
  const fnd::DateComponents today = calendar.components(units, now);
  const fnd::DateComponents stored = calendar.components(units, *lastShown);
  // With the 10th stored, the 11th gives 1 and is no new day, while the 12th gives 2 and is. A
  // clock set back to the 5th gives -5, so no new day either.
  return today.day.value_or(0) - stored.day.value_or(0) > 1 || today.month != stored.month ||
         today.year != stored.year;
}

bool isHeldBack(int8_t tipType, int16_t crc, bool newDay, int16_t storedCrc) {
  // For rule 2 only an equal, non-zero checksum holds back: stored 7 and new 7 is held, stored 0
  // is shown. A notice whose own checksum is 0 is therefore shown on every run.
  return !newDay && tipType != 0 && ((storedCrc != 0 && storedCrc == crc) || tipType != 2);
}

bool shouldShow(int8_t tipType, int16_t crc, const YRKStartNoticeMemory& memory, fnd::Date now,
                const fnd::Calendar& calendar) {
  const bool newDay = isNewDay(tipType, tipType == 1 ? memory.lastShownDate() : std::nullopt, now, calendar);
  return !isHeldBack(tipType, crc, newDay, memory.lastShownCrc()) && tipType != 3;
}

}  // namespace YRKStartNoticeRule

}  // namespace yrk
