/*
 * Appends one redacted line per call to the channel's current file. Redaction and formatting run
 * before the mutex is taken; choosing the path, checking the size and appending happen under one
 * lock, so the period start, the file and the drop count stay in step. The path is worked out anew
 * for each line, which is how a rollover takes effect without a timer.
 */
#include "SMLog.h"

#include <cstdio>
#include <filesystem>
#include <system_error>
#include <vector>

#include "Foundation/Date.h"
#include "Foundation/Regex.h"
#include "Foundation/Sandbox.h"
#include "Foundation/UserDefaults.h"
#include "Foundation/Value.h"
#include "NSDate+Convenience.h"

namespace yrk {

namespace smlog_detail {

// Works byte by byte, so a non-ASCII character becomes one '_' per byte. Names that differ just in
// replaced characters share a file: "a/b" and "a.b" both give "a_b".
std::string safeChannel(std::string_view channel) {
  std::string out(channel);
  for (char& c : out) {
    const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
    if (!ok) c = '_';
  }
  return out.empty() ? std::string("_") : out;
}

struct Rule {
  fnd::Regex regex;
  std::string replacement;
};

const std::vector<Rule>& redactionRules() {
  static const std::vector<Rule> rules = [] {
    // Key names that carry secrets or personal data, inside longer names too ("deviceToken",
    // "receipt-data", "userPhone").
    const std::string key =
        "[A-Za-z_-]*(?:token|receipt|password|passwd|pwd|secret|signature|session|ticket|cookie|authorization|"
        "phone|mobile|idcard|id_card|idno|email)[A-Za-z_-]*|sign|sid|tel";
    // $1 puts the key and separator back, so "access_token=s3cr3t&page=2" becomes
    // "access_token=***&page=2". The bare-value pattern refuses a leading quote and so leaves
    // alone what the quoted one has already masked.
    const std::pair<std::string, std::string> patterns[] = {
        // "key": "value", key = "value"; (quoted values)
        {"(\"?\\b(?:" + key + ")\\b\"?\\s*[:=]\\s*)\"[^\"]*\"", "$1\"***\""},
        // key=value&, key = value;, key: value (bare values)
        {"(\"?\\b(?:" + key + ")\\b\"?\\s*[:=]\\s*)(?![\\s\"])[^\\s&;,}\\]\"]+", "$1***"},
        // Long base-64 or hexadecimal runs: receipts, push tokens, signatures.
        {"[A-Za-z0-9+/_-]{40,}={0,2}", "<redacted>"},
        // Id-card numbers (18 characters), then mobile numbers (11 digits from 13x to 19x).
        {"(?<![0-9])([0-9]{3})[0-9]{13}([0-9Xx]{2})(?![0-9])", "$1*************$2"},
        {"(?<![0-9])(1[3-9][0-9])[0-9]{4}([0-9]{4})(?![0-9])", "$1****$2"},
        {"[A-Za-z0-9._%+-]+@([A-Za-z0-9-]+(?:\\.[A-Za-z0-9-]+)*\\.[A-Za-z]{2,})", "***@$1"},
    };
    std::vector<Rule> out;
    for (const auto& [pattern, replacement] : patterns) {
      if (auto regex = fnd::Regex::compile(pattern, fnd::Regex::kCaseInsensitive))
        out.push_back(Rule{*regex, replacement});
    }
    return out;
  }();
  return rules;
}

}  // namespace smlog_detail

std::string SMLogRedact(std::string_view message) {
  std::string text(message);
  for (const auto& rule : smlog_detail::redactionRules()) text = rule.regex.replaceAll(text, rule.replacement);
  return text;
}

SMLogWriter::SMLogWriter(SMLogSettings settings) : settings_(std::move(settings)) {}

// The instance is never deleted, so it still exists for code that logs during static destruction.
SMLogWriter& SMLogWriter::shared() {
  static SMLogWriter* writer = new SMLogWriter();
  return *writer;
}

fnd::UserDefaults& SMLogWriter::defaults() {
  return settings_.defaults ? *settings_.defaults : fnd::UserDefaults::standard();
}

std::string SMLogWriter::folderLocked() {
  return settings_.folder.empty() ? fnd::Sandbox::libraryCaches() : settings_.folder;
}

std::string SMLogWriter::filePath(std::string_view channel) {
  std::lock_guard lock(mutex_);
  return filePathLocked(channel);
}

// The caller must hold mutex_, which is not recursive; that is why write() calls this and not
// filePath().
std::string SMLogWriter::filePathLocked(std::string_view channel) {
  const double now = fnd::Date::now().timeIntervalSince1970();
  if (!periodStart_) periodStart_ = defaults().doubleForKey(kSMLogLastTimeKey);
  // The comparison is strict: a start of 1467705600 still holds at 1467731520 and is replaced at
  // 1467731521. An absent default reads as 0, so the first call starts a period at the current
  // time.
  if (now - *periodStart_ > settings_.periodSeconds) {
    periodStart_ = now;
    defaults().setDouble(now, kSMLogLastTimeKey);
  }
  const std::string name = smlog_detail::safeChannel(channel) + "_" + fnd::Value(*periodStart_).stringValue() + ".log";
  return folderLocked() + "/" + name;
}

std::string SMLogWriter::formatLine(std::string_view channel, std::string_view dateText, std::string_view function,
                                    int64_t line, std::string_view message) {
  std::string out;
  // The fixed pieces take 12 bytes and an int64_t at most 20 with its sign, which makes 32.
  out.reserve(channel.size() + dateText.size() + function.size() + message.size() + 32);
  out += "\n[";
  out += channel;
  out += "]";
  out += dateText;
  out += "#";
  out += function;
  out += "#Line:";
  out += std::to_string(line);
  out += "\r\n";
  out += message;
  return out;
}

void SMLogWriter::write(std::string_view channel, std::string_view function, int64_t line, std::string_view message) {
  if (channel == kSMLogDefaultChannel) return;
  const std::string text =
      formatLine(channel, NSDate_Convenience::descriptionForCurrentLocale(fnd::Date::now()), function, line,
                 SMLogRedact(message));
  std::lock_guard lock(mutex_);
  const std::string path = filePathLocked(channel);
  std::error_code ec;
  std::filesystem::create_directories(folderLocked(), ec);
  const uintmax_t size = std::filesystem::exists(path, ec) ? std::filesystem::file_size(path, ec) : 0;
  // A file that does not exist yet counts as 0 bytes, not as an error. A line that brings the file
  // to exactly maxFileBytes is still written.
  if (ec || size + text.size() > settings_.maxFileBytes) {
    ++dropped_;
    return;
  }
  std::FILE* file = std::fopen(path.c_str(), "ab");
  if (!file) {
    ++dropped_;
    return;
  }
  const bool written = std::fwrite(text.data(), 1, text.size(), file) == text.size();
  // fclose flushes the buffer, so a full disk may show up here first. It stands first in the
  // condition so that the file is closed even after a short write.
  if (std::fclose(file) != 0 || !written) ++dropped_;
}

uint64_t SMLogWriter::droppedLines() const {
  std::lock_guard lock(mutex_);
  return dropped_;
}

std::string SMLogFilePath(std::string_view channel) { return SMLogWriter::shared().filePath(channel); }

}  // namespace yrk
