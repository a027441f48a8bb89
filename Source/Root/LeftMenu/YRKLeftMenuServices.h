#pragma once
// YRKLeftMenuServices: what the left menu asks of other subsystems. Where the subsystem exists
// the default calls it; where it is not built yet the default stands in for it, as named:
//   addOperationItem             user-operation statistics (YRKCommonRequestModule)
//   isLogin, user,               user management (DLUserManagement): the log-in flag, the
//   refreshUserHVCoin,           profile (display name, avatar, level, coin balance, VIP) and
//   refreshUserLevelAndPoint     its refresh requests
//   leftConfig                   the stock configuration manager's downloaded, checked entries
//                                (YRKStockConfigManager; none until a cache or a download, so
//                                the built-in entries show)
//   redirectWithUrl              the menu jump hook (YRKMenuJumps): function numbers, browser
//                                links and web addresses go to the page-jump module's redirect
//                                entry once it is joined; until then web addresses open in the
//                                project context's in-app browser page
//   savePushNotifyMd             the push module's archive of the push history (the ids seen)
//   rpcSaveRpcCount, gbrpReset   the WebSocket module's red-point counters (rpc_saveRpcCount;
//                                setGbrp_count 0 and gbrp_saveRpVersion)
//   isCameraAvailable,           stand-in for the platform's image picker: no camera, no picker
//   presentImagePicker
//   uploadUserAvatar             user management's avatar upload (answered on the main queue)
//   loadImage                    the web image cache (entry icons)
//   pushPage                     push, animated, on the project context's current navigation
//                                controller
// Tests install a recording subclass with setShared; null restores the default. Main thread.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "Foundation/Value.h"
#include "Graphics/Image.h"
#include "UIKit/ViewController.h"

namespace yrk {

// The logged-in user as the menu header shows it.
struct YRKLeftMenuUser {
  std::string displayName;
  gfx::Image avatar;
  double level = 0;
  double hvCoin = 0;
  bool vip = false;
};

class YRKLeftMenuServices {
 public:
  enum class PickerSource { Camera, PhotoLibrary };
  using ImagePicked = std::function<void(const gfx::Image& image)>;
  // Empty on success, else the error's localized description.
  using UploadDone = std::function<void(const std::optional<std::string>& error)>;

  virtual ~YRKLeftMenuServices() = default;
  static YRKLeftMenuServices& shared();
  static void setShared(std::shared_ptr<YRKLeftMenuServices> services);

  virtual void addOperationItem(int64_t code);

  virtual bool isLogin() const;
  virtual YRKLeftMenuUser user() const;
  virtual void refreshUserHVCoin();
  virtual void refreshUserLevelAndPoint();

  virtual fnd::Value leftConfig() const;
  virtual void redirectWithUrl(const std::string& url);
  virtual void savePushNotifyMd();
  virtual void rpcSaveRpcCount();
  virtual void gbrpReset();

  virtual bool isCameraAvailable() const { return false; }
  virtual void presentImagePicker(PickerSource source, ui::ViewController& host, ImagePicked picked);
  virtual void uploadUserAvatar(const gfx::Image& image, UploadDone done);

  virtual void loadImage(const std::string& url, std::function<void(const gfx::Image&)> done);
  virtual void pushPage(const ui::ViewControllerPtr& page);
};

}  // namespace yrk
