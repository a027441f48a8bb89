/*
 * Gives the settings pages one replaceable object for login state, clearing data and leaving for
 * other screens. shared() builds the default when none is installed, and setShared swaps it under
 * the same mutex. The calls with a real effect go to the shared user, request, socket and project
 * objects, which are looked up on each call; the clearing calls for trade accounts and stocks just
 * log.
 */
#include "YRKSettingsServices.h"

#include <mutex>

#include "CMLogMessage.h"
#include "DLUserManagement.h"
#include "UIKit/NavigationController.h"
#include "YRKCommonRequestModule.h"
#include "YRKProjectContext.h"
#include "YRKWebSocketModule.h"

namespace yrk {

namespace settings_services_detail {

std::mutex& guard() {
  static auto* m = new std::mutex();
  return *m;
}

std::shared_ptr<YRKSettingsServices>& installed() {
  static auto* s = new std::shared_ptr<YRKSettingsServices>();
  return *s;
}

}  // namespace settings_services_detail

YRKSettingsServices& YRKSettingsServices::shared() {
  std::lock_guard lock(settings_services_detail::guard());
  auto& s = settings_services_detail::installed();
  if (!s) s = std::make_shared<YRKSettingsServices>();
  return *s;
}

// Passing null drops the installed object, and the next shared() creates a new default.
void YRKSettingsServices::setShared(std::shared_ptr<YRKSettingsServices> services) {
  std::lock_guard lock(settings_services_detail::guard());
  settings_services_detail::installed() = std::move(services);
}

bool YRKSettingsServices::isLogin() const { return DLUserManagement::sharedDLUserManagement().isLogin(); }

// Only the login flag is changed here, so isLogin() follows through the same user object.
void YRKSettingsServices::clearUserInfo() { DLUserManagement::sharedDLUserManagement().setIsLogin(false); }

void YRKSettingsServices::clearTradeAccount() {
  CMLOG(CMLogLevelInfo, "settings: no trade accounts to clear (trade accounts not built)");
}

void YRKSettingsServices::deleteAllHistoryStock() {
  CMLOG(CMLogLevelInfo, "settings: no browsing history to clear (self-stock cache not built)");
}

void YRKSettingsServices::deleteAllSelfStock() {
  CMLOG(CMLogLevelInfo, "settings: no self-stock list to clear (self-stock cache not built)");
}

// Nothing is synchronised: the id is ignored and done gets 1 before this method returns, so the
// caller must be ready for an immediate callback.
void YRKSettingsServices::synchronousSelfStock(int64_t, SyncDone done) {
  if (done) done(1);
}

void YRKSettingsServices::setHomeHotVersion(const std::string& version) {
  YRKWebSocketModule::sharedInstance().setHomeHot_Ver(version);
}

void YRKSettingsServices::addOperationItem(int64_t code) { YRKCommonRequestModule::sharedInstance().addOperationItem(code); }

ui::ViewControllerPtr YRKSettingsServices::loginViewController() {
  return YRKProjectContext::sharedInstance().defaultLoginViewController();
}

void YRKSettingsServices::popTradeRootToRoot() {
  auto trade = YRKProjectContext::sharedInstance().tradeRootViewController();
  // With no trade root, or one outside a navigation controller, there is nothing to pop.
  if (!trade) return;
  if (auto nav = trade->navigationController()) nav->popToRootViewController(false);
}

void YRKSettingsServices::redirectToAppStore() { YRKProjectContext::sharedInstance().redirectToAppStore(); }

}  // namespace yrk
