#pragma once
// The channel log writer: a second, lightweight logger that appends diagnostic lines to one
// plain-text UTF-8 file per channel in the caches folder, and starts new files after a period.
//
// File: "<channel>_<period start>.log" in the caches folder. The period start (seconds since
// 1970, shared by every channel) is loaded once from the user default "kSMLastTi" (0 when
// absent); when more than 25920 seconds (7.2 hours) have passed since it, the current time
// becomes the new start and is saved there. So every channel rolls over at the same moment.
// Line: "\n[<channel>]<yyyy-MM-dd HH:mm:ss>#<function>#Line:<line>\r\n<message>\n", the date
// and time written with the shared default formatter. Lines of channel "SMLogDefault" are
// formatted but never written. No error reaches the caller: a line that cannot be written is
// dropped (and counted).
//
// Beyond the plain append-only form:
//  - appends from several threads are serialised, so lines never interleave or overwrite;
//  - files are bounded: a line that would take a file past `maxFileBytes` is dropped (the files
//    themselves are only ever appended to and never deleted here);
//  - messages are redacted before they reach a file (SMLogRedact): values of token, receipt,
//    password, session, cookie, signature, phone, id-card and e-mail keys, long base-64 or hex
//    runs (purchase receipts, push tokens), mobile and id-card numbers and e-mail addresses;
//  - a channel name can name no other folder: characters other than letters, digits, '_' and
//    '-' are written as '_' in the file name.
//
// Callers pass outside text (push payloads, JSON replies) as an argument of a fixed format such
// as "%@", never as the format itself.

#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "Foundation/Text.h"

namespace fnd {
class UserDefaults;
}

namespace yrk {

inline constexpr const char kSMLogDefaultChannel[] = "SMLogDefault";
inline constexpr const char kSMLogLastTimeKey[] = "kSMLastTi";

struct SMLogSettings {
  std::string folder;                        // empty: the sandbox's caches folder
  fnd::UserDefaults* defaults = nullptr;     // null: the standard user defaults
  double periodSeconds = 25920;
  uint64_t maxFileBytes = 1u << 20;
};

class SMLogWriter {
 public:
  explicit SMLogWriter(SMLogSettings settings = {});

  // The writer behind SMLogWrite and SMLogFilePath.
  static SMLogWriter& shared();

  // The channel's current file (applies the rollover, so it may start a new period).
  std::string filePath(std::string_view channel);
  // Appends the line of `message` (already formatted, ending in "\n") to the channel's file.
  void write(std::string_view channel, std::string_view function, int64_t line, std::string_view message);

  // The line as written (see above), without redaction.
  static std::string formatLine(std::string_view channel, std::string_view dateText, std::string_view function,
                                int64_t line, std::string_view message);
  uint64_t droppedLines() const;

 private:
  std::string filePathLocked(std::string_view channel);
  std::string folderLocked();
  fnd::UserDefaults& defaults();

  SMLogSettings settings_;
  mutable std::mutex mutex_;
  std::optional<double> periodStart_;
  uint64_t dropped_ = 0;
};

// The message with secrets and personal data replaced (see above).
std::string SMLogRedact(std::string_view message);

std::string SMLogFilePath(std::string_view channel);

template <class... Args>
void SMLogWrite(std::string_view channel, std::string_view function, int64_t line, std::string_view format,
                Args&&... args) {
  if (channel == kSMLogDefaultChannel) return;
  std::string fmt(format);
  fmt += "\n";
  SMLogWriter::shared().write(channel, function, line, fnd::format(fmt, std::forward<Args>(args)...));
}

}  // namespace yrk

// Writes a line on `channel` with the calling function's name and line.
#define SMLOG(channel, format, ...) \
  ::yrk::SMLogWrite((channel), __PRETTY_FUNCTION__, __LINE__, (format)__VA_OPT__(, ) __VA_ARGS__)
