/*
 * Checks the network monitors and the proxy dictionary through their public functions, replacing
 * interfaces, overrides and environment with values set by each test. The monitor tests share a
 * fixture that clears the process-wide network state before and after each test and collects the
 * object of each posted notification. With no executor set, a post happens inside the call that
 * caused it, so a test can compare the collected list straight after a change. The proxy tests
 * need no fixture: one passes in a lookup function, the other fixes the settings and releases them
 * again.
 */
#include "Foundation/Reachability.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "Foundation/NotificationCenter.h"

namespace Reachability_test {

using fnd::NetworkInterface;
using fnd::NetworkStatus;
using fnd::Reachability;
namespace flags = fnd::reachability_flags;

// Resets the shared network state around each test and records reachability posts.
class ReachabilityTest : public ::testing::Test {
 protected:
  // The observer is registered last, so nothing posted while the old state is being cleared ends
  // up in the list. A null executor makes posts synchronous, which the checks made directly after
  // a change depend on.
  void SetUp() override {
    Reachability::resetForTesting();
    Reachability::setNotificationExecutor(nullptr);
    token_ = fnd::NotificationCenter::defaultCenter().addObserverForName(
        fnd::kReachabilityChangedNotification, nullptr,
        [this](const fnd::Notification& n) { posted_.push_back(n.object.get()); });
  }
  // The observer captures this fixture, so it has to go before the fixture is destroyed. It also
  // goes before the reset, and the reset keeps overrides from leaking into the next test.
  void TearDown() override {
    fnd::NotificationCenter::defaultCenter().removeObserver(token_);
    Reachability::setNotificationExecutor(nullptr);
    Reachability::resetForTesting();
  }
  // The lambda owns a copy of the list, so the source stays valid after this call and gives the
  // same answer at each read.
  static void useInterfaces(std::vector<NetworkInterface> list) {
    Reachability::setInterfaceSourceForTesting([list] { return list; });
  }

  std::shared_ptr<fnd::Object> token_;
  // Non-owning pointers in order of posting, repeats included. They are compared by identity only
  // and must not be dereferenced, since the monitor may be gone.
  std::vector<const fnd::Object*> posted_;
};

TEST_F(ReachabilityTest, StatusComesFromInterfacesThatAreUpAndAddressed) {
  // The four flags after the name are up, running, loopback and hasAddress, in that order.
  const NetworkInterface lo{"lo", true, true, true, true};
  const NetworkInterface eth{"eth0", true, true, false, true};
  const NetworkInterface down{"eth1", false, false, false, true};
  const NetworkInterface noAddress{"eth2", true, true, false, false};
  struct Case {
    const char* what;
    std::vector<NetworkInterface> interfaces;
    NetworkStatus expected;
  } cases[] = {
      {"nothing", {}, NetworkStatus::NotReachable},
      {"loopback only", {lo}, NetworkStatus::ReachableViaWiFi},
      {"ethernet", {lo, eth}, NetworkStatus::ReachableViaWiFi},
      {"down", {down}, NetworkStatus::NotReachable},
      {"no address", {noAddress}, NetworkStatus::NotReachable},
  };
  // One monitor serves every case, so the loop also shows that the status is worked out at each
  // call and not fixed at creation.
  auto internet = Reachability::reachabilityForInternetConnection();
  for (const auto& c : cases) {
    useInterfaces(c.interfaces);
    EXPECT_EQ(internet->currentReachabilityStatus(), c.expected) << c.what;
    EXPECT_EQ((internet->flags() & flags::Reachable) != 0, c.expected != NetworkStatus::NotReachable) << c.what;
  }
  Reachability::setInterfaceSourceForTesting(nullptr);
  // This machine has at least its loopback interface.
  EXPECT_EQ(Reachability::interfaceStatus(), NetworkStatus::ReachableViaWiFi);
}

TEST_F(ReachabilityTest, OverridesApplyPerMonitorKind) {
  auto internet = Reachability::reachabilityForInternetConnection();
  auto wifi = Reachability::reachabilityForLocalWiFi();
  auto host = Reachability::reachabilityWithHostName("quotes.example");
  auto other = Reachability::reachabilityWithHostName("other.example");

  // The general override is cellular, which the local Wi-Fi monitor answers with NotReachable
  // because cellular is not Wi-Fi. The override for one host beats the general one, while the
  // other host still follows the general one.
  Reachability::setStatusOverride(NetworkStatus::ReachableViaWWAN);
  Reachability::setHostStatusOverride("quotes.example", NetworkStatus::NotReachable);
  EXPECT_EQ(internet->currentReachabilityStatus(), NetworkStatus::ReachableViaWWAN);
  // Comparing the masked value with both bits demands that both are set; a plain non-zero test
  // would pass with only one of them.
  EXPECT_EQ(internet->flags() & (flags::IsWWAN | flags::Reachable), flags::IsWWAN | flags::Reachable);
  EXPECT_EQ(wifi->currentReachabilityStatus(), NetworkStatus::NotReachable);
  EXPECT_EQ(host->currentReachabilityStatus(), NetworkStatus::NotReachable);
  EXPECT_EQ(other->currentReachabilityStatus(), NetworkStatus::ReachableViaWWAN);

  Reachability::setConnectionRequired(true);
  Reachability::setTransientConnection(true);
  EXPECT_TRUE(internet->connectionRequired());
  EXPECT_TRUE(Reachability::isTransientConnection());
  EXPECT_EQ(internet->flags() & (flags::ConnectionRequired | flags::TransientConnection),
            flags::ConnectionRequired | flags::TransientConnection);

  // The monitors created above are used again after the reset, which shows that they keep no
  // override of their own.
  Reachability::resetForTesting();
  useInterfaces({{"lo", true, true, true, true}});
  EXPECT_EQ(host->currentReachabilityStatus(), NetworkStatus::ReachableViaWiFi);
  EXPECT_EQ(wifi->flags() & flags::IsDirect, flags::IsDirect);
  EXPECT_EQ(internet->flags() & (flags::ConnectionRequired | flags::TransientConnection | flags::IsWWAN), 0u);
}

TEST_F(ReachabilityTest, RunningMonitorsAreToldOfEachChangeOnce) {
  useInterfaces({{"lo", true, true, true, true}});
  auto internet = Reachability::reachabilityForInternetConnection();
  // Never started, so the exact lists compared below would contain an extra pointer if idle
  // monitors were told too.
  auto idle = Reachability::reachabilityForInternetConnection();  // notifier never started
  ASSERT_TRUE(internet->startNotifier());
  EXPECT_TRUE(internet->isNotifierRunning());
  EXPECT_TRUE(posted_.empty());  // no report at start for an address monitor

  Reachability::setStatusOverride(NetworkStatus::ReachableViaWiFi);  // same status: quiet
  EXPECT_TRUE(posted_.empty());
  Reachability::setStatusOverride(NetworkStatus::NotReachable);
  Reachability::setTransientConnection(true);  // flags change
  // The first post comes from the status going to NotReachable. The second comes from the flags
  // alone, as the status stays NotReachable.
  EXPECT_EQ(posted_, (std::vector<const fnd::Object*>{internet.get(), internet.get()}));

  // Interfaces vanish; refresh() notices.
  posted_.clear();
  Reachability::setStatusOverride(std::nullopt);
  // Dropping the override moves the status from NotReachable back to the loopback's Wi-Fi, which
  // is a change of its own. Its post is discarded so that the next check starts from an empty
  // list.
  posted_.clear();
  std::vector<NetworkInterface> live = {{"eth0", true, true, false, true}};
  // Captured by reference, so clearing the list below changes what the next refresh() reads. Going
  // from loopback to eth0 leaves status and flags equal, so no post is expected.
  Reachability::setInterfaceSourceForTesting([&live] { return live; });
  Reachability::refresh();
  EXPECT_TRUE(posted_.empty());
  live.clear();
  Reachability::refresh();
  EXPECT_EQ(posted_, std::vector<const fnd::Object*>{internet.get()});

  // The override that follows is a real change, from NotReachable to cellular, so the silence can
  // only come from the stopped notifier.
  internet->stopNotifier();
  posted_.clear();
  Reachability::setStatusOverride(NetworkStatus::ReachableViaWWAN);
  EXPECT_TRUE(posted_.empty());
}

TEST_F(ReachabilityTest, HostMonitorReportsOnStartAndPostsGoThroughTheExecutor) {
  std::vector<std::function<void()>> queued;
  Reachability::setNotificationExecutor([&](std::function<void()> task) { queued.push_back(std::move(task)); });
  useInterfaces({{"lo", true, true, true, true}});
  auto host = Reachability::reachabilityWithHostName("quotes.example");
  ASSERT_TRUE(host->startNotifier());
  Reachability::setHostStatusOverride("quotes.example", NetworkStatus::NotReachable);
  EXPECT_TRUE(posted_.empty());  // nothing until the executor runs the tasks
  // One task is the report a host monitor makes at start, the other the change to NotReachable.
  // Running both while the monitor is alive yields two posts for the same object.
  ASSERT_EQ(queued.size(), 2u);
  for (auto& task : queued) task();
  EXPECT_EQ(posted_, (std::vector<const fnd::Object*>{host.get(), host.get()}));
}

TEST_F(ReachabilityTest, DestroyedMonitorIsForgotten) {
  auto monitor = Reachability::reachabilityForInternetConnection();
  monitor->startNotifier();
  // The notifier is still running when the last reference goes, so destruction itself has to take
  // the monitor off the list of those to be told. The override then changes the status with nobody
  // left to notify.
  monitor.reset();
  Reachability::setStatusOverride(NetworkStatus::NotReachable);
  EXPECT_TRUE(posted_.empty());
}

TEST(ProxySettings, EnvironmentVariablesMapToThePlatformKeys) {
  using Env = std::map<std::string, std::string>;
  // A row lists only the keys it is about. An empty Value stands for a key that must be missing,
  // because looking up an absent key compares equal to it. Among the rows, "proxy.test:8080" works
  // without a scheme, user information before the host is dropped, and the brackets around an IPv6
  // host are removed. Port 99999 is above 65535 and "80a" is not wholly a number, so both leave
  // HTTPEnable at 0.
  struct Case {
    const char* what;
    Env env;
    std::vector<std::pair<const char*, fnd::Value>> expected;  // absent: the key must be missing
  } cases[] = {
      {"nothing", {}, {{"HTTPEnable", 0}, {"HTTPSEnable", 0}, {"SOCKSEnable", 0}, {"HTTPProxy", fnd::Value()}}},
      {"http", {{"http_proxy", "http://proxy.test:3128/"}},
       {{"HTTPEnable", 1}, {"HTTPProxy", "proxy.test"}, {"HTTPPort", 3128}, {"HTTPSEnable", 0}}},
      {"upper case only", {{"HTTP_PROXY", "proxy.test:8080"}}, {{"HTTPEnable", 1}, {"HTTPPort", 8080}}},
      {"lower case wins", {{"http_proxy", "lower:1"}, {"HTTP_PROXY", "upper:2"}}, {{"HTTPProxy", "lower"}}},
      {"https default port", {{"https_proxy", "https://user:pw@secure.test"}},
       {{"HTTPSEnable", 1}, {"HTTPSProxy", "secure.test"}, {"HTTPSPort", 443}, {"HTTPEnable", 0}}},
      {"socks in all_proxy", {{"all_proxy", "socks5h://127.0.0.1:1081"}},
       {{"SOCKSEnable", 1}, {"SOCKSProxy", "127.0.0.1"}, {"SOCKSPort", 1081}, {"HTTPEnable", 0}}},
      {"http in all_proxy fills both", {{"all_proxy", "http://all.test:9"}, {"https_proxy", "own.test:10"}},
       {{"HTTPProxy", "all.test"}, {"HTTPSProxy", "own.test"}, {"SOCKSEnable", 0}}},
      {"socks in http_proxy", {{"http_proxy", "socks4://s.test"}}, {{"HTTPEnable", 0}, {"SOCKSPort", 1080}}},
      {"ipv6", {{"http_proxy", "http://[::1]:8080"}}, {{"HTTPProxy", "::1"}, {"HTTPPort", 8080}}},
      {"bad port", {{"http_proxy", "p.test:99999"}}, {{"HTTPEnable", 0}}},
      {"port not a number", {{"http_proxy", "p.test:80a"}}, {{"HTTPEnable", 0}}},
      {"no host", {{"http_proxy", "http://:80"}}, {{"HTTPEnable", 0}}},
      {"unknown scheme", {{"http_proxy", "ftp://p.test:21"}}, {{"HTTPEnable", 0}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Answers like getenv: null for an unset variable, else a pointer into the row's map, which
    // outlives the call.
    fnd::Value d = fnd::proxySettingsFromEnvironment([&](const char* name) -> const char* {
      auto it = c.env.find(name);
      return it == c.env.end() ? nullptr : it->second.c_str();
    });
    for (const auto& [key, value] : c.expected) EXPECT_EQ(d[key], value) << key;
  }

  // The spaces around entries are trimmed and the empty entry between the two commas is dropped,
  // leaving three. The leading dot of ".local" is kept.
  fnd::Value d = fnd::proxySettingsFromEnvironment([](const char* name) -> const char* {
    return std::string(name) == "no_proxy" ? " localhost, .local,,127.0.0.1 " : nullptr;
  });
  EXPECT_EQ(d["ExceptionsList"], fnd::Value::array({"localhost", ".local", "127.0.0.1"}));
  EXPECT_EQ(d["ExcludeSimpleHostnames"], fnd::Value(0));
}

TEST(ProxySettings, TestSettingsReplaceTheEnvironment) {
  fnd::Value fixed = fnd::Value::dictionary({{"HTTPEnable", 1}, {"HTTPProxy", "127.0.0.1"}, {"HTTPPort", 8888}});
  fnd::setSystemProxySettingsForTesting(fixed);
  fixed.set("HTTPEnable", 0);  // the kept settings are a copy
  EXPECT_EQ(fnd::systemProxySettings()["HTTPEnable"], fnd::Value(1));
  // From here the real environment is read again, so only the presence of the key is checked. Its
  // value depends on the machine, but the key is there with 0 even when no proxy is set.
  fnd::setSystemProxySettingsForTesting(std::nullopt);
  EXPECT_TRUE(fnd::systemProxySettings().hasKey("HTTPEnable"));
}

}  // namespace Reachability_test
