#pragma once
// Test support of the account service: a market channel on loopback (virtual clock) whose server
// carries the user service (AccountService) and its web side (AccountWebServer), an account
// module and a user management of the test's own (the module pinned to the service's key,
// documents and keychain in a fresh folder), both installed as the shared ones for the test, and
// recorders of callbacks, operations and notifications. Included by tests only.

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "AccountCrypto.h"
#include "AccountService.h"
#include "AccountWebServer.h"
#include "DLUserManagementTestSupport.h"
#include "Foundation/UserDefaults.h"
#include "YRKAccountDataModule.h"
#include "YRKSubInterAccountKeys.h"
#include "YRKSubInterTestSupport.h"

namespace yrk::test {

inline constexpr char kAccountStableKey[] = "Qk7#m2Lp9vX4t8Za";  // a test key, 16 characters
inline constexpr const char* kDemoName = quillon::peers::AccountService::kDemoName;
inline constexpr const char* kDemoPassword = quillon::peers::AccountService::kDemoPassword;
inline constexpr const char* kDemoMobile = quillon::peers::AccountService::kDemoMobile;

// A user default for the test's life.
class ScopedDefault {
 public:
  ScopedDefault(std::string key, const fnd::Value& value) : key_(std::move(key)) {
    fnd::UserDefaults::standard().setObject(value, key_);
  }
  ~ScopedDefault() { fnd::UserDefaults::standard().removeObjectForKey(key_); }
  ScopedDefault(const ScopedDefault&) = delete;
  ScopedDefault& operator=(const ScopedDefault&) = delete;

 private:
  std::string key_;
};

// What one account call received.
struct AccountCall {
  fnd::Value reply;
  DLErrorPtr error;
  bool onMain = false;
  int64_t code() const { return error ? error->code() : 0; }
  std::string message() const { return error ? error->localizedDescription() : std::string(); }
};

class AccountLoopbackTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(net.start());
    service = std::make_unique<quillon::peers::AccountService>(
        quillon::peers::AccountService::Options{kAccountStableKey, [this](const std::string& line) {
                                                  std::lock_guard lock(logMutex);
                                                  log.push_back(line);
                                                }, nullptr, {}, nullptr, {}});
    service->install(net.peer);
    service->addDemoAccount();
    web = std::make_unique<quillon::peers::AccountWebServer>(*service);
    ASSERT_TRUE(web->start());
    web->setSpecialKey("Ku&PortalVessel*");
    serverDefault = std::make_unique<ScopedDefault>("AccountWebServer", fnd::Value(web->baseUrl()));
    // The configuration names a user-centre site of its own: the test's web server is that too.
    userCentreDefault = std::make_unique<ScopedDefault>("UserCenterServer", fnd::Value(web->baseUrl()));
    hostsDefault = std::make_unique<ScopedDefault>("TokenHosts", fnd::Value::array({"127.0.0.1"}));

    pins = {service->publicKeyPin()};
    makeUser(false);
  }

  void TearDown() override {
    user.reset();
    YRKAccountDataModule::setShared(nullptr);
    module.reset();
    net.stop();
    web->stop();
  }

  // A fresh module and user management (observing notifications or not).
  void makeUser(bool observe, DLUserManagementOptions extra = {}) {
    user.reset();
    YRKAccountDataModuleOptions options;
    options.pinnedKeys = pins;
    options.addOperationItem = [this](int64_t op) {
      std::lock_guard lock(logMutex);
      operations.push_back(op);
    };
    options.openUrl = [this](const std::string& url) { opened.push_back(url); };
    options.channelNo = [] { return std::string("YRK26-test"); };
    folderForModule = fnd::fs::joinPath(fnd::Sandbox::tmp(), "account-" + fnd::uuidString());
    fnd::fs::createDirectories(folderForModule);
    options.documentsDirectory = folderForModule;
    module = YRKAccountDataModule::create(options);
    YRKAccountDataModule::setShared(module);
    extra.accountModule = module;
    user = std::make_unique<ScopedUserManagement>(observe, std::move(extra));
    module->setUserManagement(user->user);
  }

  // Runs `start` with a callback that records its one call, and waits for it.
  AccountCall call(const std::function<void(YRKAccountCallback)>& start, double seconds = 5.0) {
    auto calls = std::make_shared<std::vector<AccountCall>>();
    auto mutex = std::make_shared<std::mutex>();
    start([calls, mutex](const fnd::Value& reply, const DLErrorPtr& error) {
      std::lock_guard lock(*mutex);
      calls->push_back({reply, error, fnd::DispatchQueue::current() == &fnd::DispatchQueue::mainQueue()});
    });
    waitUntil(
        [&] {
          std::lock_guard lock(*mutex);
          return !calls->empty();
        },
        seconds);
    waitUntil([] { return fnd::DispatchQueue::allIdle(); }, 0.5);
    std::lock_guard lock(*mutex);
    EXPECT_EQ(calls->size(), 1u) << "every account operation answers exactly once";
    return calls->empty() ? AccountCall{} : calls->front();
  }

  AccountCall login(const std::string& name, const std::string& password, const fnd::Value& info = fnd::Value()) {
    return call([&](YRKAccountCallback done) { module->doUserLoginWithUserName(name, password, info, done); });
  }

  // The last request of (type, subType) as the server read it.
  fnd::Bytes lastData(int16_t type, int16_t subType) {
    auto r = net.peer.lastRequest(type, subType);
    return r ? r->data : fnd::Bytes();
  }
  // The plain text of an RSA block under the service's current key.
  std::string decrypt(const fnd::Bytes& block) {
    auto key = quillon::peers::RsaKeyPair::fromPrivateKeyPem(quillon::peers::AccountService::testPrivateKeyPem());
    auto plain = key->decrypt(block);
    return plain ? std::string(plain->begin(), plain->end()) : std::string("<not decryptable>");
  }

  std::vector<int64_t> operationsSeen() {
    std::lock_guard lock(logMutex);
    return operations;
  }
  std::vector<std::string> logLines() {
    std::lock_guard lock(logMutex);
    return log;
  }

  SubInterfaceLoopback net;
  std::unique_ptr<quillon::peers::AccountService> service;
  std::unique_ptr<quillon::peers::AccountWebServer> web;
  std::unique_ptr<ScopedDefault> serverDefault;
  std::unique_ptr<ScopedDefault> userCentreDefault;
  std::unique_ptr<ScopedDefault> hostsDefault;
  ScopedDefault stableKey{YRKSubInterAccountKeys::kStableKeyDefaultsKey, fnd::Value(kAccountStableKey)};
  std::vector<std::string> pins;
  std::string folderForModule;
  std::shared_ptr<YRKAccountDataModule> module;
  std::unique_ptr<ScopedUserManagement> user;
  std::vector<std::string> opened;
  std::mutex logMutex;
  std::vector<int64_t> operations;
  std::vector<std::string> log;
};

}  // namespace yrk::test
