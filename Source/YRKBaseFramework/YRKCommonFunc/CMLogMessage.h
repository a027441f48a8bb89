#pragma once
// CMLogMessage: the leveled console logger every subsystem calls.
//
// A message whose level is at least the current threshold (default 2, INFO) is written to the
// standard error stream as one block:
//
//   "\n[<LEVEL>]<HH:mm:ss><function>#Line:<line>:\n<message>\n"
//
// Messages below the threshold are dropped before any formatting. The format is printf-style
// and type-safe: each argument is taken for what it is, so a mismatched conversion prints the
// argument's value instead of reading the wrong thing. "%@" prints any argument's text
// (fnd::Value and objects by their description). "%n" is never honoured.
//
// Callable from any thread; a block is written whole, never interleaved with another.
//
// Usage: CMLOG(CMLogLevelInfo, "connected to %s:%d", host.c_str(), port);

#include "Foundation/Value.h"

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

namespace fnd {
class Object;
}

namespace yrk {

enum CMLogLevel : int {
  CMLogLevelAll = 0,
  CMLogLevelDebug = 1,
  CMLogLevelInfo = 2,
  CMLogLevelWarn = 3,
  CMLogLevelError = 4,
  CMLogLevelFatal = 5,
  CMLogLevelOff = 6,
};

// "ALL", "DEBUG", ... "OFF"; the empty text for a level outside 0 to 6.
std::string_view CMLogLevelName(int64_t level);

// The console threshold: a message is written when its level is >= this.
int64_t CMLogGetLevel();
void CMLogSetLevel(int64_t level);

// Where finished blocks go; an empty sink restores the standard error stream. For tests and
// for hosts that collect the console.
using CMLogSink = std::function<void(std::string_view block)>;
void CMLogSetSink(CMLogSink sink);

// One format argument, kept by reference for the duration of the call.
class CMLogArg {
 public:
  enum class Kind : uint8_t { Signed, Unsigned, Double, Text, Pointer, Value, Object };

  template <class T, std::enable_if_t<std::is_integral_v<T> && std::is_signed_v<T>, int> = 0>
  CMLogArg(T v) : kind_(Kind::Signed), bits_(sizeof(T) * 8), i_(v) {}
  template <class T, std::enable_if_t<std::is_integral_v<T> && std::is_unsigned_v<T> && !std::is_same_v<T, bool>,
                                      int> = 0>
  CMLogArg(T v) : kind_(Kind::Unsigned), bits_(sizeof(T) * 8), u_(v) {}
  template <class T, std::enable_if_t<std::is_enum_v<T>, int> = 0>
  CMLogArg(T v) : CMLogArg(static_cast<std::underlying_type_t<T>>(v)) {}
  CMLogArg(bool v) : kind_(Kind::Signed), bits_(32), i_(v ? 1 : 0) {}
  CMLogArg(double v) : kind_(Kind::Double), d_(v) {}
  CMLogArg(float v) : kind_(Kind::Double), d_(v) {}
  CMLogArg(const char* s) : kind_(Kind::Text), text_(s ? std::string_view(s) : std::string_view("(null)")) {}
  CMLogArg(char* s) : CMLogArg(static_cast<const char*>(s)) {}
  CMLogArg(const std::string& s) : kind_(Kind::Text), text_(s) {}
  CMLogArg(std::string_view s) : kind_(Kind::Text), text_(s) {}
  CMLogArg(const void* p) : kind_(Kind::Pointer), p_(p) {}
  CMLogArg(const fnd::Value& v) : kind_(Kind::Value), p_(&v) {}
  CMLogArg(const fnd::Object* o) : kind_(Kind::Object), p_(o) {}
  template <class T, std::enable_if_t<std::is_base_of_v<fnd::Object, T>, int> = 0>
  CMLogArg(const std::shared_ptr<T>& o) : kind_(Kind::Object), p_(static_cast<const fnd::Object*>(o.get())) {}

  Kind kind() const { return kind_; }
  int bits() const { return bits_; }
  int64_t asSigned() const;
  uint64_t asUnsigned() const;
  double asDouble() const;
  // The text "%@" prints: texts as they are, numbers in decimal, values and objects by their
  // description, null objects as "(null)".
  std::string text() const;
  const void* pointer() const { return p_; }

 private:
  Kind kind_;
  int bits_ = 64;
  union {
    int64_t i_;
    uint64_t u_;
    double d_;
    const void* p_;
  };
  std::string_view text_;
};

// Formats a printf-style format with "%@" over the given arguments. Missing arguments print
// nothing; extra ones are ignored. A null format gives the empty text.
std::string CMLogFormat(const char* format, std::initializer_list<CMLogArg> args);

// Writes one block for an already formatted message, whatever the threshold.
void CMLogWriteBlock(const char* function, uint32_t line, int64_t level, std::string_view message);

// The logger. `file` is accepted for the call sites' sake and not printed. Nothing happens
// when the format is null or the level is below the threshold.
template <class... Args>
void CMLogMessage(const char* file, const char* function, uint32_t line, int64_t level, const char* format,
                  const Args&... args) {
  (void)file;
  if (format == nullptr || level < CMLogGetLevel()) return;
  CMLogWriteBlock(function, line, level, CMLogFormat(format, {CMLogArg(args)...}));
}

}  // namespace yrk

// The call-site form: source file, function and line are filled in.
#define CMLOG(level, ...) ::yrk::CMLogMessage(__FILE__, __PRETTY_FUNCTION__, __LINE__, (level), __VA_ARGS__)
