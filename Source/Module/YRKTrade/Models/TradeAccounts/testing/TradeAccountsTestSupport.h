/*
 * Builds account-store model objects in single calls and wraps each test in a reset of
 * process-wide state. The factories return shared pointers that nest: broker() turns number pairs
 * into property() items and takes lists that address() can fill. The fixture runs clearStore() on
 * both sides of a test, because files, keychain items, defaults and the shared data manager all
 * outlive the fixture object. A recording position book stands in for the shared one, so a test
 * can read what was asked of it.
 */
#pragma once
// Test support of the trade account store: records made in one line, and a fixture that starts
// and ends every test with an empty store (its files, its keychain items, its user-defaults keys)
// and the shared data manager's trade state cleared.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "DLDataManagement.h"
#include "Foundation/FileSystem.h"
#include "Foundation/Keychain.h"
#include "Foundation/Sandbox.h"
#include "Foundation/UserDefaults.h"
#include "WTUserManagement.h"

namespace yrk::tradeaccounts_test {

// Both numbers are int8_t, so a test value has to lie between -128 and 127.
inline std::shared_ptr<YRKSecurityExtendPropertyItem> property(int8_t number, int8_t value) {
  auto p = std::make_shared<YRKSecurityExtendPropertyItem>();
  p->setPropertyNo(number);
  p->setPropertyVal(value);
  return p;
}

inline std::shared_ptr<YRKSecurityAddressItem> address(const std::string& host, int16_t port, int8_t ipType = 0,
                                                      int8_t addressType = 1) {
  auto a = std::make_shared<YRKSecurityAddressItem>();
  a->setAddress(host);
  a->setPort(port);
  a->setIpType(ipType);
  a->setAddressType(addressType);
  return a;
}

// Each pair in properties becomes one property item, number first, in the order given and with
// duplicates kept. The trade list fills the Wt addresses and the dispatch list the Hq addresses;
// both are empty unless a test passes them.
inline std::shared_ptr<YRKSecurityListItem> broker(const std::string& name, char letter,
                                                   std::vector<std::pair<int8_t, int8_t>> properties,
                                                   WTUserManagement::AddressList trade = {},
                                                   WTUserManagement::AddressList dispatch = {}) {
  auto b = std::make_shared<YRKSecurityListItem>();
  b->setName(name);
  // The letter is stored as its character code, so 'A' becomes 65.
  b->setFirstLetter(static_cast<int8_t>(letter));
  for (auto [no, val] : properties) b->mutableExtendPropertyData().push_back(property(no, val));
  b->mutableWtAddressList() = std::move(trade);
  b->mutableHqAddressList() = std::move(dispatch);
  return b;
}

// The defaults give account type "0", login type 0 and a blank department, so a test names only
// the fields it is about.
inline std::shared_ptr<TradeAccountInfo> account(const std::string& brokerName, const std::string& number,
                                                 const std::string& type = "0", int32_t loginType = 0,
                                                 const std::string& department = "") {
  auto a = std::make_shared<TradeAccountInfo>();
  a->setSecurityCompanyName(brokerName);
  a->setTradeAccount(number);
  a->setAccountType(type);
  a->setTradeLoginType(loginType);
  a->setDepartmentCode(department);
  return a;
}

inline std::shared_ptr<MobileAccountInfo> phone(const std::string& brokerName, const std::string& cellPhone,
                                                const std::string& code, int32_t viewType = 1,
                                                const std::string& id = "") {
  auto m = std::make_shared<MobileAccountInfo>();
  m->setQsName(brokerName);
  m->setCellPhone(cellPhone);
  m->setVerifyCode(code);
  m->setLoginViewType(viewType);
  m->setSecurityCompanyId(id);
  return m;
}

// Every store file, keychain item and defaults key gone.
inline void clearStore() {
  // File names become paths through the store's own filePath(), so the files removed are those at
  // the paths that function gives. A new store file has to be added to this list, or it will leak
  // from one test into the next.
  for (const char* file : {WTUserManagement::kSecurityCompanyFile, WTUserManagement::kSecurityCompanyIDFile,
                           WTUserManagement::kMobileAccountInfoFile, WTUserManagement::kSupportLoginAccountTypeFile,
                           WTUserManagement::kTradeLoginAccountFile, WTUserManagement::kTradeLoginWTAddressFile,
                           WTUserManagement::kSupportAccountTypeFile, WTUserManagement::kCurrentWTAddressFile})
    fnd::fs::remove(WTUserManagement::filePath(file));
  auto& keychain = fnd::Keychain::shared();
  // Keychain items of other services are left alone; only the store's own service is emptied.
  for (const auto& [service, name] : keychain.itemKeys())
    if (service == WTUserManagement::kKeychainService) keychain.remove(service, name);
  auto& defaults = fnd::UserDefaults::standard();
  // These keys are spelled out here rather than taken from constants, so a renamed or added key
  // must be changed here too.
  for (const char* key : {"independentAPPInfoList", "CurrentSecurityName", "LastLoginSecurityName",
                          "YRKTradeLastSegmentIndex", "NewsConfigServer"})
    defaults.removeObjectForKey(key);
  WTUserManagement::resetPhoneNoDefaults();
}

// Gives the shared data manager an empty server list, a cache folder under the sandbox's tmp
// directory and a proxy check that answers false. SetUp calls it before anything else.
inline void useSharedDataManagerWithoutServers() {
  DLDataManagementOptions options;
  options.navServers = fnd::Value::array();
  options.cacheFolder = fnd::fs::joinPath(fnd::Sandbox::tmp(), "trade-accounts");
  options.transientProxied = [] { return false; };
  DLDataManagement::setSharedOptions(std::move(options));
}

// Records what the account store asks of the offline position book.
class RecordingOfflineBook : public WTOfflinePositionBook {
 public:
  void deleteOfflineDataFile() override { ++deletions; }
  void setSyncEntrance(bool on) override { syncEntrance = on; }
  int deletions = 0;
  // Starts as true so that a call with false is visible; a call with true can't be told from no
  // call at all.
  bool syncEntrance = true;
};

class TradeAccountsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    useSharedDataManagerWithoutServers();
    clearStore();
    fnd::fs::createDirectories(fnd::Sandbox::documents());
    // A new recorder for each test makes deletions start at 0 and syncEntrance at true.
    book = std::make_shared<RecordingOfflineBook>();
    WTOfflinePositionBook::setShared(book);
  }
  void TearDown() override {
    clearStore();
    WTOfflinePositionBook::setShared(nullptr);
    // The login records, login status and passwords live in the shared manager, so without these
    // resets the next test would start with this one's login.
    auto& data = DLDataManagement::sharedDLDataManagement();
    data.setTradeAccountInfo(nullptr);
    data.setATempTradeAccountInfo(nullptr);
    data.setHKTempTradeAccountInfo(nullptr);
    data.yrkTradeDataManagement().setLoginStatus(0);
    data.yrkTradeDataManagement().clearWtLoginPasswords();
  }

  // The same object is installed as the shared book, which is how a test sees the calls the store
  // makes on it.
  std::shared_ptr<RecordingOfflineBook> book;
};

}  // namespace yrk::tradeaccounts_test
