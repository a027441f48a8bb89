/*
 * Forwards the settings pages' requests to user management, trade accounts, the WebSocket module,
 * statistics and the project context, looking up the target at each call. The class keeps no
 * state, so an installed subclass can override single methods and inherit the rest. Pages go
 * through shared for each request, which is how a replacement passed to setShared reaches them.
 */
#include "YRKSettingsServices.h"

#include "DLUserManagement.h"
#include "UIKit/NavigationController.h"
#include "WTUserManagement.h"
#include "YRKCommonRequestModule.h"
#include "YRKInstalledService.h"
#include "YRKProjectContext.h"
#include "YRKWebSocketModule.h"

namespace yrk {

YRKSettingsServices& YRKSettingsServices::shared() { return YRKInstalledService<YRKSettingsServices>::shared(); }

void YRKSettingsServices::setShared(std::shared_ptr<YRKSettingsServices> services) {
  YRKInstalledService<YRKSettingsServices>::setShared(std::move(services));
}

bool YRKSettingsServices::isLogin() const { return DLUserManagement::sharedDLUserManagement().isLogin(); }

std::string YRKSettingsServices::userName() const { return DLUserManagement::sharedDLUserManagement().userName(); }

void YRKSettingsServices::clearUserInfo() { DLUserManagement::sharedDLUserManagement().clearUserInfo(); }

void YRKSettingsServices::clearTradeAccount() { WTUserManagement::clearTradeAccount(); }

// The self-stock cache belongs to the stock module, above this page; the composition root installs
// the services that reach it. Without them there is no cache to wipe, and a synchronisation fails.
void YRKSettingsServices::deleteAllHistoryStock() {}

void YRKSettingsServices::deleteAllSelfStock() {}

// The default calls done before it returns, so a caller must have finished its own preparation by
// then; syncSheetChose creates its HUD first and can therefore hide it from the callback. An empty
// done is skipped.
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

// The trade page, or its navigation controller, may be absent; there is then nothing to unwind and
// the call does nothing.
void YRKSettingsServices::popTradeRootToRoot() {
  auto trade = YRKProjectContext::sharedInstance().tradeRootViewController();
  if (!trade) return;
  if (auto nav = trade->navigationController()) nav->popToRootViewController(false);
}

void YRKSettingsServices::redirectToAppStore() { YRKProjectContext::sharedInstance().redirectToAppStore(); }

}  // namespace yrk
