#pragma once
// fnd::Reachability: whether the network can be reached, and how; plus the system's proxy
// settings.
//
// Status comes from the network interfaces present (getifaddrs): any interface that is up and
// running with an address makes the network reachable through Wi-Fi. A machine with only the
// loopback interface counts as reachable through Wi-Fi as well, because every server this
// program talks to is a loopback peer; only a machine with no usable interface at all is not
// reachable. Cellular (WWAN) is never detected; tests choose it with setStatusOverride().
//
// A monitor made for a host name never resolves or contacts that host (nothing but loopback is
// ever contacted): it reports the general status, unless a test set a status for that host.
//
// Monitors whose notifier runs post kReachabilityChangedNotification (object: the monitor) on the
// default notification centre whenever their status or flags change: after refresh() finds the
// interfaces changed, or when a test changes an override. A host monitor also reports once when
// its notifier starts (the platform reports once the host name is resolved). Posts go through
// the notification executor when one is set (the application sets one that runs the post on
// the main queue; the executor also enables watching the system for interface changes), else
// they happen at once on the calling thread.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Foundation/Object.h"
#include "Foundation/Value.h"

namespace fnd {

enum class NetworkStatus : int32_t { NotReachable = 0, ReachableViaWiFi = 1, ReachableViaWWAN = 2 };

inline constexpr const char kReachabilityChangedNotification[] = "kNetworkReachabilityChangedNotification";

// The platform's reachability flag bits.
namespace reachability_flags {
inline constexpr uint32_t TransientConnection = 1u << 0;
inline constexpr uint32_t Reachable = 1u << 1;
inline constexpr uint32_t ConnectionRequired = 1u << 2;
inline constexpr uint32_t IsLocalAddress = 1u << 16;
inline constexpr uint32_t IsDirect = 1u << 17;
inline constexpr uint32_t IsWWAN = 1u << 18;
}  // namespace reachability_flags

// One network interface as the status computation sees it.
struct NetworkInterface {
  std::string name;
  bool up = false;
  bool running = false;
  bool loopback = false;
  bool hasAddress = false;  // an IPv4 or IPv6 address is assigned
};

class Reachability : public Object {
  FND_CLASS(Reachability)
 public:
  enum class Target { Internet, LocalWiFi, Host };

  static std::shared_ptr<Reachability> reachabilityWithHostName(const std::string& hostName);
  static std::shared_ptr<Reachability> reachabilityForInternetConnection();
  static std::shared_ptr<Reachability> reachabilityForLocalWiFi();

  Reachability(Target target, std::string hostName);
  ~Reachability() override;

  // Starts posting change notifications for this monitor; true on success.
  bool startNotifier();
  void stopNotifier();
  bool isNotifierRunning() const;

  NetworkStatus currentReachabilityStatus() const;
  bool isReachable() const { return currentReachabilityStatus() != NetworkStatus::NotReachable; }
  bool isReachableViaWiFi() const { return currentReachabilityStatus() == NetworkStatus::ReachableViaWiFi; }
  bool isReachableViaWWAN() const { return currentReachabilityStatus() == NetworkStatus::ReachableViaWWAN; }
  // The "connection required" flag (a connection must be set up first). Independent of the
  // status, which stays what the interfaces or the override say.
  bool connectionRequired() const;
  // reachability_flags bits.
  uint32_t flags() const;

  Target target() const { return target_; }
  const std::string& hostName() const { return hostName_; }

  // ---- the machine's network state, shared by all monitors ----
  // Status from the interfaces (or the test source), ignoring overrides.
  static NetworkStatus interfaceStatus();
  // Rereads the interfaces and posts for running monitors whose status or flags changed.
  static void refresh();

  // Test controls. Each posts for running monitors whose status or flags changed.
  static void setStatusOverride(std::optional<NetworkStatus> status);
  static void setHostStatusOverride(const std::string& hostName, std::optional<NetworkStatus> status);
  static void setConnectionRequired(bool required);
  // The default route's "transient connection" flag (off unless set).
  static void setTransientConnection(bool transient);
  static bool isTransientConnection();
  // Replaces getifaddrs as the source of interfaces (empty function: back to the system).
  static void setInterfaceSourceForTesting(std::function<std::vector<NetworkInterface>()> source);
  // Clears every override and the interface source, and forgets the statuses last reported.
  static void resetForTesting();

  // How posts are delivered: `executor(task)` must run task later on the main thread. An empty
  // function means "at once, on the calling thread".
  static void setNotificationExecutor(std::function<void(std::function<void()>)> executor);

 private:
  struct Observed {
    NetworkStatus status;
    uint32_t flags;
  };
  Observed observe() const;

  Target target_;
  std::string hostName_;
};

// ---- system proxy settings ----
// The platform's proxy dictionary: "HTTPEnable" (1/0), "HTTPProxy", "HTTPPort", "HTTPSEnable",
// "HTTPSProxy", "HTTPSPort", "SOCKSEnable", "SOCKSProxy", "SOCKSPort", "ExceptionsList" (array)
// and "ExcludeSimpleHostnames" (0). Proxy and port keys are present only for an enabled proxy.
// Read from the environment unless a test set other settings.
Value systemProxySettings();
// Fixes the settings answered by systemProxySettings() (nullopt: back to the environment).
void setSystemProxySettingsForTesting(std::optional<Value> settings);
// Builds the dictionary from environment variables read through `getenv`:
//   http_proxy / HTTP_PROXY   -> HTTP (a socks scheme there sets SOCKS instead)
//   https_proxy / HTTPS_PROXY -> HTTPS (likewise)
//   all_proxy / ALL_PROXY     -> SOCKS for socks4, socks4a, socks5, socks5h schemes; for an http
//                                scheme the HTTP and HTTPS proxies not set otherwise
//   no_proxy / NO_PROXY       -> ExceptionsList (comma separated)
// The lower-case name wins. A value without a scheme is an HTTP proxy. Default ports: 443 for an
// https scheme, 1080 otherwise. A value without a host or with a bad port is ignored.
Value proxySettingsFromEnvironment(const std::function<const char*(const char*)>& getenv);

}  // namespace fnd
