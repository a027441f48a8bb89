#include "CMLogMessage.h"

#include "Foundation/Object.h"

#include <atomic>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <limits>
#include <mutex>

namespace yrk {

namespace {

// The threshold starts at INFO, or at the level named by QUILLON_LOG_LEVEL (0-6; the test
// programs set it so that their output shows failures rather than the traffic of the road).
int64_t initialLevel() {
  const char* env = std::getenv("QUILLON_LOG_LEVEL");
  if (env && *env >= '0' && *env <= '6' && env[1] == '\0') return *env - '0';
  return CMLogLevelInfo;
}

// -1: not read yet. Read on first use rather than at start-up, so that a program (or a test
// main) may set QUILLON_LOG_LEVEL before its first log line.
std::atomic<int64_t> gLevel{-1};

// Guards the sink and serialises writes so that blocks never interleave.
std::mutex& sinkMutex() {
  static std::mutex m;
  return m;
}
CMLogSink& sinkSlot() {
  static CMLogSink sink;
  return sink;
}

std::string localTimeText() {
  std::time_t now = std::time(nullptr);
  std::tm tm{};
  localtime_r(&now, &tm);
  char buf[16];
  size_t n = std::strftime(buf, sizeof buf, "%H:%M:%S", &tm);
  return std::string(buf, n);
}

}  // namespace

std::string_view CMLogLevelName(int64_t level) {
  static constexpr std::string_view kNames[] = {"ALL", "DEBUG", "INFO", "WARN", "ERROR", "FATAL", "OFF"};
  if (level < 0 || level > 6) return {};
  return kNames[level];
}

int64_t CMLogGetLevel() {
  int64_t level = gLevel.load(std::memory_order_relaxed);
  if (level >= 0) return level;
  int64_t expected = -1;
  gLevel.compare_exchange_strong(expected, initialLevel(), std::memory_order_relaxed);
  return gLevel.load(std::memory_order_relaxed);
}
void CMLogSetLevel(int64_t level) { gLevel.store(level, std::memory_order_relaxed); }

void CMLogSetSink(CMLogSink sink) {
  std::lock_guard<std::mutex> lock(sinkMutex());
  sinkSlot() = std::move(sink);
}

std::string CMLogFormat(const char* format, std::initializer_list<CMLogArg> args) {
  if (format == nullptr) return std::string();
  return fnd::formatArgs(format, args.begin(), args.size());
}

void CMLogWriteBlock(const char* function, uint32_t line, int64_t level, std::string_view message) {
  std::string block;
  block.reserve(message.size() + 64);
  block += "\n[";
  block += CMLogLevelName(level);
  block += ']';
  block += localTimeText();
  block += function ? function : "";
  block += "#Line:";
  block += std::to_string(line);
  block += ":\n";
  block += message;
  block += '\n';

  std::lock_guard<std::mutex> lock(sinkMutex());
  if (sinkSlot()) {
    sinkSlot()(block);
    return;
  }
  std::fwrite(block.data(), 1, block.size(), stderr);
  std::fflush(stderr);
}

}  // namespace yrk
