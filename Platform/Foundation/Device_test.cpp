/*
 * Checks that a Device answers from its profile and, after a reset, from the running machine. The
 * first two tests read a fresh Device and then ones given a profile by machine name. The third
 * fixes the measured facts through a profile, reads them back, and resets the same object to see
 * live values. The last needs no Device object: it calls the static functions for process identity
 * and unique strings.
 */
#include "Foundation/Device.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string_view>
#include <set>

namespace Device_test {

using fnd::Device;
using fnd::DeviceProfile;

TEST(Device, DefaultProfileIsAnIPhone6OnIOS93) {
  Device d;
  EXPECT_EQ(d.machine(), "iPhone7,2");
  EXPECT_EQ(d.systemName(), "iOS");
  EXPECT_EQ(d.systemVersion(), "9.3");
  EXPECT_EQ(d.operatingSystemVersionString(), "Version 9.3 (Build 13E233)");
  EXPECT_EQ(d.model(), "iPhone");
  EXPECT_EQ(d.localizedModel(), "iPhone");
  EXPECT_EQ(d.userInterfaceIdiom(), fnd::UserInterfaceIdiom::Phone);
  EXPECT_EQ(d.batteryState(), fnd::BatteryState::Unknown);
  EXPECT_EQ(d.batteryLevel(), -1);
  // The extra parentheses keep the preprocessor from splitting the braced list at its commas into
  // more macro arguments.
  EXPECT_EQ(d.macAddress(), (fnd::MacAddress{0x02, 0, 0, 0, 0, 0}));
  EXPECT_EQ(d.carrier(), std::nullopt);
  auto p = d.profile();
  EXPECT_EQ(p.screenWidth, 375);
  EXPECT_EQ(p.screenHeight, 667);
  EXPECT_EQ(p.screenScale, 2);
}

TEST(Device, ProfilesOfKnownModelsCarryTheirScreens) {
  struct Case {
    const char* machine;
    double w, h, scale;
    fnd::UserInterfaceIdiom idiom;
  } cases[] = {
      {"iPhone4,1", 320, 480, 2, fnd::UserInterfaceIdiom::Phone},
      {"iPhone6,2", 320, 568, 2, fnd::UserInterfaceIdiom::Phone},
      {"iPhone7,2", 375, 667, 2, fnd::UserInterfaceIdiom::Phone},
      {"iPhone7,1", 414, 736, 3, fnd::UserInterfaceIdiom::Phone},
      {"iPhone10,3", 375, 812, 3, fnd::UserInterfaceIdiom::Phone},
      {"iPad4,1", 768, 1024, 2, fnd::UserInterfaceIdiom::Pad},
      {"iPhone5,1", 375, 667, 2, fnd::UserInterfaceIdiom::Phone},  // unknown: default screen
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.machine);
    // A new Device per row, so no profile carries over from the row before.
    Device d;
    d.setProfile(DeviceProfile::forMachine(c.machine));
    auto p = d.profile();
    // Holds for the unknown iPhone5,1 too: its name is kept although its screen is the default 375
    // by 667 at scale 2.
    EXPECT_EQ(d.machine(), c.machine);
    EXPECT_EQ(p.screenWidth, c.w);
    EXPECT_EQ(p.screenHeight, c.h);
    EXPECT_EQ(p.screenScale, c.scale);
    EXPECT_EQ(d.userInterfaceIdiom(), c.idiom);
  }
}

TEST(Device, ProfileFixesMeasuredFactsAndResetMeasuresAgain) {
  Device d;
  DeviceProfile p;
  // Has no lo0 entry, so finding lo0 after the reset shows that this list is gone.
  p.interfaceCounters = std::vector<fnd::InterfaceCounters>{{"en0", 2048, 4096}, {"pdp_ip0", 1, 2}};
  p.vmStatistics = fnd::VmStatistics{16384, 1, 2, 3, 4};
  p.cpuUsagePercent = 12.5;
  p.hostName = "phone.local";
  p.carrier = fnd::Carrier{"Carrier", "460", "00", "cn", true};
  d.setProfile(p);
  EXPECT_EQ(d.interfaceCounters().size(), 2u);
  EXPECT_EQ(d.interfaceCounters()[1].name, "pdp_ip0");
  EXPECT_EQ(d.vmStatistics()->pageSize, 16384u);
  EXPECT_EQ(d.cpuUsagePercent(), 12.5);
  EXPECT_EQ(d.hostName(), "phone.local");
  EXPECT_EQ(d.carrier()->mobileCountryCode, "460");

  d.reset();
  auto counters = d.interfaceCounters();
  EXPECT_TRUE(std::any_of(counters.begin(), counters.end(), [](const auto& c) { return c.name == "lo0"; }));
  // rfind with position 0 matches only at the start, so this is a prefix test: en0 passes, pdp_ip0
  // fails.
  for (const auto& c : counters) EXPECT_TRUE(c.name == "lo0" || c.name.rfind("en", 0) == 0) << c.name;
  auto vm = d.vmStatistics();
  // ASSERT leaves the test here when there is no value, before the dereferences below.
  ASSERT_TRUE(vm);
  EXPECT_GT(vm->pageSize, 0u);
  // Only the sum must be positive; a single count may be zero.
  EXPECT_GT(vm->freePages + vm->activePages + vm->inactivePages, 0u);
  auto cpu = d.cpuUsagePercent();
  ASSERT_TRUE(cpu);
  EXPECT_GE(*cpu, 0);
  EXPECT_FALSE(d.hostName().empty());
}

TEST(Device, GloballyUniqueStringsDifferAndCarryTheProcess) {
  // UUID (upper-case hex, version 4), process id, 16 hex digits of a counter.
  auto hasShape = [](const std::string& s) {
    const std::string pid = std::to_string(Device::processIdentifier());
    const std::string layout = "xxxxxxxx-xxxx-4xxx-vxxx-xxxxxxxxxxxx-" + std::string(pid.size(), 'p') + "-xxxxxxxxxxxxxxxx";
    // Equal lengths keep layout[i] in range below. With a four-digit pid both are 37 + 4 + 17 = 58
    // characters.
    if (s.size() != layout.size()) return false;
    for (size_t i = 0; i < s.size(); ++i) {
      const char c = s[i], l = layout[i];
      const bool hex = std::isdigit(static_cast<unsigned char>(c)) || (c >= 'A' && c <= 'F');
      // The UUID and its dash fill indexes 0 to 36, so the pid starts at 37: for pid 4321, i = 39
      // compares with pid[2], the 2. Layout characters other than x, v and p, meaning the dashes
      // and the version digit 4, must match exactly.
      if ((l == 'x' && !hex) || (l == 'v' && std::string_view("89AB").find(c) == std::string_view::npos) ||
          (l == 'p' && c != pid[i - 37]) || (l != 'x' && l != 'v' && l != 'p' && c != l))
        return false;
    }
    return true;
  };
  std::set<std::string> seen;
  for (int i = 0; i < 100; ++i) {
    std::string s = Device::globallyUniqueString();
    EXPECT_TRUE(hasShape(s)) << s;
    seen.insert(s);
  }
  // The set drops duplicates, so one repeated string would leave fewer than 100.
  EXPECT_EQ(seen.size(), 100u);
  EXPECT_FALSE(Device::processName().empty());
}

}  // namespace Device_test
