#pragma once
// fnd::Device: facts about the phone the program believes it runs on, and about its process.
//
// On this machine there is no phone, so the facts come from a device profile: a model
// identifier ("iPhone7,2"), the system name and version ("iOS", "9.3"), the name the user gave
// the device, model texts, the screen (points and scale), the interface idiom, battery, memory,
// the MAC address of "en0" and the carrier (none by default). Tests and the desktop host choose
// another profile with setProfile() (forMachine() gives the usual screen of a model).
//
// A few facts are measured on this machine unless the profile fixes them: traffic counters per
// interface (named the phone's way: the loopback interface "lo0", the others "en0", "en1", ...
// in the order the system lists them), virtual-memory page counts, the process's CPU use and
// the host name.
//
// Thread-safe: every accessor answers a copy.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <mutex>
#include <vector>

namespace fnd {

using MacAddress = std::array<uint8_t, 6>;

enum class UserInterfaceIdiom : int64_t { Unspecified = -1, Phone = 0, Pad = 1 };
enum class BatteryState : int64_t { Unknown = 0, Unplugged = 1, Charging = 2, Full = 3 };

struct Carrier {
  std::string carrierName;
  std::string mobileCountryCode;
  std::string mobileNetworkCode;
  std::string isoCountryCode;
  bool allowsVOIP = true;
};

struct InterfaceCounters {
  std::string name;
  uint64_t sentBytes = 0;
  uint64_t receivedBytes = 0;
};

struct VmStatistics {
  uint64_t pageSize = 4096;
  uint64_t freePages = 0;
  uint64_t activePages = 0;
  uint64_t inactivePages = 0;
  uint64_t wiredPages = 0;
};

struct DeviceProfile {
  std::string machine = "iPhone7,2";
  std::string systemName = "iOS";
  std::string systemVersion = "9.3";
  std::string systemBuild = "13E233";
  std::string name = "iPhone";  // the name the user gave the device
  std::string model = "iPhone";
  std::string localizedModel = "iPhone";
  UserInterfaceIdiom idiom = UserInterfaceIdiom::Phone;
  double screenWidth = 375;  // points, portrait
  double screenHeight = 667;
  double screenScale = 2;
  BatteryState batteryState = BatteryState::Unknown;
  double batteryLevel = -1;  // 0 to 1, -1 when unknown
  uint64_t physicalMemory = 1ull << 30;
  // The phone system hides the real address and reports 02:00:00:00:00:00.
  std::optional<MacAddress> macAddress = MacAddress{0x02, 0, 0, 0, 0, 0};
  std::optional<Carrier> carrier;  // none: no SIM
  // Measured on this machine when not set.
  std::optional<std::vector<InterfaceCounters>> interfaceCounters;
  std::optional<VmStatistics> vmStatistics;
  std::optional<double> cpuUsagePercent;
  std::optional<std::string> hostName;

  // The default profile with the model's machine identifier, screen, scale, idiom and model
  // texts: "iPhone4,1" 320x480@2, "iPhone6,2" 320x568@2, "iPhone7,2" 375x667@2, "iPhone7,1"
  // 414x736@3, "iPhone10,3" 375x812@3, "iPad4,1" 768x1024@2 (pad idiom). Other identifiers keep
  // the default screen.
  static DeviceProfile forMachine(std::string_view machine);
};

class Device {
 public:
  static Device& current();
  Device() = default;

  DeviceProfile profile() const;
  void setProfile(DeviceProfile profile);
  void reset();  // back to the default profile

  std::string machine() const;
  std::string systemName() const;
  std::string systemVersion() const;
  // "Version 9.3 (Build 13E233)", as the process information gives it.
  std::string operatingSystemVersionString() const;
  std::string name() const;
  std::string model() const;
  std::string localizedModel() const;
  UserInterfaceIdiom userInterfaceIdiom() const;
  BatteryState batteryState() const;
  double batteryLevel() const;
  uint64_t physicalMemory() const;
  std::optional<MacAddress> macAddress() const;
  std::optional<Carrier> carrier() const;

  std::vector<InterfaceCounters> interfaceCounters() const;
  std::optional<VmStatistics> vmStatistics() const;
  // CPU time used by the process so far over its running time, in percent (may exceed 100 with
  // several busy threads); nullopt when it cannot be read.
  std::optional<double> cpuUsagePercent() const;

  std::string hostName() const;
  static std::string processName();
  static int processIdentifier();
  // A new unique text at every call: an upper-case UUID, the process id and a counter.
  static std::string globallyUniqueString();

 private:
  mutable std::mutex mutex_;
  DeviceProfile profile_;
};

}  // namespace fnd
