#pragma once
// CMLogMessage: the leveled console logger every subsystem calls.
//
// A message whose level is at least the current threshold (default 2, INFO) is written to the
// standard error stream as one block:
//
//   "\n[<LEVEL>]<HH:mm:ss><function>#Line:<line>:\n<message>\n"
//
// Messages below the threshold are dropped before any formatting. The first call starts the
// shared log manager, which installs the crash handling (see CMLogManagement.h). The format is printf-style
// with "%@" and is read by fnd::formatArgs: arguments are typed, so a mismatched conversion
// never reads the wrong thing, and "%n" is never honoured.
//
// Callable from any thread; a block is written whole, never interleaved with another.
//
// Usage: CMLOG(CMLogLevelInfo, "connected to %s:%d", host.c_str(), port);

#include "Foundation/Text.h"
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

// One format argument: the program's printf-with-"%@" argument (Foundation/Text.h).
using CMLogArg = fnd::FormatArg;

// Formats a printf-style format with "%@" over the given arguments. Missing arguments print
// nothing; extra ones are ignored. A null format gives the empty text.
std::string CMLogFormat(const char* format, std::initializer_list<CMLogArg> args);

// Starts the shared log manager (CMLogManagement: its log thread and the crash handling) on the
// first call; later calls cost one atomic read. A log call made while the manager is being
// started (by that start itself, or on another thread) goes on without waiting for it.
void CMLogStartLogManagement();

// Writes one block for an already formatted message, whatever the threshold.
void CMLogWriteBlock(const char* function, uint32_t line, int64_t level, std::string_view message);

// The logger. `file` is accepted for the call sites' sake and not printed. Nothing happens
// when the format is null or the level is below the threshold.
template <class... Args>
void CMLogMessage(const char* file, const char* function, uint32_t line, int64_t level, const char* format,
                  const Args&... args) {
  (void)file;
  CMLogStartLogManagement();
  if (format == nullptr || level < CMLogGetLevel()) return;
  CMLogWriteBlock(function, line, level, CMLogFormat(format, {CMLogArg(args)...}));
}

}  // namespace yrk

// The call-site form: source file, function and line are filled in.
#define CMLOG(level, ...) ::yrk::CMLogMessage(__FILE__, __PRETTY_FUNCTION__, __LINE__, (level), __VA_ARGS__)
