#pragma once
// Test support: a user management of the test's own, installed as the shared one for the test's
// life and then taken away again (the next use makes a fresh default one). Its documents and its
// keychain are in a new folder under the sandbox's temporary folder; it registers no observers
// unless asked, starts no WebSocket service and shows no alert. Included by tests only.
//
//   yrk::test::ScopedUserManagement user;                 // nobody logged in
//   user.logIn("quill", {{"uik_UserPower", 0x180}});      // a logged-in user with Level-2 rights

#include <memory>
#include <string>
#include <vector>

#include "DLUserManagement.h"
#include "Foundation/FileSystem.h"
#include "Foundation/Keychain.h"
#include "Foundation/Sandbox.h"
#include "Foundation/Uuid.h"
#include "YRKAccountNotifications.h"

namespace yrk::test {

class ScopedUserManagement {
 public:
  explicit ScopedUserManagement(bool observe = false, DLUserManagementOptions extra = {}) {
    folder = fnd::fs::joinPath(fnd::Sandbox::tmp(), "user-" + fnd::uuidString());
    fnd::fs::createDirectories(folder);
    keychain = std::make_shared<fnd::Keychain>(fnd::fs::joinPath(folder, "Keychain"));
    DLUserManagementOptions options = std::move(extra);
    options.documentsDirectory = folder;
    options.keychain = keychain;  // kept while a late answer still uses the user
    if (!options.isInstalled) options.isInstalled = [] { return true; };
    if (!options.startWebSocket) options.startWebSocket = [this] { ++webSocketStarts; };
    if (!options.disconnectMarket) options.disconnectMarket = [this] { ++disconnects; };
    if (!options.showAlert)
      options.showAlert = [this](const std::string& title, const std::string& message, std::function<void()> confirmed) {
        alerts.push_back(title + "|" + message);
        pendingAlert = std::move(confirmed);
      };
    options.observeNotifications = observe;
    user = DLUserManagement::create(std::move(options));
    DLUserManagement::setShared(user);
  }
  ~ScopedUserManagement() { DLUserManagement::setShared(nullptr); }
  ScopedUserManagement(const ScopedUserManagement&) = delete;
  ScopedUserManagement& operator=(const ScopedUserManagement&) = delete;

  // A logged-in user named `name` with the extra record entries.
  void logIn(const std::string& name, const fnd::Value& extra = fnd::Value::dictionary()) {
    fnd::Value info = fnd::Value::dictionary({{kUikIsLogin, true}, {kUikUsername, name}});
    info.addEntries(extra);
    user->saveUserInfo(info);
  }

  std::string folder;
  std::shared_ptr<fnd::Keychain> keychain;
  std::shared_ptr<DLUserManagement> user;
  int webSocketStarts = 0;
  int disconnects = 0;
  std::vector<std::string> alerts;
  std::function<void()> pendingAlert;
};

}  // namespace yrk::test
