#include "CMLogMessage.h"

#include "Foundation/Object.h"

#include <atomic>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <limits>
#include <mutex>

namespace yrk {

namespace {

std::atomic<int64_t> gLevel{CMLogLevelInfo};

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

// snprintf into a std::string with a format built here from a checked conversion.
template <class T>
void appendPrintf(std::string& out, const std::string& fmt, T value) {
  char small[128];
  int n = std::snprintf(small, sizeof small, fmt.c_str(), value);
  if (n < 0) return;
  if (static_cast<size_t>(n) < sizeof small) {
    out.append(small, static_cast<size_t>(n));
    return;
  }
  std::string big(static_cast<size_t>(n) + 1, '\0');
  std::snprintf(big.data(), big.size(), fmt.c_str(), value);
  out.append(big.data(), static_cast<size_t>(n));
}

// Keeps an unsigned value to the width of the argument's own type, as printf's %x of an int.
uint64_t narrowUnsigned(const CMLogArg& a, char length) {
  uint64_t u = a.asUnsigned();
  int bits = a.bits();
  if (length == 'H') bits = 8;        // hh
  else if (length == 'h') bits = 16;  // h
  if (bits < 64) u &= (uint64_t(1) << bits) - 1;
  return u;
}

int64_t narrowSigned(const CMLogArg& a, char length) {
  int64_t v = a.asSigned();
  if (length == 'H') return static_cast<int8_t>(v);
  if (length == 'h') return static_cast<int16_t>(v);
  return v;
}

}  // namespace

std::string_view CMLogLevelName(int64_t level) {
  static constexpr std::string_view kNames[] = {"ALL", "DEBUG", "INFO", "WARN", "ERROR", "FATAL", "OFF"};
  if (level < 0 || level > 6) return {};
  return kNames[level];
}

int64_t CMLogGetLevel() { return gLevel.load(std::memory_order_relaxed); }
void CMLogSetLevel(int64_t level) { gLevel.store(level, std::memory_order_relaxed); }

void CMLogSetSink(CMLogSink sink) {
  std::lock_guard<std::mutex> lock(sinkMutex());
  sinkSlot() = std::move(sink);
}

int64_t CMLogArg::asSigned() const {
  switch (kind_) {
    case Kind::Signed: return i_;
    case Kind::Unsigned: return static_cast<int64_t>(u_);
    case Kind::Double:
      if (std::isnan(d_)) return 0;
      if (d_ >= 9.2233720368547758e18) return std::numeric_limits<int64_t>::max();
      if (d_ <= -9.2233720368547758e18) return std::numeric_limits<int64_t>::min();
      return static_cast<int64_t>(d_);
    default: return 0;
  }
}

uint64_t CMLogArg::asUnsigned() const {
  switch (kind_) {
    case Kind::Signed: return static_cast<uint64_t>(i_);
    case Kind::Unsigned: return u_;
    case Kind::Double: return static_cast<uint64_t>(asSigned());
    default: return 0;
  }
}

double CMLogArg::asDouble() const {
  switch (kind_) {
    case Kind::Signed: return static_cast<double>(i_);
    case Kind::Unsigned: return static_cast<double>(u_);
    case Kind::Double: return d_;
    default: return 0.0;
  }
}

std::string CMLogArg::text() const {
  switch (kind_) {
    case Kind::Signed: return std::to_string(i_);
    case Kind::Unsigned: return std::to_string(u_);
    case Kind::Double: {
      std::string s;
      appendPrintf(s, "%g", d_);
      return s;
    }
    case Kind::Text: return std::string(text_);
    case Kind::Pointer: {
      if (!p_) return "(null)";
      std::string s;
      appendPrintf(s, "%p", p_);
      return s;
    }
    case Kind::Value: {
      auto* v = static_cast<const fnd::Value*>(p_);
      return v->isAbsent() ? std::string("(null)") : v->description();
    }
    case Kind::Object: {
      auto* o = static_cast<const fnd::Object*>(p_);
      return o ? o->description() : std::string("(null)");
    }
  }
  return {};
}

std::string CMLogFormat(const char* format, std::initializer_list<CMLogArg> args) {
  std::string out;
  if (!format) return out;
  const CMLogArg* next = args.begin();
  const CMLogArg* end = args.end();
  auto take = [&]() -> const CMLogArg* { return next != end ? next++ : nullptr; };

  const char* p = format;
  while (*p) {
    if (*p != '%') {
      const char* q = p;
      while (*q && *q != '%') ++q;
      out.append(p, static_cast<size_t>(q - p));
      p = q;
      continue;
    }
    const char* convStart = p++;
    if (*p == '%') {
      out += '%';
      ++p;
      continue;
    }
    // Flags, width, precision: copied into the conversion we hand to snprintf; '*' takes an argument.
    std::string convFormat = "%";
    while (*p && std::string_view("-+ #0'").find(*p) != std::string_view::npos) convFormat += *p++;
    if (*p == '*') {
      const CMLogArg* w = take();
      convFormat += std::to_string(w ? static_cast<int>(w->asSigned()) : 0);
      ++p;
    } else {
      while (*p >= '0' && *p <= '9') convFormat += *p++;
    }
    if (*p == '.') {
      convFormat += *p++;
      if (*p == '*') {
        const CMLogArg* pr = take();
        int v = pr ? static_cast<int>(pr->asSigned()) : 0;
        convFormat += std::to_string(v < 0 ? 0 : v);
        ++p;
      } else {
        while (*p >= '0' && *p <= '9') convFormat += *p++;
      }
    }
    // Length modifiers only narrow (hh, h); the argument's own type decides the rest.
    char length = 0;
    if (p[0] == 'h' && p[1] == 'h') length = 'H', p += 2;
    else if (*p == 'h') length = 'h', ++p;
    else if (p[0] == 'l' && p[1] == 'l') p += 2;
    else if (*p && std::string_view("lqLzjt").find(*p) != std::string_view::npos) ++p;

    const char conv = *p;
    if (conv == '\0') {
      out.append(convStart);  // a dangling '%...' is printed as it stands
      break;
    }
    ++p;
    switch (conv) {
      case 'd':
      case 'i': {
        const CMLogArg* a = take();
        if (!a) break;
        if (a->kind() == CMLogArg::Kind::Signed || a->kind() == CMLogArg::Kind::Unsigned ||
            a->kind() == CMLogArg::Kind::Double) {
          if (a->kind() == CMLogArg::Kind::Unsigned && a->bits() == 64 && length == 0)
            appendPrintf(out, convFormat + "llu", static_cast<unsigned long long>(a->asUnsigned()));
          else
            appendPrintf(out, convFormat + "lld", static_cast<long long>(narrowSigned(*a, length)));
        } else {
          out += a->text();
        }
        break;
      }
      case 'u':
      case 'o':
      case 'x':
      case 'X': {
        const CMLogArg* a = take();
        if (!a) break;
        if (a->kind() == CMLogArg::Kind::Signed || a->kind() == CMLogArg::Kind::Unsigned ||
            a->kind() == CMLogArg::Kind::Double) {
          appendPrintf(out, convFormat + "ll" + conv, static_cast<unsigned long long>(narrowUnsigned(*a, length)));
        } else {
          out += a->text();
        }
        break;
      }
      case 'c': {
        const CMLogArg* a = take();
        if (!a) break;
        if (a->kind() == CMLogArg::Kind::Text) {
          out += a->text();
        } else {
          appendPrintf(out, convFormat + "c", static_cast<int>(static_cast<unsigned char>(a->asSigned())));
        }
        break;
      }
      case 'f':
      case 'F':
      case 'e':
      case 'E':
      case 'g':
      case 'G':
      case 'a':
      case 'A': {
        const CMLogArg* a = take();
        if (!a) break;
        if (a->kind() == CMLogArg::Kind::Signed || a->kind() == CMLogArg::Kind::Unsigned ||
            a->kind() == CMLogArg::Kind::Double) {
          appendPrintf(out, convFormat + conv, a->asDouble());
        } else {
          out += a->text();
        }
        break;
      }
      case 's': {
        const CMLogArg* a = take();
        if (!a) break;
        appendPrintf(out, convFormat + "s", a->text().c_str());
        break;
      }
      case 'p': {
        const CMLogArg* a = take();
        if (!a) break;
        if (a->kind() == CMLogArg::Kind::Pointer || a->kind() == CMLogArg::Kind::Value ||
            a->kind() == CMLogArg::Kind::Object)
          appendPrintf(out, convFormat + "p", a->pointer());
        else
          out += a->text();
        break;
      }
      case '@': {
        const CMLogArg* a = take();
        if (a) out += a->text();
        break;
      }
      case 'n': {
        take();  // never written through
        break;
      }
      default:
        // Unknown conversion: printed as it stands, no argument consumed.
        out.append(convStart, static_cast<size_t>(p - convStart));
        break;
    }
  }
  return out;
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
