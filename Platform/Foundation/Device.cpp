/*
 * Answers questions about the simulated phone from one DeviceProfile guarded by a mutex, and
 * measures some facts on the Linux host when the profile leaves them unset. Plain getters copy a
 * field under the lock. The measuring ones look for a fixed value under the lock, release it, and
 * then ask the system, so slow reads do not hold up other threads. Process facts and unique
 * strings are static and do not touch the profile.
 */
#include "Foundation/Device.h"

#include <ifaddrs.h>
#include <linux/if_link.h>
#include <net/if.h>
#include <netpacket/packet.h>
#include <sys/socket.h>
#include <time.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <random>
#include <sstream>

namespace fnd {
namespace {

struct ModelRow {
  std::string_view machine;
  double width, height, scale;
  UserInterfaceIdiom idiom;
  std::string_view model;
  std::string_view systemVersion;  // empty: the default
};

constexpr ModelRow kModels[] = {
    {"iPhone4,1", 320, 480, 2, UserInterfaceIdiom::Phone, "iPhone", ""},
    {"iPhone6,2", 320, 568, 2, UserInterfaceIdiom::Phone, "iPhone", ""},
    {"iPhone7,2", 375, 667, 2, UserInterfaceIdiom::Phone, "iPhone", ""},
    {"iPhone7,1", 414, 736, 3, UserInterfaceIdiom::Phone, "iPhone", ""},
    {"iPhone10,3", 375, 812, 3, UserInterfaceIdiom::Phone, "iPhone", "11.0"},
    {"iPad4,1", 768, 1024, 2, UserInterfaceIdiom::Pad, "iPad", ""},
};

// Fields of /proc/meminfo in KiB.
std::optional<uint64_t> meminfoKiB(const std::string& text, std::string_view field) {
  // The colon keeps "Active" from matching "Active(anon):", and the newline in the search ties the
  // match to the start of a line.
  std::string key = std::string(field) + ":";
  size_t at = text.find("\n" + key);
  if (at == std::string::npos) {
    // The first line of the text has no newline before it, so it is checked separately.
    if (text.compare(0, key.size(), key) != 0) return std::nullopt;
    at = 0;
  } else {
    at += 1;
  }
  // strtoull skips the padding before the number and stops at the unit after it.
  return std::strtoull(text.c_str() + at + key.size(), nullptr, 10);
}

// A file that cannot be opened gives "", which callers then meet as missing fields.
std::string readSmallFile(const char* path) {
  std::ifstream in(path);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

}  // namespace

// Starts from the default profile and overwrites it from the matching row. An identifier without a
// row is still stored as the machine.
DeviceProfile DeviceProfile::forMachine(std::string_view machine) {
  DeviceProfile p;
  p.machine = std::string(machine);
  for (const auto& row : kModels) {
    if (row.machine != machine) continue;
    p.screenWidth = row.width;
    p.screenHeight = row.height;
    p.screenScale = row.scale;
    p.idiom = row.idiom;
    p.model = p.localizedModel = p.name = std::string(row.model);
    // "iPhone10,3" gets "11.0"; rows with an empty version keep the default "9.3".
    if (!row.systemVersion.empty()) p.systemVersion = std::string(row.systemVersion);
  }
  return p;
}

Device& Device::current() {
  // Since it is not destroyed at exit, static destructors can still use it.
  static Device* d = new Device();  // kept for the whole run
  return *d;
}

DeviceProfile Device::profile() const {
  std::lock_guard lock(mutex_);
  return profile_;
}

void Device::setProfile(DeviceProfile profile) {
  std::lock_guard lock(mutex_);
  profile_ = std::move(profile);
}

void Device::reset() { setProfile(DeviceProfile()); }

// Each expansion makes its return value before the lock is released, so the caller gets a copy
// that a later setProfile() cannot change.
#define FND_DEVICE_GETTER(type, name, field) \
  type Device::name() const {                \
    std::lock_guard lock(mutex_);            \
    return profile_.field;                   \
  }
FND_DEVICE_GETTER(std::string, machine, machine)
FND_DEVICE_GETTER(std::string, systemName, systemName)
FND_DEVICE_GETTER(std::string, systemVersion, systemVersion)
FND_DEVICE_GETTER(std::string, name, name)
FND_DEVICE_GETTER(std::string, model, model)
FND_DEVICE_GETTER(std::string, localizedModel, localizedModel)
FND_DEVICE_GETTER(UserInterfaceIdiom, userInterfaceIdiom, idiom)
FND_DEVICE_GETTER(BatteryState, batteryState, batteryState)
FND_DEVICE_GETTER(double, batteryLevel, batteryLevel)
FND_DEVICE_GETTER(uint64_t, physicalMemory, physicalMemory)
FND_DEVICE_GETTER(std::optional<MacAddress>, macAddress, macAddress)
FND_DEVICE_GETTER(std::optional<Carrier>, carrier, carrier)
#undef FND_DEVICE_GETTER

std::string Device::operatingSystemVersionString() const {
  std::lock_guard lock(mutex_);
  return "Version " + profile_.systemVersion + " (Build " + profile_.systemBuild + ")";
}

std::vector<InterfaceCounters> Device::interfaceCounters() const {
  {
    std::lock_guard lock(mutex_);
    // A list that is set but empty counts as fixed too and answers no interfaces.
    if (profile_.interfaceCounters) return *profile_.interfaceCounters;
  }
  std::vector<InterfaceCounters> out;
  ifaddrs* list = nullptr;
  if (::getifaddrs(&list) != 0) return out;
  int ethernet = 0;
  for (ifaddrs* a = list; a; a = a->ifa_next) {
    // getifaddrs() lists an interface once per address. The AF_PACKET entry is the one that
    // carries the link counters, so taking it alone avoids duplicates.
    if (!a->ifa_addr || a->ifa_addr->sa_family != AF_PACKET || !a->ifa_data) continue;
    const auto* stats = static_cast<const rtnl_link_stats*>(a->ifa_data);
    InterfaceCounters c;
    // The number advances only for interfaces other than loopback: lo, eth0, wlan0 become lo0,
    // en0, en1.
    c.name = (a->ifa_flags & IFF_LOOPBACK) ? std::string("lo0") : "en" + std::to_string(ethernet++);
    c.sentBytes = stats->tx_bytes;
    c.receivedBytes = stats->rx_bytes;
    out.push_back(std::move(c));
  }
  ::freeifaddrs(list);
  return out;
}

std::optional<VmStatistics> Device::vmStatistics() const {
  {
    std::lock_guard lock(mutex_);
    if (profile_.vmStatistics) return profile_.vmStatistics;
  }
  std::string text = readSmallFile("/proc/meminfo");
  auto freeKiB = meminfoKiB(text, "MemFree");
  auto activeKiB = meminfoKiB(text, "Active");
  auto inactiveKiB = meminfoKiB(text, "Inactive");
  // These three are required together; Unevictable, read below, counts as 0 when missing.
  if (!freeKiB || !activeKiB || !inactiveKiB) return std::nullopt;
  long page = ::sysconf(_SC_PAGESIZE);
  VmStatistics s;
  s.pageSize = page > 0 ? static_cast<uint64_t>(page) : 4096;
  // From KiB to pages: 2048 KiB with 4096-byte pages is 2048 * 1024 / 4096 = 512.
  auto pages = [&](uint64_t kib) { return kib * 1024 / s.pageSize; };
  s.freePages = pages(*freeKiB);
  s.activePages = pages(*activeKiB);
  s.inactivePages = pages(*inactiveKiB);
  s.wiredPages = pages(meminfoKiB(text, "Unevictable").value_or(0));
  return s;
}

std::optional<double> Device::cpuUsagePercent() const {
  {
    std::lock_guard lock(mutex_);
    if (profile_.cpuUsagePercent) return profile_.cpuUsagePercent;
  }
  // /proc/self/stat: field 22 (after the command in parentheses) is the start time in clock
  // ticks after boot; /proc/uptime's first number the seconds since boot.
  std::string stat = readSmallFile("/proc/self/stat");
  // The command name may itself contain a parenthesis, so the last one marks its end.
  size_t close = stat.rfind(')');
  if (close == std::string::npos) return std::nullopt;
  // Skips the parenthesis and the space after it, so the first word read is field 3, where the
  // loop starts counting.
  std::istringstream fields(stat.substr(close + 2));
  std::string field;
  unsigned long long start = 0;
  for (int i = 3; i <= 22 && fields >> field; ++i)
    if (i == 22) start = std::strtoull(field.c_str(), nullptr, 10);
  double uptime = std::strtod(readSmallFile("/proc/uptime").c_str(), nullptr);
  long ticks = ::sysconf(_SC_CLK_TCK);
  timespec cpu{};
  // A start of 0 also covers a line too short to reach field 22.
  if (start == 0 || ticks <= 0 || ::clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &cpu) != 0) return std::nullopt;
  // With an uptime of 1000 s and a start at tick 90000 of 100 per second, the process has run for
  // 100 s; 25 s of CPU time then gives 25 percent.
  double running = uptime - static_cast<double>(start) / static_cast<double>(ticks);
  double used = static_cast<double>(cpu.tv_sec) + static_cast<double>(cpu.tv_nsec) / 1e9;
  // Guards the division when the process has only just started and the two clocks show no time
  // between them.
  if (running <= 0) return 0.0;
  return used / running * 100.0;
}

std::string Device::hostName() const {
  {
    std::lock_guard lock(mutex_);
    if (profile_.hostName) return *profile_.hostName;
  }
  // The zeroed buffer and the length one short leave a terminator even if the name is cut.
  char buf[256] = {};
  if (::gethostname(buf, sizeof buf - 1) != 0) return "localhost";
  return buf;
}

std::string Device::processName() { return program_invocation_short_name; }

int Device::processIdentifier() { return static_cast<int>(::getpid()); }

std::string Device::globallyUniqueString() {
  static std::atomic<uint64_t> counter{0};
  // Each thread has its own generator and needs no lock. The counter is shared, so two texts from
  // one process differ even if the random parts should match.
  thread_local std::mt19937_64 rng{std::random_device{}()};
  uint64_t hi = rng(), lo = rng();
  // Sets the top four bits of the third group, which therefore begins with 4.
  hi = (hi & ~0xF000ull) | 0x4000ull;                       // version 4
  // Sets the top two bits of the fourth group to 10, so it begins with 8, 9, A or B.
  lo = (lo & 0x3FFFFFFFFFFFFFFFull) | 0x8000000000000000ull;  // variant 1
  char buf[96];
  std::snprintf(buf, sizeof buf, "%08llX-%04llX-%04llX-%04llX-%012llX-%d-%016llX",
                static_cast<unsigned long long>(hi >> 32), static_cast<unsigned long long>((hi >> 16) & 0xFFFF),
                static_cast<unsigned long long>(hi & 0xFFFF), static_cast<unsigned long long>(lo >> 48),
                static_cast<unsigned long long>(lo & 0xFFFFFFFFFFFFull), processIdentifier(),
                static_cast<unsigned long long>(++counter));
  return buf;
}

}  // namespace fnd
