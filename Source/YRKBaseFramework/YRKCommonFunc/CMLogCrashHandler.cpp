#include "CMLogCrashHandler.h"

#include "CivilDate.h"

#include <cxxabi.h>
#include <link.h>
#include <execinfo.h>
#include <fcntl.h>
#include <signal.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <exception>
#include <mutex>
#include <thread>
#include <typeinfo>
#include <vector>

#include "Foundation/FileSystem.h"
#include "Foundation/PropertyList.h"

namespace yrk::crashlog {

namespace crash_handler_detail {

// ---- the record a fatal signal writes ----
//
// A signal handler may not allocate, lock or format through the C library, so the record is
// rendered in advance: the whole XML of the log file record with markers where the variable fields
// go (the times, the signal's name and reason, the call stack), cut at the markers. The handler
// writes the segments in order with the variable fields rendered by hand into a stack buffer.

enum Slot : int { TimeFull, TimeShort, SignalName, SignalReason, Frames };

struct Marker {
  Slot slot;
  const char* text;
};
constexpr Marker kMarkers[] = {
    {TimeFull, "QLNMARKTIMEFULL"},    {TimeShort, "QLNMARKTIMESHORT"}, {SignalName, "QLNMARKSIGNAME"},
    {SignalReason, "QLNMARKSIGREASON"}, {Frames, "QLNMARKFRAMES"},
};

// A loaded program or library, so that a frame can be named "<module> + 0x<offset>" (addresses
// alone mean nothing once the loader has placed the modules at random).
struct Module {
  uintptr_t start = 0;
  uintptr_t end = 0;
  uintptr_t base = 0;
  std::string name;
};

struct SignalRecord {
  const CMLogManagement* owner = nullptr;
  std::vector<Module> modules;
  std::vector<std::string> segments;  // one more than slots
  std::vector<Slot> slots;
  std::string lineBreak;  // "\r\n" as the XML writes it inside a text
  std::string path;
  std::string tmpPath;
  long utcOffset = 0;  // seconds east of UTC when the record was prepared
};

std::atomic<CMLogManagement*> gTarget{nullptr};
std::atomic<const SignalRecord*> gRecord{nullptr};
// 0: nothing recorded yet; 1: a crash is being recorded; 2: recorded.
std::atomic<int> gState{0};
std::terminate_handler gPreviousTerminate = nullptr;

// Signal handlers reading a record right now. A handler counts itself in before it loads
// gRecord; a replaced record is freed only when nobody is counted in (every operation on these
// two is sequentially consistent, so a handler that counts itself in after that check loads the
// new record). A record that may still be read is kept until the process ends.
std::atomic<int> gReaders{0};
std::mutex gRecordsMutex;  // serialises publishers
std::vector<const SignalRecord*>& keptRecords() {
  static auto* list = new std::vector<const SignalRecord*>();
  return *list;
}

// Frees `old` (already unpublished) unless a signal handler may be reading it.
void retire(const SignalRecord* old) {
  if (!old) return;
  if (gReaders.load() == 0 && gState.load() == 0) {
    delete old;
  } else {
    keptRecords().push_back(old);
  }
}

constexpr int kFatalSignals[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT};
// The handlers in place before ours, by signal number; ours hands each signal on to them.
struct sigaction gPreviousActions[NSIG];

const char* signalName(int sig) {
  switch (sig) {
    case SIGSEGV: return "SIGSEGV";
    case SIGBUS: return "SIGBUS";
    case SIGFPE: return "SIGFPE";
    case SIGILL: return "SIGILL";
    case SIGABRT: return "SIGABRT";
    default: return "SIGNAL";
  }
}

const char* signalReason(int sig) {
  switch (sig) {
    case SIGSEGV: return "Segmentation fault";
    case SIGBUS: return "Bus error";
    case SIGFPE: return "Floating point exception";
    case SIGILL: return "Illegal instruction";
    case SIGABRT: return "Aborted";
    default: return "Fatal signal";
  }
}

// The XML of `record` cut at the markers. False when a marker is missing.
bool cutAtMarkers(const std::string& xml, SignalRecord& out) {
  std::vector<std::pair<size_t, const Marker*>> found;
  for (const Marker& m : kMarkers) {
    size_t at = xml.find(m.text);
    if (at == std::string::npos) return false;
    found.emplace_back(at, &m);
  }
  std::sort(found.begin(), found.end());
  size_t from = 0;
  for (const auto& [at, marker] : found) {
    out.segments.push_back(xml.substr(from, at - from));
    out.slots.push_back(marker->slot);
    from = at + std::strlen(marker->text);
  }
  out.segments.push_back(xml.substr(from));
  return true;
}

int collectModule(dl_phdr_info* info, size_t, void* data) {
  auto* modules = static_cast<std::vector<Module>*>(data);
  Module m;
  m.base = info->dlpi_addr;
  m.start = UINTPTR_MAX;
  for (int i = 0; i < info->dlpi_phnum; ++i) {
    const ElfW(Phdr)& ph = info->dlpi_phdr[i];
    if (ph.p_type != PT_LOAD) continue;
    m.start = std::min<uintptr_t>(m.start, info->dlpi_addr + ph.p_vaddr);
    m.end = std::max<uintptr_t>(m.end, info->dlpi_addr + ph.p_vaddr + ph.p_memsz);
  }
  if (m.start >= m.end) return 0;
  std::string path;
  if (info->dlpi_name && info->dlpi_name[0]) {
    path = info->dlpi_name;
  } else {  // the program itself
    char exe[4096];
    const ssize_t n = ::readlink("/proc/self/exe", exe, sizeof exe - 1);
    path = n > 0 ? std::string(exe, static_cast<size_t>(n)) : "main";
  }
  m.name = fnd::fs::lastComponent(path);
  modules->push_back(std::move(m));
  return 0;
}

std::string xmlOf(const fnd::Value& value) {
  fnd::Bytes bytes = fnd::plist::write(value, fnd::plist::Format::Xml);
  return std::string(bytes.begin(), bytes.end());
}

const SignalRecord* prepareRecord(const CMLogManagement& manager) {
  auto record = std::make_unique<SignalRecord>();
  record->owner = &manager;
  std::string crashName = manager.crashLogFileName();
  if (crashName.empty()) crashName = CMLogManagement::kCrashLogFileName;
  record->path = fnd::fs::joinPath(manager.logFolder(), crashName);
  record->tmpPath = fnd::fs::joinPath(manager.logFolder(), "." + crashName + ".signal");

  // The same entry HandleRootException writes, with the signal standing for the exception.
  std::string content = "\n[File]";
  content += "QLNMARKTIMESHORT";
  content += CMLogManagement::kRootExceptionFunction;
  content += "#Line:" + std::to_string(CMLogManagement::kRootExceptionLine) + ":\n";
  content += "[Uncaught Exception]\r\nAppInfo:" + CMLogAppInfo() +
             "\r\n Name:QLNMARKSIGNAME, Reason:QLNMARKSIGREASON\r\n userInfo: (null)\r\n [Fe Symbols Start]\r\n"
             "QLNMARKFRAMES[Fe Symbols End]\n";
  content += "\r\n";
  const std::string xml = xmlOf(manager.logRecord(content, "QLNMARKTIMEFULL"));
  if (xml.empty() || !cutAtMarkers(xml, *record)) return nullptr;

  fnd::Value probe = fnd::Value::dictionary({{"k", "QLNMARKA\r\nQLNMARKB"}});
  const std::string probeXml = xmlOf(probe);
  const size_t a = probeXml.find("QLNMARKA"), b = probeXml.find("QLNMARKB");
  if (a == std::string::npos || b == std::string::npos || b < a + 8) return nullptr;
  record->lineBreak = probeXml.substr(a + 8, b - a - 8);

  dl_iterate_phdr(collectModule, &record->modules);

  std::time_t now = std::time(nullptr);
  std::tm local{};
  if (localtime_r(&now, &local)) record->utcOffset = local.tm_gmtoff;
  return record.release();
}

bool sameRecord(const SignalRecord& a, const SignalRecord& b) {
  auto sameModules = [](const std::vector<Module>& x, const std::vector<Module>& y) {
    if (x.size() != y.size()) return false;
    for (size_t i = 0; i < x.size(); ++i) {
      if (x[i].start != y[i].start || x[i].end != y[i].end || x[i].name != y[i].name) return false;
    }
    return true;
  };
  return a.owner == b.owner && sameModules(a.modules, b.modules) && a.segments == b.segments && a.slots == b.slots && a.lineBreak == b.lineBreak &&
         a.path == b.path && a.utcOffset == b.utcOffset;
}

void publish(const SignalRecord* record) {
  if (!record) return;
  std::lock_guard lock(gRecordsMutex);
  const SignalRecord* current = gRecord.load();
  if (current && sameRecord(*current, *record)) {
    delete record;  // never published
    return;
  }
  retire(gRecord.exchange(record));
}

// ---- async-signal-safe writing ----

struct Writer {
  int fd;
  bool ok = true;
  void put(const char* p, size_t n) {
    while (ok && n > 0) {
      ssize_t w = ::write(fd, p, n);
      if (w < 0) {
        if (errno == EINTR) continue;
        ok = false;
        return;
      }
      p += w;
      n -= static_cast<size_t>(w);
    }
  }
  void put(const char* s) { put(s, std::strlen(s)); }
  void put(const std::string& s) { put(s.data(), s.size()); }
};

// Decimal with leading zeros to `width` digits.
char* putNumber(char* out, long value, int width) {
  for (int i = width - 1; i >= 0; --i) {
    out[i] = static_cast<char>('0' + value % 10);
    value /= 10;
  }
  return out + width;
}

// Local civil time of `seconds` since 1970 shifted by `offset`, as "yyyy-MM-dd HH:mm:ss".
void civilTime(long long seconds, long offset, char full[20]) {
  long long t = seconds + offset;
  long long days = t / 86400;
  long long rem = t % 86400;
  if (rem < 0) {
    rem += 86400;
    --days;
  }
  // Plain arithmetic, safe inside a signal handler.
  const civil::Date date = civil::civilFromDays(days);
  const long long y = date.year;
  const long long m = date.month;
  const long long d = date.day;
  char* p = full;
  p = putNumber(p, static_cast<long>(y), 4);
  *p++ = '-';
  p = putNumber(p, static_cast<long>(m), 2);
  *p++ = '-';
  p = putNumber(p, static_cast<long>(d), 2);
  *p++ = ' ';
  p = putNumber(p, static_cast<long>(rem / 3600), 2);
  *p++ = ':';
  p = putNumber(p, static_cast<long>(rem / 60 % 60), 2);
  *p++ = ':';
  p = putNumber(p, static_cast<long>(rem % 60), 2);
  *p = '\0';
}

// "0x" and the value in hex, all digits or without leading zeros.
char* putHex(char* p, uintptr_t value, bool allDigits) {
  *p++ = '0';
  *p++ = 'x';
  bool started = allDigits;
  for (int shift = static_cast<int>(sizeof(uintptr_t) * 8) - 4; shift >= 0; shift -= 4) {
    const unsigned digit = (value >> shift) & 0xf;
    if (digit != 0 || shift == 0) started = true;
    if (started) *p++ = "0123456789abcdef"[digit];
  }
  return p;
}

// One line per frame: "<n> 0x<address> <module> + 0x<offset>".
void putFrames(Writer& w, const SignalRecord& record) {
  void* frames[64];
  const int n = backtrace(frames, 64);
  for (int i = 0; i < n; ++i) {
    char line[64];
    char* p = line;
    p = putNumber(p, i, 2);
    *p++ = ' ';
    const auto addr = reinterpret_cast<uintptr_t>(frames[i]);
    p = putHex(p, addr, true);
    w.put(line, static_cast<size_t>(p - line));
    for (const Module& m : record.modules) {
      if (addr < m.start || addr >= m.end) continue;
      w.put(" ");
      w.put(m.name);
      w.put(" + ");
      p = putHex(line, addr - m.base, false);
      w.put(line, static_cast<size_t>(p - line));
      break;
    }
    w.put(record.lineBreak);
  }
}

void writeSignalRecord(int sig) {
  struct Reading {
    Reading() { gReaders.fetch_add(1); }
    ~Reading() { gReaders.fetch_sub(1); }
  } reading;
  const SignalRecord* record = gRecord.load();
  if (!record) return;
  const int fd = ::open(record->tmpPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return;
  timespec ts{};
  clock_gettime(CLOCK_REALTIME, &ts);
  char full[20];
  civilTime(ts.tv_sec, record->utcOffset, full);

  Writer w{fd};
  for (size_t i = 0; i < record->slots.size(); ++i) {
    w.put(record->segments[i]);
    switch (record->slots[i]) {
      case TimeFull: w.put(full, 19); break;
      case TimeShort: w.put(full + 11, 8); break;
      case SignalName: w.put(signalName(sig)); break;
      case SignalReason: w.put(signalReason(sig)); break;
      case Frames: putFrames(w, *record); break;
    }
  }
  w.put(record->segments.back());
  const bool ok = w.ok && ::fsync(fd) == 0;
  ::close(fd);
  if (ok) {
    ::rename(record->tmpPath.c_str(), record->path.c_str());
  } else {
    ::unlink(record->tmpPath.c_str());
  }
}

// Waits (up to about three seconds) for another thread that is recording a crash.
void waitForRecording() {
  for (int i = 0; i < 300 && gState.load() == 1; ++i) {
    timespec ts{0, 10 * 1000 * 1000};
    nanosleep(&ts, nullptr);
  }
}

void onFatalSignal(int sig, siginfo_t* info, void* context) {
  const int savedErrno = errno;
  int expected = 0;
  if (gState.compare_exchange_strong(expected, 1)) {
    writeSignalRecord(sig);
    gState.store(2);
  } else if (expected == 1) {
    waitForRecording();
  }
  // Hand the signal on to the handler that was there before ours (a sanitizer's report, the
  // host's own handler), which stays in place for any later delivery. When there was none, or
  // the signal was ignored, it takes its default course: raised again while blocked, it ends the
  // process as soon as this handler returns.
  const struct sigaction& previous = gPreviousActions[sig];
  sigaction(sig, &previous, nullptr);
  if ((previous.sa_flags & SA_SIGINFO) != 0 && previous.sa_sigaction != nullptr) {
    previous.sa_sigaction(sig, info, context);
  } else if ((previous.sa_flags & SA_SIGINFO) == 0 && previous.sa_handler != SIG_DFL &&
             previous.sa_handler != SIG_IGN) {
    previous.sa_handler(sig);
  } else {
    struct sigaction dfl {};
    dfl.sa_handler = SIG_DFL;
    sigemptyset(&dfl.sa_mask);
    sigaction(sig, &dfl, nullptr);
    raise(sig);
  }
  errno = savedErrno;
}

[[noreturn]] void onTerminate() {
  int expected = 0;
  if (gState.compare_exchange_strong(expected, 1)) {
    if (CMLogManagement* manager = gTarget.load()) {
      try {
        manager->handleRootException(describeCurrentException());
      } catch (...) {
      }
    }
    gState.store(2);
  } else if (expected == 1) {
    waitForRecording();
  }
  // The previous handler says on the console what was thrown, then aborts.
  if (gPreviousTerminate) gPreviousTerminate();
  std::abort();
}

void installOnce() {
  // The first backtrace loads the unwinder; do it now rather than inside a signal handler.
  void* warm[2];
  backtrace(warm, 2);

  gPreviousTerminate = std::set_terminate(onTerminate);

  // A stack of its own for the installing thread's handler, so that a stack overflow there
  // is recorded too; a thread that has one already (a sanitizer gives every thread one) keeps
  // it.
  stack_t current{};
  if (sigaltstack(nullptr, &current) == 0 && (current.ss_flags & SS_DISABLE) != 0) {
    static char* altStack = new char[64 * 1024];
    stack_t ss{};
    ss.ss_sp = altStack;
    ss.ss_size = 64 * 1024;
    sigaltstack(&ss, nullptr);
  }

  for (int sig : kFatalSignals) {
    struct sigaction sa {};
    sa.sa_sigaction = onFatalSignal;
    sa.sa_flags = SA_SIGINFO | SA_ONSTACK;
    sigemptyset(&sa.sa_mask);
    sigaction(sig, &sa, &gPreviousActions[sig]);
  }
}

std::string demangle(const char* name) {
  int status = 0;
  char* text = abi::__cxa_demangle(name, nullptr, nullptr, &status);
  std::string out = (status == 0 && text) ? text : name;
  std::free(text);
  return out;
}

}  // namespace crash_handler_detail

void install(CMLogManagement* manager) {
  namespace detail = crash_handler_detail;
  if (!manager) return;
  ::signal(SIGPIPE, SIG_IGN);
  static std::once_flag once;
  std::call_once(once, detail::installOnce);
  detail::gTarget.store(manager);
  detail::publish(detail::prepareRecord(*manager));
}

void forget(const CMLogManagement* manager) {
  namespace detail = crash_handler_detail;
  CMLogManagement* expected = const_cast<CMLogManagement*>(manager);
  detail::gTarget.compare_exchange_strong(expected, nullptr);
  std::lock_guard lock(detail::gRecordsMutex);
  const detail::SignalRecord* current = detail::gRecord.load();
  if (current && current->owner == manager && detail::gRecord.compare_exchange_strong(current, nullptr)) {
    detail::retire(current);
  }
}

CMLogManagement* target() { return crash_handler_detail::gTarget.load(); }

void refreshRecord(CMLogManagement& manager) {
  namespace detail = crash_handler_detail;
  if (detail::gTarget.load() != &manager) return;
  detail::publish(detail::prepareRecord(manager));
}

size_t keptRecordCount() {
  std::lock_guard lock(crash_handler_detail::gRecordsMutex);
  return crash_handler_detail::keptRecords().size();
}

CMLogException describeCurrentException() {
  CMLogException e;
  std::exception_ptr current = std::current_exception();
  if (!current) {
    e.name = "std::terminate";
    e.reason = "terminate called without an active exception";
  } else {
    const std::type_info* type = abi::__cxa_current_exception_type();
    e.name = type ? crash_handler_detail::demangle(type->name()) : "unknown exception";
    try {
      std::rethrow_exception(current);
    } catch (const std::exception& ex) {
      e.reason = ex.what();
    } catch (...) {
    }
  }
  void* frames[128];
  const int n = backtrace(frames, 128);
  if (char** symbols = backtrace_symbols(frames, n)) {
    for (int i = 0; i < n; ++i) e.callStackSymbols.emplace_back(symbols[i]);
    std::free(symbols);
  }
  return e;
}

}  // namespace yrk::crashlog
