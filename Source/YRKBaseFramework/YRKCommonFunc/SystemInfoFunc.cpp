/*
 * Answers questions about the device, bundle and network by asking the Foundation objects anew on
 * each call and reshaping the answer; nothing is cached here. Most methods forward a single value,
 * while the others join names, add up counters or turn a missing reading into an empty result or
 * -1. The methods ending in "For" take their input as arguments, so the same conversion also
 * serves values that do not come from the current device.
 */
#include "SystemInfoFunc.h"

#include <cstdio>
#include <string_view>

#include "Foundation/Bundle.h"
#include "Foundation/Reachability.h"
#include "Foundation/Text.h"

namespace yrk {

namespace SystemInfoFunc_cpp {

// Both views point at string literals, which live as long as the program.
struct MachineName {
  std::string_view machine;
  std::string_view name;
};

// Tested in this order; identifiers not listed keep their own name.
constexpr MachineName kMachineNames[] = {
    {"iPhone1,1", "iPhone 1G"}, {"iPhone1,2", "iPhone 3G"}, {"iPhone2,1", "iPhone 3GS"},
    {"iPhone3,1", "iPhone 4"},  {"iPod1,1", "iTouch 1G"},   {"iPod2,1", "iTouch 2G"},
    {"iPod3,1", "iTouch 3G"},   {"iPod4,1", "iTouch 4G"},   {"iPod5,3", "iTouch 5G"},
    {"iPad1,1", "iPad"},        {"i386", "Simulator"},      {"iPhone5,2", "iPhone5"},
    {"iPhone4,1", "iPhone4S"},  {"iPhone5,3", "iPhone5C"},  {"iPhone5,4", "iPhone5C"},
    {"iPhone6,1", "iPhone5S"},  {"iPhone6,2", "iPhone5S"},
};

// A missing key and a value of another type both end as an empty string, so callers cannot tell
// them from an entry that is empty.
std::string infoString(const char* key) {
  fnd::Value v = fnd::Bundle::main().objectForInfoDictionaryKey(key);
  return v.isString() ? v.str() : std::string();
}

// substr stops at the end of s, so a name shorter than the prefix compares unequal: "e" does not
// start with "en".
bool startsWith(std::string_view s, std::string_view prefix) { return s.substr(0, prefix.size()) == prefix; }

}  // namespace SystemInfoFunc_cpp

std::string SystemInfoFunc::deviceName() { return fnd::Device::current().machine(); }

std::string SystemInfoFunc::deviceDetailName() { return deviceDetailNameFor(deviceName(), systemVersion()); }

// The identifier must match a row exactly. "iPhone6,1" with "9.3.2" gives "iPhone5S+ios9.3.2";
// "iPhone7,2" has no row and gives "iPhone7,2+ios9.3.2".
std::string SystemInfoFunc::deviceDetailNameFor(const std::string& machine, const std::string& systemVersion) {
  const std::string version = "ios" + systemVersion;
  for (const auto& row : SystemInfoFunc_cpp::kMachineNames) {
    if (machine == row.machine) return std::string(row.name) + "+" + version;
  }
  return machine + "+" + version;
}

std::string SystemInfoFunc::systemName() { return fnd::Device::current().systemName(); }

std::string SystemInfoFunc::systemVersion() { return fnd::Device::current().systemVersion(); }

float SystemInfoFunc::systemNumberVersion() { return systemNumberVersionFor(systemVersion()); }

// "8.4.1" becomes "841" and then 84.1; "10.2" becomes "102" and then 10.2. An empty version gives
// 0.
float SystemInfoFunc::systemNumberVersionFor(const std::string& version) {
  std::string digits;
  for (char c : version) {
    if (c != '.') digits += c;
  }
  return static_cast<float>(fnd::text::doubleValue(digits) / 10.0);
}

std::string SystemInfoFunc::systemVersionWithBuildingNo() {
  return fnd::Device::current().operatingSystemVersionString();
}

std::string SystemInfoFunc::deviceDescription() { return fnd::Device::current().name(); }

std::string SystemInfoFunc::model() { return fnd::Device::current().model(); }

std::string SystemInfoFunc::localizedModel() { return fnd::Device::current().localizedModel(); }

// Passes on the enumeration's numeric value, so the numbers promised in the header depend on the
// order of fnd::BatteryState.
int64_t SystemInfoFunc::batteryState() { return static_cast<int64_t>(fnd::Device::current().batteryState()); }

float SystemInfoFunc::batteryLevel() { return static_cast<float>(fnd::Device::current().batteryLevel()); }

double SystemInfoFunc::physicalMemory() { return static_cast<double>(fnd::Device::current().physicalMemory()); }

std::optional<std::string> SystemInfoFunc::macAddress() {
  auto mac = fnd::Device::current().macAddress();
  if (!mac) {
    std::printf("Error: the link-layer address of en0 cannot be read\n");
    // Flushed so that the message is out at once even when standard output is buffered.
    std::fflush(stdout);
    return std::nullopt;
  }
  // Twelve digits and the terminating zero. The "%02x" keeps leading zeros, so the byte 0x0C
  // prints as "0c" and the length stays fixed.
  char buf[13];
  std::snprintf(buf, sizeof buf, "%02x%02x%02x%02x%02x%02x", (*mac)[0], (*mac)[1], (*mac)[2], (*mac)[3], (*mac)[4],
                (*mac)[5]);
  return std::string(buf, 12);
}

float SystemInfoFunc::cpuStatus() {
  // The reading is optional; -1 marks its absence, since 0 is a valid load.
  auto usage = fnd::Device::current().cpuUsagePercent();
  return usage ? static_cast<float>(*usage) : -1.0f;
}

fnd::Value SystemInfoFunc::memoryStatus() {
  auto vm = fnd::Device::current().vmStatistics();
  if (!vm) return fnd::Value();
  // Byte counts in 64 bits: a machine with more than 4 GiB would wrap 32-bit figures.
  const uint64_t freed = vm->pageSize * vm->freePages;
  // With 4096-byte pages, 1000 free and 2000 + 500 + 500 in use, used is 12288000, total 16384000
  // and the share 0.75.
  const uint64_t used = vm->pageSize * (vm->activePages + vm->inactivePages + vm->wiredPages);
  const uint64_t total = freed + used;
  fnd::Value d = fnd::Value::dictionary();
  d.set("MemFreed", freed);
  d.set("MemUsed", used);
  d.set("memTotal", total);
  // The division is done in double and narrowed afterwards; a total of 0 gives 0 instead of
  // dividing by zero.
  d.set("MemUsage", total ? static_cast<float>(static_cast<double>(used) / static_cast<double>(total)) : 0.0f);
  return d;
}

// Interfaces with other names, such as the loopback "lo0", count for neither side.
fnd::Value SystemInfoFunc::networkUsageStatus() {
  uint64_t wifiSent = 0, wifiRecv = 0, wwanSent = 0, wwanRecv = 0;
  for (const auto& c : fnd::Device::current().interfaceCounters()) {
    if (SystemInfoFunc_cpp::startsWith(c.name, "en")) {
      wifiSent += c.sentBytes;
      wifiRecv += c.receivedBytes;
    } else if (SystemInfoFunc_cpp::startsWith(c.name, "pdp_ip")) {
      wwanSent += c.sentBytes;
      wwanRecv += c.receivedBytes;
    }
  }
  // Applied to the sums, not to each interface, so only one fraction is cut off: 20480 + 2047
  // bytes give 21 KiB.
  auto kib = [](uint64_t bytes) { return static_cast<int32_t>(static_cast<uint32_t>(bytes / 1024)); };
  fnd::Value d = fnd::Value::dictionary();
  d.set("sendByWIFI", kib(wifiSent));
  d.set("recvByWIFI", kib(wifiRecv));
  d.set("sendByWWAN", kib(wwanSent));
  d.set("recvByWWAN", kib(wwanRecv));
  return d;
}

std::string SystemInfoFunc::globallyUniqueStringForProcess() { return fnd::Device::globallyUniqueString(); }

std::string SystemInfoFunc::hostName() { return fnd::Device::current().hostName(); }

std::string SystemInfoFunc::processName() { return fnd::Device::processName(); }

std::string SystemInfoFunc::bundleName() { return SystemInfoFunc_cpp::infoString("CFBundleName"); }

std::string SystemInfoFunc::appName() { return SystemInfoFunc_cpp::infoString("CFBundleDisplayName"); }

std::string SystemInfoFunc::developmentVersionNumber() { return SystemInfoFunc_cpp::infoString("CFBundleVersion"); }

std::string SystemInfoFunc::marketingVersionNumber() {
  return SystemInfoFunc_cpp::infoString("CFBundleShortVersionString");
}

bool SystemInfoFunc::checkProxyEnable() {
  fnd::Value settings = fnd::systemProxySettings();
  // The type is tested first, so the key is looked up only in a dictionary.
  return settings.isDictionary() && settings["HTTPEnable"].boolValue();
}

int32_t SystemInfoFunc::checkNetworkType() {
  const uint32_t flags = fnd::Reachability::reachabilityForInternetConnection()->flags();
  // Only the transient-connection bit is looked at; whether the network can be reached plays no
  // part in the result.
  return (flags & fnd::reachability_flags::TransientConnection) ? 0 : 1;
}

bool SystemInfoFunc::checkNetworkStatus(bool* onWiFi, const std::string& host) {
  // The two answers are independent: this one concerns the internet connection in general, the
  // return value the given host. So *onWiFi can be true while the method returns false.
  if (onWiFi) *onWiFi = fnd::Reachability::reachabilityForInternetConnection()->isReachableViaWiFi();
  return fnd::Reachability::reachabilityWithHostName(host)->isReachable();
}

TelephonyNetworkInfo SystemInfoFunc::telephonyNetworkInfo() {
  // An absent carrier stays absent in the result, and carrierInfo passes it on the same way.
  return TelephonyNetworkInfo{fnd::Device::current().carrier()};
}

std::optional<fnd::Carrier> SystemInfoFunc::carrierInfo() { return telephonyNetworkInfo().subscriberCellularProvider; }

}  // namespace yrk
