#pragma once
// YRKSettingsServices: what the settings pages ask of other subsystems. Where the subsystem
// exists the default calls it; where it is not built yet the default stands in for it, as named:
//   isLogin, userName,         user management (DLUserManagement): the log-in flag, the user
//   clearUserInfo              name and the logout
//   clearTradeAccount          the trade accounts' clearTradeAccount (WTUserManagement)
//   deleteAllHistoryStock,     the self-stock cache's wipes (YRKStockCachManager, of the stock
//   deleteAllSelfStock         module above these pages: the composition root installs services
//                              that call it; the default has no cache and does nothing)
//   synchronousSelfStock       the self-stock cache's cloud synchronisation in the given mode;
//                              calls back with the cache's status (1 failure; the default fails)
//   setHomeHotVersion          the WebSocket module's home-hot version
//   addOperationItem           user-operation statistics (YRKCommonRequestModule)
//   loginViewController        the project context's default log-in page
//   popTradeRootToRoot         the trade root page's navigation controller back to its root,
//                              not animated
//   redirectToAppStore         the project context's store page
// Tests install a recording subclass with setShared; null restores the default. Main thread.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "UIKit/ViewController.h"

namespace yrk {

class YRKSettingsServices {
 public:
  // Code 1: failure; any other code: success.
  using SyncDone = std::function<void(int64_t code)>;

  virtual ~YRKSettingsServices() = default;
  static YRKSettingsServices& shared();
  static void setShared(std::shared_ptr<YRKSettingsServices> services);

  virtual bool isLogin() const;
  virtual std::string userName() const;
  virtual void clearUserInfo();
  virtual void clearTradeAccount();
  virtual void deleteAllHistoryStock();
  virtual void deleteAllSelfStock();
  virtual void synchronousSelfStock(int64_t type, SyncDone done);
  virtual void setHomeHotVersion(const std::string& version);
  virtual void addOperationItem(int64_t code);
  virtual ui::ViewControllerPtr loginViewController();
  virtual void popTradeRootToRoot();
  virtual void redirectToAppStore();
};

}  // namespace yrk
