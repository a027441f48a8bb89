/*
 * Answers how the network can be reached, tells running monitors when that answer changes, and
 * builds proxy settings from environment variables. One mutex-guarded state holds the overrides,
 * the running monitors and the executor. The status setters, refresh and a netlink thread lead to
 * notifyChanges, which compares each running monitor's status and flags with its last report and
 * posts on a difference. The mutex is not recursive, so it is released before interfaces are read,
 * before a function that takes it is called, and before a notification is posted.
 */
#include "Foundation/Reachability.h"

#include <ifaddrs.h>
#include <linux/netlink.h>
#include <linux/rtnetlink.h>
#include <net/if.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <mutex>
#include <thread>

#include "Foundation/NotificationCenter.h"

namespace fnd {
namespace {

// Both fields are compared: a switch such as a required connection changes the flags while the
// status stays.
struct Report {
  NetworkStatus status;
  uint32_t flags;
};

struct RunningMonitor {
  // Weak, so being watched does not keep a monitor alive; its destructor removes the entry.
  std::weak_ptr<Reachability> monitor;
  Report last;
};

struct State {
  std::mutex mutex;
  std::optional<NetworkStatus> statusOverride;
  std::map<std::string, NetworkStatus> hostOverrides;
  bool connectionRequired = false;
  bool transient = false;
  std::function<std::vector<NetworkInterface>()> source;
  std::function<void(std::function<void()>)> executor;
  // The address serves as a key and is never dereferenced; monitors are reached through the weak
  // pointer.
  std::map<const Reachability*, RunningMonitor> running;
  bool watcherStarted = false;
  std::optional<Value> proxyOverride;
};

State& state() {
  static State* s = new State;  // kept for the whole run (the watcher thread uses it)
  return *s;
}

void deliver(std::function<void()> task) {
  std::function<void(std::function<void()>)> executor;
  {
    // Copies the executor so the task runs with the mutex free; a task such as refresh() takes it
    // again. Without an executor the task runs at once on the calling thread.
    std::lock_guard lock(state().mutex);
    executor = state().executor;
  }
  if (executor)
    executor(std::move(task));
  else
    task();
}

void post(const std::shared_ptr<Reachability>& monitor) {
  // The capture keeps the monitor alive until the task has run, so a post already queued still
  // arrives after stopNotifier.
  deliver([monitor] { NotificationCenter::defaultCenter().post(kReachabilityChangedNotification, monitor); });
}

std::vector<NetworkInterface> systemInterfaces() {
  std::map<std::string, NetworkInterface> byName;
  ifaddrs* list = nullptr;
  if (::getifaddrs(&list) != 0) return {};
  for (ifaddrs* a = list; a; a = a->ifa_next) {
    if (!a->ifa_name) continue;
    // getifaddrs lists an interface once per address, so entries are merged by name, and
    // hasAddress stays set once an IPv4 or IPv6 entry is seen.
    NetworkInterface& i = byName[a->ifa_name];
    i.name = a->ifa_name;
    i.up = a->ifa_flags & IFF_UP;
    i.running = a->ifa_flags & IFF_RUNNING;
    i.loopback = a->ifa_flags & IFF_LOOPBACK;
    if (a->ifa_addr && (a->ifa_addr->sa_family == AF_INET || a->ifa_addr->sa_family == AF_INET6))
      i.hasAddress = true;
  }
  ::freeifaddrs(list);
  std::vector<NetworkInterface> out;
  for (auto& [name, i] : byName) out.push_back(std::move(i));
  return out;
}

// Listens to the kernel's interface and address changes and has the executor run refresh().
// Runs for the rest of the process once started.
void startWatcherLocked(State& s) {
  // Without an executor a refresh would run on the watcher thread itself, and with a replaced
  // source the kernel's events say nothing about the interfaces in use, so neither case starts a
  // watcher.
  if (s.watcherStarted || !s.executor || s.source) return;
  s.watcherStarted = true;
  int fd = ::socket(AF_NETLINK, SOCK_RAW | SOCK_CLOEXEC, NETLINK_ROUTE);
  if (fd < 0) return;
  sockaddr_nl sa{};
  sa.nl_family = AF_NETLINK;
  sa.nl_groups = RTMGRP_LINK | RTMGRP_IPV4_IFADDR | RTMGRP_IPV6_IFADDR;
  if (::bind(fd, reinterpret_cast<sockaddr*>(&sa), sizeof sa) != 0) {
    std::fprintf(stderr, "Reachability: cannot watch interface changes; call refresh() instead\n");
    ::close(fd);
    return;
  }
  std::thread([fd] {
    char buf[8192];
    while (true) {
      ssize_t n = ::recv(fd, buf, sizeof buf, 0);
      // ENOBUFS means the kernel dropped messages, so something did change, and it leads to a
      // refresh like a normal message. The content of buf is never parsed, as refresh() reads the
      // state anew.
      if (n < 0 && errno != EINTR && errno != ENOBUFS) break;
      if (n == 0) break;
      deliver([] { Reachability::refresh(); });
    }
    ::close(fd);
  }).detach();
}

// Posts for every running monitor whose report differs from the last one.
void notifyChanges() {
  std::vector<std::shared_ptr<Reachability>> monitors;
  {
    std::lock_guard lock(state().mutex);
    // Only collects here: flags() takes the mutex itself, and the strong references must outlive
    // the lock because a monitor's destructor takes it too.
    for (auto& [key, r] : state().running)
      if (auto m = r.monitor.lock()) monitors.push_back(std::move(m));
  }
  for (const auto& m : monitors) {
    uint32_t flags = m->flags();
    NetworkStatus status = m->currentReachabilityStatus();
    bool changed = false;
    {
      std::lock_guard lock(state().mutex);
      // Looked up again, since the monitor may have been stopped while the mutex was free.
      // Comparing and storing under one lock keeps two callers that saw the same change from both
      // posting it.
      auto it = state().running.find(m.get());
      if (it == state().running.end()) continue;
      if (it->second.last.status != status || it->second.last.flags != flags) {
        it->second.last = {status, flags};
        changed = true;
      }
    }
    if (changed) post(m);
  }
}

// ---- proxies ----

struct ProxySpec {
  bool socks = false;
  std::string host;
  int port = 0;
};

std::string lower(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

std::string_view trim(std::string_view s) {
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
  return s;
}

// Reads a proxy setting of scheme, credentials, host, port and path, where only the host is
// required. "proxy:3128" gives an HTTP proxy named proxy at port 3128, "[a::b]:80" gives the host
// a::b at 80, and "a::b" is all host, since more than one colon without brackets cannot mark a
// port. Null, blank, an unknown scheme or a bad port give nothing.
std::optional<ProxySpec> parseProxy(const char* raw) {
  if (!raw) return std::nullopt;
  std::string_view v = trim(raw);
  if (v.empty()) return std::nullopt;
  std::string scheme = "http";
  if (size_t sep = v.find("://"); sep != std::string_view::npos) {
    scheme = lower(v.substr(0, sep));
    v.remove_prefix(sep + 3);
  }
  ProxySpec spec;
  spec.socks = scheme == "socks" || scheme == "socks4" || scheme == "socks4a" || scheme == "socks5" ||
               scheme == "socks5h";
  if (!spec.socks && scheme != "http" && scheme != "https") return std::nullopt;
  // The path goes first, then everything up to the last "@", so an "@" or a colon inside the
  // credentials does not end up in the host.
  if (size_t slash = v.find('/'); slash != std::string_view::npos) v = v.substr(0, slash);
  if (size_t at = v.rfind('@'); at != std::string_view::npos) v.remove_prefix(at + 1);
  std::string_view portText;
  if (!v.empty() && v.front() == '[') {
    size_t close = v.find(']');
    if (close == std::string_view::npos) return std::nullopt;
    spec.host = std::string(v.substr(1, close - 1));
    std::string_view rest = v.substr(close + 1);
    if (!rest.empty()) {
      if (rest.front() != ':') return std::nullopt;
      portText = rest.substr(1);
    }
  } else {
    size_t colon = v.rfind(':');
    if (colon != std::string_view::npos && v.find(':') == colon) {
      spec.host = std::string(v.substr(0, colon));
      portText = v.substr(colon + 1);
    } else {
      spec.host = std::string(v);
    }
  }
  if (spec.host.empty()) return std::nullopt;
  spec.port = scheme == "https" ? 443 : 1080;
  if (!portText.empty()) {
    // Five digits stay below 100000, so the sum cannot overflow before the range check.
    if (portText.size() > 5) return std::nullopt;
    int port = 0;
    for (char c : portText) {
      if (c < '0' || c > '9') return std::nullopt;
      port = port * 10 + (c - '0');
    }
    if (port < 1 || port > 65535) return std::nullopt;
    spec.port = port;
  }
  return spec;
}

}  // namespace

// ---- monitors ----

std::shared_ptr<Reachability> Reachability::reachabilityWithHostName(const std::string& hostName) {
  return std::make_shared<Reachability>(Target::Host, hostName);
}
std::shared_ptr<Reachability> Reachability::reachabilityForInternetConnection() {
  return std::make_shared<Reachability>(Target::Internet, "");
}
std::shared_ptr<Reachability> Reachability::reachabilityForLocalWiFi() {
  return std::make_shared<Reachability>(Target::LocalWiFi, "");
}

Reachability::Reachability(Target target, std::string hostName) : target_(target), hostName_(std::move(hostName)) {}

Reachability::~Reachability() {
  std::lock_guard lock(state().mutex);
  state().running.erase(this);
}

bool Reachability::startNotifier() {
  // The weak pointer answers null unless a shared_ptr owns the monitor, so one made on the stack
  // cannot be started.
  auto self = std::static_pointer_cast<Reachability>(weak_from_this().lock());
  if (!self) return false;
  Report now{currentReachabilityStatus(), flags()};
  {
    std::lock_guard lock(state().mutex);
    state().running[this] = RunningMonitor{self, now};
    startWatcherLocked(state());
  }
  // Host monitors post once at the start without waiting for a change, after their record is in
  // place.
  if (target_ == Target::Host) post(self);
  return true;
}

void Reachability::stopNotifier() {
  std::lock_guard lock(state().mutex);
  state().running.erase(this);
}

bool Reachability::isNotifierRunning() const {
  std::lock_guard lock(state().mutex);
  return state().running.count(this) > 0;
}

NetworkStatus Reachability::currentReachabilityStatus() const {
  std::optional<NetworkStatus> overridden;
  {
    std::lock_guard lock(state().mutex);
    // Order of precedence: the host's own override, then the general one, then the interfaces. The
    // interfaces are read after the lock ends, because interfaceStatus takes the mutex.
    if (target_ == Target::Host) {
      if (auto it = state().hostOverrides.find(hostName_); it != state().hostOverrides.end()) overridden = it->second;
    }
    if (!overridden) overridden = state().statusOverride;
  }
  NetworkStatus status = overridden ? *overridden : interfaceStatus();
  // Local Wi-Fi monitors only speak of Wi-Fi.
  if (target_ == Target::LocalWiFi && status == NetworkStatus::ReachableViaWWAN) status = NetworkStatus::NotReachable;
  return status;
}

bool Reachability::connectionRequired() const {
  std::lock_guard lock(state().mutex);
  return state().connectionRequired;
}

uint32_t Reachability::flags() const {
  using namespace reachability_flags;
  // Must precede the lock below, as it takes the mutex too. A Wi-Fi status gives Reachable, plus
  // IsDirect for a local Wi-Fi monitor; the two switches are then added whatever the status.
  NetworkStatus status = currentReachabilityStatus();
  uint32_t f = 0;
  if (status != NetworkStatus::NotReachable) f |= Reachable;
  if (status == NetworkStatus::ReachableViaWWAN) f |= IsWWAN;
  if (status == NetworkStatus::ReachableViaWiFi && target_ == Target::LocalWiFi) f |= IsDirect;
  std::lock_guard lock(state().mutex);
  if (state().connectionRequired) f |= ConnectionRequired;
  if (state().transient) f |= TransientConnection;
  return f;
}

// ---- the machine's state ----

NetworkStatus Reachability::interfaceStatus() {
  std::function<std::vector<NetworkInterface>()> source;
  {
    std::lock_guard lock(state().mutex);
    source = state().source;
  }
  const std::vector<NetworkInterface> interfaces = source ? source() : systemInterfaces();
  for (const auto& i : interfaces)
    if (i.up && i.running && i.hasAddress) return NetworkStatus::ReachableViaWiFi;
  return NetworkStatus::NotReachable;
}

void Reachability::refresh() { notifyChanges(); }

void Reachability::setStatusOverride(std::optional<NetworkStatus> status) {
  {
    std::lock_guard lock(state().mutex);
    state().statusOverride = status;
  }
  notifyChanges();
}

void Reachability::setHostStatusOverride(const std::string& hostName, std::optional<NetworkStatus> status) {
  {
    std::lock_guard lock(state().mutex);
    // An empty status removes the entry, and the host falls back to the general override or the
    // interfaces.
    if (status)
      state().hostOverrides[hostName] = *status;
    else
      state().hostOverrides.erase(hostName);
  }
  notifyChanges();
}

void Reachability::setConnectionRequired(bool required) {
  {
    std::lock_guard lock(state().mutex);
    state().connectionRequired = required;
  }
  notifyChanges();
}

void Reachability::setTransientConnection(bool transient) {
  {
    std::lock_guard lock(state().mutex);
    state().transient = transient;
  }
  notifyChanges();
}

bool Reachability::isTransientConnection() {
  std::lock_guard lock(state().mutex);
  return state().transient;
}

void Reachability::setInterfaceSourceForTesting(std::function<std::vector<NetworkInterface>()> source) {
  {
    std::lock_guard lock(state().mutex);
    state().source = std::move(source);
  }
  notifyChanges();
}

void Reachability::resetForTesting() {
  std::lock_guard lock(state().mutex);
  State& s = state();
  s.statusOverride.reset();
  s.hostOverrides.clear();
  s.connectionRequired = false;
  s.transient = false;
  s.source = nullptr;
  // The entries hold weak pointers, so no monitor is destroyed here, whose destructor would wait
  // on the held mutex. The executor and a started watcher stay.
  s.running.clear();
  s.proxyOverride.reset();
}

void Reachability::setNotificationExecutor(std::function<void(std::function<void()>)> executor) {
  std::lock_guard lock(state().mutex);
  state().executor = std::move(executor);
  // Covers monitors started before there was an executor; those started later reach the watcher
  // through startNotifier.
  if (!state().running.empty()) startWatcherLocked(state());
}

// ---- proxies ----

Value proxySettingsFromEnvironment(const std::function<const char*(const char*)>& getenv) {
  // The lower-case name wins unless it is unset or empty; then the upper-case one is answered,
  // which may be null.
  auto pick = [&](const char* lowerName, const char* upperName) -> const char* {
    const char* v = getenv(lowerName);
    if (v && *v) return v;
    return getenv(upperName);
  };
  std::optional<ProxySpec> http, https, socks;
  // A SOCKS proxy goes to the shared socks slot whichever variable named it, and the first one
  // found keeps the slot.
  auto place = [&](std::optional<ProxySpec> spec, std::optional<ProxySpec>& httpSlot) {
    if (!spec) return;
    if (spec->socks) {
      if (!socks) socks = spec;
    } else if (!httpSlot) {
      httpSlot = spec;
    }
  };
  place(parseProxy(pick("http_proxy", "HTTP_PROXY")), http);
  place(parseProxy(pick("https_proxy", "HTTPS_PROXY")), https);
  // Read last, so it fills only slots still empty: with an HTTP proxy in http_proxy alone, an HTTP
  // all_proxy goes to the https slot.
  if (auto all = parseProxy(pick("all_proxy", "ALL_PROXY"))) {
    if (all->socks) {
      if (!socks) socks = all;
    } else {
      if (!http) http = all;
      if (!https) https = all;
    }
  }

  Value d = Value::dictionary();
  auto put = [&](const char* prefix, const std::optional<ProxySpec>& spec) {
    std::string p(prefix);
    // The Enable key is written in both cases; the host and port keys exist only beside a 1.
    d.set(p + "Enable", spec ? 1 : 0);
    if (!spec) return;
    d.set(p + "Proxy", spec->host);
    d.set(p + "Port", spec->port);
  };
  put("HTTP", http);
  put("HTTPS", https);
  put("SOCKS", socks);
  Value exceptions = Value::array();
  if (const char* noProxy = pick("no_proxy", "NO_PROXY")) {
    std::string_view rest = noProxy;
    while (!rest.empty()) {
      size_t comma = rest.find(',');
      // With no comma left, substr takes the whole rest. "a, ,b" gives a and b, as blank items are
      // dropped.
      std::string_view item = trim(rest.substr(0, comma));
      if (!item.empty()) exceptions.append(std::string(item));
      if (comma == std::string_view::npos) break;
      rest.remove_prefix(comma + 1);
    }
  }
  d.set("ExceptionsList", exceptions);
  d.set("ExcludeSimpleHostnames", 0);
  return d;
}

Value systemProxySettings() {
  {
    std::lock_guard lock(state().mutex);
    // A copy, so a caller that changes the answer does not change the override; the setter copies
    // for the same reason.
    if (state().proxyOverride) return state().proxyOverride->deepCopy();
  }
  return proxySettingsFromEnvironment([](const char* name) { return std::getenv(name); });
}

void setSystemProxySettingsForTesting(std::optional<Value> settings) {
  std::lock_guard lock(state().mutex);
  state().proxyOverride = settings ? std::optional<Value>(settings->deepCopy()) : std::nullopt;
}

}  // namespace fnd
