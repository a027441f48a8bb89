#pragma once
// The start notice's display rule and its memory.
//
// Memory: two files of the keyed-archive store (Documents/KeyedArchiver by default), each holding
// one YRKStartNoticeValue: "noticeTextDate" the date the last notice was shown (seconds since
// 1970), "noticeTextCrc" that notice's checksum as a 16-bit number. A missing, damaged or
// foreign file reads as "none" (no date, checksum 0).
//
// Rule (the dispatch answer's tipType, crc and the memory):
//   0      shown on every run;
//   1      shown when the stored day is more than one day of month back within the same month
//          and year, or in another month or year, or no day is stored (so a daily notice comes
//          back every second day; a notice of the 31st comes back on the 1st);
//   2      shown when its checksum differs from the stored one, or none is stored;
//   other  held back (3 never shows; neither does any unknown rule).

#include <cstdint>
#include <optional>
#include <string>

#include "Foundation/Calendar.h"
#include "Foundation/ClassRegistry.h"
#include "Foundation/Date.h"
#include "Foundation/KeyedArchiver.h"
#include "Foundation/Object.h"
#include "Foundation/Value.h"

namespace yrk {

// One value kept in the keyed-archive store under its own key.
class YRKStartNoticeValue : public fnd::Object, public fnd::Coding {
  FND_CLASS(YRKStartNoticeValue)

 public:
  YRKStartNoticeValue() = default;
  explicit YRKStartNoticeValue(fnd::Value value) : value_(std::move(value)) {}
  const fnd::Value& value() const { return value_; }

  void encodeWithCoder(fnd::KeyedArchiver& coder) const override;
  void initWithCoder(const fnd::KeyedUnarchiver& coder) override;

 private:
  fnd::Value value_;
};

// Registers the classes this library archives (the notice memory's value).
void registerStartPromptsClasses(fnd::ClassRegistry& registry = fnd::ClassRegistry::shared());

class YRKStartNoticeMemory {
 public:
  static constexpr char kDateKey[] = "noticeTextDate";
  static constexpr char kCrcKey[] = "noticeTextCrc";

  // An empty folder means the store's default folder. Registers the value class in `registry`,
  // so the memory reads back what it wrote whoever registered what before.
  explicit YRKStartNoticeMemory(std::string directory = {}, fnd::ClassRegistry& registry = fnd::ClassRegistry::shared());

  std::optional<fnd::Date> lastShownDate() const;
  int16_t lastShownCrc() const;
  // Stores the checksum, then the date; false when either could not be written.
  bool remember(int16_t crc, fnd::Date shownAt);

 private:
  fnd::Value read(const char* key) const;

  std::string directory_;
  const fnd::ClassRegistry& registry_;
};

namespace YRKStartNoticeRule {
// Rule 1's "new day" (other rules never have one).
bool isNewDay(int8_t tipType, std::optional<fnd::Date> lastShown, fnd::Date now,
              const fnd::Calendar& calendar = fnd::Calendar());
// Whether the notice is held back on this run.
bool isHeldBack(int8_t tipType, int16_t crc, bool newDay, int16_t storedCrc);
// The whole rule: whether a non-empty notice with this rule and checksum is shown now.
bool shouldShow(int8_t tipType, int16_t crc, const YRKStartNoticeMemory& memory, fnd::Date now,
                const fnd::Calendar& calendar = fnd::Calendar());
}  // namespace YRKStartNoticeRule

}  // namespace yrk
