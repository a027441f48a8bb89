#pragma once
// SystemInfoFunc: the device, the operating system, the application bundle, the process and
// the network, as logs, crash reports, trade requests and the data manager need them. Built on
// fnd::Device (the device profile), fnd::Bundle, fnd::Reachability and the proxy settings.
//
// Stateless; callable from any thread. Failures answer an empty result, -1, 0 or false.

#include <cstdint>
#include <optional>
#include <string>

#include "Foundation/Device.h"
#include "Foundation/Value.h"

namespace yrk {

// The telephony information of the device: its subscriber's cellular provider, if any.
struct TelephonyNetworkInfo {
  std::optional<fnd::Carrier> subscriberCellularProvider;
};

class SystemInfoFunc {
 public:
  // ---- device and system ----
  // The hardware model identifier ("iPhone7,2").
  static std::string deviceName();
  // A marketing name and the system version joined by "+" ("iPhone5S+ios9.3.2"); identifiers
  // without a marketing name give "<identifier>+ios<version>".
  static std::string deviceDetailName();
  // The same for a given identifier and system version.
  static std::string deviceDetailNameFor(const std::string& machine, const std::string& systemVersion);
  static std::string systemName();
  static std::string systemVersion();
  // The version with every "." removed, read as a number, divided by 10 ("9.3.2" gives 93.2,
  // "9.3" gives 9.3, "10.2" gives 10.2).
  static float systemNumberVersion();
  static float systemNumberVersionFor(const std::string& version);
  // "Version 9.3 (Build 13E233)".
  static std::string systemVersionWithBuildingNo();
  // The name the user gave the device.
  static std::string deviceDescription();
  static std::string model();
  static std::string localizedModel();
  // 0 not known, 1 unplugged, 2 charging, 3 full.
  static int64_t batteryState();
  // 0 to 1, or -1 when the device cannot tell.
  static float batteryLevel();
  static double physicalMemory();
  // The link-layer address of "en0" as twelve lower-case hex digits; empty when it cannot be
  // read (a diagnostic goes to standard output).
  static std::optional<std::string> macAddress();
  // The process's CPU use in percent; -1 when it cannot be read.
  static float cpuStatus();
  // Virtual-memory figures in bytes: "MemFreed" (free), "MemUsed" (active + inactive + wired),
  // "memTotal" (their sum) and "MemUsage" (used / total); absent when they cannot be read.
  static fnd::Value memoryStatus();
  // Traffic since boot in KiB over the link-level interfaces: "sendByWIFI" and "recvByWIFI" over
  // interfaces named "en...", "sendByWWAN" and "recvByWWAN" over those named "pdp_ip...".
  static fnd::Value networkUsageStatus();
  static std::string globallyUniqueStringForProcess();
  static std::string hostName();
  static std::string processName();

  // ---- application bundle (information dictionary values; empty when missing) ----
  static std::string bundleName();                // "CFBundleName"
  static std::string appName();                   // "CFBundleDisplayName"
  static std::string developmentVersionNumber();  // "CFBundleVersion"
  static std::string marketingVersionNumber();    // "CFBundleShortVersionString"

  // ---- network ----
  // True when the system's proxy settings have the HTTP proxy switched on.
  static bool checkProxyEnable();
  // 1 when the default route's transient-connection flag is clear, 0 when it is set.
  static int32_t checkNetworkType();
  // Sets *onWiFi (when given) to whether the internet is reachable through Wi-Fi; answers whether
  // `host` is reachable at all.
  static bool checkNetworkStatus(bool* onWiFi, const std::string& host);
  static TelephonyNetworkInfo telephonyNetworkInfo();
  static std::optional<fnd::Carrier> carrierInfo();
};

}  // namespace yrk
