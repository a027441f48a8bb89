/*
 * Runs SystemInfoFunc against made-up surroundings: a test installs a device profile, bundle
 * values, proxy settings or a reachability override, then compares what the static methods report.
 * Those sources are shared by the whole process, so the fixture's TearDown puts them back after
 * each test. Expected figures are worked out by hand from the installed profile.
 */
#include "SystemInfoFunc.h"

#include <gtest/gtest.h>

#include "Foundation/Bundle.h"
#include "Foundation/Reachability.h"

namespace yrk {
namespace SystemInfoFunc_test {

class SystemInfoFuncTest : public ::testing::Test {
 protected:
  // Runs after a failed assertion as well, so overrides do not leak into the next test; a new kind
  // of override needs its reset here.
  void TearDown() override {
    fnd::Device::current().reset();
    fnd::Reachability::resetForTesting();
    fnd::setSystemProxySettingsForTesting(std::nullopt);
    fnd::Bundle::resetMain();
  }
  // Starts from the stock profile of the machine and replaces only the system version, so the
  // other facts stay as forMachine gave them.
  void useDevice(const std::string& machine, const std::string& version) {
    fnd::DeviceProfile p = fnd::DeviceProfile::forMachine(machine);
    p.systemVersion = version;
    fnd::Device::current().setProfile(p);
  }
};

TEST_F(SystemInfoFuncTest, DeviceDetailNameByMachineIdentifier) {
  // Listed and unlisted identifiers are mixed: "iPhone5,1" has no row although "iPhone5,2" has
  // one, so it must come back unchanged, as "iPhone7,2" does.
  const std::pair<const char*, const char*> cases[] = {
      {"iPhone6,2", "iPhone5S+ios9.3.2"}, {"iPhone6,1", "iPhone5S+ios9.3.2"}, {"iPhone5,1", "iPhone5,1+ios9.3.2"},
      {"iPhone5,2", "iPhone5+ios9.3.2"},  {"iPhone5,4", "iPhone5C+ios9.3.2"}, {"iPhone4,1", "iPhone4S+ios9.3.2"},
      {"iPhone1,1", "iPhone 1G+ios9.3.2"}, {"iPod5,3", "iTouch 5G+ios9.3.2"}, {"i386", "Simulator+ios9.3.2"},
      {"iPad1,1", "iPad+ios9.3.2"},        {"iPhone7,2", "iPhone7,2+ios9.3.2"},
  };
  for (const auto& [machine, expected] : cases) {
    useDevice(machine, "9.3.2");
    EXPECT_EQ(SystemInfoFunc::deviceName(), machine);
    EXPECT_EQ(SystemInfoFunc::deviceDetailName(), expected);
  }
}

TEST_F(SystemInfoFuncTest, SystemNumberVersionDropsTheDotsAndDividesByTen) {
  // The dots go before the division: "9.3.2" is read as 932 and gives 93.2, "9.3" as 93 and gives
  // 9.3. The empty version stands for no digits at all.
  const std::pair<const char*, float> cases[] = {{"9.3.2", 93.2f}, {"9.3", 9.3f}, {"10.2", 10.2f}, {"8.4.1", 84.1f}, {"", 0.0f}};
  for (const auto& [version, expected] : cases) EXPECT_FLOAT_EQ(SystemInfoFunc::systemNumberVersionFor(version), expected) << version;
  useDevice("iPhone7,2", "10.2");
  EXPECT_FLOAT_EQ(SystemInfoFunc::systemNumberVersion(), 10.2f);
  // The version part follows useDevice; the build number is the one the stock profile carries.
  EXPECT_EQ(SystemInfoFunc::systemVersionWithBuildingNo(), "Version 10.2 (Build 13E233)");
}

TEST_F(SystemInfoFuncTest, MacAddressIsTwelveLowerCaseHexDigits) {
  fnd::DeviceProfile p;
  // 0x0C and 0x01 would each lose a digit without zero padding, and 0xAB shows the lower case.
  p.macAddress = fnd::MacAddress{0xAB, 0x0C, 0xDE, 0x01, 0xF2, 0x3A};
  fnd::Device::current().setProfile(p);
  EXPECT_EQ(SystemInfoFunc::macAddress(), "ab0cde01f23a");
  p.macAddress.reset();
  fnd::Device::current().setProfile(p);
  // The capture lets the test see that a diagnostic was printed; its wording is left open.
  testing::internal::CaptureStdout();
  EXPECT_FALSE(SystemInfoFunc::macAddress());
  EXPECT_NE(testing::internal::GetCapturedStdout(), "");
}

TEST_F(SystemInfoFuncTest, DeviceFactsComeFromTheProfile) {
  fnd::DeviceProfile p;
  p.name = "Li Wei's phone";
  p.batteryState = fnd::BatteryState::Charging;
  p.batteryLevel = 0.75;
  p.physicalMemory = 2ull << 30;
  p.cpuUsagePercent = 12.5;
  // Pages of 4096 bytes: 1000 free and 2000 + 500 + 500 in use, so three quarters of the 4000 are
  // used.
  p.vmStatistics = fnd::VmStatistics{4096, 1000, 2000, 500, 500};
  // "lo0" has a megabyte each way that must not show up in the sums; "en0" and "en1" have to be
  // added together. The 2047 is one byte short of 2 KiB, to show the truncation.
  p.interfaceCounters = std::vector<fnd::InterfaceCounters>{
      {"lo0", 1 << 20, 1 << 20}, {"en0", 10240, 20480}, {"en1", 1024, 2047}, {"pdp_ip0", 4096, 8192}};
  fnd::Device::current().setProfile(p);

  EXPECT_EQ(SystemInfoFunc::deviceDescription(), "Li Wei's phone");
  EXPECT_EQ(SystemInfoFunc::batteryState(), 2);
  EXPECT_FLOAT_EQ(SystemInfoFunc::batteryLevel(), 0.75f);
  // 2 shifted left by 30 is 2147483648, which a double holds exactly.
  EXPECT_EQ(SystemInfoFunc::physicalMemory(), 2147483648.0);
  EXPECT_FLOAT_EQ(SystemInfoFunc::cpuStatus(), 12.5f);

  const fnd::Value mem = SystemInfoFunc::memoryStatus();
  EXPECT_EQ(mem["MemFreed"].uintValue(), 4096u * 1000);
  EXPECT_EQ(mem["MemUsed"].uintValue(), 4096u * 3000);
  EXPECT_EQ(mem["memTotal"].uintValue(), 4096u * 4000);
  EXPECT_FLOAT_EQ(static_cast<float>(mem["MemUsage"].doubleValue()), 0.75f);

  const fnd::Value net = SystemInfoFunc::networkUsageStatus();
  EXPECT_EQ(net["sendByWIFI"].intValue(), 11);  // (10240 + 1024) / 1024
  EXPECT_EQ(net["recvByWIFI"].intValue(), 21);  // (20480 + 2047) / 1024, truncated
  EXPECT_EQ(net["sendByWWAN"].intValue(), 4);
  EXPECT_EQ(net["recvByWWAN"].intValue(), 8);

  // No carrier has been put into the profile so far, so the result must be empty rather than a
  // carrier with blank fields.
  EXPECT_FALSE(SystemInfoFunc::carrierInfo());
  fnd::Carrier c;
  c.carrierName = "中国移动";
  c.mobileNetworkCode = "00";
  p.carrier = c;
  fnd::Device::current().setProfile(p);
  ASSERT_TRUE(SystemInfoFunc::carrierInfo());
  EXPECT_EQ(SystemInfoFunc::telephonyNetworkInfo().subscriberCellularProvider->mobileNetworkCode, "00");
}

TEST_F(SystemInfoFuncTest, MemoryFiguresAboveFourGigabytesDoNotWrap) {
  fnd::DeviceProfile p;
  // 2097152 free pages of 4096 bytes make 2 to the power of 33, which 32-bit arithmetic would
  // reduce to 0.
  p.vmStatistics = fnd::VmStatistics{4096, 2u << 20, 1u << 20, 0, 0};  // 8 GiB free, 4 GiB used
  fnd::Device::current().setProfile(p);
  const fnd::Value mem = SystemInfoFunc::memoryStatus();
  EXPECT_EQ(mem["MemFreed"].uintValue(), 8ull << 30);
  EXPECT_EQ(mem["memTotal"].uintValue(), 12ull << 30);
}

TEST_F(SystemInfoFuncTest, BundleValues) {
  fnd::Bundle::main().setInfoValue("CFBundleName", "Quillon");
  fnd::Bundle::main().setInfoValue("CFBundleDisplayName", "Quillon Display");
  fnd::Bundle::main().setInfoValue("CFBundleVersion", "42");
  // An entry that is present but not a string has to read as empty, like a missing one.
  fnd::Bundle::main().setInfoValue("CFBundleShortVersionString", fnd::Value());
  EXPECT_EQ(SystemInfoFunc::bundleName(), "Quillon");
  EXPECT_EQ(SystemInfoFunc::appName(), "Quillon Display");
  EXPECT_EQ(SystemInfoFunc::developmentVersionNumber(), "42");
  EXPECT_EQ(SystemInfoFunc::marketingVersionNumber(), "");
}

TEST_F(SystemInfoFuncTest, NetworkChecks) {
  // With an empty dictionary the "HTTPEnable" entry is missing, which counts as switched off.
  fnd::setSystemProxySettingsForTesting(fnd::Value::dictionary());
  EXPECT_FALSE(SystemInfoFunc::checkProxyEnable());
  fnd::setSystemProxySettingsForTesting(
      fnd::Value::dictionary({{"HTTPEnable", 1}, {"HTTPProxy", "127.0.0.1"}, {"HTTPPort", 8888}}));
  EXPECT_TRUE(SystemInfoFunc::checkProxyEnable());

  EXPECT_EQ(SystemInfoFunc::checkNetworkType(), 1) << "an ordinary route";
  fnd::Reachability::setTransientConnection(true);
  EXPECT_EQ(SystemInfoFunc::checkNetworkType(), 0);

  bool wifi = false;
  fnd::Reachability::setStatusOverride(fnd::NetworkStatus::ReachableViaWiFi);
  EXPECT_TRUE(SystemInfoFunc::checkNetworkStatus(&wifi, "127.0.0.1"));
  EXPECT_TRUE(wifi);
  // wifi is still true from the call before, so the false expected below proves that the method
  // writes it.
  fnd::Reachability::setStatusOverride(fnd::NetworkStatus::ReachableViaWWAN);
  EXPECT_TRUE(SystemInfoFunc::checkNetworkStatus(&wifi, "127.0.0.1"));
  EXPECT_FALSE(wifi);
  // The override for this one host wins over the general status set above. Passing nullptr also
  // covers the call without a Wi-Fi answer.
  fnd::Reachability::setHostStatusOverride("quotes.local", fnd::NetworkStatus::NotReachable);
  EXPECT_FALSE(SystemInfoFunc::checkNetworkStatus(nullptr, "quotes.local"));
}

}  // namespace SystemInfoFunc_test
}  // namespace yrk
