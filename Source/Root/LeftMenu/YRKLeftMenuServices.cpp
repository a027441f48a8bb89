/*
 * Passes what the left menu asks on to the subsystem singletons and keeps no state of its own.
 * Callers go through shared(), so an instance installed with setShared receives their calls in
 * place of these defaults. User data is read afresh from DLUserManagement on every call, and
 * answers that come later arrive through the callback handed in.
 */
#include "YRKLeftMenuServices.h"

#include "YRKApnsPushModule.h"

#include <utility>

#include "CMLogMessage.h"
#include "CMWebImageCache.h"
#include "DLUserManagement.h"
#include "UIKit/NavigationController.h"
#include "YRKCommonRequestModule.h"
#include "YRKMenuJumps.h"
#include "YRKProjectContext.h"
#include "YRKStockConfigManager.h"
#include "YRKWebSocketModule.h"
#include "YRKInstalledService.h"

namespace yrk {

YRKLeftMenuServices& YRKLeftMenuServices::shared() { return YRKInstalledService<YRKLeftMenuServices>::shared(); }

void YRKLeftMenuServices::setShared(std::shared_ptr<YRKLeftMenuServices> services) {
  YRKInstalledService<YRKLeftMenuServices>::setShared(std::move(services));
}

void YRKLeftMenuServices::addOperationItem(int64_t code) {
  YRKCommonRequestModule::sharedInstance().addOperationItem(code);
}

bool YRKLeftMenuServices::isLogin() const { return DLUserManagement::sharedDLUserManagement().isLogin(); }

YRKLeftMenuUser YRKLeftMenuServices::user() const {
  DLUserManagement& user = DLUserManagement::sharedDLUserManagement();
  // The values fill YRKLeftMenuUser by position, so their order must follow its fields. Level and
  // coin balance are both doubles: swapping them would still compile and show the wrong numbers.
  return {user.displayName(), user.userAvator(), static_cast<double>(user.userLevel()), user.userHvCoin(), user.isVip()};
}

void YRKLeftMenuServices::refreshUserHVCoin() { DLUserManagement::sharedDLUserManagement().refreshUserHVCoin(); }

void YRKLeftMenuServices::refreshUserLevelAndPoint() { DLUserManagement::sharedDLUserManagement().refreshUserLevelAndPoint(); }

fnd::Value YRKLeftMenuServices::leftConfig() const { return YRKStockConfigManager::sharedInstance().leftConfig(); }

void YRKLeftMenuServices::redirectWithUrl(const std::string& url) { YRKMenuJumps::shared().redirectWithUrl(url); }

void YRKLeftMenuServices::savePushNotifyMd() { YRKApnsPushModule::sharedInstance().savePushNotifyMd(); }

void YRKLeftMenuServices::rpcSaveRpcCount() { YRKWebSocketModule::sharedInstance().rpc_saveRpcCount(); }

void YRKLeftMenuServices::gbrpReset() {
  auto& module = YRKWebSocketModule::sharedInstance();
  // The count is set to 0 first, so gbrp_saveRpVersion runs with the reset already made.
  module.setGbrp_count(0);
  module.gbrp_saveRpVersion();
}

// The picked callback is dropped without being called, so a caller must not wait for an answer.
void YRKLeftMenuServices::presentImagePicker(PickerSource, ui::ViewController&, ImagePicked) {
  CMLOG(CMLogLevelInfo, "left menu: no image picker on this platform");
}

void YRKLeftMenuServices::uploadUserAvatar(const gfx::Image& image, UploadDone done) {
  // The lambda holds its own copy of done, because the answer can come after this function has
  // returned. An empty done is allowed, and the upload still runs. The first result is ignored:
  // success is reported as an empty optional, failure as the error's localized description.
  DLUserManagement::sharedDLUserManagement().uploadUserAvatorWithImage(
      image, [done](const std::optional<std::string>&, const DLErrorPtr& error) {
        if (!done) return;
        std::optional<std::string> failure;
        if (error) failure = error->localizedDescription();
        done(failure);
      });
}

void YRKLeftMenuServices::loadImage(const std::string& url, std::function<void(const gfx::Image&)> done) {
  CMWebImageCache::fetchWebImageWithUrl(url, std::move(done));
}

void YRKLeftMenuServices::pushPage(const ui::ViewControllerPtr& page) {
  if (!page) return;
  // With no current navigation controller the page is dropped silently, and the caller is not
  // told.
  if (auto nav = YRKProjectContext::sharedInstance().currentNavigationViewControler()) nav->pushViewController(page, true);
}

}  // namespace yrk
